// chainwalk: a null-terminated singly linked list of integers, walked by recursion.
//
// Invariant: the chain from the first cell through next ends in null after finitely many
// cells; an empty list is a null pointer.
//
// Each walk handles the first cell and leaves the rest of the list to a call on its next, so
// it takes time proportional to the length n of the list and n + 1 nested calls (the last one
// meets the end); a very long list can exhaust the call stack. The release walk hands the cells
// back last cell first and traces every level, the one that meets the end included.
#pragma once

#include "cells.hpp"
#include "pointer_form.hpp"

#include <cstdint>
#include <iostream>

namespace chainwalk {

using common::node;

// Returns a new cell from the free store holding `x`, linked to nothing. Constant time.
inline node* makeCell(std::int32_t x) {
  node* cell = new node{}; // zero-filled: data 0, next null
  cell->data = x;
  return cell;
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
inline void delete_recursive(node* Head, std::ostream& out = std::cout) {
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(Head);
  if (Head == nullptr) {
    out << "Empty list" << std::endl;
  } else {
    delete_recursive(Head->next, out);
    delete Head;
  }
  out << "Head = " << common::pointerForm(address) << std::endl << std::endl;
}

} // namespace chainwalk
