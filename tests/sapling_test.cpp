// Unit tests of the plain search tree: repeats left out, the shapes that sorted arrivals build,
// the order of the listing and the whole run for pinned seeds, with the search-tree order
// checked after every insertion; and the steps a watcher is shown by insert, plantTree and
// release.
#include "sapling/sapling.hpp"
#include "tests/support/console_streams.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace sapling;

using Keys = std::vector<std::int32_t>;

// The listing that printout should give for these distinct keys, in ascending order.
std::string linesOf(const std::set<std::int32_t>& keys) {
  std::ostringstream lines;
  for (std::int32_t key : keys) {
    lines << key << '\n';
  }
  return lines.str();
}

class Tree : public ::testing::Test {
protected:
  void TearDown() override {
    release(&root);
    EXPECT_EQ(root, nullptr);
  }

  // Inserts a new element holding `key` and releases it when it is refused, as the program
  // does. Returns whether it was linked.
  bool insertKey(std::int32_t key) {
    tree_el* item = new tree_el{key, nullptr, nullptr};
    const bool linked = insert(&root, item);
    if (!linked) {
      delete item;
    }
    EXPECT_TRUE(isSearchTree(root)) << "after inserting " << key;
    return linked;
  }

  void insertAll(const Keys& keys) {
    for (std::int32_t key : keys) {
      insertKey(key);
    }
  }

  std::string listing() const {
    std::ostringstream out;
    printout(root, out);
    return out.str();
  }

  tree_el* root = nullptr;
};

// --- The invariant check itself must see disorder, or the other tests prove nothing. ---

TEST(SearchTreeCheck, RefusesKeysOnTheWrongSideOfAnyAncestor) {
  tree_el low{2, nullptr, nullptr};
  tree_el high{8, nullptr, nullptr};
  tree_el root{5, &high, &low};
  EXPECT_TRUE(isSearchTree(&root));
  EXPECT_TRUE(isSearchTree(nullptr));

  high.val = 5; // equal to its parent, on the right
  EXPECT_FALSE(isSearchTree(&root));
  high.val = 8;

  low.val = 5; // equal to its parent, on the left
  EXPECT_FALSE(isSearchTree(&root));
  low.val = 2;

  tree_el deep{7, nullptr, nullptr}; // right of 2 but left of 5: breaks the root's bound
  low.right = &deep;
  EXPECT_FALSE(isSearchTree(&root));
  deep.val = 3;
  EXPECT_TRUE(isSearchTree(&root));

  root.right = &low; // children swapped
  root.left = &high;
  EXPECT_FALSE(isSearchTree(&root));
}

// --- Insertion ---

TEST_F(Tree, ARepeatIsRefusedWithoutChangingTheTree) {
  ASSERT_TRUE(insertKey(7));
  ASSERT_TRUE(insertKey(3));
  tree_el* const seven = root;
  tree_el* const three = root->left;

  tree_el repeat{3, nullptr, nullptr};
  EXPECT_FALSE(insert(&root, &repeat));

  EXPECT_EQ(root, seven);
  EXPECT_EQ(root->left, three);
  EXPECT_EQ(root->right, nullptr);
  EXPECT_EQ(three->left, nullptr) << "the repeat is not linked below its twin";
  EXPECT_EQ(three->right, nullptr) << "the repeat is not linked below its twin";
  EXPECT_EQ(repeat.left, nullptr);
  EXPECT_EQ(repeat.right, nullptr);
}

TEST_F(Tree, RepeatsAreListedOnce) {
  EXPECT_TRUE(insertKey(7));
  EXPECT_TRUE(insertKey(3));
  EXPECT_FALSE(insertKey(7));
  EXPECT_TRUE(insertKey(9));
  EXPECT_FALSE(insertKey(3));
  EXPECT_FALSE(insertKey(9));
  EXPECT_EQ(listing(), "3\n7\n9\n");
}

TEST_F(Tree, TenEqualKeysGiveOneElementAndOneLine) {
  EXPECT_TRUE(insertKey(4));
  for (int i = 2; i <= 10; ++i) {
    EXPECT_FALSE(insertKey(4));
  }
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->left, nullptr);
  EXPECT_EQ(root->right, nullptr);
  EXPECT_EQ(listing(), "4\n");
}

TEST_F(Tree, MixedKeysTakeTheirPlacesByOrder) {
  insertAll({5, 2, 8, 1, 3, 9});
  //       5
  //     2   8
  //    1 3    9
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->val, 5);
  ASSERT_NE(root->left, nullptr);
  ASSERT_NE(root->right, nullptr);
  EXPECT_EQ(root->left->val, 2);
  EXPECT_EQ(root->right->val, 8);
  ASSERT_NE(root->left->left, nullptr);
  ASSERT_NE(root->left->right, nullptr);
  ASSERT_NE(root->right->right, nullptr);
  EXPECT_EQ(root->left->left->val, 1);
  EXPECT_EQ(root->left->right->val, 3);
  EXPECT_EQ(root->right->left, nullptr);
  EXPECT_EQ(root->right->right->val, 9);
  EXPECT_EQ(listing(), "1\n2\n3\n5\n8\n9\n");
}

TEST_F(Tree, KeysAtTheEndsOfTheRangeAreOrderedAndListed) {
  const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
  insertAll({0, highest, lowest, -1, highest, lowest});
  EXPECT_EQ(listing(), "-2147483648\n-1\n0\n2147483647\n");
}

// --- Shapes of sorted arrivals: each builds a chain along one side. ---

struct ChainCase {
  std::string name;
  Keys arrivals;
  tree_el* tree_el::*along; // the link the chain follows
  tree_el* tree_el::*other; // the link that stays null everywhere
};

// Shows a case by its name, in test names and in failure messages.
void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.name;
}

class Chain : public Tree, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Chain, SortedArrivalsBuildAChainAndAreStillListedInAscendingOrder) {
  const ChainCase& c = GetParam();
  insertAll(c.arrivals);

  Keys chain;
  for (const tree_el* el = root; el != nullptr; el = el->*c.along) {
    chain.push_back(el->val);
    EXPECT_EQ(el->*c.other, nullptr) << "at key " << el->val;
  }
  EXPECT_EQ(chain, c.arrivals);
  EXPECT_EQ(listing(), linesOf(std::set<std::int32_t>(c.arrivals.begin(), c.arrivals.end())));
}

const std::vector<ChainCase> chainCases = {
    {"Ascending", {0, 4, 9, 17, 23, 31, 38, 42, 46, 49}, &tree_el::right, &tree_el::left},
    {"Descending", {49, 40, 33, 21, 20, 12, 7, 5, 1, 0}, &tree_el::left, &tree_el::right},
};

INSTANTIATE_TEST_SUITE_P(Cases, Chain, ::testing::ValuesIn(chainCases),
                         [](const ::testing::TestParamInfo<ChainCase>& p) { return p.param.name; });

// --- Listing ---

TEST(Printout, AnEmptyTreeListsNothing) {
  std::ostringstream out;
  printout(nullptr, out);
  EXPECT_EQ(out.str(), "");
}

// --- Release ---

TEST_F(Tree, ReleaseEmptiesTheTree) {
  insertAll({6, 3, 9, 1, 4, 8});
  release(&root);
  EXPECT_EQ(root, nullptr);
  release(&root); // an empty tree releases nothing
  EXPECT_EQ(root, nullptr);
}

// --- The steps a watcher sees ---

// A watcher that writes down each step as "OPERATION N KEY..." with the keys it was handed.
struct StepLog {
  std::vector<std::string> steps;

  void operator()(const common::StepOf& step, const tree_el* element) {
    steps.push_back(named(step) + " " + std::to_string(element->val));
  }
  void operator()(const common::StepOf& step, const tree_el* element, const tree_el* item) {
    steps.push_back(named(step) + " " + std::to_string(element->val) + " " +
                    std::to_string(item->val));
  }
  void operator()(const common::StepOf& step, std::int32_t key) {
    steps.push_back(named(step) + " " + std::to_string(key));
  }
  static std::string named(const common::StepOf& step) {
    return std::string(step.operation) + " " + std::to_string(step.number);
  }
};

struct WatchedInsertCase {
  std::string name;
  std::int32_t key;
  std::vector<std::string> steps; // as StepLog writes them
  bool linked;
};

void PrintTo(const WatchedInsertCase& c, std::ostream* os) {
  *os << c.name;
}

class WatchedInsert : public Tree, public ::testing::WithParamInterface<WatchedInsertCase> {};

TEST_P(WatchedInsert, TheWatcherSeesEachComparisonOnThePathAndTheLinkOrTheRepeat) {
  const WatchedInsertCase& c = GetParam();
  insertAll({5, 2, 8});
  tree_el* item = new tree_el{c.key, nullptr, nullptr};
  StepLog log;
  const bool linked = insert(&root, item, log);
  EXPECT_EQ(linked, c.linked);
  EXPECT_EQ(log.steps, c.steps);
  if (!linked) {
    delete item;
  }
  EXPECT_TRUE(isSearchTree(root));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchedInsert,
    ::testing::Values(
        WatchedInsertCase{"LeftThenRight", 3, {"insert 2 5 3", "insert 3 2 3", "insert 1 3"}, true},
        WatchedInsertCase{
            "RightThenRight", 9, {"insert 3 5 9", "insert 3 8 9", "insert 1 9"}, true},
        WatchedInsertCase{"RightThenLeft", 6, {"insert 3 5 6", "insert 2 8 6", "insert 1 6"}, true},
        WatchedInsertCase{"RepeatOfALeaf", 2, {"insert 2 5 2", "insert 4 2 2"}, false},
        WatchedInsertCase{"RepeatOfTheRoot", 5, {"insert 4 5 5"}, false}),
    [](const ::testing::TestParamInfo<WatchedInsertCase>& p) { return p.param.name; });

TEST(WatchedInsertIntoNothing, TheFirstElementIsLinkedAsTheRootInOneStep) {
  tree_el* root = nullptr;
  tree_el* item = new tree_el{4, nullptr, nullptr};
  StepLog log;
  EXPECT_TRUE(insert(&root, item, log));
  EXPECT_EQ(root, item);
  EXPECT_EQ(log.steps, std::vector<std::string>{"insert 1 4"});
  release(&root);
}

TEST_F(Tree, ReleaseShowsEveryKeyOnceEachAfterItsSubtrees) {
  insertAll({6, 3, 9, 1, 4, 8});
  StepLog log;
  release(&root, log);
  EXPECT_EQ(root, nullptr);
  EXPECT_EQ(log.steps, (std::vector<std::string>{"release 2 1", "release 2 4", "release 2 3",
                                                 "release 2 8", "release 2 9", "release 2 6"}));
}

TEST(PlantTree, MakesTheKeysOfTheSeedAndReleasesEachRepeatAsTheWatcherSees) {
  for (std::uint32_t seed : {0U, 2U, 5489U, 1700000000U}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 engine(seed);
    std::vector<std::string> made;
    std::vector<std::string> repeats;
    std::set<std::int32_t> keys;
    for (int i = 0; i < 10; ++i) {
      const auto key = static_cast<std::int32_t>(engine() % 50);
      made.push_back("plantTree 1 " + std::to_string(key));
      if (!keys.insert(key).second) {
        repeats.push_back("plantTree 3 " + std::to_string(key));
      }
    }

    tree_el* watched = nullptr;
    StepLog log;
    plantTree(seed, &watched, log);
    std::vector<std::string> seenMade;
    std::vector<std::string> seenRepeats;
    for (const std::string& step : log.steps) {
      if (step.rfind("plantTree 1 ", 0) == 0) {
        seenMade.push_back(step);
      } else if (step.rfind("plantTree 3 ", 0) == 0) {
        seenRepeats.push_back(step);
      }
    }
    EXPECT_EQ(seenMade, made);
    EXPECT_EQ(seenRepeats, repeats);

    std::ostringstream listing;
    printout(watched, listing);
    EXPECT_EQ(listing.str(), linesOf(keys));
    EXPECT_TRUE(isSearchTree(watched));
    release(&watched);
  }
}

// The keys given to plantKeys: each offered in the order given, a repeat left out and released.
struct PlantKeysCase {
  std::string name;
  Keys keys;
};

void PrintTo(const PlantKeysCase& c, std::ostream* os) {
  *os << c.name;
}

class PlantKeys : public ::testing::TestWithParam<PlantKeysCase> {};

TEST_P(PlantKeys, OffersEachKeyInOrderAndReleasesEachRepeatAsTheWatcherSees) {
  const Keys& keys = GetParam().keys;
  std::vector<std::string> made;
  std::vector<std::string> repeats;
  std::set<std::int32_t> kept;
  for (const std::int32_t key : keys) {
    made.push_back("plantKeys 1 " + std::to_string(key));
    if (!kept.insert(key).second) {
      repeats.push_back("plantKeys 3 " + std::to_string(key));
    }
  }
  tree_el* root = nullptr;
  StepLog log;
  plantKeys(keys, &root, log);
  std::vector<std::string> seenMade;
  std::vector<std::string> seenRepeats;
  for (const std::string& step : log.steps) {
    if (step.rfind("plantKeys 1 ", 0) == 0) {
      seenMade.push_back(step);
    } else if (step.rfind("plantKeys 3 ", 0) == 0) {
      seenRepeats.push_back(step);
    }
  }
  EXPECT_EQ(seenMade, made);
  EXPECT_EQ(seenRepeats, repeats);
  std::ostringstream listing;
  printout(root, listing);
  EXPECT_EQ(listing.str(), linesOf(kept));
  EXPECT_TRUE(isSearchTree(root));
  release(&root);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PlantKeys,
    ::testing::Values(PlantKeysCase{"one_key", {7}}, PlantKeysCase{"repeats", {5, 3, 5, 8, 3, 3}},
                      PlantKeysCase{"descending", {9, 8, 7, 6, 5, 4, 3, 2, 1}},
                      PlantKeysCase{"ends_of_the_range",
                                    {std::numeric_limits<std::int32_t>::max(),
                                     std::numeric_limits<std::int32_t>::min(), 0,
                                     std::numeric_limits<std::int32_t>::min()}}),
    [](const ::testing::TestParamInfo<PlantKeysCase>& p) { return p.param.name; });

// --- The whole run for pinned seeds ---

// The run's output worked out another way: the same ten draws from the engine, each reduced
// below 50, kept in a std::set and listed in its order.
std::string expectedRun(std::uint32_t seed, bool& hadRepeat) {
  std::mt19937 engine(seed);
  std::set<std::int32_t> keys;
  for (int i = 0; i < 10; ++i) {
    keys.insert(static_cast<std::int32_t>(engine() % 50));
  }
  hadRepeat = keys.size() < 10U;
  return linesOf(keys);
}

TEST(Run, ListsTheDistinctKeysThatTheSeedGivesInAscendingOrder) {
  int seedsWithRepeats = 0;
  for (std::uint32_t seed : {0U, 1U, 2U, 3U, 7U, 42U, 1000U, 1700000000U, 4294967295U}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    bool hadRepeat = false;
    const std::string expected = expectedRun(seed, hadRepeat);
    seedsWithRepeats += hadRepeat ? 1 : 0;

    std::ostringstream out;
    EXPECT_EQ(run(out, seed), 0);
    EXPECT_EQ(out.str(), expected);
  }
  EXPECT_GT(seedsWithRepeats, 0) << "the seeds should exercise the refusal of a repeat";
}

TEST(Run, PinnedSeedGivesItsKnownTranscript) {
  // The engine's first ten outputs for the seed 5489 are 3499211612, 581869302, 3890346734,
  // 3586334585, 545404204, 4161255391, 3922919429, 949333985, 2715962298 and 1323567403: keys
  // 12, 2, 34, 35, 4, 41, 29, 35, 48 and 3, of which 35 comes twice.
  std::ostringstream out;
  EXPECT_EQ(run(out, 5489U), 0);
  EXPECT_EQ(out.str(), "2\n3\n4\n12\n29\n34\n35\n41\n48\n");
}

TEST(Run, DrawsExactlyTenKeys) {
  // The seed 2 draws ten distinct keys, 48 37 1 44 8 29 42 15 10 11, so every draw shows as a
  // line of its own; an eleventh draw would add the key 0.
  std::ostringstream out;
  EXPECT_EQ(run(out, 2U), 0);
  EXPECT_EQ(out.str(), "1\n8\n10\n11\n15\n29\n37\n42\n44\n48\n");
}

TEST(Run, HasDeliveredTheWholeListingWhenItReturns) {
  console::HeldOutput held;
  std::ostream out(&held);
  EXPECT_EQ(run(out, 2U), 0);
  EXPECT_EQ(held.delivered, "1\n8\n10\n11\n15\n29\n37\n42\n44\n48\n");
}

} // namespace
