// Fuzz target for mirrorword: runs the whole palindrome test on arbitrary bytes as standard input
// and checks the outcome against a plain oracle. Aborts when
//   - the run does not end in exactly one of: the prompt and one verdict with status 0 and
//     nothing on the error stream, or the prompt alone with status 1 and, after a line break,
//     one error line "mirrorword: ...";
//   - a word with at most 50 letters is refused, or a longer one or a missing one is judged;
//   - the verdict differs from comparing the word's letters with their reversal.
#include "fuzz/fuzz_support.hpp"
#include "mirrorword/mirrorword.hpp"
#include "tests/support/typed_words.hpp"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

using fuzz::require;
using typed_words::isWhiteSpace;

namespace {

bool isAsciiLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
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
    fuzz::requireRefusal(status, err.str(), "mirrorword");
    require(out.str() == prompt);
  }
  return 0;
}
