// Names typed on the PC as the host's file system takes them.

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/host_names.h"

namespace morvetha {
namespace {

TEST(HostNameFromPc, AsciiStaysAndThePcsLettersBecomeUtf8) {
  const struct {
    std::string pc;
    std::string host;
  } cases[] = {
      {"", ""},
      {"FONTS/Simplex 2.FNT", "FONTS/Simplex 2.FNT"},
      {"caf\x82.fnt", "caf\xC3\xA9.fnt"},                      // é: two bytes
      {"\x80\x9A\xA5", "\xC3\x87\xC3\x9C\xC3\x91"},             // Ç Ü Ñ
      {"\xE1\xE3\xC9", "\xC3\x9F\xCF\x80\xE2\x95\x94"},         // ß π ╔: three bytes for the frame
      {"\x9E\xFE\xFF", "\xE2\x82\xA7\xE2\x96\xA0\xC2\xA0"},     // ₧ ■ and the no-break space
  };
  for (const auto& c : cases) EXPECT_EQ(HostNameFromPc(c.pc), c.host) << c.pc;
}

TEST(HostNameFromPc, ControlCodesAreABadFileName) {
  for (const char* name : {"A\x01.FNT", "A\x1F", "\x7F", "TAB\tNAME", "A\x1A"}) {
    try {
      (void)HostNameFromPc(name);
      ADD_FAILURE() << "accepted " << name;
    } catch (const PlatformError& error) {
      EXPECT_STREQ(error.what(), "Bad file name");
    }
  }
}

}  // namespace
}  // namespace morvetha
