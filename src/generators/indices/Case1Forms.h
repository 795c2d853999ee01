#pragma once
// Shared by the two files of case 1: its sign draw and its mixed forms.

#include <QString>

namespace platform {
class Random;
}

namespace generators::indices {

// InRange(1, n); with negatives allowed a further InRange(1, 2) negates it on 2.
int Case1Signed(int n, bool negatives, platform::Random& random);

// The mixed forms of case 1 (one " x " and one " ÷ "), after its family draw; a and b are its
// letter pair.
void WriteCase1Mixed(const QString& a, const QString& b, platform::Random& random);

}  // namespace generators::indices
