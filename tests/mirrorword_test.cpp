// Unit tests of the palindrome test: the capped linked stack and queue of characters on their
// own (order, the '0' answer when empty, the silent drop past fifty), which bytes count as
// letters, and whole runs on given input, with the prompt and the verdict flushed in time.
#include "mirrorword/mirrorword.hpp"
#include "tests/support/console_streams.hpp"
#include "tests/support/unreadable_input.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace mirrorword;

// Fifty distinct characters, enough to fill either structure and see the order they come back.
const std::string fifty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";

std::string reversed(const std::string& s) {
  return std::string(s.rbegin(), s.rend());
}

// --- The stack ---

class CharStack : public ::testing::Test {
protected:
  void SetUp() override { initialize(&stk); }
  // Hands back whatever a test left stacked.
  void TearDown() override {
    while (!isEmpty_stack(&stk)) {
      pop(&stk);
    }
  }

  void pushAll(const std::string& chars) {
    for (char x : chars) {
      push(x, &stk);
      ASSERT_TRUE(isCappedStack(&stk));
    }
  }

  std::string popAll() {
    std::string popped;
    while (!isEmpty_stack(&stk)) {
      popped += pop(&stk);
      EXPECT_TRUE(isCappedStack(&stk));
    }
    return popped;
  }

  stackSpace stk{};
};

TEST_F(CharStack, PopsInReverseOrderOfPushes) {
  pushAll("abc");
  EXPECT_EQ(stk.cnt, 3);
  EXPECT_EQ(stk.top->data, 'c');
  EXPECT_EQ(popAll(), "cba");
  EXPECT_EQ(stk.top, nullptr);
}

TEST_F(CharStack, PopOfEmptyStackAnswersZeroCharacterAndChangesNothing) {
  EXPECT_TRUE(isEmpty_stack(&stk));
  EXPECT_EQ(pop(&stk), '0');
  EXPECT_EQ(pop(&stk), '0');
  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);

  pushAll("x");
  EXPECT_EQ(pop(&stk), 'x');
  EXPECT_EQ(pop(&stk), '0') << "emptied again after the last pop";
  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);
}

TEST_F(CharStack, FiftyFirstPushIsDroppedAndTheFiftyComeBackReversed) {
  pushAll(fifty.substr(0, 49));
  EXPECT_FALSE(isFull_stack(&stk)) << "49 cells leave room for one more";
  pushAll(fifty.substr(49));
  ASSERT_TRUE(isFull_stack(&stk));
  const node* topBefore = stk.top;

  push('!', &stk);

  EXPECT_EQ(stk.cnt, 50);
  EXPECT_EQ(stk.top, topBefore);
  EXPECT_EQ(popAll(), reversed(fifty));
}

TEST_F(CharStack, PushIsAcceptedAgainAfterPopFromFullStack) {
  pushAll(fifty);
  EXPECT_EQ(pop(&stk), 'x');
  EXPECT_FALSE(isFull_stack(&stk));

  pushAll("!?"); // '!' fills the stack again; '?' is dropped

  EXPECT_EQ(stk.cnt, 50);
  EXPECT_EQ(popAll(), "!" + reversed(fifty.substr(0, 49)));
}

TEST(CharStackHeader, InitializeEmptiesAHeaderHoldingLeftovers) {
  node leftover{'q', nullptr};
  stackSpace stk{3, &leftover};

  initialize(&stk);

  EXPECT_EQ(stk.cnt, 0);
  EXPECT_EQ(stk.top, nullptr);
  EXPECT_TRUE(isCappedStack(&stk));
}

TEST(CharStackCheck, RefusesACountThatDisagreesWithTheChain) {
  node bottom{'a', nullptr};
  node upper{'b', &bottom};
  stackSpace stk{2, &upper};
  ASSERT_TRUE(isCappedStack(&stk));

  stk.cnt = 3; // one more than the chain holds
  EXPECT_FALSE(isCappedStack(&stk));
  stk.cnt = 1; // one fewer
  EXPECT_FALSE(isCappedStack(&stk));
  stk.cnt = 0; // empty, yet a chain hangs from top
  EXPECT_FALSE(isCappedStack(&stk));
}

TEST(CharStackCheck, RefusesMoreCellsThanTheCapacityEvenWhenCounted) {
  std::vector<node> cells(51, node{'a', nullptr});
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    cells[i].next = &cells[i + 1];
  }
  stackSpace fiftyStacked{50, &cells[1]};
  EXPECT_TRUE(isCappedStack(&fiftyStacked));
  stackSpace fiftyOne{51, &cells[0]};
  EXPECT_FALSE(isCappedStack(&fiftyOne));
  queueSpace fiftyOneQueued{51, &cells[0], &cells[50]};
  EXPECT_FALSE(isCappedQueue(&fiftyOneQueued));
  queueSpace fiftyQueued{50, &cells[1], &cells[50]};
  EXPECT_TRUE(isCappedQueue(&fiftyQueued));
}

// --- The queue ---

class CharQueue : public ::testing::Test {
protected:
  void SetUp() override { initialize(&q); }
  // Hands back whatever a test left queued.
  void TearDown() override {
    while (!isEmpty_queue(&q)) {
      dequeue(&q);
    }
  }

  void enqueueAll(const std::string& chars) {
    for (char x : chars) {
      enqueue(x, &q);
      ASSERT_TRUE(isCappedQueue(&q));
    }
  }

  std::string dequeueAll() {
    std::string taken;
    while (!isEmpty_queue(&q)) {
      taken += dequeue(&q);
      EXPECT_TRUE(isCappedQueue(&q));
    }
    return taken;
  }

  queueSpace q{};
};

TEST_F(CharQueue, DequeuesInOrderOfEnqueues) {
  enqueueAll("abc");
  EXPECT_EQ(q.cnt, 3);
  EXPECT_EQ(q.front->data, 'a');
  EXPECT_EQ(q.rear->data, 'c');
  EXPECT_EQ(dequeueAll(), "abc");
  EXPECT_EQ(q.front, nullptr);
}

TEST_F(CharQueue, DequeueOfEmptyQueueAnswersZeroCharacterAndChangesNothing) {
  EXPECT_TRUE(isEmpty_queue(&q));
  EXPECT_EQ(dequeue(&q), '0');
  EXPECT_EQ(dequeue(&q), '0');
  EXPECT_EQ(q.cnt, 0);
  EXPECT_EQ(q.front, nullptr);

  enqueueAll("x");
  EXPECT_EQ(dequeue(&q), 'x');
  EXPECT_EQ(dequeue(&q), '0') << "emptied again after the last dequeue";
  EXPECT_EQ(q.cnt, 0);
  EXPECT_EQ(q.front, nullptr);
}

TEST_F(CharQueue, EnqueueIntoEmptiedQueueStartsAFreshChain) {
  enqueueAll("ab");
  EXPECT_EQ(dequeueAll(), "ab");

  enqueueAll("c"); // rear still names the released cell of 'b'; it must not be followed

  EXPECT_EQ(q.front, q.rear);
  EXPECT_EQ(q.front->next, nullptr);
  enqueueAll("d");
  EXPECT_EQ(dequeueAll(), "cd");
}

TEST_F(CharQueue, FiftyFirstEnqueueIsDroppedAndTheFiftyComeBackInOrder) {
  enqueueAll(fifty.substr(0, 49));
  EXPECT_FALSE(isFull_queue(&q)) << "49 cells leave room for one more";
  enqueueAll(fifty.substr(49));
  ASSERT_TRUE(isFull_queue(&q));
  const node* frontBefore = q.front;
  const node* rearBefore = q.rear;

  enqueue('!', &q);

  EXPECT_EQ(q.cnt, 50);
  EXPECT_EQ(q.front, frontBefore);
  EXPECT_EQ(q.rear, rearBefore);
  EXPECT_EQ(q.rear->next, nullptr);
  EXPECT_EQ(dequeueAll(), fifty);
}

TEST_F(CharQueue, EnqueueIsAcceptedAgainAfterDequeueFromFullQueue) {
  enqueueAll(fifty);
  EXPECT_EQ(dequeue(&q), 'A');
  EXPECT_FALSE(isFull_queue(&q));

  enqueueAll("!?"); // '!' fills the queue again; '?' is dropped

  EXPECT_EQ(q.cnt, 50);
  EXPECT_EQ(dequeueAll(), fifty.substr(1) + "!");
}

TEST(CharQueueHeader, InitializeEmptiesAHeaderHoldingLeftovers) {
  node second{'r', nullptr};
  node first{'q', &second};
  queueSpace q{3, &first, &second};

  initialize(&q);

  EXPECT_EQ(q.cnt, 0);
  EXPECT_EQ(q.front, nullptr);
  EXPECT_EQ(q.rear, nullptr);
  EXPECT_TRUE(isCappedQueue(&q));
}

// Three cells a, b, c chained front to rear, which a test may break at will.
class QueueCheck : public ::testing::Test {
protected:
  node c{'c', nullptr};
  node b{'b', &c};
  node a{'a', &b};
  queueSpace q{3, &a, &c};
};

TEST_F(QueueCheck, AcceptsASoundQueue) {
  EXPECT_TRUE(isCappedQueue(&q));
  queueSpace one{1, &c, &c};
  EXPECT_TRUE(isCappedQueue(&one));
  queueSpace none{0, nullptr, nullptr};
  EXPECT_TRUE(isCappedQueue(&none));
}

TEST_F(QueueCheck, RefusesARearThatIsNotTheLastCell) {
  q.rear = &b;
  EXPECT_FALSE(isCappedQueue(&q));
  q.rear = &a;
  EXPECT_FALSE(isCappedQueue(&q));
  q.rear = nullptr;
  EXPECT_FALSE(isCappedQueue(&q));
}

TEST_F(QueueCheck, RefusesACountThatDisagreesWithTheChain) {
  q.cnt = 4;
  EXPECT_FALSE(isCappedQueue(&q));
  q.cnt = 2;
  EXPECT_FALSE(isCappedQueue(&q));
}

// --- Which bytes are letters ---

TEST(Letters, OnlyAsciiLettersCount) {
  const std::string letters = "AZamz";
  // The neighbours of both ranges, digits, punctuation, white space, the null byte, and bytes
  // above 127 (negative as a signed char): \351 and \337 are é and ß in Latin-1, \303\251 is
  // é in UTF-8, then the extremes \200 and \377.
  const std::string others = std::string("@[`{09_ \t") + '\0' + "\351\337\303\251\200\377";
  for (char c : letters) {
    EXPECT_TRUE(isLetter(c)) << c;
  }
  for (char c : others) {
    EXPECT_FALSE(isLetter(c)) << "byte " << static_cast<int>(static_cast<unsigned char>(c));
  }
}

std::string times(std::size_t n, char c) {
  return std::string(n, c);
}

// --- The steps a watcher sees ---

// A watcher that checks, at each step, that the cells are as the step's comment says once the
// step is done, and notes the steps in order: "push 2 'a'", "pop 3", "comparePairs 2 b/a".
struct CheckingWatcher {
  const stackSpace* stk = nullptr;
  const queueSpace* q = nullptr;
  std::vector<std::string> seen;
  std::vector<std::string> faults;

  // Tells whether `cell` is among the cells chained from `first`.
  static bool chained(const node* first, const node* cell) {
    for (const node* at = first; at != nullptr; at = at->next) {
      if (at == cell) {
        return true;
      }
    }
    return false;
  }

  void expect(bool holds, const std::string& what) {
    if (!holds) {
      faults.push_back(seen.back() + ": " + what);
    }
  }

  void operator()(const common::StepOf& of) {
    seen.push_back(std::string(of.operation) + " " + std::to_string(of.number));
  }

  void operator()(const common::StepOf& of, const node* cell) {
    const std::string operation = of.operation;
    seen.push_back(operation + " " + std::to_string(of.number) + " '" + cell->data + "'");
    if (operation == "push" && of.number == 2) {
      expect(stk->top != cell && cell->next == stk->top, "the new cell links to the old top");
    } else if (operation == "push" && of.number == 3) {
      expect(stk->top == cell && isCappedStack(stk), "the new cell is the top, counted");
    } else if (operation == "enqueue" && of.number == 2) {
      expect(!chained(q->front, cell) && cell->next == nullptr, "the new cell is not linked in");
    } else if (operation == "enqueue" && of.number == 3) {
      expect(chained(q->front, cell) && cell->next == nullptr, "the new cell is the last one");
    } else if (operation == "enqueue" && of.number == 4) {
      expect(q->rear == cell && isCappedQueue(q), "the new cell is the rear, counted");
    } else if (operation == "pop" && of.number == 2) {
      expect(!chained(stk->top, cell) && isCappedStack(stk), "the top cell is unlinked");
    } else if (operation == "dequeue" && of.number == 2) {
      expect(!chained(q->front, cell) && isCappedQueue(q), "the front cell is unlinked");
    } else {
      expect(false, "no cell is passed at this step");
    }
  }

  void operator()(const common::StepOf& of, char backwards, char forwards) {
    seen.push_back(std::string(of.operation) + " " + std::to_string(of.number) + " " + backwards +
                   "/" + forwards);
  }
};

class WatchedStack : public CharStack {
protected:
  void SetUp() override {
    CharStack::SetUp();
    watcher.stk = &stk;
  }
  CheckingWatcher watcher;
};

TEST_F(WatchedStack, PushAndPopShowEachStepDone) {
  push('a', &stk, watcher);
  push('b', &stk, watcher);
  EXPECT_EQ(pop(&stk, watcher), 'b');
  EXPECT_EQ(pop(&stk, watcher), 'a');
  EXPECT_EQ(pop(&stk, watcher), '0');
  EXPECT_EQ(watcher.seen,
            (std::vector<std::string>{"push 2 'a'", "push 3 'a'", "push 2 'b'", "push 3 'b'",
                                      "pop 2 'b'", "pop 3", "pop 2 'a'", "pop 3", "pop 1"}));
  EXPECT_EQ(watcher.faults, std::vector<std::string>{});
}

TEST_F(WatchedStack, APushOntoAFullStackShowsOnlyTheDrop) {
  pushAll(fifty);
  push('!', &stk, watcher);
  EXPECT_EQ(watcher.seen, std::vector<std::string>{"push 1"});
  EXPECT_EQ(stk.cnt, 50);
}

class WatchedQueue : public CharQueue {
protected:
  void SetUp() override {
    CharQueue::SetUp();
    watcher.q = &q;
  }
  CheckingWatcher watcher;
};

TEST_F(WatchedQueue, EnqueueAndDequeueShowEachStepDone) {
  enqueue('a', &q, watcher);
  enqueue('b', &q, watcher);
  EXPECT_EQ(dequeue(&q, watcher), 'a');
  EXPECT_EQ(dequeue(&q, watcher), 'b');
  EXPECT_EQ(dequeue(&q, watcher), '0');
  enqueue('c', &q, watcher); // into the emptied queue, whose rear names a released cell
  EXPECT_EQ(watcher.seen,
            (std::vector<std::string>{
                "enqueue 2 'a'", "enqueue 3 'a'", "enqueue 4 'a'", "enqueue 2 'b'", "enqueue 3 'b'",
                "enqueue 4 'b'", "dequeue 2 'a'", "dequeue 3", "dequeue 2 'b'", "dequeue 3",
                "dequeue 1", "enqueue 2 'c'", "enqueue 3 'c'", "enqueue 4 'c'"}));
  EXPECT_EQ(watcher.faults, std::vector<std::string>{});
}

TEST_F(WatchedQueue, AnEnqueueIntoAFullQueueShowsOnlyTheDrop) {
  enqueueAll(fifty);
  enqueue('!', &q, watcher);
  EXPECT_EQ(watcher.seen, std::vector<std::string>{"enqueue 1"});
  EXPECT_EQ(q.cnt, 50);
}

// A stack and a queue for the two loops of the test, with a watcher on both.
class WatchedTest : public ::testing::Test {
protected:
  void SetUp() override {
    initialize(&stk);
    initialize(&q);
    watcher.stk = &stk;
    watcher.q = &q;
  }
  void TearDown() override {
    while (!isEmpty_stack(&stk)) {
      pop(&stk);
    }
    while (!isEmpty_queue(&q)) {
      dequeue(&q);
    }
  }
  stackSpace stk{};
  queueSpace q{};
  CheckingWatcher watcher;
};

TEST_F(WatchedTest, FillingPushesAndEnqueuesEachLetterAndSkipsTheRest) {
  fillStackAndQueue("a1-b", &stk, &q, watcher);

  EXPECT_EQ(watcher.seen,
            (std::vector<std::string>{"push 2 'a'", "push 3 'a'", "enqueue 2 'a'", "enqueue 3 'a'",
                                      "enqueue 4 'a'", "push 2 'b'", "push 3 'b'", "enqueue 2 'b'",
                                      "enqueue 3 'b'", "enqueue 4 'b'"}));
  EXPECT_EQ(watcher.faults, std::vector<std::string>{});
  EXPECT_EQ(stk.cnt, 2);
  EXPECT_EQ(stk.top->data, 'b');
  EXPECT_EQ(q.front->data, 'a');
  EXPECT_EQ(q.rear->data, 'b');
}

TEST_F(WatchedTest, ComparingTakesEachPairOnceAndCountsThoseThatDiffer) {
  fillStackAndQueue("abcxa", &stk, &q);

  EXPECT_EQ(comparePairs(&stk, &q, watcher), 2);

  std::vector<std::string> pairs;
  for (const std::string& step : watcher.seen) {
    if (step.rfind("comparePairs", 0) == 0) {
      pairs.push_back(step);
    }
  }
  EXPECT_EQ(pairs, (std::vector<std::string>{"comparePairs 2 a/a", "comparePairs 2 x/b",
                                             "comparePairs 2 c/c", "comparePairs 2 b/x",
                                             "comparePairs 2 a/a", "comparePairs 3"}));
  EXPECT_EQ(watcher.seen.size(), 5U * 5U + 1U) << "a pop and a dequeue, two steps each, per pair";
  EXPECT_EQ(watcher.faults, std::vector<std::string>{});
  EXPECT_TRUE(isEmpty_stack(&stk));
  EXPECT_TRUE(isEmpty_queue(&q));
}

TEST_F(WatchedTest, ComparingNothingEndsAtOnce) {
  EXPECT_EQ(comparePairs(&stk, &q, watcher), 0);
  EXPECT_EQ(watcher.seen, std::vector<std::string>{"comparePairs 3"});
}

// --- Which words are judged ---

struct RefusalCase {
  const char* name;
  std::string word;
  std::optional<std::string> refusal; // none: the word is judged
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class WordRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WordRefusal, GivesTheReasonOrNone) {
  EXPECT_EQ(refusalOf(GetParam().word), GetParam().refusal);
}

const std::string noWordReason = "the input holds no word to check";
const std::string whiteSpaceReason = "the word holds white space, which ends a word";
const std::string tooLongReason =
    "the word has more than 50 letters; the stack and the queue hold 50";

INSTANTIATE_TEST_SUITE_P(
    Words, WordRefusal,
    ::testing::Values(
        RefusalCase{"Empty", "", noWordReason},
        RefusalCase{"WhiteSpaceOnly", " \t\n\v\f\r", noWordReason},
        RefusalCase{"SpaceInside", "ma dam", whiteSpaceReason},
        RefusalCase{"TabBefore", "\tlevel", whiteSpaceReason},
        RefusalCase{"LineFeedAfter", "level\n", whiteSpaceReason},
        RefusalCase{"VerticalTabInside", "le\vvel", whiteSpaceReason},
        RefusalCase{"FormFeedInside", "le\fvel", whiteSpaceReason},
        RefusalCase{"CarriageReturnInside", "le\rvel", whiteSpaceReason},
        RefusalCase{"WhiteSpaceAmongTooManyLetters", times(60, 'a') + " ", whiteSpaceReason},
        RefusalCase{"OneLetter", "q", std::nullopt},
        RefusalCase{"NoLetters", "12-34", std::nullopt},
        RefusalCase{"NulByteIsNoWhiteSpace", std::string(1, '\0'), std::nullopt},
        RefusalCase{"BytesAbove127AreNoWhiteSpace", "\240\205", std::nullopt},
        RefusalCase{"FiftyLettersAmongOthers", "7" + times(50, 'z') + "7", std::nullopt},
        RefusalCase{"FiftyOneLetters", times(51, 'z'), tooLongReason}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) {
      return std::string(param.param.name);
    });

// --- Whole runs ---

const std::string prompt = "Enter a string : ";
const std::string yes = "The string is palindrome.";
const std::string no = "The string is not palindrome.";
// The two refusals, each on a line of its own after the prompt.
const std::string noWord = "\nmirrorword: the input holds no word to check\n";
const std::string tooLong =
    "\nmirrorword: the word has more than 50 letters; the stack and the queue hold 50\n";

struct RunCase {
  const char* name;
  std::string input;
  std::string verdict;      // empty: the word is refused
  std::string refusal = ""; // what standard error says when the word is refused
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class Run : public ::testing::TestWithParam<RunCase> {};

TEST_P(Run, WritesThePromptThenTheVerdictOrRefuses) {
  const RunCase& c = GetParam();
  std::istringstream in(c.input);
  std::ostringstream out;
  std::ostringstream err;

  const int status = run(in, out, err);

  if (c.verdict.empty()) {
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(), prompt) << "no verdict after a refusal";
    EXPECT_EQ(err.str(), c.refusal);
  } else {
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.str(), prompt + c.verdict);
    EXPECT_EQ(err.str(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, Run,
    ::testing::Values(
        RunCase{"LowerCaseLevel", "level", yes}, RunCase{"CapitalLevel", "Level", no},
        RunCase{"OneLetter", "q", yes}, RunCase{"EvenLength", "abba", yes},
        RunCase{"TwoDiffer", "ab", no}, RunCase{"MiddleDiffers", "abcxa", no},
        RunCase{"DigitsAmongLetters", "a1b2a", yes},
        RunCase{"LettersOnlyArePalindrome", "ab1ba2", yes}, RunCase{"DigitsOnly", "12345", yes},
        RunCase{"PunctuationOnly", "?!-", yes},
        RunCase{"WhiteSpaceBeforeWord", " \t\n\r\v\flevel\n", yes},
        RunCase{"OnlyFirstWordPalindrome", "level Level", yes},
        RunCase{"OnlyFirstWordNotPalindrome", "Level level", no},
        RunCase{"NewlineEndsWord", "abc\ncba", no},
        // Bytes above 127 are skipped: the UTF-8 bytes of é would differ when read backwards.
        RunCase{"Utf8BytesSkipped", "le\303\251vel", yes},
        RunCase{"Latin1BytesSkipped", "ab\351\377ba", yes},
        RunCase{"HighByteAloneIsNoLetter", "a\377", yes},
        RunCase{"HighBytesDoNotHideMismatch", "\303\251ab", no},
        // Fifty letters fill both structures exactly and are judged whole.
        RunCase{"FiftyLettersPalindrome", "b" + times(48, 'a') + "b", yes},
        RunCase{"FiftyLettersNotPalindrome", times(49, 'a') + "b", no},
        RunCase{"FiftyLettersFirstDiffers", "c" + times(49, 'a'), no},
        RunCase{"FiftyLettersAmongDigits", "1" + times(25, 'z') + "22" + times(25, 'z') + "3", yes},
        // Past fifty letters the word is refused, whatever its letters.
        RunCase{"FiftyOneLettersPalindrome", "b" + times(49, 'a') + "b", "", tooLong},
        RunCase{"FiftyOneLettersNotPalindrome", times(50, 'a') + "b", "", tooLong},
        RunCase{"FiftyOneLettersAmongDigits", "7" + times(51, 'a') + "7", "", tooLong},
        RunCase{"ManyLetters", times(1000, 'k'), "", tooLong},
        // No word at all.
        RunCase{"EmptyInput", "", "", noWord}, RunCase{"WhiteSpaceOnly", "  \n\t \n", "", noWord}),
    [](const ::testing::TestParamInfo<RunCase>& param) { return std::string(param.param.name); });

// A read that fails, before a word or within one, is refused as a failed read, never taken for
// the input's end ("no word") nor judged on the letters read before it failed.
TEST(RunUnreadable, AReadThatFailsIsRefusedAsSuchWithNoVerdict) {
  for (const std::string text : {"", "  \n", "lev"}) {
    SCOPED_TRACE("read \"" + text + "\", then failed");
    unreadable::Input failing(text);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run(failing.in, out, err), 1);
    EXPECT_EQ(out.str(), prompt) << "no verdict after a failed read";
    EXPECT_EQ(err.str(), "\nmirrorword: reading the input failed before the word to check\n");
  }
}

// Leaves the stack memory below the caller's frame holding 49 in every 32-bit word, so that a
// local variable that a later call forgets to initialize reads as garbage, not as the zero a
// fresh stack often holds. The words are volatile so that the writes are not optimized away.
[[gnu::noinline]] void fillStackBelowWith49() {
  volatile std::int32_t words[4096];
  for (volatile std::int32_t& word : words) {
    word = 49;
  }
}

// Calls run() from below a frame of 4 KiB, so that run's own frame lies well inside the memory
// that fillStackBelowWith49 wrote when both are called from the same frame.
[[gnu::noinline]] int runDeepInTheFilledMemory(std::istream& in, std::ostream& out,
                                               std::ostream& err) {
  [[maybe_unused]] volatile char skipped[4096];
  skipped[0] = 0;
  return run(in, out, err);
}

// run() must make its stack and queue empty itself. Had it left either header as the memory
// held it, its count would read 49 and its links would point at no cell: one letter would fill
// it, and the first pop or enqueue would follow a wild pointer. (Whether the garbage lands in
// run's frame depends on how the compiler lays frames out; sound code passes either way.)
TEST(RunStart, StackAndQueueStartEmptyWhateverTheMemoryHeld) {
  for (const std::string word : {"level", "Level"}) {
    std::istringstream in(word);
    std::ostringstream out;
    std::ostringstream err;
    fillStackBelowWith49();

    EXPECT_EQ(runDeepInTheFilledMemory(in, out, err), 0) << word;

    EXPECT_EQ(out.str(), prompt + (word == "level" ? yes : no)) << word;
  }
}

TEST(RunInput, LeavesTheRestOfTheInputUnread) {
  std::istringstream in("  Level level\nmore\n");
  std::ostringstream out;
  std::ostringstream err;

  ASSERT_EQ(run(in, out, err), 0);

  EXPECT_EQ(out.str(), prompt + no);
  std::ostringstream rest;
  rest << in.rdbuf();
  EXPECT_EQ(rest.str(), " level\nmore\n");
}

TEST(RunOutput, PromptIsFlushedBeforeTheReadAndVerdictBeforeReturning) {
  for (const std::string word : {"level", "Level"}) {
    console::HeldOutput held;
    console::WatchedInput watched({word}, held);
    std::ostream out(&held);
    std::istream in(&watched);
    std::ostringstream err;

    EXPECT_EQ(run(in, out, err), 0);

    ASSERT_EQ(watched.seenAtRead.size(), 1U) << word;
    EXPECT_EQ(watched.seenAtRead[0], prompt) << word;
    EXPECT_EQ(held.delivered, prompt + (word == "level" ? yes : no)) << word << ": all flushed";
  }
}

} // namespace
