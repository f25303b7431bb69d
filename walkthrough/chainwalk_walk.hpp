// The walkthrough of chainwalk: the list of five cells as it is linked, each cell shown at its
// address with its value and its next link; the recursive count and print; then every level of
// the recursive release: the cell each level is given on the way down, and on the way back up
// the program's own trace, line by line, with what each line means and the list as it is after
// that level released its cell. The list and the three walks are chainwalk's own.
#pragma once

#include "../chainwalk/chainwalk.hpp"
#include "arguments.hpp"
#include "draw_stack.hpp"
#include "lines.hpp"
#include "pointer_form.hpp"
#include "program.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace walkthrough {

// Draws the list at `head` one cell to a line, "ADDRESS: data V, next ADDRESS", after a line
// "head = ADDRESS" (addresses in pointer form, null as 0); at most longestChainDrawn cells.
// Linear in its length.
inline void drawChain(std::ostream& out, const common::node* head) {
  out << "  head = " << common::pointerForm(head) << std::endl;
  int cells = 0;
  for (const common::node* cell = head; cell != nullptr; cell = cell->next) {
    if (++cells > longestChainDrawn) {
      out << "  ..." << std::endl;
      return;
    }
    out << "  " << common::pointerForm(cell) << ": data " << cell->data << ", next "
        << common::pointerForm(cell->next) << std::endl;
  }
}

// A stream buffer that hands each complete line written to it (without its line break) to a
// function, so that the walkthrough can comment on a trace while it is being written.
class LineTap : public std::streambuf {
public:
  explicit LineTap(std::function<void(const std::string&)> onLine) : onLine_(std::move(onLine)) {}

protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char ch = traits_type::to_char_type(c);
    if (ch == '\n') {
      onLine_(line_);
      line_.clear();
    } else {
      line_ += ch;
    }
    return c;
  }

private:
  std::function<void(const std::string&)> onLine_;
  std::string line_;
};

// What the walkthrough knows of the list while delete_recursive releases it: each cell's
// address and value, taken before the release, and which of them are released already.
struct ReleaseWatch {
  std::vector<std::uintptr_t> addresses;
  std::vector<std::int32_t> values;
  std::vector<bool> released;
  const common::node* head = nullptr;

  // Returns the position of the cell at `address` in the list, or -1 when it is none of them.
  int positionOf(std::uintptr_t address) const {
    const auto found = std::find(addresses.begin(), addresses.end(), address);
    return found == addresses.end() ? -1 : static_cast<int>(found - addresses.begin());
  }

  // Returns the words of the list from head as far as cells are not released: "head", then
  // "-> V" for each live cell, then "-> null" or "-> (released)". Reads no released cell.
  std::vector<std::string> liveWords() const {
    std::vector<std::string> words{"head"};
    const common::node* cell = head;
    while (cell != nullptr) {
      const int position = positionOf(reinterpret_cast<std::uintptr_t>(cell));
      if (position < 0) {
        words.push_back("-> (not a cell of the list)");
        return words;
      }
      if (released[static_cast<std::size_t>(position)]) {
        words.push_back("-> (released)");
        return words;
      }
      words.push_back("-> " + std::to_string(cell->data));
      cell = cell->next;
    }
    words.push_back("-> null");
    return words;
  }
};

// Comments on one line of delete_recursive's trace: echoes it after "  | ", then says which
// level wrote it and, for a released cell, what the list looks like now.
inline void commentOnTrace(std::ostream& out, ReleaseWatch& watch, const std::string& line) {
  out << "  |" << (line.empty() ? "" : " " + line) << std::endl;
  const std::string end = std::to_string(watch.addresses.size() + 1);
  if (line == "Empty list") {
    say(out, "depth " + end + " was given 0, the end of the list.", "      ");
    return;
  }
  const std::string prefix = "Head = ";
  if (line.compare(0, prefix.size(), prefix) != 0) {
    return;
  }
  const std::string address = line.substr(prefix.size());
  if (address == "0") {
    say(out, "depth " + end + " returns: it has no cell to release.", "      ");
    return;
  }
  int position = -1;
  for (std::size_t i = 0; i < watch.addresses.size(); ++i) {
    if (common::pointerForm(watch.addresses[i]) == address) {
      position = static_cast<int>(i);
    }
  }
  if (position < 0) {
    say(out, "(not the address of a cell of the list)", "      ");
    return;
  }
  watch.released[static_cast<std::size_t>(position)] = true;
  say(out,
      "depth " + std::to_string(position + 1) + " has released the cell of " +
          std::to_string(watch.values[static_cast<std::size_t>(position)]) + "; the list now:",
      "      ");
  writeWrapped(out, "        ", "          ", watch.liveWords());
}

// Replays chainwalk's scenario: links the cells 8, 11, 32, 76 and 52, drawing the list after
// each link, counts and prints it, then releases it with delete_recursive, commenting on every
// line of its trace. delete_recursive hands back every cell. Quadratic in the length of the
// list, for the drawings.
inline void walkChainwalk(std::ostream& out) {
  say(out, "chainwalk: a list of five cells, counted, printed and released by recursive "
           "functions that each handle the first cell and hand the rest to a call on its next.");
  out << std::endl;

  common::node* head = chainwalk::makeCell(8);
  say(out, "makeCell(8) is the first cell:");
  drawChain(out, head);
  common::node* last = head;
  for (const std::int32_t x : {11, 32, 76, 52}) {
    common::node* temp = chainwalk::makeCell(x);
    last->next = temp;
    last = temp;
    say(out, "makeCell(" + std::to_string(x) + ") is linked to the next of the last cell:");
    drawChain(out, head);
  }
  out << std::endl;

  say(out, "count_list_recursive counts " + std::to_string(chainwalk::count_list_recursive(head)) +
               " cells.");
  std::ostringstream printed;
  chainwalk::print_list_recursive(head, printed);
  say(out, "print_list_recursive writes: " + printed.str());
  out << std::endl;

  ReleaseWatch watch;
  watch.head = head;
  say(out, "delete_recursive(head) goes down one level per cell before it releases anything:");
  int depth = 0;
  for (const common::node* cell = head; cell != nullptr && depth < longestChainDrawn;
       cell = cell->next) {
    watch.addresses.push_back(reinterpret_cast<std::uintptr_t>(cell));
    watch.values.push_back(cell->data);
    say(out,
        "depth " + std::to_string(++depth) + " is given " + common::pointerForm(cell) +
            ", the cell of " + std::to_string(cell->data),
        "  ");
  }
  watch.released.assign(watch.addresses.size(), false);
  say(out, "depth " + std::to_string(depth + 1) + " is given 0, the end of the list", "  ");
  say(out, "On the way back up each level releases its cell, then writes its trace:");
  LineTap tap([&out, &watch](const std::string& line) { commentOnTrace(out, watch, line); });
  std::ostream trace(&tap);
  chainwalk::delete_recursive(head, trace);
}

// Writes the walk of chainwalk for the arguments `args` directly, or returns their refusal.
inline std::string directChainwalk(const std::vector<std::string>& args, std::ostream& out,
                                   std::uint32_t clockSeed) {
  (void)clockSeed;
  if (const std::optional<std::string> refusal = refuseArguments("chainwalk", args)) {
    return *refusal;
  }
  walkChainwalk(out);
  return "";
}

// The entry of chainwalk in the table of programs.
inline const Program chainwalkProgram{"chainwalk",
                                      "chainwalk",
                                      "list counted, printed and released by recursion",
                                      "chainwalk/chainwalk.hpp",
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      directChainwalk};

} // namespace walkthrough
