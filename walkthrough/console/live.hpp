// Working a structure at the console one operation at a time (--live): the walk of the start is
// drawn, then a prompt takes one command a line, an operation of the program with its argument
// ("insert 35"), applied to the structure as it stands through the program's own functions and
// drawn at once (its landmarks, or with --every-step each of its steps); "u" takes the last
// operation back, "h" lists the operations, "q" or the end of the input ends the walk with its
// ending (the release of the cells left), drawn too. A command refused (an unknown word, an
// argument missing or malformed, a structure past its bound) is answered with one line saying
// why and changes nothing. Every step is written as soon as it is recorded, so the walk reads
// the same from a terminal and from a pipe.
#pragma once

#include "walkthrough/console/every_step.hpp"
#include "walkthrough/walks/session.hpp"

#include <istream>
#include <ostream>
#include <string>

namespace walkthrough {

// What the live prompt offers.
inline const char* const livePrompt = "operation (h: help, u: undo, q: quit) >";

// Returns the help of the live prompt for `session`: one line for each operation (its name, its
// argument and what it does, the help's columns), then what u, h and q do. Linear in the number
// of operations.
std::string liveHelp(const Session& session);

// Runs the live prompt over `session`, reading one command a line from `in` and drawing on `out`
// with `drawStep`: every step with `everyStep`, else the landmarks. Returns 0 when the learner
// quits or the input ends (a read that fails ends it too, and common::readFailed then tells so, for
// the caller to report). Each command costs what its recording and its drawing cost; an undo, a
// rebuild of the structure.
int liveThrough(std::istream& in, std::ostream& out, StepDrawing drawStep, Session& session,
                bool everyStep);

} // namespace walkthrough
