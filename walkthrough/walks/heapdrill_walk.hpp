// The walkthrough of heapdrill: the array min-heap after each operation of a script, each
// insertion of a value and each removal of the smallest element, with the exchanges of each
// sift. Without a script the walk is heapdrill's worked example: 4 9 1 7 3 inserted, then one
// removal. The console's text of the recorded steps (the slots with their numbers and, up to 31
// elements, the tree those slots form) is console/heapdrill_text.hpp.
//
// The walk is recorded through heapdrill's own insert and remove: a Watcher passed to them makes
// a step of every store, every exchange of swim and sink and every comparison that stops a sift,
// with a snapshot of the slots just after it. The sentence that sums up each whole operation
// (its landmark) is composed from those steps alone, and so is the question a quiz asks before
// it: the slot an inserted value comes to rest in, the value a removal answers (what remove
// returned) and, on the step where sink stops, the slot the moved element comes to rest in.
#pragma once

#include "common/trace.hpp"
#include "heapdrill/heapdrill.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough::heapdrill_walk {

// The header whose operations the walk of heapdrill takes.
inline const char* const header = "heapdrill/heapdrill.hpp";

// A heap part: slots[i] is slot i, slot 0 the sentinel, slots 1 to n the elements.

// Returns the number of elements of a heap part: its slots but slot 0. Constant time.
inline std::int32_t elementsOf(const Part& part) {
  return static_cast<std::int32_t>(part.slots.size()) - 1;
}

// Returns the value of slot `slot` of a heap part. Constant time.
inline std::int32_t slotOf(const Part& part, std::int32_t slot) {
  return part.slots[static_cast<std::size_t>(slot)];
}

// ---- The watcher ----

// The watcher heapdrill's insert and remove are given by the walk: after each numbered step it
// appends to the walk a step with a snapshot of the heap, the marks of the slots the step
// compared or exchanged, its words and its citation. It only reads the heap. Each step costs a
// copy of the slots, linear in the number of elements.
struct Watcher {
  Walk* walk; // the walk the steps are appended to

  // Records the step `step`, which touched the slots `slots` (none, one or two). Linear in the
  // number of elements.
  template <typename... Slots> void operator()(const common::StepOf& step, Slots... slots) {
    recordStep(step, std::vector<std::int32_t>{static_cast<std::int32_t>(slots)...});
  }

  // Returns a step of `step` holding the heap as it is now, without marks or words: an
  // operation's heading, or its landmark. Linear in the number of elements.
  Step taken(const common::StepOf& step) const;

  // Returns the heap as the last step recorded left it, or null before the first step.
  // Constant time.
  const Part* lastHeap() const;

  // Records the step `step` of heapdrill, which touched the slots `touched`: an exchange or the
  // comparison that stops a sift marks both slots, a store the slot given its value. Linear in
  // the number of elements.
  void recordStep(const common::StepOf& step, const std::vector<std::int32_t>& touched);
};

// ---- Recording a script ----

// One command of a script of heapdrill's walk: insert a value, or remove the smallest element.
struct HeapCommand {
  bool removes = false;   // remove the smallest element, rather than insert
  std::int32_t value = 0; // the value an insertion inserts
};

// Records a script of heapdrill's walk: from an emptied heap, each command in order, an
// insertion through heapdrill::insert or a removal through heapdrill::remove, every step of
// both recorded by a Watcher and each whole operation followed by its landmark. The
// landmark of an insertion asks where the value comes to rest (in a heap of more than one
// element), that of a removal what remove answers: the sentinel on an empty heap. A script of
// more insertions than the heap holds at once walks insert's refusal. Each step copies the
// slots, so the walk takes time and room proportional to the number of steps (at most 11 for
// each command) times the number of elements.
Walk recordScript(const std::vector<HeapCommand>& script);

// ---- The session ----

// A session of heapdrill's walk: the heap as the start and the commands applied left it, and
// the walk of them. The heap is heapdrill's program-wide array, so the session holds it while
// it records: a session whose heap another session's walk has used since is rebuilt first, from
// its start and its commands, recording nothing. Its operations are insert VALUE and remove; an
// insertion into the full heap is walked as insert refuses it, a removal from the empty heap as
// remove answers the sentinel, and only a VALUE that is not a 32-bit decimal integer is refused.
// The walk has no ending: heapdrill takes nothing from the free store.
class Session : public walkthrough::Session {
public:
  // Opens the session on a heap emptied by heapdrill::reset, recording the walk's opening and
  // then each command of `start` as recordScript does. As the start's recording costs.
  explicit Session(std::vector<HeapCommand> start);
  // Lets the heap go, to be rebuilt by the next session that records. Constant time.
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // insert VALUE and remove, in that order. Constant time.
  const std::vector<OperationForm>& operations() const override;

protected:
  // Refuses an insertion's VALUE that is not a 32-bit decimal integer. Linear in its length.
  std::string check(const walkthrough::Command& command) const override;
  // Records an insertion or a removal, as recordScript records one: at most 11 steps, each a
  // copy of the slots.
  void record(const walkthrough::Command& command) override;
  // Records nothing: the walk of heapdrill has no ending.
  void recordEnding() override;
  // Empties the heap with heapdrill::reset, then inserts and removes as the start and `applied`
  // say, through heapdrill's own operations unwatched. Linear in the array, plus log n a command.
  void rebuild(const std::vector<walkthrough::Command>& applied) override;

private:
  // Rebuilds the heap from the start and the first `count` of `applied`, and holds it. Linear
  // in the array, plus log n a command.
  void replay(const std::vector<walkthrough::Command>& applied, std::size_t count);
  // Records `command`'s operation, its steps, its landmark and its question. At most 11 steps,
  // each a copy of the slots.
  void recordCommand(const HeapCommand& command);

  std::vector<HeapCommand> start_;
  Watcher watcher_;
};

// Opens a session of heapdrill's walk from the arguments of its start: none for the worked
// example (its five insertions and its removal), a lone "-" for an empty heap, else a script
// read as record reads it (a value inserts it, "-" removes the smallest). Refuses the start as
// record refuses a script. Linear in the arguments, then as the start's recording.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

// Reads the arguments of heapdrill's walk, a script, and records it: each value inserts it and
// each "-" removes the smallest element; none walk the worked example. After thenWord come
// commands (insert VALUE, remove) applied to the heap the script before it left: the session
// that open makes of that start, each command applied in turn. A lone "-" without thenWord is
// today's removal from the empty heap (the empty start, then remove). An insertion into a heap
// that already holds 999 values walks insert's refusal, as heapdrill's insert makes it, and the
// script goes on. Refuses an argument that is neither a value nor "-", and a script of more
// than script_walk::mostCommands, before and after thenWord together, before anything is
// recorded. Linear in the number of arguments,
// then as recordScript.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace walkthrough::heapdrill_walk
