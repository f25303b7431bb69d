// How a program tells that its output did not reach where it was sent (a full disk, a closed
// pipe, a closed stream): one line on standard error, "PROGRAM: writing the output failed", and
// the exit status outputFailed, never the status of a run that wrote everything. What was
// written before the failure is not taken back; the status says it is not whole.
#pragma once

#include <csignal>
#include <ostream>
#include <string>

namespace common {

// The exit status of a run whose output could not be written whole: neither success (0), nor a
// refusal of the input (1, and walkthrough's 2).
inline constexpr int outputFailed = 3;

// Makes a write to a pipe whose reader has gone fail as a write, so that it is reported like
// any other failed write, instead of ending the program at once with no word. Where the system
// has no such signal this does nothing. Constant time.
inline void reportClosedPipes() {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

// Returns `status` when everything written to `out` reached it; otherwise writes
// "PROGRAM: writing the output failed" on a line to `err` and returns outputFailed. `out` is
// flushed first, so that a failure still held in its buffer is seen. Constant time, but for
// the flush.
inline int statusAfterOutput(std::ostream& out, std::ostream& err, const std::string& program,
                             int status) {
  out.flush();
  if (out) {
    return status;
  }
  err << program << ": writing the output failed" << std::endl;
  return outputFailed;
}

} // namespace common
