// The two-decimal rule of the answers: half away from zero on the first three decimals, written
// as "-#.00" with the system decimal separator.

#include <gtest/gtest.h>

#include "generators/common/TwoDecimalPlaces.h"
#include "platform/Numbers.h"

namespace {

// Each row pairs a value with the exact text expected for it. The rows with a carry are there
// because rounding up can change digits left of the separator, as when 9.9951 becomes 10.00. The
// row for -0.004 ties the sign to the rounded result instead of to the value.
TEST(TwoDecimalPlaces, RoundsHalfAwayFromZeroOnThreeDecimals) {
  struct Row {
    const char* name;
    double value;
    QString text;
  } rows[] = {
      {"a third decimal 5 goes up", 2.345, "2.35"},
      {"and away from zero when negative", -2.345, "-2.35"},
      {"a third decimal 4 goes down", 2.344, "2.34"},
      {"a third decimal 6 goes up", 2.346, "2.35"},
      {"a carry into the whole part", 1.995, "2.00"},
      {"a carry into a new digit", 9.9951, "10.00"},
      {"no digit before the separator", 0.5, ".50"},
      {"negative below one", -0.125, "-.13"},
      {"positive below one, half", 0.125, ".13"},
      {"two thirds", 2.0 / 3, ".67"},
      {"minus two thirds", -2.0 / 3, "-.67"},
      {"1.005 lies below its half", 1.005, "1.00"},
      {"1.025 is its half exactly", 1.025, "1.03"},
      {"1.115", 1.115, "1.12"},
      {"digits after the third never count, below", 2.3449, "2.34"},
      {"digits after the third never count, above", 2.3451, "2.35"},
      {"a whole value keeps its decimals", 3, "3.00"},
      {"two and a half", 2.5, "2.50"},
      {"minus three quarters", -0.75, "-.75"},
      {"a negative value that shows as zero has no sign", -0.004, ".00"},
  };
  // The row name is added to any failure, and EXPECT_EQ goes on to the next row, so one run
  // reports every row that differs.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(generators::TwoDecimalPlaces(r.value), r.text);
  }
}

TEST(TwoDecimalPlaces, WritesTheSystemDecimalSeparator) {
  platform::SetNumberSeparators(",", ".");
  EXPECT_EQ(generators::TwoDecimalPlaces(2.345), "2,35");
  EXPECT_EQ(generators::TwoDecimalPlaces(-0.5), "-,50");
  // The separators are process-wide, so they are put back here. An ASSERT above this line could
  // return early and leave the comma to later tests.
  platform::ResetNumberSeparators();
}

}  // namespace
