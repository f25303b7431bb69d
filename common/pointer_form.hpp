// The pointer form in which these programs show addresses: lowercase hexadecimal digits after
// "0x", without leading zeros, and a null pointer as the single digit "0".
//
// The digits are made here from the pointer's integer value rather than by the C library's
// "%p", whose form differs between platforms (one writes "(nil)" for null, another upper-case,
// zero-padded digits without "0x"). Building a string also leaves every stream's base flags
// alone, so a number written after an address still comes out in decimal.
#pragma once

#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

namespace common {

// Returns the pointer form of the address `address`. Constant time (at most 16 digits).
inline std::string pointerForm(std::uintptr_t address) {
  if (address == 0) {
    return "0";
  }
  char digits[2 * sizeof address]; // two hexadecimal digits per byte: room for any value
  const std::to_chars_result written =
      std::to_chars(std::begin(digits), std::end(digits), address, 16);
  return "0x" + std::string(std::begin(digits), written.ptr);
}

// Returns the pointer form of `p`; the object it points at is not read.
inline std::string pointerForm(const void* p) {
  return pointerForm(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace common
