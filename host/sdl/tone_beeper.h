#pragma once
// The console bell: a short square-wave tone through SDL audio.
//
// The audio device is opened on the first beep, so start-up does not wait
// for the sound system. Without a usable audio device every beep is
// silent; a beep never fails.

#include <SDL_audio.h>

#include <array>
#include <cstdint>

namespace morvetha {

class ToneBeeper {
 public:
  ToneBeeper();
  ~ToneBeeper();
  ToneBeeper(const ToneBeeper&) = delete;
  ToneBeeper& operator=(const ToneBeeper&) = delete;

  void Beep();

  static constexpr int kSampleRate = 22050;
  static constexpr int kPitch_hz = 800;
  static constexpr int kDuration_ms = 200;

 private:
  bool Open();

  std::array<std::int16_t, kSampleRate * kDuration_ms / 1000> tone_{};
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
};

}  // namespace morvetha
