// Tests of the live prompt (--live) on a made-up session (tests/support/tally_session.hpp): each
// operation typed is applied and drawn at once, u takes the last one back, h lists the
// operations, a refused or unreadable line changes nothing, and q or the end of the input ends
// the walk with its ending drawn. Each program's session at the prompt is tested through the
// command line.
#include "tests/support/command_line_runs.hpp"
#include "tests/support/tally_session.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/live.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using walkthrough_tests::TallySession;

// Draws a tally's step: its values from the front.
void drawTally(std::ostream& out, const Step& step) {
  out << "  tally:";
  for (const Cell& cell : step.snapshot.parts.at(0).cells) {
    out << " " << cell.value;
  }
  out << std::endl;
}

// Runs the live prompt over a tally that starts from 1, typing `typed`; returns what it wrote.
std::string liveRun(const std::string& typed, bool everyStep = false) {
  TallySession tally({1});
  std::istringstream in(typed);
  std::ostringstream out;
  EXPECT_EQ(liveThrough(in, out, drawTally, tally, everyStep), 0);
  return out.str();
}

const std::string prompt = "operation (h: help, u: undo, q: quit) >\n";

TEST(LivePrompt, AppliesEachOperationAndDrawsItsLandmarkAtOnce) {
  EXPECT_EQ(liveRun("add 5\ndrop\nq\n"),
            "A tally of values, each added on the front.\n\n"
            "Landmark 1 of 1, step 2 of 2. The tally holds what it was given.\n"
            "  code: tally tally\n  tally: 1\n\n" +
                prompt +
                "Landmark 2 of 2, step 4 of 4. 5 is on the front.\n"
                "  code: tally tally\n  tally: 5 1\n\n" +
                prompt +
                "Landmark 3 of 3, step 6 of 6. The front is dropped.\n"
                "  code: tally tally\n  tally: 1\n\n" +
                prompt +
                "Landmark 4 of 4, step 8 of 8. Every cell is released.\n"
                "  code: tally tally\n  tally:\n\n");
}

TEST(LivePrompt, WithEveryStepDrawsTheHeadingsToo) {
  const std::string out = liveRun("add 5\n", true);
  EXPECT_NE(out.find("Step 3 of 4. add 5.\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Step 4 of 4 (landmark 2 of 2). 5 is on the front.\n"), std::string::npos)
      << out;
}

TEST(LivePrompt, UndoTakesTheLastOperationBackAndSaysSoWhenThereIsNone) {
  const std::string out = liveRun("add 5\nadd 6\nu\nu\nu\ndrop\n");
  EXPECT_NE(out.find("Undone: add 6. The structure is as it was before it:\n"
                     "Landmark 2 of 2, step 4 of 4. 5 is on the front.\n"
                     "  code: tally tally\n  tally: 5 1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Undone: add 5."), std::string::npos) << out;
  EXPECT_NE(out.find("There is no operation to undo.\n"), std::string::npos) << out;
  // After both undone, drop takes the start's 1 off: the step numbers show nothing kept of them.
  EXPECT_NE(out.find("Landmark 2 of 2, step 4 of 4. The front is dropped.\n"), std::string::npos)
      << out;
}

TEST(LivePrompt, ARefusedLineSaysWhyInOneLineAndChangesNothing) {
  const std::string out = liveRun("add x\nadd 100\npush 3\nadd 1 2\nadd \x01\nq\n");
  EXPECT_NE(out.find("Refused, nothing changed: \"x\" is not a 32-bit decimal integer.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Refused, nothing changed: the tally takes values up to 99."),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Refused, nothing changed: no operation \"push\"."), std::string::npos) << out;
  EXPECT_NE(out.find("Unknown command \"add 1 2\""), std::string::npos) << out;
  EXPECT_NE(out.find("Unknown command \"add \\x01\""), std::string::npos) << out;
  // Nothing was applied: the ending is the second landmark.
  EXPECT_NE(out.find("Landmark 2 of 2, step 4 of 4. Every cell is released."), std::string::npos)
      << out;
}

// A line of at most 60 characters is read as a command; a longer one is not one.
TEST(LivePrompt, ALineOfMoreThanSixtyCharactersIsNoCommand) {
  const std::string longest = "add " + std::string(56, '1');
  const std::string out = liveRun(longest + "\n" + longest + "1\n");
  EXPECT_NE(out.find("\"" + std::string(56, '1') + "\" is not a 32-bit"), std::string::npos) << out;
  EXPECT_NE(out.find("Unknown command \"add 1111"), std::string::npos) << out;
}

TEST(LivePrompt, HelpListsEveryOperationWithItsArgument) {
  const std::string out = liveRun("h\n");
  EXPECT_NE(out.find("The operations, one a line, each with its argument where it takes one:\n"
                     "  add VALUE             puts VALUE on the front\n"
                     "  drop                  takes the front off\n"
                     "  u                     takes the last operation back\n"),
            std::string::npos)
      << out;
}

TEST(LivePrompt, TheEndOfTheInputEndsTheWalkAsQDoes) {
  EXPECT_EQ(liveRun("add 5\n"), liveRun("add 5\nq\n"));
  EXPECT_EQ(liveRun("add 5"), liveRun("add 5\nq\n"));
}

// Each program at the live prompt, through the command line: a start, then the operations typed
// one a line (a refused one among them), drawn step by step, gives the steps that the same
// operations after --then give at once; only the count of steps in each step's heading differs,
// since the live walk grows as it goes. (Undo is the session's, tested with each walk.)
struct LiveCase {
  const char* program;
  std::vector<std::string> start;
  std::string typed;   // one operation a line, as the learner types them
  std::string applied; // the operations taken, after --then
};

void PrintTo(const LiveCase& c, std::ostream* out) {
  *out << c.program;
}

// Returns `text` with its lines joined (a sentence wraps where its step's heading leaves room,
// which the count of steps changes), each step's heading made "Step K" and "(landmark L)", and
// every address "0x": what a walk worked live and the same walk given at once both show. Linear
// in its length.
std::string withoutTotals(const std::string& text) {
  static const std::regex spaces(R"(\s+)");
  static const std::regex total(R"((Step \d+) of \d+)");
  static const std::regex landmarks(R"(\((landmark \d+) of \d+\))");
  static const std::regex address("0x[0-9a-f]+");
  const std::string joined = std::regex_replace(text, spaces, " ");
  const std::string counted = std::regex_replace(joined, total, "$1");
  return std::regex_replace(std::regex_replace(counted, landmarks, "($1)"), address, "0x");
}

// Returns the steps `text` writes, each from its heading to the line before the next one, less
// the lines the live prompt writes between them. Linear in its length.
std::string stepsOf(const std::string& text) {
  std::istringstream lines(text);
  std::string steps;
  bool inStep = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Step ", 0) == 0) {
      inStep = true;
    } else if (line.rfind("operation (h:", 0) == 0 || line.rfind("Refused", 0) == 0) {
      inStep = false;
    }
    if (inStep) {
      steps += line + "\n";
    }
  }
  return withoutTotals(steps);
}

class LiveAtTheCommandLine : public testing::TestWithParam<LiveCase> {};

TEST_P(LiveAtTheCommandLine, GivesTheStepsOfTheSameOperationsGivenAtOnce) {
  const LiveCase& c = GetParam();
  std::vector<std::string> live{"--live", "--every-step", c.program};
  live.insert(live.end(), c.start.begin(), c.start.end());
  std::istringstream in(c.typed + "\n");
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(walkthrough::run(live, in, out, err, 1), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // The walk the operations kept, given at once: the live walk's steps but those undone.
  std::vector<std::string> whole{"--every-step", c.program};
  whole.insert(whole.end(), c.start.begin(), c.start.end());
  whole.push_back("--then");
  std::istringstream words(c.applied);
  for (std::string word; words >> word;) {
    whole.push_back(word);
  }
  const std::string given = stepsOf(walkfixture::walk(whole));
  EXPECT_NE(out.str().find("Refused, nothing changed: "), std::string::npos) << out.str();
  EXPECT_NE(given, "");
  EXPECT_EQ(stepsOf(out.str()), given);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, LiveAtTheCommandLine,
    testing::Values(
        LiveCase{"orchard",
                 {"--keys", "50", "30"},
                 "insert 40\ninsert x\ndelete 30\nsearch 40",
                 "insert 40 delete 30 search 40"},
        LiveCase{"sapling",
                 {"-"},
                 "insert 4\ninsert y\ninsert 4\nprintout",
                 "insert 4 insert 4 printout"},
        LiveCase{"heapdrill", {"5", "3"}, "insert 1\ninsert z\nremove", "insert 1 remove"},
        LiveCase{"pilecap", {"-"}, "push 4\npush\npop\npush 5", "push 4 pop push 5"},
        LiveCase{"pileclone", {"-"}, "push 3\npush q\ncopy\nprint", "push 3 copy print"},
        LiveCase{"chainwalk", {"-"}, "link 6\nlink r\ncount\nprint", "link 6 count print"},
        LiveCase{"ringsort", {"5", "8"}, "sort\nsort 3", "sort"},
        LiveCase{"mirrorword", {"-"}, "push a\npush bc\ncompare", "push a compare"},
        LiveCase{"addrshow", {"5"}, "show 7\nshow w\nshow 8", "show 7 show 8"}),
    [](const testing::TestParamInfo<LiveCase>& each) { return std::string(each.param.program); });

} // namespace
