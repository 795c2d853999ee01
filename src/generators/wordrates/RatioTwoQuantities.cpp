// Ratio of two quantities in lowest terms: counts, enrolment, income and the areas of squares.
// The amounts a question states are made from the terms as drawn, so they are usually a multiple
// of the ratio in lowest terms that the answer gives.

#include "generators/wordrates/Texts.h"
#include "generators/wordrates/WordRates.h"
#include "platform/Random.h"

namespace generators {

using namespace wordrates;

// The counts are a and b times the same m, and since m is at least 2 they share a factor, so the
// answer never merely repeats the numbers in the question. With a = 3, b = 6 and m = 4 the counts
// are 12 and 24 and the answer is 1 : 2.
void L920RatioNumbers() {
  platform::Random r;
  int a = r.InRange(1, 8);
  int b = r.InRange(a + 1, 9);
  const int m = r.InRange(2, 12);
  const int p = a * m, q = b * m;
  LowestTerms(a, b);
  switch (r.InRange(1, 3)) {
    case 1:
      return Write("There are " + S(p) + " blue cars and " + S(q) +
                       " red cars in a carpark. Find the ratio of blue cars to red cars in the "
                       "carpark.",
                   RatioText({a, b}));
    case 2:
      return Write("The number of TV sets sold by a shop is " + S(p) +
                       " and the number of radio sets sold is " + S(q) +
                       ". Find the ratio of TV sets to radio sets sold.",
                   RatioText({a, b}));
    // Here the larger count is named first, so the answer puts b before a; the terms must follow
    // the order in which the question names the groups.
    default:
      return Write("At an event there were " + S(q) + " boys and " + S(p) +
                       " girls. Find the ratio of boys to girls at the event.",
                   RatioText({b, a}));
  }
}

// Foreign students are the smaller group in all three wordings, and the answer keeps them first
// even where the local count is stated first. With a = 2, b = 4 and m = 150 there are 300 and 600;
// the wording with the total states 900 and 300, so the local count must first be found by
// subtraction.
void L920RatioEnrolment() {
  platform::Random r;
  int a = r.InRange(1, 5);
  int b = r.InRange(a + 1, 9);
  const int m = 10 * r.InRange(10, 30);
  const int foreign = a * m, local = b * m;
  LowestTerms(a, b);
  const QString f = Grouped(foreign), d = Grouped(local);
  const QString ask = ". Find the ratio of foreign students to local students.";
  QString question;
  switch (r.InRange(1, 3)) {
    case 1:
      question =
          "There are " + f + " foreign students and " + d + " local students in a school" + ask;
      break;
    case 2:
      question =
          "There are " + d + " local students and " + f + " foreign students in a school" + ask;
      break;
    default:
      // The total is written without grouping, the counts with it.
      question = "The total number of students in a school is " + S(foreign + local) +
                 ". The number of foreign students is " + f + ask;
  }
  Write(question, RatioText({a, b}));
}

// An income above 1000 is accepted with any ratio, one from 801 to 1000 only when the ratio is
// above 0.8. So 750 out of 900 (5 : 6) passes, while 720 out of 900 (4 : 5) is exactly 0.8 and is
// drawn again, terms and multiplier together.
void L920RatioIncome() {
  platform::Random r;
  int a = 0, b = 0, spent = 0, income = 0;
  double ratio = 0;
  do {
    a = r.InRange(1, 7);
    b = r.InRange(a + 1, 9);
    const int m = 10 * r.InRange(10, 50);
    spent = a * m;
    income = b * m;
    // Reducing inside the loop is harmless to the test, as the quotient is the same, and leaves a
    // and b ready for the answer.
    LowestTerms(a, b);
    ratio = double(a) / double(b);
  } while (!(income > 1000 || (income > 800 && ratio > 0.8)));
  const QString w = Cur(Grouped(income)), e = Cur(Grouped(spent));
  QString question;
  // The ratio also decides what the smaller amount means: above one half it is spending, otherwise
  // savings. At exactly 1 : 2 it is savings.
  if (ratio > 0.7) {
    question = "A man earns " + w + " a month and spends " + e +
               ". Find the ratio of his expenditure to his income.";
  } else if (ratio > 0.5) {
    question = "A man earns an income of " + w + " a month and spends " + e +
               ". Find the ratio of his expenditure to his income.";
  } else {
    question = "A man's monthly income is " + w + ". He saves " + e +
               ". Find the ratio of his savings to his income.";
  }
  Write(question, RatioText({a, b}));
}

// Areas go as the squares of the sides: sides 6 and 9 give 36 and 81, reduced to 4 : 9.
// LowestTerms works on x and y, so s and t keep their values for the question and for the loop's
// test.
void L920RatioSquares() {
  platform::Random r;
  int s = 0, t = 0, x = 0, y = 0;
  // Sides without a common factor would give the bare squares as the answer: drawn again.
  do {
    // Sides of 5 and 7 give 25 and 49, which do not reduce; x then still equals s * s and the loop
    // repeats.
    s = r.InRange(2, 18);
    t = r.InRange(s + 1, 20);
    x = s * s;
    y = t * t;
    LowestTerms(x, y);
  } while (x == s * s);
  Write(r.InRange(1, 2) == 1 ? "The sides of two squares are " + S(s) + " cm and " + S(t) +
                                   " cm. Find the ratio of their areas."
                             : "Find the ratio of the areas of two squares whose sides are " +
                                   S(s) + " cm and " + S(t) + " cm.",
        RatioText({x, y}));
}

}  // namespace generators
