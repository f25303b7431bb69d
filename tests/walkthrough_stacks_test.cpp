// Tests of the walks of pilecap and pileclone: a linked stack drawn as its chain from the top.
#include "command_line.hpp"
#include "support/walk_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

TEST(StackDrawing, ShowsTheChainFromTheTopAndTheCount) {
  common::stack stk{};
  std::ostringstream empty;
  drawStack(empty, &stk, "  ");
  EXPECT_EQ(empty.str(), "  top -> null (cnt 0)\n");
  for (const std::int32_t x : {2, 6, 1, 9}) {
    pilecap::push(x, &stk);
  }
  std::ostringstream out;
  drawStack(out, &stk, "  ");
  EXPECT_EQ(out.str(), "  top -> 9 -> 1 -> 6 -> 2 -> null (cnt 4)\n");
  ++stk.cnt; // a count that disagrees with the chain shows beside it
  std::ostringstream wrong;
  drawStack(wrong, &stk, "  ");
  EXPECT_EQ(wrong.str(), "  top -> 9 -> 1 -> 6 -> 2 -> null (cnt 5)\n");
  --stk.cnt;
  pileclone::releaseAll(&stk);
}

TEST(StackDrawing, ALongStackWrapsUnderItsFirstCell) {
  common::stack stk{};
  for (std::int32_t x = 0; x < 30; ++x) {
    pileclone::push(1000 + x, &stk);
  }
  std::ostringstream out;
  drawStack(out, &stk, "  copy       ");
  pileclone::releaseAll(&stk);
  expectFitsConsole(out.str(), "thirty cells");
  EXPECT_EQ(out.str().substr(0, 80),
            "  copy       top -> 1029 -> 1028 -> 1027 -> 1026 -> 1025 -> 1024 -> 1023 -> 1022");
  EXPECT_EQ(out.str().substr(81, 25), "                 -> 1021 ");
}

} // namespace
