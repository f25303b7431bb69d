// The bound on every walk, decided before anything is recorded: for each form of input, the
// most it takes is accepted, and one more is refused on one line that names the limit, with
// nothing on standard output. What heapdrill's heap holds at once is no such bound.

#include "walkthrough/command_line.hpp"
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns `count` arguments, the kth made by `make(k)` (k from 1).
std::vector<std::string> made(std::size_t count,
                              const std::function<std::string(std::size_t)>& make) {
  std::vector<std::string> args;
  for (std::size_t k = 1; k <= count; ++k) {
    args.push_back(make(k));
  }
  return args;
}

// One limit of one form of input: the arguments of the largest walk it takes, of one past it,
// and what the refusal of the second says.
struct Limit {
  const char* name;
  std::vector<std::string> atLimit;
  std::vector<std::string> pastLimit;
  std::string refusal; // the refusal's line, after "walkthrough: "
};

// Returns `program` then the arguments `args`, after the arguments `before`.
std::vector<std::string> command(const std::string& program, const std::vector<std::string>& before,
                                 const std::vector<std::string>& args) {
  std::vector<std::string> all{program};
  all.insert(all.end(), before.begin(), before.end());
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

// Names the case in a test's report, rather than its bytes.
void PrintTo(const Limit& limit, std::ostream* out) {
  *out << limit.name;
}

std::vector<Limit> limits() {
  // Keys in a scattered order, so that the tree stays shallow and the walk quick to record.
  const auto scattered = [](std::size_t k) { return std::to_string(k * 53 % 101); };
  const auto counting = [](std::size_t k) { return std::to_string(k); };
  const auto pushAndPop = [](std::size_t k) { return k % 2 == 1 ? std::string("1") : "-"; };
  const auto pushOrPop = [](std::size_t k) { return k % 2 == 1 ? std::string("1") : "pop"; };
  const auto letters = [](std::size_t count) { return std::string(count, 'a'); };
  return {
      {"heapdrill_commands", command("heapdrill", {}, made(2000, pushAndPop)),
       command("heapdrill", {}, made(2001, pushAndPop)),
       "heapdrill takes at most 2000 commands (values and \"-\"), and 2001 were given"},
      {"pilecap_commands", command("pilecap", {}, made(2000, pushOrPop)),
       command("pilecap", {}, made(2001, pushOrPop)),
       "pilecap takes at most 2000 commands (values and \"pop\"), and 2001 were given"},
      {"orchard_keys", command("orchard", {"--keys"}, made(99, scattered)),
       command("orchard", {"--keys"}, made(100, scattered)),
       "orchard takes at most 99 keys, and \"48\" is one more"},
      {"sapling_keys", command("sapling", {"--keys"}, made(99, scattered)),
       command("sapling", {"--keys"}, made(100, scattered)),
       "sapling takes at most 99 keys, and \"48\" is one more"},
      {"pileclone_values", command("pileclone", {}, made(99, counting)),
       command("pileclone", {}, made(100, counting)),
       "pileclone takes at most 99 numbers, and \"100\" is one more"},
      {"chainwalk_values", command("chainwalk", {}, made(99, counting)),
       command("chainwalk", {}, made(100, counting)),
       "chainwalk takes at most 99 numbers, and \"100\" is one more"},
      {"ringsort_values", command("ringsort", {}, made(50, counting)),
       command("ringsort", {}, made(51, counting)),
       "ringsort takes at most 50 numbers, and \"51\" is one more"},
      {"mirrorword_letters", command("mirrorword", {}, {letters(50)}),
       command("mirrorword", {}, {letters(51)}),
       "mirrorword: the word has more than 50 letters; the stack and the queue hold 50"},
      {"addrshow_numbers", command("addrshow", {}, {"7"}), command("addrshow", {}, {"7", "8"}),
       "addrshow takes at most one number, N, and \"8\" is one more"},
  };
}

class WalkLimit : public testing::TestWithParam<Limit> {};

TEST_P(WalkLimit, TheMostItTakesIsWalked) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(walkthrough::run(GetParam().atLimit, out, err, 1), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_FALSE(out.str().empty());
}

TEST_P(WalkLimit, OneMoreIsRefusedWithTheLimitNamed) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(walkthrough::run(GetParam().pastLimit, out, err, 1), walkthrough::badUse);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "walkthrough: " + GetParam().refusal);
}

// What heapdrill's heap holds at once, 999 values, bounds the heap and not the command line: a
// thousandth value is walked as heapdrill's insert refuses it, and nothing is refused here.
TEST(HeapCapacity, IsNoBoundOfTheCommandLine) {
  for (const std::size_t count : {999U, 1000U, 1001U}) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args =
        command("heapdrill", {}, made(count, [](std::size_t k) { return std::to_string(k); }));
    EXPECT_EQ(walkthrough::run(args, out, err, 1), 0) << count;
    EXPECT_EQ(err.str(), "") << count;
    EXPECT_FALSE(out.str().empty()) << count;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, WalkLimit, testing::ValuesIn(limits()),
                         [](const testing::TestParamInfo<Limit>& param) {
                           return std::string(param.param.name);
                         });

} // namespace
