/*
 * Turns a row of a template table and a list of value texts into one question and its answer at
 * slot Module1::N. A member draws its numbers first, makes texts of them here, and hands both to
 * the row writer last. The values reach the template by position alone, so their order in the list
 * must match the table's numbering.
 */
#include "generators/wordareas/Phrasing.h"

#include <cmath>

#include "generators/common/NumberTexts.h"
#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators::wordareas {

QString Fill(const char* text, std::initializer_list<QString> values) {
  const QString pattern = QString::fromUtf8(text);
  QString out;
  out.reserve(pattern.size() + 32);
  // Only the pattern is scanned, so a "%" inside a value is not filled again. "%0" and a final "%"
  // are copied as they stand; "%3" with two values vanishes.
  for (qsizetype k = 0; k < pattern.size(); ++k) {
    const QChar c = pattern[k];
    if (c == QLatin1Char('%') && k + 1 < pattern.size() && pattern[k + 1] >= QLatin1Char('1') &&
        pattern[k + 1] <= QLatin1Char('9')) {
      const auto index = std::size_t(pattern[k + 1].unicode() - '1');
      if (index < values.size()) out += values.begin()[index];
      ++k;
    } else {
      out += c;
    }
  }
  return out;
}

void WriteRow(const Phrasing* rows, std::size_t count, int row,
              std::initializer_list<QString> values) {
  // Rows are drawn within the table's own bounds; a row outside it would be a fault of the table.
  if (row < 1 || std::size_t(row) > count) return;
  const Phrasing& p = rows[row - 1];
  Module1::Q[Module1::N] = PiStatedWithDecPt(Fill(p.question, values));
  Module1::Ans1[Module1::N] = Fill(p.answer, values);
}

QString Num(int value) { return platform::Str(value); }

QString Num(double value) { return platform::CStr(value); }

QString Fmt(double value, const char* pattern) {
  return FormatTrimmed(value, QString::fromLatin1(pattern));
}

ShownLength Hypotenuse(int a, int b) {
  // Legs 2 and 3: the root 3.6055... becomes the text "3.6" and the number 3.6.
  const QString formatted = platform::Format(std::sqrt(double(a * a + b * b)), "#.#");
  return {TrimTrailingDecPt(formatted), platform::CDbl(formatted)};
}

TenthsPair DrawTenthsPair(platform::Random& random) {
  TenthsPair pair{};
  // Equal draws are refused too, so the pair is never a square.
  do {
    pair.longer = random.InRange(30, 200);
    pair.shorter = random.InRange(20, 180);
  } while (pair.longer <= pair.shorter);
  return pair;
}

TrapeziumDraw DrawTrapezium(platform::Random& random) {
  TrapeziumDraw t{};
  t.top = random.InRange(3, 10);
  t.height = random.InRange(2, 9);
  t.reach = random.InRange(1, 8);
  return t;
}

}  // namespace generators::wordareas
