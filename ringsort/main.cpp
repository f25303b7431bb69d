// ringsort: builds the ring 1, 12, 7, 3, 8, 5 and sorts it by selection into a second ring,
// 1, 3, 5, 7, 8, 12. The program writes nothing: the sorted ring is its result, held in memory
// until it is handed back just before the program ends.
#include "common/output_status.hpp"
#include "ringsort/ringsort.hpp"

#include <iostream>

#include <cstdint>

int main() {
  common::reportClosedPipes();
  using namespace ringsort;

  // 1. Both rings start empty.
  node* head1 = nullptr;
  node* head2 = nullptr;

  // 2. Each value becomes the new head, so the ring reads 1, 12, 7, 3, 8, 5.
  for (const std::int32_t x : scenario) {
    insertAtFirst(&head1, x);
  }

  // 3. Move the smallest remaining value to the end of the second ring until the first ring is
  //    empty: the second ring reads 1, 3, 5, 7, 8, 12.
  selectionSort(&head1, &head2);

  // 4. Hand back the cells of the sorted ring; the first one is already empty.
  release(&head2);
  return common::statusAfterOutput(std::cout, std::cerr, "ringsort", 0);
}
