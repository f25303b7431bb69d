// The console's text of a walk of sapling (walks/sapling_walk.hpp records it): its landmarks,
// each key linked with the tree drawn after it, and the drawing of one step, the tree sideways
// and the element offered, each with the step's marks beside its keys.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <ostream>

namespace walkthrough::sapling_text {

// Writes the landmarks of a recorded walk of sapling: its opening, each key linked (with the
// tree drawn after it) or left out, the keys printout listed and their release. Linear in the
// number of steps and the size of the drawings.
void writeLandmarks(std::ostream& out, const Walk& walk);

// Draws the snapshot of one step of sapling: the tree sideways, then the element offered while
// it is not linked ("new element: 33"), each with the step's marks beside the keys
// ("33 <- compared", as drawMarkedTreePart marks them); a tree too deep for the console is
// drawn folded (drawTreeToFit). Linear in the size of the tree.
void drawStep(std::ostream& out, const Step& step);

} // namespace walkthrough::sapling_text
