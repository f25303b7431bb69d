// Stepping through a recorded walk one step at a time (--step): after each step a status line
// "step K of M" and a prompt; one command is read from a line of input: Enter or "n" shows the
// next step, "b" the one before, a number the step of that number, "l" the last, "q" quits. An
// unknown command is explained and asked for again; the end of the input quits. The first step
// is shown before anything is read, so the walk reads the same from a terminal and from a pipe.
//
// The steps shown are the walk's landmarks, or with --every-step every step. Nothing is run
// here: the steps were recorded before the first one is shown.
#pragma once

#include "walkthrough/arguments.hpp"
#include "walkthrough/console/every_step.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// What a step's prompt offers, and what an unknown command is answered with.
inline const char* const stepPrompt = "Enter or n: next, b: back, a number, l: last, q: quit >";
inline const char* const stepCommands =
    "The commands: Enter or n shows the next step, b the one before, a number the step of that "
    "number, l the last step, and q quits.";

// Where a command typed at the step prompt leads: nowhere (the step shown stays, after a line
// that says why), to another of the steps shown, or out of the walk.
struct StepMove {
  enum class Kind { stay, go, quit };
  Kind kind = Kind::stay;
  std::size_t to = 0; // with go: the position in the steps shown
};

// Returns where `command` leads from position `at` of the `total` steps shown: Enter or n the
// next, b the one before, l the last, a number the step of that number, q out. A command that
// leads nowhere (past either end, a number out of range, an unknown word) is answered on `out`
// with the line that says why. Constant time, but for the length of the command.
inline StepMove moveOf(const std::string& command, std::size_t at, std::size_t total,
                       std::ostream& out) {
  using Kind = StepMove::Kind;
  if (command.empty() || command == "n") {
    if (at + 1 == total) {
      say(out, "That was the last step: b goes back, q quits.");
      return {};
    }
    return {Kind::go, at + 1};
  }
  if (command == "b") {
    if (at == 0) {
      say(out, "This is the first step: Enter or n goes on, q quits.");
      return {};
    }
    return {Kind::go, at - 1};
  }
  if (command == "l") {
    return {Kind::go, total - 1};
  }
  if (command == "q") {
    return {Kind::quit, 0};
  }
  if (const std::optional<std::int32_t> number = wholeNumber(command)) {
    if (*number < 1 || static_cast<std::size_t>(*number) > total) {
      say(out, "There is no step " + shortened(command) + ": the steps are 1 to " +
                   std::to_string(total) + ".");
      return {};
    }
    return {Kind::go, static_cast<std::size_t>(*number) - 1};
  }
  say(out, "Unknown command " + echoed(command) + ". " + stepCommands);
  return {};
}

// Shows the steps of `walk` one at a time, reading the commands from `in`, as the header comment
// says; with a `quiz`, the questions of each operation are asked the first time a step of it is
// reached (as Quiz::askBefore says), and the score is written when the walk ends. Returns 0, the
// exit status, when the learner quits or the input ends. Each step costs the size of its drawing.
inline int stepThrough(std::istream& in, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                       bool everyStep, Quiz* quiz = nullptr) {
  const std::vector<std::size_t> shown = stepsShown(walk, everyStep);
  const QuizSteps quizzed = quiz != nullptr ? quizSteps(walk, everyStep) : QuizSteps{};
  writeOpening(out, walk);
  if (shown.empty()) {
    say(out, "The walk has no step to show.");
    return 0;
  }
  const std::size_t total = shown.size();
  // Shows the step at position `at` of `shown`, after its question; false when the quiz is over.
  const auto show = [&](std::size_t at) {
    if (quiz != nullptr && !quiz->askBefore(walk, quizzed, at)) {
      return false;
    }
    writeStep(out, drawStep, walk.steps[shown[at]], at + 1, total);
    return true;
  };
  // Ends the walk: with a quiz, its score. Returns the exit status.
  const auto end = [&]() {
    if (quiz != nullptr) {
      quiz->writeScore(walk);
    }
    return 0;
  };
  std::size_t at = 0; // the position in `shown` of the step on screen
  if (!show(at)) {
    return end();
  }
  for (;;) {
    // 1. The status line and the prompt, written out before the wait.
    out << "step " << at + 1 << " of " << total << std::endl << stepPrompt << std::flush;
    // 2. One command from one line; the end of the input quits.
    std::string line;
    if (!std::getline(in, line)) {
      out << std::endl;
      return end();
    }
    out << std::endl;
    // 3. Go where the command says: out, to another step (after its question), or nowhere.
    const StepMove move = moveOf(trimmed(line), at, total, out);
    if (move.kind == StepMove::Kind::quit) {
      return end();
    }
    if (move.kind == StepMove::Kind::go) {
      at = move.to;
      if (!show(at)) {
        return end();
      }
    }
  }
}

// Runs `quiz` over `walk` without stepping: each shown step (the landmarks, or every step)
// after the questions asked before it, then the score. Returns 0, the exit status, also when the
// input ends early. Linear in the steps and the answers read.
inline int quizThrough(Quiz& quiz, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                       bool everyStep) {
  const QuizSteps steps = quizSteps(walk, everyStep);
  const std::vector<std::size_t>& shown = steps.shown;
  writeOpening(out, walk);
  for (std::size_t at = 0; at < shown.size(); ++at) {
    if (!quiz.askBefore(walk, steps, at)) {
      break;
    }
    writeStep(out, drawStep, walk.steps[shown[at]], at + 1, shown.size());
  }
  quiz.writeScore(walk);
  return 0;
}

// Runs a quiz over `walk` as above, reading the answers from `in`.
inline int quizThrough(std::istream& in, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                       bool everyStep) {
  Quiz quiz(in, out);
  return quizThrough(quiz, out, drawStep, walk, everyStep);
}

} // namespace walkthrough
