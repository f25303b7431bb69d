// The quiz over a recorded walk, and its answer sheet (quiz.hpp).
#include "walkthrough/console/quiz.hpp"

#include "common/read_number.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

std::string trimmed(const std::string& line) {
  const char* const space = " \t\r\n\v\f";
  const std::size_t first = line.find_first_not_of(space);
  if (first == std::string::npos) {
    return "";
  }
  return line.substr(first, line.find_last_not_of(space) - first + 1);
}

namespace {

// Returns `line` in lower case without the white space around it. Linear in its length.
std::string answerWord(const std::string& line) {
  const char* const space = " \t\r\n\v\f";
  const std::size_t first = line.find_first_not_of(space);
  if (first == std::string::npos) {
    return "";
  }
  std::string word = line.substr(first, line.find_last_not_of(space) - first + 1);
  for (char& c : word) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return word;
}

// Returns the range of answers `question` takes, in words: " from 1 to 3", " from 0 up", " up
// to 9", or nothing where it has none. Constant time.
std::string rangeOf(const Question& question) {
  if (question.lowest && question.highest) {
    return " from " + std::to_string(*question.lowest) + " to " + std::to_string(*question.highest);
  }
  if (question.lowest) {
    return " from " + std::to_string(*question.lowest) + " up";
  }
  if (question.highest) {
    return " up to " + std::to_string(*question.highest);
  }
  return "";
}

} // namespace

std::string formOf(const Question& question) {
  if (question.form == Question::Form::number) {
    return "a whole number" + rangeOf(question);
  }
  if (question.form == Question::Form::numberOrNone) {
    return "a whole number" + rangeOf(question) + ", or none";
  }
  if (question.form == Question::Form::yesNo) {
    return "yes or no";
  }
  std::string words;
  for (std::size_t i = 0; i < question.choices.size(); ++i) {
    words += (i == 0 ? "" : i + 1 == question.choices.size() ? " or " : ", ") + question.choices[i];
  }
  return words;
}

namespace {

// Returns the number `word` is, where it is a whole number within the range of `question`; else
// nothing. Linear in the length of the word.
std::optional<std::int32_t> numberInRange(const Question& question, const std::string& word) {
  const std::optional<std::int32_t> number = wholeNumber(word);
  if (!number || (question.lowest && *number < *question.lowest) ||
      (question.highest && *number > *question.highest)) {
    return std::nullopt;
  }
  return number;
}

} // namespace

std::optional<bool> judge(const Question& question, const std::string& line) {
  const std::string word = answerWord(line);
  if (question.form == Question::Form::number || question.form == Question::Form::numberOrNone) {
    if (question.form == Question::Form::numberOrNone && word == "none") {
      return question.answer == "none";
    }
    const std::optional<std::int32_t> number = numberInRange(question, word);
    if (!number) {
      return std::nullopt;
    }
    return std::to_string(*number) == question.answer;
  }
  if (question.form == Question::Form::yesNo) {
    if (word == "yes" || word == "y") {
      return question.answer == "yes";
    }
    if (word == "no" || word == "n") {
      return question.answer == "no";
    }
    return std::nullopt;
  }
  // A choice is taken as written, case and all: the letters L and l are two choices.
  const std::string written = trimmed(line);
  for (const std::string& choice : question.choices) {
    if (written == choice) {
      return question.answer == written;
    }
  }
  return std::nullopt;
}

std::size_t operationStart(const Walk& walk, std::size_t index) {
  if (!walk.operations.empty()) {
    return headingOf(walk, index);
  }
  std::size_t start = index;
  while (start > 0 && !walk.steps[start - 1].landmark) {
    --start;
  }
  return start;
}

namespace {

// Returns the position in walk.steps of the last step of the operation step `index` belongs to:
// the last step from it on whose operation starts where its own does, found by halving the steps
// after it, since an operation is a run of steps. Logarithmic in the number of steps, times
// operationStart's cost.
std::size_t operationEnd(const Walk& walk, std::size_t index) {
  const std::size_t start = operationStart(walk, index);
  // The end lies from `low` to `high`; the operation of `low` starts at `start`.
  std::size_t low = index;
  std::size_t high = walk.steps.size() - 1;
  while (low < high) {
    const std::size_t middle = low + (high - low + 1) / 2;
    if (operationStart(walk, middle) == start) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

} // namespace

std::vector<std::size_t> stepsShown(const Walk& walk, bool everyStep) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    if (everyStep || walk.steps[i].landmark) {
      shown.push_back(i);
    }
  }
  return shown;
}

QuizSteps quizSteps(const Walk& walk, bool everyStep) {
  QuizSteps steps;
  steps.shown = stepsShown(walk, everyStep);
  steps.starts.resize(walk.steps.size());
  for (std::size_t first = 0; first < walk.steps.size();) {
    const std::size_t last = operationEnd(walk, first);
    std::fill(steps.starts.begin() + static_cast<std::ptrdiff_t>(first),
              steps.starts.begin() + static_cast<std::ptrdiff_t>(last) + 1,
              operationStart(walk, first));
    first = last + 1;
  }
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    if (walk.steps[i].question) {
      steps.questions.push_back(i);
    }
  }
  return steps;
}

AskedSteps askedBefore(const QuizSteps& steps, std::size_t at) {
  const std::size_t index = steps.shown[at];
  const std::size_t start = steps.starts[index];
  const std::size_t afterPrevious = at == 0 ? 0 : steps.shown[at - 1] + 1;
  // The operations are runs of steps in order, so their starts rise with the steps.
  const auto end = std::upper_bound(steps.starts.begin(), steps.starts.end(), start);
  const std::size_t last = at + 1 == steps.shown.size()
                               ? steps.starts.size() - 1
                               : static_cast<std::size_t>(end - steps.starts.begin()) - 1;
  return AskedSteps{std::min(start, afterPrevious), last};
}

std::vector<std::size_t> questionsOf(const QuizSteps& steps, const AskedSteps& asked) {
  const auto from = std::lower_bound(steps.questions.begin(), steps.questions.end(), asked.first);
  const auto to = std::upper_bound(from, steps.questions.end(), asked.last);
  return std::vector<std::size_t>(from, to);
}

std::size_t answerShownAt(const std::vector<std::size_t>& shown, std::size_t index) {
  const auto found = std::lower_bound(shown.begin(), shown.end(), index);
  return found == shown.end() ? shown.back() : *found;
}

namespace {

// Returns the position among `shown` of the step at position `index` of walk.steps, or of the
// first step shown after it where it is not shown itself (a step --step reached by its number or
// by o), the last where none is after it. Logarithmic in the number of steps shown.
std::size_t shownPosition(const std::vector<std::size_t>& shown, std::size_t index) {
  const auto found = std::lower_bound(shown.begin(), shown.end(), index);
  return found == shown.end() ? shown.size() - 1 : static_cast<std::size_t>(found - shown.begin());
}

} // namespace

std::vector<std::size_t> questionsBefore(const QuizSteps& steps, std::size_t step) {
  AskedSteps asked = askedBefore(steps, shownPosition(steps.shown, step));
  // A step not shown itself (reached by its number or by o) lies after the step shown before
  // it, but its operation may start before that one: its whole operation is asked.
  asked.first = std::min(asked.first, steps.starts[step]);
  return questionsOf(steps, asked);
}

void sayLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    say(out, line.substr(indent), line.substr(0, indent));
  }
}

std::string malformedLine(const Question& question, const std::string& line) {
  return "The answer is " + formOf(question) + "; " + echoed(answerWord(line)) +
         " is not. Try again.";
}

std::vector<std::string> verdictLines(const Question& question, bool right) {
  if (right) {
    return {"Right."};
  }
  std::vector<std::string> lines{"Not quite: the answer is " + question.answer + "."};
  if (!question.why.empty()) {
    lines.push_back("Why: " + question.why);
  }
  return lines;
}

std::string scoreLine(std::size_t right, std::size_t answered, std::size_t skipped) {
  return std::to_string(right) + " of " + std::to_string(answered) + " right" +
         (skipped > 0 ? ", " + std::to_string(skipped) + " skipped" : "");
}

std::vector<std::string> scoreLines(const Walk& walk, const std::vector<Answered>& answered,
                                    const std::vector<Answered>& skipped) {
  std::size_t right = 0;
  for (const Answered& answer : answered) {
    right += answer.right ? 1 : 0;
  }
  std::vector<std::string> lines{scoreLine(right, answered.size(), skipped.size())};
  if (right == answered.size() && skipped.empty()) {
    return lines;
  }
  // The step each line is about, and the line, put in the order of their steps.
  std::vector<std::pair<std::size_t, std::string>> missed;
  for (const Answered& answer : answered) {
    if (!answer.right) {
      missed.emplace_back(answer.answerAt, "  step " + std::to_string(answer.answerAt) + ": " +
                                               walk.steps[answer.index].question->ask);
    }
  }
  for (const Answered& answer : skipped) {
    missed.emplace_back(answer.answerAt,
                        "  step " + std::to_string(answer.answerAt) +
                            ", skipped: " + walk.steps[answer.index].question->ask);
  }
  std::stable_sort(missed.begin(), missed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  lines.push_back("Missed:");
  for (auto& line : missed) {
    lines.push_back(std::move(line.second));
  }
  return lines;
}

bool Quiz::askBefore(const Walk& walk, const QuizSteps& steps, std::size_t step) {
  for (const std::size_t index : questionsBefore(steps, step)) {
    if (asked_.count(index) == 0 &&
        !ask(*walk.steps[index].question,
             Answered{index, step + 1, answerShownAt(steps.shown, index) + 1, false})) {
      return false;
    }
  }
  passTo(steps, step);
  return true;
}

void Quiz::writeScore(const Walk& walk) const {
  std::vector<Answered> skipped;
  for (const auto& [index, answerAt] : passed_) {
    if (asked_.count(index) == 0) {
      skipped.push_back(Answered{index, 0, answerAt, false});
    }
  }
  sayLines(out_, scoreLines(walk, answered_, skipped));
}

bool Quiz::inputFailed() const {
  return common::readFailed(in_);
}

bool Quiz::ask(const Question& question, Answered answer) {
  say(out_, "Question: " + question.ask);
  for (;;) {
    prompt(out_, "answer (" + formOf(question) + ") >");
    std::string line;
    if (!std::getline(in_, line)) {
      out_ << std::endl;
      return false;
    }
    out_ << std::endl;
    const std::optional<bool> right = judge(question, line);
    if (!right) {
      say(out_, malformedLine(question, line));
      continue;
    }
    asked_.insert(answer.index);
    answer.right = *right;
    answered_.push_back(answer);
    sayLines(out_, verdictLines(question, *right));
    out_ << std::endl;
    return true;
  }
}

void Quiz::passTo(const QuizSteps& steps, std::size_t step) {
  const auto from = std::lower_bound(steps.questions.begin(), steps.questions.end(), passedTo_);
  const auto to = std::upper_bound(from, steps.questions.end(), step);
  for (auto it = from; it < to; ++it) {
    passed_.emplace(*it, answerShownAt(steps.shown, *it) + 1);
  }
  passedTo_ = std::max(passedTo_, step + 1);
}

void writeAnswerSheet(std::ostream& out, const Walk& walk, const std::string& title,
                      bool everyStep) {
  const QuizSteps steps = quizSteps(walk, everyStep);
  const std::vector<std::size_t>& shown = steps.shown;
  std::string mode = everyStep ? "--quiz --every-step" : "--quiz";
  std::replace(mode.begin(), mode.end(), ' ', unbrokenSpace);
  say(out, "Answer sheet of the quiz of " + title + " as " + mode +
               " asks it, its steps numbered "
               "as every mode numbers them (" +
               countOf(walk.steps.size(), "step") + ").");
  out << std::endl;
  std::size_t written = 0;
  std::set<std::size_t> asked;
  for (std::size_t at = 0; at < shown.size(); ++at) {
    for (const std::size_t index : questionsOf(steps, askedBefore(steps, at))) {
      if (!asked.insert(index).second) {
        continue;
      }
      const Question& question = *walk.steps[index].question;
      say(out, "Question " + std::to_string(++written) + ", asked before step " +
                   std::to_string(shown[at] + 1) + ", about step " +
                   std::to_string(answerShownAt(shown, index) + 1) + ":");
      say(out, question.ask + " (" + formOf(question) + ")", "  ");
      say(out, "Answer: " + question.answer, "  ");
      if (!question.why.empty()) {
        say(out, "Why: " + question.why, "  ");
      }
      out << std::endl;
    }
  }
  say(out, written == 0 ? "The walk asks no question."
                        : "In all, " + countOf(written, "question") + ".");
}

} // namespace walkthrough
