// Unit tests of the shared number reader: a word is taken only when all of it is a decimal
// integer that fits in 32 bits, and every other word, or the end of input, is refused.
#include "read_number.hpp"
#include "support/typed_words.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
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

} // namespace
