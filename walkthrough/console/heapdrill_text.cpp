// The console's text of a walk of heapdrill: the heap's slots and tree, its landmarks and one
// step's drawing (heapdrill_text.hpp).
#include "walkthrough/console/heapdrill_text.hpp"

#include "walkthrough/console/draw_tree.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/heapdrill_walk.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough::heapdrill_text {

// What the drawing reads of a heap part, as the walk takes it.
using heapdrill_walk::elementsOf;
using heapdrill_walk::slotOf;

namespace {

// Returns "slot S" or "slots S1, S2 and S3". Linear in their number.
std::string slotList(const std::vector<std::int32_t>& slots) {
  std::string text = slots.size() == 1 ? "slot " : "slots ";
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i > 0) {
      text += i + 1 == slots.size() ? " and " : ", ";
    }
    text += std::to_string(slots[i]);
  }
  return text;
}

// The drawing of a heap part: its slots in rows, the marks of a step, the tree of its elements.

// One column of the slot drawing: a slot's number over its value, right-aligned in `width`.
struct SlotColumn {
  std::int32_t slot;
  std::size_t width;
};

// Returns how many columns `value` takes written in decimal, its sign included. Constant time.
std::size_t decimalWidth(std::int32_t value) {
  char digits[12];
  return static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr -
                                  digits);
}

// Writes `value` in decimal into `line` so that it ends just before column `end`, over what
// was there. Constant time.
void writeRightAligned(std::string& line, std::size_t end, std::int32_t value) {
  char digits[12];
  const char* const last = std::to_chars(digits, digits + sizeof digits, value).ptr;
  std::copy(static_cast<const char*>(digits), last,
            line.begin() + static_cast<std::ptrdiff_t>(end) - (last - digits));
}

// The rows of the slot drawing of a heap part: slot 0 first, in a column as wide as its value,
// then slots 1 to n in columns all as wide as the widest element (or slot number), as many to a
// row as fit in 80 columns after the labels. The rows are worked out from the widths alone, so
// that a step drawing only its marked rows of a heap of 999 lays out no other row.
struct SlotRows {
  std::int32_t size = 0;        // the elements, slots 1 to size
  std::size_t width = 0;        // the columns of slots 1 to size
  std::size_t firstWidth = 0;   // the column of slot 0
  std::int32_t firstRowEnd = 0; // the last slot of the first row
  std::int32_t perRow = 1;      // the slots of every row after the first

  // Returns the row slot `slot` stands in, from 0. Constant time.
  std::int32_t rowOf(std::int32_t slot) const {
    return slot <= firstRowEnd ? 0 : 1 + (slot - firstRowEnd - 1) / perRow;
  }
  // Returns how many rows there are. Constant time.
  std::int32_t count() const { return rowOf(size) + 1; }
  // Returns the first and the last slot of row `row`. Constant time.
  std::int32_t first(std::int32_t row) const {
    return row == 0 ? 0 : firstRowEnd + 1 + (row - 1) * perRow;
  }
  std::int32_t last(std::int32_t row) const {
    return std::min(row == 0 ? firstRowEnd : first(row) + perRow - 1, size);
  }
  // Returns the columns of row `row`. Linear in its slots.
  std::vector<SlotColumn> columns(std::int32_t row) const {
    std::vector<SlotColumn> columns;
    columns.reserve(static_cast<std::size_t>(last(row) - first(row) + 1));
    for (std::int32_t slot = first(row); slot <= last(row); ++slot) {
      columns.push_back(SlotColumn{slot, slot == 0 ? firstWidth : width});
    }
    return columns;
  }
};

// Returns the rows of the slot drawing of `part`. Linear in the number of elements, for the
// least and the greatest of them: the widest value is one of the two.
SlotRows slotRowsOf(const Part& part) {
  SlotRows rows;
  rows.size = elementsOf(part);
  std::int32_t least = 0;
  std::int32_t greatest = 0;
  for (std::int32_t slot = 1; slot <= rows.size; ++slot) {
    least = std::min(least, slotOf(part, slot));
    greatest = std::max(greatest, slotOf(part, slot));
  }
  rows.width = std::max({decimalWidth(rows.size), decimalWidth(least), decimalWidth(greatest)});
  rows.firstWidth = decimalWidth(slotOf(part, 0));
  const std::size_t labelWidth = std::string("value").size();
  // The first row holds slot 0 and as many slots after it as fit: some always do, since the
  // widest number takes 11 columns and the label with slot 0 at most 17.
  const std::size_t firstUsed = labelWidth + 1 + rows.firstWidth;
  rows.firstRowEnd = static_cast<std::int32_t>((lineWidth - firstUsed) / (1 + rows.width));
  rows.perRow = static_cast<std::int32_t>((lineWidth - labelWidth) / (1 + rows.width));
  return rows;
}

// One row of the slot drawing as it was last drawn: the layout and the values it was drawn from
// (its first and last slot, the width of slot 0's column and of the others'), and its two
// lines, the slot numbers over their values.
struct DrawnRow {
  std::int32_t first = 0;
  std::int32_t last = -1;
  std::size_t firstWidth = 0;
  std::size_t width = 0;
  std::vector<std::int32_t> values;
  std::string slots;
  std::string valueLine;
};

// Returns the rows of the slot drawing drawn last, by their place in the drawing. A heap of 999
// elements is drawn whole at each heading and landmark of a walk, two thousand numbers a step,
// while a step changes a few slots: a row whose layout and values are those it was drawn from
// is written as it was, and only the others are laid out again. Each row is checked against
// what it was drawn from before it is used, so it never stands for another.
std::vector<DrawnRow>& drawnRows() {
  static std::vector<DrawnRow> rows;
  return rows;
}

// Tells whether `kept` was drawn from row `row` of `rows` of `part`: the same slots in columns
// of the same widths, holding the same values. Linear in the row's width.
bool drawnFrom(const DrawnRow& kept, const Part& part, const SlotRows& rows, std::int32_t row) {
  const std::int32_t first = rows.first(row);
  const std::int32_t last = rows.last(row);
  const std::size_t count = static_cast<std::size_t>(last - first + 1);
  return kept.first == first && kept.last == last && kept.firstWidth == rows.firstWidth &&
         kept.width == rows.width && kept.values.size() == count &&
         std::memcmp(kept.values.data(), part.slots.data() + first, count * sizeof(std::int32_t)) ==
             0;
}

// Lays out the two lines of row `row` of `rows` of `part` into `kept`: the slot numbers over
// their values. Linear in the row's width: each line is laid out blank at its full width and
// each number written into its column in place.
void drawRow(DrawnRow& kept, const Part& part, const SlotRows& rows, std::int32_t row) {
  const std::vector<SlotColumn> columns = rows.columns(row);
  std::size_t width = std::string("value").size();
  for (const SlotColumn& column : columns) {
    width += 1 + column.width;
  }
  kept.first = rows.first(row);
  kept.last = rows.last(row);
  kept.firstWidth = rows.firstWidth;
  kept.width = rows.width;
  kept.values.clear();
  kept.slots = "slot " + std::string(width - 5, ' ');
  kept.valueLine = "value" + std::string(width - 5, ' ');
  std::size_t end = 5; // where the column being written ends
  for (const SlotColumn& column : columns) {
    end += 1 + column.width;
    kept.values.push_back(slotOf(part, column.slot));
    writeRightAligned(kept.slots, end, column.slot);
    writeRightAligned(kept.valueLine, end, kept.values.back());
  }
}

// Writes row `row` of the slot drawing `rows` of `part`: the slot numbers over their values (as
// drawn before, where nothing of them changed since) and, where `marked` names some of its
// slots, a line of carets under their values. Linear in the row's width.
void writeSlotRow(std::ostream& out, const Part& part, const SlotRows& rows, std::int32_t row,
                  const std::vector<std::int32_t>& marked) {
  std::vector<DrawnRow>& drawn = drawnRows();
  const std::size_t index = static_cast<std::size_t>(row);
  if (drawn.size() <= index) {
    drawn.resize(index + 1);
  }
  DrawnRow& kept = drawn[index];
  if (!drawnFrom(kept, part, rows, row)) {
    drawRow(kept, part, rows, row);
  }
  out << kept.slots << std::endl << kept.valueLine << std::endl;
  const bool holdsMark = std::any_of(marked.begin(), marked.end(),
                                     [&](std::int32_t slot) { return rows.rowOf(slot) == row; });
  if (!holdsMark) {
    return;
  }
  std::string carets(kept.slots.size(), ' ');
  std::size_t end = 5;      // where the column being written ends
  std::size_t caretEnd = 0; // where the last caret ends
  for (std::int32_t slot = kept.first; slot <= kept.last; ++slot) {
    end += 1 + (slot == 0 ? kept.firstWidth : kept.width);
    if (std::find(marked.begin(), marked.end(), slot) != marked.end()) {
      const std::size_t digits =
          decimalWidth(kept.values[static_cast<std::size_t>(slot - kept.first)]);
      std::fill_n(carets.begin() + static_cast<std::ptrdiff_t>(end - digits), digits, '^');
      caretEnd = end;
    }
  }
  carets.resize(caretEnd);
  out << carets << std::endl;
}

// Returns the slots of `part` that `marks` name (marks of part 0 only), in slot order, each
// once. Linear in the number of marks.
std::vector<std::int32_t> markedSlots(const Part& part, const std::vector<Mark>& marks) {
  std::vector<std::int32_t> slots;
  for (const Mark& mark : marks) {
    if (mark.part == 0 && mark.cell >= 0 && mark.cell <= elementsOf(part)) {
      slots.push_back(mark.cell);
    }
  }
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

// The writing of the rows of a slot drawing one after another: rows apart by an empty line, and
// each run of rows left out said in one line "(slots A to B left out)" in their place.
struct SlotRowsWriter {
  std::ostream& out;
  bool first = true;                       // no row or line is written yet
  std::optional<std::int32_t> leftOutFrom; // the first slot of the run left out, if there is one
  std::int32_t leftOutTo = 0;              // the last slot of that run

  explicit SlotRowsWriter(std::ostream& to) : out(to) {}

  // Writes the empty line that parts what comes next from what came before. Constant time.
  void separate() {
    if (!first) {
      out << std::endl;
    }
    first = false;
  }
  // Adds the row of slots `from` to `to` to the run of rows left out. Constant time.
  void leaveOut(std::int32_t from, std::int32_t to) {
    if (!leftOutFrom) {
      leftOutFrom = from;
    }
    leftOutTo = to;
  }
  // Writes the line that says which slots the run of rows left out held, where there is such a
  // run, and ends it. Constant time.
  void sayLeftOut() {
    if (leftOutFrom) {
      separate();
      out << "("
          << (*leftOutFrom == leftOutTo ? "slot "
                                        : "slots " + std::to_string(*leftOutFrom) + " to ")
          << leftOutTo << " left out)" << std::endl;
      leftOutFrom.reset();
    }
  }
};

// Writes the slots of `part` as rows of slot numbers over their values, rows apart by an empty
// line, carets under the values of the slots `marks` name. Where `onlyMarkedRows` is set, a row
// without a marked slot is left out, each run of them said in one line "(slots A to B left
// out)". Linear in the number of elements, for their widths, and in the rows drawn.
void drawHeapSlots(std::ostream& out, const Part& part, const std::vector<Mark>& marks,
                   bool onlyMarkedRows) {
  const std::vector<std::int32_t> marked = markedSlots(part, marks);
  const SlotRows rows = slotRowsOf(part);
  std::vector<bool> holdsMark(static_cast<std::size_t>(rows.count()), false);
  for (const std::int32_t slot : marked) {
    holdsMark[static_cast<std::size_t>(rows.rowOf(slot))] = true;
  }
  SlotRowsWriter writer(out);
  for (std::int32_t row = 0; row < rows.count(); ++row) {
    if (onlyMarkedRows && !holdsMark[static_cast<std::size_t>(row)]) {
      writer.leaveOut(rows.first(row), rows.last(row));
      continue;
    }
    writer.sayLeftOut();
    writer.separate();
    writeSlotRow(out, part, rows, row, marked);
  }
  writer.sayLeftOut();
}

// A heap part as drawSideways sees it: the handle is a slot number, slot 1 the root; a slot
// that a mark names is labelled with what the step did to it.
struct HeapPartView {
  using Handle = std::int32_t;
  const Part* part;
  const std::vector<Mark>* marks;

  static Handle root() { return 1; }
  static Handle none() { return 0; }
  bool present(Handle slot) const { return slot >= 1 && slot <= elementsOf(*part); }
  static Handle left(Handle slot) { return 2 * slot; }
  static Handle right(Handle slot) { return 2 * slot + 1; }
  std::string label(Handle slot, Handle) const {
    std::string text = std::to_string(slotOf(*part, slot)) + " (slot " + std::to_string(slot) + ")";
    for (const Mark& mark : *marks) {
      if (mark.part == 0 && mark.cell == slot) {
        text += std::string(" <- ") + nameOf(mark.touch);
        break;
      }
    }
    return text;
  }
};

// Writes what the marks of a heap step were, "^ exchanged: slots 2 and 5", one clause per kind
// of touch in the order they first come, or nothing without marks. Linear in their number.
void writeMarkKey(std::ostream& out, const Part& part, const std::vector<Mark>& marks) {
  std::vector<Touch> touches;
  for (const Mark& mark : marks) {
    if (std::find(touches.begin(), touches.end(), mark.touch) == touches.end()) {
      touches.push_back(mark.touch);
    }
  }
  std::string text;
  for (const Touch touch : touches) {
    std::vector<Mark> ofTouch;
    std::copy_if(marks.begin(), marks.end(), std::back_inserter(ofTouch),
                 [touch](const Mark& mark) { return mark.touch == touch; });
    const std::vector<std::int32_t> slots = markedSlots(part, ofTouch);
    if (slots.empty()) {
      continue;
    }
    text += (text.empty() ? "^ " : "; ") + std::string(nameOf(touch)) + ": " + slotList(slots);
  }
  if (!text.empty()) {
    say(out, text);
  }
}

} // namespace

void drawHeapPart(std::ostream& out, const Part& part, const std::vector<Mark>& marks,
                  bool onlyMarkedRows) {
  const std::int32_t size = elementsOf(part);
  drawHeapSlots(out, part, marks, onlyMarkedRows && !marks.empty() && size > largestHeapTree);
  writeMarkKey(out, part, marks);
  out << std::endl;
  if (size == 0) {
    out << "(empty heap)" << std::endl;
  } else if (size > largestHeapTree) {
    out << "(more than " << largestHeapTree << " elements: the slots alone)" << std::endl;
  } else {
    drawSideways(out, HeapPartView{&part, &marks}, "(empty heap)");
  }
}

void writeLandmarks(std::ostream& out, const Walk& walk) {
  std::string opening;
  for (const std::string& sentence : walk.opening) {
    opening += (opening.empty() ? "" : " ") + sentence;
  }
  say(out, opening);
  for (const Step& step : walk.steps) {
    if (!step.landmark) {
      continue;
    }
    out << std::endl;
    say(out, step.words);
    out << std::endl;
    drawHeapPart(out, step.snapshot.parts.at(0), step.marks, false);
  }
}

void drawStep(std::ostream& out, const Step& step) {
  for (const Part& part : step.snapshot.parts) {
    drawHeapPart(out, part, step.marks, true);
  }
}

} // namespace walkthrough::heapdrill_text
