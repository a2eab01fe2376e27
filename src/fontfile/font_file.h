#pragma once

#include "editor/program.h"

namespace morvetha {

// Reserves the font image, all words 0; "Out of memory" when it cannot.
void ReserveFontImage(FontImage& font);

// Alt-S: asks for a file name on row 25 and writes the font file.
void SaveFontFile(Program& program);

}  // namespace morvetha
