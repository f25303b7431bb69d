// The figures of chains, queues and rings: the order of a chain's cells from its entry, their
// layout in rows, and the boxes, arrows and words that draw them.
#include "walkthrough/figures/chain_figure.hpp"

#include "common/pointer_form.hpp"
#include "walkthrough/figures/figure.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

std::string entryNameOf(const Part& part) {
  if (!part.entryName.empty()) {
    return part.entryName;
  }
  switch (part.shape) {
  case Shape::queue:
    return "front";
  case Shape::ring:
    return "head";
  case Shape::tree:
    return "root";
  case Shape::heap:
  case Shape::memory:
    return "";
  case Shape::chain:
    break;
  }
  return part.count ? "top" : "";
}

namespace chain_figure {

std::string valueText(const Part& part, std::int32_t value) {
  if (part.letters && value > ' ' && value <= '~') {
    return std::string(1, static_cast<char>(value));
  }
  return part.letters ? "#" + std::to_string(value) : std::to_string(value);
}

namespace {

// Returns `value` as the text alternative says it: a letter between single quotes, else as
// valueText shows it. Constant time.
std::string valueWords(const Part& part, std::int32_t value) {
  const std::string text = valueText(part, value);
  return part.letters && text.size() == 1 ? "'" + text + "'" : text;
}

// Returns `words` as a list: "a", "a and b", "a, b and c"; "" for none. Linear in their length.
std::string joinedWords(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
  }
  return text;
}

} // namespace

std::string joinedClauses(const std::vector<std::string>& clauses) {
  std::string text;
  for (const std::string& clause : clauses) {
    text += (text.empty() ? "" : "; ") + clause;
  }
  return text;
}

namespace {

// Tells whether `marks` name cell `cell` with `touch`. Linear in the number of marks.
bool touched(const std::vector<Mark>& marks, int cell, Touch touch) {
  return std::any_of(marks.begin(), marks.end(),
                     [&](const Mark& mark) { return mark.cell == cell && mark.touch == touch; });
}

} // namespace

std::string uniqueKey(std::set<std::string>& used, const std::string& key, int number) {
  const std::string chosen = used.count(key) == 0 ? key : key + "." + std::to_string(number);
  used.insert(chosen);
  return chosen;
}

int addressRoom() {
  return textWidth("0x0000000000000000");
}

int widthWithAddressRoom(const std::string& text) {
  const std::size_t at = text.find("0x");
  if (at == std::string::npos) {
    return textWidth(text);
  }
  std::size_t digits = 0;
  while (at + 2 + digits < text.size() &&
         std::isxdigit(static_cast<unsigned char>(text[at + 2 + digits]))) {
    ++digits;
  }
  return textWidth(text) + static_cast<int>(digits < 16 ? 16 - digits : 0) * charWidth;
}

namespace {

// Returns the width the text of `item` takes, an address in it at its longest. Linear in its
// length.
int labelWidth(const Item& item) {
  return item.classes == "address" ? widthWithAddressRoom(item.label) : textWidth(item.label);
}

} // namespace

void fitToItems(PartDrawing& drawing) {
  drawing.width = 0;
  drawing.height = 0;
  for (const Item& item : drawing.items) {
    int right = std::max(item.x1, item.x2);
    int bottom = std::max(item.y1, item.y2);
    if (item.glyph == Glyph::label) {
      right = item.x1 + labelWidth(item) / 2;
      bottom = item.y1 + 4;
    } else if (item.glyph == Glyph::note) {
      right = item.x1 + labelWidth(item);
      bottom = item.y1 + 4;
    } else if (item.glyph == Glyph::loop) {
      bottom += loopDepth + 2;
    }
    drawing.width = std::max(drawing.width, right + 2);
    drawing.height = std::max(drawing.height, bottom + 4);
  }
}

// --- Chains, queues and rings ---

int linkOf(int link, std::size_t cells) {
  if (link == nullLink || link == cutOff || link == elsewhere) {
    return link;
  }
  return link >= 0 && static_cast<std::size_t>(link) < cells ? link : elsewhere;
}

namespace {

// Returns the order of `part` from its entry: each cell once, following next until a link
// leaves the cells (null, cut off, elsewhere), comes back to a cell already reached (the back
// link of a ring), or the cell reached was released or dropped by the step (its link is gone,
// or it never had one). Linear in the number of cells.
ChainOrder orderOf(const Part& part, const std::vector<Mark>& marks) {
  ChainOrder order;
  order.placeOf.assign(part.cells.size(), -1);
  int at = linkOf(part.entry, part.cells.size());
  while (at >= 0 && order.placeOf[static_cast<std::size_t>(at)] < 0) {
    order.placeOf[static_cast<std::size_t>(at)] = static_cast<int>(order.cells.size());
    order.cells.push_back(at);
    const Cell& cell = part.cells[static_cast<std::size_t>(at)];
    order.withAddresses = order.withAddresses || cell.address != 0;
    if (touched(marks, at, Touch::released) || touched(marks, at, Touch::dropped)) {
      order.stopped = true;
      return order;
    }
    at = linkOf(cell.next, part.cells.size());
  }
  order.end = at;
  return order;
}

} // namespace

int tailRoom() {
  return linkLength + 6 + textWidth("null");
}

namespace {

// Returns the layout of the chain `order` of `part`: boxes as wide as the widest value (and
// address) needs, as many to a row as fit in widestPart, at most mostBoxesInRow, and a lane
// when the chain's back link goes up to an earlier row. Linear in the length of the chain.
ChainLayout layoutOf(const Part& part, const ChainOrder& order, bool entryNamed) {
  ChainLayout layout;
  for (const int cell : order.cells) {
    const Cell& at = part.cells[static_cast<std::size_t>(cell)];
    layout.cellWidth =
        std::max(layout.cellWidth, textWidth(valueText(part, at.value)) + boxPadding);
    if (at.address != 0) {
      layout.cellWidth = std::max(layout.cellWidth, addressRoom() + 8);
    }
  }
  layout.top = entryNamed ? entryBand : 0;
  layout.under = order.withAddresses ? addressBand : 0;
  layout.rowPitch = boxHeight + layout.under + rowGap;
  const int pitch = layout.cellWidth + linkLength;
  const int fitting = (widestPart - laneWidth - tailRoom() + linkLength) / pitch;
  layout.perRow = std::max(1, std::min(mostBoxesInRow, fitting));
  if (order.end >= 0 && !order.stopped) {
    const std::size_t target =
        static_cast<std::size_t>(order.placeOf[static_cast<std::size_t>(order.end)]);
    if (layout.row(target) != layout.row(order.cells.size() - 1)) {
      layout.left = laneWidth;
    }
  }
  return layout;
}

// Returns the key of the cell at place `place` of `order`: "c" and its address where it shows
// one; in a stack or a loose cell ended by null (entry "top" or none), "c" and its place from
// the bottom, which a push or a pop leaves alone; else "c" and its cell number. Constant time.
std::string cellKeyOf(const Part& part, const ChainOrder& order, std::size_t place) {
  const int cell = order.cells[place];
  const Cell& at = part.cells[static_cast<std::size_t>(cell)];
  if (at.address != 0) {
    return "c" + common::pointerForm(at.address);
  }
  const std::string entry = entryNameOf(part);
  const bool bottomKnown = order.end == nullLink || order.stopped;
  if (part.shape == Shape::chain && (entry == "top" || entry.empty()) && bottomKnown) {
    return "c" + std::to_string(order.cells.size() - 1 - place);
  }
  return "c" + std::to_string(cell);
}

// Adds the box of each cell, with its value and its marks, and its address under it where it
// shows one; a dropped value gets a note that no cell was made for it. Linear in the length.
void addBoxes(ChainDrawing& d) {
  for (std::size_t place = 0; place < d.order.cells.size(); ++place) {
    const int cell = d.order.cells[place];
    const Cell& at = d.part.cells[static_cast<std::size_t>(cell)];
    const int x = d.layout.x(place);
    const int y = d.layout.y(place);
    const std::string& key = d.keys[place];
    d.items.push_back(Item{key, Glyph::box, x, y, x + d.layout.cellWidth, y + boxHeight,
                           "cell" + markClassesOf(d.marks, cell), valueText(d.part, at.value)});
    if (at.address != 0) {
      d.items.push_back(Item{key + ".address", Glyph::label, d.layout.centre(place),
                             y + boxHeight + 13, 0, 0, "address", common::pointerForm(at.address)});
    }
    if (touched(d.marks, cell, Touch::dropped)) {
      d.items.push_back(Item{key + ".note", Glyph::note, x + d.layout.cellWidth + 8, y + 19, 0, 0,
                             "note", "no cell is made"});
    }
  }
}

// Adds the arrow of the link from place `place` to the place after it: along the row, or, out
// of a row's last box, from under it down to the top of the next row's first box. Constant.
void addLinkToNext(ChainDrawing& d, std::size_t place) {
  const ChainLayout& l = d.layout;
  const std::string key = d.keys[place] + ".next";
  if (l.row(place + 1) == l.row(place)) {
    d.items.push_back(Item{key, Glyph::arrow, l.x(place) + l.cellWidth, l.middle(place),
                           l.x(place + 1), l.middle(place + 1), "link", ""});
  } else {
    d.items.push_back(Item{key, Glyph::arrow, l.centre(place), l.bottom(place) + 2,
                           l.centre(place + 1), l.y(place + 1), "link wrap", ""});
  }
}

// Returns the text and class of the end a chain's last link leads to that is no cell: "null",
// "..." where the snapshot cut it off, for a link out of the part what `part` names it
// ("released"), else "?". Constant time.
Item endLabelOf(const Part& part, int end) {
  if (end == nullLink) {
    return Item{"", Glyph::label, 0, 0, 0, 0, "null", "null"};
  }
  return end == cutOff ? Item{"", Glyph::label, 0, 0, 0, 0, "cut-off", "..."}
                       : Item{"", Glyph::label, 0, 0, 0, 0, "elsewhere", outsideLabel(part)};
}

// Returns the words for a link out of `part`, after "leads" or "then a link": that it leaves the
// part, drawn as what the part names the cell it leads to, or as "?" where it names none.
// Constant time.
std::string outsideWords(const Part& part) {
  return part.outsideName.empty() ? "to a cell outside this part (?)"
                                  : "out of this part, drawn as \"" + part.outsideName + "\"";
}

// Adds the last cell's link to an end that is no cell: an arrow along its row to the end's
// text. Constant time.
void addLinkToEnd(ChainDrawing& d, std::size_t last) {
  const ChainLayout& l = d.layout;
  const int from = l.x(last) + l.cellWidth;
  Item end = endLabelOf(d.part, d.order.end);
  end.key = d.prefix + "end";
  end.x1 = from + linkLength + 2 + textWidth(end.label) / 2;
  end.y1 = l.middle(last) + 4;
  d.items.push_back(Item{d.keys[last] + ".next", Glyph::arrow, from, l.middle(last),
                         from + linkLength, l.middle(last), "link", ""});
  d.items.push_back(end);
}

// Adds the last cell's link back to the earlier place `target`: a loop under the row when both
// share it (under one box, from its right to its left, for a cell that links to itself); else
// a loop under the last row, over to the lane and up it, then an arrow into the target, from
// the left for a row's first box, from the gap above its row otherwise. Constant time.
void addBackLink(ChainDrawing& d, std::size_t last, std::size_t target) {
  const ChainLayout& l = d.layout;
  const std::string key = d.keys[last] + ".next";
  if (l.row(target) == l.row(last)) {
    const int x1 = last == target ? l.x(last) + l.cellWidth * 3 / 4 : l.centre(last);
    const int x2 = last == target ? l.x(target) + l.cellWidth / 4 : l.centre(target);
    d.items.push_back(
        Item{key, Glyph::loop, x1, l.bottom(last), x2, l.bottom(target), "link back", ""});
    return;
  }
  const bool fromLeft = l.column(target) == 0;
  const int turnY = fromLeft ? l.middle(target) : l.y(target) - rowGap / 2;
  d.items.push_back(
      Item{key, Glyph::loop, l.centre(last), l.bottom(last), laneX, turnY, "link back", ""});
  d.items.push_back(Item{key + ".in", Glyph::arrow, laneX, turnY,
                         fromLeft ? l.x(target) : l.centre(target), fromLeft ? turnY : l.y(target),
                         "link back", ""});
}

// Adds a label `name` above place 0 with an arrow down into its box, or, when the chain has no
// cell, above the text of where the entry leads ("null", "...", "?") with an arrow down to it.
// Constant time.
void addEntry(ChainDrawing& d, const std::string& name) {
  const ChainLayout& l = d.layout;
  // With no cell, over the end's text: clear of the left edge however long that text is.
  const int endRoom =
      std::max(textWidth("front"), textWidth(endLabelOf(d.part, d.order.end).label)) / 2 + 4;
  const int x = d.order.cells.empty() ? endRoom : l.centre(0);
  d.items.push_back(Item{d.prefix + "entry", Glyph::label, x, 12, 0, 0, "entry", name});
  d.items.push_back(Item{d.prefix + "entry.link", Glyph::arrow, x, 16, x, l.top, "entry-link", ""});
  if (d.order.cells.empty()) {
    Item end = endLabelOf(d.part, d.order.end);
    end.key = d.prefix + "end";
    end.x1 = x;
    end.y1 = l.top + 14;
    d.items.push_back(end);
  }
}

// Adds a queue's "rear" under the box of its rear cell with an arrow up into it; a rear that
// is no cell of the chain gets its arrow up to a "?" at the left under the rows, `rowsBottom`.
// Constant time.
void addRear(ChainDrawing& d, int rowsBottom) {
  const ChainLayout& l = d.layout;
  const int rear = linkOf(d.part.rear, d.part.cells.size());
  if (d.part.shape != Shape::queue || rear == nullLink || d.order.cells.empty()) {
    return;
  }
  const int place = rear >= 0 ? d.order.placeOf[static_cast<std::size_t>(rear)] : -1;
  // A rear among the cells drawn: under its box; else under the rows, pointing at "?".
  int x = l.left + textWidth("rear") / 2 + 4;
  int top = rowsBottom + 14;
  if (place >= 0) {
    x = l.centre(static_cast<std::size_t>(place));
    top = l.bottom(static_cast<std::size_t>(place));
  } else {
    d.items.push_back(Item{d.prefix + "rear.to", Glyph::label, x, top, 0, 0, "elsewhere", "?"});
    top += 4;
  }
  d.items.push_back(
      Item{d.prefix + "rear.link", Glyph::arrow, x, top + 18, x, top + 1, "entry-link", ""});
  d.items.push_back(Item{d.prefix + "rear", Glyph::label, x, top + 30, 0, 0, "entry", "rear"});
}

// Returns what the chain shows in words: "From top: 9 (linked), 1 and 6; then null.", each
// value with its address where shown and its touches, a queue's rear named; then how it ends.
// Linear in the length of the chain and the number of marks.
std::string chainWordsOf(const ChainDrawing& d, const std::string& entry) {
  const Part& part = d.part;
  std::vector<std::string> cells;
  for (const int cell : d.order.cells) {
    const Cell& at = part.cells[static_cast<std::size_t>(cell)];
    std::string words = valueWords(part, at.value);
    if (at.address != 0) {
      words += " at " + common::pointerForm(at.address);
    }
    if (part.shape == Shape::queue && cell == part.rear) {
      words += " (rear)";
    }
    cells.push_back(words + markWordsOf(d.marks, cell));
  }
  const std::string from = entry.empty() ? "" : "From " + entry + ": ";
  if (cells.empty()) {
    const std::string name = entry.empty() ? std::string("it") : entry;
    return d.order.end == nullLink ? "empty" + (entry.empty() ? "." : ": " + entry + " is null.")
           : d.order.end == cutOff ? name + " leads past the cells a snapshot takes (...)."
                                   : name + " leads " + outsideWords(part) + ".";
  }
  std::string text = from + joinedWords(cells);
  if (d.order.stopped) {
    return text + (touched(d.marks, d.order.cells.back(), Touch::dropped)
                       ? "; no cell is made for it."
                       : "; its link is no longer there to follow.");
  }
  if (d.order.end == nullLink) {
    return text + "; then null.";
  }
  if (d.order.end == cutOff) {
    return text + "; then cut off (...): more cells follow than a snapshot takes.";
  }
  if (d.order.end == elsewhere) {
    return text + "; then a link " + outsideWords(part) + ".";
  }
  if (d.order.end == d.order.cells.front() && !entry.empty()) {
    return text + "; then back to the " + entry + ".";
  }
  return text + "; then back to the cell of " +
         valueWords(part, part.cells[static_cast<std::size_t>(d.order.end)].value) + ".";
}

} // namespace

} // namespace chain_figure

PartDrawing drawChainFigure(const Part& part, const std::string& prefix,
                            const std::vector<Mark>& marks) {
  using namespace chain_figure;
  const std::string entry = entryNameOf(part);
  ChainDrawing d{part, prefix, marks, orderOf(part, marks), ChainLayout{}, {}, {}};
  d.layout = layoutOf(part, d.order, !entry.empty());
  std::set<std::string> used;
  for (std::size_t place = 0; place < d.order.cells.size(); ++place) {
    d.keys.push_back(prefix +
                     uniqueKey(used, cellKeyOf(part, d.order, place), d.order.cells[place]));
  }
  addBoxes(d);
  // Each cell's link: to the next place, then the last one's to the end or back.
  for (std::size_t place = 0; place + 1 < d.order.cells.size(); ++place) {
    addLinkToNext(d, place);
  }
  const std::size_t count = d.order.cells.size();
  if (count > 0 && !d.order.stopped) {
    if (d.order.end >= 0) {
      addBackLink(d, count - 1,
                  static_cast<std::size_t>(d.order.placeOf[static_cast<std::size_t>(d.order.end)]));
    } else {
      addLinkToEnd(d, count - 1);
    }
  }
  if (!entry.empty()) {
    addEntry(d, entry);
  }
  if (count > 0) {
    addRear(d, d.layout.bottom(count - 1));
  } else if (d.order.end == nullLink) {
    const int x = entry.empty() ? 0 : textWidth("front") + 16;
    d.items.push_back(
        Item{prefix + "empty", Glyph::note, x, d.layout.top + 14, 0, 0, "empty", "empty"});
  }
  PartDrawing drawing;
  drawing.description = chainWordsOf(d, entry);
  drawing.items = std::move(d.items);
  fitToItems(drawing);
  return drawing;
}

} // namespace walkthrough
