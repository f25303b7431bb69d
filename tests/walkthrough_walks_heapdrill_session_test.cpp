// Tests of heapdrill's session: its heap kept between commands (insert VALUE, remove), each
// command applied one at a time giving the steps of the whole sequence after --then, a refused
// command changing nothing, undo taking a command back, the heap each operation leaves, the walk
// without --then as it was, and two sessions of the one program-wide heap kept apart.
#include "heapdrill/heapdrill.hpp"
#include "tests/support/heapstacks_session.hpp"
#include "walkthrough/walks/heapdrill_walk.hpp"
#include "walkthrough/walks/script_walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace walkthrough;
using heapstacks::Sequence;

// A sequence of heapdrill's table, with the values the heap holds after each command (sorted;
// the heap's order is checked apart), as the last landmark shows them.
struct HeapCase {
  // Gives the start, the commands and the refusal expected from each, where an empty string means
  // that the command is taken.
  Sequence sequence;
  // One entry for each command, refused ones included: a refused command repeats the values of the
  // entry before it.
  std::vector<std::vector<std::int32_t>> held;
};

// Writes a case by its name, as a test's parameter is shown.
void PrintTo(const HeapCase& heapCase, std::ostream* out) {
  *out << heapCase.sequence.name;
}

// The end of a refusal's message, put after the quoted word that was refused.
const char* const notANumber = " is not a 32-bit decimal integer";

// An empty start is the worked example, which leaves 3, 4, 7 and 9, so inserting 5 gives the first
// entry. In the third case two values meet three removals and the last one finds nothing, so -4 is
// then alone. The last case refuses a leading space but takes "+6" as 6.
const HeapCase heapCases[] = {
    {{"NewAndRepeatedValuesAfterTheWorkedExample",
      {},
      {{"insert", "5"}, {"insert", "7"}, {"remove", ""}, {"insert", "9"}},
      {"", "", "", ""}},
     {{3, 4, 5, 7, 9}, {3, 4, 5, 7, 7, 9}, {4, 5, 7, 7, 9}, {4, 5, 7, 7, 9, 9}}},
    {{"RemovalFromTheEmptyHeapAnswersTheSentinel",
      {"-"},
      {{"remove", ""}, {"insert", "2"}, {"insert", "x"}, {"remove", ""}, {"remove", ""}},
      {"", "", std::string("\"x\"") + notANumber, "", ""}},
     {{}, {2}, {2}, {}, {}}},
    {{"AfterAScriptWithRemovals",
      {"5", "1", "-", "-", "-"},
      {{"insert", "-4"}, {"insert", "2147483648"}, {"insert", "-4"}, {"remove", ""}},
      {"", std::string("\"2147483648\"") + notANumber, "", ""}},
     {{-4}, {-4}, {-4, -4}, {-4}}},
    {{"RefusedBeforeAnyTakenCommand",
      {"8", "3"},
      {{"insert", " 1"}, {"insert", "+6"}, {"remove", ""}},
      {std::string("\" 1\"") + notANumber, "", ""}},
     {{3, 8}, {3, 6, 8}, {6, 8}}},
};

class HeapSession : public testing::TestWithParam<HeapCase> {};

// Each sequence's name becomes the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, HeapSession, testing::ValuesIn(heapCases),
                         [](const testing::TestParamInfo<HeapCase>& param) {
                           return std::string(param.param.sequence.name);
                         });

TEST_P(HeapSession, OneAtATimeIsTheWholeSequenceAndUndoTakesEachBack) {
  // Both ways in are handed over, open for the session and record for the whole sequence after
  // --then, because the laws compare the one with the other.
  heapstacks::expectSessionLaws(heapdrill_walk::open, heapdrill_walk::record, GetParam().sequence);
}

TEST_P(HeapSession, EachOperationLeavesTheHeapItsLandmarkShows) {
  const Sequence& sequence = GetParam().sequence;
  std::unique_ptr<Session> session = heapstacks::opened(heapdrill_walk::open, sequence.start);
  ASSERT_TRUE(session);
  for (std::size_t k = 0; k < sequence.commands.size(); ++k) {
    // The answer is not looked at, as the sequences contain refused commands; `held` tells what
    // the heap must be either way.
    session->apply(sequence.commands[k]);
    const Part& heap = heapstacks::lastLandmark(session->walk()).snapshot.parts.at(0);
    // Guards the two reads below: with no slot there is no slot 0, and begin() + 1 would lie past
    // the end.
    ASSERT_FALSE(heap.slots.empty());
    EXPECT_EQ(heap.slots[0], heapdrill::sentinel);
    std::vector<std::int32_t> values(heap.slots.begin() + 1, heap.slots.end());
    // Without the sentinel, slot s sits at values[s - 1]. For slot 5 the parent is slot 2, so
    // values[1] is compared with values[4]. The loop starts at 2 because the root has no parent.
    for (std::size_t slot = 2; slot <= values.size(); ++slot) {
      EXPECT_LE(values[slot / 2 - 1], values[slot - 1])
          << "slot " << slot << " after command " << k;
    }
    // Sorting destroys the heap's order, so it must follow the check of parents above.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, GetParam().held.at(k)) << commandText(sequence.commands[k]);
    // The heap itself, not only its picture, is what the landmark shows.
    EXPECT_EQ(heapdrill::heapSize, heap.count.value_or(-1));
  }
}

TEST(HeapSession, ARemovalAnswersTheRootOrTheSentinelAsItsQuestionSays) {
  // For a session the start "-" is an empty heap with no removal walked, so the first command
  // below is the first operation.
  std::unique_ptr<Session> session = heapstacks::opened(heapdrill_walk::open, {"-"});
  ASSERT_TRUE(session);
  // The first removal finds nothing and answers the sentinel. Then 6 goes into slot 1, and -3 goes
  // into slot 2 and climbs past 6 to slot 1, so the two removals answer -3 and then 6.
  for (const auto& [command, answer] :
       std::vector<std::pair<Command, std::string>>{{{"remove", ""}, "-2147483647"},
                                                    {{"insert", "6"}, "1"},
                                                    {{"insert", "-3"}, "1"},
                                                    {{"remove", ""}, "-3"},
                                                    {{"remove", ""}, "6"}}) {
    ASSERT_EQ(session->apply(command), "");
    const Step& landmark = heapstacks::lastLandmark(session->walk());
    if (command.name == "remove") {
      ASSERT_TRUE(landmark.question) << commandText(command);
      EXPECT_EQ(landmark.question->answer, answer);
    } else if (landmark.question) {
      // The question is optional for an insertion: a value put into an empty heap can rest in slot
      // 1 alone, so there may be nothing to ask.
      EXPECT_EQ(landmark.question->answer, answer) << "the slot it rests in";
    }
  }
}

TEST(HeapSession, AnInsertionIntoTheFullHeapIsWalkedAsInsertRefusesIt) {
  std::vector<std::string> start;
  // Ascending values fill the heap to its capacity without one exchange, since each parent is
  // smaller than the value that arrives.
  for (std::int32_t x = 1; x <= heapdrill::capacity; ++x) {
    start.push_back(std::to_string(x));
  }
  // All three commands are taken, hence the empty refusals: it is the heap that turns the first 0
  // away, not the session. The removal then makes room, so the second 0 goes in.
  const heapstacks::Sequence sequence{
      "FullHeap", start, {{"insert", "0"}, {"remove", ""}, {"insert", "0"}}, {"", "", ""}};
  heapstacks::expectSessionLaws(heapdrill_walk::open, heapdrill_walk::record, sequence);
  std::unique_ptr<Session> session = heapstacks::opened(heapdrill_walk::open, start);
  ASSERT_TRUE(session);
  const std::size_t before = session->walk().steps.size();
  ASSERT_EQ(session->apply({"insert", "0"}), "");
  // `before` is the index of the first step the command added, so the refusal, insert's step 1, is
  // the second.
  EXPECT_TRUE(cites(session->walk().steps.at(before + 1), "insert", 1));
  EXPECT_NE(heapstacks::lastLandmark(session->walk()).words.find("the heap is full"),
            std::string::npos);
  EXPECT_EQ(heapdrill::heapSize, heapdrill::capacity);
}

TEST(HeapSession, TheWalkWithoutThenIsTheStartAlone) {
  // Covers the default start, a start with removals, one with removals from the empty heap and
  // plain insertions; adding --then with nothing after it must not change the text of any.
  for (const std::vector<std::string>& start :
       std::vector<std::vector<std::string>>{{}, {"4", "-", "-"}, {"-", "-"}, {"3", "1", "2"}}) {
    std::vector<std::string> then = start;
    then.push_back(thenWord);
    EXPECT_EQ(heapstacks::recordedText(heapdrill_walk::record, start),
              heapstacks::recordedText(heapdrill_walk::record, then));
  }
  // A lone "-" is today's removal from the empty heap; before --then, the empty heap alone.
  const Recorded removal = heapdrill_walk::record({"-"}, 1);
  const Recorded empty = heapdrill_walk::record({"-", thenWord}, 1);
  ASSERT_TRUE(removal.walk && empty.walk);
  ASSERT_EQ(removal.walk->operations.size(), 1U);
  EXPECT_EQ(removal.walk->operations[0].title, "Remove the smallest");
  EXPECT_TRUE(empty.walk->operations.empty());
  EXPECT_EQ(heapstacks::walkText(*removal.walk),
            heapstacks::recordedText(heapdrill_walk::record, {"-", thenWord, "remove"}));
}

TEST(HeapSession, StartsAndSequencesAreRefusedAsTheScriptIs) {
  // The start is checked although a valid command follows --then, and the message names "x", the
  // word that is neither a value nor "-".
  EXPECT_EQ(heapdrill_walk::record({"7", "x", thenWord, "remove"}, 1).refusal,
            script_walk::notACommand({"heapdrill", "-"}, "x"));
  EXPECT_EQ(heapdrill_walk::record({thenWord, "insert", "x"}, 1).refusal,
            std::string("heapdrill: insert x: \"x\"") + notANumber);
  EXPECT_EQ(heapdrill_walk::record({thenWord, "pop"}, 1).refusal,
            "heapdrill: no operation \"pop\" after --then");
  // The start and the commands after --then take script_walk::mostCommands together.
  std::vector<std::string> longest(script_walk::mostCommands - 1, "-");
  longest.push_back(thenWord);
  longest.push_back("remove");
  EXPECT_TRUE(heapdrill_walk::record(longest, 1).walk);
  longest.push_back("remove");
  EXPECT_EQ(heapdrill_walk::record(longest, 1).refusal,
            "heapdrill: at most 1 operation is taken after --then");
  // "pop" stands in the start here, so it gets the message for a bad word of the script, and no
  // session is opened.
  const Opened refused = heapdrill_walk::open({"1", "pop"}, 1);
  EXPECT_FALSE(refused.session);
  EXPECT_EQ(refused.refusal, script_walk::notACommand({"heapdrill", "-"}, "pop"));
}

TEST(HeapSession, TwoSessionsKeepTheirOwnHeaps) {
  // The heap is heapdrill's one array: a session whose heap another one used is rebuilt first.
  std::unique_ptr<Session> first = heapstacks::opened(heapdrill_walk::open, {"5", "2"});
  std::unique_ptr<Session> second = heapstacks::opened(heapdrill_walk::open, {"-"});
  ASSERT_TRUE(first && second);
  // The commands alternate so that each session finds the other's values in the array. The first
  // goes from 5 and 2 to 5, then holds 1 and 5, then 5 again; the second holds 100, nothing, and
  // 100 again after the undo.
  ASSERT_EQ(second->apply({"insert", "100"}), "");
  ASSERT_EQ(first->apply({"remove", ""}), "");
  ASSERT_EQ(second->apply({"remove", ""}), "");
  ASSERT_EQ(first->apply({"insert", "1"}), "");
  ASSERT_TRUE(second->undo());
  ASSERT_EQ(first->apply({"remove", ""}), "");
  EXPECT_EQ(heapstacks::walkText(first->walk()),
            heapstacks::recordedText(heapdrill_walk::record,
                                     {"5", "2", thenWord, "remove", "insert", "1", "remove"}));
  // The removal that was undone must leave no trace: the walk has to read as if 100 had been
  // inserted and nothing more done.
  second->finish();
  EXPECT_EQ(heapstacks::walkText(second->walk()),
            heapstacks::recordedText(heapdrill_walk::record, {"-", thenWord, "insert", "100"}));
}

TEST(HeapSession, OperationsAreInsertAndRemoveWithShortHelp) {
  std::unique_ptr<Session> session = heapstacks::opened(heapdrill_walk::open, {});
  ASSERT_TRUE(session);
  std::vector<std::string> names;
  for (const OperationForm& form : session->operations()) {
    // The argument is added when the form has one, so "insert VALUE" and "remove" are checked in
    // the form a reader would type them.
    names.push_back(form.name + (form.argument.empty() ? "" : " " + form.argument));
    EXPECT_LE(form.help.size(), 50U) << form.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"insert VALUE", "remove"}));
}

} // namespace
