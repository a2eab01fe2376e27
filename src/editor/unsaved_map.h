#pragma once
// Work kept when the editor is ended from outside (the window closed,
// SIGTERM, SIGINT, SIGHUP): the assignments no file holds yet, written as
// a map that `morvetha MAP` continues.

#include <ctime>
#include <ostream>
#include <string>

#include "editor/editor_state.h"

namespace morvetha {

// folder + "morvetha-unsaved-YYYYMMDD-HHMMSS.map" for the local time
// `when`, or with "-2", "-3", ... before ".map" while that name is taken.
std::string FreeUnsavedMapName(const std::string& folder, const std::tm& when);

// When the assignments differ from those kept in files, writes every code
// with a symbol as a map under a free name in `folder` (joined as typed),
// whole or not at all, and tells `err` where, or why it could not.
void KeepUnsavedAssignments(const EditorState& editor, const std::string& folder, std::ostream& err);

}  // namespace morvetha
