// heapdrill: a priority queue of integers held as a binary min-heap in one fixed array.
//
// Invariant: 0 <= heapSize <= capacity, slot 0 holds the sentinel, and heap[i / 2] <= heap[i]
// for every slot i from 2 to heapSize, so the smallest element is in slot 1.
//
// The elements occupy slots 1 to heapSize of the program-wide array `heap`; the element in slot
// i has its children in slots 2i and 2i + 1 and its parent in slot i / 2. Slot 0 is never an
// element: it holds the sentinel -2147483647, the parent of the root, which no element from
// -2147483647 up can climb past. The upward sift also stops at the root itself, so the one value
// below the sentinel, -2147483648, is kept as itself too. With 1000 slots the heap holds at most
// 999 elements, and its deepest slot lies 9 levels below the root.
//
// insert and remove take time proportional to the height, that is to log n for n elements (at
// most 9 exchanges each); reset and the listing take time linear in the array size or in n.
// Nothing is taken from the free store: the array is the whole structure.
#pragma once

#include "refusal.hpp"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace heapdrill {

// Slots of the array, counting the sentinel's slot 0.
inline constexpr std::int32_t slots = 1000;

// The most elements the heap holds: every slot but slot 0.
inline constexpr std::int32_t capacity = slots - 1;

// The value kept in slot 0: the most negative 32-bit value plus one.
inline constexpr std::int32_t sentinel = -2147483647;

// The program-wide heap: zero at program start, elements in slots 1 to heapSize.
inline std::int32_t heap[slots] = {};

// The program-wide count of elements.
inline std::int32_t heapSize = 0;

// Makes the heap empty and as at program start: every slot zero, then the sentinel stored in
// slot 0. Linear in the array size.
inline void reset() {
  for (std::int32_t i = 0; i < slots; ++i) {
    heap[i] = 0;
  }
  heap[0] = sentinel;
  heapSize = 0;
}

// Swaps the values of slots i and j. Constant time.
inline void exch(std::int32_t i, std::int32_t j) {
  const std::int32_t t = heap[i];
  heap[i] = heap[j];
  heap[j] = t;
}

// Adds `element`: stores it in the first free slot, then moves it up past every parent that is
// strictly greater, so a value equal to its parent stays below it. The sift ends at the root
// (slot 1) at the latest; the sentinel in slot 0 alone would not stop -2147483648, which lies
// below it. A full heap (capacity elements) takes nothing and is left unchanged. Time
// proportional to log n.
inline void insert(std::int32_t element) {
  if (heapSize == capacity) {
    return;
  }
  ++heapSize;
  heap[heapSize] = element;
  std::int32_t now = heapSize;
  while (now > 1 && heap[now / 2] > element) {
    exch(now, now / 2);
    now = now / 2;
  }
}

// Takes out and returns the smallest element: the last element is moved into slot 1 and then
// down, each time exchanged with its smaller child (the left one of two equal children), until
// it is no greater than that child or has none. On an empty heap nothing changes and the answer
// is the sentinel -2147483647, which cannot be told apart from a stored -2147483647; a caller
// that must tell them apart tests heapSize first. Time proportional to log n.
inline std::int32_t remove() {
  if (heapSize == 0) {
    return sentinel;
  }
  const std::int32_t x = heap[1];
  heap[1] = heap[heapSize];
  --heapSize;
  std::int32_t i = 1;
  while (2 * i <= heapSize) {
    std::int32_t child = 2 * i;
    if (child < heapSize && heap[child] > heap[child + 1]) {
      ++child; // the right child is strictly smaller
    }
    if (heap[i] <= heap[child]) {
      break;
    }
    exch(i, child);
    i = child;
  }
  return x;
}

// Writes the elements in slot order (level order, not sorted order), each followed by one
// space. Linear in the number of elements.
inline void writeHeap(std::ostream& out) {
  for (std::int32_t iter = 0; iter < heapSize; ++iter) {
    out << heap[iter + 1] << ' ';
  }
}

// Checks the invariant: heapSize between 0 and capacity, the sentinel in slot 0 and no parent
// greater than its child. Linear in the number of elements; meant for tests.
inline bool isMinHeap() {
  if (heapSize < 0 || heapSize > capacity || heap[0] != sentinel) {
    return false;
  }
  for (std::int32_t i = 2; i <= heapSize; ++i) {
    if (heap[i / 2] > heap[i]) {
      return false;
    }
  }
  return true;
}

// Runs the scenario on the given streams and returns the exit status: reads a count and that
// many integers from `in`, inserting each, lists the heap, removes and shows the smallest
// element and lists the heap again on `out`. A count outside 0 to 999, or a word that is not a
// 32-bit decimal integer (or the end of input) where a number is expected, stops the run with
// status 1 and a line on `err` that says why; what was written to `out` until then stays as it
// is.
inline int run(std::istream& in, std::ostream& out, std::ostream& err) {
  // 1. Start from an empty heap with the sentinel in slot 0.
  reset();

  // 2. Ask for the number of elements: no more than the heap holds.
  out << "# of elements : " << std::flush;
  const std::optional<std::int32_t> size =
      common::readNumberOrRefuse(in, err, "heapdrill", "the number of elements", 0, capacity);
  if (!size) {
    return 1;
  }

  // 3. Ask for each element and insert it.
  for (std::int32_t iter = 0; iter < *size; ++iter) {
    out << iter + 1 << "th element : " << std::flush;
    const std::optional<std::int32_t> element =
        common::readNumberOrRefuse(in, err, "heapdrill", "element " + std::to_string(iter + 1));
    if (!element) {
      return 1;
    }
    insert(*element);
  }

  // 4. The heap in slot order, between empty lines.
  out << std::endl << std::endl;
  writeHeap(out);
  out << std::endl << std::endl;

  // 5. The smallest element, taken out.
  if (heapSize == 0) {
    out << "The heap is empty.";
  } else {
    out << remove();
  }
  out << std::endl << std::endl;

  // 6. The heap again, without a line end after it.
  writeHeap(out);
  out << std::flush;
  return 0;
}

} // namespace heapdrill
