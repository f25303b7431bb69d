// One recorded step drawn as a figure, its parts one under another, and as a standalone file.
#include "walkthrough/figures/step_figure.hpp"

#include "walkthrough/figures/chain_figure.hpp"
#include "walkthrough/figures/figure.hpp"
#include "walkthrough/figures/memory_figure.hpp"
#include "walkthrough/figures/tree_figure.hpp"
#include "walkthrough/generated/script_and_styles.hpp"
#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

PartDrawing drawPart(const Part& part, std::size_t index, const std::vector<Mark>& marks) {
  std::vector<Mark> own;
  for (const Mark& mark : marks) {
    if (mark.part == static_cast<int>(index)) {
      own.push_back(mark);
    }
  }
  const std::string prefix = std::to_string(index) + ".";
  switch (part.shape) {
  case Shape::tree:
    return drawTreeFigure(part, prefix, own);
  case Shape::heap:
    return drawHeapFigure(part, prefix, own);
  case Shape::chain:
  case Shape::queue:
  case Shape::ring:
    return drawChainFigure(part, prefix, own);
  case Shape::memory:
    return drawMemoryFigure(part, prefix, own);
  }
  return PartDrawing{};
}

namespace {

// Returns a part's heading: its name and, where the program keeps one, its count.
std::string headingOf(const Part& part) {
  std::string heading = part.name;
  if (part.count) {
    heading += " (count " + std::to_string(*part.count) + ")";
  }
  return heading;
}

// Moves `item` right by `dx` and down by `dy`. Constant time.
void moveItem(Item& item, int dx, int dy) {
  item.x1 += dx;
  item.y1 += dy;
  item.x2 += dx;
  item.y2 += dy;
}

} // namespace

std::string stepName(std::size_t number, std::size_t total) {
  return "Step " + std::to_string(number) + " of " + std::to_string(total);
}

Figure figureOf(const Step& step, std::size_t number, std::size_t total) {
  Figure figure;
  figure.title = stepName(number, total) + ": " + plainText(step.words);
  figure.description = stepName(number, total) + ".";
  int top = figureMargin;
  int widest = 0;
  const std::vector<Part>& parts = step.snapshot.parts;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const Part& part = parts[index];
    const std::string heading = headingOf(part);
    figure.items.push_back(Item{std::to_string(index) + ".heading", Glyph::note, figureMargin,
                                top + textHeight + 2, 0, 0, "name", heading});
    PartDrawing drawing = drawPart(part, index, step.marks);
    figure.items.reserve(figure.items.size() + drawing.items.size());
    for (Item& item : drawing.items) {
      moveItem(item, figureMargin, top + headingHeight);
      figure.items.push_back(std::move(item));
    }
    figure.description += " The " + heading + ": " + drawing.description;
    widest = std::max({widest, drawing.width, textWidth(heading)});
    top += headingHeight + drawing.height + partGap;
  }
  if (parts.empty()) {
    figure.description += " Nothing is held.";
  }
  for (const Mark& mark : step.marks) {
    figure.touches.insert(mark.touch);
  }
  figure.width = widest + 2 * figureMargin;
  figure.height = std::max(top - partGap + figureMargin, 2 * figureMargin);
  return figure;
}

Figure withLegend(Figure figure) {
  int top = figure.height;
  for (const Touch touch : allTouches) {
    if (figure.touches.count(touch) == 0) {
      continue;
    }
    const std::string name = nameOf(touch);
    figure.items.push_back(Item{"legend." + name, Glyph::box, figureMargin, top, figureMargin + 36,
                                top + 20, "legend " + markClass(touch), ""});
    const std::string meaning = name + ": " + cueOf(touch);
    figure.items.push_back(Item{"legend." + name + ".words", Glyph::note, figureMargin + 46,
                                top + 15, 0, 0, "legend", meaning});
    figure.width = std::max(figure.width, figureMargin * 2 + 46 + textWidth(meaning));
    top += 28;
  }
  figure.height = top + (top > figure.height ? figureMargin - 8 : 0);
  return figure;
}

namespace {

// Returns `figure` with a line under it that names the code the step cites ("code:
// heapdrill/heapdrill.hpp swim step 1"), for a figure that stands alone, away from the page
// that writes the citation beside it. Linear in the number of items.
Figure withCitation(Figure figure, const Citation& citation) {
  const std::string line = "code: " + citationText(citation);
  figure.items.push_back(Item{"citation", Glyph::note, figureMargin, figure.height + textHeight, 0,
                              0, "citation", line});
  figure.width = std::max(figure.width, 2 * figureMargin + textWidth(line));
  figure.height += textHeight + figureMargin;
  return figure;
}

} // namespace

std::string standaloneSvg(const Step& step, std::size_t number, std::size_t total) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
         svgOf(withCitation(withLegend(figureOf(step, number, total)), step.citation), true,
               std::string(figureStyle) + "svg.figure{background:#fff}") +
         "\n";
}

} // namespace walkthrough
