// The items of a figure written as SVG markup, and the texts they hold made printable for it.
#include "walkthrough/figures/figure.hpp"

#include "common/refusal.hpp"
#include "walkthrough/walks/step.hpp"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

// The result is the enumerator's own value, so renumbering Glyph changes what callers get.
int glyphNumber(Glyph glyph) {
  return static_cast<int>(glyph);
}

// Compares the key as well as what is drawn: two items that look alike but stand for different
// cells are unequal. A field added to Item has to be compared here too, or changes in it go
// unnoticed.
bool operator==(const Item& a, const Item& b) {
  return a.key == b.key && a.glyph == b.glyph && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
         a.y2 == b.y2 && a.classes == b.classes && a.label == b.label;
}

bool operator!=(const Item& a, const Item& b) {
  return !(a == b);
}

namespace {

// The layer an item is drawn in: links (0) under cells (1) under texts (2), so that no box
// hides an arrow's head and no text is hidden by a box. Constant time.
int layerOf(Glyph glyph) {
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
  // Reached only by a value that is no enumerator; the switch has no default, so a compiler can
  // warn when a new Glyph is not handled.
  return 1;
}

} // namespace

// Counts bytes at one fixed width each, so layouts come out in whole pixels without measuring a
// font: "null" takes 4 * charWidth.
int textWidth(const std::string& text) {
  return static_cast<int>(text.size()) * charWidth;
}

std::string printableText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Plain char may be signed; as an unsigned byte, a value from 128 up fails the range test
    // below and reaches appendHexByte as a positive number.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= ' ' && byte <= '~') || c == '\n') {
      out += c;
    } else {
      common::appendHexByte(out, byte);
    }
  }
  return out;
}

// Escapes in one pass, so the "&" of an entity just written is not escaped again; calling this on
// text already escaped would turn "&lt;" into "&amp;lt;". Quotes are replaced too because the
// result also goes into attribute values.
std::string escapedMarkup(const std::string& text) {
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

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3. Shifting a shape by whole pixels therefore never changes how its corners round.
long roundedHalfUp(double value) {
  return static_cast<long>(std::floor(value + 0.5));
}

namespace {

// Returns the points of an arrowhead at (x2, y2) pointing away from (x1, y1): "x,y x,y x,y".
// Constant time.
std::string arrowheadPoints(int x1, int y1, int x2, int y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  // A line without length has no direction, and the divisions below would be by zero; the empty
  // list leaves a polygon that draws nothing.
  if (length == 0) {
    return "";
  }
  // A head 9 px long and 8 px wide: back along the line, then out to either side.
  const double ux = dx / length;
  const double uy = dy / length;
  const double bx = x2 - 9 * ux;
  const double by = y2 - 9 * uy;
  // From (0, 15) to (32, 15) the unit vector is (1, 0) and the base lies at (23, 15), which gives
  // "32,15 23,19 23,11".
  return std::to_string(x2) + ',' + std::to_string(y2) + ' ' +
         std::to_string(roundedHalfUp(bx - 4 * uy)) + ',' +
         std::to_string(roundedHalfUp(by + 4 * ux)) + ' ' +
         std::to_string(roundedHalfUp(bx + 4 * uy)) + ',' +
         std::to_string(roundedHalfUp(by - 4 * ux));
}

// Returns `name`="`value`", an attribute of a number, with the space before it. Constant time.
std::string attribute(const char* name, long value) {
  return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

} // namespace

std::string svgOf(const Item& item) {
  // Written with string appends, not a string stream: a page writes thousands of items.
  std::string svg = "<g class=\"" + escapedMarkup(item.classes) + "\">";
  const std::string label = escapedMarkup(item.label);
  switch (item.glyph) {
  case Glyph::box:
  case Glyph::node:
    svg += "<rect" + attribute("x", item.x1) + attribute("y", item.y1) +
           attribute("width", item.x2 - item.x1) + attribute("height", item.y2 - item.y1) +
           (item.glyph == Glyph::node ? " rx=\"10\"" : "") + "/>";
    if (!label.empty()) {
      // The y of SVG text is its baseline, so 4 px below the middle centres it by eye: a box from
      // y 0 to 30 has its text at 19.
      svg += "<text" + attribute("x", (item.x1 + item.x2) / 2) +
             attribute("y", (item.y1 + item.y2) / 2 + 4) + " text-anchor=\"middle\">" + label +
             "</text>";
    }
    break;
  case Glyph::label:
  case Glyph::note:
    // A label is centred on x1 and a note starts there; fitToItems measures their right edges by
    // the same rule, and x2 and y2 are not used.
    svg += "<text" + attribute("x", item.x1) + attribute("y", item.y1) + " text-anchor=\"" +
           (item.glyph == Glyph::label ? "middle" : "start") + "\">" + label + "</text>";
    break;
  case Glyph::arrow:
    svg += "<line" + attribute("x1", item.x1) + attribute("y1", item.y1) +
           attribute("x2", item.x2) + attribute("y2", item.y2) + "/><polygon points=\"" +
           arrowheadPoints(item.x1, item.y1, item.x2, item.y2) + "\"/>";
    break;
  case Glyph::loop: {
    // Runs below the lower of the two ends, so a loop up to an earlier row still clears the last
    // one. fitToItems reserves loopDepth under the same end, so the two must change together.
    const int bottom = (item.y1 > item.y2 ? item.y1 : item.y2) + loopDepth;
    svg += "<path d=\"M" + std::to_string(item.x1) + ' ' + std::to_string(item.y1) + " V" +
           std::to_string(bottom) + " H" + std::to_string(item.x2) + " V" +
           std::to_string(item.y2) + "\"/><polygon points=\"" +
           arrowheadPoints(item.x2, bottom, item.x2, item.y2) + "\"/>";
    break;
  }
  }
  return svg + "</g>";
}

std::string svgOf(const Figure& figure, bool standalone, const std::string& style) {
  std::ostringstream svg;
  svg << "<svg";
  if (standalone) {
    // An SVG file of its own needs the namespace to be recognised; inside an HTML page the parser
    // supplies it.
    svg << " xmlns=\"http://www.w3.org/2000/svg\"";
  }
  svg << " class=\"figure\" role=\"img\" viewBox=\"0 0 " << figure.width << ' ' << figure.height
      << "\" width=\"" << figure.width << "\" height=\"" << figure.height << "\">";
  svg << "<title>" << escapedMarkup(figure.title) << "</title><desc>"
      << escapedMarkup(figure.description) << "</desc>";
  if (standalone && !style.empty()) {
    svg << "<style>" << style << "</style>";
  }
  // One pass per number layerOf can return; an item with any other number would not be drawn.
  // Within a layer the items keep their order, so later ones lie on top.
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

std::string markClass(Touch touch) {
  return std::string("mark-") + nameOf(touch);
}

// These words describe how each mark looks, so they have to change along with the styles of the
// classes from markClass.
const char* cueOf(Touch touch) {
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

std::string outsideLabel(const Part& part) {
  // chain_figure's outsideWords spells out the same "?" in the text alternative, so the two must
  // agree.
  return part.outsideName.empty() ? "?" : part.outsideName;
}

std::string markClassesOf(const std::vector<Mark>& marks, int cell) {
  std::string classes;
  for (const Mark& mark : marks) {
    if (mark.cell == cell) {
      // Each class brings its own leading space, so the result can be appended straight to "cell",
      // and a cell without marks adds nothing.
      classes += " " + markClass(mark.touch);
    }
  }
  return classes;
}

std::string markWordsOf(const std::vector<Mark>& marks, int cell) {
  std::string words;
  for (const Mark& mark : marks) {
    if (mark.cell == cell) {
      // The first match opens the bracket and later ones add a comma; the bracket is closed below
      // only if one was opened.
      words += (words.empty() ? " (" : ", ") + std::string(nameOf(mark.touch));
    }
  }
  return words.empty() ? words : words + ")";
}

} // namespace walkthrough
