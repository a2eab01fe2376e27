// The floor of the window figures: the least an SDL2 program does to show
// a window like the editor's. It opens a 1280 x 700 window titled
// MORVETHA on the plain window surface (no renderer, no GL), shows one lit
// text cell as its first frame (the editor's intro), and on Return redraws
// the whole window (the editor's main screen) and from then on blinks one
// text cell every 250 ms by updating only that cell, asleep in the event
// wait in between. bench/speed_figures.sh builds it and measures
// it beside the editor.

#include <SDL.h>

#include <cstdio>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 700;
// One text cell of the 640 x 350 screen, doubled.
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 28;
constexpr Uint32 kBlinkMs = 250;

void Fill(SDL_Surface* surface, const SDL_Rect* rect, Uint8 r, Uint8 g, Uint8 b) {
  SDL_FillRect(surface, rect, SDL_MapRGB(surface->format, r, g, b));
}

}  // namespace

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("MORVETHA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }

  const SDL_Rect first{0, 0, kCellWidth, kCellHeight};
  const SDL_Rect marker{4 * kCellWidth, 6 * kCellHeight, kCellWidth, kCellHeight};
  Fill(surface, nullptr, 0, 0, 0);
  Fill(surface, &first, 170, 170, 170);
  SDL_UpdateWindowSurface(window);

  bool blinking_on = false;
  bool lit = false;
  Uint64 next_blink_ms = 0;
  for (;;) {
    const Uint64 now_ms = SDL_GetTicks64();
    SDL_Event event;
    int timeout_ms = -1;  // no blinking yet: wait for a key
    if (blinking_on) timeout_ms = now_ms < next_blink_ms ? static_cast<int>(next_blink_ms - now_ms) : 0;
    if (SDL_WaitEventTimeout(&event, timeout_ms) != 0) {
      if (event.type == SDL_QUIT) break;
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN) {
        Fill(surface, nullptr, 0, 0, 170);
        SDL_UpdateWindowSurface(window);
        blinking_on = true;
        next_blink_ms = SDL_GetTicks64() + kBlinkMs;
      } else if (event.type == SDL_WINDOWEVENT) {
        surface = SDL_GetWindowSurface(window);
        SDL_UpdateWindowSurface(window);
      }
      continue;
    }
    lit = !lit;
    Fill(surface, &marker, lit ? 255 : 0, lit ? 255 : 0, lit ? 255 : 0);
    SDL_UpdateWindowSurfaceRects(window, &marker, 1);
    next_blink_ms += kBlinkMs;
  }
  return 0;
}
