#pragma once
// The two passes that build a save's words in the font image.
//
// The image of one save: slot 0 the number of codes saved, slots 1 to that
// number the point count of each code, then every code's pairs in code
// order, x before y. A code's count word is always the number of pairs
// stored for it, so the plotting program never reads one code's points as
// another's.

#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_state.h"
#include "fontfile/font_image.h"
#include "platform/screen.h"
#include "symbols/symbol_library.h"

namespace morvetha {

// The highest slot a pair's x word may take, so that its y word and the
// word after the data stay inside the image.
inline constexpr int kLastPairSlot = FontImage::kWords - 3;

// First pass: the codes from 33 up to the first one without a symbol, each
// with the number of pairs the stroke reader gives for its symbol (0 for a
// number it refuses). Writes slots 0 to the code count and returns it.
int WritePointCountTable(const EditorState& editor, const SymbolLibrary& library, FontImage& font);

// Second pass: reads each saved code's symbol afresh and stores its pairs
// after the count table, setting the code's count word to the pairs
// stored. Returns the last slot written, or nothing when a pair would
// start beyond kLastPairSlot (the words stored so far stay).
std::optional<int> WritePointLists(const EditorState& editor, SymbolLibrary& library,
                                   Screen& screen, PointBuffer& points, int codeCount,
                                   FontImage& font);

// Writes the font file `name` whole: the 7-byte header (marker FD hex, a
// fixed segment, offset 0, the data length 2 x fillIndex + 4) and image
// slots 0 to fillIndex + 1, replacing an existing file only once complete.
// Throws PlatformError with the user's message when it cannot.
void WriteFontFile(const std::string& name, const FontImage& font, int fillIndex);

}  // namespace morvetha
