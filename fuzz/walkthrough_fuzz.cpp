// Fuzz target for walkthrough: its command line and the input --step and --quiz read. The bytes
// up to the first empty line are the arguments, one a line (at most 16 are taken, so that a walk
// stays small enough to fuzz quickly); the rest is standard input. Aborts when
//   - the status is neither 0 (a walk or the help) nor 2 (a refusal);
//   - a refusal writes anything on standard output, or anything on standard error but one line
//     "walkthrough: ..." followed by the usage;
//   - a walk writes anything on standard error, or nothing on standard output;
//   - standard output holds a byte that is not printable ASCII or a line break.
// Crashes, leaks and hangs are findings of libFuzzer and the sanitizers themselves.
#include "fuzz/fuzz_support.hpp"
#include "walkthrough/command_line.hpp"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using fuzz::require;

namespace {

// The most arguments taken from one input.
constexpr std::size_t mostArguments = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t blank = bytes.find("\n\n");
  const std::string head = bytes.substr(0, blank);
  const std::string typed = blank == std::string::npos ? "" : bytes.substr(blank + 2);

  std::vector<std::string> args;
  std::istringstream lines(head);
  for (std::string line; args.size() < mostArguments && std::getline(lines, line);) {
    args.push_back(line);
  }

  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  const int status = walkthrough::run(args, in, out, err, 1);

  require(status == 0 || status == walkthrough::badUse);
  if (status == walkthrough::badUse) {
    const std::string refusal = err.str();
    const std::string start = "walkthrough: ";
    const std::string usage = walkthrough::usage();
    require(out.str().empty());
    require(refusal.compare(0, start.size(), start) == 0);
    require(refusal.size() > usage.size() &&
            refusal.compare(refusal.size() - usage.size(), usage.size(), usage) == 0);
    require(refusal.find('\n') == refusal.size() - usage.size() - 1);
  } else {
    require(err.str().empty());
    require(!out.str().empty());
  }
  for (const char c : out.str()) {
    require(c == '\n' || (c >= ' ' && c <= '~'));
  }
  return 0;
}
