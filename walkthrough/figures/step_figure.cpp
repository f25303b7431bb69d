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
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

namespace {

// Returns the marks of `marks` that name part `index`. Linear in their number.
std::vector<Mark> marksOfPart(const std::vector<Mark>& marks, std::size_t index) {
  std::vector<Mark> own;
  for (const Mark& mark : marks) {
    if (mark.part == static_cast<int>(index)) {
      own.push_back(mark);
    }
  }
  return own;
}

} // namespace

PartDrawing drawPart(const Part& part, std::size_t index, const std::vector<Mark>& marks,
                     const std::vector<std::size_t>* only) {
  const std::vector<Mark> own = marksOfPart(marks, index);
  const std::string prefix = std::to_string(index) + ".";
  switch (part.shape) {
  case Shape::tree:
    return drawTreeFigure(part, prefix, own);
  case Shape::heap:
    return drawHeapFigure(part, prefix, own, only);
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

namespace {

// Returns a figure of the step `number` of `total` whose words are `words`, its title and the
// opening of its text alternative, no part in it yet. Linear in the length of the words.
Figure figureStart(const std::string& words, std::size_t number, std::size_t total) {
  Figure figure;
  figure.title = stepName(number, total) + ": " + plainText(words);
  figure.description = stepName(number, total) + ".";
  return figure;
}

// Adds to `figure` the part `part`, the `index`th of its snapshot, at `top`: its heading, then
// `drawing` under it; widens `widest` to the part's width and returns where the next part
// starts. Linear in the number of items of the drawing.
int addPart(Figure& figure, const Part& part, std::size_t index, PartDrawing drawing, int top,
            int& widest) {
  const std::string heading = headingOf(part);
  figure.items.push_back(Item{std::to_string(index) + ".heading", Glyph::note, figureMargin,
                              top + textHeight + 2, 0, 0, "name", heading});
  figure.items.reserve(figure.items.size() + drawing.items.size());
  for (Item& item : drawing.items) {
    moveItem(item, figureMargin, top + headingHeight);
    figure.items.push_back(std::move(item));
  }
  figure.description += " The " + heading + ": " + drawing.description;
  widest = std::max({widest, drawing.width, textWidth(heading)});
  return top + headingHeight + drawing.height + partGap;
}

// Ends `figure`, its parts added down to `top` and `widest` wide: its size, the touches of
// `step`'s marks, and the words of a snapshot that holds nothing. Linear in the number of marks.
void finishFigure(Figure& figure, const Step& step, int top, int widest) {
  if (step.snapshot.parts.empty()) {
    figure.description += " Nothing is held.";
  }
  for (const Mark& mark : step.marks) {
    figure.touches.insert(mark.touch);
  }
  figure.width = widest + 2 * figureMargin;
  figure.height = std::max(top - partGap + figureMargin, 2 * figureMargin);
}

} // namespace

Figure figureOf(const Step& step, std::size_t number, std::size_t total) {
  Figure figure = figureStart(step.words, number, total);
  int top = figureMargin;
  int widest = 0;
  const std::vector<Part>& parts = step.snapshot.parts;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    top = addPart(figure, parts[index], index, drawPart(parts[index], index, step.marks), top,
                  widest);
  }
  finishFigure(figure, step, top, widest);
  return figure;
}

std::optional<std::vector<std::size_t>>
FigureChanges::slotsToRedraw(const Step& step, std::size_t index, int top) const {
  if (before_ == nullptr || index >= before_->snapshot.parts.size() || tops_[index] != top) {
    return std::nullopt;
  }
  const Part& was = before_->snapshot.parts[index];
  const Part& part = step.snapshot.parts[index];
  if (was.shape != Shape::heap || part.shape != Shape::heap) {
    return std::nullopt;
  }
  return heapSlotsToRedraw(was, marksOfPart(before_->marks, index), part,
                           marksOfPart(step.marks, index));
}

void FigureChanges::addPartBefore(std::vector<Item>& items, std::vector<Item>& drawnBefore,
                                  std::size_t index, const std::vector<std::size_t>* only) {
  if (only == nullptr && wholeParts_[index]) {
    const auto [first, last] = partItems_[index];
    std::move(drawnBefore.begin() + static_cast<std::ptrdiff_t>(first),
              drawnBefore.begin() + static_cast<std::ptrdiff_t>(last), std::back_inserter(items));
    return;
  }
  const Part& part = before_->snapshot.parts[index];
  Figure drawn;
  int widest = 0;
  addPart(drawn, part, index, drawPart(part, index, before_->marks, only), tops_[index], widest);
  std::move(drawn.items.begin(), drawn.items.end(), std::back_inserter(items));
}

const FigureChange& FigureChanges::next(const Step& step, std::size_t number, std::size_t total) {
  // The items of the figure of the step before, each part's where it was drawn whole.
  std::vector<Item> drawnBefore = std::move(change_.now.items);
  FigureChange change{{}, figureStart(step.words, number, total), true};
  change.before.reserve(drawnBefore.size());
  const std::vector<Part>& parts = step.snapshot.parts;
  std::vector<std::pair<std::size_t, std::size_t>> partItems(parts.size());
  std::vector<bool> wholeParts(parts.size());
  std::vector<int> tops(parts.size());
  int top = figureMargin;
  int widest = 0;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    tops[index] = top;
    const std::optional<std::vector<std::size_t>> only = slotsToRedraw(step, index, top);
    const std::vector<std::size_t>* slots = only ? &*only : nullptr;
    const std::size_t first = change.now.items.size();
    top = addPart(change.now, parts[index], index, drawPart(parts[index], index, step.marks, slots),
                  top, widest);
    partItems[index] = {first, change.now.items.size()};
    wholeParts[index] = slots == nullptr;
    change.whole = change.whole && slots == nullptr;
    if (before_ != nullptr && index < before_->snapshot.parts.size()) {
      addPartBefore(change.before, drawnBefore, index, slots);
    }
  }
  for (std::size_t index = parts.size(); before_ != nullptr && index < tops_.size(); ++index) {
    addPartBefore(change.before, drawnBefore, index, nullptr);
  }
  finishFigure(change.now, step, top, widest);
  before_ = &step;
  change_ = std::move(change);
  partItems_ = std::move(partItems);
  wholeParts_ = std::move(wholeParts);
  tops_ = std::move(tops);
  return change_;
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
