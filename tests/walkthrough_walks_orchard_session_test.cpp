// orchard's session: the tree kept between operations after --then. Applied one command at a
// time it gives the steps of the whole sequence recorded at once; a refused command changes
// nothing; undo takes a command back exactly; each operation leaves the keys it should; the
// console text draws any sequence's landmarks.
#include "orchard/orchard.hpp"
#include "tests/support/orchard_sapling_sessions.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/console/orchard_text.hpp"
#include "walkthrough/walks/orchard_walk.hpp"
#include "walkthrough/walks/script_walk.hpp"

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

using treesessions::argumentsOf;
using treesessions::expectSameWalk;
using treesessions::inOrder;
using treesessions::lastLandmark;
using walkthrough::Command;
using walkthrough::Walk;
namespace ow = walkthrough::orchard_walk;

constexpr std::uint32_t clockSeed = 7;

// A start and the commands applied after it.
struct Sequence {
  const char* name;
  std::vector<std::string> start;
  std::vector<Command> commands;
};

// Names a sequence in the test's output.
void PrintTo(const Sequence& sequence, std::ostream* out) {
  *out << sequence.name;
}

const std::vector<Sequence>& sequences() {
  static const std::vector<Sequence> table = {
      {"NewKeyAfterScenario",
       {},
       {{"insert", "250"}, {"successor", "250"}, {"maximum", ""}, {"delete", "250"}}},
      {"RepeatedKeyGoesRight",
       {"--keys", "5", "3", "8"},
       {{"insert", "5"},
        {"insert", "5"},
        {"search", "5"},
        {"successor", "5"},
        {"delete", "5"},
        {"delete", "5"},
        {"inorder", ""}}},
      {"EmptyTree",
       {"-"},
       {{"minimum", ""},
        {"maximum", ""},
        {"inorder", ""},
        {"search", "4"},
        {"successor", "4"},
        {"delete", "4"},
        {"insert", "4"},
        {"minimum", ""},
        {"delete", "4"},
        {"inorder", ""}}},
      {"ScenarioWithQueries",
       {"--seed", "3", "40", "41"},
       {{"delete", "-2147483648"}, {"insert", "-2147483648"}, {"minimum", ""}}},
      {"SeedAlone", {"--seed", "11"}, {{"inorder", ""}, {"delete", "0"}}},
  };
  return table;
}

// Returns `commands`, then `more`.
std::vector<Command> withMore(std::vector<Command> commands, const std::vector<Command>& more) {
  commands.insert(commands.end(), more.begin(), more.end());
  return commands;
}

// Returns the session of `start`, which must open.
std::unique_ptr<walkthrough::Session> opened(const std::vector<std::string>& start) {
  return treesessions::opened(ow::open, start, clockSeed);
}

// Returns the keys of orchard's real tree at `root`, in order.
void appendKeys(const orchard::fruit* root, std::vector<std::int32_t>& keys) {
  if (root != nullptr) {
    appendKeys(root->leftPtr, keys);
    keys.push_back(root->mellowness);
    appendKeys(root->rightPtr, keys);
  }
}
std::vector<std::int32_t> keysOf(const walkthrough::Session& session) {
  std::vector<std::int32_t> keys;
  appendKeys(static_cast<const ow::Session&>(session).tree(), keys);
  return keys;
}

class OrchardSession : public testing::TestWithParam<Sequence> {};

// The session applied one command at a time, then finished, is the walk of the whole
// sequence recorded at once, through the walk's own record.
TEST_P(OrchardSession, OneAtATimeIsTheWholeSequence) {
  const Sequence& sequence = GetParam();
  auto session = opened(sequence.start);
  treesessions::applyAll(*session, sequence.commands);
  session->finish();
  const walkthrough::Recorded whole =
      ow::record(argumentsOf(sequence.start, sequence.commands), clockSeed);
  ASSERT_EQ(whole.refusal, "");
  expectSameWalk(session->walk(), *whole.walk);
}

// Each operation leaves the keys it should: an insertion adds its key, a repeat too; a deletion
// takes one holder away, or nothing where none holds it; the others change nothing. Both the
// real tree and the snapshot of the operation's landmark hold them, and the tree stays a
// parent-linked search tree.
TEST_P(OrchardSession, EachOperationLeavesTheKeysItShould) {
  const Sequence& sequence = GetParam();
  auto session = opened(sequence.start);
  std::vector<std::int32_t> model = keysOf(*session);
  if (sequence.start == std::vector<std::string>{"-"}) {
    EXPECT_TRUE(model.empty());
  } else if (!sequence.start.empty() && sequence.start.front() == "--keys") {
    // The scenario on 5 3 8 deletes the root, the node with two children.
    EXPECT_EQ(model, (std::vector<std::int32_t>{3, 8}));
  }
  for (const Command& command : sequence.commands) {
    ASSERT_EQ(session->apply(command), "");
    const std::int32_t key = command.argument.empty() ? 0 : std::stoi(command.argument);
    if (command.name == "insert") {
      model.insert(std::upper_bound(model.begin(), model.end(), key), key);
    } else if (command.name == "delete") {
      const auto found = std::find(model.begin(), model.end(), key);
      if (found != model.end()) {
        model.erase(found);
      }
    }
    const std::string what = walkthrough::commandText(command);
    EXPECT_EQ(keysOf(*session), model) << what;
    EXPECT_EQ(inOrder(lastLandmark(session->walk()).snapshot.parts[ow::treePartIndex]), model)
        << what;
    EXPECT_TRUE(orchard::isParentLinkedSearchTree(static_cast<ow::Session&>(*session).tree()))
        << what;
    EXPECT_EQ(session->walk().operations.back().title.empty(), false);
  }
}

// A refused command (a malformed key, at any place in the sequence) changes neither the walk
// nor the tree: the commands after it give the steps they give without it.
TEST_P(OrchardSession, RefusedCommandChangesNothing) {
  const Sequence& sequence = GetParam();
  for (std::size_t at = 0; at <= sequence.commands.size(); ++at) {
    auto refusedIn = opened(sequence.start);
    for (std::size_t i = 0; i < sequence.commands.size(); ++i) {
      if (i == at) {
        const Walk before = refusedIn->walk();
        const std::vector<std::int32_t> keys = keysOf(*refusedIn);
        for (const Command& bad : std::vector<Command>{{"insert", "x"},
                                                       {"delete", "1.5"},
                                                       {"successor", "2147483648"},
                                                       {"search", "+"}}) {
          EXPECT_NE(refusedIn->apply(bad).find("is not a 32-bit decimal integer"),
                    std::string::npos);
        }
        expectSameWalk(refusedIn->walk(), before);
        EXPECT_EQ(keysOf(*refusedIn), keys);
      }
      ASSERT_EQ(refusedIn->apply(sequence.commands[i]), "");
    }
    refusedIn->finish();
    auto without = opened(sequence.start);
    treesessions::applyAll(*without, sequence.commands);
    without->finish();
    expectSameWalk(refusedIn->walk(), without->walk());
  }
}

// Undo after any command takes the walk and the tree back to where they stood before it, and
// the same command applied again gives the same steps; after finish(), undo and apply keep the
// ending last.
TEST_P(OrchardSession, UndoThenTheSameCommandAgain) {
  const Sequence& sequence = GetParam();
  auto session = opened(sequence.start);
  for (const Command& command : sequence.commands) {
    const Walk before = session->walk();
    const std::vector<std::int32_t> keysBefore = keysOf(*session);
    ASSERT_EQ(session->apply(command), "");
    const Walk after = session->walk();
    const std::vector<std::int32_t> keysAfter = keysOf(*session);
    ASSERT_TRUE(session->undo());
    expectSameWalk(session->walk(), before);
    EXPECT_EQ(keysOf(*session), keysBefore);
    ASSERT_EQ(session->apply(command), "");
    expectSameWalk(session->walk(), after);
    EXPECT_EQ(keysOf(*session), keysAfter);
  }
  session->finish();
  ASSERT_TRUE(session->undo());
  auto shorter = opened(sequence.start);
  treesessions::applyAll(
      *shorter, std::vector<Command>(sequence.commands.begin(), sequence.commands.end() - 1));
  shorter->finish();
  expectSameWalk(session->walk(), shorter->walk());
  // A command applied after finish() goes before the ending, which is recorded again after it.
  ASSERT_EQ(shorter->apply(sequence.commands.back()), "");
  auto whole = opened(sequence.start);
  treesessions::applyAll(*whole, sequence.commands);
  whole->finish();
  expectSameWalk(shorter->walk(), whole->walk());
}

// The console's landmarks of any sequence: one section for each landmark of an operation after
// the start, each numbered, the release said, and every line fits the console.
TEST_P(OrchardSession, LandmarksOfAnySequenceAreWritten) {
  const Sequence& sequence = GetParam();
  const walkthrough::Recorded whole =
      ow::record(argumentsOf(sequence.start, sequence.commands), clockSeed);
  ASSERT_EQ(whole.refusal, "");
  std::ostringstream text;
  walkthrough::orchard_text::writeLandmarks(text, *whole.walk);
  const std::size_t landmarks = static_cast<std::size_t>(
      std::count_if(whole.walk->steps.begin(), whole.walk->steps.end(),
                    [](const walkthrough::Step& step) { return step.landmark; }));
  const Walk start = opened(sequence.start)->walk();
  const auto startLandmarks = static_cast<std::size_t>(
      std::count_if(start.steps.begin(), start.steps.end(),
                    [](const walkthrough::Step& step) { return step.landmark; }));
  for (std::size_t n = startLandmarks + 1; n < landmarks; ++n) {
    EXPECT_NE(text.str().find("(landmark " + std::to_string(n) + " of " +
                              std::to_string(landmarks) + ")"),
              std::string::npos)
        << "landmark " << n << " of\n"
        << text.str();
  }
  EXPECT_NE(text.str().find("Tree_Release hands every node back."), std::string::npos);
  walkfixture::expectFitsConsole(text.str(), sequence.name);
}

INSTANTIATE_TEST_SUITE_P(Sequences, OrchardSession, testing::ValuesIn(sequences()),
                         [](const testing::TestParamInfo<Sequence>& param) {
                           return std::string(param.param.name);
                         });

// The starts: no argument is orchard's scenario without its release (five landmarks), and so are
// --keys or --seed, with or without S and D, the walk they make without --then; "-" is an empty
// tree, which only --then takes. With the release, the sixth landmark, each is the walk its
// arguments make without --then, as it always was.
TEST(OrchardSessionStarts, EachStartRecordsItsParts) {
  struct Case {
    std::vector<std::string> args;
    std::size_t landmarks;
  };
  const std::vector<Case> cases = {
      {{"--then"}, 6},
      {{"--keys", "4", "2", "--then"}, 6},
      {{"--seed", "5", "--then"}, 6},
      {{"--seed", "5", "9", "--then"}, 6},
      {{"30", "31", "--keys", "4", "2", "--then"}, 6},
      {{"-", "--then"}, 1},
      {{"--keys", "4", "2"}, 6},
      {{"--seed", "5"}, 6},
  };
  for (const Case& one : cases) {
    const walkthrough::Recorded recorded = ow::record(one.args, clockSeed);
    ASSERT_EQ(recorded.refusal, "") << one.args.front();
    EXPECT_EQ(std::count_if(recorded.walk->steps.begin(), recorded.walk->steps.end(),
                            [](const walkthrough::Step& step) { return step.landmark; }),
              static_cast<std::ptrdiff_t>(one.landmarks))
        << one.args.front() << " " << one.args.size();
    EXPECT_EQ(recorded.walk->steps.back().citation.operation, "Tree_Release");
  }
  EXPECT_NE(ow::record({"-"}, clockSeed).refusal, "");
  EXPECT_EQ(ow::record({"--keys", "4", "--then"}, clockSeed).refusal,
            ow::record({"--keys", "4"}, clockSeed).refusal);
}

// The walk for the landmarks alone leaves out the planting's comparisons only: the operations
// after --then are the whole walk's.
TEST(OrchardSessionStarts, LandmarksWalkLeavesOutThePlantingDescentsOnly) {
  const std::vector<std::string> args = {"--keys", "5", "3", "8", "--then", "insert", "4"};
  const walkthrough::Recorded whole = ow::record(args, clockSeed);
  const walkthrough::Recorded landmarks = ow::recordForLandmarks(args, clockSeed);
  ASSERT_TRUE(whole.walk && landmarks.walk);
  EXPECT_EQ(whole.walk->steps.size(),
            landmarks.walk->steps.size() +
                static_cast<std::size_t>(landmarks.walk->facts.at("stepsLeftOut")));
  std::ostringstream a;
  std::ostringstream b;
  walkthrough::orchard_text::writeLandmarks(a, *whole.walk);
  walkthrough::orchard_text::writeLandmarks(b, *landmarks.walk);
  EXPECT_EQ(a.str(), b.str());
  EXPECT_NE(walkfixture::oneLine(a.str()).find("Insert 4: 4 is linked in as the right child of 3"),
            std::string::npos);
}

// A tree of the most keys refuses one more insertion, naming the bound, and changes nothing;
// after a deletion the insertion is taken.
TEST(OrchardSessionBound, InsertionPastTheMostKeysIsRefused) {
  const std::vector<std::string> start = {"-"};
  std::vector<Command> planted;
  for (std::size_t key = 1; key <= ow::mostKeys; ++key) {
    planted.push_back({"insert", std::to_string(key)});
  }
  auto session = opened(start);
  treesessions::applyAll(*session, planted);
  const Walk before = session->walk();
  EXPECT_EQ(session->apply({"insert", "5"}), "orchard's walk holds at most 99 keys");
  expectSameWalk(session->walk(), before);
  EXPECT_EQ(session->apply({"delete", "50"}), "");
  EXPECT_EQ(session->apply({"insert", "5"}), "");
  EXPECT_EQ(keysOf(*session).size(), ow::mostKeys);
  const walkthrough::Recorded refused = ow::record(
      argumentsOf(start, withMore(planted, {{"search", "3"}, {"insert", "0"}})), clockSeed);
  EXPECT_EQ(refused.refusal, "orchard: insert 0: orchard's walk holds at most 99 keys");
}

// The quiz asks, after --then, the successor of each successor query and the key spliced out of
// each deletion of a key in the tree, as the scenario's are asked.
TEST(OrchardSessionQuestions, QueriesAndDeletionsAreAsked) {
  const walkthrough::Recorded recorded =
      ow::record({"-", "--then", "insert", "5", "insert", "3", "insert", "8", "insert", "7",
                  "successor", "5", "delete", "5", "delete", "9", "successor", "8"},
                 clockSeed);
  ASSERT_TRUE(recorded.walk);
  std::vector<std::string> answers;
  for (const walkthrough::Step& step : recorded.walk->steps) {
    if (step.question) {
      answers.push_back(step.question->answer);
    }
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"7", "7", "none"}));
}

// The operations the session takes, as the help and the page list them: each named once, a key
// after those that take one, and a help line of at most 50 columns.
TEST(OrchardSessionOperations, EachIsNamedWithItsArgumentAndHelp) {
  std::vector<std::string> names;
  for (const walkthrough::OperationForm& form : ow::operationForms()) {
    names.push_back(form.name);
    EXPECT_LE(form.help.size(), 50U) << form.name;
    EXPECT_FALSE(form.help.empty()) << form.name;
    EXPECT_TRUE(form.argument.empty() || form.argument == "KEY") << form.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"insert", "search", "minimum", "maximum", "successor",
                                             "delete", "inorder"}));
  EXPECT_EQ(&opened({"-"})->operations(), &ow::operationForms());
}

} // namespace
