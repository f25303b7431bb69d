// Runs of walkthrough's command line, for its tests and the tests that check a walk as the tool
// prints it: a run that must succeed, and one that must be refused.
#pragma once

#include "walkthrough/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace walkfixture {

// Runs walkthrough on `args` and returns what it wrote on standard output, expecting status 0
// and nothing on standard error.
inline std::string walk(const std::vector<std::string>& args, std::uint32_t clockSeed = 1) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(walkthrough::run(args, out, err, clockSeed), 0);
  EXPECT_EQ(err.str(), "");
  return out.str();
}

// Runs walkthrough on `program` and then `args`, expecting a refusal: status 2, nothing on
// standard output, and "walkthrough: " and `line` as the first line of standard error.
inline void expectRefusal(const std::string& program, const std::vector<std::string>& args,
                          const std::string& line) {
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(walkthrough::run(all, out, err, 1), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "walkthrough: " + line);
}

} // namespace walkfixture
