// The walkthrough of orchard: the parent-linked search tree after its twenty insertions (or the
// insertions of the keys given on the command line), the path a successor query takes (down to the
// leftmost node of a right subtree, or up the parent links), and a deletion: which node is spliced
// out, which key moves where, and the tree afterwards. The tree, its nodes and every operation on
// them are orchard's own.
//
// The walk is recorded here: orchard's operations run with an observer, Watcher, which after
// each numbered step takes a snapshot of the real tree (after a step that only reads it, a copy
// of the snapshot the step before took) and keeps the nodes the step touched, its words and its
// citation. The console's text of the recorded steps is console/orchard_text.hpp,
// which draws them and nothing else. The scenario's walk has six landmarks, the state after each
// whole part of it: the planted tree, its smallest and largest key, the successor query, the
// deletion, the listing in order and the release of every node. After --then, a Session keeps
// the tree and each operation asked (insert, search, minimum, maximum, successor, delete,
// inorder) adds its own part and landmark before the release.
//
// A key names a node only where no other node holds it; where several do, the node is named by
// its place: "the root", "the left child of the root", "the right child of 86, at depth 3".
// Equal keys go right, so any two nodes holding one key lie on one path down the tree, one below
// the other; no two of them share a depth, and a key with a depth names one node. The words of
// each step give a node's place beside its key where they first name it.
//
// A quiz asks, on the landmark that shows each answer, for the successor's key and for the key
// of the node spliced out, but not where the successor query has said it already (the same key
// queried and deleted, with two children); the answers are read from the recorded steps.
#pragma once

#include "orchard/orchard.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"
#include "walkthrough/walks/tree_keys.hpp"
#include "walkthrough/walks/tree_snapshot.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough::orchard_walk {

// The header whose operations the walk takes, as each citation names it.
inline const char* const header = "orchard/orchard.hpp";

// The keys a walk takes after --keys: at least two, so that a tree is left to list after the
// deletion, and at most mostTreeKeys.
inline constexpr std::size_t fewestKeys = 2;
inline constexpr std::size_t mostKeys = mostTreeKeys;

// The parts of an orchard snapshot: the tree reached from the root pointer, then, where a step
// has one, the node it holds outside the tree (a new node not yet linked, the node spliced out,
// a node just released).
inline constexpr int treePartIndex = 0;
inline constexpr int asidePartIndex = 1;

// ---- Snapshots ----

// Returns the tree at `root` as a part named "tree", its cells in preorder with their parent
// links, as deep as a tree of the most keys given can be, with the cell taken of each node (a
// node of a subtree the snapshot cut off has none). Time n log n for n nodes.
NumberedTree<orchard::fruit> takeNumberedOrchard(const orchard::fruit* root);

// Returns the tree at `root` as a part named "tree", as takeNumberedOrchard takes it. Time
// n log n for n nodes.
Part takeOrchard(const orchard::fruit* root);

// Returns a part of one node held outside the tree: `name` ("new node", "spliced out",
// "released") and its key. Constant time.
Part asidePart(const std::string& name, std::int32_t key);

// ---- Places ----

// Each cell's parent (nullLink for the root and for a cell not reached) and depth, read from the
// child links of a tree part.
struct Places {
  std::vector<int> parent;
  std::vector<int> depth;
};

// Returns the places of the cells of `tree`, walking its child links from the root. Linear in
// its size.
Places placesOf(const Part& tree);

// Returns where `cell` sits in `tree`, whose places are `places`: "the root", "the left child
// of the root", or below that "the right child of 86, at depth 3" (the parent's key with the
// child's depth names one node, as the header says). Constant time.
std::string placeOf(const Part& tree, const Places& places, int cell);

// Returns where `cell` sits in `tree`, as placeOf with the places of `tree` says. Linear in the
// size of the tree.
std::string placeOf(const Part& tree, int cell);

// Returns how many cells of `tree` hold `key`. Linear in its size.
int holdersOf(const Part& tree, std::int32_t key);

// ---- The keys chosen when none is given ----

// Tells whether `link` leads to a cell of the tree part. Constant time.
bool leadsToCell(int link);

// The number for the successor query when none is given, read from the snapshot `tree`: a key
// whose node has a right subtree that goes at least one step left, else any key with a right
// subtree, else the root's key. Linear in the size of the non-empty tree.
std::int32_t chooseSuccessorQuery(const Part& tree);

// The number to delete when none is given, read from the snapshot `tree`: a key whose node has
// two children and a successor deeper than its right child (so a key moves up from below), else
// any key with two children, else the root's key. Linear in the size of the non-empty tree.
std::int32_t chooseDeletion(const Part& tree);

// ---- Reading the recorded steps ----
//
// The questions below read the steps recorded, and so does the console's text of them.

// The steps of one part of the scenario: those after one landmark up to the next, that one
// included.
using Steps = std::vector<const Step*>;

// Returns the steps of `walk` cut after each landmark. Linear in the number of steps.
std::vector<Steps> partsOfScenario(const Walk& walk);

// Tells whether `step` cites step `number` of `operation`. Linear in the name's length.
bool cites(const Step& step, const char* operation, int number);

// Returns the first of `steps` that cites step `number` of `operation`, or null. Linear.
const Step* findStep(const Steps& steps, const char* operation, int number);

// Returns the cell the `which`-th mark of `step` names, in the part it names. Constant time.
const Cell& markedCell(const Step& step, std::size_t which);

// Returns the tree part of a step's snapshot. Constant time.
const Part& treeOf(const Step& step);

// ---- Recording: one step ----

// The nodes an operation passed to the watcher at one step, in the order it passed them; any may
// be null, as the header says at each operation.
struct Passed {
  std::vector<const orchard::fruit*> nodes;

  // Returns the `i`-th node passed, or null where fewer were passed. Constant time.
  const orchard::fruit* operator()(std::size_t i) const {
    return i < nodes.size() ? nodes[i] : nullptr;
  }
};

// The tree as one step found it, taken once and read again by the steps after it until one of
// them may have changed it: the snapshot, the cell of each node, and the parent and depth of each
// cell, so that a step's words name a node by its place without walking the tree again.
struct TakenTree {
  const orchard::fruit* root = nullptr; // the root it was taken from
  NumberedTree<orchard::fruit> taken;
  Places places;

  // The snapshot of the tree. Constant time.
  const Part& tree() const { return taken.part; }
  // The cell of `node` in the tree part, or nullLink when it is not in the tree. Logarithmic
  // in the size of the tree.
  int cellOf(const orchard::fruit* node) const { return taken.numbers.of(node); }
  // The key of `node` with its place: "86 (the left child of 92, at depth 2)". Logarithmic in
  // the size of the tree.
  std::string named(const orchard::fruit* node) const;
  // The place of `node` in the tree: "the root", "the left child of 92, at depth 2".
  // Logarithmic in the size of the tree.
  std::string placeOfNode(const orchard::fruit* node) const {
    return placeOf(tree(), places, cellOf(node));
  }
};

// The step being recorded, with the tree it found (`seen`, whose snapshot the step holds a copy
// of): it names the nodes by their places in that snapshot and marks them in it.
struct Recording {
  Step step;
  const TakenTree* seen;

  // The snapshot of the tree. Constant time.
  const Part& tree() const { return seen->tree(); }
  // The cell of `node` in the tree part, or nullLink when it is not in the tree. Logarithmic
  // in the size of the tree.
  int cellOf(const orchard::fruit* node) const { return seen->cellOf(node); }
  // The key of `node` with its place, as TakenTree::named. Logarithmic in the size of the tree.
  std::string named(const orchard::fruit* node) const { return seen->named(node); }
  // The place of `node` in the tree, as TakenTree::placeOfNode. Logarithmic in the size of the
  // tree.
  std::string placeOfNode(const orchard::fruit* node) const { return seen->placeOfNode(node); }
  // Marks `node` in the tree, or else as the node held beside it; a null node, or one in
  // neither part, is not marked. Logarithmic in the size of the tree.
  void mark(Touch touch, const orchard::fruit* node);
  // Adds the part of the node held beside the tree: `name` and its key. Constant time.
  void aside(const std::string& name, std::int32_t key) {
    step.snapshot.parts.push_back(asidePart(name, key));
  }
  // Adds the part of a node just released, which held `key`, and marks it released. Constant
  // time.
  void released(std::int32_t key);
};

// A node the words of a later step tell of once the tree no longer holds it where it was: its
// key, and its place before it left.
struct NodeKept {
  std::int32_t key = 0;
  std::string place;
};

// ---- Recording: the watcher ----

// The observer the walk hands to orchard's operations. At each step it is called with, it takes
// a snapshot of the tree at `*root`, marks the nodes the step touched and records the step's
// words and citation in `walk`. It reads the nodes and never changes them, and it never reads a
// node once released: what it tells of a released node it kept before.
//
// What a step costs: the tree is taken anew (its cells, the cell of each node sorted by address
// and each cell's place: n log n for n nodes) only at a step that may have changed its links or
// keys, a link set, a key moved or a node released; every other step (readsOnly: a comparison on
// the way down, a climb, a node listed) finds the nodes it names in the tree the step before
// took, in logarithmic time each, and copies that snapshot's cells into its own, one copy of a
// vector linear in n. A search down a tree as deep as it is long so costs a copy per level, not a
// taking of the tree.
struct Watcher {
  // Records into `into` the steps taken on the tree whose root pointer is `*tree`.
  Watcher(Walk* into, const orchard::FruitPtr* tree) : walk(into), root(tree) {}

  Walk* walk;
  const orchard::FruitPtr* root;
  std::int32_t sought = 0; // the key Tree_Search is looking for, set by the walk
  int insertions = 0;      // the insertions linked so far
  // The insertions the walk plants in all; 0 for the insertion of one key asked by an
  // operation, whose words count none.
  std::size_t insertionCount = orchard::keyCount;

  // The node spliced out, from Tree_Deletion's step 2 until it is released: its key and its
  // place in the tree before step 3 unlinked it.
  NodeKept spliced;

  // The node Tree_Release is about to release, as its step 1 left it: a leaf, and its parent.
  NodeKept leaving;
  const orchard::fruit* leavingParent = nullptr;

  // The tree as the last step found it, none before the first step.
  std::optional<TakenTree> lastTaken;

  // Whether the operation of an insertion is open: from its first step to its link.
  bool inserting = false;

  // Whether the comparisons of Tree_Insertion on the way down (its step 2) are left out: a walk
  // whose landmarks alone are written reads none of them, and a tree as deep as it is long
  // makes them most of its steps.
  bool skipsDescent = false;
  // The steps so left out, all of them before the planted tree's landmark.
  std::int64_t descentsLeftOut = 0;

  // Opens the operation of the insertion of `key`, the next one, at its first step, on the tree
  // as the step before left it. Linear in the size of the tree.
  void openInsertion(std::int32_t key);

  // Returns the tree at `*root` as it is at `step`: the tree the step before found where `step`
  // only reads and the root is the same, else the tree taken anew. Constant time for a step that
  // reads, n log n for n nodes otherwise.
  const TakenTree& treeAt(const common::StepOf& step);

  // Records `step` of an operation that touched the nodes `touched`. As recordStep.
  template <typename... Touched> void operator()(const common::StepOf& step, Touched... touched) {
    recordStep(step, Passed{std::vector<const orchard::fruit*>{touched...}});
  }

  // Records one step of an operation, `node` being what the operation passed: its snapshot,
  // marks, words and citation; a step without words of its own is told by its number.
  // Tree_Release's step 1 records nothing: it keeps the leaf for step 2, which comes once the node
  // is gone. Linear in the size of the tree, as the watcher's cost says.
  void recordStep(const common::StepOf& step, const Passed& node);

  // Marks and words step `number` of `operation` in `now` with the words of its operation's
  // steps, or returns false where it has none. Logarithmic in the size of the tree.
  bool wordStep(Recording& now, const std::string& operation, int number, const Passed& node);
};

// ---- A session: the tree kept between operations ----

// How a session of orchard starts: orchard's scenario (the tree planted, its ends, the
// successor query and the deletion, the listing), or an empty tree.
struct Start {
  enum class Kind { scenario, empty };
  Kind kind = Kind::scenario;
  std::uint32_t seed = 0;             // the seed the keys are drawn with, where none is given
  std::vector<std::int32_t> keys;     // the keys given, or none for keys drawn
  std::optional<std::int32_t> query;  // the successor query given (scenario)
  std::optional<std::int32_t> victim; // the deletion given (scenario)
  bool seedFromClock = false;         // the seed is the clock's, kept so --seed replays it
  bool forLandmarks = false;          // the planting's comparisons are left out
};

// The operations an orchard session takes.
const std::vector<OperationForm>& operationForms();

// orchard's tree kept between operations: its root pointer, the nodes orchard's own plantKey
// made, and the walk of the start and of every operation applied. Each operation runs
// orchard's own function (plantKey, Tree_Search, Tree_Minimum, Tree_Maximum, Tree_Successor,
// deleteKey, Tree_Inorder) with the walk's Watcher; the ending is Tree_Release's.
class Session : public walkthrough::Session {
public:
  // Records `start` into the walk: its opening and the steps of its parts. Time as those steps.
  explicit Session(const Start& start);
  // Hands back every node still held. Linear in their number.
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::vector<OperationForm>& operations() const override { return operationForms(); }
  // The tree as it stands. Constant time.
  const orchard::fruit* tree() const { return root_; }

protected:
  // Refuses an argument that is not a 32-bit decimal integer, and an insertion into a tree of
  // mostKeys nodes. Linear in the size of the tree.
  std::string check(const Command& command) const override;
  // Records the command's operation on the tree. Time as its steps.
  void record(const Command& command) override;
  // Records Tree_Release handing back every node. Linear in the steps times the tree's size.
  void recordEnding() override;
  // Releases the tree and plants it again from the start and `applied`, with orchard's
  // operations unwatched. Time as the insertions and deletions, unwatched.
  void rebuild(const std::vector<Command>& applied) override;

private:
  // Records the parts of the start into the walk.
  void recordStart();

  Start start_;
  std::int32_t deleted_ = 0; // the key the scenario's deletion took, given or chosen
  orchard::FruitPtr root_ = nullptr;
  Watcher watcher_;
};

// Opens a session of orchard from the arguments before --then: none for orchard's scenario
// (the keys drawn with `clockSeed`) without its ending; "-" for an empty tree; S and D, --seed
// N or --keys K... for the scenario on those keys. Refuses what record refuses. Time as the
// start's steps.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

// Opens a session as `open` does from a start that no --then follows, which refuses "-" as
// orchard's walk always has. Time as the start's steps.
Opened openWhole(const std::vector<std::string>& start, std::uint32_t clockSeed);

// Reads orchard's arguments ([--seed N] [S [D]], or [S [D]] --keys K..., then --then and the
// operations) and records its walk, every step of it, or refuses them: the session of the start
// (the scenario whole where no --then is given), each operation applied, then the release.
// Without a seed or keys the walk takes `clockSeed`. Time proportional to the number of steps
// times the size of the tree.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

// Records the walk as record does, but without the comparisons of each insertion on its way
// down, which the landmarks are written without: linear in the insertions, not in the depths
// they go down to, times the size of the tree.
Recorded recordForLandmarks(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace walkthrough::orchard_walk
