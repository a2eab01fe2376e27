// The whole 640 x 350 frame after start, compared pixel for pixel with a
// reviewed picture. Set MORVETHA_UPDATE_GOLDEN=1 to write the picture anew
// from the program as it stands (and look at it before committing it).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "host/png/png_file.h"
#include "support/fixture_library.h"

namespace morvetha::testing {
namespace {

// Ten small shapes and two more for the second page: squares, pen-up
// strokes, a dot, and a diamond too large for a code slot's box.
std::vector<Pairs> GoldenLibrary() {
  Pairs octagon;
  for (int k = 0; k <= 8; ++k) {
    const double angle = k * 3.14159265358979 / 4.0;
    octagon.push_back({static_cast<std::int16_t>(std::nearbyint(14 * std::cos(angle))),
                       static_cast<std::int16_t>(std::nearbyint(14 * std::sin(angle)))});
  }
  return {
      {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}},
      {{-12, -10}, {12, -10}, {0, 12}, {-12, -10}},
      {{-12, 0}, {12, 0}, {-64, 0}, {0, -12}, {0, 12}},
      octagon,
      {{-10, -14}, {0, 14}, {10, -14}, {-64, 0}, {-6, -3}, {6, -3}},
      {{0, -30}, {30, 0}, {0, 30}, {-30, 0}, {0, -30}},
      {{-15, -8}, {-5, 8}, {5, -8}, {15, 8}},
      {{0, 0}},
      {{-10, 12}, {10, 12}, {-10, -12}, {10, -12}},
      {{0, 14}, {8, -12}, {-13, 4}, {13, 4}, {-8, -12}, {0, 14}},
      {{-12, 0}, {12, 0}, {-64, 0}, {6, 6}, {12, 0}, {6, -6}},
      {{-6, -6}, {6, 6}, {-64, 0}, {-6, 6}, {6, -6}},
  };
}

RgbImage ShownImage(const MemoryHost& host) {
  RgbImage image{host.Width(), host.Height(), {}};
  for (int y = 0; y < host.Height(); ++y) {
    for (int x = 0; x < host.Width(); ++x) {
      const Rgb colour = host.ShownColour(x, y);
      image.rgb.insert(image.rgb.end(), {colour.r, colour.g, colour.b});
    }
  }
  return image;
}

TEST(GoldenFrameTest, StartWithAFewAssignments) {
  ScratchFolder folder;
  WriteLibrary(folder.path(), GoldenLibrary());
  MemoryHost host;
  // F1, F2 and F6 (the diamond, cut at its box) on codes 33 to 35, a move
  // to slot 5 and F10 there (code 37); the cursor then rests on slot 6.
  host.Type(folder.Directory()).Enter();
  host.Press(MemoryHost::kF1).Press(MemoryHost::kF1 + 1).Press(MemoryHost::kF1 + 5);
  host.Press(MemoryHost::kRight).Press(MemoryHost::kF10);
  const auto program = std::make_unique<Program>(host);
  EXPECT_THROW(RunProgram(*program), ScriptExhausted);
  ASSERT_EQ(program->screen.Mode(), 9);
  const RgbImage actual = ShownImage(host);

  const std::filesystem::path golden =
      std::filesystem::path(MORVETHA_GOLDEN_DIR) / "start_640x350.png";
  if (const char* update = std::getenv("MORVETHA_UPDATE_GOLDEN"); update && *update == '1') {
    WritePng(golden, actual);
    GTEST_SKIP() << "wrote " << golden;
  }
  const RgbImage expected = ReadPng(golden);
  if (actual == expected) return;

  // The actual frame goes beside the test's output, never into the sources.
  const std::filesystem::path written =
      std::filesystem::path(MORVETHA_TEST_OUTPUT_DIR) / "start_640x350.actual.png";
  WritePng(written, actual);
  int differing = 0;
  int firstX = -1, firstY = -1;
  if (actual.width == expected.width && actual.height == expected.height) {
    for (int y = 0; y < actual.height; ++y) {
      for (int x = 0; x < actual.width; ++x) {
        const Rgb a = actual.At(x, y), e = expected.At(x, y);
        if (a.r != e.r || a.g != e.g || a.b != e.b) {
          if (differing++ == 0) firstX = x, firstY = y;
        }
      }
    }
  }
  ADD_FAILURE() << "the frame differs from " << golden << " in " << differing
                << " pixels, the first at (" << firstX << ", " << firstY << ") (sizes "
                << actual.width << "x" << actual.height << " and " << expected.width << "x"
                << expected.height << "); the actual frame is in " << written;
}

}  // namespace
}  // namespace morvetha::testing
