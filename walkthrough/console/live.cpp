// Working a structure at the console one operation at a time (live.hpp).
#include "walkthrough/console/live.hpp"

#include "walkthrough/console/lines.hpp"
#include "walkthrough/console/quiz.hpp"

#include <algorithm>
#include <cstddef>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

namespace {

// The most characters a command typed at the live prompt may have: an operation's name and its
// argument, with room to spare.
constexpr std::size_t longestCommand = 60;

// Draws the steps of `walk` from position `from` on: every step with `everyStep`, else the
// landmarks, each numbered in the walk as it stands now. Linear in the steps drawn and the size
// of their drawings.
void drawFrom(std::ostream& out, StepDrawing drawStep, const Walk& walk, std::size_t from,
              bool everyStep) {
  const StepNumbers numbers(walk);
  for (std::size_t at = from; at < walk.steps.size(); ++at) {
    if (everyStep || walk.steps[at].landmark) {
      writeStep(out, drawStep, walk, numbers, at, !everyStep);
    }
  }
}

// Returns the words of `line`, split at spaces. Linear in its length.
std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> read;
  for (std::string word; words >> word;) {
    read.push_back(word);
  }
  return read;
}

// Returns whether `line` is printable ASCII, short enough to be a command. Linear in its length.
bool typable(const std::string& line) {
  return line.size() <= longestCommand &&
         std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c < 127; });
}

// Applies the command typed on `line` to `session` and draws its steps, or writes the one line
// that says why it is refused, changing nothing. Linear in the steps it adds and their drawing.
void applyTyped(std::ostream& out, StepDrawing drawStep, Session& session, const std::string& line,
                bool everyStep) {
  const std::vector<std::string> words = wordsOf(line);
  if (!typable(line) || words.size() > 2) {
    say(out, "Unknown command " + echoed(line) +
                 ": type an operation and its argument, h for the list.");
    return;
  }
  const std::size_t from = session.walk().steps.size();
  const std::string refusal =
      session.apply(Command{words[0], words.size() == 2 ? words[1] : std::string()});
  if (!refusal.empty()) {
    say(out, "Refused, nothing changed: " + refusal + ".");
    return;
  }
  drawFrom(out, drawStep, session.walk(), from, everyStep);
}

// Takes the last operation of `session` back and draws the structure as it was before it, or
// says there is none. Linear in the steps kept, plus a rebuild.
void undoLast(std::ostream& out, StepDrawing drawStep, Session& session) {
  if (session.commands().empty()) {
    say(out, "There is no operation to undo.");
    return;
  }
  const std::string undone = commandText(session.commands().back());
  session.undo();
  const Walk& walk = session.walk();
  say(out, "Undone: " + undone + ". The structure is as it was before it:");
  if (!walk.steps.empty()) {
    writeStep(out, drawStep, walk, StepNumbers(walk), walk.steps.size() - 1, true);
  }
}

} // namespace

std::string liveHelp(const Session& session) {
  std::ostringstream help;
  help << "The operations, one a line, each with its argument where it takes one:" << std::endl;
  for (const OperationForm& form : session.operations()) {
    std::string typed = "  " + form.name + (form.argument.empty() ? "" : " " + form.argument);
    typed.resize(std::max<std::size_t>(typed.size() + 2, 24), ' ');
    help << typed << form.help << std::endl;
  }
  help << "  u                     takes the last operation back" << std::endl
       << "  h                     shows this list" << std::endl
       << "  q                     ends the walk, releasing what is left" << std::endl;
  return help.str();
}

int liveThrough(std::istream& in, std::ostream& out, StepDrawing drawStep, Session& session,
                bool everyStep) {
  writeOpening(out, session.walk());
  drawFrom(out, drawStep, session.walk(), 0, everyStep);
  for (;;) {
    // 1. The prompt, written out before the wait.
    prompt(out, livePrompt);
    // 2. One command from one line; the end of the input ends the walk.
    std::string line;
    if (!std::getline(in, line)) {
      out << std::endl;
      break;
    }
    out << std::endl;
    // 3. Help, undo, the end, or an operation applied and drawn.
    const std::string command = trimmed(line);
    if (command == "q") {
      break;
    }
    if (command == "h" || command.empty()) {
      out << liveHelp(session);
    } else if (command == "u") {
      undoLast(out, drawStep, session);
    } else {
      applyTyped(out, drawStep, session, command, everyStep);
    }
  }
  // 4. The ending: the release of what the structure still holds, drawn like any operation.
  const std::size_t from = session.walk().steps.size();
  session.finish();
  drawFrom(out, drawStep, session.walk(), from, everyStep);
  out << std::flush;
  return 0;
}

} // namespace walkthrough
