#include "platform/keyboard.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
KeyText Keyboard::WaitKey(int) { NotBuilt(); }
void Keyboard::Flush() { NotBuilt(); }

}  // namespace morvetha
