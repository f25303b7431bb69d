// Tests of the playground, the functions the web page calls (walkthrough/playground/
// playground.hpp): the input split at white space; a walk's step data, opening and title exactly
// as the --html page of the same arguments holds them, over every program and the largest
// inputs; each class of refusal exactly the console's first line of standard error, less its
// "walkthrough: ", and the input's bound; where a new walk opens; the quiz's
// questions in the order and at the steps of the console's answer sheet, its verdicts and score
// the lines `walkthrough --quiz --every-step` writes for the same answers; a seed taken from the
// clock kept in the arguments, which make the same walk again; and the shell page, the --html
// page of heapdrill's example with the playground's parts added and nothing else changed.
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/generated/playground_files.hpp"
#include "walkthrough/generated/script_and_styles.hpp"
#include "walkthrough/page/page_writer.hpp"
#include "walkthrough/page/step_data.hpp"
#include "walkthrough/playground/playground.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkthrough::playground;

// Returns `count` numbers from `first` down, one a word, as one line of input. Linear.
std::string countingDown(int first, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += (i > 0 ? " " : "") + std::to_string(first - i);
  }
  return text;
}

// Returns the text of `page` between `open` and the next `close` after it, or nothing.
std::optional<std::string> between(const std::string& page, const std::string& open,
                                   const std::string& close) {
  const std::size_t start = page.find(open);
  if (start == std::string::npos) {
    return std::nullopt;
  }
  const std::size_t end = page.find(close, start + open.size());
  if (end == std::string::npos) {
    return std::nullopt;
  }
  return page.substr(start + open.size(), end - start - open.size());
}

// Returns `text` with every address (0x and hexadecimal digits) written as "ADDRESS": the
// addresses of a walk's cells differ from one recording to the next.
std::string withoutAddresses(const std::string& text) {
  static const std::regex address("0x[0-9a-fA-F]+");
  return std::regex_replace(text, address, "ADDRESS");
}

// --- The input split into arguments ---

struct SplitCase {
  const char* name;
  const char* text;
  std::vector<std::string> words;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << c.name;
}

class PlaygroundInputSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(PlaygroundInputSplit, GivesTheWordsBetweenWhiteSpaceAndNoEmptyOne) {
  EXPECT_EQ(argumentsOf(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Playground, PlaygroundInputSplit,
    testing::Values(SplitCase{"empty", "", {}}, SplitCase{"spaces_only", " \t \n ", {}},
                    SplitCase{"one_word", "level", {"level"}},
                    SplitCase{"spaces_around", "  5 3  -   8 ", {"5", "3", "-", "8"}},
                    SplitCase{"tabs_and_breaks", "1\t2\r\n3\f4\v5", {"1", "2", "3", "4", "5"}},
                    SplitCase{"comma_kept", "4,9 --seed", {"4,9", "--seed"}}),
    [](const testing::TestParamInfo<SplitCase>& param) { return param.param.name; });

// --- A walk's data, opening and title, as its --html page holds them ---

struct WalkCase {
  const char* name;
  const char* program;
  std::string input;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
  *out << c.name;
}

class PlaygroundWalkAsThePageHoldsIt : public testing::TestWithParam<WalkCase> {};

// The step data, the opening and the title of the walk equal those of the page `walkthrough
// --html` writes for the arguments walked: the #walk-data object with the #walk-rest records
// joined into its steps, the markup from <h1> through the legend, and the <title>.
TEST_P(PlaygroundWalkAsThePageHoldsIt, DataOpeningAndTitleAreThePagesOwn) {
  const WalkCase& c = GetParam();
  const Walked walked = walkOf(c.program, c.input, 7);
  ASSERT_TRUE(walked.walk) << walked.refusal;
  EXPECT_EQ(walked.program, c.program);
  std::vector<std::string> command{"--html", c.program};
  command.insert(command.end(), walked.args.begin(), walked.args.end());
  // The page of the very walk recorded, and the console's page of the same arguments, which
  // records the walk afresh: the cells it takes from the free store lie elsewhere.
  const std::string page = pageOf(c.program, walked.args, *walked.walk).value_or("");
  EXPECT_EQ(withoutAddresses(walkfixture::walk(command, 7)), withoutAddresses(page));

  const std::optional<std::string> first =
      between(page, "<script type=\"application/json\" id=\"walk-data\">", "</script>");
  const std::optional<std::string> rest =
      between(page, "<script type=\"application/json\" id=\"walk-rest\">[", "]</script>");
  ASSERT_TRUE(first && rest) << "the page has no step data";
  ASSERT_GE(first->size(), 2U);
  ASSERT_EQ(first->substr(first->size() - 2), "]}");
  const std::string joined =
      first->substr(0, first->size() - 2) + (rest->empty() ? "" : "," + *rest) + "]}";
  EXPECT_EQ(walked.data, joined);

  const std::size_t heading = page.find("<h1>");
  const std::string legendEnd = "</ul></details>";
  const std::size_t legend = page.find(legendEnd, page.find("<ul class=\"legend\""));
  ASSERT_NE(heading, std::string::npos);
  ASSERT_NE(legend, std::string::npos);
  EXPECT_EQ(walked.opening, page.substr(heading, legend + legendEnd.size() - heading));
  EXPECT_EQ("<title>" + escapedMarkup(walked.title) + "</title>",
            "<title>" + between(page, "<title>", "</title>").value_or("") + "</title>");

  // The JSON the page reads holds that very data, after the arguments walked.
  const std::string json = walkedJson(walked);
  EXPECT_NE(json.find(",\"args\":" + jsonList(walked.args) + ","), std::string::npos);
  EXPECT_NE(json.find(",\"data\":" + walked.data + ",\"quiz\":["), std::string::npos);
}

// The table's programs with no input, and with an example, each walked as its page walks it.
std::vector<WalkCase> walkCases() {
  std::vector<WalkCase> cases;
  for (const Program* program : programs()) {
    cases.push_back(WalkCase{program->name, program->name, ""});
  }
  const std::vector<WalkCase> own{
      {"heapdrill_own", "heapdrill", "5 3 - 8 - -"},
      {"heapdrill_999_values", "heapdrill", countingDown(999, 999)},
      {"orchard_own_seed", "orchard", "--seed 12"},
      {"orchard_query_and_deletion", "orchard", "50 40 --keys 50 30 70 20 40 60 80"},
      {"orchard_99_keys", "orchard", "--keys " + countingDown(99, 99)},
      {"mirrorword_own", "mirrorword", "racecar"},
      {"pilecap_own", "pilecap", "1 2 pop 3 pop pop pop"},
      {"pileclone_no_values", "pileclone", "-"},
      {"chainwalk_own", "chainwalk", "3 -1 2147483647"},
      {"ringsort_50_values", "ringsort", countingDown(25, 50)},
      {"sapling_keys", "sapling", "--keys 5 3 5 8"},
      {"addrshow_own", "addrshow", "-2147483648"},
  };
  cases.insert(cases.end(), own.begin(), own.end());
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Playground, PlaygroundWalkAsThePageHoldsIt, testing::ValuesIn(walkCases()),
                         [](const testing::TestParamInfo<WalkCase>& param) {
                           return std::string(param.param.name);
                         });

// --- Refusals ---

class PlaygroundRefusal : public testing::TestWithParam<WalkCase> {};

// A refused input gets exactly the line the console writes first on standard error for
// `walkthrough --html PROGRAM ARGS`, less its "walkthrough: " (the learner typed no such
// command), and nothing of a walk; with no walk shown before, nothing is said of one.
TEST_P(PlaygroundRefusal, IsTheConsolesFirstLineOfStandardError) {
  const WalkCase& c = GetParam();
  std::vector<std::string> command{"--html", c.program};
  const std::vector<std::string> args = argumentsOf(c.input);
  command.insert(command.end(), args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run(command, out, err, 7), badUse);
  const std::string firstLine = err.str().substr(0, err.str().find('\n'));
  ASSERT_EQ(firstLine.rfind("walkthrough: ", 0), 0U) << err.str();

  Playground playground;
  const std::string& json = playground.walkJson(c.program, c.input, 7);
  EXPECT_EQ(json, "{\"refusal\":" + jsonString(firstLine.substr(13)) + ",\"kept\":\"\"}");
  EXPECT_FALSE(playground.last().walk) << "a refusal keeps no walk";
}

INSTANTIATE_TEST_SUITE_P(
    Playground, PlaygroundRefusal,
    testing::Values(WalkCase{"not_a_number", "chainwalk", "4 four"},
                    WalkCase{"past_32_bits", "ringsort", "1 2147483648"},
                    WalkCase{"below_32_bits", "addrshow", "-2147483649"},
                    WalkCase{"too_many_values", "ringsort", countingDown(51, 51)},
                    WalkCase{"too_many_commands", "heapdrill", countingDown(2001, 2001)},
                    WalkCase{"pop_for_heapdrill", "heapdrill", "4 pop"},
                    WalkCase{"word_of_51_letters", "mirrorword", std::string(51, 'a')},
                    WalkCase{"two_words", "mirrorword", "noon level"},
                    WalkCase{"seed_without_number", "orchard", "--seed"},
                    WalkCase{"keys_without_keys", "sapling", "--keys"},
                    WalkCase{"seed_and_keys", "orchard", "--seed 3 --keys 1 2"},
                    WalkCase{"unknown_program", "heapsort", "1 2"},
                    WalkCase{"nul_among_numbers", "heapdrill", std::string("1 \0 2 3", 7)}),
    [](const testing::TestParamInfo<WalkCase>& param) { return std::string(param.param.name); });

// After a refusal the page goes on showing the walk before it: what it says names that walk,
// so that the refused input can stay in the field with the list on its program.
TEST(PlaygroundRefusalKept, SaysTheWalkShownIsStillTheOneBefore) {
  Playground playground;
  playground.walkJson("pilecap", "1 2", 7);
  const std::string json = playground.walkJson("heapdrill", "5 x", 7);
  EXPECT_NE(json.find(",\"kept\":\"The walk shown is still the one before: pilecap 1 2.\"}"),
            std::string::npos)
      << json;
  EXPECT_EQ(json.find("walkthrough: "), std::string::npos) << json;
}

// --- The input's bound, and bytes the console could not be given ---

// The page's input is taken up to inputLimit bytes, and past it refused in one line, as the
// console refuses, before anything is read; input of white space alone walks the program's own
// scenario, so the bound is tried on "5" and spaces.
TEST(PlaygroundInputLimit, TakesTheInputUpToTheBoundAndRefusesItPast) {
  const auto padded = [](std::size_t size) { return "5" + std::string(size - 1, ' '); };
  const Walked at = walkOf("heapdrill", padded(inputLimit), 7);
  ASSERT_TRUE(at.walk) << at.refusal;
  EXPECT_EQ(at.args, (std::vector<std::string>{"5"}));
  for (const std::size_t size : {inputLimit + 1, std::size_t{1'400'000}}) {
    const Walked past = walkOf("heapdrill", padded(size), 7);
    EXPECT_FALSE(past.walk);
    EXPECT_EQ(past.refusal, "heapdrill: the input is " + std::to_string(size) +
                                " bytes long, and the playground takes at most " +
                                std::to_string(inputLimit));
  }
}

// A byte no printable ASCII character, a NUL among them, is taken whole where the program
// takes it (mirrorword's letters) and refused as the console refuses it elsewhere; the page's
// title, as the --html page's, writes it as its hex code.
TEST(PlaygroundOddBytes, AreTakenWholeAndTheTitleIsTheHtmlPagesTitle) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"\xc3\xa9", "\\xc3\\xa9"}, {std::string("\0abc", 4), "\\x00abc"}};
  for (const auto& [word, shown] : cases) {
    const Walked walked = walkOf("mirrorword", word, 7);
    ASSERT_TRUE(walked.walk) << walked.refusal;
    EXPECT_EQ(walked.args, (std::vector<std::string>{word}));
    EXPECT_EQ(walked.title, "walkthrough --html mirrorword " + shown);
    const std::string page = walkfixture::walk({"--html", "mirrorword", word}, 7);
    EXPECT_NE(page.find("<title>" + walked.title + "</title>"), std::string::npos);
  }
}

// --- Where a new walk opens ---

struct OpeningCase {
  const char* name;
  const char* beforeProgram; // the walk shown before, or none
  const char* beforeInput;
  const char* program;
  const char* input;
  std::size_t asked;     // the step asked for, 0 for none
  std::size_t operation; // the operation whose heading it opens at, with no step asked
};

void PrintTo(const OpeningCase& c, std::ostream* out) {
  *out << c.name;
}

class PlaygroundOpening : public testing::TestWithParam<OpeningCase> {};

// A new walk opens at step 1, or where its input begins with the operations of the walk shown
// before, at the heading of the first operation that differs; a step asked for opens it there,
// and a step past its end at its last step, said in a sentence.
TEST_P(PlaygroundOpening, OpensAtTheStepALearnerExpects) {
  const OpeningCase& c = GetParam();
  Playground playground;
  if (c.beforeProgram != nullptr) {
    playground.walkJson(c.beforeProgram, c.beforeInput, 7);
    ASSERT_TRUE(playground.last().walk);
    // The walk before was shown at a step of its own, which does not carry over.
    playground.walkJson(c.beforeProgram, c.beforeInput, 7, 9);
  }
  const std::string json = playground.walkJson(c.program, c.input, 7, c.asked);
  ASSERT_TRUE(playground.last().walk) << json;
  const Walk& walk = *playground.last().walk;
  ASSERT_LT(c.operation, walk.operations.size());
  std::size_t step = walk.operations[c.operation].first + 1;
  std::string said;
  if (c.asked > walk.steps.size()) {
    step = walk.steps.size();
    said = "The walk has " + countOf(walk.steps.size(), "step") + ", so step " +
           std::to_string(c.asked) + " is past its end: its last step is shown.";
  } else if (c.asked > 0) {
    step = c.asked;
  }
  EXPECT_NE(
      json.find(",\"opensAt\":" + std::to_string(step) + ",\"said\":" + jsonString(said) + "}"),
      std::string::npos)
      << json.substr(json.find(",\"opensAt\""));
}

INSTANTIATE_TEST_SUITE_P(
    Playground, PlaygroundOpening,
    testing::Values(
        OpeningCase{"first_walk", nullptr, "", "heapdrill", "5 3 8 1", 0, 0},
        OpeningCase{"two_removals_added", "heapdrill", "5 3 8 1", "heapdrill", "5 3 8 1 - -", 0, 4},
        OpeningCase{"third_value_changed", "heapdrill", "5 3 8 1", "heapdrill", "5 3 9 1", 0, 2},
        OpeningCase{"other_values", "heapdrill", "5 3 8 1", "heapdrill", "7 2", 0, 0},
        OpeningCase{"same_input_again", "heapdrill", "5 3 8 1", "heapdrill", "5 3 8 1", 0, 0},
        OpeningCase{"shorter_input", "heapdrill", "5 3 8 1", "heapdrill", "5 3", 0, 0},
        OpeningCase{"other_program", "pilecap", "5 3", "heapdrill", "5 3 8", 0, 0},
        OpeningCase{"value_pushed", "pilecap", "1 2", "pilecap", "1 2 3", 0, 3},
        OpeningCase{"count_in_the_words", "sapling", "--keys 5 3", "sapling", "--keys 5 3 8", 0, 0},
        OpeningCase{"step_asked", "heapdrill", "5 3 8 1", "heapdrill", "5 3 8 1 - -", 3, 0},
        OpeningCase{"last_step_asked", nullptr, "", "ringsort", "4 2 4 1 3", 999, 0}),
    [](const testing::TestParamInfo<OpeningCase>& param) { return std::string(param.param.name); });

// --- The quiz ---

// How a quiz is answered: every question right, every one wrong (where it can be), or the first
// one malformed before its right answer.
enum class Answering { right, wrong, malformedFirst };

struct QuizCase {
  std::string name;
  const Program* program;
  Answering answering;
};

void PrintTo(const QuizCase& c, std::ostream* out) {
  *out << c.name;
}

class PlaygroundQuiz : public testing::TestWithParam<QuizCase> {};

// The questions come in the order, before the steps and about the steps the console's answer
// sheet of --quiz --every-step gives, each asked before the heading of its operation.
TEST_P(PlaygroundQuiz, QuestionsComeInTheAnswerSheetsOrderAtItsSteps) {
  const Walked walked = walkOf(GetParam().program->name, "", 7);
  ASSERT_TRUE(walked.walk) << walked.refusal;
  const Walk& walk = *walked.walk;
  std::ostringstream sheet;
  writeAnswerSheet(sheet, walk, "it", true);
  const std::string text = sheet.str();
  std::size_t from = 0;
  for (std::size_t i = 0; i < walked.quiz.size(); ++i) {
    const Asked& asked = walked.quiz[i];
    const Question& question = *walk.steps[asked.index].question;
    std::ostringstream entry;
    say(entry, "Question " + std::to_string(i + 1) + ", asked before step " +
                   std::to_string(asked.askedBefore) + ", about step " +
                   std::to_string(asked.answerAt) + ":");
    say(entry, question.ask + " (" + formOf(question) + ")", "  ");
    const std::size_t at = text.find(entry.str(), from);
    ASSERT_NE(at, std::string::npos) << entry.str() << "\n" << text;
    from = at + entry.str().size();
    ASSERT_LT(asked.operation, walk.operations.size());
    EXPECT_EQ(walk.operations[asked.operation].first + 1, asked.askedBefore);
  }
  EXPECT_NE(text.find(walked.quiz.empty() ? "The walk asks no question."
                                          : "In all, " + countOf(walked.quiz.size(), "question"),
                      from),
            std::string::npos)
      << text;
}

// Answered through the playground and through the console's --quiz --every-step with the same
// answers, the quiz says the same lines: each question, its verdict (after a malformed answer,
// the line that asks again), and at the end the same score.
TEST_P(PlaygroundQuiz, VerdictsAndScoreAreTheConsolesLines) {
  const QuizCase& c = GetParam();
  Playground playground;
  playground.walkJson(c.program->name, "", 7);
  const Walked& walked = playground.last();
  ASSERT_TRUE(walked.walk) << walked.refusal;
  std::string typed;
  std::ostringstream expected; // what the console writes of each question, in order
  std::size_t right = 0;
  for (std::size_t i = 0; i < walked.quiz.size(); ++i) {
    const Question& question = *walked.walk->steps[walked.quiz[i].index].question;
    const int number = static_cast<int>(i);
    say(expected, "Question: " + question.ask);
    const std::string prompt = "answer (" + formOf(question) + ") >\n";
    expected << prompt;
    if (c.answering == Answering::malformedFirst && i == 0) {
      const Verdict malformed = playground.answer(number, "maybe?");
      EXPECT_EQ(malformed.verdict, "malformed");
      sayLines(expected, malformed.lines);
      expected << prompt;
      typed += "maybe?\n";
    }
    const std::optional<std::string> wrong = walkfixture::wrongAnswer(question);
    const bool answersWrong = c.answering == Answering::wrong && wrong;
    const std::string answer = answersWrong ? *wrong : question.answer;
    typed += answer + "\n";
    const Verdict verdict = playground.answer(number, answer);
    EXPECT_EQ(verdict.verdict, answersWrong ? "wrong" : "right") << question.ask;
    sayLines(expected, verdict.lines);
    expected << "\n";
    right += answersWrong ? 0 : 1;
  }
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(run({"--quiz", "--every-step", c.program->name}, in, out, err, 7), 0) << err.str();
  const std::string console = out.str();
  // Each question's part of the console's output is the one the playground's lines make.
  std::istringstream parts(expected.str());
  std::size_t from = 0;
  std::string part;
  for (std::string line; std::getline(parts, line);) {
    part += line + "\n";
    if (line.empty()) {
      const std::size_t at = console.find(part, from);
      ASSERT_NE(at, std::string::npos) << part << "\n--- not found in ---\n" << console;
      from = at + part.size();
      part.clear();
    }
  }
  const Score score = playground.score();
  EXPECT_EQ(score.right, right);
  EXPECT_EQ(score.asked, walked.quiz.size());
  std::ostringstream scoreText;
  sayLines(scoreText, score.lines);
  ASSERT_GE(console.size(), scoreText.str().size());
  EXPECT_EQ(console.substr(console.size() - scoreText.str().size()), scoreText.str());
  EXPECT_EQ(playground.scoreJson(), "{\"right\":" + std::to_string(right) +
                                        ",\"asked\":" + std::to_string(walked.quiz.size()) +
                                        ",\"skipped\":0,\"lines\":" + jsonList(score.lines) + "}");
}

std::vector<QuizCase> quizCases() {
  std::vector<QuizCase> cases;
  for (const Program* program : programs()) {
    const std::string name = program->name;
    cases.push_back(QuizCase{name + "_right", program, Answering::right});
    cases.push_back(QuizCase{name + "_wrong", program, Answering::wrong});
    cases.push_back(QuizCase{name + "_malformed_first", program, Answering::malformedFirst});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Playground, PlaygroundQuiz, testing::ValuesIn(quizCases()),
                         [](const testing::TestParamInfo<QuizCase>& param) {
                           return param.param.name;
                         });

// A question counts toward the score once: answered again, right or wrong, it is judged but
// not counted; a malformed answer never counts; a reset, or a new walk, forgets the answers.
TEST(PlaygroundScore, CountsEachQuestionOnceAndForgetsOnResetAndNewWalk) {
  Playground playground;
  playground.walkJson("heapdrill", "", 0);
  const Walked& walked = playground.last();
  ASSERT_GE(walked.quiz.size(), 2U);
  const Question& first = *walked.walk->steps[walked.quiz[0].index].question;
  const std::optional<std::string> wrong = walkfixture::wrongAnswer(first);
  ASSERT_TRUE(wrong);
  EXPECT_EQ(playground.answer(0, "seven").verdict, "malformed");
  EXPECT_EQ(playground.score().asked, 0U);
  EXPECT_EQ(playground.answer(0, *wrong).verdict, "wrong");
  EXPECT_EQ(playground.answer(0, first.answer).verdict, "right");
  EXPECT_EQ(playground.score().asked, 1U);
  EXPECT_EQ(playground.score().right, 0U) << "the first answer counted";
  EXPECT_EQ(playground.score().lines,
            (std::vector<std::string>{"0 of 1 right", "Missed:",
                                      "  step " + std::to_string(walked.quiz[0].answerAt) + ": " +
                                          first.ask}));
  playground.quizReset();
  EXPECT_EQ(playground.score().asked, 0U);
  EXPECT_EQ(playground.answer(0, first.answer).verdict, "right");
  EXPECT_EQ(playground.score().right, 1U);
  playground.walkJson("heapdrill", "", 0);
  EXPECT_EQ(playground.score().asked, 0U);
  // A question past the quiz, or before it, is no question.
  const int past = static_cast<int>(walked.quiz.size());
  for (const int question : {past, -1}) {
    EXPECT_EQ(playground.answer(question, "1").verdict, "");
    EXPECT_EQ(playground.answerJson(question, "1").rfind("{\"error\":", 0), 0U);
  }
  EXPECT_EQ(playground.score().asked, 0U);
}

// Questions on the steps up to the furthest the page has shown that were never answered (Last,
// the slider, End or a link past them) are counted as skipped and named among those missed;
// answered later, they are skipped no longer.
TEST(PlaygroundScore, CountsTheQuestionsPassedAsSkippedAndNamesThem) {
  Playground playground;
  playground.walkJson("heapdrill", "5 3 8 1 -", 7);
  const Walked& walked = playground.last();
  ASSERT_EQ(walked.quiz.size(), 5U);
  const auto answerRight = [&](std::size_t k) {
    const Question& question = *walked.walk->steps[walked.quiz[k].index].question;
    EXPECT_EQ(playground.answer(static_cast<int>(k), question.answer).verdict, "right");
  };
  const std::size_t last = walked.walk->steps.size();
  answerRight(0);
  answerRight(4);
  EXPECT_EQ(playground.score(0).lines, (std::vector<std::string>{"2 of 2 right"}));
  std::vector<std::string> lines{"2 of 2 right, 3 skipped", "Missed:"};
  for (std::size_t k = 1; k < 4; ++k) {
    lines.push_back("  step " + std::to_string(walked.quiz[k].answerAt) +
                    ", skipped: " + walked.walk->steps[walked.quiz[k].index].question->ask);
  }
  const Score score = playground.score(last);
  EXPECT_EQ(score.lines, lines);
  EXPECT_EQ(score.skipped, 3U);
  EXPECT_NE(playground.scoreJson(last).find(",\"skipped\":3,"), std::string::npos);
  // Up to the step that asks the third question, only the second was passed.
  EXPECT_EQ(playground.score(walked.quiz[2].askedBefore).lines[0], "2 of 2 right, 1 skipped");
  answerRight(2);
  EXPECT_EQ(playground.score(last).lines[0], "3 of 3 right, 2 skipped");
}

// A refused walk leaves the walk before it, which the page goes on showing, and its answers.
TEST(PlaygroundScore, ARefusalKeepsTheWalkShownAndItsQuiz) {
  Playground playground;
  playground.walkJson("heapdrill", "5 3 - 8", 0);
  const Walked& walked = playground.last();
  ASSERT_GE(walked.quiz.size(), 2U);
  const std::string answer = walked.walk->steps[walked.quiz[0].index].question->answer;
  EXPECT_EQ(playground.answer(0, answer).verdict, "right");
  EXPECT_EQ(playground.walkJson("heapdrill", "5 pop", 0).rfind("{\"refusal\":", 0), 0U);
  ASSERT_TRUE(playground.last().walk);
  EXPECT_EQ(playground.last().args, (std::vector<std::string>{"5", "3", "-", "8"}));
  EXPECT_EQ(playground.score().right, 1U);
  const std::string second = walked.walk->steps[walked.quiz[1].index].question->answer;
  EXPECT_EQ(playground.answer(1, second).verdict, "right");
  EXPECT_EQ(playground.score().right, 2U);
}

// The JSON of a verdict holds its lines as the page shows them.
TEST(PlaygroundScore, AVerdictsJsonHoldsItsLines) {
  Playground playground;
  playground.walkJson("addrshow", "", 0);
  ASSERT_FALSE(playground.last().quiz.empty());
  const Question& question =
      *playground.last().walk->steps[playground.last().quiz[0].index].question;
  EXPECT_EQ(playground.answerJson(0, "<b>"), "{\"verdict\":\"malformed\",\"lines\":[" +
                                                 jsonString(malformedLine(question, "<b>")) + "]}");
  EXPECT_EQ(playground.answerJson(0, question.answer),
            "{\"verdict\":\"right\",\"lines\":[\"Right.\"]}");
}

// --- A seed from the clock ---

class PlaygroundSeedFromTheClock : public testing::TestWithParam<const char*> {};

// A walk that draws its keys from the clock names its seed in the arguments walked, and those
// arguments make the same walk again whatever the clock says; a seed or keys given are kept as
// given.
TEST_P(PlaygroundSeedFromTheClock, EndsTheArgumentsAndMakesTheSameWalkAgain) {
  const std::string program = GetParam();
  const Walked drawn = walkOf(program, "", 4242);
  ASSERT_TRUE(drawn.walk) << drawn.refusal;
  EXPECT_EQ(drawn.args, (std::vector<std::string>{"--seed", "4242"}));
  std::string again;
  for (const std::string& arg : drawn.args) {
    again += arg + " ";
  }
  const Walked replayed = walkOf(program, again, 99);
  ASSERT_TRUE(replayed.walk) << replayed.refusal;
  EXPECT_EQ(replayed.args, drawn.args);
  EXPECT_EQ(replayed.data, drawn.data);
  EXPECT_EQ(replayed.opening, drawn.opening);
  EXPECT_NE(walkOf(program, "", 4243).data, drawn.data) << "the clock's seed was not taken";
  EXPECT_EQ(walkOf(program, "--seed 5", 4242).args, (std::vector<std::string>{"--seed", "5"}));
  EXPECT_EQ(walkOf(program, "--keys 5 3 8", 4242).args,
            (std::vector<std::string>{"--keys", "5", "3", "8"}));
}

// A clock past 31 bits (the page's milliseconds) still gives a seed the command line takes:
// the arguments the walk names, given to `walkthrough` or walked again, make the same walk.
TEST_P(PlaygroundSeedFromTheClock, PastThirtyOneBitsStillGivesASeedTheCommandLineTakes) {
  const std::string program = GetParam();
  for (const std::uint32_t clock : {2147483648U, 3802714774U, 4294967295U}) {
    SCOPED_TRACE(clock);
    const Walked drawn = walkOf(program, "", clock);
    ASSERT_TRUE(drawn.walk) << drawn.refusal;
    ASSERT_EQ(drawn.args.size(), 2U);
    std::vector<std::string> command{"--html", program};
    command.insert(command.end(), drawn.args.begin(), drawn.args.end());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run(command, out, err, 1), 0) << err.str();
    const Walked replayed = walkOf(program, drawn.args[0] + " " + drawn.args[1], 99);
    ASSERT_TRUE(replayed.walk) << replayed.refusal;
    EXPECT_EQ(replayed.data, drawn.data);
  }
}

INSTANTIATE_TEST_SUITE_P(Playground, PlaygroundSeedFromTheClock,
                         testing::Values("orchard", "sapling"));

// Every reading of a clock, in seconds or milliseconds, gives a seed that --seed takes.
TEST(PlaygroundSeedFromTheClock, EveryClockReadingGivesASeedTheCommandLineTakes) {
  for (const std::uint64_t clock :
       {std::uint64_t{0}, std::uint64_t{2147483647}, std::uint64_t{2147483648},
        std::uint64_t{4294967295}, std::uint64_t{1767225600123}, ~std::uint64_t{0}}) {
    const Arguments read =
        readArguments("orchard", {"--seed", std::to_string(seedOfClock(clock))}, true, 0);
    EXPECT_EQ(read.refusal, "") << clock;
    EXPECT_EQ(read.seed, seedOfClock(clock));
  }
}

// --- The shell page ---

// The shell page is the --html page of heapdrill's example with the playground's parts added:
// taken out again (the controls, the opening's name, the place of the operations and
// the quiz's panel in the viewer, the style, the marker and the script), the page is the
// --html page itself, byte for byte.
TEST(PlaygroundShell, IsTheHtmlPageOfHeapdrillsExampleWithThePlaygroundsParts) {
  const Program& heapdrill = *findProgram("heapdrill");
  const std::string page =
      walkfixture::walk({"--html", "heapdrill", "4", "9", "1", "7", "3", "-"}, 0);
  std::string shell = shellPage();
  const auto takeOut = [&shell](const std::string& part, const std::string& instead = "") {
    const std::size_t at = shell.find(part);
    ASSERT_NE(at, std::string::npos) << part;
    EXPECT_EQ(shell.find(part, at + 1), std::string::npos) << "twice: " << part;
    shell.replace(at, part.size(), instead);
  };
  takeOut(controlsHtml(heapdrill) + "<header id=\"walk-opening\"><h1>", "<header><h1>");
  takeOut(viewerHtml(operationsHtml, quizPanelHtml()), viewerHtml());
  takeOut(std::string(moduleMarker) + "\n<script>\n" + playgroundScript + "</script>\n</body>",
          "</body>");
  takeOut(std::string(pageStyle) + playgroundStyle + "</style>",
          std::string(pageStyle) + "</style>");
  EXPECT_EQ(shell, page);
}

// The shell page holds every element the playground's script looks for, each once.
TEST(PlaygroundShell, HoldsEachElementThePlaygroundsScriptLooksForOnce) {
  const std::string shell = shellPage();
  for (const char* element :
       {"<form id=\"playground\" aria-label=\"Walk your own input\">",
        "<label for=\"program\">Program</label><select id=\"program\">",
        "<label for=\"input\">Input</label><input id=\"input\" type=\"text\" autocomplete=\"off\"",
        "<span id=\"input-form\">",
        "<button id=\"walk\" type=\"submit\">Walk</button>",
        "<p id=\"refusal\" role=\"alert\"></p>",
        "<p id=\"notice\" role=\"status\">",
        "<label><input id=\"quiz\" type=\"checkbox\"> Quiz",
        "<section id=\"quiz-panel\" aria-label=\"Question\" hidden>",
        "<p id=\"question\">",
        "<form id=\"answer-form\">",
        "<label for=\"answer\">Answer</label><input id=\"answer\"",
        "<button type=\"submit\" id=\"answer-button\">Answer</button>",
        "<div id=\"choices\">",
        "<p id=\"verdict\" role=\"status\">",
        "<p id=\"score\" role=\"status\">",
        "<p id=\"module-error\" role=\"alert\"></p>",
        "<header id=\"walk-opening\">",
        "<section id=\"operations\" aria-label=\"Operations\" hidden>",
        "<div id=\"operation-controls\"></div>",
        "<button id=\"undo\" type=\"button\">Undo</button>",
        "<p id=\"operation-refusal\" role=\"alert\"></p>",
        "<!-- walkthrough module -->"}) {
    const std::size_t at = shell.find(element);
    EXPECT_NE(at, std::string::npos) << element;
    EXPECT_EQ(shell.find(element, at + 1), std::string::npos) << "twice: " << element;
  }
  for (const Program* program : programs()) {
    EXPECT_NE(shell.find("<option value=\"" + std::string(program->name) + "\""), std::string::npos)
        << program->name;
  }
}

} // namespace
