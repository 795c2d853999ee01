// Rounding to significant figures: half up on the number's own digits, exactly k figures shown
// (significant zeros kept, place-holding zeros written out), then grouped.

#include "generators/decimals/Decimals.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Numbers.h"

namespace {

// The number is a text, so 4.45 is exactly the decimal written and not its nearest binary value.
struct Row {
  const char* name;
  QString number;
  int figures;
  QString rounded;
};

class SignificantFigureRounding : public GeneratorTest {
 protected:
  // Empty group separators keep the table's answers free of grouping, so its rows test the
  // rounding alone. Grouping has its own test below.
  void SetUp() override {
    GeneratorTest::SetUp();
    Module1::DecPt = ".";
    Module1::TSep = "";
    Module1::TSepDec = "";
    Module1::N = 3;
  }
  // The separators are shared by all of Module1's users, so the blanks are put back for whatever
  // runs next.
  void TearDown() override {
    Module1::TSep = " ";
    Module1::TSepDec = " ";
    GeneratorTest::TearDown();
  }
  // The figures are not an argument of L913FindAnsSF: they go in as text through Q1[3], the slot
  // that N = 3 selects in SetUp.
  QString Round(const QString& number, int figures) {
    Module1::Q1[3] = platform::CStr(figures);
    return generators::L913FindAnsSF(number);
  }
};

TEST_F(SignificantFigureRounding, Table) {
  // The zeros are the delicate part. 19.96 to 3 figures carries to 20.0, whose last zero is the
  // third figure and must show, while 99.96 to 2 carries to 100, where no decimals are needed.
  // 12.0 to 1 figure is 10, its zero only holding the place.
  const Row rows[] = {
      {"five in the first dropped place rounds up", "0.125", 2, "0.13"},
      {"half up to one figure", "2.5", 1, "3"},
      {"half up, binary 4.45 is below the half", "4.45", 2, "4.5"},
      {"a 5 further on counts only through its place", "0.1249", 2, "0.12"},
      {"carry into a new digit below 1", "0.9999999", 5, "1.0000"},
      {"carry into a new digit, whole", "99999.95", 5, "100000"},
      {"carry to one hundred", "95", 1, "100"},
      {"carry to ten", "9.96", 2, "10"},
      {"significant zero after a carry stays", "19.96", 3, "20.0"},
      {"carry below 1 keeps its zero", "0.0996", 2, "0.10"},
      {"rounded up to 1 is filled to the figures", "0.996", 2, "1.0"},
      {"rounded up to 1, three figures", "0.9996", 3, "1.00"},
      {"rounded up to 1, one figure", "0.96", 1, "1"},
      {"fewer significant digits than asked: unchanged", "374000", 5, "374000"},
      {"500000 to 3", "500000", 3, "500000"},
      {"a 5 after a run of zeros rounds up", "374005", 5, "374010"},
      {"one significant digit to one figure", "0.0005", 1, "0.0005"},
      {"mixed number with a zero decimal", "12.0", 1, "10"},
      {"ten point zero", "10.0", 1, "10"},
      {"whole number to 2", "123456", 2, "120000"},
      {"whole number carrying", "9960", 2, "10000"},
      {"decimals kept", "12.345", 3, "12.3"},
      {"figures equal to the whole digits", "12.345", 2, "12"},
      {"place-holding zeros", "1234.5", 2, "1200"},
      {"carry into hundreds", "99.96", 2, "100"},
      {"small decimal", "0.0012345", 3, "0.00123"},
      {"no zero before the point", ".0012345", 3, "0.00123"},
      {"smallest decimal", "0.000000001", 1, "0.000000001"},
      {"largest whole number", "100000000", 4, "100000000"},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the row's name tells which rule
  // broke.
  for (const Row& row : rows) EXPECT_EQ(Round(row.number, row.figures), row.rounded) << row.name;
}

TEST_F(SignificantFigureRounding, AnswerIsGroupedWithTheSeparatorsInForce) {
  Module1::TSep = " ";
  Module1::TSepDec = " ";
  EXPECT_EQ(Round("374000", 5), "374 000");
  EXPECT_EQ(Round("99999.95", 5), "100 000");
  EXPECT_EQ(Round("0.00123456", 4), "0.001 235");
  // With an empty decimal group separator only the whole part is grouped: 12345,678 to 7 figures
  // is 12.345,68.
  Module1::DecPt = ",";
  Module1::TSep = ".";
  Module1::TSepDec = "";
  EXPECT_EQ(Round("12345,678", 7), "12.345,68");
  EXPECT_EQ(Round("0,125", 2), "0,13");
  // TearDown restores the two group separators but not the decimal one, so it is set back here.
  Module1::DecPt = ".";
}

}  // namespace
