#pragma once
// A value rounded half away from zero to one decimal place, as text.

#include <QString>

namespace generators {

// Judged on the value's first two decimals, whatever the binary value's tie: 15.652 gives
// "15.7", 51.428 "51.4", 3.956 "4", 2.25 "2.3", -2.35 "-2.4". Written with Format's "-#.#" and
// the system decimal separator, without a trailing separator when the rounded value is whole;
// a value below 1 in size gets "0" before the separator, and zero has no sign.
QString OneDecPlace(double value);

}  // namespace generators
