// Unit tests of the pointer form in which addresses are shown (lowercase hexadecimal after
// "0x", no leading zeros, null as 0) and of writing a pointer to a stream, which must leave the
// stream's number base as it found it.
#include "addrshow/addrshow.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t hexDigits = 2 * sizeof(std::uintptr_t); // two per byte

struct FormCase {
  std::uintptr_t value;
  std::string form;
};

// Names each case by the form it expects, e.g. ".../0xff".
void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.form;
}

class PointerForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(PointerForm, WritesLowercaseHexAfter0xWithoutLeadingZeros) {
  EXPECT_EQ(common::pointerForm(GetParam().value), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PointerForm,
    ::testing::Values(FormCase{0, "0"}, FormCase{1, "0x1"}, FormCase{9, "0x9"}, FormCase{10, "0xa"},
                      FormCase{15, "0xf"}, FormCase{16, "0x10"}, FormCase{255, "0xff"},
                      FormCase{256, "0x100"}, FormCase{0x1000, "0x1000"},
                      FormCase{0xabcdef, "0xabcdef"}, FormCase{0x7ffe0010, "0x7ffe0010"},
                      FormCase{0xdeadbeef, "0xdeadbeef"},
                      // The widest value: every digit an f.
                      FormCase{std::numeric_limits<std::uintptr_t>::max(),
                               "0x" + std::string(hexDigits, 'f')},
                      // The top bit alone: a full-width number whose zeros all trail.
                      FormCase{std::uintptr_t{1} << (8 * sizeof(std::uintptr_t) - 1),
                               "0x8" + std::string(hexDigits - 1, '0')}));

TEST(PointerFormOfAPointer, IsTheFormOfItsIntegerValue) {
  const std::int32_t a = 5;
  const void* p = &a;
  EXPECT_EQ(common::pointerForm(p), common::pointerForm(reinterpret_cast<std::uintptr_t>(p)));
  EXPECT_EQ(common::pointerForm(static_cast<const void*>(nullptr)), "0");
}

TEST(PointerFormOfAPointer, IsAlwaysWellFormed) {
  const std::int32_t a = 5;
  const std::int32_t* aPtr = &a;
  const void* const addresses[] = {&a, &aPtr, &hexDigits};
  for (const void* p : addresses) {
    const std::string form = common::pointerForm(p);
    SCOPED_TRACE(form);
    ASSERT_GE(form.size(), 3u);
    EXPECT_EQ(form.substr(0, 2), "0x");
    EXPECT_NE(form[2], '0') << "leading zero";
    EXPECT_LE(form.size() - 2, hexDigits);
    EXPECT_EQ(form.find_first_not_of("0123456789abcdef", 2), std::string::npos);
  }
}

TEST(WritePointer, WritesThePointerFormAndALineEnd) {
  const std::int32_t a = 5;
  std::ostringstream out;
  addrshow::writePointer(&a, out);
  addrshow::writePointer(nullptr, out);
  EXPECT_EQ(out.str(), common::pointerForm(&a) + "\n0\n");
}

TEST(WritePointer, LeavesTheStreamsNumberBaseAlone) {
  const std::int32_t a = 5;
  std::ostringstream out;
  const std::ios_base::fmtflags before = out.flags();

  addrshow::writePointer(&a, out);
  out << 255 << ' ' << 16;

  EXPECT_EQ(out.flags(), before);
  EXPECT_EQ(out.str(), common::pointerForm(&a) + "\n255 16");
}

TEST(WritePointer, KeepsAHexBaseTheCallerSet) {
  // The form does not depend on the stream's flags either way: a caller's hex stays hex.
  const std::int32_t a = 5;
  std::ostringstream out;
  out << std::hex << std::uppercase << std::showbase;
  const std::ios_base::fmtflags before = out.flags();

  addrshow::writePointer(&a, out);
  out << 255;

  EXPECT_EQ(out.flags(), before);
  EXPECT_EQ(out.str(), common::pointerForm(&a) + "\n0XFF");
}

TEST(WriteAddresses, WritesTheValueOfAPtrTheAddressOfAAndOfAPtrThenTheValueAgain) {
  std::int32_t a = addrshow::valueOfA;
  std::int32_t* aPtr = &a;
  std::ostringstream out;
  addrshow::writeAddresses(aPtr, &a, &aPtr, out);
  const std::string ofA = common::pointerForm(&a);
  EXPECT_EQ(out.str(), ofA + "\n" + ofA + "\n" + common::pointerForm(&aPtr) + "\n" + ofA + "\n");
  EXPECT_EQ(*aPtr, 5) << "nothing is written through the pointer";
}

TEST(WriteAddresses, TheWatcherSeesEachStepAfterItsLineWithTheAddressItWrote) {
  std::int32_t a = 5;
  std::int32_t other = 6;
  std::int32_t* aPtr = &other; // a pointer that does not hold &a: lines 1 and 4 differ from 2
  std::ostringstream out;
  std::vector<std::string> seen;
  addrshow::writeAddresses(
      aPtr, &a, &aPtr, out, [&seen, &out](const common::StepOf& step, const void* address) {
        seen.push_back(std::to_string(step.number) + " " + common::pointerForm(address) +
                       " after " + std::to_string(out.str().size()));
      });
  const std::size_t line = common::pointerForm(&other).size() + 1;
  const std::size_t third = common::pointerForm(&aPtr).size() + 1;
  const std::size_t second = common::pointerForm(&a).size() + 1;
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "1 " + common::pointerForm(&other) + " after " + std::to_string(line),
                      "2 " + common::pointerForm(&a) + " after " + std::to_string(line + second),
                      "3 " + common::pointerForm(&aPtr) + " after " +
                          std::to_string(line + second + third),
                      "4 " + common::pointerForm(&other) + " after " +
                          std::to_string(2 * line + second + third)}));
}

} // namespace
