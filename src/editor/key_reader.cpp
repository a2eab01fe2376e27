#include "editor/key_reader.h"

#include <cstdint>

#include "platform/errors.h"

namespace morvetha {
namespace {

// How long the marker shows the star, and then the blank: slow enough to
// be seen as a blink, quick enough to catch the eye.
constexpr int kMarkerPhaseMs = 250;

constexpr std::uint8_t kCtrlC = 3;

// Waits out one phase of the marker, asleep in the host, and returns the
// first key that comes, or empty key text when the phase ran out.
KeyText WaitMarkerPhase(Program& program) {
  Host& host = program.screen.host();
  const std::uint64_t end_ms = host.NowMs() + kMarkerPhaseMs;
  for (std::uint64_t now_ms = host.NowMs(); now_ms < end_ms; now_ms = host.NowMs()) {
    const KeyText key = program.keyboard.WaitKey(static_cast<int>(end_ms - now_ms));
    if (!key.empty()) return key;
  }
  return {};
}

}  // namespace

void ReadKey(Program& program) {
  Screen& screen = program.screen;
  EditorState& editor = program.editor;
  const int markerColumn = screen.CursorColumn();
  for (;;) {
    screen.SetTextCursor(editor.CursorRow, markerColumn, false);
    screen.WriteText("*", true);
    editor.keyText = WaitMarkerPhase(program);
    // A key during the star still gets the blank written, so the cell is
    // left blank whatever the key does.
    screen.SetTextCursor(editor.CursorRow, markerColumn, true);
    screen.WriteText(" ", true);
    if (!editor.keyText.empty()) break;
    editor.keyText = WaitMarkerPhase(program);
    if (!editor.keyText.empty()) break;
  }
  screen.SetTextCursor(editor.CursorRow, markerColumn, false);
  DecodeKey(editor);
}

void DecodeKey(EditorState& editor) {
  editor.KeyCode = editor.keyText.Last();
  if (editor.KeyCode == kCtrlC) throw StopRequest{true};
}

}  // namespace morvetha
