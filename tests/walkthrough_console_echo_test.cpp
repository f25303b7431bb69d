// What the console repeats of a line the learner typed at --step and --quiz: however long or
// strange the line, every line written stays within 80 columns of printable ASCII, and an echo
// cut short keeps the start of what was typed and says how long it was.
#include "common/refusal.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/lines.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace {

using walkfixture::expectFitsConsole;

// Returns what walkthrough writes for `args` with `typed` as its standard input, expecting
// status 0.
std::string typedAt(const std::vector<std::string>& args, const std::string& typed) {
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(walkthrough::run(args, in, out, err, 1), 0);
  EXPECT_EQ(err.str(), "");
  return out.str();
}

// A line of 1,000 bytes of each kind a learner could paste or mistype.
struct LongLine {
  const char* name;
  std::string line;
  std::string start; // what the echo must begin with
};

void PrintTo(const LongLine& c, std::ostream* out) {
  *out << c.name;
}

std::vector<LongLine> longLines() {
  std::string invalid;
  for (int i = 0; i < 500; ++i) {
    invalid += "\x96\x8d";
  }
  std::string control;
  for (int i = 0; i < 1000; ++i) {
    control += static_cast<char>(i % 2 == 0 ? '\x1b' : '[');
  }
  return {{"letters", std::string(1000, 'x'), "\"xxxxxxxxxx"},
          {"invalid_utf8", invalid, "\"\\x96\\x8d\\x96\\x8d"},
          {"escape_sequences", control, "\"\\x1b[\\x1b["},
          {"a_long_number", "-" + std::string(998, '0') + "5", "-0000000000"},
          {"quotes", std::string(1000, '"'), "\"\\\"\\\"\\\""}};
}

class TypedLine : public testing::TestWithParam<LongLine> {};

TEST_P(TypedLine, KeepsEveryLineOfTheStepPromptWithinTheConsole) {
  const std::string out = typedAt({"--step", "pilecap"}, GetParam().line + "\nq\n");
  expectFitsConsole(out, GetParam().name);
  EXPECT_NE(out.find(GetParam().start), std::string::npos) << out;
  EXPECT_NE(walkfixture::oneLine(out).find("(1000 bytes)"), std::string::npos) << out;
}

TEST_P(TypedLine, KeepsEveryLineOfTheQuizWithinTheConsole) {
  // pilecap's quiz asks one question, what its pop answers: 9.
  const std::string out = typedAt({"--quiz", "pilecap"}, GetParam().line + "\n9\n");
  expectFitsConsole(out, GetParam().name);
  const std::string joined = walkfixture::oneLine(out);
  if (std::string(GetParam().name) == "a_long_number") {
    // A number is an answer of the right form, however it is written: judged, not echoed.
    EXPECT_NE(joined.find("Not quite: the answer is 9."), std::string::npos) << out;
  } else {
    EXPECT_NE(joined.find("(1000 bytes) is not. Try again."), std::string::npos) << out;
    EXPECT_NE(joined.find("Right."), std::string::npos) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, TypedLine, testing::ValuesIn(longLines()),
                         [](const testing::TestParamInfo<LongLine>& param) {
                           return std::string(param.param.name);
                         });

TEST(Echo, WhatFitsIsEchoedWhole) {
  EXPECT_EQ(walkthrough::echoed("three"), "\"three\"");
  EXPECT_EQ(walkthrough::echoed("a\x1b"), "\"a\\x1b\"");
  EXPECT_EQ(walkthrough::shortened("0099"), "0099");
}

TEST(Echo, AsManyBytesAsARefusalShowsAreEchoedWholeAndOneMoreIsCutShort) {
  const std::string most(common::shownBytes, 'a');
  EXPECT_EQ(walkthrough::echoed(most), "\"" + most + "\"");
  const std::string past = walkthrough::echoed(most + "a");
  EXPECT_NE(past.find("(" + std::to_string(common::shownBytes + 1) + " bytes)"), std::string::npos)
      << past;
}

TEST(Echo, WhatIsCutShortFitsItsWidthAndSaysItsLength) {
  for (const std::size_t length : {41U, 100U, 100000U}) {
    const std::string echo = walkthrough::echoed(std::string(length, '\x96'));
    EXPECT_LE(echo.size(), walkthrough::longestEcho) << echo;
    EXPECT_NE(echo.find("(" + std::to_string(length) + " bytes)"), std::string::npos) << echo;
    const std::string number = walkthrough::shortened(std::string(length, '7'));
    EXPECT_LE(number.size(), walkthrough::longestEcho) << number;
    EXPECT_EQ(number.substr(0, 5), "77777");
    EXPECT_NE(number.find("(" + std::to_string(length) + " bytes)"), std::string::npos);
  }
}

} // namespace

namespace {

// A sentence wrapped by say, as each line is written.
struct Wrapped {
  const char* name;
  std::string text;
  std::string written;
};

TEST(Say, SplitsAtWhiteSpaceAloneAndKeepsAnUnbrokenSpaceInItsWord) {
  const std::string eighty(80, 'x');
  const std::vector<Wrapped> cases{
      {"runs of spaces, tabs and line breaks", "  one\t\ttwo\n three\r\v\ffour  ",
       "one two three four\n"},
      {"nothing but white space", " \t\n", "\n"},
      {"an unbroken space joins two words",
       "slot\x1f"
       "5 holds 7",
       "slot 5 holds 7\n"},
      {"a word as wide as a line stands alone", "a " + eighty + " b", "a\n  " + eighty + "\n  b\n"},
      {"a line filled to its last column", std::string(40, 'y') + " " + std::string(39, 'z') + " w",
       std::string(40, 'y') + " " + std::string(39, 'z') + "\n  w\n"},
      {"bytes past ASCII are no white space", "caf\xc3\xa9 \xa0x", "caf\xc3\xa9 \xa0x\n"},
  };
  for (const Wrapped& c : cases) {
    std::ostringstream out;
    walkthrough::say(out, c.text);
    EXPECT_EQ(out.str(), c.written) << c.name;
  }
  std::ostringstream indented;
  walkthrough::say(indented, "code: orchard/orchard.hpp Tree_Insertion step 2", "  ");
  EXPECT_EQ(indented.str(), "  code: orchard/orchard.hpp Tree_Insertion step 2\n");
}

} // namespace
