// The quiz of walkthrough over the walks of every program: no question is asked after a step
// of its operation has been shown (whose words could hold its answer), none is skipped, each
// recorded answer is taken as right, a wrong answer is followed by the right one and its why, the
// score lists the questions missed by step, and --quiz --answers writes the same questions as an
// answer sheet. Every step number is computed from the walk recorded, never written here.
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/console/stepping.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

// --- The walks quizzed ---

// A walk to quiz: a name for the test, the program's name and its arguments.
struct QuizWalk {
  std::string name;
  std::string program;
  std::vector<std::string> args;
};

void PrintTo(const QuizWalk& c, std::ostream* out) {
  *out << c.name;
}

// Returns the walks quizzed: each program's default walk, from the table, then some own inputs
// that reach the other questions (a removal from an empty heap, a key with no successor, a
// climb to the successor, a word that is no palindrome, a pop of an empty stack, ...).
std::vector<QuizWalk> quizWalks() {
  std::vector<QuizWalk> walks;
  for (const Program* program : programs()) {
    walks.push_back(QuizWalk{std::string(program->name) + "_default", program->name, {}});
  }
  const std::vector<QuizWalk> own{
      {"heapdrill_sifts_both_ways", "heapdrill", {"5", "3", "8", "1", "-", "-", "2", "7", "-"}},
      {"heapdrill_empty_removal", "heapdrill", {"-", "4", "6", "-"}},
      {"orchard_largest_key", "orchard", {"--seed", "7", "188", "188"}},
      {"orchard_climb_and_one_child",
       "orchard",
       {"6", "14", "--keys", "8", "4", "12", "2", "6", "10", "14"}},
      {"orchard_repeated_key", "orchard", {"8", "8", "--keys", "8", "4", "8", "12", "8"}},
      {"mirrorword_not_palindrome", "mirrorword", {"abca"}},
      {"mirrorword_cases_differ", "mirrorword", {"Level"}},
      {"pilecap_empty_pops", "pilecap", {"pop", "3", "pop", "pop"}},
      {"pileclone_own", "pileclone", {"1", "-2", "3"}},
      {"chainwalk_one", "chainwalk", {"7"}},
      {"ringsort_own", "ringsort", {"3", "1", "2", "1"}},
      {"sapling_own", "sapling", {"--keys", "5", "3", "8", "1", "4", "9"}},
      {"addrshow_negative", "addrshow", {"-4"}},
  };
  walks.insert(walks.end(), own.begin(), own.end());
  return walks;
}

// The walk of `c`, recorded with the clock seed 1, and the program that draws it.
struct Quizzed {
  const Program* program = nullptr;
  Walk walk;
};

Quizzed recordedWalk(const QuizWalk& c) {
  Quizzed quizzed;
  quizzed.program = findProgram(c.program);
  if (quizzed.program == nullptr) {
    ADD_FAILURE() << "no program " << c.program;
    return quizzed;
  }
  Recorded recorded = quizzed.program->record(c.args, 1);
  if (!recorded.walk) {
    ADD_FAILURE() << c.program << " refuses: " << recorded.refusal;
    return quizzed;
  }
  quizzed.walk = std::move(*recorded.walk);
  return quizzed;
}

// Returns the positions in walk.steps of the steps that carry a question.
std::vector<std::size_t> questionSteps(const Walk& walk) {
  std::vector<std::size_t> steps;
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    if (walk.steps[i].question) {
      steps.push_back(i);
    }
  }
  return steps;
}

// Returns the recorded answers of the questions of `walk`, one a line, in the order of their
// steps.
std::string rightAnswers(const Walk& walk) {
  std::string typed;
  for (const std::size_t i : questionSteps(walk)) {
    typed += walk.steps[i].question->answer + "\n";
  }
  return typed;
}

// Returns whether `word` is a whole word of `text`: a run of letters, digits and '-' that stands
// alone ("2" is in "slot 2." and in "'2'", not in "12" or "-2"); in either case unless
// `caseCounts`. Linear in the length of the text.
bool hasWord(const std::string& text, const std::string& word, bool caseCounts) {
  const auto lower = [caseCounts](std::string s) {
    if (!caseCounts) {
      for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
    }
    return s;
  };
  const std::string haystack = lower(text);
  const std::string needle = lower(word);
  const auto inWord = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
  };
  for (std::size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1)) {
    const bool startsWord = at == 0 || !inWord(haystack[at - 1]);
    const std::size_t end = at + needle.size();
    const bool endsWord = end == haystack.size() || !inWord(haystack[end]);
    if (startsWord && endsWord) {
      return true;
    }
  }
  return false;
}

// Returns `text` as the console writes it: each unbroken space a space.
std::string asWritten(std::string text) {
  std::replace(text.begin(), text.end(), unbrokenSpace, ' ');
  return text;
}

// Returns the number, among all the steps of the walk (as every mode numbers them), of the step
// a question on walk.steps[index] is about: that step with every step shown, else the first
// landmark from it on, or the last landmark where none is after it.
std::size_t numberOfStepAbout(const Walk& walk, std::size_t index, bool everyStep) {
  if (everyStep) {
    return index + 1;
  }
  std::optional<std::size_t> lastLandmark;
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    if (walk.steps[i].landmark) {
      if (i >= index) {
        return i + 1;
      }
      lastLandmark = i;
    }
  }
  EXPECT_TRUE(lastLandmark.has_value()) << "a walk without landmarks asks about no step";
  return lastLandmark.value_or(0) + 1;
}

class QuizOverEveryWalk : public testing::TestWithParam<QuizWalk> {};

// --- Fairness ---

TEST_P(QuizOverEveryWalk, AsksEachQuestionOnceBeforeAnyStepOfItsOperationIsShown) {
  const Quizzed quizzed = recordedWalk(GetParam());
  ASSERT_NE(quizzed.program, nullptr);
  const Walk& walk = quizzed.walk;
  for (const bool everyStep : {false, true}) {
    SCOPED_TRACE(everyStep ? "--quiz --every-step" : "--quiz");
    std::istringstream in(rightAnswers(walk));
    std::ostringstream out;
    Quiz quiz(in, out);
    EXPECT_EQ(quizThrough(quiz, out, quizzed.program->drawStep, walk, everyStep), 0);
    const std::vector<std::size_t> shown = stepsShown(walk, everyStep);
    // None skipped, none twice, each recorded answer within its range and judged right.
    ASSERT_EQ(quiz.answered().size(), questionSteps(walk).size()) << out.str();
    std::set<std::size_t> asked;
    for (const Answered& answered : quiz.answered()) {
      const Question& question = *walk.steps[answered.index].question;
      SCOPED_TRACE(question.ask);
      EXPECT_TRUE(asked.insert(answered.index).second) << "asked twice";
      EXPECT_TRUE(answered.right) << "the recorded answer " << question.answer;
      // Asked before a step that is shown, numbered among all the steps of the walk.
      ASSERT_GE(answered.askedBefore, 1U);
      ASSERT_LE(answered.askedBefore, walk.steps.size());
      EXPECT_TRUE(std::binary_search(shown.begin(), shown.end(), answered.askedBefore - 1))
          << "asked before step " << answered.askedBefore << ", which is not shown";
      // The steps shown before the question: none of its operation, and so none whose words
      // hold its answer as a whole word.
      const std::size_t start = operationStart(walk, answered.index);
      for (const std::size_t index : shown) {
        if (index + 1 >= answered.askedBefore) {
          break;
        }
        const Step& before = walk.steps[index];
        if (operationStart(walk, index) != start) {
          continue;
        }
        ADD_FAILURE() << "step " << index + 1 << " of its operation was shown before it";
        EXPECT_FALSE(
            hasWord(before.words, question.answer, question.form == Question::Form::choice))
            << "step " << index + 1 << " told the answer " << question.answer << ": "
            << before.words;
      }
      EXPECT_LE(answered.askedBefore, answered.answerAt);
      EXPECT_EQ(answered.answerAt, numberOfStepAbout(walk, answered.index, everyStep));
    }
    expectFitsConsole(out.str(), "quiz");
  }
}

TEST_P(QuizOverEveryWalk, SteppingAsksTheSameQuestionsBeforeTheSameSteps) {
  const Quizzed quizzed = recordedWalk(GetParam());
  ASSERT_NE(quizzed.program, nullptr);
  const Walk& walk = quizzed.walk;
  for (const bool everyStep : {false, true}) {
    SCOPED_TRACE(everyStep ? "--step --quiz --every-step" : "--step --quiz");
    std::istringstream in(rightAnswers(walk));
    std::ostringstream out;
    Quiz quiz(in, out);
    quizThrough(quiz, out, quizzed.program->drawStep, walk, everyStep);
    // The learner goes on with n after each step, answering each question where it comes.
    const std::vector<Answered>& expected = quiz.answered();
    std::string typed;
    std::size_t next = 0;
    for (const std::size_t index : stepsShown(walk, everyStep)) {
      for (; next < expected.size() && expected[next].askedBefore == index + 1; ++next) {
        typed += walk.steps[expected[next].index].question->answer + "\n";
      }
      typed += "n\n";
    }
    typed += "q\n";
    std::istringstream stepIn(typed);
    std::ostringstream stepOut;
    Quiz stepped(stepIn, stepOut);
    EXPECT_EQ(stepThrough(stepIn, stepOut, quizzed.program->drawStep, walk, everyStep, &stepped),
              0);
    ASSERT_EQ(stepped.answered().size(), expected.size()) << stepOut.str();
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(stepped.answered()[k].index, expected[k].index);
      EXPECT_EQ(stepped.answered()[k].askedBefore, expected[k].askedBefore);
      EXPECT_EQ(stepped.answered()[k].answerAt, expected[k].answerAt);
      EXPECT_TRUE(stepped.answered()[k].right);
    }
  }
}

// Returns answers enough for any `asked` questions of `walk` asked in any order: the recorded
// answers of all its questions, once for each. The quiz takes the first line of the asked
// question's form and range, and its own answer is among each round. Linear in the questions
// times `asked`.
std::string answersInAnyOrder(const Walk& walk, std::size_t asked) {
  std::string typed;
  for (std::size_t k = 0; k < asked; ++k) {
    typed += rightAnswers(walk);
  }
  return typed;
}

// What a walk stepped through with a quiz writes, its status and the answers it judged.
struct SteppedQuiz {
  int status;
  std::string written;
  std::vector<Answered> answered;
};

// Steps through the walk of `quizzed` with a quiz (every step, or its landmarks), reading the
// commands from `commands` and the answers from `answers`. Costs the steps shown.
SteppedQuiz stepQuizzed(const Quizzed& quizzed, bool everyStep, const std::string& commands,
                        const std::string& answers) {
  std::istringstream answersIn(answers);
  std::istringstream in(commands);
  std::ostringstream out;
  Quiz quiz(answersIn, out);
  const int status =
      stepThrough(in, out, quizzed.program->drawStep, quizzed.walk, everyStep, &quiz);
  return SteppedQuiz{status, out.str(), quiz.answered()};
}

TEST_P(QuizOverEveryWalk, AStepReachedByItsNumberOrByOAsksItsOperationsQuestionsFirst) {
  const Quizzed quizzed = recordedWalk(GetParam());
  ASSERT_NE(quizzed.program, nullptr);
  const Walk& walk = quizzed.walk;
  const std::vector<std::size_t> questions = questionSteps(walk);
  for (const bool everyStep : {false, true}) {
    SCOPED_TRACE(everyStep ? "--step --quiz --every-step" : "--step --quiz");
    const std::vector<std::size_t> shown = stepsShown(walk, everyStep);
    ASSERT_FALSE(shown.empty());
    // From the first step shown, to step `index` (shown or not) by its number, or by o.
    for (std::size_t index = 0; index < walk.steps.size(); ++index) {
      std::vector<std::string> commands{std::to_string(index + 1)};
      if (!walk.operations.empty() && walk.steps[index].heading &&
          walk.steps[index].operation == walk.steps[shown.front()].operation + 1) {
        commands.push_back("o");
      }
      for (const std::string& command : commands) {
        SCOPED_TRACE("to step " + std::to_string(index + 1) + " by " + command);
        const SteppedQuiz stepped = stepQuizzed(quizzed, everyStep, command + "\nq\n",
                                                answersInAnyOrder(walk, questions.size()));
        EXPECT_EQ(stepped.status, 0);
        std::set<std::size_t> asked;
        for (const Answered& answered : stepped.answered) {
          asked.insert(answered.index);
          // Asked before the first step shown, or before the step reached.
          EXPECT_TRUE(answered.askedBefore == shown.front() + 1 ||
                      answered.askedBefore == index + 1)
              << "asked before step " << answered.askedBefore;
        }
        // Every question of the operations of the two steps shown was asked before them.
        for (const std::size_t i : questions) {
          const std::size_t start = operationStart(walk, i);
          if (start == operationStart(walk, index) ||
              start == operationStart(walk, shown.front())) {
            EXPECT_EQ(asked.count(i), 1U)
                << "step " << index + 1 << " was shown before " << walk.steps[i].question->ask;
          }
        }
      }
    }
  }
}

// --- What a question says ---

// A question says its form of answer once: every mode writes the form beside the question (the
// prompt, the answer sheet, the page's field), so the question's own words do not say it again
// ("..., as a whole number? (a whole number)").
TEST_P(QuizOverEveryWalk, NoQuestionSaysItsFormOfAnswerInItsOwnWords) {
  const Quizzed quizzed = recordedWalk(GetParam());
  for (const std::size_t i : questionSteps(quizzed.walk)) {
    const Question& question = *quizzed.walk.steps[i].question;
    for (const std::string& form :
         {formOf(question), std::string("whole number"), std::string("yes or no")}) {
      EXPECT_EQ(question.ask.find(form), std::string::npos) << question.ask;
    }
    EXPECT_EQ(question.ask.back(), '?') << question.ask;
  }
}

// Stepping past questions by a number or by l, and back: the score counts each question on a
// step up to the furthest shown that was never asked as skipped, "K of N right, S skipped", and
// names it among those missed by the step it is about; a question asked on the way back is
// skipped no longer.
TEST_P(QuizOverEveryWalk, AQuestionPassedByANumberOrByLIsCountedAndNamedAsSkipped) {
  const Quizzed quizzed = recordedWalk(GetParam());
  ASSERT_NE(quizzed.program, nullptr);
  const Walk& walk = quizzed.walk;
  const std::vector<std::size_t> questions = questionSteps(walk);
  for (const bool everyStep : {false, true}) {
    SCOPED_TRACE(everyStep ? "--step --quiz --every-step" : "--step --quiz");
    const std::vector<std::size_t> shown = stepsShown(walk, everyStep);
    ASSERT_FALSE(shown.empty());
    const std::size_t middle = walk.steps.size() / 2;
    const std::string toMiddle = std::to_string(middle + 1);
    // Each route, and the position of the furthest step it shows.
    const std::vector<std::pair<std::string, std::size_t>> routes{
        {"l", shown.back()},
        {toMiddle, std::max(shown.front(), middle)},
        {"l\n" + toMiddle, shown.back()}};
    for (const auto& [commands, furthest] : routes) {
      SCOPED_TRACE("by " + commands);
      const SteppedQuiz stepped = stepQuizzed(quizzed, everyStep, commands + "\nq\n",
                                              answersInAnyOrder(walk, questions.size()));
      EXPECT_EQ(stepped.status, 0);
      std::set<std::size_t> asked;
      std::set<std::size_t> wrong;
      for (const Answered& answered : stepped.answered) {
        asked.insert(answered.index);
        if (!answered.right) {
          wrong.insert(answered.index);
        }
      }
      std::size_t skipped = 0;
      std::ostringstream missed; // the questions missed, in the order of their steps
      for (const std::size_t i : questions) {
        const std::string step = "step " + std::to_string(numberOfStepAbout(walk, i, everyStep));
        if (i <= furthest && asked.count(i) == 0) {
          ++skipped;
          say(missed, step + ", skipped: " + walk.steps[i].question->ask, "  ");
        } else if (wrong.count(i) == 1) {
          say(missed, step + ": " + walk.steps[i].question->ask, "  ");
        }
      }
      std::ostringstream score;
      say(score, std::to_string(asked.size() - wrong.size()) + " of " +
                     std::to_string(asked.size()) + " right" +
                     (skipped == 0 ? "" : ", " + std::to_string(skipped) + " skipped"));
      if (!missed.str().empty()) {
        say(score, "Missed:");
      }
      const std::string wanted = ">\n" + score.str() + missed.str();
      const std::string& written = stepped.written;
      ASSERT_GE(written.size(), wanted.size()) << written;
      EXPECT_EQ(written.substr(written.size() - wanted.size()), wanted) << written;
    }
  }
}

// heapdrill's five questions of "5 3 8 1 -", the last step reached at once by l: the first and
// the last operation's questions are asked, the three between them skipped.
TEST(QuizSkipped, HeapdrillsLastStepAtOnceSkipsTheThreeQuestionsBetween) {
  const Quizzed quizzed = recordedWalk(QuizWalk{"five", "heapdrill", {"5", "3", "8", "1", "-"}});
  ASSERT_NE(quizzed.program, nullptr);
  ASSERT_EQ(questionSteps(quizzed.walk).size(), 5U);
  const std::vector<std::size_t> questions = questionSteps(quizzed.walk);
  // The removal's two questions, answered right.
  const SteppedQuiz stepped =
      stepQuizzed(quizzed, true, "l\nq\n",
                  quizzed.walk.steps[questions[3]].question->answer + "\n" +
                      quizzed.walk.steps[questions[4]].question->answer + "\n");
  std::ostringstream score;
  say(score, "2 of 2 right, 3 skipped");
  say(score, "Missed:");
  for (std::size_t k = 0; k < 3; ++k) {
    say(score,
        "step " + std::to_string(questions[k] + 1) +
            ", skipped: " + quizzed.walk.steps[questions[k]].question->ask,
        "  ");
  }
  const std::string wanted = ">\n" + score.str();
  ASSERT_GE(stepped.written.size(), wanted.size());
  EXPECT_EQ(stepped.written.substr(stepped.written.size() - wanted.size()), wanted);
}

// --- The why, and the questions missed ---

TEST_P(QuizOverEveryWalk, EveryQuestionHasAWhyThatNamesItsAnswer) {
  const Quizzed quizzed = recordedWalk(GetParam());
  for (const std::size_t i : questionSteps(quizzed.walk)) {
    const Question& question = *quizzed.walk.steps[i].question;
    SCOPED_TRACE(question.ask);
    ASSERT_FALSE(question.why.empty());
    EXPECT_EQ(question.why.back(), '.') << question.why;
    EXPECT_EQ(question.why.find('\n'), std::string::npos) << question.why;
    if (question.form == Question::Form::number ||
        (question.form == Question::Form::numberOrNone && question.answer != "none")) {
      EXPECT_TRUE(hasWord(question.why, question.answer, true))
          << question.why << " does not name " << question.answer;
    }
    if (question.form == Question::Form::choice) {
      EXPECT_NE(question.why.find("'" + question.answer + "'"), std::string::npos) << question.why;
    }
  }
}

TEST_P(QuizOverEveryWalk, AWrongAnswerIsToldTheRightOneAndWhyAndTheScoreListsItsStep) {
  const Quizzed quizzed = recordedWalk(GetParam());
  ASSERT_NE(quizzed.program, nullptr);
  const Walk& walk = quizzed.walk;
  for (const bool everyStep : {false, true}) {
    SCOPED_TRACE(everyStep ? "--quiz --every-step" : "--quiz");
    // Every question answered wrong where it can be, in the order of their steps.
    std::string typed;
    std::vector<std::size_t> missed;
    std::size_t right = 0;
    for (const std::size_t i : questionSteps(walk)) {
      const std::optional<std::string> wrong = wrongAnswer(*walk.steps[i].question);
      typed += wrong.value_or(walk.steps[i].question->answer) + "\n";
      if (wrong) {
        missed.push_back(i);
      } else {
        ++right;
      }
    }
    std::istringstream in(typed);
    std::ostringstream out;
    EXPECT_EQ(quizThrough(in, out, quizzed.program->drawStep, walk, everyStep), 0);
    const std::string text = oneLine(out.str());
    std::size_t from = 0;
    for (const std::size_t i : missed) {
      const Question& question = *walk.steps[i].question;
      const std::string told = "Not quite: the answer is " + question.answer +
                               ".\nWhy: " + asWritten(question.why) + "\n";
      const std::size_t at = text.find(told, from);
      ASSERT_NE(at, std::string::npos) << told << "\n" << text;
      from = at + told.size();
    }
    const std::size_t total = questionSteps(walk).size();
    // The score ends the quiz, on lines of its own, wrapped as the console wraps a sentence.
    std::ostringstream score;
    say(score, std::to_string(right) + " of " + std::to_string(total) + " right");
    if (!missed.empty()) {
      say(score, "Missed:");
      for (const std::size_t i : missed) {
        say(score,
            "step " + std::to_string(numberOfStepAbout(walk, i, everyStep)) + ": " +
                walk.steps[i].question->ask,
            "  ");
      }
    }
    const std::string wanted = "\n" + score.str();
    const std::string& written = out.str();
    ASSERT_GE(written.size(), wanted.size()) << written;
    EXPECT_EQ(written.substr(written.size() - wanted.size()), wanted) << written;
  }
}

// --- The answer sheet ---

TEST_P(QuizOverEveryWalk, TheAnswerSheetListsTheQuizsQuestionsInItsOrderAndReadsNothing) {
  const Quizzed quizzed = recordedWalk(GetParam());
  ASSERT_NE(quizzed.program, nullptr);
  const Walk& walk = quizzed.walk;
  for (const bool everyStep : {false, true}) {
    SCOPED_TRACE(everyStep ? "--quiz --answers --every-step" : "--quiz --answers");
    std::istringstream quizIn(rightAnswers(walk));
    std::ostringstream quizOut;
    Quiz quiz(quizIn, quizOut);
    quizThrough(quiz, quizOut, quizzed.program->drawStep, walk, everyStep);

    std::vector<std::string> args{"--quiz", "--answers"};
    if (everyStep) {
      args.push_back("--every-step");
    }
    args.push_back(GetParam().program);
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    std::istringstream in("2\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run(args, in, out, err, 1), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(in.peek(), '2') << "the sheet reads nothing";
    expectFitsConsole(out.str(), "answer sheet");

    // Its first line names the walk and the mode, and numbers the steps among all of them.
    const std::string& sheet = out.str();
    std::string mode = everyStep ? "--quiz --every-step" : "--quiz";
    std::replace(mode.begin(), mode.end(), ' ', unbrokenSpace);
    std::ostringstream first;
    say(first, "Answer sheet of the quiz of " + sheetTitle(*quizzed.program, GetParam().args) +
                   " as " + mode + " asks it, its steps numbered as every mode numbers them (" +
                   countOf(walk.steps.size(), "step") + ").");
    ASSERT_GE(sheet.size(), first.str().size()) << sheet;
    EXPECT_EQ(sheet.substr(0, first.str().size()), first.str());

    // Each entry as the console writes it: a sentence a line, wrapped, the last three indented.
    std::size_t from = first.str().size();
    for (std::size_t k = 0; k < quiz.answered().size(); ++k) {
      const Answered& answered = quiz.answered()[k];
      const Question& question = *walk.steps[answered.index].question;
      std::ostringstream entry;
      say(entry, "Question " + std::to_string(k + 1) + ", asked before step " +
                     std::to_string(answered.askedBefore) + ", about step " +
                     std::to_string(numberOfStepAbout(walk, answered.index, everyStep)) + ":");
      say(entry, question.ask + " (" + formOf(question) + ")", "  ");
      say(entry, "Answer: " + question.answer, "  ");
      say(entry, "Why: " + question.why, "  ");
      const std::size_t at = sheet.find(entry.str(), from);
      ASSERT_NE(at, std::string::npos) << entry.str() << "\n" << sheet;
      from = at + entry.str().size();
    }
    EXPECT_NE(sheet.find(quiz.answered().empty()
                             ? std::string("The walk asks no question.")
                             : "In all, " + countOf(quiz.answered().size(), "question") + ".",
                         from),
              std::string::npos)
        << sheet;
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, QuizOverEveryWalk, testing::ValuesIn(quizWalks()),
                         [](const testing::TestParamInfo<QuizWalk>& param) {
                           return param.param.name;
                         });

// --- A walk whose operations are filled in ---

// A walk of two operations made by hand, each a heading, an inner step that is a landmark, and
// a closing step with a question: a landmark inside an operation does not split it.
struct OperationsFixture : testing::Test {
  Walk walk;

  OperationsFixture() {
    walk.opening = {"A walk made by hand."};
    for (const std::string& title : {std::string("first"), std::string("second")}) {
      openOperation(walk, title, title + " asked", Snapshot{}, "fake/fake.hpp", "op");
      Step inner;
      inner.words = title + " inner, its answer 42 shown";
      inner.landmark = true;
      walk.steps.push_back(inner);
      closeOperation(walk, title + " done");
      Question question;
      question.ask = "What does " + title + " answer?";
      question.answer = "42";
      question.why = "It answers 42.";
      walk.steps.back().question = question;
    }
  }

  std::vector<Answered> quizzed(bool everyStep) {
    std::istringstream in("42\n42\n");
    std::ostringstream out;
    Quiz quiz(in, out);
    quizThrough(
        quiz, out, [](std::ostream&, const Step&) {}, walk, everyStep);
    return quiz.answered();
  }
};

TEST_F(OperationsFixture, TheQuestionsOfAnOperationComeBeforeItsHeadingOrItsLandmark) {
  ASSERT_EQ(walk.operations.size(), 2U);
  for (const bool everyStep : {false, true}) {
    SCOPED_TRACE(everyStep ? "--every-step" : "landmarks");
    const std::vector<std::size_t> shown = stepsShown(walk, everyStep);
    const std::vector<Answered> answered = quizzed(everyStep);
    ASSERT_EQ(answered.size(), 2U);
    for (std::size_t k = 0; k < 2; ++k) {
      const Operation& operation = walk.operations[k];
      EXPECT_EQ(answered[k].index, operation.last);
      EXPECT_EQ(operationStart(walk, operation.last), operation.first);
      // Asked before the first step of the operation shown: its heading, or its landmark.
      const auto first = std::lower_bound(shown.begin(), shown.end(), operation.first);
      ASSERT_NE(first, shown.end());
      EXPECT_EQ(answered[k].askedBefore, *first + 1);
    }
  }
}

// A walk of three operations made by hand, each a heading, a landmark, an inner step and a
// closing step; the middle one asks its question on its landmark, so that with landmarks alone a
// step typed by its number can lie after the landmark whose question it follows.
struct QuestionOnALandmarkFixture : testing::Test {
  Walk walk;

  QuestionOnALandmarkFixture() {
    walk.opening = {"A walk made by hand."};
    for (const std::string& title :
         {std::string("first"), std::string("second"), std::string("third")}) {
      openOperation(walk, title, title + " asked", Snapshot{}, "fake/fake.hpp", "op");
      Step landmark;
      landmark.words = title + " landmark";
      landmark.landmark = true;
      if (title == "second") {
        Question question;
        question.ask = "What does second answer?";
        question.answer = "42";
        question.why = "It answers 42.";
        landmark.question = question;
      }
      walk.steps.push_back(landmark);
      Step inner;
      inner.words = title + " inner, its answer 42 shown";
      walk.steps.push_back(inner);
      closeOperation(walk, title + " done");
    }
  }
};

TEST_F(QuestionOnALandmarkFixture, AStepTypedAfterItsOperationsLandmarkComesAfterItsQuestion) {
  ASSERT_EQ(walk.operations.size(), 3U);
  const Operation& second = walk.operations[1];
  // The inner step after the second landmark: the first step of it that is no landmark.
  std::size_t inner = second.first;
  while (inner <= second.last && !walk.steps[inner].landmark) {
    ++inner;
  }
  ++inner;
  ASSERT_LT(inner, second.last);
  ASSERT_FALSE(walk.steps[inner].landmark);
  std::istringstream answers("42\n");
  std::istringstream in(std::to_string(inner + 1) + "\nq\n");
  std::ostringstream out;
  Quiz quiz(answers, out);
  EXPECT_EQ(stepThrough(
                in, out, [](std::ostream&, const Step&) {}, walk, false, &quiz),
            0);
  ASSERT_EQ(quiz.answered().size(), 1U) << out.str();
  EXPECT_EQ(quiz.answered()[0].askedBefore, inner + 1);
  const std::size_t question = out.str().find("Question: What does second answer?");
  const std::size_t shown = out.str().find("second inner, its answer 42 shown");
  ASSERT_NE(shown, std::string::npos) << out.str();
  EXPECT_LT(question, shown) << out.str();
}

// --- Judging a number within a range, or none ---

struct RangeCase {
  const char* name;
  Question::Form form;
  std::string answer;
  std::optional<std::int32_t> lowest;
  std::optional<std::int32_t> highest;
  std::string line;
  std::optional<bool> judged; // nothing: not of the question's form, or past its range
};

void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << c.name;
}

class RangeJudging : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeJudging, TakesANumberWithinTheRangeAndNoneWhereTheFormHasIt) {
  Question question;
  question.form = GetParam().form;
  question.answer = GetParam().answer;
  question.lowest = GetParam().lowest;
  question.highest = GetParam().highest;
  EXPECT_EQ(judge(question, GetParam().line), GetParam().judged);
  // What an answer out of range is told names the range, as the prompt does.
  const std::string form = formOf(question);
  if (GetParam().lowest && GetParam().highest) {
    EXPECT_NE(form.find(" from " + std::to_string(*GetParam().lowest) + " to " +
                        std::to_string(*GetParam().highest)),
              std::string::npos)
        << form;
  }
  EXPECT_EQ(form.find(", or none") != std::string::npos,
            GetParam().form == Question::Form::numberOrNone)
      << form;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RangeJudging,
    testing::Values(
        RangeCase{"lowest_right", Question::Form::number, "1", 1, 5, "1", true},
        RangeCase{"highest_wrong", Question::Form::number, "1", 1, 5, "5", false},
        RangeCase{"past_the_highest", Question::Form::number, "1", 1, 5, "6", std::nullopt},
        RangeCase{"below_the_lowest", Question::Form::number, "1", 1, 5, "0", std::nullopt},
        RangeCase{"lowest_alone", Question::Form::number, "0", 0, std::nullopt, "-1", std::nullopt},
        RangeCase{"lowest_alone_far_up", Question::Form::number, "0", 0, std::nullopt, "2147483647",
                  false},
        RangeCase{"none_right", Question::Form::numberOrNone, "none", std::nullopt, std::nullopt,
                  " None ", true},
        RangeCase{"none_wrong", Question::Form::numberOrNone, "17", std::nullopt, std::nullopt,
                  "none", false},
        RangeCase{"key_for_none", Question::Form::numberOrNone, "none", std::nullopt, std::nullopt,
                  "17", false},
        RangeCase{"key_right", Question::Form::numberOrNone, "-17", std::nullopt, std::nullopt,
                  "-17", true},
        RangeCase{"neither_key_nor_none", Question::Form::numberOrNone, "17", std::nullopt,
                  std::nullopt, "no", std::nullopt},
        RangeCase{"none_is_no_number", Question::Form::number, "17", std::nullopt, std::nullopt,
                  "none", std::nullopt}),
    [](const testing::TestParamInfo<RangeCase>& param) { return param.param.name; });

TEST(QuizRange, AnAnswerPastTheRangeIsExplainedAndAskedAgain) {
  Walk walk;
  Step step;
  step.words = "the step";
  step.landmark = true;
  Question question;
  question.ask = "In which slot?";
  question.answer = "2";
  question.lowest = 1;
  question.highest = 3;
  step.question = question;
  walk.steps.push_back(step);
  std::istringstream in("4\n2\n");
  std::ostringstream out;
  Quiz quiz(in, out);
  quizThrough(
      quiz, out, [](std::ostream&, const Step&) {}, walk, false);
  EXPECT_NE(out.str().find("answer (a whole number from 1 to 3) >\nThe answer is a whole number "
                           "from 1 to 3; \"4\" is not. Try again.\n"),
            std::string::npos)
      << out.str();
  ASSERT_EQ(quiz.answered().size(), 1U);
  EXPECT_TRUE(quiz.answered()[0].right);
}

} // namespace
