// One recorded step as a figure: every part of its snapshot drawn by the drawing of its shape
// (a tree top-down, a heap as its array under the tree its slots form, a chain, a queue or a
// ring as boxes and arrows, objects in memory as boxes at their addresses), the parts one under
// another, each under its name. It draws the step's snapshot and marks and runs nothing.
#pragma once

#include "walkthrough/figures/chain_figure.hpp"
#include "walkthrough/figures/figure.hpp"
#include "walkthrough/figures/memory_figure.hpp"
#include "walkthrough/figures/tree_figure.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// The space around a figure and between its parts.
inline constexpr int figureMargin = 16;
inline constexpr int partGap = 28;
// The height of a part's heading, above its drawing.
inline constexpr int headingHeight = 26;

// Returns the drawing of `part`, the `index`th of its snapshot, by its shape, with the marks
// that name it. Its items' keys start with the part's number, so each keeps its name from step
// to step. Where `only` is given, a heap's drawing holds the items of those slots alone
// (drawHeapFigure). Linear in the size of the part and the number of marks.
PartDrawing drawPart(const Part& part, std::size_t index, const std::vector<Mark>& marks,
                     const std::vector<std::size_t>* only = nullptr);

// Returns "Step K of M": which step a figure shows.
std::string stepName(std::size_t number, std::size_t total);

// Returns the figure of `step`, the `number`th of `total`: its parts one under another, each
// under its heading, its title the step's name and words, its text alternative the step's name
// and each part's description. Linear in the size of the snapshot and the number of marks.
Figure figureOf(const Step& step, std::size_t number, std::size_t total);

// The figure of a step as its change from the figure of the step before: the items of the step
// before that may differ from this step's, and this step's figure holding only the items that
// may differ from the step before's, its size, title, words and touches whole. Every item left
// out is drawn alike at both steps, so comparing the two lists finds every change that comparing
// the whole figures finds, in the same order.
struct FigureChange {
  std::vector<Item> before;
  Figure now;
  bool whole = true; // every part of `now` is drawn whole: it is figureOf's figure
};

// Draws the figures of steps given one after another, each as its change from the one before
// (FigureChange). A heap drawn to the same sizes at the same place in both steps is drawn as the
// items of the slots the step may have changed (its marks, the marks of the step before, the
// values that differ, the slots come or gone); every other part whole, its items at the step
// before taken from the figure drawn then. So a step of a heap of 999 slots that exchanges two
// values draws a few items, not four thousand.
class FigureChanges {
public:
  // Returns the change to the figure of `step`, the `number`th of `total`, from that of the
  // step given before (from nothing, for the first: the whole figure), valid until the next
  // call. `step` must outlive the next call. Linear in the slots of a heap, for the values
  // compared, and in the items drawn.
  const FigureChange& next(const Step& step, std::size_t number, std::size_t total);

private:
  // Returns the slots of part `index` of `step`, starting at `top`, to draw from the step
  // before, or nothing where the part is to be drawn whole. Linear in its slots.
  std::optional<std::vector<std::size_t>> slotsToRedraw(const Step& step, std::size_t index,
                                                        int top) const;
  // Appends to `items` the items of part `index` of the step before: those of the slots `only`
  // lists, or every one where it is null, moved out of `drawnBefore` (the items of the figure
  // drawn then) where the part was drawn whole, else drawn again. Linear in the items.
  void addPartBefore(std::vector<Item>& items, std::vector<Item>& drawnBefore, std::size_t index,
                     const std::vector<std::size_t>* only);

  const Step* before_ = nullptr;
  FigureChange change_; // the change returned last, its figure the step before's
  // Where each part of the step before lies among change_.now.items, whether it was drawn whole,
  // and where it starts in the figure.
  std::vector<std::pair<std::size_t, std::size_t>> partItems_;
  std::vector<bool> wholeParts_;
  std::vector<int> tops_;
};

// Returns `figure` with a legend under it: a sample box for each touch its marks show, named
// with its cue, so that a figure standing alone in a file says what its marks mean. Linear in
// the number of items.
Figure withLegend(Figure figure);

// Returns the figure of `step` as a standalone SVG file: the XML declaration, then the figure
// with its legend and its citation, its style inside it. Linear in the size of the figure.
std::string standaloneSvg(const Step& step, std::size_t number, std::size_t total);

} // namespace walkthrough
