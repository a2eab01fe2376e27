/*
 * Stands between the code under test and three system calls: each __wrap_ function asks FailsNow
 * whether to fail and otherwise hands the call on to its __real_ counterpart. A SystemCallScope
 * fills the one shared `scene` while it lives, so scopes must not overlap; without a scene, calls
 * pass through unrecorded. fsync and rename are recorded before the failure check, so a failed
 * call shows in Calls() too.
 */
#include "fontfile/system_calls.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <csignal>
#include <optional>

extern "C" {
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);
}

namespace morvetha::testing {
namespace {

struct Scene {
  std::optional<SystemCall> failing;
  int error = 0;
  std::vector<std::string> calls;
};

std::optional<Scene> scene;

// Fails the call with the scene's error when it is the one to fail.
bool FailsNow(SystemCall call) {
  if (!scene || scene->failing != call) return false;
  // Cleared before failing, so that later calls of the same kind, such as those of a second save,
  // go through.
  scene->failing.reset();
  if (scene->error == kKilledHere) std::raise(SIGKILL);
  errno = scene->error;
  return true;
}

std::string PathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the length it returns is the only mark of the end.
  const ssize_t length = ::readlink(link, path, sizeof path);
  return length < 0 ? std::string("?") : std::string(path, static_cast<std::size_t>(length));
}

bool IsFolder(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

SystemCallScope::SystemCallScope() { scene.emplace(); }
SystemCallScope::SystemCallScope(SystemCall failing, int error) : SystemCallScope() {
  scene->failing = failing;
  scene->error = error;
}
SystemCallScope::~SystemCallScope() { scene.reset(); }

const std::vector<std::string>& SystemCallScope::Calls() const { return scene->calls; }

}  // namespace morvetha::testing

using morvetha::testing::SystemCall;

extern "C" ssize_t __wrap_write(int fd, const void* bytes, size_t count) {
  if (morvetha::testing::FailsNow(SystemCall::Write)) return -1;
  return __real_write(fd, bytes, count);
}

extern "C" int __wrap_fsync(int fd) {
  using namespace morvetha::testing;
  if (scene) scene->calls.push_back("fsync " + PathOf(fd));
  // Files and folders are flushed by the same call; the descriptor's type decides which of the two
  // kinds this one counts as.
  if (FailsNow(IsFolder(fd) ? SystemCall::FolderFlush : SystemCall::FileFlush)) return -1;
  return __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  using namespace morvetha::testing;
  if (scene) scene->calls.push_back(std::string("rename ") + from + " " + to);
  if (FailsNow(SystemCall::Rename)) return -1;
  return __real_rename(from, to);
}
