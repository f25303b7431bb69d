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
//
// Watching: linkBeforeHead, insertAtFirst, insertAtEnd, remove and selectionSort take an
// optional observer (common/trace.hpp), a last template argument whose default does nothing,
// called after each numbered step with the cells the step touched; a caller hands its watcher
// down to the operations it calls. The splice both insertions share is the named helper
// linkBeforeHead, and finding the cell before the head the named helper lastCell, which is not
// watched; nor are release and the checks.
#pragma once

#include "common/cells.hpp"
#include "common/trace.hpp"

#include <cstdint>
#include <vector>

namespace ringsort {

using common::node;

// The values the program puts at the front of its first ring, in that order.
inline constexpr std::int32_t scenario[] = {5, 8, 3, 7, 12, 1};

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
//
// `watch` is called after step 2 with the new cell; after step 3 with the last cell, which now
// leads to the new cell (whose next is still null: the ring is open for one step), and the new
// cell; after step 4 with the new cell, which leads to the head again.
template <typename Watch = common::Unwatched>
inline node* linkBeforeHead(node** Head, std::int32_t key, Watch&& watch = Watch{}) {
  // 1. Make the cell, zero-filled: its next is null.
  node* cell = new node{};
  cell->data = key;
  if (*Head == nullptr) {
    // 2. An empty ring becomes the one cell, linked to itself.
    cell->next = cell;
    *Head = cell;
    watch(common::StepOf{"linkBeforeHead", 2}, static_cast<const node*>(cell));
  } else {
    // 3. The last cell, found by a walk round the ring, leads to the new cell...
    node* last = lastCell(*Head);
    last->next = cell;
    watch(common::StepOf{"linkBeforeHead", 3}, static_cast<const node*>(last),
          static_cast<const node*>(cell));
    // 4. ...and the new cell leads to the head, which closes the ring again.
    cell->next = *Head;
    watch(common::StepOf{"linkBeforeHead", 4}, static_cast<const node*>(cell));
  }
  return cell;
}

// Puts a new cell holding `key` at the front of the ring at *Head: it becomes the head. Linear
// in the length of the ring (the last cell must be relinked to the new head).
//
// `watch` is handed to linkBeforeHead, then called after step 2 with the new head.
template <typename Watch = common::Unwatched>
inline void insertAtFirst(node** Head, std::int32_t key, Watch&& watch = Watch{}) {
  // 1. Link a new cell in between the last cell and the head.
  node* cell = linkBeforeHead(Head, key, watch);
  // 2. The new cell becomes the head.
  *Head = cell;
  watch(common::StepOf{"insertAtFirst", 2}, static_cast<const node*>(cell));
}

// Puts a new cell holding `key` at the end of the ring at *Head, just before the head; the head
// stays, unless the ring was empty. Linear in the length of the ring.
//
// `watch` is handed to linkBeforeHead, whose steps are all of this one.
template <typename Watch = common::Unwatched>
inline void insertAtEnd(node** Head, std::int32_t key, Watch&& watch = Watch{}) {
  // 1. Link a new cell in between the last cell and the head, which stays the head.
  linkBeforeHead(Head, key, watch);
}

// Unlinks and releases one cell holding `value` from the ring at *Head: the head when it holds
// the value (its successor becomes the head, or the ring becomes empty when it was the only
// cell), otherwise the first such cell after the head. An empty ring, or one without `value`,
// is left unchanged. Linear in the length of the ring.
//
// `watch` is called after step 2 or step 4 with the cell taken out of the ring, still held, and
// the cell now linked past it (null when the ring is left empty); after step 5 with nothing, as
// the cell taken out is released then.
template <typename Watch = common::Unwatched>
inline void remove(node** Head, std::int32_t value, Watch&& watch = Watch{}) {
  node* head = *Head;
  // 1. An empty ring holds nothing to remove.
  if (head == nullptr) {
    return;
  }
  node* gone = nullptr; // the cell taken out of the ring
  if (head->data == value) {
    // 2. The head holds the value: close the ring around it and move the head on, or leave the
    //    ring empty when the head is its only cell.
    gone = head;
    node* last = nullptr;
    if (head->next == head) {
      *Head = nullptr;
    } else {
      last = lastCell(head);
      last->next = head->next;
      *Head = head->next;
    }
    watch(common::StepOf{"remove", 2}, static_cast<const node*>(gone),
          static_cast<const node*>(last));
  } else {
    // 3. Walk on from the cell after the head, keeping the cell before the current one, to the
    //    first cell that holds the value; the walk ends without a change when it comes back to
    //    the head.
    node* before = head;
    node* cell = head->next;
    while (cell != head && cell->data != value) {
      before = cell;
      cell = cell->next;
    }
    if (cell == head) {
      return;
    }
    // 4. The cell before it is linked past it.
    before->next = cell->next;
    gone = cell;
    watch(common::StepOf{"remove", 4}, static_cast<const node*>(gone),
          static_cast<const node*>(before));
  }
  // 5. The cell taken out is released; it is not read again.
  delete gone;
  watch(common::StepOf{"remove", 5});
}

// Moves every value of the ring at *head1, smallest first, to the end of the ring at *head2,
// which therefore ends in ascending order when it starts empty; *head1 ends empty. Repeated
// values are moved one copy at a time. Quadratic in the length of the first ring.
//
// `watch` is called after each comparison of step 1 with the cell compared and the smallest
// value so far; it is handed to insertAtEnd and remove, then called after step 3 with the value
// the round has moved.
template <typename Watch = common::Unwatched>
inline void selectionSort(node** head1, node** head2, Watch&& watch = Watch{}) {
  while (*head1 != nullptr) {
    // 1. Scan the ring once, from the cell after the head back round to the head, for its
    //    smallest value.
    std::int32_t min = (*head1)->data;
    for (const node* temp = (*head1)->next; temp != *head1; temp = temp->next) {
      if (temp->data < min) {
        min = temp->data;
      }
      watch(common::StepOf{"selectionSort", 1}, temp, min);
    }
    // 2. That value goes to the end of the second ring...
    insertAtEnd(head2, min, watch);
    // 3. ...and one cell holding it leaves the first ring.
    remove(head1, min, watch);
    watch(common::StepOf{"selectionSort", 3}, min);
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
