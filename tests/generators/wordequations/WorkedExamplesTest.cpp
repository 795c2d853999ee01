// The worked examples of every member, each made from scripted draws: the draws are taken in the
// order the member makes them (redraws included), and the question and answer are exactly the
// texts the teacher sees.

#include "WordProblemFixture.h"

namespace {

using namespace generators;
using namespace wordeq_test;

using Example = WorkedExample;

// A row holds a name for failure traces, the member to run, its script, and the expected question
// and answer. A triple in the script reads as lowest value, highest value and value drawn: {5,
// 100, 5} and {1, 2, 1} make the first row start at 5 with the first phrasing, and 5 + 6 + 7 + 8 =
// 26. A range can depend on earlier draws. In the triangle rows angle A = 80 is followed by {10,
// 90, 50} and angle A = 70 by {10, 100, 40}, the upper end being 180 - A - 10.
const std::vector<Example>& Examples() {
  // Built at the first call and kept. Where a member refuses a draw, the row lists the refused
  // values and then their replacements, and members differ in how far back they go. The
  // right-angled triangle draws just the angle again, 45 and then 50. Sharing money into three
  // parts starts over from the total: 401 cannot be split into 8 whole parts, so the total, the
  // parts and the share are all drawn anew, until 400 gives 50 a part and shares of 6 x 50 = 300
  // and 2 x 50 = 100.
  static const std::vector<Example> examples = {
      // Simple equations.
      {"consecutive, smallest", L919Sp01ConsecutiveNos, Draws({{5, 100, 5}, {1, 2, 1}}),
       "Find four consecutive whole numbers whose sum is 26.", "5, 6, 7, 8"},
      {"consecutive, largest, asked as a question", L919Sp01ConsecutiveNos,
       Draws({{5, 100, 100}, {1, 2, 2}}),
       "What are four consecutive whole numbers whose sum is 406?", "100, 101, 102, 103"},
      {"trebled, third phrasing", L919Sp02NrTrebled, Draws({{5, 100, 12}, {1, 3, 3}}),
       "24 added to a number gives the same result as three times the number. What is the number?",
       "12"},
      {"times 7 in digits", L919Sp03NrTimes4, Draws({{5, 50, 5}, {3, 9, 7}}),
       "A number is added to another number 7 times its value. If the result is 40, find the "
       "number.",
       "5"},
      {"four times, second phrasing", L919Sp03NrTimes4, Draws({{5, 50, 6}, {3, 9, 4}, {1, 2, 2}}),
       "A number is added to another number four times its value. The result is 30. Find the "
       "smaller number.",
       "6"},
      {"stickers, one-third", L919Sp04NrStickers,
       Draws({{1, 5, 1}, {5, 30, 10}, {3, 9, 3}, {1, 2, 2}}),
       "Tom and Jerry have 40 stickers altogether. Tom has one-third the number of stickers Jerry "
       "has. How many stickers does each have?",
       "Tom: 10, Jerry: 30"},
      {"three ages, one year younger", L919Sp05Age1,
       Draws({{1, 5, 1}, {3, 20, 3}, {2, 9, 2}, {1, 1, 1}, {1, 2, 1}}),
       "May is 2 years older than John. Tim is 1 year younger than John. The sum of their ages is "
       "10. What are their ages?",
       "John 3, May 5, Tim 2"},
      {"ages, years' time", L919Sp06Age2, Draws({{1, 5, 1}, {1, 12, 2}, {2, 8, 3}, {2, 5, 4}}),
       "Mary's age is 3 times John's age. In 4 years' time, the difference of their ages will be "
       "4. "
       "What are their present ages?",
       "John 2 yr, Mary 6 yr"},
      {"ages, years ago and twice", L919Sp06Age2,
       Draws({{1, 5, 1}, {1, 12, 10}, {2, 8, 2}, {2, 5, 3}}),
       "Mary's age is twice John's age. 3 years ago, the sum of their ages was 24. What are their "
       "present ages?",
       "John 10 yr, Mary 20 yr"},
      {"age at birth, a pair refused first", L919Sp07Age3,
       Draws({{1, 5, 1}, {1, 2, 1}, {2, 20, 2}, {2, 10, 2}, {2, 20, 10}, {2, 10, 4}}),
       "John was 30 years old when his son was born. He is now 4 times as old as his son. What are "
       "their present ages?",
       "John 40 yr, son 10 yr"},
      {"age at birth, Pat is a mother", L919Sp07Age3,
       Draws({{1, 5, 5}, {1, 2, 2}, {2, 20, 2}, {2, 10, 10}}),
       "Pat was 18 years old when her daughter was born. She is now 10 times as old as her "
       "daughter. What are their present ages?",
       "Pat 20 yr, daughter 2 yr"},
      {"in how many years", L919Sp08Age4,
       Draws({{1, 2, 1}, {1, 2, 1}, {3, 28, 10}, {2, 10, 4}, {1, 8, 3}}),
       "A girl is 7 years old and her father is 37 years old now. In how many years' time will the "
       "father be 4 times as old as his daughter?",
       "3 years"},
      {"in one year, twice", L919Sp08Age4,
       Draws({{1, 2, 2}, {1, 2, 2}, {3, 28, 20}, {2, 10, 2}, {1, 18, 1}}),
       "A boy is 19 years old and his mother is 39 years old now. In how many years' time will the "
       "mother be twice as old as her son?",
       "1 year"},
      {"present age of the child", L919Sp09Age5,
       Draws({{1, 2, 1}, {1, 2, 1}, {4, 28, 10}, {18, 43, 30}, {2, 8, 4}, {1, 2, 1}}),
       "A girl is 30 years younger than her father. In 4 years' time, the sum of their ages will "
       "be "
       "50. How old is the girl now?",
       "6"},
      {"present age of the parent", L919Sp09Age5,
       Draws({{1, 2, 2}, {1, 2, 2}, {4, 28, 10}, {18, 43, 30}, {2, 8, 4}, {1, 2, 2}}),
       "A mother is 30 years older than her son. In 4 years' time, the sum of their ages will be "
       "50. "
       "How old is the mother now?",
       "36"},
      {"sharing money", L919Sp10Money1, Draws({{1, 5, 1}, {2, 50, 12}, {2, 10, 3}, {1, 2, 1}}),
       "Lily and Susan share $48 between themselves. If Susan's share is 3 times as much as Lily's "
       "share, find each person's share.",
       "Lily $12, Susan $36"},
      {"sharing money, twice", L919Sp10Money1,
       Draws({{1, 5, 2}, {2, 50, 15}, {2, 10, 2}, {1, 2, 2}}),
       "Ah Tee and Ali share $45 between themselves. Ali gets twice as much as Ah Tee. How much "
       "does "
       "each person get?",
       "Ah Tee $15, Ali $30"},
      {"two numbers, a multiple", L919Sp11TwoNrs, Draws({{2, 50, 7}, {2, 10, 3}, {1, 3, 1}}),
       "The sum of two numbers is 28. If one number is 3 times the other, find the two numbers.",
       "7, 21"},
      {"two numbers, the smaller", L919Sp11TwoNrs, Draws({{2, 50, 7}, {2, 10, 2}, {1, 3, 2}}),
       "The sum of two numbers is 21. If one number is twice the other, find the smaller number.",
       "Smaller number: 7"},
      {"two numbers, three-quarters", L919Sp12TwoNrs2, Draws({{2, 50, 12}, {2, 5, 4}, {1, 3, 1}}),
       "The sum of two numbers is 28. If one number is three-quarters of the other, find the two "
       "numbers.",
       "12, 16"},
      {"two numbers, two-fifths", L919Sp12TwoNrs2, Draws({{2, 50, 10}, {2, 5, 5}, {1, 3, 3}}),
       "The sum of two numbers is 35. One number is two-fifths of the other. What is the larger "
       "number?",
       "Larger number: 25"},
      {"two numbers, quarters of an even number are a half", L919Sp12TwoNrs2,
       Draws({{2, 50, 10}, {2, 5, 4}, {1, 3, 1}}),
       "The sum of two numbers is 30. If one number is half of the other, find the two numbers.",
       "10, 20"},
      {"sweets", L919Sp13Sweets, Draws({{1, 6, 1}, {2, 50, 5}, {2, 10, 3}, {1, 10, 4}}),
       "Dick has 9 sweets and Richard has 11. How many sweets must Dick give to Richard so that "
       "Richard will have 3 times as many sweets as Dick?",
       "4"},
      {"sweets, the pair 2 and 2 is drawn again", L919Sp13Sweets,
       Draws({{1, 6, 2}, {2, 50, 2}, {2, 10, 2}, {2, 50, 2}, {2, 10, 3}, {1, 1, 1}}),
       "Leo has 3 sweets and Dan has 5. How many sweets must Leo give to Dan so that Dan will have "
       "3 "
       "times as many sweets as Leo?",
       "1"},
      {"number plus four-fifths", L919Sp14NrPlusPart, Draws({{6, 50, 12}, {2, 5, 5}, {1, 2, 1}}),
       "When a number is added to four-fifths of itself, the result is 27. Find the number.", "15"},
      {"number plus three-fifths", L919Sp14NrPlusPart, Draws({{6, 50, 9}, {2, 5, 5}, {1, 2, 2}}),
       "Find a number which, when added to three-fifths of itself, gives a total of 24.", "15"},
      {"number plus one-quarter", L919Sp14NrPlusPart, Draws({{6, 50, 10}, {2, 5, 4}, {1, 2, 1}}),
       "When a number is added to one-quarter of itself, the result is 50. Find the number.", "40"},
      {"think, subtract then multiply", L919Sp15ThinkNr,
       Draws({{6, 50, 12}, {2, 10, 5}, {2, 10, 3}, {1, 2, 1}}),
       "I think of a number, subtract 5 from it and multiply the result by 3. If the final result "
       "is 21, find the number.",
       "12"},
      {"think, add then multiply", L919Sp15ThinkNr,
       Draws({{6, 50, 12}, {2, 10, 5}, {2, 10, 3}, {1, 2, 2}}),
       "I think of a number, add 5 to it and then multiply the result by 3. If the final result is "
       "51, find the number.",
       "12"},
      {"think, a large addend always adds", L919Sp15ThinkNr,
       Draws({{6, 50, 6}, {2, 10, 8}, {2, 10, 4}}),
       "I think of a number, add 8 to it and then multiply the result by 4. If the final result is "
       "56, find the number.",
       "6"},
      {"consecutive even, an odd draw refused", L919Sp16ConsEvenNr,
       Draws({{4, 300, 25}, {4, 300, 24}, {1, 2, 1}}),
       "Find two consecutive even numbers whose sum is 50.", "24, 26"},
      {"consecutive odd", L919Sp17ConsOddNr, Draws({{4, 300, 25}, {1, 2, 2}}),
       "The sum of two consecutive odd numbers is 52. Find the numbers.", "25, 27"},
      {"sum and difference", L919Sp18TwoNrs3, Draws({{4, 100, 30}, {4, 100, 50}, {1, 2, 1}}),
       "The sum of two numbers is 80 and their difference is 20. Find the numbers.", "30, 50"},
      {"sum and difference, equal pair refused, second phrasing", L919Sp18TwoNrs3,
       Draws({{4, 100, 7}, {4, 100, 7}, {4, 100, 50}, {4, 100, 30}, {1, 2, 2}}),
       "Find two numbers whose sum is 80 and whose difference is 20.", "50, 30"},
      {"rectangle, dimensions", L919Sp19PerRect, Draws({{3, 20, 8}, {1, 10, 4}, {1, 2, 1}}),
       "The length of a rectangle is 4 cm longer than its breadth. Its perimeter is 40 cm. Find "
       "the dimensions of the rectangle.",
       "L 12 cm, B 8 cm"},
      {"rectangle, length", L919Sp19PerRect, Draws({{3, 20, 8}, {1, 10, 4}, {1, 2, 2}}),
       "The width of a rectangle is 4 cm shorter than its length. Its perimeter is 40 cm. Find its "
       "length.",
       "Length 12 cm"},
      {"books", L919Sp20CostOfBooks,
       Draws({{1, 10, 3}, {2, 10, 4}, {1, 15, 12}, {1, 10, 5}, {1, 2, 1}}),
       "A man bought 7 books. Some cost $12 each and the others cost $5 each.  He spent a total of "
       "$56. How many $12 books did he buy?",
       "3"},
      {"books, redraws and the second price", L919Sp20CostOfBooks,
       Draws({{1, 10, 1},
              {2, 10, 3},
              {1, 10, 1},
              {2, 10, 4},
              {1, 15, 5},
              {1, 10, 5},
              {1, 15, 2},
              {1, 10, 1},
              {1, 2, 2}}),
       "A man bought 5 books. Some cost $2 each and the others cost $1 each.  He spent a total of "
       "$6. How many $1 books did he buy?",
       "4"},
      {"think, divide then subtract", L919Sp21ThinkNr2,
       Draws({{3, 30, 8}, {2, 10, 5}, {2, 10, 3}, {1, 2, 1}}),
       "I think of a number, divide it by 5, then subtract 3. If the result is 5, what is the "
       "number?",
       "40"},
      {"think, divide then add", L919Sp21ThinkNr2, Draws({{3, 30, 3}, {2, 10, 4}, {2, 10, 7}}),
       "I think of a number, divide it by 4, then add 7. If the result is 10, find the number.",
       "12"},
      {"triangle in x, three sides", L919Sp22EquilTriangles,
       Draws({{1, 20, 2}, {2, 10, 3}, {2, 10, 2}, {2, 10, 3}, {1, 3, 1}}),
       "The three sides of an equilateral triangle are x + 3, 2x + 1, and 3x - 1. Find its "
       "perimeter.",
       "15"},
      {"triangle in x, in cm", L919Sp22EquilTriangles,
       Draws({{1, 20, 2}, {2, 10, 3}, {2, 10, 2}, {2, 10, 3}, {1, 3, 2}}),
       "Two sides of an equilateral triangle are (2x + 1) cm and (3x - 1) cm. Find its perimeter.",
       "15 cm"},
      {"triangle in x, no constant", L919Sp22EquilTriangles,
       Draws({{1, 20, 5}, {2, 10, 5}, {2, 10, 2}, {2, 10, 4}, {1, 3, 3}}),
       "Two sides of an equilateral triangle are 2x and 4x - 10. Find its perimeter.", "30"},
      {"triangle in x, minus and a coefficient drawn again", L919Sp22EquilTriangles,
       Draws({{1, 20, 7}, {2, 10, 3}, {1, 2, 1}, {2, 10, 2}, {2, 10, 2}, {2, 10, 5}, {1, 3, 1}}),
       "The three sides of an equilateral triangle are x - 3, 2x - 10, and 5x - 31. Find its "
       "perimeter.",
       "12"},

      // Simultaneous equations.
      {"sum and ratio with halves", L919Sm01TwoNrs,
       Draws({{2, 30, 2}, {1, 2, 1}, {2, 10, 3}, {1, 3, 1}}),
       "The sum of two numbers is 10. If one number is 3 times the other, find the two numbers.",
       "2.5, 7.5"},
      {"sum and ratio, twice", L919Sm01TwoNrs,
       Draws({{2, 30, 2}, {1, 2, 1}, {2, 10, 2}, {1, 3, 2}}),
       "The sum of two numbers is 7.5. If one number is twice the other, find the smaller number.",
       "Smaller number: 2.5"},
      {"sum and difference, signs and halves", L919Sm03TwoNrs3,
       Draws({{4, 100, 4}, {4, 100, 8}, {1, 2, 1}, {1, 2, 2}, {1, 2, 1}, {1, 2, 2}, {1, 2, 1}}),
       "The sum of two numbers is 3.5 and their difference is 12.5. Find the numbers.", "-4.5, 8"},
      {"sum and difference, second phrasing", L919Sm03TwoNrs3,
       Draws({{4, 100, 9},
              {4, 100, 9},
              {4, 100, 5},
              {4, 100, 4},
              {1, 2, 1},
              {1, 2, 2},
              {1, 2, 2},
              {1, 2, 1},
              {1, 2, 2}}),
       "Find two numbers whose sum is 1.5 and whose difference is 9.5.", "5.5, -4"},
      {"pair of numbers", L919Sm10PairOfNrs,
       Draws({{2, 30, 30}, {2, 30, 2}, {2, 5, 2}, {2, 5, 3}, {1, 2, 1}}),
       "I think of a pair of numbers. If I subtract 26 from the first number, I get 2 times the "
       "second. If I add 88 to the second number, I get 3 times the first. What are the numbers?",
       "30, 2"},
      {"pair of numbers, a first shift of 0 drawn again", L919Sm10PairOfNrs,
       Draws({{2, 30, 6}, {2, 30, 6}, {2, 30, 3}, {2, 5, 2}, {2, 5, 3}, {2, 5, 2}, {1, 2, 2}}),
       "I am thinking of two numbers. If I add 3 to the first, I get 3 times the second. If I add "
       "9 to the second, I get 2 times the first. Find the numbers.",
       "6, 3"},
      {"pair of numbers, a second shift of 0 drawn again", L919Sm10PairOfNrs,
       Draws({{2, 30, 3}, {2, 30, 12}, {2, 5, 2}, {2, 5, 4}, {2, 5, 5}, {1, 2, 1}}),
       "I think of a pair of numbers. If I add 21 to the first number, I get 2 times the second. "
       "If I add 3 to the second number, I get 5 times the first. What are the numbers?",
       "3, 12"},
      {"shift makes twice, after refused passes", L919Sm14TwoNrs5,
       Draws({{4, 50, 10},
              {4, 50, 20},
              {4, 50, 16},
              {4, 50, 10},
              {2, 12, 3},
              {1, 2, 2},
              {4, 50, 16},
              {4, 50, 10},
              {2, 12, 4},
              {1, 2, 2},
              {1, 3, 1}}),
       "The sum of two numbers is 26. If 4 is added to the first number, the result is equal to "
       "twice the second number. What are the numbers?",
       "16, 10"},
      {"shift subtracted from the larger", L919Sm14TwoNrs5,
       Draws({{4, 50, 22}, {4, 50, 4}, {2, 12, 2}, {1, 2, 1}, {1, 3, 2}}),
       "The sum of two numbers is 26. If 2 is subtracted from the larger number, the result is "
       "equal to 5 times the smaller number. Find the numbers.",
       "22, 4"},
      {"difference and a multiple", L919Sm14TwoNrs5,
       Draws({{4, 50, 20}, {4, 50, 4}, {2, 12, 4}, {1, 2, 2}, {1, 3, 3}}),
       "The difference between two numbers is 16. If 4 is added to the first number, the result is "
       "equal to 6 times the second number. Find the numbers.",
       "20, 4"},
      {"five-sixths", L919Sm02TwoNrs2, Draws({{5, 50, 5}, {2, 7, 6}, {1, 3, 1}}),
       "The sum of two numbers is 11. If one number is five-sixths of the other, find the two "
       "numbers.",
       "5, 6"},
      {"one-seventh, the larger", L919Sm02TwoNrs2, Draws({{5, 50, 49}, {2, 7, 7}, {1, 3, 3}}),
       "The sum of two numbers is 392. One number is one-seventh of the other. What is the larger "
       "number?",
       "Larger number: 343"},
      {"four-fifths, the smaller", L919Sm02TwoNrs2, Draws({{5, 50, 12}, {2, 7, 5}, {1, 3, 2}}),
       "The sum of two numbers is 27. If one number is four-fifths of the other, what is the "
       "smaller number?",
       "Smaller number: 12"},
      {"fractions of sum and difference, refused pairs", L919Sm04TwoNrs4,
       Draws({{5, 100, 5},
              {5, 100, 6},
              {5, 100, 5},
              {5, 100, 8},
              {5, 100, 9},
              {5, 100, 5},
              {1, 2, 1},
              {1, 2, 1}}),
       "If half of the sum of two numbers is 7 and three-quarters of their difference is 3, find "
       "the two numbers.",
       "9, 5"},
      {"fractions of difference first, fifths and thirds", L919Sm04TwoNrs4,
       Draws({{5, 100, 20}, {5, 100, 5}, {1, 4, 2}, {1, 2, 2}, {1, 2, 2}}),
       "Given that one-third of the difference of two numbers is 5, and three-fifths of their sum "
       "is 15, find the numbers.",
       "20, 5"},
      {"share money, grouped total", L919Sm13ShareMoney,
       Draws({{80, 1000, 1000}, {3, 11, 5}, {2, 3, 3}, {1, 2, 1}}),
       "A sum of $1,000 is to be divided between two people such that one-third of one share is "
       "equal to half of the other share. How much will each receive?",
       "$600, $400"},
      {"share money, three parts restart", L919Sm13ShareMoney,
       Draws({{80, 1000, 90},
              {3, 11, 3},
              {80, 1000, 401},
              {3, 11, 8},
              {2, 6, 6},
              {80, 1000, 400},
              {3, 11, 8},
              {2, 6, 6},
              {1, 2, 2}}),
       "$400 is to be divided between two people such that one share is one-third of the other. "
       "How much will each receive?",
       "$300, $100"},
      {"share money, one-ninth", L919Sm13ShareMoney,
       Draws({{80, 1000, 990}, {3, 11, 11}, {2, 9, 9}, {1, 2, 1}}),
       "A sum of $990 is to be divided between two people such that one-ninth of one share is "
       "equal to half of the other share. How much will each receive?",
       "$810, $180"},
      {"ages, multiples then and later", L919Sm05Ages,
       Draws({{1, 2, 1},
              {1, 2, 2},
              {3, 21, 8},
              {17, 36, 24},
              {1, 7, 3},
              {1, 10, 4},
              {3, 21, 8},
              {17, 36, 24},
              {1, 7, 4},
              {1, 10, 4},
              {1, 2, 1}}),
       "4 years ago, a father was 7 times as old as his son. In 4 years' time, he will be 3 times "
       "as "
       "old as his son. How old are they now?",
       "Father 32 yr, son 8 yr"},
      {"ages, later first", L919Sm05Ages,
       Draws({{1, 2, 2}, {1, 2, 1}, {3, 21, 8}, {17, 36, 24}, {1, 7, 4}, {1, 10, 4}, {1, 2, 2}}),
       "In 4 years' time, a mother will be 3 times as old as her daughter. 4 years ago, she was 7 "
       "times as old as her daughter. Find their present ages.",
       "Mother 32 yr, daughter 8 yr"},
      {"age at birth, a man", L919Sm19Ages3, Draws({{1, 2, 1}, {1, 2, 1}, {2, 20, 12}, {2, 10, 3}}),
       "A man was 24 years old when his son was born. He is now 3 times as old as his son. What "
       "are "
       "their present ages?",
       "Man 36 yr, son 12 yr"},
      {"age gap and sum later", L919Sm20Ages5,
       Draws({{1, 2, 1}, {1, 2, 1}, {4, 28, 15}, {18, 43, 25}, {2, 13, 3}, {1, 2, 1}}),
       "A girl is now 25 years younger than her father. In 3 years' time, the sum of their ages "
       "will be 55. How old are they now?",
       "Father 37 yr, girl 12 yr"},
      {"chairs and stools, a proportional purchase refused", L919Sm06CostOfItems,
       Draws({{1, 5, 1},
              {15, 60, 35},
              {5, 20, 12},
              {2, 12, 2},
              {2, 12, 3},
              {2, 12, 2},
              {2, 12, 3},
              {2, 12, 4},
              {2, 12, 5},
              {1, 2, 1}}),
       "2 chairs and 3 stools cost $106 while 4 chairs and 5 stools cost $200. Find the cost of "
       "each "
       "item.",
       "Chair $35, Stool $12"},
      {"radio sets, grouped totals", L919Sm06CostOfItems,
       Draws({{1, 5, 3},
              {10, 100, 100},
              {30, 120, 120},
              {2, 12, 12},
              {2, 12, 12},
              {2, 12, 12},
              {2, 12, 11},
              {1, 2, 2}}),
       "The cost of 12 radio sets and 12 CD players is $2,640 while the cost of 12 radio sets and "
       "11 "
       "CD players is $2,520. Find the cost of each item.",
       "Radio $100, CD player $120"},
      {"fruits, a whole price beside tenths", L919Sm07CostOfFruits,
       Draws({{1, 5, 1},
              {2, 12, 5},
              {2, 12, 10},
              {2, 12, 2},
              {2, 12, 2},
              {2, 12, 3},
              {2, 12, 4},
              {1, 2, 1}}),
       "2 apples and 2 oranges cost $3 while 3 apples and 4 oranges cost $5.50. What is the cost "
       "of "
       "each fruit?",
       "Apple $0.50, Orange $1"},
      {"fruits, a whole total of tenths is whole", L919Sm07CostOfFruits,
       Draws({{1, 5, 1},
              {2, 12, 2},
              {2, 12, 2},
              {2, 12, 3},
              {2, 12, 12},
              {2, 12, 5},
              {2, 12, 7},
              {1, 2, 2}}),
       "The cost of 3 apples and 12 oranges is $3 while the cost of 5 apples and 7 oranges is "
       "$2.40. Find the cost of each fruit.",
       "Apple $0.20, Orange $0.20"},
      {"durians and mangosteens, both named in full", L919Sm07CostOfFruits,
       Draws({{1, 5, 5},
              {10, 120, 15},
              {2, 8, 5},
              {2, 12, 2},
              {2, 12, 3},
              {2, 12, 4},
              {2, 12, 5},
              {1, 2, 1}}),
       "2 durians and 3 mangosteens cost $4.50 while 4 durians and 5 mangosteens cost $8.50. What "
       "is the cost of each fruit?",
       "Durian $1.50, Mangosteen $0.50"},
      {"books at tenths, a whole total", L919Sm17CostOfBooks,
       Draws({{1, 8, 1}, {1, 8, 6}, {11, 100, 12}, {11, 100, 23}, {1, 2, 1}}),
       "A man bought 7 books. Some cost $1.20 each and the others cost $2.30 each.  He spent a "
       "total of $15. How many books of each type did he buy?",
       "$1.20 bk 1, $2.30 bk 6"},
      {"books at tenths, refused draws", L919Sm17CostOfBooks,
       Draws({{1, 8, 2},
              {1, 8, 2},
              {1, 8, 3},
              {1, 8, 5},
              {11, 100, 40},
              {11, 100, 40},
              {11, 100, 25},
              {11, 100, 40},
              {1, 2, 2}}),
       "A man bought 8 books. Some cost $2.50 each and the others cost $4 each.  He spent a total "
       "of $27.50. How many of each type did he buy?",
       "$2.50 bk 3, $4 bk 5"},
      {"two-digit number, sum and difference", L919Sm08TwoDigitNr,
       Draws({{1, 9, 4}, {1, 9, 4}, {1, 9, 2}, {1, 9, 7}, {1, 3, 1}}),
       "When a two-digit number is added to the number with its digits reversed, the result is 99. "
       "If the number is subtracted from the number with the digits reversed, the result is 45. "
       "Find the original number.",
       "27"},
      {"two-digit number, tens digit greater", L919Sm08TwoDigitNr,
       Draws({{1, 9, 7}, {1, 9, 2}, {1, 3, 2}}),
       "When a two-digit number is added to the number with its digits reversed, the result is 99. "
       "The tens digit is greater than the units digit by 5. Find the original number.",
       "72"},
      {"two-digit number, tens digit first", L919Sm08TwoDigitNr,
       Draws({{1, 9, 2}, {1, 9, 7}, {1, 3, 2}, {1, 2, 2}}),
       "The tens digit of a two-digit number is less than the units digit by 5. When the two-digit "
       "number is added to the number with its digits reversed, the result is 99. Find the "
       "original "
       "number.",
       "27"},
      {"two-digit number, sum of digits", L919Sm08TwoDigitNr,
       Draws({{1, 9, 7}, {1, 9, 2}, {1, 3, 3}, {1, 2, 1}}),
       "The sum of the digits of a two-digit number is 9. When the number with the digits reversed "
       "is subtracted from the original number, the result is 45. Find the original number.",
       "72"},
      {"fraction, changes by one and five after refused passes", L919Sm09Fraction,
       Draws({{3, 12, 4},
              {6, 19, 6},
              {3, 12, 4},
              {6, 19, 7},
              {1, 5, 1},
              {1, 2, 2},
              {3, 12, 3},
              {6, 19, 7},
              {1, 5, 1},
              {1, 2, 2},
              {1, 5, 1},
              {1, 5, 5},
              {1, 2, 1}}),
       "When one is added to both the numerator and the denominator of a fraction, it becomes "
       "half. "
       "If 5 is added to both the numerator and the denominator, it becomes two-thirds. Find the "
       "fraction.",
       "3/7"},
      {"fraction, a subtraction", L919Sm09Fraction,
       Draws({{3, 12, 5}, {6, 19, 8}, {1, 5, 2}, {1, 2, 1}, {1, 5, 1}, {1, 2, 2}, {1, 2, 2}}),
       "A fraction becomes half when 2 is subtracted from both the numerator and the denominator. "
       "It "
       "becomes two-thirds if one is added to both the numerator and the denominator. Find the "
       "fraction.",
       "5/8"},
      {"fraction from the sum of its terms", L919Sm11Fraction2,
       Draws({{3, 12, 9}, {6, 19, 6}, {3, 12, 5}, {6, 19, 6}, {1, 5, 1}, {1, 2, 1}}),
       "The sum of the numerator and denominator of a fraction is 11. If 1 is added to the "
       "numerator, the fraction becomes 1. Find the fraction.",
       "5/6"},
      {"fraction kept as drawn", L919Sm11Fraction2,
       Draws({{3, 12, 3}, {6, 19, 6}, {1, 5, 2}, {1, 2, 2}}),
       "The sum of the numerator and denominator of a fraction is 9. If I add 9 to the numerator, "
       "the fraction becomes 2. What is the fraction?",
       "3/6"},
      {"equilateral triangle in x and y", L919Sm12EquilTriangles,
       Draws({{1, 12, 3}, {2, 10, 4}, {5, 20, 11}, {2, 5, 2}, {1, 5, 2}, {1, 4, 1}, {1, 3, 1}}),
       "The three sides of an equilateral triangle are 2x + 5, x + 2y and 15 - y. Find its "
       "perimeter.",
       "Per. 33"},
      {"equilateral triangle, the side", L919Sm12EquilTriangles,
       Draws({{1, 12, 3}, {2, 10, 4}, {5, 20, 11}, {2, 5, 2}, {1, 5, 2}, {1, 4, 1}, {1, 3, 2}}),
       "The sides of an equilateral triangle are x + 2y, 2x + 5 and 15 - y. Find the length of its "
       "sides.",
       "Length 11"},
      {"square, negative constants", L919Sm12EquilTriangles,
       Draws({{1, 12, 12}, {2, 10, 10}, {5, 20, 5}, {2, 5, 5}, {1, 5, 5}, {1, 4, 4}, {1, 3, 3}}),
       "ABCD is a square in which AB = 45 - 4y, BC = x + 5y - 57 and CD = 5x - 55. Find its "
       "perimeter.",
       "Per. 20"},
      {"rectangle, length form after redraws", L919Sm15PerRect,
       Draws({{3, 20, 5},
              {3, 9, 3},
              {2, 8, 3},
              {3, 9, 3},
              {2, 8, 2},
              {3, 20, 6},
              {3, 9, 4},
              {2, 8, 3},
              {1, 2, 1}}),
       "Three times the length of a rectangle is 4 times its width. Its perimeter is 28. Find the "
       "dimensions of the rectangle.",
       "Length 8, Width 6"},
      {"rectangle, breadth form", L919Sm15PerRect,
       Draws({{3, 20, 8}, {3, 9, 3}, {2, 8, 4}, {1, 2, 2}}),
       "Four times the breadth of a rectangle is 3 times its length. Its perimeter is 28. Find the "
       "length and breadth of the rectangle.",
       "Length 8, breadth 6"},
      {"right-angled, equal angles drawn again", L919Sm16Triangle,
       Draws({{1, 3, 1}, {5, 85, 45}, {5, 85, 50}, {1, 2, 1}}),
       "One of the acute angles of a right-angled triangle is 10° larger than the other. Find the "
       "size of each acute angle.",
       "50, 40"},
      {"triangle ABC, equal angles B and C drawn again", L919Sm16Triangle,
       Draws({{1, 3, 2}, {30, 120, 80}, {10, 90, 50}, {10, 90, 60}, {1, 2, 2}}),
       "ABC is a triangle in which angle A = 80° and angle B is larger than angle C by 20°. Find "
       "the sizes of angle B and angle C.",
       "B 60°, C 40°"},
      {"triangle ABC, B and C trade names", L919Sm16Triangle,
       Draws({{1, 3, 2}, {30, 120, 70}, {10, 100, 40}, {1, 2, 1}}),
       "In triangle ABC, angle A = 70°. Angle B is larger than angle C by 30°. Find the sizes of "
       "angle B and angle C.",
       "B 70°, C 40°"},
      {"triangle ABC, second phrasing", L919Sm16Triangle,
       Draws({{1, 3, 3}, {30, 120, 30}, {10, 140, 100}, {1, 2, 2}}),
       "ABC is a triangle in which angle A = 30° and angle B is larger than angle C by 50°. Find "
       "the sizes of angle B and angle C.",
       "B 100°, C 50°"},
      {"speeds, proportional times refused", L919Sm18Speed,
       Draws({{1, 6, 5},
              {8, 20, 12},
              {1, 4, 1},
              {1, 5, 1},
              {1, 4, 2},
              {1, 5, 2},
              {1, 4, 2},
              {1, 5, 1},
              {1, 4, 1},
              {1, 5, 3},
              {1, 2, 1}}),
       "A man walked for 2 hours and cycled for 1 hour. The total distance covered is 22 km. Later "
       "he walked for 1 h and cycled for 3 h, covering 41 km. Find his speeds for walking and "
       "cycling.",
       "W 5 km/h, C 12 km/h"},
      {"speeds, second phrasing", L919Sm18Speed,
       Draws({{1, 6, 5}, {8, 20, 12}, {1, 4, 2}, {1, 5, 1}, {1, 4, 1}, {1, 5, 3}, {1, 2, 2}}),
       "A man travelled for 22 km by walking for 2 h and cycling for 1 h. Later he walked for 1 h "
       "and cycled for 3 h, covering 41 km. Find his speeds for walking and cycling.",
       "W 5 km/h, C 12 km/h"},

      // Quadratic equations.
      {"number and its square", L919Qe01NrNSquare, Draws({{2, 12, 2}, {1, 3, 1}}),
       "The sum of a number and its square is 6. Find the number.", "2 or -3"},
      {"smaller than its square", L919Qe01NrNSquare, Draws({{2, 12, 12}, {1, 3, 3}}),
       "A number is smaller than its square by 132. Find the number.", "12 or -11"},
      {"sum of squares, the smaller made negative", L919Qe02SumOfSquares,
       Draws({{2, 12, 5}, {2, 12, 5}, {2, 12, 7}, {2, 12, 3}, {1, 2, 1}, {1, 2, 1}}),
       "The sum of two numbers is 4. The sum of their squares is 58. Find the numbers.", "7, -3"},
      {"sum of squares, the larger stays", L919Qe02SumOfSquares,
       Draws({{2, 12, 3}, {2, 12, 7}, {1, 2, 1}, {1, 2, 2}}),
       "The sum of two numbers is 10. The sum of the squares of the numbers is 58. Find the "
       "numbers.",
       "3, 7"},
      {"product, the smaller", L919Qe03ProdOfNrs,
       Draws({{2, 12, 5}, {2, 12, 8}, {1, 2, 2}, {1, 2, 1}}),
       "The difference between two numbers is 3. The product of the numbers is 40. Find the "
       "smaller "
       "number.",
       "5 or -8"},
      {"product negative, the larger", L919Qe03ProdOfNrs,
       Draws({{2, 12, 8}, {2, 12, 5}, {1, 2, 1}, {1, 2, 2}}),
       "The product of two numbers is -40. The difference between the numbers is 13. Find the "
       "larger "
       "number.",
       "8 or 5"},
      {"square plus a number, a pair refused", L919Qe04SqOfNr,
       Draws({{2, 12, 4}, {1, 80, 13}, {2, 12, 4}, {1, 80, 12}}),
       "When 12 is added to the square of a number, the result is equal to 7 times the number. "
       "Find "
       "the number.",
       "4 or 3"},
      {"square plus a number, equal roots", L919Qe04SqOfNr, Draws({{2, 12, 6}, {1, 80, 36}}),
       "When 36 is added to the square of a number, the result is equal to 12 times the number. "
       "Find the number.",
       "6"},
      {"square smaller than a multiple", L919Qe05SqOfNr2,
       Draws({{2, 12, 3}, {2, 20, 3}, {2, 12, 3}, {2, 20, 10}}),
       "The square of a number is smaller than 10 times the number by 21. Find the number.",
       "3 or 7"},
      {"square greater than a multiple", L919Qe05SqOfNr2, Draws({{2, 12, 7}, {2, 20, 4}}),
       "The square of a number is greater than 4 times the number by 21. Find the number.",
       "7 or -3"},
      {"square, equal roots", L919Qe05SqOfNr2, Draws({{2, 12, 5}, {2, 20, 10}}),
       "The square of a number is smaller than 10 times the number by 25. Find the number.", "5"},
      {"think, add and multiply", L919Qe06ThinkOfNr, Draws({{1, 2, 1}, {2, 12, 5}, {1, 12, 3}}),
       "I think of a number, add 3 to it, then multiply the sum by the original number. The result "
       "is 40. Find the number.",
       "5 or -8"},
      {"think, subtract after a refused pair", L919Qe06ThinkOfNr,
       Draws({{1, 2, 2}, {2, 12, 3}, {1, 12, 5}, {2, 12, 7}, {1, 12, 3}}),
       "I think of a number, subtract 3 from it, then multiply the result by the original number. "
       "The final result is 28. Find the number.",
       "7 or -4"},
      {"consecutive odd squares", L919Qe07SqConsNrs, Draws({{1, 2, 1}, {1, 11, 2}, {1, 11, 1}}),
       "The sum of the squares of two consecutive positive odd numbers is 10. Find the numbers.",
       "1, 3"},
      {"consecutive even squares", L919Qe07SqConsNrs, Draws({{1, 2, 2}, {1, 11, 10}}),
       "The sum of the squares of two consecutive positive even numbers is 244. Find the numbers.",
       "10, 12"},
      {"ages, product years ago", L919Qe08Ages,
       Draws({{1, 2, 2}, {1, 2, 1}, {3, 28, 10}, {2, 10, 4}, {1, 8, 5}}),
       "A mother is now 4 times as old as her daughter. 5 years ago, the product of their ages was "
       "175. Find their present ages.",
       "Mother 40 yr, daughter 10 yr"},
      {"ages, product in years", L919Qe09Ages2,
       Draws({{1, 3, 1}, {1, 10, 4}, {2, 8, 3}, {1, 8, 2}}),
       "May's age is now 3 times Sue's age. In 2 years' time, the product of their ages will be "
       "84. "
       "Find their present ages.",
       "Sue 4 yr, May 12 yr"},
      {"ages, product in one year", L919Qe09Ages2,
       Draws({{1, 3, 2}, {1, 10, 10}, {2, 8, 2}, {1, 8, 1}, {1, 10, 2}, {2, 8, 2}, {1, 8, 1}}),
       "Joe's age is now 2 times Tim's age. In 1 year's time, the product of their ages will be "
       "15. "
       "What are their present ages?",
       "Tim 2 yr, Joe 4 yr"},
      {"rectangle from area", L919Qe10PerAreaRect, Draws({{2, 10, 2}, {1, 6, 1}, {1, 2, 1}}),
       "The length of a rectangle is 1 cm longer than its breadth. Its area is 6 cm^2. Find the "
       "dimensions of the rectangle.",
       "L 3 cm, B 2 cm"},
      {"rectangle from area, the breadth", L919Qe10PerAreaRect,
       Draws({{2, 10, 2}, {1, 6, 1}, {1, 2, 2}}),
       "The breadth of a rectangle is 1 cm shorter than its length. Its area is 6 cm^2. Find its "
       "breadth.",
       "Breadth 2 cm"},
      {"rectangle from perimeter and area", L919Qe14PerAreaRect2,
       Draws({{2, 10, 10}, {1, 6, 6}, {1, 2, 1}}),
       "The perimeter of a rectangle is 52 cm and its area is 160 cm^2. Find the dimensions of the "
       "rectangle.",
       "L 16 cm, B 10 cm"},
      {"rectangle from area and perimeter", L919Qe14PerAreaRect2,
       Draws({{2, 10, 10}, {1, 6, 6}, {1, 2, 2}}),
       "The area of a rectangle is 160 cm^2. Its perimeter is 52 cm. Find the length and breadth "
       "of "
       "the rectangle.",
       "L 16 cm, B 10 cm"},
      {"path round a lawn, a wide path refused", L919Qe15PathOfRect,
       Draws({{3, 10, 3}, {1, 6, 2}, {1, 5, 4}, {3, 10, 3}, {1, 6, 1}, {1, 5, 1}, {1, 2, 1}}),
       "A rectangular lawn 4 m by 3 m has a path of uniform width around it. Find the width of "
       "the path if its area is 18 m^2.",
       "1 m"},
      {"path round a lawn, largest", L919Qe15PathOfRect,
       Draws({{3, 10, 10}, {1, 6, 6}, {1, 5, 5}, {1, 2, 2}}),
       "A path of uniform width, with an area of 360 m^2, surrounds a rectangular lawn 16 m by 10 "
       "m. "
       "Find the width of the path.",
       "5 m"},
      {"speed, ten minutes lost to rounding is drawn again", L919Qe11Speed,
       Draws({{1, 2, 1}, {8, 30, 8}, {3, 9, 3}, {1, 10, 2}, {8, 30, 9}, {3, 9, 3}, {1, 10, 6}}),
       "A man travels a distance of 90 km at a certain speed. He finds that if he increases the "
       "speed by 6 km/h, he could save 30 minutes on the journey. Find the original speed.",
       "30 km/h"},
      {"speed, one hour longer", L919Qe11Speed,
       Draws({{1, 2, 2}, {8, 30, 30}, {3, 9, 6}, {1, 10, 10}}),
       "A man travels a distance of 300 km at a certain speed. He finds that if he decreased the "
       "speed by 10 km/h, he would take 1 hour longer for the journey. Find the original speed.",
       "60 km/h"},
      {"wages, a wage difference not whole refused", L919Qe12Wages,
       Draws({{1, 2, 1}, {2, 10, 3}, {2, 20, 7}, {1, 10, 1}, {2, 10, 2}, {2, 20, 4}, {1, 10, 2}}),
       "A's daily wage is $10 more than B's daily wage. A worked 2 days less than B and each of "
       "them "
       "earned $120. Find the number of days A worked.",
       "4 days"},
      {"wages, grouped earnings and one day", L919Qe12Wages,
       Draws({{1, 2, 2}, {2, 10, 10}, {2, 20, 10}, {1, 10, 1}}),
       "A's daily wage is $10 less than B's daily wage. B worked 1 day less than A and they each "
       "earned $1,100. Find the number of days A worked.",
       "11 days"},
      {"articles, price increased", L919Qe13CostOfGoods,
       Draws({{1, 2, 1}, {8, 20, 10}, {5, 20, 12}, {1, 3, 2}}),
       "A man bought a certain number of articles for $120. If the price per article were "
       "increased by $2, he would get 2 articles less. Find the original price per article.",
       "$10"},
      {"articles, twelve more refused, one more", L919Qe13CostOfGoods,
       Draws({{1, 2, 2}, {8, 20, 8}, {5, 20, 20}, {1, 3, 3}, {8, 20, 10}, {5, 20, 9}, {1, 3, 1}}),
       "A man bought a certain number of articles for $90. If the price per article were "
       "decreased by $1, he would get 1 article more. Find the original price per article.",
       "$10"},
  };
  // The reference stays valid until the program ends, so callers need no copy. The last row is a
  // good model for a new one with a refusal: price 8, count 20 and a cut of 3 turn $160 into 32
  // articles, 12 more than before, and are refused. Price 10, count 9 and a cut of 1 turn $90 into
  // 10 articles, which is 1 more, and the question then says "1 article" in the singular.
  return examples;
}

// Adds nothing to the base fixture but a name for the group of tests. The rows of Examples() name
// no symbol or separators of their own, yet expect texts such as "$1,000" and "$2.40", so they
// rest on the "$", the point and the comma that the fixture puts in force. A change of those
// defaults would show up here as wrong texts, not as wrong arithmetic.
class WorkedExamples : public WordEquationsTest {};

// Expected texts are written out in full, so details beyond the arithmetic count too. The book
// rows keep two blanks before "He spent", an exception the invariants allow for as well. Singulars
// are spelled out, as in "1 year younger", "1 hour longer" and "In 1 year's time". The order of an
// answer follows the draws: with 30 and then 50 drawn, the sum and difference row gives "30, 50",
// and with 50 and then 30 it gives "50, 30", though the sum 80 and the difference 20 are the same.
TEST_F(WorkedExamples, ScriptedDrawsGiveTheExampleTexts) {
  // Rows of one member stand together and often share their numbers, so that a pair shows what one
  // draw decides. With 12, 5 and 3 drawn, the thinking problem gives (12 - 5) x 3 = 21 when the
  // last draw is 1 and (12 + 5) x 3 = 51 when it is 2. Other rows show a check at work: in the
  // shift problem 16 + 3 = 19 is no multiple of 10, so the numbers are drawn again, and 16 + 4 =
  // 20 gives "twice the second number".
  for (const Example& ex : Examples()) {
    // All rows fail at the same source line, so the name is what tells them apart in the output.
    // The trace lasts for one turn of the loop and therefore never labels the next row. A name
    // works best when it says which branch or refusal the row is there for, as "a first shift of 0
    // drawn again" does: 6 is already 2 x 3, so the multiple 2 would ask to add 0, and 3 is drawn
    // instead, where 6 + 3 = 9 = 3 x 3.
    SCOPED_TRACE(ex.name);
    // Takes the row as a whole; the test below uses the form with separate parts. The loop does
    // not look at the outcome, so a failing row does not keep the later ones from running. For the
    // quadratic rows the expected answer holds both roots with the drawn one first: for 4 and 12,
    // 4 x 4 + 12 = 28 = 7 x 4, the other root is 12 / 4 = 3, and the text is "4 or 3". When both
    // roots agree, as for 6 and 36, where 36 / 6 = 6, the answer states the number once.
    ExpectWorkedExample(ex);
  }
}

// Repeats problems from Examples() under other money settings, so that a difference in the text
// comes from the setting alone. The sharing and the fruit problem use the very draws of their rows
// above, and the chairs use theirs without the refused purchase. Between them the three rows cover
// a symbol of several characters, no symbol at all, and a comma before the decimals.
TEST_F(WorkedExamples, MoneyTakesTheSymbolAsTypedOrNone) {
  // A row type of its own, because the rows of Examples() have no place for a currency symbol. The
  // fields from make onwards are the four that ExpectWorkedExample takes, in that order, while
  // name and symbol serve the loop, which prepares the settings before the member runs.
  struct Row {
    // More than a label here: the loop switches the separators for a name that starts with
    // "comma". Renaming that row would leave the point in force, and the member would then not be
    // asked for "$5,50" at all. A new row that needs the comma has to start its name the same way.
    const char* name;
    // Held as UTF-8 bytes: "RM€" is five bytes but three characters, which is why the loop decodes
    // it rather than taking it byte by byte. An empty string is a valid value and means that
    // amounts stand alone, as in "cost 106", with no blank or mark left where the symbol would be.
    const char* symbol;
    // A member has no parameters and no result. What it needs comes from the random draws and from
    // settings such as Module1::CurrSymbol, and what it makes goes back into Module1. That is why
    // this test must put the settings in place before the call and cannot pass them along with it.
    void (*make)();
    // The script has to run down to the choice of phrasing. For the sharing problem, {1, 5, 2}
    // picks Ah Tee and Ali, {2, 50, 15} the smaller share, {2, 10, 2} the multiple and {1, 2, 2}
    // the second wording, "Ali gets twice as much". The total is not drawn but follows as 15 + 2 x
    // 15 = 45. With 1 as the last value the wording would be the conditional one seen in the Lily
    // and Susan row.
    Script draws;
    // The symbol belongs to amounts and not to counts, so "2 chairs and 3 stools" reads the same
    // with any symbol, while the totals change. Those totals come from the drawn prices 35 and 12:
    // 2 x 35 + 3 x 12 = 106 and 4 x 35 + 5 x 12 = 200. When draws are changed, the totals in this
    // text must be worked out again by hand, as the test does not derive them.
    const char* question;
    // In "Apple $0,50, Orange $1" the comma has two roles: the first stands before the decimals
    // and follows the separator in force, the second parts the two items and stays a comma under
    // any setting. The blank behind it tells them apart, also for Numbers, which joins digits to a
    // separator only when another digit follows directly.
    const char* answer;
  };
  // A vector of full rows, because the scripts differ in length, from four triples for the sharing
  // to eight for the chairs and the fruits. The fruit prices are drawn in tenths, 5 and 10. Two of
  // each make 30 tenths, written "$3" without decimals, and three apples with four oranges make 15
  // + 40 = 55 tenths, written "$5,50". One row thus shows that the comma appears where there are
  // decimals and that whole amounts stay free of them.
  const std::vector<Row> rows = {
      {"several characters", "RM€", L919Sp10Money1,
       Draws({{1, 5, 2}, {2, 50, 15}, {2, 10, 2}, {1, 2, 2}}),
       "Ah Tee and Ali share RM€45 between themselves. Ali gets twice as much as Ah Tee. How much "
       "does each person get?",
       "Ah Tee RM€15, Ali RM€30"},
      {"empty symbol", "", L919Sm06CostOfItems,
       Draws({{1, 5, 1},
              {15, 60, 35},
              {5, 20, 12},
              {2, 12, 2},
              {2, 12, 3},
              {2, 12, 4},
              {2, 12, 5},
              {1, 2, 1}}),
       "2 chairs and 3 stools cost 106 while 4 chairs and 5 stools cost 200. Find the cost of each "
       "item.",
       "Chair 35, Stool 12"},
      {"comma as decimal separator", "$", L919Sm07CostOfFruits,
       Draws({{1, 5, 1},
              {2, 12, 5},
              {2, 12, 10},
              {2, 12, 2},
              {2, 12, 2},
              {2, 12, 3},
              {2, 12, 4},
              {1, 2, 1}}),
       "2 apples and 2 oranges cost $3 while 3 apples and 4 oranges cost $5,50. What is the cost "
       "of each fruit?",
       "Apple $0,50, Orange $1"},
  };
  // The order inside the loop matters: symbol and separators first, the member last, because it
  // writes its money while it runs. Nothing in the loop sets the separators back, so the comma row
  // stands at the end. A row added after it would run with the comma as well, unless the loop sets
  // the separators for that row too.
  for (const Row& row : rows) {
    // Names the setting under test, since the three rows share their assertions. It comes before
    // the settings are changed, so that a failure raised on the way is labelled with the row as
    // well.
    SCOPED_TRACE(row.name);
    // Assigned for each row, "$" included: the fixture starts with that symbol, but by the time
    // the comma row is reached the row before has left it empty. Without the assignment the apples
    // would be expected at "$0,50" and written as "0,50".
    Module1::CurrSymbol = QString::fromUtf8(row.symbol);
    // Both separators change together. With a comma before the decimals and still a comma between
    // groups, an amount such as "1,000" could be read either way, so the group separator becomes
    // the point. The first two rows keep the separators of the fixture; their amounts, 15 to 200,
    // are whole and below a thousand and so show neither of the two.
    if (QString(row.name).startsWith("comma")) UseSeparators(",", ".");
    // Passes the parts one by one, since a Row is not an Example. The texts are compared with what
    // the member writes under the settings just made, so a mismatch here, while the matching row
    // of Examples() still passes, points to the handling of symbol or separators and not to the
    // arithmetic of the problem.
    ExpectWorkedExample(row.make, row.draws, row.question, row.answer);
  }
}

}  // namespace
