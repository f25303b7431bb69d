// Every step of a walk at the console, as --every-step and --step write each (every_step.hpp).
#include "walkthrough/console/every_step.hpp"

#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <ostream>
#include <string>

namespace walkthrough {

void writeStep(std::ostream& out, StepDrawing drawStep, const Walk& walk,
               const StepNumbers& numbers, std::size_t index, bool landmarksOnly) {
  const Step& step = walk.steps[index];
  say(out, sentenceCase(numbers.of(index, landmarksOnly)) + ". " + step.words);
  say(out, "code: " + citationText(step.citation), "  ");
  drawStep(out, step);
  out << std::endl;
}

void writeOpening(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
}

void writeEveryStep(std::ostream& out, StepDrawing drawStep, const Walk& walk) {
  writeOpening(out, walk);
  const StepNumbers numbers(walk);
  for (std::size_t k = 0; k < walk.steps.size(); ++k) {
    writeStep(out, drawStep, walk, numbers, k);
  }
}

} // namespace walkthrough
