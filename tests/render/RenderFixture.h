#pragma once
// A clean worksheet for each drawing test, sums written straight into the model as the
// generators leave them, and measuring in the drawing's own fonts.

#include <gtest/gtest.h>

#include <QString>

#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "render/SumLayout.h"

namespace render_test {

using Call = platform::RecordingGraphics::Call;

// Width of text in the given text state, as whole pixels: the conversion every position uses.
inline int W(const QString& text, const QString& font = QStringLiteral("Times"), double size = 12,
             bool italic = false) {
  platform::MeasureGraphics m;
  render::SetFont(m, font, size, italic);
  return render::Px(m.StringWidth(text));
}

// Where text in Times 12 ends, rounded up: the place of a piece that follows it.
inline int End(const QString& text) {
  platform::MeasureGraphics m;
  render::SetFont(m, QStringLiteral("Times"), 12);
  return render::PxEnd(m.StringWidth(text));
}

inline double LineHeight(const QString& font = QStringLiteral("Times"), double size = 12) {
  platform::MeasureGraphics m;
  render::SetFont(m, font, size);
  return m.TextHeight();
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < Module1::kSlots; ++i) Module1::EmptySum(i);
    Module1::QHFactor.fill(0);
    Module1::N = 0;
    Module1::yDocFirstLine = 48;
    Module1::yDocLastLine = 0;
    Module1::ColNum = Module1::ColPosition = 0;
    Module1::DisplaySp = 1;
    Module1::MxMarks = Module1::TotalMarks = 0;
    Module1::School = QStringLiteral("Hillside School");
    Module1::WSTitle = QStringLiteral("Mathematics Worksheet #1");
    Module1::Instructions = QStringLiteral("Do all the sums.");
    Module1::NameSp = QStringLiteral("Name: ") + QString(65, u'.');
    Module1::ClassSp = QStringLiteral("Class: ") + QString(30, u'.');
    Module1::DateSp = QStringLiteral("Date: ") + QString(30, u'.');
  }

  // Appends a sum of the given layout code with a 22-pixel question row, no working space and
  // the given marks; returns its number.
  int AddSum(int code, double marks = 2) {
    const int i = ++Module1::N;
    Module1::Topic[i] = code;
    Module1::QHeight1[i] = code == 6 ? 34 : 22;
    Module1::QHeight2[i] = 0;
    SetMarks(i, marks);
    return i;
  }

  static void SetMarks(int i, double marks) {
    Module1::Marks[i] = marks;
    Module1::MarksIndi[i] =
        marks > 0 ? QStringLiteral("[") + platform::Str(marks) + QStringLiteral("]") : QString();
  }

  // A sum whose column width is exactly w: an indices sum whose width is already kept in A1d.
  int AddSumOfWidth(int w) {
    const int i = AddSum(8);
    Module1::Q1[i] = Module1::Q[i] = QStringLiteral("a^2");
    Module1::A1d[i] = w;
    return i;
  }

  // Every DrawString with exactly this text, in drawing order.
  static std::vector<Call> All(const platform::RecordingGraphics& g, const QString& text) {
    std::vector<Call> out;
    for (const Call& c : g.calls)
      if (c.op == QStringLiteral("DrawString") && c.text == text) out.push_back(c);
    return out;
  }

  static const Call& One(const platform::RecordingGraphics& g, const QString& text) {
    const Call* c = g.Find(text);
    if (!c) {
      ADD_FAILURE() << "nothing drawn with the text \"" << text.toStdString() << "\"";
      static Call none;
      return none;
    }
    return *c;
  }
};

}  // namespace render_test
