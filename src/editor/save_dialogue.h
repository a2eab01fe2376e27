#pragma once

#include "editor/program.h"

namespace morvetha {

// Alt-S: asks for a file name on row 25, builds the font image from the
// assignments and writes the font file. A save that cannot finish says why
// on row 25 and waits for a key; the session goes on unharmed.
void SaveFontFile(Program& program);

}  // namespace morvetha
