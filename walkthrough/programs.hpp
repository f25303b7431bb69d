// The one table of the nine programs that walkthrough walks, in the order the help lists them.
// Each walk's header defines its entry; the command line, the usage, the help and the tests
// read them from here.
#pragma once

#include "addrshow_walk.hpp"
#include "chainwalk_walk.hpp"
#include "heapdrill_walk.hpp"
#include "mirrorword_walk.hpp"
#include "orchard_walk.hpp"
#include "pilecap_walk.hpp"
#include "pileclone_walk.hpp"
#include "program.hpp"
#include "ringsort_walk.hpp"
#include "sapling_walk.hpp"

#include <vector>

namespace walkthrough {

// Returns the programs, each walk's entry once. Constant time.
inline const std::vector<const Program*>& programs() {
  static const std::vector<const Program*> table{
      &orchardProgram,   &heapdrillProgram, &mirrorwordProgram, &pilecapProgram, &pilecloneProgram,
      &chainwalkProgram, &ringsortProgram,  &saplingProgram,    &addrshowProgram};
  return table;
}

} // namespace walkthrough
