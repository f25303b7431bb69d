// Tests of the page and the figure files: the source listings taken from the embedded headers,
// the step data that holds only what changed between two figures, and the operations, the page
// of the landmarks alone, the escapes that keep text inert in markup and in a script and every
// byte printable, the page's limit, the part for a page without scripting kept in <noscript>,
// and --svg's choice of step.
#include "tests/support/command_line_runs.hpp"
#include "tests/support/walk_fixture.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/generated/script_and_styles.hpp"
#include "walkthrough/page/code_listing.hpp"
#include "walkthrough/page/page_writer.hpp"
#include "walkthrough/page/step_data.hpp"
#include "walkthrough/programs.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <optional>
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

TEST(StepData, WritesATextAsItsChangeInWordsWhereMostOfItsWordsStay) {
  struct Case {
    const char* name;
    std::string before;
    std::string now;
    std::string written;
  };
  const std::vector<Case> cases{
      {"first", "", "The heap: 5.", "\"The heap: 5.\""},
      {"a word inserted", "The heap holds 5 and 7.", "The heap holds 5, 6 and 7.",
       "[3,2,\"5,\",\"6\"]"},
      {"unchanged", "The heap holds 5 and 7.", "The heap holds 5 and 7.", "[6,0]"},
      {"as many changed as kept: whole", "Insert 5: slot 1", "Insert 7: slot 2",
       "\"Insert 7: slot 2\""},
      // The common end never reaches into the common start: three kept, then one more.
      {"grown", "a a a", "a a a a", "[3,0,\"a\"]"},
      // Counted in words, a change is the same whatever the length of an address it keeps.
      {"a short address", "cell 0x1f holds 5 now", "cell 0x1f holds 6 now", "[3,1,\"6\"]"},
      {"a long address", "cell 0x7ffd1234abcd holds 5 now", "cell 0x7ffd1234abcd holds 6 now",
       "[3,1,\"6\"]"},
      {"empty words kept", "a  b c", "a  b d", "[3,0,\"d\"]"},
      {"a < escaped", "x y z", "x y <", "[2,0,\"\\u003c\"]"},
  };
  for (const Case& c : cases) {
    std::string out;
    appendTextChange(out, c.before, c.now);
    EXPECT_EQ(out, c.written) << c.name;
  }
}

TEST(PrintableText, WritesEachByteOutsidePrintableAsciiAsItsHexCode) {
  struct Case {
    std::string text;
    std::string printable;
  };
  const std::vector<Case> cases{
      {"plain words ~!", "plain words ~!"},
      {"a\x1b"
       "b",
       "a\\x1bb"},                                    // a control byte
      {"orc\x96\x8d", "orc\\x96\\x8d"},               // bytes that are no UTF-8
      {"\xc3\xa9t\xc3\xa9", "\\xc3\\xa9t\\xc3\\xa9"}, // UTF-8, written as the console writes it
      {"tab\there\r\n", "tab\\x09here\\x0d\n"},       // a line break stays
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"\x7f\xff", "\\x7f\\xff"},
      {"back\\slash", "back\\slash"}, // a backslash typed stays one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printableText(c.text), c.printable) << c.printable;
  }
  EXPECT_EQ(escapedMarkup("<\x8d&\x1b>"), "&lt;\\x8d&amp;\\x1b&gt;");
  EXPECT_EQ(dataString("<\x8d\n"), "\"\\u003c\\\\x8d\\u000a\"");
}

// Fails the test for each byte of `text` that is neither printable ASCII nor a line break.
void expectPrintable(const std::string& text, const std::string& what) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    ASSERT_TRUE(c == '\n' || (c >= ' ' && c <= '~'))
        << what << ": byte " << static_cast<int>(static_cast<unsigned char>(c)) << " at " << i
        << ": " << text.substr(i > 40 ? i - 40 : 0, 80);
  }
}

TEST(SvgFile, RepeatsNoByteOutsidePrintableAscii) {
  Figure figure;
  figure.width = 100;
  figure.height = 40;
  figure.title = "Step 1 of 1: \x96\x8d";
  figure.description = "a\x1b"
                       "b";
  figure.items.push_back(Item{"a", Glyph::box, 0, 0, 40, 20, "cell\t", "\xc3\xa9\x07"});
  const std::string svg = svgOf(figure, true, figureStyle);
  expectPrintable(svg, "the figure");
  EXPECT_NE(svg.find("<title>Step 1 of 1: \\x96\\x8d</title><desc>a\\x1bb</desc>"),
            std::string::npos);
  EXPECT_NE(svg.find("<g class=\"cell\\x09\">"), std::string::npos);
  EXPECT_NE(svg.find(">\\xc3\\xa9\\x07</text>"), std::string::npos);
  for (const std::string& word : {std::string("orc\x96\x8d"), std::string("a\x1b"
                                                                          "b")}) {
    expectPrintable(walk({"--svg", "mirrorword", word}), "--svg mirrorword " + word);
  }
}

TEST(Page, RepeatsItsCommandLineWithEveryByteMadePrintable) {
  struct Case {
    std::string word;
    std::string shown;
  };
  const std::vector<Case> cases{
      {"orc\x96\x8d", "orc\\x96\\x8d"},
      {"a\x1b"
       "b",
       "a\\x1bb"},
      {"\xc3\xa9t\xc3\xa9", "\\xc3\\xa9t\\xc3\\xa9"},
      {"a</script>b", "a&lt;/script&gt;b"},
  };
  for (const Case& c : cases) {
    const std::string page = walk({"--html", "mirrorword", c.word});
    expectPrintable(page, c.shown);
    const std::string command = "walkthrough --html mirrorword " + c.shown;
    EXPECT_NE(page.find("<title>" + command + "</title>"), std::string::npos) << c.shown;
    EXPECT_NE(page.find("<p class=\"opening\"><code>" + command + "</code>"), std::string::npos)
        << c.shown;
  }
}

TEST(Page, ShowsTheTeachersNoteUnderItsHeadingEscapedAsItsTitleIs) {
  struct Case {
    std::string note;
    std::string shown;
  };
  const std::vector<Case> cases{
      {"Watch slot 1", "Watch slot 1"},
      {"<b>&\"'</b>", "&lt;b&gt;&amp;&quot;&#39;&lt;/b&gt;"},
      {"caf\xc3\xa9 \xff\x01</script>", "caf\\xc3\\xa9 \\xff\\x01&lt;/script&gt;"},
  };
  for (const Case& c : cases) {
    const std::string page = walk({"--html", "--note", c.note, "heapdrill"});
    expectPrintable(page, c.shown);
    const std::string shown =
        "<p class=\"teacher-note\"><strong>Note:</strong> " + c.shown + "</p>";
    const std::size_t note = page.find(shown);
    ASSERT_NE(note, std::string::npos) << c.shown;
    // Under the heading, before the command line, and only once.
    EXPECT_LT(page.find("</h1>"), note);
    EXPECT_GT(page.find("<p class=\"opening\">"), note);
    EXPECT_EQ(page.find(shown, note + 1), std::string::npos);
    // The command line the page repeats is the program's, as without a note.
    EXPECT_NE(page.find("<title>walkthrough --html heapdrill</title>"), std::string::npos);
  }
  EXPECT_EQ(walk({"--html", "heapdrill"}).find("<p class=\"teacher-note\">"), std::string::npos);
}

// Returns the text of each script element of `page`, from its start tag's end to "</script>".
std::vector<std::string> scriptsOf(const std::string& page) {
  std::vector<std::string> scripts;
  for (std::size_t at = page.find("<script"); at != std::string::npos;
       at = page.find("<script", at)) {
    const std::size_t open = page.find('>', at) + 1;
    const std::size_t close = page.find("</script>", open);
    scripts.push_back(page.substr(open, close - open));
    at = close;
  }
  return scripts;
}

TEST(Page, HoldsNoEndTagInsideItsScripts) {
  // "</" (or "<!--") inside a script would end it or change how it is read; the data escapes
  // "<", the script writes "<\/".
  EXPECT_EQ(std::string(pageScript).find("</"), std::string::npos);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--html", "heapdrill"},
                                               {"--html", "mirrorword", "a</script><!--b"},
                                               {"--html", "orchard", "--seed", "7"},
                                               {"--html", "chainwalk"}}) {
    const std::vector<std::string> scripts = scriptsOf(walk(args));
    ASSERT_EQ(scripts.size(), 4U) << args[1];
    for (const std::string& script : scripts) {
      EXPECT_EQ(script.find("</"), std::string::npos) << args[1] << ": " << script.substr(0, 80);
      EXPECT_EQ(script.find("<!--"), std::string::npos) << args[1];
    }
  }
}

TEST(Page, KeepsWhatItWritesForAPageWithoutScriptingInNoscript) {
  // With scripting on, a browser takes <noscript> for text and builds none of its figures.
  const std::string page = walk({"--html", "heapdrill"});
  const std::size_t open = page.find("<noscript><section id=\"steps\">");
  const std::size_t close = page.find("</section></noscript>\n</body>");
  ASSERT_NE(open, std::string::npos);
  ASSERT_NE(close, std::string::npos);
  EXPECT_GT(open, page.rfind("</script>"));
  EXPECT_EQ(page.find("<noscript>", open + 1), std::string::npos);
  EXPECT_GT(page.find("<article"), open);
  EXPECT_LT(page.rfind("</article>"), open + (close - open));
  const std::size_t listings = page.find("<section id=\"listings\">");
  EXPECT_GT(listings, page.rfind("</article>"));
  EXPECT_LT(listings, close);
  EXPECT_LT(page.rfind("<figure class=\"listing\""), close);
}

// The parts of a page: up to its part without scripting, which alone gives way to the limit.
struct PageParts {
  std::string scripted;    // the head, the opening, the viewer, the step data and the script
  std::size_t written = 0; // the steps written out in full
  std::string note;        // the note of those only the script draws
};

PageParts partsOf(const std::string& page) {
  PageParts parts;
  parts.scripted = page.substr(0, page.find("<noscript>"));
  for (std::size_t at = page.find("<article"); at != std::string::npos;
       at = page.find("<article", at + 1)) {
    ++parts.written;
  }
  const std::size_t note = page.find("<p class=\"note");
  if (note != std::string::npos) {
    parts.note = page.substr(note, page.find("</p>", note) - note);
  }
  return parts;
}

TEST(PageLimit, GivesWayStepsWrittenInFullFirstThenRefuses) {
  const Recorded recorded = findProgram("heapdrill")->record({}, 1);
  ASSERT_TRUE(recorded.walk);
  const Walk& walk = *recorded.walk;
  const std::size_t n = walk.steps.size();
  ASSERT_GT(n, 2U);
  const std::string full = *pageOf("heapdrill", {}, walk, 100'000'000);
  ASSERT_EQ(partsOf(full).written, n);
  // The sizes of the last step written out, and of all of them, from the page in full.
  const std::size_t last =
      full.find("<article class=\"step\" id=\"step-" + std::to_string(n) + "\"");
  const std::size_t lastSize = full.find("</article>\n", last) + 11 - last;
  const std::size_t allSize = full.find("</article>\n", last) + 11 - full.find("<article");
  const std::string noteOfAll = leftOutNote(0, n);
  const std::size_t fewest = full.size() - allSize + noteOfAll.size();
  const std::string lastNumber = std::to_string(n);
  struct Case {
    const char* name;
    std::size_t limit;
    std::optional<std::size_t> written; // none: refused
    std::string note;
  };
  const std::string noteOfLast = "<p class=\"note without-script\">Steps " + lastNumber + " to " +
                                 lastNumber + " are drawn only";
  const std::vector<Case> cases{
      {"far above", 100'000'000, n, ""},
      {"at the page's size", full.size(), n, ""},
      {"one byte short", full.size() - 1, n - 1, noteOfLast},
      {"the last step's room, and the note's",
       full.size() - lastSize + leftOutNote(n - 1, n).size(), n - 1, noteOfLast},
      {"a byte less", full.size() - lastSize + leftOutNote(n - 1, n).size() - 1, n - 2,
       "<p class=\"note without-script\">Steps " + std::to_string(n - 1) + " to " + lastNumber +
           " are drawn only"},
      {"no step written out", fewest, 0,
       "<p class=\"note without-script\">Steps 1 to " + lastNumber + " are drawn only"},
      {"past the step data", fewest - 1, std::nullopt, ""},
      {"nothing", 0, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> page = pageOf("heapdrill", {}, walk, c.limit);
    ASSERT_EQ(page.has_value(), c.written.has_value()) << c.name;
    if (!page) {
      continue;
    }
    EXPECT_LE(page->size(), c.limit) << c.name;
    const PageParts parts = partsOf(*page);
    EXPECT_EQ(parts.written, *c.written) << c.name;
    EXPECT_EQ(parts.note.substr(0, c.note.size()), c.note) << c.name;
    EXPECT_EQ(parts.note.empty(), c.note.empty()) << c.name;
    // The step data and the script are whole at every limit that makes a page.
    EXPECT_EQ(parts.scripted, partsOf(full).scripted) << c.name;
    EXPECT_EQ(page->substr(page->find("<section id=\"listings\">")),
              full.substr(full.find("<section id=\"listings\">")))
        << c.name;
  }
  EXPECT_EQ(pageOf("heapdrill", {}, walk, fewest)->size(), fewest);
}

TEST(PageLimit, AWalkTooLargeForAPageIsRefusedWithNothingWritten) {
  // The longest script heapdrill takes, and the costliest: 999 values in descending order, each
  // sifted up to the root, then 500 removals each followed by the insertion of the least value,
  // and a last removal. Its 24,486 steps' data alone passes 10,000,000 bytes.
  std::vector<std::string> args{"--html", "heapdrill"};
  for (int value = 999; value >= 1; --value) {
    args.push_back(std::to_string(value));
  }
  for (int i = 0; i < 500; ++i) {
    args.push_back("-");
    args.push_back("-2147483648");
  }
  args.push_back("-");
  const Recorded recorded =
      findProgram("heapdrill")->record(std::vector<std::string>(args.begin() + 2, args.end()), 1);
  ASSERT_TRUE(recorded.walk);
  const std::size_t steps = recorded.walk->steps.size();
  EXPECT_GT(steps, 20'000U);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run(args, out, err, 1), badUse);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "walkthrough: --html: the page of this walk (" + std::to_string(steps) +
                           " steps) would take more than 10000000 bytes, the most a page may "
                           "take\n" +
                           usage());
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
  const Recorded recorded = findProgram("heapdrill")->record({}, 1);
  ASSERT_TRUE(recorded.walk);
  const std::size_t n = recorded.walk->steps.size();
  ASSERT_GT(n, 2U);
  for (std::size_t k = 1; k <= n; ++k) {
    EXPECT_NE(page.find("<article class=\"step\" id=\"step-" + std::to_string(k) + "\">"),
              std::string::npos)
        << k;
  }
  EXPECT_EQ(page.find("id=\"step-" + std::to_string(n + 1) + "\""), std::string::npos);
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

// --- The operations in the step data, and the page of the landmarks ---

// A walk of three operations by hand: "Insert 4" of steps 0 to 2 (its result, step 2, a
// landmark), "Insert 9" of steps 3 to 4 with no landmark, "Remove" of steps 5 to 7 (steps 6
// and 7 landmarks).
Walk threeOperations() {
  Walk walk;
  const auto step = [&walk](const std::string& words, bool landmark) {
    Step made;
    made.words = words;
    made.landmark = landmark;
    walk.steps.push_back(made);
  };
  openOperation(walk, "Insert 4", "Insert 4 into the heap.", Snapshot{}, "h.hpp", "insert");
  step("4 goes into slot 1.", false);
  closeOperation(walk, "4 is the root.");
  walk.steps.back().landmark = true;
  openOperation(walk, "Insert 9", "Insert 9 into the heap.", Snapshot{}, "h.hpp", "insert");
  closeOperation(walk, "9 is in slot 2.");
  openOperation(walk, "Remove", "Remove the smallest.", Snapshot{}, "h.hpp", "remove");
  step("9 moves to the root.", true);
  closeOperation(walk, "remove answers 4.");
  walk.steps.back().landmark = true;
  return walk;
}

TEST(PageSteps, GiveEachOperationItsFirstAndLastStepShownAndEachStepItsOperation) {
  const Walk walk = threeOperations();
  ASSERT_EQ(walk.steps.size(), 8U);
  const PageSteps every = pageStepsOf(walk);
  EXPECT_EQ(every.indexes, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(every.operationOf, (std::vector<int>{0, 0, 0, 1, 1, 2, 2, 2}));
  EXPECT_EQ(operationsData(every), "[[\"Insert 4\",1,3],[\"Insert 9\",4,5],[\"Remove\",6,8]]");
  EXPECT_EQ(numbersData(every), "");
  // The landmarks: steps 3, 7 and 8 of the walk; "Insert 9" has none and is left out.
  const PageSteps landmarks = pageStepsOf(walk, true);
  EXPECT_EQ(landmarks.indexes, (std::vector<std::size_t>{2, 6, 7}));
  EXPECT_EQ(landmarks.operationOf, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(operationsData(landmarks), "[[\"Insert 4\",1,1],[\"Remove\",2,3]]");
  EXPECT_EQ(numbersData(landmarks), ",\"numbers\":[3,7,8]");
}

// The records of the step data of `page`, one string each, from its "[" to its "]", read from
// both script elements of data in order.
std::vector<std::string> stepRecordsOf(const std::string& page) {
  std::vector<std::string> records;
  const std::size_t data = page.find("\"steps\":[");
  const std::size_t rest = page.find("id=\"walk-rest\">[");
  for (const auto& [from, end] : {std::pair{page.find('[', data), page.find("]}</script>", data)},
                                  {page.find('[', rest), page.find("]</script>", rest)}}) {
    // Each record opens a line of its own with "[".
    for (std::size_t at = page.find("\n[", from); at < end;) {
      const std::size_t next = std::min(page.find("\n[", at + 1), end);
      const std::size_t close = page.rfind(']', next - 1);
      records.push_back(page.substr(at + 1, close - at));
      at = next;
    }
  }
  return records;
}

// The operation a record of the step data names, its last field.
int operationOfRecord(const std::string& record) {
  return std::stoi(record.substr(record.rfind(',') + 1));
}

// Returns the operations of the step data of `page`, as the page writes them.
std::string operationsOfPage(const std::string& page) {
  const std::size_t at = page.find("\"operations\":") + 13;
  return page.substr(at, page.find("]]", at) + 2 - at);
}

TEST(StepData, HoldsEveryOperationOfEachWalkAndEachStepsOperation) {
  for (const Program* program : programs()) {
    const Recorded recorded = program->record({}, 1);
    ASSERT_TRUE(recorded.walk) << program->name;
    const Walk& walk = *recorded.walk;
    ASSERT_FALSE(walk.operations.empty()) << program->name;
    const std::string page = *pageOf(program->name, {}, walk);
    // The operations as the page writes them: each with its heading and its result, from 1.
    std::string wanted = "[";
    for (const Operation& operation : walk.operations) {
      wanted += (wanted.size() > 1 ? ",[" : "[") + dataString(operation.title) + ',' +
                std::to_string(operation.first + 1) + ',' + std::to_string(operation.last + 1) +
                ']';
      EXPECT_TRUE(walk.steps[operation.first].heading) << program->name << ": " << operation.title;
    }
    EXPECT_EQ(operationsOfPage(page), wanted + "]") << program->name;
    const std::vector<std::string> records = stepRecordsOf(page);
    ASSERT_EQ(records.size(), walk.steps.size()) << program->name;
    for (std::size_t k = 0; k < records.size(); ++k) {
      EXPECT_EQ(operationOfRecord(records[k]), static_cast<int>(walk.steps[k].operation))
          << program->name << ", step " << k + 1 << ": " << records[k].substr(0, 60);
    }
    EXPECT_EQ(page.find("\"numbers\":"), std::string::npos) << program->name;
  }
}

// The numbers N of the articles id="step-N" a page writes out, in order.
std::vector<std::size_t> articleNumbers(const std::string& page) {
  std::vector<std::size_t> numbers;
  const std::string open = "<article class=\"step\" id=\"step-";
  for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    numbers.push_back(std::stoul(page.substr(at + open.size())));
  }
  return numbers;
}

TEST(LandmarksPage, HoldsExactlyTheLandmarksEachUnderItsStepNumberInTheWalk) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"heapdrill"}, {"orchard", "--seed", "7"}, {"chainwalk"}}) {
    const std::string& name = args[0];
    const Recorded recorded =
        findProgram(name)->record(std::vector<std::string>(args.begin() + 1, args.end()), 1);
    ASSERT_TRUE(recorded.walk) << name;
    const Walk& recordedWalk = *recorded.walk;
    const std::size_t total = recordedWalk.steps.size();
    std::vector<std::size_t> landmarks; // their numbers in the walk, from 1
    std::string numbers;
    for (std::size_t i = 0; i < total; ++i) {
      if (recordedWalk.steps[i].landmark) {
        landmarks.push_back(i + 1);
        numbers += (numbers.empty() ? "" : ",") + std::to_string(i + 1);
      }
    }
    ASSERT_GT(landmarks.size(), 1U) << name;
    ASSERT_LT(landmarks.size(), total) << name;
    std::vector<std::string> command{"--html", "--landmarks"};
    command.insert(command.end(), args.begin(), args.end());
    const std::string page = walk(command);
    EXPECT_EQ(articleNumbers(page), landmarks) << name;
    EXPECT_EQ(stepRecordsOf(page).size(), landmarks.size()) << name;
    EXPECT_NE(page.find("\"total\":" + std::to_string(landmarks.size()) +
                        ",\"walkTotal\":" + std::to_string(total) + ","),
              std::string::npos)
        << name;
    EXPECT_NE(page.find(",\"numbers\":[" + numbers + "],"), std::string::npos) << name;
    for (std::size_t k = 0; k < landmarks.size(); ++k) {
      const std::string n = std::to_string(landmarks[k]);
      const std::string step = "Step " + n + " of " + std::to_string(total);
      EXPECT_NE(page.find("<h2>Landmark " + std::to_string(k + 1) + " of " +
                          std::to_string(landmarks.size()) + ", step " + n + " of " +
                          std::to_string(total) + "</h2>"),
                std::string::npos)
          << step;
      EXPECT_NE(page.find("<title>" + step + ": "), std::string::npos) << step;
    }
    EXPECT_NE(page.find("</code>: " + countOf(landmarks.size(), "landmark") + " of " +
                        countOf(total, "step") + ".</p>"),
              std::string::npos)
        << name;
    EXPECT_NE(page.find("<title>walkthrough --html --landmarks " + name), std::string::npos);
  }
}

TEST(SvgFile, DrawsTheLastStepOrTheOneNamed) {
  const Recorded recorded = findProgram("heapdrill")->record({}, 1);
  ASSERT_TRUE(recorded.walk);
  const std::vector<Step>& steps = recorded.walk->steps;
  const std::string total = std::to_string(steps.size());
  // The step named: the first insertion's result, which cites insert as a whole.
  std::size_t named = 0;
  while (named < steps.size() && (steps[named].heading || !steps[named].landmark)) {
    ++named;
  }
  ASSERT_LT(named, steps.size());
  ASSERT_EQ(steps[named].citation.operation, "insert");
  const std::string number = std::to_string(named + 1);
  const std::string last = walk({"--svg", "heapdrill"});
  EXPECT_EQ(last.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=", 0), 0U);
  EXPECT_NE(last.find("<title>Step " + total + " of " + total + ": "), std::string::npos);
  const std::string third = walk({"--svg", "--svg-step", number, "heapdrill"});
  EXPECT_NE(third.find("<title>Step " + number + " of " + total + ": " + steps[named].words),
            std::string::npos);
  EXPECT_NE(third.find("<style>"), std::string::npos);
  EXPECT_NE(third.find(">code: heapdrill/heapdrill.hpp insert</text>"), std::string::npos);
  EXPECT_EQ(walk({"--svg-step", total, "--svg", "heapdrill"}), last);
}

} // namespace
