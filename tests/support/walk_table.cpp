// Walks recorded through the table of programs, as tests/support/walk_table.hpp declares them.
#include "tests/support/walk_table.hpp"

#include "walkthrough/console/every_step.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace walkfixture {

// Scans the table in order and stops at the first entry whose name has exactly the same
// characters, case included.
const walkthrough::Program* programNamed(const std::string& name) {
  for (const walkthrough::Program* program : walkthrough::programs()) {
    if (name == program->name) {
      return program;
    }
  }
  return nullptr;
}

Drawings drawnBothWays(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  Drawings drawings;
  // An empty `args` throws std::out_of_range here, so `args[0]` and `args.begin() + 1` below are
  // within range.
  const walkthrough::Program* program = programNamed(args.at(0));
  if (program == nullptr) {
    // ADD_FAILURE marks the test failed but does not leave the function; the return keeps the null
    // `program` from being dereferenced, and the caller gets two empty texts.
    ADD_FAILURE() << "no program " << args[0];
    return drawings;
  }
  // The program's name is dropped: {"pilecap", "5"} records with {"5"}.
  const walkthrough::Recorded recorded =
      program->record(std::vector<std::string>(args.begin() + 1, args.end()), clockSeed);
  if (!recorded.walk) {
    ADD_FAILURE() << args[0] << " refuses its arguments: " << recorded.refusal;
    return drawings;
  }
  std::ostringstream landmarks;
  program->writeLandmarks(landmarks, *recorded.walk);
  std::ostringstream everyStep;
  walkthrough::writeEveryStep(everyStep, program->drawStep, *recorded.walk);
  drawings.landmarks = landmarks.str();
  drawings.everyStep = everyStep.str();
  return drawings;
}

} // namespace walkfixture
