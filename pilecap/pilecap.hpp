// pilecap: a linked stack of integers that holds at most eight values.
//
// Invariant: 0 <= cnt <= capacity, and exactly cnt cells chain from top through next to null.
//
// Every operation takes constant time. A push onto a full stack is dropped without notice; a pop
// from an empty stack answers the sentinel -1, which cannot be told apart from a stored -1.
// Cells are taken from the free store by push and handed back by pop.
#pragma once

#include "cells.hpp"

#include <cstdint>

namespace pilecap {

using common::node;
using common::stack;

inline constexpr std::int32_t capacity = 8;

// What pop and top answer for an empty stack.
inline constexpr std::int32_t emptySentinel = -1;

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
// `x` is lost. Constant time.
inline void push(std::int32_t x, stack* stk) {
  if (isFull(stk)) {
    return;
  }
  node* cell = new node{};
  cell->data = x;
  cell->next = stk->top;
  stk->top = cell;
  ++stk->cnt;
}

// Takes the top value off `stk`, releases its cell and returns the value; returns -1 and
// changes nothing when the stack is empty. Constant time.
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
