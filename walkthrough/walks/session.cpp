/*
 * Turns the words after thenWord into commands, applies them one by one to an open session and
 * returns the recorded walk or a refusal. A session can take commands back: before_ and commands_
 * grow and shrink together, each place in before_ telling how long the walk was before the command
 * at the same index. Going back means cutting the walk to such a place and then having rebuild
 * bring the structure to match commands_. An ending sits last in the walk, so apply and undo
 * remove it first and record it again afterwards.
 */
#include "walkthrough/walks/session.hpp"

#include "common/refusal.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace walkthrough {

std::string commandText(const Command& command) {
  return command.argument.empty() ? command.name : command.name + " " + command.argument;
}

std::string notANumber(const std::string& argument) {
  return common::quoted(argument) + " is not a 32-bit decimal integer";
}

namespace {

// Returns the operation of `operations` named `name`, or null. Linear in their number.
const OperationForm* formNamed(const std::vector<OperationForm>& operations,
                               const std::string& name) {
  const auto found = std::find_if(operations.begin(), operations.end(),
                                  [&](const OperationForm& form) { return form.name == name; });
  // The pointer leads into `operations`, so it must not outlive that vector.
  return found == operations.end() ? nullptr : &*found;
}

} // namespace

Sequence readSequence(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<OperationForm>& operations, std::size_t mostCommands) {
  Sequence read;
  const auto then = std::find(args.begin(), args.end(), thenWord);
  read.start.assign(args.begin(), then);
  if (then == args.end()) {
    return read;
  }
  read.given = true;
  for (auto word = then + 1; word != args.end(); ++word) {
    const OperationForm* form = formNamed(operations, *word);
    if (form == nullptr) {
      read.refusal = program + ": no operation \"" + *word + "\" after " + thenWord;
      break;
    }
    Command command{*word, ""};
    if (!form->argument.empty()) {
      if (word + 1 == args.end()) {
        read.refusal = program + ": " + *word + " needs " + form->argument;
        break;
      }
      // The next word is taken as it is, even if it is an operation's name or thenWord again; its
      // value is judged later, by apply.
      command.argument = *++word;
    }
    // Tested before the push, so exactly mostCommands are accepted: with a bound of 2, the third
    // command is refused.
    if (read.commands.size() == mostCommands) {
      read.refusal = program + ": at most " + countOf(mostCommands, "operation") + " " +
                     (mostCommands == 1 ? "is" : "are") + " taken after " + thenWord;
      break;
    }
    read.commands.push_back(command);
  }
  if (!read.refusal.empty()) {
    read.commands.clear();
  }
  return read;
}

Opened openSequence(const std::string& program, const std::vector<std::string>& args,
                    std::uint32_t clockSeed, Opener open, std::size_t mostCommands) {
  const auto then = std::find(args.begin(), args.end(), thenWord);
  // The start is opened before the sequence is read, because the session supplies the operations
  // the sequence is read against.
  Opened opened = open(std::vector<std::string>(args.begin(), then), clockSeed);
  if (!opened.session) {
    return opened;
  }
  Session& session = *opened.session;
  const Sequence sequence = readSequence(program, args, session.operations(), mostCommands);
  if (!sequence.refusal.empty()) {
    return Opened{nullptr, sequence.refusal};
  }
  for (const Command& command : sequence.commands) {
    const std::string refusal = session.apply(command);
    if (!refusal.empty()) {
      return Opened{nullptr, program + ": " + commandText(command) + ": " + refusal};
    }
  }
  return opened;
}

Recorded recordSequence(const std::string& program, const std::vector<std::string>& args,
                        std::uint32_t clockSeed, Opener open, std::size_t mostCommands) {
  Opened opened = openSequence(program, args, clockSeed, open, mostCommands);
  if (!opened.session) {
    return refused(opened.refusal);
  }
  opened.session->finish();
  Recorded recorded;
  recorded.walk = opened.session->takeWalk();
  return recorded;
}

std::string Session::apply(const Command& command) {
  const OperationForm* form = formNamed(operations(), command.name);
  if (form == nullptr) {
    return "no operation \"" + command.name + "\"";
  }
  // True when just one of the two is empty: an argument given but not wanted, or wanted but
  // missing.
  if (form->argument.empty() != command.argument.empty()) {
    return form->argument.empty() ? command.name + " takes nothing after it"
                                  : command.name + " needs " + form->argument;
  }
  const bool wasFinished = finished();
  // Counted before unfinish cuts the walk, so after a refusal kept_ covers the ending's steps too.
  const std::size_t kept = walk_.steps.size();
  if (wasFinished) {
    // The ending has to go before check, which judges the command against the structure as the
    // commands left it.
    unfinish();
  }
  const std::string refusal = check(command);
  if (refusal.empty()) {
    // Marked before record adds anything. If the walk holds 12 steps and 3 operations here,
    // undoing this command cuts it back to 12 and 3.
    before_.push_back(here());
    commands_.push_back(command);
    record(command);
  }
  if (wasFinished) {
    finish();
  }
  // A refusal leaves every step as it was, an ending recorded again included: its steps are the
  // same, since the structure was rebuilt as it stood.
  kept_ = refusal.empty() ? before_.back().steps : kept;
  return refusal;
}

bool Session::undo() {
  if (commands_.empty()) {
    return false;
  }
  const bool wasFinished = finished();
  // finish returns at once while ending_ is set, so it must be cleared for the ending to be
  // recorded again below. The ending's steps come after the last command's, so the cut to
  // before_.back() drops both.
  ending_.reset();
  kept_ = before_.back().steps;
  truncate(before_.back());
  before_.pop_back();
  commands_.pop_back();
  // Runs after the pop, so the structure is rebuilt without the command undone.
  rebuild(commands_);
  if (wasFinished) {
    finish();
  }
  return true;
}

void Session::finish() {
  if (ending_) {
    return;
  }
  // Marks where the ending starts, before its steps are added; unfinish cuts back to this place.
  ending_ = here();
  recordEnding();
  kept_ = ending_->steps;
}

Session::Place Session::here() const {
  return Place{walk_.steps.size(), walk_.operations.size()};
}

void Session::truncate(const Place& place) {
  // Shortens the record alone; the structure still stands as it was until rebuild is called.
  walk_.steps.resize(place.steps);
  walk_.operations.resize(place.operations);
}

void Session::unfinish() {
  // Needs ending_ to be set, and reads it before the reset.
  truncate(*ending_);
  ending_.reset();
  rebuild(commands_);
}

} // namespace walkthrough
