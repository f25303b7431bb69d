// Tests of walkthrough's command line and its shared pieces: the wrapped text, whole numbers,
// the refusals, the help, and every program's walk within the console.
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "tests/support/walk_table.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/console/stepping.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/words.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

// Each line is filled with as many whole words as fit 80 columns. The first holds 14 words and
// ends at column 77, as one more " abcd" would reach 82. The second is 4 columns of indent and 15
// words, 78 in all, and the thirtieth word is left for the third.
TEST(Text, WrappedLinesBreakBetweenWordsAndKeepUnbrokenSpaces) {
  std::ostringstream out;
  std::vector<std::string> words(30, "abcd");
  // unbrokenSpace joins the pieces into one word of 10 columns that cannot be split at a line end;
  // in the output it appears as an ordinary space.
  words[3] = std::string("7") + unbrokenSpace + "(slot" + unbrokenSpace + "3)";
  writeWrapped(out, "> ", "    ", words);
  EXPECT_EQ(out.str(),
            "> abcd abcd abcd 7 (slot 3) abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd\n"
            "    abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd\n"
            "    abcd\n");
  std::ostringstream eighty;
  // One column of prefix, 16 words of 4 letters and 15 spaces make 1 + 64 + 15 = 80, the widest
  // line allowed. The prefix brings its own space if one is wanted, so here "+" touches the first
  // word.
  writeWrapped(eighty, "+", "", std::vector<std::string>(16, "abcd"));
  EXPECT_EQ(eighty.str(), "+abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd "
                          "abcd abcd\n"); // exactly 80 columns: still one line
}

// The fixture's check of console text, on texts with one fault each: every fault is reported,
// and a text that fits (blank lines, no line end after the last line) passes.
TEST(ConsoleCheck, ReportsAWideLineAnUnprintableByteAndATrailingSpace) {
  // EXPECT_NONFATAL_FAILURE passes when its statement makes exactly one non-fatal failure whose
  // message holds the given text. A sample with two faults would therefore fail here, which is why
  // each has just one.
  EXPECT_NONFATAL_FAILURE(expectFitsConsole(std::string(81, 'x'), "wide"), "wide, line 1");
  EXPECT_NONFATAL_FAILURE(expectFitsConsole("fits\n\nbad\ttab\n", "tab"),
                          "tab, line 3 holds byte 9");
  // The byte is reported by its unsigned value: 0xe9 is 233, where a signed char would print as
  // -23.
  EXPECT_NONFATAL_FAILURE(expectFitsConsole("caf\xe9", "accent"), "accent, line 1 holds byte 233");
  EXPECT_NONFATAL_FAILURE(expectFitsConsole("one\ntwo \n", "space"),
                          "space, line 2 ends in a space");
  // Called outside the macro, so a report of any kind fails this test. The text has a line of
  // exactly 80 columns, an empty line, leading spaces and a last line without a line end.
  expectFitsConsole(std::string(80, 'x') + "\n\n  drawn\nlast", "fitting");
}

// Returns `text` with every address ("0x" and hexadecimal digits) made "0x?": the cells of two
// recordings of one walk lie at other addresses. Linear.
std::string addressesHidden(const std::string& text) {
  // The whole run of digits becomes one "?", so addresses of different lengths compare equal too:
  // "0x7f10" and "0x55d0a8" both become "0x?". Only lower-case hexadecimal digits are matched.
  return std::regex_replace(text, std::regex("0x[0-9a-f]+"), "0x?");
}

// One recording drawn both ways is what the command line writes for the walk and for
// --every-step, for every program, but for where the cells lie.
TEST(ConsoleCheck, AWalkDrawnBothWaysIsWhatTheCommandLineWrites) {
  // The same name and the same 7 go into all the calls, so that once the addresses are hidden, a
  // difference can come only from the way the walk is drawn.
  for (const Program* program : programs()) {
    const Drawings drawn = drawnBothWays({program->name}, 7);
    EXPECT_EQ(addressesHidden(drawn.landmarks), addressesHidden(walk({program->name}, 7)))
        << program->name;
    EXPECT_EQ(addressesHidden(drawn.everyStep),
              addressesHidden(walk({"--every-step", program->name}, 7)))
        << program->name;
  }
}

// One argument as typed and the number it must be read as; an empty optional means that the
// argument must be refused.
struct NumberCase {
  const char* name;
  const char* argument;
  std::optional<std::int32_t> number;
};

// Names a case by its name, so that the test's name and its failures read.
void PrintTo(const NumberCase& c, std::ostream* out) {
  *out << c.name;
}

class WholeNumber : public testing::TestWithParam<NumberCase> {};

// Both sides are optionals, so one comparison checks whether the argument is taken and, if it is,
// its value. A refusal is not equal to any number, 0 included.
TEST_P(WholeNumber, TakesOnlyAWholeArgumentThatIsA32BitDecimalInteger) {
  EXPECT_EQ(wholeNumber(GetParam().argument), GetParam().number);
}

// The cases sit on both sides of each limit: 2147483647 is taken and 2147483648 is not. The least
// value is written -2147483647 - 1 because the minus sign is applied after the literal is read,
// and 2147483648 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Arguments, WholeNumber,
                         testing::Values(NumberCase{"digits", "87", 87},
                                         NumberCase{"plus", "+7", 7},
                                         NumberCase{"least", "-2147483648", -2147483647 - 1},
                                         NumberCase{"greatest", "2147483647", 2147483647},
                                         NumberCase{"too_large", "2147483648", std::nullopt},
                                         NumberCase{"too_small", "-2147483649", std::nullopt},
                                         NumberCase{"trailing_junk", "7x", std::nullopt},
                                         NumberCase{"trailing_space", "7 ", std::nullopt},
                                         NumberCase{"leading_space", " 7", std::nullopt},
                                         NumberCase{"two_numbers", "7 8", std::nullopt},
                                         NumberCase{"empty", "", std::nullopt},
                                         NumberCase{"hexadecimal", "0x10", std::nullopt},
                                         NumberCase{"fraction", "3.5", std::nullopt},
                                         NumberCase{"sign_alone", "-", std::nullopt}),
                         [](const testing::TestParamInfo<NumberCase>& param) {
                           // GoogleTest makes this the last part of the test's name, so the names
                           // must be unique within the suite and hold only letters, digits and
                           // underscores.
                           return param.param.name;
                         });

// A command line that must be refused. `args` are the words after the program's own name, and
// `line` is the whole first line expected on standard error, without its line end.
struct RefusalCase {
  const char* name;
  std::vector<std::string> args;
  std::string line;
};

// Returns the number of steps heapdrill's own walk records. Linear in its steps.
std::size_t heapdrillSteps() {
  // This runs while the cases below are being built, before any test can report a failure. A
  // refused recording therefore gives 0 steps instead of a dereference of an empty walk.
  const Recorded recorded = findProgram("heapdrill")->record({}, 1);
  return recorded.walk ? recorded.walk->steps.size() : 0;
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the type it prints. Without it, a failure would show the struct as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

// The two streams are compared whole, not searched, so an extra word on either of them fails the
// case. Output must stay empty even where the options before the fault are good.
TEST_P(Refusal, SaysWhatIsWrongThenTheUsageAndExitsWithStatus2) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run(GetParam().args, out, err, 1), 2);
  EXPECT_EQ(out.str(), "");
  // The usage, which names the programs of the table, is checked by the tests of the table.
  EXPECT_EQ(err.str(), GetParam().line + "\n" + usage());
}

// A quoted argument is cut after 20 characters, with "..." after the closing quote, and
// unprintable bytes are written as "\x01". Programs are matched with their case, so "Orchard" is
// unknown. The word of 26 + 25 letters is one over the limit of 50, and its hyphen is not counted.
// The step past the last is computed from a recording, so the case still holds when heapdrill's
// walk grows or shrinks.
INSTANTIATE_TEST_SUITE_P(
    BadUse, Refusal,
    testing::Values(
        RefusalCase{"no_argument", {}, "walkthrough: no program named"},
        RefusalCase{"unknown_program", {"Orchard"}, "walkthrough: unknown program \"Orchard\""},
        RefusalCase{"long_unknown_program",
                    {std::string(30, 'x') + "\t"},
                    "walkthrough: unknown program \"xxxxxxxxxxxxxxxxxxxx\"..."},
        RefusalCase{"unprintable_program",
                    {"a\x01\xc3\xa9"},
                    "walkthrough: unknown program \"a\\x01\\xc3\\xa9\""},
        RefusalCase{
            "value_not_a_number",
            {"heapdrill", "4", "four"},
            "walkthrough: heapdrill: \"four\" is neither a 32-bit decimal integer nor \"-\""},
        RefusalCase{"value_beyond_32_bits",
                    {"heapdrill", "-2147483649"},
                    "walkthrough: heapdrill: \"-2147483649\" is neither a 32-bit decimal integer "
                    "nor \"-\""},
        RefusalCase{"orchard_number_with_junk",
                    {"orchard", "12;"},
                    "walkthrough: orchard: \"12;\" is not a 32-bit decimal integer"},
        RefusalCase{"orchard_three_numbers",
                    {"orchard", "1", "2", "3"},
                    "walkthrough: orchard takes at most 2 numbers, and \"3\" is one more"},
        RefusalCase{"orchard_unknown_option",
                    {"orchard", "--sed", "4"},
                    "walkthrough: orchard: unexpected argument \"--sed\""},
        RefusalCase{"seed_not_a_number",
                    {"sapling", "--seed", "12abc"},
                    "walkthrough: sapling: the seed \"12abc\" is not a 32-bit decimal integer"},
        RefusalCase{"seed_negative",
                    {"sapling", "--seed", "-1"},
                    "walkthrough: sapling: the seed -1 is negative; a seed is 0 to 2147483647"},
        RefusalCase{"seed_missing",
                    {"orchard", "5", "--seed"},
                    "walkthrough: orchard: --seed needs a number after it"},
        RefusalCase{"seed_twice",
                    {"orchard", "--seed", "1", "--seed", "1"},
                    "walkthrough: orchard: --seed is given twice"},
        RefusalCase{
            "sapling_number", {"sapling", "5"}, "walkthrough: sapling: unexpected argument \"5\""},
        RefusalCase{"heapdrill_seed",
                    {"heapdrill", "--seed", "5"},
                    "walkthrough: heapdrill: \"--seed\" is neither a 32-bit decimal integer nor "
                    "\"-\""},
        RefusalCase{
            "word_of_51_letters",
            {"mirrorword", std::string(26, 'a') + "-" + std::string(25, 'B')},
            "walkthrough: mirrorword: the word has more than 50 letters; the stack and the queue "
            "hold 50"},
        RefusalCase{
            "two_words", {"mirrorword", "a", "b"}, "walkthrough: mirrorword takes one word"},
        RefusalCase{"pileclone_not_a_number",
                    {"pileclone", "5", "pop"},
                    "walkthrough: pileclone: \"pop\" is not a 32-bit decimal integer"},
        RefusalCase{"ringsort_empty_argument",
                    {"ringsort", ""},
                    "walkthrough: ringsort: \"\" is not a 32-bit decimal integer"},
        RefusalCase{"help_argument", {"-h", "x"}, "walkthrough: -h takes no arguments"},
        RefusalCase{"html_twice",
                    {"--html", "--html", "heapdrill"},
                    "walkthrough: --html is "
                    "given twice"},
        RefusalCase{"html_and_svg",
                    {"--svg", "--html", "heapdrill"},
                    "walkthrough: --html and --svg cannot be given together"},
        RefusalCase{"html_and_step",
                    {"--step", "--html", "heapdrill"},
                    "walkthrough: --html and --step cannot be given together"},
        RefusalCase{"svg_and_every_step",
                    {"--svg", "--every-step", "orchard"},
                    "walkthrough: --svg and --every-step cannot be given together"},
        RefusalCase{"svg_step_without_svg",
                    {"--svg-step", "2", "orchard"},
                    "walkthrough: --svg-step needs --svg"},
        RefusalCase{"landmarks_without_html",
                    {"--landmarks", "heapdrill"},
                    "walkthrough: --landmarks needs --html"},
        RefusalCase{"landmarks_with_svg",
                    {"--svg", "--landmarks", "heapdrill"},
                    "walkthrough: --landmarks needs --html"},
        RefusalCase{"landmarks_with_every_step",
                    {"--landmarks", "--every-step", "heapdrill"},
                    "walkthrough: --landmarks needs --html"},
        RefusalCase{"live_and_html",
                    {"--live", "--html", "heapdrill"},
                    "walkthrough: --live goes with --every-step alone"},
        RefusalCase{"live_and_step",
                    {"--step", "--live", "pilecap"},
                    "walkthrough: --live goes with --every-step alone"},
        RefusalCase{"live_and_quiz",
                    {"--live", "--quiz", "orchard"},
                    "walkthrough: --live goes with --every-step alone"},
        RefusalCase{"live_and_svg",
                    {"--live", "--svg", "orchard"},
                    "walkthrough: --live goes with --every-step alone"},
        RefusalCase{
            "live_twice", {"--live", "--live", "orchard"}, "walkthrough: --live is given twice"},
        RefusalCase{"live_bad_start",
                    {"--live", "pileclone", "x"},
                    "walkthrough: pileclone: \"x\" is not a 32-bit decimal integer"},
        RefusalCase{"live_bad_sequence",
                    {"--live", "pilecap", "-", "--then", "shove", "3"},
                    "walkthrough: pilecap: no operation \"shove\" after --then"},
        RefusalCase{"landmarks_twice",
                    {"--html", "--landmarks", "--landmarks", "heapdrill"},
                    "walkthrough: --landmarks is given twice"},
        RefusalCase{"svg_step_zero",
                    {"--svg", "--svg-step", "0", "orchard"},
                    "walkthrough: --svg-step needs a step number from 1 up"},
        RefusalCase{"svg_step_not_a_number",
                    {"--svg", "--svg-step", "two", "orchard"},
                    "walkthrough: --svg-step needs a step number from 1 up"},
        RefusalCase{"svg_step_missing",
                    {"--svg", "--svg-step"},
                    "walkthrough: --svg-step needs a "
                    "step number from 1 up"},
        RefusalCase{"svg_step_twice",
                    {"--svg", "--svg-step", "1", "--svg-step", "2", "heapdrill"},
                    "walkthrough: --svg-step is given twice"},
        RefusalCase{"svg_step_past_the_last",
                    {"--svg", "--svg-step", std::to_string(heapdrillSteps() + 1), "heapdrill"},
                    "walkthrough: --svg-step " + std::to_string(heapdrillSteps() + 1) +
                        ": the walk has " + std::to_string(heapdrillSteps()) + " steps"},
        RefusalCase{"html_bad_program_argument",
                    {"--html", "heapdrill", "x"},
                    "walkthrough: heapdrill: \"x\" is neither a 32-bit decimal integer nor \"-\""},
        RefusalCase{"html_help", {"--html", "--help"}, "walkthrough: --help takes no arguments"},
        RefusalCase{"answers_without_quiz",
                    {"--answers", "--every-step", "heapdrill"},
                    "walkthrough: --answers needs --quiz"},
        RefusalCase{"answers_with_step",
                    {"--quiz", "--step", "--answers", "heapdrill"},
                    "walkthrough: --answers and --step cannot be given together"},
        RefusalCase{"answers_twice",
                    {"--quiz", "--answers", "--answers", "heapdrill"},
                    "walkthrough: --answers is given twice"},
        RefusalCase{"answers_and_html",
                    {"--answers", "--html", "heapdrill"},
                    "walkthrough: --html and --answers cannot be given together"},
        RefusalCase{"note_without_html",
                    {"--note", "Read slowly", "heapdrill"},
                    "walkthrough: --note needs --html"},
        RefusalCase{"note_with_svg",
                    {"--svg", "--note", "Read slowly", "heapdrill"},
                    "walkthrough: --note needs --html"},
        RefusalCase{
            "note_without_text", {"--html", "--note"}, "walkthrough: --note needs a text after it"},
        RefusalCase{"note_empty",
                    {"--html", "--note", "", "heapdrill"},
                    "walkthrough: --note needs a text after it"},
        RefusalCase{"note_twice",
                    {"--html", "--note", "a", "--note", "b", "heapdrill"},
                    "walkthrough: --note is given twice"}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(CommandLine, AtMost999HeapValuesAreHeldAndAThousandthIsWalkedAsInsertRefusesIt) {
  // Element 0 is overwritten with the program's name, which leaves 999 values of 3. The "-" after
  // them asks heapdrill for a removal, and the answer 3 shows that the values were taken.
  std::vector<std::string> args(1000, "3");
  args[0] = "heapdrill";
  args.push_back("-");
  EXPECT_NE(walk(args).find("remove answers 3,"), std::string::npos);
  // The removal is replaced by the thousandth value and then added again behind it. The value is
  // 2, smaller than all the others, so a heap that had taken it would answer 2 at the removal.
  args.back() = "2";
  args.push_back("-");
  const std::string text = walk(args);
  const std::size_t refusal = text.find("Insert 2: the heap is full, so 2 is not taken");
  // The position found is where the next search starts, so the test stops here if there is none.
  ASSERT_NE(refusal, std::string::npos) << "the thousandth value is walked, not refused";
  // Searching from the refusal on makes sure that the answer belongs to the removal after it.
  EXPECT_NE(text.find("remove answers 3,", refusal), std::string::npos)
      << "2 was not taken, so the smallest is still 3";
}

// --- A lone "-": no values ---

// A walk whose structure starts from values, walked with none: the program, and the words of the
// landmark that says what its operations did with the empty structure.
struct NoValuesCase {
  const char* program;
  // The complete words of the landmark: the recorded step is compared with them for equality, not
  // searched for them.
  std::string says;
};

void PrintTo(const NoValuesCase& c, std::ostream* out) {
  *out << c.program;
}

class NoValues : public testing::TestWithParam<NoValuesCase> {};

// `PROGRAM -` walks the empty structure through the program's own operations: every chain and
// ring of every step is empty, no step touches a cell (there is none), the walk is not the
// program's own scenario, and it says what the operations did with nothing to work on.
TEST_P(NoValues, ALoneDashWalksTheEmptyStructure) {
  // The walk is checked twice: first as recorded data, step by step, and then as the text that the
  // command line writes for the same arguments.
  const std::string program = GetParam().program;
  const Program* entry = findProgram(program);
  // The entry is dereferenced on the next line, so a name that is not in the table must end the
  // test here. The same goes for the walk below, whose refusal is printed if there is one.
  ASSERT_NE(entry, nullptr);
  const Recorded recorded = entry->record({"-"}, 1);
  ASSERT_TRUE(recorded.walk) << recorded.refusal;
  const Walk& walked = *recorded.walk;
  ASSERT_FALSE(walked.steps.empty());
  // Set once some step is a landmark with the expected words and kept from then on, so the
  // sentence may come at any place in the walk.
  bool said = false;
  for (const Step& step : walked.steps) {
    // Adds the step's words to each failure inside the loop, which would otherwise not tell which
    // of the many steps it is about.
    SCOPED_TRACE(step.words);
    EXPECT_TRUE(step.marks.empty()) << "a step touched a cell of an empty structure";
    EXPECT_EQ(step.citation.header, entry->header);
    for (const Part& part : step.snapshot.parts) {
      // Only chains and rings must be empty. Parts of other shapes may hold cells in these walks
      // and are not checked.
      if (part.shape == Shape::chain || part.shape == Shape::ring) {
        EXPECT_TRUE(part.cells.empty()) << part.name;
        // An empty chain or ring is entered nowhere, so besides having no cells it must have the
        // null link as its entry.
        EXPECT_EQ(part.entry, nullLink) << part.name;
      }
    }
    said = said || (step.landmark && step.words == GetParam().says);
  }
  EXPECT_TRUE(said) << GetParam().says;
  EXPECT_TRUE(walked.steps.back().landmark);
  const std::string text = walk({program, "-"});
  // Drawn text is wrapped between words, so a long sentence may be spread over two lines. The
  // search goes through oneLine for that reason.
  EXPECT_NE(oneLine(text).find(GetParam().says), std::string::npos) << text;
  // Without arguments the program walks its own scenario. Equal texts would mean that the "-" had
  // been ignored.
  EXPECT_NE(text, walk({program}));
  expectFitsConsole(text, program);
}

// Every way of drawing the walk of no values draws it: the steps, the page and the figure.
TEST_P(NoValues, EveryFormDrawsIt) {
  const std::string program = GetParam().program;
  // The first element names its type because a bare braced list gives the compiler nothing to
  // deduce from; the lists after it are then converted to that type.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--every-step"}, {"--step"}, {"--quiz"}, {"--html"}, {"--svg"}}) {
    std::vector<std::string> args = options;
    args.push_back(program);
    args.push_back("-");
    // New streams for each form, so that the check for an empty output is not met by what an
    // earlier form wrote.
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run(args, out, err, 1), 0) << options[0];
    EXPECT_EQ(err.str(), "") << options[0];
    EXPECT_FALSE(out.str().empty()) << options[0];
  }
}

// A "-" among values, or given twice, is refused on one line, before anything is recorded.
TEST_P(NoValues, ADashAmongValuesIsRefused) {
  const std::string program = GetParam().program;
  const std::string line =
      "walkthrough: " + program + ": \"-\" stands for no values and must be the only argument";
  // The dash is refused before, after and between values, and when doubled. In the last list "x"
  // is no number either, yet the line expected is the one about the dash.
  for (const std::vector<std::string>& values :
       {std::vector<std::string>{"-", "5"}, {"5", "-"}, {"-", "-"}, {"3", "-", "x"}}) {
    std::vector<std::string> args{program};
    args.insert(args.end(), values.begin(), values.end());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run(args, out, err, 1), badUse);
    EXPECT_EQ(out.str(), "");
    // Only the first line is compared here: what follows it on standard error is not part of this
    // check.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), line);
  }
}

// The sentences are whole landmarks, so a change of wording in one of these walks has to be made
// here as well. The program names also serve as test names, which allows them letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    Walks, NoValues,
    testing::Values(
        NoValuesCase{"pileclone", "printStack writes nothing: the copy is empty."},
        NoValuesCase{"chainwalk", "print_list_recursive writes nothing: the list is empty."},
        NoValuesCase{"ringsort",
                     "selectionSort finds ring 1 empty: it makes no round, and ring 2 stays "
                     "empty."}),
    [](const testing::TestParamInfo<NoValuesCase>& param) {
      return std::string(param.param.program);
    });

TEST(CommandLine, AWordOfFiftyLettersIsTakenWhateverElseItHolds) {
  // The argument is 250 bytes long, but the limit of 50 counts letters alone. The 200 digits are
  // skipped and reported; one more letter would be refused, as the case word_of_51_letters shows.
  const std::string text = walk({"mirrorword", std::string(50, 'x') + std::string(200, '7')});
  EXPECT_NE(oneLine(text).find("(50 letters; 200 other bytes skipped)"), std::string::npos);
  expectFitsConsole(text, "fifty letters among digits");
}

TEST(CommandLine, HelpListsEveryProgramOfTheTable) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run({"--help"}, out, err, 1), 0);
  EXPECT_EQ(err.str(), "");
  const std::string text = out.str();
  expectFitsConsole(text, "help");
  // The option must write exactly what help() returns, with nothing before or after it.
  EXPECT_EQ(text, help());
  for (const Program* program : programs()) {
    // The line end, the indent of two spaces and the space after the name tie the match to an
    // entry at the start of a line. A name inside a sentence, or one that merely begins a longer
    // name, does not count.
    EXPECT_NE(text.find(std::string("\n  ") + program->name + " "), std::string::npos)
        << program->name;
  }
}

TEST(CommandLine, EveryProgramsWalkthroughFitsTheConsole) {
  for (const Program* program : programs()) {
    const std::string text = walk({program->name});
    // A text with next to nothing in it would pass the check of the console's width, so a least
    // size is asked for as well.
    EXPECT_GT(text.size(), 200U) << program->name;
    expectFitsConsole(text, program->name);
  }
}

} // namespace

namespace {

// --- One step at a time ---

// Runs walkthrough on `args` with the commands `typed` on its input; returns its output after
// checking the status 0 and that nothing went to standard error.
std::string stepped(const std::vector<std::string>& args, const std::string& typed) {
  // The typed commands are the whole input. When they run out the program meets the end of its
  // input, which must also end with status 0: most cases never type "q".
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run(args, in, out, err, 1), 0);
  EXPECT_EQ(err.str(), "");
  return out.str();
}

// Returns the step numbers N of the steps shown in `text`, in order: the lines "Step N of T" and
// "Landmark K of M, step N of T".
std::vector<int> stepsShownIn(const std::string& text) {
  std::vector<int> numbers;
  std::istringstream lines(text);
  // The second group is the step number in both forms: "Landmark 2 of 7, step 31 of 60" gives 31.
  // The match is at the start of a line and minds the case, so the status lines, which begin with
  // a small "landmark" or "step", do not count a step twice.
  const std::regex shown("^(Step |Landmark [0-9]+ of [0-9]+, step )([0-9]+) of ");
  for (std::string line; std::getline(lines, line);) {
    std::smatch found;
    if (std::regex_search(line, found, shown)) {
      numbers.push_back(std::stoi(found[2]));
    }
  }
  return numbers;
}

// The step numbers of the landmarks of pilecap's own walk, in order, read from the recording.
std::vector<int> pilecapLandmarks() {
  const Recorded recorded = findProgram("pilecap")->record({}, 1);
  std::vector<int> numbers;
  for (std::size_t i = 0; i < recorded.walk->steps.size(); ++i) {
    if (recorded.walk->steps[i].landmark) {
      // Steps are numbered from 1 on the screen and from 0 in the vector, so the step at index 0
      // is step 1.
      numbers.push_back(static_cast<int>(i) + 1);
    }
  }
  return numbers;
}

// Returns `text` with each "{K}" made the step number of landmark K of pilecap's walk, "{T}" its
// number of steps and "{T+1}" one past it.
std::string withNumbers(std::string text) {
  const std::vector<int> landmarks = pilecapLandmarks();
  const std::string total =
      std::to_string(findProgram("pilecap")->record({}, 1).walk->steps.size());
  // Neither placeholder is contained in the other, as "{T}" does not occur in "{T+1}", so the
  // order of the replacements does not matter.
  const std::vector<std::pair<std::string, std::string>> names{
      {"{T+1}", std::to_string(std::stoi(total) + 1)}, {"{T}", total}};
  for (const auto& [name, number] : names) {
    // Each round replaces the first placeholder left. The loop ends because the digits put in hold
    // no braces and so cannot form a new one. `at` gets its value in the condition, before the
    // body reads it.
    for (std::size_t at; (at = text.find(name)) != std::string::npos;) {
      text.replace(at, name.size(), number);
    }
  }
  // If landmark 2 were step 9 and landmark 5 step 40, the commands "{5}\n{2}\n" would become
  // "40\n9\n". Numbers without braces are left alone, so a case can also type a fixed step such as
  // 1.
  for (std::size_t k = 1; k <= landmarks.size(); ++k) {
    const std::string name = "{" + std::to_string(k) + "}";
    for (std::size_t at; (at = text.find(name)) != std::string::npos;) {
      text.replace(at, name.size(), std::to_string(landmarks[k - 1]));
    }
  }
  return text;
}

// Step numbers are written by landmark and operation, not as figures, so that the cases survive a
// change in how many steps lie between two landmarks.
struct SteppingCase {
  const char* name;
  std::string typed;      // the commands, with landmark K's step number written "{K}"
  std::vector<int> shown; // the steps shown, in order: landmark K as K, the heading of
                          // operation K as -K
  const char* said;       // a sentence the walk must say, or "", numbered as `typed`
};

void PrintTo(const SteppingCase& c, std::ostream* out) {
  *out << c.name;
}

class Stepping : public testing::TestWithParam<SteppingCase> {};

TEST_P(Stepping, ShowsTheStepEachCommandAsksFor) {
  const std::string text = stepped({"--step", "pilecap"}, withNumbers(GetParam().typed));
  const std::vector<int> landmarks = pilecapLandmarks();
  // The walk is held as a value of its own because the recording it is taken from is a temporary,
  // gone at the end of this statement.
  const Walk walk = *findProgram("pilecap")->record({}, 1).walk;
  std::vector<int> expected;
  // Turns the case's shorthand into step numbers. A positive K is the K-th landmark. A negative
  // one is an operation: -2 gives index 2 - 1 = 1, the second operation, whose `first` is an index
  // from 0 and so needs 1 added. The sign can tell the two apart because both are counted from 1.
  for (const int shown : GetParam().shown) {
    expected.push_back(
        shown > 0
            ? landmarks[static_cast<std::size_t>(shown - 1)]
            : static_cast<int>(walk.operations[static_cast<std::size_t>(-shown - 1)].first) + 1);
  }
  // The whole lists are compared, so a command that must show nothing new, such as "b" at the
  // first step, fails if it draws a step again.
  EXPECT_EQ(stepsShownIn(text), expected);
  // An empty `said` is found in every text, so cases that leave it empty pass this line and rest
  // on the steps shown.
  EXPECT_NE(oneLine(text).find(withNumbers(GetParam().said)), std::string::npos) << text;
  expectFitsConsole(text, GetParam().name);
}

// pilecap's walk has 7 landmarks; its step 1 is the heading of initialize, no landmark.
INSTANTIATE_TEST_SUITE_P(
    Commands, Stepping,
    testing::Values(
        SteppingCase{"no_input_shows_the_first_landmark", "", {1}, "landmark 1 of 7, step {1} of"},
        SteppingCase{"enter_and_n_go_on", "\nn\n", {1, 2, 3}, "landmark 3 of 7, step {3} of {T}\n"},
        SteppingCase{"b_goes_back", "n\nn\nb\n", {1, 2, 3, 2}, ""},
        SteppingCase{"b_at_the_first_step", "b\n", {1}, "This is the first step"},
        SteppingCase{"a_number_jumps_to_that_step", "{5}\n{2}\n", {1, 5, 2}, ""},
        SteppingCase{
            "a_number_shows_a_step_that_is_no_landmark", "1\nn\n", {1, -1, 1}, "step 1 of {T}\n"},
        SteppingCase{"l_is_the_last", "l\n", {1, 7}, "landmark 7 of 7, step {T} of {T}\n"},
        SteppingCase{"past_the_last", "l\nn\n", {1, 7}, "That was the last step"},
        SteppingCase{
            "no_such_step", "0\n{T+1}\n", {1}, "There is no step {T+1}: the steps are 1 to {T}."},
        SteppingCase{"o_goes_to_the_next_operation", "o\nn\n", {1, -2, 2}, ""},
        SteppingCase{"q_quits", "q\nn\nn\n", {1}, ""},
        SteppingCase{"spaces_and_crlf", "  n \r\n", {1, 2}, ""},
        SteppingCase{"unknown_command",
                     "next\n",
                     {1},
                     "Unknown command \"next\". The commands: Enter or n"}),
    [](const testing::TestParamInfo<SteppingCase>& param) { return param.param.name; });

TEST(SteppingOptions, EveryStepStepsThroughEveryRecordedStep) {
  const std::string total =
      std::to_string(findProgram("pilecap")->record({}, 1).walk->steps.size());
  // The command "l" goes straight to the last step, so the output holds the first step and the
  // last. With --every-step the start is step 1 and not the first landmark.
  const std::string text = stepped({"--step", "--every-step", "pilecap"}, "l\n");
  EXPECT_NE(text.find("step 1 of " + total + "\n"), std::string::npos);
  EXPECT_NE(text.find("Step " + total + " of " + total + " (landmark 7 of 7)"), std::string::npos);
  // The two options may be given in either order with the same result.
  EXPECT_EQ(stepped({"--every-step", "--step", "pilecap"}, "l\n"), text);
}

TEST(SteppingOptions, TheStatusLineAndPromptFollowEveryStepShown) {
  const Walk walk = *findProgram("heapdrill")->record({}, 1).walk;
  std::size_t second = 0;
  // Finds the index of the second landmark. `second` is overwritten in each round and the loop
  // stops once two landmarks have been seen, so it keeps the index of the later one. With
  // landmarks at indexes 3 and 8 it ends as 8, and the status line must say step 9.
  for (std::size_t i = 0, seen = 0; i < walk.steps.size() && seen < 2; ++i) {
    seen += walk.steps[i].landmark ? 1U : 0U;
    second = i;
  }
  const std::string text = stepped({"--step", "heapdrill"}, "n\n");
  // The line end after the prompt is there because the input ends at that prompt, and the output
  // must still finish its line.
  const std::string after = "landmark 2 of 6, step " + std::to_string(second + 1) + " of " +
                            std::to_string(walk.steps.size()) + "\n" + std::string(stepPrompt) +
                            "\n";
  EXPECT_NE(text.find(after), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - after.size()), after);
}

TEST(SteppingOptions, AnOptionGivenTwiceIsRefused) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run({"--step", "--step", "pilecap"}, out, err, 1), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "walkthrough: --step is given twice");
}

} // namespace

namespace {

// --- The quiz ---

struct JudgeCase {
  const char* name;
  Question::Form form;
  std::string answer;
  std::string line;
  std::optional<bool> judged; // nothing: not of the question's form
};

void PrintTo(const JudgeCase& c, std::ostream* out) {
  *out << c.name;
}

class Judging : public testing::TestWithParam<JudgeCase> {};

TEST_P(Judging, TellsARightAnswerAWrongOneAndOneOfAnotherForm) {
  Question question;
  question.form = GetParam().form;
  question.answer = GetParam().answer;
  // Both choices are set whatever the form. For a choice question they separate "right", a wrong
  // answer, from "up", which is no answer to it at all.
  question.choices = {"left", "right"};
  // An empty optional is not equal to one that holds false, so a wrong answer cannot pass for one
  // of another form, or the other way round.
  EXPECT_EQ(judge(question, GetParam().line), GetParam().judged);
}

// Spaces and a carriage return around an answer are dropped, and a number may carry a plus sign:
// "+7" answers 7. A "Y" is taken for yes, but the choices keep their case, so "Left" is not the
// choice "left".
INSTANTIATE_TEST_SUITE_P(
    Answers, Judging,
    testing::Values(
        JudgeCase{"number_right", Question::Form::number, "-2147483647", " -2147483647\r", true},
        JudgeCase{"number_with_plus", Question::Form::number, "7", "+7", true},
        JudgeCase{"number_wrong", Question::Form::number, "7", "8", false},
        JudgeCase{"number_with_junk", Question::Form::number, "7", "7th", std::nullopt},
        JudgeCase{"number_empty", Question::Form::number, "7", "", std::nullopt},
        JudgeCase{"yes_right", Question::Form::yesNo, "yes", "Y", true},
        JudgeCase{"no_wrong", Question::Form::yesNo, "yes", "no", false},
        JudgeCase{"yes_no_other", Question::Form::yesNo, "no", "maybe", std::nullopt},
        JudgeCase{"choice_right", Question::Form::choice, "left", " left ", true},
        JudgeCase{"choice_keeps_its_case", Question::Form::choice, "left", "Left", std::nullopt},
        JudgeCase{"choice_wrong", Question::Form::choice, "left", "right", false},
        JudgeCase{"choice_other", Question::Form::choice, "left", "up", std::nullopt}),
    [](const testing::TestParamInfo<JudgeCase>& param) { return param.param.name; });

// A walk of four landmarks, the second and the fourth with a question, drawn as one line each.
struct QuizFixture : testing::Test {
  // The tests hand the walk directly to the stepping and the quiz and use nothing of this program
  // but its function for drawing a step. The two null pointers are therefore not called.
  Program program{"fake",
                  "fake",
                  "a walk made by hand",
                  "",
                  "",
                  "fake/fake.hpp",
                  nullptr,
                  nullptr,
                  [](std::ostream& out, const Step& step) {
                    // One line with the step's words is enough for the tests to tell which steps
                    // were drawn, and in what order.
                    out << "  drawing of " << step.words << std::endl;
                  }};
  Walk walk;

  QuizFixture() {
    walk.opening = {"A walk made by hand."};
    for (const char* words : {"one", "two", "three", "four"}) {
      Step step;
      step.words = words;
      step.landmark = true;
      step.citation = Citation{"fake/fake.hpp", "op", 1};
      walk.steps.push_back(step);
    }
    // The form is left at its default. The prompt "answer (a whole number) >" expected below holds
    // only while that default is the number form.
    Question removal;
    removal.ask = "What does remove answer, a whole number?";
    removal.answer = "5";
    walk.steps[1].question = removal;
    Question palindrome;
    palindrome.ask = "Is the word a palindrome, yes or no?";
    palindrome.form = Question::Form::yesNo;
    palindrome.answer = "no";
    // Index 3 is the step "four". With the question at index 1, the steps "one" and "three" have
    // none and are shown without a prompt.
    walk.steps[3].question = palindrome;
  }

  // Runs the walk with `typed` as its input, either by commands or as a plain quiz, checks the
  // status 0 and returns the output.
  std::string quizzed(const std::string& typed, bool stepping) {
    std::istringstream in(typed);
    std::ostringstream out;
    // The quiz reads from the same stream as the stepping, so commands and answers are typed in
    // one sequence and each line goes to whichever of the two is reading. quizThrough is not given
    // this object.
    Quiz quiz(in, out);
    EXPECT_EQ(stepping ? stepThrough(in, out, program.drawStep, walk, false, &quiz)
                       : quizThrough(in, out, program.drawStep, walk, false),
              0);
    return out.str();
  }
};

TEST_F(QuizFixture, AsksBeforeTheStepExplainsAnOtherFormAndEndsWithTheScore) {
  // "five" is not a whole number, so it is explained and costs nothing; "5" then answers the same
  // question. "yes" is of the right form but wrong, which makes the score 1 of 2 and not 1 of 3.
  const std::string text = quizzed("five\n5\nyes\n", false);
  const std::vector<std::string> inOrder{
      "drawing of one",
      "Question: What does remove answer, a whole number?\nanswer (a whole number) >\n",
      "The answer is a whole number; \"five\" is not. Try again.\n",
      "Right.\n",
      "drawing of two",
      "Question: Is the word a palindrome, yes or no?\nanswer (yes or no) >\n",
      "Not quite: the answer is no.\n",
      "drawing of four",
      "1 of 2 right\n"};
  // Each search starts behind the part found before, so the parts must come in this order: the
  // judgement before the drawing of the step that would give the answer away.
  std::size_t from = 0;
  for (const std::string& part : inOrder) {
    const std::size_t at = text.find(part, from);
    // Must stop the test: adding a length to npos would wrap round and start the next search at a
    // meaningless place.
    ASSERT_NE(at, std::string::npos) << part << "\n" << text;
    from = at + part.size();
  }
  expectFitsConsole(text, "quiz");
}

TEST_F(QuizFixture, TheEndOfTheInputEndsTheQuizBeforeTheStepItAsksAbout) {
  const std::string text = quizzed("", false);
  EXPECT_NE(text.find("drawing of one"), std::string::npos);
  EXPECT_EQ(text.find("drawing of two"), std::string::npos);
  // The last 13 characters are the score line with its line end. A question that was asked but not
  // answered is not counted, so the score is 0 of 0.
  EXPECT_EQ(text.substr(text.size() - 13), "0 of 0 right\n");
}

TEST_F(QuizFixture, SteppingAsksEachQuestionOnceWhicheverWayTheStepIsReached) {
  // "n" reaches step two and its question, "5" answers it, "b" goes back to step one and the
  // second "n" comes to step two again. There the next line, "q", must be read as a command and
  // not as an answer. Quitting still writes the score.
  const std::string text = quizzed("n\n5\nb\nn\nq\n", true);
  std::size_t questions = 0;
  for (std::size_t at = text.find("Question:"); at != std::string::npos;
       at = text.find("Question:", at + 1)) {
    ++questions;
  }
  EXPECT_EQ(questions, 1U);
  EXPECT_EQ(text.substr(text.size() - 13), "1 of 1 right\n");
}

TEST(QuizOptions, TheQuizCombinesWithEveryStepAndStepping) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--quiz", "heapdrill"},
        std::vector<std::string>{"--quiz", "--every-step", "heapdrill"},
        std::vector<std::string>{"--step", "--quiz", "heapdrill"}}) {
    // The empty input ends each run at its first prompt, and even then the score line must be
    // written and the status be 0.
    std::istringstream in("");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run(args, in, out, err, 1), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find(" right\n"), std::string::npos) << out.str();
    expectFitsConsole(out.str(), args[1]);
  }
}

} // namespace
