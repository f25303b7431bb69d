// Fuzz target for orchard: runs the whole scenario with the fuzzer's bytes as the typed input
// and stops the process (std::abort) as soon as the outcome differs from what the oracle works
// out for that input. The first four bytes, when there are four, pick the seed (least
// significant byte first); the rest is standard input.
//
// The oracle draws the twenty keys itself and builds the expected standard output from their
// sorted list (support/orchard_transcript.hpp, shared with the unit tests); it reads the typed
// numbers with its own decimal reader (support/typed_words.hpp), which must agree word for word
// with the program's. When both typed words are 32-bit decimal integers the run must write
// that whole transcript, with status 0 and nothing on standard error. Otherwise it must be a
// refusal: status 1, standard output stopping right after the prompt whose number could not be
// read, and on standard error a line break, then one line starting "orchard: ".
#include "fuzz/fuzz_support.hpp"
#include "orchard/orchard.hpp"
#include "tests/support/orchard_transcript.hpp"
#include "tests/support/typed_words.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint32_t seed = 0;
  if (size >= 4) {
    seed = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16 |
           std::uint32_t{data[3]} << 24;
    data += 4;
    size -= 4;
  }
  const std::string input(reinterpret_cast<const char*>(data), size);
  fuzz::requireReadersAgree(input);

  std::istringstream in(input);
  std::ostringstream outStream;
  std::ostringstream errStream;
  const int status = orchard::run(in, outStream, errStream, seed);
  const std::string out = outStream.str();
  const std::string err = errStream.str();

  // The numbers the run must have read: the first two words, when they are numbers.
  const std::vector<std::string> typed = typed_words::words(input);
  const std::optional<std::int32_t> successor =
      typed.size() >= 1 ? typed_words::decimal32(typed[0]) : std::nullopt;
  const std::optional<std::int32_t> deleting =
      successor && typed.size() >= 2 ? typed_words::decimal32(typed[1]) : std::nullopt;

  const std::vector<std::int32_t> keys = orchard_transcript::drawnKeys(seed);
  if (!successor) {
    fuzz::requireRefusal(status, err, "orchard");
    require(out == orchard_transcript::opening(keys));
  } else if (!deleting) {
    fuzz::requireRefusal(status, err, "orchard");
    require(out == orchard_transcript::upToDeletionPrompt(keys, *successor));
  } else {
    require(status == 0);
    require(err.empty());
    require(out == orchard_transcript::transcript(seed, *successor, *deleting));
  }
  return 0;
}
