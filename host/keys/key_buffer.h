#pragma once
// The keys read from the window and not yet taken by the editor, oldest
// first. Fixed size: nothing here allocates. A full buffer drops new keys,
// as the PC's does.

#include <array>

#include "platform/host.h"

namespace morvetha {

class KeyBuffer {
 public:
  static constexpr int kSize = 64;

  void Push(HostKey key) {
    if (count_ == kSize) return;
    keys_[(first_ + count_) % kSize] = key;
    ++count_;
  }
  bool HasKey() const { return count_ > 0; }
  // The oldest key not yet taken; Kind::None when there is none.
  HostKey Take() {
    if (count_ == 0) return {};
    const HostKey key = keys_[first_];
    first_ = (first_ + 1) % kSize;
    --count_;
    return key;
  }
  void Clear() {
    first_ = 0;
    count_ = 0;
  }

 private:
  std::array<HostKey, kSize> keys_{};
  int first_ = 0;
  int count_ = 0;
};

}  // namespace morvetha
