// The console's text of a walk of heapdrill (walks/heapdrill_walk.hpp records it): a heap as
// its slots with their numbers (slot 0 and its sentinel first), carets under the slots a step
// touched and, up to 31 elements, the tree those slots form (slot i's children are slots 2i and
// 2i + 1), drawn sideways; the landmarks each with the heap they left, and one step's drawing.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <ostream>
#include <vector>

namespace walkthrough::heapdrill_text {

// The most elements drawn as a tree: five full levels fit in 80 columns.
inline constexpr std::int32_t largestHeapTree = 31;

// Draws a heap part with the marks of one step: its slots (only the rows holding a marked slot
// where `onlyMarkedRows` is set, the step marks some and the heap has more than 31 elements),
// the key to the marks, then, after an empty line, the tree the elements form, drawn sideways
// with the right child above, for at most 31 elements; an empty heap says so in place of the
// tree. Linear in the number of elements.
void drawHeapPart(std::ostream& out, const Part& part, const std::vector<Mark>& marks,
                  bool onlyMarkedRows);

// Writes the walk as it is shown by default: its opening, then each landmark's sentence and a
// drawing of the heap it left, all slots shown. Linear in the size of the drawings.
void writeLandmarks(std::ostream& out, const Walk& walk);

// Draws the snapshot of one step for --every-step: the heap's slots with carets under the ones
// the step compared or exchanged and the tree with those slots labelled; in a heap of more than
// 31 elements, only the rows of slots that hold a marked slot. Linear in the number of elements.
void drawStep(std::ostream& out, const Step& step);

} // namespace walkthrough::heapdrill_text
