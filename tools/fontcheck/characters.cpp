/*
 * Walks UTF-8 text one character at a time, either looking up each character's code or keeping its
 * bytes; both walks step with NextCharacter, so their results match entry by entry.
 */
#include "tools/fontcheck/characters.h"

#include "platform/cp437.h"

namespace morvetha::tools {

// `at` must be below the text's size. C3 A9 gives (3 << 6) | 0x29 = 0xE9. In a broken sequence the
// byte that does not fit is left for the next call.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  int more = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (more < 0) return 0xFFFD;
  char32_t c = more == 0 ? lead : lead & (0x3F >> more);
  for (; more > 0; --more) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) >> 6) != 2) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return c;
}

std::vector<int> CodesOfText(std::string_view utf8) {
  std::vector<int> codes;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = NextCharacter(utf8, at);
    int code = 0;
    // Starts at 1, since 0 stands for a character not found.
    for (int candidate = 1; candidate < 256; ++candidate) {
      if (kCp437ToUnicode[static_cast<std::size_t>(candidate)] == c) {
        code = candidate;
        break;
      }
    }
    codes.push_back(code);
  }
  return codes;
}

std::vector<std::string> CharactersOfText(std::string_view utf8) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    NextCharacter(utf8, at);
    characters.emplace_back(utf8.substr(start, at - start));
  }
  return characters;
}

}  // namespace morvetha::tools
