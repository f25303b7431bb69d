// Fuzz target for heapdrill: runs the whole scenario on the bytes as standard input and checks
// the outcome against an oracle that reads the same words independently of the heap, and of the
// program's number reader: it takes the words and their values with its own decimal reader
// (support/typed_words.hpp), which must agree word for word with the program's.
//
// An accepted input (status 0) must give the full transcript: every prompt, a first listing
// that holds exactly the typed values in heap order, the smallest of them (or the empty-heap
// message), and a last listing that holds the rest in heap order. A refused input (status 1)
// must leave only the prompts written so far, and on standard error a line break, then one line
// "heapdrill: ...". Any difference aborts.
#include "fuzz/fuzz_support.hpp"
#include "heapdrill/heapdrill.hpp"
#include "tests/support/typed_words.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using fuzz::require;

namespace {

// Reads a listing: numbers each followed by one space, nothing else.
std::vector<std::int32_t> listing(const std::string& text) {
  std::vector<std::int32_t> values;
  std::string::size_type from = 0;
  while (from < text.size()) {
    const std::string::size_type space = text.find(' ', from);
    require(space != std::string::npos);
    const std::string word = text.substr(from, space - from);
    const std::optional<std::int32_t> value = typed_words::decimal32(word);
    require(value.has_value());
    require(std::to_string(*value) == word);
    values.push_back(*value);
    from = space + 1;
  }
  return values;
}

bool heapOrdered(const std::vector<std::int32_t>& slotOrder) {
  for (std::size_t i = 2; i <= slotOrder.size(); ++i) {
    if (slotOrder[i / 2 - 1] > slotOrder[i - 1]) {
      return false;
    }
  }
  return true;
}

std::vector<std::int32_t> sorted(std::vector<std::int32_t> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// Takes `prefix` off the front of `text`; aborts when it is not there.
void consume(std::string& text, const std::string& prefix) {
  require(text.compare(0, prefix.size(), prefix) == 0);
  text.erase(0, prefix.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  fuzz::requireReadersAgree(input);

  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = heapdrill::run(in, out, err);
  require(heapdrill::isMinHeap());

  // The oracle: what the words of the input ask for. A word that is missing reads as no number.
  const std::vector<std::string> words = typed_words::words(input);
  auto number = [&words](std::size_t k) {
    return k < words.size() ? typed_words::decimal32(words[k]) : std::nullopt;
  };
  std::string prompts = "# of elements : ";
  std::vector<std::int32_t> typed;
  bool refused = false;
  const std::optional<std::int32_t> count = number(0);
  if (!count || *count < 0 || *count > heapdrill::capacity) {
    refused = true;
  } else {
    for (std::int32_t k = 1; k <= *count; ++k) {
      prompts += std::to_string(k) + "th element : ";
      const std::optional<std::int32_t> element = number(static_cast<std::size_t>(k));
      if (!element) {
        refused = true;
        break;
      }
      typed.push_back(*element);
    }
  }

  std::string text = out.str();
  const std::string errors = err.str();
  if (refused) {
    fuzz::requireRefusal(status, errors, "heapdrill");
    require(text == prompts);
    require(static_cast<std::size_t>(heapdrill::heapSize) == typed.size());
    return 0;
  }

  require(status == 0);
  require(errors.empty());
  consume(text, prompts + "\n\n");
  const std::string::size_type firstEnd = text.find("\n\n");
  require(firstEnd != std::string::npos);
  const std::vector<std::int32_t> first = listing(text.substr(0, firstEnd));
  text.erase(0, firstEnd + 2);
  require(heapOrdered(first));
  require(sorted(first) == sorted(typed));

  const std::string::size_type removedEnd = text.find("\n\n");
  require(removedEnd != std::string::npos);
  const std::string removed = text.substr(0, removedEnd);
  text.erase(0, removedEnd + 2);
  const std::vector<std::int32_t> last = listing(text);
  require(heapOrdered(last));
  if (typed.empty()) {
    require(removed == "The heap is empty.");
    require(last.empty());
  } else {
    const std::int32_t smallest = *std::min_element(typed.begin(), typed.end());
    require(removed == std::to_string(smallest));
    std::vector<std::int32_t> rest = last;
    rest.push_back(smallest);
    require(sorted(rest) == sorted(typed));
  }
  require(static_cast<std::size_t>(heapdrill::heapSize) == last.size());
  return 0;
}
