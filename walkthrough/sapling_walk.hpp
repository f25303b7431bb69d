// The walkthrough of sapling: the search tree without parent links after each of its ten
// insertions, a repeated key shown as left out. The tree, its elements and the insertion are
// sapling's own.
#pragma once

#include "../sapling/sapling.hpp"
#include "arguments.hpp"
#include "draw_tree.hpp"
#include "lines.hpp"
#include "program.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// sapling's tree as drawSideways sees it.
struct SaplingView {
  using Handle = const sapling::tree_el*;
  const sapling::tree_el* top;

  Handle root() const { return top; }
  static Handle none() { return nullptr; }
  static bool present(Handle element) { return element != nullptr; }
  static Handle left(Handle element) { return element->left; }
  static Handle right(Handle element) { return element->right; }
  static std::string label(Handle element, Handle) { return std::to_string(element->val); }
};

// Draws sapling's tree sideways (right subtree above), or "(empty tree)". Linear in its size.
inline void drawSapling(std::ostream& out, const sapling::tree_el* root) {
  drawSideways(out, SaplingView{root}, "(empty tree)");
}

// Returns the element of the subtree `tree` whose left or right link is `item`, or null when
// none is (item is the root, or not in the tree). Linear in the size of the subtree.
inline const sapling::tree_el* parentOf(const sapling::tree_el* tree,
                                        const sapling::tree_el* item) {
  if (tree == nullptr) {
    return nullptr;
  }
  if (tree->left == item || tree->right == item) {
    return tree;
  }
  const sapling::tree_el* found = parentOf(tree->left, item);
  return found != nullptr ? found : parentOf(tree->right, item);
}

// Replays sapling's scenario with keys from std::mt19937(seed): each key is offered to the
// tree with sapling::insert, and the tree is drawn after every insertion that links it; a
// repeat is said to be left out and its element released. Every element is released before it
// returns. Linear in the size of the tree for each drawing.
inline void walkSapling(std::ostream& out, std::uint32_t seed) {
  say(out, "sapling, seed " + std::to_string(seed) + " (replay: walkthrough sapling --seed " +
               std::to_string(seed) + ")");
  say(out, "Ten keys below 50 are offered to a search tree that keeps each key once; the "
           "tree is drawn sideways, right subtrees above.");
  out << std::endl;

  std::mt19937 engine(seed);
  sapling::tree_el* root = nullptr;
  for (int i = 1; i <= sapling::keyCount; ++i) {
    sapling::tree_el* curr = new sapling::tree_el{};
    curr->right = nullptr;
    curr->left = nullptr;
    curr->val = static_cast<std::int32_t>(engine() % sapling::keyBound);
    const std::string heading = "Key " + std::to_string(i) + " of 10: " + std::to_string(curr->val);
    if (!sapling::insert(&root, curr)) {
      say(out, heading + " is already in the tree, so it is left out and its element released.");
      delete curr;
      out << std::endl;
      continue;
    }
    const sapling::tree_el* parent = parentOf(root, curr);
    if (parent == nullptr) {
      say(out, heading + ", linked as the root.");
    } else {
      say(out, heading + ", linked as the " + (parent->left == curr ? "left" : "right") +
                   " child of " + std::to_string(parent->val) + ".");
    }
    out << std::endl;
    drawSapling(out, root);
    out << std::endl;
  }

  std::ostringstream listing;
  sapling::printout(root, listing);
  std::vector<std::string> words = wordsOf(listing.str());
  say(out, "printout lists the " + std::to_string(words.size()) + " distinct keys in order:");
  writeWrapped(out, "  ", "  ", words);
  sapling::release(&root);
  say(out, "release hands every element back.");
}

// Writes the walk of sapling for the arguments `args` directly, or returns their refusal.
inline std::string directSapling(const std::vector<std::string>& args, std::ostream& out,
                                 std::uint32_t clockSeed) {
  const Arguments read = readArguments("sapling", args, true, 0);
  if (!read.refusal.empty()) {
    return read.refusal;
  }
  walkSapling(out, read.seed ? *read.seed : clockSeed);
  return "";
}

// The entry of sapling in the table of programs.
inline const Program saplingProgram{"sapling",
                                    "sapling [--seed N]",
                                    "search tree that keeps each of ten keys once",
                                    "sapling/sapling.hpp",
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    directSapling};

} // namespace walkthrough
