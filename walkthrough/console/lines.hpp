// The text of the walkthrough: lines of plain ASCII, none wider than 80 columns.
//
// Every sentence the walkthrough writes goes through writeWrapped or say, which break it
// between words, so no line grows past the width however long the path, the key list or the
// chain it describes. Drawings are laid out to fit by themselves (see each drawing's comment).
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough {

// The widest line written: the width of a console window.
inline constexpr std::size_t lineWidth = 80;

// Writes `words` as wrappedLines lays them out, each line ended. Linear in the length of the
// text.
void writeWrapped(std::ostream& out, const std::string& first, const std::string& rest,
                  const std::vector<std::string>& words);

// Writes the sentence `text` wrapped to lineWidth, starting with `indent`, its further lines
// indented by two more spaces. Linear in its length.
void say(std::ostream& out, const std::string& text, const std::string& indent = "");

// Writes the prompt `text`, ending in " >", wrapped as say() wraps a sentence, but with no line
// break after its last line, where the answer is typed; ">" never stands alone on it. Flushed,
// so that it shows before the wait. Linear in its length.
void prompt(std::ostream& out, const std::string& text);

// The most columns an echo of what the learner typed takes: room for it and the words around
// it on one line, however long or however strange the line typed.
inline constexpr std::size_t longestEcho = 40;

// Returns `typed`, text the learner typed that is known to be printable ASCII (a number that was
// read), as it is when it has at most longestEcho characters; else its start, "..." and its
// length, in longestEcho columns in all: "-0000000000000000000... (205 bytes)". Linear in what
// is shown.
std::string shortened(const std::string& typed);

// Returns `typed` between double quotes and made safe for a console, as common::quoted makes it
// (a quote or a backslash escaped, each byte outside printable ASCII as \x and two hexadecimal
// digits), in at most longestEcho columns: where that form is longer, or `typed` longer than
// quoted shows, as many of its first bytes as fit beside the closing quote, "..." and how long
// it was, as in
// "\x96\x8d\x96\x8d\x96"... (1000 bytes). Linear in what is shown.
std::string echoed(const std::string& typed);

} // namespace walkthrough
