// Tests of the one list of the programs, the table programs(): it names the programs the build
// makes (the root CMakeLists.txt's PROGRAMS, handed in as PROGRAM_NAMES), in their order, and
// exactly the program folders of the project, each with its transcripts and its page of the
// docs; the help, the usage and the kept transcript of the help list exactly its programs, in
// its order. A program added anywhere but the table, or to the table alone, fails here. Each
// program's example records the walk its default records, each summary fits the help's width,
// each row's words on its arguments are in the help, and the docs' tables state the bounds the
// constants hold.
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/page/code_listing.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/chainwalk_walk.hpp"
#include "walkthrough/walks/heapdrill_walk.hpp"
#include "walkthrough/walks/mirrorword_walk.hpp"
#include "walkthrough/walks/orchard_walk.hpp"
#include "walkthrough/walks/pilecap_walk.hpp"
#include "walkthrough/walks/pileclone_walk.hpp"
#include "walkthrough/walks/ringsort_walk.hpp"
#include "walkthrough/walks/sapling_walk.hpp"
#include "walkthrough/walks/words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;
namespace fs = std::filesystem;

const fs::path root = PROJECT_ROOT;

// Returns the names of the table's programs, in its order. Linear.
std::vector<std::string> tableNames() {
  std::vector<std::string> names;
  for (const Program* program : programs()) {
    names.push_back(program->name);
  }
  return names;
}

// Returns the programs the build makes, in its order: PROGRAM_NAMES split at each "|". Linear.
std::vector<std::string> builtNames() {
  std::vector<std::string> names;
  std::istringstream list(PROGRAM_NAMES);
  for (std::string name; std::getline(list, name, '|');) {
    names.push_back(name);
  }
  return names;
}

// Returns the folders at the project root that hold a program, NAME/NAME.hpp beside
// NAME/main.cpp, sorted by name. Linear in the number of folders there.
std::vector<std::string> programFolders() {
  std::vector<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && fs::is_regular_file(entry.path() / (name + ".hpp")) &&
        fs::is_regular_file(entry.path() / "main.cpp")) {
      folders.push_back(name);
    }
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

// Returns the blocks of `text` between its blank lines, each as its lines. Linear.
std::vector<std::vector<std::string>> blocksOf(const std::string& text) {
  std::vector<std::vector<std::string>> blocks(1);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) {
      blocks.emplace_back();
    } else {
      blocks.back().push_back(line);
    }
  }
  return blocks;
}

// Returns the programs a help text lists, in its order: the first word of each line of its
// third block (after what walkthrough does and the usage), each line indented by two spaces.
std::vector<std::string> listedIn(const std::string& help) {
  const std::vector<std::vector<std::string>> blocks = blocksOf(help);
  std::vector<std::string> listed;
  if (blocks.size() < 3) {
    ADD_FAILURE() << "the help has no list of programs:\n" << help;
    return listed;
  }
  for (const std::string& line : blocks[2]) {
    EXPECT_EQ(line.substr(0, 2), "  ") << line;
    listed.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return listed;
}

// Returns the text of the file at `path` from the project root; empty when it cannot be read.
std::string textOf(const std::string& path) {
  std::ifstream in(root / path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Fails for each line of `lines` that could have taken the first word of the next one within 80
// columns: the console's wrapping fills each line with every word that fits. Linear.
void expectWrappedAsTheConsoleWraps(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
    EXPECT_GT(lines[i].size() + 1 + next.size(), 80U)
        << "\"" << next << "\" would fit at the end of: " << lines[i];
  }
}

// Every row opens a session of its program (the live prompt and the page's operations take it
// unchecked), from its own example, with operations to offer.
TEST(ProgramTable, EveryRowOpensASessionWithOperations) {
  for (const walkthrough::Program* program : walkthrough::programs()) {
    ASSERT_NE(program->open, nullptr) << program->name;
    std::istringstream words(program->example);
    std::vector<std::string> start;
    for (std::string word; words >> word;) {
      start.push_back(word);
    }
    const walkthrough::Opened opened = program->open(start, 7);
    ASSERT_TRUE(opened.session) << program->name << ": " << opened.refusal;
    EXPECT_FALSE(opened.session->operations().empty()) << program->name;
  }
}

TEST(ProgramTable, NamesTheProgramsTheBuildMakesInTheirOrder) {
  ASSERT_FALSE(builtNames().empty());
  EXPECT_EQ(tableNames(), builtNames());
}

TEST(ProgramTable, HoldsAWalkForEveryProgramFolderAndNoOther) {
  std::vector<std::string> names = tableNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, programFolders());
}

TEST(ProgramTable, EveryProgramHasItsWalkItsTranscriptsAndItsPage) {
  for (const Program* program : programs()) {
    const std::string name = program->name;
    EXPECT_NE(program->record, nullptr) << name;
    EXPECT_NE(program->writeLandmarks, nullptr) << name;
    EXPECT_NE(program->drawStep, nullptr) << name;
    // The header the walk cites is the one the build embeds for the page.
    EXPECT_EQ(std::string(program->header), name + "/" + name + ".hpp");
    EXPECT_TRUE(embeddedText(program->header)) << program->header << " is not embedded";
    const fs::path transcripts = root / "tests" / "transcripts" / name;
    std::size_t cases = 0;
    if (fs::is_directory(transcripts)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(transcripts)) {
        const std::string file = entry.path().filename().string();
        const auto endsWith = [&](const std::string& end) {
          return file.size() > end.size() &&
                 file.compare(file.size() - end.size(), end.size(), end) == 0;
        };
        if (endsWith(".out") || endsWith(".check.cmake")) {
          ++cases;
        }
      }
    }
    EXPECT_GT(cases, 0U) << name << " has no transcript case in " << transcripts;
    EXPECT_TRUE(fs::is_regular_file(root / "docs" / "programs" / (name + ".md")))
        << name << " has no page docs/programs/" << name << ".md";
  }
}

// The help lists each program of the table once, the usage names each, and every name finds
// its entry.
TEST(ProgramTable, TheHelpAndTheUsageListEveryProgramOfTheTable) {
  const std::string text = help();
  const std::string names = usage();
  std::set<std::string> seen;
  for (const Program* program : programs()) {
    EXPECT_TRUE(seen.insert(program->name).second) << program->name << " is listed twice";
    EXPECT_EQ(findProgram(program->name), program);
    EXPECT_NE(text.find("\n  " + std::string(program->form) + " "), std::string::npos)
        << program->name;
    EXPECT_NE(names.find(program->name), std::string::npos) << program->name;
    EXPECT_FALSE(textOf(program->header).empty()) << program->header;
  }
  EXPECT_EQ(seen.size(), builtNames().size());
  expectFitsConsole(text, "help");
  expectFitsConsole(names, "usage");
}

TEST(ProgramTable, TheHelpListsTheFormAndSummaryOfEachProgramInTheTablesOrder) {
  const std::string text = help();
  EXPECT_EQ(listedIn(text), tableNames());
  const std::vector<std::vector<std::string>> blocks = blocksOf(text);
  ASSERT_GE(blocks.size(), 3U);
  ASSERT_EQ(blocks[2].size(), programs().size());
  for (std::size_t i = 0; i < programs().size(); ++i) {
    const std::string& line = blocks[2][i];
    const Program& program = *programs()[i];
    EXPECT_EQ(line.rfind("  " + std::string(program.form) + " ", 0), 0U) << line;
    const std::string summary = program.summary;
    ASSERT_GE(line.size(), summary.size()) << line;
    EXPECT_EQ(line.substr(line.size() - summary.size()), summary) << line;
  }
}

TEST(ProgramTable, TheKeptTranscriptOfTheHelpListsTheTablesProgramsInItsOrder) {
  const std::string kept = textOf("tests/transcripts/walkthrough/help.out");
  ASSERT_FALSE(kept.empty()) << "tests/transcripts/walkthrough/help.out cannot be read";
  EXPECT_EQ(listedIn(kept), tableNames());
  EXPECT_EQ(kept, help()) << "the kept help differs from what walkthrough --help writes";
}

TEST(ProgramTable, TheHelpSaysWhatTheArgumentsOfEveryProgramAre) {
  const std::vector<std::vector<std::string>> blocks = blocksOf(help());
  ASSERT_GE(blocks.size(), 5U);
  std::set<std::string> named;
  for (const std::string& line : blocks.back()) {
    for (std::string word : wordsOf(line)) {
      word.erase(
          std::remove_if(word.begin(), word.end(), [](char c) { return !(c >= 'a' && c <= 'z'); }),
          word.end());
      named.insert(word);
    }
  }
  for (const Program* program : programs()) {
    EXPECT_EQ(named.count(program->name), 1U)
        << program->name << " is not named where the help says what the arguments are";
  }
}

TEST(ProgramTable, TheUsageNamesTheTablesProgramsInOrderWrappedToTheConsole) {
  const std::string text = usage();
  EXPECT_EQ(text.substr(0, std::string(usageLine).size() + 1), std::string(usageLine) + "\n");
  std::vector<std::string> lines;
  std::istringstream rest(text.substr(std::string(usageLine).size() + 1));
  std::string said;
  for (std::string line; std::getline(rest, line);) {
    lines.push_back(line);
    said += (said.empty() ? "" : " ") + line;
  }
  // "PROGRAM is a, b, ..., h or i; walkthrough --help says what each one takes."
  const std::vector<std::string> names = tableNames();
  std::string wanted = "PROGRAM is";
  for (std::size_t i = 0; i < names.size(); ++i) {
    wanted += i == 0 ? " " : i + 1 == names.size() ? " or " : ", ";
    wanted += names[i];
  }
  EXPECT_EQ(said, wanted + "; walkthrough --help says what each one takes.");
  expectWrappedAsTheConsoleWraps(lines);
  expectFitsConsole(text, "usage");
  EXPECT_EQ(text.back(), '\n');
}

// Returns `text` with every address (0x and hexadecimal digits) written as "ADDRESS": the
// addresses of a walk's cells differ from one recording to the next.
std::string withoutAddresses(const std::string& text) {
  static const std::regex address("0x[0-9a-fA-F]+");
  return std::regex_replace(text, address, "ADDRESS");
}

// Each program's example, split at its spaces, records the walk that no arguments record: the
// same steps, drawings and questions. orchard and sapling take their keys from the clock
// without arguments; their example's seed stands for a clock that gave 7, and the clock is set
// elsewhere for the example, so that the seed must come from the example itself.
TEST(ProgramTable, EachProgramsExampleRecordsTheWalkOfItsDefault) {
  for (const Program* program : programs()) {
    SCOPED_TRACE(program->name);
    std::vector<std::string> example{program->name};
    std::istringstream words(program->example);
    for (std::string word; words >> word;) {
      example.push_back(word);
    }
    ASSERT_GT(example.size(), 1U) << "an example names the arguments of the default";
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--every-step"}, {"--quiz", "--answers", "--every-step"}}) {
      std::vector<std::string> byDefault = options;
      byDefault.push_back(program->name);
      std::vector<std::string> byExample = options;
      byExample.insert(byExample.end(), example.begin(), example.end());
      // An answer sheet's title names the arguments; what follows it is the walk's.
      const auto walked = [](const std::vector<std::string>& args, std::uint32_t clockSeed) {
        const std::string text = withoutAddresses(walk(args, clockSeed));
        return args[0] == "--quiz" ? text.substr(text.find("\n\n")) : text;
      };
      EXPECT_EQ(walked(byExample, 1234), walked(byDefault, 7));
    }
  }
}

// Each line of the help's list of programs is two spaces, the form padded to summaryColumn and
// the summary: a summary past summaryWidth, or a form long enough to push it past
// summaryColumn, makes the line wider than the console.
TEST(ProgramTable, EverySummaryFitsTheWidthTheHelpsListGivesIt) {
  const std::vector<std::vector<std::string>> blocks = blocksOf(help());
  ASSERT_GE(blocks.size(), 3U);
  ASSERT_EQ(blocks[2].size(), programs().size());
  for (std::size_t i = 0; i < programs().size(); ++i) {
    const Program& program = *programs()[i];
    const std::string form = program.form;
    EXPECT_LE(program.summary.size(), summaryWidth)
        << "the summary of " << program.name << " is " << program.summary.size()
        << " columns, wider than the " << summaryWidth
        << " (summaryWidth, walkthrough/programs.hpp) the help's list of programs has for it: \""
        << program.summary << "\"";
    EXPECT_LE(form.size() + 4, summaryColumn)
        << "the form of " << program.name << " is " << form.size()
        << " columns; the help's list of programs has " << summaryColumn - 4
        << " for it (summaryColumn, walkthrough/programs.hpp, less the spaces): \"" << form << "\"";
    EXPECT_EQ(blocks[2][i].substr(std::min(blocks[2][i].size(), summaryColumn)), program.summary)
        << "the help's list does not write the summary of " << program.name << " at column "
        << summaryColumn << ": " << blocks[2][i];
  }
}

// Returns the words of `text` after its list of programs, joined by single spaces: the help's
// paragraphs as they read before they were wrapped. Linear.
std::string paragraphsOf(const std::string& text) {
  const std::vector<std::vector<std::string>> blocks = blocksOf(text);
  std::string said;
  for (std::size_t i = 3; i < blocks.size(); ++i) {
    for (const std::string& line : blocks[i]) {
      said += (said.empty() ? "" : " ") + line;
    }
  }
  return said;
}

// What each row of the table says of its program's arguments is said in the help, once: a row
// whose words the help's paragraphs leave out, or say twice, fails here.
TEST(ProgramTable, TheHelpSaysWhatEachRowSaysOfItsArgumentsOnce) {
  const std::string said = paragraphsOf(help());
  ASSERT_FALSE(said.empty());
  for (const Program* program : programs()) {
    const std::string& words = program->arguments;
    if (words.empty()) {
      continue;
    }
    const std::size_t at = said.find(words);
    EXPECT_NE(at, std::string::npos) << "the help does not say what the row of " << program->name
                                     << " says of its arguments: \"" << words << "\"";
    if (at != std::string::npos) {
      EXPECT_EQ(said.find(words, at + 1), std::string::npos)
          << "the help says twice what the row of " << program->name << " says: \"" << words
          << "\"";
    }
  }
}

// Returns `count` spelled out ("twenty"), as the docs write the counts of keys, or as an
// ordinal ("ninth"), as they write the value a full stack drops; "?" past twenty.
std::string spelled(std::size_t count, bool ordinal = false) {
  static const char* const cardinals[] = {
      "zero",     "one",     "two",     "three",     "four",     "five",     "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  static const char* const ordinals[] = {
      "zeroth",     "first",      "second",     "third",     "fourth",    "fifth",
      "sixth",      "seventh",    "eighth",     "ninth",     "tenth",     "eleventh",
      "twelfth",    "thirteenth", "fourteenth", "fifteenth", "sixteenth", "seventeenth",
      "eighteenth", "nineteenth", "twentieth"};
  if (count > 20) {
    return "?";
  }
  return ordinal ? ordinals[count] : cardinals[count];
}

// Returns `count` in decimal, whatever its integer type.
template <typename Count> std::string decimal(Count count) {
  return std::to_string(count);
}

// A bound (or a count) that a table of the docs states: the page, from the project root; the
// first cell of the table's row; the words the row must hold, made from the constant; and the
// constant's name, for the message.
struct DocumentedBound {
  const char* page;
  const char* row;
  std::string said;
  const char* constant;
};

// Prints a case as its page, its row and the constant it is checked against.
std::ostream& operator<<(std::ostream& out, const DocumentedBound& bound) {
  return out << bound.page << " " << bound.row << " " << bound.constant;
}

// The table of walkthrough's arguments in docs/walkthrough.md, and the table of the programs in
// the README, state these.
const DocumentedBound documentedBounds[] = {
    {"docs/walkthrough.md", "`orchard`", "the seed of the " + spelled(orchard::keyCount) + " keys",
     "orchard::keyCount"},
    {"docs/walkthrough.md", "`orchard`",
     decimal(orchard_walk::fewestKeys) + " to " + decimal(orchard_walk::mostKeys) +
         " keys inserted",
     "orchard_walk::fewestKeys and orchard_walk::mostKeys"},
    {"docs/walkthrough.md", "`sapling`", "the seed of the " + spelled(sapling::keyCount) + " keys",
     "sapling::keyCount"},
    {"docs/walkthrough.md", "`sapling`",
     decimal(sapling_walk::fewestKeys) + " to " + decimal(sapling_walk::mostKeys) + " keys",
     "sapling_walk::fewestKeys and sapling_walk::mostKeys"},
    {"docs/walkthrough.md", "`heapdrill`",
     "at most " + decimal(heapdrill::capacity) + " held at once", "heapdrill::capacity"},
    {"docs/walkthrough.md", "`mirrorword`", "at most " + decimal(mirrorword::capacity) + " letters",
     "mirrorword::capacity"},
    {"docs/walkthrough.md", "`pilecap`",
     "(a " + spelled(static_cast<std::size_t>(pilecap::capacity) + 1, true) + " is dropped)",
     "pilecap::capacity"},
    {"docs/walkthrough.md", "`pilecap`",
     "(" + decimal(pilecap::emptySentinel) + " from an empty stack)", "pilecap::emptySentinel"},
    {"docs/walkthrough.md", "`pileclone`, `chainwalk`",
     "at most " + decimal(pileclone_walk::mostValues) + ":", "pileclone_walk::mostValues"},
    {"docs/walkthrough.md", "`pileclone`, `chainwalk`",
     "at most " + decimal(chainwalk_walk::mostValues) + ":", "chainwalk_walk::mostValues"},
    {"docs/walkthrough.md", "`ringsort`", "at most " + decimal(ringsort_walk::mostValues) + ",",
     "ringsort_walk::mostValues"},
    {"README.md", "`orchard`", spelled(orchard::keyCount) + " random keys", "orchard::keyCount"},
    {"README.md", "`sapling`", spelled(sapling::keyCount) + " random keys", "sapling::keyCount"},
};

class DocumentedBounds : public testing::TestWithParam<DocumentedBound> {};

// The row of the page's table that starts with the case's cell says the bound its constant
// holds: a number changed in the page, or a constant changed without the page, fails here.
TEST_P(DocumentedBounds, TheDocsTableStatesTheBoundItsConstantHolds) {
  const DocumentedBound& bound = GetParam();
  const std::string text = textOf(bound.page);
  ASSERT_FALSE(text.empty()) << bound.page << " cannot be read";
  const std::string start = std::string("| ") + bound.row + " |";
  std::istringstream lines(text);
  std::string row;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(start, 0) == 0) {
      row = line;
      break;
    }
  }
  ASSERT_FALSE(row.empty()) << bound.page << " has no table row that starts \"" << start << "\"";
  EXPECT_NE(row.find(bound.said), std::string::npos)
      << bound.page << ": the row of " << bound.row << " does not say \"" << bound.said
      << "\", what " << bound.constant << " holds:\n"
      << row;
}

// Returns the name of a case: its page and its row, in letters and digits.
std::string boundName(const testing::TestParamInfo<DocumentedBound>& info) {
  std::string name = std::string(info.param.page) + "_" + info.param.row;
  name.erase(std::remove_if(name.begin(), name.end(),
                            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
             name.end());
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Pages, DocumentedBounds, testing::ValuesIn(documentedBounds), boundName);

} // namespace
