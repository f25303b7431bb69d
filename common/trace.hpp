// Watching an operation step by step, for a tool that shows how a structure works.
//
// An operation that can be watched takes a watcher as its last argument, a template parameter
// whose default, Unwatched, does nothing: the compiler removes its calls, so an ordinary run
// costs what it cost before. At each numbered step of its comments ("// 2. Walk down ...") the
// operation calls the watcher with that step, named by a StepOf, and with the cells the step
// has just touched, after it touched them. The watcher may read the structure then, but never
// changes it; what the touched cells are is said at each call.
#pragma once

namespace common {

// A numbered step of an operation: the operation's name as the code spells it and the number
// its comments give the step.
struct StepOf {
  const char* operation;
  int number;
};

// The watcher of an ordinary run: it does nothing. Constant time, compiled away.
struct Unwatched {
  template <typename... Touched>
  constexpr void operator()(const StepOf&, const Touched&...) const {}
};

} // namespace common
