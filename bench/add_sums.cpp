// A whole worksheet of integer sums, and one of word problems of every topic and type, made as
// the Add command makes them: for each new sum the slot is prepared and the topic's driver runs,
// repeat test and measuring included.

#include <benchmark/benchmark.h>

#include "generators/SumOptions.h"
#include "generators/Topics.h"
#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace {

// Fills the empty worksheet with sums of the topic; false when a sum could not be made.
bool FillWorksheet(int topic) {
  while (Module1::N < Module1::kMaxSums) {
    Module1::A = Module1::B = Module1::C = 0;
    ++Module1::N;
    Module1::Topic[Module1::N] = topic;
    Module1::QHeight1[Module1::N] = 22;
    Module1::QHeight2[Module1::N] = 0;
    if (generators::MakeSum(topic) != generators::SumResult::Made) return false;
  }
  return true;
}

// Arguments: the type of sum (1 ... 3) and the level menu's row (0 Average, 1 Easy).
void BM_Add200IntegerSums(benchmark::State& state) {
  const int level = int(state.range(0));
  const int menu = int(state.range(1));
  generators::Options().PopupMenu5 = menu;
  for (auto _ : state) {
    state.PauseTiming();
    Module1::ResetWorksheetModel();
    Module1::Level = level;
    platform::SeedRandom(4242);
    state.ResumeTiming();
    if (!FillWorksheet(1)) {
      state.SkipWithError("a sum could not be made");
      break;
    }
    benchmark::DoNotOptimize(Module1::Q[Module1::N]);
  }
  state.SetItemsProcessed(state.iterations() * Module1::kMaxSums);
}

BENCHMARK(BM_Add200IntegerSums)
    ->ArgNames({"type", "easy"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Arguments: the word-problem topic (19 ... 31) and its type; a type the topic does not have is
// reported as an error.
void BM_Add200WordProblems(benchmark::State& state) {
  generators::Options() = {};
  unsigned seed = 4242;
  for (auto _ : state) {
    state.PauseTiming();
    Module1::ResetWorksheetModel();
    Module1::Level = int(state.range(1));
    platform::SeedRandom(seed++);  // new questions every time: none of them measured before
    state.ResumeTiming();
    if (!FillWorksheet(int(state.range(0)))) {
      state.SkipWithError("no worksheet of this type");
      break;
    }
    benchmark::DoNotOptimize(Module1::Q[Module1::N]);
  }
  state.SetItemsProcessed(state.iterations() * Module1::kMaxSums);
}

BENCHMARK(BM_Add200WordProblems)
    ->ArgNames({"topic", "type"})
    ->ArgsProduct({benchmark::CreateDenseRange(19, 31, 1), benchmark::CreateDenseRange(1, 5, 1)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
