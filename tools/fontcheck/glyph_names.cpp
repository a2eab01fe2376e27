/*
 * Maps a character code to its glyph name through a fixed table indexed by the code's distance
 * from 33. Position alone ties a name to its code, so an entry inserted, dropped or swapped
 * renames the codes after it or the pair concerned. The array's size comes from the two limits in
 * the header: one name too many does not compile, but one too few compiles and leaves an empty
 * name at the end. Change the limits and the list together.
 */
#include "tools/fontcheck/glyph_names.h"

#include <array>

namespace morvetha::tools {

namespace {

// Codes 33 to 247 in order: the names of the Adobe Glyph List for New
// Fonts, uniXXXX for a character it leaves out (the Greek capital omega,
// whose list name belongs to the ohm sign).
constexpr std::array<std::string_view, kLastNamedCode - kFirstNamedCode + 1> kNames = {
    "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash", "zero",
    "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "colon", "semicolon",
    "less", "equal", "greater", "question", "at", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
    "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "bracketleft",
    "backslash", "bracketright", "asciicircum", "underscore", "grave", "a", "b", "c", "d", "e", "f",
    "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y",
    "z", "braceleft", "bar", "braceright", "asciitilde", "house", "Ccedilla", "udieresis", "eacute",
    "acircumflex", "adieresis", "agrave", "aring", "ccedilla", "ecircumflex", "edieresis", "egrave",
    "idieresis", "icircumflex", "igrave", "Adieresis", "Aring", "Eacute", "ae", "AE", "ocircumflex",
    "odieresis", "ograve", "ucircumflex", "ugrave", "ydieresis", "Odieresis", "Udieresis", "cent",
    "sterling", "yen", "peseta", "florin", "aacute", "iacute", "oacute", "uacute", "ntilde",
    "Ntilde", "ordfeminine", "ordmasculine", "questiondown", "revlogicalnot", "logicalnot",
    "onehalf", "onequarter", "exclamdown", "guillemotleft", "guillemotright", "ltshade", "shade",
    "dkshade", "SF110000", "SF090000", "SF190000", "SF200000", "SF210000", "SF220000", "SF230000",
    "SF240000", "SF250000", "SF260000", "SF270000", "SF280000", "SF030000", "SF020000", "SF070000",
    "SF060000", "SF080000", "SF100000", "SF050000", "SF360000", "SF370000", "SF380000", "SF390000",
    "SF400000", "SF410000", "SF420000", "SF430000", "SF440000", "SF450000", "SF460000", "SF470000",
    "SF480000", "SF490000", "SF500000", "SF510000", "SF520000", "SF530000", "SF540000", "SF040000",
    "SF010000", "block", "dnblock", "lfblock", "rtblock", "upblock", "alpha", "germandbls", "Gamma",
    "pi", "Sigma", "sigma", "mu", "tau", "Phi", "Theta", "uni03A9", "delta", "infinity", "phi",
    "epsilon", "intersection", "equivalence", "plusminus", "greaterequal", "lessequal",
    "integraltp", "integralbt", "divide", "approxequal",
};

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run and a caller need not
// copy it. For a code out of range the view is empty and its data() is null, so test for empty
// before passing data() to anything that expects a C string.
std::string_view GlyphName(int code) {
  if (code < kFirstNamedCode || code > kLastNamedCode) return {};
  // The range check above must come first, since operator[] does not check the index. Code 65
  // gives index 32, "A"; code 247 gives 214, the last entry.
  return kNames[static_cast<std::size_t>(code - kFirstNamedCode)];
}

}  // namespace morvetha::tools
