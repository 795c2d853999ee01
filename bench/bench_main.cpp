// The benchmarks run inside a (headless) application, since measuring text needs fonts. After
// the usual report, the goals of the window's actions stand side by side: each action on 10 and
// 200 sums in both layouts, the repaint and opening against their limits, a press of word
// problems against one of integer sums, each printout against the bare replay of its drawing
// calls, every action against one frame, and start-up against a bare Qt window. A goal whose
// benchmarks did not run (filtered out, failed) reads "not measured", never "met".

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1000.0 / 60;  // milliseconds

// Keeps every run's real time per iteration, in milliseconds, by name. With repetitions the
// median stands for the benchmark (the aggregate when it is reported, else the median of the
// repetitions seen); a benchmark that did not run, was filtered out or failed has no time.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const double ms =
          r.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(r.time_unit);
      benchmark::BenchmarkName run = r.run_name;
      run.repetitions.clear();  // the name does not change with the count of repetitions
      const std::string name = run.str();
      if (r.run_type == Run::RT_Iteration)
        runs_[name].push_back(ms);
      else if (r.aggregate_name == "median")
        medians_[name] = ms;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::optional<double> Get(const std::string& name) const {
    if (const auto m = medians_.find(name); m != medians_.end()) return m->second;
    const auto it = runs_.find(name);
    if (it == runs_.end() || it->second.empty()) return std::nullopt;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const std::size_t k = v.size() / 2;
    return v.size() % 2 ? v[k] : (v[k - 1] + v[k]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> runs_;
  std::map<std::string, double> medians_;
};

std::string Key(const char* action, int sums, bool answerSpaces) {
  return std::string("BM_") + action + "/sums:" + std::to_string(sums) +
         "/answerSpaces:" + (answerSpaces ? "1" : "0");
}

// A goal is met only by a measured result: nothing measured never reads as met.
const char* Verdict(const std::optional<bool>& ok) {
  return !ok ? "not measured" : *ok ? "met" : "NOT MET";
}

std::string Ms(const std::optional<double>& t) {
  char buf[32];
  if (!t) return "-";
  std::snprintf(buf, sizeof buf, "%.3f", *t);
  return buf;
}

// a / b, goal at most limit; unmeasured when either is missing.
void RatioGoal(const char* what, const std::optional<double>& a, const std::optional<double>& b,
               double limit) {
  const bool measured = a && b && *b > 0;
  if (measured)
    std::printf("%-62s %6.2f  (goal at most %g: %s)\n", what, *a / *b, limit,
                Verdict(*a / *b <= limit));
  else
    std::printf("%-62s %6s  (goal at most %g: %s)\n", what, "-", limit, Verdict(std::nullopt));
}

void LimitGoal(const char* what, const std::optional<double>& t, double limit) {
  std::printf("%-50s %12s ms (goal under %.1f ms: %s)\n", what, Ms(t).c_str(), limit,
              Verdict(t ? std::optional<bool>(*t < limit) : std::nullopt));
}

void Summary(const Collector& c) {
  struct Action {
    const char* name;
    const char* caption;
    bool action;  // an action of the window (a reference is not)
  };
  const Action actions[] = {
      {"Repaint", "one full repaint", true},
      {"ScrollStep", "one scroll step + repaint", true},
      {"Press", "a press of that many sums + repaint", true},
      {"PressWords", "the same, of word problems", true},
      {"Delete", "Delete Last Sum + repaint", true},
      {"Undo", "Undo + repaint", true},
      {"Open", "File > Open + repaint", true},
      {"Save", "File > Save", true},
      {"PrintPdf", "printing to PDF", true},
      {"PrintPdfBare", "  its drawing calls, bare QPainter", false},
      {"PrintPdfWords", "printing word problems to PDF", true},
      {"PrintPdfWordsFirst", "  the first printout of new ones", true},
      {"PrintPdfWordsBare", "  their drawing calls, bare QPainter", false},
  };
  std::printf("\n%-38s %12s %12s %12s %12s\n", "milliseconds (- not measured)", "answers 10",
              "answers 200", "compact 10", "compact 200");
  std::string slow, missing;
  for (const Action& a : actions) {
    std::printf("%-38s", a.caption);
    for (bool answerSpaces : {true, false})
      for (int sums : {10, 200}) {
        const std::optional<double> t = c.Get(Key(a.name, sums, answerSpaces));
        std::printf(" %12s", Ms(t).c_str());
        if (!a.action) continue;
        const std::string which = std::string(" ") + a.name + "/" + std::to_string(sums) +
                                  (answerSpaces ? "/answers" : "/compact");
        if (!t)
          missing += which;
        else if (*t >= kFrame)
          slow += which;
      }
    std::printf("\n");
  }
  std::printf("\n");
  for (bool answerSpaces : {true, false}) {
    const std::string layout = answerSpaces ? "answer spaces" : "compact";
    const auto get = [&](const char* action, int sums) {
      return c.Get(Key(action, sums, answerSpaces));
    };
    RatioGoal(("repaint of 200 sums / of 10 sums, " + layout).c_str(), get("Repaint", 200),
              get("Repaint", 10), 1.5);
    LimitGoal(("repaint of 200 sums, " + layout).c_str(), get("Repaint", 200), kFrame / 2);
    LimitGoal(("opening 200 sums, " + layout).c_str(), get("Open", 200), 5);
    RatioGoal(("press of 200 word problems / of 200 integer sums, " + layout).c_str(),
              get("PressWords", 200), get("Press", 200), 4);
    RatioGoal(("printing 200 integer sums / bare replay, " + layout).c_str(), get("PrintPdf", 200),
              get("PrintPdfBare", 200), 1.25);
    RatioGoal(("printing 200 word problems / bare replay, " + layout).c_str(),
              get("PrintPdfWords", 200), get("PrintPdfWordsBare", 200), 1.25);
    RatioGoal(("  the first printout of 200 new ones / bare replay, " + layout).c_str(),
              get("PrintPdfWordsFirst", 200), get("PrintPdfWordsBare", 200), 1.25);
  }
  std::printf("every action under one frame (%.1f ms): %s%s%s\n", kFrame,
              Verdict(missing.empty() ? std::optional<bool>(slow.empty()) : std::nullopt),
              slow.empty() ? "" : (" - over:" + slow).c_str(),
              missing.empty() ? "" : (" - not measured:" + missing).c_str());
  const auto app = c.Get("BM_StartUp/app/min_time:2.000/manual_time");
  const auto bare = c.Get("BM_StartUp/bare/min_time:2.000/manual_time");
  if (app && bare) std::printf("start-up %.1f ms, bare Qt window %.1f ms: ", *app, *bare);
  RatioGoal("start-up / bare Qt window", app, bare, 1.2);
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
