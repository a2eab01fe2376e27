// What replacing a file through a temporary one must keep: the file's
// permissions and the links that lead to it; that what it wrote is on the
// medium, folder entry included, when it returns; and that no temporary of
// a save is left behind, not even of one that was killed.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include "fontfile/system_calls.h"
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

std::string TemporaryName(pid_t pid) { return ".morvetha-" + std::to_string(pid) + "-0.tmp"; }

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(WriteFileWhole, FlushesTheFileThenRenamesItThenFlushesTheFolder) {
  ScratchFolder scratch;
  const fs::path folder = fs::canonical(scratch.path());
  fs::create_directory(folder / "FONTS");
  WriteBytes(folder / "OLD.FNT", "older");
  WriteBytes(folder / "FONTS" / "REAL.FNT", "older");
  fs::create_symlink(folder / "FONTS" / "REAL.FNT", folder / "LINK.FNT");
  const std::string temporary = TemporaryName(::getpid());

  // The name typed, and the folder that holds the file it stands for.
  for (const auto& [name, home] : {std::pair{"NEW.FNT", folder}, std::pair{"OLD.FNT", folder},
                                   std::pair{"LINK.FNT", folder / "FONTS"}}) {
    SCOPED_TRACE(name);
    SystemCallScope calls;
    WriteFileWhole((folder / name).string(), kHeader, kData);
    const std::string target = fs::is_symlink(folder / name) ? (home / "REAL.FNT").string() : (home / name).string();
    EXPECT_EQ(calls.Calls(), (std::vector<std::string>{"fsync " + (home / temporary).string(),
                                                       "rename " + (home / temporary).string() + " " + target,
                                                       "fsync " + home.string()}));
    EXPECT_EQ(ReadBytes(target), kBytes);
  }
}

TEST(WriteFileWhole, RemovesTheTemporariesOfSavesWhoseProcessIsGoneAndNothingElse) {
  ScratchFolder folder;
  const pid_t killed = ::fork();
  ASSERT_GE(killed, 0);
  if (killed == 0) {
    // A save killed in the middle of writing its file.
    SystemCallScope calls(SystemCall::Write, kKilledHere);
    WriteFileWhole((folder.path() / "KILLED.FNT").string(), kHeader, kData);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(killed, &status, 0), killed);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_TRUE(fs::exists(folder.path() / TemporaryName(killed))) << "the killed save left its temporary";

  // Not ours to remove: a process that lives (the system's first), names
  // that only look like ours, and what is not a plain file.
  const std::string gone = std::to_string(killed);
  const std::set<std::string> kept = {TemporaryName(1), ".morvetha-" + gone + "-0.tmp.bak",
                                      ".morvetha-" + gone + "-x.tmp", "morvetha-" + gone + "-0.tmp",
                                      ".morvetha-" + gone + "-1.tmp", ".morvetha-" + gone + "-2.tmp", "OLD.FNT"};
  for (const std::string& name : kept) WriteBytes(folder.path() / name, "not ours");
  fs::remove(folder.path() / (".morvetha-" + gone + "-1.tmp"));
  fs::create_directory(folder.path() / (".morvetha-" + gone + "-1.tmp"));
  fs::remove(folder.path() / (".morvetha-" + gone + "-2.tmp"));
  fs::create_symlink(folder.path() / "OLD.FNT", folder.path() / (".morvetha-" + gone + "-2.tmp"));

  WriteFileWhole((folder.path() / "NEXT.FNT").string(), kHeader, kData);

  std::set<std::string> expected = kept;
  expected.insert("NEXT.FNT");
  EXPECT_EQ(NamesIn(folder.path()), expected);
  EXPECT_EQ(ReadBytes(folder.path() / "OLD.FNT"), "not ours");
}

}  // namespace
}  // namespace morvetha::testing
