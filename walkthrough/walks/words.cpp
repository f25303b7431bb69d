// The pieces of a walk's words, as walkthrough/walks/words.hpp declares them.
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace walkthrough {

std::string plainText(std::string text) {
  for (char& c : text) {
    if (c == unbrokenSpace) {
      c = ' ';
    }
  }
  return text;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    words.push_back(word);
  }
  return words;
}

std::string countOf(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string sentenceCase(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  }
  return text;
}

} // namespace walkthrough
