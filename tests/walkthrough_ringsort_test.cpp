// Tests of the walk of ringsort: both rings after every round of the selection.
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

std::string ringDrawing(const common::node* head) {
  std::ostringstream out;
  drawRing(out, head, "  ring 1  ");
  return out.str();
}

TEST(RingDrawing, ARingAfterItsHeadIsRemoved) {
  common::node* head = nullptr;
  for (const std::int32_t x : {7, 12, 1}) {
    ringsort::insertAtFirst(&head, x);
  }
  EXPECT_EQ(ringDrawing(head), "  ring 1  head -> 1 -> 12 -> 7 -> (back to head)\n");
  ringsort::remove(&head, 1);
  EXPECT_EQ(ringDrawing(head), "  ring 1  head -> 12 -> 7 -> (back to head)\n");
  ringsort::remove(&head, 7);
  EXPECT_EQ(ringDrawing(head), "  ring 1  head -> 12 -> (back to head)\n");
  ringsort::remove(&head, 12);
  EXPECT_EQ(ringDrawing(head), "  ring 1  head -> null (empty ring)\n");
}

TEST(RingDrawing, ABrokenRingShowsWhereItBreaks) {
  common::node last{3, nullptr};
  common::node first{1, &last};
  EXPECT_EQ(ringDrawing(&first), "  ring 1  head -> 1 -> 3 -> null (the ring is broken)\n");
  common::node loop{2, nullptr};
  loop.next = &loop;
  first.next = &loop; // a loop that never comes back to the head
  const std::string drawing = ringDrawing(&first);
  expectFitsConsole(drawing, "a loop");
  EXPECT_EQ(drawing.substr(drawing.size() - 7), "-> ...\n");
}

TEST(RingsortWalk, EveryRoundMovesTheSmallestValue) {
  const std::string text = walk({"ringsort"});
  EXPECT_NE(text.find("Round 3: the smallest value in ring 1 is 5; insertAtEnd appends it to ring "
                      "2 and\n  remove takes its cell out of ring 1.\n"
                      "  ring 1  head -> 12 -> 7 -> 8 -> (back to head)\n"
                      "  ring 2  head -> 1 -> 3 -> 5 -> (back to head)\n"),
            std::string::npos);
  EXPECT_NE(text.find("selectionSort itself, on a second ring built the same way, leaves:\n"
                      "  ring 1  head -> null (empty ring)\n"
                      "  ring 2  head -> 1 -> 3 -> 5 -> 7 -> 8 -> 12 -> (back to head)\n"),
            std::string::npos);
}

} // namespace
