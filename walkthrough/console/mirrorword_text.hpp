// The console text of mirrorword's walk. Each structure is drawn as its letters in chain order,
// top (or front) first: "[level]". The stack gives the letters back reversed and the queue in
// order, so the two lines compared column by column are the pairs the test takes. Fifty letters
// and the frame fit in 75 columns; a step's marks stand on lines of their own, a caret under the
// letter they name.
#pragma once

#include "mirrorword/mirrorword.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace walkthrough {

namespace mirrorword_text {

// The most letters of a chain drawn: one more than the stack or the queue holds, so a chain
// that runs on past the capacity shows as one letter too many and "...".
inline constexpr std::int32_t longestLetterChainDrawn = mirrorword::capacity + 1;

// The columns before a chain's first letter: "  stack  top   [", "  new cell     [".
inline constexpr std::size_t letterColumn = 16;

// Returns the letters of the chain of `part` from its entry, then "..." where the chain goes
// on past longestLetterChainDrawn letters, loops or is cut off. Linear in its length.
std::string partLetters(const Part& part);

// Writes the stack and the queue of `snapshot`, one line each, as the landmarks show them.
// Linear in their lengths.
void drawStackAndQueue(std::ostream& out, const Snapshot& snapshot);

// Draws the snapshot of one step for --every-step: the stack and the queue as the landmarks
// show them, a loose cell on a line of its own after the structure it belongs to
// ("  new cell     [v] -> the top cell"), and under each the carets of the step's marks and of
// the queue's rear. Linear in the letters held.
void drawStep(std::ostream& out, const Step& step);

// Writes the landmarks of a recorded walk of mirrorword: its opening, the stack and the queue
// after filling, after each pair compared, and the verdict. Linear in the steps.
void writeLandmarks(std::ostream& out, const Walk& walk);

} // namespace mirrorword_text

} // namespace walkthrough
