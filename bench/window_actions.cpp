// What a teacher does in the main window, each with the repaint it causes, on worksheets of 10
// and 200 Integer sums in both layouts: a repaint, a scroll step, a press of Add, Delete Last
// Sum, Undo, File > Open, File > Save and printing to a PDF file. The program runs as it does
// for the teacher (start-up, menus, the window shown); only the dialogs answer by themselves.
// Beside them, the same press and printout of word problems (Problems (Area), the fifth type),
// and for each printout the bare reference: its very drawing calls replayed by a QPainter onto
// a PDF printer.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "PrintReplay.h"
#include "app/App.h"
#include "mainwindow/Module1Window.h"
#include "mainwindow/PrintWorksheet.h"
#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace {

// The dialogs: Open answers with the file to open, Print prints to a PDF file.
class BenchDesktop : public platform::ScriptedDesktop {
 public:
  QString pdf;
  bool PrintDialog(QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  }
};

struct Program {
  BenchDesktop desk;
  platform::ScopedDesktop scope{&desk};
  QTemporaryDir dir;
  Window1* w = nullptr;
  int paints = 0;

  Program() {
    _Startup();
    w = Window1::instance();
    // BENCH_PDF names a file to keep the last printout in, to look at what was timed.
    desk.pdf = qEnvironmentVariable("BENCH_PDF", dir.filePath("worksheet.pdf"));
    auto paint = w->Canvas1->onPaint;
    w->Canvas1->onPaint = [this, paint](platform::Graphics& g) {
      ++paints;
      paint(g);
    };
    Settle();
  }

  // Lets the event loop run what the last action asked for: its repaint above all.
  void Settle() {
    for (int k = 0; k < 3; ++k) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  // A new worksheet of n Integer sums (miscellaneous, average) or word problems (areas, the
  // fifth type), two marks each, in the given layout, shown from where the last press left it.
  void Worksheet(int n, bool answerSpaces, bool words = false, unsigned seed = 20260101) {
    Module1::TextHasChanged = false;
    Module1::StartNewWS();
    platform::SeedRandom(seed);
    w->CheckBox7->setChecked(answerSpaces);
    w->PopupMenu1->setCurrentIndex(words ? 23 : 1);
    (words ? w->RadioButton5 : w->RadioButton3)->click();
    w->MarksField->setText(QStringLiteral("2"));
    if (n > 0) Press(n);
    Settle();
  }

  void Press(int n) {
    w->EditField4->setText(QString::number(n));
    platform::Push(w->AddButton);
  }
};

Program& TheProgram() {
  static Program program;
  return program;
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"sums", "answerSpaces"})->ArgsProduct({{10, 200}, {1, 0}});
  b->Unit(benchmark::kMillisecond);
}

bool AnswerSpaces(const benchmark::State& state) { return state.range(1) == 1; }
int Sums(const benchmark::State& state) { return int(state.range(0)); }

// The whole canvas painted again, as after the window was covered.
void BM_Repaint(benchmark::State& state) {
  Program& p = TheProgram();
  p.Worksheet(Sums(state), AnswerSpaces(state));
  for (auto _ : state) {
    p.w->Canvas1->repaint();
  }
}
BENCHMARK(BM_Repaint)->Apply(Sizes);

// One step of the wheel or an arrow key, down and up in turn, and the repaint that follows.
void BM_ScrollStep(benchmark::State& state) {
  Program& p = TheProgram();
  p.Worksheet(Sums(state), AnswerSpaces(state));
  QScrollBar* bar = p.w->ScrollBar1;
  bar->setValue(bar->maximum() / 2);
  p.Settle();
  bool down = true;
  for (auto _ : state) {
    bar->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                            : QAbstractSlider::SliderSingleStepSub);
    p.Settle();
    down = !down;
  }
}
BENCHMARK(BM_ScrollStep)->Apply(Sizes);

// One press of Add making the whole worksheet, with its repaint. Each press makes sums never
// made before (a seed of its own), as a teacher's does: nothing measured for earlier sums helps.
void Press(benchmark::State& state, bool words) {
  Program& p = TheProgram();
  unsigned seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    p.Worksheet(0, AnswerSpaces(state), words, seed++);
    state.ResumeTiming();
    p.Press(Sums(state));
    p.Settle();
    if (Module1::N != Sums(state)) state.SkipWithError("the press made another count of sums");
  }
}
void BM_Press(benchmark::State& state) { Press(state, false); }
void BM_PressWords(benchmark::State& state) { Press(state, true); }
BENCHMARK(BM_Press)->Apply(Sizes);
BENCHMARK(BM_PressWords)->Apply(Sizes);

void BM_Delete(benchmark::State& state) {
  Program& p = TheProgram();
  p.Worksheet(Sums(state), AnswerSpaces(state));
  for (auto _ : state) {
    platform::Push(p.w->DeleteButton);
    p.Settle();
    state.PauseTiming();
    p.w->UndoLastOperation();
    p.Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Delete)->Apply(Sizes);

void BM_Undo(benchmark::State& state) {
  Program& p = TheProgram();
  p.Worksheet(Sums(state), AnswerSpaces(state));
  for (auto _ : state) {
    state.PauseTiming();
    platform::Push(p.w->DeleteButton);
    p.Settle();
    state.ResumeTiming();
    p.w->UndoLastOperation();
    p.Settle();
  }
}
BENCHMARK(BM_Undo)->Apply(Sizes);

// File > Open of a saved worksheet, the dialog answered at once, until it is on the screen.
void BM_Open(benchmark::State& state) {
  Program& p = TheProgram();
  p.Worksheet(Sums(state), AnswerSpaces(state));
  const QString file = p.dir.filePath(QStringLiteral("open.oqy"));
  p.desk.saveAnswers = {file};
  App::instance()->_FileSaveAs_Action();
  if (Module1::TextHasChanged) {
    state.SkipWithError("the worksheet could not be saved");
    return;
  }
  Module1::StartNewWS();
  p.Settle();
  for (auto _ : state) {
    p.desk.openAnswers = {file};
    const int before = p.paints;
    App::instance()->_FileOpen_Action();
    p.Settle();
    state.counters["paints"] = p.paints - before;
    if (Module1::N != Sums(state)) state.SkipWithError("the worksheet did not open");
  }
}
BENCHMARK(BM_Open)->Apply(Sizes);

// File > Save of a worksheet that has a file.
void BM_Save(benchmark::State& state) {
  Program& p = TheProgram();
  p.Worksheet(Sums(state), AnswerSpaces(state));
  p.desk.saveAnswers = {p.dir.filePath(QStringLiteral("save.oqy"))};
  App::instance()->_FileSaveAs_Action();
  for (auto _ : state) {
    Module1::TextHasChanged = true;
    App::instance()->_FileSave_Action();
    if (Module1::TextHasChanged) state.SkipWithError("the worksheet could not be saved");
  }
}
BENCHMARK(BM_Save)->Apply(Sizes);

// File > Print to a PDF file: question pages and answer key.
void PrintPdf(benchmark::State& state, bool words) {
  Program& p = TheProgram();
  p.Worksheet(Sums(state), AnswerSpaces(state), words);
  for (auto _ : state) {
    App::instance()->_FilePrint_Action();
    p.Settle();
  }
}
void BM_PrintPdf(benchmark::State& state) { PrintPdf(state, false); }
void BM_PrintPdfWords(benchmark::State& state) { PrintPdf(state, true); }
BENCHMARK(BM_PrintPdf)->Apply(Sizes);
BENCHMARK(BM_PrintPdfWords)->Apply(Sizes);

// The first printout of a worksheet of word problems just made: none of its questions has been
// printed before, so none of their wraps at the page's width is kept yet.
void BM_PrintPdfWordsFirst(benchmark::State& state) {
  Program& p = TheProgram();
  unsigned seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    p.Worksheet(Sums(state), AnswerSpaces(state), true, seed++);
    state.ResumeTiming();
    App::instance()->_FilePrint_Action();
    p.Settle();
  }
}
BENCHMARK(BM_PrintPdfWordsFirst)->Apply(Sizes);

// The reference of the printout: the same worksheet's print job recorded once, then only its
// drawing calls replayed by a bare QPainter onto a PDF printer.
void PrintPdfBare(benchmark::State& state, bool words) {
  Program& p = TheProgram();
  p.Worksheet(Sums(state), AnswerSpaces(state), words);
  const Window1& w = *p.w;
  render::PrintJob job =
      render::MakePrintJob(HeaderFromFields(w), w.CheckBox7->isChecked(), w.CheckBox8->isChecked());
  {
    QPrinter printer;
    SetUpPdfPrinter(printer, p.desk.pdf);
    job.W = printer.width();
    job.H = printer.height();
  }
  PrintReplay replay;
  replay.Record(job);
  state.counters["calls"] = double(replay.Calls());
  state.counters["pages"] = replay.Pages();
  for (auto _ : state) {
    if (!replay.PrintTo(p.desk.pdf)) {
      state.SkipWithError("the PDF printer did not start");
      break;
    }
  }
}
void BM_PrintPdfBare(benchmark::State& state) { PrintPdfBare(state, false); }
void BM_PrintPdfWordsBare(benchmark::State& state) { PrintPdfBare(state, true); }
BENCHMARK(BM_PrintPdfBare)->Apply(Sizes);
BENCHMARK(BM_PrintPdfWordsBare)->Apply(Sizes);

}  // namespace
