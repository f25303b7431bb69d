// Tests of the walk of ringsort: rings drawn from Parts, the steps recorded through
// insertAtFirst and selectionSort, and the landmarks and every step written from them.
#include "command_line.hpp"
#include "support/walk_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;
using ringsort_walk::ringWords;

// A ring part of `values` in order from the head, whose last cell links to `last`.
Part ringOf(const std::vector<std::int32_t>& values, int last = 0) {
  Part part;
  part.name = "ring 1";
  part.shape = Shape::ring;
  for (std::size_t i = 0; i < values.size(); ++i) {
    Cell cell;
    cell.value = values[i];
    // With `last` 1, the values 1, 2, 3 get the links 1, 2, 1: a loop that never comes back to
    // cell 0.
    cell.next = i + 1 < values.size() ? static_cast<int>(i + 1) : last;
    part.cells.push_back(cell);
  }
  // An empty ring has no cell 0 to enter at, so its entry is null and `last` goes unused.
  part.entry = values.empty() ? nullLink : 0;
  return part;
}

struct RingCase {
  const char* name;
  Part ring;
  // Indices into ring.cells, not values: {1} on the ring 1, 12, 7 puts the brackets round 12.
  std::vector<int> marked;
  std::string drawn;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RingCase.
void PrintTo(const RingCase& c, std::ostream* out) {
  *out << c.name;
}

class RingDrawing : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingDrawing, FollowsTheLinksBackToTheHeadOrSaysWhereTheyGo) {
  const RingCase& c = GetParam();
  std::ostringstream out;
  ringsort_walk::drawRing(out, c.ring, "  ring 1  ", c.marked);
  EXPECT_EQ(out.str(), "  ring 1  " + c.drawn + "\n");
}

// The last argument turns each case's name into a test name suffix, so the names must be unique
// and hold only letters, digits and underscores.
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

// Sixty values of eleven characters take 660 characters before any arrow. An unwrapped drawing
// would hold one newline, the closing one, so a count above one shows the wrap.
TEST(RingDrawing, ALongRingWrapsWithinTheConsole) {
  std::vector<std::int32_t> values(60, -2147483647);
  std::ostringstream out;
  ringsort_walk::drawRing(out, ringOf(values), "  ring 2  ");
  const std::string drawing = out.str();
  expectFitsConsole(drawing, "a long ring");
  EXPECT_GT(std::count(drawing.begin(), drawing.end(), '\n'), 1);
}

// The recorded walk of the scenario.
Walk recorded() {
  const Recorded record = recordRingsort({}, 1);
  EXPECT_TRUE(record.walk.has_value()) << record.refusal;
  return record.walk.value_or(Walk{});
}

// Reads the cells as stored, without following `next`, so the lists expected below hold only while
// a recorded part stores its cells from the head onwards.
std::vector<std::int32_t> valuesOf(const Part& ring) {
  std::vector<std::int32_t> values;
  for (const Cell& cell : ring.cells) {
    values.push_back(cell.value);
  }
  return values;
}

TEST(RingsortRecord, BuildsRingOneAtTheFrontWithInsertAtFirst) {
  const std::vector<Step> inserted = stepsOf(recorded(), "insertAtFirst", 2);
  ASSERT_EQ(inserted.size(), std::size(ringsort::scenario));
  std::vector<std::int32_t> expected;
  for (std::size_t k = 0; k < inserted.size(); ++k) {
    // The model grows at the front as ring 1 does: after three values a, b, c it reads c, b, a.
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
    // Round k, counted from 0, has moved k + 1 values: at k = 2 ring 2 holds 1, 3 and 5, and ring
    // 1 keeps 6 - 2 - 1 = 3 cells.
    const std::vector<std::int32_t> moved(sorted.begin(),
                                          sorted.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    EXPECT_EQ(valuesOf(rounds[k].snapshot.parts.at(1)), moved);
    EXPECT_EQ(rounds[k].snapshot.parts.at(0).cells.size(), sorted.size() - k - 1);
    // The semicolon ends the number, so a search for 1 is not met by 12.
    EXPECT_NE(
        rounds[k].words.find("the smallest value in ring 1 is " + std::to_string(sorted[k]) + ";"),
        std::string::npos);
  }
}

TEST(RingsortRecord, EachRoundComparesEveryCellAfterTheHeadOnce) {
  const Walk walk = recorded();
  // One counter for each round, the last one for the round in progress.
  std::vector<std::size_t> comparisons{0};
  for (const Step& step : walk.steps) {
    if (step.citation.operation == "selectionSort" && step.citation.step == 1) {
      ASSERT_EQ(step.marks.size(), 1u);
      EXPECT_EQ(step.marks[0].touch, Touch::compared);
      EXPECT_EQ(step.marks[0].part, 0);
      // The comparisons already counted in this round give the position: none yet means cell 1,
      // the one after the head at cell 0.
      EXPECT_EQ(step.marks[0].cell, static_cast<int>(comparisons.back()) + 1)
          << "the scan goes round from the cell after the head";
      ++comparisons.back();
    } else if (step.citation.operation == "selectionSort" && step.citation.step == 3) {
      // Step 3 ends a round, so the next comparison needs a fresh counter.
      comparisons.push_back(0);
    }
  }
  // The sixth round's step 3 opened a seventh counter that belongs to no round.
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
    // The step before is read next, and k - 1 would wrap round at 0.
    ASSERT_GT(k, 0u);
    const Step& unlinked = walk.steps[k - 1];
    ASSERT_EQ(unlinked.citation.operation, "remove");
    // The third part is the cell taken out, shown apart from the two rings; it must be there
    // before parts[2] is indexed.
    ASSERT_EQ(step.snapshot.parts.size(), 3u);
    ASSERT_EQ(unlinked.snapshot.parts.size(), 3u);
    EXPECT_EQ(step.snapshot.parts[2].cells.at(0).value,
              unlinked.snapshot.parts[2].cells.at(0).value);
    EXPECT_EQ(unlinked.marks.at(0).touch, Touch::unlinked);
    EXPECT_EQ(step.marks.at(0).touch, Touch::released);
    EXPECT_EQ(walk.steps[k + 1].snapshot.parts.size(), 2u) << "a released cell is not shown on";
  }
  EXPECT_EQ(releases, static_cast<int>(std::size(ringsort::scenario)));
}

TEST(RingsortRecord, RefusesAnyArgument) {
  const Recorded record = recordRingsort({"--seed", "1"}, 1);
  EXPECT_FALSE(record.walk.has_value());
  EXPECT_EQ(record.refusal, "ringsort takes no arguments");
}

TEST(RingsortLandmarks, ShowBothRingsAfterEveryRound) {
  const std::string text = walk({"ringsort"});
  // Rounds 1 and 2 have moved 1 and 3, so round 3 leaves 12, 7 and 8. The newline inside the
  // sentence is expected too: the words are wrapped and indented.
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
  // This also matches " ringsort", so the landmark text may not hold that word after a space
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
    // The closing newline makes the step number match whole.
    EXPECT_NE(text.find("  code: ringsort/ringsort.hpp " + std::string(citation) + "\n"),
              std::string::npos)
        << citation;
  }
  // The first comparison of round 2: 1 has left the ring, 12 is the head and 7 is cell 1. The note
  // is indented by ten columns, the width of the label, so it starts under "head".
  EXPECT_NE(text.find("  ring 1  head -> 12 -> [7] -> 3 -> 8 -> 5 -> (back to head)\n"
                      "          [7] compared\n"),
            std::string::npos);
}

} // namespace
