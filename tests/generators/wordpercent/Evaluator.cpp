/*
 * Works out a word problem's answer from the numbers in its own text and compares it with the
 * answer the sum states. Solve finds the one table row of the member whose key phrase occurs in
 * the question, has Quantities read the numbers, and runs the row's formula on them as exact Rat
 * values. SameAnswer reads the stated answer with the same reader and compares value, kind and
 * order. NumberFaults stands apart from this path and judges only how numbers are written. The
 * currency symbol must be the one the text was made with, since it is what marks a number as
 * money.
 */
#include "Evaluator.h"

#include <QRegularExpression>
#include <functional>
#include <map>

namespace wordpercent_test {

namespace {

// The grouped form comes first, because plain digits would read "1,250" as 1 and 250. A comma or
// full stop that ends a phrase is left out, since each must be followed by digits to count: "$3,
// find" gives 3. The last alternative takes a bare ".5".
const QRegularExpression kNumber(R"((?:\d{1,3}(?:,\d{3})+|\d+)(?:\.\d+)?|\.\d+)");

// Builds an exact fraction, so nothing is rounded on the way through a double. "1,250.75" becomes
// whole 1250, decimals 75 and scale 100, hence 125075/100. Leading zeros of the decimals are kept
// by the scale: "5.05" is 505/100. In ".5" the whole part is empty and converts to 0. The scaled
// number has to fit in a long long.
Rat ReadDecimal(QString digits) {
  digits.remove(',');
  const qsizetype point = digits.indexOf('.');
  const QString whole = point < 0 ? digits : digits.left(point);
  const QString decimals = point < 0 ? QString() : digits.mid(point + 1);
  long long scale = 1;
  for (qsizetype i = 0; i < decimals.size(); ++i) scale *= 10;
  return Rat(whole.toLongLong() * scale + decimals.toLongLong(), scale);
}

using Out = std::vector<Quantity>;
using In = const std::vector<Rat>&;
// These three tag a result with its kind, because SameAnswer compares kinds too: 12 per cent must
// not pass for 12 in money.
Quantity M(Rat v) { return {Kind::Money, v}; }
Quantity P(Rat v) { return {Kind::Percent, v}; }
// The value is in months, the unit to which Quantities brings years.
Quantity T(Rat v) { return {Kind::Period, v}; }
// Held as a Rat so that the per cent formulas below stay in exact arithmetic.
const Rat h(100);
// The per cent that part is of whole.
Rat PerCent(Rat part, Rat whole) { return part / whole * h; }
// whole increased (or, for a negative rate, reduced) by rate per cent.
Rat Plus(Rat whole, Rat rate) { return whole * (h + rate) / h; }
// With a whole of 1 this is the factor a reduction multiplies by, so dividing by it undoes the
// reduction: after 20 per cent off, 80 / Minus(1, 20) = 80 / (4/5) = 100. A rate of 100 makes the
// factor zero.
Rat Minus(Rat whole, Rat rate) { return whole * (h - rate) / h; }
// The two arguments may be swapped without changing the result, as both are only multiplied: Of(5,
// 200) and Of(200, 5) are both 10.
Rat Of(Rat rate, Rat whole) { return rate * whole / h; }

// One wording of a member's question. The formula is tied to the order in which that wording
// states its numbers, so a reworded question needs its row checked again.
struct Row {
  // The match is case-sensitive, and no other key of the same member may occur in the same
  // question, or Solve reports an error. Different members may share a key, as Profit2 and Loss2
  // do with "A man sold a watch".
  const char* key;  // words found in this phrasing's question only
  // Counts every number in the text, including those the formula ignores: "John deposits" states
  // four and uses the first three.
  int count;        // how many numbers the question states
  // Receives the numbers in reading order, with years already turned into months and millions
  // written out. It returns its results in the order the answer must state them.
  std::function<Out(In)> solve;
};

// Simple interest: the interest on a principal at a rate per cent per annum for some months.
Rat Interest(Rat principal, Rat rate, Rat months) { return principal * rate * months / Rat(1200); }

// Built once, on the first call, and constant afterwards, so pointers to rows stay valid. In each
// formula q[0] is the first number in the question, whatever it means there, which is why similar
// problems use different indices.
const std::map<QString, std::vector<Row>>& Rows() {
  static const std::map<QString, std::vector<Row>> rows = {
      // cost C, selling price S, profit or loss G, per cent p
      {"Profit1",
       {
           {"A dealer paid", 2, [](In q) { return Out{P(PerCent(q[1] - q[0], q[0]))}; }},
           {"The cost price of an article", 2,
            [](In q) { return Out{P(PerCent(q[1] - q[0], q[0]))}; }},
           {"with a profit of", 2, [](In q) { return Out{P(PerCent(q[1], q[0] - q[1]))}; }},
           {"and the profit is", 2, [](In q) { return Out{M(q[0] / Plus(1, q[1]))}; }},
           {"A man bought an article", 2, [](In q) { return Out{M(Plus(q[0], q[1]))}; }},
       }},
      {"Loss1",
       {
           {"A dealer paid", 2, [](In q) { return Out{P(PerCent(q[0] - q[1], q[0]))}; }},
           {"The cost price of an article", 2,
            [](In q) { return Out{P(PerCent(q[0] - q[1], q[0]))}; }},
           {"Find the loss per cent", 2, [](In q) { return Out{P(PerCent(q[1], q[0] + q[1]))}; }},
           {"and the loss is", 2, [](In q) { return Out{M(q[0] / Minus(1, q[1]))}; }},
           {"A man bought an article", 2, [](In q) { return Out{M(Minus(q[0], q[1]))}; }},
       }},
      {"Profit2",
       {
           {"A gold necklace", 2, [](In q) { return Out{M(q[0] - q[0] / Plus(1, q[1]))}; }},
           {"A man sold a watch", 2, [](In q) { return Out{M(q[0] - q[0] / Plus(1, q[1]))}; }},
           {"John bought a watch", 2, [](In q) { return Out{P(PerCent(q[1] - q[0], q[0]))}; }},
           {"A girl bought a bicycle", 2, [](In q) { return Out{M(Plus(q[0], q[1]))}; }},
           {"In order to make a profit", 2, [](In q) { return Out{M(q[1] / Plus(1, q[0]))}; }},
       }},
      {"Loss2",
       {
           {"A handbag", 2, [](In q) { return Out{M(q[0] / Minus(1, q[1]) - q[0])}; }},
           {"A man sold a watch", 2, [](In q) { return Out{M(q[0] / Minus(1, q[1]) - q[0])}; }},
           {"Tom bought a watch", 2, [](In q) { return Out{P(PerCent(q[0] - q[1], q[0]))}; }},
           {"stereo set", 2, [](In q) { return Out{M(Minus(q[0], q[1]))}; }},
           {"A bicycle is sold", 2, [](In q) { return Out{M(q[0] / Minus(1, q[1]))}; }},
       }},
      {"Loss3",
       {
           {"later sold it", 2, [](In q) { return Out{M(Of(q[1], q[0]))}; }},
           {"Jerry sold", 2, [](In q) { return Out{M(q[0] / Minus(1, q[1]) - q[0])}; }},
           {"Jimmy bought", 2, [](In q) { return Out{P(PerCent(q[0] - q[1], q[0]))}; }},
           {"Calculate his selling price", 2, [](In q) { return Out{M(Minus(q[0], q[1]))}; }},
           {"A car is sold", 2, [](In q) { return Out{M(q[0] / Minus(1, q[1]))}; }},
       }},
      // profit per cent of the cost, profit in money
      {"Profit3",
       {
           {"A refrigerator", 2, [](In q) { return Out{M(q[1] / q[0] * h)}; }},
           {"find his cost price", 2, [](In q) { return Out{M(q[1] / q[0] * h)}; }},
           {"home theatre", 2, [](In q) { return Out{M(q[0] / q[1] * h + q[0])}; }},
           {"find his selling price", 2, [](In q) { return Out{M(q[1] / q[0] * h + q[1])}; }},
       }},
      // selling price, and the selling price as a per cent of the cost
      {"Profit4",
       {
           {"A digital camera", 2, [](In q) { return Out{M(q[0] / q[1] * h)}; }},
           {"The retail price", 2, [](In q) { return Out{M(q[0] / q[1] * h)}; }},
           {"A man sells goods", 2, [](In q) { return Out{M(q[1] / q[0] * h)}; }},
           {"electronic goods", 2, [](In q) { return Out{M(q[1] - q[1] / q[0] * h)}; }},
           {"A video camera", 2, [](In q) { return Out{M(q[0] - q[0] / q[1] * h)}; }},
       }},
      // n articles costing T in all
      {"Profit5",
       {
           {"mobile phones", 3, [](In q) { return Out{P(PerCent(q[2], q[1] / q[0]))}; }},
           {"music players", 3, [](In q) { return Out{M(Plus(q[1] / q[0], q[2]))}; }},
           {"radio sets", 3,
            [](In q) { return Out{P(PerCent(q[2] - q[1] / q[0], q[1] / q[0]))}; }},
           {"watches", 3, [](In q) { return Out{M(Of(q[2], q[1] / q[0]))}; }},
           {"cookers", 3, [](In q) { return Out{M(Plus(q[1] / q[0], q[2]))}; }},
       }},
      // a box of n fruits costing B
      {"Profit6",
       {
           {"fruit seller", 3, [](In q) { return Out{P(PerCent(q[2], q[1] / q[0]))}; }},
           {"mangoes", 3, [](In q) { return Out{M(Plus(q[1] / q[0], q[2]))}; }},
           {"pears", 3, [](In q) { return Out{P(PerCent(q[2] - q[1] / q[0], q[1] / q[0]))}; }},
           {"plums", 3, [](In q) { return Out{M(Of(q[2], q[1]))}; }},
           {"apples are sold", 3, [](In q) { return Out{M(Plus(q[1] / q[0], q[2]))}; }},
       }},
      // eggs: c the cost of 100
      {"Profit7",
       {
           {"when he sells all the eggs", 3, [](In q) { return Out{P(PerCent(q[2], q[0]))}; }},
           {"for each box of", 4,
            [](In q) { return Out{P(PerCent(q[2], q[0] * q[3] / q[1]))}; }},
           {"A man buys 100 eggs", 4, [](In q) { return Out{M(Plus(q[1], q[2]) / q[0] * q[3])}; }},
           {"A grocer sells", 4,
            [](In q) { return Out{P(PerCent(q[2] / q[3] * q[0] - q[1], q[1]))}; }},
           {"find the profit for every", 4,
            [](In q) { return Out{M(Of(q[2], q[1]) / q[0] * q[3])}; }},
           {"If the cost price of 100 eggs", 4,
            [](In q) { return Out{M(Plus(q[1], q[2]) / q[0] * q[3])}; }},
       }},
      // sale S, commission C, rate
      {"Commission1",
       {
           {"for a TV set sold", 2, [](In q) { return Out{P(PerCent(q[0], q[1]))}; }},
           {"For selling an article", 2, [](In q) { return Out{P(PerCent(q[1], q[0]))}; }},
           {"the salesman received", 2, [](In q) { return Out{M(Of(q[1], q[0]))}; }},
           {"the salesperson is paid", 2, [](In q) { return Out{M(Of(q[1], q[0]))}; }},
           {"sound system", 2, [](In q) { return Out{M(q[1] / q[0] * h)}; }},
       }},
      {"Commission2",
       {
           {"for a house sold", 2, [](In q) { return Out{P(PerCent(q[0], q[1]))}; }},
           {"apartment", 2, [](In q) { return Out{P(PerCent(q[1], q[0]))}; }},
           {"plot of land", 2, [](In q) { return Out{M(Of(q[1], q[0]))}; }},
           {"A house is sold", 2, [](In q) { return Out{M(Of(q[1], q[0]))}; }},
           {"for selling a house", 2, [](In q) { return Out{M(q[1] / q[0] * h)}; }},
       }},
      {"Commission3",
       {
           {"A tour guide is paid", 2, [](In q) { return Out{P(PerCent(q[0], q[1]))}; }},
           {"A group of tourists spent", 2, [](In q) { return Out{P(PerCent(q[1], q[0]))}; }},
           {"bought goods worth", 2, [](In q) { return Out{M(Of(q[1], q[0]))}; }},
           {"A shop sold", 2, [](In q) { return Out{M(Of(q[1], q[0]))}; }},
           {"A tour agent", 2, [](In q) { return Out{M(q[1] / q[0] * h)}; }},
       }},
      // fixed salary F, rate, sales S, income T
      {"Commission4",
       {
           {"total monthly income consists", 3,
            [](In q) { return Out{M((q[2] - q[0]) / q[1] * h)}; }},
           {"paid a fixed salary of", 3, [](In q) { return Out{M(q[0] + Of(q[1], q[2]))}; }},
           {"A man sold", 3, [](In q) { return Out{M(q[2] - Of(q[1], q[0]))}; }},
           {"What percentage of the sales", 3,
            [](In q) { return Out{P(PerCent(q[2] - q[1], q[0]))}; }},
           {"and a fixed salary of", 3, [](In q) { return Out{M(q[1] + Of(q[0], q[2]))}; }},
       }},
      // marked price M, rate R, discount D, sale price S
      {"Discount1",
       {
           {"A supermarket", 2, [](In q) { return Out{M(Minus(q[1], q[0]))}; }},
           {"oven toaster", 2, [](In q) { return Out{P(PerCent(q[0] - q[1], q[0]))}; }},
           {"A radio", 2, [](In q) { return Out{P(PerCent(q[1], q[0] + q[1]))}; }},
           {"A DVD player", 2, [](In q) { return Out{M(q[0] / Minus(1, q[1]))}; }},
           {"blender", 2, [](In q) { return Out{M(Minus(q[1], q[0]))}; }},
           {"John is given", 2, [](In q) { return Out{M(q[1] / q[0] * h - q[1])}; }},
           {"At a sale,", 2, [](In q) { return Out{M(q[1] / q[0] * h)}; }},
       }},
      {"Discount2",
       {
           {"A store gives", 2, [](In q) { return Out{M(Minus(q[1], q[0]))}; }},
           {"LCD TV set", 2, [](In q) { return Out{P(PerCent(q[0] - q[1], q[0]))}; }},
           {"hi-fi set", 2, [](In q) { return Out{P(PerCent(q[1], q[0] + q[1]))}; }},
           {"A computer is sold", 2, [](In q) { return Out{M(q[0] / Minus(1, q[1]))}; }},
           {"sofa set", 2, [](In q) { return Out{M(Minus(q[1], q[0]))}; }},
           {"A man is given", 2, [](In q) { return Out{M(q[1] / q[0] * h - q[1])}; }},
           {"A bedroom set", 2, [](In q) { return Out{M(q[1] / q[0] * h)}; }},
       }},
      // cost B, marked M, rate R, discount D, profit G
      {"Discount3",
       {
           {"A dealer paid", 3, [](In q) { return Out{M(Minus(q[1], q[2]) - q[0])}; }},
           {"mobile phone", 3, [](In q) { return Out{M(Minus(q[0], q[1]) - q[2])}; }},
           {"Mr Lee", 3, [](In q) { return Out{M((q[0] + q[1]) / Minus(1, q[2]))}; }},
           {"A shopkeeper", 3, [](In q) { return Out{P(PerCent(q[1] - q[0] - q[2], q[1]))}; }},
           {"cooker", 3, [](In q) { return Out{M(Minus(q[1], q[0]) - q[2])}; }},
           {"game set", 3, [](In q) { return Out{M(q[1] / q[0] * h - q[1] - q[2])}; }},
           {"Raju", 3, [](In q) { return Out{M((q[0] + q[1]) / Minus(1, q[2]))}; }},
       }},
      // cost c, profit per cent p, discount per cent d, marked m
      {"Discount4",
       {
           {"A man bought a radio", 3,
            [](In q) {
              // Cost, discount, then profit rate. For 90, 10 and 20 the profit is 18, so the radio
              // sells at 108, and the marked price is 108 / (9/10) = 120.
              return Out{M(Of(q[2], q[0])), M(Plus(q[0], q[2]) / Minus(1, q[1]))};
            }},
           {"An article costs", 3,
            [](In q) { return Out{P(PerCent(Minus(q[1], q[2]) - q[0], q[0]))}; }},
           {"A DVD player", 3,
            [](In q) { return Out{P(PerCent(q[0] - Plus(q[1], q[2]), q[0]))}; }},
           {"A shopkeeper marked", 3,
            [](In q) { return Out{M(Of(q[2], q[1])), M(q[0] - Plus(q[1], q[2]))}; }},
           {"The list price of an item", 3,
            [](In q) {
              // Works back from the list price to the cost: for 120, 10 and 20 the sale price is
              // 108, and 108 / (6/5) gives a cost of 90.
              return Out{M(Minus(q[0], q[1])), M(Minus(q[0], q[1]) / Plus(1, q[2]))};
            }},
           {"An electric fan", 3,
            [](In q) {
              return Out{M(Minus(q[0], q[1])), M(Minus(q[0], q[1]) / Plus(1, q[2]))};
            }},
           {"Sam bought", 3,
            [](In q) {
              // Here the profit rate comes before the discount, the reverse of the radio question
              // above, so q[1] and q[2] trade places.
              return Out{M(Of(q[1], q[0])), M(Plus(q[0], q[1]) / Minus(1, q[2]))};
            }},
       }},
      // principal P, rate R, period T in months, interest I, amount A
      {"SimpleInterest1",
       {
           {"A man placed a deposit", 3,
            [](In q) { return Out{M(Interest(q[0], q[2], q[1]))}; }},
           {"John deposits", 4, [](In q) { return Out{M(q[0] + Interest(q[0], q[2], q[1]))}; }},
           {"Serene deposits", 3, [](In q) { return Out{T(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
           {"Find the principal that will earn", 3,
            [](In q) { return Out{M(q[0] * Rat(1200) / (q[2] * q[1]))}; }},
           {"A sum of money amounts to", 3,
            [](In q) {
              // The amount includes the interest, which must come off before the rate is found.
              // For 1060 after 12 months with 60 interest, the principal is 1000 and the rate 60 x
              // 1200 / (1000 x 12) = 6.
              return Out{M(q[0] - q[2]), P(q[2] * Rat(1200) / ((q[0] - q[2]) * q[1]))};
            }},
           {"yields an interest of", 3,
            [](In q) { return Out{P(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
           {"A man deposited", 3,
            [](In q) {
              // The interest is not stated but is the amount less the principal: 1000 growing to
              // 1060 in 12 months gives 60, and again 6 per cent.
              return Out{M(q[2] - q[0]), P((q[2] - q[0]) * Rat(1200) / (q[0] * q[1]))};
            }},
           {"after adding the interest", 3,
            [](In q) {
              // The third number is the rate, so the same rearrangement yields months: 60 x 1200 /
              // (1000 x 6) = 12. An answer written as "1 year" agrees, because it is read as 12
              // months.
              return Out{M(q[0] - q[1]), T(q[1] * Rat(1200) / ((q[0] - q[1]) * q[2]))};
            }},
           {"on a deposit of", 3, [](In q) { return Out{T(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
           {"invested at", 3, [](In q) { return Out{M(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
           {"Find the principal which amounts", 3,
            [](In q) { return Out{M(q[0] / (Rat(1) + Interest(1, q[2], q[1])))}; }},
           {"deposited for", 3, [](In q) { return Out{P(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
       }},
      {"SimpleInterest2",
       {
           {"Calculate the amount of simple interest", 3,
            [](In q) { return Out{M(Interest(q[0], q[2], q[1]))}; }},
           {"Tim borrowed", 3, [](In q) { return Out{M(q[0] + Interest(q[0], q[1], q[2]))}; }},
           {"Mr Lee borrowed", 3, [](In q) { return Out{T(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
           {"Find the amount of money borrowed", 3,
            [](In q) { return Out{M(q[0] * Rat(1200) / (q[2] * q[1]))}; }},
           {"A man had to pay back", 3,
            [](In q) {
              return Out{M(q[0] - q[2]), P(q[2] * Rat(1200) / ((q[0] - q[2]) * q[1]))};
            }},
           {"A loan of", 3, [](In q) { return Out{P(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
           {"A man borrowed", 3,
            [](In q) {
              return Out{M(q[2] - q[0]), P((q[2] - q[0]) * Rat(1200) / (q[0] * q[1]))};
            }},
           {"Together with the interest", 3,
            [](In q) {
              // The interest is stated before the amount, so the principal is q[1] - q[0], the
              // other way round from the deposit question with the same wording.
              return Out{M(q[1] - q[0]), T(q[0] * Rat(1200) / ((q[1] - q[0]) * q[2]))};
            }},
           {"Find the period of the loan", 3,
            [](In q) { return Out{T(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
           {"on a loan at", 3, [](In q) { return Out{M(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
           {"agrees to repay", 3,
            [](In q) { return Out{P((q[1] - q[0]) * Rat(1200) / (q[0] * q[2]))}; }},
           {"Find the interest rate per cent per annum", 3,
            [](In q) { return Out{P(q[2] * Rat(1200) / (q[0] * q[1]))}; }},
       }},
      // hire purchase price = deposit + count x instalment
      {"HirePurchase1",
       {
           {"The price of an LCD TV is", 4,
            [](In q) {
              // Deposit plus all instalments. With a price of 1000, a deposit of 100 and 10
              // instalments of 95, this is 1050, which is 50 more than the price. Which of q[2]
              // and q[3] is the count makes no difference to the product.
              const Rat hire = q[1] + q[2] * q[3];
              return Out{M(hire), M(hire - q[0])};
            }},
           {"Mr Tan", 4,
            [](In q) {
              const Rat hire = q[1] + q[2] * q[3];
              return Out{M(hire), M(hire - q[0])};
            }},
           {"hi-fi set", 4,
            [](In q) {
              const Rat extra = q[1] + q[2] * q[3] - q[0];
              // The extra is taken as a per cent of the cash price, not of the hire purchase
              // price: 50 on 1000 is 5 per cent.
              return Out{M(extra), P(PerCent(extra, q[0]))};
            }},
           {"A sofa set", 4,
            [](In q) {
              // The cash price is the last number in this wording, so the deposit and instalments
              // move to q[0] to q[2].
              const Rat extra = q[0] + q[1] * q[2] - q[3];
              return Out{M(extra), P(PerCent(extra, q[3]))};
            }},
           {"Jasmine", 4,
            [](In q) {
              const Rat hire = q[1] + q[2] * q[3];
              return Out{M(hire), M(hire - q[0])};
            }},
           {"If this price is", 4, [](In q) { return Out{M(q[0] + q[1] * q[2] - q[3])}; }},
           {"A scooter", 3, [](In q) { return Out{M(q[0] + q[1] * q[2])}; }},
           {"notebook computer", 4,
            [](In q) {
              const Rat hire = q[0] + q[1] * q[2];
              return Out{M(hire), M(hire - q[3])};
            }},
       }},
      // list price = hire purchase price = deposit + count x instalment
      {"HirePurchase2",
       {
           {"The list price of a TV set", 4,
            [](In q) { return Out{P(PerCent(q[3], q[0])), M((q[0] - q[1]) / q[2])}; }},
           {"motorbike", 4,
            [](In q) { return Out{M(Minus(q[0], q[3])), M((q[0] - q[1]) / q[2])}; }},
           {"piano", 4,
            [](In q) {
              // The list price is not stated and has to be rebuilt from the payments: 100 + 9 x
              // 100 = 1000. A discount of 10 per cent then gives 900.
              const Rat list = q[0] + q[1] * q[2];
              return Out{M(list), M(Minus(list, q[3]))};
            }},
           {"furniture", 4,
            [](In q) {
              const Rat list = q[0] + q[1] * q[2];
              return Out{M(list), M(Minus(list, q[3]))};
            }},
           {"Ahmad", 4,
            [](In q) {
              const Rat list = q[0] + q[1] * q[2];
              // The last number is a sum of money here, not a rate: 50 on a list price of 1000 is
              // 5 per cent.
              return Out{M(list), P(PerCent(q[3], list))};
            }},
           {"stereo set", 3, [](In q) { return Out{M((q[0] - q[1]) / q[2])}; }},
           {"A scooter", 3, [](In q) { return Out{M(q[0] + q[1] * q[2])}; }},
           {"The payment for a TV set", 4,
            [](In q) {
              const Rat list = q[0] + q[1] * q[2];
              // The last number is the price actually paid, so the discount is what is missing
              // from the list price: 950 against 1000 gives 5 per cent.
              return Out{M(list), P(PerCent(list - q[3], list))};
            }},
       }},
      // cash price, deposit, months, rate per annum on the balance for the months
      {"HirePurchase3",
       {
           {"The price of a TV set is", 4,
            [](In q) {
              const Rat balance = q[0] - q[1];
              // No rate is stated, so the interest is what the instalments come to beyond the
              // balance: for a price of 1000, a deposit of 200 and 10 instalments of 84, it is 840
              // - 800 = 40.
              return Out{M(balance), M(q[2] * q[3] - balance)};
            }},
           {"motorcycle", 4,
            [](In q) {
              // The deposit is stated first and the price third. For 200, 10 months, 1000 and 6
              // per cent, the balance is 800, its interest 800 x 6 x 10 / 1200 = 40, and each
              // instalment 840 / 10 = 84.
              const Rat balance = q[2] - q[0];
              return Out{M((balance + Interest(balance, q[3], q[1])) / q[1])};
            }},
           {"piano", 4,
            [](In q) {
              const Rat balance = q[0] - q[1], interest = Interest(balance, q[3], q[2]);
              return Out{M((balance + interest) / q[2]), M(interest)};
            }},
           {"difference as a percentage", 4,
            [](In q) {
              const Rat interest = Interest(q[0] - q[1], q[3], q[2]);
              // Interest runs on the balance only, but the percentage is of the full cash price:
              // 40 on 1000 is 4 per cent.
              return Out{M(interest), P(PerCent(interest, q[0]))};
            }},
           {"the total amount Ahmad had to pay", 4,
            [](In q) {
              const Rat interest = Interest(q[0] - q[1], q[3], q[2]);
              // Deposit and balance together make up the cash price, so adding the interest to
              // q[0] gives the whole payment.
              return Out{M(q[0] + interest), M(interest)};
            }},
           {"A washer", 4,
            [](In q) {
              const Rat interest = Interest(q[0] - q[1], q[3], q[2]);
              // Same two figures as in the question above but interest first, since SameAnswer
              // compares position by position.
              return Out{M(interest), M(q[0] + interest)};
            }},
           {"photocopier", 4,
            [](In q) {
              const Rat balance = q[0] - q[1], interest = Interest(balance, q[3], q[2]);
              return Out{M(interest), M((balance + interest) / q[2])};
            }},
           {"stereo system", 4,
            [](In q) {
              // The price comes last and the rate before it, so the arguments of Interest differ
              // from those of the photocopier question.
              const Rat balance = q[3] - q[0], interest = Interest(balance, q[2], q[1]);
              return Out{M(interest), M((balance + interest) / q[1])};
            }},
           {"Susie", 4,
            [](In q) {
              const Rat paid = q[0] + q[1] * q[2];
              return Out{M(paid), M(paid - q[3])};
            }},
       }},
  };
  return rows;
}

// Without a currency symbol Quantities cannot tell money from a bare number and calls both Plain,
// so the two count as the same then. Per cent and period are known by the words after them and
// stay distinct. With a symbol, an amount that lacks it does not match.
bool SameKind(Kind a, Kind b, const QString& currency) {
  if (a == b) return true;
  const auto moneyLike = [](Kind k) { return k == Kind::Money || k == Kind::Plain; };
  return currency.isEmpty() && moneyLike(a) && moneyLike(b);
}

// Used for the messages of SameAnswer; Plain has no case of its own and comes out as "number".
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Money:
      return "money";
    case Kind::Percent:
      return "per cent";
    case Kind::Period:
      return "period";
    default:
      return "number";
  }
}

}  // namespace

// Returns the numbers in the order they stand in the text, which both the formulas and SameAnswer
// rely on. Text without numbers gives an empty vector.
std::vector<Quantity> Quantities(const QString& text, const QString& currency) {
  std::vector<Quantity> out;
  auto it = kNumber.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    Quantity q{Kind::Plain, ReadDecimal(m.captured())};
    const qsizetype start = m.capturedStart(), end = m.capturedEnd();
    const QStringView after = QStringView(text).mid(end);
    // The symbol must stand directly before the number, with no blank between. The length test
    // keeps the start position from going negative when the number is nearer the beginning than
    // the symbol is long.
    if (!currency.isEmpty() && start >= currency.size() &&
        QStringView(text).mid(start - currency.size(), currency.size()) == currency)
      q.kind = Kind::Money;
    // Changes the value but not the kind, so "$1.25 million" stays money and becomes 1250000.
    if (after.startsWith(u" million")) q.value = q.value * Rat(1000000);
    // What follows the number outranks the symbol before it: a per cent sign or a unit of time
    // replaces Money.
    if (after.startsWith(u"%")) {
      q.kind = Kind::Percent;
    } else if (after.startsWith(u" months")) {
      q.kind = Kind::Period;
    } else if (after.startsWith(u" year")) {
      // Also matches "years", as only the beginning is compared.
      q.kind = Kind::Period;
      // Brings years to months, the unit of Interest and of T: "2.5 years" becomes 30.
      q.value = q.value * Rat(12);
    }
    out.push_back(q);
  }
  return out;
}

// Gives an answer only if exactly one phrasing matches, the count of numbers is right and the
// formula does not divide by zero. Otherwise the reason is in error, which callers have to look at
// before they use answer.
Worked Solve(const QString& member, const QString& question, const QString& currency) {
  Worked w;
  const auto rows = Rows().find(member);
  if (rows == Rows().end()) {
    w.error = "no phrasings known for " + member;
    return w;
  }
  const Row* found = nullptr;
  for (const Row& row : rows->second) {
    // The loop goes on after a match, so that a second matching key is reported instead of the
    // first one silently winning.
    if (!question.contains(QLatin1String(row.key))) continue;
    if (found) {
      w.error = QString("both \"%1\" and \"%2\" match").arg(found->key, row.key);
      return w;
    }
    found = &row;
  }
  if (!found) {
    w.error = "no phrasing matches";
    return w;
  }
  // Set before the numbers are checked, so a wrong count still tells which phrasing was
  // recognised.
  w.phrasing = found->key;
  std::vector<Rat> numbers;
  for (const Quantity& q : Quantities(question, currency)) numbers.push_back(q.value);
  // Must come before solve, because the formulas index the vector without a bounds check.
  if (int(numbers.size()) != found->count) {
    w.error =
        QString("%1 numbers where the phrasing states %2").arg(numbers.size()).arg(found->count);
    return w;
  }
  // Some questions can lead to a zero divisor, such as a discount of 100 per cent, where Minus(1,
  // 100) is 0. This turns the exception into an error of that question instead of ending the test.
  try {
    w.answer = found->solve(numbers);
  } catch (const std::domain_error&) {
    w.error = "a division by zero";
  }
  return w;
}

// Lists the same texts that Solve puts into phrasing, so a caller can tell which wordings have
// turned up. An unknown member gives an empty list, not an error.
QStringList PhrasingsOf(const QString& member) {
  QStringList keys;
  const auto rows = Rows().find(member);
  if (rows != Rows().end())
    for (const Row& row : rows->second) keys << row.key;
  return keys;
}

// The comparison is exact, with no tolerance, so a rounded answer does not match. The order of the
// quantities counts as well. On a mismatch the reason is written through why, which must not be
// null; on success it is left alone.
bool SameAnswer(const std::vector<Quantity>& worked, const QString& answer, const QString& currency,
                QString* why) {
  // Part labels such as (i) and (ii) hold no digits and so add no quantities: "(i) $135, (ii)
  // 13.5%" reads as 135 in money and 27/2 per cent.
  const std::vector<Quantity> stated = Quantities(answer, currency);
  QString worked_text;
  for (const Quantity& q : worked)
    worked_text += QString(" %1 %2").arg(KindName(q.kind), q.value.Text());
  // Checked first because the loop below indexes stated by the positions of worked.
  if (stated.size() != worked.size()) {
    *why =
        QString("the answer states %1 quantities, worked:%2").arg(stated.size()).arg(worked_text);
    return false;
  }
  for (size_t i = 0; i < worked.size(); ++i) {
    if (!(stated[i].value == worked[i].value) ||
        !SameKind(stated[i].kind, worked[i].kind, currency)) {
      *why = QString("quantity %1 is %2 %3, worked:%4")
                 .arg(i + 1)
                 .arg(KindName(stated[i].kind), stated[i].value.Text(), worked_text);
      return false;
    }
  }
  return true;
}

// Returns a description of the first fault, or an empty string if there is none. It looks at the
// written digits, not at values, because 2.5 and 2.50 are the same Rat but only the second is
// written as money.
QString NumberFaults(const QString& text, const QString& currency) {
  // An exponent has to be caught in the raw text: kNumber would split "1e+06" into 1 and 06, two
  // ordinary counts.
  static const QRegularExpression exponent(R"(\d[eE][+-]?\d)");
  // The word boundaries keep a word such as "information" from counting as inf.
  static const QRegularExpression words(R"(\b(nan|inf|NaN|INF)\b)");
  // A hyphen followed by a letter, as in "hi-fi", is not taken for a sign.
  static const QRegularExpression minus(R"(-\s*\d)");
  if (text.contains(exponent)) return "an exponent";
  if (text.contains(words)) return "nan or inf";
  if (text.contains(minus)) return "a minus sign";
  auto it = kNumber.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    const QString digits = m.captured();
    const qsizetype point = digits.indexOf('.');
    // Counts the digits after the point as written, trailing zeros included, so "2.50" has two.
    const int decimals = point < 0 ? 0 : int(digits.size() - point - 1);
    const QStringView after = QStringView(text).mid(m.capturedEnd());
    const qsizetype start = m.capturedStart();
    const bool money = !currency.isEmpty() && start >= currency.size() &&
                       QStringView(text).mid(start - currency.size(), currency.size()) == currency;
    // Tested before money, as a sum in millions may have three decimals: "$1.125 million" passes
    // here but would fail the money rule.
    if (after.startsWith(u" million")) {
      if (decimals > 3) return digits + " million has more than three decimals";
    } else if (after.startsWith(u"%")) {
      // 13.5% passes and 13.25% does not.
      if (decimals > 1) return digits + "% has more than one decimal";
    } else if (money || currency.isEmpty()) {
      // Money has no decimals or exactly two: 12 and 12.50 pass, 12.5 does not. Without a symbol a
      // plain number may be money, so this rule then covers counts and periods too.
      if (decimals != 0 && decimals != 2)
        return digits + " is money with " + QString::number(decimals) + " decimals";
    } else if (decimals != 0) {
      // Reached only when a symbol is in use and does not stand before this number, which makes it
      // a count or a period and so a whole number.
      return digits + " is a count with decimals";
    }
  }
  return {};
}

}  // namespace wordpercent_test
