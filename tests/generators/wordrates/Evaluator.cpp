/*
 * Checks worded rate, ratio and proportion questions by solving each one again from its own
 * numbers. CheckProblem finds a member's rules, lets an optional rewrite bring question and answer
 * to one form or report a breach, and has Parse split the question into a skeleton, with # for
 * each number, and the numbers themselves. The row whose text equals the skeleton computes the
 * expected answer, which must agree with the parsed answer in both skeleton and values.
 * NumberFault is separate and looks at how numbers are written. An empty string means no fault was
 * found; any other string is the message. The table of rules is built once, on first use, and is
 * only read after that.
 */
#include "Evaluator.h"

#include <QRegularExpression>
#include <array>
#include <functional>
#include <map>
#include <numeric>

#include "Exact.h"
#include "platform/Numbers.h"
#include "support/Slips.h"

namespace wordrates_test {

namespace {

using V = const std::vector<Rat>&;
using P = const Parsed&;

// The answer a question's numbers give: its skeleton and its numbers, or what the question
// breaks.
struct Expect {
  // Compared whole with the skeleton of the parsed answer, so units, punctuation and spacing count
  // as much as the numbers: "# km/h" and "# km / h" differ.
  QString answer;
  // Values in the order their # signs stand in the answer. A row must keep the two in step, since
  // the comparison is by position.
  std::vector<Rat> n;
  QString fault;
};

// The empty fault is what marks a result as usable; CheckProblem tests it before it compares
// anything.
Expect E(const QString& answer, std::vector<Rat> n) { return {answer, std::move(n), {}}; }
// When takes its Expect as an argument, so a row's arithmetic has already run by the time the
// condition is tested. A condition therefore decides which result is reported, but does not keep
// the formula from being evaluated.
Expect Fault(const QString& why) { return {{}, {}, why}; }
// The expected answer when the condition holds, else the fault.
Expect When(bool ok, const QString& why, Expect e) { return ok ? e : Fault(why); }

// True when the terms are whole and share no factor above 1. The terms are taken together, not in
// pairs: 6, 9 and 4 pass, because the divisor goes 6, 3, 1, although 6 and 9 share a 3.
bool Coprime(std::vector<Rat> terms) {
  // Zero is the neutral start, because gcd(0, x) is the size of x. An empty list leaves it at 0
  // and so gives false.
  long long g = 0;
  for (const Rat& t : terms) {
    // One fractional term settles the matter: a ratio such as 1.5 : 2 is not in lowest terms
    // whatever the other terms are.
    if (!t.IsWhole()) return false;
    g = std::gcd(g, t.Num());
  }
  return g == 1;
}

// Joins two lists for answers that state an amount and then a ratio. The first list is taken by
// value, so appending to it leaves the caller's list alone.
std::vector<Rat> Cat(std::vector<Rat> a, const std::vector<Rat>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using Solve = std::function<Expect(V, P)>;
// One phrasing of a question. The text must equal the skeleton from Parse character for character,
// double spaces included, and the solver receives the numbers in the order they stand in the text,
// not in order of meaning. Rewording a question so that its numbers change places means changing
// the indices in its solver too.
struct Row {
  QString question;
  Solve solve;
};
// What CheckProblem needs for one member. The order of the rows is part of the contract, because
// the index of the matching row is handed back to the caller. The fields can be filled from a
// braced list of rows and a rewrite, which leaves countWord at false.
struct Rules {
  std::vector<Row> rows;
  // Rewrites a text before it is read (a time in hours and minutes, month names, "one week"),
  // returning a fault when the text breaks the form it rewrites.
  std::function<QString(QString&)> normalize;
  // Given to Parse for the question only; an answer is parsed without it.
  bool countWord = false;  // whether a phrasing opens with a count word
};

// ---- Rewrites ----

// "2 h 5 min" becomes "125 min"; a time in minutes alone must be at most an hour, one in hours and
// minutes more than an hour with fewer than 60 minutes.
QString MinutesOnly(QString& text) {
  // The lookbehind leaves out minutes that follow hours, and the word boundary keeps a match from
  // starting inside a number, so "2 h 15 min" does not match as "5 min". The word "minutes" is
  // untouched by both patterns, since a boundary must follow "min".
  static const QRegularExpression plain("(?<!h )\\b(\\d+) min\\b"),
      hours("\\b(\\d+) h (\\d+) min\\b");
  // This has to come before the rewrite below, which itself produces times such as "125 min" that
  // this test would refuse. Exactly 60 min is accepted.
  for (auto it = plain.globalMatch(text); it.hasNext();)
    if (it.next().captured(1).toInt() > 60) return "a time over an hour in minutes: " + text;
  // Each replacement changes the length of the text and makes the old match positions stale, so
  // the search starts again from the front. The loop ends because every pass removes one pair of
  // hours and minutes.
  for (QRegularExpressionMatch m = hours.match(text); m.hasMatch(); m = hours.match(text)) {
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
    // Sixty minutes or more should have been carried into the hours: "1 h 75 min" is refused, "2 h
    // 15 min" goes on and becomes "135 min".
    if (h < 1 || min >= 60) return "a time in hours and minutes out of form: " + text;
    text.replace(m.capturedStart(), m.capturedLength(), QString::number(h * 60 + min) + " min");
  }
  return {};
}

// Replaces a pair of neighbouring months by LATER and EARLIER, so that one phrasing serves every
// pair. The pairs are fixed as January and February, March and April, and so on; February with
// March is refused. The rewrite also runs on the answer, where no month is expected, so a text
// without months must be able to pass.
QString ConsecutiveMonths(QString& text) {
  static const std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // Steps by two so that k is the earlier month of a pair and k + 1 the later one.
  for (int k = 0; k < 12; k += 2) {
    const QString earlier = kMonths[k], later = kMonths[k + 1];
    if (!text.contains(earlier) && !text.contains(later)) continue;
    // One test covers three cases. A missing later month gives a negative index, a missing earlier
    // month gives -1, which is less than the later one's position, and two months in the wrong
    // order fail the same comparison.
    if (text.indexOf(later) < 0 || text.indexOf(earlier) < text.indexOf(later))
      return "the later month is not named first: " + text;
    // All occurrences are replaced, because the question names the earlier month again at its end.
    text.replace(earlier, "EARLIER").replace(later, "LATER");
    // Both names of this pair are gone by now, so a month still found here belongs to another
    // pair.
    for (const char* other : kMonths)
      if (text.contains(other)) return "months of two pairs: " + text;
    return {};
  }
  // Reached only when no month was found. The words "expenditure in" tell a question, which needs
  // its months, from an answer, which has none.
  return text.contains("expenditure in") ? "no pair of months: " + text : QString();
}

// Turns the week into a number so that the solver receives a 7 like any other count of days. The
// final full stop in the pattern limits it to the sentence that states the job.
QString OneWeek(QString& text) {
  // Must come before the replacement, which creates the very text that is refused here.
  if (text.contains("a job in 7 days.")) return "seven days not written as one week: " + text;
  text.replace("a job in one week.", "a job in 7 days.");
  return {};
}

// "an" before a number said with a vowel sound first, "a" before any other; the article is then
// written "a(n)".
QString ArticlesBeforeNumbers(QString& text) {
  // Only an article directly before digits matches. The digits stop at the first separator, so for
  // a grouped number the sound is judged from its leading group alone.
  static const QRegularExpression article("\\b([Aa]n?) (\\d+)");
  // The next search starts one character after the last match. The article just rewritten cannot
  // match again, because "(n)" now stands between the letter and the number.
  for (QRegularExpressionMatch m = article.match(text); m.hasMatch();
       m = article.match(text, m.capturedStart() + 1)) {
    // The article and the sound must agree both ways: the two-letter form needs a vowel sound, as
    // in "an 80-litre tank", and the one-letter form must not have one, as in "a 75-litre tank".
    const bool vowel = slips::StartsWithVowelSound(m.captured(2));
    if ((m.captured(1).size() == 2) != vowel) return "the wrong article before a number: " + text;
    // Keeps the case of the first letter, so "An 8" becomes "A(n) 8" and "an 8" becomes "a(n) 8".
    text.replace(m.capturedStart(1), m.capturedLength(1), m.captured(1).front() + QString("(n)"));
  }
  return {};
}

// A count of exactly 1 takes the singular noun, every other count the plural; the singular is
// then written as the plural so that one phrasing reads both.
QString OneAsSingular(QString& text) {
  // The lookbehind in both patterns rules out a digit, point or comma in front, so the 1 of "21
  // days" or "0.1" is not taken for a count of one. In the second pattern the lookahead passes
  // over "1 ", and the boundary after the noun makes it match the singular alone.
  static const QRegularExpression one("(?<![\\d.,])1 (day|worker|book)s?\\b"),
      other("(?<![\\d.,])(?!1 )[\\d.,]+ (day|worker|book)\\b");
  // The optional s lets one pattern find both forms; a match that ends in s is the wrong one. This
  // must run before the rewrite, which writes that same "1 days".
  for (auto it = one.globalMatch(text); it.hasNext();)
    if (it.next().captured(0).endsWith('s')) return "a plural after 1: " + text;
  if (text.contains(other)) return "a singular after a count other than 1: " + text;
  // "1 day" becomes "1 days", so it fits a skeleton with "# days". The number is unchanged and is
  // still checked as a 1.
  text.replace(one, "1 \\1s");
  return {};
}

// ---- The members ----

std::map<QString, Rules> MakeRules() {
  // Builds the whole table, one entry per member. In each solver the index into v is the position
  // of the number in that row's text. Solvers that serve several rows are shared only where the
  // numbers come in an order that gives the same result. The lambdas with [=] copy the local
  // helpers they use, which they must, because the table outlives this function.
  std::map<QString, Rules> r;

  // Rate: typing, stamping, pay and speed.
  r["RateTyping"].rows = {
      {"A typist can type # words in an hour. Find her typing speed in words per minute.",
       [](V v, P) { return E("# words/min", {v[0] / 60}); }}};
  r["RateTyping2"].rows = {
      {"A girl can type # words in # minutes. Find the rate of her typing in words per minute.",
       [](V v, P) { return E("# words/min", {v[0] / v[1]}); }}};
  r["RateBottleCaps"].rows = {
      {"A machine can stamp # bottle caps in # seconds. Find how many bottle caps it can stamp "
       "per second.",
       [](V v, P) { return E("# per second", {v[0] / v[1]}); }}};
  r["RatePay"].rows = {{"A man is paid $# for # hours of work. At what rate is he paid?",
                        [](V v, P) { return E("$# per hour", {v[0] / v[1]}); }}};
  // Shared by all the walking and driving rows, since each gives the distance first and the time
  // second: 12 km in 3 hours gives 4 km/h.
  const Solve speed = [](V v, P) { return E("# km/h", {v[0] / v[1]}); };
  r["RateWalking"].rows = {
      {"A man walks # km in # hours. How many km does he walk in an hour?", speed},
      {"A man walks # km in # hours. Find the rate at which he walks.", speed},
      {"If a man walks # km in # hours, find the speed at which he walks.", speed}};
  r["RateCarSpeed"].rows = {
      {"A car travels # km in # hours. How many km does it travel in an hour?", speed},
      {"A car travels # km in # hours. Find the rate of travel in km/h.", speed},
      {"If a car travels # km in # hours, find its speed.", speed}};

  // Rate: flow, unit prices, electricity and current speed.
  r["RateTapFlow"] = {
      {{"A tap fills a(n) #-litre tank in # minutes. How many litres of water flow in # minute?",
        [](V v, P) { return When(v[2] == 1, "not 1 minute", E("# litres/min", {v[0] / v[1]})); }},
       {"A tap fills a(n) #-litre tank in # minutes. Find the rate of flow in litres per minute.",
        [](V v, P) { return E("# litres/min", {v[0] / v[1]}); }}},
      ArticlesBeforeNumbers};
  // The two solvers give the same unit price and differ only in word order: price then quantity
  // here, quantity then price in the one below.
  const Solve each = [](V v, P) { return E("$#", {v[0] / v[1]}); };
  const Solve eachReversed = [](V v, P) { return E("$#", {v[1] / v[0]}); };
  r["RateCostEggs"].rows = {{"Eggs are sold at $# for #. Find the cost of each egg.", each},
                            {"Eggs are sold at $# for #. Find the cost per egg.", each}};
  r["RateCostApples"].rows = {
      {"Apples are sold at $# for #. Find the cost of each apple.", each},
      {"A packet of # apples is sold for $#. Find the cost per apple.", eachReversed}};
  r["RateElectricity"].rows = {
      {"$# is charged for # kWh of electricity used. Find the cost per kWh.", each},
      {"The charge for # kWh of electricity used is $#. Find the rate per kWh.", eachReversed}};
  // One m/s is 3600 m in an hour, that is 3.6 km/h, written as 18/5 to stay in whole numbers: 5
  // m/s gives 90 / 5 = 18 km/h.
  const Solve toKmh = [](V v, P) { return E("# km/h", {v[0] * 18 / 5}); };
  r["RateCurrentSpeed"].rows = {
      {"The speed of a current is # m/s. Convert the speed to km/h.",
       [=](V v, P q) {
         // The limit of 20 m/s ties speeds to phrasings. The two rows that speak of a current take
         // speeds up to and including 20, and the plain "Convert" row takes those above it, so no
         // speed fits both kinds.
         return When(v[0] <= 20, "a fast current in a slow phrasing", toKmh(v, q));
       }},
      {"The speed of a current is # m/s. What is the speed in km/h?",
       [=](V v, P q) {
         return When(v[0] <= 20, "a fast current in a slow phrasing", toKmh(v, q));
       }},
      {"Convert the speed of # m/s to km/h.", [=](V v, P q) {
         return When(v[0] > 20, "a slow current in the fast phrasing", toKmh(v, q));
       }}};

  // Rate: speed conversion, temperature, wire, pipes, pay and petrol.
  r["RateConvertSpeed"].rows = {
      {"Convert the speed of # km/h to m/s.", [](V v, P) { return E("# m/s", {v[0] * 5 / 18}); }}};
  // The two clock times arrive as four numbers, hours at 1 and 3 and minutes at 2 and 4. The form
  // is tested on the raw text, because as a value "00" is the same as 0 and "08" the same as 8.
  r["RateTempRise"].rows = {
      {QString::fromUtf8("The temperature of a city rises #°C from # #h to # #h. Find the average "
                         "rate of rise in temperature per hour."),
       [](V v, P q) {
         const bool clock =
             q.raw[1].size() == 2 && q.raw[2] == "00" && q.raw[3].size() == 2 && q.raw[4] == "00";
         // With both minutes at 00, the difference of the hours is the whole time elapsed. A rise
         // of 6 degrees from 08 00h to 11 00h gives 6 / 3 = 2 per hour.
         return When(clock, "clock times out of form",
                     E(QString::fromUtf8("#°C/h"), {v[0] / (v[3] - v[1])}));
       }}};
  const Solve perCm = [](V v, P) { return E("# g", {v[1] / v[0]}); };
  r["RateMassOfWire"].rows = {
      {"A wire # cm long has a mass of # g. Find the mass per cm of the wire.", perCm},
      {"A wire # cm long has a mass of # g. Find the mass of # cm of the wire.",
       [=](V v, P q) { return When(v[2] == 1, "not 1 cm", perCm(v, q)); }}};
  r["RatePipeCost"].rows = {
      {"Given that # m of a pipe cost $#, find the cost of # m of the pipe.",
       [](V v, P) { return When(v[2] == 1, "not 1 m", E("$#", {v[1] / v[0]})); }},
      {"If # m of a pipe cost $#, find the cost per m.",
       [](V v, P) { return E("$#", {v[1] / v[0]}); }}};
  // The week of five days is in words in both phrasings, so the 5 is a constant here and not one
  // of the numbers. A pay of $400 for 3 days gives 400 / 5 * 3 = 240. Asking for 5 days would only
  // repeat the amount given.
  const Solve days = [](V v, P) {
    return When(v[1] != 5, "five days asked", E("$#", {v[0] / 5 * v[1]}));
  };
  r["RatePay2"].rows = {
      {"A man is paid $# for a five-day week. What is his pay for # days?", days},
      {"A man works for five days a week and is paid $#. What is his pay for # days?", days}};
  // The first two rows state distance and petrol in opposite order, so their quotients are turned
  // round to give km per litre in both.
  r["RatePetrolConsump"].rows = {
      {"A car travels # km on # litres of petrol. What is the rate of petrol consumption in "
       "km/litre?",
       [](V v, P) { return E("# km/litre", {v[0] / v[1]}); }},
      {"A car consumes # litres of petrol for a distance of # km. Find the rate of petrol "
       "consumption in km/litre.",
       [](V v, P) { return E("# km/litre", {v[1] / v[0]}); }},
      {"A car travels # km on # litres of petrol. How far can it go on # litres of petrol?",
       [](V v, P) {
         return When(v[2] != v[1], "the same petrol asked", E("# km", {v[0] / v[1] * v[2]}));
       }}};

  // Rate: articles, cycling, journey time, fertiliser and liquids.
  r["RateArticles"].rows = {
      {"A shopkeeper buys # articles for $#. Find the amount he has to pay for # articles.",
       [](V v, P) {
         return When(v[0] != v[2] && (v[1] / 5).IsWhole(), "a paid amount or count out of form",
                     E("$#", {v[1] / v[0] * v[2]}));
       }},
      {"A shopkeeper pays $# for # articles. How much must he pay for # articles?", [](V v, P) {
         return When(v[1] != v[2] && (v[0] / 5).IsWhole(), "a paid amount or count out of form",
                     E("$#", {v[0] / v[1] * v[2]}));
       }}};
  // The average is total distance over total time, not the mean of the two speeds. The first row
  // says "another hour" in words, so that hour appears as the constant 1: 2 hours at 15 and one at
  // 12 give (30 + 12) / 3 = 14. The second row needs more than one further hour, because a single
  // hour belongs to the first wording.
  r["RateCycleSpeed"].rows = {
      {"A man cycles for # hours at an average speed of # km/h and then cycles another hour at an "
       "average speed of # km/h. Find his average speed for the whole journey.",
       [](V v, P) { return E("# km/h", {(v[0] * v[1] + v[2]) / (v[0] + 1)}); }},
      {"A man cycles for # hours at an average speed of # km/h and then cycles another # hours "
       "at an average speed of # km/h. Find his average speed for the whole journey.",
       [](V v, P) {
         return When(v[2] > 1 && v[1] != v[3], "one hour as a count, or equal speeds",
                     E("# km/h", {(v[0] * v[1] + v[2] * v[3]) / (v[0] + v[2])}));
       }}};
  const Solve journey = [](V v, P) { return E("# h", {v[0] / v[1]}); };
  r["RateJourneyTime"].rows = {
      {"A cyclist completes a journey of # km at an average speed of # km/h. Find the time needed "
       "for the journey.",
       journey},
      {"A cyclist travels a journey of # km at an average speed of # km/h.  How long does he take "
       "to complete the journey?",
       journey}};
  // The skeletons keep the 2 of m^2 as plain text, so the numbers are just masses, rates and
  // areas. In the last row 200 g for 50 m^2 is 4 g per m^2, and 360 g then covers 90 m^2.
  r["RateFertiliserWt"].rows = {
      {"Fertiliser is applied at a rate of # g per m^2 of a lawn. How many grams of fertiliser are "
       "needed for a lawn with an area of # m^2?",
       [](V v, P) { return E("# g", {v[0] * v[1]}); }},
      {"Given that # g of fertiliser is required for a land area of # m^2, find the amount of "
       "fertiliser needed per m^2 of land.",
       [](V v, P) { return E("# g", {v[0] / v[1]}); }},
      {"If # g of fertiliser is required for a land area of # m^2, find the area for which # g of "
       "fertiliser is sufficient.",
       [](V v, P) { return E("# m^2", {v[2] / (v[0] / v[1])}); }}};
  r["RateLiquidWt"].rows = {
      {"Given that # cm^3 of a liquid weighs # g, calculate the weight of # cm^3 of the liquid.",
       [](V v, P) {
         return When(v[0] != v[2], "the same volume", E("# g", {v[1] / v[0] * v[2]}));
       }},
      {"Each ml of a liquid weighs # g. Find the weight of # ml of the liquid.",
       [](V v, P) {
         // Both bounds are exclusive: the weight per ml must be more than 0.1 g and less than 2 g.
         return When(Rat(1, 10) < v[0] && v[0] < 2, "a density out of bounds",
                     E("# g", {v[0] * v[1]}));
       }},
      {"If # cm^3 of a liquid weighs # g, find the volume of # g of the liquid.",
       [](V v, P) { return E("# cm^3", {v[2] / (v[1] / v[0])}); }}};

  // Ratio of two quantities.
  const Solve firstToSecond = [](V v, P) { return E("# : #", Lowest({v[0], v[1]})); };
  r["RatioNumbers"].rows = {
      {"There are # blue cars and # red cars in a carpark. Find the ratio of blue cars to red cars "
       "in the carpark.",
       firstToSecond},
      {"The number of TV sets sold by a shop is # and the number of radio sets sold is #. Find the "
       "ratio of TV sets to radio sets sold.",
       firstToSecond},
      {"At an event there were # boys and # girls. Find the ratio of boys to girls at the event.",
       firstToSecond}};
  r["RatioEnrolment"].rows = {
      {"There are # foreign students and # local students in a school. Find the ratio of foreign "
       "students to local students.",
       firstToSecond},
      {"There are # local students and # foreign students in a school. Find the ratio of foreign "
       "students to local students.",
       [](V v, P) {
         return E("# : #", Lowest({v[1], v[0]}));
       }},
      {"The total number of students in a school is #. The number of foreign students is #. Find "
       "the ratio of foreign students to local students.",
       [](V v, P q) {
         // The total must be written without a group separator, which only the raw text can show.
         // The local students are the rest of the total: 300 foreign out of 1200 gives the ratio
         // from 300 and 900.
         return When(!q.raw[0].contains(platform::GroupSeparator()), "a grouped total",
                     E("# : #", Lowest({v[1], v[0] - v[1]})));
       }}};
  // The phrasing follows the ratio of spending (or saving) to income.
  const auto income = [](Rat low, Rat high) {
    return [=](V v, P) {
      const Rat ratio = v[1] / v[0];
      // Incomes above 1000 are accepted as they are, and those above 800 only when the ratio
      // exceeds 4/5. With an income of 900, spending 765 (0.85) is accepted and spending 600
      // (about 0.67) is not.
      const bool accepted = v[0] > 1000 || (v[0] > 800 && ratio > Rat(4, 5));
      return When(accepted && low < ratio && ratio <= high, "an income or ratio out of bounds",
                  E("# : #", Lowest({v[1], v[0]})));
    };
  };
  r["RatioIncome"].rows = {
      {"A man earns $# a month and spends $#. Find the ratio of his expenditure to his income.",
       income(Rat(7, 10), Rat(1))},
      {"A man earns an income of $# a month and spends $#. Find the ratio of his expenditure to "
       "his "
       "income.",
       income(Rat(1, 2), Rat(7, 10))},
      {"A man's monthly income is $#. He saves $#. Find the ratio of his savings to his income.",
       income(Rat(0), Rat(1, 2))}};
  // The sides must share a factor, so 6 and 9 pass while 4 and 9 do not. Areas go as the squares
  // of the sides, hence the terms 36 and 81.
  const Solve squares = [](V v, P) {
    return When(!Coprime({v[0], v[1]}), "sides without a common factor",
                E("# : #", Lowest({v[0] * v[0], v[1] * v[1]})));
  };
  r["RatioSquares"].rows = {
      {"The sides of two squares are # cm and # cm. Find the ratio of their areas.", squares},
      {"Find the ratio of the areas of two squares whose sides are # cm and # cm.", squares}};

  // Ratio: sharing money and changing prices. Every ratio a question states is in lowest terms.
  const auto stated = [](std::vector<Rat> terms, Expect e) {
    return When(Coprime(std::move(terms)), "a stated ratio not in lowest terms", e);
  };
  // The first ratio term stands for the smaller share and the second for the larger in every row
  // that names them so. With 2 : 3 and a smaller amount of $40, one part is 20, the larger amount
  // is 60 and the original sum is 20 * 5 = 100.
  r["RatioTwoShares"].rows = {
      {"Two sums of money are in the ratio # : #. The smaller amount is $#. Find the larger "
       "amount.",
       [=](V v, P) {
         return stated({v[0], v[1]}, E("$#", {v[2] / v[0] * v[1]}));
       }},
      {"The ratio of two sums of money is # : #. The larger amount is $#. Find the smaller amount.",
       [=](V v, P) {
         return stated({v[0], v[1]}, E("$#", {v[2] / v[1] * v[0]}));
       }},
      {"A sum of money is divided in the ratio # : #. The smaller amount is $#. Find the original "
       "sum.",
       [=](V v, P) {
         return stated({v[0], v[1]}, E("$#", {v[2] / v[0] * (v[0] + v[1])}));
       }},
      {"A sum of money is divided in the ratio # : #. The larger amount is $#. Find the original "
       "sum.",
       [=](V v, P) {
         return stated({v[0], v[1]}, E("$#", {v[2] / v[1] * (v[0] + v[1])}));
       }},
      {"A sum of $# is to be divided between two people in the ratio # : #. Find the amount each "
       "person will get.",
       [=](V v, P) {
         // The value of one part: $100 in the ratio 2 : 3 gives 100 / 5 = 20, so the shares are
         // $40 and $60.
         const Rat part = v[0] / (v[1] + v[2]);
         return stated({v[1], v[2]}, E("$#; $#", {part * v[1], part * v[2]}));
       }},
      {"A sum of $# is to be divided into two shares in the ratio # : #. Find the smaller share.",
       [=](V v, P) {
         return stated({v[1], v[2]}, E("$#", {v[0] / (v[1] + v[2]) * v[1]}));
       }},
      {"A sum of $# is to be divided into two shares in the ratio # : #. Find the larger share.",
       [=](V v, P) {
         return stated({v[1], v[2]}, E("$#", {v[0] / (v[1] + v[2]) * v[2]}));
       }}};
  // The ratio is read as new price to old price throughout. An increase of 5 : 4 takes $40 to 40 *
  // 5 / 4 = 50, and the second row undoes it with the inverse. The last two rows state the old
  // price first, so they swap the terms to put the new price in front.
  r["RatioPriceIncrease"].rows = {
      {"The price of an article is increased in the ratio # : #. The original price was $#. Find "
       "the new price.",
       [=](V v, P) {
         return stated({v[0], v[1]}, E("$#", {v[2] * v[0] / v[1]}));
       }},
      {"After an increase in price in the ratio # : #, the price of an article is $#. Find the "
       "original price.",
       [=](V v, P) {
         return stated({v[0], v[1]}, E("$#", {v[2] * v[1] / v[0]}));
       }},
      {"The price of an article is increased from $# to $#. In what ratio is the price increased?",
       [](V v, P) {
         return E("# : #", Lowest({v[1], v[0]}));
       }},
      {"The price of an article is reduced from $# to $#. In what ratio is the price decreased?",
       [](V v, P) {
         return E("# : #", Lowest({v[1], v[0]}));
       }}};
  // The argument is an index into v, where 0 is the sum and 1 to 3 are the ratio terms. The rows
  // below ask for the largest share with 3 and the smallest with 1, so the terms are read as
  // rising.
  const auto shareOf = [=](int k) {
    return [=](V v, P) {
      return stated({v[1], v[2], v[3]}, E("$#", {v[0] / (v[1] + v[2] + v[3]) * v[k]}));
    };
  };
  r["RatioThreeShares"].rows = {
      {"A sum of $# is divided in the ratio # : # : #. Find the largest share.", shareOf(3)},
      {"A sum of $# is divided in the ratio # : # : #. Find the smallest share.", shareOf(1)},
      {"A sum of $# is divided in the ratio # : # : #. Find each share.", [=](V v, P) {
         const Rat part = v[0] / (v[1] + v[2] + v[3]);
         return stated({v[1], v[2], v[3]},
                       E("$#, $#, $#", {part * v[1], part * v[2], part * v[3]}));
       }}};

  // Ratio: string lengths, petrol prices and expenditure.
  const auto string = [=](int longer, int shorter) {
    return [=](V v, P) {
      return stated({v[1], v[2], v[3]},
                    E("# cm", {v[4] / (v[longer] - v[shorter]) * (v[1] + v[2] + v[3])}));
    };
  };
  r["RatioStringCut"].rows = {
      {"A string is cut into # pieces A, B and C, in the ratio # : # : #. If C is longer than B by "
       "# cm, find the length of the string.",
       string(3, 2)},
      {"A string is cut into # pieces A, B and C, in the ratio # : # : #. If C is longer than A by "
       "# cm, find the length of the string.",
       string(3, 1)},
      {"A string is cut into # pieces A, B and C, in the ratio # : # : #. If B is longer than A by "
       "# cm, find the length of the string.",
       string(2, 1)}};
  // The first phrasing mentions "# litre" before the prices, which moves them to indices 1 and 2;
  // in the second they are at 0 and 1. Both answers put the new price first, and equal prices are
  // refused in both.
  r["RatioPetrolPriceIncrease"].rows = {
      {"The price of # litre of petrol is increased from $# to $#. Find the ratio in which the "
       "price is increased.",
       [](V v, P) {
         return When(v[1] < v[2], "not an increase", E("# : #", Lowest({v[2], v[1]})));
       }},
      {"The price of petrol is decreased from $# to $# per litre. Find the ratio in which the "
       "price is decreased.",
       [](V v, P) {
         return When(v[1] < v[0], "not a decrease", E("# : #", Lowest({v[1], v[0]})));
       }}};
  // The months have become LATER and EARLIER by the time a row is matched. The ratio is later to
  // earlier, so the difference of its terms is the part saved or overspent: 4 : 5 with $100 saved
  // gives 100 / (5 - 4) * 5 = 500. The increase row turns the subtraction round to keep it
  // positive.
  r["RatioExpenditureDecrease"] = {
      {{"A man's expenditure in LATER decreased in the ratio # : # compared to his expenditure in "
        "EARLIER, and as a result he saved $#. Find his expenditure in EARLIER.",
        [=](V v, P) {
          return stated({v[0], v[1]}, E("$#", {v[2] / (v[1] - v[0]) * v[1]}));
        }},
       {"A man's expenditure in LATER increased in the ratio # : # compared to his expenditure in "
        "EARLIER, and as a result he spent $# more. Find his expenditure in EARLIER.",
        [=](V v, P) {
          return stated({v[0], v[1]}, E("$#", {v[2] / (v[0] - v[1]) * v[1]}));
        }}},
      ConsecutiveMonths};

  // Ratio: pictures, boys and girls.
  const auto picture = [=](bool enlarge, const QString& answer) {
    return [=](V v, P) {
      const Rat scale = v[2] / v[3];
      // Takes the breadth of whichever picture is the smaller, the original when enlarging and the
      // new one when reducing.
      const Rat smallBreadth = enlarge ? v[1] : v[1] * scale;
      // The wording must agree with two facts at once. "Enlarged" needs a smaller breadth under 30
      // and a scale above 1; "reduced" needs a smaller breadth of at least 30 and a scale not
      // above 1. Reducing 60 by 45 in 2 : 3 gives 40 by 30, which just passes.
      return When(enlarge == (smallBreadth < 30) && (enlarge == (scale > 1)),
                  "enlarged or reduced the wrong way",
                  stated({v[2], v[3]}, E(answer, {v[0] * scale, v[1] * scale})));
    };
  };
  r["RatioEnlargePicture"].rows = {
      {"A picture measuring # cm by # cm is enlarged in the ratio # : #. Find the dimensions of "
       "the new picture.",
       picture(true, "# cm by # cm")},
      {"A rectangular picture # cm by # cm is enlarged in the ratio # : #. Find the length and "
       "breadth of the new picture.",
       picture(true, "L: # cm; B: # cm")},
      {"A picture measuring # cm by # cm is reduced in the ratio # : #. Find the dimensions of the "
       "new picture.",
       picture(false, "# cm by # cm")},
      {"A rectangular picture # cm by # cm is reduced in the ratio # : #. Find the length and "
       "breadth of the new picture.",
       picture(false, "L: # cm; B: # cm")}};
  // As with the shares, the argument is an index into v: 1 for boys and 2 for girls, after the
  // enrolment at 0.
  const auto group = [=](int k) {
    return [=](V v, P) { return stated({v[1], v[2]}, E("#", {v[0] / (v[1] + v[2]) * v[k]})); };
  };
  r["RatioBoysGirls"].rows = {
      {"The ratio of the number of boys to the number of girls in a school is # : #. The total "
       "number of students is #. Find the number of boys and the number of girls.",
       [=](V v, P) {
         // The total comes after the ratio in this wording, so it is at index 2, unlike in the
         // rows that use group.
         const Rat part = v[2] / (v[0] + v[1]);
         return stated({v[0], v[1]}, E("Boys: #; girls: #", {part * v[0], part * v[1]}));
       }},
      {"The enrolment of a school is #. The ratio of the number of boys to the number of girls is "
       "# : #. Find the number of boys in the school.",
       group(1)},
      {"The enrolment of a school is #. The ratio of the number of boys to the number of girls is "
       "# : #. Find the number of girls in the school.",
       group(2)}};

  // Ratio: shares, blends and newspapers.
  const Solve shared = [](V v, P) {
    return E("# : # : #", Lowest({v[1], v[2], v[0] - v[1] - v[2]}));
  };
  r["RatioThreeShares2"].rows = {
      {"A sum of $# is shared among A, B and C. A receives $# and B receives $#. Find the ratio "
       "in "
       "which the money is shared.",
       shared},
      {"Three people, A, B and C, share $# among themselves. A receives $# and B receives $#. "
       "Find the ratio in which the money is shared.",
       shared},
      {"A sum of $# is shared among A, B and C. A receives $# and B receives $#. Find how much C "
       "receives and the ratio in which the money is shared.",
       [](V v, P) {
         // Kept in a variable because it is used twice, as the amount in dollars and, unreduced,
         // as the third ratio term. In the answer the amount stands before the three terms.
         const Rat c = v[0] - v[1] - v[2];
         return E("$#; # : # : #", Cat({c}, Lowest({v[1], v[2], c})));
       }}};
  // Average price weighted by the ratio, with prices at 0 and 1 and weights at 2 and 3. Tea at $8
  // and $12 in 1 : 3 costs (8 + 36) / 4 = 11 per kg. It returns a bare value, so that the rows can
  // also multiply it by a mass.
  const auto tea = [](V v) { return (v[0] * v[2] + v[1] * v[3]) / (v[2] + v[3]); };
  r["RatioTeaMix"].rows = {{"Tea at $# per kg is mixed with tea at $# per kg in the ratio # : # by "
                            "weight. Find the cost "
                            "per kg of the mixture.",
                            [=](V v, P) {
                              return stated({v[2], v[3]}, E("$#", {tea(v)}));
                            }},
                           {"Tea at $# per kg is mixed with tea at $# per kg in the ratio # : # by "
                            "weight. Find the cost "
                            "of # kg of the mixture.",
                            [=](V v, P) {
                              return stated({v[2], v[3]}, E("$#", {tea(v) * v[4]}));
                            }}};
  // The same weighted mean for three kinds, with the prices at 0 to 2 and their weights at 3 to 5
  // in matching order.
  const Solve coffee = [=](V v, P) {
    return stated({v[3], v[4], v[5]},
                  E("$#", {(v[0] * v[3] + v[1] * v[4] + v[2] * v[5]) / (v[3] + v[4] + v[5])}));
  };
  r["RatioCoffeeMix"].rows = {
      {"Three types of coffee, priced at $# per kg, $# per kg and $# per kg, are mixed together "
       "in the ratio # : # : # by weight. Find the cost per kg of the mixture.",
       coffee},
      {"Coffee at $# per kg, $# per kg and $# per kg are blended in the ratio # : # : # by "
       "weight. "
       "Find the cost per kg of the mixture.",
       coffee}};
  // Puts the changed number of copies before the usual one, for a decrease as well as for an
  // increase.
  const Solve secondToFirst = [](V v, P) { return E("# : #", Lowest({v[1], v[0]})); };
  r["RatioNewspaperSales"].rows = {
      {"A newspaper vendor sells # copies of newspapers on weekdays and # copies on Sundays. Find "
       "the ratio of the increase on Sundays.",
       secondToFirst},
      {"The number of newspapers sold decreases in the ratio # : # on holidays. The number of "
       "copies sold on a normal day is #. Find the number of copies sold on holidays.",
       [=](V v, P) {
         // Here the first term of the ratio stands for the normal day, the reverse of the price
         // questions: 5 : 4 with 1000 copies gives 1000 / 5 * 4 = 800.
         return stated({v[0], v[1]}, E("#", {v[2] / v[0] * v[1]}));
       }},
      {"A newspaper agent orders # copies of newspapers per day. On Saturdays he orders # copies. "
       "What is the ratio of the increase on Saturdays?",
       secondToFirst},
      {"A newspaper vendor sells # copies of newspapers on normal days and # copies on holidays. "
       "Find the ratio of the decrease during the holidays.",
       secondToFirst}};

  // Map scales.
  const auto scale = [=](int cmOnGround) {
    return [=](V v, P) {
      return When(v[2] == 1, "not the form 1 : n",
                  stated({v[0], v[1]}, E("# : #", {Rat(1), v[1] * cmOnGround / v[0]})));
    };
  };
  // Builds four rows from two openings and two units, km before m for each opening. That order
  // fixes their row indices.
  for (const char* opening : {"The scale of a map is", "A map has a scale of"}) {
    const QString start = QString(opening) + " # cm to # ";
    const QString end = ". Express the scale in the form # : n, where n is a number.";
    r["RatioScaleMap1"].rows.push_back({start + "km" + end, scale(100000)});
    r["RatioScaleMap1"].rows.push_back({start + "m" + end, scale(100)});
  }
  // The formulas use only the second term of the scale, so they rely on scales of the form 1 : n.
  // At 1 : 5000 a side of 4 cm is 20000 cm, or 200 m, and the last row goes back from 200 m to 4
  // cm. The scale comes before the dimensions in two rows and after them in one, which moves the
  // indices.
  r["RatioScaleMap2"].rows = {
      {"The scale of a map is # : #. Calculate, in m, the dimensions of a plot of land # cm by # "
       "cm on the map.",
       [](V v, P) {
         return E("# m by # m", {v[2] * v[1] / 100, v[3] * v[1] / 100});
       }},
      {"Find, in m, the dimensions of a plot of land # cm by # cm on a map with a scale of # : #.",
       [](V v, P) {
         return E("# m by # m", {v[0] * v[3] / 100, v[1] * v[3] / 100});
       }},
      {"The scale of a map is # : #. A plot of land is # m by # m. Find, in cm, its dimensions on "
       "the map.",
       [](V v, P) {
         return E("# cm by # cm", {v[2] * 100 / v[1], v[3] * 100 / v[1]});
       }}};
  // Dividing by 100000 turns cm into km: 6 cm at 1 : 50000 is 300000 cm, or 3 km. As above, the
  // scale is taken as 1 : n.
  r["RatioScaleMap3"].rows = {
      {"The scale of a map is # : #. Find, in km, the distance between two towns # cm apart on the "
       "map.",
       [](V v, P) { return E("# km", {v[2] * v[1] / 100000}); }},
      {"A railway line is # cm long on a map with a scale of # : #. Find, in km, the "
       "actual length of the railway line.",
       [](V v, P) { return E("# km", {v[0] * v[2] / 100000}); }},
      {"Two towns are # km apart. Given that the scale of a map is # : #, find, in cm, the "
       "distance between the towns on the map.",
       [](V v, P) { return E("# cm", {v[0] * 100000 / v[2]}); }}};

  // Proportion: costs and masses.
  const Solve costOfFirst = [](V v, P) {
    return When(v[0] != v[1], "equal quantities", E("$#", {v[2] / v[1] * v[0]}));
  };
  const Solve costOfThird = [](V v, P) {
    return When(v[0] != v[2], "equal quantities", E("$#", {v[1] / v[0] * v[2]}));
  };
  r["PptCost"].rows = {
      {"Find the cost of # kg of biscuits if # kg of biscuits cost $#.", costOfFirst},
      {"Given that # kg of biscuits cost $#, find the cost of # kg of biscuits.", costOfThird},
      {"Find the cost of # books if # books cost $#.", costOfFirst},
      {"Given that # books cost $#, find the cost of # books.", costOfThird},
      {"Find the cost of # pens, given that # pens cost $#.", costOfFirst},
      {"Given that # pens cost $#, find the cost of # pens.", costOfThird}};
  // Fruit: one costs less than a unit; "the way back" asks how many a sum buys, and only a unit
  // price in whole cents is ever asked for.
  const auto wholeCents = [](Rat price) { return (price * 100).IsWhole(); };
  // The flag ties the wording to the kind of unit price: the oranges row takes prices in whole
  // cents and the apples row the others. At $1 for 4 the price is 25 cents and the question must
  // be about oranges; at $1 for 3 it must be about apples.
  const auto buys = [=](bool cents) {
    return [=](V v, P) {
      return When(wholeCents(v[0] / v[1]) == cents, "the way back for the wrong unit price",
                  E("#", {v[2] / (v[0] / v[1])}));
    };
  };
  r["PptCostApples"].rows = {
      {"If apples are sold at $# for #, find the cost of # apples.",
       [](V v, P) {
         return When(v[0] < v[1], "a fruit at a unit or more", E("$#", {v[0] / v[1] * v[2]}));
       }},
      {"A packet of # pears is sold for $#. Find the cost of # pears.",
       [](V v, P) {
         return When(v[1] < v[0], "a fruit at a unit or more", E("$#", {v[1] / v[0] * v[2]}));
       }},
      {"If apples are sold at $# for #, find the cost of each apple.",
       [=](V v, P) {
         return When(wholeCents(v[0] / v[1]) && v[0] < v[1], "a unit price out of form",
                     E("$#", {v[0] / v[1]}));
       }},
      {"If oranges are sold at $# for #, find the number of oranges I can buy with $#.",
       buys(true)},
      {"If apples are sold at $# for #, find the number of apples I can buy with $#.",
       buys(false)}};
  // Asks that the two counts differ and that one book weighs under half a kg; a failure of either
  // gives the same message. If 8 books weigh 2 kg, one weighs 1/4 kg and 12 weigh 3 kg.
  const Solve massOfFirst = [](V v, P) {
    return When(v[0] != v[1] && v[2] / v[1] < Rat(1, 2), "a book of half a kg or more",
                E("# kg", {v[2] / v[1] * v[0]}));
  };
  r["PptWeightBooks"].rows = {
      {"Find the mass of # identical books if # books weigh # kg.", massOfFirst},
      {"Given that # books weigh # kg, find the mass of # books.",
       [](V v, P) {
         // The same limit on one book's mass, with total and count in the other order, and without
         // a test that the counts differ.
         return When(v[1] < v[0] / 2, "a book of half a kg or more",
                     E("# kg", {v[1] / v[0] * v[2]}));
       }},
      {"Find the mass of # books if the mass of # books is # kg.", massOfFirst},
      {"Given that # books weigh # kg, how many books will weigh # kg?", [](V v, P) {
         return When(v[1] < v[0] / 2, "a book of half a kg or more",
                     E("# books", {v[2] / (v[1] / v[0])}));
       }}};

  // Proportion: hourly pay, area worked, pipes.
  r["PptWorkHours"].rows = {
      {"A man is paid $# for # hours of work. How much will he be paid for # hours of work?",
       [](V v, P) { return When(v[1] != v[2], "equal hours", E("$#", {v[0] / v[1] * v[2]})); }},
      {"A man is paid $# for # hours of work. How many hours must he work to earn $#?",
       [](V v, P) { return E("# h", {v[2] / (v[0] / v[1])}); }},
      {"A man is paid at a rate of $# per hour of work. How much will he be paid for # hours of "
       "work?",
       [](V v, P) { return E("$#", {v[0] * v[1]}); }},
      {"The hourly pay of a worker is $#. Find how many hours he must work in order to earn $#.",
       [](V v, P) { return E("# h", {v[1] / v[0]}); }}};
  // For wordings that give the area first and the time second. areaAfterHours is for those that
  // give the time first; both give the area per hour times the hours asked.
  const Solve area = [](V v, P) { return E("# m^2", {v[0] / v[1] * v[2]}); };
  const Solve areaAfterHours = [](V v, P) { return E("# m^2", {v[1] / v[0] * v[2]}); };
  r["PptAreaDug"].rows = {
      {"A worker can turf # m^2 of a lawn in # hours. What area can he turf in # hours?", area},
      {"In # hours a man can dig # m^2 of a garden. What area can he dig in # hours?",
       areaAfterHours},
      {"A man takes # hours to turf # m^2 of a garden. Find the area he can turf in # hours.",
       areaAfterHours}};
  // More pipes take less time, so the product of pipes and minutes stays the same: 4 pipes in 30
  // min make 120, and 6 pipes need 20 min. The answer goes through MinutesOnly too, so a time
  // given in hours and minutes is compared in minutes.
  const Solve pipeTime = [](V v, P) {
    return When(v[0] != v[2], "equal numbers of pipes", E("# min", {v[0] * v[1] / v[2]}));
  };
  const Solve pipes = [](V v, P) { return E("# pipes", {v[0] * v[1] / v[2]}); };
  // In the rows that begin with W the opening count is a word, yet the solver reads it as v[0]
  // just as if it were in digits. They depend on countWord, which is set for this member after all
  // the rules are made.
  r["PptPipesFill"] = {
      {{"Given that # pipes can fill a tank in # minutes, calculate how long # pipes will take to "
        "fill the tank.",
        pipeTime},
       {"A tank can be filled by # pipes in # minutes. How long will it take # pipes to fill it?",
        pipeTime},
       {"W pipes can fill a tank in # min. How many pipes are needed to fill the tank in # "
        "minutes?",
        pipes},
       {"A tank can be filled by # pipes in # min. How many pipes are needed to fill the tank in # "
        "minutes?",
        pipes}},
      MinutesOnly};

  // Inverse proportion: workers, flights and books.
  const Solve workDays = [](V v, P) {
    return When(v[0] != v[2], "equal numbers of workers", E("# days", {v[0] * v[1] / v[2]}));
  };
  r["PptWorkersBuild"].rows = {
      {"Given that # workers can complete a job in # days, calculate how long # workers will take "
       "to complete the job.",
       workDays},
      {"A house can be built by # workers in # days. How long will it take # workers to build the "
       "house?",
       workDays},
      {"If # workers can build a house in # days, find the number of workers needed to build the "
       "house in # days.",
       [](V v, P) { return E("#", {v[0] * v[1] / v[2]}); }},
      {"A project can be completed by # workers in # days. How many workers are needed to complete "
       "the project in # days?",
       [](V v, P) { return E("# workers", {v[0] * v[1] / v[2]}); }}};
  // The time is bounded rather than the speed, and must lie strictly between 1 and 10 hours. 800
  // km/h for 6 hours is 4800 km, which takes 8 h at 600 km/h.
  const Solve flightTime = [](V v, P) {
    const Rat x = v[0] * v[1] / v[2];
    return When(Rat(1) < x && x < 10, "a time out of bounds", E("# h", {x}));
  };
  // Tests the given time, not the one asked for. The numbers must come as speed, given hours,
  // asked hours.
  const Solve flightSpeed = [](V v, P) {
    return When(Rat(1) < v[1] && v[1] < 10, "a time out of bounds",
                E("# km/h", {v[0] * v[1] / v[2]}));
  };
  r["PptAircraftTime"].rows = {
      {"An aircraft flying at an average speed of # km/h takes # hours to complete a journey. Find "
       "the time taken to complete the journey at a speed of # km/h.",
       flightTime},
      {"A journey can be completed in # hours if an aircraft travels at an average speed of # "
       "km/h. How long will it take to complete the journey at # km/h?",
       flightTime},
      {"At an average speed of # km/h, a plane can complete a journey in # hours. At what speed "
       "can the journey be completed in # hours?",
       flightSpeed},
      {"A journey can be completed in # hours by a plane travelling at an average speed of # "
       "km/h. At what speed can the journey be completed in # hours?",
       [=](V v, P q) {
         // This wording gives the hours before the speed, so the first two numbers are swapped
         // into the order flightSpeed expects; otherwise its time limit would be applied to the
         // speed.
         return flightSpeed({v[1], v[0], v[2]}, q);
       }}};
  // Workers needed in all, less those already there: 6 workers for 10 days make 60 worker-days, so
  // 4 days need 15 workers, or 9 more. The asked time must be shorter than the given one, or no
  // one would have to be added.
  const auto moreWorkers = [](const QString& answer) {
    return [=](V v, P) {
      return When(v[2] < v[1], "no fewer days", E(answer, {v[0] * v[1] / v[2] - v[0]}));
    };
  };
  r["PptWorkersBuild2"] = {
      {{"If # workers can build a house in # days, find the additional number of workers needed to "
        "build the house in # days.",
        moreWorkers("#")},
       {"A project can be completed by # workers in # days. How many more workers are needed to "
        "complete the project in # days?",
        moreWorkers("# workers")}},
      OneAsSingular};
  // The money is fixed, so count and price vary inversely: 30 books at $8 make $240, which buys 24
  // at $10. The second price must be at least 1 more than the first.
  const auto books = [](const QString& answer) {
    return [=](V v, P) {
      return When(v[1] + 1 <= v[2], "a second price less than 1 more",
                  E(answer, {v[0] * v[1] / v[2]}));
    };
  };
  r["PptLibraryBooks"] = {
      {{"A library has enough money to buy # books at $# each. How many books at $# each can it "
        "buy?",
        books("# books")},
       {"A man has enough money to buy # articles at $# each. Find the number of articles he can "
        "buy "
        "with the money if the price is $#.",
        books("#")}},
      OneAsSingular};

  // Proportion: absence, camp food, paving, petrol.
  const Solve absentPay = [](V v, P) { return E("$#", {v[0] / v[1] * (v[1] - v[2])}); };
  r["PptWorkerAbsent"].rows = {
      {"A man was to be paid $# for # hours of work but he was absent for # hours. How much was "
       "his "
       "pay?",
       absentPay},
      {"A worker would have earned $# for # hours of work but he was absent for # hours. How much "
       "was his pay?",
       absentPay},
      {"A man was to be paid $# for # hours of work but he was absent for some time and was paid "
       "$#. For how many hours was he absent?",
       [](V v, P) { return E("# h", {v[1] - v[2] / (v[0] / v[1])}); }}};
  // The food is a fixed number of participant-days, shared by those who came. For 100 participants
  // and 12 days with 20 absent, it lasts 1200 / 80 = 15 days, or 3 days longer. The number absent
  // must be below the number planned, since their difference is the divisor.
  r["PptCampFood"].rows = {
      {"At a camp sufficient food was prepared to last # participants for # days. If # "
       "participants were absent, how long will the food last?",
       [](V v, P) { return E("# days", {v[1] * v[0] / (v[0] - v[2])}); }},
      {"At a camp planned for # participants, there was sufficient food for # days. If # "
       "participants did not turn up, how much longer will the food last?",
       [](V v, P) {
         const Rat extra = v[1] * v[0] / (v[0] - v[2]) - v[1];
         // No rewrite is set for this member, so the singular has to be chosen here. An extra time
         // of exactly 1 expects "1 day" and other values expect "days".
         return E(extra == 1 ? "# day" : "# days", {extra});
       }}};
  // The arguments are positions in v: the time, then length and breadth of the known area, then
  // those of the asked one. The last wording gives the hours first and needs a different set. Each
  // length must exceed its breadth, so squares are refused, and the two areas must differ. If 10
  // by 6 takes 3 hours, 12 by 10 takes 3 * 120 / 60 = 6.
  const auto paving = [](int t, int l, int w, int bigL, int bigW) {
    return [=](V v, P) {
      return When(v[l] > v[w] && v[bigL] > v[bigW] && v[l] * v[w] != v[bigL] * v[bigW],
                  "a rectangle out of form", E("# h", {v[t] * v[bigL] * v[bigW] / (v[l] * v[w])}));
    };
  };
  r["PptAreaPaved"].rows = {
      {"A worker can pave an area # m by # m in # hours. How long will he take to pave an area # m "
       "by # m?",
       paving(2, 0, 1, 3, 4)},
      {"A man can tile an area # m by # m in # hours. How long will he take to tile an area # m by "
       "# m?",
       paving(2, 0, 1, 3, 4)},
      {"It takes # hours to tile an area # m by # m. How long will it take to tile an area # m by "
       "# "
       "m?",
       paving(0, 1, 2, 3, 4)}};
  const Solve petrolFor = [](V v, P) { return E("# litres", {v[0] / v[1] * v[2]}); };
  r["PptPetrolUsed"].rows = {
      {"A car uses # litres of petrol for a journey of # km. How much petrol is needed for a "
       "journey of # km?",
       petrolFor},
      {"A car consumes # litres of petrol for a distance of # km. Find how much petrol is needed "
       "for a journey of # km.",
       petrolFor},
      {"A car travels # km on # litres of petrol. How far can it go on # litres of petrol?",
       [](V v, P) {
         return When(v[1] != v[2], "the same petrol asked", E("# km", {v[0] / v[1] * v[2]}));
       }}};

  // Proportion: overtime and carpets.
  const auto totalPay = [](Rat pay, Rat hours, Rat overtime) {
    return E("$#", {pay + pay / hours * 2 * overtime});
  };
  // The wording shared by three of the rows. It starts with the # of the normal hours, so that
  // number follows directly after the pay in each of them.
  const QString rule = "# hours a week. He is paid double the rate for overtime work. Find ";
  r["PptOTPay"].rows = {
      {"John's normal pay is $# for " + rule + "his total pay if he works # hours in a week.",
       [=](V v, P) { return totalPay(v[0], v[1], v[2] - v[1]); }},
      {"Tom's normal work week is # hours and he is paid $#. If he works overtime, he is paid "
       "double his normal rate. What is his total pay if he works # hours in a week?",
       [=](V v, P) { return totalPay(v[1], v[0], v[2] - v[0]); }},
      {"A man's normal pay is $# for " + rule +
           "his total pay if he works # hours overtime in a week.",
       [=](V v, P) { return totalPay(v[0], v[1], v[2]); }},
      {"A man's normal pay is $# for " + rule +
           "the number of hours of overtime if his total pay for a week is $#.",
       [](V v, P) { return E("# h", {(v[2] - v[0]) / (v[0] / v[1] * 2)}); }}};
  // Cost goes with area, so the price per square metre of the first carpet is applied to the
  // second. Equal areas are refused even when the sides differ, because the cost would not change:
  // 6 by 2 and 4 by 3 are both 12.
  const Solve carpet = [](V v, P) {
    return When(v[0] * v[1] != v[3] * v[4], "carpets of equal area",
                E("$#", {v[2] / (v[0] * v[1]) * v[3] * v[4]}));
  };
  r["PptCarpetCost"].rows = {
      {"A carpet measuring # m by # m costs $#. Find the cost of a carpet of the same type, "
       "measuring # m by # m.",
       carpet},
      {"A carpet of length # m and breadth # m costs $#. How much will a similar carpet # m long "
       "and # m wide cost?",
       carpet},
      {"Find the cost of a carpet # m by # m, given that a similar carpet # m by # m costs $#.",
       [](V v, P) {
         // The asked carpet comes first in this wording, so the known sides move to 2 and 3 and
         // the cost to 4.
         return When(v[0] * v[1] != v[2] * v[3], "carpets of equal area",
                     E("$#", {v[4] / (v[2] * v[3]) * v[0] * v[1]}));
       }}};

  // Compound proportion and additional workers.
  const Solve wages = [](V v, P) {
    return When(v[0] != v[3] && v[1] != v[4], "an equal pair",
                E("$#", {v[2] / (v[0] * v[1]) * v[3] * v[4]}));
  };
  r["PptWagesCpd"].rows = {
      {"The wages of # men working for # hours are $#. Find the wages of # men working for # "
       "hours.",
       wages},
      {"W men working for # hours earn $#. How much will # men earn if they work for # hours?",
       wages}};
  // Hours a day, men and days of the given situation, then the other two numbers.
  const Solve daysFor = [](V v, P) {
    return When(v[0] * v[1] != v[3] * v[4], "equal man-hours a day",
                E("# days", {v[0] * v[1] * v[2] / (v[3] * v[4])}));
  };
  r["PptWorkDaysCpd"] = {
      {{"Working # hours a day, # men can complete a job in # days. Find the number of men needed "
        "to complete the job in # days, if they work # hours a day.",
        [](V v, P) {
          // Here the last two numbers are the days and then the hours a day, which is why the test
          // for a changed time looks at index 3.
          const Rat men = v[0] * v[1] * v[2] / (v[3] * v[4]);
          return When(v[3] != v[2], "the same days asked", E("# men", {men}));
        }},
       {"Working # hours a day, # men can complete a job in # days. Find the number of days # men, "
        "working for # hours a day, will need to complete the job.",
        daysFor},
       {"W men, working # hours a day, can complete a job in # days. How many days will # men take "
        "to complete the job, working # hours a day?",
        daysFor}},
      [](QString& text) {
        // Two rewrites run in turn and the first fault ends the check. The week is turned into 7
        // days first, so the singular and plural test sees every count of days in digits.
        QString why = OneWeek(text);
        return why.isEmpty() ? OneAsSingular(text) : why;
      }};
  r["PptWorkersPackCpd"].rows = {
      {"It takes # workers # hours to pack # boxes of goods. Find the number of workers needed to "
       "pack # boxes in # hours.",
       [](V v, P) {
         // Boxes packed by one worker in one hour: 4 workers in 5 hours packing 60 boxes make 3.
         // For 90 boxes in 6 hours the answer is 90 / (3 * 6) = 5 workers. The new time must
         // differ from the old and be more than an hour.
         const Rat rate = v[2] / (v[0] * v[1]);
         return When(v[4] != v[1] && v[4] > 1, "a time out of bounds",
                     E("# workers", {v[3] / (rate * v[4])}));
       }},
      {"It takes # workers # hours to pack # boxes of goods. How many boxes can be packed by # "
       "workers in # hours?",
       [](V v, P) {
         const Rat rate = v[2] / (v[0] * v[1]);
         return When(v[4] != v[1] && v[4] > 1, "a time out of bounds",
                     E("# boxes", {rate * v[3] * v[4]}));
       }},
      {"W men can pack # boxes of goods in # hours. Find the time needed by # men to pack # boxes.",
       [](V v, P) {
         // This wording gives boxes before hours, so the rate is v[1] over v[0] * v[2]. If 4 men
         // pack 60 boxes in 5 hours, 6 men pack 18 an hour and need 6 hours for 108. The limits
         // apply to the result here, since the time is what is asked.
         const Rat t = v[4] / (v[1] / (v[0] * v[2]) * v[3]);
         return When(t != v[2] && t > 1, "a time out of bounds", E("# h", {t}));
       }}};
  // Gives the same result as moreWorkers, but without a test that the asked time is shorter.
  const auto extraWorkers = [](const QString& answer) {
    return [=](V v, P) { return E(answer, {v[0] * v[1] / v[2] - v[0]}); };
  };
  // The last row goes the other way, with the added workers joining the first ones: 6 workers for
  // 10 days, helped by 4 more, take 60 / 10 = 6 days.
  r["PptWorkSchedule"].rows = {
      {"If # men can complete a job in # days, how many more men will be needed to complete the "
       "job in # days?",
       extraWorkers("# men")},
      {"A job can be completed by # workers in # days. How many additional workers will be needed "
       "to complete the job in # days?",
       extraWorkers("# workers")},
      {"A project can be completed by # workers in # days. How many days will it take to complete "
       "the project with # additional workers?",
       [](V v, P) { return E("# days", {v[0] * v[1] / (v[0] + v[2])}); }}};
  // Must stay after the entries above are filled, because assigning a whole Rules from a braced
  // list sets countWord back to false. Any member given a row that starts with W has to be named
  // here.
  for (const char* member : {"PptPipesFill", "PptWagesCpd", "PptWorkDaysCpd", "PptWorkersPackCpd"})
    r[member].countWord = true;
  return r;
}

// Writes the expected values for an error message, for example [2, 3]; an empty list gives [].
QString List(const std::vector<Rat>& n) {
  QStringList parts;
  for (const Rat& v : n) parts << v.Text();
  return "[" + parts.join(", ") + "]";
}

// The table is made on the first call and shared by all later ones, so the reference stays valid
// while the program runs. The initialisation of a local static is thread-safe in C++.
const std::map<QString, Rules>& AllRules() {
  static const std::map<QString, Rules> rules = MakeRules();
  return rules;
}

}  // namespace

// An unknown member gives 0 rather than an error. For a known one, the row indices that
// CheckProblem can report run from 0 to one less than this count.
int PhrasingCount(const QString& member) {
  const auto found = AllRules().find(member);
  return found == AllRules().end() ? 0 : int(found->second.rows.size());
}

// Returns an empty string when the answer is right. The row index is written as soon as the
// skeleton matches, before the numbers are judged, so it is set even when a fault is then
// returned. It is left as it was when the member is unknown, a rewrite fails or no phrasing fits;
// callers should set it beforehand.
QString CheckProblem(const QString& member, const QString& question, const QString& answer,
                     int* row) {
  const std::map<QString, Rules>& rules = AllRules();
  const auto found = rules.find(member);
  if (found == rules.end()) return "no rules for " + member;
  // Copies, because the rewrites change the text in place while the messages below quote the
  // question and answer as they were given.
  QString q = question, a = answer;
  if (found->second.normalize) {
    // Question and answer get the same rewrite, so both reach the comparison in one form. A
    // rewrite must therefore accept a bare answer as well as a full question.
    if (QString why = found->second.normalize(q); !why.isEmpty()) return why;
    if (QString why = found->second.normalize(a); !why.isEmpty()) return why;
  }
  const Parsed pq = Parse(q, found->second.countWord);
  const std::vector<Row>& rows = found->second.rows;
  for (int k = 0; k < int(rows.size()); ++k) {
    // The first row with this skeleton wins, so two rows of one member must not have the same
    // text; the second would never be reached.
    if (rows[k].question != pq.skeleton) continue;
    if (row) *row = k;
    const Expect e = rows[k].solve(pq.n, pq);
    // A fault concerns the question itself, such as a ratio that is not reduced, and is reported
    // without looking at the answer.
    if (!e.fault.isEmpty()) return e.fault + ": " + question;
    const Parsed pa = Parse(a);
    // Wording with units and values are compared separately, and the values must be equal with no
    // tolerance. An answer rounded from a result such as 10/3 does not match.
    if (pa.skeleton != e.answer || pa.n != e.n)
      return "answer " + answer + " to " + question + "; expected " + e.answer + " " + List(e.n);
    return {};
  }
  return "a question that is none of the phrasings: " + pq.skeleton;
}

// Looks only at the form of the numbers, not at whether they are right, and works on any text,
// question or answer.
QString NumberFault(const QString& text) {
  // Finds exponents and the words nan and inf in either case. A digit is required after "e-", so
  // "five-day" passes, and the word boundaries let "information" through.
  static const QRegularExpression noise("e\\+|e-\\d|\\bnan\\b|\\binf\\b",
                                        QRegularExpression::CaseInsensitiveOption);
  if (text.contains(noise)) return "float noise: " + text;
  const QString point = platform::DecimalSeparator();
  // Every decimal is written with the system separator; Parse reads no other, so a point between
  // digits on a system that neither writes nor groups with it is a decimal out of form.
  static const QRegularExpression pointBetweenDigits("\\d\\.\\d");
  // Skipped where the point is itself the decimal or the group separator, since "1.200" may then
  // be a proper number. With a decimal comma and another group separator, "2.5" is refused.
  if (point != "." && platform::GroupSeparator() != "." && text.contains(pointBetweenDigits))
    return "a decimal point that is not the system's: " + text;
  const Parsed p = Parse(text);
  // raw and money are read side by side: entry k of each is about the same number.
  for (int k = 0; k < int(p.raw.size()); ++k) {
    const QString raw = p.raw[k];
    const qsizetype i = raw.lastIndexOf(point);
    // A number without a decimal separator is whole and passes, for money too: $12 is as good as
    // $12.00.
    if (i < 0) continue;
    const QString decimals = raw.mid(i + point.size());
    if (p.money[k]) {
      // Money needs exactly two decimals, so 12.50 passes and 12.5 does not. Other numbers may
      // have at most two and no closing zero: 2.5 passes, 2.50 and 0.125 do not.
      if (decimals.size() != 2)
        return "a money amount not in two decimals after the system separator: " + text;
    } else if (decimals.size() > 2 || decimals.endsWith('0')) {
      return "a decimal out of form: " + raw + " in " + text;
    }
  }
  return {};
}

}  // namespace wordrates_test
