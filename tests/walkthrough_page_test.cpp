// Tests of the page and the figure files: the source listings taken from the embedded headers,
// the step data that holds only what changed between two figures, the escapes that keep text
// inert in markup and in a script, and --svg's choice of step.
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/page/code_listing.hpp"
#include "walkthrough/page/page_writer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace walkthrough;
using namespace walkfixture;

// Returns the text of the file at `path` from the project root, its CR line ends dropped.
std::string fileText(const std::string& path) {
  std::ifstream in(std::string(PROJECT_ROOT) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string result;
  for (const char c : text.str()) {
    if (c != '\r') {
      result += c;
    }
  }
  return result;
}

TEST(EmbeddedHeaders, HoldEachProgramHeaderAsItIsNow) {
  for (const Program* program : programs()) {
    const std::optional<std::string> text = embeddedText(program->header);
    ASSERT_TRUE(text) << program->header;
    EXPECT_EQ(*text, fileText(program->header)) << program->header << " is embedded stale";
  }
  EXPECT_FALSE(embeddedText("common/cells.hpp"));
}

// A header as the program headers write one: a comment, a template line, numbered steps, an
// overload without steps and a declaration that is no definition.
const std::vector<std::string> sampleHeader{
    "#pragma once",                                       // 1
    "inline void sink(int k);",                           // 2
    "// Sinks k.",                                        // 3
    "// Costs log n.",                                    // 4
    "template <typename Watch = Unwatched>",              // 5
    "inline void sink(int k, Watch&& watch = Watch{}) {", // 6
    "  // 1. Find the smaller child.",                    // 7
    "  int j = 2 * k;",                                   // 8
    "  // 2. Exchange.",                                  // 9
    "  exch(k, j);",                                      // 10
    "  //    and go on.",                                 // 11
    "}",                                                  // 12
    "",                                                   // 13
    "inline void pushsink(int k) {",                      // 14
    "  sink(k);",                                         // 15
    "}",                                                  // 16
    "// Sinks every slot.",                               // 17
    "inline void sink(int* slots, int n) {",              // 18
    "  for (int k = n / 2; k >= 1; --k) sink(slots[k]);", // 19
    "}",                                                  // 20
};

TEST(Listing, TakesTheCommentTheTemplateLineAndTheBodyOfTheDefinition) {
  const std::optional<Listing> listing = listingOf("h.hpp", sampleHeader, "sink", 2);
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->firstLine, 3);
  ASSERT_EQ(listing->lines.size(), 10U);
  EXPECT_EQ(listing->lines.front(), "// Sinks k.");
  EXPECT_EQ(listing->lines.back(), "}");
  // Each step from its comment to the line before the next step, the last to the body's end.
  ASSERT_EQ(listing->steps.size(), 2U);
  EXPECT_EQ(listing->steps.at(1), std::make_pair(4, 5));
  EXPECT_EQ(listing->steps.at(2), std::make_pair(6, 8));
}

TEST(Listing, PrefersTheDefinitionThatNumbersTheCitedStep) {
  // The overload at line 18 numbers no step: a citation of step 1 finds the template.
  EXPECT_EQ(listingOf("h.hpp", sampleHeader, "sink", 1)->firstLine, 3);
  // A step no definition numbers: the first definition all the same.
  EXPECT_EQ(listingOf("h.hpp", sampleHeader, "sink", 7)->firstLine, 3);
  // Without a step the first definition, whose name is no part of a longer name.
  EXPECT_EQ(listingOf("h.hpp", sampleHeader, "pushsink", 0)->firstLine, 14);
  EXPECT_FALSE(listingOf("h.hpp", sampleHeader, "swim", 0));
  EXPECT_FALSE(listingOf("h.hpp", {}, "sink", 0));
}

TEST(CitedCode, EveryStepOfEveryDefaultWalkFindsItsStepInTheSource) {
  for (const Program* program : programs()) {
    const Recorded recorded = program->record({}, 1);
    ASSERT_TRUE(recorded.walk) << program->name;
    const CitedCode code = citedCodeOf(*recorded.walk);
    ASSERT_EQ(code.ofStep.size(), recorded.walk->steps.size());
    for (std::size_t k = 0; k < code.ofStep.size(); ++k) {
      const Step& step = recorded.walk->steps[k];
      const CitedCode::Cited& cited = code.citations[static_cast<std::size_t>(code.ofStep[k])];
      EXPECT_EQ(cited.text, citationText(step.citation));
      ASSERT_GE(cited.listing, 0) << program->name << ": " << cited.text;
      const Listing& listing = code.listings[static_cast<std::size_t>(cited.listing)];
      EXPECT_EQ(listing.header, step.citation.header);
      EXPECT_EQ(listing.operation, step.citation.operation);
      if (step.citation.step > 0) {
        ASSERT_GE(cited.first, 0) << cited.text;
        ASSERT_LE(cited.first, cited.last) << cited.text;
        ASSERT_LT(static_cast<std::size_t>(cited.last), listing.lines.size());
        EXPECT_EQ(stepCommentNumber(listing.lines[static_cast<std::size_t>(cited.first)]),
                  step.citation.step)
            << cited.text;
      }
    }
  }
}

// Two figures' items, and the changes the step data writes between them.
Item box(const std::string& key, int x, const std::string& classes, const std::string& label) {
  return Item{key, Glyph::box, x, 0, x + 40, 20, classes, label};
}

TEST(StepData, HoldsOnlyTheItemsThatChangedAndTheOnesGone) {
  KeyNumbers numbers;
  std::string first;
  const std::vector<Item> before{box("a", 0, "slot", "1"), box("b", 50, "slot", "2"),
                                 box("c", 100, "slot", "3")};
  appendChanges(first, {}, before, numbers);
  EXPECT_EQ(first, "[[0,0,0,0,40,20,\"slot\",\"1\"],[1,0,50,0,90,20,\"slot\",\"2\"],"
                   "[2,0,100,0,140,20,\"slot\",\"3\"]],[]");
  // b exchanged where it stands (its classes and label only), c gone, d new and a untouched.
  const std::vector<Item> now{box("a", 0, "slot", "1"), box("b", 50, "slot mark-exchanged", "9"),
                              box("d", 150, "slot", "4")};
  std::string second;
  appendChanges(second, before, now, numbers);
  EXPECT_EQ(second, "[[1,\"slot mark-exchanged\",\"9\"],[3,0,150,0,190,20,\"slot\",\"4\"]],[2]");
  // Items that moved are written whole, whatever their order.
  const std::vector<Item> moved{box("d", 150, "slot", "4"), box("a", 10, "slot", "1")};
  std::string third;
  appendChanges(third, now, moved, numbers);
  EXPECT_EQ(third, "[[0,0,10,0,50,20,\"slot\",\"1\"]],[1]");
}

TEST(Escapes, KeepTextInertInMarkupAndInTheStepData) {
  EXPECT_EQ(escapedMarkup("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
  EXPECT_EQ(jsonString("</script>\"\\\n\x1f"), "\"\\u003c/script>\\\"\\\\\\u000a\\u001f\"");
  EXPECT_EQ(plainText("slot\x1f"
                      "5"),
            "slot 5");
}

TEST(Page, OfALetterWalkKeepsItsLettersInert) {
  // mirrorword's letters reach the words, the figures and the data: none may open markup.
  const std::string page = walk({"--html", "mirrorword", "a<&>b<&>a"});
  EXPECT_EQ(page.find("<&>"), std::string::npos);
  EXPECT_NE(page.find("&lt;&amp;&gt;"), std::string::npos);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0U);
  EXPECT_EQ(page.find("</script>", page.find("id=\"walk-data\"")),
            page.find("</script>\n<script>", page.find("id=\"walk-data\"")));
}

TEST(Page, WritesEveryStepInFullWhenTheWalkIsSmall) {
  const std::string page = walk({"--html", "heapdrill"});
  for (int k = 1; k <= 22; ++k) {
    EXPECT_NE(page.find("<article class=\"step\" id=\"step-" + std::to_string(k) + "\">"),
              std::string::npos)
        << k;
  }
  EXPECT_EQ(page.find("id=\"step-23\""), std::string::npos);
  EXPECT_EQ(page.find("drawn only with scripting on"), std::string::npos);
}

TEST(Page, LeavesOutWhatTheConsoleSaysOfItsOwnDrawing) {
  // The console says how it draws its trees; the page draws them top-down and says nothing of
  // it, but keeps the rest of each sentence.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"heapdrill"},
                                               {"sapling", "--seed", "3"},
                                               {"sapling", "--keys", "4", "2"}}) {
    std::vector<std::string> page = args;
    page.insert(page.begin(), "--html");
    const std::string written = walk(page);
    EXPECT_EQ(written.find("sideways"), std::string::npos) << args[0];
    EXPECT_NE(oneLine(walk(args)).find("sideways"), std::string::npos) << args[0];
  }
  EXPECT_NE(walk({"--html", "sapling", "--keys", "4", "2"})
                .find("to a search tree that keeps each key once.</p>"),
            std::string::npos);
}

TEST(Page, NamesItsCommandWithAtMostTwelveArguments) {
  const std::string heapdrill = "heapdrill";
  std::vector<std::string> args;
  for (int value = 1; value <= 12; ++value) {
    args.push_back(std::to_string(value));
  }
  EXPECT_EQ(commandOf(heapdrill, args), "walkthrough --html heapdrill 1 2 3 4 5 6 7 8 9 10 11 12");
  args.push_back("13");
  EXPECT_EQ(commandOf(heapdrill, args),
            "walkthrough --html heapdrill 1 2 3 4 5 6 7 8 9 10 11 12 ... (13 arguments)");
  const std::string page = walk({"--html", "heapdrill", "3", "1", "2"});
  EXPECT_NE(page.find("<title>walkthrough --html heapdrill 3 1 2</title>"), std::string::npos);
}

TEST(SvgFile, DrawsTheLastStepOrTheOneNamed) {
  const std::string last = walk({"--svg", "heapdrill"});
  EXPECT_EQ(last.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=", 0), 0U);
  EXPECT_NE(last.find("<title>Step 22 of 22: "), std::string::npos);
  const std::string third = walk({"--svg", "--svg-step", "3", "heapdrill"});
  EXPECT_NE(third.find("<title>Step 3 of 22: "), std::string::npos);
  EXPECT_NE(third.find("<style>"), std::string::npos);
  EXPECT_NE(third.find(">code: heapdrill/heapdrill.hpp insert</text>"), std::string::npos);
  EXPECT_EQ(walk({"--svg-step", "22", "--svg", "heapdrill"}), last);
}

} // namespace
