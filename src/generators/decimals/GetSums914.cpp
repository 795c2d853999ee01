#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/SumOptions.h"
#include "generators/decimals/Decimals.h"
#include "model/Module1.h"

namespace generators {

namespace {

// The fields a conversion leaves alone, which must then be empty.
void EmptyOptionalFields(int n) {
  Module1::Q1[n].clear();
  Module1::QPow1[n].clear();
  Module1::QPow2[n].clear();
  Module1::APow1[n].clear();
  Module1::sd1[n].clear();
}

}  // namespace

void GetSums914() {
  const int n = Module1::N;
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 4)) return;
  // A slot used before (the replace window's candidate) must not lend a conversion old texts.
  EmptyOptionalFields(n);
  DrawNewSum(
      [] {
        // The level menu is read again on every attempt.
        const bool easy = Options().PopupMenu5 == 1;
        switch (Module1::Level) {
          case 1:
            return L914OrdinaryToStdForm();
          case 2:
            return L914SFormToOrdinary();
          case 3:
            return easy ? L914SFormAddSubtrEz() : L914SFormAddSubtr();
          default:
            return easy ? L914SFormMultiDivideEz() : L914SFormMultiDivide();
        }
      },
      [] { return IsDuplicateSum(Module1::Q, Module1::Q1); }, [n] { EmptyOptionalFields(n); });
}

}  // namespace generators
