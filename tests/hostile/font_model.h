#pragma once
// The test's own account of an editing session: where the editor stands,
// which symbol each code holds, and the font image and file bytes that a
// save of those assignments gives from a library whose pairs the test
// wrote itself.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/fixture_library.h"
#include "support/font_file_bytes.h"

namespace morvetha {

inline std::string NumberText(std::int32_t value) {
  const std::int64_t wide = value;
  return (wide < 0 ? "-" + std::to_string(-wide) : " " + std::to_string(wide)) + " ";
}

// The editor's position and assignments, moved by key codes as a user
// expects them to move.
struct EditorModel {
  int codePage = 1;
  int symbolPage = 1;
  int cursorSlot = 1;
  std::array<std::int16_t, 256> assignments{};

  // On code page 22 the cursor never stands past code 247 (slot 5).
  void BeginPass() {
    if (codePage == 22 && cursorSlot > 5) cursorSlot = 5;
  }

  void Act(int keyCode, int symbolCount) {
    BeginPass();
    const int symbolPages = symbolCount / 10 + 1;
    auto wrap = [](int value, int count) { return value > count ? 1 : value < 1 ? count : value; };
    if (keyCode >= 59 && keyCode <= 68) {
      assignments[static_cast<std::size_t>(codePage * 10 + 22 + cursorSlot)] =
          static_cast<std::int16_t>((symbolPage - 1) * 10 + keyCode - 58);
      cursorSlot = wrap(cursorSlot + 1, 10);
    } else if (keyCode == 80) {
      cursorSlot = wrap(cursorSlot + 2, 10);
    } else if (keyCode == 77) {
      cursorSlot = wrap(cursorSlot + 1, 10);
    } else if (keyCode == 75) {
      cursorSlot = wrap(cursorSlot - 1, 10);
    } else if (keyCode == 72) {
      cursorSlot = wrap(cursorSlot - 2, 10);
    } else if (keyCode == 79) {
      codePage = wrap(codePage + 1, 22);
    } else if (keyCode == 71) {
      codePage = wrap(codePage - 1, 22);
    } else if (keyCode == 73) {
      symbolPage = wrap(symbolPage - 1, symbolPages);
    } else if (keyCode == 81) {
      symbolPage = wrap(symbolPage + 1, symbolPages);
    }
  }
};


// The font image of a session over a library of known pairs (symbol k is
// library[k - 1]), kept across saves like the program's own.
class FontModel {
 public:
  static constexpr int kWords = 32767;
  static constexpr int kLastPairSlot = kWords - 3;

  explicit FontModel(std::vector<testing::Pairs> library) : library_(std::move(library)), image_(kWords, 0) {}

  EditorModel editor;

  // The pairs a save stores for symbol s: those of a loaded record that
  // fits the point buffer, none otherwise.
  const testing::Pairs* SavedPairs(int s) const {
    if (s < 1 || s > static_cast<int>(library_.size()) || s > 2000) return nullptr;
    const testing::Pairs& pairs = library_[static_cast<std::size_t>(s - 1)];
    return pairs.size() > 500 ? nullptr : &pairs;
  }

  struct Save {
    bool complete = true;   // false: stopped at the image's limit
    std::string fileBytes;  // the file a complete save writes
  };

  // A save of the current assignments: the image words it leaves and the
  // file it writes.
  Save SaveImage() {
    int codeCount = 0;
    while (codeCount < 215 && editor.assignments[static_cast<std::size_t>(33 + codeCount)] != 0) ++codeCount;
    image_[0] = static_cast<std::int16_t>(codeCount);
    for (int k = 1; k <= codeCount; ++k) {
      const testing::Pairs* pairs = SavedPairs(editor.assignments[static_cast<std::size_t>(32 + k)]);
      image_[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(pairs ? pairs->size() : 0);
    }
    int fill = codeCount;
    Save save;
    for (int k = 1; k <= codeCount && save.complete; ++k) {
      const testing::Pairs* pairs = SavedPairs(editor.assignments[static_cast<std::size_t>(32 + k)]);
      if (!pairs) continue;
      for (auto [x, y] : *pairs) {
        if (fill + 1 > kLastPairSlot) {
          save.complete = false;
          break;
        }
        image_[static_cast<std::size_t>(fill + 1)] = x;
        image_[static_cast<std::size_t>(fill + 2)] = y;
        fill += 2;
      }
    }
    if (save.complete) {
      save.fileBytes = testing::FontFileBytes(std::vector<std::int16_t>(image_.begin(), image_.begin() + fill + 2));
    }
    return save;
  }

 private:
  std::vector<testing::Pairs> library_;
  std::vector<std::int16_t> image_;
};

}  // namespace morvetha
