#include "platform/reports.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
void WriteFatalReport(Screen&, Keyboard&, std::string_view) { NotBuilt(); }
void WriteStopReport(Screen&, Keyboard&, bool) { NotBuilt(); }
void WriteBreakEnding(Screen&, Keyboard&) { NotBuilt(); }

}  // namespace morvetha
