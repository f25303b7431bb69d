// Tests of the walk of heapdrill: the heap as slots and as a tree, the sift exchanges of each
// insertion and removal, and the largest heaps within the console.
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

// Empties heapdrill's heap and inserts `values`.
void fillHeap(const std::vector<std::int32_t>& values) {
  // The functions of heapdrill take no heap argument, so the tests share one heap; without the
  // reset, elements left by an earlier test would shift the slots that the next one expects.
  heapdrill::reset();
  // The order of `values` matters, since each insertion sifts on its own and the same numbers in
  // another order can settle in other slots.
  for (const std::int32_t x : values) {
    heapdrill::insert(x);
  }
}

std::string heapDrawing() {
  std::ostringstream out;
  drawHeap(out);
  return out.str();
}

TEST(HeapDrawing, TheWorkedExampleAsSlotsAndAsATree) {
  // Slot i has its children in slots 2i and 2i + 1. 4 and 9 stay as inserted; 1 enters slot 3 and
  // passes 4, giving 1 9 4; 7 enters slot 4 and passes 9, giving 1 7 4 9; 3 enters slot 5 and
  // passes 7 in slot 2, giving 1 3 4 9 7.
  fillHeap({4, 9, 1, 7, 3});
  EXPECT_EQ(heapDrawing(), "slot  1 2 3 4 5\n"
                           "value 1 3 4 9 7\n"
                           "\n"
                           ".-- 4 (slot 3)\n"
                           "1 (slot 1)\n"
                           "|   .-- 7 (slot 5)\n"
                           "`-- 3 (slot 2)\n"
                           "    `-- 9 (slot 4)\n");
}

TEST(HeapDrawing, AnEmptyHeapIsSaidToBeEmpty) {
  fillHeap({});
  EXPECT_EQ(heapDrawing(), "(empty heap)\n");
}

TEST(HeapDrawing, ASiftDownThatStopsEarly) {
  // No value here is smaller than its parent, so each stays where it lands and slots 1 to 7 hold
  // the list as written. After the removal 5 stands above 2 and 3, changes places with 2, then
  // meets 8 and 9 in slots 4 and 5 and stops.
  fillHeap({1, 2, 3, 8, 9, 4, 5});
  std::ostringstream out;
  showRemoval(out);
  EXPECT_EQ(out.str(),
            "Remove the smallest: remove answers 1, taken from slot 1; the last element,\n"
            "  5 (slot 7), moves into slot 1 and sifts down: exchanged with its smaller child\n"
            "  2 (slot 2), and stops in slot 2: its smaller child 8 (slot 4) is not smaller.\n");
  // showRemoval really takes the element out as it tells the story, so the drawing made afterwards
  // has six slots.
  EXPECT_EQ(heapDrawing(), "slot  1 2 3 4 5 6\n"
                           "value 2 5 3 8 9 4\n"
                           "\n"
                           ".-- 3 (slot 3)\n"
                           "|   `-- 4 (slot 6)\n"
                           "2 (slot 1)\n"
                           "|   .-- 9 (slot 5)\n"
                           "`-- 5 (slot 2)\n"
                           "    `-- 8 (slot 4)\n");
}

struct SiftCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<std::int32_t> before; // inserted first
  std::int32_t inserted;
  // The whole text expected, line breaks and indents included, because it is compared for
  // equality.
  const char* said;
};

class HeapInsertion : public testing::TestWithParam<SiftCase> {};

TEST_P(HeapInsertion, SaysWhichParentsTheNewElementPassed) {
  fillHeap(GetParam().before);
  std::ostringstream out;
  showInsertion(out, GetParam().inserted);
  EXPECT_EQ(out.str(), GetParam().said);
  // The text could be right while the slots are not, so the order of the heap itself is checked as
  // well.
  EXPECT_TRUE(heapdrill::isMinHeap());
}

// The cases cover no sift, a full climb and a climb that stops halfway. In the last one the parent
// holds -2147483647, the value remove answers for an empty heap; as an element it must be compared
// like any other, so -2147483648 still passes it. The new element lands in slot 3, whose parent is
// slot 1, and the 0 in slot 2 is never met.
INSTANTIATE_TEST_SUITE_P(
    Sifts, HeapInsertion,
    testing::Values(
        SiftCase{"into_empty",
                 {},
                 4,
                 "Insert 4: it goes into slot 1 and is the root; there is nothing to sift.\n"},
        SiftCase{"equal_to_parent_stays",
                 {4},
                 4,
                 "Insert 4: it goes into slot 2, the first free one, and stays: its parent\n"
                 "  4 (slot 1) is not greater.\n"},
        // Equal parents on the way: each is strictly greater than 1, so 1 passes both.
        SiftCase{"past_equal_parents",
                 {5, 5, 5},
                 1,
                 "Insert 1: it goes into slot 4, the first free one, and sifts up: exchanged with\n"
                 "  its parent 5 (slot 2), exchanged with its parent 5 (slot 1), and is now the\n"
                 "  root.\n"},
        SiftCase{"stops_below_an_equal_value",
                 {3, 5, 6},
                 3,
                 "Insert 3: it goes into slot 4, the first free one, and sifts up: exchanged with\n"
                 "  its parent 5 (slot 2), and stops below 3 (slot 1), which is not greater.\n"},
        SiftCase{"the_least_value_climbs_past_the_sentinel",
                 {-2147483647, 0},
                 -2147483648,
                 "Insert -2147483648: it goes into slot 3, the first free one, and sifts up:\n"
                 "  exchanged with its parent -2147483647 (slot 1), and is now the root.\n"}),
    [](const testing::TestParamInfo<SiftCase>& param) { return param.param.name; });

struct RemovalCase {
  const char* name;
  // Inserted in this order before the one removal; each list that isn't empty starts with its
  // smallest value, which is therefore the one taken out.
  std::vector<std::int32_t> values;
  const char* said;
};

class HeapRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(HeapRemoval, SaysWhatMovedIntoTheRootAndWhereItStopped) {
  fillHeap(GetParam().values);
  std::ostringstream out;
  showRemoval(out);
  EXPECT_EQ(out.str(), GetParam().said);
  // This runs for the emptied heaps too, so a heap without elements has to count as ordered.
  EXPECT_TRUE(heapdrill::isMinHeap());
}

// The slot that the last element leaves is gone before the sift starts. With {1, 2, 2, 9} the 9
// leaves slot 4, so once it has sunk to slot 2 it has no child left; with {1, 3, 3} the root keeps
// only the child in slot 2. With {1, 4, 2, 9, 8} the 8 must compare both children and go right, to
// the 2 in slot 3.
INSTANTIATE_TEST_SUITE_P(
    Sifts, HeapRemoval,
    testing::Values(
        RemovalCase{"empty",
                    {},
                    "Remove: the heap is empty, so nothing is taken out (remove would answer the\n"
                    "  sentinel -2147483647).\n"},
        RemovalCase{"only_element",
                    {5},
                    "Remove the smallest: remove answers 5, taken from slot 1, the only element; "
                    "the\n  heap is now empty.\n"},
        RemovalCase{
            "stays_above_an_equal_child",
            {1, 3, 3},
            "Remove the smallest: remove answers 1, taken from slot 1; the last element,\n"
            "  3 (slot 3), moves into slot 1 and stays there: its only child 3 (slot 2) is\n"
            "  not smaller.\n"},
        // Two equal children: the left one comes up.
        RemovalCase{
            "left_of_equal_children",
            {1, 2, 2, 9},
            "Remove the smallest: remove answers 1, taken from slot 1; the last element,\n"
            "  9 (slot 4), moves into slot 1 and sifts down: exchanged with its smaller child\n"
            "  2 (slot 2), and stops in slot 2: it has no child.\n"},
        RemovalCase{
            "right_child_smaller",
            {1, 4, 2, 9, 8},
            "Remove the smallest: remove answers 1, taken from slot 1; the last element,\n"
            "  8 (slot 5), moves into slot 1 and sifts down: exchanged with its smaller child\n"
            "  2 (slot 3), and stops in slot 3: it has no child.\n"}),
    [](const testing::TestParamInfo<RemovalCase>& param) { return param.param.name; });

TEST(HeapDrawingWidth, ThirtyOneElementsOfTheWidestValueFitAsATree) {
  // 31 elements fill five levels exactly (1 + 2 + 4 + 8 + 16). The smallest 32-bit value is also
  // the longest to print, at eleven characters, and is written as a subtraction because 2147483648
  // does not fit an int.
  fillHeap(std::vector<std::int32_t>(31, -2147483647 - 1));
  const std::string drawing = heapDrawing();
  expectFitsConsole(drawing, "31 elements");
  EXPECT_NE(drawing.find("            .-- -2147483648 (slot 31)\n"), std::string::npos);
  // One element more opens a sixth level, which is where the tree is left out and the note stands
  // in its place.
  fillHeap(std::vector<std::int32_t>(32, 7));
  EXPECT_NE(heapDrawing().find("(more than 31 elements: the slots alone)\n"), std::string::npos);
}

TEST(HeapDrawingWidth, NineHundredNinetyNineValuesWrapTheSlotsWithinTheConsole) {
  std::vector<std::string> args{"heapdrill"};
  for (int i = 999; i >= 1; --i) {
    // Both kinds of value are nearly as long as a 32-bit number gets. As i falls, each even i
    // gives a new smallest value, which climbs to the root (998 gives -2147482650, 996 gives
    // -2147482652), while each odd i gives a new largest one, which stays where it lands.
    args.push_back(std::to_string(i % 2 == 0 ? -2147483647 - 1 + i : 2147483647 - i));
  }
  const std::string text = walk(args);
  expectFitsConsole(text, "999 values");
  // Six columns of twelve to a row: after the removal slots 997 and 998 make the last row.
  EXPECT_NE(text.find("\nslot          997         998\n"), std::string::npos);
  const std::string end = "\n\n(more than 31 elements: the slots alone)\n";
  // Comparing the tail shows that nothing follows the note. The text must be at least as long as
  // `end`, or the unsigned subtraction would wrap and substr would throw.
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST(HeapdrillWalk, WithoutValuesTheWorkedExampleIsInserted) {
  const std::string text = walk({"heapdrill"});
  // The five insertions are those of the worked example drawn in the first test, and the removal
  // that follows answers their smallest, 1.
  for (const char* step :
       {"Insert 4:", "Insert 9:", "Insert 1:", "Insert 7:", "Insert 3:", "remove answers 1,"}) {
    EXPECT_NE(text.find(step), std::string::npos) << step;
  }
  EXPECT_EQ(text.find("Insert 5:"), std::string::npos);
}

} // namespace
