// Benchmarks of heapdrill's array min-heap, run by hand with the bench preset, the repetitions
// of every benchmark interleaved in a random order (the second command is one line):
//
//   cmake --workflow --preset bench
//   ./build/bench/bench/heap_bench --benchmark_enable_random_interleaving=true
//       --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Interleaved, a change in the machine's load while the benchmark runs falls on heapdrill's heap
// and on std::priority_queue alike; run one after the other, it can fall on one side alone and
// make the ratio of their medians say the opposite of what it says otherwise.
//
// Heap/... fills heapdrill's heap with 999 values through its insert and empties it again
// through its remove; PriorityQueue/... does the same with std::priority_queue over a vector,
// ordered by std::greater so that it too hands back the smallest value first. Both take the
// same values: shuffles of 0 to 998 (the common case) and 998 down to 0 (the worst case for the
// upward sift: every value climbs to the root). The shuffled case takes a new order each
// iteration, from a fixed-seed set of `shuffles` cycled through: the same order on every
// iteration is one the branch predictor learns, which makes both heaps look several times
// faster than they are on values they have not seen. The ratio of their times is what to watch:
// heapdrill does no more work than the library's heap. Record/... measures the
// walkthrough's recording of a walk of the same 999 values, every exchange a step with a copy of
// the slots; its counters give the steps recorded and the room their snapshots take.
#include "heapdrill/heapdrill.hpp"
#include "walkthrough/walks/heapdrill_walk.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace {

// How many values each run inserts and removes: as many as heapdrill's heap holds.
constexpr std::int32_t count = heapdrill::capacity;

// How many shuffles the shuffled case cycles through: far more branch outcomes than a
// predictor keeps (each order sifts some ten thousand times), in 128 KiB of values.
constexpr std::size_t shuffles = 32;

// The orders of the benchmark whose argument is `order`, taken one per iteration in turn: 0,
// `shuffles` fixed-seed shuffles of 0 to 998; 1, the one order 998 down to 0. Linear in the
// values they hold.
std::vector<std::vector<std::int32_t>> ordersFor(std::int64_t order) {
  std::vector<std::int32_t> values(static_cast<std::size_t>(count));
  std::iota(values.begin(), values.end(), 0);
  if (order != 0) {
    std::reverse(values.begin(), values.end());
    return {values};
  }
  std::mt19937 generator(20240601U);
  std::vector<std::vector<std::int32_t>> orders;
  for (std::size_t k = 0; k < shuffles; ++k) {
    std::shuffle(values.begin(), values.end(), generator);
    orders.push_back(values);
  }
  return orders;
}

// The name of each order, shown beside the benchmark's name.
void nameOrder(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "shuffled" : "descending");
}

// 999 inserts, then 999 removes, through heapdrill's own insert and remove.
void Heap(benchmark::State& state) {
  const std::vector<std::vector<std::int32_t>> orders = ordersFor(state.range(0));
  std::size_t next = 0;
  heapdrill::reset();
  for (auto _ : state) {
    const std::vector<std::int32_t>& values = orders[next];
    next = (next + 1) % orders.size();
    for (const std::int32_t x : values) {
      heapdrill::insert(x);
    }
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
      sum += heapdrill::remove();
    }
    benchmark::DoNotOptimize(sum);
  }
  nameOrder(state);
}

// The same with std::priority_queue; its vector keeps its room from one run to the next, as
// heapdrill's array does, so neither run allocates.
void PriorityQueue(benchmark::State& state) {
  const std::vector<std::vector<std::int32_t>> orders = ordersFor(state.range(0));
  std::size_t next = 0;
  std::vector<std::int32_t> room;
  room.reserve(static_cast<std::size_t>(count));
  std::priority_queue<std::int32_t, std::vector<std::int32_t>, std::greater<>> queue(
      std::greater<>{}, std::move(room));
  for (auto _ : state) {
    const std::vector<std::int32_t>& values = orders[next];
    next = (next + 1) % orders.size();
    for (const std::int32_t x : values) {
      queue.push(x);
    }
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
      sum += queue.top();
      queue.pop();
    }
    benchmark::DoNotOptimize(sum);
  }
  nameOrder(state);
}

// The recording of a walk of the 999 values and one removal through heapdrill_walk::record: every
// store, exchange and stop a step with a copy of the slots, each operation a landmark. The counters
// say how many steps a walk holds and how many slots their snapshots copy, the room the walk takes.
void Record(benchmark::State& state) {
  const std::vector<std::int32_t> values = ordersFor(state.range(0)).front();
  std::vector<std::string> args;
  for (const std::int32_t x : values) {
    args.push_back(std::to_string(x));
  }
  args.push_back("-"); // then one removal, as the program makes
  std::size_t steps = 0;
  std::size_t slotsCopied = 0;
  for (auto _ : state) {
    const walkthrough::Recorded recorded = walkthrough::heapdrill_walk::record(args, 0);
    steps = recorded.walk->steps.size();
    slotsCopied = 0;
    for (const walkthrough::Step& step : recorded.walk->steps) {
      slotsCopied += step.snapshot.parts[0].slots.size();
    }
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["MiB"] = static_cast<double>(slotsCopied * sizeof(std::int32_t)) / 1048576.0;
  nameOrder(state);
}

BENCHMARK(Heap)->Arg(0)->Arg(1);
BENCHMARK(PriorityQueue)->Arg(0)->Arg(1);
BENCHMARK(Record)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
