// Simple equations: ages of a parent and a child, sharing money, two numbers with a given sum and
// giving sweets.

#include <array>

#include "generators/common/Money.h"
#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

// a is the child's present age and a x b the parent's, so the parent's age at the birth is the
// difference a x b - a. With a = 10 and b = 4 the question says 30 years old at the birth and 4
// times as old now, and the answer is 40 and 10.
void L919Sp07Age3() {
  static constexpr std::array<const char*, 5> kParents = {"John", "Mark", "May", "June", "Pat"};
  static constexpr std::array<const char*, 2> kChildren = {"son", "daughter"};
  platform::Random r;
  const int p = r.InRange(1, 5);
  const QString P = kParents[p - 1];
  const QString C = kChildren[r.InRange(1, 2) - 1];
  int a = 0, b = 0;
  // Both ages are drawn again until the parent was 18 to 44 at the birth. The limits apply to the
  // difference, not to the present age: a = 20, b = 2 gives 20 and passes, while a = 20, b = 4
  // gives 60 and is refused.
  do {
    a = r.InRange(2, 20);
    b = r.InRange(2, 10);
  } while (a * b - a < 18 || a * b - a > 44);
  // The pronouns depend on the order of kParents: the first two names take "he" and the rest
  // "she". A name added or moved there needs this limit, and the range of p, to match.
  const bool he = p <= 2;
  const QString q = P + " was " + S(a * b - a) + " years old when " + (he ? "his " : "her ") + C +
                    " was born. " + (he ? "He" : "She") + " is now " + Times(b) + " as old as " +
                    (he ? "his " : "her ") + C + ". What are their present ages?";
  Write(q, P + " " + S(a * b) + " yr, " + C + " " + S(a) + " yr");
}

// Works backwards from the moment asked about: in t years the child is a and the parent a x b, and
// the question shows both ages less t. With a = 10, b = 4 and t = 3 it states 7 and 37, which
// become 10 and 40 after 3 years.
void L919Sp08Age4() {
  platform::Random r;
  const bool father = r.InRange(1, 2) == 1;
  const QString F = father ? " father" : " mother", P = father ? "his" : "her";
  const bool girl = r.InRange(1, 2) == 1;
  const QString G = girl ? " girl" : " boy", K = girl ? "daughter" : "son",
                H = girl ? "her" : "his";
  int a = 0, b = 0;
  do {
    a = r.InRange(3, 28);
    b = r.InRange(2, 10);
  } while (a * b - a < 18 || a * b - a > 44);
  // The child is at least 2 years old now. a starts at 3 so that this range holds at least the
  // value 1.
  const int t = r.InRange(1, a - 2);
  const QString M =
      b == 2 ? QStringLiteral(" be twice as old as ") : " be " + S(b) + " times as old as ";
  Write("A" + G + " is " + S(a - t) + " years old and " + H + F + " is " + S(a * b - t) +
            " years old now. In how many years' time will the" + F + M + P + " " + K + "?",
        S(t) + (t == 1 ? " year" : " years"));
}

// a is the child's age after t years and g the constant gap to the parent, so the future sum is a
// + (a + g). With a = 10, g = 30 and t = 4 the sum is 50, and the present ages are 6 and 36. The
// gap and the sum fix both ages, so either can be asked for.
void L919Sp09Age5() {
  platform::Random r;
  const bool father = r.InRange(1, 2) == 1;
  const QString F = father ? " father" : " mother", P = father ? "his" : "her";
  // G and K carry their own leading space, as the sentences below join them directly to the word
  // before.
  const bool girl = r.InRange(1, 2) == 1;
  const QString G = girl ? " girl" : " boy", K = girl ? " daughter" : " son",
                H = girl ? "her" : "his";
  const int a = r.InRange(4, 28);
  const int g = r.InRange(18, 43);
  // t stays at least 2 below a, which leaves the child 2 or older now; the lowest a, 4, allows
  // just t = 2.
  const int t = r.InRange(2, a - 2);
  const int v = r.InRange(1, 2);
  const QString rest = ". In " + S(t) + " years' time, the sum of their ages will be " +
                       S(2 * a + g) + ". How old is the";
  if (v == 1)
    Write("A" + G + " is " + S(g) + " years younger than " + H + F + rest + G + " now?", S(a - t));
  else
    Write("A" + F + " is " + S(g) + " years older than " + P + K + rest + F + " now?",
          S(a + g - t));
}

// The total is built from the shares, a for X and a x b for Y, so it divides exactly by b + 1.
// Shares of 12 and 36 (b = 3) give a total of 48. Y has the larger share in both phrasings, and
// the answer lists X first.
void L919Sp10Money1() {
  struct Names {
    const char *x, *y;
  };
  static constexpr std::array<Names, 5> kNames = {
      {{"Lily", "Susan"}, {"Ah Tee", "Ali"}, {"Meng", "Sam"}, {"Hayati", "Prem"}, {"Joe", "Mark"}}};
  platform::Random r;
  const Names& names = kNames[r.InRange(1, 5) - 1];
  const QString X = names.x, Y = names.y;
  const int a = r.InRange(2, 50);
  const int b = r.InRange(2, 10);
  const int v = r.InRange(1, 2);
  const QString opening =
      X + " and " + Y + " share " + MoneyWhole(a + a * b) + " between themselves. ";
  const QString times = Times(b);
  const QString q = v == 1 ? opening + "If " + Y + "'s share is " + times + " as much as " + X +
                                 "'s share, find each person's share."
                           : opening + Y + " gets " + times + " as much as " + X +
                                 ". How much does each person get?";
  Write(q, X + " " + MoneyWhole(a) + ", " + Y + " " + MoneyWhole(a * b));
}

// The sum is a(1 + b), so dividing by b + 1 gives back the smaller number: 7 and 21 (b = 3) add up
// to 28. b is at least 2, which keeps a x b the larger number in the answers below.
void L919Sp11TwoNrs() {
  platform::Random r;
  const int a = r.InRange(2, 50);
  const int b = r.InRange(2, 10);
  const int v = r.InRange(1, 3);
  const QString opening = "The sum of two numbers is " + S(a + a * b) + ". If one number is " +
                          Times(b) + " the other, find the ";
  if (v == 1)
    Write(opening + "two numbers.", S(a) + ", " + S(a * b));
  else if (v == 2)
    Write(opening + "smaller number.", "Smaller number: " + S(a));
  else
    Write(opening + "larger number.", "Larger number: " + S(a * b));
}

void L919Sp12TwoNrs2() {
  platform::Random r;
  const int a = r.InRange(2, 50);
  const int k = r.InRange(2, 5);
  // The first row of k whose condition holds: a is always the fraction W of c.
  int c = 0;
  QString W;
  // k picks a group of fractions, and the tests on a keep c whole. Their order matters, as the
  // first match wins: for k = 4, a = 6 gives c = 8 (three-quarters), a = 8 gives 16 (half) and a =
  // 7 gives 28 (one-quarter). The product comes before the division, since a / 3 x 4 would lose
  // the remainder for other values.
  switch (k) {
    case 2:
      c = 2 * a, W = "half";
      break;
    case 3:
      if (a % 2 == 0)
        c = 3 * a / 2, W = "two-thirds";
      else
        c = 3 * a, W = "one-third";
      break;
    case 4:
      if (a % 3 == 0)
        c = 4 * a / 3, W = "three-quarters";
      else if (a % 2 == 0)
        c = 2 * a, W = "half";
      else
        c = 4 * a, W = "one-quarter";
      break;
    default:
      if (a % 4 == 0)
        c = 5 * a / 4, W = "four-fifths";
      else if (a % 3 == 0)
        c = 5 * a / 3, W = "three-fifths";
      else if (a % 2 == 0)
        c = 5 * a / 2, W = "two-fifths";
      else
        c = 5 * a, W = "one-fifth";
      break;
  }
  // Each fraction above is below 1, so a is the smaller number and c the larger, as the answers
  // for v = 2 and v = 3 need.
  const int v = r.InRange(1, 3);
  const QString sum = "The sum of two numbers is " + S(a + c) + ". ";
  if (v == 1)
    Write(sum + "If one number is " + W + " of the other, find the two numbers.",
          S(a) + ", " + S(c));
  else if (v == 2)
    Write(sum + "If one number is " + W + " of the other, find the smaller number.",
          "Smaller number: " + S(a));
  else
    Write(sum + "One number is " + W + " of the other. What is the larger number?",
          "Larger number: " + S(c));
}

// Starts from the state after the gift, where X has a sweets and Y has a x b, and moves t sweets
// back to X for the question. With a = 4, b = 3 and t = 5 the question states 9 and 7; after the
// gift they are 4 and 12, three times as many.
void L919Sp13Sweets() {
  struct Names {
    const char *x, *y;
  };
  static constexpr std::array<Names, 6> kNames = {{{"Dick", "Richard"},
                                                   {"Leo", "Dan"},
                                                   {"Lee", "Heng"},
                                                   {"Jane", "Lina"},
                                                   {"Latha", "Jean"},
                                                   {"Osman", "Ari"}}};
  platform::Random r;
  const Names& names = kNames[r.InRange(1, 6) - 1];
  const QString X = names.x, Y = names.y;
  // Y must keep at least 5 sweets before the gift of at least one, so a x b is at least 6: the
  // pair 2, 2 would leave no gift to draw.
  int a = 0, b = 0;
  do {
    a = r.InRange(2, 50);
    b = r.InRange(2, 10);
  } while (a * b < 6);
  const int m = a * b;
  // The upper limit leaves Y with m - t, at least 5. For m = 6 the one possible gift is 1.
  const int t = r.InRange(1, m - 5);
  const QString M = b == 2 ? QStringLiteral(" will have twice as many sweets as ")
                           : " will have " + S(b) + " times as many sweets as ";
  Write(X + " has " + S(a + t) + " sweets and " + Y + " has " + S(m - t) +
            ". How many sweets must " + X + " give to " + Y + " so that " + Y + M + X + "?",
        S(t));
}

}  // namespace generators
