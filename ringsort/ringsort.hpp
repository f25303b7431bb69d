// ringsort: a circular singly linked list (a ring) of integers, and its selection sort into a
// second ring.
//
// Invariant: a ring is empty exactly when its head is null; otherwise following next from the
// head visits every cell once and comes back to the head (a lone cell links to itself).
//
// The ring is reached only through its head, so the cell before the head (the last cell) is
// found by walking the whole ring: insertAtFirst and insertAtEnd take time linear in the length
// of the ring, and so do remove, release and the checks. The selection sort scans the whole
// remaining ring for each value it moves, so it takes time quadratic in the length. Cells are
// taken from the free store by the insertions and handed back by remove and release.
#pragma once

#include "cells.hpp"

#include <cstdint>
#include <vector>

namespace ringsort {

using common::node;

// Returns the last cell of the non-empty ring at `head`: the one whose next is the head. Linear
// in the length of the ring.
inline node* lastCell(node* head) {
  node* last = head;
  while (last->next != head) {
    last = last->next;
  }
  return last;
}

// Links a new cell holding `key` in between the last cell and the head of the ring at *Head and
// returns it. An empty ring becomes that one cell, linked to itself, with *Head pointing to it;
// otherwise *Head is left alone, so the new cell ends the ring. Linear in the length of the ring.
inline node* linkBeforeHead(node** Head, std::int32_t key) {
  node* cell = new node{};
  cell->data = key;
  if (*Head == nullptr) {
    cell->next = cell;
    *Head = cell;
  } else {
    lastCell(*Head)->next = cell;
    cell->next = *Head;
  }
  return cell;
}

// Puts a new cell holding `key` at the front of the ring at *Head: it becomes the head. Linear
// in the length of the ring (the last cell must be relinked to the new head).
inline void insertAtFirst(node** Head, std::int32_t key) {
  *Head = linkBeforeHead(Head, key);
}

// Puts a new cell holding `key` at the end of the ring at *Head, just before the head; the head
// stays, unless the ring was empty. Linear in the length of the ring.
inline void insertAtEnd(node** Head, std::int32_t key) {
  linkBeforeHead(Head, key);
}

// Unlinks and releases one cell holding `value` from the ring at *Head: the head when it holds
// the value (its successor becomes the head, or the ring becomes empty when it was the only
// cell), otherwise the first such cell after the head. An empty ring, or one without `value`,
// is left unchanged. Linear in the length of the ring.
inline void remove(node** Head, std::int32_t value) {
  node* head = *Head;
  // 1. An empty ring holds nothing to remove.
  if (head == nullptr) {
    return;
  }
  // 2. The head holds the value: close the ring around it and move the head on.
  if (head->data == value) {
    if (head->next == head) {
      *Head = nullptr;
    } else {
      lastCell(head)->next = head->next;
      *Head = head->next;
    }
    delete head;
    return;
  }
  // 3. Walk on from the cell after the head, keeping the cell before the current one; the walk
  //    ends without a change when it comes back to the head.
  node* before = head;
  for (node* cell = head->next; cell != head; before = cell, cell = cell->next) {
    if (cell->data == value) {
      before->next = cell->next;
      delete cell;
      return;
    }
  }
}

// Moves every value of the ring at *head1, smallest first, to the end of the ring at *head2,
// which therefore ends in ascending order when it starts empty; *head1 ends empty. Repeated
// values are moved one copy at a time. Quadratic in the length of the first ring.
inline void selectionSort(node** head1, node** head2) {
  while (*head1 != nullptr) {
    // a. Scan the ring once, from the cell after the head back round to the head, for its
    //    smallest value.
    std::int32_t min = (*head1)->data;
    for (const node* temp = (*head1)->next; temp != *head1; temp = temp->next) {
      if (temp->data < min) {
        min = temp->data;
      }
    }
    // b. That value goes to the end of the second ring...
    insertAtEnd(head2, min);
    // c. ...and one cell holding it leaves the first ring.
    remove(head1, min);
  }
}

// Releases every cell of the ring at *Head and leaves it empty. Linear in the length of the
// ring; no cell is read after it is released.
inline void release(node** Head) {
  node* head = *Head;
  if (head == nullptr) {
    return;
  }
  node* cell = head->next;
  while (cell != head) {
    node* following = cell->next;
    delete cell;
    cell = following;
  }
  delete head;
  *Head = nullptr;
}

// Checks the invariant for a ring expected to hold `count` cells: `head` is null when `count`
// is 0; otherwise the walk along next from the head meets no null and comes back to the head
// after exactly `count` cells. Takes at most `count` + 1 steps, so a broken ring that loops
// without passing the head again is reported rather than walked forever. Meant for tests.
inline bool isRing(const node* head, std::int32_t count) {
  if (head == nullptr) {
    return count == 0;
  }
  std::int32_t cells = 1;
  for (const node* cell = head->next; cell != head; cell = cell->next) {
    if (cell == nullptr || ++cells > count) {
      return false;
    }
  }
  return cells == count;
}

// Returns the values of the ring at `head` in ring order, starting at the head (none for an
// empty ring). The ring must be well formed (see isRing). Linear in its length; meant for tests.
inline std::vector<std::int32_t> values(const node* head) {
  std::vector<std::int32_t> found;
  if (head == nullptr) {
    return found;
  }
  const node* cell = head;
  do {
    found.push_back(cell->data);
    cell = cell->next;
  } while (cell != head);
  return found;
}

} // namespace ringsort
