// Fuzz target for heapdrill: runs the whole scenario on the bytes as standard input and checks
// the outcome against an oracle that reads the same words independently of the heap.
//
// An accepted input (status 0) must give the full transcript: every prompt, a first listing
// that holds exactly the typed values in heap order, the smallest of them (or the empty-heap
// message), and a last listing that holds the rest in heap order. A refused input (status 1)
// must leave only the prompts written so far, and on standard error a line break, then one line
// "heapdrill: ...".
// Any difference aborts.
#include "heapdrill.hpp"
#include "read_number.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

// Reads a listing: numbers each followed by one space, nothing else.
std::vector<std::int32_t> listing(const std::string& text) {
  std::vector<std::int32_t> values;
  std::string::size_type from = 0;
  while (from < text.size()) {
    const std::string::size_type space = text.find(' ', from);
    check(space != std::string::npos);
    std::istringstream word(text.substr(from, space - from));
    const std::optional<std::int32_t> value = common::readInt32(word);
    check(value.has_value());
    check(std::to_string(*value) == text.substr(from, space - from));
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
  check(text.compare(0, prefix.size(), prefix) == 0);
  text.erase(0, prefix.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = heapdrill::run(in, out, err);
  check(heapdrill::isMinHeap());

  // The oracle: what the words of the input ask for.
  std::istringstream words(input);
  std::string prompts = "# of elements : ";
  std::vector<std::int32_t> typed;
  bool refused = false;
  const std::optional<std::int32_t> count = common::readInt32(words);
  if (!count || *count < 0 || *count > heapdrill::capacity) {
    refused = true;
  } else {
    for (std::int32_t k = 1; k <= *count; ++k) {
      prompts += std::to_string(k) + "th element : ";
      const std::optional<std::int32_t> element = common::readInt32(words);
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
    check(status == 1);
    check(text == prompts);
    check(errors.rfind("\nheapdrill: ", 0) == 0);
    check(errors.find('\n', 1) == errors.size() - 1);
    check(static_cast<std::size_t>(heapdrill::heapSize) == typed.size());
    return 0;
  }

  check(status == 0);
  check(errors.empty());
  consume(text, prompts + "\n\n");
  const std::string::size_type firstEnd = text.find("\n\n");
  check(firstEnd != std::string::npos);
  const std::vector<std::int32_t> first = listing(text.substr(0, firstEnd));
  text.erase(0, firstEnd + 2);
  check(heapOrdered(first));
  check(sorted(first) == sorted(typed));

  const std::string::size_type removedEnd = text.find("\n\n");
  check(removedEnd != std::string::npos);
  const std::string removed = text.substr(0, removedEnd);
  text.erase(0, removedEnd + 2);
  const std::vector<std::int32_t> last = listing(text);
  check(heapOrdered(last));
  if (typed.empty()) {
    check(removed == "The heap is empty.");
    check(last.empty());
  } else {
    const std::int32_t smallest = *std::min_element(typed.begin(), typed.end());
    check(removed == std::to_string(smallest));
    std::vector<std::int32_t> rest = last;
    rest.push_back(smallest);
    check(sorted(rest) == sorted(typed));
  }
  check(static_cast<std::size_t>(heapdrill::heapSize) == last.size());
  return 0;
}
