// The mock edit panel of the third tab: a question number typed in makes a working space of "0"
// appear, as the main window shows a sum's working space, and any change of the working-space or
// marks field enables "Confirm Edit", which does nothing. No worksheet is read or written.

#include <QLineEdit>
#include <QPushButton>

#include "help/MainHelp.h"
#include "mainwindow/Window1_Commands.h"
#include "platform/Numbers.h"

void MainHelp::EditField1_TextChange() {
  // A lone zero is no question number; "00" and "05" stay as typed.
  if (EditField1->text() == QStringLiteral("0")) EditField1->setText(QString());
  if (platform::CDbl(EditField1->text()) > 0)
    EditField2->setText(QStringLiteral("0"));
  else
    EditField2->setText(QString());
}

void MainHelp::EditField2_TextChange() { EditButton->setEnabled(true); }

void MainHelp::EditField3_TextChange() { EditButton->setEnabled(true); }

bool MainHelp::EditField1_KeyDown(const QString& Key) { return commands::DigitKeyFilter(Key); }

bool MainHelp::EditField2_KeyDown(const QString& Key) { return commands::DigitKeyFilter(Key); }
