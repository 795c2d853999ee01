/*
 * Draws letters as character codes and steps over the avoided ones; a single step is enough
 * because no two of them are adjacent.
 */
#include "generators/common/Letters.h"

#include "platform/Random.h"

namespace generators {

bool AvoidedLetter(int code) { return code == 'e' || code == 'l' || code == 'o'; }

int DrawLetterCode(platform::Random& random) {
  const int code = random.InRange(97, 122);
  return AvoidedLetter(code) ? code + 1 : code;
}

int NextLetterCode(int code) { return AvoidedLetter(code + 1) ? code + 2 : code + 1; }

std::array<int, 3> DrawLetterTripleCodes(platform::Random& random) {
  const int first = DrawLetterCode(random);
  // Two more letters must follow the first, and NextLetterCode does not stop at z.
  if (first >= 'y') return {'x', 'y', 'z'};
  const int second = NextLetterCode(first);
  return {first, second, NextLetterCode(second)};
}

}  // namespace generators
