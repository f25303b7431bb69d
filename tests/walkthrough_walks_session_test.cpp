// Tests of what every session shares, on a made-up one (tests/support/tally_session.hpp): a
// sequence read after --then, a command applied or refused, the last one taken back, and the
// ending, which stays last whatever is applied or undone after it. Each program's own session
// is tested with its walk.
#include "tests/support/tally_session.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using walkthrough_tests::openTally;
using walkthrough_tests::TallySession;

// The words of every step of `walk`, one a line: what a learner reads, in order.
std::string wordsOf(const Walk& walk) {
  std::string text;
  for (const Step& step : walk.steps) {
    text += step.words + "\n";
  }
  return text;
}

// The titles of the operations of `walk`, with the steps each spans.
std::string operationsOf(const Walk& walk) {
  std::string text;
  for (const Operation& operation : walk.operations) {
    text += operation.title + " " + std::to_string(operation.first) + "-" +
            std::to_string(operation.last) + "\n";
  }
  return text;
}

// One sequence read: the arguments, the start read from them, the commands, or the refusal.
struct SequenceCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> start;
  bool given;
  std::string commands; // each command's text, one a line
  std::string refusal;
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
  *out << c.name;
}

class SequenceReading : public testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceReading, SplitsAtThenAndReadsEachOperationWithItsArgument) {
  const SequenceCase& c = GetParam();
  TallySession tally({});
  const Sequence read = readSequence("tally", c.args, tally.operations(), 3);
  std::string commands;
  for (const Command& command : read.commands) {
    commands += commandText(command) + "\n";
  }
  EXPECT_EQ(read.start, c.start);
  EXPECT_EQ(read.given, c.given);
  EXPECT_EQ(commands, c.commands);
  EXPECT_EQ(read.refusal, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceReading,
    testing::Values(
        SequenceCase{"NoThen", {"4", "5"}, {"4", "5"}, false, "", ""},
        SequenceCase{"ThenAlone", {"4", "--then"}, {"4"}, true, "", ""},
        SequenceCase{"Commands",
                     {"4", "--then", "add", "7", "drop", "add", "-3"},
                     {"4"},
                     true,
                     "add 7\ndrop\nadd -3\n",
                     ""},
        SequenceCase{
            "ArgumentLooksLikeAnOperation", {"--then", "add", "drop"}, {}, true, "add drop\n", ""},
        SequenceCase{"UnknownOperation",
                     {"--then", "add", "7", "push", "3"},
                     {},
                     true,
                     "",
                     "tally: no operation \"push\" after --then"},
        SequenceCase{
            "ArgumentMissing", {"--then", "drop", "add"}, {}, true, "", "tally: add needs VALUE"},
        SequenceCase{
            "AtTheBound", {"--then", "drop", "drop", "drop"}, {}, true, "drop\ndrop\ndrop\n", ""},
        SequenceCase{"PastTheBound",
                     {"--then", "drop", "drop", "drop", "drop"},
                     {},
                     true,
                     "",
                     "tally: at most 3 operations are taken after --then"}));

TEST(SessionApply, AppendsTheCommandsStepsAndKeepsTheCommand) {
  TallySession tally({1});
  const std::size_t before = tally.walk().steps.size();
  EXPECT_EQ(tally.apply({"add", "5"}), "");
  EXPECT_EQ(tally.walk().steps.size(), before + 2);
  EXPECT_EQ(tally.walk().steps.back().words, "5 is on the front.");
  ASSERT_EQ(tally.commands().size(), 1U);
  EXPECT_EQ(commandText(tally.commands()[0]), "add 5");
  EXPECT_EQ(tally.rebuilds, 0) << "applying a command rebuilds nothing";
}

// A command refused, by its form or by the structure, leaves the walk and the commands as they
// were, also once the walk is finished (when the ending is taken back and recorded again).
TEST(SessionApply, ARefusedCommandChangesNothing) {
  for (const bool finished : {false, true}) {
    TallySession tally({1});
    tally.apply({"add", "5"});
    if (finished) {
      tally.finish();
    }
    const std::string words = wordsOf(tally.walk());
    const std::string operations = operationsOf(tally.walk());
    for (const Command& bad : {Command{"add", "x"}, Command{"add", "100"}, Command{"add", ""},
                               Command{"drop", "3"}, Command{"push", "3"}}) {
      EXPECT_NE(tally.apply(bad), "") << commandText(bad);
      EXPECT_EQ(wordsOf(tally.walk()), words) << commandText(bad);
      EXPECT_EQ(operationsOf(tally.walk()), operations) << commandText(bad);
      EXPECT_EQ(tally.commands().size(), 1U) << commandText(bad);
      EXPECT_EQ(tally.finished(), finished);
    }
  }
}

TEST(SessionApply, RefusalsSayWhatIsWrong) {
  TallySession tally({});
  EXPECT_EQ(tally.apply({"add", "x"}), "\"x\" is not a 32-bit decimal integer");
  EXPECT_EQ(tally.apply({"add", "100"}), "the tally takes values up to 99");
  EXPECT_EQ(tally.apply({"add", ""}), "add needs VALUE");
  EXPECT_EQ(tally.apply({"drop", "3"}), "drop takes nothing after it");
  EXPECT_EQ(tally.apply({"push", "3"}), "no operation \"push\"");
}

// Undo takes the walk back to exactly where it stood before the command, and rebuilds the
// structure from the commands left, so the next command sees the structure as it was.
TEST(SessionUndo, TakesTheLastCommandBackAndRebuildsTheStructure) {
  TallySession tally({1});
  tally.apply({"add", "5"});
  const std::string words = wordsOf(tally.walk());
  const std::string operations = operationsOf(tally.walk());
  tally.apply({"add", "6"});
  tally.apply({"drop", ""});
  ASSERT_TRUE(tally.undo());
  ASSERT_TRUE(tally.undo());
  EXPECT_EQ(wordsOf(tally.walk()), words);
  EXPECT_EQ(operationsOf(tally.walk()), operations);
  EXPECT_EQ(tally.rebuilds, 2);
  tally.apply({"drop", ""});
  // The front is 5 again (the 6 undone): dropping it leaves 1.
  const Part& left = tally.walk().steps.back().snapshot.parts.at(0);
  ASSERT_EQ(left.cells.size(), 1U);
  EXPECT_EQ(left.cells[0].value, 1);
}

TEST(SessionUndo, WithNothingAppliedChangesNothing) {
  TallySession tally({1});
  const std::string words = wordsOf(tally.walk());
  EXPECT_FALSE(tally.undo());
  EXPECT_EQ(wordsOf(tally.walk()), words);
  EXPECT_EQ(tally.rebuilds, 0);
}

// The ending stays the last operation: a command applied or undone after finish() goes before
// it, so the walk is always the one of its commands given at once.
TEST(SessionFinish, TheEndingStaysLastAndIsRecordedOnce) {
  TallySession worked({1});
  worked.apply({"add", "5"});
  worked.finish();
  worked.finish();
  worked.apply({"add", "6"});
  worked.apply({"add", "7"});
  worked.undo();
  const Recorded whole =
      recordSequence("tally", {"1", "--then", "add", "5", "add", "6"}, 0, openTally, 10);
  ASSERT_TRUE(whole.walk);
  EXPECT_TRUE(worked.finished());
  EXPECT_EQ(wordsOf(worked.walk()), wordsOf(*whole.walk));
  EXPECT_EQ(operationsOf(worked.walk()), operationsOf(*whole.walk));
  EXPECT_EQ(worked.walk().steps.back().words, "Every cell is released.");
}

TEST(RecordSequence, RefusesABadStartABadSequenceOrACommandTheSessionRefuses) {
  EXPECT_EQ(recordSequence("tally", {"x"}, 0, openTally, 10).refusal,
            "tally: \"x\" is not a 32-bit decimal integer");
  EXPECT_EQ(recordSequence("tally", {"--then", "pop"}, 0, openTally, 10).refusal,
            "tally: no operation \"pop\" after --then");
  const Recorded refused =
      recordSequence("tally", {"--then", "add", "1", "add", "200"}, 0, openTally, 10);
  EXPECT_FALSE(refused.walk);
  EXPECT_EQ(refused.refusal, "tally: add 200: the tally takes values up to 99");
}

TEST(RecordSequence, WithoutThenIsTheStartAndTheEnding) {
  const Recorded recorded = recordSequence("tally", {"3", "4"}, 0, openTally, 10);
  ASSERT_TRUE(recorded.walk);
  EXPECT_EQ(operationsOf(*recorded.walk), "Start 0-1\nRelease 2-3\n");
}

} // namespace
