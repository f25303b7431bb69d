// Tests of the walk of heapdrill: the heap drawn from small parts (slot 0 and its sentinel
// included, marks as carets and labels), the recorded steps of a script replayed against what
// heapdrill's own insert and remove do (the removals answer what a min-heap answers), the
// questions of a quiz against what their steps show, the sentences that sum up each operation
// (equal children named as such), the refusals of a bad script, and every step of the walk
// within the console.
#include "heapdrill/heapdrill.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/every_step.hpp"
#include "walkthrough/console/heapdrill_text.hpp"
#include "walkthrough/walks/heapdrill_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <queue>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkthrough::heapdrill_text;
using namespace walkthrough::heapdrill_walk;
using namespace walkfixture;

constexpr std::int32_t lowest = -2147483647 - 1;

// A heap part holding `slots`, slot 0 first.
Part heapPart(const std::vector<std::int32_t>& slots) {
  Part part;
  part.name = "heap";
  part.shape = Shape::heap;
  part.slots = slots;
  part.count = static_cast<std::int32_t>(slots.size()) - 1;
  return part;
}

// The drawing of `part` with `marks`, as a step (only marked rows of a large heap) or as a
// landmark.
std::string drawing(const Part& part, const std::vector<Mark>& marks = {}, bool asStep = false) {
  std::ostringstream out;
  drawHeapPart(out, part, marks, asStep);
  return out.str();
}

// `words` as the console shows them: unbroken spaces as spaces.
std::string plain(std::string words) {
  std::replace(words.begin(), words.end(), unbrokenSpace, ' ');
  return words;
}

// The landmarks of `walk`, in order.
std::vector<const Step*> landmarksOf(const Walk& walk) {
  std::vector<const Step*> found;
  for (const Step& step : walk.steps) {
    if (step.landmark) {
      found.push_back(&step);
    }
  }
  return found;
}

// Drawings of small parts.

TEST(HeapDrawing, TheWorkedExampleAsSlotsFromTheSentinelOnAndAsATree) {
  EXPECT_EQ(drawing(heapPart({-2147483647, 1, 3, 4, 9, 7})), "slot            0 1 2 3 4 5\n"
                                                             "value -2147483647 1 3 4 9 7\n"
                                                             "\n"
                                                             ".-- 4 (slot 3)\n"
                                                             "1 (slot 1)\n"
                                                             "|   .-- 7 (slot 5)\n"
                                                             "`-- 3 (slot 2)\n"
                                                             "    `-- 9 (slot 4)\n");
}

TEST(HeapDrawing, SlotZeroShowsWhatItHolds) {
  // A heap whose slot 0 lost its sentinel shows that, not the sentinel it should hold.
  EXPECT_EQ(drawing(heapPart({0, 5})), "slot  0 1\n"
                                       "value 0 5\n"
                                       "\n"
                                       "5 (slot 1)\n");
}

TEST(HeapDrawing, AnEmptyHeapShowsSlotZeroAndSaysItIsEmpty) {
  EXPECT_EQ(drawing(heapPart({-2147483647})), "slot            0\n"
                                              "value -2147483647\n"
                                              "\n"
                                              "(empty heap)\n");
}

TEST(HeapDrawing, MarksAreCaretsUnderTheirValuesAndLabelsInTheTree) {
  const std::vector<Mark> exchanged{{Touch::exchanged, 0, 2}, {Touch::exchanged, 0, 5}};
  EXPECT_EQ(drawing(heapPart({-2147483647, 1, 3, 4, 9, 17}), exchanged, true),
            "slot            0  1  2  3  4  5\n"
            "value -2147483647  1  3  4  9 17\n"
            "                      ^       ^^\n"
            "^ exchanged: slots 2 and 5\n"
            "\n"
            ".-- 4 (slot 3)\n"
            "1 (slot 1)\n"
            "|   .-- 17 (slot 5) <- exchanged\n"
            "`-- 3 (slot 2) <- exchanged\n"
            "    `-- 9 (slot 4)\n");
  const std::vector<Mark> mixed{{Touch::compared, 0, 1}, {Touch::exchanged, 0, 3}};
  EXPECT_NE(drawing(heapPart({-2147483647, 1, 3, 4}), mixed, true)
                .find("^ compared: slot 1; exchanged: slot 3\n"),
            std::string::npos);
}

// A heap of `size` elements 1 to size in slot order, the sentinel in slot 0.
Part countingHeap(std::int32_t size) {
  std::vector<std::int32_t> slots{-2147483647};
  for (std::int32_t value = 1; value <= size; ++value) {
    slots.push_back(value);
  }
  return heapPart(slots);
}

TEST(HeapDrawing, AStepOfALargeHeapShowsOnlyTheRowsOfItsMarks) {
  const Part heap = countingHeap(100);
  const std::vector<Mark> exchanged{{Touch::exchanged, 0, 46}, {Touch::exchanged, 0, 92}};
  const std::string step = drawing(heap, exchanged, true);
  expectFitsConsole(step, "step of 100 elements");
  // Rows of 18 slots of width 3 after slot 0's row of 16: slot 46 is in the row 34 to 51.
  EXPECT_EQ(step, "(slots 0 to 33 left out)\n"
                  "\n"
                  "slot   34  35  36  37  38  39  40  41  42  43  44  45  46  47  48  49  50  51\n"
                  "value  34  35  36  37  38  39  40  41  42  43  44  45  46  47  48  49  50  51\n"
                  "                                                       ^^\n"
                  "\n"
                  "(slots 52 to 87 left out)\n"
                  "\n"
                  "slot   88  89  90  91  92  93  94  95  96  97  98  99 100\n"
                  "value  88  89  90  91  92  93  94  95  96  97  98  99 100\n"
                  "                       ^^\n"
                  "^ exchanged: slots 46 and 92\n"
                  "\n"
                  "(more than 31 elements: the slots alone)\n");
  // The same heap as a landmark, or as a step that marks nothing, shows every row.
  for (const std::string& whole : {drawing(heap), drawing(heap, {}, true)}) {
    EXPECT_EQ(whole.find("left out"), std::string::npos);
    EXPECT_NE(whole.find("value -2147483647   1"), std::string::npos);
    EXPECT_NE(whole.find("slot   88  89"), std::string::npos);
  }
}

TEST(HeapDrawingWidth, ThirtyOneElementsOfTheWidestValueFitAsATree) {
  std::vector<std::int32_t> slots(32, lowest);
  slots[0] = -2147483647;
  const Part widest = heapPart(slots);
  std::vector<Mark> marks;
  for (int slot = 1; slot <= 31; ++slot) {
    marks.push_back(Mark{slot % 2 == 0 ? Touch::exchanged : Touch::compared, 0, slot});
  }
  const std::string drawn = drawing(widest, marks, true);
  expectFitsConsole(drawn, "31 elements, all marked");
  EXPECT_NE(drawn.find("            .-- -2147483648 (slot 31) <- compared\n"), std::string::npos);
  slots.push_back(lowest);
  EXPECT_NE(drawing(heapPart(slots)).find("(more than 31 elements: the slots alone)\n"),
            std::string::npos);
}

TEST(HeapDrawingWidth, NineHundredNinetyNineValuesWrapTheSlotsWithinTheConsole) {
  std::vector<std::string> args{"heapdrill"};
  for (int i = 999; i >= 1; --i) {
    args.push_back(std::to_string(i % 2 == 0 ? -2147483647 - 1 + i : 2147483647 - i));
  }
  args.push_back("-");
  const std::string text = walk(args);
  expectFitsConsole(text, "999 values");
  // Six columns of twelve to a row, five in the first beside slot 0: after the removal slots
  // 996 to 998 make the last row.
  EXPECT_NE(text.find("\nslot          996         997         998\n"), std::string::npos);
  const std::string end = "\n\n(more than 31 elements: the slots alone)\n";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

// The recorded steps against heapdrill's own operations.

// A script of `values` inserted, then one removal: heapdrill's own run on them.
std::vector<HeapCommand> insertThenRemove(const std::vector<std::int32_t>& values) {
  std::vector<HeapCommand> script;
  for (const std::int32_t x : values) {
    script.push_back(HeapCommand{false, x});
  }
  script.push_back(HeapCommand{true, 0});
  return script;
}

// A script read from words as the command line reads them: "-" removes, a number inserts.
std::vector<HeapCommand> scriptOf(const std::vector<std::string>& words) {
  std::vector<HeapCommand> script;
  for (const std::string& word : words) {
    script.push_back(word == "-" ? HeapCommand{true, 0} : HeapCommand{false, std::stoi(word)});
  }
  return script;
}

struct ScriptCase {
  const char* name;
  std::vector<HeapCommand> script;
};

void PrintTo(const ScriptCase& c, std::ostream* out) {
  *out << c.name;
}

// The scripts of each case of the replay: orders that make every kind of step, removals from
// an empty heap among them.
std::vector<ScriptCase> replayCases() {
  std::vector<ScriptCase> cases{
      {"worked_example", insertThenRemove({4, 9, 1, 7, 3})},
      {"equal_children", insertThenRemove({1, 2, 2, 9})},
      {"repeats", insertThenRemove({2, 2, 1, 1, 3, 3, 1, 2})},
      {"extremes", insertThenRemove({2147483647, -2147483647, 0, lowest, 7, lowest})},
      {"one_value", insertThenRemove({5})},
      {"no_value", insertThenRemove({})},
      {"inserts_only", scriptOf({"3", "1", "2"})},
      {"empty_again_and_again", scriptOf({"-", "-", "4", "-", "-", "6", "2", "-", "-", "-"})},
      {"interleaved", scriptOf({"5", "3", "-", "8", "1", "1", "-", "9", "-", "-", "0", "-"})},
  };
  std::vector<std::int32_t> descending;
  std::vector<std::int32_t> mixed;
  for (std::int32_t i = 40; i >= 1; --i) {
    descending.push_back(i);
  }
  for (std::int32_t i = 0; i < 200; ++i) {
    mixed.push_back((i * 7919) % 101 - 50);
  }
  cases.push_back({"descending_40", insertThenRemove(descending)});
  cases.push_back({"mixed_200", insertThenRemove(mixed)});
  ScriptCase drained{"filled_and_drained_60", {}};
  for (std::int32_t i = 0; i < 60; ++i) {
    drained.script.push_back(HeapCommand{false, (i * 37) % 23 - 11});
    if (i % 3 == 2) {
      drained.script.push_back(HeapCommand{true, 0});
    }
  }
  drained.script.insert(drained.script.end(), 45, HeapCommand{true, 0});
  cases.push_back(drained);
  return cases;
}

class HeapdrillReplay : public testing::TestWithParam<ScriptCase> {};

// Every exchange step is its previous snapshot with the two marked slots swapped, and every
// other inner step but a store or a removal leaves the slots as they were: no exchange of the
// program goes unrecorded, and none is recorded that it did not make.
TEST_P(HeapdrillReplay, EachExchangeStepSwapsItsTwoMarkedSlots) {
  const Walk walk = recordScript(GetParam().script);
  for (std::size_t k = 1; k < walk.steps.size(); ++k) {
    const Step& step = walk.steps[k];
    const std::vector<std::int32_t>& before = walk.steps[k - 1].snapshot.parts.at(0).slots;
    const std::vector<std::int32_t>& after = step.snapshot.parts.at(0).slots;
    const std::string& operation = step.citation.operation;
    if (step.landmark || (operation == "insert" && step.citation.step == 2) ||
        (operation == "remove" && step.citation.step == 2)) {
      continue;
    }
    std::vector<std::int32_t> expected = before;
    const bool exchange = !step.marks.empty() && step.marks[0].touch == Touch::exchanged;
    if (exchange) {
      ASSERT_EQ(step.marks.size(), 2U) << "step " << k;
      std::swap(expected[static_cast<std::size_t>(step.marks[0].cell)],
                expected[static_cast<std::size_t>(step.marks[1].cell)]);
    }
    EXPECT_EQ(after, expected) << "step " << k << ": " << step.words;
  }
}

// Each landmark holds the heap that heapdrill's unwatched insert and remove leave after the same
// commands, and each removal answers what they answer.
TEST_P(HeapdrillReplay, EachLandmarkIsTheHeapTheUnwatchedProgramLeaves) {
  const std::vector<HeapCommand>& script = GetParam().script;
  const Walk walk = recordScript(script);
  const std::vector<const Step*> landmarks = landmarksOf(walk);
  ASSERT_EQ(landmarks.size(), script.size());
  heapdrill::reset();
  for (std::size_t i = 0; i < script.size(); ++i) {
    std::optional<std::int32_t> answer;
    if (script[i].removes) {
      answer = heapdrill::remove();
    } else {
      heapdrill::insert(script[i].value);
    }
    const std::vector<std::int32_t> program(heapdrill::heap,
                                            heapdrill::heap + heapdrill::heapSize + 1);
    EXPECT_EQ(landmarks[i]->snapshot.parts.at(0).slots, program) << "landmark " << i;
    EXPECT_EQ(landmarks[i]->snapshot.parts.at(0).count, heapdrill::heapSize);
    EXPECT_EQ(landmarks[i]->citation.operation, script[i].removes ? "remove" : "insert");
    if (answer) {
      const std::string& words = landmarks[i]->words;
      EXPECT_NE(words.find(std::to_string(*answer), words.find("remove answers ")),
                std::string::npos)
          << words;
    }
  }
}

// Each removal answers what a min-heap answers at that point of the script: the least value
// held, counted with its repeats, or the sentinel when none is held.
TEST_P(HeapdrillReplay, EachRemovalAnswersWhatAMinHeapAnswers) {
  const std::vector<HeapCommand>& script = GetParam().script;
  const Walk walk = recordScript(script);
  const std::vector<const Step*> landmarks = landmarksOf(walk);
  ASSERT_EQ(landmarks.size(), script.size());
  std::priority_queue<std::int32_t, std::vector<std::int32_t>, std::greater<>> least;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (!script[i].removes) {
      least.push(script[i].value);
      continue;
    }
    const bool wasEmpty = least.empty();
    const std::int32_t expected = wasEmpty ? heapdrill::sentinel : least.top();
    if (!wasEmpty) {
      least.pop();
    }
    ASSERT_TRUE(landmarks[i]->question.has_value()) << "removal " << i;
    EXPECT_EQ(landmarks[i]->question->answer, std::to_string(expected)) << "removal " << i;
    const std::string said = wasEmpty
                                 ? "remove answers the sentinel " + std::to_string(expected) + "."
                                 : "remove answers " + std::to_string(expected) + ",";
    EXPECT_NE(oneLine(plain(landmarks[i]->words)).find(said), std::string::npos)
        << landmarks[i]->words;
  }
}

// Every question's answer is what the recorded steps show: a removal's answer is the least
// value of the heap the step before showed (slot 1), or the sentinel of slot 0 when it showed
// none; an inserted value, or the element sink moved, stands in the answered slot of the step's
// own snapshot, and that slot is where the sift's last step left it.
TEST_P(HeapdrillReplay, EachQuestionIsAnsweredByWhatItsStepShows) {
  const Walk walk = recordScript(GetParam().script);
  std::size_t commands = 0;
  for (std::size_t k = 1; k < walk.steps.size(); ++k) {
    const Step& step = walk.steps[k];
    const Part& heap = step.snapshot.parts.at(0);
    if (!step.question) {
      continue;
    }
    const Question& question = *step.question;
    EXPECT_EQ(question.form, Question::Form::number);
    EXPECT_EQ(question.ask.back(), '?');
    const std::int32_t answer = std::stoi(question.answer);
    if (cites(step, "remove", 0)) {
      ASSERT_TRUE(step.landmark);
      // The heap as remove found it: the landmark of the command before.
      std::size_t before = k - 1;
      while (before > 0 && !walk.steps[before].landmark) {
        --before;
      }
      const Part& found = walk.steps[before].snapshot.parts.at(0);
      const std::int32_t shown = elementsOf(found) == 0 ? slotOf(found, 0) : slotOf(found, 1);
      EXPECT_EQ(answer, shown) << step.words;
      ++commands;
      continue;
    }
    EXPECT_GE(answer, 1);
    ASSERT_LE(answer, elementsOf(heap)) << question.ask;
    EXPECT_NE(question.ask.find("In which slot does " + std::to_string(slotOf(heap, answer)) +
                                " come to rest"),
              std::string::npos)
        << question.ask;
    if (cites(step, "insert", 0)) {
      // The last inner step of the insertion, swim's stop, names the slot it stopped in last.
      const Step& stop = walk.steps[k - 1];
      ASSERT_TRUE(cites(stop, "swim", 2)) << stop.words;
      EXPECT_EQ(stop.marks.empty() ? 1 : stop.marks.back().cell, answer);
      ++commands;
    } else {
      // Sink's stop names the slot the element stays in: the upper of the two it compared, or
      // the one without a child.
      const std::string value = std::to_string(slotOf(heap, answer));
      const std::string slot = std::to_string(answer);
      if (cites(step, "sink", 2)) {
        ASSERT_EQ(step.marks.size(), 2U);
        EXPECT_EQ(step.marks[0].cell, answer);
        EXPECT_NE(plain(step.words).find(value + " stays in slot " + slot), std::string::npos)
            << step.words;
      } else {
        ASSERT_TRUE(cites(step, "sink", 4)) << step.words;
        EXPECT_EQ(plain(step.words),
                  value + " (slot " + slot + ") has no child: the sift down stops.");
      }
    }
  }
  // Every removal asks what it answers; every insertion but one into an empty heap asks where
  // the value comes to rest.
  std::size_t expected = 0;
  for (const Step& step : walk.steps) {
    expected +=
        step.landmark && (cites(step, "remove", 0) ||
                          (cites(step, "insert", 0) && elementsOf(step.snapshot.parts[0]) > 1));
  }
  EXPECT_EQ(commands, expected);
}

// A sift stops once, after its last exchange, and a step of a heap holds its slots 0 to n only.
TEST_P(HeapdrillReplay, EachSiftEndsInOneStopAndEachSnapshotHoldsSlotsZeroToN) {
  const Walk walk = recordScript(GetParam().script);
  int sifting = 0; // 1 while a sift is under way
  for (const Step& step : walk.steps) {
    const Citation& cited = step.citation;
    const Part& heap = step.snapshot.parts.at(0);
    ASSERT_TRUE(heap.count.has_value());
    EXPECT_EQ(heap.slots.size(), static_cast<std::size_t>(*heap.count) + 1);
    EXPECT_EQ(cited.header, "heapdrill/heapdrill.hpp");
    if (step.landmark) {
      EXPECT_EQ(sifting, 0) << "a landmark before its sift stopped: " << step.words;
      EXPECT_TRUE(cited.operation == "insert" || cited.operation == "remove");
      EXPECT_EQ(cited.step, 0);
    } else if ((cited.operation == "insert" || cited.operation == "remove") && cited.step == 2) {
      EXPECT_EQ(sifting, 0);
      sifting = 1;
    } else if ((cited.operation == "swim" && cited.step == 2) ||
               (cited.operation == "sink" && (cited.step == 2 || cited.step == 4))) {
      EXPECT_EQ(sifting, 1) << step.words;
      sifting = 0;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Values, HeapdrillReplay, testing::ValuesIn(replayCases()),
                         [](const testing::TestParamInfo<ScriptCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(HeapdrillRecording, NineHundredNinetyNineDescendingValuesEachClimbToTheRoot) {
  std::vector<std::int32_t> values;
  for (std::int32_t i = 999; i >= 1; --i) {
    values.push_back(i);
  }
  const Walk walk = recordScript(insertThenRemove(values));
  // The i-th value is the smallest yet, so it passes every parent on its way: as many
  // exchanges as slot i lies levels below the root.
  std::size_t expected = 0;
  for (std::int32_t slot = 1; slot <= 999; ++slot) {
    for (std::int32_t at = slot; at > 1; at /= 2) {
      ++expected;
    }
  }
  const auto exchanges = static_cast<std::size_t>(
      std::count_if(walk.steps.begin(), walk.steps.end(), [](const Step& step) {
        return step.citation.operation == "swim" && step.citation.step == 1;
      }));
  EXPECT_EQ(exchanges, expected);
  const std::vector<const Step*> landmarks = landmarksOf(walk);
  ASSERT_EQ(landmarks.size(), 1000U);
  EXPECT_EQ(plain(landmarks[998]->words).find("Insert 1: it goes into slot 999"), 0U);
}

// The sentences of the landmarks and of the inner steps.

struct SentenceCase {
  const char* name;
  std::vector<std::int32_t> values;
  std::size_t landmark; // which landmark: the insertion of values[landmark], or the removal
  const char* said;
};

void PrintTo(const SentenceCase& c, std::ostream* out) {
  *out << c.name;
}

class HeapSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(HeapSentence, SumsUpTheOperationFromItsSteps) {
  const Walk walk = recordScript(insertThenRemove(GetParam().values));
  const std::vector<const Step*> landmarks = landmarksOf(walk);
  ASSERT_LT(GetParam().landmark, landmarks.size());
  EXPECT_EQ(plain(landmarks[GetParam().landmark]->words), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Insertions, HeapSentence,
    testing::Values(
        SentenceCase{"into_empty",
                     {4},
                     0,
                     "Insert 4: it goes into slot 1 and is the root; there is nothing to sift."},
        SentenceCase{"equal_to_parent_stays",
                     {4, 4},
                     1,
                     "Insert 4: it goes into slot 2, the first free one, and stays: its parent "
                     "4 (slot 1) is not greater."},
        // Equal parents on the way: each is strictly greater than 1, so 1 passes both.
        SentenceCase{"past_equal_parents",
                     {5, 5, 5, 1},
                     3,
                     "Insert 1: it goes into slot 4, the first free one, and sifts up: exchanged "
                     "with its parent 5 (slot 2), exchanged with its parent 5 (slot 1), and is "
                     "now the root."},
        SentenceCase{"stops_below_an_equal_value",
                     {3, 5, 6, 3},
                     3,
                     "Insert 3: it goes into slot 4, the first free one, and sifts up: exchanged "
                     "with its parent 5 (slot 2), and stops below 3 (slot 1), which is not "
                     "greater."},
        SentenceCase{"the_least_value_climbs_past_the_sentinel",
                     {-2147483647, 0, lowest},
                     2,
                     "Insert -2147483648: it goes into slot 3, the first free one, and sifts up: "
                     "exchanged with its parent -2147483647 (slot 1), and is now the root."}),
    [](const testing::TestParamInfo<SentenceCase>& param) {
      return std::string(param.param.name);
    });

INSTANTIATE_TEST_SUITE_P(
    Removals, HeapSentence,
    testing::Values(
        SentenceCase{"empty_answers_the_sentinel",
                     {},
                     0,
                     "Remove the smallest: the heap is empty, so nothing is taken out, and "
                     "remove answers the sentinel -2147483647."},
        SentenceCase{"only_element",
                     {5},
                     1,
                     "Remove the smallest: remove answers 5, taken from slot 1, the only "
                     "element; the heap is now empty."},
        SentenceCase{"stays_above_an_equal_only_child",
                     {1, 3, 3},
                     3,
                     "Remove the smallest: remove answers 1, taken from slot 1; the last "
                     "element, 3 (slot 3), moves into slot 1 and stays there: its only child "
                     "3 (slot 2) is not smaller."},
        SentenceCase{"exchanged_with_an_only_child",
                     {1, 2, 3},
                     3,
                     "Remove the smallest: remove answers 1, taken from slot 1; the last "
                     "element, 3 (slot 3), moves into slot 1 and sifts down: exchanged with its "
                     "only child 2 (slot 2), and stops in slot 2: it has no child."},
        SentenceCase{"left_of_equal_children",
                     {1, 2, 2, 9},
                     4,
                     "Remove the smallest: remove answers 1, taken from slot 1; the last "
                     "element, 9 (slot 4), moves into slot 1 and sifts down: exchanged with its "
                     "left child 2 (slot 2), as its two children are equal and the left one is "
                     "taken, and stops in slot 2: it has no child."},
        SentenceCase{"stays_above_equal_children",
                     {1, 2, 2, 5, 5, 2},
                     6,
                     "Remove the smallest: remove answers 1, taken from slot 1; the last "
                     "element, 2 (slot 6), moves into slot 1 and stays there: its two children "
                     "are equal, and the left one, 2 (slot 2), is not smaller."},
        SentenceCase{"right_child_smaller",
                     {1, 4, 2, 9, 8},
                     5,
                     "Remove the smallest: remove answers 1, taken from slot 1; the last "
                     "element, 8 (slot 5), moves into slot 1 and sifts down: exchanged with its "
                     "smaller child 2 (slot 3), and stops in slot 3: it has no child."},
        SentenceCase{"stops_above_a_smaller_child",
                     {1, 2, 3, 8, 9, 4, 5},
                     7,
                     "Remove the smallest: remove answers 1, taken from slot 1; the last "
                     "element, 5 (slot 7), moves into slot 1 and sifts down: exchanged with its "
                     "smaller child 2 (slot 2), and stops in slot 2: its smaller child 8 (slot 4) "
                     "is not smaller."}),
    [](const testing::TestParamInfo<SentenceCase>& param) {
      return std::string(param.param.name);
    });

// The words of the inner steps of `values`' walk that cite `operation` step `number`.
std::vector<std::string> innerWords(const std::vector<std::int32_t>& values,
                                    const std::string& operation, int number) {
  const Walk walk = recordScript(insertThenRemove(values));
  std::vector<std::string> found;
  for (const Step& step : walk.steps) {
    if (!step.landmark && step.citation.operation == operation && step.citation.step == number) {
      found.push_back(plain(step.words));
    }
  }
  return found;
}

TEST(HeapStepWords, EqualChildrenAreSaidToBeEqualAndTheLeftOneTaken) {
  EXPECT_EQ(innerWords({1, 2, 2, 9}, "sink", 3),
            (std::vector<std::string>{"Its two children are equal, and the left one, 2 (slot 2), "
                                      "is smaller than 9: exchanged, 9 moves down to slot 2."}));
  EXPECT_EQ(innerWords({1, 2, 2, 5, 5, 2}, "sink", 2),
            (std::vector<std::string>{"Its two children are equal, and the left one, 2 (slot 2), "
                                      "is not smaller than 2: 2 stays in slot 1, and the sift "
                                      "down stops."}));
  // Children that differ are not called equal.
  EXPECT_EQ(innerWords({1, 4, 2, 9, 8}, "sink", 3),
            (std::vector<std::string>{
                "Its smaller child 2 (slot 3) is smaller than 8: exchanged, 8 moves down to "
                "slot 3."}));
}

TEST(HeapStepWords, TheExchangesOfASiftUpNameTheParentPassed) {
  EXPECT_EQ(innerWords({3, 5, 6, 3}, "swim", 1),
            (std::vector<std::string>{
                "Its parent 5 (slot 2) is greater than 3: exchanged, 3 moves up to slot 2."}));
  EXPECT_EQ(innerWords({3, 5, 6, 3}, "swim", 2).back(),
            "Its parent 3 (slot 1) is not greater than 3: 3 stays in slot 2, and the sift up "
            "stops.");
}

TEST(HeapStepWords, TheRemovalSaysWhatItTookAndWhatMovedUp) {
  EXPECT_EQ(innerWords({4, 9, 1, 7, 3}, "remove", 2),
            (std::vector<std::string>{"The smallest element, 1, is taken out of slot 1, and the "
                                      "last element, 7 (slot 5), moves into it."}));
  EXPECT_EQ(innerWords({}, "remove", 1),
            (std::vector<std::string>{"The heap is empty: remove changes nothing and answers "
                                      "the sentinel -2147483647."}));
}

// The command line: the script read, the empty heap, the limit, the refusals, every step in the
// console.

TEST(HeapdrillWalk, WithoutArgumentsTheWorkedExampleIsInsertedAndItsSmallestRemoved) {
  const Recorded recorded = heapdrill_walk::record({}, 1);
  ASSERT_TRUE(recorded.walk);
  const std::vector<const Step*> landmarks = landmarksOf(*recorded.walk);
  ASSERT_EQ(landmarks.size(), std::size(heapdrill::workedExample) + 1);
  for (std::size_t i = 0; i < std::size(heapdrill::workedExample); ++i) {
    EXPECT_EQ(
        landmarks[i]->words.find("Insert " + std::to_string(heapdrill::workedExample[i]) + ":"),
        0U);
  }
  EXPECT_TRUE(cites(*landmarks.back(), "remove", 0));
  ASSERT_TRUE(landmarks.back()->question.has_value());
  EXPECT_EQ(landmarks.back()->question->answer,
            std::to_string(*std::min_element(std::begin(heapdrill::workedExample),
                                             std::end(heapdrill::workedExample))));
}

// The words of each step of `walk`, with its citation.
std::vector<std::string> stepTexts(const Walk& walk) {
  std::vector<std::string> texts;
  for (const Step& step : walk.steps) {
    texts.push_back(citationText(step.citation) + ": " + plain(step.words));
  }
  return texts;
}

TEST(HeapdrillWalk, EachValueInsertsItAndEachDashRemovesTheSmallest) {
  const std::vector<std::string> args{"+7", "-3", "-", "0", "-0", "-", "-", "-", "12"};
  const Recorded recorded = heapdrill_walk::record(args, 1);
  ASSERT_TRUE(recorded.walk) << recorded.refusal;
  const std::vector<HeapCommand> script = scriptOf({"7", "-3", "-", "0", "0", "-", "-", "-", "12"});
  EXPECT_EQ(stepTexts(*recorded.walk), stepTexts(recordScript(script)));
  const std::vector<const Step*> landmarks = landmarksOf(*recorded.walk);
  ASSERT_EQ(landmarks.size(), args.size());
  std::vector<std::string> answers;
  for (const Step* landmark : landmarks) {
    if (cites(*landmark, "remove", 0)) {
      answers.push_back(landmark->question->answer);
    }
  }
  // -3, then the two zeros, then the sentinel: 7 is left, and 12 joins it.
  EXPECT_EQ(answers, (std::vector<std::string>{"-3", "0", "0", "7"}));
  EXPECT_EQ(landmarks.back()->snapshot.parts.at(0).slots,
            (std::vector<std::int32_t>{heapdrill::sentinel, 12}));
}

TEST(HeapdrillWalk, ADashAloneWalksTheEmptyHeapAndItsRemovalAnswersTheSentinel) {
  const std::string text = walk({"heapdrill", "-"});
  EXPECT_EQ(text.find("Insert"), std::string::npos);
  EXPECT_NE(oneLine(text).find("Remove the smallest: the heap is empty, so nothing is taken out, "
                               "and remove answers the sentinel -2147483647.\n\n"
                               "slot            0\n"
                               "value -2147483647\n\n"
                               "(empty heap)\n"),
            std::string::npos)
      << text;
  const std::string steps = walk({"--every-step", "heapdrill", "-"});
  EXPECT_NE(steps.find("code: heapdrill/heapdrill.hpp remove step 1\n"), std::string::npos);
}

// `count` copies of the value `value` as arguments.
std::vector<std::string> copies(std::size_t count, const std::string& value) {
  return std::vector<std::string>(count, value);
}

// A script of one more value than the heap holds: 999 values, a removal and two more.
std::vector<std::string> oneMoreAfterARemoval() {
  std::vector<std::string> args = copies(999, "1");
  args.push_back("-");
  args.push_back("2");
  args.push_back("4");
  return args;
}

// Tells whether `walk` walks an insertion into the full heap: a step citing insert's step 1.
// Linear in its steps.
bool walksARefusal(const Walk& walk) {
  return std::any_of(walk.steps.begin(), walk.steps.end(),
                     [](const Step& step) { return cites(step, "insert", 1); });
}

TEST(HeapdrillWalk, AtMost999ValuesAreHeldAtOnceAndARemovalMakesRoomForOneMore) {
  std::vector<std::string> args = copies(999, "3");
  args.push_back("-");
  args.push_back("1");
  const Recorded full = heapdrill_walk::record(args, 1);
  ASSERT_TRUE(full.walk) << full.refusal;
  EXPECT_FALSE(walksARefusal(*full.walk)) << "the removal made room for 1";
  const std::vector<const Step*> landmarks = landmarksOf(*full.walk);
  ASSERT_EQ(landmarks.size(), 1001U);
  EXPECT_EQ(landmarks[999]->question->answer, "3");
  EXPECT_EQ(landmarks.back()->snapshot.parts.at(0).count, heapdrill::capacity);
  EXPECT_EQ(slotOf(landmarks.back()->snapshot.parts.at(0), 1), 1);
  // A removal from the empty heap makes no room: it holds nothing to take out, so one more
  // value after 999 meets the full heap.
  std::vector<std::string> early = copies(5, "-");
  const std::vector<std::string> values = copies(999, "8");
  early.insert(early.end(), values.begin(), values.end());
  const Recorded filled = heapdrill_walk::record(early, 1);
  ASSERT_TRUE(filled.walk) << filled.refusal;
  EXPECT_FALSE(walksARefusal(*filled.walk));
  early.push_back("8");
  const Recorded over = heapdrill_walk::record(early, 1);
  ASSERT_TRUE(over.walk) << over.refusal;
  EXPECT_TRUE(walksARefusal(*over.walk));
  EXPECT_EQ(landmarksOf(*over.walk).back()->snapshot.parts.at(0).count, heapdrill::capacity);
}

// --- An insertion into the full heap ---

// A script in which insertions meet the full heap.
struct FullHeapCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const FullHeapCase& c, std::ostream* out) {
  *out << c.name;
}

// Returns `first` followed by `rest`.
std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// Returns the arguments "1" to "count", in that order.
std::vector<std::string> counting(int count) {
  std::vector<std::string> args;
  for (int k = 1; k <= count; ++k) {
    args.push_back(std::to_string(k));
  }
  return args;
}

// The elements the heap holds after each command of `args`, each value one more and each "-"
// one fewer, within 0 and the heap's capacity; and whether each insertion found the heap full.
struct HeldAfter {
  std::vector<std::int32_t> held;
  std::vector<bool> refused;
};

HeldAfter heldAfter(const std::vector<std::string>& args) {
  HeldAfter after;
  std::int32_t held = 0;
  for (const std::string& argument : args) {
    const bool full = argument != "-" && held == heapdrill::capacity;
    held = argument == "-" ? std::max(held - 1, 0) : std::min(held + 1, heapdrill::capacity);
    after.held.push_back(held);
    after.refused.push_back(full);
  }
  return after;
}

class FullHeap : public testing::TestWithParam<FullHeapCase> {};

// Each insertion into the full heap is walked as heapdrill's insert refuses it: one step citing
// insert's step 1, the heap as it was and no slot marked, then the landmark that says the value
// is not taken; the script goes on, every landmark holding as many elements as the script says.
TEST_P(FullHeap, EachInsertionIntoTheFullHeapWalksInsertsRefusalAndTheScriptGoesOn) {
  const std::vector<std::string>& args = GetParam().args;
  const Recorded recorded = heapdrill_walk::record(args, 1);
  ASSERT_TRUE(recorded.walk) << recorded.refusal;
  const Walk& walk = *recorded.walk;
  const std::vector<const Step*> landmarks = landmarksOf(walk);
  const HeldAfter after = heldAfter(args);
  ASSERT_EQ(landmarks.size(), args.size());
  std::size_t refusalSteps = 0;
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    if (!cites(walk.steps[i], "insert", 1)) {
      continue;
    }
    ++refusalSteps;
    const Step& refusal = walk.steps[i];
    ASSERT_GT(i, 0U);
    EXPECT_EQ(refusal.snapshot.parts.at(0).slots, walk.steps[i - 1].snapshot.parts.at(0).slots)
        << "the heap stays as it was";
    EXPECT_EQ(refusal.snapshot.parts.at(0).count, heapdrill::capacity);
    EXPECT_TRUE(refusal.marks.empty());
    EXPECT_EQ(refusal.words, "The heap is full, its 999 elements in every slot but slot 0: "
                             "insert takes nothing, and the heap stays as it was.");
    ASSERT_LT(i + 1, walk.steps.size());
    EXPECT_TRUE(walk.steps[i + 1].landmark) << "the refusal is the whole insertion";
  }
  std::size_t refusals = 0;
  for (std::size_t k = 0; k < args.size(); ++k) {
    SCOPED_TRACE("command " + std::to_string(k + 1) + ": " + args[k]);
    const Step& landmark = *landmarks[k];
    EXPECT_EQ(landmark.snapshot.parts.at(0).count, after.held[k]);
    if (after.refused[k]) {
      ++refusals;
      EXPECT_EQ(landmark.words, "Insert " + args[k] + ": the heap is full, so " + args[k] +
                                    " is not taken and the heap stays as it was.");
      EXPECT_FALSE(landmark.question) << "nothing comes to rest";
      EXPECT_EQ(landmark.snapshot.parts.at(0).slots, landmarks[k - 1]->snapshot.parts.at(0).slots);
    }
  }
  EXPECT_GT(refusals, 0U);
  EXPECT_EQ(refusalSteps, refusals);
  for (const Step& step : walk.steps) {
    ASSERT_TRUE(step.snapshot.parts.at(0).count <= heapdrill::capacity);
  }
}

// A removal after the full heap's refusal takes out the smallest of the 999 held, as heapdrill
// itself would, and makes room for the next value, which is taken.
TEST(FullHeap, ARemovalAfterTheRefusalWorksAndMakesRoom) {
  std::vector<std::string> args = joined(counting(1000), {"-", "0"});
  const Recorded recorded = heapdrill_walk::record(args, 1);
  ASSERT_TRUE(recorded.walk) << recorded.refusal;
  const std::vector<const Step*> landmarks = landmarksOf(*recorded.walk);
  ASSERT_EQ(landmarks.size(), args.size());
  const Step& removal = *landmarks[args.size() - 2];
  ASSERT_TRUE(removal.question);
  EXPECT_EQ(removal.question->answer, "1");
  EXPECT_EQ(removal.snapshot.parts.at(0).count, heapdrill::capacity - 1);
  EXPECT_EQ(slotOf(removal.snapshot.parts.at(0), 1), 2);
  const Step& last = *landmarks.back();
  EXPECT_EQ(last.snapshot.parts.at(0).count, heapdrill::capacity);
  EXPECT_EQ(slotOf(last.snapshot.parts.at(0), 1), 0) << "0 is taken and sifts to the root";
  // The console writes the refusal step with its citation, and the landmarks the removal after
  // the refusal.
  const std::vector<Step>& steps = recorded.walk->steps;
  const auto refusal = std::find_if(steps.begin(), steps.end(),
                                    [](const Step& step) { return cites(step, "insert", 1); });
  ASSERT_NE(refusal, steps.end());
  std::ostringstream step;
  writeStep(step, heapdrill_text::drawStep, *recorded.walk, StepNumbers(*recorded.walk),
            static_cast<std::size_t>(refusal - steps.begin()));
  EXPECT_NE(oneLine(step.str())
                .find("The heap is full, its 999 elements in every slot but slot 0: "
                      "insert takes nothing, and the heap stays as it was. "
                      "code: heapdrill/heapdrill.hpp insert step 1\n"),
            std::string::npos)
      << step.str();
  std::ostringstream text;
  heapdrill_text::writeLandmarks(text, *recorded.walk);
  const std::string written = oneLine(text.str());
  const std::size_t refused = written.find("Insert 1000: the heap is full");
  ASSERT_NE(refused, std::string::npos);
  EXPECT_NE(written.find("Remove the smallest: remove answers 1,", refused), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FullHeap,
    testing::Values(FullHeapCase{"a_thousand_values", counting(1000)},
                    FullHeapCase{"a_thousand_then_a_removal", joined(counting(1000), {"-"})},
                    FullHeapCase{"one_more_after_a_removal", oneMoreAfterARemoval()},
                    FullHeapCase{"two_refused_then_room_for_one",
                                 joined(copies(999, "5"), {"7", "-2147483648", "-", "3", "4"})},
                    FullHeapCase{"removals_from_the_empty_heap_first",
                                 joined(copies(5, "-"), copies(1000, "8"))}),
    [](const testing::TestParamInfo<FullHeapCase>& param) {
      return std::string(param.param.name);
    });

struct RefusalCase {
  const char* name;
  std::vector<std::string> args;
  std::string line;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class HeapdrillRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(HeapdrillRefusal, SaysWhatIsWrongAndWalksNothing) {
  std::vector<std::string> args{"heapdrill"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  for (const bool everyStep : {false, true}) {
    std::vector<std::string> line = args;
    if (everyStep) {
      line.insert(line.begin(), "--every-step");
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run(line, out, err, 1), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), GetParam().line);
  }
}

// The line refusing `argument`, which is neither a value nor "-".
std::string neither(const std::string& argument) {
  return "walkthrough: heapdrill: " + argument + " is neither a 32-bit decimal integer nor \"-\"";
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, HeapdrillRefusal,
    testing::Values(RefusalCase{"two_dashes", {"--"}, neither("\"--\"")},
                    RefusalCase{"two_dashes_after_a_value", {"5", "--"}, neither("\"--\"")},
                    RefusalCase{"an_option", {"--seed", "4"}, neither("\"--seed\"")},
                    RefusalCase{"not_a_number", {"4", "-", "12abc"}, neither("\"12abc\"")},
                    RefusalCase{"beyond_32_bits", {"-2147483649"}, neither("\"-2147483649\"")},
                    RefusalCase{"a_dash_with_a_space", {"- "}, neither("\"- \"")},
                    RefusalCase{"empty", {"3", ""}, neither("\"\"")},
                    RefusalCase{"a_word_after_the_full_heap", joined(copies(1000, "1"), {"x"}),
                                neither("\"x\"")}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

struct EveryStepCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const EveryStepCase& c, std::ostream* out) {
  *out << c.name;
}

// The argument lists of the every-step cases: small heaps that make each kind of step, and
// large ones of the widest values, whose steps show only their marked rows.
std::vector<EveryStepCase> everyStepCases() {
  std::vector<EveryStepCase> cases{
      {"worked_example", {}},
      {"empty", {"-"}},
      {"empty_twice_between", {"-", "-", "5", "-", "-"}},
      {"interleaved", {"5", "3", "-", "8", "1", "1", "-", "9", "-", "-", "0", "-"}},
      {"equal_children", {"1", "2", "2", "5", "5", "2", "-"}},
      {"extremes", {"2147483647", "-2147483647", "0", "-2147483648", "+7", "-2147483648", "-"}},
  };
  EveryStepCase widest{"widest_31", {}};
  EveryStepCase large{"large_120", {}};
  for (int i = 0; i < 31; ++i) {
    widest.args.push_back(std::to_string(i % 2 == 0 ? lowest + i : 2147483647 - i));
  }
  for (int i = 120; i >= 1; --i) {
    large.args.push_back(std::to_string(i % 3 == 0 ? lowest + i : 2147483647 - i));
  }
  EveryStepCase drained{"large_120_drained", large.args};
  drained.args.insert(drained.args.end(), 121, "-");
  cases.push_back(widest);
  cases.push_back(large);
  cases.push_back(drained);
  return cases;
}

class HeapdrillEveryStep : public testing::TestWithParam<EveryStepCase> {};

TEST_P(HeapdrillEveryStep, FitsTheConsoleAndCitesEachStep) {
  std::vector<std::string> args{"--every-step", "heapdrill"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const std::string text = walk(args);
  expectFitsConsole(text, GetParam().name);
  const Walk recorded = *heapdrill_walk::record(GetParam().args, 1).walk;
  std::size_t citations = 0;
  for (std::size_t at = text.find("\n  code: "); at != std::string::npos;
       at = text.find("\n  code: ", at + 1)) {
    ++citations;
  }
  EXPECT_EQ(citations, recorded.steps.size());
}

INSTANTIATE_TEST_SUITE_P(Walks, HeapdrillEveryStep, testing::ValuesIn(everyStepCases()),
                         [](const testing::TestParamInfo<EveryStepCase>& param) {
                           return std::string(param.param.name);
                         });

} // namespace
