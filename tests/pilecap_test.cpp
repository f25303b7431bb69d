// Unit tests of the capped linked stack: the capacity of eight, the -1 answer of an empty stack
// and last-in first-out order, with the invariant checked after every change.
#include "pilecap.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace pilecap;

class CappedStack : public ::testing::Test {
protected:
  void SetUp() override { initialize(&stk); }
  // Hands back whatever a test left stacked.
  void TearDown() override {
    while (!isEmpty(&stk)) {
      pop(&stk);
    }
  }

  void pushAll(const std::vector<std::int32_t>& values) {
    for (std::int32_t x : values) {
      push(x, &stk);
      ASSERT_TRUE(isCappedStack(&stk));
    }
  }

  std::vector<std::int32_t> popAll() {
    std::vector<std::int32_t> popped;
    while (!isEmpty(&stk)) {
      popped.push_back(pop(&stk));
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
  pushAll({-1, 0});
  EXPECT_EQ(popAll(), (std::vector<std::int32_t>{0, -1}));
}

TEST(StackHeader, InitializeEmptiesAHeaderHoldingLeftovers) {
  node leftover{7, nullptr};
  stack stk{3, &leftover};

  initialize(&stk);

  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);
  EXPECT_TRUE(isCappedStack(&stk));
}

// Nine cells chained one after another, which a test hands to the check in part or in whole.
class StackCheck : public ::testing::Test {
protected:
  void SetUp() override {
    for (std::size_t i = 0; i + 1 < 9; ++i) {
      cells[i].next = &cells[i + 1];
    }
  }
  node cells[9] = {};
};

TEST_F(StackCheck, AcceptsAChainOfExactlyItsCount) {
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
  stk.cnt = 1;
  EXPECT_FALSE(isCappedStack(&stk));
  stk.cnt = 0;
  EXPECT_FALSE(isCappedStack(&stk));
}

TEST_F(StackCheck, RefusesNineCellsEvenWhenCounted) {
  stack nine{9, &cells[0]};
  EXPECT_FALSE(isCappedStack(&nine));
}

} // namespace
