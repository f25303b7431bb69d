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

#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace walkthrough {

// Returns `line` without the white space around it (a CR before the line break among it, as a
// Windows console sends). Linear in its length.
std::string trimmed(const std::string& line);

// Returns the form of answer `question` takes, in words: "a whole number" (with its range, where
// it has one), "a whole number, or none", "yes or no", or "left or right" (its choices). Linear in
// the number of choices.
std::string formOf(const Question& question);

// Judges the answer `line` to `question`: nothing when it is not of the question's form (a
// number past its range included), else whether it is the recorded answer. A number is read
// whole (an optional sign, then digits); none, yes and no in either case, yes and no also as y
// and n; a choice is one of the question's words as written. The white space around an answer
// does not count. Linear in the length of the line.
std::optional<bool> judge(const Question& question, const std::string& line);

// --- When each question is asked ---

// Returns the position in walk.steps of the first step of the operation step `index` belongs
// to: its heading, where the walk's operations are filled in; else the step after the last
// landmark before it (0 where there is none), so that a landmark closes the steps that lead to
// it. Constant time with operations, else linear in the steps back to that landmark.
std::size_t operationStart(const Walk& walk, std::size_t index);

// Returns the positions in walk.steps of the steps to show: every one, or the landmarks alone.
// Linear in the number of steps.
std::vector<std::size_t> stepsShown(const Walk& walk, bool everyStep);

// What a quiz over a walk works out once, before its first question: the steps it shows, where
// the operation of each step starts, and the steps that carry a question.
struct QuizSteps {
  std::vector<std::size_t> shown;     // positions in walk.steps of the steps shown, in order
  std::vector<std::size_t> starts;    // for each step, operationStart of it
  std::vector<std::size_t> questions; // positions in walk.steps of the steps with a question
};

// Returns the QuizSteps of `walk` shown as --every-step shows it, or its landmarks alone. Linear
// in the number of steps, and for each operation logarithmic in it times operationStart's cost.
QuizSteps quizSteps(const Walk& walk, bool everyStep);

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
AskedSteps askedBefore(const QuizSteps& steps, std::size_t at);

// Returns the positions in walk.steps of the steps with a question among `asked`, in order.
// Logarithmic in the number of questions, and linear in those returned.
std::vector<std::size_t> questionsOf(const QuizSteps& steps, const AskedSteps& asked);

// Returns the position in walk.steps of the step the question of walk.steps[index] is about,
// among the steps `shown`: that step itself, or the first step shown after it (its landmark);
// the last step shown where none is after it. Logarithmic in the number of steps shown.
std::size_t answerShownAt(const std::vector<std::size_t>& shown, std::size_t index);

// Returns the positions in walk.steps of the steps whose questions are asked before the step at
// position `step` is shown, in order, as Quiz::askBefore says, those asked already among them;
// `steps` are the QuizSteps of the walk. Logarithmic in the number of steps, and linear in the
// questions returned.
std::vector<std::size_t> questionsBefore(const QuizSteps& steps, std::size_t step);

// --- What the quiz says ---

// Writes each of `lines` as say() writes a sentence, the spaces it starts with taken for its
// indent (further lines of it two more). Linear in their length.
void sayLines(std::ostream& out, const std::vector<std::string>& lines);

// Returns the line that refuses `line`, an answer to `question` not of its form, and asks for
// another. Linear in the length of the line.
std::string malformedLine(const Question& question, const std::string& line);

// Returns what the quiz says of an answer to `question` judged `right`: "Right.", or the right
// answer and why. Linear in the length of the texts.
std::vector<std::string> verdictLines(const Question& question, bool right);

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
std::string scoreLine(std::size_t right, std::size_t answered, std::size_t skipped);

// Returns the score of the questions `answered` over `walk`, and of those `skipped` (never
// asked, since the learner moved past their steps by a number, l, Last or a link): scoreLine's
// line, then, where some were missed or skipped, "Missed:" and each question answered wrong or
// skipped after the number of the step it is about (the step that shows its answer, or its
// landmark where only landmarks are shown), a skipped one said to be, in the order of those
// steps; each indented by two spaces. Linear in the number of questions, times its logarithm.
std::vector<std::string> scoreLines(const Walk& walk, const std::vector<Answered>& answered,
                                    const std::vector<Answered>& skipped = {});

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
  bool askBefore(const Walk& walk, const QuizSteps& steps, std::size_t step);

  // Writes the score, "K of N right" with N the questions answered (and how many were skipped),
  // then the questions missed and skipped, each on a line of its own after the number of the
  // step it is about (the step that shows its answer, or its landmark where only landmarks are
  // shown), as scoreLines writes them. Linear in the number of questions passed.
  void writeScore(const Walk& walk) const;

  // The questions answered, in the order they were asked.
  const std::vector<Answered>& answered() const { return answered_; }

  // Tells whether the quiz stopped because reading an answer failed, not at the input's end.
  // Constant time.
  bool inputFailed() const;

private:
  // Asks `question`: writes it with its form of answer, reads answers until one is of that form,
  // and says whether it was right (after a wrong one, the right answer and why); then `answer`,
  // judged, joins those answered. Returns false when the input ended before an answer. Linear in
  // the length of the answers read.
  bool ask(const Question& question, Answered answer);

  // Notes the questions of the steps up to position `step`, about to be shown: a question among
  // them that is never asked was skipped. Logarithmic in the number of questions, and linear in
  // those noted.
  void passTo(const QuizSteps& steps, std::size_t step);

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
void writeAnswerSheet(std::ostream& out, const Walk& walk, const std::string& title,
                      bool everyStep);

} // namespace walkthrough
