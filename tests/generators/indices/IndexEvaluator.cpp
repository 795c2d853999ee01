/*
 * Reads question and answer texts back into a coefficient and an index per letter, so that the two
 * can be compared as exact values. ReadQuestion splits its text at blanks, has ReadFactor turn
 * each factor into a Monomial through a Cursor, and lets Times multiply or divide it into the
 * running value from left to right. ReadAnswer uses the same Cursor on the whole text, but takes
 * no brackets and wants the letters in alphabetical order. The first broken rule ends the reading
 * with a message in fault, so value counts only when ok is true.
 */
#include "IndexEvaluator.h"

#include <QStringList>

namespace indices_test {

namespace {

__int128 Abs(__int128 v) { return v < 0 ? -v : v; }

__int128 Gcd(__int128 a, __int128 b) {
  a = Abs(a);
  b = Abs(b);
  while (b != 0) {
    const __int128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

Ratio Mul(const Ratio& a, const Ratio& b) { return Ratio::Of(a.num * b.num, a.den * b.den); }
Ratio Div(const Ratio& a, const Ratio& b) { return Ratio::Of(a.num * b.den, a.den * b.num); }
// Multiplies |e| times, then inverts for a negative e: Pow(2, -3) goes 2, 4, 8, 1/8. An e of 0
// gives 1.
Ratio Pow(Ratio r, int e) {
  Ratio out = Ratio::Of(1);
  for (int i = 0; i < (e < 0 ? -e : e); ++i) out = Mul(out, r);
  return e < 0 ? Div(Ratio::Of(1), out) : out;
}

// e, l and o are not accepted, so a text with one of them is left unread and faulted. x is a
// letter here too; the operator x is told apart by its place between blanks.
bool IsLetter(QChar c) { return c >= 'a' && c <= 'z' && c != 'e' && c != 'l' && c != 'o'; }
bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

// A cursor over one text with the small grammar's pieces.
struct Cursor {
  explicit Cursor(const QString& text) : s(text) {}
  const QString& s;
  int pos = 0;
  QString fault;

  bool AtEnd() const { return pos >= s.size(); }
  QChar Peek() const { return AtEnd() ? QChar() : s[pos]; }
  bool Fail(const QString& why) {
    // Only the first fault is kept, so a caller's more general message does not replace the
    // precise one: an index of "0" stays a "leading zero".
    if (fault.isEmpty()) fault = why + QString(" at %1").arg(pos);
    return false;
  }
  // Digits without a leading zero; false (and nothing read) when no digit stands here.
  bool Whole(long long& v) {
    // False without a fault means no digit stands here, false with one means the digits are bad.
    // Callers that allow an absent number look at fault to tell the two apart.
    if (!IsDigit(Peek())) return false;
    if (Peek() == '0') return Fail("leading zero");
    v = 0;
    while (IsDigit(Peek())) {
      v = v * 10 + (s[pos].unicode() - '0');
      // Tested after each digit, so v stays far inside long long and a number read here fits an
      // int.
      if (v > 1000000000LL) return Fail("number too large");
      ++pos;
    }
    return true;
  }
  // An index: an optional "-" and a whole number, never 0 or -0.
  bool Index(int& v) {
    const bool negative = Peek() == '-';
    if (negative) ++pos;
    long long w = 0;
    if (!Whole(w)) return Fail("an index must follow \"^\"");
    v = static_cast<int>(negative ? -w : w);
    return true;
  }
  // A coefficient: absent (1) or a whole number of at least 2.
  bool Coefficient(long long& v, bool& present) {
    v = 1;
    present = Whole(v);
    if (!fault.isEmpty()) return false;
    if (present && v < 2) return Fail("a coefficient of 1 is written");
    return true;
  }
  // Powers of distinct letters: letter "^" index, no index 0.
  bool Powers(Monomial& m, int& count, bool ordered) {
    count = 0;
    QChar last;
    while (IsLetter(Peek())) {
      const QChar letter = s[pos++];
      if (m.index.count(letter)) return Fail("a letter twice in one term");
      if (ordered && !last.isNull() && letter <= last) return Fail("letters out of order");
      last = letter;
      if (Peek() != '^') return Fail("a letter without \"^\"");
      ++pos;
      int v = 0;
      if (!Index(v)) return false;
      if (v == 0) return Fail("an index of 0");
      m.index[letter] = v;
      ++count;
    }
    return true;
  }
};

void Times(Monomial& into, const Monomial& f, int sign) {
  into.coefficient =
      sign > 0 ? Mul(into.coefficient, f.coefficient) : Div(into.coefficient, f.coefficient);
  for (const auto& [letter, v] : f.index) {
    into.index[letter] += sign * v;
    // An index that cancels is removed, as x is in x^5 ÷ x^5, because Monomials are compared by
    // their whole maps.
    if (into.index[letter] == 0) into.index.erase(letter);
  }
}

bool ReadFactor(const QString& text, Monomial& m, QString& fault) {
  Cursor c(text);
  long long outer = 1;
  bool outerPresent = false;
  // The comma expression stores the message in fault and then returns false.
  if (!c.Coefficient(outer, outerPresent)) return fault = c.fault, false;
  m = Monomial{};
  if (c.Peek() == '(') {
    ++c.pos;
    long long inner = 1;
    bool innerPresent = false;
    if (!c.Coefficient(inner, innerPresent)) return fault = c.fault, false;
    int count = 0;
    if (!c.Powers(m, count, false)) return fault = c.fault, false;
    if (count == 0) return fault = "a bracket without a letter", false;
    if (c.Peek() != ')') return fault = "a bracket not closed by \")^\"", false;
    ++c.pos;
    if (c.Peek() != '^') return fault = "a bracket not closed by \")^\"", false;
    ++c.pos;
    int q = 1;  // an empty outer index reads as 1; a 1 is never written out
    if (!c.AtEnd()) {
      if (!c.Index(q)) return fault = c.fault, false;
      if (q == 1) return fault = "an outer index of 1 written out", false;
    }
    // The outer index acts on the bracket's coefficient and indices, not on the number before it:
    // 3(2x^2)^3 is 3 times 8x^6, so 24x^6.
    m.coefficient = Pow(Ratio::Of(inner), q);
    for (auto& [letter, v] : m.index) v *= q;
    m.coefficient = Mul(m.coefficient, Ratio::Of(outer));
  } else {
    int count = 0;
    if (!c.Powers(m, count, false)) return fault = c.fault, false;
    if (count == 0 && !outerPresent) return fault = "an empty factor", false;
    m.coefficient = Ratio::Of(outer);
  }
  if (!c.AtEnd()) return fault = QString("unread text \"%1\"").arg(text.mid(c.pos)), false;
  // The bracket's own "^" counts too, so "(a^2b^3c^4)^2" with four is at the limit.
  if (text.count('^') > 4) return fault = "a factor with more than four \"^\"", false;
  return true;
}

}  // namespace

Ratio Ratio::Of(__int128 n, __int128 d) {
  // Moving the sign to the numerator and dividing by the gcd gives each value one form, which ==
  // relies on: 6/-4 becomes -6/4, then -3/2.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const __int128 g = Gcd(n, d);
  if (g > 1) {
    n /= g;
    d /= g;
  }
  return Ratio{n, d};
}

Reading ReadQuestion(const QString& text) {
  Reading r;
  const QStringList fields = text.split(' ');
  // Factors and the operators between them make an odd number of fields, five for three factors.
  if (fields.size() % 2 == 0 || fields.size() > 5) {
    r.fault = "blanks other than around an operator";
    return r;
  }
  for (int j = 0; j < fields.size(); j += 2) {
    Monomial f;
    if (fields[j].isEmpty()) {
      r.fault = "an empty factor or a stray blank";
      return r;
    }
    if (!ReadFactor(fields[j], f, r.fault)) return r;
    int sign = 1;
    if (j > 0) {
      const QString& op = fields[j - 1];
      if (op == "\u00F7")
        sign = -1;
      else if (op != "x") {
        r.fault = "an unknown operator \"" + op + "\"";
        return r;
      }
    }
    if (j == 0)
      r.value = f;
    else
      Times(r.value, f, sign);
  }
  r.factors = (fields.size() + 1) / 2;
  r.ok = true;
  return r;
}

Reading ReadAnswer(const QString& text) {
  Reading r;
  Cursor c(text);
  long long k = 1;
  const bool present = c.Whole(k);
  if (!c.fault.isEmpty()) {
    r.fault = c.fault;
    return r;
  }
  int count = 0;
  if (!c.Powers(r.value, count, true)) {
    r.fault = c.fault;
    return r;
  }
  if (!c.AtEnd()) {
    r.fault = QString("unread text \"%1\"").arg(text.mid(c.pos));
    return r;
  }
  if (count == 0 && !present) {
    r.fault = "an empty answer";
    return r;
  }
  // A bare "1" is a valid answer, so a 1 is refused only when letters follow.
  if (count > 0 && present && k < 2) {
    r.fault = "a coefficient 1 before a letter";
    return r;
  }
  if (count > 3) {
    r.fault = "more than three letters";
    return r;
  }
  r.value.coefficient = Ratio::Of(k);
  r.ok = true;
  return r;
}

QString Describe(const Monomial& m) {
  QString s = QString::number(static_cast<long long>(m.coefficient.num));
  if (m.coefficient.den != 1) s += "/" + QString::number(static_cast<long long>(m.coefficient.den));
  for (const auto& [letter, v] : m.index) s += QString(letter) + "^" + QString::number(v);
  return s;
}

}  // namespace indices_test
