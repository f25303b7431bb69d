// A quiz over a recorded walk (--quiz): the questions of each operation are asked before the
// first of its steps that is shown (its first step with --every-step, its landmark without), so
// that no step has shown an answer before it is asked; each is asked with its form of answer and
// one line is read; the learner is told whether the answer was right, and after a wrong one the
// right answer and why. An answer not of the question's form, or past its range, is explained and
// asked for again; the end of the input ends the quiz. The quiz ends with the score, "K of N
// right" (", S skipped" where --step passed questions by a number or l), then the questions
// missed and skipped with their step numbers. --quiz --answers writes the same
// questions in the same order as an answer sheet, reading nothing. Every answer is the one the
// step recorded: nothing is worked out here.
#pragma once

#include "common/read_number.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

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

// Returns `line` without the white space around it (a CR before the line break among it, as a
// Windows console sends). Linear in its length.
inline std::string trimmed(const std::string& line) {
  const char* const space = " \t\r\n\v\f";
  const std::size_t first = line.find_first_not_of(space);
  if (first == std::string::npos) {
    return "";
  }
  return line.substr(first, line.find_last_not_of(space) - first + 1);
}

// Returns `line` in lower case without the white space around it. Linear in its length.
inline std::string answerWord(const std::string& line) {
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
inline std::string rangeOf(const Question& question) {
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

// Returns the form of answer `question` takes, in words: "a whole number" (with its range, where
// it has one), "a whole number, or none", "yes or no", or "left or right" (its choices). Linear in
// the number of choices.
inline std::string formOf(const Question& question) {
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

// Returns the number `word` is, where it is a whole number within the range of `question`; else
// nothing. Linear in the length of the word.
inline std::optional<std::int32_t> numberInRange(const Question& question,
                                                 const std::string& word) {
  const std::optional<std::int32_t> number = wholeNumber(word);
  if (!number || (question.lowest && *number < *question.lowest) ||
      (question.highest && *number > *question.highest)) {
    return std::nullopt;
  }
  return number;
}

// Judges the answer `line` to `question`: nothing when it is not of the question's form (a
// number past its range included), else whether it is the recorded answer. A number is read
// whole (an optional sign, then digits); none, yes and no in either case, yes and no also as y
// and n; a choice is one of the question's words as written. The white space around an answer
// does not count. Linear in the length of the line.
inline std::optional<bool> judge(const Question& question, const std::string& line) {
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

// --- When each question is asked ---

// Returns the position in walk.steps of the first step of the operation step `index` belongs
// to: its heading, where the walk's operations are filled in; else the step after the last
// landmark before it (0 where there is none), so that a landmark closes the steps that lead to
// it. Constant time with operations, else linear in the steps back to that landmark.
inline std::size_t operationStart(const Walk& walk, std::size_t index) {
  if (!walk.operations.empty()) {
    return headingOf(walk, index);
  }
  std::size_t start = index;
  while (start > 0 && !walk.steps[start - 1].landmark) {
    --start;
  }
  return start;
}

// Returns the position in walk.steps of the last step of the operation step `index` belongs to:
// the last step from it on whose operation starts where its own does, found by halving the steps
// after it, since an operation is a run of steps. Logarithmic in the number of steps, times
// operationStart's cost.
inline std::size_t operationEnd(const Walk& walk, std::size_t index) {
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

// Returns the positions in walk.steps of the steps to show: every one, or the landmarks alone.
// Linear in the number of steps.
inline std::vector<std::size_t> stepsShown(const Walk& walk, bool everyStep) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    if (everyStep || walk.steps[i].landmark) {
      shown.push_back(i);
    }
  }
  return shown;
}

// What a quiz over a walk works out once, before its first question: the steps it shows, where
// the operation of each step starts, and the steps that carry a question.
struct QuizSteps {
  std::vector<std::size_t> shown;     // positions in walk.steps of the steps shown, in order
  std::vector<std::size_t> starts;    // for each step, operationStart of it
  std::vector<std::size_t> questions; // positions in walk.steps of the steps with a question
};

// Returns the QuizSteps of `walk` shown as --every-step shows it, or its landmarks alone. Linear
// in the number of steps, and for each operation logarithmic in it times operationStart's cost.
inline QuizSteps quizSteps(const Walk& walk, bool everyStep) {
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

// The steps whose questions are asked before a step is shown: positions first to last of
// walk.steps.
struct AskedSteps {
  std::size_t first = 0;
  std::size_t last = 0;
};

// Returns the steps whose questions are asked before the step at position `at` of steps.shown:
// the whole operation it belongs to, together with the steps between it and the step shown
// before it, which are never shown (the inner steps, and any operation without a landmark,
// where only landmarks are); after the last step shown, the walk's last steps too. Logarithmic
// in the number of steps.
inline AskedSteps askedBefore(const QuizSteps& steps, std::size_t at) {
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

// Returns the positions in walk.steps of the steps with a question among `asked`, in order.
// Logarithmic in the number of questions, and linear in those returned.
inline std::vector<std::size_t> questionsOf(const QuizSteps& steps, const AskedSteps& asked) {
  const auto from = std::lower_bound(steps.questions.begin(), steps.questions.end(), asked.first);
  const auto to = std::upper_bound(from, steps.questions.end(), asked.last);
  return std::vector<std::size_t>(from, to);
}

// Returns the position in walk.steps of the step the question of walk.steps[index] is about,
// among the steps `shown`: that step itself, or the first step shown after it (its landmark);
// the last step shown where none is after it. Logarithmic in the number of steps shown.
inline std::size_t answerShownAt(const std::vector<std::size_t>& shown, std::size_t index) {
  const auto found = std::lower_bound(shown.begin(), shown.end(), index);
  return found == shown.end() ? shown.back() : *found;
}

// Returns the position among `shown` of the step at position `index` of walk.steps, or of the
// first step shown after it where it is not shown itself (a step --step reached by its number or
// by o), the last where none is after it. Logarithmic in the number of steps shown.
inline std::size_t shownPosition(const std::vector<std::size_t>& shown, std::size_t index) {
  const auto found = std::lower_bound(shown.begin(), shown.end(), index);
  return found == shown.end() ? shown.size() - 1 : static_cast<std::size_t>(found - shown.begin());
}

// Returns the positions in walk.steps of the steps whose questions are asked before the step at
// position `step` is shown, in order, as Quiz::askBefore says, those asked already among them;
// `steps` are the QuizSteps of the walk. Logarithmic in the number of steps, and linear in the
// questions returned.
inline std::vector<std::size_t> questionsBefore(const QuizSteps& steps, std::size_t step) {
  AskedSteps asked = askedBefore(steps, shownPosition(steps.shown, step));
  // A step not shown itself (reached by its number or by o) lies after the step shown before
  // it, but its operation may start before that one: its whole operation is asked.
  asked.first = std::min(asked.first, steps.starts[step]);
  return questionsOf(steps, asked);
}

// --- What the quiz says ---

// Writes each of `lines` as say() writes a sentence, the spaces it starts with taken for its
// indent (further lines of it two more). Linear in their length.
inline void sayLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    say(out, line.substr(indent), line.substr(0, indent));
  }
}

// Returns the line that refuses `line`, an answer to `question` not of its form, and asks for
// another. Linear in the length of the line.
inline std::string malformedLine(const Question& question, const std::string& line) {
  return "The answer is " + formOf(question) + "; " + echoed(answerWord(line)) +
         " is not. Try again.";
}

// Returns what the quiz says of an answer to `question` judged `right`: "Right.", or the right
// answer and why. Linear in the length of the texts.
inline std::vector<std::string> verdictLines(const Question& question, bool right) {
  if (right) {
    return {"Right."};
  }
  std::vector<std::string> lines{"Not quite: the answer is " + question.answer + "."};
  if (!question.why.empty()) {
    lines.push_back("Why: " + question.why);
  }
  return lines;
}

// A question answered: the position in walk.steps of the step it is about, the number of the
// step before which it was asked and of the step that shows its answer (their numbers among all
// the steps of the walk, as every mode numbers them), and whether the answer was right.
struct Answered {
  std::size_t index = 0;
  std::size_t askedBefore = 0;
  std::size_t answerAt = 0;
  bool right = false;
};

// Returns the first line of a score: "K of N right" with N the questions answered, and where
// some were skipped (passed over without being asked), ", S skipped". Constant time.
inline std::string scoreLine(std::size_t right, std::size_t answered, std::size_t skipped) {
  return std::to_string(right) + " of " + std::to_string(answered) + " right" +
         (skipped > 0 ? ", " + std::to_string(skipped) + " skipped" : "");
}

// Returns the score of the questions `answered` over `walk`, and of those `skipped` (never
// asked, since the learner moved past their steps by a number, l, Last or a link): scoreLine's
// line, then, where some were missed or skipped, "Missed:" and each question answered wrong or
// skipped after the number of the step it is about (the step that shows its answer, or its
// landmark where only landmarks are shown), a skipped one said to be, in the order of those
// steps; each indented by two spaces. Linear in the number of questions, times its logarithm.
inline std::vector<std::string> scoreLines(const Walk& walk, const std::vector<Answered>& answered,
                                           const std::vector<Answered>& skipped = {}) {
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

// --- The quiz ---

// The state of a quiz: where it reads and writes, the questions answered, in the order asked.
class Quiz {
public:
  Quiz(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  // Asks, before the step at position `step` of walk.steps is shown, each question of the steps
  // askedBefore gives for it (for a step not among those shown, for the first shown after it,
  // and from the start of the step's own operation on, which may lie before the step shown
  // before it) that was not asked already, in the order of their steps; `steps` are the
  // QuizSteps of `walk`. Returns false when the input ended before an answer (the quiz is over),
  // else true. Logarithmic in the number of steps, and linear in the questions asked and the
  // length of the answers read.
  bool askBefore(const Walk& walk, const QuizSteps& steps, std::size_t step) {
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

  // Writes the score, "K of N right" with N the questions answered (and how many were skipped),
  // then the questions missed and skipped, each on a line of its own after the number of the
  // step it is about (the step that shows its answer, or its landmark where only landmarks are
  // shown), as scoreLines writes them. Linear in the number of questions passed.
  void writeScore(const Walk& walk) const {
    std::vector<Answered> skipped;
    for (const auto& [index, answerAt] : passed_) {
      if (asked_.count(index) == 0) {
        skipped.push_back(Answered{index, 0, answerAt, false});
      }
    }
    sayLines(out_, scoreLines(walk, answered_, skipped));
  }

  // The questions answered, in the order they were asked.
  const std::vector<Answered>& answered() const { return answered_; }

  // Tells whether the quiz stopped because reading an answer failed, not at the input's end.
  // Constant time.
  bool inputFailed() const { return common::readFailed(in_); }

private:
  // Asks `question`: writes it with its form of answer, reads answers until one is of that form,
  // and says whether it was right (after a wrong one, the right answer and why); then `answer`,
  // judged, joins those answered. Returns false when the input ended before an answer. Linear in
  // the length of the answers read.
  bool ask(const Question& question, Answered answer) {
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

  // Notes the questions of the steps up to position `step`, about to be shown: a question among
  // them that is never asked was skipped. Logarithmic in the number of questions, and linear in
  // those noted.
  void passTo(const QuizSteps& steps, std::size_t step) {
    const auto from = std::lower_bound(steps.questions.begin(), steps.questions.end(), passedTo_);
    const auto to = std::upper_bound(from, steps.questions.end(), step);
    for (auto it = from; it < to; ++it) {
      passed_.emplace(*it, answerShownAt(steps.shown, *it) + 1);
    }
    passedTo_ = std::max(passedTo_, step + 1);
  }

  std::istream& in_;
  std::ostream& out_;
  std::set<std::size_t> asked_;
  std::vector<Answered> answered_;
  // The questions on the steps before position `passedTo_` of walk.steps, the step after the
  // furthest shown: each one's position and the number of the step it is about.
  std::map<std::size_t, std::size_t> passed_;
  std::size_t passedTo_ = 0;
};

// --- The answer sheet ---

// Writes the answer sheet of the quiz over `walk` that `title` names ("heapdrill 4 9 1 -"), shown
// as --every-step shows it where `everyStep`, else its landmarks alone: each question in the order
// the quiz asks it, numbered, with the step it is asked before and the step it is about (the step
// that shows its answer, or its landmark), then its answer and why, then how many there are. Linear
// in the steps and the length of the text.
inline void writeAnswerSheet(std::ostream& out, const Walk& walk, const std::string& title,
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
