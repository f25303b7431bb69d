// Tests of the figures of trees and heaps. A tree: its nodes left to right in key order and each
// below its parent, every key drawn, the root named, the marks as classes on the touched nodes
// only, parent links where the tree keeps them, links the snapshot did not follow ending at "..."
// or "?", and words that say what the figure shows; checked on small hand-built trees and on
// every step of a real orchard walk. A heap: every slot in the array with its number under it,
// slot 0 with its sentinel, the tree above it limited to whole levels that fit, the marks on box
// and node alike, the width bounded at 999 slots, and each item's key and place kept from one
// step of a walk to the next so that only what changed differs.
#include "tests/support/walk_fixture.hpp"
#include "tests/support/walk_table.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/generated/script_and_styles.hpp"
#include "walkthrough/page/step_data.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;

constexpr std::int32_t sentinel = -2147483647;

// ---- What the tests read from a drawing ----

// Tells whether `item` has the class `word`. Linear in its classes.
bool hasClass(const Item& item, const std::string& word) {
  std::istringstream classes(item.classes);
  for (std::string each; classes >> each;) {
    if (each == word) {
      return true;
    }
  }
  return false;
}

// Tells whether `item` has any class of a mark.
bool hasAnyMark(const Item& item) {
  return item.classes.find("mark-") != std::string::npos;
}

// The items of `items` drawn as `glyph` with the class `word`.
std::vector<Item> itemsOf(const std::vector<Item>& items, Glyph glyph, const std::string& word) {
  std::vector<Item> found;
  for (const Item& item : items) {
    if (item.glyph == glyph && hasClass(item, word)) {
      found.push_back(item);
    }
  }
  return found;
}

std::vector<Item> nodesOf(const PartDrawing& drawing) {
  return itemsOf(drawing.items, Glyph::node, "node");
}

// Tells whether the point (x, y) lies on or within one pixel of the box of `item`.
bool touchesBox(int x, int y, const Item& item) {
  return x >= item.x1 - 1 && x <= item.x2 + 1 && y >= item.y1 - 1 && y <= item.y2 + 1;
}

// Tells whether some arrow of `arrows` starts at the box `from` and ends at the box `to`.
bool joined(const std::vector<Item>& arrows, const Item& from, const Item& to) {
  return std::any_of(arrows.begin(), arrows.end(), [&](const Item& arrow) {
    return touchesBox(arrow.x1, arrow.y1, from) && touchesBox(arrow.x2, arrow.y2, to);
  });
}

double centreX(const Item& item) {
  return (item.x1 + item.x2) / 2.0;
}

// Fails unless every item of `drawing`, its texts as wide as their characters, lies within its
// width and height.
void expectWithinDrawing(const PartDrawing& drawing) {
  for (const Item& item : drawing.items) {
    for (const int x : {item.x1, item.x2}) {
      EXPECT_GE(x, 0) << item.key;
      EXPECT_LE(x, drawing.width) << item.key;
    }
    // A text reaches as far as its characters do: from x1 (a note) or around it (a label).
    if (item.glyph == Glyph::note) {
      EXPECT_LE(item.x1 + textWidth(item.label), drawing.width) << item.key;
    } else if (item.glyph == Glyph::label) {
      EXPECT_GE(item.x1 - textWidth(item.label) / 2, 0) << item.key;
      EXPECT_LE(item.x1 + textWidth(item.label) / 2, drawing.width) << item.key;
    }
    for (const int y : {item.y1, item.y2}) {
      EXPECT_GE(y, 0) << item.key;
      EXPECT_LE(y, drawing.height) << item.key;
    }
  }
}

// Fails unless the elements of `svg` open and close in balance.
void expectBalancedTags(const std::string& svg) {
  std::vector<std::string> open;
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    const std::size_t end = svg.find('>', at);
    ASSERT_NE(end, std::string::npos);
    const std::string tag = svg.substr(at + 1, end - at - 1);
    if (tag.empty() || tag[0] == '?') {
      continue;
    }
    if (tag[0] == '/') {
      ASSERT_FALSE(open.empty()) << tag;
      EXPECT_EQ(open.back(), tag.substr(1));
      open.pop_back();
    } else if (tag.back() != '/') {
      open.push_back(tag.substr(0, tag.find(' ')));
    }
  }
  EXPECT_TRUE(open.empty());
}

// Fails unless the keys of `figure`'s items are unique.
void expectUniqueKeys(const Figure& figure) {
  std::set<std::string> keys;
  for (const Item& item : figure.items) {
    EXPECT_TRUE(keys.insert(item.key).second) << "key drawn twice: " << item.key;
  }
}

// The walk `program` records for `args`.
Walk recorded(const std::string& program, const std::vector<std::string>& args) {
  const Program* found = walkfixture::programNamed(program);
  EXPECT_NE(found, nullptr);
  Recorded walk = found->record(args, 1);
  EXPECT_TRUE(walk.walk.has_value()) << walk.refusal;
  return walk.walk ? *walk.walk : Walk{};
}

// ---- Trees ----

// A cell of a tree part.
Cell treeCell(std::int32_t value, int left = nullLink, int right = nullLink,
              int parent = nullLink) {
  Cell cell;
  cell.value = value;
  cell.left = left;
  cell.right = right;
  cell.parent = parent;
  return cell;
}

Part treePart(std::vector<Cell> cells, bool parentLinks = false) {
  Part part;
  part.name = "tree";
  part.shape = Shape::tree;
  part.cells = std::move(cells);
  part.entry = part.cells.empty() ? nullLink : 0;
  part.parentLinks = parentLinks;
  return part;
}

// The search tree of `keys` inserted in order (a repeated key to the right), its cells numbered
// in preorder from the root as a snapshot numbers them, with parent links if `parentLinks`.
Part searchTree(const std::vector<std::int32_t>& keys, bool parentLinks = false) {
  struct Node {
    std::int32_t key;
    std::unique_ptr<Node> left, right;
  };
  std::unique_ptr<Node> root;
  for (const std::int32_t key : keys) {
    std::unique_ptr<Node>* place = &root;
    while (*place) {
      place = key < (*place)->key ? &(*place)->left : &(*place)->right;
    }
    *place = std::make_unique<Node>(Node{key, nullptr, nullptr});
  }
  std::vector<Cell> cells;
  std::function<int(const Node*, int)> take = [&](const Node* node, int parent) -> int {
    if (node == nullptr) {
      return nullLink;
    }
    const int number = static_cast<int>(cells.size());
    cells.push_back(treeCell(node->key, nullLink, nullLink, parentLinks ? parent : nullLink));
    const int left = take(node->left.get(), number);
    const int right = take(node->right.get(), number);
    cells[static_cast<std::size_t>(number)].left = left;
    cells[static_cast<std::size_t>(number)].right = right;
    return number;
  };
  take(root.get(), nullLink);
  return treePart(cells, parentLinks);
}

// The cells of the tree part reached from its entry, in key order (left subtree, node, right
// subtree), and each one's depth; a link to no cell or to one already reached is not followed.
struct Walked {
  std::vector<int> inOrder;
  std::map<int, int> depth;
};

Walked walkedTree(const Part& part) {
  Walked walked;
  std::function<void(int, int)> visit = [&](int cell, int depth) {
    if (cell < 0 || static_cast<std::size_t>(cell) >= part.cells.size() ||
        walked.depth.count(cell) > 0) {
      return;
    }
    const Cell& c = part.cells[static_cast<std::size_t>(cell)];
    walked.depth[cell] = depth;
    visit(c.left, depth + 1);
    walked.inOrder.push_back(cell);
    visit(c.right, depth + 1);
  };
  visit(part.entry, 0);
  return walked;
}

// The node item of each cell of a well-formed tree part: its nodes sorted by their centres from
// left to right are the cells in key order.
std::map<int, Item> nodeOfCell(const Part& part, const PartDrawing& drawing) {
  std::vector<Item> nodes = nodesOf(drawing);
  std::sort(nodes.begin(), nodes.end(),
            [](const Item& a, const Item& b) { return centreX(a) < centreX(b); });
  const Walked walked = walkedTree(part);
  std::map<int, Item> found;
  for (std::size_t i = 0; i < nodes.size() && i < walked.inOrder.size(); ++i) {
    found[walked.inOrder[i]] = nodes[i];
  }
  return found;
}

// Fails unless the drawing of the well-formed tree part `part` is a textbook's: one node for
// each cell, their centres strictly increasing in key order and labelled with the keys in key
// order, each child wholly below its parent and joined to it by a link, no two nodes of a level
// overlapping, and every item within the drawing.
void expectTextbookTree(const Part& part, const PartDrawing& drawing, const std::string& what) {
  SCOPED_TRACE(what);
  std::vector<Item> nodes = nodesOf(drawing);
  ASSERT_EQ(nodes.size(), part.cells.size());
  std::sort(nodes.begin(), nodes.end(),
            [](const Item& a, const Item& b) { return centreX(a) < centreX(b); });
  const Walked walked = walkedTree(part);
  ASSERT_EQ(walked.inOrder.size(), part.cells.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i].label,
              std::to_string(part.cells[static_cast<std::size_t>(walked.inOrder[i])].value));
    if (i > 0) {
      EXPECT_LT(centreX(nodes[i - 1]), centreX(nodes[i])) << nodes[i].label;
    }
  }
  const std::map<int, Item> node = nodeOfCell(part, drawing);
  const std::vector<Item> links = itemsOf(drawing.items, Glyph::arrow, "link");
  for (std::size_t cell = 0; cell < part.cells.size(); ++cell) {
    const Item& parent = node.at(static_cast<int>(cell));
    for (const int child : {part.cells[cell].left, part.cells[cell].right}) {
      if (child >= 0) {
        EXPECT_GT(node.at(child).y1, parent.y2) << node.at(child).label;
        EXPECT_TRUE(joined(links, parent, node.at(child)))
            << parent.label << " to " << node.at(child).label;
      }
    }
  }
  std::map<int, std::vector<Item>> levels;
  for (const Item& item : nodes) {
    levels[item.y1].push_back(item);
  }
  for (const auto& level : levels) {
    for (std::size_t i = 1; i < level.second.size(); ++i) {
      EXPECT_LT(level.second[i - 1].x2, level.second[i].x1) << level.second[i].label;
    }
  }
  expectWithinDrawing(drawing);
}

// The keys 1 to `count`, or `count` down to 1.
std::vector<std::int32_t> runOfKeys(std::int32_t count, bool upwards) {
  std::vector<std::int32_t> keys;
  for (std::int32_t k = 1; k <= count; ++k) {
    keys.push_back(upwards ? k : count + 1 - k);
  }
  return keys;
}

// `count` keys in a scrambled order, wide ones among them.
std::vector<std::int32_t> scrambled(std::int32_t count) {
  std::vector<std::int32_t> keys;
  std::uint32_t state = 12345;
  for (std::int32_t k = 0; k < count; ++k) {
    state = state * 1103515245U + 12345U;
    keys.push_back(static_cast<std::int32_t>(state >> 1) - 1073741824);
  }
  return keys;
}

struct TreeShape {
  const char* what;
  std::vector<std::int32_t> keys;
};

TEST(TreeFigure, NodesStandInKeyOrderEachBelowItsParent) {
  const std::vector<TreeShape> shapes{
      {"one key", {5}},
      {"balanced", {50, 30, 70, 20, 40, 60, 80}},
      {"zigzag", {50, 10, 40, 20, 30}},
      {"repeated keys", {5, 5, 5, 3, 7, 5}},
      {"extreme keys", {0, -2147483647 - 1, 2147483647, -1, 1}},
      {"a chain of 99 rising keys", runOfKeys(99, true)},
      {"a chain of 99 falling keys", runOfKeys(99, false)},
      {"99 scrambled wide keys", scrambled(99)},
  };
  for (const TreeShape& shape : shapes) {
    for (const bool parentLinks : {false, true}) {
      const Part part = searchTree(shape.keys, parentLinks);
      expectTextbookTree(part, drawTreeFigure(part, "0.", {}),
                         std::string(shape.what) + (parentLinks ? ", parent links" : ""));
    }
  }
}

TEST(TreeFigure, AChainOf99KeysTakes99LevelsAndStaysInItsDrawing) {
  const Part part = searchTree(runOfKeys(99, true));
  const PartDrawing drawing = drawTreeFigure(part, "0.", {});
  std::set<int> levels;
  for (const Item& node : nodesOf(drawing)) {
    levels.insert(node.y1);
  }
  EXPECT_EQ(levels.size(), 99U);
  expectWithinDrawing(drawing);
}

TEST(TreeFigure, TheRootIsNamedAboveIt) {
  const Part part = searchTree({50, 30, 70});
  const PartDrawing drawing = drawTreeFigure(part, "0.", {});
  const std::vector<Item> names = itemsOf(drawing.items, Glyph::label, "root");
  ASSERT_EQ(names.size(), 1U);
  EXPECT_EQ(names[0].label, "root");
  const Item root = nodeOfCell(part, drawing).at(0);
  EXPECT_EQ(root.label, "50");
  EXPECT_NEAR(names[0].x1, centreX(root), 1);
  EXPECT_LT(names[0].y1, root.y1);
}

TEST(TreeFigure, ANodeHeldAsideIsNoRoot) {
  // orchard's new node before it is linked: a part of one node beside the tree.
  Part aside = searchTree({62});
  aside.name = "new node";
  const PartDrawing drawing = drawTreeFigure(aside, "1.", {});
  EXPECT_TRUE(itemsOf(drawing.items, Glyph::label, "root").empty());
  EXPECT_EQ(nodeOfCell(aside, drawing).at(0).label, "62");
}

TEST(TreeFigure, AnEmptyTreeIsANote) {
  const PartDrawing drawing = drawTreeFigure(treePart({}), "0.", {});
  ASSERT_EQ(drawing.items.size(), 1U);
  EXPECT_EQ(drawing.items[0].glyph, Glyph::note);
  EXPECT_EQ(drawing.items[0].label, "empty");
  EXPECT_NE(drawing.description.find("empty"), std::string::npos);
  expectWithinDrawing(drawing);
}

TEST(TreeFigure, MarksBecomeClassesOfTheTouchedNodesOnly) {
  const Part part = searchTree({50, 30, 70, 20, 40, 60, 80});
  // Cells in preorder: 50 30 20 40 70 60 80.
  const std::vector<Mark> marks{Mark{Touch::compared, 0, 1}, Mark{Touch::linked, 0, 5},
                                Mark{Touch::exchanged, 0, 5}};
  const PartDrawing drawing = drawTreeFigure(part, "0.", marks);
  const std::map<int, Item> node = nodeOfCell(part, drawing);
  EXPECT_TRUE(hasClass(node.at(1), "mark-compared"));
  EXPECT_TRUE(hasClass(node.at(5), "mark-linked"));
  EXPECT_TRUE(hasClass(node.at(5), "mark-exchanged"));
  for (const int untouched : {0, 2, 3, 4, 6}) {
    EXPECT_FALSE(hasAnyMark(node.at(untouched))) << node.at(untouched).label;
  }
  for (const Item& item : drawing.items) {
    if (item.glyph != Glyph::node) {
      EXPECT_FALSE(hasAnyMark(item)) << item.key;
    }
  }
  EXPECT_NE(drawing.description.find("30 (compared)"), std::string::npos) << drawing.description;
  EXPECT_NE(drawing.description.find("60 (linked, exchanged)"), std::string::npos);
}

TEST(TreeFigure, ParentLinksAreDrawnOnlyWhereTheTreeKeepsThem) {
  const std::vector<std::int32_t> keys{50, 30, 70, 20, 40, 60};
  // The same cells, their parent fields filled in, in a tree that does not keep them.
  Part unkept = searchTree(keys, true);
  unkept.parentLinks = false;
  const PartDrawing without = drawTreeFigure(unkept, "0.", {});
  EXPECT_TRUE(itemsOf(without.items, Glyph::arrow, "parent-link").empty());

  const Part part = searchTree(keys, true);
  const PartDrawing drawing = drawTreeFigure(part, "0.", {});
  const std::map<int, Item> node = nodeOfCell(part, drawing);
  const std::vector<Item> up = itemsOf(drawing.items, Glyph::arrow, "parent-link");
  EXPECT_EQ(up.size(), part.cells.size() - 1);
  std::vector<Item> down;
  for (const Item& arrow : itemsOf(drawing.items, Glyph::arrow, "link")) {
    if (!hasClass(arrow, "parent-link") && !hasClass(arrow, "root")) {
      down.push_back(arrow);
    }
  }
  for (std::size_t cell = 1; cell < part.cells.size(); ++cell) {
    const Item& child = node.at(static_cast<int>(cell));
    const Item& parent = node.at(part.cells[cell].parent);
    EXPECT_TRUE(joined(up, child, parent)) << child.label;
    EXPECT_TRUE(joined(down, parent, child)) << child.label;
  }
  // Each arrow up runs beside an arrow down, apart from it: their middles differ.
  for (const Item& arrow : up) {
    for (const Item& other : down) {
      const int dx = (arrow.x1 + arrow.x2) - (other.x1 + other.x2);
      const int dy = (arrow.y1 + arrow.y2) - (other.y1 + other.y2);
      EXPECT_GE(dx * dx + dy * dy, 4 * 4 * 4) << arrow.key << " on " << other.key;
    }
  }
  EXPECT_NE(drawing.description.find("parent"), std::string::npos);
}

TEST(TreeFigure, AParentLinkToTheWrongNodeIsDrawnAsItIsAndNamed) {
  // 20's parent link names 70, not 50.
  const Part part = treePart({treeCell(50, 1, 2), treeCell(20, nullLink, nullLink, 2),
                              treeCell(70, nullLink, nullLink, 0)},
                             true);
  const PartDrawing drawing = drawTreeFigure(part, "0.", {});
  const std::map<int, Item> node = nodeOfCell(part, drawing);
  const std::vector<Item> up = itemsOf(drawing.items, Glyph::arrow, "parent-link");
  EXPECT_TRUE(joined(up, node.at(1), node.at(2)));
  EXPECT_FALSE(joined(up, node.at(1), node.at(0)));
  EXPECT_NE(drawing.description.find("does not lead to the node above in: 20"), std::string::npos)
      << drawing.description;
}

TEST(TreeFigure, LinksNotFollowedEndAtALabelAndAreNotFollowed) {
  struct Case {
    const char* what;
    int link;
    const char* label;
    const char* words;
  };
  const std::vector<Case> cases{
      {"cut off", cutOff, "...", "deeper than the snapshot took"},
      {"elsewhere", elsewhere, "?", "outside the tree"},
      {"back to the root", 0, "?", "back to 50"},
      {"past the cells", 7, "?", "outside the tree"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 50 with left child 30, whose right link is the one not followed.
    const Part part = treePart({treeCell(50, 1, nullLink), treeCell(30, nullLink, c.link)});
    const PartDrawing drawing = drawTreeFigure(part, "0.", {});
    const std::map<int, Item> node = nodeOfCell(part, drawing);
    ASSERT_EQ(nodesOf(drawing).size(), 2U);
    const std::vector<Item> stubs = itemsOf(drawing.items, Glyph::label, "null");
    ASSERT_EQ(stubs.size(), 1U);
    EXPECT_EQ(stubs[0].label, c.label);
    // In key order: right of 30, left of 50, a level below 30.
    EXPECT_GT(stubs[0].x1, centreX(node.at(1)));
    EXPECT_LT(stubs[0].x1, centreX(node.at(0)));
    EXPECT_GT(stubs[0].y1, node.at(1).y2);
    const std::vector<Item> arrows = itemsOf(drawing.items, Glyph::arrow, "null");
    ASSERT_EQ(arrows.size(), 1U);
    EXPECT_TRUE(touchesBox(arrows[0].x1, arrows[0].y1, node.at(1)));
    EXPECT_LT(arrows[0].y2, stubs[0].y1);
    EXPECT_NE(drawing.description.find("right link of 30 " + std::string("leads")),
              std::string::npos);
    EXPECT_NE(drawing.description.find(c.words), std::string::npos) << drawing.description;
    expectWithinDrawing(drawing);
  }
}

TEST(TreeFigure, AParentLinkOutsideTheTreeEndsAtAQuestionMark) {
  const Part part =
      treePart({treeCell(50, 1, nullLink, elsewhere), treeCell(30, nullLink, nullLink, 0)}, true);
  const PartDrawing drawing = drawTreeFigure(part, "0.", {});
  const std::vector<Item> stubs = itemsOf(drawing.items, Glyph::label, "null");
  ASSERT_EQ(stubs.size(), 1U);
  EXPECT_EQ(stubs[0].label, "?");
  const Item root = nodeOfCell(part, drawing).at(0);
  EXPECT_LT(stubs[0].y1, root.y1);
  // The arrow runs up from the root to the "?", and 30's parent link up to the root.
  const std::vector<Item> up = itemsOf(drawing.items, Glyph::arrow, "parent-link");
  ASSERT_EQ(up.size(), 2U);
  const bool rootFirst = touchesBox(up[0].x1, up[0].y1, root);
  const Item& toStub = rootFirst ? up[0] : up[1];
  EXPECT_TRUE(touchesBox(toStub.x1, toStub.y1, root));
  EXPECT_LT(toStub.y2, toStub.y1);
  EXPECT_GT(toStub.y2, stubs[0].y1);
  EXPECT_TRUE(joined(up, nodeOfCell(part, drawing).at(1), root));
  expectWithinDrawing(drawing);
}

TEST(TreeFigure, CellsTheRootDoesNotReachAreStillDrawn) {
  Part part = treePart({treeCell(50), treeCell(30)});
  const PartDrawing drawing = drawTreeFigure(part, "0.", {});
  EXPECT_EQ(nodesOf(drawing).size(), 2U);
  EXPECT_NE(drawing.description.find("1 node not reached from the root"), std::string::npos)
      << drawing.description;
}

TEST(TreeFigure, TheWordsNameTheKeysTheRootAndForASmallTreeTheChildren) {
  const std::string small = drawTreeFigure(searchTree({50, 30, 70, 60}), "0.", {}).description;
  EXPECT_EQ(small, "4 keys, the root 50. In key order: 30 50 60 70. 50 has left child 30 and "
                   "right child 70. 70 has left child 60 and no right child. The leaves are 30, "
                   "60.");
  const std::vector<std::int32_t> keys = scrambled(40);
  const std::string large = drawTreeFigure(searchTree(keys), "0.", {}).description;
  std::vector<std::int32_t> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  std::string inOrder = "In key order:";
  for (const std::int32_t key : sorted) {
    inOrder += " " + std::to_string(key);
  }
  EXPECT_NE(large.find("40 keys, the root " + std::to_string(keys[0]) + "."), std::string::npos);
  EXPECT_NE(large.find(inOrder + "."), std::string::npos);
  EXPECT_EQ(large.find(" has left child"), std::string::npos);
}

// Each tree part of every step of an orchard walk drawn: as a textbook draws it, its parent
// links where kept, its marks on its touched nodes, and the figure's keys unique and its markup
// balanced.
TEST(TreeFigure, EveryStepOfAnOrchardWalk) {
  const Walk walk = recorded("orchard", {"--seed", "7"});
  ASSERT_GT(walk.steps.size(), 20U);
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    const Step& step = walk.steps[k];
    const Figure figure = figureOf(step, k + 1, walk.steps.size());
    expectUniqueKeys(figure);
    expectBalancedTags(svgOf(figure, true, figureStyle));
    for (std::size_t index = 0; index < step.snapshot.parts.size(); ++index) {
      const Part& part = step.snapshot.parts[index];
      if (part.shape != Shape::tree || part.cells.empty()) {
        continue;
      }
      std::vector<Mark> own;
      for (const Mark& mark : step.marks) {
        if (mark.part == static_cast<int>(index)) {
          own.push_back(mark);
        }
      }
      const PartDrawing drawing = drawTreeFigure(part, "0.", own);
      expectTextbookTree(part, drawing, "step " + std::to_string(k + 1) + ", " + part.name);
      const auto kept = std::count_if(part.cells.begin(), part.cells.end(),
                                      [](const Cell& cell) { return cell.parent != nullLink; });
      EXPECT_EQ(itemsOf(drawing.items, Glyph::arrow, "parent-link").size(),
                part.parentLinks ? static_cast<std::size_t>(kept) : 0U);
      for (const auto& [cell, node] : nodeOfCell(part, drawing)) {
        EXPECT_EQ(hasAnyMark(node), !markClassesOf(own, cell).empty()) << node.label;
      }
    }
  }
}

// From one step of an orchard walk to the next, a node keeps its key, and where the tree is
// unchanged every item but the marked nodes is drawn the same.
TEST(TreeFigure, NodesKeepTheirKeysFromStepToStep) {
  const Walk walk = recorded("orchard", {"--seed", "7"});
  std::size_t unchanged = 0;
  for (std::size_t k = 1; k < walk.steps.size(); ++k) {
    const Part& before = walk.steps[k - 1].snapshot.parts.at(0);
    const Part& after = walk.steps[k].snapshot.parts.at(0);
    const PartDrawing a = drawTreeFigure(before, "0.", {});
    const PartDrawing b = drawTreeFigure(after, "0.", {});
    std::map<std::string, std::string> keyOfLabel;
    std::map<std::string, int> times;
    for (const Item& node : nodesOf(a)) {
      keyOfLabel[node.label] = node.key;
      ++times[node.label];
    }
    for (const Item& node : nodesOf(b)) {
      if (times[node.label] == 1) {
        EXPECT_EQ(node.key, keyOfLabel[node.label]) << "step " << k + 1;
      }
    }
    const bool same = before.cells.size() == after.cells.size() &&
                      std::equal(before.cells.begin(), before.cells.end(), after.cells.begin(),
                                 [](const Cell& x, const Cell& y) {
                                   return x.value == y.value && x.left == y.left &&
                                          x.right == y.right && x.parent == y.parent;
                                 });
    if (same) {
      ++unchanged;
      EXPECT_EQ(a.items, b.items) << "step " << k + 1;
    }
  }
  EXPECT_GT(unchanged, 0U);
}

// ---- Heaps ----

Part heapPart(std::vector<std::int32_t> slots) {
  Part part;
  part.name = "heap";
  part.shape = Shape::heap;
  part.slots = std::move(slots);
  part.count = static_cast<std::int32_t>(part.slots.size()) - 1;
  return part;
}

// A heap of `count` elements after the sentinel: 100 + 3 times the slot's number, each value
// telling its slot.
Part heapOf(std::size_t count) {
  std::vector<std::int32_t> slots{sentinel};
  for (std::size_t slot = 1; slot <= count; ++slot) {
    slots.push_back(static_cast<std::int32_t>(100 + 3 * slot));
  }
  return heapPart(slots);
}

// The slot number of each box of the array, read from the slot number drawn under it: the
// label of class "slotnum" centred on the box, just below it.
std::map<std::string, int> slotOfBoxes(const PartDrawing& drawing) {
  std::map<std::string, int> slotOf;
  const std::vector<Item> numbers = itemsOf(drawing.items, Glyph::label, "slotnum");
  for (const Item& box : itemsOf(drawing.items, Glyph::box, "slot")) {
    int found = 0;
    for (const Item& number : numbers) {
      if (std::abs(number.x1 - static_cast<int>(centreX(box))) <= 1 && number.y1 > box.y2 &&
          number.y1 <= box.y2 + textHeight + 6) {
        slotOf[box.key] = std::stoi(number.label);
        ++found;
      }
    }
    EXPECT_EQ(found, 1) << box.key;
  }
  return slotOf;
}

TEST(HeapFigure, SlotZeroHoldsTheSentinelWithItsNumberUnderIt) {
  for (const std::size_t count : {0U, 1U, 5U}) {
    const PartDrawing drawing = drawHeapFigure(heapOf(count), "0.", {});
    const std::vector<Item> sentinels = itemsOf(drawing.items, Glyph::box, "sentinel");
    ASSERT_EQ(sentinels.size(), 1U);
    EXPECT_EQ(sentinels[0].label, "-2147483647");
    EXPECT_EQ(slotOfBoxes(drawing).at(sentinels[0].key), 0);
    EXPECT_EQ(drawing.description.rfind("slot 0 holds the sentinel -2147483647", 0), 0U)
        << drawing.description;
  }
}

TEST(HeapFigure, EverySlotIsABoxWithItsValueAndItsNumber) {
  for (const std::size_t count : {0U, 1U, 2U, 3U, 7U, 15U, 16U, 17U, 31U, 40U, 41U, 100U, 999U}) {
    SCOPED_TRACE(count);
    const Part part = heapOf(count);
    const PartDrawing drawing = drawHeapFigure(part, "0.", {});
    const std::map<std::string, int> slotOf = slotOfBoxes(drawing);
    const std::vector<Item> boxes = itemsOf(drawing.items, Glyph::box, "slot");
    ASSERT_EQ(boxes.size(), count + 1);
    std::set<int> slots;
    for (const Item& box : boxes) {
      const int slot = slotOf.at(box.key);
      slots.insert(slot);
      EXPECT_EQ(box.label, std::to_string(part.slots[static_cast<std::size_t>(slot)]));
    }
    EXPECT_EQ(slots.size(), count + 1);
    EXPECT_EQ(*slots.rbegin(), static_cast<int>(count));
    // Slot after slot, left to right along a row and then down to the next.
    std::vector<Item> inOrder(count + 1);
    for (const Item& box : boxes) {
      inOrder[static_cast<std::size_t>(slotOf.at(box.key))] = box;
    }
    for (std::size_t slot = 1; slot < inOrder.size(); ++slot) {
      const Item& left = inOrder[slot - 1];
      const Item& right = inOrder[slot];
      EXPECT_TRUE((right.y1 == left.y1 && right.x1 >= left.x2) || right.y1 > left.y2) << slot;
    }
    EXPECT_LE(drawing.width, 1200);
    expectWithinDrawing(drawing);
  }
}

TEST(HeapFigure, TheTreeAboveTheArrayShowsWholeLevelsThatFit) {
  for (const std::size_t count : {0U, 1U, 2U, 3U, 4U, 7U, 15U, 16U, 31U, 32U, 63U, 100U, 999U}) {
    SCOPED_TRACE(count);
    const Part part = heapOf(count);
    const PartDrawing drawing = drawHeapFigure(part, "0.", {});
    // A node's value tells its slot: 100 + 3 slot.
    std::map<int, Item> nodeOfSlot;
    for (const Item& node : nodesOf(drawing)) {
      nodeOfSlot[(std::stoi(node.label) - 100) / 3] = node;
    }
    const std::size_t shown = nodeOfSlot.size();
    if (count == 0) {
      EXPECT_EQ(shown, 0U);
      continue;
    }
    ASSERT_GE(shown, 1U);
    EXPECT_EQ(nodeOfSlot.begin()->first, 1);
    EXPECT_EQ(nodeOfSlot.rbegin()->first, static_cast<int>(shown)) << "slots 1 to shown";
    const bool whole = shown == count;
    const bool fullLevels = ((shown + 1) & shown) == 0; // shown is 2^levels - 1
    EXPECT_TRUE(whole || fullLevels) << shown;
    int lowestArray = drawing.height;
    for (const Item& box : itemsOf(drawing.items, Glyph::box, "slot")) {
      lowestArray = std::min(lowestArray, box.y1);
    }
    const std::vector<Item> links = itemsOf(drawing.items, Glyph::arrow, "link");
    EXPECT_EQ(links.size(), shown - 1);
    for (const auto& [slot, node] : nodeOfSlot) {
      EXPECT_LT(node.y2, lowestArray) << "the tree stands above the array";
      EXPECT_LE(node.x2, 1200);
      if (slot > 1) {
        const Item& parent = nodeOfSlot.at(slot / 2);
        EXPECT_GT(node.y1, parent.y2);
        EXPECT_EQ(node.x1 < parent.x1, slot % 2 == 0) << slot;
        EXPECT_TRUE(joined(links, parent, node)) << slot;
      }
    }
    if (!whole) {
      // One more full level, its nodes 8 px apart, would not fit 1200 px.
      const int nodeWidth = nodeOfSlot.at(1).x2 - nodeOfSlot.at(1).x1;
      EXPECT_GT(static_cast<int>(shown + 1) * (nodeWidth + 8), 1200);
    }
    std::set<int> rows;
    for (const auto& each : nodeOfSlot) {
      rows.insert(each.second.y1);
    }
    if (!whole) {
      EXPECT_EQ(std::size_t{1} << rows.size(), shown + 1) << "the levels drawn are full";
    }
    EXPECT_GE(shown, std::size_t{1} << (rows.size() - 1)) << "each level holds a node";
    const std::string levels = std::to_string(rows.size()) + " level";
    EXPECT_NE(drawing.description.find(levels), std::string::npos) << drawing.description;
    expectWithinDrawing(drawing);
  }
}

TEST(HeapFigure, MarksAreOnTheBoxAndOnTheNodeOfTheirSlot) {
  const Part part = heapOf(999);
  const std::vector<Mark> marks{Mark{Touch::compared, 0, 2}, Mark{Touch::exchanged, 0, 5},
                                Mark{Touch::exchanged, 0, 900}};
  const PartDrawing drawing = drawHeapFigure(part, "0.", marks);
  const std::map<std::string, int> slotOf = slotOfBoxes(drawing);
  const std::map<int, std::string> wanted{
      {2, "mark-compared"}, {5, "mark-exchanged"}, {900, "mark-exchanged"}};
  for (const Item& box : itemsOf(drawing.items, Glyph::box, "slot")) {
    const int slot = slotOf.at(box.key);
    const auto mark = wanted.find(slot);
    EXPECT_EQ(hasAnyMark(box), mark != wanted.end()) << slot;
    if (mark != wanted.end()) {
      EXPECT_TRUE(hasClass(box, mark->second)) << slot;
    }
  }
  std::size_t markedNodes = 0;
  for (const Item& node : nodesOf(drawing)) {
    const int slot = (std::stoi(node.label) - 100) / 3;
    const auto mark = wanted.find(slot);
    EXPECT_EQ(hasAnyMark(node), mark != wanted.end()) << slot;
    if (mark != wanted.end()) {
      EXPECT_TRUE(hasClass(node, mark->second)) << slot;
      ++markedNodes;
    }
  }
  EXPECT_EQ(markedNodes, 3U) << "slot 900, below the levels drawn, is drawn on its path";
  for (const char* words : {"Slot 2 holds 106 (compared).", "Slot 5 holds 115 (exchanged).",
                            "Slot 900 holds 2800 (exchanged)."}) {
    EXPECT_NE(drawing.description.find(words), std::string::npos) << drawing.description;
  }
}

// Fails unless the tree of `drawing`, of a heap of 100 + 3 slot values, is cut short and
// says so above it, and holds a node for each slot `marks` touch, each with its mark, joined by
// a link to the node of its parent slot above it, up to the root; no two nodes overlap, and
// all of them stand above the array.
void expectTouchedSlotsOnTheTree(const PartDrawing& drawing, const std::vector<Mark>& marks) {
  std::map<int, Item> nodeOfSlot;
  for (const Item& node : nodesOf(drawing)) {
    const int slot = (std::stoi(node.label) - 100) / 3;
    EXPECT_EQ(nodeOfSlot.count(slot), 0U) << "slot " << slot << " drawn twice";
    nodeOfSlot[slot] = node;
  }
  const std::vector<Item> notices = itemsOf(drawing.items, Glyph::note, "cut-off");
  ASSERT_EQ(notices.size(), 1U);
  const std::string told = "(slots from 32 on left out of the tree";
  EXPECT_EQ(notices[0].label.rfind(told, 0), 0U) << notices[0].label;
  int lowestArray = drawing.height;
  for (const Item& box : itemsOf(drawing.items, Glyph::box, "slot")) {
    lowestArray = std::min(lowestArray, box.y1);
  }
  for (const auto& [slot, node] : nodeOfSlot) {
    EXPECT_GT(node.y1, notices[0].y1) << "the notice stands above the tree, slot " << slot;
    EXPECT_LT(node.y2, lowestArray) << "slot " << slot;
    for (const auto& [other, box] : nodeOfSlot) {
      const bool apart =
          box.x1 >= node.x2 || box.x2 <= node.x1 || box.y1 >= node.y2 || box.y2 <= node.y1;
      EXPECT_TRUE(other == slot || apart) << "slots " << slot << " and " << other << " overlap";
    }
  }
  const std::vector<Item> links = itemsOf(drawing.items, Glyph::arrow, "link");
  for (const Mark& mark : marks) {
    ASSERT_EQ(nodeOfSlot.count(mark.cell), 1U) << "the touched slot " << mark.cell;
    EXPECT_TRUE(hasClass(nodeOfSlot.at(mark.cell), markClass(mark.touch))) << mark.cell;
    for (int slot = mark.cell; slot > 1; slot /= 2) {
      ASSERT_EQ(nodeOfSlot.count(slot / 2), 1U) << "the parent of slot " << slot;
      const Item& parent = nodeOfSlot.at(slot / 2);
      const Item& child = nodeOfSlot.at(slot);
      EXPECT_GT(child.y1, parent.y2) << slot;
      EXPECT_TRUE(joined(links, parent, child)) << slot;
    }
  }
  expectWithinDrawing(drawing);
}

TEST(HeapFigure, ATreeCutShortSaysSoAndDrawsThePathToEachTouchedSlot) {
  struct Case {
    std::size_t count;
    std::vector<Mark> marks;
  };
  const std::vector<Case> cases{
      {32, {Mark{Touch::exchanged, 0, 32}, Mark{Touch::exchanged, 0, 16}}},
      {999, {Mark{Touch::exchanged, 0, 900}}},
      {999,
       {Mark{Touch::compared, 0, 499}, Mark{Touch::compared, 0, 998},
        Mark{Touch::compared, 0, 999}}},
      {999, {Mark{Touch::exchanged, 0, 1}, Mark{Touch::exchanged, 0, 512}}},
      {999,
       {Mark{Touch::written, 0, 512}, Mark{Touch::written, 0, 767}, Mark{Touch::changed, 0, 768},
        Mark{Touch::compared, 0, 999}}},
      {999, {Mark{Touch::compared, 0, 31}}},
      {999, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const Part part = heapOf(c.count);
    const PartDrawing drawing = drawHeapFigure(part, "0.", c.marks);
    expectTouchedSlotsOnTheTree(drawing, c.marks);
    // The room of the path is kept whatever the marks: the array stays where it is.
    const PartDrawing unmarked = drawHeapFigure(part, "0.", {});
    EXPECT_EQ(itemsOf(drawing.items, Glyph::box, "slot").front().y1,
              itemsOf(unmarked.items, Glyph::box, "slot").front().y1);
    EXPECT_EQ(drawing.height, unmarked.height);
    EXPECT_NE(drawing.description.find("the first 5 levels (slots 1 to 31), and below them the "
                                       "path down to any slot the step touched"),
              std::string::npos)
        << drawing.description;
  }
  // A tree drawn whole says nothing of slots left out.
  for (const std::size_t count : {0U, 1U, 7U, 31U}) {
    const PartDrawing whole = drawHeapFigure(heapOf(count), "0.", {Mark{Touch::compared, 0, 1}});
    EXPECT_TRUE(itemsOf(whole.items, Glyph::note, "cut-off").empty()) << count;
    EXPECT_EQ(whole.description.find("path"), std::string::npos) << whole.description;
  }
}

TEST(HeapFigure, TheWordsListEveryValueOfASmallHeapOnly) {
  const std::string small =
      drawHeapFigure(heapOf(3), "0.", {Mark{Touch::compared, 0, 3}}).description;
  EXPECT_NE(small.find("3 elements, in slots 1 to 3: 103, 106, 109 (compared)."), std::string::npos)
      << small;
  EXPECT_NE(small.find("all 2 levels"), std::string::npos) << small;
  EXPECT_NE(drawHeapFigure(heapOf(0), "0.", {}).description.find("No elements"), std::string::npos);
  const std::string large = drawHeapFigure(heapOf(100), "0.", {}).description;
  EXPECT_NE(large.find("100 elements, in slots 1 to 100."), std::string::npos) << large;
  EXPECT_EQ(large.find("103"), std::string::npos) << "slot 1's value is not listed";
  EXPECT_EQ(large.find("250"), std::string::npos) << "slot 50's value is not listed";
}

// The steps of a walk of heapdrill inserting 999 down to 1, recorded once.
const Walk& walkOf999() {
  static const Walk walk = [] {
    std::vector<std::string> args;
    for (int value = 999; value >= 1; --value) {
      args.push_back(std::to_string(value));
    }
    return recorded("heapdrill", args);
  }();
  return walk;
}

TEST(HeapFigure, AFigureOf999SlotsStaysUnder1200PxWide) {
  const Walk& walk = walkOf999();
  ASSERT_GT(walk.steps.size(), 5000U);
  std::size_t widestSlots = 0;
  for (std::size_t k = 0; k < walk.steps.size(); k += 97) {
    const Step& step = walk.steps[k];
    const Figure figure = figureOf(step, k + 1, walk.steps.size());
    EXPECT_LE(figure.width, 1200 + 2 * figureMargin) << "step " << k + 1;
    widestSlots = std::max(widestSlots, step.snapshot.parts.at(0).slots.size());
  }
  const Step& last = walk.steps.back();
  const PartDrawing drawing = drawHeapFigure(last.snapshot.parts.at(0), "0.", last.marks);
  EXPECT_EQ(last.snapshot.parts.at(0).slots.size(), 1000U);
  EXPECT_LE(drawing.width, 1200);
  EXPECT_EQ(itemsOf(drawing.items, Glyph::box, "slot").size(), 1000U);
  expectWithinDrawing(drawing);
  EXPECT_GT(widestSlots, 900U);
}

// From one step to the next, each slot's box keeps its key and its place, and only the boxes and
// nodes of the slots whose value or marks changed are drawn otherwise.
TEST(HeapFigure, ItemsKeepTheirKeysAndOnlyWhatChangedDiffers) {
  const Walk& walk = walkOf999();
  std::size_t pairs = 0;
  // The walk opens on the empty heap, drawn without a tree; the pairs start from the first step
  // that holds an element.
  std::size_t firstHeld = 0;
  while (walk.steps.at(firstHeld).snapshot.parts.at(0).slots.size() < 2) {
    ++firstHeld;
  }
  for (std::size_t k = firstHeld + 1; k < walk.steps.size(); k += 331) {
    const Step& before = walk.steps[k - 1];
    const Step& after = walk.steps[k];
    const Part& a = before.snapshot.parts.at(0);
    const Part& b = after.snapshot.parts.at(0);
    const PartDrawing drawnA = drawHeapFigure(a, "0.", before.marks);
    const PartDrawing drawnB = drawHeapFigure(b, "0.", after.marks);
    const std::map<std::string, int> slotsA = slotOfBoxes(drawnA);
    const std::map<std::string, int> slotsB = slotOfBoxes(drawnB);
    // The slots the step changed: a value or a mark differs, or the slot came or went.
    std::set<int> changed;
    for (std::size_t slot = 0; slot < std::max(a.slots.size(), b.slots.size()); ++slot) {
      const int s = static_cast<int>(slot);
      if (slot >= a.slots.size() || slot >= b.slots.size() || a.slots[slot] != b.slots[slot] ||
          markClassesOf(before.marks, s) != markClassesOf(after.marks, s)) {
        changed.insert(s);
      }
    }
    std::map<std::string, Item> itemsA;
    for (const Item& item : drawnA.items) {
      itemsA[item.key] = item;
    }
    const bool sameTree = nodesOf(drawnA).size() == nodesOf(drawnB).size();
    // The walk's values are distinct, so a node's value names its slot.
    std::map<std::string, int> slotOfValue;
    for (std::size_t slot = 0; slot < b.slots.size(); ++slot) {
      slotOfValue[std::to_string(b.slots[slot])] = static_cast<int>(slot);
    }
    for (const Item& item : drawnB.items) {
      const auto found = itemsA.find(item.key);
      if (found == itemsA.end()) {
        continue;
      }
      if (const auto box = slotsB.find(item.key); box != slotsB.end()) {
        EXPECT_EQ(slotsA.at(item.key), box->second) << "a box keeps its slot's key";
        EXPECT_EQ(found->second.x1, item.x1);
        EXPECT_EQ(found->second.y1, item.y1);
        if (changed.count(box->second) == 0) {
          EXPECT_EQ(found->second, item) << "step " << k + 1 << ", slot " << box->second;
        }
      } else if (item.glyph == Glyph::node && sameTree) {
        const int slot = slotOfValue.at(item.label);
        if (changed.count(slot) == 0) {
          EXPECT_EQ(found->second, item) << "step " << k + 1 << ", node of slot " << slot;
        }
      } else if (item.glyph != Glyph::node && sameTree) {
        EXPECT_EQ(found->second, item) << "step " << k + 1 << ", " << item.key;
      }
    }
    ++pairs;
  }
  EXPECT_GT(pairs, 10U);
}

// Every step of a walk of 999 values that touches a slot below the levels drawn draws it, on
// the path from the tree's last level down to it.
TEST(HeapFigure, EveryStepOfA999ValueWalkKeepsItsTouchedSlotsOnTheTree) {
  const Walk& walk = walkOf999();
  std::size_t deepSteps = 0;
  for (std::size_t k = 0; k < walk.steps.size(); k += 3) {
    const Step& step = walk.steps[k];
    const Part& part = step.snapshot.parts.at(0);
    std::vector<Mark> marks;
    bool deep = false;
    for (const Mark& mark : step.marks) {
      if (mark.part == 0 && mark.cell >= 1 &&
          static_cast<std::size_t>(mark.cell) < part.slots.size()) {
        marks.push_back(mark);
        deep = deep || mark.cell > 31;
      }
    }
    if (!deep) {
      continue;
    }
    ++deepSteps;
    const PartDrawing drawing = drawHeapFigure(part, "0.", marks);
    std::map<std::string, const Item*> nodeOfKey;
    for (const Item& item : drawing.items) {
      nodeOfKey[item.key] = &item;
    }
    for (const Mark& mark : marks) {
      // The node of a slot is keyed by the slot; it holds the slot's value and its mark.
      const auto found = nodeOfKey.find("0.t" + std::to_string(mark.cell));
      ASSERT_NE(found, nodeOfKey.end()) << "step " << k + 1 << ", slot " << mark.cell;
      EXPECT_EQ(found->second->label,
                std::to_string(part.slots[static_cast<std::size_t>(mark.cell)]));
      EXPECT_TRUE(hasClass(*found->second, markClass(mark.touch))) << "step " << k + 1;
      for (int slot = mark.cell; slot > 1; slot /= 2) {
        EXPECT_EQ(nodeOfKey.count("0.e" + std::to_string(slot)), 1U)
            << "step " << k + 1 << ", the link down to slot " << slot;
      }
    }
    ASSERT_EQ(itemsOf(drawing.items, Glyph::note, "cut-off").size(), 1U) << "step " << k + 1;
  }
  EXPECT_GT(deepSteps, 1000U);
}

// ---- Figures drawn from the step before ----

// Fails unless FigureChanges, given the steps of `walk` at `indexes` one after another, draws
// each as the whole figure draws it (its size, title and words) and holds the items whose
// comparison writes the same step data, byte for byte, as comparing the whole figures does.
void expectChangesAsTheWholeFiguresGive(const Walk& walk, const std::vector<std::size_t>& indexes) {
  FigureChanges figures;
  KeyNumbers numbersOfWhole;
  KeyNumbers numbersOfChanges;
  std::vector<Item> wholeBefore;
  for (std::size_t k = 0; k < indexes.size(); ++k) {
    const Step& step = walk.steps.at(indexes[k]);
    const Figure whole = figureOf(step, indexes[k] + 1, walk.steps.size());
    const FigureChange change = figures.next(step, indexes[k] + 1, walk.steps.size());
    EXPECT_EQ(change.now.width, whole.width) << "step " << indexes[k] + 1;
    EXPECT_EQ(change.now.height, whole.height) << "step " << indexes[k] + 1;
    EXPECT_EQ(change.now.title, whole.title);
    EXPECT_EQ(change.now.description, whole.description) << "step " << indexes[k] + 1;
    EXPECT_EQ(change.now.touches, whole.touches);
    std::string fromWhole;
    appendChanges(fromWhole, wholeBefore, whole.items, numbersOfWhole);
    std::string fromChange;
    appendChanges(fromChange, change.before, change.now.items, numbersOfChanges);
    ASSERT_EQ(fromChange, fromWhole) << "step " << indexes[k] + 1;
    wholeBefore = whole.items;
  }
}

// Returns the positions of every `stride`th step of `walk`, or of its landmarks alone.
std::vector<std::size_t> stepsOf(const Walk& walk, std::size_t stride, bool landmarksOnly) {
  std::vector<std::size_t> indexes;
  for (std::size_t k = 0; k < walk.steps.size(); k += stride) {
    if (!landmarksOnly || walk.steps[k].landmark) {
      indexes.push_back(k);
    }
  }
  return indexes;
}

// Returns `count` values from `count` down to 1, then as many removals.
std::vector<std::string> descendingThenRemoved(int count) {
  std::vector<std::string> args;
  for (int value = count; value >= 1; --value) {
    args.push_back(std::to_string(value));
  }
  args.insert(args.end(), static_cast<std::size_t>(count), "-");
  return args;
}

TEST(FigureChanges, WriteTheSameStepDataAsTheWholeFiguresCompared) {
  struct Case {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    std::size_t stride;
    bool landmarksOnly;
  };
  const std::vector<Case> cases{
      // A heap that grows past the tree's levels, is cut short, and shrinks back to none.
      {"heap grown and emptied", "heapdrill", descendingThenRemoved(140), 1, false},
      // Values of every width: the boxes widen and narrow, and every item moves.
      {"values of every width",
       "heapdrill",
       {"5", "-40000", "300", "7", "-", "2000000", "-", "-", "9", "-2147483648", "-", "-"},
       1,
       false},
      {"steps left out between", "heapdrill", descendingThenRemoved(140), 5, false},
      {"landmarks alone", "heapdrill", descendingThenRemoved(140), 1, true},
      {"a tree", "orchard", {}, 1, false},
      {"chains and copies", "pileclone", {}, 1, false},
      {"two rings", "ringsort", {}, 1, false},
      {"objects in memory", "addrshow", {}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Walk walk = recorded(c.program, c.args);
    expectChangesAsTheWholeFiguresGive(walk, stepsOf(walk, c.stride, c.landmarksOnly));
  }
}

TEST(HeapFigure, EveryStepOfTheDefaultWalkIsAFigureWithBalancedMarkup) {
  const Walk walk = recorded("heapdrill", {});
  ASSERT_GT(walk.steps.size(), 5U);
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    const Figure figure = figureOf(walk.steps[k], k + 1, walk.steps.size());
    expectUniqueKeys(figure);
    expectBalancedTags(svgOf(figure, true, figureStyle));
    EXPECT_NE(figure.description.find("slot 0 holds the sentinel -2147483647"), std::string::npos);
  }
}

} // namespace
