// The figures of chains, queues, rings and memory (to be drawn as a textbook draws them).
#pragma once

#include "figure.hpp"
#include "lines.hpp"
#include "step.hpp"

#include <string>
#include <vector>

namespace walkthrough {

// A first drawing: each cell as a box in a row.
inline PartDrawing drawRowOfBoxesB(const std::vector<std::int32_t>& values,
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

inline PartDrawing drawChainFigure(const Part& part, const std::string& prefix,
                                   const std::vector<Mark>& marks) {
  std::vector<std::int32_t> values;
  for (const Cell& cell : part.cells) {
    values.push_back(cell.value);
  }
  return drawRowOfBoxesB(values, prefix, marks);
}

inline PartDrawing drawMemoryFigure(const Part& part, const std::string& prefix,
                                    const std::vector<Mark>& marks) {
  return drawChainFigure(part, prefix, marks);
}

} // namespace walkthrough
