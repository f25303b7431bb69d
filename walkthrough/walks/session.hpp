// A session: a program's structure kept as it stands between operations, so that a learner can
// apply the program's operations one at a time (at the console's live prompt, in the page) and
// take the last one back. The session owns its walk: each command it applies appends the steps
// that command's operations took, recorded through the program's own functions as every walk
// is, and undo takes them off again. A whole sequence given at once (after --then) is the same
// session with each command applied in turn, so both give the same steps.
//
// Each walk with operations of its own derives a session (orchard_walk::Session, ...) that keeps
// its program's structure and supplies four things: the operations it takes, the check of a
// command (which refuses it before anything changes), the recording of a command's steps, and
// the rebuilding of the structure from its start and a list of commands, recording nothing
// (through the programs' default watcher, which does nothing, so a rebuild costs what the bare
// operations cost). Undo rebuilds from the commands left, rather than keeping a copy of the
// structure after every command: the programs' structures are their raw cells, and a copy of
// them would be a second implementation of each.
#pragma once

#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// One operation a session takes, as the help, the live prompt and the page's controls show it.
struct OperationForm {
  std::string name;     // the word that asks for it: "insert"
  std::string argument; // what it takes, as the help names it ("KEY"), or "" where it takes none
  std::string help;     // what it does, in one line of at most 50 columns
};

// One command: an operation's name, and its argument as typed ("" where it takes none).
struct Command {
  std::string name;
  std::string argument;
};

// Returns the command as it is typed: "insert 35", or "pop". Constant time.
std::string commandText(const Command& command);

// Returns the line that refuses `argument`, a command's argument that is not a 32-bit decimal
// integer: "\"x\" is not a 32-bit decimal integer", quoted as the command line quotes it.
// Linear in its length.
std::string notANumber(const std::string& argument);

// The word that ends a walk's start on the command line and opens its sequence of commands:
// `walkthrough orchard - --then insert 5 insert 3 delete 5`.
inline const char* const thenWord = "--then";

// A program's arguments split at thenWord: the start's arguments before it, and the commands
// after it, each an operation's name followed by its argument where the operation takes one.
struct Sequence {
  std::vector<std::string> start;
  bool given = false; // whether thenWord was given (with no command after it, too)
  std::vector<Command> commands;
  std::string refusal; // empty when the arguments are taken
};

// Splits `args` at thenWord and reads the commands after it against `operations`: a word that
// names no operation, an operation's argument missing, or more than `mostCommands` commands is
// refused, the line starting with `program` and a colon. The commands' arguments are checked by the
// session, when each is applied. Linear in the number of arguments.
Sequence readSequence(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<OperationForm>& operations, std::size_t mostCommands);

class Session {
public:
  virtual ~Session() = default;

  // The walk so far: the start, then the steps of every command applied and not taken back,
  // then the ending where finish() recorded it. Constant time.
  const Walk& walk() const { return walk_; }

  // Moves the walk out, for a walk recorded whole: the session is then only to be destroyed.
  // Constant time.
  Walk takeWalk() { return std::move(walk_); }

  // The commands applied and not taken back, in order. Constant time.
  const std::vector<Command>& commands() const { return commands_; }

  // The operations the session takes, in the order the help lists them.
  virtual const std::vector<OperationForm>& operations() const = 0;

  // Applies `command` to the structure as it stands and appends its steps to the walk, returning
  // "", or refuses it with one line saying what is wrong (without the prefix "walkthrough: ")
  // and changes nothing. After finish(), the ending is taken back first and recorded again after
  // the command. As the command's own recording costs, plus a rebuild where an ending is taken
  // back.
  std::string apply(const Command& command);

  // Takes the last command applied back: its steps leave the walk and the structure is rebuilt
  // as the start and the commands before it left it. Returns false, changing nothing, where no
  // command was applied. Linear in the steps it drops, plus a rebuild.
  bool undo();

  // The number of steps at the front of the walk that the last apply, undo or finish left as
  // they were (all of them after a refusal): a page that shows the walk keeps those and draws
  // the rest afresh. Constant time.
  std::size_t stepsKept() const { return kept_; }

  // Records the walk's ending (the program's release of its cells before exit, where it has
  // one), once; the walk of a whole sequence ends with it. Idempotent.
  void finish();
  bool finished() const { return ending_.has_value(); }

protected:
  // Returns why `command` is refused by the structure as it stands ("orchard's walk holds at most
  // 99 keys", "\"x\" is not a 32-bit decimal integer"), or "" where it is taken. Changes nothing.
  virtual std::string check(const Command& command) const = 0;
  // Applies a command that check() took, recording its steps into walk_.
  virtual void record(const Command& command) = 0;
  // Records the ending into walk_.
  virtual void recordEnding() = 0;
  // Puts the structure back as the start and then `applied` left it, recording nothing; any
  // cells it holds now are handed back first.
  virtual void rebuild(const std::vector<Command>& applied) = 0;

  Walk walk_;

private:
  // Where the walk stood before a command, or before the ending.
  struct Place {
    std::size_t steps = 0;
    std::size_t operations = 0;
  };
  // Returns where the walk stands now. Constant time.
  Place here() const;
  // Takes the walk back to `place`, its later steps and operations dropped. Linear in them.
  void truncate(const Place& place);
  // Takes the ending back and rebuilds the structure from the commands applied.
  void unfinish();

  std::vector<Command> commands_;
  std::vector<Place> before_; // before_[i]: where the walk stood before commands_[i]
  std::optional<Place> ending_;
  std::size_t kept_ = 0;
};

// A session opened from a start, or the line refusing the start's arguments (one line, as a
// Recorded's refusal).
struct Opened {
  std::unique_ptr<Session> session;
  std::string refusal;
};

// Opens a program's session from the arguments of its start (those before thenWord: none for
// the program's own scenario, "-" for an empty structure, else the keys or values given, as
// each walk reads them), recording the start's steps; `clockSeed` is the seed of a start that
// draws keys and is given none.
using Opener = Opened (*)(const std::vector<std::string>& start, std::uint32_t clockSeed);

// Opens the session of a program's whole arguments: the session `open` makes of the start, each
// command after thenWord applied in turn, not finished; or the line refusing them, as
// recordSequence refuses. As the session's recording costs.
Opened openSequence(const std::string& program, const std::vector<std::string>& args,
                    std::uint32_t clockSeed, Opener open, std::size_t mostCommands);

// Records the walk of a program's whole arguments: the session `open` makes of the start, each
// command after thenWord applied in turn, then the ending. Refuses a bad start, a bad sequence
// or a command the session refuses, with the line that says why ("orchard: insert x: ..."), so
// nothing is drawn of a walk refused. As the session's recording costs.
Recorded recordSequence(const std::string& program, const std::vector<std::string>& args,
                        std::uint32_t clockSeed, Opener open, std::size_t mostCommands);

} // namespace walkthrough
