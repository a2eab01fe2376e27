/*
 * Checks a file read by position: a seek may go before the start or past the end, places outside
 * the data read as zero, and a read carries on where the one before it stopped. Each test opens a
 * file in its own scratch folder and compares the bytes it gets. The last test needs a file that
 * cannot be written, which a helper class sets up and, where it marked the file immutable,
 * releases again.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/fixture_library.h"

namespace morvetha {
namespace {

using morvetha::testing::ReadBytes;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;

// The buffer starts as 0xEE rather than zero, so a byte that Read leaves untouched shows up where
// a 0 is expected.
std::vector<std::uint8_t> ReadAt(RandomAccessFile& file, std::int64_t offset, std::size_t size) {
  std::vector<std::uint8_t> bytes(size, 0xEE);
  file.Seek(offset);
  file.Read(bytes);
  return bytes;
}

TEST(RandomAccessFile, ReadsAtPositionsAndZerosPastTheEnd) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "data", "\x01\x02\x03\x04\x05");
  RandomAccessFile file;
  file.Open((folder.path() / "data").string());
  // Offset -2 with size 4 covers positions -2 to 1: two zeros from before the file, then its bytes
  // 1 and 2.
  const struct {
    std::int64_t offset;
    std::size_t size;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {0, 5, {1, 2, 3, 4, 5}},
      {3, 2, {4, 5}},
      {3, 4, {4, 5, 0, 0}},
      {5, 3, {0, 0, 0}},
      {1000, 2, {0, 0}},
      {-2, 4, {0, 0, 1, 2}},
      {-100, 2, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(ReadAt(file, c.offset, c.size), c.bytes);
  }
}

TEST(RandomAccessFile, ReadsOnFromWhereTheLastReadEnded) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "data", "abcdef");
  RandomAccessFile file;
  file.Open((folder.path() / "data").string());
  // The first read takes offsets 1 and 2, so the second starts at 3 and finds three bytes for its
  // four places; the last becomes 0.
  file.Seek(1);
  std::array<std::uint8_t, 2> first{};
  std::array<std::uint8_t, 4> second{};
  file.Read(first);
  file.Read(second);
  EXPECT_EQ(first, (std::array<std::uint8_t, 2>{'b', 'c'}));
  EXPECT_EQ(second, (std::array<std::uint8_t, 4>{'d', 'e', 'f', 0}));
}

TEST(RandomAccessFile, CreatesAMissingFileEmpty) {
  ScratchFolder folder;
  const auto path = folder.path() / "new";
  RandomAccessFile file;
  file.Open(path.string());
  EXPECT_TRUE(file.IsOpen());
  EXPECT_EQ(ReadAt(file, 0, 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  ASSERT_TRUE(std::filesystem::exists(path));
  // Reading past the end must not have lengthened the file.
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// A file this process may read but not write: as root, whom file modes do
// not stop, an immutable file.
class UnwritableFile {
 public:
  explicit UnwritableFile(const std::filesystem::path& path) : path_(path) {
    if (geteuid() != 0) {
      ready_ = chmod(path.c_str(), 0444) == 0;
      return;
    }
    const int fd = open(path.c_str(), O_RDONLY);
    int flags = 0;
    // The steps stop at the first failure. The flags are fetched before the immutable bit is
    // added, so the file's other flags are written back unchanged.
    ready_ = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
             (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0) close(fd);
    immutable_ = ready_;
  }
  // An immutable file cannot be deleted, even by root, so the mark has to go before the folder is
  // cleared away. That holds because the test declares this object after its ScratchFolder, and
  // locals are destroyed in reverse order.
  ~UnwritableFile() {
    if (!immutable_) return;
    const int fd = open(path_.c_str(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) close(fd);
  }
  bool ready() const { return ready_; }

 private:
  std::filesystem::path path_;
  bool ready_ = false;
  bool immutable_ = false;
};

TEST(RandomAccessFile, FallsBackToReadingWhenWritingIsRefused) {
  ScratchFolder folder;
  const auto path = folder.path() / "locked";
  WriteBytes(path, "\x07\x08");
  UnwritableFile locked(path);
  if (!locked.ready()) GTEST_SKIP() << "cannot make a file unwritable here";
  RandomAccessFile file;
  file.Open(path.string());
  EXPECT_EQ(ReadAt(file, 0, 3), (std::vector<std::uint8_t>{7, 8, 0}));
  file.Close();
  EXPECT_EQ(ReadBytes(path), "\x07\x08");
}

}  // namespace
}  // namespace morvetha
