// A step drawn as a figure: the items of an SVG drawing (boxes, nodes, texts, arrows), each with
// a name that stays the same from step to step, so that a page can hold the first figure whole
// and each later one as the items that changed.
//
// An item is a glyph, two points and, for most glyphs, a label. The classes of an item say what
// it is ("cell", "slot", "node", "link", ...) and how the step touched it ("mark-compared", ...);
// the page's style draws each touch with a colour and a second cue (a dash, a thick or double
// outline), so the figure reads without colour too. svgOf writes a figure as SVG markup; the
// page's script writes an item the same way from the same numbers.
#pragma once

#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/words.hpp"

#include <set>
#include <string>
#include <vector>

namespace walkthrough {

// How an item is drawn from its two points (x1, y1) and (x2, y2).
enum class Glyph {
  box,   // a rectangle from corner (x1, y1) to corner (x2, y2), its label centred in it
  node,  // a box with rounded corners: a tree's node
  label, // a text centred on x1, its baseline at y1
  note,  // a text that starts at x1, its baseline at y1
  arrow, // a straight line from (x1, y1) with an arrowhead at (x2, y2)
  loop,  // a link back: from (x1, y1) down below both points, across, and up to (x2, y2)
};

// The number the page's script knows a glyph by, in the order of Glyph.
int glyphNumber(Glyph glyph);

// One item of a figure.
struct Item {
  std::string key; // its name, the same at every step it is drawn at: "0.c3", "1.s12"
  Glyph glyph = Glyph::box;
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  std::string classes; // "cell mark-compared"
  std::string label;   // the text in a box or a node, or the text of a label or a note
};

// Tells whether two items are drawn alike. Linear in the length of their texts.
bool operator==(const Item& a, const Item& b);

bool operator!=(const Item& a, const Item& b);

// A whole figure: its size, its title and its text alternative (what it shows, in words, for a
// reader who cannot see it), and its items in the order they are drawn within their layer.
struct Figure {
  int width = 0;
  int height = 0;
  std::string title;
  std::string description;
  std::vector<Item> items;
  std::set<Touch> touches; // the touches its marks show, for the legend
};

// The width of a character of a figure's text (12 px monospace), and its height.
inline constexpr int charWidth = 8;
inline constexpr int textHeight = 12;

// Returns the width `text` takes in a figure. Constant time.
int textWidth(const std::string& text);

// Returns `text` made printable: each byte outside printable ASCII but the line break (a
// control byte, a byte of a UTF-8 sequence, well-formed or not) written as \x and two lowercase
// hexadecimal digits, as the console's quoting shows it (common::quoted), so that what was
// typed can be repeated in a page or a figure without breaking its encoding or hiding a
// control character in it. A line break (a program's own output holds some) and a backslash
// stay as they are. Linear in its length.
std::string printableText(const std::string& text);

// Returns `text` made printable as printableText makes it, with the characters that markup
// gives a meaning to written as references, so that it can stand in an element or an attribute
// of HTML or SVG. Linear in its length.
std::string escapedMarkup(const std::string& text);

// Returns `value` rounded to the nearest whole number, halves upwards (as the page's script
// rounds, so both draw the same arrowhead). Constant time.
long roundedHalfUp(double value);

// The depth a loop goes down to below the lower of its two ends.
inline constexpr int loopDepth = 28;

// Returns the SVG markup of one item: a group with its classes holding its shapes. Linear in
// the length of its texts.
std::string svgOf(const Item& item);

// Returns the SVG element of `figure`: its size, its title and text alternative, then its
// items layer by layer. `standalone` adds the namespace declaration and the style a file needs
// on its own (in a page the page's style serves). Linear in the number of items.
std::string svgOf(const Figure& figure, bool standalone, const std::string& style = "");

// The class of an item a step touched in the way `touch`: "mark-compared". Constant time.
std::string markClass(Touch touch);

// What each touch means, for the legend: the name the style knows it by and its second cue.
const char* cueOf(Touch touch);

// Every touch, in the order the legend lists them.
inline const Touch allTouches[] = {Touch::compared, Touch::smallest, Touch::exchanged,
                                   Touch::linked,   Touch::unlinked, Touch::released,
                                   Touch::dropped,  Touch::changed,  Touch::written};

// Returns what a drawing of `part` writes where a link leaves it (elsewhere): the name its walk
// gives the cell the link leads to ("released"), else "?", a link nothing is known of. Constant
// time.
std::string outsideLabel(const Part& part);

// The style of the figures, shared by the page and the standalone files (figureStyle, from
// walkthrough/figures/figure.css through the generated header): the look of each kind of item,
// and each touch as a colour and a second cue that reads without colour.

// One part of a snapshot drawn on its own, its top left corner at (0, 0): its items, its size
// and what it shows, in a sentence or two of words (its share of the text alternative).
struct PartDrawing {
  std::vector<Item> items;
  int width = 0;
  int height = 0;
  std::string description;
};

// Returns the classes that mark cell `cell` as the step touched it: " mark-compared" and so on,
// one for each of `marks` (the marks of its part) that names it, or "" for an untouched cell.
// Linear in the number of marks.
std::string markClassesOf(const std::vector<Mark>& marks, int cell);

// Returns the words for the touches of cell `cell`: " (compared)", " (exchanged, compared)", or
// "" when the step left it alone. Linear in the number of marks.
std::string markWordsOf(const std::vector<Mark>& marks, int cell);

} // namespace walkthrough
