// Tests of the walk of orchard: snapshots of the tree and their drawings, with and without a
// step's marks; nodes named by their place; the keys chosen from a snapshot; the recorded steps
// against what orchard's operations did; the landmarks told from the steps, equal keys included;
// every seed, every step of it, within the console; the learner's own keys and their refusals;
// the questions a quiz asks; and trees too deep for one drawing, drawn folded.
#include "orchard/orchard.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "tests/support/walk_table.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/draw_tree.hpp"
#include "walkthrough/console/orchard_text.hpp"
#include "walkthrough/console/stepping.hpp"
#include "walkthrough/walks/orchard_walk.hpp"
#include "walkthrough/walks/tree_snapshot.hpp"
#include "walkthrough/walks/words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkthrough::orchard_text;
using namespace walkthrough::orchard_walk;
using namespace walkfixture;

// A tree of orchard's that hands its nodes back when it goes out of scope.
struct OrchardTree {
  // The tree owns its nodes through this pointer alone. Null means an empty tree, and several
  // tests start from that: they build an OrchardTree from an empty key list and pass the address
  // of root to plantTree or plantKeys, so that the destructor frees what orchard planted.
  orchard::FruitPtr root = nullptr;

  // Inserts the keys in the order given, and that order decides the shape: 50, 30, 70 makes a
  // balanced tree, while 3, 2, 1 makes a chain down the left. Each node comes from new, and from
  // Tree_Insertion on it belongs to the tree.
  explicit OrchardTree(const std::vector<std::int32_t>& keys) {
    for (const std::int32_t key : keys) {
      orchard::FruitPtr z = new orchard::fruit{};
      z->mellowness = key;
      orchard::Tree_Insertion(&root, z);
    }
  }
  // Copying is ruled out because two objects holding the same root would each release the same
  // nodes when they go out of scope.
  OrchardTree(const OrchardTree&) = delete;
  OrchardTree& operator=(const OrchardTree&) = delete;
  // Runs on whatever links the tree has at that moment. A test that bends a link by hand, to a
  // wrong parent or back up the tree, therefore has to put it back before the scope ends, or the
  // release would work on a tree that is no longer one.
  ~OrchardTree() { orchard::Tree_Release(&root); }

  // Deletes the node a search for `k` finds and releases the node spliced out.
  void erase(std::int32_t k) { ASSERT_TRUE(orchard::deleteKey(&root, k)) << k; }

  Part snapshot() const { return takeOrchard(root); }

  // Draws a snapshot taken now, without marks. The result is a string with no tie to the nodes, so
  // it can be kept while the tree is changed, repaired or released afterwards.
  std::string drawing() const {
    std::ostringstream out;
    drawTreePart(out, snapshot(), "(empty tree)");
    return out.str();
  }

  // The cell of the node reached from the root by `path` ('l' and 'r'), in a snapshot.
  int cellAt(const std::string& path) const {
    // The path must exist in the tree, since no link is checked for null on the way down. An empty
    // path leaves the loop unrun and gives the root; "lr" goes to the left child and then to that
    // node's right child.
    const orchard::fruit* node = root;
    for (const char side : path) {
      node = side == 'l' ? node->leftPtr : node->rightPtr;
    }
    // The number comes from a numbering taken on the spot, so it fits a snapshot of the tree as it
    // now is. After an insertion or a deletion the cells may be numbered differently, and a number
    // fetched earlier may name another node.
    const int cell = takeNumberedOrchard(root).numbers.of(node);
    EXPECT_NE(cell, nullLink) << path;
    return cell;
  }
};

// Returns the text `write` writes.
template <typename Write> std::string written(Write write) {
  // The stream exists just for this call, so text from two calls can be compared without either
  // seeing the other's output. Callers pass lambdas that hand the stream on to one of the drawing
  // or telling functions.
  std::ostringstream out;
  write(out);
  return out.str();
}

// Returns the steps recorded while `operate` runs orchard's operations with a watcher on `tree`,
// which looks for `sought`.
template <typename Operate>
Steps recordOn(Walk& walk, OrchardTree& tree, std::int32_t sought, Operate operate) {
  Watcher watch(&walk, &tree.root);
  // Set before the operations run, because the watcher is called from within them, step by step,
  // and needs the key by then.
  watch.sought = sought;
  operate(watch);
  Steps steps;
  // Pointers are collected once the operations are over. Taken earlier, they could be left
  // dangling when walk.steps grows and moves its elements. For the same reason the caller's walk
  // must outlive the returned steps and gain no more of them while they are in use.
  for (const Step& step : walk.steps) {
    steps.push_back(&step);
  }
  return steps;
}

// The walk recorded for `args` (orchard's arguments), which must be taken.
Walk recorded(const std::vector<std::string>& args) {
  // A refusal is reported here with its text, but the expectation does not stop the test: the
  // caller gets an empty Walk instead. Callers that index into the parts of a walk therefore check
  // how many there are first.
  const Recorded result = orchard_walk::record(args, 1);
  EXPECT_TRUE(result.walk.has_value()) << result.refusal;
  return result.walk ? *result.walk : Walk{};
}

// ---- Snapshots and their drawings ----

struct OrchardDrawingCase {
  // Used as the last part of the test's name by the generator at the end of the instantiation.
  // GoogleTest accepts letters, digits and underscores there, and the names within one
  // instantiation must differ.
  const char* name;
  std::vector<std::int32_t> keys;
  // Applied one after another once the whole of keys is inserted. Each must be held by the tree
  // when its turn comes, as erase asserts that deleteKey found it.
  std::vector<std::int32_t> deletions;
  const char* drawing;
};

// GoogleTest finds this by argument-dependent lookup and calls it to show the parameter of a
// failing case. Without it the struct would be printed as raw bytes. The same holds for the other
// PrintTo overloads below.
void PrintTo(const OrchardDrawingCase& c, std::ostream* out) {
  *out << c.name;
}

class OrchardDrawing : public testing::TestWithParam<OrchardDrawingCase> {};

// In a drawing the right subtree stands above its node and the left one below, each level four
// columns further in. Read from the bottom line up, the keys are in ascending order: three_levels
// gives 20, 30, 40, 50, 60, 70, 80.
TEST_P(OrchardDrawing, ShowsTheTreeItsLinksMake) {
  OrchardTree tree(GetParam().keys);
  for (const std::int32_t k : GetParam().deletions) {
    // The ASSERT_TRUE inside erase returns from erase alone, so after a key that was not found the
    // loop goes on and the drawing is still compared. One bad case can thus report two failures.
    tree.erase(k);
  }
  EXPECT_EQ(tree.drawing(), GetParam().drawing);
}

// The shapes cover an empty tree reached in two ways, deletions of nodes with no, one and two
// children, and equal keys. In equal_keys_to_the_right, 50, 50, 30, 50 puts the second 50 to the
// right of the root, 30 to its left, and the third 50 to the right of the second, so the deepest
// 50 is on the top line.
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

TEST(OrchardSnapshot, AParentLinkThatNamesAnotherNodeIsLabelled) {
  OrchardTree tree({50, 30, 70});
  // The right child 70 is made to name its sibling 30 as parent while the child links stay as they
  // were. The drawing follows the child links, so the shape is unchanged and the disagreement
  // shows as a label beside 70.
  orchard::FruitPtr right = tree.root->rightPtr;
  right->parentPtr = tree.root->leftPtr;
  const std::string drawing = tree.drawing();
  // Put back before the expectation and before the destructor, so that the release meets a
  // consistent tree. The drawing is already a string by now and is not affected.
  right->parentPtr = tree.root;
  EXPECT_EQ(drawing, ".-- 70 (parent link wrong)\n50\n`-- 30\n");
}

TEST(OrchardSnapshot, ALinkBackUpTheTreeIsCutOffInsteadOfFollowedForever) {
  OrchardTree tree({50, 70});
  // Makes a loop: the right link of 70 leads back to the root 50, so going right from the root
  // gives 50, 70, 50, 70 without end. The snapshot has to stop by counting levels, since no null
  // link ever comes.
  tree.root->rightPtr->rightPtr = tree.root;
  const std::string drawing = tree.drawing();
  // The loop is cut before the tree goes out of scope, because Tree_Release would otherwise meet
  // it too. The expectation that follows needs only the string.
  tree.root->rightPtr->rightPtr = nullptr;
  EXPECT_NE(drawing.find("... (deeper than 63 levels)"), std::string::npos);
}

TEST(OrchardSnapshot, TwentySortedKeysBelow200MakeAChainThatStillFits) {
  std::vector<std::int32_t> ascending;
  std::vector<std::int32_t> descending;
  for (std::int32_t key = 180; key <= 199; ++key) {
    ascending.push_back(key);
    // Inserting at the front reverses the order, so this list runs from 199 down to 180. Ascending
    // keys make a chain of right children and descending ones a chain of left children, and both
    // lean to the same depth of 19 links.
    descending.insert(descending.begin(), key);
  }
  for (const auto& keys : {ascending, descending}) {
    // The tree is a temporary that lives to the end of this statement: it is drawn, and its nodes
    // are released once the string is stored.
    const std::string drawing = OrchardTree(keys).drawing();
    expectFitsConsole(drawing, "chain of twenty keys");
    // The deepest of twenty keys is 19 links down. Its connector starts after 18 times 4, that is
    // 72, columns and takes 4 more, so the key begins at column 76 counted from 0, and its three
    // digits end the line at a width of 79.
    EXPECT_EQ(widestLine(drawing), 79U); // the deepest key starts at column 76
  }
}

TEST(OrchardSnapshot, EachNodeIsPairedWithTheCellThatHoldsItsKeyAndLinks) {
  // The standard fixes the output of mt19937 for a given seed, and taking a remainder avoids the
  // distributions, whose results differ between libraries. The keys, and so the tree, are the same
  // on every platform.
  std::mt19937 engine(3);
  std::vector<std::int32_t> keys;
  for (int i = 0; i < 40; ++i) {
    // Forty keys drawn from the eight values 0 to 7 must repeat. That matters here because a
    // mapping built on keys would look right on distinct ones, while this test wants nodes told
    // apart by their address.
    keys.push_back(static_cast<std::int32_t>(engine() % 8)); // many equal keys
  }
  OrchardTree tree(keys);
  const NumberedTree<orchard::fruit> numbered = takeNumberedOrchard(tree.root);
  const Part& part = numbered.part;
  const CellNumbers<orchard::fruit>& numberOf = numbered.numbers;
  ASSERT_EQ(numberOf.byRecord.size(), keys.size());
  std::set<int> cells;
  std::set<const orchard::fruit*> nodes;
  // Each link of a cell must be the number of the very node the real link points to, or nullLink
  // where that is null. Checking left, right and parent against the nodes catches cells that have
  // the right key but belong to another node holding the same one.
  for (const auto& [node, cell] : numberOf.byRecord) {
    cells.insert(cell);
    nodes.insert(node);
    EXPECT_EQ(numberOf.of(node), cell);
    const Cell& taken = part.cells[static_cast<std::size_t>(cell)];
    EXPECT_EQ(taken.value, node->mellowness);
    EXPECT_EQ(taken.left, node->leftPtr == nullptr ? nullLink : numberOf.of(node->leftPtr));
    EXPECT_EQ(taken.right, node->rightPtr == nullptr ? nullLink : numberOf.of(node->rightPtr));
    EXPECT_EQ(taken.parent, node->parentPtr == nullptr ? nullLink : numberOf.of(node->parentPtr));
  }
  // Together the two sizes show a one-to-one pairing. If two nodes were given the same cell, the
  // set of cells would be smaller than the number of keys, even though the map still had one entry
  // for each node.
  EXPECT_EQ(cells.size(), keys.size()) << "no two nodes share a cell";
  EXPECT_EQ(nodes.size(), keys.size()) << "no node has two cells";
  EXPECT_EQ(numberOf.of(nullptr), nullLink);
}

TEST(OrchardSnapshot, BelowALinkThatLoopsAParentLinkNamesTheLastCellTakenOfItsNode) {
  OrchardTree tree({50, 70});
  tree.root->rightPtr->rightPtr = tree.root;
  const NumberedTree<orchard::fruit> numbered = takeNumberedOrchard(tree.root);
  // The loop is undone as soon as the snapshot is taken. The lookups below use the nodes as
  // addresses, and the root's right link was never changed, so they still work on the repaired
  // tree.
  tree.root->rightPtr->rightPtr = nullptr;
  const Part& part = numbered.part;
  // 50 and 70 alternate down the loop: 50 in the even cells, 70 in the odd ones.
  ASSERT_GT(part.cells.size(), 4U);
  // With n cells numbered from 0, this is the largest even number below n and the next line the
  // largest odd one. For 64 cells they are 62 and 63; for 5 cells they are 4 and 3.
  const int last50 = static_cast<int>((part.cells.size() - 1) / 2 * 2);
  const int last70 = static_cast<int>(part.cells.size() / 2 * 2 - 1);
  EXPECT_EQ(numbered.numbers.of(tree.root), last50);
  EXPECT_EQ(numbered.numbers.of(tree.root->rightPtr), last70);
  for (std::size_t cell = 0; cell < part.cells.size(); ++cell) {
    EXPECT_EQ(part.cells[cell].value, cell % 2 == 0 ? 50 : 70) << cell;
    // A node met again further down takes a new cell, and the last one replaces the earlier in the
    // numbering. So each 70 names the last 50 as its parent, even the 70 in cell 1, whose own 50
    // is cell 0. The 50 is the real root, whose parent link is null.
    EXPECT_EQ(part.cells[cell].parent, cell % 2 == 0 ? nullLink : last50) << cell;
  }
}

// ---- Marks in a drawing ----

TEST(OrchardMarkedDrawing, ShowsEachMarkBesideItsCellAndTheNodeOutsideTheTree) {
  OrchardTree tree({50, 30, 70});
  Step step;
  // The order matters: the marks name their part by index, the tree first and the node held beside
  // it second, so swapping the two would put the marks on the wrong drawing.
  step.snapshot.parts = {tree.snapshot(), asidePart("spliced out", 60)};
  // The root carries two marks, and they are written on its line in the order they have in this
  // list: unlinked, then linked. The mark on 70 comes first here but lands on its own line. The
  // node outside the tree is the one cell of its part, hence cell 0.
  step.marks = {Mark{Touch::compared, treePartIndex, tree.cellAt("r")},
                Mark{Touch::unlinked, treePartIndex, tree.cellAt("")},
                Mark{Touch::linked, treePartIndex, tree.cellAt("")},
                Mark{Touch::unlinked, asidePartIndex, 0}};
  EXPECT_EQ(written([&](std::ostream& out) { drawStep(out, step); }),
            ".-- 70 <- compared\n"
            "50 <- unlinked, linked\n"
            "`-- 30\n"
            "spliced out: 60 <- unlinked\n");
}

TEST(OrchardMarkedDrawing, ADeepMarkedNodeIsMarkedShortSoThatTheDrawingStillFits) {
  std::vector<std::int32_t> ascending;
  for (std::int32_t key = 180; key <= 199; ++key) {
    ascending.push_back(key);
  }
  OrchardTree tree(ascending);
  Step step;
  step.snapshot.parts = {tree.snapshot()};
  // Nineteen steps right reach 199, the deepest key, and eighteen reach 198. Marking both shows
  // that the short form is used for more than one node of a drawing and that its legend gathers
  // their marks.
  step.marks = {Mark{Touch::linked, treePartIndex, tree.cellAt(std::string(19, 'r'))},
                Mark{Touch::compared, treePartIndex, tree.cellAt(std::string(18, 'r'))}};
  const std::string drawing = written([&](std::ostream& out) { drawStep(out, step); });
  expectFitsConsole(drawing, "marked chain");
  // The key 199 already ends at width 79, so there is room for a single character after it. The
  // asterisk brings the line to 80 characters, where an arrow with a word, as in the test above,
  // would run well past that.
  EXPECT_EQ(drawing.substr(0, drawing.find('\n')), std::string(72, ' ') + ".-- 199*");
  // Picks out the last line. The search for a newline starts one character before the final one,
  // since it would otherwise find that one and leave nothing to compare.
  EXPECT_EQ(drawing.substr(drawing.rfind('\n', drawing.size() - 2) + 1), "(* linked, compared)\n");
}

// ---- Places ----

struct PlaceCase {
  const char* name;
  std::vector<std::int32_t> keys;
  const char* path; // from the root: 'l' and 'r'
  // The root and its two children are named without a depth, since there is just one of each. From
  // depth 2 on a place names the side, the key of the parent and the depth, counted in links from
  // the root.
  const char* place;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << c.name;
}

class OrchardPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(OrchardPlace, NamesANodeByWhereItSits) {
  OrchardTree tree(GetParam().keys);
  EXPECT_EQ(placeOf(tree.snapshot(), tree.cellAt(GetParam().path)), GetParam().place);
}

// In the case named deeper, 50, 30, 40, 35 goes left, right, left, so 35 is the left child of 40
// at depth 3. In below_equal_keys the depth does the telling: both lower nodes are right children
// of a 50, one at depth 1 and one at depth 2.
INSTANTIATE_TEST_SUITE_P(
    Nodes, OrchardPlace,
    testing::Values(
        PlaceCase{"root", {50, 30}, "", "the root"},
        PlaceCase{"left_of_root", {50, 30}, "l", "the left child of the root"},
        PlaceCase{"right_of_root", {50, 70}, "r", "the right child of the root"},
        PlaceCase{"deeper", {50, 30, 40, 35}, "lrl", "the left child of 40, at depth 3"},
        PlaceCase{"second_of_equal_keys", {50, 50}, "r", "the right child of the root"},
        PlaceCase{"below_equal_keys", {50, 50, 50}, "rr", "the right child of 50, at depth 2"}),
    [](const testing::TestParamInfo<PlaceCase>& param) { return param.param.name; });

TEST(OrchardPlace, NoTwoNodesShareAPlaceHoweverManyKeysAreEqual) {
  for (const std::uint32_t seed : {1U, 2U, 3U}) {
    std::mt19937 engine(seed);
    std::vector<std::int32_t> keys;
    for (int i = 0; i < 40; ++i) {
      // Forty keys from six values give long runs of equal ones. Places still differ, because
      // equal keys cannot sit in two separate branches: what lies left of their common ancestor is
      // smaller than it and what lies right is not. Nodes with equal keys are thus on one path
      // down, at different depths, and parent key, side and depth together name one node.
      keys.push_back(static_cast<std::int32_t>(engine() % 6));
    }
    OrchardTree tree(keys);
    const Part part = tree.snapshot();
    std::set<std::string> places;
    for (std::size_t cell = 0; cell < part.cells.size(); ++cell) {
      places.insert(placeOf(part, static_cast<int>(cell)));
    }
    // The places are gathered in a set, so two cells with the same place would leave fewer places
    // than keys.
    EXPECT_EQ(places.size(), keys.size()) << "seed " << seed;
  }
}

// ---- The keys chosen when none is given ----

TEST(OrchardChoices, PickAKeyWithARightSubtreeAndANodeWithTwoChildren) {
  // Both choosers work from a snapshot and return a key. In this tree 50 has the children 30 and
  // 70, and 60 is the left child of 70, so the root suits both: its successor 60 lies deeper than
  // its right child.
  OrchardTree tree({50, 30, 70, 60, 80, 65, 20});
  EXPECT_EQ(chooseSuccessorQuery(tree.snapshot()), 50); // its right subtree goes left to 60
  EXPECT_EQ(chooseDeletion(tree.snapshot()), 50);
  OrchardTree shallow({50, 30, 70, 80});
  EXPECT_EQ(chooseSuccessorQuery(shallow.snapshot()), 50);
  EXPECT_EQ(chooseDeletion(shallow.snapshot()), 50); // two children, successor its right child
  OrchardTree leftChain({50, 40, 30});
  EXPECT_EQ(chooseSuccessorQuery(leftChain.snapshot()), 50); // no right subtree: the root
  EXPECT_EQ(chooseDeletion(leftChain.snapshot()), 50);
  // 60 holds two children with a deeper successor; the root 10 has no left child.
  OrchardTree deeper({10, 60, 40, 90, 70});
  EXPECT_EQ(chooseSuccessorQuery(deeper.snapshot()), 10);
  // From 60 the right child is 90 and the left child of that is 70, so the successor of 60 takes
  // two steps to reach. The root 10 has a right subtree that goes left to 40, which suits a
  // successor query, but with one child it does not suit the deletion.
  EXPECT_EQ(chooseDeletion(deeper.snapshot()), 60);
}

TEST(OrchardChoices, PreferAPathThatGoesLeftAndFallBackInLevelOrder) {
  // The root's right subtree does not go left, 40's does: 40 is chosen over the root.
  OrchardTree goesLeft({50, 40, 45, 43, 60});
  EXPECT_EQ(chooseSuccessorQuery(goesLeft.snapshot()), 40);
  // No right subtree goes left, and the root has none: the first node with one, 40.
  OrchardTree noneGoesLeft({50, 40, 45});
  EXPECT_EQ(chooseSuccessorQuery(noneGoesLeft.snapshot()), 40);
  // No successor lies deeper than a right child: the first node with two children, 40.
  OrchardTree noDeeperSuccessor({50, 40, 30, 45});
  EXPECT_EQ(chooseDeletion(noDeeperSuccessor.snapshot()), 40);
}

TEST(OrchardChoices, SkipANodeThatASearchForItsKeyWouldNotReach) {
  // The second 60, deeper, has two children and a deeper successor, but a search for 60 stops
  // at the first one, which has no left child; 30 has two children only.
  OrchardTree tree({30, 20, 60, 60, 55, 90, 80});
  EXPECT_EQ(chooseDeletion(tree.snapshot()), 30);
}

// ---- The steps recorded against what the operations did ----

TEST(OrchardRecording, TheKeysOfTheInsertionsPlantTheTreeTheLandmarkShows) {
  for (const std::uint32_t seed : {0U, 2U, 7U, 5489U, 2147483647U}) {
    const Walk walk = recorded({"--seed", std::to_string(seed)});
    std::vector<std::int32_t> keys;
    const Step* landmark = nullptr;
    for (const Step& step : walk.steps) {
      // Step 3 of Tree_Insertion links the new node, and its first mark is that node, so the keys
      // come out in the order of insertion. This stands before the landmark check because the last
      // insertion is itself the landmark, and its key would be lost if the loop ended first.
      if (cites(step, "Tree_Insertion", 3)) {
        keys.push_back(markedCell(step, 0).value);
      }
      if (step.landmark) {
        landmark = &step;
        break;
      }
    }
    ASSERT_NE(landmark, nullptr);
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(orchard::keyCount)) << seed;
    EXPECT_TRUE(cites(*landmark, "Tree_Insertion", 3)) << "the last insertion is the landmark";
    OrchardTree again(keys);
    orchard::FruitPtr planted = nullptr;
    orchard::plantTree(&planted, seed);
    const std::string drawing =
        written([&](std::ostream& out) { drawTreePart(out, treeOf(*landmark), "(empty tree)"); });
    EXPECT_EQ(drawing, again.drawing()) << seed;
    EXPECT_EQ(drawing, written([&](std::ostream& out) {
                drawTreePart(out, takeOrchard(planted), "(empty tree)");
              }))
        << seed;
    // These nodes were planted through a plain pointer, not into an OrchardTree, so nothing else
    // releases them. The one assertion that can leave the loop body early comes before they are
    // planted.
    orchard::Tree_Release(&planted);
  }
}

TEST(OrchardRecording, EachInsertionComparesDownOnePathAndLinksBelowItsLastNode) {
  for (const std::uint32_t seed : {2U, 7U}) {
    const Walk walk = recorded({"--seed", std::to_string(seed)});
    // Reset to nullLink after each link, so nullLink at a comparison means that a new insertion
    // has begun, and at a link that the insertion made no comparison because the tree was empty.
    int previous = nullLink; // the cell last compared in this insertion
    std::string previousPlace;
    for (const Step& step : walk.steps) {
      if (cites(step, "Tree_Insertion", 2)) {
        const Part& tree = treeOf(step);
        const int compared = step.marks.at(0).cell;
        if (previous == nullLink) {
          EXPECT_EQ(compared, tree.entry) << step.words;
        } else {
          const Cell& above = tree.cells[static_cast<std::size_t>(previous)];
          const std::int32_t key = step.snapshot.parts.at(asidePartIndex).cells[0].value;
          // A key goes left when it is less than the node above and right otherwise, so equal keys
          // go right. Cell numbers from the step before can be used here because comparing does
          // not change the tree, and thus not its numbering.
          EXPECT_EQ(compared, key < above.value ? above.left : above.right) << step.words;
        }
        previous = compared;
        previousPlace = placeOf(tree, compared);
      } else if (cites(step, "Tree_Insertion", 3)) {
        const Cell& linked = markedCell(step, 0);
        EXPECT_EQ(linked.left, nullLink);
        EXPECT_EQ(linked.right, nullLink);
        // The new node is marked, and its parent too where it has one. The first insertion into
        // the empty tree therefore has one mark and each later one two.
        ASSERT_EQ(step.marks.size(), previous == nullLink ? 1U : 2U) << step.words;
        if (previous != nullLink) {
          // The cells are numbered again once the tree has grown; a place stays.
          EXPECT_EQ(linked.parent, step.marks[1].cell) << step.words;
          // Ties the link to the comparisons: the node linked below must be the last one compared.
          // The check goes by place, which the new leaf leaves as it was for the nodes above it,
          // whereas their cell numbers need not survive.
          EXPECT_EQ(placeOf(treeOf(step), linked.parent), previousPlace) << step.words;
        }
        previous = nullLink;
      }
    }
  }
}

struct SuccessorCase {
  const char* name;
  std::vector<std::int32_t> keys;
  std::int32_t of;
  // The exact text expected, line breaks and indents included, as writeSuccessor wraps its
  // sentences itself.
  const char* told;
};

void PrintTo(const SuccessorCase& c, std::ostream* out) {
  *out << c.name;
}

class OrchardSuccessor : public testing::TestWithParam<SuccessorCase> {};

TEST_P(OrchardSuccessor, IsToldFromTheStepsTreeSuccessorTook) {
  const SuccessorCase& c = GetParam();
  OrchardTree tree(c.keys);
  Walk walk;
  const Steps steps = recordOn(walk, tree, c.of, [&](Watcher& watch) {
    // A key that is not held ends the recording after the search, since there is no node to ask
    // the successor of. The case not_a_key relies on this: its text has to be told from the steps
    // of a failed search alone.
    if (const orchard::FruitPtr X = orchard::Tree_Search(tree.root, c.of, watch)) {
      orchard::Tree_Successor(X, watch);
    }
  });
  // The telling is given the steps and the key, not the tree, so the path and the answer it writes
  // can come only from what was recorded.
  EXPECT_EQ(written([&](std::ostream& out) { writeSuccessor(out, steps, c.of); }), c.told);
}

// In climb_from_a_right_child, 65 is the right child of 60, so the climb goes on; 60 is the left
// child of 70, so it stops there with 70. In climb_past_the_root, 70 is the right child of the
// root 50, which has no parent, and the climb ends without an answer.
INSTANTIATE_TEST_SUITE_P(
    Paths, OrchardSuccessor,
    testing::Values(
        SuccessorCase{
            "down_the_right_subtree",
            {50, 30, 70, 60, 80, 65},
            50,
            "50 has a right subtree, so its successor is the leftmost node there: one step\n"
            "  right, then left while there is a left child:\n"
            "  50 -> 70 -> 60\n"
            "The successor of 50 is 60.\n"},
        SuccessorCase{
            "climb_from_a_right_child",
            {50, 30, 70, 60, 80, 65},
            65,
            "65 has no right subtree, so the search climbs the parent links while it comes up\n"
            "  from a right child:\n"
            "  65 -> 60 -> 70\n"
            "The successor of 65 is 70.\n"},
        SuccessorCase{
            "a_left_child_has_its_parent",
            {50, 30},
            30,
            "30 has no right subtree, so the search climbs the parent links while it comes up\n"
            "  from a right child:\n"
            "  30 -> 50\n"
            "The successor of 30 is 50.\n"},
        SuccessorCase{
            "climb_past_the_root",
            {50, 30, 70, 60},
            70,
            "70 has no right subtree, so the search climbs the parent links while it comes up\n"
            "  from a right child:\n"
            "  70 -> 50\n"
            "The climb ran past the root: 70 has no successor.\n"},
        // The second 60 sits in the first one's right subtree and has no left child.
        SuccessorCase{
            "a_key_held_twice_is_its_own_successor",
            {60, 60, 70, 65},
            60,
            "2 nodes hold 60; Tree_Search stops at the one nearest the root, the root.\n"
            "60 has a right subtree, so its successor is the leftmost node there: one step\n"
            "  right, then left while there is a left child:\n"
            "  60 -> 60\n"
            "The successor of 60 is 60, the right child of the root.\n"},
        SuccessorCase{"not_a_key",
                      {50, 30},
                      31,
                      "31 is not a key of the tree, so it has no successor to find.\n"}),
    [](const testing::TestParamInfo<SuccessorCase>& param) { return param.param.name; });

struct DeletionCase {
  const char* name;
  std::vector<std::int32_t> keys;
  std::int32_t deleted;
  // The drawing is left out here because the test appends it from a second tree, so a case states
  // the words and orchard itself supplies the shape.
  const char* told; // up to the drawing of the tree that is left
};

void PrintTo(const DeletionCase& c, std::ostream* out) {
  *out << c.name;
}

class OrchardDeletion : public testing::TestWithParam<DeletionCase> {};

// The same deletion is done twice on equal trees, once with a watcher and once without. Comparing
// the two drawings shows that watching does not alter the result, and the unwatched tree gives the
// drawing that the text has to end with.
TEST_P(OrchardDeletion, IsToldFromItsStepsNodeByPlaceAndLeavesTheTreeDeleteKeyLeaves) {
  const DeletionCase& c = GetParam();
  OrchardTree tree(c.keys);
  OrchardTree twin(c.keys);
  Walk walk;
  const Steps steps = recordOn(walk, tree, c.deleted, [&](Watcher& watch) {
    orchard::deleteKey(&tree.root, c.deleted, watch);
  });
  const std::string text =
      written([&](std::ostream& out) { writeDeletion(out, steps, c.deleted); });
  orchard::deleteKey(&twin.root, c.deleted);
  // The drawing is set between an empty line and a closing one. The parentheses make the added
  // pieces one string before they are joined to the plain character pointer c.told.
  EXPECT_EQ(text, c.told + ("\n" + twin.drawing() + "\n"));
  EXPECT_EQ(tree.drawing(), twin.drawing());
}

// The cases differ in which node is spliced out. With two children it is the successor: for 50,
// 30, 70, 60, 80, 65 deleting 50 takes out 60, and 65 moves up under 70. With one child or none it
// is the node itself, so the node handed back held the deleted key.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrchardDeletion,
    testing::Values(
        DeletionCase{
            "two_children_successor_with_a_right_child",
            {50, 30, 70, 60, 80, 65},
            50,
            "50 has two children, so its node keeps its place: its successor 60 (the leftmost\n"
            "  node of its right subtree) is spliced out and its right child 65 takes its\n"
            "  place, and the key 60 moves into the node that held 50.\n"
            "Tree_Deletion hands back the node that held 60, which is released. The tree now:\n"},
        DeletionCase{
            "root_with_one_child",
            {50, 30, 20},
            50,
            "50 has one child, 30: its node is spliced out and that child takes its place as\n"
            "  the root.\n"
            "Tree_Deletion hands back the node that held 50, which is released. The tree now:\n"},
        DeletionCase{
            "leaf",
            {50, 30, 40, 35},
            35,
            "35 has no children: its node is spliced out and nothing takes its place below\n"
            "  40.\n"
            "Tree_Deletion hands back the node that held 35, which is released. The tree now:\n"},
        // The key moved and the node it moves into hold the same key, so the node is told by its
        // place, and so is the node handed back.
        DeletionCase{
            "equal_keys_the_successor_holds_the_same_key",
            {50, 87, 60, 101, 87, 120},
            87,
            "2 nodes hold 87; Tree_Search stops at the one nearest the root, the right child\n"
            "  of the root.\n"
            "87 has two children, so its node keeps its place: its successor 87 (the leftmost\n"
            "  node of its right subtree) has no child and is simply spliced out, and the key\n"
            "  87 moves into that node, the right child of the root.\n"
            "Tree_Deletion hands back the spliced-out node, which is released. The tree now:\n"},
        // Two nodes hold 87, the parent of the node deleted: its place tells which. The node
        // handed back held a key of its own.
        DeletionCase{
            "parent_key_held_twice",
            {50, 87, 87, 90, 88},
            90,
            "90 has one child, 88: its node is spliced out and that child takes its place as\n"
            "  the right child of 87, at depth 3.\n"
            "Tree_Deletion hands back the node that held 90, which is released. The tree now:\n"}),
    [](const testing::TestParamInfo<DeletionCase>& param) { return param.param.name; });

TEST(OrchardDeletion, ANumberThatIsNotAKeyLeavesTheTreeAsItIs) {
  OrchardTree tree({50, 30});
  Walk walk;
  const Steps steps =
      recordOn(walk, tree, 31, [&](Watcher& watch) { orchard::deleteKey(&tree.root, 31, watch); });
  // Nothing was changed, so the text ends without a drawing and refers to the one already shown.
  // The tree is drawn once more afterwards to show that the failed search left it alone.
  EXPECT_EQ(written([&](std::ostream& out) { writeDeletion(out, steps, 31); }),
            "31 is not a key of the tree: nothing is deleted and the tree stays as drawn\n"
            "  above.\n"
            "\n");
  EXPECT_EQ(tree.drawing(), "50\n`-- 30\n");
}

TEST(OrchardRecording, TheListingIsWhatTreeInorderWrote) {
  for (const std::uint32_t seed : {0U, 2U, 7U}) {
    const Walk walk = recorded({"--seed", std::to_string(seed)});
    const std::vector<Steps> parts = partsOfScenario(walk);
    // A walk falls into six parts in a fixed order: the insertions, the two ends of the tree, the
    // successor query, the deletion, the listing and the release. The tests here and below pick a
    // part by its index from 0, so a change of that order would touch them all.
    ASSERT_EQ(parts.size(), 6U);
    // The tree Tree_Inorder listed is the one the deletion left: list that snapshot again. The
    // listing opens with its heading and ends with the landmark that states its result, both
    // citing Tree_Inorder as a whole; every step between writes a key.
    ASSERT_GE(parts[4].size(), 2U);
    EXPECT_TRUE(parts[4].front()->heading);
    EXPECT_TRUE(parts[4].back()->landmark);
    EXPECT_TRUE(cites(*parts[4].front(), "Tree_Inorder", 0));
    EXPECT_TRUE(cites(*parts[4].back(), "Tree_Inorder", 0));
    // Drops the heading and the landmark. The size check above guarantees at least those two,
    // without which the two iterators would cross. Inside this loop the name written means these
    // steps and hides the function of that name.
    const Steps written(parts[4].begin() + 1, parts[4].end() - 1);
    std::string keys;
    for (const Step* step : written) {
      ASSERT_TRUE(cites(*step, "Tree_Inorder", 2));
      keys += std::to_string(markedCell(*step, 0).value) + "\n";
    }
    std::vector<std::int32_t> fromSnapshot;
    // A tree has one cell for each node, so the cells of the last snapshot of the deletion are
    // just the keys left, repeats included. Sorted, they give what an inorder listing must write,
    // without using Tree_Inorder for the expected side.
    for (const Cell& cell : treeOf(*parts[3].back()).cells) {
      fromSnapshot.push_back(cell.value);
    }
    std::sort(fromSnapshot.begin(), fromSnapshot.end());
    std::string sorted;
    for (const std::int32_t key : fromSnapshot) {
      sorted += std::to_string(key) + "\n";
    }
    EXPECT_EQ(keys, sorted) << seed;
    // The walk plants keyCount keys, and the deletion, whose key was picked from the tree as none
    // was given, removes one: 20 keys leave 19 to list.
    EXPECT_EQ(written.size(), static_cast<std::size_t>(orchard::keyCount - 1));
  }
}

TEST(OrchardRecording, EveryNodeIsReleasedOnceAndTheTreeEndsEmpty) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed", "7"},
        std::vector<std::string>{"--seed", "7", "5", "200"}}) {
    const Walk walk = recorded(args);
    // Counts releases in both places where they can happen, after the deletion and in the final
    // release. When the deletion takes out a node it is 1 and then 19; when its key is not held it
    // is 0 and then 20. Either way the sum is keyCount.
    int released = 0;
    std::size_t before = 0; // cells in the tree at the step before
    for (const Step& step : walk.steps) {
      const std::size_t cells = treeOf(step).cells.size();
      for (const Mark& mark : step.marks) {
        if (mark.touch == Touch::released) {
          ++released;
          EXPECT_EQ(step.snapshot.parts.at(asidePartIndex).name, "released");
        }
      }
      // Only an unlink and a release take a node out of the tree; the deletion's release
      // comes after its unlink.
      if (cites(step, "Tree_Release", 2) || cites(step, "Tree_Deletion", 3)) {
        // The snapshot of such a step is taken after the node has left the tree, so it has one
        // cell fewer than the step before. The steps that link a new node are left out of both
        // checks, since they add a cell.
        EXPECT_EQ(cells + 1, before) << step.words;
      } else if (!cites(step, "Tree_Insertion", 3)) {
        EXPECT_EQ(cells, before) << step.words;
      }
      before = cells;
    }
    EXPECT_EQ(released, orchard::keyCount);
    EXPECT_EQ(treeOf(walk.steps.back()).entry, nullLink);
  }
}

// A release takes a leaf out: the leaf let go is marked released, held beside the tree, and its
// parent, which stays in the tree with one link set to null, changed. Only a node let go is ever
// marked unlinked, and never in the tree.
TEST(OrchardRecording, AReleaseMarksTheParentChangedAndOnlyANodeLetGoUnlinked) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed", "7"}, std::vector<std::string>{"--keys", "2", "1", "3"},
        std::vector<std::string>{"--keys", "50", "30", "70", "60", "80", "65"}}) {
    const Walk walk = recorded(args);
    int parentsChanged = 0;
    for (std::size_t i = 0; i < walk.steps.size(); ++i) {
      const Step& step = walk.steps[i];
      for (const Mark& mark : step.marks) {
        if (mark.touch == Touch::unlinked) {
          EXPECT_EQ(mark.part, asidePartIndex) << step.words;
        }
      }
      // Passes over the steps that are not a release and also the last release, after which the
      // tree is empty: the node let go there was the root, which has no parent to mark as changed.
      if (!cites(step, "Tree_Release", 2) || treeOf(step).entry == nullLink) {
        continue;
      }
      // The parent of the leaf, read from the tree the step before left, where the leaf was.
      const Part& before = treeOf(walk.steps[i - 1]);
      const std::int32_t leaf = step.snapshot.parts.at(asidePartIndex).cells[0].value;
      // The leaf is no longer in this step's tree, so it is looked up by its key in the tree
      // before. The first cell with that key is taken, so the search tells the right cell when the
      // key is held once at that point.
      const auto at = std::find_if(before.cells.begin(), before.cells.end(),
                                   [leaf](const Cell& cell) { return cell.value == leaf; });
      ASSERT_NE(at, before.cells.end()) << step.words;
      const int parent =
          placesOf(before).parent[static_cast<std::size_t>(at - before.cells.begin())];
      ASSERT_NE(parent, nullLink) << step.words;
      std::vector<Mark> inTree;
      std::copy_if(step.marks.begin(), step.marks.end(), std::back_inserter(inTree),
                   [](const Mark& mark) { return mark.part == treePartIndex; });
      ASSERT_EQ(inTree.size(), 1U) << step.words;
      EXPECT_EQ(inTree[0].touch, Touch::changed) << step.words;
      // The two sides are compared by key because they come from different snapshots: once the
      // leaf is gone, the parent may have another cell number than it had before.
      EXPECT_EQ(treeOf(step).cells[static_cast<std::size_t>(inTree[0].cell)].value,
                before.cells[static_cast<std::size_t>(parent)].value)
          << step.words;
      ++parentsChanged;
    }
    // Guards the loop above against passing without having looked at anything, for instance if no
    // step were recognized as a release.
    EXPECT_GT(parentsChanged, 0);
  }
  // As --every-step draws the release of 1, the left child of the root, which holds 3 once the
  // deletion of 2 has moved it there.
  const std::string drawn = walkfixture::walk({"--every-step", "orchard", "--keys", "2", "1", "3"});
  // The expected text runs from the end of the step's sentence over its citation to the drawing,
  // so it fixes their order as well. With 3 now the root and 1 its left child, letting 1 go leaves
  // 3 alone in the tree, marked changed, and 1 written beside it.
  EXPECT_NE(
      drawn.find("the link to it becomes null.\n  code: orchard/orchard.hpp Tree_Release step "
                 "2\n3 <- changed\nreleased: 1 <- released\n"),
      std::string::npos)
      << drawn;
}

TEST(OrchardRecording, EveryStepCitesANumberedStepOfOrchardAndMarksCellsItHolds) {
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    const Walk walk = recorded({"--seed", std::to_string(seed)});
    int landmarks = 0;
    for (std::size_t i = 0; i < walk.steps.size(); ++i) {
      const Step& step = walk.steps[i];
      // Counted over the whole walk and compared at the end with six, one landmark for each part
      // of the scenario.
      landmarks += step.landmark ? 1 : 0;
      EXPECT_EQ(step.citation.header, "orchard/orchard.hpp");
      // A heading, and a result step closeOperation added, cite their operation as a whole;
      // every other step a numbered step of it.
      const Step& heading = walk.steps[headingOf(walk, i)];
      EXPECT_TRUE(heading.heading);
      if (step.heading) {
        EXPECT_EQ(step.citation.step, 0) << step.citation.operation;
        // A citation with step 0 stands for the operation as a whole. Apart from headings it is
        // accepted just on the last step of an operation, which must then be a landmark and name
        // the same operation as the heading it belongs to.
        EXPECT_TRUE(step.marks.empty()) << step.words;
      } else if (i == walk.operations.at(step.operation).last && step.citation.step == 0) {
        EXPECT_EQ(step.citation.operation, heading.citation.operation) << step.words;
        EXPECT_TRUE(step.landmark) << step.words;
      } else {
        EXPECT_GT(step.citation.step, 0) << step.citation.operation;
      }
      EXPECT_FALSE(step.words.empty());
      for (const Mark& mark : step.marks) {
        // This and the check of the cell for a negative number are assertions, since the values
        // are used as an index or cast to an unsigned type right after. A mark out of range would
        // otherwise read past the parts of the snapshot.
        ASSERT_LT(static_cast<std::size_t>(mark.part), step.snapshot.parts.size()) << step.words;
        ASSERT_GE(mark.cell, 0) << step.words;
        EXPECT_LT(static_cast<std::size_t>(mark.cell),
                  step.snapshot.parts[static_cast<std::size_t>(mark.part)].cells.size())
            << step.words;
      }
    }
    EXPECT_EQ(landmarks, 6) << "seed " << seed;
  }
}

// ---- The whole walk ----

TEST(OrchardWalk, EverySeedShowsTheChosenCasesWithinTheConsole) {
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    const std::string output = walk({"orchard", "--seed", std::to_string(seed)});
    expectFitsConsole(output, "orchard seed " + std::to_string(seed));
    // Sentences are wrapped to the console, so a phrase may be broken across two lines. Joining
    // the lines first lets the searches below find it wherever the break falls.
    const std::string text = oneLine(output);
    // The tree again, planted by orchard itself, to see which cases it holds.
    OrchardTree tree(std::vector<std::int32_t>{});
    orchard::plantTree(&tree.root, seed);
    bool twoChildren = false;
    bool rightSubtree = false;
    // Visits the whole tree with a stack of nodes still to look at. The order does not matter,
    // since the two flags just record whether some node has two children and whether some node has
    // a right subtree. The stack starts with the root, which is not null after planting.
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
    // Tied to what the tree holds, because the walk can show a deletion with two children only
    // where such a node exists. Where it does, the choice of the key must have found one, and the
    // same goes for the right subtree below.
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

TEST(OrchardWalk, AKeyHeldTwiceNeverNamesANode) {
  // Seed 2 holds 87 twice, one below the other; seed 1 holds 116 twice.
  for (const auto& args : {std::vector<std::string>{"orchard", "--seed", "2", "87", "87"},
                           std::vector<std::string>{"orchard", "--seed", "1", "116", "116"}}) {
    const std::string text = oneLine(walk(args));
    // The arguments are orchard, --seed, the seed, the key of the successor query and the key to
    // delete, so index 3 is the key and index 2 the seed used in the messages.
    const std::string key = args[3];
    // With the key in two nodes, "the node that held 87" would fit both, so that wording must not
    // appear anywhere in the walk. The text has to say which node is meant by its place instead.
    EXPECT_EQ(text.find("the node that held " + key), std::string::npos) << args[2];
    EXPECT_NE(text.find("2 nodes hold " + key + "; Tree_Search stops at the one nearest the root"),
              std::string::npos)
        << args[2];
  }
  const std::string twice = oneLine(walk({"orchard", "--seed", "2", "87", "87"}));
  EXPECT_NE(twice.find("and the key 87 moves into that node, the right child of the root."),
            std::string::npos);
  EXPECT_NE(twice.find("Tree_Deletion hands back the spliced-out node, which is released."),
            std::string::npos);
  EXPECT_NE(twice.find("The successor of 87 is 87, the left child of 101, at depth 3."),
            std::string::npos);
  EXPECT_NE(twice.find("2 nodes hold 87; Tree_Search stops at the one nearest the root, the "
                       "right child of the root."),
            std::string::npos);
}

TEST(OrchardWalk, EveryStepOfEverySeedFitsTheConsole) {
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    expectFitsConsole(walk({"--every-step", "orchard", "--seed", std::to_string(seed)}),
                      "orchard --every-step seed " + std::to_string(seed));
  }
  // The two ends of the 32-bit range are the longest numbers to fit into a line, up to 11
  // characters with the sign. The others include numbers that a tree may or may not hold, so that
  // found and not found are both drawn.
  for (const char* number : {"-2147483648", "0", "87", "199", "2147483647"}) {
    expectFitsConsole(walk({"--every-step", "orchard", "--seed", "2", number, number}),
                      std::string("orchard --every-step ") + number);
  }
}

TEST(OrchardWalk, GivenNumbersAtTheEdgesStayWithinTheConsole) {
  // The same number serves as the key of the successor query and of the deletion, so both parts of
  // a walk have to wrap their sentences around it.
  for (const char* successor : {"-2147483648", "0", "199", "2147483647"}) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      const std::string text =
          walk({"orchard", "--seed", std::to_string(seed), successor, successor});
      expectFitsConsole(text, std::string("orchard ") + successor);
    }
  }
}

TEST(OrchardWalk, WithoutASeedTheClockSeedIsWrittenFirst) {
  // The second argument stands in for the clock, so the seed written in the first line is known to
  // the test.
  const std::string text = walk({"orchard"}, 2147483647);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "orchard, seed 2147483647 (replay: walkthrough orchard --seed 2147483647)");
  // With a seed given, the clock value 99 must leave no trace: the whole text is equal to that of
  // the clock run, first line included. This is what makes the replay command in that line true.
  EXPECT_EQ(text, walk({"orchard", "--seed", "2147483647"}, 99));
  const std::string small = walk({"orchard"}, 123456);
  EXPECT_EQ(small.substr(0, small.find('\n')),
            "orchard, seed 123456 (replay: walkthrough orchard --seed 123456)");
}

TEST(OrchardWalk, ListsTheKeysThatOrchardDrawsForTheSameSeed) {
  for (const std::uint32_t seed : {0U, 1U, 7U, 5489U, 2147483647U}) {
    std::vector<std::int32_t> walked =
        numbersBetween(walk({"orchard", "--seed", std::to_string(seed)}),
                       "goes to its right):", "The tree, drawn");
    // The walk tells the keys in the order they were inserted, while orchard's program lists them
    // in ascending order. Sorting this side alone also checks that the other really is in order.
    std::sort(walked.begin(), walked.end());
    // A letter where the program expects a number makes it stop with result 1, which is enough
    // here: its listing has been written by then.
    std::istringstream in("x");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(orchard::run(in, out, err, seed), 1);
    // The word put in front of the output gives numbersBetween a starting mark at the very
    // beginning, so that the numbers are read from the first one on up to the text about the
    // minimum.
    EXPECT_EQ(walked, numbersBetween("listing " + out.str(), "listing", "The minimum"))
        << "seed " << seed;
    EXPECT_EQ(walked.size(), 20U) << "seed " << seed;
  }
}

// ---- The learner's own keys ----

// Returns `keys` sorted, with one copy of `gone` taken out where it is among them.
std::vector<std::int32_t> sortedWithout(std::vector<std::int32_t> keys, std::int32_t gone) {
  std::sort(keys.begin(), keys.end());
  const auto at = std::find(keys.begin(), keys.end(), gone);
  if (at != keys.end()) {
    // Erases one element, not all equal ones, as the deletion takes out one node. From 30, 30, 50
    // without 30 this leaves 30, 50. A key that is not there leaves the sorted list whole, like a
    // deletion that finds nothing.
    keys.erase(at);
  }
  return keys;
}

// Returns the arguments "--keys K..." for `keys`, after `before`.
std::vector<std::string> keysArgs(const std::vector<std::int32_t>& keys,
                                  std::vector<std::string> before = {}) {
  // The numbers for the queries have to come before this word, because what follows it is read as
  // keys up to the end of the arguments: even a second --keys there is taken for a key and
  // refused.
  before.push_back("--keys");
  for (const std::int32_t key : keys) {
    before.push_back(std::to_string(key));
  }
  return before;
}

// ---- The words of every step of a deletion ----

// A deletion's words, step by step from its heading to its landmark, as the walk records them
// and as --every-step and --step write them: which node is spliced out and why, what takes its
// place, which key moves and where, for each shape the node deleted and its successor can have.
struct DeletionWordsCase {
  const char* name;
  std::vector<std::int32_t> keys;
  std::int32_t deleted;
  // Compared in full and in order, so a step added to the deletion or left out of it fails the
  // case, just like a changed word.
  std::vector<std::string> words; // one sentence a step, the heading first, the landmark last
};

void PrintTo(const DeletionWordsCase& c, std::ostream* out) {
  *out << c.name;
}

class OrchardDeletionWords : public testing::TestWithParam<DeletionWordsCase> {};

// The arguments of a walk of `c`: the deletion and the successor query both of the key deleted.
std::vector<std::string> deletionArgs(const DeletionWordsCase& c) {
  // The same key is asked for its successor and then deleted. The query does not alter the tree,
  // so the deletion still starts from the tree that the case's keys make.
  const std::string deleted = std::to_string(c.deleted);
  return keysArgs(c.keys, {deleted, deleted});
}

// The words of the steps of `walk` from the heading of its deletion to its landmark, and the
// position in walk.steps of the first of them.
std::pair<std::vector<std::string>, std::size_t> deletionWords(const Walk& walk) {
  const std::vector<Steps> parts = partsOfScenario(walk);
  std::vector<std::string> words;
  // An arguments refusal has already been reported and comes here as an empty walk. Without this
  // check the index 3 below would reach past the parts.
  if (parts.size() < 4) {
    ADD_FAILURE() << "no deletion in the walk";
    return {words, 0};
  }
  for (const Step* step : parts[3]) {
    words.push_back(step->words);
  }
  // The steps of a part are pointers into walk.steps, so subtracting the address of its first
  // element gives a position counted from 0. This holds only for the very walk the parts were made
  // from, which is why it is passed by reference.
  return {words, static_cast<std::size_t>(parts[3].front() - walk.steps.data())};
}

TEST_P(OrchardDeletionWords, EachStepSaysWhatTheDeletionDoesThere) {
  const DeletionWordsCase& c = GetParam();
  const Walk walk = recorded(deletionArgs(c));
  EXPECT_EQ(deletionWords(walk).first, c.words);
}

TEST_P(OrchardDeletionWords, EveryStepAndStepWriteTheseWordsUnderTheStepsNumbers) {
  const DeletionWordsCase& c = GetParam();
  const Walk walk = recorded(deletionArgs(c));
  const std::size_t first = deletionWords(walk).second;
  const StepNumbers numbers(walk);
  std::vector<std::string> args = deletionArgs(c);
  // Each insertion goes to the front, so the arguments end up as --every-step, orchard and then
  // the case's own. Further down --step is put before these, and the same list serves both runs.
  args.insert(args.begin(), "orchard");
  args.insert(args.begin(), "--every-step");
  const std::string everyStep = oneLine(walkfixture::walk(args));
  // --step: to the heading of the deletion by its number, then Enter at each step after it.
  std::string typed = std::to_string(first + 1) + "\n";
  for (std::size_t i = 1; i < c.words.size(); ++i) {
    typed += "\n";
  }
  args.insert(args.begin(), "--step");
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  // The typed input ends right after the last step asked for, and the run must still finish with
  // result 0. It is an assertion because the searches below mean nothing without the output.
  ASSERT_EQ(walkthrough::run(args, in, out, err, 1), 0);
  const std::string stepped = oneLine(out.str());
  // Each step's words, joined into one line, run on to its citation on the line below.
  for (std::size_t i = 0; i < c.words.size(); ++i) {
    // Starts with a newline and ends with the beginning of the citation, so that the sentence has
    // to fill its place from the step's number on. A sentence with words added before or after it
    // would not match.
    const std::string line =
        "\n" + sentenceCase(numbers.of(first + i, false)) + ". " + c.words[i] + " code: ";
    EXPECT_NE(everyStep.find(line), std::string::npos) << "--every-step:" << line;
    EXPECT_NE(stepped.find(line), std::string::npos) << "--step:" << line;
  }
}

// The words every deletion begins with, the heading and its search's last step, and ends with,
// the node handed back and released.
const char* const deletionHeading = "Tree_Search finds its node, and Tree_Deletion splices out "
                                    "that node or, where it has two children, its successor.";

// The key is the one in the node spliced out, which is not always the key deleted. Where 50 has
// two children and 60 follows it, the cases pass 60 here and to freed below.
std::string handedBack(const std::string& key) {
  return "Tree_Deletion hands the spliced-out node (" + key + ") back to its caller to release.";
}

std::string freed(const std::string& key) {
  return "The node handed back, which held " + key + ", goes back to the free store.";
}

// With no child or one, the search leads straight to the choice of the node itself. With two
// children the steps of finding the successor come in between, and one more step follows the
// unlinking, in which the key moves. For 50, 30, 70 that is: right to 70, no left child, 70
// spliced out, its key into the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrchardDeletionWords,
    testing::Values(
        DeletionWordsCase{
            "leaf",
            {50, 30, 70},
            30,
            {std::string("Delete 30 (given): ") + deletionHeading,
             "Searching for 30: it is less than 50 (the root), so go left.",
             "Searching for 30: found at the left child of the root.",
             "30 (the left child of the root) has no children, so its own node is spliced out.",
             "30 (the left child of the root) has no child to take its place.",
             "The node spliced out (30, until now the left child of the root) is unlinked; "
             "nothing takes its place.",
             handedBack("30"), freed("30"),
             "The number 30 is deleted from the tree: it has no child, so its node is simply "
             "spliced out."}},
        DeletionWordsCase{
            "one_child_on_the_left",
            {50, 30, 20},
            30,
            {std::string("Delete 30 (given): ") + deletionHeading,
             "Searching for 30: it is less than 50 (the root), so go left.",
             "Searching for 30: found at the left child of the root.",
             "30 (the left child of the root) has one child, so its own node is spliced out.",
             "20 (the left child of 30, at depth 2) is the one child of 30 (the left child of "
             "the root), and it will take its place.",
             "The node spliced out (30, until now the left child of the root) is unlinked; its "
             "child 20 takes its place.",
             handedBack("30"), freed("30"),
             "The number 30 is deleted from the tree: it has one child, 20, which takes its "
             "place."}},
        DeletionWordsCase{
            "one_child_on_the_right",
            {50, 30, 40},
            30,
            {std::string("Delete 30 (given): ") + deletionHeading,
             "Searching for 30: it is less than 50 (the root), so go left.",
             "Searching for 30: found at the left child of the root.",
             "30 (the left child of the root) has one child, so its own node is spliced out.",
             "40 (the right child of 30, at depth 2) is the one child of 30 (the left child of "
             "the root), and it will take its place.",
             "The node spliced out (30, until now the left child of the root) is unlinked; its "
             "child 40 takes its place.",
             handedBack("30"), freed("30"),
             "The number 30 is deleted from the tree: it has one child, 40, which takes its "
             "place."}},
        DeletionWordsCase{
            "the_root_with_one_child",
            {50, 30, 20},
            50,
            {std::string("Delete 50 (given): ") + deletionHeading,
             "Searching for 50: found at the root.",
             "50 (the root) has one child, so its own node is spliced out.",
             "30 (the left child of the root) is the one child of 50 (the root), and it will "
             "take its place.",
             "The node spliced out (50, until now the root) is unlinked; its child 30 takes its "
             "place.",
             handedBack("50"), freed("50"),
             "The number 50 is deleted from the tree: it has one child, 30, which takes its "
             "place."}},
        DeletionWordsCase{
            "two_children_the_successor_is_the_right_child",
            {50, 30, 70},
            50,
            {std::string("Delete 50 (given): ") + deletionHeading,
             "Searching for 50: found at the root.",
             "50 (the root) has a right subtree, so its successor is the leftmost node there: "
             "step right to 70 (the right child of the root).",
             "70 (the right child of the root) has no left child: it holds the smallest key of "
             "its subtree.",
             "50 (the root) has two children, so its successor 70 (the right child of the root) "
             "is spliced out instead.",
             "70 (the right child of the root) has no child to take its place.",
             "The node spliced out (70, until now the right child of the root) is unlinked; "
             "nothing takes its place.",
             "The key 70 moves into the node that keeps its place, the root.", handedBack("70"),
             freed("70"),
             "The number 50 is deleted from the tree: it has two children, so its successor 70 "
             "is spliced out and its key moves into the node that held 50."}},
        DeletionWordsCase{
            "two_children_the_successor_deeper_with_a_right_child",
            {50, 30, 70, 60, 80, 65},
            50,
            {std::string("Delete 50 (given): ") + deletionHeading,
             "Searching for 50: found at the root.",
             "50 (the root) has a right subtree, so its successor is the leftmost node there: "
             "step right to 70 (the right child of the root).",
             "Go left to 60 (the left child of 70, at depth 2).",
             "60 (the left child of 70, at depth 2) has no left child: it holds the smallest key "
             "of its subtree.",
             "50 (the root) has two children, so its successor 60 (the left child of 70, at "
             "depth 2) is spliced out instead.",
             "65 (the right child of 60, at depth 3) is the one child of 60 (the left child of "
             "70, at depth 2), and it will take its place.",
             "The node spliced out (60, until now the left child of 70, at depth 2) is unlinked; "
             "its child 65 takes its place.",
             "The key 60 moves into the node that keeps its place, the root.", handedBack("60"),
             freed("60"),
             "The number 50 is deleted from the tree: it has two children, so its successor 60 "
             "is spliced out and its key moves into the node that held 50."}},
        DeletionWordsCase{
            "two_children_the_successor_deeper_without_a_child",
            {50, 30, 70, 60, 80},
            50,
            {std::string("Delete 50 (given): ") + deletionHeading,
             "Searching for 50: found at the root.",
             "50 (the root) has a right subtree, so its successor is the leftmost node there: "
             "step right to 70 (the right child of the root).",
             "Go left to 60 (the left child of 70, at depth 2).",
             "60 (the left child of 70, at depth 2) has no left child: it holds the smallest key "
             "of its subtree.",
             "50 (the root) has two children, so its successor 60 (the left child of 70, at "
             "depth 2) is spliced out instead.",
             "60 (the left child of 70, at depth 2) has no child to take its place.",
             "The node spliced out (60, until now the left child of 70, at depth 2) is unlinked; "
             "nothing takes its place.",
             "The key 60 moves into the node that keeps its place, the root.", handedBack("60"),
             freed("60"),
             "The number 50 is deleted from the tree: it has two children, so its successor 60 "
             "is spliced out and its key moves into the node that held 50."}}),
    [](const testing::TestParamInfo<DeletionWordsCase>& param) { return param.param.name; });

// ---- The words of every step of a successor query ----

// A successor query's words, step by step from its heading to its landmark: the search, then the
// way Tree_Successor goes, down the right subtree or up the parent links, and where it ends.
struct SuccessorWordsCase {
  const char* name;
  std::vector<std::int32_t> keys;
  // Given twice to the walk, for the query and for the deletion. Only the steps of the query are
  // compared, which come before the deletion and so see the tree as planted.
  std::int32_t sought;
  std::vector<std::string> words; // one sentence a step, the heading first, the landmark last
};

void PrintTo(const SuccessorWordsCase& c, std::ostream* out) {
  *out << c.name;
}

class OrchardSuccessorWords : public testing::TestWithParam<SuccessorWordsCase> {};

TEST_P(OrchardSuccessorWords, EachStepSaysWhereTheQueryGoesAndWhy) {
  const SuccessorWordsCase& c = GetParam();
  const std::string sought = std::to_string(c.sought);
  const Walk walk = recorded(keysArgs(c.keys, {sought, sought}));
  const std::vector<Steps> parts = partsOfScenario(walk);
  // Makes sure that the third part, the successor query, exists before it is indexed; a refused
  // walk would have no parts.
  ASSERT_GE(parts.size(), 3U);
  std::vector<std::string> words;
  for (const Step* step : parts[2]) {
    words.push_back(step->words);
  }
  EXPECT_EQ(words, c.words);
}

std::string successorHeading(const std::string& key) {
  return "Successor of " + key +
         " (given): Tree_Search finds its node, then Tree_Successor the node of the key that "
         "follows it in order.";
}

// The tree 50, 30, 70, 40, 35 serves two climbs. From 40, a right child, the climb passes 30 and
// stops at 50, which it reaches from the left. From 35, a left child, it stops at once at 40. The
// number 45 goes left, then right, and from 40 right again would be its place in that tree; its
// own case uses a tree without 40, so the null link comes below 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrchardSuccessorWords,
    testing::Values(
        SuccessorWordsCase{
            "a_climb_over_a_right_child",
            {50, 30, 70, 40, 35},
            40,
            {successorHeading("40"), "Searching for 40: it is less than 50 (the root), so go left.",
             "Searching for 40: it is greater than 30 (the left child of the root), so go right.",
             "Searching for 40: found at the right child of 30, at depth 2.",
             "The climb comes up from a right child to 30 (the left child of the root), so it "
             "goes on.",
             "The climb reaches 50 (the root) from its left child, so 50 is the successor.",
             "The successor of 40 is 50."}},
        SuccessorWordsCase{
            "a_climb_of_one_step_from_a_left_child",
            {50, 30, 70, 40, 35},
            35,
            {successorHeading("35"), "Searching for 35: it is less than 50 (the root), so go left.",
             "Searching for 35: it is greater than 30 (the left child of the root), so go right.",
             "Searching for 35: it is less than 40 (the right child of 30, at depth 2), so go "
             "left.",
             "Searching for 35: found at the left child of 40, at depth 3.",
             "The climb reaches 40 (the right child of 30, at depth 2) from its left child, so 40 "
             "is the successor.",
             "The successor of 35 is 40."}},
        SuccessorWordsCase{
            "a_climb_past_the_root",
            {50, 30, 70},
            70,
            {successorHeading("70"),
             "Searching for 70: it is greater than 50 (the root), so go right.",
             "Searching for 70: found at the right child of the root.",
             "The climb comes up from a right child to 50 (the root), so it goes on.",
             "50 (the root) has no parent: the climb ran past the root, so no node follows.",
             "The number 70 has no successor: no key of the tree follows it in order."}},
        SuccessorWordsCase{
            "not_a_key",
            {50, 30, 70},
            45,
            {successorHeading("45"), "Searching for 45: it is less than 50 (the root), so go left.",
             "Searching for 45: it is greater than 30 (the left child of the root), so go right.",
             "Searching for 45: a null link is reached, so no node holds 45.",
             "The number 45 is not in the tree: it has no successor to find."}},
        SuccessorWordsCase{
            "an_equal_key_in_the_right_subtree",
            {50, 50, 30},
            50,
            {successorHeading("50"), "Searching for 50: found at the root.",
             "50 (the root) has a right subtree, so its successor is the leftmost node there: "
             "step right to 50 (the right child of the root).",
             "50 (the right child of the root) has no left child: it holds the smallest key of its "
             "subtree.",
             "The successor of 50 is 50."}}),
    [](const testing::TestParamInfo<SuccessorWordsCase>& param) { return param.param.name; });

// The ends of the tree, each found by its own walk down, and an equal key's way down.
TEST(OrchardEndsWords, EachStepDownSaysWhichWayAndTheLastWhyItStops) {
  // In this tree the second 50 is the right child of the root and 30 the left, so each end is one
  // step away. The largest key is thus held by two nodes, and the walk must stop at the lower one,
  // which has no right child.
  const Walk walk = recorded(keysArgs({50, 50, 30}, {"50", "50"}));
  const std::vector<Steps> parts = partsOfScenario(walk);
  ASSERT_GE(parts.size(), 2U);
  std::vector<std::string> words;
  for (const Step* step : parts[1]) {
    words.push_back(step->words);
  }
  EXPECT_EQ(words, (std::vector<std::string>{
                       "Tree_Minimum goes left from the root while there is a left child, "
                       "Tree_Maximum right while there is a right child.",
                       "Go left to 30 (the left child of the root).",
                       "30 (the left child of the root) has no left child: it holds the smallest "
                       "key of its subtree.",
                       "Go right to 50 (the right child of the root).",
                       "50 (the right child of the root) has no right child: it holds the largest "
                       "key of its subtree.",
                       "The smallest key is 30 (the leftmost node), the largest 50 (the "
                       "rightmost)."}));
  const std::vector<Step> down = stepsOf(walk, "Tree_Insertion", 2);
  // Three keys make two comparisons here: the first 50 meets an empty tree and is compared with
  // nothing, and the other two each find a null link right below the root.
  ASSERT_EQ(down.size(), 2U);
  EXPECT_EQ(down[0].words,
            "Inserting 50: it is equal to 50 (the root), and an equal key goes right, to a null "
            "link.");
  EXPECT_EQ(down[1].words, "Inserting 30: it is less than 50 (the root), so go left, to a null "
                           "link.");
}

// `count` keys from `first` on, one apart, ascending or descending: a chain as deep as it is long.
std::vector<std::int32_t> run(std::int32_t first, int count, int step) {
  std::vector<std::int32_t> keys;
  for (int i = 0; i < count; ++i) {
    // Computed in int, so the caller has to choose a direction that stays within the range: up
    // from the smallest number, down from the largest. A count of 0 gives no keys.
    keys.push_back(first + i * step);
  }
  return keys;
}

struct OwnKeysCase {
  const char* name;
  std::vector<std::int32_t> keys;
  // The first is the key of the successor query and the second the key to delete. Where the list
  // is empty, the walk chooses both itself.
  std::vector<std::string> queries; // S and D, or fewer
};

void PrintTo(const OwnKeysCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<OwnKeysCase>& ownKeysCases() {
  // Held in a function so that the list is built at its first use. It is needed while the
  // parameterized tests are being registered and again by the test of the questions, and both see
  // the same cases.
  static const std::vector<OwnKeysCase> cases{
      {"two_keys", {8, 3}, {}},
      {"repeats_kept", {50, 50, 30, 50, 70, 30}, {"50", "50"}},
      {"climb_past_the_root", {50, 30, 70, 60}, {"70", "30"}},
      {"not_keys", {50, 30, 70}, {"31", "71"}},
      {"ends_of_the_range", {0, 2147483647, -2147483647 - 1, -5, 5}, {"2147483647", "0"}},
      {"ascending_chain_of_99", run(-2147483647 - 1, 99, 1), {"-2147483600", "-2147483550"}},
      {"descending_chain_of_99", run(2147483647, 99, -1), {}},
      {"zigzag",
       {1, 99, 2, 98, 3,  97, 4,  96, 5,  95, 6,  94, 7,  93,
        8, 92, 9, 91, 10, 90, 11, 89, 12, 88, 13, 87, 14, 86},
       {"14", "1"}},
  };
  return cases;
}

class OrchardOwnKeys : public testing::TestWithParam<OwnKeysCase> {};

TEST_P(OrchardOwnKeys, AreInsertedInTheirOrderAndListedInOrderAfterTheDeletion) {
  const OwnKeysCase& c = GetParam();
  std::vector<std::string> args = c.queries;
  args = keysArgs(c.keys, args);
  const Walk walk = recorded(args);
  const std::vector<Steps> parts = partsOfScenario(walk);
  ASSERT_EQ(parts.size(), 6U);
  std::vector<std::int32_t> inserted;
  for (const Step* step : parts[0]) {
    if (cites(*step, "Tree_Insertion", 3)) {
      inserted.push_back(markedCell(*step, 0).value);
    }
  }
  // The keys must go in just as typed, repeats included and without sorting, since their order is
  // what shapes the learner's tree.
  EXPECT_EQ(inserted, c.keys);
  // The planted tree is the one orchard's plantKeys plants.
  OrchardTree twin(std::vector<std::int32_t>{});
  orchard::plantKeys(&twin.root, c.keys);
  EXPECT_EQ(written([&](std::ostream& out) {
              drawTreePart(out, treeOf(*parts[0].back()), "(empty tree)");
            }),
            twin.drawing());
  std::vector<std::int32_t> listed;
  for (const Step* step : parts[4]) {
    if (step->heading || step->landmark) {
      continue; // the operation's heading, and the step that states its result
    }
    ASSERT_TRUE(cites(*step, "Tree_Inorder", 2));
    listed.push_back(markedCell(*step, 0).value);
  }
  // Read from the walk rather than from the case, because where the case gives no queries the walk
  // has chosen the key. It may also be a number the tree does not hold, as 71 in not_keys, and
  // then the listing must show all the keys.
  const auto victim = static_cast<std::int32_t>(walk.facts.at("deletion"));
  EXPECT_EQ(listed, sortedWithout(c.keys, victim));
  EXPECT_EQ(treeOf(walk.steps.back()).entry, nullLink) << "every node released";
}

TEST_P(OrchardOwnKeys, EveryStepAndEveryLandmarkFitsTheConsole) {
  std::vector<std::string> args{"orchard"};
  for (const std::string& a : keysArgs(GetParam().keys, GetParam().queries)) {
    args.push_back(a);
  }
  // Keys such as the chain of 99 from the smallest 32-bit number combine the deepest tree with the
  // longest keys, so both ways of drawing have to fold the tree to stay within the console.
  const Drawings drawn = drawnBothWays(args); // the walk recorded once, for both
  const std::string& landmarks = drawn.landmarks;
  expectFitsConsole(landmarks, std::string("orchard ") + GetParam().name);
  // With keys given there is no seed to replay, so the first line says where the keys come from in
  // place of the seed that other walks name.
  EXPECT_EQ(landmarks.substr(0, landmarks.find('\n')),
            "orchard, with the keys given in place of keys drawn from a seed.");
  EXPECT_NE(oneLine(landmarks).find("(landmark 1 of 6). The keys given, inserted in this order"),
            std::string::npos);
  expectFitsConsole(drawn.everyStep, std::string("orchard --every-step ") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Keys, OrchardOwnKeys, testing::ValuesIn(ownKeysCases()),
                         [](const testing::TestParamInfo<OwnKeysCase>& param) {
                           return param.param.name;
                         });

TEST(OrchardOwnKeys, TheInsertionsAreCountedOutOfTheKeysGiven) {
  const Walk walk = recorded({"--keys", "4", "2", "6"});
  const std::vector<Step> links = stepsOf(walk, "Tree_Insertion", 3);
  ASSERT_EQ(links.size(), 3U);
  EXPECT_EQ(links[0].words, "Insertion 1 of 3: 4 becomes the root of the empty tree.");
  // Compares the first 22 characters, which is the length of the expected text. The rest of the
  // sentence, the place where 6 goes, is left to other tests.
  EXPECT_EQ(links[2].words.substr(0, 22), "Insertion 3 of 3: 6 is");
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> args;
  // The expected first line on the error stream without its opening "walkthrough: ", which the
  // test adds. It must quote the offending argument where there is one.
  const char* line;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class OrchardRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(OrchardRefusal, WritesNothingOnStandardOutputAndQuotesTheArgument) {
  std::vector<std::string> args{"orchard"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  std::ostringstream out;
  std::ostringstream err;
  // A refusal has its own result, 2, and leaves standard output empty, so that a script reading
  // the output does not take a message for a walk. The message and the usage after it go to the
  // error stream.
  EXPECT_EQ(walkthrough::run(args, out, err, 1), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
            std::string("walkthrough: ") + GetParam().line);
  EXPECT_NE(err.str().find("\nusage: walkthrough"), std::string::npos);
}

// Only what stands after --keys counts as a key: in one_key the first 5 is the query, and one key
// remains where at least two are needed. The number 2147483648 is one above the largest 32-bit
// integer, and 2x starts with a digit but has something left over.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OrchardRefusal,
    testing::Values(RefusalCase{"no_key",
                                {"--keys"},
                                "orchard: \"--keys\" needs 2 to 99 keys after it, and "
                                "none is given"},
                    RefusalCase{"one_key",
                                {"5", "--keys", "5"},
                                "orchard: \"--keys\" needs 2 to 99 keys "
                                "after it, and 1 is given"},
                    RefusalCase{"not_a_number",
                                {"--keys", "1", "2x"},
                                "orchard: the key \"2x\" is not a "
                                "32-bit decimal integer"},
                    RefusalCase{"outside_32_bits",
                                {"--keys", "1", "2147483648"},
                                "orchard: the key \"2147483648\" is not a 32-bit decimal integer"},
                    RefusalCase{"a_second_keys",
                                {"--keys", "1", "--keys", "2"},
                                "orchard: the key \"--keys\" is not a 32-bit decimal integer"},
                    RefusalCase{
                        "seed_and_keys",
                        {"--seed", "7", "--keys", "1", "2"},
                        "orchard: \"--seed\" and \"--keys\" exclude each other: a seed draws the "
                        "keys, --keys gives them"},
                    RefusalCase{"three_numbers_before_keys",
                                {"1", "2", "3", "--keys", "1", "2"},
                                "orchard takes at most 2 numbers, and \"3\" is one more"}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(OrchardRefusal, OneHundredKeysAreOneMoreThanTheMost) {
  std::vector<std::string> args = keysArgs(run(1, 99, 1), {"orchard"});
  // Shows first that 99 keys are still accepted, so the refusal below is due to the hundredth key
  // alone. That key is negative, which must be read as a key and not as an option.
  EXPECT_FALSE(walk(args).empty()) << "99 keys are taken";
  args.push_back("-7");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(walkthrough::run(args, out, err, 1), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
            "walkthrough: orchard takes at most 99 keys, and \"-7\" is one more");
}

// ---- Each step's snapshot, taken anew or reused ----

// Whether two tree parts hold the same cells, links and names.
::testing::AssertionResult sameTreePart(const Part& a, const Part& b) {
  // The sizes are compared before the cells, since the loop below uses one index for both parts.
  // Cell numbers are compared as they are, so two snapshots of the same tree have to number their
  // cells alike as well as agree in shape.
  if (a.name != b.name || a.entry != b.entry || a.parentLinks != b.parentLinks ||
      a.cells.size() != b.cells.size()) {
    return ::testing::AssertionFailure()
           << "parts of " << a.cells.size() << " and " << b.cells.size() << " cells";
  }
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    const Cell& x = a.cells[i];
    const Cell& y = b.cells[i];
    if (x.value != y.value || x.left != y.left || x.right != y.right || x.parent != y.parent ||
        x.label != y.label) {
      // Returned as a result with a message instead of a bool, so that a failing EXPECT_TRUE names
      // the cell that differs.
      return ::testing::AssertionFailure() << "cell " << i << " differs";
    }
  }
  return ::testing::AssertionSuccess();
}

// A watcher that hands each step to the walk's Watcher, then checks the tree part of the step it
// recorded, where it recorded one, against a snapshot of the tree taken anew at that moment.
struct CheckingWatcher {
  Watcher& watcher;
  const Walk& walk;
  // Points at the test's own root variable rather than at a node, because an insertion into the
  // empty tree, a deletion at the root and the release all change which node is the root.
  const orchard::FruitPtr* root;
  std::set<std::string> checked; // the citations of the steps checked

  template <typename... Touched> void operator()(const common::StepOf& step, Touched... touched) {
    // Not each call needs to record a step, so growth of the walk tells whether this one did.
    // Without the comparison a call that recorded nothing would check the previous step again,
    // perhaps against a tree changed since.
    const std::size_t before = walk.steps.size();
    watcher(step, touched...);
    if (walk.steps.size() > before) {
      const Step& recordedStep = walk.steps.back();
      // A set, so a citation met many times is kept once. The test uses it at the end to see which
      // kinds of step were really compared.
      checked.insert(citationText(recordedStep.citation));
      EXPECT_TRUE(sameTreePart(treeOf(recordedStep), takeOrchard(*root)))
          << citationText(recordedStep.citation) << ": " << recordedStep.words;
    }
  }
};

struct SnapshotCase {
  const char* name;
  std::vector<std::int32_t> keys;
};

void PrintTo(const SnapshotCase& c, std::ostream* out) {
  *out << c.name;
}

class OrchardSnapshots : public testing::TestWithParam<SnapshotCase> {};

// A step that only reads the tree reuses the snapshot the step before took: this holds only if
// no step that sets a link, moves a key or releases a node is taken for one that reads.
TEST_P(OrchardSnapshots, EveryStepShowsTheTreeAsItIsJustAfterIt) {
  const std::vector<std::int32_t>& keys = GetParam().keys;
  Walk walk;
  orchard::FruitPtr root = nullptr;
  Watcher watcher(&walk, &root);
  watcher.insertionCount = keys.size();
  CheckingWatcher checking{watcher, walk, &root, {}};
  orchard::plantKeys(&root, keys, checking);
  // Taken after the last insertion and kept apart from the nodes, so the keys chosen from it
  // further down are those of the planted tree.
  const Part planted = takeOrchard(root);
  orchard::Tree_Minimum(root, checking);
  orchard::Tree_Maximum(root, checking);
  watcher.sought = chooseSuccessorQuery(planted);
  if (const orchard::FruitPtr found = orchard::Tree_Search(root, watcher.sought, checking)) {
    orchard::Tree_Successor(found, checking);
  }
  // The node chosen (two children where there is one), then the root, then a key not held.
  for (const std::int32_t victim : {chooseDeletion(planted), root->mellowness, 1000}) {
    watcher.sought = victim;
    orchard::deleteKey(&root, victim, checking);
  }
  std::ostringstream listing;
  orchard::Tree_Inorder(root, listing, checking);
  orchard::Tree_Release(&root, checking);
  EXPECT_EQ(root, nullptr);
  for (const char* const citation :
       {"Tree_Insertion step 2", "Tree_Insertion step 3", "Tree_Search step 1",
        "Tree_Deletion step 1", "Tree_Deletion step 3", "Tree_Deletion step 5", "deleteKey step 2",
        "Tree_Inorder step 2", "Tree_Release step 2"}) {
    // Without this list the checks above could pass by never running for some kind of step. It
    // demands that reading steps and steps that change the tree were both recorded and compared in
    // each key set.
    EXPECT_EQ(checking.checked.count("orchard/orchard.hpp " + std::string(citation)), 1U)
        << citation;
  }
}

INSTANTIATE_TEST_SUITE_P(
    KeySets, OrchardSnapshots,
    testing::Values(SnapshotCase{"ascending", run(1, 30, 1)},
                    SnapshotCase{"descending", run(30, 30, -1)},
                    SnapshotCase{"equal_keys", {5, 5, 5, 3, 3, 8, 8, 5, 1, 9, 5, 7, 7, 6}},
                    SnapshotCase{"two_children_deep_successor", {50, 30, 80, 60, 90, 55, 65, 57}},
                    SnapshotCase{"one_key_each_side", {50, 30, 70}}),
    [](const testing::TestParamInfo<SnapshotCase>& param) { return param.param.name; });

// ---- The questions of a quiz ----

// Returns the steps of `walk` that carry a question.
std::vector<const Step*> asked(const Walk& walk) {
  std::vector<const Step*> steps;
  for (const Step& step : walk.steps) {
    if (step.question) {
      steps.push_back(&step);
    }
  }
  return steps;
}

TEST(OrchardQuestions, AskTheSuccessorAndTheNodeSplicedOutAsOrchardAnswersThem) {
  std::vector<std::vector<std::string>> walks;
  for (std::uint32_t seed = 0; seed < 30; ++seed) {
    walks.push_back({"--seed", std::to_string(seed)});
  }
  for (const OwnKeysCase& c : ownKeysCases()) {
    walks.push_back(keysArgs(c.keys, c.queries));
  }
  walks.push_back({"--seed", "7", "188", "188"}); // the largest key: no successor
  walks.push_back({"--seed", "2", "87", "87"});   // a key held twice
  for (const std::vector<std::string>& args : walks) {
    // Adds the arguments of the walk to a failure inside this pass, which would otherwise not show
    // which of the many walks it came from.
    SCOPED_TRACE(oneLine(written([&](std::ostream& out) {
      for (const std::string& a : args) {
        out << a << " ";
      }
    })));
    const Walk walk = recorded(args);
    const auto query = static_cast<std::int32_t>(walk.facts.at("successor"));
    const auto victim = static_cast<std::int32_t>(walk.facts.at("deletion"));
    // orchard's own answers, on a tree planted again by the program.
    OrchardTree twin(std::vector<std::int32_t>{});
    // The walk holds a seed among its facts only when the keys were drawn from one. Otherwise the
    // keys are read back from the recorded insertions, and the second tree is planted from those
    // in the same order.
    if (walk.facts.count("seed") > 0) {
      orchard::plantTree(&twin.root, static_cast<std::uint32_t>(walk.facts.at("seed")));
    } else {
      std::vector<std::int32_t> keys;
      for (const Step& step : stepsOf(walk, "Tree_Insertion", 3)) {
        keys.push_back(markedCell(step, 0).value);
      }
      orchard::plantKeys(&twin.root, keys);
    }
    const orchard::FruitPtr found = orchard::Tree_Search(twin.root, query);
    const orchard::FruitPtr after = found == nullptr ? nullptr : orchard::Tree_Successor(found);
    // Read before the deletion, which may release that node.
    // (A key and a flag rather than an optional, which GCC's -O3 takes for maybe uninitialized.)
    const bool hasNext = after != nullptr;
    // The key is copied out now because the deletion below may free the node that after points to:
    // when query and victim are the same key with two children, that successor is the very node
    // spliced out.
    const std::int32_t nextKey = hasNext ? after->mellowness : 0;
    const orchard::FruitPtr z = orchard::Tree_Search(twin.root, victim);
    // A node with two children splices out its successor, which a query of the same key stated.
    const bool successorSpliced = z != nullptr && z->leftPtr != nullptr && z->rightPtr != nullptr;
    std::optional<std::int32_t> spliced;
    if (z != nullptr) {
      // Tree_Deletion unlinks a node and hands it back, so freeing it falls to the caller. Its key
      // is read before that. In a tree 50, 30, 70, 60, 80, 65 deleting 50 gives back the node of
      // 60.
      orchard::FruitPtr out = orchard::Tree_Deletion(&twin.root, z);
      spliced = out->mellowness;
      delete out;
    }

    const std::vector<Steps> parts = partsOfScenario(walk);
    ASSERT_EQ(parts.size(), 6U);
    std::size_t expected = 0;
    const Step& successorLandmark = *parts[2].back();
    if (found == nullptr) {
      EXPECT_FALSE(successorLandmark.question.has_value());
    } else {
      ++expected;
      ASSERT_TRUE(successorLandmark.question.has_value());
      const Question& q = *successorLandmark.question;
      // Asked one way, whether or not a key follows: the form gives nothing away.
      EXPECT_EQ(q.form, Question::Form::numberOrNone);
      EXPECT_EQ(q.ask, "What is the successor of " + std::to_string(query) +
                           ", the key that follows it in order?");
      EXPECT_EQ(q.answer, hasNext ? std::to_string(nextKey) : "none");
    }
    const Step& deletionLandmark = *parts[3].back();
    // No question where nothing is deleted, nor where the successor query has just given the
    // answer away. In repeats_kept both keys are 50 and the root has two children, so the question
    // is left out; in climb_past_the_root the leaf 30 is deleted after a query of 70, so it is
    // asked, with the answer 30.
    if (!spliced || (successorSpliced && query == victim)) {
      EXPECT_FALSE(deletionLandmark.question.has_value());
    } else {
      ++expected;
      ASSERT_TRUE(deletionLandmark.question.has_value());
      EXPECT_EQ(deletionLandmark.question->form, Question::Form::number);
      EXPECT_EQ(deletionLandmark.question->answer, std::to_string(*spliced));
      EXPECT_NE(deletionLandmark.question->ask.find("to delete " + std::to_string(victim)),
                std::string::npos);
    }
    // The two landmarks were examined one by one above. Comparing the total shows that no other
    // step of the walk carries a question.
    EXPECT_EQ(asked(walk).size(), expected) << "questions on those two landmarks alone";
  }
}

TEST(OrchardQuestions, AreAnsweredByWhatTheirStepShows) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed", "7"}, std::vector<std::string>{"--seed", "7", "87"},
        std::vector<std::string>{"--seed", "7", "188"}}) {
    const Walk walk = recorded(args);
    EXPECT_FALSE(asked(walk).empty()) << "a quiz over the landmarks alone asks something";
    for (const Step* step : asked(walk)) {
      EXPECT_TRUE(step->landmark);
      // Gathers the sentence and the drawing of the step, which is what a learner sees after
      // answering. The answer must be somewhere in it, as a number, or as the statement that there
      // is no successor.
      const std::string shown = oneLine(written([&](std::ostream& out) {
        out << step->words << "\n";
        drawStep(out, *step);
      }));
      if (step->question->answer != "none") {
        EXPECT_NE(shown.find(step->question->answer), std::string::npos) << shown;
      } else {
        EXPECT_EQ(step->question->form, Question::Form::numberOrNone);
        // The landmark states the result: the key has no successor.
        EXPECT_NE(shown.find(" has no successor"), std::string::npos) << shown;
      }
    }
  }
}

// ---- Trees too deep for one drawing ----

TEST(OrchardFoldedDrawing, ADeepChainIsDrawnInPiecesThatEachFitAndHoldEveryKeyOnce) {
  for (const std::vector<std::int32_t>& keys :
       {run(-2147483647 - 1, 99, 1), run(2147483647, 99, -1), run(1, 60, 1)}) {
    OrchardTree tree(keys);
    const std::string drawing = written([&](std::ostream& out) {
      drawTreeToFit(out, tree.snapshot(), treePartIndex, {}, "(empty tree)");
    });
    expectFitsConsole(drawing, "folded chain");
    // Each key is drawn once as a node; a fold "K -> [n]" names again the key that heads the
    // subtree drawn under "[n] The subtree of K, ...".
    std::multiset<std::int32_t> drawn;
    std::istringstream lines(drawing);
    int folds = 0;
    for (std::string line; std::getline(lines, line);) {
      // An empty line separates two pieces and a line starting with a bracket is the heading of a
      // folded piece. Neither draws a node, but each heading counts as one fold.
      if (line.empty() || line[0] == '[') {
        folds += line.empty() ? 0 : 1;
        continue;
      }
      // The key on such a line is drawn again as the root of its own piece, so counting it here
      // would give it twice.
      if (line.find(" -> [") != std::string::npos) {
        continue;
      }
      // A node's key follows its connector ".-- " or "`-- "; the root's starts the line.
      const std::size_t connector = line.find("-- ");
      // The search finds the connector even before a negative key, as it looks for two dashes with
      // a space after them, and a minus sign is followed by a digit. In ".-- -5" the text from the
      // third character on after the match is "-5".
      drawn.insert(std::stoi(connector == std::string::npos ? line : line.substr(connector + 3)));
    }
    // Multisets, so that a key drawn twice is noticed just as one left out. The count of folds
    // then makes sure that the chain really was drawn in pieces.
    EXPECT_EQ(drawn, std::multiset<std::int32_t>(keys.begin(), keys.end()));
    EXPECT_GT(folds, 0);
  }
}

TEST(OrchardFoldedDrawing, TheFoldedSubtreeIsNamedByItsKeyItsParentAndItsDepth) {
  // Keys of two digits, 25 levels deep: 17 levels fit with room for a fold on the 18th.
  OrchardTree tree(run(10, 25, 1));
  const std::string drawing = written([&](std::ostream& out) {
    drawTreeToFit(out, tree.snapshot(), treePartIndex, {}, "(empty tree)");
  });
  // The keys start at 10, so the node at depth 17 holds 27. Its connector starts after 16 times 4,
  // that is 64, columns. The keys 10 to 26 take the 17 levels above it.
  EXPECT_EQ(drawing.substr(0, drawing.find('\n')), std::string(64, ' ') + ".-- 27 -> [1]");
  // The folded piece starts after the first empty line. It begins again at the left margin with 27
  // as its root, and its eight keys up to 34 need just 24 columns of indent.
  EXPECT_EQ(drawing.substr(drawing.find("\n\n") + 2),
            "[1] The subtree of 27, the right child of 26, at depth 17:\n"
            "                        .-- 34\n"
            "                    .-- 33\n"
            "                .-- 32\n"
            "            .-- 31\n"
            "        .-- 30\n"
            "    .-- 29\n"
            ".-- 28\n"
            "27\n");
}

TEST(OrchardFoldedDrawing, ATreeThatFitsIsDrawnWholeAsBefore) {
  std::vector<std::int32_t> keys = run(180, 20, 1);
  OrchardTree tree(keys);
  Step step;
  step.snapshot.parts = {tree.snapshot()};
  // The mark on the deepest key is the hardest case for the width, where the short form of marks
  // is needed. A tree that fits has to go through the same drawing as without folding, marks
  // included.
  step.marks = {Mark{Touch::linked, treePartIndex, tree.cellAt(std::string(19, 'r'))}};
  EXPECT_EQ(written([&](std::ostream& out) {
              drawTreeToFit(out, step.snapshot.parts[0], treePartIndex, step.marks, "(empty)");
            }),
            written([&](std::ostream& out) {
              drawMarkedTreePart(out, step.snapshot.parts[0], treePartIndex, step.marks, "(empty)");
            }));
}

// Returns the drawing of `part` with `marks` drawn just after the drawing of `before` with
// `beforeMarks`, whose layouts the drawing keeps.
std::string drawnAfter(const Part& before, const std::vector<Mark>& beforeMarks, const Part& part,
                       const std::vector<Mark>& marks) {
  // The text of this call is thrown away. It is made for what it leaves behind, the layouts kept
  // of the tree just drawn, which the second call may then use.
  written([&](std::ostream& out) {
    drawTreeToFit(out, before, treePartIndex, beforeMarks, "(empty tree)");
  });
  return written(
      [&](std::ostream& out) { drawTreeToFit(out, part, treePartIndex, marks, "(empty tree)"); });
}

// Each step draws its tree from the layouts kept of the tree drawn before it only where that is
// the same tree: whatever was drawn before, a drawing is the one drawn after another tree.
TEST(OrchardFoldedDrawing, ATreeIsDrawnAsAfterAnotherWhateverTreeWasDrawnBefore) {
  OrchardTree deep(run(1, 60, 1));
  OrchardTree deeper(run(1, 61, 1));
  OrchardTree shallow({50, 30, 70, 20, 40, 60, 80});
  OrchardTree other({5});
  const Part chain = deep.snapshot();
  Part chainKeyChanged = chain;
  chainKeyChanged.cells[30].value = 1000;
  Part chainParentWrong = chain;
  // Changes nothing but a parent link, so that keys, child links and the number of cells stay
  // equal. A comparison of trees that passed over the parent links would wrongly take the kept
  // layouts, which lack the label.
  chainParentWrong.cells[30].parent = 12;
  const Part tree = shallow.snapshot();
  Part treeRelinked = tree;
  // Exchanges the children of one cell and leaves the same cells with the same keys, so only the
  // child links tell the two trees apart.
  std::swap(treeRelinked.cells[1].left, treeRelinked.cells[1].right);
  const auto mark = [](Touch touch, int cell) {
    return std::vector<Mark>{Mark{touch, treePartIndex, cell}};
  };
  struct Case {
    const char* name;
    // Each case holds its own copies of the snapshots, so none of them depends on the trees above
    // staying as they are.
    Part before;
    std::vector<Mark> beforeMarks;
    Part now;
    std::vector<Mark> marks;
  };
  const std::vector<Case> cases{
      {"a search down a folded chain", chain, mark(Touch::compared, 20), chain,
       mark(Touch::compared, 21)},
      {"a mark too long for the levels drawn",
       chain,
       mark(Touch::compared, 10),
       chain,
       {Mark{Touch::unlinked, treePartIndex, 59}, Mark{Touch::linked, treePartIndex, 59}}},
      {"a key changed", chain, {}, chainKeyChanged, mark(Touch::changed, 30)},
      {"a parent link changed", chain, {}, chainParentWrong, {}},
      {"a key linked in", chain, mark(Touch::compared, 59), deeper.snapshot(),
       mark(Touch::linked, 60)},
      {"a shallow tree's marks", tree, mark(Touch::compared, 0), tree, mark(Touch::compared, 1)},
      {"two links exchanged", tree, {}, treeRelinked, {}},
      {"a chain after a shallow tree", tree, {}, chain, mark(Touch::written, 3)},
  };
  for (const Case& c : cases) {
    // In this order: the drawing after `before` first, then the one after another tree.
    const std::string drawn = drawnAfter(c.before, c.beforeMarks, c.now, c.marks);
    // Drawing the one-node tree first replaces the layouts kept from the call before, which would
    // otherwise be those of this very tree. That makes the second text a drawing from scratch, and
    // any difference comes from layouts wrongly kept.
    const std::string fresh = drawnAfter(other.snapshot(), {}, c.now, c.marks);
    EXPECT_EQ(drawn, fresh) << c.name;
  }
}

TEST(OrchardFoldedDrawing, MarksDeepInTheTreeAreShownInTheSubtreeThatHoldsThem) {
  OrchardTree tree(run(-2147483647 - 1, 40, 1));
  Step step;
  step.snapshot.parts = {tree.snapshot()};
  // The cell 39 links down holds the last of forty keys, -2147483648 plus 39, which is
  // -2147483609. With keys of 11 characters it lies in a folded piece, and there is room for the
  // mark to be written out in full beside it.
  step.marks = {Mark{Touch::compared, treePartIndex, tree.cellAt(std::string(39, 'r'))}};
  const std::string drawing = written([&](std::ostream& out) { drawStep(out, step); });
  expectFitsConsole(drawing, "marked folded chain");
  EXPECT_NE(drawing.find("-2147483609 <- compared\n"), std::string::npos) << drawing;
}

} // namespace

namespace {

using namespace walkthrough;

// The walk recorded for its landmarks alone leaves out the comparisons on each insertion's way
// down, and its landmarks are written word for word as from the whole walk.
TEST(OrchardForLandmarks, WritesTheLandmarksOfTheWholeWalkFromFewerSteps) {
  // The keys 1 to 99 in order are where leaving out comparisons counts most: the key k is compared
  // with the k - 1 keys before it, which adds up to 4851 comparisons.
  std::vector<std::string> sorted{"--keys"};
  for (int key = 1; key <= 99; ++key) {
    sorted.push_back(std::to_string(key));
  }
  const std::vector<std::vector<std::string>> inputs{
      {}, {"--seed", "7"}, {"15", "40", "--seed", "3"}, {"--keys", "5", "5", "5"}, sorted};
  for (const std::vector<std::string>& args : inputs) {
    // Both recordings get the same second argument, since the first input names neither a seed nor
    // keys, and the two walks must still be of the same tree.
    const Recorded whole = orchard_walk::record(args, 11);
    const Recorded lean = orchard_walk::recordForLandmarks(args, 11);
    ASSERT_TRUE(whole.walk && lean.walk);
    std::ostringstream fromWhole;
    std::ostringstream fromLean;
    orchard_text::writeLandmarks(fromWhole, *whole.walk);
    orchard_text::writeLandmarks(fromLean, *lean.walk);
    EXPECT_EQ(fromLean.str(), fromWhole.str());
    // Strictly fewer, because each input makes at least one comparison: even 5, 5, 5 makes three,
    // one for the second key and two for the third. Equal sizes would mean that nothing was left
    // out.
    EXPECT_LT(lean.walk->steps.size(), whole.walk->steps.size());
    for (const Step& step : lean.walk->steps) {
      EXPECT_FALSE(cites(step, "Tree_Insertion", 2));
    }
  }
  // The command line writes the landmarks from it: the same text as from the whole walk.
  std::ostringstream out;
  std::ostringstream err;
  std::vector<std::string> args{"orchard"};
  args.insert(args.end(), sorted.begin(), sorted.end());
  ASSERT_EQ(walkthrough::run(args, out, err, 1), 0);
  std::ostringstream whole;
  // Recorded from the same keys without the leading word orchard, which belongs to the command
  // line and not to the walk's own arguments.
  orchard_text::writeLandmarks(whole, *orchard_walk::record(sorted, 1).walk);
  EXPECT_EQ(out.str(), whole.str());
}

} // namespace
