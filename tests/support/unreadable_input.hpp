// An input whose reading fails, as reading a directory or a device that reports an error does:
// its buffer hands out the text it was given, then every further read throws, which the stream
// takes as a read that failed (its badbit), not as the input's end. For the tests of what is
// done with such a read.
#pragma once

#include <ios>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>

namespace unreadable {

// A stream buffer that gives `text`, then fails. Linear in the text, once.
class FailingBuffer : public std::streambuf {
public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

protected:
  // Past the text: the read fails, as the system's read of a directory does.
  int_type underflow() override { throw std::ios_base::failure("reading the input failed"); }

private:
  std::string text_;
};

// An input stream over a FailingBuffer: `in` reads `text`, then its reading fails.
struct Input {
  explicit Input(std::string text) : buffer(std::move(text)), in(&buffer) {}
  FailingBuffer buffer;
  std::istream in;
};

} // namespace unreadable
