#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace morvetha {

// Shows the stroke offset of the symbol read last at row 1, column 70, as
// number text written over what stands there; the text cursor is left just
// after it. The drawing and the save call it after every symbol they read.
void ShowStrokeOffset(Screen& screen, std::int32_t strokeOffset);

}  // namespace morvetha
