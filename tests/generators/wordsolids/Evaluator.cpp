/*
 * Works out the answer to a word problem on solids again from its question text, in exact
 * fractions, and compares it with the answer given. CheckAnswer drops the bracketed notes, has
 * Measures cut the text into quantities, and passes them to the solver for the solid, which fills
 * a Solution. AskedItems then tells which of those values the answer must state, and in what
 * order. Readers and solvers throw when a question does not hold together, and CheckAnswer turns
 * that into its returned message, where an empty string means agreement. CheckNumberTexts and
 * Skeleton look at the text alone, without solving anything.
 */
#include "Evaluator.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <vector>

#include "Exact.h"

namespace wordsolids_test {

namespace {

// A number of the question with its unit and the words between it and its neighbours.
struct Quantity {
  Exact value;
  QString unit;    // "cm", "mm", "cm^2", "mm^2", "cm^3", "mm^3" or "litres"
  QString before;  // the text since the previous measure
  QString after;   // the text up to the next measure
  bool IsLength() const { return unit == "cm" || unit == "mm"; }
  bool IsArea() const { return unit.endsWith("^2"); }
  // Litres count as a volume, so solvers that compare in cm^3 must multiply by 1000 first.
  bool IsVolume() const { return unit.endsWith("^3") || unit == "litres"; }
};

enum class Asked { Length, Cross, Surface, Volume };

struct AskedItem {
  Asked what;
  // Set when the asked words name litres; CheckAnswer then divides the volume by 1000 before
  // comparing.
  bool inLitres;
};

// What a solid's measures give: the one unknown length, the area of cross-section, the total
// surface area and the volume, in the question's unit of length.
struct Solution {
  QString unit = "cm";
  // An empty value means the solver did not find it from the question, and CheckAnswer reports a
  // question that asks for it. For prisms, tanks and cylinders the length is set only when it had
  // to be worked out.
  std::optional<Exact> length, cross, surface, volume;
};

// Patterns are made once per text of pattern: the evaluator runs on many thousands of sums.
const QRegularExpression& Pattern(const QString& pattern) {
  // The returned reference points into this table, and a later insert may move its entries, so a
  // caller must not hold it across a call with a new pattern.
  static QHash<QString, QRegularExpression> made;
  auto it = made.find(pattern);
  if (it == made.end()) it = made.insert(pattern, QRegularExpression(pattern));
  return *it;
}

QString NumberPattern(const Separators& sep) {
  // The lookbehind refuses a digit after a caret or another digit, so the 2 of "cm^2" is no number
  // and a match cannot start in the middle of one. The separators are escaped because a plain dot
  // would match any character.
  return QStringLiteral("(?<![\\^\\d])\\d+(?:%1\\d{3})*(?:%2\\d+)?")
      .arg(QRegularExpression::escape(sep.group), QRegularExpression::escape(sep.decimal));
}

// The constant notes in square brackets ("[Take π = 22/7].", "[1 litre = 1000 cm^3.]") hold no
// measure of the solid.
QString WithoutNotes(const QString& question) {
  static const QRegularExpression notes(QStringLiteral("\\[[^\\]]*\\]"));
  return QString(question).remove(notes);
}

std::vector<Quantity> Measures(const QString& question, const Separators& sep) {
  // The squared and cubed units stand before the plain ones, since "cm" would otherwise match
  // first in "cm^2". The unit sits in a lookahead, so the match ends with the number. Numbers
  // without a unit, such as the 90 of a right angle, are passed over.
  const QRegularExpression& re =
      Pattern(NumberPattern(sep) +
              QStringLiteral("(?= (cm\\^2|cm\\^3|mm\\^2|mm\\^3|cm|mm|litres)(?![A-Za-z]))"));
  std::vector<Quantity> out;
  qsizetype from = 0;
  auto it = re.globalMatch(question);
  while (it.hasNext()) {
    const auto m = it.next();
    bool ok = false;
    Quantity q{ParseNumber(m.captured(0), sep.decimal, sep.group, ok), m.captured(1),
               question.mid(from, m.capturedStart(0) - from), QString()};
    if (!ok) throw std::runtime_error("unreadable number " + m.captured(0).toStdString());
    // The text between two measures serves twice: as the words after the first and the words
    // before the second.
    if (!out.empty()) out.back().after = q.before;
    // Skips the number, one space and the unit, so that the next "before" starts with the words
    // that follow.
    from = m.capturedEnd(0) + 1 + q.unit.size();
    out.push_back(q);
  }
  if (!out.empty()) out.back().after = question.mid(from);
  return out;
}

// What the question asks, in its order: the words after its last asking verb, up to the first
// stated number, split into the asked items.
std::vector<AskedItem> AskedItems(const QString& question) {
  static const QRegularExpression verbs(
      QStringLiteral("\\b(Find|find|Calculate|calculate|What|what|How many)\\b"));
  qsizetype start = -1;
  // The loop runs to the end to keep the last verb, because an earlier one may belong to the
  // statement of the problem.
  for (auto it = verbs.globalMatch(question); it.hasNext();) start = it.next().capturedStart();
  if (start < 0) return {};
  QString asked = question.mid(start);
  static const QRegularExpression digit(QStringLiteral("\\d"));
  const qsizetype firstDigit = asked.indexOf(digit);
  // In "Find the total surface area of a solid cylinder with a diameter of 6 cm and a height of 4
  // cm" the cut falls at the 6, so the stated height is not taken for a second asked item.
  if (firstDigit >= 0) asked.truncate(firstDigit);
  // With "(ii)" present, the word "and" is left alone, since it may join words inside one item.
  const QStringList parts = asked.contains("(ii)") ? asked.split("(ii)") : asked.split(" and ");
  static const std::vector<std::pair<QString, Asked>> words = {
      {"area of cross-section", Asked::Cross},
      {"surface area", Asked::Surface},
      {"volume", Asked::Volume},
      {"litres", Asked::Volume},
      {"length", Asked::Length},
      {"height", Asked::Length},
      {"width", Asked::Length},
      {"breadth", Asked::Length},
      {"depth", Asked::Length},
      {"side", Asked::Length},
      {"YZ", Asked::Length},
  };
  std::vector<AskedItem> items;
  for (const QString& part : parts) {
    qsizetype best = -1;
    Asked what = Asked::Length;
    for (const auto& [word, kind] : words) {
      const qsizetype at = part.indexOf(word);
      // The word that comes earliest in the part decides. No word of the list is the start of
      // another, so there are no ties and the order of the list does not matter.
      if (at >= 0 && (best < 0 || at < best)) best = at, what = kind;
    }
    // A part without a known word adds nothing, and the difference in counts then shows up in
    // CheckAnswer.
    if (best >= 0) items.push_back({what, part.contains("litres")});
  }
  return items;
}

// Ties a measure to a named side: "AB" fits when the words before the number end in "AB = ".
bool BeforeEnds(const Quantity& q, const QString& label) {
  return q.before.endsWith(label + " = ");
}

// The keyword among the given ones that comes last in the text before a measure, or "".
QString LastKeyword(const QString& text, const QStringList& keywords) {
  QString last;
  qsizetype at = -1;
  for (const QString& k : keywords) {
    const qsizetype p = text.lastIndexOf(k);
    if (p > at) at = p, last = k;
  }
  return last;
}

// Tests whether a value stated to two decimals is the root of an exact square, comparing squares
// so that no irrational root is needed. For a square of 74 and a stated 8.6, 8.595^2 = 73.87 and
// 8.605^2 = 74.05 enclose it, so it passes. Both ends are included.
bool WithinHalfHundredth(const Exact& stated, const Exact& square) {
  const Exact h(5, 1000);
  return (stated - h) * (stated - h) <= square && square <= (stated + h) * (stated + h);
}

// Being marked as never returning lets a function such as StatedPi end in a call to it without a
// return value.
[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

QString BaseUnit(const std::vector<Quantity>& qs) {
  for (const Quantity& q : qs)
    if (q.unit != "litres") return q.unit.left(2);
  return "cm";
}

Solution SolveCube(const std::vector<Quantity>& qs) {
  if (qs.size() != 1) Fail("a cube states one measure");
  const Quantity& q = qs[0];
  Solution s;
  s.unit = BaseUnit(qs);
  std::int64_t side = 0;
  if (q.IsLength()) {
    if (!q.value.IsWhole()) Fail("the side is whole");
    side = q.value.Num();
  } else if (q.IsArea()) {
    // A surface of 294 gives 294 / 6 = 49 and so a side of 7; a root that is not whole is refused.
    const Exact square = q.value / 6;
    const auto root = exact::ExactRoot(square, 2);
    if (!root || !root->IsWhole()) Fail("the area is not six squares");
    side = root->Num();
  } else {
    // 8 litres become 8000 cm^3, whose cube root is a side of 20 cm.
    const Exact cube = q.unit == "litres" ? q.value * 1000 : q.value;
    const auto root = exact::ExactRoot(cube, 3);
    if (!root || !root->IsWhole()) Fail("the volume is not a cube");
    side = root->Num();
  }
  // This holds the questions to a rule of wording: millimetres are accepted only for sides above
  // 10.
  if (s.unit == "mm" && side <= 10) Fail("a side of 10 or less is in cm");
  s.length = side;
  s.surface = Exact(6 * side * side);
  s.volume = Exact(side * side * side);
  return s;
}

Solution SolveCuboid(const std::vector<Quantity>& qs) {
  std::vector<Exact> edges;
  std::optional<Exact> area, volume;
  for (const Quantity& q : qs) {
    if (q.IsLength()) edges.push_back(q.value);
    if (q.IsArea()) area = q.value;
    if (q.IsVolume()) volume = q.value;
  }
  Solution s;
  s.unit = BaseUnit(qs);
  if (edges.size() == 2) {
    // Both references point into the vector, so they must not be used after the push_back below,
    // which can move its elements.
    const Exact &e1 = edges[0], &e2 = edges[1];
    if (volume)
      edges.push_back(*volume / (e1 * e2));
    else if (area)
      edges.push_back((*area - Exact(2) * e1 * e2) / (Exact(2) * (e1 + e2)));
    else
      Fail("two edges and nothing else");
    s.length = edges[2];
  }
  // Also catches questions that state one edge or more than three, which skip the block above.
  if (edges.size() != 3) Fail("a cuboid needs three edges");
  const Exact &l = edges[0], &b = edges[1], &h = edges[2];
  s.surface = Exact(2) * (l * b + l * h + b * h);
  s.volume = l * b * h;
  return s;
}

Solution SolveTank(const std::vector<Quantity>& qs) {
  std::optional<Exact> depth, height, volume;
  std::vector<Exact> base;
  for (const Quantity& q : qs) {
    if (q.IsVolume()) {
      volume = q.unit == "litres" ? q.value * 1000 : q.value;
    } else if (!q.IsLength()) {
      Fail("a tank question states no area");
    } else if (q.before.endsWith("depth of ") || q.before.endsWith("depth of the liquid is ") ||
               q.after.startsWith(" deep")) {
      depth = q.value;
    } else if (q.before.endsWith("height ") || q.after.startsWith(" high")) {
      height = q.value;
    } else {
      base.push_back(q.value);
    }
  }
  if (base.size() != 2 || !height) Fail("a tank states its length, breadth and height");
  const Exact area = base[0] * base[1];
  Solution s;
  if (!depth) {
    if (!volume) Fail("neither the depth nor the volume");
    // A base of 50 by 40 cm holding 30 litres gives 30000 / 2000 = 15 cm.
    depth = *volume / area;
    s.length = depth;
  }
  // The depth must be at least 1 and strictly below the tank's height, whether it was stated or
  // worked out.
  if (!(Exact(1) <= *depth) || !(*depth < *height)) Fail("the liquid does not fit the tank");
  // This is the volume of the liquid, not of the whole tank.
  s.volume = area * *depth;
  s.surface = area + Exact(2) * (base[0] + base[1]) * *depth;  // base and walls below the liquid
  return s;
}

// A length of the prism itself: named "length" (not "lengths") before it, or "long" after it.
bool IsPrismLength(const Quantity& q) {
  static const QRegularExpression length(QStringLiteral("\\blength\\b"));
  return q.IsLength() && (q.before.contains(length) || q.after.startsWith(" long"));
}

// The prism's length, surface area and volume from its cross-section (area and perimeter), with
// the one missing value found from the stated ones.
void CompletePrism(Solution& s, const Exact& cross, const std::optional<Exact>& perimeter,
                   std::optional<Exact> length, const std::optional<Exact>& surface,
                   const std::optional<Exact>& volume) {
  // A volume is used before a surface area when both are stated. From a surface of 132, a
  // cross-section of 6 and a perimeter of 12, the length is (132 - 12) / 12 = 10.
  if (!length) {
    if (volume)
      length = *volume / cross;
    else if (surface && perimeter)
      length = (*surface - Exact(2) * cross) / *perimeter;
    else
      Fail("the prism's length cannot be found");
    s.length = length;
  }
  s.cross = cross;
  // Without a perimeter the surface stays empty, so a question asking for it is reported instead
  // of being checked against a guess.
  if (perimeter) s.surface = Exact(2) * cross + *perimeter * *length;
  s.volume = cross * *length;
}

struct StatedPrism {
  std::optional<Exact> length, surface, volume, cross;
};

StatedPrism PrismValues(const std::vector<Quantity>& qs) {
  StatedPrism p;
  for (const Quantity& q : qs) {
    if (IsPrismLength(q)) p.length = q.value;
    if (q.IsVolume()) p.volume = q.value;
    // An area counts as the cross-section unless the words since the previous measure say "surface
    // area".
    if (q.IsArea()) (q.before.contains("surface area") ? p.surface : p.cross) = q.value;
  }
  return p;
}

Solution SolveRightPrism(const std::vector<Quantity>& qs, const QString& question,
                         bool fromTriples) {
  // The legs meet at the vertex the two names share; the third side is the hypotenuse.
  static const QString legs1[] = {"AB", "PQ", "XY"}, legs2[] = {"BC", "QR", "YZ"},
                       hyps[] = {"AC", "PR", "XZ"}, vertices[] = {"B", "Q", "Y"};
  std::optional<Exact> leg1, leg2, hyp;
  int triangle = -1;
  for (const Quantity& q : qs)
    for (int k = 0; k < 3; ++k) {
      if (BeforeEnds(q, legs1[k])) leg1 = q.value, triangle = k;
      if (BeforeEnds(q, legs2[k])) leg2 = q.value, triangle = k;
      if (BeforeEnds(q, hyps[k])) hyp = q.value, triangle = k;
    }
  if (triangle < 0 || !leg1) Fail("no named side");
  const QString v = vertices[triangle];
  // Half the product of the legs is the area only if they meet at the right angle, so the question
  // has to say so for that very vertex.
  if (!question.contains("angle " + v + " = 90°") &&
      !question.contains("angle " + v + " is a right angle"))
    Fail("the right angle is not where the two legs meet");
  const StatedPrism p = PrismValues(qs);
  Solution s;
  if (!leg2) {  // a leg from the volume and the length
    if (!p.volume || !p.length) Fail("a leg cannot be found");
    // From volume = leg1 x leg2 / 2 x length: a volume of 60, a length of 10 and a leg of 3 give
    // 120 / 30 = 4.
    leg2 = Exact(2) * *p.volume / (*p.length * *leg1);
    // The leg goes into the length field because AskedItems reads a named side such as "YZ" as a
    // length. It is not the length of the prism.
    s.length = leg2;
    s.cross = *leg1 * *leg2 / 2;
    s.volume = *p.volume;
    return s;
  }
  std::optional<Exact> perimeter;
  if (hyp) {
    const Exact square = *leg1 * *leg1 + *leg2 * *leg2;
    if (!WithinHalfHundredth(*hyp, square)) Fail("the hypotenuse is not the legs' root");
    if (fromTriples) {
      static const std::int64_t kTriples[][3] = {
          {3, 4, 5},    {6, 8, 10},  {5, 12, 13},  {10, 24, 26}, {8, 15, 17}, {9, 40, 41},
          {16, 30, 34}, {9, 12, 15}, {15, 36, 39}, {18, 24, 30}, {7, 24, 25}};
      bool listed = false;
      for (const auto& t : kTriples)
        listed |= *leg1 == Exact(t[0]) && *leg2 == Exact(t[1]) && *hyp == Exact(t[2]);
      if (!listed) Fail("the triangle is not one of the whole right triangles listed");
    }
    perimeter = *leg1 + *leg2 + *hyp;
  }
  CompletePrism(s, *leg1 * *leg2 / 2, perimeter, p.length, p.surface, p.volume);
  return s;
}

Solution SolveSidedPrism(const std::vector<Quantity>& qs) {
  std::vector<Exact> sides;
  // The prism's own length is left out here, so exactly the three sides of the triangle should
  // remain.
  for (const Quantity& q : qs)
    if (q.IsLength() && !IsPrismLength(q)) sides.push_back(q.value);
  if (sides.size() != 3) Fail("a triangle of three sides");
  const StatedPrism p = PrismValues(qs);
  if (!p.cross) Fail("the area of the triangle is stated");
  const Exact &a = sides[0], &b = sides[1], &c = sides[2];
  // Heron's formula squared: 16 area^2 = (a+b+c)(-a+b+c)(a-b+c)(a+b-c).
  const Exact square = (a + b + c) * (b + c - a) * (a + c - b) * (a + b - c) / 16;
  // Sides that lie flat or cannot meet make this product zero or negative.
  if (!(Exact(0) < square)) Fail("the sides make no triangle");
  // For 3, 4 and 5 the square is 12 x 6 x 4 x 2 / 16 = 36, which fits a stated area of 6.
  if (!WithinHalfHundredth(*p.cross, square)) Fail("the stated area is not Heron's");
  Solution s;
  // The stated area is used from here on, even if it was rounded, since that is the figure a pupil
  // would work with.
  CompletePrism(s, *p.cross, a + b + c, p.length, p.surface, p.volume);
  return s;
}

Solution SolveAreaPrism(const std::vector<Quantity>& qs) {
  const StatedPrism p = PrismValues(qs);
  Solution s;
  // With no area stated, the cross-section is volume / length, and the early return leaves the
  // other values empty.
  if (!p.cross) {
    if (!p.volume || !p.length) Fail("the area cannot be found");
    s.cross = *p.volume / *p.length;
    s.volume = *p.volume;
    return s;
  }
  // The shape of the cross-section is unknown, so there is no perimeter and no surface area can
  // follow.
  CompletePrism(s, *p.cross, std::nullopt, p.length, std::nullopt, p.volume);
  return s;
}

Solution SolveTrapeziumPrism(const std::vector<Quantity>& qs, const QString& question) {
  std::optional<Exact> shorter, longer, height, slant;
  for (std::size_t k = 0; k < qs.size(); ++k) {
    const Quantity& q = qs[k];
    if (BeforeEnds(q, "AB") || BeforeEnds(q, "RS")) shorter = q.value;
    if (BeforeEnds(q, "DC") || BeforeEnds(q, "CD") || BeforeEnds(q, "PQ")) longer = q.value;
    if (BeforeEnds(q, "AD") || BeforeEnds(q, "QR")) height = q.value;
    if (BeforeEnds(q, "BC") || BeforeEnds(q, "PS")) slant = q.value;
    // In this wording the two lengths stand side by side, so the next measure is the longer side.
    // The bound on k protects the look ahead.
    if (q.before.endsWith("parallel sides of lengths ") && k + 1 < qs.size()) {
      shorter = q.value;
      longer = qs[k + 1].value;
    }
    if (q.before.endsWith("between the parallel sides is ")) height = q.value;
  }
  if (!shorter || !longer || !height) Fail("two parallel sides and their distance");
  // The side read as the height is the true distance between the parallel sides only if it stands
  // at right angles to them, so the question must say this for the names it uses.
  if (question.contains("ABCD") &&
      !question.contains("AB is parallel to DC and angle A is a right angle"))
    Fail("ABCD has no right angle at A");
  if (question.contains("PQRS") && !question.contains("is perpendicular to PQ"))
    Fail("PQRS has no side at right angles to PQ");
  std::optional<Exact> perimeter;
  if (slant) {
    const Exact d = *longer - *shorter;
    // The slant is the hypotenuse over the height and the difference of the parallel sides: for 5,
    // 8 and height 4 it is the root of 16 + 9, which is 5.
    if (!WithinHalfHundredth(*slant, *height * *height + d * d))
      Fail("the slanting side does not fit");
    perimeter = *shorter + *longer + *height + *slant;
  }
  const StatedPrism p = PrismValues(qs);
  Solution s;
  CompletePrism(s, *height * (*shorter + *longer) / 2, perimeter, p.length, p.surface, p.volume);
  return s;
}

// The value of π the question ends with; its decimals take the decimal separator, as every number
// of the question does.
Exact StatedPi(const QString& question, const Separators& sep) {
  // Needs the question with its notes still in place, which is why CheckAnswer hands over the full
  // text and not the stripped one.
  if (question.endsWith("[Take π = 22/7].")) return Exact(22, 7);
  if (question.endsWith("[Take π = 3" + sep.decimal + "14].")) return Exact(314, 100);
  Fail("the question does not end with its value of π");
}

Solution SolveCylinder(const std::vector<Quantity>& qs, const QString& question,
                       const Separators& sep) {
  const Exact pi = StatedPi(question, sep);
  std::optional<Exact> r, h, area, volume;
  for (const Quantity& q : qs) {
    if (q.IsArea()) area = q.value;
    if (q.IsVolume()) volume = q.value;
    if (!q.IsLength()) continue;
    // The nearest keyword wins, because the words before a measure can name more than one
    // dimension.
    const QString k = LastKeyword(q.before, {"diameter", "radius", "height"});
    if (k == "diameter")
      r = q.value / 2;
    else if (k == "radius")
      r = q.value;
    else if (k == "height" || q.after.startsWith(" high"))
      h = q.value;
    else
      Fail("a length that is neither radius, diameter nor height");
  }
  if (!r) Fail("no radius");
  Solution s;
  if (!h) {
    if (area)
      h = *area / (Exact(2) * pi * *r) - *r;
    else if (volume)
      h = *volume / (pi * *r * *r);
    else
      Fail("the height cannot be found");
    // The comparison is exact, so a stated area or volume that had been rounded would usually fail
    // here.
    if (!h->IsWhole()) Fail("the height found is not the whole number drawn");
    s.length = h;
  }
  s.surface = Exact(2) * pi * *r * (*r + *h);
  s.volume = pi * *r * *r * *h;
  return s;
}

Solution SolvePipe(const std::vector<Quantity>& qs, const QString& question,
                   const Separators& sep) {
  const Exact pi = StatedPi(question, sep);
  std::optional<Exact> outer, inner, wall, length;
  for (const Quantity& q : qs) {
    // A measure in mm is taken as the wall whatever words surround it, so this test has to come
    // before those on the words.
    if (q.unit == "mm")
      wall = q.value;
    else if (q.before.contains("external diameter"))
      outer = q.value / 2;
    else if (q.before.contains("internal diameter"))
      inner = q.value / 2;
    else if (q.after.startsWith(" long") || q.after.startsWith(" length"))
      length = q.value;
  }
  if (!outer || !length || (!inner && !wall)) Fail("a pipe's diameters or wall and its length");
  // The wall is in mm and the radii in cm: an outer radius of 5 and a wall of 5 mm leave an inner
  // radius of 4.5.
  if (!inner) inner = *outer - *wall / 10;
  Solution s;
  s.volume = pi * (*outer * *outer - *inner * *inner) * *length;
  return s;
}

std::string Text(const Exact& e) { return e.Text().toStdString(); }

}  // namespace

std::string CheckAnswer(Solid solid, const QString& question, const QString& answer,
                        const Separators& sep) {
  try {
    // The solvers measure the stripped text, so the "1000 cm^3" of a litre note is never mistaken
    // for a volume of the solid.
    const QString stated = WithoutNotes(question);
    const std::vector<Quantity> qs = Measures(stated, sep);
    Solution s;
    switch (solid) {
      case Solid::Cube:
        s = SolveCube(qs);
        break;
      case Solid::Cuboid:
        s = SolveCuboid(qs);
        break;
      case Solid::Tank:
        s = SolveTank(qs);
        break;
      case Solid::RightPrism:
        s = SolveRightPrism(qs, question, false);
        break;
      case Solid::TriplePrism:
        s = SolveRightPrism(qs, question, true);
        break;
      case Solid::SidedPrism:
        s = SolveSidedPrism(qs);
        break;
      case Solid::AreaPrism:
        s = SolveAreaPrism(qs);
        break;
      case Solid::TrapeziumPrism:
        s = SolveTrapeziumPrism(qs, question);
        break;
      case Solid::Cylinder:
        s = SolveCylinder(qs, question, sep);
        break;
      case Solid::Pipe:
        s = SolvePipe(qs, question, sep);
        break;
    }
    const std::vector<AskedItem> asked = AskedItems(stated);
    const QStringList parts = answer.split("; ");
    // Answer parts are matched to asked items by position, so the counts must agree before any
    // value is compared.
    if (asked.empty() || int(asked.size()) != int(parts.size()))
      return "the question asks " + std::to_string(asked.size()) + " values, the answer gives " +
             std::to_string(parts.size());
    // The anchors make each part a single number and unit with nothing around them.
    const QRegularExpression& part =
        Pattern("^(" + NumberPattern(sep) + ") (cm\\^2|cm\\^3|mm\\^2|mm\\^3|cm|mm|litres)$");
    for (std::size_t k = 0; k < asked.size(); ++k) {
      const auto m = part.match(parts[int(k)]);
      if (!m.hasMatch()) return "unreadable answer part \"" + parts[int(k)].toStdString() + "\"";
      bool ok = false;
      const Exact given = ParseNumber(m.captured(1), sep.decimal, sep.group, ok);
      if (!ok) return "unreadable answer number " + m.captured(1).toStdString();
      std::optional<Exact> expected;
      QString unit;
      switch (asked[k].what) {
        case Asked::Length:
          expected = s.length, unit = s.unit;
          break;
        case Asked::Cross:
          expected = s.cross, unit = s.unit + "^2";
          break;
        case Asked::Surface:
          expected = s.surface, unit = s.unit + "^2";
          break;
        case Asked::Volume:
          expected = s.volume;
          unit = s.unit + "^3";
          // The division comes before the rounding below, so the three decimals apply to litres.
          if (asked[k].inLitres && expected) expected = *expected / 1000, unit = "litres";
          break;
      }
      if (!expected) return "the question gives what part " + std::to_string(k + 1) + " asks";
      // Pipes and litres are compared to three decimals, everything else to two.
      const int decimals = solid == Solid::Pipe || unit == "litres" ? 3 : 2;
      // The expected value is rounded and the given one is not, so an answer with surplus decimals
      // fails unless they are zeros.
      if (!(Rounded(*expected, decimals) == given))
        return "part " + std::to_string(k + 1) + ": expected " + Text(*expected) + ", the answer " +
               "says " + Text(given);
      if (m.captured(2) != unit)
        return "part " + std::to_string(k + 1) + ": unit " + m.captured(2).toStdString() +
               ", expected " + unit.toStdString();
    }
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::string CheckNumberTexts(const QString& text, int maxDecimals, const Separators& sep) {
  static const QRegularExpression noise(QStringLiteral("\\d[eE][+-]?\\d|\\bnan\\b|\\binf\\b|-\\d"));
  // This test covers the full text with its notes, while the checks on single numbers below leave
  // the notes out.
  if (text.contains(noise)) return "float noise or a sign in \"" + text.toStdString() + "\"";
  const QString body = WithoutNotes(text);
  const QRegularExpression& number = Pattern(NumberPattern(sep));
  for (auto it = number.globalMatch(body); it.hasNext();) {
    const auto m = it.next();
    const QString n = m.captured(0);
    const qsizetype point = n.indexOf(sep.decimal);
    if (point >= 0) {
      const QString decimals = n.mid(point + sep.decimal.size());
      // Rejects "3.50" but accepts "3.5": a number must not carry trailing zeros in its decimals.
      if (decimals.size() > maxDecimals || decimals.endsWith('0'))
        return "decimals of " + n.toStdString() + " in \"" + text.toStdString() + "\"";
    }
    // One character more than the separator is read, to see what follows it. "12." at the end or
    // before a space is reported, while "12 cm." is not, as the unit stands between.
    const QString next = body.mid(m.capturedEnd(0), sep.decimal.size() + 1);
    if (next.startsWith(sep.decimal) &&
        (next.size() == sep.decimal.size() || !next.at(sep.decimal.size()).isDigit()))
      return "a trailing decimal separator after " + n.toStdString();
  }
  return {};
}

// Two questions that differ only in their numbers give the same skeleton. Dots and commas are both
// accepted inside a number, whatever the separators in use, and the digit of "cm^2" is replaced
// too.
QString Skeleton(const QString& question) {
  static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)*"));
  return QString(question).replace(number, QStringLiteral("#"));
}

}  // namespace wordsolids_test
