// pilecap: a linked stack of integers that holds at most eight values.
//
// Invariant: 0 <= cnt <= capacity, and exactly cnt cells chain from top through next to null.
//
// Every operation but releaseAll takes constant time. A push onto a full stack is dropped
// without notice; a pop from an empty stack answers the sentinel -1, which cannot be told apart
// from a stored -1. Cells are taken from the free store by push and handed back by pop.
//
// push, pop and releaseAll can be watched: each takes an optional observer as its last
// argument (common/trace.hpp), whose default does nothing and compiles away. push and pop call
// it after each numbered step of their comments with the cell that step touched; releaseAll
// passes it down to its pops. A walkthrough draws the stack from those calls.
#pragma once

#include "common/cells.hpp"
#include "common/trace.hpp"

#include <cstdint>

namespace pilecap {

using common::node;
using common::stack;

inline constexpr std::int32_t capacity = 8;

// What pop and top answer for an empty stack.
inline constexpr std::int32_t emptySentinel = -1;

// The values the program pushes, in order: 9 ends on top.
inline constexpr std::int32_t scenario[] = {2, 6, 1, 9};

// Makes `stk` an empty stack. Constant time. Cells it may still link are not released, so call
// it only on a new header.
inline void initialize(stack* stk) {
  stk->cnt = 0;
  stk->top = nullptr;
}

// Tells whether `stk` holds no value. Constant time.
inline bool isEmpty(const stack* stk) {
  return stk->cnt == 0;
}

// Tells whether `stk` holds `capacity` values, so that a push would be dropped. Constant time.
inline bool isFull(const stack* stk) {
  return stk->cnt == capacity;
}

// Puts `x` on top of `stk` in a new cell, unless the stack is full: then nothing changes and
// `x` is lost. Constant time. `watch` sees step 1 with no cell, steps 2 and 3 with the new one.
template <typename Watch = common::Unwatched>
inline void push(std::int32_t x, stack* stk, Watch&& watch = Watch{}) {
  // 1. A full stack takes nothing more: x is dropped and the stack stays as it was.
  if (isFull(stk)) {
    watch(common::StepOf{"push", 1});
    return;
  }
  // 2. A new cell holds x and links to the old top (null when the stack is empty); the stack
  //    itself does not know of it yet.
  node* cell = new node{};
  cell->data = x;
  cell->next = stk->top;
  watch(common::StepOf{"push", 2}, static_cast<const node*>(cell));
  // 3. The new cell becomes the top, and the count grows by one.
  stk->top = cell;
  ++stk->cnt;
  watch(common::StepOf{"push", 3}, static_cast<const node*>(cell));
}

// Takes the top value off `stk`, releases its cell and returns the value; returns -1 and
// changes nothing when the stack is empty. Constant time. `watch` sees step 1 and step 3 with
// no cell (the released one can no longer be read), step 2 with the cell just unlinked.
template <typename Watch = common::Unwatched>
inline std::int32_t pop(stack* stk, Watch&& watch = Watch{}) {
  // 1. An empty stack answers the sentinel and changes nothing.
  if (isEmpty(stk)) {
    watch(common::StepOf{"pop", 1});
    return emptySentinel;
  }
  // 2. Unlink the top cell: the top moves down to the cell below it, and the count drops by
  //    one. The cell, still alive, is reached only through `cell` now.
  node* cell = stk->top;
  const std::int32_t x = cell->data;
  stk->top = cell->next;
  --stk->cnt;
  watch(common::StepOf{"pop", 2}, static_cast<const node*>(cell));
  // 3. Hand the unlinked cell back to the free store; only its value, kept in x, remains.
  delete cell;
  watch(common::StepOf{"pop", 3});
  return x;
}

// Pops every value off `stk`, handing back all its cells; `stk` is then empty and its header
// can be deleted. Linear in the number of cells. `watch` sees the steps of each pop.
template <typename Watch = common::Unwatched>
inline void releaseAll(stack* stk, Watch&& watch = Watch{}) {
  // 1. Pop the top value, and with it the top cell, until no cell is left.
  while (!isEmpty(stk)) {
    pop(stk, watch);
  }
}

// Returns the top value of `stk`, leaving it in place; returns -1, as pop does, when the stack
// is empty. Constant time.
inline std::int32_t top(const stack* stk) {
  if (isEmpty(stk)) {
    return emptySentinel;
  }
  return stk->top->data;
}

// Checks the invariant: the chain from top ends in null after exactly cnt cells, and cnt lies
// between 0 and capacity. Linear in the number of cells; meant for tests.
inline bool isCappedStack(const stack* stk) {
  return stk->cnt >= 0 && stk->cnt <= capacity && common::chainHasLength(stk->top, stk->cnt);
}

} // namespace pilecap
