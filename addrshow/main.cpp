// addrshow: writes four addresses, one to a line: the value of a pointer to the integer a, the
// address of a, the address of the pointer itself, and the pointer's value again. Lines 1, 2
// and 4 are the same address; line 3 is another.
#include "addrshow.hpp"

#include <cstdint>

int main() {
  using namespace addrshow;

  std::int32_t a = 5;      // never written out: only its address is shown
  std::int32_t* aPtr = &a; // aPtr holds the address of a

  writePointer(aPtr);  // 1. the value of aPtr
  writePointer(&a);    // 2. the address of a: the same number
  writePointer(&aPtr); // 3. the address of aPtr: where the pointer itself lives
  writePointer(aPtr);  // 4. the value of aPtr again
  return 0;
}
