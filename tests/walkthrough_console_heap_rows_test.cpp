// Tests of the heap's slot drawing at the console where it writes a row as it drew it before:
// a heap is drawn the same whatever heap was drawn before it, a row whose values or layout
// changed being laid out afresh, so that no row drawn for one heap stands in another's drawing.
#include "walkthrough/console/heapdrill_text.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;

// Returns a heap part of `values` in slots 1 to n, the sentinel in slot 0.
Part heapOf(const std::vector<std::int32_t>& values) {
  Part part;
  part.name = "heap";
  part.shape = Shape::heap;
  part.slots = {-2147483647 - 1};
  part.slots.insert(part.slots.end(), values.begin(), values.end());
  return part;
}

// Returns the values first, first + 1, ..., `count` of them.
std::vector<std::int32_t> counting(std::int32_t first, std::int32_t count) {
  std::vector<std::int32_t> values;
  for (std::int32_t i = 0; i < count; ++i) {
    values.push_back(first + i);
  }
  return values;
}

// Returns the drawing of `heap` with `marks`, every row written.
std::string drawn(const Part& heap, const std::vector<Mark>& marks = {}) {
  std::ostringstream out;
  heapdrill_text::drawHeapPart(out, heap, marks, false);
  return out.str();
}

// Returns the numbers of the lines of `drawing` that start with `label` ("slot", "value"), in
// order: what the rows of the slot drawing show. Linear in its length.
std::vector<std::int64_t> numbersOf(const std::string& drawing, const std::string& label) {
  std::istringstream lines(drawing);
  std::vector<std::int64_t> numbers;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(label + " ", 0) != 0) {
      continue;
    }
    std::istringstream words(line.substr(label.size()));
    for (std::int64_t number = 0; words >> number;) {
      numbers.push_back(number);
    }
  }
  return numbers;
}

// Expects `drawing` to show the slots of `heap`, 0 to n, over their values.
void expectShows(const std::string& drawing, const Part& heap) {
  std::vector<std::int64_t> slots;
  std::vector<std::int64_t> values;
  for (std::size_t slot = 0; slot < heap.slots.size(); ++slot) {
    slots.push_back(static_cast<std::int64_t>(slot));
    values.push_back(heap.slots[slot]);
  }
  EXPECT_EQ(numbersOf(drawing, "slot"), slots) << drawing;
  EXPECT_EQ(numbersOf(drawing, "value"), values) << drawing;
}

// One heap drawn after another: what was drawn before, what is drawn then.
struct AfterCase {
  const char* name;
  std::vector<std::int32_t> before;
  std::vector<std::int32_t> now;
};

void PrintTo(const AfterCase& c, std::ostream* out) {
  *out << c.name;
}

class HeapRowsDrawnBefore : public testing::TestWithParam<AfterCase> {};

TEST_P(HeapRowsDrawnBefore, LeaveTheDrawingAsIfNothingWasDrawnBefore) {
  const AfterCase& c = GetParam();
  const Part now = heapOf(c.now);
  // Drawn after a heap unlike it (every value of every row other), then after `before`.
  drawn(heapOf(counting(5000, static_cast<std::int32_t>(c.now.size()) + 7)));
  const std::string fresh = drawn(now);
  expectShows(fresh, now);
  drawn(heapOf(c.before));
  const std::string after = drawn(now);
  expectShows(after, now);
  EXPECT_EQ(after, fresh);
  // The marks are the step's own, under the rows drawn as before too.
  drawn(heapOf(c.before), {Mark{Touch::exchanged, 0, 3}});
  const std::string marked = drawn(now, {Mark{Touch::compared, 0, 1}});
  EXPECT_NE(marked.find("^"), std::string::npos);
  drawn(heapOf(counting(5000, 9)));
  EXPECT_EQ(drawn(now, {Mark{Touch::compared, 0, 1}}), marked);
}

std::vector<std::int32_t> withLast(std::vector<std::int32_t> values, std::int32_t last) {
  values.back() = last;
  return values;
}

INSTANTIATE_TEST_SUITE_P(
    Heaps, HeapRowsDrawnBefore,
    testing::Values(
        AfterCase{"the_same_heap", counting(1, 60), counting(1, 60)},
        AfterCase{"one_value_changed", counting(1, 60), withLast(counting(1, 60), 7)},
        AfterCase{"a_wider_value_last", counting(1, 60), withLast(counting(1, 60), 100000)},
        AfterCase{"a_narrower_heap", withLast(counting(1, 60), -100000), counting(1, 60)},
        AfterCase{"one_slot_more", counting(1, 60), counting(1, 61)},
        AfterCase{"one_slot_less", counting(1, 61), counting(1, 60)}),
    [](const testing::TestParamInfo<AfterCase>& each) { return std::string(each.param.name); });

// A step's drawing of a heap the tree is drawn for (at most 31 elements) writes every row of its
// slots; of a larger heap, whose tree is not drawn, only the rows its marks are in.
TEST(HeapRowsOfAStep, AreEveryRowBesideATreeAndTheMarkedOnesWithout) {
  const std::vector<Mark> marks{Mark{Touch::exchanged, 0, 1}, Mark{Touch::exchanged, 0, 2}};
  for (const std::int32_t size : {31, 32}) {
    std::ostringstream out;
    const Part heap = heapOf(counting(100000, size));
    heapdrill_text::drawHeapPart(out, heap, marks, true);
    const bool treeDrawn = size <= 31;
    EXPECT_EQ(out.str().find("left out)") == std::string::npos, treeDrawn) << out.str();
    if (treeDrawn) {
      expectShows(out.str(), heap);
    }
  }
}

} // namespace
