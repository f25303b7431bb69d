// The figures of objects in memory: each object's box, name, address and pointer, laid out in
// rows, or the lines a program wrote.
#include "walkthrough/figures/memory_figure.hpp"

#include "common/pointer_form.hpp"
#include "walkthrough/figures/chain_figure.hpp"
#include "walkthrough/figures/figure.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace walkthrough {

namespace memory_figure {

using chain_figure::addressBand;
using chain_figure::addressRoom;
using chain_figure::boxHeight;
using chain_figure::boxPadding;
using chain_figure::fitToItems;
using chain_figure::joinedClauses;
using chain_figure::linkLength;
using chain_figure::linkOf;
using chain_figure::mostBoxesInRow;
using chain_figure::rowGap;
using chain_figure::tailRoom;
using chain_figure::uniqueKey;
using chain_figure::valueText;
using chain_figure::widestPart;
using chain_figure::widthWithAddressRoom;

namespace {

// Returns what the text alternative calls object `i` of `part`: its label, else its value.
// Constant time.
std::string objectName(const Part& part, std::size_t i) {
  const Cell& cell = part.cells[i];
  return cell.label.empty() ? valueText(part, cell.value) : cell.label;
}

// Returns the name of the object the pointers of the named objects of `part` are meant for:
// the first named object that is no pointer (its next is null). Linear in the objects.
std::string pointeeName(const Part& part) {
  for (const Cell& cell : part.cells) {
    if (!cell.label.empty() && cell.next == nullLink) {
      return cell.label;
    }
  }
  return "an object here";
}

// Returns what the named object `i` of `part` holds, in words: its value, or, for a pointer
// (its next set, `next` as followed), the address it holds and the object it points at ("0x10,
// the address of NAME: an arrow to NAME"), or that it holds none of theirs ("no address of
// NAME (?)", NAME the object it is meant for, with what the part names it in place of "?").
// Linear in the objects.
std::string heldWords(const Part& part, std::size_t i, int next, const MemoryObject& object) {
  if (next >= 0) {
    const std::string target = objectName(part, static_cast<std::size_t>(next));
    return object.inside + ", the address of " + target + ": an arrow to " + target;
  }
  if (next == elsewhere) {
    return "no address of " + pointeeName(part) + " (" + outsideLabel(part) + ")";
  }
  return valueText(part, part.cells[i].value);
}

// Returns object `i` of the memory part `part` as its role shows it: an object at its address,
// its value inside (a pointer the address it holds, or outsideLabel), named by its label where
// it has one; a released cell, its value and the address it had, never its links; a cell just
// made with its next null; the call at work, its label and the address it was given; a cell taken
// out, as the cell of its value. Linear in the objects for a named pointer, else constant time.
MemoryObject memoryObjectOf(const Part& part, std::size_t i) {
  const Cell& cell = part.cells[i];
  const std::string address = common::pointerForm(cell.address);
  const std::string value = valueText(part, cell.value);
  const int next = linkOf(cell.next, part.cells.size());
  MemoryObject object{"", value, cell.address != 0 ? address : "", "cell", "", false};
  if (next >= 0 || next == elsewhere) {
    object.inside = next >= 0
                        ? common::pointerForm(part.cells[static_cast<std::size_t>(next)].address)
                        : outsideLabel(part);
  }
  const std::string at = cell.address != 0 ? " at " + address : "";
  switch (part.role) {
  case Role::released:
    object.classes = "cell freed";
    object.words = "released " + address + ", which held " + value;
    break;
  case Role::made:
    object.nullNext = next == nullLink;
    object.words = "a new cell at " + address + " holding " + value + ", its next null";
    break;
  case Role::call:
    object.inside = cell.label;
    object.under = "given " + address;
    object.words = cell.label + " at work, given " + address;
    break;
  case Role::takenOut:
    object.words = "the cell of " + value + at;
    break;
  case Role::objects:
  case Role::lines:
    object.name = cell.label;
    object.words = cell.label.empty() ? value + at
                                      : cell.label + " at " + address + " holds " +
                                            heldWords(part, i, next, object);
    break;
  }
  return object;
}

// Returns the key of object `i`: "o" and its address where it is a cell told by one (not the
// call at work, whose address is the one it was given), else "o" and its number. Constant time.
std::string objectKeyOf(const Part& part, std::size_t i) {
  const Cell& cell = part.cells[i];
  if (cell.address != 0 && part.role != Role::call) {
    return "o" + common::pointerForm(cell.address);
  }
  return "o" + std::to_string(i);
}

// Returns the drawing of lines written: one line each, what it shows (its label), then the
// address written, in a column of its own as the console writes them. Linear in the lines.
PartDrawing drawLinesWritten(const Part& part, const std::string& prefix) {
  PartDrawing drawing;
  const int column = 17 * charWidth;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < part.cells.size(); ++i) {
    const std::string& shows = part.cells[i].label;
    const std::string address = common::pointerForm(part.cells[i].address);
    const int y = static_cast<int>(i) * lineHeight + textHeight;
    const std::string key = prefix + "line" + std::to_string(i + 1);
    drawing.items.push_back(Item{key, Glyph::note, 0, y, 0, 0, "line", shows});
    drawing.items.push_back(
        Item{key + ".address", Glyph::note, column, y, 0, 0, "address", address});
    words.push_back("line " + std::to_string(i + 1) + ", the " + shows + ", " + address);
  }
  fitToItems(drawing);
  drawing.description = words.empty() ? "no line yet." : joinedClauses(words) + ".";
  return drawing;
}

// Returns the layout of `objects`: boxes as wide as the widest text needs, as many to a row as
// fit in widestPart, at most mostBoxesInRow. Linear in the number of objects.
MemoryLayout memoryLayoutOf(const std::vector<MemoryObject>& objects) {
  MemoryLayout layout;
  bool named = false;
  for (const MemoryObject& object : objects) {
    layout.width = std::max({layout.width, textWidth(object.inside) + boxPadding,
                             widthWithAddressRoom(object.under) + 8, textWidth(object.name) + 8});
    if (!object.under.empty()) {
      // An object at an address may hold one too (a pointer): room for either at its longest.
      layout.width = std::max(layout.width, addressRoom() + boxPadding);
    }
    named = named || !object.name.empty();
  }
  layout.top = named ? nameBand : 0;
  layout.pitch = boxHeight + addressBand + rowGap + layout.top;
  const int fitting = (widestPart - tailRoom() + objectGap) / (layout.width + objectGap);
  layout.perRow = std::max(1, std::min(mostBoxesInRow, fitting));
  return layout;
}

// Adds the arrow of object `i`'s pointer: to the box of the object it points at (from the right
// side into the left one along a row, a loop under the row back to an earlier one, straight
// between rows), or to "null" for a new cell's next. A pointer to no object of the part has no
// arrow: its box holds outsideLabel. Constant time.
void addPointer(PartDrawing& drawing, const Part& part, const MemoryLayout& l,
                const std::vector<std::string>& keys, const MemoryObject& object, std::size_t i) {
  const int next = linkOf(part.cells[i].next, part.cells.size());
  const int right = l.x(i) + l.width;
  const int middle = l.y(i) + boxHeight / 2;
  if (next >= 0) {
    const std::size_t t = static_cast<std::size_t>(next);
    Item arrow{keys[i] + ".next",      Glyph::arrow,   right, middle, l.x(t),
               l.y(t) + boxHeight / 2, "link pointer", ""};
    if (l.y(t) == l.y(i) && l.x(t) <= l.x(i)) {
      arrow =
          Item{keys[i] + ".next",    Glyph::loop,        l.x(i) + l.width / 2, l.y(i) + boxHeight,
               l.x(t) + l.width / 4, l.y(t) + boxHeight, "link pointer",       ""};
    } else if (l.y(t) != l.y(i)) {
      const bool down = l.y(t) > l.y(i);
      arrow.x1 = l.x(i) + l.width / 2;
      arrow.y1 = down ? l.y(i) + boxHeight + addressBand : l.y(i) - l.top;
      arrow.x2 = l.x(t) + l.width / 2;
      arrow.y2 = down ? l.y(t) - l.top : l.y(t) + boxHeight + addressBand;
    }
    drawing.items.push_back(arrow);
  } else if (object.nullNext) {
    drawing.items.push_back(Item{keys[i] + ".next", Glyph::arrow, right, middle, right + linkLength,
                                 middle, "link", ""});
    drawing.items.push_back(Item{keys[i] + ".end", Glyph::label,
                                 right + linkLength + 2 + textWidth("null") / 2, middle + 4, 0, 0,
                                 "null", "null"});
  }
}

// Adds the items of object `i` of `objects`, keyed `keys[i]`: its box with its marks from
// `marks` as classes, its name above it, its address under it and its pointer's arrow. Constant
// time, besides the marks.
void addObject(PartDrawing& drawing, const Part& part, const MemoryLayout& l,
               const std::vector<std::string>& keys, const std::vector<MemoryObject>& objects,
               std::size_t i, const std::vector<Mark>& marks) {
  const MemoryObject& object = objects[i];
  const int x = l.x(i);
  const int y = l.y(i);
  drawing.items.push_back(Item{keys[i], Glyph::box, x, y, x + l.width, y + boxHeight,
                               object.classes + markClassesOf(marks, static_cast<int>(i)),
                               object.inside});
  if (!object.name.empty()) {
    drawing.items.push_back(Item{keys[i] + ".name", Glyph::label, x + l.width / 2, y - 6, 0, 0,
                                 "object-name", object.name});
  }
  if (!object.under.empty()) {
    drawing.items.push_back(Item{keys[i] + ".address", Glyph::label, x + l.width / 2,
                                 y + boxHeight + 13, 0, 0, "address", object.under});
  }
  if (object.classes == "cell") {
    addPointer(drawing, part, l, keys, object, i);
  }
}

} // namespace

} // namespace memory_figure

PartDrawing drawMemoryFigure(const Part& part, const std::string& prefix,
                             const std::vector<Mark>& marks) {
  using namespace memory_figure;
  if (part.role == Role::lines) {
    return drawLinesWritten(part, prefix);
  }
  PartDrawing drawing;
  if (part.cells.empty()) {
    drawing.items.push_back(Item{prefix + "empty", Glyph::note, 0, textHeight, 0, 0, "empty",
                                 part.role == Role::released ? "none yet" : "none"});
    fitToItems(drawing);
    drawing.description = "none.";
    return drawing;
  }
  std::vector<MemoryObject> objects;
  std::vector<std::string> keys;
  std::set<std::string> used;
  for (std::size_t i = 0; i < part.cells.size(); ++i) {
    objects.push_back(memoryObjectOf(part, i));
    keys.push_back(prefix + uniqueKey(used, objectKeyOf(part, i), static_cast<int>(i)));
  }
  const MemoryLayout layout = memoryLayoutOf(objects);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    addObject(drawing, part, layout, keys, objects, i, marks);
    words.push_back(objects[i].words + markWordsOf(marks, static_cast<int>(i)));
  }
  fitToItems(drawing);
  drawing.description = joinedClauses(words) + ".";
  return drawing;
}

} // namespace walkthrough
