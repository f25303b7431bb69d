// Stream buffers that stand in for a console, for tests that check when output is flushed.
//
// A program at a console must flush its prompt before it waits for input, or the person at the
// keyboard sees nothing to answer. HeldOutput keeps what is written, as a console's buffered
// stream does, until it is flushed; WatchedInput hands out its input one piece at a time and
// notes, each time the reader needs another piece, what had reached the HeldOutput by then.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace console {

// An output buffer that delivers what is written only when it is flushed (sync). Its buffer is
// larger than any transcript these tests write, so nothing is delivered by overflow first.
class HeldOutput : public std::streambuf {
public:
  HeldOutput() { setp(buffer, buffer + sizeof buffer); }
  std::string delivered; // what has been flushed so far

protected:
  int sync() override {
    delivered.append(pbase(), pptr());
    setp(buffer, buffer + sizeof buffer);
    return 0;
  }
  int_type overflow(int_type c) override {
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

private:
  char buffer[1 << 14];
};

// An input buffer that hands out one of its pieces each time the reader runs out, and notes
// in seenAtRead what `output` had delivered at that moment. After the last piece it answers
// the end of input, without noting anything.
class WatchedInput : public std::streambuf {
public:
  WatchedInput(std::vector<std::string> inputPieces, const HeldOutput& watchedOutput)
      : pieces(std::move(inputPieces)), output(watchedOutput) {}
  std::vector<std::string> seenAtRead;

protected:
  int_type underflow() override {
    while (next < pieces.size() && pieces[next].empty()) {
      ++next;
    }
    if (next == pieces.size()) {
      return traits_type::eof();
    }
    seenAtRead.push_back(output.delivered);
    std::string& piece = pieces[next++];
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(piece[0]);
  }

private:
  std::vector<std::string> pieces;
  std::size_t next = 0;
  const HeldOutput& output;
};

} // namespace console
