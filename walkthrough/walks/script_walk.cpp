/*
 * Builds the sentences that script walks show when they refuse arguments or release a structure's
 * cells, and works out how many commands a start leaves for the sequence after it. The functions
 * keep no state; the release sentences take their wording from the caller's words and the count.
 */
#include "walkthrough/walks/script_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/walks/session.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough::script_walk {

std::string tooManyCommands(const ScriptWords& words, std::size_t count) {
  return words.program + " takes at most " + std::to_string(mostCommands) +
         " commands (values and \"" + words.word + "\"), and " + std::to_string(count) +
         " were given";
}

std::size_t commandsLeft(const std::vector<std::string>& args) {
  const auto then = std::find(args.begin(), args.end(), thenWord);
  const auto start = static_cast<std::size_t>(then - args.begin());
  // Compared first because the subtraction is unsigned and would wrap to a huge number. A start of
  // 1990 arguments leaves 10 commands, and one of 2000 or more leaves 0. Without thenWord, `then`
  // is the end, so every argument counts as the start.
  return start >= mostCommands ? 0 : mostCommands - start;
}

std::string notACommand(const ScriptWords& words, const std::string& argument) {
  return words.program + ": " + common::quoted(argument) +
         " is neither a 32-bit decimal integer nor \"" + words.word + "\"";
}

std::string valuesHeld(std::int32_t count) {
  // Zero takes the plural here, "0 values"; holding words it apart.
  return std::to_string(count) + (count == 1 ? " value" : " values");
}

std::string holding(std::int32_t count) {
  return count == 0 ? std::string("holds no value") : "holds " + valuesHeld(count);
}

std::string releaseAsked(const ReleaseWords& words, std::int32_t count) {
  return "Before exit, releaseAll hands back the cells of the " + words.structure + ", which " +
         holding(count) + ".";
}

std::string releaseDone(const ReleaseWords& words, std::int32_t count) {
  if (count == 0) {
    return "Before exit no cell is left to release.";
  }
  if (count == 1) {
    return "Before exit the cell left is " + words.taken + " and released.";
  }
  return "Before exit the cells left are " + words.taken + ", one by one, and released.";
}

} // namespace walkthrough::script_walk
