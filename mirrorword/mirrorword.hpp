// mirrorword: a palindrome test that feeds the letters of a word into a linked stack and a
// linked queue of characters, then compares what comes out of each.
//
// The stack gives the letters back last in, first out, so in reverse; the queue gives them back
// first in, first out, so in the order they came. The word is a palindrome exactly when every
// pair taken one from each is equal.
//
// Invariant: 0 <= cnt <= capacity, and exactly cnt cells chain from top (stack) or from front
// (queue) through next to null; in a non-empty queue the last of them is rear.
//
// Every operation on the stack or the queue takes constant time. A push or an enqueue into a
// full structure is dropped without notice; a pop or a dequeue from an empty one answers the
// character '0', which cannot be told apart from a stored '0'. Cells are taken from the free
// store by push and enqueue and handed back by pop and dequeue.
#pragma once

#include "cells.hpp"
#include "refusal.hpp"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace mirrorword {

// The most characters the stack and the queue each hold.
inline constexpr std::int32_t capacity = 50;

// What pop and dequeue answer for an empty structure.
inline constexpr char emptyAnswer = '0';

// One cell of the stack or the queue: a character and the link to the following cell.
// Writing `new node{}` makes a cell that starts zero-filled.
struct node {
  char data;
  node* next;
};

// A linked stack: cnt cells chain from top, the most recently pushed, down to the oldest one.
struct stackSpace {
  std::int32_t cnt;
  node* top;
};

// A linked queue: cnt cells chain from front, the oldest, to rear, the newest, whose next is
// null. While cnt is 0, front is null and rear is not read.
struct queueSpace {
  std::int32_t cnt;
  node* front;
  node* rear;
};

// --- The stack ---

// Makes `stk` an empty stack. Constant time. Cells it may still link are not released, so call
// it only on a new header.
inline void initialize(stackSpace* stk) {
  stk->top = nullptr;
  stk->cnt = 0;
}

// Tells whether `stk` holds no character. Constant time.
inline bool isEmpty_stack(const stackSpace* stk) {
  return stk->cnt == 0;
}

// Tells whether `stk` holds `capacity` characters, so that a push would be dropped. Constant
// time.
inline bool isFull_stack(const stackSpace* stk) {
  return stk->cnt == capacity;
}

// Puts `x` on top of `stk` in a new cell, unless the stack is full: then nothing changes and
// `x` is lost. Constant time.
inline void push(char x, stackSpace* stk) {
  if (isFull_stack(stk)) {
    return;
  }
  node* cell = new node{};
  cell->data = x;
  cell->next = stk->top;
  stk->top = cell;
  ++stk->cnt;
}

// Takes the top character off `stk`, releases its cell and returns the character; returns '0'
// and changes nothing when the stack is empty. Constant time.
inline char pop(stackSpace* stk) {
  if (isEmpty_stack(stk)) {
    return emptyAnswer;
  }
  node* cell = stk->top;
  const char x = cell->data;
  stk->top = cell->next;
  delete cell;
  --stk->cnt;
  return x;
}

// --- The queue ---

// Makes `q` an empty queue. Constant time. Cells it may still link are not released, so call it
// only on a new header.
inline void initialize(queueSpace* q) {
  q->cnt = 0;
  q->front = nullptr;
  q->rear = nullptr;
}

// Tells whether `q` holds no character. Constant time.
inline bool isEmpty_queue(const queueSpace* q) {
  return q->cnt == 0;
}

// Tells whether `q` holds `capacity` characters, so that an enqueue would be dropped. Constant
// time.
inline bool isFull_queue(const queueSpace* q) {
  return q->cnt == capacity;
}

// Adds `x` at the rear of `q` in a new cell, unless the queue is full: then nothing changes and
// `x` is lost. Constant time.
inline void enqueue(char x, queueSpace* q) {
  if (isFull_queue(q)) {
    return;
  }
  node* cell = new node{};
  cell->data = x;
  cell->next = nullptr;
  if (isEmpty_queue(q)) {
    q->front = cell;
  } else {
    q->rear->next = cell;
  }
  q->rear = cell;
  ++q->cnt;
}

// Takes the front character out of `q`, releases its cell and returns the character; returns
// '0' and changes nothing when the queue is empty. Constant time.
inline char dequeue(queueSpace* q) {
  if (isEmpty_queue(q)) {
    return emptyAnswer;
  }
  node* cell = q->front;
  const char x = cell->data;
  q->front = cell->next; // null once the last cell goes; rear is then not read
  delete cell;
  --q->cnt;
  return x;
}

// --- Invariant checks, meant for tests ---

// Checks the stack's invariant: cnt lies between 0 and capacity and the chain from top ends in
// null after exactly cnt cells. Linear in the number of cells.
inline bool isCappedStack(const stackSpace* stk) {
  return stk->cnt >= 0 && stk->cnt <= capacity && common::chainHasLength(stk->top, stk->cnt);
}

// Checks the queue's invariant: cnt lies between 0 and capacity, the chain from front ends in
// null after exactly cnt cells, and when there are any, the last of them is rear. Linear in the
// number of cells.
inline bool isCappedQueue(const queueSpace* q) {
  if (q->cnt < 0 || q->cnt > capacity || !common::chainHasLength(q->front, q->cnt)) {
    return false;
  }
  // The chain is sound, so it can be walked to its last cell, which must be rear.
  const node* last = q->front;
  while (last != nullptr && last->next != nullptr) {
    last = last->next;
  }
  return q->cnt == 0 || last == q->rear;
}

// --- The palindrome test ---

// Tells whether `c` is an ASCII letter, A to Z or a to z. Every other byte, including those
// above 127, is not one. The ranges are compared directly: the C library's classification is
// undefined for a negative char and would also follow the locale. Constant time.
inline bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Counts the letters of `word`. Linear in its length.
inline std::size_t countLetters(const std::string& word) {
  std::size_t letters = 0;
  for (char c : word) {
    if (isLetter(c)) {
      ++letters;
    }
  }
  return letters;
}

// Prompts on `out`, reads one whitespace-delimited word from `in` and writes on `out` whether
// its letters read the same backwards, with no line break after the verdict. Returns the exit
// status: 0 after a verdict. Returns 1, with no verdict and a line on `err` that says why, when
// `in` holds no word or the word has more letters than the stack and the queue can hold. Only
// that one word is taken from `in`; the rest stays unread. Linear in the length of the word.
inline int run(std::istream& in, std::ostream& out, std::ostream& err) {
  // 1. An empty word, no mismatch yet, an empty stack and an empty queue.
  std::string str;
  std::int32_t mismatches = 0;
  stackSpace myStack;
  queueSpace myQueue;
  initialize(&myStack);
  initialize(&myQueue);

  // 2. Prompt (visible while the program waits), then read one word, skipping white space
  // before it.
  out << "Enter a string : " << std::flush;
  if (!(in >> str)) {
    common::refuse(err, "mirrorword", "the input holds no word to check");
    return 1;
  }
  // Structures of `capacity` cells would drop the letters past that count and judge only the
  // first ones, so a longer word is refused rather than given a wrong verdict.
  if (countLetters(str) > static_cast<std::size_t>(capacity)) {
    common::refuse(err, "mirrorword",
                   "the word has more than " + std::to_string(capacity) +
                       " letters; the stack and the queue hold " + std::to_string(capacity));
    return 1;
  }

  // 3. Each letter goes onto the stack and into the queue; every other byte is skipped.
  for (std::size_t i = 0; i < str.size(); ++i) {
    if (isLetter(str[i])) {
      push(str[i], &myStack);
      enqueue(str[i], &myQueue);
    }
  }

  // 4. Compare the letters backwards (stack) with the letters forwards (queue), one pair at a
  // time. Both hold the same letters, so they run empty together and every cell is released.
  while (!isEmpty_stack(&myStack) && !isEmpty_queue(&myQueue)) {
    const char backwards = pop(&myStack);
    const char forwards = dequeue(&myQueue);
    if (backwards != forwards) {
      ++mismatches;
    }
  }

  // 5. The verdict, with no line break, written out before returning.
  if (mismatches == 0) {
    out << "The string is palindrome." << std::flush;
  } else {
    out << "The string is not palindrome." << std::flush;
  }

  return 0;
}

} // namespace mirrorword
