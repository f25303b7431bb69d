#include "walkthrough/walks/mirrorword_walk.hpp"

#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>

namespace walkthrough {

namespace mirrorword_walk {

namespace {

// Returns `c` between single quotes: 'l'. Constant time.
std::string letterQuoted(char c) {
  return std::string("'") + c + "'";
}

// --- Snapshots of mirrorword's cells ---

// Returns the number of the cell `target` among the cells chained from `first`, counting from
// 0, or `elsewhere` when it is not among the first mostCellsTaken of them. Only compares
// addresses. Linear in the length of the chain.
int cellNumber(const mirrorword::node* first, const mirrorword::node* target) {
  int number = 0;
  for (const mirrorword::node* cell = first; cell != nullptr && number < mostCellsTaken;
       cell = cell->next, ++number) {
    if (cell == target) {
      return number;
    }
  }
  return elsewhere;
}

// Returns the stack as a part: its letters from the top and its count. Linear in its length.
Part stackPart(const mirrorword::stackSpace* stk) {
  Part part = chainPart(stackName, Shape::chain, stk->top, stk->cnt);
  part.letters = true;
  return part;
}

// Returns the queue as a part: its letters from the front, its count and, while the count is
// not 0, the number of its rear cell (an empty queue's rear is not read). Linear in its length.
Part queuePart(const mirrorword::queueSpace* q) {
  Part part = chainPart(queueName, Shape::queue, q->front, q->cnt);
  part.letters = true;
  if (q->cnt > 0) {
    part.rear = cellNumber(q->front, q->rear);
  }
  return part;
}

// Returns `cell`, which no header reaches, as a part of one cell named `name`: its letter, and
// a next that is null or `elsewhere`, a cell of the structure drawn before it, which
// `leadsTo` names ("the top cell"). It keeps no count, which tells it from a structure.
// Constant time.
Part loosePart(const std::string& name, const mirrorword::node* cell, const std::string& leadsTo) {
  Part part;
  part.name = name;
  part.outsideName = leadsTo;
  part.shape = Shape::chain;
  part.letters = true;
  Cell only;
  only.value = cell->data;
  only.next = cell->next == nullptr ? nullLink : elsewhere;
  part.cells.push_back(only);
  part.entry = 0;
  return part;
}

// Returns the letters the cells of the chain part `part` hold, in their order: a snapshot
// numbers them from its entry. Linear in its length.
std::string lettersHeld(const Part& part) {
  std::string letters;
  for (const Cell& cell : part.cells) {
    letters += static_cast<char>(cell.value);
  }
  return letters;
}

// --- The words of the steps ---

// Returns the words of push's step 2, the new cell `cell` made and linked to the top, or of its
// step 3 (`number`), top pointing at it, `stk` as push left it. Constant time.
std::string pushWords(int number, const mirrorword::node* cell, const mirrorword::stackSpace* stk) {
  const std::string letter = letterQuoted(cell->data);
  if (number == 2) {
    return "push " + letter + ": a new cell holds " + letter + " and links to " +
           (cell->next == nullptr ? "null, as the stack is empty." : "the top cell.");
  }
  return "push " + letter + ": top now points at the new cell; the stack holds " +
         countOf(static_cast<std::size_t>(stk->cnt), "letter") + ".";
}

// Returns the words of enqueue's step 2, the new cell `cell` made and linked to null, of its
// step 3, the cell linked in at the rear (or named by front), or of its step 4 (`number`), rear
// pointing at it, `q` as enqueue left it. Constant time.
std::string enqueueWords(int number, const mirrorword::node* cell,
                         const mirrorword::queueSpace* q) {
  const std::string letter = letterQuoted(cell->data);
  if (number == 2) {
    return "enqueue " + letter + ": a new cell holds " + letter +
           "; it is to be the last cell, so it links to null.";
  }
  if (number == 3) {
    return "enqueue " + letter +
           (q->cnt == 0 ? ": the queue is empty, so front now points at the new cell."
                        : ": the rear cell now links to the new cell.");
  }
  return "enqueue " + letter + ": rear now points at the new cell; the queue holds " +
         countOf(static_cast<std::size_t>(q->cnt), "letter") + ".";
}

// Returns the words of pop's step 2: `cell`, the top, unlinked from `stk`. Constant time.
std::string popWords(const mirrorword::node* cell, const mirrorword::stackSpace* stk) {
  return "pop: top moves past the top cell, " + letterQuoted(cell->data) + ", to " +
         (stk->top == nullptr ? "null" : "the cell below it") + "; the stack holds " +
         countOf(static_cast<std::size_t>(stk->cnt), "letter") + ".";
}

// Returns the words of dequeue's step 2: `cell`, the front, unlinked from `q`. Constant time.
std::string dequeueWords(const mirrorword::node* cell, const mirrorword::queueSpace* q) {
  return "dequeue: front moves past the front cell, " + letterQuoted(cell->data) + ", to " +
         (q->front == nullptr ? "null" : "the cell after it") + "; the queue holds " +
         countOf(static_cast<std::size_t>(q->cnt), "letter") + ".";
}

// Returns the words of a step of `operation` (step `number`) that touched no cell that still
// lives: the release of the cell whose letter was `unlinked`, a dropped letter, an empty
// structure, or the verdict of comparePairs after `mismatches` pairs differed. Constant time.
std::string cellLessWords(const std::string& operation, int number, char unlinked,
                          std::int32_t mismatches) {
  if ((operation == "pop" || operation == "dequeue") && number == 3) {
    return operation + ": the unlinked cell is released, and " + operation + " answers " +
           letterQuoted(unlinked) + ".";
  }
  if (operation == "push" || operation == "enqueue") {
    return operation + ": the " + (operation == "push" ? "stack" : "queue") +
           " is full, so the letter is dropped and nothing changes.";
  }
  if (operation == "pop" || operation == "dequeue") {
    return operation + ": the " + (operation == "pop" ? "stack" : "queue") +
           " is empty, so it answers '0' and nothing changes.";
  }
  if (operation == "comparePairs" && mismatches == 0) {
    return "No pair differs: the string is a palindrome.";
  }
  if (operation == "comparePairs") {
    return std::to_string(mismatches) + (mismatches == 1 ? " pair differs" : " pairs differ") +
           ": the string is not a palindrome.";
  }
  return operation + ": step " + std::to_string(number) + ".";
}

} // namespace

// --- The watcher ---

void Watcher::openPair(const common::StepOf& of) {
  if (!comparing || pairOpen || std::string(of.operation) != "pop") {
    return;
  }
  pairOpen = true;
  const std::string pair = "Pair " + std::to_string(pairs + 1);
  openOperation(*walk, pair,
                pair + ": pop takes the letter on top of the stack and dequeue the letter at "
                       "the front of the queue; do they match?",
                snapshotAfter(*walk, Snapshot{}), header, "comparePairs");
}

void Watcher::record(const common::StepOf& of, const std::string& words, std::vector<Mark> marks,
                     bool landmark, const std::optional<Part>& loose, int looseAfter) {
  openPair(of);
  Step step;
  step.snapshot.parts.push_back(stackPart(stk));
  if (loose && looseAfter == 0) {
    step.snapshot.parts.push_back(*loose);
  }
  step.snapshot.parts.push_back(queuePart(q));
  if (loose && looseAfter == 1) {
    step.snapshot.parts.push_back(*loose);
  }
  step.marks = std::move(marks);
  step.words = words;
  step.landmark = landmark;
  step.citation = Citation{header, of.operation, of.number};
  walk->steps.push_back(step);
}

void Watcher::operator()(const common::StepOf& of, const mirrorword::node* cell) {
  const std::string operation = of.operation;
  if (operation == "push" && of.number == 2) {
    record(of, pushWords(2, cell, stk), {{Touch::linked, 1, 0}}, false,
           loosePart(newCellName, cell, topCell), 0);
  } else if (operation == "push" && of.number == 3) {
    record(of, pushWords(3, cell, stk), {{Touch::linked, 0, 0}});
  } else if (operation == "enqueue" && of.number == 2) {
    record(of, enqueueWords(2, cell, q), {{Touch::linked, 2, 0}}, false,
           loosePart(newCellName, cell, frontCell), 1);
  } else if (operation == "enqueue" && (of.number == 3 || of.number == 4)) {
    record(of, enqueueWords(of.number, cell, q), {{Touch::linked, 1, cellNumber(q->front, cell)}});
  } else if (operation == "pop" && of.number == 2) {
    unlinkedLetter = cell->data;
    record(of, popWords(cell, stk), {{Touch::unlinked, 1, 0}}, false,
           loosePart(unlinkedName, cell, topCell), 0);
  } else if (operation == "dequeue" && of.number == 2) {
    unlinkedLetter = cell->data;
    record(of, dequeueWords(cell, q), {{Touch::unlinked, 2, 0}}, false,
           loosePart(unlinkedName, cell, frontCell), 1);
  } else {
    record(of,
           operation + ": step " + std::to_string(of.number) + ", on the cell of " +
               letterQuoted(cell->data) + ".",
           {});
  }
}

void Watcher::operator()(const common::StepOf& of) {
  const std::string operation = of.operation;
  if (operation == "comparePairs") {
    openOperation(*walk, "Verdict",
                  "Every pair is compared: is the word a palindrome, its letters the same "
                  "read backwards?",
                  snapshotAfter(*walk, Snapshot{}), header, "comparePairs");
  }
  record(of, cellLessWords(operation, of.number, unlinkedLetter, mismatches), {},
         operation == "comparePairs");
  if (operation == "comparePairs") {
    closeOperation(*walk);
  }
}

void Watcher::operator()(const common::StepOf& of, char backwards, char forwards) {
  const bool match = backwards == forwards;
  if (!match) {
    ++mismatches;
  }
  record(of,
         "Pair " + std::to_string(++pairs) + ": pop gives " + letterQuoted(backwards) +
             ", dequeue gives " + letterQuoted(forwards) +
             (match ? ": a match." : ": they differ."),
         {}, true);
  closeOperation(*walk);
  pairOpen = false;
}

namespace {

// --- The questions ---

// Returns each letter of `letters` once, in the order they first come, as the choices of a
// question on a letter: "level" gives l, e and v. Linear in the letters, times the 52 at most
// that differ.
std::vector<std::string> distinctLetters(const std::string& letters) {
  std::vector<std::string> choices;
  for (const char c : letters) {
    const std::string letter(1, c);
    if (std::find(choices.begin(), choices.end(), letter) == choices.end()) {
      choices.push_back(letter);
    }
  }
  return choices;
}

// Puts on the recorded steps of `walk` the questions a quiz asks, each answered from what the
// steps recorded: before each pop and each dequeue unlinks its cell (step 2), the letter it
// takes, the letter of the cell it unlinked, out of the word's letters `letters`; before each
// pair is judged, whether its two letters, the last popped and the last dequeued, match; and
// before the verdict, whether the word is a palindrome, as comparePairs answered
// (`mismatches`). Only the steps from `from` on are asked about. Linear in their number.
void askQuestions(Walk& walk, const std::string& letters, std::size_t from,
                  std::int64_t mismatches) {
  const std::vector<std::string> choices = distinctLetters(letters);
  std::map<std::string, char> taken; // the letter pop and dequeue each unlinked last
  for (std::size_t at = from; at < walk.steps.size(); ++at) {
    Step& step = walk.steps[at];
    const std::string& operation = step.citation.operation;
    if ((operation == "pop" || operation == "dequeue") && step.citation.step == 2) {
      for (const Part& part : step.snapshot.parts) {
        if (part.name == unlinkedName && !part.cells.empty()) {
          taken[operation] = static_cast<char>(part.cells.front().value);
          const std::string letter = letterQuoted(taken[operation]);
          step.question = Question{
              operation == "pop" ? "Which letter does this pop take off the top of the stack, "
                                   "one of the word's letters?"
                                 : "Which letter does this dequeue take out of the front of the "
                                   "queue, one of the word's letters?",
              Question::Form::choice, choices, std::string(1, taken[operation]),
              operation == "pop"
                  ? "pop takes the top cell, the last letter pushed and not yet popped: " + letter +
                        "."
                  : "dequeue takes the front cell, the first letter enqueued and not yet "
                    "dequeued: " +
                        letter + "."};
        }
      }
    } else if (operation == "comparePairs" && step.citation.step == 2) {
      const bool match = taken["pop"] == taken["dequeue"];
      step.question = Question{"Do the two letters of this pair, the one popped and the one "
                               "dequeued, match?",
                               Question::Form::yesNo,
                               {},
                               match ? "yes" : "no",
                               "pop gave " + letterQuoted(taken["pop"]) + " and dequeue gave " +
                                   letterQuoted(taken["dequeue"]) +
                                   (match ? ": the same letter." : ": two different letters.")};
    } else if (operation == "comparePairs" && step.citation.step == 3) {
      step.question = Question{
          "Is the word a palindrome, its letters the same read backwards?",
          Question::Form::yesNo,
          {},
          mismatches == 0 ? "yes" : "no",
          mismatches == 0 ? "No pair differs: the letters popped, the word backwards, are the "
                            "letters dequeued, the word forwards."
                          : "The letters popped and dequeued differ in " +
                                countOf(static_cast<std::size_t>(mismatches), "pair") +
                                ", so the word read backwards is not the word."};
    }
  }
}

// --- Recording the walk ---

// Records fillStackAndQueue of `word` onto `stack` and `queue`, which `watcher` reads, then the
// landmark of the structures filled. Returns the letters the queue holds after filling, in
// order. Linear in the word for the operations, quadratic in the letters for the snapshots.
std::string recordFill(Watcher& watcher, mirrorword::stackSpace* stack,
                       mirrorword::queueSpace* queue, const std::string& word) {
  Walk& walk = *watcher.walk;
  openOperation(walk, "fillStackAndQueue",
                "fillStackAndQueue pushes each letter of the word onto the stack and enqueues "
                "it at the rear of the queue.",
                Snapshot{{stackPart(stack), queuePart(queue)}}, header, "fillStackAndQueue");
  mirrorword::fillStackAndQueue(word, stack, queue, watcher);
  const Part queued = queuePart(queue);
  Step filled;
  filled.snapshot.parts = {stackPart(stack), queued};
  filled.words = queued.cells.empty() ? "Nothing is pushed or enqueued:"
                                      : "After each letter is pushed and enqueued:";
  filled.landmark = true;
  filled.citation = Citation{header, "fillStackAndQueue", 0};
  walk.steps.push_back(filled);
  closeOperation(walk);
  return lettersHeld(queued);
}

// Records comparePairs on `stack` and `queue`, which `watcher` reads, a pair an operation, then
// the verdict, each with its questions, whose choices are `letters`. Returns how many pairs
// differ. Linear in the letters held (quadratic for the snapshots).
std::int32_t recordCompare(Watcher& watcher, mirrorword::stackSpace* stack,
                           mirrorword::queueSpace* queue, const std::string& letters) {
  const std::size_t from = watcher.walk->steps.size();
  watcher.comparing = true;
  watcher.pairs = 0;
  watcher.mismatches = 0;
  const std::int32_t mismatches = mirrorword::comparePairs(stack, queue, watcher);
  watcher.comparing = false;
  askQuestions(*watcher.walk, letters, from, mismatches);
  return mismatches;
}

// Records the push and the enqueue of `letter` as one operation, closed on the landmark of the
// stack and the queue that hold it. Linear in the letters held, for the snapshots.
void recordPush(Watcher& watcher, mirrorword::stackSpace* stack, mirrorword::queueSpace* queue,
                char letter) {
  Walk& walk = *watcher.walk;
  const std::string quoted = letterQuoted(letter);
  openOperation(walk, "Push and enqueue " + quoted,
                "push puts " + quoted +
                    " on top of the stack, and enqueue puts it at the rear of "
                    "the queue.",
                Snapshot{{stackPart(stack), queuePart(queue)}}, header, "push");
  mirrorword::push(letter, stack, watcher);
  mirrorword::enqueue(letter, queue, watcher);
  closeOperation(walk, quoted + " is on top of the stack and at the rear of the queue:");
  walk.steps.back().landmark = true;
}

// Returns the opening of the walk of `word`, whose letters are `letters`: what the walk shows,
// then the letters and how many other bytes were skipped. Linear in the letters.
std::vector<std::string> openingOf(const std::string& word, const std::string& letters) {
  const std::size_t skipped = word.size() - letters.size();
  std::vector<std::string> opening{
      "mirrorword: the letters of a word go onto a linked stack and into a linked queue; the "
      "stack gives them back reversed, the queue in order."};
  if (letters.empty()) {
    opening.push_back("The word has no letters (" + countOf(skipped, "other byte") +
                      (skipped == 1 ? ", skipped)." : ", all skipped)."));
  } else {
    opening.push_back("The word's letters: " + letters + " (" + countOf(letters.size(), "letter") +
                      "; " + countOf(skipped, "other byte") + " skipped).");
  }
  return opening;
}

// Returns how many letters of `word` fillStackAndQueue takes. Linear in its length.
std::size_t lettersIn(const std::string& word) {
  return static_cast<std::size_t>(std::count_if(word.begin(), word.end(), mirrorword::isLetter));
}

} // namespace

Session::Session(std::string word) : start_(std::move(word)) {
  mirrorword::initialize(&stack_);
  mirrorword::initialize(&queue_);
  const std::string letters = recordFill(watcher_, &stack_, &queue_, start_);
  walk_.facts["mismatches"] = recordCompare(watcher_, &stack_, &queue_, letters);
  walk_.opening = openingOf(start_, letters);
}

Session::~Session() {
  drain();
}

const std::vector<OperationForm>& Session::operations() const {
  static const std::vector<OperationForm> forms = {
      {"word", "WORD", "push and enqueue a word's letters, compare"},
      {"push", "LETTER", "push and enqueue one character"},
      {"compare", "", "compare the pairs popped and dequeued"},
  };
  return forms;
}

std::string Session::check(const Command& command) const {
  const auto held = static_cast<std::size_t>(stack_.cnt);
  const std::string bound = "mirrorword's stack and queue hold at most " +
                            std::to_string(mirrorword::capacity) + " letters";
  if (command.name == "word") {
    if (const std::optional<std::string> why = mirrorword::refusalOf(command.argument)) {
      return *why;
    }
    if (held + lettersIn(command.argument) > static_cast<std::size_t>(mirrorword::capacity)) {
      return bound + ", and they hold " + std::to_string(held) + " already";
    }
  } else if (command.name == "push") {
    if (command.argument.size() != 1 || mirrorword::isWhiteSpace(command.argument[0])) {
      return "\"" + command.argument + "\" is not one character without white space";
    }
    if (held >= static_cast<std::size_t>(mirrorword::capacity)) {
      return bound;
    }
  }
  return "";
}

void Session::record(const Command& command) {
  if (command.name == "word") {
    recordCompare(watcher_, &stack_, &queue_,
                  recordFill(watcher_, &stack_, &queue_, command.argument));
  } else if (command.name == "push") {
    recordPush(watcher_, &stack_, &queue_, command.argument[0]);
  } else {
    recordCompare(watcher_, &stack_, &queue_, lettersHeld(queuePart(&queue_)));
  }
}

void Session::drain() {
  while (!mirrorword::isEmpty_stack(&stack_)) {
    mirrorword::pop(&stack_);
  }
  while (!mirrorword::isEmpty_queue(&queue_)) {
    mirrorword::dequeue(&queue_);
  }
}

void Session::rebuild(const std::vector<Command>& applied) {
  drain();
  mirrorword::fillStackAndQueue(start_, &stack_, &queue_);
  mirrorword::comparePairs(&stack_, &queue_);
  for (const Command& command : applied) {
    if (command.name == "word") {
      mirrorword::fillStackAndQueue(command.argument, &stack_, &queue_);
      mirrorword::comparePairs(&stack_, &queue_);
    } else if (command.name == "push") {
      mirrorword::push(command.argument[0], &stack_);
      mirrorword::enqueue(command.argument[0], &queue_);
    } else {
      mirrorword::comparePairs(&stack_, &queue_);
    }
  }
  watcher_.comparing = false;
  watcher_.pairOpen = false;
}

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  (void)clockSeed;
  if (start.size() > 1) {
    return Opened{nullptr, "mirrorword takes one word"};
  }
  const std::string word = start.empty() ? defaultWord : start[0];
  if (const std::optional<std::string> why = mirrorword::refusalOf(word)) {
    return Opened{nullptr, "mirrorword: " + *why};
  }
  return Opened{std::make_unique<Session>(word), ""};
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  return recordSequence("mirrorword", args, clockSeed, open, script_walk::mostCommands);
}

} // namespace mirrorword_walk

} // namespace walkthrough
