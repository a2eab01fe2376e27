/*
 * Plays a scripted user: the chained calls add steps at the back of a queue and WaitKey takes them
 * from the front, moving the virtual clock only during pauses. ShowFrame copies pixels and
 * palette, so they can be read back later.
 */
#include "host/memory/memory_host.h"

#include <algorithm>

namespace morvetha {

MemoryHost& MemoryHost::Type(std::string_view text) {
  for (char c : text) Char(static_cast<std::uint8_t>(c));
  return *this;
}

MemoryHost& MemoryHost::Char(std::uint8_t code) {
  script_.push_back({{HostKey::Kind::Character, code}, 0});
  return *this;
}

MemoryHost& MemoryHost::Press(std::uint8_t scanCode) {
  script_.push_back({{HostKey::Kind::Extended, scanCode}, 0});
  return *this;
}

MemoryHost& MemoryHost::Close() {
  script_.push_back({{HostKey::Kind::Close, 0}, 0});
  return *this;
}

MemoryHost& MemoryHost::Idle(int ms) {
  // With ms at 0 the step is no pause: WaitKey hands it out once as an empty key and the clock
  // stands still.
  script_.push_back({{}, ms});
  return *this;
}

void MemoryHost::ShowFrame(const FrameView& frame, PixelRect changed) {
  ++showCalls;
  if (frame.width != width_ || frame.height != height_) {
    width_ = frame.width;
    height_ = frame.height;
    shown_.assign(static_cast<std::size_t>(width_) * height_, 0);
    // The new buffer holds only zeros, so the whole frame is copied whatever the caller marked as
    // changed.
    changed = {0, 0, width_, height_};
  }
  palette_ = *frame.palette;
  for (int y = changed.y; y < changed.y + changed.height; ++y) {
    const std::uint8_t* row = frame.pixels + y * frame.width;
    std::copy(row + changed.x, row + changed.x + changed.width,
              shown_.begin() + y * width_ + changed.x);
  }
}

HostKey MemoryHost::WaitKey(int timeout_ms) {
  ++waits;
  if (script_.empty()) {
    if (closeWhenDone) return {HostKey::Kind::Close, 0};
    throw ScriptExhausted{};
  }
  Step& step = script_.front();
  if (step.idle_ms > 0) {
    // A pause of 50 waited on with a timeout of 20 passes as 20, 20 and 10. The minimum of 1 lets
    // a zero or negative timeout still use the pause up.
    const int passed = std::min(step.idle_ms, std::max(timeout_ms, 1));
    clockMs_ += static_cast<std::uint64_t>(passed);
    step.idle_ms -= passed;
    if (step.idle_ms == 0) script_.pop_front();
    return {};
  }
  // Copied before the pop, which destroys the step that the reference points to.
  const HostKey key = step.key;
  script_.pop_front();
  return key;
}

void MemoryHost::FlushKeys() {
  // The script holds keys the user has yet to type, not keys waiting in the
  // buffer, so there is nothing to drop.
  ++flushes;
}

bool MemoryHost::OffersMode(int mode) const {
  if (mode == 0) return true;
  if (mode == 2) return offersMode2;
  if (mode == 9) return offersMode9;
  return false;
}

}  // namespace morvetha
