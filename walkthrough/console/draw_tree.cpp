// A binary tree drawn sideways, and folded where it is too deep for the console (draw_tree.hpp).
#include "walkthrough/console/draw_tree.hpp"

#include "walkthrough/console/lines.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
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

namespace {

// ---- Drawings laid out before their marks ----
//
// A step's marks change only the ends of the lines of the cells they touch ("92 <- compared", or
// "92*" in the short form), so a tree is laid out once without them: its lines in order, each
// with the cell whose marks end it, and the marks of a step are put on that layout. Whether a
// drawing fits lineWidth with them follows from the layout's widest line and the marked lines.

// A tree's drawing without marks, written: its text, each line ended, where each line starts in
// it, and for each line the cell whose marks end it (nullLink for a line that ends in none: a
// fold, a fold's heading, a branch cut off).
struct TreeLayout {
  std::string text;
  std::vector<std::size_t> starts; // starts[i]: where line i starts; one more: the text's end
  std::vector<int> cells;
  std::vector<int> lineOfCell; // the line of each cell drawn, -1 for one not drawn
  std::size_t widest = 0;      // the length of the longest line, without its end
};

// The making of a TreeLayout, as drawBranch hands it lines.
struct TreeLayoutLines {
  std::ostringstream text;
  TreeLayout layout;

  // Lays out a tree of `cells` cells. Constant time.
  explicit TreeLayoutLines(std::size_t cells) { layout.lineOfCell.assign(cells, -1); }

  // Adds `line`, ended by the marks of `cell` where it names one. Linear in its length.
  void add(const std::string& line, int cell) {
    layout.starts.push_back(static_cast<std::size_t>(text.tellp()));
    const bool named = cell >= 0 && static_cast<std::size_t>(cell) < layout.lineOfCell.size();
    layout.cells.push_back(named ? cell : nullLink);
    if (named) {
      layout.lineOfCell[static_cast<std::size_t>(cell)] = static_cast<int>(layout.cells.size()) - 1;
    }
    layout.widest = std::max(layout.widest, line.size());
    text << line << std::endl;
  }

  // Adds each line of `written`, a text whose lines are ended, as a line no mark ends. Linear in
  // its length.
  void addText(const std::string& written) {
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
      add(line, nullLink);
    }
  }

  // Returns the layout made. Linear in the length of its text.
  TreeLayout done() {
    layout.text = text.str();
    layout.starts.push_back(layout.text.size());
    return std::move(layout);
  }
};

// The marks of a step put on a layout: the line of each cell of part `partIndex` they touch, in
// order, with what ends it ("92 <- compared", or "*" in the short form).
struct MarkedLines {
  std::vector<std::pair<int, std::string>> ends;
};

// Returns the lines of `layout` that `marks` (of part `partIndex`) end, and what ends each, in
// the long or the short form. Linear in the number of marks times the log of it.
MarkedLines markedLinesOf(const TreeLayout& layout, const std::vector<Mark>& marks, int partIndex,
                          bool shortForm) {
  MarkedLines marked;
  for (const Mark& mark : marks) {
    if (mark.part != partIndex || mark.cell < 0 ||
        static_cast<std::size_t>(mark.cell) >= layout.lineOfCell.size()) {
      continue;
    }
    const int line = layout.lineOfCell[static_cast<std::size_t>(mark.cell)];
    if (line >= 0) {
      marked.ends.emplace_back(line, markSuffix(marks, partIndex, mark.cell, shortForm));
    }
  }
  std::sort(marked.ends.begin(), marked.ends.end());
  marked.ends.erase(std::unique(marked.ends.begin(), marked.ends.end()), marked.ends.end());
  return marked;
}

// Returns the length of line `line` of `layout`, without its end. Constant time.
std::size_t lineLength(const TreeLayout& layout, int line) {
  const auto i = static_cast<std::size_t>(line);
  return layout.starts[i + 1] - layout.starts[i] - 1;
}

// Tells whether every line of `layout` with the ends `marked` fits within lineWidth. Linear in
// the number of lines marked.
bool fits(const TreeLayout& layout, const MarkedLines& marked) {
  if (layout.widest > lineWidth) {
    return false;
  }
  return std::all_of(marked.ends.begin(), marked.ends.end(), [&layout](const auto& end) {
    return lineLength(layout, end.first) + end.second.size() <= lineWidth;
  });
}

// Writes `layout` with the ends `marked`: the text between two marked lines as it is, each
// marked line with its end. Linear in the length of the text.
void writeMarked(std::ostream& out, const TreeLayout& layout, const MarkedLines& marked) {
  const std::string_view text = layout.text;
  std::size_t from = 0;
  for (const auto& [line, end] : marked.ends) {
    const std::size_t start = layout.starts[static_cast<std::size_t>(line)];
    out << text.substr(from, start - from) << text.substr(start, lineLength(layout, line)) << end
        << std::endl;
    from = layout.starts[static_cast<std::size_t>(line) + 1];
  }
  out << text.substr(from);
}

// Returns the layout of the tree part drawn whole (present root, drawSideways's drawing). Linear
// in its size.
TreeLayout wholeLayout(const Part& part) {
  TreeLayoutLines lines(part.cells.size());
  const TreePartView view{&part};
  drawBranch(lines, view, view.root(), view.none(), "", Side::root, 0);
  return lines.done();
}

// Writes the drawing of `layout`, the tree part `partIndex` drawn whole, with `marks` beside the
// cells they touch where that fits, else marked "*" with a line after naming the touches.
// Returns whether what it wrote fits. Linear in the length of the drawing.
bool writeWholeMarked(std::ostream& out, const TreeLayout& layout, const std::vector<Mark>& marks,
                      int partIndex) {
  const MarkedLines marked = markedLinesOf(layout, marks, partIndex, false);
  if (fits(layout, marked)) {
    writeMarked(out, layout, marked);
    return true;
  }
  const MarkedLines starred = markedLinesOf(layout, marks, partIndex, true);
  writeMarked(out, layout, starred);
  writeTouchesMarkedShort(out, marks, partIndex);
  return fits(layout, starred);
}

} // namespace

void drawMarkedTreePart(std::ostream& out, const Part& part, int partIndex,
                        const std::vector<Mark>& marks, const std::string& emptyText) {
  if (!TreePartView::present(part.entry)) {
    out << emptyText << std::endl;
    return;
  }
  writeWholeMarked(out, wholeLayout(part), marks, partIndex);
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

// Returns the layout of the tree part folded every `levelsDrawn` levels (`levels` being its
// levels). Linear in the size of the tree.
TreeLayout foldedLayout(const Part& part, const TreeLevels& levels, int levelsDrawn) {
  static const std::vector<Mark> noMarks;
  TreeLayoutLines lines(part.cells.size());
  std::vector<int> folds;
  const MarkedTreeView plain{TreePartView{&part}, &noMarks, 0, false};
  // Each pass draws one subtree: the whole tree first, then each fold in the order its label was
  // written, which may add folds of its own for the passes after.
  for (std::size_t drawn = 0; drawn <= folds.size(); ++drawn) {
    const int top = drawn == 0 ? part.entry : folds[drawn - 1];
    const int parent = levels.parent[static_cast<std::size_t>(top)];
    if (drawn > 0) {
      std::ostringstream heading;
      writeFoldHeading(heading, part, levels, drawn, top);
      lines.addText(heading.str());
    }
    // A subtree drawn after is reached from its parent, which its parent link names.
    drawBranch(lines, FoldedTreeView{plain, &levels, top, levelsDrawn, &folds}, top, parent, "",
               Side::root, 0);
  }
  return lines.done();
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

// The layouts of the tree drawn last, by the levels drawn before a fold (0 for the tree drawn
// whole), kept while the steps after draw the same tree: the cells they were made of (their
// keys and links, all a drawing reads), its levels and its extent.
struct KeptLayouts {
  std::vector<Cell> cells;
  int entry = nullLink;
  bool parentLinks = false;
  TreeLevels levels;
  TreeExtent extent;
  std::map<int, TreeLayout> byLevelsDrawn;
};

// Tells whether two cells are drawn alike: the same key and the same links. Constant time.
bool drawnAlike(const Cell& a, const Cell& b) {
  return a.value == b.value && a.left == b.left && a.right == b.right && a.parent == b.parent;
}

// Returns the layouts kept for the tree part, emptied first where it is not the tree they were
// made for. Linear in the size of the tree.
KeptLayouts& keptLayoutsFor(const Part& part) {
  static KeptLayouts kept;
  const std::vector<Cell>& cells = part.cells;
  const bool same =
      kept.entry == part.entry && kept.parentLinks == part.parentLinks &&
      std::equal(cells.begin(), cells.end(), kept.cells.begin(), kept.cells.end(), drawnAlike);
  if (!same) {
    kept.cells = cells;
    kept.entry = part.entry;
    kept.parentLinks = part.parentLinks;
    kept.levels = levelsOf(part);
    kept.extent = extentOf(part, kept.levels);
    kept.byLevelsDrawn.clear();
  }
  return kept;
}

// Returns the layout of the tree part folded every `levelsDrawn` levels, or drawn whole for 0,
// from `kept`, laid out first where it is not there yet. Linear in the size of the tree when it
// is laid out, else logarithmic in the number kept.
const TreeLayout& layoutOf(KeptLayouts& kept, const Part& part, int levelsDrawn) {
  auto found = kept.byLevelsDrawn.find(levelsDrawn);
  if (found == kept.byLevelsDrawn.end()) {
    found =
        kept.byLevelsDrawn
            .emplace(levelsDrawn, levelsDrawn == 0 ? wholeLayout(part)
                                                   : foldedLayout(part, kept.levels, levelsDrawn))
            .first;
  }
  return found->second;
}

// Draws the tree part, part `partIndex` of a step's snapshot, folded (see above) as deep as fits
// within lineWidth: its marks in the long form where they fit, else marked "*" with a line
// after naming the touches. Where no depth fits, the last drawing tried is written as it is.
// Linear in the size of the tree and the number of marks, times the few depths tried.
void drawFolded(std::ostream& out, KeptLayouts& kept, const Part& part, int partIndex,
                const std::vector<Mark>& marks) {
  // The deepest level drawn leaves room one level further for a fold: "73 -> [12]".
  const int roomForAFold =
      static_cast<int>((lineWidth - std::min(kept.extent.widestKey + 8, lineWidth - 8)) / 4) - 1;
  for (const bool shortForm : {false, true}) {
    for (int levelsDrawn = std::max(roomForAFold, 1); levelsDrawn >= 1; --levelsDrawn) {
      const TreeLayout& layout = layoutOf(kept, part, levelsDrawn);
      const MarkedLines marked = markedLinesOf(layout, marks, partIndex, shortForm);
      if (fits(layout, marked)) {
        writeMarked(out, layout, marked);
        if (shortForm) {
          writeTouchesMarkedShort(out, marks, partIndex);
        }
        return;
      }
    }
  }
  const TreeLayout& last = layoutOf(kept, part, 1);
  writeMarked(out, last, markedLinesOf(last, marks, partIndex, true));
}

} // namespace

void drawTreeToFit(std::ostream& out, const Part& part, int partIndex,
                   const std::vector<Mark>& marks, const std::string& emptyText) {
  if (part.entry < 0) {
    drawMarkedTreePart(out, part, partIndex, marks, emptyText);
    return;
  }
  KeptLayouts& kept = keptLayoutsFor(part);
  // A level takes four columns.
  if (static_cast<std::size_t>(kept.extent.deepest) * 4 < lineWidth) {
    std::ostringstream whole;
    if (writeWholeMarked(whole, layoutOf(kept, part, 0), marks, partIndex)) {
      out << whole.str();
      return;
    }
  }
  drawFolded(out, kept, part, partIndex, marks);
}

} // namespace walkthrough
