#pragma once
// Ending the program from outside: the window's close button, or SIGTERM,
// SIGINT or SIGHUP. The host notices such a request; the program sees it as
// OutsideEnd thrown where it waits for a key and, between two buffers of a
// text file, while it reads one, so that a file that never ends (a device,
// a huge index of NULs) cannot hold the program. Everything else runs to
// its end first, a save included.

namespace morvetha {

// What a host offers the readers: whether an end has been asked for.
// Called for every buffer read, so it must be cheap.
class OutsideEndWatch {
 public:
  virtual ~OutsideEndWatch() = default;
  virtual bool EndRequested() = 0;
};

// Puts `watch` in force for the whole process (nullptr: none, as in the
// tools, which nobody ends from outside but by the system's default).
void SetOutsideEndWatch(OutsideEndWatch* watch);

// Throws OutsideEnd (errors.h) when the watch in force asks for the end.
void ThrowIfEndedFromOutside();

}  // namespace morvetha
