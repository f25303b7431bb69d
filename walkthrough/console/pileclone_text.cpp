#include "walkthrough/console/pileclone_text.hpp"

#include "walkthrough/console/draw_stack.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/pileclone_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

namespace walkthrough {

namespace pileclone_text {

namespace {

// Tells whether the landmarks of the group of `step` are drawn as the three stacks, and so
// set apart from what follows by an empty line: the source pushed, and each loop of copyStack.
bool drawsThreeStacks(const Step& step) {
  return step.citation.operation == "push" ||
         (step.citation.operation == "copyStack" && step.citation.step > 0);
}

// Tells whether an empty line sets the landmark `step` apart from the landmark `previous`: the
// three stacks drawn before a landmark of another kind (another operation, or another step of
// copyStack), or before any other push onto the source, each an operation of its own, and
// after any landmark not drawn that way, before the three stacks.
bool startsGroup(const Step& previous, const Step& step) {
  if (!drawsThreeStacks(previous)) {
    return drawsThreeStacks(step);
  }
  return previous.citation.operation != step.citation.operation ||
         previous.citation.step != step.citation.step || previous.citation.operation == "push";
}

} // namespace

void drawParts(std::ostream& out, const Step& step, const std::vector<int>& parts, bool withNotes) {
  for (const int i : parts) {
    const Part& part = step.snapshot.parts.at(static_cast<std::size_t>(i));
    std::string lead = "  " + part.name;
    lead.resize(std::max<std::size_t>(lead.size() + 1, 13), ' ');
    drawStackPart(out, part, lead, withNotes ? notesOf(step, i) : std::map<int, std::string>{});
  }
}

void writeLandmarks(std::ostream& out, const Walk& walk) {
  using pileclone_walk::copyPart;
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  const StepNumbers numbers(walk);
  const Step* previous = nullptr;
  for (const Step& step : walk.steps) {
    if (!step.landmark) {
      continue;
    }
    const Citation& cited = step.citation;
    if (previous != nullptr && startsGroup(*previous, step)) {
      out << std::endl;
    }
    previous = &step;
    if (cited.operation == "copyStack" && cited.step > 0) {
      const auto at = static_cast<std::size_t>(&step - walk.steps.data());
      say(out, sentenceCase(numbers.of(at, false)) + ": " + step.words);
    } else {
      say(out, step.words);
    }
    if (drawsThreeStacks(step)) {
      drawParts(out, step, {pileclone_walk::sourcePart, pileclone_walk::turningPart, copyPart},
                false);
    } else if (cited.operation == "copyStack") {
      drawParts(out, step, {copyPart}, false);
    }
  }
}

void drawStep(std::ostream& out, const Step& step) {
  std::vector<int> parts;
  for (std::size_t i = 0; i < step.snapshot.parts.size(); ++i) {
    parts.push_back(static_cast<int>(i));
  }
  drawParts(out, step, parts, true);
}

} // namespace pileclone_text

} // namespace walkthrough
