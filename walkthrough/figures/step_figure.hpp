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
#include <string>
#include <vector>

namespace walkthrough {

// The space around a figure and between its parts.
inline constexpr int figureMargin = 16;
inline constexpr int partGap = 28;
// The height of a part's heading, above its drawing.
inline constexpr int headingHeight = 26;

// Returns the drawing of `part`, the `index`th of its snapshot, by its shape, with the marks
// that name it. Its items' keys start with the part's number, so each keeps its name from step
// to step. Linear in the size of the part and the number of marks.
PartDrawing drawPart(const Part& part, std::size_t index, const std::vector<Mark>& marks);

// Returns "Step K of M": which step a figure shows.
std::string stepName(std::size_t number, std::size_t total);

// Returns the figure of `step`, the `number`th of `total`: its parts one under another, each
// under its heading, its title the step's name and words, its text alternative the step's name
// and each part's description. Linear in the size of the snapshot and the number of marks.
Figure figureOf(const Step& step, std::size_t number, std::size_t total);

// Returns `figure` with a legend under it: a sample box for each touch its marks show, named
// with its cue, so that a figure standing alone in a file says what its marks mean. Linear in
// the number of items.
Figure withLegend(Figure figure);

// Returns the figure of `step` as a standalone SVG file: the XML declaration, then the figure
// with its legend and its citation, its style inside it. Linear in the size of the figure.
std::string standaloneSvg(const Step& step, std::size_t number, std::size_t total);

} // namespace walkthrough
