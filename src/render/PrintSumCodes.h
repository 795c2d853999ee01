#pragma once
// The printed question of each group of layout codes (see PrintSum.h). Internal to the printout.

#include <QString>

#include "platform/Graphics.h"

namespace render::printsum {

// Codes 1 ... 4: integers, algebraic expressions, expansion, factors.
void Algebra(platform::Graphics& g, int i, int x0, int& y);
// Codes 5, 6, 7 and 9: equations and inequalities.
void Equation(platform::Graphics& g, int i, int x0, int y);
// Codes 8 and 10: indices and algebraic fractions.
void IndicesOrAlgebraicFraction(platform::Graphics& g, int i, int x0, int y);
// Codes 11, 13 and 14: fractions, significant figures, standard form.
void FractionOrNumber(platform::Graphics& g, int i, int x0, int y);
// Codes 12, 15 ... 18 and every word problem (19 and above).
void NumberOrWordProblem(platform::Graphics& g, int i, int x0, int& y, int pageWidth);

// Shared by the groups.
void Number(platform::Graphics& g, int i, int x0, int y);  // "i. " at x0 + 48
// Beside a word problem in the right column a sum is lowered onto the word problem's baseline.
void BesideWordProblem(int i, int x0, int& y);

// The index that begins a field after "^" ("3b" -> 3, "-2)" -> -2): its value, its text as Str
// writes it and the rest of the field after as many characters. A field that does not begin with
// a number has no index: value 0, empty text, and the whole field is the rest.
struct LeadingIndex {
  int value = 0;
  QString text;
  QString rest;
};
LeadingIndex SplitIndex(const QString& field);

}  // namespace render::printsum
