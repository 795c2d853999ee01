#pragma once

#include <QString>

#include "generators/common/TwoDecimalPlaces.h"
#include "platform/Numbers.h"

namespace generators::quadratics {

// A solution or root as the answer shows it: a whole value without decimals, any other rounded
// to two decimals.
inline QString AnswerText(double value) {
  return value == platform::Round(value) ? platform::CStr(value) : TwoDecimalPlaces(value);
}

}  // namespace generators::quadratics
