#pragma once
// Two-decimal answers: the roots of quadratics and the decimal solutions of simultaneous
// equations are written this way.

#include <QString>

namespace generators {

// The value rounded half away from zero to two decimals, decided on its first three decimals
// (the value is cut after them, in double precision), and written as Format(..., "-#.00"): no
// digit before the decimal separator when the whole part is 0 (".50", "-.13"), two decimals
// always (3 gives "3.00"), no sign for a value that shows as zero. 1.005 gives "1.00", since the
// double nearest 1.005 times 1000 lies below 1005.
QString TwoDecimalPlaces(double value);

}  // namespace generators
