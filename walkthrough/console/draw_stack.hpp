// A chain of linked cells drawn on one line from its entry, as a recorded Part: a stack
// "top -> 9 -> 1 -> 6 -> 2 -> null (cnt 4)", with the count its header keeps beside it, so a
// count that disagrees with the chain shows. A long chain wraps under its first cell. The words
// of a chain (chainWords) serve any chain-shaped part: one that ends in null, one whose last
// cell links back to an earlier one (a ring), and one cut off by the snapshot ("-> ...").
//
// The drawings read Parts only, never live cells: a snapshot holds no pointer, so a released
// cell cannot be followed by mistake.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The most cells of a chain drawn: as many as a snapshot takes.
inline constexpr int longestChainDrawn = mostCellsTaken;

// Returns, for each cell of part `part` that the marks of `step` touch, the note drawn after
// its value: "(linked)", or "(unlinked, released)" for a cell touched twice. Linear in the
// number of marks.
std::map<int, std::string> notesOf(const Step& step, int part);

// How the drawing of a chain writes what differs between structures: where it ends, and how a
// cell touched by the step is shown. The defaults are those of a stack.
struct ChainStyle {
  std::string empty;                          // for a part without cells ("": atNull)
  std::string atNull = "-> null";             // after a cell whose next is null
  std::string atElsewhere = "-> (elsewhere)"; // a link out of the part
  std::string backToOther = ")";              // closes "-> (back to V" (an earlier cell)
  bool bracketNoted = false;                  // a noted cell is "[V]", its note left out
};

// Returns the words of the chain part `part` from its entry: `entryName` ("top", "head"), then
// "-> V" for each cell, with its note from `notes` (by cell number) after the value, then how
// the chain ends: "-> null" at a null link, "-> (back to ENTRY)" where the last cell links back
// to the entry (a ring), "-> (back to V)" where it links back to another earlier cell V, "-> ..."
// where the snapshot cut it off, and "-> (elsewhere)" for a link out of the part; `style`
// changes those texts where a structure names them otherwise. A cell marked released ends the
// words: its links are no longer there to follow. Linear in the length.
std::vector<std::string> chainWords(const Part& part, const std::string& entryName,
                                    const std::map<int, std::string>& notes = {},
                                    const ChainStyle& style = ChainStyle{});

// Draws the stack part `part` on one line (wrapped when long) that starts with `lead`: its
// cells from the top, each with its note from `notes`, then the count its header keeps, when
// the part has one. Further lines start under the first cell. Linear in its length.
void drawStackPart(std::ostream& out, const Part& part, const std::string& lead,
                   const std::map<int, std::string>& notes = {});

} // namespace walkthrough
