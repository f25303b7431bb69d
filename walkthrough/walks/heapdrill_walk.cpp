#include "walkthrough/walks/heapdrill_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough::heapdrill_walk {

namespace {

// Returns the part "heap" of heapdrill's program-wide heap as it is now: slots 0 to heapSize
// (a size outside 0 to 999 taken as the nearest of them) and heapSize as its count. Linear in
// the number of elements.
Part takeHeap() {
  Part part;
  part.name = "heap";
  part.shape = Shape::heap;
  const std::int32_t size = std::clamp(heapdrill::heapSize, 0, heapdrill::capacity);
  part.slots.assign(heapdrill::heap, heapdrill::heap + size + 1);
  part.count = heapdrill::heapSize;
  return part;
}

// Returns "V (slot S)" for the value `value` in slot `slot`, never broken across lines.
// Constant time.
std::string inSlot(std::int32_t value, std::int32_t slot) {
  const std::string space(1, unbrokenSpace);
  return std::to_string(value) + space + "(slot" + space + std::to_string(slot) + ")";
}

// Returns "slot S", never broken across lines. Constant time.
std::string slotWord(std::int32_t slot) {
  return "slot" + std::string(1, unbrokenSpace) + std::to_string(slot);
}

// Returns `text` with its first letter in capitals. Linear in its length.
std::string capitalised(std::string text) {
  if (!text.empty()) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  }
  return text;
}

// Returns whether the child of a sift down in slot `child`, whose value before the step was
// `value`, has a sibling of the same value: then sink took the left one of two equal children.
// `part` is the heap after the step; the sibling was not touched. Constant time.
bool hasEqualSibling(const Part& part, std::int32_t child, std::int32_t value) {
  const std::int32_t sibling = child % 2 == 0 ? child + 1 : child - 1;
  return sibling <= elementsOf(part) && slotOf(part, sibling) == value;
}

// Returns how a sift down names the child that sink chose, in slot `child`, whose value before
// the step was `value`: "its only child V (slot C)", "its smaller child V (slot C)" or, of two
// equal children, "its two children are equal, and the left one, V (slot C),". `part` is the
// heap after the step. Constant time.
std::string chosenChild(const Part& part, std::int32_t child, std::int32_t value) {
  if (hasEqualSibling(part, child, value)) {
    return "its two children are equal, and the left one, " + inSlot(value, child) + ",";
  }
  const std::int32_t sibling = child % 2 == 0 ? child + 1 : child - 1;
  return (sibling > elementsOf(part) ? "its only child " : "its smaller child ") +
         inSlot(value, child);
}

// Returns the question of where `value` comes to rest in a heap of `size` elements, answered by
// `slot`, a slot from 1 to `size`, with `why` it rests there; `lead` (a sentence, or nothing)
// says first where it starts from. Constant time.
Question restingQuestion(const std::string& lead, std::int32_t value, std::int32_t size,
                         std::int32_t slot, const std::string& why) {
  Question question;
  question.ask = lead + "In which slot does " + std::to_string(value) + " come to rest?";
  question.form = Question::Form::number;
  question.answer = std::to_string(slot);
  question.why = why;
  question.lowest = 1;
  question.highest = size;
  return question;
}

// Returns why a value inserted into `heap`, the heap its insertion left, rests in `slot`, where
// it was stored in slot `stored`: it is not less than its parent there, or it rose to the root.
// Constant time.
std::string risingWhy(const Part& heap, std::int32_t stored, std::int32_t slot) {
  const std::string value = std::to_string(slotOf(heap, slot));
  if (slot == 1) {
    return value + " is less than every parent on its way up, so it rises to the root, " +
           slotWord(1) + ".";
  }
  return value + " is not less than its parent " + inSlot(slotOf(heap, slot / 2), slot / 2) +
         ", so it " + (slot == stored ? "stays in " : "stops rising in ") + slotWord(slot) + ".";
}

// Returns why the value that sink moved down rests in the first of the slots `touched` at sink's
// step `number`, in `heap` just after it: it has no child there, or the child sink chose is not
// smaller. Constant time.
std::string sinkingWhy(int number, const Part& heap, const std::vector<std::int32_t>& touched) {
  const std::int32_t slot = touched[0];
  const std::string value = std::to_string(slotOf(heap, slot));
  if (number == 4) {
    return value + " has no child in " + slotWord(slot) + ", so it rests there.";
  }
  return value + " is not greater than " + chosenChild(heap, touched[1], slotOf(heap, touched[1])) +
         ", so it rests in " + slotWord(slot) + ".";
}

// ---- The words of each step ----

// Returns the words of remove's step 2 on the heap `heap` just after it: the smallest element
// taken out of slot 1 (read off `before`, the heap as remove found it, where the walk has one)
// and the last element that moved there. Constant time.
std::string removalWords(const Part& heap, const Part* before) {
  std::string taken = "The smallest element";
  if (before != nullptr && elementsOf(*before) >= 1) {
    taken += ", " + std::to_string(slotOf(*before, 1)) + ",";
  }
  if (elementsOf(heap) == 0) {
    return taken + " is taken out of " + slotWord(1) + "; it was the only element.";
  }
  return taken + " is taken out of " + slotWord(1) + ", and the last element, " +
         inSlot(slotOf(heap, 1), elementsOf(heap) + 1) + ", moves into it.";
}

// Returns the words of step `number` of swim, read off the heap `heap` just after it and the
// slots it touched: the parent above, or the root alone where the sift up stops there.
// Constant time.
std::string siftUpWords(int number, const Part& heap, const std::vector<std::int32_t>& touched) {
  const auto valueIn = [&heap](std::int32_t slot) { return std::to_string(slotOf(heap, slot)); };
  if (touched.size() == 1) {
    return valueIn(1) + " is in " + slotWord(1) + ", the root: the sift up stops.";
  }
  const std::int32_t upper = touched[0];
  const std::int32_t lower = touched[1];
  if (number == 1) {
    return "Its parent " + inSlot(slotOf(heap, lower), upper) + " is greater than " +
           valueIn(upper) + ": exchanged, " + valueIn(upper) + " moves up to " + slotWord(upper) +
           ".";
  }
  return "Its parent " + inSlot(slotOf(heap, upper), upper) + " is not greater than " +
         valueIn(lower) + ": " + valueIn(lower) + " stays in " + slotWord(lower) +
         ", and the sift up stops.";
}

// Returns the words of step `number` of sink, read off the heap `heap` just after it and the
// slots it touched: the element and the child sink chose, or the element alone where it has no
// child. Constant time.
std::string siftDownWords(int number, const Part& heap, const std::vector<std::int32_t>& touched) {
  const auto valueIn = [&heap](std::int32_t slot) { return std::to_string(slotOf(heap, slot)); };
  if (number == 4) {
    if (elementsOf(heap) == 0) {
      return "The heap is now empty: there is nothing to sift.";
    }
    return inSlot(slotOf(heap, touched[0]), touched[0]) + " has no child: the sift down stops.";
  }
  const std::int32_t upper = touched[0];
  const std::int32_t lower = touched[1];
  if (number == 3) {
    return capitalised(chosenChild(heap, lower, slotOf(heap, upper))) + " is smaller than " +
           valueIn(lower) + ": exchanged, " + valueIn(lower) + " moves down to " + slotWord(lower) +
           ".";
  }
  return capitalised(chosenChild(heap, lower, slotOf(heap, lower))) + " is not smaller than " +
         valueIn(upper) + ": " + valueIn(upper) + " stays in " + slotWord(upper) +
         ", and the sift down stops.";
}

// Returns the words of step `number` of `operation`, read off the heap `heap` just after it and
// the slots it touched; `before` is the heap as the step found it, where the walk has a step
// before. Constant time.
std::string stepWords(const std::string& operation, int number, const Part& heap,
                      const std::vector<std::int32_t>& touched, const Part* before) {
  if (operation == "insert" && number == 1) {
    return "The heap is full, its " + std::to_string(elementsOf(heap)) +
           " elements in every slot but slot 0: insert takes nothing, and the heap stays as it "
           "was.";
  }
  if (operation == "insert") {
    return "Insert " + std::to_string(slotOf(heap, touched[0])) + ": it goes into " +
           slotWord(touched[0]) + ", the first free one.";
  }
  if (operation == "remove" && number == 1) {
    return "The heap is empty: remove changes nothing and answers the sentinel " +
           std::to_string(heapdrill::sentinel) + ".";
  }
  if (operation == "remove") {
    return removalWords(heap, before);
  }
  if (operation == "swim") {
    return siftUpWords(number, heap, touched);
  }
  return siftDownWords(number, heap, touched);
}

} // namespace

// ---- The watcher ----

Step Watcher::taken(const common::StepOf& step) const {
  Step made;
  made.snapshot.parts.push_back(takeHeap());
  made.citation = Citation{header, step.operation, step.number};
  return made;
}

const Part* Watcher::lastHeap() const {
  if (walk->steps.empty() || walk->steps.back().snapshot.parts.empty()) {
    return nullptr;
  }
  return &walk->steps.back().snapshot.parts[0];
}

void Watcher::recordStep(const common::StepOf& step, const std::vector<std::int32_t>& touched) {
  Step recorded;
  recorded.snapshot.parts.push_back(takeHeap());
  recorded.citation = Citation{header, step.operation, step.number};
  const std::string operation = step.operation;
  const bool exchange =
      (operation == "swim" && step.number == 1) || (operation == "sink" && step.number == 3);
  const bool stopsBetweenTwo = touched.size() == 2 && !exchange;
  // insert's store and remove's move of the last element into slot 1 give a slot a value.
  const bool stores = touched.size() == 1 && step.number == 2 &&
                      (operation == "insert" || operation == "remove") &&
                      touched[0] <= elementsOf(recorded.snapshot.parts[0]);
  if (exchange || stopsBetweenTwo) {
    for (const std::int32_t slot : touched) {
      recorded.marks.push_back(
          Mark{exchange ? Touch::exchanged : Touch::compared, 0, static_cast<int>(slot)});
    }
  } else if (stores) {
    recorded.marks.push_back(Mark{Touch::changed, 0, static_cast<int>(touched[0])});
  }
  recorded.words =
      stepWords(operation, step.number, recorded.snapshot.parts[0], touched, lastHeap());
  // Where sink stops, the element moved into slot 1 has come to rest in the slot it holds:
  // asked of a heap of more than one element, where the slot is not the only one.
  const Part& heap = recorded.snapshot.parts[0];
  if (operation == "sink" && (step.number == 2 || step.number == 4) && elementsOf(heap) > 1) {
    const std::string value = std::to_string(slotOf(heap, touched[0]));
    recorded.question = restingQuestion("The removal moves the last element, " + value +
                                            ", into slot 1 to sift it down. ",
                                        slotOf(heap, touched[0]), elementsOf(heap), touched[0],
                                        sinkingWhy(step.number, heap, touched));
  }
  walk->steps.push_back(std::move(recorded));
}

namespace {

// ---- The sentences of the landmarks ----

// How a sift up went, read from its steps: the exchanges it made, each " exchanged with its
// parent V (slot P),", and the parent it stopped below ("V (slot P)"), none where it reached the
// root.
struct SiftUp {
  std::vector<std::string> exchanges;
  std::optional<std::string> stoppedBelow;
};

// Returns how the sift up of the steps from steps[from] on went, up to swim's stop. Linear in
// the number of its steps.
SiftUp siftUpOf(const std::vector<Step>& steps, std::size_t from) {
  SiftUp sift;
  for (std::size_t k = from; k < steps.size(); ++k) {
    const Step& step = steps[k];
    const Part& heap = step.snapshot.parts[0];
    if (cites(step, "swim", 1)) {
      const std::int32_t parent = step.marks[0].cell;
      const std::int32_t child = step.marks[1].cell;
      sift.exchanges.push_back(" exchanged with its parent " + inSlot(slotOf(heap, child), parent) +
                               ",");
    } else if (cites(step, "swim", 2) && step.marks.empty()) {
      break; // stopped at the root
    } else if (cites(step, "swim", 2)) {
      const std::int32_t parent = step.marks[0].cell;
      sift.stoppedBelow = inSlot(slotOf(heap, parent), parent);
      break;
    }
  }
  return sift;
}

// Returns the sentence that sums up the insertion of `x` from its recorded steps,
// steps[first] on: where insert stored it, which parents swim exchanged it with (each read off
// the slot the parent moved down to) and where it stopped. Linear in the number of its steps.
std::string insertionSentence(const std::vector<Step>& steps, std::size_t first, std::int32_t x) {
  std::string text = "Insert " + std::to_string(x);
  if (first >= steps.size() || !cites(steps[first], "insert", 2)) {
    return text + ": the heap is full, so " + std::to_string(x) +
           " is not taken and the heap stays as it was.";
  }
  const std::int32_t size = elementsOf(steps[first].snapshot.parts[0]);
  text += ": it goes into slot " + std::to_string(size);
  if (size == 1) {
    return text + " and is the root; there is nothing to sift.";
  }
  text += ", the first free one";
  const SiftUp sift = siftUpOf(steps, first + 1);
  if (sift.stoppedBelow && sift.exchanges.empty()) {
    return text + ", and stays: its parent " + *sift.stoppedBelow + " is not greater.";
  }
  text += ", and sifts up:";
  for (const std::string& exchange : sift.exchanges) {
    text += exchange;
  }
  if (sift.stoppedBelow) {
    return text + " and stops below " + *sift.stoppedBelow + ", which is not greater.";
  }
  return text + " and is now the root.";
}

// How a sift down went, read from its steps: the exchanges it made (each " exchanged with
// ...,"), the slot the moved element stopped in and why it stopped (": it has no child.", or
// the child that is not smaller), nothing for why where the steps end before sink's stop.
struct SiftDown {
  std::string path;
  std::int32_t at = 1; // the slot the moved element is in
  std::optional<std::string> stop;
};

// Returns how the sift down of the steps from steps[from] on went, up to sink's stop. Linear in
// the number of its steps.
SiftDown siftDownOf(const std::vector<Step>& steps, std::size_t from) {
  SiftDown sift;
  for (std::size_t k = from; k < steps.size(); ++k) {
    const Step& step = steps[k];
    const Part& heap = step.snapshot.parts[0];
    if (cites(step, "sink", 3)) {
      const std::int32_t child = step.marks[1].cell;
      const std::int32_t cameUp = slotOf(heap, sift.at);
      sift.path += hasEqualSibling(heap, child, cameUp)
                       ? " exchanged with its left child " + inSlot(cameUp, child) +
                             ", as its two children are equal and the left one is taken,"
                       : " exchanged with " + chosenChild(heap, child, cameUp) + ",";
      sift.at = child;
    } else if (cites(step, "sink", 2)) {
      const std::int32_t child = step.marks[1].cell;
      sift.stop = ": " + chosenChild(heap, child, slotOf(heap, child)) + " is not smaller.";
      break;
    } else if (cites(step, "sink", 4)) {
      sift.stop = std::string(": it has no child.");
      break;
    }
  }
  return sift;
}

// Returns the sentence that sums up the removal that answered `answer` from its recorded steps,
// steps[first] on: what was taken out, which element moved into slot 1, which children sink
// exchanged it with (each read off the slot the child moved up to) and why it stopped. Linear
// in the number of its steps.
std::string removalSentence(const std::vector<Step>& steps, std::size_t first,
                            std::int32_t answer) {
  if (first >= steps.size() || !cites(steps[first], "remove", 2)) {
    return "Remove the smallest: the heap is empty, so nothing is taken out, and remove answers "
           "the sentinel " +
           std::to_string(answer) + ".";
  }
  std::string text =
      "Remove the smallest: remove answers " + std::to_string(answer) + ", taken from slot 1";
  const Part& moved = steps[first].snapshot.parts[0];
  const std::int32_t size = elementsOf(moved);
  if (size == 0) {
    return text + ", the only element; the heap is now empty.";
  }
  text += "; the last element, " + inSlot(slotOf(moved, 1), size + 1) + ", moves into slot 1";
  const SiftDown sift = siftDownOf(steps, first + 1);
  if (!sift.stop) {
    return text + ".";
  }
  const std::string place = sift.path.empty() ? " and stays there"
                                              : " and sifts down:" + sift.path +
                                                    " and stops in slot " + std::to_string(sift.at);
  return text + place + *sift.stop;
}

// ---- Recording a script ----

// Returns the first sentences of the walk: what the array holds, with the sentinel read off
// slot 0 of heapdrill's heap. Constant time.
std::vector<std::string> opening() {
  return {"heapdrill: a min-heap in slots 1 to " + std::to_string(heapdrill::capacity) +
              " of one array; slot 0 holds the sentinel " + std::to_string(heapdrill::heap[0]) +
              ".",
          "Slot i's children are slots 2i and 2i+1, and no parent is greater than its child."};
}

// The sentence on how the console draws the heap's tree.
const char* const consoleNote = "The tree is drawn sideways, right children above.";

// How heapdrill's walk reads its script: a value inserts it, "-" removes the smallest.
const script_walk::ScriptWords scriptWords{"heapdrill", "-"};

// Returns heapdrill's worked example as a script: each of its values inserted, then one
// removal of the smallest, as heapdrill's run does with them. Linear in their number.
std::vector<HeapCommand> workedExampleScript() {
  std::vector<HeapCommand> script;
  for (const std::int32_t x : heapdrill::workedExample) {
    script.push_back(HeapCommand{false, x});
  }
  script.push_back(HeapCommand{true, 0});
  return script;
}

// Opens the operation of `command` on the heap as `watcher` takes it now: "Insert 9" or "Remove
// the smallest", its heading saying how many values the heap holds before it. Linear in the
// number of elements.
void openCommand(Walk& walk, const Watcher& watcher, const HeapCommand& command) {
  const std::string held = heapdrill::heapSize == 0
                               ? "which is empty"
                               : "which holds " + script_walk::valuesHeld(heapdrill::heapSize);
  const std::string title =
      command.removes ? "Remove the smallest" : "Insert " + std::to_string(command.value);
  const std::string asked = command.removes ? "Remove the smallest value of the heap, " + held + "."
                                            : title + " into the heap, " + held + ".";
  script_walk::beginOperation(walk, watcher, command.removes ? "remove" : "insert", title, asked);
}

// Returns the slot in which the value that insert stored at steps[first] came to rest, read off
// its recorded steps: the slot of the store, then the parent's slot after each exchange of swim,
// until swim's stop. Nothing when steps[first] is not a store (a full heap took nothing).
// Linear in the number of its steps.
std::optional<std::int32_t> restingSlot(const std::vector<Step>& steps, std::size_t first) {
  if (first >= steps.size() || !cites(steps[first], "insert", 2)) {
    return std::nullopt;
  }
  std::int32_t at = elementsOf(steps[first].snapshot.parts[0]);
  for (std::size_t k = first + 1; k < steps.size() && !cites(steps[k], "swim", 2); ++k) {
    if (cites(steps[k], "swim", 1)) {
      at = steps[k].marks[0].cell;
    }
  }
  return at;
}

// Returns the question of what a removal answers, answered by `answer`, the value heapdrill's
// remove returned from a heap that held `held` elements before it. Constant time.
Question removalQuestion(std::int32_t answer, std::int32_t held) {
  Question question;
  question.ask = "What value does remove answer?";
  question.form = Question::Form::number;
  question.answer = std::to_string(answer);
  question.why =
      held == 0
          ? "The heap is empty, so remove answers the sentinel of slot 0, " + question.answer + "."
          : "remove answers the root, the smallest value the heap holds: " + question.answer + ".";
  return question;
}

// The session whose walk heapdrill's program-wide heap stands for, or null: the last one that
// recorded or rebuilt it and is not yet destroyed.
const Session* heapHolder = nullptr;

// The operations of heapdrill's session.
const std::vector<OperationForm> heapOperations = {
    {"insert", "VALUE", "insert VALUE and sift it up"},
    {"remove", "", "remove the smallest value and sift down"},
};

// Returns the heap command `command` asks for: a removal, or an insertion of its VALUE, which
// check() took. Linear in the argument's length.
HeapCommand heapCommandOf(const walkthrough::Command& command) {
  if (command.name == "remove") {
    return HeapCommand{true, 0};
  }
  return HeapCommand{false, wholeNumber(command.argument).value_or(0)};
}

// Applies `command` to heapdrill's heap through its own insert or remove, unwatched. Time
// proportional to log n.
void runSilently(const HeapCommand& command) {
  if (command.removes) {
    heapdrill::remove();
  } else {
    heapdrill::insert(command.value);
  }
}

} // namespace

Session::Session(std::vector<HeapCommand> start) : start_(std::move(start)), watcher_{&walk_} {
  heapHolder = this;
  heapdrill::reset();
  walk_.opening = opening();
  walk_.pageOpening = walk_.opening;
  walk_.opening.push_back(consoleNote);
  for (const HeapCommand& command : start_) {
    recordCommand(command);
  }
}

Session::~Session() {
  if (heapHolder == this) {
    heapHolder = nullptr;
  }
}

const std::vector<OperationForm>& Session::operations() const {
  return heapOperations;
}

std::string Session::check(const walkthrough::Command& command) const {
  if (command.name == "insert" && !wholeNumber(command.argument)) {
    return notANumber(command.argument);
  }
  return "";
}

void Session::record(const walkthrough::Command& command) {
  // The command is the last one applied: the heap stands as the ones before it left it.
  if (heapHolder != this) {
    replay(commands(), commands().size() - 1);
  }
  recordCommand(heapCommandOf(command));
}

void Session::recordEnding() {}

void Session::rebuild(const std::vector<walkthrough::Command>& applied) {
  replay(applied, applied.size());
}

void Session::replay(const std::vector<walkthrough::Command>& applied, std::size_t count) {
  heapHolder = this;
  heapdrill::reset();
  for (const HeapCommand& command : start_) {
    runSilently(command);
  }
  for (std::size_t k = 0; k < count; ++k) {
    runSilently(heapCommandOf(applied[k]));
  }
}

void Session::recordCommand(const HeapCommand& command) {
  Walk& walk = walk_;
  openCommand(walk, watcher_, command);
  const std::size_t first = walk.steps.size();
  if (command.removes) {
    const std::int32_t held = heapdrill::heapSize;
    const std::int32_t answer = heapdrill::remove(watcher_);
    script_walk::addLandmark(walk, watcher_, "remove", removalSentence(walk.steps, first, answer))
        .question = removalQuestion(answer, held);
    closeOperation(walk);
    return;
  }
  heapdrill::insert(command.value, watcher_);
  const std::optional<std::int32_t> slot = restingSlot(walk.steps, first);
  Step& landmark = script_walk::addLandmark(walk, watcher_, "insert",
                                            insertionSentence(walk.steps, first, command.value));
  if (slot && heapdrill::heapSize > 1) {
    const Part& heap = landmark.snapshot.parts[0];
    landmark.question = restingQuestion("", command.value, heapdrill::heapSize, *slot,
                                        risingWhy(heap, elementsOf(heap), *slot));
  }
  closeOperation(walk);
}

Walk recordScript(const std::vector<HeapCommand>& script) {
  Session session(script);
  return session.takeWalk();
}

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  (void)clockSeed;
  if (start.size() == 1 && start[0] == scriptWords.word) {
    return Opened{std::make_unique<Session>(std::vector<HeapCommand>{}), ""};
  }
  script_walk::Script<HeapCommand> read =
      script_walk::readScript(scriptWords, start, workedExampleScript());
  if (!read.refusal.empty()) {
    return Opened{nullptr, read.refusal};
  }
  return Opened{std::make_unique<Session>(std::move(read.commands)), ""};
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  if (args.size() == 1 && args[0] == scriptWords.word) {
    return recordSequence(scriptWords.program, {args[0], thenWord, "remove"}, clockSeed, open,
                          script_walk::mostCommands);
  }
  return recordSequence(scriptWords.program, args, clockSeed, open,
                        script_walk::commandsLeft(args));
}

} // namespace walkthrough::heapdrill_walk
