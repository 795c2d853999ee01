#include "generators/equations/Equations.h"
#include "model/Module1.h"

namespace generators {

void FindAnswerSign() {
  const int n = Module1::N;
  // Dividing by a negative coefficient of x reverses the inequality and keeps its strictness.
  static const struct {
    const char* question;
    const char* answer;
  } kReversed[] = {{"<", ">"}, {">", "<"}, {"#", "^"}, {"^", "#"}};
  for (const auto& sign : kReversed) {
    if (Module1::sd1[n] == QLatin1String(sign.question)) {
      Module1::sd2[n] = QLatin1String(sign.answer);
      return;
    }
  }
}

}  // namespace generators
