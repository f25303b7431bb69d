// A page and a figure are files: walkthrough calls its caller's hook (which makes standard
// output binary on Windows) before it writes either, and never before console text, so that
// a page's bytes are written as counted against the page's limit.

#include "walkthrough/command_line.hpp"
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the hook saw: how often it was called, and what the output held at its first call.
int calls = 0;
std::ostringstream* watched = nullptr;
std::string writtenAtFirstCall;

void noteCall() {
  if (calls++ == 0 && watched != nullptr) {
    writtenAtFirstCall = watched->str();
  }
}

// Runs walkthrough on `args` with the hook; returns how often it was called, expecting status
// `status`.
int callsFor(const std::vector<std::string>& args, int status = 0) {
  calls = 0;
  writtenAtFirstCall = "unset";
  std::istringstream in("");
  std::ostringstream out;
  std::ostringstream err;
  watched = &out;
  EXPECT_EQ(walkthrough::run(args, in, out, err, 1, noteCall), status) << err.str();
  watched = nullptr;
  return calls;
}

TEST(FileOutput, APageAndAFigureAreWrittenAfterTheHookOnNothingBefore) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--html", "pilecap"},
                                               {"--html", "--landmarks", "heapdrill"},
                                               {"--svg", "orchard", "--seed", "7"},
                                               {"--svg", "--svg-step", "2", "ringsort"}}) {
    EXPECT_EQ(callsFor(args), 1) << args[0] << " " << args[1];
    EXPECT_EQ(writtenAtFirstCall, "") << args[0] << " " << args[1];
  }
}

TEST(FileOutput, ConsoleTextAndRefusalsNeverCallTheHook) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"pilecap"},
                                               {"--every-step", "pilecap"},
                                               {"--step", "pilecap"},
                                               {"--quiz", "pilecap"},
                                               {"--quiz", "--answers", "pilecap"},
                                               {"--help"}}) {
    EXPECT_EQ(callsFor(args), 0) << args[0];
  }
  EXPECT_EQ(callsFor({"--svg", "--svg-step", "999", "pilecap"}, walkthrough::badUse), 0);
  EXPECT_EQ(callsFor({"--html", "nothing"}, walkthrough::badUse), 0);
}

} // namespace
