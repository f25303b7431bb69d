// The one table of the programs that walkthrough walks, in the order the help lists them. An
// entry joins what the command line knows of a walk (the program's name, the form of its
// arguments and one line on what it shows, for the usage and the help; the header its
// operations come from; how the walk is recorded from the arguments) to the two console
// drawings of it: the landmarks alone, as a walk is shown by default, and one step's drawing,
// which --every-step writes after each step's words and its citation. The command line, the
// usage, the help and every test that goes over all walks read the programs from here.
#pragma once

#include "walkthrough/console/addrshow_text.hpp"
#include "walkthrough/console/chainwalk_text.hpp"
#include "walkthrough/console/heapdrill_text.hpp"
#include "walkthrough/console/mirrorword_text.hpp"
#include "walkthrough/console/orchard_text.hpp"
#include "walkthrough/console/pilecap_text.hpp"
#include "walkthrough/console/pileclone_text.hpp"
#include "walkthrough/console/ringsort_text.hpp"
#include "walkthrough/console/sapling_text.hpp"
#include "walkthrough/walks/addrshow_walk.hpp"
#include "walkthrough/walks/chainwalk_walk.hpp"
#include "walkthrough/walks/heapdrill_walk.hpp"
#include "walkthrough/walks/mirrorword_walk.hpp"
#include "walkthrough/walks/orchard_walk.hpp"
#include "walkthrough/walks/pilecap_walk.hpp"
#include "walkthrough/walks/pileclone_walk.hpp"
#include "walkthrough/walks/ringsort_walk.hpp"
#include "walkthrough/walks/sapling_walk.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

struct Program {
  const char* name;    // as the program is named: "orchard"
  const char* form;    // its arguments, as the help shows them: "orchard [S [D]] [KEYS]"
  const char* summary; // what its walk shows, in one line of the help
  // The arguments of its own scenario as one line of text ("4 9 1 7 3 -"): they record the walk
  // that no arguments record, but where that walk draws its keys from the clock, which a fixed
  // text cannot give, a seed ("--seed 7").
  const char* example;
  // The header, from the project root, whose operations the walk takes.
  const char* header;
  // Reads the arguments after the program's name and records the walk, or refuses them;
  // `clockSeed` is the seed of a walk that draws keys and is given none.
  Recorded (*record)(const std::vector<std::string>& args, std::uint32_t clockSeed);
  // Writes the landmarks of a recorded walk.
  void (*writeLandmarks)(std::ostream& out, const Walk& walk);
  // Draws the snapshot of one step, its marks beside the cells where they read well.
  void (*drawStep)(std::ostream& out, const Step& step);
  // Records the walk as `record` does but for the steps its landmarks are written without
  // (writeLandmarks writes the same from either), where that saves time; null where it would
  // not.
  Recorded (*recordForLandmarks)(const std::vector<std::string>& args,
                                 std::uint32_t clockSeed) = nullptr;
};

// Returns the programs, each walk's entry once. Constant time after the first call.
inline const std::vector<const Program*>& programs() {
  static const Program table[] = {
      {"orchard", "orchard [S [D]] [KEYS]", "search tree with parent links: successor, deletion",
       "--seed 7", orchard_walk::header, orchard_walk::record, orchard_text::writeLandmarks,
       orchard_text::drawStep, orchard_walk::recordForLandmarks},
      {"heapdrill", "heapdrill [VALUE | -]...", "array min-heap: VALUE inserts, - removes the top",
       "4 9 1 7 3 -", heapdrill_walk::header, heapdrill_walk::record,
       heapdrill_text::writeLandmarks, heapdrill_text::drawStep},
      {"mirrorword", "mirrorword [WORD]", "linked stack and queue of a word's letters", "level",
       mirrorword_walk::header, mirrorword_walk::record, mirrorword_text::writeLandmarks,
       mirrorword_text::drawStep},
      {"pilecap", "pilecap [VALUE | pop]...", pilecap_walk::summary.c_str(), "2 6 1 9 pop",
       pilecap_walk::header, pilecap_walk::record, pilecap_text::writeLandmarks,
       pilecap_text::drawStep},
      {"pileclone", "pileclone [VALUE...]", "linked stack copied in order through a third one",
       "5 12 7 8", pileclone_walk::header, pileclone_walk::record, pileclone_text::writeLandmarks,
       pileclone_text::drawStep},
      {"chainwalk", "chainwalk [VALUE...]", "list counted, printed and released by recursion",
       "8 11 32 76 52", chainwalk_walk::header, chainwalk_walk::record,
       chainwalk_text::writeLandmarks, chainwalk_text::drawStep},
      {"ringsort", "ringsort [VALUE...]", "ring sorted by selection into a second ring",
       "5 8 3 7 12 1", ringsort_walk::header, ringsort_walk::record, ringsort_text::writeLandmarks,
       ringsort_text::drawStep},
      {"sapling", "sapling [KEYS]", "search tree that keeps each key once", "--seed 7",
       sapling_walk::header, sapling_walk::record, sapling_text::writeLandmarks,
       sapling_text::drawStep},
      {"addrshow", "addrshow [N]", "an integer, a pointer to it and their addresses", "5",
       addrshow_walk::header, addrshow_walk::record, addrshow_text::writeLandmarks,
       addrshow_text::drawStep},
  };
  static const std::vector<const Program*> pointers = [] {
    std::vector<const Program*> all;
    for (const Program& program : table) {
      all.push_back(&program);
    }
    return all;
  }();
  return pointers;
}

} // namespace walkthrough
