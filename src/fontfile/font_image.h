#pragma once

#include <cstdint>
#include <vector>

namespace morvetha {

// The font file's data words, kept between saves of a run.
struct FontImage {
  static constexpr int kWords = 32767;
  std::vector<std::int16_t> words;  // kWords once reserved
};

}  // namespace morvetha
