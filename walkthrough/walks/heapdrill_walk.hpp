// The walkthrough of heapdrill: the array min-heap after each operation of a script, each
// insertion of a value and each removal of the smallest element, shown as its slots with their
// numbers (slot 0 and its sentinel first) and, up to 31 elements, as the tree those slots form
// (slot i's children are slots 2i and 2i + 1), with the exchanges of each sift. Without a
// script the walk is heapdrill's worked example: 4 9 1 7 3 inserted, then one removal.
//
// The walk is recorded through heapdrill's own insert and remove: a HeapRecorder passed to them
// as their watcher makes a step of every store, every exchange of swim and sink and every
// comparison that stops a sift, with a snapshot of the slots just after it. The sentence that
// sums up each whole operation (its landmark) is composed from those steps alone, and so is the
// question a quiz asks before it: the slot an inserted value comes to rest in, the value a
// removal answers (what remove returned) and, on the step where sink stops, the slot the moved
// element comes to rest in. The renderers draw recorded steps only.
#pragma once

#include "common/trace.hpp"
#include "heapdrill/heapdrill.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/draw_tree.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The most elements drawn as a tree: five full levels fit in 80 columns.
inline constexpr std::int32_t largestHeapTree = 31;

// The header whose operations the walk of heapdrill takes.
inline const char* const heapdrillHeader = "heapdrill/heapdrill.hpp";

// A heap part: slots[i] is slot i, slot 0 the sentinel, slots 1 to n the elements.

// Returns the number of elements of a heap part: its slots but slot 0. Constant time.
inline std::int32_t elementsOf(const Part& part) {
  return static_cast<std::int32_t>(part.slots.size()) - 1;
}

// Returns the value of slot `slot` of a heap part. Constant time.
inline std::int32_t slotOf(const Part& part, std::int32_t slot) {
  return part.slots[static_cast<std::size_t>(slot)];
}

// Returns the part "heap" of heapdrill's program-wide heap as it is now: slots 0 to heapSize
// (a size outside 0 to 999 taken as the nearest of them) and heapSize as its count. Linear in
// the number of elements.
inline Part takeHeap() {
  Part part;
  part.name = "heap";
  part.shape = Shape::heap;
  const std::int32_t size = std::clamp(heapdrill::heapSize, 0, heapdrill::capacity);
  part.slots.assign(heapdrill::heap, heapdrill::heap + size + 1);
  part.count = heapdrill::heapSize;
  return part;
}

// Returns "V (slot S)" for the value `value` in slot `slot`, never broken across lines.
// Constant time.
inline std::string inSlot(std::int32_t value, std::int32_t slot) {
  const std::string space(1, unbrokenSpace);
  return std::to_string(value) + space + "(slot" + space + std::to_string(slot) + ")";
}

// Returns "slot S", never broken across lines. Constant time.
inline std::string slotWord(std::int32_t slot) {
  return "slot" + std::string(1, unbrokenSpace) + std::to_string(slot);
}

// Returns `text` with its first letter in capitals. Linear in its length.
inline std::string capitalised(std::string text) {
  if (!text.empty()) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  }
  return text;
}

// Returns "slot S" or "slots S1, S2 and S3". Linear in their number.
inline std::string slotList(const std::vector<std::int32_t>& slots) {
  std::string text = slots.size() == 1 ? "slot " : "slots ";
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i > 0) {
      text += i + 1 == slots.size() ? " and " : ", ";
    }
    text += std::to_string(slots[i]);
  }
  return text;
}

// Returns whether the child of a sift down in slot `child`, whose value before the step was
// `value`, has a sibling of the same value: then sink took the left one of two equal children.
// `part` is the heap after the step; the sibling was not touched. Constant time.
inline bool hasEqualSibling(const Part& part, std::int32_t child, std::int32_t value) {
  const std::int32_t sibling = child % 2 == 0 ? child + 1 : child - 1;
  return sibling <= elementsOf(part) && slotOf(part, sibling) == value;
}

// Returns how a sift down names the child that sink chose, in slot `child`, whose value before
// the step was `value`: "its only child V (slot C)", "its smaller child V (slot C)" or, of two
// equal children, "its two children are equal, and the left one, V (slot C),". `part` is the
// heap after the step. Constant time.
inline std::string chosenChild(const Part& part, std::int32_t child, std::int32_t value) {
  if (hasEqualSibling(part, child, value)) {
    return "its two children are equal, and the left one, " + inSlot(value, child) + ",";
  }
  const std::int32_t sibling = child % 2 == 0 ? child + 1 : child - 1;
  return (sibling > elementsOf(part) ? "its only child " : "its smaller child ") +
         inSlot(value, child);
}

// The drawing of a heap part: its slots in rows, the marks of a step, the tree of its elements.

// One column of the slot drawing: a slot's number over its value, right-aligned in `width`.
struct SlotColumn {
  std::int32_t slot;
  std::size_t width;
};

// Returns the rows of the slot drawing of `part`: slot 0 first, in a column as wide as its
// value, then slots 1 to n in columns all as wide as the widest element (or slot number), as
// many to a row as fit in 80 columns after the labels. Linear in the number of elements.
inline std::vector<std::vector<SlotColumn>> slotRows(const Part& part) {
  const std::int32_t size = elementsOf(part);
  std::size_t width = std::to_string(size).size();
  for (std::int32_t slot = 1; slot <= size; ++slot) {
    width = std::max(width, std::to_string(slotOf(part, slot)).size());
  }
  const std::size_t labelWidth = std::string("value").size();
  std::vector<std::vector<SlotColumn>> rows(1);
  rows[0].push_back(SlotColumn{0, std::to_string(slotOf(part, 0)).size()});
  std::size_t used = labelWidth + 1 + rows[0][0].width;
  for (std::int32_t slot = 1; slot <= size; ++slot) {
    if (used + 1 + width > lineWidth) {
      rows.emplace_back();
      used = labelWidth;
    }
    rows.back().push_back(SlotColumn{slot, width});
    used += 1 + width;
  }
  return rows;
}

// Writes one row of the slot drawing: the slot numbers over their values and, where `marked`
// names some of its slots, a line of carets under their values. Linear in the row's width.
inline void writeSlotRow(std::ostream& out, const Part& part, const std::vector<SlotColumn>& row,
                         const std::vector<std::int32_t>& marked) {
  std::string slots = "slot ";
  std::string values = "value";
  std::string carets = "     ";
  for (const SlotColumn& column : row) {
    const std::string number = std::to_string(column.slot);
    const std::string value = std::to_string(slotOf(part, column.slot));
    slots += std::string(column.width + 1 - number.size(), ' ') + number;
    values += std::string(column.width + 1 - value.size(), ' ') + value;
    const bool isMarked = std::find(marked.begin(), marked.end(), column.slot) != marked.end();
    carets += std::string(column.width + 1 - value.size(), ' ') +
              std::string(value.size(), isMarked ? '^' : ' ');
  }
  out << slots << std::endl << values << std::endl;
  const std::size_t end = carets.find_last_not_of(' ');
  if (end != std::string::npos) {
    out << carets.substr(0, end + 1) << std::endl;
  }
}

// Returns the slots of `part` that `marks` name (marks of part 0 only), in slot order, each
// once. Linear in the number of marks.
inline std::vector<std::int32_t> markedSlots(const Part& part, const std::vector<Mark>& marks) {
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

// Writes the slots of `part` as rows of slot numbers over their values, rows apart by an empty
// line, carets under the values of the slots `marks` name. Where `onlyMarkedRows` is set, a row
// without a marked slot is left out, each run of them said in one line "(slots A to B left
// out)". Linear in the number of elements.
inline void drawHeapSlots(std::ostream& out, const Part& part, const std::vector<Mark>& marks,
                          bool onlyMarkedRows) {
  const std::vector<std::int32_t> marked = markedSlots(part, marks);
  const std::vector<std::vector<SlotColumn>> rows = slotRows(part);
  const auto holdsMark = [&marked](const std::vector<SlotColumn>& row) {
    return std::any_of(row.begin(), row.end(), [&marked](const SlotColumn& column) {
      return std::find(marked.begin(), marked.end(), column.slot) != marked.end();
    });
  };
  std::optional<std::int32_t> leftOutFrom;
  std::int32_t leftOutTo = 0;
  bool first = true;
  const auto separate = [&out, &first]() {
    if (!first) {
      out << std::endl;
    }
    first = false;
  };
  const auto sayLeftOut = [&]() {
    if (leftOutFrom) {
      separate();
      out << "("
          << (*leftOutFrom == leftOutTo ? "slot "
                                        : "slots " + std::to_string(*leftOutFrom) + " to ")
          << leftOutTo << " left out)" << std::endl;
      leftOutFrom.reset();
    }
  };
  for (const std::vector<SlotColumn>& row : rows) {
    if (onlyMarkedRows && !holdsMark(row)) {
      if (!leftOutFrom) {
        leftOutFrom = row.front().slot;
      }
      leftOutTo = row.back().slot;
      continue;
    }
    sayLeftOut();
    separate();
    writeSlotRow(out, part, row, marked);
  }
  sayLeftOut();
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
inline void writeMarkKey(std::ostream& out, const Part& part, const std::vector<Mark>& marks) {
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

// Draws a heap part with the marks of one step: its slots (only the rows holding a marked slot
// where `onlyMarkedRows` is set, the step marks some and the heap has more than 31 elements),
// the key to the marks, then, after an empty line, the tree the elements form, drawn sideways
// with the right child above, for at most 31 elements; an empty heap says so in place of the
// tree. Linear in the number of elements.
inline void drawHeapPart(std::ostream& out, const Part& part, const std::vector<Mark>& marks,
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

// The recording of the walk through heapdrill's operations.

// Returns the question of where `value` comes to rest in a heap of `size` elements, answered by
// `slot`. Constant time.
inline Question restingQuestion(std::int32_t value, std::int32_t size, std::int32_t slot) {
  Question question;
  question.ask = "In which slot does " + std::to_string(value) +
                 " come to rest, as a slot number from 1 to " + std::to_string(size) + "?";
  question.form = Question::Form::number;
  question.answer = std::to_string(slot);
  return question;
}

// The watcher heapdrill's insert and remove are given by the walk: after each numbered step it
// appends to the walk a step with a snapshot of the heap, the marks of the slots the step
// compared or exchanged, its words and its citation. It only reads the heap. Each step costs a
// copy of the slots, linear in the number of elements.
struct HeapRecorder {
  Walk* walk; // the walk the steps are appended to

  // Records the step `step`, which touched the slots `slots` (none, one or two). Linear in the
  // number of elements.
  template <typename... Slots> void operator()(const common::StepOf& step, Slots... slots) {
    record(step, std::vector<std::int32_t>{static_cast<std::int32_t>(slots)...});
  }

  // Records the step `step` of heapdrill, which touched the slots `touched`: an exchange or the
  // comparison that stops a sift marks both slots. Linear in the number of elements.
  void record(const common::StepOf& step, const std::vector<std::int32_t>& touched) {
    Step recorded;
    recorded.snapshot.parts.push_back(takeHeap());
    recorded.citation = Citation{heapdrillHeader, step.operation, step.number};
    const std::string operation = step.operation;
    const bool exchange =
        (operation == "swim" && step.number == 1) || (operation == "sink" && step.number == 3);
    const bool stopsBetweenTwo = touched.size() == 2 && !exchange;
    if (exchange || stopsBetweenTwo) {
      for (const std::int32_t slot : touched) {
        recorded.marks.push_back(
            Mark{exchange ? Touch::exchanged : Touch::compared, 0, static_cast<int>(slot)});
      }
    }
    recorded.words = wordsOf(operation, step.number, recorded.snapshot.parts[0], touched);
    // Where sink stops, the element moved into slot 1 has come to rest in the slot it holds:
    // asked of a heap of more than one element, where the slot is not the only one.
    const Part& heap = recorded.snapshot.parts[0];
    if (operation == "sink" && (step.number == 2 || step.number == 4) && elementsOf(heap) > 1) {
      recorded.question = restingQuestion(slotOf(heap, touched[0]), elementsOf(heap), touched[0]);
    }
    walk->steps.push_back(std::move(recorded));
  }

  // Returns the words of step `number` of `operation`, read off the heap `heap` just after it
  // and the slots it touched. Constant time.
  std::string wordsOf(const std::string& operation, int number, const Part& heap,
                      const std::vector<std::int32_t>& touched) const {
    const auto valueIn = [&heap](std::int32_t slot) { return std::to_string(slotOf(heap, slot)); };
    if (operation == "insert" && number == 1) {
      return "The heap is full: insert takes nothing.";
    }
    if (operation == "insert") {
      return "Insert " + valueIn(touched[0]) + ": it goes into " + slotWord(touched[0]) +
             ", the first free one.";
    }
    if (operation == "remove" && number == 1) {
      return "The heap is empty: remove changes nothing and answers the sentinel " +
             std::to_string(heapdrill::sentinel) + ".";
    }
    if (operation == "remove") {
      return removalWords(heap);
    }
    if (operation == "swim" && touched.size() == 1) {
      return valueIn(1) + " is in " + slotWord(1) + ", the root: the sift up stops.";
    }
    if (operation == "sink" && number == 4) {
      if (elementsOf(heap) == 0) {
        return "The heap is now empty: there is nothing to sift.";
      }
      return inSlot(slotOf(heap, touched[0]), touched[0]) + " has no child: the sift down stops.";
    }
    const std::int32_t upper = touched[0];
    const std::int32_t lower = touched[1];
    if (operation == "swim" && number == 1) {
      return "Its parent " + inSlot(slotOf(heap, lower), upper) + " is greater than " +
             valueIn(upper) + ": exchanged, " + valueIn(upper) + " moves up to " + slotWord(upper) +
             ".";
    }
    if (operation == "swim") {
      return "Its parent " + inSlot(slotOf(heap, upper), upper) + " is not greater than " +
             valueIn(lower) + ": " + valueIn(lower) + " stays in " + slotWord(lower) +
             ", and the sift up stops.";
    }
    if (number == 3) {
      return capitalised(chosenChild(heap, lower, slotOf(heap, upper))) + " is smaller than " +
             valueIn(lower) + ": exchanged, " + valueIn(lower) + " moves down to " +
             slotWord(lower) + ".";
    }
    return capitalised(chosenChild(heap, lower, slotOf(heap, lower))) + " is not smaller than " +
           valueIn(upper) + ": " + valueIn(upper) + " stays in " + slotWord(upper) +
           ", and the sift down stops.";
  }

  // Returns the words of remove's step 2 on the heap `heap` just after it: the smallest element
  // taken out of slot 1 (read off the step before, the heap as remove found it) and the last
  // element that moved there. Constant time.
  std::string removalWords(const Part& heap) const {
    std::string taken = "The smallest element";
    if (!walk->steps.empty() && !walk->steps.back().snapshot.parts.empty() &&
        elementsOf(walk->steps.back().snapshot.parts[0]) >= 1) {
      taken += ", " + std::to_string(slotOf(walk->steps.back().snapshot.parts[0], 1)) + ",";
    }
    if (elementsOf(heap) == 0) {
      return taken + " is taken out of " + slotWord(1) + "; it was the only element.";
    }
    return taken + " is taken out of " + slotWord(1) + ", and the last element, " +
           inSlot(slotOf(heap, 1), elementsOf(heap) + 1) + ", moves into it.";
  }
};

// Returns the sentence that sums up the insertion of `x` from its recorded steps,
// steps[first] on: where insert stored it, which parents swim exchanged it with (each read off
// the slot the parent moved down to) and where it stopped. Linear in the number of its steps.
inline std::string insertionSentence(const std::vector<Step>& steps, std::size_t first,
                                     std::int32_t x) {
  std::string text = "Insert " + std::to_string(x);
  if (first >= steps.size() || !cites(steps[first], "insert", 2)) {
    return text + ": the heap is full, so nothing is taken.";
  }
  const std::int32_t size = elementsOf(steps[first].snapshot.parts[0]);
  text += ": it goes into slot " + std::to_string(size);
  if (size == 1) {
    return text + " and is the root; there is nothing to sift.";
  }
  text += ", the first free one";
  std::vector<std::string> exchanges;
  for (std::size_t k = first + 1; k < steps.size(); ++k) {
    const Step& step = steps[k];
    const Part& heap = step.snapshot.parts[0];
    if (cites(step, "swim", 1)) {
      const std::int32_t parent = step.marks[0].cell;
      const std::int32_t child = step.marks[1].cell;
      exchanges.push_back(" exchanged with its parent " + inSlot(slotOf(heap, child), parent) +
                          ",");
    } else if (cites(step, "swim", 2) && step.marks.empty()) {
      break; // stopped at the root
    } else if (cites(step, "swim", 2)) {
      const std::int32_t parent = step.marks[0].cell;
      const std::string below = inSlot(slotOf(heap, parent), parent);
      if (exchanges.empty()) {
        return text + ", and stays: its parent " + below + " is not greater.";
      }
      text += ", and sifts up:";
      for (const std::string& exchange : exchanges) {
        text += exchange;
      }
      return text + " and stops below " + below + ", which is not greater.";
    }
  }
  text += ", and sifts up:";
  for (const std::string& exchange : exchanges) {
    text += exchange;
  }
  return text + " and is now the root.";
}

// Returns the sentence that sums up the removal that answered `answer` from its recorded steps,
// steps[first] on: what was taken out, which element moved into slot 1, which children sink
// exchanged it with (each read off the slot the child moved up to) and why it stopped. Linear
// in the number of its steps.
inline std::string removalSentence(const std::vector<Step>& steps, std::size_t first,
                                   std::int32_t answer) {
  if (first >= steps.size() || !cites(steps[first], "remove", 2)) {
    return "Remove the smallest: the heap is empty, so nothing is taken out, and remove answers "
           "the sentinel " +
           std::to_string(answer) + ".";
  }
  std::string text =
      "Remove the smallest: remove answers " + std::to_string(answer) + ", taken from slot 1";
  const Part& moved = steps[first].snapshot.parts[0];
  const std::int32_t size = elementsOf(moved);
  if (size == 0) {
    return text + ", the only element; the heap is now empty.";
  }
  text += "; the last element, " + inSlot(slotOf(moved, 1), size + 1) + ", moves into slot 1";
  std::string path;
  std::int32_t at = 1; // the slot the moved element is in
  for (std::size_t k = first + 1; k < steps.size(); ++k) {
    const Step& step = steps[k];
    const Part& heap = step.snapshot.parts[0];
    if (cites(step, "sink", 3)) {
      const std::int32_t child = step.marks[1].cell;
      const std::int32_t cameUp = slotOf(heap, at);
      path += hasEqualSibling(heap, child, cameUp)
                  ? " exchanged with its left child " + inSlot(cameUp, child) +
                        ", as its two children are equal and the left one is taken,"
                  : " exchanged with " + chosenChild(heap, child, cameUp) + ",";
      at = child;
      continue;
    }
    const std::string place =
        path.empty() ? " and stays there"
                     : " and sifts down:" + path + " and stops in slot " + std::to_string(at);
    if (cites(step, "sink", 2)) {
      const std::int32_t child = step.marks[1].cell;
      return text + place + ": " + chosenChild(heap, child, slotOf(heap, child)) +
             " is not smaller.";
    }
    if (cites(step, "sink", 4)) {
      return text + place + ": it has no child.";
    }
  }
  return text + ".";
}

// Returns the first sentences of the walk: what the array holds, with the sentinel read off
// slot 0 of heapdrill's heap. Constant time.
inline std::vector<std::string> heapdrillOpening() {
  return {"heapdrill: a min-heap in slots 1 to 999 of one array; slot 0 holds the sentinel " +
              std::to_string(heapdrill::heap[0]) + ".",
          "Slot i's children are slots 2i and 2i+1, and no parent is greater than its child."};
}

// The sentence on how the console draws the heap's tree.
inline const char* const heapdrillConsoleNote = "The tree is drawn sideways, right children above.";

// Appends to `walk` the landmark of the operation `operation` with the sentence `words`: the
// heap as the whole operation left it. Returns the landmark, for its question. Linear in the
// number of elements.
inline Step& addHeapLandmark(Walk& walk, const std::string& operation, const std::string& words) {
  Step landmark;
  landmark.snapshot.parts.push_back(takeHeap());
  landmark.words = words;
  landmark.landmark = true;
  landmark.citation = Citation{heapdrillHeader, operation, 0};
  walk.steps.push_back(std::move(landmark));
  return walk.steps.back();
}

// One command of a script of heapdrill's walk: insert a value, or remove the smallest element.
struct HeapCommand {
  bool removes = false;   // remove the smallest element, rather than insert
  std::int32_t value = 0; // the value an insertion inserts
};

// Returns heapdrill's worked example as a script: each of its values inserted, then one
// removal of the smallest, as heapdrill's run does with them. Linear in their number.
inline std::vector<HeapCommand> workedExampleScript() {
  std::vector<HeapCommand> script;
  for (const std::int32_t x : heapdrill::workedExample) {
    script.push_back(HeapCommand{false, x});
  }
  script.push_back(HeapCommand{true, 0});
  return script;
}

// Returns the slot in which the value that insert stored at steps[first] came to rest, read off
// its recorded steps: the slot of the store, then the parent's slot after each exchange of swim,
// until swim's stop. Nothing when steps[first] is not a store (a full heap took nothing).
// Linear in the number of its steps.
inline std::optional<std::int32_t> restingSlot(const std::vector<Step>& steps, std::size_t first) {
  if (first >= steps.size() || !cites(steps[first], "insert", 2)) {
    return std::nullopt;
  }
  std::int32_t at = elementsOf(steps[first].snapshot.parts[0]);
  for (std::size_t k = first + 1; k < steps.size() && !cites(steps[k], "swim", 2); ++k) {
    if (cites(steps[k], "swim", 1)) {
      at = steps[k].marks[0].cell;
    }
  }
  return at;
}

// Returns the question of what a removal answers, answered by `answer`, the value heapdrill's
// remove returned. Constant time.
inline Question removalQuestion(std::int32_t answer) {
  Question question;
  question.ask = "What value does remove answer, as a whole number?";
  question.form = Question::Form::number;
  question.answer = std::to_string(answer);
  return question;
}

// Records a script of heapdrill's walk: from an emptied heap, each command in order, an
// insertion through heapdrill::insert or a removal through heapdrill::remove, every step of
// both recorded by a HeapRecorder and each whole operation followed by its landmark. The
// landmark of an insertion asks where the value comes to rest (in a heap of more than one
// element), that of a removal what remove answers: the sentinel on an empty heap. A script of
// more insertions than the heap holds at once walks insert's refusal. Each step copies the
// slots, so the walk takes time and room proportional to the number of steps (at most 11 for
// each command) times the number of elements.
inline Walk recordHeapdrillScript(const std::vector<HeapCommand>& script) {
  Walk walk;
  heapdrill::reset();
  walk.opening = heapdrillOpening();
  walk.pageOpening = walk.opening;
  walk.opening.push_back(heapdrillConsoleNote);
  HeapRecorder recorder{&walk};
  for (const HeapCommand& command : script) {
    const std::size_t first = walk.steps.size();
    if (command.removes) {
      const std::int32_t answer = heapdrill::remove(recorder);
      addHeapLandmark(walk, "remove", removalSentence(walk.steps, first, answer)).question =
          removalQuestion(answer);
      continue;
    }
    heapdrill::insert(command.value, recorder);
    const std::optional<std::int32_t> slot = restingSlot(walk.steps, first);
    Step& landmark =
        addHeapLandmark(walk, "insert", insertionSentence(walk.steps, first, command.value));
    if (slot && heapdrill::heapSize > 1) {
      landmark.question = restingQuestion(command.value, heapdrill::heapSize, *slot);
    }
  }
  return walk;
}

// Reads the arguments of heapdrill's walk, a script, and records it: each value inserts it and
// each "-" removes the smallest element; none walk the worked example. Refuses an argument that
// is neither, and an insertion into a heap already holding 999 values (counted from the script:
// one more for each value, one fewer for each "-" of a heap that holds any). Linear in the
// number of arguments, then as recordHeapdrillScript.
inline Recorded recordHeapdrill(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  (void)clockSeed;
  if (args.empty()) {
    return Recorded{recordHeapdrillScript(workedExampleScript()), ""};
  }
  std::vector<HeapCommand> script;
  std::int32_t held = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& argument = args[i];
    if (argument == "-") {
      script.push_back(HeapCommand{true, 0});
      held = std::max(held - 1, 0);
      continue;
    }
    const std::optional<std::int32_t> value = wholeNumber(argument);
    if (!value) {
      return refused("heapdrill: " + common::quoted(argument) +
                     " is neither a 32-bit decimal integer nor \"-\"");
    }
    if (held == heapdrill::capacity) {
      return refused("heapdrill: the heap holds at most " + std::to_string(heapdrill::capacity) +
                     " values at once, and " + common::quoted(argument) + " (argument " +
                     std::to_string(i + 1) + ") is one more");
    }
    ++held;
    script.push_back(HeapCommand{false, *value});
  }
  return Recorded{recordHeapdrillScript(script), ""};
}

// Writes the walk as it is shown by default: its opening, then each landmark's sentence and a
// drawing of the heap it left, all slots shown. Linear in the size of the drawings.
inline void writeHeapdrillLandmarks(std::ostream& out, const Walk& walk) {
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

// Draws the snapshot of one step for --every-step: the heap's slots with carets under the ones
// the step compared or exchanged and the tree with those slots labelled; in a heap of more than
// 31 elements, only the rows of slots that hold a marked slot. Linear in the number of elements.
inline void drawHeapdrillStep(std::ostream& out, const Step& step) {
  for (const Part& part : step.snapshot.parts) {
    drawHeapPart(out, part, step.marks, true);
  }
}

} // namespace walkthrough
