// Stepping through a recorded walk one step at a time (stepping.hpp).
#include "walkthrough/console/stepping.hpp"

#include "common/read_number.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/lines.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

namespace {

// Where a command typed at the step prompt leads: nowhere (the step shown stays, after a line
// that says why), to another step, or out of the walk.
struct StepMove {
  enum class Kind { stay, go, quit };
  Kind kind = Kind::stay;
  std::size_t to = 0; // with go: the position of the step in walk.steps
};

// The steps a learner moves among at the prompt: those shown in order (every step, or the
// landmarks) and the heading of each operation, which o and O lead to in every mode.
struct StepRoute {
  const Walk& walk;
  std::vector<std::size_t> shown; // positions in walk.steps, in order

  // Returns the first shown step after position `at`, if there is one. Logarithmic in the
  // number of steps shown.
  std::optional<std::size_t> after(std::size_t at) const {
    const auto next = std::upper_bound(shown.begin(), shown.end(), at);
    return next == shown.end() ? std::nullopt : std::optional<std::size_t>(*next);
  }
  // Returns the last shown step before position `at`, if there is one. Logarithmic in the
  // number of steps shown.
  std::optional<std::size_t> before(std::size_t at) const {
    const auto next = std::lower_bound(shown.begin(), shown.end(), at);
    return next == shown.begin() ? std::nullopt : std::optional<std::size_t>(*(next - 1));
  }
  // Returns the heading of the operation after the one at position `at`, or before it with
  // `back` (where `at` is inside an operation, not on its heading, O leads to its own heading).
  // Nothing past either end, or in a walk without operations. Constant time.
  std::optional<std::size_t> operationFrom(std::size_t at, bool back) const {
    if (walk.operations.empty()) {
      return std::nullopt;
    }
    const std::size_t current = walk.steps[at].operation;
    if (!back) {
      return current + 1 < walk.operations.size()
                 ? std::optional<std::size_t>(walk.operations[current + 1].first)
                 : std::nullopt;
    }
    if (walk.operations[current].first < at) {
      return walk.operations[current].first;
    }
    return current > 0 ? std::optional<std::size_t>(walk.operations[current - 1].first)
                       : std::nullopt;
  }
};

// Returns where the operation command `command` (o or O) leads from position `at`, or stays
// after the line that says why. Constant time.
StepMove operationMove(const StepRoute& route, const std::string& command, std::size_t at,
                       std::ostream& out) {
  using Kind = StepMove::Kind;
  if (route.walk.operations.empty()) {
    say(out, "This walk is not cut into operations: n and b go from step to step.");
    return {};
  }
  const bool back = command == "O";
  if (const std::optional<std::size_t> to = route.operationFrom(at, back)) {
    return {Kind::go, *to};
  }
  say(out, back ? "This is the first operation: o goes to the next one, q quits."
                : "This is the last operation: O goes back to the one before, q quits.");
  return {};
}

// Returns where `command` leads from position `at` of the walk's steps: Enter or n the next step
// shown, b the one before, o and O the next and previous operation's heading, l the last step
// shown, a number the step of that number (in any mode: the number is the step's place among
// all the steps), q out. A command that leads nowhere (past either end, a number out of range,
// an unknown word) is answered on `out` with the line that says why. Logarithmic in the number
// of steps, but for the length of the command.
StepMove moveOf(const std::string& command, std::size_t at, const StepRoute& route,
                std::ostream& out) {
  using Kind = StepMove::Kind;
  const std::size_t total = route.walk.steps.size();
  if (command.empty() || command == "n") {
    if (const std::optional<std::size_t> next = route.after(at)) {
      return {Kind::go, *next};
    }
    say(out, "That was the last step: b goes back, q quits.");
    return {};
  }
  if (command == "b") {
    if (const std::optional<std::size_t> back = route.before(at)) {
      return {Kind::go, *back};
    }
    say(out, "This is the first step: Enter or n goes on, q quits.");
    return {};
  }
  if (command == "o" || command == "O") {
    return operationMove(route, command, at, out);
  }
  if (command == "l") {
    return {Kind::go, route.shown.back()};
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

} // namespace

int stepThrough(std::istream& in, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                bool everyStep, Quiz* quiz) {
  const StepRoute route{walk, stepsShown(walk, everyStep)};
  const QuizSteps quizzed = quiz != nullptr ? quizSteps(walk, everyStep) : QuizSteps{};
  writeOpening(out, walk);
  if (route.shown.empty()) {
    say(out, "The walk has no step to show.");
    return 0;
  }
  const StepNumbers numbers(walk);
  const bool landmarksOnly = !everyStep;
  // Shows the step at position `at` of the walk, after its question; false when the quiz is
  // over.
  const auto show = [&](std::size_t at) {
    if (quiz != nullptr && !quiz->askBefore(walk, quizzed, at)) {
      return false;
    }
    writeStep(out, drawStep, walk, numbers, at, landmarksOnly);
    return true;
  };
  // Ends the walk: with a quiz, its score, unless reading failed. Returns the exit status.
  const auto end = [&]() {
    if (quiz != nullptr && !common::readFailed(in)) {
      quiz->writeScore(walk);
    }
    return 0;
  };
  std::size_t at = route.shown.front(); // the position in walk.steps of the step on screen
  if (!show(at)) {
    return end();
  }
  for (;;) {
    // 1. The status line and the prompt, written out before the wait.
    out << numbers.of(at, landmarksOnly) << std::endl;
    prompt(out, stepPrompt);
    // 2. One command from one line; the end of the input quits.
    std::string line;
    if (!std::getline(in, line)) {
      out << std::endl;
      return end();
    }
    out << std::endl;
    // 3. Go where the command says: out, to another step (after its question), or nowhere.
    const StepMove move = moveOf(trimmed(line), at, route, out);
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

int quizThrough(Quiz& quiz, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                bool everyStep) {
  const QuizSteps steps = quizSteps(walk, everyStep);
  const std::vector<std::size_t>& shown = steps.shown;
  const StepNumbers numbers(walk);
  writeOpening(out, walk);
  for (std::size_t at = 0; at < shown.size(); ++at) {
    if (!quiz.askBefore(walk, steps, shown[at])) {
      break;
    }
    writeStep(out, drawStep, walk, numbers, shown[at], !everyStep);
  }
  if (!quiz.inputFailed()) {
    quiz.writeScore(walk);
  }
  return 0;
}

int quizThrough(std::istream& in, std::ostream& out, StepDrawing drawStep, const Walk& walk,
                bool everyStep) {
  Quiz quiz(in, out);
  return quizThrough(quiz, out, drawStep, walk, everyStep);
}

} // namespace walkthrough
