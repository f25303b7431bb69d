// The playground: what the web page of walkthrough asks of the C++ it runs as WebAssembly, on
// plain C++ types, so that it is tested natively. The page picks a program and types its
// arguments; this records the walk as `walkthrough --html PROGRAM ARGS` does, from the same
// program table, with the same refusals and the same page limit, and hands back, as JSON, the
// walk's opening and its step data exactly as a --html page holds them (every step's record in
// one list), and the questions of its quiz in the order `walkthrough --quiz --every-step` asks
// them. Answers are judged, and the score kept, with the console quiz's own functions and lines.
//
// Every text handed back is JSON whose strings hold no "<" (jsonString escapes it), so that no
// part of it can end a script element.
#pragma once

#include "common/refusal.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/console/quiz.hpp"
#include "walkthrough/generated/playground_files.hpp"
#include "walkthrough/page/page_writer.hpp"
#include "walkthrough/page/step_data.hpp"
#include "walkthrough/programs.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace walkthrough::playground {

// Returns the words of `text`, split at white space (space, tab, line breaks, form feed,
// vertical tab), none empty: the arguments the page's one input field gives. Linear in its
// length.
inline std::vector<std::string> argumentsOf(const std::string& text) {
  const char* const space = " \t\n\r\f\v";
  std::vector<std::string> words;
  for (std::size_t start = text.find_first_not_of(space); start != std::string::npos;) {
    const std::size_t end = text.find_first_of(space, start);
    words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(space, end);
  }
  return words;
}

// Returns `texts` as a JSON list of strings. Linear in their length.
inline std::string jsonList(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out += (i > 0 ? "," : "") + jsonString(texts[i]);
  }
  return out + "]";
}

// Returns `text`, told in a walk's or a quiz's words, as a JSON string of what the page shows:
// each unbroken space a plain space (plainText), since the page wraps its lines itself. Every
// text of a walk or a quiz leaves the playground through this or wordsJsonList; the arguments
// typed, which are not words of a walk, are handed back as typed. Linear in its length.
inline std::string wordsJson(const std::string& text) {
  return jsonString(plainText(text));
}

// Returns `texts` as a JSON list of wordsJson strings. Linear in their length.
inline std::string wordsJsonList(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out += (i > 0 ? "," : "") + wordsJson(texts[i]);
  }
  return out + "]";
}

// A question of the quiz as the page asks it: the position in walk.steps of the step that
// carries it, the operation it is asked before the first step of (an index into the step data's
// operations), the number of the step it is asked before and of the step that shows its answer.
struct Asked {
  std::size_t index = 0;
  std::size_t operation = 0;
  std::size_t askedBefore = 0;
  std::size_t answerAt = 0;
};

// Returns the questions of `walk` in the order `walkthrough --quiz --every-step` asks them, each
// once, with its operation taken from `page`, a page of every step. Linear in the number of
// steps, and logarithmic in it for each step shown.
inline std::vector<Asked> questionsInOrder(const Walk& walk, const PageSteps& page) {
  const QuizSteps steps = quizSteps(walk, true);
  std::vector<Asked> asked;
  std::set<std::size_t> seen;
  for (const std::size_t step : steps.shown) {
    for (const std::size_t index : questionsBefore(steps, step)) {
      if (seen.insert(index).second) {
        asked.push_back(Asked{index, static_cast<std::size_t>(page.operationOf[step]), step + 1,
                              answerShownAt(steps.shown, index) + 1});
      }
    }
  }
  return asked;
}

// Returns the name the page's script gives the form of answer `question` takes. Constant time.
inline const char* kindOf(const Question& question) {
  switch (question.form) {
  case Question::Form::number:
    return "number";
  case Question::Form::numberOrNone:
    return "numberOrNone";
  case Question::Form::yesNo:
    return "yesNo";
  case Question::Form::choice:
    return "choice";
  }
  return "number";
}

// Returns the answers the page offers as buttons for `question`: its choices, yes and no for a
// question of yes or no, none for a number. Linear in the number of choices.
inline std::vector<std::string> choicesOf(const Question& question) {
  if (question.form == Question::Form::choice) {
    return question.choices;
  }
  if (question.form == Question::Form::yesNo) {
    return {"yes", "no"};
  }
  return {};
}

// Returns the quiz of `walk` as the page's JSON list: for each question of `asked`, its
// operation, the step that shows its answer, what it asks, its form of answer in the console's
// words, the kind of that form and its choices. Linear in their length.
inline std::string quizJson(const Walk& walk, const std::vector<Asked>& asked) {
  std::string out = "[";
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const Question& question = *walk.steps[asked[i].index].question;
    out += std::string(i > 0 ? "," : "") + "{\"operation\":" + std::to_string(asked[i].operation) +
           ",\"step\":" + std::to_string(asked[i].answerAt) +
           ",\"ask\":" + wordsJson(question.ask) + ",\"form\":" + wordsJson(formOf(question)) +
           ",\"kind\":\"" + kindOf(question) + "\",\"choices\":" + jsonList(choicesOf(question)) +
           "}";
  }
  return out + "]";
}

// A walk the page asked for: refused (`refusal`, the console's first line of standard error),
// or recorded, with what the page shows of it.
struct Walked {
  std::string refusal;           // "walkthrough: ...", or empty when walked
  std::string program;           // the program's name
  std::vector<std::string> args; // the arguments walked, which make the same walk again
  std::string title;             // the page's title: the command line that writes its page
  std::string opening;           // the page's markup from its heading through the legend
  std::string data;              // the step data's object, every step's record in "steps"
  std::optional<Walk> walk;
  std::vector<Asked> quiz;
};

// Returns the walk of the program named `program` from the arguments in `input`, recorded as
// `walkthrough --html PROGRAM ARGS` records it (`clockSeed` the seed of a walk that draws its keys
// and is given none), or refused as it refuses it. Linear in the number of steps times the size
// of a figure.
inline Walked walkOf(const std::string& program, const std::string& input,
                     std::uint32_t clockSeed) {
  Walked walked;
  const Program* found = findProgram(program);
  if (found == nullptr) {
    walked.refusal = refusalLine("unknown program " + common::quoted(program));
    return walked;
  }
  walked.program = found->name;
  walked.args = argumentsOf(input);
  Recorded recorded = found->record(walked.args, clockSeed);
  if (!recorded.walk) {
    walked.refusal = refusalLine(recorded.refusal);
    return walked;
  }
  const Walk& walk = *recorded.walk;
  if (const auto seed = walk.facts.find("seedFromClock"); seed != walk.facts.end()) {
    walked.args.insert(walked.args.end(), {"--seed", std::to_string(seed->second)});
  }
  const PageFrame frame = pageFrameOf(walked.program, walked.args, walk, false, "");
  const std::string records = stepRecords(frame.page, frame.code);
  if (!frame.fits(records.size(), pageLimit)) {
    walked.refusal = refusalLine(pageLimitRefusal(walk));
    return walked;
  }
  walked.title = frame.command;
  walked.opening = walkOpeningHtml(walked.program, frame.command, frame.page, "");
  walked.data = walkDataStart(frame.code, frame.page) + records + "]}";
  walked.quiz = questionsInOrder(walk, frame.page);
  walked.walk = std::move(recorded.walk);
  return walked;
}

// Returns `walked` as the page's JSON: {"refusal": ...}, or the program, the arguments, the
// title, the opening, the step data and the quiz. Linear in their length.
inline std::string walkedJson(const Walked& walked) {
  if (!walked.walk) {
    return "{\"refusal\":" + wordsJson(walked.refusal) + "}";
  }
  return "{\"program\":" + jsonString(walked.program) + ",\"args\":" + jsonList(walked.args) +
         ",\"title\":" + jsonString(walked.title) + ",\"opening\":" + jsonString(walked.opening) +
         ",\"data\":" + walked.data + ",\"quiz\":" + quizJson(*walked.walk, walked.quiz) + "}";
}

// What is said of an answer: its verdict ("right", "wrong" or "malformed") and the console's
// lines for it; or, for a question the last walk does not have, why (`error`), and no verdict.
struct Verdict {
  std::string verdict;
  std::vector<std::string> lines;
  std::string error;
};

// Returns `verdict` as the page's JSON: {"verdict": ..., "lines": [...]}, or {"error": ...}.
// Linear in its length.
inline std::string verdictJson(const Verdict& verdict) {
  if (verdict.verdict.empty()) {
    return "{\"error\":" + wordsJson(verdict.error) + "}";
  }
  return "{\"verdict\":" + jsonString(verdict.verdict) +
         ",\"lines\":" + wordsJsonList(verdict.lines) + "}";
}

// The score of the answers counted: how many were right, of how many, and the console's lines.
struct Score {
  std::size_t right = 0;
  std::size_t asked = 0;
  std::vector<std::string> lines;
};

// Returns `score` as the page's JSON. Linear in its length.
inline std::string scoreJson(const Score& score) {
  return "{\"right\":" + std::to_string(score.right) + ",\"asked\":" + std::to_string(score.asked) +
         ",\"lines\":" + wordsJsonList(score.lines) + "}";
}

// The page's state between its calls: the last walk, the answers given to its quiz, and the
// last text handed back, which stays valid until the next call.
class Playground {
public:
  // Records the walk of `program` from `input` (walkOf); returns its JSON. A walk made is kept,
  // the answers forgotten; a refusal changes nothing, since the page goes on showing the walk
  // before it, whose quiz stays to be answered. Time as walkOf.
  const std::string& walkJson(const std::string& program, const std::string& input,
                              std::uint32_t clockSeed) {
    Walked walked = walkOf(program, input, clockSeed);
    if (!walked.refusal.empty()) {
      return reply_ = walkedJson(walked);
    }
    last_ = std::move(walked);
    quizReset();
    return reply_ = walkedJson(last_);
  }

  // Judges `text` as an answer to question `question` of the last walk's quiz, as the console's
  // --quiz judges it: right, wrong, or not of the question's form (malformed), with the console's
  // lines for it. A right or wrong answer counts toward the score the first time the question is
  // answered; a malformed one never. Linear in the length of the answer and the lines.
  Verdict answer(int question, const std::string& text) {
    if (!last_.walk || question < 0 || static_cast<std::size_t>(question) >= last_.quiz.size()) {
      return Verdict{"", {}, noQuestion(question)};
    }
    const Asked& asked = last_.quiz[static_cast<std::size_t>(question)];
    const Question& ask = *last_.walk->steps[asked.index].question;
    const std::optional<bool> right = judge(ask, text);
    if (!right) {
      return Verdict{"malformed", {malformedLine(ask, text)}, ""};
    }
    if (counted_.insert(asked.index).second) {
      answered_.push_back(Answered{asked.index, asked.askedBefore, asked.answerAt, *right});
    }
    return Verdict{*right ? "right" : "wrong", verdictLines(ask, *right), ""};
  }

  // Returns answer(question, text) as the page's JSON. Time as answer.
  const std::string& answerJson(int question, const std::string& text) {
    return reply_ = verdictJson(answer(question, text));
  }

  // Returns the score of the answers counted so far, as the console's quiz writes it at its end.
  // Linear in the number of answers.
  Score score() const {
    Score score;
    for (const Answered& answer : answered_) {
      score.right += answer.right ? 1 : 0;
    }
    score.asked = answered_.size();
    score.lines =
        last_.walk ? scoreLines(*last_.walk, answered_) : std::vector<std::string>{"0 of 0 right"};
    return score;
  }

  // Returns score() as the page's JSON. Time as score.
  const std::string& scoreJson() { return reply_ = playground::scoreJson(score()); }

  // Forgets the answers given, for a quiz started afresh. Constant time but for freeing them.
  void quizReset() {
    answered_.clear();
    counted_.clear();
  }

  // The last walk asked for.
  const Walked& last() const { return last_; }

private:
  // Returns what is said of `question` where the last walk has no such question. Constant time.
  std::string noQuestion(int question) const {
    return "no question " + std::to_string(question) + ": the quiz has " +
           countOf(last_.quiz.size(), "question");
  }

  Walked last_;
  std::vector<Answered> answered_; // the answers counted, in the order given
  std::set<std::size_t> counted_;  // the positions in walk.steps of the questions counted
  std::string reply_;
};

// Returns the instance of Playground the page's exported functions share. Constant time.
inline Playground& thePlayground() {
  static Playground instance;
  return instance;
}

// Returns the programs of the table as the page's JSON list: each one's name, the form of its
// arguments, its summary and its example. Linear in their length.
inline std::string programsJson() {
  std::string out = "[";
  for (const Program* program : programs()) {
    out += std::string(out.size() > 1 ? "," : "") + "{\"name\":" + jsonString(program->name) +
           ",\"form\":" + jsonString(program->form) +
           ",\"summary\":" + jsonString(program->summary) +
           ",\"example\":" + jsonString(program->example) + "}";
  }
  return out + "]";
}

// The marker the build replaces with the module's script.
inline constexpr const char* moduleMarker = "<!-- walkthrough module -->";

// The program whose example walk the playground page opens with.
inline constexpr const char* shellProgram = "heapdrill";

// Returns the playground's form, quiz panel, score and the line for a trap inside the module,
// with `chosen` the program selected and its example in the input field. Linear in the number
// of programs.
inline std::string controlsHtml(const Program& chosen) {
  std::string out = "<form id=\"playground\" aria-label=\"Walk your own input\">"
                    "<label for=\"program\">Program</label><select id=\"program\">";
  for (const Program* program : programs()) {
    const std::string name = escapedMarkup(program->name);
    out += "<option value=\"" + name + "\"" + (program == &chosen ? " selected" : "") + ">" + name +
           "</option>";
  }
  return out + "</select><label for=\"input\">Input</label>" +
         "<input id=\"input\" type=\"text\" autocomplete=\"off\" value=\"" +
         escapedMarkup(chosen.example) + "\"><span id=\"input-form\"><code>" +
         escapedMarkup(chosen.form) + "</code>: " + escapedMarkup(chosen.summary) +
         "</span><button id=\"walk\" type=\"submit\">Walk</button>" +
         "<p id=\"refusal\" role=\"alert\"></p>" +
         "<label><input id=\"quiz\" type=\"checkbox\"> Quiz</label></form>\n" +
         "<section id=\"quiz-panel\" aria-label=\"Question\" hidden><p id=\"question\"></p>" +
         "<form id=\"answer-form\"><label for=\"answer\">Answer</label>" +
         "<input id=\"answer\" type=\"text\" autocomplete=\"off\">" +
         "<button type=\"submit\" id=\"answer-button\">Answer</button>" +
         "<div id=\"choices\"></div></form><p id=\"verdict\" role=\"status\"></p></section>\n" +
         "<p id=\"score\" role=\"status\"></p>\n<p id=\"module-error\" role=\"alert\"></p>\n";
}

// Returns the playground page: the --html page of heapdrill's example walk, its head with the
// playground's style too, its body opening with the playground's controls (controlsHtml) and
// the walk's opening inside <div id="walk-opening">, which the script replaces for each walk;
// then the viewer, the print form, the step data, the page's script and the part without
// scripting as the --html page has them; and before "</body>" the marker of the module's script
// and the playground's script. Linear in the size of the page.
inline std::string shellPage() {
  const Program& program = *findProgram(shellProgram);
  const std::vector<std::string> args = argumentsOf(program.example);
  const Walk walk = *program.record(args, 0).walk;
  const PageFrame frame = pageFrameOf(program.name, args, walk, false, "");
  const std::string page = pageOf(program.name, args, walk).value_or("");
  // What follows the opening, the viewer and the print form, less the closing tags.
  const std::string endTags = pageEnd;
  const std::string rest =
      page.substr(frame.start.size(), page.size() - frame.start.size() - endTags.size());
  return headHtml(frame.command, playgroundStyle) + "<body>\n" + controlsHtml(program) +
         "<div id=\"walk-opening\">" +
         walkOpeningHtml(program.name, frame.command, frame.page, "") + "</div>\n" + viewerHtml() +
         printHtml() + rest + moduleMarker + "\n<script>\n" + playgroundScript + "</script>\n" +
         endTags;
}

} // namespace walkthrough::playground
