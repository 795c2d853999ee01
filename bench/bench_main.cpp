// The benchmarks run inside a (headless) application, since measuring text needs fonts. After
// the usual report, the goals of the window's actions stand side by side: each action on 10 and
// 200 sums in both layouts, the repaint and opening against their limits, every action against
// one frame, and start-up against a bare Qt window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr double kFrame = 1000.0 / 60;  // milliseconds

// Keeps every run's real time per iteration, in milliseconds, by name.
class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration)
        ms[r.benchmark_name()] =
            r.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  // -1 when the benchmark did not run.
  double Get(const std::string& name) const {
    const auto it = ms.find(name);
    return it == ms.end() ? -1 : it->second;
  }
};

std::string Key(const char* action, int sums, bool answerSpaces) {
  return std::string("BM_") + action + "/sums:" + std::to_string(sums) +
         "/answerSpaces:" + (answerSpaces ? "1" : "0");
}

const char* Verdict(bool ok) { return ok ? "met" : "NOT MET"; }

void Summary(const Collector& c) {
  const char* actions[][2] = {{"Repaint", "one full repaint"},
                              {"ScrollStep", "one scroll step + repaint"},
                              {"Press", "a press of that many sums + repaint"},
                              {"Delete", "Delete Last Sum + repaint"},
                              {"Undo", "Undo + repaint"},
                              {"Open", "File > Open + repaint"},
                              {"Save", "File > Save"},
                              {"PrintPdf", "printing to PDF"}};
  std::printf("\n%-38s %12s %12s %12s %12s\n", "milliseconds", "answers 10", "answers 200",
              "compact 10", "compact 200");
  bool allInFrame = true;
  std::string slow;
  for (const auto& a : actions) {
    std::printf("%-38s", a[1]);
    for (bool answerSpaces : {true, false})
      for (int sums : {10, 200}) {
        const double t = c.Get(Key(a[0], sums, answerSpaces));
        std::printf(" %12.3f", t);
        if (t >= kFrame) {
          allInFrame = false;
          slow += std::string(" ") + a[0] + "/" + std::to_string(sums) +
                  (answerSpaces ? "/answers" : "/compact");
        }
      }
    std::printf("\n");
  }
  std::printf("\n");
  for (bool answerSpaces : {true, false}) {
    const char* layout = answerSpaces ? "answer spaces" : "compact";
    const double r10 = c.Get(Key("Repaint", 10, answerSpaces));
    const double r200 = c.Get(Key("Repaint", 200, answerSpaces));
    if (r10 > 0 && r200 > 0) {
      std::printf("repaint of 200 sums / of 10 sums, %-13s %6.2f  (goal at most 1.5: %s)\n", layout,
                  r200 / r10, Verdict(r200 / r10 <= 1.5));
      std::printf("repaint of 200 sums, %-13s %15.3f ms (goal under %.1f ms: %s)\n", layout, r200,
                  kFrame / 2, Verdict(r200 < kFrame / 2));
    }
    const double open = c.Get(Key("Open", 200, answerSpaces));
    if (open > 0)
      std::printf("opening 200 sums, %-13s %18.3f ms (goal under 5 ms: %s)\n", layout, open,
                  Verdict(open < 5));
  }
  std::printf("every action under one frame (%.1f ms): %s%s\n", kFrame, Verdict(allInFrame),
              allInFrame ? "" : (" -" + slow).c_str());
  const double app = c.Get("BM_StartUp/app/min_time:2.000/manual_time");
  const double bare = c.Get("BM_StartUp/bare/min_time:2.000/manual_time");
  if (app > 0 && bare > 0)
    std::printf("start-up %.1f ms, bare Qt window %.1f ms: %.2f times (goal at most 1.2: %s)\n",
                app, bare, app / bare, Verdict(app / bare <= 1.2));
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  Summary(collector);
  benchmark::Shutdown();
  return 0;
}
