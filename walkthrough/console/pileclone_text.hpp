// The console text of pileclone's walk: the source, the turning stack and the copy, one line
// each, after each landmark's words, and for --every-step after every step.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <ostream>
#include <vector>

namespace walkthrough {

namespace pileclone_text {

// Draws the stack parts of `step` named by `parts`, one line each, its name in a column of its
// own ("  turning    top -> 5 -> null (cnt 1)"), touched cells noted after their values.
// Linear in their lengths.
void drawParts(std::ostream& out, const Step& step, const std::vector<int>& parts, bool withNotes);

// Writes the landmarks of a recorded walk of pileclone: the opening; the source with the other
// two stacks; copyStack's steps, each numbered as every mode numbers it ("Step 4 of 30
// (landmark 2 of 12)") with the three stacks, its first loop and its second set apart; the copy
// it returns; its listing and its release. Linear in the size of the walk.
void writeLandmarks(std::ostream& out, const Walk& walk);

// Draws one recorded step of pileclone: the source, the turning stack and the copy, one line
// each, the cell just pushed noted "(linked)". Linear in their lengths.
void drawStep(std::ostream& out, const Step& step);

} // namespace pileclone_text

} // namespace walkthrough
