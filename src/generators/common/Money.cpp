#include "generators/common/Money.h"

#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators {

QString MoneyText(const QString& amount) { return Module1::CurrSymbol + amount; }

QString MoneyWhole(long long amount) { return MoneyText(QString::number(amount)); }

QString MoneyGrouped(long long amount) {
  return MoneyText(platform::Format(double(amount), QStringLiteral("#,###")));
}

QString MoneyTenths(long long tenths, bool groupWhole) {
  if (tenths % 10 == 0) return groupWhole ? MoneyGrouped(tenths / 10) : MoneyWhole(tenths / 10);
  // tenths / 10.0 is the double nearest the amount; Format's rounding to two decimals after 15
  // significant digits gives back exactly the tenths.
  return MoneyText(platform::Format(double(tenths) / 10.0, QStringLiteral("0.#0")));
}

QString MoneyCents(long long cents, const QString& pattern) {
  return MoneyText(platform::Format(double(cents) / 100.0, pattern));
}

QString DoubleAmountText(double x, const QString& decimalPattern, const QString& wholePattern) {
  if (x != platform::Round(x)) return platform::Format(x, decimalPattern);
  return wholePattern.isEmpty() ? platform::Str(x) : platform::Format(x, wholePattern);
}

}  // namespace generators
