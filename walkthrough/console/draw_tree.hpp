// A binary tree drawn sideways in plain ASCII: the root at the left edge, each level four
// columns further right, a node's right subtree above it and its left subtree below it. Turn
// the page a quarter to the right and it is the tree as a textbook draws it.
//
//       .-- 190          190 is the right child of 182
//   .-- 182              182 is the right child of the root 140
//   |   `-- 160          160 is the left child of 182
//   140
//   `-- 23               23 is the left child of 140
//
// A node at depth d starts its key at column 4d, so a chain of twenty keys of three digits (the
// worst shape of the twenty keys orchard draws, depth 19) still fits in 79 columns. The drawing
// follows the real child links, one line per node reached; it is cut off at depth 63, so a link
// that loops back up the tree shows as a runaway branch instead of a walk that never ends. A tree
// too deep to fit is drawn folded, its deeper subtrees each drawn after from the left edge (see
// drawTreeToFit). It draws a tree's snapshot (walks/tree_snapshot.hpp takes it) and nothing
// else.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The deepest level drawn: as deep as a snapshot takes.
inline constexpr int deepestDrawnLevel = deepestLevelTaken;

// Which child of its parent a node is, which decides its connector and where the vertical bar
// leading back to its parent runs.
enum class Side { root, right, left };

// Where drawBranch puts the lines it draws, each with the handle of the node it shows (the
// view's none() for a line that shows no node): a stream writes each line, ended.
struct StreamLines {
  std::ostream& out;

  // Writes `line`, ended. Linear in its length.
  template <typename Handle> void add(const std::string& line, Handle) { out << line << std::endl; }
};

// Draws the subtree at `node` (present in the view) whose lines start with `lead` into `lines`
// (StreamLines, or any type with the same add); `parent` is the node it was reached from (the
// view's null handle for the root). A right child's line starts ".-- " and its left subtree
// carries the bar "|" down to the parent; a left child's starts "`-- " and its right subtree
// carries the bar up. Linear in the size of the subtree.
template <typename Lines, typename View>
void drawBranch(Lines& lines, const View& view, typename View::Handle node,
                typename View::Handle parent, const std::string& lead, Side side, int depth) {
  const std::string connector = side == Side::root ? "" : side == Side::right ? ".-- " : "`-- ";
  if (depth > deepestDrawnLevel) {
    lines.add(lead + connector + "... (deeper than " + std::to_string(deepestDrawnLevel) +
                  " levels)",
              view.none());
    return;
  }
  const std::string childLead = side == Side::root ? "" : lead + "    ";
  const std::string barLead = side == Side::root ? "" : lead + "|   ";
  const typename View::Handle right = view.right(node);
  if (view.present(right)) {
    drawBranch(lines, view, right, node, side == Side::left ? barLead : childLead, Side::right,
               depth + 1);
  }
  lines.add(lead + connector + view.label(node, parent), node);
  const typename View::Handle left = view.left(node);
  if (view.present(left)) {
    drawBranch(lines, view, left, node, side == Side::right ? barLead : childLead, Side::left,
               depth + 1);
  }
}

// Draws the tree of `view` sideways, one line per node, or writes `emptyText` when it has no
// root. The view supplies the type Handle, root(), present(h), left(h), right(h) and
// label(h, parent), the text shown for node h reached from parent. Linear in the tree's size.
template <typename View>
void drawSideways(std::ostream& out, const View& view, const std::string& emptyText) {
  const typename View::Handle root = view.root();
  if (!view.present(root)) {
    out << emptyText << std::endl;
    return;
  }
  StreamLines lines{out};
  drawBranch(lines, view, root, view.none(), "", Side::root, 0);
}

// A tree part as drawSideways sees it: the handle is a cell's number. A cell whose parent link
// does not name the cell it was reached from is labelled so, in a tree that keeps parent links
// (a label only a broken tree shows).
struct TreePartView {
  using Handle = int;
  const Part* part;

  Handle root() const { return part->entry; }
  static Handle none() { return nullLink; }
  // A cut-off subtree is present: drawBranch shows it as "..." without reading it.
  static bool present(Handle cell) { return cell >= 0 || cell == cutOff; }
  Handle left(Handle cell) const { return at(cell).left; }
  Handle right(Handle cell) const { return at(cell).right; }
  std::string label(Handle cell, Handle parent) const;
  const Cell& at(Handle cell) const { return part->cells[static_cast<std::size_t>(cell)]; }
};

// Draws the tree part sideways (right subtree above), or `emptyText`. A subtree cut off by the
// snapshot shows as "... (deeper than 63 levels)". Linear in its size.
void drawTreePart(std::ostream& out, const Part& part, const std::string& emptyText);

// Returns what a step's marks say of one cell of part `partIndex`: " <- compared", or
// " <- unlinked, linked" for a cell touched twice, or "" for a cell left alone; in the short form
// a single "*". Linear in the number of marks.
std::string markSuffix(const std::vector<Mark>& marks, int partIndex, int cell, bool shortForm);

// A tree part as drawSideways sees it with a step's marks beside the cells they touched: each
// label is the plain view's, then the cell's marks (markSuffix), linear in the number of marks.
struct MarkedTreeView {
  using Handle = int;
  TreePartView tree;
  const std::vector<Mark>* marks;
  int partIndex;
  bool shortForm;

  Handle root() const { return tree.root(); }
  static Handle none() { return nullLink; }
  static bool present(Handle cell) { return TreePartView::present(cell); }
  Handle left(Handle cell) const { return tree.left(cell); }
  Handle right(Handle cell) const { return tree.right(cell); }
  std::string label(Handle cell, Handle parent) const {
    return tree.label(cell, parent) + markSuffix(*marks, partIndex, cell, shortForm);
  }
};

// Draws the tree part, part `partIndex` of a step's snapshot, sideways with the step's `marks`
// beside the cells they touched ("92 <- compared"), or `emptyText`. Where a marked line would run
// past lineWidth (a deep node), the whole drawing marks with "*" instead and a line after it
// names the touches. Linear in the size of the tree and the number of marks.
void drawMarkedTreePart(std::ostream& out, const Part& part, int partIndex,
                        const std::vector<Mark>& marks, const std::string& emptyText);

// Draws the tree part, part `partIndex` of a step's snapshot, with the step's `marks` beside the
// cells they touched, within lineWidth however deep it is: as drawMarkedTreePart draws it where
// that fits, else folded (drawFolded). Without marks it is drawTreePart's drawing wherever that
// fits. A tree is laid out without its marks, once for each depth tried, and the layouts of the
// tree drawn last are kept: a step that draws the same tree as the one before (a search reads it
// step after step) writes the kept lines, and only the lines of the cells it marks anew. Linear
// in the size of the tree and the number of marks, times the few depths tried, for a tree not
// drawn before; else linear in the size of the tree, to compare it, and in the length of the
// drawing, copied. A tree too deep to fit is not drawn whole first, as its drawing would take
// time proportional to its size times its depth.
void drawTreeToFit(std::ostream& out, const Part& part, int partIndex,
                   const std::vector<Mark>& marks, const std::string& emptyText);

} // namespace walkthrough
