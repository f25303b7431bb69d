/*
 * Builds, on the first call of programs(), one constant table that ties each walk's recording and
 * opening functions to its console drawing functions, and hands out pointers to the entries.
 * Callers then reach a walk through the function pointers of its entry and need none of the
 * headers included here. The limits quoted in the help texts are joined in from the walks' own
 * constants while the table is built, so a changed constant changes the help with it. Later calls
 * build nothing and return the same vector.
 */
#include "walkthrough/programs.hpp"

#include "heapdrill/heapdrill.hpp"
#include "mirrorword/mirrorword.hpp"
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
#include "walkthrough/walks/script_walk.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace walkthrough {

namespace {

// The help says one bound of the values for pileclone and chainwalk ("take at most N values"):
// both walks must bound them alike. (heapdrill and pilecap share theirs, script_walk's.)
static_assert(pileclone_walk::mostValues == chainwalk_walk::mostValues,
              "the help says one bound of the values for pileclone and chainwalk");

// Returns "FEWEST to MOST": the range of the keys a walk takes after --keys. Constant time.
std::string keyRange(std::size_t fewest, std::size_t most) {
  // Calls with 1 and 20 would give "1 to 20". The bounds are written as given, without a check
  // that the first is the smaller.
  return std::to_string(fewest) + " to " + std::to_string(most);
}

} // namespace

const std::vector<const Program*>& programs() {
  // Entries are filled by position, in the order of Program's fields, so a field added or moved
  // there shifts the values here. A nullptr before the opener holds the place of
  // recordForLandmarks, which only orchard supplies; entries that end at the opener leave
  // openWithoutThen at its default null. Some argument texts are fragments that lean on another
  // entry's words: the "it" of sapling's is the repeated key of orchard's, so rewording one means
  // rereading the other.
  static const Program table[] = {
      {"orchard", "orchard [S [D]] [KEYS]", "search tree with parent links: successor, deletion",
       keyRange(orchard_walk::fewestKeys, orchard_walk::mostKeys) +
           " keys for orchard, which keeps a repeated key",
       "--seed 7", orchard_walk::header, orchard_walk::record, orchard_text::writeLandmarks,
       orchard_text::drawStep, orchard_walk::recordForLandmarks, orchard_walk::open,
       orchard_walk::openWhole},
      {"heapdrill", "heapdrill [VALUE | -]...", "array min-heap: VALUE inserts, - removes the top",
       "heapdrill inserts each VALUE and removes the smallest at each - (it holds at most " +
           std::to_string(heapdrill::capacity) +
           " at once: the walk shows insert refusing one more, and goes on)",
       "4 9 1 7 3 -", heapdrill_walk::header, heapdrill_walk::record,
       heapdrill_text::writeLandmarks, heapdrill_text::drawStep, nullptr, heapdrill_walk::open},
      {"mirrorword", "mirrorword [WORD]", "linked stack and queue of a word's letters",
       "A WORD has at most " + std::to_string(mirrorword::capacity) + " letters and no white space",
       "level", mirrorword_walk::header, mirrorword_walk::record, mirrorword_text::writeLandmarks,
       mirrorword_text::drawStep, nullptr, mirrorword_walk::open},
      {"pilecap", "pilecap [VALUE | pop]...", pilecap_walk::summary,
       "pilecap pushes each VALUE and pops at each pop; each takes at most " +
           std::to_string(script_walk::mostCommands) + " of them",
       "2 6 1 9 pop", pilecap_walk::header, pilecap_walk::record, pilecap_text::writeLandmarks,
       pilecap_text::drawStep, nullptr, pilecap_walk::open},
      {"pileclone", "pileclone [VALUE...]", "linked stack copied in order through a third one",
       "pileclone and chainwalk take at most " + std::to_string(pileclone_walk::mostValues) +
           " values",
       "5 12 7 8", pileclone_walk::header, pileclone_walk::record, pileclone_text::writeLandmarks,
       pileclone_text::drawStep, nullptr, pileclone_walk::open},
      // Its bound is said with pileclone's, which is the same (see above).
      {"chainwalk", "chainwalk [VALUE...]", "list counted, printed and released by recursion", "",
       "8 11 32 76 52", chainwalk_walk::header, chainwalk_walk::record,
       chainwalk_text::writeLandmarks, chainwalk_text::drawStep, nullptr, chainwalk_walk::open},
      {"ringsort", "ringsort [VALUE...]", "ring sorted by selection into a second ring",
       "ringsort " + std::to_string(ringsort_walk::mostValues), "5 8 3 7 12 1",
       ringsort_walk::header, ringsort_walk::record, ringsort_text::writeLandmarks,
       ringsort_text::drawStep, nullptr, ringsort_walk::open},
      {"sapling", "sapling [KEYS]", "search tree that keeps each key once",
       keyRange(sapling_walk::fewestKeys, sapling_walk::mostKeys) +
           " for sapling, which leaves it out",
       "--seed 7", sapling_walk::header, sapling_walk::record, sapling_text::writeLandmarks,
       sapling_text::drawStep, nullptr, sapling_walk::open, sapling_walk::openWhole},
      {"addrshow", "addrshow [N]", "an integer, a pointer to it and their addresses",
       "addrshow shows the integer N", "5", addrshow_walk::header, addrshow_walk::record,
       addrshow_text::writeLandmarks, addrshow_text::drawStep, nullptr, addrshow_walk::open},
  };
  // Declared after the table because function statics are initialised as control reaches them: the
  // entries must exist before their addresses are taken. The lambda runs once and needs no
  // capture, since the table has static storage.
  static const std::vector<const Program*> pointers = [] {
    std::vector<const Program*> all;
    // The loop variable must stay a reference: with a copy, the address taken below would be that
    // of a local that ends with each pass.
    for (const Program& program : table) {
      // Keeps the table's order, orchard first and addrshow last. The vector may move its pointers
      // as it grows, but the entries themselves stay in the array.
      all.push_back(&program);
    }
    return all;
  }();
  // The reference stays good after the return because the vector is static.
  return pointers;
}

} // namespace walkthrough
