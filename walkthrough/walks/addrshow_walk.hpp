// The walkthrough of addrshow: an integer `a` (addrshow's 5, or the N the learner gives) and a
// pointer `aPtr = &a`, their addresses as
// addrshow's writeAddresses writes them, and a memory picture: a box for each object and an
// arrow from the pointer to the object whose address it holds.
//
// The walk is recorded through writeAddresses itself, watched at each of its four steps. A
// snapshot holds a memory part of the two objects (cell 0 is aPtr, its next the object it
// points at; cell 1 is a, with its value), each at its address and named by its label, and a
// part of the addresses written so far, one cell per line, labelled with what the line shows.
#pragma once

#include "addrshow/addrshow.hpp"
#include "common/trace.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough {

namespace addrshow_walk {

// The names of the parts of a snapshot.
inline const char* const memoryName = "memory";
inline const char* const linesName = "lines written";

// The header whose operation the walk cites.
inline const char* const header = "addrshow/addrshow.hpp";

// What the walk knows while it records: where the two objects are, the addresses written so
// far, and the steps. It watches writeAddresses; it only reads the two objects.
struct Watcher {
  Walk walk;
  const std::int32_t* a = nullptr;
  const std::int32_t* const* aPtrAddress = nullptr;
  Part written;

  // writeAddresses, each step: the address it wrote, labelled with what its line shows.
  void operator()(const common::StepOf& step, const void* address);
};

// Records the walk of addrshow: an integer a, holding the N given (addrshow's own value without
// one), and a pointer to it, here in this function's frame as they are in the program's main,
// written by writeAddresses. Refuses an N that is not a 32-bit decimal integer, and a second
// argument. Constant time; nothing is taken from the free store.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace addrshow_walk

} // namespace walkthrough
