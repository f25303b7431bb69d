#include "walkthrough/walks/ringsort_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/script_walk.hpp"

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

namespace walkthrough {

namespace ringsort_walk {

std::string cellOf(std::int32_t value) {
  return "the cell of " + std::to_string(value);
}

namespace {

// --- The snapshot ---

// Returns the snapshot of the rings at `head1` and `head2`, and of the cell `takenOut` when
// there is one. Linear in the lengths of the rings.
Snapshot ringsSnapshot(const common::node* head1, const common::node* head2,
                       const std::optional<Cell>& takenOut) {
  Snapshot taken;
  taken.parts.push_back(chainPart(ring1Name, Shape::ring, head1, std::nullopt));
  taken.parts.push_back(chainPart(ring2Name, Shape::ring, head2, std::nullopt));
  if (takenOut) {
    Part part;
    part.name = takenOutName;
    part.shape = Shape::memory;
    part.role = Role::takenOut;
    part.cells.push_back(*takenOut);
    taken.parts.push_back(part);
  }
  return taken;
}

// Returns the mark `touch` of `cell` in the ring at `head1` or `head2` that holds it (found by
// walking each ring from its head, as a snapshot takes it), or nothing. Linear in the lengths
// of the rings.
std::optional<Mark> markIn(const common::node* head1, const common::node* head2, Touch touch,
                           const common::node* cell) {
  const common::node* const heads[] = {head1, head2};
  for (int part = 0; part < 2; ++part) {
    const common::node* at = heads[part];
    for (int i = 0; at != nullptr && i < mostCellsTaken; ++i, at = at->next) {
      if (at == cell) {
        return Mark{touch, part, i};
      }
      if (at->next == heads[part]) {
        break;
      }
    }
  }
  return std::nullopt;
}

// --- The words of the steps ---

// Returns the words of a step that linked the new cell `cell` of `operation` (step `number`)
// into the ring named `ring`: insertAtFirst's step 2, the new head; linkBeforeHead's step 2, the
// only cell of an empty ring; or its step 4, the ring closed again. `inserting` names the
// operation that called linkBeforeHead. Constant time.
std::string linkedWords(const std::string& operation, int number, const std::string& inserting,
                        const std::string& ring, const common::node* cell) {
  const std::string value = std::to_string(cell->data);
  if (operation == "insertAtFirst") {
    return "insertAtFirst " + value + ": the new cell becomes the head.";
  }
  if (number == 2) {
    return inserting + " puts " + value + " into the empty " + ring + ": the new cell links " +
           "to itself, and it is the head.";
  }
  return "The new cell of " + value + " leads to the head of " + ring + ", " +
         std::to_string(cell->next->data) + ": the ring is closed again, " + value +
         " its last cell.";
}

// Returns the words of linkBeforeHead's step 3: `last`, the last cell of the ring named
// `ring`, now leads to the new cell `made`. Constant time.
std::string lastCellWords(const std::string& inserting, const std::string& ring,
                          const common::node* last, const common::node* made) {
  return inserting + " links " + std::to_string(made->data) +
         " in between the last cell and the head of " + ring + ": lastCell walks round it to " +
         cellOf(last->data) +
         ", which now leads to the new cell; the new cell's next is still null, so the " +
         "ring is open for this one step.";
}

// Returns the words of remove's step 2 (`number`), the head taken out, or its step 4, another
// cell: `gone`, with `before` the cell linked past it (null when the ring is left empty).
// Constant time.
std::string removeWords(int number, const common::node* gone, const common::node* before) {
  const std::string value = std::to_string(gone->data);
  if (before == nullptr) {
    return "remove finds " + value +
           " in the head of ring 1, its only cell: " + "the ring is left empty.";
  }
  if (number == 2) {
    return "remove finds " + value + " in the head of ring 1: the last cell, " +
           std::to_string(before->data) + ", is linked past it to " +
           std::to_string(before->next->data) + ", which becomes the head.";
  }
  return "remove walks ring 1 from the head to the first cell holding " + value +
         " and links the cell before it, " + std::to_string(before->data) + ", past it to " +
         std::to_string(before->next->data) + ".";
}

// Returns the words of selectionSort's step 1 in round `round`: `compared` against the
// smallest value so far, `smallest`, which is `min` after the comparison. Constant time.
std::string comparedWords(int round, const common::node* compared, std::int32_t smallest,
                          std::int32_t min) {
  const std::string value = std::to_string(compared->data);
  const std::string words =
      min != smallest
          ? value + " is smaller: the smallest so far is now " + value + "."
          : "it is not smaller: the smallest so far stays " + std::to_string(smallest) + ".";
  return "Round " + std::to_string(round) + ": selectionSort compares " + value +
         " with the smallest so far, " + std::to_string(smallest) + "; " + words;
}

// Returns the words of selectionSort's step 3: round `round` has moved `min`. Constant time.
std::string roundWords(int round, std::int32_t min) {
  return "Round " + std::to_string(round) + ": the smallest value in ring 1 is " +
         std::to_string(min) +
         "; insertAtEnd appends it to ring 2 and remove takes its cell out of ring 1.";
}

// Returns the question of which value round `round` moves, answered by `min`, the value
// selectionSort reported. Constant time.
Question roundQuestion(int round, std::int32_t min) {
  return Question{"Which value does round " + std::to_string(round) +
                      " move from ring 1 to the end of ring 2?",
                  Question::Form::number,
                  {},
                  std::to_string(min),
                  "Each round moves the smallest value left in ring 1, and that is " +
                      std::to_string(min) + "."};
}

} // namespace

// --- The watcher ---

Snapshot Rings::snapshot() const {
  return ringsSnapshot(*head1, *head2, takenOut);
}

std::optional<Mark> Rings::markOf(Touch touch, const common::node* cell) const {
  return markIn(*head1, *head2, touch, cell);
}

std::string Rings::ringOf(const common::node* cell) const {
  const std::optional<Mark> mark = markOf(Touch::linked, cell);
  return mark && mark->part == 1 ? ring2Name : ring1Name;
}

void Watcher::record(const common::StepOf& step, const std::vector<std::optional<Mark>>& marks,
                     const std::string& words, bool landmark) {
  std::vector<Mark> found;
  for (const std::optional<Mark>& mark : marks) {
    if (mark) {
      found.push_back(*mark);
    }
  }
  walk.steps.push_back(Step{rings.snapshot(), found, words, landmark,
                            Citation{header, step.operation, step.number}, std::nullopt});
}

void Watcher::operator()(const common::StepOf& step, const common::node* cell) {
  const std::string operation = step.operation;
  record(step, {rings.markOf(Touch::linked, cell)},
         linkedWords(operation, step.number, inserting(), rings.ringOf(cell), cell),
         operation == "insertAtFirst");
}

void Watcher::operator()(const common::StepOf& step, const common::node* first,
                         const common::node* second) {
  if (std::string(step.operation) == "linkBeforeHead") {
    record(step, {rings.markOf(Touch::linked, first)},
           lastCellWords(inserting(), rings.ringOf(first), first, second));
    return;
  }
  Cell gone;
  gone.value = first->data;
  rings.takenOut = gone;
  const Mark out{Touch::unlinked, 2, 0};
  if (second == nullptr) {
    record(step, {out}, removeWords(step.number, first, second));
  } else {
    record(step, {out, rings.markOf(Touch::linked, second)},
           removeWords(step.number, first, second));
  }
}

void Watcher::operator()(const common::StepOf& step) {
  const std::int32_t value = rings.takenOut ? rings.takenOut->value : 0;
  record(step, {Mark{Touch::released, 2, 0}},
         "remove releases " + cellOf(value) + ", which is out of the ring.");
  rings.takenOut.reset();
}

void Watcher::operator()(const common::StepOf& step, const common::node* compared,
                         std::int32_t min) {
  sorting = true;
  if (!scanning) {
    smallest = (*rings.head1)->data;
    smallestCell = *rings.head1;
    scanning = true;
  }
  if (min != smallest) {
    smallestCell = compared;
  }
  record(step,
         {rings.markOf(Touch::compared, compared), rings.markOf(Touch::smallest, smallestCell)},
         comparedWords(round, compared, smallest, min));
  smallest = min;
}

void Watcher::operator()(const common::StepOf& step, std::int32_t min) {
  rounds.push_back(min);
  record(step, {}, roundWords(round, min), true);
  walk.steps.back().question = roundQuestion(round, min);
  closeOperation(walk);
  ++round;
  scanning = false;
  openRound();
}

void Watcher::open(const std::string& title, const std::string& asked, const char* operation) {
  openOperation(walk, title, asked, rings.snapshot(), header, operation);
}

void Watcher::openRound() {
  if (*rings.head1 != nullptr) {
    open("Round " + std::to_string(round),
         "Round " + std::to_string(round) +
             ": selectionSort scans ring 1 for its smallest value, puts it at the end of "
             "ring 2 and removes its cell from ring 1.",
         "selectionSort");
  }
}

// --- Recording the walk ---

namespace {

// Records insertAtFirst of `x` into ring 1, its last step the landmark. Linear in the length of
// the ring (and of the snapshots).
void recordFront(Watcher& watcher, common::node** head1, std::int32_t x) {
  const std::string value = std::to_string(x);
  watcher.sorting = false;
  watcher.open("insertAtFirst " + value,
               "insertAtFirst " + value + ": a new cell holding " + value +
                   " goes in before the head of ring 1 and becomes its head.",
               "insertAtFirst");
  ringsort::insertAtFirst(head1, x, watcher);
  closeOperation(watcher.walk);
}

// Records insertAtEnd of `x` into ring 1, closed on a landmark that states it. Linear in the
// length of the ring (and of the snapshots).
void recordEnd(Watcher& watcher, common::node** head1, std::int32_t x) {
  const std::string value = std::to_string(x);
  watcher.sorting = true; // linkBeforeHead is insertAtEnd's
  watcher.open("insertAtEnd " + value,
               "insertAtEnd " + value + ": a new cell holding " + value +
                   " goes in between the last cell and the head of ring 1, and ends the ring.",
               "insertAtEnd");
  ringsort::insertAtEnd(head1, x, watcher);
  closeOperation(watcher.walk, "insertAtEnd " + value + ": " + cellOf(x) +
                                   " is the last cell of ring 1, the one before its head.");
  watcher.walk.steps.back().landmark = true;
  watcher.sorting = false;
}

// Records remove of `x` from ring 1, closed on a landmark that states what it found. Linear in
// the length of the ring (and of the snapshots).
void recordRemove(Watcher& watcher, common::node** head1, std::int32_t x) {
  const std::string value = std::to_string(x);
  watcher.open("remove " + value,
               "remove " + value + ": the first cell of ring 1 holding " + value +
                   ", from the head on, is unlinked and released.",
               "remove");
  const std::size_t before = watcher.walk.steps.size();
  ringsort::remove(head1, x, watcher);
  closeOperation(watcher.walk,
                 watcher.walk.steps.size() > before
                     ? "remove " + value + ": " + cellOf(x) + " is out of ring 1 and handed back."
                     : "remove " + value + ": ring 1 holds no " + value +
                           ", so it is left unchanged.");
  watcher.walk.steps.back().landmark = true;
}

// Records selectionSort of ring 1 into ring 2, a round an operation, or the one landmark that
// says it makes none. Quadratic in the length of ring 1.
void recordSort(Watcher& watcher, common::node** head1, common::node** head2) {
  watcher.sorting = true;
  watcher.round = 1;
  watcher.scanning = false;
  watcher.rounds.clear();
  watcher.openRound();
  ringsort::selectionSort(head1, head2, watcher);
  if (watcher.rounds.empty()) {
    watcher.open("selectionSort", "selectionSort sorts ring 1 into ring 2 by selection.",
                 "selectionSort");
    watcher.record({"selectionSort", 0}, {},
                   "selectionSort finds ring 1 empty: it makes no round, and ring 2 stays empty.",
                   true);
    closeOperation(watcher.walk);
  }
}

// Returns the words of release's landmark: whether ring 2 (`emptied` when it held no cell) and
// ring 1 (`held` when it still held some) had cells to hand back. Constant time.
std::string releaseWords(bool emptied, bool held) {
  if (held) {
    return emptied ? "release finds ring 2 empty; it hands back the cells of ring 1."
                   : "release hands back the cells of ring 2, then those of ring 1.";
  }
  return emptied ? "release finds ring 2 empty: it has no cell to hand back; ring 1 is "
                   "empty too."
                 : "release hands back the cells of ring 2; ring 1 is already empty.";
}

// Records release of both rings, before exit. Linear in their lengths.
void recordRelease(Watcher& watcher, common::node** head1, common::node** head2) {
  watcher.open("release", "Before exit, release hands back the cells of both rings.", "release");
  const bool emptied = *head2 == nullptr;
  const bool held = *head1 != nullptr;
  ringsort::release(head2);
  ringsort::release(head1);
  watcher.record({"release", 0}, {}, releaseWords(emptied, held), true);
  closeOperation(watcher.walk);
}

// Returns the value of a command's argument, which check() took. Constant time.
std::int32_t valueOf(const Command& command) {
  return wholeNumber(command.argument).value_or(0);
}

// Returns the number of cells of the ring at `head`. Linear in its length.
std::size_t cellsOf(const common::node* head) {
  std::size_t cells = 0;
  for (const common::node* cell = head; cell != nullptr && (cells == 0 || cell != head);
       cell = cell->next) {
    ++cells;
  }
  return cells;
}

} // namespace

Session::Session(std::vector<std::int32_t> values) : start_(std::move(values)) {
  watcher_.rings.head1 = &head1_;
  watcher_.rings.head2 = &head2_;
  watcher_.walk.opening.push_back(
      "ringsort: a ring is a linked list whose last cell links back to the first. Each value is "
      "put at the front of ring 1, which is then sorted by selection into ring 2.");
  for (const std::int32_t x : start_) {
    recordFront(watcher_, &head1_, x);
  }
  if (start_.empty()) {
    watcher_.walk.opening.push_back("No value is given: ring 1 starts empty.");
  }
  recordSort(watcher_, &head1_, &head2_);
  walk_ = std::move(watcher_.walk);
}

Session::~Session() {
  ringsort::release(&head1_);
  ringsort::release(&head2_);
}

const std::vector<OperationForm>& Session::operations() const {
  static const std::vector<OperationForm> forms = {
      {"front", "VALUE", "put VALUE at the front of ring 1 (insertAtFirst)"},
      {"end", "VALUE", "put VALUE at the end of ring 1 (insertAtEnd)"},
      {"remove", "VALUE", "take the first VALUE out of ring 1"},
      {"sort", "", "sort ring 1 by selection onto ring 2's end"},
  };
  return forms;
}

std::string Session::check(const Command& command) const {
  if (command.name == "sort") {
    return "";
  }
  if (!wholeNumber(command.argument)) {
    return notANumber(command.argument);
  }
  if (command.name != "remove" && cellsOf(head1_) + cellsOf(head2_) >= mostValues) {
    return "ringsort's walk holds at most " + std::to_string(mostValues) + " values";
  }
  return "";
}

void Session::record(const Command& command) {
  watcher_.walk = std::move(walk_);
  if (command.name == "front") {
    recordFront(watcher_, &head1_, valueOf(command));
  } else if (command.name == "end") {
    recordEnd(watcher_, &head1_, valueOf(command));
  } else if (command.name == "remove") {
    recordRemove(watcher_, &head1_, valueOf(command));
  } else {
    recordSort(watcher_, &head1_, &head2_);
  }
  walk_ = std::move(watcher_.walk);
}

void Session::recordEnding() {
  watcher_.walk = std::move(walk_);
  recordRelease(watcher_, &head1_, &head2_);
  walk_ = std::move(watcher_.walk);
}

void Session::rebuild(const std::vector<Command>& applied) {
  ringsort::release(&head1_);
  ringsort::release(&head2_);
  for (const std::int32_t x : start_) {
    ringsort::insertAtFirst(&head1_, x);
  }
  ringsort::selectionSort(&head1_, &head2_);
  for (const Command& command : applied) {
    if (command.name == "front") {
      ringsort::insertAtFirst(&head1_, valueOf(command));
    } else if (command.name == "end") {
      ringsort::insertAtEnd(&head1_, valueOf(command));
    } else if (command.name == "remove") {
      ringsort::remove(&head1_, valueOf(command));
    } else {
      ringsort::selectionSort(&head1_, &head2_);
    }
  }
  watcher_.rings.takenOut.reset();
  watcher_.sorting = false;
  watcher_.scanning = false;
}

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  (void)clockSeed;
  Arguments read = readValues(
      "ringsort", start, mostValues,
      std::vector<std::int32_t>(std::begin(ringsort::scenario), std::end(ringsort::scenario)));
  if (!read.refusal.empty()) {
    return Opened{nullptr, read.refusal};
  }
  return Opened{std::make_unique<Session>(std::move(read.numbers)), ""};
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  return recordSequence("ringsort", args, clockSeed, open, script_walk::mostCommands);
}

} // namespace ringsort_walk

} // namespace walkthrough
