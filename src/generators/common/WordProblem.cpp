#include "generators/common/WordProblem.h"

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace generators {

int MeasureQuestionHeight(const QString& question, int canvasWidth) {
  QString measured = question;
  measured.replace(QStringLiteral("^2"), QStringLiteral("  "));
  measured.replace(QStringLiteral("^3"), QStringLiteral("  "));
  platform::MeasureGraphics g;
  g.TextFont = QStringLiteral("Times");
  g.TextSize = 12;
  g.Bold = g.Italic = g.Underline = false;
  return platform::ToInt(g.StringHeight(measured, canvasWidth - 106)) + 16;
}

bool MakeWordProblem(const std::function<void()>& makeOne) {
  const int n = Module1::N;
  return DrawNewSum(
      [&] {
        makeOne();
        Module1::QHeight1[n] = MeasureQuestionHeight(Module1::Q[n], Options().Canvas1Width);
      },
      [] { return IsDuplicateSum(Module1::Q); });
}

}  // namespace generators
