/*
 * Computes the value of an integer question by recursive descent and, separately, checks the
 * spacing of its text. The parser has one method for each level of precedence: Sum calls Product,
 * which calls Signed, Power and Primary, and Primary returns to Sum for a bracket. They share one
 * read position that only moves forward. A fault is thrown inside the parser and becomes a failed
 * Evaluation at the outer call. LayoutFault looks at neighbouring characters only and computes
 * nothing, so neither check replaces the other.
 */
#include "generators/support/IntegerExpression.h"

#include <stdexcept>

namespace testing_support {

namespace {

const QChar kEnDash(0x2013);
const QChar kDivide(0x00F7);

bool IsMinus(QChar c) { return c == '-' || c == kEnDash; }
bool IsOpen(QChar c) { return c == '(' || c == '[' || c == '{'; }
bool IsClose(QChar c) { return c == ')' || c == ']' || c == '}'; }
// Any other character counts as an opening brace, so call this only after IsOpen has accepted it.
QChar CloserOf(QChar open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

class Parser {
 public:
  explicit Parser(const QString& text) : t_(text) {}

  qint64 All() {
    const qint64 v = Sum();
    Skip();
    // Text left over is a fault: "2 + 3)" gives 5 and then stops at the bracket.
    if (pos_ != t_.size()) Fail("unexpected text");
    return v;
  }

 private:
  [[noreturn]] void Fail(const QString& why) {
    throw std::runtime_error(
        QString("%1 at %2 in \"%3\"").arg(why).arg(pos_).arg(t_).toStdString());
  }
  void Skip() {
    while (pos_ < t_.size() && t_[pos_] == ' ') ++pos_;
  }
  // The null character returned at the end matches no operator, digit or bracket, so callers need
  // no bounds check of their own.
  QChar Peek() {
    Skip();
    return pos_ < t_.size() ? t_[pos_] : QChar();
  }

  qint64 Sum() {
    qint64 v = Product();
    for (;;) {
      const QChar c = Peek();
      if (c == '+') {
        ++pos_;
        v += Product();
      } else if (IsMinus(c)) {
        ++pos_;
        v -= Product();
      } else {
        return v;
      }
    }
  }

  qint64 Product() {
    qint64 v = Signed();
    for (;;) {
      const QChar c = Peek();
      if (c == 'x') {
        ++pos_;
        v *= Signed();
      } else if (c == kDivide) {
        ++pos_;
        const qint64 d = Signed();
        // Zero is tested first because the remainder by zero is undefined. 7 ÷ 2 is refused here
        // instead of being cut to 3.
        if (d == 0 || v % d != 0) Fail(QString("inexact division %1 / %2").arg(v).arg(d));
        v /= d;
      } else if (IsOpen(c)) {
        // The bracket is not consumed here, since Primary reads it. In the example the bracket is
        // 12 + 8 = 20 and the product 60.
        v *= Signed();  // 3[12 - 4 x (-2)]
      } else {
        return v;
      }
    }
  }

  qint64 Signed() {
    if (IsMinus(Peek())) {
      ++pos_;
      // The sign applies to the finished power, so -3^2 is -9 while (-3)^2 is 9.
      return -Signed();
    }
    return Power();
  }

  qint64 Power() {
    const qint64 base = Primary();
    // Blanks are not skipped here, so "3 ^2" ends as a fault in a caller. Only one exponent is
    // read, which makes 2^3^2 a fault too.
    if (pos_ < t_.size() && t_[pos_] == '^') {
      ++pos_;
      const int start = pos_;
      while (pos_ < t_.size() && t_[pos_].isDigit()) ++pos_;
      if (pos_ == start) Fail("exponent without digits");
      const int e = t_.mid(start, pos_ - start).toInt();
      qint64 v = 1;
      for (int i = 0; i < e; ++i) v *= base;
      return v;
    }
    return base;
  }

  qint64 Primary() {
    const QChar c = Peek();
    if (c.isDigit()) {
      const int start = pos_;
      while (pos_ < t_.size() && t_[pos_].isDigit()) ++pos_;
      return t_.mid(start, pos_ - start).toLongLong();
    }
    if (IsOpen(c)) {
      ++pos_;
      const qint64 v = Sum();
      if (Peek() != CloserOf(c)) Fail("bracket not closed by its own kind");
      ++pos_;
      return v;
    }
    Fail("number or bracket expected");
  }

  QString t_;
  int pos_ = 0;
};

}  // namespace

Evaluation Evaluate(const QString& text) {
  try {
    return {true, Parser(text).All(), {}};
  } catch (const std::runtime_error& e) {
    return {false, 0, QString::fromStdString(e.what())};
  }
}

QString LayoutFault(const QString& text, QChar minus) {
  const QChar other = minus == '-' ? kEnDash : QChar('-');
  if (text.isEmpty()) return "empty";
  if (text.contains(other)) return "wrong minus character";
  if (text.contains("  ")) return "double blank";
  if (text.startsWith(' ') || text.endsWith(' ')) return "blank at an end";
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A null neighbour marks an end of the text, so an operator at either end fails the test for
    // blanks.
    const QChar before = i > 0 ? text[i - 1] : QChar();
    const QChar after = i + 1 < text.size() ? text[i + 1] : QChar();
    if ((IsOpen(c) && after == ' ') || (IsClose(c) && before == ' '))
      return QString("blank inside a bracket at %1").arg(i);
    if (c == '+' || c == 'x' || c == kDivide) {
      if (before != ' ' || after != ' ') return QString("operator not between blanks at %1").arg(i);
    } else if (c == minus) {
      const bool binary = before == ' ' && after == ' ';
      // In "7 - (-3)" the first minus has blanks on both sides and the second stands between a
      // bracket and a digit. A sign before a bracket, as in "-(3)", is refused.
      const bool sign = (before.isNull() || IsOpen(before)) && after.isDigit();
      if (!binary && !sign) return QString("minus neither operator nor sign at %1").arg(i);
    } else if (c == '^') {
      if (!(before.isDigit() || IsClose(before)) || !after.isDigit())
        return QString("misplaced power at %1").arg(i);
    } else if (!(c.isDigit() || c == ' ' || IsOpen(c) || IsClose(c))) {
      return QString("unexpected character at %1").arg(i);
    }
  }
  return {};
}

}  // namespace testing_support
