/*
 * Checks that frames are saved as numbered PNG files and that files already there are left alone.
 * Each fixture test works in a fresh folder. Frame builds a picture, WriteScreenshot saves it
 * under the first free number from next on and moves next past it, and ReadPng reads it back for
 * comparison with ImageOfFrame. The view that Frame returns points into the fixture's members, so
 * it is good only until the next call of Frame.
 */
#include "host/sdl/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/png/png_file.h"

namespace morvetha {
namespace {

namespace fs = std::filesystem;

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time apart. The folder is
    // cleared first in case an earlier process with the same id left one behind.
    folder_ = fs::temp_directory_path() /
              ("morvetha-screenshot-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A frame whose every pixel has its own colour index, through a palette
  // with no two colours alike.
  FrameView Frame(int width, int height) {
    pixels_.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = static_cast<std::uint8_t>((i * 7 + i / 5) % 16);
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      // Red runs from 0 to 240 in steps of 16, so it tells the 16 colours apart by itself.
      palette_[i] = {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 3),
                     static_cast<std::uint8_t>(i * 11 % 256)};
    }
    return {pixels_.data(), width, height, &palette_};
  }

  static std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
  std::vector<std::uint8_t> pixels_;
  std::array<Rgb, 16> palette_{};
};

TEST(ScreenshotName, NumbersWithAtLeastThreeDigits) {
  EXPECT_EQ(ScreenshotName(1), "morvetha-001.png");
  EXPECT_EQ(ScreenshotName(42), "morvetha-042.png");
  EXPECT_EQ(ScreenshotName(1000), "morvetha-1000.png");
}

TEST_F(Screenshot, WritesTheFrameAtItsOwnSizeInItsColours) {
  for (const auto& [width, height] : {std::pair{640, 350}, std::pair{640, 200}}) {
    const FrameView frame = Frame(width, height);
    int next = 1;
    const fs::path written = WriteScreenshot(frame, folder_, next);
    const RgbImage image = ReadPng(written);
    EXPECT_EQ(image, ImageOfFrame(frame)) << width << "x" << height;
    // Compares with the palette directly, so a mistake in ImageOfFrame cannot hide on both sides.
    // Column 3 of row 2 is pixel 1283, which has index 5 and red 80.
    EXPECT_EQ(image.At(3, 2).r, palette_[pixels_[2 * width + 3]].r);
    fs::remove(written);
  }
}

TEST_F(Screenshot, TakesTheNextFreeNameAndReplacesNothing) {
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // first screenshot.
  std::ofstream(folder_ / "morvetha-001.png") << "an earlier picture";
  std::ofstream(folder_ / "morvetha-003.png") << "another";
  // A link to nowhere: writing through it would create its target.
  fs::create_symlink(folder_ / "elsewhere.png", folder_ / "morvetha-004.png");
  const FrameView frame = Frame(640, 350);
  int next = 1;
  EXPECT_EQ(WriteScreenshot(frame, folder_, next), folder_ / "morvetha-002.png");
  EXPECT_EQ(next, 3);
  // The search starts at 3: 003 is a file and 004 a link, so 005 is used and next becomes 6. A
  // check that follows links would find nothing at 004 and take the name as free.
  EXPECT_EQ(WriteScreenshot(frame, folder_, next), folder_ / "morvetha-005.png");
  EXPECT_EQ(next, 6);
  EXPECT_EQ(Contents(folder_ / "morvetha-001.png"), "an earlier picture");
  EXPECT_EQ(Contents(folder_ / "morvetha-003.png"), "another");
  EXPECT_FALSE(fs::exists(folder_ / "elsewhere.png"));
  EXPECT_EQ(ReadPng(folder_ / "morvetha-005.png"), ImageOfFrame(frame));
}

TEST_F(Screenshot, AFolderThatCannotBeWrittenIsAnError) {
  // A file where the folder should be fails for every user, root too.
  const fs::path not_a_folder = folder_ / "plain-file";
  std::ofstream(not_a_folder) << "text";
  int next = 1;
  EXPECT_THROW(WriteScreenshot(Frame(640, 350), not_a_folder, next), PngError);
  // A failed write does not use up a number.
  EXPECT_EQ(next, 1);
}

}  // namespace
}  // namespace morvetha
