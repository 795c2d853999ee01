/*
 * Turns the numbers drawn by the word problems into text, tests doubles for whole or short decimal
 * values, and stores the finished sum. Question and answer go into the slot Module1::N, which must
 * be set beforehand, as nothing here advances it.
 */
#include "generators/wordrates/Texts.h"

#include <QStringList>
#include <array>

#include "generators/common/Money.h"
#include "generators/common/NumberTexts.h"
#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators::wordrates {

QString S(int v) { return platform::Str(v); }
QString S(double v) { return platform::Str(v); }

QString Grouped(double v) { return platform::Format(v, QStringLiteral("#,###")); }
QString Grouped3(double v) { return platform::Format(v, QStringLiteral("#,###,###")); }

QString Money(double amount, const QString& pattern) {
  return MoneyText(DoubleAmountText(amount, pattern));
}

QString Cur(const QString& amountText) { return MoneyText(amountText); }

QString RatioText(std::initializer_list<int> terms) {
  QStringList parts;
  for (int t : terms) parts << platform::Str(t);
  return parts.join(QStringLiteral(" : "));
}

QString CountWord(int n) {
  // The table starts at "Two", hence the index n - 2; counts outside 2 to 12 fall back to digits.
  static const std::array<const char*, 11> kWords = {
      "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve"};
  return n >= 2 && n <= 12 ? QString::fromLatin1(kWords[n - 2]) : platform::Str(n);
}

bool IsWhole(double x) { return x == platform::Round(x); }

// With scale 100, 12.75 becomes 1275 and passes, while 62 / 3 leaves a fraction and fails.
bool HasDecimalsAtMost(double x, double scale) {
  const double scaled = x * scale;
  return scaled == platform::Round(scaled);
}

void Write(const QString& question, const QString& answer) {
  Module1::Q[Module1::N] = question;
  Module1::Ans1[Module1::N] = answer;
}

}  // namespace generators::wordrates
