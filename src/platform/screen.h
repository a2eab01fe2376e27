#pragma once
// The emulated PC screen: modes 0 (80 x 25 text), 2 (640 x 200, two
// colours) and 9 (640 x 350, 16 colours), an indexed frame with an 80 x 25
// text grid over it, a clipping viewport and a world window with y up.
//
// Mode 0 uses the 640 x 350 frame with 8 x 14 character cells, so the
// window keeps its size. Mode 2 has 8 x 8 cells, mode 9 8 x 14.
//
// Text is written in colour 7 on colour 0 and paints the character's whole
// cell. Rows and columns are 1-based. Every real-to-pixel conversion rounds
// to nearest, a half to even.
//
// Graphics operations without a graphics mode, and bad arguments, throw
// PlatformError("Illegal function call"). Text output is not clipped by the
// viewport. Colours are 0 to 15; the 640 x 200 mode keeps colour & 1 (0
// black, 1 white). Nothing here allocates after construction.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/host.h"

namespace morvetha {

class Screen {
 public:
  static constexpr int kMaxWidth = 640;
  static constexpr int kMaxHeight = 350;
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kTextColour = 7;

  explicit Screen(Host& host);

  // Selects and clears `mode` (0, 2 or 9); does nothing when it is already
  // in force. Returns false, leaving the screen as it was, when the host
  // does not offer it; any other mode number is an "Illegal function
  // call". Resets viewport and window, cursor to (1, 1); the current point
  // goes to the middle of the screen.
  [[nodiscard]] bool SetScreenMode(int mode);
  int Mode() const { return mode_; }
  bool IsGraphics() const { return mode_ != 0; }

  // With a viewport set in a graphics mode: fills only the viewport with
  // colour 0 (text cells inside it are blanked) and leaves the cursor.
  // Otherwise clears everything and puts the cursor at (1, 1).
  void ClearScreen();

  // Row 1..25, column 1..80. `shown` switches the text cursor, which only a
  // text mode displays.
  void SetTextCursor(int row, int column);
  void SetTextCursor(int row, int column, bool shown);
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  bool CursorShown() const { return cursorShown_; }

  // Writes text at the cursor. Text that does not fit on the rest of the
  // line begins on the next one (unless the cursor is at column 1). A
  // character written in column 80 moves the cursor to column 1 of the next
  // row, which counts as a line end. A line end on rows 1 to 23 moves to
  // column 1 of the next row; on row 24 or 25 it scrolls rows 1 to 24 up
  // (pixels too), blanks row 24 and puts the cursor at row 24, column 1.
  // Row 25 never scrolls.
  void WriteText(std::string_view text, bool lineEnd = false);

  // Number text: a blank or "-", the decimal digits, one blank.
  void WriteNumber(std::int32_t value, bool lineEnd = false);

  // Pixel corners in the mode's own pixels, y down, in either order. fill
  // and border are colours, -1 for none; the border is a one-pixel frame on
  // the rectangle one pixel outside the viewport, drawn without clipping
  // (its parts off the screen are skipped). Corners outside the screen are
  // an "Illegal function call". A window in force stays in force and maps
  // onto the new viewport; without one, world coordinates are pixels from
  // the viewport's top left corner.
  void SetViewport(int x1, int y1, int x2, int y2, int fill = -1, int border = -1);
  // The whole screen, and no viewport set (also allowed in text mode).
  void ResetViewport();
  bool HasViewport() const { return viewportSet_; }

  // World corners mapped linearly onto the viewport, y up: the smaller x
  // and y (normally x1, y1) land on the viewport's lower left pixel, the
  // larger on its upper right. Equal x or equal y corners are an "Illegal
  // function call". ResetWindow is also allowed in text mode.
  void SetWindow(float x1, float y1, float x2, float y2);
  void ResetWindow();

  // The pixel column of world x, or pixel row of world y, under the viewport
  // and window in force (relative to the screen, not the viewport),
  // computed in double precision and rounded half to even. Values beyond
  // +-2^29 pixels are held at that limit.
  int MapToPixelX(double x) const;
  int MapToPixelY(double y) const;

  // World coordinates. SetPoint colours the pixel if it lies inside the
  // viewport; the point becomes the current point either way. LineTo draws
  // the part of the line from the current point that lies inside the
  // viewport; its end becomes the current point. Both ends are rounded to
  // pixels first, and the pixels drawn are exactly those the whole line
  // (clipped_line.h) has inside the viewport.
  void SetPoint(double x, double y, int colour);
  void LineTo(double x, double y, int colour);

  // The frame as the user sees it.
  int Width() const { return width_; }
  int Height() const { return height_; }
  int CellHeight() const { return cellHeight_; }
  std::uint8_t Pixel(int x, int y) const { return pixels_[y * width_ + x]; }
  FrameView Frame() const;

  // The character code last written into a text cell; 32 after a clear.
  std::uint8_t TextCell(int row, int column) const {
    return cells_[(row - 1) * kColumns + (column - 1)];
  }

  // The bounding box of every pixel changed since the last Present; a mode
  // change covers the whole frame.
  PixelRect ChangedRect() const;

  // Hands the changed part of the frame to the host, when there is one,
  // and forgets it.
  void Present();

  Host& host() { return host_; }

 private:
  struct Viewport {
    int left, top, right, bottom;  // inclusive pixels
  };
  // The world-to-pixel map of one axis: pixel = origin + (world - base) * scale.
  struct AxisMap {
    double base, origin, scale;
  };

  void RequireGraphics() const;
  int CheckedColour(int colour) const;
  void UpdateMaps();
  std::int64_t MapX(double x) const;
  std::int64_t MapY(double y) const;
  void Touch(int left, int top, int right, int bottom);
  void ForgetChanges() { changedRight_ = changedLeft_ - 1; }
  void FillRect(int left, int top, int right, int bottom, std::uint8_t colour);
  void PaintCell(int row, int column, std::uint8_t code);
  void LineEnd();
  void ScrollUp();

  Host& host_;
  const std::array<Rgb, 16>* palette_;
  Viewport viewport_{0, 0, kMaxWidth - 1, kMaxHeight - 1};
  bool viewportSet_ = false;
  bool windowSet_ = false;
  float window_[4] = {0, 0, 0, 0};  // x1, y1, x2, y2
  AxisMap mapX_{0, 0, 1};
  AxisMap mapY_{0, 0, 1};
  std::int64_t pointX_ = 0;
  std::int64_t pointY_ = 0;
  int changedLeft_ = 0, changedTop_ = 0, changedRight_ = -1, changedBottom_ = -1;
  int mode_ = 0;
  int width_ = kMaxWidth;
  int height_ = kMaxHeight;
  int cellHeight_ = 14;
  int row_ = 1;
  int column_ = 1;
  bool cursorShown_ = true;
  std::array<std::uint8_t, kMaxWidth * kMaxHeight> pixels_{};
  std::array<std::uint8_t, kRows * kColumns> cells_{};
};

}  // namespace morvetha
