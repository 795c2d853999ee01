/*
 * Fills a phrasing's question and answer templates from one table of ready-made value texts and
 * stores both at slot Module1::N. Callers turn amounts into text first, so FillIn only copies
 * strings and formats no numbers. Module1::N must already be the slot to write.
 */
#include "generators/wordpercent/Phrasing.h"

#include "generators/common/Money.h"
#include "model/Module1.h"

namespace generators {

QString AmountText(double x, const QString& pattern) {
  return DoubleAmountText(
      x, pattern.isEmpty() ? QStringLiteral("#.00") : pattern + QStringLiteral(".00"), pattern);
}

QString FillIn(const char* text, ValueTexts values) {
  const QString t = QString::fromLatin1(text);
  QString out;
  out.reserve(t.size() + 64);
  qsizetype from = 0;
  while (from < t.size()) {
    const qsizetype open = t.indexOf(QLatin1Char('{'), from);
    const qsizetype close = open < 0 ? -1 : t.indexOf(QLatin1Char('}'), open);
    // Without a further complete pair of braces the rest is copied as it stands, including a brace
    // left open.
    if (close < 0) {
      out += QStringView(t).mid(from);
      break;
    }
    out += QStringView(t).mid(from, open - from);
    const QStringView name = QStringView(t).mid(open + 1, close - open - 1);
    bool found = false;
    if (name == QLatin1String("$")) {
      out += Module1::CurrSymbol;
      found = true;
    }
    // The currency symbol is settled before this search; among equal names the first entry wins.
    for (const auto& [key, value] : values) {
      if (found) break;
      if (name == QLatin1String(key)) {
        out += value;
        found = true;
      }
    }
    // A name the member does not give stays visible, so a test of every phrasing sees it.
    if (!found) out += QStringView(t).mid(open, close - open + 1);
    from = close + 1;
  }
  return out;
}

void WritePhrasing(const Phrasing& phrasing, ValueTexts values) {
  const int n = Module1::N;
  Module1::Q[n] = FillIn(phrasing.question, values);
  Module1::Ans1[n] = FillIn(phrasing.answer, values);
}

}  // namespace generators
