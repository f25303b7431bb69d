// Tests of what every walk records, whatever its program: each step cites code that exists (the
// header, an operation defined in it, and a step its comments number), every step drawn by
// --every-step fits the console, the plain mode numbers a step as every mode does, and no question
// of a quiz asks what a result shown before it stated.
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/page/code_listing.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

// What a header says of one operation: whether it defines it, and the steps its comments number.
struct Operation {
  bool defined = false;
  std::set<int> steps;
};

// Returns the lines of the file at `path` from the project root; none when it cannot be read.
std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(std::string(PROJECT_ROOT) + "/" + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  return lines;
}

// Finds the definition of `name` in `lines` as the page's listings find it (definesOperation: a
// line at column 0 that starts with "inline", or follows a "template" line, and names it), its
// body running to the first line that is "}". Collects the steps its comments number.
Operation findOperation(const std::vector<std::string>& lines, const std::string& name) {
  Operation operation;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!definesOperation(lines, i, name)) {
      continue;
    }
    operation.defined = true;
    for (std::size_t j = i + 1; j < lines.size() && lines[j] != "}"; ++j) {
      if (const int step = stepCommentNumber(lines[j]); step > 0) {
        operation.steps.insert(step);
      }
    }
  }
  return operation;
}

// A walk to record: a program and its arguments.
struct WalkCase {
  std::string name;
  std::vector<std::string> args;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
  *out << c.name;
}

// Every program of the table with its default walk, then walks that reach the other paths of
// the operations: the seeds and the arguments that reach them.
const std::vector<WalkCase>& walkCases() {
  static const std::vector<WalkCase> cases = [] {
    std::vector<WalkCase> all;
    for (const Program* program : programs()) {
      all.push_back(WalkCase{program->name, {program->name}});
    }
    const std::vector<WalkCase> paths{
        {"orchard_seed_7", {"orchard", "--seed", "7"}},
        {"orchard_climb", {"orchard", "--seed", "7", "199", "-5"}},
        {"orchard_equal_keys", {"orchard", "--seed", "2", "87", "87"}},
        {"heapdrill_descending", {"heapdrill", "9", "8", "7", "6", "5", "4", "3", "2", "1"}},
        {"heapdrill_equal", {"heapdrill", "1", "2", "2", "3"}},
        {"mirrorword_not", {"mirrorword", "Level"}},
        {"sapling_seed_0", {"sapling", "--seed", "0"}},
        {"orchard_own_keys", {"orchard", "--keys", "50", "30", "70", "60", "70"}},
        {"sapling_own_keys", {"sapling", "--keys", "5", "3", "5"}},
        {"heapdrill_script", {"heapdrill", "-", "3", "1", "2", "-", "-"}},
        {"pilecap_script", {"pilecap", "1", "2", "3", "4", "5", "6", "7", "8", "9", "pop"}},
        {"pileclone_own", {"pileclone", "4", "-4"}},
        {"chainwalk_own", {"chainwalk", "7"}},
        {"ringsort_own", {"ringsort", "2", "2", "1"}},
        {"addrshow_own", {"addrshow", "-2147483648"}},
    };
    all.insert(all.end(), paths.begin(), paths.end());
    return all;
  }();
  return cases;
}

// Records the walk of `args` (program first) with the program's own record function.
Walk recordWalk(const std::vector<std::string>& args) {
  const Program* program = findProgram(args[0]);
  EXPECT_NE(program, nullptr) << args[0];
  if (program == nullptr || program->record == nullptr) {
    ADD_FAILURE() << args[0] << " records no steps";
    return Walk{};
  }
  const Recorded recorded =
      program->record(std::vector<std::string>(args.begin() + 1, args.end()), 1);
  EXPECT_TRUE(recorded.walk) << recorded.refusal;
  return recorded.walk ? *recorded.walk : Walk{};
}

class EveryWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(EveryWalk, CitesOnlyOperationsItsHeaderDefinesAndStepsTheirCommentsNumber) {
  const Walk recorded = recordWalk(GetParam().args);
  ASSERT_FALSE(recorded.steps.empty());
  std::map<std::string, std::vector<std::string>> headers;
  for (const Step& step : recorded.steps) {
    const Citation& cited = step.citation;
    ASSERT_FALSE(cited.header.empty()) << step.words;
    ASSERT_FALSE(cited.operation.empty()) << step.words;
    if (headers.count(cited.header) == 0) {
      headers[cited.header] = linesOf(cited.header);
    }
    const std::vector<std::string>& lines = headers[cited.header];
    ASSERT_FALSE(lines.empty()) << cited.header << " cannot be read";
    const Operation operation = findOperation(lines, cited.operation);
    EXPECT_TRUE(operation.defined) << cited.header << " defines no " << cited.operation;
    if (cited.step > 0) {
      EXPECT_EQ(operation.steps.count(cited.step), 1U)
          << cited.header << " " << cited.operation << " numbers no step " << cited.step;
    }
  }
}

TEST_P(EveryWalk, HasLandmarksAndWordsForEveryStep) {
  const Walk recorded = recordWalk(GetParam().args);
  std::size_t landmarks = 0;
  for (const Step& step : recorded.steps) {
    EXPECT_FALSE(step.words.empty()) << citationText(step.citation);
    landmarks += step.landmark ? 1 : 0;
  }
  EXPECT_GT(landmarks, 0U);
}

TEST_P(EveryWalk, EveryStepIsDrawnWithItsCitationWithinTheConsole) {
  std::vector<std::string> args{"--every-step"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const std::string text = walk(args);
  expectFitsConsole(text, GetParam().name);
  const Walk recorded = recordWalk(GetParam().args);
  std::size_t from = 0;
  for (const Step& step : recorded.steps) {
    const std::string line = "\n  code: " + citationText(step.citation) + "\n";
    const std::size_t at = text.find(line, from);
    ASSERT_NE(at, std::string::npos) << line;
    from = at + line.size();
  }
}

// Returns the plain text of `args` (program first), wrapped sentences joined into one line.
std::string plainText(const std::vector<std::string>& args) {
  return oneLine(walk(args));
}

// The plain mode numbers a step as every other mode does: wherever its text names a step by
// number, the number is the step's place among all the steps of the walk, written as
// --every-step writes it, and the step it names is a landmark, the only steps that mode tells.
TEST_P(EveryWalk, ThePlainModeNamesAStepByTheNumberEveryModeGivesIt) {
  const Walk recorded = recordWalk(GetParam().args);
  const StepNumbers numbers(recorded);
  const std::string text = plainText(GetParam().args);
  for (std::size_t at = text.find("Step "); at != std::string::npos;
       at = text.find("Step ", at + 1)) {
    const std::string from = text.substr(at, text.find('\n', at) - at);
    const std::size_t number = std::strtoul(from.c_str() + 5, nullptr, 10);
    ASSERT_GE(number, 1U) << from;
    ASSERT_LE(number, recorded.steps.size()) << from;
    EXPECT_TRUE(recorded.steps[number - 1].landmark) << from;
    const std::string label = sentenceCase(numbers.of(number - 1, false));
    EXPECT_EQ(from.substr(0, label.size()), label) << from;
  }
}

// ---- Questions a step already answered ----

// Returns the whole numbers written in `text`, in order ("-5" is one; the "2" of "x2" is none).
std::vector<std::string> numbersIn(const std::string& text) {
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < text.size();) {
    const bool sign = text[i] == '-' && i + 1 < text.size() &&
                      std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0;
    const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) != 0 || sign;
    const bool afterWord = i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1])) != 0;
    if (!starts || afterWord) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
      ++end;
    }
    numbers.push_back(text.substr(i, end - i));
    i = end;
  }
  return numbers;
}

// Returns the sentences of `words`, each ending at a full stop followed by a space or the end.
std::vector<std::string> sentencesOf(const std::string& words) {
  std::vector<std::string> sentences(1);
  for (std::size_t i = 0; i < words.size(); ++i) {
    sentences.back() += words[i];
    if (words[i] == '.' && (i + 1 == words.size() || words[i + 1] == ' ')) {
      sentences.emplace_back();
      if (i + 1 < words.size()) {
        ++i; // the space after it
      }
    }
  }
  return sentences;
}

// Returns the sentence of `words` that states `answer` of `key` and nothing else: a sentence
// whose numbers are exactly the key and the answer ("The successor of 15 is 17."), or "" where
// none does.
std::string statement(const std::string& words, const std::string& key, const std::string& answer) {
  std::vector<std::string> pair{key, answer};
  std::sort(pair.begin(), pair.end());
  for (const std::string& sentence : sentencesOf(words)) {
    std::vector<std::string> numbers = numbersIn(sentence);
    std::sort(numbers.begin(), numbers.end());
    if (numbers == pair) {
      return sentence;
    }
  }
  return "";
}

// Fails for each question of `walk` that, as --quiz asks it with or without --every-step, asks
// a number a result shown before it already stated of the same key: a landmark shown before the
// question whose words state the answer of a key the question names. `name` names the walk.
void expectNoAnswerGivenAway(const Walk& walk, const std::string& name) {
  for (const bool everyStep : {false, true}) {
    const QuizSteps steps = quizSteps(walk, everyStep);
    std::set<std::size_t> asked; // a question is asked once, before the first step it comes to
    for (std::size_t at = 0; at < steps.shown.size(); ++at) {
      for (const std::size_t index : questionsOf(steps, askedBefore(steps, at))) {
        if (!asked.insert(index).second) {
          continue;
        }
        const Question& question = *walk.steps[index].question;
        const std::vector<std::string> answer = numbersIn(question.answer);
        if (answer.size() != 1 || answer[0] != question.answer) {
          continue; // not a number: a letter, yes or no, or none
        }
        for (const std::string& key : numbersIn(question.ask)) {
          for (std::size_t before = 0; before < at; ++before) {
            const Step& shown = walk.steps[steps.shown[before]];
            const std::string stated =
                shown.landmark ? statement(shown.words, key, question.answer) : "";
            EXPECT_EQ(stated, "") << name << (everyStep ? " --every-step" : "") << ": \""
                                  << question.ask << "\" (" << question.answer
                                  << ") is asked after step " << steps.shown[before] + 1
                                  << " said so";
          }
        }
      }
    }
  }
}

// The finder of statements, on sentences of the walks' own kinds.
TEST(AnswerGivenAway, IsASentenceThatStatesTheAnswerOfTheKeyAndNothingElse) {
  EXPECT_EQ(numbersIn("Step x2 of -5, 17 and 0x1f."), (std::vector<std::string>{"-5", "17", "0"}));
  EXPECT_EQ(statement("The successor of 15 is 17.", "15", "17"), "The successor of 15 is 17.");
  EXPECT_EQ(statement("Found. The successor of 87 is 87.", "87", "87"),
            "The successor of 87 is 87.");
  EXPECT_EQ(statement("The successor of 15 is 17.", "15", "15"), "");
  EXPECT_EQ(statement("Key 3 of 10: 23, linked as the left child of 41.", "3", "10"), "");
  EXPECT_EQ(statement("1 moves up: exchanged with 5 (slot 2), then 3 (slot 1).", "5", "2"), "");
}

TEST_P(EveryWalk, NoQuestionAsksWhatAResultShownBeforeItStated) {
  expectNoAnswerGivenAway(recordWalk(GetParam().args), GetParam().name);
}

// orchard chooses its successor query and its deletion from the tree; for most seeds it chooses
// one key for both, whose successor the query states before the deletion is asked of.
TEST(EveryOrchardSeed, NoQuestionAsksWhatAResultShownBeforeItStated) {
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    expectNoAnswerGivenAway(recordWalk({"orchard", "--seed", std::to_string(seed)}),
                            "orchard --seed " + std::to_string(seed));
  }
}

INSTANTIATE_TEST_SUITE_P(Walks, EveryWalk, testing::ValuesIn(walkCases()),
                         [](const testing::TestParamInfo<WalkCase>& param) {
                           return param.param.name;
                         });

// The finder of operations on a header of its own: a definition, a call that is not one, and the
// numbered steps of the definition's body only.
TEST(CitationFinder, FindsADefinitionAndTheStepsOfItsBodyOnly) {
  const std::vector<std::string> lines{"// 1. not in a body",
                                       "template <typename Watch = common::Unwatched>",
                                       "void swim(std::int32_t k, Watch&& watch = Watch{}) {",
                                       "  // 1. Go up while the parent is greater.",
                                       "  //    (a continued comment is no step)",
                                       "  // 12. A later step.",
                                       "}",
                                       "inline void sink(std::int32_t k) {",
                                       "  swim(k); // 3. a call is no definition of swim",
                                       "  // 2. Go down.",
                                       "}",
                                       "inline void toswim();"};
  const Operation swim = findOperation(lines, "swim");
  EXPECT_TRUE(swim.defined);
  EXPECT_EQ(swim.steps, (std::set<int>{1, 12}));
  const Operation sink = findOperation(lines, "sink");
  EXPECT_TRUE(sink.defined);
  EXPECT_EQ(sink.steps, (std::set<int>{2}));
  EXPECT_FALSE(findOperation(lines, "wim").defined);
  EXPECT_FALSE(findOperation(lines, "toswim").defined); // a declaration only
}

} // namespace
