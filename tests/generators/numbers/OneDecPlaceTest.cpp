// One decimal place, half away from zero, judged on the value's first two decimals.

#include "NumbersFixture.h"
#include "generators/common/OneDecPlace.h"

namespace {

// Checks the text OneDecPlace writes for a table of named values, comparing strings so that a
// trailing separator, a missing leading zero or a minus sign on zero fails, and then repeats a few
// values with a decimal comma.
struct Row {
  const char* name;
  double value;
  QString text;
};

class OneDecPlaceTable : public numbers_test::NumbersTest {};

TEST_F(OneDecPlaceTable, Table) {
  const Row rows[] = {
      {"up", 15.652, "15.7"},
      {"down", 51.428, "51.4"},
      {"up to a whole number, no separator", 3.956, "4"},
      {"down to a whole number", 4.044, "4"},
      {"a half in the hundredths rounds up, whatever its binary value", 2.25, "2.3"},
      {"half of a negative value rounds away from zero", -2.35, "-2.4"},
      {"negative down", -2.34, "-2.3"},
      {"exterior angle of a heptagon", 360.0 / 7, "51.4"},
      {"exterior angle of an 89-gon", 360.0 / 89, "4"},
      {"judged on two decimals: 1.2549 counts as 1.25", 1.2549, "1.3"},
      {"and 1.2499 as 1.24", 1.2499, "1.2"},
      {"whole value", 12, "12"},
      {"below 1 has its zero", 0.56, "0.6"},
      {"negative below 1", -0.56, "-0.6"},
      {"zero", 0, "0"},
      {"tiny negative is no negative zero", -0.04, "0"},
  };
  for (const Row& row : rows) EXPECT_EQ(generators::OneDecPlace(row.value), row.text) << row.name;
}

TEST_F(OneDecPlaceTable, WritesTheSystemSeparator) {
  // Only the separator may change: 15.652 gives "15,7", while 3.956 rounds to a whole number and
  // still has no separator. The fixture's TearDown puts the point back for later tests.
  UseSeparators(",", ".");
  EXPECT_EQ(generators::OneDecPlace(15.652), "15,7");
  EXPECT_EQ(generators::OneDecPlace(3.956), "4");
  EXPECT_EQ(generators::OneDecPlace(0.56), "0,6");
}

}  // namespace
