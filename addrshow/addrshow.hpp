// addrshow: how the address-of operator and a pointer relate, shown by writing addresses.
//
// A pointer is a variable whose value is the address of another object: after `aPtr = &a`,
// the value of aPtr and the address &a are one and the same number, while &aPtr is a different
// one, the place where the pointer itself is stored. Writing an address takes constant time.
//
// Watching: writeAddresses takes an optional observer (common/trace.hpp), a last template
// argument whose default does nothing, called after each of its numbered steps with the address
// the step wrote; each step is one call of the named helper writePointer.
#pragma once

#include "common/pointer_form.hpp"
#include "common/trace.hpp"

#include <cstdint>
#include <iostream>

namespace addrshow {

// The value the program gives its integer a.
inline constexpr std::int32_t valueOfA = 5;

// Writes the address `p` in pointer form (lowercase hexadecimal after "0x", null as 0) and a
// line end; the object it points at is not read, and the stream's number base is left as it
// was. Constant time.
inline void writePointer(const void* p, std::ostream& out = std::cout) {
  out << common::pointerForm(p) << std::endl;
}

// Writes the program's four lines, one address to a line: the value of the pointer `aPtr`, the
// address `aAddress` of the integer a, the address `aPtrAddress` of the pointer itself, and the
// value of aPtr again. When aPtr holds the address of a, lines 1, 2 and 4 are the same number
// and line 3 another. Nothing is read through a pointer. Constant time.
//
// `watch` is called after each step with the address that step wrote.
template <typename Watch = common::Unwatched>
inline void writeAddresses(const std::int32_t* aPtr, const std::int32_t* aAddress,
                           const std::int32_t* const* aPtrAddress, std::ostream& out = std::cout,
                           Watch&& watch = Watch{}) {
  // 1. The value of aPtr.
  writePointer(aPtr, out);
  watch(common::StepOf{"writeAddresses", 1}, static_cast<const void*>(aPtr));
  // 2. The address of a: the same number.
  writePointer(aAddress, out);
  watch(common::StepOf{"writeAddresses", 2}, static_cast<const void*>(aAddress));
  // 3. The address of aPtr: where the pointer itself lives.
  writePointer(aPtrAddress, out);
  watch(common::StepOf{"writeAddresses", 3}, static_cast<const void*>(aPtrAddress));
  // 4. The value of aPtr again.
  writePointer(aPtr, out);
  watch(common::StepOf{"writeAddresses", 4}, static_cast<const void*>(aPtr));
}

} // namespace addrshow
