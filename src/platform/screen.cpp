/*
 * Emulates the PC's text and graphics screen on one buffer of colour indices, a byte per pixel.
 * Text goes through PaintCell, which records the code in cells_ and draws its glyph; points and
 * lines go through the window and viewport maps to pixels. Drawing widens one changed rectangle by
 * Touch, and Present hands that rectangle to the host and forgets it. A mode change sets size,
 * cell height and palette together, and the maps must be rebuilt by UpdateMaps whenever the
 * viewport or the window changes.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/clipped_line.h"
#include "platform/errors.h"
#include "platform/glyphs.h"
#include "platform/palette.h"

namespace morvetha {
namespace {

constexpr std::uint8_t kBlank = 32;
constexpr int kScrollRows = 24;  // rows 1 to 24 scroll; row 25 stays

[[noreturn]] void IllegalFunctionCall() { throw PlatformError("Illegal function call"); }

struct ModeShape {
  int width, height, cellHeight;
  const std::array<Rgb, 16>* palette;
};

ModeShape ShapeOf(int mode) {
  if (mode == 2) return {640, 200, 8, &kMonoPalette};
  // Mode 0 shares this shape with mode 9: 350 / 14 gives 25 text rows, as 200 / 8 does in mode 2.
  return {640, 350, 14, &kEgaPalette};
}

}  // namespace

Screen::Screen(Host& host) : host_(host), palette_(&kEgaPalette) {
  cells_.fill(kBlank);
  pointX_ = width_ / 2;
  pointY_ = height_ / 2;
  Touch(0, 0, width_ - 1, height_ - 1);
}

bool Screen::SetScreenMode(int mode) {
  if (mode != 0 && mode != 2 && mode != 9) IllegalFunctionCall();
  // Asking for the mode in force keeps the screen's content; a mode the host lacks returns false
  // with the old one intact.
  if (mode == mode_) return true;
  if (mode != 0 && !host_.OffersMode(mode)) return false;
  const ModeShape shape = ShapeOf(mode);
  mode_ = mode;
  width_ = shape.width;
  height_ = shape.height;
  cellHeight_ = shape.cellHeight;
  palette_ = shape.palette;
  // Cleared before ResetViewport, whose UpdateMaps then builds plain offset maps for the new size.
  windowSet_ = false;
  ResetViewport();
  std::fill(pixels_.begin(), pixels_.begin() + width_ * height_, 0);
  cells_.fill(kBlank);
  row_ = 1;
  column_ = 1;
  pointX_ = width_ / 2;
  pointY_ = height_ / 2;
  ForgetChanges();  // the new frame alone: the old one may have been taller
  Touch(0, 0, width_ - 1, height_ - 1);
  return true;
}

void Screen::ClearScreen() {
  if (IsGraphics() && viewportSet_) {
    const Viewport& v = viewport_;
    FillRect(v.left, v.top, v.right, v.bottom, 0);
    // Only cells wholly inside the viewport lose their code: with 14-line cells and a viewport
    // from y 10 to 30, row 2 (14 to 27) does, rows 1 and 3 do not. The cursor stays where it was.
    for (int row = 1; row <= kRows; ++row) {
      const int top = (row - 1) * cellHeight_;
      if (top < v.top || top + cellHeight_ - 1 > v.bottom) continue;
      for (int column = 1; column <= kColumns; ++column) {
        const int left = (column - 1) * 8;
        if (left >= v.left && left + 7 <= v.right) cells_[(row - 1) * kColumns + (column - 1)] = kBlank;
      }
    }
    return;
  }
  FillRect(0, 0, width_ - 1, height_ - 1, 0);
  cells_.fill(kBlank);
  row_ = 1;
  column_ = 1;
}

void Screen::SetTextCursor(int row, int column) { SetTextCursor(row, column, cursorShown_); }

void Screen::SetTextCursor(int row, int column, bool shown) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) IllegalFunctionCall();
  row_ = row;
  column_ = column;
  cursorShown_ = shown;
}

void Screen::WriteText(std::string_view text, bool lineEnd) {
  const std::size_t rest = static_cast<std::size_t>(kColumns - column_ + 1);
  // A text too long for the rest of the row starts on the next one, unless it is at column 1
  // already. From column kColumns - 9, ten characters still fit and eleven move down.
  if (column_ != 1 && text.size() > rest) LineEnd();
  for (char c : text) {
    PaintCell(row_, column_, static_cast<std::uint8_t>(c));
    // Filling the last column ends the line at once, so column_ never passes kColumns; a lineEnd
    // then adds a second line end.
    if (column_ == kColumns) LineEnd();
    else ++column_;
  }
  if (lineEnd) LineEnd();
}

void Screen::WriteNumber(std::int32_t value, bool lineEnd) {
  // Sign or blank, up to ten digits, blank.
  char text[12];
  // Widened first, since -2147483648 cannot be negated in 32 bits. That value fills all 12
  // characters of the buffer.
  std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
  int at = sizeof text;
  text[--at] = ' ';
  do {
    text[--at] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  text[--at] = value < 0 ? '-' : ' ';
  WriteText(std::string_view(text + at, sizeof text - at), lineEnd);
}

void Screen::SetViewport(int x1, int y1, int x2, int y2, int fill, int border) {
  RequireGraphics();
  const bool inside = x1 >= 0 && x2 >= 0 && y1 >= 0 && y2 >= 0 && x1 < width_ && x2 < width_ &&
                      y1 < height_ && y2 < height_;
  if (!inside) IllegalFunctionCall();
  // A negative fill or border means none. Both colours are checked before viewport_ changes, so a
  // bad one leaves the old viewport in force.
  const std::uint8_t fillColour = fill < 0 ? 0 : static_cast<std::uint8_t>(CheckedColour(fill));
  const std::uint8_t borderColour = border < 0 ? 0 : static_cast<std::uint8_t>(CheckedColour(border));
  viewport_ = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  viewportSet_ = true;
  UpdateMaps();
  const Viewport& v = viewport_;
  if (fill >= 0) FillRect(v.left, v.top, v.right, v.bottom, fillColour);
  if (border >= 0) {
    // The border lies one pixel outside the viewport; a side that falls off the frame is left out
    // and the others are clipped.
    const int left = v.left - 1, top = v.top - 1, right = v.right + 1, bottom = v.bottom + 1;
    const int clippedLeft = std::max(left, 0), clippedRight = std::min(right, width_ - 1);
    const int clippedTop = std::max(top, 0), clippedBottom = std::min(bottom, height_ - 1);
    if (top >= 0) FillRect(clippedLeft, top, clippedRight, top, borderColour);
    if (bottom < height_) FillRect(clippedLeft, bottom, clippedRight, bottom, borderColour);
    if (left >= 0) FillRect(left, clippedTop, left, clippedBottom, borderColour);
    if (right < width_) FillRect(right, clippedTop, right, clippedBottom, borderColour);
  }
}

void Screen::ResetViewport() {
  viewport_ = {0, 0, width_ - 1, height_ - 1};
  viewportSet_ = false;
  UpdateMaps();
}

void Screen::SetWindow(float x1, float y1, float x2, float y2) {
  RequireGraphics();
  const bool usable = std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2) &&
                      x1 != x2 && y1 != y2;
  if (!usable) IllegalFunctionCall();
  window_[0] = std::min(x1, x2);
  window_[1] = std::min(y1, y2);
  window_[2] = std::max(x1, x2);
  window_[3] = std::max(y1, y2);
  windowSet_ = true;
  UpdateMaps();
}

void Screen::ResetWindow() {
  windowSet_ = false;
  UpdateMaps();
}

void Screen::UpdateMaps() {
  const Viewport& v = viewport_;
  if (!windowSet_) {
    mapX_ = {0.0, static_cast<double>(v.left), 1.0};
    mapY_ = {0.0, static_cast<double>(v.top), 1.0};
    return;
  }
  const double wx1 = window_[0], wy1 = window_[1], wx2 = window_[2], wy2 = window_[3];
  mapX_ = {wx1, static_cast<double>(v.left), (v.right - v.left) / (wx2 - wx1)};
  // The window's y runs upwards, hence the negative scale from the viewport's bottom. With a
  // window from 0 to 10 and a viewport from 100 to 200, y = 5 gives 200 - 5 * 10 = 150.
  mapY_ = {wy1, static_cast<double>(v.bottom), -((v.bottom - v.top) / (wy2 - wy1))};
}

namespace {

std::int64_t ToPixel(const double pixel) {
  const double limit = static_cast<double>(kLineCoordinateLimit);
  // In the default rounding mode halves go to even: 2.5 gives 2, 3.5 gives 4. The clamps come
  // before the cast, which is undefined for a value out of range.
  const double rounded = std::nearbyint(pixel);
  if (!(rounded > -limit)) return -kLineCoordinateLimit;  // also NaN
  if (!(rounded < limit)) return kLineCoordinateLimit;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::int64_t Screen::MapX(double x) const { return ToPixel(mapX_.origin + (x - mapX_.base) * mapX_.scale); }
std::int64_t Screen::MapY(double y) const { return ToPixel(mapY_.origin + (y - mapY_.base) * mapY_.scale); }

int Screen::MapToPixelX(double x) const {
  RequireGraphics();
  return static_cast<int>(MapX(x));
}

int Screen::MapToPixelY(double y) const {
  RequireGraphics();
  return static_cast<int>(MapY(y));
}

void Screen::SetPoint(double x, double y, int colour) {
  RequireGraphics();
  const std::uint8_t c = static_cast<std::uint8_t>(CheckedColour(colour));
  // The current point moves even when it lies outside the viewport, so that a later LineTo starts
  // from there.
  pointX_ = MapX(x);
  pointY_ = MapY(y);
  const Viewport& v = viewport_;
  if (pointX_ < v.left || pointX_ > v.right || pointY_ < v.top || pointY_ > v.bottom) return;
  const int px = static_cast<int>(pointX_), py = static_cast<int>(pointY_);
  pixels_[py * width_ + px] = c;
  Touch(px, py, px, py);
}

void Screen::LineTo(double x, double y, int colour) {
  RequireGraphics();
  const std::uint8_t c = static_cast<std::uint8_t>(CheckedColour(colour));
  const std::int64_t endX = MapX(x), endY = MapY(y);
  const Viewport& v = viewport_;
  const PixelBox box{v.left, v.top, v.right, v.bottom};
  int firstX = -1, firstY = 0, lastX = 0, lastY = 0;
  std::uint8_t* const pixels = pixels_.data();
  const int width = width_;
  ForEachClippedLinePixel(pointX_, pointY_, endX, endY, box, [&](std::int64_t px, std::int64_t py) {
    lastX = static_cast<int>(px);
    lastY = static_cast<int>(py);
    if (firstX < 0) {
      firstX = lastX;
      firstY = lastY;
    }
    pixels[lastY * width + lastX] = c;
  });
  // The rectangle comes from the first and last pixels alone, which relies on the line running one
  // way in x and in y.
  if (firstX >= 0) {
    Touch(std::min(firstX, lastX), std::min(firstY, lastY), std::max(firstX, lastX), std::max(firstY, lastY));
  }
  pointX_ = endX;
  pointY_ = endY;
}

FrameView Screen::Frame() const { return {pixels_.data(), width_, height_, palette_}; }

PixelRect Screen::ChangedRect() const {
  // A right edge below the left one stands for no change. Edges are inclusive: columns 3 to 5 give
  // width 3.
  if (changedRight_ < changedLeft_) return {};
  return {changedLeft_, changedTop_, changedRight_ - changedLeft_ + 1, changedBottom_ - changedTop_ + 1};
}

void Screen::Present() {
  const PixelRect changed = ChangedRect();
  if (changed.empty()) return;
  host_.ShowFrame(Frame(), changed);
  ForgetChanges();
}

void Screen::RequireGraphics() const {
  if (!IsGraphics()) IllegalFunctionCall();
}

int Screen::CheckedColour(int colour) const {
  if (colour < 0 || colour > 15) IllegalFunctionCall();
  // Mode 2 keeps only the low bit: 7 becomes 1, white, and 6 becomes 0, black.
  return mode_ == 2 ? colour & 1 : colour;
}

void Screen::Touch(int left, int top, int right, int bottom) {
  // The first change replaces the empty rectangle, whose edges are no real pixels; later ones
  // widen it to cover both.
  if (changedRight_ < changedLeft_) {
    changedLeft_ = left;
    changedTop_ = top;
    changedRight_ = right;
    changedBottom_ = bottom;
    return;
  }
  changedLeft_ = std::min(changedLeft_, left);
  changedTop_ = std::min(changedTop_, top);
  changedRight_ = std::max(changedRight_, right);
  changedBottom_ = std::max(changedBottom_, bottom);
}

// Edges are inclusive and not clipped here: callers must keep them inside the frame.
void Screen::FillRect(int left, int top, int right, int bottom, std::uint8_t colour) {
  for (int y = top; y <= bottom; ++y) {
    std::uint8_t* row = pixels_.data() + y * width_;
    std::fill(row + left, row + right + 1, colour);
  }
  Touch(left, top, right, bottom);
}

void Screen::PaintCell(int row, int column, std::uint8_t code) {
  cells_[(row - 1) * kColumns + (column - 1)] = code;
  const std::uint8_t* glyph = cellHeight_ == 8 ? kGlyphs8x8[code].data() : kGlyphs8x14[code].data();
  const std::uint8_t ink = static_cast<std::uint8_t>(CheckedColour(kTextColour));
  const int left = (column - 1) * 8;
  const int top = (row - 1) * cellHeight_;
  for (int y = 0; y < cellHeight_; ++y) {
    std::uint8_t* out = pixels_.data() + (top + y) * width_ + left;
    const std::uint8_t bits = glyph[y];
    // The top bit is the leftmost pixel: 0xC0 inks x = 0 and 1 and sets the other six to 0, so
    // nothing of the old cell shows through.
    for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? ink : 0;
  }
  Touch(left, top, left + 7, top + cellHeight_ - 1);
}

void Screen::LineEnd() {
  column_ = 1;
  // From row 24 the text scrolls and the cursor stays there; a line end in row 25 also scrolls and
  // moves it to row 24.
  if (row_ < kScrollRows) {
    ++row_;
    return;
  }
  ScrollUp();
  row_ = kScrollRows;
}

void Screen::ScrollUp() {
  std::memmove(cells_.data(), cells_.data() + kColumns, (kScrollRows - 1) * kColumns);
  std::fill(cells_.begin() + (kScrollRows - 1) * kColumns, cells_.begin() + kScrollRows * kColumns, kBlank);
  const int rowBytes = width_ * cellHeight_;
  std::memmove(pixels_.data(), pixels_.data() + rowBytes, static_cast<std::size_t>((kScrollRows - 1) * rowBytes));
  FillRect(0, (kScrollRows - 1) * cellHeight_, width_ - 1, kScrollRows * cellHeight_ - 1, 0);
  // FillRect marked only the cleared row; the rows moved up have changed too.
  Touch(0, 0, width_ - 1, kScrollRows * cellHeight_ - 1);
}

}  // namespace morvetha
