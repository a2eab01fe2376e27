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
// PlatformError("Illegal function call"). Nothing here allocates after
// construction.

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
  // does not offer it. Resets viewport and window, cursor to (1, 1).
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
  // line begins on the next one (unless the cursor is at column 1). A line
  // end, or a wrap, on row 24 or 25 scrolls rows 1 to 24 up (pixels too)
  // and puts the cursor at row 24, column 1.
  void WriteText(std::string_view text, bool lineEnd = false);

  // Number text: a blank or "-", the decimal digits, one blank.
  void WriteNumber(std::int32_t value, bool lineEnd = false);

  // Pixel corners in the mode's own pixels, y down. fill and border are
  // colours, -1 for none; the border is a one-pixel frame just outside the
  // viewport, drawn without clipping. Corners outside the screen, or a
  // border that would not fit, are an "Illegal function call".
  void SetViewport(int x1, int y1, int x2, int y2, int fill = -1, int border = -1);
  void ResetViewport();

  // World corners mapped linearly onto the viewport, y up: (x1, y1) is the
  // lower left corner, (x2, y2) the upper right.
  void SetWindow(float x1, float y1, float x2, float y2);
  void ResetWindow();

  // The pixel column of world x, or pixel row of world y, under the viewport
  // and window in force (relative to the screen, not the viewport).
  int MapToPixelX(double x) const;
  int MapToPixelY(double y) const;

  // World coordinates. SetPoint colours the pixel if it lies inside the
  // viewport; the point becomes the current point either way. LineTo draws
  // the part of the line from the current point that lies inside the
  // viewport; its end becomes the current point.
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

  // Hands the changed part of the frame to the host and forgets it.
  void Present();

  Host& host() { return host_; }

 private:
  // Private members are the implementation's business.
  Host& host_;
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
