// The walkthrough of mirrorword: the linked stack and the linked queue of a word's letters,
// recorded step by step as mirrorword's own fillStackAndQueue and comparePairs fill and empty
// them, through its push, enqueue, pop and dequeue.
//
// A recorder (MirrorwordRecorder) is the watcher those operations call after each numbered
// step: it snapshots the stack and the queue as Parts, marks the cell the step touched and puts
// the step into words. Its landmarks are the state after filling, after each pair compared and
// the verdict; the inner steps are each link set and each cell released.
//
// Each structure is drawn as its letters in chain order, top (or front) first: "[level]". The
// stack gives the letters back reversed and the queue in order, so the two lines compared
// column by column are the pairs the test takes. Fifty letters and the frame fit in 75
// columns; a step's marks stand on lines of their own, a caret under the letter they name.
#pragma once

#include "mirrorword/mirrorword.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// The pieces of mirrorword's walk, kept apart from the other walks' names.
namespace mirrorwordWalk {

// The word used when none is given: a palindrome.
inline const char* const defaultWord = "level";

// The most letters of a chain drawn: one more than the stack or the queue holds, so a chain
// that runs on past the capacity shows as one letter too many and "...".
inline constexpr std::int32_t longestLetterChainDrawn = mirrorword::capacity + 1;

// The columns before a chain's first letter: "  stack  top   [", "  new cell     [".
inline constexpr std::size_t letterColumn = 16;

// The names of the parts of a snapshot: the two structures, and a cell that neither header
// reaches, just made (by push or enqueue) or just unlinked (by pop or dequeue).
inline const char* const stackName = "stack";
inline const char* const queueName = "queue";
inline const char* const newCellName = "new cell";
inline const char* const unlinkedName = "unlinked";

// Returns `c` between single quotes: 'l'. Constant time.
inline std::string letterQuoted(char c) {
  return std::string("'") + c + "'";
}

// --- Snapshots of mirrorword's cells ---

// Returns the number of the cell `target` among the cells chained from `first`, counting from
// 0, or `elsewhere` when it is not among the first mostCellsTaken of them. Only compares
// addresses. Linear in the length of the chain.
inline int cellNumber(const mirrorword::node* first, const mirrorword::node* target) {
  int number = 0;
  for (const mirrorword::node* cell = first; cell != nullptr && number < mostCellsTaken;
       cell = cell->next, ++number) {
    if (cell == target) {
      return number;
    }
  }
  return elsewhere;
}

// Returns the stack as a part: its letters from the top and its count. Linear in its length.
inline Part stackPart(const mirrorword::stackSpace* stk) {
  Part part = chainPart(stackName, Shape::chain, stk->top, stk->cnt);
  part.letters = true;
  return part;
}

// Returns the queue as a part: its letters from the front, its count and, while the count is
// not 0, the number of its rear cell (an empty queue's rear is not read). Linear in its length.
inline Part queuePart(const mirrorword::queueSpace* q) {
  Part part = chainPart(queueName, Shape::queue, q->front, q->cnt);
  part.letters = true;
  if (q->cnt > 0) {
    part.rear = cellNumber(q->front, q->rear);
  }
  return part;
}

// Returns `cell`, which no header reaches, as a part of one cell named `name`: its letter, and
// a next that is null or `elsewhere`, a cell of the structure drawn before it. It keeps no
// count, which tells it from a structure. Constant time.
inline Part loosePart(const std::string& name, const mirrorword::node* cell) {
  Part part;
  part.name = name;
  part.shape = Shape::chain;
  part.letters = true;
  Cell only;
  only.value = cell->data;
  only.next = cell->next == nullptr ? nullLink : elsewhere;
  part.cells.push_back(only);
  part.entry = 0;
  return part;
}

// The watcher that records mirrorword's walk: called by push, enqueue, pop, dequeue and
// comparePairs after each numbered step, it appends to `walk` a step holding a snapshot of the
// stack and the queue, the marks of the cell the step touched, its words and its citation. It
// only reads the cells. Each call is linear in the letters held, for the snapshot.
struct MirrorwordRecorder {
  const mirrorword::stackSpace* stk;
  const mirrorword::queueSpace* q;
  Walk* walk;
  std::int32_t pairs = 0;      // the pairs compared so far
  std::int32_t mismatches = 0; // those that differed
  char unlinkedLetter = 0;     // the letter of the cell pop or dequeue unlinked last

  // Appends a step of `of` with the stack, then `loose` when `looseAfter` is 0, then the queue,
  // then `loose` when `looseAfter` is 1.
  void record(const common::StepOf& of, const std::string& words, std::vector<Mark> marks,
              bool landmark = false, const std::optional<Part>& loose = std::nullopt,
              int looseAfter = 0) const {
    Step step;
    step.snapshot.parts.push_back(stackPart(stk));
    if (loose && looseAfter == 0) {
      step.snapshot.parts.push_back(*loose);
    }
    step.snapshot.parts.push_back(queuePart(q));
    if (loose && looseAfter == 1) {
      step.snapshot.parts.push_back(*loose);
    }
    step.marks = std::move(marks);
    step.words = words;
    step.landmark = landmark;
    step.citation = Citation{"mirrorword/mirrorword.hpp", of.operation, of.number};
    walk->steps.push_back(step);
  }

  // A step that touched one cell, alive: the new cell of push or enqueue, or the cell pop or
  // dequeue has just unlinked.
  void operator()(const common::StepOf& of, const mirrorword::node* cell) {
    const std::string operation = of.operation;
    const std::string letter = letterQuoted(cell->data);
    if (operation == "push" && of.number == 2) {
      record(of,
             "push " + letter + ": a new cell holds " + letter + " and links to " +
                 (cell->next == nullptr ? "null, as the stack is empty." : "the top cell."),
             {{Touch::linked, 1, 0}}, false, loosePart(newCellName, cell), 0);
    } else if (operation == "push" && of.number == 3) {
      record(of,
             "push " + letter + ": top now points at the new cell; the stack holds " +
                 countOf(static_cast<std::size_t>(stk->cnt), "letter") + ".",
             {{Touch::linked, 0, 0}});
    } else if (operation == "enqueue" && of.number == 2) {
      record(of,
             "enqueue " + letter + ": a new cell holds " + letter +
                 "; it is to be the last cell, so it links to null.",
             {{Touch::linked, 2, 0}}, false, loosePart(newCellName, cell), 1);
    } else if (operation == "enqueue" && of.number == 3) {
      record(of,
             "enqueue " + letter +
                 (q->cnt == 0 ? ": the queue is empty, so front now points at the new cell."
                              : ": the rear cell now links to the new cell."),
             {{Touch::linked, 1, cellNumber(q->front, cell)}});
    } else if (operation == "enqueue" && of.number == 4) {
      record(of,
             "enqueue " + letter + ": rear now points at the new cell; the queue holds " +
                 countOf(static_cast<std::size_t>(q->cnt), "letter") + ".",
             {{Touch::linked, 1, cellNumber(q->front, cell)}});
    } else if (operation == "pop" && of.number == 2) {
      unlinkedLetter = cell->data;
      record(of,
             "pop: top moves past the top cell, " + letter + ", to " +
                 (stk->top == nullptr ? "null" : "the cell below it") + "; the stack holds " +
                 countOf(static_cast<std::size_t>(stk->cnt), "letter") + ".",
             {{Touch::unlinked, 1, 0}}, false, loosePart(unlinkedName, cell), 0);
    } else if (operation == "dequeue" && of.number == 2) {
      unlinkedLetter = cell->data;
      record(of,
             "dequeue: front moves past the front cell, " + letter + ", to " +
                 (q->front == nullptr ? "null" : "the cell after it") + "; the queue holds " +
                 countOf(static_cast<std::size_t>(q->cnt), "letter") + ".",
             {{Touch::unlinked, 2, 0}}, false, loosePart(unlinkedName, cell), 1);
    } else {
      record(of,
             operation + ": step " + std::to_string(of.number) + ", on the cell of " + letter + ".",
             {});
    }
  }

  // A step that touched no cell that still lives: a dropped letter, an empty structure, a
  // released cell, or the end of the comparing.
  void operator()(const common::StepOf& of) {
    const std::string operation = of.operation;
    if ((operation == "pop" || operation == "dequeue") && of.number == 3) {
      record(of,
             operation + ": the unlinked cell is released, and " + operation + " answers " +
                 letterQuoted(unlinkedLetter) + ".",
             {});
    } else if (operation == "push" || operation == "enqueue") {
      record(of,
             operation + ": the " + (operation == "push" ? "stack" : "queue") +
                 " is full, so the letter is dropped and nothing changes.",
             {});
    } else if (operation == "pop" || operation == "dequeue") {
      record(of,
             operation + ": the " + (operation == "pop" ? "stack" : "queue") +
                 " is empty, so it answers '0' and nothing changes.",
             {});
    } else if (operation == "comparePairs" && mismatches == 0) {
      record(of, "No pair differs: the string is palindrome.", {}, true);
    } else if (operation == "comparePairs") {
      record(of,
             std::to_string(mismatches) + (mismatches == 1 ? " pair differs" : " pairs differ") +
                 ": the string is not palindrome.",
             {}, true);
    } else {
      record(of, operation + ": step " + std::to_string(of.number) + ".", {});
    }
  }

  // The comparing of one pair: the character popped and the character dequeued.
  void operator()(const common::StepOf& of, char backwards, char forwards) {
    const bool match = backwards == forwards;
    if (!match) {
      ++mismatches;
    }
    record(of,
           "Pair " + std::to_string(++pairs) + ": pop gives " + letterQuoted(backwards) +
               ", dequeue gives " + letterQuoted(forwards) +
               (match ? ": a match." : ": they differ."),
           {}, true);
  }
};

// --- Drawing the recorded parts ---

// Tells whether `part` is a structure, whose header keeps a count, rather than a loose cell.
inline bool isStructure(const Part& part) {
  return part.count.has_value();
}

// Returns the letters of the chain of `part` from its entry, then "..." where the chain goes
// on past longestLetterChainDrawn letters, loops or is cut off. Linear in its length.
inline std::string partLetters(const Part& part) {
  std::string letters;
  int at = part.entry;
  std::int32_t drawn = 0;
  while (at >= 0 && static_cast<std::size_t>(at) < part.cells.size()) {
    if (drawn == longestLetterChainDrawn) {
      return letters + "...";
    }
    const Cell& cell = part.cells[static_cast<std::size_t>(at)];
    letters += static_cast<char>(cell.value);
    ++drawn;
    if (cell.next != nullLink && cell.next <= at) {
      return letters + "..."; // a link back to a cell already drawn
    }
    at = cell.next;
  }
  if (at != nullLink) {
    letters += "..."; // cut off, or a link out of the part
  }
  return letters;
}

// Returns the frame before a part's letters, 16 columns: "  stack  top   ", "  queue  front ",
// or the name of a loose cell. Constant time.
inline std::string partLead(const Part& part) {
  std::string lead = "  " + part.name;
  if (isStructure(part)) {
    lead.resize(9, ' ');
    lead += part.shape == Shape::queue ? "front" : "top";
  }
  lead.resize(letterColumn - 1, ' ');
  return lead;
}

// Writes the structure `part` on one line: "  stack  top   [level]  cnt 5". Linear in its
// length.
inline void drawStructure(std::ostream& out, const Part& part) {
  out << partLead(part) << "[" << partLetters(part) << "]  cnt " << part.count.value_or(0)
      << std::endl;
}

// Writes the stack and the queue of `snapshot`, one line each, as the landmarks show them.
// Linear in their lengths.
inline void drawStackAndQueue(std::ostream& out, const Snapshot& snapshot) {
  for (const Part& part : snapshot.parts) {
    if (isStructure(part)) {
      drawStructure(out, part);
    }
  }
}

// Writes, under the letters of part number `index` of `step`, one line for each of its cells
// that a mark or the queue's rear names, in the order of the cells: a caret under the letter,
// then what names it ("^ rear, linked"), or that before it where it would not fit. Linear in
// the marks.
inline void drawCarets(std::ostream& out, const Step& step, std::size_t index) {
  const Part& part = step.snapshot.parts[index];
  std::map<int, std::vector<std::string>> named;
  if (part.shape == Shape::queue && part.rear >= 0) {
    named[part.rear].push_back("rear");
  }
  for (const Mark& mark : step.marks) {
    if (mark.part == static_cast<int>(index) && mark.cell >= 0) {
      named[mark.cell].push_back(nameOf(mark.touch));
    }
  }
  for (const auto& [cell, names] : named) {
    std::string label;
    for (std::size_t i = 0; i < names.size(); ++i) {
      label += (i == 0 ? "" : ", ") + names[i];
    }
    // A cell past the capacity stands at the last column drawn for one; a label that would run
    // past the console's width goes before the caret instead of after it.
    const std::size_t column =
        letterColumn + static_cast<std::size_t>(std::min(cell, mirrorword::capacity));
    if (column + 2 + label.size() <= lineWidth) {
      out << std::string(column, ' ') << "^ " << label << std::endl;
    } else {
      out << std::string(column - label.size() - 1, ' ') << label << " ^" << std::endl;
    }
  }
}

} // namespace mirrorwordWalk

// Draws the snapshot of one step for --every-step: the stack and the queue as the landmarks
// show them, a loose cell on a line of its own after the structure it belongs to
// ("  new cell     [v] -> the top cell"), and under each the carets of the step's marks and of
// the queue's rear. Linear in the letters held.
inline void drawMirrorwordStep(std::ostream& out, const Step& step) {
  using namespace mirrorwordWalk;
  std::string entryCell = "the top cell";
  for (std::size_t index = 0; index < step.snapshot.parts.size(); ++index) {
    const Part& part = step.snapshot.parts[index];
    if (isStructure(part)) {
      drawStructure(out, part);
      entryCell = part.shape == Shape::queue ? "the front cell" : "the top cell";
    } else if (!part.cells.empty()) {
      const Cell& cell = part.cells.front();
      out << partLead(part) << "[" << static_cast<char>(cell.value) << "] -> "
          << (cell.next == nullLink ? std::string("null") : entryCell) << std::endl;
    }
    drawCarets(out, step, index);
  }
}

// Writes the landmarks of a recorded walk of mirrorword: its opening, the stack and the queue
// after filling, after each pair compared, and the verdict. Linear in the steps.
inline void writeMirrorwordLandmarks(std::ostream& out, const Walk& walk) {
  using namespace mirrorwordWalk;
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  bool pairsShown = false;
  for (const Step& step : walk.steps) {
    if (!step.landmark) {
      continue;
    }
    const bool filled = step.citation.operation == "fillStackAndQueue";
    const bool pair = step.citation.operation == "comparePairs" && step.citation.step == 2;
    if (!filled && !pair && pairsShown) {
      out << std::endl;
    }
    say(out, step.words);
    if (filled || pair) {
      drawStackAndQueue(out, step.snapshot);
    }
    if (filled) {
      out << std::endl;
    }
    pairsShown = pairsShown || pair;
  }
}

// --- Recording the walk ---

namespace mirrorwordWalk {

// Returns each letter of `letters` once, in the order they first come, as the choices of a
// question on a letter: "level" gives l, e and v. Linear in the letters, times the 52 at most
// that differ.
inline std::vector<std::string> distinctLetters(const std::string& letters) {
  std::vector<std::string> choices;
  for (const char c : letters) {
    const std::string letter(1, c);
    if (std::find(choices.begin(), choices.end(), letter) == choices.end()) {
      choices.push_back(letter);
    }
  }
  return choices;
}

// Puts on the recorded steps of `walk` the questions a quiz asks, each answered from what the
// steps recorded: before each pop and each dequeue unlinks its cell (step 2), the letter it
// takes, the letter of the cell it unlinked, out of the word's letters `letters`; before each
// pair is judged, whether its two letters, the last popped and the last dequeued, match; and
// before the verdict, whether the word is a palindrome, as comparePairs answered (the fact
// "mismatches"). Linear in the number of steps.
inline void askMirrorwordQuestions(Walk& walk, const std::string& letters) {
  const std::vector<std::string> choices = distinctLetters(letters);
  std::map<std::string, char> taken; // the letter pop and dequeue each unlinked last
  for (Step& step : walk.steps) {
    const std::string& operation = step.citation.operation;
    if ((operation == "pop" || operation == "dequeue") && step.citation.step == 2) {
      for (const Part& part : step.snapshot.parts) {
        if (part.name == unlinkedName && !part.cells.empty()) {
          taken[operation] = static_cast<char>(part.cells.front().value);
          step.question =
              Question{operation == "pop"
                           ? "Which letter does this pop take off the top of the stack, one of "
                             "the word's letters?"
                           : "Which letter does this dequeue take out of the front of the queue, "
                             "one of the word's letters?",
                       Question::Form::choice, choices, std::string(1, taken[operation])};
        }
      }
    } else if (operation == "comparePairs" && step.citation.step == 2) {
      step.question = Question{"Do the two letters of this pair, the one popped and the one "
                               "dequeued, match, yes or no?",
                               Question::Form::yesNo,
                               {},
                               taken["pop"] == taken["dequeue"] ? "yes" : "no"};
    } else if (operation == "comparePairs" && step.citation.step == 3) {
      step.question = Question{"Is the word a palindrome, its letters the same read backwards, "
                               "yes or no?",
                               Question::Form::yesNo,
                               {},
                               walk.facts["mismatches"] == 0 ? "yes" : "no"};
    }
  }
}

} // namespace mirrorwordWalk

// Reads the arguments of mirrorword's walk, at most one word, and records the walk on it (on
// "level" without one): the word is refused for the reasons mirrorword itself gives (refusalOf),
// else fillStackAndQueue and comparePairs run on a new stack and queue with a recorder watching,
// every cell is released before it returns, and the questions of a quiz are put on the steps
// recorded. The seed is not used. Linear in the word for the operations, quadratic in its
// letters for the snapshots.
inline Recorded recordMirrorword(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  using namespace mirrorwordWalk;
  (void)clockSeed;
  if (args.size() > 1) {
    return refused("mirrorword takes one word");
  }
  const std::string word = args.empty() ? defaultWord : args[0];
  if (const std::optional<std::string> why = mirrorword::refusalOf(word)) {
    return refused("mirrorword: " + *why);
  }

  Walk walk;
  mirrorword::stackSpace myStack;
  mirrorword::queueSpace myQueue;
  mirrorword::initialize(&myStack);
  mirrorword::initialize(&myQueue);
  MirrorwordRecorder recorder{&myStack, &myQueue, &walk};

  mirrorword::fillStackAndQueue(word, &myStack, &myQueue, recorder);
  const Part queued = queuePart(&myQueue);
  Step filled;
  filled.snapshot.parts = {stackPart(&myStack), queued};
  filled.words = queued.cells.empty() ? "Nothing is pushed or enqueued:"
                                      : "After each letter is pushed and enqueued:";
  filled.landmark = true;
  filled.citation = Citation{"mirrorword/mirrorword.hpp", "fillStackAndQueue", 0};
  walk.steps.push_back(filled);

  // comparePairs takes every pair, so both run empty together and every cell is released.
  walk.facts["mismatches"] = mirrorword::comparePairs(&myStack, &myQueue, recorder);

  // The letters, in order, are what the queue held after filling.
  const std::string letters = partLetters(queued);
  const std::size_t skipped = word.size() - letters.size();
  walk.opening.push_back("mirrorword: the letters of a word go onto a linked stack and into a "
                         "linked queue; the stack gives them back reversed, the queue in order.");
  if (letters.empty()) {
    walk.opening.push_back("The word has no letters (" + countOf(skipped, "other byte") +
                           (skipped == 1 ? ", skipped)." : ", all skipped)."));
  } else {
    walk.opening.push_back("The word's letters: " + letters + " (" +
                           countOf(letters.size(), "letter") + "; " +
                           countOf(skipped, "other byte") + " skipped).");
  }
  askMirrorwordQuestions(walk, letters);
  return Recorded{walk, ""};
}

} // namespace walkthrough
