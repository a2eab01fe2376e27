#pragma once
// The colours the screen's colour indices show as.

#include <array>

#include "platform/host.h"

namespace morvetha {

// The 16 colours of the 640 x 350 and text modes.
inline constexpr std::array<Rgb, 16> kEgaPalette = {{
    {0, 0, 0}, {0, 0, 170}, {0, 170, 0}, {0, 170, 170},
    {170, 0, 0}, {170, 0, 170}, {170, 85, 0}, {170, 170, 170},
    {85, 85, 85}, {85, 85, 255}, {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};

// The 640 x 200 mode keeps one bit per pixel: 0 black, 1 white.
inline constexpr std::array<Rgb, 16> kMonoPalette = {{
    {0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255},
    {0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255},
    {0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255},
    {0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255},
}};

}  // namespace morvetha
