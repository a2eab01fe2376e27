#include "host/sdl/screenshot.h"

#include <cstdio>
#include <system_error>

#include "host/png/png_file.h"

namespace morvetha {

std::string ScreenshotName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "morvetha-%03d.png", number);
  return name;
}

std::filesystem::path WriteScreenshot(const FrameView& frame, const std::filesystem::path& folder, int& next) {
  constexpr int kLastNumber = 99999;
  for (int number = next; number <= kLastNumber; ++number) {
    const std::filesystem::path file = folder / ScreenshotName(number);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    // Only a name that surely holds nothing is used; one that cannot even
    // be looked at may hold an earlier picture.
    if (status.type() != std::filesystem::file_type::not_found) continue;
    WritePng(file, ImageOfFrame(frame));
    next = number + 1;
    return file;
  }
  throw PngError("No free name for a picture in " + folder.string() + " up to " + ScreenshotName(kLastNumber));
}

}  // namespace morvetha
