// Fuzz target for orchard: runs the whole scenario with the fuzzer's bytes as the typed input
// and stops the process (std::abort) as soon as the output breaks a rule that must hold for
// every input. The first four bytes, when there are four, pick the seed (least significant
// byte first); the rest is standard input.
//
// The rules: the first listing shows the twenty keys the generator draws for that seed, in
// order; the minimum and maximum lines name its ends; each typed number that reads as a 32-bit
// decimal integer is answered as the tree's keys call for (a successor, no successor, not in
// the tree); the second listing is the first one without exactly one copy of the deleted
// number, or the first one unchanged when that number is not a key. Anything else must be a
// refusal: status 1, standard output stopping right after the prompt whose number could not be
// read, and on standard error a line break, then one line starting "orchard: ".
#include "orchard.hpp"
#include "read_number.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

void require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// Takes the expected pieces of a text off its front, one after another.
class Reader {
public:
  explicit Reader(const std::string& text) : text(text) {}

  // Takes `piece` off the front, or stops the process when the text does not go on with it.
  void expect(const std::string& piece) {
    require(text.compare(at, piece.size(), piece) == 0);
    at += piece.size();
  }
  // Takes `piece` off the front when the text goes on with it; tells whether it did.
  bool accept(const std::string& piece) {
    if (text.compare(at, piece.size(), piece) != 0) {
      return false;
    }
    at += piece.size();
    return true;
  }
  bool atEnd() const { return at == text.size(); }

private:
  const std::string& text;
  std::size_t at = 0;
};

std::string listing(const std::vector<std::int32_t>& keys) {
  std::string text;
  for (std::int32_t k : keys) {
    text += std::to_string(k) + "\n";
  }
  return text;
}

// Checks a refusal: status 1, and standard error a line break, then one line that starts
// "orchard: ".
void requireRefusal(int status, const std::string& err, const Reader& out) {
  require(status == 1);
  require(out.atEnd());
  require(err.size() > 11 && err.compare(0, 10, "\norchard: ") == 0);
  require(err.find('\n', 1) == err.size() - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint32_t seed = 0;
  if (size >= 4) {
    seed = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16 |
           std::uint32_t{data[3]} << 24;
    data += 4;
    size -= 4;
  }
  const std::string input(reinterpret_cast<const char*>(data), size);

  std::istringstream in(input);
  std::ostringstream outStream;
  std::ostringstream errStream;
  const int status = orchard::run(in, outStream, errStream, seed);
  const std::string out = outStream.str();
  const std::string err = errStream.str();
  require(status == 0 || status == 1);

  // The keys the run must have drawn, sorted, and the numbers it must have read.
  std::mt19937 engine(seed);
  std::vector<std::int32_t> keys;
  for (int i = 0; i < 20; ++i) {
    keys.push_back(static_cast<std::int32_t>(engine() % 200));
  }
  std::sort(keys.begin(), keys.end());
  std::istringstream typed(input);
  const std::optional<std::int32_t> successor = common::readInt32(typed);
  const std::optional<std::int32_t> deleting =
      successor ? common::readInt32(typed) : std::optional<std::int32_t>{};

  Reader reader(out);
  reader.expect(listing(keys));
  reader.expect("\nThe minimum value in the tree is " + std::to_string(keys.front()));
  reader.expect("\nThe maximum value in the tree is " + std::to_string(keys.back()));
  reader.expect("\n\nEnter a number for finding its successor : ");
  if (!successor) {
    requireRefusal(status, err, reader);
    return 0;
  }

  // The search stops at the first copy in order; the successor is whatever comes next.
  const std::string s = std::to_string(*successor);
  const auto found = std::lower_bound(keys.begin(), keys.end(), *successor);
  if (found == keys.end() || *found != *successor) {
    reader.expect("\n\nThe number " + s + " is not in the tree.");
  } else if (found + 1 == keys.end()) {
    reader.expect("\n\nThe number " + s + " has no successor.");
  } else {
    reader.expect("\n\nThe successor of " + s + " is " + std::to_string(*(found + 1)));
  }
  reader.expect("\n\nEnter a number for deleting from the tree : ");
  if (!deleting) {
    requireRefusal(status, err, reader);
    return 0;
  }

  const std::string d = std::to_string(*deleting);
  const auto copy = std::find(keys.begin(), keys.end(), *deleting);
  if (copy == keys.end()) {
    reader.expect("\nThe number " + d + " is not in the tree.\n\n");
    reader.expect(listing(keys));
  } else {
    std::vector<std::int32_t> remaining = keys;
    remaining.erase(remaining.begin() + (copy - keys.begin()));
    require(remaining.size() == 19);
    reader.expect("\nThe number " + d + " is deleted from the tree.\n\n");
    reader.expect(listing(remaining));
  }
  require(reader.atEnd());
  require(status == 0);
  require(err.empty());
  return 0;
}
