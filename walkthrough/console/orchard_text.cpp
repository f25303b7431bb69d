// The console's text of a walk of orchard: its landmarks and one step's drawing (orchard_text.hpp).
#include "walkthrough/console/orchard_text.hpp"

#include "orchard/orchard.hpp"
#include "walkthrough/console/draw_tree.hpp"
#include "walkthrough/console/lines.hpp"
#include "walkthrough/walks/words.hpp"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace walkthrough::orchard_text {

// What the text reads of the recorded steps, as the walk reads them.
using orchard_walk::asidePartIndex;
using orchard_walk::cites;
using orchard_walk::findStep;
using orchard_walk::holdersOf;
using orchard_walk::leadsToCell;
using orchard_walk::markedCell;
using orchard_walk::partsOfScenario;
using orchard_walk::placeOf;
using orchard_walk::placesOf;
using orchard_walk::treeOf;
using orchard_walk::treePartIndex;

namespace {

// ---- Counts in words ----

// Returns "One" to "Twenty" for 1 to 20, and the digits for any other count, to open a
// sentence. Constant time.
std::string countOpening(std::size_t count) {
  static const char* const names[] = {"One",     "Two",       "Three",    "Four",     "Five",
                                      "Six",     "Seven",     "Eight",    "Nine",     "Ten",
                                      "Eleven",  "Twelve",    "Thirteen", "Fourteen", "Fifteen",
                                      "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
  return count >= 1 && count <= 20 ? names[count - 1] : std::to_string(count);
}

// Returns "1 key" or "N keys". Constant time.
std::string keysCounted(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " key" : " keys");
}

// ---- The landmarks ----

// Returns how every mode numbers the landmark ending part `part` of the scenario of `walk`,
// whose parts are `parts`: "Step 128 of 196 (landmark 3 of 6)". A walk recorded for its
// landmarks alone counts in its fact "stepsLeftOut" the comparisons it left out, all of them
// before its first landmark, so that the numbers are the whole walk's. Constant time.
std::string landmarkNumber(const Walk& walk, const std::vector<Steps>& parts, std::size_t part) {
  const auto leftOut = walk.facts.count("stepsLeftOut") > 0
                           ? static_cast<std::size_t>(walk.facts.at("stepsLeftOut"))
                           : std::size_t{0};
  const auto at = static_cast<std::size_t>(parts[part].back() - walk.steps.data());
  return "Step " + std::to_string(at + 1 + leftOut) + " of " +
         std::to_string(walk.steps.size() + leftOut) + " (landmark " + std::to_string(part + 1) +
         " of " + std::to_string(parts.size()) + ")";
}

// Writes the planted tree from its steps, after `number`, how every mode numbers its landmark:
// the keys in the order of their insertions (each insertion's step 3 marks the new node first),
// drawn by orchard or `given` on the command line, and the tree after the last. Linear in the
// number of steps and the size of the tree.
void writePlanting(std::ostream& out, const Steps& steps, bool given, const std::string& number) {
  std::vector<std::int32_t> keys;
  for (const Step* step : steps) {
    if (cites(*step, "Tree_Insertion", 3)) {
      keys.push_back(markedCell(*step, 0).value);
    }
  }
  const std::string which =
      given ? "The keys given"
            : countOpening(keys.size()) + " keys below " + std::to_string(orchard::keyBound);
  say(out, number + ". " + which +
               ", inserted in this order (a key equal to a node's goes to its right):");
  writeWrapped(out, "  ", "  ", decimalWords(keys));
  say(out, "The tree, drawn sideways: the root at the left, right subtrees above, left "
           "subtrees below.");
  out << std::endl;
  drawTreeToFit(out, treeOf(*steps.back()), treePartIndex, {}, "(empty tree)");
  out << std::endl;
}

// Writes the smallest and the largest key, as Tree_Minimum and Tree_Maximum returned them at
// their step 2. Linear in the number of steps.
void writeEnds(std::ostream& out, const Steps& steps) {
  const Step* least = findStep(steps, "Tree_Minimum", 2);
  const Step* most = findStep(steps, "Tree_Maximum", 2);
  if (least == nullptr || most == nullptr) {
    return;
  }
  say(out, "The smallest key is " + std::to_string(markedCell(*least, 0).value) +
               " (the leftmost node), the largest " + std::to_string(markedCell(*most, 0).value) +
               " (the rightmost).");
  out << std::endl;
}

// Writes, when more than one node holds `k`, which of them the search found (its step 1 marks
// it). Linear in the size of the tree.
void writeWhichHolder(std::ostream& out, const Step& found, std::int32_t k) {
  const int holders = holdersOf(treeOf(found), k);
  if (holders > 1) {
    say(out, std::to_string(holders) + " nodes hold " + std::to_string(k) +
                 "; Tree_Search stops at the one nearest the root, " +
                 placeOf(treeOf(found), found.marks[0].cell) + ".");
  }
}

// The path a successor query took, read from its steps: the keys of the nodes it went through,
// whether it went into the right subtree, and the step that names the successor with the number
// of its mark that does (no step where the climb ran past the root).
struct SuccessorPath {
  std::vector<std::int32_t> keys;
  bool rightSubtree = false;
  const Step* answer = nullptr;
  std::size_t answerMark = 0;
};

// Returns the path of the successor query from the node `search` found (Tree_Search's step 1
// marks it), read from `steps`: that node, then each node Tree_Successor's and Tree_Minimum's
// steps reached, then the successor where the climb found one. Linear in the number of steps.
SuccessorPath successorPathOf(const Steps& steps, const Step& search) {
  SuccessorPath path;
  path.keys.push_back(markedCell(search, 0).value);
  for (const Step* step : steps) {
    if (cites(*step, "Tree_Successor", 1)) {
      path.rightSubtree = true;
      path.keys.push_back(markedCell(*step, 1).value);
    } else if (cites(*step, "Tree_Minimum", 1) || cites(*step, "Tree_Successor", 2)) {
      path.keys.push_back(markedCell(*step, 0).value);
    } else if (cites(*step, "Tree_Minimum", 2) ||
               (cites(*step, "Tree_Successor", 3) && step->marks.size() == 2)) {
      path.answer = step;
    }
  }
  path.answerMark = path.answer != nullptr && cites(*path.answer, "Tree_Successor", 3) ? 1 : 0;
  if (path.answer != nullptr && path.answerMark == 1) {
    path.keys.push_back(markedCell(*path.answer, 1).value);
  }
  return path;
}

// Writes which way the successor query for `k` went, down its right subtree or up the parent
// links, then the keys of its path joined by arrows. Linear in the length of the path.
void writeSuccessorPath(std::ostream& out, const SuccessorPath& path, std::int32_t k) {
  std::vector<std::string> words = decimalWords(path.keys);
  for (std::size_t i = 1; i < words.size(); ++i) {
    words[i] = "-> " + words[i];
  }
  const std::string key = std::to_string(k);
  if (path.rightSubtree) {
    say(out, key + " has a right subtree, so its successor is the leftmost node there: one "
                   "step right, then left while there is a left child:");
  } else {
    say(out, key + " has no right subtree, so the search climbs the parent links while it "
                   "comes up from a right child:");
  }
  writeWrapped(out, "  ", "  ", words);
}

} // namespace

void writeSuccessor(std::ostream& out, const Steps& steps, std::int32_t k) {
  const Step* search = findStep(steps, "Tree_Search", 1);
  if (search == nullptr || search->marks.empty()) {
    say(out, std::to_string(k) + " is not a key of the tree, so it has no successor to find.");
    return;
  }
  writeWhichHolder(out, *search, k);
  const SuccessorPath path = successorPathOf(steps, *search);
  writeSuccessorPath(out, path, k);
  const std::string key = std::to_string(k);
  if (path.answer == nullptr) {
    say(out, "The climb ran past the root: " + key + " has no successor.");
    return;
  }
  const Mark& found = path.answer->marks[path.answerMark];
  const std::int32_t next = markedCell(*path.answer, path.answerMark).value;
  const bool heldOnce = holdersOf(treeOf(*path.answer), next) == 1;
  say(out, "The successor of " + key + " is " + std::to_string(next) +
               (heldOnce ? "" : ", " + placeOf(treeOf(*path.answer), found.cell)) + ".");
}

namespace {

// The deletion of a key as its steps tell it: Tree_Deletion's step 1 (`chosen`, which marks z,
// the node that held the key, and the node to splice out) and step 2 (`splicing`, which marks
// the node to splice out and its child), both recorded while the tree still held them.
struct DeletionSteps {
  const Step* chosen;
  const Step* splicing;
  std::int32_t deleted; // the key deleted

  // Tells whether `value` names one node of the tree before the deletion changed it. Linear in
  // the size of the tree.
  bool namesOne(std::int32_t value) const { return holdersOf(treeOf(*chosen), value) == 1; }
  // Returns the key of the node spliced out. Constant time.
  std::int32_t spliced() const { return markedCell(*splicing, 0).value; }
  // Tells whether the node spliced out has a child to take its place. Constant time.
  bool hasChild() const { return splicing->marks.size() > 1; }
  // Returns the key of that child as it is written, or "" where there is none. Constant time.
  std::string childKey() const {
    return hasChild() ? std::to_string(markedCell(*splicing, 1).value) : "";
  }
};

// Writes the deletion of a key whose node has two children: the node keeps its place, its
// successor is spliced out and the successor's key moves into it. Linear in the size of the
// tree.
void writeSuccessorMoved(std::ostream& out, const DeletionSteps& deletion) {
  const std::string key = std::to_string(deletion.deleted);
  const std::string next = std::to_string(deletion.spliced());
  const std::string splice = deletion.hasChild() ? "is spliced out and its right child " +
                                                       deletion.childKey() + " takes its place"
                                                 : "has no child and is simply spliced out";
  const std::string into =
      deletion.namesOne(deletion.deleted)
          ? "the node that held " + key
          : "that node, " + placeOf(treeOf(*deletion.chosen), deletion.chosen->marks[0].cell);
  say(out, key + " has two children, so its node keeps its place: its successor " + next +
               " (the leftmost node of its right subtree) " + splice + ", and the key " + next +
               " moves into " + into + ".");
}

// Writes the deletion of a key whose node has at most one child: the node is spliced out and
// its child, if any, takes its place, said below the parent's key where that key names one node
// and by the place where it does not. Linear in the size of the tree.
void writeOwnNodeSpliced(std::ostream& out, const DeletionSteps& deletion) {
  const std::string key = std::to_string(deletion.deleted);
  const Part& tree = treeOf(*deletion.splicing);
  const int cell = deletion.splicing->marks[0].cell;
  const int parent = placesOf(tree).parent[static_cast<std::size_t>(cell)];
  const std::int32_t above =
      parent == nullLink ? 0 : tree.cells[static_cast<std::size_t>(parent)].value;
  const std::string where = parent == nullLink         ? "as the root"
                            : deletion.namesOne(above) ? "below " + std::to_string(above)
                                                       : "as " + placeOf(tree, cell);
  if (!deletion.hasChild()) {
    say(out, key + " has no children: its node is spliced out and nothing takes its place " +
                 where + ".");
  } else {
    say(out, key + " has one child, " + deletion.childKey() +
                 ": its node is spliced out and that child takes its place " + where + ".");
  }
}

} // namespace

void writeDeletion(std::ostream& out, const Steps& steps, std::int32_t k) {
  const Step* search = findStep(steps, "Tree_Search", 1);
  const Step* chosen = findStep(steps, "Tree_Deletion", 1);
  const Step* child = findStep(steps, "Tree_Deletion", 2);
  const Step* handedBack = findStep(steps, "deleteKey", 2);
  if (search == nullptr || search->marks.empty() || chosen == nullptr || child == nullptr ||
      handedBack == nullptr) {
    say(out, std::to_string(k) + " is not a key of the tree: nothing is deleted and the tree "
                                 "stays as drawn above.");
    out << std::endl;
    return;
  }
  writeWhichHolder(out, *search, k);
  const DeletionSteps deletion{chosen, child, k};
  const Cell& z = markedCell(*chosen, 0);
  if (leadsToCell(z.left) && leadsToCell(z.right)) {
    writeSuccessorMoved(out, deletion);
  } else {
    writeOwnNodeSpliced(out, deletion);
  }
  const std::int32_t spliced = deletion.spliced();
  say(out, deletion.namesOne(spliced)
               ? "Tree_Deletion hands back the node that held " + std::to_string(spliced) +
                     ", which is released. The tree now:"
               : "Tree_Deletion hands back the spliced-out node, which is "
                 "released. The tree now:");
  out << std::endl;
  drawTreeToFit(out, treeOf(*steps.back()), treePartIndex, {}, "(empty tree)");
  out << std::endl;
}

namespace {

// Writes the keys Tree_Inorder wrote, one per step 2, in the order of the steps, after
// `number`, how every mode numbers its landmark. Linear.
void writeListing(std::ostream& out, const Steps& steps, const std::string& number) {
  std::vector<std::int32_t> keys;
  for (const Step* step : steps) {
    if (cites(*step, "Tree_Inorder", 2)) {
      keys.push_back(markedCell(*step, 0).value);
    }
  }
  say(out, number + ". Tree_Inorder lists the " + keysCounted(keys.size()) + " left in order:");
  writeWrapped(out, "  ", "  ", decimalWords(keys));
}

} // namespace

namespace {

// Returns the operation the heading of the operation that ends with the landmark of `steps`
// cites ("deleteKey", "Tree_Release"). Constant time.
const std::string& operationOf(const Walk& walk, const Steps& steps) {
  return walk.steps[walk.operations[steps.back()->operation].first].citation.operation;
}

// Returns the key an operation's title ends with ("Delete 30"). Linear in its length.
std::int32_t keyOfTitle(const std::string& title) {
  return static_cast<std::int32_t>(std::stol(title.substr(title.rfind(' ') + 1)));
}

// Writes the part `steps` of a walk, the steps of one operation asked after the start up to its
// landmark, numbered `number`, as its operation (the one its heading cites) tells it: the tree
// after an insertion, the path and the answer of a successor query, the deletion and the tree
// after it, the listing; the result in the landmark's words for the others. Linear in the
// number of steps and the size of the tree.
void writeOperation(std::ostream& out, const Walk& walk, const Steps& steps,
                    const std::string& number) {
  const Step& landmark = *steps.back();
  const std::string& operation = operationOf(walk, steps);
  const std::string& title = walk.operations[landmark.operation].title;
  if (operation == "Tree_Release") {
    if (treeOf(landmark).entry == nullLink) {
      say(out, "Tree_Release hands every node back.");
    }
    return;
  }
  if (operation == "Tree_Successor") {
    const std::int32_t k = keyOfTitle(title);
    say(out, number + ". The successor of " + std::to_string(k) + ".");
    writeSuccessor(out, steps, k);
    out << std::endl;
    return;
  }
  if (operation == "deleteKey") {
    const std::int32_t k = keyOfTitle(title);
    say(out, number + ". Delete " + std::to_string(k) + ".");
    if (treeOf(landmark).entry == nullLink && findStep(steps, "deleteKey", 2) == nullptr) {
      // No tree is drawn above to stay as it is.
      say(out,
          "The tree is empty: " + std::to_string(k) + " is not a key, and nothing is deleted.");
      out << std::endl;
      return;
    }
    writeDeletion(out, steps, k);
    return;
  }
  if (operation == "Tree_Inorder" && findStep(steps, "Tree_Inorder", 2) != nullptr) {
    writeListing(out, steps, number);
    out << std::endl;
    return;
  }
  say(out, number + ". " + title + ": " + landmark.words);
  out << std::endl;
  if (operation == "Tree_Insertion") {
    drawTreeToFit(out, treeOf(landmark), treePartIndex, {}, "(empty tree)");
    out << std::endl;
  }
}

} // namespace

void writeLandmarks(std::ostream& out, const Walk& walk) {
  for (const std::string& sentence : walk.opening) {
    say(out, sentence);
  }
  out << std::endl;
  const std::vector<Steps> parts = partsOfScenario(walk);
  // Each part's text opens with the number of its landmark, the state after it.
  const auto number = [&walk, &parts](std::size_t part) {
    return landmarkNumber(walk, parts, part);
  };
  // The start: the tree planted (none where the walk starts from an empty tree) and, where the
  // walk runs orchard's scenario, its ends, the successor query, the deletion and the listing.
  std::size_t next = 0;
  if (walk.facts.count("startsEmpty") == 0 && !parts.empty()) {
    writePlanting(out, parts[0], walk.facts.count("keysGiven") > 0, number(0));
    next = 1;
  }
  if (walk.facts.count("successor") > 0 && parts.size() >= 5) {
    writeEnds(out, parts[1]);

    const auto fact = [&walk](const char* name) { return walk.facts.at(name); };
    const auto given = [&fact](const char* name) {
      return fact(name) != 0 ? " (given)." : " (chosen from the tree).";
    };
    const auto query = static_cast<std::int32_t>(fact("successor"));
    say(out, number(2) + ". The successor of " + std::to_string(query) + given("successorGiven"));
    writeSuccessor(out, parts[2], query);
    out << std::endl;

    const auto victim = static_cast<std::int32_t>(fact("deletion"));
    say(out, number(3) + ". Delete " + std::to_string(victim) + given("deletionGiven"));
    writeDeletion(out, parts[3], victim);

    writeListing(out, parts[4], number(4));
    next = 5;
    // The release follows the listing at once; an operation asked after it, after a line.
    if (parts.size() > next && operationOf(walk, parts[next]) != "Tree_Release") {
      out << std::endl;
    }
  }
  // Then each operation asked after it, and the release.
  for (std::size_t part = next; part < parts.size(); ++part) {
    writeOperation(out, walk, parts[part], number(part));
  }
}

void drawStep(std::ostream& out, const Step& step) {
  const std::vector<Part>& parts = step.snapshot.parts;
  if (parts.empty()) {
    return;
  }
  drawTreeToFit(out, parts[treePartIndex], treePartIndex, step.marks, "(empty tree)");
  if (parts.size() > asidePartIndex) {
    const Part& aside = parts[asidePartIndex];
    out << aside.name << ": " << aside.cells[0].value
        << markSuffix(step.marks, asidePartIndex, 0, false) << std::endl;
  }
}

} // namespace walkthrough::orchard_text
