// Tests that no text walkthrough hands out holds a control byte but the line break, over the
// walks and quizzes of every program on a table of inputs: as each console mode writes them
// (the landmarks, every step, --step, --quiz answered, the answer sheets, a refusal), as the
// --html page holds them (its markup and its step data), as the --svg figures draw them, and as
// the playground's JSON gives them (the walk, every verdict, the score and the refusals).
//
// The walks tell their words with an unbroken space (words.hpp) where the console's wrapping
// must not break a line; it stands for a space, and must leave as one wherever the text goes.
// A control byte is looked for in three forms: the byte itself, a JSON escape of it ("\u001f",
// which a script turns back into the byte), and the hex code printableText writes of it
// ("\x1f", which a page shows as four characters where a space belongs).
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/figures/step_figure.hpp"
#include "walkthrough/playground/playground.hpp"
#include "walkthrough/programs.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;

// --- Finding a control byte ---

// Returns the value of the two hexadecimal digits of `text` at `at`, or nothing where they are
// not two such digits. Constant time.
std::optional<int> hexPair(const std::string& text, std::size_t at) {
  if (at + 2 > text.size()) {
    return std::nullopt;
  }
  int value = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return value;
}

// Tells whether `byte` is a control byte other than the line break.
bool isControl(int byte) {
  return (byte < 0x20 && byte != '\n') || byte == 0x7f;
}

// Returns the length of the control byte that starts at `at` of `text`, in any of its three
// forms (the byte, "\u00XX", "\xXX"), or 0 where none starts there. Constant time.
std::size_t controlAt(const std::string& text, std::size_t at) {
  if (isControl(static_cast<unsigned char>(text[at]))) {
    return 1;
  }
  if (text[at] != '\\' || at + 1 >= text.size()) {
    return 0;
  }
  if (text[at + 1] == 'x') {
    const std::optional<int> byte = hexPair(text, at + 2);
    return byte && isControl(*byte) ? 4 : 0;
  }
  if (text.compare(at + 1, 3, "u00") == 0) {
    const std::optional<int> code = hexPair(text, at + 4);
    return code && isControl(*code) ? 6 : 0;
  }
  return 0;
}

// Fails the test for each control byte of `text` (at most the first three are told, with the
// text around them), `what` saying which text it is. Linear in its length.
void expectNoControlByte(const std::string& text, const std::string& what) {
  std::size_t found = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t length = controlAt(text, at);
    if (length == 0) {
      continue;
    }
    if (++found <= 3) {
      const std::size_t from = at < 30 ? 0 : at - 30;
      ADD_FAILURE() << what << " holds a control byte at " << at << ": "
                    << printableText(text.substr(from, at - from + length + 30));
    }
    at += length - 1;
  }
}

// The checker finds the byte and its two escapes, and passes the line break and text that only
// looks like an escape.
TEST(OutgoingTextChecker, FindsAControlByteInEachFormAndPassesTheLineBreak) {
  for (const std::string& text :
       {std::string("slot\x1f"
                    "1"),
        std::string("a\tb"), std::string("\"slot\\u001f1\""), std::string("slot\\x1f1"),
        std::string("\\u007f"), std::string("\x7f")}) {
    bool found = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
      found = found || controlAt(text, at) > 0;
    }
    EXPECT_TRUE(found) << printableText(text);
  }
  for (const std::string& text :
       {std::string("two\nlines"), std::string("\"\\u000a\\u003c\""), std::string("\\xc3\\xa9"),
        std::string("\\x2"), std::string("\\u0")}) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      EXPECT_EQ(controlAt(text, at), 0U) << printableText(text) << " at " << at;
    }
  }
}

// --- The walks ---

// A walk whose texts are looked at: a name for the test, the program's name and its arguments.
struct TextCase {
  std::string name;
  std::string program;
  std::vector<std::string> args;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

// Returns the walks looked at: each program's default walk, then inputs of a learner's own that
// reach the other words and questions: a heap that sifts both ways and removes from empty, a
// key with no successor, a word that is no palindrome, a stack popped empty and one past its
// cap, a ring whose smallest value changes, a repeated key.
std::vector<TextCase> textCases() {
  std::vector<TextCase> cases;
  for (const Program* program : programs()) {
    cases.push_back(TextCase{std::string(program->name) + "_default", program->name, {}});
  }
  const std::vector<TextCase> own{
      {"heapdrill_slots", "heapdrill", {"5", "3", "8", "1", "-"}},
      {"heapdrill_both_ways", "heapdrill", {"-", "5", "3", "8", "1", "-", "-", "2", "7", "-"}},
      {"orchard_largest_key", "orchard", {"--seed", "7", "188", "188"}},
      {"orchard_climb_and_one_child",
       "orchard",
       {"6", "14", "--keys", "8", "4", "12", "2", "6", "10", "14"}},
      {"mirrorword_not_palindrome", "mirrorword", {"abca"}},
      {"pilecap_empty_and_full",
       "pilecap",
       {"pop", "1", "2", "3", "4", "5", "6", "7", "8", "9", "pop"}},
      {"pileclone_own", "pileclone", {"1", "-2", "3"}},
      {"chainwalk_one", "chainwalk", {"7"}},
      {"ringsort_own", "ringsort", {"3", "1", "2", "1"}},
      {"sapling_repeat", "sapling", {"--keys", "5", "3", "8", "3", "1"}},
      {"addrshow_negative", "addrshow", {"-4"}},
  };
  cases.insert(cases.end(), own.begin(), own.end());
  return cases;
}

class OutgoingText : public testing::TestWithParam<TextCase> {};

// Returns `options`, then the case's program and arguments: a command line of walkthrough.
std::vector<std::string> commandOf(const TextCase& c, const std::vector<std::string>& options) {
  std::vector<std::string> args = options;
  args.push_back(c.program);
  args.insert(args.end(), c.args.begin(), c.args.end());
  return args;
}

// Returns the case's walk, recorded as walkthrough records it with the clock seed 1.
Walk walkOf(const TextCase& c) {
  const Recorded recorded = findProgram(c.program)->record(c.args, 1);
  EXPECT_TRUE(recorded.walk) << recorded.refusal;
  return recorded.walk.value_or(Walk{});
}

// Returns what walkthrough writes, on standard output then standard error, for `args` with
// `typed` as its standard input.
std::string written(const std::vector<std::string>& args, const std::string& typed = "") {
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  run(args, in, out, err, 1);
  return out.str() + err.str();
}

// Returns the answers typed to `walk`'s --quiz (with --every-step where `everyStep`): for each
// question in the order it is asked, a word of no form of answer, then a wrong answer where the
// question has one, else the right one. So every line the quiz can say of an answer is said.
std::string typedAnswers(const Walk& walk, bool everyStep) {
  const QuizSteps steps = quizSteps(walk, everyStep);
  std::set<std::size_t> asked;
  std::string typed;
  for (const std::size_t step : steps.shown) {
    for (const std::size_t index : questionsBefore(steps, step)) {
      if (asked.insert(index).second) {
        const Question& question = *walk.steps[index].question;
        typed += "maybe?\n" + walkfixture::wrongAnswer(question).value_or(question.answer) + "\n";
      }
    }
  }
  return typed;
}

// Returns the commands typed to --step over a walk of `total` steps: one it does not know, the
// next step to the end, and each other command once.
std::string typedCommands(std::size_t total) {
  std::string typed = "zz\n";
  for (std::size_t i = 0; i < total; ++i) {
    typed += "n\n";
  }
  return typed + "b\nO\no\n1\nl\nq\n";
}

// Every console mode writes the walk's words with spaces: its landmarks, every step, --step
// through every step and command, the quiz answered malformed and wrong (the verdicts, the why
// and the score with the questions missed), and both answer sheets.
TEST_P(OutgoingText, EveryConsoleModeWritesNoControlByte) {
  const TextCase& c = GetParam();
  const Walk walk = walkOf(c);
  const std::vector<std::vector<std::string>> modes{
      {}, {"--every-step"}, {"--quiz", "--answers"}, {"--quiz", "--answers", "--every-step"}};
  for (const std::vector<std::string>& mode : modes) {
    expectNoControlByte(written(commandOf(c, mode)), "walkthrough " + commandOf(c, mode)[0]);
  }
  expectNoControlByte(written(commandOf(c, {"--quiz"}), typedAnswers(walk, false)), "--quiz");
  expectNoControlByte(written(commandOf(c, {"--quiz", "--every-step"}), typedAnswers(walk, true)),
                      "--quiz --every-step");
  expectNoControlByte(written(commandOf(c, {"--step"}), typedCommands(walk.steps.size())),
                      "--step");
  expectNoControlByte(
      written(commandOf(c, {"--step", "--every-step"}), typedCommands(walk.steps.size())),
      "--step --every-step");
}

// The page of every step and the page of landmarks, its markup and its step data, and each
// step's figure as --svg writes it, hold the walk's words with spaces.
TEST_P(OutgoingText, PagesAndFiguresHoldNoControlByte) {
  const TextCase& c = GetParam();
  expectNoControlByte(written(commandOf(c, {"--html", "--note", "A teacher's note."})), "--html");
  expectNoControlByte(written(commandOf(c, {"--html", "--landmarks"})), "--html --landmarks");
  expectNoControlByte(written(commandOf(c, {"--svg"})), "--svg");
  const Walk walk = walkOf(c);
  for (std::size_t i = 0; i < walk.steps.size(); ++i) {
    expectNoControlByte(standaloneSvg(walk.steps[i], i + 1, walk.steps.size()),
                        "the figure of step " + std::to_string(i + 1));
  }
}

// Returns the arguments `args` as the playground's one input field holds them.
std::string fieldOf(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) {
    text += (text.empty() ? "" : " ") + arg;
  }
  return text;
}

// The playground's JSON holds the walk's words with spaces: the walk, every verdict it gives
// (malformed, wrong with its why, right, and of a question the walk does not have), the score
// with the questions missed, and a refusal of the program's input.
TEST_P(OutgoingText, PlaygroundJsonHoldsNoControlByte) {
  const TextCase& c = GetParam();
  playground::Playground page;
  expectNoControlByte(page.walkJson(c.program, fieldOf(c.args), 1), "the walk's JSON");
  const std::vector<playground::Asked> quiz = page.last().quiz;
  ASSERT_TRUE(page.last().walk);
  for (std::size_t i = 0; i < quiz.size(); ++i) {
    const Question& question = *page.last().walk->steps[quiz[i].index].question;
    const int number = static_cast<int>(i);
    const std::string what = "the verdicts of question " + std::to_string(i + 1);
    expectNoControlByte(page.answerJson(number, "maybe?"), what);
    expectNoControlByte(page.answerJson(number, walkfixture::wrongAnswer(question).value_or("")),
                        what);
    expectNoControlByte(page.answerJson(number, question.answer), what);
  }
  expectNoControlByte(page.answerJson(static_cast<int>(quiz.size()), "1"), "a question past");
  expectNoControlByte(page.scoreJson(), "the score");
  expectNoControlByte(page.walkJson(c.program, fieldOf(c.args) + " x --seed", 1), "a refusal");
}

INSTANTIATE_TEST_SUITE_P(Walks, OutgoingText, testing::ValuesIn(textCases()),
                         [](const testing::TestParamInfo<TextCase>& param) {
                           return param.param.name;
                         });

// The help (whose phrases are kept on one line by unbroken spaces), a refusal of the command
// line with its usage, and the playground's refusal of a program it does not know hold no
// control byte.
TEST(OutgoingText, HelpAndRefusalsHoldNoControlByte) {
  expectNoControlByte(written({"--help"}), "--help");
  expectNoControlByte(written({"heapsort", "1"}), "an unknown program");
  expectNoControlByte(written({"--svg", "--svg-step", "999", "heapdrill"}), "a step past");
  playground::Playground page;
  expectNoControlByte(page.walkJson("heapsort", "1 2", 1), "the playground's unknown program");
}

} // namespace
