// Digit groups with the teacher's separators: the whole part grouped from the decimal separator
// leftwards, the decimals from it rightwards, each separator inserted whole.

#include "generators/common/GapsBetweenDigits.h"
#include "generators/support/GeneratorTest.h"

namespace {

// The separators belong to the row, since the same digits group differently under each set:
// 12345.6789 gives "12 345.6789" when tSepDec is empty.
struct Row {
  const char* name;
  QString decPt, tSep, tSepDec;
  QString number, grouped;
};

// The rows overwrite shared settings, so the point and the blanks are put back for later tests.
class DigitGrouping : public GeneratorTest {
 protected:
  void TearDown() override {
    Module1::DecPt = ".";
    Module1::TSep = " ";
    Module1::TSepDec = " ";
    GeneratorTest::TearDown();
  }
};

// Groups of three are counted away from the decimal separator on both sides, so the short group
// comes first in 1 234 567 and last in 0.123 456 7. No separator may stand at an outer end, as 123
// 456 and 0.123 show. A minus sign isn't counted as a digit, or -123456 would get a separator
// right after the sign.
TEST_F(DigitGrouping, Table) {
  const Row rows[] = {
      {"empty text", ".", " ", " ", "", ""},
      {"one digit", ".", " ", " ", "7", "7"},
      {"two digits", ".", " ", " ", "45", "45"},
      {"three digits", ".", " ", " ", "999", "999"},
      {"thousand", ".", " ", " ", "1000", "1 000"},
      {"six digits, no separator in front", ".", " ", " ", "123456", "123 456"},
      {"seven digits", ".", " ", " ", "1234567", "1 234 567"},
      {"nine digits", ".", " ", " ", "100000000", "100 000 000"},
      {"decimals, short group last", ".", " ", " ", "0.1234567", "0.123 456 7"},
      {"leading zeros of the decimals", ".", " ", " ", "0.000123", "0.000 123"},
      {"no zero before the point", ".", " ", " ", ".000123", ".000 123"},
      {"three decimals, no separator at the end", ".", " ", " ", "0.123", "0.123"},
      {"both parts", ".", " ", " ", "12345.678", "12 345.678"},
      {"both parts, long", ".", " ", " ", "1234567.891234", "1 234 567.891 234"},
      {"decimals not grouped", ".", " ", "", "12345.6789", "12 345.6789"},
      {"no separators", ".", "", "", "1234567.891234", "1234567.891234"},
      {"comma as both separators", ".", ",", ",", "12345.678901", "12,345.678,901"},
      {"comma as decimal separator, point groups", ",", ".", ".", "1234567,8912",
       "1.234.567,891.2"},
      {"apostrophe, decimals not grouped", ",", "'", "", "1234567,8912", "1'234'567,8912"},
      {"trailing separator kept", ".", " ", " ", "1234.", "1 234."},
      {"several characters inserted whole", ".", "--", "__", "1234567.1234", "1--234--567.123__4"},
      {"sign stays in front of the digits", ".", " ", " ", "-123456", "-123 456"},
  };
  for (const Row& row : rows) {
    // All three settings are written for each row, so none carries over from the row before.
    Module1::DecPt = row.decPt;
    Module1::TSep = row.tSep;
    Module1::TSepDec = row.tSepDec;
    EXPECT_EQ(generators::GapsBetweenDigits(row.number), row.grouped) << row.name;
  }
}

}  // namespace
