// Ages of a parent and a child, or of two named people, leading to simultaneous or quadratic
// equations.

#include <array>

#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

// Draws the present ages first and derives both facts from them, so the answer needs no solving.
// With child 12, gap 32, y = 4 and l = 4, the parent is 44: 40 / 8 gives "5 times" and 48 / 16
// gives "3 times". The gap is positive, so the earlier multiple is always the greater and the two
// equations have a single solution.
void L919Sm05Ages() {
  struct Parent {
    const char *word, *label, *possessive, *pronoun;
  };
  // The leading blanks belong to the joins: the words follow "a", the possessive or "yr,"
  // directly.
  static constexpr std::array<Parent, 2> kParents = {
      {{" father", "Father", "his", "he"}, {" mother", "Mother", "her", "she"}}};
  static constexpr std::array<const char*, 2> kChildren = {" daughter", " son"};
  platform::Random r;
  const Parent& parent = kParents[r.InRange(1, 2) - 1];
  const QString child = kChildren[r.InRange(1, 2) - 1];
  int c = 0, g = 0, y = 0, l = 0;
  do {
    c = r.InRange(3, 21);
    g = r.InRange(17, 36);
    // At most c - 1, so the child was at least 1 year old then and the divisor c - y is never
    // zero.
    y = r.InRange(1, c - 1);
    l = r.InRange(1, 10);
    // Whole numbers: each multiple is whole exactly when the child's age then divides the
    // parent's.
  } while ((c + g - y) % (c - y) != 0 || (c + g + l) % (c + l) != 0);
  const int p = c + g;
  const QString m1 = S((p - y) / (c - y)), m2 = S((p + l) / (c + l));
  const QString ago = S(y) + (y == 1 ? " year" : " years") + " ago, ";
  const QString in = "In " + S(l) + (l == 1 ? " year's" : " years'") + " time, ";
  const QString ofChild = QString(" times as old as ") + parent.possessive + child;
  // Either fact may come first. The parent is named in the first sentence and is only a pronoun in
  // the second, so the two clauses can't simply be swapped.
  const QString q =
      r.InRange(1, 2) == 1
          ? ago + "a" + parent.word + " was " + m1 + ofChild + ". " + in + parent.pronoun +
                " will be " + m2 + ofChild + ". How old are they now?"
          : in + "a" + parent.word + " will be " + m2 + ofChild + ". " + ago + parent.pronoun +
                " was " + m1 + ofChild + ". Find their present ages.";
  // The key names both as the other ages answers do: "Father 44 yr, son 12 yr".
  Write(q, QString(parent.label) + " " + S(p) + " yr," + child + " " + S(c) + " yr");
}

void L919Sm19Ages3() {
  static constexpr std::array<const char*, 2> kChildren = {"son", "daughter"};
  platform::Random r;
  const bool man = r.InRange(1, 2) == 1;
  const QString child = kChildren[r.InRange(1, 2) - 1];
  int c = 0, k = 0;
  // c * k - c is the parent's age at the child's birth, kept from 18 to 44. Child 12 and multiple
  // 4 give 48 - 12 = 36, with the parent now 48. As k is at least 2, the difference and the
  // multiple fix both ages.
  do {
    c = r.InRange(2, 20);
    k = r.InRange(2, 10);
  } while (c * k - c < 18 || c * k - c > 44);
  const QString w = S(c * k - c), multiple = Times(k);
  const QString q =
      man ? "A man was " + w + " years old when his " + child + " was born. He is now " + multiple +
                " as old as his " + child + ". What are their present ages?"
          : "A mother was " + w + " years old when her " + child + " was born. She is now " +
                multiple + " as old as her " + child + ". What are their present ages?";
  Write(q, (man ? "Man " : "Mother ") + S(c * k) + " yr, " + child + " " + S(c) + " yr");
}

// Works back from the later date: t is the child's age then, g the gap and d the years until then.
// With t = 16, g = 30 and d = 4, the stated sum is 2 * 16 + 30 = 62, and the present ages are 12
// and 42.
void L919Sm20Ages5() {
  struct Parent {
    const char *word, *possessive, *label;
  };
  static constexpr std::array<Parent, 2> kParents = {
      {{" father", "his", "Father"}, {" mother", "her", "Mother"}}};
  struct Child {
    const char *kid, *child, *possessive;
  };
  static constexpr std::array<Child, 2> kChildren = {
      {{" girl", " daughter", "her"}, {" boy", " son", "his"}}};
  platform::Random r;
  const Parent& parent = kParents[r.InRange(1, 2) - 1];
  const Child& child = kChildren[r.InRange(1, 2) - 1];
  const int t = r.InRange(4, 28);
  const int g = r.InRange(18, 43);
  // At most t - 2, so the child is at least 2 now; at least 2, so the plural "years' time" always
  // fits.
  const int d = r.InRange(2, t - 2);
  const QString later =
      ". In " + S(d) + " years' time, the sum of their ages will be " + S(2 * t + g) + ". ";
  const QString q = r.InRange(1, 2) == 1
                        ? QString("A") + child.kid + " is now " + S(g) + " years younger than " +
                              child.possessive + parent.word + later + "How old are they now?"
                        : QString("A") + parent.word + " is now " + S(g) + " years older than " +
                              parent.possessive + child.child + later + "Find their present ages.";
  Write(q,
        QString(parent.label) + " " + S(t + g - d) + " yr," + child.kid + " " + S(t - d) + " yr");
}

void L919Qe08Ages() {
  struct Parent {
    const char *word, *possessive, *label;
  };
  static constexpr std::array<Parent, 2> kParents = {
      {{" father", "his", "Father"}, {" mother", "her", "Mother"}}};
  static constexpr std::array<const char*, 2> kChildren = {"daughter", "son"};
  platform::Random r;
  const Parent& parent = kParents[r.InRange(1, 2) - 1];
  const QString child = kChildren[r.InRange(1, 2) - 1];
  int c = 0, k = 0;
  // The same bound on the parent's age at the birth as in L919Sm19Ages3: 18 to 44.
  do {
    c = r.InRange(3, 28);
    k = r.InRange(2, 10);
  } while (c * k - c < 18 || c * k - c > 44);
  // The child was at least 2 at the earlier date. For child 12, multiple 4 and y = 2 the product
  // is 10 * 46 = 460. The quadratic's other root would make the child's age at that date negative,
  // so only the drawn ages fit.
  const int y = r.InRange(1, c - 2);
  const int p = c * k;
  Write(QString("A") + parent.word + " is now " + S(k) + " times as old as " + parent.possessive +
            " " + child + ". " + S(y) + (y == 1 ? " year" : " years") +
            " ago, the product of their ages was " + S((c - y) * (p - y)) +
            ". Find their present ages.",
        QString(parent.label) + " " + S(p) + " yr, " + child + " " + S(c) + " yr");
}

void L919Qe09Ages2() {
  struct Names {
    const char *younger, *older;
  };
  static constexpr std::array<Names, 3> kNames = {{{"Sue", "May"}, {"Tim", "Joe"}, {"Ali", "Sam"}}};
  platform::Random r;
  const Names& names = kNames[r.InRange(1, 3) - 1];
  int a = 0, k = 0, d = 0;
  // Keeps the stated product at 199 or less. Ages 4 and 12 with d = 2 give 6 * 14 = 84. The
  // product exceeds d * d, so the quadratic has just one positive root, the drawn age.
  do {
    a = r.InRange(1, 10);
    k = r.InRange(2, 8);
    d = r.InRange(1, 8);
  } while ((a + d) * (a * k + d) > 199);
  const int b = a * k;
  // The closing sentence follows from d and takes no further draw.
  const QString q = QString(names.older) + "'s age is now " + S(k) + " times " + names.younger +
                    "'s age. In " + S(d) + (d == 1 ? " year's" : " years'") +
                    " time, the product of their ages will be " + S((a + d) * (b + d)) +
                    (d == 1 ? ". What are their present ages?" : ". Find their present ages.");
  // The younger comes first here, although the question opens with the older.
  Write(q, QString(names.younger) + " " + S(a) + " yr, " + names.older + " " + S(b) + " yr");
}

}  // namespace generators
