// Fuzz target for mirrorword: runs the whole palindrome test on arbitrary bytes as standard input
// and checks the outcome against a plain oracle. Aborts when
//   - the run does not end in exactly one of: the prompt and one verdict with status 0 and
//     nothing on the error stream, or the prompt alone with status 1 and, after a line break,
//     one error line;
//   - a word with at most 50 letters is refused, or a longer one or a missing one is judged;
//   - the verdict differs from comparing the word's letters with their reversal.
#include "mirrorword.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// White space as the stream's default (classic) locale sees it.
bool isWhiteSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isAsciiLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  // The oracle: the first word's letters, found without the program's helpers.
  std::size_t at = 0;
  while (at < size && isWhiteSpace(data[at])) {
    ++at;
  }
  const bool hasWord = at < size;
  std::string letters;
  while (at < size && !isWhiteSpace(data[at])) {
    if (isAsciiLetter(data[at])) {
      letters += static_cast<char>(data[at]);
    }
    ++at;
  }
  const bool judged = hasWord && letters.size() <= 50;
  const bool palindrome = std::string(letters.rbegin(), letters.rend()) == letters;

  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = mirrorword::run(in, out, err);

  const std::string prompt = "Enter a string : ";
  if (judged) {
    require(status == 0);
    require(err.str().empty());
    require(out.str() ==
            prompt + (palindrome ? "The string is palindrome." : "The string is not palindrome."));
  } else {
    require(status == 1);
    require(out.str() == prompt);
    const std::string reason = err.str();
    require(reason.rfind("\nmirrorword: ", 0) == 0);
    require(reason.find('\n', 1) == reason.size() - 1);
  }
  return 0;
}
