// The console text of chainwalk's walk: the list cell by cell at its addresses ("ADDRESS: data
// V, next ADDRESS") as linkInOrder links it, the count and the print, then delete_recursive
// level by level: the cell each level is given on the way down, and on the way back up the
// program's own trace line by line ("  | Head = ADDRESS"), with what it means and what is left of
// the list.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

namespace chainwalk_text {

// Returns the words of a list part as the landmarks write it (chainWords): "head", then "-> V"
// for each cell, then "-> null", "-> (released)" where the link leads to a released cell, or
// "-> ..." where the part is cut off. Linear in its length.
std::vector<std::string> listWords(const Part& list);

// Writes `line`, then `mark` after two spaces when it is not empty: on the line when the two
// fit in lineWidth, else on a line of its own below, indented as far as the line.
void writeWithMark(std::ostream& out, const std::string& line, const std::string& mark);

// Draws the list part `list` one cell to a line, "ADDRESS: data V, next ADDRESS", after a line
// "head = ADDRESS" (addresses in pointer form, null as 0); `gone` is the part of the released
// cells, `marks` are shown beside the cells of part number `part`. Linear in its length.
void drawList(std::ostream& out, const Part& list, const Part* gone,
              const std::vector<Mark>& marks = {}, int part = 0);

// --- The landmarks ---

// Writes the landmarks of a recorded walk of chainwalk: the list after each cell is linked, the
// count and the print, the level each cell is given on the way down, then on the way back up
// the trace of every level, line by line, with what it means and what is left of the list. The
// headings of the operations, which only say what is asked, are left to --every-step. Linear in
// the size of the recorded steps.
void writeLandmarks(std::ostream& out, const Walk& walk);

// --- Every step ---

// Draws one step of chainwalk: the list cell by cell at its addresses, the cells released so
// far, the new cell not yet linked and the level of delete_recursive at work, with the marks of
// the step. Linear in the size of the snapshot.
void drawStep(std::ostream& out, const Step& step);

} // namespace chainwalk_text

} // namespace walkthrough
