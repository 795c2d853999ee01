/*
 * Text goes in as drawn and comes out as exact numbers. ReadQuestion and ReadAnswer sort recorded
 * string calls into numerators, denominators and the rest, Reader turns one text into a Poly, and
 * Evaluate puts rationals in place of its letters. QuestionValue and AnswerValue chain these
 * steps, so two displays can be compared at a point without rounding. A failure travels as an
 * empty optional or a filled fault string, to be tested before the other fields are used. A parsed
 * Poly holds no zero coefficients, so zero is the empty map.
 */
#include "FractionEvaluator.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <stdexcept>

namespace algfrac_test {

namespace {

using Call = platform::RecordingGraphics::Call;

const QChar kDash(0x2013);

long long Gcd(long long a, long long b) { return std::gcd(std::llabs(a), std::llabs(b)); }

// Cross products in 128 bits, then brought back after reduction.
Rational Make(__int128 num, __int128 den) {
  if (den == 0) throw std::domain_error("division by zero");
  if (den < 0) num = -num, den = -den;
  __int128 a = num < 0 ? -num : num, b = den;
  // Euclid's steps on the sizes. A zero numerator leaves a equal to den, so 0/12 comes out as 0/1.
  while (b != 0) {
    const __int128 t = a % b;
    a = b;
    b = t;
  }
  if (a > 1) num /= a, den /= a;
  // Narrowing comes last, since the cross products can exceed 64 bits before the common divisor is
  // taken out.
  return Rational(static_cast<long long>(num), static_cast<long long>(den));
}

// A recursive-descent reader over one text.
class Reader {
 public:
  explicit Reader(const QString& text) : s_(text) {}
  // A readable beginning is not enough: after trailing blanks the position must be the end. An
  // empty text fails too, because a term needs at least one factor.
  std::optional<Poly> Read(QString* error) {
    Poly p;
    if (!Expression(p) || (Blanks(), pos_ != s_.size())) {
      if (error) *error = QString("cannot read \"%1\" at %2").arg(s_).arg(pos_);
      return std::nullopt;
    }
    return p;
  }

 private:
  void Blanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  QChar Peek() {
    Blanks();
    return pos_ < s_.size() ? s_[pos_] : QChar();
  }
  // Dropping a coefficient that reaches 0 keeps equal polynomials equal as maps: p - p leaves no
  // entry for p.
  static void Add(Poly& to, const Poly& p, long long sign) {
    for (const auto& [k, c] : p) {
      to[k] += sign * c;
      if (to[k] == 0) to.erase(k);
    }
  }
  static Poly Times(const Poly& a, const Poly& b) {
    Poly r;
    for (const auto& [ka, ca] : a)
      for (const auto& [kb, cb] : b) {
        // Sorting the joined letters gives one key per monomial. In (y + 3)(y - 3) the two y terms
        // meet under "y", add to 0 and vanish.
        std::string k = ka + kb;
        std::sort(k.begin(), k.end());
        r[k] += ca * cb;
        if (r[k] == 0) r.erase(k);
      }
    return r;
  }
  // Adds into out, which the callers pass in empty. The leading sign covers the first term alone,
  // so -p + q is (-p) + q. An en dash between terms ends the loop, and the text is then refused.
  bool Expression(Poly& out) {
    long long sign = 1;
    if (Peek() == '-' || Peek() == kDash) sign = -1, ++pos_;
    Poly t;
    if (!Term(t)) return false;
    Add(out, t, sign);
    while (Peek() == '+' || Peek() == '-') {
      sign = Peek() == '+' ? 1 : -1;
      ++pos_;
      Poly u;
      if (!Term(u)) return false;
      Add(out, u, sign);
    }
    return true;
  }
  // Multiplies neighbouring factors until a character starts none: in 4(2y + 3) the 4 meets the
  // bracket's polynomial and gives 8y + 12. A number 0 is the empty polynomial and makes the
  // product zero.
  bool Term(Poly& out) {
    Poly product{{"", 1}};
    bool any = false;
    for (;;) {
      const QChar c = Peek();
      Poly f;
      if (c.isDigit()) {
        long long v = 0;
        while (pos_ < s_.size() && s_[pos_].isDigit()) v = v * 10 + s_[pos_++].digitValue();
        if (v != 0) f[""] = v;
      } else if (c >= 'a' && c <= 'z') {
        f[std::string(1, char(c.unicode()))] = 1;
        ++pos_;
      } else if (c == '(') {
        ++pos_;
        if (!Expression(f) || Peek() != ')') return false;
        ++pos_;
      } else {
        break;
      }
      product = Times(product, f);
      any = true;
    }
    out = product;
    return any;
  }
  QString s_;
  int pos_ = 0;
};

// Coefficients by degree of a polynomial in at most one letter.
std::vector<Rational> ByDegree(const Poly& p) {
  // The length of a key is its degree, so 2y + 3 becomes {3, 2}. Trimming leaves a nonzero top
  // entry, which Remainder divides by.
  std::vector<Rational> c;
  for (const auto& [k, v] : p) {
    if (c.size() <= k.size()) c.resize(k.size() + 1);
    c[k.size()] = c[k.size()] + Rational(v);
  }
  while (!c.empty() && c.back().IsZero()) c.pop_back();
  return c;
}

// The remainder of a divided by b (b not zero), both by degree.
std::vector<Rational> Remainder(std::vector<Rational> a, const std::vector<Rational>& b) {
  // Each round cancels the leading term of a. For {6, 5, 1} by {2, 1}, f = 1 leaves {6, 3}, then f
  // = 3 leaves nothing, so y + 2 divides the square y² + 5y + 6 exactly.
  while (a.size() >= b.size()) {
    const Rational f = a.back() / b.back();
    const size_t shift = a.size() - b.size();
    for (size_t i = 0; i < b.size(); ++i) a[i + shift] = a[i + shift] - f * b[i];
    a.pop_back();
    while (!a.empty() && a.back().IsZero()) a.pop_back();
  }
  return a;
}

std::vector<Call> Sorted(std::vector<Call> calls) {
  std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.x < b.x; });
  return calls;
}

std::optional<Rational> Value(const QString& text, const QMap<QChar, Rational>& at) {
  const auto p = ParsePoly(text);
  if (!p) return std::nullopt;
  return Evaluate(*p, at);
}

}  // namespace

// Zero is reduced to 0/1 and the sign moves to the numerator, so operator== can compare the two
// fields directly.
Rational::Rational(long long num, long long den) : num_(num), den_(den) {
  if (den_ == 0) throw std::domain_error("zero denominator");
  if (den_ < 0) num_ = -num_, den_ = -den_;
  const long long g = Gcd(num_, den_);
  if (g > 1) num_ /= g, den_ /= g;
}
Rational Rational::operator+(const Rational& o) const {
  return Make(__int128(num_) * o.den_ + __int128(o.num_) * den_, __int128(den_) * o.den_);
}
Rational Rational::operator-(const Rational& o) const { return *this + (-o); }
Rational Rational::operator*(const Rational& o) const {
  return Make(__int128(num_) * o.num_, __int128(den_) * o.den_);
}
Rational Rational::operator/(const Rational& o) const {
  return Make(__int128(num_) * o.den_, __int128(den_) * o.num_);
}
std::string Rational::Text() const {
  return den_ == 1 ? std::to_string(num_) : std::to_string(num_) + "/" + std::to_string(den_);
}

std::optional<Poly> ParsePoly(const QString& text, QString* error) {
  return Reader(text).Read(error);
}

Rational Evaluate(const Poly& p, const QMap<QChar, Rational>& at) {
  Rational sum;
  for (const auto& [k, c] : p) {
    Rational term(c);
    for (char letter : k) term = term * at.value(QChar(letter), Rational(1));
    sum = sum + term;
  }
  return sum;
}

long long Content(const Poly& p) {
  long long g = 0;
  for (const auto& [k, c] : p) g = Gcd(g, c);
  return g;
}

QString Letters(const Poly& p) {
  std::set<char> letters;
  for (const auto& [k, c] : p) letters.insert(k.begin(), k.end());
  QString s;
  for (char c : letters) s += QChar(c);
  return s;
}

// First looks for a letter found in every term of both, such as p in 3pq and 9p. With a single
// letter overall it goes on to factors like y + 3, which that test cannot see.
bool ShareLetterFactor(const Poly& numerator, const Poly& denominator) {
  if (numerator.empty() || denominator.empty()) return false;
  const auto inEveryTerm = [](const Poly& p, char letter) {
    return std::all_of(p.begin(), p.end(), [letter](const auto& term) {
      return term.first.find(letter) != std::string::npos;
    });
  };
  const QString all = Letters(numerator) + Letters(denominator);
  for (QChar c : all)
    if (inEveryTerm(numerator, char(c.unicode())) && inEveryTerm(denominator, char(c.unicode())))
      return true;
  if (std::set<QChar>(all.begin(), all.end()).size() != 1) return false;
  // In one letter: Euclid's algorithm; a common factor leaves a gcd of degree 1 or more.
  std::vector<Rational> a = ByDegree(numerator), b = ByDegree(denominator);
  // For 2y + 6 and y + 3 the first remainder is empty and a ends as {3, 1}, size 2: a shared
  // factor. For y + 1 and 2 it ends as the constant {2}. If a has the lower degree, the first
  // round just exchanges the two.
  while (!b.empty()) {
    std::vector<Rational> r = Remainder(a, b);
    a = b;
    b = r;
  }
  return a.size() > 1;
}

ShownQuestion ReadQuestion(const platform::RecordingGraphics& g) {
  ShownQuestion q;
  std::vector<Call> nums, dens;
  for (const Call& c : g.Strings()) {
    if (c.size == 9 && c.underline)
      nums.push_back(c);
    else if (c.size == 9)
      dens.push_back(c);
    else if (c.text.startsWith("  "))
      q.op = c.text.trimmed();
  }
  if (nums.size() != 2 || dens.size() != 2 || q.op.isEmpty()) {
    q.fault = QString("drawn: %1").arg(g.Texts().join(" | "));
    return q;
  }
  // Left-to-right order pairs each numerator with its own denominator, whatever order they were
  // drawn in.
  nums = Sorted(nums);
  dens = Sorted(dens);
  q.first = {nums[0].text, dens[0].text, nums[0], dens[0]};
  q.second = {nums[1].text, dens[1].text, nums[1], dens[1]};
  return q;
}

ShownAnswer ReadAnswer(const platform::RecordingGraphics& g) {
  ShownAnswer a;
  std::vector<Call> nums, dens, plain;
  for (const Call& c : g.Strings()) {
    if (c.size == 9 && c.underline)
      nums.push_back(c);
    else if (c.size == 9)
      dens.push_back(c);
    else
      plain.push_back(c);
  }
  if (nums.empty() && dens.empty() && plain.size() == 1) {
    a.alone = plain[0].text;
    return a;
  }
  if (nums.size() != 1 || dens.size() != 1 || plain.size() > 1) {
    a.fault = QString("drawn: %1").arg(g.Texts().join(" | "));
    return a;
  }
  a.hasFraction = true;
  a.fraction = {nums[0].text, dens[0].text, nums[0], dens[0]};
  if (!plain.empty()) {
    a.prefix = plain[0].text;
    a.prefixCall = plain[0];
  }
  return a;
}

std::optional<Rational> QuestionValue(const ShownQuestion& q, const QMap<QChar, Rational>& at) {
  const auto n1 = Value(q.first.numerator, at), d1 = Value(q.first.denominator, at);
  const auto n2 = Value(q.second.numerator, at), d2 = Value(q.second.denominator, at);
  if (!n1 || !d1 || !n2 || !d2) return std::nullopt;
  // A part that vanishes makes the question undefined once its factor cancels.
  if (n1->IsZero() || d1->IsZero() || n2->IsZero() || d2->IsZero()) return std::nullopt;
  // The four parts are nonzero by now, so none of these divisions can throw, f1 / f2 included.
  const Rational f1 = *n1 / *d1, f2 = *n2 / *d2;
  if (q.op == "+") return f1 + f2;
  if (q.op == QString(kDash)) return f1 - f2;
  if (q.op == "x") return f1 * f2;
  if (q.op == QString(QChar(0x00F7))) return f1 / f2;
  return std::nullopt;
}

std::optional<Rational> AnswerValue(const ShownAnswer& a, const QMap<QChar, Rational>& at) {
  if (!a.hasFraction) return a.fault.isEmpty() ? Value(a.alone, at) : std::nullopt;
  const auto n = Value(a.fraction.numerator, at), d = Value(a.fraction.denominator, at);
  if (!n || !d || d->IsZero()) return std::nullopt;
  const Rational f = *n / *d;
  if (a.prefix.isEmpty()) return f;
  if (a.prefix == QString(kDash) + " ") return -f;
  bool ok = false;
  const int whole = a.prefix.toInt(&ok);
  // A whole part of 0 is refused. Prefix -2 with fraction 1/3 must give -2 - 1/3 = -7/3, not -5/3.
  if (!ok || whole == 0) return std::nullopt;
  // A mixed number: its sign stands for the whole of it.
  return whole > 0 ? Rational(whole) + f : Rational(whole) - f;
}

QString TextFault(const QString& text) {
  const QString t = text.trimmed();
  static const QRegularExpression avoided("[elo]");
  // A digit before the 1 makes it part of a longer number, so 11p passes while 1p does not.
  static const QRegularExpression one("(^|[^0-9])1[a-z]");
  static const QRegularExpression negZero("-0");
  static const QRegularExpression doubled("[-+\u2013] *[-+\u2013]");
  if (avoided.match(t).hasMatch()) return "a letter e, l or o";
  if (one.match(t).hasMatch()) return "a coefficient 1 before a letter";
  if (negZero.match(t).hasMatch()) return "-0";
  if (doubled.match(t).hasMatch()) return "two signs in a row";
  if (t.contains("  ")) return "two blanks inside";
  for (int i = 0; i < t.size(); ++i) {
    if (t[i] != '-') continue;
    const bool leading = i == 0;
    // 6y - 5 passes; 6y -5 and 4(-y do not.
    const bool between = i > 0 && i + 1 < t.size() && t[i - 1] == ' ' && t[i + 1] == ' ';
    if (!leading && !between) return "a minus not between blanks";
  }
  return {};
}

double CentreOffset(const ShownFraction& f) {
  return (f.den.x + f.den.w / 2) - (f.num.x + f.num.w / 2);
}

// One pixel of slack at either end: a numerator from 10 to 30 spans a denominator from 9 to 31,
// but not one starting at 8.
bool BarSpans(const ShownFraction& f) {
  return f.num.x <= f.den.x + 1 && f.num.x + f.num.w + 1 >= f.den.x + f.den.w;
}

}  // namespace algfrac_test
