#pragma once
// A clean worksheet for each printing test: sums written straight into the model as the
// generators leave them, a print job on a page of a chosen size, and measuring in the printout's
// own fonts.

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "generators/SumOptions.h"
#include "generators/Topics.h"
#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "render/PrintJob.h"
#include "render/PrintRun.h"

namespace print_test {

using Call = platform::RecordingGraphics::Call;

// Width in whole pixels in the given text state: the conversion every printed position uses.
inline int W(const QString& text, double size = 12, const QString& font = QStringLiteral("Times"),
             bool italic = false) {
  platform::MeasureGraphics m;
  m.TextFont = font;
  m.TextSize = size;
  m.Italic = italic;
  return platform::ToInt(m.StringWidth(text));
}

// The real width, for positions computed as whole(edge - width).
inline double Wd(const QString& text, double size = 12) {
  platform::MeasureGraphics m;
  m.TextFont = QStringLiteral("Times");
  m.TextSize = size;
  return m.StringWidth(text);
}
// Where a raised index or a fraction stands after this text: its end rounded up to a pixel.
inline int End(const QString& text, double size = 12, bool italic = false) {
  platform::MeasureGraphics m;
  m.TextFont = QStringLiteral("Times");
  m.TextSize = size;
  m.Italic = italic;
  return platform::ToInt(std::ceil(m.StringWidth(text)));
}
// Where a text ends at `edge`: its left end, whole(edge - width).
inline int EndsAt(double edge, const QString& text) { return platform::ToInt(edge - Wd(text)); }

inline double Height(const QString& text, double wrap, double size = 12) {
  platform::MeasureGraphics m;
  m.TextFont = QStringLiteral("Times");
  m.TextSize = size;
  return m.StringHeight(text, wrap);
}

inline QString Dots(int n) { return QString(n, QLatin1Char('.')); }

// A worksheet of generated sums of one topic and type under the options that change its texts.
struct Sheet {
  std::string name;
  int topic;
  int level;
  generators::SumOptions options;
  int negativeIndices = 0;  // Module1::NveIndices
};
inline void PrintTo(const Sheet& sheet, std::ostream* os) { *os << sheet.name; }

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < Module1::kSlots; ++i) Module1::EmptySum(i);
    Module1::QHFactor.fill(1);
    Module1::N = 0;
    Module1::ColNum = Module1::ColPosition = 0;
    Module1::Count = 0;
    Module1::DisplaySp = 1;
    Module1::MxMarks = Module1::TotalMarks = 0;
    Module1::UndMenuActive = 0;
    Module1::PageSetup.clear();
    Module1::School = QStringLiteral("Hillside School");
    Module1::WSTitle = QStringLiteral("Worksheet 1");
    Module1::Instructions = QStringLiteral("Answer every question.");
    Module1::NameSp = QStringLiteral("Name: ") + Dots(40);
    Module1::ClassSp = QStringLiteral("Class: ") + Dots(12);
    Module1::DateSp = QStringLiteral("Date: ") + Dots(12);
  }
  void TearDown() override {
    for (int i = 0; i < Module1::kSlots; ++i) Module1::EmptySum(i);
    Module1::N = 0;
    Module1::NveIndices = 0;
    Module1::CurrSymbol.clear();
    generators::Options() = {};
  }

  // Appends a sum of layout code `code` with the row height the generators store.
 public:
  static int AddSum(int code, double marks = 0) {
    const int i = ++Module1::N;
    Module1::Topic[i] = code;
    Module1::QHeight1[i] = code == 6 ? 34 : 22;
    Module1::QHeight2[i] = 0;
    Module1::Marks[i] = marks;
    Module1::MarksIndi[i] =
        marks > 0 ? QStringLiteral("[") + platform::Str(marks) + QStringLiteral("]") : QString();
    return i;
  }
  // An integer sum "Evaluate 12 + 3" with its answer.
  static int AddInteger(const QString& q1 = QStringLiteral("12 + 3"), double marks = 0) {
    const int i = AddSum(1, marks);
    Module1::Q1[i] = q1;
    Module1::Ans1[i] = QStringLiteral("15");
    return i;
  }
  // An indices sum whose stored expression width is `width` (the column test reads it).
  static int AddIndices(double width) {
    const int i = AddSum(8);
    Module1::Q1[i] = QStringLiteral("a^3 x a^5");
    Module1::A1d[i] = width;
    Module1::Ans1[i] = QStringLiteral("a^8");
    return i;
  }

  static render::PrintJob Job(int width = 612, int height = 792, bool answerSpaces = true,
                              bool answerKey = false) {
    render::PrintJob job =
        render::MakePrintJob(render::PrintHeader::FromModel(), answerSpaces, answerKey);
    job.W = width;
    job.H = height;
    return job;
  }

  // Up to `count` sums of the sheet's topic and type under its options.
  static void MakeSheet(const Sheet& sheet, int count, unsigned seed) {
    generators::Options() = sheet.options;
    Module1::NveIndices = sheet.negativeIndices;
    MakeSums(sheet.topic, sheet.level, count, seed);
  }
  // Up to `count` sums of a topic and type under the generator options in force, as the Add
  // command makes them, from a seeded random source.
  static void MakeSums(int topic, int level, int count, unsigned seed) {
    generators::Options().PopupMenu1 = topic;
    Module1::Level = level;
    platform::SeedRandom(seed);
    for (int k = 0; k < count; ++k) {
      const int n = Module1::N + 1;
      Module1::A = Module1::B = Module1::C = 0;
      Module1::N = n;
      Module1::Topic[n] = topic;
      Module1::QHeight2[n] = 0;
      if (topic <= 18) Module1::QHeight1[n] = topic == 6 ? 34 : 22;
      if (generators::MakeSum(topic) != generators::SumResult::Made) {
        Module1::EmptySum(n);
        Module1::N = n - 1;
        break;
      }
    }
  }

  // Every DrawString of text `text` on printed page `page` (0-based).
  static std::vector<Call> On(const platform::RecordingGraphics& rec, int page) {
    std::vector<Call> out;
    for (const Call& c : rec.Strings())
      if (c.page == page) out.push_back(c);
    return out;
  }
  static const Call* Label(const std::vector<Call>& calls, const QString& text) {
    for (const Call& c : calls)
      if (c.text == text) return &c;
    return nullptr;
  }
};

}  // namespace print_test
