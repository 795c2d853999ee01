#include "platform/Numbers.h"

#include <locale.h>

#include <QLocale>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

struct Separators {
  QString decimal;
  QString group;
};

Separators LocaleSeparators() {
  const QLocale locale = QLocale::system();
  return {locale.decimalPoint(), locale.groupSeparator()};
}

Separators& CurrentSeparators() {
  static Separators current = LocaleSeparators();
  return current;
}

// A finite double as exact decimal digits after rounding to 15 significant digits, the
// precision every number text of the program is written with: that hides the last-bit noise of
// binary arithmetic (0.1 + 0.2 is written 0.3).
struct Decimal {
  bool negative = false;
  std::string whole;  // no leading zeros; empty for a whole part of zero
  std::string frac;   // the decimals, possibly with trailing zeros

  bool IsZero() const {
    return whole.find_first_not_of('0') == std::string::npos &&
           frac.find_first_not_of('0') == std::string::npos;
  }
};

// The 15 significant digits of |v| (v finite and not zero) and the power of ten of the first.
void SignificantDigits(double v, std::string& digits, int& exponent) {
  // to_chars, not printf: printf writes the C library locale's point, which the application
  // takes from the system and which is more than one byte in some locales.
  char buf[64];
  const auto end =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  const std::string s(buf, end.ptr);
  digits = s.substr(0, 1) + s.substr(2, 14);
  exponent = std::atoi(s.c_str() + s.find('e') + 1);
}

Decimal ToDecimal(double v) {
  Decimal d;
  d.negative = std::signbit(v);
  if (v == 0) return d;
  std::string digits;
  int exponent = 0;
  SignificantDigits(v, digits, exponent);
  const int wholeCount = exponent + 1;
  if (wholeCount <= 0) {
    d.frac = std::string(std::size_t(-wholeCount), '0') + digits;
  } else if (wholeCount >= int(digits.size())) {
    d.whole = digits + std::string(std::size_t(wholeCount) - digits.size(), '0');
  } else {
    d.whole = digits.substr(0, std::size_t(wholeCount));
    d.frac = digits.substr(std::size_t(wholeCount));
  }
  return d;
}

// Adds one unit in the last place of a digit string; returns true when it carries out of the
// first digit (the string then holds only zeros).
bool IncrementDigits(std::string& digits) {
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

// Rounds to `decimals` places, halves away from zero (the digits are the decimal value itself, so
// a 5 in the first dropped place is at least a half).
void RoundDecimals(Decimal& d, std::size_t decimals) {
  if (d.frac.size() <= decimals) {
    d.frac.resize(decimals, '0');
    return;
  }
  const bool up = d.frac[decimals] >= '5';
  d.frac.resize(decimals);
  if (!up) return;
  std::string all = d.whole + d.frac;
  if (IncrementDigits(all)) all.insert(all.begin(), '1');
  d.whole = all.substr(0, all.size() - decimals);
  d.frac = all.substr(all.size() - decimals);
}

std::string StripLeadingZeros(const std::string& s) {
  const auto first = s.find_first_not_of('0');
  return first == std::string::npos ? std::string() : s.substr(first);
}

QString NonFinite(double v) {
  if (std::isnan(v)) return QStringLiteral("NAN");
  return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString PlainText(double v, const QString& point) {
  if (!std::isfinite(v)) return NonFinite(v);
  Decimal d = ToDecimal(v);
  if (d.IsZero()) return QStringLiteral("0");  // negative zero too
  while (!d.frac.empty() && d.frac.back() == '0') d.frac.pop_back();
  std::string whole = StripLeadingZeros(d.whole);
  if (whole.empty()) whole = "0";
  QString out = d.negative ? QStringLiteral("-") : QString();
  out += QString::fromLatin1(whole);
  if (!d.frac.empty()) out += point + QString::fromLatin1(d.frac);
  return out;
}

// The decimals of a pattern: "0" keeps a trailing zero, "#" drops it.
QString PatternDecimals(std::string digits, const QString& pattern) {
  auto n = digits.size();
  while (n > 0 && digits[n - 1] == '0' && pattern[qsizetype(n - 1)] != QLatin1Char('0')) --n;
  digits.resize(n);
  return QString::fromLatin1(digits);
}

QString Grouped(const std::string& whole, const QString& separator) {
  QString out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += separator;
    out += QLatin1Char(whole[i]);
  }
  return out;
}

// Scientific patterns ("#.#####e", "#.00e", "#.############e+"): one non-zero digit, the
// separator, the pattern's decimals, "e", and the exponent with its sign and no leading zeros.
QString FormatScientific(double v, const QString& mantissaPattern) {
  const auto point = mantissaPattern.indexOf(QLatin1Char('.'));
  QString decimalsPattern;
  if (point >= 0) {
    for (QChar c : mantissaPattern.mid(point + 1))
      if (c == QLatin1Char('#') || c == QLatin1Char('0')) decimalsPattern += c;
  }
  const std::size_t decimals = std::size_t(decimalsPattern.size());
  std::string digits(1 + decimals, '0');
  int exponent = 0;
  bool negative = false;
  if (v != 0) {
    negative = v < 0;
    std::string all;
    SignificantDigits(v, all, exponent);
    if (all.size() < digits.size()) all.resize(digits.size(), '0');
    const bool up = all.size() > digits.size() && all[digits.size()] >= '5';
    digits = all.substr(0, digits.size());
    if (up && IncrementDigits(digits)) {
      // 9.96 to two figures is 1.0e+1: the carry moves to the next power of ten.
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  QString out = negative ? QStringLiteral("-") : QString();
  out += QLatin1Char(digits[0]);
  if (point >= 0) out += DecimalSeparator() + PatternDecimals(digits.substr(1), decimalsPattern);
  out += QLatin1Char('e');
  out += exponent < 0 ? QLatin1Char('-') : QLatin1Char('+');
  out += QString::number(std::abs(exponent));
  return out;
}

// Reads the number at the start of text with the given separators; grouping is skipped only
// between digits of the whole part, an exponent only when a digit follows "e" and its sign.
double ParseNumber(const QString& text, const QString& point, const QString& group) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  std::string number;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    if (text[i] == QLatin1Char('-')) number += '-';
    ++i;
  }
  auto isDigit = [&](qsizetype at) {
    return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
  };
  bool anyDigit = false;
  while (true) {
    if (isDigit(i)) {
      number += char(text[i].unicode());
      anyDigit = true;
      ++i;
    } else if (anyDigit && !group.isEmpty() && group != point &&
               QStringView(text).mid(i).startsWith(group) && isDigit(i + group.size())) {
      i += group.size();
    } else {
      break;
    }
  }
  if (!point.isEmpty() && QStringView(text).mid(i).startsWith(point)) {
    const qsizetype afterPoint = i + point.size();
    if (isDigit(afterPoint) || anyDigit) {
      number += '.';
      i = afterPoint;
      while (isDigit(i)) {
        number += char(text[i].unicode());
        anyDigit = true;
        ++i;
      }
    }
  }
  if (!anyDigit) return 0;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) {
      exponent += char(text[j].unicode());
      ++j;
    }
    if (isDigit(j)) {
      while (isDigit(j)) exponent += char(text[j++].unicode());
      number += exponent;
    }
  }
  // The text built above always has "." as its point, while strtod reads the point of the C
  // library's locale, which the application sets from the system: on a "," system it would stop
  // at the ".". So it is read in the "C" locale, whatever the system's.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return strtod_l(number.c_str(), nullptr, cLocale);
}

}  // namespace

QString DecimalSeparator() { return CurrentSeparators().decimal; }
QString GroupSeparator() { return CurrentSeparators().group; }

void SetNumberSeparators(const QString& decimal, const QString& group) {
  CurrentSeparators() = {decimal, group};
}

void ResetNumberSeparators() { CurrentSeparators() = LocaleSeparators(); }

QString Str(int v) { return QString::number(v); }
QString Str(double v) { return PlainText(v, DecimalSeparator()); }
QString CStr(int v) { return Str(v); }
QString CStr(double v) { return Str(v); }

QString Format(double v, const QString& pattern) {
  if (!std::isfinite(v)) return NonFinite(v);
  // A leading "-" asks for the sign of a negative value, which is written without it too.
  QString body = pattern;
  if (body.startsWith(QLatin1Char('-'))) body.remove(0, 1);
  if (body.isEmpty()) return CStr(v);
  const auto e = body.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  if (e >= 0) return FormatScientific(v, body.left(e));

  const auto point = body.indexOf(QLatin1Char('.'));
  const QString wholePattern = point < 0 ? body : body.left(point);
  QString decimalsPattern;
  if (point >= 0) {
    for (QChar c : body.mid(point + 1))
      if (c == QLatin1Char('#') || c == QLatin1Char('0')) decimalsPattern += c;
  }
  // Digits from the first "0" of the whole part on are always written ("0#" gives 06).
  int minimumWhole = 0;
  bool fromZero = false;
  for (QChar c : wholePattern) {
    if (c == QLatin1Char('0')) fromZero = true;
    if (fromZero && (c == QLatin1Char('0') || c == QLatin1Char('#'))) ++minimumWhole;
  }

  Decimal d = ToDecimal(v);
  RoundDecimals(d, std::size_t(decimalsPattern.size()));
  std::string whole = StripLeadingZeros(d.whole);
  if (int(whole.size()) < minimumWhole)
    whole.insert(whole.begin(), std::size_t(minimumWhole) - whole.size(), '0');

  // No sign for a value that rounds to zero.
  QString out = d.negative && !d.IsZero() ? QStringLiteral("-") : QString();
  out += wholePattern.contains(QLatin1Char(',')) ? Grouped(whole, GroupSeparator())
                                                 : QString::fromLatin1(whole);
  if (point >= 0) out += DecimalSeparator() + PatternDecimals(d.frac, decimalsPattern);
  return out;
}

double CDbl(const QString& text) { return ParseNumber(text, DecimalSeparator(), GroupSeparator()); }

double Val(const QString& text) { return ParseNumber(text, QStringLiteral("."), QString()); }

double Round(double v) { return std::round(v); }

int ToInt(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= double(INT_MAX)) return INT_MAX;
  if (v <= double(INT_MIN)) return INT_MIN;
  return int(v);  // truncation toward zero
}

}  // namespace platform
