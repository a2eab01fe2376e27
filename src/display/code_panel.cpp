#include "display/code_panel.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void DrawCodeSlot(Program&, std::int16_t, std::int16_t, std::int16_t) { NotBuilt(); }
void RedrawCodePanel(Program&) { NotBuilt(); }

}  // namespace morvetha
