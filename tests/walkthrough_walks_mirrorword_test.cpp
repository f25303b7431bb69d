// Tests of the walk of mirrorword: the drawings of recorded parts (the stack and the queue, a
// loose cell, the carets of marks), the recorded steps against what mirrorword's own operations
// did, the walk refusing exactly the words mirrorword refuses or would read otherwise, the
// landmarks and every step fitting the console, and the count words.
#include "mirrorword/mirrorword.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/typed_words.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/mirrorword_text.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/walks/mirrorword_walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkthrough::mirrorword_walk;
using namespace walkthrough::mirrorword_text;
using namespace walkfixture;

// --- Drawings on parts made by hand ---

// Returns a part named `name` whose cells hold `letters` chained in order from cell 0, the
// count `count` kept beside them (none for a loose cell) and `rear` as its rear.
Part lettersPart(const std::string& name, Shape shape, const std::string& letters,
                 std::optional<std::int32_t> count, int rear = nullLink) {
  Part part;
  part.name = name;
  part.shape = shape;
  part.letters = true;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    Cell cell;
    cell.value = letters[i];
    cell.next = i + 1 < letters.size() ? static_cast<int>(i + 1) : nullLink;
    part.cells.push_back(cell);
  }
  part.entry = letters.empty() ? nullLink : 0;
  part.count = count;
  part.rear = rear;
  return part;
}

std::string landmarkDrawing(const std::vector<Part>& parts) {
  std::ostringstream out;
  drawStackAndQueue(out, Snapshot{parts});
  return out.str();
}

std::string stepDrawing(const std::vector<Part>& parts, const std::vector<Mark>& marks) {
  Step step;
  step.snapshot.parts = parts;
  step.marks = marks;
  std::ostringstream out;
  mirrorword_text::drawStep(out, step);
  return out.str();
}

TEST(StackAndQueueDrawing, TheStackReadsFromTheTopAndTheQueueFromTheFront) {
  EXPECT_EQ(landmarkDrawing({lettersPart("stack", Shape::chain, "cba", 3),
                             lettersPart("queue", Shape::queue, "abc", 3, 2)}),
            "  stack  top   [cba]  cnt 3\n  queue  front [abc]  cnt 3\n");
  EXPECT_EQ(landmarkDrawing({lettersPart("stack", Shape::chain, "", 0),
                             lettersPart("queue", Shape::queue, "", 0)}),
            "  stack  top   []  cnt 0\n  queue  front []  cnt 0\n");
}

TEST(StackAndQueueDrawing, TheCountIsTheHeadersEvenWhenTheChainDisagrees) {
  EXPECT_EQ(landmarkDrawing({lettersPart("stack", Shape::chain, "ab", 3)}),
            "  stack  top   [ab]  cnt 3\n");
}

TEST(StackAndQueueDrawing, FiftyLettersFitTheConsole) {
  const std::string letters = std::string(25, 'a') + std::string(25, 'Z');
  const std::string text = landmarkDrawing({lettersPart("stack", Shape::chain, letters, 50),
                                            lettersPart("queue", Shape::queue, letters, 50, 49)});
  expectFitsConsole(text, "fifty letters");
  EXPECT_EQ(text,
            "  stack  top   [" + letters + "]  cnt 50\n  queue  front [" + letters + "]  cnt 50\n");
}

struct ChainEndCase {
  const char* name;
  int lastNext;        // the next of the chain's last cell
  std::size_t letters; // how many cells the chain holds
  std::string drawn;   // the letters drawn between the brackets
};

void PrintTo(const ChainEndCase& c, std::ostream* out) {
  *out << c.name;
}

class ChainEnd : public testing::TestWithParam<ChainEndCase> {};

TEST_P(ChainEnd, AChainThatDoesNotEndInNullEndsInDots) {
  const ChainEndCase& c = GetParam();
  Part part = lettersPart("stack", Shape::chain, std::string(c.letters, 'k'), 1);
  part.cells.back().next = c.lastNext;
  const std::string text = landmarkDrawing({part});
  EXPECT_EQ(text, "  stack  top   [" + c.drawn + "]  cnt 1\n");
  expectFitsConsole(text, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ChainEnd,
    testing::Values(ChainEndCase{"null", nullLink, 3, "kkk"},
                    ChainEndCase{"loop_to_the_top", 0, 3, "kkk..."},
                    ChainEndCase{"loop_to_itself", 2, 3, "kkk..."},
                    ChainEndCase{"cut_off", cutOff, 2, "kk..."},
                    ChainEndCase{"stray", elsewhere, 1, "k..."},
                    ChainEndCase{"fifty_one_letters", nullLink, 51, std::string(51, 'k')},
                    ChainEndCase{"past_fifty_one", nullLink, 52, std::string(51, 'k') + "..."}),
    [](const testing::TestParamInfo<ChainEndCase>& param) { return param.param.name; });

TEST(StepDrawing, ALooseCellStandsAfterItsStructureAndNamesWhereItLinks) {
  Part pushed = lettersPart("new cell", Shape::chain, "v", std::nullopt);
  pushed.cells[0].next = elsewhere;
  EXPECT_EQ(stepDrawing({lettersPart("stack", Shape::chain, "el", 2), pushed,
                         lettersPart("queue", Shape::queue, "", 0)},
                        {{Touch::linked, 1, 0}}),
            "  stack  top   [el]  cnt 2\n"
            "  new cell     [v] -> the top cell\n"
            "                ^ linked\n"
            "  queue  front []  cnt 0\n");
  Part unlinked = lettersPart("unlinked", Shape::chain, "a", std::nullopt);
  unlinked.cells[0].next = elsewhere;
  EXPECT_EQ(stepDrawing({lettersPart("stack", Shape::chain, "", 0),
                         lettersPart("queue", Shape::queue, "bc", 2, 1), unlinked},
                        {{Touch::unlinked, 2, 0}}),
            "  stack  top   []  cnt 0\n"
            "  queue  front [bc]  cnt 2\n"
            "                 ^ rear\n"
            "  unlinked     [a] -> the front cell\n"
            "                ^ unlinked\n");
  EXPECT_EQ(stepDrawing({lettersPart("stack", Shape::chain, "", 0),
                         lettersPart("new cell", Shape::chain, "q", std::nullopt)},
                        {}),
            "  stack  top   []  cnt 0\n"
            "  new cell     [q] -> null\n");
}

TEST(StepDrawing, EachNamedCellHasACaretLineInTheOrderOfTheCells) {
  // The rear and a mark on one cell share a line; on two cells they take one line each.
  EXPECT_EQ(stepDrawing({lettersPart("queue", Shape::queue, "abc", 3, 2)}, {{Touch::linked, 0, 2}}),
            "  queue  front [abc]  cnt 3\n"
            "                  ^ rear, linked\n");
  EXPECT_EQ(stepDrawing({lettersPart("queue", Shape::queue, "abc", 2, 1)},
                        {{Touch::linked, 0, 2}, {Touch::compared, 0, 0}}),
            "  queue  front [abc]  cnt 2\n"
            "                ^ compared\n"
            "                 ^ rear\n"
            "                  ^ linked\n");
  // A mark on another part, or on no cell, draws nothing here.
  EXPECT_EQ(stepDrawing({lettersPart("stack", Shape::chain, "ab", 2)},
                        {{Touch::released, 1, 0}, {Touch::dropped, 0, nullLink}}),
            "  stack  top   [ab]  cnt 2\n");
}

TEST(StepDrawing, MarksOnFiftyLettersFitTheConsole) {
  const std::string letters(50, 'w');
  const std::string text =
      stepDrawing({lettersPart("stack", Shape::chain, letters + "w", 51),
                   lettersPart("queue", Shape::queue, letters, 50, 49)},
                  {{Touch::linked, 0, 50}, {Touch::linked, 1, 49}, {Touch::unlinked, 1, 49}});
  expectFitsConsole(text, "marks on fifty letters");
  EXPECT_NE(text.find(" rear, linked, unlinked ^\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n" + std::string(66, ' ') + "^ linked\n"), std::string::npos) << text;
}

// --- The recorded steps ---

// Records the walk of `word`, which must be taken.
Walk recorded(const std::string& word) {
  const Recorded r = mirrorword_walk::record({word}, 1);
  EXPECT_TRUE(r.walk.has_value()) << word << ": " << r.refusal;
  return r.walk.value_or(Walk{});
}

// Returns the letters a part's chain holds, drawn.
std::string lettersOf(const Step& step, const std::string& name) {
  for (const Part& part : step.snapshot.parts) {
    if (part.name == name) {
      return partLetters(part);
    }
  }
  ADD_FAILURE() << "no part " << name << " in: " << step.words;
  return "";
}

std::string reversed(const std::string& s) {
  return std::string(s.rbegin(), s.rend());
}

TEST(MirrorwordRecording, EachLetterIsPushedThenEnqueuedAndEachPairPoppedThenDequeued) {
  const Walk walk = recorded("a-b");
  std::vector<std::string> made;
  for (const Step& step : walk.steps) {
    EXPECT_EQ(step.citation.header, "mirrorword/mirrorword.hpp");
    made.push_back(step.citation.operation + " " + std::to_string(step.citation.step) +
                   (step.landmark ? " landmark" : "") + (step.heading ? " heading" : ""));
  }
  const std::vector<std::string> perLetter{"push 2", "push 3", "enqueue 2", "enqueue 3",
                                           "enqueue 4"};
  // Each pair is an operation of its own, opened by a heading that cites comparePairs.
  const std::vector<std::string> perPair{
      "comparePairs 0 heading", "pop 2", "pop 3", "dequeue 2", "dequeue 3",
      "comparePairs 2 landmark"};
  std::vector<std::string> expected{"fillStackAndQueue 0 heading"};
  expected.insert(expected.end(), perLetter.begin(), perLetter.end());
  expected.insert(expected.end(), perLetter.begin(), perLetter.end());
  expected.push_back("fillStackAndQueue 0 landmark");
  expected.insert(expected.end(), perPair.begin(), perPair.end());
  expected.insert(expected.end(), perPair.begin(), perPair.end());
  expected.push_back("comparePairs 0 heading");
  expected.push_back("comparePairs 3 landmark");
  EXPECT_EQ(made, expected);
}

// Returns the `nth` step (from 1) of `walk` that cites `operation` step `number`, but the
// headings; fails the test where there is none.
const Step& nthCiting(const Walk& walk, const std::string& operation, int number, std::size_t nth) {
  std::size_t seen = 0;
  for (const Step& step : walk.steps) {
    if (!step.heading && cites(step, operation, number) && ++seen == nth) {
      return step;
    }
  }
  ADD_FAILURE() << "no step " << nth << " citing " << operation << " step " << number;
  static const Step nothing;
  return nothing;
}

TEST(MirrorwordRecording, EachStepShowsTheCellsAsTheOperationLeftThem) {
  const Walk walk = recorded("ab");
  // Five steps a letter and a landmark, five steps a pair and its landmark, and the verdict;
  // then a heading for the filling, each pair and the verdict.
  const std::size_t headings = static_cast<std::size_t>(std::count_if(
      walk.steps.begin(), walk.steps.end(), [](const Step& step) { return step.heading; }));
  ASSERT_EQ(walk.steps.size() - headings, 2 * 5 + 1 + 2 * 5 + 1U);
  ASSERT_EQ(headings, 4U);
  ASSERT_EQ(walk.operations.size(), headings);
  // The second letter: pushed onto [a], enqueued behind [a].
  EXPECT_EQ(lettersOf(nthCiting(walk, "push", 2, 2), "stack"), "a");
  EXPECT_EQ(lettersOf(nthCiting(walk, "push", 2, 2), "new cell"), "b...")
      << "it links into the stack";
  EXPECT_EQ(lettersOf(nthCiting(walk, "push", 3, 2), "stack"), "ba");
  EXPECT_EQ(lettersOf(nthCiting(walk, "enqueue", 2, 2), "queue"), "a");
  EXPECT_EQ(lettersOf(nthCiting(walk, "enqueue", 2, 2), "new cell"), "b") << "it links to null";
  const Part& linkedIn = nthCiting(walk, "enqueue", 3, 2).snapshot.parts[1];
  EXPECT_EQ(partLetters(linkedIn), "ab");
  EXPECT_EQ(linkedIn.count, 1) << "the count grows only with the rear";
  EXPECT_EQ(linkedIn.rear, 0);
  const Part& rearMoved = nthCiting(walk, "enqueue", 4, 2).snapshot.parts[1];
  EXPECT_EQ(rearMoved.count, 2);
  EXPECT_EQ(rearMoved.rear, 1);
  // The first pair: 'b' unlinked from the top, then released.
  EXPECT_EQ(lettersOf(nthCiting(walk, "pop", 2, 1), "stack"), "a");
  EXPECT_EQ(lettersOf(nthCiting(walk, "pop", 2, 1), "unlinked"), "b...");
  EXPECT_EQ(nthCiting(walk, "pop", 3, 1).snapshot.parts.size(), 2U)
      << "a released cell is not drawn";
  EXPECT_EQ(nthCiting(walk, "pop", 3, 1).words,
            "pop: the unlinked cell is released, and pop answers 'b'.");
  EXPECT_EQ(nthCiting(walk, "dequeue", 3, 1).words,
            "dequeue: the unlinked cell is released, and dequeue answers 'a'.");
  EXPECT_EQ(nthCiting(walk, "comparePairs", 2, 1).words,
            "Pair 1: pop gives 'b', dequeue gives 'a': they differ.");
}

struct WordCase {
  const char* name;
  std::string word;
};

void PrintTo(const WordCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<WordCase> takenWords{
    {"level", "level"},
    {"capital_level", "Level"},
    {"digits_among_letters", "a1b2Cxa"},
    {"one_letter", "q"},
    {"no_letters", "12-34"},
    {"high_bytes", "le\303\251vel"},
    {"fifty_letters", std::string(25, 'a') + "7" + std::string(25, 'Z')},
};

class RecordedWord : public testing::TestWithParam<WordCase> {};

TEST_P(RecordedWord, TheLandmarksHoldTheLettersThePairsTakeThem) {
  const std::string& word = GetParam().word;
  std::string letters;
  for (const char c : word) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      letters += c;
    }
  }
  const Walk walk = recorded(word);
  std::vector<const Step*> landmarks;
  for (const Step& step : walk.steps) {
    if (step.landmark) {
      landmarks.push_back(&step);
    }
  }
  ASSERT_EQ(landmarks.size(), letters.size() + 2);
  // After filling, the stack holds the letters reversed and the queue in order.
  EXPECT_EQ(lettersOf(*landmarks.front(), "stack"), reversed(letters));
  EXPECT_EQ(lettersOf(*landmarks.front(), "queue"), letters);
  // After pair k, both have given up their first k letters, and the pair was those letters.
  std::int32_t differ = 0;
  for (std::size_t k = 1; k <= letters.size(); ++k) {
    const Step& pair = *landmarks[k];
    const char backwards = letters[letters.size() - k];
    const char forwards = letters[k - 1];
    differ += backwards != forwards ? 1 : 0;
    EXPECT_EQ(lettersOf(pair, "stack"), reversed(letters).substr(k));
    EXPECT_EQ(lettersOf(pair, "queue"), letters.substr(k));
    EXPECT_EQ(pair.words, "Pair " + std::to_string(k) + ": pop gives '" + backwards +
                              "', dequeue gives '" + forwards + "'" +
                              (backwards == forwards ? ": a match." : ": they differ."));
  }
  EXPECT_EQ(walk.facts.at("mismatches"), differ);
  // Every structure's count agrees with its chain at every landmark.
  for (const Step* step : landmarks) {
    for (const Part& part : step->snapshot.parts) {
      EXPECT_EQ(part.count, static_cast<std::int32_t>(part.cells.size())) << step->words;
    }
  }
}

TEST_P(RecordedWord, TheVerdictIsMirrorwordsOnTheSameInput) {
  const std::string& word = GetParam().word;
  std::istringstream in(word);
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(mirrorword::run(in, out, err), 0);
  // The program's line without its capital, and with the article the walk's words give it:
  // "string is palindrome." becomes "string is a palindrome.".
  std::string verdict = out.str().substr(out.str().find("The string is ") + 4);
  verdict.insert(verdict.find("palindrome."), "a ");
  const std::string last = recorded(word).steps.back().words;
  ASSERT_GE(last.size(), verdict.size());
  EXPECT_EQ(last.substr(last.size() - verdict.size()), verdict) << last;
}

TEST_P(RecordedWord, EveryStepFitsTheConsole) {
  const std::string text = walk({"--every-step", "mirrorword", GetParam().word});
  expectFitsConsole(text, GetParam().name);
  const std::size_t steps = recorded(GetParam().word).steps.size();
  EXPECT_NE(text.find("Step " + std::to_string(steps) + " of " + std::to_string(steps)),
            std::string::npos);
  expectFitsConsole(walk({"mirrorword", GetParam().word}), GetParam().name);
}

TEST_P(RecordedWord, EachQuestionIsAnsweredByWhatItsStepShows) {
  const std::string& word = GetParam().word;
  std::string letters;
  for (const char c : word) {
    if (mirrorword::isLetter(c)) {
      letters += c;
    }
  }
  std::istringstream in(word);
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(mirrorword::run(in, out, err), 0);
  const bool palindrome = out.str().find("is palindrome.") != std::string::npos;

  std::string popped;
  std::string dequeued;
  std::size_t pairs = 0;
  const Walk walk = recorded(word);
  for (const Step& step : walk.steps) {
    if (!step.question) {
      continue;
    }
    const Question& question = *step.question;
    SCOPED_TRACE(step.words);
    EXPECT_EQ(question.ask.back(), '?');
    if (cites(step, "pop", 2) || cites(step, "dequeue", 2)) {
      EXPECT_FALSE(step.landmark);
      EXPECT_EQ(question.form, Question::Form::choice);
      EXPECT_EQ(question.answer, lettersOf(step, "unlinked").substr(0, 1))
          << "the letter of the cell the step shows unlinked";
      EXPECT_NE(std::find(question.choices.begin(), question.choices.end(), question.answer),
                question.choices.end());
      for (const std::string& choice : question.choices) {
        EXPECT_EQ(std::count(question.choices.begin(), question.choices.end(), choice), 1)
            << choice;
        EXPECT_NE(letters.find(choice), std::string::npos) << choice;
      }
      (cites(step, "pop", 2) ? popped : dequeued) += question.answer;
    } else if (cites(step, "comparePairs", 2)) {
      ++pairs;
      EXPECT_TRUE(step.landmark);
      EXPECT_EQ(question.form, Question::Form::yesNo);
      const bool match = step.words.find(": a match.") != std::string::npos;
      EXPECT_EQ(question.answer, match ? "yes" : "no");
    } else {
      EXPECT_TRUE(cites(step, "comparePairs", 3)) << "no other step asks";
      EXPECT_TRUE(step.landmark) << "a quiz of landmarks alone asks the verdict";
      EXPECT_EQ(question.form, Question::Form::yesNo);
      EXPECT_EQ(question.answer, palindrome ? "yes" : "no") << "as mirrorword judges the word";
      EXPECT_NE(step.words.find(palindrome ? "is a palindrome" : "is not a palindrome"),
                std::string::npos);
    }
  }
  EXPECT_EQ(popped, reversed(letters)) << "pop answers the letters backwards";
  EXPECT_EQ(dequeued, letters) << "dequeue answers them in order";
  EXPECT_EQ(pairs, letters.size());
  ASSERT_FALSE(walk.steps.empty());
  EXPECT_TRUE(walk.steps.back().question.has_value());
}

// The walk says "a palindrome" in its own words, whichever way the verdict goes, while the line
// mirrorword writes keeps the program's words: no step's words drop the article, and only the
// step of the verdict names a palindrome at all, but the heading of comparePairs, which asks it.
TEST_P(RecordedWord, OnlyTheProgramsOwnLineSaysIsPalindrome) {
  std::istringstream in(GetParam().word);
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(mirrorword::run(in, out, err), 0);
  const std::string line = out.str().substr(out.str().find("The string"));
  EXPECT_TRUE(line == "The string is palindrome." || line == "The string is not palindrome.")
      << line;
  std::size_t naming = 0;
  std::size_t asking = 0;
  for (const Step& step : recorded(GetParam().word).steps) {
    for (const char* unarticled : {"is palindrome", "is not palindrome"}) {
      EXPECT_EQ(step.words.find(unarticled), std::string::npos) << step.words;
    }
    if (step.words.find("palindrome") == std::string::npos) {
      continue;
    }
    if (step.heading) {
      ++asking;
      EXPECT_EQ(step.citation.operation, "comparePairs") << step.words;
      EXPECT_NE(step.words.find('?'), std::string::npos) << step.words;
    } else {
      ++naming;
      EXPECT_TRUE(cites(step, "comparePairs", 3)) << step.words;
    }
  }
  EXPECT_EQ(naming, 1U);
  EXPECT_LE(asking, 1U);
}

INSTANTIATE_TEST_SUITE_P(Words, RecordedWord, testing::ValuesIn(takenWords),
                         [](const testing::TestParamInfo<WordCase>& param) {
                           return std::string(param.param.name);
                         });

// --- Which words are walked ---

const std::vector<WordCase> anyArguments{
    {"level", "level"},
    {"two_words", "ma dam"},
    {"two_words_first_a_palindrome", "mam xy"},
    {"empty", ""},
    {"white_space_only", " \t"},
    {"white_space_before", " level"},
    {"line_break_after", "level\n"},
    {"carriage_return_inside", "le\rvel"},
    {"no_break_space_is_a_byte", "le\240vel"},
    {"fifty_letters", std::string(50, 'x') + "--"},
    {"fifty_one_letters", std::string(26, 'a') + "-" + std::string(25, 'B')},
};

class AnyArgument : public testing::TestWithParam<WordCase> {};

// mirrorword reads its input as words: the walk takes an argument only when mirrorword would
// read it as that one word and judge it, and refuses it otherwise with mirrorword's own reason
// where mirrorword has one, as a refusal of the command line: status 2, one line and the
// usage on standard error, nothing on standard output.
TEST_P(AnyArgument, IsWalkedExactlyWhenMirrorwordReadsItAsOneWordAndJudgesIt) {
  const std::string& word = GetParam().word;
  std::istringstream in(word);
  std::ostringstream programOut;
  std::ostringstream programErr;
  const int status = mirrorword::run(in, programOut, programErr);
  const bool oneWord = typed_words::words(word) == std::vector<std::string>{word};

  std::ostringstream out;
  std::ostringstream err;
  const int walkStatus = walkthrough::run({"mirrorword", word}, out, err, 1);

  if (oneWord && status == 0) {
    EXPECT_EQ(walkStatus, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    return;
  }
  EXPECT_EQ(walkStatus, 2);
  EXPECT_EQ(out.str(), "");
  const std::string firstLine = err.str().substr(0, err.str().find('\n'));
  EXPECT_EQ(err.str().substr(firstLine.size()), "\n" + usage());
  if (status == 1) {
    // mirrorword refuses the same input: the walk gives its reason, word for word.
    EXPECT_EQ("\n" + firstLine.substr(std::string("walkthrough: ").size()) + "\n",
              programErr.str());
  } else {
    EXPECT_EQ(firstLine, "walkthrough: mirrorword: the word holds white space, which ends a word");
  }
}

INSTANTIATE_TEST_SUITE_P(Arguments, AnyArgument, testing::ValuesIn(anyArguments),
                         [](const testing::TestParamInfo<WordCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(MirrorwordArguments, MoreThanOneWordIsRefusedAndNoneWalksLevel) {
  const Recorded two = mirrorword_walk::record({"level", "radar"}, 1);
  EXPECT_FALSE(two.walk.has_value());
  EXPECT_EQ(two.refusal, "mirrorword takes one word");
  EXPECT_EQ(walk({"mirrorword"}), walk({"mirrorword", "level"}));
}

// --- The words of the landmarks ---

struct CountCase {
  const char* name;
  std::string word;
  std::string sentence; // the sentence on the letters, as written
};

void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.name;
}

class CountWords : public testing::TestWithParam<CountCase> {};

TEST_P(CountWords, AgreeWithTheirNumber) {
  const std::string text = oneLine(walk({"mirrorword", GetParam().word}));
  EXPECT_NE(text.find("\n" + GetParam().sentence + "\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountWords,
    testing::Values(
        CountCase{"one_letter_one_other", "a1",
                  "The word's letters: a (1 letter; 1 other byte "
                  "skipped)."},
        CountCase{"no_other", "ab", "The word's letters: ab (2 letters; 0 other bytes skipped)."},
        CountCase{"two_others", "a12b",
                  "The word's letters: ab (2 letters; 2 other bytes "
                  "skipped)."},
        CountCase{"one_byte_no_letter", "7", "The word has no letters (1 other byte, skipped)."},
        CountCase{"bytes_no_letter", "7-7",
                  "The word has no letters (3 other bytes, all "
                  "skipped)."},
        CountCase{"two_pairs_differ", "ab", "2 pairs differ: the string is not a palindrome."}),
    [](const testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

TEST(MirrorwordWalk, EachPairIsTakenAndJudged) {
  const std::string text = walk({"mirrorword", "ab1a"});
  EXPECT_NE(text.find("Pair 2: pop gives 'b', dequeue gives 'b': a match.\n"
                      "  stack  top   [a]  cnt 1\n"
                      "  queue  front [a]  cnt 1\n"),
            std::string::npos);
  EXPECT_NE(text.find("No pair differs: the string is a palindrome."), std::string::npos);
  const std::string no = walk({"mirrorword", "Level"});
  EXPECT_NE(no.find("Pair 1: pop gives 'l', dequeue gives 'L': they differ.\n"), std::string::npos);
  EXPECT_NE(no.find("2 pairs differ: the string is not a palindrome."), std::string::npos);
}

} // namespace
