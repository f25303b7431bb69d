// The walkthrough of orchard: the parent-linked search tree after its twenty insertions, the
// path a successor query takes (down to the leftmost node of a right subtree, or up the parent
// links), and a deletion: which node is spliced out, which key moves where, and the tree
// afterwards. The tree, its nodes and every operation on them are orchard's own.
#pragma once

#include "../orchard/orchard.hpp"
#include "arguments.hpp"
#include "draw_tree.hpp"
#include "lines.hpp"
#include "program.hpp"

#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// orchard's tree as drawSideways sees it. A node whose parentPtr does not name the node it was
// reached from is labelled so, because the successor search climbs those links (a label that
// only a broken tree shows, and that may run past 80 columns).
struct OrchardView {
  using Handle = const orchard::fruit*;
  const orchard::fruit* top;

  Handle root() const { return top; }
  static Handle none() { return nullptr; }
  static bool present(Handle node) { return node != nullptr; }
  static Handle left(Handle node) { return node->leftPtr; }
  static Handle right(Handle node) { return node->rightPtr; }
  static std::string label(Handle node, Handle parent) {
    std::string text = std::to_string(node->mellowness);
    if (node->parentPtr != parent) {
      text += " (parent link wrong)";
    }
    return text;
  }
};

// Draws orchard's tree sideways (right subtree above), or "(empty tree)". Linear in its size.
inline void drawOrchard(std::ostream& out, const orchard::fruit* root) {
  drawSideways(out, OrchardView{root}, "(empty tree)");
}

// Returns the keys of the nodes the successor search of `X` passes, X first: down to its right
// child and then left to the leftmost node, or up the parent links while coming from a right
// child, ending at the first ancestor reached from its left (none when the climb runs past the
// root). Follows the same links as Tree_Successor; time proportional to the height.
inline std::vector<std::int32_t> successorPath(const orchard::fruit* X) {
  std::vector<std::int32_t> keys{X->mellowness};
  if (X->rightPtr != nullptr) {
    for (const orchard::fruit* node = X->rightPtr; node != nullptr; node = node->leftPtr) {
      keys.push_back(node->mellowness);
    }
    return keys;
  }
  for (const orchard::fruit* Y = X->parentPtr; Y != nullptr; X = Y, Y = Y->parentPtr) {
    keys.push_back(Y->mellowness);
    if (X != Y->rightPtr) {
      break;
    }
  }
  return keys;
}

// Returns the first node in level order (nearest the root, then left to right) for which
// `wanted` holds and which a search for its own key finds (an equal key higher up would be
// found first), or null when there is none. Linear in the size of the tree.
template <typename Wanted>
const orchard::fruit* firstInLevelOrder(orchard::FruitPtr root, Wanted wanted) {
  std::deque<const orchard::fruit*> waiting;
  if (root != nullptr) {
    waiting.push_back(root);
  }
  while (!waiting.empty()) {
    const orchard::fruit* node = waiting.front();
    waiting.pop_front();
    if (wanted(node) && orchard::Tree_Search(root, node->mellowness) == node) {
      return node;
    }
    for (const orchard::fruit* child : {node->leftPtr, node->rightPtr}) {
      if (child != nullptr) {
        waiting.push_back(child);
      }
    }
  }
  return nullptr;
}

// The number for the successor query when none is given: a key whose node has a right subtree
// that goes at least one step left, else any key with a right subtree, else the root's key.
// Linear in the size of the non-empty tree.
inline std::int32_t chooseSuccessorQuery(orchard::FruitPtr root) {
  const orchard::fruit* node = firstInLevelOrder(root, [](const orchard::fruit* n) {
    return n->rightPtr != nullptr && n->rightPtr->leftPtr != nullptr;
  });
  if (node == nullptr) {
    node = firstInLevelOrder(root, [](const orchard::fruit* n) { return n->rightPtr != nullptr; });
  }
  return node == nullptr ? root->mellowness : node->mellowness;
}

// The number to delete when none is given: a key whose node has two children and a successor
// deeper than its right child (so a key moves up from below), else any key with two children,
// else the root's key. Linear in the size of the non-empty tree.
inline std::int32_t chooseDeletion(orchard::FruitPtr root) {
  const orchard::fruit* node = firstInLevelOrder(root, [](const orchard::fruit* n) {
    return n->leftPtr != nullptr && n->rightPtr != nullptr && n->rightPtr->leftPtr != nullptr;
  });
  if (node == nullptr) {
    node = firstInLevelOrder(root, [](const orchard::fruit* n) {
      return n->leftPtr != nullptr && n->rightPtr != nullptr;
    });
  }
  return node == nullptr ? root->mellowness : node->mellowness;
}

// Writes the successor query for `k`: whether it is a key, the path the search takes and the
// answer Tree_Successor gives. Time proportional to the height.
inline void showSuccessor(std::ostream& out, orchard::FruitPtr root, std::int32_t k) {
  const orchard::FruitPtr X = orchard::Tree_Search(root, k);
  if (X == nullptr) {
    say(out, std::to_string(k) + " is not a key of the tree, so it has no successor to find.");
    return;
  }
  const std::vector<std::int32_t> path = successorPath(X);
  std::vector<std::string> words = decimalWords(path);
  for (std::size_t i = 1; i < words.size(); ++i) {
    words[i] = "-> " + words[i];
  }
  if (X->rightPtr != nullptr) {
    say(out, std::to_string(k) +
                 " has a right subtree, so its successor is the leftmost node there: one step "
                 "right, then left while there is a left child:");
  } else {
    say(out, std::to_string(k) +
                 " has no right subtree, so the search climbs the parent links while it comes "
                 "up from a right child:");
  }
  writeWrapped(out, "  ", "    ", words);
  const orchard::FruitPtr next = orchard::Tree_Successor(X);
  if (next == nullptr) {
    say(out, "The climb ran past the root: " + std::to_string(k) + " has no successor.");
  } else {
    say(out,
        "The successor of " + std::to_string(k) + " is " + std::to_string(next->mellowness) + ".");
  }
}

// Deletes `k` with Tree_Deletion when it is a key, saying which node is spliced out, what takes
// its place and which key moves, then releases the spliced-out node and draws the tree.
// Time proportional to the height, and linear for the drawing.
inline void showDeletion(std::ostream& out, orchard::FruitPtr* root, std::int32_t k) {
  const orchard::FruitPtr z = orchard::Tree_Search(*root, k);
  if (z == nullptr) {
    say(out, std::to_string(k) + " is not a key of the tree: nothing is deleted and the tree "
                                 "stays as drawn above.");
    out << std::endl;
    return;
  }
  const std::string key = std::to_string(k);
  if (z->leftPtr != nullptr && z->rightPtr != nullptr) {
    const orchard::FruitPtr y = orchard::Tree_Successor(z);
    const std::string next = std::to_string(y->mellowness);
    const std::string splice =
        y->rightPtr == nullptr ? "has no child and is simply spliced out"
                               : "is spliced out and its right child " +
                                     std::to_string(y->rightPtr->mellowness) + " takes its place";
    say(out, key + " has two children, so its node keeps its place: its successor " + next +
                 " (the leftmost node of its right subtree) " + splice + ", and the key " + next +
                 " moves into the node that held " + key + ".");
  } else {
    const orchard::fruit* child = z->leftPtr != nullptr ? z->leftPtr : z->rightPtr;
    const std::string where = z->parentPtr == nullptr
                                  ? "as the root"
                                  : "below " + std::to_string(z->parentPtr->mellowness);
    if (child == nullptr) {
      say(out, key + " has no children: its node is spliced out and nothing takes its place " +
                   where + ".");
    } else {
      say(out, key + " has one child, " + std::to_string(child->mellowness) +
                   ": its node is spliced out and that child takes its place " + where + ".");
    }
  }
  const orchard::FruitPtr spliced = orchard::Tree_Deletion(root, z);
  say(out, "Tree_Deletion hands back the node that held " + std::to_string(spliced->mellowness) +
               ", which is released. The tree now:");
  delete spliced;
  out << std::endl;
  drawOrchard(out, *root);
  out << std::endl;
}

// Replays orchard's scenario with keys from std::mt19937(seed), the successor query for
// `successor` and the deletion of `deletion` (each chosen from the tree when not given),
// drawing the tree after the insertions and after the deletion. Every node is released before
// it returns. Linear in the number of keys for each drawing.
inline void walkOrchard(std::ostream& out, std::uint32_t seed,
                        std::optional<std::int32_t> successor,
                        std::optional<std::int32_t> deletion) {
  say(out, "orchard, seed " + std::to_string(seed) + " (replay: walkthrough orchard --seed " +
               std::to_string(seed) + ")");
  out << std::endl;

  // 1. orchard's own tree of twenty insertions. The keys are listed in the order plantTree
  //    inserts them, drawn again from a generator seeded alike (the tree does not keep it).
  orchard::FruitPtr root = orchard::plantTree(seed);
  std::mt19937 engine(seed);
  std::vector<std::int32_t> keys;
  for (int i = 1; i <= orchard::keyCount; ++i) {
    keys.push_back(static_cast<std::int32_t>(engine() % orchard::keyBound));
  }
  say(out, "Step 1. Twenty keys below 200, inserted in this order (a key equal to a node's "
           "goes to its right):");
  writeWrapped(out, "  ", "  ", decimalWords(keys));
  say(out, "The tree, drawn sideways: the root at the left, right subtrees above, left "
           "subtrees below.");
  out << std::endl;
  drawOrchard(out, root);
  out << std::endl;
  say(out, "The smallest key is " + std::to_string(orchard::Tree_Minimum(root)->mellowness) +
               " (the leftmost node), the largest " +
               std::to_string(orchard::Tree_Maximum(root)->mellowness) + " (the rightmost).");
  out << std::endl;

  // 2. The successor query.
  const std::int32_t query = successor ? *successor : chooseSuccessorQuery(root);
  say(out, "Step 2. The successor of " + std::to_string(query) +
               (successor ? " (given)." : " (chosen from the tree)."));
  showSuccessor(out, root, query);
  out << std::endl;

  // 3. The deletion.
  const std::int32_t victim = deletion ? *deletion : chooseDeletion(root);
  say(out, "Step 3. Delete " + std::to_string(victim) +
               (deletion ? " (given)." : " (chosen from the tree)."));
  showDeletion(out, &root, victim);

  // 4. The keys that remain, then every node handed back.
  std::ostringstream listing;
  if (root != nullptr) {
    orchard::Tree_Inorder(root, listing);
  }
  const std::vector<std::string> remaining = wordsOf(listing.str());
  say(out, "Step 4. Tree_Inorder lists the " + std::to_string(remaining.size()) +
               " keys left in order:");
  writeWrapped(out, "  ", "  ", remaining);
  orchard::Tree_Release(&root);
  say(out, "Tree_Release hands every node back.");
}

// Writes the walk of orchard for the arguments `args` directly, or returns their refusal.
inline std::string directOrchard(const std::vector<std::string>& args, std::ostream& out,
                                 std::uint32_t clockSeed) {
  const Arguments read = readArguments("orchard", args, true, 2);
  if (!read.refusal.empty()) {
    return read.refusal;
  }
  const std::uint32_t seed = read.seed ? *read.seed : clockSeed;
  std::optional<std::int32_t> successor;
  std::optional<std::int32_t> deletion;
  if (!read.numbers.empty()) {
    successor = read.numbers[0];
  }
  if (read.numbers.size() > 1) {
    deletion = read.numbers[1];
  }
  walkOrchard(out, seed, successor, deletion);
  return "";
}

// The entry of orchard in the table of programs.
inline const Program orchardProgram{"orchard",
                                    "orchard [--seed N] [S [D]]",
                                    "search tree with parent links: successor, deletion",
                                    "orchard/orchard.hpp",
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    directOrchard};

} // namespace walkthrough
