// addrshow: writes four addresses, one to a line: the value of a pointer to the integer a, the
// address of a, the address of the pointer itself, and the pointer's value again. Lines 1, 2
// and 4 are the same address; line 3 is another.
#include "addrshow/addrshow.hpp"
#include "common/output_status.hpp"

#include <iostream>

#include <cstdint>

int main() {
  common::reportClosedPipes();
  using namespace addrshow;

  std::int32_t a = valueOfA; // never written out: only its address is shown
  std::int32_t* aPtr = &a;   // aPtr holds the address of a

  // The value of aPtr, the address of a (the same number), the address of aPtr (where the
  // pointer itself lives) and the value of aPtr again.
  writeAddresses(aPtr, &a, &aPtr);
  return common::statusAfterOutput(std::cout, std::cerr, "addrshow", 0);
}
