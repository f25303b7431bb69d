// Tests of what the walks from a script share: the reading of a script of values and a walk's
// own word (refusing the first argument that is neither, and a script past the one bound
// before any word is read), the bound that heapdrill's and pilecap's walks both refuse by, and
// the comparison of scripts that tells a walk's own scenario given command by command.
#include "walkthrough/walks/heapdrill_walk.hpp"
#include "walkthrough/walks/pilecap_walk.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/step.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using script_walk::mostCommands;

// A command of a walk the scaffold does not know: its word, or a value.
struct TallyCommand {
  bool out = false;
  std::int32_t value = 0;
};

// The words of that walk: a program whose word is neither heapdrill's nor pilecap's.
const script_walk::ScriptWords tally{"tally", "out"};

// The walk's own script, read when no argument is given.
std::vector<TallyCommand> ownScript() {
  return {TallyCommand{false, 7}, TallyCommand{true, 0}};
}

// `script` as text, "7 out", to compare and to show in a failure.
std::string shown(const std::vector<TallyCommand>& script) {
  std::string text;
  for (const TallyCommand& command : script) {
    text += (text.empty() ? "" : " ") + (command.out ? "out" : std::to_string(command.value));
  }
  return text;
}

// One script read: its arguments, and the commands read from them ("7 out") or the refusal.
struct ReadCase {
  const char* name;
  std::vector<std::string> args;
  std::string commands;
  std::string refusal;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class ScriptReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ScriptReading, ReadsEachArgumentAsTheWordOrAValueOrRefusesTheFirstThatIsNeither) {
  const script_walk::Script<TallyCommand> read =
      script_walk::readScript(tally, GetParam().args, ownScript());
  EXPECT_EQ(read.refusal, GetParam().refusal);
  EXPECT_EQ(shown(read.commands), GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptReading,
    testing::Values(ReadCase{"none_read_the_walks_own", {}, "7 out", ""},
                    ReadCase{"words_and_values_in_their_order",
                             {"3", "out", "-4", "out", "0", "-2147483648"},
                             "3 out -4 out 0 -2147483648",
                             ""},
                    ReadCase{"the_word_of_another_walk",
                             {"1", "pop"},
                             "",
                             "tally: \"pop\" is neither a 32-bit decimal integer nor \"out\""},
                    ReadCase{"the_first_bad_argument_named",
                             {"1", "9x", "-"},
                             "",
                             "tally: \"9x\" is neither a 32-bit decimal integer nor \"out\""}),
    [](const testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

// Returns `count` copies of `argument`.
std::vector<std::string> copies(std::size_t count, const std::string& argument) {
  return std::vector<std::string>(count, argument);
}

// The refusal of a script of one more command than the bound, by the program `program` whose
// word is `word`.
std::string pastTheBound(const std::string& program, const std::string& word) {
  return program + " takes at most " + std::to_string(mostCommands) + " commands (values and \"" +
         word + "\"), and " + std::to_string(mostCommands + 1) + " were given";
}

TEST(ScriptBound, TheMostCommandsAreReadAndOneMoreIsRefusedBeforeAnyArgumentIsRead) {
  const script_walk::Script<TallyCommand> most =
      script_walk::readScript(tally, copies(mostCommands, "out"), ownScript());
  EXPECT_EQ(most.refusal, "");
  EXPECT_EQ(most.commands.size(), mostCommands);

  // None of these arguments is a command: the length alone is refused, and named.
  const script_walk::Script<TallyCommand> past =
      script_walk::readScript(tally, copies(mostCommands + 1, "x"), ownScript());
  EXPECT_EQ(past.refusal, pastTheBound("tally", "out"));
  EXPECT_TRUE(past.commands.empty());
}

// heapdrill's walk and pilecap's refuse by the one bound, and before they read a word.
TEST(ScriptBound, HeapdrillAndPilecapRefuseOnePastTheOneBound) {
  struct Walked {
    const char* program;
    const char* word;
    std::function<Recorded(const std::vector<std::string>&, std::uint32_t)> record;
  };
  for (const Walked& walked : {Walked{"heapdrill", "-", heapdrill_walk::record},
                               Walked{"pilecap", "pop", pilecap_walk::record}}) {
    const Recorded past = walked.record(copies(mostCommands + 1, "x"), 1);
    EXPECT_FALSE(past.walk) << walked.program;
    EXPECT_EQ(past.refusal, pastTheBound(walked.program, walked.word));
  }
}

// Two scripts compared: whether they are the same, command for command.
struct SameCase {
  const char* name;
  std::vector<TallyCommand> one;
  std::vector<TallyCommand> other;
  bool same;
};

void PrintTo(const SameCase& c, std::ostream* out) {
  *out << c.name;
}

class SameScript : public testing::TestWithParam<SameCase> {};

TEST_P(SameScript, TellsScriptsTheSameOnlyCommandForCommand) {
  EXPECT_EQ(script_walk::sameScript(GetParam().one, GetParam().other), GetParam().same);
  EXPECT_EQ(script_walk::sameScript(GetParam().other, GetParam().one), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SameScript,
    testing::Values(SameCase{"the_same", ownScript(), ownScript(), true},
                    SameCase{"both_empty", {}, {}, true},
                    // The word is kept with the value 0: only the word tells it from a value 0.
                    SameCase{"the_word_against_the_value_0",
                             {TallyCommand{true, 0}},
                             {TallyCommand{false, 0}},
                             false},
                    SameCase{"one_the_start_of_the_other",
                             ownScript(),
                             {TallyCommand{false, 7}, TallyCommand{true, 0}, TallyCommand{true, 0}},
                             false},
                    SameCase{"the_same_commands_in_another_order",
                             ownScript(),
                             {TallyCommand{true, 0}, TallyCommand{false, 7}},
                             false}),
    [](const testing::TestParamInfo<SameCase>& param) { return std::string(param.param.name); });

} // namespace
