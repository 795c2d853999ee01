#pragma once
// Small pieces shared by the generators: the usual scaled draw and operand texts.

#include <QString>

namespace generators {

// Round(Rnd*k + l): a whole number from l to l+k, the two end values half as likely as the rest.
int RndRound(double k, double l);

// True with the given chance: one fresh Rnd draw compared as Rnd < chance.
bool RndBelow(double chance);

// CStr of the value, in round brackets when negative, as every operand after the first is written.
QString Bracketed(int value);

}  // namespace generators
