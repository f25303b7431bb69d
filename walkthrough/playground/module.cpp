// The functions the playground page calls in the WebAssembly module, exported by name
// (-sEXPORTED_FUNCTIONS): thin wrappers over walkthrough/playground/playground.hpp, sharing its
// one Playground. Each text returned stays valid until the next call.
#include "walkthrough/playground/playground.hpp"

#include <cstdint>
#include <string>

extern "C" {

// Records the walk of `program` from the page's input and returns its JSON (a refusal, or the
// walk). Time as walkthrough::playground::walkOf.
const char* playgroundWalk(const char* program, const char* input, unsigned clockSeed) {
  return walkthrough::playground::thePlayground()
      .walkJson(program, input, static_cast<std::uint32_t>(clockSeed))
      .c_str();
}

// Judges `text` as the answer to question `question` of the last walk's quiz and returns the
// verdict and its lines. Linear in the length of the answer.
const char* playgroundAnswer(int question, const char* text) {
  return walkthrough::playground::thePlayground().answerJson(question, text).c_str();
}

// Returns the score of the answers given so far. Linear in their number.
const char* playgroundScore() {
  return walkthrough::playground::thePlayground().scoreJson().c_str();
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
