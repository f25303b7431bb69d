// The figures of trees and heaps (to be drawn as a textbook draws them).
#pragma once

#include "figure.hpp"
#include "lines.hpp"
#include "step.hpp"

#include <string>
#include <vector>

namespace walkthrough {

// A first drawing: each cell as a box in a row.
inline PartDrawing drawRowOfBoxes(const std::vector<std::int32_t>& values,
                                  const std::string& prefix, const std::vector<Mark>& marks) {
  PartDrawing drawing;
  int x = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int cell = static_cast<int>(i);
    drawing.items.push_back(Item{prefix + "c" + std::to_string(i), Glyph::box, x, 0, x + 90, 30,
                                 "cell" + markClassesOf(marks, cell), std::to_string(values[i])});
    x += 100;
  }
  drawing.width = x;
  drawing.height = 40;
  drawing.description = countOf(values.size(), "cell") + ".";
  return drawing;
}

inline PartDrawing drawTreeFigure(const Part& part, const std::string& prefix,
                                  const std::vector<Mark>& marks) {
  std::vector<std::int32_t> values;
  for (const Cell& cell : part.cells) {
    values.push_back(cell.value);
  }
  return drawRowOfBoxes(values, prefix, marks);
}

inline PartDrawing drawHeapFigure(const Part& part, const std::string& prefix,
                                  const std::vector<Mark>& marks) {
  return drawRowOfBoxes(part.slots, prefix, marks);
}

} // namespace walkthrough
