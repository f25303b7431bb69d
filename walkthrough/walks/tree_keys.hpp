// The keys a learner gives a walk of a tree after --keys, as the walks of both trees read them:
// every argument after the first "--keys" is a key, so a second "--keys" is refused as a key
// that is not a number.
#pragma once

#include <cstddef>
#include <cstdint>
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
KeysGiven readKeysGiven(const std::string& program, const std::vector<std::string>& args,
                        std::size_t fewest, std::size_t most);

} // namespace walkthrough
