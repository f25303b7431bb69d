// The walkthrough of mirrorword: the linked stack and the linked queue of a word's letters
// after filling, then after each pair taken, one popped from the stack and one dequeued from
// the queue, and the verdict. The stack, the queue and their operations are mirrorword's own.
//
// Each is drawn as its letters in chain order, top (or front) first: "[level]". The stack
// gives the letters back reversed and the queue in order, so the two lines compared column by
// column are the pairs the test takes. Fifty letters and the frame fit in 75 columns.
#pragma once

#include "../mirrorword/mirrorword.hpp"
#include "arguments.hpp"
#include "lines.hpp"
#include "program.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The most cells of a stack or queue drawn: one more than either holds, so a chain that runs
// on past the capacity shows as one letter too many and "...".
inline constexpr std::int32_t longestLetterChainDrawn = mirrorword::capacity + 1;

// Returns the letters of the chain from `first`, then "..." if it runs past
// longestLetterChainDrawn cells. Linear in its length, at most that many cells.
inline std::string chainLetters(const mirrorword::node* first) {
  std::string letters;
  std::int32_t cells = 0;
  for (const mirrorword::node* cell = first; cell != nullptr; cell = cell->next) {
    if (++cells > longestLetterChainDrawn) {
      return letters + "...";
    }
    letters += cell->data;
  }
  return letters;
}

// Draws the stack and the queue, one line each: "  stack  top   [...]  cnt N" and
// "  queue  front [...]  cnt N". Linear in their lengths.
inline void drawStackAndQueue(std::ostream& out, const mirrorword::stackSpace* stk,
                              const mirrorword::queueSpace* q) {
  out << "  stack  top   [" << chainLetters(stk->top) << "]  cnt " << stk->cnt << std::endl;
  out << "  queue  front [" << chainLetters(q->front) << "]  cnt " << q->cnt << std::endl;
}

// The word used when none is given: a palindrome.
inline const char* const defaultWord = "level";

// Replays mirrorword's scenario on `word` (at most 50 letters): its letters go onto the stack
// and into the queue, which are drawn after filling and after every pair taken, then the
// verdict. Every cell is released before it returns. Linear in the word, quadratic in the
// letters for the drawings.
inline void walkMirrorword(std::ostream& out, const std::string& word) {
  std::string letters;
  for (const char c : word) {
    if (mirrorword::isLetter(c)) {
      letters += c;
    }
  }
  say(out, "mirrorword: the letters of a word go onto a linked stack and into a linked queue; "
           "the stack gives them back reversed, the queue in order.");
  const std::size_t skipped = word.size() - letters.size();
  if (letters.empty()) {
    say(out, "The word has no letters (" + std::to_string(skipped) + " other bytes, all skipped).");
  } else {
    say(out, "The word's letters: " + letters + " (" + std::to_string(letters.size()) +
                 " letters; " + std::to_string(skipped) + " other bytes skipped).");
  }
  out << std::endl;

  mirrorword::stackSpace myStack;
  mirrorword::queueSpace myQueue;
  mirrorword::initialize(&myStack);
  mirrorword::initialize(&myQueue);
  for (const char c : letters) {
    mirrorword::push(c, &myStack);
    mirrorword::enqueue(c, &myQueue);
  }
  say(out, letters.empty() ? "Nothing is pushed or enqueued:"
                           : "After each letter is pushed and enqueued:");
  drawStackAndQueue(out, &myStack, &myQueue);
  out << std::endl;

  std::int32_t pair = 0;
  std::int32_t mismatches = 0;
  while (!mirrorword::isEmpty_stack(&myStack) && !mirrorword::isEmpty_queue(&myQueue)) {
    const char backwards = mirrorword::pop(&myStack);
    const char forwards = mirrorword::dequeue(&myQueue);
    const bool match = backwards == forwards;
    if (!match) {
      ++mismatches;
    }
    say(out, "Pair " + std::to_string(++pair) + ": pop gives '" + backwards + "', dequeue gives '" +
                 forwards + "'" + (match ? ": a match." : ": they differ."));
    drawStackAndQueue(out, &myStack, &myQueue);
  }
  // Both held the same letters, so both are empty now; should either not be, its cells are
  // handed back all the same.
  while (!mirrorword::isEmpty_stack(&myStack)) {
    mirrorword::pop(&myStack);
  }
  while (!mirrorword::isEmpty_queue(&myQueue)) {
    mirrorword::dequeue(&myQueue);
  }
  if (pair > 0) {
    out << std::endl;
  }
  if (mismatches == 0) {
    say(out, "No pair differs: the string is palindrome.");
  } else {
    say(out, std::to_string(mismatches) + (mismatches == 1 ? " pair differs" : " pairs differ") +
                 ": the string is not palindrome.");
  }
}

// Writes the walk of mirrorword for the arguments `args` directly, or returns their refusal.
inline std::string directMirrorword(const std::vector<std::string>& args, std::ostream& out,
                                    std::uint32_t clockSeed) {
  (void)clockSeed;
  if (args.size() > 1) {
    return "mirrorword takes one word";
  }
  const std::string word = args.empty() ? defaultWord : args[0];
  const std::size_t letters = mirrorword::countLetters(word);
  if (letters > static_cast<std::size_t>(mirrorword::capacity)) {
    return "mirrorword: the word has " + std::to_string(letters) +
           " letters; the stack and the queue hold 50";
  }
  walkMirrorword(out, word);
  return "";
}

// The entry of mirrorword in the table of programs.
inline const Program mirrorwordProgram{"mirrorword",
                                       "mirrorword [WORD]",
                                       "linked stack and queue of a word's letters",
                                       "mirrorword/mirrorword.hpp",
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       directMirrorword};

} // namespace walkthrough
