#include "mainwindow/Module1Window.h"

#include "render/Preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "mainwindow/Window1.h"
#include "mainwindow/Window1_Commands.h"
#include "model/Document.h"
#include "model/FileTypes.h"
#include "model/ModelOps.h"
#include "model/Module1.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace Module1 {

namespace {

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

void StartNewWS() {
  Window1* w = Window1::instance();
  WSNumber = WSNumber + 1;
  w->ScrollBar1->setValue(0);
  ResetWorksheetModel();
  // An edit panel left open on the old worksheet would write to a sum that no longer exists.
  commands::SetFieldText(*w, w->EditField1, QString(), &Window1::EditField1_TextChange);

  for (QWidget* c : {static_cast<QWidget*>(w->AddButton), static_cast<QWidget*>(w->PrintButton),
                     static_cast<QWidget*>(w->DeleteButton), static_cast<QWidget*>(w->EditField1)})
    c->setEnabled(false);
  QCheckBox* const boxes[] = {w->CheckBox1, w->CheckBox2, w->CheckBox3, w->CheckBox4, w->CheckBox5};
  w->StaticText5->setVisible(false);
  for (QCheckBox* box : boxes) box->setVisible(false);
  for (QCheckBox* box : boxes) {
    box->setChecked(false);
    box->setEnabled(false);
  }
  QRadioButton* const types[] = {w->RadioButton1, w->RadioButton2, w->RadioButton3,
                                 w->RadioButton4};
  for (QLabel* label : {w->StaticText13, w->StaticText14, w->StaticText15, w->StaticText16,
                        w->StaticText17, w->StaticText18})
    label->setVisible(false);
  for (QRadioButton* type : types) type->setVisible(false);
  w->PopupMenu2->setVisible(false);
  for (QRadioButton* type : types) platform::ClearRadio(type);
  for (QLabel* caption : {w->StaticText1, w->StaticText2, w->StaticText3, w->StaticText4}) {
    Window1::SetTextColor(caption, QColor(Window1::kCaptionGrey));
    caption->setText(QString());
  }
  w->StaticText17->setText(QString());
  commands::SetRow(*w, w->PopupMenu1, 0, &Window1::PopupMenu1_Change);
  commands::SetRow(*w, w->PopupMenu3, 0, &Window1::PopupMenu3_Change);
  commands::SetTicked(*w, w->CheckBox6, true, &Window1::CheckBox6_Action);
  commands::SetFieldText(*w, w->MarksField, QString(), &Window1::MarksField_TextChange);

  // The working-space switch's handler recomputes the first line; a new worksheet starts at
  // the top.
  yDocFirstLine = render::kHeaderTop;
  w->Canvas1->Invalidate();
  w->ScrollBar1->setEnabled(false);
  w->setWindowTitle(QStringLiteral("Untitled"));

  SetDefaultHeaderLines();
  commands::SetFieldText(*w, w->MxMkField, QString(), &Window1::MxMkField_TextChange);
  w->SchoolField->setText(School);
  w->WSTField->setText(WSTitle);
  w->InstrField->setText(Instructions);
  w->NameSpField->setText(NameSp);
  w->ClassSpField->setText(ClassSp);
  w->DateSpField->setText(DateSp);
  w->update();
  w->SchoolField->setFocus();

  // After the fields' handlers, which mark the worksheet changed: a new worksheet is unchanged.
  Document.clear();
  Document2.clear();
  TextHasChanged = false;
  w->EditField4->setEnabled(true);
  // A full worksheet left "0" sums per press; an empty one has room again, as after a delete.
  if (w->EditField4->text() == QStringLiteral("0")) {
    w->EditField4->setText(QStringLiteral("1"));
    commands::CaretToEnd(w->EditField4);
  }
}

void CopyHeaderFields() {
  Window1* w = Window1::instance();
  TotalMarks = 0.0;
  MxMarks = 0.0;
  School = platform::Trim(w->SchoolField->text());
  WSTitle = platform::Trim(w->WSTField->text());
  Instructions = platform::Trim(w->InstrField->text());
  NameSp = platform::Trim(w->NameSpField->text());
  ClassSp = platform::Trim(w->ClassSpField->text());
  DateSp = platform::Trim(w->DateSpField->text());
  MxMarks = commands::ReadMaxMarks(w->MxMkField->text());
}

void SaveFile(const QString& name, bool saveAs) {
  Window1* w = Window1::instance();
  QString path = Document;
  if (path.isEmpty() || saveAs) {
    // The ending is tested regardless of letter case, so "Test.OQY" is not proposed as
    // "Test.OQY.oqy".
    const QString proposed = name.right(4).compare(QStringLiteral(".oqy"), Qt::CaseInsensitive) == 0
                                 ? name
                                 : name + QStringLiteral(".oqy");
    // Proposed in the document's own folder, so that Save As of a worksheet opened from
    // elsewhere does not start where the program was started.
    path = platform::desktop().ChooseFileToSave(
        proposed, Document, FileTypes::QtFilter(FileTypes::pRiridezodavaviDocument.Name));
    if (path.isEmpty()) return;  // cancelled: nothing is written and nothing changes
    // A name typed without an extension still becomes a document the open dialog offers.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".oqy");
  }

  // The header lines and the marks total are taken from the window now, so an edit made since
  // the last repaint is not lost from the file.
  CopyHeaderFields();
  render::UpdateTotalMarks();

  QString error;
  if (!SaveDocumentFile(path, error)) {
    // The file on disk is as it was; the worksheet keeps its file, title and unsaved changes.
    platform::desktop().MsgBox(QStringLiteral("The worksheet could not be saved as \"") +
                               FileName(path) + QStringLiteral("\".") + QStringLiteral("\n") +
                               error);
    return;
  }
  Document = path;
  w->setWindowTitle(FileName(path));
  TextHasChanged = false;
  UndMenuActive = 0;
}

void OpenTheFile() {
  VerNo = kDocumentVersion;
  // The whole document is read and checked before anything of the worksheet changes.
  const DocumentReadResult read = ReadDocumentFile(Document2);
  if (read.status != DocumentStatus::Ok) {
    platform::desktop().MsgBox(read.message);
    return;
  }
  const DocumentContents& doc = read.contents;
  Window1* w = Window1::instance();

  ClearAllSums();
  w->ScrollBar1->setValue(0);
  w->ScrollBar1->setEnabled(false);
  Document = Document2;
  w->setWindowTitle(FileName(Document));
  w->SchoolField->setText(doc.School);
  w->WSTField->setText(doc.WSTitle);
  w->InstrField->setText(doc.Instructions);
  w->NameSpField->setText(doc.NameSp);
  w->ClassSpField->setText(doc.ClassSp);
  w->DateSpField->setText(doc.DateSp);

  ApplyDocumentSums(doc);
  // The edit panel showed a sum of the worksheet that was open before: close it.
  commands::SetFieldText(*w, w->EditField1, QString(), &Window1::EditField1_TextChange);
  w->EditField1->setEnabled(N >= 1);
  w->DeleteButton->setEnabled(N >= 1);

  Window1::SetTextColor(w->RorWStaticText, QColor(Window1::kBlack));
  if (N == kMaxSums)
    w->RorWStaticText->setText(
        QStringLiteral("Print the worksheet or select a topic and edit it."));
  else if (N >= 1)
    w->RorWStaticText->setText(
        QStringLiteral("Print the worksheet or select a topic, then add a new sum or edit it."));

  commands::SetFieldText(*w, w->MxMkField, MxMarks > 0 ? platform::CStr(MxMarks) : QString(),
                         &Window1::MxMkField_TextChange);
  w->MxMkField->setCursorPosition(int(w->MxMkField->text().size()));
  // The layout of the opened sums, no marks pending from the worksheet that was open before,
  // and the sums per press: each handler runs even where its control keeps its value.
  commands::SetTicked(*w, w->CheckBox7, w->CheckBox7->isChecked(), &Window1::CheckBox7_Action);
  commands::SetFieldText(*w, w->MarksField, QString(), &Window1::MarksField_TextChange);
  if (N < kMaxSums)
    commands::SetFieldText(*w, w->EditField4, QStringLiteral("1"), &Window1::EditField4_TextChange);
  w->Canvas1->Invalidate();
  w->PrintButton->setEnabled(N > 0);

  // After every control above, whose handlers mark the worksheet changed.
  TextHasChanged = false;
  UndMenuActive = 0;
}

}  // namespace Module1
