// Tests of the walk of addrshow: the memory picture drawn from a Part, the four steps recorded
// through writeAddresses, and the landmark and every step written from them.
#include "command_line.hpp"
#include "support/walk_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

// A memory part of aPtr at 0x20 and a at 0x10 holding `value`; aPtr's link is `link`.
Part memoryOf(std::int32_t value, int link) {
  Part part;
  part.name = addrshow_walk::memoryName;
  part.shape = Shape::memory;
  Cell pointer;
  pointer.address = 0x20;
  // An index into `part.cells`, not an address: 1 names the integer's cell below, while
  // `elsewhere` names neither cell.
  pointer.next = link;
  Cell integer;
  integer.address = 0x10;
  integer.value = value;
  // The order is relied on: the pointer must be cell 0 and the integer cell 1, so that a link of 1
  // leads to a. Recorded walks keep their memory part in the same order.
  part.cells = {pointer, integer};
  return part;
}

std::string picture(const Part& memory) {
  std::ostringstream out;
  addrshow_walk::drawPointerPicture(out, memory);
  return out.str();
}

TEST(PointerPicture, TheArrowLeadsFromAPointerToTheObjectWhoseAddressItHolds) {
  EXPECT_EQ(picture(memoryOf(5, 1)), "        aPtr                    a\n"
                                     "      +------+              +------+\n"
                                     "      |  *---+------------->|    5 |\n"
                                     "      +------+              +------+\n"
                                     "  aPtr is stored at 0x20 and holds 0x10, the address of a.\n"
                                     "  a is stored at 0x10 and holds 5.\n"
                                     "  *aPtr reads 5, the value of a, through the arrow.\n");
  // Five digits fill the room left of the box's closing space, where 5 is padded with four spaces,
  // so the box keeps its width.
  EXPECT_NE(picture(memoryOf(12345, 1)).find("|12345 |\n"), std::string::npos);
}

TEST(PointerPicture, APointerThatHoldsAnotherAddressHasNoArrow) {
  // With the link set to `elsewhere` the pointer's box shows ? instead of the arrow's tail, and
  // the sentence about reading through the arrow is left out.
  const std::string text = picture(memoryOf(5, elsewhere));
  EXPECT_EQ(text.find("*---+"), std::string::npos);
  EXPECT_NE(text.find("      |  ?   |              |    5 |\n"), std::string::npos);
  EXPECT_NE(text.find("aPtr is stored at 0x20 and does not hold the address of a."),
            std::string::npos);
  EXPECT_EQ(text.find("*aPtr reads"), std::string::npos);
}

// Records the walk with no arguments. A refusal is reported with EXPECT, since ASSERT cannot be
// used in a function that returns a value, and value_or then hands back a default Walk instead of
// throwing.
Walk recorded() {
  const Recorded record = recordAddrshow({}, 1);
  EXPECT_TRUE(record.walk.has_value()) << record.refusal;
  return record.walk.value_or(Walk{});
}

TEST(AddrshowRecord, FourStepsOfWriteAddressesTheLastALandmark) {
  const Walk walk = recorded();
  // Must stop the test on failure, as the loop below indexes four steps unchecked.
  ASSERT_EQ(walk.steps.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    const Step& step = walk.steps[static_cast<std::size_t>(k)];
    EXPECT_EQ(citationText(step.citation),
              "addrshow/addrshow.hpp writeAddresses step " + std::to_string(k + 1));
    EXPECT_EQ(step.landmark, k == 3);
    // Part 1 gathers the lines written so far, one more at each step: one cell when k is 0, four
    // when k is 3.
    EXPECT_EQ(step.snapshot.parts.at(1).cells.size(), static_cast<std::size_t>(k + 1));
  }
}

TEST(AddrshowRecord, LinesOneTwoAndFourAreTheAddressOfALineThreeTheAddressOfAPtr) {
  // Copied, because recorded() returns a temporary walk; `memory` and `lines` then refer into this
  // copy.
  const Step last = recorded().steps.back();
  const Part& memory = last.snapshot.parts.at(0);
  const Part& lines = last.snapshot.parts.at(1);
  const std::uintptr_t ofPointer = memory.cells.at(0).address;
  const std::uintptr_t ofA = memory.cells.at(1).address;
  // Were the two addresses equal, the checks below could not tell line three from the others.
  EXPECT_NE(ofPointer, ofA);
  EXPECT_EQ(memory.cells[0].next, 1) << "aPtr points at a";
  EXPECT_EQ(memory.cells[1].value, addrshow::valueOfA);
  ASSERT_EQ(lines.cells.size(), 4u);
  EXPECT_EQ(lines.cells[0].address, ofA);
  EXPECT_EQ(lines.cells[1].address, ofA);
  EXPECT_EQ(lines.cells[2].address, ofPointer);
  EXPECT_EQ(lines.cells[3].address, ofA);
}

// Calls writeAddresses directly on local variables, so the written text and the recorded lines
// come from one run and hold the same addresses.
TEST(AddrshowRecord, TheLinesShownAreTheLinesWriteAddressesWrote) {
  std::int32_t a = 7;
  std::int32_t* aPtr = &a;
  addrshow_walk::Recorder recorder;
  recorder.a = &a;
  recorder.aPtrAddress = &aPtr;
  std::ostringstream written;
  addrshow::writeAddresses(aPtr, &a, &aPtr, written, recorder);
  std::ostringstream shown;
  addrshow_walk::drawLines(shown, recorder.walk.steps.back().snapshot.parts.at(1));
  std::istringstream wrote(written.str());
  std::istringstream drawn(shown.str());
  for (std::string line, drawnLine; std::getline(wrote, line);) {
    ASSERT_TRUE(std::getline(drawn, drawnLine));
    // Compares only the end of the drawn line, which may carry a lead-in before the written text.
    EXPECT_EQ(drawnLine.substr(drawnLine.size() - line.size()), line);
  }
}

TEST(AddrshowRecord, RefusesAnyArgument) {
  // The list leaves out the program's name, so "a" is a real argument.
  const Recorded record = recordAddrshow({"a"}, 1);
  EXPECT_FALSE(record.walk.has_value());
  EXPECT_EQ(record.refusal, "addrshow takes no arguments");
}

TEST(AddrshowEveryStep, WritesEachLineWithItsCitationAndFitsTheConsole) {
  const std::string text = walk({"--every-step", "addrshow"});
  expectFitsConsole(text, "addrshow --every-step");
  for (int k = 1; k <= 4; ++k) {
    // The newline closes the match, so step 1 could not be satisfied by a step 10.
    EXPECT_NE(
        text.find("  code: addrshow/addrshow.hpp writeAddresses step " + std::to_string(k) + "\n"),
        std::string::npos)
        << k;
  }
  expectFitsConsole(walk({"addrshow"}), "addrshow");
}

} // namespace
