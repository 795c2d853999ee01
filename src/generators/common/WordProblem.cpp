/*
 * Chooses and runs the functions that write word problems and stores the row height of each
 * question. MembersOfType selects a list, DriveWordProblem draws one member from it per attempt,
 * and MakeWordProblem hands the attempt and the repeat test to DrawNewSum. Module1::N must be set
 * beforehand.
 */
#include "generators/common/WordProblem.h"

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "model/Module1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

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
        // The question must be written first, because the height is measured from its text.
        makeOne();
        Module1::QHeight1[n] = MeasureQuestionHeight(Module1::Q[n], Options().Canvas1Width);
      },
      [] { return IsDuplicateSum(Module1::Q); });
}

std::span<const WordMember> MembersOfType(std::span<const std::span<const WordMember>> types,
                                          int level) {
  if (level < 1 || level > int(types.size())) return {};
  return types[std::size_t(level - 1)];
}

void DriveWordProblem(std::span<const WordMember> members, const std::function<int()>& count) {
  if (MakesNoSum(members.empty())) return;
  platform::Random random;
  MakeWordProblem([&] {
    const int reach = count ? count() : int(members.size());
    // The draw counts from 1 and the index is unchecked, so count() must stay between 1 and
    // members.size().
    members[std::size_t(random.InRange(1, reach) - 1)]();
  });
}

}  // namespace generators
