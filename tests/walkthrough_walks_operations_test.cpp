// Tests of the operations every walk is told by: each operation opens with a heading step and
// closes with a step that states its result, the operations cover the walk's steps in order,
// the walk ends on a landmark, the result agrees with what the program's own operations answer for
// the same input, and a step has the same number in every mode that shows it.
#include "chainwalk/chainwalk.hpp"
#include "heapdrill/heapdrill.hpp"
#include "mirrorword/mirrorword.hpp"
#include "orchard/orchard.hpp"
#include "pilecap/pilecap.hpp"
#include "pileclone/pileclone.hpp"
#include "sapling/sapling.hpp"
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/programs.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

// Returns the walk `args` records: the program's name, then its arguments.
Walk recordedWalk(const std::vector<std::string>& args) {
  const Program* program = findProgram(args.at(0));
  EXPECT_NE(program, nullptr) << args.at(0);
  const Recorded recorded =
      program->record(std::vector<std::string>(args.begin() + 1, args.end()), 7);
  EXPECT_TRUE(recorded.walk.has_value()) << recorded.refusal;
  return recorded.walk.value_or(Walk{});
}

// The walks every rule below holds for: each program's own, and inputs of the learner's.
const std::vector<std::vector<std::string>>& walksToCheck() {
  static const std::vector<std::vector<std::string>> walks{
      {"orchard", "--seed", "7"},
      {"orchard", "30", "99", "--keys", "20", "10", "30", "25"},
      {"orchard", "--keys", "1", "2", "3", "4", "5"},
      {"heapdrill"},
      {"heapdrill", "5", "-", "-", "3", "8", "1", "-"},
      {"mirrorword"},
      {"mirrorword", "abca"},
      {"pilecap"},
      {"pilecap", "pop", "1", "2", "3", "4", "5", "6", "7", "8", "9", "pop"},
      {"pileclone"},
      {"pileclone", "-"},
      {"chainwalk"},
      {"chainwalk", "-"},
      {"ringsort"},
      {"ringsort", "3", "3", "-1"},
      {"sapling", "--seed", "3"},
      {"sapling", "--keys", "5", "5", "2"},
      {"addrshow"},
      {"addrshow", "-7"},
  };
  return walks;
}

// Returns the walk's arguments as one name for a trace.
std::string named(const std::vector<std::string>& args) {
  std::string name;
  for (const std::string& arg : args) {
    name += (name.empty() ? "" : " ") + arg;
  }
  return name;
}

TEST(Operations, CoverEveryStepInOrderEachFromItsHeadingToItsResult) {
  for (const std::vector<std::string>& args : walksToCheck()) {
    SCOPED_TRACE(named(args));
    const Walk walk = recordedWalk(args);
    ASSERT_FALSE(walk.operations.empty());
    std::size_t next = 0; // the step the next operation must open at
    for (std::size_t i = 0; i < walk.operations.size(); ++i) {
      const Operation& operation = walk.operations[i];
      SCOPED_TRACE(operation.title);
      EXPECT_FALSE(operation.title.empty());
      ASSERT_EQ(operation.first, next);
      ASSERT_LT(operation.first, operation.last) << "a heading and a result of its own";
      ASSERT_LT(operation.last, walk.steps.size());
      for (std::size_t k = operation.first; k <= operation.last; ++k) {
        EXPECT_EQ(walk.steps[k].operation, i);
        EXPECT_EQ(walk.steps[k].heading, k == operation.first);
      }
      const Step& heading = walk.steps[operation.first];
      EXPECT_FALSE(heading.words.empty());
      EXPECT_TRUE(heading.marks.empty()) << "a heading has done nothing yet";
      EXPECT_FALSE(heading.landmark);
      EXPECT_FALSE(walk.steps[operation.last].words.empty());
      next = operation.last + 1;
    }
    EXPECT_EQ(next, walk.steps.size());
  }
}

TEST(Operations, TheLastStepOfEachWalkIsALandmark) {
  for (const std::vector<std::string>& args : walksToCheck()) {
    SCOPED_TRACE(named(args));
    const Walk walk = recordedWalk(args);
    ASSERT_FALSE(walk.steps.empty());
    EXPECT_TRUE(walk.steps.back().landmark) << "the walk ends with what it left";
  }
}

TEST(Operations, AHeadingShowsTheStateTheOperationStartsFrom) {
  // Each heading but the first holds the state the step before left: the same parts, with the
  // same cells or slots (a part only the step before held, a cell aside, may be gone).
  for (const std::vector<std::string>& args : walksToCheck()) {
    SCOPED_TRACE(named(args));
    const Walk walk = recordedWalk(args);
    for (std::size_t i = 1; i < walk.operations.size(); ++i) {
      const Step& heading = walk.steps[walk.operations[i].first];
      const Step& before = walk.steps[walk.operations[i].first - 1];
      SCOPED_TRACE(walk.operations[i].title);
      ASSERT_FALSE(heading.snapshot.parts.empty());
      const Part& first = heading.snapshot.parts[0];
      const Part& was = before.snapshot.parts.at(0);
      EXPECT_EQ(first.name, was.name);
      EXPECT_EQ(first.slots, was.slots);
      ASSERT_EQ(first.cells.size(), was.cells.size());
      for (std::size_t c = 0; c < first.cells.size(); ++c) {
        EXPECT_EQ(first.cells[c].value, was.cells[c].value);
        EXPECT_EQ(first.cells[c].next, was.cells[c].next);
        EXPECT_EQ(first.cells[c].left, was.cells[c].left);
        EXPECT_EQ(first.cells[c].right, was.cells[c].right);
      }
    }
  }
}

// ---- Results agree with the programs' own operations ----

// A result to check: the walk `args` records, the operation titled `title`, and the words its
// result must hold, worked out by the program's own operations on the same input.
struct ResultCase {
  const char* name;
  std::vector<std::string> args;
  std::string title;
  std::function<std::string()> ownAnswer;
};

void PrintTo(const ResultCase& c, std::ostream* out) {
  *out << c.name;
}

// Returns the words of `text` joined by single spaces, without a full stop at its end: a line the
// program writes, as a sentence of a walk holds it.
std::string trimmedText(const std::string& text) {
  std::istringstream words(text);
  std::string joined;
  for (std::string word; words >> word;) {
    joined += (joined.empty() ? "" : " ") + word;
  }
  if (!joined.empty() && joined.back() == '.') {
    joined.pop_back();
  }
  return joined;
}

// An orchard tree planted from `keys` by orchard's own plantKeys, released when it goes.
struct OwnOrchard {
  orchard::FruitPtr root = nullptr;
  explicit OwnOrchard(const std::vector<std::int32_t>& keys) { orchard::plantKeys(&root, keys); }
  ~OwnOrchard() { orchard::Tree_Release(&root); }
};

// What orchard writes of a successor query for `k` on the tree of `keys`.
std::string orchardSuccessor(const std::vector<std::int32_t>& keys, std::int32_t k) {
  OwnOrchard tree(keys);
  std::ostringstream out;
  orchard::answerSuccessor(tree.root, k, out);
  return trimmedText(out.str());
}

// What orchard writes of the deletion of `k` from the tree of `keys`, then the keys it lists.
std::string orchardDeletion(const std::vector<std::int32_t>& keys, std::int32_t k, bool listing) {
  OwnOrchard tree(keys);
  std::ostringstream out;
  orchard::answerDeletion(&tree.root, k, out);
  if (!listing) {
    return trimmedText(out.str());
  }
  std::ostringstream listed;
  orchard::Tree_Inorder(tree.root, listed);
  return trimmedText(listed.str());
}

// What heapdrill's remove answers after `values` are inserted into the emptied heap.
std::string heapRemoval(const std::vector<std::int32_t>& values) {
  heapdrill::reset();
  for (const std::int32_t x : values) {
    heapdrill::insert(x);
  }
  const std::int32_t answer = heapdrill::remove();
  heapdrill::reset();
  return std::string("remove answers ") + (values.empty() ? "the sentinel " : "") +
         std::to_string(answer);
}

// What pilecap's pop answers after `values` are pushed onto a new stack.
std::string stackPop(const std::vector<std::int32_t>& values) {
  pilecap::stack stack{};
  pilecap::initialize(&stack);
  for (const std::int32_t x : values) {
    pilecap::push(x, &stack);
  }
  const std::int32_t answer = pilecap::pop(&stack);
  pilecap::releaseAll(&stack);
  return "pop answers " + std::to_string(answer);
}

// What pileclone's printStack writes of the copy copyStack makes of `values` pushed in order.
std::string copyListing(const std::vector<std::int32_t>& values) {
  common::stack source{};
  for (const std::int32_t x : values) {
    pileclone::push(x, &source);
  }
  common::stack* copy = pileclone::copyStack(&source);
  std::ostringstream out;
  pileclone::printStack(copy, out);
  pileclone::releaseAll(copy); // the record itself belongs to copyStack
  pileclone::releaseAll(&source);
  return trimmedText(out.str());
}

// What chainwalk's count_list_recursive counts of the list linkInOrder links of `values`.
std::string listCount(const std::vector<std::int32_t>& values) {
  common::node* head = chainwalk::linkInOrder(values.data(), values.size());
  const std::int32_t count = chainwalk::count_list_recursive(head);
  std::ostringstream trace;
  chainwalk::delete_recursive(head, trace);
  return "counts " + std::to_string(count) + (count == 1 ? " cell" : " cells");
}

// What sapling's printout lists of the tree plantKeys plants of `keys`.
std::string saplingListing(const std::vector<std::int32_t>& keys) {
  sapling::tree_el* root = nullptr;
  sapling::plantKeys(keys, &root);
  std::ostringstream out;
  sapling::printout(root, out);
  sapling::release(&root);
  return trimmedText(out.str());
}

// The verdict of mirrorword's comparePairs on `word`, as the walk says it.
std::string verdict(const std::string& word) {
  mirrorword::stackSpace stack;
  mirrorword::queueSpace queue;
  mirrorword::initialize(&stack);
  mirrorword::initialize(&queue);
  mirrorword::fillStackAndQueue(word, &stack, &queue);
  const std::int32_t mismatches = mirrorword::comparePairs(&stack, &queue);
  return mismatches == 0 ? "is a palindrome" : "is not a palindrome";
}

class OperationResult : public testing::TestWithParam<ResultCase> {};

TEST_P(OperationResult, StatesWhatTheProgramsOwnOperationsAnswer) {
  const ResultCase& c = GetParam();
  const Walk walk = recordedWalk(c.args);
  const Operation* found = nullptr;
  for (const Operation& operation : walk.operations) {
    found = operation.title == c.title ? &operation : found;
  }
  ASSERT_NE(found, nullptr) << "no operation " << c.title;
  const std::string result = trimmedText(walk.steps[found->last].words);
  EXPECT_NE(result.find(c.ownAnswer()), std::string::npos)
      << result << "\nshould hold: " << c.ownAnswer();
}

const std::vector<std::int32_t> someKeys{20, 10, 30, 25, 40, 5};

INSTANTIATE_TEST_SUITE_P(
    Walks, OperationResult,
    testing::Values(ResultCase{"orchard_successor",
                               {"orchard", "25", "20", "--keys", "20", "10", "30", "25", "40", "5"},
                               "Successor of 25",
                               [] { return orchardSuccessor(someKeys, 25); }},
                    ResultCase{"orchard_no_successor",
                               {"orchard", "40", "20", "--keys", "20", "10", "30", "25", "40", "5"},
                               "Successor of 40",
                               [] { return orchardSuccessor(someKeys, 40); }},
                    ResultCase{"orchard_successor_of_no_key",
                               {"orchard", "7", "20", "--keys", "20", "10", "30", "25", "40", "5"},
                               "Successor of 7",
                               [] { return orchardSuccessor(someKeys, 7); }},
                    ResultCase{"orchard_deletion",
                               {"orchard", "25", "20", "--keys", "20", "10", "30", "25", "40", "5"},
                               "Delete 20",
                               [] { return orchardDeletion(someKeys, 20, false); }},
                    ResultCase{"orchard_deletion_of_no_key",
                               {"orchard", "25", "7", "--keys", "20", "10", "30", "25", "40", "5"},
                               "Delete 7",
                               [] { return orchardDeletion(someKeys, 7, false); }},
                    ResultCase{"orchard_listing",
                               {"orchard", "25", "10", "--keys", "20", "10", "30", "25", "40", "5"},
                               "List in order",
                               [] { return orchardDeletion(someKeys, 10, true); }},
                    ResultCase{"heapdrill_removal",
                               {"heapdrill", "8", "3", "9", "1", "-"},
                               "Remove the smallest",
                               [] {
                                 return heapRemoval({8, 3, 9, 1});
                               }},
                    ResultCase{"heapdrill_removal_from_the_empty_heap",
                               {"heapdrill", "-"},
                               "Remove the smallest",
                               [] { return heapRemoval({}); }},
                    ResultCase{"pilecap_pop",
                               {"pilecap", "4", "7", "pop"},
                               "pop",
                               [] {
                                 return stackPop({4, 7});
                               }},
                    ResultCase{"pilecap_pop_of_the_empty_stack",
                               {"pilecap", "pop"},
                               "pop",
                               [] { return stackPop({}); }},
                    ResultCase{"pileclone_listing",
                               {"pileclone", "3", "1", "4"},
                               "printStack",
                               [] {
                                 return copyListing({3, 1, 4});
                               }},
                    ResultCase{"chainwalk_count",
                               {"chainwalk", "6", "2", "9"},
                               "count_list_recursive",
                               [] {
                                 return listCount({6, 2, 9});
                               }},
                    ResultCase{"sapling_listing",
                               {"sapling", "--keys", "5", "3", "5", "8"},
                               "printout",
                               [] {
                                 return saplingListing({5, 3, 5, 8});
                               }},
                    ResultCase{"mirrorword_palindrome",
                               {"mirrorword", "racecar"},
                               "Verdict",
                               [] { return verdict("racecar"); }},
                    ResultCase{"mirrorword_no_palindrome",
                               {"mirrorword", "stack"},
                               "Verdict",
                               [] { return verdict("stack"); }}),
    [](const testing::TestParamInfo<ResultCase>& param) { return param.param.name; });

// ---- One numbering ----

// Returns what walkthrough writes for `args`, checking it exits 0.
std::string written(const std::vector<std::string>& args) {
  return walkfixture::walk(args, 7);
}

// Returns what walkthrough writes for `args` with `times` lines "n" typed, checking it exits 0.
std::string steppedThrough(const std::vector<std::string>& args, std::size_t times) {
  std::string typed;
  for (std::size_t i = 0; i < times; ++i) {
    typed += "n\n";
  }
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run(args, in, out, err, 7), 0) << err.str();
  return out.str();
}

// Returns, for each step a console text shows, its number among all the steps of the walk, read
// from the lines "Step N of T" and "Landmark K of M, step N of T", with its words' first ten
// characters, in the order shown.
std::vector<std::pair<int, std::string>> numbersShown(const std::string& text) {
  std::vector<std::pair<int, std::string>> shown;
  std::istringstream lines(text);
  const std::regex numbered("^(Step |Landmark [0-9]+ of [0-9]+, step )([0-9]+) of [0-9]+"
                            "( \\(landmark [0-9]+ of [0-9]+\\))?\\. (.{0,10})");
  for (std::string line; std::getline(lines, line);) {
    std::smatch found;
    if (std::regex_search(line, found, numbered)) {
      shown.emplace_back(std::stoi(found[2]), found[4]);
    }
  }
  return shown;
}

TEST(OneNumbering, AStepHasTheSameNumberInEveryMode) {
  for (const std::vector<std::string>& args : walksToCheck()) {
    SCOPED_TRACE(named(args));
    const Walk walk = recordedWalk(args);
    std::vector<std::pair<int, std::string>> expected;
    std::vector<std::pair<int, std::string>> landmarks;
    for (std::size_t k = 0; k < walk.steps.size(); ++k) {
      const std::pair<int, std::string> step{static_cast<int>(k) + 1,
                                             oneLine(walk.steps[k].words).substr(0, 10)};
      expected.push_back(step);
      if (walk.steps[k].landmark) {
        landmarks.push_back(step);
      }
    }
    std::vector<std::string> every{"--every-step"};
    every.insert(every.end(), args.begin(), args.end());
    EXPECT_EQ(numbersShown(written(every)), expected);
    // --step through every landmark with n, and --step --every-step with n to the end.
    std::vector<std::string> stepping{"--step"};
    stepping.insert(stepping.end(), args.begin(), args.end());
    EXPECT_EQ(numbersShown(steppedThrough(stepping, landmarks.size())), landmarks);
    stepping.insert(stepping.begin() + 1, "--every-step");
    EXPECT_EQ(numbersShown(steppedThrough(stepping, expected.size())), expected);
    // --svg-step N draws step N, titled with its number.
    for (const std::size_t k : {std::size_t{0}, walk.steps.size() - 1}) {
      std::vector<std::string> svg{"--svg", "--svg-step", std::to_string(k + 1)};
      svg.insert(svg.end(), args.begin(), args.end());
      EXPECT_NE(written(svg).find("<title>Step " + std::to_string(k + 1) + " of " +
                                  std::to_string(walk.steps.size()) + ": "),
                std::string::npos);
    }
  }
}

// Returns, by step number, how a console text heads each step it shows: "Step 18 of 22
// (landmark 5 of 6)", or "Landmark 5 of 6, step 18 of 22", less the full stop.
std::map<int, std::string> consoleHeadings(const std::string& text) {
  std::map<int, std::string> headings;
  std::istringstream lines(text);
  const std::regex numbered("^((?:Step |Landmark [0-9]+ of [0-9]+, step )([0-9]+) of [0-9]+"
                            "(?: \\(landmark [0-9]+ of [0-9]+\\))?)\\. ");
  for (std::string line; std::getline(lines, line);) {
    std::smatch found;
    if (std::regex_search(line, found, numbered)) {
      headings[std::stoi(found[2])] = found[1];
    }
  }
  return headings;
}

// Returns, by step number, the heading of each step a page writes out in full.
std::map<int, std::string> pageHeadings(const std::string& page) {
  std::map<int, std::string> headings;
  const std::regex article("<article class=\"step\" id=\"step-([0-9]+)\"><h2>([^<]*)</h2>");
  for (std::sregex_iterator it(page.begin(), page.end(), article), end; it != end; ++it) {
    headings[std::stoi((*it)[1])] = (*it)[2];
  }
  return headings;
}

// The page written out (for a reader without scripting, and for print) heads each step as the
// console does: a page of every step as --every-step, a page of landmarks as --step.
TEST(OneNumbering, APageHeadsEachStepAsTheConsoleDoes) {
  for (const std::vector<std::string>& args : walksToCheck()) {
    SCOPED_TRACE(named(args));
    const Walk walk = recordedWalk(args);
    std::size_t landmarks = 0;
    for (const Step& step : walk.steps) {
      landmarks += step.landmark ? 1 : 0;
    }
    std::vector<std::string> every{"--every-step"};
    every.insert(every.end(), args.begin(), args.end());
    const std::map<int, std::string> console = consoleHeadings(written(every));
    ASSERT_EQ(console.size(), walk.steps.size());
    std::vector<std::string> html{"--html"};
    html.insert(html.end(), args.begin(), args.end());
    const std::map<int, std::string> page = pageHeadings(written(html));
    ASSERT_FALSE(page.empty());
    for (const auto& [number, heading] : page) {
      EXPECT_EQ(heading, console.at(number));
    }
    std::vector<std::string> stepping{"--step"};
    stepping.insert(stepping.end(), args.begin(), args.end());
    const std::map<int, std::string> shown = consoleHeadings(steppedThrough(stepping, landmarks));
    html.insert(html.begin() + 1, "--landmarks");
    const std::map<int, std::string> landmarkPage = pageHeadings(written(html));
    ASSERT_FALSE(landmarkPage.empty());
    for (const auto& [number, heading] : landmarkPage) {
      EXPECT_EQ(heading, shown.at(number));
    }
  }
}

// The page says what a landmark is, above its legend.
TEST(OneNumbering, APageSaysWhatALandmarkIs) {
  const std::string page = written({"--html", "pilecap"});
  const std::size_t said = page.find("A landmark is a step that shows the state after a whole "
                                     "operation");
  ASSERT_NE(said, std::string::npos);
  EXPECT_LT(said, page.find("<ul class=\"legend\""));
}

} // namespace
