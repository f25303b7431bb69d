// The words a walk's steps are told in: the pieces every walk and every drawing builds its
// sentences from, whatever writes them (the console wraps them to its width; a page, a figure
// and the playground write them as they are, through plainText).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace walkthrough {

// A byte that stands for a space at which no line is broken ("slot 5" stays on one line); it
// is written as a space.
inline constexpr char unbrokenSpace = '\x1f';

// Returns `text` with each unbroken space made a plain space: the text as it leaves for
// anything but the console's wrapping (a page, a figure, the playground's JSON), none of which
// breaks it into lines of the console's width, and which must hold no control byte. Linear in
// its length.
std::string plainText(std::string text);

// Returns the words of `text`, split at its spaces (not at unbrokenSpace). Linear.
std::vector<std::string> wordsOf(const std::string& text);

// Returns the decimal form of each of `values`, for writeWrapped. Linear.
template <typename Values> std::vector<std::string> decimalWords(const Values& values) {
  std::vector<std::string> words;
  for (const auto value : values) {
    words.push_back(std::to_string(value));
  }
  return words;
}

// Returns `values` as a list in words: "5, 12, 7 and 8", "2 and 6", "9", or "" for none.
// Linear in the number of values.
template <typename Values> std::string listInWords(const Values& values) {
  const std::vector<std::string> words = decimalWords(values);
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
  }
  return text;
}

// Returns "1 letter", "2 letters": `count` and `noun`, made plural unless the count is 1, so
// that a count and its word agree in every sentence. Constant time.
std::string countOf(std::size_t count, const std::string& noun);

// Returns `text` with its first letter in upper case. Linear in its length.
std::string sentenceCase(std::string text);

} // namespace walkthrough
