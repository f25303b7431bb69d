// The walkthrough of ringsort: the first ring as insertAtFirst builds it at the front, then both
// rings after every round of selectionSort (the smallest value appended to the second ring and
// removed from the first), so that the result, which the program keeps in memory, is seen.
//
// The walk is recorded through ringsort's own operations, watched step by step: insertAtFirst
// and the linkBeforeHead it calls put each value (ringsort::scenario, or the values the learner
// gives, in their order) into ring 1, and one call
// of selectionSort does every round, its comparisons, the insertAtEnd and the remove of each
// round included; release then hands the cells of ring 2 back. A cell that remove takes out is
// shown beside the rings (read while it was still held) until it is released.
#pragma once

#include "ringsort/ringsort.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

namespace ringsort_walk {

// The names of the parts of a snapshot: the two rings, then the cell remove has taken out
// (only while there is one).
inline const char* const ring1Name = "ring 1";
inline const char* const ring2Name = "ring 2";
inline const char* const takenOutName = "taken out";

// The header whose operations the walk cites.
inline const char* const header = "ringsort/ringsort.hpp";

// The most values a learner's ring takes. The sort compares each remaining cell once a round,
// so the walk records about n * n / 2 steps for n values, each with a snapshot of the rings of
// n cells: its size grows with the cube of the count. 50 values make some 1500 steps and record
// in a fraction of a second; 99 would take ten times as long.
inline constexpr std::size_t mostValues = 50;

// Returns the words of the ring part `ring` (chainWords): "head", then "-> V" for each cell from
// the head, then "-> (back to head)" where the last cell links to the head, "-> null (the ring
// is not closed)" where a link is null, "-> (back to V, not to the head)" where it links back to
// a cell after the head, "-> ..." where the part is cut off; or "head -> null (empty ring)".
// Linear in its length. Each value is put in brackets when `marked` holds its cell number.
inline std::vector<std::string> ringWords(const Part& ring, const std::vector<int>& marked = {}) {
  ChainStyle style;
  style.empty = "-> null (empty ring)";
  style.atNull = "-> null (the ring is not closed)";
  style.backToOther = ", not to the head)";
  style.bracketNoted = true;
  std::map<int, std::string> notes;
  for (const int cell : marked) {
    notes[cell] = "marked";
  }
  return chainWords(ring, "head", notes, style);
}

// Draws the ring part `ring` on one line (wrapped when long) that starts with `lead`. Linear
// in its length.
inline void drawRing(std::ostream& out, const Part& ring, const std::string& lead,
                     const std::vector<int>& marked = {}) {
  writeWrapped(out, lead, std::string(lead.size(), ' '), ringWords(ring, marked));
}

// Returns "the cell of V" for the value `value`.
inline std::string cellOf(std::int32_t value) {
  return "the cell of " + std::to_string(value);
}

// What the walk knows while it records: where the program keeps the two heads, the cell remove
// has taken out (read while it was held), the round of the sort and the smallest value so far
// of its scan, and the steps. It watches every operation of ringsort the walk calls; it only
// reads the rings.
struct Recorder {
  Walk walk;
  common::node* const* head1 = nullptr;
  common::node* const* head2 = nullptr;
  bool sorting = false;             // selectionSort is at work (so linkBeforeHead is insertAtEnd's)
  int round = 1;                    // the round of selectionSort at work
  bool scanning = false;            // a comparison of this round's scan has been recorded
  std::int32_t smallest = 0;        // the smallest value the scan has seen so far
  std::optional<Cell> takenOut;     // the cell remove has taken out, until it is released
  std::vector<std::int32_t> rounds; // the value each round moved, as selectionSort reported it

  // Returns the snapshot of both rings, and of the cell taken out when there is one. Linear in
  // the lengths of the rings.
  Snapshot snapshot() const {
    Snapshot taken;
    taken.parts.push_back(chainPart(ring1Name, Shape::ring, *head1, std::nullopt));
    taken.parts.push_back(chainPart(ring2Name, Shape::ring, *head2, std::nullopt));
    if (takenOut) {
      Part part;
      part.name = takenOutName;
      part.shape = Shape::memory;
      part.cells.push_back(*takenOut);
      taken.parts.push_back(part);
    }
    return taken;
  }

  // Returns the mark `touch` of `cell` in the ring that holds it (found by walking each ring
  // from its head, as a snapshot takes it), or nothing. Linear in the lengths of the rings.
  std::optional<Mark> markOf(Touch touch, const common::node* cell) const {
    const common::node* const heads[] = {*head1, *head2};
    for (int part = 0; part < 2; ++part) {
      const common::node* at = heads[part];
      for (int i = 0; at != nullptr && i < mostCellsTaken; ++i, at = at->next) {
        if (at == cell) {
          return Mark{touch, part, i};
        }
        if (at->next == heads[part]) {
          break;
        }
      }
    }
    return std::nullopt;
  }

  // Returns the name of the ring that holds `cell`.
  std::string ringOf(const common::node* cell) const {
    const std::optional<Mark> mark = markOf(Touch::linked, cell);
    return mark && mark->part == 1 ? ring2Name : ring1Name;
  }

  // Records one step with those of `marks` that were found.
  void record(const common::StepOf& step, const std::vector<std::optional<Mark>>& marks,
              const std::string& words, bool landmark = false) {
    std::vector<Mark> found;
    for (const std::optional<Mark>& mark : marks) {
      if (mark) {
        found.push_back(*mark);
      }
    }
    walk.steps.push_back(Step{snapshot(), found, words, landmark,
                              Citation{header, step.operation, step.number}, std::nullopt});
  }

  // Returns the operation that called linkBeforeHead.
  std::string inserting() const { return sorting ? "insertAtEnd" : "insertAtFirst"; }

  // linkBeforeHead steps 2 and 4, insertAtFirst step 2: the cell touched.
  void operator()(const common::StepOf& step, const common::node* cell) {
    const std::string operation = step.operation;
    const std::string value = std::to_string(cell->data);
    const std::string ring = ringOf(cell);
    if (operation == "insertAtFirst") {
      record(step, {markOf(Touch::linked, cell)},
             "insertAtFirst " + value + ": the new cell becomes the head.", true);
    } else if (step.number == 2) {
      record(step, {markOf(Touch::linked, cell)},
             inserting() + " puts " + value + " into the empty " + ring + ": the new cell links " +
                 "to itself, and it is the head.");
    } else {
      record(step, {markOf(Touch::linked, cell)},
             "The new cell of " + value + " leads to the head of " + ring + ", " +
                 std::to_string(cell->next->data) + ": the ring is closed again, " + value +
                 " its last cell.");
    }
  }

  // linkBeforeHead step 3: the last cell and the new cell it now leads to; remove steps 2 and
  // 4: the cell taken out and the cell linked past it (null when the ring is left empty).
  void operator()(const common::StepOf& step, const common::node* first,
                  const common::node* second) {
    const std::string operation = step.operation;
    if (operation == "linkBeforeHead") {
      const std::string ring = ringOf(first);
      record(step, {markOf(Touch::linked, first)},
             inserting() + " links " + std::to_string(second->data) +
                 " in between the last cell and the head of " + ring +
                 ": lastCell walks round it to " + cellOf(first->data) +
                 ", which now leads to the new cell; the new cell's next is still null, so the " +
                 "ring is open for this one step.");
      return;
    }
    Cell gone;
    gone.value = first->data;
    takenOut = gone;
    const Mark out{Touch::unlinked, 2, 0};
    const std::string value = std::to_string(first->data);
    if (second == nullptr) {
      record(step, {out},
             "remove finds " + value +
                 " in the head of ring 1, its only cell: " + "the ring is left empty.");
    } else if (step.number == 2) {
      record(step, {out, markOf(Touch::linked, second)},
             "remove finds " + value + " in the head of ring 1: the last cell, " +
                 std::to_string(second->data) + ", is linked past it to " +
                 std::to_string(second->next->data) + ", which becomes the head.");
    } else {
      record(step, {out, markOf(Touch::linked, second)},
             "remove walks ring 1 from the head to the first cell holding " + value +
                 " and links the cell before it, " + std::to_string(second->data) +
                 ", past it to " + std::to_string(second->next->data) + ".");
    }
  }

  // remove step 5: the cell taken out is released; the walk shows what it read of it before.
  void operator()(const common::StepOf& step) {
    const std::int32_t value = takenOut ? takenOut->value : 0;
    record(step, {Mark{Touch::released, 2, 0}},
           "remove releases " + cellOf(value) + ", which is out of the ring.");
    takenOut.reset();
  }

  // selectionSort step 1: the cell compared and the smallest value so far, after the
  // comparison.
  void operator()(const common::StepOf& step, const common::node* compared, std::int32_t min) {
    sorting = true;
    if (!scanning) {
      smallest = (*head1)->data;
      scanning = true;
    }
    const std::string value = std::to_string(compared->data);
    const std::string words =
        min != smallest
            ? value + " is smaller: the smallest so far is now " + value + "."
            : "it is not smaller: the smallest so far stays " + std::to_string(smallest) + ".";
    record(step, {markOf(Touch::compared, compared)},
           "Round " + std::to_string(round) + ": selectionSort compares " + value +
               " with the smallest so far, " + std::to_string(smallest) + "; " + words);
    smallest = min;
  }

  // selectionSort step 3: the round has moved `min` from ring 1 to ring 2. The step asks
  // which value that is.
  void operator()(const common::StepOf& step, std::int32_t min) {
    rounds.push_back(min);
    record(step, {},
           "Round " + std::to_string(round) + ": the smallest value in ring 1 is " +
               std::to_string(min) +
               "; insertAtEnd appends it to ring 2 and remove takes its cell out of ring 1.",
           true);
    walk.steps.back().question =
        Question{"Which value, a whole number, does round " + std::to_string(round) +
                     " move from ring 1 to the end of ring 2?",
                 Question::Form::number,
                 {},
                 std::to_string(min)};
    ++round;
    scanning = false;
  }
};

// Returns the cell numbers of part `part` that `marks` name.
inline std::vector<int> marksOn(const std::vector<Mark>& marks, int part) {
  std::vector<int> cells;
  for (const Mark& mark : marks) {
    if (mark.part == part) {
      cells.push_back(mark.cell);
    }
  }
  return cells;
}

} // namespace ringsort_walk

// Records the walk of ringsort on the values given, or on ringsort's own without any: each put
// at the front of ring 1, then sorted by selection into ring 2, which is then released. Refuses
// an argument that is not a 32-bit decimal integer, and more than ringsort_walk::mostValues of
// them. Quadratic in the length of the ring, as the sort is, and as much again for the
// snapshots. Every cell is handed back.
inline Recorded recordRingsort(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  (void)clockSeed;
  const Arguments read = readArguments("ringsort", args, false, ringsort_walk::mostValues);
  if (!read.refusal.empty()) {
    return refused(read.refusal);
  }
  const std::vector<std::int32_t> values =
      args.empty()
          ? std::vector<std::int32_t>(std::begin(ringsort::scenario), std::end(ringsort::scenario))
          : read.numbers;
  common::node* head1 = nullptr;
  common::node* head2 = nullptr;
  ringsort_walk::Recorder recorder;
  recorder.head1 = &head1;
  recorder.head2 = &head2;
  recorder.walk.opening.push_back(
      "ringsort: a ring is a linked list whose last cell links back to the first. Each value is "
      "put at the front of ring 1, which is then sorted by selection into ring 2.");
  for (const std::int32_t x : values) {
    ringsort::insertAtFirst(&head1, x, recorder);
  }
  recorder.sorting = true;
  ringsort::selectionSort(&head1, &head2, recorder);
  ringsort::release(&head2);
  ringsort::release(&head1);
  recorder.record({"release", 0}, {},
                  "release hands back the cells of ring 2; ring 1 is already empty.", true);
  return Recorded{recorder.walk, ""};
}

// Writes the landmarks of a recorded walk of ringsort: ring 1 after each insertion, both rings
// after each round of the sort, then the release, each group after an empty line. Linear in the
// size of the recorded steps.
inline void writeRingsortLandmarks(std::ostream& out, const Walk& walk) {
  using namespace ringsort_walk;
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  std::string group;
  for (const Step& step : walk.steps) {
    if (!step.landmark) {
      continue;
    }
    if (step.citation.operation != group) {
      out << std::endl;
      group = step.citation.operation;
    }
    say(out, step.words);
    if (group == "insertAtFirst") {
      drawRing(out, step.snapshot.parts.at(0), "  ring 1  ");
    } else if (group == "selectionSort") {
      drawRing(out, step.snapshot.parts.at(0), "  ring 1  ");
      drawRing(out, step.snapshot.parts.at(1), "  ring 2  ");
    }
  }
}

// Draws one step of ringsort: both rings, each marked value in brackets with a line naming
// what the step did to it, and the cell remove has taken out. Linear in the size of the
// snapshot.
inline void drawRingsortStep(std::ostream& out, const Step& step) {
  using namespace ringsort_walk;
  for (std::size_t p = 0; p < step.snapshot.parts.size(); ++p) {
    const Part& part = step.snapshot.parts[p];
    const int number = static_cast<int>(p);
    if (part.shape == Shape::ring) {
      const std::vector<int> marked = marksOn(step.marks, number);
      drawRing(out, part, "  " + part.name + "  ", marked);
      for (const Mark& mark : step.marks) {
        if (mark.part == number && mark.cell >= 0 &&
            mark.cell < static_cast<int>(part.cells.size())) {
          out << "          [" << part.cells[static_cast<std::size_t>(mark.cell)].value << "] "
              << nameOf(mark.touch) << std::endl;
        }
      }
      continue;
    }
    for (std::size_t i = 0; i < part.cells.size(); ++i) {
      std::string line = "  " + part.name + "  " + cellOf(part.cells[i].value);
      for (const Mark& mark : step.marks) {
        if (mark.part == number && mark.cell == static_cast<int>(i)) {
          line += std::string(", ") + nameOf(mark.touch);
        }
      }
      out << line << std::endl;
    }
  }
}

} // namespace walkthrough
