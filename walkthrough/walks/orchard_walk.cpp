// The walk of orchard, recorded through orchard's own operations, as
// walkthrough/walks/orchard_walk.hpp declares it.
#include "walkthrough/walks/orchard_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough::orchard_walk {

// ---- Snapshots ----

NumberedTree<orchard::fruit> takeNumberedOrchard(const orchard::fruit* root) {
  return takeNumberedTree<orchard::fruit>(
      "tree", root, [](const orchard::fruit& node) { return node.leftPtr; },
      [](const orchard::fruit& node) { return node.rightPtr; },
      [](const orchard::fruit& node) { return node.mellowness; },
      [](const orchard::fruit& node) -> const orchard::fruit* { return node.parentPtr; },
      deepestTreeLevelTaken);
}

Part takeOrchard(const orchard::fruit* root) {
  return takeNumberedOrchard(root).part;
}

Part asidePart(const std::string& name, std::int32_t key) {
  Part part;
  part.name = name;
  part.shape = Shape::tree;
  part.cells.push_back(Cell{});
  part.cells[0].value = key;
  part.entry = 0;
  return part;
}

// ---- Places ----

Places placesOf(const Part& tree) {
  Places places{std::vector<int>(tree.cells.size(), nullLink),
                std::vector<int>(tree.cells.size(), 0)};
  std::vector<int> waiting;
  if (tree.entry >= 0) {
    waiting.push_back(tree.entry);
  }
  while (!waiting.empty()) {
    const int cell = waiting.back();
    waiting.pop_back();
    const Cell& taken = tree.cells[static_cast<std::size_t>(cell)];
    for (const int child : {taken.left, taken.right}) {
      if (child >= 0) {
        places.parent[static_cast<std::size_t>(child)] = cell;
        places.depth[static_cast<std::size_t>(child)] =
            places.depth[static_cast<std::size_t>(cell)] + 1;
        waiting.push_back(child);
      }
    }
  }
  return places;
}

std::string placeOf(const Part& tree, const Places& places, int cell) {
  if (cell < 0) {
    return "a node deeper than a snapshot takes";
  }
  if (cell == tree.entry) {
    return "the root";
  }
  const int parent = places.parent[static_cast<std::size_t>(cell)];
  if (parent == nullLink) {
    return "a node the root does not reach";
  }
  const Cell& above = tree.cells[static_cast<std::size_t>(parent)];
  const std::string side = above.left == cell ? "left" : "right";
  if (parent == tree.entry) {
    return "the " + side + " child of the root";
  }
  return "the " + side + " child of " + std::to_string(above.value) + ", at depth " +
         std::to_string(places.depth[static_cast<std::size_t>(cell)]);
}

std::string placeOf(const Part& tree, int cell) {
  return placeOf(tree, placesOf(tree), cell);
}

int holdersOf(const Part& tree, std::int32_t key) {
  int count = 0;
  for (const Cell& cell : tree.cells) {
    count += cell.value == key ? 1 : 0;
  }
  return count;
}

// ---- The keys chosen when none is given ----

namespace {

// Returns the first cell of `tree` in level order (nearest the root, then left to right) for
// which `wanted` holds and which a search for its own key finds, or nullLink. A search finds
// the node holding a key nearest the root, which is the first such node in level order. Linear
// in the size of the tree.
template <typename Wanted> int firstInLevelOrder(const Part& tree, Wanted wanted) {
  std::set<std::int32_t> keysSeen;
  std::deque<int> waiting;
  if (tree.entry >= 0) {
    waiting.push_back(tree.entry);
  }
  while (!waiting.empty()) {
    const int number = waiting.front();
    waiting.pop_front();
    const Cell& cell = tree.cells[static_cast<std::size_t>(number)];
    const bool foundBySearch = keysSeen.insert(cell.value).second;
    if (foundBySearch && wanted(tree, cell)) {
      return number;
    }
    for (const int child : {cell.left, cell.right}) {
      if (child >= 0) {
        waiting.push_back(child);
      }
    }
  }
  return nullLink;
}

} // namespace

bool leadsToCell(int link) {
  return link >= 0;
}

namespace {

// A key chosen from the tree, and why it was chosen, as the walk's opening says it.
struct Choice {
  std::int32_t key = 0;
  std::string why;
};

// Returns the key of `cell` of `tree`, or of its root where `cell` is nullLink, chosen for `why`
// (the root for `otherwise`). Constant time.
Choice choiceOf(const Part& tree, int cell, const char* why, const char* otherwise) {
  return Choice{tree.cells[static_cast<std::size_t>(cell == nullLink ? tree.entry : cell)].value,
                cell == nullLink ? otherwise : why};
}

// Returns the key for the successor query when none is given, as chooseSuccessorQuery below
// says, with why it was chosen. Linear in the size of the non-empty tree.
Choice successorChoice(const Part& tree) {
  const int deep = firstInLevelOrder(tree, [](const Part& part, const Cell& c) {
    return leadsToCell(c.right) && leadsToCell(part.cells[static_cast<std::size_t>(c.right)].left);
  });
  if (deep != nullLink) {
    return choiceOf(tree, deep,
                    "its right subtree goes left, so its successor is found some steps down", "");
  }
  const int right =
      firstInLevelOrder(tree, [](const Part&, const Cell& c) { return leadsToCell(c.right); });
  return choiceOf(tree, right, "it has a right subtree, where its successor is",
                  "no node has a right subtree, so the root's key");
}

// Returns the key to delete when none is given, as chooseDeletion below says, with why it was
// chosen. Linear in the size of the non-empty tree.
Choice deletionChoice(const Part& tree) {
  const int deep = firstInLevelOrder(tree, [](const Part& part, const Cell& c) {
    return leadsToCell(c.left) && leadsToCell(c.right) &&
           leadsToCell(part.cells[static_cast<std::size_t>(c.right)].left);
  });
  if (deep != nullLink) {
    return choiceOf(tree, deep,
                    "it has two children and its successor lies deeper than its right child, so "
                    "a key moves up from below",
                    "");
  }
  const int two = firstInLevelOrder(
      tree, [](const Part&, const Cell& c) { return leadsToCell(c.left) && leadsToCell(c.right); });
  return choiceOf(tree, two, "it has two children, so its successor takes its place",
                  "no node has two children, so the root's key");
}

} // namespace

std::int32_t chooseSuccessorQuery(const Part& tree) {
  return successorChoice(tree).key;
}

std::int32_t chooseDeletion(const Part& tree) {
  return deletionChoice(tree).key;
}

// ---- Reading the recorded steps ----

std::vector<Steps> partsOfScenario(const Walk& walk) {
  std::vector<Steps> parts(1);
  for (const Step& step : walk.steps) {
    parts.back().push_back(&step);
    if (step.landmark) {
      parts.emplace_back();
    }
  }
  parts.pop_back();
  return parts;
}

bool cites(const Step& step, const char* operation, int number) {
  return step.citation.operation == operation && step.citation.step == number;
}

const Step* findStep(const Steps& steps, const char* operation, int number) {
  for (const Step* step : steps) {
    if (cites(*step, operation, number)) {
      return step;
    }
  }
  return nullptr;
}

const Cell& markedCell(const Step& step, std::size_t which) {
  const Mark& mark = step.marks[which];
  return step.snapshot.parts[static_cast<std::size_t>(mark.part)]
      .cells[static_cast<std::size_t>(mark.cell)];
}

const Part& treeOf(const Step& step) {
  return step.snapshot.parts[treePartIndex];
}

// ---- Recording: one step ----

namespace {

// Returns the key of `node` as it is written. Constant time.
std::string keyOf(const orchard::fruit* node) {
  return std::to_string(node->mellowness);
}

} // namespace

std::string TakenTree::named(const orchard::fruit* node) const {
  const int cell = cellOf(node);
  const std::string key = keyOf(node);
  return cell == nullLink ? key : key + " (" + placeOf(tree(), places, cell) + ")";
}

namespace {

// Returns the tree at `root` as it is now, taken anew with the places of its cells. Time
// n log n for n nodes.
TakenTree takeTreeAt(const orchard::fruit* root) {
  TakenTree now{root, takeNumberedOrchard(root), Places{}};
  now.places = placesOf(now.taken.part);
  return now;
}

} // namespace

void Recording::mark(Touch touch, const orchard::fruit* node) {
  if (node == nullptr) {
    return;
  }
  const int cell = cellOf(node);
  if (cell != nullLink) {
    step.marks.push_back(Mark{touch, treePartIndex, cell});
  } else if (step.snapshot.parts.size() > asidePartIndex) {
    step.marks.push_back(Mark{touch, asidePartIndex, 0});
  }
}

void Recording::released(std::int32_t key) {
  aside("released", key);
  step.marks.push_back(Mark{Touch::released, asidePartIndex, 0});
}

namespace {

// Returns a recording of the tree `seen` found, citing `step`: a copy of its snapshot, no marks
// and no words yet. Linear in the size of the tree: one copy of its cells.
Recording recordingOf(const TakenTree& seen, const common::StepOf& step) {
  Recording now{Step{}, &seen};
  now.step.snapshot.parts.reserve(2); // the tree, and a node held beside it
  now.step.marks.reserve(3);          // the most a step marks
  now.step.snapshot.parts.push_back(seen.tree());
  now.step.citation = Citation{header, step.operation, step.number};
  return now;
}

// A numbered step of orchard.hpp that only reads the tree.
struct ReadingStep {
  const char* operation;
  int number;
};

// The steps after which the tree's links and keys are as the step before left them, as
// orchard.hpp numbers them: those of the search, the minimum, the maximum, the successor and the
// listing; Tree_Insertion's step 2 (the new node is linked at step 3 only); Tree_Deletion's steps
// 1 and 2 (the unlinking is step 3, the move of a key step 4) and step 5 (after 3 or 4);
// deleteKey's step 2 (the node it releases left the tree at Tree_Deletion's step 3); and
// Tree_Release's step 1 (its leaf goes at step 2). Every other step sets a link, moves a key or
// releases a node.
constexpr ReadingStep readingSteps[] = {
    {"Tree_Insertion", 2}, {"Tree_Minimum", 1},   {"Tree_Minimum", 2},  {"Tree_Maximum", 1},
    {"Tree_Maximum", 2},   {"Tree_Search", 1},    {"Tree_Search", 2},   {"Tree_Successor", 1},
    {"Tree_Successor", 2}, {"Tree_Successor", 3}, {"Tree_Deletion", 1}, {"Tree_Deletion", 2},
    {"Tree_Deletion", 5},  {"deleteKey", 2},      {"Tree_Inorder", 2},  {"Tree_Release", 1}};

// Tells whether `step` is one of readingSteps, after which the tree is as the step before left
// it; a step not among them may have changed it. Constant time: a look through sixteen names.
bool readsOnly(const common::StepOf& step) {
  for (const ReadingStep& reading : readingSteps) {
    if (reading.number == step.number && std::strcmp(reading.operation, step.operation) == 0) {
      return true;
    }
  }
  return false;
}

// ---- Recording: the words of each operation's steps ----
//
// Each of these marks the nodes step `number` of its operation touched in the recording `now`,
// adds the node held beside the tree where the step has one, and words the step; it returns
// false, touching nothing, for a step it has no words for. `node` is what the operation passed.

// Tree_Insertion's step 2 (the new node z compared with y on the way down) and step 3 (z linked
// below y, the `insertions`-th of `insertionCount`, which it counts). Logarithmic in the size of
// the tree.
bool insertionStep(Recording& now, int number, const Passed& node, int& insertions,
                   std::size_t insertionCount) {
  std::string& words = now.step.words;
  if (number == 2) {
    const orchard::fruit* y = node(0);
    const orchard::fruit* z = node(1);
    now.aside("new node", z->mellowness);
    now.mark(Touch::compared, y);
    now.mark(Touch::compared, z);
    const bool less = z->mellowness < y->mellowness;
    const orchard::fruit* next = less ? y->leftPtr : y->rightPtr;
    const std::string to = next == nullptr ? ", to a null link." : " to " + keyOf(next) + ".";
    words = "Inserting " + keyOf(z) + ": it is " +
            (less ? "less than " + now.named(y) + ", so go left"
             : z->mellowness == y->mellowness
                 ? "equal to " + now.named(y) + ", and an equal key goes right"
                 : "not less than " + now.named(y) + ", so go right") +
            to;
    return true;
  }
  if (number == 3) {
    const orchard::fruit* z = node(0);
    const orchard::fruit* y = node(1);
    now.mark(Touch::linked, z);
    now.mark(Touch::linked, y);
    ++insertions;
    const std::string counted = insertionCount == 0
                                    ? ""
                                    : "Insertion " + std::to_string(insertions) + " of " +
                                          std::to_string(insertionCount) + ": ";
    words = counted + keyOf(z) +
            (y == nullptr ? " becomes the root of the empty tree."
                          : " is linked in as " + now.placeOfNode(z) + ", its parent link naming " +
                                keyOf(y) + ".");
    return true;
  }
  return false;
}

// Tree_Minimum's or, where `least` is not set, Tree_Maximum's step 1 (a step left, or right) and
// step 2 (the node with no child on that side). Logarithmic in the size of the tree.
bool endStep(Recording& now, bool least, int number, const Passed& node) {
  if (number != 1 && number != 2) {
    return false;
  }
  now.mark(Touch::compared, node(0));
  now.step.words =
      number == 1 ? std::string(least ? "Go left to " : "Go right to ") + now.named(node(0)) + "."
                  : now.named(node(0)) + (least ? " has no left child: it holds the "
                                                  "smallest key of its subtree."
                                                : " has no right child: it holds the "
                                                  "largest key of its subtree.");
  return true;
}

// Tree_Search's step 2 (a node passed on the way down to `sought`) and step 1 (the node holding
// it found, or a null link reached). Logarithmic in the size of the tree.
bool searchStep(Recording& now, int number, const Passed& node, std::int32_t sought) {
  std::string& words = now.step.words;
  if (number == 2) {
    now.mark(Touch::compared, node(0));
    words =
        "Searching for " + std::to_string(sought) + ": it is " +
        (node(0)->mellowness > sought ? "less than " + now.named(node(0)) + ", so go left."
                                      : "greater than " + now.named(node(0)) + ", so go right.");
    return true;
  }
  if (number == 1) {
    now.mark(Touch::compared, node(0));
    words = "Searching for " + std::to_string(sought) + ": " +
            (node(0) == nullptr
                 ? "a null link is reached, so no node holds " + std::to_string(sought) + "."
                 : "found at " + now.placeOfNode(node(0)) + ".");
    return true;
  }
  return false;
}

// Tree_Successor's step 1 (into the right subtree), step 2 (the climb goes on from a right
// child) and step 3 (the climb ends, at the successor or past the root). Logarithmic in the size of
// the tree.
bool successorStep(Recording& now, int number, const Passed& node) {
  std::string& words = now.step.words;
  if (number == 1) {
    now.mark(Touch::compared, node(0));
    now.mark(Touch::compared, node(1));
    words = now.named(node(0)) +
            " has a right subtree, so its successor is the leftmost node there: step right "
            "to " +
            now.named(node(1)) + ".";
    return true;
  }
  if (number == 2) {
    now.mark(Touch::compared, node(0));
    words = "The climb comes up from a right child to " + now.named(node(0)) + ", so it goes on.";
    return true;
  }
  if (number == 3) {
    now.mark(Touch::compared, node(0));
    now.mark(Touch::compared, node(1));
    words = node(1) == nullptr
                ? now.named(node(0)) +
                      " has no parent: the climb ran past the root, so no node follows."
                : "The climb reaches " + now.named(node(1)) + " from its left child, so " +
                      keyOf(node(1)) + " is the successor.";
    return true;
  }
  return false;
}

// Tree_Deletion's step 1 (z, and the node y to splice out: z itself or its successor) and step
// 2 (y and the child x that takes its place), which keeps y's key and place in `spliced` for the
// steps after it is unlinked. Logarithmic in the size of the tree.
bool choosingStep(Recording& now, int number, const Passed& node, NodeKept& spliced) {
  std::string& words = now.step.words;
  if (number == 1) {
    const orchard::fruit* z = node(0);
    const orchard::fruit* y = node(1);
    now.mark(Touch::compared, z);
    if (y != z) {
      now.mark(Touch::compared, y);
    }
    const int children = (z->leftPtr != nullptr ? 1 : 0) + (z->rightPtr != nullptr ? 1 : 0);
    words = y != z ? now.named(z) + " has two children, so its successor " + now.named(y) +
                         " is spliced out instead."
                   : now.named(z) + " has " + (children == 0 ? "no children" : "one child") +
                         ", so its own node is spliced out.";
    return true;
  }
  if (number == 2) {
    const orchard::fruit* y = node(0);
    const orchard::fruit* x = node(1);
    now.mark(Touch::compared, y);
    now.mark(Touch::compared, x);
    spliced = NodeKept{y->mellowness, now.placeOfNode(y)};
    words = x == nullptr ? now.named(y) + " has no child to take its place."
                         : now.named(x) + " is the one child of " + now.named(y) +
                               ", and it will take its place.";
    return true;
  }
  return false;
}

// Tree_Deletion's step 3 (y unlinked, x in its place), step 4 (y's key moved into z, whose key
// so changes, y staying the node unlinked) and step 5 (y handed back); `spliced` is y as step 2
// left it. Logarithmic in the size of the tree.
bool splicingStep(Recording& now, int number, const Passed& node, const NodeKept& spliced) {
  std::string& words = now.step.words;
  if (number == 3) {
    const orchard::fruit* y = node(0);
    const orchard::fruit* x = node(1);
    now.aside("spliced out", y->mellowness);
    now.mark(Touch::unlinked, y);
    now.mark(Touch::linked, x);
    now.mark(Touch::linked, y->parentPtr);
    words = "The node spliced out (" + keyOf(y) + ", until now " + spliced.place +
            ") is unlinked; " +
            (x == nullptr ? std::string("nothing takes its place.")
                          : "its child " + keyOf(x) + " takes its place.");
    return true;
  }
  if (number == 4) {
    const orchard::fruit* z = node(0);
    const orchard::fruit* y = node(1);
    now.aside("spliced out", y->mellowness);
    now.mark(Touch::changed, z);
    now.mark(Touch::unlinked, y);
    words = "The key " + keyOf(y) + " moves into the node that keeps its place, " +
            now.placeOfNode(z) + ".";
    return true;
  }
  if (number == 5) {
    now.aside("spliced out", node(0)->mellowness);
    now.mark(Touch::unlinked, node(0));
    words = "Tree_Deletion hands the spliced-out node (" + keyOf(node(0)) +
            ") back to its caller to release.";
    return true;
  }
  return false;
}

// deleteKey's step 2: the node Tree_Deletion handed back, `spliced`, released. Constant time.
bool handedBackStep(Recording& now, int number, const NodeKept& spliced) {
  if (number != 2) {
    return false;
  }
  now.released(spliced.key);
  now.step.words = "The node handed back, which held " + std::to_string(spliced.key) +
                   ", goes back to the free store.";
  return true;
}

// Tree_Inorder's step 2: a node's key written, between its subtrees. Logarithmic in the size of the
// tree.
bool inorderStep(Recording& now, int number, const Passed& node) {
  if (number != 2) {
    return false;
  }
  now.mark(Touch::written, node(0));
  now.step.words =
      "Tree_Inorder writes " + now.named(node(0)) + ": " +
      (node(0)->leftPtr != nullptr ? "its left subtree is written" : "it has no left subtree") +
      (node(0)->rightPtr != nullptr ? ", and its right subtree comes next."
                                    : ", and no right subtree.");
  return true;
}

// Tree_Release's step 2: the leaf `leaving`, whose parent was `parent`, released, and the link
// to it set null. The node is gone: what is told of it was kept at step 1. The leaf is marked
// released; its parent stays in the tree with one link changed, and is marked changed (unlinked
// is the mark of a node let go). Logarithmic in the size of the tree.
bool leafReleasedStep(Recording& now, int number, const NodeKept& leaving,
                      const orchard::fruit* parent) {
  if (number != 2) {
    return false;
  }
  now.released(leaving.key);
  now.mark(Touch::changed, parent);
  now.step.words =
      std::to_string(leaving.key) + " (" + leaving.place +
      "), a leaf once its subtrees are gone, goes back to the free store; " +
      (parent == nullptr ? "the root pointer becomes null." : "the link to it becomes null.");
  return true;
}

} // namespace

// ---- Recording: the watcher ----

void Watcher::openInsertion(std::int32_t key) {
  const std::string inserted = std::to_string(key);
  Snapshot before{{walk->steps.empty() ? takeOrchard(nullptr)
                                       : walk->steps.back().snapshot.parts[treePartIndex]}};
  const std::string counted = insertionCount == 0
                                  ? ""
                                  : " (insertion " + std::to_string(insertions + 1) + " of " +
                                        std::to_string(insertionCount) + ")";
  openOperation(*walk, "Insert " + inserted,
                "Insert " + inserted + counted +
                    ": Tree_Insertion goes down from the root, left below a greater key and "
                    "right otherwise, to the null link where the new node goes.",
                std::move(before), header, "Tree_Insertion");
  inserting = true;
}

const TakenTree& Watcher::treeAt(const common::StepOf& step) {
  if (!lastTaken || lastTaken->root != *root || !readsOnly(step)) {
    lastTaken = takeTreeAt(*root);
  }
  return *lastTaken;
}

void Watcher::recordStep(const common::StepOf& step, const Passed& node) {
  const std::string operation = step.operation;
  const TakenTree& seen = treeAt(step);
  if (operation == "Tree_Release" && step.number == 1) {
    leaving = NodeKept{node(0)->mellowness, seen.placeOfNode(node(0))};
    leavingParent = node(0)->parentPtr;
    return;
  }
  if (operation == "Tree_Insertion" && !inserting) {
    openInsertion((step.number == 2 ? node(1) : node(0))->mellowness);
  }
  if (skipsDescent && operation == "Tree_Insertion" && step.number == 2) {
    ++descentsLeftOut;
    return;
  }
  Recording now = recordingOf(seen, step);
  if (!wordStep(now, operation, step.number, node)) {
    now.step.words = "Step " + std::to_string(step.number) + " of " + operation + ".";
  }
  walk->steps.push_back(std::move(now.step));
  if (operation == "Tree_Insertion" && step.number == 3) {
    closeOperation(*walk);
    inserting = false;
  }
}

bool Watcher::wordStep(Recording& now, const std::string& operation, int number,
                       const Passed& node) {
  if (operation == "Tree_Insertion") {
    return insertionStep(now, number, node, insertions, insertionCount);
  }
  if (operation == "Tree_Minimum" || operation == "Tree_Maximum") {
    return endStep(now, operation == "Tree_Minimum", number, node);
  }
  if (operation == "Tree_Search") {
    return searchStep(now, number, node, sought);
  }
  if (operation == "Tree_Successor") {
    return successorStep(now, number, node);
  }
  if (operation == "Tree_Deletion") {
    return choosingStep(now, number, node, spliced) || splicingStep(now, number, node, spliced);
  }
  if (operation == "deleteKey") {
    return handedBackStep(now, number, spliced);
  }
  if (operation == "Tree_Inorder") {
    return inorderStep(now, number, node);
  }
  if (operation == "Tree_Release") {
    return leafReleasedStep(now, number, leaving, leavingParent);
  }
  return false;
}

namespace {

// Marks the last step recorded as a landmark: the state after a whole part of the scenario.
// Constant time.
void markLandmark(Walk& walk) {
  walk.steps.back().landmark = true;
}

// ---- Questions ----

// Returns the question of the successor of `key`, asked one way whatever the answer: `answer`,
// a key or "none", and `why`. Constant time.
Question successorQuestion(const std::string& key, const std::string& answer,
                           const std::string& why) {
  return Question{"What is the successor of " + key + ", the key that follows it in order?",
                  Question::Form::numberOrNone,
                  {},
                  answer,
                  why};
}

// Sets on the landmark of the successor query, which states the answer, the question of the
// successor of `k` (successorQuestion): its key, read from `last`, the last step the query took:
// the node Tree_Minimum returned at its step 2 or the node Tree_Successor's step 3 reached;
// none, where the climb ran past the root. No question where k is not a key. Constant time.
void askSuccessor(const Step& last, Step& landmark, std::int32_t k) {
  const std::string key = std::to_string(k);
  if (cites(last, "Tree_Minimum", 2)) {
    const std::string answer = std::to_string(markedCell(last, 0).value);
    landmark.question = successorQuestion(key, answer,
                                          key +
                                              " has a right subtree, so its successor is the "
                                              "smallest key there, the leftmost: " +
                                              answer + ".");
  } else if (cites(last, "Tree_Successor", 3) && last.marks.size() == 2) {
    const std::string answer = std::to_string(markedCell(last, 1).value);
    landmark.question = successorQuestion(key, answer,
                                          key +
                                              " has no right subtree, so its successor is its "
                                              "lowest ancestor whose left subtree holds it: " +
                                              answer + ".");
  } else if (cites(last, "Tree_Successor", 3)) {
    landmark.question = successorQuestion(key, "none",
                                          key + " has no right subtree and no ancestor whose "
                                                "left subtree holds it: it is the largest key.");
  }
}

// Sets on the landmark of the deletion of `k`, which states its result, the question of which
// node is spliced out: the key it holds (a whole number), read from `last`, the deletion's last
// step, the release of the node Tree_Deletion handed back; why that node, from `twoChildren`,
// whether k's node had two children. No question where k is not a key. Constant time.
void askSpliced(const Step& last, Step& landmark, std::int32_t k, bool twoChildren) {
  if (!cites(last, "deleteKey", 2)) {
    return;
  }
  const std::string key = std::to_string(k);
  const std::string answer = std::to_string(markedCell(last, 0).value);
  landmark.question =
      Question{"Which key does the node spliced out to delete " + key + " hold?",
               Question::Form::number,
               {},
               answer,
               twoChildren ? "The node of " + key +
                                 " has two children, so its successor, which has no left child, is "
                                 "spliced out: it holds " +
                                 answer + "."
                           : "The node of " + key +
                                 " has at most one child, so it is spliced out itself: it holds " +
                                 answer + "."};
}

// Sets on the landmark of the successor query for `k`, the last step of `walk`, the question
// of its successor, read from the step before it, the last the query took. Constant time.
void askSuccessorOn(Walk& walk, std::int32_t k) {
  askSuccessor(*(walk.steps.end() - 2), walk.steps.back(), k);
}

// Tells whether the deletion whose steps start at `from` in `walk` moved a successor's key
// (Tree_Deletion's step 4): the node of the key deleted had two children. Linear in its steps.
bool movedSuccessor(const Walk& walk, std::size_t from) {
  return std::any_of(walk.steps.begin() + static_cast<std::ptrdiff_t>(from), walk.steps.end(),
                     [](const Step& step) { return cites(step, "Tree_Deletion", 4); });
}

// orchard's tree always holds nodes when it is listed: one deletion leaves keyCount - 1, or one
// less than the keys given, of which there are at least fewestKeys.
static_assert(orchard::keyCount >= 2 && fewestKeys >= 2,
              "the listing needs a tree left after one deletion");

// Plants orchard's own tree at `*root`, recorded by `watcher`: the twenty insertions of the keys
// plantTree draws for `seed`, or, where keys are `given`, their insertions in order; then marks
// the landmark of the tree planted. Time proportional to the number of insertions times the
// size of the tree.
void recordPlanting(Walk& walk, orchard::FruitPtr* root, Watcher& watcher, std::uint32_t seed,
                    const std::vector<std::int32_t>& given) {
  if (given.empty()) {
    walk.opening.push_back("orchard, seed " + std::to_string(seed) +
                           " (replay: walkthrough orchard --seed " + std::to_string(seed) + ")");
    orchard::plantTree(root, seed, watcher);
  } else {
    walk.opening.push_back("orchard, with the keys given in place of keys drawn from a seed.");
    walk.facts["keysGiven"] = static_cast<std::int64_t>(given.size());
    watcher.insertionCount = given.size();
    orchard::plantKeys(root, given, watcher);
  }
  markLandmark(walk);
}

// Opens the operation `title` of `walk` on the tree at `root` as it is now, its heading saying
// `asked`, citing `operation`. Linear in the size of the tree.
void openOn(Walk& walk, const orchard::fruit* root, const std::string& title,
            const std::string& asked, const char* operation) {
  openOperation(walk, title, asked, Snapshot{{takeOrchard(root)}}, header, operation);
}

// Closes the operation opened last with a step that says its `result`, the landmark of its part
// of the scenario. Linear in the size of the tree.
void closeAtLandmark(Walk& walk, const std::string& result) {
  closeOperation(walk, result);
  markLandmark(walk);
}

// Returns " (chosen from the tree)" or " (given)", as the key of a query was found. Constant
// time.
std::string howFound(bool given) {
  return given ? " (given)" : " (chosen from the tree)";
}

// Returns the result of the successor query for `k`, in the words orchard answers it with: the
// node Tree_Search found, `X`, and the successor Tree_Successor found of it, `successor`.
// Constant time.
std::string successorResult(std::int32_t k, const orchard::fruit* X,
                            const orchard::fruit* successor) {
  const std::string key = std::to_string(k);
  if (X == nullptr) {
    return "The number " + key + " is not in the tree: it has no successor to find.";
  }
  if (successor == nullptr) {
    return "The number " + key + " has no successor: no key of the tree follows it in order.";
  }
  return "The successor of " + key + " is " + keyOf(successor) + ".";
}

// Returns the result of the deletion of `k`, in the words orchard confirms it with and then how
// the node was spliced out, read from the steps of `walk` from `from` on:
// Tree_Deletion's step 1 marks the node that held the key and step 2 the node spliced out and
// its child, both while the tree still held them. Linear in the number of steps.
std::string deletionResult(const Walk& walk, std::size_t from, std::int32_t k) {
  const Step* chosen = nullptr;
  const Step* splicing = nullptr;
  for (std::size_t i = from; i < walk.steps.size(); ++i) {
    chosen = cites(walk.steps[i], "Tree_Deletion", 1) ? &walk.steps[i] : chosen;
    splicing = cites(walk.steps[i], "Tree_Deletion", 2) ? &walk.steps[i] : splicing;
  }
  const std::string key = std::to_string(k);
  if (chosen == nullptr || splicing == nullptr) {
    return "The number " + key + " is not in the tree: nothing is deleted.";
  }
  const std::string deleted = "The number " + key + " is deleted from the tree: it has ";
  const std::string spliced = std::to_string(markedCell(*splicing, 0).value);
  if (chosen->marks[0].cell != splicing->marks[0].cell) {
    return deleted + "two children, so its successor " + spliced +
           " is spliced out and its key moves into the node that held " + key + ".";
  }
  if (splicing->marks.size() > 1) {
    return deleted + "one child, " + std::to_string(markedCell(*splicing, 1).value) +
           ", which takes its place.";
  }
  return deleted + "no child, so its node is simply spliced out.";
}

// Returns the sentence of the walk's opening on the key of a query: `what` and the key, then
// "as given" or why it was chosen. Constant time.
std::string choiceSentence(const std::string& what, const Choice& choice) {
  return what + std::to_string(choice.key) +
         (choice.why.empty() ? ", as given." : ", chosen from the tree: " + choice.why + ".");
}

// Records the successor query for `query` on the tree at `root`, its heading saying how the key
// was `found` (" (given)", " (chosen from the tree)", or "" for an operation asked): the node a
// search finds, then its successor; then marks its landmark and asks the successor there.
// Linear in the number of steps times the size of the tree.
void recordSuccessorQuery(Walk& walk, orchard::FruitPtr root, Watcher& watcher, std::int32_t query,
                          const std::string& found) {
  watcher.sought = query;
  const std::string key = std::to_string(query);
  openOn(walk, root, "Successor of " + key,
         "Successor of " + key + found + ": Tree_Search finds its node, then " +
             "Tree_Successor the node of the key that follows it in order.",
         "Tree_Successor");
  const orchard::FruitPtr X = orchard::Tree_Search(root, query, watcher);
  const orchard::FruitPtr successor = X != nullptr ? orchard::Tree_Successor(X, watcher) : nullptr;
  closeAtLandmark(walk, successorResult(query, X, successor));
  askSuccessorOn(walk, query);
}

// Records the deletion of `victim` from the tree at `*root`, its heading saying how the key was
// `found` (as recordSuccessorQuery's), which releases the node spliced out; then marks its
// landmark and, where `asks`, asks there which key the node spliced out held. Linear in the
// number of steps times the size of the tree.
void recordDeletion(Walk& walk, orchard::FruitPtr* root, Watcher& watcher, std::int32_t victim,
                    const std::string& found, bool asks) {
  watcher.sought = victim;
  const std::string key = std::to_string(victim);
  openOn(walk, *root, "Delete " + key,
         "Delete " + key + found +
             ": Tree_Search finds its node, and Tree_Deletion splices out that node or, where it "
             "has two children, its successor.",
         "deleteKey");
  const std::size_t from = walk.steps.size();
  orchard::deleteKey(root, victim, watcher);
  closeAtLandmark(walk, deletionResult(walk, from, victim));
  if (asks) {
    askSpliced(*(walk.steps.end() - 2), walk.steps.back(), victim, movedSuccessor(walk, from));
  }
}

// Records Tree_Minimum and Tree_Maximum on the tree at `root` as one part, as orchard's
// scenario asks both. Linear in the steps times the size of the non-empty tree.
void recordEnds(Walk& walk, orchard::FruitPtr root, Watcher& watcher) {
  openOn(walk, root, "Minimum and maximum",
         "Tree_Minimum goes left from the root while there is a left child, Tree_Maximum right "
         "while there is a right child.",
         "Tree_Minimum");
  const orchard::FruitPtr least = orchard::Tree_Minimum(root, watcher);
  const orchard::FruitPtr most = orchard::Tree_Maximum(root, watcher);
  closeAtLandmark(walk, "The smallest key is " + keyOf(least) +
                            " (the leftmost node), the largest " + keyOf(most) +
                            " (the rightmost).");
}

// Records Tree_Minimum alone or, where `least` is not set, Tree_Maximum alone on the tree at
// `root`; an empty tree has no end to go to, and orchard never asks one of it, so the walk says
// so without calling it. Linear in the steps times the size of the tree.
void recordEnd(Walk& walk, orchard::FruitPtr root, Watcher& watcher, bool least) {
  const char* operation = least ? "Tree_Minimum" : "Tree_Maximum";
  const std::string side = least ? "left" : "right";
  const std::string which = least ? "smallest" : "largest";
  openOn(walk, root, least ? "Minimum" : "Maximum",
         std::string(operation) + " goes " + side + " from the root while there is a " + side +
             " child.",
         operation);
  if (root == nullptr) {
    closeAtLandmark(walk, "The tree is empty: it has no " + which + " key.");
    return;
  }
  const orchard::FruitPtr end =
      least ? orchard::Tree_Minimum(root, watcher) : orchard::Tree_Maximum(root, watcher);
  closeAtLandmark(walk, "The " + which + " key is " + keyOf(end) + " (the " + side + "most node).");
}

// Records Tree_Search for `k` on the tree at `root`: the path down to the node nearest the
// root that holds k, or to a null link. Linear in the steps times the size of the tree.
void recordSearch(Walk& walk, orchard::FruitPtr root, Watcher& watcher, std::int32_t k) {
  watcher.sought = k;
  const std::string key = std::to_string(k);
  openOn(walk, root, "Search for " + key,
         "Search for " + key +
             ": Tree_Search goes down from the root, left below a greater key and right below a "
             "smaller one, until it meets " +
             key + " or a null link.",
         "Tree_Search");
  const orchard::FruitPtr found = orchard::Tree_Search(root, k, watcher);
  if (found == nullptr) {
    closeAtLandmark(walk, "The number " + key + " is not in the tree.");
    return;
  }
  const NumberedTree<orchard::fruit> tree = takeNumberedOrchard(root);
  closeAtLandmark(walk, "The number " + key + " is in the tree: Tree_Search stops at " +
                            placeOf(tree.part, tree.numbers.of(found)) + ".");
}

// Records Tree_Inorder listing the keys of the tree at `root`, as orchard lists them; an empty
// tree, which orchard never lists, has none to write, said without calling it. Linear in the
// steps times the size of the tree.
void recordListing(Walk& walk, orchard::FruitPtr root, Watcher& watcher) {
  openOn(walk, root, "List in order",
         "Tree_Inorder writes the keys left in order: each node's left subtree, then its key, "
         "then its right subtree.",
         "Tree_Inorder");
  if (root == nullptr) {
    closeAtLandmark(walk, "The tree is empty: Tree_Inorder has no key to write.");
    return;
  }
  std::ostringstream listing;
  orchard::Tree_Inorder(root, listing, watcher);
  const std::vector<std::string> listed = wordsOf(listing.str());
  std::string inOrder;
  for (const std::string& word : listed) {
    inOrder += " " + word;
  }
  closeAtLandmark(walk, "Tree_Inorder lists the " + countOf(listed.size(), "key") +
                            " left in order:" + inOrder);
}

// Records the insertion of `key` asked by an operation: orchard's plantKey makes its node and
// Tree_Insertion links it, a repeat to the right of the node holding the key; its link is the
// landmark. Linear in the steps times the size of the tree.
void recordInsertion(Walk& walk, orchard::FruitPtr* root, Watcher& watcher, std::int32_t key) {
  watcher.insertionCount = 0;
  orchard::plantKey(root, key, watcher);
  markLandmark(walk);
}

// Returns the number of nodes of the tree at `root`. Linear in it.
std::size_t nodesOf(const orchard::fruit* root) {
  return root == nullptr ? 0 : 1 + nodesOf(root->leftPtr) + nodesOf(root->rightPtr);
}

// Returns the key an operation's argument gives; check() has read it. Constant time.
std::int32_t keyArgument(const Command& command) {
  return wholeNumber(command.argument).value_or(0);
}

} // namespace

const std::vector<OperationForm>& operationForms() {
  static const std::vector<OperationForm> forms = {
      {"insert", "KEY", "insert a node holding KEY (a repeat goes right)"},
      {"search", "KEY", "find the node nearest the root holding KEY"},
      {"minimum", "", "find the smallest key, going left"},
      {"maximum", "", "find the largest key, going right"},
      {"successor", "KEY", "find the key that follows KEY in order"},
      {"delete", "KEY", "delete the node nearest the root holding KEY"},
      {"inorder", "", "list the keys in order"},
  };
  return forms;
}

Session::Session(const Start& start) : start_(start), watcher_{&walk_, &root_} {
  recordStart();
}

Session::~Session() {
  orchard::Tree_Release(&root_);
}

void Session::recordStart() {
  watcher_.skipsDescent = start_.forLandmarks;
  if (start_.kind == Start::Kind::empty) {
    walk_.opening.push_back("orchard, from an empty tree: each key is inserted by an operation.");
    walk_.facts["startsEmpty"] = 1;
    watcher_.skipsDescent = false;
    return;
  }
  // 1. orchard's own tree: the twenty insertions of the keys it draws, or of the keys given.
  recordPlanting(walk_, &root_, watcher_, start_.seed, start_.keys);
  watcher_.skipsDescent = false;
  // The steps a walk for its landmarks alone left out, so that its text numbers each step as
  // the whole walk does.
  if (watcher_.descentsLeftOut > 0) {
    walk_.facts["stepsLeftOut"] = watcher_.descentsLeftOut;
  }
  // The keys drawn from the clock: the seed is kept, so that --seed can make the walk again.
  if (start_.seedFromClock) {
    walk_.facts["seedFromClock"] = start_.seed;
  }
  const Part planted = walk_.steps.back().snapshot.parts[treePartIndex];

  // 2. Its smallest and its largest key.
  recordEnds(walk_, root_, watcher_);

  // 3. The successor query: the node a search finds, then its successor.
  const Choice query = start_.query ? Choice{*start_.query, ""} : successorChoice(planted);
  const Choice victim = start_.victim ? Choice{*start_.victim, ""} : deletionChoice(planted);
  walk_.opening.push_back(choiceSentence("The successor query is for ", query));
  walk_.opening.push_back(choiceSentence("The deletion is of ", victim));
  walk_.facts["successor"] = query.key;
  walk_.facts["successorGiven"] = start_.query ? 1 : 0;
  recordSuccessorQuery(walk_, root_, watcher_, query.key, howFound(start_.query.has_value()));

  // 4. The deletion, which releases the node spliced out. Where the key deleted has two
  // children, the node spliced out is its successor: where the successor query was of the same
  // key, its result has already said which, and the question would only ask the learner to
  // repeat it, so it is not asked.
  walk_.facts["deletion"] = victim.key;
  walk_.facts["deletionGiven"] = start_.victim ? 1 : 0;
  deleted_ = victim.key;
  const orchard::fruit* z = orchard::Tree_Search(root_, victim.key);
  const bool stated =
      query.key == victim.key && z != nullptr && z->leftPtr != nullptr && z->rightPtr != nullptr;
  recordDeletion(walk_, &root_, watcher_, victim.key, howFound(start_.victim.has_value()), !stated);

  // 5. The keys that remain, in order.
  recordListing(walk_, root_, watcher_);
}

std::string Session::check(const Command& command) const {
  if (!command.argument.empty() && !wholeNumber(command.argument)) {
    return notANumber(command.argument);
  }
  if (command.name == "insert" && nodesOf(root_) >= mostKeys) {
    return "orchard's walk holds at most " + std::to_string(mostKeys) + " keys";
  }
  return "";
}

void Session::record(const Command& command) {
  const std::int32_t key = keyArgument(command);
  if (command.name == "insert") {
    recordInsertion(walk_, &root_, watcher_, key);
  } else if (command.name == "search") {
    recordSearch(walk_, root_, watcher_, key);
  } else if (command.name == "minimum" || command.name == "maximum") {
    recordEnd(walk_, root_, watcher_, command.name == "minimum");
  } else if (command.name == "successor") {
    recordSuccessorQuery(walk_, root_, watcher_, key, "");
  } else if (command.name == "delete") {
    recordDeletion(walk_, &root_, watcher_, key, "", true);
  } else if (command.name == "inorder") {
    recordListing(walk_, root_, watcher_);
  }
}

void Session::recordEnding() {
  openOn(walk_, root_, "Release",
         "Tree_Release hands back every node, each once its subtrees are gone.", "Tree_Release");
  orchard::Tree_Release(&root_, watcher_);
  closeAtLandmark(walk_, "Tree_Release has handed every node back: the root pointer is null.");
}

void Session::rebuild(const std::vector<Command>& applied) {
  orchard::Tree_Release(&root_);
  watcher_.lastTaken.reset();
  watcher_.inserting = false;
  if (start_.kind != Start::Kind::empty) {
    if (start_.keys.empty()) {
      orchard::plantTree(&root_, start_.seed);
    } else {
      orchard::plantKeys(&root_, start_.keys);
    }
  }
  if (start_.kind == Start::Kind::scenario) {
    orchard::deleteKey(&root_, deleted_);
  }
  for (const Command& command : applied) {
    if (command.name == "insert") {
      orchard::plantKey(&root_, keyArgument(command));
    } else if (command.name == "delete") {
      orchard::deleteKey(&root_, keyArgument(command));
    }
  }
}

namespace {

// Reads the arguments of a start ([--seed N] [S [D]], or [S [D]] --keys K..., --keys taking
// every argument after it; or, where `then`, a lone "-") into `start`, or returns the line
// refusing them. The start is the scenario on those keys, or an empty tree. Without a seed or
// keys the start takes `clockSeed`. Linear in the arguments.
std::string readStart(const std::vector<std::string>& args, std::uint32_t clockSeed, bool then,
                      Start& start) {
  if (then && args.size() == 1 && args[0] == "-") {
    start.kind = Start::Kind::empty;
    return "";
  }
  const KeysGiven keys = readKeysGiven("orchard", args, fewestKeys, mostKeys);
  if (!keys.refusal.empty()) {
    return keys.refusal;
  }
  const Arguments read = readArguments("orchard", keys.before, true, 2);
  if (!read.refusal.empty()) {
    return read.refusal;
  }
  if (keys.given && read.seed) {
    return "orchard: \"--seed\" and \"--keys\" exclude each other: a seed draws the "
           "keys, --keys gives them";
  }
  start.kind = Start::Kind::scenario;
  start.seed = read.seed ? *read.seed : clockSeed;
  start.seedFromClock = !read.seed && !keys.given;
  start.keys = keys.keys;
  if (!read.numbers.empty()) {
    start.query = read.numbers[0];
  }
  if (read.numbers.size() > 1) {
    start.victim = read.numbers[1];
  }
  return "";
}

// Opens a session from the arguments of a start as readStart reads them, `then` telling
// whether --then followed them; `forLandmarks` leaves out the planting's comparisons on the way
// down. Time as the start's steps.
Opened openWith(const std::vector<std::string>& args, std::uint32_t clockSeed, bool then,
                bool forLandmarks) {
  Start start;
  start.forLandmarks = forLandmarks;
  const std::string refusal = readStart(args, clockSeed, then, start);
  if (!refusal.empty()) {
    return Opened{nullptr, refusal};
  }
  return Opened{std::make_unique<Session>(start), ""};
}

// The openers of the landmarks' walk, after --then or not. Each as openWith.
Opened openWholeForLandmarks(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  return openWith(start, clockSeed, false, true);
}
Opened openForLandmarks(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  return openWith(start, clockSeed, true, true);
}

// Tells whether `args` hold --then. Linear in their number.
bool hasThen(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), thenWord) != args.end();
}

} // namespace

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  return openWith(start, clockSeed, true, false);
}

Opened openWhole(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  return openWith(start, clockSeed, false, false);
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  return recordSequence("orchard", args, clockSeed, hasThen(args) ? open : openWhole,
                        script_walk::mostCommands);
}

Recorded recordForLandmarks(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  return recordSequence("orchard", args, clockSeed,
                        hasThen(args) ? openForLandmarks : openWholeForLandmarks,
                        script_walk::mostCommands);
}

} // namespace walkthrough::orchard_walk
