#pragma once
// What the perimeter and area members share: their template tables, the text forms of their
// values and the few figures several of them draw the same way.

#include <QString>
#include <cstddef>
#include <initializer_list>

#include "platform/Random.h"

namespace generators::wordareas {

// One row of a member's template table. The texts are the literal pieces with a value's place
// marked "%1" ... "%9"; filling puts the value texts in, with nothing added.
struct Phrasing {
  const char* question;
  const char* answer;
};

// The text with every "%k" replaced by the k-th value (k = 1 ... 9).
QString Fill(const char* text, std::initializer_list<QString> values);

// Writes row `row` (1-based) of the table to Module1::Q(N) and Module1::Ans1(N).
void WriteRow(const Phrasing* rows, std::size_t count, int row,
              std::initializer_list<QString> values);
template <std::size_t Count>
void WriteRow(const Phrasing (&rows)[Count], int row, std::initializer_list<QString> values) {
  WriteRow(rows, Count, row, values);
}

// Text forms. A whole number is its digits. A length that is a Double (tenths, halves, a whole
// value held as a Double) is written to the digits it has, without a trailing zero or a
// separator when whole, in the system's decimal separator like every other number of the
// question (so "3,7 cm" and "14,8 cm" stand together where the separator is a comma).
QString Num(int value);
QString Num(double value);
// Format by the pattern, with a trailing decimal separator removed.
QString Fmt(double value, const char* pattern);

// A length found by Pythagoras' theorem, rounded to one decimal as the question shows it: the
// text, and the number read back from that text, so that later sums use what is printed.
struct ShownLength {
  QString text;
  double value;
};
ShownLength Hypotenuse(int a, int b);

// A length and a breadth in tenths: 30 ... 200 and 20 ... 180, both drawn again (length first)
// until the length is the greater.
struct TenthsPair {
  int longer, shorter;
};
TenthsPair DrawTenthsPair(platform::Random& random);

// A trapezium built on its shorter parallel side: the side (3 ... 10), the height (2 ... 9) and
// how far the longer side reaches past it (1 ... 8), drawn in this order.
struct TrapeziumDraw {
  int top, height, reach;
};
TrapeziumDraw DrawTrapezium(platform::Random& random);

}  // namespace generators::wordareas
