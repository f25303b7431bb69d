// A walk as data: the steps an operation of a program took, each recorded as it happened.
//
// A Step holds a snapshot of the real cells just after the step (values, links, slot numbers and,
// where the program shows them, addresses), the marks of the cells the step touched, its words,
// whether it is a landmark (the state after a whole operation) or an inner step (one comparison,
// one exchange, one link set), and its citation: the header, the operation and the numbered step
// of that operation's comments that made it. Recording is the only part of a walk that runs a
// program's operations; the renderers draw recorded steps and nothing else.
//
// A snapshot is made of Parts, one per structure the program holds (a tree, a stack and a
// queue, two rings, ...). A part's cells are numbered in the order they were reached from its
// entry (root, top, front or head), and each link is the number of the cell it leads to, so a
// snapshot holds no pointer into the program's memory and stays valid after the cells are gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// What a link leads to, besides a cell of the same part.
inline constexpr int nullLink = -1;  // the null pointer
inline constexpr int cutOff = -2;    // a cell past the most a snapshot takes: not followed
inline constexpr int elsewhere = -3; // a cell that is not in this part (a stray link)

// The most cells a snapshot takes of one chain, and the deepest level it takes of a tree: a link
// that loops is shown cut off rather than followed forever.
inline constexpr int mostCellsTaken = 1000;
inline constexpr int deepestLevelTaken = 63;

// One cell as it was at a step. Each shape uses the links it has: a tree left, right and
// (orchard) parent, a chain or a ring next.
struct Cell {
  std::int32_t value = 0;     // the key, the value or the letter's code
  std::uintptr_t address = 0; // where the cell lives, for parts that show addresses
  int left = nullLink;
  int right = nullLink;
  int parent = nullLink;
  int next = nullLink;
  std::string label; // what the walk calls the cell, where it names it ("aPtr", "depth 2")
};

// The cells of a part, shared by the snapshots that hold the same ones: a part copied from
// another (the snapshot of a step that only read the structure, copied from the step before)
// shares its cells until one of the two is changed, which then copies them for itself. So a
// search down a tree costs no copy of the tree for each step it reads. Reading costs what a
// vector's does; the first change after a copy costs one copy of the cells; a change through a
// part that is not const (indexing it, or iterating it, to write) is that change.
class Cells {
public:
  using value_type = Cell;
  using size_type = std::size_t;
  using iterator = std::vector<Cell>::iterator;
  using const_iterator = std::vector<Cell>::const_iterator;

  Cells() = default;
  Cells(std::vector<Cell> cells) : cells_(std::make_shared<std::vector<Cell>>(std::move(cells))) {}
  Cells(std::initializer_list<Cell> cells) : Cells(std::vector<Cell>(cells)) {}

  // The cells, to read. Constant time.
  const std::vector<Cell>& all() const { return cells_ ? *cells_ : none(); }
  operator const std::vector<Cell>&() const { return all(); }
  std::size_t size() const { return all().size(); }
  bool empty() const { return all().empty(); }
  const Cell& operator[](std::size_t i) const { return all()[i]; }
  const Cell& at(std::size_t i) const { return all().at(i); }
  const Cell& front() const { return all().front(); }
  const Cell& back() const { return all().back(); }
  const_iterator begin() const { return all().begin(); }
  const_iterator end() const { return all().end(); }

  // The cells, to change: copied first where another part shares them. Linear in their number
  // then, else constant time.
  Cell& operator[](std::size_t i) { return own()[i]; }
  Cell& at(std::size_t i) { return own().at(i); }
  Cell& front() { return own().front(); }
  Cell& back() { return own().back(); }
  iterator begin() { return own().begin(); }
  iterator end() { return own().end(); }
  void push_back(const Cell& cell) { own().push_back(cell); }
  void reserve(std::size_t n) { own().reserve(n); }
  void resize(std::size_t n) { own().resize(n); }
  void clear() { cells_.reset(); }

private:
  // Returns the cells of this part alone, copied where they are shared.
  std::vector<Cell>& own();
  // Returns the cells of a part that has none.
  static const std::vector<Cell>& none();

  std::shared_ptr<std::vector<Cell>> cells_;
};

// How a part is drawn.
enum class Shape {
  tree,   // a binary tree: cells with left and right (and parent) links, entry the root
  heap,   // an array heap: slots[i] is slot i, slot 0 the sentinel
  chain,  // a null-terminated chain from entry (a stack's top, a list's head)
  queue,  // a chain from entry (front) to rear
  ring,   // a chain from entry (head) whose last cell links back to it
  memory, // objects at addresses: cells[i] is one object, next names the one it points at
};

// What the objects of a memory part are to its walk, which tells a drawing how to show each one
// (its other shapes are drawn by their shape alone).
enum class Role {
  objects,  // objects at their addresses, each under its label where it has one; a cell whose
            // next is set is a pointer, holding the address of the object it names
  released, // cells handed back: the address each had and the value it held, never a link
  made,     // a cell just made and in no structure yet: its value, and its next where null
  call,     // a call at work: its label inside its box, the address it was given under it
  takenOut, // a cell taken out of its structure and held until it is released
  lines,    // lines written, one a cell: its label what the line shows, its address the one
            // written
};

// One structure of a snapshot.
struct Part {
  std::string name; // what the walk calls it: "tree", "ring 1", "source", "stack", ...
  Shape shape = Shape::chain;
  Role role = Role::objects; // for a memory part: what its objects are
  // The field the part is entered by, as its program calls it ("head"), where its shape and
  // count do not tell it: "" for a queue's front, a ring's head, a tree's root, a stack's top.
  std::string entryName;
  bool letters = false;              // values are characters (mirrorword)
  Cells cells;                       // every shape but heap
  std::vector<std::int32_t> slots;   // heap: slots 0 to size
  int entry = nullLink;              // root, top, front or head
  int rear = nullLink;               // a queue's rear
  std::optional<std::int32_t> count; // the count the header keeps (cnt, heapSize), if any
  bool parentLinks = false;          // a tree whose cells link to their parent (orchard)
  // What a link that leaves the part (elsewhere) leads to, where its walk knows: "released" for
  // a pointer to a cell handed back, "the front cell" for a cell taken out that still names the
  // one after it. A drawing writes it where such a link ends; "" where the walk does not know.
  std::string outsideName;
};

// The state of every structure of a walk just after one step.
struct Snapshot {
  std::vector<Part> parts;
};

// What a step did to a cell (or a heap slot): read it to compare, exchanged its value with
// another's, set a link to or from it, took it out of its structure, released it, left it out,
// gave it a new key or value (changed), or wrote its key or value out (written); or, at a step
// of a scan that keeps the smallest value it has seen so far, the cell that holds that value
// (smallest), which the program keeps as a value and the walk finds among the cells.
enum class Touch {
  compared,
  smallest,
  exchanged,
  linked,
  unlinked,
  released,
  dropped,
  changed,
  written
};

// The name of a touch, as the renderers write it.
const char* nameOf(Touch touch);

// A touched cell: which part, which cell of it (a slot number for a heap) and how.
struct Mark {
  Touch touch;
  int part;
  int cell;
};

// The code that made a step: a header's path from the project root, an operation defined in
// it and the number of the step in that operation's comments (0 where none is named).
struct Citation {
  std::string header;
  std::string operation;
  int step = 0;
};

// Returns the citation as one line: "heapdrill/heapdrill.hpp sink step 2", or without the step.
std::string citationText(const Citation& citation);

// A question a quiz asks about a step whose outcome can be predicted (the value a removal
// answers, the slot a sifted value comes to rest in, a successor, where a key is linked, ...).
// Its answer is what the step recorded, never worked out again, and so is its why. An answer is
// a whole number (within a range, where the question has one), a whole number or the word none,
// yes or no, or one of a few words.
struct Question {
  enum class Form { number, numberOrNone, yesNo, choice };
  std::string ask; // "What does remove answer?"
  Form form = Form::number;
  std::vector<std::string> choices; // the words a choice takes ("left", "right")
  std::string answer;               // "-2147483647", "none", "yes", "left"
  // One sentence on why the answer is what it is, shown after a wrong answer: "9 is not less
  // than its parent 4 (slot 1), so it stays in slot 2."
  std::string why{};
  // The range a number is answered from, each end where it has one (a slot from 1 to the heap's
  // size, a count from 0): an answer past it is asked again, as one of another form is.
  std::optional<std::int32_t> lowest{};
  std::optional<std::int32_t> highest{};
};

// One recorded step.
struct Step {
  Snapshot snapshot;
  std::vector<Mark> marks;
  std::string words;
  bool landmark = false;
  Citation citation;
  // Asked by --quiz before the first step of the step's operation is shown (before its landmark,
  // where only the landmarks are).
  std::optional<Question> question;
  // The operation the step belongs to (its number in Walk::operations), and whether it is that
  // operation's heading: the step that says what is asked, before the operation has done
  // anything, its snapshot the state the operation starts from.
  std::size_t operation = 0;
  bool heading = false;
};

// One operation of a walk, as a learner follows it: what it was asked ("Insert 35", "Successor
// of 15"), and its steps, from its heading (`first`) to the step that states its result in words
// (`last`), in walk.steps. Every step of a walk belongs to exactly one operation, in order.
struct Operation {
  std::string title;
  std::size_t first = 0;
  std::size_t last = 0;
};

// Returns whether `step` cites step `number` of `operation`. Constant time.
bool cites(const Step& step, const std::string& operation, int number);

// A recorded walk: the words that open it (one sentence each), then its steps in order. The
// values a walk's console form needs besides its steps (a seed, the numbers chosen) are kept
// in `facts` by name.
struct Walk {
  std::vector<std::string> opening;
  // The opening as a page writes it, where the console's says how the console draws ("the
  // tree is drawn sideways"): a page draws its own figures. Empty when it is `opening`.
  std::vector<std::string> pageOpening;
  std::vector<Step> steps;
  std::vector<Operation> operations;
  std::map<std::string, std::int64_t> facts;
};

// Opens an operation of `walk` titled `title` ("Insert 35"): pushes its heading step, whose words
// `asked` say what is asked of it, with the snapshot `before` (the state it starts from) and no
// marks, citing `operation` of `header` as a whole (no numbered step). The steps pushed after it,
// up to closeOperation, belong to it. Linear in the size of `before`.
void openOperation(Walk& walk, const std::string& title, const std::string& asked, Snapshot before,
                   const std::string& header, const std::string& operation);

// Returns the snapshot of the last step of `walk`, the state its next operation starts from, or
// `empty` before its first step. Linear in the size of the snapshot.
Snapshot snapshotAfter(const Walk& walk, const Snapshot& empty);

// Closes the operation opened last: its last step so far states its result in words, and is its
// last. Every step since its heading is numbered as one of it. Linear in its steps.
void closeOperation(Walk& walk);

// Closes the operation opened last with a step of its own that states its `result` in words: the
// snapshot its last step left, without marks, citing the operation as its heading does. Linear in
// the size of the snapshot and in its steps.
void closeOperation(Walk& walk, const std::string& result);

// Returns the position in walk.steps of the heading of the operation step `index` belongs to.
// Constant time.
std::size_t headingOf(const Walk& walk, std::size_t index);

// A walk recorded, or the reason its arguments were refused (one line, without the program's
// prefix "walkthrough: ").
struct Recorded {
  std::optional<Walk> walk;
  std::string refusal;
};

// Returns a Recorded that refuses with `why`.
Recorded refused(const std::string& why);

// Returns the part of `cells` reached from `first` through next: cell i's next is i + 1, the
// last one's nullLink at a null pointer, the number of an earlier cell where the chain comes
// back to it (a ring's last cell links to 0), cutOff after mostCellsTaken cells. `valueOf`
// reads a cell's value; `withAddresses` keeps each cell's address. Linear in the length, with a
// map of the addresses seen.
template <typename Record, typename ValueOf>
std::vector<Cell> takeChain(const Record* first, ValueOf valueOf, bool withAddresses) {
  std::vector<Cell> cells;
  std::map<const Record*, int> seen;
  for (const Record* record = first; record != nullptr; record = record->next) {
    Cell cell;
    cell.value = static_cast<std::int32_t>(valueOf(*record));
    if (withAddresses) {
      cell.address = reinterpret_cast<std::uintptr_t>(record);
    }
    seen[record] = static_cast<int>(cells.size());
    cells.push_back(cell);
    const Record* following = record->next;
    if (following == nullptr) {
      break;
    }
    if (const auto found = seen.find(following); found != seen.end()) {
      cells.back().next = found->second;
      break;
    }
    if (static_cast<int>(cells.size()) == mostCellsTaken) {
      cells.back().next = cutOff;
      break;
    }
    cells.back().next = static_cast<int>(cells.size());
  }
  return cells;
}

// Returns a chain part of integer cells (common::node, or any record with data and next).
template <typename Record>
Part chainPart(const std::string& name, Shape shape, const Record* first,
               std::optional<std::int32_t> count, bool withAddresses = false) {
  Part part;
  part.name = name;
  part.shape = shape;
  part.cells = takeChain(
      first, [](const Record& record) { return record.data; }, withAddresses);
  part.entry = part.cells.empty() ? nullLink : 0;
  part.count = count;
  return part;
}

// The numbers a step is known by in every mode: its number among all the steps of its walk (1
// to total) and, for a landmark, its number among the landmarks. Built once for a walk.
struct StepNumbers {
  std::vector<std::size_t> landmark; // landmark[i]: step i's number among the landmarks, or 0
  std::size_t landmarks = 0;         // how many landmarks the walk has
  std::size_t total = 0;             // how many steps

  // The numbers of a walk of no steps.
  StepNumbers() = default;

  // Returns the numbers of the steps of `walk`. Linear in the number of steps.
  explicit StepNumbers(const Walk& walk);

  // Returns how step `index` (from 0) is numbered: "step 18 of 22", and for a landmark with
  // `landmarkFirst` "landmark 5 of 6, step 18 of 22", else "step 18 of 22 (landmark 5 of 6)".
  // Constant time.
  std::string of(std::size_t index, bool landmarkFirst) const;
};

} // namespace walkthrough
