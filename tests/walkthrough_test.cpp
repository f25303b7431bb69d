// Unit tests of walkthrough: the drawings of each structure on small fixtures that show the
// faults a learner must be able to see (a two-child deletion, the root deleted with one child,
// equal keys to the right, a wrong parent link, a ring after its head is removed, a heap after a
// sift-down that stops early, empty structures); the sift exchanges read off the heap; the
// command line and its refusals; and every line of every walkthrough fitting an 80-column
// console in plain ASCII, over many seeds and the largest inputs.
#include "command_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;

// --- Lines that fit a console ---

// Fails the test for each line of `text` wider than 80 columns, holding a byte that is not
// printable ASCII, or ending in a space.
void expectFitsConsole(const std::string& text, const std::string& what) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    EXPECT_LE(line.size(), 80U) << what << ", line " << number << ": " << line;
    for (const char c : line) {
      EXPECT_TRUE(c >= ' ' && c <= '~') << what << ", line " << number << " holds byte "
                                        << static_cast<int>(static_cast<unsigned char>(c));
    }
    EXPECT_TRUE(line.empty() || line.back() != ' ') << what << ", line " << number << " ends in a "
                                                    << "space: '" << line << "'";
  }
}

// The length of the longest line of `text`.
std::size_t widestLine(const std::string& text) {
  std::istringstream lines(text);
  std::size_t widest = 0;
  for (std::string line; std::getline(lines, line);) {
    widest = std::max(widest, line.size());
  }
  return widest;
}

// Returns `text` with each sentence wrapped by say() joined back into one line.
std::string oneLine(std::string text) {
  for (std::size_t at = text.find("\n  "); at != std::string::npos; at = text.find("\n  ", at)) {
    text.replace(at, 3, " ");
  }
  return text;
}

// Runs walkthrough on `args` and returns what it wrote on standard output, expecting status 0
// and nothing on standard error.
std::string walk(const std::vector<std::string>& args, std::uint32_t clockSeed = 1) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run(args, out, err, clockSeed), 0);
  EXPECT_EQ(err.str(), "");
  return out.str();
}

TEST(Text, WrappedLinesBreakBetweenWordsAndKeepUnbrokenSpaces) {
  std::ostringstream out;
  std::vector<std::string> words(30, "abcd");
  words[3] = std::string("7") + unbrokenSpace + "(slot" + unbrokenSpace + "3)";
  writeWrapped(out, "> ", "    ", words);
  EXPECT_EQ(out.str(),
            "> abcd abcd abcd 7 (slot 3) abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd\n"
            "    abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd\n"
            "    abcd\n");
  std::ostringstream eighty;
  writeWrapped(eighty, "+", "", std::vector<std::string>(16, "abcd"));
  EXPECT_EQ(eighty.str(), "+abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd "
                          "abcd abcd\n"); // exactly 80 columns: still one line
}

// --- orchard ---

// A tree of orchard's that hands its nodes back when it goes out of scope.
struct OrchardTree {
  orchard::FruitPtr root = nullptr;

  explicit OrchardTree(const std::vector<std::int32_t>& keys) {
    for (const std::int32_t key : keys) {
      orchard::FruitPtr z = new orchard::fruit{};
      z->mellowness = key;
      orchard::Tree_Insertion(&root, z);
    }
  }
  OrchardTree(const OrchardTree&) = delete;
  OrchardTree& operator=(const OrchardTree&) = delete;
  ~OrchardTree() { orchard::Tree_Release(&root); }

  // Deletes the node a search for `k` finds and releases the node spliced out.
  void erase(std::int32_t k) {
    const orchard::FruitPtr z = orchard::Tree_Search(root, k);
    ASSERT_NE(z, nullptr) << k;
    delete orchard::Tree_Deletion(&root, z);
  }

  std::string drawing() const {
    std::ostringstream out;
    drawOrchard(out, root);
    return out.str();
  }
};

struct OrchardDrawingCase {
  const char* name;
  std::vector<std::int32_t> keys;
  std::vector<std::int32_t> deletions;
  const char* drawing;
};

class OrchardDrawing : public testing::TestWithParam<OrchardDrawingCase> {};

TEST_P(OrchardDrawing, ShowsTheTreeItsLinksMake) {
  OrchardTree tree(GetParam().keys);
  for (const std::int32_t k : GetParam().deletions) {
    tree.erase(k);
  }
  EXPECT_EQ(tree.drawing(), GetParam().drawing);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OrchardDrawing,
    testing::Values(OrchardDrawingCase{"empty", {}, {}, "(empty tree)\n"},
                    OrchardDrawingCase{"only_node_deleted", {50}, {50}, "(empty tree)\n"},
                    OrchardDrawingCase{"three_levels",
                                       {50, 30, 70, 20, 40, 60, 80},
                                       {},
                                       "    .-- 80\n"
                                       ".-- 70\n"
                                       "|   `-- 60\n"
                                       "50\n"
                                       "|   .-- 40\n"
                                       "`-- 30\n"
                                       "    `-- 20\n"},
                    // The successor 60 is spliced out, its right child 65 takes its place under 70,
                    // and the key 60 moves into the root node.
                    OrchardDrawingCase{"two_child_deletion",
                                       {50, 30, 70, 60, 80, 65},
                                       {50},
                                       "    .-- 80\n"
                                       ".-- 70\n"
                                       "|   `-- 65\n"
                                       "60\n"
                                       "`-- 30\n"},
                    OrchardDrawingCase{"root_deleted_with_one_child",
                                       {50, 30, 20, 40},
                                       {50},
                                       ".-- 40\n"
                                       "30\n"
                                       "`-- 20\n"},
                    OrchardDrawingCase{"leaf_deleted", {50, 30, 70}, {30}, ".-- 70\n50\n"},
                    OrchardDrawingCase{"equal_keys_to_the_right",
                                       {50, 50, 30, 50},
                                       {},
                                       "    .-- 50\n"
                                       ".-- 50\n"
                                       "50\n"
                                       "`-- 30\n"},
                    // A search finds the equal key nearest the root; it has one child, the next 50.
                    OrchardDrawingCase{
                        "one_of_equal_keys_deleted", {50, 50, 50}, {50}, ".-- 50\n50\n"},
                    OrchardDrawingCase{"left_chain",
                                       {3, 2, 1},
                                       {},
                                       "3\n"
                                       "`-- 2\n"
                                       "    `-- 1\n"}),
    [](const testing::TestParamInfo<OrchardDrawingCase>& param) { return param.param.name; });

TEST(OrchardDrawingLinks, AParentLinkThatNamesAnotherNodeIsLabelled) {
  OrchardTree tree({50, 30, 70});
  orchard::FruitPtr right = tree.root->rightPtr;
  right->parentPtr = tree.root->leftPtr;
  EXPECT_EQ(tree.drawing(), ".-- 70 (parent link wrong)\n50\n`-- 30\n");
  right->parentPtr = tree.root;
}

TEST(OrchardDrawingLinks, ALinkBackUpTheTreeIsCutOffInsteadOfFollowedForever) {
  OrchardTree tree({50, 70});
  tree.root->rightPtr->rightPtr = tree.root;
  const std::string drawing = tree.drawing();
  tree.root->rightPtr->rightPtr = nullptr;
  EXPECT_NE(drawing.find("... (deeper than 63 levels)"), std::string::npos);
}

TEST(OrchardDrawingWidth, TwentySortedKeysBelow200MakeAChainThatStillFits) {
  std::vector<std::int32_t> ascending;
  std::vector<std::int32_t> descending;
  for (std::int32_t key = 180; key <= 199; ++key) {
    ascending.push_back(key);
    descending.insert(descending.begin(), key);
  }
  for (const auto& keys : {ascending, descending}) {
    const std::string drawing = OrchardTree(keys).drawing();
    expectFitsConsole(drawing, "chain of twenty keys");
    EXPECT_EQ(widestLine(drawing), 79U); // the deepest key starts at column 76
  }
}

TEST(OrchardSuccessorPath, GoesDownTheRightSubtreeOrClimbsFromARightChild) {
  OrchardTree tree({50, 30, 70, 60, 80, 65});
  const orchard::fruit* root = tree.root;
  EXPECT_EQ(successorPath(root), (std::vector<std::int32_t>{50, 70, 60}));
  const orchard::fruit* node65 = root->rightPtr->leftPtr->rightPtr;
  EXPECT_EQ(successorPath(node65), (std::vector<std::int32_t>{65, 60, 70}));
  const orchard::fruit* node80 = root->rightPtr->rightPtr;
  EXPECT_EQ(successorPath(node80), (std::vector<std::int32_t>{80, 70, 50})); // past the root
  EXPECT_EQ(successorPath(root->leftPtr), (std::vector<std::int32_t>{30, 50}));
}

TEST(OrchardChoices, PickAKeyWithARightSubtreeAndANodeWithTwoChildren) {
  OrchardTree tree({50, 30, 70, 60, 80, 65, 20});
  EXPECT_EQ(chooseSuccessorQuery(tree.root), 50); // its right subtree goes left to 60
  EXPECT_EQ(chooseDeletion(tree.root), 50);
  OrchardTree shallow({50, 30, 70, 80});
  EXPECT_EQ(chooseSuccessorQuery(shallow.root), 50);
  EXPECT_EQ(chooseDeletion(shallow.root), 50); // two children, successor its own right child
  OrchardTree leftChain({50, 40, 30});
  EXPECT_EQ(chooseSuccessorQuery(leftChain.root), 50); // no right subtree anywhere: the root
  EXPECT_EQ(chooseDeletion(leftChain.root), 50);
  // 60 holds two children with a deeper successor; the root 10 has no left child.
  OrchardTree deeper({10, 60, 40, 90, 70});
  EXPECT_EQ(chooseSuccessorQuery(deeper.root), 10);
  EXPECT_EQ(chooseDeletion(deeper.root), 60);
}

TEST(OrchardWalk, AKeyHeldTwiceIsItsOwnSuccessor) {
  // The second 60 sits in the first one's right subtree and has no left child.
  OrchardTree tree({60, 60, 70, 65});
  EXPECT_EQ(chooseSuccessorQuery(tree.root), 60);
  std::ostringstream out;
  showSuccessor(out, tree.root, 60);
  EXPECT_EQ(out.str(),
            "60 has a right subtree, so its successor is the leftmost node there: one step\n"
            "  right, then left while there is a left child:\n"
            "  60 -> 60\n"
            "The successor of 60 is 60.\n");
}

TEST(OrchardWalk, AClimbPastTheRootMeansNoSuccessor) {
  OrchardTree tree({50, 30, 70, 60});
  std::ostringstream out;
  showSuccessor(out, tree.root, 70);
  EXPECT_EQ(out.str(),
            "70 has no right subtree, so the search climbs the parent links while it comes up\n"
            "  from a right child:\n"
            "  70 -> 50\n"
            "The climb ran past the root: 70 has no successor.\n");
}

TEST(OrchardWalk, ADeletionOfTwoChildrenSaysWhichNodeGoesAndWhichKeyMoves) {
  OrchardTree tree({50, 30, 70, 60, 80, 65});
  std::ostringstream out;
  showDeletion(out, &tree.root, 50);
  EXPECT_EQ(out.str(),
            "50 has two children, so its node keeps its place: its successor 60 (the leftmost\n"
            "  node of its right subtree) is spliced out and its right child 65 takes its\n"
            "  place, and the key 60 moves into the node that held 50.\n"
            "Tree_Deletion hands back the node that held 60, which is released. The tree now:\n"
            "\n"
            "    .-- 80\n"
            ".-- 70\n"
            "|   `-- 65\n"
            "60\n"
            "`-- 30\n"
            "\n");
}

TEST(OrchardWalk, TheRootDeletedWithOneChildHandsItsPlaceToThatChild) {
  OrchardTree tree({50, 30, 20});
  std::ostringstream out;
  showDeletion(out, &tree.root, 50);
  EXPECT_EQ(out.str().substr(0, out.str().find("Tree_Deletion")),
            "50 has one child, 30: its node is spliced out and that child takes its place as\n"
            "  the root.\n");
  EXPECT_EQ(tree.drawing(), "30\n`-- 20\n");
}

TEST(OrchardWalk, ANumberThatIsNotAKeyLeavesTheTreeAsItIs) {
  OrchardTree tree({50, 30});
  std::ostringstream out;
  showDeletion(out, &tree.root, 31);
  showSuccessor(out, tree.root, 31);
  EXPECT_EQ(out.str(),
            "31 is not a key of the tree: nothing is deleted and the tree stays as drawn\n"
            "  above.\n"
            "\n"
            "31 is not a key of the tree, so it has no successor to find.\n");
  EXPECT_EQ(tree.drawing(), "50\n`-- 30\n");
}

TEST(OrchardWalk, EverySeedShowsTheChosenCasesWithinTheConsole) {
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    const std::string text = walk({"orchard", "--seed", std::to_string(seed)});
    expectFitsConsole(text, "orchard seed " + std::to_string(seed));
    // The keys again, drawn independently: twenty values of std::mt19937 modulo 200.
    std::mt19937 engine(seed);
    std::vector<std::int32_t> keys;
    for (int i = 0; i < 20; ++i) {
      keys.push_back(static_cast<std::int32_t>(engine() % 200));
    }
    OrchardTree tree(keys);
    bool twoChildren = false;
    bool rightSubtree = false;
    std::vector<const orchard::fruit*> waiting{tree.root};
    while (!waiting.empty()) {
      const orchard::fruit* node = waiting.back();
      waiting.pop_back();
      twoChildren = twoChildren || (node->leftPtr != nullptr && node->rightPtr != nullptr);
      rightSubtree = rightSubtree || node->rightPtr != nullptr;
      for (const orchard::fruit* child : {node->leftPtr, node->rightPtr}) {
        if (child != nullptr) {
          waiting.push_back(child);
        }
      }
    }
    if (twoChildren) {
      EXPECT_NE(text.find(" has two children, so its node keeps its place"), std::string::npos)
          << "seed " << seed;
    }
    if (rightSubtree) {
      EXPECT_NE(text.find(" has a right subtree, so its successor"), std::string::npos)
          << "seed " << seed;
    }
    EXPECT_NE(text.find("Tree_Inorder lists the 19 keys left"), std::string::npos) << seed;
  }
}

TEST(OrchardWalk, GivenNumbersAtTheEdgesStayWithinTheConsole) {
  for (const char* successor : {"-2147483648", "0", "199", "2147483647"}) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      const std::string text =
          walk({"orchard", "--seed", std::to_string(seed), successor, successor});
      expectFitsConsole(text, std::string("orchard ") + successor);
    }
  }
}

TEST(OrchardWalk, WithoutASeedTheClockSeedIsWrittenFirst) {
  const std::string text = walk({"orchard"}, 2147483647);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "orchard, seed 2147483647 (replay: walkthrough orchard --seed 2147483647)");
  EXPECT_EQ(text, walk({"orchard", "--seed", "2147483647"}, 99));
  const std::string small = walk({"orchard"}, 123456);
  EXPECT_EQ(small.substr(0, small.find('\n')),
            "orchard, seed 123456 (replay: walkthrough orchard --seed 123456)");
}

// Returns the whole numbers of `text` between the first `from` and the `to` after it.
std::vector<std::int32_t> numbersBetween(const std::string& text, const std::string& from,
                                         const std::string& to) {
  const std::size_t start = text.find(from);
  const std::size_t end = text.find(to, start);
  EXPECT_NE(start, std::string::npos) << from;
  EXPECT_NE(end, std::string::npos) << to;
  std::istringstream words(text.substr(start + from.size(), end - start - from.size()));
  std::vector<std::int32_t> numbers;
  for (std::int32_t number = 0; words >> number;) {
    numbers.push_back(number);
  }
  return numbers;
}

TEST(OrchardWalk, DrawsTheKeysThatOrchardDrawsForTheSameSeed) {
  for (const std::uint32_t seed : {0U, 1U, 7U, 5489U, 2147483647U}) {
    std::vector<std::int32_t> walked =
        numbersBetween(walk({"orchard", "--seed", std::to_string(seed)}),
                       "goes to its right):", "The tree, drawn");
    std::sort(walked.begin(), walked.end());
    std::istringstream in("x");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(orchard::run(in, out, err, seed), 1);
    EXPECT_EQ(walked, numbersBetween("listing " + out.str(), "listing", "The minimum"))
        << "seed " << seed;
    EXPECT_EQ(walked.size(), 20U) << "seed " << seed;
  }
}

// --- sapling ---

TEST(SaplingWalk, EveryKeyIsLinkedOrLeftOutAndTheTreeDrawnAfterEachLink) {
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    const std::string text = walk({"sapling", "--seed", std::to_string(seed)});
    expectFitsConsole(text, "sapling seed " + std::to_string(seed));
    std::mt19937 engine(seed);
    std::set<std::uint32_t> distinct;
    for (int i = 0; i < 10; ++i) {
      distinct.insert(static_cast<std::uint32_t>(engine() % 50));
    }
    std::size_t linked = 0;
    std::size_t leftOut = 0;
    for (std::size_t at = text.find(", linked as the "); at != std::string::npos;
         at = text.find(", linked as the ", at + 1)) {
      ++linked;
    }
    for (std::size_t at = text.find(" is already in the tree, so it is left out");
         at != std::string::npos; at = text.find(" is already in the tree", at + 1)) {
      ++leftOut;
    }
    EXPECT_EQ(linked, distinct.size()) << "seed " << seed;
    EXPECT_EQ(leftOut, 10 - distinct.size()) << "seed " << seed;
  }
}

TEST(SaplingDrawing, ShowsSmallerKeysBelowAndGreaterAbove) {
  sapling::tree_el* root = nullptr;
  for (const std::int32_t key : {30, 20, 40, 35}) {
    sapling::tree_el* item = new sapling::tree_el{};
    item->val = key;
    ASSERT_TRUE(sapling::insert(&root, item));
  }
  std::ostringstream out;
  drawSapling(out, root);
  EXPECT_EQ(out.str(), ".-- 40\n|   `-- 35\n30\n`-- 20\n");
  EXPECT_EQ(parentOf(root, root->right->left), root->right);
  EXPECT_EQ(parentOf(root, root), nullptr);
  sapling::release(&root);
  std::ostringstream empty;
  drawSapling(empty, root);
  EXPECT_EQ(empty.str(), "(empty tree)\n");
}

TEST(SaplingWalk, ListsTheKeysThatSaplingListsForTheSameSeed) {
  for (const std::uint32_t seed : {0U, 1U, 7U, 5489U, 2147483647U}) {
    const std::vector<std::int32_t> walked = numbersBetween(
        walk({"sapling", "--seed", std::to_string(seed)}), "keys in order:", "release hands");
    std::ostringstream out;
    EXPECT_EQ(sapling::run(out, seed), 0);
    EXPECT_EQ(walked, numbersBetween("listing " + out.str() + " end", "listing", " end"))
        << "seed " << seed;
  }
}

// --- heapdrill ---

// Empties heapdrill's heap and inserts `values`.
void fillHeap(const std::vector<std::int32_t>& values) {
  heapdrill::reset();
  for (const std::int32_t x : values) {
    heapdrill::insert(x);
  }
}

std::string heapDrawing() {
  std::ostringstream out;
  drawHeap(out);
  return out.str();
}

TEST(HeapDrawing, TheWorkedExampleAsSlotsAndAsATree) {
  fillHeap({4, 9, 1, 7, 3});
  EXPECT_EQ(heapDrawing(), "slot  1 2 3 4 5\n"
                           "value 1 3 4 9 7\n"
                           "\n"
                           ".-- 4 (slot 3)\n"
                           "1 (slot 1)\n"
                           "|   .-- 7 (slot 5)\n"
                           "`-- 3 (slot 2)\n"
                           "    `-- 9 (slot 4)\n");
}

TEST(HeapDrawing, AnEmptyHeapIsSaidToBeEmpty) {
  fillHeap({});
  EXPECT_EQ(heapDrawing(), "(empty heap)\n");
}

TEST(HeapDrawing, ASiftDownThatStopsEarly) {
  fillHeap({1, 2, 3, 8, 9, 4, 5});
  std::ostringstream out;
  showRemoval(out);
  EXPECT_EQ(out.str(),
            "Remove the smallest: remove answers 1, taken from slot 1; the last element,\n"
            "  5 (slot 7), moves into slot 1 and sifts down: exchanged with its smaller child\n"
            "  2 (slot 2), and stops in slot 2: its smaller child 8 (slot 4) is not smaller.\n");
  EXPECT_EQ(heapDrawing(), "slot  1 2 3 4 5 6\n"
                           "value 2 5 3 8 9 4\n"
                           "\n"
                           ".-- 3 (slot 3)\n"
                           "|   `-- 4 (slot 6)\n"
                           "2 (slot 1)\n"
                           "|   .-- 9 (slot 5)\n"
                           "`-- 5 (slot 2)\n"
                           "    `-- 8 (slot 4)\n");
}

struct SiftCase {
  const char* name;
  std::vector<std::int32_t> before; // inserted first
  std::int32_t inserted;
  const char* said;
};

class HeapInsertion : public testing::TestWithParam<SiftCase> {};

TEST_P(HeapInsertion, SaysWhichParentsTheNewElementPassed) {
  fillHeap(GetParam().before);
  std::ostringstream out;
  showInsertion(out, GetParam().inserted);
  EXPECT_EQ(out.str(), GetParam().said);
  EXPECT_TRUE(heapdrill::isMinHeap());
}

INSTANTIATE_TEST_SUITE_P(
    Sifts, HeapInsertion,
    testing::Values(
        SiftCase{"into_empty",
                 {},
                 4,
                 "Insert 4: it goes into slot 1 and is the root; there is nothing to sift.\n"},
        SiftCase{"equal_to_parent_stays",
                 {4},
                 4,
                 "Insert 4: it goes into slot 2, the first free one, and stays: its parent\n"
                 "  4 (slot 1) is not greater.\n"},
        // Equal parents on the way: each is strictly greater than 1, so 1 passes both.
        SiftCase{"past_equal_parents",
                 {5, 5, 5},
                 1,
                 "Insert 1: it goes into slot 4, the first free one, and sifts up: exchanged with\n"
                 "  its parent 5 (slot 2), exchanged with its parent 5 (slot 1), and is now the\n"
                 "  root.\n"},
        SiftCase{"stops_below_an_equal_value",
                 {3, 5, 6},
                 3,
                 "Insert 3: it goes into slot 4, the first free one, and sifts up: exchanged with\n"
                 "  its parent 5 (slot 2), and stops below 3 (slot 1), which is not greater.\n"},
        SiftCase{"the_least_value_climbs_past_the_sentinel",
                 {-2147483647, 0},
                 -2147483648,
                 "Insert -2147483648: it goes into slot 3, the first free one, and sifts up:\n"
                 "  exchanged with its parent -2147483647 (slot 1), and is now the root.\n"}),
    [](const testing::TestParamInfo<SiftCase>& param) { return param.param.name; });

struct RemovalCase {
  const char* name;
  std::vector<std::int32_t> values;
  const char* said;
};

class HeapRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(HeapRemoval, SaysWhatMovedIntoTheRootAndWhereItStopped) {
  fillHeap(GetParam().values);
  std::ostringstream out;
  showRemoval(out);
  EXPECT_EQ(out.str(), GetParam().said);
  EXPECT_TRUE(heapdrill::isMinHeap());
}

INSTANTIATE_TEST_SUITE_P(
    Sifts, HeapRemoval,
    testing::Values(
        RemovalCase{"empty",
                    {},
                    "Remove: the heap is empty, so nothing is taken out (remove would answer the\n"
                    "  sentinel -2147483647).\n"},
        RemovalCase{"only_element",
                    {5},
                    "Remove the smallest: remove answers 5, taken from slot 1, the only element; "
                    "the\n  heap is now empty.\n"},
        RemovalCase{
            "stays_above_an_equal_child",
            {1, 3, 3},
            "Remove the smallest: remove answers 1, taken from slot 1; the last element,\n"
            "  3 (slot 3), moves into slot 1 and stays there: its only child 3 (slot 2) is\n"
            "  not smaller.\n"},
        // Two equal children: the left one comes up.
        RemovalCase{
            "left_of_equal_children",
            {1, 2, 2, 9},
            "Remove the smallest: remove answers 1, taken from slot 1; the last element,\n"
            "  9 (slot 4), moves into slot 1 and sifts down: exchanged with its smaller child\n"
            "  2 (slot 2), and stops in slot 2: it has no child.\n"},
        RemovalCase{
            "right_child_smaller",
            {1, 4, 2, 9, 8},
            "Remove the smallest: remove answers 1, taken from slot 1; the last element,\n"
            "  8 (slot 5), moves into slot 1 and sifts down: exchanged with its smaller child\n"
            "  2 (slot 3), and stops in slot 3: it has no child.\n"}),
    [](const testing::TestParamInfo<RemovalCase>& param) { return param.param.name; });

TEST(HeapDrawingWidth, ThirtyOneElementsOfTheWidestValueFitAsATree) {
  fillHeap(std::vector<std::int32_t>(31, -2147483647 - 1));
  const std::string drawing = heapDrawing();
  expectFitsConsole(drawing, "31 elements");
  EXPECT_NE(drawing.find("            .-- -2147483648 (slot 31)\n"), std::string::npos);
  fillHeap(std::vector<std::int32_t>(32, 7));
  EXPECT_NE(heapDrawing().find("(more than 31 elements: the slots alone)\n"), std::string::npos);
}

TEST(HeapDrawingWidth, NineHundredNinetyNineValuesWrapTheSlotsWithinTheConsole) {
  std::vector<std::string> args{"heapdrill"};
  for (int i = 999; i >= 1; --i) {
    args.push_back(std::to_string(i % 2 == 0 ? -2147483647 - 1 + i : 2147483647 - i));
  }
  const std::string text = walk(args);
  expectFitsConsole(text, "999 values");
  // Six columns of twelve to a row: after the removal slots 997 and 998 make the last row.
  EXPECT_NE(text.find("\nslot          997         998\n"), std::string::npos);
  const std::string end = "\n\n(more than 31 elements: the slots alone)\n";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST(HeapdrillWalk, WithoutValuesTheWorkedExampleIsInserted) {
  const std::string text = walk({"heapdrill"});
  for (const char* step :
       {"Insert 4:", "Insert 9:", "Insert 1:", "Insert 7:", "Insert 3:", "remove answers 1,"}) {
    EXPECT_NE(text.find(step), std::string::npos) << step;
  }
  EXPECT_EQ(text.find("Insert 5:"), std::string::npos);
}

// --- the stacks, the queue, the ring and the list ---

TEST(StackDrawing, ShowsTheChainFromTheTopAndTheCount) {
  common::stack stk{};
  std::ostringstream empty;
  drawStack(empty, &stk, "  ");
  EXPECT_EQ(empty.str(), "  top -> null (cnt 0)\n");
  for (const std::int32_t x : {2, 6, 1, 9}) {
    pilecap::push(x, &stk);
  }
  std::ostringstream out;
  drawStack(out, &stk, "  ");
  EXPECT_EQ(out.str(), "  top -> 9 -> 1 -> 6 -> 2 -> null (cnt 4)\n");
  ++stk.cnt; // a count that disagrees with the chain shows beside it
  std::ostringstream wrong;
  drawStack(wrong, &stk, "  ");
  EXPECT_EQ(wrong.str(), "  top -> 9 -> 1 -> 6 -> 2 -> null (cnt 5)\n");
  --stk.cnt;
  pileclone::releaseAll(&stk);
}

TEST(StackDrawing, ALongStackWrapsUnderItsFirstCell) {
  common::stack stk{};
  for (std::int32_t x = 0; x < 30; ++x) {
    pileclone::push(1000 + x, &stk);
  }
  std::ostringstream out;
  drawStack(out, &stk, "  copy       ");
  pileclone::releaseAll(&stk);
  expectFitsConsole(out.str(), "thirty cells");
  EXPECT_EQ(out.str().substr(0, 80),
            "  copy       top -> 1029 -> 1028 -> 1027 -> 1026 -> 1025 -> 1024 -> 1023 -> 1022");
  EXPECT_EQ(out.str().substr(81, 25), "                 -> 1021 ");
}

std::string stackAndQueue(const std::string& letters) {
  mirrorword::stackSpace stk;
  mirrorword::queueSpace q;
  mirrorword::initialize(&stk);
  mirrorword::initialize(&q);
  for (const char c : letters) {
    mirrorword::push(c, &stk);
    mirrorword::enqueue(c, &q);
  }
  std::ostringstream out;
  drawStackAndQueue(out, &stk, &q);
  while (!mirrorword::isEmpty_stack(&stk)) {
    mirrorword::pop(&stk);
  }
  while (!mirrorword::isEmpty_queue(&q)) {
    mirrorword::dequeue(&q);
  }
  return out.str();
}

TEST(StackAndQueueDrawing, TheStackReadsReversedAndTheQueueInOrder) {
  EXPECT_EQ(stackAndQueue("abc"), "  stack  top   [cba]  cnt 3\n  queue  front [abc]  cnt 3\n");
  EXPECT_EQ(stackAndQueue(""), "  stack  top   []  cnt 0\n  queue  front []  cnt 0\n");
  const std::string fifty = stackAndQueue(std::string(25, 'a') + std::string(25, 'Z'));
  expectFitsConsole(fifty, "fifty letters");
  EXPECT_EQ(fifty, "  stack  top   [" + std::string(25, 'Z') + std::string(25, 'a') +
                       "]  cnt 50\n  queue  front [" + std::string(25, 'a') + std::string(25, 'Z') +
                       "]  cnt 50\n");
}

TEST(MirrorwordWalk, EachPairIsTakenAndJudged) {
  const std::string text = walk({"mirrorword", "ab1a"});
  EXPECT_NE(text.find("The word's letters: aba (3 letters; 1 other bytes skipped).\n"),
            std::string::npos);
  EXPECT_NE(text.find("Pair 2: pop gives 'b', dequeue gives 'b': a match.\n"
                      "  stack  top   [a]  cnt 1\n"
                      "  queue  front [a]  cnt 1\n"),
            std::string::npos);
  EXPECT_NE(text.find("No pair differs: the string is palindrome."), std::string::npos);
  const std::string no = walk({"mirrorword", "Level"});
  EXPECT_NE(no.find("Pair 1: pop gives 'l', dequeue gives 'L': they differ.\n"), std::string::npos);
  EXPECT_NE(no.find("2 pairs differ: the string is not palindrome."), std::string::npos);
}

std::string ringDrawing(const common::node* head) {
  std::ostringstream out;
  drawRing(out, head, "  ring 1  ");
  return out.str();
}

TEST(RingDrawing, ARingAfterItsHeadIsRemoved) {
  common::node* head = nullptr;
  for (const std::int32_t x : {7, 12, 1}) {
    ringsort::insertAtFirst(&head, x);
  }
  EXPECT_EQ(ringDrawing(head), "  ring 1  head -> 1 -> 12 -> 7 -> (back to head)\n");
  ringsort::remove(&head, 1);
  EXPECT_EQ(ringDrawing(head), "  ring 1  head -> 12 -> 7 -> (back to head)\n");
  ringsort::remove(&head, 7);
  EXPECT_EQ(ringDrawing(head), "  ring 1  head -> 12 -> (back to head)\n");
  ringsort::remove(&head, 12);
  EXPECT_EQ(ringDrawing(head), "  ring 1  head -> null (empty ring)\n");
}

TEST(RingDrawing, ABrokenRingShowsWhereItBreaks) {
  common::node last{3, nullptr};
  common::node first{1, &last};
  EXPECT_EQ(ringDrawing(&first), "  ring 1  head -> 1 -> 3 -> null (the ring is broken)\n");
  common::node loop{2, nullptr};
  loop.next = &loop;
  first.next = &loop; // a loop that never comes back to the head
  const std::string drawing = ringDrawing(&first);
  expectFitsConsole(drawing, "a loop");
  EXPECT_EQ(drawing.substr(drawing.size() - 7), "-> ...\n");
}

TEST(RingsortWalk, EveryRoundMovesTheSmallestValue) {
  const std::string text = walk({"ringsort"});
  EXPECT_NE(text.find("Round 3: the smallest value in ring 1 is 5; insertAtEnd appends it to ring "
                      "2 and\n  remove takes its cell out of ring 1.\n"
                      "  ring 1  head -> 12 -> 7 -> 8 -> (back to head)\n"
                      "  ring 2  head -> 1 -> 3 -> 5 -> (back to head)\n"),
            std::string::npos);
  EXPECT_NE(text.find("selectionSort itself, on a second ring built the same way, leaves:\n"
                      "  ring 1  head -> null (empty ring)\n"
                      "  ring 2  head -> 1 -> 3 -> 5 -> 7 -> 8 -> 12 -> (back to head)\n"),
            std::string::npos);
}

TEST(ChainDrawing, EachCellAtItsAddressLinksToTheNext) {
  common::node third{32, nullptr};
  common::node second{11, &third};
  common::node first{8, &second};
  std::ostringstream out;
  drawChain(out, &first);
  const std::string at1 = common::pointerForm(&first);
  const std::string at2 = common::pointerForm(&second);
  const std::string at3 = common::pointerForm(&third);
  EXPECT_EQ(out.str(), "  head = " + at1 + "\n  " + at1 + ": data 8, next " + at2 + "\n  " + at2 +
                           ": data 11, next " + at3 + "\n  " + at3 + ": data 32, next 0\n");
  std::ostringstream empty;
  drawChain(empty, nullptr);
  EXPECT_EQ(empty.str(), "  head = 0\n");
}

TEST(ChainwalkWalk, TheReleaseTraceIsReadLevelByLevelFromTheDeepest) {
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
    const std::size_t at = text.find(part, from);
    ASSERT_NE(at, std::string::npos) << part;
    from = at + part.size();
  }
  expectFitsConsole(text, "chainwalk");
}

TEST(LineTap, HandsOverEveryLineEmptyOnesIncluded) {
  std::vector<std::string> lines;
  LineTap tap([&lines](const std::string& line) { lines.push_back(line); });
  std::ostream out(&tap);
  out << "Head = 0" << std::endl << std::endl << "ab" << 'c' << '\n' << "unfinished";
  EXPECT_EQ(lines, (std::vector<std::string>{"Head = 0", "", "abc"}));
}

TEST(AddrshowWalk, TheArrowLeadsFromAPointerToTheObjectWhoseAddressItHolds) {
  std::int32_t a = 5;
  std::int32_t* aPtr = &a;
  std::int32_t other = 7;
  std::ostringstream out;
  drawPointerPicture(out, aPtr, &a, &aPtr);
  const std::string box = "        aPtr                    a\n"
                          "      +------+              +------+\n";
  EXPECT_EQ(out.str().substr(0, box.size()), box);
  EXPECT_NE(out.str().find("      |  *---+------------->|    5 |\n"), std::string::npos);
  EXPECT_NE(out.str().find(" and holds " + common::pointerForm(&a) + ", the address of a."),
            std::string::npos);
  std::ostringstream astray;
  drawPointerPicture(astray, &other, &a, &aPtr);
  EXPECT_EQ(astray.str().find("*---+"), std::string::npos);
  EXPECT_NE(astray.str().find("      |  ?   |              |    5 |\n"), std::string::npos);
}

// --- The command line ---

struct NumberCase {
  const char* name;
  const char* argument;
  std::optional<std::int32_t> number;
};

class WholeNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumber, TakesOnlyAWholeArgumentThatIsA32BitDecimalInteger) {
  EXPECT_EQ(wholeNumber(GetParam().argument), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Arguments, WholeNumber,
                         testing::Values(NumberCase{"digits", "87", 87},
                                         NumberCase{"plus", "+7", 7},
                                         NumberCase{"least", "-2147483648", -2147483647 - 1},
                                         NumberCase{"greatest", "2147483647", 2147483647},
                                         NumberCase{"too_large", "2147483648", std::nullopt},
                                         NumberCase{"too_small", "-2147483649", std::nullopt},
                                         NumberCase{"trailing_junk", "7x", std::nullopt},
                                         NumberCase{"trailing_space", "7 ", std::nullopt},
                                         NumberCase{"leading_space", " 7", std::nullopt},
                                         NumberCase{"two_numbers", "7 8", std::nullopt},
                                         NumberCase{"empty", "", std::nullopt},
                                         NumberCase{"hexadecimal", "0x10", std::nullopt},
                                         NumberCase{"fraction", "3.5", std::nullopt},
                                         NumberCase{"sign_alone", "-", std::nullopt}),
                         [](const testing::TestParamInfo<NumberCase>& param) {
                           return param.param.name;
                         });

struct RefusalCase {
  const char* name;
  std::vector<std::string> args;
  const char* line;
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhatIsWrongThenTheUsageAndExitsWithStatus2) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run(GetParam().args, out, err, 1), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), std::string(GetParam().line) + "\n" +
                           "usage: walkthrough PROGRAM [ARGUMENT...]\n"
                           "PROGRAM is orchard, heapdrill, mirrorword, pilecap, pileclone, "
                           "chainwalk,\n"
                           "ringsort, sapling or addrshow; walkthrough --help says what each one "
                           "takes.\n");
}

INSTANTIATE_TEST_SUITE_P(
    BadUse, Refusal,
    testing::Values(
        RefusalCase{"no_argument", {}, "walkthrough: no program named"},
        RefusalCase{"unknown_program", {"Orchard"}, "walkthrough: unknown program \"Orchard\""},
        RefusalCase{"long_unknown_program",
                    {std::string(30, 'x') + "\t"},
                    "walkthrough: unknown program \"xxxxxxxxxxxxxxxxxxxx\"..."},
        RefusalCase{"unprintable_program",
                    {"a\x01\xc3\xa9"},
                    "walkthrough: unknown program \"a\\x01\\xc3\\xa9\""},
        RefusalCase{"value_not_a_number",
                    {"heapdrill", "4", "four"},
                    "walkthrough: heapdrill: \"four\" is not a 32-bit decimal integer"},
        RefusalCase{"value_beyond_32_bits",
                    {"heapdrill", "-2147483649"},
                    "walkthrough: heapdrill: \"-2147483649\" is not a 32-bit decimal integer"},
        RefusalCase{"orchard_number_with_junk",
                    {"orchard", "12;"},
                    "walkthrough: orchard: \"12;\" is not a 32-bit decimal integer"},
        RefusalCase{"orchard_three_numbers",
                    {"orchard", "1", "2", "3"},
                    "walkthrough: orchard takes at most 2 numbers, and \"3\" is one more"},
        RefusalCase{"orchard_unknown_option",
                    {"orchard", "--sed", "4"},
                    "walkthrough: orchard: unexpected argument \"--sed\""},
        RefusalCase{"seed_not_a_number",
                    {"sapling", "--seed", "12abc"},
                    "walkthrough: sapling: the seed \"12abc\" is not a 32-bit decimal integer"},
        RefusalCase{"seed_negative",
                    {"sapling", "--seed", "-1"},
                    "walkthrough: sapling: the seed -1 is negative; a seed is 0 to 2147483647"},
        RefusalCase{"seed_missing",
                    {"orchard", "5", "--seed"},
                    "walkthrough: orchard: --seed needs a number after it"},
        RefusalCase{"seed_twice",
                    {"orchard", "--seed", "1", "--seed", "1"},
                    "walkthrough: orchard: --seed is given twice"},
        RefusalCase{
            "sapling_number", {"sapling", "5"}, "walkthrough: sapling: unexpected argument \"5\""},
        RefusalCase{"heapdrill_seed",
                    {"heapdrill", "--seed", "5"},
                    "walkthrough: heapdrill: unexpected argument \"--seed\""},
        RefusalCase{
            "word_of_51_letters",
            {"mirrorword", std::string(26, 'a') + "-" + std::string(25, 'B')},
            "walkthrough: mirrorword: the word has 51 letters; the stack and the queue hold 50"},
        RefusalCase{
            "two_words", {"mirrorword", "a", "b"}, "walkthrough: mirrorword takes one word"},
        RefusalCase{
            "pileclone_argument", {"pileclone", "5"}, "walkthrough: pileclone takes no arguments"},
        RefusalCase{
            "ringsort_argument", {"ringsort", ""}, "walkthrough: ringsort takes no arguments"},
        RefusalCase{"help_argument", {"-h", "x"}, "walkthrough: -h takes no arguments"}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(CommandLine, AtMost999HeapValuesAreTaken) {
  std::vector<std::string> args(1000, "3");
  args[0] = "heapdrill";
  EXPECT_NE(walk(args).find("remove answers 3,"), std::string::npos);
  args.push_back("3");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run(args, out, err, 1), 2);
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
            "walkthrough: heapdrill: 1000 values; the heap holds at most 999");
}

TEST(CommandLine, AWordOfFiftyLettersIsTakenWhateverElseItHolds) {
  const std::string text = walk({"mirrorword", std::string(50, 'x') + std::string(200, '7')});
  EXPECT_NE(oneLine(text).find("(50 letters; 200 other bytes skipped)"), std::string::npos);
  expectFitsConsole(text, "fifty letters among digits");
}

TEST(CommandLine, HelpListsTheNinePrograms) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run({"--help"}, out, err, 1), 0);
  EXPECT_EQ(err.str(), "");
  const std::string text = out.str();
  expectFitsConsole(text, "help");
  for (const char* program : {"orchard", "heapdrill", "mirrorword", "pilecap", "pileclone",
                              "chainwalk", "ringsort", "sapling", "addrshow"}) {
    EXPECT_NE(text.find(std::string("\n  ") + program + " "), std::string::npos) << program;
  }
}

TEST(CommandLine, EveryProgramsWalkthroughFitsTheConsole) {
  for (const char* program : {"orchard", "heapdrill", "mirrorword", "pilecap", "pileclone",
                              "chainwalk", "ringsort", "sapling", "addrshow"}) {
    const std::string text = walk({program});
    EXPECT_GT(text.size(), 200U) << program;
    expectFitsConsole(text, program);
  }
}

} // namespace
