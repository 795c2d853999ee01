/*
 * Reduces a question's text to a slope and a constant in exact fractions and checks a stated
 * answer against them. The Parser constructor splits the text into tokens; Question then reads an
 * expression on each side of the relation and subtracts the right from the left. Errors are not
 * thrown: the first message is kept and the read position jumps to the end, so the nested calls
 * unwind by themselves. CheckAnswer builds on this, comparing the root first and, for an
 * inequality, the sign and the truth of the question around the root.
 */
#include "EquationEvaluator.h"

#include <QRegularExpression>
#include <numeric>
#include <vector>

namespace equations_test {

// Normalizes every result so that equality can compare fields: 6/-4 becomes -6/4 and then -3/2,
// and zero becomes 0/1 because gcd(0, den) is den. The denominator must not be 0, and the products
// formed by the operators must fit a long long.
Rational MakeRational(long long num, long long den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const long long g = std::gcd(num < 0 ? -num : num, den);
  return g > 1 ? Rational{num / g, den / g} : Rational{num, den};
}

Rational operator+(Rational a, Rational b) {
  return MakeRational(a.num * b.den + b.num * a.den, a.den * b.den);
}
Rational operator-(Rational a, Rational b) { return a + Rational{-b.num, b.den}; }
Rational operator*(Rational a, Rational b) { return MakeRational(a.num * b.num, a.den * b.den); }
// The divisor must not be zero; Term and CheckAnswer test for that first. A negative divisor puts
// the minus in the denominator, and MakeRational moves it back up.
Rational operator/(Rational a, Rational b) { return MakeRational(a.num * b.den, a.den * b.num); }
bool operator==(Rational a, Rational b) { return a.num == b.num && a.den == b.den; }
// Cross-multiplying keeps the order because both denominators are positive.
bool operator<(Rational a, Rational b) { return a.num * b.den < b.num * a.den; }
QString ToText(Rational r) { return QString("%1/%2").arg(r.num).arg(r.den); }

namespace {

// A default token is the End marker. The integer and blankBefore flags exist for mixed numbers,
// which are recognized by a blank between two whole numbers.
struct Token {
  enum Kind { Number, X, Open, Close, Plus, Minus, Slash, Relation, End } kind = End;
  Rational value;
  bool integer = false;
  bool blankBefore = false;
  QString text;
};

// A linear value: a x + b.
struct Linear {
  Rational a, b;
};

// Recursive descent: Expression adds and subtracts terms, Term multiplies and divides factors, and
// Factor returns to Expression for a bracket. Division and juxtaposition rank equally and run from
// left to right, so "1/2 x" is (1/2)x and not 1/(2x).
class Parser {
 public:
  Parser(const QString& text, const QString& decimalSeparator) {
    bool blank = false;
    for (int i = 0; i < text.size();) {
      const QChar c = text[i];
      if (c == ' ') {
        blank = true;
        ++i;
        continue;
      }
      Token t;
      t.blankBefore = blank;
      blank = false;
      if (c.isDigit()) {
        long long num = 0, den = 1;
        while (i < text.size() && text[i].isDigit()) num = num * 10 + text[i++].digitValue();
        t.integer = true;
        // The separator belongs to the number only when a digit follows it. The digits then go on
        // building one integer: "12.8" becomes 128 over 10, reduced to 64/5.
        if (i + decimalSeparator.size() < text.size() &&
            text.mid(i, decimalSeparator.size()) == decimalSeparator &&
            text[i + decimalSeparator.size()].isDigit()) {
          i += decimalSeparator.size();
          t.integer = false;
          while (i < text.size() && text[i].isDigit()) {
            num = num * 10 + text[i++].digitValue();
            den *= 10;
          }
        }
        t.kind = Token::Number;
        t.value = MakeRational(num, den);
      } else {
        ++i;
        t.text = c;
        switch (c.unicode()) {
          case 'x':
            t.kind = Token::X;
            break;
          case '(':
            t.kind = Token::Open;
            break;
          case ')':
            t.kind = Token::Close;
            break;
          case '+':
            t.kind = Token::Plus;
            break;
          case '-':
          case 0x2013:
            t.kind = Token::Minus;
            break;
          case '/':
            t.kind = Token::Slash;
            break;
          case '=':
          case '<':
          case '>':
          case '#':
          case '^':
            t.kind = Token::Relation;
            break;
          default:
            // Returning here leaves the list without its End token, so Question has to look at
            // error_ before it calls Peek.
            Fail(QString("unexpected character '%1'").arg(c));
            return;
        }
      }
      tokens_.push_back(t);
    }
    // The closing End token is what Peek and Next stop at, so looking ahead needs no bounds checks
    // elsewhere.
    tokens_.push_back(Token{});
  }

  // For "3x + 4 = 2(7 – x)" the sides are (3, 4) and (-2, 14), which gives slope 5 and constant
  // -10.
  LinearQuestion Question() {
    LinearQuestion q;
    if (error_.isEmpty()) {
      const Linear left = Expression();
      if (Peek().kind != Token::Relation) Fail("no relation");
      q.relation = Next().text;
      const Linear right = Expression();
      if (Peek().kind != Token::End) Fail("text after the right-hand side");
      q.slope = left.a - right.a;
      q.constant = left.b - right.b;
    }
    q.ok = error_.isEmpty();
    q.error = error_;
    return q;
  }

 private:
  const Token& Peek(int ahead = 0) const {
    const std::size_t at = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[at];
  }
  const Token& Next() {
    const Token& t = Peek();
    if (pos_ < tokens_.size() - 1) ++pos_;
    return t;
  }
  // Only the first message is kept, since later ones would merely follow from it. Moving to the
  // End token stops the loops in Expression and Term.
  void Fail(const QString& why) {
    if (error_.isEmpty()) error_ = why;
    pos_ = tokens_.empty() ? 0 : tokens_.size() - 1;
  }

  // A minus may open an expression (after the relation, inside a bracket, at the start).
  Linear Expression() {
    Linear v;
    // The minus applies to the first term only, as a whole: "– 6 4/15" is read as 6 + 4/15 and
    // then negated to -94/15.
    if (Peek().kind == Token::Minus) {
      Next();
      const Linear t = Term();
      v = {Rational{} - t.a, Rational{} - t.b};
    } else {
      v = Term();
    }
    while (Peek().kind == Token::Plus || Peek().kind == Token::Minus) {
      const bool plus = Next().kind == Token::Plus;
      const Linear t = Term();
      v = plus ? Linear{v.a + t.a, v.b + t.b} : Linear{v.a - t.a, v.b - t.b};
    }
    return v;
  }

  Linear Term() {
    Linear v = Factor();
    for (;;) {
      const Token& t = Peek();
      if (t.kind == Token::Slash) {
        Next();
        const Linear d = Factor();
        // The divisor must be a nonzero number without x, or the result would not be linear. "(x +
        // 7)/5" passes and becomes slope 1/5 and constant 7/5.
        if (!(d.a == Rational{}) || d.b == Rational{}) {
          Fail("division by a term in x or by 0");
          return v;
        }
        v = {v.a / d.b, v.b / d.b};
      } else if (t.kind == Token::X || t.kind == Token::Open) {
        // The x or bracket has only been peeked at, so Factor still finds and consumes it.
        v = Product(v, Factor());
      } else {
        return v;
      }
    }
  }

  // At least one side must be free of x, so no square term is lost: 2 times (3x - 4) gives slope 6
  // and constant -8.
  Linear Product(const Linear& p, const Linear& q) {
    if (!(p.a == Rational{}) && !(q.a == Rational{})) Fail("a product of two terms in x");
    return {p.a * q.b + q.a * p.b, p.b * q.b};
  }

  Linear Factor() {
    const Token t = Next();
    switch (t.kind) {
      case Token::X:
        return {Rational{1, 1}, Rational{}};
      case Token::Open: {
        const Linear inner = Expression();
        if (Next().kind != Token::Close) Fail("unclosed bracket");
        return inner;
      }
      case Token::Number: {
        // A mixed number: a whole number, a blank, then a fraction of whole numbers.
        if (t.integer && Peek().kind == Token::Number && Peek().blankBefore && Peek().integer &&
            Peek(1).kind == Token::Slash && Peek(2).kind == Token::Number && Peek(2).integer) {
          const Rational n = Next().value;
          Next();
          const Rational d = Next().value;
          return {Rational{}, t.value + n / d};
        }
        // Two numbers that do not form a mixed number are refused, not multiplied like other
        // neighbouring factors.
        if (Peek().kind == Token::Number) Fail("two numbers side by side");
        return {Rational{}, t.value};
      }
      default:
        Fail(QString("unexpected '%1'").arg(t.text));
        return {};
    }
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  QString error_;
};

QString Reversed(const QString& sign) {
  if (sign == "<") return ">";
  if (sign == ">") return "<";
  if (sign == "#") return "^";
  if (sign == "^") return "#";
  return QString();
}

// Whether s relation 0 holds.
bool Holds(Rational s, const QString& relation) {
  const Rational zero;
  if (relation == "<") return s < zero;
  if (relation == ">") return zero < s;
  if (relation == "#") return !(zero < s);
  if (relation == "^") return !(s < zero);
  return s == zero;
}

}  // namespace

LinearQuestion ParseQuestion(const QString& text, const QString& decimalSeparator) {
  return Parser(text, decimalSeparator).Question();
}

bool ParseAnswer(const QString& text, const QString& decimalSeparator, Rational* value) {
  // The separator is escaped because an unescaped "." would match any character.
  const QRegularExpression form("^(-?)(\\d+)(?:" + QRegularExpression::escape(decimalSeparator) +
                                "(\\d{1,2}))?$");
  const auto m = form.match(text);
  if (!m.hasMatch() || text == "-0") return false;
  long long num = m.captured(2).toLongLong(), den = 1;
  // Trailing zeros do no harm: "2.50" becomes 250/100 and reduces to 5/2, the same value as "2.5".
  for (QChar d : m.captured(3)) {
    num = num * 10 + d.digitValue();
    den *= 10;
  }
  *value = MakeRational(m.captured(1).isEmpty() ? num : -num, den);
  return true;
}

QString CheckAnswer(const QString& question, const QString& questionSign, const QString& answer,
                    const QString& answerSign, const QString& decimalSeparator) {
  const LinearQuestion q = ParseQuestion(question, decimalSeparator);
  if (!q.ok) return "unreadable question: " + q.error;
  if (q.relation != questionSign) return "relation " + q.relation + ", expected " + questionSign;
  // This has to come before the root is computed, which divides by the slope.
  if (q.slope == Rational{}) return "no x in the question";
  Rational x;
  if (!ParseAnswer(answer, decimalSeparator, &x)) return "answer text \"" + answer + "\"";
  const Rational root = Rational{} - q.constant / q.slope;
  if (!(root == x)) return "the root is " + ToText(root);
  if (questionSign == "=") return QString();
  // Example: "5 – x > –7" has slope -1, constant 12 and root 12, so the answer must read x < 12.
  // At 11.5 the value is 1/2 and the question holds; at 12.5 it is -1/2 and it fails.
  const bool negative = q.slope < Rational{};
  const QString expected = negative ? Reversed(questionSign) : questionSign;
  if (answerSign != expected) return "answer sign " + answerSign + ", expected " + expected;
  // The answer x < a (or x <= a) claims the question holds just below a and fails just above.
  const bool below = answerSign == "<" || answerSign == "#";
  // A linear function changes sign only at its root, so one point on each side decides for the
  // whole side.
  const Rational half{1, 2};
  const auto f = [&](Rational at) { return q.slope * at + q.constant; };
  if (Holds(f(x - half), questionSign) != below || Holds(f(x + half), questionSign) == below)
    return "the question does not hold on the side the answer names";
  // At the root the value is exactly 0, so "#" and "^" hold there while "<" and ">" do not.
  if (Holds(f(x), questionSign) != (answerSign == "#" || answerSign == "^"))
    return "the boundary disagrees with the answer's strictness";
  return QString();
}

}  // namespace equations_test
