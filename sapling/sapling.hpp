// sapling: a binary search tree without parent links that holds each key at most once.
//
// Invariant: every key in a left subtree is strictly less, and every key in a right subtree
// strictly greater, than the key above it; so no key occurs twice.
//
// insert follows one path from the root down, so it takes time proportional to the height of
// the tree: about log n for keys in random order, but n when they arrive sorted, because the
// tree is then a single chain. printout and release visit every element once, so they take
// linear time. All three are recursive, one call deep per level of the tree.
#pragma once

#include <cstdint>
#include <iostream>
#include <limits>
#include <ostream>
#include <random>

namespace sapling {

// One element of the tree: its key and the subtrees of greater and of smaller keys (null when
// empty), in that order.
struct tree_el {
  std::int32_t val;
  tree_el* right;
  tree_el* left;
};

// How many elements the program makes, and the bound its keys stay below.
inline constexpr int keyCount = 10;
inline constexpr std::uint32_t keyBound = 50;

// Links the element `item` (key set, both links null) into the subtree at *tree, unless a key
// equal to its own is already there. Returns true when `item` was linked: the tree owns it
// from then on. Returns false for a repeat: nothing changes, and `item` stays the caller's to
// release. Time proportional to the height of the subtree.
[[nodiscard]] inline bool insert(tree_el** tree, tree_el* item) {
  if (*tree == nullptr) {
    *tree = item;
    return true;
  }
  if (item->val < (*tree)->val) {
    return insert(&(*tree)->left, item);
  }
  if (item->val > (*tree)->val) {
    return insert(&(*tree)->right, item);
  }
  return false;
}

// Writes every key of the subtree `tree` to `out` in ascending order, each followed by a line
// break; an empty subtree writes nothing. Linear in the size of the subtree.
inline void printout(const tree_el* tree, std::ostream& out = std::cout) {
  if (tree == nullptr) {
    return;
  }
  printout(tree->left, out);
  out << tree->val << '\n';
  printout(tree->right, out);
}

// Releases every element of the subtree at *tree, children before their parent, and leaves the
// subtree empty. Linear in the size of the subtree.
inline void release(tree_el** tree) {
  if (*tree == nullptr) {
    return;
  }
  release(&(*tree)->left);
  release(&(*tree)->right);
  delete *tree;
  *tree = nullptr;
}

// Tells whether every key of the subtree `tree` lies strictly between `low` and `high` and the
// subtree is in search-tree order. The bounds are 64-bit so that they can lie outside the
// range of any key. Linear in the size of the subtree.
inline bool keysStrictlyBetween(const tree_el* tree, std::int64_t low, std::int64_t high) {
  if (tree == nullptr) {
    return true;
  }
  if (tree->val <= low || tree->val >= high) {
    return false;
  }
  return keysStrictlyBetween(tree->left, low, tree->val) &&
         keysStrictlyBetween(tree->right, tree->val, high);
}

// Checks the invariant: every key is strictly greater than all the keys of its left subtree and
// strictly less than all the keys of its right subtree. Linear; meant for tests.
inline bool isSearchTree(const tree_el* root) {
  constexpr std::int64_t belowEveryKey = std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1;
  constexpr std::int64_t aboveEveryKey = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  return keysStrictlyBetween(root, belowEveryKey, aboveEveryKey);
}

// Runs the program: makes ten elements with keys from a generator seeded with `seed`, links each
// into the tree unless its key is a repeat, writes the distinct keys to `out` in ascending
// order, one per line, and hands the tree back. Returns the exit status, 0. The engine is
// std::mt19937, which gives the same keys for a given seed on every platform.
inline int run(std::ostream& out, std::uint32_t seed) {
  // 1. Ten elements, each with a key below 50 from the generator seeded once, go into a tree
  //    that starts empty; an element whose key is already in the tree is not linked, so it is
  //    released at once.
  std::mt19937 engine(seed);
  tree_el* root = nullptr;
  for (int i = 1; i <= keyCount; ++i) {
    tree_el* curr = new tree_el{};
    curr->right = nullptr;
    curr->left = nullptr;
    curr->val = static_cast<std::int32_t>(engine() % keyBound);
    if (!insert(&root, curr)) {
      delete curr;
    }
  }

  // 2. List the keys in ascending order, then hand the tree back.
  printout(root, out);
  out << std::flush;
  release(&root);
  return 0;
}

} // namespace sapling
