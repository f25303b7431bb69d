// Tests of the figures of chains, queues, rings and memory: every value drawn in chain order, an
// arrow for each link between the boxes it joins, the ends (null, a loop back, cut off, a link
// out of the part), the entry's name over its cell and a queue's rear, addresses under their
// boxes, marks as classes of the touched boxes only, long chains wrapped within the width, the
// memory figures of addrshow, chainwalk and ringsort, keys that stay with a cell from step to
// step; on hand-built parts and on the recorded walks of pilecap, pileclone, mirrorword,
// chainwalk, ringsort and addrshow.
#include "common/pointer_form.hpp"
#include "tests/support/walk_fixture.hpp"
#include "tests/support/walk_table.hpp"
#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using walkfixture::linkedCells;

// --- Reading a drawing ---

// Tells whether `item` has the class `name` among its classes.
bool hasClass(const Item& item, const std::string& name) {
  return (" " + item.classes + " ").find(" " + name + " ") != std::string::npos;
}

// Returns the boxes of cells of `items`, in reading order: row by row, left to right.
std::vector<Item> boxesOf(const std::vector<Item>& items) {
  std::vector<Item> boxes;
  for (const Item& item : items) {
    if (item.glyph == Glyph::box && hasClass(item, "cell")) {
      boxes.push_back(item);
    }
  }
  std::stable_sort(boxes.begin(), boxes.end(), [](const Item& a, const Item& b) {
    return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 < b.x1;
  });
  return boxes;
}

// Returns the labels of `boxes`, in their order.
std::vector<std::string> labelsOf(const std::vector<Item>& boxes) {
  std::vector<std::string> labels;
  for (const Item& box : boxes) {
    labels.push_back(box.label);
  }
  return labels;
}

// Returns the distance from (x, y) to the rectangle of `box` (0 inside it).
double distanceTo(const Item& box, int x, int y) {
  const int dx = std::max({box.x1 - x, 0, x - box.x2});
  const int dy = std::max({box.y1 - y, 0, y - box.y2});
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// Tells whether (x, y) lies inside `box`, not on its edge.
bool strictlyInside(const Item& box, int x, int y) {
  return box.x1 < x && x < box.x2 && box.y1 < y && y < box.y2;
}

// Returns the key of the cell box of `items` nearest to (x, y), or "" when none is within
// `reach` px: the box an arrow's end belongs to.
std::string boxAt(const std::vector<Item>& items, int x, int y, double reach = 20) {
  std::string key;
  double best = reach;
  for (const Item& box : items) {
    if (box.glyph != Glyph::box || !hasClass(box, "cell")) {
      continue;
    }
    const double distance = distanceTo(box, x, y);
    if (distance <= best) {
      best = distance;
      key = box.key;
    }
  }
  return key;
}

// Returns the item of `items` keyed `key`, or nothing.
std::optional<Item> itemKeyed(const std::vector<Item>& items, const std::string& key) {
  for (const Item& item : items) {
    if (item.key == key) {
      return item;
    }
  }
  return std::nullopt;
}

// Returns the items of `items` of class `name`.
std::vector<Item> itemsOfClass(const std::vector<Item>& items, const std::string& name) {
  std::vector<Item> found;
  for (const Item& item : items) {
    if (hasClass(item, name)) {
      found.push_back(item);
    }
  }
  return found;
}

// Returns the texts (labels and notes) of `items` that read `text`.
std::vector<Item> textsReading(const std::vector<Item>& items, const std::string& text) {
  std::vector<Item> found;
  for (const Item& item : items) {
    if ((item.glyph == Glyph::label || item.glyph == Glyph::note) && item.label == text) {
      found.push_back(item);
    }
  }
  return found;
}

// Returns the left edge of the text `item` (a label is centred on its x).
int textLeft(const Item& item) {
  return item.glyph == Glyph::label ? item.x1 - textWidth(item.label) / 2 : item.x1;
}

// --- Building parts ---

// Returns a stack part of `values` from the top, with its count.
Part stackOf(const std::vector<std::int32_t>& values) {
  Part part = linkedCells(values, Shape::chain, nullLink, "stack");
  part.count = static_cast<std::int32_t>(values.size());
  return part;
}

// Returns the values 1 to `n`.
std::vector<std::int32_t> oneTo(int n) {
  std::vector<std::int32_t> values;
  for (int i = 1; i <= n; ++i) {
    values.push_back(i);
  }
  return values;
}

// Returns the values of `part` from its entry as the console's chainWords reads them, each as
// the figure shows it (a letter as its character).
std::vector<std::string> consoleValues(const Part& part) {
  std::vector<std::string> values;
  for (const std::string& word : chainWords(part, "entry")) {
    if (word.size() < 4 || word.compare(0, 3, "-> ") != 0) {
      continue;
    }
    const std::string rest = word.substr(3);
    if (!std::isdigit(static_cast<unsigned char>(rest.back()))) {
      continue;
    }
    const int value = std::stoi(rest);
    values.push_back(part.letters ? std::string(1, static_cast<char>(value)) : rest);
  }
  return values;
}

// Returns the recorded walk of `program` on `args`.
Walk walkOf(const std::string& program, const std::vector<std::string>& args = {}) {
  const Program* found = walkfixture::programNamed(program);
  EXPECT_NE(found, nullptr) << program;
  const Recorded recorded = found->record(args, 1);
  EXPECT_TRUE(recorded.walk.has_value()) << recorded.refusal;
  return recorded.walk.value_or(Walk{});
}

// Returns the first part named `name` in the steps of `walk` that satisfies `wanted`, and the
// step it is in.
template <typename Wanted>
std::pair<Part, Step> firstPart(const Walk& walk, const std::string& name, Wanted wanted) {
  for (const Step& step : walk.steps) {
    for (const Part& part : step.snapshot.parts) {
      if (part.name == name && wanted(part, step)) {
        return {part, step};
      }
    }
  }
  ADD_FAILURE() << "no part " << name;
  return {Part{}, Step{}};
}

// Returns the marks of `step` on part number `index`.
std::vector<Mark> marksOn(const Step& step, int index) {
  std::vector<Mark> own;
  for (const Mark& mark : step.marks) {
    if (mark.part == index) {
      own.push_back(mark);
    }
  }
  return own;
}

// Returns the number of part `name` in `step`.
int partNumber(const Step& step, const std::string& name) {
  for (std::size_t i = 0; i < step.snapshot.parts.size(); ++i) {
    if (step.snapshot.parts[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// --- Values, links and ends ---

struct OrderCase {
  std::string name;
  Part part;
  std::vector<std::string> drawn; // the box labels in reading order
};

void PrintTo(const OrderCase& c, std::ostream* out) {
  *out << c.name;
}

class ChainOrderTest : public testing::TestWithParam<OrderCase> {};

// Each part's cells drawn as boxes in the order the links take from the entry, which need not
// be the order of their numbers; a letter part shows characters.
TEST_P(ChainOrderTest, DrawsEveryValueInChainOrder) {
  const OrderCase& c = GetParam();
  const PartDrawing drawing = drawChainFigure(c.part, "0.", {});
  EXPECT_EQ(labelsOf(boxesOf(drawing.items)), c.drawn);
}

// Returns a chain whose entry is cell 2, then cells 0 and 1: its numbers out of chain order.
Part shuffledChain() {
  Part part = linkedCells({7, 8, 9}, Shape::chain, nullLink, "list");
  part.entryName = "head";
  part.entry = 2;
  part.cells[2].next = 0;
  part.cells[0].next = 1;
  part.cells[1].next = nullLink;
  return part;
}

// Returns a queue of the letters of `word`, its rear the last.
Part letterQueue(const std::string& word) {
  std::vector<std::int32_t> codes(word.begin(), word.end());
  Part part = linkedCells(codes, Shape::queue, nullLink, "queue");
  part.letters = true;
  part.rear = static_cast<int>(word.size()) - 1;
  part.count = static_cast<std::int32_t>(word.size());
  return part;
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ChainOrderTest,
    testing::Values(OrderCase{"stack", stackOf({9, 1, 6, 2}), {"9", "1", "6", "2"}},
                    OrderCase{"links out of number order", shuffledChain(), {"9", "7", "8"}},
                    OrderCase{"letters", letterQueue("lever"), {"l", "e", "v", "e", "r"}},
                    OrderCase{"ring", linkedCells({5, 8, 3}, Shape::ring, 0), {"5", "8", "3"}},
                    OrderCase{"extremes",
                              stackOf({std::numeric_limits<std::int32_t>::min(), 0,
                                       std::numeric_limits<std::int32_t>::max()}),
                              {"-2147483648", "0", "2147483647"}}),
    [](const testing::TestParamInfo<OrderCase>& each) {
      std::string name;
      for (const char c : each.param.name) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

// Every cell's link is an arrow keyed after its box that leaves that box and reaches the box of
// the cell it links to, the last one's the end; each value fits inside its box.
TEST(ChainFigure, DrawsAnArrowFromEachCellToItsNext) {
  for (const Part& part : {shuffledChain(), stackOf({9, 1, 6, 2}), letterQueue("abc")}) {
    const PartDrawing drawing = drawChainFigure(part, "3.", {});
    const std::vector<Item> boxes = boxesOf(drawing.items);
    ASSERT_EQ(boxes.size(), part.cells.size());
    EXPECT_EQ(itemsOfClass(drawing.items, "link").size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].x2 - boxes[i].x1, textWidth(boxes[i].label) + 8) << boxes[i].label;
      const std::optional<Item> link = itemKeyed(drawing.items, boxes[i].key + ".next");
      ASSERT_TRUE(link) << boxes[i].key;
      EXPECT_EQ(link->glyph, Glyph::arrow);
      EXPECT_TRUE(hasClass(*link, "link"));
      EXPECT_EQ(boxAt(drawing.items, link->x1, link->y1, 2), boxes[i].key);
      if (i + 1 < boxes.size()) {
        EXPECT_EQ(boxAt(drawing.items, link->x2, link->y2, 2), boxes[i + 1].key);
      } else {
        EXPECT_EQ(boxAt(drawing.items, link->x2, link->y2, 2), "");
      }
    }
  }
}

struct EndCase {
  std::string name;
  Part part;
  std::string endText;    // the text the last link leads to, or "" for a loop back
  std::string endClass;   // that text's class
  std::size_t backTo = 0; // for a loop: the place of the box it comes back to
};

void PrintTo(const EndCase& c, std::ostream* out) {
  *out << c.name;
}

class ChainEndTest : public testing::TestWithParam<EndCase> {};

// The last link ends at the right thing: an arrow to "null", "..." or "?" just past the last
// box, or a loop from under the last box back to the box it links to; a chain has one end.
TEST_P(ChainEndTest, DrawsWhereTheChainEnds) {
  const EndCase& c = GetParam();
  const PartDrawing drawing = drawChainFigure(c.part, "0.", {});
  const std::vector<Item> boxes = boxesOf(drawing.items);
  ASSERT_EQ(boxes.size(), c.part.cells.size());
  const std::optional<Item> last = itemKeyed(drawing.items, boxes.back().key + ".next");
  ASSERT_TRUE(last);
  const std::vector<std::string> ends = {"null", "...", "?"};
  std::size_t endTexts = 0;
  for (const std::string& end : ends) {
    endTexts += textsReading(drawing.items, end).size();
  }
  if (c.endText.empty()) {
    EXPECT_EQ(last->glyph, Glyph::loop);
    EXPECT_EQ(endTexts, 0U);
    EXPECT_EQ(boxAt(drawing.items, last->x1, last->y1, 2), boxes.back().key);
    EXPECT_EQ(boxAt(drawing.items, last->x2, last->y2, 2), boxes[c.backTo].key);
    EXPECT_NE(last->x1, last->x2) << "a loop drawn over itself is not seen";
    return;
  }
  EXPECT_EQ(last->glyph, Glyph::arrow);
  EXPECT_EQ(endTexts, 1U);
  const std::vector<Item> texts = textsReading(drawing.items, c.endText);
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_TRUE(hasClass(texts[0], c.endClass)) << texts[0].classes;
  EXPECT_GE(last->x2, boxes.back().x2 + 10);
  EXPECT_LE(textLeft(texts[0]) - last->x2, 6);
  EXPECT_GE(textLeft(texts[0]), last->x2);
  EXPECT_NEAR(texts[0].y1 - 4, last->y2, 4);
}

// Returns a ring of `values` whose last cell links back to `to`.
Part ringOf(const std::vector<std::int32_t>& values, int to) {
  return linkedCells(values, Shape::ring, to, "ring 1");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ChainEndTest,
    testing::Values(
        EndCase{"null", stackOf({4, 5, 6}), "null", "null"},
        EndCase{"cut_off", linkedCells({4, 5, 6}, Shape::chain, cutOff), "...", "cut-off"},
        EndCase{"elsewhere", linkedCells({4, 5}, Shape::chain, elsewhere), "?", "elsewhere"},
        EndCase{"link_out_of_range", linkedCells({4, 5}, Shape::chain, 9), "?", "elsewhere"},
        EndCase{"ring_not_closed", ringOf({4, 5}, nullLink), "null", "null"},
        EndCase{"ring", ringOf({5, 8, 3, 7}, 0), "", "", 0},
        EndCase{"back_to_a_later_cell", ringOf({5, 8, 3, 7}, 2), "", "", 2},
        EndCase{"ring_of_one", ringOf({5}, 0), "", "", 0}),
    [](const testing::TestParamInfo<EndCase>& each) { return each.param.name; });

// A ring that wraps into rows comes back to the cell its last cell links to (its head, or a
// later cell of the first row): the loop runs under the last row, left of every box and up,
// and its last arrow goes into that cell's box.
TEST(ChainFigure, BringsAWrappedRingBackToItsHead) {
  for (const int to : {0, 3}) {
    const Part ring = ringOf(oneTo(25), to);
    const PartDrawing drawing = drawChainFigure(ring, "1.", {});
    const std::vector<Item> boxes = boxesOf(drawing.items);
    const std::optional<Item> loop = itemKeyed(drawing.items, boxes.back().key + ".next");
    const std::optional<Item> in = itemKeyed(drawing.items, boxes.back().key + ".next.in");
    ASSERT_TRUE(loop && in);
    EXPECT_EQ(loop->glyph, Glyph::loop);
    EXPECT_EQ(boxAt(drawing.items, loop->x1, loop->y1, 2), boxes.back().key);
    EXPECT_EQ(in->x1, loop->x2);
    EXPECT_EQ(in->y1, loop->y2);
    EXPECT_EQ(boxAt(drawing.items, in->x2, in->y2, 2), boxes[static_cast<std::size_t>(to)].key);
    for (const Item& box : boxes) {
      EXPECT_LT(loop->x2, box.x1) << "the loop runs up left of every box";
    }
  }
}

// --- Entry names, rear, empty parts ---

struct EntryCase {
  std::string program;
  std::vector<std::string> args;
  std::string part;
  std::string entry;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
  *out << c.program << " " << c.part;
}

class EntryNameTest : public testing::TestWithParam<EntryCase> {};

// Each walk's chain parts are entered by the field its program names: a stack's top, a list's
// or a ring's head, a queue's front; a cell no header reaches has none. The name stands over
// the first box with an arrow down into it.
TEST_P(EntryNameTest, NamesTheEntryAsTheProgramDoes) {
  const EntryCase& c = GetParam();
  const auto [part, step] = firstPart(walkOf(c.program, c.args), c.part,
                                      [](const Part& p, const Step&) { return !p.cells.empty(); });
  EXPECT_EQ(entryNameOf(part), c.entry);
  const PartDrawing drawing = drawChainFigure(part, "0.", {});
  const std::vector<Item> names = itemsOfClass(drawing.items, "entry");
  if (c.entry.empty()) {
    EXPECT_TRUE(names.empty());
    return;
  }
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names[0].label, c.entry);
  const std::optional<Item> arrow = itemKeyed(drawing.items, "0.entry.link");
  ASSERT_TRUE(arrow);
  EXPECT_EQ(boxAt(drawing.items, arrow->x2, arrow->y2, 2), boxesOf(drawing.items).front().key);
  EXPECT_LT(names[0].y1, arrow->y1 + 2);
}

INSTANTIATE_TEST_SUITE_P(Walks, EntryNameTest,
                         testing::Values(EntryCase{"pilecap", {}, "stack", "top"},
                                         EntryCase{"pilecap", {}, "cell", ""},
                                         EntryCase{"pileclone", {}, "source", "top"},
                                         EntryCase{"pileclone", {}, "turning", "top"},
                                         EntryCase{"pileclone", {}, "copy", "top"},
                                         EntryCase{"mirrorword", {}, "stack", "top"},
                                         EntryCase{"mirrorword", {}, "queue", "front"},
                                         EntryCase{"mirrorword", {}, "new cell", ""},
                                         EntryCase{"chainwalk", {}, "list", "head"},
                                         EntryCase{"ringsort", {}, "ring 1", "head"},
                                         EntryCase{"ringsort", {}, "ring 2", "head"}),
                         [](const testing::TestParamInfo<EntryCase>& each) {
                           std::string name = each.param.program + "_" + each.param.part;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// A queue names its rear under the rear cell's box, the arrow going up into it, also when the
// rear is the front; a rear that is not among the cells drawn points at "?".
TEST(ChainFigure, NamesAQueuesRearUnderItsCell) {
  for (const std::string& word : {std::string("abcd"), std::string("z")}) {
    const Part queue = letterQueue(word);
    const PartDrawing drawing = drawChainFigure(queue, "2.", {});
    const std::vector<Item> boxes = boxesOf(drawing.items);
    const std::optional<Item> rear = itemKeyed(drawing.items, "2.rear");
    const std::optional<Item> arrow = itemKeyed(drawing.items, "2.rear.link");
    ASSERT_TRUE(rear && arrow);
    EXPECT_EQ(rear->label, "rear");
    EXPECT_EQ(boxAt(drawing.items, arrow->x2, arrow->y2, 2), boxes.back().key);
    EXPECT_GT(arrow->y1, arrow->y2);
    EXPECT_GT(rear->y1, boxes.back().y2);
    EXPECT_LE(rear->y1 + 4, drawing.height);
    const std::optional<Item> front = itemKeyed(drawing.items, "2.entry.link");
    ASSERT_TRUE(front);
    EXPECT_EQ(boxAt(drawing.items, front->x2, front->y2, 2), boxes.front().key);
  }
  Part astray = letterQueue("ab");
  astray.rear = elsewhere;
  const PartDrawing drawing = drawChainFigure(astray, "2.", {});
  EXPECT_TRUE(itemKeyed(drawing.items, "2.rear"));
  EXPECT_EQ(textsReading(drawing.items, "?").size(), 1U);
  EXPECT_EQ(textsReading(drawing.items, "null").size(), 1U);
}

// An empty part is a note "empty" with its entry pointing at null; an entry that leads out of
// the part (chainwalk's head once its cell is released) points at "?", and is not "empty".
TEST(ChainFigure, DrawsAnEmptyPartAsItsEntryAtNull) {
  Part empty = stackOf({});
  const PartDrawing drawing = drawChainFigure(empty, "0.", {});
  EXPECT_TRUE(boxesOf(drawing.items).empty());
  ASSERT_EQ(textsReading(drawing.items, "empty").size(), 1U);
  const std::optional<Item> entry = itemKeyed(drawing.items, "0.entry");
  const std::optional<Item> arrow = itemKeyed(drawing.items, "0.entry.link");
  const std::vector<Item> nulls = textsReading(drawing.items, "null");
  ASSERT_TRUE(entry && arrow);
  ASSERT_EQ(nulls.size(), 1U);
  EXPECT_EQ(entry->label, "top");
  EXPECT_EQ(arrow->x2, nulls[0].x1);
  EXPECT_GE(nulls[0].y1 - textHeight - arrow->y2, 0) << "the arrow stops above the text";
  EXPECT_LE(nulls[0].y1 - textHeight - arrow->y2, 6) << "the arrow reaches the text";
  EXPECT_EQ(drawing.description, "empty: top is null.");
  EXPECT_GT(drawing.width, 0);
  EXPECT_GT(drawing.height, 0);

  const Walk walk = walkOf("chainwalk");
  const Part& released = walk.steps.back().snapshot.parts.at(0);
  ASSERT_EQ(released.entry, elsewhere);
  const PartDrawing gone = drawChainFigure(released, "0.", {});
  EXPECT_TRUE(textsReading(gone.items, "empty").empty());
  // The head leads to a released cell: drawn as "released", as the console says it.
  EXPECT_TRUE(textsReading(gone.items, "?").empty());
  EXPECT_EQ(textsReading(gone.items, "released").size(), 1U);
  EXPECT_EQ(itemKeyed(gone.items, "0.entry")->label, "head");
}

// --- Addresses and marks ---

// Where cells carry addresses, each is written in pointer form under its own box and named in
// the description; the arrows stand for the next fields, which are not written.
TEST(ChainFigure, WritesEachAddressUnderItsBox) {
  const Walk walk = walkOf("chainwalk");
  const auto [list, step] =
      firstPart(walk, "list", [](const Part& p, const Step&) { return p.cells.size() == 5; });
  const PartDrawing drawing = drawChainFigure(list, "0.", {});
  const std::vector<Item> addresses = itemsOfClass(drawing.items, "address");
  ASSERT_EQ(addresses.size(), list.cells.size());
  for (const Cell& cell : list.cells) {
    const std::string form = common::pointerForm(cell.address);
    const std::vector<Item> written = textsReading(drawing.items, form);
    ASSERT_EQ(written.size(), 1U) << form;
    const std::optional<Item> box =
        itemKeyed(drawing.items, boxAt(drawing.items, written[0].x1, written[0].y1 - textHeight));
    ASSERT_TRUE(box) << form;
    EXPECT_EQ(box->label, std::to_string(cell.value));
    EXPECT_GT(written[0].y1 - textHeight + 2, box->y2);
    EXPECT_LE(textWidth(form), box->x2 - box->x1);
    EXPECT_NE(drawing.description.find(std::to_string(cell.value) + " at " + form),
              std::string::npos);
  }
  EXPECT_TRUE(itemsOfClass(drawChainFigure(stackOf({1, 2}), "0.", {}).items, "address").empty());
}

struct MarkCase {
  std::string name;
  std::vector<Mark> marks;
  std::map<std::string, std::vector<std::string>> classes; // by value, the mark classes
  std::string words;                                       // in the description
};

void PrintTo(const MarkCase& c, std::ostream* out) {
  *out << c.name;
}

class ChainMarkTest : public testing::TestWithParam<MarkCase> {};

// Marks become classes of the boxes of the cells they name and of no other item; the
// description says each touch after its value.
TEST_P(ChainMarkTest, MarksOnlyTheTouchedCells) {
  const MarkCase& c = GetParam();
  const PartDrawing drawing = drawChainFigure(stackOf({9, 1, 6, 2}), "0.", c.marks);
  for (const Item& item : drawing.items) {
    std::vector<std::string> found;
    std::istringstream words(item.classes);
    for (std::string word; words >> word;) {
      if (word.rfind("mark-", 0) == 0) {
        found.push_back(word);
      }
    }
    const bool isBox = item.glyph == Glyph::box;
    const auto expected = c.classes.find(item.label);
    if (isBox && expected != c.classes.end()) {
      EXPECT_EQ(found, expected->second) << item.key;
    } else {
      EXPECT_TRUE(found.empty()) << item.key << " " << item.classes;
    }
  }
  EXPECT_NE(drawing.description.find(c.words), std::string::npos) << drawing.description;
}

INSTANTIATE_TEST_SUITE_P(
    Marks, ChainMarkTest,
    testing::Values(MarkCase{"none", {}, {}, "From top: 9, 1, 6 and 2; then null."},
                    MarkCase{"top_linked",
                             {{Touch::linked, 0, 0}},
                             {{"9", {"mark-linked"}}},
                             "From top: 9 (linked), 1, 6 and 2; then null."},
                    MarkCase{"two_cells",
                             {{Touch::compared, 0, 2}, {Touch::unlinked, 0, 1}},
                             {{"6", {"mark-compared"}}, {"1", {"mark-unlinked"}}},
                             "1 (unlinked), 6 (compared)"},
                    MarkCase{"one_cell_twice",
                             {{Touch::exchanged, 0, 3}, {Touch::compared, 0, 3}},
                             {{"2", {"mark-exchanged", "mark-compared"}}},
                             "2 (exchanged, compared)"}),
    [](const testing::TestParamInfo<MarkCase>& each) { return each.param.name; });

// A released cell or a dropped value ends the drawing of its chain: its link is not followed
// (the release left none to read; a dropped value never had a cell), as the console shows.
TEST(ChainFigure, FollowsNoLinkOfAReleasedOrDroppedCell) {
  const auto [released, pop] = firstPart(
      walkOf("pilecap"), "cell", [](const Part&, const Step& s) { return cites(s, "pop", 3); });
  const PartDrawing gone = drawChainFigure(released, "1.", marksOn(pop, 1));
  ASSERT_EQ(boxesOf(gone.items).size(), 1U);
  EXPECT_TRUE(hasClass(boxesOf(gone.items)[0], "mark-released"));
  EXPECT_TRUE(itemsOfClass(gone.items, "link").empty());
  EXPECT_TRUE(textsReading(gone.items, "null").empty());

  const auto [value, push] = firstPart(walkOf("pilecap", walkfixture::argumentsOf(oneTo(9))),
                                       "value", [](const Part&, const Step&) { return true; });
  const PartDrawing dropped = drawChainFigure(value, "1.", marksOn(push, 1));
  ASSERT_EQ(boxesOf(dropped.items).size(), 1U);
  EXPECT_EQ(boxesOf(dropped.items)[0].label, "9");
  EXPECT_TRUE(hasClass(boxesOf(dropped.items)[0], "mark-dropped"));
  EXPECT_TRUE(itemsOfClass(dropped.items, "link").empty());
  EXPECT_EQ(textsReading(dropped.items, "no cell is made").size(), 1U);
  EXPECT_NE(dropped.description.find("9 (dropped)"), std::string::npos);
}

// --- Long chains ---

struct LongCase {
  std::string name;
  Part part;
};

void PrintTo(const LongCase& c, std::ostream* out) {
  *out << c.name;
}

class LongChainTest : public testing::TestWithParam<LongCase> {};

// Returns a chain of `n` cells at addresses, as chainwalk's are.
Part addressedChain(int n) {
  Part part = linkedCells(oneTo(n), Shape::chain, nullLink, "list");
  part.entryName = "head";
  for (std::size_t i = 0; i < part.cells.size(); ++i) {
    part.cells[i].address = std::uintptr_t{0x7ffd1230} + 32 * i;
  }
  return part;
}

// A long chain wraps into rows of at most ten boxes, every box and text inside the drawing and
// the figure under 1200 px wide; no two boxes overlap, and the link out of each row's last box
// reaches the first box of the next row.
TEST_P(LongChainTest, WrapsWithinTheWidth) {
  const LongCase& c = GetParam();
  const PartDrawing drawing = drawChainFigure(c.part, "0.", {});
  const std::vector<Item> boxes = boxesOf(drawing.items);
  ASSERT_EQ(boxes.size(), c.part.cells.size());
  EXPECT_LE(drawing.width + 2 * figureMargin, 1200);
  std::map<int, int> inRow;
  for (const Item& item : drawing.items) {
    EXPECT_GE(std::min(item.x1, item.x2), 0) << item.key;
    EXPECT_LE(std::max(item.x1, item.x2), drawing.width) << item.key;
    EXPECT_LE(std::max(item.y1, item.y2), drawing.height) << item.key;
  }
  std::map<std::string, Item> byKey;
  for (const Item& item : drawing.items) {
    byKey[item.key] = item;
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    ++inRow[boxes[i].y1];
    if (i > 0 && boxes[i].y1 == boxes[i - 1].y1) {
      EXPECT_GT(boxes[i].x1, boxes[i - 1].x2);
    }
    if (i + 1 < boxes.size()) {
      const auto link = byKey.find(boxes[i].key + ".next");
      ASSERT_NE(link, byKey.end());
      EXPECT_EQ(boxAt(boxes, link->second.x2, link->second.y2, 2), boxes[i + 1].key);
      EXPECT_EQ(boxAt(boxes, link->second.x1, link->second.y1, 20), boxes[i].key);
    }
  }
  EXPECT_GT(inRow.size(), 1U);
  for (const auto& [y, count] : inRow) {
    EXPECT_LE(count, 10) << "row at " << y;
  }
  Step step;
  step.snapshot.parts.push_back(c.part);
  EXPECT_LE(figureOf(step, 1, 1).width, 1200);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, LongChainTest,
    testing::Values(
        LongCase{"thousand_cells_cut_off", linkedCells(oneTo(1000), Shape::chain, cutOff)},
        LongCase{"wide_values",
                 stackOf(std::vector<std::int32_t>(23, std::numeric_limits<std::int32_t>::min()))},
        LongCase{"addresses", addressedChain(99)}, LongCase{"ring", ringOf(oneTo(50), 0)}),
    [](const testing::TestParamInfo<LongCase>& each) { return each.param.name; });

// --- Memory ---

// addrshow's picture: aPtr's box holds the address of a and an arrow goes from it to a's box,
// which holds a's value; each is named above and its address written under it.
TEST(MemoryFigure, DrawsThePointerAsAnArrowToTheInteger) {
  const Walk walk = walkOf("addrshow", {"-42"});
  const Step& landmark = walk.steps.back();
  ASSERT_TRUE(landmark.landmark);
  const Part& memory = landmark.snapshot.parts.at(0);
  const PartDrawing drawing = drawMemoryFigure(memory, "0.", {});
  const std::vector<Item> boxes = boxesOf(drawing.items);
  ASSERT_EQ(boxes.size(), 2U);
  const std::string pointerAt = common::pointerForm(memory.cells[0].address);
  const std::string integerAt = common::pointerForm(memory.cells[1].address);
  std::map<std::string, Item> byName;
  for (const Item& name : itemsOfClass(drawing.items, "object-name")) {
    byName[name.label] = *itemKeyed(drawing.items, boxAt(drawing.items, name.x1, name.y1 + 8));
  }
  ASSERT_EQ(byName.size(), 2U);
  EXPECT_EQ(byName["aPtr"].label, integerAt);
  EXPECT_EQ(byName["a"].label, "-42");
  for (const auto& owned : {std::pair{pointerAt, "aPtr"}, std::pair{integerAt, "a"}}) {
    const std::vector<Item> written = textsReading(drawing.items, owned.first);
    ASSERT_EQ(written.size(), 1U) << owned.first;
    EXPECT_TRUE(hasClass(written[0], "address"));
    EXPECT_EQ(boxAt(drawing.items, written[0].x1, written[0].y1 - textHeight),
              byName[owned.second].key);
  }
  const std::vector<Item> arrows = itemsOfClass(drawing.items, "pointer");
  ASSERT_EQ(arrows.size(), 1U);
  EXPECT_EQ(boxAt(drawing.items, arrows[0].x1, arrows[0].y1, 2), byName["aPtr"].key);
  EXPECT_EQ(boxAt(drawing.items, arrows[0].x2, arrows[0].y2, 2), byName["a"].key);
  EXPECT_NE(drawing.description.find("an arrow to a"), std::string::npos);

  Part astray = memory;
  astray.cells[0].next = elsewhere;
  const PartDrawing lost = drawMemoryFigure(astray, "0.", {});
  EXPECT_TRUE(itemsOfClass(lost.items, "pointer").empty());
  EXPECT_EQ(boxesOf(lost.items).front().label, "?");
}

// addrshow's lines written: one line each, top down, what it shows and the address written.
TEST(MemoryFigure, ListsTheLinesWritten) {
  const Walk walk = walkOf("addrshow");
  const Part& lines = walk.steps.back().snapshot.parts.at(1);
  ASSERT_EQ(lines.cells.size(), 4U);
  const PartDrawing drawing = drawMemoryFigure(lines, "1.", {});
  const std::vector<Item> addresses = itemsOfClass(drawing.items, "address");
  ASSERT_EQ(addresses.size(), 4U);
  const std::vector<std::string> shows = {"value of aPtr", "address of a", "address of aPtr",
                                          "value of aPtr"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(addresses[i].label, common::pointerForm(lines.cells[i].address));
    const std::vector<Item> named = textsReading(drawing.items, shows[i]);
    EXPECT_TRUE(std::any_of(named.begin(), named.end(), [&](const Item& item) {
      return item.y1 == addresses[i].y1;
    })) << shows[i];
    if (i > 0) {
      EXPECT_GT(addresses[i].y1, addresses[i - 1].y1);
    }
  }
  EXPECT_EQ(addresses[0].label, addresses[1].label);
  EXPECT_NE(addresses[2].label, addresses[0].label);
  // The text alternative reads each line too.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NE(drawing.description.find("line " + std::to_string(i + 1) + ", the " + shows[i] +
                                       ", " + addresses[i].label),
              std::string::npos)
        << drawing.description;
  }
}

// Objects in memory that point back along their row, at themselves and into another row: each
// pointer's arrow leaves its own box and ends at the box it points at, and no two items share a
// key.
TEST(MemoryFigure, DrawsAPointerBackOrAcrossRowsFromItsBoxToItsTarget) {
  Part part;
  part.name = "memory objects";
  part.shape = Shape::memory;
  for (int i = 0; i < 14; ++i) {
    Cell cell;
    cell.value = i;
    cell.address = std::uintptr_t{0x1000} + 16 * static_cast<std::uintptr_t>(i);
    part.cells.push_back(cell);
  }
  part.cells[2].next = 0;  // back along the first row
  part.cells[3].next = 3;  // at itself
  part.cells[12].next = 1; // up from the second row
  part.cells[4].next = 13; // down into the second row
  const PartDrawing drawing = drawMemoryFigure(part, "0.", {});
  std::set<std::string> keys;
  for (const Item& item : drawing.items) {
    EXPECT_TRUE(keys.insert(item.key).second) << "two items keyed " << item.key;
  }
  const std::vector<Item> boxes = boxesOf(drawing.items);
  ASSERT_EQ(boxes.size(), 14U);
  ASSERT_GT(boxes[12].y1, boxes[2].y1) << "the objects fill more than one row";
  for (const auto& [from, to] : {std::pair{2, 0}, {3, 3}, {12, 1}, {4, 13}}) {
    const std::vector<Item> arrows = itemsOfClass(drawing.items, "pointer");
    const std::string pointerKey = boxes[static_cast<std::size_t>(from)].key + ".next";
    const auto arrow = std::find_if(arrows.begin(), arrows.end(),
                                    [&](const Item& item) { return item.key == pointerKey; });
    ASSERT_NE(arrow, arrows.end()) << from;
    EXPECT_LE(distanceTo(boxes[static_cast<std::size_t>(from)], arrow->x1, arrow->y1),
              static_cast<double>(chain_figure::addressBand))
        << from << " -> " << to;
    EXPECT_LE(distanceTo(boxes[static_cast<std::size_t>(to)], arrow->x2, arrow->y2),
              static_cast<double>(chain_figure::addressBand))
        << from << " -> " << to;
    // No arrow starts inside a box or, drawn straight, runs through one.
    for (const Item& box : boxes) {
      EXPECT_FALSE(strictlyInside(box, arrow->x1, arrow->y1)) << from << " -> " << to;
      if (arrow->glyph == Glyph::arrow) {
        EXPECT_FALSE(strictlyInside(box, (arrow->x1 + arrow->x2) / 2, (arrow->y1 + arrow->y2) / 2))
            << from << " -> " << to << " runs through " << box.label;
      }
    }
  }
}

// chainwalk's memory parts: the released cells by the address and value recorded, greyed and
// without links, the one just released marked; the new cell with its next at null; the level
// at work, its depth and the address it was given.
TEST(MemoryFigure, DrawsChainwalksReleasedNewAndLevelCells) {
  const Walk walk = walkOf("chainwalk");
  const auto [gone, release] =
      firstPart(walk, "released", [](const Part& p, const Step&) { return p.cells.size() == 2; });
  const int number = partNumber(release, "released");
  const PartDrawing drawing = drawMemoryFigure(gone, "1.", marksOn(release, number));
  const std::vector<Item> boxes = boxesOf(drawing.items);
  ASSERT_EQ(boxes.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(hasClass(boxes[i], "freed"));
    EXPECT_EQ(boxes[i].label, std::to_string(gone.cells[i].value));
    const std::vector<Item> at =
        textsReading(drawing.items, common::pointerForm(gone.cells[i].address));
    ASSERT_EQ(at.size(), 1U);
    EXPECT_EQ(boxAt(drawing.items, at[0].x1, at[0].y1 - textHeight), boxes[i].key);
  }
  EXPECT_TRUE(hasClass(boxes[0], "mark-released"));
  EXPECT_FALSE(hasClass(boxes[1], "mark-released"));
  EXPECT_TRUE(itemsOfClass(drawing.items, "link").empty());
  EXPECT_NE(drawing.description.find("released " + common::pointerForm(gone.cells[0].address) +
                                     ", which held " + std::to_string(gone.cells[0].value)),
            std::string::npos);

  const auto [made, makeStep] =
      firstPart(walk, "new cell", [](const Part&, const Step&) { return true; });
  const PartDrawing fresh = drawMemoryFigure(made, "2.", {});
  const std::optional<Item> next = itemKeyed(fresh.items, boxesOf(fresh.items)[0].key + ".next");
  ASSERT_TRUE(next);
  const std::vector<Item> nulls = textsReading(fresh.items, "null");
  ASSERT_EQ(nulls.size(), 1U);
  EXPECT_LE(textLeft(nulls[0]) - next->x2, 6);

  const auto [level, levelStep] =
      firstPart(walk, "level", [](const Part& p, const Step&) { return p.cells.at(0).value == 2; });
  const PartDrawing atWork = drawMemoryFigure(level, "2.", {});
  ASSERT_EQ(boxesOf(atWork.items).size(), 1U);
  EXPECT_EQ(boxesOf(atWork.items)[0].label, "depth 2");
  EXPECT_EQ(
      textsReading(atWork.items, "given " + common::pointerForm(level.cells[0].address)).size(),
      1U);
}

// ringsort's cell taken out: its value in a box, marked as remove touched it.
TEST(MemoryFigure, DrawsTheCellRingsortTookOut) {
  const auto [out, step] =
      firstPart(walkOf("ringsort"), "taken out", [](const Part&, const Step&) { return true; });
  const PartDrawing drawing = drawMemoryFigure(out, "2.", marksOn(step, 2));
  const std::vector<Item> boxes = boxesOf(drawing.items);
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].label, "1");
  EXPECT_TRUE(hasClass(boxes[0], "mark-unlinked"));
  EXPECT_EQ(drawing.description, "the cell of 1 (unlinked).");
  Part none;
  none.name = "released";
  none.shape = Shape::memory;
  none.role = Role::released;
  EXPECT_EQ(drawMemoryFigure(none, "1.", {}).description, "none.");
}

// --- Keys and the real walks ---

// Returns, for each value of part `name` in each step of `walk`, the keys its box had.
std::map<std::string, std::set<std::string>> keysByValue(const Walk& walk,
                                                         const std::string& name) {
  std::map<std::string, std::set<std::string>> keys;
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    const Figure figure = figureOf(walk.steps[k], k + 1, walk.steps.size());
    const int number = partNumber(walk.steps[k], name);
    if (number < 0) {
      continue;
    }
    const std::string prefix = std::to_string(number) + ".";
    for (const Item& box : boxesOf(figure.items)) {
      if (box.key.rfind(prefix, 0) == 0) {
        keys[box.label].insert(box.key);
      }
    }
  }
  return keys;
}

// A cell keeps its key from step to step: in pilecap's stack as pushes and pops change its top,
// in chainwalk's list (by address) as cells are linked and released.
TEST(ChainFigure, KeepsEachCellsKeyBetweenSteps) {
  for (const auto& [program, part] : {std::pair{"pilecap", "stack"}, std::pair{"chainwalk", "list"},
                                      std::pair{"chainwalk", "released"}}) {
    const std::map<std::string, std::set<std::string>> keys = keysByValue(walkOf(program), part);
    EXPECT_GE(keys.size(), 4U) << program;
    for (const auto& [value, seen] : keys) {
      EXPECT_EQ(seen.size(), 1U) << program << " " << part << ": the cell of " << value;
    }
  }
}

struct WalkCase {
  std::string program;
  std::vector<std::string> args;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
  *out << c.program << " with " << c.args.size() << " arguments";
}

class RealWalkFigureTest : public testing::TestWithParam<WalkCase> {};

// Every step of each walk is drawn under 1200 px wide with keys unique in the figure, each
// starting with its part's number; each chain part's boxes read the values the console reads,
// in the same order; each part's boxes carry exactly the marks of its cells.
TEST_P(RealWalkFigureTest, DrawsEveryStepOfTheWalk) {
  const WalkCase& c = GetParam();
  const Walk walk = walkOf(c.program, c.args);
  ASSERT_FALSE(walk.steps.empty());
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    const Step& step = walk.steps[k];
    const Figure figure = figureOf(step, k + 1, walk.steps.size());
    ASSERT_LE(figure.width, 1200) << "step " << k + 1;
    std::set<std::string> keys;
    for (const Item& item : figure.items) {
      ASSERT_TRUE(keys.insert(item.key).second) << "step " << k + 1 << ": " << item.key;
    }
    for (std::size_t p = 0; p < step.snapshot.parts.size(); ++p) {
      const Part& part = step.snapshot.parts[p];
      const PartDrawing drawing = drawPart(part, p, step.marks);
      const std::string prefix = std::to_string(p) + ".";
      for (const Item& item : drawing.items) {
        ASSERT_EQ(item.key.rfind(prefix, 0), 0U) << item.key;
      }
      const std::vector<Mark> own = marksOn(step, static_cast<int>(p));
      std::set<std::pair<int, Touch>> marked;
      for (const Mark& mark : own) {
        if (mark.cell >= 0 && static_cast<std::size_t>(mark.cell) < part.cells.size()) {
          marked.insert({mark.cell, mark.touch});
        }
      }
      std::size_t classes = 0;
      for (const Item& box : boxesOf(drawing.items)) {
        for (const Touch touch : allTouches) {
          classes += hasClass(box, markClass(touch)) ? 1U : 0U;
        }
      }
      ASSERT_EQ(classes, marked.size()) << "step " << k + 1 << ", " << part.name;
      if (part.shape == Shape::memory) {
        continue;
      }
      const std::vector<std::string> drawn = labelsOf(boxesOf(drawing.items));
      ASSERT_EQ(drawn, consoleValues(part)) << "step " << k + 1 << ", " << part.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, RealWalkFigureTest,
    testing::Values(WalkCase{"pilecap", {}}, WalkCase{"pileclone", {}}, WalkCase{"mirrorword", {}},
                    WalkCase{"chainwalk", {}}, WalkCase{"ringsort", {}}, WalkCase{"addrshow", {}},
                    WalkCase{"pilecap", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "pop"}},
                    WalkCase{"pileclone", walkfixture::argumentsOf(oneTo(99))},
                    WalkCase{"mirrorword", {std::string(49, 'a') + "b"}},
                    WalkCase{"chainwalk", walkfixture::argumentsOf(oneTo(99))},
                    WalkCase{"ringsort", walkfixture::argumentsOf(oneTo(50))}),
    [](const testing::TestParamInfo<WalkCase>& each) {
      return each.param.program + "_" + std::to_string(each.param.args.size());
    });

} // namespace
