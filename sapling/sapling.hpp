// sapling: a binary search tree without parent links that holds each key at most once.
//
// Invariant: every key in a left subtree is strictly less, and every key in a right subtree
// strictly greater, than the key above it; so no key occurs twice.
//
// insert follows one path from the root down, so it takes time proportional to the height of
// the tree: about log n for keys in random order, but n when they arrive sorted, because the
// tree is then a single chain. printout and release visit every element once, so they take
// linear time. All three are recursive, one call deep per level of the tree.
//
// The steps of the operations can be watched (common/trace.hpp): insert, plantTree, plantKeys
// and release take an optional observer, a last template argument whose default does nothing,
// and call it at each numbered step of their comments with the elements that step touched; a
// step that hands an element back gives the key it held instead, as the element may no longer
// be read.
// The walkthrough records the steps so; an ordinary run passes no watcher and pays nothing for
// it. printout is not watched: what it does is seen in what it writes.
#pragma once

#include "common/trace.hpp"

#include <cstdint>
#include <iostream>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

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
// release. Time proportional to the height of the subtree. `watch` is called after each step
// with the element of the tree it compared (steps 2 to 4) and with `item`.
template <typename Watch = common::Unwatched>
[[nodiscard]] inline bool insert(tree_el** tree, tree_el* item, Watch&& watch = Watch{}) {
  // 1. The subtree is empty: the walk down ends here, and the element is linked in its place.
  if (*tree == nullptr) {
    *tree = item;
    watch(common::StepOf{"insert", 1}, item);
    return true;
  }
  // 2. The key is smaller than this element's: it belongs in the left subtree.
  if (item->val < (*tree)->val) {
    watch(common::StepOf{"insert", 2}, *tree, item);
    return insert(&(*tree)->left, item, watch);
  }
  // 3. The key is greater than this element's: it belongs in the right subtree.
  if (item->val > (*tree)->val) {
    watch(common::StepOf{"insert", 3}, *tree, item);
    return insert(&(*tree)->right, item, watch);
  }
  // 4. The key equals this element's: it is in the tree already, so the element is left out.
  watch(common::StepOf{"insert", 4}, *tree, item);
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
// subtree empty. Linear in the size of the subtree. `watch` is called after each element is
// handed back, with the key it held (the element itself may no longer be read).
template <typename Watch = common::Unwatched>
inline void release(tree_el** tree, Watch&& watch = Watch{}) {
  if (*tree == nullptr) {
    return;
  }
  // 1. Release the left subtree, then the right one: both links are null after that.
  release(&(*tree)->left, watch);
  release(&(*tree)->right, watch);
  // 2. Hand the element back, and empty the link that led to it.
  const std::int32_t key = (*tree)->val;
  delete *tree;
  *tree = nullptr;
  watch(common::StepOf{"release", 2}, key);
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

// Makes the program's ten elements, each with a key below 50 from std::mt19937 seeded once with
// `seed`, and offers each to the tree at *root (empty or not): insert links it, and a repeat is
// released at once. Time proportional to ten times the height of the tree. `watch` is called
// after the steps of plantTree (with the new element, then with a repeat's key once it is
// released) and is passed on to insert.
template <typename Watch = common::Unwatched>
inline void plantTree(std::uint32_t seed, tree_el** root, Watch&& watch = Watch{}) {
  std::mt19937 engine(seed);
  for (int i = 1; i <= keyCount; ++i) {
    // 1. A new element takes the next key from the generator; both its links are null.
    tree_el* curr = new tree_el{};
    curr->right = nullptr;
    curr->left = nullptr;
    curr->val = static_cast<std::int32_t>(engine() % keyBound);
    watch(common::StepOf{"plantTree", 1}, curr);
    // 2. insert links the element into the tree, unless its key is there already.
    if (!insert(root, curr, watch)) {
      // 3. A repeat is not linked, so it is still plantTree's own: it is released at once.
      const std::int32_t key = curr->val;
      delete curr;
      watch(common::StepOf{"plantTree", 3}, key);
    }
  }
}

// Makes an element for each of `keys`, in the order given, and offers each to the tree at *root
// (empty or not) as plantTree offers the keys it draws: insert links it, and a repeat is
// released at once, so a key given twice is kept once. Time proportional to the number of keys
// times the height of the tree. `watch` is called after the steps of plantKeys (with the new
// element, then with a repeat's key once it is released) and is passed on to insert. The
// program draws its keys with plantTree; plantKeys plants keys chosen by hand (the walkthrough
// takes them from its command line).
template <typename Watch = common::Unwatched>
inline void plantKeys(const std::vector<std::int32_t>& keys, tree_el** root,
                      Watch&& watch = Watch{}) {
  for (const std::int32_t key : keys) {
    // 1. A new element takes the next key given; both its links are null.
    tree_el* curr = new tree_el{};
    curr->right = nullptr;
    curr->left = nullptr;
    curr->val = key;
    watch(common::StepOf{"plantKeys", 1}, curr);
    // 2. insert links the element into the tree, unless its key is there already.
    if (!insert(root, curr, watch)) {
      // 3. A repeat is not linked, so it is still plantKeys' own: it is released at once.
      delete curr;
      watch(common::StepOf{"plantKeys", 3}, key);
    }
  }
}

// Runs the program: makes ten elements with keys from a generator seeded with `seed`, links each
// into the tree unless its key is a repeat, writes the distinct keys to `out` in ascending
// order, one per line, and hands the tree back. Returns the exit status, 0. The engine is
// std::mt19937, which gives the same keys for a given seed on every platform.
inline int run(std::ostream& out, std::uint32_t seed) {
  // 1. Ten elements, each with a key below 50 from the generator seeded once, go into a tree
  //    that starts empty; an element whose key is already in the tree is not linked, so it is
  //    released at once.
  tree_el* root = nullptr;
  plantTree(seed, &root);

  // 2. List the keys in ascending order, then hand the tree back.
  printout(root, out);
  out << std::flush;
  release(&root);
  return 0;
}

} // namespace sapling
