// The walk of sapling, recorded through sapling's own operations, as
// walkthrough/walks/sapling_walk.hpp declares it.
#include "walkthrough/walks/sapling_walk.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/tree_snapshot.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough::sapling_walk {

std::string countAtStart(int count) {
  static const char* const words[] = {"No",    "One",   "Two",  "Three", "Four",   "Five",  "Six",
                                      "Seven", "Eight", "Nine", "Ten",   "Eleven", "Twelve"};
  if (count >= 0 && count <= 12) {
    return words[count];
  }
  return std::to_string(count);
}

Part saplingPart(const std::string& name, const sapling::tree_el* root) {
  return takeTree<sapling::tree_el>(
      name, root, [](const sapling::tree_el& element) { return element.left; },
      [](const sapling::tree_el& element) { return element.right; },
      [](const sapling::tree_el& element) { return element.val; }, nullptr, deepestTreeLevelTaken);
}

namespace {

// Returns the number of the cell of `part` that holds `key`, or nullLink when none does.
// Linear in the size of the part.
int cellHolding(const Part& part, std::int32_t key) {
  for (std::size_t i = 0; i < part.cells.size(); ++i) {
    if (part.cells[i].value == key) {
      return static_cast<int>(i);
    }
  }
  return nullLink;
}

// Returns a step of `step` with `words`: a copy of `tree`, the snapshot of the tree, and, where
// `offered` is not null, a snapshot of the element offered and not yet linked, no marks yet, and
// its citation. Linear in the size of the tree: one copy of its cells.
Step stepOf(const Part& tree, const common::StepOf& step, const std::string& words, bool landmark,
            const sapling::tree_el* offered) {
  Step recorded;
  recorded.snapshot.parts.reserve(2); // the tree, and the element offered
  recorded.marks.reserve(2);          // the most a step of insert marks
  recorded.snapshot.parts.push_back(tree);
  if (offered != nullptr) {
    recorded.snapshot.parts.push_back(saplingPart("new element", offered));
  }
  recorded.words = words;
  recorded.landmark = landmark;
  recorded.citation = Citation{header, step.operation, step.number};
  return recorded;
}

// Marks `touch` on the cell of the tree that holds `key` in the step `step`. Linear in the
// size of the tree.
void markKey(Step& step, Touch touch, std::int32_t key) {
  const Part& tree = step.snapshot.parts[treePartIndex];
  step.marks.push_back(Mark{touch, treePartIndex, cellHolding(tree, key)});
}

// Tells whether `step` is a step of plantTree or of plantKeys, which offer the keys to insert.
// Constant time.
bool plants(const common::StepOf& step) {
  const std::string operation = step.operation;
  return operation == "plantTree" || operation == "plantKeys";
}

// A numbered step of sapling.hpp that only reads the tree, or the walk's own step of printout.
struct ReadingStep {
  const char* operation;
  int number;
};

// The steps after which the tree is as the step before left it, as sapling.hpp numbers them:
// insert's steps 2 to 4 on the way down (the element is linked at step 1 only), the new element
// made at plantTree's or plantKeys' step 1 (not linked yet) and a repeat released at their step 3
// (never linked), and the listing by printout. insert's step 1 links an element and release's
// steps hand elements back.
constexpr ReadingStep readingSteps[] = {{"insert", 2},    {"insert", 3},    {"insert", 4},
                                        {"plantTree", 1}, {"plantTree", 3}, {"plantKeys", 1},
                                        {"plantKeys", 3}, {"printout", 0}};

// Tells whether `step` is one of readingSteps, after which the tree is as the step before left
// it; a step not among them may have changed it. Constant time: a look through eight names.
bool readsOnly(const common::StepOf& step) {
  for (const ReadingStep& reading : readingSteps) {
    if (reading.number == step.number && std::strcmp(reading.operation, step.operation) == 0) {
      return true;
    }
  }
  return false;
}

// Returns the words of insert's step `number` on the way down: 2 and 3 (the key of `item` is
// less or greater than that of `element`, so the walk goes on left or right of it) and 4 (the
// keys are equal, so `item` is left out). Constant time.
std::string descentWords(int number, const sapling::tree_el* element,
                         const sapling::tree_el* item) {
  const std::string key = std::to_string(item->val);
  const std::string there = std::to_string(element->val);
  if (number == 4) {
    return key + " is neither less nor greater than " + there +
           ": the key is in the tree already, so insert leaves the new element out.";
  }
  const std::string side = number == 2 ? "left" : "right";
  return key + " is " + (number == 2 ? "less" : "greater") + " than " + there +
         ", so insert goes on into the " + side + " subtree of " + there + ".";
}

} // namespace

const Part& Watcher::treeAt(const common::StepOf& step) {
  if (!lastTree || lastRoot != *root || !readsOnly(step)) {
    lastTree = saplingPart("tree", *root);
    lastRoot = *root;
  }
  return *lastTree;
}

Step& Watcher::recordStep(const common::StepOf& step, const std::string& words, bool landmark,
                          const sapling::tree_el* offered) {
  walk->steps.push_back(stepOf(treeAt(step), step, words, landmark, offered));
  return walk->steps.back();
}

void Watcher::open(const char* operation, const std::string& asked) {
  openOperation(*walk, operation, asked, Snapshot{{saplingPart("tree", *root)}}, header, operation);
}

std::string Watcher::heading() const {
  return keyTotal == 0 ? "The key offered"
                       : "Key " + std::to_string(keyNumber) + " of " + std::to_string(keyTotal);
}

void Watcher::operator()(const common::StepOf& step, const sapling::tree_el* element) {
  const std::string key = std::to_string(element->val);
  if (step.number == 1 && plants(step)) {
    ++keyNumber;
    place = "the root";
    openOperation(*walk, "Insert " + key,
                  (keyTotal == 0 ? key : heading() + ": " + key) +
                      " is offered to the tree: where is it linked, or is it there already?",
                  Snapshot{{saplingPart("tree", *root)}}, header, step.operation);
    recordStep(step,
               heading() + " is " + key + ": " + step.operation +
                   " makes a new element holding it, both its links null.",
               false, element);
    return;
  }
  Step& linked =
      recordStep(step, heading() + ": " + key + ", linked as " + place + ".", true, nullptr);
  markKey(linked, Touch::linked, element->val);
  closeOperation(*walk);
}

void Watcher::operator()(const common::StepOf& step, const sapling::tree_el* element,
                         const sapling::tree_el* item) {
  if (step.number != 4) {
    place = std::string("the ") + (step.number == 2 ? "left" : "right") + " child of " +
            std::to_string(element->val);
  }
  Step& compared = recordStep(step, descentWords(step.number, element, item), false, item);
  markKey(compared, Touch::compared, element->val);
  compared.marks.push_back(
      Mark{step.number == 4 ? Touch::dropped : Touch::compared, newElementPartIndex, 0});
}

void Watcher::operator()(const common::StepOf& step, std::int32_t key) {
  const std::string held = std::to_string(key);
  if (plants(step)) {
    recordStep(step,
               heading() + ": " + held +
                   " is already in the tree, so it is left out and its element released.",
               true, nullptr);
    closeOperation(*walk);
    return;
  }
  Step& released =
      recordStep(step, "release hands back the element holding " + held + ".", false, nullptr);
  const std::size_t left = released.snapshot.parts[treePartIndex].cells.size();
  released.words += left == 0
                        ? " The tree is empty now."
                        : " " + countOf(left, "element") + (left == 1 ? " is" : " are") + " left.";
}

namespace {

// Returns the cell of `tree` whose left or right link leads to `cell`, or nullLink for the root.
// Linear in the size of the tree.
int parentCell(const Part& tree, int cell) {
  for (std::size_t i = 0; i < tree.cells.size(); ++i) {
    if (tree.cells[i].left == cell || tree.cells[i].right == cell) {
      return static_cast<int>(i);
    }
  }
  return nullLink;
}

// Returns the question asked of the key `key` offered as `offered` ("Key 3 of 10"): below which
// key it is linked, answered by `answer`, that key, or "none" where the key is in the tree
// already and left out; `why` says why. Asked so of a new key and of a repeat alike, the
// question tells nothing of which it is. Constant time.
Question linkedBelowQuestion(const std::string& offered, const std::string& key,
                             const std::string& answer, const std::string& why) {
  return Question{offered + " is " + key +
                      ": below which key is it linked (none if it is in the tree already)?",
                  Question::Form::numberOrNone,
                  {},
                  answer,
                  why};
}

// The words every why of the descent starts with.
constexpr const char* descentWhy =
    "The descent from the root goes left of each larger key and right of each smaller one, and ";

// Returns the question of the landmark `step` of a key linked (insert's step 1, which marks the
// element linked): the key it is linked below, read from the step's tree; or nothing for the
// first key, linked as the root of an empty tree. Linear in the size of the tree.
std::optional<Question> linkedQuestion(const Step& step, const std::string& offered) {
  const Part& tree = step.snapshot.parts[treePartIndex];
  const int linked = step.marks[0].cell;
  const int parent = parentCell(tree, linked);
  if (parent == nullLink) {
    return std::nullopt;
  }
  const std::string key = std::to_string(tree.cells[static_cast<std::size_t>(linked)].value);
  const std::string below = std::to_string(tree.cells[static_cast<std::size_t>(parent)].value);
  const bool left = tree.cells[static_cast<std::size_t>(parent)].left == linked;
  return linkedBelowQuestion(offered, key, below,
                             descentWhy + std::string("ends at ") + below + ", whose " +
                                 (left ? "left" : "right") + " link was null: " + key +
                                 " is linked there.");
}

// Returns the question of the landmark of a repeat left out (plantTree's or plantKeys' step 3),
// whose step before, `met` (insert's step 4), marks the element of the tree that holds the key:
// answered none. Nothing where no such mark is found. Linear in the number of marks.
std::optional<Question> repeatQuestion(const Step& met, const std::string& offered) {
  for (const Mark& mark : met.marks) {
    if (mark.touch == Touch::compared && mark.part == treePartIndex) {
      const std::string key = std::to_string(
          met.snapshot.parts[treePartIndex].cells.at(static_cast<std::size_t>(mark.cell)).value);
      return linkedBelowQuestion(offered, key, "none",
                                 std::string(descentWhy) + "meets " + key +
                                     " itself: a key in the tree " +
                                     "already is left out, its new element released.");
    }
  }
  return std::nullopt;
}

// Sets on the landmark of each key offered from step `from` on the question of the key it is
// linked below, or none for a repeat, read from the recorded steps. The first key, linked as the
// root of an empty tree, is asked nothing. Linear in the number of steps times the size of the
// tree.
void askQuestions(Walk& walk, std::size_t from = 0) {
  for (std::size_t i = from; i < walk.steps.size(); ++i) {
    Step& step = walk.steps[i];
    if (!step.landmark) {
      continue;
    }
    // The words start "Key K of N: ", the heading of the key offered.
    const std::string offered = step.words.substr(0, step.words.find(':'));
    if (cites(step, "insert", 1) && !step.marks.empty()) {
      step.question = linkedQuestion(step, offered);
    } else if ((cites(step, "plantTree", 3) || cites(step, "plantKeys", 3)) && i > 0) {
      step.question = repeatQuestion(walk.steps[i - 1], offered);
    }
  }
}

// Plants sapling's tree at `*root`, recorded by `watcher`: the keys plantTree draws for `seed`,
// or where `keys` are given, those in the order given; with the opening sentences that say
// which, the page's without the console's note on how it draws the tree. Time proportional to
// the number of steps times the size of the tree.
void recordPlanting(Walk& walk, sapling::tree_el** root, Watcher& watcher, std::uint32_t seed,
                    const KeysGiven& keys) {
  if (!keys.given) {
    walk.opening.push_back("sapling, seed " + std::to_string(seed) +
                           " (replay: walkthrough sapling --seed " + std::to_string(seed) + ")");
    walk.opening.push_back(countAtStart(sapling::keyCount) + " keys below " +
                           std::to_string(sapling::keyBound) +
                           " are offered to a search tree that keeps each key once");
    sapling::plantTree(seed, root, watcher);
  } else {
    const int count = static_cast<int>(keys.keys.size());
    walk.facts["keysGiven"] = count;
    walk.opening.push_back("sapling, with the keys given in place of keys drawn from a seed.");
    walk.opening.push_back(countAtStart(count) + (count == 1 ? " key is" : " keys are") +
                           " offered, in the order given, to a search tree that keeps each key "
                           "once");
    watcher.keyTotal = keys.keys.size();
    sapling::plantKeys(keys.keys, root, watcher);
  }
  // The page draws its own figures; the console says how it draws the tree.
  walk.pageOpening = walk.opening;
  walk.pageOpening.back() += ".";
  walk.opening.back() += "; the tree is drawn sideways, right subtrees above.";
}

// Records, as a landmark, the keys printout lists of the tree at `root`: "printout lists the N
// distinct keys in order:" and the keys, each element listed marked written. Linear in the size
// of the tree.
void recordListing(const sapling::tree_el* root, Watcher& watcher) {
  watcher.open("printout", "printout lists the keys of the tree in order: the left subtree, the "
                           "node, then the right subtree.");
  std::ostringstream listing;
  sapling::printout(root, listing);
  const std::vector<std::string> listedKeys = wordsOf(listing.str());
  std::string listed =
      "printout lists the " + countOf(listedKeys.size(), "distinct key") + " in order:";
  for (const std::string& key : listedKeys) {
    listed += " " + key;
  }
  Step& step = watcher.recordStep(common::StepOf{"printout", 0}, listed, true, nullptr);
  const std::size_t cells = step.snapshot.parts[treePartIndex].cells.size();
  for (std::size_t cell = 0; cell < cells; ++cell) {
    step.marks.push_back(Mark{Touch::written, treePartIndex, static_cast<int>(cell)});
  }
  closeOperation(*watcher.walk);
}

// Records release handing back every element of the tree at `*root`, then its landmark.
// Linear in the steps times the size of the tree.
void recordRelease(sapling::tree_el** root, Watcher& watcher) {
  watcher.open("release", "Before exit, release hands back every element of the tree, each "
                          "after its subtrees.");
  sapling::release(root, watcher);
  watcher.recordStep(common::StepOf{"release", 0}, "release hands every element back.", true,
                     nullptr);
  closeOperation(*watcher.walk);
}

// Returns the number of elements of the tree at `root`. Linear in it.
std::size_t elementsOf(const sapling::tree_el* root) {
  return root == nullptr ? 0 : 1 + elementsOf(root->left) + elementsOf(root->right);
}

// Tells whether the tree at `root` holds `key`, going down one path. Linear in its height.
bool holds(const sapling::tree_el* root, std::int32_t key) {
  while (root != nullptr && root->val != key) {
    root = key < root->val ? root->left : root->right;
  }
  return root != nullptr;
}

// Returns the key an operation's argument gives; check() has read it. Constant time.
std::int32_t keyArgument(const Command& command) {
  return wholeNumber(command.argument).value_or(0);
}

} // namespace

const std::vector<OperationForm>& operationForms() {
  static const std::vector<OperationForm> forms = {
      {"insert", "KEY", "offer KEY to the tree (a repeat is left out)"},
      {"printout", "", "list the keys in order"},
  };
  return forms;
}

Session::Session(const Start& start) : start_(start), watcher_{&root_, &walk_} {
  if (start_.kind == Start::Kind::empty) {
    walk_.opening = {"sapling, from an empty tree: each key is offered by an operation.",
                     "The tree keeps each key once"};
    walk_.pageOpening = walk_.opening;
    walk_.pageOpening.back() += ".";
    walk_.opening.back() += "; the tree is drawn sideways, right subtrees above.";
    return;
  }
  KeysGiven keys;
  keys.given = start_.keysGiven;
  keys.keys = start_.keys;
  recordPlanting(walk_, &root_, watcher_, start_.seed, keys);
  askQuestions(walk_);
  // The keys drawn from the clock: the seed is kept, so that --seed can make the walk again.
  if (start_.seedFromClock) {
    walk_.facts["seedFromClock"] = start_.seed;
  }
  recordListing(root_, watcher_);
}

Session::~Session() {
  sapling::release(&root_);
}

std::string Session::check(const Command& command) const {
  if (!command.argument.empty() && !wholeNumber(command.argument)) {
    return notANumber(command.argument);
  }
  if (command.name == "insert" && elementsOf(root_) >= mostKeys &&
      !holds(root_, keyArgument(command))) {
    return "sapling's walk holds at most " + std::to_string(mostKeys) + " keys";
  }
  return "";
}

void Session::record(const Command& command) {
  if (command.name == "insert") {
    const std::size_t from = walk_.steps.size();
    watcher_.keyTotal = 0;
    sapling::plantKeys({keyArgument(command)}, &root_, watcher_);
    askQuestions(walk_, from);
  } else if (command.name == "printout") {
    recordListing(root_, watcher_);
  }
}

void Session::recordEnding() {
  recordRelease(&root_, watcher_);
}

void Session::rebuild(const std::vector<Command>& applied) {
  sapling::release(&root_);
  watcher_.lastTree.reset();
  watcher_.lastRoot = nullptr;
  if (start_.kind != Start::Kind::empty) {
    if (start_.keysGiven) {
      sapling::plantKeys(start_.keys, &root_);
    } else {
      sapling::plantTree(start_.seed, &root_);
    }
  }
  for (const Command& command : applied) {
    if (command.name == "insert") {
      sapling::plantKeys({keyArgument(command)}, &root_);
    }
  }
}

namespace {

// Reads the arguments of a start ("--seed N", or "--keys" and the keys after it; or, where
// `then`, a lone "-") into `start`, or returns the line refusing them: the scenario on those
// keys, without a seed taking `clockSeed`, or an empty tree. Linear in the arguments.
std::string readStart(const std::vector<std::string>& args, std::uint32_t clockSeed, bool then,
                      Start& start) {
  if (then && args.size() == 1 && args[0] == "-") {
    start.kind = Start::Kind::empty;
    return "";
  }
  const KeysGiven keys = readKeysGiven("sapling", args, fewestKeys, mostKeys);
  if (!keys.refusal.empty()) {
    return keys.refusal;
  }
  const Arguments read = readArguments("sapling", keys.before, true, 0);
  if (!read.refusal.empty()) {
    return read.refusal;
  }
  if (keys.given && read.seed) {
    return "sapling: \"--seed\" and \"--keys\" exclude each other: a seed draws the "
           "keys, --keys gives them";
  }
  start.kind = Start::Kind::scenario;
  start.seed = read.seed ? *read.seed : clockSeed;
  start.seedFromClock = !read.seed && !keys.given;
  start.keysGiven = keys.given;
  start.keys = keys.keys;
  return "";
}

// Opens a session from the arguments of a start as readStart reads them, `then` telling
// whether --then followed them. Time as the start's steps.
Opened openWith(const std::vector<std::string>& args, std::uint32_t clockSeed, bool then) {
  Start start;
  const std::string refusal = readStart(args, clockSeed, then, start);
  if (!refusal.empty()) {
    return Opened{nullptr, refusal};
  }
  return Opened{std::make_unique<Session>(start), ""};
}

} // namespace

Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  return openWith(start, clockSeed, true);
}

Opened openWhole(const std::vector<std::string>& start, std::uint32_t clockSeed) {
  return openWith(start, clockSeed, false);
}

Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed) {
  const bool then = std::find(args.begin(), args.end(), thenWord) != args.end();
  return recordSequence("sapling", args, clockSeed, then ? open : openWhole,
                        script_walk::mostCommands);
}

} // namespace walkthrough::sapling_walk
