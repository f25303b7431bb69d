// The figures of objects in memory: boxes at their addresses, drawn as the part's role tells.
//
// Objects at addresses are boxes, each with its value inside, its address under it and its
// label above where the walk names it, and an arrow from a pointer to the object whose address
// it holds, or, inside a pointer that holds none of theirs, what the part names such a link
// ("released"; "?" where it names none). Released cells are greyed boxes drawn from the address
// and the value recorded while they were held, never their links; a cell just made shows its
// next at null; a call at work shows its label inside and the address it was given under it;
// lines written are a list, what each shows and the address written.
//
// Item keys name each object by its address where it is a cell told by one, else by its number.
#pragma once

#include "walkthrough/figures/chain_figure.hpp"
#include "walkthrough/figures/figure.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace walkthrough {

namespace memory_figure {

using chain_figure::narrowestBox;

// The sizes of a memory figure, in px, besides those it shares with the chain figure.
inline constexpr int objectGap = 48;  // between two objects in memory, room for an arrow
inline constexpr int nameBand = 18;   // above objects that carry names
inline constexpr int lineHeight = 18; // one line written, in a list of lines

// One object as a memory figure draws it.
struct MemoryObject {
  std::string name;      // above its box: its label, or ""
  std::string inside;    // in its box: its value, the address a pointer holds
  std::string under;     // under its box: its address, "given 0x..."
  std::string classes;   // "cell", "cell freed"
  std::string words;     // what the text alternative says of it
  bool nullNext = false; // its next is shown, and null
};

// Where each object of a memory part is drawn: rows of boxes of one width, names above.
struct MemoryLayout {
  int width = narrowestBox;
  int perRow = 1;
  int top = 0;
  int pitch = 0; // from one row to the next

  // Each returns, in constant time, the left edge or the top of the box of object `i`.
  int x(std::size_t i) const {
    return static_cast<int>(i % static_cast<std::size_t>(perRow)) * (width + objectGap);
  }
  int y(std::size_t i) const {
    return top + static_cast<int>(i / static_cast<std::size_t>(perRow)) * pitch;
  }
};

} // namespace memory_figure

// Returns the drawing of the memory part `part`: each object a box at its address (written
// under it in pointer form), its value inside, its name above where the walk gives one, and an
// arrow from each pointer to the object it points at; lines written as lines; `marks` as
// classes of the boxes they touch, keys starting with `prefix`. A released cell is drawn from
// what its part recorded: its address and the value it held. Linear in the number of objects
// and, per object, in the number of marks.
PartDrawing drawMemoryFigure(const Part& part, const std::string& prefix,
                             const std::vector<Mark>& marks);

} // namespace walkthrough
