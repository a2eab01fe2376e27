#pragma once
// The system calls by which a save reaches the medium, seen and failed on
// purpose: this test program is linked with the linker's --wrap for write,
// fsync and rename, so every such call of the code under test passes here.

#include <string>
#include <vector>

namespace morvetha::testing {

enum class SystemCall { Write, FileFlush, FolderFlush, Rename };

// Instead of an error: the process is killed by SIGKILL in the call.
inline constexpr int kKilledHere = -1;

// While it lives, the calls are recorded as "fsync PATH" and
// "rename FROM TO" (writes are not recorded), and the first call of kind
// `failing`, if any, fails with `error` (or kills the process).
class SystemCallScope {
 public:
  SystemCallScope();
  SystemCallScope(SystemCall failing, int error);
  ~SystemCallScope();
  SystemCallScope(const SystemCallScope&) = delete;
  SystemCallScope& operator=(const SystemCallScope&) = delete;

  const std::vector<std::string>& Calls() const;
};

}  // namespace morvetha::testing
