/*
 * Parses algebra by recursive descent: an expression is signed terms, a term is factors side by
 * side, and a factor may hold a bracketed expression, so the levels share one read position. Sums
 * and products are worked out as each level returns, which expands brackets and collects like
 * terms. Texts for the same polynomial end as equal maps because letters are sorted and zero
 * coefficients dropped. The other functions handle plain text or finished polynomials and need no
 * reader.
 */
#include "Polynomial.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace expansion_test {

namespace {

Polynomial Add(Polynomial a, const Polynomial& b, long long sign) {
  for (const auto& [m, c] : b) {
    // The parameter is a copy, so the caller's sum is untouched; a[m] starts a new monomial at 0.
    a[m] += sign * c;
    if (a[m] == 0) a.erase(m);
  }
  return a;
}

Polynomial Multiply(const Polynomial& a, const Polynomial& b) {
  Polynomial r;
  for (const auto& [ma, ca] : a) {
    for (const auto& [mb, cb] : b) {
      std::string m = ma + mb;
      // Sorting gives "q" times "a" and "a" times "q" the same key, "aq", so they collect.
      std::sort(m.begin(), m.end());
      r[m] += ca * cb;
      if (r[m] == 0) r.erase(m);
    }
  }
  return r;
}

class Reader {
 public:
  explicit Reader(const QString& text) : s_(text) {}

  std::optional<Polynomial> Whole() {
    auto p = Expression();
    Skip();
    // A term stops without an error at a character that starts no factor, so leftovers are caught
    // here: "x * 2" stops at '*'.
    if (p && pos_ != s_.size()) return Fail("unexpected '" + QString(s_[pos_]) + "'");
    return p;
  }
  QString error;

 private:
  void Skip() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  bool AtSign() {
    Skip();
    return pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-' || s_[pos_] == QChar(0x2013));
  }
  std::nullopt_t Fail(const QString& why) {
    // The first reason is kept, which is the one nearest the place where reading failed.
    if (error.isEmpty()) error = why;
    return std::nullopt;
  }

  std::optional<Polynomial> Expression() {
    Polynomial sum;
    bool first = true;
    while (true) {
      long long sign = 1;
      if (AtSign()) {
        sign = s_[pos_] == '+' ? 1 : -1;
        ++pos_;
      } else if (!first) {
        // Only the first term may lack a sign; later, no sign means the expression has ended, for
        // example at a ')'.
        break;
      }
      auto term = Term();
      if (!term) return std::nullopt;
      sum = Add(sum, *term, sign);
      first = false;
    }
    return sum;
  }

  std::optional<Polynomial> Term() {
    Polynomial product{{"", 1}};
    int factors = 0;
    while (true) {
      Skip();
      if (pos_ >= s_.size()) break;
      const QChar c = s_[pos_];
      if (!(c.isDigit() || (c >= 'a' && c <= 'z') || c == '(')) break;
      auto f = Factor();
      if (!f) return std::nullopt;
      product = Multiply(product, *f);
      ++factors;
    }
    if (factors == 0) return Fail("a term without a factor");
    return product;
  }

  std::optional<Polynomial> Factor() {
    Polynomial base;
    const QChar c = s_[pos_];
    if (c.isDigit()) {
      long long v = 0;
      while (pos_ < s_.size() && s_[pos_].isDigit()) v = v * 10 + s_[pos_++].digitValue();
      if (v == 0) return Fail("a factor 0");
      base = {{"", v}};
    } else if (c == '(') {
      ++pos_;
      auto inner = Expression();
      if (!inner) return std::nullopt;
      Skip();
      if (pos_ >= s_.size() || s_[pos_] != ')') return Fail("no closing bracket");
      ++pos_;
      base = *inner;
    } else {
      base = {{std::string(1, char(c.unicode())), 1}};
      ++pos_;
    }
    // The power belongs to this factor alone: in "2x^2" the 2 was already returned as a factor of
    // its own.
    if (pos_ < s_.size() && s_[pos_] == '^') {
      ++pos_;
      int power = 0;
      if (pos_ >= s_.size() || !s_[pos_].isDigit()) return Fail("no digits after ^");
      while (pos_ < s_.size() && s_[pos_].isDigit()) power = power * 10 + s_[pos_++].digitValue();
      Polynomial r{{"", 1}};
      for (int i = 0; i < power; ++i) r = Multiply(r, base);
      return r;
    }
    return base;
  }

  QString s_;
  qsizetype pos_ = 0;
};

}  // namespace

std::optional<Polynomial> Parse(const QString& text, QString* error) {
  Reader reader(text);
  auto p = reader.Whole();
  if (!p && error) *error = reader.error;
  return p;
}

std::string Show(const Polynomial& p) {
  std::string out;
  for (const auto& [m, c] : p) {
    out += (c < 0 ? " - " : " + ") + std::to_string(std::llabs(c)) + m;
  }
  return out.empty() ? "0" : out;
}

std::optional<QString> WithRaisedTwo(const QString& question, const QString& before) {
  if (before.isEmpty() || !question.startsWith(before)) return std::nullopt;
  return before + "^2" + question.mid(before.size());
}

Factorised SplitFactors(const QString& answer) {
  Factorised f;
  const QString s = QString(answer).remove(' ');
  qsizetype i = 0;
  while (i < s.size() && s[i].isDigit()) f.front = f.front * 10 + s[i++].digitValue();
  while (i < s.size()) {
    // Leaves ok false, though front and the brackets found so far stay filled.
    if (s[i] != '(') return f;
    const qsizetype close = s.indexOf(')', i);
    if (close < 0) return f;
    f.brackets.push_back(s.mid(i + 1, close - i - 1));
    i = close + 1;
    // A squared bracket is listed once; its exponent is skipped.
    if (s.mid(i, 2) == "^2") i += 2;
  }
  f.ok = !f.brackets.empty();
  return f;
}

long long ContentOf(const Polynomial& p) {
  long long g = 0;
  // gcd(0, n) is n, so the first coefficient sets g, and an empty polynomial gives 0.
  for (const auto& [m, c] : p) g = std::gcd(g, std::llabs(c));
  return g;
}

}  // namespace expansion_test
