// The functions of a walk as data, as walkthrough/walks/step.hpp declares them: the cells a part
// copies for itself, the names and citations of steps, the opening and closing of operations.
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// Each non-const access goes through here, so begin() followed by end() yields one range: the
// first call detaches the cells, and the second finds them unshared and returns the same vector.
std::vector<Cell>& Cells::own() {
  if (!cells_) {
    cells_ = std::make_shared<std::vector<Cell>>();
  } else if (cells_.use_count() > 1) {
    // With two parts sharing, the count is 2: the writer takes a copy, the other's count falls to
    // 1, and its own later write then happens in place.
    cells_ = std::make_shared<std::vector<Cell>>(*cells_);
  }
  return *cells_;
}

const std::vector<Cell>& Cells::none() {
  // Static, because all() hands out a reference that must outlive the call.
  static const std::vector<Cell> empty;
  return empty;
}

const char* nameOf(Touch touch) {
  switch (touch) {
  case Touch::compared:
    return "compared";
  case Touch::smallest:
    return "smallest";
  case Touch::exchanged:
    return "exchanged";
  case Touch::linked:
    return "linked";
  case Touch::unlinked:
    return "unlinked";
  case Touch::released:
    return "released";
  case Touch::dropped:
    return "dropped";
  case Touch::changed:
    return "changed";
  case Touch::written:
    return "written";
  }
  // Reached only by a value that matches no enumerator.
  return "touched";
}

std::string citationText(const Citation& citation) {
  std::string text = citation.header + " " + citation.operation;
  if (citation.step > 0) {
    text += " step " + std::to_string(citation.step);
  }
  return text;
}

bool cites(const Step& step, const std::string& operation, int number) {
  return step.citation.operation == operation && step.citation.step == number;
}

void openOperation(Walk& walk, const std::string& title, const std::string& asked, Snapshot before,
                   const std::string& header, const std::string& operation) {
  Step heading;
  heading.snapshot = std::move(before);
  heading.words = asked;
  heading.citation = Citation{header, operation, 0};
  heading.heading = true;
  // Read before the push below, the size is the index the new operation is about to get.
  heading.operation = walk.operations.size();
  walk.operations.push_back(Operation{title, walk.steps.size(), walk.steps.size()});
  walk.steps.push_back(std::move(heading));
}

Snapshot snapshotAfter(const Walk& walk, const Snapshot& empty) {
  return walk.steps.empty() ? empty : walk.steps.back().snapshot;
}

void closeOperation(Walk& walk) {
  Operation& operation = walk.operations.back();
  operation.last = walk.steps.size() - 1;
  // Steps pushed since the heading may still hold the default operation 0. With a heading at 4,
  // seven steps and two operations, steps 4 to 6 are set to 1.
  for (std::size_t i = operation.first; i <= operation.last; ++i) {
    walk.steps[i].operation = walk.operations.size() - 1;
  }
}

void closeOperation(Walk& walk, const std::string& result) {
  Step closing;
  closing.snapshot = walk.steps.back().snapshot;
  closing.words = result;
  // Taken from the heading, whose step number is 0, since the last step may cite a numbered one.
  closing.citation = walk.steps[walk.operations.back().first].citation;
  walk.steps.push_back(std::move(closing));
  // Called after the push, so that the closing step is counted as the last.
  closeOperation(walk);
}

std::size_t headingOf(const Walk& walk, std::size_t index) {
  // In a walk without operations, each step stands as its own heading.
  return walk.operations.empty() ? index : walk.operations[walk.steps[index].operation].first;
}

Recorded refused(const std::string& why) {
  return Recorded{std::nullopt, why};
}

StepNumbers::StepNumbers(const Walk& walk)
    : landmark(walk.steps.size(), 0), total(walk.steps.size()) {
  for (std::size_t i = 0; i < total; ++i) {
    if (walk.steps[i].landmark) {
      // Incremented first, so numbering starts at 1 and 0 keeps meaning an inner step: flags no,
      // yes, no, yes give 0, 1, 0, 2.
      landmark[i] = ++landmarks;
    }
  }
}

std::string StepNumbers::of(std::size_t index, bool landmarkFirst) const {
  const std::string step = "step " + std::to_string(index + 1) + " of " + std::to_string(total);
  if (landmark[index] == 0) {
    return step;
  }
  const std::string rank =
      "landmark " + std::to_string(landmark[index]) + " of " + std::to_string(landmarks);
  return landmarkFirst ? rank + ", " + step : step + " (" + rank + ")";
}

} // namespace walkthrough
