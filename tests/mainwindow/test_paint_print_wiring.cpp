// The main window's preview paint and print button: what the window hands the renderer and the
// print run (header fields, switches, canvas size) and what it does with their results (notes,
// focus, Add controls; a printed PDF or, when the dialog is cancelled, nothing at all).

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "Window1Fixture.h"
#include "model/ModelFixture.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

using namespace Module1;

namespace {

// Answers the print dialog as the scripted desktop does, with a PDF printer. The output file is
// named before the answer, so a run that printed despite a cancel would leave a file behind.
class PdfDesktop : public platform::ScriptedDesktop {
 public:
  QString pdfPath;
  bool PrintDialog(QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return ScriptedDesktop::PrintDialog(printer);
  }
};

class PaintPrintWiringTest : public Window1Test {
 protected:
  void SetUp() override {
    Window1Test::SetUp();
    modeltest::ResetModel();
    ASSERT_TRUE(dir.isValid());
    pdf.pdfPath = dir.filePath("worksheet.pdf");
  }
  void TearDown() override {
    modeltest::ResetModel();
    Window1Test::TearDown();
  }

  // The header as a teacher types it, with stray blanks the copy trims.
  void TypeHeader() {
    w->SchoolField->setText("  Hillside School ");
    w->WSTField->setText("Fractions Test");
    w->InstrField->setText("Show your working.");
    w->NameSpField->setText("Name: ......");
    w->ClassSpField->setText("Class: ....");
    w->DateSpField->setText("Date: ....");
  }

  // An integer sum as the generators leave it; the edit panel opens once there are sums.
  void AddIntegerSum(const QString& q1, const QString& answer, double marks) {
    const int i = ++N;
    Topic[i] = 1;
    Q1[i] = q1;
    Ans1[i] = answer;
    QHeight1[i] = 22;
    QHeight2[i] = 0;
    Marks[i] = marks;
    MarksIndi[i] = marks > 0 ? "[" + platform::Str(marks) + "]" : QString();
    w->EditField1->setEnabled(true);
  }

  // A repaint on the recording surface.
  void Paint() {
    rec.Clear();
    w->Canvas1_Paint(rec);
  }

  // The text of the printed PDF, pages separated by form feeds.
  QString PdfText() const {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf.pdfPath, "-"});
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  platform::RecordingGraphics rec;
  QTemporaryDir dir;
  PdfDesktop pdf;
  platform::ScopedDesktop pdfGuard{&pdf};
};

TEST_F(PaintPrintWiringTest, CanvasPaintsTheFieldsTheSwitchesAndTheCanvasWidth) {
  TypeHeader();
  w->MxMkField->setText("4");
  AddIntegerSum("12 + 3", "15", 2);
  AddIntegerSum("7 - 9", "-2", 3);

  ASSERT_TRUE(w->Canvas1->onPaint) << "the canvas has no paint handler";
  w->Canvas1->onPaint(rec);  // the handler the canvas runs on every repaint

  const int y = yDocFirstLine;
  struct Expected {
    QString text;
    int x, y;
  } header[] = {{"Hillside School", 48, y},   {"Fractions Test", 48, y + 20},
                {"Name: ......", 48, y + 52}, {"Class: ....", 300, y + 52},
                {"Date: ....", 430, y + 52},  {"Show your working. (Total: 2 Sums)", 48, y + 80}};
  for (const Expected& e : header) {
    const auto* c = rec.Find(e.text);
    ASSERT_NE(c, nullptr) << e.text.toStdString();
    EXPECT_EQ(c->x, e.x) << e.text.toStdString();
    EXPECT_EQ(c->y, e.y) << e.text.toStdString();
  }
  // The instructions wrap inside the canvas as it is now, and within the margins (48 to 550).
  EXPECT_EQ(rec.Find("Show your working. (Total: 2 Sums)")->wrap,
            std::min(w->Canvas1->width() - 52, 550 - 48));
  EXPECT_NE(rec.Find("12 + 3"), nullptr);
  EXPECT_NE(rec.Find("7 - 9"), nullptr);
  // Answer spaces are ticked: answer lines, and the typed maximum caps the total of 5.
  EXPECT_EQ(rec.StringsContaining("Ans: ").size(), 2u);
  EXPECT_NE(rec.Find("Maximum 4 Marks"), nullptr);
  EXPECT_EQ(w->MaxMarksText->text(), "Total 5 Marks");
  EXPECT_EQ(w->AlertText->text(), "");
  EXPECT_EQ(School, "Hillside School");  // the model holds the trimmed header after the paint

  // Two-column mode: the window's box reaches the renderer.
  w->CheckBox7->setChecked(false);
  Paint();
  EXPECT_TRUE(rec.StringsContaining("Ans: ").empty());
  EXPECT_EQ(rec.Find("Maximum 4 Marks"), nullptr);
  ASSERT_NE(rec.Find("2. "), nullptr);
  EXPECT_EQ(rec.Find("2. ")->x, 48 + 254);
}

TEST_F(PaintPrintWiringTest, MarksNoteTakesTheFocusOnlyWhenItAppears) {
  TypeHeader();
  AddIntegerSum("12 + 3", "15", 2);
  AddIntegerSum("7 - 9", "-2", 0);
  w->SchoolField->setFocus();

  Paint();
  EXPECT_EQ(w->AlertText->text(), "Note: No marks allocated to Question Number 2.");
  EXPECT_EQ(w->focusWidget(), w->EditField1);

  // The teacher goes on typing in the header; each keystroke repaints with the same note.
  w->WSTField->setFocus();
  Paint();
  Paint();
  EXPECT_EQ(w->focusWidget(), w->WSTField);

  // A different note is news again.
  AddIntegerSum("4 x 5", "20", 0);
  Paint();
  EXPECT_EQ(w->AlertText->text(), "Note: 2 sums have no marks allocated, starting with No. 2.");
  EXPECT_EQ(w->focusWidget(), w->EditField1);

  // Once every sum is marked the note goes; when one loses its marks it appears anew.
  Marks[2] = Marks[3] = 1;
  w->WSTField->setFocus();
  Paint();
  EXPECT_EQ(w->AlertText->text(), "");
  EXPECT_EQ(w->focusWidget(), w->WSTField);
  Marks[3] = 0;
  Paint();
  EXPECT_EQ(w->AlertText->text(), "Note: No marks allocated to Question Number 3.");
  EXPECT_EQ(w->focusWidget(), w->EditField1);
}

TEST_F(PaintPrintWiringTest, PaintSetsTheAddControls) {
  struct Case {
    const char* name;
    int n;
    QRadioButton* Window1::*type;  // the selected type button, or none
    bool enabledBefore;
    bool enabledAfter;
  } cases[] = {
      {"full worksheet", 200, &Window1::RadioButton1, true, false},
      {"first type selected", 3, &Window1::RadioButton1, false, true},
      {"fourth type selected", 3, &Window1::RadioButton4, false, true},
      {"only the fifth type selected", 3, &Window1::RadioButton5, false, false},
      {"only the fifth type, enabled", 3, &Window1::RadioButton5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 1; i <= c.n; ++i) {
      Topic[i] = 1;
      Marks[i] = 1;
      QHeight1[i] = 22;
    }
    N = c.n;
    for (int b = 1; b <= 5; ++b) platform::ClearRadio(TypeButton(b));
    (w.get()->*c.type)->setChecked(true);
    w->AddButton->setEnabled(c.enabledBefore);
    w->EditField4->setEnabled(c.enabledBefore);
    Paint();
    EXPECT_EQ(w->AddButton->isEnabled(), c.enabledAfter);
    EXPECT_EQ(w->EditField4->isEnabled(), c.enabledAfter);
  }
}

TEST_F(PaintPrintWiringTest, PrintWritesTheFieldsAndTheAnswerKeyAsTicked) {
  for (const bool key : {true, false}) {
    SCOPED_TRACE(key ? "with answer key" : "without answer key");
    QFile::remove(pdf.pdfPath);
    TypeHeader();  // typed but never painted: the printout reads the fields themselves
    N = 0;
    AddIntegerSum("12 + 3", "15", 2);
    AddIntegerSum("7 - 9", "-2", 3);
    UndMenuActive = 3;
    w->CheckBox8->setChecked(key);
    w->PrintButton->setEnabled(true);
    pdf.printAnswers = {true};

    w->PrintButton->click();

    EXPECT_EQ(pdf.dialogs.last(), "print");
    EXPECT_EQ(UndMenuActive, 0);  // nothing to undo once the dialog is confirmed
    const QString text = PdfText();
    ASSERT_FALSE(text.isEmpty()) << "no PDF was printed";
    // One question page; the answer key, when ticked, on a page of its own.
    EXPECT_EQ(text.count(u'\f'), key ? 2 : 1) << text.toStdString();
    EXPECT_TRUE(text.contains("Hillside School"));
    EXPECT_TRUE(text.contains("Show your working. (Total: 2 Sums)"));
    EXPECT_TRUE(text.contains("12 + 3"));
    EXPECT_EQ(text.count(QRegularExpression("Riridezodavavi: .* [A-Z][0-9]{1,3}\n")), key ? 2 : 1)
        << text.toStdString();
    EXPECT_EQ(text.contains("Fractions Test - Answers"), key);
    EXPECT_EQ(text.contains("Page 2"), key);
  }
}

TEST_F(PaintPrintWiringTest, SumsAddedOnTopicOneArePaintedAndPrinted) {
  platform::SeedRandom(20261217);
  TypeHeader();
  Choose(1);
  Click(w->RadioButton1);
  w->EditField4->setText("3");
  platform::Push(w->AddButton);
  ASSERT_EQ(N, 3);

  Paint();
  EXPECT_NE(rec.Find("Show your working. (Total: 3 Sums)"), nullptr);
  for (int i = 1; i <= N; ++i) {
    SCOPED_TRACE(i);
    const auto* number = rec.Find(platform::Str(i) + ". ");
    const auto* expression = rec.Find(Q1[i]);
    ASSERT_NE(number, nullptr);
    ASSERT_NE(expression, nullptr);
    EXPECT_EQ(expression->y, number->y);
    EXPECT_EQ(expression->x, 126);
  }

  pdf.printAnswers = {true};
  w->PrintButton->click();  // Add has enabled it
  const QString text = PdfText().simplified();
  for (int i = 1; i <= N; ++i)
    EXPECT_TRUE(text.contains(Q1[i].simplified())) << Q1[i].toStdString();
}

TEST_F(PaintPrintWiringTest, CancelledPrintDialogChangesNothing) {
  TypeHeader();
  AddIntegerSum("12 + 3", "15", 2);
  Paint();
  UndMenuActive = 2;
  const modeltest::ModelState before = modeltest::CaptureModel();
  const QString note = w->AlertText->text();
  pdf.printAnswers.clear();  // no answer queued: the dialog is cancelled

  w->PrintButton_Action();

  EXPECT_EQ(pdf.dialogs, QStringList{"print"});
  EXPECT_FALSE(QFile::exists(pdf.pdfPath));
  EXPECT_TRUE(modeltest::CaptureModel() == before);
  EXPECT_EQ(UndMenuActive, 2);
  EXPECT_EQ(w->AlertText->text(), note);
}

}  // namespace
