// Unit tests of the ring: both insertions (into an empty ring and at either end), removal by
// value (the head, the only cell, repeats, absent values) and the selection sort into a second
// ring, with the ring invariant checked after every change.
#include "ringsort/ringsort.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ringsort;

using Values = std::vector<std::int32_t>;

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

std::int32_t sizeOf(const Values& v) {
  return static_cast<std::int32_t>(v.size());
}

// Names the test of each case of a table after the case's `name` field.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& p) {
  return p.param.name;
}

// The cells of a well-formed ring in ring order, starting at the head.
std::vector<const node*> cellsOf(const node* head) {
  std::vector<const node*> cells;
  if (head == nullptr) {
    return cells;
  }
  const node* cell = head;
  do {
    cells.push_back(cell);
    cell = cell->next;
  } while (cell != head);
  return cells;
}

class Ring : public ::testing::Test {
protected:
  void TearDown() override {
    release(&head);
    release(&sorted);
  }

  // Builds the ring in the given order (head first) by appending each value.
  void build(const Values& ringOrder) {
    for (std::int32_t x : ringOrder) {
      insertAtEnd(&head, x);
    }
    ASSERT_TRUE(isRing(head, sizeOf(ringOrder)));
    ASSERT_EQ(values(head), ringOrder);
  }

  node* head = nullptr;
  node* sorted = nullptr;
};

// --- The invariant check itself must see a broken ring, or the other tests prove nothing. ---

TEST(RingCheck, RefusesWrongCountsOpenChainsAndLoopsThatMissTheHead) {
  node c{3, nullptr};
  node b{2, &c};
  node a{1, &b};

  EXPECT_TRUE(isRing(nullptr, 0));
  EXPECT_FALSE(isRing(nullptr, 1));

  EXPECT_FALSE(isRing(&a, 3)) << "a chain ending in null is not a ring";

  c.next = &a;
  EXPECT_TRUE(isRing(&a, 3));
  EXPECT_FALSE(isRing(&a, 2)) << "more cells than expected";
  EXPECT_FALSE(isRing(&a, 4)) << "fewer cells than expected";
  EXPECT_FALSE(isRing(&a, 0));

  c.next = &b; // a -> b -> c -> b -> ...: loops without coming back to a
  EXPECT_FALSE(isRing(&a, 3));

  a.next = &a;
  EXPECT_TRUE(isRing(&a, 1));
}

// --- Insertion ---

TEST(RingInsertion, EitherInsertionIntoAnEmptyRingGivesOneCellLinkedToItself) {
  struct Case {
    const char* name;
    void (*insert)(node**, std::int32_t);
  };
  const std::vector<Case> cases = {
      {"insertAtFirst", [](node** ring, std::int32_t key) { insertAtFirst(ring, key); }},
      {"insertAtEnd", [](node** ring, std::int32_t key) { insertAtEnd(ring, key); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    node* ring = nullptr;
    c.insert(&ring, 42);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->data, 42);
    EXPECT_EQ(ring->next, ring);
    EXPECT_TRUE(isRing(ring, 1));
    release(&ring);
    EXPECT_EQ(ring, nullptr);
  }
}

TEST_F(Ring, InsertAtFirstMakesTheNewCellTheHeadBeforeTheOldOne) {
  const Values keys = {5, 8, 3, 7, 12, 1};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    node* oldHead = head;
    insertAtFirst(&head, keys[i]);
    ASSERT_TRUE(isRing(head, static_cast<std::int32_t>(i + 1)));
    EXPECT_EQ(head->data, keys[i]);
    if (oldHead != nullptr) {
      EXPECT_EQ(head->next, oldHead);
      EXPECT_EQ(lastCell(head)->data, 5) << "the first value stays last";
    }
  }
  EXPECT_EQ(values(head), (Values{1, 12, 7, 3, 8, 5}));
}

TEST_F(Ring, InsertAtEndPutsTheNewCellJustBeforeTheHeadWhichStays) {
  insertAtEnd(&head, 5);
  node* const first = head;
  const Values keys = {8, 3, 7};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    insertAtEnd(&head, keys[i]);
    ASSERT_TRUE(isRing(head, static_cast<std::int32_t>(i + 2)));
    EXPECT_EQ(head, first);
    EXPECT_EQ(lastCell(head)->data, keys[i]);
  }
  EXPECT_EQ(values(head), (Values{5, 8, 3, 7}));
}

// --- Removal ---

struct RemovalCase {
  std::string name;
  Values ring; // ring order, head first
  std::int32_t value;
  int removedAt; // position of the cell that goes, or -1 when none does
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
  *os << c.name;
}

class Removal : public Ring, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, TakesOutExactlyTheExpectedCellAndKeepsTheRingClosed) {
  const RemovalCase& c = GetParam();
  build(c.ring);
  std::vector<const node*> expectedCells = cellsOf(head);
  Values expectedValues = c.ring;
  if (c.removedAt >= 0) {
    expectedCells.erase(expectedCells.begin() + c.removedAt);
    expectedValues.erase(expectedValues.begin() + c.removedAt);
  }

  remove(&head, c.value);

  ASSERT_TRUE(isRing(head, sizeOf(expectedValues)));
  EXPECT_EQ(values(head), expectedValues);
  EXPECT_EQ(cellsOf(head), expectedCells) << "the other cells stay, in their places";
}

const std::vector<RemovalCase> removalCases = {
    {"HeadOfSeveral", {1, 12, 7, 3}, 1, 0},
    {"HeadOfTwo", {4, 9}, 4, 0},
    {"CellAfterTheHeadOfTwo", {4, 9}, 9, 1},
    {"MiddleCell", {1, 12, 7, 3}, 7, 2},
    {"LastCell", {1, 12, 7, 3}, 3, 3},
    {"OnlyCell", {6}, 6, 0},
    {"RepeatHeldByTheHead", {4, 2, 4, 4}, 4, 0},
    {"RepeatAfterTheHead", {1, 4, 2, 4}, 4, 1},
    {"AbsentValue", {1, 2, 3}, 9, -1},
    {"AbsentFromOneCell", {5}, -5, -1},
    {"EmptyRing", {}, 0, -1},
    {"ExtremeValues", {highest, lowest}, lowest, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, Removal, ::testing::ValuesIn(removalCases), caseName<RemovalCase>);

TEST_F(Ring, RemovingEveryValueFromTheHeadEmptiesTheRing) {
  build({3, 1, 2});
  remove(&head, 3);
  ASSERT_TRUE(isRing(head, 2));
  remove(&head, 1);
  ASSERT_TRUE(isRing(head, 1));
  EXPECT_EQ(head->next, head);
  remove(&head, 2);
  EXPECT_EQ(head, nullptr);
  remove(&head, 2); // removal from the empty ring that is left
  EXPECT_EQ(head, nullptr);
}

// --- Selection sort ---

struct SortCase {
  std::string name;
  Values inserted; // inserted with insertAtFirst, so the ring holds them in reverse
  Values expected; // the second ring, head first
};

void PrintTo(const SortCase& c, std::ostream* os) {
  *os << c.name;
}

class Sort : public Ring, public ::testing::WithParamInterface<SortCase> {};

TEST_P(Sort, EmptiesTheFirstRingIntoASecondRingInAscendingOrder) {
  const SortCase& c = GetParam();
  for (std::int32_t x : c.inserted) {
    insertAtFirst(&head, x);
  }
  ASSERT_TRUE(isRing(head, sizeOf(c.inserted)));

  selectionSort(&head, &sorted);

  EXPECT_EQ(head, nullptr);
  ASSERT_TRUE(isRing(sorted, sizeOf(c.expected)));
  EXPECT_EQ(values(sorted), c.expected);
}

const std::vector<SortCase> sortCases = {
    {"ProgramScenario", {5, 8, 3, 7, 12, 1}, {1, 3, 5, 7, 8, 12}},
    {"RepeatsAndNegatives", {3, -2, 7, 3, -2, 0, -15, 7}, {-15, -2, -2, 0, 3, 3, 7, 7}},
    {"AllEqual", {4, 4, 4}, {4, 4, 4}},
    {"AlreadyAscendingRing", {9, 6, 2}, {2, 6, 9}},
    {"ExtremeValues", {0, highest, lowest}, {lowest, 0, highest}},
    {"OneValue", {42}, {42}},
    {"EmptyRing", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Sort, ::testing::ValuesIn(sortCases), caseName<SortCase>);

// --- Watching ---

// A watcher that notes each call as "operation N" and the values of the cells (or the value)
// it was shown, all still held then; remove's step 5 is shown nothing.
struct NoteSteps {
  std::vector<std::string>* notes;

  void note(const common::StepOf& step, const std::string& touched) const {
    notes->push_back(std::string(step.operation) + " " + std::to_string(step.number) + touched);
  }
  static std::string valueOf(const node* cell) {
    return cell == nullptr ? " null" : " " + std::to_string(cell->data);
  }
  void operator()(const common::StepOf& step) const { note(step, ""); }
  void operator()(const common::StepOf& step, const node* cell) const { note(step, valueOf(cell)); }
  void operator()(const common::StepOf& step, const node* first, const node* second) const {
    note(step, valueOf(first) + valueOf(second));
  }
  void operator()(const common::StepOf& step, const node* cell, std::int32_t min) const {
    note(step, valueOf(cell) + " min " + std::to_string(min));
  }
  void operator()(const common::StepOf& step, std::int32_t moved) const {
    note(step, " moved " + std::to_string(moved));
  }
};

TEST_F(Ring, TheWatcherSeesEachLinkOfAnInsertion) {
  std::vector<std::string> notes;
  insertAtFirst(&head, 5, NoteSteps{&notes});
  insertAtFirst(&head, 8, NoteSteps{&notes});
  insertAtEnd(&head, 3, NoteSteps{&notes});
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "linkBeforeHead 2 5", "insertAtFirst 2 5",                         // 5
                       "linkBeforeHead 3 5 8", "linkBeforeHead 4 8", "insertAtFirst 2 8", // 8 5
                       "linkBeforeHead 3 5 3", "linkBeforeHead 4 3"}));                   // 8 5 3
  EXPECT_EQ(values(head), (Values{8, 5, 3}));
}

struct WatchedRemovalCase {
  std::string name;
  Values ring;
  std::int32_t value;
  std::vector<std::string> notes;
};

void PrintTo(const WatchedRemovalCase& c, std::ostream* os) {
  *os << c.name;
}

class WatchedRemoval : public Ring, public ::testing::WithParamInterface<WatchedRemovalCase> {};

TEST_P(WatchedRemoval, ShowsTheCellTakenOutAndTheCellLinkedPastItThenTheRelease) {
  const WatchedRemovalCase& c = GetParam();
  build(c.ring);
  std::vector<std::string> notes;
  remove(&head, c.value, NoteSteps{&notes});
  EXPECT_EQ(notes, c.notes);
}

const std::vector<WatchedRemovalCase> watchedRemovalCases = {
    {"Head", {1, 12, 7, 3}, 1, {"remove 2 1 3", "remove 5"}},
    {"OnlyCell", {6}, 6, {"remove 2 6 null", "remove 5"}},
    {"Middle", {1, 12, 7, 3}, 7, {"remove 4 7 12", "remove 5"}},
    {"Last", {1, 12, 7, 3}, 3, {"remove 4 3 7", "remove 5"}},
    {"Absent", {1, 2}, 9, {}},
    {"EmptyRing", {}, 9, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WatchedRemoval, ::testing::ValuesIn(watchedRemovalCases),
                         caseName<WatchedRemovalCase>);

TEST_F(Ring, TheWatcherSeesEveryComparisonOfEachRoundAndTheValueItMoves) {
  build({4, 9, 2});
  std::vector<std::string> notes;
  selectionSort(&head, &sorted, NoteSteps{&notes});
  EXPECT_EQ(notes, (std::vector<std::string>{
                       // Round 1 scans 9 and 2 after the head 4, then moves 2.
                       "selectionSort 1 9 min 4", "selectionSort 1 2 min 2", "linkBeforeHead 2 2",
                       "remove 4 2 9", "remove 5", "selectionSort 3 moved 2",
                       // Round 2: the ring is 4 9.
                       "selectionSort 1 9 min 4", "linkBeforeHead 3 2 4", "linkBeforeHead 4 4",
                       "remove 2 4 9", "remove 5", "selectionSort 3 moved 4",
                       // Round 3: the ring is 9 alone, so nothing is compared.
                       "linkBeforeHead 3 4 9", "linkBeforeHead 4 9", "remove 2 9 null", "remove 5",
                       "selectionSort 3 moved 9"}));
  EXPECT_EQ(values(sorted), (Values{2, 4, 9}));
}

// --- Release ---

TEST_F(Ring, ReleaseEmptiesTheRing) {
  build({1, 2, 3, 4});
  release(&head);
  EXPECT_EQ(head, nullptr);
  release(&head); // an empty ring releases nothing
  EXPECT_EQ(head, nullptr);
}

} // namespace
