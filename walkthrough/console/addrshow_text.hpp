// The console text of addrshow's walk: the four lines writeAddresses writes, each after what it
// shows, and the memory picture, a box for aPtr and one for a with an arrow between them when
// aPtr holds the address of a. No address is followed by anything lined up after it, so the
// picture keeps its shape for addresses of any length.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <ostream>

namespace walkthrough {

namespace addrshow_text {

// Draws the two boxes of aPtr and a from the memory part `memory`, and the arrow between them
// when aPtr holds the address of a (a box with "?" in it otherwise), then says where each is
// stored, what it holds and what *aPtr reads. The box of a is as wide as its value needs, five
// digits at least: "-2147483648" widens it to twelve columns inside. Constant time.
void drawPointerPicture(std::ostream& out, const Part& memory);

// Writes the lines of the part `lines`, each after what it shows (its label), padded to one
// column.
void drawLines(std::ostream& out, const Part& lines);

// Writes the landmark of a recorded walk of addrshow: the four lines, each named, then the
// memory picture, from the step that wrote the last line. Constant time.
void writeLandmarks(std::ostream& out, const Walk& walk);

// Draws one step of addrshow: the memory picture and the lines written so far. Constant time.
void drawStep(std::ostream& out, const Step& step);

} // namespace addrshow_text

} // namespace walkthrough
