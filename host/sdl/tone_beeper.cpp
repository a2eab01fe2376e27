#include "host/sdl/tone_beeper.h"

#include <SDL.h>

namespace morvetha {

ToneBeeper::ToneBeeper() {
  // A square wave at a sixth of full scale: the PC speaker's sound, not
  // too loud.
  constexpr std::int16_t kLevel = 5000;
  for (std::size_t i = 0; i < tone_.size(); ++i) {
    const auto half_periods = i * 2 * kPitch_hz / kSampleRate;
    tone_[i] = half_periods % 2 == 0 ? kLevel : static_cast<std::int16_t>(-kLevel);
  }
}

ToneBeeper::~ToneBeeper() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

bool ToneBeeper::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) return false;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void ToneBeeper::Beep() {
  if (!Open()) return;
  // Beeps in quick succession (a refused character per key) queue at most
  // one tone behind the one playing, so the sound never lags the keys.
  constexpr Uint32 kToneBytes = sizeof(std::int16_t) * std::tuple_size_v<decltype(tone_)>;
  if (SDL_GetQueuedAudioSize(device_) > kToneBytes) return;
  SDL_QueueAudio(device_, tone_.data(), kToneBytes);
}

}  // namespace morvetha
