// The walkthrough of sapling: the search tree without parent links after each of its ten
// insertions (or the insertions of the keys given on the command line), a repeated key shown as
// left out. The keys, the elements, the insertion, the listing and the release are sapling's
// own: the walk hands sapling::plantTree (or sapling::plantKeys, with the keys given) and
// sapling::release a watcher that records a step after each numbered step of their comments
// and of insert's, and lists the keys with sapling::printout. The console's text of the
// recorded steps is console/sapling_text.hpp. After --then, a Session keeps the tree, and each
// operation asked (insert, printout) adds its steps before the release.
//
// A snapshot holds the part "tree" (part 0) and, while the element offered is not linked, the
// part "new element" (part 1, one cell). Keys in sapling's tree are distinct, so a key names
// its cell.
//
// A quiz asks, on the landmark of each key but the first, the key it is linked below, or none
// for a repeat left out; the answer is read from the recorded steps.
#pragma once

#include "sapling/sapling.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/tree_keys.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough::sapling_walk {

// The header whose operations the walk of sapling takes.
inline constexpr const char* header = "sapling/sapling.hpp";

// The keys the walk takes after --keys: from one to mostTreeKeys.
inline constexpr std::size_t fewestKeys = 1;
inline constexpr std::size_t mostKeys = mostTreeKeys;

// The parts of a snapshot of sapling.
inline constexpr int treePartIndex = 0;
inline constexpr int newElementPartIndex = 1;

// Returns `count` as the word that starts a sentence ("Ten"), or its digits past twelve.
// Constant time.
std::string countAtStart(int count);

// Returns the part `name` of the sapling tree (or lone element) at `root`, its cells numbered in
// preorder, as deep as a tree of the most keys given can be. Linear in its size.
Part saplingPart(const std::string& name, const sapling::tree_el* root);

// The watcher that records sapling's steps into a walk: after each step it records a snapshot
// of the tree from the walk's root pointer (taken anew, or copied where the step only read the
// tree) and of the element offered while it is not linked, marks the elements the step touched
// and words what it did. It remembers, between the steps of one insertion, the element last
// compared and the side taken from it, which is where the element is linked when the walk down
// ends: its parent is known from the steps, not searched for. It never changes the tree.
//
// What a step costs: the tree is taken anew (linear in its size) only at a step that may have
// changed it, an element linked or handed back; every other step (readsOnly: a comparison on the
// way down, an element made or a repeat released, the listing) copies the snapshot the step
// before took, one copy of a vector of cells, and finds the cell it marks by its key, both linear
// in the size of the tree. A walk down a tree as deep as it is long so costs a copy per level,
// not a taking of the tree.
struct Watcher {
  sapling::tree_el* const* root; // the root pointer of the tree being walked
  Walk* walk;
  int keyNumber = 0;                           // which of the keys is being offered
  std::size_t keyTotal = sapling::keyCount;    // how many keys are offered in all; 0 for the one
                                               // key an operation offers, which counts none
  std::string place = "the root";              // where the walk down of this insertion stands
  std::optional<Part> lastTree = std::nullopt; // the tree as the last step found it, if any
  const sapling::tree_el* lastRoot = nullptr;  // the root it was taken from

  // Returns the snapshot of the tree at `*root` as it is at `step`: the one the step before
  // found where `step` only reads and the root is the same, else one taken anew. Constant time
  // for a step that reads, linear in the size of the tree otherwise.
  const Part& treeAt(const common::StepOf& step);

  // Records a step of `step` with `words` (stepOf), and returns it for its marks; `offered` is
  // the element not yet linked (null when there is none). Linear in the size of the tree.
  Step& recordStep(const common::StepOf& step, const std::string& words, bool landmark,
                   const sapling::tree_el* offered);

  // Opens the operation `operation`, titled by its name, on the tree as it is now, its heading
  // saying `asked`. Linear in the size of the tree.
  void open(const char* operation, const std::string& asked);

  // Returns "Key K of 10", the heading of the key being offered, or "The key offered" for the
  // one key an operation offers. Constant time.
  std::string heading() const;

  // plantTree's or plantKeys' step 1 (a new element made) and insert step 1 (the element
  // linked, a landmark: the tree after the insertion). Linear in the size of the tree.
  void operator()(const common::StepOf& step, const sapling::tree_el* element);

  // insert steps 2 and 3 (the walk goes down left or right from `element`, which is where the
  // element would be linked if the walk ended there) and 4 (the key of `item` equals that of
  // `element`, so `item` is left out). Linear in the size of the tree.
  void operator()(const common::StepOf& step, const sapling::tree_el* element,
                  const sapling::tree_el* item);

  // plantTree's or plantKeys' step 3 (a repeat's element released, a landmark) and release
  // step 2 (an element of the tree handed back); `key` is the key the element held. Linear in
  // the size of the tree.
  void operator()(const common::StepOf& step, std::int32_t key);
};

// ---- A session: the tree kept between operations ----

// How a session of sapling starts: its scenario (the keys planted, then the listing), or an
// empty tree.
struct Start {
  enum class Kind { scenario, empty };
  Kind kind = Kind::scenario;
  std::uint32_t seed = 0;         // the seed the keys are drawn with, where none is given
  bool keysGiven = false;         // the keys are given, not drawn
  std::vector<std::int32_t> keys; // the keys given
  bool seedFromClock = false;     // the seed is the clock's, kept so --seed replays it
};

// The operations a sapling session takes.
const std::vector<OperationForm>& operationForms();

// sapling's tree kept between operations: its root pointer, the elements sapling's own
// plantTree or plantKeys made, and the walk of the start and of every operation applied. An
// insertion is sapling::plantKeys of the one key (insert links it, or a repeat is left out and
// released), the listing sapling::printout; the ending is sapling::release.
class Session : public walkthrough::Session {
public:
  // Records `start` into the walk. Time as its steps.
  explicit Session(const Start& start);
  // Hands back every element still held. Linear in their number.
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::vector<OperationForm>& operations() const override { return operationForms(); }
  // The tree as it stands. Constant time.
  const sapling::tree_el* tree() const { return root_; }

protected:
  // Refuses an argument that is not a 32-bit decimal integer, and a new key offered to a tree
  // of mostKeys elements (a repeat, left out, is walked). Linear in the size of the tree.
  std::string check(const Command& command) const override;
  // Records the command's operation on the tree, with its question. Time as its steps.
  void record(const Command& command) override;
  // Records release handing back every element. Linear in the steps times the tree's size.
  void recordEnding() override;
  // Releases the tree and plants it again from the start and `applied`, unwatched.
  void rebuild(const std::vector<Command>& applied) override;

private:
  Start start_;
  sapling::tree_el* root_ = nullptr;
  Watcher watcher_;
};

// Opens a session of sapling from the arguments before --then: none for sapling's scenario
// (the keys drawn with `clockSeed`, then the listing) without its ending; "-" for an empty
// tree; --seed N or --keys K... for the scenario on those keys. Refuses what record refuses.
// Time as the start's steps.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

// Opens a session as `open` does from a start that no --then follows, which refuses "-" as
// sapling's walk always has. Time as the start's steps.
Opened openWhole(const std::vector<std::string>& start, std::uint32_t clockSeed);

// Reads the arguments of the walk of sapling ("--seed N", else the seed `clockSeed`; or "--keys"
// and the keys after it; then --then and the operations) and records it: every step of
// plantTree (or plantKeys) and insert for each key, the listing by printout (where the start
// is the scenario),
// each operation applied, and every step of release, with a question on each key offered to a
// tree that is not empty. Every element is released before it returns. Time proportional to the
// number of steps times the size of the tree.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace walkthrough::sapling_walk
