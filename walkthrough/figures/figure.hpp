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

#include "common/refusal.hpp"
#include "walkthrough/generated/script_and_styles.hpp"
#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/words.hpp"

#include <cmath>
#include <cstddef>
#include <set>
#include <sstream>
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
inline int glyphNumber(Glyph glyph) {
  return static_cast<int>(glyph);
}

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
inline bool operator==(const Item& a, const Item& b) {
  return a.key == b.key && a.glyph == b.glyph && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
         a.y2 == b.y2 && a.classes == b.classes && a.label == b.label;
}

inline bool operator!=(const Item& a, const Item& b) {
  return !(a == b);
}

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

// The layer an item is drawn in: links (0) under cells (1) under texts (2), so that no box
// hides an arrow's head and no text is hidden by a box. Constant time.
inline int layerOf(Glyph glyph) {
  switch (glyph) {
  case Glyph::arrow:
  case Glyph::loop:
    return 0;
  case Glyph::box:
  case Glyph::node:
    return 1;
  case Glyph::label:
  case Glyph::note:
    return 2;
  }
  return 1;
}

// The width of a character of a figure's text (12 px monospace), and its height.
inline constexpr int charWidth = 8;
inline constexpr int textHeight = 12;

// Returns the width `text` takes in a figure. Constant time.
inline int textWidth(const std::string& text) {
  return static_cast<int>(text.size()) * charWidth;
}

// Returns `text` made printable: each byte outside printable ASCII but the line break (a
// control byte, a byte of a UTF-8 sequence, well-formed or not) written as \x and two lowercase
// hexadecimal digits, as the console's quoting shows it (common::quoted), so that what was
// typed can be repeated in a page or a figure without breaking its encoding or hiding a
// control character in it. A line break (a program's own output holds some) and a backslash
// stay as they are. Linear in its length.
inline std::string printableText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= ' ' && byte <= '~') || c == '\n') {
      out += c;
    } else {
      common::appendHexByte(out, byte);
    }
  }
  return out;
}

// Returns `text` made printable as printableText makes it, with the characters that markup
// gives a meaning to written as references, so that it can stand in an element or an attribute
// of HTML or SVG. Linear in its length.
inline std::string escapedMarkup(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&#39;";
      break;
    default:
      if ((c >= ' ' && c <= '~') || c == '\n') {
        out += c;
      } else {
        out += printableText(std::string(1, c));
      }
    }
  }
  return out;
}

// Returns `value` rounded to the nearest whole number, halves upwards (as the page's script
// rounds, so both draw the same arrowhead). Constant time.
inline long roundedHalfUp(double value) {
  return static_cast<long>(std::floor(value + 0.5));
}

// Returns the points of an arrowhead at (x2, y2) pointing away from (x1, y1): "x,y x,y x,y".
// Constant time.
inline std::string arrowheadPoints(int x1, int y1, int x2, int y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) {
    return "";
  }
  // A head 9 px long and 8 px wide: back along the line, then out to either side.
  const double ux = dx / length;
  const double uy = dy / length;
  const double bx = x2 - 9 * ux;
  const double by = y2 - 9 * uy;
  std::ostringstream points;
  points << x2 << ',' << y2 << ' ' << roundedHalfUp(bx - 4 * uy) << ','
         << roundedHalfUp(by + 4 * ux) << ' ' << roundedHalfUp(bx + 4 * uy) << ','
         << roundedHalfUp(by - 4 * ux);
  return points.str();
}

// The depth a loop goes down to below the lower of its two ends.
inline constexpr int loopDepth = 28;

// Returns the SVG markup of one item: a group with its classes holding its shapes. Linear in
// the length of its texts.
inline std::string svgOf(const Item& item) {
  std::ostringstream svg;
  svg << "<g class=\"" << escapedMarkup(item.classes) << "\">";
  const std::string label = escapedMarkup(item.label);
  switch (item.glyph) {
  case Glyph::box:
  case Glyph::node:
    svg << "<rect x=\"" << item.x1 << "\" y=\"" << item.y1 << "\" width=\"" << item.x2 - item.x1
        << "\" height=\"" << item.y2 - item.y1 << "\""
        << (item.glyph == Glyph::node ? " rx=\"10\"" : "") << "/>";
    if (!label.empty()) {
      svg << "<text x=\"" << (item.x1 + item.x2) / 2 << "\" y=\"" << (item.y1 + item.y2) / 2 + 4
          << "\" text-anchor=\"middle\">" << label << "</text>";
    }
    break;
  case Glyph::label:
  case Glyph::note:
    svg << "<text x=\"" << item.x1 << "\" y=\"" << item.y1 << "\" text-anchor=\""
        << (item.glyph == Glyph::label ? "middle" : "start") << "\">" << label << "</text>";
    break;
  case Glyph::arrow:
    svg << "<line x1=\"" << item.x1 << "\" y1=\"" << item.y1 << "\" x2=\"" << item.x2 << "\" y2=\""
        << item.y2 << "\"/><polygon points=\""
        << arrowheadPoints(item.x1, item.y1, item.x2, item.y2) << "\"/>";
    break;
  case Glyph::loop: {
    const int bottom = (item.y1 > item.y2 ? item.y1 : item.y2) + loopDepth;
    svg << "<path d=\"M" << item.x1 << ' ' << item.y1 << " V" << bottom << " H" << item.x2 << " V"
        << item.y2 << "\"/><polygon points=\"" << arrowheadPoints(item.x2, bottom, item.x2, item.y2)
        << "\"/>";
    break;
  }
  }
  svg << "</g>";
  return svg.str();
}

// Returns the SVG element of `figure`: its size, its title and text alternative, then its
// items layer by layer. `standalone` adds the namespace declaration and the style a file needs
// on its own (in a page the page's style serves). Linear in the number of items.
inline std::string svgOf(const Figure& figure, bool standalone, const std::string& style = "") {
  std::ostringstream svg;
  svg << "<svg";
  if (standalone) {
    svg << " xmlns=\"http://www.w3.org/2000/svg\"";
  }
  svg << " class=\"figure\" role=\"img\" viewBox=\"0 0 " << figure.width << ' ' << figure.height
      << "\" width=\"" << figure.width << "\" height=\"" << figure.height << "\">";
  svg << "<title>" << escapedMarkup(figure.title) << "</title><desc>"
      << escapedMarkup(figure.description) << "</desc>";
  if (standalone && !style.empty()) {
    svg << "<style>" << style << "</style>";
  }
  for (int layer = 0; layer < 3; ++layer) {
    svg << "<g class=\"layer\">";
    for (const Item& item : figure.items) {
      if (layerOf(item.glyph) == layer) {
        svg << svgOf(item);
      }
    }
    svg << "</g>";
  }
  svg << "</svg>";
  return svg.str();
}

// The class of an item a step touched in the way `touch`: "mark-compared". Constant time.
inline std::string markClass(Touch touch) {
  return std::string("mark-") + nameOf(touch);
}

// What each touch means, for the legend: the name the style knows it by and its second cue.
inline const char* cueOf(Touch touch) {
  switch (touch) {
  case Touch::compared:
    return "dashed outline";
  case Touch::smallest:
    return "bold overlined value";
  case Touch::exchanged:
    return "thick outline";
  case Touch::linked:
    return "thick dotted outline";
  case Touch::unlinked:
    return "dash-dot outline";
  case Touch::released:
    return "crossed out, grey";
  case Touch::dropped:
    return "grey, struck through";
  case Touch::changed:
    return "long-dashed outline, bold value";
  case Touch::written:
    return "short-dashed outline, underlined value";
  }
  return "";
}

// Every touch, in the order the legend lists them.
inline const Touch allTouches[] = {Touch::compared, Touch::smallest, Touch::exchanged,
                                   Touch::linked,   Touch::unlinked, Touch::released,
                                   Touch::dropped,  Touch::changed,  Touch::written};

// Returns what a drawing of `part` writes where a link leaves it (elsewhere): the name its walk
// gives the cell the link leads to ("released"), else "?", a link nothing is known of. Constant
// time.
inline std::string outsideLabel(const Part& part) {
  return part.outsideName.empty() ? "?" : part.outsideName;
}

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
inline std::string markClassesOf(const std::vector<Mark>& marks, int cell) {
  std::string classes;
  for (const Mark& mark : marks) {
    if (mark.cell == cell) {
      classes += " " + markClass(mark.touch);
    }
  }
  return classes;
}

// Returns the words for the touches of cell `cell`: " (compared)", " (exchanged, compared)", or
// "" when the step left it alone. Linear in the number of marks.
inline std::string markWordsOf(const std::vector<Mark>& marks, int cell) {
  std::string words;
  for (const Mark& mark : marks) {
    if (mark.cell == cell) {
      words += (words.empty() ? " (" : ", ") + std::string(nameOf(mark.touch));
    }
  }
  return words.empty() ? words : words + ")";
}

} // namespace walkthrough
