#pragma once
// A host with no window, for tests and tools: keys come from a script, the
// clock is virtual, and what was shown, beeped and offered can be read back.
//
// When the script is used up, WaitKey throws ScriptExhausted (or, with
// closeWhenDone, reports the window closed), so a test ends the run where
// it wants and inspects the program's state.

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/scan_codes.h"

namespace morvetha {

struct ScriptExhausted {};

class MemoryHost : public Host {
 public:
  // PC scan codes of the keys the editor knows, for Press.
  static constexpr std::uint8_t kAltS = scan::kAltS, kF1 = scan::kF1, kF10 = scan::kF10, kHome = scan::kHome,
                                kUp = scan::kUp, kPgUp = scan::kPgUp, kLeft = scan::kLeft, kRight = scan::kRight,
                                kEnd = scan::kEnd, kDown = scan::kDown, kPgDn = scan::kPgDn;

  // Script: each call appends to the keys still to come.
  MemoryHost& Type(std::string_view text);        // one Character per byte
  MemoryHost& Char(std::uint8_t code);            // one Character
  MemoryHost& Press(std::uint8_t scanCode);       // one Extended key
  MemoryHost& Enter() { return Char(13); }
  MemoryHost& CtrlC() { return Char(3); }
  MemoryHost& Close();                            // the window closed
  MemoryHost& Idle(int ms);                       // no key for ms of clock

  // Display and console.
  bool offersMode2 = true;
  bool offersMode9 = true;
  bool console = true;
  bool closeWhenDone = false;

  // What happened.
  int beeps = 0;
  int showCalls = 0;
  int waits = 0;
  int flushes = 0;
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The frame as last shown, in colour indices and in colours.
  std::uint8_t ShownPixel(int x, int y) const { return shown_[y * width_ + x]; }
  Rgb ShownColour(int x, int y) const { return palette_[ShownPixel(x, y)]; }
  bool ScriptDone() const { return script_.empty(); }

  // Host
  void ShowFrame(const FrameView& frame, PixelRect changed) override;
  HostKey WaitKey(int timeout_ms) override;
  void FlushKeys() override;
  void Beep() override { ++beeps; }
  std::uint64_t NowMs() override { return clockMs_; }
  bool OffersMode(int mode) const override;
  bool IsConsole() const override { return console; }

 private:
  struct Step {
    HostKey key;
    int idle_ms = 0;  // > 0: a pause, not a key
  };
  std::deque<Step> script_;
  std::uint64_t clockMs_ = 0;
  int width_ = 640;
  int height_ = 350;
  std::vector<std::uint8_t> shown_ = std::vector<std::uint8_t>(640 * 350, 0);
  std::array<Rgb, 16> palette_{};
};

}  // namespace morvetha
