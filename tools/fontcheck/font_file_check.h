#pragma once
// Reading and checking a saved font file: a 7-byte header (marker FD hex,
// segment, offset, length of the data in bytes, all little-endian) and the
// data words: CodeCount, one point count per saved code (codes 33, 34, ...),
// every code's pairs in code order, and one last word that no code owns.
//
// The check reads whatever the file holds and reports each problem in
// plain words with the byte offset where it lies. Errors make the file fail
// the check; warnings point at what the editor would draw oddly.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/drawing/strokes.h"

namespace morvetha::tools {

inline constexpr int kFirstCode = 33;
inline constexpr int kMaxCodeCount = 215;  // codes 33 to 247
inline constexpr int kHeaderBytes = 7;
inline constexpr int kCoordinateLimit = 63;  // the symbols' coordinates stay within +-63

struct SavedCode {
  int code = 0;
  std::int16_t pointCount = 0;   // the count table's word
  std::size_t countOffset = 0;   // byte offset of that word
  std::size_t pairsOffset = 0;   // byte offset of the first pair
  std::vector<Pair> pairs;       // as many of its pairs as the file holds
};

struct Finding {
  enum class Kind { Error, Warning };
  Kind kind;
  std::size_t offset;  // in bytes from the start of the file
  std::string text;
};

struct FontFileReport {
  std::size_t fileBytes = 0;
  bool hasHeader = false;
  std::uint8_t marker = 0;
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  std::uint16_t length = 0;
  std::optional<int> codeCount;
  std::vector<SavedCode> codes;
  std::optional<std::int16_t> lastWord;
  std::vector<Finding> findings;

  int Count(Finding::Kind kind) const;
  bool Passed() const { return Count(Finding::Kind::Error) == 0; }
};

FontFileReport CheckFontFile(std::span<const std::uint8_t> bytes);

// "code 65 (A)": how the reports name a code.
std::string CodeName(int code);

// The character a code stands for, as UTF-8.
std::string CodeCharacter(int code);

// The report in plain words: what the header says, one line per finding
// ("Error at byte 5: ..."), and the verdict.
std::string DescribeFontFile(const FontFileReport& report, const std::string& name);

// One line per saved code: code, character, points, strokes, bounding box.
std::string CodeTable(const FontFileReport& report);

}  // namespace morvetha::tools
