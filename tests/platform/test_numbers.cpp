/*
 * Pins the text that the number functions write and the values they read back, using tables of
 * inputs with exact results. Format, Str, CStr and CDbl share one pair of separators as state,
 * while Val reads a point whatever that pair is. The fixture sets the pair before a test and
 * resets it afterwards, so a test that needs other separators sets them itself and leaves the
 * undoing to the fixture. The rounding test at the end depends on no separators and stands outside
 * the fixture.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <climits>
#include <cmath>
#include <limits>

using namespace platform;

namespace {

// Every test fixes the separators so that it does not depend on the machine's locale.
class Numbers : public ::testing::Test {
 protected:
  void SetUp() override { SetNumberSeparators(QStringLiteral("."), QStringLiteral(",")); }
  // Runs even after a failed assertion, so separators changed inside a test do not leak into the
  // next one.
  void TearDown() override { ResetNumberSeparators(); }
};

// The wanted text is kept in one neutral form and translated by WithSeparators, so a single table
// serves all the separator pairs.
struct FormatCase {
  double value;
  const char* pattern;
  const char* want;  // written with "." as the decimal and "," as the group separator
};

// Each pattern the program uses, with values that show its rules: grouping, the separator
// written with no decimal after it, no zero before the separator under "#", halves away from
// zero (after rounding to 15 significant digits), "0" against "#".
const FormatCase kFormatCases[] = {
    {8, "-#.#", "8."},
    {-8.25, "-#.#", "-8.3"},
    {0.05, "-#.#", ".1"},
    {-0.04, "-#.#", "."},  // rounds to zero: no sign
    {3, "-#.00", "3.00"},
    {0.125, "-#.00", ".13"},
    {-2.675, "-#.00", "-2.68"},  // the double lies below 2.675; 15 digits make it a half
    {1234.5, "-#.00", "1234.50"},
    {0, "#", ""},
    {0.5, "#", "1"},
    {2.5, "#", "3"},
    {-2.5, "#", "-3"},
    {1234567, "#", "1234567"},
    {157, "#.#", "157."},
    {0.56, "#.#", ".6"},
    {31.96, "#.#", "32."},
    {0.56, "#.##", ".56"},
    {31.40, "#.##", "31.4"},
    {1.005, "#.##", "1.01"},
    {2.0005, "#.###", "2.001"},
    {1.5, "#.###", "1.5"},
    {3.14159265, "#.####", "3.1416"},
    {2, "#.##########", "2."},
    {1.0 / 3, "#.##########", ".3333333333"},
    {0.1 + 0.2, "#.############", ".3"},
    {2.0 / 3, "#.############", ".666666666667"},
    {1.0 / 7, "#.##############", ".14285714285714"},
    {13.2, "#.00", "13.20"},
    {0.15, "#.00", ".15"},
    {0.005, "#.00", ".01"},
    {8, "#.00", "8.00"},
    {7.5, "#.#0", "7.50"},
    {7, "#.#0", "7.00"},
    {0.25, "#.#0", ".25"},
    {6, "0#", "06"},
    {0, "0#", "00"},
    {123, "0#", "123"},
    {0.5, "0.#0", "0.50"},
    {12.3, "0.#0", "12.30"},
    {3.0000000000000004, "0.#0", "3.00"},
    {1.5, "##.##", "1.5"},
    {123.456, "##.##", "123.46"},  // the count of "#" never cuts the whole part
    {0.25, "###.#", ".3"},
    {1234.125, "###.##", "1234.13"},
    {1200, "#,###", "1,200"},
    {75, "#,###", "75"},
    {999.5, "#,###", "1,000"},
    {-1234.5, "#,###", "-1,235"},
    {0, "#,###", ""},
    {22500, "##,###", "22,500"},
    {123456, "###,###", "123,456"},
    {1234567.5, "#,###,###", "1,234,568"},
    {100, "#,###,###", "100"},
    {1386, "#,###.#", "1,386."},
    {1234.56, "#,###.#", "1,234.6"},
    {1234.5, "#,###.##", "1,234.5"},
    {0.56, "#,###.##", ".56"},
    {1234.5678, "#,###.###", "1,234.568"},
    {12345.67891, "#,###.####", "12,345.6789"},
    {22500.255, "##,###.##", "22,500.26"},
    {999999.95, "###,###.#", "1,000,000."},
    {1234567.89, "#,###,###.#", "1,234,567.9"},
    {1234.5, "#,###.00", "1,234.50"},
    {12000, "##,###.00", "12,000.00"},
    {1234567.891, "#,###,###.##", "1,234,567.89"},
    {123456.004, "###,###.00", "123,456.00"},
    {1234567.5, "#,###,###.00", "1,234,567.50"},
    // Scientific: one non-zero digit, the separator even with no decimal after it, the decimals,
    // "e", the exponent's sign and its digits.
    {12.345, "#.############e+", "1.2345e+1"},
    {100, "#.############e+", "1.e+2"},
    {0.0012345, "#.############e+", "1.2345e-3"},
    {0.1 + 0.2, "#.############e+", "3.e-1"},
    {12345678.9, "#.############e+", "1.23456789e+7"},
    {0.96, "#.e", "1.e+0"},
    {9.96, "#.0e", "1.0e+1"},
    {0.125, "#.0e", "1.3e-1"},
    {4.45, "#.00e", "4.45e+0"},
    {0.0012345, "#.00e", "1.23e-3"},
    {0.9999999, "#.0000e", "1.0000e+0"},
    {2500, "#.#####e", "2.5e+3"},
    {3, "#.#####e", "3.e+0"},
    {0.00012, "#.#####e", "1.2e-4"},
    {123456.7, "#.#####e", "1.23457e+5"},
};

// Translates in one pass, character by character, so that a separator just written is not replaced
// again. With "," as decimal and "." as group, "1,234.5" becomes "1.234,5"; two replacements in a
// row would turn both marks into the same character.
QString WithSeparators(const char* text, const QString& decimal, const QString& group) {
  QString out;
  for (const char* p = text; *p; ++p) {
    if (*p == '.')
      out += decimal;
    else if (*p == ',')
      out += group;
    else
      out += QLatin1Char(*p);
  }
  return out;
}

TEST_F(Numbers, FormatWritesEveryPatternInUseWithEitherSeparator) {
  // The second pair swaps the two roles, which would expose a separator fixed in the formatting
  // code; the third groups with a space.
  const std::pair<QString, QString> separators[] = {
      {QStringLiteral("."), QStringLiteral(",")},
      {QStringLiteral(","), QStringLiteral(".")},
      {QStringLiteral(","), QStringLiteral(" ")},
  };
  for (const auto& [decimal, group] : separators) {
    SetNumberSeparators(decimal, group);
    for (const FormatCase& c : kFormatCases) {
      const QString got = Format(c.value, QString::fromLatin1(c.pattern));
      EXPECT_EQ(got, WithSeparators(c.want, decimal, group))
          << c.value << " with " << c.pattern << ", decimal '" << decimal.toStdString() << "'";
      // What Format writes, CDbl reads back as the number it shows.
      QString plain = QString::fromLatin1(c.want).remove(QLatin1Char(','));
      // Val stops at a comma, so the group commas are taken out of its text first. The comparison
      // is with the number shown, not with the value formatted: 1234.56 under "#,###.#" must read
      // back as 1234.6. Where the text is empty or a lone separator, both sides must agree as
      // well.
      EXPECT_EQ(CDbl(got), Val(plain)) << got.toStdString();
    }
  }
}

TEST_F(Numbers, DecimalSeparatorIsTheLastCharacterOfEightFormatted) {
  for (const QString& decimal : {QStringLiteral("."), QStringLiteral(",")}) {
    // The group separator takes whichever of the two characters the decimal one leaves free, since
    // one character in both roles would make a number ambiguous.
    SetNumberSeparators(decimal, decimal == QLatin1String(".") ? QStringLiteral(",")
                                                               : QStringLiteral("."));
    // The value has no decimal to show, so the text is "8" and the separator, and its last
    // character is the separator itself.
    EXPECT_EQ(Format(8, QStringLiteral("-#.#")).right(1), decimal);
    EXPECT_EQ(DecimalSeparator(), decimal);
  }
  ResetNumberSeparators();
  // After the reset the result depends on the machine, so it is compared with what QLocale reports
  // and not with a literal.
  EXPECT_EQ(DecimalSeparator(), QLocale::system().decimalPoint());
  EXPECT_EQ(GroupSeparator(), QLocale::system().groupSeparator());
}

// The wanted texts follow from rounding to 15 significant digits and dropping trailing zeros after
// the point. 123456789012345678 keeps 123456789012346 and is filled up with three zeros;
// 5.3999999999999995 becomes 5.4. Very large and very small values are written out in full,
// without an exponent, and negative zero loses its sign.
TEST_F(Numbers, StrWritesTheShortDecimalWithAPoint) {
  struct Case {
    double value;
    const char* want;
  };
  const Case cases[] = {
      {5.3999999999999995, "5.4"},
      {2.9999999999999982, "3"},
      {0.1 + 0.2, "0.3"},
      {178.20000000000002, "178.2"},
      {3 * 2.3, "6.9"},
      {3 * 0.7, "2.1"},
      {3.0, "3"},
      {-0.0, "0"},
      {0.98, "0.98"},
      {-2.5, "-2.5"},
      {19.25, "19.25"},
      {1234567.125, "1234567.125"},
      {1e20, "100000000000000000000"},
      {1.5e-7, "0.00000015"},
      {123456789012345678.0, "123456789012346000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.value), QString::fromLatin1(c.want)) << c.want;

  EXPECT_EQ(Str(720), QStringLiteral("720"));
  EXPECT_EQ(Str(-45), QStringLiteral("-45"));
  EXPECT_EQ(Str(1234567), QStringLiteral("1234567"));
  // INT_MIN has no positive counterpart in int, so writing the sign and then negating the value as
  // an int would overflow.
  EXPECT_EQ(Str(INT_MIN), QStringLiteral("-2147483648"));
}

TEST_F(Numbers, StrAndCStrWriteTheSystemSeparator) {
  SetNumberSeparators(QStringLiteral(","), QStringLiteral("."));
  struct Case {
    double value;
    const char* want;
  };
  const Case cases[] = {
      {2.5, "2,5"},
      {0.1 + 0.2, "0,3"},
      {0.98, "0,98"},
      {-2.5, "-2,5"},
      {1.0, "1"},
      {1234.5, "1234,5"},  // no grouping, though "." groups on this system
  };
  // Str and CStr must give the same text for the same double.
  for (const Case& c : cases) {
    EXPECT_EQ(Str(c.value), QString::fromLatin1(c.want)) << c.want;
    EXPECT_EQ(CStr(c.value), QString::fromLatin1(c.want)) << c.want;
  }
  EXPECT_EQ(CStr(-7), QStringLiteral("-7"));
  // What Str writes, CDbl reads back as the same value.
  EXPECT_EQ(CDbl(Str(1234.5)), 1234.5);
}

// Reading skips leading white space, takes the longest number it can and ignores the rest. An
// exponent counts only if digits follow the "e" and its optional sign directly, so "2e+3" is 2000
// but "2e + 3" is 2. Group sizes are not checked: "1,2,3" gives 123. Text with no number at its
// start gives 0.
TEST_F(Numbers, CDblReadsTheNumberAtTheStartAndNeverFails) {
  struct Case {
    const char* text;
    double want;
  };
  const Case cases[] = {
      {"1,256", 1256},
      {"1,234.5", 1234.5},
      {"1,2,3", 123},
      {"1,,2", 1},  // a group separator stands only between digits
      {",5", 0},
      {"5,", 5},
      {"2e + 3", 2},
      {"2e+3", 2000},
      {"2E-1", 0.2},
      {"2e", 2},
      {"1.5e3x", 1500},
      {"1.e+2", 100},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"  -3.5", -3.5},
      {"\t+7", 7},
      {".15", 0.15},
      {"-.5", -0.5},
      {"12abc", 12},
      {"3.4.5", 3.4},
      {"5 marks", 5},
      {"0.1", 0.1},
  };
  for (const Case& c : cases) EXPECT_EQ(CDbl(QString::fromLatin1(c.text)), c.want) << c.text;
}

// The same characters change meaning with the separators: with "." as group, "1.256" is 1256. Val
// ignores the setting, so the comma in "1,5" ends its number at 1.
TEST_F(Numbers, CDblFollowsTheSystemSeparatorsValDoesNot) {
  SetNumberSeparators(QStringLiteral(","), QStringLiteral("."));
  EXPECT_EQ(CDbl(QStringLiteral("1,5")), 1.5);
  EXPECT_EQ(CDbl(QStringLiteral("1.256")), 1256);
  EXPECT_EQ(CDbl(QStringLiteral("1.234,5")), 1234.5);
  EXPECT_EQ(CDbl(QStringLiteral("2,5e+1")), 25);
  EXPECT_EQ(Val(QStringLiteral("3.25")), 3.25);
  EXPECT_EQ(Val(QStringLiteral("1,5")), 1);

  // With a space as group separator, a space belongs to the number only between digits: "1 256.5"
  // is read whole, while "12 apples" stops at 12.
  SetNumberSeparators(QStringLiteral("."), QStringLiteral(" "));
  EXPECT_EQ(CDbl(QStringLiteral("1 256.5")), 1256.5);
  EXPECT_EQ(CDbl(QStringLiteral("12 apples")), 12);
}

TEST(NumbersRounding, RoundHalvesAwayFromZeroAndToIntTruncates) {
  struct RoundCase {
    double value, want;
  };
  // 0.49999999999999994 is the largest double below one half; adding 0.5 to it and taking the
  // floor would give 1, because the sum itself rounds to 1. 1e300 shows that the result must not
  // pass through an integer type. The wanted -0.0 also matches 0.0, since the two compare equal.
  const RoundCase rounds[] = {{2.5, 3},   {-2.5, -3}, {1.5, 2},   {0.49999999999999994, 0},
                              {-0.4, -0.0}, {2.4999, 2}, {1e300, 1e300}};
  for (const RoundCase& c : rounds) EXPECT_EQ(Round(c.value), c.want) << c.value;

  const double inf = std::numeric_limits<double>::infinity();
  struct IntCase {
    double value;
    int want;
  };
  // Converting a double outside the int range is undefined in C++, so these results need explicit
  // handling. Finite values beyond the range give the nearest limit, while NaN and both infinities
  // give 0. 2147483647.5 truncates to INT_MAX, which still fits.
  const IntCase ints[] = {{2.9, 2},
                          {-2.9, -2},
                          {-0.5, 0},
                          {std::nan(""), 0},
                          {inf, 0},
                          {-inf, 0},
                          {3e9, INT_MAX},
                          {-3e9, INT_MIN},
                          {2147483647.5, INT_MAX},
                          {-2147483648.5, INT_MIN}};
  for (const IntCase& c : ints) EXPECT_EQ(ToInt(c.value), c.want) << c.value;
}

}  // namespace
