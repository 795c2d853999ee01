#pragma once
// Money texts of the word problems: the currency symbol the teacher typed (Module1::CurrSymbol,
// 0 to 6 characters in any script, copied unchanged) directly followed by the amount, with no
// blank between. Amounts that are not whole are passed as whole numbers of tenths or cents, so
// that a total such as 0.2 x 3 + 0.2 x 12 is written "3" and never "3.00" from 3.0000000000000004.

#include <QString>

namespace generators {

// The symbol directly followed by an amount already written as text.
QString MoneyText(const QString& amount);

// A whole amount in plain digits: "$35".
QString MoneyWhole(long long amount);

// A whole amount with its digits grouped in threes by Format's "#,###": "$1,000", "$960".
QString MoneyGrouped(long long amount);

// An amount in tenths of a unit: a whole amount as its digits (grouped in threes when
// groupWhole), any other with two decimals by Format's "0.#0" and the system decimal separator:
// 5 tenths "$0.50", 123 tenths "$12.30", 30 tenths "$3".
QString MoneyTenths(long long tenths, bool groupWhole = false);

// An amount in cents, always with two decimals by Format's "0.00" (or the pattern given, which
// must write two decimals): 250 cents "$2.50", 300 cents "$3.00".
QString MoneyCents(long long cents, const QString& pattern = QStringLiteral("0.00"));

// An amount that the rules compute in doubles, as the rate, proportion and percentage problems
// write it (without the symbol): when the double as computed is whole (x equals Round(x)), Str(x),
// or Format(x, wholePattern) when one is given; any other with two decimals by
// Format(x, decimalPattern). So 62.99999999999999 is written "63.00", and "#.00" or "#.#0" leave
// no digit before the separator below one (".15"). Unlike the whole numbers of tenths or cents
// above, the double decides what is written.
QString DoubleAmountText(double x, const QString& decimalPattern,
                         const QString& wholePattern = QString());

}  // namespace generators
