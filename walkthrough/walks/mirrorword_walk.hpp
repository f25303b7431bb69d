// The walkthrough of mirrorword: the linked stack and the linked queue of a word's letters,
// recorded step by step as mirrorword's own fillStackAndQueue and comparePairs fill and empty
// them, through its push, enqueue, pop and dequeue.
//
// The watcher those operations call after each numbered step snapshots the stack and the queue
// as Parts, marks the cell the step touched and puts the step into words. Its landmarks are the
// state after filling, after each pair compared and the verdict; the inner steps are each link
// set and each cell released. A cell that neither header reaches, just made or just unlinked,
// is a loose part of its own beside the structure it belongs to.
#pragma once

#include "mirrorword/mirrorword.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace walkthrough {

namespace mirrorword_walk {

// The header whose operations the walk cites.
inline const char* const header = "mirrorword/mirrorword.hpp";

// The word used when none is given: a palindrome.
inline const char* const defaultWord = "level";

// The names of the parts of a snapshot: the two structures, and a cell that neither header
// reaches, just made (by push or enqueue) or just unlinked (by pop or dequeue).
inline const char* const stackName = "stack";
inline const char* const queueName = "queue";
inline const char* const newCellName = "new cell";
inline const char* const unlinkedName = "unlinked";
// What the next of a loose cell names, the first cell of the structure drawn before it, as the
// words and the drawings call it.
inline const char* const topCell = "the top cell";
inline const char* const frontCell = "the front cell";

// --- The watcher ---

// The watcher that records mirrorword's walk: called by push, enqueue, pop, dequeue and
// comparePairs after each numbered step, it appends to `walk` a step holding a snapshot of the
// stack and the queue, the marks of the cell the step touched, its words and its citation. It
// only reads the cells. Each call is linear in the letters held, for the snapshot.
struct Watcher {
  const mirrorword::stackSpace* stk;
  const mirrorword::queueSpace* q;
  Walk* walk;
  std::int32_t pairs = 0;      // the pairs compared so far
  std::int32_t mismatches = 0; // those that differed
  char unlinkedLetter = 0;     // the letter of the cell pop or dequeue unlinked last
  bool comparing = false;      // comparePairs is at work
  bool pairOpen = false;       // the operation of the pair being compared is open

  // Opens the operation of the next pair at the first step of its pop, on the stack and the
  // queue as the step before left them. Linear in the letters held.
  void openPair(const common::StepOf& of);

  // Appends a step of `of` with the stack, then `loose` when `looseAfter` is 0, then the queue,
  // then `loose` when `looseAfter` is 1.
  void record(const common::StepOf& of, const std::string& words, std::vector<Mark> marks,
              bool landmark = false, const std::optional<Part>& loose = std::nullopt,
              int looseAfter = 0);

  // A step that touched one cell, alive: the new cell of push or enqueue, shown loose until it
  // is linked in, or the cell pop or dequeue has just unlinked, loose until it is released.
  void operator()(const common::StepOf& of, const mirrorword::node* cell);

  // A step that touched no cell that still lives: a dropped letter, an empty structure, a
  // released cell, or the end of the comparing, which is a landmark.
  void operator()(const common::StepOf& of);

  // The comparing of one pair: the character popped and the character dequeued.
  void operator()(const common::StepOf& of, char backwards, char forwards);
};

// --- Recording the walk ---

// Reads the arguments of mirrorword's walk, at most one word, and records the walk on it (on
// "level" without one): the word is refused for the reasons mirrorword itself gives (refusalOf),
// else fillStackAndQueue and comparePairs run on a new stack and queue with a watcher, every
// cell is released before it returns, and the questions of a quiz are put on the steps
// recorded. The seed is not used. Linear in the word for the operations, quadratic in its
// letters for the snapshots.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

// --- One operation at a time ---

// A session of mirrorword: the stack and the queue, kept between operations. Its start is the
// walk of its word (filled, then every pair compared, which empties both); it takes word W (the
// same for another word, on the stack and the queue as they stand), push L (push and enqueue one
// character) and compare (comparePairs on what they hold). It has no ending: comparePairs hands
// back the cells it takes, and the destructor those still held.
class Session : public walkthrough::Session {
public:
  // Records the start: the walk of `word`, which refusalOf passed. Linear in the word (quadratic
  // in its letters for the snapshots).
  explicit Session(std::string word);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::vector<OperationForm>& operations() const override;

protected:
  std::string check(const Command& command) const override;
  void record(const Command& command) override;
  void recordEnding() override {}
  void rebuild(const std::vector<Command>& applied) override;

private:
  // Pops and dequeues every letter held, recording nothing. Linear in their number.
  void drain();

  std::string start_;
  mirrorword::stackSpace stack_{};
  mirrorword::queueSpace queue_{};
  Watcher watcher_{&stack_, &queue_, &walk_};
};

// Opens a session of mirrorword from the arguments of its start, read as record reads them (none:
// "level"), recording the walk of that word; or refuses them as record does. The seed is not
// used.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

} // namespace mirrorword_walk

} // namespace walkthrough
