// orchard: a binary search tree whose nodes link to their parent as well as to their children.
//
// Invariant: every key in a node's left subtree is strictly less than the node's key, every key
// in its right subtree is greater than or equal to it (so equal keys sit to the right), each
// child's parentPtr names its parent and the root's parentPtr is null.
//
// Insertion, deletion, search, minimum, maximum and successor each follow one path down the
// tree or up its parent links, so they take time proportional to the tree's height: about lg n
// for n keys in random order, n in the worst case (keys arriving in sorted order make a chain).
// The in-order listing visits every node once. Nodes are allocated by the caller and handed to
// the tree, which links them but never allocates; a deletion hands the spliced-out node back to
// its caller, who releases it.
//
// Every operation can be watched step by step, for the walkthrough that draws the tree: each
// takes an optional observer as its last argument (common/trace.hpp), a template parameter whose
// default, common::Unwatched, does nothing and compiles away, so the ordinary run costs what it
// did. At each numbered step of its comments the operation calls the observer with
// common::StepOf{"operation", N} and the nodes that step touched, after the step is done; an
// operation hands its observer on to the operations it calls (Tree_Deletion to Tree_Successor,
// Tree_Successor to Tree_Minimum, plantTree and plantKeys to Tree_Insertion through plantKey).
// The observer only reads. The operations are too short to split into helpers of their own: one
// loop or one recursion each. Planting one key is a helper, plantKey, shared by plantTree, which
// plants the keys it draws, and plantKeys, which plants keys given (the walkthrough's own input;
// the program itself draws its keys).
#pragma once

#include "common/refusal.hpp"
#include "common/trace.hpp"

#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace orchard {

// One node of the tree: its key and its three links (null where there is no such node).
struct fruit {
  std::int32_t mellowness; // the key
  fruit* leftPtr;          // subtree of keys strictly less than mellowness
  fruit* rightPtr;         // subtree of keys greater than or equal to mellowness
  fruit* parentPtr;        // null at the root
};
using FruitPtr = fruit*;

// The scenario's fixed sizes: twenty keys, each below 200.
inline constexpr int keyCount = 20;
inline constexpr std::uint32_t keyBound = 200;

// Links the new node `z` (key set, both child links null) into the tree whose root pointer is
// `*T`, below the leaf where a search for its key ends, and sets z's parent. A key equal to a
// node's key goes to that node's right. `watch` sees each comparison of step 2 with the node
// compared and z, and step 3 with z and its new parent (null for a new root). Time proportional
// to the height.
template <typename Watch = common::Unwatched>
inline void Tree_Insertion(FruitPtr* T, FruitPtr z, Watch&& watch = Watch{}) {
  // 1. Start at the root with no parent yet.
  FruitPtr y = nullptr;
  FruitPtr x = *T;
  // 2. Walk down to a null link, remembering in y the last node passed.
  while (x != nullptr) {
    y = x;
    if (z->mellowness < x->mellowness) {
      x = x->leftPtr;
    } else {
      x = x->rightPtr;
    }
    watch(common::StepOf{"Tree_Insertion", 2}, y, z);
  }
  // 3. z hangs below y on the side its key calls for, or is the root of a tree that was empty.
  z->parentPtr = y;
  if (y == nullptr) {
    *T = z;
  } else if (z->mellowness < y->mellowness) {
    y->leftPtr = z;
  } else {
    y->rightPtr = z;
  }
  watch(common::StepOf{"Tree_Insertion", 3}, z, y);
}

// Returns the node with the smallest key in the subtree rooted at the non-null node `X`: its
// leftmost node. `watch` sees each node step 1 reaches and, at step 2, the node returned. Time
// proportional to the height.
template <typename Watch = common::Unwatched>
inline FruitPtr Tree_Minimum(FruitPtr X, Watch&& watch = Watch{}) {
  // 1. Follow the left links down while there is one.
  while (X->leftPtr != nullptr) {
    X = X->leftPtr;
    watch(common::StepOf{"Tree_Minimum", 1}, X);
  }
  // 2. The node reached has no left child: no key of the subtree is smaller.
  watch(common::StepOf{"Tree_Minimum", 2}, X);
  return X;
}

// Returns the node with the largest key in the subtree rooted at the non-null node `X`: its
// rightmost node (the last of several equal largest keys). `watch` sees each node step 1
// reaches and, at step 2, the node returned. Time proportional to the height.
template <typename Watch = common::Unwatched>
inline FruitPtr Tree_Maximum(FruitPtr X, Watch&& watch = Watch{}) {
  // 1. Follow the right links down while there is one.
  while (X->rightPtr != nullptr) {
    X = X->rightPtr;
    watch(common::StepOf{"Tree_Maximum", 1}, X);
  }
  // 2. The node reached has no right child: no key of the subtree is larger.
  watch(common::StepOf{"Tree_Maximum", 2}, X);
  return X;
}

// Returns a node of the subtree rooted at `T` whose key is `k`, or null when there is none.
// Where several nodes hold k, the one met first on the way down, nearest the root, is
// returned. `watch` sees step 1 with the node returned (null for an empty subtree) and step 2
// with each node whose key sends the search to one side. Time proportional to the height.
template <typename Watch = common::Unwatched>
inline FruitPtr Tree_Search(FruitPtr T, std::int32_t k, Watch&& watch = Watch{}) {
  // 1. An empty subtree, or the node sought.
  if (T == nullptr || k == T->mellowness) {
    watch(common::StepOf{"Tree_Search", 1}, T);
    return T;
  }
  // 2. Otherwise k can only lie on one side.
  watch(common::StepOf{"Tree_Search", 2}, T);
  if (T->mellowness > k) {
    return Tree_Search(T->leftPtr, k, watch);
  }
  return Tree_Search(T->rightPtr, k, watch);
}

// Returns the node that follows the non-null node `X` in key order, or null when X is the
// last. `watch` sees step 1 with X and its right child, before Tree_Minimum's own steps; each
// climb of step 2 with the node climbed to and its parent; and step 3 with the last node the
// climb came from and the node returned. Time proportional to the height.
template <typename Watch = common::Unwatched>
inline FruitPtr Tree_Successor(FruitPtr X, Watch&& watch = Watch{}) {
  // 1. With a right subtree, the successor is that subtree's leftmost node.
  if (X->rightPtr != nullptr) {
    watch(common::StepOf{"Tree_Successor", 1}, X, X->rightPtr);
    return Tree_Minimum(X->rightPtr, watch);
  }
  // 2. Otherwise climb while X is a right child; the first ancestor reached from its left
  //    side holds the next key.
  FruitPtr Y = X->parentPtr;
  while (Y != nullptr && X == Y->rightPtr) {
    X = Y;
    Y = Y->parentPtr;
    watch(common::StepOf{"Tree_Successor", 2}, X, Y);
  }
  // 3. Null when the climb ran past the root: no node follows.
  watch(common::StepOf{"Tree_Successor", 3}, X, Y);
  return Y;
}

// Deletes the key held by `z`, a node of the tree whose root pointer is `*T`, and returns the
// node spliced out of the tree, for the caller to release. That node is z itself when z has at
// most one child; otherwise it is z's successor, whose key moves into z, so that z keeps its
// place and its links. `watch` sees step 1 with z and the node to splice out, step 2 with that
// node and its child (or null), step 3 with the same two once the child has taken its place,
// step 4 (only when a successor was spliced out) with z and the successor, and step 5 with the
// node handed back. Time proportional to the height.
template <typename Watch = common::Unwatched>
inline FruitPtr Tree_Deletion(FruitPtr* T, FruitPtr z, Watch&& watch = Watch{}) {
  // 1. Splice out z itself if it lacks a child, else its successor, which has no left child.
  FruitPtr y = nullptr;
  if (z->leftPtr == nullptr || z->rightPtr == nullptr) {
    y = z;
  } else {
    y = Tree_Successor(z, watch);
  }
  watch(common::StepOf{"Tree_Deletion", 1}, z, y);
  // 2. y has at most one child: x, possibly null.
  FruitPtr x = nullptr;
  if (y->leftPtr != nullptr) {
    x = y->leftPtr;
  } else {
    x = y->rightPtr;
  }
  watch(common::StepOf{"Tree_Deletion", 2}, y, x);
  // 3. x takes y's place: it links up to y's parent, and y's parent (or the root pointer)
  //    links down to it.
  if (x != nullptr) {
    x->parentPtr = y->parentPtr;
  }
  if (y->parentPtr == nullptr) {
    *T = x;
  } else if (y == y->parentPtr->leftPtr) {
    y->parentPtr->leftPtr = x;
  } else {
    y->parentPtr->rightPtr = x;
  }
  watch(common::StepOf{"Tree_Deletion", 3}, y, x);
  // 4. When the successor was spliced out, only its key moves into z.
  if (y != z) {
    z->mellowness = y->mellowness;
    watch(common::StepOf{"Tree_Deletion", 4}, z, y);
  }
  // 5. y is out of the tree; its links are stale and it is the caller's to release.
  watch(common::StepOf{"Tree_Deletion", 5}, y);
  return y;
}

// Writes every key of the non-empty subtree rooted at `T` to `out` in non-decreasing order, one
// per line, equal keys next to one another. Visits each node once; the recursion is as deep as
// the subtree is high. `watch` sees step 2 with each node once its key is written.
template <typename Watch = common::Unwatched>
inline void Tree_Inorder(FruitPtr T, std::ostream& out = std::cout, Watch&& watch = Watch{}) {
  // 1. The smaller keys first: the left subtree.
  if (T->leftPtr != nullptr) {
    Tree_Inorder(T->leftPtr, out, watch);
  }
  // 2. Then the node's own key.
  out << T->mellowness << '\n';
  watch(common::StepOf{"Tree_Inorder", 2}, T);
  // 3. Then the keys equal or greater: the right subtree.
  if (T->rightPtr != nullptr) {
    Tree_Inorder(T->rightPtr, out, watch);
  }
}

// Releases every node of the tree whose root pointer is `*T`, children before their parent so
// that no released node is read, and leaves `*T` null. `watch` sees step 1 with each node once
// its subtrees are gone, and step 2, with no node (it is gone), once that node is released and
// the link to it is null. Visits each node once.
template <typename Watch = common::Unwatched>
inline void Tree_Release(FruitPtr* T, Watch&& watch = Watch{}) {
  if (*T == nullptr) {
    return;
  }
  // 1. Both subtrees go first, so that the node is a leaf when it goes.
  Tree_Release(&(*T)->leftPtr, watch);
  Tree_Release(&(*T)->rightPtr, watch);
  watch(common::StepOf{"Tree_Release", 1}, *T);
  // 2. The node goes back to the free store, and the link that led to it becomes null.
  delete *T;
  *T = nullptr;
  watch(common::StepOf{"Tree_Release", 2});
}

// Checks that the keys of the subtree rooted at `T` lie in [low, high): low inclusive, because
// equal keys go right; high exclusive, because left subtrees hold strictly smaller keys. Also
// checks that each child of T names T as its parent, before descending into it, so a stray link
// back up the tree is caught rather than followed forever. Linear in the subtree's size.
inline bool keysInRangeAndLinked(const fruit* T, std::int64_t low, std::int64_t high) {
  if (T == nullptr) {
    return true;
  }
  if (T->mellowness < low || T->mellowness >= high) {
    return false;
  }
  if (T->leftPtr != nullptr && T->leftPtr->parentPtr != T) {
    return false;
  }
  if (T->rightPtr != nullptr && T->rightPtr->parentPtr != T) {
    return false;
  }
  return keysInRangeAndLinked(T->leftPtr, low, T->mellowness) &&
         keysInRangeAndLinked(T->rightPtr, T->mellowness, high);
}

// Checks the invariant of the tree at `root`: search order with equal keys to the right, every
// child linked to its parent, and a root without a parent. Linear in the number of nodes; meant
// for tests.
inline bool isParentLinkedSearchTree(const fruit* root) {
  if (root != nullptr && root->parentPtr != nullptr) {
    return false;
  }
  return keysInRangeAndLinked(root, std::numeric_limits<std::int32_t>::min(),
                              std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);
}

// Adds the key `key` to the tree whose root pointer is `*T`: a node taken from the free store
// zero-filled (both child links null), given the key and inserted; the insertion alone sets its
// parent link. The node is the caller's to release with the tree. `watch` sees the steps of
// Tree_Insertion. Time proportional to the height.
template <typename Watch = common::Unwatched>
inline void plantKey(FruitPtr* T, std::int32_t key, Watch&& watch = Watch{}) {
  FruitPtr current = new fruit{};
  current->mellowness = key;
  Tree_Insertion(T, current, watch);
}

// Makes the scenario's tree in the empty tree whose root pointer is `*T`: keyCount keys below
// keyBound drawn from a generator seeded with `seed`, each planted by plantKey in the order
// drawn. The nodes are the caller's to release. The engine is std::mt19937, which gives the same
// keys for a seed on every platform. `watch` sees the steps of each Tree_Insertion. Time
// proportional to keyCount times the height.
template <typename Watch = common::Unwatched>
inline void plantTree(FruitPtr* T, std::uint32_t seed, Watch&& watch = Watch{}) {
  std::mt19937 engine(seed);
  for (int i = 1; i <= keyCount; ++i) {
    plantKey(T, static_cast<std::int32_t>(engine() % keyBound), watch);
  }
}

// Makes a tree of the keys `keys` in the tree whose root pointer is `*T`, each planted by
// plantKey in the order given, as plantTree plants the keys it draws; a key given twice is kept
// twice, the later node to the right of the earlier. The nodes are the caller's to release.
// `watch` sees the steps of each Tree_Insertion. Time proportional to the number of keys times
// the height.
template <typename Watch = common::Unwatched>
inline void plantKeys(FruitPtr* T, const std::vector<std::int32_t>& keys, Watch&& watch = Watch{}) {
  for (const std::int32_t key : keys) {
    plantKey(T, key, watch);
  }
}

// Writes to `out` the answer to a successor query on `k` in the tree at `root`: the key that
// follows the first node holding k, or that k has no successor, or that it is not a key. Time
// proportional to the height.
inline void answerSuccessor(FruitPtr root, std::int32_t k, std::ostream& out) {
  const FruitPtr found = Tree_Search(root, k);
  if (found == nullptr) {
    out << "\n\nThe number " << k << " is not in the tree.";
  } else if (const FruitPtr next = Tree_Successor(found); next == nullptr) {
    out << "\n\nThe number " << k << " has no successor.";
  } else {
    out << "\n\nThe successor of " << k << " is " << next->mellowness;
  }
}

// Deletes the node nearest the root that holds `k` from the tree whose root pointer is `*T`,
// and releases the node spliced out; returns whether k was a key (if not, the tree is left as it
// is). `watch` sees the steps of Tree_Search and Tree_Deletion, and step 2, with no node (it is
// gone), once the node handed back is released. Time proportional to the height.
template <typename Watch = common::Unwatched>
inline bool deleteKey(FruitPtr* T, std::int32_t k, Watch&& watch = Watch{}) {
  // 1. Find the node: the first one holding k on the way down.
  const FruitPtr z = Tree_Search(*T, k, watch);
  if (z == nullptr) {
    return false;
  }
  // 2. Splice out z or its successor, and release the node handed back.
  delete Tree_Deletion(T, z, watch);
  watch(common::StepOf{"deleteKey", 2});
  return true;
}

// Deletes one node holding `k` from the tree whose root pointer is `*T`, releases the node
// spliced out and confirms on `out`; a number that is not a key leaves the tree as it is and is
// reported so. Time proportional to the height.
inline void answerDeletion(FruitPtr* T, std::int32_t k, std::ostream& out) {
  if (deleteKey(T, k)) {
    out << "\nThe number " << k << " is deleted from the tree.\n\n";
  } else {
    out << "\nThe number " << k << " is not in the tree.\n\n";
  }
}

// Runs the whole scenario on the given streams, with the keys drawn from a generator seeded
// with `seed`: builds the tree, lists it, writes its minimum and maximum, answers a successor
// query and a deletion typed on `in`, lists the tree again and releases it. Returns the exit
// status: 0, or 1 when a typed number cannot be read (then `err` says why, on a line of its
// own, and nothing more is written to `out`).
inline int run(std::istream& in, std::ostream& out, std::ostream& err, std::uint32_t seed) {
  // 1. The tree of twenty keys, listed in order.
  FruitPtr root = nullptr;
  plantTree(&root, seed);
  Tree_Inorder(root, out);

  // 2. Its smallest and its largest key.
  out << "\nThe minimum value in the tree is " << Tree_Minimum(root)->mellowness;
  out << "\nThe maximum value in the tree is " << Tree_Maximum(root)->mellowness;

  // 3. Ask for a number and write the key that follows it.
  out << "\n\nEnter a number for finding its successor : " << std::flush;
  const std::optional<std::int32_t> successor =
      common::readNumberOrRefuse(in, err, "orchard", "the number for finding its successor");
  if (!successor) {
    Tree_Release(&root);
    return 1;
  }
  answerSuccessor(root, *successor, out);

  // 4. Ask for a number and delete one node holding it.
  out << "\n\nEnter a number for deleting from the tree : " << std::flush;
  const std::optional<std::int32_t> deleting =
      common::readNumberOrRefuse(in, err, "orchard", "the number for deleting from the tree");
  if (!deleting) {
    Tree_Release(&root);
    return 1;
  }
  answerDeletion(&root, *deleting, out);

  // 5. The keys that remain, in order; then every node goes back to the free store.
  Tree_Inorder(root, out);
  out << std::flush;
  Tree_Release(&root);
  return 0;
}

} // namespace orchard
