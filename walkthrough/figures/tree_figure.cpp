// The figures of trees and heaps: where each node of a tree goes in key order and depth, a
// heap's array under the tree its slots form, and the nodes, arrows and words that draw them.
#include "walkthrough/figures/tree_figure.hpp"

#include "walkthrough/figures/figure.hpp"
#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// ---- What both drawings share ----

namespace {

// Returns the fraction of (dx, dy) that takes the point (px, py), inside `box`, to the box's
// edge. Constant time.
double fractionToEdge(double px, double py, double dx, double dy, const NodeBox& box) {
  double fraction = std::numeric_limits<double>::infinity();
  if (dx > 0) {
    fraction = std::min(fraction, (box.cx + box.halfWidth - px) / dx);
  } else if (dx < 0) {
    fraction = std::min(fraction, (box.cx - box.halfWidth - px) / dx);
  }
  if (dy > 0) {
    fraction = std::min(fraction, (box.cy + box.halfHeight - py) / dy);
  } else if (dy < 0) {
    fraction = std::min(fraction, (box.cy - box.halfHeight - py) / dy);
  }
  return fraction;
}

// Returns the arrow `key` from box `from` to box `to`, the line between their centres moved
// `offset` px to its left (seen along it) and cut at the two boxes' edges, so that its head
// touches `to` and is not hidden under it. Constant time.
Item arrowBetween(std::string key, const NodeBox& from, const NodeBox& to, double offset,
                  std::string classes) {
  const double dx = to.cx - from.cx;
  const double dy = to.cy - from.cy;
  const double length = std::sqrt(dx * dx + dy * dy);
  // The normal to the left of the line, to move both ends alike.
  const double nx = length > 0 ? dy / length : 0;
  const double ny = length > 0 ? -dx / length : 0;
  const double px = from.cx + offset * nx;
  const double py = from.cy + offset * ny;
  const double qx = to.cx + offset * nx;
  const double qy = to.cy + offset * ny;
  const double leave = fractionToEdge(px, py, dx, dy, from);
  const double enter = fractionToEdge(qx, qy, -dx, -dy, to);
  Item item{std::move(key), Glyph::arrow, 0, 0, 0, 0, std::move(classes), ""};
  if (length == 0 || leave + enter >= 1) {
    // The boxes meet: a line of no length, drawn without a head.
    item.x1 = item.x2 = static_cast<int>(roundedHalfUp(px));
    item.y1 = item.y2 = static_cast<int>(roundedHalfUp(py));
    return item;
  }
  item.x1 = static_cast<int>(roundedHalfUp(px + leave * dx));
  item.y1 = static_cast<int>(roundedHalfUp(py + leave * dy));
  item.x2 = static_cast<int>(roundedHalfUp(qx - enter * dx));
  item.y2 = static_cast<int>(roundedHalfUp(qy - enter * dy));
  return item;
}

// Returns the node item `key` drawn as `box`, with `label` in it. Constant time.
Item nodeItem(std::string key, const NodeBox& box, std::string classes, std::string label) {
  return Item{std::move(key),
              Glyph::node,
              static_cast<int>(roundedHalfUp(box.cx - box.halfWidth)),
              static_cast<int>(roundedHalfUp(box.cy - box.halfHeight)),
              static_cast<int>(roundedHalfUp(box.cx + box.halfWidth)),
              static_cast<int>(roundedHalfUp(box.cy + box.halfHeight)),
              std::move(classes),
              std::move(label)};
}

// Returns `words` joined with ", ". Linear in their length.
std::string joinedWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    text += (text.empty() ? "" : ", ") + word;
  }
  return text;
}

// ---- Trees ----

// Returns whether `link` names a cell of `part` that has not been placed yet. Constant time.
bool leadsToNewCell(const Part& part, const TreePlaces& places, int link) {
  return link >= 0 && static_cast<std::size_t>(link) < part.cells.size() &&
         places.rank[static_cast<std::size_t>(link)] < 0;
}

void placeSubtree(const Part& part, TreePlaces& places, int cell, int depth, int from);

// Places the cell `link` of `part` leads to as the `left` or right child of `cell`, at `depth`,
// with its subtree, or a stub where the link is not followed. Linear in the subtree's size.
void placeChild(const Part& part, TreePlaces& places, int cell, bool left, int link, int depth) {
  if (link == nullLink) {
    return;
  }
  if (leadsToNewCell(part, places, link)) {
    placeSubtree(part, places, link, depth, cell);
    return;
  }
  places.stubs.push_back(TreeStub{cell, left, link, places.ranks++, depth});
  places.levels = std::max(places.levels, depth + 1);
}

// Places `cell`, reached from `from`, at `depth` and its subtree in order: its left subtree,
// itself, then its right subtree, each taking the next ranks. A cell is placed once, so a link
// back to a placed cell becomes a stub and a loop ends. Linear in the subtree's size; its
// recursion is as deep as the subtree.
void placeSubtree(const Part& part, TreePlaces& places, int cell, int depth, int from) {
  const auto at = static_cast<std::size_t>(cell);
  const Cell& c = part.cells[at];
  places.rank[at] = std::numeric_limits<int>::max(); // placed, its rank to come
  places.depth[at] = depth;
  places.reachedFrom[at] = from;
  places.levels = std::max(places.levels, depth + 1);
  placeChild(part, places, cell, true, c.left, depth + 1);
  places.rank[at] = places.ranks++;
  places.inOrder.push_back(cell);
  placeChild(part, places, cell, false, c.right, depth + 1);
}

// Returns the places of the cells of `part`: the tree from its entry, then each cell it does not
// reach as a tree of its own to its right. Linear in the number of cells.
TreePlaces placesOfTree(const Part& part) {
  const std::size_t size = part.cells.size();
  TreePlaces places{std::vector<int>(size, -1),
                    std::vector<int>(size, -1),
                    std::vector<int>(size, nullLink),
                    {},
                    {},
                    {},
                    0,
                    0};
  places.inOrder.reserve(size);
  if (leadsToNewCell(part, places, part.entry)) {
    places.roots.push_back(part.entry);
    placeSubtree(part, places, part.entry, 0, nullLink);
  }
  for (std::size_t cell = 0; cell < size; ++cell) {
    if (places.rank[cell] < 0) {
      places.roots.push_back(static_cast<int>(cell));
      placeSubtree(part, places, static_cast<int>(cell), 0, nullLink);
    }
  }
  return places;
}

// Returns the sizes of the drawing of `part` with `places`. Every node is as wide as the widest
// key needs; two nodes of one level are at least two ranks apart (the lowest node above both
// lies between them in key order), so a rank step of half a node and a gap keeps them apart.
// Linear in the number of cells.
TreeMetrics metricsOfTree(const Part& part, const TreePlaces& places) {
  int widest = 0;
  for (const Cell& cell : part.cells) {
    widest = std::max(widest, textWidth(std::to_string(cell.value)));
  }
  TreeMetrics metrics;
  metrics.nodeWidth = std::max(32, widest + 16);
  metrics.rankStep = std::max(leastRankStep, (metrics.nodeWidth + treeNodeGap + 1) / 2);
  metrics.levelHeight = places.levels > deepTree ? deepLevelHeight : shallowLevelHeight;
  return metrics;
}

// Returns the names of the nodes of `part`, one for each cell: its key, and after a key held
// more than once "_" and which of them it is in key order ("7", "7_1"), so that a node keeps its
// name while the tree around it changes. Linear in the number of cells, times the log of it.
std::vector<std::string> treeNodeNames(const Part& part, const TreePlaces& places) {
  std::vector<std::string> names(part.cells.size());
  std::map<std::int32_t, int> seen;
  for (const int cell : places.inOrder) {
    const std::int32_t key = part.cells[static_cast<std::size_t>(cell)].value;
    const int before = seen[key]++;
    names[static_cast<std::size_t>(cell)] =
        std::to_string(key) + (before > 0 ? "_" + std::to_string(before) : "");
  }
  return names;
}

// Returns the label of a link of `part` not followed: "..." for a subtree cut off, what the part
// names a link out of it where it leads outside the part, "?" for any other. Constant time.
std::string stubLabel(const Part& part, int link) {
  if (link == cutOff) {
    return "...";
  }
  return link >= 0 && static_cast<std::size_t>(link) < part.cells.size() ? "?" : outsideLabel(part);
}

// Returns the words for a link not followed, after "the left link of K": what it leads to.
std::string stubWords(const Part& part, int link) {
  if (link == cutOff) {
    return "leads deeper than the snapshot took (drawn as ...)";
  }
  if (link >= 0 && static_cast<std::size_t>(link) < part.cells.size()) {
    return "leads back to " + std::to_string(part.cells[static_cast<std::size_t>(link)].value) +
           ", already drawn (drawn as ?)";
  }
  return "leads outside the tree (drawn as " + outsideLabel(part) + ")";
}

} // namespace

NodeBox TreeDrawer::box(int cell) const {
  const auto at = static_cast<std::size_t>(cell);
  return NodeBox{metrics.x(places.rank[at]), metrics.y(places.depth[at]), metrics.nodeWidth / 2.0,
                 nodeHeight / 2.0};
}

void TreeDrawer::drawNode(int cell) {
  drawing.items.push_back(
      nodeItem(prefix + "n" + name(cell), box(cell), "node" + markClassesOf(marks, cell),
               std::to_string(part.cells[static_cast<std::size_t>(cell)].value)));
}

void TreeDrawer::drawChildLink(int cell, bool left, int child) {
  drawing.items.push_back(arrowBetween(prefix + (left ? "L" : "R") + name(cell), box(cell),
                                       box(child), linkOffset(), "link"));
}

void TreeDrawer::drawStub(const TreeStub& stub) {
  const std::string label = stubLabel(part, stub.link);
  const NodeBox target{metrics.x(stub.rank), metrics.y(stub.depth), textWidth(label) / 2.0 + 3,
                       textHeight / 2.0 + 2};
  const std::string key = prefix + (stub.left ? "L" : "R") + name(stub.cell);
  drawing.items.push_back(arrowBetween(key, box(stub.cell), target, linkOffset(), "link null"));
  drawing.items.push_back(Item{key + "t", Glyph::label, static_cast<int>(target.cx),
                               static_cast<int>(target.cy) + 4, 0, 0, "null", label});
}

void TreeDrawer::drawParentLink(int cell) {
  const int parent = part.cells[static_cast<std::size_t>(cell)].parent;
  if (parent == nullLink) {
    return;
  }
  const std::string key = prefix + "P" + name(cell);
  if (parent >= 0 && static_cast<std::size_t>(parent) < part.cells.size()) {
    // Moved to the other side of the line than the link down, seen from the parent.
    drawing.items.push_back(
        arrowBetween(key, box(cell), box(parent), linkOffset(), "link parent-link"));
    return;
  }
  // Up from the corner away from the node it was reached from; a root's slants off to the
  // right, clear of its name above it.
  const int from = places.reachedFrom[static_cast<std::size_t>(cell)];
  const NodeBox own = box(cell);
  const bool rightSide = from == nullLink || box(from).cx <= own.cx;
  const int side = rightSide ? 1 : -1;
  const int x = static_cast<int>(roundedHalfUp(own.cx + side * (own.halfWidth - 6)));
  const int tip = x + (from == nullLink ? 18 : 0);
  const int top = static_cast<int>(roundedHalfUp(own.cy - own.halfHeight));
  drawing.items.push_back(Item{key, Glyph::arrow, x, top, tip, top - 11, "link parent-link", ""});
  drawing.items.push_back(Item{key + "t", Glyph::label, tip + (from == nullLink ? 4 : 0), top - 13,
                               0, 0, "null", outsideLabel(part)});
  drawing.width = std::max(drawing.width, tip + 11);
}

void TreeDrawer::drawRootName(int root) {
  const NodeBox own = box(root);
  const int x = static_cast<int>(roundedHalfUp(own.cx));
  const int top = static_cast<int>(roundedHalfUp(own.cy - own.halfHeight));
  drawing.items.push_back(Item{prefix + "root", Glyph::label, x, 12, 0, 0, "root", "root"});
  drawing.items.push_back(Item{prefix + "rootlink", Glyph::arrow, x, 16, x, top, "link root", ""});
}

void TreeDrawer::draw() {
  drawing.items.reserve(part.cells.size() * (part.parentLinks ? 3 : 2) + 2 * places.stubs.size() +
                        2);
  drawing.width = metrics.nodeWidth + std::max(0, places.ranks - 1) * metrics.rankStep;
  drawing.height = rootRoom + (places.levels - 1) * metrics.levelHeight + nodeHeight + 4;
  for (std::size_t cell = 0; cell < part.cells.size(); ++cell) {
    const int at = static_cast<int>(cell);
    drawNode(at);
    const int from = places.reachedFrom[cell];
    if (from != nullLink) {
      drawChildLink(from, part.cells[static_cast<std::size_t>(from)].left == at, at);
    }
    if (part.parentLinks) {
      drawParentLink(at);
    }
  }
  for (const TreeStub& stub : places.stubs) {
    drawStub(stub);
  }
  // The root is named in the tree itself; a node held aside (a new node not yet linked, a
  // node spliced out) is a part of its own, whose one node is no root of anything.
  if (part.name == "tree" && part.entry >= 0 && !places.roots.empty() &&
      places.roots.front() == part.entry) {
    drawRootName(part.entry);
  }
}

namespace {

// Returns "K has left child A and right child B", "K has left child A and no right child", ...
// for a cell with a child (or a link not followed), or "" for a leaf. Constant time.
std::string childrenWords(const Part& part, const Cell& cell) {
  const auto childWord = [&](int link, const char* side) -> std::string {
    if (link >= 0 && static_cast<std::size_t>(link) < part.cells.size()) {
      return std::string(side) + " child " +
             std::to_string(part.cells[static_cast<std::size_t>(link)].value);
    }
    return link == nullLink ? std::string("no ") + side + " child"
                            : std::string("a ") + side + " link not followed";
  };
  if (cell.left == nullLink && cell.right == nullLink) {
    return "";
  }
  return std::to_string(cell.value) + " has " + childWord(cell.left, "left") + " and " +
         childWord(cell.right, "right");
}

// Returns the words of a tree: how many keys, its root, its keys in key order, for a small tree
// each node's children and its leaves, the links not followed, what the parent links show and
// what the step touched. Linear in the number of cells.
std::string treeWords(const Part& part, const TreePlaces& places, const std::vector<Mark>& marks) {
  const auto keyOf = [&](int cell) {
    return std::to_string(part.cells[static_cast<std::size_t>(cell)].value);
  };
  std::string words = countOf(part.cells.size(), "key");
  if (!places.roots.empty() && places.roots.front() == part.entry) {
    words += ", the root " + keyOf(part.entry);
  }
  words += ". In key order:";
  std::vector<std::string> leaves;
  std::vector<std::string> parents;
  std::vector<std::string> touched;
  std::vector<std::string> strayParents;
  for (const int cell : places.inOrder) {
    const Cell& c = part.cells[static_cast<std::size_t>(cell)];
    words += " " + keyOf(cell);
    const std::string children = childrenWords(part, c);
    (children.empty() ? leaves : parents).push_back(children.empty() ? keyOf(cell) : children);
    const std::string touches = markWordsOf(marks, cell);
    if (!touches.empty()) {
      touched.push_back(keyOf(cell) + touches);
    }
    if (part.parentLinks && c.parent != places.reachedFrom[static_cast<std::size_t>(cell)]) {
      strayParents.push_back(keyOf(cell));
    }
  }
  words += ".";
  if (part.cells.size() <= mostKeysNamedWithChildren) {
    for (const std::string& sentence : parents) {
      words += " " + sentence + ".";
    }
    words += leaves.size() == 1 ? " The leaf is " : " The leaves are ";
    words += joinedWords(leaves) + ".";
  }
  for (const TreeStub& stub : places.stubs) {
    words += std::string(" The ") + (stub.left ? "left" : "right") + " link of " +
             keyOf(stub.cell) + " " + stubWords(part, stub.link) + ".";
  }
  if (places.roots.size() > 1 || (!places.roots.empty() && places.roots.front() != part.entry)) {
    words += " " +
             countOf(places.roots.size() - (places.roots.front() == part.entry ? 1 : 0), "node") +
             " not reached from the root, drawn to its right.";
  }
  if (part.parentLinks) {
    words += " Each node also links to its parent (the dashed arrows up).";
    if (!strayParents.empty()) {
      words +=
          " The parent link does not lead to the node above in: " + joinedWords(strayParents) + ".";
    }
  }
  if (!touched.empty()) {
    words += " The step touched " + joinedWords(touched) + ".";
  }
  return words;
}

} // namespace

PartDrawing drawTreeFigure(const Part& part, const std::string& prefix,
                           const std::vector<Mark>& marks) {
  PartDrawing drawing;
  if (part.cells.empty()) {
    drawing.items.push_back(Item{prefix + "empty", Glyph::note, 0, 16, 0, 0, "null", "empty"});
    drawing.width = textWidth("empty");
    drawing.height = 22;
    drawing.description = "empty: the tree holds no keys.";
    return drawing;
  }
  const TreePlaces places = placesOfTree(part);
  const TreeMetrics metrics = metricsOfTree(part, places);
  const std::vector<std::string> names = treeNodeNames(part, places);
  TreeDrawer{part, places, metrics, names, prefix, marks, drawing}.draw();
  drawing.description = treeWords(part, places, marks);
  return drawing;
}

// ---- Heaps ----

namespace {

// Returns the level of `slot` in the tree of a heap: slots 2^k to 2^(k+1) - 1 are level k.
// Logarithmic in the slot.
int heapLevelOf(std::size_t slot) {
  int level = 0;
  while ((std::size_t{2} << level) <= slot) {
    ++level;
  }
  return level;
}

// Returns the width `value` takes written in decimal in a figure. Constant time.
int decimalTextWidth(std::int32_t value) {
  int digits = value < 0 ? 2 : 1;
  for (std::int64_t rest = std::abs(static_cast<std::int64_t>(value)); rest >= 10; rest /= 10) {
    ++digits;
  }
  return digits * charWidth;
}

// Returns the sizes of the drawing of a heap of `slots`. Every box is as wide as the widest value
// needs (the sentinel's, nearly always, so the array keeps its place as values come and go). The
// tree shows every level of the heap while its bottom level, each node of it at its widest, fits
// widestHeapDrawing; a heap too large for that shows the full levels that fit. Linear in the
// number of slots.
HeapMetrics metricsOfHeap(const std::vector<std::int32_t>& slots) {
  HeapMetrics metrics;
  // The widest of some values is the widest of the least and the greatest of them: a number
  // takes more digits the farther it is from 0, and a negative one its sign besides.
  std::int32_t least = slots.size() < 2 ? 0 : slots[1];
  std::int32_t greatest = least;
  for (std::size_t slot = 2; slot < slots.size(); ++slot) {
    least = std::min(least, slots[slot]);
    greatest = std::max(greatest, slots[slot]);
  }
  const int widestElement =
      slots.size() < 2 ? 0 : std::max(decimalTextWidth(least), decimalTextWidth(greatest));
  const int widestSlot = slots.empty() ? 0 : std::max(widestElement, decimalTextWidth(slots[0]));
  metrics.slotWidth = std::max(40, widestSlot + 12);
  metrics.slotsInARow = std::clamp(widestHeapDrawing / metrics.slotWidth, 1, mostSlotsInARow);
  metrics.nodeWidth = std::max(30, widestElement + 14);
  const std::size_t elements = slots.empty() ? 0 : slots.size() - 1;
  // Level k holds slots 2^k to 2^(k+1) - 1: add levels while the heap reaches them and a full
  // bottom level would fit.
  const int pitch = metrics.nodeWidth + heapNodeGap;
  while (metrics.levels < 30 && (std::size_t{1} << metrics.levels) <= elements &&
         (1 << metrics.levels) * pitch <= widestHeapDrawing) {
    ++metrics.levels;
  }
  // The bottom level's nodes spread out up to roomyHeapPitch apart, as far as the width allows.
  if (metrics.levels > 0) {
    const int bottom = 1 << (metrics.levels - 1);
    metrics.treeWidth =
        bottom * std::max(pitch, std::min(roomyHeapPitch, widestHeapDrawing / bottom));
  }
  metrics.depth = elements == 0 ? 0 : heapLevelOf(elements) + 1;
  // A tree cut short: its notice above it, and below it the room of the levels left out, for
  // the path down to a slot touched there.
  metrics.treeTop = metrics.cutShort() ? cutNoticeHeight : 0;
  const int treeLevels = metrics.cutShort() ? metrics.depth : metrics.levels;
  metrics.arrayTop = metrics.levels == 0 ? 0
                                         : metrics.treeTop + treeLevels * heapLevelHeight -
                                               heapLevelHeight + nodeHeight + treeAboveArrayGap;
  return metrics;
}

// Returns the box of slot `slot` in the tree: level k's 2^k nodes share the tree's width, each
// centred in its share. Constant time.
NodeBox heapNodeBox(const HeapMetrics& metrics, int slot) {
  const int level = heapLevelOf(static_cast<std::size_t>(slot));
  const int across = slot - (1 << level);
  const double share = static_cast<double>(metrics.treeWidth) / (1 << level);
  return NodeBox{(across + 0.5) * share,
                 metrics.treeTop + level * heapLevelHeight + nodeHeight / 2.0,
                 metrics.nodeWidth / 2.0, nodeHeight / 2.0};
}

// Returns `prefix`, `letter` and `number` as one key ("0.s12"): short enough to stay in the
// string's own buffer. Constant time.
std::string slotKey(const std::string& prefix, char letter, std::size_t number) {
  std::string key = prefix;
  key += letter;
  key += std::to_string(number);
  return key;
}

// Calls `draw` with each slot from `first` to `last` that `only` lists (in slot order, each
// once), or with every one of them where `only` is null: a step drawn from the one before draws
// only the slots it may have changed. Linear in the slots drawn, and in the log of those listed.
template <typename Draw>
void forEachSlot(std::size_t first, std::size_t last, const std::vector<std::size_t>* only,
                 Draw draw) {
  if (only == nullptr) {
    for (std::size_t slot = first; slot <= last; ++slot) {
      draw(slot);
    }
    return;
  }
  for (auto at = std::lower_bound(only->begin(), only->end(), first);
       at != only->end() && *at <= last; ++at) {
    draw(*at);
  }
}

// Draws the array of `slots` into `drawing`: each slot a box with its value (slot 0 as the
// sentinel's), its slot number under it, the rows of metrics.slotsInARow from metrics.arrayTop
// down; only the slots `only` lists, unless it is null. Linear in the number of slots drawn and
// marks.
void drawHeapArray(PartDrawing& drawing, const std::vector<std::int32_t>& slots,
                   const HeapMetrics& metrics, const std::string& prefix,
                   const std::vector<Mark>& marks, const std::vector<std::size_t>* only) {
  if (slots.empty()) {
    return;
  }
  // Two items a slot: room for them all at once, not grown a thousand times over.
  drawing.items.reserve(drawing.items.size() + 2 * (only == nullptr ? slots.size() : only->size()));
  forEachSlot(0, slots.size() - 1, only, [&](std::size_t slot) {
    const int column = static_cast<int>(slot % static_cast<std::size_t>(metrics.slotsInARow));
    const int row = static_cast<int>(slot / static_cast<std::size_t>(metrics.slotsInARow));
    const int x = column * metrics.slotWidth;
    const int y = metrics.arrayTop + row * slotRowHeight;
    std::string classes = slot == 0 ? "slot sentinel" : "slot";
    classes += markClassesOf(marks, static_cast<int>(slot));
    drawing.items.push_back(Item{slotKey(prefix, 's', slot), Glyph::box, x, y,
                                 x + metrics.slotWidth, y + slotHeight, std::move(classes),
                                 std::to_string(slots[slot])});
    drawing.items.push_back(Item{slotKey(prefix, 'i', slot), Glyph::label,
                                 x + metrics.slotWidth / 2, y + slotHeight + 13, 0, 0, "slotnum",
                                 std::to_string(slot)});
  });
}

// Draws the tree of the heap's first metrics.levels levels into `drawing`: a node for each
// slot, keyed by its number, and an arrow from each node to each of its children; only the
// slots `only` lists, unless it is null. Linear in the number of nodes drawn and the marks.
void drawHeapTree(PartDrawing& drawing, const std::vector<std::int32_t>& slots,
                  const HeapMetrics& metrics, const std::string& prefix,
                  const std::vector<Mark>& marks, const std::vector<std::size_t>* only) {
  if (metrics.levels == 0) {
    return;
  }
  const std::size_t last = std::min(slots.size() - 1, (std::size_t{1} << metrics.levels) - 1);
  forEachSlot(1, last, only, [&](std::size_t slot) {
    const NodeBox box = heapNodeBox(metrics, static_cast<int>(slot));
    drawing.items.push_back(nodeItem(slotKey(prefix, 't', slot), box,
                                     "node" + markClassesOf(marks, static_cast<int>(slot)),
                                     std::to_string(slots[slot])));
    if (slot > 1) {
      drawing.items.push_back(arrowBetween(slotKey(prefix, 'e', slot),
                                           heapNodeBox(metrics, static_cast<int>(slot / 2)), box, 0,
                                           "link"));
    }
  });
}

// Returns the slots of a tree cut short that the path down to the slots `marks` touch below
// its drawn levels passes (those slots too, but none of the levels drawn), in slot order, each
// once: from each such slot up to the level under the last one drawn. Linear in the number of
// marks times the heap's depth, times the log of the slots gathered.
std::vector<std::size_t> heapPathSlots(const std::vector<std::int32_t>& slots,
                                       const HeapMetrics& metrics, const std::vector<Mark>& marks) {
  std::vector<std::size_t> path;
  if (!metrics.cutShort()) {
    return path;
  }
  for (const Mark& mark : marks) {
    if (mark.cell < 1 || static_cast<std::size_t>(mark.cell) >= slots.size()) {
      continue;
    }
    for (auto slot = static_cast<std::size_t>(mark.cell); slot > metrics.lastDrawn(); slot /= 2) {
      path.push_back(slot);
    }
  }
  std::sort(path.begin(), path.end());
  path.erase(std::unique(path.begin(), path.end()), path.end());
  return path;
}

// Returns the boxes of the slots `path` (in slot order, as heapPathSlots gives them), each on
// its own level below the tree's last drawn one: where the slot lies across its level, moved
// apart from its neighbours on that level (slots in order) by a node and a gap, and kept within
// the tree's width. Linear in the number of slots of the path.
std::vector<NodeBox> heapPathBoxes(const HeapMetrics& metrics,
                                   const std::vector<std::size_t>& path) {
  std::vector<NodeBox> boxes;
  boxes.reserve(path.size());
  for (const std::size_t slot : path) {
    boxes.push_back(heapNodeBox(metrics, static_cast<int>(slot)));
  }
  const double pitch = metrics.nodeWidth + heapNodeGap;
  const double least = metrics.nodeWidth / 2.0;
  const double most = std::max(least, metrics.treeWidth - metrics.nodeWidth / 2.0);
  // 1. Left to right along each level: at least a pitch right of the node before.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const bool sameLevel = i > 0 && boxes[i - 1].cy == boxes[i].cy;
    boxes[i].cx = std::max(boxes[i].cx, sameLevel ? boxes[i - 1].cx + pitch : least);
  }
  // 2. Right to left: within the tree's width, a pitch left of the node after.
  for (std::size_t i = boxes.size(); i-- > 0;) {
    const bool sameLevel = i + 1 < boxes.size() && boxes[i + 1].cy == boxes[i].cy;
    boxes[i].cx = std::min(boxes[i].cx, sameLevel ? boxes[i + 1].cx - pitch : most);
  }
  return boxes;
}

// Returns the line above a tree cut short, in the console's words for slots left out: which
// slots the tree leaves out, and what it draws of them. It names no count of elements, so it
// stays the same from step to step while the levels drawn do. Constant time.
std::string heapCutNotice(const HeapMetrics& metrics) {
  return "(slots from " + std::to_string(metrics.lastDrawn() + 1) +
         " on left out of the tree but for the path to a slot the step touched; the array holds "
         "every slot)";
}

// Draws into `drawing` what the tree of a heap cut short adds: its notice, and the path down to
// the slots `marks` touch below the levels drawn, each node of it keyed by its slot as the
// tree's nodes are, with the arrow from its parent. Linear in the number of marks times the
// heap's depth.
void drawHeapCut(PartDrawing& drawing, const std::vector<std::int32_t>& slots,
                 const HeapMetrics& metrics, const std::string& prefix,
                 const std::vector<Mark>& marks) {
  if (!metrics.cutShort()) {
    return;
  }
  drawing.items.push_back(Item{prefix + "cut", Glyph::note, 0, textHeight + 2, 0, 0, "cut-off",
                               heapCutNotice(metrics)});
  const std::vector<std::size_t> path = heapPathSlots(slots, metrics, marks);
  const std::vector<NodeBox> boxes = heapPathBoxes(metrics, path);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const std::size_t slot = path[i];
    const auto cell = static_cast<int>(slot);
    drawing.items.push_back(nodeItem(slotKey(prefix, 't', slot), boxes[i],
                                     "node path" + markClassesOf(marks, cell),
                                     std::to_string(slots[slot])));
    // The parent: a node of the path (before this one, in slot order) or of the last level.
    const auto parent = std::lower_bound(path.begin(), path.end(), slot / 2);
    const NodeBox from = parent != path.end() && *parent == slot / 2
                             ? boxes[static_cast<std::size_t>(parent - path.begin())]
                             : heapNodeBox(metrics, cell / 2);
    drawing.items.push_back(arrowBetween(slotKey(prefix, 'e', slot), from, boxes[i], 0, "link"));
  }
}

// Returns the words of a heap: its sentinel, its elements (each value up to mostSlotsListed
// slots, above that how many and the values of the slots the step touched) and what its tree
// shows. Linear in the number of slots and marks.
std::string heapWords(const std::vector<std::int32_t>& slots, const HeapMetrics& metrics,
                      const std::vector<Mark>& marks) {
  std::string words;
  if (slots.empty()) {
    return "no slots, not even the sentinel's.";
  }
  words = slots[0] == -2147483647 ? "slot 0 holds the sentinel -2147483647"
                                  : "slot 0 holds " + std::to_string(slots[0]) +
                                        " where the sentinel -2147483647 belongs";
  words += markWordsOf(marks, 0) + ". ";
  const std::size_t elements = slots.size() - 1;
  if (elements == 0) {
    return words + "No elements, so no tree is drawn.";
  }
  words += countOf(elements, "element") + ", in slots 1 to " + std::to_string(elements);
  if (slots.size() <= mostSlotsListed) {
    words += ": ";
    for (std::size_t slot = 1; slot < slots.size(); ++slot) {
      words += (slot > 1 ? ", " : "") + std::to_string(slots[slot]) +
               markWordsOf(marks, static_cast<int>(slot));
    }
    words += ".";
  } else {
    words += ".";
    std::vector<int> told;
    for (const Mark& mark : marks) {
      const bool inHeap = mark.cell >= 1 && static_cast<std::size_t>(mark.cell) < slots.size();
      if (inHeap && std::find(told.begin(), told.end(), mark.cell) == told.end()) {
        told.push_back(mark.cell);
        words += " Slot " + std::to_string(mark.cell) + " holds " +
                 std::to_string(slots[static_cast<std::size_t>(mark.cell)]) +
                 markWordsOf(marks, mark.cell) + ".";
      }
    }
  }
  const std::size_t shown = std::min(elements, (std::size_t{1} << metrics.levels) - 1);
  words +=
      " The tree above the array shows " +
      (shown == elements ? std::string("all ") : std::string("the first ")) +
      countOf(static_cast<std::size_t>(metrics.levels), "level") + " (slots 1 to " +
      std::to_string(shown) + ")" +
      (metrics.cutShort() ? ", and below them the path down to any slot the step touched" : "") +
      ": the children of slot i are slots 2i and 2i+1.";
  return words;
}

} // namespace

PartDrawing drawHeapFigure(const Part& part, const std::string& prefix,
                           const std::vector<Mark>& marks, const std::vector<std::size_t>* only) {
  PartDrawing drawing;
  const std::vector<std::int32_t>& slots = part.slots;
  const HeapMetrics metrics = metricsOfHeap(slots);
  if (only == nullptr) {
    const std::size_t nodes =
        metrics.levels == 0 ? 0
                            : std::min(slots.size() - 1, (std::size_t{1} << metrics.levels) - 1);
    drawing.items.reserve(2 * slots.size() + 2 * nodes);
  }
  drawHeapTree(drawing, slots, metrics, prefix, marks, only);
  drawHeapCut(drawing, slots, metrics, prefix, marks);
  drawHeapArray(drawing, slots, metrics, prefix, marks, only);
  const std::size_t rows = (slots.size() + static_cast<std::size_t>(metrics.slotsInARow) - 1) /
                           static_cast<std::size_t>(metrics.slotsInARow);
  const std::size_t columns = std::min(slots.size(), static_cast<std::size_t>(metrics.slotsInARow));
  drawing.width = std::max(static_cast<int>(columns) * metrics.slotWidth, metrics.treeWidth);
  if (metrics.cutShort()) {
    drawing.width = std::max(drawing.width, textWidth(heapCutNotice(metrics)));
  }
  drawing.height = metrics.arrayTop + static_cast<int>(rows) * slotRowHeight - 6;
  drawing.description = heapWords(slots, metrics, marks);
  return drawing;
}

namespace {

// Tells whether two heaps are drawn to the same sizes, so that each slot's items lie where
// they lay. Constant time.
bool sameSizes(const HeapMetrics& a, const HeapMetrics& b) {
  return a.slotWidth == b.slotWidth && a.slotsInARow == b.slotsInARow && a.levels == b.levels &&
         a.nodeWidth == b.nodeWidth && a.treeWidth == b.treeWidth && a.arrayTop == b.arrayTop &&
         a.depth == b.depth && a.treeTop == b.treeTop;
}

// Adds to `slots` the slots `marks` name and, below a tree cut short, the path down to them.
// Linear in the number of marks times the heap's depth.
void addTouchedSlots(std::vector<std::size_t>& slots, const std::vector<std::int32_t>& values,
                     const HeapMetrics& metrics, const std::vector<Mark>& marks) {
  for (const Mark& mark : marks) {
    if (mark.cell >= 0) {
      slots.push_back(static_cast<std::size_t>(mark.cell));
    }
  }
  const std::vector<std::size_t> path = heapPathSlots(values, metrics, marks);
  slots.insert(slots.end(), path.begin(), path.end());
}

} // namespace

std::optional<std::vector<std::size_t>> heapSlotsToRedraw(const Part& before,
                                                          const std::vector<Mark>& beforeMarks,
                                                          const Part& now,
                                                          const std::vector<Mark>& nowMarks) {
  const HeapMetrics metrics = metricsOfHeap(now.slots);
  const HeapMetrics metricsBefore = metricsOfHeap(before.slots);
  if (!sameSizes(metrics, metricsBefore)) {
    return std::nullopt;
  }
  std::vector<std::size_t> slots;
  const std::size_t common = std::min(before.slots.size(), now.slots.size());
  for (std::size_t slot = 0; slot < common; ++slot) {
    if (before.slots[slot] != now.slots[slot]) {
      slots.push_back(slot);
    }
  }
  for (std::size_t slot = common; slot < std::max(before.slots.size(), now.slots.size()); ++slot) {
    slots.push_back(slot);
  }
  addTouchedSlots(slots, before.slots, metricsBefore, beforeMarks);
  addTouchedSlots(slots, now.slots, metrics, nowMarks);
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

} // namespace walkthrough
