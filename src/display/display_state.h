#pragma once

namespace morvetha {

// The factors from the 640 x 200 base space to the pixels of the mode in
// force, measured at start.
struct DisplayState {
  double XScale = 1.0;
  double YScale = 1.0;
};

}  // namespace morvetha
