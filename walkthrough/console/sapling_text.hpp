// The console's text of a walk of sapling (walks/sapling_walk.hpp records it): its landmarks,
// each key linked with the tree drawn after it, and the drawing of one step, the tree sideways
// and the element offered, each with the step's marks beside its keys.
#pragma once

#include "walkthrough/console/draw_tree.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/sapling_walk.hpp"
#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough::sapling_text {

// The part of a snapshot that holds the tree, as the walk takes it.
using sapling_walk::treePartIndex;

// Writes the landmarks of a recorded walk of sapling: its opening, each key linked (with the
// tree drawn after it) or left out, the keys printout listed and their release. Linear in the
// number of steps and the size of the drawings.
inline void writeLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  for (const Step& step : walk.steps) {
    if (!step.landmark) {
      continue;
    }
    const std::string& operation = step.citation.operation;
    if (operation == "printout") {
      // The sentence ends at its colon; the keys listed follow it, wrapped on lines of their own.
      const std::size_t colon = step.words.find(':');
      say(out, step.words.substr(0, colon + 1));
      writeWrapped(out, "  ", "  ", wordsOf(step.words.substr(colon + 1)));
      continue;
    }
    say(out, step.words);
    if (operation == "insert") {
      out << std::endl;
      drawTreeToFit(out, step.snapshot.parts[treePartIndex], treePartIndex, {}, "(empty tree)");
    }
    if (operation != "release") {
      out << std::endl;
    }
  }
}

// Draws the snapshot of one step of sapling: the tree sideways, then the element offered while
// it is not linked ("new element: 33"), each with the step's marks beside the keys
// ("33 <- compared", as drawMarkedTreePart marks them); a tree too deep for the console is
// drawn folded (drawTreeToFit). Linear in the size of the tree.
inline void drawStep(std::ostream& out, const Step& step) {
  const std::vector<Part>& parts = step.snapshot.parts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const MarkedTreeView view{TreePartView{&parts[i]}, &step.marks, static_cast<int>(i), false};
    if (static_cast<int>(i) == treePartIndex) {
      drawTreeToFit(out, parts[i], static_cast<int>(i), step.marks, "(empty tree)");
    } else if (view.present(view.root())) {
      out << parts[i].name << ": " << view.label(view.root(), view.none()) << std::endl;
    }
  }
}

} // namespace walkthrough::sapling_text
