// The reading of the keys a walk of a tree is given, as walkthrough/walks/tree_keys.hpp declares
// it.
#include "walkthrough/walks/tree_keys.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

// Splits the arguments at the first "--keys" and parses what follows, stopping at the first
// argument it refuses; `keys` then still holds those read before it, so `refusal` tells whether
// they count.
KeysGiven readKeysGiven(const std::string& program, const std::vector<std::string>& args,
                        std::size_t fewest, std::size_t most) {
  KeysGiven read;
  std::size_t at = 0;
  while (at < args.size() && args[at] != "--keys") {
    read.before.push_back(args[at]);
    ++at;
  }
  // Without "--keys" the refusal stays empty and `fewest` is not applied.
  if (at == args.size()) {
    return read;
  }
  read.given = true;
  for (std::size_t i = at + 1; i < args.size(); ++i) {
    const std::optional<std::int32_t> key = wholeNumber(args[i]);
    if (!key) {
      read.refusal =
          program + ": the key " + common::quoted(args[i]) + " is not a 32-bit decimal integer";
      return read;
    }
    // Tested before the push, so `keys` never outgrows `most`: with `most` 2, "1 2 3" is refused
    // at 3.
    if (read.keys.size() == most) {
      read.refusal = program + " takes at most " + std::to_string(most) + " keys, and " +
                     common::quoted(args[i]) + " is one more";
      return read;
    }
    read.keys.push_back(*key);
  }
  // "--keys" as the last argument lands here with no keys, refused unless `fewest` is 0.
  if (read.keys.size() < fewest) {
    read.refusal = program + ": " + common::quoted("--keys") + " needs " + std::to_string(fewest) +
                   " to " + std::to_string(most) + " keys after it, and " +
                   (read.keys.empty() ? std::string("none") : std::to_string(read.keys.size())) +
                   " is given";
  }
  return read;
}

} // namespace walkthrough
