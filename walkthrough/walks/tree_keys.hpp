// The keys a learner gives a walk of a tree after --keys, as the walks of both trees read them:
// every argument after the first "--keys" is a key, so a second "--keys" is refused as a key
// that is not a number.
#pragma once

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

// The most keys a walk of a tree takes from its command line.
inline constexpr int mostTreeKeys = 99;

// The keys a learner gives a walk of a tree: "--keys" and every argument after it, each a key.
struct KeysGiven {
  std::vector<std::string> before; // the arguments before "--keys" (all of them without it)
  bool given = false;              // "--keys" is among the arguments
  std::vector<std::int32_t> keys;  // the keys after it, in the order given
  std::string refusal;             // empty when the keys are taken
};

// Reads the keys `program` is given after "--keys" in `args`: from `fewest` to `most` 32-bit
// decimal integers, every argument after the first "--keys" (so a second one is a key, and not
// a number). The refusal quotes the argument refused and says what is allowed. Linear in the
// number of arguments.
inline KeysGiven readKeysGiven(const std::string& program, const std::vector<std::string>& args,
                               std::size_t fewest, std::size_t most) {
  KeysGiven read;
  std::size_t at = 0;
  while (at < args.size() && args[at] != "--keys") {
    read.before.push_back(args[at]);
    ++at;
  }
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
    if (read.keys.size() == most) {
      read.refusal = program + " takes at most " + std::to_string(most) + " keys, and " +
                     common::quoted(args[i]) + " is one more";
      return read;
    }
    read.keys.push_back(*key);
  }
  if (read.keys.size() < fewest) {
    read.refusal = program + ": " + common::quoted("--keys") + " needs " + std::to_string(fewest) +
                   " to " + std::to_string(most) + " keys after it, and " +
                   (read.keys.empty() ? std::string("none") : std::to_string(read.keys.size())) +
                   " is given";
  }
  return read;
}

} // namespace walkthrough
