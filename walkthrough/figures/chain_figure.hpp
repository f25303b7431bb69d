// The figures of chains, queues and rings, drawn as a textbook draws them.
//
// A chain is a row of boxes, one per cell in order from its entry, each holding its value (a
// letter as its character), with an arrow from each cell to its next; the entry's name ("top",
// "head", "front") stands above the first box with an arrow down to it, a queue's "rear" below
// its rear cell. The chain ends in an arrow to "null", to "..." where the snapshot cut it off,
// to what the walk names a link that leaves the part (never followed: "released", or "?" where
// it names none), or in a loop back to an earlier cell: a ring's last link back to its head.
// A cell that carries its address shows it under its box.
// A long chain wraps into rows of at most ten boxes, the link out of a row's last box an arrow
// down to the first box of the next row, so a figure stays under 1200 px wide. The sizes and the
// text helpers here serve the memory figure (memory_figure.hpp) too.
//
// Item keys name each cell by what stays the same about it from step to step: its address where
// the part shows one, its place from the bottom in a stack (a push and a pop change only the
// top), else its number from the entry.
#pragma once

#include "walkthrough/figures/figure.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace walkthrough {

// Returns the name of the field a part is entered by, as its program calls it: the one its
// walk gives it (a list's "head"), else "front" for a queue, "head" for a ring, "top" for a
// stack (a chain whose header keeps a count), "root" for a tree, and "" for a cell no header
// reaches (a new cell, a cell just unlinked), for memory and for a heap. Constant time.
std::string entryNameOf(const Part& part);

namespace chain_figure {

// The sizes of a chain's drawing, in px.
inline constexpr int boxHeight = 30;
inline constexpr int boxPadding = 16;   // the room around a box's text, both sides together
inline constexpr int narrowestBox = 40; // room for "front" above and two arrows into it
inline constexpr int linkLength = 32;   // the arrow between two boxes of a row
inline constexpr int entryBand = 34;    // above the first row: the entry's name, an arrow down
inline constexpr int addressBand = 16;  // under each box of a part that shows addresses
inline constexpr int rowGap = 36;       // between rows, where the wrapping arrows run
inline constexpr int laneWidth = 26;    // left of the rows, for a loop back to an upper row
inline constexpr int laneX = 8;         // where in that lane the loop runs up
inline constexpr int mostBoxesInRow = 10;
inline constexpr int widestPart = 1160; // a part's drawing; the figure adds its two margins

// Returns the text a box shows for `value`: the character of a letter part's code (its
// decimal code for one that prints no character), else the value in decimal. Constant time.
std::string valueText(const Part& part, std::int32_t value);

// Returns `clauses` joined by "; ", for texts that hold commas of their own. Linear in their
// length.
std::string joinedClauses(const std::vector<std::string>& clauses);

// Returns `key`, or `key` with ".N" (`number`) after it when `used` already holds it, and adds
// the one returned to `used`, so that every key of a part is unique even where two of its
// cells claim one address. Logarithmic in the keys used.
std::string uniqueKey(std::set<std::string>& used, const std::string& key, int number);

// The width an address takes in a figure, whatever its length: that of the longest pointer
// form, 64 bits in hexadecimal. Every address gets this room, so a figure is laid out alike
// on a 32-bit and a 64-bit build and differs only in the addresses written in it.
int addressRoom();

// Returns the width `text` takes with the address in it ("0x" and hex digits) given the room
// of the longest pointer form. Linear in its length.
int widthWithAddressRoom(const std::string& text);

// Sets the width and the height of `drawing` to hold its items: the right of each box, arrow
// and text (a label centred on its x, a note starting there), the bottom of each (a loop goes
// loopDepth below its ends). Linear in the number of items.
void fitToItems(PartDrawing& drawing);

// --- Chains, queues and rings ---

// The cells of a chain in order from its entry, and how it ends.
struct ChainOrder {
  std::vector<int> cells;     // cell numbers from the entry, each at most once
  std::vector<int> placeOf;   // by cell number: its place in `cells`, or -1 where not reached
  int end = nullLink;         // after the last: nullLink, cutOff, elsewhere or a back link
  bool stopped = false;       // the last cell was released or dropped: no link is drawn
  bool withAddresses = false; // some cell reached carries its address
};

// Returns `link` as a chain of `cells` cells can follow it: itself when it names a cell or is
// null or cut off, else elsewhere (a number out of range, any other code). Constant time.
int linkOf(int link, std::size_t cells);

// Where each place of a chain is drawn: rows of `perRow` boxes of one width, under the entry's
// band, right of the lane when a loop runs up it.
struct ChainLayout {
  int cellWidth = narrowestBox;
  int perRow = 1;
  int left = 0;  // the lane's width, or 0
  int top = 0;   // the entry's band, or 0
  int under = 0; // the address band, or 0
  int rowPitch = 0;

  // Each returns, in constant time, where the box at place `place` is: its left edge and top,
  // its row and column, its centre, its middle height, and the bottom of its address band.
  int x(std::size_t place) const {
    return left +
           static_cast<int>(place % static_cast<std::size_t>(perRow)) * (cellWidth + linkLength);
  }
  int y(std::size_t place) const {
    return top + static_cast<int>(place / static_cast<std::size_t>(perRow)) * rowPitch;
  }
  int row(std::size_t place) const {
    return static_cast<int>(place / static_cast<std::size_t>(perRow));
  }
  int column(std::size_t place) const {
    return static_cast<int>(place % static_cast<std::size_t>(perRow));
  }
  int centre(std::size_t place) const { return x(place) + cellWidth / 2; }
  int middle(std::size_t place) const { return y(place) + boxHeight / 2; }
  int bottom(std::size_t place) const { return y(place) + boxHeight + under; } // with address
};

// Returns the room after a row's last box for the arrow and the text that end a chain
// ("null"). Constant time.
int tailRoom();

// What a chain drawing is built from: the part, its order and layout, the keys of its cells
// by place, and the items so far.
struct ChainDrawing {
  const Part& part;
  const std::string& prefix;
  const std::vector<Mark>& marks;
  ChainOrder order;
  ChainLayout layout;
  std::vector<std::string> keys;
  std::vector<Item> items;
};

} // namespace chain_figure

// Returns the drawing of the chain, queue or ring `part`: its cells in order from the entry as
// boxes in rows of at most ten, an arrow for each link, the end of the chain (null, cut off,
// elsewhere, or a loop back to an earlier cell), the entry's name over its cell and a queue's
// rear under its own, each address under its box, `marks` (naming cell numbers) as classes of
// the boxes they touch; keys start with `prefix`. Linear in the length of the chain and, per
// cell, in the number of marks.
PartDrawing drawChainFigure(const Part& part, const std::string& prefix,
                            const std::vector<Mark>& marks);

} // namespace walkthrough
