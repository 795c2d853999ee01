/*
 * Works out coded fraction questions and answers exactly, where a number is written whole/num/den.
 * EvaluateQuestion splits the text at blanks, has ReadTerm decode each term, and turns terms,
 * brackets and operators into tokens for Parser, which computes the value by recursive descent.
 * ReadAnswer decodes a single number with a stricter pattern of its own. Errors travel as text in
 * a QString passed by reference together with an empty optional, so each caller has to test the
 * result before using it.
 */
#include "CodedEvaluator.h"

#include <QRegularExpression>
#include <cstdlib>
#include <optional>

namespace fraction_tests {

long long GcdOf(long long a, long long b) {
  a = std::llabs(a);
  b = std::llabs(b);
  while (b) {
    const long long t = a % b;
    a = b;
    b = t;
  }
  return a;
}

Rational::Rational(long long num, long long den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // Reduces to lowest terms with the sign on n, so 4/-6 becomes -2/3. Zero ends as 0/1 whatever
  // its denominator.
  const long long g = GcdOf(num, den);
  n = g ? num / g : num;
  d = g ? den / g : den;
  if (n == 0) d = 1;
}

QString Rational::ToString() const { return QString("%1/%2").arg(n).arg(d); }

Rational Term::Value() const {
  // The sign covers the whole mixed number: a negative 2/1/3 is (2 * 3 + 1)/3 = 7/3 and then -7/3,
  // not -2 plus 1/3.
  const Rational magnitude(whole * den + num, den);
  return negative ? Rational(-magnitude.n, magnitude.d) : magnitude;
}

namespace {

const QChar kEnDash(0x2013);

Rational Add(const Rational& a, const Rational& b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
Rational Sub(const Rational& a, const Rational& b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
Rational Mul(const Rational& a, const Rational& b) { return {a.n * b.n, a.d * b.d}; }

// A question term: brackets, an en dash, the whole field, then "/num/den" (both empty in 2//).
std::optional<Term> ReadTerm(const QString& text, QString& error) {
  // A part is either empty or starts with 1 to 9, which rules out leading zeros and a zero
  // denominator. The dash has to follow the opening brackets, so "(–1/2/3" is read but a minus in
  // front of a bracket is not.
  static const QRegularExpression re(
      QStringLiteral("^(\\(*)(\u2013?)(|[1-9]\\d*)/(|[1-9]\\d*)/(|[1-9]\\d*)(\\)*)$"));
  const auto m = re.match(text);
  if (!m.hasMatch()) {
    error = "term \"" + text + "\" is not coded";
    return std::nullopt;
  }
  Term t;
  t.opens = m.captured(1).size();
  t.negative = !m.captured(2).isEmpty();
  t.wholeText = m.captured(3);
  t.whole = t.wholeText.toLongLong();
  t.closes = m.captured(6).size();
  const QString num = m.captured(4), den = m.captured(5);
  // The pattern lets any part be empty, so this refuses "2/3/", which lacks a denominator, and
  // "//", which holds no number. "2//" and "/3/4" pass.
  if (num.isEmpty() != den.isEmpty() || (num.isEmpty() && t.wholeText.isEmpty())) {
    error = "term \"" + text + "\" has a part missing";
    return std::nullopt;
  }
  // A whole-only term leaves num and den at the initial values Term gives them, and Value computes
  // with those.
  t.wholeOnly = num.isEmpty();
  if (!t.wholeOnly) {
    t.num = num.toLongLong();
    t.den = den.toLongLong();
  }
  return t;
}

// Recursive descent over the terms and operators, x and ÷ binding tighter than + and –.
class Parser {
 public:
  enum class Kind { Open, Close, Number, Op };
  struct Token {
    Kind kind;
    Rational value;
    QString op;
  };
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::optional<Rational> Whole(QString& error) {
    auto v = Sum(error);
    // Terms and operators alternate in the tokens and Sum takes every operator it can, so a token
    // left over can only be a closing bracket.
    if (v && pos_ != tokens_.size()) {
      error = "unpaired closing bracket";
      return std::nullopt;
    }
    return v;
  }

 private:
  const Token* Peek() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }

  std::optional<Rational> Sum(QString& error) {
    // Taking a full Product on each side gives x and ÷ their precedence: 1/2 – 1/3 x 1/4 is 1/2 –
    // 1/12 = 5/12.
    auto left = Product(error);
    while (left && Peek() && Peek()->kind == Kind::Op &&
           (Peek()->op == "+" || Peek()->op == QString(kEnDash))) {
      const bool plus = tokens_[pos_++].op == "+";
      const auto right = Product(error);
      if (!right) return std::nullopt;
      left = plus ? Add(*left, *right) : Sub(*left, *right);
    }
    return left;
  }

  std::optional<Rational> Product(QString& error) {
    auto left = Factor(error);
    while (left && Peek() && Peek()->kind == Kind::Op &&
           (Peek()->op == "x" || Peek()->op == "\u00F7")) {
      const bool times = tokens_[pos_++].op == "x";
      const auto right = Factor(error);
      if (!right) return std::nullopt;
      // ReadTerm accepts no zero term, but a bracket such as (/1/3 – /1/3) can still come to zero.
      // The test must come before the divisor is turned over, since its numerator becomes the
      // denominator.
      if (!times && right->n == 0) {
        error = "division by zero";
        return std::nullopt;
      }
      left = times ? Mul(*left, *right) : Mul(*left, Rational(right->d, right->n));
    }
    return left;
  }

  std::optional<Rational> Factor(QString& error) {
    const Token* t = Peek();
    if (!t) {
      error = "expression ends early";
      return std::nullopt;
    }
    // The token is consumed before its kind is known. For an opening bracket, Sum then starts on
    // the first token inside and stops at the closing one, which is consumed below.
    ++pos_;
    if (t->kind == Kind::Number) return t->value;
    if (t->kind == Kind::Open) {
      auto inside = Sum(error);
      if (!inside) return std::nullopt;
      if (!Peek() || Peek()->kind != Kind::Close) {
        error = "unpaired opening bracket";
        return std::nullopt;
      }
      ++pos_;
      return inside;
    }
    error = "operator or bracket out of place";
    return std::nullopt;
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

}  // namespace

Reading EvaluateQuestion(const QString& question) {
  Reading r;
  const QStringList fields = question.split(QLatin1Char(' '));
  // Terms stand at even places and operators at odd ones, so a valid count is 1, 3 or 5, meaning
  // at most three terms. split keeps empty fields, so a doubled blank is refused here or by the
  // checks in the loop.
  if (fields.size() % 2 == 0 || fields.size() > 5) {
    r.error = "the question does not split into terms and operators";
    return r;
  }
  std::vector<Parser::Token> tokens;
  for (int i = 0; i < fields.size(); ++i) {
    if (i % 2 == 1) {
      static const QStringList ops = {"+", QString(kEnDash), "x", "\u00F7"};
      if (!ops.contains(fields[i])) {
        r.error = "\"" + fields[i] + "\" is no operator";
        return r;
      }
      r.operators.push_back(fields[i]);
      tokens.push_back({Parser::Kind::Op, {}, fields[i]});
      continue;
    }
    const auto term = ReadTerm(fields[i], r.error);
    if (!term) return r;
    r.terms.push_back(*term);
    // Brackets are written onto the terms themselves, so they become separate tokens around the
    // number, in the order the parser expects.
    for (int k = 0; k < term->opens; ++k) tokens.push_back({Parser::Kind::Open, {}, {}});
    tokens.push_back({Parser::Kind::Number, term->Value(), {}});
    for (int k = 0; k < term->closes; ++k) tokens.push_back({Parser::Kind::Close, {}, {}});
  }
  const auto value = Parser(std::move(tokens)).Whole(r.error);
  if (!value) return r;
  r.value = *value;
  r.ok = true;
  return r;
}

Reading ReadAnswer(const QString& answer) {
  Reading r;
  // Unlike a question term, an answer takes a hyphen-minus, no brackets, and a whole number
  // without slashes. "0" is allowed alone but not as the whole part of a mixed number, and "-0"
  // fits the pattern, so it is refused separately.
  static const QRegularExpression re(
      QStringLiteral("^(-?)(?:(0|[1-9]\\d*)|(|[1-9]\\d*)/([1-9]\\d*)/([1-9]\\d*))$"));
  const auto m = re.match(answer);
  if (!m.hasMatch() || answer == "-0") {
    r.error = "answer \"" + answer + "\" is not coded";
    return r;
  }
  Term t;
  t.negative = !m.captured(1).isEmpty();
  // The second group is filled only when the whole-number form matched, so it tells the two forms
  // apart.
  t.wholeOnly = !m.captured(2).isEmpty();
  t.wholeText = t.wholeOnly ? m.captured(2) : m.captured(3);
  t.whole = t.wholeText.toLongLong();
  if (!t.wholeOnly) {
    t.num = m.captured(4).toLongLong();
    t.den = m.captured(5).toLongLong();
  }
  // The term keeps the numbers as written while r.value is reduced, so an answer "/2/4" has the
  // value 1/2 but can still be told from "/1/2".
  r.terms.push_back(t);
  r.value = t.Value();
  r.ok = true;
  return r;
}

}  // namespace fraction_tests
