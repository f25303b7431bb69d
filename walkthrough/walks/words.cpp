// The pieces of a walk's words, as walkthrough/walks/words.hpp declares them.
#include "walkthrough/walks/words.hpp"

#include <cstddef>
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
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // White space as a stream reading words sees it in the "C" locale: a space, a tab, a line
    // break, a vertical tab, a form feed or a carriage return.
    if (i == text.size() || text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')) {
      if (i > start) {
        words.push_back(text.substr(start, i - start));
      }
      start = i + 1;
    }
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
