// What --step and --quiz do with their input: every prompt, however long the form of answer it
// names, stays within 80 columns, wrapped as the rest of the console is, with ">" on its last
// line; and a read that fails (standard input a directory) is reported as a failure to read,
// with a line on standard error and its own exit status, where the input's end quits quietly.
#include "tests/support/command_line_runs.hpp"
#include "tests/support/unreadable_input.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using walkfixture::expectFitsConsole;

// A command line of --step or --quiz and the lines typed at it.
struct PromptCase {
  const char* name;
  std::vector<std::string> args;
  std::string typed;
};

void PrintTo(const PromptCase& c, std::ostream* os) {
  *os << c.name;
}

// The 50 letters mirrorword's longest word may hold, all distinct: its quiz's letter choices are
// as many as they can be.
const std::string fiftyLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";

std::vector<PromptCase> promptCases() {
  return {
      {"quiz_of_24_letters", {"--quiz", "mirrorword", fiftyLetters.substr(0, 24)}, "x\n"},
      {"quiz_of_50_letters", {"--quiz", "mirrorword", fiftyLetters}, "x\n"},
      {"quiz_of_50_letters_every_step",
       {"--quiz", "--every-step", "mirrorword", fiftyLetters},
       "x\nq\n"},
      {"step_quiz_of_50_letters", {"--step", "--quiz", "mirrorword", fiftyLetters}, "x\n\n\n\n"},
      {"step_quiz_of_a_tree",
       {"--step", "--quiz", "--every-step", "orchard", "--seed", "7"},
       "left\n\n\nl\n"},
      {"step_alone", {"--step", "heapdrill"}, "\nb\nl\n"},
  };
}

class Prompt : public testing::TestWithParam<PromptCase> {};

// Each prompt is the text from the line before "answer (" or the step prompt's "Enter:" to its
// ">", which the input's line break follows.
TEST_P(Prompt, EveryPromptIsWrappedWithinTheConsoleWithItsMarkOnItsLastLine) {
  std::istringstream in(GetParam().typed);
  std::ostringstream out;
  std::ostringstream err;
  walkthrough::run(GetParam().args, in, out, err, 1);
  EXPECT_EQ(err.str(), "");
  const std::string text = out.str();
  expectFitsConsole(text, GetParam().name);
  std::size_t prompts = 0;
  for (const std::string start : {"answer (", "Enter: next"}) {
    for (std::size_t at = text.find(start); at != std::string::npos;
         at = text.find(start, at + 1)) {
      ++prompts;
      const std::size_t mark = text.find(" >\n", at);
      ASSERT_NE(mark, std::string::npos) << text.substr(at);
      const std::string prompt = text.substr(at, mark + 2 - at);
      // A line of the prompt is never ">" alone, and its further lines are indented.
      EXPECT_EQ(prompt.find("\n>"), std::string::npos) << prompt;
      EXPECT_EQ(walkfixture::oneLine(prompt).find('\n'), std::string::npos) << prompt;
    }
  }
  EXPECT_GT(prompts, 0U) << text;
}

INSTANTIATE_TEST_SUITE_P(Prompts, Prompt, testing::ValuesIn(promptCases()),
                         [](const testing::TestParamInfo<PromptCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(Prompt, ALongFormOfAnswerIsWrappedBetweenItsChoices) {
  const std::string out = walkfixture::walk({"--quiz", "mirrorword", fiftyLetters.substr(0, 24)});
  const std::string joined = walkfixture::oneLine(out);
  EXPECT_NE(joined.find("answer (a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, "
                        "v, w or x) >"),
            std::string::npos)
      << out;
}

// A command line of --step, --quiz or --live, read from an input that fails or one that ends.
struct ReadCase {
  const char* name;
  std::vector<std::string> args;
  std::string before; // what is read before the failure, or the end
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<ReadCase> readCases() {
  return {
      {"step", {"--step", "orchard", "--seed", "7"}, ""},
      {"step_after_two_commands", {"--step", "--every-step", "pilecap"}, "n\nb\n"},
      {"quiz", {"--quiz", "pilecap"}, ""},
      {"quiz_after_an_answer", {"--quiz", "heapdrill"}, "1\n"},
      {"step_quiz", {"--step", "--quiz", "heapdrill"}, "1\n\n"},
      {"live", {"--live", "pilecap", "-"}, ""},
      {"live_after_two_operations", {"--live", "--every-step", "pilecap", "-"}, "push 5\nu\n"},
  };
}

class ReadFailure : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadFailure, IsReportedOnStandardErrorWithItsOwnStatus) {
  unreadable::Input failing(GetParam().before);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(walkthrough::run(GetParam().args, failing.in, out, err, 1), walkthrough::inputFailed);
  EXPECT_EQ(err.str(), "walkthrough: reading the input failed\n");
  // The quiz did not end: no score is given as if it had.
  EXPECT_EQ(out.str().find(" right\n"), std::string::npos) << out.str();
  expectFitsConsole(out.str(), GetParam().name);
}

TEST_P(ReadFailure, TheInputsEndQuitsQuietlyWhereAFailureWouldBeReported) {
  std::istringstream ended(GetParam().before);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(walkthrough::run(GetParam().args, ended, out, err, 1), 0);
  EXPECT_EQ(err.str(), "");
  const bool quizzed = GetParam().args[0] == "--quiz" || GetParam().args[1] == "--quiz";
  EXPECT_EQ(out.str().find(" right\n") != std::string::npos, quizzed) << out.str();
}

// What was shown before the failure stays shown: the steps the commands read led to.
TEST_P(ReadFailure, WhatWasShownBeforeTheFailureIsKept) {
  unreadable::Input failing(GetParam().before);
  std::istringstream ended(GetParam().before);
  std::ostringstream failedOut;
  std::ostringstream endedOut;
  std::ostringstream err;
  walkthrough::run(GetParam().args, failing.in, failedOut, err, 1);
  walkthrough::run(GetParam().args, ended, endedOut, err, 1);
  const std::string shown = endedOut.str().substr(0, failedOut.str().size());
  EXPECT_EQ(failedOut.str(), shown);
  EXPECT_GT(failedOut.str().size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReadFailure, testing::ValuesIn(readCases()),
                         [](const testing::TestParamInfo<ReadCase>& param) {
                           return std::string(param.param.name);
                         });

} // namespace
