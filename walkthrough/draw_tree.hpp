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
// worst shape of orchard's tree, depth 19) still fits in 79 columns. The drawing follows the
// real child links, one line per node reached; it is cut off at depth 63, so a link that loops
// back up the tree shows as a runaway branch instead of a walk that never ends.
#pragma once

#include <ostream>
#include <string>

namespace walkthrough {

// The deepest level drawn.
inline constexpr int deepestDrawnLevel = 63;

// Which child of its parent a node is, which decides its connector and where the vertical bar
// leading back to its parent runs.
enum class Side { root, right, left };

// Draws the subtree at `node` (present in the view) whose lines start with `lead`; `parent` is
// the node it was reached from (the view's null handle for the root). A right child's line
// starts ".-- " and its left subtree carries the bar "|" down to the parent; a left child's
// starts "`-- " and its right subtree carries the bar up. Linear in the size of the subtree.
template <typename View>
void drawBranch(std::ostream& out, const View& view, typename View::Handle node,
                typename View::Handle parent, const std::string& lead, Side side, int depth) {
  const std::string connector = side == Side::root ? "" : side == Side::right ? ".-- " : "`-- ";
  if (depth > deepestDrawnLevel) {
    out << lead << connector << "... (deeper than " << deepestDrawnLevel << " levels)" << std::endl;
    return;
  }
  const std::string childLead = side == Side::root ? "" : lead + "    ";
  const std::string barLead = side == Side::root ? "" : lead + "|   ";
  const typename View::Handle right = view.right(node);
  if (view.present(right)) {
    drawBranch(out, view, right, node, side == Side::left ? barLead : childLead, Side::right,
               depth + 1);
  }
  out << lead << connector << view.label(node, parent) << std::endl;
  const typename View::Handle left = view.left(node);
  if (view.present(left)) {
    drawBranch(out, view, left, node, side == Side::right ? barLead : childLead, Side::left,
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
  drawBranch(out, view, root, view.none(), "", Side::root, 0);
}

} // namespace walkthrough
