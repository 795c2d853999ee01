// Painting the preview of a full worksheet and saving and opening it as a document.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "generators/SumOptions.h"
#include "generators/Topics.h"
#include "model/Document.h"
#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "render/Preview.h"

namespace {

// A worksheet of 200 miscellaneous integer sums with a header and marks.
void MakeFullWorksheet() {
  Module1::ResetWorksheetModel();
  Module1::School = "Riverside School";
  Module1::WSTitle = "Mathematics Worksheet #1";
  Module1::Instructions = "Do all the sums.";
  Module1::Level = 3;
  generators::Options().PopupMenu5 = 0;
  // A fixed seed gives both layouts and the save benchmark the same sums, which keeps their times
  // comparable.
  platform::SeedRandom(99);
  while (Module1::N < Module1::kMaxSums) {
    // N is raised first because it names the slot being filled: this loop uses slots 1 to
    // kMaxSums.
    ++Module1::N;
    Module1::Topic[Module1::N] = 1;
    Module1::QHeight1[Module1::N] = 22;
    Module1::QHeight2[Module1::N] = 48;
    Module1::Marks[Module1::N] = 2;
    Module1::MarksIndi[Module1::N] = "[2]";
    generators::MakeSum(1);
  }
}

// Arguments: 1 for the answer-space layout, 0 for the compact two columns.
void BM_PaintPreviewOf200Sums(benchmark::State& state) {
  MakeFullWorksheet();
  Module1::DisplaySp = 1;
  render::PreviewInput in;
  in.answerSpaces = state.range(0) == 1;
  QImage image(in.canvasWidth, in.canvasHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    // Put back before each pass, so that every iteration paints from the same position whatever
    // the last one left here.
    Module1::yDocFirstLine = 48;
    // Painter and surface are built anew in each pass, so their set-up counts in the time; the
    // image is reused.
    QPainter painter(&image);
    platform::PainterGraphics g(&painter, image.width(), image.height());
    render::PreviewResult out;
    render::PaintPreview(g, in, out);
    benchmark::DoNotOptimize(out.note);
  }
}
BENCHMARK(BM_PaintPreviewOf200Sums)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SaveAndOpen200Sums(benchmark::State& state) {
  MakeFullWorksheet();
  // Removes its folder when it is destroyed, so it has to live until the loop has ended.
  QTemporaryDir dir;
  const QString path = dir.filePath("full.oqy");
  for (auto _ : state) {
    QString error;
    if (!Module1::SaveDocumentFile(path, error)) {
      state.SkipWithError("the document could not be written");
      // SkipWithError only marks the run as failed; the break is what leaves the loop before the
      // file is read.
      break;
    }
    // Writing and reading are timed together, so the result is the cost of one round trip.
    const auto read = Module1::ReadDocumentFile(path);
    if (read.status != Module1::DocumentStatus::Ok) {
      state.SkipWithError("the document could not be read back");
      break;
    }
    benchmark::DoNotOptimize(read.contents);
  }
}
BENCHMARK(BM_SaveAndOpen200Sums)->Unit(benchmark::kMillisecond);

}  // namespace
