#pragma once
// A session file: what a user types at the editor, and the moments at
// which the window's picture and files are checked. The real-window test
// types it with xdotool; the in-memory replay works out, from the same
// file, what the window and the files must then hold.
//
// One step a line; blank lines and lines starting with # are skipped:
//   type TEXT      the characters of TEXT, typed; $LIBRARY stands for the
//                  fixture library's folder, with its trailing slash
//   key NAME...    named keys, as xdotool names them: F1 to F10, Up, Down,
//                  Left, Right, Home, End, Page_Up, Page_Down, Return,
//                  Escape, BackSpace, alt+s, ctrl+c
//   frame          the editor has taken every key so far and waits: the
//                  window shows the in-memory frame (either phase of the
//                  blinking marker)
//   saved FILE [SYMBOL...]  the save has ended: FILE in the working folder
//                  holds the in-memory bytes, and the font holds exactly
//                  these symbols for codes 33, 34, ...
//   absent PATH    nothing of that name is in the working folder
// The session must end the program (Ctrl-C and its one key).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host.h"

namespace morvetha::testing {

struct SessionStep {
  enum class Kind { Type, Key, Frame, Saved, Absent };
  Kind kind;
  int line;                         // in the session file, from 1
  std::string text;                 // Type: the characters; Saved, Absent: the name
  std::vector<HostKey> keys;        // Key
  std::vector<int> symbols;         // Saved
};

// Reads a session file; throws std::runtime_error naming the file and line
// of anything it cannot read.
std::vector<SessionStep> ReadSession(const std::filesystem::path& file, const std::string& library);

}  // namespace morvetha::testing
