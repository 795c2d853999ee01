#pragma once
// Steps the worksheet commands share: giving a control a value so that its handler runs, the
// marks text rule, the status line's guidance text, and the one-level undo record of a
// replacement.

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class Window1;

namespace commands {

using Handler = void (Window1::*)();

// Sets a field's text and makes sure its change handler runs once: giving a control the text it
// already holds runs nothing, while the commands rely on the handler's work (no marks pending,
// the layout recomputed, the status line).
void SetFieldText(Window1& w, QLineEdit* field, const QString& text, Handler handler);
// The same for a menu's row and for a check box's value.
void SetRow(Window1& w, QComboBox* menu, int row, Handler handler);
void SetTicked(Window1& w, QCheckBox* box, bool ticked, Handler handler);
// Puts the caret after the field's last character.
void CaretToEnd(QLineEdit* field);

// The number a marks or maximum-marks text starts with. Marks are never grouped, so the first
// "." or "," (or the system's own decimal separator) is the decimal point whichever system the
// text was typed on: "2.5" and "2,5" both count 2.5, as the label that shows them says.
double ReadMarksNumber(const QString& text);

// A marks text gives marks when it is neither empty nor a single blank and the number it starts
// with is above 0 (and within what a document stores); the label is the text less its trailing
// blanks between square brackets.
struct MarksValue {
  bool given = false;
  QString label;  // "" for none
  double value = 0;
};
MarksValue ReadMarks(const QString& text);
// The maximum marks as the field holds them; 0 (none) for a value of 0 or below or beyond what a
// document stores.
double ReadMaxMarks(const QString& text);
// Writes marks into one slot of the model (none when the text gives none).
void StoreMarks(int slot, const MarksValue& marks);

// The key filter of the three marks fields: true swallows the key (a one-character text, the
// editing keys as their codes: backspace 8, tab 9, left 28, right 29, delete 127).
bool MarksKeyFilter(const QLineEdit* field, const QString& key);
// The key filter of the number fields (a sum's number, a working space): digits and the editing
// keys pass, every other key is swallowed (true).
bool DigitKeyFilter(const QString& key);
// A marks text does not begin with blanks (unless the decimal separator is a blank).
void DropLeadingBlanks(QLineEdit* field);

// "Select suitable working space, then click '<Add button's caption>'."
QString GuidanceText(const Window1& w);
// Whether a type of sum is selected (one of the five type buttons).
bool TypeSelected(const Window1& w);

// The text a field keeps when only digits may stand in it (typed keys are filtered; pasted text
// is not): every other character removed.
QString DigitsOnly(const QString& text);

// Undoes the last Add, Delete Last Sum or replacement (the Edit menu's Undo); does nothing when
// nothing can be undone.
void UndoLastOperation(Window1& w);

// The replace window records here the number of the sum it has just replaced, so that Undo can
// put the saved sum back at its place; opening and closing the window leave it alone.
void RecordReplacement(int sumNumber);
int ReplacedSumNumber();

// After a sum changed its height in place (Confirm Edit, a replacement, the undo of one): the
// preview's metrics and scroll bar follow, keeping the view where it was as far as possible.
void SumChangedInPlace(Window1& w);

}  // namespace commands
