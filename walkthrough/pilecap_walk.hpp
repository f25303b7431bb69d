// The walkthrough of pilecap: its capped linked stack after each push of 2, 6, 1 and 9, after
// the pop that answers 9, and after the cells left are handed back. The stack and its
// operations are pilecap's own.
#pragma once

#include "../pilecap/pilecap.hpp"
#include "arguments.hpp"
#include "draw_stack.hpp"
#include "lines.hpp"
#include "program.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// Replays pilecap's scenario, drawing the stack after every step that changes it, and hands
// every cell and the header back. Constant work per step.
inline void walkPilecap(std::ostream& out) {
  say(out, "pilecap: a linked stack that holds at most 8 values; a push onto a full stack is "
           "dropped and a pop from an empty one answers -1.");
  out << std::endl;

  pilecap::stack* S = new pilecap::stack{};
  pilecap::initialize(S);
  say(out, "initialize: an empty stack.");
  drawStack(out, S, "  ");
  for (const std::int32_t x : {2, 6, 1, 9}) {
    pilecap::push(x, S);
    say(out, "push " + std::to_string(x) + ": a new cell on top.");
    drawStack(out, S, "  ");
  }
  const std::int32_t popped = pilecap::pop(S);
  say(out, "pop answers " + std::to_string(popped) +
               ", the value on top, and releases its cell; the program writes " +
               std::to_string(popped) + ".");
  drawStack(out, S, "  ");
  while (!pilecap::isEmpty(S)) {
    pilecap::pop(S);
  }
  say(out, "Before exit the cells left are popped, one by one, and released.");
  drawStack(out, S, "  ");
  delete S;
}

// Writes the walk of pilecap for the arguments `args` directly, or returns their refusal.
inline std::string directPilecap(const std::vector<std::string>& args, std::ostream& out,
                                 std::uint32_t clockSeed) {
  (void)clockSeed;
  if (const std::optional<std::string> refusal = refuseArguments("pilecap", args)) {
    return *refusal;
  }
  walkPilecap(out);
  return "";
}

// The entry of pilecap in the table of programs.
inline const Program pilecapProgram{"pilecap",
                                    "pilecap",
                                    "capped linked stack: push 2, 6, 1 and 9, then pop",
                                    "pilecap/pilecap.hpp",
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    directPilecap};

} // namespace walkthrough
