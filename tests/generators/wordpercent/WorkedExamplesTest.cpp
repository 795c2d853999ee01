// Worked examples of every member through scripted draws: the draws a member makes, in order and
// with their bounds (redraws included), and the exact question and answer they give.

#include "WordPercentFixture.h"

namespace {

using namespace generators;
using namespace wordpercent_test;

// One row of the table: a member, the random numbers it is fed and the text it must then write.
// Rows are filled by position, so a field put in the middle would shift the values after it in
// every row. A field added at the end with a default, as decimal has, leaves the present rows as
// they are.
struct Example {
  // Tells the member first and then the case the row stands for, as in Loss3_CarInThousands; the
  // rows with "," put CommaDecimals first and the member second. It is only a label, so the member
  // that runs is the one in make, and the two have to be kept in step by hand.
  const char* name;
  // A member takes nothing and returns nothing: it draws its numbers from the random source and
  // leaves its texts in Module1::Q and Module1::Ans1 at slot Module1::N. That is why a row needs
  // the script as well as the function to settle what is written.
  void (*make)();
  // Each triple is the lower bound, the upper bound and the number handed back. That number is
  // often a scaled amount: in Commission2_PriceInMillions 1250 counts thousands, a price of
  // $1,250,000, and 1 counts halves of a per cent, a rate of 0.5%, so the commission is 1,250,000
  // x 0.005 = $6,250. The last triple of each row picks the phrasing, and its upper bound is the
  // phrasings count of that member in Members().
  Script draws;
  // The whole wording counts, down to the two blanks after "per 100." in two of the Profit7 rows.
  // The phrasing draw alone does not settle what is asked: HirePurchase3 with phrasing 4 asks for
  // the per cent when $135 on $1,000 is 13.5%, but for the total paid, 1,230 + 121 = $1,351, when
  // $121 on $1,230 is about 9.84% and does not fit in tenths.
  const char* question;
  // Holds the units and the layout as well as the value. Whole amounts stand without decimals
  // ($405) and others with two ($18.90), while a price in millions drops its closing zeros ($1.25
  // million). Per cents show a decimal only when they need it, 4% but 13.5%. A question in two
  // parts gives both answers in one string, as "(i) $4, (ii) $16".
  const char* answer;
  const char* decimal = ".";  // the system separators: "," goes with "." between groups
};

// The base class gives each row a cleared worksheet, the symbol "$" and the default separators, so
// a row with "," does not change the rows after it, and the rows can run in any order or alone.
// The parameter interface lets one test body serve the whole table.
class WorkedExample : public WordPercentTest, public ::testing::WithParamInterface<Example> {};

// The separators have to be in place before the member runs, because it writes its amounts into
// the text as it goes. The expected strings follow the same setting: Loss3 with the same draws
// loses 15% of 20,000, which is "$3,000" in its plain row and "$3.000" in its CommaDecimals row,
// while "$32,50" in the Profit1 row is thirty-two and a half.
TEST_P(WorkedExample, GivesItsQuestionAndAnswer) {
  const Example& e = GetParam();
  // Wrapping the field in a QString compares the characters; comparing the two char pointers
  // directly would compare addresses. Any value other than "," leaves the fixture's separators
  // alone, so another convention needs a branch of its own here.
  if (QString(e.decimal) == ",") UseSeparators(",", ".");
  // The script is checked along with the texts, so a draw added to a member, removed from it,
  // moved or given other bounds means rewriting the rows of that member, even where its wording
  // and sums stay the same.
  ExpectWorkedExample(e.make, e.draws, e.question, e.answer);
}

// Numbers that a member rejects stay in the script ahead of those it accepts, so a row with
// redraws is read from its end. Bounds can hang on an earlier draw: in Commission4 a rate of 3 is
// followed by a salary from 9 to 12 hundreds, a rate of 5 by one from 2 to 8. In SimpleInterest1 a
// first draw of 1 leads to a principal of 50 to 99 tens, and 2 to one of 1 to 20 thousands.
// Changing one value may therefore call for other bounds in the triples after it.
const Example kExamples[] = {
    {"Profit1_ProfitBelowOneHasNoLeadingZero", L921Profit1,
     // 7 per cent of 20 computes to 1.4000000000000001 and is drawn again.
     Draws({{20, 200, 20}, {4, 30, 7}, {20, 200, 20}, {4, 30, 4}, {1, 5, 3}}),
     "An article is sold for $20.80 with a profit of $.80. Find the gain per cent.", "4%"},
    {"Loss1_PercentageLoss", L921Loss1,
     // 28 per cent of 25 computes to 7.000000000000001.
     Draws({{20, 200, 25}, {4, 30, 28}, {20, 200, 150}, {4, 30, 10}, {1, 5, 2}}),
     "The cost price of an article is $150 and it is sold for $135. Find the percentage loss.",
     "10%"},
    {"Profit2_WatchProfitPerCent", L921Profit2,
     Draws({{20, 200, 20}, {5, 30, 7}, {20, 200, 100}, {5, 30, 5}, {1, 5, 3}}),
     "John bought a watch for $1,000 and sold it for $1,050. Calculate his profit per cent.", "5%"},
    {"Loss2_CostPriceGroupedSellingPriceNot", L921Loss2,
     Draws({{10, 100, 100}, {5, 30, 30}, {1, 5, 5}}),
     "A bicycle is sold for $700 at a loss of 30%. What is the cost price of the bicycle?",
     "$1,000"},
    {"Loss3_CarInThousands", L921Loss3, Draws({{15, 120, 20}, {5, 20, 15}, {1, 5, 2}}),
     "Jerry sold his car for $17,000 at a loss of 15%. Find the amount of money he lost.",
     "$3,000"},
    {"Profit3_SellingPriceFromProfit", L921Profit3,
     // 28 per cent of 300 computes to 84.00000000000001.
     Draws({{30, 200, 30}, {20, 35, 28}, {30, 200, 30}, {20, 35, 35}, {1, 4, 3}}),
     "A man made a profit of $105 for a home theatre set sold. The profit is 35% of the cost "
     "price. Calculate the selling price.",
     "$405"},
    {"Profit4_ProfitFromSalePerCent", L921Profit4, Draws({{10, 160, 30}, {20, 35, 35}, {1, 5, 4}}),
     "A dealer sells electronic goods at 135% of his cost price. Given that the selling price of a "
     "product is $405, find his profit.",
     "$105"},
    {"Profit4_GroupedCostPrice", L921Profit4, Draws({{10, 160, 100}, {20, 35, 20}, {1, 5, 1}}),
     "A digital camera was sold for $1,200, which is 120% of the cost price. Find the cost price.",
     "$1,000"},
    {"Profit5_TotalPriceGrouped", L921Profit5,
     Draws({{3, 50, 5}, {20, 35, 28}, {3, 50, 10}, {20, 35, 25}, {1, 10, 5}, {1, 5, 2}}),
     "A dealer buys 50 music players for $5,000 and sells them at a profit of 25%. Find the "
     "selling price of each music player.",
     "$125"},
    {"Profit6_BoxPriceJustBelowWhole", L921Profit6,
     // 0.1 at 20 per cent fails the cents test; a price of 1 is always drawn again.
     Draws({{1, 10, 1},
            {20, 40, 20},
            {1, 10, 10},
            {20, 40, 25},
            {1, 10, 7},
            {20, 40, 30},
            {4, 20, 18},
            {1, 5, 1}}),
     "A fruit seller buys a box of 90 apples for $63.00 and sells them at a profit of $.21 each. "
     "Find his profit per cent.",
     "30%"},
    {"Profit6_ProfitOnTheBox", L921Profit6,
     Draws({{1, 10, 7}, {20, 40, 30}, {4, 20, 18}, {1, 5, 4}}),
     "The cost price of a box of 90 plums is $63.00. If the plums are sold at a profit of 30%, "
     "find the profit for each box of plums sold.",
     "$18.90"},
    {"Profit7_AProfitOfTwoOnAllTheEggs", L921Profit7,
     Draws({{6, 25, 25}, {10, 45, 28}, {6, 25, 8}, {10, 45, 25}, {1, 2, 2}, {1, 5, 1}}),
     "A stall holder buys eggs at $8 per 100.  He makes a profit of $2 when he sells all the eggs. "
     "Find his profit per cent.",
     "25%"},
    {"Profit7_ProfitPerBoxOfTen", L921Profit7,
     Draws({{6, 25, 20}, {10, 45, 15}, {1, 2, 1}, {1, 5, 1}}),
     "A stall holder buys eggs at $20 per 100.  He makes a profit of $.30 for each box of 10 eggs "
     "sold. Find his profit per cent.",
     "15%"},
    {"Profit7_PricePerTen", L921Profit7, Draws({{6, 25, 20}, {10, 45, 15}, {1, 2, 2}, {1, 5, 3}}),
     "The wholesale price for 100 eggs is $20. A grocer sells the eggs at $2.30 for 10. Find his "
     "profit per cent.",
     "15%"},
    {"Commission1_CommissionInTenths", L921Commission1,
     // 7 per cent of 200, times 10, computes to 140.00000000000003.
     Draws({{20, 200, 20}, {5, 20, 7}, {20, 200, 21}, {5, 20, 5}, {1, 5, 1}}),
     "A salesman is paid a commission of $10.50 for a TV set sold for $210. Express his commission "
     "as a percentage of the sale price.",
     "5%"},
    {"Commission2_PriceInMillions", L921Commission2,
     Draws({{20, 1500, 1250}, {1, 5, 1}, {1, 5, 5}}),
     "A housing agent is paid a commission of 0.5% for selling a house. If he receives a "
     "commission of $6,250, find the selling price of the house.",
     "$1.25 million"},
    {"Commission2_PriceBelowAMillion", L921Commission2,
     Draws({{20, 1500, 999}, {1, 5, 2}, {1, 5, 3}}),
     "A plot of land is sold for $999,000 and the real estate agent received a commission of 1%. "
     "Find the amount of his commission.",
     "$9,990"},
    {"Commission3_WholeCommissionOnly", L921Commission3,
     // Half a per cent of 500 is 2.5, not whole.
     Draws({{5, 80, 5}, {1, 6, 1}, {5, 80, 6}, {1, 6, 1}, {1, 5, 5}}),
     "A tour agent is paid a commission of 0.5% for bringing tourists to a store. If he receives a "
     "commission of $3, find the amount of sales.",
     "$600"},
    {"Commission4_LowRateHigherSalary", L921Commission4,
     Draws({{20, 500, 20}, {2, 8, 3}, {9, 12, 10}, {1, 5, 4}}),
     "The total amount of sales for a particular month was $2,000 and the salesperson was paid "
     "$1,000 plus a commission from the sales. The salesperson's total income for that month was "
     "$1,060. What percentage of the sales was his commission?",
     "3%"},
    {"Commission4_HighRateLowerSalary", L921Commission4,
     Draws({{20, 500, 100}, {2, 8, 5}, {2, 8, 8}, {1, 5, 2}}),
     "A sales representative is paid a fixed salary of $800, plus a commission of 5% on his total "
     "sales. If his total sales for a particular month are $10,000, calculate his income for the "
     "month.",
     "$1,300"},
    {"Discount1_DiscountInTenths", L921Discount1,
     // 7 per cent of 80 computes a little above 5.6.
     Draws({{80, 200, 80}, {5, 20, 7}, {80, 200, 150}, {5, 20, 5}, {1, 7, 3}}),
     "A radio is sold for $142.50 after a discount of $7.50 on the marked price. What percentage "
     "of the marked price is the discount?",
     "5%"},
    {"Discount2_GroupedPrices", L921Discount2,
     Draws({{600, 4000, 600}, {10, 40, 14}, {600, 4000, 1250}, {10, 40, 20}, {1, 7, 2}}),
     "The list price of an LCD TV set is $1,250. It is sold for $1,000 after a discount. Find "
     "the percentage discount.",
     "20%"},
    {"Discount3_ProfitRedrawnAlone", L921Discount3,
     // A profit of 75 is not below half the sale price 142.50: only the profit is drawn again.
     Draws({{80, 200, 150}, {5, 20, 5}, {40, 180, 150}, {40, 180, 41}, {1, 7, 6}}),
     "A dealer gives a discount of 5% off the marked price of a game set. The discount is $7.50. "
     "If the dealer makes a profit of $20.50, find how much he paid for the set.",
     "$122"},
    {"Discount3_MarkedPriceFromCostAndProfit", L921Discount3,
     Draws({{80, 200, 200}, {5, 20, 10}, {40, 180, 41}, {1, 7, 3}}),
     "Mr Lee buys a certain model of music player at $159.50 per set. He wants to sell them at a "
     "profit of $20.50 each, after giving a discount of 10% off the marked price. What should the "
     "marked price for each set be?",
     "$200"},
    {"Discount4_WholeAmounts", L921Discount4,
     // 84 at 5 per cent off gives a marked price of 88.42...: all three are drawn again.
     Draws({{80, 200, 80},
            {5, 20, 5},
            {5, 20, 5},
            {80, 200, 80},
            {5, 20, 5},
            {5, 20, 16},
            {1, 7, 4}}),
     "A shopkeeper marked the price of a dress as $100 but sold it at a discount. If the cost "
     "price "
     "was $80 and the profit was 5% of the cost price, find (i) the profit, (ii) the amount of the "
     "discount.",
     "(i) $4, (ii) $16"},
    {"Discount4_DiscountJustBelowTenths", L921Discount4,
     Draws({{80, 200, 80}, {5, 20, 8}, {5, 20, 10}, {1, 7, 4}}),
     "A shopkeeper marked the price of a dress as $96 but sold it at a discount. If the cost price "
     "was $80 and the profit was 8% of the cost price, find (i) the profit, (ii) the amount of the "
     "discount.",
     "(i) $6.40, (ii) $9.60"},
    {"SimpleInterest1_SmallestInterest", L921SimpleInterest1,
     // 500 at 1 per cent for 5 months earns 2.0833...: range, principal, rate and months again.
     Draws({{1, 2, 1},
            {50, 99, 50},
            {1, 10, 1},
            {3, 24, 5},
            {1, 2, 1},
            {50, 99, 52},
            {1, 10, 1},
            {3, 24, 3},
            {1, 12, 7}}),
     "A man deposited $520 in a bank for a period of 3 months and received an amount of $521.30 at "
     "the end of the period. Find (i) the interest, (ii) the interest rate.",
     "(i) $1.30, (ii) 1% p.a."},
    {"SimpleInterest1_TwoYears", L921SimpleInterest1,
     Draws({{1, 2, 2}, {1, 20, 20}, {1, 10, 10}, {3, 24, 24}, {1, 12, 2}}),
     "John deposits $20,000 for a period of 2 years in a bank which pays interest at a rate of 10% "
     "per annum. Find the total amount of money John will receive at the end of 2 years.",
     "$24,000"},
    {"SimpleInterest1_EighteenMonthsStayInMonths", L921SimpleInterest1,
     Draws({{1, 2, 2}, {1, 20, 1}, {1, 10, 2}, {3, 24, 18}, {1, 12, 3}}),
     "Serene deposits $1,000 in a bank which pays interest at a rate of 2% per annum. How long "
     "will it take to earn $30 as interest?",
     "18 months"},
    {"SimpleInterest2_ThreeYears", L921SimpleInterest2,
     Draws({{1, 2, 2}, {1, 20, 20}, {6, 40, 40}, {3, 25, 25}, {1, 12, 5}}),
     "A man had to pay back $32,000 after he took a loan for 3 years. If the interest was "
     "$12,000, find (i) how much the loan was, (ii) the interest rate.",
     "(i) $20,000, (ii) 20% p.a."},
    {"SimpleInterest2_HalfPerCentRate", L921SimpleInterest2,
     Draws({{1, 2, 2}, {1, 20, 1}, {6, 40, 21}, {3, 25, 8}, {1, 12, 11}}),
     "A man borrows $1,000 and agrees to repay $1,070 at the end of 8 months. Find the rate of "
     "simple interest.",
     "10.5% p.a."},
    {"HirePurchase1_EveryLoopRedraws", L921HirePurchase1,
     // 14 per cent of 800 is not whole in doubles; a deposit of 200 is not below a quarter of
     // 800; 900 in 13 instalments is not in tenths, so everything is drawn again.
     Draws({{80, 400, 80},
            {10, 30, 14},
            {80, 400, 80},
            {10, 30, 25},
            {50, 200, 200},
            {50, 200, 100},
            {13, 24, 13},
            {80, 400, 100},
            {10, 30, 10},
            {50, 200, 100},
            {5, 12, 8},
            {1, 8, 3}}),
     "The cash price of a hi-fi set is $1,000. For hire purchase, the down payment is $100 "
     "followed by 8 instalments of $125 each. (i) Find the extra cost when paying by hire purchase "
     "and (ii) express this extra cost as a percentage of the cash price.",
     "(i) $100, (ii) 10%"},
    {"HirePurchase1_InstalmentInTenths", L921HirePurchase1,
     Draws({{80, 400, 100}, {10, 30, 10}, {50, 200, 99}, {5, 12, 10}, {1, 8, 1}}),
     "The price of an LCD TV is $1,000 for cash payment. For hire purchase, the first payment is "
     "$99 followed by 10 instalments of $100.10 each. Find (i) the hire purchase price, (ii) the "
     "extra cost when paying by hire purchase.",
     "(i) $1,100, (ii) $100"},
    {"HirePurchase2_DiscountAsPerCent", L921HirePurchase2,
     Draws({{80, 400, 200}, {10, 30, 20}, {50, 200, 200}, {13, 24, 24}, {1, 8, 1}}),
     "The list price of a TV set is $2,000. A buyer needs to pay a down payment of $200 followed "
     "by 24 equal monthly instalments. For cash payment, there is a discount of $400 off the list "
     "price. (i) Express the discount as a percentage of the list price and (ii) find the amount "
     "of each instalment.",
     "(i) 20%, (ii) $75"},
    // The article before the drawn rate goes by how the rate is said: an 18, an 11, a 20.
    {"HirePurchase2_AnBeforeEighteenPerCent", L921HirePurchase2,
     Draws({{80, 400, 100}, {10, 30, 18}, {50, 200, 100}, {5, 12, 9}, {1, 8, 4}}),
     "A set of furniture can be purchased by making a down payment of $100 followed by 9 "
     "instalments of $100 each or by cash, with an 18% discount. Find (i) the hire purchase "
     "price, (ii) the cash price.",
     "(i) $1,000, (ii) $820"},
    {"HirePurchase2_AnBeforeElevenPerCent", L921HirePurchase2,
     Draws({{80, 400, 100}, {10, 30, 11}, {50, 200, 100}, {5, 12, 9}, {1, 8, 4}}),
     "A set of furniture can be purchased by making a down payment of $100 followed by 9 "
     "instalments of $100 each or by cash, with an 11% discount. Find (i) the hire purchase "
     "price, (ii) the cash price.",
     "(i) $1,000, (ii) $890"},
    {"HirePurchase2_ABeforeTwentyPerCent", L921HirePurchase2,
     Draws({{80, 400, 100}, {10, 30, 20}, {50, 200, 100}, {13, 24, 15}, {1, 8, 4}}),
     "A set of furniture can be purchased by making a down payment of $100 followed by 15 "
     "instalments of $60 each or by cash, with a 20% discount. Find (i) the hire purchase price, "
     "(ii) the cash price.",
     "(i) $1,000, (ii) $800"},
    {"HirePurchase3_PerCentOfCashPrice", L921HirePurchase3,
     // An exact instalment of 37.3 computes to 37.300000000000004: all four are drawn again.
     Draws({{80, 400, 80},
            {50, 200, 54},
            {13, 24, 24},
            {5, 20, 10},
            {80, 400, 100},
            {50, 200, 100},
            {13, 24, 15},
            {5, 20, 12},
            {1, 8, 4}}),
     "A computer cost $1,000 by cash. Ahmad made a first payment of $100 followed by 15 monthly "
     "instalments. The interest rate on the balance was 12% per annum. Find (i) the difference "
     "between the cash price and the hire purchase price, and (ii) express this difference as a "
     "percentage of the cash price.",
     "(i) $135, (ii) 13.5%"},
    {"HirePurchase3_PerCentAHairOffATenth", L921HirePurchase3,
     Draws({{80, 400, 115}, {50, 200, 115}, {13, 24, 23}, {5, 20, 8}, {1, 8, 4}}),
     "A computer cost $1,150 by cash. Ahmad made a first payment of $115 followed by 23 monthly "
     "instalments. The interest rate on the balance was 8% per annum. Find (i) the difference "
     "between the cash price and the hire purchase price, and (ii) express this difference as a "
     "percentage of the cash price.",
     "(i) $158.70, (ii) 13.8%"},
    {"HirePurchase3_TotalPaidWhenThePerCentIsNotInTenths", L921HirePurchase3,
     Draws({{80, 400, 123}, {50, 200, 130}, {13, 24, 22}, {5, 20, 6}, {1, 8, 4}}),
     "A computer cost $1,230 by cash. Ahmad made a first payment of $130 followed by 22 monthly "
     "instalments. The interest rate on the balance was 6% per annum. Find (i) the total amount "
     "Ahmad had to pay, (ii) the difference between the cash price and the hire purchase price.",
     "(i) $1,351, (ii) $121"},
    // With "," before decimals and "." between groups.
    {"CommaDecimals_Profit1", L921Profit1, Draws({{20, 200, 25}, {4, 30, 30}, {1, 5, 5}}),
     "A man bought an article for $25 and sold it at a profit of 30%. Find the selling price.",
     "$32,50", ","},
    {"CommaDecimals_Loss3", L921Loss3, Draws({{15, 120, 20}, {5, 20, 15}, {1, 5, 2}}),
     "Jerry sold his car for $17.000 at a loss of 15%. Find the amount of money he lost.", "$3.000",
     ","},
    {"CommaDecimals_HirePurchase1", L921HirePurchase1,
     Draws({{80, 400, 100}, {10, 30, 10}, {50, 200, 99}, {5, 12, 10}, {1, 8, 1}}),
     "The price of an LCD TV is $1.000 for cash payment. For hire purchase, the first payment is "
     "$99 followed by 10 instalments of $100,10 each. Find (i) the hire purchase price, (ii) the "
     "extra cost when paying by hire purchase.",
     "(i) $1.100, (ii) $100", ","},
    // Rates, per cents and millions written by Str take the system separator as well.
    {"CommaDecimals_Commission2", L921Commission2, Draws({{20, 1500, 1250}, {1, 5, 1}, {1, 5, 5}}),
     "A housing agent is paid a commission of 0,5% for selling a house. If he receives a "
     "commission of $6.250, find the selling price of the house.",
     "$1,25 million", ","},
    {"CommaDecimals_SimpleInterest2", L921SimpleInterest2,
     Draws({{1, 2, 2}, {1, 20, 1}, {6, 40, 21}, {3, 25, 8}, {1, 12, 11}}),
     "A man borrows $1.000 and agrees to repay $1.070 at the end of 8 months. Find the rate of "
     "simple interest.",
     "10,5% p.a.", ","},
};

// Makes a separate test of each row, so one failing row does not stop the others, and a new row
// needs no other registration. It stands below the table because it names kExamples and because
// the Draws calls in the table run while the program starts, in the order of definition within a
// file. A single row can be run by its full name, such as
// Members/WorkedExample.GivesItsQuestionAndAnswer/Loss1_PercentageLoss.
INSTANTIATE_TEST_SUITE_P(Members, WorkedExample, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) {
                           // Replaces the running number that googletest would otherwise put at
                           // the end of the test name, so a failure tells its row and adding rows
                           // does not rename the others. Googletest accepts only letters, digits
                           // and underscores here, and each name once, so a row name can have no
                           // blanks, hyphens or duplicates.
                           return std::string(info.param.name);
                         });

}  // namespace
