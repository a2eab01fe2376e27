/*
 * Checks how Keyboard turns host keys into key text, reports a closed window, and shows the screen
 * before it waits.
 */
#include <gtest/gtest.h>

#include "host/memory/memory_host.h"
#include "platform/errors.h"
#include "platform/keyboard.h"

namespace morvetha {
namespace {

TEST(Keyboard, HostKeysBecomeKeyText) {
  MemoryHost host;
  Screen screen(host);
  Keyboard keyboard(screen);
  host.Char('a').Char(255).Press(MemoryHost::kF1).Press(MemoryHost::kAltS).Idle(10);
  struct Expected {
    std::uint8_t length, first, second;
  };
  // A character has length 1; an extended key has length 2, a zero byte and then its code, such as
  // 59 for F1. A wait that times out gives length 0.
  const Expected expected[] = {{1, 'a', 0}, {1, 255, 0}, {2, 0, 59}, {2, 0, 31}, {0, 0, 0}};
  for (const Expected& e : expected) {
    const KeyText key = keyboard.WaitKey(10);
    EXPECT_EQ(key.length, e.length);
    EXPECT_EQ(key.bytes[0], e.first);
    EXPECT_EQ(key.bytes[1], e.second);
  }
}

TEST(Keyboard, ClosedWindowStopsWithoutAKeyWait) {
  MemoryHost host;
  Screen screen(host);
  Keyboard keyboard(screen);
  host.Close();
  try {
    (void)keyboard.PollKey();
    ADD_FAILURE() << "no stop";
  } catch (const StopRequest& stop) {
    // With the window gone no key can arrive, so the stop must not ask for one.
    EXPECT_FALSE(stop.awaitKey);
  }
}

TEST(Keyboard, WaitShowsTheFrameFirstAndFlushReachesTheHost) {
  MemoryHost host;
  Screen screen(host);
  Keyboard keyboard(screen);
  ASSERT_TRUE(screen.SetScreenMode(9));
  screen.WriteText("A");
  host.Char('x');
  (void)keyboard.WaitKey(100);
  EXPECT_EQ(host.showCalls, 1);
  // Covers the 8 by 14 pixel cell of the letter in the top left corner.
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(host.ShownPixel(x, y), screen.Pixel(x, y));
  }
  keyboard.Flush();
  EXPECT_EQ(host.flushes, 1);
}

}  // namespace
}  // namespace morvetha
