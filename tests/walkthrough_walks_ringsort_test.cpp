// Tests of the walk of ringsort: rings drawn from Parts, the steps recorded through
// insertAtFirst and selectionSort, and the landmarks and every step written from them.
#include "common/cells.hpp"
#include "ringsort/ringsort.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/ringsort_text.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/page/page_writer.hpp"
#include "walkthrough/walks/ringsort_walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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
using ringsort_text::ringWords;

// A ring part of `values` in order from the head, whose last cell links to `last`.
Part ringOf(const std::vector<std::int32_t>& values, int last = 0) {
  Part part;
  part.name = "ring 1";
  part.shape = Shape::ring;
  for (std::size_t i = 0; i < values.size(); ++i) {
    Cell cell;
    cell.value = values[i];
    // Links are indices into `part.cells`: each cell points to the next, and the last one takes
    // `last`. The default 0 closes the ring at the head; with {1, 2, 3} and `last` 1, the cell
    // holding 3 links back to the cell holding 2.
    cell.next = i + 1 < values.size() ? static_cast<int>(i + 1) : last;
    part.cells.push_back(cell);
  }
  // An empty ring has no cell 0 to enter at, so its entry must be the null link.
  part.entry = values.empty() ? nullLink : 0;
  return part;
}

// One ring and its expected drawing. `marked` holds cell indices, not values, and `drawn` leaves
// out the label in front and the newline at the end, which the test adds. `name` becomes part of
// the test's name, so it keeps to letters, digits and underscores.
struct RingCase {
  const char* name;
  Part ring;
  std::vector<int> marked;
  std::string drawn;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of `RingCase`; a failure then prints the case's name instead of the raw bytes of the struct.
void PrintTo(const RingCase& c, std::ostream* out) {
  *out << c.name;
}

class RingDrawing : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingDrawing, FollowsTheLinksBackToTheHeadOrSaysWhereTheyGo) {
  const RingCase& c = GetParam();
  std::ostringstream out;
  ringsort_text::drawRing(out, c.ring, "  ring 1  ", c.marked);
  EXPECT_EQ(out.str(), "  ring 1  " + c.drawn + "\n");
}

// The cases differ in where the last cell links: to the head, to null, to a cell after the head,
// or to `cutOff`. In "marked", index 1 puts brackets round 12, the second cell, and not round the
// value 1 at the head.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RingDrawing,
    ::testing::Values(
        RingCase{"closed", ringOf({1, 12, 7}), {}, "head -> 1 -> 12 -> 7 -> (back to head)"},
        RingCase{"one_cell", ringOf({12}), {}, "head -> 12 -> (back to head)"},
        RingCase{"empty", ringOf({}), {}, "head -> null (empty ring)"},
        RingCase{"not_closed",
                 ringOf({1, 3}, nullLink),
                 {},
                 "head -> 1 -> 3 -> null (the ring is not closed)"},
        RingCase{"loop_missing_the_head",
                 ringOf({1, 2, 3}, 1),
                 {},
                 "head -> 1 -> 2 -> 3 -> (back to 2, not to the head)"},
        RingCase{"cut_off", ringOf({1, 2}, cutOff), {}, "head -> 1 -> 2 -> ..."},
        RingCase{"marked", ringOf({1, 12, 7}), {1}, "head -> 1 -> [12] -> 7 -> (back to head)"}),
    [](const ::testing::TestParamInfo<RingCase>& p) { return std::string(p.param.name); });

// Sixty values of eleven characters each, before any arrow is counted, cannot fit on one line.
// More than one newline therefore proves that the drawing was wrapped and not merely ended.
TEST(RingDrawing, ALongRingWrapsWithinTheConsole) {
  std::vector<std::int32_t> values(60, -2147483647);
  std::ostringstream out;
  ringsort_text::drawRing(out, ringOf(values), "  ring 2  ");
  const std::string drawing = out.str();
  expectFitsConsole(drawing, "a long ring");
  EXPECT_GT(std::count(drawing.begin(), drawing.end(), '\n'), 1);
}

// The recorded walk of the scenario.
Walk recorded() {
  const Recorded record = ringsort_walk::record({}, 1);
  // GoogleTest's ASSERT macros return without a value and cannot be used in a function that
  // returns one. A refusal is therefore reported here, and the empty `Walk` handed back fails the
  // callers' size checks instead of reading an empty optional.
  EXPECT_TRUE(record.walk.has_value()) << record.refusal;
  return record.walk.value_or(Walk{});
}

// Takes the cells in the order they are stored and does not look at `next`, so a wrong link does
// not show in its result.
std::vector<std::int32_t> valuesOf(const Part& ring) {
  std::vector<std::int32_t> values;
  for (const Cell& cell : ring.cells) {
    values.push_back(cell.value);
  }
  return values;
}

TEST(RingsortRecord, BuildsRingOneAtTheFrontWithInsertAtFirst) {
  const std::vector<Step> inserted = stepsOf(recorded(), "insertAtFirst", 2);
  // The size is asserted first because the loop indexes `scenario` by the number of steps found.
  ASSERT_EQ(inserted.size(), std::size(ringsort::scenario));
  std::vector<std::int32_t> expected;
  for (std::size_t k = 0; k < inserted.size(); ++k) {
    // Mirrors an insertion at the front: the scenario's first three values 5, 8, 3 give {5}, then
    // {8, 5}, then {3, 8, 5}, each compared with the ring 1 shown after that insertion.
    expected.insert(expected.begin(), ringsort::scenario[k]);
    EXPECT_EQ(valuesOf(inserted[k].snapshot.parts.at(0)), expected) << k;
    EXPECT_TRUE(inserted[k].landmark);
  }
}

TEST(RingsortRecord, TheRoundsAreSelectionSortsOwnAndLeaveRingTwoSorted) {
  const Walk walk = recorded();
  const std::vector<Step> rounds = stepsOf(walk, "selectionSort", 3);
  std::vector<std::int32_t> sorted(std::begin(ringsort::scenario), std::end(ringsort::scenario));
  std::sort(sorted.begin(), sorted.end());
  ASSERT_EQ(rounds.size(), sorted.size());
  for (std::size_t k = 0; k < rounds.size(); ++k) {
    SCOPED_TRACE(k);
    // After round k, counted from 0, ring 2 must hold the k + 1 smallest values and ring 1 the
    // rest. For k = 2 that is {1, 3, 5} in ring 2 and 6 - 2 - 1 = 3 cells left in ring 1.
    const std::vector<std::int32_t> moved(sorted.begin(),
                                          sorted.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    EXPECT_EQ(valuesOf(rounds[k].snapshot.parts.at(1)), moved);
    EXPECT_EQ(rounds[k].snapshot.parts.at(0).cells.size(), sorted.size() - k - 1);
    // The semicolon ends the number, so that a search for 1 cannot be satisfied by 12.
    EXPECT_NE(
        rounds[k].words.find("the smallest value in ring 1 is " + std::to_string(sorted[k]) + ";"),
        std::string::npos);
  }
}

// Returns the marks of `step` that are `touch`, in the order marked.
std::vector<Mark> marksOf(const Step& step, Touch touch) {
  std::vector<Mark> found;
  for (const Mark& mark : step.marks) {
    if (mark.touch == touch) {
      found.push_back(mark);
    }
  }
  return found;
}

TEST(RingsortRecord, EachRoundComparesEveryCellAfterTheHeadOnce) {
  const Walk walk = recorded();
  // One counter for each round, the last being the round in progress. A step 1 of selectionSort
  // adds to it, and a step 3 closes the round by starting a new counter.
  std::vector<std::size_t> comparisons{0};
  for (const Step& step : walk.steps) {
    if (step.citation.operation == "selectionSort" && step.citation.step == 1) {
      const std::vector<Mark> compared = marksOf(step, Touch::compared);
      ASSERT_EQ(compared.size(), 1u);
      EXPECT_EQ(compared[0].part, 0);
      // With no comparison counted yet in the round, the cell must be 1, then 2 and so on. A
      // skipped or repeated cell breaks the match at once.
      EXPECT_EQ(compared[0].cell, static_cast<int>(comparisons.back()) + 1)
          << "the scan goes round from the cell after the head";
      ++comparisons.back();
    } else if (step.citation.operation == "selectionSort" && step.citation.step == 3) {
      comparisons.push_back(0);
    }
  }
  // The step 3 that ends the last round has opened a counter for a round that never comes; it is
  // dropped before the comparison. The final 0 that is expected belongs to the round with a single
  // cell, which has nothing to compare.
  comparisons.pop_back();
  EXPECT_EQ(comparisons, (std::vector<std::size_t>{5, 4, 3, 2, 1, 0}));
}

TEST(RingsortRecord, EveryCellRemoveTakesOutIsShownUnlinkedThenReleased) {
  const Walk walk = recorded();
  int releases = 0;
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    const Step& step = walk.steps[k];
    if (step.citation.operation != "remove" || step.citation.step != 5) {
      continue;
    }
    ++releases;
    // The step before is read next, so this one must not be the first of the walk.
    ASSERT_GT(k, 0u);
    const Step& unlinked = walk.steps[k - 1];
    ASSERT_EQ(unlinked.citation.operation, "remove");
    // The cell taken out is drawn as a third part beside the two rings. It must be there both
    // while unlinked and while released, and be gone in the step that follows.
    ASSERT_EQ(step.snapshot.parts.size(), 3u);
    ASSERT_EQ(unlinked.snapshot.parts.size(), 3u);
    EXPECT_EQ(step.snapshot.parts[2].cells.at(0).value,
              unlinked.snapshot.parts[2].cells.at(0).value);
    EXPECT_EQ(unlinked.marks.at(0).touch, Touch::unlinked);
    EXPECT_EQ(step.marks.at(0).touch, Touch::released);
    EXPECT_EQ(walk.steps[k + 1].snapshot.parts.size(), 2u) << "a released cell is not shown on";
  }
  // Without this count the test would pass on a walk that has no such step at all, since the loop
  // would skip everything.
  EXPECT_EQ(releases, static_cast<int>(std::size(ringsort::scenario)));
}

// A ring of the learner's values, as the arguments give them.
struct OwnRingCase {
  std::string name;
  // In the order given on the command line; ring 1 ends up holding them reversed, because each is
  // inserted at the front.
  std::vector<std::int32_t> values;
};

void PrintTo(const OwnRingCase& c, std::ostream* out) {
  *out << c.name;
}

// The walk of ringsort recorded on `values`.
Walk recordedOn(const std::vector<std::int32_t>& values) {
  const Recorded record = ringsort_walk::record(argumentsOf(values), 1);
  EXPECT_TRUE(record.walk.has_value()) << record.refusal;
  return record.walk.value_or(Walk{});
}

// Returns `count` values that go down and up again around zero: 0, -1, 2, -3, ...
std::vector<std::int32_t> zigzag(std::int32_t count) {
  std::vector<std::int32_t> values;
  for (std::int32_t x = 0; x < count; ++x) {
    // Even numbers stay positive and odd ones turn negative, so no value repeats. `zigzag(51)`
    // ends in 50, which is the number the refusal of one value too many quotes.
    values.push_back(x % 2 == 0 ? x : -x);
  }
  return values;
}

// Five tests share this fixture, and each runs once for every list of values given to the suite
// below.
class OwnRing : public testing::TestWithParam<OwnRingCase> {};

TEST_P(OwnRing, EachValueGivenIsPutAtTheFrontOfRingOne) {
  const std::vector<std::int32_t>& values = GetParam().values;
  const std::vector<Step> inserted = stepsOf(recordedOn(values), "insertAtFirst", 2);
  // Also keeps `back()` below from being called on an empty vector.
  ASSERT_EQ(inserted.size(), values.size());
  const std::vector<std::int32_t> reversed(values.rbegin(), values.rend());
  EXPECT_EQ(valuesOf(inserted.back().snapshot.parts.at(0)), reversed);
}

TEST_P(OwnRing, EachRoundMovesTheSmallestLeftAndRingTwoEndsSorted) {
  const std::vector<std::int32_t>& values = GetParam().values;
  const Walk walk = recordedOn(values);
  std::vector<std::int32_t> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const std::vector<Step> rounds = stepsOf(walk, "selectionSort", 3);
  ASSERT_EQ(rounds.size(), values.size());
  std::vector<std::int32_t> answers;
  for (const Step& round : rounds) {
    // A round appends to the end of ring 2, so the last cell there is the value just moved. For
    // {4, -4, 4, 4, -4} the answers collected are -4, -4, 4, 4, 4, with the repeats kept.
    answers.push_back(round.snapshot.parts.at(1).cells.back().value);
  }
  EXPECT_EQ(answers, sorted) << "each round appends the smallest value left to ring 2";
  EXPECT_EQ(valuesOf(rounds.back().snapshot.parts.at(1)), sorted);
  EXPECT_TRUE(rounds.back().snapshot.parts.at(0).cells.empty());
}

TEST_P(OwnRing, EachRoundAsksTheValueItMovesAndAnswersWhatItShows) {
  const Walk walk = recordedOn(GetParam().values);
  std::size_t round = 0;
  for (const Step& step : walk.steps) {
    // Questions belong to the steps that end a round. A question on another step fails here, and
    // the words of that step are printed to find it.
    if (!cites(step, "selectionSort", 3)) {
      EXPECT_FALSE(step.question.has_value()) << step.words;
      continue;
    }
    ++round;
    SCOPED_TRACE(round);
    ASSERT_TRUE(step.question.has_value());
    EXPECT_TRUE(step.landmark);
    EXPECT_EQ(step.question->form, Question::Form::number);
    EXPECT_EQ(step.question->ask.back(), '?');
    // The space after the number keeps round 1 from matching "round 10", which matters in the case
    // with fifty values.
    EXPECT_NE(step.question->ask.find("round " + std::to_string(round) + " "), std::string::npos);
    const std::string moved = std::to_string(step.snapshot.parts.at(1).cells.back().value);
    EXPECT_EQ(step.question->answer, moved) << "the value the round appended to ring 2";
    EXPECT_NE(step.words.find("the smallest value in ring 1 is " + moved + ";"), std::string::npos);
  }
  EXPECT_EQ(round, GetParam().values.size());
}

// Each comparison of the scan marks, besides the cell compared, the cell of the smallest value
// so far, worked out here from the ring the step shows: the least of the head and the cells
// compared up to it in this round, in the first of them to hold it (the scan takes a value
// only when it is smaller). A cell smaller than all before it is marked both ways. Every such
// step's figure draws the mark, the page's legend names it, and the console writes its word.
TEST_P(OwnRing, EachComparisonMarksTheCellOfTheSmallestValueSoFar) {
  const Walk walk = recordedOn(GetParam().values);
  std::size_t comparisons = 0;
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    const Step& step = walk.steps[k];
    if (!cites(step, "selectionSort", 1)) {
      EXPECT_TRUE(marksOf(step, Touch::smallest).empty()) << step.words;
      continue;
    }
    ++comparisons;
    SCOPED_TRACE(step.words);
    const std::vector<Mark> compared = marksOf(step, Touch::compared);
    const std::vector<Mark> smallest = marksOf(step, Touch::smallest);
    ASSERT_EQ(compared.size(), 1u);
    ASSERT_EQ(smallest.size(), 1u);
    EXPECT_EQ(smallest[0].part, 0);
    const std::vector<std::int32_t> ring = valuesOf(step.snapshot.parts.at(0));
    // One past the compared cell, so that the range searched runs from the head up to and
    // including it.
    const auto scanned = ring.begin() + compared[0].cell + 1;
    // `min_element` returns the first of equal minima, which agrees with a scan that changes its
    // choice only for a smaller value. The repeats case starts as ring {-4, 4, 4, -4, 4}: when
    // cell 3 is compared, the answer stays cell 0.
    const auto least = std::min_element(ring.begin(), scanned);
    EXPECT_EQ(smallest[0].cell, least - ring.begin());
    const std::string value = std::to_string(*least);
    // Takes the last word of the sentence, full stop included, and expects it to be the smallest
    // value so far.
    EXPECT_EQ(step.words.substr(step.words.rfind(' ') + 1), value + ".") << "as its words say";
    std::vector<std::string> drawn;
    // The figure is given a step number counted from 1, while `k` counts from 0.
    for (const Item& item : figureOf(step, k + 1, walk.steps.size()).items) {
      if (item.classes.find(markClass(Touch::smallest)) != std::string::npos) {
        drawn.push_back(item.label);
      }
    }
    EXPECT_EQ(drawn, std::vector<std::string>{value}) << "the figure marks one cell";
    std::ostringstream console;
    ringsort_text::drawStep(console, step);
    EXPECT_NE(console.str().find("          [" + value + "] smallest\n"), std::string::npos)
        << console.str();
  }
  // A ring of n cells takes (n - 1) + (n - 2) + ... + 0 comparisons: 10 for five values, 1225 for
  // fifty and 0 for one.
  EXPECT_EQ(comparisons, GetParam().values.size() * (GetParam().values.size() - 1) / 2);
  const std::string legend = legendHtml(walk);
  // The two conditions must agree in both directions: with a single value nothing is compared, so
  // the legend must leave the mark out.
  EXPECT_EQ(legend.find("smallest: " + std::string(cueOf(Touch::smallest))) != std::string::npos,
            comparisons > 0)
      << legend;
}

TEST_P(OwnRing, EveryStepFitsTheConsole) {
  std::vector<std::string> args{"ringsort"};
  for (const std::string& argument : argumentsOf(GetParam().values)) {
    args.push_back(argument);
  }
  expectFitsConsole(walk(args), GetParam().name);
  // The option goes in front of the walk's name, and the same values are then written again with
  // all steps shown.
  args.insert(args.begin(), "--every-step");
  expectFitsConsole(walk(args), GetParam().name + " --every-step");
}

// "repeats" tests ties, and "extremes" holds both ends of the 32-bit range, where comparing by
// subtraction would overflow. "the_most" gives 50 values, the largest number accepted, against the
// 51 refused below.
INSTANTIATE_TEST_SUITE_P(Values, OwnRing,
                         testing::Values(OwnRingCase{"one_value", {9}},
                                         OwnRingCase{"sorted_already", {1, 2, 3}},
                                         OwnRingCase{"repeats", {4, -4, 4, 4, -4}},
                                         OwnRingCase{"extremes",
                                                     {std::numeric_limits<std::int32_t>::max(), 0,
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::min()}},
                                         OwnRingCase{"the_most", zigzag(50)}),
                         [](const testing::TestParamInfo<OwnRingCase>& param) {
                           return param.param.name;
                         });

// A command line of ringsort that is refused, and the line that says why.
struct RefusalCase {
  std::string name;
  std::vector<std::string> args;
  std::string line;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class RingsortRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(RingsortRefusal, SaysWhyOnOneLineAndWritesNothingOnStandardOutput) {
  expectRefusal("ringsort", GetParam().args, GetParam().line);
}

// The second case lies one below the smallest 32-bit value. "--seed" is refused as an argument and
// not as a bad number, whereas a negative value such as -4 is accepted in the tests above.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RingsortRefusal,
    testing::Values(
        RefusalCase{
            "not_a_number", {"5", "1.5"}, "ringsort: \"1.5\" is not a 32-bit decimal integer"},
        RefusalCase{"below_32_bits",
                    {"-2147483649"},
                    "ringsort: \"-2147483649\" is not a 32-bit decimal integer"},
        RefusalCase{"an_option", {"--seed", "1"}, "ringsort: unexpected argument \"--seed\""},
        RefusalCase{"one_too_many", argumentsOf(zigzag(51)),
                    "ringsort takes at most 50 numbers, and \"50\" is one more"}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

// With "-" alone ring 1 starts empty: nothing is inserted, selectionSort (which returns at once
// on an empty ring, as ringsort's own call shows) makes no round and asks nothing, and the
// release has nothing to hand back; its landmark and the sort's say so, each ring drawn empty.
TEST(RingsortNoValues, SelectionSortMakesNoRoundAndNothingIsReleased) {
  // Runs the real sort on two null heads first, so that the empty walk checked below is compared
  // with what the code does and not with an assumption about it.
  common::node* head1 = nullptr;
  common::node* head2 = nullptr;
  ringsort::selectionSort(&head1, &head2);
  ASSERT_EQ(head2, nullptr);
  const Recorded made = ringsort_walk::record({"-"}, 1);
  ASSERT_TRUE(made.walk) << made.refusal;
  // A reference into `made`, which has to outlive it. The name differs from `walk` because a local
  // of that name would hide the function called further down.
  const Walk& walked = *made.walk;
  for (const Step& step : walked.steps) {
    EXPECT_TRUE(step.citation.operation == "selectionSort" || step.citation.operation == "release")
        << step.citation.operation << ": " << step.words;
    EXPECT_EQ(step.citation.step, 0) << step.words;
    EXPECT_FALSE(step.question) << step.words;
  }
  const std::vector<Step> sorted = stepsOf(walked, "selectionSort", 0);
  ASSERT_EQ(sorted.size(), 1U);
  EXPECT_TRUE(sorted[0].landmark);
  EXPECT_EQ(walked.steps.back().words,
            "release finds ring 2 empty: it has no cell to hand back; ring 1 is empty too.");
  const std::string text = walk({"ringsort", "-"});
  EXPECT_NE(text.find("No value is given: ring 1 starts empty.\n"), std::string::npos);
  EXPECT_NE(text.find("it makes no round, and ring 2 stays empty.\n"
                      "  ring 1  head -> null (empty ring)\n"
                      "  ring 2  head -> null (empty ring)\n"),
            std::string::npos)
      << text;
}

TEST(RingsortLandmarks, ShowBothRingsAfterEveryRound) {
  const std::string text = walk({"ringsort"});
  // The scenario starts as 1, 12, 7, 3, 8, 5 in ring 1. Three rounds take out 1, 3 and 5, leaving
  // 12, 7, 8 in their old order. The line break inside the sentence is part of the expected text,
  // so a change of wrapping width or wording fails here.
  EXPECT_NE(text.find("Round 3: the smallest value in ring 1 is 5; insertAtEnd appends it to ring "
                      "2 and\n  remove takes its cell out of ring 1.\n"
                      "  ring 1  head -> 12 -> 7 -> 8 -> (back to head)\n"
                      "  ring 2  head -> 1 -> 3 -> 5 -> (back to head)\n"),
            std::string::npos);
  expectFitsConsole(text, "ringsort");
}

TEST(RingsortLandmarks, TheReleaseNamesTheRingItHandsBack) {
  const std::string text = walk({"ringsort"});
  EXPECT_NE(text.find("\n\nrelease hands back the cells of ring 2; ring 1 is already empty.\n"),
            std::string::npos);
  // This search also matches " ringsort", so the landmarks must not use that word after a space
  // either.
  EXPECT_EQ(text.find(" rings"), std::string::npos) << "the walk sorts one ring into another";
  EXPECT_EQ(text.find("second ring built the same way"), std::string::npos);
}

TEST(RingsortEveryStep, WritesEveryStepWithItsCitationAndFitsTheConsole) {
  const std::string text = walk({"--every-step", "ringsort"});
  expectFitsConsole(text, "ringsort --every-step");
  for (const char* citation :
       {"linkBeforeHead step 2", "linkBeforeHead step 3", "linkBeforeHead step 4",
        "insertAtFirst step 2", "selectionSort step 1", "selectionSort step 3", "remove step 2",
        "remove step 4", "remove step 5"}) {
    // The newline after the citation makes the step number match in full, so that "step 2" is not
    // found in a longer number.
    EXPECT_NE(text.find("  code: ringsort/ringsort.hpp " + std::string(citation) + "\n"),
              std::string::npos)
        << citation;
  }
  // The first comparison of round 2: 7 is smaller than the head 12, so one cell carries both
  // marks. It is bracketed once in the ring and gets a line for each mark.
  EXPECT_NE(text.find("  ring 1  head -> 12 -> [7] -> 3 -> 8 -> 5 -> (back to head)\n"
                      "          [7] compared\n"
                      "          [7] smallest\n"),
            std::string::npos);
  // The first comparison of round 1: 12 does not beat the head 1, so the marks fall on two cells.
  // The compared cell is listed first although it comes later in the ring.
  EXPECT_NE(text.find("  ring 1  head -> [1] -> [12] -> 7 -> 3 -> 8 -> 5 -> (back to head)\n"
                      "          [12] compared\n"
                      "          [1] smallest\n"),
            std::string::npos);
}

} // namespace
