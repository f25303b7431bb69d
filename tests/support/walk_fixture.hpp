// What the tests of walkthrough's parts share, over the step record alone: the checks that a text
// fits an 80-column console in plain ASCII, hand-built parts, the steps of a walk that cite an
// operation, and an answer to a question that is not its answer. The walks recorded through the
// table of programs are in walk_table.hpp, the runs of the command line in command_line_runs.hpp.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace walkfixture {

// Fails the test for each line of `text` wider than 80 columns, holding a byte that is not
// printable ASCII, or ending in a space. Linear in the length of the text: the lines are looked
// at in place, and a line's bytes are judged one by one only when one of them is to be
// reported, so that the many lines of a large walk cost little.
inline void expectFitsConsole(const std::string& text, const std::string& what) {
  const auto unprintable = [](char c) { return c < ' ' || c > '~'; };
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    ++number;
    EXPECT_LE(line.size(), 80U) << what << ", line " << number << ": " << line;
    if (std::any_of(line.begin(), line.end(), unprintable)) {
      for (const char c : line) {
        EXPECT_TRUE(c >= ' ' && c <= '~') << what << ", line " << number << " holds byte "
                                          << static_cast<int>(static_cast<unsigned char>(c));
      }
    }
    EXPECT_TRUE(line.empty() || line.back() != ' ') << what << ", line " << number << " ends in a "
                                                    << "space: '" << line << "'";
  }
}

// The length of the longest line of `text`.
inline std::size_t widestLine(const std::string& text) {
  std::istringstream lines(text);
  std::size_t widest = 0;
  for (std::string line; std::getline(lines, line);) {
    widest = std::max(widest, line.size());
  }
  return widest;
}

// Returns `text` with each sentence wrapped by say() joined back into one line.
inline std::string oneLine(std::string text) {
  for (std::size_t at = text.find("\n  "); at != std::string::npos; at = text.find("\n  ", at)) {
    text.replace(at, 3, " ");
  }
  return text;
}

// Returns a part of shape `shape` named `name` whose cells hold `values`, each linked to the
// next, the last one's link `end` (nullLink, cutOff, elsewhere or an earlier cell's number).
inline walkthrough::Part linkedCells(const std::vector<std::int32_t>& values,
                                     walkthrough::Shape shape, int end,
                                     const std::string& name = "chain") {
  walkthrough::Part part;
  part.name = name;
  part.shape = shape;
  for (std::size_t i = 0; i < values.size(); ++i) {
    walkthrough::Cell cell;
    cell.value = values[i];
    cell.next = i + 1 == values.size() ? end : static_cast<int>(i + 1);
    part.cells.push_back(cell);
  }
  part.entry = values.empty() ? walkthrough::nullLink : 0;
  return part;
}

// Returns the whole numbers of `text` between the first `from` and the `to` after it.
inline std::vector<std::int32_t> numbersBetween(const std::string& text, const std::string& from,
                                                const std::string& to) {
  const std::size_t start = text.find(from);
  const std::size_t end = text.find(to, start);
  EXPECT_NE(start, std::string::npos) << from;
  EXPECT_NE(end, std::string::npos) << to;
  std::istringstream words(text.substr(start + from.size(), end - start - from.size()));
  std::vector<std::int32_t> numbers;
  for (std::int32_t number = 0; words >> number;) {
    numbers.push_back(number);
  }
  return numbers;
}

// The steps of `walk` that cite `operation` step `number`, but the headings of operations (which
// cite their operation as a whole, as step 0).
inline std::vector<walkthrough::Step> stepsOf(const walkthrough::Walk& walk,
                                              const std::string& operation, int number) {
  std::vector<walkthrough::Step> found;
  for (const walkthrough::Step& step : walk.steps) {
    if (walkthrough::cites(step, operation, number) && !step.heading) {
      found.push_back(step);
    }
  }
  return found;
}

// Returns how --every-step opens the last step of `walk`, a landmark: "Step T of T (landmark M of
// M).", with T its steps and M its landmarks. Linear in its steps.
inline std::string lastLandmarkLine(const walkthrough::Walk& walk) {
  const std::string steps = std::to_string(walk.steps.size());
  const std::string landmarks =
      std::to_string(std::count_if(walk.steps.begin(), walk.steps.end(),
                                   [](const walkthrough::Step& step) { return step.landmark; }));
  EXPECT_TRUE(!walk.steps.empty() && walk.steps.back().landmark) << "the last step is a landmark";
  return "Step " + steps + " of " + steps + " (landmark " + landmarks + " of " + landmarks + ").";
}

// Returns `values` as the arguments of a walk, each in decimal.
inline std::vector<std::string> argumentsOf(const std::vector<std::int32_t>& values) {
  std::vector<std::string> args;
  for (const std::int32_t x : values) {
    args.push_back(std::to_string(x));
  }
  return args;
}

// Returns an answer to `question` of its form and within its range that is not its answer, or
// nothing where it has none (a choice of one word).
inline std::optional<std::string> wrongAnswer(const walkthrough::Question& question) {
  switch (question.form) {
  case walkthrough::Question::Form::yesNo:
    return question.answer == "yes" ? "no" : "yes";
  case walkthrough::Question::Form::choice:
    for (const std::string& choice : question.choices) {
      if (choice != question.answer) {
        return choice;
      }
    }
    return std::nullopt;
  case walkthrough::Question::Form::numberOrNone:
    if (question.answer == "none") {
      return std::to_string(question.lowest.value_or(0));
    }
    return std::string("none");
  case walkthrough::Question::Form::number:
    break;
  }
  const std::int64_t answer = std::stoll(question.answer);
  const std::int64_t above = answer + 1;
  const std::int64_t below = answer - 1;
  if (above <= question.highest.value_or(2147483647)) {
    return std::to_string(above);
  }
  if (below >= question.lowest.value_or(-2147483647 - 1)) {
    return std::to_string(below);
  }
  return std::nullopt;
}

} // namespace walkfixture
