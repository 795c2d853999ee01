#pragma once
// A small evaluator for the questions the integer generators write, used to check that every
// question's answer is right.

#include <QString>
#include <QtGlobal>

namespace testing_support {

struct Evaluation {
  bool ok = false;
  qint64 value = 0;
  QString error;  // why the text could not be evaluated, or which division was not exact
};

// Reads "+", "-" or the en dash "–" (operator or sign), "x", "÷", (), [] and {} (each closed by
// its own kind), a power written "^" and digits, and a number written directly before an opening
// bracket as a product. Usual order: brackets, powers, x and ÷, then + and -, left to right. A
// division that is not exact fails.
Evaluation Evaluate(const QString& text);

// The spacing the question texts follow: operators between single blanks, a sign directly before
// its digits, no blank inside a bracket, "^" between its base and its digits. `minus` is "-" for
// Module1::Q, "–" for the displayed text. Returns "" when the text follows it, else the fault.
QString LayoutFault(const QString& text, QChar minus);

}  // namespace testing_support
