// Reading typed numbers so that a failure is seen, and told apart.
//
// A number is read as the next whitespace-delimited word of the input and accepted only when
// the whole word is a decimal integer that fits in 32 bits: an optional sign, then digits. So
// "12abc", "0x10", "3.5" and "99999999999" are refused instead of being cut short or clamped,
// and the caller, not the stream, decides what a refusal means. readNumberWord says why a word
// was refused (the input ended, it could not be read, the word is no number, the number does
// not fit) and keeps the word, so that a refusal can show what was read; readInt32 is the same
// reading when only the number matters. A read that fails (standard input a directory, a device
// that reports an error) is told apart from the input's end: a stream whose reading failed is
// "unreadable", and readFailed says which it was for standard input too.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <istream>
#include <optional>
#include <string>
#include <system_error>

namespace common {

// Tells whether the read from `in` that just failed failed because the input could not be read,
// rather than because it ended: the stream's badbit (a buffer whose reading failed), or, for
// std::cin, the error indicator of C's stdin, since std::cin reads through stdin (synchronised
// with it, as by default) and a failed read there ends the stream as its end would. Only the
// readers of standard input call it, so that a program that reads none (the web module) does
// not link the standard streams. Constant time.
inline bool readFailed(const std::istream& in) {
  return in.bad() || (&in == &std::cin && std::ferror(stdin) != 0);
}

// What the next word of an input turned out to be.
struct NumberWord {
  enum class Kind {
    endOfInput, // the input ended before a word
    unreadable, // reading the input failed before a word
    notANumber, // a word that is not an optional sign followed by decimal digits
    outOfRange, // a decimal integer beyond the 32-bit range
    number,     // a 32-bit decimal integer
  };
  Kind kind;
  std::string word;   // the word as read; empty at the end of input or when it is unreadable
  std::int32_t value; // the number when kind is number, else 0
};

// Reads the next word of `in` and tells whether it is a 32-bit signed decimal integer, and if
// not, why not: no word is the input's end, or unreadable where the stream's reading failed
// (its badbit; std::cin's failed read is told by readFailed). The word is consumed either way.
// Linear in the length of the word.
inline NumberWord readNumberWord(std::istream& in) {
  NumberWord read{NumberWord::Kind::endOfInput, std::string(), 0};
  if (!(in >> read.word)) {
    if (in.bad()) {
      read.kind = NumberWord::Kind::unreadable;
      read.word.clear();
    }
    return read;
  }
  const char* first = read.word.data();
  const char* const last = first + read.word.size();
  // from_chars takes a leading '-' but not '+'. A '+' is stepped over unless a '-' follows it,
  // so that "+-5" stays refused; what is left after it must be digits. (For the word "+",
  // word[1] is the string's terminating null, and nothing is left to parse.)
  if (read.word[0] == '+' && read.word[1] != '-') {
    ++first;
  }
  std::int32_t value = 0;
  const std::from_chars_result parsed = std::from_chars(first, last, value, 10);
  // Digits too many for 32 bits are still read to their end, so a tail after them shows too.
  if (parsed.ec == std::errc::invalid_argument || parsed.ptr != last) {
    read.kind = NumberWord::Kind::notANumber;
  } else if (parsed.ec == std::errc::result_out_of_range) {
    read.kind = NumberWord::Kind::outOfRange;
  } else {
    read.kind = NumberWord::Kind::number;
    read.value = value;
  }
  return read;
}

// Reads the next word of `in` as a 32-bit signed decimal integer. Returns the number, or
// nothing when the input ends before a word or the word is not such a number (the word is
// consumed either way). Linear in the length of the word.
inline std::optional<std::int32_t> readInt32(std::istream& in) {
  const NumberWord read = readNumberWord(in);
  if (read.kind != NumberWord::Kind::number) {
    return std::nullopt;
  }
  return read.value;
}

} // namespace common
