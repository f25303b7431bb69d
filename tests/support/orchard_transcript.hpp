// What orchard must write for a given seed and typed numbers, worked out without the tree.
//
// The twenty keys are drawn here from the same generator the program seeds, each reduced below
// 200, and kept as a sorted list; every answer the program gives is then read off that list
// (the first copy of a key in order, the copy right after it, one copy fewer). The unit tests
// and the fuzz target both judge the program against these texts, so the two share one oracle.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace orchard_transcript {

// The twenty keys the scenario draws for `seed`, sorted.
inline std::vector<std::int32_t> drawnKeys(std::uint32_t seed) {
  std::mt19937 engine(seed);
  std::vector<std::int32_t> keys;
  for (int i = 0; i < 20; ++i) {
    keys.push_back(static_cast<std::int32_t>(engine() % 200));
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// `keys` (sorted) without one copy of `k`, which it must hold.
inline std::vector<std::int32_t> withoutOne(std::vector<std::int32_t> keys, std::int32_t k) {
  keys.erase(std::find(keys.begin(), keys.end(), k));
  return keys;
}

// The keys one per line.
inline std::string listing(const std::vector<std::int32_t>& keys) {
  std::string text;
  for (std::int32_t k : keys) {
    text += std::to_string(k) + "\n";
  }
  return text;
}

inline const std::string successorPrompt = "\n\nEnter a number for finding its successor : ";
inline const std::string deletionPrompt = "\n\nEnter a number for deleting from the tree : ";

// Standard output up to and including the first prompt.
inline std::string opening(const std::vector<std::int32_t>& keys) {
  return listing(keys) + "\nThe minimum value in the tree is " + std::to_string(keys.front()) +
         "\nThe maximum value in the tree is " + std::to_string(keys.back()) + successorPrompt;
}

// The answer to a successor query on the sorted `keys`: the search stops at the first copy in
// order, so the successor is whatever comes right after that copy.
inline std::string successorAnswer(const std::vector<std::int32_t>& keys, std::int32_t k) {
  const auto first = std::lower_bound(keys.begin(), keys.end(), k);
  if (first == keys.end() || *first != k) {
    return "\n\nThe number " + std::to_string(k) + " is not in the tree.";
  }
  if (first + 1 == keys.end()) {
    return "\n\nThe number " + std::to_string(k) + " has no successor.";
  }
  return "\n\nThe successor of " + std::to_string(k) + " is " + std::to_string(*(first + 1));
}

// Standard output up to and including the second prompt, after the successor query `k`.
inline std::string upToDeletionPrompt(const std::vector<std::int32_t>& keys, std::int32_t k) {
  return opening(keys) + successorAnswer(keys, k) + deletionPrompt;
}

// Standard output from the deletion answer to the end.
inline std::string deletionAnswerAndListing(const std::vector<std::int32_t>& keys, std::int32_t k) {
  if (!std::binary_search(keys.begin(), keys.end(), k)) {
    return "\nThe number " + std::to_string(k) + " is not in the tree.\n\n" + listing(keys);
  }
  return "\nThe number " + std::to_string(k) + " is deleted from the tree.\n\n" +
         listing(withoutOne(keys, k));
}

// The whole standard output of a run on `seed` that reads `successor`, then `deleting`.
inline std::string transcript(std::uint32_t seed, std::int32_t successor, std::int32_t deleting) {
  const std::vector<std::int32_t> keys = drawnKeys(seed);
  return upToDeletionPrompt(keys, successor) + deletionAnswerAndListing(keys, deleting);
}

} // namespace orchard_transcript
