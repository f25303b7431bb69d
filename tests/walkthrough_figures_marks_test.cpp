// Tests of what a step's marks say it did, as the walks record them and as the figures, their
// legends, the page's legend and the console show them: a key changed, a key written, a node
// unlinked; every touch named and drawn with a look of its own; and no figure of a walk's step
// with a link drawn as an unexplained "?".
#include "tests/support/walk_fixture.hpp"
#include "tests/support/walk_table.hpp"
#include "walkthrough/figures/chain_figure.hpp"
#include "walkthrough/figures/memory_figure.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/figures/tree_figure.hpp"
#include "walkthrough/generated/script_and_styles.hpp"
#include "walkthrough/page/page_writer.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/orchard_walk.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;

// Returns the recorded walk of `program` on `args`.
Walk walkOf(const std::string& program, const std::vector<std::string>& args) {
  const Program* found = walkfixture::programNamed(program);
  EXPECT_NE(found, nullptr) << program;
  if (found == nullptr) {
    return Walk{};
  }
  const Recorded recorded = found->record(args, 1);
  EXPECT_TRUE(recorded.walk.has_value()) << recorded.refusal;
  return recorded.walk.value_or(Walk{});
}

// Returns the positions in walk.steps of the steps that cite `operation` step `number`, but the
// headings of operations, which cite their operation as a whole before it touches anything.
std::vector<std::size_t> positionsCiting(const Walk& walk, const std::string& operation,
                                         int number) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    if (cites(walk.steps[i], operation, number) && !walk.steps[i].heading) {
      found.push_back(i);
    }
  }
  return found;
}

// Returns the cells of part `part` that `step` marks with `touch`, in the order marked.
std::vector<int> cellsMarked(const Step& step, Touch touch, int part) {
  std::vector<int> cells;
  for (const Mark& mark : step.marks) {
    if (mark.touch == touch && mark.part == part) {
      cells.push_back(mark.cell);
    }
  }
  return cells;
}

// Returns the value of cell `cell` of part `part` of `step`.
std::int32_t valueAt(const Step& step, int part, int cell) {
  return step.snapshot.parts.at(static_cast<std::size_t>(part))
      .cells.at(static_cast<std::size_t>(cell))
      .value;
}

// ---- The marks each step carries ----

// Which cells a step's mark must name.
enum class Which {
  asideNode,   // orchard's node held beside the tree: the one spliced out
  keyReceiver, // the tree node that, at the step before, held the key deleted and now holds the
               // spliced-out node's key
  oneTreeNode, // exactly one node of the tree
  everyNode,   // every node of the tree, once each
};

struct MarkCase {
  std::string title;
  std::string program;
  std::vector<std::string> args;
  std::string operation;
  int number;
  Touch touch;
  Which which;
};

void PrintTo(const MarkCase& c, std::ostream* out) {
  *out << c.title;
}

class StepMarks : public testing::TestWithParam<MarkCase> {};

// Checks that step `at` of `walk` marks with `touch` the cells `which` names, and never marks
// them (or anything in orchard's aside part) compared.
void expectMarked(const Walk& walk, std::size_t at, Touch touch, Which which) {
  const Step& step = walk.steps[at];
  const int tree = orchard_walk::treePartIndex;
  const int aside = orchard_walk::asidePartIndex;
  switch (which) {
  case Which::asideNode:
    ASSERT_GT(step.snapshot.parts.size(), static_cast<std::size_t>(aside)) << step.words;
    EXPECT_EQ(cellsMarked(step, touch, aside), std::vector<int>{0}) << step.words;
    EXPECT_TRUE(cellsMarked(step, Touch::compared, aside).empty()) << step.words;
    break;
  case Which::keyReceiver: {
    const std::vector<int> cells = cellsMarked(step, touch, tree);
    ASSERT_EQ(cells.size(), 1U) << step.words;
    ASSERT_GT(at, 0U);
    const Step& before = walk.steps[at - 1];
    // Only a key moves: the tree keeps its shape, so its cells keep their numbers.
    ASSERT_EQ(before.snapshot.parts[0].cells.size(), step.snapshot.parts[0].cells.size());
    EXPECT_EQ(valueAt(before, tree, cells[0]), walk.facts.at("deletion")) << step.words;
    EXPECT_EQ(valueAt(step, tree, cells[0]), valueAt(step, aside, 0)) << step.words;
    EXPECT_NE(valueAt(step, tree, cells[0]), walk.facts.at("deletion")) << step.words;
    EXPECT_TRUE(cellsMarked(step, Touch::compared, tree).empty()) << step.words;
    break;
  }
  case Which::oneTreeNode:
    EXPECT_EQ(cellsMarked(step, touch, tree).size(), 1U) << step.words;
    EXPECT_EQ(step.marks.size(), 1U) << step.words;
    break;
  case Which::everyNode: {
    std::vector<int> cells = cellsMarked(step, touch, tree);
    std::sort(cells.begin(), cells.end());
    std::vector<int> all(step.snapshot.parts[0].cells.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      all[i] = static_cast<int>(i);
    }
    EXPECT_FALSE(all.empty()) << step.words;
    EXPECT_EQ(cells, all) << step.words;
    EXPECT_EQ(step.marks.size(), all.size()) << step.words;
    break;
  }
  }
}

// Every step of the walk that cites the case's numbered step carries its mark on the cells the
// case names, found in the recorded walk by its citation.
TEST_P(StepMarks, EveryStepCitingTheCodeMarksTheCellsItTouched) {
  const MarkCase& c = GetParam();
  const Walk walk = walkOf(c.program, c.args);
  const std::vector<std::size_t> found = positionsCiting(walk, c.operation, c.number);
  ASSERT_FALSE(found.empty()) << "no step cites " << c.operation << " step " << c.number;
  for (const std::size_t at : found) {
    expectMarked(walk, at, c.touch, c.which);
  }
}

// The keys below make orchard's deletion of 15 splice out its successor 17, from below the right
// child 18, so 17 moves into the node that held 15; deleting 30 from the three keys splices out
// the leaf itself, and no key moves.
const std::vector<std::string> successorBelow{"10", "15", "--keys", "20", "15",
                                              "30", "10", "18",     "17"};
const std::vector<std::string> leafDeleted{"50", "30", "--keys", "50", "30", "70"};

INSTANTIATE_TEST_SUITE_P(
    Walks, StepMarks,
    testing::Values(MarkCase{"orchard_key_moved_into_the_node_of_15", "orchard", successorBelow,
                             "Tree_Deletion", 4, Touch::changed, Which::keyReceiver},
                    MarkCase{"orchard_seed_7_key_moved",
                             "orchard",
                             {"--seed", "7"},
                             "Tree_Deletion",
                             4,
                             Touch::changed,
                             Which::keyReceiver},
                    MarkCase{"orchard_spliced_out_at_the_unlinking", "orchard", successorBelow,
                             "Tree_Deletion", 3, Touch::unlinked, Which::asideNode},
                    MarkCase{"orchard_spliced_out_while_its_key_moves", "orchard", successorBelow,
                             "Tree_Deletion", 4, Touch::unlinked, Which::asideNode},
                    MarkCase{"orchard_spliced_out_handed_back", "orchard", successorBelow,
                             "Tree_Deletion", 5, Touch::unlinked, Which::asideNode},
                    MarkCase{"orchard_leaf_spliced_out", "orchard", leafDeleted, "Tree_Deletion", 3,
                             Touch::unlinked, Which::asideNode},
                    MarkCase{"orchard_inorder_writes", "orchard", successorBelow, "Tree_Inorder", 2,
                             Touch::written, Which::oneTreeNode},
                    MarkCase{"orchard_seed_7_inorder_writes",
                             "orchard",
                             {"--seed", "7"},
                             "Tree_Inorder",
                             2,
                             Touch::written,
                             Which::oneTreeNode},
                    MarkCase{"sapling_printout_writes",
                             "sapling",
                             {"--keys", "5", "3", "8", "3", "1"},
                             "printout",
                             0,
                             Touch::written,
                             Which::everyNode},
                    MarkCase{"sapling_seed_3_printout_writes",
                             "sapling",
                             {"--seed", "3"},
                             "printout",
                             0,
                             Touch::written,
                             Which::everyNode}),
    [](const testing::TestParamInfo<MarkCase>& each) { return each.param.title; });

// A deletion where no key moves has no step that marks a key changed: the mark follows the
// move. (The release after it marks changed each parent whose link it sets null.)
TEST(StepMarks, NoKeyChangesWhereTheDeletedNodeIsSplicedOutItself) {
  const Walk walk = walkOf("orchard", leafDeleted);
  EXPECT_TRUE(positionsCiting(walk, "Tree_Deletion", 4).empty());
  for (const Step& step : walk.steps) {
    if (step.citation.operation != "Tree_Release") {
      EXPECT_TRUE(cellsMarked(step, Touch::changed, 0).empty()) << step.words;
    }
  }
}

// Tree_Inorder's written marks name the nodes in key order, each node of the tree once: what it
// wrote, node by node.
TEST(StepMarks, TreeInorderMarksEachNodeWrittenOnceInKeyOrder) {
  for (const std::vector<std::string>& args :
       {successorBelow, std::vector<std::string>{"--seed", "7"}}) {
    const Walk walk = walkOf("orchard", args);
    const std::vector<std::size_t> found = positionsCiting(walk, "Tree_Inorder", 2);
    ASSERT_FALSE(found.empty());
    std::vector<std::int32_t> written;
    std::set<int> cells;
    for (const std::size_t at : found) {
      for (const int cell : cellsMarked(walk.steps[at], Touch::written, 0)) {
        written.push_back(valueAt(walk.steps[at], 0, cell));
        cells.insert(cell);
      }
    }
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end()));
    EXPECT_EQ(cells.size(), walk.steps[found.front()].snapshot.parts[0].cells.size());
    EXPECT_EQ(written.size(), cells.size());
  }
}

// ---- The console's words for the marks ----

struct ConsoleMarkCase {
  std::string title;
  std::string program;
  std::vector<std::string> args;
  std::string operation;
  int number;
  std::vector<std::string> shown; // what the console's drawing of each such step holds
};

void PrintTo(const ConsoleMarkCase& c, std::ostream* out) {
  *out << c.title;
}

class ConsoleMarks : public testing::TestWithParam<ConsoleMarkCase> {};

// The console draws each mark's word beside the node it names, at every step citing the code.
TEST_P(ConsoleMarks, NameEachTouchBesideItsNode) {
  const ConsoleMarkCase& c = GetParam();
  const Walk walk = walkOf(c.program, c.args);
  const std::vector<std::size_t> found = positionsCiting(walk, c.operation, c.number);
  ASSERT_FALSE(found.empty());
  for (const std::size_t at : found) {
    std::ostringstream out;
    walkfixture::programNamed(c.program)->drawStep(out, walk.steps[at]);
    for (const std::string& word : c.shown) {
      EXPECT_NE(out.str().find(word), std::string::npos) << word << " in\n" << out.str();
    }
    EXPECT_EQ(out.str().find("<- compared"), std::string::npos) << out.str();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, ConsoleMarks,
    testing::Values(
        ConsoleMarkCase{"orchard_key_moved",
                        "orchard",
                        successorBelow,
                        "Tree_Deletion",
                        4,
                        {"17 <- changed", "spliced out: 17 <- unlinked"}},
        ConsoleMarkCase{
            "orchard_inorder", "orchard", successorBelow, "Tree_Inorder", 2, {"<- written"}},
        ConsoleMarkCase{"sapling_printout",
                        "sapling",
                        {"--keys", "5", "3", "8"},
                        "printout",
                        0,
                        {"8 <- written", "5 <- written", "3 <- written"}}),
    [](const testing::TestParamInfo<ConsoleMarkCase>& each) { return each.param.title; });

// ---- Every touch named and drawn ----

// allTouches holds every touch once, each with a name and a cue of its own: the touch past the
// last one listed has none, so a touch added to Touch and left out of the list is caught.
TEST(Touches, EachIsListedOnceWithANameAndACueOfItsOwn) {
  const std::size_t count = std::size(allTouches);
  std::set<std::string> names;
  std::set<std::string> cues;
  for (std::size_t i = 0; i < count; ++i) {
    const Touch touch = static_cast<Touch>(i);
    EXPECT_NE(std::find(std::begin(allTouches), std::end(allTouches), touch), std::end(allTouches))
        << i;
    names.insert(nameOf(touch));
    cues.insert(cueOf(touch));
  }
  EXPECT_EQ(names.size(), count);
  EXPECT_EQ(cues.size(), count);
  EXPECT_EQ(names.count("touched"), 0U);
  EXPECT_STREQ(nameOf(static_cast<Touch>(count)), "touched");
  EXPECT_STREQ(cueOf(static_cast<Touch>(count)), "");
}

// Returns the declarations the figures' style gives the boxes of `touch`'s class.
std::string boxStyleOf(Touch touch) {
  const std::string style = figureStyle;
  const std::string selector = "svg.figure ." + markClass(touch) + " rect{";
  const std::size_t at = style.find(selector);
  if (at == std::string::npos) {
    return "";
  }
  const std::size_t from = at + selector.size();
  return style.substr(from, style.find('}', from) - from);
}

// The style gives each touch's boxes a look of its own.
TEST(Touches, EachHasADistinctLookInTheFiguresStyle) {
  std::set<std::string> looks;
  for (const Touch touch : allTouches) {
    const std::string look = boxStyleOf(touch);
    EXPECT_NE(look, "") << nameOf(touch);
    looks.insert(look);
  }
  EXPECT_EQ(looks.size(), std::size(allTouches));
}

// The walks whose every step the figure tests below draw: each program's own scenario and a few
// inputs of one's own.
struct WalkCase {
  std::string program;
  std::vector<std::string> args;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
  *out << c.program << " with " << c.args.size() << " arguments";
}

std::vector<WalkCase> walkCases() {
  std::vector<WalkCase> cases;
  for (const Program* program : programs()) {
    cases.push_back(WalkCase{program->name, {}});
  }
  cases.push_back(WalkCase{"orchard", successorBelow});
  cases.push_back(WalkCase{"orchard", leafDeleted});
  cases.push_back(WalkCase{"sapling", {"--keys", "5", "3", "8", "3", "1"}});
  cases.push_back(WalkCase{"chainwalk", {"7"}});
  cases.push_back(WalkCase{"mirrorword", {"abca"}});
  cases.push_back(WalkCase{"pilecap", {"1", "2", "3", "pop", "pop", "pop", "pop"}});
  cases.push_back(WalkCase{"pileclone", {"4", "5"}});
  cases.push_back(WalkCase{"ringsort", {"3", "1", "2"}});
  cases.push_back(WalkCase{"addrshow", {"9"}});
  cases.push_back(WalkCase{"heapdrill", {"5", "-", "-", "2"}});
  return cases;
}

class EveryStepFigure : public testing::TestWithParam<WalkCase> {};

// A legend wider than the figure above it widens the figure to its widest line and no
// further: the words of that line end one margin short of the right edge.
TEST(FigureLegend, AWideLegendEndsOneMarginFromTheFiguresEdge) {
  Figure narrow;
  narrow.width = 2 * figureMargin;
  narrow.touches = {Touch::compared, Touch::exchanged};
  const Figure shown = withLegend(narrow);
  int widestEnd = 0;
  for (const Item& item : shown.items) {
    if (item.glyph == Glyph::note) {
      widestEnd = std::max(widestEnd, item.x1 + textWidth(item.label));
    }
  }
  ASSERT_GT(widestEnd, 0) << "the legend has no words";
  EXPECT_EQ(shown.width, widestEnd + figureMargin);
}

// The legend under a standalone figure names every touch its marks show, and no other; the
// page's legend every touch of the walk.
TEST_P(EveryStepFigure, TheLegendListsEveryTouchTheFigureUses) {
  const WalkCase& c = GetParam();
  const Walk walk = walkOf(c.program, c.args);
  ASSERT_FALSE(walk.steps.empty());
  std::set<Touch> inWalk;
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    const Step& step = walk.steps[k];
    std::set<Touch> used;
    for (const Mark& mark : step.marks) {
      used.insert(mark.touch);
      inWalk.insert(mark.touch);
    }
    const Figure figure = withLegend(figureOf(step, k + 1, walk.steps.size()));
    std::set<Touch> listed;
    for (const Touch touch : allTouches) {
      const std::string key = std::string("legend.") + nameOf(touch);
      for (const Item& item : figure.items) {
        if (item.key == key) {
          listed.insert(touch);
          EXPECT_NE(item.classes.find(markClass(touch)), std::string::npos) << item.classes;
        }
      }
    }
    EXPECT_EQ(listed, used) << "step " << k + 1 << ": " << step.words;
  }
  const std::string legend = legendHtml(walk);
  for (const Touch touch : allTouches) {
    const std::string entry = std::string(nameOf(touch)) + ": " + cueOf(touch);
    EXPECT_EQ(legend.find(entry) != std::string::npos, inWalk.count(touch) == 1) << entry;
  }
}

// No figure of a step draws a link as a bare "?": a link that leaves its part is drawn as what
// its walk names the cell it leads to ("released", "the front cell"), in the figure and in its
// words.
TEST_P(EveryStepFigure, NoLinkIsDrawnAsAnUnexplainedQuestionMark) {
  const WalkCase& c = GetParam();
  const Walk walk = walkOf(c.program, c.args);
  ASSERT_FALSE(walk.steps.empty());
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    const Figure figure = figureOf(walk.steps[k], k + 1, walk.steps.size());
    for (const Item& item : figure.items) {
      EXPECT_EQ(item.label.find('?'), std::string::npos)
          << "step " << k + 1 << ", " << item.key << ": " << walk.steps[k].words;
    }
    EXPECT_EQ(figure.description.find("(?)"), std::string::npos)
        << "step " << k + 1 << ": " << figure.description;
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, EveryStepFigure, testing::ValuesIn(walkCases()),
                         [](const testing::TestParamInfo<WalkCase>& each) {
                           return each.param.program + "_" + std::to_string(each.index);
                         });

// ---- A link out of its part, drawn as its walk names it ----

// Returns the labels of the items of `drawing` of class `classes`.
std::vector<std::string> labelsOfClass(const PartDrawing& drawing, const std::string& classes) {
  std::vector<std::string> labels;
  for (const Item& item : drawing.items) {
    if (item.classes == classes) {
      labels.push_back(item.label);
    }
  }
  return labels;
}

struct OutsideCase {
  std::string title;
  Part part;
  std::string name;          // the part's outsideName
  std::string classes;       // the class of the item that shows where the link leads
  std::string expectedLabel; // its label
  std::string expectedWords; // in the drawing's words
};

void PrintTo(const OutsideCase& c, std::ostream* out) {
  *out << c.title;
}

// Returns `part`, entered by head, with its entry leading out of it.
Part enteredFromOutside(Part part) {
  part.entryName = "head";
  part.entry = elsewhere;
  part.cells.clear();
  return part;
}

// Returns a memory part of one pointer, labelled, whose next leads out of the part.
Part strayPointer() {
  Part part;
  part.name = "memory";
  part.shape = Shape::memory;
  Cell pointer;
  pointer.address = 0x1000;
  pointer.label = "aPtr";
  pointer.next = elsewhere;
  part.cells.push_back(pointer);
  part.entry = 0;
  return part;
}

// Returns a tree of two nodes whose root's right link leads out of the part.
Part treeWithStrayLink() {
  Part part = walkfixture::linkedCells({5, 2}, Shape::tree, nullLink, "tree");
  part.cells[0].next = nullLink;
  part.cells[0].left = 1;
  part.cells[0].right = elsewhere;
  return part;
}

std::vector<OutsideCase> outsideCases() {
  const Part list = walkfixture::linkedCells({8, 11}, Shape::chain, elsewhere, "list");
  return {
      {"chain_named", list, "released", "elsewhere", "released", "drawn as \"released\""},
      {"chain_unnamed", list, "", "elsewhere", "?", "outside this part (?)"},
      {"entry_named", enteredFromOutside(list), "released", "elsewhere", "released",
       "head leads out of this part, drawn as \"released\""},
      {"entry_unnamed", enteredFromOutside(list), "", "elsewhere", "?",
       "head leads to a cell outside this part (?)"},
      {"pointer_named", strayPointer(), "released", "cell", "released", "(released)"},
      {"pointer_unnamed", strayPointer(), "", "cell", "?", "(?)"},
      {"tree_named", treeWithStrayLink(), "gone", "null", "gone", "(drawn as gone)"},
      {"tree_unnamed", treeWithStrayLink(), "", "null", "?", "(drawn as ?)"},
  };
}

class OutsideLink : public testing::TestWithParam<OutsideCase> {};

// A link that leaves its part ends at what the part names it, in the drawing and its words, and
// at "?" where the part names nothing.
TEST_P(OutsideLink, IsDrawnAsThePartNamesWhereItLeads) {
  const OutsideCase& c = GetParam();
  Part part = c.part;
  part.outsideName = c.name;
  const PartDrawing drawing = drawPart(part, 0, {});
  EXPECT_EQ(labelsOfClass(drawing, c.classes), std::vector<std::string>{c.expectedLabel});
  EXPECT_NE(drawing.description.find(c.expectedWords), std::string::npos) << drawing.description;
}

INSTANTIATE_TEST_SUITE_P(Parts, OutsideLink, testing::ValuesIn(outsideCases()),
                         [](const testing::TestParamInfo<OutsideCase>& each) {
                           return each.param.title;
                         });

// A chain entered from outside its part has its entry's text clear of the figure's left edge,
// however long the name of what it leads to.
TEST(OutsideLink, TheEntrysTextStaysInsideThePart) {
  Part part = enteredFromOutside(walkfixture::linkedCells({1}, Shape::chain, nullLink, "list"));
  part.outsideName = "a cell released long ago";
  const PartDrawing drawing = drawPart(part, 0, {});
  for (const Item& item : drawing.items) {
    if (item.glyph == Glyph::label) {
      EXPECT_GE(item.x1 - textWidth(item.label) / 2, 0) << item.label;
    }
  }
}

} // namespace
