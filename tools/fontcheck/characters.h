#pragma once
// The PC character set of the saved codes, and UTF-8 text on either side.

#include <string>
#include <string_view>
#include <vector>

#include "platform/utf8.h"

namespace morvetha::tools {

// The character of `text` that begins at byte `at`, moving `at` past it;
// 0xFFFD for a byte that does not begin a valid sequence.
char32_t NextCharacter(std::string_view text, std::size_t& at);

// The codes of a UTF-8 text in the PC character set; a character the set
// does not have becomes 0, and so does a byte that is not valid UTF-8.
std::vector<int> CodesOfText(std::string_view utf8);

// The same text cut into its characters' bytes, one for each code of
// CodesOfText.
std::vector<std::string> CharactersOfText(std::string_view utf8);

}  // namespace morvetha::tools
