// pileclone: an unbounded linked stack of integers, and a copy of it that keeps the order.
//
// Invariant: cnt >= 0, and exactly cnt cells chain from top through next to null.
//
// push, pop and isEmpty take constant time. copyStack makes an order-preserving copy by
// turning the values over twice: it pushes them, top first, onto the turning stack s1 (which
// reverses them), then pops s1 onto s2 (which reverses them back). That takes time
// proportional to the size of the source plus that of the previous copy, which it releases
// first. Cells are taken from the free store one at a time by push and handed back by pop.
//
// copyStack can be watched: it takes an optional observer as its last argument
// (common/trace.hpp), whose default does nothing and compiles away, and calls it after each
// push onto s1 (its step 1) and each pop from s1 onto s2 (its step 2) with the source, s1 and
// s2. A walkthrough draws the three stacks from those calls. push and pop are not watched.
#pragma once

#include "common/cells.hpp"
#include "common/trace.hpp"

#include <cstdint>
#include <iostream>

namespace pileclone {

using common::node;
using common::stack;

// What pop answers for an empty stack.
inline constexpr std::int32_t emptySentinel = -1;

// The values the program stacks on its source, in order: 8 ends on top.
inline constexpr std::int32_t scenario[] = {5, 12, 7, 8};

// Tells whether `stk` holds no value. Constant time.
inline bool isEmpty(const stack* stk) {
  return stk->cnt == 0;
}

// Puts `x` on top of `stk` in a new cell; there is no capacity limit. Constant time.
inline void push(std::int32_t x, stack* stk) {
  node* cell = new node{};
  cell->data = x;
  cell->next = stk->top;
  stk->top = cell;
  ++stk->cnt;
}

// Takes the top value off `stk`, releases its cell and returns the value. On an empty stack it
// returns -1 and changes nothing (a stored -1 looks the same, so callers test isEmpty first).
// Constant time.
inline std::int32_t pop(stack* stk) {
  if (isEmpty(stk)) {
    return emptySentinel;
  }
  node* cell = stk->top;
  const std::int32_t x = cell->data;
  stk->top = cell->next;
  delete cell;
  --stk->cnt;
  return x;
}

// Pops every value off `stk`, handing back all its cells; `stk` is then empty. Linear in the
// number of cells.
inline void releaseAll(stack* stk) {
  while (!isEmpty(stk)) {
    pop(stk);
  }
}

// The two stacks copyStack keeps for the whole run: s1, the turning stack, empty between calls,
// and s2, the copy it hands out. Both are empty at program start.
struct CopyStacks {
  stack s1;
  stack s2;
};

// Returns copyStack's two stacks: one pair for the whole run, shared by every call whatever
// watcher it is given (a static inside the template copyStack would make one pair per
// watcher's type). Constant time.
inline CopyStacks& copyStacks() {
  static CopyStacks stacks{};
  return stacks;
}

// Returns the address of a stack that holds the values of `stk` in the same order, top to
// bottom, in cells of its own; `stk` is only read. Linear in the size of `stk` plus that of
// the previous copy. `watch` sees step 1 after each push onto s1 and step 2 after each push
// onto s2, each time with the source, s1 and s2.
//
// The copy lives in s2, which belongs to this function and lasts the whole run, as does the
// turning stack s1 (see copyStacks). Each call first releases the cells of the previous copy,
// so every call returns an exact copy of its argument, and the address returned is always the
// same. The caller may pop the copy (releaseAll hands back its cells before exit) but never
// deletes the record itself. Copying the copy answers it unchanged: it is already an exact
// copy of itself.
template <typename Watch = common::Unwatched>
inline stack* copyStack(const stack* stk, Watch&& watch = Watch{}) {
  stack* s1 = &copyStacks().s1; // the turning stack: empty between calls
  stack* s2 = &copyStacks().s2; // the copy handed out
  if (stk == s2) {
    return s2;
  }
  releaseAll(s2);

  // 1. Push the source's values, top first, onto s1: its bottom value ends on top of s1.
  for (const node* cell = stk->top; cell != nullptr; cell = cell->next) {
    push(cell->data, s1);
    watch(common::StepOf{"copyStack", 1}, stk, static_cast<const stack*>(s1),
          static_cast<const stack*>(s2));
  }
  // 2. Pop them back onto s2, which reverses them again: s2 matches the source, s1 is empty.
  while (!isEmpty(s1)) {
    push(pop(s1), s2);
    watch(common::StepOf{"copyStack", 2}, stk, static_cast<const stack*>(s1),
          static_cast<const stack*>(s2));
  }
  return s2;
}

// Writes the values of `stk` from top to bottom, each in decimal followed by a line end.
// Linear in the number of cells.
inline void printStack(const stack* stk, std::ostream& out = std::cout) {
  for (const node* cell = stk->top; cell != nullptr; cell = cell->next) {
    out << cell->data << std::endl;
  }
}

// Checks the invariant: cnt is not negative and the chain from top ends in null after exactly
// cnt cells. Linear in the number of cells (it stops early on a chain longer than cnt); meant
// for tests.
inline bool isLinkedStack(const stack* stk) {
  return stk->cnt >= 0 && common::chainHasLength(stk->top, stk->cnt);
}

} // namespace pileclone
