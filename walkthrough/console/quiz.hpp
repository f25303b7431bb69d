// A quiz over a recorded walk (--quiz): before each step that carries a question, the question
// is asked with its form of answer and one line is read; the learner is told whether the answer
// was right, and then the step is shown. An answer not of the question's form is explained and
// asked for again; the end of the input ends the quiz. The quiz ends with the score, "K of N
// right". Every answer is the one the step recorded: nothing is worked out here.
#pragma once

#include "walkthrough/arguments.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/step.hpp"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <set>
#include <string>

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

// Returns the form of answer `question` takes, in words: "a whole number", "yes or no", or
// "left or right" (its choices). Linear in the number of choices.
inline std::string formOf(const Question& question) {
  if (question.form == Question::Form::number) {
    return "a whole number";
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

// Judges the answer `line` to `question`: nothing when it is not of the question's form, else
// whether it is the recorded answer. A number is read whole (an optional sign, then digits); yes
// and no may be y and n, in either case; a choice is one of the question's words as written.
// The white space around an answer does not count. Linear in the
// length of the line.
inline std::optional<bool> judge(const Question& question, const std::string& line) {
  const std::string word = answerWord(line);
  if (question.form == Question::Form::number) {
    const std::optional<std::int32_t> number = wholeNumber(word);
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

// The state of a quiz: where it reads and writes, the steps whose question was asked, and the
// score.
class Quiz {
public:
  Quiz(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  // Asks the question of step `index` of the walk, `step`, unless it has none or was asked
  // already: writes it with its form of answer, reads answers until one is of that form, and
  // says whether it was right. Returns false when the input ended before an answer (the quiz is
  // over), else true. Linear in the length of the answers read.
  bool ask(const Step& step, std::size_t index) {
    if (!step.question || asked_.count(index) > 0) {
      return true;
    }
    const Question& question = *step.question;
    say(out_, "Question: " + question.ask);
    for (;;) {
      out_ << "answer (" << formOf(question) << ") >" << std::flush;
      std::string line;
      if (!std::getline(in_, line)) {
        out_ << std::endl;
        return false;
      }
      out_ << std::endl;
      const std::optional<bool> right = judge(question, line);
      if (!right) {
        say(out_, "The answer is " + formOf(question) + "; " + echoed(answerWord(line)) +
                      " is not. Try again.");
        continue;
      }
      asked_.insert(index);
      if (*right) {
        ++right_;
        say(out_, "Right.");
      } else {
        say(out_, "Not quite: the answer is " + question.answer + ".");
      }
      out_ << std::endl;
      return true;
    }
  }

  // Writes the score: "K of N right", N the questions answered. Constant time.
  void writeScore() const {
    say(out_, std::to_string(right_) + " of " + std::to_string(asked_.size()) + " right");
  }

private:
  std::istream& in_;
  std::ostream& out_;
  std::set<std::size_t> asked_;
  std::size_t right_ = 0;
};

} // namespace walkthrough
