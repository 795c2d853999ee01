#pragma once
// Number texts, and the number rules behind them, that several topics share. Each rule lives here
// once; a topic that needs a variant extends this file rather than writing its own.

#include <QString>

namespace generators {

// Format(x, pattern) with a trailing decimal separator (Module1::DecPt) removed, so a whole value
// shows no separator. The topics call this rule by three names.
QString FormatTrimmed(double x, const QString& pattern);
QString TrimTrailingDecPt(const QString& formatted);
inline QString FormatTrim(double x, const QString& pattern) { return FormatTrimmed(x, pattern); }

// The question with the value it states for π ("[Take π = 3.14].", "π = 3.142") written with
// Module1::DecPt, like every other number of the sum. The phrasing tables keep the point as given;
// "22/7" has no separator and stays as it is. Only the number right after "π = " is touched, so
// the value texts filled into a question are never read as one.
QString PiStatedWithDecPt(const QString& question);

// CDbl(Format(x, pattern)): the value as the text shows it, used from then on in later steps so
// that a question computes with what it prints (grouping separators are read back too).
double RoundViaFormat(double x, const QString& pattern = QStringLiteral("###.##"));
inline double RoundByFormat(double x, const QString& pattern) { return RoundViaFormat(x, pattern); }

// Greatest common divisor of the magnitudes; Gcd(0, 0) is 0.
long long Gcd(long long a, long long b);

// Divides the terms by their greatest common divisor (signs kept); terms with none above 1 are
// left as they are. A zero with another term n becomes 0 and n's sign alone (0 : 6 is 0 : 1).
void LowestTerms(int& a, int& b);
void LowestTerms(int& a, int& b, int& c);

}  // namespace generators
