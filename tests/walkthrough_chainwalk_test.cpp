// Tests of the walk of chainwalk: each cell at its address, every level of the release.
#include "command_line.hpp"
#include "support/walk_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

TEST(ChainDrawing, EachCellAtItsAddressLinksToTheNext) {
  // The cells are declared last to first, because each one takes the address of the cell after it.
  common::node third{32, nullptr};
  common::node second{11, &third};
  common::node first{8, &second};
  std::ostringstream out;
  drawChain(out, &first);
  // The cells' addresses can change from run to run, so the expected text is built from them; only
  // the null link after 32 is a fixed 0.
  const std::string at1 = common::pointerForm(&first);
  const std::string at2 = common::pointerForm(&second);
  const std::string at3 = common::pointerForm(&third);
  EXPECT_EQ(out.str(), "  head = " + at1 + "\n  " + at1 + ": data 8, next " + at2 + "\n  " + at2 +
                           ": data 11, next " + at3 + "\n  " + at3 + ": data 32, next 0\n");
  // A null head leaves just the head line, with no cell line after it.
  std::ostringstream empty;
  drawChain(empty, nullptr);
  EXPECT_EQ(empty.str(), "  head = 0\n");
}

TEST(ChainwalkWalk, TheReleaseTraceIsReadLevelByLevelFromTheDeepest) {
  const std::string text = walk({"chainwalk"});
  // Depth n holds the nth cell, so with five cells depth 6 is given the null link, and the
  // releases run from 52 at depth 5 back to 8 at depth 1.
  const std::vector<std::string> inOrder{
      "  | Empty list\n      depth 6 was given 0, the end of the list.\n",
      "  | Head = 0\n      depth 6 returns: it has no cell to release.\n",
      "      depth 5 has released the cell of 52; the list now:\n"
      "        head -> 8 -> 11 -> 32 -> 76 -> (released)\n",
      "      depth 4 has released the cell of 76; the list now:\n",
      "      depth 1 has released the cell of 8; the list now:\n        head -> (released)\n"};
  // Each search starts where the previous match ended, so the parts must appear in this order.
  std::size_t from = 0;
  for (const std::string& part : inOrder) {
    const std::size_t at = text.find(part, from);
    // Stops the test here, since adding to npos would wrap around and spoil the next search.
    ASSERT_NE(at, std::string::npos) << part;
    from = at + part.size();
  }
  expectFitsConsole(text, "chainwalk");
}

TEST(LineTap, HandsOverEveryLineEmptyOnesIncluded) {
  std::vector<std::string> lines;
  LineTap tap([&lines](const std::string& line) { lines.push_back(line); });
  std::ostream out(&tap);
  // "ab" and 'c' join into one line, and "unfinished" has no newline, so it is not among the lines
  // compared.
  out << "Head = 0" << std::endl << std::endl << "ab" << 'c' << '\n' << "unfinished";
  EXPECT_EQ(lines, (std::vector<std::string>{"Head = 0", "", "abc"}));
}

} // namespace
