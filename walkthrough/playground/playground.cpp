// The playground's functions: a walk, its quiz and its score as the page's JSON, and the
// playground page's markup (playground.hpp).
#include "walkthrough/playground/playground.hpp"

#include "common/refusal.hpp"
#include "walkthrough/arguments.hpp"
#include "walkthrough/command_line.hpp"
#include "walkthrough/figures/figure.hpp"
#include "walkthrough/generated/playground_files.hpp"
#include "walkthrough/page/page_writer.hpp"
#include "walkthrough/page/step_data.hpp"
#include "walkthrough/walks/script_walk.hpp"
#include "walkthrough/walks/session.hpp"
#include "walkthrough/walks/words.hpp"

#include <algorithm>
#include <tuple>

namespace walkthrough::playground {

std::vector<std::string> argumentsOf(const std::string& text) {
  const char* const space = " \t\n\r\f\v";
  std::vector<std::string> words;
  for (std::size_t start = text.find_first_not_of(space); start != std::string::npos;) {
    const std::size_t end = text.find_first_of(space, start);
    words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(space, end);
  }
  return words;
}

std::string jsonList(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out += (i > 0 ? "," : "") + jsonString(texts[i]);
  }
  return out + "]";
}

namespace {

// Returns `text`, told in a walk's or a quiz's words, as a JSON string of what the page shows:
// each unbroken space a plain space (plainText), since the page wraps its lines itself. Every
// text of a walk or a quiz leaves the playground through this or wordsJsonList; the arguments
// typed, which are not words of a walk, are handed back as typed. Linear in its length.
std::string wordsJson(const std::string& text) {
  return jsonString(plainText(text));
}

// Returns `texts` as a JSON list of wordsJson strings. Linear in their length.
std::string wordsJsonList(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out += (i > 0 ? "," : "") + wordsJson(texts[i]);
  }
  return out + "]";
}

// Returns the questions of `walk` in the order `walkthrough --quiz --every-step` asks them, each
// once, with its operation taken from `page`, a page of every step. Linear in the number of
// steps, and logarithmic in it for each step shown.
std::vector<Asked> questionsInOrder(const Walk& walk, const PageSteps& page) {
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
const char* kindOf(const Question& question) {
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
std::vector<std::string> choicesOf(const Question& question) {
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
std::string quizJson(const Walk& walk, const std::vector<Asked>& asked) {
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

} // namespace

namespace {

// Records the walk of `program` from `walked.args` into `walked`, through its session: opened
// from the arguments (a start that no --then follows as the command line opens it), its
// operations applied and finished, and kept for the operations the page
// applies next. Returns false, with the refusal in `walked`, where the arguments are refused. As
// the walk's recording costs.
bool recordWalk(const Program& program, Walked& walked, std::uint32_t seed) {
  const bool then =
      std::find(walked.args.begin(), walked.args.end(), thenWord) != walked.args.end();
  const Opener open =
      then || program.openWithoutThen == nullptr ? program.open : program.openWithoutThen;
  Opened opened = openSequence(program.name, walked.args, seed, open, script_walk::mostCommands);
  if (!opened.session) {
    walked.refusal = opened.refusal;
    return false;
  }
  opened.session->finish();
  walked.session = std::move(opened.session);
  walked.walk = &walked.session->walk();
  return true;
}

} // namespace

Walked walkOf(const std::string& program, const std::string& input, std::uint32_t clockSeed) {
  Walked walked;
  const Program* found = findProgram(program);
  if (found == nullptr) {
    walked.refusal = "unknown program " + common::quoted(program);
    return walked;
  }
  walked.program = found->name;
  if (input.size() > inputLimit) {
    walked.refusal = walked.program + ": the input is " + std::to_string(input.size()) +
                     " bytes long, and the playground takes at most " + std::to_string(inputLimit);
    return walked;
  }
  walked.args = argumentsOf(input);
  if (!recordWalk(*found, walked, seedOfClock(clockSeed))) {
    return walked;
  }
  const Walk& walk = *walked.walk;
  if (const auto seed = walk.facts.find("seedFromClock"); seed != walk.facts.end()) {
    const auto then = std::find(walked.args.begin(), walked.args.end(), thenWord);
    walked.args.insert(then, {"--seed", std::to_string(seed->second)});
  }
  const PageFrame frame = pageFrameOf(walked.program, walked.args, walk, false, "");
  const std::string records = stepRecordsFrom(frame.page, frame.code, 0, walked.records);
  if (!frame.fits(records.size(), pageLimit)) {
    walked.refusal = pageLimitRefusal(walk);
    walked.walk = nullptr;
    return walked;
  }
  walked.title = printableText(frame.command);
  walked.opening = walkOpeningHtml(walked.program, frame.command, frame.page, "");
  walked.data = walkDataStart(frame.code, frame.page) + records + "]}";
  walked.quiz = questionsInOrder(walk, frame.page);
  return walked;
}

// --- Where a new walk opens ---

namespace {

// Returns whether parts `a` and `b` hold the same cells, links and counts. Linear in their size.
bool samePart(const Part& a, const Part& b) {
  const auto cell = [](const Cell& c) {
    return std::tie(c.value, c.address, c.left, c.right, c.parent, c.next, c.label);
  };
  const auto& ac = a.cells.all();
  const auto& bc = b.cells.all();
  return std::tie(a.name, a.shape, a.role, a.entryName, a.letters, a.slots, a.entry, a.rear,
                  a.count, a.parentLinks, a.outsideName) ==
             std::tie(b.name, b.shape, b.role, b.entryName, b.letters, b.slots, b.entry, b.rear,
                      b.count, b.parentLinks, b.outsideName) &&
         std::equal(ac.begin(), ac.end(), bc.begin(), bc.end(),
                    [&cell](const Cell& x, const Cell& y) { return cell(x) == cell(y); });
}

// Returns whether steps `a` and `b` show the same: the same snapshot, marks, words, citation
// and question. Linear in the size of their snapshots.
bool sameStep(const Step& a, const Step& b) {
  const auto mark = [](const Mark& m) { return std::tie(m.touch, m.part, m.cell); };
  const auto asked = [](const std::optional<Question>& q) {
    return q ? std::make_tuple(true, q->ask, q->answer)
             : std::make_tuple(false, std::string(), std::string());
  };
  return a.words == b.words && a.landmark == b.landmark && a.heading == b.heading &&
         std::tie(a.citation.header, a.citation.operation, a.citation.step) ==
             std::tie(b.citation.header, b.citation.operation, b.citation.step) &&
         asked(a.question) == asked(b.question) &&
         std::equal(a.marks.begin(), a.marks.end(), b.marks.begin(), b.marks.end(),
                    [&mark](const Mark& x, const Mark& y) { return mark(x) == mark(y); }) &&
         std::equal(a.snapshot.parts.begin(), a.snapshot.parts.end(), b.snapshot.parts.begin(),
                    b.snapshot.parts.end(), samePart);
}

// Returns the number of the step a new walk `now` opens at after `before`, a walk of the same
// program shown before it: the heading of its first operation that is not the same as the one in
// its place in `before` (its title and every step the same), so that a learner who adds to an
// input sees what was added; step 1 when none differs, or when the walks are not cut into
// operations. Linear in the steps compared, times the size of their snapshots.
std::size_t firstDifferenceOf(const Walk& before, const Walk& now) {
  for (std::size_t k = 0; k < now.operations.size(); ++k) {
    const Operation& op = now.operations[k];
    if (k >= before.operations.size()) {
      return op.first + 1;
    }
    const Operation& was = before.operations[k];
    const bool same =
        op.title == was.title && op.last - op.first == was.last - was.first &&
        std::equal(now.steps.begin() + static_cast<std::ptrdiff_t>(op.first),
                   now.steps.begin() + static_cast<std::ptrdiff_t>(op.last) + 1,
                   before.steps.begin() + static_cast<std::ptrdiff_t>(was.first), sameStep);
    if (!same) {
      return op.first + 1;
    }
  }
  return 1;
}

// Returns where the page opens `now`, a walk of `total` steps: at step `asked` where it is one
// of them; past its last step, at its last, saying so; with no step asked (0), where `before`,
// the walk shown before when it is of the same program, first differs from it
// (firstDifferenceOf), else at step 1. Time as firstDifferenceOf.
Opening openingOf(const Walk& now, std::size_t asked, const Walk* before) {
  const std::size_t total = now.steps.size();
  if (asked >= 1 && asked <= total) {
    return Opening{asked, ""};
  }
  if (asked > total) {
    return Opening{total, "The walk has " + countOf(total, "step") + ", so step " +
                              std::to_string(asked) + " is past its end: its last step is shown."};
  }
  return Opening{before != nullptr ? firstDifferenceOf(*before, now) : 1, ""};
}

} // namespace

namespace {

// Returns the operations `walked`'s session takes as the page's JSON list, each {"name",
// "argument", "help"} (its argument "" where it takes none); an empty list where the walk has no
// session. Linear in their length.
std::string formsJson(const Walked& walked) {
  std::string out = "[";
  if (walked.session) {
    for (const OperationForm& form : walked.session->operations()) {
      out += std::string(out.size() > 1 ? "," : "") + "{\"name\":" + jsonString(form.name) +
             ",\"argument\":" + jsonString(form.argument) + ",\"help\":" + wordsJson(form.help) +
             "}";
    }
  }
  return out + "]";
}

// Returns the part of a walk's JSON that says what the page shows of it, after "{": its program,
// arguments, title, opening, step data `data` and quiz, the step it opens at with what is said
// of it, and the operations it takes. Linear in their length.
std::string walkFieldsJson(const Walked& walked, const std::string& data, const Opening& opening) {
  return "\"program\":" + jsonString(walked.program) + ",\"args\":" + jsonList(walked.args) +
         ",\"title\":" + jsonString(walked.title) + ",\"opening\":" + jsonString(walked.opening) +
         ",\"data\":" + data + ",\"quiz\":" + quizJson(*walked.walk, walked.quiz) +
         ",\"forms\":" + formsJson(walked) + ",\"opensAt\":" + std::to_string(opening.step) +
         ",\"said\":" + wordsJson(opening.said) + "}";
}

// Returns the arguments that make the walk of `session` again: those of its start in `args`
// (before --then), then --then and each command applied, where there is one. Linear in their
// number.
std::vector<std::string> argumentsAgain(const std::vector<std::string>& args,
                                        const Session& session) {
  std::vector<std::string> again(args.begin(), std::find(args.begin(), args.end(), thenWord));
  if (!session.commands().empty()) {
    again.push_back(thenWord);
  }
  for (const Command& command : session.commands()) {
    again.push_back(command.name);
    if (!command.argument.empty()) {
      again.push_back(command.argument);
    }
  }
  return again;
}

// Applies the operation `typed` to `session`, or takes the last one back for "undo"; returns
// why it is refused, or "". As the session's apply or undo.
std::string operate(Session& session, const std::string& typed) {
  if (typed.size() > inputLimit) {
    return "the operation typed is " + std::to_string(typed.size()) + " bytes long";
  }
  const std::vector<std::string> words = argumentsOf(typed);
  if (words.size() == 1 && words[0] == "undo") {
    return session.undo() ? "" : "there is no operation to undo";
  }
  if (words.empty() || words.size() > 2) {
    return "type an operation and its argument, where it takes one";
  }
  return session.apply(Command{words[0], words.size() == 2 ? words[1] : std::string()});
}

} // namespace

std::string walkedJson(const Walked& walked, const Opening& opening, const std::string& kept) {
  if (!walked.walk) {
    return "{\"refusal\":" + wordsJson(walked.refusal) + ",\"kept\":" + wordsJson(kept) + "}";
  }
  return "{" + walkFieldsJson(walked, walked.data, opening);
}

namespace {

// Returns `verdict` as the page's JSON: {"verdict": ..., "lines": [...]}, or {"error": ...}.
// Linear in its length.
std::string verdictJson(const Verdict& verdict) {
  if (verdict.verdict.empty()) {
    return "{\"error\":" + wordsJson(verdict.error) + "}";
  }
  return "{\"verdict\":" + jsonString(verdict.verdict) +
         ",\"lines\":" + wordsJsonList(verdict.lines) + "}";
}

// Returns `score` as the page's JSON. Linear in its length.
std::string scoreJson(const Score& score) {
  return "{\"right\":" + std::to_string(score.right) + ",\"asked\":" + std::to_string(score.asked) +
         ",\"skipped\":" + std::to_string(score.skipped) +
         ",\"lines\":" + wordsJsonList(score.lines) + "}";
}

} // namespace

const std::string& Playground::walkJson(const std::string& program, const std::string& input,
                                        std::uint32_t clockSeed, std::size_t asked) {
  Walked walked = walkOf(program, input, clockSeed);
  if (!walked.refusal.empty()) {
    const std::string kept = last_.walk
                                 ? "The walk shown is still the one before: " +
                                       last_.title.substr(last_.title.find(last_.program)) + "."
                                 : "";
    return reply_ = walkedJson(walked, {}, kept);
  }
  const Opening opening = openingOf(
      *walked.walk, asked, last_.walk && last_.program == walked.program ? &*last_.walk : nullptr);
  last_ = std::move(walked);
  quizReset();
  return reply_ = walkedJson(last_, opening);
}

const std::string& Playground::operateJson(const std::string& typed) {
  if (!last_.session) {
    return reply_ = "{\"refusal\":" + wordsJson("there is no walk to apply an operation to") +
                    ",\"kept\":\"\"}";
  }
  Session& session = *last_.session;
  const bool undoing = argumentsOf(typed) == std::vector<std::string>{"undo"};
  if (const std::string refusal = operate(session, typed); !refusal.empty()) {
    return reply_ = "{\"refusal\":" + wordsJson(last_.program + ": " + refusal) +
                    ",\"kept\":\"Nothing was changed.\"}";
  }
  // The steps kept stay drawn on the page: only the records of the others are sent.
  const std::size_t kept = session.stepsKept();
  const Walk& walk = session.walk();
  last_.args = argumentsAgain(last_.args, session);
  const PageSteps page = pageStepsOf(walk);
  const CitedCode code = citedCodeOf(page);
  const std::string command = commandOf(last_.program, last_.args);
  last_.title = printableText(command);
  last_.opening = walkOpeningHtml(last_.program, command, page, "");
  rewindRecords(page, kept, last_.records);
  const std::string records = stepRecordsFrom(page, code, kept, last_.records);
  last_.data.clear(); // the data sent holds only the records of the steps past those kept
  last_.quiz = questionsInOrder(walk, page);
  // The answers to the questions of steps taken back are forgotten; the others stay counted.
  std::vector<Answered> answered;
  for (const Answered& given : answered_) {
    if (given.index < kept) {
      answered.push_back(given);
    } else {
      counted_.erase(given.index);
    }
  }
  answered_ = std::move(answered);
  const Opening opening{undoing ? std::max<std::size_t>(kept, 1) : kept + 1, ""};
  return reply_ = "{\"keep\":" + std::to_string(kept) + "," +
                  walkFieldsJson(last_, walkDataStart(code, page) + records + "]}", opening);
}

Verdict Playground::answer(int question, const std::string& text) {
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

const std::string& Playground::answerJson(int question, const std::string& text) {
  return reply_ = verdictJson(answer(question, text));
}

Score Playground::score(std::size_t reached) const {
  Score score;
  for (const Answered& answer : answered_) {
    score.right += answer.right ? 1 : 0;
  }
  score.asked = answered_.size();
  std::vector<Answered> skipped;
  for (const Asked& asked : last_.quiz) {
    if (asked.index < reached && counted_.count(asked.index) == 0) {
      skipped.push_back(Answered{asked.index, asked.askedBefore, asked.answerAt, false});
    }
  }
  score.skipped = skipped.size();
  score.lines = last_.walk ? scoreLines(*last_.walk, answered_, skipped)
                           : std::vector<std::string>{scoreLine(0, 0, 0)};
  return score;
}

const std::string& Playground::scoreJson(std::size_t reached) {
  return reply_ = playground::scoreJson(score(reached));
}

void Playground::quizReset() {
  answered_.clear();
  counted_.clear();
}

std::string Playground::noQuestion(int question) const {
  return "no question " + std::to_string(question) + ": the quiz has " +
         countOf(last_.quiz.size(), "question");
}

Playground& thePlayground() {
  static Playground instance;
  return instance;
}

std::string programsJson() {
  std::string out = "[";
  for (const Program* program : programs()) {
    out += std::string(out.size() > 1 ? "," : "") + "{\"name\":" + jsonString(program->name) +
           ",\"form\":" + jsonString(program->form) +
           ",\"summary\":" + jsonString(program->summary) +
           ",\"example\":" + jsonString(program->example) + "}";
  }
  return out + "]";
}

namespace {

// The program whose example walk the playground page opens with.
constexpr const char* shellProgram = "heapdrill";

} // namespace

std::string controlsHtml(const Program& chosen) {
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
         "<p id=\"refusal\" role=\"alert\"></p><p id=\"notice\" role=\"status\"></p>" +
         "<label><input id=\"quiz\" type=\"checkbox\"> Quiz</label></form>\n" +
         "<p id=\"score\" role=\"status\"></p>\n<p id=\"module-error\" role=\"alert\"></p>\n";
}

std::string quizPanelHtml() {
  return "<section id=\"quiz-panel\" aria-label=\"Question\" hidden><p id=\"question\"></p>"
         "<form id=\"answer-form\"><label for=\"answer\">Answer</label>"
         "<input id=\"answer\" type=\"text\" autocomplete=\"off\">"
         "<button type=\"submit\" id=\"answer-button\">Answer</button>"
         "<div id=\"choices\"></div></form><p id=\"verdict\" role=\"status\"></p></section>\n";
}

std::string shellPage() {
  const Program& program = *findProgram(shellProgram);
  const std::vector<std::string> args = argumentsOf(program.example);
  const Walk walk = *program.record(args, 0).walk;
  const PageFrame frame = pageFrameOf(program.name, args, walk, false, "");
  const std::string page = pageOf(program.name, args, walk).value_or("");
  // What follows the opening, the viewer and the print form, less the closing tags.
  const std::string endTags = pageEnd;
  const std::string rest =
      page.substr(frame.start.size(), page.size() - frame.start.size() - endTags.size());
  return headHtml(frame.command, playgroundStyle) + "<body>\n" + screenStart +
         controlsHtml(program) + "<header id=\"walk-opening\">" +
         walkOpeningHtml(program.name, frame.command, frame.page, "") + "</header>\n" +
         viewerHtml(operationsHtml, quizPanelHtml()) + screenEnd + printHtml() + rest +
         moduleMarker + "\n<script>\n" + playgroundScript + "</script>\n" + endTags;
}

} // namespace walkthrough::playground
