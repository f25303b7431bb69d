// Tests of the live prompt (--live) on a made-up session (tests/support/tally_session.hpp): each
// operation typed is applied and drawn at once, u takes the last one back, h lists the
// operations, a refused or unreadable line changes nothing, and q or the end of the input ends
// the walk with its ending drawn. Each program's session at the prompt is tested through the
// command line.
#include "tests/support/tally_session.hpp"
#include "walkthrough/console/live.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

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

TEST(LivePrompt, HelpListsEveryOperationWithItsArgument) {
  const std::string out = liveRun("h\n");
  EXPECT_NE(out.find("  add VALUE             puts VALUE on the front\n"
                     "  drop                  takes the front off\n"
                     "  u                     takes the last operation back\n"),
            std::string::npos)
      << out;
}

TEST(LivePrompt, TheEndOfTheInputEndsTheWalkAsQDoes) {
  EXPECT_EQ(liveRun("add 5\n"), liveRun("add 5\nq\n"));
  EXPECT_EQ(liveRun("add 5"), liveRun("add 5\nq\n"));
}

} // namespace
