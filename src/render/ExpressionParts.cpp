/*
 * Cuts a coded expression at its blanks, odd fields being terms and even ones operators: "a + b"
 * gives two terms, ops[1] " + " and count 2.
 */
#include "render/ExpressionParts.h"

#include "platform/Text.h"

namespace render {

ExpressionParts SplitExpression(const QString& code) {
  const QString sp = QStringLiteral(" ");
  ExpressionParts e;
  for (int k = 0; k < 3; ++k) e.terms[k] = platform::NthField(code, sp, 2 * k + 1);
  for (int k = 1; k < 3; ++k) {
    const QString op = platform::NthField(code, sp, 2 * k);
    e.ops[k] = op.isEmpty() ? op : sp + op + sp;
  }
  e.count = !e.ops[1].isEmpty() ? (!e.ops[2].isEmpty() ? 3 : 2) : 1;
  return e;
}

}  // namespace render
