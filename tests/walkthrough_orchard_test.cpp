// Tests of the walk of orchard: the tree drawn from its links, the successor path, the keys
// chosen, the deletion told node by node, and every seed within the console.
#include "command_line.hpp"
#include "support/walk_fixture.hpp"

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
using namespace walkfixture;

// A tree of orchard's that hands its nodes back when it goes out of scope.
struct OrchardTree {
  // Handed to orchard by address, because an insertion into an empty tree or a deletion at the top
  // changes which node is the root.
  orchard::FruitPtr root = nullptr;

  explicit OrchardTree(const std::vector<std::int32_t>& keys) {
    for (const std::int32_t key : keys) {
      // The braces value-initialize the node, so its plain members do not start with indeterminate
      // values.
      orchard::FruitPtr z = new orchard::fruit{};
      z->mellowness = key;
      // From here the tree owns the node: it is freed either by Tree_Release in the destructor or
      // by `erase` after being spliced out.
      orchard::Tree_Insertion(&root, z);
    }
  }
  // A copy would share the same nodes, and both destructors would release them.
  OrchardTree(const OrchardTree&) = delete;
  OrchardTree& operator=(const OrchardTree&) = delete;
  ~OrchardTree() { orchard::Tree_Release(&root); }

  // Deletes the node a search for `k` finds and releases the node spliced out.
  void erase(std::int32_t k) {
    const orchard::FruitPtr z = orchard::Tree_Search(root, k);
    // ASSERT_NE returns from this function only, so a missing key is reported and the calling test
    // goes on with the tree unchanged.
    ASSERT_NE(z, nullptr) << k;
    // The node handed back need not be z. When z has two children, its successor's node is spliced
    // out and z stays in the tree with the successor's key, so deleting z here would free a node
    // still linked.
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
  // Carried out one after the other once all keys are in; each must be a key of the tree at that
  // moment.
  std::vector<std::int32_t> deletions;
  const char* drawing;
};

class OrchardDrawing : public testing::TestWithParam<OrchardDrawingCase> {};

TEST_P(OrchardDrawing, ShowsTheTreeItsLinksMake) {
  // The tree is built from the links that insertions and deletions leave behind, so a wrong link
  // shows up as a wrong shape in the drawing.
  OrchardTree tree(GetParam().keys);
  for (const std::int32_t k : GetParam().deletions) {
    tree.erase(k);
  }
  EXPECT_EQ(tree.drawing(), GetParam().drawing);
}

// The drawings are turned on their side: the right subtree stands above its node, the left one
// below, four columns further in for each level. A key equal to a node's goes right, so {50, 50,
// 30, 50} makes a chain of three 50s with 30 to the left of the first. In
// root_deleted_with_one_child the root 50 has only the left child 30, which becomes the root and
// keeps 20 and 40.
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
  // 70 still hangs to the right of 50 but now names 30 as its parent. The drawing follows the
  // child links, so the shape stays the same and only the label is added.
  right->parentPtr = tree.root->leftPtr;
  EXPECT_EQ(tree.drawing(), ".-- 70 (parent link wrong)\n50\n`-- 30\n");
  // Put right again before the tree goes out of scope, so that the release meets consistent links.
  right->parentPtr = tree.root;
}

TEST(OrchardDrawingLinks, ALinkBackUpTheTreeIsCutOffInsteadOfFollowedForever) {
  OrchardTree tree({50, 70});
  // 50 leads to 70 and 70 back to 50, a circle with no end; only a limit on the depth can stop the
  // drawing.
  tree.root->rightPtr->rightPtr = tree.root;
  const std::string drawing = tree.drawing();
  // The circle is opened before the check and before the destructor, which has to release two
  // nodes from a proper tree. The drawing is already held as a string, so nothing is lost.
  tree.root->rightPtr->rightPtr = nullptr;
  EXPECT_NE(drawing.find("... (deeper than 63 levels)"), std::string::npos);
}

TEST(OrchardDrawingWidth, TwentySortedKeysBelow200MakeAChainThatStillFits) {
  std::vector<std::int32_t> ascending;
  std::vector<std::int32_t> descending;
  // Keys of three digits are the widest that the seeded walk can draw, as its keys lie below 200.
  for (std::int32_t key = 180; key <= 199; ++key) {
    ascending.push_back(key);
    // Each key goes in at the front, so this list runs from 199 down to 180 and makes a chain of
    // left children, while the ascending one makes a chain of right children.
    descending.insert(descending.begin(), key);
  }
  for (const auto& keys : {ascending, descending}) {
    // The temporary tree is released at the end of this statement; the drawing outlives it as a
    // string of its own.
    const std::string drawing = OrchardTree(keys).drawing();
    expectFitsConsole(drawing, "chain of twenty keys");
    // The twentieth key lies 19 levels below the root, each level adding four columns: 19 * 4 =
    // 76, and three digits make 79.
    EXPECT_EQ(widestLine(drawing), 79U); // the deepest key starts at column 76
  }
}

TEST(OrchardSuccessorPath, GoesDownTheRightSubtreeOrClimbsFromARightChild) {
  OrchardTree tree({50, 30, 70, 60, 80, 65});
  const orchard::fruit* root = tree.root;
  // 50 has a right subtree, so the path takes one step right to 70 and then left to 60, which has
  // no left child.
  EXPECT_EQ(successorPath(root), (std::vector<std::int32_t>{50, 70, 60}));
  const orchard::fruit* node65 = root->rightPtr->leftPtr->rightPtr;
  // 65 has no right subtree. It is the right child of 60, so the climb goes on; 60 is the left
  // child of 70, so 70 is the successor and ends the path.
  EXPECT_EQ(successorPath(node65), (std::vector<std::int32_t>{65, 60, 70}));
  const orchard::fruit* node80 = root->rightPtr->rightPtr;
  // 80 and 70 are both right children, so the climb uses up the parent links. The path then ends
  // at the root, which is not a successor; a caller has to tell this case from a climb that found
  // one.
  EXPECT_EQ(successorPath(node80), (std::vector<std::int32_t>{80, 70, 50})); // past the root
  EXPECT_EQ(successorPath(root->leftPtr), (std::vector<std::int32_t>{30, 50}));
}

TEST(OrchardChoices, PickAKeyWithARightSubtreeAndANodeWithTwoChildren) {
  OrchardTree tree({50, 30, 70, 60, 80, 65, 20});
  EXPECT_EQ(chooseSuccessorQuery(tree.root), 50); // its right subtree goes left to 60
  EXPECT_EQ(chooseDeletion(tree.root), 50);
  // No node here has a successor deeper than its own right child: 70 follows 50 and 80 follows 70.
  // The choice falls back to a node that merely has the right subtree or the two children asked
  // for.
  OrchardTree shallow({50, 30, 70, 80});
  EXPECT_EQ(chooseSuccessorQuery(shallow.root), 50);
  EXPECT_EQ(chooseDeletion(shallow.root), 50); // two children, successor its own right child
  OrchardTree leftChain({50, 40, 30});
  EXPECT_EQ(chooseSuccessorQuery(leftChain.root), 50); // no right subtree anywhere: the root
  EXPECT_EQ(chooseDeletion(leftChain.root), 50);
  // 60 holds two children with a deeper successor; the root 10 has no left child.
  OrchardTree deeper({10, 60, 40, 90, 70});
  // The query needs only a right subtree that goes left, and the root 10 has one (60, then 40).
  // The deletion needs two children as well, so it passes over 10 and takes 60, whose successor 70
  // lies to the left under 90.
  EXPECT_EQ(chooseSuccessorQuery(deeper.root), 10);
  EXPECT_EQ(chooseDeletion(deeper.root), 60);
}

TEST(OrchardWalk, AKeyHeldTwiceIsItsOwnSuccessor) {
  // The second 60 sits in the first one's right subtree and has no left child.
  OrchardTree tree({60, 60, 70, 65});
  // The choice is handed on as a key, not as a node, and a search for 60 stops at the first one,
  // the root. The path is therefore told from the root, although the second 60 has the deeper
  // right subtree (70, then 65).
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
  // 70 has a left child, 60, which plays no part: only a missing right subtree sends the search
  // upwards. 70 is the right child of 50, and 50 has no parent, so the climb finds nothing.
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
  // The root goes in by address because the deletion may replace it. Here it does not: the node of
  // 50 stays and only takes over the key 60, which the drawing in the text confirms.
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
  // Only the account of the splice is compared here; the text from Tree_Deletion onwards is cut
  // off, and the tree is checked by its own drawing below.
  EXPECT_EQ(out.str().substr(0, out.str().find("Tree_Deletion")),
            "50 has one child, 30: its node is spliced out and that child takes its place as\n"
            "  the root.\n");
  EXPECT_EQ(tree.drawing(), "30\n`-- 20\n");
}

TEST(OrchardWalk, ANumberThatIsNotAKeyLeavesTheTreeAsItIs) {
  // 31 lies between the two keys, so a search goes left from 50, right from 30 and ends on a
  // missing child.
  OrchardTree tree({50, 30});
  std::ostringstream out;
  // Both accounts go into one stream, so the comparison covers their order and the blank line
  // between them too.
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
    // Inserting the keys in the order drawn matters, since the shape of the tree, and so the cases
    // it offers, depends on it.
    OrchardTree tree(keys);
    bool twoChildren = false;
    bool rightSubtree = false;
    // A list of nodes still to visit replaces recursion. It never holds a null pointer: the root
    // exists because twenty keys were inserted, and children are tested before they are added.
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
    // The text is asked for only when the tree has such a node, so a seed whose tree is a bare
    // chain does not fail the test.
    if (twoChildren) {
      EXPECT_NE(text.find(" has two children, so its node keeps its place"), std::string::npos)
          << "seed " << seed;
    }
    if (rightSubtree) {
      EXPECT_NE(text.find(" has a right subtree, so its successor"), std::string::npos)
          << "seed " << seed;
    }
    // Twenty keys less the one deleted; equal keys count separately.
    EXPECT_NE(text.find("Tree_Inorder lists the 19 keys left"), std::string::npos) << seed;
  }
}

TEST(OrchardWalk, GivenNumbersAtTheEdgesStayWithinTheConsole) {
  // Keys lie between 0 and 199, so the inner two numbers may or may not be in the tree, depending
  // on the seed, while the outer two never are and are the longest to print.
  for (const char* successor : {"-2147483648", "0", "199", "2147483647"}) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      const std::string text =
          walk({"orchard", "--seed", std::to_string(seed), successor, successor});
      expectFitsConsole(text, std::string("orchard ") + successor);
    }
  }
}

TEST(OrchardWalk, WithoutASeedTheClockSeedIsWrittenFirst) {
  // The second argument of `walk` stands in for the clock, which makes the seed known to the test.
  const std::string text = walk({"orchard"}, 2147483647);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "orchard, seed 2147483647 (replay: walkthrough orchard --seed 2147483647)");
  // The replay line must keep its word: the same seed given by hand yields the same text to the
  // last character, and the clock value 99 has no effect.
  EXPECT_EQ(text, walk({"orchard", "--seed", "2147483647"}, 99));
  const std::string small = walk({"orchard"}, 123456);
  EXPECT_EQ(small.substr(0, small.find('\n')),
            "orchard, seed 123456 (replay: walkthrough orchard --seed 123456)");
}

TEST(OrchardWalk, DrawsTheKeysThatOrchardDrawsForTheSameSeed) {
  for (const std::uint32_t seed : {0U, 1U, 7U, 5489U, 2147483647U}) {
    std::vector<std::int32_t> walked =
        numbersBetween(walk({"orchard", "--seed", std::to_string(seed)}),
                       "goes to its right):", "The tree, drawn");
    // The two programs are compared by their keys and not by order: the walk's numbers are sorted
    // to match the listing that orchard prints.
    std::sort(walked.begin(), walked.end());
    std::istringstream in("x");
    std::ostringstream out;
    std::ostringstream err;
    // The input is no number, so the run ends with 1, but by then it has written the listing and
    // the minimum that are needed here.
    EXPECT_EQ(orchard::run(in, out, err, seed), 1);
    // "listing " is put in front so that numbersBetween has a starting mark ahead of the first
    // key.
    EXPECT_EQ(walked, numbersBetween("listing " + out.str(), "listing", "The minimum"))
        << "seed " << seed;
    // Without the count, two empty lists would compare equal and the test would pass without
    // having seen a key.
    EXPECT_EQ(walked.size(), 20U) << "seed " << seed;
  }
}

} // namespace
