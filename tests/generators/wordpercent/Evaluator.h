#pragma once
// An evaluator of topic 21's problems that shares nothing with the generators: it reads the
// numbers a question states, recognises the phrasing by its words, and works out the answer with
// exact fractions.

#include <QString>
#include <QStringList>
#include <vector>

#include "generators/support/Rational.h"

namespace wordpercent_test {

using Rat = exact::Rational;

enum class Kind { Money, Percent, Period, Plain };

struct Quantity {
  Kind kind;
  Rat value;  // a period in months
};

// Every number the text states, in reading order, read with "." before decimals and "," between
// groups of three: money when the currency symbol stands right before it (" million" after it
// multiplies by a million), a per cent when "%" follows, a period in months when " months",
// " year" or " years" follows.
std::vector<Quantity> Quantities(const QString& text, const QString& currency);

struct Worked {
  QString phrasing;              // the words that told the phrasing; empty when none did
  std::vector<Quantity> answer;  // what the question asks for, in the order it asks
  QString error;                 // why no answer could be worked out
};

// The answer to a question of the member (named without "L921"), from the numbers it states.
Worked Solve(const QString& member, const QString& question, const QString& currency);

// The words that tell each phrasing of the member apart.
QStringList PhrasingsOf(const QString& member);

// True when the answer text states the worked answer: the same quantities, of the same kinds
// (money and plain numbers are alike without a currency symbol), in the same order.
bool SameAnswer(const std::vector<Quantity>& worked, const QString& answer, const QString& currency,
                QString* why);

// What is wrong with the way a text writes its numbers: float noise, an exponent, "nan", "inf",
// a minus sign, money with other than two decimals, a per cent with more than one decimal, a
// plain count that is not whole. Empty when nothing is.
QString NumberFaults(const QString& text, const QString& currency);

}  // namespace wordpercent_test
