// Unit tests of the recursive list walks: the count and the printed values of various lists,
// and the trace of the release, which names every cell, last first, by the address it had.
#include "chainwalk/chainwalk.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace chainwalk;

// Links `values` into a list in order and returns its first cell (null for no values).
node* makeList(const std::vector<std::int32_t>& values) {
  node* head = nullptr;
  node** link = &head;
  for (std::int32_t x : values) {
    *link = makeCell(x);
    link = &(*link)->next;
  }
  return head;
}

// The addresses of the cells from `Head` to the end, taken while they are still held.
std::vector<std::uintptr_t> addressesOf(const node* Head) {
  std::vector<std::uintptr_t> addresses;
  for (const node* cell = Head; cell != nullptr; cell = cell->next) {
    addresses.push_back(reinterpret_cast<std::uintptr_t>(cell));
  }
  return addresses;
}

// The trace the release of cells at `addresses` (first cell first) must write.
std::string expectedTrace(const std::vector<std::uintptr_t>& addresses) {
  std::string trace = "Empty list\nHead = 0\n\n";
  for (auto it = addresses.rbegin(); it != addresses.rend(); ++it) {
    trace += "Head = " + common::pointerForm(*it) + "\n\n";
  }
  return trace;
}

struct ListCase {
  std::vector<std::int32_t> values;
  std::string printed;
};

// Names each case by its values, e.g. ".../8_11_32" (".../empty" for no values).
void PrintTo(const ListCase& c, std::ostream* os) {
  if (c.values.empty()) {
    *os << "empty";
  }
  for (std::size_t i = 0; i < c.values.size(); ++i) {
    *os << (i == 0 ? "" : "_") << c.values[i];
  }
}

class ListWalk : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListWalk, CountsAndPrintsEveryCellThenReleasesThemLastFirst) {
  const ListCase& c = GetParam();
  node* head = makeList(c.values);

  EXPECT_EQ(count_list_recursive(head), static_cast<std::int32_t>(c.values.size()));

  std::ostringstream printed;
  print_list_recursive(head, printed);
  EXPECT_EQ(printed.str(), c.printed);

  // Walking left the list as it was: release it and check the trace against its addresses.
  const std::vector<std::uintptr_t> addresses = addressesOf(head);
  ASSERT_EQ(addresses.size(), c.values.size());
  std::ostringstream trace;
  delete_recursive(head, trace);
  EXPECT_EQ(trace.str(), expectedTrace(addresses));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListWalk,
    ::testing::Values(ListCase{{}, ""}, ListCase{{7}, "7 "}, ListCase{{0, -4}, "0 -4 "},
                      ListCase{{3, 1, 4, 1, 5}, "3 1 4 1 5 "},
                      ListCase{{8, 11, 32, 76, 52}, "8 11 32 76 52 "},
                      ListCase{{2147483647, -2147483647 - 1}, "2147483647 -2147483648 "}));

// The release trace of n cells, line by line: the end first, then one pair of lines per cell
// from the last back to the first.
class ReleaseTrace : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ReleaseTrace, WritesOneHeadLinePerLevelEachFollowedByAnEmptyLine) {
  const std::size_t n = GetParam();
  std::vector<std::int32_t> values;
  for (std::size_t i = 0; i < n; ++i) {
    values.push_back(static_cast<std::int32_t>(i));
  }
  node* head = makeList(values);
  const std::vector<std::uintptr_t> addresses = addressesOf(head);

  std::ostringstream trace;
  delete_recursive(head, trace);

  std::istringstream lines(trace.str());
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "Empty list");
  for (std::size_t level = 0; level <= n; ++level) {
    // Level 0 met the end; level k released the k-th cell counted from the last one.
    const std::string expected =
        level == 0 ? "Head = 0" : "Head = " + common::pointerForm(addresses[n - level]);
    ASSERT_TRUE(std::getline(lines, line)) << "level " << level;
    EXPECT_EQ(line, expected) << "level " << level;
    ASSERT_TRUE(std::getline(lines, line)) << "level " << level;
    EXPECT_EQ(line, "") << "level " << level;
  }
  EXPECT_FALSE(std::getline(lines, line)) << "extra line: " << line;
  EXPECT_EQ(trace.str().back(), '\n') << "the last empty line ends with a line break";
}

INSTANTIATE_TEST_SUITE_P(Lengths, ReleaseTrace, ::testing::Values(0u, 1u, 2u, 5u, 200u));

TEST(ReleaseTraceOfEmptyList, IsExactlyTheEndLevel) {
  std::ostringstream trace;
  delete_recursive(nullptr, trace);
  EXPECT_EQ(trace.str(), "Empty list\nHead = 0\n\n");
}

TEST(ListWalkOfPartOfAList, StartsFromTheCellItIsGiven) {
  node* head = makeList({1, 2, 3, 4});
  node* third = head->next->next;
  EXPECT_EQ(count_list_recursive(third), 2);
  std::ostringstream printed;
  print_list_recursive(third, printed);
  EXPECT_EQ(printed.str(), "3 4 ");

  // Release the tail from the third cell on; the first two cells must stay intact.
  const std::vector<std::uintptr_t> tail = addressesOf(third);
  head->next->next = nullptr;
  std::ostringstream trace;
  delete_recursive(third, trace);
  EXPECT_EQ(trace.str(), expectedTrace(tail));
  EXPECT_EQ(count_list_recursive(head), 2);

  delete_recursive(head, trace);
}

// A watcher that notes every call: the step, and the cells or addresses it was shown.
struct Noted {
  std::string step; // "linkInOrder 2", ...
  std::uintptr_t first = 0;
  std::uintptr_t second = 0;
  std::int32_t value = 0; // the value of a cell it was shown while held
};

struct NoteSteps {
  std::vector<Noted>* notes;

  void operator()(const common::StepOf& step, const node* head, const node* cell) const {
    notes->push_back(Noted{std::string(step.operation) + " " + std::to_string(step.number),
                           reinterpret_cast<std::uintptr_t>(head),
                           reinterpret_cast<std::uintptr_t>(cell), cell->data});
  }
  void operator()(const common::StepOf& step, const node* given) const {
    notes->push_back(Noted{std::string(step.operation) + " " + std::to_string(step.number),
                           reinterpret_cast<std::uintptr_t>(given), 0,
                           given == nullptr ? 0 : given->data});
  }
  void operator()(const common::StepOf& step, std::uintptr_t address) const {
    notes->push_back(
        Noted{std::string(step.operation) + " " + std::to_string(step.number), address, 0, 0});
  }
};

TEST(LinkInOrder, LinksTheScenarioValuesInTheirOrder) {
  node* head = linkInOrder(scenario, std::size(scenario));
  std::ostringstream printed;
  print_list_recursive(head, printed);
  EXPECT_EQ(printed.str(), "8 11 32 76 52 ");
  std::ostringstream trace;
  delete_recursive(head, trace);
}

TEST(LinkInOrder, OfNoValuesIsTheEmptyListAndWatchesNothing) {
  std::vector<Noted> notes;
  EXPECT_EQ(linkInOrder(scenario, 0, NoteSteps{&notes}), nullptr);
  EXPECT_TRUE(notes.empty());
}

TEST(LinkInOrder, TheWatcherSeesEachCellMadeThenLinkedAfterTheLastOne) {
  const std::int32_t values[] = {4, -1, 9};
  std::vector<Noted> notes;
  node* head = linkInOrder(values, std::size(values), NoteSteps{&notes});
  const std::vector<std::uintptr_t> cells = addressesOf(head);
  ASSERT_EQ(cells.size(), 3u);
  ASSERT_EQ(notes.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Noted& made = notes[2 * i];
    const Noted& linked = notes[2 * i + 1];
    EXPECT_EQ(made.step, "linkInOrder 1");
    EXPECT_EQ(made.second, cells[i]);
    EXPECT_EQ(made.value, values[i]);
    EXPECT_EQ(made.first, i == 0 ? 0 : cells[0]) << "the head so far";
    EXPECT_EQ(linked.step, "linkInOrder 2");
    EXPECT_EQ(linked.first, cells[0]);
    EXPECT_EQ(linked.second, cells[i]);
  }
  std::ostringstream trace;
  delete_recursive(head, trace);
}

// Every level of the release, as the watcher sees it: each level given its cell on the way
// down, the end met, then on the way back up each cell released (last first) and traced.
class ReleaseSteps : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ReleaseSteps, AreTheDescentTheEndThenEachReleaseLastFirst) {
  const std::size_t n = GetParam();
  std::vector<std::int32_t> values;
  for (std::size_t i = 0; i < n; ++i) {
    values.push_back(static_cast<std::int32_t>(10 * i + 1));
  }
  node* head = makeList(values);
  const std::vector<std::uintptr_t> addresses = addressesOf(head);
  std::vector<Noted> notes;
  std::ostringstream trace;
  delete_recursive(head, trace, NoteSteps{&notes});

  std::vector<Noted> expected;
  for (std::size_t i = 0; i < n; ++i) {
    expected.push_back(Noted{"delete_recursive 1", addresses[i], 0, values[i]});
  }
  expected.push_back(Noted{"delete_recursive 1", 0, 0, 0});
  expected.push_back(Noted{"delete_recursive 2", 0, 0, 0});
  expected.push_back(Noted{"delete_recursive 4", 0, 0, 0});
  for (std::size_t i = n; i-- > 0;) {
    expected.push_back(Noted{"delete_recursive 3", addresses[i], 0, 0});
    expected.push_back(Noted{"delete_recursive 4", addresses[i], 0, 0});
  }
  ASSERT_EQ(notes.size(), expected.size());
  for (std::size_t k = 0; k < notes.size(); ++k) {
    SCOPED_TRACE("call " + std::to_string(k));
    EXPECT_EQ(notes[k].step, expected[k].step);
    EXPECT_EQ(notes[k].first, expected[k].first);
    EXPECT_EQ(notes[k].value, expected[k].value);
  }
  EXPECT_EQ(trace.str(), expectedTrace(addresses)) << "watching leaves the trace as it is";
}

INSTANTIATE_TEST_SUITE_P(Lengths, ReleaseSteps, ::testing::Values(0u, 1u, 3u, 5u));

TEST(MakeCell, HoldsTheValueAndLinksToNothing) {
  node* cell = makeCell(-9);
  EXPECT_EQ(cell->data, -9);
  EXPECT_EQ(cell->next, nullptr);
  delete cell;
}

} // namespace
