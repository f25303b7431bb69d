#include "walkthrough/walks/addrshow_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/script_walk.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough::addrshow_walk {

namespace {

// What each line of writeAddresses shows, by its step: line 1 is written by step 1.
const char* const lineShows[] = {"value of aPtr", "address of a", "address of aPtr",
                                 "value of aPtr"};

// What the step that writes each line says of it.
const char* const lineMeans[] = {
    "the value of aPtr, the address it holds: the address of a.",
    "the address of a, &a: the same number as line 1.",
    "the address of aPtr, &aPtr: where the pointer itself is stored, another number.",
    "the value of aPtr again: still the address of a."};

// Returns the memory part of the integer at `a` and the pointer at `aPtrAddress`: cell 0 is
// the pointer, "aPtr", its next 1 when it holds the address of a (elsewhere otherwise), cell 1
// the integer, "a", with its value. Reads the integer, and the pointer's value, never through
// it.
Part memoryPart(const std::int32_t* a, const std::int32_t* const* aPtrAddress) {
  Part part;
  part.name = memoryName;
  part.shape = Shape::memory;
  Cell pointer;
  pointer.address = reinterpret_cast<std::uintptr_t>(aPtrAddress);
  pointer.next = *aPtrAddress == a ? 1 : elsewhere;
  pointer.label = "aPtr";
  Cell integer;
  integer.address = reinterpret_cast<std::uintptr_t>(a);
  integer.value = *a;
  integer.label = "a";
  part.cells = {pointer, integer};
  part.entry = 0;
  return part;
}

// Returns the question asked before step `number` of writeAddresses, answered from what the
// step recorded (its memory part and the lines written so far), or nothing: before line 2,
// whether the address of a is the value of aPtr that line 1 wrote; before line 3, whether the
// address of aPtr is that number too; before line 4, the line whose step draws the arrow, what
// *aPtr reads, when aPtr holds the address of a. Constant time.
std::optional<Question> questionOf(int number, const Part& memory, const Part& lines) {
  const auto sameAsLineOne = [&lines](std::size_t line) {
    return lines.cells.at(line).address == lines.cells.at(0).address ? "yes" : "no";
  };
  if (number == 2) {
    return Question{"Is the address of a the same number as the value of aPtr?",
                    Question::Form::yesNo,
                    {},
                    sameAsLineOne(1),
                    std::string("aPtr holds the address of a, so the two numbers are ") +
                        (std::string(sameAsLineOne(1)) == "yes" ? "the same." : "not the same.")};
  }
  if (number == 3) {
    return Question{
        "Is the address of aPtr, where the pointer itself is stored, the same "
        "number as the value of aPtr?",
        Question::Form::yesNo,
        {},
        sameAsLineOne(2),
        std::string("aPtr is an object of its own, stored apart from a, so its "
                    "address is ") +
            (std::string(sameAsLineOne(2)) == "yes" ? "the same number." : "another number.")};
  }
  if (number == 4 && memory.cells.at(0).next == 1) {
    const std::string value = std::to_string(memory.cells.at(1).value);
    return Question{"What value does *aPtr read?",
                    Question::Form::number,
                    {},
                    value,
                    "aPtr holds the address of a, so *aPtr reads the value of a: " + value + "."};
  }
  return std::nullopt;
}

} // namespace

void Watcher::operator()(const common::StepOf& step, const void* address) {
  written.name = linesName;
  written.shape = Shape::memory;
  written.role = Role::lines;
  Cell line;
  line.address = reinterpret_cast<std::uintptr_t>(address);
  line.label = lineShows[written.cells.size() % std::size(lineShows)];
  written.cells.push_back(line);
  const std::size_t at = static_cast<std::size_t>(step.number - 1) % std::size(lineMeans);
  const Part memory = memoryPart(a, aPtrAddress);
  walk.steps.push_back(
      Step{Snapshot{{memory, written}},
           {},
           "Line " + std::to_string(step.number) + ": writePointer writes " + lineMeans[at],
           false,
           Citation{header, step.operation, step.number},
           questionOf(step.number, memory, written)});
}

namespace {

// What the heading of writeAddresses asks.
const char* const showAsked =
    "writeAddresses writes four addresses, a line each, through writePointer: the value of aPtr, "
    "the address of a, the address of aPtr, and the value of aPtr again.";

} // namespace

Session::Session(std::int32_t n) : start_(n), a_(n) {
  watcher_.a = &a_;
  watcher_.aPtrAddress = &aPtr_;
  watcher_.walk.opening.push_back("addrshow: an integer a = " + std::to_string(a_) +
                                  " and a pointer aPtr = &a, whose value is the address of a.");
  walk_ = std::move(watcher_.walk);
  recordShow(showAsked, n);
}

const std::vector<OperationForm>& Session::operations() const {
  static const std::vector<OperationForm> forms = {
      {"show", "N", "give a the value N and write the addresses"},
  };
  return forms;
}

std::string Session::check(const Command& command) const {
  if (!wholeNumber(command.argument)) {
    return notANumber(command.argument);
  }
  return "";
}

void Session::recordShow(const std::string& asked, std::int32_t n) {
  watcher_.walk = std::move(walk_);
  watcher_.written = Part{};
  watcher_.written.name = linesName;
  watcher_.written.shape = Shape::memory;
  watcher_.written.role = Role::lines;
  std::ostringstream lines;
  openOperation(watcher_.walk, "writeAddresses", asked,
                Snapshot{{memoryPart(&a_, &aPtr_), watcher_.written}}, header, "writeAddresses");
  a_ = n;
  addrshow::writeAddresses(aPtr_, &a_, &aPtr_, lines, watcher_);
  closeOperation(watcher_.walk,
                 "writeAddresses wrote four lines: lines 1, 2 and 4 the same number, the address "
                 "of a that aPtr holds, and line 3 another, the address of aPtr itself.");
  watcher_.walk.steps.back().landmark = true;
  walk_ = std::move(watcher_.walk);
}

void Session::record(const Command& command) {
  const std::int32_t n = wholeNumber(command.argument).value_or(0);
  recordShow("a = " + std::to_string(n) + ": a is given the value " + std::to_string(n) +
                 ", and aPtr still holds its address. " + showAsked,
             n);
}

void Session::rebuild(const std::vector<Command>& applied) {
  a_ = applied.empty() ? start_ : wholeNumber(applied.back().argument).value_or(0);
}

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  (void)clockSeed;
  if (start.size() > 1) {
    return Opened{nullptr, "addrshow takes at most one number, N, and " + common::quoted(start[1]) +
                               " is one more"};
  }
  const Arguments read = readArguments("addrshow", start, false, 1);
  if (!read.refusal.empty()) {
    return Opened{nullptr, read.refusal};
  }
  return Opened{
      std::make_unique<Session>(read.numbers.empty() ? addrshow::valueOfA : read.numbers[0]), ""};
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  return recordSequence("addrshow", args, clockSeed, open, script_walk::mostCommands);
}

} // namespace walkthrough::addrshow_walk
