/*
 * Holds the fixed text and layout data of the sum-selection panel and hands it out through
 * read-only lookups. A topic number picks a row in two parallel lists, the menu names and
 * kTopicRows, so both must keep the same order. TopicRowOf gives the buttons, captions and option
 * of a topic; for Fractions the captions come from FractionsCaptions instead, driven by the row
 * chosen in the FractionsLevelRows menu. The lists are constant once built, so the lookups can be
 * called in any order.
 */
#include "mainwindow/SelectionTables.h"

namespace selection {

namespace {

// Short names keep each table row on one line. The five flags and five captions are positional:
// the first of each belongs to type button 1, the last to button 5. The array is sized 32, so an
// extra row fails to compile, but a forgotten one compiles and leaves the last topic with no
// buttons, captions or option.
constexpr bool Y = true, n = false;
// A null caption does not mean a hidden button: row 11 shows buttons 2 to 4 with five null
// captions. Visibility is read from the flags alone. The name has to stay inside a namespace,
// since names starting with an underscore are reserved at global scope.
constexpr const char* _ = nullptr;

// clang-format off
const std::array<TopicRow, 32> kTopicRows = {{
    {{n, n, n, n, n}, {_, _, _, _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, TopicOption::LevelMenu},
    {{Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, TopicOption::LevelMenu},
    {{Y, Y, Y, Y, n}, {"Easy", "Average", "Challenging", "By Formulas", _}, TopicOption::None},
    {{Y, Y, Y, Y, Y}, {"Easy", "Average", "Challenging", "By Formulas", "By Grouping"}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", _, _}, TopicOption::CheckBoxes},
    {{Y, Y, n, n, n}, {"Average", "Challenging", _, _, _}, TopicOption::None},
    {{Y, Y, Y, Y, n}, {"Easy", "Average", "Challenging", "By Formula", _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication", "Miscellaneous", _, _}, TopicOption::Indices},
    {{Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous", _, _}, TopicOption::None},
    {{n, Y, Y, Y, n}, {_, _, _, _, _}, TopicOption::FractionsLevel},
    {{Y, Y, Y, Y, n}, {"Addition", "Subtraction", "Multiplication", "Division", _}, TopicOption::None},
    {{Y, Y, Y, Y, n}, {"Whole Numbers", "Decimals", "Mixed Numbers", "Miscellaneous", _}, TopicOption::NumberFormat},
    {{Y, Y, Y, Y, n}, {"Convert to Standard Form", "Convert to Ordinary Form", "Addition and Subtraction", "Multiplication and Division", _}, TopicOption::NumberFormat},
    {{Y, Y, Y, Y, n}, {"Addition and Subtraction", "Multiplication and Division", "Order of Calculations", "Miscellaneous", _}, TopicOption::LevelMenu},
    {{Y, Y, Y, Y, n}, {"Express as a Ratio", "Divide a Value in Ratio", "Increase/Decrease Ratio", "Proportion", _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Express as a Percentage", "Percentage of a Value", "Increase/Decrease Percent", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Interior Angles", "Exterior Angles", "Number of Sides", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Simple Equations", "Simultaneous Equations", "Quadratic Equations", _, _}, TopicOption::Currency},
    {{Y, Y, Y, n, n}, {"Rate", "Ratio", "Proportion", _, _}, TopicOption::Currency},
    {{Y, Y, Y, Y, Y}, {"Profit and Loss", "Commission", "Discount", "Simple Interest", "Hire Purchase"}, TopicOption::Currency},
    {{Y, Y, Y, Y, n}, {"Squares and Rectangles", "Triangles", "Parallelograms, Trapeziums", "Circumference of a Circle", _}, TopicOption::None},
    {{Y, Y, Y, Y, Y}, {"Squares and Rectangles", "Triangles", "Parallelograms, Trapeziums", "Circles", "Misc: Area and Perimeter"}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Surface Area", "Volume", "Surface Area and Volume", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", _, _}, TopicOption::None},
    {{Y, Y, Y, n, n}, {"Easy", "Average", "Challenging", _, _}, TopicOption::Ratio},
}};
// clang-format on

}  // namespace

// A name's position here is its index in kTopicRows, so inserting or moving one means doing the
// same there. For example, "Indices" is entry 8, and kTopicRows[8] carries TopicOption::Indices.
const QStringList& TopicMenuRows() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and repeated calls build nothing.
  static const QStringList rows = {"Click To Select A Topic",
                                   "Integers",
                                   "Algebraic Expressions",
                                   "Algebraic Expansion",
                                   "Algebraic Factors",
                                   "Simple Equations",
                                   "Simultaneous Equations",
                                   "Quadratic Equations",
                                   "Indices",
                                   "Inequalities",
                                   "Algebraic Fractions",
                                   "Fractions",
                                   "Decimals",
                                   "Significant Figures",
                                   "Standard Form",
                                   "Whole Numbers",
                                   "Ratio and Proportion",
                                   "Percentages",
                                   "Angle Properties of Polygons",
                                   "Problems (Equations)",
                                   "Problems (Rate, Ratio, Proportion)",
                                   "Problems (Percentages)",
                                   "Problems (Perimeter)",
                                   "Problems (Area)",
                                   "Problems (Cubes and Cuboids)",
                                   "Problems (Prisms)",
                                   "Problems (Cylinders)",
                                   "Problems (Pyramids)",
                                   "Problems (Cones)",
                                   "Problems (Spheres)",
                                   "Problems (Pythagoras' Theorem)",
                                   "Problems (Trigonometrical Ratios)"};
  return rows;
}

// Out-of-range numbers fall back to row 0 rather than reading outside the array: -1, which a combo
// box reports for no selection, and 32 both give the row that shows nothing. The bound 31 must
// grow with the table, or new topics would look empty.
const TopicRow& TopicRowOf(int topic) { return kTopicRows[topic >= 0 && topic <= 31 ? topic : 0]; }

// Element 0 belongs to type button 2, not button 1, so the caption of button b is element b - 2.
std::array<QString, 3> FractionsCaptions(int levelRow) {
  // The range is tied to the order of FractionsLevelRows: 0, 1 and 2 are "Advanced", "Average" and
  // "Easy". Reordering that menu would give a level the wrong captions.
  if (levelRow >= 0 && levelRow <= 2)
    return {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous"};
  // Reached by row 3, "Basic", and by any other value, including -1.
  return {"Equivalent Fractions", "Improper Fractions", "Mixed Numbers"};
}

// "Basic" must remain at row 3, because FractionsCaptions tells it apart by number and not by
// text.
const QStringList& FractionsLevelRows() {
  static const QStringList rows = {"Advanced", "Average", "Easy", "Basic"};
  return rows;
}

// "Average" is row 0 here but row 1 in FractionsLevelRows, so a row number from one level menu
// cannot be read against the other.
const QStringList& LevelRows() {
  static const QStringList rows = {"Average", "Easy"};
  return rows;
}

// Goes with topic 31, the one row marked TopicOption::Ratio. The mixed choice comes first, at row
// 0, and the single ratios follow at 1 to 3.
const QStringList& RatioRows() {
  static const QStringList rows = {"Miscellaneous", "Tangent Ratio", "Sine Ratio", "Cosine Ratio"};
  return rows;
}

// Despite the name, these rows are not for the Fractions topic: the window's menu for them serves
// Simple Equations and Inequalities. Their table rows carry CheckBoxes and None, so
// TopicRow::option does not tell that this menu is needed.
const QStringList& FractionsOptionRows() {
  static const QStringList rows = {"With Simple Fractions", "Without Fractions"};
  return rows;
}

}  // namespace selection
