// The walkthrough of heapdrill: the array min-heap after each insertion and after the removal
// of its smallest element, shown as its slots with their numbers and, up to 31 elements, as
// the tree those slots form (slot i's children are slots 2i and 2i + 1), with the exchanges of
// each sift. The array and its operations are heapdrill's own; the exchanges are read off by
// comparing the slots before and after each operation.
#pragma once

#include "../heapdrill/heapdrill.hpp"
#include "arguments.hpp"
#include "draw_tree.hpp"
#include "lines.hpp"
#include "program.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The most elements drawn as a tree: five full levels fit in 80 columns.
inline constexpr std::int32_t largestHeapTree = 31;

// The program-wide heap as drawSideways sees it: the handle is a slot number, slot 1 the root.
struct HeapView {
  using Handle = std::int32_t;

  static Handle root() { return 1; }
  static Handle none() { return 0; }
  static bool present(Handle slot) { return slot >= 1 && slot <= heapdrill::heapSize; }
  static Handle left(Handle slot) { return 2 * slot; }
  static Handle right(Handle slot) { return 2 * slot + 1; }
  static std::string label(Handle slot, Handle) {
    return std::to_string(heapdrill::heap[slot]) + " (slot " + std::to_string(slot) + ")";
  }
};

// Writes slots 1 to heapSize of the heap as rows of slot numbers over their values, as many
// columns to a row as fit in 80 columns (all columns as wide as the widest entry), or
// "(empty heap)". Linear in the number of elements.
inline void drawHeapArray(std::ostream& out) {
  const std::int32_t size = heapdrill::heapSize;
  if (size <= 0) {
    out << "(empty heap)" << std::endl;
    return;
  }
  std::size_t width = std::to_string(size).size();
  for (std::int32_t slot = 1; slot <= size; ++slot) {
    width = std::max(width, std::to_string(heapdrill::heap[slot]).size());
  }
  const std::string slotLabel = "slot ";
  const std::string valueLabel = "value";
  const std::int32_t perRow =
      static_cast<std::int32_t>((lineWidth - slotLabel.size()) / (width + 1));
  for (std::int32_t first = 1; first <= size; first += perRow) {
    if (first > 1) {
      out << std::endl;
    }
    std::string slots = slotLabel;
    std::string values = valueLabel;
    for (std::int32_t slot = first; slot <= size && slot < first + perRow; ++slot) {
      const std::string number = std::to_string(slot);
      const std::string value = std::to_string(heapdrill::heap[slot]);
      slots += std::string(width + 1 - number.size(), ' ') + number;
      values += std::string(width + 1 - value.size(), ' ') + value;
    }
    out << slots << std::endl << values << std::endl;
  }
}

// Draws the heap: its slots, then, for at most 31 elements, the tree they form, drawn sideways
// with the right child above. Linear in the number of elements.
inline void drawHeap(std::ostream& out) {
  drawHeapArray(out);
  if (heapdrill::heapSize == 0) {
    return;
  }
  out << std::endl;
  if (heapdrill::heapSize > largestHeapTree) {
    out << "(more than " << largestHeapTree << " elements: the slots alone)" << std::endl;
    return;
  }
  drawSideways(out, HeapView{}, "(empty heap)");
}

// A copy of the heap's slots, indexed by slot number as the array is.
struct HeapSlots {
  std::vector<std::int32_t> values;

  std::int32_t operator[](std::int32_t slot) const {
    return values[static_cast<std::size_t>(slot)];
  }
};

// Returns the slots an element inserted as `x` passed on its way up: slot `size` (where it was
// stored) first, then each parent it was exchanged with, ending at the slot that now holds it,
// read off the slots `after` the insertion: below x's final slot the path holds the parents
// moved down, each greater than x; at it, x. Time proportional to log size.
inline std::vector<std::int32_t> siftUpSlots(const HeapSlots& after, std::int32_t size,
                                             std::int32_t x) {
  std::vector<std::int32_t> path{size};
  for (std::int32_t slot = size; slot > 1 && after[slot] > x;) {
    slot /= 2;
    path.push_back(slot);
  }
  return path;
}

// Returns the slots the last element `moved` passed on its way down after a removal that left
// `size` elements: slot 1 first, then each child it was exchanged with, read off the slots
// `before` and `after` the removal: each slot above its final one now holds the child that
// came up, which was smaller than `moved` (the left one of two equal children). Time
// proportional to log size.
inline std::vector<std::int32_t> siftDownSlots(const HeapSlots& before, const HeapSlots& after,
                                               std::int32_t size, std::int32_t moved) {
  std::vector<std::int32_t> path{1};
  for (std::int32_t slot = 1; after[slot] < moved && 2 * slot <= size;) {
    slot = (before[2 * slot] == after[slot] || 2 * slot + 1 > size) ? 2 * slot : 2 * slot + 1;
    path.push_back(slot);
  }
  return path;
}

// Returns "V (slot S)" for the value `value` in slot `slot`.
inline std::string inSlot(std::int32_t value, std::int32_t slot) {
  const std::string space(1, unbrokenSpace);
  return std::to_string(value) + space + "(slot" + space + std::to_string(slot) + ")";
}

// The program-wide slots as they are now.
inline HeapSlots heapSlots() {
  return HeapSlots{
      std::vector<std::int32_t>(std::begin(heapdrill::heap), std::end(heapdrill::heap))};
}

// Inserts `x` with heapdrill::insert and says where it was stored and which parents its upward
// sift exchanged it with. Copies all 1000 slots twice; the sift itself takes time proportional
// to log n.
inline void showInsertion(std::ostream& out, std::int32_t x) {
  const HeapSlots before = heapSlots();
  heapdrill::insert(x);
  const std::int32_t size = heapdrill::heapSize;
  const std::vector<std::int32_t> path = siftUpSlots(heapSlots(), size, x);
  std::string text = "Insert " + std::to_string(x) + ": it goes into slot " + std::to_string(size);
  if (size == 1) {
    say(out, text + " and is the root; there is nothing to sift.");
    return;
  }
  text += ", the first free one";
  if (path.size() == 1) {
    say(out, text + ", and stays: its parent " + inSlot(before[size / 2], size / 2) +
                 " is not greater.");
    return;
  }
  text += ", and sifts up:";
  for (std::size_t i = 1; i < path.size(); ++i) {
    text += " exchanged with its parent " + inSlot(before[path[i]], path[i]) + ",";
  }
  const std::int32_t last = path.back();
  if (last == 1) {
    say(out, text + " and is now the root.");
  } else {
    say(out, text + " and stops below " + inSlot(before[last / 2], last / 2) +
                 ", which is not greater.");
  }
}

// Removes the smallest element with heapdrill::remove and says what it answered, which element
// moved into slot 1 and which children its downward sift exchanged it with. On an empty heap it
// says so and removes nothing. Copies all 1000 slots twice; the sift itself takes time
// proportional to log n.
inline void showRemoval(std::ostream& out) {
  if (heapdrill::heapSize == 0) {
    say(out, "Remove: the heap is empty, so nothing is taken out (remove would answer the "
             "sentinel " +
                 std::to_string(heapdrill::sentinel) + ").");
    return;
  }
  const HeapSlots before = heapSlots();
  const std::int32_t oldSize = heapdrill::heapSize;
  const std::int32_t answer = heapdrill::remove();
  const std::int32_t size = heapdrill::heapSize;
  std::string text =
      "Remove the smallest: remove answers " + std::to_string(answer) + ", taken from slot 1";
  if (size == 0) {
    say(out, text + ", the only element; the heap is now empty.");
    return;
  }
  const std::int32_t moved = before[oldSize];
  const HeapSlots after = heapSlots();
  const std::vector<std::int32_t> path = siftDownSlots(before, after, size, moved);
  text += "; the last element, " + inSlot(moved, oldSize) + ", moves into slot 1";
  if (path.size() > 1) {
    text += " and sifts down:";
    for (std::size_t i = 1; i < path.size(); ++i) {
      text += " exchanged with its smaller child " + inSlot(before[path[i]], path[i]) + ",";
    }
    text += " and stops in slot " + std::to_string(path.back());
  } else {
    text += " and stays there";
  }
  const std::int32_t child = 2 * path.back();
  if (child > size) {
    say(out, text + ": it has no child.");
  } else if (child == size) {
    say(out, text + ": its only child " + inSlot(after[child], child) + " is not smaller.");
  } else {
    const std::int32_t smaller = after[child + 1] < after[child] ? child + 1 : child;
    say(out, text + ": its smaller child " + inSlot(after[smaller], smaller) + " is not smaller.");
  }
}

// The values heapdrill's worked example inserts.
inline const std::vector<std::int32_t>& workedExample() {
  static const std::vector<std::int32_t> values{4, 9, 1, 7, 3};
  return values;
}

// Replays heapdrill's scenario on `values` (at most 999): inserts each, drawing the heap after
// every insertion, then removes the smallest element and draws the heap again. The heap is
// heapdrill's program-wide array, reset first. Quadratic in the number of values, for the
// drawings.
inline void walkHeapdrill(std::ostream& out, const std::vector<std::int32_t>& values) {
  heapdrill::reset();
  say(out, "heapdrill: a min-heap in slots 1 to 999 of one array; slot 0 holds the sentinel " +
               std::to_string(heapdrill::heap[0]) +
               ". Slot i's children are slots 2i and 2i+1, and no parent is greater than its "
               "child. The tree is drawn sideways, right children above.");
  out << std::endl;
  for (const std::int32_t x : values) {
    showInsertion(out, x);
    out << std::endl;
    drawHeap(out);
    out << std::endl;
  }
  showRemoval(out);
  out << std::endl;
  drawHeap(out);
}

// Writes the walk of heapdrill for the arguments `args` directly, or returns their refusal.
inline std::string directHeapdrill(const std::vector<std::string>& args, std::ostream& out,
                                   std::uint32_t clockSeed) {
  (void)clockSeed;
  if (args.size() > static_cast<std::size_t>(heapdrill::capacity)) {
    return "heapdrill: " + std::to_string(args.size()) + " values; the heap holds at most 999";
  }
  const Arguments read = readArguments("heapdrill", args, false, heapdrill::capacity);
  if (!read.refusal.empty()) {
    return read.refusal;
  }
  walkHeapdrill(out, read.numbers.empty() ? workedExample() : read.numbers);
  return "";
}

// The entry of heapdrill in the table of programs.
inline const Program heapdrillProgram{"heapdrill",
                                      "heapdrill [VALUE...]",
                                      "array min-heap: insert the values, remove the top",
                                      "heapdrill/heapdrill.hpp",
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      directHeapdrill};

} // namespace walkthrough
