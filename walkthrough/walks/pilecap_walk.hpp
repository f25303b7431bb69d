// The walkthrough of pilecap: its capped linked stack after each command of a script, a push of
// a value or a pop, and after the cells left are handed back. Without a script the walk is
// pilecap's own scenario: 2, 6, 1 and 9 pushed, then the pop that answers 9. The stack and the
// operations are pilecap's own: the walk passes a watcher to push, pop and releaseAll and
// records each step they report, a new cell linked to the old top and then made the top, a top
// cell unlinked and then released, a push that a full stack drops, a pop of the empty stack. The
// last step of each operation is its landmark; a pop's landmark carries the question a quiz
// asks, what pop answers.
#pragma once

#include "common/cells.hpp"
#include "common/trace.hpp"
#include "pilecap/pilecap.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough {

namespace pilecap_walk {

// The header whose operations the walk of pilecap cites.
inline const char* const header = "pilecap/pilecap.hpp";

// What the help says of the walk of pilecap, its capacity read from the program.
inline const std::string summary =
    "capped linked stack of " + std::to_string(pilecap::capacity) + ": VALUE pushes, pop pops";

// The watcher the walk passes to pilecap's operations: after each step it records the stack
// `stk` as part 0 ("stack") and, while push or pop holds a cell off the stack, that cell as part
// 1 ("cell"), with the marks, the words and the citation of the step. It only reads the cells,
// and never one already released. Each call is linear in the size of the stack.
struct Watcher {
  const pilecap::stack* stk;
  std::vector<Step>* steps;
  std::int32_t unlinkedValue = 0; // what the cell pop unlinked last held, for its release

  // Returns a step of `step` holding the stack as it is now, without marks or words.
  Step taken(const common::StepOf& step) const;

  // Records a step that touched `cell`: push's new cell, linked to the old top (step 2) and
  // then made the top (step 3), or the top cell that pop unlinked (step 2).
  void operator()(const common::StepOf& step, const common::node* cell);

  // Records a step that left no cell to read: a push dropped by a full stack (step 1), a pop
  // of an empty stack (step 1), or the release of the cell pop unlinked (step 3), drawn from
  // the value it held.
  void operator()(const common::StepOf& step);
};

// One command of a script of pilecap's walk: push a value, or pop.
struct StackCommand {
  bool pops = false;      // pop, rather than push
  std::int32_t value = 0; // the value a push pushes
};

// Returns pilecap's scenario as a script: a push of each value, then one pop, as its main does.
// Linear in the number of values.
std::vector<StackCommand> scenarioScript();

// A session of pilecap's walk: the stack the session made (its header and its cells, as pilecap
// makes them) as the start and the commands applied left it, and the walk of them. Its
// operations are push VALUE and pop; a push onto the full stack is walked as pilecap drops it, a
// pop of the empty stack as it answers -1, and only a VALUE that is not a 32-bit decimal integer
// is refused. The ending is the release of the cells left through pilecap::releaseAll.
class Session : public walkthrough::Session {
public:
  // Makes the stack's header and records the walk's opening, its initialize and then each
  // command of `start`; `scenario` tells the program's own scenario, whose pop the program
  // writes. Constant time a step: the stack holds at most 8 cells.
  Session(const std::vector<StackCommand>& start, bool scenario);
  // Hands back every cell still on the stack, and its header. Linear in the cells.
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // push VALUE and pop, in that order. Constant time.
  const std::vector<OperationForm>& operations() const override;

protected:
  // Refuses a push's VALUE that is not a 32-bit decimal integer. Linear in its length.
  std::string check(const walkthrough::Command& command) const override;
  // Records a push or a pop, its steps and its landmark (a pop's asks what it answers).
  void record(const walkthrough::Command& command) override;
  // Records the release of the cells left, through pilecap::releaseAll.
  void recordEnding() override;
  // Hands back the cells on the stack, then pushes and pops as the start and `applied` say,
  // through pilecap's own operations unwatched. Linear in the commands.
  void rebuild(const std::vector<walkthrough::Command>& applied) override;

private:
  // Records `command`: a push through pilecap::push or a pop through pilecap::pop; `scenario`
  // tells a pop of the program's own scenario.
  void recordCommand(const StackCommand& command, bool scenario);

  std::vector<StackCommand> start_;
  pilecap::stack* stk_;
  Watcher watcher_;
};

// Opens a session of pilecap's walk from the arguments of its start: none for pilecap's own
// scenario, a lone "-" for an empty stack, else a script read as record reads it (a value pushes
// it, "pop" pops). Refuses the start as record refuses a script. Linear in the arguments.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

// Reads the arguments of pilecap's walk, a script, and records it: each value pushes it and each
// "pop" pops; none walk pilecap's own scenario, 2 6 1 9 pushed and one pop, and so do those
// commands given one by one (the walk is the program's own, and says what it writes). After
// thenWord come commands (push VALUE, pop) applied to the stack the script before it left: the
// session that open makes of that start, each command applied in turn, then the release. Refuses
// an argument that is neither (a lone "-" too, without thenWord), and a script of more than
// script_walk::mostCommands, before and after thenWord together, before anything is recorded.
// Linear in the number of arguments, then in the steps of the script, each linear in the size of
// the stack.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

} // namespace pilecap_walk

} // namespace walkthrough
