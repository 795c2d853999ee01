#include "generators/numbers/Draw.h"

#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators::numbers {

void WriteSum(const QString& question, const QString& answer) {
  Module1::Q1[Module1::N] = question;
  Module1::Ans1[Module1::N] = answer;
}

void WriteSum(const QString& word, const QString& question, const QString& answer) {
  Module1::sd1[Module1::N] = word;
  WriteSum(question, answer);
}

QString Num(int value) { return platform::Str(value); }

// The decimal separator of the system, as every other decimal text of the worksheet.
QString Num(double value) { return platform::CStr(value); }

bool AtMostDecimals(double x, int places) {
  double scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  const double scaled = x * scale;
  return scaled == platform::Round(scaled);
}

}  // namespace generators::numbers
