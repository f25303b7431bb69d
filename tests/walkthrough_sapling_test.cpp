// Tests of the walk of sapling: the steps recorded through sapling's own plantTree, insert,
// printout and release agree with what those operations did; the landmarks written from the
// steps; one step's drawing with its marks; every step's text on the console.
#include "command_line.hpp"
#include "support/walk_fixture.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

// The seeds the recorded walks are checked for: 0 and 5489 each draw a repeat.
std::vector<std::uint32_t> someSeeds() {
  std::vector<std::uint32_t> seeds;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    seeds.push_back(seed);
  }
  // 5489 is the default seed of std::mt19937.
  seeds.push_back(5489U);
  seeds.push_back(2147483647U);
  return seeds;
}

// Returns the walk of sapling recorded for `seed`.
Walk recorded(std::uint32_t seed) {
  const Recorded result = recordSapling({"--seed", std::to_string(seed)}, 1);
  // ASSERT_TRUE cannot be used in a function that returns a value, so a refusal is recorded as a
  // failure here and the caller goes on with a default Walk.
  EXPECT_TRUE(result.walk.has_value()) << result.refusal;
  return result.walk ? *result.walk : Walk{};
}

// The ten keys sapling draws for `seed`, worked out apart from it.
std::vector<std::int32_t> drawnKeys(std::uint32_t seed) {
  // The standard fixes the output of std::mt19937 for a given seed, so the keys are the same on
  // every platform. Taking the remainder keeps that, where a standard distribution may differ
  // between libraries. The keys lie in 0 to 49 and may repeat.
  std::mt19937 engine(seed);
  std::vector<std::int32_t> keys;
  for (int i = 0; i < 10; ++i) {
    keys.push_back(static_cast<std::int32_t>(engine() % 50));
  }
  return keys;
}

// The cell of the part `part` of the step that the step marks `touch`, or nullLink.
int marked(const Step& step, Touch touch, int part) {
  // The first matching mark wins. Callers must rule out nullLink before they use the result as an
  // index.
  for (const Mark& mark : step.marks) {
    if (mark.touch == touch && mark.part == part) {
      return mark.cell;
    }
  }
  return nullLink;
}

// The reference points into the step, so the step must outlive it; a walk is therefore kept in a
// local variable wherever such a reference is held.
const Part& treeOf(const Step& step) {
  return step.snapshot.parts.at(static_cast<std::size_t>(saplingTree));
}

// `at` throws on an index outside the part, so a wrong cell ends the test with an error and not
// with a stray read.
std::int32_t valueAt(const Part& part, int cell) {
  return part.cells.at(static_cast<std::size_t>(cell)).value;
}

// Whether the two tree parts have the same shape and keys.
::testing::AssertionResult sameTree(const Part& a, const Part& b) {
  // Cells are compared index by index, links included, so two trees of the same shape and keys
  // count as equal only if both store their cells in the same order.
  if (a.entry != b.entry || a.cells.size() != b.cells.size()) {
    return ::testing::AssertionFailure() << "sizes " << a.cells.size() << " and " << b.cells.size();
  }
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    if (a.cells[i].value != b.cells[i].value || a.cells[i].left != b.cells[i].left ||
        a.cells[i].right != b.cells[i].right) {
      return ::testing::AssertionFailure() << "cell " << i << " differs";
    }
  }
  return ::testing::AssertionSuccess();
}

// --- The steps recorded are the steps sapling's operations took ---

TEST(SaplingRecording, EachKeyDrawnIsLinkedOrLeftOutAndTheLastTreeIsTheProgramsTree) {
  for (const std::uint32_t seed : someSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Walk walk = recorded(seed);
    std::vector<std::int32_t> offered;
    // A model of the tree's keys kept apart from the walk. It decides below whether a key must be
    // linked or left out.
    std::set<std::int32_t> inTree;
    const Part* lastTree = nullptr;
    for (std::size_t k = 0; k < walk.steps.size(); ++k) {
      const Step& step = walk.steps[k];
      // This step opens an insertion: the element has been made and stands in a part of its own,
      // still outside the tree.
      if (!cites(step, "plantTree", 1)) {
        continue;
      }
      const std::int32_t key = step.snapshot.parts.at(saplingNewElement).cells.at(0).value;
      offered.push_back(key);
      // The insertion ends at the first landmark after the element was made.
      std::size_t end = k + 1;
      while (end < walk.steps.size() && !walk.steps[end].landmark) {
        ++end;
      }
      ASSERT_LT(end, walk.steps.size());
      const Step& landmark = walk.steps[end];
      // `second` is true only when the key was not in the set. For seed 0 the first nine keys take
      // this branch and the tenth, 33, takes the other.
      if (inTree.insert(key).second) {
        EXPECT_TRUE(cites(landmark, "insert", 1)) << "key " << key;
        const int cell = marked(landmark, Touch::linked, saplingTree);
        ASSERT_NE(cell, nullLink);
        EXPECT_EQ(valueAt(treeOf(landmark), cell), key);
        // Points into `walk`, which lives to the end of this pass over the seeds. Only a link
        // moves it on, as a repeat leaves the tree unchanged.
        lastTree = &treeOf(landmark);
      } else {
        EXPECT_TRUE(cites(landmark, "plantTree", 3)) << "key " << key;
        // The step just before the landmark must be the one that found the equal key.
        EXPECT_TRUE(cites(walk.steps[end - 1], "insert", 4)) << "key " << key;
        EXPECT_NE(oneLine(landmark.words).find(std::to_string(key) + " is already in the tree"),
                  std::string::npos)
            << landmark.words;
      }
      // Holds for both outcomes: for seed 0 the size is 9 after the ninth key and still 9 after
      // the tenth.
      EXPECT_EQ(treeOf(landmark).cells.size(), inTree.size());
    }
    EXPECT_EQ(offered, drawnKeys(seed));

    sapling::tree_el* root = nullptr;
    // Plants the tree again without recording. The last tree linked in the walk must equal it cell
    // for cell, which shows that recording did not change the result.
    sapling::plantTree(seed, &root);
    ASSERT_NE(lastTree, nullptr);
    EXPECT_TRUE(sameTree(*lastTree, saplingPart("tree", root)));
    sapling::release(&root);
  }
}

TEST(SaplingRecording, TheWalkDownFollowsOnePathAndTheElementIsLinkedBelowItsLastElement) {
  for (const std::uint32_t seed : someSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Walk walk = recorded(seed);
    int expected = nullLink; // the cell the next comparison must be at
    std::string place;       // where the element is linked if the walk down ends now
    std::int32_t key = 0;
    for (const Step& step : walk.steps) {
      const Part& tree = treeOf(step);
      // A new element restarts the walk down at the root. In an empty tree the entry is null, so
      // no comparison is allowed and the element must become the root at once.
      if (cites(step, "plantTree", 1)) {
        key = step.snapshot.parts.at(saplingNewElement).cells.at(0).value;
        expected = tree.entry;
        place = "the root";
      } else if (cites(step, "insert", 2) || cites(step, "insert", 3) || cites(step, "insert", 4)) {
        const int cell = marked(step, Touch::compared, saplingTree);
        // Each comparison must be at the cell the one before it led to. With seed 0, key 13 meets
        // 44, 39, 33 and 10, turning left three times and then right.
        ASSERT_EQ(cell, expected) << step.words;
        ASSERT_NE(cell, nullLink) << step.words;
        const std::int32_t there = valueAt(tree, cell);
        const Cell& compared = tree.cells[static_cast<std::size_t>(cell)];
        if (step.citation.step == 2) {
          EXPECT_LT(key, there);
          // This may be nullLink; then the next step of this insertion has to be the link itself,
          // at `place`.
          expected = compared.left;
          place = "the left child of " + std::to_string(there);
        } else if (step.citation.step == 3) {
          EXPECT_GT(key, there);
          expected = compared.right;
          place = "the right child of " + std::to_string(there);
        } else {
          // An equal key ends the walk down. `expected` needs no update, since the next element
          // made sets it afresh.
          EXPECT_EQ(key, there);
          EXPECT_EQ(marked(step, Touch::dropped, saplingNewElement), 0);
        }
      } else if (cites(step, "insert", 1)) {
        // The element takes the link the walk down ended at, which was null before.
        EXPECT_EQ(expected, nullLink);
        const int cell = marked(step, Touch::linked, saplingTree);
        int parentCell = nullLink;
        // Cells hold no link to their parent, so the parent is found by searching for the cell
        // that points at the new one. If there is none, parentCell stays null and the element is
        // the root.
        for (std::size_t i = 0; i < tree.cells.size(); ++i) {
          if (tree.cells[i].left == cell || tree.cells[i].right == cell) {
            parentCell = static_cast<int>(i);
          }
        }
        const std::string actual =
            parentCell == nullLink
                ? "the root"
                : std::string("the ") +
                      (tree.cells[static_cast<std::size_t>(parentCell)].left == cell ? "left"
                                                                                     : "right") +
                      " child of " + std::to_string(valueAt(tree, parentCell));
        EXPECT_EQ(actual, place);
        // The comma and the full stop pin the whole phrase, so "child of 3" is not met by "child
        // of 33".
        EXPECT_EQ(oneLine(step.words).find(", linked as " + place + ".") != std::string::npos, true)
            << step.words;
        EXPECT_EQ(step.snapshot.parts.size(), 1U) << "a linked element is in the tree part only";
      }
    }
  }
}

TEST(SaplingRecording, ARepeatLeavesTheTreeAsItWasAndItsElementIsReleased) {
  // Seed 0 draws 44 39 33 10 13 29 27 3 47 33: the tenth key repeats the third.
  const Walk walk = recorded(0);
  std::size_t dropped = 0;
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    if (!cites(walk.steps[k], "insert", 4)) {
      continue;
    }
    ++dropped;
    const Step& step = walk.steps[k];
    // The cell already in the tree that holds the same key as the element offered.
    const int twin = marked(step, Touch::compared, saplingTree);
    ASSERT_NE(twin, nullLink);
    EXPECT_EQ(valueAt(treeOf(step), twin), 33);
    EXPECT_EQ(step.snapshot.parts.at(saplingNewElement).cells.at(0).value, 33);
    ASSERT_LT(k + 1, walk.steps.size());
    const Step& release = walk.steps[k + 1];
    EXPECT_TRUE(release.landmark);
    // Step k - 1 is the comparison with 39, before the repeat was found, so equality here covers
    // both the finding and the release.
    EXPECT_TRUE(sameTree(treeOf(release), treeOf(walk.steps[k - 1])));
    EXPECT_EQ(release.snapshot.parts.size(), 1U) << "the released element is in no part";
  }
  EXPECT_EQ(dropped, 1U);
}

TEST(SaplingRecording, ReleaseHandsBackEachElementAfterItsChildren) {
  for (const std::uint32_t seed : someSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Walk walk = recorded(seed);
    // The tree as it stood before the release being checked. It starts at the full tree shown with
    // printout and moves on by one step each time.
    const Step* before = nullptr;
    std::multiset<std::int32_t> released;
    for (const Step& step : walk.steps) {
      if (cites(step, "printout", 0)) {
        before = &step;
        continue;
      }
      if (!cites(step, "release", 2)) {
        continue;
      }
      ASSERT_NE(before, nullptr) << "release comes after printout";
      // The one key that has gone is the one the words name, and it was a leaf.
      std::multiset<std::int32_t> left;
      // Keys are compared and not cell indices, because the indices can shift when a cell goes.
      // That works since the tree holds no key twice.
      for (const Cell& cell : treeOf(step).cells) {
        left.insert(cell.value);
      }
      int gone = nullLink;
      for (std::size_t i = 0; i < treeOf(*before).cells.size(); ++i) {
        if (left.count(treeOf(*before).cells[i].value) == 0) {
          // A second missing key would find `gone` already set.
          EXPECT_EQ(gone, nullLink) << "one element at a time";
          gone = static_cast<int>(i);
        }
      }
      ASSERT_NE(gone, nullLink);
      EXPECT_EQ(treeOf(step).cells.size() + 1, treeOf(*before).cells.size());
      const Cell& leaf = treeOf(*before).cells[static_cast<std::size_t>(gone)];
      // The element is looked up in the tree before its release. Having no links there means that
      // its children, if it had any, were handed back earlier.
      EXPECT_EQ(leaf.left, nullLink);
      EXPECT_EQ(leaf.right, nullLink);
      // The full stop ends the number, so "holding 3." does not match "holding 33."
      EXPECT_NE(step.words.find("holding " + std::to_string(leaf.value) + "."), std::string::npos)
          << step.words;
      released.insert(leaf.value);
      before = &step;
    }
    const std::vector<std::int32_t> keys = drawnKeys(seed);
    const std::set<std::int32_t> distinct(keys.begin(), keys.end());
    // A multiset keeps repeats, so a key released twice would make the two sides differ where a
    // plain set would hide it.
    EXPECT_EQ(released, std::multiset<std::int32_t>(distinct.begin(), distinct.end()))
        << "each key in the tree is released once";
    ASSERT_FALSE(walk.steps.empty());
    EXPECT_TRUE(cites(walk.steps.back(), "release", 0));
    EXPECT_TRUE(treeOf(walk.steps.back()).cells.empty());
  }
}

// --- The landmarks ---

TEST(SaplingLandmarks, EveryKeyIsLinkedOrLeftOutAndTheTreeDrawnAfterEachLink) {
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    const std::string text = walk({"sapling", "--seed", std::to_string(seed)});
    expectFitsConsole(text, "sapling seed " + std::to_string(seed));
    const std::vector<std::int32_t> keys = drawnKeys(seed);
    const std::set<std::int32_t> distinct(keys.begin(), keys.end());
    std::size_t linked = 0;
    // Each link is announced once with this phrase, so its count is the number of keys linked. The
    // search resumes one character on to find the next.
    for (std::size_t at = text.find(", linked as the "); at != std::string::npos;
         at = text.find(", linked as the ", at + 1)) {
      ++linked;
    }
    std::size_t leftOut = 0;
    for (std::size_t at = text.find(" is already in the tree, so it is left out");
         at != std::string::npos; at = text.find(" is already in the tree", at + 1)) {
      ++leftOut;
    }
    EXPECT_EQ(linked, distinct.size()) << "seed " << seed;
    // Ten keys are drawn, and those that were not linked are repeats: seed 0 gives 9 linked and 10
    // - 9 = 1 left out.
    EXPECT_EQ(leftOut, 10 - distinct.size()) << "seed " << seed;
  }
}

TEST(SaplingLandmarks, ListTheKeysThatSaplingListsForTheSameSeed) {
  for (const std::uint32_t seed : {0U, 1U, 7U, 5489U, 2147483647U}) {
    const std::string text = walk({"sapling", "--seed", std::to_string(seed)});
    expectFitsConsole(text, "sapling seed " + std::to_string(seed));
    const std::vector<std::int32_t> walked =
        numbersBetween(text, "keys in order:", "release hands");
    std::ostringstream out;
    EXPECT_EQ(sapling::run(out, seed), 0);
    // The program's output is put between two marker words so that numbersBetween can read it just
    // as it reads the walk's text.
    EXPECT_EQ(walked, numbersBetween("listing " + out.str() + " end", "listing", " end"))
        << "seed " << seed;
  }
}

TEST(SaplingLandmarks, AreWrittenFromTheRecordedStepsAlone) {
  // A walk made by hand, of two keys and a repeat: the writer draws what the steps hold.
  Walk walk;
  walk.opening = {"Opening."};
  Part tree;
  tree.shape = Shape::tree;
  tree.cells.resize(2);
  // 7 at cell 0 is the root and 9 at cell 1 is its right child.
  tree.cells[0].value = 7;
  tree.cells[0].right = 1;
  tree.cells[1].value = 9;
  tree.entry = 0;
  Step linked;
  linked.snapshot.parts = {tree};
  linked.words = "Key 2 of 3: 9, linked as the right child of 7.";
  linked.landmark = true;
  linked.citation = Citation{saplingHeader, "insert", 1};
  // Differs from `linked` in its words and its landmark flag, so its absence from the output shows
  // that the writer passes over steps that are not landmarks.
  Step inner = linked;
  inner.landmark = false;
  inner.words = "not a landmark";
  // Holds the same tree as `linked`, yet the text expected has no drawing after it: the tree is
  // drawn after a link and not after a repeat.
  Step repeat = linked;
  repeat.words = "Key 3 of 3: 9 is already in the tree, so it is left out.";
  repeat.citation = Citation{saplingHeader, "plantTree", 3};
  Step listed = linked;
  listed.words = "printout lists the 2 distinct keys in order: 7 9";
  listed.citation = Citation{saplingHeader, "printout", 0};
  Step handedBack = linked;
  handedBack.snapshot.parts = {Part{}};
  handedBack.words = "release hands every element back.";
  handedBack.citation = Citation{saplingHeader, "release", 0};
  walk.steps = {inner, linked, repeat, listed, handedBack};

  std::ostringstream out;
  writeSaplingLandmarks(out, walk);
  // The right child stands above its parent, so 9 comes before 7. The listing is broken after its
  // colon, with the keys indented on a line of their own.
  EXPECT_EQ(out.str(), "Opening.\n\n"
                       "Key 2 of 3: 9, linked as the right child of 7.\n\n"
                       ".-- 9\n7\n\n"
                       "Key 3 of 3: 9 is already in the tree, so it is left out.\n\n"
                       "printout lists the 2 distinct keys in order:\n"
                       "  7 9\n"
                       "release hands every element back.\n");
}

TEST(SaplingLandmarks, CountWordsAgreeWithTheirNumber) {
  EXPECT_EQ(countOf(1, "distinct key"), "1 distinct key");
  EXPECT_EQ(countOf(9, "distinct key"), "9 distinct keys");
  EXPECT_EQ(countOf(0, "element"), "0 elements");
  EXPECT_EQ(countAtStart(10), "Ten");
  EXPECT_EQ(countAtStart(1), "One");
  EXPECT_EQ(countAtStart(13), "13");
  // The release of the last two elements of any tree: one left, then none.
  const std::string text = oneLine(walk({"--every-step", "sapling", "--seed", "0"}));
  EXPECT_NE(text.find(". 1 element is left."), std::string::npos);
  // This would also match "11 elements", which cannot come up here, as the tree has at most ten.
  EXPECT_EQ(text.find("1 elements"), std::string::npos);
  EXPECT_NE(text.find(". The tree is empty now."), std::string::npos);
}

// --- The drawing of one step ---

struct DrawingCase {
  std::string name;
  std::vector<Mark> marks;
  // Whether the step has a second part holding the element being offered, as it does until the
  // element is linked or released.
  bool withNewElement;
  std::string drawing;
};

void PrintTo(const DrawingCase& c, std::ostream* out) {
  *out << c.name;
}

class SaplingStepDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(SaplingStepDrawing, ShowsTheTreeSidewaysWithTheMarksBesideTheKeys) {
  // 30 with 20 on its left and 40 on its right, 35 left of 40; the element offered holds 35 too.
  sapling::tree_el leaf{35, nullptr, nullptr};
  // The second value of the braces is the right link and the third the left one, so 35 hangs to
  // the left of 40. Children are defined before their parents because their addresses are taken.
  sapling::tree_el right{40, nullptr, &leaf};
  sapling::tree_el left{20, nullptr, nullptr};
  sapling::tree_el root{30, &right, &left};
  sapling::tree_el offered{35, nullptr, nullptr};
  const DrawingCase& c = GetParam();
  Step step;
  // The marks name parts by position, so the tree must be pushed first and the new element second.
  step.snapshot.parts.push_back(saplingPart("tree", &root));
  if (c.withNewElement) {
    step.snapshot.parts.push_back(saplingPart("new element", &offered));
  }
  step.marks = c.marks;
  std::ostringstream out;
  drawSaplingStep(out, step);
  EXPECT_EQ(out.str(), c.drawing);
  expectFitsConsole(out.str(), c.name);
}

// Cells in preorder: 30 is 0, 20 is 1, 40 is 2, 35 is 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaplingStepDrawing,
    ::testing::Values(
        DrawingCase{"Unmarked", {}, false, ".-- 40\n|   `-- 35\n30\n`-- 20\n"},
        DrawingCase{"ComparedWithTheRoot",
                    {{Touch::compared, saplingTree, 0}, {Touch::compared, saplingNewElement, 0}},
                    true,
                    ".-- 40\n|   `-- 35\n30 <- compared\n`-- 20\nnew element: 35 <- compared\n"},
        DrawingCase{"LinkedAsALeftChild",
                    {{Touch::linked, saplingTree, 3}},
                    false,
                    ".-- 40\n|   `-- 35 <- linked\n30\n`-- 20\n"},
        DrawingCase{"RepeatDropped",
                    {{Touch::compared, saplingTree, 3}, {Touch::dropped, saplingNewElement, 0}},
                    true,
                    ".-- 40\n|   `-- 35 <- compared\n30\n`-- 20\nnew element: 35 <- dropped\n"},
        DrawingCase{"TwoMarksOnOneCell",
                    {{Touch::compared, saplingTree, 1}, {Touch::linked, saplingTree, 1}},
                    false,
                    ".-- 40\n|   `-- 35\n30\n`-- 20 <- compared, linked\n"}),
    [](const ::testing::TestParamInfo<DrawingCase>& p) { return p.param.name; });

TEST(SaplingStepDrawingOfNothing, AnEmptyTreeIsSaidToBeEmpty) {
  Step step;
  // A null root gives a part without cells.
  step.snapshot.parts.push_back(saplingPart("tree", nullptr));
  std::ostringstream out;
  drawSaplingStep(out, step);
  EXPECT_EQ(out.str(), "(empty tree)\n");
}

// --- Every step on the console ---

TEST(SaplingEveryStep, EveryStepFitsTheConsoleWithItsCitation) {
  for (std::uint32_t seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string text = walk({"--every-step", "sapling", "--seed", std::to_string(seed)});
    expectFitsConsole(text, "sapling --every-step seed " + std::to_string(seed));
    const Walk recordedWalk = recorded(seed);
    std::size_t citations = 0;
    // The newline in front ties the match to the start of a line, and the count must equal the
    // number of steps, so no step lacks its citation.
    for (std::size_t at = text.find("\n  code: sapling/sapling.hpp "); at != std::string::npos;
         at = text.find("\n  code: sapling/sapling.hpp ", at + 1)) {
      ++citations;
    }
    EXPECT_EQ(citations, recordedWalk.steps.size());
    // The numbering must run to the last step, which is a landmark because release closes the walk
    // with the empty tree.
    EXPECT_NE(text.find("Step " + std::to_string(recordedWalk.steps.size()) + " of " +
                        std::to_string(recordedWalk.steps.size()) + " (landmark)."),
              std::string::npos);
  }
}

} // namespace
