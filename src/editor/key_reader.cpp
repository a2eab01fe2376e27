#include "editor/key_reader.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void ReadKey(Program&) { NotBuilt(); }
void DecodeKey(EditorState&) { NotBuilt(); }

}  // namespace morvetha
