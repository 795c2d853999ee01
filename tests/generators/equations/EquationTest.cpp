/*
 * Brings a worksheet slot into the state a driver starts from, reaches per-sum fields by name, and
 * turns wanted values into the random draws that produce them. PrepareSlot must run before fields
 * are set or a driver is called, because it empties the slot. The script builders work backwards
 * from results and are chained in the order in which the draws are consumed. The fixture fixes the
 * decimal separator around each test.
 */
#include "EquationTest.h"

#include <cstdlib>
#include <type_traits>

#include "model/Module1.h"
#include "model/SumFields.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace equations_test {

// Emptying comes first so that it cannot undo the topic and row height stored below; other slots
// are left alone.
void PrepareSlot(int n, int topic) {
  Module1::ForEachSumColumn([n](auto& column, const Module1::SumColumn&) { column[n] = {}; });
  Module1::N = n;
  Module1::A = Module1::B = Module1::C = 0;
  Module1::Topic[n] = topic;
  Module1::QHeight1[n] = 22;
  generators::Options().PopupMenu1 = topic;
}

QString Field(const char* name, int n) {
  QString text;
  bool found = false;
  Module1::ForEachSumColumn([&](auto& column, const Module1::SumColumn& info) {
    if (info.row > 1 || QLatin1String(info.name) != QLatin1String(name)) return;
    found = true;
    using T = std::decay_t<decltype(column[n])>;
    // The lambda is compiled for each column type, so the branches must be chosen at compile time.
    if constexpr (std::is_same_v<T, QString>) {
      text = column[n];
    } else if constexpr (std::is_same_v<T, int>) {
      text = QString::number(column[n]);
    } else {
      // Fifteen significant digits hide binary rounding, so 0.1 reads as "0.1".
      text = QString::number(column[n], 'g', 15);
    }
  });
  EXPECT_TRUE(found) << "no field " << name;
  return text;
}

void SetField(const char* name, int n, const QString& value) {
  Module1::ForEachSumColumn([&](auto& column, const Module1::SumColumn& info) {
    if (info.row > 1 || QLatin1String(info.name) != QLatin1String(name)) return;
    using T = std::decay_t<decltype(column[n])>;
    if constexpr (std::is_same_v<T, QString>) {
      column[n] = value;
    } else if constexpr (std::is_same_v<T, int>) {
      column[n] = value.toInt();
    } else {
      column[n] = value.toDouble();
    }
  });
}

int TimesPx(const QString& text, double size, bool bold, double extra) {
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = size;
  g.Bold = bold;
  // The extra is added before the conversion, so the sum is brought to whole pixels only once.
  return platform::ToInt(g.StringWidth(text) + extra);
}

// Whole(7, 99, 1) draws 6.5/99, which scales back to 7.5 and is cut to 7; the half keeps rounding
// errors from reaching a neighbour.
Script Whole(int v, double k, double l) { return Script().Unit((v - l + 0.5) / k); }

Script SignedMag(int v, double k, double l) { return Script().Mag(std::abs(v), k, l).Neg(v < 0); }

namespace {
// A constant of 9 is drawn as 8 and raised past a common factor with the bracket's x coefficient.
int Drawn(int constant) { return std::abs(constant) == 9 ? 8 : std::abs(constant); }
}  // namespace

// The order is fixed by the drivers' draws: n takes its sign at once, while the signs of c1 and c2
// follow both of their magnitudes.
Script LevelThree(int n, double band, int a1, int a2, int b1, int b2, int c1, int c2) {
  return Script()
      .Then(SignedMag(n, 29, 1))
      .Unit(band)
      .Mag(a1, 4, 2)
      .Then(SignedMag(a2, 4, 2))
      .Mag(b1, 4, 1)
      .Mag(Drawn(b2), 7, 1)
      .Neg(b2 < 0)
      .Mag(std::abs(c1), 4, 1)
      .Mag(Drawn(c2), 7, 1)
      .Neg(c1 < 0)
      .Neg(c2 < 0);
}

Script Seed(int a, int b) {
  Script s = Script().Mag(a, 4, 1);
  // The table row's draw, then a = 1 draws its denominator from 2 ... 9.
  static const struct {
    int a, b;
    double u;
  } kRows[] = {{2, 3, 0.1}, {2, 5, 0.5},  {2, 7, 0.75}, {2, 9, 0.9}, {3, 4, 0.1},
               {3, 5, 0.5}, {3, 7, 0.75}, {3, 8, 0.9},  {4, 5, 0.1}, {4, 7, 0.6},
               {4, 9, 0.9}, {5, 6, 0.1},  {5, 7, 0.4},  {5, 8, 0.6}, {5, 9, 0.9}};
  if (a == 1) return s.Unit(0.5).Mag(b, 7, 2);
  for (const auto& row : kRows)
    if (row.a == a && row.b == b) return s.Unit(row.u);
  ADD_FAILURE() << "no seed row for " << a << "/" << b;
  return s;
}

void EquationTest::SetUp() {
  GeneratorTest::SetUp();
  platform::SetNumberSeparators(".", ",");
  Module1::DecPt = ".";
}

// Also undoes a separator that the test itself changed, such as the comma.
void EquationTest::TearDown() {
  platform::ResetNumberSeparators();
  Module1::DecPt = ".";
  GeneratorTest::TearDown();
}

}  // namespace equations_test
