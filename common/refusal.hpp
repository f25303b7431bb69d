// How the programs that read standard input refuse what was typed: one line on standard error,
// "PROGRAM: " and what happened, after a line break of its own, since it follows a prompt that
// ends without one. The word read is shown quoted and made safe for a console, so nothing typed
// can move the cursor or change the terminal.
#pragma once

#include "common/read_number.hpp"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace common {

// The most bytes of a word that a refusal shows.
inline constexpr std::size_t shownBytes = 20;

// Appends `byte` to `out` as \x and two lowercase hexadecimal digits: how a byte outside
// printable ASCII is shown wherever text typed is repeated. Constant time.
inline void appendHexByte(std::string& out, unsigned char byte) {
  static const char hexDigits[] = "0123456789abcdef";
  out += "\\x";
  out += hexDigits[byte / 16];
  out += hexDigits[byte % 16];
}

// Returns `word` between double quotes as a console may show it: its first 20 bytes, with a
// quote or a backslash among them written \" or \\ and every byte outside printable ASCII as
// \x and two lowercase hexadecimal digits; "..." after the closing quote tells that the word
// was longer. Linear in the bytes shown.
inline std::string quoted(const std::string& word) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < word.size() && i < shownBytes; ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    if (byte == '"' || byte == '\\') {
      shown += '\\';
      shown += static_cast<char>(byte);
    } else if (byte >= ' ' && byte <= '~') {
      shown += static_cast<char>(byte);
    } else {
      appendHexByte(shown, byte);
    }
  }
  shown += '"';
  if (word.size() > shownBytes) {
    shown += "...";
  }
  return shown;
}

// Writes a refusal to `err`: a line break, then `program`, ": " and `message` as one line.
inline void refuse(std::ostream& err, const char* program, const std::string& message) {
  err << '\n' << program << ": " << message << std::endl;
}

// Returns what a refusal of `read` says when the number called `what` must be a whole number
// from `low` to `high`: that the input ended before it, that reading the input failed before
// it, that the word is no whole number, or that it lies outside that range, with the word
// quoted. Meant for a read that is no number in that range.
inline std::string numberRefusal(const NumberWord& read, const std::string& what, std::int32_t low,
                                 std::int32_t high) {
  if (read.kind == NumberWord::Kind::endOfInput) {
    return "input ended before " + what;
  }
  if (read.kind == NumberWord::Kind::unreadable) {
    return "reading the input failed before " + what;
  }
  if (read.kind == NumberWord::Kind::notANumber) {
    return what + " must be a whole number, not " + quoted(read.word);
  }
  return what + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
         quoted(read.word);
}

// Reads the number called `what` from `in`: a whole number from `low` to `high` (any 32-bit
// number when they are not given). Returns it; otherwise writes the refusal, "PROGRAM: " and
// what happened (a read that failed told apart from the input's end, as readFailed tells it),
// to `err` and returns nothing. The word is consumed either way. Linear in the
// length of the word.
inline std::optional<std::int32_t>
readNumberOrRefuse(std::istream& in, std::ostream& err, const char* program,
                   const std::string& what,
                   std::int32_t low = std::numeric_limits<std::int32_t>::min(),
                   std::int32_t high = std::numeric_limits<std::int32_t>::max()) {
  NumberWord read = readNumberWord(in);
  if (read.kind == NumberWord::Kind::endOfInput && readFailed(in)) {
    read.kind = NumberWord::Kind::unreadable; // standard input whose read failed
  }
  if (read.kind == NumberWord::Kind::number && read.value >= low && read.value <= high) {
    return read.value;
  }
  refuse(err, program, numberRefusal(read, what, low, high));
  return std::nullopt;
}

} // namespace common
