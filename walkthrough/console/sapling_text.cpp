// The console's text of a walk of sapling: its landmarks and one step's drawing (sapling_text.hpp).
#include "walkthrough/console/sapling_text.hpp"

#include "walkthrough/console/draw_tree.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/sapling_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough::sapling_text {

// The part of a snapshot that holds the tree, as the walk takes it.
using sapling_walk::treePartIndex;

void writeLandmarks(std::ostream& out, const Walk& walk) {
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
      // The sentence ends at its colon; the keys listed follow it, wrapped on lines of their own
      // (none for an empty tree).
      const std::size_t colon = step.words.find(':');
      say(out, step.words.substr(0, colon + 1));
      const std::vector<std::string> keys = wordsOf(step.words.substr(colon + 1));
      if (!keys.empty()) {
        writeWrapped(out, "  ", "  ", keys);
      }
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

void drawStep(std::ostream& out, const Step& step) {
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
