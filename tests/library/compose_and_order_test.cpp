#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "convert.h"
#include "support/fixture_library.h"

namespace morvetha::hershey {
namespace {

using morvetha::testing::ReadBytes;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;

struct Library {
  int status;
  std::string err;
  std::string index, strokes, table;
};

Library Convert(const ScratchFolder& folder, const std::vector<std::string>& names, const std::string& compose = "") {
  std::vector<std::string> sources;
  for (const std::string& name : names) sources.push_back((folder.path() / name).string());
  const auto out = folder.path() / ("lib-" + std::to_string(names.size()) + (compose.empty() ? "" : "c"));
  std::ostringstream said, err;
  const int status = ConvertFonts(sources, out, said, err, compose.empty() ? "" : (folder.path() / compose).string());
  return {status, err.str(), ReadBytes(out / "HERSHEY.001"), ReadBytes(out / "HERSHEY.002"),
          ReadBytes(out / "SYMBOLS.TSV")};
}

// Glyph 501 (a vertical bar, then a dot) and a placeholder-numbered one.
constexpr const char* kJhf = "  501  5MWRFRT RRY\n12345  2JZLF\n";
// An SVG font whose H is 21 high (one font unit a library unit): its H,
// and a glyph equal to the JHF's second one, which is dropped.
constexpr const char* kSvg =
    "<svg><font horiz-adv-x=\"10\"><font-face cap-height=\"500\"/>"
    "<glyph unicode=\"H\" glyph-name=\"H\" horiz-adv-x=\"12\" d=\"M 0 0 V 21\"/>"
    "<glyph unicode=\"L\" glyph-name=\"ell\" horiz-adv-x=\"20\" d=\"M 4 21 L 4 21.4\"/>"
    "</font></svg>";

// A library from A then B gives every symbol of A what A alone gives it.
TEST(ConvertFonts, SourcesAddedLaterRenumberNothing) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "a.jhf", kJhf);
  WriteBytes(folder.path() / "b.svg", kSvg);
  const Library a = Convert(folder, {"a.jhf"});
  const Library ab = Convert(folder, {"a.jhf", "b.svg"});
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(ab.status, 0) << ab.err;
  EXPECT_EQ(ab.index, a.index + "0 12 2\r\n");
  EXPECT_EQ(ab.strokes.substr(0, a.strokes.size()), a.strokes);
  EXPECT_EQ(ab.strokes.substr(a.strokes.size()),
            std::string("\xFA\xFF\xF7\xFF\xFA\xFF\x0C\x00", 8));  // (-6,-9) (-6,12)
  EXPECT_EQ(ab.table,
            "number\tsource\tcharacter\tname\thershey\tleft\tright\n"
            "1\ta.jhf\t\t\t501\t-5\t5\n"
            "2\ta.jhf\t\t\t0\t-8\t8\n"
            "3\tb.svg\tH\tH\t0\t-6\t6\n");
  // B then A: B's symbols first, A's glyph met in B is not repeated.
  const Library ba = Convert(folder, {"b.svg", "a.jhf"});
  ASSERT_EQ(ba.status, 0) << ba.err;
  EXPECT_EQ(ba.index, "0 12 2\r\n0 20 1\r\n501 10 4\r\n");
}

// A compose list whose bytes are known: parts moved and scaled, a mark by
// name, a stroke written out, bounds given and taken.
TEST(ConvertFonts, ComposedSymbolsFollowTheSources) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "a.jhf", "  501  5MWRFRT RRY\n");  // (0,12) (0,-2) up (0,-7), bounds -5 5
  WriteBytes(folder.path() / "list.compose",
             "# a mark, then a letter with it\n"
             "symbol dot-mark\n"
             "  stroke 0 0 1 1   # a comment after a stroke\n"
             "symbol bar-dot U+00E9\n"
             "  part 1 2.5 0 0.5 # bounds 0 to 5, from the part\n"
             "  part dot-mark 0 14\n"
             "symbol turned \xC2\xA1\n"
             "  part 1 0 -3 -1\n"
             "  bounds -4 4\n"
             "symbol again\n"
             "  part 1\n");  // the same pairs as symbol 1: not added again
  const Library lib = Convert(folder, {"a.jhf"}, "list.compose");
  ASSERT_EQ(lib.status, 0) << lib.err;
  EXPECT_EQ(lib.index, "501 10 4\r\n0 1 2\r\n0 5 7\r\n0 8 4\r\n");
  // clang-format off
  const std::string pairs(
      "\x00\x00\x0C\x00" "\x00\x00\xFE\xFF" "\xC0\xFF\x00\x00" "\x00\x00\xF9\xFF"  // symbol 1
      "\x00\x00\x00\x00" "\x01\x00\x01\x00"                                        // dot-mark
      "\x02\x00\x06\x00" "\x02\x00\xFF\xFF" "\xC0\xFF\x00\x00" "\x02\x00\xFC\xFF"  // (2.5 + x/2, y/2)
      "\xC0\xFF\x00\x00" "\x00\x00\x0E\x00" "\x01\x00\x0F\x00"                     // the mark at (0, 14)
      "\x00\x00\xF1\xFF" "\x00\x00\xFF\xFF" "\xC0\xFF\x00\x00" "\x00\x00\x04\x00", // turned, 3 down
      68);
  // clang-format on
  EXPECT_EQ(lib.strokes, pairs);
  EXPECT_EQ(lib.table.substr(lib.table.find("\n2\t")),
            "\n2\tcompose\t\tdot-mark\t0\t0\t1\n"
            "3\tcompose\t\xC3\xA9\tbar-dot\t0\t0\t5\n"
            "4\tcompose\t\xC2\xA1\tturned\t0\t-4\t4\n");
}

TEST(ConvertFonts, RejectsAComposeListLineAndWritesNothing) {
  const struct {
    const char* text;
    const char* error;  // after "list.compose:"
  } cases[] = {
      {"part 1\n", "1: \"part\" before the first symbol line"},
      {"symbol a\n  part 2\n", "2: symbol 2 is not in the library (it holds 1)"},
      {"symbol a\n  part mark\n", "2: no symbol named mark comes earlier"},
      {"symbol a\n  part 1 x 0\n", "2: \"x\" is not a number"},
      {"symbol a\n  part 1 1\n", "2: part takes a symbol, then DX DY, then SCALE and SCALE_Y if wanted"},
      {"symbol a\n  stroke 1 1\n", "2: stroke takes two or more points, X Y each"},
      {"symbol a\n  paint 1\n", "2: \"paint\" is not symbol, part, stroke or bounds"},
      {"symbol a\nsymbol b\n  part 1\n", "1: a has no part and no stroke"},
      {"symbol a\n part 1 1 0\nsymbol a\n", "3: a symbol named a comes earlier"},
      {"symbol 12\n", "1: \"12\" is not a name (letters, digits, - and _)"},
      {"symbol a xy\n", "1: \"xy\" is not one character or U+XXXX"},
      {"symbol a\n  stroke 0 0 40000 0\n", "1: a point lies outside the library's 16 bits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScratchFolder folder;
    WriteBytes(folder.path() / "a.jhf", "  501  2JZRR\n");
    WriteBytes(folder.path() / "list.compose", c.text);
    const Library lib = Convert(folder, {"a.jhf"}, "list.compose");
    EXPECT_EQ(lib.status, 1);
    EXPECT_EQ(lib.err, (folder.path() / "list.compose").string() + ":" + c.error + "\n");
    EXPECT_EQ(lib.index, "");
  }
}

}  // namespace
}  // namespace morvetha::hershey
