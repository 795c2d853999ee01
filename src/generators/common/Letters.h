#pragma once
// The letters of the algebra sums. e, l and o are never used: they are too easily read as the
// number e, 1 and 0. The letters are character codes, 97 ("a") ... 122 ("z").

#include <array>

namespace platform {
class Random;
}

namespace generators {

// Whether a letter is one the sums never use.
bool AvoidedLetter(int code);

// One draw InRange(97, 122), a draw of e, l or o moved on to the letter after it (f, m, p).
int DrawLetterCode(platform::Random& random);

// The letter after code among those the sums use.
int NextLetterCode(int code);

// Three rising letters from one draw: the drawn letter and the two after it; a draw of y or z
// gives x, y, z.
std::array<int, 3> DrawLetterTripleCodes(platform::Random& random);

}  // namespace generators
