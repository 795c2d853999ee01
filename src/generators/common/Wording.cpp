#include "generators/common/Wording.h"

namespace generators {

QString ArticleFor(const QString& number) {
  int digits = 0;
  while (digits < number.size() && number[digits].isDigit()) ++digits;
  if (digits == 0) return QStringLiteral("a");
  // Unseparated digits are said in groups of three from the right: 11500 is "eleven thousand".
  const int lead = digits % 3 == 0 ? 3 : digits % 3;
  const QString group = number.left(lead);
  const bool an =
      group.startsWith(u'8') || group == QLatin1String("11") || group == QLatin1String("18");
  return an ? QStringLiteral("an") : QStringLiteral("a");
}

QString Counted(const QString& count, const QString& singular, const QString& plural) {
  return count + u' ' + (count == QLatin1String("1") ? singular : plural);
}

}  // namespace generators
