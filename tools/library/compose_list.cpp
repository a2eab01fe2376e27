/*
 * Reads a text list of symbols composed from earlier ones and from strokes, and adds them to a
 * library. A symbol line opens a pending symbol, and the part, stroke and bounds lines after it
 * fill that in. The next symbol line, or the end of the text, finishes it: its points are scaled,
 * moved and rounded, its bounds settled, and the glyph handed to the builder. Because each symbol
 * is added before the next is read, a part can refer only to symbols already in the library. The
 * first error throws, and symbols finished before it stay in the builder.
 */
#include "compose_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "library_pair.h"
#include "platform/utf8.h"
#include "platform/text_lines.h"

namespace morvetha::hershey {

namespace {

constexpr std::string_view kSource = "compose";

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    // A # starts a comment only at the start of a word; "a#b" stays one word. The character #
    // itself must therefore be given as U+0023.
    if (at == line.size() || line[at] == '#') break;
    const std::size_t end = line.find_first_of(" \t", at);
    words.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? line.size() : end;
  }
  return words;
}

bool AllDigits(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsName(std::string_view word) {
  // A name of digits alone is refused, because Symbol would read it as a number: "12" is no name,
  // "12a" is one.
  return !word.empty() && !AllDigits(word) && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// One character as itself (one UTF-8 sequence) or as U+XXXX.
std::optional<std::string> Character(std::string_view word) {
  if (word.size() > 2 && word.substr(0, 2) == "U+") {
    unsigned code = 0;
    const auto result = std::from_chars(word.data() + 2, word.data() + word.size(), code, 16);
    // The end pointer must reach the end of the word, which refuses "U+41G". Zero is refused too,
    // and so are the surrogates, which have no UTF-8 form.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size() || code == 0 || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return std::nullopt;
    }
    return EncodeUtf8(static_cast<char32_t>(code));
  }
  const auto lead = static_cast<unsigned char>(word[0]);
  // The lead byte tells the length: C3 for "é" asks for 2 bytes. A continuation byte in first
  // place gives 0 and is refused. The word must not be empty, and Words yields no empty ones.
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || word.size() != length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) return std::nullopt;
  }
  return std::string(word);
}

std::optional<double> Number(std::string_view word) {
  // from_chars takes no leading plus sign, so it is removed first.
  if (!word.empty() && word[0] == '+') word.remove_prefix(1);
  double value = 0;
  // The fixed format stops at an exponent, so "1e3" leaves characters over and is refused.
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

struct Part {
  int symbol;  // from 1
  double dx = 0, dy = 0, scaleX = 1, scaleY = 1;
};

// The symbol being read. Its parts are already resolved to numbers, but no point is computed until
// Finish.
struct Pending {
  int line = 0;
  std::string name;
  std::string character;
  std::vector<Part> parts;
  std::vector<std::vector<double>> strokes;  // x y x y ...
  std::optional<std::pair<double, double>> bounds;
};

class ComposeReader {
 public:
  ComposeReader(std::string_view fileName, LibraryBuilder& builder) : fileName_(fileName), builder_(builder) {}

  int Read(std::string_view text) {
    for (const TextLine& line : SplitLines(text)) {
      line_ = line.number;
      ReadLine(Words(line.text));
    }
    // No further symbol line closes the last symbol, so it is finished here.
    Finish();
    return added_;
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw SourceError(std::string(fileName_) + ":" + std::to_string(line) + ": " + what);
  }
  [[noreturn]] void Fail(const std::string& what) const { Fail(line_, what); }

  double NumberAt(const std::vector<std::string_view>& words, std::size_t i) const {
    const std::optional<double> value = Number(words[i]);
    if (!value) Fail("\"" + std::string(words[i]) + "\" is not a number");
    return *value;
  }

  void ReadLine(const std::vector<std::string_view>& words) {
    if (words.empty()) return;
    const std::string_view keyword = words[0];
    if (keyword == "symbol") {
      // Finishing the previous symbol comes first, so that its name is known to the duplicate
      // check below and to the new symbol's parts.
      Finish();
      if (words.size() < 2 || words.size() > 3) Fail("symbol takes a name and at most one character");
      if (!IsName(words[1])) Fail("\"" + std::string(words[1]) + "\" is not a name (letters, digits, - and _)");
      if (names_.contains(std::string(words[1]))) Fail("a symbol named " + std::string(words[1]) + " comes earlier");
      pending_ = Pending{line_, std::string(words[1]), "", {}, {}, std::nullopt};
      if (words.size() == 3) {
        const std::optional<std::string> character = Character(words[2]);
        if (!character) Fail("\"" + std::string(words[2]) + "\" is not one character or U+XXXX");
        pending_->character = *character;
      }
      return;
    }
    if (!pending_) Fail("\"" + std::string(keyword) + "\" before the first symbol line");
    if (keyword == "part") {
      // Three words are refused, since they would give DX without DY.
      if (words.size() != 2 && words.size() != 4 && words.size() != 5 && words.size() != 6) {
        Fail("part takes a symbol, then DX DY, then SCALE and SCALE_Y if wanted");
      }
      Part part{Symbol(words[1])};
      if (words.size() >= 4) {
        part.dx = NumberAt(words, 2);
        part.dy = NumberAt(words, 3);
      }
      // A single scale serves both directions, and a sixth word then replaces the vertical one:
      // "part 5 10 0 2 -1" doubles the width and flips the height.
      if (words.size() >= 5) part.scaleX = part.scaleY = NumberAt(words, 4);
      if (words.size() == 6) part.scaleY = NumberAt(words, 5);
      pending_->parts.push_back(part);
    } else if (keyword == "stroke") {
      // The keyword and whole X Y pairs make an odd number of words, at least 5 for two points.
      if (words.size() < 5 || words.size() % 2 == 0) Fail("stroke takes two or more points, X Y each");
      std::vector<double> points;
      for (std::size_t i = 1; i < words.size(); ++i) points.push_back(NumberAt(words, i));
      pending_->strokes.push_back(std::move(points));
    } else if (keyword == "bounds") {
      if (words.size() != 3) Fail("bounds takes LEFT and RIGHT");
      pending_->bounds = {NumberAt(words, 1), NumberAt(words, 2)};
    } else {
      Fail("\"" + std::string(keyword) + "\" is not symbol, part, stroke or bounds");
    }
  }

  int Symbol(std::string_view reference) const {
    const int count = static_cast<int>(builder_.symbols().size());
    if (AllDigits(reference)) {
      int number = 0;
      const auto result = std::from_chars(reference.data(), reference.data() + reference.size(), number);
      // A number too large for an int sets an error code and gets the same message as one past the
      // end.
      if (result.ec != std::errc() || number < 1 || number > count) {
        Fail("symbol " + std::string(reference) + " is not in the library (it holds " + std::to_string(count) + ")");
      }
      return number;
    }
    const auto named = names_.find(std::string(reference));
    if (named == names_.end()) Fail("no symbol named " + std::string(reference) + " comes earlier");
    return named->second;
  }

  // Takes the symbol's own line, because by the time Finish runs line_ has usually moved on to the
  // next symbol line.
  void Add(StrokeAppender& appender, double x, double y, int line) const {
    const std::optional<Pair> pair = RoundToPair(x, y);
    if (!pair) Fail(line, "a point lies outside the library's 16 bits");
    appender.Add(*pair);
  }

  void Finish() {
    if (!pending_) return;
    const Pending symbol = std::move(*pending_);
    // Cleared so that a later Finish without a new symbol line does nothing.
    pending_.reset();
    if (symbol.parts.empty() && symbol.strokes.empty()) Fail(symbol.line, symbol.name + " has no part and no stroke");
    SourceGlyph glyph;
    glyph.line = symbol.line;
    glyph.name = symbol.name;
    glyph.character = symbol.character;
    StrokeAppender appender(glyph.pairs);
    std::optional<std::pair<double, double>> bounds = symbol.bounds;
    for (const Part& part : symbol.parts) {
      const LibrarySymbol& source = builder_.symbols()[static_cast<std::size_t>(part.symbol - 1)];
      // Without a bounds line the first part alone sets the bounds. A negative scale swaps the
      // sides: left -8 and right 10 at scale -1 and DX 0 give 8 and -10, which min and max put
      // back in order as -10 and 8.
      if (!bounds) {
        const double a = part.dx + part.scaleX * source.left;
        const double b = part.dx + part.scaleX * source.right;
        bounds = {std::min(a, b), std::max(a, b)};
      }
      // Starts a new stroke for each part, so that its first point is not joined to the last one
      // before it.
      appender.BeginStroke();
      for (const auto& [x, y] : source.pairs) {
        // The pen-up pair is a marker and not a point, so it must not be scaled or moved.
        if (x == kPenUpX && y == kPenUpY) {
          appender.BeginStroke();
        } else {
          Add(appender, part.dx + part.scaleX * x, part.dy + part.scaleY * y, symbol.line);
        }
      }
    }
    // Taken once before the loop, because the first point sets bounds. Strokes widen the bounds
    // only when there is neither a bounds line nor a part.
    const bool boundsFromStrokes = !bounds;
    for (const std::vector<double>& stroke : symbol.strokes) {
      appender.BeginStroke();
      for (std::size_t i = 0; i < stroke.size(); i += 2) {
        Add(appender, stroke[i], stroke[i + 1], symbol.line);
        if (!boundsFromStrokes) continue;
        bounds = bounds ? std::pair{std::min(bounds->first, stroke[i]), std::max(bounds->second, stroke[i])}
                        : std::pair{stroke[i], stroke[i]};
      }
    }
    if (static_cast<int>(glyph.pairs.size()) > kMaxSymbolPairs) {
      Fail(symbol.line, symbol.name + " has " + std::to_string(glyph.pairs.size()) + " pairs, more than " +
                            std::to_string(kMaxSymbolPairs));
    }
    // Bounds are set by now: the symbol has a part or a stroke, and a stroke holds at least two
    // points. Halves go to the even number in the default rounding mode, 2.5 to 2 and 3.5 to 4.
    glyph.left = static_cast<int>(std::nearbyint(bounds->first));
    glyph.right = static_cast<int>(std::nearbyint(bounds->second));
    const std::size_t before = builder_.symbols().size();
    const int number = builder_.Add(glyph, kSource);
    if (number == 0)
      Fail(symbol.line, symbol.name + " finds the library full (" + std::to_string(kMaxLibrarySymbols) + " symbols)");
    // Counts growth of the library and not calls, so a glyph that gets a number without a new
    // entry is not counted.
    added_ += builder_.symbols().size() > before;
    // The name is kept even when the library did not grow, so later parts can still refer to it.
    names_.emplace(symbol.name, number);
  }

  std::string_view fileName_;
  LibraryBuilder& builder_;
  int line_ = 0;
  std::optional<Pending> pending_;
  std::map<std::string, int> names_;
  int added_ = 0;
};

}  // namespace

int AddComposedSymbols(std::string_view text, std::string_view fileName, LibraryBuilder& builder) {
  return ComposeReader(fileName, builder).Read(text);
}

}  // namespace morvetha::hershey
