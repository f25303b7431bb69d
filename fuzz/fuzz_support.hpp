// What the fuzz targets share: the check that stops the run, the loose judgement of a refusal,
// and the comparison of the programs' number reader with the oracles' own reading of the input.
#pragma once

#include "common/read_number.hpp"
#include "tests/support/typed_words.hpp"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace fuzz {

// Stops the process, which libFuzzer reports as a finding, unless `holds`.
inline void require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// Checks a refusal by `program`: exit status 1, and on standard error a line break (the refusal
// follows a prompt that has none), then one line that starts "PROGRAM: ". The wording of the
// message is the unit tests' business.
inline void requireRefusal(int status, const std::string& err, const std::string& program) {
  const std::string start = "\n" + program + ": ";
  require(status == 1);
  require(err.size() > start.size() && err.compare(0, start.size(), start) == 0);
  require(err.find('\n', 1) == err.size() - 1);
}

// Checks that common::readInt32, read word after word over `input`, answers for every word
// what typed_words::decimal32 answers, and that both find the same number of words.
inline void requireReadersAgree(const std::string& input) {
  std::istringstream in(input);
  for (const std::string& word : typed_words::words(input)) {
    require(common::readInt32(in) == typed_words::decimal32(word));
  }
  std::string rest;
  require(!(in >> rest));
}

} // namespace fuzz
