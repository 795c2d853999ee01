/*
 * Turns the text of a word problem back into exact values and solves pairs of linear equations
 * with them. Numbers scans the digits by hand, with the separators the platform reports at the
 * time of the call. FractionOfWord and FractionWords share one table, which supplies both the
 * search pattern and the values. Because results are fractions, a caller can compare them without
 * a tolerance.
 */
#include "Exact.h"

#include <QRegularExpression>
#include <cstdlib>
#include <numeric>

#include "platform/Numbers.h"

namespace wordeq_test {

std::vector<Rat> Numbers(const QString& text) {
  const QString point = platform::DecimalSeparator(), group = platform::GroupSeparator();
  const auto digit = [&](qsizetype i) { return i < text.size() && text[i].isDigit(); };
  std::vector<Rat> out;
  qsizetype i = 0;
  while (i < text.size()) {
    if (!digit(i) || (i > 0 && text[i - 1] == '^')) {
      ++i;
      continue;
    }
    const bool negative = i > 0 && text[i - 1] == '-' && (i < 2 || !text[i - 2].isLetterOrNumber());
    long long whole = 0;
    while (digit(i)) whole = whole * 10 + text[i++].digitValue();
    // Groups of exactly three digits after the group separator.
    while (!group.isEmpty() && QStringView(text).mid(i).startsWith(group) &&
           digit(i + group.size()) && digit(i + group.size() + 1) && digit(i + group.size() + 2) &&
           !digit(i + group.size() + 3)) {
      // "1,234,567" grows through 1 and 1234 to 1234567, while "3, 7" stays two numbers because a
      // blank follows the comma.
      i += group.size();
      for (int k = 0; k < 3; ++k) whole = whole * 10 + text[i++].digitValue();
    }
    Rat value(whole);
    // The point counts only with a digit behind it, so the full stop that ends "whose sum is 26."
    // is left alone.
    if (QStringView(text).mid(i).startsWith(point) && digit(i + point.size())) {
      i += point.size();
      long long decimals = 0, scale = 1;
      while (digit(i)) decimals = decimals * 10 + text[i++].digitValue(), scale *= 10;
      value = value + Rat(decimals, scale);
    }
    // The sign is applied last so that it covers the decimals too: "-4.5" is -(4 + 5/10), not -4 +
    // 5/10.
    out.push_back(negative ? -value : value);
  }
  return out;
}

namespace {

struct FractionName {
  const char* word;
  int num, den;
};

// Longest words first, so that "three-quarters" is not read as a part of another.
const FractionName kFractionNames[] = {
    {"three-quarters", 3, 4}, {"one-quarter", 1, 4},    {"two-thirds", 2, 3},
    {"one-third", 1, 3},      {"four-fifths", 4, 5},    {"three-fifths", 3, 5},
    {"two-fifths", 2, 5},     {"one-fifth", 1, 5},      {"five-sixths", 5, 6},
    {"one-sixth", 1, 6},      {"six-sevenths", 6, 7},   {"five-sevenths", 5, 7},
    {"four-sevenths", 4, 7},  {"three-sevenths", 3, 7}, {"two-sevenths", 2, 7},
    {"one-seventh", 1, 7},    {"seven-eighths", 7, 8},  {"five-eighths", 5, 8},
    {"three-eighths", 3, 8},  {"one-eighth", 1, 8},     {"one-ninth", 1, 9},
    {"half", 1, 2},
};

}  // namespace

std::optional<Rat> FractionOfWord(const QString& word) {
  for (const FractionName& f : kFractionNames)
    if (word == QLatin1String(f.word)) return Rat(f.num, f.den);
  return std::nullopt;
}

std::vector<Rat> FractionWords(const QString& text) {
  // Built once from the table, so whatever the pattern matches has an entry there; the unchecked
  // dereference in the loop below relies on that.
  static const QRegularExpression words([] {
    QStringList alternatives;
    for (const FractionName& f : kFractionNames) alternatives << QString::fromLatin1(f.word);
    return "\\b(" + alternatives.join('|') + ")\\b";
  }());
  std::vector<Rat> out;
  for (auto it = words.globalMatch(text); it.hasNext();)
    out.push_back(*FractionOfWord(it.next().captured(1)));
  return out;
}

std::optional<int> WordMultiple(const QString& text) {
  const QString t = text.toLower();
  if (t.contains("twice")) return 2;
  if (t.contains("thrice")) return 3;
  const char* words[] = {"three", "four", "five", "six", "seven", "eight"};
  for (int k = 0; k < 6; ++k)
    if (t.contains(QString::fromLatin1(words[k]) + " times")) return k + 3;
  return std::nullopt;
}

std::optional<std::pair<Rat, Rat>> Solve2(Rat a1, Rat b1, Rat c1, Rat a2, Rat b2, Rat c2) {
  // Cramer's rule. For 2x + 3y = 106 and 4x + 5y = 200, det is 10 - 12 = -2, x is (530 - 600) / -2
  // = 35 and y is (400 - 424) / -2 = 12. A zero det means parallel or identical lines.
  const Rat det = a1 * b2 - b1 * a2;
  if (det == Rat(0)) return std::nullopt;
  return std::make_pair((c1 * b2 - b1 * c2) / det, (a1 * c2 - c1 * a2) / det);
}

}  // namespace wordeq_test
