/*
 * Works out the expected answer to a solids question from its wording alone. ExpectedAnswer lets
 * Read turn the text into a Problem, which holds the solid, the value of π, the given measures by
 * kind and the demands in order. It then passes the Problem to the solver for that solid and
 * prints the asked values in the order asked. The solvers fill a map with the values they reach,
 * asked for or not, so a demand missing from the map is an error. Lengths found on the way are
 * mostly rounded before they are used again, so the order of the rounding steps decides the last
 * digit.
 */
#include "Evaluator.h"

#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "generators/support/Rational.h"
#include "platform/Numbers.h"

namespace wordround_test {

namespace {

using Fraction = exact::Rational;
using Int = exact::Wide;
using exact::DecimalText;
using exact::Pow10;
using exact::Rounded;
using exact::RoundedCbrt;
using exact::RoundedSqrt;

// Keys both the given measures and the worked values. None means that no keyword was found; it is
// never stored, since ReadGiven and ReadAsked fail on it.
enum class Kind {
  None,
  Side,
  Height,
  Slant,
  AB,
  BC,
  FaceAB,  // height of the triangle VAB
  FaceBC,
  Radius,
  Diameter,
  Length,
  Breadth,
  Area,
  Curved,
  Volume,
};

// The order of rows in a table matters only for two words starting at the same place, where the
// earlier row wins; otherwise FindKeyword goes by position in the text.
struct Keyword {
  const char* text;
  Kind kind;
};

// Words that name a measure the question gives.
constexpr Keyword kGiven[] = {
    {"triangle VAB", Kind::FaceAB},
    {"triangle VBC", Kind::FaceBC},
    {"AB =", Kind::AB},
    {"BC =", Kind::BC},
    {"slant height", Kind::Slant},
    {"height", Kind::Height},
    {"radius", Kind::Radius},
    {"diameter", Kind::Diameter},
    {"side", Kind::Side},
    {"length", Kind::Length},
    {"breadth", Kind::Breadth},
    {"width", Kind::Breadth},
};

// Words that name what the question asks.
constexpr Keyword kAsked[] = {
    {"area", Kind::Area},     {"volume", Kind::Volume}, {"slant height", Kind::Slant},
    {"height", Kind::Height}, {"radius", Kind::Radius}, {"diameter", Kind::Diameter},
    {"length", Kind::Side},
};

// Being noreturn, it can end a branch that would otherwise have to return or set a value.
[[noreturn]] void Fail(const QString& why, const QString& question) {
  throw std::runtime_error((why + ": " + question).toStdString());
}

// The keyword standing last (or first) in text; "height" just after "slant " is the slant height.
template <std::size_t K>
Kind FindKeyword(const QString& text, const Keyword (&keywords)[K], bool last) {
  Kind found = Kind::None;
  qsizetype at = -1;
  for (const Keyword& k : keywords) {
    const QString word = QString::fromUtf8(k.text);
    const qsizetype i = last ? text.lastIndexOf(word) : text.indexOf(word);
    if (i < 0) continue;
    if (at < 0 || (last ? i > at : i < at)) {
      at = i;
      found = k.kind;
    }
  }
  // In "the slant height" the words "slant height" start at 4 and "height" at 10, so a search for
  // the last keyword lands on "height"; looking six characters back corrects it. A search for the
  // first keyword finds the longer phrase by itself.
  if (found == Kind::Height && at >= 6 && text.mid(at - 6, 6) == "slant ") found = Kind::Slant;
  return found;
}

// A number as the question writes it, with the system's separators as every number of the
// question: groups of three digits after the group separator, decimals after the decimal one.
Fraction ReadNumber(const QString& token) {
  const QString decimal = platform::DecimalSeparator(), group = platform::GroupSeparator();
  // The separators are escaped because a plain "." would match any character. With "," as group
  // separator, "1,256" and "1256" both pass but "12,56" does not.
  const QRegularExpression number("^(\\d{1,3}(?:" + QRegularExpression::escape(group) +
                                  "\\d{3})+|\\d+)(?:" + QRegularExpression::escape(decimal) +
                                  "(\\d+))?$");
  const auto m = number.match(token);
  if (!m.hasMatch()) throw std::runtime_error(("not a number: " + token).toStdString());
  // "4,186.67" gives the digits 418667 and two decimals, so the value is exactly 418667/100. A
  // whole number leaves the second capture empty, which means no decimals.
  const QString digits = QString(m.captured(1)).remove(group) + m.captured(2);
  Int scaled = 0;
  for (QChar c : digits) scaled = scaled * 10 + (c.unicode() - '0');
  return Fraction::Decimal(scaled, int(m.captured(2).size()));
}

enum class Solid { Pyramid, Cone, Sphere, Hemisphere };

// A question as read: pi stays empty unless a known π statement ends the text, given holds at most
// one value per kind, and asked keeps the order of the demands, which is also the order of the
// answer's parts.
struct Problem {
  QString text;
  Solid solid = Solid::Pyramid;
  std::optional<Fraction> pi;
  std::map<Kind, Fraction> given;
  std::vector<Kind> asked;

  bool Has(Kind k) const { return given.count(k) > 0; }
  // Fails instead of returning a default, so a solver may ask outright for whatever its chosen
  // path needs.
  Fraction Given(Kind k) const {
    const auto it = given.find(k);
    if (it == given.end()) Fail("a measure the answer needs is not given", text);
    return it->second;
  }
};

// Gives every number followed by "cm" a kind, trying the surest clue first: the power of the unit,
// then the word after it, then the words before it, and last the subject of the sentence. The 22/7
// of the π statement has no unit and is passed over.
void ReadGiven(Problem& p) {
  // A number must end in a digit, so punctuation after it is not taken in.
  static const QRegularExpression token(R"((\d[\d.,]*\d|\d) cm(\^[23])?)");
  qsizetype previousEnd = 0;
  for (auto it = token.globalMatch(p.text); it.hasNext();) {
    const auto m = it.next();
    Kind kind = Kind::None;
    if (m.captured(2) == "^2") {
      kind = Kind::Area;
    } else if (m.captured(2) == "^3") {
      kind = Kind::Volume;
    } else {
      const QString after = p.text.mid(m.capturedEnd());
      if (after.startsWith(" high")) kind = Kind::Height;
      if (after.startsWith(" long")) kind = Kind::Length;
      if (after.startsWith(" wide")) kind = Kind::Breadth;
      if (kind == Kind::None) {
        // The words since the last number; "each side" there belongs to a slant height.
        QString before = p.text.mid(previousEnd, m.capturedStart() - previousEnd);
        before.replace("each side", "");
        // The last keyword is the one nearest the number. In "radius 3 cm and height 4 cm" the
        // words before the 4 start after the first "cm", so "radius" cannot claim it.
        kind = FindKeyword(before, kGiven, true);
      }
      if (kind == Kind::None) {
        // "The height of ... of side 6 cm is 4 cm": the sentence's subject.
        const qsizetype stop = p.text.lastIndexOf(". ", m.capturedStart());
        // Skips the full stop and its space. A decimal point has no space after it, so "3.5" does
        // not start a new sentence.
        const qsizetype start = stop < 0 ? 0 : stop + 2;
        kind = FindKeyword(p.text.mid(start, m.capturedStart() - start), kGiven, false);
      }
    }
    if (kind == Kind::None) Fail("a number without a meaning", p.text);
    // emplace would silently keep the first value, so a second number read as the same kind has to
    // be caught here.
    if (p.Has(kind)) Fail("a measure given twice", p.text);
    p.given.emplace(kind, ReadNumber(m.captured(1)));
    previousEnd = m.capturedEnd();
  }
}

// The curved surface is tested first because its demand may also say "area", which would make it
// the total area.
Kind AskedIn(const QString& demand) {
  if (demand.contains("curved surface")) return Kind::Curved;
  return FindKeyword(demand, kAsked, false);
}

void ReadAsked(Problem& p) {
  qsizetype verb = -1;
  for (const char* v : {"Find", "find", "Calculate", "calculate", "What is"}) {
    const qsizetype i = p.text.indexOf(QString::fromUtf8(v));
    // Keeps the earliest demand word, whichever of the list it is.
    if (i >= 0 && (verb < 0 || i < verb)) verb = i;
  }
  if (verb < 0) Fail("no demand", p.text);
  QString clause = p.text.mid(verb);
  for (const char* end : {". ", "?"}) {
    const qsizetype i = clause.indexOf(QString::fromUtf8(end));
    if (i >= 0) clause.truncate(i);
  }
  // A demand that ends the text has a full stop with no space after it, which the cut at ". "
  // above does not find.
  if (clause.endsWith('.')) clause.chop(1);
  QStringList demands;
  if (clause.contains("(i)")) {
    // "(i)" does not occur inside "(ii)", so the split leaves exactly the words of each part.
    demands = clause.mid(clause.indexOf("(i)")).split("(ii)");
  } else if (clause.contains("curved surface")) {
    // Asked alone, and its own words hold the cuts: "the area of the curved surface of a cone".
    demands = QStringList{clause};
  } else {
    // Cuts off the description of the solid, whose measures would otherwise be read as demands:
    // "Find the volume of a cone with height 4 cm" becomes "Find the volume".
    for (const char* cut : {" of a ", " of the ", " with ", " if ", ","}) {
      const qsizetype i = clause.indexOf(QString::fromUtf8(cut));
      if (i >= 0) clause.truncate(i);
    }
    demands = clause.split(" and ");
  }
  for (const QString& demand : demands) {
    const Kind k = AskedIn(demand);
    if (k == Kind::None) Fail("a demand without a measure", p.text);
    p.asked.push_back(k);
  }
}

// "hemisphere" contains "sphere" and so must be tested before it. ReadGiven and ReadAsked depend
// only on the text, not on each other.
Problem Read(const QString& question) {
  Problem p;
  p.text = question;
  if (question.contains("pyramid")) {
    p.solid = Solid::Pyramid;
  } else if (question.contains("cone")) {
    p.solid = Solid::Cone;
  } else if (question.contains("hemisphere")) {
    p.solid = Solid::Hemisphere;
  } else if (question.contains("sphere")) {
    p.solid = Solid::Sphere;
  } else {
    Fail("no solid", question);
  }
  if (question.endsWith(QString::fromUtf8(" [Take π = 22/7]."))) p.pi = Fraction(22, 7);
  // Its decimals take the decimal separator, as every number of the question does.
  if (question.endsWith(" [Take π = 3" + platform::DecimalSeparator() + "14]."))
    p.pi = Fraction(314, 100);
  // Catches a π whose statement is not at the very end or gives another value, before a solver
  // works with it.
  if (question.contains(QString::fromUtf8("π")) && !p.pi) Fail("a π statement misplaced", question);
  ReadGiven(p);
  ReadAsked(p);
  return p;
}

const Fraction kTwo(2), kThree(3);

Fraction Half(const Fraction& x) { return x / kTwo; }

// The values a question asks for, by kind.
using Values = std::map<Kind, Fraction>;

// Solves a square base from the side, or from volume and height, and a rectangular base from its
// two sides. Height and volume are set only when the height is known, so asking for them otherwise
// fails in ExpectedAnswer.
Values SolvePyramid(const Problem& p, const Rules& rules) {
  Values v;
  if (p.text.contains("square")) {
    std::optional<Fraction> d, h;
    if (p.Has(Kind::Side)) d = p.Given(Kind::Side);
    if (p.Has(Kind::Height)) h = p.Given(Kind::Height);
    if (!d) {
      const Fraction squared = kThree * p.Given(Kind::Volume) / *h;
      d = RoundedSqrt(squared, 0);
      // The root was rounded to a whole number, so squaring it shows whether it was exact: volume
      // 48 and height 4 give 36 and side 6, while volume 50 gives 37.5 and fails.
      if (!(*d * *d == squared)) Fail("the side is not whole", p.text);
    }
    if (!h && p.Has(Kind::Volume)) h = kThree * p.Given(Kind::Volume) / (*d * *d);
    const Fraction base = *d * *d;
    const Fraction r = Half(*d);
    Fraction area;
    if (p.Has(Kind::Slant)) {
      // The four faces are d × s / 2 each, together 2ds: side 6 and face height 5 give 36 + 60 =
      // 96.
      area = Rounded(base + kTwo * *d * p.Given(Kind::Slant), 2);
    } else if (!h) {
      Fail("neither the height nor the face height is given", p.text);
    } else if (rules.exactFaceHeight) {
      // 2d × √(r² + h²) is √(4d²(r² + h²)); the whole d² does not move the rounding.
      area = base + RoundedSqrt(Fraction(4) * base * (r * r + *h * *h), 2);
    } else {
      // Rounding the face height first can change the area: side 6 and height 5 give √34, taken as
      // 5.83, and 105.96, where the exact branch gives 105.97.
      const Fraction s = RoundedSqrt(r * r + *h * *h, 2);
      area = Rounded(base + kTwo * *d * s, 2);
    }
    v[Kind::Side] = *d;
    v[Kind::Area] = area;
    if (h) {
      v[Kind::Height] = *h;
      v[Kind::Volume] = Rounded(base * *h / kThree, 2);
    }
    return v;
  }
  // A rectangular base: the sides p > q; the face standing on a side rises over half the other.
  Fraction first, second;
  if (p.Has(Kind::AB)) {
    first = p.Given(Kind::AB);
    second = p.Given(Kind::BC);
  } else {
    first = p.Given(Kind::Length);
    second = p.Given(Kind::Breadth);
  }
  // For equal sides the second counts as the long one, which is harmless as the face heights are
  // swapped by the same flag.
  const bool firstLong = second < first;
  const Fraction longSide = firstLong ? first : second;
  const Fraction shortSide = firstLong ? second : first;
  const Fraction baseArea = longSide * shortSide;
  std::optional<Fraction> h;
  if (p.Has(Kind::Height)) h = p.Given(Kind::Height);
  if (!h && p.Has(Kind::Volume)) h = kThree * p.Given(Kind::Volume) / baseArea;
  Fraction onLong, onShort;
  if (p.Has(Kind::FaceAB)) {
    // VAB stands on AB.
    onLong = firstLong ? p.Given(Kind::FaceAB) : p.Given(Kind::FaceBC);
    onShort = firstLong ? p.Given(Kind::FaceBC) : p.Given(Kind::FaceAB);
  } else {
    if (!h) Fail("neither the height nor the face heights are given", p.text);
    // With sides 18 and 10 and height 12, the face on 18 is √(25 + 144) = 13 high and the face on
    // 10 is √(81 + 144) = 15.
    onLong = RoundedSqrt(Half(shortSide) * Half(shortSide) + *h * *h, 2);
    onShort = RoundedSqrt(Half(longSide) * Half(longSide) + *h * *h, 2);
  }
  // Opposite faces are equal, so each pair adds side × face height: 180 + 18 × 13 + 10 × 15 = 564.
  v[Kind::Area] = Rounded(baseArea + longSide * onLong + shortSide * onShort, 2);
  if (h) {
    v[Kind::Height] = *h;
    v[Kind::Volume] = Rounded(baseArea * *h / kThree, 2);
  }
  return v;
}

// Settles the radius first, then the height, then the slant height, since each step may use the
// ones before it. A given measure is taken as it stands in preference to a worked one.
Values SolveCone(const Problem& p) {
  if (!p.pi) Fail("no π", p.text);
  const Fraction pi = *p.pi;
  Values v;
  Fraction r;
  if (p.Has(Kind::Radius) || p.Has(Kind::Diameter)) {
    r = p.Has(Kind::Radius) ? p.Given(Kind::Radius) : Half(p.Given(Kind::Diameter));
  } else {
    // From the volume and the height: the radius to two decimals, the diameter twice that radius.
    r = RoundedSqrt(kThree * p.Given(Kind::Volume) / (pi * p.Given(Kind::Height)), 2);
  }
  const Fraction diameter = kTwo * r;
  Fraction h;
  if (p.Has(Kind::Height)) {
    h = p.Given(Kind::Height);
  } else if (p.Has(Kind::Slant)) {
    const Fraction l = p.Given(Kind::Slant);
    h = RoundedSqrt(l * l - r * r, 2);
  } else if (p.Has(Kind::Volume)) {
    h = Rounded(kThree * p.Given(Kind::Volume) / (pi * r * r), 2);
  }
  Fraction l;
  if (p.Has(Kind::Slant)) {
    l = p.Given(Kind::Slant);
  } else if (p.Has(Kind::Area)) {
    // Turns the total area πr(r + l) around without rounding: area 704, radius 7 and π = 22/7 give
    // 704 / 22 - 7 = 25.
    l = p.Given(Kind::Area) / (pi * r) - r;
  } else {
    l = RoundedSqrt(r * r + h * h, 2);
  }
  v[Kind::Radius] = r;
  v[Kind::Diameter] = diameter;
  v[Kind::Height] = h;
  v[Kind::Slant] = l;
  v[Kind::Area] = Rounded(pi * r * (r + l), 2);
  v[Kind::Curved] = Rounded(pi * r * l, 2);
  v[Kind::Volume] = Rounded(pi * r * r * h / kThree, 2);
  return v;
}

// Reduces whichever measure is given to the radius and works everything else from that, so a
// radius rounded to two decimals carries its rounding into the area and the volume.
Values SolveSphere(const Problem& p) {
  if (!p.pi) Fail("no π", p.text);
  const Fraction pi = *p.pi;
  // Area = areaFactor × π r²; volume = volumeFactor × π r³ / 3.
  const bool hemi = p.solid == Solid::Hemisphere;
  const Fraction areaFactor(hemi ? 3 : 4), volumeFactor(hemi ? 2 : 4);
  Fraction r;
  if (p.Has(Kind::Radius)) {
    r = p.Given(Kind::Radius);
  } else if (p.Has(Kind::Diameter)) {
    r = Half(p.Given(Kind::Diameter));
  } else if (p.Has(Kind::Area)) {
    // A sphere of area 154 with π = 22/7 gives 154 / (88/7) = 12.25 and radius 3.5.
    r = RoundedSqrt(p.Given(Kind::Area) / (areaFactor * pi), 2);
  } else {
    r = RoundedCbrt(kThree * p.Given(Kind::Volume) / (volumeFactor * pi), 2);
  }
  Values v;
  v[Kind::Radius] = r;
  v[Kind::Diameter] = kTwo * r;
  v[Kind::Area] = Rounded(areaFactor * pi * r * r, 2);
  v[Kind::Volume] = Rounded(volumeFactor * pi * r * r * r / kThree, 2);
  return v;
}

}  // namespace

QString ExpectedAnswer(const QString& question, const Rules& rules) {
  const Problem p = Read(question);
  Values values;
  switch (p.solid) {
    case Solid::Pyramid:
      if (p.pi) Fail("a pyramid takes no π", question);
      values = SolvePyramid(p, rules);
      break;
    case Solid::Cone:
      values = SolveCone(p);
      break;
    default:
      values = SolveSphere(p);
      break;
  }
  const QString decimal = platform::DecimalSeparator(), group = platform::GroupSeparator();
  QStringList parts;
  for (Kind k : p.asked) {
    const auto it = values.find(k);
    if (it == values.end()) Fail("a demand this solid cannot answer", question);
    switch (k) {
      case Kind::Area:
      case Kind::Curved:
        // An area of 1256 is written "1256" as a plain decimal and, with "," as group separator,
        // "1,256" by the pattern.
        parts << (rules.plainAreas ? DecimalText(it->second, decimal, "", true)
                                   : DecimalText(it->second, decimal, group, false)) +
                     " cm^2";
        break;
      case Kind::Volume:
        parts << DecimalText(it->second, decimal, group, false) + " cm^3";
        break;
      default:
        // Lengths are not grouped under either rule; the rule decides only between ".5" and "0.5".
        parts << (rules.patternLengths ? DecimalText(it->second, decimal, "", false)
                                       : DecimalText(it->second, decimal, "", true)) +
                     " cm";
        break;
    }
  }
  return parts.join("; ");
}

}  // namespace wordround_test
