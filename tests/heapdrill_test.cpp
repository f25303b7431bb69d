// Unit tests of the array min-heap: where insert and remove leave each value (the slot order is
// what the program lists), the heap order checked after every operation, what a watcher of
// insert and remove is shown (every exchange, one stop per sift, and watching changes nothing),
// and whole runs of the scenario through run(), accepted and refused.
#include "heapdrill/heapdrill.hpp"
#include "tests/support/console_streams.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace heapdrill;

constexpr std::int32_t lowest = -2147483647 - 1;
constexpr std::int32_t highest = 2147483647;

// The elements in slot order, slots 1 to heapSize.
std::vector<std::int32_t> elements() {
  return std::vector<std::int32_t>(heap + 1, heap + 1 + heapSize);
}

class Heap : public ::testing::Test {
protected:
  void SetUp() override { reset(); }

  void insertAll(const std::vector<std::int32_t>& values) {
    for (std::int32_t x : values) {
      insert(x);
      ASSERT_TRUE(isMinHeap()) << "after inserting " << x;
    }
  }

  std::int32_t removeChecked() {
    const std::int32_t x = remove();
    EXPECT_TRUE(isMinHeap()) << "after removing " << x;
    return x;
  }
};

TEST_F(Heap, ResetEmptiesTheHeapAndStoresTheSentinel) {
  insertAll({4, 2, 9});
  heap[0] = 0;
  reset();
  EXPECT_EQ(heapSize, 0);
  EXPECT_EQ(heap[0], -2147483647);
  EXPECT_TRUE(std::all_of(heap + 1, std::end(heap), [](std::int32_t v) { return v == 0; }));
}

TEST_F(Heap, DescendingInputMovesEachValueToTheRoot) {
  for (std::int32_t x = 7; x >= 1; --x) {
    insert(x);
    ASSERT_TRUE(isMinHeap());
    EXPECT_EQ(heap[1], x) << "the new smallest value should have climbed to slot 1";
  }
  EXPECT_EQ(elements(), (std::vector<std::int32_t>{1, 4, 2, 7, 5, 6, 3}));
}

TEST_F(Heap, AscendingInputMovesNoValue) {
  const std::vector<std::int32_t> ascending{-3, 0, 0, 2, 8, 8, 15, 40};
  insertAll(ascending);
  EXPECT_EQ(elements(), ascending);
}

TEST_F(Heap, ValueEqualToItsParentStaysBelowIt) {
  insertAll({1, 4, 2, 5, 6, 2}); // the last 2 lands under the 2 in slot 3
  EXPECT_EQ(elements(), (std::vector<std::int32_t>{1, 4, 2, 5, 6, 2}));
}

TEST_F(Heap, ValuesEqualToTheSentinelStopAtTheRoot) {
  insertAll({-2147483647, -2147483647, 5});
  EXPECT_EQ(heapSize, 3);
  EXPECT_EQ(heap[0], -2147483647);
  EXPECT_EQ(elements(), (std::vector<std::int32_t>{-2147483647, -2147483647, 5}));
}

TEST_F(Heap, MostNegativeValueIsKeptAsItselfAndSlotZeroKeepsTheSentinel) {
  insertAll({3, lowest, 7, lowest});
  EXPECT_EQ(heap[0], -2147483647);
  EXPECT_EQ(elements(), (std::vector<std::int32_t>{lowest, lowest, 7, 3}));
  EXPECT_EQ(removeChecked(), lowest);
  EXPECT_EQ(removeChecked(), lowest);
  EXPECT_EQ(removeChecked(), 3);
  EXPECT_EQ(heap[0], -2147483647);
}

// Names the test of each row of a table after the row's `name` field.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& p) {
  return p.param.name;
}

// One removal from a heap built by the inserts: the value returned and the slots left.
struct RemovalCase {
  const char* name;
  std::vector<std::int32_t> inserts;
  std::vector<std::int32_t> built;
  std::int32_t removed;
  std::vector<std::int32_t> left;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
  *os << c.name;
}

class Removal : public Heap, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, SiftsTheLastValueDownToItsPlace) {
  const RemovalCase& c = GetParam();
  insertAll(c.inserts);
  EXPECT_EQ(elements(), c.built);
  EXPECT_EQ(removeChecked(), c.removed);
  EXPECT_EQ(elements(), c.left);
}

const RemovalCase removalCases[] = {
    {"FiveValues",
     {std::begin(workedExample), std::end(workedExample)},
     {1, 3, 4, 9, 7},
     1,
     {3, 7, 4, 9}},
    {"StopsBelowTheRoot", {1, 2, 3, 5, 6, 4}, {1, 2, 3, 5, 6, 4}, 1, {2, 4, 3, 5, 6}},
    // With the right 5 taken the result would be 5 5 8 6 7 9.
    {"EqualChildrenTheLeftOne",
     {1, 5, 5, 6, 7, 8, 9},
     {1, 5, 5, 6, 7, 8, 9},
     1,
     {5, 6, 5, 9, 7, 8}},
    {"SmallerRightChildThenAnOnlyChild",
     {1, 5, 2, 6, 7, 3, 4},
     {1, 5, 2, 6, 7, 3, 4},
     1,
     {2, 5, 3, 6, 7, 4}},
    {"StopsAtOnce", {1, 3, 2}, {1, 3, 2}, 1, {2, 3}},
    {"StopsAtOnceOnAnEqualChild", {1, 4, 2, 5, 6, 2}, {1, 4, 2, 5, 6, 2}, 1, {2, 4, 2, 5, 6}},
    {"OnlyChildSwapped", {1, 2, 3}, {1, 2, 3}, 1, {2, 3}},
    {"OneElement", {42}, {42}, 42, {}},
    {"Extremes", {highest, lowest, 0}, {lowest, highest, 0}, lowest, {0, highest}},
};

INSTANTIATE_TEST_SUITE_P(Heaps, Removal, ::testing::ValuesIn(removalCases), caseName<RemovalCase>);

struct DrainCase {
  const char* name;
  std::vector<std::int32_t> inserts;
};

void PrintTo(const DrainCase& c, std::ostream* os) {
  *os << c.name;
}

class Drain : public Heap, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(Drain, RemovingEverythingGivesTheValuesInAscendingOrder) {
  const std::vector<std::int32_t>& input = GetParam().inserts;
  insertAll(input);
  std::vector<std::int32_t> removed;
  while (heapSize > 0) {
    removed.push_back(removeChecked());
  }
  std::vector<std::int32_t> sorted = input;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(removed, sorted);
  EXPECT_EQ(heap[0], -2147483647);
}

const DrainCase drainCases[] = {
    {"Mixed", {5, 3, 8, 1, 9, 2, 7}},
    {"Repeats", {2, 2, 1, 1, 3, 3, 1}},
    {"ExtremesAndTheSentinelValue", {highest, lowest, -2147483647, 0, -1, 1, highest, lowest}},
    {"Descending", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2}},
};

INSTANTIATE_TEST_SUITE_P(Heaps, Drain, ::testing::ValuesIn(drainCases), caseName<DrainCase>);

TEST_F(Heap, RemoveOnEmptyHeapChangesNothingAndAnswersTheSentinel) {
  insertAll({6});
  EXPECT_EQ(removeChecked(), 6);
  const std::vector<std::int32_t> before(heap, std::end(heap));
  EXPECT_EQ(removeChecked(), -2147483647);
  EXPECT_EQ(removeChecked(), -2147483647);
  EXPECT_EQ(heapSize, 0);
  EXPECT_EQ(std::vector<std::int32_t>(heap, std::end(heap)), before);
}

TEST_F(Heap, HoldsNineHundredNinetyNineValuesAndDropsTheNext) {
  for (std::int32_t x = 999; x >= 1; --x) {
    insert(x);
    ASSERT_TRUE(isMinHeap());
    ASSERT_EQ(heap[1], x);
  }
  ASSERT_EQ(heapSize, 999);
  const std::vector<std::int32_t> full(heap, std::end(heap));

  insert(-5);

  EXPECT_EQ(heapSize, 999);
  EXPECT_EQ(std::vector<std::int32_t>(heap, std::end(heap)), full);
  for (std::int32_t expected = 1; expected <= 999; ++expected) {
    ASSERT_EQ(removeChecked(), expected);
  }
  EXPECT_EQ(heapSize, 0);
}

// A watcher that logs each step it is shown: the operation, its number, the slots touched and
// the heap's slots 0 to heapSize just after the step.
struct StepLog {
  struct Entry {
    std::string operation;
    int number;
    std::vector<std::int32_t> touched;
    std::vector<std::int32_t> slots;
  };
  std::vector<Entry> entries;

  template <typename... Slots> void operator()(const common::StepOf& step, Slots... touched) {
    entries.push_back(Entry{step.operation, step.number,
                            std::vector<std::int32_t>{static_cast<std::int32_t>(touched)...},
                            std::vector<std::int32_t>(heap, heap + heapSize + 1)});
  }

  // The entries that cite `operation` step `number`.
  std::vector<Entry> of(const std::string& operation, int number) const {
    std::vector<Entry> found;
    std::copy_if(
        entries.begin(), entries.end(), std::back_inserter(found),
        [&](const Entry& entry) { return entry.operation == operation && entry.number == number; });
    return found;
  }
};

// The heap's slots 0 to heapSize.
std::vector<std::int32_t> slotsNow() {
  return std::vector<std::int32_t>(heap, heap + heapSize + 1);
}

// The values of the watched cases: the operations of each are insert of every value, then
// removes until the heap is empty.
struct WatchCase {
  const char* name;
  std::vector<std::int32_t> inserts;
};

void PrintTo(const WatchCase& c, std::ostream* os) {
  *os << c.name;
}

class Watched : public Heap, public ::testing::WithParamInterface<WatchCase> {};

// The watcher sees every exchange: replaying the exchanges it was shown on the slots before each
// operation gives the slots after it, and each step's slots are the previous ones with that
// step's two slots swapped. Watching changes nothing: the same operations unwatched leave the
// same heap and answer the same values.
TEST_P(Watched, TheWatcherSeesEveryExchangeAndWatchingChangesNothing) {
  const std::vector<std::int32_t>& values = GetParam().inserts;
  std::vector<std::vector<std::int32_t>> unwatched;
  std::vector<std::int32_t> unwatchedAnswers;
  for (const std::int32_t x : values) {
    insert(x);
    unwatched.push_back(slotsNow());
  }
  while (heapSize > 0) {
    unwatchedAnswers.push_back(remove());
    unwatched.push_back(slotsNow());
  }
  reset();
  std::vector<std::int32_t> answers;
  for (std::size_t op = 0; op < unwatched.size(); ++op) {
    StepLog log;
    std::vector<std::int32_t> replayed = slotsNow();
    if (op < values.size()) {
      insert(values[op], log);
    } else {
      answers.push_back(remove(log));
    }
    ASSERT_TRUE(isMinHeap());
    EXPECT_EQ(slotsNow(), unwatched[op]) << "operation " << op;
    ASSERT_FALSE(log.entries.empty());
    // The first step stores or moves one element; replay from it.
    replayed = log.entries.front().slots;
    for (std::size_t k = 1; k < log.entries.size(); ++k) {
      const StepLog::Entry& entry = log.entries[k];
      const bool exchange = (entry.operation == "swim" && entry.number == 1) ||
                            (entry.operation == "sink" && entry.number == 3);
      if (exchange) {
        ASSERT_EQ(entry.touched.size(), 2U);
        std::swap(replayed[static_cast<std::size_t>(entry.touched[0])],
                  replayed[static_cast<std::size_t>(entry.touched[1])]);
      }
      EXPECT_EQ(entry.slots, replayed) << entry.operation << " step " << entry.number;
    }
    EXPECT_EQ(replayed, slotsNow()) << "operation " << op;
  }
  EXPECT_EQ(answers, unwatchedAnswers);
}

// Each sift ends in exactly one stop, its last step, and the stop touches what it compared: in
// swim the parent and the element (the element alone at the root), in sink the element and
// the child it is no greater than (the element alone where it has no child).
TEST_P(Watched, EachSiftEndsInOneStopThatNamesTheSlotsItCompared) {
  for (const std::int32_t x : GetParam().inserts) {
    StepLog log;
    insert(x, log);
    ASSERT_EQ(log.of("swim", 2).size(), 1U);
    const StepLog::Entry& stop = log.entries.back();
    ASSERT_EQ(stop.operation, "swim");
    ASSERT_EQ(stop.number, 2);
    if (stop.touched.size() == 1) {
      EXPECT_EQ(stop.touched[0], 1);
      EXPECT_EQ(heap[1], x);
    } else {
      ASSERT_EQ(stop.touched.size(), 2U);
      EXPECT_EQ(stop.touched[0], stop.touched[1] / 2);
      EXPECT_EQ(heap[stop.touched[1]], x);
      EXPECT_LE(heap[stop.touched[0]], x);
    }
  }
  while (heapSize > 0) {
    StepLog log;
    remove(log);
    const StepLog::Entry& stop = log.entries.back();
    EXPECT_EQ(log.of("sink", 2).size() + log.of("sink", 4).size(), 1U);
    ASSERT_EQ(stop.operation, "sink");
    if (stop.number == 2) {
      ASSERT_EQ(stop.touched.size(), 2U);
      const std::int32_t k = stop.touched[0];
      const std::int32_t child = stop.touched[1];
      EXPECT_TRUE(child == 2 * k || child == 2 * k + 1);
      EXPECT_LE(heap[k], heap[child]);
    } else {
      ASSERT_EQ(stop.number, 4);
      ASSERT_EQ(stop.touched.size(), 1U);
      EXPECT_GT(2 * stop.touched[0], heapSize) << "a stop for no child above a child";
    }
  }
}

const WatchCase watchCases[] = {
    {"WorkedExample", {std::begin(workedExample), std::end(workedExample)}},
    {"Descending", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2}},
    {"Repeats", {2, 2, 1, 1, 3, 3, 1, 2, 2}},
    {"EqualChildren", {1, 5, 5, 6, 7, 8, 9}},
    {"Extremes", {highest, lowest, -2147483647, 0, -1, 1, highest, lowest}},
    {"OneElement", {42}},
};

INSTANTIATE_TEST_SUITE_P(Heaps, Watched, ::testing::ValuesIn(watchCases), caseName<WatchCase>);

TEST_F(Heap, OfTwoEqualChildrenTheWatcherSeesTheLeftOneExchanged) {
  insertAll({1, 5, 5, 6, 7, 8, 9});
  StepLog log;
  EXPECT_EQ(remove(log), 1);
  const std::vector<StepLog::Entry> exchanges = log.of("sink", 3);
  ASSERT_FALSE(exchanges.empty());
  EXPECT_EQ(exchanges[0].touched, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(Heap, TheWatcherSeesAnEmptyRemoveAndAFullInsertChangeNothing) {
  StepLog log;
  EXPECT_EQ(remove(log), -2147483647);
  ASSERT_EQ(log.entries.size(), 1U);
  EXPECT_EQ(log.entries[0].operation, "remove");
  EXPECT_EQ(log.entries[0].number, 1);
  EXPECT_TRUE(log.entries[0].touched.empty());

  for (std::int32_t x = 999; x >= 1; --x) {
    insert(x);
  }
  const std::vector<std::int32_t> full(heap, std::end(heap));
  StepLog refused;
  insert(-5, refused);
  ASSERT_EQ(refused.entries.size(), 1U);
  EXPECT_EQ(refused.entries[0].operation, "insert");
  EXPECT_EQ(refused.entries[0].number, 1);
  EXPECT_EQ(std::vector<std::int32_t>(heap, std::end(heap)), full);
}

// The heap check must refuse what breaks each rule of the invariant, or the checks above prove
// nothing. Each case starts from the sound heap 1 3 2 5 4 in slots 1 to 5.
class HeapCheck : public ::testing::Test {
protected:
  void SetUp() override {
    reset();
    const std::int32_t sound[] = {1, 3, 2, 5, 4};
    for (std::int32_t i = 0; i < 5; ++i) {
      heap[i + 1] = sound[i];
    }
    heapSize = 5;
  }
  void TearDown() override { reset(); }
};

TEST_F(HeapCheck, AcceptsASoundHeap) {
  EXPECT_TRUE(isMinHeap());
  heap[5] = 3; // equal to its parent
  EXPECT_TRUE(isMinHeap());
  heapSize = 0;
  EXPECT_TRUE(isMinHeap());
}

TEST_F(HeapCheck, RefusesAParentGreaterThanItsChild) {
  heap[5] = 2; // the last slot, below its parent 3 in slot 2
  EXPECT_FALSE(isMinHeap());
  heap[5] = 4;
  heap[2] = 0; // slot 2, below the root
  EXPECT_FALSE(isMinHeap());
}

TEST_F(HeapCheck, RefusesASlotZeroWithoutTheSentinel) {
  heap[0] = 0;
  EXPECT_FALSE(isMinHeap());
  heap[0] = -2147483647 - 1;
  EXPECT_FALSE(isMinHeap());
}

TEST_F(HeapCheck, RefusesASizeOutsideZeroTo999) {
  heapSize = -1;
  EXPECT_FALSE(isMinHeap());
  for (std::int32_t i = 6; i <= 999; ++i) {
    heap[i] = 9; // every slot in order, so that only the size is wrong
  }
  heapSize = 999;
  EXPECT_TRUE(isMinHeap());
  heapSize = 1000;
  EXPECT_FALSE(isMinHeap());
}

// Whole runs of the scenario. Each starts from a heap left dirty on purpose, so a run that does
// not reset the heap first shows up.
class Scenario : public ::testing::Test {
protected:
  void SetUp() override {
    reset();
    for (std::int32_t x = 0; x < 20; ++x) {
      insert(-9);
    }
    heap[0] = 0;
  }

  int runOn(const std::string& input) {
    std::istringstream in(input);
    const int status = run(in, out, err);
    EXPECT_TRUE(isMinHeap());
    return status;
  }

  std::ostringstream out;
  std::ostringstream err;
};

// The prompts written for a count of n.
std::string prompts(std::int32_t n) {
  std::string text = "# of elements : ";
  for (std::int32_t i = 1; i <= n; ++i) {
    text += std::to_string(i) + "th element : ";
  }
  return text;
}

struct TranscriptCase {
  const char* name;
  std::string input;
  std::string output;
};

void PrintTo(const TranscriptCase& c, std::ostream* os) {
  *os << c.name;
}

class Accepted : public Scenario, public ::testing::WithParamInterface<TranscriptCase> {};

TEST_P(Accepted, RunWritesTheWholeTranscript) {
  const TranscriptCase& c = GetParam();
  EXPECT_EQ(runOn(c.input), 0);
  EXPECT_EQ(out.str(), c.output);
  EXPECT_EQ(err.str(), "");
}

const TranscriptCase transcriptCases[] = {
    {"FiveValues", "5\n4 9 1 7 3\n", prompts(5) + "\n\n1 3 4 9 7 \n\n1\n\n3 7 4 9 "},
    {"SixValues", "6 1 2 3 5 6 4", prompts(6) + "\n\n1 2 3 5 6 4 \n\n1\n\n2 4 3 5 6 "},
    {"OnePerLine", "3\n-1\n\n+20\n 7\t", prompts(3) + "\n\n-1 20 7 \n\n-1\n\n7 20 "},
    {"CountZero", "0", prompts(0) + "\n\n\n\nThe heap is empty.\n\n"},
    {"OneElement", "1 42", prompts(1) + "\n\n42 \n\n42\n\n"},
    {"Extremes", "4 2147483647 -2147483648 0 -2147483647",
     prompts(4) + "\n\n-2147483648 -2147483647 0 2147483647 \n\n-2147483648\n\n"
                  "-2147483647 2147483647 0 "},
    {"WordsAfterTheLastElementAreNotRead", "1 5 six 7", prompts(1) + "\n\n5 \n\n5\n\n"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, Accepted, ::testing::ValuesIn(transcriptCases),
                         caseName<TranscriptCase>);

// Splits an accepted transcript into its four parts: prompts, listing, removal, listing.
std::vector<std::string> parts(const std::string& text) {
  std::vector<std::string> found;
  std::string::size_type from = 0;
  for (;;) {
    const std::string::size_type at = text.find("\n\n", from);
    found.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) {
      return found;
    }
    from = at + 2;
  }
}

std::vector<std::int32_t> numbers(const std::string& listing) {
  std::istringstream words(listing);
  std::vector<std::int32_t> found;
  std::int32_t x = 0;
  while (words >> x) {
    found.push_back(x);
  }
  return found;
}

TEST_F(Scenario, NineHundredNinetyNineElementsAreTaken) {
  std::string input = "999";
  std::vector<std::int32_t> typed;
  for (std::int32_t i = 0; i < 999; ++i) {
    typed.push_back((i * 7919) % 1000 - 500); // a mix of orders, with repeats
    input += " " + std::to_string(typed.back());
  }

  ASSERT_EQ(runOn(input), 0);

  EXPECT_EQ(err.str(), "");
  const std::vector<std::string> p = parts(out.str());
  ASSERT_EQ(p.size(), 4U);
  EXPECT_EQ(p[0], prompts(999));
  std::vector<std::int32_t> first = numbers(p[1]);
  std::vector<std::int32_t> last = numbers(p[3]);
  EXPECT_EQ(first.size(), 999U);
  EXPECT_EQ(last.size(), 998U);
  const std::int32_t smallest = *std::min_element(typed.begin(), typed.end());
  EXPECT_EQ(p[2], std::to_string(smallest));
  EXPECT_EQ(first[0], smallest);
  std::vector<std::int32_t> sortedTyped = typed;
  std::sort(sortedTyped.begin(), sortedTyped.end());
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, sortedTyped);
  last.push_back(smallest);
  std::sort(last.begin(), last.end());
  EXPECT_EQ(last, sortedTyped);
}

TEST_F(Scenario, EachPromptReachesTheOutputBeforeItsRead) {
  console::HeldOutput held;
  console::WatchedInput watched({"3\n", "4\n", "-1 ", "9"}, held);
  std::ostream console(&held);
  std::istream keyboard(&watched);

  ASSERT_EQ(run(keyboard, console, err), 0);

  const std::vector<std::string> expected{prompts(0), prompts(1), prompts(2), prompts(3)};
  EXPECT_EQ(watched.seenAtRead, expected);
  EXPECT_EQ(held.delivered, prompts(3) + "\n\n-1 4 9 \n\n-1\n\n4 9 ")
      << "everything is flushed by the end";
}

// A refused run: the element prompts written before the refusal, what standard error says
// (on a line of its own after the last prompt) and the values inserted until then.
struct RefusalCase {
  const char* name;
  std::string input;
  std::int32_t promptsWritten; // element prompts written before the refusal
  std::string message;
  std::vector<std::int32_t> inserted;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

// Each run starts from the dirty heap of Scenario.
class Refusal : public Scenario, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, StopsTheRunAndSaysWhatWasRead) {
  const RefusalCase& c = GetParam();

  EXPECT_EQ(runOn(c.input), 1);

  EXPECT_EQ(out.str(), prompts(c.promptsWritten));
  EXPECT_EQ(err.str(), c.message);
  EXPECT_EQ(elements(), c.inserted) << "each value read is inserted once, the refused one never";
}

std::string thousandOnes() {
  std::string text = "1000";
  for (int i = 0; i < 1000; ++i) {
    text += " 1";
  }
  return text;
}

// The messages for the count that is not a whole number, and that lies outside 0 to 999.
std::string countWord(const std::string& shown) {
  return "\nheapdrill: the number of elements must be a whole number, not " + shown + "\n";
}
std::string countRange(const std::string& shown) {
  return "\nheapdrill: the number of elements must be from 0 to 999, not " + shown + "\n";
}

// The messages for element k that is not a whole number, and that lies beyond 32 bits.
std::string elementWord(int k, const std::string& shown) {
  return "\nheapdrill: element " + std::to_string(k) + " must be a whole number, not " + shown +
         "\n";
}
std::string elementRange(int k, const std::string& shown) {
  return "\nheapdrill: element " + std::to_string(k) +
         " must be from -2147483648 to 2147483647, not " + shown + "\n";
}

const std::string countEnded = "\nheapdrill: input ended before the number of elements\n";

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusal,
    ::testing::Values(
        RefusalCase{"NoInput", "", 0, countEnded, {}},
        RefusalCase{"OnlyWhiteSpace", " \n\t ", 0, countEnded, {}},
        RefusalCase{"CountNotANumber", "five 4", 0, countWord("\"five\""), {}},
        RefusalCase{"CountWithATail", "3x 1 2 3", 0, countWord("\"3x\""), {}},
        RefusalCase{"CountNegative", "-1 4 5", 0, countRange("\"-1\""), {}},
        RefusalCase{"CountMostNegative", "-2147483648", 0, countRange("\"-2147483648\""), {}},
        RefusalCase{
            "Count1000BeforeAnyElementPrompt", thousandOnes(), 0, countRange("\"1000\""), {}},
        RefusalCase{"CountOutside32Bits", "4294967296 1", 0, countRange("\"4294967296\""), {}},
        RefusalCase{"CountControlBytes", "\x1b]0;x\x07", 0, countWord("\"\\x1b]0;x\\x07\""), {}},
        RefusalCase{"CountLongWordCut",
                    "1234567890123456789012345",
                    0,
                    countRange("\"12345678901234567890\"..."),
                    {}},
        RefusalCase{"FirstElementNotANumber", "2 x 1", 1, elementWord(1, "\"x\""), {}},
        RefusalCase{"ElementInHexadecimal", "2 7 0x10", 2, elementWord(2, "\"0x10\""), {7}},
        RefusalCase{"ElementWithAFraction", "3 7 8 3.5 4", 3, elementWord(3, "\"3.5\""), {7, 8}},
        RefusalCase{
            "ElementAbove32Bits", "2 1 2147483648", 2, elementRange(2, "\"2147483648\""), {1}},
        RefusalCase{
            "ElementBelow32Bits", "2 -2147483649 1", 1, elementRange(1, "\"-2147483649\""), {}},
        RefusalCase{"ElementBytesAbove127",
                    "2 5 \xe2\x82\xac",
                    2,
                    elementWord(2, "\"\\xe2\\x82\\xac\""),
                    {5}},
        RefusalCase{"ElementLongWordCut",
                    "1 abcdefghijklmnopqrstuvwxyz",
                    1,
                    elementWord(1, "\"abcdefghijklmnopqrst\"..."),
                    {}},
        RefusalCase{"InputEndsBeforeTheLastElement",
                    "3 9 8",
                    3,
                    "\nheapdrill: input ended before element 3\n",
                    {8, 9}}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) {
      return std::string(param.param.name);
    });

} // namespace
