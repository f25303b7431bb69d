// chainwalk: a null-terminated singly linked list of integers, walked by recursion.
//
// Invariant: the chain from the first cell through next ends in null after finitely many
// cells; an empty list is a null pointer.
//
// Each walk handles the first cell and leaves the rest of the list to a call on its next, so
// it takes time proportional to the length n of the list and n + 1 nested calls (the last one
// meets the end); a very long list can exhaust the call stack. The release walk hands the cells
// back last cell first and traces every level, the one that meets the end included.
//
// Watching: linkInOrder and delete_recursive take an optional observer (common/trace.hpp), a
// last template argument whose default does nothing, called after each numbered step with what
// the step touched. count_list_recursive and print_list_recursive change nothing and are not
// watched.
#pragma once

#include "common/cells.hpp"
#include "common/pointer_form.hpp"
#include "common/trace.hpp"

#include <cstddef>
#include <cstdint>
#include <iostream>

namespace chainwalk {

using common::node;

// The values the program links into its list, first to last.
inline constexpr std::int32_t scenario[] = {8, 11, 32, 76, 52};

// The words of the release trace: the level that meets the end writes endOfListLine; every
// level then writes headLead and the address it was given.
inline constexpr const char* endOfListLine = "Empty list";
inline constexpr const char* headLead = "Head = ";

// Returns a new cell from the free store holding `x`, linked to nothing. Constant time.
inline node* makeCell(std::int32_t x) {
  node* cell = new node{}; // zero-filled: data 0, next null
  cell->data = x;
  return cell;
}

// Links a new cell for each of the `count` values at `values` into a list in their order and
// returns its first cell (null when `count` is 0). Linear in `count`: the last cell is kept, so
// each new cell is attached without walking the list.
//
// `watch` is called after step 1 with the head so far (null before the first cell is linked)
// and the new cell, which is not linked yet; after step 2 with the head and the cell just
// linked.
template <typename Watch = common::Unwatched>
inline node* linkInOrder(const std::int32_t* values, std::size_t count, Watch&& watch = Watch{}) {
  node* head = nullptr;
  node* last = nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    // 1. Make a cell holding the value, linked to nothing.
    node* temp = makeCell(values[i]);
    watch(common::StepOf{"linkInOrder", 1}, static_cast<const node*>(head),
          static_cast<const node*>(temp));
    // 2. Attach it: the first cell becomes the head, each later one the next of the cell
    //    before it; it is the last cell now.
    if (last == nullptr) {
      head = temp;
    } else {
      last->next = temp;
    }
    last = temp;
    watch(common::StepOf{"linkInOrder", 2}, static_cast<const node*>(head),
          static_cast<const node*>(temp));
  }
  return head;
}

// Returns the number of cells from `Head` to the end: 0 for an empty list, else 1 plus the
// count of the rest. Linear in the length of the list.
inline std::int32_t count_list_recursive(const node* Head) {
  if (Head == nullptr) {
    return 0;
  }
  return 1 + count_list_recursive(Head->next);
}

// Writes the values from `Head` to the end in decimal, each followed by one space; nothing for
// an empty list. Linear in the length of the list.
inline void print_list_recursive(const node* Head, std::ostream& out = std::cout) {
  if (Head == nullptr) {
    return;
  }
  out << Head->data << ' ';
  print_list_recursive(Head->next, out);
}

// Releases every cell from `Head` to the end, last cell first, and traces each level: the
// level that meets the end writes "Empty list", then every level writes "Head = " and the
// address it was given (0 at the end), followed by an empty line. Linear in the length of the
// list.
//
// The rest of the list is released before `Head`, so no level reads a released cell. The
// address is taken as a number before the cell goes: once released, even the pointer's value
// may no longer be used.
//
// `watch` is handed down to every level. It is called after step 1 with the cell the level was
// given (still held: it may be read; null at the end), and after steps 2, 3 and 4 with that
// cell's address as a number only: after step 3 the cell is released and must not be read.
template <typename Watch = common::Unwatched>
inline void delete_recursive(node* Head, std::ostream& out = std::cout, Watch&& watch = Watch{}) {
  // 1. This level is given Head: a cell of the list, or null once the end is met. Its address
  //    is kept as a number for the trace.
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(Head);
  watch(common::StepOf{"delete_recursive", 1}, static_cast<const node*>(Head));
  if (Head == nullptr) {
    // 2. The end of the list: there is nothing to release.
    out << endOfListLine << std::endl;
    watch(common::StepOf{"delete_recursive", 2}, address);
  } else {
    // 3. The rest of the list is released first, by the call on the next cell; then this cell,
    //    which is the last one left.
    delete_recursive(Head->next, out, watch);
    delete Head;
    watch(common::StepOf{"delete_recursive", 3}, address);
  }
  // 4. The trace of the level: the address it was given, then an empty line.
  out << headLead << common::pointerForm(address) << std::endl << std::endl;
  watch(common::StepOf{"delete_recursive", 4}, address);
}

} // namespace chainwalk
