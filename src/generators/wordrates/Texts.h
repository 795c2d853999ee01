#pragma once
// What the members of topic 20 share to write their texts and test their numbers.

#include <QString>
#include <initializer_list>

#include "generators/common/NumberTexts.h"

namespace generators::wordrates {

// Str: a whole number's digits, a double's short decimal text with "." ("2.5", "5.4" for
// 5.3999999999999995), no point when whole.
QString S(int v);
QString S(double v);

// Format(v, "#,###") and Format(v, "#,###,###"): whole numbers grouped in threes by the system's
// group separator ("1,200", "75").
QString Grouped(double v);
QString Grouped3(double v);

// A money amount as the rate and proportion members write it: the currency symbol, then Str of
// the amount when it is whole, else the amount with two decimals by the given pattern ("#.00" or
// "#.#0", which both leave no digit before the separator below one: ".15"). The whole test is on
// the double as computed, so 62.99999999999999 is written "63.00".
QString Money(double amount, const QString& pattern = QStringLiteral("#.00"));

// The currency symbol directly followed by an amount's text.
QString Cur(const QString& amountText);

// The terms of a ratio joined by " : ".
QString RatioText(std::initializer_list<int> terms);

// The members bring ratios to lowest terms by a descending trial of divisors started at a term
// no smaller than their greatest common divisor: that comes to the shared LowestTerms.
using generators::LowestTerms;

// The capitalised English word of a count from 2 to 12 ("Two" ... "Twelve").
QString CountWord(int n);

// The tests the members make on a double as computed: whole (x equals Round(x)), or with at
// most as many decimals as scale has zeros (x * scale equals Round(x * scale)).
bool IsWhole(double x);
bool HasDecimalsAtMost(double x, double scale);

// Writes the question and the answer of sum Module1::N.
void Write(const QString& question, const QString& answer);

}  // namespace generators::wordrates
