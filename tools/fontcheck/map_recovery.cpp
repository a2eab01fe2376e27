/*
 * Turns a saved font back into the text of a font map. Each saved code's pairs are looked up in
 * the library's matcher, and the code gets one map line whether or not a symbol was found.
 * Alongside the lines, notes are gathered for the caller to print: codes without a match, codes
 * with several, and header or trailing words that a rebuilt font would not repeat. The lines are
 * formatted last, under a heading that names the font and the library.
 */
#include "tools/fontcheck/map_recovery.h"

#include <cstdio>

#include "fontfile/font_file.h"
#include "fontfile/font_map.h"
#include "symbols/assignments.h"
#include "symbols/symbol_matcher.h"

namespace morvetha::tools {
namespace {

std::string NumberList(std::span<const std::int16_t> numbers) {
  std::string text;
  for (std::int16_t n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

// What the font script, starting a fresh image, writes differently.
void NoteWhatDiffers(const SavedFont& font, RecoveredMap& map) {
  if (font.segment != kFontImageSegment) {
    char segment[8];
    std::snprintf(segment, sizeof segment, "%04X", font.segment);
    map.notes.push_back(std::string("the header's segment is ") + segment +
                        " hex; the font script writes 2000 hex there");
  }
  // The last word is the one after the pairs, so the font must hold at least one word here.
  if (font.words.back() != 0) {
    map.notes.push_back("the word after the pairs is " + std::to_string(font.words.back()) +
                        ", left by an earlier save of its run; the font script writes 0 there");
  }
}

}  // namespace

RecoveredMap RecoverFontMap(const SavedFont& font, const morvetha::SymbolMatcher& matcher,
                            const std::string& fontName, const std::string& libraryName) {
  RecoveredMap map;
  std::vector<MapLine> lines;
  for (int index = 0; index < font.codeCount; ++index) {
    const int code = kFirstCode + index;
    const std::span<const std::int16_t> pairWords = font.PairWords(index);
    const std::span<const std::int16_t> symbols = matcher.Find(pairWords);
    const std::string codeName = "code " + std::to_string(code);
    if (symbols.empty()) {
      // The words are x and y in turn, so half their number is the number of pairs.
      const std::string why = "no symbol of the library has its " + std::to_string(pairWords.size() / 2) + " pairs";
      // Symbol 0 keeps the code in the map without a symbol. The font script ends a font at the
      // first such code, so a rebuilt font stops there.
      lines.push_back({code, 0, why});
      map.notes.push_back(codeName + ": " + why);
      ++map.unmatchedCodes;
      continue;
    }
    std::string also;
    if (symbols.size() > 1) {
      // The first match goes into the map and the rest are only mentioned: matches 12, 40 and 77
      // give symbol 12 and "also 40, 77".
      also = "also " + NumberList(symbols.subspan(1));
      map.notes.push_back(codeName + ": symbols " + NumberList(symbols) + " have its pairs; the map takes " +
                          std::to_string(symbols.front()));
    }
    lines.push_back({code, symbols.front(), also});
  }
  NoteWhatDiffers(font, map);

  std::string codes = std::to_string(font.codeCount) + (font.codeCount == 1 ? " code" : " codes");
  // With no codes there is no range to name. A single code shows the same number at both ends.
  if (font.codeCount > 0)
    codes += ", " + std::to_string(kFirstCode) + " to " + std::to_string(kFirstCode - 1 + font.codeCount);
  const std::vector<std::string> heading = {
      "The map of " + fontName + " over the library in " + libraryName + " (" + codes + "),",
      "recovered by morvetha-fontcheck; morvetha-fontscript rebuilds the font from it."};
  map.text = FormatFontMap(heading, lines);
  return map;
}

}  // namespace morvetha::tools
