#pragma once
// The boundary between the PC's names and the host's: a name the user
// types is in the PC's character set (cp437.h), the host's file system
// takes UTF-8. ASCII passes unchanged; every other character of the PC's
// set becomes its Unicode character in UTF-8, so that "café.fnt" typed at
// a prompt is "café.fnt" on disk.
//
// The PC's control codes (1 to 31 and 127) have no place in a name and no
// host form here: they are a "Bad file name" (PlatformError).

#include <string>
#include <string_view>

namespace morvetha {

std::string HostNameFromPc(std::string_view pcName);

}  // namespace morvetha
