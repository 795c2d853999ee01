/*
 * Turns the drawn numbers into the wording of the problems and stores the finished texts. Members
 * build their sentences from the number and fraction helpers, then hand over question and answer
 * together, which land in the Module1 slot that N selects at that moment.
 */
#include "generators/wordequations/Texts.h"

#include <array>
#include <cstdlib>

#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators::wordequations {

QString S(long long v) { return QString::number(v); }

QString Halves(long long halves) {
  // The sign is written apart because the whole part of -1 half is 0, which would lose it.
  QString text = halves < 0 ? QStringLiteral("-") : QString();
  const long long magnitude = std::llabs(halves);
  text += QString::number(magnitude / 2);
  // The questions are read with the teacher's decimal separator, as the money amounts are.
  if (magnitude % 2 != 0) text += platform::DecimalSeparator() + QStringLiteral("5");
  return text;
}

// Looks for an exact match, so an unreduced fraction such as 2/4 yields an empty string; callers
// reduce first.
QString FractionWord(int numerator, int denominator) {
  struct Word {
    int numerator, denominator;
    const char* text;
  };
  static constexpr std::array<Word, 21> kWords = {{
      {1, 2, "half"},          {1, 3, "one-third"},      {2, 3, "two-thirds"},
      {1, 4, "one-quarter"},   {3, 4, "three-quarters"}, {1, 5, "one-fifth"},
      {2, 5, "two-fifths"},    {3, 5, "three-fifths"},   {4, 5, "four-fifths"},
      {1, 6, "one-sixth"},     {5, 6, "five-sixths"},    {1, 7, "one-seventh"},
      {2, 7, "two-sevenths"},  {3, 7, "three-sevenths"}, {4, 7, "four-sevenths"},
      {5, 7, "five-sevenths"}, {6, 7, "six-sevenths"},   {1, 8, "one-eighth"},
      {3, 8, "three-eighths"}, {5, 8, "five-eighths"},   {7, 8, "seven-eighths"},
  }};
  for (const Word& w : kWords)
    if (w.numerator == numerator && w.denominator == denominator)
      return QString::fromLatin1(w.text);
  return QString();  // no member asks for another fraction
}

QString Times(int k) { return k == 2 ? QStringLiteral("twice") : S(k) + QStringLiteral(" times"); }

// Overwrites the slot and leaves N as it is.
void Write(const QString& question, const QString& answer) {
  Module1::Q[Module1::N] = question;
  Module1::Ans1[Module1::N] = answer;
}

}  // namespace generators::wordequations
