// The walkthrough of chainwalk: the list as linkInOrder links it (chainwalk's five cells, or the
// values the learner gives, in their order), each cell shown at its address with its value and
// its next link; the recursive count and print; then every level of delete_recursive: the cell
// each level is given on the way down, and on the way back up the cell it releases, the
// program's own trace line by line, and what is left of the list.
//
// The walk is recorded through chainwalk's own operations, watched step by step: linkInOrder
// links the cells, count_list_recursive and print_list_recursive give their
// results, and delete_recursive reports every level. A released cell is never read: the
// watcher is told its address as a number only, and what the walk shows of it (the value it
// held) was read while it was still held.
//
// A snapshot holds the list as a chain part of the cells still held, with their addresses; a
// link to a released cell is `elsewhere`. Beside it, the cells released so far (a memory part,
// in list order: they are always the tail of the list, since the last cell goes first), and
// where it matters the new cell not yet linked, or the level of delete_recursive at work.
#pragma once

#include "chainwalk/chainwalk.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough {

namespace chainwalk_walk {

// The names of the parts of a snapshot.
inline const char* const listName = "list";
inline const char* const releasedName = "released";
inline const char* const newCellName = "new cell";
inline const char* const levelName = "level";

// The header whose operations the walk cites.
inline const char* const header = "chainwalk/chainwalk.hpp";

// The most values a learner's list takes. Every function of chainwalk goes one call deeper for
// each cell, and the walk records about five steps a cell, each with a snapshot of the list, so
// its size grows with the square of the count; 99 cells stay far from any call stack's limit.
inline constexpr std::size_t mostValues = 99;

// --- The snapshot ---

// A cell as the walk read it while it was held: where it was and what it held.
struct Known {
  std::uintptr_t address;
  std::int32_t value;
};

// --- The watcher ---

// What the walk knows while it records: the list's head, the cells given to the levels of
// delete_recursive (read while they were held), the cells released so far, and the steps.
// It is the watcher of linkInOrder and of delete_recursive; it only reads the list.
struct Watcher {
  Walk walk;
  const common::node* head = nullptr;
  std::vector<Known> released; // in list order: the last cell of the list comes last
  std::vector<Known> given;    // the cell each level was given, deepest last
  int depth = 0;               // the level of delete_recursive at work (0: none)

  // Returns the snapshot of the list and the released cells, and `more` parts after them.
  // Linear in the length of the list.
  Snapshot snapshot(const std::vector<Part>& more = {}) const;

  // Records one step.
  void record(const common::StepOf& step, std::vector<Part> more, std::vector<Mark> marks,
              const std::string& words, bool landmark);

  // linkInOrder: after step 1 the new cell is made, after step 2 it is linked. Linear in the
  // length of the list.
  void operator()(const common::StepOf& step, const common::node* first, const common::node* cell);

  // Opens the operation `operation`, titled by its name, on the list as it is now, its heading
  // saying `asked`. Linear in the length of the list.
  void open(const char* operation, const std::string& asked);

  // delete_recursive, step 1: the level is given `cell`, still held. Constant time, besides
  // the snapshot.
  void operator()(const common::StepOf& step, const common::node* cell);

  // delete_recursive, steps 2, 3 and 4: the level given `address` has met the end, has
  // released its cell, or has written its trace and returns. Reads no released cell.
  void operator()(const common::StepOf& step, std::uintptr_t address);
};

// --- Recording the walk ---

// Records the walk of chainwalk on the values given, or on chainwalk's own list without any:
// the cells linked, counted (the count is asked first), printed and released; a lone "-" walks
// the empty list. Refuses an argument that is not a 32-bit decimal integer, more than
// mostValues of them, and a "-" among them. Linear in the length of the list (quadratic for the
// snapshots, one per step). Every cell is handed back by delete_recursive.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

// --- One operation at a time ---

// A session of chainwalk: the list as linkInOrder linked it, kept between operations. It takes
// link V (a new cell at the end of the list), count, print and release (delete_recursive, which
// leaves the list empty); its ending is delete_recursive, as the walk's. Each new cell is made
// by linkInOrder, as a list of one cell of its own, and joined to the last cell of the list held,
// as linkInOrder's step 2 joins each later cell. The destructor hands back every cell still
// held.
class Session : public walkthrough::Session {
public:
  // Records the start: the cells of `values` linked, counted and printed. Linear in their
  // number (quadratic for the snapshots).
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
  // Hands back every cell held, recording nothing. Linear in the length of the list.
  void releaseSilently();
  // Links a cell holding `value` at the end of the list held, through linkInOrder, and returns
  // it; `watch` sees linkInOrder's step 1 as it comes, and step 2 once the cell is joined.
  // Linear in the length of the list.
  template <typename Watch> common::node* linkAtEnd(std::int32_t value, Watch&& watch);

  std::vector<std::int32_t> start_;
  common::node* head_ = nullptr;
  Watcher watcher_;
};

// Opens a session of chainwalk from the arguments of its start, read as record reads them (none:
// chainwalk's own list; "-": the empty list), recording its cells linked, counted and printed;
// or refuses them as record does. The seed is not used.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

} // namespace chainwalk_walk

} // namespace walkthrough
