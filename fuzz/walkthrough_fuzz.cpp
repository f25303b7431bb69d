// Fuzz target for walkthrough: its command line and the input --step and --quiz read. The bytes
// up to the first empty line are the arguments, one a line (at most 16 lines are taken); the
// rest is standard input. A line that starts with the byte 0x01 is not an argument but a run of
// them, so that long scripts, wide trees and long rings are reached too (see argumentsOf). Aborts
// when
//   - the status is neither 0 (a walk or the help) nor 2 (a refusal);
//   - a refusal writes anything on standard output, or anything on standard error but one line
//     "walkthrough: ..." followed by the usage;
//   - a walk writes anything on standard error, or nothing on standard output;
//   - the console's output holds a byte that is not printable ASCII or a line break, or a page
//     or a figure (--html, --svg) is not UTF-8 or holds a control byte but a line break.
// Crashes, leaks and hangs are findings of libFuzzer and the sanitizers themselves.
#include "fuzz/fuzz_support.hpp"
#include "walkthrough/command_line.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using fuzz::require;

namespace {

// The most lines taken from one input, and the most arguments they make: a few hundred values,
// as a teacher may paste, few enough that every walk is drawn within the fuzzer's time for one
// input (the limits of the longest walks are the unit tests' business).
constexpr std::size_t mostLines = 16;
constexpr std::size_t mostArguments = 420;

// The byte that starts a run of arguments.
constexpr char runByte = '\x01';

// Appends to `args` the run of arguments a line "\x01 COUNT KIND" stands for: 4 * (COUNT % 100
// + 1) arguments, at most 400, of the kind KIND % 5 names: the values from the run's length down
// to 1, the values from 1 up, "-" each (heapdrill's removal), "pop" each (pilecap's), or a value
// and "-" in turn. A line too short to say both is one "-". Linear in the run's length.
void appendRun(std::vector<std::string>& args, const std::string& line) {
  if (line.size() < 3) {
    args.push_back("-");
    return;
  }
  const std::size_t length = 4 * (static_cast<unsigned char>(line[1]) % 100 + 1);
  const int kind = static_cast<unsigned char>(line[2]) % 5;
  for (std::size_t i = 0; i < length; ++i) {
    switch (kind) {
    case 0:
      args.push_back(std::to_string(length - i));
      break;
    case 1:
      args.push_back(std::to_string(i + 1));
      break;
    case 2:
      args.push_back("-");
      break;
    case 3:
      args.push_back("pop");
      break;
    default:
      args.push_back(i % 2 == 0 ? std::to_string(i) : "-");
    }
  }
}

// Returns the arguments the lines of `head` make: each line one argument, or a run of them where
// it starts with runByte; at most mostLines lines and mostArguments arguments. Linear in them.
std::vector<std::string> argumentsOf(const std::string& head) {
  std::vector<std::string> args;
  std::istringstream lines(head);
  std::size_t taken = 0;
  for (std::string line; taken < mostLines && std::getline(lines, line); ++taken) {
    if (!line.empty() && line[0] == runByte) {
      appendRun(args, line);
    } else {
      args.push_back(line);
    }
  }
  args.resize(std::min(args.size(), mostArguments));
  return args;
}

// Returns whether `text` is UTF-8 (no byte sequence that is malformed, overlong, a surrogate or
// past U+10FFFF) with no control byte but a line break. Linear in its length.
bool isCleanUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if ((lead < ' ' && lead != '\n') || lead == 0x7f) {
        return false;
      }
      ++i;
      continue;
    }
    // The length of the sequence and the least code point it may stand for.
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || i + length > text.size()) {
      return false;
    }
    std::uint32_t point = lead & (0x7fU >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) {
        return false;
      }
      point = (point << 6) | (next & 0x3fU);
    }
    const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff) ||
        (point >= 0x80 && point < 0xa0)) {
      return false;
    }
    i += length;
  }
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t blank = bytes.find("\n\n");
  const std::vector<std::string> args = argumentsOf(bytes.substr(0, blank));
  const std::string typed = blank == std::string::npos ? "" : bytes.substr(blank + 2);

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
    return 0;
  }
  require(err.str().empty());
  require(!out.str().empty());
  // A page and a figure are UTF-8 files; everything else is written for a console.
  const bool file = std::find(args.begin(), args.end(), "--html") != args.end() ||
                    std::find(args.begin(), args.end(), "--svg") != args.end();
  if (file) {
    require(isCleanUtf8(out.str()));
  } else {
    for (const char c : out.str()) {
      require(c == '\n' || (c >= ' ' && c <= '~'));
    }
  }
  return 0;
}
