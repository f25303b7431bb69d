// The console text of pilecap's walk: each landmark's words with the stack after it, and for
// --every-step the stack with any cell held off it or the value a full stack dropped.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <ostream>

namespace walkthrough {

namespace pilecap_text {

// Writes the landmarks of a recorded walk of pilecap: the opening, then each landmark's words
// and the stack after it. Linear in the size of the walk.
void writeLandmarks(std::ostream& out, const Walk& walk);

// Draws one recorded step of pilecap: the stack, then any cell held off it ("cell -> 9
// (unlinked) -> 1 -> null") or the value a full stack dropped ("value 10 (dropped: no cell is
// made)"), each touched cell noted after its value. Linear in its size.
void drawStep(std::ostream& out, const Step& step);

} // namespace pilecap_text

} // namespace walkthrough
