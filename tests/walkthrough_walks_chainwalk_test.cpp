// Tests of the walk of chainwalk: the list drawn at its addresses from Parts, the steps recorded
// through linkInOrder and delete_recursive, and the landmarks and every step written from them.
#include "chainwalk/chainwalk.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/chainwalk_text.hpp"
#include "walkthrough/walks/chainwalk_walk.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;
using chainwalk_text::drawList;
using chainwalk_text::listWords;

// A list part of cells at the addresses 0x10, 0x20, ... holding `values`, linked in order;
// the last link is `end`.
Part listOf(const std::vector<std::int32_t>& values, int end) {
  // For {8, 11} with nullLink this builds cell 0 (value 8, address 0x10, next 1) and cell 1 (value
  // 11, address 0x20, next nullLink). The addresses are made up and are only drawn, so no node has
  // to exist behind them.
  Part part;
  part.name = chainwalk_walk::listName;
  part.shape = Shape::chain;
  for (std::size_t i = 0; i < values.size(); ++i) {
    Cell cell;
    cell.value = values[i];
    cell.address = 0x10 * (i + 1);
    // A link is the index of a cell in this part, not an address, which is why the drawing has to
    // look up cell 1 to write 0x20. The last cell takes `end` instead, one of the markers
    // nullLink, elsewhere or cutOff.
    cell.next = i + 1 < values.size() ? static_cast<int>(i + 1) : end;
    part.cells.push_back(cell);
  }
  // With no cell left to carry the end, the entry itself takes it. That is how an empty list
  // (nullLink) and a list whose first cell is already released (elsewhere) are told apart.
  part.entry = values.empty() ? end : 0;
  return part;
}

// A part of released cells at `addresses`, in list order.
Part releasedAt(const std::vector<std::uintptr_t>& addresses) {
  // The order of `addresses` matters: the drawing tests expect a link that leads elsewhere to be
  // written with the first of them, 0x30 for {0x30, 0x40}. The cells get an address and no value.
  Part part;
  part.name = chainwalk_walk::releasedName;
  part.shape = Shape::memory;
  for (const std::uintptr_t address : addresses) {
    Cell cell;
    cell.address = address;
    part.cells.push_back(cell);
  }
  return part;
}

// Passing null for `gone` means that nothing has been released yet; a list with an elsewhere link
// is given the released part too, since its address is read from there.
std::string drawn(const Part& list, const Part* gone, const std::vector<Mark>& marks = {}) {
  std::ostringstream out;
  drawList(out, list, gone, marks);
  return out.str();
}

// A null link is written as a bare 0, at the head of an empty list as well as in the last cell, so
// both ends are checked here.
TEST(ListDrawing, EachCellAtItsAddressLinksToTheNext) {
  EXPECT_EQ(drawn(listOf({8, 11, 32}, nullLink), nullptr),
            "  head = 0x10\n  0x10: data 8, next 0x20\n  0x20: data 11, next 0x30\n"
            "  0x30: data 32, next 0\n");
  EXPECT_EQ(drawn(listOf({}, nullLink), nullptr), "  head = 0\n");
}

// The list's last link is elsewhere, and the address shown has to come from the released part:
// after 0x20 the next one released is 0x30, not 0x40. With no cell left, the head shows the same
// thing with 0x10.
TEST(ListDrawing, ALinkToAReleasedCellNamesItsAddressAsReleased) {
  const Part gone = releasedAt({0x30, 0x40});
  EXPECT_EQ(drawn(listOf({8, 11}, elsewhere), &gone),
            "  head = 0x10\n  0x10: data 8, next 0x20\n  0x20: data 11, next 0x30 (released)\n");
  const Part all = releasedAt({0x10, 0x20});
  EXPECT_EQ(drawn(listOf({}, elsewhere), &all), "  head = 0x10 (released)\n");
}

// A Mark gives the touch, the index of the part and the index of the cell. {linked, 0, 1}
// therefore lands beside the cell at 0x20, while {linked, 1, 0} points into part 1 and must leave
// the drawing of the list, part 0, unmarked.
TEST(ListDrawing, AMarkIsShownBesideItsCellOrBelowWhenTheLineIsFull) {
  EXPECT_EQ(drawn(listOf({8, 11}, nullLink), nullptr, {Mark{Touch::linked, 0, 1}}),
            "  head = 0x10\n  0x10: data 8, next 0x20\n  0x20: data 11, next 0  <- linked\n");
  EXPECT_EQ(drawn(listOf({8}, nullLink), nullptr, {Mark{Touch::linked, 1, 0}}),
            "  head = 0x10\n  0x10: data 8, next 0\n")
      << "a mark of another part";
  std::ostringstream out;
  // Beside the text the mark would take 13 characters more ("  <- released"), bringing the line to
  // 83, so it is expected on a line of its own, indented by four spaces.
  chainwalk_text::writeWithMark(out, std::string(70, 'x'), "released");
  EXPECT_EQ(out.str(), std::string(70, 'x') + "\n    <- released\n");
}

// A list and the words it must read as; `name` becomes part of the test's name.
struct WordsCase {
  const char* name;
  Part list;
  std::vector<std::string> words;
};

// GoogleTest finds this overload by the argument's type and calls it when it reports a parameter.
// Without it a struct like this would be shown as raw bytes.
void PrintTo(const WordsCase& c, std::ostream* out) {
  *out << c.name;
}

class ListWords : public ::testing::TestWithParam<WordsCase> {};

// The words begin at head, give one arrow for each cell and finish with how the last link ends, so
// the count of words is the count of cells plus two.
TEST_P(ListWords, FollowTheLinksToTheirEnd) {
  EXPECT_EQ(listWords(GetParam().list), GetParam().words);
}

// The four ends are covered: null, released, and cut off after cells, and the first two also with
// no cell at all, where the entry carries the end. The names may hold only letters, digits and
// underscores and must differ, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(
    Ends, ListWords,
    ::testing::Values(
        WordsCase{"null", listOf({8, 11}, nullLink), {"head", "-> 8", "-> 11", "-> null"}},
        WordsCase{"released", listOf({8}, elsewhere), {"head", "-> 8", "-> (released)"}},
        WordsCase{"all_released", listOf({}, elsewhere), {"head", "-> (released)"}},
        WordsCase{"cut_off", listOf({1, 2}, cutOff), {"head", "-> 1", "-> 2", "-> ..."}},
        WordsCase{"empty", listOf({}, nullLink), {"head", "-> null"}}),
    [](const ::testing::TestParamInfo<WordsCase>& p) { return std::string(p.param.name); });

// The recorded walk of the scenario.
Walk recorded() {
  // Empty arguments select the built-in scenario. The check is an EXPECT because ASSERT cannot be
  // used in a function that returns a value; on a refusal the caller gets an empty Walk in place
  // of a read from an empty optional.
  const Recorded record = chainwalk_walk::record({}, 1);
  EXPECT_TRUE(record.walk.has_value()) << record.refusal;
  return record.walk.value_or(Walk{});
}

TEST(ChainwalkRecord, LinksTheScenarioCellByCellWithLinkInOrder) {
  const Walk walk = recorded();
  // Steps are picked by the operation and the step number they cite. Step 2 of linkInOrder is the
  // one whose snapshot already holds the new cell, so there must be one for each value of the
  // scenario.
  const std::vector<Step> linked = stepsOf(walk, "linkInOrder", 2);
  ASSERT_EQ(linked.size(), std::size(chainwalk::scenario));
  for (std::size_t k = 0; k < linked.size(); ++k) {
    SCOPED_TRACE(k);
    const Part& list = linked[k].snapshot.parts.at(0);
    ASSERT_EQ(list.cells.size(), k + 1);
    // The snapshot of step k must be the first k + 1 values and no more: 8 alone for k = 0, then 8
    // and 11 for k = 1, up to the five cells of 8, 11, 32, 76 and 52.
    for (std::size_t i = 0; i <= k; ++i) {
      EXPECT_EQ(list.cells[i].value, chainwalk::scenario[i]);
    }
    // The list has to be well ended after each link, not just when the last value is in.
    EXPECT_EQ(list.cells.back().next, nullLink);
    EXPECT_TRUE(linked[k].landmark);
    ASSERT_EQ(linked[k].marks.size(), 1u);
    EXPECT_EQ(linked[k].marks[0].touch, Touch::linked);
    EXPECT_EQ(linked[k].marks[0].cell, static_cast<int>(k));
    EXPECT_EQ(linked[k].citation.header, "chainwalk/chainwalk.hpp");
  }
  // Step 1 comes before each link, so it is recorded as many times as step 2.
  EXPECT_EQ(stepsOf(walk, "linkInOrder", 1).size(), std::size(chainwalk::scenario));
}

TEST(ChainwalkRecord, ReleasesEveryCellLastFirstAtTheAddressItWasLinkedAt) {
  const Walk walk = recorded();
  // The cells as they stood when the last one was linked are the reference for the release. They
  // are copied, so they do not depend on the steps they were read from.
  const std::vector<Cell> cells = stepsOf(walk, "linkInOrder", 2).back().snapshot.parts[0].cells;
  const std::vector<Step> released = stepsOf(walk, "delete_recursive", 3);
  ASSERT_EQ(released.size(), cells.size());
  for (std::size_t k = 0; k < released.size(); ++k) {
    SCOPED_TRACE(k);
    // With the five cells of the scenario, k = 0 gives position 4, the cell of 52, and k = 4 gives
    // position 0, the cell of 8.
    const std::size_t position = cells.size() - 1 - k; // the last cell goes first
    const Step& step = released[k];
    const Part& list = step.snapshot.parts.at(0);
    const Part& gone = step.snapshot.parts.at(1);
    EXPECT_EQ(list.cells.size(), position) << "the cells before it are still held";
    // Once the first cell is released no cell is left to look at, and calling back() on an empty
    // vector is undefined, so the link is then read from the entry.
    EXPECT_EQ(list.cells.empty() ? list.entry : list.cells.back().next, elsewhere);
    ASSERT_EQ(gone.cells.size(), k + 1);
    // A cell just released is put at the front of the released part. Index 0 is therefore the
    // newest one, and the part stays in list order although the release runs backwards.
    EXPECT_EQ(gone.cells[0].address, cells[position].address);
    EXPECT_EQ(gone.cells[0].value, cells[position].value);
    ASSERT_EQ(step.marks.size(), 1u);
    EXPECT_EQ(step.marks[0].touch, Touch::released);
    // Part 1 is the released memory: the mark stands at the cell where it now lies, no longer in
    // the list, which is part 0.
    EXPECT_EQ(step.marks[0].part, 1);
    EXPECT_EQ(step.marks[0].cell, 0);
  }
}

// Each entry is the cited step, then the depth. Five cells make six levels, the sixth being given
// null: step 1 on the way down at depths 1 to 6, steps 2 and 4 at depth 6, then steps 3 and 4 at
// depths 5 to 1, which makes 6 + 2 + 10 = 18 entries.
TEST(ChainwalkRecord, TheLevelsGoDownToTheEndThenComeBackUp) {
  const Walk walk = recorded();
  std::vector<std::string> levels;
  for (const Step& step : walk.steps) {
    // The heading of the release asks it before any level is entered.
    if (step.citation.operation == "delete_recursive" && !step.heading) {
      // Part 2 holds the level being run, and the value of its first cell is the depth. A heading
      // is skipped above because it has no such part to read yet.
      const Part& level = step.snapshot.parts.at(2);
      levels.push_back(std::to_string(step.citation.step) + "@" +
                       std::to_string(level.cells.at(0).value));
    }
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"1@1", "1@2", "1@3", "1@4", "1@5", "1@6", "2@6",
                                              "4@6", "3@5", "4@5", "3@4", "4@4", "3@3", "4@3",
                                              "3@2", "4@2", "3@1", "4@1"}));
}

// A list of the learner's values, as the arguments give them.
struct OwnListCase {
  // Names the test and also labels the console checks, so a failure tells which list it came from.
  std::string name;
  std::vector<std::int32_t> values;
};

void PrintTo(const OwnListCase& c, std::ostream* out) {
  *out << c.name;
}

// The walk of chainwalk recorded on `values`.
Walk recordedOn(const std::vector<std::int32_t>& values) {
  // The values go in as the arguments a learner would type, so the reading of the arguments is
  // tested along with the walk.
  const Recorded record = chainwalk_walk::record(argumentsOf(values), 1);
  EXPECT_TRUE(record.walk.has_value()) << record.refusal;
  return record.walk.value_or(Walk{});
}

// Returns the values 1 to `count`.
std::vector<std::int32_t> oneTo(std::int32_t count) {
  // Both ends are included: oneTo(99) holds 1 to 99, and a count of 0 gives an empty list.
  std::vector<std::int32_t> values;
  for (std::int32_t x = 1; x <= count; ++x) {
    values.push_back(x);
  }
  return values;
}

class OwnList : public testing::TestWithParam<OwnListCase> {};

// Values are compared in place of addresses, so repeats matter: {4, 4, 4, -4} must come back with
// its three equal cells and in the same order.
TEST_P(OwnList, IsLinkedInTheOrderGivenThenReleasedLastCellFirst) {
  const std::vector<std::int32_t>& values = GetParam().values;
  const Walk walk = recordedOn(values);
  const std::vector<Step> linked = stepsOf(walk, "linkInOrder", 2);
  ASSERT_EQ(linked.size(), values.size());
  std::vector<std::int32_t> listed;
  // The snapshot of the last link holds the whole list, so reading this one is enough to check the
  // order of linking.
  for (const Cell& cell : linked.back().snapshot.parts.at(0).cells) {
    listed.push_back(cell.value);
  }
  EXPECT_EQ(listed, values);

  const std::vector<Step> released = stepsOf(walk, "delete_recursive", 3);
  ASSERT_EQ(released.size(), values.size());
  std::vector<std::int32_t> gone;
  // The last snapshot is taken when the first cell has gone. As each release went to the front of
  // the part, {4, 4, 4, -4} reads in that order again, though -4 was released first.
  for (const Cell& cell : released.back().snapshot.parts.at(1).cells) {
    gone.push_back(cell.value);
  }
  EXPECT_EQ(gone, values) << "every cell is released, in list order at the end";
  EXPECT_EQ(released.back().snapshot.parts.at(0).entry, elsewhere)
      << "head still holds the released first cell's address";
}

TEST_P(OwnList, TheCountIsAskedAndAnsweredAsCountListRecursiveCounts) {
  const std::vector<std::int32_t>& values = GetParam().values;
  const Walk walk = recordedOn(values);
  // Exactly one step cites the count as a whole, with step number 0, and both the question and the
  // sentence that answers it hang on that step.
  const std::vector<Step> counted = stepsOf(walk, "count_list_recursive", 0);
  ASSERT_EQ(counted.size(), 1u);
  const Step& step = counted[0];
  EXPECT_TRUE(step.landmark) << "a quiz of landmarks alone asks the count";
  ASSERT_TRUE(step.question.has_value());
  EXPECT_EQ(step.question->form, Question::Form::number);
  EXPECT_EQ(step.question->ask.back(), '?');
  EXPECT_EQ(step.question->ask.find("whole number"), std::string::npos);
  EXPECT_EQ(step.question->answer, std::to_string(values.size()));
  // The sentence agrees in number: the list {7} gives "counts 1 cell." and the list of 99 gives
  // "counts 99 cells.". The answer is taken from the question, so the two cannot drift apart.
  EXPECT_EQ(step.words, "count_list_recursive counts " + step.question->answer +
                            (values.size() == 1 ? " cell." : " cells."))
      << "the answer is what the step shows";
  // Counts the questions over the whole walk, so one added to another step would make this fail.
  std::size_t asked = 0;
  for (const Step& any : walk.steps) {
    asked += any.question ? 1U : 0U;
  }
  EXPECT_EQ(asked, 1u);
}

// A space follows each value, the last one too, so {4, 4, 4, -4} must be written as "4 4 4 -4 "
// with the space at the end.
TEST_P(OwnList, PrintsTheValuesAsPrintListRecursiveWritesThem) {
  const std::vector<std::int32_t>& values = GetParam().values;
  std::string written;
  for (const std::int32_t x : values) {
    written += std::to_string(x) + " ";
  }
  const std::vector<Step> printed = stepsOf(recordedOn(values), "print_list_recursive", 0);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].words, "print_list_recursive writes: " + written);
}

// The opening names the list and what is done to it, but not how many cells it holds: that is
// what the quiz asks count_list_recursive to find, and no word before the question may say it.
TEST_P(OwnList, TheOpeningLeavesTheCountToTheQuizAndEveryStepFitsTheConsole) {
  const std::vector<std::int32_t>& values = GetParam().values;
  std::vector<std::string> args{"chainwalk"};
  for (const std::string& argument : argumentsOf(values)) {
    args.push_back(argument);
  }
  const std::string landmarks = walk(args);
  EXPECT_NE(oneLine(landmarks).find("chainwalk: a linked list, counted, printed and released"),
            std::string::npos)
      << landmarks;
  const std::vector<std::string>& opening = recordedOn(values).opening;
  ASSERT_EQ(opening.size(), 1U);
  // "99 cell" also matches "99 cells", so one search covers singular and plural. The other two
  // catch the count in words and a phrase that ends in "cells,".
  for (const std::string& count :
       {std::to_string(values.size()) + " cell", std::string("one cell"), std::string(" cells,")}) {
    EXPECT_EQ(opening[0].find(count), std::string::npos) << opening[0];
  }
  expectFitsConsole(landmarks, GetParam().name);
  // The option belongs to the walkthrough and not to chainwalk, so it goes before the program's
  // name; after it, it would be read as one of chainwalk's arguments.
  args.insert(args.begin(), "--every-step");
  expectFitsConsole(walk(args), GetParam().name + " --every-step");
}

// One value tests the singular, the extremes test both limits of 32 bits with their signs, the
// repeats test cells that differ by place alone, and 99 is the largest list accepted, as the
// refusal of 100 values below shows.
INSTANTIATE_TEST_SUITE_P(Values, OwnList,
                         testing::Values(OwnListCase{"one_value", {7}},
                                         OwnListCase{"extremes",
                                                     {std::numeric_limits<std::int32_t>::min(), 0,
                                                      std::numeric_limits<std::int32_t>::max()}},
                                         OwnListCase{"repeats", {4, 4, 4, -4}},
                                         OwnListCase{"the_most", oneTo(99)}),
                         [](const testing::TestParamInfo<OwnListCase>& param) {
                           return param.param.name;
                         });

// A command line of chainwalk that is refused, and the line that says why.
struct RefusalCase {
  std::string name;
  std::vector<std::string> args;
  // The expected message, which names the offending argument.
  std::string line;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class ChainwalkRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ChainwalkRefusal, SaysWhyOnOneLineAndWritesNothingOnStandardOutput) {
  expectRefusal("chainwalk", GetParam().args, GetParam().line);
}

// 2147483648 is one above the largest 32-bit value. In oneTo(100) the hundredth argument is "100",
// the first past the limit of 99, and so the one the message must quote.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ChainwalkRefusal,
    testing::Values(RefusalCase{"not_a_number",
                                {"8", "eleven"},
                                "chainwalk: \"eleven\" is not a 32-bit decimal integer"},
                    RefusalCase{"past_32_bits",
                                {"2147483648"},
                                "chainwalk: \"2147483648\" is not a 32-bit decimal integer"},
                    RefusalCase{
                        "an_option", {"--seed", "3"}, "chainwalk: unexpected argument \"--seed\""},
                    RefusalCase{"one_too_many", argumentsOf(oneTo(100)),
                                "chainwalk takes at most 99 numbers, and \"100\" is one more"}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

// The "| " lines the landmarks show, without that lead.
std::vector<std::string> shownTrace(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // An empty trace line is shown as the bare lead with no space after it, so it would fail the
    // prefix test below and has to be caught first; it still counts as a line.
    if (line == "  |") {
      lines.push_back("");
    } else if (line.rfind("  | ", 0) == 0) {
      // Drops the four characters of the lead: "  | Head = 0" becomes "Head = 0". Lines without
      // the lead are the walk's own text and are left out.
      lines.push_back(line.substr(4));
    }
  }
  return lines;
}

TEST(ChainwalkLandmarks, ShowTheTraceDeleteRecursiveWroteLineByLine) {
  // The watcher is handed straight to chainwalk's functions here, so that the same run yields both
  // the real trace and the recorded walk, and the two can be compared.
  chainwalk_walk::Watcher recorder;
  const std::int32_t values[] = {3, 1, 4};
  common::node* head = chainwalk::linkInOrder(values, std::size(values), recorder);
  // The head is known once linking is done, and must be given to the recorder before the release
  // starts. After delete_recursive the cells are gone, so `head` is not followed again.
  recorder.head = head;
  std::ostringstream trace;
  chainwalk::delete_recursive(head, trace, recorder);
  std::ostringstream out;
  chainwalk_text::writeLandmarks(out, recorder.walk);

  std::vector<std::string> written;
  std::istringstream in(trace.str());
  for (std::string line; std::getline(in, line);) {
    written.push_back(line);
  }
  EXPECT_EQ(shownTrace(out.str()), written);
  // For 3, 1, 4 depth 3 releases 4 first; when depth 2 has released 1, the cell of 3 is the one
  // still held.
  EXPECT_NE(out.str().find("depth 2 has released the cell of 1; the list now:\n"
                           "        head -> 3 -> (released)\n"),
            std::string::npos);
}

// With "-" alone the list is empty, its head null: linkInOrder links no cell, the count is 0
// (and asked), print_list_recursive writes nothing, and delete_recursive's one level meets the
// end at once: steps 1, 2 and 4 of depth 1, with the trace chainwalk writes for a null head.
TEST(ChainwalkNoValues, NothingIsLinkedAndTheOneLevelOfTheReleaseMeetsTheEnd) {
  const Recorded made = chainwalk_walk::record({"-"}, 1);
  ASSERT_TRUE(made.walk) << made.refusal;
  const Walk& walked = *made.walk;
  EXPECT_TRUE(stepsOf(walked, "linkInOrder", 1).empty());
  EXPECT_TRUE(stepsOf(walked, "linkInOrder", 2).empty());
  const std::vector<Step> counted = stepsOf(walked, "count_list_recursive", 0);
  ASSERT_EQ(counted.size(), 1U);
  ASSERT_TRUE(counted[0].question);
  // The expected count comes from the program's own answer for a null head, so the walk is held to
  // what chainwalk does.
  EXPECT_EQ(counted[0].question->answer, std::to_string(chainwalk::count_list_recursive(nullptr)));
  std::ostringstream printed;
  chainwalk::print_list_recursive(nullptr, printed);
  ASSERT_EQ(printed.str(), "");
  const std::vector<Step> print = stepsOf(walked, "print_list_recursive", 0);
  ASSERT_EQ(print.size(), 1U);
  EXPECT_EQ(print[0].words, "print_list_recursive writes nothing: the list is empty.");
  std::vector<int> levels;
  for (const Step& step : walked.steps) {
    // Citations with step 0 stand for the operation as a whole and belong to no level, so they are
    // left out.
    if (step.citation.operation == "delete_recursive" && step.citation.step > 0) {
      levels.push_back(step.citation.step);
      // The level is taken as the last part, and its name is checked before its cell is read. The
      // address 0 is the null pointer that this level was given.
      const Part& level = step.snapshot.parts.back();
      ASSERT_EQ(level.name, chainwalk_walk::levelName);
      EXPECT_EQ(level.cells.at(0).label, "depth 1");
      EXPECT_EQ(level.cells.at(0).address, 0U);
    }
  }
  // Step 3 is absent because there is no cell to release.
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 4}));
  EXPECT_NE(walked.steps.back().words.find("the list had no cell to release."), std::string::npos);
  // The trace the landmarks show is the one delete_recursive writes for a null head.
  std::ostringstream trace;
  chainwalk::delete_recursive(nullptr, trace);
  std::vector<std::string> written;
  std::istringstream in(trace.str());
  for (std::string line; std::getline(in, line);) {
    written.push_back(line);
  }
  EXPECT_EQ(shownTrace(walk({"chainwalk", "-"})), written);
}

TEST(ChainwalkLandmarks, SayEachNewCellBecomesTheNextOfTheLastCell) {
  const std::string text = walk({"chainwalk"});
  EXPECT_NE(text.find("makeCell(8) is the first cell:\n"), std::string::npos);
  // The value 8 is missing here on purpose: as the first cell it has no cell before it and gets a
  // sentence of its own.
  for (const std::int32_t x : {11, 32, 76, 52}) {
    EXPECT_NE(text.find("makeCell(" + std::to_string(x) + ") becomes the next of the last cell:\n"),
              std::string::npos)
        << x;
  }
  EXPECT_EQ(text.find("is linked to the next"), std::string::npos)
      << "the new cell is what the last cell's next leads to, not a cell that links to it";
}

TEST(ChainwalkLandmarks, ReadTheReleaseLevelByLevelFromTheDeepest) {
  const std::string text = walk({"chainwalk"});
  const std::vector<std::string> inOrder{
      "  | Empty list\n      depth 6 was given 0, the end of the list.\n",
      "  | Head = 0\n      depth 6 returns: it has no cell to release.\n",
      "      depth 5 has released the cell of 52; the list now:\n"
      "        head -> 8 -> 11 -> 32 -> 76 -> (released)\n",
      "      depth 4 has released the cell of 76; the list now:\n",
      "      depth 1 has released the cell of 8; the list now:\n        head -> (released)\n"};
  std::size_t from = 0;
  for (const std::string& part : inOrder) {
    // Each search starts where the previous match ended, so the pieces must appear in this order;
    // a plain search for each would pass even if depth 1 came before depth 5.
    const std::size_t at = text.find(part, from);
    ASSERT_NE(at, std::string::npos) << part;
    from = at + part.size();
  }
  expectFitsConsole(text, "chainwalk");
}

TEST(ChainwalkEveryStep, WritesEveryStepWithItsCitationAndFitsTheConsole) {
  // The call has to come before the local variable `walk` below, which hides the function of that
  // name from there on.
  const std::string text = walk({"--every-step", "chainwalk"});
  expectFitsConsole(text, "chainwalk --every-step");
  const Walk walk = recorded();
  EXPECT_NE(text.find(lastLandmarkLine(walk)), std::string::npos) << lastLandmarkLine(walk);
  EXPECT_NE(text.find("  code: chainwalk/chainwalk.hpp delete_recursive step 3\n"),
            std::string::npos);
  EXPECT_NE(text.find(", which held 52  <- released\n"), std::string::npos);
}

} // namespace
