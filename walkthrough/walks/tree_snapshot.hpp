// The snapshot of a binary tree, as the walks of both trees take it: the part of the tree at a
// root, its cells numbered in preorder (the root 0), each child link the number of the cell it
// leads to and, in a tree that keeps them, each parent link the number of the cell it names.
// The snapshot follows the real child links down to a given depth and no further, so a link
// that loops back up the tree shows as a subtree cut off instead of a walk that never ends.
//
// Taking a snapshot allocates only its cells and, where records must be found by address (the
// parent links, a walk that names nodes by their cells), one sorted vector of the records: no
// node of a map, no call through std::function.
#pragma once

#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/tree_keys.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace walkthrough {

// The deepest level a snapshot of a tree of the most keys given takes: a tree of mostTreeKeys
// nodes is at most one level less deep, and a level below it can only be a link that loops.
inline constexpr int deepestTreeLevelTaken = mostTreeKeys;

// The cell a snapshot took of each record, found by the record's address: the pairs (record,
// cell) sorted by address and, for one record, by cell from the last down. A record taken more
// than once (below a link that loops) is found at the last cell taken of it.
template <typename Record> struct CellNumbers {
  std::vector<std::pair<const Record*, int>> byRecord;

  // Numbers the records `records`, records[i] taken as cell i. Time n log n for n records.
  explicit CellNumbers(const std::vector<const Record*>& records) {
    byRecord.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      byRecord.emplace_back(records[i], static_cast<int>(i));
    }
    std::sort(byRecord.begin(), byRecord.end(), [](const auto& a, const auto& b) {
      return std::less<const Record*>{}(a.first, b.first) ||
             (a.first == b.first && a.second > b.second);
    });
  }
  CellNumbers() = default;

  // Returns the last cell taken of `record`, or nullLink for a record not taken (null
  // included). Logarithmic in the number of records.
  int of(const Record* record) const {
    const auto found = std::lower_bound(byRecord.begin(), byRecord.end(), record,
                                        [](const auto& pair, const Record* r) {
                                          return std::less<const Record*>{}(pair.first, r);
                                        });
    return found == byRecord.end() || found->first != record ? nullLink : found->second;
  }
};

// A tree's snapshot with the cell taken of each record: what a walk that names the real nodes
// by their cells keeps of one taking.
template <typename Record> struct NumberedTree {
  Part part;
  CellNumbers<Record> numbers;
};

// The taking of one tree's snapshot (see takeTree): the part being filled, and the record each
// cell was taken from, so that parent links can be read as cell numbers once every cell is
// numbered. `left`, `right` and `valueOf` read a record's links and key.
template <typename Record, typename Left, typename Right, typename ValueOf> struct TreeTaking {
  Part part;
  Left left;
  Right right;
  ValueOf valueOf;
  int deepest;                        // the deepest level taken below the root
  std::vector<const Record*> records; // the record of each cell, in preorder

  TreeTaking(Left leftOf, Right rightOf, ValueOf keyOf, int deepestLevel)
      : left(leftOf), right(rightOf), valueOf(keyOf), deepest(deepestLevel) {}

  // Numbers the subtree at `record`, `depth` levels below the root, in preorder and returns its
  // number, or cutOff where it lies deeper than `deepest`. Linear in the size of the subtree.
  int take(const Record* record, int depth) {
    if (depth > deepest) {
      return cutOff;
    }
    const int number = static_cast<int>(part.cells.size());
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
  // `parentOf`) names, found in `numbers`: nullLink for a null link, elsewhere for a record
  // outside the tree taken. Linear in the number of cells times the logarithm of it.
  template <typename ParentOf>
  void linkParents(ParentOf parentOf, const CellNumbers<Record>& numbers) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      const Record* parent = parentOf(*records[i]);
      const int found = numbers.of(parent);
      part.cells[i].parent = parent == nullptr ? nullLink : found == nullLink ? elsewhere : found;
    }
  }
};

// Returns the taking of the part `name` of the tree at `root`, its cells numbered in preorder
// (the root 0) and the record of each, its parent links not yet read; `parentLinks` tells
// whether the part is to keep them. Linear in the size of the tree.
template <typename Record, typename Left, typename Right, typename ValueOf>
TreeTaking<Record, Left, Right, ValueOf> takeCells(const std::string& name, const Record* root,
                                                   Left left, Right right, ValueOf valueOf,
                                                   bool parentLinks, int deepest) {
  TreeTaking<Record, Left, Right, ValueOf> taking(left, right, valueOf, deepest);
  taking.part.name = name;
  taking.part.shape = Shape::tree;
  taking.part.parentLinks = parentLinks;
  taking.part.entry = root == nullptr ? nullLink : taking.take(root, 0);
  return taking;
}

// Returns the part `name` of the tree at `root`, its cells numbered in preorder (the root 0),
// with the cell taken of each record. `left`, `right` and `valueOf` read a record's links and
// key; `parentOf`, unless it is nullptr, its parent link, kept as the number of the cell it
// names (elsewhere for one outside the tree). A subtree deeper than `deepest` levels is cut off.
// Time n log n for n cells.
template <typename Record, typename Left, typename Right, typename ValueOf,
          typename ParentOf = std::nullptr_t>
NumberedTree<Record> takeNumberedTree(const std::string& name, const Record* root, Left left,
                                      Right right, ValueOf valueOf, ParentOf parentOf = nullptr,
                                      int deepest = deepestLevelTaken) {
  constexpr bool withParents = !std::is_same_v<ParentOf, std::nullptr_t>;
  TreeTaking<Record, Left, Right, ValueOf> taking =
      takeCells(name, root, left, right, valueOf, withParents, deepest);
  NumberedTree<Record> taken{Part{}, CellNumbers<Record>(taking.records)};
  if constexpr (withParents) {
    taking.linkParents(parentOf, taken.numbers);
  }
  taken.part = std::move(taking.part);
  return taken;
}

// Returns the part `name` of the tree at `root`, as takeNumberedTree takes it, without the cell
// of each record where no parent link needs it. Linear in the size of the tree without parent
// links (`parentOf` nullptr), n log n for n cells with them.
template <typename Record, typename Left, typename Right, typename ValueOf,
          typename ParentOf = std::nullptr_t>
Part takeTree(const std::string& name, const Record* root, Left left, Right right, ValueOf valueOf,
              ParentOf parentOf = nullptr, int deepest = deepestLevelTaken) {
  if constexpr (std::is_same_v<ParentOf, std::nullptr_t>) {
    return takeCells(name, root, left, right, valueOf, false, deepest).part;
  } else {
    return takeNumberedTree(name, root, left, right, valueOf, parentOf, deepest).part;
  }
}

} // namespace walkthrough
