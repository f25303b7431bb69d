// Unit tests of the shared number reader: a word is taken only when all of it is a decimal
// integer that fits in 32 bits, and every other word, or the end of input, is refused.
#include "read_number.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

struct ReadCase {
  std::string input;
  std::optional<std::int32_t> expected;
};

class ReadInt32 : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadInt32, AcceptsWholeDecimalWordsInRangeOnly) {
  std::istringstream in(GetParam().input);
  EXPECT_EQ(common::readInt32(in), GetParam().expected) << "input: \"" << GetParam().input << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Words, ReadInt32,
    ::testing::Values(
        ReadCase{"42", 42}, ReadCase{"  \n\t-7 ", -7}, ReadCase{"+5", 5}, ReadCase{"007", 7},
        ReadCase{"2147483647", 2147483647}, ReadCase{"-2147483648", -2147483647 - 1},
        ReadCase{"2147483648", std::nullopt}, ReadCase{"-2147483649", std::nullopt},
        ReadCase{"99999999999999999999", std::nullopt}, ReadCase{"12abc", std::nullopt},
        ReadCase{"3.5", std::nullopt}, ReadCase{"0x10", std::nullopt},
        ReadCase{"+-5", std::nullopt}, ReadCase{"-", std::nullopt}, ReadCase{"+", std::nullopt},
        ReadCase{"", std::nullopt}, ReadCase{"   ", std::nullopt}, ReadCase{"abc", std::nullopt}));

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
