#pragma once
// The tests' own exact decimals: a question's number texts are parsed here and computed with
// 64-bit integers and powers of ten, independently of the generators' arithmetic.

#include <QString>
#include <QStringList>
#include <optional>

namespace decimals_test {

// units x 10^exp, kept without trailing zeros in units (zero is 0 x 10^0).
struct Exact {
  long long units = 0;
  int exp = 0;
};

Exact Make(long long units, int exp);
bool operator==(const Exact& a, const Exact& b);
bool operator<(const Exact& a, const Exact& b);
Exact operator+(const Exact& a, const Exact& b);
Exact operator-(const Exact& a, const Exact& b);
Exact operator*(const Exact& a, const Exact& b);
Exact Shift(const Exact& a, int power);  // a x 10^power
int SignificantDigits(const Exact& a);   // 0 for zero
int Magnitude(const Exact& a);           // power of ten of the first significant digit
int Decimals(const Exact& a);            // decimals needed to write the value
// The value rounded half up to k significant figures.
Exact RoundToFigures(const Exact& a, int k);
QString Show(const Exact& a);  // for failure messages: units "e" exp

// A number text: optional "-", digits, at most one decPt followed by digits; every text in
// groupSeps is removed first. Empty for anything else (an exponent, "nan", a stray sign).
std::optional<Exact> Parse(QString text, const QString& decPt, const QStringList& groupSeps = {});

// What is wrong with a number text that must show exactly its value: digits with "0" before the
// separator below 1, no other leading zero, no trailing zero or separator after the point, no
// sign. Empty when it is right.
QString PlainFault(const QString& text, const QString& decPt);

}  // namespace decimals_test
