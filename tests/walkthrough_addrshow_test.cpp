// Tests of the walk of addrshow: the memory picture of an integer and a pointer to it.
#include "command_line.hpp"
#include "support/walk_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

TEST(AddrshowWalk, TheArrowLeadsFromAPointerToTheObjectWhoseAddressItHolds) {
  std::int32_t a = 5;
  std::int32_t* aPtr = &a;
  std::int32_t other = 7;
  std::ostringstream out;
  drawPointerPicture(out, aPtr, &a, &aPtr);
  const std::string box = "        aPtr                    a\n"
                          "      +------+              +------+\n";
  EXPECT_EQ(out.str().substr(0, box.size()), box);
  EXPECT_NE(out.str().find("      |  *---+------------->|    5 |\n"), std::string::npos);
  EXPECT_NE(out.str().find(" and holds " + common::pointerForm(&a) + ", the address of a."),
            std::string::npos);
  std::ostringstream astray;
  drawPointerPicture(astray, &other, &a, &aPtr);
  EXPECT_EQ(astray.str().find("*---+"), std::string::npos);
  EXPECT_NE(astray.str().find("      |  ?   |              |    5 |\n"), std::string::npos);
}

} // namespace
