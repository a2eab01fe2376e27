#include "display/screen_setup.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void SetUpScreen(Screen&, DisplayState&) { NotBuilt(); }
void SetDrawingArea(Screen&, const DisplayState&) { NotBuilt(); }

}  // namespace morvetha
