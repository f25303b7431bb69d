// The walkthrough of pileclone: the source stack, the turning stack and the copy at each step
// of the order-keeping copy: every value pushed from the source onto the turning stack (which
// reverses them), then popped from it onto the copy (which reverses them back). The stacks and
// push and pop are pileclone's own. copyStack keeps its two stacks to itself, so the steps are
// replayed here on stacks of the walkthrough's own with the same two loops; then copyStack
// itself is called and its copy drawn, to be seen equal.
#pragma once

#include "../pileclone/pileclone.hpp"
#include "arguments.hpp"
#include "draw_stack.hpp"
#include "lines.hpp"
#include "program.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// Draws the three stacks of the copy, one line each. Linear in their lengths.
inline void drawThreeStacks(std::ostream& out, const common::stack* source,
                            const common::stack* turning, const common::stack* copy) {
  drawStack(out, source, "  source     ");
  drawStack(out, turning, "  turning    ");
  drawStack(out, copy, "  copy       ");
}

// Replays pileclone's scenario, drawing the three stacks after every push and pop of the copy,
// and hands every cell back. Linear in the size of the source per step.
inline void walkPileclone(std::ostream& out) {
  say(out, "pileclone: a linked stack is copied in the same order through a turning stack.");
  out << std::endl;

  common::stack source{};
  common::stack turning{};
  common::stack copy{};
  for (const std::int32_t x : {5, 12, 7, 8}) {
    pileclone::push(x, &source);
  }
  say(out, "The source after pushing 5, 12, 7 and 8; the other two start empty.");
  drawThreeStacks(out, &source, &turning, &copy);
  out << std::endl;

  int step = 0;
  for (const common::node* cell = source.top; cell != nullptr; cell = cell->next) {
    pileclone::push(cell->data, &turning);
    say(out, "Step " + std::to_string(++step) + ": push " + std::to_string(cell->data) +
                 ", read from the source top down, onto the turning stack.");
    drawThreeStacks(out, &source, &turning, &copy);
  }
  out << std::endl;
  while (!pileclone::isEmpty(&turning)) {
    const std::int32_t x = pileclone::pop(&turning);
    pileclone::push(x, &copy);
    say(out, "Step " + std::to_string(++step) + ": pop " + std::to_string(x) +
                 " off the turning stack and push it onto the copy.");
    drawThreeStacks(out, &source, &turning, &copy);
  }
  out << std::endl;

  common::stack* clone = pileclone::copyStack(&source);
  say(out, "copyStack does the same with stacks of its own; its copy:");
  drawStack(out, clone, "  copyStack  ");
  std::ostringstream listing;
  pileclone::printStack(clone, listing);
  say(out, "printStack lists it top to bottom, as the program does: " + listing.str());

  pileclone::releaseAll(clone);
  pileclone::releaseAll(&copy);
  pileclone::releaseAll(&source);
  say(out, "releaseAll hands back the cells of both copies and of the source.");
}

// Writes the walk of pileclone for the arguments `args` directly, or returns their refusal.
inline std::string directPileclone(const std::vector<std::string>& args, std::ostream& out,
                                   std::uint32_t clockSeed) {
  (void)clockSeed;
  if (const std::optional<std::string> refusal = refuseArguments("pileclone", args)) {
    return *refusal;
  }
  walkPileclone(out);
  return "";
}

// The entry of pileclone in the table of programs.
inline const Program pilecloneProgram{"pileclone",
                                      "pileclone",
                                      "linked stack copied in order through a third one",
                                      "pileclone/pileclone.hpp",
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      directPileclone};

} // namespace walkthrough
