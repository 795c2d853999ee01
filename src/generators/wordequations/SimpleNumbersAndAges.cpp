// Simple equations: consecutive numbers, a number trebled, a number and a multiple of it,
// stickers, and two kinds of age problem.

#include <array>

#include "generators/wordequations/Texts.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Random.h"

namespace generators {

using namespace wordequations;

// The sum is 4a + 6, so the first number can be found from it alone: a = 10 gives 10 + 11 + 12 +
// 13 = 46, and (46 - 6) / 4 = 10.
void L919Sp01ConsecutiveNos() {
  platform::Random r;
  const int a = r.InRange(5, 100);
  const int p = r.InRange(1, 2);
  const int s = a + (a + 1) + (a + 2) + (a + 3);
  const QString q = p == 1 ? "Find four consecutive whole numbers whose sum is " + S(s) + "."
                           : "What are four consecutive whole numbers whose sum is " + S(s) + "?";
  Write(q, S(a) + ", " + S(a + 1) + ", " + S(a + 2) + ", " + S(a + 3));
}

// Solves 3n = n + d, so d is twice the number: for n = 12 the question adds 24, and both sides
// come to 36. The three phrasings state the same equation and share one answer.
void L919Sp02NrTrebled() {
  platform::Random r;
  const int n = r.InRange(5, 100);
  const int p = r.InRange(1, 3);
  const QString d = S(3 * n - n);
  QString q;
  if (p == 1)
    q = "When a number is trebled, the result is the same as when " + d +
        " is added to it. What is the number?";
  else if (p == 2)
    q = "When " + d +
        " is added to a number, the result is the same as when the number is trebled. Find the "
        "number.";
  else
    q = d +
        " added to a number gives the same result as three times the number. What is the "
        "number?";
  Write(q, S(n));
}

// The sum n + n x k is a multiple of k + 1, and the answer is the smaller number, whichever
// phrasing is used. With n = 7 and k = 5 the question states 42, and 42 / 6 = 7.
void L919Sp03NrTimes4() {
  platform::Random r;
  const int n = r.InRange(5, 50);
  const int k = r.InRange(3, 9);
  // Only k = 4 has two phrasings, so only then is one drawn; the 0 is not read in the other cases.
  const int p = k == 4 ? r.InRange(1, 2) : 0;
  const QString s = S(n + n * k);
  QString q;
  switch (k) {
    case 3:
      q = "A number is added to another number thrice its value. If the result is " + s +
          ", find the number.";
      break;
    case 4:
      q = p == 1 ? "When a number is added to another number four times as large, the result is " +
                       s + ". What is the number?"
                 : "A number is added to another number four times its value. The result is " + s +
                       ". Find the smaller number.";
      break;
    case 5:
      q = "A number is added to another number five times its value. If the result is " + s +
          ", find the number.";
      break;
    case 6:
      q = "The sum of a number and another number six times its value is equal to " + s +
          ". What is the number?";
      break;
    // Takes k = 7, 8 and 9, with the multiple written in figures. A wider range for k would also
    // land here.
    default:
      q = "A number is added to another number " + S(k) + " times its value. If the result is " +
          s + ", find the number.";
      break;
  }
  Write(q, S(n));
}

// A has n stickers and B has k times as many. Some phrasings say this from A's side as a fraction,
// so a fraction in words must agree with its case of k. With n = 8 and k = 4 the total is 40 and
// the answer 8 and 32.
void L919Sp04NrStickers() {
  struct Names {
    const char *a, *b;
  };
  static constexpr std::array<Names, 5> kNames = {
      {{"Tom", "Jerry"}, {"Jane", "Sue"}, {"Ahmad", "Samy"}, {"Judy", "Susie"}, {"Tan", "Meng"}}};
  platform::Random r;
  const Names& names = kNames[r.InRange(1, 5) - 1];
  const QString A = names.a, B = names.b;
  const int n = r.InRange(5, 30);
  const int k = r.InRange(3, 9);
  // The cases 3 and 4 each have a phrasing from B's side and one from A's; the other values of k
  // have one phrasing and ignore p.
  const int p = k == 3 || k == 4 ? r.InRange(1, 2) : 0;
  const int m = n * k;
  const QString s = S(n + m);
  QString q;
  switch (k) {
    case 3:
      q = p == 1 ? A + " and " + B + " have " + s + " stickers altogether. " + B +
                       " has three times as many stickers as " + A +
                       ". How many stickers does each have?"
                 : A + " and " + B + " have " + s + " stickers altogether. " + A +
                       " has one-third the number of stickers " + B +
                       " has. How many stickers does each have?";
      break;
    case 4:
      q = p == 1
              ? B + " has four times as many stickers as " + A + ". Together they have " + s +
                    " stickers. How many stickers does each have?"
              : A + " has one-quarter the number of stickers " + B + " has. Together they have " +
                    s + " stickers. How many stickers does each have?";
      break;
    case 5:
      q = A + " has one-fifth the number of stickers " + B + " has. Together they have " + s +
          " stickers. How many stickers does each have?";
      break;
    case 6:
      q = B + " has six times the number of stickers " + A +
          " has. If the total number of stickers is " + s +
          ", find the number of stickers each has.";
      break;
    default:
      q = A + " and " + B + " have " + s + " stickers altogether. " + B + " has " + S(k) +
          " times the number of stickers " + A + " has. How many stickers does each have?";
      break;
  }
  Write(q, A + ": " + S(n) + ", " + B + ": " + S(m));
}

// A stands between the others in age: B is d years older and C is c years younger. The sum is
// therefore 3a + d - c, which has one solution for a. With a = 10, d = 4 and c = 3 the ages are
// 10, 14 and 7, and the sum is 31.
void L919Sp05Age1() {
  struct Names {
    const char *a, *b, *c;
  };
  static constexpr std::array<Names, 5> kNames = {{{"John", "May", "Tim"},
                                                   {"Jane", "Tom", "Lily"},
                                                   {"Ali", "Sam", "Li"},
                                                   {"June", "Sue", "Joe"},
                                                   {"Tay", "Lim", "Lee"}}};
  platform::Random r;
  const Names& names = kNames[r.InRange(1, 5) - 1];
  const QString A = names.a, B = names.b, C = names.c;
  const int a = r.InRange(3, 20);
  const int d = r.InRange(2, 9);
  // C comes out at least 2 years old. a starts at 3, so the range is not empty.
  const int c = r.InRange(1, a - 2);
  const int p = r.InRange(1, 2);
  const int b = a + d, e = a - c;
  const QString t = S(a + b + e);
  QString q;
  if (p == 1)
    q = B + " is " + S(d) + " years older than " + A + ". " + C + " is " + S(c) +
        (c == 1 ? " year younger than " : " years younger than ") + A +
        ". The sum of their ages is " + t + ". What are their ages?";
  else
    q = A + " is " + S(d) + " years younger than " + B + " and " + S(c) +
        (c == 1 ? " year older than " : " years older than ") + C + ". The sum of their ages is " +
        t + ". What are their ages?";
  Write(q, A + " " + S(a) + ", " + B + " " + S(b) + ", " + C + " " + S(e));
}

// B is k times as old as A, and a second fact about another year fixes both ages. The answer gives
// the present ages, not those of the other year.
void L919Sp06Age2() {
  struct Names {
    const char *a, *b;
  };
  static constexpr std::array<Names, 5> kNames = {
      {{"John", "Mary"}, {"Jane", "Tom"}, {"Umar", "Samy"}, {"June", "Susan"}, {"Tang", "Lim"}}};
  platform::Random r;
  const Names& names = kNames[r.InRange(1, 5) - 1];
  const QString A = names.a, B = names.b;
  const int a = r.InRange(1, 12);
  const int k = r.InRange(2, 8);
  const int y = r.InRange(2, 5);
  const int b = a * k;
  // The text stops at A's name because both questions below continue it with "'s age".
  const QString f = k == 2 ? B + "'s age is twice " + A : B + "'s age is " + S(k) + " times " + A;
  QString q;
  // Looking back y years makes sense only if both were at least 1 then. a = 6, k = 3 and y = 2
  // gives 4 + 16 = 20 two years ago. With a = 2, k = 3 and y = 4 A was not yet born, so the
  // question looks ahead instead and states the difference, 10 - 6 = 4. That difference is the
  // same in any year, so y changes the wording but not the number.
  if (a - y >= 1 && b - y >= 1)
    q = f + "'s age. " + S(y) + " years ago, the sum of their ages was " + S((b - y) + (a - y)) +
        ". What are their present ages?";
  else
    q = f + "'s age. In " + S(y) + " years' time, the difference of their ages will be " +
        S((b + y) - (a + y)) + ". What are their present ages?";
  Write(q, A + " " + S(a) + " yr, " + B + " " + S(b) + " yr");
}

}  // namespace generators
