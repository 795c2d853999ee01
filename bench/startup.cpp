// Start-up to the first shown window: the program beside a bare Qt Widgets program that shows
// one empty main window, each started as a new process and timed until it reports its window
// painted.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>

namespace {

void BM_StartUp(benchmark::State& state, const char* program) {
  for (auto _ : state) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QString::fromLocal8Bit(program), {});
    bool shown = false;
    while (!shown && child.waitForReadyRead(10000)) shown = child.readAll().contains("shown");
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    child.waitForFinished(10000);
    if (!shown) {
      state.SkipWithError("the window was not shown");
      break;
    }
  }
}
BENCHMARK_CAPTURE(BM_StartUp, app, STARTUP_APP)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_StartUp, bare, STARTUP_BARE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
