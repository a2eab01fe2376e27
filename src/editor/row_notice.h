#pragma once

#include <string_view>

#include "editor/program.h"

namespace morvetha {

// A notice the session goes on after: one beep, the message at row 25,
// column 1 over the rest of the row (cut to 79 characters), then one key
// awaited that does nothing else.
void ShowRowNotice(Program& program, std::string_view message);

}  // namespace morvetha
