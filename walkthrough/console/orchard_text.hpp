// The console's text of a walk of orchard (walks/orchard_walk.hpp records it): its landmarks,
// told from the recorded steps and the walk's facts alone (the planted tree, its ends, the
// successor query, the deletion, the listing and the release), and the drawing of one step,
// the tree sideways with the step's marks beside the nodes it touched.
#pragma once

#include "walkthrough/walks/orchard_walk.hpp"
#include "walkthrough/walks/step.hpp"

#include <cstdint>
#include <ostream>

namespace walkthrough::orchard_text {
using orchard_walk::Steps;

// Writes the successor query for `k` from its steps: whether a search found it, the keys of
// the path Tree_Successor took (the node found, then each node its steps reached) and its
// answer. Linear in the number of steps and the size of the tree.
void writeSuccessor(std::ostream& out, const Steps& steps, std::int32_t k);

// Writes the deletion of `k` from its steps: which node is spliced out, what takes its place and
// which key moves where, each node named by its key where no other node holds that key and by
// its place where one does (writeSuccessorMoved, writeOwnNodeSpliced); then the tree after the
// node handed back is released. Linear in the number of steps and the size of the tree.
void writeDeletion(std::ostream& out, const Steps& steps, std::int32_t k);

// Writes the landmarks of a recorded walk of orchard, from its steps and its facts alone: the
// planted tree, its ends, the successor query, the deletion, the listing and the release; and
// for a walk with --then, the start it has (the scenario's parts, the tree planted, or none),
// then each operation asked, as its operation tells it, then the release.
// Linear in the number of steps and the size of the tree.
void writeLandmarks(std::ostream& out, const Walk& walk);

// Draws one recorded step: the tree with the step's marks beside the nodes it touched, then
// the node held outside the tree, if any ("spliced out: 17 <- unlinked"). Linear in the size
// of the tree.
void drawStep(std::ostream& out, const Step& step);

} // namespace walkthrough::orchard_text
