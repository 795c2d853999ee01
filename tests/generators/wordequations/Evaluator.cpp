/*
 * Checks a generated word problem by solving it again from its own text. CheckProblem reads the
 * numbers out of the question and the answer, looks up the checker for the member in a table, and
 * lets it derive the expected values from the question alone. A checker works on a Problem, which
 * records the first fault found, and an empty fault at the end means the answer agrees. The
 * arithmetic is done in Rat, an exact rational, so values are compared for equality with no
 * tolerance. Labels, units and singular or plural wording are checked beside the numbers where a
 * checker asks for them.
 */
#include "Evaluator.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Exact.h"

namespace wordeq_test {

namespace {

// Gives a list such as "[2, 3]" for the fault messages, so a mismatch shows both sets of values.
QString Show(const std::vector<Rat>& values) {
  QStringList parts;
  for (const Rat& v : values) parts << v.Text();
  return "[" + parts.join(", ") + "]";
}

// Takes its argument by value so the caller's list keeps its order. Duplicates stay, so two lists
// compared after sorting must also agree in how often a value occurs.
std::vector<Rat> Sorted(std::vector<Rat> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Exact square root of a non-negative rational, when it is rational.
std::optional<Rat> Sqrt(const Rat& v) { return exact::ExactRoot(v, 2); }

// The rational roots of a x² + b x + c = 0 (a not 0), smaller first, one for a double root.
std::vector<Rat> Roots(Rat a, Rat b, Rat c) {
  // For x² - 5x + 6 = 0 the discriminant is 25 - 24 = 1, which gives the roots 2 and 3.
  const Rat disc = b * b - Rat(4) * a * c;
  if (disc < Rat(0)) return {};
  const auto s = Sqrt(disc);
  // Irrational roots give the same empty list as no real roots, so a caller can't tell the two
  // apart and treats both as nothing that fits.
  if (!s) return {};
  const Rat r1 = (-b - *s) / (Rat(2) * a), r2 = (-b + *s) / (Rat(2) * a);
  if (r1 == r2) return {r1};
  // With a negative a the division reverses r1 and r2, so they are sorted to keep the smaller
  // first.
  return Sorted({r1, r2});
}

// One problem being checked: its texts, their numbers and the first fault found.
struct Problem {
  // The question and the answer as written. They are searched for key words that tell which
  // wording was drawn.
  QString q, a;
  // The numbers of the question and of the answer, in reading order. Checkers address the
  // question's numbers by index, so the order of the amounts in a wording matters.
  std::vector<Rat> qn, an;
  // Empty as long as nothing is wrong.
  QString fault;

  bool Has(const char* text) const { return q.contains(QString::fromUtf8(text)); }
  void Fail(const QString& why) {
    // Only the first fault is kept, because later ones are often a consequence of it, such as a
    // mismatch after a missing number was replaced by 0.
    if (fault.isEmpty()) fault = why;
  }
  // A missing number is recorded as a fault and replaced by 0, so the checker can run on without
  // reading past the end of the list.
  Rat N(std::size_t i) {
    if (i < qn.size()) return qn[i];
    Fail("the question states too few numbers");
    return Rat(0);
  }
  // The multiple in words, or else the number at index i.
  Rat Multiple(std::size_t i) {
    // A multiple in words takes precedence over the index. In that case the index isn't used at
    // all, and the question's other numbers may stand one place earlier.
    if (const auto k = WordMultiple(q)) return Rat(*k);
    return N(i);
  }
  Rat Fraction(std::size_t i) {
    const auto words = FractionWords(q);
    if (i < words.size()) return words[i];
    Fail("the question names too few fractions");
    return Rat(1, 2);
  }
  // The answer must state exactly these values in this order. An additional number anywhere in the
  // answer is a mismatch too.
  void Answer(const std::vector<Rat>& expected) {
    if (an != expected)
      Fail("the answer states " + Show(an) + ", the question gives " + Show(expected));
  }
  void AnswerInAnyOrder(const std::vector<Rat>& expected) {
    if (Sorted(an) != Sorted(expected))
      Fail("the answer states " + Show(an) + ", the question gives " + Show(expected));
  }
  void Starts(const char* label) {
    if (!a.startsWith(QString::fromUtf8(label)))
      Fail(QString("the answer does not begin with ") + label);
  }
  void Ends(const char* unit) {
    if (!a.endsWith(QString::fromUtf8(unit))) Fail(QString("the answer does not end with ") + unit);
  }
  // Both numbers, or the smaller or the larger as the question asks.
  void TwoNumbers(Rat smaller, Rat larger) {
    // When the question asks for one number only, the answer must carry that label and no second
    // value. Otherwise both are expected, smaller first.
    if (q.contains("smaller number")) {
      Starts("Smaller number: ");
      Answer({smaller});
    } else if (q.contains("larger number")) {
      Starts("Larger number: ");
      Answer({larger});
    } else {
      Answer({smaller, larger});
    }
  }
  // A quadratic answer: every value given is a root of a x² + b x + c = 0, the roots that fit
  // the question (valid) are all given, joined by " or ", one value for a double root.
  void QuadraticAnswer(Rat a2, Rat b, Rat c, const std::function<bool(Rat)>& valid) {
    // Tested by substitution, so a wrong value is reported as such before the lists are compared.
    for (const Rat& v : an)
      if (!(a2 * v * v + b * v + c == Rat(0))) Fail(v.Text() + " is not a root of the equation");
    std::vector<Rat> expected;
    for (const Rat& r : Roots(a2, b, c))
      if (valid(r)) expected.push_back(r);
    // A double root appears once in the expected list, so an answer that repeats it doesn't match.
    AnswerInAnyOrder(expected);
    // Two values need one " or " and a single value needs none. An answer without numbers fails
    // here as well, since the required count is then -1.
    if (a.count(" or ") != qsizetype(an.size()) - 1) Fail("the values are not joined by \" or \"");
  }
  // The one root that fits the question.
  Rat OnlyRoot(Rat a2, Rat b, Rat c, const std::function<bool(Rat)>& valid) {
    std::vector<Rat> fit;
    for (const Rat& r : Roots(a2, b, c))
      if (valid(r)) fit.push_back(r);
    // None or two fitting roots mean the question itself is ambiguous or has no solution, which is
    // reported as a fault of the question whatever the answer says.
    if (fit.size() != 1) {
      Fail("the question has " + QString::number(fit.size()) + " fitting roots");
      return Rat(0);
    }
    return fit[0];
  }
};

// The side expressions of a question: "2x + 5", "x + 2y - 3", "15 - y" as coefficients of x and
// y and a constant.
struct Linear {
  Rat x, y, c;
  Rat At(Rat vx, Rat vy) const { return x * vx + y * vy + c; }
};

// Reads space-separated tokens, so "x + 2y - 3" becomes x 1, y 2, c -3 and "15 - y" becomes c 15,
// y -1. An operator sets the sign for the terms after it. Anything that isn't a whole number,
// alone or before x or y, gives nullopt.
std::optional<Linear> ParseLinear(const QString& text) {
  Linear e;
  int sign = 1;
  for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
    if (token == "+") {
      sign = 1;
    } else if (token == "-") {
      sign = -1;
    } else {
      const QChar last = token.back();
      const QString digits = last.isLetter() ? token.chopped(1) : token;
      bool ok = true;
      // A bare "x" or "y" has no digits left once the letter is cut off and counts as 1. The ok
      // flag catches text that isn't a number as well as one too large for long long.
      const long long k = digits.isEmpty() ? 1 : digits.toLongLong(&ok);
      if (!ok) return std::nullopt;
      if (last == 'x')
        e.x = e.x + Rat(sign * k);
      else if (last == 'y')
        e.y = e.y + Rat(sign * k);
      else if (last.isDigit())
        e.c = e.c + Rat(sign * k);
      else
        return std::nullopt;
    }
  }
  return e;
}

// Every side "m x + k" in a question about x alone, in reading order.
std::vector<Linear> SidesInX(const QString& q) {
  // Matches "2x + 5" as coefficient 2 and constant 5. The constant is optional, so a lone "x"
  // gives coefficient 1 and constant 0.
  static const QRegularExpression side("\\b(\\d*)x\\b(?: ([+-]) (\\d+))?");
  std::vector<Linear> out;
  for (auto it = side.globalMatch(q); it.hasNext();) {
    const auto m = it.next();
    Linear e;
    e.x = Rat(m.captured(1).isEmpty() ? 1 : m.captured(1).toLongLong());
    if (!m.captured(3).isEmpty())
      e.c = Rat((m.captured(2) == "-" ? -1 : 1) * m.captured(3).toLongLong());
    out.push_back(e);
  }
  return out;
}

// Amounts of "add 5 to", "subtract 3 from", "5 is added to", "one is subtracted from", signed.
std::vector<Rat> Shifts(const QString& q) {
  // Two phrasings are matched: the verb before the amount fills groups 1 and 2, the passive form
  // fills groups 3 and 4. Matching in one expression keeps the shifts in reading order, which the
  // checkers rely on to pair each shift with its fraction or multiple.
  static const QRegularExpression shift(
      "(?:\\b(add|subtract) (\\d+))|(?:\\b(one|\\d+) is (added to|subtracted from))");
  std::vector<Rat> out;
  for (auto it = shift.globalMatch(q); it.hasNext();) {
    const auto m = it.next();
    // Group 1 is empty exactly when the passive form matched. "add 5 to" yields 5 and "3 is
    // subtracted from" yields -3.
    const bool first = !m.captured(1).isEmpty();
    const QString amount = first ? m.captured(2) : m.captured(3);
    const bool adds = first ? m.captured(1) == "add" : m.captured(4) == "added to";
    const long long k = amount == "one" ? 1 : amount.toLongLong();
    out.push_back(Rat(adds ? k : -k));
  }
  return out;
}

using Checker = std::function<void(Problem&)>;

// Maps a member's name to its checker. The table is built on the first call and shared afterwards,
// which works because the checkers keep their results in the Problem passed to them. The indices
// in a checker follow the order of the amounts in the question, and a multiple written as "twice"
// moves the later ones forward, so a changed wording may need changed indices here.
const std::map<QString, Checker>& Checkers() {
  static const std::map<QString, Checker> checkers = {
      // Simple equations.
      {"Sp01ConsecutiveNos",
       [](Problem& p) {
         // Four consecutive numbers from a add up to 4a + 6, so a sum of 26 gives 5, 6, 7 and 8.
         const Rat a = (p.N(0) - Rat(6)) / Rat(4);
         p.Answer({a, a + Rat(1), a + Rat(2), a + Rat(3)});
       }},
      {"Sp02NrTrebled", [](Problem& p) { p.Answer({p.N(0) / Rat(2)}); }},
      {"Sp03NrTimes4",
       [](Problem& p) {
         // The sum is the last number in the question, which holds whether the multiple is written
         // in words or in figures.
         const Rat k = p.Multiple(0), s = p.qn.empty() ? Rat(0) : p.qn.back();
         p.Answer({s / (k + Rat(1))});
       }},
      {"Sp04NrStickers",
       [](Problem& p) {
         const auto words = FractionWords(p.q);
         // A share named as a fraction is turned into a multiple: a third means the other person
         // has 3 times as many.
         const Rat k = words.empty() ? p.Multiple(1) : Rat(1) / words[0];
         const Rat n = p.N(0) / (k + Rat(1));
         p.Answer({n, n * k});
       }},
      {"Sp05Age1",
       [](Problem& p) {
         const Rat d = p.N(0), c = p.N(1), t = p.N(2);
         // The three ages are a, a + d and a - c with total t. With d = 2, c = 3 and t = 29, a is
         // 30 / 3 = 10, and the ages are 10, 12 and 7.
         const Rat a = (t - d + c) / Rat(3);
         p.Answer({a, a + d, a - c});
       }},
      {"Sp06Age2",
       [](Problem& p) {
         const bool twice = p.Has("twice");
         const Rat k = twice ? Rat(2) : p.N(0);
         const std::size_t i = twice ? 0 : 1;
         const Rat y = p.N(i), t = p.N(i + 1);
         // In the " ago," wording t is the sum of both ages y years back, so 2y is added to get
         // today's sum. In the other wording t is the difference of the ages, where y cancels out.
         const Rat x = p.Has(" ago,") ? (t + Rat(2) * y) / (k + Rat(1)) : t / (k - Rat(1));
         p.Answer({x, k * x});
       }},
      {"Sp07Age3",
       [](Problem& p) {
         const Rat b = p.Has("twice") ? Rat(2) : p.N(1);
         const Rat child = p.N(0) / (b - Rat(1));
         p.Answer({child * b, child});
       }},
      {"Sp08Age4",
       [](Problem& p) {
         const Rat child = p.N(0), parent = p.N(1), b = p.Has("twice") ? Rat(2) : p.N(2);
         // Solves parent + t = b (child + t). Ages 10 and 40 with b = 3 give t = 10 / 2 = 5, and
         // then 45 is 3 times 15.
         const Rat t = (parent - b * child) / (b - Rat(1));
         p.Answer({t});
         p.Ends(t == Rat(1) ? " year" : " years");
       }},
      {"Sp09Age5",
       [](Problem& p) {
         const Rat g = p.N(0), t = p.N(1), s = p.N(2);
         p.Answer(
             {p.Has("younger") ? (s - g - Rat(2) * t) / Rat(2) : (s + g - Rat(2) * t) / Rat(2)});
       }},
      {"Sp10Money1",
       [](Problem& p) {
         const Rat b = p.Has("twice") ? Rat(2) : p.N(1);
         const Rat x = p.N(0) / (b + Rat(1));
         p.Answer({x, b * x});
       }},
      {"Sp11TwoNrs",
       [](Problem& p) {
         const Rat b = p.Has("twice") ? Rat(2) : p.N(1);
         const Rat x = p.N(0) / (b + Rat(1));
         p.TwoNumbers(x, b * x);
       }},
      {"Sp12TwoNrs2",
       [](Problem& p) {
         const Rat w = p.Fraction(0);
         const Rat larger = p.N(0) / (Rat(1) + w);
         p.TwoNumbers(w * larger, larger);
       }},
      {"Sp13Sweets",
       [](Problem& p) {
         const Rat x = p.N(0), y = p.N(1), b = p.Has("twice") ? Rat(2) : p.N(2);
         // Solves y + t = b (x - t), t being what passes from the first to the second. For x = 10,
         // y = 2 and b = 2 it is 18 / 3 = 6, leaving 4 and 8.
         const Rat t = (b * x - y) / (b + Rat(1));
         p.Answer({t});
         if (t < Rat(1)) p.Fail("no sweet is given");
       }},
      {"Sp14NrPlusPart", [](Problem& p) { p.Answer({p.N(0) / (Rat(1) + p.Fraction(0))}); }},
      {"Sp15ThinkNr",
       [](Problem& p) {
         const Rat a = p.N(0), m = p.N(1), r = p.N(2);
         // Undoes the steps in reverse: first the multiplication by m, then the shift by a, whose
         // sign is opposite to the one in the question.
         p.Answer({p.Has("subtract") ? r / m + a : r / m - a});
       }},
      {"Sp16ConsEvenNr",
       [](Problem& p) {
         const Rat n = (p.N(0) - Rat(2)) / Rat(2);
         p.Answer({n, n + Rat(2)});
         if (!(n / Rat(2)).IsWhole()) p.Fail("the numbers are not even");
       }},
      {"Sp17ConsOddNr",
       [](Problem& p) {
         const Rat n = (p.N(0) - Rat(2)) / Rat(2);
         p.Answer({n, n + Rat(2)});
         if ((n / Rat(2)).IsWhole()) p.Fail("the numbers are not odd");
       }},
      {"Sp18TwoNrs3",
       [](Problem& p) {
         const Rat s = p.N(0), d = p.N(1);
         p.AnswerInAnyOrder({(s + d) / Rat(2), (s - d) / Rat(2)});
       }},
      {"Sp19PerRect",
       [](Problem& p) {
         // Half the perimeter is length plus breadth, that is 2 breadth + d. A perimeter of 26
         // with d = 3 gives breadth 5 and length 8.
         const Rat d = p.N(0), breadth = (p.N(1) / Rat(2) - d) / Rat(2);
         if (p.Has("Find its length.")) {
           p.Starts("Length ");
           p.Answer({breadth + d});
         } else {
           p.Starts("L ");
           p.Answer({breadth + d, breadth});
         }
       }},
      {"Sp20CostOfBooks",
       [](Problem& p) {
         const Rat k = p.N(0), first = p.N(1), second = p.N(2), total = p.N(3), asked = p.N(4);
         // Solves first * a + second * (k - a) = total. Ten books at 5 and 3 costing 38 give a =
         // (38 - 30) / 2 = 4 at the first price and 6 at the second.
         const Rat a = (total - second * k) / (first - second);
         if (!(asked == first) && !(asked == second)) p.Fail("the price asked about is not stated");
         // a counts the books at the first price, so a question about the second price needs the
         // rest, k - a.
         p.Answer({asked == first ? a : k - a});
       }},
      {"Sp21ThinkNr2",
       [](Problem& p) {
         const Rat d = p.N(0), a = p.N(1), r = p.N(2);
         p.Answer({p.Has("subtract") ? (r + a) * d : (r - a) * d});
       }},
      {"Sp22EquilTriangles",
       [](Problem& p) {
         const auto sides = SidesInX(p.q);
         if (sides.size() < 2) return p.Fail("no sides in x");
         // The last two sides fix x, and the loop below then tests all sides with that x, so a
         // third side that doesn't agree is found. Sides 2x + 1 and x + 4 give x = 3 and a side of
         // 7.
         const Linear& g = sides[sides.size() - 2];
         const Linear& h = sides.back();
         const Rat x = (h.c - g.c) / (g.x - h.x);
         const Rat side = g.At(x, Rat(0));
         for (const Linear& e : sides)
           if (!(e.At(x, Rat(0)) == side)) p.Fail("the sides are not equal for one x");
         if (side <= Rat(0)) p.Fail("the side is not positive");
         p.Answer({Rat(3) * side});
         if (p.Has(") cm")) p.Ends(" cm");
       }},

      // Simultaneous equations.
      {"Sm01TwoNrs",
       [](Problem& p) {
         const Rat k = p.Has("twice") ? Rat(2) : p.N(1);
         const Rat x = p.N(0) / (k + Rat(1));
         p.TwoNumbers(x, k * x);
       }},
      {"Sm02TwoNrs2",
       [](Problem& p) {
         const Rat f = p.Fraction(0);
         const Rat larger = p.N(0) / (Rat(1) + f);
         p.TwoNumbers(f * larger, larger);
       }},
      {"Sm03TwoNrs3",
       [](Problem& p) {
         const Rat s = p.N(0), d = p.N(1);
         p.AnswerInAnyOrder({(s + d) / Rat(2), (s - d) / Rat(2)});
       }},
      {"Sm04TwoNrs4",
       [](Problem& p) {
         // The wording starting with "If " states the sum before the difference. Fractions and
         // amounts change places together, so both pairs of indices depend on this flag.
         const bool sumFirst = p.q.startsWith("If ");
         const Rat ofSum = p.Fraction(sumFirst ? 0 : 1),
                   ofDifference = p.Fraction(sumFirst ? 1 : 0);
         const Rat sum = p.N(sumFirst ? 0 : 1) / ofSum;
         const Rat difference = p.N(sumFirst ? 1 : 0) / ofDifference;
         p.AnswerInAnyOrder({(sum + difference) / Rat(2), (sum - difference) / Rat(2)});
       }},
      {"Sm05Ages",
       [](Problem& p) {
         // The wordings state the future and the past condition in opposite order, so the indices
         // are swapped to keep y and m1 for the past and l and m2 for the future.
         const bool later = p.q.startsWith("In ");
         const Rat l = p.N(later ? 0 : 2), m2 = p.N(later ? 1 : 3);
         const Rat y = p.N(later ? 2 : 0), m1 = p.N(later ? 3 : 1);
         // parent - y = m1 (child - y), parent + l = m2 (child + l)
         const auto s = Solve2(Rat(1), -m1, y - m1 * y, Rat(1), -m2, m2 * l - l);
         if (!s) return p.Fail("no single solution");
         p.Answer({s->first, s->second});
       }},
      {"Sm06CostOfItems",
       [](Problem& p) {
         // The six numbers are two purchases in reading order, each with two quantities and its
         // cost: N(0) x + N(1) y = N(2), and the same for the next three.
         const auto s = Solve2(p.N(0), p.N(1), p.N(2), p.N(3), p.N(4), p.N(5));
         if (!s) return p.Fail("no single solution");
         p.Answer({s->first, s->second});
       }},
      {"Sm08TwoDigitNr",
       [](Problem& p) {
         // For a number with digits t and u, the number plus its reverse is 11 (t + u), and the
         // reverse minus the number is 9 (u - t). So 77 and 27 give a digit sum of 7 and a
         // difference of 3, hence 25. The three branches differ in which of these facts the
         // question states directly.
         Rat sum, unitsLess;  // t + u, and u - t
         if (p.Has("sum of the digits") || p.Has("sum of its digits")) {
           sum = p.N(0);
           const Rat g = p.N(1) / Rat(9);
           unitsLess =
               p.Has("original number is subtracted from the number with its digits") ? g : -g;
         } else if (p.Has("tens digit")) {
           const bool kFirst = p.q.startsWith("The tens digit");
           sum = p.N(kFirst ? 1 : 0) / Rat(11);
           const Rat k = p.N(kFirst ? 0 : 1);
           unitsLess = p.Has("less than the units digit") ? k : -k;
         } else {
           sum = p.N(0) / Rat(11);
           const Rat g = p.N(1) / Rat(9);
           unitsLess =
               p.Has("If the number is subtracted from the number with the digits") ? g : -g;
         }
         const Rat t = (sum - unitsLess) / Rat(2), u = (sum + unitsLess) / Rat(2);
         // Both digits must be whole and from 1 to 9. A zero is refused too, as the reversed
         // number would then lose a digit or the number itself its tens.
         if (t < Rat(1) || t > Rat(9) || u < Rat(1) || u > Rat(9) || !t.IsWhole() || !u.IsWhole())
           p.Fail("the digits are not digits");
         p.Answer({Rat(10) * t + u});
       }},
      {"Sm09Fraction",
       [](Problem& p) {
         const auto shifts = Shifts(p.q);
         // Each shift is applied to both parts of the fraction and belongs to the fraction named
         // at the same position.
         if (shifts.size() != 2) return p.Fail("not two changes");
         const Rat f1 = p.Fraction(0), f2 = p.Fraction(1);
         // x + s = f (y + s)
         const auto s = Solve2(Rat(1), -f1, f1 * shifts[0] - shifts[0], Rat(1), -f2,
                               f2 * shifts[1] - shifts[1]);
         if (!s) return p.Fail("no single solution");
         p.Answer({s->first, s->second});
       }},
      {"Sm10PairOfNrs",
       [](Problem& p) {
         const auto shifts = Shifts(p.q);
         static const QRegularExpression times("I get (\\d+) times");
         std::vector<Rat> k;
         for (auto it = times.globalMatch(p.q); it.hasNext();)
           k.push_back(Rat(it.next().captured(1).toLongLong()));
         if (shifts.size() != 2 || k.size() != 2) return p.Fail("not two shifts");
         // x + e1 = k1 y, y + e2 = k2 x
         const auto s = Solve2(Rat(1), -k[0], -shifts[0], -k[1], Rat(1), -shifts[1]);
         if (!s) return p.Fail("no single solution");
         p.Answer({s->first, s->second});
       }},
      {"Sm11Fraction2",
       [](Problem& p) {
         const Rat sum = p.N(0), added = p.N(1), m = p.N(2);
         // Follows from x + y = sum and x + added = m y. With 11, 1 and 2, y is 12 / 3 = 4 and x
         // is 7.
         const Rat y = (sum + added) / (m + Rat(1));
         p.Answer({sum - y, y});
       }},
      {"Sm12EquilTriangles",
       [](Problem& p) {
         static const QRegularExpression three("are (.+), (.+) and (.+)\\. Find");
         static const QRegularExpression square("AB = (.+), BC = (.+) and CD = (.+)\\. Find");
         // A question starting with "ABCD" is about a square, the others about a triangle. The
         // same test later picks 4 or 3 sides for the perimeter.
         auto m = (p.q.startsWith("ABCD") ? square : three).match(p.q);
         if (!m.hasMatch()) return p.Fail("no sides found");
         std::vector<Linear> sides;
         for (int k = 1; k <= 3; ++k) {
           const auto e = ParseLinear(m.captured(k));
           if (!e) return p.Fail("a side is not an expression: " + m.captured(k));
           sides.push_back(*e);
         }
         // Setting the first side equal to the second and the second equal to the third gives two
         // equations in x and y, with the constants moved to the right.
         const auto s =
             Solve2(sides[0].x - sides[1].x, sides[0].y - sides[1].y, sides[1].c - sides[0].c,
                    sides[1].x - sides[2].x, sides[1].y - sides[2].y, sides[2].c - sides[1].c);
         if (!s) return p.Fail("no single solution");
         const Rat side = sides[0].At(s->first, s->second);
         if (p.Has("length of its sides")) {
           p.Starts("Length ");
           p.Answer({side});
         } else {
           p.Starts("Per. ");
           p.Answer({(p.q.startsWith("ABCD") ? Rat(4) : Rat(3)) * side});
         }
       }},
      {"Sm13ShareMoney",
       [](Problem& p) {
         // Equal parts of the two shares mean the shares are in the ratio of the inverted
         // fractions. If half of one is a third of the other, 50 is split 2 to 3 into 20 and 30.
         // In the "that one share is" wording the second share counts whole.
         const Rat total = p.N(0), r1 = Rat(1) / p.Fraction(0);
         const Rat r2 = p.Has("that one share is") ? Rat(1) : Rat(1) / p.Fraction(1);
         p.Answer({total * r1 / (r1 + r2), total * r2 / (r1 + r2)});
       }},
      {"Sm14TwoNrs5",
       [](Problem& p) {
         const auto shifts = Shifts(p.q);
         if (shifts.size() != 1) return p.Fail("not one shift");
         const Rat e = shifts[0];
         static const QRegularExpression times("equal to (\\d+) times");
         const auto m = times.match(p.q);
         const Rat r = p.Has("twice") ? Rat(2) : Rat(m.captured(1).toLongLong());
         // x + e = r y, with x + y = S or x - y = D
         const bool difference = p.Has("difference");
         // Putting x = r y - e into the sum gives y (r + 1) = S + e, and into the difference y (r
         // - 1) = D + e. The shift e is already signed.
         const Rat y = difference ? (p.N(0) + e) / (r - Rat(1)) : (p.N(0) + e) / (r + Rat(1));
         p.Answer({r * y - e, y});
       }},
      {"Sm15PerRect",
       [](Problem& p) {
         const Rat k = p.Multiple(0), m = p.N(0), perimeter = p.N(1);
         // The sides are in the ratio of the two multiples, the larger multiple belonging to the
         // shorter side. With 2 and 3 and a perimeter of 20 they are 20 * 2 / 10 = 4 and 20 * 3 /
         // 10 = 6.
         const Rat shorter = perimeter * (k < m ? k : m) / (Rat(2) * (k + m));
         const Rat longer = perimeter * (k < m ? m : k) / (Rat(2) * (k + m));
         if (p.Has("the length of a rectangle")) {
           // k length = m width
           p.Answer({perimeter * m / (Rat(2) * (k + m)), perimeter * k / (Rat(2) * (k + m))});
           if (!p.a.contains(", Width ")) p.Fail("no width in the answer");
         } else {
           // k breadth = m length
           p.Answer({perimeter * k / (Rat(2) * (k + m)), perimeter * m / (Rat(2) * (k + m))});
           if (!p.a.contains(", breadth ")) p.Fail("no breadth in the answer");
         }
         // The wording alone would allow a length below the width, so the sides are also compared
         // with the longer and shorter values computed above.
         if (!(p.an.size() == 2 && p.an[0] == longer && p.an[1] == shorter))
           p.Fail("the length is not the longer side");
         p.Starts("Length ");
       }},
      {"Sm16Triangle",
       [](Problem& p) {
         if (p.Has("right-angled")) {
           const Rat d = p.N(0);
           // The two acute angles add up to 90 and differ by d. Their order is free, as the
           // question doesn't name them.
           return p.AnswerInAnyOrder({(Rat(90) + d) / Rat(2), (Rat(90) - d) / Rat(2)});
         }
         const Rat rest = Rat(180) - p.N(0), e = p.N(1);
         p.Starts("B ");
         p.Answer({(rest + e) / Rat(2), (rest - e) / Rat(2)});
       }},
      {"Sm17CostOfBooks",
       [](Problem& p) {
         const Rat k = p.N(0), u = p.N(1), v = p.N(2), total = p.N(3);
         const Rat x = (total - v * k) / (u - v);
         // The answer repeats the two prices beside the counts, and Numbers picks them up, so they
         // belong in the expected list.
         p.Answer({u, x, v, k - x});
       }},
      {"Sm18Speed",
       [](Problem& p) {
         // One wording states the distance after the two times, the other before them, which
         // shifts the first three indices. The second journey keeps its places in both.
         const bool walkedFirst = p.q.startsWith("A man walked");
         const Rat t1 = p.N(walkedFirst ? 0 : 1), u1 = p.N(walkedFirst ? 1 : 2);
         const Rat d1 = p.N(walkedFirst ? 2 : 0);
         const auto s = Solve2(t1, u1, d1, p.N(3), p.N(4), p.N(5));
         if (!s) return p.Fail("no single solution");
         p.Starts("W ");
         p.Answer({s->first, s->second});
       }},
      {"Sm19Ages3",
       [](Problem& p) {
         const Rat k = p.Has("twice") ? Rat(2) : p.N(1);
         const Rat child = p.N(0) / (k - Rat(1));
         p.Answer({k * child, child});
       }},
      {"Sm20Ages5",
       [](Problem& p) {
         const Rat g = p.N(0), d = p.N(1), s = p.N(2);
         const Rat child = (s - Rat(2) * d - g) / Rat(2);
         p.Answer({child + g, child});
       }},

      // Quadratic equations.
      {"Qe01NrNSquare",
       [](Problem& p) {
         // x² + x = N or x² - x = N. A sum of 6 gives x² + x - 6 = 0 with the roots 2 and -3, and
         // both are accepted since the number may be negative.
         const Rat b = p.Has("and its square") ? Rat(1) : Rat(-1);
         p.QuadraticAnswer(Rat(1), b, -p.N(0), [](Rat) { return true; });
       }},
      {"Qe02SumOfSquares",
       [](Problem& p) {
         if (p.an.size() != 2) return p.Fail("not two numbers");
         const Rat x = p.an[0], y = p.an[1];
         if (!(x + y == p.N(0)) || !(x * x + y * y == p.N(1))) p.Fail("the numbers do not fit");
         // The other solution is the same pair swapped.
         p.AnswerInAnyOrder(Roots(Rat(2), Rat(-2) * p.N(0), p.N(0) * p.N(0) - p.N(1)));
       }},
      {"Qe03ProdOfNrs",
       [](Problem& p) {
         // The two wordings also state the numbers in opposite order: the difference comes first
         // when the smaller number is asked for, the product first otherwise.
         if (p.Has("smaller number")) {  // x (x + D) = P
           p.QuadraticAnswer(Rat(1), p.N(0), -p.N(1), [](Rat) { return true; });
         } else {  // y (y - D) = P
           p.QuadraticAnswer(Rat(1), -p.N(1), -p.N(0), [](Rat) { return true; });
         }
       }},
      {"Qe04SqOfNr",
       [](Problem& p) { p.QuadraticAnswer(Rat(1), -p.N(1), p.N(0), [](Rat) { return true; }); }},
      {"Qe05SqOfNr2",
       [](Problem& p) {
         const Rat e = p.Has("smaller") ? p.N(1) : -p.N(1);
         p.QuadraticAnswer(Rat(1), -p.N(0), e, [](Rat) { return true; });
       }},
      {"Qe06ThinkOfNr",
       [](Problem& p) {
         const Rat a = p.Has(", add ") ? p.N(0) : -p.N(0);
         p.QuadraticAnswer(Rat(1), a, -p.N(1), [](Rat) { return true; });
       }},
      {"Qe07SqConsNrs",
       [](Problem& p) {  // n² + (n + 2)² = S, positive n
         // For a sum of squares of 10 this is 2n² + 4n - 6 = 0 with the roots 1 and -3. Only 1 is
         // positive, so the numbers are 1 and 3.
         const Rat n =
             p.OnlyRoot(Rat(2), Rat(4), Rat(4) - p.N(0), [](Rat r) { return r > Rat(0); });
         p.Answer({n, n + Rat(2)});
         if ((n / Rat(2)).IsWhole() != p.Has("even")) p.Fail("the parity is not the one asked");
       }},
      {"Qe08Ages",
       [](Problem& p) {  // (c - y)(k c - y) = r, both ages positive then
         const Rat k = p.N(0), y = p.N(1), r = p.N(2);
         // The root must exceed y, since an age y years ago has to be positive. The other root can
         // solve the equation and still fail this.
         const Rat c = p.OnlyRoot(k, -y * (k + Rat(1)), y * y - r, [&](Rat v) { return v > y; });
         p.Answer({k * c, c});
       }},
      {"Qe09Ages2",
       [](Problem& p) {  // (a + d)(k a + d) = r, positive a
         const Rat k = p.N(0), d = p.N(1), r = p.N(2);
         const Rat a = p.OnlyRoot(k, d * (k + Rat(1)), d * d - r, [](Rat v) { return v > Rat(0); });
         p.Answer({a, k * a});
       }},
      {"Qe10PerAreaRect",
       [](Problem& p) {  // x (x + D) = A
         const Rat d = p.N(0);
         const Rat b = p.OnlyRoot(Rat(1), d, -p.N(1), [](Rat v) { return v > Rat(0); });
         if (p.Has("Find its breadth.")) {
           p.Starts("Breadth ");
           p.Answer({b});
         } else {
           p.Starts("L ");
           p.Answer({b + d, b});
         }
         p.Ends(" cm");
       }},
      {"Qe14PerAreaRect2",
       [](Problem& p) {  // x (P/2 - x) = A
         const bool perimeterFirst = p.q.startsWith("The perimeter");
         const Rat perimeter = p.N(perimeterFirst ? 0 : 1), area = p.N(perimeterFirst ? 1 : 0);
         const auto sides = Roots(Rat(1), -perimeter / Rat(2), area);
         if (sides.empty()) return p.Fail("no sides fit");
         p.Starts("L ");
         // Roots puts the smaller side first, so the length is the last entry. For a square there
         // is one double root, and front and back give the same side twice.
         p.Answer({sides.back(), sides.front()});
       }},
      {"Qe15PathOfRect",
       [](Problem& p) {  // (B + 2x)(L + 2x) - B L = R
         const bool lawnFirst = p.q.startsWith("A rectangular lawn");
         const Rat l = p.N(lawnFirst ? 0 : 1), b = p.N(lawnFirst ? 1 : 2);
         const Rat r = p.N(lawnFirst ? 2 : 0);
         // Multiplied out, the path's area is 4x² + 2 (B + L) x. A lawn of 10 by 6 with a path of
         // 36 gives 4x² + 32x - 36 = 0 and a width of 1.
         p.Answer({p.OnlyRoot(Rat(4), Rat(2) * (b + l), -r, [](Rat v) { return v > Rat(0); })});
         p.Ends(" m");
       }},
      {"Qe11Speed",
       [](Problem& p) {  // D/x - D/(x + I) = t, or D/(x - I) - D/x = t
         const Rat d = p.N(0), i = p.N(1), stated = p.N(2);
         const bool minutes = p.Has(" minutes");
         // Speeds are per hour, so a time stated in minutes is turned into an exact fraction of an
         // hour first.
         const Rat t = minutes ? stated / Rat(60) : stated;
         const bool faster = p.Has("increases");
         const Rat v = p.OnlyRoot(t, faster ? t * i : -t * i, -d * i,
                                  [&](Rat x) { return faster ? x > Rat(0) : x > i; });
         p.Answer({v});
         p.Ends(" km/h");
         // The spaces around " hour " keep it from matching "hours", so the singular must appear
         // exactly when the stated time is 1.
         if (!minutes && p.Has(" hour ") != (stated == Rat(1))) p.Fail("hour or hours is wrong");
       }},
      {"Qe12Wages",
       [](Problem& p) {  // E/x - E/(x + d) = w, or E/(x - d) - E/x = w
         const Rat w = p.N(0), d = p.N(1), e = p.N(2);
         const bool more = p.Has("more than");
         // Same shape as the speed problem, with the total E in place of the distance and the days
         // in place of the speed. In the wording without "more than" the other number of days is x
         // - d, which must stay positive.
         p.Answer({p.OnlyRoot(w, more ? w * d : -w * d, -e * d,
                              [&](Rat x) { return more ? x > Rat(0) : x > d; })});
         p.Ends(" days");
         if (p.Has(" day less") != (d == Rat(1))) p.Fail("day or days is wrong");
       }},
      {"Qe13CostOfGoods",
       [](Problem& p) {  // T/x - T/(x + c) = F, or T/(x - c) - T/x = F
         const Rat t = p.N(0), c = p.N(1), f = p.N(2);
         const bool dearer = p.Has("increased");
         // Prices 10 and 12 with a total of 60 buy 6 and 5 articles. With c = 2 and F = 1 the
         // equation is x² + 2x - 120 = 0, and its positive root is 10.
         p.Answer({p.OnlyRoot(f, dearer ? f * c : -f * c, -t * c,
                              [&](Rat x) { return dearer ? x > Rat(0) : x > c; })});
         if ((p.Has(" article less") || p.Has(" article more")) != (f == Rat(1)))
           p.Fail("article or articles is wrong");
       }},
  };
  return checkers;
}

}  // namespace

// Returns the first fault as text, or an empty string when the answer agrees with the question.
QString CheckProblem(const QString& member, const QString& question, const QString& answer) {
  Problem p{question, answer, Numbers(question), Numbers(answer), {}};
  QString name = member;
  if (name == "Sm07CostOfFruits") name = "Sm06CostOfItems";  // the same two purchases
  const auto it = Checkers().find(name);
  // A member without a checker is itself reported as a fault, so a newly added member can't pass
  // unchecked.
  if (it == Checkers().end()) return "no evaluator for " + member;
  try {
    // Some divisors are differences of the question's numbers, such as two equal prices or a
    // multiple of 1. The exception from such a division is turned into a fault here, unless an
    // earlier one is already recorded.
    it->second(p);
  } catch (const std::domain_error&) {
    p.Fail("the question's numbers lead to a division by zero");
  }
  return p.fault;
}

}  // namespace wordeq_test
