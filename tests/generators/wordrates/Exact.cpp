/*
 * Turns a text into exact fractions and a skeleton in one left-to-right pass, and reduces a list
 * of fractions to a whole-number ratio. Each number found adds one entry to the values, the
 * written forms and the money flags, so the same index in all three means the same number.
 */
#include "Exact.h"

#include <array>
#include <numeric>

#include "platform/Numbers.h"

namespace wordrates_test {

Parsed Parse(const QString& text, bool countWord) {
  static const std::array<const char*, 11> kWords = {
      "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve"};
  const QString group = platform::GroupSeparator(), point = platform::DecimalSeparator();
  Parsed p;
  int i = 0;
  for (int w = 0; countWord && w < int(kWords.size()); ++w) {
    const QString word = QString(kWords[w]) + " ";
    // The space is part of the match, so "Tenants" is not taken for "Ten".
    if (text.startsWith(word)) {
      p.skeleton = "W ";
      p.n.push_back(Rat(w + 2));
      p.raw << kWords[w];
      p.money.push_back(false);
      p.word = true;
      i = int(word.size());
      break;
    }
  }
  const auto digitAt = [&](int k) { return k >= 0 && k < text.size() && text[k].isDigit(); };
  const auto separatorAt = [&](int k, const QString& sep) {
    return !sep.isEmpty() && text.mid(k, sep.size()) == sep;
  };
  while (i < text.size()) {
    if (text[i] == '^' && digitAt(i + 1)) {
      p.skeleton += text.mid(i, 2);
      i += 2;
      continue;
    }
    // Lets "$.15" start a number at the point, with whole left at 0; a full stop before a space
    // stays in the skeleton.
    const bool leadingPoint =
        separatorAt(i, point) && !digitAt(i - 1) && digitAt(i + int(point.size()));
    if (!text[i].isDigit() && !leadingPoint) {
      p.skeleton += text[i++];
      continue;
    }
    const int start = i;
    long long whole = 0;
    while (digitAt(i)) whole = whole * 10 + text[i++].digitValue();
    // Groups of exactly three digits after the group separator.
    while (separatorAt(i, group) && digitAt(i + int(group.size())) &&
           digitAt(i + int(group.size()) + 2) && !digitAt(i + int(group.size()) + 3)) {
      i += int(group.size());
      for (int k = 0; k < 3; ++k) whole = whole * 10 + text[i++].digitValue();
    }
    Rat value(whole);
    // A separator with no digit after it ends the number, so "12." gives 12 and the point goes to
    // the skeleton.
    const int sepSize = separatorAt(i, point) ? int(point.size()) : 0;
    if (sepSize > 0 && digitAt(i + sepSize)) {
      i += sepSize;
      long long decimals = 0, scale = 1;
      while (digitAt(i)) {
        decimals = decimals * 10 + text[i++].digitValue();
        scale *= 10;
      }
      // Leading zeros count through scale: "2.05" gives decimals 5 and scale 100, so 2 + 5/100 =
      // 41/20.
      value = value + Rat(decimals, scale);
    }
    p.skeleton += "#";
    p.n.push_back(value);
    p.raw << text.mid(start, i - start);
    p.money.push_back(start > 0 && text[start - 1] == '$');
  }
  return p;
}

// Scales by the common denominator, then divides by the common factor: 3/2 and 9/4 become 6 and 9,
// then 2 and 3.
std::vector<Rat> Lowest(const std::vector<Rat>& values) {
  long long l = 1;
  for (const Rat& v : values) l = std::lcm(l, v.Den());
  std::vector<long long> whole;
  long long g = 0;
  for (const Rat& v : values) {
    whole.push_back(v.Num() * (l / v.Den()));
    g = std::gcd(g, whole.back());
  }
  std::vector<Rat> out;
  // g is 0 when every value is zero; the test avoids dividing by it.
  for (long long w : whole) out.push_back(Rat(g == 0 ? 0 : w / g));
  return out;
}

}  // namespace wordrates_test
