// The reading of a walk's arguments, as walkthrough/arguments.hpp declares it.
#include "walkthrough/arguments.hpp"

#include "common/read_number.hpp"
#include "common/refusal.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

std::optional<std::int32_t> wholeNumber(const std::string& argument) {
  for (const char c : argument) {
    // The range '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage return.
    // Testing before the stream is made keeps the result independent of how readInt32 treats white
    // space.
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      return std::nullopt;
    }
  }
  std::istringstream in(argument);
  const std::optional<std::int32_t> number = common::readInt32(in);
  // A number must also use up the whole argument: "12x" is refused because x is still unread.
  if (!number || in.peek() != std::istringstream::traits_type::eof()) {
    return std::nullopt;
  }
  return number;
}

std::uint32_t seedOfClock(std::uint64_t clock) {
  // The mask drops the high bits, so clock 2147483653 gives seed 5.
  return static_cast<std::uint32_t>(clock & largestSeed);
}

Arguments readArguments(const std::string& program, const std::vector<std::string>& args,
                        bool takesSeed, std::size_t mostNumbers) {
  Arguments read;
  // Returns a copy of what was read so far, so a refused result may still hold a seed or numbers;
  // check refusal first.
  const auto refuse = [&read](const std::string& why) {
    read.refusal = why;
    return read;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& argument = args[i];
    if (takesSeed && argument == "--seed") {
      // Tests whether a seed is present, not its value, so an earlier seed of 0 counts too.
      if (read.seed) {
        return refuse(program + ": --seed is given twice");
      }
      if (i + 1 == args.size()) {
        return refuse(program + ": --seed needs a number after it");
      }
      // Stepping i consumes the seed's value, which the loop would otherwise read as a number; the
      // check above keeps the index in range.
      const std::optional<std::int32_t> seed = wholeNumber(args[++i]);
      if (!seed) {
        return refuse(program + ": the seed " + common::quoted(args[i]) +
                      " is not a 32-bit decimal integer");
      }
      if (*seed < 0) {
        return refuse(program + ": the seed " + std::to_string(*seed) +
                      " is negative; a seed is 0 to 2147483647");
      }
      read.seed = static_cast<std::uint32_t>(*seed);
      continue;
    }
    // Without takesSeed, "--seed" ends up here. A single dash passes, so "-5" can be read as a
    // number.
    if (mostNumbers == 0 || argument.compare(0, 2, "--") == 0) {
      return refuse(program + ": unexpected argument " + common::quoted(argument));
    }
    const std::optional<std::int32_t> number = wholeNumber(argument);
    if (!number) {
      return refuse(program + ": " + common::quoted(argument) + " is not a 32-bit decimal integer");
    }
    // Tested before the push, so numbers never exceeds mostNumbers.
    if (read.numbers.size() == mostNumbers) {
      return refuse(program + " takes at most " + std::to_string(mostNumbers) + " numbers, and " +
                    common::quoted(argument) + " is one more");
    }
    read.numbers.push_back(*number);
  }
  return read;
}

Arguments readValues(const std::string& program, const std::vector<std::string>& args,
                     std::size_t mostNumbers, const std::vector<std::int32_t>& scenario) {
  Arguments read;
  if (args.empty()) {
    // The scenario is taken whole, without applying mostNumbers.
    read.numbers = scenario;
    return read;
  }
  if (args.size() == 1 && args[0] == noValues) {
    return read;
  }
  // Looks through every argument before any is parsed, so "x -" gets this refusal, not one about
  // x.
  for (const std::string& argument : args) {
    if (argument == noValues) {
      read.refusal =
          program + ": \"" + noValues + "\" stands for no values and must be the only argument";
      return read;
    }
  }
  return readArguments(program, args, false, mostNumbers);
}

} // namespace walkthrough
