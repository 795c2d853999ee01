#pragma once

// Numbers to text and back, with the exact rules the worksheets' texts rely on.

#include <QString>

namespace platform {

// Str: the system decimal separator (DecimalSeparator(), which Module1::DecPt copies when the
// main window opens) as the point, so that every number a sum shows reads alike; no grouping, no
// exponent, no trailing zeros, no point when whole; a double is first rounded to 15 significant
// digits; negative zero gives "0".
QString Str(int v);
QString Str(double v);

// The same text as Str.
QString CStr(int v);
QString CStr(double v);

// Pattern formatting: "#" optional digit, "0" digit always shown, "," groups the whole part,
// "." the system decimal separator (written whenever the pattern has one), scientific patterns
// with a trailing "e" / "e+".
QString Format(double v, const QString& pattern);

// The number at the start of text, with the system separators; never fails, 0 without a number.
double CDbl(const QString& text);
// As CDbl with "." as the point and no grouping.
double Val(const QString& text);

double Round(double v);  // halves away from zero
// The one real-to-whole conversion: truncation toward zero, NaN and infinities give 0, clamped to
// the Int32 range.
int ToInt(double v);

// The system separators (from the locale at start-up, or as a test set them).
QString DecimalSeparator();
QString GroupSeparator();
void SetNumberSeparators(const QString& decimal, const QString& group);
void ResetNumberSeparators();

}  // namespace platform
