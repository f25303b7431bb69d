// The walkthrough of ringsort: the first ring as insertAtFirst builds it at the front, then both
// rings after every round of selectionSort (the smallest value appended to the second ring and
// removed from the first), so that the result, which the program keeps in memory, is seen.
//
// The walk is recorded through ringsort's own operations, watched step by step: insertAtFirst
// and the linkBeforeHead it calls put each value (ringsort::scenario, or the values the learner
// gives, in their order) into ring 1, and one call
// of selectionSort does every round, its comparisons, the insertAtEnd and the remove of each
// round included; release then hands the cells of ring 2 back. A cell that remove takes out is
// shown beside the rings (read while it was still held) until it is released. Each comparison
// of the scan marks the cell compared and the cell of the smallest value so far, which
// selectionSort keeps as a value only: the walk follows which cell it came from.
#pragma once

#include "ringsort/ringsort.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

namespace ringsort_walk {

// The names of the parts of a snapshot: the two rings, then the cell remove has taken out
// (only while there is one).
inline const char* const ring1Name = "ring 1";
inline const char* const ring2Name = "ring 2";
inline const char* const takenOutName = "taken out";

// The header whose operations the walk cites.
inline const char* const header = "ringsort/ringsort.hpp";

// The most values a learner's ring takes. The sort compares each remaining cell once a round,
// so the walk records about n * n / 2 steps for n values, each with a snapshot of the rings of
// n cells: its size grows with the cube of the count. 50 values make some 1500 steps and record
// in a fraction of a second; 99 would take ten times as long.
inline constexpr std::size_t mostValues = 50;

// Returns "the cell of V" for the value `value`.
std::string cellOf(std::int32_t value);

// --- The watcher ---

// Where the walk reads the rings: the two heads where the program keeps them, and the cell
// remove has taken out (read while it was held), until it is released.
struct Rings {
  common::node* const* head1 = nullptr;
  common::node* const* head2 = nullptr;
  std::optional<Cell> takenOut;

  // Returns the snapshot of both rings, and of the cell taken out when there is one. Linear in
  // the lengths of the rings.
  Snapshot snapshot() const;

  // Returns the mark `touch` of `cell` in the ring that holds it, or nothing. Linear in the
  // lengths of the rings.
  std::optional<Mark> markOf(Touch touch, const common::node* cell) const;

  // Returns the name of the ring that holds `cell`. Linear in the lengths of the rings.
  std::string ringOf(const common::node* cell) const;
};

// What the walk knows while it records: the rings, the round of the sort and the smallest
// value so far of its scan (and the cell it came from), and the steps. It watches every
// operation of ringsort the walk calls; it only reads the rings.
struct Watcher {
  Walk walk;
  Rings rings;
  bool sorting = false;      // selectionSort is at work (so linkBeforeHead is insertAtEnd's)
  int round = 1;             // the round of selectionSort at work
  bool scanning = false;     // a comparison of this round's scan has been recorded
  std::int32_t smallest = 0; // the smallest value the scan has seen so far
  // The cell that value came from: the head, or the first cell of the scan to hold a value
  // smaller than every one before it, as selectionSort takes a value only when it is smaller.
  const common::node* smallestCell = nullptr;
  std::vector<std::int32_t> rounds; // the value each round moved, as selectionSort reported it

  // Records one step with those of `marks` that were found.
  void record(const common::StepOf& step, const std::vector<std::optional<Mark>>& marks,
              const std::string& words, bool landmark = false);

  // Returns the operation that called linkBeforeHead.
  std::string inserting() const { return sorting ? "insertAtEnd" : "insertAtFirst"; }

  // linkBeforeHead steps 2 and 4, insertAtFirst step 2: the cell touched. The landmark is
  // insertAtFirst's.
  void operator()(const common::StepOf& step, const common::node* cell);

  // linkBeforeHead step 3: the last cell and the new cell it now leads to; remove steps 2 and
  // 4: the cell taken out and the cell linked past it (null when the ring is left empty).
  void operator()(const common::StepOf& step, const common::node* first,
                  const common::node* second);

  // remove step 5: the cell taken out is released; the walk shows what it read of it before.
  void operator()(const common::StepOf& step);

  // selectionSort step 1: the cell compared and the smallest value so far, after the
  // comparison; the step marks the cell compared, and the cell of that value as the smallest.
  void operator()(const common::StepOf& step, const common::node* compared, std::int32_t min);

  // selectionSort step 3: the round has moved `min` from ring 1 to ring 2. The step asks
  // which value that is.
  void operator()(const common::StepOf& step, std::int32_t min);

  // Opens the operation `operation` titled `title` on the rings as they are now, its heading
  // saying `asked`. Linear in the lengths of the rings.
  void open(const std::string& title, const std::string& asked, const char* operation);

  // Opens the next round of selectionSort, where ring 1 still holds a cell to move. Linear in
  // the lengths of the rings.
  void openRound();
};

// --- Recording the walk ---

// Records the walk of ringsort on the values given, or on ringsort's own without any: each put
// at the front of ring 1, then sorted by selection into ring 2, which is then released; a lone
// "-" walks the empty rings, where selectionSort makes no round. Refuses an argument that is
// not a 32-bit decimal integer, more than mostValues of them, and a "-" among them. Quadratic
// in the length of the ring, as the sort is, and as much again for the snapshots. Every cell is
// handed back.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

// --- One operation at a time ---

// A session of ringsort: the two rings, kept between operations. Its start is the walk's up to
// the release (each value put at the front of ring 1, then the sort into ring 2); it takes front
// V (insertAtFirst into ring 1), end V (insertAtEnd into ring 1), remove V (the first cell of
// ring 1 holding V) and sort (selectionSort of ring 1 to the end of ring 2); its ending is the
// release of both rings, as the walk's. The destructor hands back every cell still held.
class Session : public walkthrough::Session {
public:
  // Records the start on `values`. Quadratic in their number, as the sort is.
  explicit Session(std::vector<std::int32_t> values);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::vector<OperationForm>& operations() const override;

protected:
  std::string check(const Command& command) const override;
  void record(const Command& command) override;
  void recordEnding() override;
  void rebuild(const std::vector<Command>& applied) override;

private:
  std::vector<std::int32_t> start_;
  common::node* head1_ = nullptr;
  common::node* head2_ = nullptr;
  Watcher watcher_;
};

// Opens a session of ringsort from the arguments of its start, read as record reads them (none:
// ringsort's own values; "-": empty rings), recording the inserts and the sort; or refuses them
// as record does. The seed is not used.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

} // namespace ringsort_walk

} // namespace walkthrough
