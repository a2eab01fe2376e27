// Saves that cannot create or write their file: a notice, one key, and the
// session goes on with every file and assignment as it was.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "fontfile/save_fixture.h"
#include "fontfile/system_calls.h"

namespace morvetha::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<Pairs> kLibrary = {{{1, 2}, {3, -4}, {5, 6}}, {{-7, 8}, {9, 10}}};
const Words kAssigned = {1, 2};
const std::string kGoodFont =
    FontFileBytes({2, 3, 2, 1, 2, 3, -4, 5, 6, -7, 8, 9, 10, 0});

// Makes one file or folder unwritable for the test's lifetime. Root ignores
// file modes, so root marks it immutable instead.
class WriteProtection {
 public:
  // False when the file system cannot mark the path.
  bool Protect(const fs::path& path) {
    path_ = path;
    if (::geteuid() != 0) {
      fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
      return true;
    }
    return SetImmutable(true);
  }
  ~WriteProtection() {
    if (path_.empty()) return;
    if (::geteuid() != 0) {
      fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
    } else {
      SetImmutable(false);
    }
  }

 private:
  bool SetImmutable(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }

  fs::path path_;
};

// Files larger than `bytes` cannot be written while it lives: the medium is
// as good as full.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {bytes, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// Every file under `folder` with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "<folder>";
  }
  return files;
}

struct FailureCase {
  const char* label;
  const char* message;
  // Sets the scene in `folder`, which already holds FONT.FNT, and returns
  // the name to type.
  std::string (*prepare)(const fs::path& folder);
  const char* protect = nullptr;  // a path in the folder made unwritable
  bool diskFull = false;
  std::optional<SystemCall> ioError = std::nullopt;  // the call that fails with EIO
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

class FailedSave : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailedSave, NoticeKeyAndNothingLost) {
  const FailureCase& c = GetParam();
  SaveSetup setup(kLibrary);
  ScratchFolder folder;
  WriteBytes(folder.path() / "FONT.FNT", "the font of an earlier session");
  std::string name;
  {
    WriteProtection protection;
    name = c.prepare(folder.path());
    if (c.protect != nullptr && !protection.Protect(folder.path() / c.protect)) {
      GTEST_SKIP() << "this file system cannot protect " << c.protect;
    }
    const auto before = Snapshot(folder.path());
    setup.Assign(kAssigned);
    const EditorState editor = setup.editor();

    if (c.diskFull) {
      FileSizeLimit limit(16);
      setup.Save(name, "x");
    } else if (c.ioError) {
      SystemCallScope calls(*c.ioError, EIO);
      setup.Save(name, "x");
    } else {
      setup.Save(name, "x");
    }

    EXPECT_EQ(setup.host.beeps, 1);
    const std::string row25 = CellText(setup.program().screen, 25);
    // The message stands alone: nothing of the prompt or the name is left.
    EXPECT_EQ(row25.substr(0, 79), std::string(c.message) + std::string(79 - std::string(c.message).size(), ' '))
        << row25;
    EXPECT_TRUE(setup.host.ScriptDone()) << "the notice awaits one key";
    EXPECT_EQ(Snapshot(folder.path()), before);
    EXPECT_EQ(setup.editor().AssignmentTable, editor.AssignmentTable);
  }

  setup.Save((folder.path() / "FONT.FNT").string());
  EXPECT_EQ(ReadBytes(folder.path() / "FONT.FNT"), kGoodFont);
  EXPECT_EQ(setup.host.beeps, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailedSave,
    ::testing::Values(
        FailureCase{"EmptyName", "Bad file name or number",
                    [](const fs::path&) { return std::string(); }},
        FailureCase{"Wildcard", "Bad file name",
                    [](const fs::path& folder) { return (folder / "FONT*.FNT").string(); }},
        FailureCase{"MissingFolder", "Path not found",
                    [](const fs::path& folder) {
                      return (folder / "NOWHERE" / "FONT.FNT").string();
                    }},
        FailureCase{"NameOfAFolder", "Path/File access error",
                    [](const fs::path& folder) {
                      fs::create_directory(folder / "FONTS");
                      WriteBytes(folder / "FONTS" / "A.FNT", "inside");
                      return (folder / "FONTS").string();
                    }},
        FailureCase{"ReadOnlyFolder", "Permission denied",
                    [](const fs::path& folder) {
                      fs::create_directory(folder / "LOCKED");
                      WriteBytes(folder / "LOCKED" / "FONT.FNT", "an older font");
                      return (folder / "LOCKED" / "FONT.FNT").string();
                    },
                    "LOCKED"},
        FailureCase{"ReadOnlyFile", "Permission denied",
                    [](const fs::path& folder) { return (folder / "FONT.FNT").string(); }, "FONT.FNT"},
        FailureCase{"DiskFull", "Disk full",
                    [](const fs::path& folder) { return (folder / "FONT.FNT").string(); }, nullptr,
                    true},
        FailureCase{"WriteIoError", "Device I/O error",
                    [](const fs::path& folder) { return (folder / "FONT.FNT").string(); }, nullptr,
                    false, SystemCall::Write},
        FailureCase{"FlushIoError", "Device I/O error",
                    [](const fs::path& folder) { return (folder / "FONT.FNT").string(); }, nullptr,
                    false, SystemCall::FileFlush}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

// The file is renamed into place before its folder is flushed, so a
// failure of that flush cannot bring the old file back; the save still
// failed, since the new file may not outlive a power cut, and says so.
TEST(FailedFolderFlush, NoticeKeyAndTheNewFileInPlace) {
  SaveSetup setup(kLibrary);
  ScratchFolder folder;
  WriteBytes(folder.path() / "FONT.FNT", "the font of an earlier session");
  setup.Assign(kAssigned);
  {
    SystemCallScope calls(SystemCall::FolderFlush, EIO);
    setup.Save((folder.path() / "FONT.FNT").string(), "x");
  }
  EXPECT_EQ(setup.host.beeps, 1);
  EXPECT_EQ(CellText(setup.program().screen, 25).substr(0, 16), "Device I/O error");
  EXPECT_TRUE(setup.host.ScriptDone()) << "the notice awaits one key";
  EXPECT_EQ(Snapshot(folder.path()), (std::map<std::string, std::string>{
                                         {(folder.path() / "FONT.FNT").string(), kGoodFont}}));
}

}  // namespace
}  // namespace morvetha::testing
