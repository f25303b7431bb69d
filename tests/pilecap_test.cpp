// Unit tests of the capped linked stack: the capacity of eight, the -1 answer of an empty stack
// and last-in first-out order, with the invariant checked after every change.
#include "pilecap/pilecap.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pilecap;

// Drives the stack through its public calls and compares both the values answered and the header's
// count and top pointer. The fixture gives each test an initialized stack, and its helpers fill
// and drain it while checking the invariant at each change. Tests of the steps pass a Recorder
// into push, pop or releaseAll, which snapshots the stack in the middle of the operation, so the
// order of linking and releasing can be checked as well as the end state. The last fixture builds
// chains by hand, because the other tests are only as good as the invariant check they call.
class CappedStack : public ::testing::Test {
protected:
  void SetUp() override { initialize(&stk); }
  // Hands back whatever a test left stacked.
  void TearDown() override {
    while (!isEmpty(&stk)) {
      pop(&stk);
    }
  }

  // The last value ends on top. A failed ASSERT returns from this helper only, so the calling test
  // still runs on with what was pushed so far.
  void pushAll(const std::vector<std::int32_t>& values) {
    for (std::int32_t x : values) {
      push(x, &stk);
      ASSERT_TRUE(isCappedStack(&stk));
    }
  }

  std::vector<std::int32_t> popAll() {
    std::vector<std::int32_t> popped;
    // Emptiness ends the loop, not an answer of -1, since -1 may also be a stored value.
    while (!isEmpty(&stk)) {
      popped.push_back(pop(&stk));
      // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
      EXPECT_TRUE(isCappedStack(&stk));
    }
    return popped;
  }

  stack stk{};
};

TEST_F(CappedStack, PopsInLastInFirstOutOrderThenAnswersMinusOne) {
  pushAll({2, 6, 1, 9});
  EXPECT_EQ(stk.cnt, 4);
  EXPECT_EQ(pop(&stk), 9);
  EXPECT_EQ(pop(&stk), 1);
  EXPECT_EQ(pop(&stk), 6);
  EXPECT_EQ(pop(&stk), 2);
  EXPECT_EQ(pop(&stk), -1);
  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);
}

TEST_F(CappedStack, PopOfEmptyStackChangesNothing) {
  EXPECT_EQ(pop(&stk), -1);
  EXPECT_EQ(pop(&stk), -1);
  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);
  EXPECT_TRUE(isEmpty(&stk));
}

TEST_F(CappedStack, NinthPushIsDroppedAndStackUnchanged) {
  pushAll({1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_TRUE(isFull(&stk));
  // Keeping the address lets the test tell an untouched top cell from a new one that holds an
  // equal value.
  const node* topBefore = stk.top;

  push(9, &stk);

  EXPECT_EQ(stk.cnt, 8);
  EXPECT_EQ(stk.top, topBefore);
  EXPECT_EQ(popAll(), (std::vector<std::int32_t>{8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(CappedStack, PushIsAcceptedAgainAfterPopFromFullStack) {
  pushAll({1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(pop(&stk), 8);
  EXPECT_FALSE(isFull(&stk));

  pushAll({42, 43}); // 42 fills the stack again; 43 is dropped

  EXPECT_EQ(stk.cnt, 8);
  EXPECT_EQ(popAll(), (std::vector<std::int32_t>{42, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(CappedStack, TopShowsTheTopValueAndLeavesItInPlace) {
  EXPECT_EQ(top(&stk), -1) << "an empty stack answers the sentinel";
  pushAll({5, -7});
  EXPECT_EQ(top(&stk), -7);
  EXPECT_EQ(stk.cnt, 2);
  EXPECT_EQ(pop(&stk), -7);
  EXPECT_EQ(top(&stk), 5);
}

TEST_F(CappedStack, StoredMinusOneComesBackLikeAnyValue) {
  // The -1 lies at the bottom, so it is popped last and must still be collected: 0, then -1.
  pushAll({-1, 0});
  EXPECT_EQ(popAll(), (std::vector<std::int32_t>{0, -1}));
}

TEST(StackHeader, InitializeEmptiesAHeaderHoldingLeftovers) {
  // This cell is a local, so the test relies on initialize resetting the header without releasing
  // the chain it finds there.
  node leftover{7, nullptr};
  stack stk{3, &leftover};

  initialize(&stk);

  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);
  EXPECT_TRUE(isCappedStack(&stk));
}

// What a watcher saw at one call: the step, the cell it was handed (null when none) and that
// cell's value and link, and the stack's top and count just then.
struct Seen {
  std::string operation;
  int number;
  const node* cell;
  std::int32_t value;
  const node* cellNext;
  const node* top;
  std::int32_t cnt;
};

// A watcher that keeps what it saw of the stack `stk` at each call.
struct Recorder {
  // Not owned; it must point to the stack given to the watched operation, or top and cnt describe
  // another one.
  const stack* stk;
  std::vector<Seen> seen;

  void operator()(const common::StepOf& step) {
    seen.push_back(Seen{step.operation, step.number, nullptr, 0, nullptr, stk->top, stk->cnt});
  }
  // Value and link are copied during the call because pop releases the cell later; afterwards the
  // stored address is fit only for comparison. The cell must not be null here.
  void operator()(const common::StepOf& step, const node* cell) {
    seen.push_back(
        Seen{step.operation, step.number, cell, cell->data, cell->next, stk->top, stk->cnt});
  }

  // The steps seen, in order, as (operation, number).
  std::vector<std::pair<std::string, int>> steps() const {
    std::vector<std::pair<std::string, int>> named;
    for (const Seen& one : seen) {
      named.emplace_back(one.operation, one.number);
    }
    return named;
  }
};

using Steps = std::vector<std::pair<std::string, int>>;

TEST_F(CappedStack, WatchedPushLinksTheNewCellToTheOldTopBeforeMakingItTheTop) {
  pushAll({2});
  const node* oldTop = stk.top;
  Recorder watch{&stk, {}};

  push(6, &stk, watch);

  // Fatal on a mismatch, since the lines below index both entries.
  ASSERT_EQ(watch.steps(), (Steps{{"push", 2}, {"push", 3}}));
  const Seen& linked = watch.seen[0];
  EXPECT_EQ(linked.value, 6);
  EXPECT_EQ(linked.cellNext, oldTop) << "step 2 links the new cell to the old top";
  EXPECT_EQ(linked.top, oldTop) << "step 2 leaves the top as it was";
  // The count still covers only the 2 pushed earlier; it reaches 2 together with the new top in
  // step 3.
  EXPECT_EQ(linked.cnt, 1);
  const Seen& topped = watch.seen[1];
  EXPECT_EQ(topped.cell, linked.cell) << "both steps touch the one new cell";
  EXPECT_EQ(topped.top, topped.cell) << "step 3 makes the new cell the top";
  EXPECT_EQ(topped.cnt, 2);
  EXPECT_EQ(stk.top, linked.cell);
  EXPECT_TRUE(isCappedStack(&stk));
}

TEST_F(CappedStack, WatchedPushOntoAFullStackReportsOnlyTheDrop) {
  pushAll({1, 2, 3, 4, 5, 6, 7, 8});
  const node* topBefore = stk.top;
  Recorder watch{&stk, {}};

  push(9, &stk, watch);

  EXPECT_EQ(watch.steps(), (Steps{{"push", 1}}));
  EXPECT_EQ(watch.seen[0].cell, nullptr);
  EXPECT_EQ(stk.top, topBefore);
  EXPECT_EQ(stk.cnt, 8);
}

TEST_F(CappedStack, WatchedPopUnlinksTheTopCellThenReleasesIt) {
  pushAll({2, 6});
  const node* oldTop = stk.top;
  // Read before the pop, while the old top can still be followed to the cell holding 2.
  const node* below = oldTop->next;
  Recorder watch{&stk, {}};

  EXPECT_EQ(pop(&stk, watch), 6);

  ASSERT_EQ(watch.steps(), (Steps{{"pop", 2}, {"pop", 3}}));
  const Seen& unlinked = watch.seen[0];
  EXPECT_EQ(unlinked.cell, oldTop) << "step 2 hands over the cell it unlinked";
  EXPECT_EQ(unlinked.value, 6);
  EXPECT_EQ(unlinked.top, below) << "step 2 moves the top down to the cell below";
  EXPECT_EQ(unlinked.cnt, 1);
  EXPECT_EQ(watch.seen[1].cell, nullptr) << "step 3 hands over no cell: it was released";
  EXPECT_TRUE(isCappedStack(&stk));
}

TEST_F(CappedStack, WatchedPopOfAnEmptyStackReportsOnlyTheSentinel) {
  Recorder watch{&stk, {}};
  EXPECT_EQ(pop(&stk, watch), emptySentinel);
  EXPECT_EQ(watch.steps(), (Steps{{"pop", 1}}));
}

TEST_F(CappedStack, ReleaseAllPopsEveryCellFromTheTopDown) {
  // The reversed comparison at the end holds only if scenario fits within the cap, as a dropped
  // value would never be popped.
  pushAll(std::vector<std::int32_t>(std::begin(scenario), std::end(scenario)));
  Recorder watch{&stk, {}};

  releaseAll(&stk, watch);

  EXPECT_TRUE(isEmpty(&stk));
  EXPECT_EQ(stk.top, nullptr);
  Steps expected;
  std::vector<std::int32_t> unlinked;
  // Two steps for each value and no closing pop 1, so releaseAll has to stop at the empty stack
  // instead of popping once more for the sentinel.
  for (std::size_t i = 0; i < std::size(scenario); ++i) {
    expected.emplace_back("pop", 2);
    expected.emplace_back("pop", 3);
  }
  for (const Seen& one : watch.seen) {
    // Step 3 is recorded without a cell, and its value of 0 is a filler that must not be
    // collected.
    if (one.number == 2) {
      unlinked.push_back(one.value);
    }
  }
  EXPECT_EQ(watch.steps(), expected);
  EXPECT_EQ(unlinked, (std::vector<std::int32_t>(std::rbegin(scenario), std::rend(scenario))));
}

// Nine cells chained one after another, which a test hands to the check in part or in whole.
class StackCheck : public ::testing::Test {
protected:
  void SetUp() override {
    // Links cells 0 to 7 to their successors; cell 8 keeps its null link and ends every chain.
    for (std::size_t i = 0; i + 1 < 9; ++i) {
      cells[i].next = &cells[i + 1];
    }
  }
  node cells[9] = {};
};

TEST_F(StackCheck, AcceptsAChainOfExactlyItsCount) {
  // Starting at index 7 leaves cells 7 and 8, and starting at index 1 leaves the eight cells 1 to
  // 8.
  stack two{2, &cells[7]};
  EXPECT_TRUE(isCappedStack(&two));
  stack eight{8, &cells[1]};
  EXPECT_TRUE(isCappedStack(&eight));
  stack none{0, nullptr};
  EXPECT_TRUE(isCappedStack(&none));
}

TEST_F(StackCheck, RefusesACountThatDisagreesWithTheChain) {
  stack stk{3, &cells[7]}; // two cells
  EXPECT_FALSE(isCappedStack(&stk));
  // The count is now too low, where 3 was too high; 0 then pairs an empty count with a top that is
  // not null.
  stk.cnt = 1;
  EXPECT_FALSE(isCappedStack(&stk));
  stk.cnt = 0;
  EXPECT_FALSE(isCappedStack(&stk));
}

TEST_F(StackCheck, RefusesNineCellsEvenWhenCounted) {
  // Count and chain agree at nine, so only the cap can be the ground for refusal.
  stack nine{9, &cells[0]};
  EXPECT_FALSE(isCappedStack(&nine));
}

} // namespace
