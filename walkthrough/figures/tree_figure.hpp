// The figures of trees and heaps, drawn as a textbook draws them.
//
// A search tree is drawn top-down: each node below its parent, the nodes left to right in key
// order (a node's x comes from its in-order rank, its y from its depth), its child links as
// arrows down to its children and, in a tree that keeps them, its parent links as dashed arrows
// back up beside them. A link the snapshot did not follow (a subtree cut off, a link that leads
// outside the part) ends in a short arrow to "...", or to what the walk names a link out of the
// part ("?" where it names none).
//
// A heap is drawn as its array, every slot a box with its value and its slot number under it,
// in rows, and above the array as the tree its slots form (slot i's children are slots 2i and
// 2i + 1), as many levels as stay readable. A tree cut short says so in a line above it, and
// below its last level draws the path down to each slot the step touched deeper, so that no
// touched slot is missing from the tree; room for that path is kept whenever the tree is cut
// short, so the array stays in its place whatever the marks. A heap's figure is made at every step
// of a walk of up to 999 values, so it is built with few allocations, and every item's key and
// place depend only on its slot, so that from one step to the next only what changed differs.
#pragma once

#include "walkthrough/figures/figure.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

// ---- What both drawings share ----

// A node's box in a figure: its centre and half its width and height.
struct NodeBox {
  double cx = 0;
  double cy = 0;
  double halfWidth = 0;
  double halfHeight = 0;
};

// The height of a node of either drawing.
inline constexpr int nodeHeight = 24;

// ---- Trees ----

// The space between two nodes of a level, the least distance between the centres of two nodes
// next to each other in key order, and the heights of a level: roomy for a shallow tree, closer
// for a deep one (a chain of 99 keys is 99 levels).
inline constexpr int treeNodeGap = 12;
inline constexpr int leastRankStep = 26;
inline constexpr int shallowLevelHeight = 60;
inline constexpr int deepLevelHeight = 44;
inline constexpr int deepTree = 16;
// The room above the root for its name and the arrow from it.
inline constexpr int rootRoom = 34;
// The most keys whose children the words name one by one.
inline constexpr std::size_t mostKeysNamedWithChildren = 31;

// A link the drawing does not follow to a node: one that leads past what the snapshot took
// (cutOff), outside the part (elsewhere), or to a cell that is already drawn or not there. It is
// drawn as a short arrow to its label, in a place of its own in key order, one level down.
struct TreeStub {
  int cell = 0;     // the cell whose link it is
  bool left = true; // its left link, or its right one
  int link = 0;     // what the link holds
  int rank = 0;
  int depth = 0;
};

// Where each cell of a tree part is drawn: its in-order rank (counting the stubs, which take a
// place in key order too) and its depth, both -1 for a cell not drawn yet; the cell it was
// reached from; the cells in key order; the roots (the entry first, then each cell the entry
// does not reach); the stubs; and how many ranks and levels there are.
struct TreePlaces {
  std::vector<int> rank;
  std::vector<int> depth;
  std::vector<int> reachedFrom;
  std::vector<int> inOrder;
  std::vector<int> roots;
  std::vector<TreeStub> stubs;
  int ranks = 0;
  int levels = 0;
};

// The sizes a tree is drawn with: its nodes' width, the step from one rank to the next, and the
// height of a level.
struct TreeMetrics {
  int nodeWidth = 0;
  int rankStep = 0;
  int levelHeight = 0;

  // Returns the centre of a node at `rank` and `depth`. Constant time.
  double x(int rank) const { return nodeWidth / 2.0 + rank * rankStep; }
  double y(int depth) const { return rootRoom + depth * levelHeight + nodeHeight / 2.0; }
};

// The drawing of one tree part as it is built: the part, its places and sizes, its nodes'
// names, the key prefix and the marks.
struct TreeDrawer {
  const Part& part;
  const TreePlaces& places;
  const TreeMetrics& metrics;
  const std::vector<std::string>& names;
  const std::string& prefix;
  const std::vector<Mark>& marks;
  PartDrawing& drawing;

  // Returns the box of `cell`. Constant time.
  NodeBox box(int cell) const;

  // Returns the name of `cell`'s node. Constant time.
  const std::string& name(int cell) const { return names[static_cast<std::size_t>(cell)]; }

  // Returns how far a link is moved beside its line: apart from the parent link beside it in
  // a tree that keeps them, on the line otherwise.
  double linkOffset() const { return part.parentLinks ? 4.0 : 0.0; }

  // Draws the node of `cell` with the classes of its marks. Constant time, but for the marks.
  void drawNode(int cell);

  // Draws the link from `cell` to the child it was followed to. Constant time.
  void drawChildLink(int cell, bool left, int child);

  // Draws a link not followed as a short arrow to its label, in the stub's own place. Constant
  // time.
  void drawStub(const TreeStub& stub);

  // Draws the parent link of `cell`, where the tree keeps them: a dashed arrow up beside the
  // link down to it, to whatever node it names, or a short arrow up to what the part names a
  // link out of it ("?" where it names none) where it leads outside the tree. A null parent link
  // draws nothing (the words name a missing one). Constant time.
  void drawParentLink(int cell);

  // Draws the name "root" above the root and an arrow from it down to the root. Constant time.
  void drawRootName(int root);

  // Draws every node, link and name of the tree. Linear in the number of cells.
  void draw();
};

// Returns the drawing of the tree part `part`: its nodes top-down in key order, its links, its
// root named, or the note "empty"; its items' keys start with `prefix`, its nodes carry the
// classes of `marks`. Linear in the number of cells (times the log of it for the names).
PartDrawing drawTreeFigure(const Part& part, const std::string& prefix,
                           const std::vector<Mark>& marks);

// ---- Heaps ----

// The most a heap's drawing is wide; the most slots a row of its array holds; the height of a
// slot's box, and of a row with the slot numbers under it; the room between the tree and the
// array; the height of a level of the tree; and the most slots whose values the words list.
inline constexpr int widestHeapDrawing = 1200;
inline constexpr int mostSlotsInARow = 16;
inline constexpr int slotHeight = 28;
inline constexpr int slotRowHeight = slotHeight + 24;
inline constexpr int treeAboveArrayGap = 22;
inline constexpr int heapLevelHeight = 50;
inline constexpr int heapNodeGap = 10;
inline constexpr int roomyHeapPitch = 90;
inline constexpr std::size_t mostSlotsListed = 40;
// The height of the line above a tree cut short that says so.
inline constexpr int cutNoticeHeight = 22;

// The sizes a heap is drawn with: its array's boxes and rows, and the levels of the tree drawn
// above it (0 for none), its nodes' width and the width of its bottom level; the levels the
// heap's elements fill (more than those drawn in a tree cut short), where the tree starts
// (under the notice of a tree cut short) and where the array starts.
struct HeapMetrics {
  int slotWidth = 0;
  int slotsInARow = 1;
  int levels = 0;
  int nodeWidth = 0;
  int treeWidth = 0;
  int arrayTop = 0;
  int depth = 0;
  int treeTop = 0;

  // Tells whether the tree leaves levels of the heap out. Constant time.
  bool cutShort() const { return depth > levels && levels > 0; }
  // Returns the last slot the tree's full levels draw. Constant time.
  std::size_t lastDrawn() const { return (std::size_t{1} << levels) - 1; }
};

// Returns the drawing of the heap part `part`: above, the tree its slots form for as many levels
// as stay readable; below, its array, every slot a box with its value and its number, in rows no
// wider than widestHeapDrawing. Its items' keys start with `prefix` and name the slot; the boxes
// and nodes of marked slots carry the classes of `marks`. Where `only` is given (the slots in
// order, each once), the items of the slots it does not list are left out, and the drawing's
// size and words are the whole one's. Linear in the number of slots drawn and marks, and in the
// number of slots for the sizes.
PartDrawing drawHeapFigure(const Part& part, const std::string& prefix,
                           const std::vector<Mark>& marks,
                           const std::vector<std::size_t>* only = nullptr);

// Returns the slots of the heap part `now` whose items may be drawn otherwise than in the
// drawing of `before`, the same part at the step before, in order and each once: the slots
// whose value changed, those only one of the two holds, those either step's marks (of this part:
// `beforeMarks`, `nowMarks`) name, and the path below a tree cut short down to them. Every other
// slot's items are drawn alike at both. Nothing where the two are drawn to other sizes (a wider
// value, a level more), which moves every item. Linear in the number of slots, and in the number
// of marks times the depth.
std::optional<std::vector<std::size_t>> heapSlotsToRedraw(const Part& before,
                                                          const std::vector<Mark>& beforeMarks,
                                                          const Part& now,
                                                          const std::vector<Mark>& nowMarks);

} // namespace walkthrough
