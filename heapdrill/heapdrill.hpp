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
//
// The operations are the textbook heap's, each a named helper the next one calls: exch swaps two
// slots; swim sifts an element up, sink sifts one down; insert stores the new element in the
// first free slot and calls swim, remove moves the last element into slot 1 and calls sink.
// insert, remove, swim and sink each take an optional watcher (common/trace.hpp): a template
// parameter whose default does nothing, called after each numbered step that moves or settles an
// element (the store, each exchange, the comparison that stops a sift) with the slots that step
// touched; insert and remove hand theirs down to swim and sink. A tool that shows the heap step
// by step passes its own; the program passes none, and the calls compile to nothing.
#pragma once

#include "common/refusal.hpp"
#include "common/trace.hpp"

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

// The worked example: the values the read-me's session inserts after its count of 5, and the
// ones the walkthrough inserts when given none.
inline constexpr std::int32_t workedExample[] = {4, 9, 1, 7, 3};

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

// Moves the element in slot k up to its place: while its parent is strictly greater, the two
// are exchanged and the sift goes on from the parent's slot, so a value equal to its parent
// stays below it. The sift ends at the root (slot 1) at the latest; the sentinel in slot 0
// alone would not stop -2147483648, which lies below it. The watcher sees each exchange with the
// parent's slot and k, and the stop with the two slots compared (k alone at the root). Time
// proportional to log k: at most 9 exchanges.
template <typename Watcher = common::Unwatched>
inline void swim(std::int32_t k, Watcher&& watch = Watcher{}) {
  const std::int32_t element = heap[k];
  // 1. While the element is below the root and its parent is strictly greater, exchange the
  //    two and go on from the parent's slot.
  while (k > 1 && heap[k / 2] > element) {
    exch(k, k / 2);
    watch(common::StepOf{"swim", 1}, k / 2, k);
    k = k / 2;
  }
  // 2. The sift stops: at the root, or below a parent that is not greater.
  if (k > 1) {
    watch(common::StepOf{"swim", 2}, k / 2, k);
  } else {
    watch(common::StepOf{"swim", 2}, k);
  }
}

// Moves the element in slot k down to its place: each time it is exchanged with its smaller
// child (the left one of two equal children), until it is no greater than that child or has
// none. The watcher sees each exchange with k and the child's slot, and the stop with the two
// slots compared, or with k alone where it has no child (or no longer holds an element). Time
// proportional to the height below k: at most 9 exchanges.
template <typename Watcher = common::Unwatched>
inline void sink(std::int32_t k, Watcher&& watch = Watcher{}) {
  while (2 * k <= heapSize) {
    // 1. Choose the smaller child: the left one, unless the right one is strictly smaller.
    std::int32_t child = 2 * k;
    if (child < heapSize && heap[child] > heap[child + 1]) {
      ++child;
    }
    // 2. The sift stops above a child that is not smaller.
    if (heap[k] <= heap[child]) {
      watch(common::StepOf{"sink", 2}, k, child);
      return;
    }
    // 3. Exchange the element with that child and go on from the child's slot.
    exch(k, child);
    watch(common::StepOf{"sink", 3}, k, child);
    k = child;
  }
  // 4. The sift stops at a slot without children.
  watch(common::StepOf{"sink", 4}, k);
}

// Adds `element`: stores it in the first free slot, then sifts it up with swim. A full heap
// (capacity elements) takes nothing and is left unchanged. The watcher sees the full heap's
// refusal, the store with the slot, and every step of swim. Time proportional to log n.
template <typename Watcher = common::Unwatched>
inline void insert(std::int32_t element, Watcher&& watch = Watcher{}) {
  // 1. A full heap takes nothing.
  if (heapSize == capacity) {
    watch(common::StepOf{"insert", 1});
    return;
  }
  // 2. Store the element in the first free slot, after the last element.
  ++heapSize;
  heap[heapSize] = element;
  watch(common::StepOf{"insert", 2}, heapSize);
  // 3. Sift it up to its place.
  swim(heapSize, watch);
}

// Takes out and returns the smallest element: the last element is moved into slot 1 and sifted
// down with sink. On an empty heap nothing changes and the answer is the sentinel -2147483647,
// which cannot be told apart from a stored -2147483647; a caller that must tell them apart tests
// heapSize first. The watcher sees the empty heap's answer, the move into slot 1 with that slot,
// and every step of sink. Time proportional to log n.
template <typename Watcher = common::Unwatched>
inline std::int32_t remove(Watcher&& watch = Watcher{}) {
  // 1. An empty heap changes nothing and answers the sentinel.
  if (heapSize == 0) {
    watch(common::StepOf{"remove", 1});
    return sentinel;
  }
  // 2. Take the smallest element out of slot 1 and move the last element into its place.
  const std::int32_t smallest = heap[1];
  heap[1] = heap[heapSize];
  --heapSize;
  watch(common::StepOf{"remove", 2}, 1);
  // 3. Sift that element down to its place, and answer the smallest.
  sink(1, watch);
  return smallest;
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
