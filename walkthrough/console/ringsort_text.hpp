// The console text of ringsort's walk: each ring on one line from its head, "head -> 5 -> 2 ->
// (back to head)", ring 1 after each insertion, both rings after each round of the sort, and
// for --every-step the marked values in brackets and the cell remove has taken out.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

namespace ringsort_text {

// Returns the words of the ring part `ring` (chainWords): "head", then "-> V" for each cell from
// the head, then "-> (back to head)" where the last cell links to the head, "-> null (the ring
// is not closed)" where a link is null, "-> (back to V, not to the head)" where it links back to
// a cell after the head, "-> ..." where the part is cut off; or "head -> null (empty ring)".
// Linear in its length. Each value is put in brackets when `marked` holds its cell number.
std::vector<std::string> ringWords(const Part& ring, const std::vector<int>& marked = {});

// Draws the ring part `ring` on one line (wrapped when long) that starts with `lead`. Linear
// in its length.
void drawRing(std::ostream& out, const Part& ring, const std::string& lead,
              const std::vector<int>& marked = {});

// Writes the landmarks of a recorded walk of ringsort: ring 1 after each insertion, both rings
// after each round of the sort, then the release, each group after an empty line. Linear in the
// size of the recorded steps.
void writeLandmarks(std::ostream& out, const Walk& walk);

// Draws one step of ringsort: both rings, each marked value in brackets with a line naming
// what the step did to it, and the cell remove has taken out. Linear in the size of the
// snapshot.
void drawStep(std::ostream& out, const Step& step);

} // namespace ringsort_text

} // namespace walkthrough
