// The walkthrough of pileclone: the source stack, the turning stack and the copy at each step
// of the order-keeping copy: every value pushed from the source onto the turning stack (which
// reverses them), then popped from it onto the copy (which reverses them back). The stacks, the
// scenario and the operations are pileclone's own: the walk passes a watcher to copyStack,
// which reports each of its steps with the source and its own two stacks, s1 (the turning
// stack) and s2 (the copy it returns). The source holds pileclone's scenario, or the values the
// learner gives, pushed in their order.
#pragma once

#include "common/cells.hpp"
#include "common/trace.hpp"
#include "pileclone/pileclone.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough {

namespace pileclone_walk {

// The header whose operations the walk of pileclone cites.
inline const char* const header = "pileclone/pileclone.hpp";

// The numbers of the three parts of each snapshot of pileclone's walk.
inline constexpr int sourcePart = 0;
inline constexpr int turningPart = 1;
inline constexpr int copyPart = 2;

// The most values a learner's source takes. The walk records three steps a value, each with a
// snapshot of up to twice as many cells, so its size grows with the square of the count; 99
// values draw on a few lines a stack and record in well under a second.
inline constexpr std::size_t mostValues = 99;

// The watcher the walk passes to copyStack: after each of its steps it records the source and
// copyStack's two stacks, marks the cell just pushed (the top of s1 at step 1, of s2 at step
// 2) as linked, and keeps the address of s1 for the snapshots after the copy. Every copyStack
// step is a landmark: the walk shows each one. A step 2 asks what the pop off s1 answered: the
// value it put on top of the copy, read from the step's snapshot. It only reads. Linear in the
// sizes per call.
struct Watcher {
  std::vector<Step>* steps;
  const common::stack* turning = nullptr; // copyStack's s1, once reported

  // Records step `step` of copyStack with the source and its two stacks, s1 and s2, as they are
  // now. Linear in their sizes.
  void operator()(const common::StepOf& step, const common::stack* source, const common::stack* s1,
                  const common::stack* s2);
};

// A session of pileclone's walk: the source (its cells, as pileclone::push makes them) and
// copyStack's two stacks as the start and the commands applied left them, and the walk of them.
// The start is the program's run but its release: the source pushed, copyStack's steps, the
// copy it returns and its listing. The operations are push VALUE (onto the source), copy
// (copyStack, which releases the previous copy first) and print (printStack of the copy); a push
// past mostValues values in the source, and a VALUE that is not a 32-bit decimal integer, are
// refused. The ending is the release of the cells of the copy and of the source. copyStack's
// stacks are the program's, one pair for the run, so the session holds them while it records: a
// session whose copy another session's walk has used since is rebuilt first, recording nothing.
class Session : public walkthrough::Session {
public:
  // Records the walk's opening and the start of `values` pushed onto an empty source, copied
  // and listed. Linear in the number of values per step.
  explicit Session(std::vector<std::int32_t> values);
  // Hands back the cells of the source, and of the copy while the session holds it. Linear in
  // their number.
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // push VALUE, copy and print, in that order. Constant time.
  const std::vector<OperationForm>& operations() const override;

protected:
  // Refuses a push's VALUE that is not a 32-bit decimal integer, and a push onto a source that
  // holds mostValues values. Linear in the argument's length.
  std::string check(const walkthrough::Command& command) const override;
  // Records a push onto the source, a copy or a listing of the copy. Linear in the size of the
  // stacks per step.
  void record(const walkthrough::Command& command) override;
  // Records the release of the cells of the copy and of the source.
  void recordEnding() override;
  // Hands back the cells of the source and of the copy, then pushes and copies as the start and
  // `applied` say, through pileclone's own push and copyStack unwatched. Linear in the values
  // pushed and copied.
  void rebuild(const std::vector<walkthrough::Command>& applied) override;

private:
  // Rebuilds the stacks from the start and the first `count` of `applied`, and holds the copy.
  void replay(const std::vector<walkthrough::Command>& applied, std::size_t count);
  // Rebuilds the stacks from the start and the first `count` commands applied where another
  // session's walk used copyStack's stacks since. Constant time where it did not.
  void hold(std::size_t count);

  std::vector<std::int32_t> values_; // the start's values, pushed in order
  common::stack source_{};
};

// Opens a session of pileclone's walk from the arguments of its start, read as record reads
// them: none for pileclone's scenario, a lone "-" for an empty source, else the values pushed in
// order. Refuses them as record does. Linear in the arguments, then as the start's recording.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

// Records pileclone through the program's own operations: the source pushed from the values
// given (pileclone's scenario without any, nothing for a lone "-"), copyStack's steps, the copy
// it returns, its listing, and the release of the cells of the copy and of the source. After
// thenWord come commands (push VALUE, copy, print) applied before the release: the session that
// open makes of the start, each command applied in turn, then the release. Refuses an argument
// that is not a 32-bit decimal integer, more than mostValues of them, and a "-" among them; and
// after thenWord more than script_walk::mostCommands commands, or one the session refuses.
// Linear in the size of the source per step.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace pileclone_walk

} // namespace walkthrough
