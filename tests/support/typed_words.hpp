// The words of a typed input and their values as decimal 32-bit integers, worked out byte by
// byte for the oracles of the tests and fuzz targets.
//
// This is a second reading of what the programs' own number reader takes, written another way
// on purpose (no stream, no std::from_chars: the digits are added up one at a time in a 64-bit
// accumulator), so that a fault in the reader shows as a disagreement between the two instead of
// being copied into the expected output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace typed_words {

// Tells whether `c` is white space as the default ("C") locale sees it: space, tab, line feed,
// vertical tab, form feed and carriage return. Every other byte, NUL and those above 127
// included, belongs to a word.
inline bool isWhiteSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Returns the words of `text`: its longest runs of bytes that are not white space, in order.
// Linear in the length of the text.
inline std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::string word;
  for (char c : text) {
    if (isWhiteSpace(static_cast<unsigned char>(c))) {
      if (!word.empty()) {
        found.push_back(word);
        word.clear();
      }
    } else {
      word += c;
    }
  }
  if (!word.empty()) {
    found.push_back(word);
  }
  return found;
}

// Returns the value of `word` when the whole word is one sign or none ('+' or '-') followed by
// one or more decimal digits, and the value lies from -2147483648 to 2147483647; nothing
// otherwise. Linear in the length of the word.
inline std::optional<std::int32_t> decimal32(const std::string& word) {
  std::size_t at = 0;
  bool negative = false;
  if (at < word.size() && (word[at] == '+' || word[at] == '-')) {
    negative = word[at] == '-';
    ++at;
  }
  if (at == word.size()) {
    return std::nullopt; // no digit at all
  }
  std::int64_t magnitude = 0;
  for (; at < word.size(); ++at) {
    const char c = word[at];
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > 2147483648) {
      return std::nullopt; // beyond every 32-bit value, whatever the sign; stop before overflow
    }
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > 2147483647) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

} // namespace typed_words
