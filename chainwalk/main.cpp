// chainwalk: links the cells 8, 11, 32, 76 and 52 into a list, then counts it, prints it and
// releases it by recursion, tracing the address of every cell as it goes.
#include "chainwalk/chainwalk.hpp"
#include "common/output_status.hpp"

#include <iostream>
#include <iterator>

int main() {
  common::reportClosedPipes();
  using namespace chainwalk;

  // 1. Make the cells and link them in order: head is the cell 8, each new cell is attached to
  //    the next of the cell before it.
  node* head = linkInOrder(scenario, std::size(scenario));

  // 2. Count the cells.
  std::cout << "The list has " << count_list_recursive(head) << " nodes." << std::endl << std::endl;

  // 3. Print the values.
  print_list_recursive(head);
  std::cout << std::endl << std::endl;

  // 4. Release every cell, last first, with a trace; head now holds a released cell's address.
  delete_recursive(head);
  return common::statusAfterOutput(std::cout, std::cerr, "chainwalk", 0);
}
