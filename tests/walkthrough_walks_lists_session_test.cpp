// Tests of the sessions of chainwalk, ringsort, mirrorword and addrshow: a sequence applied one
// command at a time gives the steps of the whole sequence recorded at once; a refused command
// changes neither the walk nor the structure; undo takes the last command back, and the same
// command again gives the same steps; the structure after each operation, read from the last
// landmark's snapshot, is what the program's operations leave; the console draws the landmarks
// of any sequence. The cells of two recordings lie at other addresses, so walks recorded apart
// are compared with their addresses hidden; ASan's leak check sees every cell handed back.
#include "mirrorword/mirrorword.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/chainwalk_walk.hpp"
#include "walkthrough/walks/ringsort_walk.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/session.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;

// Returns `text` with every address (0x and hexadecimal digits) written as "ADDRESS".
std::string withoutAddresses(const std::string& text) {
  static const std::regex address("0x[0-9a-fA-F]+");
  return std::regex_replace(text, address, "ADDRESS");
}

// Writes `address` as it is, or where `hidden` only whether it is null.
std::string addressText(std::uintptr_t address, bool hidden) {
  if (hidden) {
    return address == 0 ? "0" : "A";
  }
  std::ostringstream out;
  out << std::hex << address;
  return out.str();
}

// Returns everything `walk` holds as text, one field a line, its addresses (in cells and in
// words) hidden where `hidden`: two walks are the same walk when their texts are equal.
// Linear in the size of the walk.
std::string walkText(const Walk& walk, bool hidden) {
  std::ostringstream out;
  const auto words = [hidden](const std::string& text) {
    return hidden ? withoutAddresses(text) : text;
  };
  for (const std::string& sentence : walk.opening) {
    out << "opening " << words(sentence) << "\n";
  }
  for (const std::string& sentence : walk.pageOpening) {
    out << "page opening " << words(sentence) << "\n";
  }
  for (const auto& [name, value] : walk.facts) {
    out << "fact " << name << " " << value << "\n";
  }
  for (const Operation& operation : walk.operations) {
    out << "operation " << operation.title << " " << operation.first << "-" << operation.last
        << "\n";
  }
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    const Step& step = walk.steps[i];
    out << "step " << i << " op " << step.operation << (step.heading ? " heading" : "")
        << (step.landmark ? " landmark" : "") << " " << citationText(step.citation) << ": "
        << words(step.words) << "\n";
    for (const Mark& mark : step.marks) {
      out << "  mark " << nameOf(mark.touch) << " " << mark.part << " " << mark.cell << "\n";
    }
    if (step.question) {
      const Question& question = *step.question;
      out << "  question " << question.ask << " = " << question.answer << " (" << question.why
          << ")";
      for (const std::string& choice : question.choices) {
        out << " " << choice;
      }
      out << " " << question.lowest.value_or(-1) << " " << question.highest.value_or(-1) << "\n";
    }
    for (const Part& part : step.snapshot.parts) {
      out << "  part " << part.name << " shape " << static_cast<int>(part.shape) << " role "
          << static_cast<int>(part.role) << " entry " << part.entryName << " " << part.entry
          << " rear " << part.rear << " count " << part.count.value_or(-1) << " letters "
          << part.letters << " outside " << part.outsideName << " slots " << part.slots.size()
          << "\n";
      for (const Cell& cell : part.cells) {
        out << "    " << cell.value << " at " << addressText(cell.address, hidden) << " l "
            << cell.left << " r " << cell.right << " p " << cell.parent << " n " << cell.next << " "
            << words(cell.label) << "\n";
      }
    }
  }
  return out.str();
}

// One command as readSequence reads it from its words.
Command command(const std::string& name, const std::string& argument = "") {
  return Command{name, argument};
}

// Returns the arguments of `start` then thenWord and the words of `commands`.
std::vector<std::string> sequenceArgs(const std::vector<std::string>& start,
                                      const std::vector<Command>& commands) {
  std::vector<std::string> args = start;
  args.push_back(thenWord);
  for (const Command& each : commands) {
    args.push_back(each.name);
    if (!each.argument.empty()) {
      args.push_back(each.argument);
    }
  }
  return args;
}

// Returns the table's entry of `program`, which must have a session.
const Program& programOf(const std::string& program) {
  const Program* found = findProgram(program);
  EXPECT_NE(found, nullptr) << program;
  EXPECT_NE(found->open, nullptr) << program;
  return *found;
}

// Opens the session of `program` on `start`, which must be taken.
std::unique_ptr<Session> opened(const std::string& program, const std::vector<std::string>& start) {
  Opened open = programOf(program).open(start, 7);
  EXPECT_NE(open.session, nullptr) << program << ": " << open.refusal;
  return std::move(open.session);
}

// Opens the session of `program` on `start` and applies `commands`, each of which must be taken.
std::unique_ptr<Session> applied(const std::string& program, const std::vector<std::string>& start,
                                 const std::vector<Command>& commands) {
  std::unique_ptr<Session> session = opened(program, start);
  for (const Command& each : commands) {
    EXPECT_EQ(session->apply(each), "") << program << ": " << commandText(each);
  }
  return session;
}

// Returns the values of the cells of `part`, each followed by a space; letters as characters.
std::string valuesOf(const Part& part) {
  std::string values;
  for (const Cell& cell : part.cells) {
    values += part.letters ? std::string(1, static_cast<char>(cell.value))
                           : std::to_string(cell.value) + " ";
  }
  return values;
}

// Returns what the structure holds at the last landmark of `walk`: the values of its parts (the
// list, both rings, the stack and the queue, the integer a), each part's after its name.
std::string contentOf(const Walk& walk) {
  const Step* last = nullptr;
  for (const Step& step : walk.steps) {
    if (step.landmark) {
      last = &step;
    }
  }
  if (last == nullptr) {
    return "no landmark";
  }
  std::string content;
  for (const Part& part : last->snapshot.parts) {
    if (part.name == "list" || part.name == "ring 1" || part.name == "ring 2" ||
        part.name == "stack" || part.name == "queue") {
      content += part.name + ": " + valuesOf(part) + "| ";
    } else if (part.name == "memory") {
      content += "a: " + std::to_string(part.cells.at(1).value);
    }
  }
  return content;
}

// A sequence of one program's session: its start, and the commands applied, with what the
// structure holds after each.
struct ListSequence {
  const char* name;
  std::string program;
  std::vector<std::string> start;
  std::vector<Command> commands;
  std::vector<std::string> contents; // contents[i]: after commands[i]
};

// Names the sequence where a test of it fails.
void PrintTo(const ListSequence& sequence, std::ostream* out) {
  *out << sequence.name;
}

const std::vector<ListSequence>& sequences() {
  static const std::vector<ListSequence> table{
      {"chainwalk_own_list",
       "chainwalk",
       {},
       {command("link", "5"), command("link", "5"), command("count"), command("print"),
        command("release"), command("count"), command("link", "7")},
       {"list: 8 11 32 76 52 5 | ", "list: 8 11 32 76 52 5 5 | ", "list: 8 11 32 76 52 5 5 | ",
        "list: 8 11 32 76 52 5 5 | ", "list: | ", "list: | ", "list: 7 | "}},
      {"chainwalk_empty",
       "chainwalk",
       {"-"},
       {command("count"), command("print"), command("release"), command("link", "-3"),
        command("link", "2147483647")},
       {"list: | ", "list: | ", "list: | ", "list: -3 | ", "list: -3 2147483647 | "}},
      {"ringsort_values",
       "ringsort",
       {"3", "1"},
       {command("front", "9"), command("end", "4"), command("front", "9"), command("remove", "9"),
        command("remove", "77"), command("sort")},
       {"ring 1: 9 | ring 2: 1 3 | ", "ring 1: 9 4 | ring 2: 1 3 | ",
        "ring 1: 9 9 4 | ring 2: 1 3 | ", "ring 1: 9 4 | ring 2: 1 3 | ",
        "ring 1: 9 4 | ring 2: 1 3 | ", "ring 1: | ring 2: 1 3 4 9 | "}},
      {"ringsort_empty",
       "ringsort",
       {"-"},
       {command("remove", "5"), command("sort"), command("end", "2"), command("end", "2"),
        command("remove", "2")},
       {"ring 1: | ring 2: | ", "ring 1: | ring 2: | ", "ring 1: 2 | ring 2: | ",
        "ring 1: 2 2 | ring 2: | ", "ring 1: 2 | ring 2: | "}},
      {"mirrorword_level",
       "mirrorword",
       {},
       {command("push", "a"), command("push", "a"), command("push", "b"), command("compare"),
        command("compare"), command("word", "noon")},
       {"stack: a| queue: a| ", "stack: aa| queue: aa| ", "stack: baa| queue: aab| ",
        "stack: | queue: | ", "stack: | queue: | ", "stack: | queue: | "}},
      {"mirrorword_no_letters",
       "mirrorword",
       {"-"},
       {command("compare"), command("push", "x"), command("word", "ab1")},
       {"stack: | queue: | ", "stack: x| queue: x| ", "stack: | queue: | "}},
      {"addrshow_n",
       "addrshow",
       {"3"},
       {command("show", "8"), command("show", "8"), command("show", "-2147483648")},
       {"a: 8", "a: 8", "a: -2147483648"}},
  };
  return table;
}

class SessionSequence : public testing::TestWithParam<ListSequence> {};

TEST_P(SessionSequence, OneCommandAtATimeGivesTheStepsOfTheWholeSequence) {
  const ListSequence& sequence = GetParam();
  std::unique_ptr<Session> session = applied(sequence.program, sequence.start, sequence.commands);
  session->finish();
  const Recorded whole =
      recordSequence(sequence.program, sequenceArgs(sequence.start, sequence.commands), 7,
                     programOf(sequence.program).open, script_walk::mostCommands);
  ASSERT_TRUE(whole.walk.has_value()) << whole.refusal;
  EXPECT_EQ(walkText(session->walk(), true), walkText(*whole.walk, true));
  // The command line's record is the same path.
  const Recorded recorded =
      programOf(sequence.program).record(sequenceArgs(sequence.start, sequence.commands), 7);
  ASSERT_TRUE(recorded.walk.has_value()) << recorded.refusal;
  EXPECT_EQ(walkText(*recorded.walk, true), walkText(*whole.walk, true));
}

TEST_P(SessionSequence, EachOperationLeavesTheStructureAsTheProgramDoes) {
  const ListSequence& sequence = GetParam();
  ASSERT_EQ(sequence.commands.size(), sequence.contents.size());
  std::unique_ptr<Session> session = opened(sequence.program, sequence.start);
  for (std::size_t i = 0; i < sequence.commands.size(); ++i) {
    const std::size_t operations = session->walk().operations.size();
    ASSERT_EQ(session->apply(sequence.commands[i]), "");
    EXPECT_GT(session->walk().operations.size(), operations)
        << commandText(sequence.commands[i]) << " opened no operation";
    EXPECT_EQ(contentOf(session->walk()), sequence.contents[i])
        << "after " << commandText(sequence.commands[i]);
  }
}

TEST_P(SessionSequence, UndoTakesTheLastCommandBackAndTheSameCommandAgainGivesTheSameSteps) {
  const ListSequence& sequence = GetParam();
  std::unique_ptr<Session> session = opened(sequence.program, sequence.start);
  EXPECT_FALSE(session->undo());
  for (const Command& each : sequence.commands) {
    const std::string before = walkText(session->walk(), false);
    ASSERT_EQ(session->apply(each), "");
    const std::string after = walkText(session->walk(), true);
    ASSERT_TRUE(session->undo());
    EXPECT_EQ(walkText(session->walk(), false), before) << "undo of " << commandText(each);
    ASSERT_EQ(session->apply(each), "");
    EXPECT_EQ(walkText(session->walk(), true), after) << commandText(each) << " after its undo";
  }
}

TEST_P(SessionSequence, UndoAfterTheEndingRecordsTheEndingOfTheCommandsLeft) {
  const ListSequence& sequence = GetParam();
  std::unique_ptr<Session> session = applied(sequence.program, sequence.start, sequence.commands);
  session->finish();
  ASSERT_TRUE(session->undo());
  EXPECT_TRUE(session->finished());
  std::vector<Command> left = sequence.commands;
  left.pop_back();
  std::unique_ptr<Session> shorter = applied(sequence.program, sequence.start, left);
  shorter->finish();
  EXPECT_EQ(walkText(session->walk(), true), walkText(shorter->walk(), true));
  // A command applied after the ending comes before it, on the structure rebuilt.
  ASSERT_EQ(session->apply(sequence.commands.back()), "");
  std::unique_ptr<Session> whole = applied(sequence.program, sequence.start, sequence.commands);
  whole->finish();
  EXPECT_EQ(walkText(session->walk(), true), walkText(whole->walk(), true));
}

TEST_P(SessionSequence, EachOperationIsHeadedOnTheStateItStartsFromAndStatesItsResult) {
  const ListSequence& sequence = GetParam();
  std::unique_ptr<Session> session = applied(sequence.program, sequence.start, sequence.commands);
  session->finish();
  const Walk& walk = session->walk();
  std::size_t next = 0; // the step the next operation must open at
  for (std::size_t i = 0; i < walk.operations.size(); ++i) {
    const Operation& operation = walk.operations[i];
    SCOPED_TRACE(operation.title);
    ASSERT_EQ(operation.first, next);
    ASSERT_LT(operation.first, operation.last) << "a heading and a result of its own";
    for (std::size_t k = operation.first; k <= operation.last; ++k) {
      EXPECT_EQ(walk.steps[k].operation, i);
      EXPECT_EQ(walk.steps[k].heading, k == operation.first);
    }
    const Step& heading = walk.steps[operation.first];
    EXPECT_FALSE(heading.words.empty());
    EXPECT_TRUE(heading.marks.empty()) << "a heading has done nothing yet";
    EXPECT_FALSE(heading.landmark);
    EXPECT_FALSE(walk.steps[operation.last].words.empty());
    if (i > 0) {
      const Part& first = heading.snapshot.parts.at(0);
      const Part& was = walk.steps[operation.first - 1].snapshot.parts.at(0);
      EXPECT_EQ(valuesOf(first), valuesOf(was)) << "the state the step before left";
    }
    next = operation.last + 1;
  }
  EXPECT_EQ(next, walk.steps.size());
  ASSERT_FALSE(walk.steps.empty());
  EXPECT_TRUE(walk.steps.back().landmark) << "the walk ends with what it left";
}

TEST_P(SessionSequence, TheWalkOfTheStartAloneIsTodaysWalk) {
  const ListSequence& sequence = GetParam();
  const Recorded today = programOf(sequence.program).record(sequence.start, 7);
  ASSERT_TRUE(today.walk.has_value()) << today.refusal;
  std::vector<std::string> then = sequence.start;
  then.push_back(thenWord);
  const Recorded none = programOf(sequence.program).record(then, 7);
  ASSERT_TRUE(none.walk.has_value()) << none.refusal;
  EXPECT_EQ(walkText(*none.walk, true), walkText(*today.walk, true));
}

INSTANTIATE_TEST_SUITE_P(Lists, SessionSequence, testing::ValuesIn(sequences()),
                         [](const testing::TestParamInfo<ListSequence>& param) {
                           return std::string(param.param.name);
                         });

// Returns `count` arguments "1", "2", ...
std::vector<std::string> numbers(std::size_t count) {
  std::vector<std::string> args;
  for (std::size_t i = 1; i <= count; ++i) {
    args.push_back(std::to_string(i));
  }
  return args;
}

// Returns `count` commands pushing the letter a.
std::vector<Command> pushes(std::size_t count) {
  return std::vector<Command>(count, command("push", "a"));
}

// A command refused after `before`, the line that refuses it, and a command taken after it.
struct Refusal {
  const char* name;
  std::string program;
  std::vector<std::string> start;
  std::vector<Command> before;
  Command refused;
  std::string why;
  Command next;
};

// Names the refusal where a test of it fails.
void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class RefusedCommand : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommand, ChangesNeitherTheWalkNorTheStructure) {
  const Refusal& refusal = GetParam();
  std::unique_ptr<Session> session = applied(refusal.program, refusal.start, refusal.before);
  const std::string before = walkText(session->walk(), false);
  EXPECT_EQ(session->apply(refusal.refused), refusal.why);
  EXPECT_EQ(walkText(session->walk(), false), before);
  EXPECT_EQ(session->commands().size(), refusal.before.size());
  ASSERT_EQ(session->apply(refusal.next), "");
  std::vector<Command> taken = refusal.before;
  taken.push_back(refusal.next);
  std::unique_ptr<Session> without = applied(refusal.program, refusal.start, taken);
  EXPECT_EQ(walkText(session->walk(), true), walkText(without->walk(), true));
  // The whole sequence with it is refused with the same line, after the program and command.
  std::vector<Command> all = refusal.before;
  all.push_back(refusal.refused);
  const Recorded whole = programOf(refusal.program).record(sequenceArgs(refusal.start, all), 7);
  EXPECT_FALSE(whole.walk.has_value());
  EXPECT_EQ(whole.refusal,
            refusal.program + ": " + commandText(refusal.refused) + ": " + refusal.why);
}

const std::vector<Refusal>& refusals() {
  static const std::string word51(51, 'b');
  static const std::string word50(50, 'b');
  static const std::vector<Refusal> table{
      {"chainwalk_not_a_number",
       "chainwalk",
       {},
       {command("link", "1")},
       command("link", "x"),
       "\"x\" is not a 32-bit decimal integer",
       command("link", "2")},
      {"chainwalk_past_32_bits",
       "chainwalk",
       {"-"},
       {},
       command("link", "2147483648"),
       "\"2147483648\" is not a 32-bit decimal integer",
       command("count")},
      {"chainwalk_past_its_bound",
       "chainwalk",
       numbers(chainwalk_walk::mostValues),
       {command("count")},
       command("link", "0"),
       "chainwalk's walk holds at most " + std::to_string(chainwalk_walk::mostValues) + " values",
       command("release")},
      {"ringsort_not_a_number",
       "ringsort",
       {"-"},
       {command("end", "1")},
       command("remove", "1.5"),
       "\"1.5\" is not a 32-bit decimal integer",
       command("remove", "1")},
      {"ringsort_past_its_bound",
       "ringsort",
       numbers(ringsort_walk::mostValues),
       {},
       command("front", "0"),
       "ringsort's walk holds at most " + std::to_string(ringsort_walk::mostValues) + " values",
       command("remove", "1")},
      {"mirrorword_two_characters",
       "mirrorword",
       {},
       {command("push", "a")},
       command("push", "ab"),
       "\"ab\" is not one character without white space",
       command("push", "b")},
      {"mirrorword_white_space",
       "mirrorword",
       {"-"},
       {},
       command("push", " "),
       "\" \" is not one character without white space",
       command("compare")},
      {"mirrorword_word_with_white_space",
       "mirrorword",
       {},
       {},
       command("word", "a b"),
       "the word holds white space, which ends a word",
       command("word", "ab")},
      {"mirrorword_word_too_long",
       "mirrorword",
       {},
       {},
       command("word", word51),
       "the word has more than 50 letters; the stack and the queue hold 50",
       command("word", word50)},
      {"mirrorword_word_past_what_is_held",
       "mirrorword",
       {},
       {command("push", "a")},
       command("word", word50),
       "mirrorword's stack and queue hold at most " + std::to_string(mirrorword::capacity) +
           " letters, and they hold 1 already",
       command("compare")},
      {"mirrorword_full",
       "mirrorword",
       {},
       pushes(mirrorword::capacity),
       command("push", "c"),
       "mirrorword's stack and queue hold at most " + std::to_string(mirrorword::capacity) +
           " letters",
       command("compare")},
      {"addrshow_not_a_number",
       "addrshow",
       {},
       {},
       command("show", "five"),
       "\"five\" is not a 32-bit decimal integer",
       command("show", "5")},
  };
  return table;
}

INSTANTIATE_TEST_SUITE_P(Lists, RefusedCommand, testing::ValuesIn(refusals()),
                         [](const testing::TestParamInfo<Refusal>& param) {
                           return std::string(param.param.name);
                         });

// Returns the landmarks of the walk of `args` (the program first, then its arguments), as
// walkthrough writes them, and checks that each of its steps is drawn within the console.
std::string landmarks(const std::vector<std::string>& args) {
  const Program& program = programOf(args.at(0));
  const Recorded recorded =
      program.record(std::vector<std::string>(args.begin() + 1, args.end()), 7);
  EXPECT_TRUE(recorded.walk.has_value()) << recorded.refusal;
  std::ostringstream out;
  program.writeLandmarks(out, recorded.walk.value_or(Walk{}));
  // Every step of the sequence is drawn within the console too.
  std::ostringstream steps;
  for (const Step& step : recorded.walk.value_or(Walk{}).steps) {
    program.drawStep(steps, step);
  }
  walkfixture::expectFitsConsole(steps.str(), args.at(0) + "'s steps");
  return out.str();
}

// Returns how many times `part` comes in `text`.
std::size_t timesIn(const std::string& text, const std::string& part) {
  std::size_t times = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++times;
  }
  return times;
}

TEST(SessionLandmarks, EachReleaseOfTheListIsIntroducedAndACellLinkedAfterItIsDrawn) {
  const std::string text = landmarks({"chainwalk", "4", "--then", "release", "link", "6"});
  walkfixture::expectFitsConsole(text, "chainwalk's landmarks");
  EXPECT_EQ(timesIn(text, "delete_recursive(head) goes down one level per cell"), 2U) << text;
  EXPECT_EQ(timesIn(text, "On the way back up each level"), 2U) << text;
  EXPECT_NE(text.find("  |\n\nmakeCell(6) is the first cell:\n  head = 0x"), std::string::npos)
      << text;
}

TEST(SessionLandmarks, AnInsertAtTheEndAndARemoveDrawBothRings) {
  const std::string text =
      landmarks({"ringsort", "2", "--then", "end", "4", "remove", "4", "front", "5"});
  walkfixture::expectFitsConsole(text, "ringsort's landmarks");
  EXPECT_NE(text.find("the one before its\n  head.\n  ring 1  head -> 4 -> (back to head)\n"
                      "  ring 2  head -> 2 -> (back to head)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("handed back.\n  ring 1  head -> null (empty ring)\n"
                      "  ring 2  head -> 2 -> (back to head)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("insertAtFirst 5: the new cell becomes the head.\n"
                      "  ring 1  head -> 5 -> (back to head)\n\nrelease"),
            std::string::npos)
      << text;
}

TEST(SessionLandmarks, APushIsDrawnAndEachVerdictStandsApart) {
  const std::string text =
      landmarks({"mirrorword", "aa", "--then", "push", "x", "compare", "word", "ab"});
  walkfixture::expectFitsConsole(text, "mirrorword's landmarks");
  EXPECT_NE(text.find("palindrome.\n\n'x' is on top of the stack and at the rear of the queue:\n"
                      "  stack  top   [x]  cnt 1\n  queue  front [x]  cnt 1\n\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("a palindrome.\n\nAfter each letter is pushed and enqueued:\n"),
            std::string::npos)
      << text;
}

} // namespace
