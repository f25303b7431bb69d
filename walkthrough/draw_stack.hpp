// A linked stack of integers (common::stack, as pilecap and pileclone use it) drawn as the
// chain of its cells from the top: "top -> 9 -> 1 -> 6 -> 2 -> null", with the count the
// header keeps beside it, so a count that disagrees with the chain shows. A long chain wraps;
// a chain longer than 1000 cells (or one that loops) is cut off with "...".
#pragma once

#include "cells.hpp"
#include "lines.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The most cells of a chain drawn.
inline constexpr int longestChainDrawn = 1000;

// Returns the words of the chain that starts at `first`: "top" (or `head`), then "-> V" for
// each cell, then "-> null", or "-> ..." when more than longestChainDrawn cells follow. Linear
// in the length of the chain.
template <typename Cell>
std::vector<std::string> chainWords(const Cell* first, const std::string& head) {
  std::vector<std::string> words{head};
  int cells = 0;
  for (const Cell* cell = first; cell != nullptr; cell = cell->next) {
    if (++cells > longestChainDrawn) {
      words.push_back("-> ...");
      return words;
    }
    words.push_back("-> " + std::to_string(cell->data));
  }
  words.push_back("-> null");
  return words;
}

// Draws the stack `stk` on one line (wrapped when long) that starts with `lead`: its cells
// from the top, then the count its header keeps. Linear in its length.
inline void drawStack(std::ostream& out, const common::stack* stk, const std::string& lead) {
  std::vector<std::string> words = chainWords(stk->top, "top");
  words.push_back("(cnt " + std::to_string(stk->cnt) + ")");
  writeWrapped(out, lead, std::string(lead.size() + 4, ' '), words);
}

} // namespace walkthrough
