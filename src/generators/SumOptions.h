#pragma once
// The main window's option controls as a generator sees them. The window fills this just before
// it calls a generator (Window1::FillSumOptions); a test sets it directly. Fields are named after
// the controls they mirror. The type of sum is Module1::Level, and the option globals
// (Module1::NveIndices, CurrSymbol, TSep, TSepDec, DecPt) are read from Module1.

namespace generators {

struct SumOptions {
  int PopupMenu1 = 0;      // topic, 1 ... 31 (0: none chosen)
  int PopupMenu2 = 0;      // fractions option of equations and inequalities: 0 "With Simple
                           // Fractions", 1 "Without Fractions", 2 "Fractions Only"
  int PopupMenu4 = 1;      // fractions level: 0 "Advanced", 1 "Average", 2 "Easy", 3 "Basic"
  int PopupMenu5 = 0;      // level: 0 "Average", 1 "Easy"
  int TrigoPopup = 0;      // ratio: 0 "Miscellaneous", 1 "Tangent Ratio", 2 "Sine Ratio",
                           // 3 "Cosine Ratio"
  bool CheckBox1 = false;  // coefficient types of challenging Simple Equations: all types
  bool CheckBox2 = false;  // no decimal coefficients (with CheckBox3: integers only)
  bool CheckBox3 = false;  // no fractions
  bool CheckBox4 = false;  // all with fractions
  bool CheckBox5 = false;  // all decimals or fractions
  int Canvas1Width = 580;  // width of the preview canvas in pixels
};

// The options in force for the generator being run.
SumOptions& Options();

}  // namespace generators
