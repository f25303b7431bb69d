// Tests of the walk of addrshow: the memory picture drawn from a Part, the four steps recorded
// through writeAddresses, and the landmark and every step written from them.
#include "addrshow/addrshow.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/addrshow_text.hpp"
#include "walkthrough/walks/addrshow_walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

// A memory part of aPtr at 0x20 and a at 0x10 holding `value`; aPtr's link is `link`.
Part memoryOf(std::int32_t value, int link) {
  // Cell order is part of the contract: the pointer sits at index 0 and the integer at index 1, so
  // a link of 1 draws an arrow from aPtr to a. The recorded walks are read with the same indices
  // further down.
  Part part;
  part.name = addrshow_walk::memoryName;
  part.shape = Shape::memory;
  Cell pointer;
  pointer.address = 0x20;
  pointer.next = link;
  Cell integer;
  integer.address = 0x10;
  integer.value = value;
  part.cells = {pointer, integer};
  return part;
}

// Renders to a string, so that the tests can compare whole pictures or search them for fragments.
std::string picture(const Part& memory) {
  std::ostringstream out;
  addrshow_text::drawPointerPicture(out, memory);
  return out.str();
}

TEST(PointerPicture, TheArrowLeadsFromAPointerToTheObjectWhoseAddressItHolds) {
  // The whole text is compared here, so a change to any space, border or sentence fails. The value
  // is right-aligned in five columns with one space after it, so 5 becomes "    5 " and fills the
  // six dashes of the border.
  EXPECT_EQ(picture(memoryOf(5, 1)), "        aPtr                    a\n"
                                     "      +------+              +------+\n"
                                     "      |  *---+------------->|    5 |\n"
                                     "      +------+              +------+\n"
                                     "  aPtr is stored at 0x20 and holds 0x10, the address of a.\n"
                                     "  a is stored at 0x10 and holds 5.\n"
                                     "  *aPtr reads 5, the value of a, through the arrow.\n");
  // Five digits are the most that fit without widening the box: 12345 takes all five columns and
  // leaves just the trailing space.
  EXPECT_NE(picture(memoryOf(12345, 1)).find("|12345 |\n"), std::string::npos);
}

TEST(PointerPicture, APointerThatHoldsAnotherAddressHasNoArrow) {
  // With a link that is not the index of a, the pointer's box must show a question mark, and both
  // the arrow and the sentence about reading through it must go. The box of a is still drawn with
  // its value.
  const std::string text = picture(memoryOf(5, elsewhere));
  EXPECT_EQ(text.find("*---+"), std::string::npos);
  EXPECT_NE(text.find("      |  ?   |              |    5 |\n"), std::string::npos);
  EXPECT_NE(text.find("aPtr is stored at 0x20 and does not hold the address of a."),
            std::string::npos);
  EXPECT_EQ(text.find("*aPtr reads"), std::string::npos);
}

Walk recorded() {
  const Recorded record = addrshow_walk::record({}, 1);
  // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
  // returns a Walk. A refusal is reported with its reason, and the caller then gets an empty Walk.
  EXPECT_TRUE(record.walk.has_value()) << record.refusal;
  return record.walk.value_or(Walk{});
}

// Returns the steps of the four lines of `walk`, between the heading of writeAddresses and the
// step that states its result.
std::vector<Step> linesOf(const Walk& walk) {
  // Needs at least two steps, since the first and the last are cut off. A full walk of six steps
  // gives the four at indices 1 to 4.
  return std::vector<Step>(walk.steps.begin() + 1, walk.steps.end() - 1);
}

TEST(AddrshowRecord, FourStepsOfWriteAddressesBetweenItsHeadingAndItsResultTheLandmark) {
  const Walk walk = recorded();
  // ASSERT stops the test here, because the code below indexes four lines between a first and a
  // last step.
  ASSERT_EQ(walk.steps.size(), 6u);
  ASSERT_EQ(walk.operations.size(), 1u);
  EXPECT_TRUE(walk.steps.front().heading);
  // In each snapshot part 0 is the memory and part 1 holds the lines written so far, which is why
  // the heading's part 1 is empty.
  EXPECT_EQ(walk.steps.front().snapshot.parts.at(1).cells.size(), 0u) << "no line written yet";
  const std::vector<Step> lines = linesOf(walk);
  for (int k = 0; k < 4; ++k) {
    const Step& step = lines[static_cast<std::size_t>(k)];
    EXPECT_EQ(citationText(step.citation),
              "addrshow/addrshow.hpp writeAddresses step " + std::to_string(k + 1));
    EXPECT_FALSE(step.landmark);
    // Each snapshot keeps the earlier lines and adds its own: the step at k = 2 is cited as step 3
    // and shows three lines.
    EXPECT_EQ(step.snapshot.parts.at(1).cells.size(), static_cast<std::size_t>(k + 1));
  }
  const Step& result = walk.steps.back();
  EXPECT_TRUE(result.landmark);
  EXPECT_EQ(result.snapshot.parts.at(1).cells.size(), 4u);
  EXPECT_NE(oneLine(result.words).find("lines 1, 2 and 4 the same number"), std::string::npos);
}

TEST(AddrshowRecord, LinesOneTwoAndFourAreTheAddressOfALineThreeTheAddressOfAPtr) {
  const Step last = recorded().steps.back();
  const Part& memory = last.snapshot.parts.at(0);
  const Part& lines = last.snapshot.parts.at(1);
  const std::uintptr_t ofPointer = memory.cells.at(0).address;
  const std::uintptr_t ofA = memory.cells.at(1).address;
  EXPECT_NE(ofPointer, ofA);
  EXPECT_EQ(memory.cells[0].next, 1) << "aPtr points at a";
  EXPECT_EQ(memory.cells[1].value, addrshow::valueOfA);
  // Guards the unchecked indexing that follows.
  ASSERT_EQ(lines.cells.size(), 4u);
  EXPECT_EQ(lines.cells[0].address, ofA);
  EXPECT_EQ(lines.cells[1].address, ofA);
  EXPECT_EQ(lines.cells[2].address, ofPointer);
  EXPECT_EQ(lines.cells[3].address, ofA);
}

TEST(AddrshowRecord, TheLinesShownAreTheLinesWriteAddressesWrote) {
  std::int32_t a = 7;
  std::int32_t* aPtr = &a;
  // The recorder is handed straight to writeAddresses, so the printed text and the recorded cells
  // come from one run over the same two variables. Addresses from two separate runs need not
  // agree.
  addrshow_walk::Watcher recorder;
  recorder.a = &a;
  recorder.aPtrAddress = &aPtr;
  std::ostringstream written;
  addrshow::writeAddresses(aPtr, &a, &aPtr, written, recorder);
  std::ostringstream shown;
  addrshow_text::drawLines(shown, recorder.walk.steps.back().snapshot.parts.at(1));
  std::istringstream wrote(written.str());
  std::istringstream drawn(shown.str());
  for (std::string line, drawnLine; std::getline(wrote, line);) {
    ASSERT_TRUE(std::getline(drawn, drawnLine));
    // Only the end of each drawn line is compared, so the drawing may put text of any length
    // before what writeAddresses wrote.
    EXPECT_EQ(drawnLine.substr(drawnLine.size() - line.size()), line);
  }
}

TEST(PointerPicture, TheBoxOfAWidensToHoldAnyValue) {
  // The smallest value has 11 characters, which gives 12 dashes. -123456 has 7 and gives 8, while
  // 99999 has 5 and stays at the minimum of 6.
  for (const std::int32_t value : {std::numeric_limits<std::int32_t>::min(), -123456, 99999}) {
    SCOPED_TRACE(value);
    const std::string digits = std::to_string(value);
    const std::size_t width = std::max<std::size_t>(digits.size(), 5);
    const std::string edge = "      +------+              +" + std::string(width + 1, '-') + "+\n";
    const std::string text = picture(memoryOf(value, 1));
    // The first line holds the names, so the comparison starts after its newline, at the top
    // border.
    EXPECT_EQ(text.substr(text.find('\n') + 1, edge.size()), edge);
    // The same border must follow directly under the value, so the top, the content and the bottom
    // widen together.
    EXPECT_NE(text.find(">|" + std::string(width - digits.size(), ' ') + digits + " |\n" + edge),
              std::string::npos)
        << text;
    expectFitsConsole(text, digits);
  }
}

// The integer N of an own-input walk.
struct OwnValueCase {
  std::string name;
  std::int32_t value;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages.
void PrintTo(const OwnValueCase& c, std::ostream* out) {
  *out << c.name;
}

class OwnValue : public testing::TestWithParam<OwnValueCase> {};

TEST_P(OwnValue, IsTheIntegerAHoldsAndWhatAPtrReads) {
  const std::int32_t value = GetParam().value;
  const Recorded record = addrshow_walk::record({std::to_string(value)}, 1);
  ASSERT_TRUE(record.walk.has_value()) << record.refusal;
  ASSERT_EQ(linesOf(*record.walk).size(), 4u);
  // Covers the heading and the result as well: a holds the given value from the first snapshot to
  // the last.
  for (const Step& step : record.walk->steps) {
    EXPECT_EQ(step.snapshot.parts.at(0).cells.at(1).value, value);
  }
  const std::string text = walk({"addrshow", std::to_string(value)});
  EXPECT_NE(oneLine(text).find("an integer a = " + std::to_string(value) + " and a pointer"),
            std::string::npos);
  // The leading newline and two spaces tie the match to the start of a line in the picture.
  EXPECT_NE(text.find("\n  *aPtr reads " + std::to_string(value) + ", the value of a"),
            std::string::npos);
  expectFitsConsole(text, GetParam().name);
  expectFitsConsole(walk({"--every-step", "addrshow", std::to_string(value)}),
                    GetParam().name + " --every-step");
}

TEST_P(OwnValue, EachQuestionIsAnsweredByWhatItsStepShows) {
  const Recorded record = addrshow_walk::record({std::to_string(GetParam().value)}, 1);
  ASSERT_TRUE(record.walk.has_value()) << record.refusal;
  const std::vector<Step> steps = linesOf(*record.walk);
  EXPECT_FALSE(record.walk->steps.front().question.has_value()) << "the heading asks nothing";
  EXPECT_FALSE(record.walk->steps.back().question.has_value()) << "the result asks nothing";
  EXPECT_FALSE(steps[0].question.has_value()) << "line 1 shows nothing to predict yet";
  for (std::size_t k = 1; k < steps.size(); ++k) {
    SCOPED_TRACE(k + 1);
    ASSERT_TRUE(steps[k].question.has_value());
    EXPECT_EQ(steps[k].question->ask.back(), '?');
  }
  // Lines 2 and 3: is the number written the value of aPtr, written by line 1?
  const Part& lines = steps.back().snapshot.parts.at(1);
  for (std::size_t line = 1; line <= 2; ++line) {
    const Question& question = *steps[line].question;
    EXPECT_EQ(question.form, Question::Form::yesNo);
    EXPECT_EQ(question.ask.find("yes or no"), std::string::npos);
    // The expected answer is worked out from the recorded addresses, so question and snapshot
    // cannot drift apart. The two checks after the loop then fix which answer each line must have.
    EXPECT_EQ(question.answer, lines.cells[line].address == lines.cells[0].address ? "yes" : "no");
  }
  EXPECT_EQ(steps[1].question->answer, "yes") << "aPtr holds the address of a";
  EXPECT_EQ(steps[2].question->answer, "no") << "aPtr is stored elsewhere";
  // The landmark: what *aPtr reads, the value of the object the arrow leads to.
  const Question& read = *steps[3].question;
  EXPECT_EQ(read.form, Question::Form::number);
  EXPECT_EQ(read.answer, std::to_string(GetParam().value));
  std::ostringstream drawn;
  addrshow_text::drawStep(drawn, steps[3]);
  // The comma ends the number, so an answer of 4 would not match a picture that reads 42.
  EXPECT_NE(drawn.str().find("*aPtr reads " + read.answer + ","), std::string::npos);
}

// The generator's names become part of the test names, so they must be unique and made of letters,
// digits and underscores. The two limits check that the full 32-bit range is accepted.
INSTANTIATE_TEST_SUITE_P(
    Values, OwnValue,
    testing::Values(OwnValueCase{"zero", 0}, OwnValueCase{"negative", -42},
                    OwnValueCase{"smallest", std::numeric_limits<std::int32_t>::min()},
                    OwnValueCase{"largest", std::numeric_limits<std::int32_t>::max()}),
    [](const testing::TestParamInfo<OwnValueCase>& param) { return param.param.name; });

TEST(AddrshowRecord, WithoutNTheIntegerIsAddrshowsOwn) {
  const Walk walk = recorded();
  // With an empty argument list the value falls back to addrshow::valueOfA, seen here through the
  // answer to the last line's question.
  EXPECT_EQ(linesOf(walk).back().question->answer, std::to_string(addrshow::valueOfA));
}

// A command line of addrshow that is refused, and the line that says why.
struct RefusalCase {
  std::string name;
  std::vector<std::string> args;
  std::string line;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class AddrshowRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(AddrshowRefusal, SaysWhyOnOneLineAndWritesNothingOnStandardOutput) {
  expectRefusal("addrshow", GetParam().args, GetParam().line);
}

// The cases fix the edges of parsing: leading white space is refused and not skipped, 4294967296
// is 2 to the power 32 and so too large even for an unsigned 32-bit integer, and a surplus number
// is named in the message.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AddrshowRefusal,
    testing::Values(
        RefusalCase{"not_a_number", {"five"}, "addrshow: \"five\" is not a 32-bit decimal integer"},
        RefusalCase{"white_space", {" 5"}, "addrshow: \" 5\" is not a 32-bit decimal integer"},
        RefusalCase{"past_32_bits",
                    {"4294967296"},
                    "addrshow: \"4294967296\" is not a 32-bit decimal integer"},
        RefusalCase{"two_numbers",
                    {"5", "6"},
                    "addrshow takes at most one number, N, and \"6\" is one more"},
        RefusalCase{"an_option", {"--seed"}, "addrshow: unexpected argument \"--seed\""}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(AddrshowEveryStep, WritesEachLineWithItsCitationAndFitsTheConsole) {
  const std::string text = walk({"--every-step", "addrshow"});
  expectFitsConsole(text, "addrshow --every-step");
  for (int k = 1; k <= 4; ++k) {
    // The newline after the number requires the citation to end its line there.
    EXPECT_NE(
        text.find("  code: addrshow/addrshow.hpp writeAddresses step " + std::to_string(k) + "\n"),
        std::string::npos)
        << k;
  }
  expectFitsConsole(walk({"addrshow"}), "addrshow");
}

} // namespace
