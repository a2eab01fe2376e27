/*
 * Checks a text file read as a stream of numeric fields, and the errors that opening a file can
 * give. The field tests cover separators split between two buffers, a 0x1A byte that ends the text
 * early, an empty file, and a long read broken off from outside. The last test opens the same
 * paths as text and as random access, through small wrappers that turn the outcome into a string
 * to compare.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/end_after.h"
#include "support/fixture_library.h"

namespace morvetha {
namespace {

using morvetha::testing::EndAfter;
using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;

// Gives the message of a PlatformError, or "opened" when nothing is thrown; any other exception
// goes through to the test.
std::string OpenError(void (*open)(const std::string&), const std::string& path) {
  try {
    open(path);
  } catch (const PlatformError& error) {
    return error.what();
  }
  return "opened";
}

void OpenText(const std::string& path) {
  TextFieldFile file;
  file.Open(path);
}

void OpenRandom(const std::string& path) {
  RandomAccessFile file;
  file.Open(path);
}

TEST(TextFieldFile, StreamsFieldsAcrossBufferRefills) {
  ScratchFolder folder;
  // 10 MB of leading zeros, then fields whose separators straddle the
  // buffer's 4096-byte boundaries.
  std::string data(10'000'000, '0');
  data += "123";
  data += std::string(4093, ' ');
  data += "-45\r";
  // Pads with spaces to the next multiple of 4096: 10,004,100 bytes become 2443 * 4096 =
  // 10,006,528. The CR then takes the last byte of one buffer, and the LF appended below is the
  // first byte of the next, yet the two must count as one separator.
  data.resize(((data.size() / 4096) + 1) * 4096, ' ');
  data.back() = '\r';
  // 0x1A ends the text, so 99 is never a field. The literal is split because a hex escape would
  // otherwise take in the digits after it.
  data += "\n6\x1A" "99";
  WriteBytes(folder.path() / "data", data);

  TextFieldFile file;
  file.Open((folder.path() / "data").string());
  EXPECT_EQ(file.ReadField(), 123);
  EXPECT_EQ(file.ReadField(), -45);
  EXPECT_EQ(file.ReadField(), 0);  // the empty field the final CR LF ends
  EXPECT_FALSE(file.AtEnd());
  EXPECT_EQ(file.ReadField(), 6);
  EXPECT_TRUE(file.AtEnd());
  file.Close();
}

TEST(TextFieldFile, EmptyFileIsAtItsEnd) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "empty", "");
  TextFieldFile file;
  file.Open((folder.path() / "empty").string());
  EXPECT_TRUE(file.AtEnd());
  try {
    file.ReadField();
    ADD_FAILURE() << "read past the end";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(), "Input past end of file");
  }
}

TEST(TextFieldFile, ReadingGivesWayToAnEndFromOutsideBetweenBuffers) {
  ScratchFolder folder;
  // NULs are dropped, so this is one field as long as the file.
  WriteBytes(folder.path() / "nuls", std::string(1'000'000, '\0'));
  TextFieldFile file;
  file.Open((folder.path() / "nuls").string());
  // At 4096 bytes a buffer the file needs 245 refills, all within a single ReadField call, so a
  // check made only between fields would never stop it.
  EndAfter watch(3);
  EXPECT_THROW(file.ReadField(), OutsideEnd);
  EXPECT_EQ(watch.Left(), -1) << "asked once per buffer, and the fourth said end";
}

TEST(FileOpen, NamesWhatIsMissing) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "plain", "1");
  std::filesystem::create_directory(folder.path() / "sub");
  ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
  // Names are appended with plain +, so this string has to end in a separator.
  const std::string base = folder.Directory();
  const struct {
    const char* what;
    std::string path;
    const char* textMessage;
    const char* randomMessage;
  } cases[] = {
      {"missing file", base + "missing", "File not found", "opened"},
      {"missing folder", base + "nowhere/file", "Path not found", "Path not found"},
      {"missing folders", base + "a/b/c/file", "Path not found", "Path not found"},
      {"a file used as a folder", base + "plain/file", "Path not found", "Path not found"},
      {"a folder used as a file", base + "sub", "Path/File access error", "Path/File access error"},
      {"an existing file", base + "plain", "opened", "opened"},
      // Text is read from a plain file only: a pipe's open would wait for a
      // writer, and a device may never end.
      {"a pipe", base + "pipe", "Path/File access error", "opened"},
      {"a device", "/dev/zero", "Path/File access error", "opened"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The text open must come first: the random access open creates "missing", after which a text
    // open would find it.
    EXPECT_EQ(OpenError(OpenText, c.path), c.textMessage);
    EXPECT_EQ(OpenError(OpenRandom, c.path), c.randomMessage);
  }
}

}  // namespace
}  // namespace morvetha
