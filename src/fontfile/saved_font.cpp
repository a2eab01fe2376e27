/*
 * Decodes a font file's bytes into words and finds where each code's pairs start.
 * SavedFontReading::Of checks marker, size and length before it reads the words, then adds up the
 * count table to get pairStarts_; the earlier checks guard the later reads, so their order
 * matters. PairWords relies on those starts without checking them, so call it only when problem is
 * empty.
 */
#include "fontfile/saved_font.h"

#include "fontfile/font_file.h"
#include "symbols/assignments.h"

namespace morvetha {
namespace {

constexpr std::uint8_t kMarker = 0xFD;
constexpr int kMostCodes = kLastCode - kFirstCode + 1;

int Word(std::span<const std::uint8_t> bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

}  // namespace

// The span points into words, so it lasts only while words is neither changed nor destroyed.
std::span<const std::int16_t> SavedFont::PairWords(int index) const {
  const auto slot = static_cast<std::size_t>(index);
  const auto pairs = static_cast<std::size_t>(words[slot + 1]);
  return std::span<const std::int16_t>(words).subspan(static_cast<std::size_t>(pairStarts_[slot]), 2 * pairs);
}

bool LooksLikeSavedFont(std::span<const std::uint8_t> bytes) { return !bytes.empty() && bytes[0] == kMarker; }

SavedFontReading SavedFontReading::Of(std::span<const std::uint8_t> bytes) {
  SavedFontReading reading;
  auto fail = [&reading](std::string problem) {
    reading.problem = std::move(problem);
    return reading;
  };
  if (!LooksLikeSavedFont(bytes)) return fail("no font file marker (FD hex) at its start");
  if (bytes.size() < kFontHeaderBytes + 4) return fail("shorter than the smallest font file");
  const int length = Word(bytes, 5);
  // An even length also keeps the word loop below inside the bytes, as Word reads two at a time.
  if (static_cast<std::size_t>(length) != bytes.size() - kFontHeaderBytes || length % 2 != 0) {
    return fail("its length field (" + std::to_string(length) + ") is not the " +
                std::to_string(bytes.size() - kFontHeaderBytes) + " bytes that follow the header");
  }
  SavedFont& font = reading.font;
  font.segment = static_cast<std::uint16_t>(Word(bytes, 1));
  for (std::size_t at = kFontHeaderBytes; at < bytes.size(); at += 2) {
    font.words.push_back(static_cast<std::int16_t>(Word(bytes, at)));
  }
  const int words = static_cast<int>(font.words.size());
  font.codeCount = font.words[0];
  // The 2 covers the count word itself and the word after the pairs.
  if (font.codeCount < 0 || font.codeCount > kMostCodes || font.codeCount + 2 > words) {
    return fail("its code count " + std::to_string(font.codeCount) + " does not fit");
  }
  int slot = font.codeCount + 1;
  for (int index = 0; index < font.codeCount; ++index) {
    const int pairs = font.words[static_cast<std::size_t>(index + 1)];
    if (pairs < 0) return fail("code " + std::to_string(kFirstCode + index) + " has a negative point count");
    font.pairStarts_.push_back(slot);
    slot += 2 * pairs;
  }
  // With counts 3 and 1 the starts are slots 3 and 9, slot ends at 11, and 12 words must be there.
  // Until this test passes, a start may lie beyond the data.
  if (slot + 1 != words) {
    return fail("its point counts add up to " + std::to_string(slot - font.codeCount - 1) + " words of pairs, not " +
                std::to_string(words - font.codeCount - 2));
  }
  return reading;
}

}  // namespace morvetha
