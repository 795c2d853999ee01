// The option controls' values as the generators read them.

#include <QCheckBox>
#include <QComboBox>

#include "mainwindow/Window1.h"
#include "platform/Canvas.h"

// Takes a snapshot of the menu rows, ticks and canvas width at the moment of the call; later
// changes to the controls need a new call.
generators::SumOptions Window1::CurrentSumOptions() const {
  generators::SumOptions o;
  // Rows count from 0; a menu without a current row gives -1, passed on as it is.
  o.PopupMenu1 = PopupMenu1->currentIndex();
  o.PopupMenu2 = PopupMenu2->currentIndex();
  o.PopupMenu4 = PopupMenu4->currentIndex();
  o.PopupMenu5 = PopupMenu5->currentIndex();
  o.TrigoPopup = TrigoPopup->currentIndex();
  o.CheckBox1 = CheckBox1->isChecked();
  o.CheckBox2 = CheckBox2->isChecked();
  o.CheckBox3 = CheckBox3->isChecked();
  o.CheckBox4 = CheckBox4->isChecked();
  o.CheckBox5 = CheckBox5->isChecked();
  o.Canvas1Width = Canvas1->width();
  return o;
}
