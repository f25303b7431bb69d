// Unit tests of the parent-linked search tree: the shapes insertion and deletion leave behind
// (each deletion case at the root and below it), the parent links after every change, equal
// keys, search, minimum, maximum and successor; then the whole scenario, run on given input
// and a pinned seed, against keys drawn independently from the same generator.
#include "orchard/orchard.hpp"
#include "tests/support/console_streams.hpp"
#include "tests/support/orchard_transcript.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orchard;
using namespace orchard_transcript;

// A tree that hands its nodes back when it goes out of scope. Every insertion is checked
// against the invariant.
struct OwnedTree {
  // Its address goes to every operation that can change which node is the root: inserting into an
  // empty tree, deleting the root, and releasing.
  FruitPtr root = nullptr;

  OwnedTree() = default;
  // Keys go in one by one in the order listed, and that order decides the shape: {1, 2, 3} makes a
  // chain to the right, while {2, 1, 3} would make a root with two leaves.
  explicit OwnedTree(const std::vector<std::int32_t>& keys) {
    for (std::int32_t key : keys) {
      insert(key);
    }
  }
  // A copy would hold the same root pointer, and both destructors would then release the same
  // nodes, so copying is ruled out.
  OwnedTree(const OwnedTree&) = delete;
  OwnedTree& operator=(const OwnedTree&) = delete;
  // Tests may release the tree themselves or delete it down to nothing first. The root is null by
  // then, and releasing an empty tree does nothing.
  ~OwnedTree() { Tree_Release(&root); }

  // The tree owns the node from here on; the returned pointer merely lets a test look at it, and
  // must not be deleted unless Tree_Deletion hands that node back. The check is an EXPECT because
  // an ASSERT returns without a value, which does not compile in a function that returns one.
  FruitPtr insert(std::int32_t key) {
    FruitPtr z = new fruit{};
    z->mellowness = key;
    Tree_Insertion(&root, z);
    EXPECT_TRUE(isParentLinkedSearchTree(root)) << "after inserting " << key;
    return z;
  }
};

// Names the test of each row of a table after the row's `name` field.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& p) {
  // GoogleTest makes this a part of the test's full name, so names must be unique within a table
  // and hold nothing but letters, digits and underscores.
  return p.param.name;
}

// The shape of a subtree, written from its links alone: "." for an empty subtree, the key for a
// leaf, "key(left right)" otherwise.
std::string shape(const fruit* T) {
  // An empty side needs a mark of its own. Without it, a node with a single child would read the
  // same whichever side the child hangs on.
  if (T == nullptr) {
    return ".";
  }
  const std::string key = std::to_string(T->mellowness);
  // A leaf drops its two dots, so a lone 7 reads "7" and not "7(. .)". A node with one child keeps
  // the dot: 50 with 70 on its right reads "50(. 70)".
  if (T->leftPtr == nullptr && T->rightPtr == nullptr) {
    return key;
  }
  return key + "(" + shape(T->leftPtr) + " " + shape(T->rightPtr) + ")";
}

// The keys of a subtree in order, read from its child links alone.
void collectKeys(const fruit* T, std::vector<std::int32_t>& keys) {
  // Left side, node, right side: the keys come out ascending only if the tree is ordered.
  // Comparing the result with a sorted list therefore catches a misplaced key as well as a lost or
  // doubled one.
  if (T == nullptr) {
    return;
  }
  collectKeys(T->leftPtr, keys);
  keys.push_back(T->mellowness);
  collectKeys(T->rightPtr, keys);
}

std::vector<std::int32_t> keysOf(const fruit* T) {
  std::vector<std::int32_t> keys;
  collectKeys(T, keys);
  return keys;
}

// Tells whether the node `n` can be reached from `T` through child links.
bool reaches(const fruit* T, const fruit* n) {
  // Nodes are compared by address, since another node may hold an equal key, and both sides are
  // searched without trusting the order of the keys. `n` itself is never read through. The links
  // must form no loop, or the recursion would not end.
  return T != nullptr && (T == n || reaches(T->leftPtr, n) || reaches(T->rightPtr, n));
}

// Takes its argument by value, so the caller's list stays in the order of insertion.
std::vector<std::int32_t> sorted(std::vector<std::int32_t> keys) {
  std::sort(keys.begin(), keys.end());
  return keys;
}

// ---- Insertion and listing ----

struct InsertionCase {
  const char* name;
  // In order of insertion. At least one key is needed, because the test reads the root's parent
  // link without checking the root for null.
  std::vector<std::int32_t> keys;
  const char* shape;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as the type it prints.
void PrintTo(const InsertionCase& c, std::ostream* os) {
  *os << c.name;
}

class Insertion : public ::testing::TestWithParam<InsertionCase> {};

// The shape is read from child links alone, so the root's parent link is checked separately here;
// the links of the other nodes are covered by the invariant check inside OwnedTree::insert.
TEST_P(Insertion, BuildsTheShapeItsKeysCallFor) {
  const InsertionCase& c = GetParam();
  OwnedTree tree(c.keys);
  EXPECT_EQ(shape(tree.root), c.shape);
  EXPECT_EQ(tree.root->parentPtr, nullptr);
}

// An equal key goes right and a smaller one left. In {50, 60, 50} the second 50 is not less than
// the root, so it goes right to 60; it is less than 60, so it ends as the left child of 60.
const InsertionCase insertionCases[] = {
    {"Balanced", {50, 30, 70, 20, 40, 60, 80}, "50(30(20 40) 70(60 80))"},
    {"AscendingKeysMakeARightChain", {1, 2, 3}, "1(. 2(. 3))"},
    {"DescendingKeysMakeALeftChain", {3, 2, 1}, "3(2(1 .) .)"},
    {"EqualKeysDescendToTheRight", {50, 50, 50}, "50(. 50(. 50))"},
    {"EqualKeyPassesRightThenLeftOfALargerKey", {50, 60, 50}, "50(. 60(50 .))"},
    {"ExtremeKeys",
     {-5, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
     "-5(-2147483648 2147483647)"},
};

// The full test names are built from the prefix, the suite, the test and the row, as in
// Shapes/Insertion.BuildsTheShapeItsKeysCallFor/Balanced, which is the form a filter on the
// command line has to match.
INSTANTIATE_TEST_SUITE_P(Shapes, Insertion, ::testing::ValuesIn(insertionCases),
                         caseName<InsertionCase>);

// 40 is less than 50 and goes left to 30, then right, where there is no node. So 30 is the last
// node passed, and the link must be set in both directions between it and the new node.
TEST(InsertionLinks, MakesTheNewNodeAChildOfTheLastNodePassed) {
  OwnedTree tree({50, 30, 70});
  const FruitPtr z = tree.insert(40);
  EXPECT_EQ(z->parentPtr, tree.root->leftPtr);
  EXPECT_EQ(tree.root->leftPtr->rightPtr, z);
  EXPECT_EQ(z->leftPtr, nullptr);
  EXPECT_EQ(z->rightPtr, nullptr);
}

// Nodes with equal keys need not be neighbours in the tree: the second 50 sits left of 70, far
// from the root, yet it must be written straight after the root's 50.
TEST(Inorder, WritesEveryKeyOnItsOwnLineInOrderWithCopiesAdjacent) {
  OwnedTree tree({50, 30, 70, 30, -4, 70, 50});
  std::ostringstream out;
  Tree_Inorder(tree.root, out);
  EXPECT_EQ(out.str(), "-4\n30\n30\n50\n50\n70\n70\n");

  OwnedTree single({7});
  std::ostringstream one;
  Tree_Inorder(single.root, one);
  EXPECT_EQ(one.str(), "7\n");
}

// ---- Minimum, maximum, search ----

TEST(MinimumAndMaximum, AreTheEndsOfTheSubtreeGiven) {
  OwnedTree tree({50, 30, 70, 20, 40, 60, 80, 65});
  EXPECT_EQ(Tree_Minimum(tree.root)->mellowness, 20);
  EXPECT_EQ(Tree_Maximum(tree.root)->mellowness, 80);
  // Starting below the root shows that the walk stays in the subtree given: the smallest key under
  // 70 is 60 although the tree holds 20, and the largest under 60 is 65 although the tree holds
  // 80.
  const FruitPtr right = tree.root->rightPtr; // 70(60(. 65) 80)
  EXPECT_EQ(Tree_Minimum(right)->mellowness, 60);
  EXPECT_EQ(Tree_Maximum(right->leftPtr)->mellowness, 65);
  const FruitPtr leaf = right->rightPtr;
  // With no child to follow, the node given is itself the answer, so addresses are compared here
  // and not keys.
  EXPECT_EQ(Tree_Minimum(leaf), leaf);
  EXPECT_EQ(Tree_Maximum(leaf), leaf);
}

// The second 70 was sent right of the first, and the maximum follows right links until there are
// none left, so it ends at the later copy.
TEST(MinimumAndMaximum, MaximumOfEqualLargestKeysIsTheDeepestCopy) {
  OwnedTree tree({50, 70, 70});
  EXPECT_EQ(Tree_Maximum(tree.root), tree.root->rightPtr->rightPtr);
}

TEST(Search, FindsAKeyOrAnswersNull) {
  OwnedTree tree({50, 30, 70, 20, 40});
  EXPECT_EQ(Tree_Search(tree.root, 40), tree.root->leftPtr->rightPtr);
  EXPECT_EQ(Tree_Search(tree.root, 50), tree.root);
  // These fall off the tree in different places: 0 and -50 left of 20, 35 left of 40, 45 right of
  // 40, 51 left of 70 and 100 right of 70.
  for (std::int32_t missing : {0, 35, 45, 51, 100, -50}) {
    EXPECT_EQ(Tree_Search(tree.root, missing), nullptr) << missing;
  }
  EXPECT_EQ(Tree_Search(nullptr, 50), nullptr);
  // Searching a subtree looks only there.
  EXPECT_EQ(Tree_Search(tree.root->leftPtr, 70), nullptr);
}

// Three nodes hold 50, chained to the right. The search stops at the first match on its way down,
// so the two deeper copies are never looked at; deletion by key relies on the same choice.
TEST(Search, AmongEqualKeysReturnsTheCopyNearestTheRoot) {
  OwnedTree tree({40, 50, 45, 50, 50}); // 40(. 50(45 50(. 50)))
  EXPECT_EQ(Tree_Search(tree.root, 50), tree.root->rightPtr);

  OwnedTree pair({50, 50});
  EXPECT_EQ(Tree_Search(pair.root, 50), pair.root);
}

// ---- Successor ----

TEST(Successor, WithARightSubtreeIsItsLeftmostNode) {
  OwnedTree tree({50, 30, 70, 60, 65, 80}); // 50(30 70(60(. 65) 80))
  // The root goes right once to 70 and then left as far as it can, to 60. The node 60 has a right
  // child without a left one, so that child, 65, is the answer at once.
  EXPECT_EQ(Tree_Successor(tree.root), tree.root->rightPtr->leftPtr);
  EXPECT_EQ(Tree_Successor(tree.root->rightPtr->leftPtr)->mellowness, 65);
}

// Ancestors reached from their right side come earlier in the order, so the climb has to pass
// them. From 40 it passes 30, then reaches 50 from the left and stops there.
TEST(Successor, WithoutARightSubtreeClimbsToTheFirstAncestorReachedFromTheLeft) {
  OwnedTree tree({50, 30, 40, 35}); // 50(30(. 40(35 .)) .)
  const FruitPtr forty = tree.root->leftPtr->rightPtr;
  EXPECT_EQ(Tree_Successor(forty), tree.root) << "climbs past 30, of which 40 is a right child";
  const FruitPtr thirtyFive = forty->leftPtr;
  EXPECT_EQ(Tree_Successor(thirtyFive), forty) << "a left child's successor is its parent";
}

// Three ways to have no successor: a climb through a whole chain of right children, a node whose
// left child (60 under 70) must not be mistaken for a successor, and a root without children or
// parent.
TEST(Successor, OfTheLastNodeIsNull) {
  OwnedTree chain({1, 2, 3});
  EXPECT_EQ(Tree_Successor(Tree_Maximum(chain.root)), nullptr);
  OwnedTree tree({50, 30, 70, 60});
  EXPECT_EQ(Tree_Successor(tree.root->rightPtr), nullptr);
  OwnedTree single({9});
  EXPECT_EQ(Tree_Successor(single.root), nullptr);
}

// Successor works on nodes, not on key values: the root's right subtree is 70 with 50 on its left,
// so the next node holds the same key. Asking for a strictly larger key would skip it.
TEST(Successor, OfARepeatedKeyIsTheOtherCopy) {
  OwnedTree tree({50, 30, 70, 50}); // 50(30 70(50 .))
  const FruitPtr found = Tree_Search(tree.root, 50);
  const FruitPtr next = Tree_Successor(found);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, found);
  EXPECT_EQ(next->mellowness, 50);
  EXPECT_EQ(next, tree.root->rightPtr->leftPtr);
}

TEST(Successor, WalkFromTheMinimumVisitsEveryNodeInOrder) {
  // With a fixed seed the engine gives the same sequence on every standard library, so a failure
  // here can be repeated.
  std::mt19937 engine(11);
  std::vector<std::int32_t> keys;
  OwnedTree tree;
  for (int i = 0; i < 300; ++i) {
    // Three hundred draws from sixty possible values leave at least 240 repeats, so the walk
    // crosses many runs of equal keys.
    keys.push_back(static_cast<std::int32_t>(engine() % 60)); // many repeats
    tree.insert(keys.back());
  }
  std::vector<std::int32_t> walked;
  // The tree is not empty here, so Tree_Minimum has a node to start from. A step that skipped or
  // revisited a node would change the length or the order of the list, even among equal keys.
  for (FruitPtr x = Tree_Minimum(tree.root); x != nullptr; x = Tree_Successor(x)) {
    walked.push_back(x->mellowness);
  }
  EXPECT_EQ(walked, sorted(keys));
}

// ---- Deletion ----

struct DeletionCase {
  const char* name;
  std::vector<std::int32_t> keys;
  // Must be one of `keys`, as the test asserts that the search finds it. Where the key is
  // repeated, the copy nearest the root is the one deleted.
  std::int32_t deleted;
  const char* after;       // shape after the deletion
  std::int32_t splicedKey; // key of the node handed back
  bool successorSpliced;   // the node handed back is the successor, not the node searched
};

void PrintTo(const DeletionCase& c, std::ostream* os) {
  *os << c.name;
}

class Deletion : public ::testing::TestWithParam<DeletionCase> {};

// Deletion ends in one of two ways. A node with at most one child is itself taken out and handed
// back; a node with two children stays, takes its successor's key, and the successor's node is
// handed back instead.
TEST_P(Deletion, LeavesTheShapeItsCaseCallsFor) {
  const DeletionCase& c = GetParam();
  OwnedTree tree(c.keys);
  const FruitPtr z = Tree_Search(tree.root, c.deleted);
  ASSERT_NE(z, nullptr);
  // Noted before the deletion, which may change the root.
  const bool zWasRoot = z == tree.root;

  const FruitPtr y = Tree_Deletion(&tree.root, z);

  EXPECT_TRUE(isParentLinkedSearchTree(tree.root));
  EXPECT_EQ(shape(tree.root), c.after);
  // Ties the result to the keys put in and not just to the written shape: exactly one copy goes,
  // so taking 50 from {50, 50, 50} must leave two.
  EXPECT_EQ(keysOf(tree.root), withoutOne(sorted(c.keys), c.deleted));
  EXPECT_FALSE(reaches(tree.root, y)) << "the node handed back is out of the tree";
  EXPECT_EQ(y->mellowness, c.splicedKey);
  EXPECT_EQ(y != z, c.successorSpliced);
  if (c.successorSpliced) {
    // The node searched keeps its place and takes its successor's key.
    EXPECT_TRUE(reaches(tree.root, z));
    EXPECT_EQ(z->mellowness, c.splicedKey);
    // A root with two children stays the root with a new key, and a node lower down must not have
    // become one.
    EXPECT_EQ(zWasRoot, z == tree.root);
  }
  // Deletion unlinks a node without freeing it, so the caller must. It has to be y and not z: when
  // the successor was spliced out, z is still in the tree and its destructor will release it.
  delete y;
}

// In the deeper successor row, 30 has the children 20 and 45, with 40 left of 45 and 42 right of
// 40. The successor of 30 is 40, so 42 moves up to become the left child of 45, and the node of 30
// takes the key 40. The rows at the root repeat the cases because there the root pointer itself
// may have to change.
const DeletionCase deletionCases[] = {
    {"LeftLeaf", {50, 30, 70, 20, 40, 60, 80}, 20, "50(30(. 40) 70(60 80))", 20, false},
    {"RightLeaf", {50, 30, 70, 20, 40, 60, 80}, 80, "50(30(20 40) 70(60 .))", 80, false},
    {"LeftChildWithOnlyALeftChild", {50, 30, 70, 20}, 30, "50(20 70)", 30, false},
    {"LeftChildWithOnlyARightChild", {50, 30, 70, 40}, 30, "50(40 70)", 30, false},
    {"RightChildWithOnlyALeftChild", {50, 30, 70, 60}, 70, "50(30 60)", 70, false},
    {"RightChildWithOnlyARightSubtree",
     {50, 30, 70, 80, 75, 90},
     70,
     "50(30 80(75 90))",
     70,
     false},
    {"TwoChildrenSuccessorIsTheRightChild", {50, 30, 70, 20, 40}, 30, "50(40(20 .) 70)", 40, true},
    {"TwoChildrenSuccessorIsDeeperWithARightChild",
     {50, 30, 70, 20, 45, 40, 42},
     30,
     "50(40(20 45(42 .)) 70)",
     40,
     true},
    {"RootAsALeaf", {50}, 50, ".", 50, false},
    {"RootWithOnlyALeftSubtree", {50, 30, 20, 40}, 50, "30(20 40)", 50, false},
    {"RootWithOnlyARightSubtree", {50, 70, 60, 80}, 50, "70(60 80)", 50, false},
    {"RootWithTwoChildrenSuccessorHasARightChild",
     {50, 30, 70, 60, 65},
     50,
     "60(30 70(65 .))",
     60,
     true},
    {"RootWithTwoChildrenSuccessorIsItsRightChild", {50, 30, 70, 80}, 50, "70(30 80)", 70, true},
    {"OneOfThreeEqualKeysAtTheRoot", {50, 50, 50}, 50, "50(. 50)", 50, false},
    {"OneOfTwoEqualKeysTheOtherBeingTheSuccessor", {50, 30, 70, 50}, 50, "50(30 70)", 50, true},
    {"OneOfTwoEqualKeysBelowTheRoot", {10, 50, 50, 60}, 50, "10(. 50(. 60))", 50, false},
};

INSTANTIATE_TEST_SUITE_P(Shapes, Deletion, ::testing::ValuesIn(deletionCases),
                         caseName<DeletionCase>);

TEST(Deletion, OfEveryKeyInTurnKeepsTheRestOrderedAndLinked) {
  std::mt19937 engine(7);
  std::vector<std::int32_t> keys;
  OwnedTree tree;
  for (int i = 0; i < 200; ++i) {
    keys.push_back(static_cast<std::int32_t>(engine() % 50)); // many repeats
    tree.insert(keys.back());
  }
  // The sorted copy is taken before the shuffle, and from here on it stands for what the tree
  // should hold.
  std::vector<std::int32_t> remaining = sorted(keys);
  // The standard leaves the way std::shuffle draws numbers to the library, so the order of
  // deletion can differ from one standard library to another even though the keys are the same.
  std::shuffle(keys.begin(), keys.end(), engine);
  for (std::int32_t k : keys) {
    const FruitPtr z = Tree_Search(tree.root, k);
    ASSERT_NE(z, nullptr) << k;
    // The node handed back is freed at once. It may or may not be z, so z must not be used after
    // this line.
    delete Tree_Deletion(&tree.root, z);
    remaining = withoutOne(remaining, k);
    // Asserted, so the test stops at the first damage: further deletions in a broken tree could
    // follow bad links.
    ASSERT_TRUE(isParentLinkedSearchTree(tree.root)) << "after deleting " << k;
    ASSERT_EQ(keysOf(tree.root), remaining) << "after deleting " << k;
  }
  // The last deletion removes a root without children, which must leave the root pointer null and
  // not pointing at the freed node.
  EXPECT_EQ(tree.root, nullptr);
}

// ---- Release ----

TEST(Release, HandsBackEveryNodeAndLeavesTheRootPointerNull) {
  // The second 70 makes a node with a single child, so the release also meets an empty side next
  // to a filled one.
  OwnedTree tree({50, 30, 70, 20, 40, 70});
  Tree_Release(&tree.root); // the leak check of the test build sees any node not handed back
  EXPECT_EQ(tree.root, nullptr);
  Tree_Release(&tree.root); // an empty tree releases nothing
  EXPECT_EQ(tree.root, nullptr);
}

// ---- Watching the operations ----

// A watcher that writes down each step it is shown, as the operation, the step's number and the
// keys of the nodes it was handed ("-" for a null one): "Tree_Search 2: 50". It reads the nodes
// when it is called, as a watcher may, and keeps nothing of them.
struct StepLog {
  std::vector<std::string> lines;

  // Steps hand over no node, one or two, and this one template takes them all. With none, the line
  // ends at the colon, as in "Tree_Release 2:".
  template <typename... Nodes> void operator()(const common::StepOf& step, Nodes... nodes) {
    std::string line = std::string(step.operation) + " " + std::to_string(step.number) + ":";
    for (const fruit* node : std::vector<const fruit*>{nodes...}) {
      // The key is copied out as text straight away, so the log stays readable after the node has
      // been released.
      line += " " + (node == nullptr ? std::string("-") : std::to_string(node->mellowness));
    }
    lines.push_back(line);
  }

  // The lines of one operation ("Tree_Release") or of one of its steps ("Tree_Release 2").
  std::vector<std::string> of(const std::string& what) const {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
      const std::size_t n = what.size();
      // The character after the match must end the word or the number, so that asking for
      // "Tree_Release 1" does not also bring in a step 12. The size test comes first because it
      // guards the access to line[n].
      if (line.compare(0, n, what) == 0 && line.size() > n && (line[n] == ' ' || line[n] == ':')) {
        kept.push_back(line);
      }
    }
    return kept;
  }
};

using Lines = std::vector<std::string>;

// Step 2 shows the node passed and then the new key, step 3 the new key and then its parent. 45
// goes left at 50, right at 30 and right at 40, so 40 becomes the parent.
TEST(Watching, InsertionShowsEachComparisonOnTheWayDownThenTheLink) {
  OwnedTree tree({50, 30, 70, 40});
  StepLog log;
  // Made by hand because OwnedTree::insert takes no watcher. Once linked in, the node belongs to
  // the tree, which frees it.
  FruitPtr z = new fruit{};
  z->mellowness = 45;
  Tree_Insertion(&tree.root, z, log);
  EXPECT_EQ(log.lines, (Lines{"Tree_Insertion 2: 50 45", "Tree_Insertion 2: 30 45",
                              "Tree_Insertion 2: 40 45", "Tree_Insertion 3: 45 40"}));

  // With no node to compare with there is no step 2, and the missing parent is logged as "-".
  OwnedTree empty;
  StepLog first;
  FruitPtr root = new fruit{};
  root->mellowness = 7;
  Tree_Insertion(&empty.root, root, first);
  EXPECT_EQ(first.lines, (Lines{"Tree_Insertion 3: 7 -"}));
}

// Step 2 is told for a node the search moves on from, step 1 once at the end, with the node found
// or null. For 35 the search goes left at 50, right at 30 and left at 40, where there is nothing.
TEST(Watching, SearchShowsEachSideTakenAndWhereItStops) {
  OwnedTree tree({50, 30, 70, 40});
  StepLog found;
  EXPECT_EQ(Tree_Search(tree.root, 40, found), tree.root->leftPtr->rightPtr);
  EXPECT_EQ(found.lines, (Lines{"Tree_Search 2: 50", "Tree_Search 2: 30", "Tree_Search 1: 40"}));
  StepLog missing;
  EXPECT_EQ(Tree_Search(tree.root, 35, missing), nullptr);
  EXPECT_EQ(missing.lines, (Lines{"Tree_Search 2: 50", "Tree_Search 2: 30", "Tree_Search 2: 40",
                                  "Tree_Search 1: -"}));
}

TEST(Watching, MinimumAndMaximumShowEachNodeReachedAndTheOneReturned) {
  OwnedTree tree({50, 30, 70, 20, 80, 90});
  StepLog log;
  Tree_Minimum(tree.root, log);
  // 30 has no right child, so the walk never moves and only the closing step appears. The node a
  // walk starts from is not told as reached.
  Tree_Maximum(tree.root->leftPtr, log);
  EXPECT_EQ(log.lines, (Lines{"Tree_Minimum 1: 30", "Tree_Minimum 1: 20", "Tree_Minimum 2: 20",
                              "Tree_Maximum 2: 30"}));
}

struct WatchedSuccessorCase {
  const char* name;
  std::vector<std::int32_t> keys;
  // The key whose successor is asked for; it must be among `keys`.
  std::int32_t of;
  Lines steps;
};

void PrintTo(const WatchedSuccessorCase& c, std::ostream* os) {
  *os << c.name;
}

class WatchedSuccessor : public ::testing::TestWithParam<WatchedSuccessorCase> {};

TEST_P(WatchedSuccessor, ShowsThePathItTakes) {
  const WatchedSuccessorCase& c = GetParam();
  OwnedTree tree(c.keys);
  StepLog log;
  // Searched without the watcher, so the log holds nothing but the steps of the successor.
  const FruitPtr found = Tree_Search(tree.root, c.of);
  ASSERT_NE(found, nullptr);
  const FruitPtr next = Tree_Successor(found, log);
  EXPECT_EQ(log.lines, c.steps);
  // A second call without a watcher must return the same node, not merely an equal key.
  EXPECT_EQ(next, Tree_Successor(found)) << "watching changes nothing";
}

// The climb from 40 moves to 30, whose parent is 50 (step 2); 30 is a left child, so 50 is the
// answer (step 3). From 3 in the chain the climb moves to 2 and then 1, whose parent is null, and
// null is the answer. Going down, step 1 names the node and its right child, and the steps of
// Tree_Minimum follow.
const WatchedSuccessorCase watchedSuccessorCases[] = {
    {"DownTheRightSubtree",
     {50, 30, 70, 60, 65, 80},
     50,
     {"Tree_Successor 1: 50 70", "Tree_Minimum 1: 60", "Tree_Minimum 2: 60"}},
    {"RightChildWithoutALeftChild",
     {50, 30, 70, 80},
     50,
     {"Tree_Successor 1: 50 70", "Tree_Minimum 2: 70"}},
    {"ALeftChildsParent", {50, 30}, 30, {"Tree_Successor 3: 30 50"}},
    {"ClimbFromARightChild",
     {50, 30, 40, 35},
     40,
     {"Tree_Successor 2: 30 50", "Tree_Successor 3: 30 50"}},
    {"ClimbPastTheRoot",
     {1, 2, 3},
     3,
     {"Tree_Successor 2: 2 1", "Tree_Successor 2: 1 -", "Tree_Successor 3: 1 -"}},
};

INSTANTIATE_TEST_SUITE_P(Paths, WatchedSuccessor, ::testing::ValuesIn(watchedSuccessorCases),
                         caseName<WatchedSuccessorCase>);

// Runs over the same table as the shape test, so a new row is checked for its steps too.
TEST_P(Deletion, ShowsItsWatcherEachStepInOrder) {
  const DeletionCase& c = GetParam();
  OwnedTree tree(c.keys);
  const FruitPtr z = Tree_Search(tree.root, c.deleted);
  ASSERT_NE(z, nullptr);
  StepLog log;
  const FruitPtr y = Tree_Deletion(&tree.root, z, log);
  const std::string spliced = std::to_string(c.splicedKey);
  // The node spliced out still has its own child links after the deletion, so x, the child that
  // moved into its place, can be read from it. It has at most one child; "-" stands for none.
  const std::string x = y->rightPtr != nullptr  ? std::to_string(y->rightPtr->mellowness)
                        : y->leftPtr != nullptr ? std::to_string(y->leftPtr->mellowness)
                                                : "-";
  // Step 1 shows z with the key deleted; by step 4 z holds its successor's key.
  Lines expected{"Tree_Deletion 1: " + std::to_string(c.deleted) + " " + spliced,
                 "Tree_Deletion 2: " + spliced + " " + x, "Tree_Deletion 3: " + spliced + " " + x};
  // Step 4, the copying of the key, is told only when a successor was spliced out. For the keys
  // {50, 30, 70, 60, 65} less 50, the steps read "1: 50 60", "2: 60 65", "3: 60 65", "4: 60 60"
  // and "5: 60".
  if (c.successorSpliced) {
    expected.push_back("Tree_Deletion 4: " + spliced + " " + spliced);
  }
  expected.push_back("Tree_Deletion 5: " + spliced);
  // Filtered by operation, because the steps of the successor search are logged in between.
  EXPECT_EQ(log.of("Tree_Deletion"), expected);
  EXPECT_EQ(log.of("Tree_Successor").empty(), !c.successorSpliced)
      << "only a node with two children looks for its successor";
  delete y;
}

TEST(Watching, ReleaseShowsEachNodeAfterItsChildren) {
  OwnedTree tree({50, 30, 70, 20, 40, 70});
  StepLog log;
  Tree_Release(&tree.root, log);
  // Children go first because a node's links are needed to reach them. The first of the two 70s is
  // the deeper copy, which hangs right of the other.
  EXPECT_EQ(log.of("Tree_Release 1"),
            (Lines{"Tree_Release 1: 20", "Tree_Release 1: 40", "Tree_Release 1: 30",
                   "Tree_Release 1: 70", "Tree_Release 1: 70", "Tree_Release 1: 50"}));
  // Step 2 comes once the node is gone, so it is told without one; six nodes with two steps each
  // make the twelve lines.
  EXPECT_EQ(log.of("Tree_Release 2"), Lines(6, "Tree_Release 2:"));
  EXPECT_EQ(log.lines.size(), 12U);
  EXPECT_EQ(tree.root, nullptr);
}

TEST(Watching, InorderShowsEachNodeAsItsKeyIsWritten) {
  OwnedTree tree({50, 30, 70, 30, 60});
  StepLog log;
  std::ostringstream out;
  Tree_Inorder(tree.root, out, log);
  EXPECT_EQ(out.str(), "30\n30\n50\n60\n70\n");
  EXPECT_EQ(log.lines, (Lines{"Tree_Inorder 2: 30", "Tree_Inorder 2: 30", "Tree_Inorder 2: 50",
                              "Tree_Inorder 2: 60", "Tree_Inorder 2: 70"}));
}

// The root is found at the first look, and its successor is the other 50, left of 60. That node is
// spliced out while the root keeps its place, so the tree still holds a 50 afterwards.
TEST(DeleteKey, DeletesTheNodeASearchFindsAndReleasesTheNodeSplicedOut) {
  OwnedTree tree({50, 30, 70, 60, 50});
  StepLog log;
  EXPECT_TRUE(deleteKey(&tree.root, 50, log));
  EXPECT_EQ(shape(tree.root), "50(30 70(60 .))");
  EXPECT_TRUE(isParentLinkedSearchTree(tree.root));
  // Asserted because front() and back() must not be called on an empty log.
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.front(), "Tree_Search 1: 50");
  EXPECT_EQ(log.lines.back(), "deleteKey 2:") << "told once the node is released";
  EXPECT_EQ(log.of("Tree_Deletion 5"), (Lines{"Tree_Deletion 5: 50"}));

  StepLog missing;
  // 55 goes right at 50, left at 70 and left at 60, where the search ends. The answer is false,
  // the tree keeps its shape and deleteKey tells no step of its own.
  EXPECT_FALSE(deleteKey(&tree.root, 55, missing));
  EXPECT_EQ(shape(tree.root), "50(30 70(60 .))");
  EXPECT_TRUE(missing.of("deleteKey").empty());
  EXPECT_EQ(missing.lines.back(), "Tree_Search 1: -");
}

TEST(PlantTree, WatchedPlantsTheSameTreeAndShowsEveryInsertion) {
  for (const std::uint32_t seed : {0U, 7U, 5489U}) {
    OwnedTree unwatched;
    plantTree(&unwatched.root, seed);
    OwnedTree watched;
    StepLog log;
    plantTree(&watched.root, seed, log);
    EXPECT_EQ(shape(watched.root), shape(unwatched.root)) << seed;
    EXPECT_TRUE(isParentLinkedSearchTree(watched.root)) << seed;
    // The linking step is told once for an insertion, so these lines count the insertions and give
    // the keys in the order they were planted.
    const Lines links = log.of("Tree_Insertion 3");
    ASSERT_EQ(links.size(), static_cast<std::size_t>(keyCount)) << seed;
    std::vector<std::int32_t> keys;
    for (const std::string& line : links) {
      // The new key comes first after the prefix, and std::stoi stops at the space before the
      // parent: "Tree_Insertion 3: 45 40" gives 45.
      keys.push_back(std::stoi(line.substr(std::string("Tree_Insertion 3: ").size())));
    }
    EXPECT_EQ(sorted(keys), drawnKeys(seed)) << seed;
  }
}

// The keys given to plantKeys, each in the order given: repeats kept, sorted runs and the ends
// of the 32-bit range.
struct PlantKeysCase {
  const char* name;
  std::vector<std::int32_t> keys;
  const char* shape;
};

void PrintTo(const PlantKeysCase& c, std::ostream* out) {
  *out << c.name;
}

class PlantKeys : public ::testing::TestWithParam<PlantKeysCase> {};

// The sorted listing shows that no key is lost or merged with an equal one; the linking steps,
// compared unsorted, show that the order given was kept.
TEST_P(PlantKeys, InsertsEveryKeyGivenInItsOrderAndKeepsEachRepeat) {
  const PlantKeysCase& c = GetParam();
  OwnedTree tree;
  StepLog log;
  plantKeys(&tree.root, c.keys, log);
  EXPECT_TRUE(isParentLinkedSearchTree(tree.root));
  EXPECT_EQ(shape(tree.root), c.shape);
  EXPECT_EQ(keysOf(tree.root), sorted(c.keys)) << "every key kept, repeats too";
  std::vector<std::int32_t> linked;
  for (const std::string& line : log.of("Tree_Insertion 3")) {
    linked.push_back(std::stoi(line.substr(std::string("Tree_Insertion 3: ").size())));
  }
  EXPECT_EQ(linked, c.keys) << "one insertion per key, in the order given";
}

// In {5, 5, 3, 5} the second 5 goes right of the root, 3 goes left, and the last 5 passes both
// others to the right, giving "5(3 5(. 5))".
INSTANTIATE_TEST_SUITE_P(
    Keys, PlantKeys,
    ::testing::Values(PlantKeysCase{"one_key", {5}, "5"},
                      PlantKeysCase{"repeats_go_right", {5, 5, 3, 5}, "5(3 5(. 5))"},
                      PlantKeysCase{"ascending_chain", {1, 2, 3, 4}, "1(. 2(. 3(. 4)))"},
                      PlantKeysCase{"ends_of_the_range",
                                    {0, std::numeric_limits<std::int32_t>::max(),
                                     std::numeric_limits<std::int32_t>::min()},
                                    "0(-2147483648 2147483647)"}),
    [](const ::testing::TestParamInfo<PlantKeysCase>& p) { return p.param.name; });

TEST(PlantKeysAndPlantTree, PlantTheSameTreeFromTheKeysPlantTreeDraws) {
  for (const std::uint32_t seed : {0U, 7U, 5489U}) {
    OwnedTree drawn;
    plantTree(&drawn.root, seed);
    std::mt19937 engine(seed);
    std::vector<std::int32_t> keys;
    for (int i = 0; i < keyCount; ++i) {
      // Drawn here afresh, one number per key in order, so a change in the way plantTree draws its
      // keys shows up as a different shape.
      keys.push_back(static_cast<std::int32_t>(engine() % keyBound));
    }
    OwnedTree given;
    plantKeys(&given.root, keys);
    EXPECT_EQ(shape(given.root), shape(drawn.root)) << seed;
  }
}

// ---- The invariant check itself ----

// Five nodes held in an array, linked as 50(30(20 40) 70), that a test may break at will.
class HandBuiltTree : public ::testing::Test {
protected:
  void SetUp() override {
    // Clears every link first, because link() never writes the root's parent or the child links of
    // the leaves.
    for (fruit& n : nodes) {
      n = fruit{};
    }
    n50.mellowness = 50;
    n30.mellowness = 30;
    n70.mellowness = 70;
    n20.mellowness = 20;
    n40.mellowness = 40;
    link(&n50, &n30, &n70);
    link(&n30, &n20, &n40);
  }
  // Sets both directions at once. Both children must be given, since their parent links are
  // written without a check for null.
  static void link(fruit* parent, fruit* left, fruit* right) {
    parent->leftPtr = left;
    parent->rightPtr = right;
    left->parentPtr = parent;
    right->parentPtr = parent;
  }

public: // the fault table's functions break these nodes
  // The nodes belong to the fixture and not to the heap, so this tree must never be handed to
  // Tree_Release.
  fruit nodes[5];
  fruit& n50 = nodes[0];
  fruit& n30 = nodes[1];
  fruit& n70 = nodes[2];
  fruit& n20 = nodes[3];
  fruit& n40 = nodes[4];
};

// Equal keys are allowed on one side only: 40 lowered to 30 is a right child equal to its parent
// and passes, whereas the fault table has the same key on the left and expects a refusal.
TEST_F(HandBuiltTree, InvariantCheckAcceptsASoundTreeAndTheEmptyOne) {
  EXPECT_TRUE(isParentLinkedSearchTree(&n50));
  EXPECT_TRUE(isParentLinkedSearchTree(nullptr));
  n40.mellowness = 30; // an equal key on the right side is allowed
  EXPECT_TRUE(isParentLinkedSearchTree(&n50));
}

// One way of breaking the hand-built tree, each breaking a single rule of the invariant.
struct FaultCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must capture nothing; they reach the
  // nodes through the fixture passed in.
  void (*breakIt)(HandBuiltTree&);
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

// HandBuiltTree already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InvariantFault : public HandBuiltTree, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(InvariantFault, IsCaughtByTheCheck) {
  // The tree must pass before it is broken, or the refusal afterwards would prove nothing.
  ASSERT_TRUE(isParentLinkedSearchTree(&n50));
  GetParam().breakIt(*this);
  EXPECT_FALSE(isParentLinkedSearchTree(&n50));
}

// Comparing a node with its parent alone is not enough: 55 in place of 40 is a proper right child
// of 30, yet it lies left of 50, so the limits of the ancestors must be carried down. The link
// back to the root makes a loop, which the check has to refuse and not follow for ever.
const FaultCase faultCases[] = {
    {"RootHasAParent", [](HandBuiltTree& t) { t.n50.parentPtr = &t.n70; }},
    {"ChildNamesItsGrandparent", [](HandBuiltTree& t) { t.n20.parentPtr = &t.n50; }},
    {"ChildHasNoParent", [](HandBuiltTree& t) { t.n70.parentPtr = nullptr; }},
    {"EqualKeyOnTheLeft", [](HandBuiltTree& t) { t.n20.mellowness = 30; }},
    {"EqualKeyOnTheLeftOfTheRootAboveARightChildNowTooSmall",
     [](HandBuiltTree& t) { t.n30.mellowness = 50; }},
    {"SmallerKeyOnTheRight", [](HandBuiltTree& t) { t.n70.mellowness = 49; }},
    {"GrandchildLargerThanTheRootInItsLeftSubtree",
     [](HandBuiltTree& t) { t.n40.mellowness = 55; }},
    {"LinkBackUpToTheRoot", [](HandBuiltTree& t) { t.n20.leftPtr = &t.n50; }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, InvariantFault, ::testing::ValuesIn(faultCases),
                         caseName<FaultCase>);

// ---- The scenario ----

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome runScenario(const std::string& input, std::uint32_t seed) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = run(in, out, err, seed);
  return {status, out.str(), err.str()};
}

// The expected text is spelled out in full, without the transcript helpers the other scenario
// tests share, so a mistake common to the helpers and the program would show here.
TEST(Scenario, WholeTranscriptForSeed5489) {
  // Keys drawn: 12 102 134 185 4 191 29 185 98 3 35 165 140 26 39 120 119 4 97 106.
  // 106 is a leaf left of 119, so its successor is found by climbing; 102 has two children,
  // so its node takes the key of its successor, 106, whose node is spliced out.
  const Outcome got = runScenario("106\n102\n", 5489);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.out, "3\n4\n4\n12\n26\n29\n35\n39\n97\n98\n102\n106\n119\n120\n134\n140\n"
                     "165\n185\n185\n191\n"
                     "\nThe minimum value in the tree is 3"
                     "\nThe maximum value in the tree is 191"
                     "\n\nEnter a number for finding its successor : "
                     "\n\nThe successor of 106 is 119"
                     "\n\nEnter a number for deleting from the tree : "
                     "\nThe number 102 is deleted from the tree.\n\n"
                     "3\n4\n4\n12\n26\n29\n35\n39\n97\n98\n106\n119\n120\n134\n140\n"
                     "165\n185\n185\n191\n");
}

struct TranscriptCase {
  const char* name;
  std::uint32_t seed; // keys of each seed in the comments, sorted
  const char* input;
  // This and `deleting` repeat the numbers written in `input`. The test passes them on to
  // transcript() without reading the input itself, so the two must be kept in step.
  std::int32_t successor;
  std::int32_t deleting;
};

void PrintTo(const TranscriptCase& c, std::ostream* os) {
  *os << c.name;
}

class Transcript : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(Transcript, AgreesWithKeysDrawnIndependently) {
  const TranscriptCase& c = GetParam();
  const Outcome got = runScenario(c.input, c.seed);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.out, transcript(c.seed, c.successor, c.deleting));
}

// Besides the keys, the rows vary the input: the two numbers may be parted by a space or a line
// feed, and "+15" must give the very transcript of 15.
const TranscriptCase transcriptCases[] = {
    // 13 32 42 45 48 49 63 91 102 113 116 116 121 124 139 140 141 143 159 168
    {"KeysInTheMiddle", 1, "91\n121\n", 91, 121},
    {"RepeatedKeyIsItsOwnSuccessorAndOneCopyIsDeleted", 1, "116 116", 116, 116},
    // 3 4 4 12 26 29 35 39 97 98 102 106 119 120 134 140 165 185 185 191
    {"MinimumRepeated", 5489, "4\n4\n", 4, 4},
    {"RepeatedSecondLargestKeyThenTheLargest", 5489, "185\n191\n", 185, 191},
    // 26 39 42 48 50 60 63 87 87 101 111 115 121 144 158 160 165 179 195 199
    {"LargestKeyHasNoSuccessorSmallestIsDeleted", 2, "199\n26\n", 199, 26},
    // 14 25 40 40 48 67 80 84 89 91 114 125 137 139 149 160 175 181 186 186
    {"LargestKeyRepeatedHasASuccessor", 3, "186\n186\n", 186, 186},
    // 10 14 14 20 26 31 67 76 95 106 113 115 124 135 142 150 154 167 172 178
    {"NumbersOutsideTheKeyRange", 42, "500\n-3\n", 500, -3},
    {"NumberWithinTheRangeThatIsNotAKey", 42, "100\n199\n", 100, 199},
    {"Extreme32BitNumbers", 42, "2147483647 -2147483648", std::numeric_limits<std::int32_t>::max(),
     std::numeric_limits<std::int32_t>::min()},
    // 8 15 17 31 62 66 72 79 83 86 87 92 118 121 130 147 158 161 183 188
    {"LeadingPlusSign", 7, "+15\n+188\n", 15, 188},
};

INSTANTIATE_TEST_SUITE_P(Inputs, Transcript, ::testing::ValuesIn(transcriptCases),
                         caseName<TranscriptCase>);

TEST(Scenario, TranscriptAgreesWithKeysDrawnIndependentlyForManySeeds) {
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    // Adds the seed to the message of any failure inside the loop.
    SCOPED_TRACE(seed);
    const std::vector<std::int32_t> keys = drawnKeys(seed);
    // Query every position in turn, the last one included, and delete anywhere.
    const std::int32_t successor = keys[seed % 20];
    // 7 and 20 share no factor, so twenty seeds in a row reach each position once: 3, 10, 17, 4
    // and so on. The position differs from seed % 20 for every seed, as their difference, 6 * seed
    // + 3, is odd and so no multiple of 20; the keys there may still be equal.
    const std::int32_t deleting = keys[(seed * 7 + 3) % 20];
    const Outcome got =
        runScenario(std::to_string(successor) + "\n" + std::to_string(deleting) + "\n", seed);
    ASSERT_EQ(got.status, 0);
    ASSERT_EQ(got.out, transcript(seed, successor, deleting));
  }
}

// A run refused at one of the two prompts: what standard error says, on a line of its own.
struct RefusalCase {
  const char* name;
  std::string input;
  // Such a row's input has to begin with 500, because the expected output is built from the answer
  // to that query.
  bool atDeletion; // refused at the deletion prompt, after a successor query on 500
  std::string err;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, StopsAfterThePromptAndSaysWhatWasRead) {
  const RefusalCase& c = GetParam();
  const std::vector<std::int32_t> keys = drawnKeys(5489);
  // Covers the first listing, the minimum and maximum, and the first prompt, which is where a run
  // refused at once must stop.
  std::string upToPrompt = opening(keys);
  if (c.atDeletion) {
    upToPrompt += successorAnswer(keys, 500) + deletionPrompt;
  }

  const Outcome got = runScenario(c.input, 5489);

  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.out, upToPrompt) << "nothing is written after the prompt refused";
  EXPECT_EQ(got.err, c.err);
}

const std::string successorEnded =
    "\norchard: input ended before the number for finding its successor\n";
const std::string deletionEnded =
    "\norchard: input ended before the number for deleting from the tree\n";

// The message for a word that is not a whole number at the successor prompt.
std::string successorWord(const std::string& shown) {
  // `shown` arrives with its quotes, escapes and cut mark in place, because the "..." belongs
  // after the closing quote.
  return "\norchard: the number for finding its successor must be a whole number, not " + shown +
         "\n";
}

// The message for a number beyond 32 bits at the successor prompt.
std::string successorRange(const std::string& shown) {
  // Meant for words that are whole numbers and merely too large or too small; a word with a stray
  // letter gets the other message, however many digits it has.
  return "\norchard: the number for finding its successor must be from -2147483648 to "
         "2147483647, not " +
         shown + "\n";
}

// "99999999999x" is both too long and not a number, and the wrong form is what gets reported.
// "4\0" is given with its length, as a plain literal would end at the null byte. In the row on
// escaping, nineteen letters and the byte 1b make the twenty that are shown, so the four
// characters of \x1b count as one byte.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusal,
    ::testing::Values(
        RefusalCase{"NoInput", "", false, successorEnded},
        RefusalCase{"WhiteSpaceOnly", " \n\t\n", false, successorEnded},
        RefusalCase{"Letters", "abc\n5\n", false, successorWord("\"abc\"")},
        RefusalCase{"TrailingLetters", "12abc\n", false, successorWord("\"12abc\"")},
        RefusalCase{"Fraction", "3.5\n", false, successorWord("\"3.5\"")},
        RefusalCase{"Hexadecimal", "0x10\n", false, successorWord("\"0x10\"")},
        RefusalCase{"SignApartFromDigits", "- 5\n", false, successorWord("\"-\"")},
        RefusalCase{"OneAboveLargest", "2147483648\n", false, successorRange("\"2147483648\"")},
        RefusalCase{"OneBelowSmallest", "-2147483649\n", false, successorRange("\"-2147483649\"")},
        RefusalCase{"DigitsBeyond32BitsThenLetters", "99999999999x", false,
                    successorWord("\"99999999999x\"")},
        // Bytes that would steer a terminal are shown as \x and two hexadecimal digits.
        RefusalCase{"ControlBytes", "\x1b[2J\x07\x7f", false,
                    successorWord("\"\\x1b[2J\\x07\\x7f\"")},
        RefusalCase{"NulByte", std::string("4\0", 2), false, successorWord("\"4\\x00\"")},
        RefusalCase{"BytesAbove127", "\xc3\xa9\xff", false, successorWord("\"\\xc3\\xa9\\xff\"")},
        RefusalCase{"QuoteAndBackslash", "a\"b\\c", false, successorWord("\"a\\\"b\\\\c\"")},
        // At most twenty bytes of the word are shown; "..." tells that it went on.
        RefusalCase{"TwentyBytesShownWhole", "abcdefghijklmnopqrst", false,
                    successorWord("\"abcdefghijklmnopqrst\"")},
        RefusalCase{"TwentyOneBytesCut", "abcdefghijklmnopqrstu", false,
                    successorWord("\"abcdefghijklmnopqrst\"...")},
        RefusalCase{"LongNumberCut", "123456789012345678901234567890", false,
                    successorRange("\"12345678901234567890\"...")},
        RefusalCase{"CutCountsBytesBeforeEscaping", "aaaaaaaaaaaaaaaaaaa\x1bzz", false,
                    successorWord("\"aaaaaaaaaaaaaaaaaaa\\x1b\"...")},
        RefusalCase{"EndOfInputAtDeletion", "500\n", true, deletionEnded},
        RefusalCase{"LettersAtDeletion", "500 abc\n", true,
                    "\norchard: the number for deleting from the tree must be a whole number, not "
                    "\"abc\"\n"},
        RefusalCase{"TrailingLetterAtDeletion", "500\n4x\n", true,
                    "\norchard: the number for deleting from the tree must be a whole number, not "
                    "\"4x\"\n"},
        RefusalCase{"Beyond32BitsAtDeletion", "500\n99999999999\n", true,
                    "\norchard: the number for deleting from the tree must be from -2147483648 to "
                    "2147483647, not \"99999999999\"\n"}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) {
      return std::string(param.param.name);
    });

TEST(Scenario, EachPromptReachesTheOutputBeforeItsRead) {
  console::HeldOutput held;
  // The two numbers come in separate pieces, so the second prompt gets a read of its own. With
  // both in one piece, the second number could already be buffered and its prompt would go
  // unchecked.
  console::WatchedInput watched({"500\n", "-3\n"}, held);
  std::istream in(&watched);
  std::ostream out(&held);
  std::ostringstream err;

  ASSERT_EQ(run(in, out, err, 5489), 0);

  // Asserted because the two entries are indexed below.
  ASSERT_EQ(watched.seenAtRead.size(), 2u);
  const std::string full = transcript(5489, 500, -3);
  // Everything up to the end of the first prompt, listing included, must have been delivered when
  // the program first waits for input; the second part adds the answer and the next prompt.
  const std::string firstPart = full.substr(0, full.find(successorPrompt) + successorPrompt.size());
  const std::string secondPart = full.substr(0, full.find(deletionPrompt) + deletionPrompt.size());
  EXPECT_EQ(watched.seenAtRead[0], firstPart);
  EXPECT_EQ(watched.seenAtRead[1], secondPart);
  EXPECT_EQ(held.delivered, full) << "everything is flushed by the end";
}

} // namespace
