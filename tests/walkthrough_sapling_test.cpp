// Tests of the walk of sapling: every key linked or left out, the tree drawn after each link.
#include "command_line.hpp"
#include "support/walk_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

TEST(SaplingWalk, EveryKeyIsLinkedOrLeftOutAndTheTreeDrawnAfterEachLink) {
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    const std::string text = walk({"sapling", "--seed", std::to_string(seed)});
    expectFitsConsole(text, "sapling seed " + std::to_string(seed));
    std::mt19937 engine(seed);
    std::set<std::uint32_t> distinct;
    for (int i = 0; i < 10; ++i) {
      distinct.insert(static_cast<std::uint32_t>(engine() % 50));
    }
    std::size_t linked = 0;
    std::size_t leftOut = 0;
    for (std::size_t at = text.find(", linked as the "); at != std::string::npos;
         at = text.find(", linked as the ", at + 1)) {
      ++linked;
    }
    for (std::size_t at = text.find(" is already in the tree, so it is left out");
         at != std::string::npos; at = text.find(" is already in the tree", at + 1)) {
      ++leftOut;
    }
    EXPECT_EQ(linked, distinct.size()) << "seed " << seed;
    EXPECT_EQ(leftOut, 10 - distinct.size()) << "seed " << seed;
  }
}

TEST(SaplingDrawing, ShowsSmallerKeysBelowAndGreaterAbove) {
  sapling::tree_el* root = nullptr;
  for (const std::int32_t key : {30, 20, 40, 35}) {
    sapling::tree_el* item = new sapling::tree_el{};
    item->val = key;
    ASSERT_TRUE(sapling::insert(&root, item));
  }
  std::ostringstream out;
  drawSapling(out, root);
  EXPECT_EQ(out.str(), ".-- 40\n|   `-- 35\n30\n`-- 20\n");
  EXPECT_EQ(parentOf(root, root->right->left), root->right);
  EXPECT_EQ(parentOf(root, root), nullptr);
  sapling::release(&root);
  std::ostringstream empty;
  drawSapling(empty, root);
  EXPECT_EQ(empty.str(), "(empty tree)\n");
}

TEST(SaplingWalk, ListsTheKeysThatSaplingListsForTheSameSeed) {
  for (const std::uint32_t seed : {0U, 1U, 7U, 5489U, 2147483647U}) {
    const std::vector<std::int32_t> walked = numbersBetween(
        walk({"sapling", "--seed", std::to_string(seed)}), "keys in order:", "release hands");
    std::ostringstream out;
    EXPECT_EQ(sapling::run(out, seed), 0);
    EXPECT_EQ(walked, numbersBetween("listing " + out.str() + " end", "listing", " end"))
        << "seed " << seed;
  }
}

} // namespace
