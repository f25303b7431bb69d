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

} // namespace common
