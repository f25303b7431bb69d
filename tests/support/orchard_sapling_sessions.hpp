// What the session tests of orchard and sapling share: the comparison of two walks field by
// field (the words, marks, snapshots, citations, questions, landmarks and operations of every
// step, the opening and the facts), the keys of a tree part in order, and a session driven
// through a list of commands.
#pragma once

#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace treesessions {

// Returns the session `open` makes of `start` with the clock seed `clockSeed`, which must open.
inline std::unique_ptr<walkthrough::Session>
opened(walkthrough::Opener open, const std::vector<std::string>& start, std::uint32_t clockSeed) {
  walkthrough::Opened made = open(start, clockSeed);
  EXPECT_EQ(made.refusal, "");
  return std::move(made.session);
}

using walkthrough::Command;
using walkthrough::Walk;

// Fails the test where the parts `a` and `b` differ in any field, `where` naming them.
inline void expectSamePart(const walkthrough::Part& a, const walkthrough::Part& b,
                           const std::string& where) {
  EXPECT_EQ(a.name, b.name) << where;
  EXPECT_EQ(a.shape, b.shape) << where;
  EXPECT_EQ(a.entry, b.entry) << where;
  EXPECT_EQ(a.parentLinks, b.parentLinks) << where;
  EXPECT_EQ(a.count, b.count) << where;
  ASSERT_EQ(a.cells.size(), b.cells.size()) << where;
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    const walkthrough::Cell& x = a.cells[i];
    const walkthrough::Cell& y = b.cells[i];
    EXPECT_TRUE(x.value == y.value && x.left == y.left && x.right == y.right &&
                x.parent == y.parent && x.next == y.next && x.label == y.label)
        << where << ", cell " << i;
  }
}

// Fails the test where the walks `a` and `b` differ in any field of any step, in their
// operations, opening or facts. Stops at the first step that differs, naming it.
inline void expectSameWalk(const Walk& a, const Walk& b) {
  EXPECT_EQ(a.opening, b.opening);
  EXPECT_EQ(a.pageOpening, b.pageOpening);
  EXPECT_EQ(a.facts, b.facts);
  ASSERT_EQ(a.operations.size(), b.operations.size());
  for (std::size_t i = 0; i < a.operations.size(); ++i) {
    EXPECT_EQ(a.operations[i].title, b.operations[i].title) << "operation " << i;
    EXPECT_EQ(a.operations[i].first, b.operations[i].first) << "operation " << i;
    EXPECT_EQ(a.operations[i].last, b.operations[i].last) << "operation " << i;
  }
  ASSERT_EQ(a.steps.size(), b.steps.size());
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    const walkthrough::Step& x = a.steps[i];
    const walkthrough::Step& y = b.steps[i];
    const std::string where = "step " + std::to_string(i) + " (" + x.words + ")";
    ASSERT_EQ(x.words, y.words) << where;
    EXPECT_EQ(x.landmark, y.landmark) << where;
    EXPECT_EQ(x.heading, y.heading) << where;
    EXPECT_EQ(x.operation, y.operation) << where;
    EXPECT_EQ(walkthrough::citationText(x.citation), walkthrough::citationText(y.citation))
        << where;
    ASSERT_EQ(x.marks.size(), y.marks.size()) << where;
    for (std::size_t m = 0; m < x.marks.size(); ++m) {
      EXPECT_TRUE(x.marks[m].touch == y.marks[m].touch && x.marks[m].part == y.marks[m].part &&
                  x.marks[m].cell == y.marks[m].cell)
          << where << ", mark " << m;
    }
    ASSERT_EQ(x.question.has_value(), y.question.has_value()) << where;
    if (x.question) {
      EXPECT_EQ(x.question->ask, y.question->ask) << where;
      EXPECT_EQ(x.question->answer, y.question->answer) << where;
      EXPECT_EQ(x.question->why, y.question->why) << where;
    }
    ASSERT_EQ(x.snapshot.parts.size(), y.snapshot.parts.size()) << where;
    for (std::size_t p = 0; p < x.snapshot.parts.size(); ++p) {
      expectSamePart(x.snapshot.parts[p], y.snapshot.parts[p],
                     where + ", part " + std::to_string(p));
    }
  }
}

// Appends the keys of the subtree at `cell` of the tree part `tree` to `keys`, in order.
// Linear in its size.
inline void appendInOrder(const walkthrough::Part& tree, int cell,
                          std::vector<std::int32_t>& keys) {
  if (cell < 0) {
    return;
  }
  const walkthrough::Cell& at = tree.cells[static_cast<std::size_t>(cell)];
  appendInOrder(tree, at.left, keys);
  keys.push_back(at.value);
  appendInOrder(tree, at.right, keys);
}

// Returns the keys of the tree part `tree`, in order of its links. Linear in its size.
inline std::vector<std::int32_t> inOrder(const walkthrough::Part& tree) {
  std::vector<std::int32_t> keys;
  appendInOrder(tree, tree.entry, keys);
  return keys;
}

// Returns the last landmark of `walk`, which must have one.
inline const walkthrough::Step& lastLandmark(const Walk& walk) {
  for (auto step = walk.steps.rbegin(); step != walk.steps.rend(); ++step) {
    if (step->landmark) {
      return *step;
    }
  }
  ADD_FAILURE() << "the walk has no landmark";
  return walk.steps.back();
}

// Returns `start`, then --then and each command's words: the arguments of the whole sequence.
inline std::vector<std::string> argumentsOf(const std::vector<std::string>& start,
                                            const std::vector<Command>& commands) {
  std::vector<std::string> args = start;
  args.push_back(walkthrough::thenWord);
  for (const Command& command : commands) {
    args.push_back(command.name);
    if (!command.argument.empty()) {
      args.push_back(command.argument);
    }
  }
  return args;
}

// Applies `commands` to `session` one at a time, failing the test where one is refused.
inline void applyAll(walkthrough::Session& session, const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    EXPECT_EQ(session.apply(command), "") << walkthrough::commandText(command);
  }
}

} // namespace treesessions
