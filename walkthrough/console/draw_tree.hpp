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
// drawTreeToFit).
//
// Also here, as the walks of both trees share them: the snapshot of a tree, and the keys a
// learner gives such a walk after --keys.
#pragma once

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// The deepest level drawn: as deep as a snapshot takes.
inline constexpr int deepestDrawnLevel = deepestLevelTaken;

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

// The most keys a walk of a tree takes from its command line, and so the deepest level a
// snapshot of such a tree takes: a tree of that many nodes is at most one level less deep, and a
// level below it can only be a link that loops.
inline constexpr int mostTreeKeys = 99;
inline constexpr int deepestTreeLevelTaken = mostTreeKeys;

// The keys a learner gives a walk of a tree: "--keys" and every argument after it, each a key.
struct KeysGiven {
  std::vector<std::string> before; // the arguments before "--keys" (all of them without it)
  bool given = false;              // "--keys" is among the arguments
  std::vector<std::int32_t> keys;  // the keys after it, in the order given
  std::string refusal;             // empty when the keys are taken
};

// Reads the keys `program` is given after "--keys" in `args`: from `fewest` to `most` 32-bit
// decimal integers, every argument after the first "--keys" (so a second one is a key, and not
// a number). The refusal quotes the argument refused and says what is allowed. Linear in the
// number of arguments.
inline KeysGiven readKeysGiven(const std::string& program, const std::vector<std::string>& args,
                               std::size_t fewest, std::size_t most) {
  KeysGiven read;
  std::size_t at = 0;
  while (at < args.size() && args[at] != "--keys") {
    read.before.push_back(args[at]);
    ++at;
  }
  if (at == args.size()) {
    return read;
  }
  read.given = true;
  for (std::size_t i = at + 1; i < args.size(); ++i) {
    const std::optional<std::int32_t> key = wholeNumber(args[i]);
    if (!key) {
      read.refusal =
          program + ": the key " + common::quoted(args[i]) + " is not a 32-bit decimal integer";
      return read;
    }
    if (read.keys.size() == most) {
      read.refusal = program + " takes at most " + std::to_string(most) + " keys, and " +
                     common::quoted(args[i]) + " is one more";
      return read;
    }
    read.keys.push_back(*key);
  }
  if (read.keys.size() < fewest) {
    read.refusal = program + ": " + common::quoted("--keys") + " needs " + std::to_string(fewest) +
                   " to " + std::to_string(most) + " keys after it, and " +
                   (read.keys.empty() ? std::string("none") : std::to_string(read.keys.size())) +
                   " is given";
  }
  return read;
}

// Returns the part `name` of the tree at `root`, its cells numbered in preorder (the root 0).
// `left`, `right` and `valueOf` read a record's links and key; `parentOf`, when given, its
// parent link, kept as the number of the cell it names (elsewhere for one outside the tree).
// A subtree deeper than `deepest` levels (deepestLevelTaken unless given) is cut off. Linear in
// the size of the tree.
template <typename Record, typename Left, typename Right, typename ValueOf>
Part takeTree(const std::string& name, const Record* root, Left left, Right right, ValueOf valueOf,
              std::function<const Record*(const Record&)> parentOf = nullptr,
              int deepest = deepestLevelTaken) {
  Part part;
  part.name = name;
  part.shape = Shape::tree;
  part.parentLinks = static_cast<bool>(parentOf);
  std::map<const Record*, int> numberOf;
  std::vector<const Record*> records;
  // Numbers the subtree at `record` in preorder and returns its number, or cutOff.
  std::function<int(const Record*, int)> take = [&](const Record* record, int depth) -> int {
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
  };
  part.entry = root == nullptr ? nullLink : take(root, 0);
  if (parentOf) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      const Record* parent = parentOf(*records[i]);
      const auto found = numberOf.find(parent);
      part.cells[i].parent = parent == nullptr         ? nullLink
                             : found == numberOf.end() ? elsewhere
                                                       : found->second;
    }
  }
  return part;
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
  std::string label(Handle cell, Handle parent) const {
    std::string text = std::to_string(at(cell).value);
    if (part->parentLinks && at(cell).parent != parent) {
      text += " (parent link wrong)";
    }
    return text;
  }
  const Cell& at(Handle cell) const { return part->cells[static_cast<std::size_t>(cell)]; }
};

// Draws the tree part sideways (right subtree above), or `emptyText`. A subtree cut off by the
// snapshot shows as "... (deeper than 63 levels)". Linear in its size.
inline void drawTreePart(std::ostream& out, const Part& part, const std::string& emptyText) {
  drawSideways(out, TreePartView{&part}, emptyText);
}

// Returns what a step's marks say of one cell of part `partIndex`: " <- compared", or
// " <- unlinked, linked" for a cell touched twice, or "" for a cell left alone; in the short form
// a single "*". Linear in the number of marks.
inline std::string markSuffix(const std::vector<Mark>& marks, int partIndex, int cell,
                              bool shortForm) {
  std::string names;
  for (const Mark& mark : marks) {
    if (mark.part == partIndex && mark.cell == cell) {
      names += (names.empty() ? "" : ", ") + std::string(nameOf(mark.touch));
    }
  }
  if (names.empty()) {
    return "";
  }
  return shortForm ? "*" : " <- " + names;
}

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

// Writes the line that names the touches a drawing marked "*" stands for: "(* linked,
// compared)", each touch of part `partIndex` once, in the order of the marks. Linear in their
// number.
inline void writeTouchesMarkedShort(std::ostream& out, const std::vector<Mark>& marks,
                                    int partIndex) {
  std::vector<Touch> touches;
  for (const Mark& mark : marks) {
    if (mark.part == partIndex &&
        std::find(touches.begin(), touches.end(), mark.touch) == touches.end()) {
      touches.push_back(mark.touch);
    }
  }
  out << "(*";
  for (std::size_t i = 0; i < touches.size(); ++i) {
    out << (i == 0 ? " " : ", ") << nameOf(touches[i]);
  }
  out << ")" << std::endl;
}

// Draws the tree part, part `partIndex` of a step's snapshot, sideways with the step's `marks`
// beside the cells they touched ("92 <- compared"), or `emptyText`. Where a marked line would run
// past lineWidth (a deep node), the whole drawing marks with "*" instead and a line after it
// names the touches. Linear in the size of the tree and the number of marks.
inline void drawMarkedTreePart(std::ostream& out, const Part& part, int partIndex,
                               const std::vector<Mark>& marks, const std::string& emptyText) {
  std::ostringstream drawing;
  drawSideways(drawing, MarkedTreeView{TreePartView{&part}, &marks, partIndex, false}, emptyText);
  std::istringstream lines(drawing.str());
  bool fits = true;
  for (std::string line; std::getline(lines, line);) {
    fits = fits && line.size() <= lineWidth;
  }
  if (fits) {
    out << drawing.str();
    return;
  }
  drawSideways(out, MarkedTreeView{TreePartView{&part}, &marks, partIndex, true}, emptyText);
  writeTouchesMarkedShort(out, marks, partIndex);
}

// ---- Trees too deep for one drawing ----
//
// A tree drawn sideways needs four columns a level, so a deep one (a chain of sorted keys, up to
// mostTreeKeys of them) runs past the console. Such a tree is drawn folded: down to a number of
// levels that fits, where a node one level deeper is drawn as "73 -> [1]", and the subtree of
// 73 is drawn after, from its own root at the left edge, under the line "[1] The subtree of
// 73, the left child of 140, at depth 17:". A folded subtree may fold again ([2], [3], ...).

// The level of each cell of a tree part below its root, and the cell each is reached from.
struct TreeLevels {
  std::vector<int> depth;  // -1 for a cell the root does not reach
  std::vector<int> parent; // nullLink for the root and for a cell not reached
};

// Returns the levels of the cells of `part`, walking its child links from the root. Linear in its
// size.
inline TreeLevels levelsOf(const Part& part) {
  TreeLevels levels{std::vector<int>(part.cells.size(), -1),
                    std::vector<int>(part.cells.size(), nullLink)};
  std::vector<int> waiting;
  if (part.entry >= 0) {
    levels.depth[static_cast<std::size_t>(part.entry)] = 0;
    waiting.push_back(part.entry);
  }
  while (!waiting.empty()) {
    const int cell = waiting.back();
    waiting.pop_back();
    const Cell& taken = part.cells[static_cast<std::size_t>(cell)];
    for (const int child : {taken.left, taken.right}) {
      if (child >= 0 && levels.depth[static_cast<std::size_t>(child)] < 0) {
        levels.depth[static_cast<std::size_t>(child)] =
            levels.depth[static_cast<std::size_t>(cell)] + 1;
        levels.parent[static_cast<std::size_t>(child)] = cell;
        waiting.push_back(child);
      }
    }
  }
  return levels;
}

// The handle of a fold in a FoldedTreeView: the node `cell` drawn in place of its subtree.
// Below every link value a part holds, so it never names a cell. Constant time.
inline int foldHandle(int cell) {
  return -16 - cell;
}

// Returns the cell a fold's handle stands for. Constant time.
inline int foldedCell(int handle) {
  return -16 - handle;
}

// A subtree of a tree part as drawSideways sees it, drawn down to `levelsDrawn` levels below its
// root `top`: a child one level further is the fold of its cell (foldHandle), labelled with its
// key and the fold's number, the place of the cell in `folds`, given in the order the folds are
// drawn. A cut-off subtree is a leaf labelled so.
struct FoldedTreeView {
  using Handle = int;
  MarkedTreeView marked;
  const TreeLevels* levels;
  int top;
  int levelsDrawn;
  std::vector<int>* folds; // the cells folded so far, in the order drawn

  Handle root() const { return top; }
  static Handle none() { return nullLink; }
  static bool present(Handle cell) { return cell != nullLink && cell != elsewhere; }
  Handle left(Handle cell) const { return cell >= 0 ? child(cell, marked.left(cell)) : none(); }
  Handle right(Handle cell) const { return cell >= 0 ? child(cell, marked.right(cell)) : none(); }
  std::string label(Handle cell, Handle parent) const {
    if (cell == cutOff) {
      return "... (deeper than a snapshot takes)";
    }
    if (cell >= 0) {
      return marked.label(cell, parent);
    }
    const int folded = foldedCell(cell);
    const auto at = std::find(folds->begin(), folds->end(), folded);
    const std::size_t number = static_cast<std::size_t>(at - folds->begin()) + 1;
    if (at == folds->end()) {
      folds->push_back(folded);
    }
    return std::to_string(marked.tree.at(folded).value) + " -> [" + std::to_string(number) + "]";
  }
  // The handle of `link`, a child of `cell`: its fold where it lies past the levels drawn.
  Handle child(Handle cell, int link) const {
    const auto depthOf = [this](int c) { return levels->depth[static_cast<std::size_t>(c)]; };
    if (link < 0 || depthOf(cell) - depthOf(top) < levelsDrawn) {
      return link;
    }
    return foldHandle(link);
  }
};

// Returns the drawing of the tree part folded every `levelsDrawn` levels (`levels` being its
// levels), its marks in the long or the short form. Linear in the size of the tree.
inline std::string foldedDrawing(const Part& part, const TreeLevels& levels, int partIndex,
                                 const std::vector<Mark>& marks, int levelsDrawn, bool shortForm) {
  std::ostringstream out;
  std::vector<int> folds;
  const MarkedTreeView marked{TreePartView{&part}, &marks, partIndex, shortForm};
  for (std::size_t drawn = 0; drawn <= folds.size(); ++drawn) {
    const int top = drawn == 0 ? part.entry : folds[drawn - 1];
    const int parent = levels.parent[static_cast<std::size_t>(top)];
    if (drawn > 0) {
      const Cell& above = part.cells[static_cast<std::size_t>(parent)];
      out << std::endl;
      say(out, "[" + std::to_string(drawn) + "] The subtree of " +
                   std::to_string(part.cells[static_cast<std::size_t>(top)].value) + ", the " +
                   (above.left == top ? "left" : "right") + " child of " +
                   std::to_string(above.value) + ", at depth " +
                   std::to_string(levels.depth[static_cast<std::size_t>(top)]) + ":");
    }
    // A subtree drawn after is reached from its parent, which its parent link names.
    drawBranch(out, FoldedTreeView{marked, &levels, top, levelsDrawn, &folds}, top, parent, "",
               Side::root, 0);
  }
  return out.str();
}

// Tells whether every line of `text` fits within lineWidth. Linear in its length.
inline bool fitsWidth(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > lineWidth) {
      return false;
    }
  }
  return true;
}

// Draws the tree part, part `partIndex` of a step's snapshot, with the step's `marks` beside the
// cells they touched, within lineWidth however deep it is: as drawMarkedTreePart draws it where
// that fits, else folded (see above) as deep as fits, its marks in the long form where they fit,
// else marked "*" with a line after naming the touches. Without marks it is drawTreePart's
// drawing wherever that fits. Linear in the size of the tree and the number of marks, times the
// few depths tried; a tree too deep to fit is not drawn whole first, as its drawing would take
// time proportional to its size times its depth.
inline void drawTreeToFit(std::ostream& out, const Part& part, int partIndex,
                          const std::vector<Mark>& marks, const std::string& emptyText) {
  const TreeLevels levels = levelsOf(part);
  int deepest = 0;
  std::size_t widestKey = 0;
  for (std::size_t cell = 0; cell < part.cells.size(); ++cell) {
    deepest = std::max(deepest, levels.depth[cell]);
    widestKey = std::max(widestKey, std::to_string(part.cells[cell].value).size());
  }
  // A level takes four columns.
  if (part.entry < 0 || static_cast<std::size_t>(deepest) * 4 < lineWidth) {
    std::ostringstream whole;
    drawMarkedTreePart(whole, part, partIndex, marks, emptyText);
    if (fitsWidth(whole.str())) {
      out << whole.str();
      return;
    }
  }
  // The deepest level drawn leaves room one level further for a fold: "73 -> [12]".
  const int roomForAFold =
      static_cast<int>((lineWidth - std::min(widestKey + 8, lineWidth - 8)) / 4) - 1;
  std::string drawing;
  for (const bool shortForm : {false, true}) {
    for (int levelsDrawn = std::max(roomForAFold, 1); levelsDrawn >= 1; --levelsDrawn) {
      drawing = foldedDrawing(part, levels, partIndex, marks, levelsDrawn, shortForm);
      if (fitsWidth(drawing)) {
        out << drawing;
        if (shortForm) {
          writeTouchesMarkedShort(out, marks, partIndex);
        }
        return;
      }
    }
  }
  out << drawing;
}

} // namespace walkthrough
