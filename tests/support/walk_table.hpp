// Walks recorded through the table of programs, for the tests that go over every walk or draw
// one both ways: a program's entry found by its name, and a walk recorded once and drawn as
// walkthrough draws it, its landmarks and every step, without the command line.
#pragma once

#include "walkthrough/console/every_step.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace walkfixture {

// Returns the table's entry of the program named `name`, or null where there is none. Linear in
// the number of programs.
inline const walkthrough::Program* programNamed(const std::string& name) {
  for (const walkthrough::Program* program : walkthrough::programs()) {
    if (name == program->name) {
      return program;
    }
  }
  return nullptr;
}

// What walkthrough writes of one walk: by default, its landmarks, and with --every-step.
struct Drawings {
  std::string landmarks;
  std::string everyStep;
};

// Records the walk of `args` (the program's name first) once and writes it both ways, as
// walk(args) and walk({"--every-step", args...}) write it, for a test of both drawings of a
// walk that takes long to record. Linear in the length of the two texts.
inline Drawings drawnBothWays(const std::vector<std::string>& args, std::uint32_t clockSeed = 1) {
  Drawings drawings;
  const walkthrough::Program* program = programNamed(args.at(0));
  if (program == nullptr) {
    ADD_FAILURE() << "no program " << args[0];
    return drawings;
  }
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
