// Reading a walk's arguments: whole numbers only, a seed, and the refusals of anything else.
// A refusal is returned as the line that says what is wrong; the command line writes it, with
// the usage, to standard error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

// Returns `argument` as a number when the whole of it is a 32-bit decimal integer (an optional
// sign, then digits), else nothing. White space anywhere is refused too. Linear in its length.
std::optional<std::int32_t> wholeNumber(const std::string& argument);

// The largest seed --seed takes: a seed is a 32-bit decimal integer that is not negative.
inline constexpr std::uint32_t largestSeed = 0x7fffffffU;

// Returns the seed a walk draws its keys from when none is given, made from the clock's reading
// `clock` (seconds, or a page's milliseconds): its low 31 bits, so that the seed written out,
// given back to --seed, is taken and makes the same walk. Constant time.
std::uint32_t seedOfClock(std::uint64_t clock);

// What a program's arguments asked for: a seed and numbers, or the line refusing them.
struct Arguments {
  std::optional<std::uint32_t> seed;
  std::vector<std::int32_t> numbers;
  std::string refusal; // empty when the arguments are taken
};

// Reads the arguments of `program` after its name: "--seed N" when `takesSeed`, and up to
// `mostNumbers` numbers. Linear in the number of arguments.
Arguments readArguments(const std::string& program, const std::vector<std::string>& args,
                        bool takesSeed, std::size_t mostNumbers);

// The argument that, given alone, stands for no values at all: `walkthrough pileclone -` walks
// an empty stack, where no argument walks the program's own scenario.
inline const char* const noValues = "-";

// Reads the arguments of a walk whose structure starts from values (a stack, a list, a ring):
// none give the program's own `scenario`, a lone noValues no value at all, anything else up to
// `mostNumbers` numbers as readArguments reads them. Refuses noValues among other arguments.
// Linear in the number of arguments.
Arguments readValues(const std::string& program, const std::vector<std::string>& args,
                     std::size_t mostNumbers, const std::vector<std::int32_t>& scenario);

} // namespace walkthrough
