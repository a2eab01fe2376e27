/*
 * Key texts are put straight into an EditorState, so DecodeKey is tested without a host or a
 * keyboard script; the result is read from KeyCode or from the StopRequest thrown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/key_reader.h"
#include "platform/errors.h"

namespace morvetha {
namespace {

KeyText Typed(std::uint8_t code) { return {1, {code, 0}}; }
// An extended key is two characters, a zero and then the scan code.
KeyText Extended(std::uint8_t scan) { return {2, {0, scan}}; }

struct DecodeCase {
  KeyText key;
  std::int16_t keyCode;
};

// The length picks the character, so 'A' and extended key 65 both give 65.
TEST(DecodeKey, TakesTheLastCharacterOfTheKeyText) {
  const std::vector<DecodeCase> cases = {
      {Typed('A'), 65},     {Extended(65), 65},  {Typed(';'), 59},  {Extended(59), 59},
      {Typed('a'), 97},     {Typed(13), 13},     {Typed(27), 27},   {Typed(8), 8},
      {Typed(9), 9},        {Typed(31), 31},     {Extended(31), 31}, {Extended(81), 81},
      {Typed(255), 255},    {Extended(0), 0},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.keyCode);
    EditorState editor;
    editor.keyText = c.key;
    DecodeKey(editor);
    EXPECT_EQ(editor.KeyCode, c.keyCode);
  }
}

TEST(DecodeKey, CtrlCAndTheExtendedKeyThreeStopTheProgram) {
  for (const KeyText& key : {Typed(3), Extended(3)}) {
    EditorState editor;
    editor.keyText = key;
    try {
      DecodeKey(editor);
      ADD_FAILURE() << "no stop for key text of length " << int{key.length};
    } catch (const StopRequest& stop) {
      EXPECT_TRUE(stop.awaitKey);
      // KeyCode is already stored when the stop is thrown.
      EXPECT_EQ(editor.KeyCode, 3);
    }
  }
}

}  // namespace
}  // namespace morvetha
