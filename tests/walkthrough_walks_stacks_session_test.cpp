// Tests of the sessions of pilecap and pileclone: each stack kept between commands (pilecap: push
// VALUE, pop; pileclone: push VALUE onto the source, copy, print), each command applied one at a
// time giving the steps of the whole sequence after --then, a refused command changing nothing,
// undo taking a command back, the stacks each operation leaves, the ending recorded again after
// a command applied past it, the walk without --then as it was, and every cell handed back
// (ASan's leak check runs over these tests).
#include "pilecap/pilecap.hpp"
#include "pileclone/pileclone.hpp"
#include "tests/support/heapstacks_session.hpp"
#include "walkthrough/console/pileclone_text.hpp"
#include "walkthrough/walks/pilecap_walk.hpp"
#include "walkthrough/walks/pileclone_walk.hpp"
#include "walkthrough/walks/script_walk.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using heapstacks::Sequence;

// A sequence of a stack's table, with what each command leaves: the stacks' values, top first,
// as the last landmark shows them (pilecap: its stack; pileclone: the source, then the copy).
struct StackCase {
  // Read in order as the case's name, the arguments of the start, the commands, and for each
  // command the refusal expected of it, "" where it is taken.
  Sequence sequence;
  // Indexed by command, then by stack, then from the top down. It needs one entry for every
  // command, refused ones too, whose entry repeats the state before them; a missing entry makes
  // held.at(k) throw.
  std::vector<std::vector<std::vector<std::int32_t>>> held;
};

// Writes a case by its name, as a test's parameter is shown.
void PrintTo(const StackCase& stackCase, std::ostream* out) {
  *out << stackCase.sequence.name;
}

// Returns the name of a case, for its test's name.
std::string caseName(const testing::TestParamInfo<StackCase>& param) {
  // GoogleTest builds the test's name from this, so a case name may hold only letters, digits and
  // underscores and must be unique within its table.
  return param.param.sequence.name;
}

// Starts with a space because it follows the quoted argument. The tables wrap that argument in
// std::string, since two C strings cannot be joined with +.
const char* const notANumber = " is not a 32-bit decimal integer";

// Returns the values of the parts `parts` of the last landmark of `walk`, each top first.
std::vector<std::vector<std::int32_t>> landmarkStacks(const Walk& walk,
                                                      const std::vector<std::size_t>& parts) {
  const Step& landmark = heapstacks::lastLandmark(walk);
  std::vector<std::vector<std::int32_t>> stacks;
  for (const std::size_t part : parts) {
    // The values come out in the order of `parts`, not of the snapshot, so the caller's list must
    // match the order of the stacks in `held`. An index the snapshot lacks throws.
    stacks.push_back(heapstacks::chainValues(landmark.snapshot.parts.at(part)));
  }
  return stacks;
}

// ---- pilecap ----

const StackCase pilecapCases[] = {
    {{"NewAndRepeatedValuesAfterTheScenario",
      {},
      {{"push", "4"}, {"push", "4"}, {"pop", ""}, {"pop", ""}},
      {"", "", "", ""}},
     {{{4, 1, 6, 2}}, {{4, 4, 1, 6, 2}}, {{4, 1, 6, 2}}, {{1, 6, 2}}}},
    {{"PopOfTheEmptyStackAnswersMinusOne",
      {"-"},
      {{"pop", ""}, {"push", "x"}, {"push", "-1"}, {"pop", ""}, {"pop", ""}},
      {"", std::string("\"x\"") + notANumber, "", "", ""}},
     {{{}}, {{}}, {{-1}}, {{}}, {{}}}},
    {{"TheNinthPushIsDropped",
      {"1", "2", "3", "4", "5", "6", "7"},
      {{"push", "8"}, {"push", "9"}, {"pop", ""}, {"push", "9"}, {"push", "1.5"}},
      {"", "", "", "", std::string("\"1.5\"") + notANumber}},
     {{{8, 7, 6, 5, 4, 3, 2, 1}},
      {{8, 7, 6, 5, 4, 3, 2, 1}},
      {{7, 6, 5, 4, 3, 2, 1}},
      {{9, 7, 6, 5, 4, 3, 2, 1}},
      {{9, 7, 6, 5, 4, 3, 2, 1}}}},
};

// The parameterized tests run as the suite Sequences/PilecapSession, so the plain TESTs below can
// use the name PilecapSession without sharing this fixture.
class PilecapSession : public testing::TestWithParam<StackCase> {};

INSTANTIATE_TEST_SUITE_P(Sequences, PilecapSession, testing::ValuesIn(pilecapCases), caseName);

TEST_P(PilecapSession, OneAtATimeIsTheWholeSequenceAndUndoTakesEachBack) {
  heapstacks::expectSessionLaws(pilecap_walk::open, pilecap_walk::record, GetParam().sequence);
}

TEST_P(PilecapSession, EachOperationLeavesTheStackItsLandmarkShows) {
  const Sequence& sequence = GetParam().sequence;
  std::unique_ptr<Session> session = heapstacks::opened(pilecap_walk::open, sequence.start);
  ASSERT_TRUE(session);
  for (std::size_t k = 0; k < sequence.commands.size(); ++k) {
    // The answer is not looked at: a refused command must leave the last landmark as it was, and
    // `held` says so by repeating the entry before it.
    session->apply(sequence.commands[k]);
    // In TheNinthPushIsDropped the start leaves seven values and push 8 makes eight. Push 9 is
    // then taken without a refusal, yet the stack stays 8 to 1. After a pop there is room, and the
    // same push puts 9 on top of 7.
    EXPECT_EQ(landmarkStacks(session->walk(), {0}), GetParam().held.at(k))
        << commandText(sequence.commands[k]);
  }
}

TEST(PilecapSession, APopAnswersTheTopOrMinusOneAsItsQuestionSays) {
  // The lone "-" opens on an empty stack, so the first pop has nothing to take and must answer -1.
  std::unique_ptr<Session> session = heapstacks::opened(pilecap_walk::open, {"-"});
  ASSERT_TRUE(session);
  for (const auto& [command, answer] : std::vector<std::pair<Command, std::string>>{
           {{"pop", ""}, "-1"}, {{"push", "6"}, ""}, {{"pop", ""}, "6"}}) {
    ASSERT_EQ(session->apply(command), "");
    const Step& landmark = heapstacks::lastLandmark(session->walk());
    // Only a pop asks a question. The "" beside the push in the list is a filler that is never
    // compared.
    EXPECT_EQ(landmark.question.has_value(), command.name == "pop");
    if (landmark.question) {
      EXPECT_EQ(landmark.question->answer, answer);
    }
  }
}

TEST(PilecapSession, ACommandAfterTheEndingRecordsTheEndingAgainAfterIt) {
  std::unique_ptr<Session> session = heapstacks::opened(pilecap_walk::open, {"3"});
  ASSERT_TRUE(session);
  // The ending is recorded before any command, so both commands below have to go in front of it.
  session->finish();
  ASSERT_EQ(session->apply({"push", "5"}), "");
  ASSERT_EQ(session->apply({"pop", ""}), "");
  EXPECT_EQ(heapstacks::walkText(session->walk()),
            heapstacks::recordedText(pilecap_walk::record, {"3", thenWord, "push", "5", "pop"}));
  EXPECT_EQ(heapstacks::lastLandmark(session->walk()).words,
            "Before exit the cell left is popped and released.");
  // Undoing the pop puts 5 back above 3, so the ending has to be recorded afresh for two cells
  // instead of one. The comparison is with the sequence that never had the pop.
  ASSERT_TRUE(session->undo());
  EXPECT_EQ(heapstacks::walkText(session->walk()),
            heapstacks::recordedText(pilecap_walk::record, {"3", thenWord, "push", "5"}));
}

TEST(PilecapSession, TheWalkWithoutThenIsTheStartAndItsRelease) {
  for (const std::vector<std::string>& start : std::vector<std::vector<std::string>>{
           {}, {"2", "6", "1", "9", "pop"}, {"pop", "pop"}, {"1", "2"}}) {
    std::vector<std::string> then = start;
    // With nothing after it, the word adds no command, so both forms must give the same text, from
    // the walk's own scenario ({}) to pops of a stack that is already empty.
    then.push_back(thenWord);
    EXPECT_EQ(heapstacks::recordedText(pilecap_walk::record, start),
              heapstacks::recordedText(pilecap_walk::record, then));
  }
  // A lone "-" is refused, as it always was, but before --then it is the empty stack.
  EXPECT_EQ(pilecap_walk::record({"-"}, 1).refusal,
            script_walk::notACommand({"pilecap", "pop"}, "-"));
  const Recorded empty = pilecap_walk::record({"-", thenWord}, 1);
  ASSERT_TRUE(empty.walk);
  // Stops the test before the indexing below if an operation is missing. The release is recorded
  // even though the empty stack has no cell to release.
  ASSERT_EQ(empty.walk->operations.size(), 2U);
  EXPECT_EQ(empty.walk->operations[0].title, "initialize");
  EXPECT_EQ(empty.walk->operations[1].title, "Release");
  // "-" means the empty stack only when it stands alone before the word; next to another command
  // it is refused as it is without the word.
  EXPECT_EQ(pilecap_walk::record({"-", "pop", thenWord}, 1).refusal,
            script_walk::notACommand({"pilecap", "pop"}, "-"));
}

// ---- pileclone ----

const StackCase pilecloneCases[] = {
    {{"PushCopyAndPrintAfterTheScenario",
      {},
      {{"push", "3"}, {"print", ""}, {"copy", ""}, {"push", "3"}, {"copy", ""}},
      {"", "", "", "", ""}},
     {{{3, 8, 7, 12, 5}, {8, 7, 12, 5}},
      {{3, 8, 7, 12, 5}, {8, 7, 12, 5}},
      {{3, 8, 7, 12, 5}, {3, 8, 7, 12, 5}},
      {{3, 3, 8, 7, 12, 5}, {3, 8, 7, 12, 5}},
      {{3, 3, 8, 7, 12, 5}, {3, 3, 8, 7, 12, 5}}}},
    {{"AnEmptySourceCopiedAndPrinted",
      {"-"},
      {{"copy", ""}, {"print", ""}, {"push", "x"}, {"push", "-7"}, {"print", ""}, {"copy", ""}},
      {"", "", std::string("\"x\"") + notANumber, "", "", ""}},
     {{{}, {}}, {{}, {}}, {{}, {}}, {{-7}, {}}, {{-7}, {}}, {{-7}, {-7}}}},
    {{"ValuesGiven",
      {"1", "2"},
      {{"push", "2147483648"}, {"print", ""}, {"push", "1"}},
      {std::string("\"2147483648\"") + notANumber, "", ""}},
     {{{2, 1}, {2, 1}}, {{2, 1}, {2, 1}}, {{1, 2, 1}, {2, 1}}}},
};

class PilecloneSession : public testing::TestWithParam<StackCase> {};

INSTANTIATE_TEST_SUITE_P(Sequences, PilecloneSession, testing::ValuesIn(pilecloneCases), caseName);

TEST_P(PilecloneSession, OneAtATimeIsTheWholeSequenceAndUndoTakesEachBack) {
  heapstacks::expectSessionLaws(pileclone_walk::open, pileclone_walk::record, GetParam().sequence);
}

TEST_P(PilecloneSession, EachOperationLeavesTheSourceAndTheCopyItsLandmarkShows) {
  const Sequence& sequence = GetParam().sequence;
  std::unique_ptr<Session> session = heapstacks::opened(pileclone_walk::open, sequence.start);
  ASSERT_TRUE(session);
  // The same order as in `held`: the source, then the copy.
  const std::vector<std::size_t> parts = {pileclone_walk::sourcePart, pileclone_walk::copyPart};
  for (std::size_t k = 0; k < sequence.commands.size(); ++k) {
    session->apply(sequence.commands[k]);
    // In the first case push 3 changes the source alone, print changes neither stack, and copy
    // makes the two equal again, until the next push sets them apart.
    EXPECT_EQ(landmarkStacks(session->walk(), parts), GetParam().held.at(k))
        << commandText(sequence.commands[k]);
    // `held` has no entry for this third stack, so it is read from the program's own pair and must
    // be empty after every command, refused ones included.
    EXPECT_TRUE(pileclone::isEmpty(&pileclone::copyStacks().s1)) << "the turning stack";
  }
}

TEST(PilecloneSession, APrintListsTheCopyAsPrintStackWritesIt) {
  std::unique_ptr<Session> session = heapstacks::opened(pileclone_walk::open, {"4", "9"});
  ASSERT_TRUE(session);
  // The push reaches only the source, so the print after it still lists 9 and 4. The 6 shows up
  // only once a copy has been made.
  ASSERT_EQ(session->apply({"push", "6"}), "");
  ASSERT_EQ(session->apply({"print", ""}), "");
  EXPECT_EQ(heapstacks::lastLandmark(session->walk()).words,
            "printStack lists it top to bottom, as the program does: 9\n4\n");
  ASSERT_EQ(session->apply({"copy", ""}), "");
  ASSERT_EQ(session->apply({"print", ""}), "");
  EXPECT_EQ(heapstacks::lastLandmark(session->walk()).words,
            "printStack lists it top to bottom, as the program does: 6\n9\n4\n");
}

TEST(PilecloneSession, APushPastTheBoundIsRefusedAndChangesNothing) {
  std::vector<std::string> start;
  // Stops one short of the bound, so exactly one more push fits and the second is the one refused.
  for (std::size_t k = 1; k < pileclone_walk::mostValues; ++k) {
    start.push_back(std::to_string(k));
  }
  const std::string bound = "pileclone's walk holds at most " +
                            std::to_string(pileclone_walk::mostValues) + " values in its source";
  // The copy after the refused push checks that the session goes on working with a full source.
  heapstacks::expectSessionLaws(
      pileclone_walk::open, pileclone_walk::record,
      Sequence{"Bound", start, {{"push", "0"}, {"push", "0"}, {"copy", ""}}, {"", bound, ""}});
  // Where a session refuses just the one command, record refuses the whole sequence, and its
  // message names the program and the command that failed.
  EXPECT_EQ(pileclone_walk::record(
                heapstacks::sequenceArguments(start, {{"push", "1"}, {"push", "2"}}), 1)
                .refusal,
            "pileclone: push 2: " + bound);
}

TEST(PilecloneSession, TheReleaseSaysWhichStacksHeldCells) {
  const auto releaseWords = [](const std::vector<std::string>& args) {
    const Recorded recorded = pileclone_walk::record(args, 1);
    // An ASSERT cannot be used here, because it returns without a value and this lambda returns a
    // string. Without a walk the lambda gives "", which fails the caller's comparison instead of
    // reading a null walk.
    EXPECT_TRUE(recorded.walk) << recorded.refusal;
    return recorded.walk ? heapstacks::lastLandmark(*recorded.walk).words : std::string();
  };
  EXPECT_EQ(releaseWords({"-"}),
            "releaseAll has no cell to hand back: the copy and the source are empty.");
  // The start already makes a copy, so one value given leaves a cell in both stacks.
  EXPECT_EQ(releaseWords({"1"}), "releaseAll hands back the cells of the copy and of the source.");
  // Nothing is copied after the push, so the copy is still the empty one of the start.
  EXPECT_EQ(releaseWords({"-", thenWord, "push", "1"}),
            "releaseAll hands back the cells of the source; the copy held none.");
}

TEST(PilecloneSession, TheWalkWithoutThenIsTheStartAndItsRelease) {
  for (const std::vector<std::string>& start :
       std::vector<std::vector<std::string>>{{}, {"-"}, {"5", "12", "7", "8"}, {"1"}}) {
    std::vector<std::string> then = start;
    then.push_back(thenWord);
    EXPECT_EQ(heapstacks::recordedText(pileclone_walk::record, start),
              heapstacks::recordedText(pileclone_walk::record, then));
  }
  // Here too "-" counts only when it stands alone; beside a value the start is refused.
  EXPECT_FALSE(pileclone_walk::record({"1", "-", thenWord, "copy"}, 1).walk);
}

TEST(PilecloneSession, TwoSessionsKeepTheirOwnCopies) {
  // copyStack's stacks are pileclone's, one pair for the run: a session whose copy another one
  // used is rebuilt first.
  std::unique_ptr<Session> first = heapstacks::opened(pileclone_walk::open, {"1", "2"});
  // Opening this session makes its own copy in the shared pair, so the print by `first` below must
  // first get back the copy of 1 and 2.
  std::unique_ptr<Session> second = heapstacks::opened(pileclone_walk::open, {"9"});
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->apply({"print", ""}), "");
  ASSERT_EQ(second->apply({"push", "8"}), "");
  ASSERT_EQ(second->apply({"copy", ""}), "");
  // `second` has just copied 8 and 9 into the pair, so `first` has to be rebuilt once more before
  // its push and its ending.
  ASSERT_EQ(first->apply({"push", "3"}), "");
  first->finish();
  EXPECT_EQ(
      heapstacks::walkText(first->walk()),
      heapstacks::recordedText(pileclone_walk::record, {"1", "2", thenWord, "print", "push", "3"}));
  // By now `first` has used the pair and recorded its release, and `second` must still end as if
  // it had run alone.
  second->finish();
  EXPECT_EQ(heapstacks::walkText(second->walk()),
            heapstacks::recordedText(pileclone_walk::record, {"9", thenWord, "push", "8", "copy"}));
}

TEST(PilecloneSession, TheLandmarksSetEachPushOfASequenceApart) {
  const Recorded recorded =
      pileclone_walk::record({"1", thenWord, "push", "2", "push", "3", "print"}, 1);
  ASSERT_TRUE(recorded.walk);
  std::ostringstream out;
  pileclone_text::writeLandmarks(out, *recorded.walk);
  const std::string pushed = "push 2 onto the source: a new cell on top.\n"
                             "  source     top -> 2 -> 1 -> null (cnt 2)\n"
                             "  turning    top -> null (cnt 0)\n"
                             "  copy       top -> 1 -> null (cnt 1)\n";
  // The text is searched from the end of the start's print to the head of the next push, so a
  // blank line is required on both sides of the landmark of push 2.
  EXPECT_NE(out.str().find("as the program does: 1\n\n" + pushed + "\npush 3 onto the source"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("(cnt 1)\n\nprintStack lists it"), std::string::npos) << out.str();
}

TEST(StackSessions, OperationsHaveTheirNamesAndShortHelp) {
  for (const auto& [open, expected] : std::vector<std::pair<Opener, std::vector<std::string>>>{
           {pilecap_walk::open, {"push VALUE", "pop"}},
           {pileclone_walk::open, {"push VALUE", "copy", "print"}}}) {
    std::unique_ptr<Session> session = heapstacks::opened(open, {});
    ASSERT_TRUE(session);
    std::vector<std::string> names;
    for (const OperationForm& form : session->operations()) {
      names.push_back(form.name + (form.argument.empty() ? "" : " " + form.argument));
      // Does not stop the loop, so every operation whose help is too long is named.
      EXPECT_LE(form.help.size(), 50U) << form.name;
    }
    // Compares the order as well as the names, so moving an operation in a session's list fails
    // here.
    EXPECT_EQ(names, expected);
  }
}

} // namespace
