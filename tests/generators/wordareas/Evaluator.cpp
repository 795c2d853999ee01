/*
 * Works out the right answer to a generated perimeter or area question from its wording alone, so
 * that the generator's answer is checked by a separate calculation. AnswerFault reads the question
 * into a Problem, finds the member's rule in a table, and compares the parts the rule returns, in
 * order, with those read from the answer text. A rule tells its measures apart by the words near
 * them, solves for the unknown in fractions, and also checks the limits the problem has to keep. A
 * broken limit or an unknown wording is thrown as Unclear and comes back from AnswerFault as a
 * text; an empty text means no fault.
 */
#include "Evaluator.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace wordareas_test {

namespace {

using Parts = std::vector<Part>;

// Throwing lets the rules run straight on: later lines may index a measure or read an optional
// because an earlier Require has settled that it is there. The text passed in becomes part of the
// fault that AnswerFault returns.
void Require(bool ok, const char* rule) {
  if (!ok) throw Unclear(QStringLiteral("breaks a rule: ") + QString::fromUtf8(rule));
}

// Used on a finished circle result, so that the steps before it stay exact fractions and rounding
// happens once.
Exact Two(const Exact& x) { return Rounded(x, 2); }

const QString kCm = QStringLiteral("cm");
const QString kCm2 = QStringLiteral("cm^2");

QString Squared(const QString& unit) { return unit + QStringLiteral("^2"); }

// Every measure of the question is a length in one unit; returns it.
QString OneLengthUnit(const Problem& p) {
  // The first measure sets the unit, so the problem must hold at least one. A second unit or an
  // area among the measures is refused, not converted.
  const QString unit = p.At(0).unit;
  for (const Measure& m : p.m) Require(m.unit == unit && !IsArea(unit), "one unit of length");
  return unit;
}

// A diameter from a measure that the question calls a radius or a diameter.
Exact Diameter(const Problem& p, std::size_t i) {
  const QString word = p.Closest(i, {"radius", "radii", "diameter", "diameters"});
  Require(!word.isEmpty(), "a radius or a diameter");
  // The stem "radi" covers both "radius" and "radii". A radius is doubled, so "radius 7 cm" gives
  // 14, while a diameter is returned as it stands.
  return word.startsWith(QStringLiteral("radi")) ? p.At(i).value * 2 : p.At(i).value;
}

// The first capture of every match of the pattern in the text.
QStringList Captures(const QString& text, const QString& pattern, int group = 1) {
  // The captures come in text order, and no match gives an empty list. Callers that want just the
  // first read value(0), which is then an empty string and not an index failure.
  QStringList out;
  QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
  while (it.hasNext()) out << it.next().captured(group);
  return out;
}

// The vertices at which the question puts a right angle.
QStringList RightAngles(const Problem& p) {
  // There is one pattern for each wording, and the list follows the patterns, not the text. In
  // "angle ABC" the middle letter is the vertex, B. For "angle B and angle C are right angles" the
  // last two patterns find one letter each, giving B, then C. Callers count the entries, so a
  // wording matched twice would change their result.
  QStringList v;
  v << Captures(p.body, QStringLiteral("[Aa]ngle ([A-Z]) = 90°"));
  v << Captures(p.body, QStringLiteral("[Aa]ngle [A-Z]([A-Z])[A-Z] = 90°"));
  v << Captures(p.body, QStringLiteral("[Aa]ngle ([A-Z]) is a right angle"));
  v << Captures(p.body, QStringLiteral("\\b[A-Z]([A-Z])[A-Z] is a right angle"));
  v << Captures(p.body, QStringLiteral("angle ([A-Z]) and angle [A-Z] are right angles"));
  v << Captures(p.body, QStringLiteral("angle [A-Z] and angle ([A-Z]) are right angles"));
  return v;
}

// The sides of a figure named by its vertices in order ("ABCD": AB, BC, CD, DA).
QStringList SidesOf(const QString& name) {
  QStringList sides;
  // The modulo closes the figure by joining the last vertex to the first. The names go through
  // SegmentName, as those read from the question do, so that the two can be compared.
  for (qsizetype k = 0; k < name.size(); ++k)
    sides << SegmentName(QString(name[k]) + name[(k + 1) % name.size()]);
  return sides;
}

// The lengths the question gives to named segments ("AB = 5 cm", "AB = CD = 5 cm").
std::map<QString, Exact> NamedLengths(const Problem& p) {
  // A segment that the question names without a value gets no entry. Callers must test count()
  // before reading, because operator[] on a map would insert a default length for it.
  std::map<QString, Exact> seg;
  for (std::size_t i = 0; i < p.m.size(); ++i)
    for (const QString& name : p.SegmentsBefore(i)) seg[name] = p.At(i).value;
  return seg;
}

// The segment names of the asking clause and its words, in the order it names them.
QStringList AskedTokens(const Problem& p, const QStringList& words) {
  // Words and segments are found in two separate passes, so each is kept with its position and the
  // sort restores the order of the question. The parts of an answer are compared by position, so
  // this order matters. A word counts once, at its first place; a segment counts each time it
  // occurs.
  std::vector<std::pair<qsizetype, QString>> found;
  const QString asked = p.Asked();
  for (const QString& w : words)
    if (const qsizetype at = asked.indexOf(w); at >= 0) found.emplace_back(at, w);
  // The word boundaries demand exactly two capitals, so the name of a triangle or a quadrilateral
  // in the asking clause is not taken for a segment.
  QRegularExpressionMatchIterator it =
      QRegularExpression(QStringLiteral("\\b([A-Z]{2})\\b")).globalMatch(asked);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    found.emplace_back(m.capturedStart(1), SegmentName(m.captured(1)));
  }
  std::sort(found.begin(), found.end());
  QStringList out;
  for (const auto& f : found) out << f.second;
  return out;
}

// --- Perimeters --------------------------------------------------------------------------------

Parts SquarePerimeter(const Problem& p) {
  Require(p.m.size() == 1, "one length");
  const Measure& g = p.At(0);
  // The nearest word gives the direction: a side is multiplied by 4, while a perimeter or a wire
  // is divided, so 12 cm of wire bends into sides of 3 cm.
  const QString word = p.Closest(0, {"side", "perimeter", "wire"});
  if (word == QStringLiteral("side")) return {{g.value * 4, g.unit}};
  Require(!word.isEmpty(), "a side or a perimeter");
  return {{g.value / 4, g.unit}};
}

Parts RectanglePerimeter(const Problem& p) {
  Require(p.m.size() == 2, "two lengths");
  const QString unit = OneLengthUnit(p);
  // The words for sides are listed so that they can win over a "perimeter" that stands farther
  // away; without them a side's length could be taken for the perimeter. The rule also serves
  // parallelograms, whose opposite sides are equal too.
  const QStringList words = {"perimeter", "wire", "rope", "length",
                             "breadth",   "side", "long", "wide"};
  const auto isPerimeter = [&](std::size_t i) {
    const QString w = p.Closest(i, words);
    return w == "perimeter" || w == "wire" || w == "rope";
  };
  const bool first = isPerimeter(0), second = isPerimeter(1);
  const Exact a = p.At(0).value, b = p.At(1).value;
  Require(!(first && second), "one perimeter");
  if (!first && !second) {
    Require(a > b, "the longer side is named first");
    return {{(a + b) * 2, unit}};
  }
  const Exact perimeter = first ? a : b, side = first ? b : a;
  // Half the perimeter is one longer and one shorter side, so a perimeter of 30 and a side of 9
  // leave 15 - 9 = 6.
  const Exact other = perimeter / 2 - side;
  Require(other > 0 && !(other == side), "two different positive sides");
  // An "adjacent" side makes no claim about which one is longer. Any other wording that names the
  // asked side must agree with the result: with 9 given and 6 found, "breadth" passes and "length"
  // fails.
  if (!p.Asked().contains(QStringLiteral("adjacent"))) {
    const QStringList asked = p.AskedWords({"breadth", "shorter", "length", "longer"});
    if (!asked.isEmpty()) {
      const bool shorter = asked[0] == "breadth" || asked[0] == "shorter";
      Require(shorter ? other < side : other > side, "the asked side is as the question says");
    }
  }
  return {{other, unit}};
}

Parts RatioPerimeter(const Problem& p) {
  const QString unit = OneLengthUnit(p);
  if (p.Has(QStringLiteral("of side"))) {  // a square or rhombus bent from the same wire
    Require(p.m.size() == 2, "a side and a length");
    // The wire is four times the first measure, so half the new perimeter is twice that measure: a
    // square of side 6 rebent with a longer side of 8 leaves 12 - 8 = 4.
    const Exact other = p.At(0).value * 2 - p.At(1).value;
    Require(other > 0 && other < p.At(1).value, "the shorter side is asked");
    return {{other, unit}};
  }
  Require(p.m.size() == 1, "one perimeter");
  // The ratio is always longer to shorter, so "one-quarter" becomes 4 and not 1/4. When neither
  // fixed wording occurs, the number is read from the question by Times().
  const Exact ratio = p.Has(QStringLiteral("twice"))         ? Exact(2)
                      : p.Has(QStringLiteral("one-quarter")) ? Exact(4)
                                                             : p.Times();
  // Half the perimeter holds ratio + 1 shares, each as long as the shorter side. A perimeter of 40
  // with ratio 4 gives 40 / 10 = 4 and then 16.
  const Exact shorter = p.At(0).value / ((ratio + 1) * 2);
  const Exact longer = shorter * ratio;
  const QStringList asked = p.AskedWords({"dimensions", "breadth", "shorter", "length", "longer"});
  Require(!asked.isEmpty(), "an asked side");
  // When both dimensions are asked the longer comes first, and the given answer must list them in
  // that order.
  if (asked[0] == "dimensions") return {{longer, unit}, {shorter, unit}};
  if (asked[0] == "breadth" || asked[0] == "shorter") return {{shorter, unit}};
  return {{longer, unit}};
}

Parts ScalenePerimeter(const Problem& p) {
  Require(p.m.size() == 3, "three lengths");
  const QString unit = OneLengthUnit(p);
  // Only the first measure is tested for being the perimeter. "sides" and "has" are candidates so
  // that a plain list of three sides is not tied to a "perimeter" elsewhere in the question.
  const bool perimeterGiven = p.Closest(0, {"perimeter", "sides", "has"}) == "perimeter";
  Exact a = p.At(0).value, b = p.At(1).value, c = p.At(2).value;
  if (perimeterGiven) {
    // The values are shifted so that a and b are the given sides and c the missing one: a
    // perimeter of 24 with sides 10 and 8 gives 6.
    const Exact perimeter = a;
    a = b;
    b = c;
    c = perimeter - a - b;
  }
  // The other two sides may be equal to each other. Because b is below a, the last condition also
  // rejects a computed third side of zero or less.
  Require(b < a && c < a && a < b + c, "the first side is strictly the longest, not flat");
  return {{perimeterGiven ? c : a + b + c, unit}};
}

Parts SpecialTrianglePerimeter(const Problem& p) {
  const QString unit = OneLengthUnit(p);
  if (p.Has(QStringLiteral("equilateral"))) {
    Require(p.m.size() == 1, "one length");
    const bool perimeter = p.Closest(0, {"perimeter", "side"}) == "perimeter";
    return {{perimeter ? p.At(0).value / 3 : p.At(0).value * 3, unit}};
  }
  std::optional<Exact> perimeter, base, equal;
  if (p.m.size() == 3) {  // the sides in order: equal, equal, base
    Require(p.At(0).value == p.At(1).value, "two equal sides");
    equal = p.At(0).value;
    base = p.At(2).value;
  } else {
    Require(p.m.size() == 2, "two lengths");
    for (std::size_t i = 0; i < 2; ++i) {
      // A length whose nearest word is neither a perimeter nor a base falls through to the equal
      // sides, so a new wording for the base has to be added both here and in the test below.
      const QString w = p.Closest(i, {"perimeter", "base", "BC", "equal", "AC", "sides"});
      if (w == "perimeter")
        perimeter = p.At(i).value;
      else if (w == "base" || w == "BC")
        base = p.At(i).value;
      else
        equal = p.At(i).value;
    }
  }
  Require(base.has_value(), "a base");
  // The base comes off first and the rest is shared by two sides: a perimeter of 20 with a base of
  // 6 gives 7. The check that follows then holds, as 6 differs from 7 and is below 14.
  if (perimeter) equal = (*perimeter - *base) / 2;
  Require(equal.has_value(), "the equal sides");
  Require(!(*equal == *base) && *base < *equal * 2, "isosceles, not equilateral, not flat");
  return {{perimeter ? *equal : *equal * 2 + *base, unit}};
}

// The sides of a trapezium add up to its perimeter; "AB = CD = 5 cm" gives two sides.
Parts TrapeziumPerimeter(const Problem& p) {
  const QString unit = OneLengthUnit(p);
  std::optional<Exact> perimeter;
  Exact known = 0;
  int count = 0;
  for (std::size_t i = 0; i < p.m.size(); ++i) {
    const QStringList names = p.SegmentsBefore(i);
    // A length with a segment name before it is a side even if "perimeter" also occurs since the
    // measure before; the name takes precedence.
    if (names.isEmpty() && p.Since(i).contains(QStringLiteral("perimeter"))) {
      perimeter = p.At(i).value;
      continue;
    }
    // A length without a name still counts as one side.
    const int k = std::max(1, int(names.size()));
    known = known + p.At(i).value * k;
    count += k;
  }
  if (!perimeter) {
    Require(count == 4, "four sides");
    return {{known, unit}};
  }
  Require(count >= 2 && count < 4, "the perimeter and two or three sides");
  // The sides not given are taken as equal: a perimeter of 30 with two sides adding up to 18
  // leaves 6 for each of the other two. The check above also keeps the count below 4, where this
  // would divide by zero.
  return {{(*perimeter - known) / (4 - count), unit}};
}

Parts CircumferenceFromLength(const Problem& p) {
  Require(p.m.size() == 1, "one length");
  Require(p.Asked().contains(QStringLiteral("circumference")), "the circumference is asked");
  return {{Two(p.Pi() * Diameter(p, 0)), OneLengthUnit(p)}};
}

Parts LengthFromCircumference(const Problem& p) {
  Require(p.m.size() == 1, "one length");
  const QStringList asked = p.AskedWords({"diameter", "radius"});
  Require(asked.size() == 1, "a diameter or a radius is asked");
  const Exact d = p.At(0).value / p.Pi();
  // Halving comes before rounding, since half of an already rounded diameter could differ in the
  // second decimal. A circumference of 44 with pi as 22/7 gives a diameter of 14 and a radius of
  // 7.
  return {{Two(asked[0] == "diameter" ? d : d / 2), OneLengthUnit(p)}};
}

Parts JoinedCircles(const Problem& p) {
  Require(p.m.size() == 2, "two circles");
  const Exact da = Diameter(p, 0), db = Diameter(p, 1);
  Require(!(da == db), "two different circles");
  const QStringList asked = p.AskedWords({"diameter", "circumference"});
  Require(asked.size() == 1, "a diameter or a circumference is asked");
  const Exact d = da + db;  // the wire lengths add
  // Pi is a common factor of both circumferences, so the diameters can simply be added: 7 and 14
  // give 21, and with 22/7 a circumference of 66. The diameter needs no pi and is left unrounded.
  return {{asked[0] == "diameter" ? d : Two(p.Pi() * d), OneLengthUnit(p)}};
}

// --- Areas -------------------------------------------------------------------------------------

Parts SquareArea(const Problem& p) {
  Require(p.m.size() == 1, "one measure");
  const Measure& g = p.At(0);
  if (IsArea(g.unit)) {
    // An area without an exact root is refused, not rounded, because the side has to be exact.
    const auto side = exact::ExactRoot(g.value, 2);
    Require(side.has_value(), "a square area");
    return {{*side, LengthUnit(g.unit)}};
  }
  const Exact area = g.value * g.value;
  if (p.Has(QStringLiteral("in cm^2"))) {
    Require(g.unit == "mm", "millimetres asked in square centimetres");
    // One square centimetre is 100 square millimetres, so a side of 30 mm gives 900 / 100 = 9
    // cm^2.
    return {{area / 100, kCm2}};
  }
  return {{area, Squared(g.unit)}};
}

Parts RectangleArea(const Problem& p) {
  Require(p.m.size() == 2, "two measures");
  const bool firstArea = IsArea(p.At(0).unit), secondArea = IsArea(p.At(1).unit);
  // The area may be stated before or after the side. An area of 510 with a breadth of 17 gives the
  // length 30, which must be the longer of the two.
  if (firstArea || secondArea) {
    const Measure& area = p.At(firstArea ? 0 : 1);
    const Measure& side = p.At(firstArea ? 1 : 0);
    Require(side.unit == LengthUnit(area.unit), "one unit");
    const Exact other = area.value / side.value;
    const QStringList asked = p.AskedWords({"length", "breadth"});
    Require(asked.size() == 1, "a side is asked");
    Require(asked[0] == "length" ? other > side.value : other < side.value,
            "the length is the longer side");
    return {{other, side.unit}};
  }
  const QString unit = OneLengthUnit(p);
  Require(p.At(0).value > p.At(1).value, "the length comes first and is the longer");
  const Exact area = p.At(0).value * p.At(1).value;
  if (unit == "mm") {
    // Areas from the threshold on are asked in square centimetres.
    const Exact threshold = p.Has(QStringLiteral("Find the area")) ? 500 : 600;
    // The unit asked must agree with the threshold in both directions. With "Find the area", 25 mm
    // by 20 mm gives 500 and must be asked as 5 cm^2; under another wording the same sheet stays
    // in mm^2, as 500 is below 600.
    if (p.Has(QStringLiteral("in cm^2"))) {
      Require(area >= threshold, "square centimetres from the threshold on");
      return {{area / 100, kCm2}};
    }
    Require(area < threshold, "square millimetres below the threshold");
  }
  return {{area, Squared(unit)}};
}

// Base times height, halved for a triangle: the area, or one length from the area and the other.
Parts BaseHeightArea(const Problem& p, const Exact& factor) {
  std::vector<Exact> lengths;
  std::optional<Exact> area;
  for (const Measure& m : p.m) {
    Require(LengthUnit(m.unit) == kCm, "centimetres");
    if (IsArea(m.unit))
      area = m.value;
    else
      lengths.push_back(m.value);
  }
  if (area) {
    Require(lengths.size() == 1, "the area and one length");
    // The factor is divided out before the known length: a triangle of area 12 with one length of
    // 6 gives 12 / (1/2) / 6 = 4.
    return {{*area / factor / lengths[0], kCm}};
  }
  Require(lengths.size() == 2, "two lengths");
  return {{lengths[0] * lengths[1] * factor, kCm2}};
}

Parts TriangleArea(const Problem& p) { return BaseHeightArea(p, Exact(1, 2)); }

Parts ParallelogramArea(const Problem& p) {
  const Parts answer = BaseHeightArea(p, 1);
  // The base is always the longer of base and height.
  std::vector<Exact> lengths;
  for (const Measure& m : p.m)
    if (!IsArea(m.unit)) lengths.push_back(m.value);
  if (lengths.size() == 2) Require(lengths[0] > lengths[1], "the base exceeds the height");
  const QStringList asked = p.AskedWords({"base", "height"}, false);
  // With the area given, the answer is the missing length and can be set against the known one:
  // area 12 and height 3 give the base 4, which passes because 4 > 3. If the question does not
  // name exactly one of the two words, this comparison is left out.
  if (lengths.size() == 1 && asked.size() == 1)
    Require(asked[0] == "base" ? answer[0].value > lengths[0] : answer[0].value < lengths[0],
            "the base exceeds the height");
  return answer;
}

// A right-angled triangle: its legs meet at the right angle, the hypotenuse (stated to one
// decimal) is the third side.
Parts RightTriangleArea(const Problem& p) {
  const QString name = Captures(p.body, QStringLiteral("\\b([A-Z]{3})\\b")).value(0);
  const QStringList right = RightAngles(p);
  Require(name.size() == 3 && right.size() == 1, "a named triangle with one right angle");
  std::map<QString, Exact> seg = NamedLengths(p);
  std::optional<Exact> area;
  for (const Measure& m : p.m) {
    Require(LengthUnit(m.unit) == kCm, "centimetres");
    if (IsArea(m.unit)) area = m.value;
  }
  QStringList legs;
  QString hypotenuse;
  // The side that lacks the letter of the right angle lies opposite it: in ABC with the right
  // angle at B, AB and BC are legs and AC is the hypotenuse. A letter that is not in the name
  // gives no legs, which the check below refuses.
  for (const QString& side : SidesOf(name)) {
    if (side.contains(right[0]))
      legs << side;
    else
      hypotenuse = side;
  }
  Require(legs.size() == 2, "two legs");
  // "XY = YZ" without a value: the legs are equal.
  bool equalLegs = false;
  // The lookahead passes over a pair that is followed by another equals sign, as in "AB = BC = 5
  // cm", where NamedLengths takes the value for both names.
  for (const QRegularExpressionMatch& m :
       QRegularExpression(QStringLiteral("([A-Z]{2}) = ([A-Z]{2})(?! =)")).globalMatch(p.body)) {
    const QStringList pair = {SegmentName(m.captured(1)), SegmentName(m.captured(2))};
    if (pair.contains(legs[0]) && pair.contains(legs[1])) equalLegs = true;
  }
  std::optional<Exact> l0, l1;
  if (seg.count(legs[0])) l0 = seg[legs[0]];
  if (seg.count(legs[1])) l1 = seg[legs[1]];
  // Twice the area is the product of the legs, so area 24 and a leg of 6 give 8. With no leg
  // given, the question must call them equal, and the leg is the root of twice the area: 18 gives
  // 6.
  if (area) {
    Require(!(l0 && l1), "the area and one leg");
    if (l0)
      l1 = *area * 2 / *l0;
    else if (l1)
      l0 = *area * 2 / *l1;
    else {
      Require(equalLegs, "equal legs");
      const auto leg = exact::ExactRoot(*area * 2, 2);
      Require(leg.has_value(), "a whole leg");
      l0 = l1 = leg;
    }
  }
  Require(l0 && l1, "both legs");
  // A stated hypotenuse is checked but plays no part in the answer. Legs of 5 and 6 need 7.8, the
  // root of 61 to one decimal.
  if (seg.count(hypotenuse))
    Require(seg[hypotenuse] == RoundedSqrt(*l0 * *l0 + *l1 * *l1, 1),
            "the hypotenuse to one decimal");
  const QStringList asked = AskedTokens(p, {"area"});
  Require(asked.size() == 1, "one thing asked");
  if (asked[0] == "area") {
    Require(!area.has_value(), "the area not given");
    return {{*l0 * *l1 / 2, kCm2}};
  }
  Require(legs.contains(asked[0]), "a leg is asked");
  return {{asked[0] == legs[0] ? *l0 : *l1, kCm}};
}

// A parallelogram with perpendiculars from a vertex onto two sides: the area is each side times
// the perpendicular onto it, and opposite sides are equal.
Parts ParallelogramHeights(const Problem& p) {
  const QString name =
      Captures(p.body, QStringLiteral("\\b([A-Z]{4}) is a parallelogram")).value(0);
  Require(name.size() == 4, "a named parallelogram");
  const QStringList sides = SidesOf(name);
  std::map<QString, Exact> seg = NamedLengths(p);
  const auto sideLength = [&](const QString& side) -> std::optional<Exact> {
    if (seg.count(side)) return seg[side];
    // Opposite sides are two places apart in the list, so AB finds CD. The argument must be a side
    // of this figure, or indexOf gives -1 and the sum points to an unrelated side; the check on
    // each perpendicular's side ensures that.
    const QString opposite = sides[(sides.indexOf(side) + 2) % 4];
    if (seg.count(opposite)) return seg[opposite];
    return std::nullopt;
  };
  std::optional<Exact> area;
  for (const Measure& m : p.m) {
    Require(LengthUnit(m.unit) == kCm, "centimetres");
    if (IsArea(m.unit)) area = m.value;
  }
  std::vector<std::pair<QString, QString>> perpendiculars;  // (perpendicular, side it meets)
  for (const QRegularExpressionMatch& m :
       QRegularExpression(QStringLiteral("\\b([A-Z]{2}) is the perpendicular from [A-Z] to "
                                         "([A-Z]{2})"))
           .globalMatch(p.body)) {
    Require(sides.contains(SegmentName(m.captured(2))), "a perpendicular onto a side");
    perpendiculars.emplace_back(SegmentName(m.captured(1)), SegmentName(m.captured(2)));
  }
  Require(perpendiculars.size() == 2, "two perpendiculars");
  // A pair lacking its side or its height is passed over here. The first complete pair settles the
  // area and a second one must agree with it, as 10 x 6 and 8 x 7.5 both give 60.
  for (const auto& [height, side] : perpendiculars) {
    const auto length = sideLength(side);
    if (!seg.count(height) || !length) continue;
    const Exact a = *length * seg[height];
    Require(!area || *area == a, "one area from every side and its perpendicular");
    area = a;
  }
  Require(area.has_value(), "an area");
  // Every side and height follows from what is given: the figure must be a proper one, the
  // longer side a with its height h, the shorter b with its height k: b < a, h at least 1 cm
  // below b, the foot of k more than 1 cm inside its side (b - 1 > sqrt(a^2 - k^2)).
  std::vector<Exact> lengths, heights;
  for (const auto& [height, side] : perpendiculars) {
    auto length = sideLength(side);
    std::optional<Exact> h = seg.count(height) ? std::optional<Exact>(seg[height]) : std::nullopt;
    // Once the area is known, whichever half of a pair is missing follows by division, so the
    // checks on the shape also cover figures that were only partly described.
    if (!length && h) length = *area / *h;
    if (length && !h) h = *area / *length;
    Require(length && h, "every side and height");
    lengths.push_back(*length);
    heights.push_back(*h);
  }
  const bool firstLonger = lengths[0] > lengths[1];
  const Exact a = lengths[firstLonger ? 0 : 1], b = lengths[firstLonger ? 1 : 0];
  const Exact h = heights[firstLonger ? 0 : 1], k = heights[firstLonger ? 1 : 0];
  // Comparing squares avoids a root, and b - 1 > 0 has to be tested as well because a negative
  // number would also have a positive square. For a = 10, h = 6, b = 8 and k = 7.5 it reads 49 >
  // 100 - 56.25 = 43.75, so the figure passes.
  Require(b < a && b - h >= 1 && b - 1 > 0 && (b - 1) * (b - 1) > a * a - k * k,
          "a proper parallelogram");
  Require((k * 10).IsWhole(), "the shorter side's height to one decimal");
  if (p.Asked().contains(QStringLiteral("area"))) return {{*area, kCm2}};
  if (p.Asked().contains(QStringLiteral("dimensions"))) {
    Parts dims;
    // The sides are returned in the order in which the question introduces their perpendiculars,
    // not by length.
    for (const auto& [height, side] : perpendiculars) {
      Require(seg.count(height) > 0, "the perpendiculars given");
      dims.push_back({*area / seg[height], kCm});
    }
    return dims;
  }
  const QStringList asked = AskedTokens(p, {});
  Require(asked.size() == 1, "one perpendicular asked");
  for (const auto& [height, side] : perpendiculars) {
    if (height != asked[0]) continue;
    const auto length = sideLength(side);
    Require(length.has_value(), "the side under the asked perpendicular");
    return {{*area / *length, kCm}};
  }
  throw Unclear(QStringLiteral("the asked segment is no perpendicular"));
}

// A trapezium, general or right: area = (sum of the parallel sides) / 2 x the distance between
// them; the perimeter is the sum of its four sides.
Parts Trapezium(const Problem& p) {
  const QString name = Captures(p.body, QStringLiteral("\\b([A-Z]{4})\\b")).value(0);
  const QStringList sides = name.isEmpty() ? QStringList() : SidesOf(name);
  std::map<QString, Exact> seg = NamedLengths(p);
  std::vector<Exact> unnamedParallel;
  std::optional<Exact> height, area;
  QString lastKind;
  for (std::size_t i = 0; i < p.m.size(); ++i) {
    Require(LengthUnit(p.At(i).unit) == kCm, "centimetres");
    if (IsArea(p.At(i).unit)) {
      area = p.At(i).value;
      continue;
    }
    // Named lengths are already in seg and are sorted into parallel sides and height further down.
    if (!p.SegmentsBefore(i).isEmpty()) continue;
    const QString since = p.Since(i);
    if (since.contains(QStringLiteral("distance")) || since.contains(QStringLiteral("height"))) {
      height = p.At(i).value;
      lastKind = QStringLiteral("height");
    } else if (since.contains(QStringLiteral("sides")) || lastKind == QStringLiteral("parallel")) {
      // In "sides of 5 cm and 7 cm" no telling word stands between the two lengths, so the 7 takes
      // the kind of the length before it, which lastKind remembers.
      unnamedParallel.push_back(p.At(i).value);
      lastKind = QStringLiteral("parallel");
    } else {
      throw Unclear(QStringLiteral("a length of no known part"));
    }
  }
  // Which named sides are parallel, which one is the height, which ones slant.
  std::set<QString> parallel;
  for (const QRegularExpressionMatch& m :
       QRegularExpression(QStringLiteral("([A-Z]{2}) is parallel to ([A-Z]{2})"))
           .globalMatch(p.body))
    parallel.insert({SegmentName(m.captured(1)), SegmentName(m.captured(2))});
  for (const QRegularExpressionMatch& m :
       QRegularExpression(
           QStringLiteral("parallel sides are ([A-Z]{2}) = \\S+ cm and ([A-Z]{2}) = "))
           .globalMatch(p.body))
    parallel.insert({SegmentName(m.captured(1)), SegmentName(m.captured(2))});
  const QStringList right = RightAngles(p);
  // The height is looked for in several wordings, and a later one replaces an earlier one. It
  // stays empty when the question gives the distance without naming a segment.
  QString heightSeg = SegmentName(
      Captures(p.body, QStringLiteral("\\b([A-Z]{2}) is the perpendicular from")).value(0));
  for (const QString pattern : {"([A-Z]{2}) = \\S+ cm and is perpendicular to ([A-Z]{2})",
                                "([A-Z]{2}) is parallel to [A-Z]{2} and perpendicular to "
                                "([A-Z]{2})"}) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(p.body);
    if (!m.hasMatch()) continue;
    const QString a = SegmentName(m.captured(1)), b = SegmentName(m.captured(2));
    // A perpendicular wording joins a parallel side and the height in either order, so whichever
    // of the two is not known to be parallel is the height. The parallel sides therefore have to
    // be collected first.
    heightSeg = parallel.count(a) ? b : a;
  }
  if (parallel.empty() && right.size() == 2 && !name.isEmpty()) {
    // Right angles at both ends of one side: that side is the height, the sides through just
    // one of its ends are parallel.
    heightSeg = SegmentName(right[0] + right[1]);
    // In ABCD with right angles at A and B the height is AB. BC and DA each hold one of the two
    // letters and are parallel, while CD holds neither and slants.
    for (const QString& side : sides)
      if (side != heightSeg && (side.contains(right[0]) || side.contains(right[1])))
        parallel.insert(side);
  }
  // Here the parallel sides are known but the height is not. Two sides meet at the right angle,
  // and the one that is not parallel must be the height.
  if (heightSeg.isEmpty() && !right.isEmpty())
    for (const QString& side : sides)
      if (side.contains(right[0]) && !parallel.count(side)) heightSeg = side;
  if (!heightSeg.isEmpty() && seg.count(heightSeg)) height = seg[heightSeg];

  // Named and unnamed parallel sides go into one list, so that the area can be solved without
  // regard to the wording. An empty optional marks a side whose length was not given, and an empty
  // name one that cannot be asked for by its letters.
  std::vector<std::optional<Exact>> pairs;
  std::vector<QString> pairNames;
  for (const QString& side : parallel) {
    pairs.push_back(seg.count(side) ? std::optional<Exact>(seg[side]) : std::nullopt);
    pairNames.push_back(side);
  }
  for (const Exact& v : unnamedParallel) {
    pairs.emplace_back(v);
    pairNames.emplace_back();
  }
  Require(pairs.size() == 2, "two parallel sides");
  // Solve area = (a + b) / 2 x h for the one unknown.
  const int unknowns = !pairs[0] + !pairs[1] + !height + !area;
  Require(unknowns <= 1, "at most one unknown of the area");
  // Parallel sides of 6 and 10 at a distance of 5 give 16 / 2 x 5 = 40. Backwards, area 40,
  // distance 5 and one side of 6 give 80 / 5 - 6 = 10.
  if (!area)
    area = (*pairs[0] + *pairs[1]) / 2 * *height;
  else if (!height)
    height = *area * 2 / (*pairs[0] + *pairs[1]);
  else if (!pairs[0])
    pairs[0] = *area * 2 / *height - *pairs[1];
  else if (!pairs[1])
    pairs[1] = *area * 2 / *height - *pairs[0];
  Require(*pairs[0] > 0 && *pairs[1] > 0, "positive parallel sides");
  // The solved values go back under their segment names, since the perimeter and any asked segment
  // are looked up in seg.
  for (std::size_t k = 0; k < 2; ++k)
    if (!pairNames[k].isEmpty()) seg[pairNames[k]] = *pairs[k];
  if (!heightSeg.isEmpty()) seg[heightSeg] = *height;

  Parts answer;
  for (const QString& token : AskedTokens(p, {"perimeter", "area", "distance"})) {
    if (token == "area") {
      answer.push_back({*area, kCm2});
    } else if (token == "distance") {
      answer.push_back({*height, kCm});
    } else if (token == "perimeter") {
      Exact perimeter = 0;
      Require(sides.size() == 4, "a named trapezium");
      // A slanting side is not computed from the others, so the question must give it or the
      // perimeter is refused.
      for (const QString& side : sides) {
        Require(seg.count(side) > 0, "every side known");
        perimeter = perimeter + seg[side];
      }
      answer.push_back({perimeter, kCm});
    } else {
      Require(seg.count(token) > 0, "the asked side known");
      answer.push_back({seg[token], kCm});
    }
  }
  Require(!answer.empty(), "something asked");
  return answer;
}

Parts CircleArea(const Problem& p) {
  Require(p.m.size() == 1, "one length");
  const Exact r = Diameter(p, 0) / 2;
  return {{Two(p.Pi() * r * r), Squared(OneLengthUnit(p))}};
}

Parts LengthFromArea(const Problem& p) {
  Require(p.m.size() == 1 && IsArea(p.At(0).unit), "one area");
  const QStringList asked = p.AskedWords({"diameter", "radius"});
  Require(asked.size() == 1, "a radius or a diameter asked");
  const Exact squared = p.At(0).value / p.Pi();  // r^2
  // The diameter is the root of 4r^2 and not twice the rounded radius, which would double the
  // rounding error. Area 154 with pi as 22/7 gives r^2 = 49, so the radius is 7 and the diameter
  // the root of 196, 14.
  const Exact length = asked[0] == "radius" ? RoundedSqrt(squared, 2) : RoundedSqrt(squared * 4, 2);
  return {{length, LengthUnit(p.At(0).unit)}};
}

// --- The mixed type ----------------------------------------------------------------------------

Parts Tiles(const Problem& p) {
  std::vector<Exact> tile, area;  // in centimetres
  bool previousTile = false;
  for (std::size_t i = 0; i < p.m.size(); ++i) {
    const Measure& m = p.At(i);
    const QString since = p.Since(i);
    // A tile is recognised by a hyphenated measure, by "each " just before it, or by " by "
    // straight after another tile measure. The last case needs previousTile, which is therefore
    // updated before the loop moves on.
    const bool isTile = m.hyphen || since.endsWith(QStringLiteral("each ")) ||
                        (previousTile && since == QStringLiteral(" by "));
    previousTile = isTile;
    if (isTile) {
      Require(m.unit == kCm, "tiles in centimetres");
      tile.push_back(m.value);
      continue;
    }
    const Exact cm = m.unit == "m" ? m.value * 100 : m.value;
    Require(m.unit == "m" || m.unit == kCm, "a length in metres or centimetres");
    // A length must be written in metres exactly when it is above 100 cm: 1.2 m passes and 120 cm
    // does not, while 100 cm stays in centimetres.
    Require((m.unit == "m") == (cm > 100), "metres above 100 cm");
    area.push_back(cm);
  }
  Require(!tile.empty() && area.size() == 2, "a tile and two sides");
  for (const Exact& t : tile) Require(t == tile[0], "square tiles");
  Require(area[0] > area[1], "the length first");
  // Tiles are counted along each side and must fit without cutting: 240 cm by 120 cm with 20 cm
  // tiles gives 12 x 6 = 72. The count has no unit.
  const Exact along = area[0] / tile[0], across = area[1] / tile[0];
  Require(along.IsWhole() && across.IsWhole(), "whole tiles");
  return {{along * across, QString()}};
}

Parts Path(const Problem& p) {
  std::optional<Exact> width;
  std::vector<Exact> field;
  for (std::size_t i = 0; i < p.m.size(); ++i) {
    Require(p.At(i).unit == "m", "metres");
    if (p.Closest(i, {"path", "field"}) == "path")
      width = p.At(i).value;
    else
      field.push_back(p.At(i).value);
  }
  Require(width && field.size() == 2, "a path round a field");
  // The path runs along both edges, so it adds twice its width to each dimension. A field of 40 by
  // 30 with a path of 2 gives 44 x 34 - 1200 = 296.
  const Exact l = field[0], w = field[1], twice = *width * 2;
  Require(w < l && l - w < 25 && twice < w / 4, "the field's and the path's proportions");
  return {{(l + twice) * (w + twice) - l * w, QStringLiteral("m^2")}};
}

Parts RectangleBoth(const Problem& p) {
  std::optional<Exact> l, b, area, perimeter;
  for (std::size_t i = 0; i < p.m.size(); ++i) {
    const Measure& m = p.At(i);
    Require(LengthUnit(m.unit) == kCm, "centimetres");
    if (IsArea(m.unit)) {
      area = m.value;
    } else if (p.body.mid(m.unitEnd).startsWith(QStringLiteral(" long"))) {
      // The word after the measure decides here, so this is tested before the search for the
      // closest word, which could pick a word belonging to another measure.
      l = m.value;
    } else {
      const QString w = p.Closest(i, {"perimeter", "length", "breadth"});
      (w == "perimeter" ? perimeter : w == "length" ? l : b) = m.value;
    }
  }
  // Whichever pair is given, the missing side is found first, and each asked quantity then follows
  // from the two sides. Perimeter 30 and length 9 give the breadth 6 and the area 54. If both
  // sides are given, no branch runs.
  if (l && area)
    b = *area / *l;
  else if (b && area)
    l = *area / *b;
  else if (l && perimeter)
    b = *perimeter / 2 - *l;
  else if (b && perimeter)
    l = *perimeter / 2 - *b;
  Require(l && b && *b > 0 && *b < *l, "a rectangle longer than wide");
  Parts answer;
  for (const QString& w : p.AskedWords({"breadth", "length", "perimeter", "area"})) {
    if (w == "breadth") answer.push_back({*b, kCm});
    if (w == "length") answer.push_back({*l, kCm});
    if (w == "perimeter") answer.push_back({(*l + *b) * 2, kCm});
    if (w == "area") answer.push_back({*l * *b, kCm2});
  }
  return answer;
}

Parts SquareBoth(const Problem& p) {
  Require(p.m.size() == 1, "one measure");
  const Measure& g = p.At(0);
  Require(LengthUnit(g.unit) == kCm, "centimetres");
  // Every kind of question is reduced to the side first: an area of 49 gives 7, from which the
  // perimeter 28 follows.
  std::optional<Exact> side;
  if (IsArea(g.unit))
    side = exact::ExactRoot(g.value, 2);
  else if (p.Closest(0, {"perimeter", "side"}) == "perimeter")
    side = g.value / 4;
  else
    side = g.value;
  Require(side.has_value(), "a whole side");
  Parts answer;
  for (const QString& w : p.AskedWords({"length", "perimeter", "area"})) {
    if (w == "length") answer.push_back({*side, kCm});
    if (w == "perimeter") answer.push_back({*side * 4, kCm});
    if (w == "area") answer.push_back({*side * *side, kCm2});
  }
  return answer;
}

Parts CircleBoth(const Problem& p) {
  Require(p.m.size() == 1, "one measure");
  const Measure& g = p.At(0);
  Require(LengthUnit(g.unit) == kCm, "centimetres");
  const Exact pi = p.Pi();
  // The area is written in terms of the circumference, c^2 / (4 pi), because c is the whole number
  // from which the other values are derived: 44 with 22/7 gives 154.
  const auto areaOf = [&](const Exact& c) { return Two(c * c / (pi * 4)); };
  Exact c = g.value;
  if (IsArea(g.unit)) {
    // The whole circumference whose circle has the stated area to two decimals.
    const double estimate = std::sqrt(4.0 * double(pi.Num()) / double(pi.Den()) *
                                      double(g.value.Num()) / double(g.value.Den()));
    int matches = 0;
    // The floating-point estimate only narrows the search to seven candidates; the match itself is
    // made on exact values. For 7.95 with pi as 22/7 the estimate is just under 10, and 10 gives
    // 7.9545..., rounded 7.95. Two matches would leave the question ambiguous, so exactly one is
    // required.
    for (long long k = std::llround(estimate) - 3; k <= std::llround(estimate) + 3; ++k) {
      if (k > 0 && areaOf(k) == g.value) {
        c = k;
        ++matches;
      }
    }
    Require(matches == 1, "one whole circumference for the area");
  }
  Require(c.IsWhole(), "a whole circumference");
  Parts answer;
  for (const QString& w : p.AskedWords({"diameter", "radius", "area", "circumference"})) {
    if (w == "diameter") answer.push_back({Two(c / pi), kCm});
    if (w == "radius") answer.push_back({Two(c / pi / 2), kCm});
    if (w == "area") answer.push_back({areaOf(c), kCm2});
    if (w == "circumference") answer.push_back({c, kCm});
  }
  return answer;
}

Parts Semicircle(const Problem& p) {
  Require(p.m.size() == 1, "one length");
  Require(OneLengthUnit(p) == kCm, "centimetres");
  const Exact d = Diameter(p, 0), pi = p.Pi();
  Parts answer;
  for (const QString& w : p.AskedWords({"perimeter", "area"})) {
    // The perimeter is half the circumference plus the straight edge, and the area is half of pi
    // d^2 / 4. A diameter of 14 with 22/7 gives 22 + 14 = 36 and 77.
    if (w == "perimeter") answer.push_back({Two(pi * d / 2 + d), kCm});
    if (w == "area") answer.push_back({Two(pi * d * d / 8), kCm2});
  }
  return answer;
}

Parts Discs(const Problem& p) {
  Require(p.m.size() == 3, "a sheet and a disc");
  Require(OneLengthUnit(p) == kCm, "centimetres");
  // The sheet is the first pair of measures joined by " by ". If there is none, the loop stops at
  // the last measure and the check below refuses the question.
  std::size_t sheet = 0;
  while (sheet + 1 < p.m.size() && p.Since(sheet + 1) != QStringLiteral(" by ")) ++sheet;
  Require(sheet + 1 < p.m.size(), "a sheet X by Y");
  // Of three measures the sheet takes two neighbours, so the disc is the last one if the sheet
  // comes first, and otherwise the first one.
  const std::size_t disc = sheet == 0 ? 2 : 0;
  const Exact x = p.At(sheet).value, y = p.At(sheet + 1).value;
  const Exact d = p.At(disc).hyphen ? p.At(disc).value : Diameter(p, disc);
  Require(y < x, "the sheet's width below its length");
  // The discs lie in straight rows, so the whole number that fits is taken for each side before
  // multiplying. A sheet of 50 by 30 with discs of 14 holds 3 x 2 = 6, and with 22/7 the waste is
  // 1500 - 6 x 154 = 576.
  const Exact n = Floor(x / d) * Floor(y / d);
  if (p.AskedHead().contains(QStringLiteral("number"))) return {{n, QString()}};
  return {{Two(x * y - p.Pi() * d * d / 4 * n), kCm2}};
}

Parts Ring(const Problem& p) {
  Require(p.m.size() == 2, "two radii");
  Require(OneLengthUnit(p) == kCm, "centimetres");
  const Exact a = p.At(0).value, b = p.At(1).value;
  Require(a < b, "the inner radius first");
  // The difference of the squares is formed first, so the result is rounded once: radii 7 and 14
  // with 22/7 give 22/7 x 147 = 462.
  return {{Two(p.Pi() * (b * b - a * a)), kCm2}};
}

using Rule = Parts (*)(const Problem&);

const std::map<QString, Rule>& Rules() {
  // The table is built on the first call and kept for the rest of the run. Members share a rule
  // when their questions lead to the same calculation, so a change to one rule affects every
  // member listed with it.
  static const std::map<QString, Rule> rules = {
      {"L922PerimeterSquares1", SquarePerimeter},
      {"L922PerimeterSquares2", SquarePerimeter},
      {"L922PerimeterRect1", RectanglePerimeter},
      {"L922PerimeterRect2", RectanglePerimeter},
      {"L922PerimeterRect3", RatioPerimeter},
      {"L922PerimeterTriangle1", ScalenePerimeter},
      {"L922PerimeterTriangle2", ScalenePerimeter},
      {"L922PerimeterTriangle3", SpecialTrianglePerimeter},
      {"L922PerimeterParm1", RectanglePerimeter},
      {"L922PerimeterParm2", RectanglePerimeter},
      {"L922PerimeterParm3", RatioPerimeter},
      {"L922PerimeterTrap1", TrapeziumPerimeter},
      {"L922PerimeterTrap2", TrapeziumPerimeter},
      {"L922PerimeterCircle1", CircumferenceFromLength},
      {"L922PerimeterCircle2", LengthFromCircumference},
      {"L922PerimeterCircle3", CircumferenceFromLength},
      {"L922PerimeterCircle4", LengthFromCircumference},
      {"L922PerimeterCircle5", CircumferenceFromLength},
      {"L922PerimeterCircle6", LengthFromCircumference},
      {"L922PerimeterCircle7", JoinedCircles},
      {"L923AreaSquares1", SquareArea},
      {"L923AreaSquares2", SquareArea},
      {"L923AreaRect1", RectangleArea},
      {"L923AreaRect2", RectangleArea},
      {"L923AreaRect3", RectangleArea},
      {"L923AreaTriangles1", TriangleArea},
      {"L923AreaTriangles2", RightTriangleArea},
      {"L923AreaTriangles3", RightTriangleArea},
      {"L923AreaParm1", ParallelogramArea},
      {"L923AreaParm2", ParallelogramHeights},
      {"L923AreaTrap1", Trapezium},
      {"L923AreaTrap2", Trapezium},
      {"L923AreaCircle1", CircleArea},
      {"L923AreaCircle2", LengthFromArea},
      {"L923AreaCircle3", CircleArea},
      {"L923AreaCircle4", LengthFromArea},
      {"L923AreaCircle5", CircleArea},
      {"L923AreaMisc1", Tiles},
      {"L923AreaMisc2", RectangleBoth},
      {"L923AreaMisc3", SquareBoth},
      {"L923AreaMisc4", CircleBoth},
      {"L923AreaMisc5", CircleBoth},
      {"L923AreaMisc6", Trapezium},
      {"L923AreaMisc7", Path},
      {"L923AreaMisc8", Semicircle},
      {"L923AreaMisc9", Discs},
      {"L923AreaMisc10", Ring},
  };
  return rules;
}

QString PartsText(const Parts& parts) {
  QStringList texts;
  // The form follows that of the generated answers, as in "19.25 cm^2; 18 cm". A part without a
  // unit, such as a number of tiles, gets no trailing blank.
  for (const Part& part : parts)
    texts << (part.unit.isEmpty() ? part.value.Text() : part.value.Text() + " " + part.unit);
  return texts.join(QStringLiteral("; "));
}

}  // namespace

std::vector<Part> RightAnswer(const QString& member, const Problem& problem) {
  const auto rule = Rules().find(member);
  // A member without an entry is reported as a fault, so a new or renamed member cannot pass
  // unchecked.
  if (rule == Rules().end()) throw Unclear(QStringLiteral("no rule for ") + member);
  return rule->second(problem);
}

QString AnswerFault(const QString& member, const QString& question, const QString& answer,
                    const Separators& seps) {
  const Problem problem(question, seps);
  std::vector<Part> right;
  try {
    right = RightAnswer(member, problem);
  } catch (const std::exception& e) {
    return QStringLiteral("question not understood: ") + QString::fromStdString(e.what());
  }
  const auto given = ReadAnswer(answer, seps);
  if (!given) return QStringLiteral("the answer cannot be read");
  // The sizes are compared first, which keeps the indexing below in range. Parts are matched by
  // position and by unit as well as value, so the right numbers in the wrong order count as a
  // fault.
  bool same = given->size() == right.size();
  for (std::size_t k = 0; same && k < right.size(); ++k)
    same = (*given)[k].value == right[k].value && (*given)[k].unit == right[k].unit;
  if (!same) return QStringLiteral("the right answer is ") + PartsText(right);
  // This comes last because the rule has to run before it is known whether the calculation called
  // for pi. It catches a mismatch that correct numbers alone would not reveal.
  if (problem.StatesPi() != problem.UsedPi())
    return QStringLiteral("the question states a value of pi it does not use");
  return {};
}

}  // namespace wordareas_test
