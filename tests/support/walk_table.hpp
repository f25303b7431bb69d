// Walks recorded through the table of programs, for the tests that go over every walk or draw
// one both ways: a program's entry found by its name, and a walk recorded once and drawn as
// walkthrough draws it, its landmarks and every step, without the command line. Compiled once
// (walk_table.cpp, into the test support library of tests/CMakeLists.txt), so that a test that
// only draws walks both ways does not rebuild when the table's header changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough {
struct Program;
} // namespace walkthrough

namespace walkfixture {

// Returns the table's entry of the program named `name`, or null where there is none. Linear in
// the number of programs.
const walkthrough::Program* programNamed(const std::string& name);

// What walkthrough writes of one walk: by default, its landmarks, and with --every-step.
struct Drawings {
  std::string landmarks;
  std::string everyStep;
};

// Records the walk of `args` (the program's name first) once and writes it both ways, as
// walk(args) and walk({"--every-step", args...}) write it, for a test of both drawings of a
// walk that takes long to record; a program not in the table, or arguments it refuses, fail
// the test that asks. Linear in the length of the two texts.
Drawings drawnBothWays(const std::vector<std::string>& args, std::uint32_t clockSeed = 1);

} // namespace walkfixture
