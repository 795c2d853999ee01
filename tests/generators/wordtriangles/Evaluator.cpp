/*
 * Works out the answer to a generated triangle question from its wording alone and checks the
 * answer text against it. CheckAnswer sends the question either to Lettered, which solves a
 * triangle from its vertex letters, or to the member's own entry in WordSolvers; both read numbers
 * through a Reader and return a Worked. ParseAnswer then turns the answer text into a Shown, and
 * Matches compares it with the value at the decimals its rule allows, before the range is checked.
 * Ratios and roots stay in whole numbers, and only trigonometry uses long double. Reading and
 * parsing follow the current Module1::DecPt, and a reading error is reported before the answer is
 * looked at.
 */
#include "Evaluator.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "model/Module1.h"

namespace triangles_test {

namespace {

using Int = __int128;

// Zero or a negative k gives 1. The 128-bit result leaves room for the squares and cross products
// built from these powers.
Int Pow10(int k) {
  Int p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

// A number read from a question: num / 10^scale, exactly.
struct Dec {
  // The digits without their separator, and how many of them stood after it: 12.5 is num 125 with
  // scale 1.
  Int num = 0;
  int scale = 0;
  long double Real() const { return (long double)num / (long double)Pow10(scale); }
};

// An answer worked out here: a ratio of whole numbers, the square root of one, or (where
// trigonometry enters) a long double.
struct Value {
  enum Kind { Rational, Root, Real } kind = Real;
  // For a Root these are the fraction under the root sign, not the root itself: 5 / 2 stands for
  // the square root of 2.5. A Real ignores both.
  Int num = 0, den = 1;
  long double real = 0;
  // Used for messages and range checks; the comparison of digits works on num and den instead.
  long double Approx() const {
    const long double q = (long double)num / (long double)den;
    return kind == Rational ? q : kind == Root ? std::sqrt(q) : real;
  }
};

Value RealValue(long double v) { return {Value::Real, 0, 1, v}; }
// The square root of a sum of signed squares of numbers read from the question.
Value RootOf(std::initializer_list<std::pair<Int, Dec>> terms) {
  // The terms are first brought to the largest number of decimals among them, so that they can be
  // added as whole numbers. With 1.5 and 2 the scale is 1, the terms become 15 and 20, and 225 +
  // 400 = 625 over 100 is the square of 2.5.
  int scale = 0;
  for (const auto& t : terms) scale = std::max(scale, t.second.scale);
  Int num = 0;
  for (const auto& [factor, d] : terms) {
    const Int widened = d.num * Pow10(scale - d.scale);
    num += factor * widened * widened;
  }
  // Squaring a number with this scale doubles its decimals, hence the power of 2 * scale.
  return {Value::Root, num, Pow10(2 * scale), 0};
}
// Dividing two scaled numbers swaps their powers of ten: 1.5 / 2 becomes 15 * 1 over 2 * 10, that
// is 15 / 20. The fraction is not reduced, which the later cross multiplication does not need.
Value Ratio(Dec a, Dec b) {
  return {Value::Rational, a.num * Pow10(b.scale), b.num * Pow10(a.scale), 0};
}

// Compares the value with a threshold t: -1 below, 0 equal or too close to tell, 1 above.
int Compare(const Value& v, long double t) {
  // The threshold is cut to a whole number for the exact kinds, so pass only whole thresholds, as
  // AllowedDecimals does with 1, 10 and 100.
  const Int ti = Int(t);
  switch (v.kind) {
    case Value::Rational:
      // Multiplying across avoids a division and its rounding; it relies on a positive
      // denominator.
      return v.num < ti * v.den ? -1 : v.num > ti * v.den ? 1 : 0;
    case Value::Root:
      // Both sides are squared to get rid of the root, which keeps the order because the threshold
      // is not negative.
      return v.num < ti * ti * v.den ? -1 : v.num > ti * ti * v.den ? 1 : 0;
    default:
      return std::fabs(v.real - t) < 1e-9L ? 0 : v.real < t ? -1 : 1;
  }
}

// The whole numbers the value may show as at k decimals, scaled by 10^k: its rounding, half away
// from zero, and for a long double at a tie (or too close to tell) both neighbours.
std::vector<Int> Rounded(const Value& v, int k) {
  const Int p = Pow10(k);
  switch (v.kind) {
    case Value::Rational:
      // Adds a half and cuts off, all in whole numbers. For 2 / 3 at two decimals this is (400 +
      // 3) / 6 = 67, that is .67.
      return {(2 * v.num * p + v.den) / (2 * v.den)};
    case Value::Root: {
      // The floating-point root is only a first guess, which the two loops below then correct
      // exactly.
      Int t =
          Int(std::llround(std::sqrt((long double)v.num / (long double)v.den) * (long double)p));
      // The right t satisfies (2t - 1)² den <= target < (2t + 1)² den, which says that the scaled
      // root lies within half a unit of t. For the root of 2 at two decimals the target is 80000,
      // and 141 fits because 281² = 78961 and 283² = 80089.
      const Int target = 4 * v.num * p * p;
      while ((2 * t + 1) * (2 * t + 1) * v.den <= target) ++t;
      while (t > 0 && (2 * t - 1) * (2 * t - 1) * v.den > target) --t;
      return {t};
    }
    default: {
      const long double x = v.real * (long double)p;
      const long double below = std::floor(x);
      // So close to a half, the generator's double may have fallen on either side, so both
      // neighbours are accepted.
      if (std::fabs(x - below - 0.5L) < 1e-6L) return {Int(below), Int(below) + 1};
      return {Int(std::floor(x + 0.5L))};
    }
  }
}

// How many decimals an answer takes.
enum class Rule {
  Two,        // "#,###.##" always
  One,        // an angle, "#,###.#"
  Four,       // a sine or cosine ratio, "#,###.####"
  Size,       // below 1 four, below 10 three, else two
  SizeTo100,  // as Size, but from 100 one
  Tangent,    // above 10 two, above 1 three, else four
};

std::vector<int> AllowedDecimals(Rule rule, const Value& v) {
  // A value on a boundary may take either side's decimals: the generator decides on a double.
  const bool upTo1 = Compare(v, 1) <= 0, from1 = Compare(v, 1) >= 0;
  // On a boundary both flags of a pair are true, so both decimal counts are offered.
  const bool upTo10 = Compare(v, 10) <= 0, from10 = Compare(v, 10) >= 0;
  const bool upTo100 = Compare(v, 100) <= 0, from100 = Compare(v, 100) >= 0;
  std::vector<int> out;
  const auto addIf = [&](bool on, int k) {
    if (on) out.push_back(k);
  };
  switch (rule) {
    case Rule::Two:
      return {2};
    case Rule::One:
      return {1};
    case Rule::Four:
      return {4};
    case Rule::Size:
    case Rule::Tangent:  // differs from Size only at exactly 1 and 10, where both are allowed
      // The result is {4} for .5, {4, 3} for exactly 1, {3} for 5, {3, 2} for exactly 10 and {2}
      // for 25.
      addIf(upTo1, 4);
      addIf(from1 && upTo10, 3);
      addIf(from10, 2);
      return out;
    case Rule::SizeTo100:
      addIf(upTo1, 4);
      addIf(from1 && upTo10, 3);
      addIf(from10 && upTo100, 2);
      // Exactly 100 gives {2, 1}, and larger values one decimal.
      addIf(from100, 1);
      return out;
  }
  return out;
}

// One answer text: digits (the whole part left out below 1), the system separator and
// decimals without a trailing zero, then the unit.
struct Shown {
  // The text .8 becomes scaled 8 with decimals 1. The whole number is what Matches compares; value
  // serves the range checks.
  Int scaled = 0;
  int decimals = 0;
  long double value = 0;
};

// On failure the result is empty and error says why; on success error is left alone.
std::optional<Shown> ParseAnswer(const QString& text, const QString& unit, std::string& error) {
  static std::map<QString, QRegularExpression> patterns;  // by separator and unit
  // The separator is part of the key because it is written into the pattern and can change between
  // calls.
  const QString key = Module1::DecPt + "|" + unit;
  auto found = patterns.find(key);
  if (found == patterns.end())
    found =
        patterns
            .emplace(key,
                     QRegularExpression("^(\\d*)(?:" + QRegularExpression::escape(Module1::DecPt) +
                                        "(\\d+))?" + QRegularExpression::escape(unit) + "$"))
            .first;
  const auto m = found->second.match(text);
  // Both groups of digits are optional in the pattern, so a bare unit would match it; the second
  // condition turns that down.
  if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty())) {
    error = "answer \"" + text.toStdString() + "\" is not a trimmed number and \"" +
            unit.toStdString() + "\"";
    return std::nullopt;
  }
  const QString decimals = m.captured(2);
  // Rejects both 2.50 and 3.0, since a shown number has to be trimmed.
  if (decimals.endsWith('0')) {
    error = "answer \"" + text.toStdString() + "\" keeps a trailing zero";
    return std::nullopt;
  }
  if (m.captured(1).size() > 1 && m.captured(1).startsWith('0')) {
    error = "answer \"" + text.toStdString() + "\" has a leading zero";
    return std::nullopt;
  }
  Shown s;
  s.decimals = int(decimals.size());
  // An empty group converts to 0, so .8 gives 0 * 10 + 8 = 8, while 17.32 gives 17 * 100 + 32 =
  // 1732.
  s.scaled = Int(m.captured(1).toLongLong()) * Pow10(s.decimals) + Int(decimals.toLongLong());
  s.value = (long double)s.scaled / (long double)Pow10(s.decimals);
  return s;
}

// It is enough that one allowed decimal count gives the shown digits.
bool Matches(const Shown& shown, const Value& v, Rule rule) {
  for (int k : AllowedDecimals(rule, v)) {
    // With more digits than k the text cannot be a rounding to k decimals. With fewer, the trimmed
    // zeros are put back below: 10 at two decimals becomes 1000.
    if (shown.decimals > k) continue;
    const Int scaled = shown.scaled * Pow10(k - shown.decimals);
    for (Int t : Rounded(v, k))
      if (t == scaled) return true;
  }
  return false;
}

// A number of a question: digits with at most one decimal separator, the system's, as every
// number of a sum is written.
QString NumberPattern() {
  // The last part forbids a digit right after the match, so that the pattern cannot settle for the
  // front part of a longer number. It holds exactly one capturing group, on which Reader::Get
  // relies.
  return "(\\d+(?:" + QRegularExpression::escape(Module1::DecPt) + "\\d+)?)(?![\\d])";
}

// The value of a number the pattern above matched.
Dec ReadDec(const QString& text) {
  // Searching for an empty separator would report position 0, so that case is treated as a number
  // without decimals.
  const qsizetype point = Module1::DecPt.isEmpty() ? -1 : text.indexOf(Module1::DecPt);
  Dec d;
  d.scale = point < 0 ? 0 : int(text.size() - point - Module1::DecPt.size());
  d.num = Int(
      (point < 0 ? text : text.left(point) + text.mid(point + Module1::DecPt.size())).toLongLong());
  return d;
}

// Reads numbers out of a question. In a pattern "#" stands for one number.
class Reader {
 public:
  explicit Reader(const QString& q) : q_(q) {}
  // The first number of the first alternative of the pattern that matches (the nth match when
  // the pattern matches several times).
  Dec Get(const char* pattern, int nth = 0) {
    // Every "#" in a pattern becomes its own group, and only those of the alternative that matched
    // are set. The inner loop therefore returns the first group that took part, whichever wording
    // the question used. Other groups in a pattern have to be non-capturing, or their text would
    // be read as the number.
    auto it = Compiled(pattern).globalMatch(q_);
    for (int i = 0; it.hasNext(); ++i) {
      const auto m = it.next();
      if (i < nth) continue;
      for (int g = 1; g <= m.lastCapturedIndex(); ++g)
        if (m.capturedStart(g) >= 0) return ReadDec(m.captured(g));
    }
    // Only the first failure is kept. The zero returned with it lets a solver run to its end
    // without testing each read, since CheckAnswer drops the result once error is set.
    if (error.empty()) error = std::string("no match for /") + pattern + "/";
    return {};
  }
  bool Has(const char* pattern) const { return Compiled(pattern).match(q_).hasMatch(); }
  // Gives an empty string when nothing matches and records no error, so Lettered can use it to
  // find out what is being asked.
  QString Capture(const char* pattern, int group = 1) const {
    return Compiled(pattern).match(q_).captured(group);
  }
  // Solvers also write here when the numbers they read break a rule of the question, such as two
  // angles in the wrong order.
  std::string error;

 private:
  // Each pattern is compiled once for each decimal separator: the invariants read many thousands
  // of questions.
  static const QRegularExpression& Compiled(const char* pattern) {
    // The separator belongs in the key because "#" is expanded with it. References handed out stay
    // valid, as a std::map does not move its entries when it grows.
    static std::map<std::pair<QString, std::string>, QRegularExpression> cache;
    const auto key = std::make_pair(Module1::DecPt, std::string(pattern));
    auto found = cache.find(key);
    if (found == cache.end()) {
      QString p = QString::fromUtf8(pattern);
      p.replace("#", NumberPattern());
      found = cache.emplace(key, QRegularExpression(p)).first;
    }
    return found->second;
  }
  QString q_;
};

constexpr long double kPi = 3.14159265358979323846264338327950288L;
long double Rad(const Dec& degrees) { return degrees.Real() * kPi / 180; }
long double DegreesOf(long double radians) { return radians * 180 / kPi; }

// What a member's question asks: the answers in the order the text gives them, their unit and
// decimals, and the range the member keeps its answers in (checked on the true value and on the
// value as shown).
struct Worked {
  // One value, or two for the members that ask for two lengths; unit, rule and range then apply to
  // both.
  std::vector<Value> answers;
  QString unit = " cm";
  Rule rule = Rule::Size;
  // Left empty when there is no range to check. The first argument is the true value and the
  // second the number as the answer text shows it.
  std::function<bool(long double value, long double shown)> inRange;
};

// Both bounds are excluded.
bool Open(long double lo, long double v, long double hi) { return lo < v && v < hi; }
// A window on a true value: a draw that lies on a bound in exact arithmetic may fall either side
// of it in the generator's doubles (ASin(5 / 10) gives 30.000000000000004 degrees).
bool OpenOrOnBound(long double lo, long double v, long double hi) {
  return Open(lo - 1e-9L, v, hi + 1e-9L);
}

// A lettered right-angled triangle: the right angle, a given angle or two given sides, and the
// side, ratio or angle asked, solved from the letters alone.
Worked Lettered(Reader& r, const QString& q, int topic) {
  // First collects the given sides, the given angle and what is asked, then names the sides by
  // their place relative to the right angle, and finally solves one of four cases: a ratio, an
  // angle, a side from two sides, or a side from an angle and a side.
  Worked w;
  QString right = r.Capture("angle ([A-Z]) = 90°");
  if (right.isEmpty()) right = r.Capture("angle ([A-Z]) is a right angle");
  std::map<QString, Dec> sides;  // by the two letters in alphabetical order
  const auto key = [](QString s) {
    // Sorting the two letters makes AB and BA the same side.
    std::sort(s.begin(), s.end());
    return s;
  };
  const QRegularExpression sidePattern("\\b([A-Z]{2}) = " + NumberPattern() + " cm");
  QRegularExpressionMatchIterator it = sidePattern.globalMatch(q);
  while (it.hasNext()) {
    const auto m = it.next();
    sides[key(m.captured(1))] = ReadDec(m.captured(2));
  }
  QString angleAt;
  Dec angle;
  // Angles are drawn in tenths of a degree.
  const QRegularExpression anglePattern(
      "angle ([A-Z]) = (\\d+(?:" + QRegularExpression::escape(Module1::DecPt) + "\\d)?)°");
  QRegularExpressionMatchIterator ai = anglePattern.globalMatch(q);
  while (ai.hasNext()) {
    const auto m = ai.next();
    // The right angle may also be written as "= 90°"; it must not be taken for the given acute
    // angle.
    if (m.captured(2) == "90") continue;
    angleAt = m.captured(1);
    angle = ReadDec(m.captured(2));
  }
  // What is asked stands at the very end of the text before the full stop. Of these three, the
  // ones that do not apply stay empty, and the cases below are tried in this order.
  const QString askedRatio = r.Capture("(tan|sin|cos) ([A-Z])\\.$", 1);
  const QString askedAngle = r.Capture("angle ([A-Z])\\.$");
  const QString askedSide = r.Capture("([A-Z]{2})\\.$");
  // A side may be mentioned only as given or only as asked, so the letters of all of them are
  // pooled. A readable triangle leaves exactly three different ones.
  QString letters;
  for (const auto& [name, d] : sides) letters += name;
  letters += right + angleAt + askedSide;
  QString vertices;
  for (QChar c : letters)
    if (!vertices.contains(c)) vertices += c;
  if (right.isEmpty() || vertices.size() != 3) {
    r.error = "cannot read the triangle";
    return w;
  }
  // The sides as seen from an acute vertex v.
  const auto hyp = [&](QChar) {
    // The hypotenuse joins the two vertices that are not the right angle. It is the same from
    // either acute vertex, so the argument is ignored.
    QString s;
    for (QChar c : vertices)
      if (c != right[0]) s += c;
    return key(s);
  };
  // The opposite side is the one without v in its name, and the adjacent side joins v to the right
  // angle. With the right angle at Q and v = R, the hypotenuse is PR, the opposite side PQ and the
  // adjacent side QR.
  const auto opposite = [&](QChar v) {
    QString s;
    for (QChar c : vertices)
      if (c != v) s += c;
    return key(s);
  };
  const auto adjacent = [&](QChar v) { return key(QString(v) + right); };

  if (!askedRatio.isEmpty()) {
    const QChar v = r.Capture("(tan|sin|cos) ([A-Z])\\.$", 2)[0];
    // Cosine alone has the adjacent side on top, and tangent alone has it below; the other places
    // follow from that.
    const QString top = askedRatio == "cos" ? adjacent(v) : opposite(v);
    const QString bottom = askedRatio == "tan" ? adjacent(v) : hyp(v);
    w.answers = {Ratio(sides.at(top), sides.at(bottom))};
    w.unit = "";
    w.rule = askedRatio == "tan" ? Rule::Tangent : Rule::Four;
    return w;
  }
  if (!askedAngle.isEmpty()) {
    const QChar v = askedAngle[0];
    // Which two sides are given decides between the inverse tangent, sine and cosine.
    const bool o = sides.count(opposite(v)), a = sides.count(adjacent(v)), h = sides.count(hyp(v));
    long double t = 0;
    if (o && a)
      t = std::atan(sides.at(opposite(v)).Real() / sides.at(adjacent(v)).Real());
    else if (o && h)
      t = std::asin(sides.at(opposite(v)).Real() / sides.at(hyp(v)).Real());
    else if (a && h)
      t = std::acos(sides.at(adjacent(v)).Real() / sides.at(hyp(v)).Real());
    else
      r.error = "two sides of the angle asked are not given";
    w.answers = {RealValue(DegreesOf(t))};
    w.unit = "°";
    w.rule = Rule::One;
    return w;
  }
  const QString asked = key(askedSide);
  if (angleAt.isEmpty()) {
    // Two sides given: Pythagoras' theorem, exactly.
    std::vector<QString> given;
    // The side asked is left out, so exactly two given sides must remain.
    for (const auto& [name, d] : sides)
      if (name != asked) given.push_back(name);
    if (given.size() != 2) {
      r.error = "not two sides given";
      return w;
    }
    // Any vertex will do here, because hyp ignores it.
    const QString h = hyp(QChar());
    // Asked for the hypotenuse, the squares are added; asked for a leg, the given leg's square is
    // taken from the hypotenuse's. With 5 and 3 that leaves 16, so the leg is 4.
    if (asked == h)
      w.answers = {RootOf({{1, sides.at(given[0])}, {1, sides.at(given[1])}})};
    else
      w.answers = {RootOf({{1, sides.at(h)}, {-1, sides.at(given[0] == h ? given[1] : given[0])}})};
    w.rule = topic == 30 ? Rule::Two : Rule::Size;
    return w;
  }
  // An angle and a side: the hypotenuse first, then the side asked.
  const QChar v = angleAt[0];
  const long double t = Rad(angle);
  long double hypotenuse = 0;
  // The given side can be any of the three, so it is first turned into the hypotenuse; from there
  // one multiplication gives the side asked.
  for (const auto& [name, d] : sides) {
    if (name == hyp(v)) hypotenuse = d.Real();
    if (name == opposite(v)) hypotenuse = d.Real() / std::sin(t);
    if (name == adjacent(v)) hypotenuse = d.Real() / std::cos(t);
  }
  const long double x = asked == hyp(v)        ? hypotenuse
                        : asked == opposite(v) ? hypotenuse * std::sin(t)
                                               : hypotenuse * std::cos(t);
  w.answers = {RealValue(x)};
  w.rule = Rule::Size;
  // The test is on the number as shown, which has to be above .2.
  w.inRange = [](long double, long double shown) { return shown > 0.2L; };
  return w;
}

using Solver = std::function<Worked(Reader&)>;

// Sets no range of its own; Floor or ShownWithin adds one where a member needs it.
Worked Length(long double v, const char* unit, Rule rule = Rule::Size) {
  Worked w;
  w.answers = {RealValue(v)};
  w.unit = unit;
  w.rule = rule;
  return w;
}

// Takes the angle in radians but the bounds in degrees, and tests the true value, not the rounded
// one.
Worked Angle(long double radians, long double lo, long double hi) {
  Worked w;
  w.answers = {RealValue(DegreesOf(radians))};
  w.unit = "°";
  w.rule = Rule::One;
  w.inRange = [lo, hi](long double v, long double) { return OpenOrOnBound(lo, v, hi); };
  return w;
}

// For the roots of topic 30, which take at most two decimals whatever their size.
Worked Exact(Value v, const char* unit = " cm") {
  Worked w;
  w.answers = {v};
  w.unit = unit;
  w.rule = Rule::Two;
  return w;
}

// Replaces any range already set, so it cannot be combined with ShownWithin.
Worked Floor(Worked w, long double floor) {
  w.inRange = [floor](long double, long double shown) { return shown > floor; };
  return w;
}

Worked ShownWithin(Worked w, long double lo, long double hi) {
  w.inRange = [lo, hi](long double, long double shown) { return Open(lo, shown, hi); };
  return w;
}

// Each entry is found by the member's name and repeats its calculation from the question's text.
// The alternatives in a pattern are the different wordings of the same question, so a new wording
// in a generator needs its own alternative here.
const std::map<std::string, Solver>& WordSolvers() {
  static const std::map<std::string, Solver> solvers = {
      // Topic 30: every answer is a root, compared exactly.
      {"L930Average1",
       [](Reader& r) {
         // The first two numbers of the text are the two legs; their order does not matter in a
         // sum.
         return Exact(RootOf({{1, r.Get("#", 0)}, {1, r.Get("#", 1)}}));
       }},
      {"L930Average8",
       [](Reader& r) {
         return Exact(RootOf({{1, r.Get("#", 0)}, {1, r.Get("#", 1)}}));
       }},
      {"L930Average2",
       [](Reader& r) {
         // In a difference the order does matter, so each number is found by the words around it.
         const Dec diagonal = r.Get("(?:AC = |diagonal is |diagonal of a rectangle is )#");
         const Dec breadth =
             r.Get("(?:BC = |breadth of a rectangle is |width of the rectangle is )#");
         Worked w = Exact(RootOf({{1, diagonal}, {-1, breadth}}));
         // The answer has to be longer than the given breadth; in L930Average3 below it has to be
         // shorter than the given length.
         w.inRange = [b = breadth.Real()](long double v, long double) { return v > b; };
         return w;
       }},
      {"L930Average3",
       [](Reader& r) {
         const Dec diagonal = r.Get("(?:PR = |diagonal is |diagonal of a rectangle is )#");
         const Dec length =
             r.Get("(?:PQ = |length of a rectangle is |length of the rectangle is )#");
         Worked w = Exact(RootOf({{1, diagonal}, {-1, length}}));
         w.inRange = [l = length.Real()](long double v, long double) { return v < l; };
         return w;
       }},
      {"L930Average4",
       [](Reader& r) {
         const Dec a = r.Get("#");
         return Exact(RootOf({{2, a}}));
       }},
      {"L930Average5",
       [](Reader& r) {
         // The height of an equilateral triangle of side a: the root of 3a^2 / 4.
         const Dec a = r.Get("#");
         Value v = RootOf({{3, a}});
         // Multiplying the denominator divides under the root and stays exact. A side of 2 gives
         // 12 / 4 = 3, shown as 1.73.
         v.den *= 4;
         return Exact(v);
       }},
      {"L930Average6",
       [](Reader& r) {
         const Dec side = r.Get("(?:AB = AC = |PQ = PR = |sides are each )#");
         const Dec base = r.Get("(?:BC = |triangle is |base QR is )#");
         Value v = RootOf({{4, side}, {-1, base}});  // (4a^2 - b^2) / 4
         v.den *= 4;
         Worked w = Exact(v);
         // Here the range concerns the question, not the answer: the sides must not make an
         // equilateral triangle.
         w.inRange = [s = side.Real(), b = base.Real()](long double, long double) {
           return s != b;
         };
         return w;
       }},
      {"L930Average7",
       [](Reader& r) {
         const Dec side = r.Get("(?:AB = AC = |PQ = PR = |sides are each )#");
         const Dec height = r.Get("(?:AD = |triangle is |height is )#");
         // Twice the root of side² - height², with the 2 taken under the root as 4. Side 5 and
         // height 4 give 100 - 64 = 36, so 6.
         return Exact(RootOf({{4, side}, {-4, height}}));
       }},
      {"L930Challenge1",
       [](Reader& r) {
         Value v = RootOf({{1, r.Get("#")}});
         // The root of half the square: 10 gives 50, shown as 7.07.
         v.den *= 2;
         return Exact(v);
       }},
      {"L930Challenge2",
       [](Reader& r) {
         Value v = RootOf({{4, r.Get("#")}});
         // Turns the height of an equilateral triangle back into its side: 3 gives 36 / 3 = 12,
         // shown as 3.46.
         v.den *= 3;
         return Exact(v);
       }},
      {"L930Challenge3",
       [](Reader& r) {
         Value v = RootOf({{1, r.Get("#", 0)}, {1, r.Get("#", 1)}});
         // The two halves of the numbers read are the legs: 6 and 8 give 100 / 4 = 25, so 5.
         v.den *= 4;
         Worked w = Exact(v);
         const long double p = r.Get("#", 0).Real(), q = r.Get("#", 1).Real();
         w.inRange = [p, q](long double, long double) { return p != q; };
         return w;
       }},
      {"L930Challenge4",
       [](Reader& r) {
         const Dec ladder = r.Get("ladder (?:is )?# m long");
         const Dec foot = r.Get("foot (?:is )?# m from");
         Worked w = Exact(RootOf({{1, ladder}, {-1, foot}}), " m");
         w.inRange = [f = foot.Real()](long double v, long double) { return f < v; };
         return w;
       }},
      {"L930Challenge5",
       [](Reader& r) {
         const Dec side = r.Get("(?:PQ = |of side |rhombus is )#");
         const Dec diagonal = r.Get("(?:PR = |cm is |diagonals is )#");
         // The half diagonals of a rhombus form a right angle with the side as hypotenuse, so the
         // other diagonal is the root of 4 * side² - diagonal². Side 5 and diagonal 6 give 64, so
         // 8.
         return Exact(RootOf({{4, side}, {-1, diagonal}}));
       }},

      // Topic 31, Average.
      {"L931TanAverage3",
       [](Reader& r) {
         const Dec h = r.Get("(?:tower # m high|height of the tower is # m)");
         return Length(h.Real() / std::tan(Rad(r.Get("is #°"))), " m", Rule::SizeTo100);
       }},
      {"L931TanAverage4",
       [](Reader& r) {
         const Dec d = r.Get("(?:ground # m from|foot of the pole is # m)");
         return ShownWithin(Length(d.Real() * std::tan(Rad(r.Get("is #°"))), " m"), 0, 10);
       }},
      {"L931TanAverage5",
       [](Reader& r) {
         const Dec h = r.Get("(?:building is|tower) # m high");
         const Dec d = r.Get("(?:point |ground, )# m from");
         return Angle(std::atan(h.Real() / d.Real()), 15, 80);
       }},
      {"L931TanAverage6",
       [](Reader& r) {
         const Dec h = r.Get("(?:mast is|post) # m high");
         const Dec d = r.Get("(?:point |ground, )# m from");
         return Angle(std::atan(h.Real() / d.Real()), 15, 80);
       }},
      {"L931SinAverage3",
       [](Reader& r) {
         const Dec L = r.Get("(?:string # m long|is # m long)");
         const Dec a = r.Get("elevation of #°");
         return Floor(Length(L.Real() * std::sin(Rad(a)), " m", Rule::SizeTo100), 10);
       }},
      {"L931SinAverage4",
       [](Reader& r) {
         const Dec L = r.Get("ladder (?:is )?# m long");
         return Length(L.Real() * std::sin(Rad(r.Get("angle of #°"))), " m");
       }},
      {"L931SinAverage5",
       [](Reader& r) {
         const Dec L = r.Get("(?:ladder # m long|an? # m ladder)");
         const Dec d = r.Get("(?:wall is # m|ladder is # m from)");
         // The distance from the wall is opposite the angle at the top of the ladder, so sine is
         // used; L931CosAverage4 reads the same two lengths but takes the angle at the foot.
         return Angle(std::asin(d.Real() / L.Real()), 12, 45);
       }},
      {"L931SinAverage6",
       [](Reader& r) {
         const Dec L = r.Get("(?:ladder # m long|an? # m ladder)");
         const Dec h = r.Get("height of # m");
         return Angle(std::asin(h.Real() / L.Real()), 45, 80);
       }},
      {"L931CosAverage3",
       [](Reader& r) {
         const Dec L = r.Get("ladder (?:is )?# m long");
         return Length(L.Real() * std::cos(Rad(r.Get("angle of #°"))), " m");
       }},
      {"L931CosAverage4",
       [](Reader& r) {
         const Dec L = r.Get("(?:ladder # m long|an? # m ladder)");
         const Dec d = r.Get("(?:wall is # m|ladder is # m from)");
         return Angle(std::acos(d.Real() / L.Real()), 50, 80);
       }},
      {"L931CosAverage5",
       [](Reader& r) {
         const Dec d = r.Get("points? # m from");
         const Dec L = r.Get("(?:wire is # m long|stay # m long)");
         return Angle(std::acos(d.Real() / L.Real()), 45, 80);
       }},
      {"L931CosAverage6",
       [](Reader& r) {
         const Dec D = r.Get("diagonal (?:of a rectangle )?is # cm");
         // This is worked with sine although the member is listed under cosine; the sine of an
         // angle equals the cosine of the angle that completes it to 90°.
         return Length(D.Real() * std::sin(Rad(r.Get("angle of #°"))), " cm");
       }},

      // Topic 31, Challenging, tangent.
      {"L931TanChallenge1",
       [](Reader& r) {
         const Dec v = r.Get("(?:vertical angle of |angle A = )#°");
         const Dec b = r.Get("(?:base of |BC = )# cm");
         // The height halves both the base and the vertical angle. A base of 10 and an angle of
         // 90° give 5 / tan 45° = 5.
         return Floor(Length(b.Real() / 2 / std::tan(Rad(v) / 2), " cm"), 0.2L);
       }},
      {"L931TanChallenge2",
       [](Reader& r) {
         const Dec v = r.Get("vertical angle (?:of a cone is|of) #°");
         const Dec h = r.Get("height (?:is |of )?# cm");
         return Floor(Length(2 * h.Real() * std::tan(Rad(v) / 2), " cm"), 0.2L);
       }},
      {"L931TanChallenge3",
       [](Reader& r) {
         const Dec x = r.Get("length of (?:a rectangle is )?# cm");
         const Dec y = r.Get("breadth (?:is|of) # cm");
         return Angle(std::atan(x.Real() / y.Real()), 45, 75);
       }},
      {"L931TanChallenge4",
       [](Reader& r) {
         const Dec d = r.Get("(?:walks |QR = )# m");
         const Dec a = r.Get("(?:ACB is |PRQ = )#°");
         return ShownWithin(Length(d.Real() * std::tan(Rad(a)), " m"), 9, 150);
       }},
      {"L931TanChallenge5",
       [](Reader& r) {
         const Dec b = r.Get("base (?:of an isosceles triangle is )?# cm");
         const Dec h = r.Get("(?:height is|altitude of) # cm");
         // Half the base over the height gives half the angle, which is then doubled: base 10 and
         // height 5 give 2 * 45° = 90°.
         return Angle(2 * std::atan(b.Real() / 2 / h.Real()), 30, 150);
       }},
      {"L931TanChallenge6",
       [](Reader& r) {
         const Dec p = r.Get("post # m");
         const Dec s = r.Get("shadow # m");
         return Angle(std::atan(p.Real() / s.Real()), 30, 150);
       }},
      {"L931TanChallenge7",
       [](Reader& r) {
         const Dec d = r.Get("boat (?:is )?# m from");
         return ShownWithin(Length(d.Real() * std::tan(Rad(r.Get("is #°"))), " m"), 9, 150);
       }},
      {"L931TanChallenge8",
       [](Reader& r) {
         const Dec d = r.Get("point # m from");
         const Dec t = r.Get("(?:top of the tree is |on top of the cliff is )#°");
         const Dec c = r.Get("(?:that of the cliff is |elevation of the cliff is )#°");
         // The two heights seen from the same point are subtracted. From 10 m, angles of 45° and
         // 30° give 10 - 5.77 = 4.23 m, inside the range.
         Worked w =
             ShownWithin(Length(d.Real() * (std::tan(Rad(t)) - std::tan(Rad(c))), " m"), 3, 20);
         if (!(t.Real() > c.Real())) r.error = "the tree's angle is not the greater";
         return w;
       }},
      {"L931TanChallenge9",
       [](Reader& r) {
         const Dec h = r.Get("cliff # m (?:high|above)");
         // The words around the numbers tell the two angles apart; the nearer boat is seen under
         // the larger one, so it must be named first for the difference of distances to be
         // positive. A height of 20 m with 45° and 30° gives 34.64 - 20 = 14.64 m.
         const Dec n = r.Get("are #° and");
         const Dec f = r.Get("and #° respectively");
         if (!(n.Real() > f.Real())) r.error = "the nearer boat's angle is not named first";
         return ShownWithin(Length(h.Real() / std::tan(Rad(f)) - h.Real() / std::tan(Rad(n)), " m"),
                            10, 90);
       }},
      {"L931TanChallenge10",
       [](Reader& r) {
         const Dec y = r.Get("(?:masts are|poles are) # m and");
         const Dec z = r.Get("m and # m");
         const Dec a = r.Get("angle of #°");
         const long double rise = y.Real() - z.Real();
         // This limit is on the numbers of the question, so it is reported through error and not
         // through inRange. Exactly 3 and exactly 7 are allowed.
         if (rise < 3 || rise > 7) r.error = "the masts do not differ by 3 m to 7 m";
         return Length(rise / std::tan(Rad(a)), " m");
       }},

      // Topic 31, Challenging, sine.
      {"L931SinChallenge1",
       [](Reader& r) {
         const Dec rope = r.Get("(?:rope # m long|rope is # m)");
         const Dec h = r.Get("point # m above");
         return Angle(std::asin(h.Real() / rope.Real()), 30, 150);
       }},
      {"L931SinChallenge2",
       [](Reader& r) {
         const Dec t = r.Get("(?:dividers is |long is )#°");
         const Dec L = r.Get("(?:each |legs )# cm");
         // The line to the middle of the opening halves the angle: legs of 10 and an angle of 60°
         // give 2 * 10 * sin 30° = 10.
         return Floor(Length(2 * L.Real() * std::sin(Rad(t) / 2), " cm"), 0.5L);
       }},
      {"L931SinChallenge3",
       [](Reader& r) {
         const Dec L = r.Get("ladder # m long");
         // The same words introduce both angles, so they are told apart by their order in the
         // text.
         const Dec p = r.Get("angle of #°", 0);
         const Dec q = r.Get("angle of #°", 1);
         if (!(p.Real() < q.Real())) r.error = "the second angle is not the greater";
         return Floor(Length(L.Real() * (std::sin(Rad(q)) - std::sin(Rad(p))), " m"), 0.1L);
       }},
      {"L931SinChallenge4",
       [](Reader& r) {
         const Dec t = r.Get("(?:triangle is |angle P = )#°");
         const Dec s = r.Get("(?:each |PQ = PR = )# cm");
         return Floor(Length(2 * s.Real() * std::sin(Rad(t) / 2), " cm"), 0.5L);
       }},
      {"L931SinChallenge5",
       [](Reader& r) {
         const Dec l = r.Get("length of (?:a rectangle is )?# cm");
         const Dec d = r.Get("diagonal (?:is|of) # cm");
         return Angle(std::asin(l.Real() / d.Real()), 45, 75);
       }},
      {"L931SinChallenge6",
       [](Reader& r) {
         const Dec s = r.Get("rhombus (?:ABCD )?is # cm");
         const Dec t = r.Get("(?:two sides is |BAD = )#°");
         return Floor(Length(2 * s.Real() * std::sin(Rad(t) / 2), " cm"), 0.5L);
       }},
      {"L931SinChallenge7",
       [](Reader& r) {
         const Dec t = r.Get("(?:angle of |BAC = )#°");
         const Dec d = r.Get("(?:diagonal is |AC = )# cm");
         return Length(d.Real() * std::sin(Rad(t)), " cm");
       }},
      {"L931SinChallenge8",
       [](Reader& r) {
         const Dec t = r.Get("angle of #°");
         const Dec s = r.Get("(?:travelled|walked) # m");
         return Floor(Length(s.Real() * std::sin(Rad(t)), " m", Rule::SizeTo100), 2);
       }},

      // Topic 31, Challenging, cosine.
      {"L931CosChallenge1",
       [](Reader& r) {
         const Dec A = r.Get("(?:triangle is |angle P = )#°");
         const Dec s = r.Get("(?:each |PQ = PR = )# cm");
         // The height of the isosceles triangle, next to half of its vertical angle: 10 and 60°
         // give 8.66.
         return Floor(Length(s.Real() * std::cos(Rad(A) / 2), " cm"), 0.5L);
       }},
      {"L931CosChallenge2",
       [](Reader& r) {
         const Dec a = r.Get("length of (?:a rectangle is )?# cm");
         const Dec d = r.Get("diagonal (?:is|of) # cm");
         return Angle(std::acos(a.Real() / d.Real()), 10, 45);
       }},
      {"L931CosChallenge3",
       [](Reader& r) {
         const Dec s = r.Get("rhombus (?:ABCD )?is # cm");
         const Dec A = r.Get("(?:two sides is |BAD = )#°");
         return Floor(Length(2 * s.Real() * std::cos(Rad(A) / 2), " cm"), 0.5L);
       }},
      {"L931CosChallenge4",
       [](Reader& r) {
         const Dec A = r.Get("(?:angle of |BAC = )#°");
         const Dec d = r.Get("(?:which is |AC = )# cm");
         return Length(d.Real() * std::cos(Rad(A)), " cm");
       }},
      {"L931Coschallenge5",
       [](Reader& r) {
         const Dec L = r.Get("pendulum (?:is )?# cm");
         const Dec A = r.Get("angle of #°");
         // The angle covers the whole swing, so half of it lies on each side of the vertical. The
         // result is the length less its vertical part: 100 and 60° give 100 - 86.6 = 13.4.
         return Floor(Length(L.Real() * (1 - std::cos(Rad(A) / 2)), " cm"), 0.5L);
       }},
      {"L931CosChallenge6",
       [](Reader& r) {
         const Dec L = r.Get("ladder # m long");
         const Dec a1 = r.Get("angle of #°", 0);
         const Dec a2 = r.Get("angle of #°", 1);
         if (!(a1.Real() < a2.Real())) r.error = "the second angle is not the greater";
         // Cosine falls as the angle grows, so the smaller angle comes first here, the other way
         // round from L931SinChallenge3. For 10 m with 30° and 60° this is 8.66 - 5 = 3.66.
         return Floor(Length(L.Real() * (std::cos(Rad(a1)) - std::cos(Rad(a2))), " m"), 0.1L);
       }},

      // Topic 31, Challenging, two ratios.
      {"L931TrigoCha1",
       [](Reader& r) {
         const Dec A = r.Get("(?:angle of |BAC = )#°");
         const Dec d = r.Get("(?:which is |AC = )# cm");
         Worked w = Length(d.Real() * std::cos(Rad(A)), " cm");
         // The order counts, because CheckAnswer compares the parts one by one: the cosine length
         // first, then the sine length.
         w.answers.push_back(RealValue(d.Real() * std::sin(Rad(A))));
         return w;
       }},
      {"L931TrigoCha2",
       [](Reader& r) {
         const Dec s = r.Get("rhombus (?:ABCD )?is # cm");
         const Dec A = r.Get("(?:two sides is |BAD = )#°");
         const long double shorter = 2 * s.Real() * std::sin(Rad(A) / 2);
         const long double longer = 2 * s.Real() * std::cos(Rad(A) / 2);
         // AC runs through the angle BAD: the longer diagonal, named first.
         const bool acFirst = r.Has("lengths of AC and BD");
         // A side of 10 with an angle of 60° has diagonals of 17.32 and 10, swapped when the
         // question does not name AC first. The floor of .5 is applied to both.
         Worked w = Floor(Length(acFirst ? longer : shorter, " cm"), 0.5L);
         w.answers.push_back(RealValue(acFirst ? shorter : longer));
         return w;
       }},
  };
  return solvers;
}

// The names must match exactly. A member that is neither listed here nor in WordSolvers is
// reported as having no evaluator.
bool IsLettered(const std::string& member) {
  static const char* const lettered[] = {
      "L930Easy1",       "L930Easy2",       "L931TanEasy1",    "L931TanEasy2",    "L931SinEasy1",
      "L931SinEasy2",    "L931CosEasy1",    "L931CosEasy2",    "L931TanAverage1", "L931TanAverage2",
      "L931SinAverage1", "L931SinAverage2", "L931CosAverage1", "L931CosAverage2"};
  return std::find(std::begin(lettered), std::end(lettered), member) != std::end(lettered);
}

}  // namespace

// Returns an empty string when the answer is right and otherwise a description of the first
// problem found.
std::string CheckAnswer(const std::string& member, const QString& question, const QString& answer) {
  Reader reader(question);
  Worked w;
  if (IsLettered(member)) {
    w = Lettered(reader, question, member.rfind("L930", 0) == 0 ? 30 : 31);
  } else {
    const auto found = WordSolvers().find(member);
    if (found == WordSolvers().end()) return "no evaluator for " + member;
    w = found->second(reader);
  }
  // This has to come before the answers are used, since after a failed read they may be missing or
  // worked out from zeros.
  if (!reader.error.empty()) return reader.error;
  // The text is split only when two answers are expected. Otherwise it stays whole, and an
  // unexpected second part fails in ParseAnswer.
  const QStringList parts =
      w.answers.size() == 2 ? answer.split(QStringLiteral("; ")) : QStringList{answer};
  if (qsizetype(w.answers.size()) != parts.size())
    return "answer \"" + answer.toStdString() + "\" does not have " +
           std::to_string(w.answers.size()) + " part(s)";
  for (std::size_t i = 0; i < w.answers.size(); ++i) {
    std::string error;
    const auto shown = ParseAnswer(parts[qsizetype(i)], w.unit, error);
    if (!shown) return error;
    if (!Matches(*shown, w.answers[i], w.rule))
      return "answer \"" + parts[qsizetype(i)].toStdString() + "\" is not " +
             std::to_string(double(w.answers[i].Approx())) + " to its decimals";
    // Comes after the match, so a failure here means a correctly worked answer to a question whose
    // numbers should not have been drawn.
    if (w.inRange && !w.inRange(w.answers[i].Approx(), shown->value))
      return "answer \"" + parts[qsizetype(i)].toStdString() + "\" lies outside the member's range";
  }
  return "";
}

}  // namespace triangles_test
