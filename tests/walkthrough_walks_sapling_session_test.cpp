// sapling's session: the tree kept between operations after --then. Applied one command at a
// time it gives the steps of the whole sequence recorded at once; a refused command changes
// nothing; undo takes a command back exactly; an insertion links a new key and leaves a repeat
// out; the console text draws any sequence's landmarks.
#include "sapling/sapling.hpp"
#include "tests/support/orchard_sapling_sessions.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/console/sapling_text.hpp"
#include "walkthrough/walks/sapling_walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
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
namespace sw = walkthrough::sapling_walk;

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
      {"NewKeyAfterScenario", {}, {{"insert", "77"}, {"printout", ""}, {"insert", "-1"}}},
      {"RepeatedKeyLeftOut",
       {"--keys", "5", "3", "8"},
       {{"insert", "5"}, {"insert", "4"}, {"insert", "4"}, {"printout", ""}}},
      {"EmptyTree", {"-"}, {{"printout", ""}, {"insert", "9"}, {"insert", "9"}, {"printout", ""}}},
      {"SeedAlone", {"--seed", "11"}, {{"insert", "2147483647"}, {"insert", "-2147483648"}}},
  };
  return table;
}

// Returns the session of `start`, which must open.
std::unique_ptr<walkthrough::Session> opened(const std::vector<std::string>& start) {
  return treesessions::opened(sw::open, start, clockSeed);
}

// Appends the keys of sapling's real tree at `root` to `keys`, in order.
void appendKeys(const sapling::tree_el* root, std::vector<std::int32_t>& keys) {
  if (root != nullptr) {
    appendKeys(root->left, keys);
    keys.push_back(root->val);
    appendKeys(root->right, keys);
  }
}

// Returns the keys of the session's real tree, in order.
std::vector<std::int32_t> keysOf(const walkthrough::Session& session) {
  std::vector<std::int32_t> keys;
  appendKeys(static_cast<const sw::Session&>(session).tree(), keys);
  return keys;
}

class SaplingSession : public testing::TestWithParam<Sequence> {};

// The session applied one command at a time, then finished, is the walk of the whole
// sequence recorded at once, through the walk's own record.
TEST_P(SaplingSession, OneAtATimeIsTheWholeSequence) {
  const Sequence& sequence = GetParam();
  auto session = opened(sequence.start);
  treesessions::applyAll(*session, sequence.commands);
  session->finish();
  const walkthrough::Recorded whole =
      sw::record(argumentsOf(sequence.start, sequence.commands), clockSeed);
  ASSERT_EQ(whole.refusal, "");
  expectSameWalk(session->walk(), *whole.walk);
}

// An insertion links a new key and leaves a repeat out (its landmark says so, and its element
// is released: ASan sees it); printout changes nothing. Both the real tree and the snapshot of
// the operation's landmark hold the keys, and the tree stays a search tree.
TEST_P(SaplingSession, EachOperationLeavesTheKeysItShould) {
  const Sequence& sequence = GetParam();
  auto session = opened(sequence.start);
  const std::vector<std::int32_t> first = keysOf(*session);
  std::set<std::int32_t> model(first.begin(), first.end());
  if (sequence.start == std::vector<std::string>{"-"}) {
    EXPECT_TRUE(model.empty());
  } else if (!sequence.start.empty() && sequence.start.front() == "--keys") {
    EXPECT_EQ(first, (std::vector<std::int32_t>{3, 5, 8}));
  }
  for (const Command& command : sequence.commands) {
    const std::string what = walkthrough::commandText(command);
    ASSERT_EQ(session->apply(command), "");
    const walkthrough::Step& landmark = lastLandmark(session->walk());
    if (command.name == "insert") {
      const bool repeat = !model.insert(std::stoi(command.argument)).second;
      EXPECT_EQ(landmark.citation.operation, repeat ? "plantKeys" : "insert") << what;
      EXPECT_EQ(landmark.words.find("already in the tree") != std::string::npos, repeat) << what;
    }
    const std::vector<std::int32_t> keys(model.begin(), model.end());
    EXPECT_EQ(keysOf(*session), keys) << what;
    EXPECT_EQ(inOrder(landmark.snapshot.parts[sw::treePartIndex]), keys) << what;
    EXPECT_TRUE(sapling::isSearchTree(static_cast<sw::Session&>(*session).tree())) << what;
  }
}

// A refused command (a malformed key, at any place in the sequence) changes neither the walk
// nor the tree: the commands after it give the steps they give without it.
TEST_P(SaplingSession, RefusedCommandChangesNothing) {
  const Sequence& sequence = GetParam();
  for (std::size_t at = 0; at <= sequence.commands.size(); ++at) {
    auto refusedIn = opened(sequence.start);
    for (std::size_t i = 0; i <= sequence.commands.size(); ++i) {
      if (i == at) {
        const Walk before = refusedIn->walk();
        const std::vector<std::int32_t> keys = keysOf(*refusedIn);
        for (const std::string bad : {"x", "1.5", "2147483648", "", "5 "}) {
          EXPECT_NE(refusedIn->apply({"insert", bad}), "") << bad;
        }
        EXPECT_NE(refusedIn->apply({"printout", "3"}), "");
        expectSameWalk(refusedIn->walk(), before);
        EXPECT_EQ(keysOf(*refusedIn), keys);
      }
      if (i < sequence.commands.size()) {
        ASSERT_EQ(refusedIn->apply(sequence.commands[i]), "");
      }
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
TEST_P(SaplingSession, UndoThenTheSameCommandAgain) {
  const Sequence& sequence = GetParam();
  auto session = opened(sequence.start);
  for (const Command& command : sequence.commands) {
    const Walk before = session->walk();
    const std::vector<std::int32_t> keysBefore = keysOf(*session);
    ASSERT_EQ(session->apply(command), "");
    const Walk after = session->walk();
    ASSERT_TRUE(session->undo());
    expectSameWalk(session->walk(), before);
    EXPECT_EQ(keysOf(*session), keysBefore);
    ASSERT_EQ(session->apply(command), "");
    expectSameWalk(session->walk(), after);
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
  EXPECT_FALSE(opened(sequence.start)->undo());
}

// The console's landmarks of any sequence: each landmark's words in order, and every line fits
// the console.
TEST_P(SaplingSession, LandmarksOfAnySequenceAreWritten) {
  const Sequence& sequence = GetParam();
  const walkthrough::Recorded whole =
      sw::record(argumentsOf(sequence.start, sequence.commands), clockSeed);
  ASSERT_EQ(whole.refusal, "");
  std::ostringstream text;
  walkthrough::sapling_text::writeLandmarks(text, *whole.walk);
  const std::string joined = walkfixture::oneLine(text.str());
  std::size_t at = 0;
  for (const walkthrough::Step& step : whole.walk->steps) {
    if (step.landmark) {
      const std::string lead = step.words.substr(0, step.words.find(':') + 1);
      at = joined.find(lead, at);
      ASSERT_NE(at, std::string::npos) << lead << "\n" << text.str();
    }
  }
  walkfixture::expectFitsConsole(text.str(), sequence.name);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SaplingSession, testing::ValuesIn(sequences()),
                         [](const testing::TestParamInfo<Sequence>& param) {
                           return std::string(param.param.name);
                         });

// The starts: no argument is sapling's scenario without its release (the keys, then the
// listing), and so are --keys or --seed, the walk they make without --then; "-" is an empty
// tree, which only --then takes. Without --then the walk is the scenario whole, as it always
// was.
TEST(SaplingSessionStarts, EachStartRecordsItsParts) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> operations; // the operation each landmark cites
  };
  const std::vector<Case> cases = {
      {{"--keys", "4", "2", "4", "--then"},
       {"insert", "insert", "plantKeys", "printout", "release"}},
      {{"--keys", "4", "2"}, {"insert", "insert", "printout", "release"}},
      {{"-", "--then"}, {"release"}},
      {{"-", "--then", "insert", "3", "insert", "3"}, {"insert", "plantKeys", "release"}},
  };
  for (const Case& one : cases) {
    const walkthrough::Recorded recorded = sw::record(one.args, clockSeed);
    ASSERT_EQ(recorded.refusal, "") << one.args.front();
    std::vector<std::string> operations;
    for (const walkthrough::Step& step : recorded.walk->steps) {
      if (step.landmark) {
        operations.push_back(step.citation.operation);
      }
    }
    EXPECT_EQ(operations, one.operations) << one.args.front() << " " << one.args.size();
  }
  const walkthrough::Recorded scenario = sw::record({"--then"}, clockSeed);
  const walkthrough::Recorded seeded = sw::record({"--seed", "7"}, clockSeed);
  ASSERT_TRUE(scenario.walk && seeded.walk);
  EXPECT_EQ(scenario.walk->steps.size(), seeded.walk->steps.size());
  EXPECT_NE(sw::record({"-"}, clockSeed).refusal, "");
}

// A tree of the most keys refuses a new key, naming the bound, and changes nothing; a repeat,
// which it leaves out, is walked.
TEST(SaplingSessionBound, NewKeyPastTheMostKeysIsRefused) {
  std::vector<std::string> start = {"--keys"};
  for (std::size_t key = 1; key <= sw::mostKeys; ++key) {
    start.push_back(std::to_string(key * 2));
  }
  auto session = opened(start);
  const Walk before = session->walk();
  EXPECT_EQ(session->apply({"insert", "5"}), "sapling's walk holds at most 99 keys");
  expectSameWalk(session->walk(), before);
  EXPECT_EQ(session->apply({"insert", "6"}), "");
  EXPECT_EQ(keysOf(*session).size(), sw::mostKeys);
  EXPECT_EQ(lastLandmark(session->walk()).citation.operation, "plantKeys");
}

// The quiz asks, of each key an operation offers to a tree that is not empty, the key it is
// linked below, or none for a repeat.
TEST(SaplingSessionQuestions, EachOfferedKeyIsAsked) {
  const walkthrough::Recorded recorded = sw::record(
      {"-", "--then", "insert", "5", "insert", "3", "insert", "5", "insert", "4"}, clockSeed);
  ASSERT_TRUE(recorded.walk);
  std::vector<std::string> answers;
  for (const walkthrough::Step& step : recorded.walk->steps) {
    if (step.question) {
      answers.push_back(step.question->answer);
    }
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"5", "none", "3"}));
}

// The operations the session takes, as the help and the page list them: each named once, a key
// after those that take one, and a help line of at most 50 columns.
TEST(SaplingSessionOperations, EachIsNamedWithItsArgumentAndHelp) {
  std::vector<std::string> names;
  for (const walkthrough::OperationForm& form : sw::operationForms()) {
    names.push_back(form.name);
    EXPECT_LE(form.help.size(), 50U) << form.name;
    EXPECT_FALSE(form.help.empty()) << form.name;
    EXPECT_TRUE(form.argument.empty() || form.argument == "KEY") << form.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"insert", "printout"}));
  EXPECT_EQ(&opened({"-"})->operations(), &sw::operationForms());
}

} // namespace
