#include "platform/screen.h"

#include "platform/errors.h"

namespace morvetha {

[[noreturn]] static void NotBuilt() { throw PlatformError("Not built yet"); }
Screen::Screen(Host& host) : host_(host) {}
bool Screen::SetScreenMode(int) { NotBuilt(); }
void Screen::ClearScreen() { NotBuilt(); }
void Screen::SetTextCursor(int, int) { NotBuilt(); }
void Screen::SetTextCursor(int, int, bool) { NotBuilt(); }
void Screen::WriteText(std::string_view, bool) { NotBuilt(); }
void Screen::WriteNumber(std::int32_t, bool) { NotBuilt(); }
void Screen::SetViewport(int, int, int, int, int, int) { NotBuilt(); }
void Screen::ResetViewport() { NotBuilt(); }
void Screen::SetWindow(float, float, float, float) { NotBuilt(); }
void Screen::ResetWindow() { NotBuilt(); }
int Screen::MapToPixelX(double) const { NotBuilt(); }
int Screen::MapToPixelY(double) const { NotBuilt(); }
void Screen::SetPoint(double, double, int) { NotBuilt(); }
void Screen::LineTo(double, double, int) { NotBuilt(); }
FrameView Screen::Frame() const { NotBuilt(); }
void Screen::Present() { NotBuilt(); }

}  // namespace morvetha
