// The functions the playground page calls in the WebAssembly module, exported by name
// (-sEXPORTED_FUNCTIONS): thin wrappers over walkthrough/playground/playground.hpp, sharing its
// one Playground. Each text returned stays valid until the next call.
//
// The page hands text in through the module's heap, never its stack: it allocates the text's
// UTF-8 bytes with malloc, passes their address and their count, and frees them after the call.
// Every byte counted is taken, a NUL among them too; nothing is read past the count.
#include "walkthrough/playground/playground.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Returns the `length` bytes at `text` (none where `text` is null) as a string. Linear in them.
std::string textAt(const char* text, std::size_t length) {
  return text == nullptr ? std::string() : std::string(text, length);
}

} // namespace

extern "C" {

// Records the walk of the program named by the `programLength` bytes at `program` from the
// `inputLength` bytes of the page's input at `input`, and returns its JSON (a refusal, or the
// walk opened at step `asked`, 0 for none). Time as walkthrough::playground::walkOf.
const char* playgroundWalk(const char* program, std::size_t programLength, const char* input,
                           std::size_t inputLength, unsigned clockSeed, unsigned asked) {
  return walkthrough::playground::thePlayground()
      .walkJson(textAt(program, programLength), textAt(input, inputLength),
                static_cast<std::uint32_t>(clockSeed), asked)
      .c_str();
}

// Applies the operation typed in the `length` bytes at `text` to the structure the last walk
// left ("undo" takes the last one back), and returns the JSON of the walk's change, or of the
// refusal. Time as walkthrough::playground::Playground::operateJson.
const char* playgroundOperate(const char* text, std::size_t length) {
  return walkthrough::playground::thePlayground().operateJson(textAt(text, length)).c_str();
}

// Judges the `length` bytes at `text` as the answer to question `question` of the last walk's
// quiz and returns the verdict and its lines. Linear in the length of the answer.
const char* playgroundAnswer(int question, const char* text, std::size_t length) {
  return walkthrough::playground::thePlayground()
      .answerJson(question, textAt(text, length))
      .c_str();
}

// Returns the score of the answers given so far, the steps up to `reached` passed. Linear in
// the number of questions.
const char* playgroundScore(unsigned reached) {
  return walkthrough::playground::thePlayground().scoreJson(reached).c_str();
}

// Forgets the answers given so far. Constant time but for freeing them.
void playgroundQuizReset() {
  walkthrough::playground::thePlayground().quizReset();
}

// Returns the programs of the table: their names, forms, summaries and examples. Linear in
// their length; made once.
const char* playgroundPrograms() {
  static const std::string programs = walkthrough::playground::programsJson();
  return programs.c_str();
}

} // extern "C"
