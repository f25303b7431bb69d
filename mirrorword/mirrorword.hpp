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
//
// Watching the steps: push, enqueue, pop and dequeue, and the two loops of the test built on
// them, fillStackAndQueue and comparePairs, each take an optional watcher (common/trace.hpp) as
// their last argument. Its default, common::Unwatched, does nothing and compiles away, so run
// costs what it cost before; a tool that shows the test at work passes its own. Each operation
// calls it after every numbered step of its comments, with the cell the step touched while
// that cell still lives, and passes it down to the operations it calls. The checks a word
// must pass before it is judged are one function, refusalOf, so that whoever hands a word to
// the test refuses exactly what run refuses, for the same reasons.
#pragma once

#include "common/cells.hpp"
#include "common/read_number.hpp"
#include "common/refusal.hpp"
#include "common/trace.hpp"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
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
// `x` is lost. `watch` sees step 1 with no cell, steps 2 and 3 with the new cell. Constant time.
template <typename Watch = common::Unwatched>
inline void push(char x, stackSpace* stk, Watch&& watch = Watch{}) {
  // 1. A full stack takes no more: `x` is dropped and nothing changes.
  if (isFull_stack(stk)) {
    watch(common::StepOf{"push", 1});
    return;
  }
  // 2. A new cell holds `x` and links to the old top (null on an empty stack).
  node* cell = new node{};
  cell->data = x;
  cell->next = stk->top;
  watch(common::StepOf{"push", 2}, cell);
  // 3. The new cell becomes the top, and the stack holds one more.
  stk->top = cell;
  ++stk->cnt;
  watch(common::StepOf{"push", 3}, cell);
}

// Takes the top character off `stk`, releases its cell and returns the character; returns '0'
// and changes nothing when the stack is empty. `watch` sees step 1 and step 3 with no cell, and
// step 2 with the unlinked cell, before it is released. Constant time.
template <typename Watch = common::Unwatched>
inline char pop(stackSpace* stk, Watch&& watch = Watch{}) {
  // 1. An empty stack has nothing to give: pop answers '0' and nothing changes.
  if (isEmpty_stack(stk)) {
    watch(common::StepOf{"pop", 1});
    return emptyAnswer;
  }
  // 2. The top cell is unlinked: top moves to the cell below it (null when it was the last),
  // and the stack holds one fewer.
  node* cell = stk->top;
  stk->top = cell->next;
  --stk->cnt;
  watch(common::StepOf{"pop", 2}, cell);
  // 3. The unlinked cell's character is kept and the cell released; pop answers the character.
  const char x = cell->data;
  delete cell;
  watch(common::StepOf{"pop", 3});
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
// `x` is lost. `watch` sees step 1 with no cell, steps 2 to 4 with the new cell. Constant time.
template <typename Watch = common::Unwatched>
inline void enqueue(char x, queueSpace* q, Watch&& watch = Watch{}) {
  // 1. A full queue takes no more: `x` is dropped and nothing changes.
  if (isFull_queue(q)) {
    watch(common::StepOf{"enqueue", 1});
    return;
  }
  // 2. A new cell holds `x`; it is to be the last cell, so it links to null.
  node* cell = new node{};
  cell->data = x;
  cell->next = nullptr;
  watch(common::StepOf{"enqueue", 2}, cell);
  // 3. The cell is linked in: it becomes the front of an empty queue, or the rear links to it.
  if (isEmpty_queue(q)) {
    q->front = cell;
  } else {
    q->rear->next = cell;
  }
  watch(common::StepOf{"enqueue", 3}, cell);
  // 4. The cell becomes the rear, and the queue holds one more.
  q->rear = cell;
  ++q->cnt;
  watch(common::StepOf{"enqueue", 4}, cell);
}

// Takes the front character out of `q`, releases its cell and returns the character; returns
// '0' and changes nothing when the queue is empty. `watch` sees step 1 and step 3 with no cell,
// and step 2 with the unlinked cell, before it is released. Constant time.
template <typename Watch = common::Unwatched>
inline char dequeue(queueSpace* q, Watch&& watch = Watch{}) {
  // 1. An empty queue has nothing to give: dequeue answers '0' and nothing changes.
  if (isEmpty_queue(q)) {
    watch(common::StepOf{"dequeue", 1});
    return emptyAnswer;
  }
  // 2. The front cell is unlinked: front moves to the cell after it (null once the last cell
  // goes, and rear is then not read), and the queue holds one fewer.
  node* cell = q->front;
  q->front = cell->next;
  --q->cnt;
  watch(common::StepOf{"dequeue", 2}, cell);
  // 3. The unlinked cell's character is kept and the cell released; dequeue answers the
  // character.
  const char x = cell->data;
  delete cell;
  watch(common::StepOf{"dequeue", 3});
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

// Tells whether `c` is white space as reading a word with >> in the default ("C") locale sees
// it: space, tab, line feed, vertical tab, form feed and carriage return. Such a byte ends a
// word; every other byte, the null byte and those above 127 included, belongs to one. Constant
// time.
inline bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Returns why the palindrome test refuses `word`, or nothing when it judges it: a word must hold
// some byte that is not white space, must hold no white space (reading a word stops at the
// first, so a longer text would be judged on its first word alone), and must have at most
// `capacity` letters, since structures of `capacity` cells would drop the letters past that
// count and judge only the first ones. run reads its word with >>, which yields no white
// space, and an empty word only when the input holds none. Linear in the length of the word.
inline std::optional<std::string> refusalOf(const std::string& word) {
  std::size_t letters = 0;
  std::size_t spaces = 0;
  for (const char c : word) {
    if (isLetter(c)) {
      ++letters;
    } else if (isWhiteSpace(c)) {
      ++spaces;
    }
  }
  if (spaces == word.size()) {
    return std::string("the input holds no word to check");
  }
  if (spaces > 0) {
    return std::string("the word holds white space, which ends a word");
  }
  if (letters > static_cast<std::size_t>(capacity)) {
    return "the word has more than " + std::to_string(capacity) +
           " letters; the stack and the queue hold " + std::to_string(capacity);
  }
  return std::nullopt;
}

// Pushes each letter of `word` onto `stk` and enqueues it into `q`, skipping every other byte,
// so that the stack holds the letters reversed from its top and the queue holds them in order
// from its front. A word refusalOf passes fits in both. `watch` is passed to push and enqueue.
// Linear in the length of the word.
template <typename Watch = common::Unwatched>
inline void fillStackAndQueue(const std::string& word, stackSpace* stk, queueSpace* q,
                              Watch&& watch = Watch{}) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    // 1. A letter goes onto the stack and into the queue; every other byte is skipped.
    if (isLetter(word[i])) {
      push(word[i], stk, watch);
      enqueue(word[i], q, watch);
    }
  }
}

// Takes the letters back one pair at a time, one popped from `stk` (the letters backwards) and
// one dequeued from `q` (the letters forwards), and returns how many pairs differ: 0 exactly
// when the letters read the same backwards. Both must hold the same letters, as
// fillStackAndQueue leaves them: they then run empty together and every cell is released.
// `watch` is passed to pop and dequeue, and sees step 2 with the two characters compared and
// step 3 with none. Linear in the number of letters.
template <typename Watch = common::Unwatched>
inline std::int32_t comparePairs(stackSpace* stk, queueSpace* q, Watch&& watch = Watch{}) {
  std::int32_t mismatches = 0;
  while (!isEmpty_stack(stk) && !isEmpty_queue(q)) {
    // 1. One pair: the last letter still stacked and the first still queued.
    const char backwards = pop(stk, watch);
    const char forwards = dequeue(q, watch);
    // 2. The two are compared, and a pair that differs is counted.
    if (backwards != forwards) {
      ++mismatches;
    }
    watch(common::StepOf{"comparePairs", 2}, backwards, forwards);
  }
  // 3. Both are empty: the word is a palindrome exactly when no pair differed.
  watch(common::StepOf{"comparePairs", 3});
  return mismatches;
}

// Prompts on `out`, reads one whitespace-delimited word from `in` and writes on `out` whether
// its letters read the same backwards, with no line break after the verdict. Returns the exit
// status: 0 after a verdict. Returns 1, with no verdict and a line on `err` that says why, when
// reading `in` failed, `in` holds no word, or the word has more letters than the stack and the
// queue can hold (the reasons refusalOf gives). Only that one word is taken from `in`; the rest
// stays unread.
// Linear in the length of the word.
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
  in >> str;
  // A read that failed (a directory, a device's error) is no end of input: it is refused as a
  // failed read, and a word cut short by it is not judged.
  if (common::readFailed(in)) {
    common::refuse(err, "mirrorword", "reading the input failed before the word to check");
    return 1;
  }
  // The word stays empty when the input holds none. One the test cannot judge, none or one of
  // more letters than the stack and the queue hold, is refused with refusalOf's reason.
  if (const std::optional<std::string> why = refusalOf(str)) {
    common::refuse(err, "mirrorword", *why);
    return 1;
  }

  // 3. Each letter goes onto the stack and into the queue; every other byte is skipped.
  fillStackAndQueue(str, &myStack, &myQueue);

  // 4. Compare the letters backwards (stack) with the letters forwards (queue), one pair at a
  // time. Both hold the same letters, so they run empty together and every cell is released.
  mismatches = comparePairs(&myStack, &myQueue);

  // 5. The verdict, with no line break, written out before returning.
  if (mismatches == 0) {
    out << "The string is palindrome." << std::flush;
  } else {
    out << "The string is not palindrome." << std::flush;
  }

  return 0;
}

} // namespace mirrorword
