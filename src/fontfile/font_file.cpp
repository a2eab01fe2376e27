#include "fontfile/font_file.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void ReserveFontImage(FontImage&) { NotBuilt(); }
void SaveFontFile(Program&) { NotBuilt(); }

}  // namespace morvetha
