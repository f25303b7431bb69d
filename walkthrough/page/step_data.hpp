// The step data of a page, the compact form its script draws each step from: the first figure's
// items whole, then for each step only the items that changed and the numbers of the ones gone
// (an exchange in a heap of 999 changes four items, not a thousand), and each step's texts as
// their change from the step before's where most of their words stay (a heap's text
// alternative differs from one step to the next in a few words). Everything is written as JSON
// whose strings hold printable ASCII only and no "<", so no "</" can end the script element the
// data stands in.
#pragma once

#include "walkthrough/figures/figure.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace walkthrough {

// Returns `text` as a JSON string, with "<" written as an escape so that no "</script>" can end
// the script element it stands in. Linear in its length.
std::string jsonString(const std::string& text);

// Returns `text` made printable (printableText) as a JSON string: what the step data writes of
// any text, so that the script draws the same characters as the figures written in markup.
// Linear in its length.
std::string dataString(const std::string& text);

// Gives each item key a number, the first time it is seen, for the page's step data.
class KeyNumbers {
public:
  // Returns the number of `key`. Constant time on average.
  int of(const std::string& key);

private:
  std::unordered_map<std::string, int> numbers_;
};

// Appends to `out` the items of `now` that are new or drawn otherwise than in `before`, and
// the numbers of the items of `before` that `now` no longer has: "[[item],...],[n,...]". An
// item drawn where it was is written as its number, classes and label only.
// Linear in the number of items: items at the same place in both with the same key (the
// usual case: a step changes a few cells) are compared in one pass; the rest through a map.
void appendChanges(std::string& out, const std::vector<Item>& before, const std::vector<Item>& now,
                   KeyNumbers& numbers);

// Appends to `out` one of a step's texts, `now`, given `before`, the same text of the step
// before: as [front, back, word...], which stands for the first `front` and the last `back`
// words of `before` (spaceSeparated) with the words given between them, all joined by single
// spaces, when those kept outnumber those given; otherwise whole, as a JSON string. Counted in
// words, the change is the same whatever the length of an address or a number it keeps, so a
// 32-bit build writes it as a 64-bit one does. Linear in the texts' lengths.
void appendTextChange(std::string& out, const std::string& before, const std::string& now);

} // namespace walkthrough
