// Unit tests of the unbounded linked stack and its order-preserving copy: the copy holds the
// source's values in the same order in cells of its own, the source is left as it was, and a
// later copy replaces an earlier one exactly.
#include "pileclone/pileclone.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pileclone;

// The values of `stk` from top to bottom.
std::vector<std::int32_t> valuesOf(const stack* stk) {
  std::vector<std::int32_t> values;
  for (const node* cell = stk->top; cell != nullptr; cell = cell->next) {
    values.push_back(cell->data);
  }
  return values;
}

// The cells of `stk` from top to bottom.
std::vector<const node*> cellsOf(const stack* stk) {
  std::vector<const node*> cells;
  for (const node* cell = stk->top; cell != nullptr; cell = cell->next) {
    cells.push_back(cell);
  }
  return cells;
}

// A source stack filled in the fixture and every cell handed back afterwards, the copy's too.
class StackCopy : public ::testing::Test {
protected:
  void TearDown() override {
    releaseAll(&source);
    if (copy != nullptr) {
      releaseAll(copy);
    }
  }

  // Pushes `values` in order, so that the last one ends on top.
  void pushAll(const std::vector<std::int32_t>& values) {
    for (std::int32_t x : values) {
      push(x, &source);
      ASSERT_TRUE(isLinkedStack(&source));
    }
  }

  // Copies the source and checks that the copy matches it and shares no cell with it, and that
  // the source kept its count, its cells and its values.
  void copyAndCheck() {
    const std::int32_t cntBefore = source.cnt;
    const std::vector<const node*> cellsBefore = cellsOf(&source);
    const std::vector<std::int32_t> valuesBefore = valuesOf(&source);

    copy = copyStack(&source);

    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &source);
    ASSERT_TRUE(isLinkedStack(copy));
    EXPECT_TRUE(isLinkedStack(&source));
    EXPECT_EQ(source.cnt, cntBefore);
    EXPECT_EQ(cellsOf(&source), cellsBefore) << "the source's chain was relinked";
    EXPECT_EQ(valuesOf(&source), valuesBefore) << "the source's values changed";
    EXPECT_EQ(copy->cnt, source.cnt);
    EXPECT_EQ(valuesOf(copy), valuesBefore);

    const std::vector<const node*> copyCells = cellsOf(copy);
    const std::set<const node*> sourceCells(cellsBefore.begin(), cellsBefore.end());
    for (const node* cell : copyCells) {
      EXPECT_EQ(sourceCells.count(cell), 0u) << "the copy shares a cell with its source";
    }
  }

  stack source{};
  stack* copy = nullptr;
};

TEST_F(StackCopy, CopiesEachSourceExactlyAndLeavesItUnchanged) {
  const std::vector<std::vector<std::int32_t>> sources = {
      {},                                  // nothing to copy
      {42},                                // a single cell
      {5, 12, 7, 8},                       // the program's stack
      {3, 3, 3},                           // repeated values
      {-1, 0, -2147483647 - 1, 2147483647} // the sentinel and the extreme values
  };
  for (const std::vector<std::int32_t>& values : sources) {
    SCOPED_TRACE(::testing::PrintToString(values));
    releaseAll(&source);
    pushAll(values);
    copyAndCheck();
  }
}

TEST_F(StackCopy, ListsTheCopyFromTopToBottomOneValueALine) {
  pushAll({5, 12, 7, 8});
  copyAndCheck();
  std::ostringstream out;
  printStack(copy, out);
  EXPECT_EQ(out.str(), "8\n7\n12\n5\n");
}

TEST_F(StackCopy, AnEmptyCopyListsNothing) {
  copyAndCheck();
  EXPECT_TRUE(isEmpty(copy));
  EXPECT_EQ(copy->top, nullptr);
  std::ostringstream out;
  printStack(copy, out);
  EXPECT_EQ(out.str(), "");
}

TEST_F(StackCopy, ASecondCopyReplacesTheFirstAfterTheSourceChanged) {
  pushAll({1, 2, 3});
  copyAndCheck();
  stack* first = copy;

  // Grown: the second copy must not keep the three values of the first under the new ones.
  pushAll({4, 5});
  copyAndCheck();
  EXPECT_EQ(copy, first) << "every copy is handed out in the same record";
  EXPECT_EQ(valuesOf(copy), (std::vector<std::int32_t>{5, 4, 3, 2, 1}));

  // Shrunk, then emptied.
  EXPECT_EQ(pop(&source), 5);
  EXPECT_EQ(pop(&source), 4);
  EXPECT_EQ(pop(&source), 3);
  copyAndCheck();
  EXPECT_EQ(valuesOf(copy), (std::vector<std::int32_t>{2, 1}));
  releaseAll(&source);
  copyAndCheck();
  EXPECT_TRUE(isEmpty(copy));
}

TEST_F(StackCopy, CopyingADifferentStackReplacesTheCopy) {
  pushAll({7, 9});
  copyAndCheck();

  stack other{};
  push(11, &other);
  stack* second = copyStack(&other);
  EXPECT_EQ(valuesOf(second), (std::vector<std::int32_t>{11}));
  EXPECT_EQ(second->cnt, 1);
  EXPECT_EQ(valuesOf(&source), (std::vector<std::int32_t>{9, 7})) << "the first source changed";
  releaseAll(&other);
}

TEST_F(StackCopy, CopyingTheCopyLeavesItAsItIs) {
  pushAll({1, 2, 3});
  copyAndCheck();
  const std::vector<const node*> cells = cellsOf(copy);

  stack* again = copyStack(copy);

  EXPECT_EQ(again, copy);
  EXPECT_EQ(again->cnt, 3);
  EXPECT_EQ(cellsOf(again), cells);
  EXPECT_EQ(valuesOf(again), (std::vector<std::int32_t>{3, 2, 1}));
}

TEST_F(StackCopy, TheCopyIsAStackOfItsOwn) {
  pushAll({1, 2});
  copyAndCheck();

  push(99, copy);
  EXPECT_EQ(pop(copy), 99);
  EXPECT_EQ(pop(copy), 2);

  EXPECT_EQ(valuesOf(&source), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(source.cnt, 2);
}

// What copyStack's watcher saw at one call: the step number, the stacks it was handed, and the
// values of s1 and s2 just then.
struct CopySeen {
  int number;
  const stack* source;
  const stack* s1;
  const stack* s2;
  std::vector<std::int32_t> turning;
  std::vector<std::int32_t> copied;
};

// A watcher of copyStack that keeps what it saw.
struct CopyRecorder {
  std::vector<CopySeen> seen;

  void operator()(const common::StepOf& step, const stack* source, const stack* s1,
                  const stack* s2) {
    EXPECT_EQ(std::string(step.operation), "copyStack");
    seen.push_back(CopySeen{step.number, source, s1, s2, valuesOf(s1), valuesOf(s2)});
  }
};

TEST_F(StackCopy, WatchedCopyTurnsEachValueOntoS1ThenBackOntoS2) {
  pushAll({5, 12, 7, 8});
  CopyRecorder watch;

  copy = copyStack(&source, watch);

  ASSERT_EQ(watch.seen.size(), 8u);
  const std::vector<std::vector<std::int32_t>> turning = {
      {8}, {7, 8}, {12, 7, 8}, {5, 12, 7, 8}, {12, 7, 8}, {7, 8}, {8}, {}};
  const std::vector<std::vector<std::int32_t>> copied = {{},  {},      {},         {},
                                                         {5}, {12, 5}, {7, 12, 5}, {8, 7, 12, 5}};
  for (std::size_t i = 0; i < watch.seen.size(); ++i) {
    SCOPED_TRACE("call " + std::to_string(i + 1));
    const CopySeen& one = watch.seen[i];
    EXPECT_EQ(one.number, i < 4 ? 1 : 2) << "every push onto s1 comes before any onto s2";
    EXPECT_EQ(one.source, &source);
    EXPECT_EQ(one.s1, &copyStacks().s1);
    EXPECT_EQ(one.s2, copy) << "s2 is the copy handed out";
    EXPECT_EQ(one.turning, turning[i]);
    EXPECT_EQ(one.copied, copied[i]);
  }
  EXPECT_TRUE(isEmpty(&copyStacks().s1));
}

TEST_F(StackCopy, WatchedAndUnwatchedCopiesShareOneCopy) {
  pushAll({1, 2});
  copyAndCheck();
  stack* unwatched = copy;

  CopyRecorder watch;
  copy = copyStack(&source, watch);

  EXPECT_EQ(copy, unwatched) << "a watched copy uses other stacks than an unwatched one";
  EXPECT_EQ(valuesOf(copy), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(copy->cnt, 2) << "the first copy was not released before the second";
  EXPECT_EQ(watch.seen.size(), 4u);
}

TEST_F(StackCopy, NothingToCopyIsNoStepToWatch) {
  CopyRecorder watch;
  copy = copyStack(&source, watch);
  EXPECT_TRUE(watch.seen.empty());
  EXPECT_TRUE(isEmpty(copy));

  pushAll({4});
  copy = copyStack(&source);
  EXPECT_EQ(copyStack(copy, watch), copy);
  EXPECT_TRUE(watch.seen.empty()) << "copying the copy takes no step";
}

// The stack operations themselves: no capacity, last-in first-out, a defined empty pop.
class LinkedStack : public ::testing::Test {
protected:
  void TearDown() override { releaseAll(&stk); }
  stack stk{};
};

TEST_F(LinkedStack, HoldsManyValuesAndPopsThemLastInFirstOut) {
  std::vector<std::int32_t> pushed;
  for (std::int32_t x = 0; x < 100; ++x) {
    push(x * 3 - 50, &stk);
    pushed.push_back(x * 3 - 50);
  }
  EXPECT_EQ(stk.cnt, 100);
  ASSERT_TRUE(isLinkedStack(&stk));

  std::vector<std::int32_t> popped;
  while (!isEmpty(&stk)) {
    popped.push_back(pop(&stk));
    ASSERT_TRUE(isLinkedStack(&stk));
  }
  std::reverse(pushed.begin(), pushed.end());
  EXPECT_EQ(popped, pushed);
  EXPECT_EQ(stk.top, nullptr);
}

TEST_F(LinkedStack, PopOfAnEmptyStackAnswersMinusOneAndChangesNothing) {
  EXPECT_EQ(pop(&stk), -1);
  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);

  push(4, &stk);
  EXPECT_EQ(pop(&stk), 4);
  EXPECT_EQ(pop(&stk), -1);
  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);
}

TEST_F(LinkedStack, ReleaseAllEmptiesTheStack) {
  push(1, &stk);
  push(2, &stk);
  releaseAll(&stk);
  EXPECT_TRUE(isEmpty(&stk));
  EXPECT_EQ(stk.top, nullptr);
  EXPECT_TRUE(isLinkedStack(&stk));
}

TEST(LinkedStackCheck, RefusesACountThatDisagreesWithTheChain) {
  node bottom{1, nullptr};
  node upper{2, &bottom};
  struct Case {
    stack stk;
    bool holds;
  };
  const Case cases[] = {{{2, &upper}, true},  {{1, &upper}, false},   {{3, &upper}, false},
                        {{0, nullptr}, true}, {{-1, nullptr}, false}, {{1, nullptr}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(isLinkedStack(&c.stk), c.holds) << "cnt " << c.stk.cnt;
  }
}

} // namespace
