// Every step of a walk at the console, as --every-step and --step write each (every_step.hpp).
#include "walkthrough/console/every_step.hpp"

#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

namespace walkthrough {

void writeStep(std::ostream& out, StepDrawing drawStep, const Walk& walk,
               const StepNumbers& numbers, std::size_t index, bool landmarksOnly) {
  const Step& step = walk.steps[index];
  // The step is laid out whole, then written at once: the console is flushed once a step, not
  // once a line of it.
  std::ostringstream text;
  say(text, sentenceCase(numbers.of(index, landmarksOnly)) + ". " + step.words);
  say(text, "code: " + citationText(step.citation), "  ");
  drawStep(text, step);
  out << text.str() << std::endl;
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
