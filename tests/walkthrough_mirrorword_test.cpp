// Tests of the walk of mirrorword: the stack and the queue of a word's letters, every pair.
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

std::string stackAndQueue(const std::string& letters) {
  mirrorword::stackSpace stk;
  mirrorword::queueSpace q;
  // Both structures are plain locals, so they are initialized before the first push and enqueue.
  mirrorword::initialize(&stk);
  mirrorword::initialize(&q);
  for (const char c : letters) {
    // Each letter goes into both: the stack gives the last one back first, the queue the first
    // one.
    mirrorword::push(c, &stk);
    mirrorword::enqueue(c, &q);
  }
  std::ostringstream out;
  // Drawn while still full; once drained, both would show as `[]` with cnt 0.
  drawStackAndQueue(out, &stk, &q);
  while (!mirrorword::isEmpty_stack(&stk)) {
    mirrorword::pop(&stk);
  }
  while (!mirrorword::isEmpty_queue(&q)) {
    mirrorword::dequeue(&q);
  }
  return out.str();
}

TEST(StackAndQueueDrawing, TheStackReadsReversedAndTheQueueInOrder) {
  EXPECT_EQ(stackAndQueue("abc"), "  stack  top   [cba]  cnt 3\n  queue  front [abc]  cnt 3\n");
  EXPECT_EQ(stackAndQueue(""), "  stack  top   []  cnt 0\n  queue  front []  cnt 0\n");
  // Two different halves make the direction visible: the stack must show the Z's first and the
  // queue the a's.
  const std::string fifty = stackAndQueue(std::string(25, 'a') + std::string(25, 'Z'));
  expectFitsConsole(fifty, "fifty letters");
  EXPECT_EQ(fifty, "  stack  top   [" + std::string(25, 'Z') + std::string(25, 'a') +
                       "]  cnt 50\n  queue  front [" + std::string(25, 'a') + std::string(25, 'Z') +
                       "]  cnt 50\n");
}

TEST(MirrorwordWalk, EachPairIsTakenAndJudged) {
  // The digit is skipped, so the letters are a, b, a. After the second pair each side has given up
  // two of its three letters and keeps one a, hence cnt 1.
  const std::string text = walk({"mirrorword", "ab1a"});
  EXPECT_NE(text.find("The word's letters: aba (3 letters; 1 other bytes skipped).\n"),
            std::string::npos);
  EXPECT_NE(text.find("Pair 2: pop gives 'b', dequeue gives 'b': a match.\n"
                      "  stack  top   [a]  cnt 1\n"
                      "  queue  front [a]  cnt 1\n"),
            std::string::npos);
  EXPECT_NE(text.find("No pair differs: the string is palindrome."), std::string::npos);
  // Case counts in the comparison. Popping gives l, e, v, e, L and dequeuing L, e, v, e, l, so
  // pairs 1 and 5 differ and the three between them match.
  const std::string no = walk({"mirrorword", "Level"});
  EXPECT_NE(no.find("Pair 1: pop gives 'l', dequeue gives 'L': they differ.\n"), std::string::npos);
  EXPECT_NE(no.find("2 pairs differ: the string is not palindrome."), std::string::npos);
}

} // namespace
