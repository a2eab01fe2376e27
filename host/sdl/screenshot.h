#pragma once
// The emulated frame written as a picture file: its own size (640 x 350 or
// 640 x 200, not the window's) and its true colours, as a PNG named
// morvetha-001.png, morvetha-002.png, ... that never replaces a file
// already there. Allocates: for a key the user presses now and then, never
// for the editor's keys.

#include <filesystem>
#include <string>

#include "platform/host.h"

namespace morvetha {

// "morvetha-" and the number, at least three digits, and ".png".
std::string ScreenshotName(int number);

// Writes the frame into `folder` under the first name, from number `next`
// on, that nothing in the folder has (a dangling link counts as taken), and
// sets `next` one past the number used. Returns the file written; throws
// PngError naming the file when it cannot be written, or when no number up
// to 99999 is free.
std::filesystem::path WriteScreenshot(const FrameView& frame, const std::filesystem::path& folder, int& next);

}  // namespace morvetha
