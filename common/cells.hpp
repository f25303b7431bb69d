// The linked cell and the stack header that several programs build on.
//
// A `node` is one cell of a singly linked structure of integers: its value and the link to the
// following cell (null at the end). A `stack` is the header of a linked stack: `cnt` cells chain
// from `top` (the most recently pushed) through `next` down to the oldest one, whose `next` is
// null; the stack is empty exactly when `cnt` is 0.
//
// Both are plain records. Each program brings its own operations on them, because their limits
// differ (a capped stack, an unbounded one, a ring). Writing `new node{}` makes a cell that
// starts zero-filled (data 0, next null), ready to be given its value and link.
#pragma once

#include <cstdint>

namespace common {

struct node {
  std::int32_t data;
  node* next;
};

struct stack {
  std::int32_t cnt;
  node* top;
};

// Tells whether the chain of cells that starts at `first` ends in null after exactly `count`
// cells. It walks at most count + 1 cells, so a chain that is too long, or that loops, is
// reported rather than walked forever. Works for any cell record with a `next` link; meant for
// the invariant checks that tests assert after every change.
template <typename Cell> bool chainHasLength(const Cell* first, std::int32_t count) {
  std::int32_t cells = 0;
  for (const Cell* cell = first; cell != nullptr; cell = cell->next) {
    if (++cells > count) {
      return false;
    }
  }
  return cells == count;
}

} // namespace common
