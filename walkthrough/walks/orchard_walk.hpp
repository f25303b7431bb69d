// The walkthrough of orchard: the parent-linked search tree after its twenty insertions (or the
// insertions of the keys given on the command line), the path a successor query takes (down to the
// leftmost node of a right subtree, or up the parent links), and a deletion: which node is spliced
// out, which key moves where, and the tree afterwards. The tree, its nodes and every operation on
// them are orchard's own.
//
// The walk is recorded first: orchard's operations run with an observer, OrchardWatch, which
// after each numbered step takes a snapshot of the real tree and keeps the nodes the step
// touched, its words and its citation. The renderers then draw the recorded steps and nothing
// else. A walk has six landmarks, the state after each whole part of the scenario: the planted
// tree, its smallest and largest key, the successor query, the deletion, the listing in order
// and the release of every node.
//
// A key names a node only where no other node holds it; where several do, the node is named by
// its place: "the root", "the left child of the root", "the right child of 86, at depth 3".
// Equal keys go right, so any two nodes holding one key lie on one path down the tree, one below
// the other; no two of them share a depth, and a key with a depth names one node. The words of
// each step give a node's place beside its key where they first name it.
//
// A quiz asks, on the landmark that shows each answer, for the successor's key and for the key
// of the node spliced out; the answers are read from the recorded steps.
#pragma once

#include "orchard/orchard.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/draw_tree.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// The walk's own helpers, apart from those of the other walks.
namespace orchard_steps {

// The header whose operations the walk takes, as each citation names it.
inline const char* const orchardHeader = "orchard/orchard.hpp";

// The keys a walk takes after --keys: at least two, so that a tree is left to list after the
// deletion, and at most mostTreeKeys.
inline constexpr std::size_t fewestKeys = 2;
inline constexpr std::size_t mostKeys = mostTreeKeys;

// The parts of an orchard snapshot: the tree reached from the root pointer, then, where a step
// has one, the node it holds outside the tree (a new node not yet linked, the node spliced out,
// a node just released).
inline constexpr int treePartIndex = 0;
inline constexpr int asidePartIndex = 1;

// ---- Snapshots ----

// Returns the tree at `root` as a part named "tree", its cells in preorder with their parent
// links, as deep as a tree of the most keys given can be. Linear in the size of the tree.
inline Part takeOrchard(const orchard::fruit* root) {
  return takeTree<orchard::fruit>(
      "tree", root, [](const orchard::fruit& node) { return node.leftPtr; },
      [](const orchard::fruit& node) { return node.rightPtr; },
      [](const orchard::fruit& node) { return node.mellowness; },
      [](const orchard::fruit& node) -> const orchard::fruit* { return node.parentPtr; },
      deepestTreeLevelTaken);
}

// Returns the cell number of each node of the tree at `root` in its snapshot `tree`, found by
// following the child links of the tree and of the snapshot side by side (a subtree the
// snapshot cut off has no number). Linear in the size of the tree.
inline std::map<const orchard::fruit*, int> cellNumbers(const orchard::fruit* root,
                                                        const Part& tree) {
  std::map<const orchard::fruit*, int> numberOf;
  std::function<void(const orchard::fruit*, int)> pair = [&](const orchard::fruit* node, int cell) {
    if (node == nullptr || cell < 0) {
      return;
    }
    numberOf[node] = cell;
    const Cell& taken = tree.cells[static_cast<std::size_t>(cell)];
    pair(node->leftPtr, taken.left);
    pair(node->rightPtr, taken.right);
  };
  pair(root, tree.entry);
  return numberOf;
}

// Returns a part of one node held outside the tree: `name` ("new node", "spliced out",
// "released") and its key. Constant time.
inline Part asidePart(const std::string& name, std::int32_t key) {
  Part part;
  part.name = name;
  part.shape = Shape::tree;
  part.cells.push_back(Cell{});
  part.cells[0].value = key;
  part.entry = 0;
  return part;
}

// ---- Places ----

// Each cell's parent (nullLink for the root and for a cell not reached) and depth, read from the
// child links of a tree part.
struct Places {
  std::vector<int> parent;
  std::vector<int> depth;
};

// Returns the places of the cells of `tree`, walking its child links from the root. Linear in
// its size.
inline Places placesOf(const Part& tree) {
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

// Returns where `cell` sits in `tree`: "the root", "the left child of the root", or below that
// "the right child of 86, at depth 3" (the parent's key with the child's depth names one node,
// as the header says). Linear in the size of the tree.
inline std::string placeOf(const Part& tree, int cell) {
  if (cell < 0) {
    return "a node deeper than a snapshot takes";
  }
  if (cell == tree.entry) {
    return "the root";
  }
  const Places places = placesOf(tree);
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

// Returns how many cells of `tree` hold `key`. Linear in its size.
inline int holdersOf(const Part& tree, std::int32_t key) {
  int count = 0;
  for (const Cell& cell : tree.cells) {
    count += cell.value == key ? 1 : 0;
  }
  return count;
}

// ---- The keys chosen when none is given ----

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

// Tells whether `link` leads to a cell of the tree part. Constant time.
inline bool leadsToCell(int link) {
  return link >= 0;
}

// The number for the successor query when none is given, read from the snapshot `tree`: a key
// whose node has a right subtree that goes at least one step left, else any key with a right
// subtree, else the root's key. Linear in the size of the non-empty tree.
inline std::int32_t chooseSuccessorQuery(const Part& tree) {
  int cell = firstInLevelOrder(tree, [](const Part& part, const Cell& c) {
    return leadsToCell(c.right) && leadsToCell(part.cells[static_cast<std::size_t>(c.right)].left);
  });
  if (cell == nullLink) {
    cell = firstInLevelOrder(tree, [](const Part&, const Cell& c) { return leadsToCell(c.right); });
  }
  return tree.cells[static_cast<std::size_t>(cell == nullLink ? tree.entry : cell)].value;
}

// The number to delete when none is given, read from the snapshot `tree`: a key whose node has
// two children and a successor deeper than its right child (so a key moves up from below), else
// any key with two children, else the root's key. Linear in the size of the non-empty tree.
inline std::int32_t chooseDeletion(const Part& tree) {
  int cell = firstInLevelOrder(tree, [](const Part& part, const Cell& c) {
    return leadsToCell(c.left) && leadsToCell(c.right) &&
           leadsToCell(part.cells[static_cast<std::size_t>(c.right)].left);
  });
  if (cell == nullLink) {
    cell = firstInLevelOrder(tree, [](const Part&, const Cell& c) {
      return leadsToCell(c.left) && leadsToCell(c.right);
    });
  }
  return tree.cells[static_cast<std::size_t>(cell == nullLink ? tree.entry : cell)].value;
}

// ---- Reading the recorded steps ----

// The steps of one part of the scenario: those after one landmark up to the next, that one
// included.
using Steps = std::vector<const Step*>;

// Returns the steps of `walk` cut after each landmark. Linear in the number of steps.
inline std::vector<Steps> partsOfScenario(const Walk& walk) {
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

// Tells whether `step` cites step `number` of `operation`. Linear in the name's length.
inline bool cites(const Step& step, const char* operation, int number) {
  return step.citation.operation == operation && step.citation.step == number;
}

// Returns the first of `steps` that cites step `number` of `operation`, or null. Linear.
inline const Step* findStep(const Steps& steps, const char* operation, int number) {
  for (const Step* step : steps) {
    if (cites(*step, operation, number)) {
      return step;
    }
  }
  return nullptr;
}

// Returns the cell the `which`-th mark of `step` names, in the part it names. Constant time.
inline const Cell& markedCell(const Step& step, std::size_t which) {
  const Mark& mark = step.marks[which];
  return step.snapshot.parts[static_cast<std::size_t>(mark.part)]
      .cells[static_cast<std::size_t>(mark.cell)];
}

// Returns the tree part of a step's snapshot. Constant time.
inline const Part& treeOf(const Step& step) {
  return step.snapshot.parts[treePartIndex];
}

// ---- Recording ----

// The observer the walk hands to orchard's operations. At each step it is called with, it takes
// a snapshot of the tree at `*root`, marks the nodes the step touched and records the step's
// words and citation in `walk`. It reads the nodes and never changes them, and it never reads a
// node once released: what it tells of a released node it kept before. Each call is linear in
// the size of the tree.
struct OrchardWatch {
  // Records into `into` the steps taken on the tree whose root pointer is `*tree`.
  OrchardWatch(Walk* into, const orchard::FruitPtr* tree) : walk(into), root(tree) {}

  Walk* walk;
  const orchard::FruitPtr* root;
  std::int32_t sought = 0; // the key Tree_Search is looking for, set by the walk
  int insertions = 0;      // the insertions linked so far
  std::size_t insertionCount = orchard::keyCount; // the insertions the walk makes in all

  // The node spliced out, from Tree_Deletion's step 2 until it is released: its key and its
  // place in the tree before step 3 unlinked it.
  std::int32_t splicedKey = 0;
  std::string splicedPlace;

  // The node Tree_Release is about to release, as its step 1 left it: a leaf.
  std::int32_t leavingKey = 0;
  std::string leavingPlace;
  const orchard::fruit* leavingParent = nullptr;

  // Records `step` of an operation that touched the nodes `touched`. Linear in the size of the
  // tree.
  template <typename... Touched> void operator()(const common::StepOf& step, Touched... touched) {
    record(step, std::vector<const orchard::fruit*>{touched...});
  }

  // The step being recorded, with the numbers of the tree's cells in its snapshot.
  struct Recording {
    Step step;
    std::map<const orchard::fruit*, int> numberOf;

    // The snapshot of the tree. Constant time.
    const Part& tree() const { return step.snapshot.parts[treePartIndex]; }
    // The cell of `node` in the tree part, or nullLink when it is not in the tree. Logarithmic
    // in the size of the tree.
    int cellOf(const orchard::fruit* node) const {
      const auto found = numberOf.find(node);
      return found == numberOf.end() ? nullLink : found->second;
    }
    // The key of `node` with its place: "86 (the left child of 92, at depth 2)". Linear in the
    // size of the tree.
    std::string named(const orchard::fruit* node) const {
      const int cell = cellOf(node);
      const std::string key = std::to_string(node->mellowness);
      return cell == nullLink ? key : key + " (" + placeOf(tree(), cell) + ")";
    }
    // Marks `node` in the tree, or else as the node held beside it; a null node, or one in
    // neither part, is not marked. Logarithmic in the size of the tree.
    void mark(Touch touch, const orchard::fruit* node) {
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
    // Adds the part of the node held beside the tree: `name` and its key. Constant time.
    void aside(const std::string& name, std::int32_t key) {
      step.snapshot.parts.push_back(asidePart(name, key));
    }
  };

  // Returns a recording of the tree as it is now, citing `step`. Linear in its size.
  Recording begin(const common::StepOf& step) const {
    Recording now;
    now.step.snapshot.parts.push_back(takeOrchard(*root));
    now.numberOf = cellNumbers(*root, now.step.snapshot.parts[treePartIndex]);
    now.step.citation = Citation{orchardHeader, step.operation, step.number};
    return now;
  }

  // Records one step of an operation, `nodes` being what the operation passed (some may be
  // null, as the header says at each operation): its snapshot, marks, words and citation.
  // Linear in the size of the tree.
  void record(const common::StepOf& step, const std::vector<const orchard::fruit*>& nodes) {
    const std::string operation = step.operation;
    const auto node = [&nodes](std::size_t i) { return i < nodes.size() ? nodes[i] : nullptr; };
    const auto key = [](const orchard::fruit* n) { return std::to_string(n->mellowness); };
    if (operation == "Tree_Release" && step.number == 1) {
      // Kept for step 2, which comes once the node is gone; nothing is drawn yet.
      Recording now = begin(step);
      leavingKey = node(0)->mellowness;
      leavingPlace = placeOf(now.tree(), now.cellOf(node(0)));
      leavingParent = node(0)->parentPtr;
      return;
    }
    Recording now = begin(step);
    std::string& words = now.step.words;
    if (operation == "Tree_Insertion" && step.number == 2) {
      const orchard::fruit* y = node(0);
      const orchard::fruit* z = node(1);
      now.aside("new node", z->mellowness);
      now.mark(Touch::compared, y);
      now.mark(Touch::compared, z);
      const bool less = z->mellowness < y->mellowness;
      const orchard::fruit* next = less ? y->leftPtr : y->rightPtr;
      const std::string to = next == nullptr ? ", to a null link." : " to " + key(next) + ".";
      words = "Inserting " + key(z) + ": it is " +
              (less ? "less than " + now.named(y) + ", so go left"
               : z->mellowness == y->mellowness
                   ? "equal to " + now.named(y) + ", and an equal key goes right"
                   : "not less than " + now.named(y) + ", so go right") +
              to;
    } else if (operation == "Tree_Insertion" && step.number == 3) {
      const orchard::fruit* z = node(0);
      const orchard::fruit* y = node(1);
      now.mark(Touch::linked, z);
      now.mark(Touch::linked, y);
      ++insertions;
      words = "Insertion " + std::to_string(insertions) + " of " + std::to_string(insertionCount) +
              ": " + key(z) +
              (y == nullptr ? " becomes the root of the empty tree."
                            : " is linked in as " + placeOf(now.tree(), now.cellOf(z)) +
                                  ", its parent link naming " + key(y) + ".");
    } else if ((operation == "Tree_Minimum" || operation == "Tree_Maximum") &&
               (step.number == 1 || step.number == 2)) {
      const bool least = operation == "Tree_Minimum";
      now.mark(Touch::compared, node(0));
      words = step.number == 1
                  ? std::string(least ? "Go left to " : "Go right to ") + now.named(node(0)) + "."
                  : now.named(node(0)) + (least ? " has no left child: it holds the "
                                                  "smallest key of its subtree."
                                                : " has no right child: it holds the "
                                                  "largest key of its subtree.");
    } else if (operation == "Tree_Search" && step.number == 2) {
      now.mark(Touch::compared, node(0));
      words =
          "Searching for " + std::to_string(sought) + ": it is " +
          (node(0)->mellowness > sought ? "less than " + now.named(node(0)) + ", so go left."
                                        : "greater than " + now.named(node(0)) + ", so go right.");
    } else if (operation == "Tree_Search" && step.number == 1) {
      now.mark(Touch::compared, node(0));
      words = "Searching for " + std::to_string(sought) + ": " +
              (node(0) == nullptr
                   ? "a null link is reached, so no node holds " + std::to_string(sought) + "."
                   : "found at " + placeOf(now.tree(), now.cellOf(node(0))) + ".");
    } else if (operation == "Tree_Successor" && step.number == 1) {
      now.mark(Touch::compared, node(0));
      now.mark(Touch::compared, node(1));
      words = now.named(node(0)) +
              " has a right subtree, so its successor is the leftmost node there: step right "
              "to " +
              now.named(node(1)) + ".";
    } else if (operation == "Tree_Successor" && step.number == 2) {
      now.mark(Touch::compared, node(0));
      words = "The climb comes up from a right child to " + now.named(node(0)) + ", so it goes on.";
    } else if (operation == "Tree_Successor" && step.number == 3) {
      now.mark(Touch::compared, node(0));
      now.mark(Touch::compared, node(1));
      words = node(1) == nullptr
                  ? now.named(node(0)) +
                        " has no parent: the climb ran past the root, so no node follows."
                  : "The climb reaches " + now.named(node(1)) + " from its left child, so " +
                        key(node(1)) + " is the successor.";
    } else if (operation == "Tree_Deletion" && step.number == 1) {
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
    } else if (operation == "Tree_Deletion" && step.number == 2) {
      const orchard::fruit* y = node(0);
      const orchard::fruit* x = node(1);
      now.mark(Touch::compared, y);
      now.mark(Touch::compared, x);
      splicedKey = y->mellowness;
      splicedPlace = placeOf(now.tree(), now.cellOf(y));
      words = x == nullptr ? now.named(y) + " has no child to take its place."
                           : now.named(x) + " is the one child of " + now.named(y) +
                                 ", and it will take its place.";
    } else if (operation == "Tree_Deletion" && step.number == 3) {
      const orchard::fruit* y = node(0);
      const orchard::fruit* x = node(1);
      now.aside("spliced out", y->mellowness);
      now.mark(Touch::unlinked, y);
      now.mark(Touch::linked, x);
      now.mark(Touch::linked, y->parentPtr);
      words = "The node spliced out (" + key(y) + ", until now " + splicedPlace +
              ") is unlinked; " +
              (x == nullptr ? std::string("nothing takes its place.")
                            : "its child " + key(x) + " takes its place.");
    } else if (operation == "Tree_Deletion" && step.number == 4) {
      const orchard::fruit* z = node(0);
      const orchard::fruit* y = node(1);
      now.aside("spliced out", y->mellowness);
      now.mark(Touch::compared, y);
      words = "The key " + key(y) + " moves into the node that keeps its place, " +
              placeOf(now.tree(), now.cellOf(z)) + ".";
    } else if (operation == "Tree_Deletion" && step.number == 5) {
      now.aside("spliced out", node(0)->mellowness);
      now.mark(Touch::unlinked, node(0));
      words = "Tree_Deletion hands the spliced-out node (" + key(node(0)) +
              ") back to its caller to release.";
    } else if (operation == "deleteKey" && step.number == 2) {
      now.aside("released", splicedKey);
      now.step.marks.push_back(Mark{Touch::released, asidePartIndex, 0});
      words = "The node handed back, which held " + std::to_string(splicedKey) +
              ", goes back to the free store.";
    } else if (operation == "Tree_Inorder" && step.number == 2) {
      now.mark(Touch::compared, node(0));
      words =
          "Tree_Inorder writes " + now.named(node(0)) + ": " +
          (node(0)->leftPtr != nullptr ? "its left subtree is written" : "it has no left subtree") +
          (node(0)->rightPtr != nullptr ? ", and its right subtree comes next."
                                        : ", and no right subtree.");
    } else if (operation == "Tree_Release" && step.number == 2) {
      now.aside("released", leavingKey);
      now.step.marks.push_back(Mark{Touch::released, asidePartIndex, 0});
      now.mark(Touch::unlinked, leavingParent);
      words = std::to_string(leavingKey) + " (" + leavingPlace +
              "), a leaf once its subtrees are gone, goes back to the free store; " +
              (leavingParent == nullptr ? "the root pointer becomes null."
                                        : "the link to it becomes null.");
    } else {
      words = "Step " + std::to_string(step.number) + " of " + operation + ".";
    }
    walk->steps.push_back(now.step);
  }
};

// Marks the last step recorded as a landmark: the state after a whole part of the scenario.
// Constant time.
inline void markLandmark(Walk& walk) {
  walk.steps.back().landmark = true;
}

// ---- Questions ----

// Sets on the landmark of the successor query, which shows the answer, the question of the
// successor of `k`: its key (a whole number), read from the node Tree_Minimum returned at its
// step 2 or the node Tree_Successor's step 3 reached; where the climb ran past the root, whether
// k has a successor at all (no). No question where k is not a key. Constant time.
inline void askSuccessor(Step& landmark, std::int32_t k) {
  const std::string key = std::to_string(k);
  if (cites(landmark, "Tree_Minimum", 2)) {
    landmark.question = Question{"What is the successor of " + key +
                                     ", the key that follows it in order, as a whole number?",
                                 Question::Form::number,
                                 {},
                                 std::to_string(markedCell(landmark, 0).value)};
  } else if (cites(landmark, "Tree_Successor", 3) && landmark.marks.size() == 2) {
    landmark.question = Question{"What is the successor of " + key +
                                     ", the key that follows it in order, as a whole number?",
                                 Question::Form::number,
                                 {},
                                 std::to_string(markedCell(landmark, 1).value)};
  } else if (cites(landmark, "Tree_Successor", 3)) {
    landmark.question = Question{"Does " + key +
                                     " have a successor, a key that follows it in "
                                     "order, yes or no?",
                                 Question::Form::yesNo,
                                 {},
                                 "no"};
  }
}

// Sets on the landmark of the deletion of `k`, the release of the node Tree_Deletion handed
// back, the question of which node is spliced out: the key it holds (a whole number), read from
// the node released. No question where k is not a key. Constant time.
inline void askSpliced(Step& landmark, std::int32_t k) {
  if (!cites(landmark, "deleteKey", 2)) {
    return;
  }
  landmark.question = Question{"Which key does the node spliced out to delete " +
                                   std::to_string(k) + " hold, as a whole number?",
                               Question::Form::number,
                               {},
                               std::to_string(markedCell(landmark, 0).value)};
}

// Sets the questions a quiz asks of a recorded walk of orchard, each on the landmark that shows
// its answer, so that a quiz over the landmarks alone asks them all: the successor (the third
// part of the scenario) and the node spliced out (the fourth). Linear in the number of steps.
inline void askQuestions(Walk& walk) {
  std::vector<std::vector<Step*>> parts(1);
  for (Step& step : walk.steps) {
    parts.back().push_back(&step);
    if (step.landmark) {
      parts.emplace_back();
    }
  }
  if (parts.size() < 5) {
    return;
  }
  // The last step of each part is its landmark.
  askSuccessor(*parts[2].back(), static_cast<std::int32_t>(walk.facts.at("successor")));
  askSpliced(*parts[3].back(), static_cast<std::int32_t>(walk.facts.at("deletion")));
}

// orchard's tree always holds nodes when it is listed: one deletion leaves keyCount - 1, or one
// less than the keys given, of which there are at least fewestKeys.
static_assert(orchard::keyCount >= 2 && fewestKeys >= 2,
              "the listing needs a tree left after one deletion");

// Records orchard's scenario with the keys `given` (planted by plantKeys in their order), or
// when none is given the keys plantTree draws for `seed`; the successor query for `successor`
// and the deletion of `deletion` (each chosen from the snapshot of the planted tree when not
// given); and releases every node before it returns. Six landmarks, one after each part, and a
// question on the landmarks of the successor query and the deletion. Time proportional to the
// number of steps times the size of the tree.
inline Walk recordOrchardWalk(std::uint32_t seed, const std::vector<std::int32_t>& given,
                              std::optional<std::int32_t> successor,
                              std::optional<std::int32_t> deletion) {
  Walk walk;
  orchard::FruitPtr root = nullptr;
  OrchardWatch watch{&walk, &root};

  // 1. orchard's own tree: the twenty insertions of the keys it draws, or of the keys given.
  if (given.empty()) {
    walk.opening.push_back("orchard, seed " + std::to_string(seed) +
                           " (replay: walkthrough orchard --seed " + std::to_string(seed) + ")");
    orchard::plantTree(&root, seed, watch);
  } else {
    walk.opening.push_back("orchard, with the keys given in place of keys drawn from a seed.");
    walk.facts["keysGiven"] = static_cast<std::int64_t>(given.size());
    watch.insertionCount = given.size();
    orchard::plantKeys(&root, given, watch);
  }
  markLandmark(walk);
  const Part planted = walk.steps.back().snapshot.parts[treePartIndex];

  // 2. Its smallest and its largest key.
  orchard::Tree_Minimum(root, watch);
  orchard::Tree_Maximum(root, watch);
  markLandmark(walk);

  // 3. The successor query: the node a search finds, then its successor.
  const std::int32_t query = successor ? *successor : chooseSuccessorQuery(planted);
  walk.facts["successor"] = query;
  walk.facts["successorGiven"] = successor ? 1 : 0;
  watch.sought = query;
  if (const orchard::FruitPtr X = orchard::Tree_Search(root, query, watch); X != nullptr) {
    orchard::Tree_Successor(X, watch);
  }
  markLandmark(walk);

  // 4. The deletion, which releases the node spliced out.
  const std::int32_t victim = deletion ? *deletion : chooseDeletion(planted);
  walk.facts["deletion"] = victim;
  walk.facts["deletionGiven"] = deletion ? 1 : 0;
  watch.sought = victim;
  orchard::deleteKey(&root, victim, watch);
  markLandmark(walk);

  // 5. The keys that remain, in order.
  std::ostringstream listing;
  orchard::Tree_Inorder(root, listing, watch);
  markLandmark(walk);

  // 6. Every node handed back.
  orchard::Tree_Release(&root, watch);
  markLandmark(walk);
  askQuestions(walk);
  return walk;
}

// Reads orchard's arguments ([--seed N] [S [D]], or [S [D]] --keys K..., --keys taking every
// argument after it) and records its walk, or refuses them. Without a seed or keys the walk takes
// `clockSeed`. Time as recordOrchardWalk.
inline Recorded recordOrchard(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  const KeysGiven keys = readKeysGiven("orchard", args, fewestKeys, mostKeys);
  if (!keys.refusal.empty()) {
    return refused(keys.refusal);
  }
  const Arguments read = readArguments("orchard", keys.before, true, 2);
  if (!read.refusal.empty()) {
    return refused(read.refusal);
  }
  if (keys.given && read.seed) {
    return refused("orchard: \"--seed\" and \"--keys\" exclude each other: a seed draws the "
                   "keys, --keys gives them");
  }
  std::optional<std::int32_t> successor;
  std::optional<std::int32_t> deletion;
  if (!read.numbers.empty()) {
    successor = read.numbers[0];
  }
  if (read.numbers.size() > 1) {
    deletion = read.numbers[1];
  }
  return Recorded{
      recordOrchardWalk(read.seed ? *read.seed : clockSeed, keys.keys, successor, deletion), ""};
}

// ---- Counts in words ----

// Returns "One" to "Twenty" for 1 to 20, and the digits for any other count, to open a
// sentence. Constant time.
inline std::string countOpening(std::size_t count) {
  static const char* const names[] = {"One",     "Two",       "Three",    "Four",     "Five",
                                      "Six",     "Seven",     "Eight",    "Nine",     "Ten",
                                      "Eleven",  "Twelve",    "Thirteen", "Fourteen", "Fifteen",
                                      "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
  return count >= 1 && count <= 20 ? names[count - 1] : std::to_string(count);
}

// Returns "1 key" or "N keys". Constant time.
inline std::string keysCounted(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " key" : " keys");
}

// ---- The landmarks ----

// Writes the planted tree from its steps: the keys in the order of their insertions (each
// insertion's step 3 marks the new node first), drawn by orchard or `given` on the command line,
// and the tree after the last. Linear in the number of steps and the size of the tree.
inline void writePlanting(std::ostream& out, const Steps& steps, bool given) {
  std::vector<std::int32_t> keys;
  for (const Step* step : steps) {
    if (cites(*step, "Tree_Insertion", 3)) {
      keys.push_back(markedCell(*step, 0).value);
    }
  }
  const std::string which =
      given ? "The keys given"
            : countOpening(keys.size()) + " keys below " + std::to_string(orchard::keyBound);
  say(out,
      "Step 1. " + which + ", inserted in this order (a key equal to a node's goes to its right):");
  writeWrapped(out, "  ", "  ", decimalWords(keys));
  say(out, "The tree, drawn sideways: the root at the left, right subtrees above, left "
           "subtrees below.");
  out << std::endl;
  drawTreeToFit(out, treeOf(*steps.back()), treePartIndex, {}, "(empty tree)");
  out << std::endl;
}

// Writes the smallest and the largest key, as Tree_Minimum and Tree_Maximum returned them at
// their step 2. Linear in the number of steps.
inline void writeEnds(std::ostream& out, const Steps& steps) {
  const Step* least = findStep(steps, "Tree_Minimum", 2);
  const Step* most = findStep(steps, "Tree_Maximum", 2);
  if (least == nullptr || most == nullptr) {
    return;
  }
  say(out, "The smallest key is " + std::to_string(markedCell(*least, 0).value) +
               " (the leftmost node), the largest " + std::to_string(markedCell(*most, 0).value) +
               " (the rightmost).");
  out << std::endl;
}

// Writes, when more than one node holds `k`, which of them the search found (its step 1 marks
// it). Linear in the size of the tree.
inline void writeWhichHolder(std::ostream& out, const Step& found, std::int32_t k) {
  const int holders = holdersOf(treeOf(found), k);
  if (holders > 1) {
    say(out, std::to_string(holders) + " nodes hold " + std::to_string(k) +
                 "; Tree_Search stops at the one nearest the root, " +
                 placeOf(treeOf(found), found.marks[0].cell) + ".");
  }
}

// Writes the successor query for `k` from its steps: whether a search found it, the keys of
// the path Tree_Successor took (the node found, then each node its steps reached) and its
// answer. Linear in the number of steps and the size of the tree.
inline void writeSuccessor(std::ostream& out, const Steps& steps, std::int32_t k) {
  const Step* search = findStep(steps, "Tree_Search", 1);
  if (search == nullptr || search->marks.empty()) {
    say(out, std::to_string(k) + " is not a key of the tree, so it has no successor to find.");
    return;
  }
  writeWhichHolder(out, *search, k);
  std::vector<std::int32_t> path{markedCell(*search, 0).value};
  bool rightSubtree = false;
  const Step* answer = nullptr;
  for (const Step* step : steps) {
    if (cites(*step, "Tree_Successor", 1)) {
      rightSubtree = true;
      path.push_back(markedCell(*step, 1).value);
    } else if (cites(*step, "Tree_Minimum", 1) || cites(*step, "Tree_Successor", 2)) {
      path.push_back(markedCell(*step, 0).value);
    } else if (cites(*step, "Tree_Minimum", 2) ||
               (cites(*step, "Tree_Successor", 3) && step->marks.size() == 2)) {
      answer = step;
    }
  }
  const std::size_t answerMark = answer != nullptr && cites(*answer, "Tree_Successor", 3) ? 1 : 0;
  if (answer != nullptr && answerMark == 1) {
    path.push_back(markedCell(*answer, 1).value);
  }
  std::vector<std::string> words = decimalWords(path);
  for (std::size_t i = 1; i < words.size(); ++i) {
    words[i] = "-> " + words[i];
  }
  const std::string key = std::to_string(k);
  if (rightSubtree) {
    say(out, key + " has a right subtree, so its successor is the leftmost node there: one "
                   "step right, then left while there is a left child:");
  } else {
    say(out, key + " has no right subtree, so the search climbs the parent links while it "
                   "comes up from a right child:");
  }
  writeWrapped(out, "  ", "  ", words);
  if (answer == nullptr) {
    say(out, "The climb ran past the root: " + key + " has no successor.");
    return;
  }
  const Mark& found = answer->marks[answerMark];
  const std::int32_t next = markedCell(*answer, answerMark).value;
  const bool heldOnce = holdersOf(treeOf(*answer), next) == 1;
  say(out, "The successor of " + key + " is " + std::to_string(next) +
               (heldOnce ? "" : ", " + placeOf(treeOf(*answer), found.cell)) + ".");
}

// Writes the deletion of `k` from its steps: which node is spliced out (Tree_Deletion's step 1
// marks z and the node to splice out, step 2 that node and its child while the tree still holds
// them), what takes its place and which key moves where, each node named by its key where no
// other node holds that key and by its place where one does; then the tree after the node
// handed back is released. Linear in the number of steps and the size
// of the tree.
inline void writeDeletion(std::ostream& out, const Steps& steps, std::int32_t k) {
  const Step* search = findStep(steps, "Tree_Search", 1);
  const Step* chosen = findStep(steps, "Tree_Deletion", 1);
  const Step* child = findStep(steps, "Tree_Deletion", 2);
  const Step* handedBack = findStep(steps, "deleteKey", 2);
  if (search == nullptr || search->marks.empty() || chosen == nullptr || child == nullptr ||
      handedBack == nullptr) {
    say(out, std::to_string(k) + " is not a key of the tree: nothing is deleted and the tree "
                                 "stays as drawn above.");
    out << std::endl;
    return;
  }
  writeWhichHolder(out, *search, k);
  // The tree before the deletion changed it, and whether a key names one node of it.
  const Part& before = treeOf(*chosen);
  const auto namesOne = [&before](std::int32_t value) { return holdersOf(before, value) == 1; };
  const std::string key = std::to_string(k);
  const Cell& z = markedCell(*chosen, 0);
  const std::int32_t spliced = markedCell(*child, 0).value;
  const std::string yPlace = placeOf(treeOf(*child), child->marks[0].cell);
  const bool hasChild = child->marks.size() > 1;
  const std::string x = hasChild ? std::to_string(markedCell(*child, 1).value) : "";
  if (leadsToCell(z.left) && leadsToCell(z.right)) {
    const std::string next = std::to_string(spliced);
    const std::string splice = hasChild
                                   ? "is spliced out and its right child " + x + " takes its place"
                                   : "has no child and is simply spliced out";
    const std::string into = namesOne(k) ? "the node that held " + key
                                         : "that node, " + placeOf(before, chosen->marks[0].cell);
    say(out, key + " has two children, so its node keeps its place: its successor " + next +
                 " (the leftmost node of its right subtree) " + splice + ", and the key " + next +
                 " moves into " + into + ".");
  } else {
    const Part& tree = treeOf(*child);
    const int parent = placesOf(tree).parent[static_cast<std::size_t>(child->marks[0].cell)];
    const std::int32_t above =
        parent == nullLink ? 0 : tree.cells[static_cast<std::size_t>(parent)].value;
    const std::string where = parent == nullLink ? "as the root"
                              : namesOne(above)  ? "below " + std::to_string(above)
                                                 : "as " + yPlace;
    if (!hasChild) {
      say(out, key + " has no children: its node is spliced out and nothing takes its place " +
                   where + ".");
    } else {
      say(out, key + " has one child, " + x +
                   ": its node is spliced out and that child takes its place " + where + ".");
    }
  }
  say(out, namesOne(spliced) ? "Tree_Deletion hands back the node that held " +
                                   std::to_string(spliced) + ", which is released. The tree now:"
                             : "Tree_Deletion hands back the spliced-out node, which is "
                               "released. The tree now:");
  out << std::endl;
  drawTreeToFit(out, treeOf(*steps.back()), treePartIndex, {}, "(empty tree)");
  out << std::endl;
}

// Writes the keys Tree_Inorder wrote, one per step 2, in the order of the steps. Linear.
inline void writeListing(std::ostream& out, const Steps& steps) {
  std::vector<std::int32_t> keys;
  for (const Step* step : steps) {
    if (cites(*step, "Tree_Inorder", 2)) {
      keys.push_back(markedCell(*step, 0).value);
    }
  }
  say(out, "Step 4. Tree_Inorder lists the " + keysCounted(keys.size()) + " left in order:");
  writeWrapped(out, "  ", "  ", decimalWords(keys));
}

// Writes the landmarks of a recorded walk of orchard, from its steps and its facts alone: the
// planted tree, its ends, the successor query, the deletion, the listing and the release.
// Linear in the number of steps and the size of the tree.
inline void writeOrchardLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  const std::vector<Steps> parts = partsOfScenario(walk);
  if (parts.size() < 6) {
    return;
  }
  writePlanting(out, parts[0], walk.facts.count("keysGiven") > 0);
  writeEnds(out, parts[1]);

  const auto fact = [&walk](const char* name) { return walk.facts.at(name); };
  const auto given = [&fact](const char* name) {
    return fact(name) != 0 ? " (given)." : " (chosen from the tree).";
  };
  const auto query = static_cast<std::int32_t>(fact("successor"));
  say(out, "Step 2. The successor of " + std::to_string(query) + given("successorGiven"));
  writeSuccessor(out, parts[2], query);
  out << std::endl;

  const auto victim = static_cast<std::int32_t>(fact("deletion"));
  say(out, "Step 3. Delete " + std::to_string(victim) + given("deletionGiven"));
  writeDeletion(out, parts[3], victim);

  writeListing(out, parts[4]);
  if (treeOf(*parts[5].back()).entry == nullLink) {
    say(out, "Tree_Release hands every node back.");
  }
}

// Draws one recorded step: the tree with the step's marks beside the nodes it touched, then
// the node held outside the tree, if any ("spliced out: 17 <- unlinked"). Linear in the size
// of the tree.
inline void drawOrchardStep(std::ostream& out, const Step& step) {
  const std::vector<Part>& parts = step.snapshot.parts;
  if (parts.empty()) {
    return;
  }
  drawTreeToFit(out, parts[treePartIndex], treePartIndex, step.marks, "(empty tree)");
  if (parts.size() > asidePartIndex) {
    const Part& aside = parts[asidePartIndex];
    out << aside.name << ": " << aside.cells[0].value
        << markSuffix(step.marks, asidePartIndex, 0, false) << std::endl;
  }
}

} // namespace orchard_steps

using orchard_steps::drawOrchardStep;
using orchard_steps::recordOrchard;
using orchard_steps::writeOrchardLandmarks;

} // namespace walkthrough
