/*
 * Checks a saved font file and reports on it in words. The checker reads the header, then the
 * table of point counts, then the pairs, and each step relies on what the previous one stored: the
 * number of usable words, then the list of codes. Faults are collected as findings with byte
 * offsets, and reading stops early only when the later positions cannot be worked out. The text
 * functions at the end work from the finished report alone, without the file's bytes.
 */
#include "tools/fontcheck/font_file_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "tools/fontcheck/characters.h"

namespace morvetha::tools {

namespace {

// Little-endian: the bytes 34 12 hex give 1234 hex. The caller must make sure that both bytes
// exist.
std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

std::string PairText(Pair p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Keeps a view of the bytes and a reference to the caller's report, so both must outlive it. Run
// is meant to be called once, as it appends to the report.
class Checker {
 public:
  Checker(std::span<const std::uint8_t> bytes, FontFileReport& report) : bytes_(bytes), report_(report) {}

  // The order is fixed: ReadHeader sets words_, which bounds the later reads, and ReadCountTable
  // fills the codes whose pairs ReadPointLists reads.
  void Run() {
    report_.fileBytes = bytes_.size();
    if (bytes_.size() < kHeaderBytes) {
      Error(0, "the file is " + Plural(bytes_.size(), "byte", "bytes") +
                   " long, too short for the 7-byte header (marker, segment, offset, length)");
      return;
    }
    ReadHeader();
    if (!ReadCountTable()) return;
    ReadPointLists();
  }

 private:
  void Error(std::size_t at, std::string text) {
    report_.findings.push_back({Finding::Kind::Error, at, std::move(text)});
  }
  void Warning(std::size_t at, std::string text) {
    report_.findings.push_back({Finding::Kind::Warning, at, std::move(text)});
  }

  // Byte offset of data word i.
  static std::size_t WordOffset(std::size_t i) { return kHeaderBytes + 2 * i; }

  // Errors found here do not end the check; the data are still read as far as they go.
  void ReadHeader() {
    report_.hasHeader = true;
    report_.marker = bytes_[0];
    report_.segment = Word(bytes_, 1);
    report_.offset = Word(bytes_, 3);
    report_.length = Word(bytes_, 5);
    if (report_.marker != 0xFD) {
      Error(0, "the marker byte is " + Hex(report_.marker, 2) + " hex; a font file begins with FD hex");
    }
    // Cannot wrap below zero, as Run has turned away files shorter than the header.
    const std::size_t held = bytes_.size() - kHeaderBytes;
    if (report_.length != held) {
      Error(5, "the length field says " + Plural(report_.length, "data byte", "data bytes") +
                   ", but the file holds " + std::to_string(held) + " after the header" +
                   (held < report_.length ? ": the file is cut short at byte " + std::to_string(bytes_.size())
                                          : ": " + Plural(held - report_.length, "byte follows", "bytes follow") +
                                                " the data from byte " +
                                                std::to_string(kHeaderBytes + report_.length)));
    }
    if (report_.length % 2 != 0) {
      Error(5, "the length field " + std::to_string(report_.length) +
                   " is odd, but the data are whole 16-bit words");
    }
    // The smaller of the stated and the actual length counts, and half a word at the end is
    // dropped: a length of 10 with 7 bytes held gives 3 words.
    words_ = std::min<std::size_t>(report_.length, held) / 2;
  }

  // Signed, so FFC0 hex reads as -64. `i` must be below words_.
  std::int16_t DataWord(std::size_t i) const {
    return static_cast<std::int16_t>(Word(bytes_, WordOffset(i)));
  }

  // Returns false when the number of codes or their counts cannot be had, because the pairs'
  // positions depend on them.
  bool ReadCountTable() {
    if (words_ == 0) {
      Error(kHeaderBytes, "the data end before the word that says how many codes the font holds");
      return false;
    }
    const int codeCount = DataWord(0);
    if (codeCount < 0 || codeCount > kMaxCodeCount) {
      Error(kHeaderBytes, "the file says the font holds " + std::to_string(codeCount) +
                              " codes, but a font holds 0 to " + std::to_string(kMaxCodeCount) +
                              " (codes 33 to 247): the file is damaged, or it is no font file");
      return false;
    }
    report_.codeCount = codeCount;
    // Word 0 is the number of codes, so the table needs one word more than there are codes.
    if (words_ < 1 + static_cast<std::size_t>(codeCount)) {
      Error(WordOffset(words_), "the data end inside the count table: the font holds " +
                                    std::to_string(codeCount) + " codes, which need " +
                                    Plural(static_cast<std::size_t>(codeCount), "count word", "count words") +
                                    ", the file holds " + std::to_string(words_ - 1));
      return false;
    }
    for (int k = 1; k <= codeCount; ++k) {
      SavedCode saved;
      saved.code = kFirstCode + k - 1;
      saved.countOffset = WordOffset(static_cast<std::size_t>(k));
      saved.pointCount = DataWord(static_cast<std::size_t>(k));
      // A negative count is reported but kept as read; ReadPointLists takes it as no pairs, and
      // the codes after it can still be read.
      if (saved.pointCount < 0) {
        Error(saved.countOffset, CodeName(saved.code) + " has the point count " +
                                     std::to_string(saved.pointCount) + ", below 0");
      }
      report_.codes.push_back(std::move(saved));
    }
    return true;
  }

  // Works out how long the data should be, then reads the pairs that are there. Two codes with 3
  // and 1 pairs need 1 + 2 words of table, 8 of pairs and the last word: 12 words, or 24 bytes.
  void ReadPointLists() {
    std::size_t pairsTotal = 0;
    for (const SavedCode& saved : report_.codes) pairsTotal += static_cast<std::size_t>(std::max<int>(saved.pointCount, 0));
    const std::size_t tableEnd = 1 + report_.codes.size();
    const std::size_t expected = tableEnd + 2 * pairsTotal + 1;  // and the last word

    std::size_t next = tableEnd;
    // The first code whose pairs run past the data. The pointer stays good because report_.codes
    // does not grow in this method.
    const SavedCode* cutShort = nullptr;
    for (SavedCode& saved : report_.codes) {
      saved.pairsOffset = WordOffset(next);
      for (int j = 0; j < saved.pointCount; ++j, next += 2) {
        // A pair needs both its words. `next` stays put on the break, so later codes with pairs
        // stop here too, and their lists hold fewer pairs than their counts say.
        if (next + 2 > words_) {
          if (cutShort == nullptr) cutShort = &saved;
          break;
        }
        saved.pairs.push_back({DataWord(next), DataWord(next + 1)});
      }
      CheckPairs(saved);
    }
    // Taken from its computed place, not from the end of the file, so surplus bytes do not change
    // it.
    if (expected <= words_) report_.lastWord = DataWord(expected - 1);

    const std::string asked = "the count table asks for " + Plural(pairsTotal, "pair", "pairs") +
                              ", so the data should be " + std::to_string(2 * expected) + " bytes";
    // The sizes in the message count data bytes only, while the finding's offset counts from the
    // start of the file. With cutShort null, every pair was read and just the last word is
    // missing.
    if (words_ < expected) {
      Error(WordOffset(words_), asked + ", but they end after " + std::to_string(2 * words_) +
                                    (cutShort != nullptr ? ", inside the pairs of " + CodeName(cutShort->code)
                                                         : ", before the last word"));
    } else if (words_ > expected) {
      Error(WordOffset(expected), asked + "; the " + Plural(2 * (words_ - expected), "byte", "bytes") +
                                      " from byte " + std::to_string(WordOffset(expected)) +
                                      " on belong to no code");
    }
  }

  // Two passes: the first follows strokes by the same rule as SplitStrokes and must change along
  // with it, the second looks at the range of the coordinates.
  void CheckPairs(const SavedCode& saved) {
    const std::vector<Pair>& pairs = saved.pairs;
    // A pair takes two words, hence 4 bytes.
    auto at = [&](std::size_t j) { return saved.pairsOffset + 4 * j; };
    const std::string drawn = "; the editor draws it as a point at (-64, 0)";
    // The editor's reading: a pair that begins a stroke is a point even
    // when it is a marker.
    bool newStroke = true;
    for (std::size_t j = 0; j < pairs.size(); ++j) {
      const bool marker = IsPenUp(pairs[j]);
      if (newStroke) {
        // Cleared before the marker test, because a marker here begins a stroke too. In a, M, M, b
        // the first M ends a stroke and the second draws a warning; in M, M, b only the first M
        // does, as the second ends the stroke it began.
        newStroke = false;
        if (!marker) continue;
        Warning(at(j), CodeName(saved.code) +
                           (j == 0 ? " begins with a pen-up marker" : " has two pen-up markers in a row") + drawn);
      } else if (marker) {
        newStroke = true;
        if (j + 1 == pairs.size()) {
          Warning(at(j), CodeName(saved.code) + " ends with a pen-up marker, which begins no stroke");
        }
      }
    }
    std::size_t outside = 0;
    std::size_t first = 0;
    for (std::size_t j = 0; j < pairs.size(); ++j) {
      const Pair p = pairs[j];
      // A marker's x of -64 lies outside the range by design, and markers have had their own
      // warnings above.
      if (IsPenUp(p)) continue;
      if (std::abs(p.x) > kCoordinateLimit || std::abs(p.y) > kCoordinateLimit) {
        // Remembers just the first such pair; the others are counted, so a code gets at most one
        // warning of this kind.
        if (outside++ == 0) first = j;
      }
    }
    if (outside > 0) {
      Warning(at(first), CodeName(saved.code) + " has the pair " + PairText(pairs[first]) +
                             " outside -63 to 63, where the symbols' coordinates lie" +
                             (outside > 1 ? " (and " + std::to_string(outside - 1) + " more)" : ""));
    }
  }

  std::span<const std::uint8_t> bytes_;
  FontFileReport& report_;
  // Whole data words that both the length field and the file's size allow.
  std::size_t words_ = 0;
};

}  // namespace

int FontFileReport::Count(Finding::Kind kind) const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                        [kind](const Finding& f) { return f.kind == kind; }));
}

// Damage in the bytes comes back as findings in the report, in the order the checker met them.
FontFileReport CheckFontFile(std::span<const std::uint8_t> bytes) {
  FontFileReport report;
  Checker(bytes, report).Run();
  return report;
}

// The mask keeps the index inside the table's 256 entries: 300 would show the character of code
// 44.
std::string CodeCharacter(int code) {
  return EncodeUtf8(kCp437ToUnicode[static_cast<std::size_t>(code & 0xFF)]);
}

std::string CodeName(int code) { return "code " + std::to_string(code) + " (" + CodeCharacter(code) + ")"; }

// Prints as much as the check reached: the header and code lines appear only if those parts were
// read. Errors alone decide the verdict, so a file with warnings still passes.
std::string DescribeFontFile(const FontFileReport& report, const std::string& name) {
  std::string text = name + ": " + Plural(report.fileBytes, "byte", "bytes") + "\n";
  if (report.hasHeader) {
    text += "  header: marker " + Hex(report.marker, 2) + " hex, segment " + Hex(report.segment, 4) +
            " hex, offset " + std::to_string(report.offset) + ", length " + std::to_string(report.length) + "\n";
  }
  if (report.codeCount) {
    std::size_t pairs = 0;
    for (const SavedCode& saved : report.codes) pairs += saved.pairs.size();
    text += "  " + Plural(static_cast<std::size_t>(*report.codeCount), "code", "codes") + " saved";
    // The list can be empty although the number of codes is known, when that number is 0 or the
    // count table is cut short; front() and back() need an entry.
    if (!report.codes.empty()) {
      text += ", " + std::to_string(report.codes.front().code) + " to " + std::to_string(report.codes.back().code);
    }
    text += ", " + Plural(pairs, "pair", "pairs") + " read";
    if (report.lastWord) text += ", last word " + std::to_string(*report.lastWord);
    text += "\n";
  }
  for (const Finding& finding : report.findings) {
    text += std::string(finding.kind == Finding::Kind::Error ? "Error" : "Warning") + " at byte " +
            std::to_string(finding.offset) + ": " + finding.text + ".\n";
  }
  const auto errors = static_cast<std::size_t>(report.Count(Finding::Kind::Error));
  const auto warnings = static_cast<std::size_t>(report.Count(Finding::Kind::Warning));
  if (errors > 0) {
    text += "The file fails the check: " + Plural(errors, "error", "errors") + ", " +
            Plural(warnings, "warning", "warnings") + ".\n";
  } else {
    text += "The file passes the check" +
            (warnings > 0 ? ", with " + Plural(warnings, "warning", "warnings") : std::string()) + ".\n";
  }
  return text;
}

// One row per code, with strokes split again from the pairs that were read.
std::string CodeTable(const FontFileReport& report) {
  std::string table = "code  char  points  strokes  bounding box\n";
  for (const SavedCode& saved : report.codes) {
    const std::vector<Stroke> strokes = SplitStrokes(saved.pairs);
    const Bounds bounds = StrokeBounds(strokes);
    char line[96];
    std::snprintf(line, sizeof line, "%4d  ", saved.code);
    table += line;
    table += CodeCharacter(saved.code);
    // The points column is the count as saved, markers included. For a file cut short it can
    // exceed the pairs behind the strokes and box, and a damaged count shows as negative.
    std::snprintf(line, sizeof line, "     %6d  %7zu  ", saved.pointCount, strokes.size());
    table += line;
    // No points at all would otherwise look like a box at the origin.
    table += bounds.empty ? "none"
                          : "x " + std::to_string(bounds.minX) + " to " + std::to_string(bounds.maxX) + ", y " +
                                std::to_string(bounds.minY) + " to " + std::to_string(bounds.maxY);
    table += "\n";
  }
  return table;
}

}  // namespace morvetha::tools
