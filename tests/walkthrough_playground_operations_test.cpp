// Tests of the playground's operations one at a time (Playground::operateJson): for a table of
// sequences over every program, the walk worked one operation at a time (with a refusal and an
// undo among them) is the walk of the whole sequence given at once, step for step; the
// arguments it hands back make that walk again; a refused operation changes nothing; undo
// takes exactly the last operation's steps back; and the page is sent only the records of the
// steps that changed, the steps kept counted in "keep".
#include "walkthrough/command_line.hpp"
#include "walkthrough/playground/playground.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkthrough::playground;

// One sequence: a program, its start as typed, and the operations typed one by one ("undo"
// takes the last back; one starting with "!" must be refused).
struct OperationCase {
  const char* name;
  const char* program;
  const char* start;
  std::vector<std::string> typed;
};

void PrintTo(const OperationCase& c, std::ostream* out) {
  *out << c.name;
}

// What a learner follows of a walk, step by step: each step's words, citation, marks and
// whether it is a landmark or a heading, with every address written alike (the cells of a
// structure rebuilt after an undo are taken afresh, wherever the allocator puts them).
std::string followed(const Walk& walk) {
  const std::regex address("0x[0-9a-f]+");
  std::string text;
  for (const Step& step : walk.steps) {
    text += std::regex_replace(step.words, address, "0x") + " | " + citationText(step.citation) +
            (step.landmark ? " | landmark" : "") + (step.heading ? " | heading" : "") + " |";
    for (const Mark& mark : step.marks) {
      text += " " + std::string(nameOf(mark.touch)) + ":" + std::to_string(mark.part) + "." +
              std::to_string(mark.cell);
    }
    text += "\n";
  }
  for (const Operation& operation : walk.operations) {
    text += operation.title + " " + std::to_string(operation.first) + "-" +
            std::to_string(operation.last) + "\n";
  }
  return text;
}

// Returns the number after `"key":` in `json`, or -1. Linear in its length.
long numberIn(const std::string& json, const std::string& key) {
  const std::size_t at = json.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::stol(json.substr(at + key.size() + 3));
}

// Returns how many step records the step data in `json` holds. Linear in its length.
std::size_t recordsIn(const std::string& json) {
  const std::size_t steps = json.find("\"steps\":[");
  std::size_t count = 0;
  for (std::size_t at = json.find("\n[", steps); at != std::string::npos;
       at = json.find("\n[", at + 1)) {
    ++count;
  }
  return count;
}

class PlaygroundOperations : public testing::TestWithParam<OperationCase> {};

TEST_P(PlaygroundOperations, WorkedOneAtATimeIsTheWholeSequenceGivenAtOnce) {
  const OperationCase& c = GetParam();
  Playground playground;
  playground.walkJson(c.program, c.start, 7);
  ASSERT_TRUE(playground.last().walk) << playground.last().refusal;
  std::vector<std::string> applied;
  std::vector<std::size_t> totals{playground.last().walk->steps.size()};
  for (const std::string& typed : c.typed) {
    const std::string before = followed(*playground.last().walk);
    const std::string json = playground.operateJson(typed[0] == '!' ? typed.substr(1) : typed);
    if (typed[0] == '!') {
      EXPECT_NE(json.find("\"refusal\":"), std::string::npos) << typed << ": " << json;
      EXPECT_EQ(followed(*playground.last().walk), before) << typed << " changed the walk";
      continue;
    }
    ASSERT_EQ(json.find("\"refusal\":"), std::string::npos) << typed << ": " << json;
    const std::size_t now = playground.last().walk->steps.size();
    const long keep = numberIn(json, "keep");
    ASSERT_GE(keep, 0) << json;
    EXPECT_EQ(recordsIn(json), now - static_cast<std::size_t>(keep))
        << typed << ": only the records of the steps past those kept are sent";
    if (typed == "undo") {
      applied.pop_back();
      totals.pop_back();
      EXPECT_EQ(now, totals.back()) << "undo gives back the walk as it was before";
      EXPECT_EQ(numberIn(json, "opensAt"), keep) << "undo opens at the last step kept";
    } else {
      applied.push_back(typed);
      totals.push_back(now);
      EXPECT_EQ(numberIn(json, "opensAt"), keep + 1) << typed << " opens at its heading";
      EXPECT_TRUE(playground.last().walk->steps[static_cast<std::size_t>(keep)].heading) << typed;
    }
  }
  // The whole sequence given at once, and the arguments handed back, make the same walk.
  std::string whole = c.start;
  if (whole.find("--then") == std::string::npos) {
    whole += " --then";
  }
  for (const std::string& typed : applied) {
    whole += " " + typed;
  }
  const Walked given = walkOf(c.program, whole, 7);
  ASSERT_TRUE(given.walk) << given.refusal;
  EXPECT_EQ(followed(*playground.last().walk), followed(*given.walk));
  std::string again;
  for (const std::string& arg : playground.last().args) {
    again += arg + " ";
  }
  const Walked reopened = walkOf(c.program, again, 7);
  ASSERT_TRUE(reopened.walk) << reopened.refusal;
  EXPECT_EQ(followed(*reopened.walk), followed(*given.walk)) << again;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PlaygroundOperations,
    testing::Values(
        OperationCase{"orchard",
                      "orchard",
                      "--keys 50 30 70 --then",
                      {"insert 40", "insert 40", "!insert x", "delete 30", "undo", "successor 40",
                       "search 99", "inorder"}},
        OperationCase{"orchard_scenario", "orchard", "--seed 7", {"minimum", "!delete", "undo"}},
        OperationCase{"orchard_empty", "orchard", "- --then", {"delete 5", "insert 5"}},
        OperationCase{"sapling",
                      "sapling",
                      "--keys 5 3 8 --then",
                      {"insert 4", "insert 4", "!insert 1.5", "printout", "undo", "insert 9"}},
        OperationCase{"heapdrill",
                      "heapdrill",
                      "5 3 8 --then",
                      {"insert 1", "insert 1", "remove", "!insert ten", "undo", "remove"}},
        OperationCase{"heapdrill_empty", "heapdrill", "- --then", {"remove", "insert 2"}},
        OperationCase{
            "pilecap", "pilecap", "- --then", {"pop", "push 4", "push 4", "!push", "pop", "undo"}},
        OperationCase{"pileclone",
                      "pileclone",
                      "- --then",
                      {"copy", "push 3", "push 3", "!push 3.5", "copy", "undo", "print"}},
        OperationCase{"chainwalk",
                      "chainwalk",
                      "- --then",
                      {"count", "link 6", "link 6", "!link y", "print", "undo", "release"}},
        OperationCase{"ringsort", "ringsort", "5 8 3 --then", {"sort", "!sort 3", "undo"}},
        OperationCase{"mirrorword",
                      "mirrorword",
                      "- --then",
                      {"compare", "push a", "push b", "push a", "!push ab", "compare", "undo"}},
        OperationCase{"addrshow", "addrshow", "5 --then", {"show 7", "show 7", "!show q", "undo"}}),
    [](const testing::TestParamInfo<OperationCase>& each) { return std::string(each.param.name); });

TEST(PlaygroundOperationsRefused, WithoutAWalkOrWithNothingToUndo) {
  Playground playground;
  EXPECT_NE(playground.operateJson("insert 4").find("there is no walk"), std::string::npos);
  playground.walkJson("pilecap", "- --then", 7);
  ASSERT_TRUE(playground.last().walk);
  EXPECT_NE(playground.operateJson("undo").find("there is no operation to undo"),
            std::string::npos);
  EXPECT_NE(playground.operateJson("push 1 2").find("\"refusal\":"), std::string::npos);
  EXPECT_NE(playground.operateJson("").find("\"refusal\":"), std::string::npos);
}

// A start that no --then follows is taken or refused as the command line takes it: orchard's
// and sapling's walks refuse "-" alone, which only a sequence after --then starts from.
TEST(PlaygroundOperationsStart, WithoutThenIsTheCommandLinesStart) {
  for (const char* program : {"orchard", "sapling"}) {
    const Walked alone = walkOf(program, "-", 7);
    EXPECT_FALSE(alone.walk) << program;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(walkthrough::run({program, "-"}, out, err, 7), badUse);
    EXPECT_EQ("walkthrough: " + alone.refusal, err.str().substr(0, err.str().find('\n')));
    const Walked sequenced = walkOf(program, "- --then", 7);
    EXPECT_TRUE(sequenced.walk) << program << ": " << sequenced.refusal;
  }
}

} // namespace
