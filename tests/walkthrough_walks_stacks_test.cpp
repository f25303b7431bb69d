// Tests of the walks of pilecap and pileclone: a chain drawn from its entry on recorded Parts,
// the steps recorded through the programs' own push, pop, releaseAll and copyStack (for
// pilecap, of the learner's own scripts too: the ninth push dropped, a pop of the empty stack
// answering -1, each pop's question answered by what its landmark shows), the refusals of a bad
// script, and the console forms drawn from those steps alone.
#include "pilecap/pilecap.hpp"
#include "pileclone/pileclone.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/pilecap_text.hpp"
#include "walkthrough/console/pileclone_text.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/pilecap_walk.hpp"
#include "walkthrough/walks/pileclone_walk.hpp"
#include "walkthrough/walks/stack_snapshot.hpp"
#include "walkthrough/walks/words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;
using pilecap_walk::StackCommand;
using pileclone_walk::copyPart;
using pileclone_walk::sourcePart;
using pileclone_walk::turningPart;

// Returns a chain part of cells holding `values`, each linked to the next, the last one's link
// `end` (nullLink, cutOff, elsewhere or an earlier cell's number), with the count `count`.
Part chainOf(const std::vector<std::int32_t>& values, int end,
             std::optional<std::int32_t> count = std::nullopt) {
  Part part = linkedCells(values, Shape::chain, end);
  // The count is stored as given and not worked out from the values, so a test can make it
  // disagree with the chain, as a count of 5 beside four cells. Left out, it stays std::nullopt,
  // which is different from a count of 0.
  part.count = count;
  return part;
}

// Returns `words` joined by single spaces.
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    // Only the first word goes without a leading space, because the text is still empty when it is
    // added.
    text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

// One chain and the words expected for it. The notes are keyed by a cell's number from the entry,
// counting from 0, and `name` ends up in the test's name, so it holds only letters, digits and
// underscores.
struct ChainCase {
  std::string name;
  Part part;
  std::string entryName;
  std::map<int, std::string> notes;
  std::string words;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages in place of the struct's raw bytes.
void PrintTo(const ChainCase& c, std::ostream* out) {
  *out << c.name;
}

class ChainWords : public testing::TestWithParam<ChainCase> {};

// The words after the entry's name already carry their arrows, such as "-> 9", so joining them by
// single spaces gives the line as it is read.
TEST_P(ChainWords, NameEachCellFromTheEntryAndHowTheChainEnds) {
  const ChainCase& c = GetParam();
  EXPECT_EQ(joined(chainWords(c.part, c.entryName, c.notes)), c.words);
}

// A link back is named by where it lands: end 0 reaches the entry and reads "back to head", while
// end 1 in 4, 8, 2 reads "back to 8". A released cell stops the words at once: of 9 and 1 with
// cell 0 released, neither the 1 nor the null is written, since a released cell's link must not be
// followed.
INSTANTIATE_TEST_SUITE_P(
    Parts, ChainWords,
    testing::Values(
        ChainCase{"empty", chainOf({}, nullLink), "top", {}, "top -> null"},
        ChainCase{
            "null_end", chainOf({9, 1, 6}, nullLink), "top", {}, "top -> 9 -> 1 -> 6 -> null"},
        ChainCase{
            "ring", chainOf({4, 8, 2}, 0), "head", {}, "head -> 4 -> 8 -> 2 -> (back to head)"},
        ChainCase{"back_to_an_inner_cell",
                  chainOf({4, 8, 2}, 1),
                  "head",
                  {},
                  "head -> 4 -> 8 -> 2 -> (back to 8)"},
        ChainCase{"cut_off", chainOf({4, 8}, cutOff), "top", {}, "top -> 4 -> 8 -> ..."},
        ChainCase{"stray_link", chainOf({4}, elsewhere), "top", {}, "top -> 4 -> (elsewhere)"},
        ChainCase{"noted",
                  chainOf({9, 1}, nullLink),
                  "top",
                  {{1, "(linked)"}},
                  "top -> 9 -> 1 (linked) -> null"},
        ChainCase{"released_ends_the_chain",
                  chainOf({9, 1}, nullLink),
                  "cell",
                  {{0, "(released)"}},
                  "cell -> 9 (released)"}),
    [](const testing::TestParamInfo<ChainCase>& param) { return param.param.name; });

// These chains are built by hand from real nodes because they test where chainPart stops: at a
// cell it has already taken, and at mostCellsTaken cells.
TEST(ChainWordsOfRealCells, ALoopIsShownAsALinkBackAndAVeryLongChainIsCutOff) {
  common::node ring[3] = {{4, nullptr}, {8, nullptr}, {2, nullptr}};
  ring[0].next = &ring[1];
  ring[1].next = &ring[2];
  // This link closes the ring, so no null ends the chain and the walk has to notice that it is
  // back at the first cell.
  ring[2].next = &ring[0];
  EXPECT_EQ(joined(chainWords(chainPart("ring", Shape::ring, &ring[0], std::nullopt), "head")),
            "head -> 4 -> 8 -> 2 -> (back to head)");

  // One cell more than the most that are taken is the shortest chain that has to be cut off.
  std::vector<common::node> cells(static_cast<std::size_t>(mostCellsTaken) + 1);
  // The bound i + 1 < size keeps &cells[i + 1] inside the vector. The last cell gets neither a
  // value nor a link here, which does not matter because the cut comes before it.
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    cells[i] = common::node{static_cast<std::int32_t>(i), &cells[i + 1]};
  }
  const std::vector<std::string> words =
      chainWords(chainPart("long", Shape::chain, &cells[0], std::nullopt), "top");
  // The words are the entry's name, one for each of the mostCellsTaken cells, and the closing
  // "...", hence the 2 added. It is an ASSERT because the next check indexes from the end of the
  // list.
  ASSERT_EQ(words.size(), static_cast<std::size_t>(mostCellsTaken) + 2);
  // Cell i holds the value i, so the last cell taken holds mostCellsTaken - 1.
  EXPECT_EQ(words[words.size() - 2], "-> " + std::to_string(mostCellsTaken - 1));
  EXPECT_EQ(words.back(), "-> ...");
}

TEST(StepNotes, GatherEveryMarkOfOnePartByCell) {
  Step step;
  // A mark gives the touch, then the part, then the cell in that part. The first and third both
  // touch cell 0 of part 1, so they share one note, in the order of the marks: "(unlinked,
  // released)".
  step.marks = {Mark{Touch::unlinked, 1, 0}, Mark{Touch::linked, 0, 2},
                Mark{Touch::released, 1, 0}};
  EXPECT_EQ(notesOf(step, 1), (std::map<int, std::string>{{0, "(unlinked, released)"}}));
  EXPECT_EQ(notesOf(step, 0), (std::map<int, std::string>{{2, "(linked)"}}));
  // A part that no mark names gets an empty map, so a caller can pass the result on without a
  // special case.
  EXPECT_TRUE(notesOf(step, 2).empty());
}

TEST(StackDrawing, ShowsTheChainFromTheTopAndTheCountTheHeaderKeeps) {
  std::ostringstream empty;
  // A stack without cells is still drawn, with its null and its count, so the reader sees an empty
  // stack and not a gap.
  drawStackPart(empty, chainOf({}, nullLink, 0), "  ");
  EXPECT_EQ(empty.str(), "  top -> null (cnt 0)\n");
  std::ostringstream wrong; // a count that disagrees with the chain shows beside it
  drawStackPart(wrong, chainOf({9, 1, 6, 2}, nullLink, 5), "  ", {{0, "(linked)"}});
  EXPECT_EQ(wrong.str(), "  top -> 9 (linked) -> 1 -> 6 -> 2 -> null (cnt 5)\n");
}

TEST(StackDrawing, ALongStackWrapsUnderItsFirstCell) {
  std::vector<std::int32_t> values;
  // Thirty values of four digits, 1029 down to 1000, give all the cells the same width, so the
  // place where the line breaks can be worked out exactly.
  for (std::int32_t x = 29; x >= 0; --x) {
    values.push_back(1000 + x);
  }
  std::ostringstream out;
  drawStackPart(out, chainOf(values, nullLink, 30), "  copy       ");
  expectFitsConsole(out.str(), "thirty cells");
  // The label takes 13 columns, "top" 3 and each " -> 1029" 8, so eight cells fill the line to
  // exactly 80 columns: 13 + 3 + 64. A change to the label's width moves the break.
  EXPECT_EQ(out.str().substr(0, 80),
            "  copy       top -> 1029 -> 1028 -> 1027 -> 1026 -> 1025 -> 1024 -> 1023 -> 1022");
  // Character 80 is the newline, so the second line starts at 81. Its 17 spaces are the label's
  // 13, the 3 of "top" and one more, which puts the arrow right under the first arrow above.
  EXPECT_EQ(out.str().substr(81, 25), "                 -> 1021 ");
}

struct ListCase {
  std::string name;
  std::vector<std::int32_t> values;
  std::string text;
};

void PrintTo(const ListCase& c, std::ostream* out) {
  *out << c.name;
}

class ListInWords : public testing::TestWithParam<ListCase> {};

TEST_P(ListInWords, JoinsTheLastTwoWithAnd) {
  EXPECT_EQ(listInWords(GetParam().values), GetParam().text);
}

// The "and" needs two values or more: no values give an empty text and a single value stands
// alone. From three on, commas separate all but the last two, as in "5, 12, 7 and 8".
INSTANTIATE_TEST_SUITE_P(Lists, ListInWords,
                         testing::Values(ListCase{"none", {}, ""}, ListCase{"one", {9}, "9"},
                                         ListCase{"two", {2, -6}, "2 and -6"},
                                         ListCase{"four", {5, 12, 7, 8}, "5, 12, 7 and 8"}),
                         [](const testing::TestParamInfo<ListCase>& param) {
                           return param.param.name;
                         });

// Returns the walk that `record` records without arguments.
Walk recorded(Recorded (*record)(const std::vector<std::string>&, std::uint32_t)) {
  // An empty list of arguments makes the recorder walk the program's own scenario.
  const Recorded made = record({}, 1);
  EXPECT_TRUE(made.walk) << made.refusal;
  // The ASSERT macros can only be used in functions returning void, so a refusal is reported by
  // the EXPECT above and an empty walk is returned. Tests that read steps.back() or index the
  // steps rely on the recording having succeeded.
  return made.walk ? *made.walk : Walk{};
}

// The values of the part `part` of `step` from its entry.
std::vector<std::int32_t> valuesOf(const Step& step, std::size_t part) {
  std::vector<std::int32_t> values;
  // The checked at() throws for a part number the step does not have, which fails the test in
  // place of reading past the end.
  for (const Cell& cell : step.snapshot.parts.at(part).cells) {
    values.push_back(cell.value);
  }
  return values;
}

// The values of `stk` from the top down.
std::vector<std::int32_t> valuesOf(const common::stack* stk) {
  std::vector<std::int32_t> values;
  // This follows the links until null, so it must be given a chain that ends. It reads live cells,
  // so the values have to be taken before the stack is changed or released.
  for (const common::node* cell = stk->top; cell != nullptr; cell = cell->next) {
    values.push_back(cell->data);
  }
  return values;
}

// The citations of `walk`'s steps, in order, as (operation, step).
std::vector<std::pair<std::string, int>> citationsOf(const Walk& walk) {
  // Only the operation and the step number are kept; the header a step cites is left out and has
  // to be checked separately.
  std::vector<std::pair<std::string, int>> cited;
  for (const Step& step : walk.steps) {
    cited.emplace_back(step.citation.operation, step.citation.step);
  }
  return cited;
}

TEST(PilecapRecording, TakesEachStepOfPushPopAndReleaseAllInTheirOrder) {
  const Walk walk = recorded(pilecap_walk::record);
  // Each operation opens with its heading, which cites it as a whole: the initialization, each
  // push, the scenario's one pop, then releaseAll, which pops the cells left.
  std::vector<std::pair<std::string, int>> expected{{"initialize", 0}, {"initialize", 0}};
  // A push that finds room is cited as its heading, step 2 and step 3. Step 1 is the push dropped
  // by a full stack, which the scenario never reaches.
  for (std::size_t i = 0; i < std::size(pilecap::scenario); ++i) {
    expected.emplace_back("push", 0);
    expected.emplace_back("push", 2);
    expected.emplace_back("push", 3);
  }
  expected.emplace_back("pop", 0);
  // This runs once for each value pushed, since each cell is popped in the end. Round 0 is the
  // scenario's own pop, whose heading was added just before; from round 1 on the pops belong to
  // releaseAll.
  for (std::size_t i = 0; i < std::size(pilecap::scenario); ++i) {
    // The releaseAll heading comes once, ahead of the second pop. The pops inside releaseAll add
    // no heading of their own, only their steps 2 and 3.
    if (i == 1) {
      expected.emplace_back("releaseAll", 0);
    }
    expected.emplace_back("pop", 2);
    expected.emplace_back("pop", 3);
  }
  EXPECT_EQ(citationsOf(walk), expected);
  // The operations are one for each push and three more: initialize, the scenario's pop and
  // releaseAll.
  ASSERT_EQ(walk.operations.size(), std::size(pilecap::scenario) + 3);
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    // An operation keeps the index of its first step, and exactly that step must be marked as the
    // heading. A second heading inside an operation, or none at its start, fails here with the
    // step's index.
    EXPECT_EQ(walk.steps[i].heading, i == walk.operations.at(walk.steps[i].operation).first) << i;
  }
  for (const Step& step : walk.steps) {
    EXPECT_EQ(step.citation.header, "pilecap/pilecap.hpp");
  }
}

// A script of pilecap's walk read from words as the command line reads them: "pop" pops, a
// number pushes.
std::vector<StackCommand> stackScriptOf(const std::vector<std::string>& words) {
  std::vector<StackCommand> script;
  for (const std::string& word : words) {
    // The first member says whether the command pops, and a pop's value is an unused 0. std::stoi
    // throws on a word that does not begin with a number, so this is only for scripts known to be
    // good.
    script.push_back(word == "pop" ? StackCommand{true, 0} : StackCommand{false, std::stoi(word)});
  }
  return script;
}

struct StackScriptCase {
  std::string name;
  std::vector<std::string> args; // the walk's arguments: none for the scenario
};

void PrintTo(const StackScriptCase& c, std::ostream* out) {
  *out << c.name;
}

// The scripts of pilecap's walk that the recording is checked on: the scenario, pops of the
// empty stack, pushes past the cap, and the widest values.
std::vector<StackScriptCase> stackScriptCases() {
  // In "ninth_push" the 9 finds eight values and is dropped, the pop then answers 8, the 10 fits
  // in the room that made, and the 11 is dropped again. In "empty_then_again" pops of the empty
  // stack come before and after a push, so the stack has to stay usable after them.
  std::vector<StackScriptCase> cases{
      {"scenario", {}},
      {"pop_of_the_empty_stack", {"pop"}},
      {"pushes_only", {"4", "-4"}},
      {"empty_then_again", {"pop", "pop", "3", "pop", "pop", "7"}},
      {"ninth_push", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "pop", "10", "11"}},
  };
  StackScriptCase widest{"widest_filled_and_drained", {}};
  for (int i = 0; i < 12; ++i) {
    // Even rounds push values from the smallest 32-bit integer up and odd rounds values near the
    // largest: -2147483648, 2147483646, -2147483646 and so on. The smallest is written as
    // -2147483647 - 1 because 2147483648 does not fit an int. Of the twelve pushes eight are held
    // and four dropped.
    widest.args.push_back(std::to_string(i % 2 == 0 ? -2147483647 - 1 + i : 2147483647 - i));
  }
  // Ten pops against eight held values: the last two find the stack empty and answer -1. The 0
  // that follows shows that a drained stack takes values again.
  widest.args.insert(widest.args.end(), 10, "pop");
  widest.args.push_back("0");
  cases.push_back(widest);
  return cases;
}

// The walk `args` records, as the command line reads them.
Walk pilecapWalk(const std::vector<std::string>& args) {
  const Recorded made = pilecap_walk::record(args, 1);
  // The refusal's own text is printed on failure, and the empty walk returned then lets the
  // calling test go on without reading a missing value.
  EXPECT_TRUE(made.walk) << made.refusal;
  return made.walk ? *made.walk : Walk{};
}

class PilecapScript : public testing::TestWithParam<StackScriptCase> {};

// The landmarks hold the stacks that pilecap's unwatched operations leave after the same
// commands: initialize, each push and pop, and releaseAll.
TEST_P(PilecapScript, EachLandmarkHoldsTheStackPilecapsOperationsLeft) {
  // The local `walk` hides the fixture's function of the same name, so a test that also needs the
  // printed text has to name its recording differently.
  const Walk walk = pilecapWalk(GetParam().args);
  // No arguments stand for the scenario, so the expected side has to run the scenario's script too
  // and not an empty one.
  const std::vector<StackCommand> script =
      GetParam().args.empty() ? pilecap_walk::scenarioScript() : stackScriptOf(GetParam().args);
  pilecap::stack stk{};
  pilecap::initialize(&stk);
  // The list starts with the stack as initialize leaves it, because the initialization has a
  // landmark of its own.
  std::vector<std::vector<std::int32_t>> expected{valuesOf(&stk)};
  std::vector<std::string> answers;
  for (const StackCommand& command : script) {
    if (command.pops) {
      answers.push_back(std::to_string(pilecap::pop(&stk)));
    } else {
      pilecap::push(command.value, &stk);
    }
    // A stack is added after each command even if the command changed nothing, so a dropped push
    // or a pop of the empty stack must have a landmark too. The script "pop" gives three empty
    // stacks: after initialize, after the pop and after releaseAll.
    expected.push_back(valuesOf(&stk));
  }
  pilecap::releaseAll(&stk);
  expected.push_back(valuesOf(&stk));

  std::vector<std::vector<std::int32_t>> landmarks;
  std::vector<std::string> asked;
  for (const Step& step : walk.steps) {
    if (step.landmark) {
      landmarks.push_back(valuesOf(step, 0));
      // Here the count must agree with the cells drawn, unlike in the drawing tests, where the two
      // are made to differ on purpose.
      EXPECT_EQ(step.snapshot.parts[0].count, static_cast<std::int32_t>(landmarks.back().size()));
    }
    if (step.question) {
      // A question may only stand on a landmark, or a learner who is shown the landmarks alone
      // would never meet it.
      EXPECT_TRUE(step.landmark);
      asked.push_back(step.question->answer);
    }
  }
  EXPECT_EQ(landmarks, expected);
  EXPECT_EQ(asked, answers);
}

// Each pop answers what a stack capped at eight answers, a push onto eight values dropped and a
// pop of none answering -1; a dropped push is its own landmark, holding the value it dropped.
TEST_P(PilecapScript, PushesPastTheCapAreDroppedAndPopsOfNoneAnswerMinusOne) {
  const Walk walk = pilecapWalk(GetParam().args);
  const std::vector<StackCommand> script =
      GetParam().args.empty() ? pilecap_walk::scenarioScript() : stackScriptOf(GetParam().args);
  // A plain vector stands in for the stack, so the cap of eight and the answer -1 are checked
  // against rules written out here and not against pilecap's own code. For "ninth_push" it gives
  // the one answer 8 and the dropped values 9 and 11.
  std::vector<std::int32_t> model; // the values held, the top last
  std::vector<std::string> answers;
  std::vector<std::int32_t> dropped;
  for (const StackCommand& command : script) {
    if (command.pops) {
      answers.push_back(std::to_string(model.empty() ? -1 : model.back()));
      if (!model.empty()) {
        model.pop_back();
      }
    } else if (model.size() == 8) {
      dropped.push_back(command.value);
    } else {
      model.push_back(command.value);
    }
  }
  std::vector<std::string> asked;
  std::vector<std::int32_t> droppedShown;
  for (const Step& step : walk.steps) {
    if (step.question) {
      asked.push_back(step.question->answer);
    }
    // Step 1 of push is cited only when the value is dropped.
    if (cites(step, "push", 1)) {
      EXPECT_TRUE(step.landmark);
      // An ASSERT, because the next line reads marks[0].
      ASSERT_EQ(step.marks.size(), 1U);
      EXPECT_EQ(step.marks[0].touch, Touch::dropped);
      EXPECT_EQ(valuesOf(step, 0).size(), 8U) << "a push is dropped by a full stack only";
      // Part 0 is the stack, unchanged, and part 1 holds the dropped value as its first cell.
      droppedShown.push_back(step.snapshot.parts.at(1).cells.at(0).value);
      EXPECT_EQ(step.words, "push " + std::to_string(droppedShown.back()) +
                                ": the stack is full, so " + std::to_string(droppedShown.back()) +
                                " is dropped and the stack stays as it was.");
    }
  }
  EXPECT_EQ(asked, answers);
  EXPECT_EQ(droppedShown, dropped);
}

// A pop's question is answered by what its landmark shows: the value of the cell it released,
// or, where the stack it shows is empty and nothing was released, the sentinel -1.
TEST_P(PilecapScript, EachPopsAnswerIsWhatItsLandmarkShows) {
  const Walk walk = pilecapWalk(GetParam().args);
  for (const Step& step : walk.steps) {
    if (!step.question) {
      continue;
    }
    EXPECT_EQ(step.question->form, Question::Form::number);
    EXPECT_EQ(step.question->ask, "What value does pop answer?");
    // The case is chosen by the step cited and not by the answer, because a stack may also hold a
    // real -1. Step 3 releases a cell, which part 1 still shows, and step 1 is the pop that found
    // nothing.
    if (cites(step, "pop", 3)) {
      ASSERT_EQ(step.marks.size(), 1U);
      EXPECT_EQ(step.marks[0].touch, Touch::released);
      EXPECT_EQ(step.question->answer, std::to_string(valuesOf(step, 1).at(0)));
    } else {
      ASSERT_TRUE(cites(step, "pop", 1)) << step.words;
      EXPECT_TRUE(valuesOf(step, 0).empty());
      EXPECT_EQ(step.question->answer, "-1");
    }
    // The sentence must give the same answer as the question, since both are shown to the learner.
    EXPECT_NE(step.words.find("pop answers " + step.question->answer), std::string::npos)
        << step.words;
  }
}

TEST_P(PilecapScript, EveryStepAndTheLandmarksFitTheConsole) {
  std::vector<std::string> args{"--every-step", "pilecap"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const std::string text = walk(args);
  expectFitsConsole(text, GetParam().name);
  // The recording is made again with the same arguments, only to learn how many steps the text has
  // to number. Its name leaves the fixture's walk function visible for the call further down.
  const Walk recordedWalk = pilecapWalk(GetParam().args);
  EXPECT_NE(text.find("Step " + std::to_string(recordedWalk.steps.size()) + " of " +
                      std::to_string(recordedWalk.steps.size())),
            std::string::npos);
  // Taking off the leading --every-step leaves the same command, which then prints the landmarks
  // only.
  args.erase(args.begin());
  expectFitsConsole(walk(args), GetParam().name + ", landmarks");
}

INSTANTIATE_TEST_SUITE_P(Scripts, PilecapScript, testing::ValuesIn(stackScriptCases()),
                         [](const testing::TestParamInfo<StackScriptCase>& param) {
                           return param.param.name;
                         });

TEST(PilecapWalk, TheReleaseBeforeExitSaysHowManyCellsAreLeft) {
  // The three sentences stand for none, one and several cells left, so the wording for one cell is
  // tested apart from the plural.
  const std::map<std::vector<std::string>, std::string> said{
      {{"pop"}, "Before exit no cell is left to release."},
      {{"5"}, "Before exit the cell left is popped and released."},
      {{"5", "6"}, "Before exit the cells left are popped, one by one, and released."},
  };
  for (const auto& [args, words] : said) {
    const Walk made = pilecapWalk(args);
    // Without this check an empty walk would make steps.back() undefined.
    ASSERT_FALSE(made.steps.empty());
    // With nothing left to pop, the walk ends on releaseAll's heading; otherwise it ends on step 3
    // of the last pop, which releases the last cell. The closing sentence belongs to whichever
    // comes last.
    EXPECT_TRUE(cites(made.steps.back(), "releaseAll", 0) || cites(made.steps.back(), "pop", 3));
    EXPECT_EQ(made.steps.back().words, words);
    EXPECT_TRUE(valuesOf(made.steps.back(), 0).empty());
  }
}

TEST(PilecapWalk, ADroppedValueIsDrawnBesideTheFullStack) {
  // The first eight values fill the stack, so -9 is the one push that is dropped.
  const Walk made = pilecapWalk({"1", "2", "3", "4", "5", "6", "7", "8", "-9"});
  const std::vector<Step> dropped = stepsOf(made, "push", 1);
  ASSERT_EQ(dropped.size(), 1U);
  std::ostringstream out;
  pilecap_text::drawStep(out, dropped[0]);
  // The stack keeps its eight cells and its count of 8, and the dropped value gets a line of its
  // own without an arrow, as it never became a cell.
  EXPECT_EQ(out.str(), "  top -> 8 -> 7 -> 6 -> 5 -> 4 -> 3 -> 2 -> 1 -> null (cnt 8)\n"
                       "  value -9 (dropped: no cell is made)\n");
}

struct PilecapRefusalCase {
  std::string name;
  std::vector<std::string> args;
  std::string quoted; // the argument as the refusal quotes it
};

void PrintTo(const PilecapRefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class PilecapRefusal : public testing::TestWithParam<PilecapRefusalCase> {};

TEST_P(PilecapRefusal, QuotesTheArgumentAndWalksNothing) {
  std::vector<std::string> args{"pilecap"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  // Both forms are tried, so that neither prints part of a walk before the bad argument is found.
  // The option goes in front of the program's name.
  for (const bool everyStep : {false, true}) {
    std::vector<std::string> line = args;
    if (everyStep) {
      line.insert(line.begin(), "--every-step");
    }
    std::ostringstream out;
    std::ostringstream err;
    // A refusal exits with status 2 and leaves standard output empty. Only the first line of the
    // error output is compared, so more lines may follow it.
    EXPECT_EQ(run(line, out, err, 1), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
              "walkthrough: pilecap: " + GetParam().quoted +
                  " is neither a 32-bit decimal integer nor \"pop\"");
  }
}

// In several cases a good argument comes before the bad one, so the whole script has to be checked
// before anything is written. 2147483648 is one more than the largest 32-bit integer, and "7x"
// shows that a number must use up the whole word.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PilecapRefusal,
    testing::Values(PilecapRefusalCase{"push_word", {"8", "push"}, "\"push\""},
                    PilecapRefusalCase{"pop_in_capitals", {"8", "POP"}, "\"POP\""},
                    PilecapRefusalCase{"a_dash", {"-"}, "\"-\""},
                    PilecapRefusalCase{"two_dashes", {"--"}, "\"--\""},
                    PilecapRefusalCase{"empty", {"pop", ""}, "\"\""},
                    PilecapRefusalCase{"beyond_32_bits", {"2147483648"}, "\"2147483648\""},
                    PilecapRefusalCase{"number_with_junk", {"7x"}, "\"7x\""}),
    [](const testing::TestParamInfo<PilecapRefusalCase>& param) { return param.param.name; });

TEST(PilecapRecording, ANewCellIsDrawnLinkedToTheOldTopBeforeTopNamesIt) {
  const Walk walk = recorded(pilecap_walk::record);
  // Stops early on a walk too short to hold the scenario, before back() and front() are called on
  // the lists below.
  ASSERT_GE(walk.steps.size(), 10U);
  const std::vector<Step> linking = stepsOf(walk, "push", 2);
  const std::vector<Step> unlinking = stepsOf(walk, "pop", 2);
  ASSERT_EQ(linking.size(), std::size(pilecap::scenario));
  ASSERT_FALSE(unlinking.empty());
  std::ostringstream linked;
  // The last push of the scenario: top still names 1 and the count is still 3, while the new cell
  // 9 already links to 1. If top moved first, the old cells could no longer be reached from the
  // new one.
  pilecap_text::drawStep(linked, linking.back()); // push 9, step 2
  EXPECT_EQ(linked.str(), "  top -> 1 -> 6 -> 2 -> null (cnt 3)\n"
                          "  cell -> 9 (linked) -> 1 -> 6 -> 2 -> null\n");
  std::ostringstream unlinked;
  // The first pop is the scenario's own, ahead of those of releaseAll. Top has moved on to 1 and
  // the count is down to 3, but the cell 9 still holds its link, because it is released only in
  // step 3.
  pilecap_text::drawStep(unlinked, unlinking.front()); // pop, step 2
  EXPECT_EQ(unlinked.str(), "  top -> 1 -> 6 -> 2 -> null (cnt 3)\n"
                            "  cell -> 9 (unlinked) -> 1 -> 6 -> 2 -> null\n");
}

TEST(PilecapLandmarks, AreDrawnFromTheRecordedStepsAlone) {
  // The walk is made by hand, with a count of 9 over two cells that no run of pilecap would leave.
  // That count can reach the output only if the drawing reads the recorded steps and does not run
  // the program again.
  Walk walk;
  walk.opening = {"An opening."};
  Step inner;
  inner.words = "not a landmark";
  inner.snapshot.parts.push_back(chainOf({3}, nullLink, 1));
  Step landmark;
  landmark.landmark = true;
  landmark.words = "A landmark.";
  landmark.snapshot.parts.push_back(chainOf({7, 3}, nullLink, 9));
  walk.steps = {inner, landmark};
  std::ostringstream out;
  pilecap_text::writeLandmarks(out, walk);
  // The step that is not a landmark leaves no trace, and a blank line parts the opening from the
  // first landmark.
  EXPECT_EQ(out.str(), "An opening.\n\nA landmark.\n  top -> 7 -> 3 -> null (cnt 9)\n");
}

TEST(PilecloneRecording, TakesCopyStacksOwnStepsAndStacks) {
  common::stack source{};
  for (const std::int32_t x : pileclone::scenario) {
    pileclone::push(x, &source);
  }
  std::vector<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> expected;
  std::vector<std::pair<std::string, int>> cited;
  // The watcher runs during copyStack and copies the values out at once, because the same two
  // stacks go on changing with the next step. The stack in the second argument is not compared
  // here.
  const auto watch = [&](const common::StepOf& step, const common::stack*, const common::stack* s1,
                         const common::stack* s2) {
    expected.emplace_back(valuesOf(s1), valuesOf(s2));
    cited.emplace_back(step.operation, step.number);
  };
  // The copy returned is a stack that copyStack keeps between calls, so its cells are handed back
  // before the walk below runs copyStack again.
  pileclone::releaseAll(pileclone::copyStack(&source, watch));
  pileclone::releaseAll(&source);

  const Walk walk = recorded(pileclone_walk::record);
  std::vector<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> taken;
  std::vector<std::pair<std::string, int>> copySteps;
  for (const Step& step : walk.steps) {
    // Step 0 cites copyStack as a whole, which the watcher is not told about, so only the numbered
    // steps are compared.
    if (step.citation.operation == "copyStack" && step.citation.step > 0) {
      taken.emplace_back(valuesOf(step, turningPart), valuesOf(step, copyPart));
      copySteps.emplace_back(step.citation.operation, step.citation.step);
      EXPECT_TRUE(step.landmark);
    }
  }
  // Each value makes two steps, one that puts it on the turning stack and one that moves it to the
  // copy. This also keeps the comparisons below from passing on two empty lists.
  ASSERT_EQ(expected.size(), 2 * std::size(pileclone::scenario));
  EXPECT_EQ(copySteps, cited);
  EXPECT_EQ(taken, expected);
}

TEST(PilecloneRecording, TheCopyReturnedIsCopyStacksOwnAndIsHandedBack) {
  const Walk walk = recorded(pileclone_walk::record);
  const Step* returned = nullptr;
  for (const Step& step : walk.steps) {
    // The step that cites copyStack as a whole is the one that shows the finished copy.
    if (step.citation.operation == "copyStack" && step.citation.step == 0) {
      returned = &step;
    }
  }
  ASSERT_NE(returned, nullptr);
  // The source's own order comes back because the values are turned round twice, once on the way
  // to s1 and once on the way to s2.
  EXPECT_EQ(valuesOf(*returned, copyPart), valuesOf(*returned, sourcePart));
  EXPECT_TRUE(valuesOf(*returned, turningPart).empty()) << "s1 is empty between calls";
  const Step& last = walk.steps.back();
  EXPECT_TRUE(last.landmark);
  EXPECT_TRUE(valuesOf(last, copyPart).empty());
  EXPECT_TRUE(valuesOf(last, sourcePart).empty());
  // copyStack's stacks outlive the walk, so cells left in them would turn up in whatever uses
  // copyStack next in the same process.
  EXPECT_EQ(pileclone::copyStacks().s2.cnt, 0) << "the walk left cells in copyStack's copy";
  EXPECT_EQ(pileclone::copyStacks().s2.top, nullptr);
}

TEST(PilecloneLandmarks, EndWithTheCopyCopyStackReturnedAndOneCopyReleased) {
  const std::string text = walk({"pileclone"});
  // The newline at the front ties the sentence to the start of a line, and the drawing has to
  // follow directly below it.
  EXPECT_NE(text.find("\ncopyStack returns the copy, its own stack s2, in the same order as the "
                      "source:\n  copy       top -> 8 -> 7 -> 12 -> 5 -> null (cnt 4)\n"),
            std::string::npos)
      << text;
  // These two phrases would describe two separate copies, and the text must not suggest that when
  // there is only copyStack's one.
  EXPECT_EQ(text.find("both copies"), std::string::npos) << "there is one copy, copyStack's";
  EXPECT_EQ(text.find("stacks of its own"), std::string::npos);
  EXPECT_NE(text.find("\nreleaseAll hands back the cells of the copy and of the source.\n"),
            std::string::npos);
}

TEST(StackSnapshot, TakesTheCellsFromTheTopEachLinkedToTheNextWithTheCountKept) {
  // The members are the count and then the top. An empty stack has to give a part with no entry
  // and a count of 0, not a missing count.
  common::stack stk{0, nullptr};
  const Part none = stackPart("source", &stk);
  EXPECT_EQ(none.name, "source");
  EXPECT_TRUE(none.cells.empty());
  EXPECT_EQ(none.entry, nullLink);
  EXPECT_EQ(none.count, 0);
  for (const std::int32_t x : {5, 12, 7}) {
    pileclone::push(x, &stk);
  }
  const Part three = stackPart("copy", &stk);
  ASSERT_EQ(three.cells.size(), 3U);
  EXPECT_EQ(three.shape, Shape::chain);
  EXPECT_EQ(three.count, 3);
  EXPECT_EQ(three.entry, 0);
  const std::vector<std::int32_t> fromTheTop{7, 12, 5};
  for (std::size_t i = 0; i < fromTheTop.size(); ++i) {
    EXPECT_EQ(three.cells[i].value, fromTheTop[i]) << "cell " << i;
    // Links are cell numbers within the part and not addresses: cells 0 and 1 link to 1 and 2, and
    // cell 2 ends with nullLink.
    EXPECT_EQ(three.cells[i].next, i + 1 < fromTheTop.size() ? static_cast<int>(i) + 1 : nullLink)
        << "cell " << i;
  }
  // The parts taken above hold copies of the values, but the stack's three cells still have to be
  // released by the test.
  pileclone::releaseAll(&stk);
}

TEST(PilecloneDrawing, DrawsTheStacksAskedForOneLineEachTheirCellsNotedOnlyWhenAsked) {
  const Walk walk = recorded(pileclone_walk::record);
  // The first step of copyStack's that links a cell onto the turning stack.
  const auto linked = std::find_if(walk.steps.begin(), walk.steps.end(), [](const Step& step) {
    return std::any_of(step.marks.begin(), step.marks.end(), [](const Mark& mark) {
      return mark.part == turningPart && mark.touch == Touch::linked;
    });
  });
  // An ASSERT, because the drawing below dereferences the iterator, and end() must not be
  // dereferenced.
  ASSERT_NE(linked, walk.steps.end()) << "no step links a cell onto the turning stack";
  std::ostringstream plain;
  // The same step is drawn twice: with false its cell is plain, with true it is noted "(linked)".
  // The turning stack holds 8 because copyStack starts from the top of the source, and the source
  // keeps all four of its cells.
  pileclone_text::drawParts(plain, *linked, {turningPart}, false);
  EXPECT_EQ(plain.str(), "  turning    top -> 8 -> null (cnt 1)\n");
  std::ostringstream noted;
  pileclone_text::drawParts(noted, *linked, {sourcePart, turningPart}, true);
  EXPECT_EQ(noted.str(), "  source     top -> 8 -> 7 -> 12 -> 5 -> null (cnt 4)\n"
                         "  turning    top -> 8 (linked) -> null (cnt 1)\n");
}

struct StacksCase {
  std::string name;
};

void PrintTo(const StacksCase& c, std::ostream* out) {
  *out << c.name;
}

class StacksWalk : public testing::TestWithParam<StacksCase> {};

TEST_P(StacksWalk, EveryStepFitsTheConsoleAndCitesItsStep) {
  const std::string text = walk({"--every-step", GetParam().name});
  expectFitsConsole(text, GetParam().name);
  const Program* program = findProgram(GetParam().name);
  // findProgram gives a null pointer for a name it does not know, and program->record is read
  // right after this.
  ASSERT_NE(program, nullptr);
  const Walk recordedWalk = recorded(program->record);
  EXPECT_NE(text.find("Step " + std::to_string(recordedWalk.steps.size()) + " of " +
                      std::to_string(recordedWalk.steps.size())),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Programs, StacksWalk,
                         testing::Values(StacksCase{"pilecap"}, StacksCase{"pileclone"}),
                         [](const testing::TestParamInfo<StacksCase>& param) {
                           return param.param.name;
                         });

// --- pileclone on the learner's values ---

// A source of the learner's values, pushed in the order given.
struct OwnSourceCase {
  std::string name;
  std::vector<std::int32_t> values;
};

void PrintTo(const OwnSourceCase& c, std::ostream* out) {
  *out << c.name;
}

// The walk of pileclone recorded on `values`.
Walk pilecloneOn(const std::vector<std::int32_t>& values) {
  // The values go through the same words that a command line would give, so the parsing is part of
  // what is tested.
  const Recorded made = pileclone_walk::record(argumentsOf(values), 1);
  EXPECT_TRUE(made.walk) << made.refusal;
  return made.walk ? *made.walk : Walk{};
}

// Returns the values 1 to `count`, every third one negative.
std::vector<std::int32_t> countingTo(std::int32_t count) {
  std::vector<std::int32_t> values;
  for (std::int32_t x = 1; x <= count; ++x) {
    // Multiples of 3 turn negative: 1, 2, -3, 4. The last value of countingTo(100) stays positive,
    // as 100 is not a multiple of 3, and the refusal that quotes "100" relies on that.
    values.push_back(x % 3 == 0 ? -x : x);
  }
  return values;
}

class PilecloneOwnSource : public testing::TestWithParam<OwnSourceCase> {};

TEST_P(PilecloneOwnSource, TheSourceIsPushedInTheOrderGivenAndCopiedInItsOrder) {
  const std::vector<std::int32_t>& values = GetParam().values;
  const Walk walk = pilecloneOn(values);
  // The value pushed last is on top, so a stack read from the top gives the arguments backwards:
  // 5, 12, 7, 8 reads 8, 7, 12, 5.
  const std::vector<std::int32_t> fromTheTop(values.rbegin(), values.rend());
  const std::vector<Step> pushed = stepsOf(walk, "push", 0);
  ASSERT_EQ(pushed.size(), values.size());
  // A push is cited as a whole once for each value, and the last of these steps must already show
  // the complete source.
  EXPECT_EQ(valuesOf(pushed.back(), sourcePart), fromTheTop);
  // Step 1 of copyStack runs once for each value, in its first loop.
  EXPECT_EQ(stepsOf(walk, "copyStack", 1).size(), values.size());
  const std::vector<Step> returned = stepsOf(walk, "copyStack", 0);
  ASSERT_EQ(returned.size(), 1u);
  EXPECT_EQ(valuesOf(returned[0], copyPart), fromTheTop);
  EXPECT_TRUE(valuesOf(walk.steps.back(), copyPart).empty());
  EXPECT_TRUE(valuesOf(walk.steps.back(), sourcePart).empty());
  EXPECT_EQ(pileclone::copyStacks().s2.top, nullptr) << "the walk left cells in the copy";
}

TEST_P(PilecloneOwnSource, EachPopOffTheTurningStackIsAskedAndAnsweredAsTheStepShows) {
  const std::vector<std::int32_t>& values = GetParam().values;
  const Walk walk = pilecloneOn(values);
  std::vector<std::int32_t> answers;
  for (const Step& step : walk.steps) {
    // Only step 2, the pop off the turning stack, carries a question; a question on another step
    // fails here.
    if (!cites(step, "copyStack", 2)) {
      EXPECT_FALSE(step.question.has_value()) << step.words;
      continue;
    }
    ASSERT_TRUE(step.question.has_value()) << step.words;
    const Question& question = *step.question;
    EXPECT_TRUE(step.landmark);
    EXPECT_EQ(question.form, Question::Form::number);
    EXPECT_EQ(question.ask.back(), '?');
    EXPECT_EQ(question.ask.find("whole number"), std::string::npos);
    // The value popped goes straight onto the copy, so the step that asks also shows the answer as
    // the copy's top cell.
    EXPECT_EQ(question.answer, std::to_string(valuesOf(step, copyPart).front()))
        << "the value the step shows on top of the copy";
    // rfind with position 0 matches only at the very start, so the sentence has to open with these
    // words.
    EXPECT_EQ(step.words.rfind("pop " + question.answer + " off the turning stack", 0), 0u)
        << step.words;
    answers.push_back(std::stoi(question.answer));
  }
  // The turning stack has the source's order upside down, so its top is the value pushed first.
  // For 5, 12, 7, 8 the answers are 5, 12, 7, 8.
  EXPECT_EQ(answers, values) << "the turning stack gives the values back in the order pushed";
}

TEST_P(PilecloneOwnSource, EveryStepFitsTheConsole) {
  std::vector<std::string> args{"pileclone"};
  for (const std::string& argument : argumentsOf(GetParam().values)) {
    args.push_back(argument);
  }
  const std::string landmarks = walk(args);
  expectFitsConsole(landmarks, GetParam().name);
  // The sentence may be wrapped over several lines for the console, so the text is put on one line
  // before the search.
  EXPECT_NE(oneLine(landmarks).find("The source after pushing " + listInWords(GetParam().values) +
                                    "; the other two"),
            std::string::npos);
  args.insert(args.begin(), "--every-step");
  expectFitsConsole(walk(args), GetParam().name + " --every-step");
}

// Repeated values show that cells are told apart by place and not by value. The extremes are the
// widest numbers a line may hold, and 99 values are the most that pileclone takes.
INSTANTIATE_TEST_SUITE_P(
    Values, PilecloneOwnSource,
    testing::Values(OwnSourceCase{"one_value", {9}}, OwnSourceCase{"repeats", {3, 3, -3, 3}},
                    OwnSourceCase{"extremes",
                                  {std::numeric_limits<std::int32_t>::min(), -1, 0,
                                   std::numeric_limits<std::int32_t>::max()}},
                    OwnSourceCase{"the_most", countingTo(99)}),
    [](const testing::TestParamInfo<OwnSourceCase>& param) { return param.param.name; });

TEST(PilecloneScenario, WithoutValuesTheSourceIsPilecloneOwn) {
  // The whole output is compared, so the scenario must read exactly as if its four values had been
  // typed in.
  EXPECT_EQ(walk({"pileclone"}), walk({"pileclone", "5", "12", "7", "8"}));
  const std::string text = walk({"--every-step", "pileclone"});
  expectFitsConsole(text, "pileclone --every-step");
  const Walk recordedWalk = recorded(pileclone_walk::record);
  EXPECT_NE(text.find("Step " + std::to_string(recordedWalk.steps.size()) + " of " +
                      std::to_string(recordedWalk.steps.size())),
            std::string::npos);
}

// Returns the operations `walk` cites, each once, in the order of their first step. Linear in
// the steps times the operations.
std::vector<std::string> operationsCited(const Walk& walk) {
  std::vector<std::string> cited;
  for (const Step& step : walk.steps) {
    // The search through the names found so far keeps them in the order of their first step, which
    // a sorted set would lose.
    if (std::find(cited.begin(), cited.end(), step.citation.operation) == cited.end()) {
      cited.push_back(step.citation.operation);
    }
  }
  return cited;
}

// With "-" alone the source is empty: nothing is pushed, copyStack's two loops find nothing to
// push or pop (as copyStack itself returns an empty copy of an empty stack), printStack writes
// nothing and releaseAll hands nothing back; there is nothing to ask.
TEST(PilecloneNoValues, CopyStackFindsNothingToPushOrPopAndReturnsAnEmptyCopy) {
  const Recorded made = pileclone_walk::record({"-"}, 1);
  ASSERT_TRUE(made.walk) << made.refusal;
  const Walk& walked = *made.walk;
  // There is no "push" in this list, while copyStack, printStack and releaseAll are still walked
  // although they have nothing to do.
  EXPECT_EQ(operationsCited(walked),
            (std::vector<std::string>{"copyStack", "printStack", "releaseAll"}));
  for (const Step& step : walked.steps) {
    EXPECT_EQ(step.citation.step, 0) << step.words << ": no numbered step of copyStack runs";
    EXPECT_FALSE(step.question) << step.words;
    // All parts are checked, the turning stack included, and each must show a count of 0 beside
    // its missing cells.
    for (std::size_t part = 0; part < step.snapshot.parts.size(); ++part) {
      EXPECT_TRUE(valuesOf(step, part).empty()) << step.words;
      EXPECT_EQ(step.snapshot.parts[part].count, 0) << step.words;
    }
  }
  const common::stack empty{};
  // copyStack is also called directly, so the walk is held against what the program really does
  // with an empty stack. The copy has no cells, so nothing needs to be released afterwards.
  const common::stack* copy = pileclone::copyStack(&empty);
  EXPECT_TRUE(pileclone::isEmpty(copy));
  std::ostringstream listing;
  pileclone::printStack(copy, listing);
  EXPECT_EQ(listing.str(), "");
  const std::vector<Step> listed = stepsOf(walked, "printStack", 0);
  ASSERT_EQ(listed.size(), 1U);
  EXPECT_EQ(listed[0].words, "printStack writes nothing: the copy is empty.");
  const std::string text = walk({"pileclone", "-"});
  EXPECT_NE(text.find("The source is empty: no value is pushed onto it.\n"), std::string::npos);
  // The walk's opening sentence says "onto it", so finding "onto the source" would mean that a
  // push was described.
  EXPECT_EQ(text.find("onto the source"), std::string::npos) << text;
  EXPECT_EQ(text.find("Step "), std::string::npos) << "copyStack has no loop to number";
  EXPECT_NE(text.find(" empty:\n  copy       top -> null (cnt 0)\n"), std::string::npos) << text;
}

// A command line of pileclone that is refused, and the line that says why.
struct PilecloneRefusalCase {
  std::string name;
  std::vector<std::string> args;
  std::string line;
};

void PrintTo(const PilecloneRefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class PilecloneRefusal : public testing::TestWithParam<PilecloneRefusalCase> {};

TEST_P(PilecloneRefusal, SaysWhyOnOneLineAndWritesNothingOnStandardOutput) {
  // The refusal is compared as the one full line given in the case, so the wording and the quoted
  // argument both have to match.
  expectRefusal("pileclone", GetParam().args, GetParam().line);
}

// An option counts only before the program's name; after it, "--every-step" is an unexpected
// argument and not a bad number. The last case gives 100 values, and the refusal names the first
// one over the limit of 99.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PilecloneRefusal,
    testing::Values(
        PilecloneRefusalCase{
            "not_a_number", {"5", "pop"}, "pileclone: \"pop\" is not a 32-bit decimal integer"},
        PilecloneRefusalCase{
            "trailing_junk", {"12abc"}, "pileclone: \"12abc\" is not a 32-bit decimal integer"},
        PilecloneRefusalCase{
            "an_option", {"--every-step"}, "pileclone: unexpected argument \"--every-step\""},
        PilecloneRefusalCase{"one_too_many", argumentsOf(countingTo(100)),
                             "pileclone takes at most 99 numbers, and \"100\" is one more"}),
    [](const testing::TestParamInfo<PilecloneRefusalCase>& param) { return param.param.name; });

} // namespace
