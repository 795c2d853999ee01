#pragma once
// What every word-problem topic (19 to 31) shares: the row height of a question as the preview
// will wrap it, and the driver frame around its members.

#include <QString>
#include <functional>

namespace generators {

// The height the preview gives a word problem: the question in Times 12, wrapped at the canvas
// width less 106, each "^2" and "^3" measured as two blanks (they are drawn raised), plus 16.
int MeasureQuestionHeight(const QString& question, int canvasWidth);

// The usual word-problem driver: at slot Module1::N, runs makeOne() (which writes Q(N) and Ans1(N),
// choosing its member afresh) until the question repeats no earlier sum, measuring QHeight1(N)
// after each attempt with the canvas width of Options(). Reports through DrawNewSum.
bool MakeWordProblem(const std::function<void()>& makeOne);

}  // namespace generators
