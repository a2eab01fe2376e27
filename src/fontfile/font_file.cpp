#include "fontfile/font_file.h"

#include <array>
#include <bit>
#include <string>
#include <string_view>

#include "fontfile/font_image_passes.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/host_names.h"

namespace morvetha {
namespace {

// The image is written as it lies in memory, which must be the file's
// little-endian order.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint8_t kImageMarker = 0xFD;
// The header names where the image lay in memory. This program has no
// segments, so it names one fixed paragraph: the same assignments always
// give the same bytes.
constexpr std::uint16_t kImageSegment = 0x2000;
constexpr int kNoticeRow = 25;
constexpr int kKeyWaitMs = 60'000;

}  // namespace

void WriteFontFile(const std::string& name, const FontImage& font, int fillIndex) {
  const int length = 2 * fillIndex + 4;
  const std::array<std::uint8_t, 7> header = {
      kImageMarker,
      static_cast<std::uint8_t>(kImageSegment & 0xFF),
      static_cast<std::uint8_t>(kImageSegment >> 8),
      0,
      0,
      static_cast<std::uint8_t>(length & 0xFF),
      static_cast<std::uint8_t>(length >> 8),
  };
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(font.words.data()),
                                           static_cast<std::size_t>(length));
  WriteFileWhole(name, header, data);
}

namespace {

// A save that cannot finish says why and holds the message until a key
// comes; the key does nothing else, and the session goes on unharmed.
// The rest of the row is blanked so that no tail of the prompt and the
// typed name reads as part of the message; column 80 stays, since a
// character there would move the cursor on and scroll the screen.
void ShowSaveFailure(Program& program, std::string_view message) {
  static constexpr std::string_view kBlankRow(
      "                                                                               ");
  static_assert(kBlankRow.size() == Screen::kColumns - 1);
  message = message.substr(0, kBlankRow.size());
  program.screen.host().Beep();
  program.screen.SetTextCursor(kNoticeRow, 1);
  program.screen.WriteText(message);
  program.screen.WriteText(kBlankRow.substr(message.size()), true);
  while (program.keyboard.WaitKey(kKeyWaitMs).empty()) {
  }
}

}  // namespace

void SaveFontFile(Program& program) {
  Screen& screen = program.screen;
  screen.SetTextCursor(kNoticeRow, 1);
  screen.WriteText("Output file name");
  const std::string name = AskText(screen, program.keyboard);

  const int codeCount = WritePointCountTable(program.editor, program.symbols, program.font);
  screen.WriteText("Saving ");
  screen.WriteNumber(codeCount);
  screen.WriteText(" characters.", true);

  const std::optional<int> fillIndex =
      WritePointLists(program.editor, program.symbols, screen, program.points, codeCount, program.font);
  if (!fillIndex) {
    ShowSaveFailure(program, "Insufficient memory");
    return;
  }
  try {
    WriteFontFile(HostNameFromPc(name), program.font, *fillIndex);
  } catch (const PlatformError& failure) {
    ShowSaveFailure(program, failure.what());
  }
}

}  // namespace morvetha
