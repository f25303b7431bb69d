// Every step of a walk at the console, as --every-step and --step write each: its number, its
// words, its citation and the drawing of its snapshot, drawn by the program's own StepDrawing.
// A step has one number in every mode, its place among all the steps of the walk; a landmark (the
// state after a whole operation, or a whole part of a scenario) also has its place among the
// landmarks, which the modes that show only landmarks put first.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <ostream>

namespace walkthrough {

// Draws the snapshot of one step at the console, as each program's walk draws it.
using StepDrawing = void (*)(std::ostream& out, const Step& step);

// Writes step `index` (from 0) of `walk` as --every-step and --step show each: its number as
// `numbers` give it, landmark first where `landmarksOnly` ("Step 18 of 22 (landmark 5 of 6).",
// "Landmark 5 of 6, step 18 of 22."), then its words, the citation on a line of its own ("
// code: HEADER OPERATION step N") and the drawing of its snapshot, then an empty line, all at
// once (one flush). Linear in the size of its drawing.
void writeStep(std::ostream& out, StepDrawing drawStep, const Walk& walk,
               const StepNumbers& numbers, std::size_t index, bool landmarksOnly = false);

// Writes the opening of `walk`, one sentence each, then an empty line. Linear in its length.
void writeOpening(std::ostream& out, const Walk& walk);

// Writes every step of `walk`: its opening, then each step as writeStep writes it. Linear in the
// number of steps and the size of their drawings.
void writeEveryStep(std::ostream& out, StepDrawing drawStep, const Walk& walk);

} // namespace walkthrough
