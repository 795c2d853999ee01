// The worked examples of every member, each made from scripted draws: the draws are taken in the
// order the member makes them (redraws included), and the question and answer are exactly the
// texts the teacher sees.

#include <cctype>
#include <string>

#include "WordRatesFixture.h"

namespace {

using namespace generators;
using namespace wordrates_test;

using Example = WorkedExample;

// Rows on rates. A triple in Draws holds the lower bound, the upper bound and the value handed
// out, in the order the member asks. Many first draws are scaled rather than used raw: the typing
// row draws 20 words a minute and asks about 20 x 60 = 1,200 words an hour, while the walking row
// draws 5 and means 2.5 km/h. The last triple is often the choice of phrasing, so changing it
// alone swaps the question text and sometimes the quantity asked for.
const std::vector<Example>& RateExamples() {
  // Redraws are part of the script, and how much is drawn again differs by member. The tap at 9.5
  // litres/min rejects 29 minutes and asks only for the minutes again, since 9.5 x 29 is not
  // whole, then 30 gives 285 litres. Bottle caps repeat the whole pair, because 121 / 9 is inexact
  // and 198 / 9 = 22. Cycling does both: a second speed of 7 equal to the first is redrawn alone,
  // but (2 x 7 + 3 x 9) / 5 = 8.2 sends all four draws back, and (2 x 6 + 3 x 7) / 5 = 6.6 is
  // kept.
  static const std::vector<Example> examples = {
      {"typing, the smallest hourly count is grouped", L920RateTyping, Draws({{20, 120, 20}}),
       "A typist can type 1,200 words in an hour. Find her typing speed in words per minute.",
       "20 words/min"},
      {"typing in minutes, 75 words ungrouped", L920RateTyping2, Draws({{15, 60, 15}, {5, 40, 5}}),
       "A girl can type 75 words in 5 minutes. Find the rate of her typing in words per minute.",
       "15 words/min"},
      {"typing in minutes, the largest count", L920RateTyping2, Draws({{15, 60, 60}, {5, 40, 40}}),
       "A girl can type 2,400 words in 40 minutes. Find the rate of her typing in words per "
       "minute.",
       "60 words/min"},
      {"bottle caps, an inexact pair drawn again", L920RateBottleCaps,
       Draws({{120, 200, 121}, {9, 30, 9}, {120, 200, 198}, {9, 30, 9}}),
       "A machine can stamp 198 bottle caps in 9 seconds. Find how many bottle caps it can stamp "
       "per second.",
       "22 per second"},
      {"pay per hour", L920RatePay, Draws({{4, 50, 50}, {3, 12, 12}}),
       "A man is paid $600 for 12 hours of work. At what rate is he paid?", "$50 per hour"},
      {"walking at 2.5 km/h takes an even number of hours", L920RateWalking,
       Draws({{4, 10, 5}, {2, 5, 3}, {2, 5, 4}, {1, 3, 2}}),
       "A man walks 10 km in 4 hours. Find the rate at which he walks.", "2.5 km/h"},
      {"walking, third phrasing", L920RateWalking, Draws({{4, 10, 10}, {2, 5, 5}, {1, 3, 3}}),
       "If a man walks 25 km in 5 hours, find the speed at which he walks.", "5 km/h"},
      {"car, the largest distance ungrouped", L920RateCarSpeed,
       Draws({{30, 90, 90}, {2, 8, 8}, {1, 3, 1}}),
       "A car travels 720 km in 8 hours. How many km does it travel in an hour?", "90 km/h"},
      {"tap at 9.5 litres/min, odd minutes drawn again", L920RateTapFlow,
       Draws({{6, 19, 19}, {10, 30, 29}, {10, 30, 30}, {1, 2, 1}}),
       "A tap fills a 285-litre tank in 30 minutes. How many litres of water flow in 1 minute?",
       "9.5 litres/min"},
      {"tap, an 84-litre tank", L920RateTapFlow, Draws({{6, 19, 12}, {10, 30, 14}, {1, 2, 2}}),
       "A tap fills an 84-litre tank in 14 minutes. Find the rate of flow in litres per minute.",
       "6 litres/min"},
      {"tap, the smallest tank", L920RateTapFlow, Draws({{6, 19, 6}, {10, 30, 10}, {1, 2, 2}}),
       "A tap fills a 30-litre tank in 10 minutes. Find the rate of flow in litres per minute.",
       "3 litres/min"},
      {"eggs below one unit, a total not in fives drawn again", L920RateCostEggs,
       Draws({{11, 25, 11}, {3, 12, 3}, {11, 25, 15}, {3, 12, 3}, {1, 2, 1}}),
       "Eggs are sold at $.45 for 3. Find the cost of each egg.", "$.15"},
      {"eggs, a whole total", L920RateCostEggs, Draws({{11, 25, 25}, {3, 12, 12}, {1, 2, 2}}),
       "Eggs are sold at $3 for 12. Find the cost per egg.", "$.25"},
      {"apples, the largest total", L920RateCostApples,
       Draws({{25, 85, 85}, {3, 12, 12}, {1, 2, 2}}),
       "A packet of 12 apples is sold for $10.20. Find the cost per apple.", "$.85"},
      {"apples, a total with two decimals", L920RateCostApples,
       Draws({{25, 85, 30}, {3, 12, 5}, {1, 2, 1}}),
       "Apples are sold at $1.50 for 5. Find the cost of each apple.", "$.30"},
      {"electricity, the charge has two decimals", L920RateElectricity,
       Draws({{11, 35, 11}, {12, 30, 12}, {1, 2, 1}}),
       "$13.20 is charged for 120 kWh of electricity used. Find the cost per kWh.", "$.11"},
      {"electricity, a whole charge", L920RateElectricity,
       Draws({{11, 35, 35}, {12, 30, 30}, {1, 2, 2}}),
       "The charge for 300 kWh of electricity used is $105. Find the rate per kWh.", "$.35"},
      {"current of 1.5 m/s, short decimal of 5.3999999999999995", L920RateCurrentSpeed,
       Draws({{3, 100, 3}, {1, 2, 1}}),
       "The speed of a current is 1.5 m/s. Convert the speed to km/h.", "5.4 km/h"},
      {"current of 20 m/s still takes a phrasing draw", L920RateCurrentSpeed,
       Draws({{3, 100, 40}, {1, 2, 2}}),
       "The speed of a current is 20 m/s. What is the speed in km/h?", "72 km/h"},
      {"current of 2 m/s drawn again, 20.5 m/s has no phrasing draw", L920RateCurrentSpeed,
       Draws({{3, 100, 4}, {3, 100, 41}}), "Convert the speed of 20.5 m/s to km/h.", "73.8 km/h"},
      {"7.2 km/h drawn again, 5.4 km/h kept", L920RateConvertSpeed, Draws({{3, 90, 4}, {3, 90, 3}}),
       "Convert the speed of 5.4 km/h to m/s.", "1.5 m/s"},
      {"speed conversion, whole values", L920RateConvertSpeed, Draws({{3, 90, 10}}),
       "Convert the speed of 18 km/h to m/s.", "5 m/s"},
      {"speed conversion, the largest speed", L920RateConvertSpeed, Draws({{3, 90, 87}}),
       "Convert the speed of 156.6 km/h to m/s.", "43.5 m/s"},
      {"temperature, 4 over 3 hours drawn again; an end before 10 00h", L920RateTempRise,
       Draws({{6, 10, 7}, {3, 7, 3}, {4, 10, 4}, {6, 10, 6}, {3, 7, 3}, {4, 10, 6}}),
       "The temperature of a city rises 6\u00B0C from 06 00h to 09 00h. Find the average rate of "
       "rise in temperature per hour.",
       "2\u00B0C/h"},
      {"temperature from 10 00h, hours drawn from 3 or 4", L920RateTempRise,
       Draws({{6, 10, 10}, {3, 4, 4}, {4, 10, 5}}),
       "The temperature of a city rises 5\u00B0C from 10 00h to 14 00h. Find the average rate of "
       "rise in temperature per hour.",
       "1.25\u00B0C/h"},
      {"temperature, a rise below one degree", L920RateTempRise,
       Draws({{6, 10, 8}, {3, 7, 5}, {4, 10, 4}}),
       "The temperature of a city rises 4\u00B0C from 08 00h to 13 00h. Find the average rate of "
       "rise in temperature per hour.",
       "0.8\u00B0C/h"},
      {"wire of 1,200 g", L920RateMassOfWire, Draws({{20, 100, 100}, {2, 12, 12}, {1, 2, 1}}),
       "A wire 100 cm long has a mass of 1,200 g. Find the mass per cm of the wire.", "12 g"},
      {"pipe with cents", L920RatePipeCost, Draws({{5, 24, 5}, {2, 8, 3}, {1, 2, 1}}),
       "Given that 3 m of a pipe cost $7.50, find the cost of 1 m of the pipe.", "$2.50"},
      {"pipe, a whole cost", L920RatePipeCost, Draws({{5, 24, 5}, {2, 8, 2}, {1, 2, 2}}),
       "If 2 m of a pipe cost $5, find the cost per m.", "$2.50"},
      {"five days drawn again, grouped pay", L920RatePay2,
       Draws({{3, 20, 20}, {3, 12, 5}, {3, 12, 12}, {1, 2, 1}}),
       "A man is paid $1,000 for a five-day week. What is his pay for 12 days?", "$2,400"},
      {"petrol at 6.5 km/litre, the distance on 11 litres", L920RatePetrolConsump,
       Draws({{12, 24, 13}, {10, 30, 11}, {10, 30, 11}, {10, 30, 10}, {1, 3, 3}}),
       "A car travels 65 km on 10 litres of petrol. How far can it go on 11 litres of petrol?",
       "71.5 km"},
      {"petrol, the second amount equal to the first drawn again", L920RatePetrolConsump,
       Draws({{12, 24, 12}, {10, 30, 20}, {10, 30, 20}, {10, 30, 15}, {1, 3, 2}}),
       "A car consumes 20 litres of petrol for a distance of 120 km. Find the rate of petrol "
       "consumption in km/litre.",
       "6 km/litre"},
      {"articles, 45 at 1.40 drawn again, the answer has cents", L920RateArticles,
       Draws({{125, 585, 140},
              {10, 50, 45},
              {125, 585, 125},
              {10, 50, 20},
              {10, 50, 20},
              {10, 50, 13},
              {1, 2, 1}}),
       "A shopkeeper buys 20 articles for $25. Find the amount he has to pay for 13 articles.",
       "$16.25"},
      {"articles, 45 at 1.40 asked: 62.99999999999999 is written 63.00", L920RateArticles,
       Draws({{125, 585, 140}, {10, 50, 25}, {10, 50, 45}, {1, 2, 2}}),
       "A shopkeeper pays $35 for 25 articles. How much must he pay for 45 articles?", "$63.00"},
      {"cycling, 8.2 km/h drawn again, equal speeds drawn again", L920RateCycleSpeed,
       Draws({{6, 20, 7},
              {6, 20, 7},
              {6, 20, 9},
              {2, 5, 2},
              {1, 5, 3},
              {6, 20, 6},
              {6, 20, 7},
              {2, 5, 2},
              {1, 5, 3}}),
       "A man cycles for 2 hours at an average speed of 6 km/h and then cycles another 3 hours at "
       "an average speed of 7 km/h. Find his average speed for the whole journey.",
       "6.6 km/h"},
      {"cycling one hour", L920RateCycleSpeed,
       Draws({{6, 20, 6}, {6, 20, 7}, {2, 5, 3}, {1, 5, 1}}),
       "A man cycles for 3 hours at an average speed of 6 km/h and then cycles another hour at an "
       "average speed of 7 km/h. Find his average speed for the whole journey.",
       "6.25 km/h"},
      {"journey, two blanks after km/h", L920RateJourneyTime,
       Draws({{6, 20, 7}, {4, 12, 5}, {1, 2, 2}}),
       "A cyclist travels a journey of 8.75 km at an average speed of 3.5 km/h.  How long does he "
       "take to complete the journey?",
       "2.5 h"},
      {"journey, whole values", L920RateJourneyTime, Draws({{6, 20, 6}, {4, 12, 4}, {1, 2, 1}}),
       "A cyclist completes a journey of 6 km at an average speed of 3 km/h. Find the time needed "
       "for the journey.",
       "2 h"},
      {"fertiliser, the area a second amount covers", L920RateFertiliserWt,
       Draws({{20, 60, 20}, {5, 20, 5}, {6, 95, 15}, {1, 3, 3}}),
       "If 100 g of fertiliser is required for a land area of 5 m^2, find the area for which 150 g "
       "of fertiliser is sufficient.",
       "7.5 m^2"},
      {"fertiliser, 1200 g ungrouped", L920RateFertiliserWt,
       Draws({{20, 60, 60}, {5, 20, 20}, {21, 110, 22}, {21, 110, 21}, {1, 3, 2}}),
       "Given that 1200 g of fertiliser is required for a land area of 20 m^2, find the amount of "
       "fertiliser needed per m^2 of land.",
       "60 g"},
      {"liquid, a density of exactly 0.1 drawn again", L920RateLiquidWt,
       Draws({{11, 200, 11}, {10, 90, 11}, {11, 200, 120}, {10, 90, 10}, {30, 99, 84}, {1, 3, 1}}),
       "Given that 100 cm^3 of a liquid weighs 120 g, calculate the weight of 840 cm^3 of the "
       "liquid.",
       "1008 g"},
      {"liquid, the density stated", L920RateLiquidWt,
       Draws({{11, 200, 13}, {10, 90, 10}, {30, 99, 30}, {1, 3, 2}}),
       "Each ml of a liquid weighs 0.13 g. Find the weight of 100 ml of the liquid.", "13 g"},
      {"liquid, the same volume drawn again; the volume asked", L920RateLiquidWt,
       Draws({{11, 200, 195}, {10, 90, 10}, {30, 99, 98}, {1, 3, 3}}),
       "If 100 cm^3 of a liquid weighs 195 g, find the volume of 1911 g of the liquid.",
       "980 cm^3"},
  };
  // The liquid rows that end the table show a volume drawn in tens of cm^3: 10 stands for 100 and
  // 84 for 840, so 120 g per 100 cm^3 gives 1.2 x 840 = 1008 g. That answer has no grouping comma,
  // though the wire row writes 1,200 g with one. Grouping therefore belongs to the single text and
  // cannot be evened out across rows. The reference returned stays valid after the call because
  // the vector is static.
  return examples;
}

// Rows on ratios. The usual pattern is two or three rising terms followed by a common factor. For
// the first row, terms 1 and 4 with factor 3 give 3 blue and 12 red cars. The lower bound of a
// later term is one above the term before it, as in {1, 8, 6} followed by {7, 9, 9}, so editing a
// first term means editing the next triple's bound as well. The tea and coffee terms are the
// exception, drawn from 1 to 9 independently, which is why tea needs a redraw for equal terms.
const std::vector<Example>& RatioExamples() {
  // Answers are in lowest terms even when the drawn terms are not. The string row draws 2, 4 and 6
  // with factor 5: the pieces are 10, 20 and 30 cm, the question says 1 : 2 : 3, C exceeds B by 10
  // cm and the whole is 60 cm. Reduction needs a factor shared by all three terms, so 2 : 4 : 5
  // stays as drawn, and with shares of $400, $800 and $1,000 its sum is $2,200.
  static const std::vector<Example> examples = {
      {"counts with a first term of 1", L920RatioNumbers,
       Draws({{1, 8, 1}, {2, 9, 4}, {2, 12, 3}, {1, 3, 1}}),
       "There are 3 blue cars and 12 red cars in a carpark. Find the ratio of blue cars to red "
       "cars in the carpark.",
       "1 : 4"},
      {"counts, the larger first", L920RatioNumbers,
       Draws({{1, 8, 6}, {7, 9, 9}, {2, 12, 2}, {1, 3, 3}}),
       "At an event there were 18 boys and 12 girls. Find the ratio of boys to girls at the event.",
       "3 : 2"},
      {"enrolment, grouped counts and an ungrouped total", L920RatioEnrolment,
       Draws({{1, 5, 4}, {5, 9, 5}, {10, 30, 25}, {1, 3, 3}}),
       "The total number of students in a school is 2250. The number of foreign students is "
       "1,000. Find the ratio of foreign students to local students.",
       "4 : 5"},
      {"enrolment, local first", L920RatioEnrolment,
       Draws({{1, 5, 4}, {5, 9, 5}, {10, 30, 25}, {1, 3, 2}}),
       "There are 1,250 local students and 1,000 foreign students in a school. Find the ratio of "
       "foreign students to local students.",
       "4 : 5"},
      {"income of 500 drawn again; 5 : 6 at 900 accepted", L920RatioIncome,
       Draws({{1, 7, 4}, {5, 9, 5}, {10, 50, 10}, {1, 7, 5}, {6, 9, 6}, {10, 50, 15}}),
       "A man earns $900 a month and spends $750. Find the ratio of his expenditure to his income.",
       "5 : 6"},
      {"income, 1 : 2 is saved", L920RatioIncome, Draws({{1, 7, 2}, {3, 9, 4}, {10, 50, 30}}),
       "A man's monthly income is $1,200. He saves $600. Find the ratio of his savings to his "
       "income.",
       "1 : 2"},
      {"income, 3 : 5 the second phrasing", L920RatioIncome,
       Draws({{1, 7, 3}, {4, 9, 5}, {10, 50, 30}}),
       "A man earns an income of $1,500 a month and spends $900. Find the ratio of his expenditure "
       "to his income.",
       "3 : 5"},
      {"squares, coprime sides drawn again", L920RatioSquares,
       Draws({{2, 18, 2}, {3, 20, 3}, {2, 18, 6}, {7, 20, 9}, {1, 2, 1}}),
       "The sides of two squares are 6 cm and 9 cm. Find the ratio of their areas.", "4 : 9"},
      {"two shares reduced, each person's amount", L920RatioTwoShares,
       Draws({{1, 9, 9}, {10, 15, 12}, {2, 10, 10}, {1, 7, 5}}),
       "A sum of $2,100 is to be divided between two people in the ratio 3 : 4. Find the amount "
       "each person will get.",
       "$900; $1,200"},
      {"two shares with a first term of 1", L920RatioTwoShares,
       Draws({{1, 9, 1}, {2, 15, 15}, {2, 10, 10}, {1, 7, 4}}),
       "A sum of money is divided in the ratio 1 : 15. The larger amount is $1,500. Find the "
       "original sum.",
       "$1,600"},
      {"price decrease, a rise of half drawn again", L920RatioPriceIncrease,
       Draws({{3, 12, 4}, {5, 15, 6}, {3, 12, 12}, {13, 15, 15}, {2, 10, 10}, {1, 4, 4}}),
       "The price of an article is reduced from $150 to $120. In what ratio is the price "
       "decreased?",
       "4 : 5"},
      {"price increase, the new price", L920RatioPriceIncrease,
       Draws({{3, 12, 12}, {13, 15, 15}, {2, 10, 10}, {1, 4, 1}}),
       "The price of an article is increased in the ratio 5 : 4. The original price was $120. Find "
       "the new price.",
       "$150"},
      {"three shares, the greatest sum", L920RatioThreeShares,
       Draws({{1, 5, 5}, {6, 10, 10}, {11, 15, 15}, {2, 10, 10}, {1, 3, 3}}),
       "A sum of $30,000 is divided in the ratio 1 : 2 : 3. Find each share.",
       "$5,000, $10,000, $15,000"},
      {"three shares, a factor of two terms only", L920RatioThreeShares,
       Draws({{1, 5, 2}, {3, 10, 4}, {5, 15, 5}, {2, 10, 2}, {1, 3, 1}}),
       "A sum of $2,200 is divided in the ratio 2 : 4 : 5. Find the largest share.", "$1,000"},
      {"string, 2 : 4 : 6 shown as 1 : 2 : 3", L920RatioStringCut,
       Draws({{1, 5, 2}, {3, 10, 4}, {5, 15, 6}, {2, 10, 5}, {1, 3, 1}}),
       "A string is cut into 3 pieces A, B and C, in the ratio 1 : 2 : 3. If C is longer than B by "
       "10 cm, find the length of the string.",
       "60 cm"},
      {"petrol, 4 and 6 drawn again; a whole lower price", L920RatioPetrolPriceIncrease,
       Draws({{4, 12, 4}, {5, 7, 6}, {4, 12, 10}, {11, 13, 12}, {1, 12, 10}, {1, 2, 1}}),
       "The price of 1 litre of petrol is increased from $2 to $2.40. Find the ratio in which the "
       "price is increased.",
       "6 : 5"},
      {"petrol, 11 parts draw no factor", L920RatioPetrolPriceIncrease,
       Draws({{4, 12, 11}, {12, 14, 12}, {1, 2, 2}}),
       "The price of petrol is decreased from $1.80 to $1.65 per litre. Find the ratio in which "
       "the price is decreased.",
       "11 : 12"},
      {"petrol, 10 x 0.30 is whole", L920RatioPetrolPriceIncrease,
       Draws({{4, 12, 7}, {8, 10, 10}, {1, 3, 3}, {1, 2, 1}}),
       "The price of 1 litre of petrol is increased from $2.10 to $3. Find the ratio in which the "
       "price is increased.",
       "10 : 7"},
      {"expenditure decreased", L920RatioExpenditureDecrease,
       Draws({{3, 12, 6}, {7, 15, 8}, {2, 10, 10}, {1, 6, 1}, {1, 2, 1}}),
       "A man's expenditure in February decreased in the ratio 3 : 4 compared to his expenditure "
       "in "
       "January, and as a result he saved $200. Find his expenditure in January.",
       "$800"},
      {"expenditure increased, a grouped answer", L920RatioExpenditureDecrease,
       Draws({{3, 12, 10}, {11, 15, 14}, {2, 10, 10}, {1, 6, 6}, {1, 2, 2}}),
       "A man's expenditure in December increased in the ratio 7 : 5 compared to his expenditure "
       "in November, and as a result he spent $400 more. Find his expenditure in November.",
       "$1,000"},
      {"picture 30 cm broad is reduced", L920RatioEnlargePicture,
       Draws({{3, 12, 10}, {11, 15, 15}, {1, 2, 1}, {1, 8, 6}, {1, 2, 1}}),
       "A picture measuring 90 cm by 45 cm is reduced in the ratio 2 : 3. Find the dimensions of "
       "the new picture.",
       "60 cm by 30 cm"},
      {"the smallest picture is enlarged", L920RatioEnlargePicture,
       Draws({{3, 12, 3}, {4, 15, 4}, {1, 2, 1}, {1, 8, 1}, {1, 2, 2}}),
       "A rectangular picture 3 cm by 1.5 cm is enlarged in the ratio 4 : 3. Find the length and "
       "breadth of the new picture.",
       "L: 4 cm; B: 2 cm"},
      {"boys and girls, 2 : 3 drawn again; the smallest total", L920RatioBoysGirls,
       Draws({{1, 9, 2}, {3, 12, 3}, {1, 9, 3}, {4, 12, 4}, {10, 90, 10}, {1, 4, 1}}),
       "The ratio of the number of boys to the number of girls in a school is 3 : 4. The total "
       "number of students is 700. Find the number of boys and the number of girls.",
       "Boys: 300; girls: 400"},
      {"boys and girls, a total over 2999 drawn again; boys the larger group", L920RatioBoysGirls,
       Draws({{1, 9, 9}, {10, 12, 12}, {10, 90, 15}, {10, 90, 14}, {1, 4, 2}}),
       "The ratio of the number of boys to the number of girls in a school is 4 : 3. The total "
       "number of students is 2,940. Find the number of boys and the number of girls.",
       "Boys: 1,680; girls: 1,260"},
      {"three shares given, C's share and the ratio", L920RatioThreeShares2,
       Draws({{1, 5, 1}, {2, 10, 3}, {4, 15, 7}, {2, 10, 5}, {1, 3, 3}}),
       "A sum of $5,500 is shared among A, B and C. A receives $500 and B receives $1,500. Find "
       "how much C receives and the ratio in which the money is shared.",
       "$3,500; 1 : 3 : 7"},
      {"three people, reduced to 1 : 2 : 3", L920RatioThreeShares2,
       Draws({{1, 5, 2}, {3, 10, 4}, {5, 15, 6}, {2, 10, 3}, {1, 3, 2}}),
       "Three people, A, B and C, share $3,600 among themselves. A receives $600 and B receives "
       "$1,200. Find the ratio in which the money is shared.",
       "1 : 2 : 3"},
      {"tea, 20.40 drawn again; a whole cost", L920RatioTeaMix,
       Draws({{1, 9, 1},
              {1, 9, 4},
              {20, 100, 22},
              {20, 100, 20},
              {1, 9, 2},
              {1, 9, 3},
              {20, 100, 40},
              {20, 100, 50},
              {2, 10, 3},
              {1, 2, 2}}),
       "Tea at $40 per kg is mixed with tea at $50 per kg in the ratio 2 : 3 by weight. Find the "
       "cost of 3 kg of the mixture.",
       "$138"},
      {"tea, equal terms and prices drawn again; a cost with cents", L920RatioTeaMix,
       Draws({{1, 9, 1},
              {1, 9, 1},
              {1, 9, 3},
              {20, 100, 21},
              {20, 100, 21},
              {20, 100, 20},
              {2, 10, 2},
              {1, 2, 2}}),
       "Tea at $21 per kg is mixed with tea at $20 per kg in the ratio 1 : 3 by weight. Find the "
       "cost of 2 kg of the mixture.",
       "$40.50"},
      {"tea, 4 : 6 stated as 2 : 3", L920RatioTeaMix,
       Draws({{1, 9, 4}, {1, 9, 6}, {20, 100, 40}, {20, 100, 50}, {2, 10, 2}, {1, 2, 1}}),
       "Tea at $40 per kg is mixed with tea at $50 per kg in the ratio 2 : 3 by weight. Find the "
       "cost per kg of the mixture.",
       "$46"},
      {"coffee, a price repeated drawn again as a pair", L920RatioCoffeeMix,
       Draws({{1, 9, 2},
              {1, 9, 1},
              {1, 9, 1},
              {6, 60, 10},
              {6, 60, 10},
              {6, 60, 30},
              {6, 60, 20},
              {6, 60, 30},
              {1, 2, 2}}),
       "Coffee at $10 per kg, $20 per kg and $30 per kg are blended in the ratio 2 : 1 : 1 by "
       "weight. Find the cost per kg of the mixture.",
       "$17.50"},
      {"newspapers, 6 and 9 drawn again", L920RatioNewspaperSales,
       Draws({{3, 12, 6}, {7, 15, 9}, {3, 12, 6}, {7, 15, 8}, {10, 30, 25}, {1, 4, 2}}),
       "The number of newspapers sold decreases in the ratio 4 : 3 on holidays. The number of "
       "copies sold on a normal day is 200. Find the number of copies sold on holidays.",
       "150"},
      {"newspapers, the ratio of a decrease", L920RatioNewspaperSales,
       Draws({{3, 12, 6}, {7, 15, 8}, {10, 30, 25}, {1, 4, 4}}),
       "A newspaper vendor sells 200 copies of newspapers on normal days and 150 copies on "
       "holidays. Find the ratio of the decrease during the holidays.",
       "3 : 4"},
      {"scale, 3 cm to 2 km drawn again", L920RatioScaleMap1,
       Draws({{1, 10, 6}, {1, 10, 4}, {1, 2, 1}, {1, 10, 2}, {1, 10, 5}, {1, 2, 1}, {1, 2, 1}}),
       "The scale of a map is 2 cm to 5 km. Express the scale in the form 1 : n, where n is a "
       "number.",
       "1 : 250,000"},
      {"scale, equal terms drawn again; 3 cm to 6 m reduced", L920RatioScaleMap1,
       Draws({{1, 10, 3}, {1, 10, 3}, {1, 10, 3}, {1, 10, 6}, {1, 2, 2}, {1, 2, 2}}),
       "A map has a scale of 1 cm to 2 m. Express the scale in the form 1 : n, where n is a "
       "number.",
       "1 : 200"},
      {"plot on the map, equal sides drawn again", L920RatioScaleMap2,
       Draws({{1, 10, 10}, {3, 20, 20}, {3, 20, 20}, {3, 20, 19}, {1, 3, 1}}),
       "The scale of a map is 1 : 1,000. Calculate, in m, the dimensions of a plot of land 10 cm "
       "by 9.5 cm on the map.",
       "100 m by 95 m"},
      {"plot on the ground", L920RatioScaleMap2,
       Draws({{1, 10, 1}, {3, 20, 3}, {3, 20, 4}, {1, 3, 3}}),
       "The scale of a map is 1 : 100. A plot of land is 1.5 m by 2 m. Find, in cm, its "
       "dimensions on the map.",
       "1.5 cm by 2 cm"},
      {"towns, the largest scale", L920RatioScaleMap3, Draws({{1, 15, 15}, {3, 20, 20}, {1, 3, 1}}),
       "The scale of a map is 1 : 1,500,000. Find, in km, the distance between two towns 10 cm "
       "apart on the map.",
       "150 km"},
      {"towns, the distance on the map", L920RatioScaleMap3,
       Draws({{1, 15, 3}, {3, 20, 5}, {1, 3, 3}}),
       "Two towns are 7.5 km apart. Given that the scale of a map is 1 : 300,000, find, in cm, "
       "the distance between the towns on the map.",
       "2.5 cm"},
  };
  // The scale rows at the end of the table depend on converting units before reducing. For 2 cm to
  // 5 km, 5 km is 500,000 cm, and halving both sides gives 1 : 250,000. For 3 cm to 6 m, the terms
  // reduce to 1 cm to 2 m, hence 1 : 200. Sides on the map are drawn in half centimetres: 20 and
  // 19 mean 10 cm and 9.5 cm, which at 1 : 1,000 are 100 m and 95 m on the ground.
  return examples;
}

// Rows on direct, inverse and compound proportion. The inverse ones keep a product constant: 100
// workers for 90 days is 9,000 worker-days, so 20 workers take 450 days. The compound ones keep a
// product of three: 6 men x 8 hours x 7 days is 336 man-hours, and 3 men at 4 hours a day do 12 of
// them daily, so they need 28 days. To check a new row by hand, work out that product first and
// then divide by the second set of draws.
const std::vector<Example>& ProportionExamples() {
  // Wording depends on the values here, so several rows differ only in a small number. A count
  // that opens a sentence is spelled out, as in Twelve men, but stays in figures later on. A
  // result of one takes the singular, as in 1 day, 1 worker and 1 book. Pipe times above an hour
  // are split: 44 x 3 / 2 = 66 minutes reads 1 h 6 min and 300 minutes reads 5 h 0 min, while
  // exactly 60 stays 60 min. Seven days become one week in the question, but 28 days are left as
  // days.
  static const std::vector<Example> examples = {
      {"biscuits, equal quantities drawn again; a half price", L920PptCost,
       Draws({{10, 30, 11}, {2, 10, 3}, {2, 10, 3}, {2, 10, 3}, {2, 10, 4}, {1, 7, 2}}),
       "Given that 3 kg of biscuits cost $16.50, find the cost of 4 kg of biscuits.", "$22"},
      {"pens, the seventh draw", L920PptCost,
       Draws({{10, 30, 30}, {2, 10, 10}, {2, 10, 2}, {1, 7, 7}}),
       "Given that 10 pens cost $150, find the cost of 2 pens.", "$30"},
      {"apples below one unit", L920PptCostApples,
       Draws({{2, 10, 5},
              {2, 10, 3},
              {2, 10, 6},
              {2, 10, 2},
              {2, 10, 10},
              {2, 10, 2},
              {1, 2, 1},
              {1, 2, 1}}),
       "If apples are sold at $2 for 10, find the cost of 2 apples.", "$.40"},
      {"the cost of each apple", L920PptCostApples,
       Draws({{2, 10, 3}, {2, 10, 4}, {2, 10, 2}, {1, 2, 2}, {1, 2, 1}}),
       "If apples are sold at $3 for 4, find the cost of each apple.", "$.75"},
      {"a third of a unit goes the way back with no draw", L920PptCostApples,
       Draws({{2, 10, 2}, {2, 10, 6}, {2, 10, 3}, {1, 2, 2}}),
       "If apples are sold at $2 for 6, find the number of apples I can buy with $1.", "3"},
      {"books, the smallest mass", L920PptWeightBooks,
       Draws({{2, 30, 2}, {2, 100, 100}, {2, 100, 5}, {1, 7, 2}}),
       "Given that 100 books weigh 2 kg, find the mass of 5 books.", "0.1 kg"},
      {"books, how many", L920PptWeightBooks,
       Draws({{2, 30, 2}, {2, 100, 100}, {2, 100, 5}, {1, 7, 5}}),
       "Given that 100 books weigh 2 kg, how many books will weigh 0.1 kg?", "5 books"},
      {"pay, the largest amount ungrouped", L920PptWorkHours,
       Draws({{4, 30, 30}, {3, 12, 12}, {3, 42, 12}, {3, 12, 12}, {3, 42, 42}, {1, 4, 1}}),
       "A man is paid $360 for 12 hours of work. How much will he be paid for 42 hours of work?",
       "$1260"},
      {"pay, the hours for a sum", L920PptWorkHours,
       Draws({{4, 30, 30}, {3, 12, 12}, {3, 42, 42}, {1, 4, 4}}),
       "The hourly pay of a worker is $30. Find how many hours he must work in order to earn "
       "$1260.",
       "42 h"},
      {"area dug", L920PptAreaDug, Draws({{8, 20, 8}, {3, 12, 3}, {3, 42, 5}, {1, 3, 2}}),
       "In 3 hours a man can dig 24 m^2 of a garden. What area can he dig in 5 hours?", "40 m^2"},
      {"pipes, the longest time", L920PptPipesFill,
       Draws({{5, 60, 60}, {2, 10, 10}, {2, 10, 2}, {1, 4, 1}}),
       "Given that 10 pipes can fill a tank in 60 minutes, calculate how long 2 pipes will take to "
       "fill the tank.",
       "5 h 0 min"},
      {"pipes, 1 minute drawn again; the count in words", L920PptPipesFill,
       Draws({{5, 60, 5}, {2, 10, 2}, {2, 10, 10}, {2, 10, 2}, {2, 10, 5}, {1, 4, 3}}),
       "Five pipes can fill a tank in 2 min. How many pipes are needed to fill the tank in 5 "
       "minutes?",
       "2 pipes"},
      {"pipes, a time in hours and minutes in the question", L920PptPipesFill,
       Draws({{5, 60, 44}, {2, 10, 3}, {2, 10, 2}, {1, 4, 4}}),
       "A tank can be filled by 2 pipes in 1 h 6 min. How many pipes are needed to fill the tank "
       "in 44 minutes?",
       "3 pipes"},
      {"pipes, an hour stays in minutes", L920PptPipesFill,
       Draws({{5, 60, 30}, {2, 10, 4}, {2, 10, 2}, {1, 4, 2}}),
       "A tank can be filled by 4 pipes in 30 minutes. How long will it take 2 pipes to fill it?",
       "60 min"},
      {"workers, the longest job", L920PptWorkersBuild,
       Draws(
           {{20, 90, 90}, {20, 100, 30}, {20, 100, 30}, {20, 100, 100}, {20, 100, 20}, {1, 4, 1}}),
       "Given that 100 workers can complete a job in 90 days, calculate how long 20 workers will "
       "take to complete the job.",
       "450 days"},
      {"workers, the inverse question", L920PptWorkersBuild,
       Draws({{20, 90, 90}, {20, 100, 100}, {20, 100, 20}, {1, 4, 3}}),
       "If 20 workers can build a house in 450 days, find the number of workers needed to build "
       "the "
       "house in 90 days.",
       "100"},
      {"aircraft, equal speeds and 20 hours drawn again", l920PptAircraftTime,
       Draws({{2, 10, 10},
              {6, 50, 6},
              {6, 50, 6},
              {6, 50, 12},
              {6, 50, 6},
              {6, 50, 12},
              {6, 50, 30},
              {1, 4, 1}}),
       "An aircraft flying at an average speed of 1,200 km/h takes 10 hours to complete a journey. "
       "Find the time taken to complete the journey at a speed of 3,000 km/h.",
       "4 h"},
      {"aircraft, the speed asked", l920PptAircraftTime,
       Draws({{2, 10, 2}, {6, 50, 12}, {6, 50, 6}, {1, 4, 3}}),
       "At an average speed of 600 km/h, a plane can complete a journey in 4 hours. At what speed "
       "can the journey be completed in 2 hours?",
       "1,200 km/h"},
      {"one more worker", L920PptWorkersBuild2,
       Draws({{20, 90, 21}, {20, 100, 20}, {20, 100, 21}, {1, 2, 2}}),
       "A project can be completed by 20 workers in 21 days. How many more workers are needed to "
       "complete the project in 20 days?",
       "1 worker"},
      {"one additional worker, the bare count", L920PptWorkersBuild2,
       Draws({{20, 90, 21}, {20, 100, 20}, {20, 100, 21}, {1, 2, 1}}),
       "If 20 workers can build a house in 21 days, find the additional number of workers needed "
       "to build the house in 20 days.",
       "1"},
      {"library, a whole and a half price", L920PptLibraryBooks,
       Draws({{10, 30, 14}, {16, 35, 21}, {2, 10, 3}, {1, 2, 1}}),
       "A library has enough money to buy 3 books at $7 each. How many books at $10.50 each can "
       "it buy?",
       "2 books"},
      {"library, one book at double the price", L920PptLibraryBooks,
       Draws({{10, 30, 10}, {12, 35, 20}, {2, 10, 2}, {1, 2, 1}}),
       "A library has enough money to buy 2 books at $5 each. How many books at $10 each can it "
       "buy?",
       "1 book"},
      {"absent hours", L920PptWorkerAbsent,
       Draws({{4, 20, 20}, {20, 40, 40}, {4, 8, 8}, {1, 3, 3}}),
       "A man was to be paid $800 for 40 hours of work but he was absent for some time and was "
       "paid "
       "$640. For how many hours was he absent?",
       "8 h"},
      {"camp food, one day longer", L920PptCampFood,
       Draws({{3, 15, 4}, {20, 50, 20}, {4, 8, 4}, {1, 2, 2}}),
       "At a camp planned for 20 participants, there was sufficient food for 4 days. If 4 "
       "participants did not turn up, how much longer will the food last?",
       "1 day"},
      {"camp food, a draw with days not whole first", L920PptCampFood,
       Draws({{3, 15, 3}, {20, 50, 20}, {4, 8, 7}, {3, 15, 8}, {20, 50, 30}, {4, 8, 6}, {1, 2, 2}}),
       "At a camp planned for 30 participants, there was sufficient food for 8 days. If 6 "
       "participants did not turn up, how much longer will the food last?",
       "2 days"},
      {"paving, equal areas drawn again; 1 hour", L920PptAreaPaved,
       Draws({{3, 12, 3},
              {5, 15, 5},
              {2, 8, 7},
              {5, 15, 6},
              {2, 8, 4},
              {3, 12, 3},
              {5, 15, 7},
              {2, 8, 8},
              {5, 15, 5},
              {2, 8, 2},
              {1, 3, 1}}),
       "A worker can pave an area 15 m by 7 m in 3 hours. How long will he take to pave an area 7 "
       "m "
       "by 5 m?",
       "1 h"},
      {"petrol at 7.5 km/litre, a half distance", L920PptPetrolUsed,
       Draws({{15, 24, 15}, {8, 20, 9}, {8, 20, 8}, {10, 30, 11}, {1, 3, 3}}),
       "A car travels 60 km on 8 litres of petrol. How far can it go on 11 litres of petrol?",
       "82.5 km"},
      {"petrol for a half distance, the same amount drawn again", L920PptPetrolUsed,
       Draws({{15, 24, 15}, {8, 20, 10}, {10, 30, 10}, {10, 30, 11}, {1, 3, 1}}),
       "A car uses 10 litres of petrol for a journey of 75 km. How much petrol is needed for a "
       "journey of 82.5 km?",
       "11 litres"},
      {"overtime hours", L920PptOTPay, Draws({{4, 15, 15}, {35, 42, 42}, {4, 8, 8}, {1, 4, 4}}),
       "A man's normal pay is $630 for 42 hours a week. He is paid double the rate for overtime "
       "work. Find the number of hours of overtime if his total pay for a week is $870.",
       "8 h"},
      {"overtime pay, total hours", L920PptOTPay,
       Draws({{4, 15, 15}, {35, 42, 42}, {4, 8, 8}, {1, 4, 2}}),
       "Tom's normal work week is 42 hours and he is paid $630. If he works overtime, he is paid "
       "double his normal rate. What is his total pay if he works 50 hours in a week?",
       "$870"},
      {"carpet, the dearest", L920PptCarpetCost,
       Draws({{8, 30, 30}, {2, 10, 2}, {1, 4, 1}, {1, 5, 5}, {1, 4, 4}, {1, 3, 1}}),
       "A carpet measuring 1.5 m by 1 m costs $300. Find the cost of a carpet of the same type, "
       "measuring 7 m by 5 m.",
       "$7,000"},
      {"carpet, the first cost asked", L920PptCarpetCost,
       Draws({{8, 30, 30}, {2, 10, 2}, {1, 4, 1}, {1, 5, 5}, {1, 4, 4}, {1, 3, 3}}),
       "Find the cost of a carpet 1.5 m by 1 m, given that a similar carpet 7 m by 5 m costs "
       "$7,000.",
       "$300"},
      {"wages, an equal pair drawn again; the count in words", L920PptWagesCpd,
       Draws({{3, 10, 10},
              {3, 12, 12},
              {3, 12, 12},
              {3, 12, 12},
              {3, 12, 3},
              {4, 12, 12},
              {4, 12, 4},
              {1, 2, 2}}),
       "Twelve men working for 12 hours earn $1,440. How much will 3 men earn if they work for 4 "
       "hours?",
       "$120"},
      {"work days, one week in words", L920PptWorkDaysCpd,
       Draws({{2, 12, 7}, {3, 12, 6}, {3, 12, 3}, {4, 12, 8}, {4, 12, 4}, {1, 3, 3}}),
       "Six men, working 8 hours a day, can complete a job in one week. How many days will 3 men "
       "take to complete the job, working 4 hours a day?",
       "28 days"},
      {"work days, the men asked", L920PptWorkDaysCpd,
       Draws({{2, 12, 7}, {3, 12, 6}, {3, 12, 3}, {4, 12, 8}, {4, 12, 4}, {1, 3, 1}}),
       "Working 8 hours a day, 6 men can complete a job in one week. Find the number of men "
       "needed to complete the job in 28 days, if they work 4 hours a day.",
       "3 men"},
      {"work days, one day", L920PptWorkDaysCpd,
       Draws({{2, 12, 2}, {3, 12, 3}, {3, 12, 12}, {4, 12, 12}, {4, 12, 6}, {1, 3, 2}}),
       "Working 12 hours a day, 3 men can complete a job in 2 days. Find the number of days 12 "
       "men, "
       "working for 6 hours a day, will need to complete the job.",
       "1 day"},
      {"work days, the men asked for one day", L920PptWorkDaysCpd,
       Draws({{2, 12, 2}, {3, 12, 3}, {3, 12, 12}, {4, 12, 12}, {4, 12, 6}, {1, 3, 1}}),
       "Working 12 hours a day, 3 men can complete a job in 2 days. Find the number of men needed "
       "to complete the job in 1 day, if they work 6 hours a day.",
       "12 men"},
      {"work days, one day asked in the third phrasing", L920PptWorkDaysCpd,
       Draws({{2, 12, 2}, {3, 12, 3}, {3, 12, 12}, {4, 12, 12}, {4, 12, 6}, {1, 3, 3}}),
       "Three men, working 12 hours a day, can complete a job in 2 days. How many days will 12 men "
       "take to complete the job, working 6 hours a day?",
       "1 day"},
      {"packing, equal worker-boxes drawn again", L920PptWorkersPackCpd,
       Draws({{2, 12, 9},
              {3, 12, 4},
              {3, 12, 6},
              {4, 12, 6},
              {4, 12, 4},
              {2, 12, 9},
              {3, 12, 4},
              {3, 12, 6},
              {4, 12, 6},
              {4, 12, 12},
              {1, 3, 3}}),
       "Four men can pack 6 boxes of goods in 9 hours. Find the time needed by 6 men to pack 12 "
       "boxes.",
       "12 h"},
      {"packing, the boxes asked", L920PptWorkersPackCpd,
       Draws({{2, 12, 9}, {3, 12, 4}, {3, 12, 6}, {4, 12, 6}, {4, 12, 12}, {1, 3, 2}}),
       "It takes 4 workers 9 hours to pack 6 boxes of goods. How many boxes can be packed by 6 "
       "workers in 12 hours?",
       "12 boxes"},
      {"additional workers, a whole d2 on the second draw", L920PptWorkSchedule,
       Draws({{20, 90, 20}, {20, 80, 21}, {5, 9, 6}, {20, 80, 20}, {5, 8, 5}, {1, 3, 3}}),
       "A project can be completed by 20 workers in 20 days. How many days will it take to "
       "complete "
       "the project with 5 additional workers?",
       "16 days"},
      {"additional workers asked", L920PptWorkSchedule,
       Draws({{20, 90, 20}, {20, 80, 20}, {5, 8, 5}, {1, 3, 1}}),
       "If 20 men can complete a job in 20 days, how many more men will be needed to complete the "
       "job in 16 days?",
       "5 men"},
  };
  // The packing and schedule rows that close the table show which draws are repeated. In packing,
  // 4 men with 4 boxes would match 6 men with 6 boxes as a product, 6 x 4 against 4 x 6, so all
  // five values are drawn again; then 4 x 9 / 6 = 6 man-hours a box makes 12 boxes take 6 men 12
  // hours. In the schedule, 20 workers for 20 days with 5 more gives 400 / 25 = 16 days.
  return examples;
}

// Every example, each a test of its own named after its row.
std::vector<Example> AllExamples() {
  // A fresh vector holding copies of the rows, so the three static tables stay untouched and the
  // caller owns the result.
  std::vector<Example> all;
  // The braces make a list of pointers, which avoids copying whole vectors into it. Taking these
  // addresses works only because the three functions return references to static objects: a
  // function returning by value would give a temporary, whose address cannot be taken. Calling the
  // functions here also builds each table on first use, so nothing relies on the order in which
  // globals are initialised. The order of the list fixes the order of the tests and so the index
  // in their names; a new table must be added here for its rows to run.
  for (const auto* list : {&RateExamples(), &RatioExamples(), &ProportionExamples()})
    all.insert(all.end(), list->begin(), list->end());
  // The index that RowName later receives is the position in this joined list, not in a single
  // table. Inserting a row among the rates therefore shifts the number of each row after it, the
  // ratio and proportion rows included, and a test filter that spells out such a number has to
  // follow.
  return all;
}

// Turns a row's free-text label into a test name. GoogleTest accepts only letters, digits and
// underscores in the name of a parameterised test and needs the names within one instantiation to
// differ. The very first row becomes 0_typing__the_smallest_hourly_count_is_grouped, where the
// comma and the blank after it each leave an underscore.
std::string RowName(const ::testing::TestParamInfo<Example>& info) {
  // The index comes first to keep names distinct. Replacing punctuation could make two labels
  // collide, for example a pair that differs only in a comma against a colon, and duplicate names
  // would stop the test program when the tests are registered.
  std::string name = std::to_string(info.index) + "_";
  // Walks the label up to its terminating zero, so the label must be a proper C string; an empty
  // one simply leaves the index and its underscore. The cast inside the loop matters because
  // isalnum is undefined for negative values, which a plain char can hold for bytes above 127.
  // Such bytes would come out as underscores in the default C locale, one for each byte rather
  // than one for each character.
  for (const char* c = info.param.name; *c; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  // The characters are mapped one for one and nothing is shortened, so a label can still be
  // recognised in a failure report. In the label for petrol at 6.5 km/litre, the point and the
  // slash both turn into underscores, giving 6_5_km_litre.
  return name;
}

// Adds a row as parameter to the shared fixture. WithParamInterface is used instead of
// TestWithParam because WordRatesTest is already a GoogleTest fixture, as its direct use with
// TEST_F below shows; TestWithParam would bring in a second Test base and make the class
// ambiguous. The separate class also keeps the plain fixture free for tests that have no
// parameter, since one suite name cannot mix TEST_F and TEST_P.
class WorkedExamples : public WordRatesTest, public ::testing::WithParamInterface<Example> {};

// One body serves all the rows: GoogleTest runs it once for each, on a newly constructed fixture,
// so a failing row does not stop the others and is reported under its own name. A new case needs
// only a new table row and no code here.
TEST_P(WorkedExamples, MakeTheirQuestionAndAnswerFromTheirDraws) {
  // The row carries the member to call, its scripted draws and the two expected texts, so it is
  // passed whole. The comparison is of exact text, and rows rely on that: the journey question
  // expects two blanks after km/h, and 45 articles at $1.40 expect $63.00 where other whole sums
  // appear without cents. Tidying such a text in the table alone would make its row fail.
  ExpectWorkedExample(GetParam());
}

// Connects the joined rows to the test above; without this the body would have no rows to run on.
// ValuesIn copies the elements, so the temporary vector from AllExamples may go away afterwards.
// Full names take the form Members/WorkedExamples.MakeTheirQuestionAndAnswerFromTheirDraws/
// followed by the text from RowName, and a filter on part of a label picks out the rows of one
// topic.
INSTANTIATE_TEST_SUITE_P(Members, WorkedExamples, ::testing::ValuesIn(AllExamples()), RowName);

// Checks output under a locale that writes a comma for decimals and a point for thousands. Three
// members are chosen to cover different kinds of number: a plain decimal (2,5 h), a money amount
// with cents (40,50) and grouped whole amounts (1.000 and 2.400). The tables above expect the
// opposite separators, so this case is written apart from them.
TEST_F(WordRatesTest, WithACommaFormattedAmountsAndStrDecimalsTakeIt) {
  // The first argument is the decimal mark and the second the grouping mark, as the expected texts
  // below show. It has to run before the members, because they build their finished question and
  // answer strings when called, and a later change would not alter those strings.
  UseSeparators(",", ".");
  // One script feeds three calls in turn: the first three triples go to L920RateJourneyTime, the
  // next six to L920RatioTeaMix and the last three to L920RatePay2. The values are picked so that
  // nothing is drawn again. A change that makes a member draw once more or once less would shift
  // the values for the calls after it, so a failure in a later member may have its cause in an
  // earlier one.
  platform::ScriptedRandom source(Draws({{6, 20, 7},
                                         {4, 12, 5},
                                         {1, 2, 1},
                                         {1, 9, 1},
                                         {1, 9, 3},
                                         {20, 100, 21},
                                         {20, 100, 20},
                                         {2, 10, 2},
                                         {1, 2, 2},
                                         {3, 20, 20},
                                         {3, 12, 12},
                                         {1, 2, 2}})
                                      .Draws());
  // Puts the scripted source in place for the length of the test. It is declared after the source
  // on purpose: locals are destroyed in reverse order, so the guard ends first and the source it
  // points to is still alive at that moment. Swapping the two declarations would not compile, as
  // the guard needs the address.
  platform::ScopedRandomSource guard(&source);
  // The members take no arguments and return nothing used here; they work through the shared state
  // of Module1. N selects the entry they fill, which is why the checks read index 1. It is set
  // once for all three calls, so each call overwrites the entry left by the one before.
  Module1::N = 1;
  // Draws 7 and 5 are halves, 3.5 km/h and 2.5 hours, and the final 1 picks a phrasing. The
  // journey is 3.5 x 2.5 = 8.75 km, and the answer is the time.
  L920RateJourneyTime();
  // A plain decimal drops needless zeros, so this is 2,5 and not 2,50, unlike the money amount
  // checked next. The check must come before the next call, which reuses the entry.
  EXPECT_EQ(Module1::Ans1[1], "2,5 h");
  // Terms 1 and 3 with prices $21 and $20 give (21 + 3 x 20) / 4 = $20.25 per kg. The draw of 2 is
  // the weight asked about, and the closing 2 selects the phrasing that wants the cost of that
  // weight rather than of one kg: 2 x 20.25 = 40.50. Neither the terms nor the prices are equal,
  // so no redraw is triggered.
  L920RatioTeaMix();
  // Money with cents keeps two decimals, hence the final zero.
  EXPECT_EQ(Module1::Ans1[1], "$40,50");
  // The draw of 20 stands for $1,000 a week, or $200 a day over five days, and 12 days give
  // $2,400. A draw of 5 for the days would have been refused and drawn again, as the worked row
  // for this member shows, and that would use up one more triple.
  L920RatePay2();
  // The question is compared as well as the answer, because the grouped amount in it has to follow
  // the new separators too. The closing draw of 2 gives this phrasing; a 1 gives the one about a
  // five-day week in the table of rates.
  EXPECT_EQ(Module1::Q[1],
            "A man works for five days a week and is paid $1.000. What is his pay for 12 days?");
  // Here the point groups thousands and is not a decimal mark: the amount is two thousand four
  // hundred dollars, and being whole it is written without cents.
  EXPECT_EQ(Module1::Ans1[1], "$2.400");
}

}  // namespace
