// What replacing a file through a temporary one must keep: the file's
// permissions and the links that lead to it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "support/fixture_library.h"

namespace morvetha::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kHeader = {0xFD, 1, 2};
const std::vector<std::uint8_t> kData = {3, 4, 5, 6};
const std::string kBytes = "\xFD\x01\x02\x03\x04\x05\x06";

mode_t ModeOf(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0);
  return status.st_mode & 07777;
}

mode_t Umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

TEST(WriteFileWhole, NewFileGetsTheUsualPermissions) {
  ScratchFolder folder;
  WriteFileWhole((folder.path() / "NEW.FNT").string(), kHeader, kData);

  EXPECT_EQ(ReadBytes(folder.path() / "NEW.FNT"), kBytes);
  EXPECT_EQ(ModeOf(folder.path() / "NEW.FNT"), 0666 & ~Umask());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
}

TEST(WriteFileWhole, ReplacedFileKeepsItsPermissions) {
  ScratchFolder folder;
  const fs::path file = folder.path() / "OLD.FNT";
  WriteBytes(file, "an older and longer font file");
  ::chmod(file.c_str(), 0640);

  WriteFileWhole(file.string(), kHeader, kData);

  EXPECT_EQ(ReadBytes(file), kBytes);
  EXPECT_EQ(ModeOf(file), 0640u);
}

TEST(WriteFileWhole, ReplacesTheFileALinkLeadsTo) {
  ScratchFolder folder;
  fs::create_directory(folder.path() / "FONTS");
  const fs::path file = folder.path() / "FONTS" / "REAL.FNT";
  WriteBytes(file, "older");
  fs::create_symlink(file, folder.path() / "LINK.FNT");

  WriteFileWhole((folder.path() / "LINK.FNT").string(), kHeader, kData);

  EXPECT_TRUE(fs::is_symlink(folder.path() / "LINK.FNT"));
  EXPECT_EQ(ReadBytes(file), kBytes);
}

}  // namespace
}  // namespace morvetha::testing
