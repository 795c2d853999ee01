#pragma once
// The steps the topic-2 driver runs on the texts of slot n after its generator: the spacing of
// signs, and the display texts with the measured places of raised exponents and "x" signs.

#include <QString>

namespace generators::expressions {

// A raw question in the worksheet's spacing: a "+" or "-" that follows a blank gets exactly one
// blank after it, and every minus becomes the en dash.
QString SpaceQuestionSigns(const QString& raw);

// A raw answer in the answer key's spacing: no leading "+", " + " and " - " between terms, a
// leading minus glued to the first term ("-x + 4").
QString SpaceAnswerSigns(const QString& raw);

// Q1(n), a copy of Q(n), loses its (at most two) exponents: each "^" and its digits become
// blanks, the exponents go to QPow1(n) / QPow2(n) and the display text in front of each to
// sdist1(n) / sdist2(n), where "*" already stands as two blanks. Writes nothing without a "^".
void LiftQuestionExponents(int n);

// Q1(n): each of the first three "*" becomes two blanks; tq1(n) ... tq3(n) get the display text
// in front of each sign, dist1(n) ... dist3(n) its width in the expression's font (Times 12
// italic), xsign1(n) ... xsign3(n) "x" for each sign the question has. Writes nothing without
// a "*".
void PlaceMultiplicationSigns(int n);

// Ans1(n) loses its exponents as the question does; they go to APow1(n) / APow2(n), the answer
// text in front of each to sd1(n) / sd2(n). Writes nothing without a "^".
void LiftAnswerExponents(int n);

// Qp1Dist(n) and Qp2Dist(n): the widths of sdist1(n) and sdist2(n) in Times 12 italic plus one
// pixel, the places of the question's exponents from the start of the expression.
void MeasureExponentAnchors(int n);

}  // namespace generators::expressions
