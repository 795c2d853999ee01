/*
 * Reads a printed number strictly: the text is split at the decimal separator, its groups are
 * checked, and the joined digits become an exact decimal.
 */
#include "Exact.h"

#include <QStringList>

namespace wordsolids_test {

Exact ParseNumber(const QString& text, const QString& decimal, const QString& group, bool& ok) {
  ok = false;
  QString whole = text, decimals;
  const qsizetype point = text.indexOf(decimal);
  if (point >= 0) {
    whole = text.left(point);
    decimals = text.mid(point + decimal.size());
    if (decimals.isEmpty()) return {};
  }
  // Groups of three after the first group, only where a separator is written.
  const QStringList groups = whole.split(group);
  for (qsizetype k = 0; k < groups.size(); ++k) {
    const QString& g = groups[k];
    if (g.isEmpty() || (k > 0 && g.size() != 3)) return {};
    // "1234,567" fails here: once a group separator is written, the first group has at most three
    // digits.
    if (groups.size() > 1 && k == 0 && g.size() > 3) return {};
  }
  const QString digits = groups.join(QString()) + decimals;
  // Fifteen digits always fit a long long, so the conversion below cannot overflow.
  if (digits.isEmpty() || digits.size() > 15) return {};
  for (const QChar c : digits)
    if (!c.isDigit()) return {};
  ok = true;
  return Exact::Decimal(digits.toLongLong(), int(decimals.size()));
}

}  // namespace wordsolids_test
