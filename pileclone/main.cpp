// pileclone: stacks 5, 12, 7 and 8, copies the stack in the same order through a turning
// stack, and lists the copy from top to bottom: 8, 7, 12 and 5, one to a line.
#include "common/output_status.hpp"
#include "pileclone/pileclone.hpp"

#include <iostream>

#include <cstdint>

int main() {
  common::reportClosedPipes();
  using namespace pileclone;

  // 1. Start the source empty and stack 5, 12, 7 and 8 (8 ends on top).
  stack myStack1{};
  for (const std::int32_t x : scenario) {
    push(x, &myStack1);
  }

  // 2. Copy it; the copy belongs to copyStack.
  stack* myStk2 = copyStack(&myStack1);

  // 3. List the copy from top to bottom.
  printStack(myStk2);

  // Hand back the cells of the copy and of the source before exit.
  releaseAll(myStk2);
  releaseAll(&myStack1);
  return common::statusAfterOutput(std::cout, std::cerr, "pileclone", 0);
}
