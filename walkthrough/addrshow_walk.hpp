// The walkthrough of addrshow: an integer `a` and a pointer `aPtr = &a`, their addresses as
// addrshow writes them, and a memory picture: a box for each object and an arrow from the
// pointer to the object whose address it holds. writePointer is addrshow's own.
//
// No address is followed by anything lined up after it, so the picture keeps its shape for
// addresses of any length.
#pragma once

#include "../addrshow/addrshow.hpp"
#include "arguments.hpp"
#include "lines.hpp"
#include "pointer_form.hpp"
#include "program.hpp"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// Draws the two boxes of `aPtr` and `a` and the arrow between them when aPtr holds the address
// of a (a box with "?" in it otherwise), then says where each is stored and what it holds.
inline void drawPointerPicture(std::ostream& out, const std::int32_t* aPtr, const std::int32_t* a,
                               const std::int32_t* const* aPtrAddress) {
  const bool pointsAtA = aPtr == a;
  out << "        aPtr                    a" << std::endl;
  out << "      +------+              +------+" << std::endl;
  if (pointsAtA) {
    out << "      |  *---+------------->|" << std::string(5 - std::to_string(*a).size(), ' ') << *a
        << " |" << std::endl;
  } else {
    out << "      |  ?   |              |" << std::string(5 - std::to_string(*a).size(), ' ') << *a
        << " |" << std::endl;
  }
  out << "      +------+              +------+" << std::endl;
  say(out,
      "aPtr is stored at " + common::pointerForm(aPtrAddress) + " and holds " +
          common::pointerForm(aPtr) + (pointsAtA ? ", the address of a." : "."),
      "  ");
  say(out, "a is stored at " + common::pointerForm(a) + " and holds " + std::to_string(*a) + ".",
      "  ");
}

// Replays addrshow's scenario: writes the four addresses as the program does, each named, then
// draws the memory picture. Nothing is taken from the free store.
inline void walkAddrshow(std::ostream& out) {
  std::int32_t a = 5;
  std::int32_t* aPtr = &a;
  say(out, "addrshow: an integer a = 5 and a pointer aPtr = &a, whose value is the address of a.");
  out << std::endl;
  say(out, "The program's four lines, each written by writePointer:");
  out << "  value of aPtr    ";
  addrshow::writePointer(aPtr, out);
  out << "  address of a     ";
  addrshow::writePointer(&a, out);
  out << "  address of aPtr  ";
  addrshow::writePointer(&aPtr, out);
  out << "  value of aPtr    ";
  addrshow::writePointer(aPtr, out);
  out << std::endl;
  say(out, "In memory: a box for each object, an arrow for the address a pointer holds.");
  out << std::endl;
  drawPointerPicture(out, aPtr, &a, &aPtr);
  say(out, "*aPtr reads " + std::to_string(*aPtr) + ", the value of a, through the arrow.", "  ");
}

// Writes the walk of addrshow for the arguments `args` directly, or returns their refusal.
inline std::string directAddrshow(const std::vector<std::string>& args, std::ostream& out,
                                  std::uint32_t clockSeed) {
  (void)clockSeed;
  if (const std::optional<std::string> refusal = refuseArguments("addrshow", args)) {
    return *refusal;
  }
  walkAddrshow(out);
  return "";
}

// The entry of addrshow in the table of programs.
inline const Program addrshowProgram{"addrshow",
                                     "addrshow",
                                     "an integer, a pointer to it and their addresses",
                                     "addrshow/addrshow.hpp",
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     directAddrshow};

} // namespace walkthrough
