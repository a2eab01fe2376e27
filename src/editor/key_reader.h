#pragma once

#include "editor/program.h"

namespace morvetha {

// Blinks the cursor marker at (CursorRow, the cursor's column) until a key
// comes, then decodes it.
void ReadKey(Program& program);

// KeyCode := the last character of the key text; Ctrl-C throws StopRequest.
void DecodeKey(EditorState& editor);

}  // namespace morvetha
