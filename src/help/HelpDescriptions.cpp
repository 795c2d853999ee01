/*
 * Holds the help texts for topics 1 to 31 and finds those that suit a topic, a type and a menu
 * row. SplittingRow first reduces three menu positions to the one that matters for the topic. With
 * that row in the key, FindDescription returns the first matching row of the joined table, and
 * SharedLinesApply tells whether an extra entry belongs to the same key. Both tables are built on
 * first use and stay unchanged afterwards. The row constants, the topics in SplittingMenuOf and
 * the table rows have to agree.
 */
#include "help/HelpDescriptions.h"

namespace help {

namespace {

// Rows of a type split by the level menu.
constexpr int kAverage = 0;
// Easy is 1 and Average 0, against the order in which the table lists them. SplittingRow returns
// one of the two for a topic split by level, and FindDescription compares that number with the row
// of a description.
constexpr int kEasy = 1;
// Rows of the Fractions level menu.
constexpr int kAdvanced = 0;
// The same number as kEasy but from another menu: row 1 means Easy in topic 15 and Average in
// topic 11. A row number has a meaning only together with its topic.
constexpr int kAverageFractions = 1;
// SplittingRow passes the fractions row on unchanged, so this number has to equal the row's
// position in the menu; no step in between would absorb a reordering.
constexpr int kEasyFractions = 2;
// Under this row the types of topic 11 are no longer kinds of calculation: type 2 reduces
// fractions, type 3 turns improper fractions into mixed numbers and type 4 does the reverse.
constexpr int kBasic = 3;

// Closes types 1 and 2 of topics 5 and 9. Those rows set the size back to 12 just before it,
// because their stacked fractions leave it at 10.
constexpr const char* kExcludeFractions = "You can choose to exclude those with fractions.";
// Used by every row of topics 19 to 21. Each row gives the note its own vertical position, 56, 72
// or 88, so a reworded paragraph above it can call for a new number there.
constexpr const char* kCurrencyNote = "The currency symbol can be changed on the fly for any sum.";
// The grouping of digits in word problems follows the system's locale.
constexpr const char* kThousandsNote =
    "The thousands separator can be changed in the system's region settings.";
// Used for the circle types of topics 22 and 23 and for the mixed type of topic 23, at 88 each
// time. Topic 31 does not use it: its wording about calculators depends on the type and comes from
// SharedLinesTable.
constexpr const char* kCalculatorNote = "Use of calculator or mathematical tables may be required.";
// Ends the Easy rows of types 1 and 3 in topics 27 and 28. This note and its Average counterpart
// are all that differs between the two levels there; type 2 has one row for any level and carries
// neither.
constexpr const char* kNoPythagoras = "[No knowledge of Pythagoras' Theorem is required.]";
// Takes the place of kNoPythagoras in the Average rows, at the same position 76, since the
// paragraph above is the same text.
constexpr const char* kWithPythagoras =
    "[Includes problems that require prior knowledge of Pythagoras' Theorem.]";

// Paragraphs that two levels share.
constexpr const char* kWholeAddSub = "Addition and subtraction of whole numbers.";
// The level shows only in the examples drawn below this paragraph. Their divisions come out whole
// at both levels: 1488 ÷ 6 = 248 and 576 ÷ 12 = 48 for Easy, 5172 ÷ 6 = 862 and 9036 ÷ 18 = 502
// for Average.
constexpr const char* kWholeMulDiv = "Multiplication and division of whole numbers.";
// The examples below it mix operations whose order changes the result: 55 ÷ (27 – 22) x 4 is 11 x
// 4 = 44 when worked from left to right, and 110 – 24 ÷ 8 is 110 – 3 = 107.
constexpr const char* kWholeOrder = "Order of calculations of whole numbers.";
// Type 4 gives no sample sums at either level. Below this paragraph stands just the number range,
// kWholeSmall for Easy and kWholeLarge for Average.
constexpr const char* kWholeMisc =
    "Miscellaneous examples involving addition, subtraction, multiplication, division and order "
    "of calculations of whole numbers.";
// Belongs to the Easy rows of types 1 and 4; types 2 and 3 state no range. The limits are plain
// text here, so a change in the numbers that are drawn for the sums has to be repeated by hand.
constexpr const char* kWholeSmall =
    "(Numbers from 12 to 4999, with more sums involving smaller numbers.)";
// Stands in the Average rows of the same two types and at the same positions as kWholeSmall: 72
// below the examples of type 1, 60 in type 4.
constexpr const char* kWholeLarge = "(Numbers from 12 to 99999.)";
// Type 1 of topic 27 at both levels. Keeping one constant means that an edit reaches both rows and
// the levels cannot drift apart.
constexpr const char* kPyramidArea =
    "Word problems for finding the surface areas of pyramids. Also finding an unknown height when "
    "given the surface area.";
// Type 3 of topic 27 at both levels. The note at 76 sits directly under it, so a longer paragraph
// here affects two rows at once.
constexpr const char* kPyramidBoth =
    "Word problems for finding both the surface areas and volumes of pyramids. Includes "
    "calculation of an unknown height or length of the base.";
// Topic 28 is laid out like topic 27, with the same split of types, the same notes and the same
// position 76. The curved surface of a cone follows from its slant height, so that is the unknown
// named here.
constexpr const char* kConeArea =
    "Word problems for finding the surface areas of cones. Also finding an unknown slant height "
    "when given the surface area.";
// Type 3 of topic 28 at both levels. Radius, height and slant height are tied by Pythagoras'
// Theorem, as in 3, 4 and 5, so the note below says whether a sum may need it.
constexpr const char* kConeBoth =
    "Word problems for finding both the surface areas and volumes of cones. Includes calculation "
    "of an unknown height or slant height or radius or diameter of the base.";

// clang-format off
std::vector<Description> Topics1To9() {
  // Each row gives topic, type, menu row, paragraph and a list of drawing steps, empty where the
  // paragraph is enough. A number given to Measure comes back as the last argument of a later
  // Fraction or Draw: in topic 5 type 1 the words before the blanks are measured as 1, and the
  // fraction x over 5 names 1 to land in those blanks. Words changed in such a Draw must be
  // changed in its Measure too. A Measure stands before the next Size, while the size of its own
  // words still holds.
  return {
      // 1 Integers: each type in an Easy and an Average form.
      {1, 1, kEasy, "Limited to sums on addition and subtraction of integers with 2 terms, such as 12 + (-23), 5 - 10, etc.", {}},
      {1, 1, kAverage, "Limited to sums on addition and subtraction of integers with up to 3 terms, such as 5 - 10, 12 - (-23) + 2, etc.", {}},
      {1, 2, kEasy, "Limited to sums on multiplication and division of integers with 2 terms, for example, 2 x (-5), -30 ÷ 6, etc.", {}},
      {1, 2, kAverage, "Limited to sums on multiplication and division of integers with up to 3 terms, for example, 25 ÷ (-5), -30 ÷ 6 x 2, etc.", {}},
      {1, 3, kEasy, "Miscellaneous examples of sums on integers involving all four functions, for example, 7 - 10, -11 x (-3), etc.", {}},
      {1, 3, kAverage, "Miscellaneous examples of sums on integers involving all four functions, including use of brackets, for example, 7 + 10 x 9 - 9, -11 x [(-3) - 7] - 11, etc.", {}},

      // 2 Algebraic Expressions.
      {2, 1, kEasy, "Limited to easy sums on addition and subtraction of up to 3 simple algebraic terms, such as 2a + (-3a), -3d + 4e + 5d, etc.", {}},
      {2, 1, kAverage, "More challenging sums on addition and subtraction of up to 4 simple algebraic terms, including use of brackets, such as 23a + (-3a), 7x - 5x(11y + 6) -8xy, etc.", {}},
      {2, 2, kEasy, "Limited to easy sums on multiplication and division of simple algebraic terms, such as 24c ÷ 3c, 30dg ÷ (-6d) x 4d, etc.", {}},
      {2, 2, kAverage, "More challenging sums on multiplication and division of algebraic terms, such as 24c ÷ 3c,",
       {Raised(10, 3), Draw("-42bc{^3} ÷ (-6c) x 3b, etc.", 0, 46)}},
      {2, 3, kEasy, "Easy miscellaneous examples on simplifying algebraic expressions, including the removal of brackets, for example, 3a -  6  x (-2a) + 4a, 6a +  5  x (-2a), etc.", {}},
      {2, 3, kAverage, "Miscellaneous examples on simplifying algebraic expressions, including the removal of brackets, for example, 15pq + q[6 + 5(11p - 8)], 2[5x - 3(11x - 8y)] - 8y, etc.", {}},

      // 3 Algebraic Expansion.
      {3, 1, kAnyRow, "Limited to sums of the type (x + 2)(x - 5) and (x + 3){^2}.", {}},
      {3, 2, kAnyRow, "Includes sums of the type (x + 3)(2x - 5), (3x - 5){^2},\n 2(x - 2)(x + 7) and (2x + y)(5x - 4y) besides those in the 'Easy' section.", {}},
      {3, 3, kAnyRow, "Miscellaneous examples involving all types of sums on algebraic expansion, including those of the type\n(x + 5)(x{^2} - 3x + 6).", {}},
      {3, 4, kAnyRow, "Sums that can be solved by using the formulas for perfect squares and difference of two squares.",
       {Draw("For example: (10x - 13){^2}, (4x + 13y)(4x - 13y), etc.", 0, 46)}},

      // 4 Algebraic Factors.
      {4, 1, kAnyRow, "Limited to sums in which the coefficient of x{^2} is 1.", {Draw("For example, x{^2} - 11x + 30.", 0, 34)}},
      {4, 2, kAnyRow, "Limited to sums in which the coefficient of x{^2} is 1, 2 or 3.", {Draw("For example, 2x{^2} - 21x - 36.", 0, 34)}},
      {4, 3, kAnyRow, "Miscellaneous examples involving factorisation of all types of trinomials and any expression of the difference of two squares.",
       {Draw("For example, 5x{^2} + 2x - 88, 169x{^2} - 144, etc.", 0, 60)}},
      {4, 4, kAnyRow, "Algebraic expressions that can be factorised by using the formulas for perfect squares and the difference of two squares.",
       {Draw("For example, 25x{^2} - 70x + 49, 81x{^2} - 16, etc.", 0, 60)}},
      {4, 5, kAnyRow, "Algebraic expressions that can be factorised by grouping.",
       {Draw("For example, ax + ay + bx + by, etc.", 0, 34), Draw("For example, 6ax - 5bx - 15by + 18ay, etc.", 0, 50)}},

      // 5 Simple Equations: stacked fractions, each in the run of blanks its line keeps for it or
      // before the line's words, mixed numbers and decimals.
      {5, 1, kAnyRow, "Equations of the type 2x + 5 = 11 and",
       {Draw("equations with fractions such as     - 3 = 8.", 0, 36), Measure(1, "equations with fractions such as  "),
        Size(10), Fraction("x", 0, 31, "5", 0, 41, 1),
        Size(12), Draw(kExcludeFractions, 0, 58)}},
      {5, 2, kAnyRow, "Equations ranging from easy to average difficulty e.g.:",
       {Draw("8x - 3 = 125", 10, 34), Draw("8x + 11 = -7 + 11x", 10, 48), Draw("15 - 8x = 3(11 - 3x)", 10, 62),
        Draw("   - 3 = 8.", 10, 76), Draw("   + 4 = 12.", 13, 99),
        Size(10), Fraction("x", 10, 71, "5", 10, 81), Fraction("5x", 10, 93, "6", 12, 103),
        Size(12), Draw(kExcludeFractions, 0, 118)}},
      {5, 3, kAnyRow, "Includes all the 'Easy' and 'Average' types of equations and more, e.g.:",
       {Draw("5(2x + 7) = 39 - 3(4 - 3x)", 10, 48), Draw("1{.}5x + 4{.}9 = 46{.}3", 10, 62),
        Draw("  (x - 2) = 3", 10, 78), Measure(1, "  (x - 2) = 3"),
        Size(9), Fraction("4", 10, 73, "5", 10, 83), Fraction("1", 10, 73, "5", 10, 83, 1),
        Size(12), Draw("  x -    = 17", 10, 98), Measure(2, "  x - "), Measure(3, "  x -    = 17"),
        Size(9), Fraction("2", 10, 93, "3", 10, 103), Fraction("3", 10, 93, "4", 10, 103, 2), Fraction("1", 10, 93, "4", 10, 103, 3),
        Size(10), Fraction("(2x + 71)", 10, 116, "11", 25, 126), Fraction("(x + 55)", 67, 116, "12", 77, 126),
        Measure(4, "(2x + 71)  "), Size(12), Draw("=", 10, 121, 4)}},

      // 6 Simultaneous Equations: the pair stands after "For example:  ".
      {6, 1, kAnyRow, "Equations ranging from easy to average difficulty.",
       {Draw("For example:  ", 0, 34), Measure(1, "For example:  "), Draw("4x + 5y = -18", 0, 34, 1), Draw("x + 2y = -3", 0, 48, 1)}},
      {6, 2, kAnyRow, "Equations which are more challenging, including those with decimal coefficients.",
       {Draw("For example:  ", 0, 46), Measure(1, "For example:  "), Draw("-0{.}9x + 5y = 54{.}2", 0, 46, 1), Draw("8x + 5y = 161", 0, 62, 1)}},

      // 7 Quadratic Equations.
      {7, 1, kAnyRow, "Limited to equations in which the coefficient of x{^2} is 1. (Solution by factorisation or formula.)",
       {Draw("For example, x{^2} + 10x + 16 = 0.", 0, 46)}},
      {7, 2, kAnyRow, "Limited to equations in which the coefficient of x{^2} is 1, 2 or 3. (Solution by factorisation or formula.)",
       {Draw("For example, 3x{^2} + 2x - 8 = 0.", 0, 46)}},
      {7, 3, kAnyRow, "Equations with the coefficients of x{^2} from 3 to 7.\n(Solution by factorisation or formula.)\n(For sums with the difference of two squares, the coefficient might be higher.)",
       {Draw("For example, 5x{^2} + 74x - 15 = 0.", 0, 70)}},
      {7, 4, kAnyRow, "Quadratic equations that are intended to be solved by formula or by 'completing the square'.",
       {Draw("For example, 85x{^2} + 57x - 35 = 0, 15 + 8x - 22x{^2} = 0, etc.", 0, 46)}},

      // 8 Indices.
      {8, 1, kAnyRow, "Sums involving addition and subtraction of indices.", {Draw("For example, 8y{^2} x 5y{^5} ÷ 2y{^3}.", 0, 46)}},
      {8, 2, kAnyRow, "Sums involving multiplication of indices.", {Draw("For example, 8(2c{^3}d{^5}){^2}.", 0, 46)}},
      {8, 3, kAnyRow, "Miscellaneous sums involving indices.", {Draw("For example, 8(2c{^3}d{^5}){^2} ÷ 2(cd){^4}.", 0, 46)}},

      // 9 Inequalities: fractions in blanks kept for them, as in topic 5, and the signs "or equal" as
      // a sign over an en dash.
      {9, 1, kAnyRow, "Inequalities of the type 2x + 5 < 11 and",
       {Draw("Inequalities with fractions such as     - 3 > 8.", 0, 36), Measure(1, "Inequalities with fractions such as  "),
        Size(10), Fraction("x", 0, 31, "5", 0, 41, 1),
        Size(12), Draw(kExcludeFractions, 0, 58)}},
      {9, 2, kAnyRow, "Inequalities ranging from easy to average difficulty e.g.:",
       {Draw("8x - 3 < 125", 10, 34), Draw("8x + 11 < -7 + 11x", 10, 48), Draw("15 - 8x > 3(11 - 3x)", 10, 62),
        Draw("   - 3 > 8.", 10, 76), Draw("    + 4 > 12.", 10, 99), Measure(1, "   - 3 "), Draw("–", 10, 81, 1),
        Size(10), Fraction("x", 10, 71, "5", 10, 81), Fraction("5x", 10, 93, "6", 12, 103),
        Size(12), Draw(kExcludeFractions, 0, 118)}},
      {9, 3, kAnyRow, "Includes all the 'Easy' and 'Average' types of inequalities and more, e.g.:",
       {Draw("5(2x + 7) < 39 - 3(4 - 3x)", 10, 48), Draw("  (x - 2) < 3", 10, 64), Measure(1, "  (x - 2) < 3"),
        Size(9), Fraction("4", 10, 59, "5", 10, 69), Fraction("1", 10, 59, "5", 10, 69, 1),
        Size(12), Draw("  x -    > 17", 10, 84), Measure(2, "  x - "), Measure(3, "  x -    > 17"),
        Size(9), Fraction("2", 10, 79, "3", 10, 89), Fraction("3", 10, 79, "4", 10, 89, 2), Fraction("1", 10, 79, "4", 10, 89, 3),
        Size(10), Fraction("(2x + 71)", 10, 102, "11", 25, 112), Fraction("(x + 55)", 67, 102, "12", 77, 112),
        Measure(4, "(2x + 71)  "), Size(12), Draw("<", 10, 106, 4), Draw("–", 10, 110, 4),
        Draw("Sums: With fractions, no fractions or fractions only.", 0, 125)}},
  };
}

// Topic 11 fills a grid of three types by four level rows and has no kAnyRow row, so a fractions
// row outside 0 to 3 finds no description. Topic 14 mixes both kinds: types 1 and 2 take any row,
// types 3 and 4 have one row for each level. FindDescription handles the mix because it accepts
// kAnyRow as well as an exact row.
std::vector<Description> Topics10To14() {
  // Topic 10 sets 10 points at the start of a list and uses fixed positions, with the sign at a
  // height between the parts of its fractions: 52 between 48 and 60, 84 between 80 and 92. In
  // topic 14 the Raised step precedes the line whose powers it governs. The addition examples
  // there show the level: equal powers for Easy, but powers 3 and 4 for Average, where 1.23 first
  // becomes 0.123 and the sum is 2.633 times ten to the power 4. Decimal points inside these texts
  // are written as a point in braces.
  return {
      // 10 Algebraic Fractions: stacked in 10 points.
      {10, 1, kAnyRow, "Includes sums on addition and subtraction of algebraic fractions, e.g.:",
       {Size(10), Fraction("  2  ", 10, 48, "5m", 11, 60), Draw("+", 31, 52), Fraction("  1  ", 42, 48, "6m", 44, 60),
        Fraction("8d + 11", 10, 80, "4", 24, 92), Draw("–", 50, 84), Fraction("d + 12", 65, 80, "11", 75, 92)}},
      {10, 2, kAnyRow, "Includes sums on multiplication and division of algebraic fractions, e.g.:",
       {Size(10), Fraction("6s", 10, 48, "11", 11, 60), Draw("x", 31, 52), Fraction(" 8u ", 42, 48, "9st", 44, 60),
        Fraction("10gh – 3h", 10, 80, "36g + 40", 13, 92), Draw("÷", 62, 84), Fraction("    9h    ", 76, 80, "9g + 10", 76, 92)}},
      {10, 3, kAnyRow, "Includes the whole range of sums on addition, subtraction, multiplication and division of algebraic fractions.", {}},

      // 11 Fractions, by the level menu; button 1 is not shown for this topic.
      {11, 2, kAdvanced, "Includes sums on addition and subtraction of fractions and mixed numbers, including negative fractions.", {}},
      {11, 3, kAdvanced, "Includes sums on multiplication and division of fractions and mixed numbers, including negative fractions.", {}},
      {11, 4, kAdvanced, "Includes the whole range of sums on addition, subtraction, multiplication and division of fractions and mixed numbers, including negative fractions. Includes sums that require knowledge of the order of calculations.", {}},
      {11, 2, kAverageFractions, "Includes sums on addition and subtraction of fractions and mixed numbers, without negative fractions.", {}},
      {11, 3, kAverageFractions, "Includes sums on multiplication and division of fractions and mixed numbers, without negative fractions.", {}},
      {11, 4, kAverageFractions, "Includes the whole range of sums on addition, subtraction, multiplication and division of fractions and mixed numbers, without negative fractions. Includes sums that require knowledge of the order of calculations.", {}},
      {11, 2, kEasyFractions, "Includes sums on addition and subtraction of simple fractions, without mixed numbers or negative fractions.", {}},
      {11, 3, kEasyFractions, "Includes sums on multiplication and division of simple fractions, without mixed numbers or negative fractions.", {}},
      {11, 4, kEasyFractions, "Includes the whole range of sums on addition, subtraction, multiplication and division of simple fractions, without mixed numbers or negative fractions. Includes sums that require knowledge of the order of calculations.", {}},
      {11, 2, kBasic, "The sums provided will be fractions to be reduced to their lowest terms.", {}},
      {11, 3, kBasic, "The sums provided will be in improper fractions to be converted to mixed numbers.", {}},
      {11, 4, kBasic, "The sums provided will be in mixed numbers to be converted to improper fractions.", {}},

      // 12 Decimals.
      {12, 1, kAnyRow, "Sums on addition of decimals. Includes the addition of either 2 or 3 numbers. Positive values only.", {}},
      {12, 2, kAnyRow, "Sums on subtraction of decimals. Positive values only.", {}},
      {12, 3, kAnyRow, "Sums on multiplication of decimals. Positive values only.", {}},
      {12, 4, kAnyRow, "Sums on division of decimals. Positive values only.", {}},

      // 13 Significant Figures.
      {13, 1, kAnyRow, "Sums on whole numbers only.", {}},
      {13, 2, kAnyRow, "Sums on decimal numbers that are less than one, such as 0{.}12345.", {}},
      {13, 3, kAnyRow, "Sums on mixed numbers, such as 123{.}4561.", {}},
      {13, 4, kAnyRow, "Includes all types of numbers.", {}},

      // 14 Standard Form: the powers of ten stay at 12 points, three pixels above the line.
      {14, 1, kAnyRow, "Numbers in ordinary form to be converted to standard form (scientific notation).", {}},
      {14, 2, kAnyRow, "Numbers in standard form to be converted to ordinary form.", {}},
      {14, 3, kEasy, "Addition and subtraction of numbers in standard form. Simple sums that are suitable for beginners. (Answers are to be in standard form only.)",
       {Raised(12, 3), Line("For example, 1{.}23 x 10{^3} + 2{.}51 x 10{^3}", 0, 60)}},
      {14, 3, kAverage, "Addition and subtraction of numbers in standard form. Includes sums that need a shift of decimal point before adding or subtracting. (Answers are to be in standard form only.)",
       {Raised(12, 3), Line("For example, 1{.}23 x 10{^3} + 2{.}51 x 10{^4}", 0, 70)}},
      {14, 4, kEasy, "Multiplication and division of numbers in standard form. Multiplication or division by single-digit numbers. (Answers are to be in standard form only.)",
       {Raised(12, 3), Line("For example, 1{.}23 x 10{^2} x 2 x 10{^3}", 0, 60)}},
      {14, 4, kAverage, "Multiplication and division of numbers in standard form. Multiplication or division by numbers of up to 2 digits. (Answers are to be in standard form only.)",
       {Raised(12, 3), Line("For example, (1{.}23 x 10{^2}) ÷ (2 x 10{^3})", 0, 60)}},
  };
}

// In this part the level menu matters to topic 15 alone, which has an Easy and an Average row for
// each of its four types. Topics 16 to 21 have one kAnyRow row for each type, so their text stays
// the same whatever the level.
std::vector<Description> Topics15To21() {
  // Successive example lines stand 16 apart, as in 40, 56, 72 and 88, and start lower where the
  // paragraph needs the room, as at 56 in topic 18 type 1. The examples of topic 18 type 3 all
  // give a whole number of sides: 360 ÷ 45 = 8, 720 ÷ 180 + 2 = 6 and 360 ÷ (180 – 135) = 8. Type
  // 2 includes 360 ÷ 25 = 14.4, which fits its note on one decimal place. In topic 16, 189 in the
  // ratio 2 : 7 splits evenly into 42 and 147.
  return {
      // 15 Whole Numbers: one paragraph per type, examples by level.
      {15, 1, kEasy, kWholeAddSub,
       {Line("For example, 123 + 1456; 235 + 901 + 23; etc.", 0, 40), Line("For example, 765 – 34; etc.", 0, 56), Draw(kWholeSmall, 0, 72)}},
      {15, 1, kAverage, kWholeAddSub,
       {Line("For example, 123 + 14562; 235 + 9013 + 23; etc.", 0, 40), Line("For example, 1765 – 234; etc.", 0, 56), Draw(kWholeLarge, 0, 72)}},
      {15, 2, kEasy, kWholeMulDiv,
       {Line("For example, 323 x 6; 125 x 23; etc.", 0, 40), Line("For example, 1488 ÷ 6; 576 ÷ 12; etc.", 0, 56)}},
      {15, 2, kAverage, kWholeMulDiv,
       {Line("For example, 1125 x 12; 423 x 236; etc.", 0, 40), Line("For example, 5172 ÷ 6; 9036 ÷ 18; etc.", 0, 56)}},
      {15, 3, kEasy, kWholeOrder,
       {Line("For example, 123 + 6 x 12; etc.", 0, 40), Line("For example, 110 – 24 ÷ 8; etc.", 0, 56),
        Line("For example, 55 ÷ (27 – 22) x 4; etc.", 0, 72), Line("For example, 11 + 4 [(9 – 3) x 8 + 2]; etc.", 0, 88)}},
      {15, 3, kAverage, kWholeOrder,
       {Line("For example, 623 + 82 x 8; etc.", 0, 40), Line("For example, 708 – 48 ÷ 12; etc.", 0, 56),
        Line("For example, 84 ÷ (42 – 30) x 5; etc.", 0, 72), Line("For example, 14 + 7 [(5 + 10) x 10 + 8]; etc.", 0, 88)}},
      {15, 4, kEasy, kWholeMisc, {Draw(kWholeSmall, 0, 60)}},
      {15, 4, kAverage, kWholeMisc, {Line(kWholeLarge, 0, 60)}},

      // 16 Ratio and Proportion.
      {16, 1, kAnyRow, "Express as a Ratio Reduced to the Lowest Terms",
       {Line("For example, 2 min : 30 s; 5 cm : 35 mm; etc.", 0, 40), Line("For example, 5 : 10; 22 : 30; etc.", 0, 56),
        Draw("(Answers must be reduced to the lowest terms.)", 0, 72)}},
      {16, 2, kAnyRow, "Divide a Value in the Given Ratio",
       {Line("For example, Divide 189 in the ratio 2 : 7; etc.", 0, 40), Line("For example, Divide 27 in the ratio 3 : 4 : 2; etc.", 0, 56)}},
      {16, 3, kAnyRow, "Increase or Decrease a Number by a Ratio",
       {Line("For example, Increase 98 in the ratio 8 : 7; etc.", 0, 40), Line("For example, Decrease 65 in the ratio 2 : 5; etc.", 0, 56)}},
      {16, 4, kAnyRow, "Ratio and Proportion (Equivalent Ratios)",
       {Line("For example, Find x.   x : 15 = 8 : 12; etc.", 0, 40), Line("For example, Find x.   7 : x = 5 : 2; etc.", 0, 56),
        Line("For example, Find x.   2 : 5 = x : 8; etc.", 0, 72), Line("For example, Find x.   4 : 3 = 14 : x; etc.", 0, 88)}},

      // 17 Percentages.
      {17, 1, kAnyRow, "Express one value as a percentage of another.",
       {Line("For example, 25 mm as a percentage of 1 cm", 0, 40), Line("For example, 6 s as a percentage of 1 min", 0, 56),
        Draw("For example, 50 as a percentage of 125", 0, 72)}},
      {17, 2, kAnyRow, "Find a given percentage of a value.",
       {Line("For example, 25% of 128", 0, 40), Line("For example, 10% of 255 g", 0, 56)}},
      {17, 3, kAnyRow, "Increase or decrease a value by a certain percentage.",
       {Line("For example, Increase 98 by 25%", 0, 40), Line("For example, Decrease 250 cm by 32%", 0, 56)}},

      // 18 Angle Properties of Polygons.
      {18, 1, kAnyRow, "Find the sum of the interior angles of a polygon or the size of each interior angle of a regular polygon.",
       {Line("e.g., sum of interior angles of a hexagon", 0, 56), Line("e.g., size of each interior angle of a regular 20-gon", 0, 72),
        Draw("e.g., sum of interior angles of a 15-sided polygon", 0, 88)}},
      {18, 2, kAnyRow, "Find the size of each exterior angle of a regular polygon.",
       {Line("e.g., each exterior angle of a regular octagon", 0, 56), Line("e.g., each exterior angle of a regular 40-gon", 0, 72),
        Draw("e.g., each exterior angle of a regular 25-sided polygon", 0, 88), Draw("(If the answer is not exact, correct it to 1 decimal place.)", 0, 122)}},
      {18, 3, kAnyRow, "Find the number of sides of a polygon...",
       {Line("e.g., if each exterior angle is 45°", 0, 40), Line("e.g., whose sum of interior angles is 720°", 0, 56),
        Line("e.g., if each interior angle is 135°", 0, 72)}},

      // 19 Problems (Equations): notes, not examples.
      {19, 1, kAnyRow, "A wide range of word problems requiring knowledge of simple equations with one unknown.", {Draw(kCurrencyNote, 0, 56)}},
      {19, 2, kAnyRow, "A wide range of word problems requiring knowledge of simultaneous equations with two unknowns.", {Draw(kCurrencyNote, 0, 56)}},
      {19, 3, kAnyRow, "A wide range of word problems requiring knowledge of quadratic equations.",
       {Draw("All problems can be solved by use of factors, although formulas may also be used.", 0, 56), Draw(kCurrencyNote, 0, 88)}},

      // 20 Problems (Rate, Ratio, Proportion).
      {20, 1, kAnyRow, "A wide range of word problems on rate, such as rate of payment, speed, etc.",
       {Draw(kCurrencyNote, 0, 56), Draw(kThousandsNote, 0, 88)}},
      {20, 2, kAnyRow, "A wide range of word problems on ratio, such as dividing according to a given ratio, increase and decrease by ratio, scale of maps, etc.",
       {Draw(kCurrencyNote, 0, 72), Draw(kThousandsNote, 0, 100)}},
      {20, 3, kAnyRow, "A wide range of word problems on proportion, including direct proportion and inverse proportion.",
       {Draw(kCurrencyNote, 0, 72), Draw(kThousandsNote, 0, 100)}},

      // 21 Problems (Percentages).
      {21, 1, kAnyRow, "A wide range of word problems on profit and loss, including profit %, loss %, selling price, cost price, etc.",
       {Draw(kCurrencyNote, 0, 56), Draw(kThousandsNote, 0, 88)}},
      {21, 2, kAnyRow, "A wide range of word problems on commission, including commission %, basic pay, total income, etc.",
       {Draw(kCurrencyNote, 0, 72), Draw(kThousandsNote, 0, 100)}},
      {21, 3, kAnyRow, "A wide range of word problems on discount, including discount %, normal price, list price, sale price, etc.",
       {Draw(kCurrencyNote, 0, 72), Draw(kThousandsNote, 0, 100)}},
      {21, 4, kAnyRow, "A wide range of word problems on simple interest, including interest rate per annum, principal, deposits, loans, etc.",
       {Draw(kCurrencyNote, 0, 72), Draw(kThousandsNote, 0, 100)}},
      {21, 5, kAnyRow, "A wide range of word problems on hire purchase, including discounts for cash payment, interest, interest %, etc.",
       {Draw(kCurrencyNote, 0, 72), Draw(kThousandsNote, 0, 100)}},
  };
}

// Topic 31 has three types by four ratio rows, written as plain numbers: 0 for all ratios, 1
// tangent, 2 sine, 3 cosine. They must follow the order of the ratio menu, since SplittingRow
// passes its row on unchanged. Topics 27 and 28 split types 1 and 3 by level, and the other topics
// here take any row.
std::vector<Description> Topics22To31() {
  // The rows of topic 31 have empty step lists because their calculator note depends on the type
  // alone; as an entry of SharedLinesTable it is written once for each type instead of once for
  // each of the four ratio rows. Topic 25 has no level split, so its remark on Pythagoras' Theorem
  // stands inside each paragraph, unlike the separate notes of topics 27 and 28.
  return {
      // 22 Problems (Perimeter).
      {22, 1, kAnyRow, "A wide range of word problems on perimeters of squares and rectangles. Finding the perimeter when given the dimensions or vice versa.", {}},
      {22, 2, kAnyRow, "A wide range of word problems on perimeter of triangles, including scalene, isosceles and equilateral triangles.", {}},
      {22, 3, kAnyRow, "A wide range of word problems on the perimeter of parallelograms and trapeziums, including isosceles trapeziums.", {}},
      {22, 4, kAnyRow, "A wide range of word problems on the circumference of a circle, including finding the radius or diameter.", {Draw(kCalculatorNote, 0, 88)}},

      // 23 Problems (Area).
      {23, 1, kAnyRow, "A wide range of word problems on areas of squares and rectangles. Finding the area when given the dimensions or vice versa.", {}},
      {23, 2, kAnyRow, "A wide range of word problems on areas of triangles, including right-angled triangles.", {}},
      {23, 3, kAnyRow, "A wide range of word problems on the areas of parallelograms and trapeziums, including trapeziums with right angles.", {}},
      {23, 4, kAnyRow, "A wide range of word problems on the area of a circle, including finding the radius or diameter.", {Draw(kCalculatorNote, 0, 88)}},
      {23, 5, kAnyRow, "A wide range of word problems on any of the above geometrical shapes. More challenging problems and those involving both areas and perimeters are included.", {Draw(kCalculatorNote, 0, 88)}},

      // 24 Problems (Cubes and Cuboids).
      {24, 1, kAnyRow, "A wide range of word problems for finding the surface areas of cubes and cuboids when given the dimensions. Also finding an unknown length when given the surface area.", {}},
      {24, 2, kAnyRow, "A wide range of word problems for finding the volumes of cubes and cuboids when given the dimensions, and more challenging sums for finding an unknown length when given the volume.", {}},
      {24, 3, kAnyRow, "A wide range of word problems for finding both the surface areas and volumes of cubes and cuboids. Includes more challenging problems.", {}},

      // 25 Problems (Prisms).
      {25, 1, kAnyRow, "Word problems for finding the surface areas of prisms (cross-sections of triangles and trapeziums) when given the dimensions. Also finding an unknown length when given the surface area. [Knowledge of Pythagoras' Theorem is NOT needed.]", {}},
      {25, 2, kAnyRow, "Word problems for finding the volumes of prisms (cross-sections of triangles and trapeziums) when given the dimensions, and problems for finding an unknown length when given the volume. [Knowledge of Pythagoras' Theorem is NOT needed.]", {}},
      {25, 3, kAnyRow, "A wide range of word problems for finding both the surface areas and volumes of prisms (cross-sections of triangles and trapeziums). [Knowledge of Pythagoras' Theorem is NOT needed.]", {}},

      // 26 Problems (Cylinders).
      {26, 1, kAnyRow, "Word problems for finding the surface areas of solid cylinders (prisms with circular bases). Also finding an unknown height when given the surface area.", {}},
      {26, 2, kAnyRow, "Word problems for finding the volumes of cylinders, and problems for finding an unknown height when given the volume. Includes finding the volume of the material in a given length of a pipe.", {}},
      {26, 3, kAnyRow, "A wide range of word problems for finding both the surface areas and volumes of cylinders.", {}},

      // 27 Problems (Pyramids): the level changes the note of types 1 and 3.
      {27, 1, kEasy, kPyramidArea, {Draw(kNoPythagoras, 0, 76)}},
      {27, 1, kAverage, kPyramidArea, {Draw(kWithPythagoras, 0, 76)}},
      {27, 2, kAnyRow, "Word problems for finding the volumes of pyramids. Also problems for finding an unknown height or length of its base when given the volume.", {}},
      {27, 3, kEasy, kPyramidBoth, {Draw(kNoPythagoras, 0, 76)}},
      {27, 3, kAverage, kPyramidBoth, {Draw(kWithPythagoras, 0, 76)}},

      // 28 Problems (Cones), split as topic 27.
      {28, 1, kEasy, kConeArea, {Draw(kNoPythagoras, 0, 76)}},
      {28, 1, kAverage, kConeArea, {Draw(kWithPythagoras, 0, 76)}},
      {28, 2, kAnyRow, "Word problems for finding the volumes of cones. Also problems for finding an unknown height or radius or diameter of its base when given the volume.", {}},
      {28, 3, kEasy, kConeBoth, {Draw(kNoPythagoras, 0, 76)}},
      {28, 3, kAverage, kConeBoth, {Draw(kWithPythagoras, 0, 76)}},

      // 29 Problems (Spheres).
      {29, 1, kAnyRow, "Word problems for finding the surface areas of spheres or hemispheres. Also finding the radius or diameter of a sphere or solid hemisphere when given the surface area.", {}},
      {29, 2, kAnyRow, "Word problems for finding the volumes of spheres and hemispheres, and problems for finding the radius or diameter when given the volume of a sphere or hemisphere.", {}},
      {29, 3, kAnyRow, "A wide range of word problems for finding both the surface areas and volumes of spheres and hemispheres. Includes finding the radius or diameter of a sphere or hemisphere with a given surface area or volume.", {}},

      // 30 Problems (Pythagoras' Theorem).
      {30, 1, kAnyRow, "Simple problems for finding the diagonal of a right-angled triangle using Pythagoras' Theorem. Also finding the third side when given the hypotenuse and the second side.",
       {Draw("Pythagoras' Theorem: The square of the hypotenuse of a right-angled triangle is equal to the sum of the squares of the other two sides.", 0, 70)}},
      {30, 2, kAnyRow, "Problems on Pythagoras' Theorem that require knowledge of the properties of rectangles, squares, equilateral triangles and isosceles triangles.", {}},
      {30, 3, kAnyRow, "Word problems that require knowledge of the properties of equilateral triangles, rhombuses, etc., and skills in solving quadratic equations as well.", {}},

      // 31 Problems (Trigonometrical Ratios), by the ratio menu; each type's note is a shared line.
      {31, 1, 0, "Word problems for finding the tangent, sine or cosine ratio of a right-angled triangle with given sides. Also sums for finding an unknown angle of a right-angled triangle with two given sides, using the tangent, sine or cosine ratio.", {}},
      {31, 1, 1, "Word problems for finding the tangent ratio of a right-angled triangle with given sides. Also sums for finding an unknown angle of a right-angled triangle with two given sides, using the tangent ratio.", {}},
      {31, 1, 2, "Word problems for finding the sine ratio of a right-angled triangle with given sides. Also sums for finding an unknown angle of a right-angled triangle with two given sides, using the sine ratio.", {}},
      {31, 1, 3, "Word problems for finding the cosine ratio of a right-angled triangle with given sides. Also sums for finding an unknown angle of a right-angled triangle with two given sides, using the cosine ratio.", {}},
      {31, 2, 0, "Large variety of word problems requiring the applications of tangent, sine or cosine ratios.", {}},
      {31, 2, 1, "Large variety of word problems to be solved using the tangent ratio.", {}},
      {31, 2, 2, "Large variety of word problems to be solved using the sine ratio.", {}},
      {31, 2, 3, "Large variety of word problems to be solved using the cosine ratio.", {}},
      {31, 3, 0, "Word problems requiring the applications of tangent, sine or cosine ratios. Previous knowledge of properties of rectangles, isosceles triangles, rhombuses, etc. may be needed.", {}},
      {31, 3, 1, "Word problems to be solved using the tangent ratio. Previous knowledge of properties of rectangles, isosceles triangles, rhombuses, etc. may be needed.", {}},
      {31, 3, 2, "Word problems to be solved using the sine ratio. Previous knowledge of properties of rectangles, isosceles triangles, rhombuses, etc. may be needed.", {}},
      {31, 3, 3, "Word problems to be solved using the cosine ratio. Previous knowledge of properties of rectangles, isosceles triangles, rhombuses, etc. may be needed.", {}},
  };
}
// clang-format on

}  // namespace

// Tells which menu, if any, decides the text of a topic. The list has to match the table: a topic
// that gets rows by level must be added here too, or SplittingRow hands back kAnyRow whatever the
// level menu shows. One split type is enough to be listed, as in topic 14, whose types 1 and 2
// take any row.
SplittingMenu SplittingMenuOf(int topic) {
  switch (topic) {
    case 1:
    case 2:
    case 14:
    case 15:
    case 27:
    case 28:
      // Topics 1, 2 and 15 are split in every type, topics 14, 27 and 28 only in some. For the
      // unsplit types the chosen level does no harm, since a kAnyRow row matches it.
      return SplittingMenu::Level;
    case 11:
      // Topic 11 has a menu of its own with four rows, so a change in the ordinary level menu does
      // not affect its text.
      return SplittingMenu::FractionsLevel;
    case 31:
      // The choice here is between ratios, not difficulties; in topic 31 the difficulty is the
      // type.
      return SplittingMenu::Ratio;
    default:
      // Also takes in numbers outside 1 to 31. They raise no error here and simply find no
      // description later.
      return SplittingMenu::None;
  }
}

// Picks one of three menu positions by topic and ignores the other two. With 1, 2 and 3 passed in,
// topic 14 gives 1, topic 11 gives 2, topic 31 gives 3 and topic 5 gives kAnyRow. The parameters
// are all int, so the compiler does not notice two swapped arguments.
int SplittingRow(int topic, int levelRow, int fractionsLevelRow, int ratioRow) {
  switch (SplittingMenuOf(topic)) {
    case SplittingMenu::Level:
      // Only row 1 counts as Easy. Any other value, such as 2 or a negative one, becomes Average,
      // so a type the table knows still finds a text.
      return levelRow == kEasy ? kEasy : kAverage;
    case SplittingMenu::FractionsLevel:
      // Not limited to the four known rows: a 4, for example, goes into the key as it is, and
      // FindDescription then returns null for topic 11.
      return fractionsLevelRow;
    case SplittingMenu::Ratio:
      // Passed on unchecked as well. A row outside 0 to 3 finds no description, although the
      // shared lines of topic 31 still apply, because they take any row.
      return ratioRow;
    case SplittingMenu::None:
      // Named instead of covered by a default label, so a compiler that checks switches over an
      // enum can point out a menu added later. The return below then still gives such a value a
      // defined result.
      break;
  }
  // The topics that arrive here have nothing but kAnyRow rows in the table, so the row in the key
  // does not influence their lookup.
  return kAnyRow;
}

// Joins the four parts on the first call; C++ initialises a local static once, even when several
// threads arrive together. Later calls return the same vector. It is const and lives until the
// program ends, so the addresses of its rows stay fixed, which lets FindDescription return a
// pointer to one of them.
const std::vector<Description>& DescriptionTable() {
  static const std::vector<Description> table = [] {
    std::vector<Description> all;
    // The braces form an initializer_list, whose elements are const, so insert copies the rows and
    // cannot move them; this happens once. The list lives until the loop ends, and the parts keep
    // their order in the result. A new part has to be named here, or its rows are never found.
    for (const auto& part : {Topics1To9(), Topics10To14(), Topics15To21(), Topics22To31()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return table;
}

// Lines that go with a topic under a condition instead of being repeated in its descriptions. The
// topic 13 and 14 entries hold for any type, the topic 11 entry needs a chosen type and the
// Advanced row, and topic 31 has one entry for each type. Their positions must stay below what the
// descriptions draw: the examples of topic 14 end at 70 and its shared line stands at 102. For
// topic 31 the position is 96 for type 1, whose paragraphs are longer, and 80 for types 2 and 3.
const std::vector<SharedLines>& SharedLinesTable() {
  // clang-format off
  static const std::vector<SharedLines> table = {
      {13, true, kAnyType, kAnyRow, {Draw("Click on the relevant buttons to change in the main window the thousands separator and format, if necessary.", 0, 102)}},
      {14, true, kAnyType, kAnyRow, {Draw("Click on the relevant buttons to change the thousands separator and format, if necessary.", 0, 102)}},
      {11, false, kChosenType, kAdvanced, {Size(10), Draw("Note: Previous knowledge of positive and negative integers is required for Advanced Level sums.", 0, 98)}},
      {31, false, 1, kAnyRow, {Draw("[Electronic calculators or Mathematical tables may be required.]", 0, 96)}},
      {31, false, 2, kAnyRow, {Draw("[Electronic calculators or Mathematical tables are required.]", 0, 80)}},
      {31, false, 3, kAnyRow, {Draw("[Electronic calculators or Mathematical tables are required.]", 0, 80)}},
  };
  // clang-format on
  return table;
}

// Returns a pointer into the static table, so the caller neither frees it nor needs to copy the
// row to keep it. The row in the key should come from SplittingRow: a raw level row of 2 for topic
// 1, for example, matches nothing here, whereas SplittingRow would have turned it into Average.
const Description* FindDescription(const DescriptionKey& key) {
  // The first match wins. A kAnyRow row placed ahead of a row for one level of the same topic and
  // type would hide it; at present no type has both kinds. For topic 27, type 3 and Average, the
  // search passes the Easy row and stops at the next one, while type 2 matches at either level.
  for (const Description& d : DescriptionTable())
    if (d.topic == key.topic && d.type == key.type && (d.row == kAnyRow || d.row == key.row))
      return &d;
  // Reached for a type the topic does not have, such as type 1 of topic 11, and for type 0, since
  // the types in the table start at 1. Callers have to expect null.
  return nullptr;
}

// Judges a single entry, so unlike FindDescription it does not stop at a first match: if two
// entries fit the same key, both apply. Topic, row and type must all agree, each of the last two
// either exactly or through its special value.
bool SharedLinesApply(const SharedLines& lines, const DescriptionKey& key) {
  if (lines.topic != key.topic) return false;
  // For the topic 11 entry this leaves just the Advanced row: a key with row 2 ends here, before
  // its type is looked at.
  if (lines.row != kAnyRow && lines.row != key.row) return false;
  // The special values share one field with real type numbers, so they must differ from each type
  // in use; otherwise that type would be taken for the special case and never reach the default
  // branch.
  switch (lines.type) {
    case kAnyType:
      // Holds even for type 0, so the separator hint of topics 13 and 14 applies before a type has
      // been chosen.
      return true;
    case kChosenType:
      // Type 0 stands for no choice yet. The note on negative integers in topic 11 therefore needs
      // both the Advanced row and a type.
      return key.type != 0;
    default:
      // An ordinary type number has to match exactly: a key of topic 31, type 2 gets the entry at
      // 80 that says calculators are required, not the one for type 1 that says they may be.
      return lines.type == key.type;
  }
}

}  // namespace help
