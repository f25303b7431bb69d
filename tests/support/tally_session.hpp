// A made-up session, the tally, for the tests of what every session shares (the bookkeeping of
// apply, undo and finish, the reading of a sequence, the live prompt): its structure is a chain
// of cells taken with new, so that a rebuild that forgets to hand them back, or a cell read
// after its release, shows under the sanitizers. "add V" puts V on the front, "drop" takes the
// front cell off (nothing on an empty tally), and the ending releases every cell. A value past
// 99 is refused, as a walk refuses a structure past its bound. Every rebuild is counted, so a
// test sees which calls rebuild and which do not.
#pragma once

#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough_tests {

class TallySession : public walkthrough::Session {
public:
  struct Cell {
    std::int32_t data;
    Cell* next;
  };

  explicit TallySession(const std::vector<std::int32_t>& start) : start_(start) {
    walk_.opening = {"A tally of values, each added on the front."};
    for (const std::int32_t value : start_) {
      push(value);
    }
    landmark("Start", "The tally starts.", "The tally holds what it was given.");
  }
  ~TallySession() override { releaseAll(); }

  const std::vector<walkthrough::OperationForm>& operations() const override {
    static const std::vector<walkthrough::OperationForm> forms{
        {"add", "VALUE", "puts VALUE on the front"}, {"drop", "", "takes the front off"}};
    return forms;
  }

  int rebuilds = 0; // how many times rebuild ran

protected:
  std::string check(const walkthrough::Command& command) const override {
    if (command.name == "drop") {
      return "";
    }
    const std::optional<std::int32_t> value = walkthrough::wholeNumber(command.argument);
    if (!value) {
      return "\"" + command.argument + "\" is not a 32-bit decimal integer";
    }
    return *value > 99 ? "the tally takes values up to 99" : "";
  }

  void record(const walkthrough::Command& command) override {
    if (command.name == "add") {
      push(*walkthrough::wholeNumber(command.argument));
      landmark("Add " + command.argument, "add " + command.argument + ".",
               command.argument + " is on the front.");
    } else {
      const bool had = front_ != nullptr;
      pop();
      landmark("Drop", "drop the front.", had ? "The front is dropped." : "Nothing to drop.");
    }
  }

  void recordEnding() override {
    walkthrough::openOperation(walk_, "Release", "release every cell.", snapshot(), "tally",
                               "release");
    releaseAll();
    walk_.steps.push_back(landmarkStep("Every cell is released."));
    walkthrough::closeOperation(walk_);
  }

  void rebuild(const std::vector<walkthrough::Command>& applied) override {
    ++rebuilds;
    releaseAll();
    for (const std::int32_t value : start_) {
      push(value);
    }
    for (const walkthrough::Command& command : applied) {
      if (command.name == "add") {
        push(*walkthrough::wholeNumber(command.argument));
      } else {
        pop();
      }
    }
  }

private:
  void push(std::int32_t value) { front_ = new Cell{value, front_}; }
  void pop() {
    if (front_ != nullptr) {
      Cell* gone = front_;
      front_ = gone->next;
      delete gone;
    }
  }
  void releaseAll() {
    while (front_ != nullptr) {
      pop();
    }
  }
  walkthrough::Snapshot snapshot() const {
    return walkthrough::Snapshot{
        {walkthrough::chainPart("tally", walkthrough::Shape::chain, front_, std::nullopt)}};
  }
  // Returns a landmark of the tally as it is, saying `words`.
  walkthrough::Step landmarkStep(const std::string& words) const {
    walkthrough::Step step;
    step.snapshot = snapshot();
    step.words = words;
    step.landmark = true;
    step.citation = walkthrough::Citation{"tally", "tally", 0};
    return step;
  }
  // Records an operation of one landmark: its heading asking `asked`, then the tally as it is.
  void landmark(const std::string& title, const std::string& asked, const std::string& done) {
    walkthrough::openOperation(walk_, title, asked, snapshot(), "tally", "tally");
    walk_.steps.push_back(landmarkStep(done));
    walkthrough::closeOperation(walk_);
  }

  std::vector<std::int32_t> start_;
  Cell* front_ = nullptr;
};

// Opens a tally from its start's arguments: numbers, or none. An Opener.
inline walkthrough::Opened openTally(const std::vector<std::string>& start, std::uint32_t) {
  std::vector<std::int32_t> values;
  for (const std::string& argument : start) {
    const std::optional<std::int32_t> value = walkthrough::wholeNumber(argument);
    if (!value) {
      return {nullptr, "tally: \"" + argument + "\" is not a 32-bit decimal integer"};
    }
    values.push_back(*value);
  }
  return {std::make_unique<TallySession>(values), ""};
}

} // namespace walkthrough_tests
