// Reading typed numbers so that a failure is seen.
//
// A number is read as the next whitespace-delimited word of the input and accepted only when
// the whole word is a decimal integer that fits in 32 bits: an optional sign, then digits. So
// "12abc", "0x10", "3.5" and "99999999999" are refused instead of being cut short or clamped,
// and the caller, not the stream, decides what a refusal means.
#pragma once

#include <charconv>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <system_error>

namespace common {

// Reads the next word of `in` as a 32-bit signed decimal integer. Returns the number, or
// nothing when the input ends before a word or the word is not such a number (the word is
// consumed either way). Linear in the length of the word.
inline std::optional<std::int32_t> readInt32(std::istream& in) {
  std::string word;
  if (!(in >> word)) {
    return std::nullopt;
  }
  const char* first = word.data();
  const char* const last = first + word.size();
  // from_chars takes a leading '-' but not '+'; allow '+' only when a digit follows it.
  if (word.size() > 1 && word[0] == '+' && word[1] >= '0' && word[1] <= '9') {
    ++first;
  }
  std::int32_t value = 0;
  const std::from_chars_result parsed = std::from_chars(first, last, value, 10);
  if (parsed.ec != std::errc{} || parsed.ptr != last) {
    return std::nullopt;
  }
  return value;
}

} // namespace common
