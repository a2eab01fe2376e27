/*
 * Checks that MemoryHost replays its script in order and moves its clock by the time waited.
 */
#include <gtest/gtest.h>

#include "host/memory/memory_host.h"

namespace morvetha {
namespace {

TEST(MemoryHost, ReplaysKeysThenPausesThenEnds) {
  MemoryHost host;
  host.Type("A").Idle(300).Press(MemoryHost::kF1);
  EXPECT_EQ(host.WaitKey(250).code, 'A');
  EXPECT_EQ(host.WaitKey(250).kind, HostKey::Kind::None);
  // The 300 ms pause outlasts one 250 ms wait; the next wait uses only the remaining 50.
  EXPECT_EQ(host.NowMs(), 250u);
  EXPECT_EQ(host.WaitKey(250).kind, HostKey::Kind::None);
  EXPECT_EQ(host.NowMs(), 300u);
  const HostKey f1 = host.WaitKey(250);
  EXPECT_EQ(f1.kind, HostKey::Kind::Extended);
  EXPECT_EQ(f1.code, 59);
  EXPECT_THROW(host.WaitKey(250), ScriptExhausted);
}

}  // namespace
}  // namespace morvetha
