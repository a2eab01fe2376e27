#pragma once
// Failures of the emulated PC's services.
//
// A platform operation that fails throws PlatformError with the message the
// user sees in the fatal error report ("File not found", "Illegal function
// call", ...). Only the program's top level catches it.
//
// StopRequest is how the program quits: Ctrl-C at the key reader, or the
// window being closed. The top level switches to text mode, clears the
// screen and writes the stop report; awaitKey is false when the window is
// already gone, so no key can be awaited.
//
// BreakRequest is Ctrl-C while a line is being typed: "*Break*" has been
// written, and the program ends as after a fatal error.

#include <stdexcept>
#include <string>

namespace morvetha {

class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StopRequest {
  bool awaitKey = true;
};

struct BreakRequest {};

}  // namespace morvetha
