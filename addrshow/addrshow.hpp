// addrshow: how the address-of operator and a pointer relate, shown by writing addresses.
//
// A pointer is a variable whose value is the address of another object: after `aPtr = &a`,
// the value of aPtr and the address &a are one and the same number, while &aPtr is a different
// one, the place where the pointer itself is stored. Writing an address takes constant time.
#pragma once

#include "pointer_form.hpp"

#include <iostream>

namespace addrshow {

// Writes the address `p` in pointer form (lowercase hexadecimal after "0x", null as 0) and a
// line end; the object it points at is not read, and the stream's number base is left as it
// was. Constant time.
inline void writePointer(const void* p, std::ostream& out = std::cout) {
  out << common::pointerForm(p) << std::endl;
}

} // namespace addrshow
