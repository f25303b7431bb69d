// The walkthrough of ringsort: the first ring as it is built at the front, then both rings
// after every round of the selection sort (the smallest value appended to the second ring and
// removed from the first), so that the result, which the program keeps in memory, is seen.
// The rings and insertAtFirst, insertAtEnd, remove, selectionSort and release are ringsort's
// own. selectionSort does all its rounds in one call, so its rounds are replayed here with
// insertAtEnd and remove; then selectionSort itself sorts a second copy of the ring, and its
// result is drawn too, to be seen equal.
#pragma once

#include "../ringsort/ringsort.hpp"
#include "arguments.hpp"
#include "draw_stack.hpp"
#include "lines.hpp"
#include "program.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// Draws the ring at `head` on one line (wrapped when long) that starts with `name`: "head -> V"
// for each cell from the head, then "-> (back to head)" where the last cell links to the head,
// "-> null (the ring is broken)" where a link is null, "-> ..." after longestChainDrawn cells;
// or "head -> null (empty ring)". Linear in its length.
inline void drawRing(std::ostream& out, const common::node* head, const std::string& name) {
  std::vector<std::string> words{"head"};
  if (head == nullptr) {
    words.push_back("-> null (empty ring)");
    writeWrapped(out, name, "          ", words);
    return;
  }
  words.push_back("-> " + std::to_string(head->data));
  int cells = 1;
  const common::node* cell = head->next;
  for (; cell != head && cell != nullptr && cells < longestChainDrawn; cell = cell->next) {
    words.push_back("-> " + std::to_string(cell->data));
    ++cells;
  }
  if (cell == head) {
    words.push_back("-> (back to head)");
  } else if (cell == nullptr) {
    words.push_back("-> null (the ring is broken)");
  } else {
    words.push_back("-> ...");
  }
  writeWrapped(out, name, "          ", words);
}

// Draws both rings of the sort, one line each.
inline void drawTwoRings(std::ostream& out, const common::node* head1, const common::node* head2) {
  drawRing(out, head1, "  ring 1  ");
  drawRing(out, head2, "  ring 2  ");
}

// The values ringsort puts at the front of its first ring, in that order.
inline const std::vector<std::int32_t>& ringValues() {
  static const std::vector<std::int32_t> values{5, 8, 3, 7, 12, 1};
  return values;
}

// Replays ringsort's scenario, drawing the first ring after each insertion and both rings
// after each round of the sort, then checks the rounds against selectionSort itself, and hands
// every cell back. Quadratic in the length of the ring.
inline void walkRingsort(std::ostream& out) {
  say(out, "ringsort: a ring is a linked list whose last cell links back to the first. Each "
           "value is put at the front of ring 1, which is then sorted by selection into ring 2.");
  out << std::endl;

  common::node* head1 = nullptr;
  common::node* head2 = nullptr;
  for (const std::int32_t x : ringValues()) {
    ringsort::insertAtFirst(&head1, x);
    say(out, "insertAtFirst " + std::to_string(x) + ": the new cell becomes the head.");
    drawRing(out, head1, "  ring 1  ");
  }
  out << std::endl;

  for (int round = 1; head1 != nullptr; ++round) {
    std::int32_t min = head1->data;
    for (const common::node* cell = head1->next; cell != head1 && cell != nullptr;
         cell = cell->next) {
      min = std::min(min, cell->data);
    }
    ringsort::insertAtEnd(&head2, min);
    ringsort::remove(&head1, min);
    say(out, "Round " + std::to_string(round) + ": the smallest value in ring 1 is " +
                 std::to_string(min) +
                 "; insertAtEnd appends it to ring 2 and remove takes its cell out of ring 1.");
    drawTwoRings(out, head1, head2);
  }
  out << std::endl;

  common::node* again = nullptr;
  common::node* sorted = nullptr;
  for (const std::int32_t x : ringValues()) {
    ringsort::insertAtFirst(&again, x);
  }
  ringsort::selectionSort(&again, &sorted);
  say(out, "selectionSort itself, on a second ring built the same way, leaves:");
  drawTwoRings(out, again, sorted);

  ringsort::release(&head2);
  ringsort::release(&sorted);
  ringsort::release(&again);
  say(out, "release hands back the cells of the sorted rings; the first rings are empty.");
}

// Writes the walk of ringsort for the arguments `args` directly, or returns their refusal.
inline std::string directRingsort(const std::vector<std::string>& args, std::ostream& out,
                                  std::uint32_t clockSeed) {
  (void)clockSeed;
  if (const std::optional<std::string> refusal = refuseArguments("ringsort", args)) {
    return *refusal;
  }
  walkRingsort(out);
  return "";
}

// The entry of ringsort in the table of programs.
inline const Program ringsortProgram{"ringsort",
                                     "ringsort",
                                     "ring sorted by selection into a second ring",
                                     "ringsort/ringsort.hpp",
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     directRingsort};

} // namespace walkthrough
