/*
 * Reads an expression by recursive descent and works it out as a polynomial while reading, so no
 * syntax tree is built. Expression calls Term, Term calls Factor, Factor calls Product, and
 * Product calls Expression again for a bracket; all of them move the shared index i_ forward. Add,
 * Multiply and Divide combine the partial values. A failure anywhere is thrown as an exception and
 * turned by Run into the error text of the Reading.
 */
#include "Polynomial.h"

#include <numeric>
#include <stdexcept>

namespace expressions_test {

// Equality compares num and den directly, so equal values must be stored alike. For 6/-4 the sign
// moves up to give -6/4, the gcd is 2, and -3/2 is kept; zero becomes 0/1 because gcd(0, d) is d.
Rational::Rational(long long n, long long d) {
  if (d == 0) throw std::domain_error("division by zero");
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const long long g = std::gcd(n < 0 ? -n : n, d);
  num = g == 0 ? 0 : n / g;
  den = g == 0 ? 1 : d / g;
}

Rational operator+(const Rational& a, const Rational& b) {
  return Rational(a.num * b.den + b.num * a.den, a.den * b.den);
}
Rational operator*(const Rational& a, const Rational& b) {
  return Rational(a.num * b.num, a.den * b.den);
}
Rational operator/(const Rational& a, const Rational& b) {
  // A zero divisor makes the new denominator 0, which the constructor refuses by throwing.
  return Rational(a.num * b.den, a.den * b.num);
}

namespace {

Polynomial Constant(Rational c) {
  Polynomial p;
  // Zero is the empty map, in keeping with the rule that no zero coefficient is stored.
  if (c.num != 0) p[{}] = c;
  return p;
}

Polynomial Add(const Polynomial& a, const Polynomial& b, long long sign = 1) {
  Polynomial sum = a;
  for (const auto& [m, c] : b) {
    // sum[m] creates a 0/1 entry when the monomial is new, so a result of zero has to be erased
    // again.
    const Rational next = sum[m] + c * Rational(sign);
    if (next.num == 0)
      sum.erase(m);
    else
      sum[m] = next;
  }
  return sum;
}

Polynomial Multiply(const Polynomial& a, const Polynomial& b) {
  Polynomial product;
  for (const auto& [ma, ca] : a) {
    for (const auto& [mb, cb] : b) {
      Monomial m = ma;
      for (const auto& [letter, power] : mb) m[letter] += power;
      // Going through Add merges like terms: (x + 1)(x - 1) yields -x and x, which cancel and
      // leave x^2 - 1.
      product = Add(product, Polynomial{{m, ca * cb}});
    }
  }
  return product;
}

bool IsDash(QChar c) { return c == '-' || c == QChar(0x2013); }
bool IsOpen(QChar c) { return c == '(' || c == '[' || c == '{'; }
QChar CloserOf(QChar c) { return c == '(' ? ')' : c == '[' ? ']' : '}'; }
bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }
bool IsLetter(QChar c) { return c >= 'a' && c <= 'z'; }

class Parser {
 public:
  explicit Parser(const QString& text) : s_(text) {}

  Reading Run() {
    Reading r;
    try {
      r.value = Expression();
      Skip();
      if (i_ != s_.size()) Fail("unexpected text");
      r.ok = true;
    } catch (const std::exception& e) {
      r.error = QString::fromUtf8(e.what()) + " at " + QString::number(i_) + " in \"" + s_ + "\"";
    }
    // These two are filled in after a failure as well, and then describe the divisions reached
    // before it.
    r.divisionsExact = exact_;
    r.divisions = divisions_;
    return r;
  }

 private:
  [[noreturn]] void Fail(const char* what) { throw std::runtime_error(what); }
  void Skip() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  QChar Peek() {
    Skip();
    return i_ < s_.size() ? s_[i_] : QChar();
  }

  // expression := term (("+" | "-") term)*
  Polynomial Expression() {
    Polynomial value = Term();
    for (;;) {
      const QChar c = Peek();
      if (c == '+' || IsDash(c)) {
        ++i_;
        value = Add(value, Term(), c == '+' ? 1 : -1);
      } else {
        return value;
      }
    }
  }

  // term := factor (("*" | "÷") factor)*
  Polynomial Term() {
    // An operand is a whole product, so "12x^2 ÷ 3x" divides by 3x and gives 4x, instead of
    // dividing by 3 and then multiplying by x. Operators of this level are applied from left to
    // right.
    Polynomial value = Factor();
    for (;;) {
      const QChar c = Peek();
      if (c == '*') {
        ++i_;
        value = Multiply(value, Factor());
      } else if (c == QChar(0x00F7)) {
        ++i_;
        value = Divide(value, Factor());
      } else {
        return value;
      }
    }
  }

  // factor := "-" factor | product; a sign never follows "*" or "÷" directly in the texts, but a
  // bracketed negative number does.
  Polynomial Factor() {
    if (IsDash(Peek())) {
      ++i_;
      return Multiply(Constant(-1), Factor());
    }
    return Product();
  }

  // product := [number] (letter ["^" digits] | bracket)+, or a number alone; no blank inside.
  Polynomial Product() {
    // Blanks are skipped only here, before the product starts. Inside it a blank ends the loop, so
    // "3 x" stops after 3 and Run reports the x as unexpected text.
    Skip();
    Polynomial value = Constant(1);
    bool any = false;
    if (i_ < s_.size() && IsDigit(s_[i_])) {
      value = Constant(Rational(Number()));
      any = true;
    }
    while (i_ < s_.size()) {
      const QChar c = s_[i_];
      if (IsLetter(c)) {
        ++i_;
        int power = 1;
        if (i_ < s_.size() && s_[i_] == '^') {
          ++i_;
          if (i_ >= s_.size() || !IsDigit(s_[i_])) Fail("no digits after ^");
          power = int(Number());
        }
        value = Multiply(value, Polynomial{{Monomial{{c.toLatin1(), power}}, Rational(1)}});
      } else if (IsOpen(c)) {
        ++i_;
        const Polynomial inner = Expression();
        if (Peek() != CloserOf(c)) Fail("bracket not closed by its own kind");
        ++i_;
        value = Multiply(value, inner);
      } else {
        break;
      }
      any = true;
    }
    if (!any) Fail("a term expected");
    return value;
  }

  long long Number() {
    long long v = 0;
    int digits = 0;
    while (i_ < s_.size() && IsDigit(s_[i_])) {
      v = v * 10 + (s_[i_].unicode() - '0');
      // The thirteenth digit is refused as soon as it is added, while v is still far below the
      // limit of long long.
      if (++digits > 12) Fail("number too long");
      ++i_;
    }
    return v;
  }

  Polynomial Divide(const Polynomial& a, const Polynomial& b) {
    ++divisions_;
    // A divisor of zero is the empty map, so it fails here as well as one of several terms.
    if (b.size() != 1) Fail("division by more than one term");
    const auto& [mb, cb] = *b.begin();
    Polynomial quotient;
    for (const auto& [ma, ca] : a) {
      Monomial m = ma;
      for (const auto& [letter, power] : mb) {
        // A letter the dividend lacks starts at power 0 and goes negative, which marks the
        // division as inexact but lets the reading go on. In (6x^2 + 4x) ÷ 2x the powers become 1
        // and 0, and the 0 is erased, giving 3x + 2.
        m[letter] -= power;
        if (m[letter] < 0) exact_ = false;
        if (m[letter] == 0) m.erase(letter);
      }
      const Rational c = ca / cb;
      if (!c.IsInteger()) exact_ = false;
      // Plain assignment is enough: taking the same powers from different monomials leaves them
      // different, so no two terms meet.
      quotient[m] = c;
    }
    return quotient;
  }

  QString s_;
  int i_ = 0;
  bool exact_ = true;
  int divisions_ = 0;
};

}  // namespace

Reading ReadExpression(const QString& text) { return Parser(text).Run(); }

// Terms come in map order with each coefficient written out, so 3x^2 - 2 is shown as "-2 + 3x^2"
// and x as "1x".
QString Describe(const Polynomial& p) {
  if (p.empty()) return "0";
  QString out;
  for (const auto& [m, c] : p) {
    if (!out.isEmpty()) out += " + ";
    out += QString::number(c.num);
    if (c.den != 1) out += "/" + QString::number(c.den);
    for (const auto& [letter, power] : m) {
      out += QChar(letter);
      if (power != 1) out += "^" + QString::number(power);
    }
  }
  return out;
}

}  // namespace expressions_test
