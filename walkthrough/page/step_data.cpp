// Writes the page's step data: each step's items and texts as their change from the step
// before's (step_data.hpp).
#include "walkthrough/page/step_data.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace walkthrough {

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '<') {
      out += "\\u003c";
    } else if (byte < 0x20) {
      static const char digits[] = "0123456789abcdef";
      out += "\\u00";
      out += digits[byte >> 4];
      out += digits[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string dataString(const std::string& text) {
  return jsonString(printableText(text));
}

int KeyNumbers::of(const std::string& key) {
  const auto found = numbers_.find(key);
  if (found != numbers_.end()) {
    return found->second;
  }
  const int number = static_cast<int>(numbers_.size());
  numbers_.emplace(key, number);
  return number;
}

namespace {

// Appends `item` to `out` as the step data writes it: [number, glyph, x1, y1, x2, y2, classes,
// label]. Linear in the length of its texts.
void appendItemData(std::string& out, int number, const Item& item) {
  out += '[' + std::to_string(number) + ',' + std::to_string(glyphNumber(item.glyph)) + ',' +
         std::to_string(item.x1) + ',' + std::to_string(item.y1) + ',' + std::to_string(item.x2) +
         ',' + std::to_string(item.y2) + ',' + dataString(item.classes) + ',' +
         dataString(item.label) + ']';
}

// Tells whether two items are drawn as the same glyph at the same place. Constant time.
bool sameShape(const Item& a, const Item& b) {
  return a.glyph == b.glyph && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// Returns how many items, from the first, `before` and `now` hold at the same places with the
// same keys: the run a step most likely leaves alone. Linear in that number.
std::size_t commonPrefix(const std::vector<Item>& before, const std::vector<Item>& now) {
  std::size_t common = 0;
  while (common < before.size() && common < now.size() && before[common].key == now[common].key) {
    ++common;
  }
  return common;
}

// Appends to `out` the change of the item numbered `number`: `was` as the step before drew it
// (null for an item new to this step) and `item` as this step draws it. An item drawn where it
// was is written as [number, classes, label]; any other whole. Linear in the length of its texts.
void appendItemChange(std::string& out, int number, const Item* was, const Item& item) {
  if (was != nullptr && sameShape(*was, item)) {
    out += '[' + std::to_string(number) + ',' + dataString(item.classes) + ',' +
           dataString(item.label) + ']';
  } else {
    appendItemData(out, number, item);
  }
}

// The items of `before` past the common run that `now` has not matched yet, by key.
using UnmatchedItems = std::unordered_map<std::string, const Item*>;

// Appends to `out`, comma-separated, the items of `now` that are new or drawn otherwise than in
// `before`. The first `common` items are matched by place; each later one by its key among
// `unmatched`, and taken out of it, so what stays there is what `now` no longer has.
// Linear in the number of items.
void appendChangedItems(std::string& out, const std::vector<Item>& before,
                        const std::vector<Item>& now, std::size_t common, UnmatchedItems& unmatched,
                        KeyNumbers& numbers) {
  bool first = true;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const Item& item = now[i];
    const Item* was = nullptr;
    if (i < common) {
      was = &before[i];
    } else if (const auto found = unmatched.find(item.key); found != unmatched.end()) {
      was = found->second;
      unmatched.erase(found);
    }
    if (was != nullptr && *was == item) {
      continue;
    }
    out += first ? "" : ",";
    appendItemChange(out, numbers.of(item.key), was, item);
    first = false;
  }
}

// Appends to `out`, comma-separated, the numbers of the items of `before` past the common run
// that stayed `unmatched`: the ones gone, numbered in the order `before` drew them. Linear in
// the number of items of `before`.
void appendGoneItems(std::string& out, const std::vector<Item>& before, std::size_t common,
                     const UnmatchedItems& unmatched, KeyNumbers& numbers) {
  bool first = true;
  for (std::size_t i = common; i < before.size(); ++i) {
    if (unmatched.count(before[i].key) > 0) {
      out += (first ? "" : ",") + std::to_string(numbers.of(before[i].key));
      first = false;
    }
  }
}

} // namespace

void appendChanges(std::string& out, const std::vector<Item>& before, const std::vector<Item>& now,
                   KeyNumbers& numbers) {
  const std::size_t common = commonPrefix(before, now);
  UnmatchedItems unmatched;
  for (std::size_t i = common; i < before.size(); ++i) {
    unmatched.emplace(before[i].key, &before[i]);
  }
  out += '[';
  appendChangedItems(out, before, now, common, unmatched, numbers);
  out += "],[";
  appendGoneItems(out, before, common, unmatched, numbers);
  out += ']';
}

namespace {

// Returns the words of `text`: its parts between single spaces, as the page's script splits it
// (n spaces make n + 1 words, some of them empty), each a view into `text`. Linear in its length.
std::vector<std::string_view> spaceSeparated(const std::string& text) {
  std::vector<std::string_view> words;
  words.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
  std::size_t start = 0;
  for (std::size_t space = text.find(' '); space != std::string::npos;
       space = text.find(' ', start)) {
    words.emplace_back(text.data() + start, space - start);
    start = space + 1;
  }
  words.emplace_back(text.data() + start, text.size() - start);
  return words;
}

} // namespace

void appendTextChange(std::string& out, const std::string& before, const std::string& now) {
  const std::vector<std::string_view> was = spaceSeparated(before);
  const std::vector<std::string_view> is = spaceSeparated(now);
  std::size_t front = 0;
  while (front < was.size() && front < is.size() && was[front] == is[front]) {
    ++front;
  }
  // The common end, from the last word back, never into the common start of either.
  std::size_t back = 0;
  while (back < was.size() - front && back < is.size() - front &&
         was[was.size() - 1 - back] == is[is.size() - 1 - back]) {
    ++back;
  }
  const std::size_t given = is.size() - front - back;
  if (front + back <= given) {
    out += jsonString(now);
    return;
  }
  out += '[' + std::to_string(front) + ',' + std::to_string(back);
  for (std::size_t i = front; i < front + given; ++i) {
    out += ',' + jsonString(std::string(is[i]));
  }
  out += ']';
}

} // namespace walkthrough
