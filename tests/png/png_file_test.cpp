#include "host/png/png_file.h"

#include <gtest/gtest.h>

#include <array>

#include "support/fixture_library.h"

namespace morvetha::testing {
namespace {

TEST(PngFileTest, WrittenImageReadsBackPixelForPixel) {
  ScratchFolder folder;
  RgbImage image{3, 2, {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 1, 2, 3}};
  WritePng(folder.path() / "small.png", image);
  const RgbImage back = ReadPng(folder.path() / "small.png");
  EXPECT_EQ(back, image);
  EXPECT_EQ(back.At(2, 1).b, 3);
}

TEST(PngFileTest, FrameColoursComeFromItsPalette) {
  std::array<Rgb, 16> palette{};
  palette[1] = {0, 0, 170};
  palette[7] = {170, 170, 170};
  const std::array<std::uint8_t, 4> pixels{0, 1, 7, 1};
  const RgbImage image = ImageOfFrame({pixels.data(), 2, 2, &palette});
  EXPECT_EQ(image.rgb, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 170, 170, 170, 170, 0, 0, 170}));
}

TEST(PngFileTest, FailuresNameTheFile) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "not.png", "plain text, not a picture");
  const struct {
    std::filesystem::path file;
  } unreadable[] = {{folder.path() / "missing.png"}, {folder.path() / "not.png"}};
  for (const auto& c : unreadable) {
    try {
      ReadPng(c.file);
      ADD_FAILURE() << "read " << c.file;
    } catch (const PngError& error) {
      EXPECT_NE(std::string(error.what()).find(c.file.string()), std::string::npos) << error.what();
    }
  }
  try {
    WritePng(folder.path() / "no-folder" / "x.png", RgbImage{1, 1, {1, 2, 3}});
    ADD_FAILURE() << "wrote into a missing folder";
  } catch (const PngError& error) {
    EXPECT_NE(std::string(error.what()).find("no-folder"), std::string::npos) << error.what();
  }
  EXPECT_THROW(WritePng(folder.path() / "short.png", RgbImage{2, 2, {1, 2, 3}}), PngError);
}

}  // namespace
}  // namespace morvetha::testing
