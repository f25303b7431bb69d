#include "walkthrough/walks/chainwalk_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/script_walk.hpp"

#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

namespace walkthrough {

namespace chainwalk_walk {

namespace {

// Returns "1 cell" or "N cells".
std::string cellsWord(std::int64_t n) {
  return std::to_string(n) + (n == 1 ? " cell" : " cells");
}

// --- The snapshot ---

// Returns a cell holding `value` at `address`, without links. Constant time.
Cell heldCell(std::int32_t value, std::uintptr_t address) {
  Cell cell;
  cell.value = value;
  cell.address = address;
  return cell;
}

// Returns true when the cell at `address` is among `released`. Linear in their number.
bool isReleased(const std::vector<Known>& released, std::uintptr_t address) {
  for (const Known& cell : released) {
    if (cell.address == address) {
      return true;
    }
  }
  return false;
}

// Returns the list from `head` as a chain part with addresses, entered by head: the cells still
// held, each read once; a link to a cell among `released` is `elsewhere` (it is not followed),
// which the part names "released"; one past mostCellsTaken cells is cutOff. Linear in the
// length of the list.
Part listPart(const common::node* head, const std::vector<Known>& released) {
  Part part;
  part.name = listName;
  part.shape = Shape::chain;
  part.entryName = "head";
  part.outsideName = releasedName;
  const common::node* cell = head;
  int* link = &part.entry;
  while (cell != nullptr) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(cell);
    if (isReleased(released, address)) {
      *link = elsewhere;
      return part;
    }
    if (static_cast<int>(part.cells.size()) == mostCellsTaken) {
      *link = cutOff;
      return part;
    }
    *link = static_cast<int>(part.cells.size());
    part.cells.push_back(heldCell(cell->data, address));
    link = &part.cells.back().next;
    cell = cell->next;
  }
  *link = nullLink;
  return part;
}

// Returns the memory part of the cells `released`, each at the address it had with the value
// it held. Linear in their number.
Part releasedPart(const std::vector<Known>& released) {
  Part gone;
  gone.name = releasedName;
  gone.shape = Shape::memory;
  gone.role = Role::released;
  for (const Known& cell : released) {
    gone.cells.push_back(heldCell(cell.value, cell.address));
  }
  return gone;
}

// Returns the memory part of the new cell `cell`, made and in no list yet. Constant time.
Part newCellPart(const common::node* cell) {
  Part made;
  made.name = newCellName;
  made.shape = Shape::memory;
  made.role = Role::made;
  made.cells.push_back(heldCell(cell->data, reinterpret_cast<std::uintptr_t>(cell)));
  return made;
}

// Returns the memory part of the level of delete_recursive at work: one cell, its value the
// depth `depth` and its label "depth N", its address the one the level was given. Constant
// time.
Part levelPart(int depth, std::uintptr_t address) {
  Part part;
  part.name = levelName;
  part.shape = Shape::memory;
  part.role = Role::call;
  part.cells.push_back(heldCell(depth, address));
  part.cells.back().label = "depth " + std::to_string(depth);
  return part;
}

// --- The words of the steps ---

// Returns the words of linkInOrder's step 1: makeCell has made a cell holding `value`.
std::string madeWords(const std::string& value) {
  return "makeCell(" + value + ") makes a new cell holding " + value +
         ", its next null: it is in no list yet.";
}

// Returns the words of linkInOrder's step 2: the new cell, the last one of `list`, holding
// `value`, is linked in. Constant time.
std::string linkedWords(const Part& list, const std::string& value) {
  const std::size_t at = list.cells.size() - 1;
  return at == 0 ? "The cell of " + value + " is the first cell: head leads to it."
                 : "The next of the cell of " + std::to_string(list.cells[at - 1].value) +
                       " now leads to the new cell of " + value + ", which is the last cell.";
}

// Returns the words of delete_recursive's step 1 at `level` ("depth N"), given `cell`.
std::string givenWords(const std::string& level, const common::node* cell) {
  if (cell == nullptr) {
    return level + " is given 0, the end of the list.";
  }
  return level + " is given the cell of " + std::to_string(cell->data) +
         ": before it releases that cell, it hands the rest of the list to a call on its next.";
}

// Returns the words of delete_recursive's step 2 at `level`: the end of the list.
std::string endWords(const std::string& level) {
  return level + " was given 0, the end of the list: it writes \"" + chainwalk::endOfListLine +
         "\" and has no cell to release.";
}

// Returns the words of delete_recursive's step 3 at `level`, the `depth`th, which releases the
// cell of `value`.
std::string releasedWords(const std::string& level, int depth, std::int32_t value) {
  const std::string before = depth == 1 ? "head" : "the cell before it";
  return "Back at " + level + " the rest of the list is released, so " + level +
         " releases its cell, the cell of " + std::to_string(value) + "; " + before +
         " still holds its address.";
}

// Returns the words of delete_recursive's step 4 at `level`, the `depth`th: its trace written,
// it returns; at depth 1, `released` tells whether the walk released any cell (an empty list
// has none).
std::string returnsWords(const std::string& level, int depth, bool released) {
  const std::string back = depth > 1  ? " to depth " + std::to_string(depth - 1) + "."
                           : released ? ": the list is released."
                                      : ": the list had no cell to release.";
  return level + " writes \"" + chainwalk::headLead + "\" and the address it was given, then an " +
         "empty line, and returns" + back;
}

} // namespace

// --- The watcher ---

Snapshot Watcher::snapshot(const std::vector<Part>& more) const {
  Snapshot taken;
  taken.parts.push_back(listPart(head, released));
  taken.parts.push_back(releasedPart(released));
  taken.parts.insert(taken.parts.end(), more.begin(), more.end());
  return taken;
}

void Watcher::record(const common::StepOf& step, std::vector<Part> more, std::vector<Mark> marks,
                     const std::string& words, bool landmark) {
  walk.steps.push_back(Step{snapshot(more),
                            std::move(marks),
                            words,
                            landmark,
                            {header, step.operation, step.number},
                            std::nullopt});
}

void Watcher::operator()(const common::StepOf& step, const common::node* first,
                         const common::node* cell) {
  head = first;
  const std::string value = std::to_string(cell->data);
  if (step.number == 1) {
    openOperation(walk, "Link " + value,
                  first == nullptr
                      ? "linkInOrder makes " + value + " the first cell of the empty list."
                      : "linkInOrder links " + value + " in after the last cell of the list.",
                  snapshot(), header, step.operation);
    record(step, {newCellPart(cell)}, {}, madeWords(value), false);
    return;
  }
  const Part list = listPart(head, released);
  const int at = static_cast<int>(list.cells.size()) - 1;
  record(step, {}, {Mark{Touch::linked, 0, at}}, linkedWords(list, value), true);
  closeOperation(walk);
}

void Watcher::open(const char* operation, const std::string& asked) {
  openOperation(walk, operation, asked, snapshot(), header, operation);
}

void Watcher::operator()(const common::StepOf& step, const common::node* cell) {
  ++depth;
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(cell);
  if (cell != nullptr) {
    given.push_back(Known{address, cell->data});
  }
  record(step, {levelPart(depth, address)}, {}, givenWords("depth " + std::to_string(depth), cell),
         false);
}

void Watcher::operator()(const common::StepOf& step, std::uintptr_t address) {
  const std::string level = "depth " + std::to_string(depth);
  if (step.number == 2) {
    record(step, {levelPart(depth, address)}, {}, endWords(level), false);
    return;
  }
  if (step.number == 3) {
    const Known cell = given.back();
    given.pop_back();
    released.insert(released.begin(), cell);
    record(step, {levelPart(depth, address)}, {Mark{Touch::released, 1, 0}},
           releasedWords(level, depth, cell.value), false);
    return;
  }
  record(step, {levelPart(depth, address)}, {}, returnsWords(level, depth, !released.empty()),
         true);
  --depth;
}

// --- Recording the walk ---

namespace {

// Records, as a landmark, what count_list_recursive counts of the list at `head`, the question
// asked first. Linear in the length of the list.
void recordCount(Watcher& watcher, const common::node* head) {
  watcher.open("count_list_recursive",
               "count_list_recursive counts the cells from head: one for the first cell, and "
               "the count of the rest.");
  const std::int32_t count = chainwalk::count_list_recursive(head);
  watcher.record({"count_list_recursive", 0}, {}, {},
                 "count_list_recursive counts " + cellsWord(count) + ".", true);
  watcher.walk.steps.back().question =
      Question{"How many cells does count_list_recursive count?",
               Question::Form::number,
               {},
               std::to_string(count),
               "count_list_recursive counts one for each cell from head to the null link, and "
               "the list holds " +
                   cellsWord(count) + ".",
               0};
  closeOperation(watcher.walk);
}

// Records, as a landmark, what print_list_recursive writes of the list at `head`. Linear in the
// length of the list.
void recordPrint(Watcher& watcher, const common::node* head) {
  watcher.open("print_list_recursive",
               "print_list_recursive writes the first cell's value, then the rest of the list.");
  std::ostringstream printed;
  chainwalk::print_list_recursive(head, printed);
  watcher.record({"print_list_recursive", 0}, {}, {},
                 printed.str().empty() ? "print_list_recursive writes nothing: the list is empty."
                                       : "print_list_recursive writes: " + printed.str(),
                 true);
  closeOperation(watcher.walk);
}

// Records every level of delete_recursive handing back the list at `head`. Linear in the length
// of the list.
void recordRelease(Watcher& watcher, common::node* head) {
  std::ostringstream trace;
  watcher.open("delete_recursive",
               "delete_recursive hands back every cell: each level hands the rest to the next "
               "level, then releases its own cell.");
  chainwalk::delete_recursive(head, trace, watcher);
  closeOperation(watcher.walk);
}

// Returns the value of a link command's argument, which check() took. Constant time.
std::int32_t valueOf(const Command& command) {
  return wholeNumber(command.argument).value_or(0);
}

// Returns the opening of the walk of a list of `count` cells. It does not say how many cells a
// list holds: that is what the quiz asks count_list_recursive to find. Constant time.
std::string openingOf(std::size_t count) {
  if (count == 0) {
    return "chainwalk: an empty list, its head null: linkInOrder is given no value and links no "
           "cell, so the recursive functions that count, print and release it each meet the end "
           "at once.";
  }
  return "chainwalk: a linked list, counted, printed and released by recursive functions that "
         "each handle the first cell and hand the rest to a call on its next.";
}

// Reads the values of a start as record reads them, or the line refusing them. Linear in their
// number.
Arguments readStart(const std::vector<std::string>& args) {
  return readValues(
      "chainwalk", args, mostValues,
      std::vector<std::int32_t>(std::begin(chainwalk::scenario), std::end(chainwalk::scenario)));
}

} // namespace

Session::Session(std::vector<std::int32_t> values) : start_(std::move(values)) {
  watcher_.walk.opening.push_back(openingOf(start_.size()));
  head_ = chainwalk::linkInOrder(start_.data(), start_.size(), watcher_);
  watcher_.head = head_;
  recordCount(watcher_, head_);
  recordPrint(watcher_, head_);
  walk_ = std::move(watcher_.walk);
}

Session::~Session() {
  releaseSilently();
}

const std::vector<OperationForm>& Session::operations() const {
  static const std::vector<OperationForm> forms = {
      {"link", "VALUE", "link a new cell holding VALUE at the end"},
      {"count", "", "count the cells, by recursion"},
      {"print", "", "print the values, by recursion"},
      {"release", "", "hand back every cell, last cell first"},
  };
  return forms;
}

std::string Session::check(const Command& command) const {
  if (command.name != "link") {
    return "";
  }
  if (!wholeNumber(command.argument)) {
    return notANumber(command.argument);
  }
  if (static_cast<std::size_t>(chainwalk::count_list_recursive(head_)) >= mostValues) {
    return "chainwalk's walk holds at most " + std::to_string(mostValues) + " values";
  }
  return "";
}

template <typename Watch> common::node* Session::linkAtEnd(std::int32_t value, Watch&& watch) {
  const auto made = [&](const common::StepOf& step, const common::node*, const common::node* cell) {
    if (step.number == 1) {
      watch(step, static_cast<const common::node*>(head_), cell);
    }
  };
  common::node* cell = chainwalk::linkInOrder(&value, 1, made);
  if (head_ == nullptr) {
    head_ = cell;
  } else {
    common::node* last = head_;
    while (last->next != nullptr) {
      last = last->next;
    }
    last->next = cell;
  }
  watch(common::StepOf{"linkInOrder", 2}, static_cast<const common::node*>(head_),
        static_cast<const common::node*>(cell));
  return cell;
}

void Session::record(const Command& command) {
  watcher_.walk = std::move(walk_);
  if (command.name == "link") {
    linkAtEnd(valueOf(command), watcher_);
  } else if (command.name == "count") {
    recordCount(watcher_, head_);
  } else if (command.name == "print") {
    recordPrint(watcher_, head_);
  } else {
    recordRelease(watcher_, head_);
    head_ = nullptr;
    watcher_.head = nullptr;
    watcher_.released.clear();
  }
  walk_ = std::move(watcher_.walk);
}

void Session::recordEnding() {
  watcher_.walk = std::move(walk_);
  recordRelease(watcher_, head_);
  head_ = nullptr;
  walk_ = std::move(watcher_.walk);
}

void Session::releaseSilently() {
  std::ostringstream trace;
  chainwalk::delete_recursive(head_, trace);
  head_ = nullptr;
}

void Session::rebuild(const std::vector<Command>& applied) {
  releaseSilently();
  head_ = chainwalk::linkInOrder(start_.data(), start_.size());
  for (const Command& command : applied) {
    if (command.name == "link") {
      linkAtEnd(valueOf(command), common::Unwatched{});
    } else if (command.name == "release") {
      releaseSilently();
    }
  }
  watcher_.head = head_;
  watcher_.released.clear();
  watcher_.given.clear();
  watcher_.depth = 0;
}

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  (void)clockSeed;
  Arguments read = readStart(start);
  if (!read.refusal.empty()) {
    return Opened{nullptr, read.refusal};
  }
  return Opened{std::make_unique<Session>(std::move(read.numbers)), ""};
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  return recordSequence("chainwalk", args, clockSeed, open, script_walk::mostCommands);
}

} // namespace chainwalk_walk

} // namespace walkthrough
