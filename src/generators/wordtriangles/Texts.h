#pragma once
// What the members of topics 30 and 31 share: angles in degrees, the size rule that picks a
// length's decimals, the read-back of a formatted answer, and the phrasing tables.

#include <QString>
#include <array>
#include <initializer_list>
#include <utility>

#include "platform/Random.h"

namespace generators::wordtriangles {

// Degrees to radians and back, multiplying first, as every member does.
double Radians(double degrees);
double Degrees(double radians);

// True when lo < v < hi. Written as two strict comparisons so that an angle that does not exist
// (ASin or ACos of a ratio above 1 gives NaN) always fails the window and is drawn again.
bool Within(double lo, double v, double hi);

// The size rule of a length, decided on the unformatted value: below 1 "#.####", from 1 to
// below 10 "#.###", from 10 the member's wide pattern. Untrimmed, for the read-back tests.
QString SizeRule(double v, const char* wide);
// The same with a fourth step: from 10 to below 100 "##.##", from 100 the member's top pattern.
QString SizeRuleTo100(double v, const char* top);
// An angle: one decimal, untrimmed.
QString AngleText(double degrees);

// CDbl of a formatted answer: the value as the question's answer shows it.
double ReadBack(const QString& formatted);

// Answer texts: the formatted value without a trailing decimal separator, then the unit.
QString Cm(const QString& formatted);
QString M(const QString& formatted);
QString Deg(const QString& formatted);

// Str of a given number: a whole number's digits, a tenth as "5.3" (a whole tenth as "5").
QString S(int v);
QString S(double v);

// A phrasing with its numbers put in: each "{name}" of the template becomes the value given for
// that name. An unknown name stays as it is, so that a slip shows in the question.
QString Fill(const char* phrasing, std::initializer_list<std::pair<const char*, QString>> values);

// Draws InRange(1, count) and returns that phrasing: the members draw their phrasing last.
template <class T, std::size_t Count>
const T& Pick(platform::Random& r, const std::array<T, Count>& phrasings) {
  return phrasings[std::size_t(r.InRange(1, int(Count)) - 1)];
}

// Writes the question and the answer of sum Module1::N.
void Write(const QString& question, const QString& answer);

// A length in cm with up to two decimals, grouped: Format "#,###.##", then Cm.
QString CmLength(double v);

// A side of a right-angled triangle from a whole side (drawn low ... high) and an angle drawn in
// tenths of a degree (9 ... 81): the side times the ratio of the angle when multiply, else divided
// by it, written by the size rule; a shown length of 0.2 or less is drawn again. The phrasings
// name the given side `side` and the angle `angle`; the phrasing is drawn last.
void SideFromAngle(double (*ratio)(double), int low, int high, bool multiply, const char* side,
                   const char* angle, const std::array<const char*, 3>& phrasings);

}  // namespace generators::wordtriangles
