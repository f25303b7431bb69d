// A binary tree drawn sideways, and folded where it is too deep for the console (draw_tree.hpp).
#include "walkthrough/console/draw_tree.hpp"

#include "walkthrough/console/lines.hpp"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

std::string TreePartView::label(Handle cell, Handle parent) const {
  std::string text = std::to_string(at(cell).value);
  if (part->parentLinks && at(cell).parent != parent) {
    text += " (parent link wrong)";
  }
  return text;
}

void drawTreePart(std::ostream& out, const Part& part, const std::string& emptyText) {
  drawSideways(out, TreePartView{&part}, emptyText);
}

std::string markSuffix(const std::vector<Mark>& marks, int partIndex, int cell, bool shortForm) {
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

namespace {

// Writes the line that names the touches a drawing marked "*" stands for: "(* linked,
// compared)", each touch of part `partIndex` once, in the order of the marks. Linear in their
// number.
void writeTouchesMarkedShort(std::ostream& out, const std::vector<Mark>& marks, int partIndex) {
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

} // namespace

void drawMarkedTreePart(std::ostream& out, const Part& part, int partIndex,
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

namespace {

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
TreeLevels levelsOf(const Part& part) {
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
int foldHandle(int cell) {
  return -16 - cell;
}

// Returns the cell a fold's handle stands for. Constant time.
int foldedCell(int handle) {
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

// Writes the line over the `drawn`-th subtree drawn after the first drawing, the subtree of
// `top`: an empty line, then "[1] The subtree of 73, the left child of 140, at depth 17:".
// `levels` are the levels of the tree part. Linear in the length of the line.
void writeFoldHeading(std::ostream& out, const Part& part, const TreeLevels& levels,
                      std::size_t drawn, int top) {
  const int parent = levels.parent[static_cast<std::size_t>(top)];
  const Cell& above = part.cells[static_cast<std::size_t>(parent)];
  out << std::endl;
  say(out, "[" + std::to_string(drawn) + "] The subtree of " +
               std::to_string(part.cells[static_cast<std::size_t>(top)].value) + ", the " +
               (above.left == top ? "left" : "right") + " child of " + std::to_string(above.value) +
               ", at depth " + std::to_string(levels.depth[static_cast<std::size_t>(top)]) + ":");
}

// Returns the drawing of the tree part folded every `levelsDrawn` levels (`levels` being its
// levels), its marks in the long or the short form. Linear in the size of the tree.
std::string foldedDrawing(const Part& part, const TreeLevels& levels, int partIndex,
                          const std::vector<Mark>& marks, int levelsDrawn, bool shortForm) {
  std::ostringstream out;
  std::vector<int> folds;
  const MarkedTreeView marked{TreePartView{&part}, &marks, partIndex, shortForm};
  // Each pass draws one subtree: the whole tree first, then each fold in the order its label was
  // written, which may add folds of its own for the passes after.
  for (std::size_t drawn = 0; drawn <= folds.size(); ++drawn) {
    const int top = drawn == 0 ? part.entry : folds[drawn - 1];
    const int parent = levels.parent[static_cast<std::size_t>(top)];
    if (drawn > 0) {
      writeFoldHeading(out, part, levels, drawn, top);
    }
    // A subtree drawn after is reached from its parent, which its parent link names.
    drawBranch(out, FoldedTreeView{marked, &levels, top, levelsDrawn, &folds}, top, parent, "",
               Side::root, 0);
  }
  return out.str();
}

// Tells whether every line of `text` fits within lineWidth. Linear in its length.
bool fitsWidth(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > lineWidth) {
      return false;
    }
  }
  return true;
}

// How far a tree part reaches: its deepest level and its widest key, in characters.
struct TreeExtent {
  int deepest = 0;
  std::size_t widestKey = 0;
};

// Returns the extent of the tree part whose levels are `levels`. Linear in its size.
TreeExtent extentOf(const Part& part, const TreeLevels& levels) {
  TreeExtent extent;
  for (std::size_t cell = 0; cell < part.cells.size(); ++cell) {
    extent.deepest = std::max(extent.deepest, levels.depth[cell]);
    extent.widestKey = std::max(extent.widestKey, std::to_string(part.cells[cell].value).size());
  }
  return extent;
}

// Draws the tree part, part `partIndex` of a step's snapshot whose levels are `levels` and
// whose widest key is `widestKey` characters, folded (see above) as deep as fits within
// lineWidth: its marks in the long form where they fit, else marked "*" with a line after
// naming the touches. Where no depth fits, the last drawing tried is written as it is. Linear
// in the size of the tree and the number of marks, times the few depths tried.
void drawFolded(std::ostream& out, const Part& part, const TreeLevels& levels, int partIndex,
                const std::vector<Mark>& marks, std::size_t widestKey) {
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

} // namespace

void drawTreeToFit(std::ostream& out, const Part& part, int partIndex,
                   const std::vector<Mark>& marks, const std::string& emptyText) {
  const TreeLevels levels = levelsOf(part);
  const TreeExtent extent = extentOf(part, levels);
  // A level takes four columns.
  if (part.entry < 0 || static_cast<std::size_t>(extent.deepest) * 4 < lineWidth) {
    std::ostringstream whole;
    drawMarkedTreePart(whole, part, partIndex, marks, emptyText);
    if (fitsWidth(whole.str())) {
      out << whole.str();
      return;
    }
  }
  drawFolded(out, part, levels, partIndex, marks, extent.widestKey);
}

} // namespace walkthrough
