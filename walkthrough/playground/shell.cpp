// Writes the playground page to standard output, with the marker where the build puts the
// module's script (walkthrough/playground/CMakeLists.txt runs it at build time).
#include "walkthrough/playground/playground.hpp"

#include <iostream>

int main() {
  std::cout << walkthrough::playground::shellPage() << std::flush;
  return std::cout ? 0 : 1;
}
