// Tests of the walk of sapling: the steps recorded through sapling's own plantTree, insert,
// printout and release agree with what those operations did; the landmarks written from the
// steps; one step's drawing with its marks; every step's text on the console; the learner's own
// keys and their refusals; and the question of where each key is linked.
#include "sapling/sapling.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "tests/support/walk_table.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/sapling_text.hpp"
#include "walkthrough/walks/sapling_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkthrough::sapling_text;
using namespace walkthrough::sapling_walk;
using namespace walkfixture;

// The seeds the recorded walks are checked for: 0 and 5489 each draw a repeat.
std::vector<std::uint32_t> someSeeds() {
  // The walk tests loop over these 202 seeds: 0 to 199 in a row, then two large ones. 5489 is the
  // default seed of std::mt19937, and 2147483647 is the largest signed 32-bit number, so seeds of
  // several digits pass through the argument parsing too.
  std::vector<std::uint32_t> seeds;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    seeds.push_back(seed);
  }
  seeds.push_back(5489U);
  seeds.push_back(2147483647U);
  return seeds;
}

// Returns the walk of sapling recorded for `seed`.
Walk recorded(std::uint32_t seed) {
  // The seed travels as text, the way a learner would type it. The 1 after the arguments is the
  // clock seed; with --seed given it has no say in the keys, which the tests compare with
  // drawnKeys(seed).
  const Recorded result = sapling_walk::record({"--seed", std::to_string(seed)}, 1);
  // This is an EXPECT and not an ASSERT because gtest's ASSERT macros return without a value and
  // so can't stand in a function that returns a Walk. After a refusal the caller gets an empty
  // walk and the refusal's text is in the failure message.
  EXPECT_TRUE(result.walk.has_value()) << result.refusal;
  return result.walk ? *result.walk : Walk{};
}

// The ten keys sapling draws for `seed`, worked out apart from it.
std::vector<std::int32_t> drawnKeys(std::uint32_t seed) {
  // The expected keys come from the engine itself and not from sapling, so a change in how sapling
  // draws shows up as a difference. Each key takes exactly one number from the engine, and the
  // remainder by 50 puts it in 0 to 49; both must match sapling's draw, or every key after the
  // first difference is off.
  std::mt19937 engine(seed);
  std::vector<std::int32_t> keys;
  for (int i = 0; i < 10; ++i) {
    keys.push_back(static_cast<std::int32_t>(engine() % 50));
  }
  return keys;
}

// The cell of the part `part` of the step that the step marks `touch`, or nullLink.
int marked(const Step& step, Touch touch, int part) {
  // The first mark that fits both the touch and the part wins. A step without such a mark gives
  // nullLink, so callers check for that before they use the result as a cell index.
  for (const Mark& mark : step.marks) {
    if (mark.touch == touch && mark.part == part) {
      return mark.cell;
    }
  }
  return nullLink;
}

// The result refers into the step, so it is good only as long as the step's walk is alive and
// unchanged; some tests keep its address across steps. at() throws if the step has no tree part.
const Part& treeOf(const Step& step) {
  return step.snapshot.parts.at(static_cast<std::size_t>(treePartIndex));
}

std::int32_t valueAt(const Part& part, int cell) {
  return part.cells.at(static_cast<std::size_t>(cell)).value;
}

// Whether the two tree parts have the same shape and keys.
::testing::AssertionResult sameTree(const Part& a, const Part& b) {
  // Cells are compared index by index, so two trees count as the same only if their snapshots
  // number the cells in the same order. Names and marks of the parts are not looked at. Sizes are
  // checked first, which keeps b.cells[i] in range in the loop below.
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
  // A set of the keys seen so far is the model here: it says in advance whether each key drawn
  // must end in a link or be left out. For seed 0 the first nine keys are new and the tenth, 33,
  // is a repeat.
  for (const std::uint32_t seed : someSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Walk walk = recorded(seed);
    std::vector<std::int32_t> offered;
    std::set<std::int32_t> inTree;
    // Points at a snapshot inside `walk`. It moves on only when a key is linked, so after the loop
    // it is the tree after the last link, before any element was released.
    const Part* lastTree = nullptr;
    for (std::size_t k = 0; k < walk.steps.size(); ++k) {
      const Step& step = walk.steps[k];
      if (!cites(step, "plantTree", 1)) {
        continue;
      }
      // plantTree step 1 is the step at which the element has just been made, so its key is read
      // from the one cell of the new element part.
      const std::int32_t key = step.snapshot.parts.at(newElementPartIndex).cells.at(0).value;
      offered.push_back(key);
      // The insertion ends at the first landmark after the element was made.
      std::size_t end = k + 1;
      // The comparisons on the way down are not landmarks and are passed over. The bound keeps the
      // search inside the walk, and the assertion after it stops the test before steps[end] would
      // be read past the end.
      while (end < walk.steps.size() && !walk.steps[end].landmark) {
        ++end;
      }
      ASSERT_LT(end, walk.steps.size());
      const Step& landmark = walk.steps[end];
      // insert() on the set tells both cases apart: `second` is true for a key not seen before. A
      // repeat must end at plantTree step 3, with insert step 4, where the equal key was met,
      // directly before it.
      if (inTree.insert(key).second) {
        EXPECT_TRUE(cites(landmark, "insert", 1)) << "key " << key;
        const int cell = marked(landmark, Touch::linked, treePartIndex);
        ASSERT_NE(cell, nullLink);
        EXPECT_EQ(valueAt(treeOf(landmark), cell), key);
        lastTree = &treeOf(landmark);
      } else {
        EXPECT_TRUE(cites(landmark, "plantTree", 3)) << "key " << key;
        EXPECT_TRUE(cites(walk.steps[end - 1], "insert", 4)) << "key " << key;
        EXPECT_NE(oneLine(landmark.words).find(std::to_string(key) + " is already in the tree"),
                  std::string::npos)
            << landmark.words;
      }
      // This holds in both cases: a link adds one cell and one key to the set, a repeat adds
      // neither. With seed 0 both sizes are 9 after the ninth key and still 9 after the tenth.
      EXPECT_EQ(treeOf(landmark).cells.size(), inTree.size());
    }
    EXPECT_EQ(offered, drawnKeys(seed));

    // The same seed is planted by sapling without a watcher, and the last snapshot must equal that
    // tree. The comparison has to come before release(), which takes the elements away.
    sapling::tree_el* root = nullptr;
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
    // These three carry the walk down from one step to the next. With seed 0 and key 33 on the
    // tree 44, 39: `expected` starts at the cell of 44; 33 < 44 moves it to the cell of 39 and
    // `place` to the left child of 44; 33 < 39 makes it nullLink and `place` the left child of 39,
    // where the link must follow.
    int expected = nullLink; // the cell the next comparison must be at
    std::string place;       // where the element is linked if the walk down ends now
    std::int32_t key = 0;
    for (const Step& step : walk.steps) {
      const Part& tree = treeOf(step);
      if (cites(step, "plantTree", 1)) {
        key = step.snapshot.parts.at(newElementPartIndex).cells.at(0).value;
        expected = tree.entry;
        place = "the root";
      } else if (cites(step, "insert", 2) || cites(step, "insert", 3) || cites(step, "insert", 4)) {
        // A cell index taken from one step may be used in the next because the tree doesn't change
        // during the walk down, so its snapshots number the cells alike.
        const int cell = marked(step, Touch::compared, treePartIndex);
        ASSERT_EQ(cell, expected) << step.words;
        ASSERT_NE(cell, nullLink) << step.words;
        const std::int32_t there = valueAt(tree, cell);
        const Cell& compared = tree.cells[static_cast<std::size_t>(cell)];
        if (step.citation.step == 2) {
          EXPECT_LT(key, there);
          expected = compared.left;
          place = "the left child of " + std::to_string(there);
        } else if (step.citation.step == 3) {
          EXPECT_GT(key, there);
          expected = compared.right;
          place = "the right child of " + std::to_string(there);
        } else {
          EXPECT_EQ(key, there);
          // The new element part holds a single cell, so the dropped mark must be on cell 0.
          // `expected` is left as it is: the next plantTree step 1 sets it afresh.
          EXPECT_EQ(marked(step, Touch::dropped, newElementPartIndex), 0);
        }
      } else if (cites(step, "insert", 1)) {
        // The element takes the link the walk down ended at, which was null before.
        EXPECT_EQ(expected, nullLink);
        const int cell = marked(step, Touch::linked, treePartIndex);
        // The parent is looked up in this step's snapshot and not remembered from the last
        // comparison, because a link can renumber the cells. In preorder, 30 and 40 are cells 0
        // and 1; with 20 linked left of 30, 20 becomes cell 1 and 40 cell 2. If no cell leads to
        // the new one, it is the root.
        int parentCell = nullLink;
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
        // The full stop is part of the text searched for: without it "child of 3" would also be
        // found in "child of 33".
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
  // Counts the repeats met, so that a walk in which no step cites insert step 4 fails at the end
  // and doesn't pass with its checks unrun.
  std::size_t dropped = 0;
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    if (!cites(walk.steps[k], "insert", 4)) {
      continue;
    }
    ++dropped;
    const Step& step = walk.steps[k];
    // The twin is the element already in the tree that holds the same key; both it and the element
    // offered must show 33.
    const int twin = marked(step, Touch::compared, treePartIndex);
    ASSERT_NE(twin, nullLink);
    EXPECT_EQ(valueAt(treeOf(step), twin), 33);
    EXPECT_EQ(step.snapshot.parts.at(newElementPartIndex).cells.at(0).value, 33);
    ASSERT_LT(k + 1, walk.steps.size());
    const Step& release = walk.steps[k + 1];
    EXPECT_TRUE(release.landmark);
    // steps[k - 1] comes before the repeat was found, and it exists because the step that made the
    // element precedes insert step 4. Comparing the landmark with it shows that neither the
    // meeting nor the release altered a link.
    EXPECT_TRUE(sameTree(treeOf(release), treeOf(walk.steps[k - 1])));
    EXPECT_EQ(release.snapshot.parts.size(), 1U) << "the released element is in no part";
  }
  EXPECT_EQ(dropped, 1U);
}

TEST(SaplingRecording, ReleaseHandsBackEachElementAfterItsChildren) {
  for (const std::uint32_t seed : someSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Walk walk = recorded(seed);
    // The step the next release is compared with: the listing first, then each release in turn. It
    // stays null until printout is met, which is how a release that came too early is caught.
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
      // The keys in a tree are distinct, so comparing keys is enough to find the element that
      // went. If the tree held 44, 39 and 33 and now holds 44 and 39, `gone` becomes the cell of
      // 33 in the earlier snapshot. A second missing key would fail the check inside the loop.
      for (const Cell& cell : treeOf(step).cells) {
        left.insert(cell.value);
      }
      int gone = nullLink;
      for (std::size_t i = 0; i < treeOf(*before).cells.size(); ++i) {
        if (left.count(treeOf(*before).cells[i].value) == 0) {
          EXPECT_EQ(gone, nullLink) << "one element at a time";
          gone = static_cast<int>(i);
        }
      }
      ASSERT_NE(gone, nullLink);
      EXPECT_EQ(treeOf(step).cells.size() + 1, treeOf(*before).cells.size());
      // Read from the earlier snapshot, since the later one no longer has the element. Both links
      // must be null there: an element released before its children would leave them unreachable.
      const Cell& leaf = treeOf(*before).cells[static_cast<std::size_t>(gone)];
      EXPECT_EQ(leaf.left, nullLink);
      EXPECT_EQ(leaf.right, nullLink);
      EXPECT_NE(step.words.find("holding " + std::to_string(leaf.value) + "."), std::string::npos)
          << step.words;
      // Then how many elements the tree still holds, as many as its snapshot has.
      const std::size_t held = treeOf(step).cells.size();
      const std::string count = held == 0   ? " The tree is empty now."
                                : held == 1 ? " 1 element is left."
                                            : " " + std::to_string(held) + " elements are left.";
      // Everything after the first full stop must be the count, word for word. The number changes
      // the wording: 2 gives "2 elements are left.", 1 gives "1 element is left.", and 0 the
      // sentence on the empty tree.
      EXPECT_EQ(step.words.substr(step.words.find('.') + 1), count) << step.words;
      released.insert(leaf.value);
      before = &step;
    }
    const std::vector<std::int32_t> keys = drawnKeys(seed);
    const std::set<std::int32_t> distinct(keys.begin(), keys.end());
    // `released` is a multiset so that an element handed back twice would show as an extra entry;
    // a plain set would hide it. For seed 0 it must hold nine keys, 33 among them once.
    EXPECT_EQ(released, std::multiset<std::int32_t>(distinct.begin(), distinct.end()))
        << "each key in the tree is released once";
    ASSERT_FALSE(walk.steps.empty());
    EXPECT_TRUE(cites(walk.steps.back(), "release", 0));
    EXPECT_TRUE(treeOf(walk.steps.back()).cells.empty());
  }
}

// A watcher that hands each step to the walk's Watcher, then checks the tree of the step it
// recorded against a snapshot of the tree taken anew at that moment, and the element offered
// against one of that element; where the step opens an operation, its heading against the tree
// as it was before the step.
struct CheckingWatcher {
  // Held by reference, so the steps land in the walk the test reads. `root` is the address of the
  // caller's root pointer, and so follows the tree even when the root itself is linked or set to
  // null.
  Watcher& watcher;
  const sapling::tree_el* const* root;
  std::set<std::string> checked; // the citations of the steps checked

  // Takes however many touched elements a step reports and passes them on unchanged, so it can
  // stand in for the walk's Watcher in any of the operations.
  template <typename... Touched> void operator()(const common::StepOf& step, Touched... touched) {
    // The size must be read before the step is handed on: the difference afterwards is how many
    // steps this one call recorded, and the old size is the index of the first of them.
    const std::size_t before = watcher.walk->steps.size();
    const Part treeBefore = saplingPart("tree", *root);
    watcher(step, touched...);
    const std::size_t added = watcher.walk->steps.size() - before;
    // A failed ASSERT returns from this operator alone, so the operation being watched still runs
    // on to its end.
    ASSERT_TRUE(added == 1 || added == 2) << "every step is recorded, after a heading or not";
    if (added == 2) {
      const Step& heading = watcher.walk->steps[before];
      EXPECT_TRUE(heading.heading);
      EXPECT_TRUE(sameTree(treeOf(heading), treeBefore)) << heading.words;
    }
    // Taken only after the watcher has recorded, because appending to a vector may move its
    // elements and leave earlier references dangling. The last step is the step itself, also where
    // a heading went in before it.
    const Step& recordedStep = watcher.walk->steps.back();
    EXPECT_FALSE(recordedStep.heading);
    checked.insert(citationText(recordedStep.citation));
    EXPECT_TRUE(sameTree(treeOf(recordedStep), saplingPart("tree", *root)))
        << citationText(recordedStep.citation) << ": " << recordedStep.words;
    EXPECT_EQ(treeOf(recordedStep).name, "tree");
  }
};

// A step that only reads the tree reuses the snapshot the step before took: this holds only if
// no step that links or hands back an element is taken for one that reads.
TEST(SaplingRecording, EveryStepShowsTheTreeAsItIsJustAfterIt) {
  // The first two sets make chains that lean right and left, the third mixes new keys with
  // repeats, and the last is a lone root. The third has 14 keys of which 7 are distinct, so 7
  // elements are made and left out.
  const std::vector<std::vector<std::int32_t>> keySets{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                                       {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                                       {5, 5, 5, 3, 3, 8, 8, 5, 1, 9, 5, 7, 7, 6},
                                                       {42}};
  for (const std::vector<std::int32_t>& keys : keySets) {
    SCOPED_TRACE(keys.size());
    Walk walk;
    sapling::tree_el* root = nullptr;
    // The watcher keeps the addresses of `root` and `walk`, so both are declared before it and
    // must outlive it.
    Watcher watcher{&root, &walk};
    CheckingWatcher checking{watcher, &root, {}};
    // One watcher sees both operations. Its `checked` is read after them, so they must call this
    // very object and not a copy of it.
    sapling::plantKeys(keys, &root, checking);
    sapling::release(&root, checking);
    EXPECT_EQ(root, nullptr);
    const std::size_t repeats =
        keys.size() - std::set<std::int32_t>(keys.begin(), keys.end()).size();
    // These steps occur for any list with at least one key: an element is made, linked and handed
    // back. The two checks after the loop are for steps that occur only where a key repeats.
    for (const char* const citation : {"plantKeys step 1", "insert step 1", "release step 2"}) {
      EXPECT_EQ(checking.checked.count("sapling/sapling.hpp " + std::string(citation)), 1U)
          << citation;
    }
    EXPECT_EQ(checking.checked.count("sapling/sapling.hpp plantKeys step 3"),
              repeats > 0 ? 1U : 0U);
    EXPECT_EQ(checking.checked.count("sapling/sapling.hpp insert step 4"), repeats > 0 ? 1U : 0U);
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
    // The phrase fits a key linked as the root as well as one linked as a left or right child.
    // Searching on from at + 1 keeps the same place from being counted twice.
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
    // There are at most ten distinct keys, so the unsigned subtraction can't wrap. Seed 0 gives 9
    // keys linked and 1 left out.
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
    // sapling's own output is put between two marker words so that the helper that reads the
    // walk's listing can read this one too.
    EXPECT_EQ(walked, numbersBetween("listing " + out.str() + " end", "listing", " end"))
        << "seed " << seed;
  }
}

TEST(SaplingLandmarks, AreWrittenFromTheRecordedStepsAlone) {
  // A walk made by hand, of two keys and a repeat: the writer draws what the steps hold.
  Walk walk;
  walk.opening = {"Opening."};
  Part tree;
  // Cell 0 holds 7 and leads to cell 1, which holds 9, on its right. The links not set here keep
  // their defaults, and the drawing expected below shows no child there.
  tree.shape = Shape::tree;
  tree.cells.resize(2);
  tree.cells[0].value = 7;
  tree.cells[0].right = 1;
  tree.cells[1].value = 9;
  tree.entry = 0;
  Step linked;
  linked.snapshot.parts = {tree};
  linked.words = "Key 2 of 3: 9, linked as the right child of 7.";
  linked.landmark = true;
  linked.citation = Citation{sapling_walk::header, "insert", 1};
  // The steps from here on are copies of `linked` with some fields changed, so each keeps the tree
  // and the landmark flag unless it is given others. This one differs in not being a landmark, and
  // its words must not be written.
  Step inner = linked;
  inner.landmark = false;
  inner.words = "not a landmark";
  Step repeat = linked;
  repeat.words = "Key 3 of 3: 9 is already in the tree, so it is left out.";
  repeat.citation = Citation{sapling_walk::header, "plantTree", 3};
  Step listed = linked;
  listed.words = "printout lists the 2 distinct keys in order: 7 9";
  listed.citation = Citation{sapling_walk::header, "printout", 0};
  Step handedBack = linked;
  handedBack.snapshot.parts = {Part{}};
  handedBack.words = "release hands every element back.";
  handedBack.citation = Citation{sapling_walk::header, "release", 0};
  walk.steps = {inner, linked, repeat, listed, handedBack};

  std::ostringstream out;
  writeLandmarks(out, walk);
  // The tree is drawn once, after the link, though the repeat and the listing hold the same
  // snapshot. It lies on its side with the right child above its parent, so 9 comes before 7. The
  // listing's keys go on an indented line of their own after the colon.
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
  // At the start of a sentence 1 and 10 are written as words and 13 in digits.
  EXPECT_EQ(countAtStart(10), "Ten");
  EXPECT_EQ(countAtStart(1), "One");
  EXPECT_EQ(countAtStart(13), "13");
  // The release of the last two elements of any tree: one left, then none.
  const std::string text = oneLine(walk({"--every-step", "sapling", "--seed", "0"}));
  EXPECT_NE(text.find(". 1 element is left."), std::string::npos);
  // "1 elements" is also part of "11 elements", so this search suits only a small tree. Seed 0
  // plants 9 elements, and the counts after each release run from 8 down.
  EXPECT_EQ(text.find("1 elements"), std::string::npos);
  EXPECT_NE(text.find(". The tree is empty now."), std::string::npos);
}

// --- The drawing of one step ---

struct DrawingCase {
  // Used as the test's name, where gtest takes only letters, digits and underscores, and each name
  // once.
  std::string name;
  std::vector<Mark> marks;
  // Must be true for a case whose marks name newElementPartIndex, as the step has no such part
  // otherwise.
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
  // The initialisers are the key, then the right link, then the left one: 35 hangs on the left of
  // 40. The elements live on the stack and are linked by address, so children are declared before
  // parents and none may go to release().
  sapling::tree_el right{40, nullptr, &leaf};
  sapling::tree_el left{20, nullptr, nullptr};
  sapling::tree_el root{30, &right, &left};
  sapling::tree_el offered{35, nullptr, nullptr};
  const DrawingCase& c = GetParam();
  Step step;
  // The order of these two calls decides the indices: the tree must be the part at treePartIndex
  // and the new element the one at newElementPartIndex, or the marks would point at the wrong
  // part.
  step.snapshot.parts.push_back(saplingPart("tree", &root));
  if (c.withNewElement) {
    step.snapshot.parts.push_back(saplingPart("new element", &offered));
  }
  step.marks = c.marks;
  std::ostringstream out;
  drawStep(out, step);
  EXPECT_EQ(out.str(), c.drawing);
  expectFitsConsole(out.str(), c.name);
}

// Cells in preorder: 30 is 0, 20 is 1, 40 is 2, 35 is 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaplingStepDrawing,
    ::testing::Values(
        DrawingCase{"Unmarked", {}, false, ".-- 40\n|   `-- 35\n30\n`-- 20\n"},
        DrawingCase{
            "ComparedWithTheRoot",
            {{Touch::compared, treePartIndex, 0}, {Touch::compared, newElementPartIndex, 0}},
            true,
            ".-- 40\n|   `-- 35\n30 <- compared\n`-- 20\nnew element: 35 <- compared\n"},
        DrawingCase{"LinkedAsALeftChild",
                    {{Touch::linked, treePartIndex, 3}},
                    false,
                    ".-- 40\n|   `-- 35 <- linked\n30\n`-- 20\n"},
        DrawingCase{"RepeatDropped",
                    {{Touch::compared, treePartIndex, 3}, {Touch::dropped, newElementPartIndex, 0}},
                    true,
                    ".-- 40\n|   `-- 35 <- compared\n30\n`-- 20\nnew element: 35 <- dropped\n"},
        DrawingCase{"TwoMarksOnOneCell",
                    {{Touch::compared, treePartIndex, 1}, {Touch::linked, treePartIndex, 1}},
                    false,
                    ".-- 40\n|   `-- 35\n30\n`-- 20 <- compared, linked\n"}),
    [](const ::testing::TestParamInfo<DrawingCase>& p) { return p.param.name; });

TEST(SaplingStepDrawingOfNothing, AnEmptyTreeIsSaidToBeEmpty) {
  Step step;
  // A null root gives a tree part without an entry cell to draw from, and the drawing must then
  // say so rather than write nothing.
  step.snapshot.parts.push_back(saplingPart("tree", nullptr));
  std::ostringstream out;
  drawStep(out, step);
  EXPECT_EQ(out.str(), "(empty tree)\n");
}

// --- Every step on the console ---

TEST(SaplingEveryStep, EveryStepFitsTheConsoleWithItsCitation) {
  for (std::uint32_t seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string text = walk({"--every-step", "sapling", "--seed", std::to_string(seed)});
    expectFitsConsole(text, "sapling --every-step seed " + std::to_string(seed));
    // Recorded a second time from the same seed, which gives the same steps as the console text.
    // Every recorded step, headings included, must then have one citation line.
    const Walk recordedWalk = recorded(seed);
    std::size_t citations = 0;
    // The line break and the two spaces are part of the search, so that only a line that begins as
    // a citation counts, not a mention of the header within a step's words.
    for (std::size_t at = text.find("\n  code: sapling/sapling.hpp "); at != std::string::npos;
         at = text.find("\n  code: sapling/sapling.hpp ", at + 1)) {
      ++citations;
    }
    EXPECT_EQ(citations, recordedWalk.steps.size());
    EXPECT_NE(text.find(lastLandmarkLine(recordedWalk)), std::string::npos)
        << lastLandmarkLine(recordedWalk);
  }
}

// --- The learner's own keys ---

// Returns the arguments "--keys K..." for `keys`.
std::vector<std::string> keysArgs(const std::vector<std::int32_t>& keys) {
  // The program's name is left out, since record() takes the arguments after it; a test that goes
  // through the command line puts "sapling" in front.
  std::vector<std::string> args{"--keys"};
  for (const std::int32_t key : keys) {
    args.push_back(std::to_string(key));
  }
  return args;
}

// The walk of sapling recorded for the keys `keys`.
Walk recordedWith(const std::vector<std::int32_t>& keys) {
  const Recorded result = sapling_walk::record(keysArgs(keys), 1);
  EXPECT_TRUE(result.walk.has_value()) << result.refusal;
  return result.walk ? *result.walk : Walk{};
}

// `count` keys from `first` on, `step` apart.
std::vector<std::int32_t> keyRun(std::int32_t first, int count, int step) {
  // first + (count - 1) * step has to stay within 32 bits, because signed overflow is undefined.
  // The chains below stay just inside: the ascending one runs from -2147483648 to -2147483550, the
  // descending one from 2147483647 to 2147483549.
  std::vector<std::int32_t> keys;
  for (int i = 0; i < count; ++i) {
    keys.push_back(first + i * step);
  }
  return keys;
}

struct OwnKeysCase {
  std::string name;
  std::vector<std::int32_t> keys;
};

void PrintTo(const OwnKeysCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<OwnKeysCase>& ownKeysCases() {
  // The lowest key is written -2147483647 - 1 because 2147483648 without its sign doesn't fit a
  // 32-bit int. The two chains hold 99 keys, the most sapling's walk takes, and make the deepest
  // trees, with the longest keys, for the console's width. The table is static, so the reference
  // returned stays valid.
  static const std::vector<OwnKeysCase> cases{
      {"one_key", {7}},
      {"repeats_left_out", {5, 3, 5, 8, 3, 3, 1}},
      {"all_equal", {4, 4, 4, 4}},
      {"ends_of_the_range", {0, 2147483647, -2147483647 - 1, 2147483647, -1}},
      {"ascending_chain_of_99", keyRun(-2147483647 - 1, 99, 1)},
      {"descending_chain_of_99", keyRun(2147483647, 99, -1)},
  };
  return cases;
}

class SaplingOwnKeys : public ::testing::TestWithParam<OwnKeysCase> {};

TEST_P(SaplingOwnKeys, AreOfferedInTheirOrderRepeatsLeftOutAndListedInOrder) {
  const std::vector<std::int32_t>& keys = GetParam().keys;
  const Walk walk = recordedWith(keys);
  std::vector<std::int32_t> offered;
  // Keys given by the learner are planted by plantKeys, so the steps cite it where the walks from
  // a seed cite plantTree. For 5 3 5 8 3 3 1 there are seven offers, four distinct keys and three
  // repeats.
  for (const Step& step : stepsOf(walk, "plantKeys", 1)) {
    offered.push_back(step.snapshot.parts.at(newElementPartIndex).cells.at(0).value);
  }
  EXPECT_EQ(offered, keys);
  const std::set<std::int32_t> distinct(keys.begin(), keys.end());
  const std::vector<Step> repeats = stepsOf(walk, "plantKeys", 3);
  EXPECT_EQ(repeats.size(), keys.size() - distinct.size());
  for (const Step& repeat : repeats) {
    EXPECT_NE(oneLine(repeat.words).find(" is already in the tree, so it is left out"),
              std::string::npos)
        << repeat.words;
  }
  // The listing is the distinct keys in ascending order.
  const std::vector<Step> listings = stepsOf(walk, "printout", 0);
  ASSERT_EQ(listings.size(), 1U);
  // std::set runs through its keys in ascending order, which is the order the listing must have.
  // For 5 3 5 8 3 3 1 the line is "printout lists the 4 distinct keys in order: 1 3 5 8".
  std::string expected =
      "printout lists the " + countOf(distinct.size(), "distinct key") + " in order:";
  for (const std::int32_t key : distinct) {
    expected += " " + std::to_string(key);
  }
  EXPECT_EQ(listings[0].words, expected);
  // The tree before the listing is the one sapling's plantKeys plants.
  sapling::tree_el* root = nullptr;
  sapling::plantKeys(keys, &root);
  EXPECT_TRUE(sameTree(treeOf(listings[0]), saplingPart("tree", root)));
  sapling::release(&root);
  EXPECT_TRUE(treeOf(walk.steps.back()).cells.empty()) << "every element released";
}

TEST_P(SaplingOwnKeys, EveryStepAndEveryLandmarkFitsTheConsole) {
  std::vector<std::string> args{"sapling"};
  for (const std::string& a : keysArgs(GetParam().keys)) {
    args.push_back(a);
  }
  const Drawings drawn = drawnBothWays(args); // the walk recorded once, for both
  const std::string& landmarks = drawn.landmarks;
  expectFitsConsole(landmarks, "sapling " + GetParam().name);
  EXPECT_EQ(landmarks.substr(0, landmarks.find('\n')),
            "sapling, with the keys given in place of keys drawn from a seed.");
  // Looks for the landmark of the last key, such as "Key 7 of 7: ", which shows that the keys are
  // counted to the end with repeats included.
  EXPECT_NE(landmarks.find("Key " + std::to_string(GetParam().keys.size()) + " of " +
                           std::to_string(GetParam().keys.size()) + ": "),
            std::string::npos);
  expectFitsConsole(drawn.everyStep, "sapling --every-step " + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Keys, SaplingOwnKeys, ::testing::ValuesIn(ownKeysCases()),
                         [](const ::testing::TestParamInfo<OwnKeysCase>& p) {
                           return p.param.name;
                         });

TEST(SaplingOwnKeys, TheOpeningCountsTheKeysGivenInWords) {
  // Only the first characters of the paragraph are compared: enough to see that the number is a
  // word and that noun and verb agree with it, while the rest of the sentence stays free to
  // change.
  EXPECT_EQ(oneLine(recordedWith({3}).opening.at(1)).substr(0, 12), "One key is o");
  EXPECT_EQ(recordedWith({3, 1, 2}).opening.at(1).substr(0, 16), "Three keys are o");
}

struct RefusalCase {
  std::string name;
  // These are the arguments after "sapling", and `line` is the refusal without the "walkthrough: "
  // that the program puts before it.
  std::vector<std::string> args;
  std::string line;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class SaplingRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SaplingRefusal, WritesNothingOnStandardOutputAndQuotesTheArgument) {
  std::vector<std::string> args{"sapling"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  std::ostringstream out;
  std::ostringstream err;
  // A refusal ends with status 2 and leaves standard output empty. On the error stream the reason
  // must be the whole first line, with the usage text somewhere after it.
  EXPECT_EQ(walkthrough::run(args, out, err, 1), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "walkthrough: " + GetParam().line);
  EXPECT_NE(err.str().find("\nusage: walkthrough"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SaplingRefusal,
    ::testing::Values(
        RefusalCase{"no_key",
                    {"--keys"},
                    "sapling: \"--keys\" needs 1 to 99 keys after it, and none is given"},
        RefusalCase{"not_a_number",
                    {"--keys", "1", "one"},
                    "sapling: the key \"one\" is not a 32-bit decimal integer"},
        RefusalCase{"outside_32_bits",
                    {"--keys", "-2147483649"},
                    "sapling: the key \"-2147483649\" is not a 32-bit decimal integer"},
        RefusalCase{"seed_and_keys",
                    {"--seed", "0", "--keys", "1"},
                    "sapling: \"--seed\" and \"--keys\" exclude each other: a seed draws the "
                    "keys, --keys gives them"},
        RefusalCase{
            "a_number_before_keys", {"5", "--keys", "1"}, "sapling: unexpected argument \"5\""},
        RefusalCase{"one_hundred_keys",
                    [] {
                      // The list is built in a lambda called on the spot. As the keys are 1 to 100
                      // in order, the first one past the bound is the hundredth, and its text
                      // "100" is what the refusal quotes.
                      std::vector<std::string> args{"--keys"};
                      for (int key = 1; key <= 100; ++key) {
                        args.push_back(std::to_string(key));
                      }
                      return args;
                    }(),
                    "sapling takes at most 99 keys, and \"100\" is one more"}),
    [](const ::testing::TestParamInfo<RefusalCase>& p) { return p.param.name; });

// --- The question of where each key is linked ---

// Returns the key of the element whose left or right link leads to the element holding `key`
// in the tree at `root`, found by walking sapling's own elements; nothing for the root.
std::optional<std::int32_t> parentKey(const sapling::tree_el* root, std::int32_t key) {
  // `parent` trails one element behind `at`. In a tree planted from 5, 3, 4 the search for 4 goes
  // from 5 to 3 to 4 and returns 3. For the root's key the loop ends at once, and the result is
  // empty.
  const sapling::tree_el* parent = nullptr;
  for (const sapling::tree_el* at = root; at != nullptr && at->val != key;
       at = key < at->val ? at->left : at->right) {
    parent = at;
  }
  return parent == nullptr ? std::nullopt : std::optional<std::int32_t>(parent->val);
}

// Every key offered but the first (linked as the root) is asked below which key it is linked,
// on the landmark of its insertion, in the order offered: a new key answered by the key sapling
// links it below, a repeat by none, in the same words and form, so that the question gives
// nothing away.
TEST(SaplingQuestions, AskBelowWhichKeyEachKeyIsLinkedAsSaplingLinksIt) {
  std::vector<std::vector<std::int32_t>> keyLists;
  for (const OwnKeysCase& c : ownKeysCases()) {
    keyLists.push_back(c.keys);
  }
  // Seeds 0 and 5489 each draw a repeat, so the drawn lists exercise both kinds of answer as well.
  for (const std::uint32_t seed : {0U, 1U, 5489U}) {
    keyLists.push_back(drawnKeys(seed));
  }
  std::size_t repeats = 0;
  for (const std::vector<std::int32_t>& keys : keyLists) {
    const Walk walk = recordedWith(keys);
    sapling::tree_el* root = nullptr;
    // The whole list is planted before any question is checked. That works because an insertion
    // adds a leaf and moves nothing, so the parent a key has in the finished tree is the one it
    // was linked below.
    sapling::plantKeys(keys, &root);
    std::vector<const Step*> asked;
    for (const Step& step : walk.steps) {
      if (step.question) {
        EXPECT_TRUE(step.landmark) << step.words;
        asked.push_back(&step);
      }
    }
    // Stops here on a wrong count, since the loop below reads asked[k - 1] for each k. The root's
    // key has no question, so keys[k] goes with asked[k - 1]. Every list holds at least one key,
    // so the subtraction can't wrap.
    ASSERT_EQ(asked.size(), keys.size() - 1) << "every key offered but the first";
    std::set<std::int32_t> seen{keys[0]};
    for (std::size_t k = 1; k < keys.size(); ++k) {
      const Step& step = *asked[k - 1];
      const Question& question = *step.question;
      const std::string key = std::to_string(keys[k]);
      SCOPED_TRACE(step.words);
      EXPECT_EQ(question.form, Question::Form::numberOrNone);
      EXPECT_EQ(question.ask, "Key " + std::to_string(k + 1) + " of " +
                                  std::to_string(keys.size()) + " is " + key +
                                  ": below which key is it linked (none if it is in the tree "
                                  "already)?");
      // In the list 5 3 5 8 3 3 1 the third key is a 5 already seen: its question begins "Key 3 of
      // 7 is 5" and its answer must be "none".
      if (!seen.insert(keys[k]).second) {
        ++repeats;
        EXPECT_EQ(question.answer, "none");
        EXPECT_TRUE(cites(step, "plantKeys", 3));
        EXPECT_NE(step.words.find(key + " is already in the tree"), std::string::npos);
        continue;
      }
      const std::optional<std::int32_t> parent = parentKey(root, keys[k]);
      ASSERT_TRUE(parent.has_value());
      EXPECT_EQ(question.answer, std::to_string(*parent));
      EXPECT_TRUE(cites(step, "insert", 1));
      // The step shows the answer: its words name the parent.
      EXPECT_NE(step.words.find(" child of " + std::to_string(*parent) + "."), std::string::npos);
    }
    sapling::release(&root);
  }
  // Makes sure the branch for repeats ran at least once; with lists of distinct keys alone its
  // checks would pass unrun.
  EXPECT_GT(repeats, 0U) << "the key lists hold a repeat";
}

TEST(SaplingQuestions, TheDrawnWalkAsksThemTooWithTheKeyCountedAmongTheTen) {
  const Walk walk = recorded(0);
  std::vector<std::string> asks;
  for (const Step& step : walk.steps) {
    if (step.question) {
      asks.push_back(step.question->ask);
    }
  }
  ASSERT_FALSE(asks.empty());
  // Seed 0 draws 44 and then 39. The 44 becomes the root and is not asked about, so the first
  // question is for key 2 and counts it among all ten keys drawn, the repeat included.
  EXPECT_EQ(asks[0],
            "Key 2 of 10 is 39: below which key is it linked (none if it is in the tree already)?");
}

} // namespace
