/*
 * Fills the editor's assignment table from a file and returns one line of text on whatever could
 * not be taken. ContinueFrom reads the bytes whole and picks the path: a saved font goes to
 * ContinueFont, which looks up each code's pairs in the library, and anything else is parsed as a
 * map and goes to ContinueMap. Both write straight into program.editor, so the symbol library must
 * be loaded before the call.
 */
#include "editor/continue_font.h"

#include <algorithm>
#include <vector>

#include "fontfile/font_map.h"
#include "fontfile/saved_font.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "symbols/symbol_matcher.h"

namespace morvetha {
namespace {

// Far more than the largest font file (65,541 bytes) or a map of every
// code with long comments: anything larger is neither.
constexpr std::size_t kLargestFileBytes = 1 << 20;

// The notice's room: row 25 up to column 79.
constexpr std::size_t kNoticeLength = Screen::kColumns - 1;

// "lead: 65 66 70", with as many codes as the row holds and "..." for the
// rest.
std::string CodeList(std::string lead, const std::vector<int>& codes) {
  std::string text = std::move(lead) + ":";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string next = " " + std::to_string(codes[i]);
    // While more codes follow, four columns stay free so that " ..." still fits. The font lead
    // with its colon takes 35 characters, so ten three-digit codes reach 75; an eleventh fits up
    // to 79 if it is the last, otherwise " ..." fills those four columns.
    const std::size_t room = i + 1 < codes.size() ? kNoticeLength - 4 : kNoticeLength;
    if (text.size() + next.size() > room) return text + " ...";
    text += next;
  }
  return text;
}

std::string ContinueFont(Program& program, const SavedFont& font) {
  const SymbolMatcher matcher(program.symbols, program.points);
  Assignments& assignments = program.editor.AssignmentTable;
  std::vector<int> unmatched;
  for (int index = 0; index < font.codeCount; ++index) {
    const std::span<const std::int16_t> symbols = matcher.Find(font.PairWords(index));
    if (symbols.empty()) {
      unmatched.push_back(kFirstCode + index);
    } else {
      assignments[static_cast<std::size_t>(kFirstCode + index)] = symbols.front();
    }
  }
  // std::copy does not grow its target, so the font image must already be at least as long as the
  // file's words.
  std::copy(font.words.begin(), font.words.end(), program.font.words.begin());
  return unmatched.empty() ? std::string() : CodeList("No symbol of the library for codes", unmatched);
}

std::string ContinueMap(Program& program, const FontMap& map) {
  // One bad line rejects the whole map before any assignment is touched; only the first problem is
  // reported.
  if (!map.problems.empty()) {
    return "Map line " + std::to_string(map.problems.front().line) + ": " + map.problems.front().what;
  }
  std::vector<int> outside;
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const std::int16_t symbol = map.AssignmentTable[static_cast<std::size_t>(code)];
    if (symbol == 0) continue;
    if (!IsReadableSymbol(program.symbols, symbol)) {
      outside.push_back(code);
    } else {
      program.editor.AssignmentTable[static_cast<std::size_t>(code)] = symbol;
    }
  }
  return outside.empty() ? std::string() : CodeList("Symbols outside the library, codes left empty", outside);
}

}  // namespace

std::string ContinueFrom(Program& program, const std::string& file) {
  std::string notice;
  try {
    const std::vector<std::uint8_t> bytes = ReadFileWhole(file, kLargestFileBytes);
    if (LooksLikeSavedFont(bytes)) {
      const SavedFontReading reading = SavedFontReading::Of(bytes);
      notice = reading.problem.empty() ? ContinueFont(program, reading.font) : "Not a whole font file: " + file;
    } else {
      notice = ContinueMap(program, ParseFontMap({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
    }
  } catch (const PlatformError& failure) {
    notice = std::string(failure.what()) + ": " + file;
  }
  // Set after the try, so it also runs when reading failed: KeepUnsavedAssignments then sees only
  // changes made after this point.
  program.editor.keptAssignments = program.editor.AssignmentTable;
  return notice;
}

}  // namespace morvetha
