// What the tests of the sessions of heapdrill, pilecap and pileclone share: a walk written out
// whole as text (its opening, every step's snapshot, marks, words, citation, question and
// landmark, its operations), so that two walks are compared in one expectation that names what
// differs; the arguments of a start and its commands after --then; and a session driven one
// command at a time.
#pragma once

#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace heapstacks {

// Writes `part` on one line: its name, shape, count, entry and rear, then its cells (value,
// links, label) and its slots. Linear in its size.
inline void writePart(std::ostream& out, const walkthrough::Part& part) {
  out << "  part " << part.name << " shape " << static_cast<int>(part.shape) << " role "
      << static_cast<int>(part.role) << " count "
      << (part.count ? std::to_string(*part.count) : "-") << " entry " << part.entry << " rear "
      << part.rear << " |";
  for (const walkthrough::Cell& cell : part.cells) {
    out << " " << cell.value << "/" << cell.next << "/" << cell.left << "/" << cell.right << "/"
        << cell.parent << "/" << cell.label;
  }
  out << " | slots";
  for (const std::int32_t slot : part.slots) {
    out << " " << slot;
  }
  out << "\n";
}

// Writes step number `index` of a walk: its citation, whether it is a landmark or a heading,
// its operation, marks, words, question and snapshot. Linear in its size.
inline void writeStep(std::ostream& out, std::size_t index, const walkthrough::Step& step) {
  out << "step " << index << " " << walkthrough::citationText(step.citation)
      << (step.landmark ? " landmark" : "") << (step.heading ? " heading" : "") << " operation "
      << step.operation << "\n  words " << step.words << "\n  marks";
  for (const walkthrough::Mark& mark : step.marks) {
    out << " " << walkthrough::nameOf(mark.touch) << "@" << mark.part << ":" << mark.cell;
  }
  out << "\n";
  if (step.question) {
    const walkthrough::Question& question = *step.question;
    out << "  question " << question.ask << " = " << question.answer << " (" << question.why << ") "
        << (question.lowest ? std::to_string(*question.lowest) : "-") << " to "
        << (question.highest ? std::to_string(*question.highest) : "-") << "\n";
  }
  for (const walkthrough::Part& part : step.snapshot.parts) {
    writePart(out, part);
  }
}

// Returns the whole of `walk` as text, from its step `from` on (its opening and operations
// always): two walks are the same walk where their texts are equal. Linear in its size.
inline std::string walkText(const walkthrough::Walk& walk, std::size_t from = 0) {
  std::ostringstream out;
  for (const std::string& sentence : walk.opening) {
    out << "opening " << sentence << "\n";
  }
  for (const std::string& sentence : walk.pageOpening) {
    out << "page opening " << sentence << "\n";
  }
  for (const auto& [name, value] : walk.facts) {
    out << "fact " << name << " " << value << "\n";
  }
  for (const walkthrough::Operation& operation : walk.operations) {
    out << "operation " << operation.title << " " << operation.first << " to " << operation.last
        << "\n";
  }
  for (std::size_t k = from; k < walk.steps.size(); ++k) {
    writeStep(out, k, walk.steps[k]);
  }
  return out.str();
}

// Returns the arguments of a walk of `start` followed by --then and `commands`, each command
// its name and then its argument where it has one. Linear in their number.
inline std::vector<std::string>
sequenceArguments(const std::vector<std::string>& start,
                  const std::vector<walkthrough::Command>& commands) {
  std::vector<std::string> args = start;
  args.push_back(walkthrough::thenWord);
  for (const walkthrough::Command& command : commands) {
    args.push_back(command.name);
    if (!command.argument.empty()) {
      args.push_back(command.argument);
    }
  }
  return args;
}

// Returns the text of the walk `record` makes of `args`, or the refusal, marked as one.
inline std::string recordedText(walkthrough::Recorded (*record)(const std::vector<std::string>&,
                                                                std::uint32_t),
                                const std::vector<std::string>& args) {
  const walkthrough::Recorded recorded = record(args, 1);
  return recorded.walk ? walkText(*recorded.walk) : "refused: " + recorded.refusal;
}

// Returns the commands of `commands` but those `session` refused (whose refusal, in order, is
// not empty in `refusals`). Linear in their number.
inline std::vector<walkthrough::Command> takenOf(const std::vector<walkthrough::Command>& commands,
                                                 const std::vector<std::string>& refusals) {
  std::vector<walkthrough::Command> taken;
  for (std::size_t k = 0; k < commands.size(); ++k) {
    if (refusals.at(k).empty()) {
      taken.push_back(commands[k]);
    }
  }
  return taken;
}

// How a walk is recorded from a program's arguments: its `record`.
using Record = walkthrough::Recorded (*)(const std::vector<std::string>&, std::uint32_t);

// Returns the session `open` makes of `start`, failing the test (and returning null) where the
// start is refused.
inline std::unique_ptr<walkthrough::Session> opened(walkthrough::Opener open,
                                                    const std::vector<std::string>& start) {
  walkthrough::Opened made = open(start, 1);
  EXPECT_TRUE(made.session) << made.refusal;
  EXPECT_EQ(made.refusal, "");
  return std::move(made.session);
}

// One sequence of a session's table: the start's arguments, the commands, and for each command
// the refusal the session answers ("" where it is taken).
struct Sequence {
  const char* name;
  std::vector<std::string> start;
  std::vector<walkthrough::Command> commands;
  std::vector<std::string> refusals;
};

// Checks what every session of `sequence` must keep: applied one at a time (each refused command
// answered with its refusal and leaving the walk as it was), then finished, it gives the walk that
// `record` makes of the start and the commands taken after --then; each command taken back with
// undo leaves the walk as it was before it, and applied again gives the same steps as before.
// Linear in the commands, times the session's recording.
inline void expectSessionLaws(walkthrough::Opener open, Record record, const Sequence& sequence) {
  ASSERT_EQ(sequence.refusals.size(), sequence.commands.size());
  std::unique_ptr<walkthrough::Session> session = opened(open, sequence.start);
  ASSERT_TRUE(session);
  for (std::size_t k = 0; k < sequence.commands.size(); ++k) {
    const walkthrough::Command& command = sequence.commands[k];
    const std::string before = walkText(session->walk());
    const std::string refusal = session->apply(command);
    EXPECT_EQ(refusal, sequence.refusals[k]) << walkthrough::commandText(command);
    const std::string after = walkText(session->walk());
    if (!refusal.empty()) {
      EXPECT_EQ(after, before) << "a refused " << walkthrough::commandText(command)
                               << " changed the walk";
      continue;
    }
    EXPECT_NE(after, before) << walkthrough::commandText(command) << " recorded nothing";
    ASSERT_TRUE(session->undo());
    EXPECT_EQ(walkText(session->walk()), before)
        << "undo of " << walkthrough::commandText(command) << " left its steps";
    EXPECT_EQ(session->apply(command), "");
    EXPECT_EQ(walkText(session->walk()), after)
        << walkthrough::commandText(command) << " again, after undo, is another walk";
  }
  session->finish();
  EXPECT_EQ(walkText(session->walk()),
            recordedText(record, sequenceArguments(sequence.start,
                                                   takenOf(sequence.commands, sequence.refusals))));
}

// Returns the last landmark of `walk`, failing the test where it has none.
inline const walkthrough::Step& lastLandmark(const walkthrough::Walk& walk) {
  for (auto step = walk.steps.rbegin(); step != walk.steps.rend(); ++step) {
    if (step->landmark) {
      return *step;
    }
  }
  ADD_FAILURE() << "the walk has no landmark";
  static const walkthrough::Step none{};
  return none;
}

// Returns the values of the chain part `part`, from its entry along the links. Linear in its
// cells.
inline std::vector<std::int32_t> chainValues(const walkthrough::Part& part) {
  std::vector<std::int32_t> values;
  for (int at = part.entry; at >= 0 && values.size() <= part.cells.size();
       at = part.cells[static_cast<std::size_t>(at)].next) {
    values.push_back(part.cells[static_cast<std::size_t>(at)].value);
  }
  return values;
}

} // namespace heapstacks
