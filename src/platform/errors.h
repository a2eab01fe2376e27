#pragma once
// Failures of the emulated PC's services.
//
// A platform operation that fails throws PlatformError with the message the
// user sees in the fatal error report ("File not found", "Illegal function
// call", ...). Only the program's top level catches it.
//
// StopRequest is how the program quits: Ctrl-C at the key reader, or an
// end from outside. The top level switches to text mode, clears the screen
// and writes the stop report; awaitKey is false when nobody is there to
// press a key.
//
// OutsideEnd is the program being ended from outside (outside_end.h): the
// window closed, or SIGTERM, SIGINT or SIGHUP. It is a StopRequest that
// awaits no key; when it comes while a report awaits its key, that report
// ends there.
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

struct OutsideEnd : StopRequest {
  OutsideEnd() : StopRequest{false} {}
};

struct BreakRequest {};

}  // namespace morvetha
