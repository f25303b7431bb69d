// The walkthrough of addrshow: an integer `a` (addrshow's 5, or the N the learner gives) and a
// pointer `aPtr = &a`, their addresses as
// addrshow's writeAddresses writes them, and a memory picture: a box for each object and an
// arrow from the pointer to the object whose address it holds.
//
// The walk is recorded through writeAddresses itself, watched at each of its four steps. A
// snapshot holds a memory part of the two objects (cell 0 is aPtr, its next the object it
// points at; cell 1 is a, with its value), each at its address and named by its label, and a
// part of the addresses written so far, one cell per line, labelled with what the line shows.
#pragma once

#include "addrshow/addrshow.hpp"
#include "common/trace.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace walkthrough {

namespace addrshow_walk {

// The names of the parts of a snapshot.
inline const char* const memoryName = "memory";
inline const char* const linesName = "lines written";

// The header whose operation the walk cites.
inline const char* const header = "addrshow/addrshow.hpp";

// What the walk knows while it records: where the two objects are, the addresses written so
// far, and the steps. It watches writeAddresses; it only reads the two objects.
struct Watcher {
  Walk walk;
  const std::int32_t* a = nullptr;
  const std::int32_t* const* aPtrAddress = nullptr;
  Part written;

  // writeAddresses, each step: the address it wrote, labelled with what its line shows.
  void operator()(const common::StepOf& step, const void* address);
};

// Records the walk of addrshow: an integer a, holding the N given (addrshow's own value without
// one), and a pointer to it, here in this function's frame as they are in the program's main,
// written by writeAddresses. Refuses an N that is not a 32-bit decimal integer, and a second
// argument. Constant time; nothing is taken from the free store.
Recorded record(const std::vector<std::string>& args, std::uint32_t clockSeed);

// --- One operation at a time ---

// A session of addrshow: the integer a and the pointer aPtr = &a, kept in the session as the
// program keeps them in its main. Its start is the walk of its N; it takes show N (a given N,
// then writeAddresses, as the walk shows it), and has no ending. Nothing is taken from the free
// store.
class Session : public walkthrough::Session {
public:
  // Records the start: a holding `n`, written by writeAddresses. Constant time.
  explicit Session(std::int32_t n);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::vector<OperationForm>& operations() const override;

protected:
  std::string check(const Command& command) const override;
  void record(const Command& command) override;
  void recordEnding() override {}
  void rebuild(const std::vector<Command>& applied) override;

private:
  // Records writeAddresses on a and aPtr, its heading saying `asked` on a as it is, then a given
  // the value `n`. Constant time.
  void recordShow(const std::string& asked, std::int32_t n);

  std::int32_t start_;
  std::int32_t a_;
  std::int32_t* aPtr_ = &a_;
  Watcher watcher_;
};

// Opens a session of addrshow from the arguments of its start, read as record reads them (none:
// addrshow's own value), recording the walk of that N; or refuses them as record does. The seed
// is not used.
Opened open(const std::vector<std::string>& start, std::uint32_t clockSeed);

} // namespace addrshow_walk

} // namespace walkthrough
