// The snapshot of a binary tree, as the walks of both trees take it: the part of the tree at a
// root, its cells numbered in preorder (the root 0), each child link the number of the cell it
// leads to and, in a tree that keeps them, each parent link the number of the cell it names.
// The snapshot follows the real child links down to a given depth and no further, so a link
// that loops back up the tree shows as a subtree cut off instead of a walk that never ends.
#pragma once

#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/tree_keys.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace walkthrough {

// The deepest level a snapshot of a tree of the most keys given takes: a tree of mostTreeKeys
// nodes is at most one level less deep, and a level below it can only be a link that loops.
inline constexpr int deepestTreeLevelTaken = mostTreeKeys;

// The taking of one tree's snapshot (see takeTree): the part being filled, and the record each
// cell was taken from, so that parent links can be read as cell numbers once every cell is
// numbered. `left`, `right` and `valueOf` read a record's links and key.
template <typename Record, typename Left, typename Right, typename ValueOf> struct TreeTaking {
  Part part;
  Left left;
  Right right;
  ValueOf valueOf;
  int deepest;                           // the deepest level taken below the root
  std::map<const Record*, int> numberOf; // the cell taken of each record
  std::vector<const Record*> records;    // the record of each cell, in preorder

  TreeTaking(Left leftOf, Right rightOf, ValueOf keyOf, int deepestLevel)
      : left(leftOf), right(rightOf), valueOf(keyOf), deepest(deepestLevel) {}

  // Numbers the subtree at `record`, `depth` levels below the root, in preorder and returns its
  // number, or cutOff where it lies deeper than `deepest`. Linear in the size of the subtree.
  int take(const Record* record, int depth) {
    if (depth > deepest) {
      return cutOff;
    }
    const int number = static_cast<int>(part.cells.size());
    numberOf[record] = number;
    records.push_back(record);
    part.cells.push_back(Cell{});
    part.cells[static_cast<std::size_t>(number)].value =
        static_cast<std::int32_t>(valueOf(*record));
    const Record* l = left(*record);
    const Record* r = right(*record);
    const int leftNumber = l == nullptr ? nullLink : take(l, depth + 1);
    const int rightNumber = r == nullptr ? nullLink : take(r, depth + 1);
    part.cells[static_cast<std::size_t>(number)].left = leftNumber;
    part.cells[static_cast<std::size_t>(number)].right = rightNumber;
    return number;
  }

  // Sets each cell's parent to the number of the cell its record's parent link (read by
  // `parentOf`) names: nullLink for a null link, elsewhere for a record outside the tree taken.
  // Linear in the number of cells times the logarithm of it.
  void linkParents(const std::function<const Record*(const Record&)>& parentOf) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      const Record* parent = parentOf(*records[i]);
      const auto found = numberOf.find(parent);
      part.cells[i].parent = parent == nullptr         ? nullLink
                             : found == numberOf.end() ? elsewhere
                                                       : found->second;
    }
  }
};

// Returns the part `name` of the tree at `root`, its cells numbered in preorder (the root 0).
// `left`, `right` and `valueOf` read a record's links and key; `parentOf`, when given, its
// parent link, kept as the number of the cell it names (elsewhere for one outside the tree).
// A subtree deeper than `deepest` levels (deepestLevelTaken unless given) is cut off. Linear in
// the size of the tree.
template <typename Record, typename Left, typename Right, typename ValueOf>
Part takeTree(const std::string& name, const Record* root, Left left, Right right, ValueOf valueOf,
              std::function<const Record*(const Record&)> parentOf = nullptr,
              int deepest = deepestLevelTaken) {
  TreeTaking<Record, Left, Right, ValueOf> taking(left, right, valueOf, deepest);
  taking.part.name = name;
  taking.part.shape = Shape::tree;
  taking.part.parentLinks = static_cast<bool>(parentOf);
  taking.part.entry = root == nullptr ? nullLink : taking.take(root, 0);
  if (parentOf) {
    taking.linkParents(parentOf);
  }
  return taking.part;
}

} // namespace walkthrough
