// Stepping through a recorded walk one step at a time (--step): after each step a status line
// ("step 18 of 22", or for a landmark shown alone "landmark 5 of 6, step 18 of 22") and a prompt;
// one command is read from a line of input: Enter or "n" shows the next step, "b" the one
// before, "o" the heading of the next operation and "O" of the one before, a number the step of
// that number, "l" the last, "q" quits. An unknown command is explained and asked for again; the
// end of the input quits, and so does a read that fails (without a quiz's score; the caller
// reports the failure). The first step is shown before anything is read, so the walk reads the
// same from a terminal and from a pipe.
//
// The steps shown are the walk's landmarks, or with --every-step every step. Nothing is run
// here: the steps were recorded before the first one is shown.
#pragma once

#include "walkthrough/console/every_step.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/walks/step.hpp"

#include <istream>
#include <ostream>

namespace walkthrough {

// What a step's prompt offers, and what an unknown command is answered with.
inline const char* const stepPrompt =
    "Enter: next, b: back, o/O: next/previous operation, a number, l: last, q: quit >";
inline const char* const stepCommands =
    "The commands: Enter or n shows the next step, b the one before, o the start of the next "
    "operation and O of the one before, a number the step of that number, l the last step, and "
    "q quits.";

// Shows the steps of `walk` one at a time, reading the commands from `in`, as the header comment
// says; with a `quiz`, the questions of each operation are asked the first time a step of it is
// reached (as Quiz::askBefore says), and the score is written when the walk ends (not when it
// ends because reading `in` failed: common::readFailed then tells so). Returns 0, the exit
// status, when the learner quits or the input ends. Each step costs the size of its drawing.
int stepThrough(std::istream& in, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                bool everyStep, Quiz* quiz = nullptr);

// Runs `quiz` over `walk` without stepping: each shown step (the landmarks, or every step)
// after the questions asked before it, then the score (not when reading the answers failed:
// Quiz::inputFailed then tells so). Returns 0, the exit status, also when the input ends early.
// Linear in the steps and the answers read.
int quizThrough(Quiz& quiz, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                bool everyStep);

// Runs a quiz over `walk` as above, reading the answers from `in`.
int quizThrough(std::istream& in, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                bool everyStep);

} // namespace walkthrough
