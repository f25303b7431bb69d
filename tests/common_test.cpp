// Unit tests of the shared number reader: a word is taken only when all of it is a decimal
// integer that fits in 32 bits, and every other word, the end of input or a read that fails, is
// refused and told apart; then the refusal's shape and how it shows the word read.
#include "common/output_status.hpp"
#include "common/read_number.hpp"
#include "common/refusal.hpp"
#include "tests/support/typed_words.hpp"
#include "tests/support/unreadable_input.hpp"

#include <gtest/gtest.h>

#include <ios>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

struct ReadCase {
  const char* name; // the test's name: letters, digits and underscores
  std::string input;
  std::optional<std::int32_t> expected;
};

// Prints a case by its name (its input may hold line breaks, which a test list cannot).
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadInt32 : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadInt32, AcceptsWholeDecimalWordsInRangeOnly) {
  std::istringstream in(GetParam().input);
  EXPECT_EQ(common::readInt32(in), GetParam().expected);
}

// The oracles' own reader, which the fuzz targets hold against readInt32, reads each case alike.
TEST_P(ReadInt32, TheOraclesDigitByDigitReadingAgrees) {
  const std::vector<std::string> words = typed_words::words(GetParam().input);
  ASSERT_LE(words.size(), 1U);
  EXPECT_EQ(words.empty() ? std::nullopt : typed_words::decimal32(words[0]), GetParam().expected);
}

const ReadCase readCases[] = {
    {"Plain", "42", 42},
    {"AfterWhiteSpace", "  \n\t-7 ", -7},
    {"PlusSign", "+5", 5},
    {"PlusZero", "+0", 0},
    {"PlusNine", "+9", 9},
    {"PlusBeforeTheByteBelowZero", "+/", std::nullopt},
    {"PlusBeforeTheByteAboveNine", "+:", std::nullopt},
    {"LeadingZeros", "007", 7},
    {"Largest", "2147483647", 2147483647},
    {"Smallest", "-2147483648", -2147483647 - 1},
    {"OneAboveLargest", "2147483648", std::nullopt},
    {"OneBelowSmallest", "-2147483649", std::nullopt},
    {"TwentyDigits", "99999999999999999999", std::nullopt},
    {"TrailingLetters", "12abc", std::nullopt},
    {"Fraction", "3.5", std::nullopt},
    {"Hexadecimal", "0x10", std::nullopt},
    {"TwoSigns", "+-5", std::nullopt},
    {"MinusAlone", "-", std::nullopt},
    {"PlusAlone", "+", std::nullopt},
    {"EmptyInput", "", std::nullopt},
    {"WhiteSpaceOnly", "   ", std::nullopt},
    {"Letters", "abc", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Words, ReadInt32, ::testing::ValuesIn(readCases),
                         [](const ::testing::TestParamInfo<ReadCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(ReadInt32Stream, ReadsSuccessiveWordsAndStopsAtTheEnd) {
  std::istringstream in("1 -2\n3");
  EXPECT_EQ(common::readInt32(in), 1);
  EXPECT_EQ(common::readInt32(in), -2);
  EXPECT_EQ(common::readInt32(in), 3);
  EXPECT_EQ(common::readInt32(in), std::nullopt);
}

TEST(ReadInt32Stream, ARefusedWordIsConsumedAndTheNextOneIsRead) {
  std::istringstream in("x1 8");
  EXPECT_EQ(common::readInt32(in), std::nullopt);
  EXPECT_EQ(common::readInt32(in), 8);
}

// What readNumberWord makes of one input: the kind, the word kept and the value.
struct WordCase {
  const char* name;
  std::string input;
  common::NumberWord::Kind kind;
  std::string word;
  std::int32_t value;
};

void PrintTo(const WordCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadNumberWord : public ::testing::TestWithParam<WordCase> {};

TEST_P(ReadNumberWord, TellsWhyAWordIsNoNumberAndKeepsIt) {
  std::istringstream in(GetParam().input);
  const common::NumberWord read = common::readNumberWord(in);
  EXPECT_EQ(read.kind, GetParam().kind);
  EXPECT_EQ(read.word, GetParam().word);
  EXPECT_EQ(read.value, GetParam().value);
}

using Kind = common::NumberWord::Kind;

const WordCase wordCases[] = {
    {"EmptyInput", "", Kind::endOfInput, "", 0},
    {"WhiteSpaceOnly", " \n\t ", Kind::endOfInput, "", 0},
    {"Number", " -17 8", Kind::number, "-17", -17},
    {"PlusSign", "+3", Kind::number, "+3", 3},
    {"PlusBeforeTheLowestDigit", "+0", Kind::number, "+0", 0},
    {"PlusBeforeTheHighestDigit", "+9", Kind::number, "+9", 9},
    {"PlusAlone", "+", Kind::notANumber, "+", 0},
    {"TwoPluses", "++5", Kind::notANumber, "++5", 0},
    {"PlusBeforeALetter", "+x", Kind::notANumber, "+x", 0},
    {"Zero", "0", Kind::number, "0", 0},
    {"Letters", "abc def", Kind::notANumber, "abc", 0},
    {"TrailingLetter", "4x", Kind::notANumber, "4x", 0},
    {"MinusAlone", "-", Kind::notANumber, "-", 0},
    {"PlusBeforeMinus", "+-5", Kind::notANumber, "+-5", 0},
    {"OneAboveLargest", "2147483648", Kind::outOfRange, "2147483648", 0},
    {"OneBelowSmallest", "-2147483649", Kind::outOfRange, "-2147483649", 0},
    {"PlusAndTooManyDigits", "+99999999999", Kind::outOfRange, "+99999999999", 0},
    // Too many digits with a tail is no number at all, not a number out of range.
    {"TooManyDigitsThenALetter", "99999999999x", Kind::notANumber, "99999999999x", 0},
};

INSTANTIATE_TEST_SUITE_P(Words, ReadNumberWord, ::testing::ValuesIn(wordCases),
                         [](const ::testing::TestParamInfo<WordCase>& param) {
                           return std::string(param.param.name);
                         });

// How a refusal shows a word: the word, and what appears between (and after) the quotes.
struct QuoteCase {
  const char* name;
  std::string word;
  std::string shown;
};

void PrintTo(const QuoteCase& c, std::ostream* os) {
  *os << c.name;
}

class Quoted : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quoted, ShowsAtMostTwentyBytesAllPrintable) {
  EXPECT_EQ(common::quoted(GetParam().word), GetParam().shown);
}

const QuoteCase quoteCases[] = {
    {"Empty", "", "\"\""},
    {"Printable", "a1 ~!", "\"a1 ~!\""},
    {"QuoteAndBackslash", "\"\\", "\"\\\"\\\\\""},
    {"ControlBytes", std::string("\0\x01\x1b\x1f", 4), "\"\\x00\\x01\\x1b\\x1f\""},
    {"DeleteAndHighBytes", "\x7f\x80\xa9\xff", "\"\\x7f\\x80\\xa9\\xff\""},
    {"TwentyBytes", "abcdefghijklmnopqrst", "\"abcdefghijklmnopqrst\""},
    {"TwentyOneBytes", "abcdefghijklmnopqrstu", "\"abcdefghijklmnopqrst\"..."},
    {"CutAfterAnEscapedByte",
     "0123456789012345678\x1b"
     "99",
     "\"0123456789012345678\\x1b\"..."},
};

INSTANTIATE_TEST_SUITE_P(Words, Quoted, ::testing::ValuesIn(quoteCases),
                         [](const ::testing::TestParamInfo<QuoteCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(Refuse, WritesALineBreakThenOneLineNamingTheProgram) {
  std::ostringstream err;
  common::refuse(err, "tool", "what happened");
  EXPECT_EQ(err.str(), "\ntool: what happened\n");
}

TEST(ReadNumberOrRefuse, TakesANumberWithinTheBoundsIncludedAndWritesNothing) {
  std::istringstream in("-3 7 5");
  std::ostringstream err;
  EXPECT_EQ(common::readNumberOrRefuse(in, err, "tool", "the count", -3, 7), -3);
  EXPECT_EQ(common::readNumberOrRefuse(in, err, "tool", "the count", -3, 7), 7);
  EXPECT_EQ(common::readNumberOrRefuse(in, err, "tool", "the count"), 5);
  EXPECT_EQ(err.str(), "");
}

TEST(ReadNumberOrRefuse, RefusesANumberJustOutsideTheBoundsNamingThem) {
  std::istringstream in("-4 8");
  std::ostringstream below;
  EXPECT_EQ(common::readNumberOrRefuse(in, below, "tool", "the count", -3, 7), std::nullopt);
  EXPECT_EQ(below.str(), "\ntool: the count must be from -3 to 7, not \"-4\"\n");
  std::ostringstream above;
  EXPECT_EQ(common::readNumberOrRefuse(in, above, "tool", "the count", -3, 7), std::nullopt);
  EXPECT_EQ(above.str(), "\ntool: the count must be from -3 to 7, not \"8\"\n");
}

// A read that fails (standard input a directory, a failing device) is not the input's end: it is
// told apart, after the words read before it, and its refusal says so.
TEST(UnreadableInput, AReadThatFailsIsToldApartFromTheEnd) {
  unreadable::Input failing("12 ");
  EXPECT_EQ(common::readNumberWord(failing.in).value, 12);
  const common::NumberWord read = common::readNumberWord(failing.in);
  EXPECT_EQ(read.kind, Kind::unreadable);
  EXPECT_EQ(read.word, "");
  EXPECT_TRUE(common::readFailed(failing.in));

  std::istringstream ended("12 ");
  common::readNumberWord(ended);
  EXPECT_EQ(common::readNumberWord(ended).kind, Kind::endOfInput);
  EXPECT_FALSE(common::readFailed(ended));
}

TEST(UnreadableInput, AStreamWhoseBadbitIsSetIsUnreadable) {
  std::istringstream in("5 6");
  in.setstate(std::ios::badbit);
  EXPECT_EQ(common::readNumberWord(in).kind, Kind::unreadable);
  EXPECT_TRUE(common::readFailed(in));
}

TEST(UnreadableInput, TheRefusalSaysReadingFailedNotThatTheInputEnded) {
  unreadable::Input failing("");
  std::ostringstream failed;
  EXPECT_EQ(common::readNumberOrRefuse(failing.in, failed, "tool", "the count", 0, 9),
            std::nullopt);
  EXPECT_EQ(failed.str(), "\ntool: reading the input failed before the count\n");
  std::istringstream empty("");
  std::ostringstream ended;
  EXPECT_EQ(common::readNumberOrRefuse(empty, ended, "tool", "the count", 0, 9), std::nullopt);
  EXPECT_EQ(ended.str(), "\ntool: input ended before the count\n");
}

TEST(ReadNumberOrRefuse, WithoutBoundsTakesThe32BitExtremes) {
  std::istringstream in("-2147483648 2147483647");
  std::ostringstream err;
  EXPECT_EQ(common::readNumberOrRefuse(in, err, "tool", "a"), -2147483647 - 1);
  EXPECT_EQ(common::readNumberOrRefuse(in, err, "tool", "b"), 2147483647);
  EXPECT_EQ(err.str(), "");
}

// A stream buffer that takes nothing, as a full disk or a closed pipe: every write fails.
struct RefusingBuffer : std::streambuf {
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(OutputStatus, AWriteThatReachedItsStreamKeepsTheRunsStatusAndSaysNothing) {
  for (const int status : {0, 1, 2}) {
    std::ostringstream out;
    std::ostringstream err;
    out << "written" << std::endl;
    EXPECT_EQ(common::statusAfterOutput(out, err, "pilecap", status), status);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), "written\n");
  }
}

TEST(OutputStatus, AFailedWriteIsSaidOnOneLineAndEndsWithItsOwnStatus) {
  for (const int status : {0, 1, 2}) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    out << "lost" << std::endl;
    EXPECT_EQ(common::statusAfterOutput(out, err, "walkthrough", status), common::outputFailed);
    EXPECT_EQ(err.str(), "walkthrough: writing the output failed\n");
  }
  EXPECT_NE(common::outputFailed, 0);
  EXPECT_NE(common::outputFailed, 1);
  EXPECT_NE(common::outputFailed, 2);
}

// A stream buffer that holds what is written until it is flushed, and then cannot write it.
struct HoldingBuffer : std::streambuf {
  char held[64];
  HoldingBuffer() { setp(held, held + sizeof held); }
  int_type overflow(int_type) override { return traits_type::eof(); }
  int sync() override { return -1; }
};

TEST(OutputStatus, AFailureStillInTheBufferIsSeenByTheFlush) {
  // The write itself only fills the buffer: the flush alone finds that it cannot be written.
  HoldingBuffer holding;
  std::ostream out(&holding);
  std::ostringstream err;
  out << "held";
  EXPECT_EQ(common::statusAfterOutput(out, err, "sapling", 0), common::outputFailed);
}

} // namespace
