// A new worksheet, the header copy, and saving and opening documents through the main window,
// with a scripted desktop answering the dialogs.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "Window1Fixture.h"
#include "mainwindow/Module1Window.h"
#include "model/Document.h"
#include "model/DocumentBytes.h"
#include "model/FileTypes.h"
#include "model/ModelFixture.h"
#include "platform/BinaryStream.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "render/Preview.h"

using namespace Module1;
using modeltest::CaptureModel;
using modeltest::FillSum;
using modeltest::ModelState;
using modeltest::Text;

namespace {

class DocumentWindowTest : public Window1Test {
 protected:
  void SetUp() override {
    Window1Test::SetUp();
    modeltest::ResetModel();
    _InitFileTypes();
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    modeltest::ResetModel();
    Window1Test::TearDown();
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  static QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // A worksheet of n sums, as the teacher would have it on screen after a paint.
  void MakeWorksheet(int n, const QString& title) {
    w->SchoolField->setText("Riverside School");
    w->WSTField->setText(title);
    w->MxMkField->setText("20");
    for (int i = 1; i <= n; ++i) {
      FillSum(i, i, 1 + (i - 1) % 31);
      QHeight2[i] = 0;  // a few sums then fit the preview unscrolled
    }
    N = n;
    CopyHeaderFields();
    TotalMarks = 12;
  }

  // What a refused document must leave as it was: the model, the fields, the title.
  struct Screen {
    ModelState model;
    QStringList texts;
    QString title;
    bool operator==(const Screen&) const = default;
  };
  Screen Capture() const {
    Screen s{CaptureModel(), {}, w->windowTitle()};
    for (QLineEdit* f :
         {w->SchoolField, w->WSTField, w->InstrField, w->NameSpField, w->ClassSpField,
          w->DateSpField, w->MxMkField, w->MarksField, w->EditField4})
      s.texts << f->text();
    s.texts << w->RorWStaticText->text();
    return s;
  }

  // Saves the worksheet on screen through the dialog under a new name.
  QString SaveAs(const QString& name) {
    desk.saveAnswers.push_back(Path(name));
    SaveFile(w->windowTitle(), true);
    return Path(name);
  }

  // Where the number of sums stands: right after the date line, the last header text.
  static int CountAt(const QByteArray& doc) {
    const QByteArray date = DateSp.toUtf8();
    return int(doc.indexOf(date) + date.size());
  }

  QTemporaryDir dir;
};

const QString kNotOurs =
    "This doesn't look like a Riridezodavavi document.\nIt will not be opened.";
const QString kNewer =
    "Sorry, this document can only be opened by a newer version of Riridezodavavi.";

}  // namespace

TEST_F(DocumentWindowTest, SavingAnUntitledWorksheetAsksForAFileAndAddsTheExtension) {
  MakeWorksheet(3, "Fractions test");
  TextHasChanged = true;
  UndMenuActive = 3;
  SaveFile(w->windowTitle(), false);  // cancelled: nothing happens
  EXPECT_EQ(desk.saveNames, QStringList{"Untitled.oqy"});
  EXPECT_EQ(desk.saveFilters, QStringList{"Riridezodavavi document (*.oqy)"});
  EXPECT_TRUE(TextHasChanged);
  EXPECT_EQ(UndMenuActive, 3);
  EXPECT_TRUE(Document.isEmpty());
  EXPECT_EQ(w->windowTitle(), "Untitled");

  desk.saveAnswers.push_back(Path("fractions"));
  SaveFile(w->windowTitle(), false);
  EXPECT_EQ(Document, Path("fractions.oqy"));
  EXPECT_EQ(w->windowTitle(), "fractions.oqy");
  EXPECT_FALSE(TextHasChanged);
  EXPECT_EQ(UndMenuActive, 0);
  EXPECT_EQ(FileBytes(Path("fractions.oqy")), EncodeDocument());
  EXPECT_FALSE(QFile::exists(Path("fractions")));

  // Save on a worksheet with a file writes without asking; Save As proposes the title as is.
  Q[1] = "changed";
  TextHasChanged = true;
  SaveFile(w->windowTitle(), false);
  EXPECT_EQ(desk.saveNames.size(), 2);
  EXPECT_EQ(FileBytes(Path("fractions.oqy")), EncodeDocument());
  SaveFile(w->windowTitle(), true);
  EXPECT_EQ(desk.saveNames.last(), "fractions.oqy");
  EXPECT_EQ(Document, Path("fractions.oqy")) << "a cancelled Save As keeps the file";
}

TEST_F(DocumentWindowTest, AFailedWriteSaysSoAndLeavesTheWorksheetUnsaved) {
  MakeWorksheet(2, "Test");
  const QString kept = SaveAs("kept.oqy");
  const QByteArray onDisk = FileBytes(kept);
  Q[2] = "an unsaved change";
  TextHasChanged = true;
  UndMenuActive = 2;

  desk.saveAnswers.push_back(Path("no-such-folder/ws.oqy"));
  SaveFile(w->windowTitle(), true);
  ASSERT_EQ(desk.messages.size(), 1);
  EXPECT_TRUE(desk.messages[0].startsWith("The worksheet could not be saved as \"ws.oqy\".\n"))
      << desk.messages[0].toStdString();
  EXPECT_EQ(Document, kept);
  EXPECT_EQ(w->windowTitle(), "kept.oqy");
  EXPECT_TRUE(TextHasChanged);
  EXPECT_EQ(UndMenuActive, 2);
  EXPECT_EQ(FileBytes(kept), onDisk);
}

TEST_F(DocumentWindowTest, OpeningReadsTheWorksheetIntoTheModelAndTheWindow) {
  MakeWorksheet(3, "Algebra – revision ÷ π");
  Q[2] = QString(100, QChar(0x2013));  // 300 bytes
  Marks[1] = 2, MarksIndi[1] = "[2]";
  const QString path = SaveAs("revision.oqy");
  const QByteArray written = FileBytes(path);

  // Another worksheet is open, with marks pending for its next sum and an undo waiting.
  StartNewWS();
  for (int i = 1; i <= 5; ++i) FillSum(i, 40 + i);
  N = 5;
  TextHasChanged = true;
  UndMenuActive = 2;
  w->MxMkField->clear();

  Document2 = path;
  OpenTheFile();
  EXPECT_TRUE(desk.messages.isEmpty()) << desk.messages.join("|").toStdString();
  EXPECT_EQ(N, 3);
  EXPECT_EQ(Document, path);
  EXPECT_EQ(w->windowTitle(), "revision.oqy");
  EXPECT_EQ(w->WSTField->text(), "Algebra – revision ÷ π");
  EXPECT_EQ(w->SchoolField->text(), "Riverside School");
  EXPECT_EQ(w->MxMkField->text(), "20");
  EXPECT_EQ(w->MxMkField->cursorPosition(), 2);
  EXPECT_EQ(Q[2], QString(100, QChar(0x2013)));
  EXPECT_EQ(Topic[5], 0) << "the old sums beyond the opened ones are cleared";
  EXPECT_EQ(MxMarks, 20);
  EXPECT_TRUE(w->MarksField->text().isEmpty());
  EXPECT_EQ(w->EditField4->text(), "1");
  EXPECT_EQ(NrOfQuestions, 1);
  EXPECT_TRUE(w->DeleteButton->isEnabled());
  EXPECT_TRUE(w->PrintButton->isEnabled());
  EXPECT_TRUE(w->EditField1->isEnabled());
  EXPECT_EQ(w->ScrollBar1->value(), 0);
  EXPECT_EQ(w->RorWStaticText->text(),
            "Print the worksheet or select a topic, then add a new sum or edit it.");
  EXPECT_FALSE(TextHasChanged);
  EXPECT_EQ(UndMenuActive, 0);

  // Saving again takes the header and total as Save does, and writes the same file.
  CopyHeaderFields();
  render::UpdateTotalMarks();
  EXPECT_EQ(EncodeDocument(), written);
}

// Characters of two UTF-16 units in the separator and in the header lines (an emoji, a
// mathematical letter) reach the document whole, so the worksheet reopens as it was saved.
TEST_F(DocumentWindowTest, CharactersOutsideTheBasicPlaneSaveAndReopenAsTheyWere) {
  const QString emoji = QStringLiteral("\U0001F600");
  const QString x = QStringLiteral("\U0001D465");
  w->ComboBox2->setEditText(emoji);
  ASSERT_EQ(TSep, emoji);
  w->SchoolField->setText("Riverside " + emoji + " School");
  w->WSTField->setText("Solve for " + x);
  w->InstrField->setText(x + " and " + emoji);
  w->NameSpField->setText("Name: " + emoji + emoji);
  w->ClassSpField->setText("Class: " + x);
  w->DateSpField->setText("Date: " + emoji);
  Choose(13);  // significant figures: grouped digits
  Click(TypeButton(1));
  w->EditField4->setText("12");
  platform::SeedRandom(4101);
  platform::Push(w->AddButton);
  ASSERT_EQ(N, 12);
  CopyHeaderFields();
  const QString path = SaveAs("emoji.oqy");
  const auto texts = [] {
    QStringList t{School, WSTitle, Instructions, NameSp, ClassSp, DateSp};
    for (int i = 1; i <= N; ++i) t << Q[i] << Q1[i] << Ans1[i];
    return t;
  };
  const QStringList saved = texts();
  EXPECT_TRUE(saved.join(QString()).contains(emoji + "0")) << "no number was grouped";
  for (const QString& t : saved) EXPECT_TRUE(t.isValidUtf16()) << t.toStdString();

  StartNewWS();
  Document2 = path;
  OpenTheFile();
  EXPECT_TRUE(desk.messages.isEmpty()) << desk.messages.join("|").toStdString();
  CopyHeaderFields();  // as the preview's paint does
  EXPECT_EQ(texts(), saved);
  EXPECT_EQ(w->SchoolField->text(), "Riverside " + emoji + " School");
  EXPECT_EQ(w->DateSpField->text(), "Date: " + emoji);
}

// The reader leans on three handlers whose controls often keep their values: the answer-space
// switch (layout recomputed for the opened sums), the marks field (often empty already, while
// slot N + 1 of the opened worksheet may hold marks of the worksheet before) and the sums per
// press. Each must run all the same.
TEST_F(DocumentWindowTest, OpeningRunsTheHandlersOfControlsThatKeepTheirValues) {
  MakeWorksheet(3, "Three sums");
  yDocFirstLine = -30;  // saved while scrolled
  const QString path = SaveAs("three.oqy");
  StartNewWS();
  for (int i = 1; i <= 5; ++i) FillSum(i, 40 + i);
  N = 5;
  Marks[4] = 4, MarksIndi[4] = "[4]";  // sum 4's marks, kept when the sum is cleared
  NrOfQuestions = 3;
  w->EditField4->setText("1");
  NrOfQuestions = 3;
  ASSERT_TRUE(w->MarksField->text().isEmpty());

  Document2 = path;
  OpenTheFile();
  ASSERT_EQ(N, 3);
  EXPECT_EQ(Marks[4], 0);
  EXPECT_TRUE(MarksIndi[4].isEmpty());
  EXPECT_EQ(NrOfQuestions, 1);
  EXPECT_EQ(yDocFirstLine, 48) << "the layout is recomputed from the top";
}

TEST_F(DocumentWindowTest, RefusedDocumentsChangeNothing) {
  MakeWorksheet(4, "Test");
  const QByteArray good = EncodeDocument();
  const QString current = SaveAs("current.oqy");
  Q[1] = "unsaved";
  TextHasChanged = true;
  UndMenuActive = 3;
  w->MarksField->setText("3");

  struct Case {
    const char* file;
    QByteArray bytes;
    QString message;
  };
  const Case cases[] = {
      {"notes.txt", "Homework: page 12, sums 1 to 10.\n", kNotOurs},
      {"newer.oqy", QByteArray(good).replace(15, 2, QByteArray("\x01\xAF", 2)), kNewer},
      {"cut.oqy", good.left(good.size() - 3),
       "This document is damaged: it ends in the middle of sum 4.\nIt will not be opened."},
      {"negative.oqy", QByteArray(good).replace(CountAt(good), 2, QByteArray("\xFF\xFE", 2)),
       "This document is damaged: its number of sums is negative.\nIt will not be opened."},
  };
  for (const Case& c : cases) {
    WriteFile(Path(c.file), c.bytes);
    const Screen before = Capture();
    desk.messages.clear();
    Document2 = Path(c.file);
    OpenTheFile();
    EXPECT_EQ(desk.messages, QStringList{c.message}) << c.file;
    EXPECT_TRUE(Capture() == before) << c.file;
    EXPECT_EQ(Document, current);
    EXPECT_TRUE(TextHasChanged);
    EXPECT_EQ(UndMenuActive, 3);
  }

  desk.messages.clear();
  Document2 = Path("missing.oqy");
  const Screen before = Capture();
  OpenTheFile();
  ASSERT_EQ(desk.messages.size(), 1);
  EXPECT_TRUE(desk.messages[0].startsWith("The document \"missing.oqy\" could not be opened."));
  EXPECT_TRUE(Capture() == before);
}

TEST_F(DocumentWindowTest, AStoredCountOf250OpensAFullWorksheet) {
  MakeWorksheet(200, "Full");
  QByteArray doc = EncodeDocument();
  const int countAt = CountAt(doc);
  ASSERT_EQ(doc.mid(countAt, 2), QByteArray("\x00\xC8", 2));
  doc.replace(countAt, 2, QByteArray("\x00\xFA", 2));
  WriteFile(Path("full.oqy"), doc + QByteArray(300, '\x05'));
  StartNewWS();

  Document2 = Path("full.oqy");
  OpenTheFile();
  EXPECT_TRUE(desk.messages.isEmpty());
  EXPECT_EQ(N, 200);
  EXPECT_EQ(w->RorWStaticText->text(), "Print the worksheet or select a topic and edit it.");
}

TEST_F(DocumentWindowTest, MutatedDocumentsOpenWholeOrNotAtAll) {
  MakeWorksheet(5, "Mixed");
  Q[3] = QString(150, QChar(0x03C0));
  const QByteArray base = EncodeDocument();
  StartNewWS();
  MakeWorksheet(2, "On screen");
  SaveAs("screen.oqy");
  std::mt19937 rng(4242);
  auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  int opened = 0;
  for (int round = 0; round < 300; ++round) {
    QByteArray doc = base;
    for (int e = 0, edits = 1 + pick(3); e < edits && !doc.isEmpty(); ++e) {
      if (pick(4) == 0)
        doc.truncate(pick(doc.size()));
      else
        doc[pick(doc.size())] = char(pick(256));
    }
    WriteFile(Path("mutated.oqy"), doc);
    const Screen before = Capture();
    desk.messages.clear();
    Document2 = Path("mutated.oqy");
    OpenTheFile();
    if (desk.messages.isEmpty()) {
      ++opened;
      ASSERT_EQ(Document, Path("mutated.oqy"));
      ASSERT_GE(N, 0);
      ASSERT_LE(N, 200);
      for (int i = 1; i <= N; ++i) ASSERT_TRUE(Topic[i] >= 1 && Topic[i] <= 31);
      // Back to the worksheet on screen for the next round.
      Document2 = Path("screen.oqy");
      OpenTheFile();
      ASSERT_TRUE(desk.messages.isEmpty());
    } else {
      ASSERT_EQ(desk.messages.size(), 1);
      ASSERT_TRUE(Capture() == before) << "round " << round;
    }
  }
  EXPECT_GT(opened, 10);
}

TEST_F(DocumentWindowTest, NewWorksheetResetsModelHeaderAndControls) {
  MakeWorksheet(5, "Old");
  Marks[6] = 2, MarksIndi[6] = "[2]";  // pending for the next sum
  Marks[9] = 3, MarksIndi[9] = "[3]";  // left above by deleted sums
  SaveAs("old.oqy");
  w->PopupMenu1->setCurrentIndex(5);
  w->RadioButton2->click();
  w->PopupMenu3->setCurrentIndex(4);
  w->CheckBox6->setChecked(false);
  w->MarksField->setText("2");
  w->AddButton->setEnabled(true);
  w->PrintButton->setEnabled(true);
  w->DeleteButton->setEnabled(true);
  UndMenuActive = 3;
  TextHasChanged = true;
  const int number = WSNumber;

  StartNewWS();
  EXPECT_EQ(WSNumber, number + 1);
  EXPECT_EQ(N, 0);
  EXPECT_EQ(Topic[1], 0);
  EXPECT_EQ(Marks[6], 0) << "the pending marks go with the old worksheet";
  EXPECT_TRUE(MarksIndi[6].isEmpty());
  EXPECT_EQ(Marks[9], 3);
  EXPECT_EQ(Marks[1], 0);
  EXPECT_EQ(w->windowTitle(), "Untitled");
  EXPECT_TRUE(Document.isEmpty());
  EXPECT_FALSE(TextHasChanged);
  EXPECT_EQ(UndMenuActive, 0);
  EXPECT_EQ(yDocFirstLine, 48);
  EXPECT_EQ(Level, 0);
  EXPECT_EQ(w->WSTField->text(), "Algebra Worksheet #" + QString::number(number + 1));
  EXPECT_EQ(w->SchoolField->text(), "");
  EXPECT_EQ(w->InstrField->text(), "Do all the sums.");
  EXPECT_EQ(w->NameSpField->text(), "Name: " + QString(65, '.'));
  EXPECT_EQ(w->ClassSpField->text(), "Class: " + QString(30, '.'));
  EXPECT_EQ(w->DateSpField->text(), "Date: " + QString(30, '.'));
  EXPECT_EQ(w->MxMkField->text(), "");
  EXPECT_EQ(w->MarksField->text(), "");
  EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
  EXPECT_EQ(w->PopupMenu3->currentIndex(), 0);
  EXPECT_TRUE(w->CheckBox6->isChecked());
  EXPECT_FALSE(w->RadioButton2->isChecked());
  EXPECT_TRUE(w->RadioButton2->isHidden());
  for (QWidget* c : std::initializer_list<QWidget*>{w->AddButton, w->PrintButton, w->DeleteButton,
                                                    w->EditField1})
    EXPECT_FALSE(c->isEnabled());
  EXPECT_TRUE(w->EditField4->isEnabled());
  EXPECT_FALSE(w->ScrollBar1->isEnabled());
  EXPECT_EQ(w->RorWStaticText->text(),
            "To begin, enter the particulars and click to select a topic.");

  StartNewWS();  // the topic menu is already on its first row: the status line is still reset
  EXPECT_EQ(w->WSTField->text(), "Algebra Worksheet #" + QString::number(number + 2));
  EXPECT_EQ(w->RorWStaticText->text(),
            "To begin, enter the particulars and click to select a topic.");
}

TEST_F(DocumentWindowTest, CopyHeaderFieldsTrimsTheFieldsAndReadsTheMaximumMarks) {
  w->WSTField->setText("   Term test  ");
  w->SchoolField->setText(" Riverside ");
  TotalMarks = 9;
  w->MxMkField->setText("");
  CopyHeaderFields();
  EXPECT_EQ(WSTitle, "Term test");
  EXPECT_EQ(School, "Riverside");
  EXPECT_EQ(NameSp, "Name: " + QString(65, '.'));
  EXPECT_EQ(MxMarks, 0);
  EXPECT_EQ(TotalMarks, 0);
  w->MxMkField->setText("12.5");
  CopyHeaderFields();
  EXPECT_EQ(MxMarks, 12.5);
}

TEST_F(DocumentWindowTest, SavingTakesHeaderEditsAndMarksMadeSinceTheLastRepaint) {
  MakeWorksheet(2, "Before");
  Marks[1] = 3;
  Marks[2] = 4;
  // Typed after the last paint: no repaint happens before the save.
  w->WSTField->setText("  After  ");
  w->MxMkField->setText("5");
  const QString path = SaveAs("edited.oqy");

  StartNewWS();
  Document2 = path;
  OpenTheFile();
  EXPECT_EQ(w->WSTField->text(), "After");
  EXPECT_EQ(w->MxMkField->text(), "5");
  EXPECT_EQ(TotalMarks, 5) << "the stored total is capped by the maximum marks typed";
}

TEST_F(DocumentWindowTest, NewAndOpenCloseAnEditPanelLeftOpen) {
  MakeWorksheet(3, "Edited");
  const QString path = SaveAs("three.oqy");
  for (int i = 1; i <= 5; ++i) FillSum(i, 50 + i);
  N = 5;
  auto openPanelOn = [&](int sum) {
    w->EditField1->setEnabled(true);
    w->EditField1->setText(QString::number(sum));
    ASSERT_EQ(QNo, sum);
    ASSERT_TRUE(w->EditField2->isEnabled());
  };

  openPanelOn(5);
  Document2 = path;
  OpenTheFile();
  ASSERT_EQ(N, 3);
  EXPECT_EQ(QNo, 0);
  EXPECT_TRUE(w->EditField1->text().isEmpty());
  EXPECT_FALSE(w->EditField2->isEnabled());
  EXPECT_FALSE(w->EditButton->isEnabled());

  openPanelOn(2);
  StartNewWS();
  EXPECT_EQ(QNo, 0);
  EXPECT_TRUE(w->EditField3->text().isEmpty());
  EXPECT_FALSE(w->EditButton->isEnabled());
}

// Only a regular file is read. A named pipe picked in the dialog or handed over by the desktop
// would otherwise block the program until something wrote to it; a device or a folder holds no
// worksheet. Should the reader wait on the pipe, a writer opened after a few seconds releases it
// and the test fails instead of hanging.
TEST_F(DocumentWindowTest, PipesDevicesAndFoldersAreRefusedAtOnce) {
  MakeWorksheet(3, "Test");
  const QString current = SaveAs("current.oqy");
  Q[1] = "unsaved";
  TextHasChanged = true;
  UndMenuActive = 3;

  const QString pipe = Path("pipe.oqy");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkdir(Path("folder.oqy")));
  std::atomic<bool> done{false}, released{false};
  std::thread rescue([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done) {
      if (std::chrono::steady_clock::now() > deadline) {
        // Succeeds only while a reader waits on the pipe.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          released = true;
          ::close(fd);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });

  QStringList files = {pipe, Path("folder.oqy")};
  if (QFileInfo("/dev/zero").exists()) files << "/dev/zero";
  for (const QString& file : files) {
    const Screen before = Capture();
    desk.messages.clear();
    Document2 = file;
    OpenTheFile();
    EXPECT_EQ(desk.messages, QStringList{kNotOurs}) << file.toStdString();
    EXPECT_TRUE(Capture() == before) << file.toStdString();
    EXPECT_EQ(Document, current);
    EXPECT_TRUE(TextHasChanged);
    EXPECT_EQ(UndMenuActive, 3);
  }
  done = true;
  rescue.join();
  EXPECT_FALSE(released) << "opening waited on the pipe";
}

// A document opens only when it can be saved again with what it showed: marks and maximum marks
// within what the fields accept (kLargestMarks), so that any total of them fits a stored number
// and the maximum shown in its field reads back as the value stored. Anything beyond is refused
// with the reader's message and nothing changed.
TEST_F(DocumentWindowTest, MarksAtAndBeyondTheLimitsOpenOnlyToSaveBackAsTheyWere) {
  const double bound = double(float(kLargestMarks));
  const double past = double(std::nextafter(float(kLargestMarks), INFINITY));
  const double smallest = double(std::numeric_limits<float>::denorm_min());
  MakeWorksheet(2, "On screen");
  SaveAs("screen.oqy");

  // Writes a document of the given marks and maximum; its totals are those the program itself
  // would store, so that a document that opens must save back byte for byte.
  auto craft = [&](const std::vector<double>& marks, double max) {
    modeltest::ResetModel();
    School = "Riverside School";
    WSTitle = "Limits";
    for (int i = 1; i <= int(marks.size()); ++i) {
      FillSum(i, i, 1 + (i - 1) % 31);
      QHeight2[i] = 0;
      // As the program holds a stored mark: what it saves is the total of these values.
      Marks[i] = platform::WidenFloat32(float(marks[i - 1]));
    }
    N = int(marks.size());
    MxMarks = max;
    const bool fits = std::all_of(marks.begin(), marks.end(), IsStorableMarks);
    if (fits)
      render::UpdateTotalMarks();
    else
      TotalMarks = 7;
    const QByteArray doc = EncodeDocument();
    WriteFile(Path("crafted.oqy"), doc);
    return doc;
  };
  // Opens the crafted document: either refused with the message and nothing changed, or opened
  // and saved again as it was.
  auto openThenSave = [&](const QByteArray& doc, const QString& refusal, const std::string& what) {
    Document2 = Path("screen.oqy");
    OpenTheFile();
    const Screen onScreen = Capture();
    desk.messages.clear();
    Document2 = Path("crafted.oqy");
    OpenTheFile();
    if (!refusal.isEmpty()) {
      EXPECT_EQ(desk.messages,
                QStringList{"This document is damaged: " + refusal + ".\nIt will not be opened."})
          << what;
      EXPECT_TRUE(Capture() == onScreen) << what;
      return;
    }
    ASSERT_TRUE(desk.messages.isEmpty()) << what << ": " << desk.messages.join("|").toStdString();
    ASSERT_EQ(Document, Path("crafted.oqy"));
    SaveFile(w->windowTitle(), false);
    EXPECT_TRUE(desk.messages.isEmpty()) << what << ": " << desk.messages.join("|").toStdString();
    EXPECT_FALSE(TextHasChanged) << what;
    // Opening lays the sums out afresh, which may scroll the preview: the first line stored is
    // the view's, not a value of the worksheet.
    QByteArray saved = FileBytes(Path("crafted.oqy"));
    const int firstLineAt = 17 + Text("Riverside School").size() + Text("Limits").size() + 4 + 2;
    saved.replace(firstLineAt, 2, doc.mid(firstLineAt, 2));
    EXPECT_TRUE(saved == doc) << what;
  };

  struct Case {
    const char* what;
    std::vector<double> marks;
    double max;
    QString refusal;  // "" when the document opens
  };
  const Case cases[] = {
      {"two sums at the bound", {bound, bound}, 0, ""},
      {"200 sums at the bound", std::vector<double>(200, bound), bound, ""},
      {"one sum at the bound", {bound}, bound, ""},
      {"a maximum at the bound", {1, 2}, bound, ""},
      {"the smallest maximum", {1, 2}, smallest, ""},
      {"a maximum single precision cannot hold exactly", {1, 2}, double(0.1f), ""},
      {"negative marks", {-bound, 3}, 0, ""},
      {"two sums of 3.4e38 marks", {FLT_MAX, FLT_MAX}, 0, "sum 1 has marks out of range"},
      {"marks a step past the bound", {1, past}, 0, "sum 2 has marks out of range"},
      {"negative marks past the bound", {-past, 1}, 0, "sum 1 has marks out of range"},
      {"a maximum of 3.4e38", {1, 2}, FLT_MAX, "its maximum marks are out of range"},
      {"a maximum a step past the bound", {1}, past, "its maximum marks are out of range"},
      {"a negative maximum", {1, 2}, -1, "its maximum marks are out of range"},
  };
  for (const Case& c : cases) openThenSave(craft(c.marks, c.max), c.refusal, c.what);

  // Marks and maximum of any bit pattern, most of them huge: whatever opens saves back as it was.
  std::mt19937 rng(5105);
  int opened = 0;
  for (int round = 0; round < 200; ++round) {
    auto any = [&] {
      quint32 bits = rng();
      if (rng() % 2) bits = (bits & 0x807FFFFF) | (quint32(0xF0 + rng() % 15) << 23);  // 1e34...
      float f;
      std::memcpy(&f, &bits, 4);
      return std::isfinite(f) ? double(f) : 1.0;
    };
    const std::vector<double> marks = {any(), any(), any()};
    const double max = std::abs(any());
    // Record by record: a sum's marks, and after those of sum 1 the maximum.
    QString refusal;
    for (int i = 3; i >= 1; --i) {
      if (i == 1 && !IsStorableMarks(max)) refusal = "its maximum marks are out of range";
      if (!IsStorableMarks(marks[i - 1]))
        refusal = "sum " + QString::number(i) + " has marks out of range";
    }
    openThenSave(craft(marks, max), refusal, "round " + std::to_string(round));
    opened += refusal.isEmpty();
  }
  EXPECT_GT(opened, 20);
}

// A marks label typed on a "," system and the maximum it shows read the same on a "." system
// and the other way round: confirming an edit keeps the total, and what each sum shows, what it
// counts and what the header prints agree.
TEST_F(DocumentWindowTest, MarksReadTheSameAcrossSystems) {
  auto onSystem = [&](const QString& dec) {
    w.reset();
    platform::SetNumberSeparators(dec, dec == "." ? "," : ".");
    w.reset(new Window1());
    StartNewWS();
  };
  struct Texts {
    QString total, header;
  };
  auto paint = [&] {
    platform::RecordingGraphics g;
    w->Canvas1_Paint(g);
    const auto* header = g.FindContaining("Maximum ");
    return Texts{w->MaxMarksText->text(), header ? header->text : QString()};
  };
  for (const QString from : {",", "."}) {
    const QString to = from == "," ? "." : ",";
    SCOPED_TRACE(("from " + from + " to " + to).toStdString());
    onSystem(from);
    Choose(1);
    Click(w->RadioButton1);
    const QStringList typed = {"1" + from + "5", "1" + to + "5", "2" + to + "5", "2" + from + "5"};
    for (const QString& marks : typed) {
      w->MarksField->setText(marks);
      platform::Push(w->AddButton);
    }
    ASSERT_EQ(N, 4);
    w->MxMkField->setText("7" + to + "5");
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(MarksIndi[i], "[" + typed[i - 1] + "]");
      EXPECT_EQ(Marks[i], i <= 2 ? 1.5 : 2.5);
    }
    const Texts expectedFrom{"Total 8 Marks", "Maximum 7" + from + "5 Marks"};
    EXPECT_EQ(paint().total, expectedFrom.total);
    EXPECT_EQ(paint().header, expectedFrom.header);
    const QString path = SaveAs("marks.oqy");

    onSystem(to);
    Document2 = path;
    OpenTheFile();
    ASSERT_EQ(N, 4);
    EXPECT_EQ(w->MxMkField->text(), "7" + to + "5");
    const Texts expectedTo{"Total 8 Marks", "Maximum 7" + to + "5 Marks"};
    EXPECT_EQ(paint().total, expectedTo.total);
    EXPECT_EQ(paint().header, expectedTo.header);
    // Confirming each sum's marks as the panel shows them changes nothing.
    for (int i = 1; i <= 4; ++i) {
      w->EditField1->setText(QString::number(i));
      EXPECT_EQ(w->EditField3->text(), typed[i - 1]);
      platform::Push(w->EditButton);
      EXPECT_EQ(Marks[i], i <= 2 ? 1.5 : 2.5);
    }
    EXPECT_EQ(paint().total, expectedTo.total);
    EXPECT_EQ(paint().header, expectedTo.header);
  }
}

// Marks a stored number cannot hold exactly (1.2, 0.1) come back as typed: the total, the
// maximum field and the header show what they showed before saving, not the stored float
// widened ("Total 3.60000005364418 Marks").
TEST_F(DocumentWindowTest, InexactMarksReopenAsTyped) {
  Choose(1);
  Click(w->RadioButton1);
  for (const char* marks : {"1.2", "0.1", "2.3"}) {
    w->MarksField->setText(marks);
    platform::Push(w->AddButton);
  }
  ASSERT_EQ(N, 3);
  w->MxMkField->setText("3.3");
  auto shown = [&] {
    platform::RecordingGraphics g;
    w->Canvas1_Paint(g);
    const auto* header = g.FindContaining("Maximum ");
    return QStringList{w->MaxMarksText->text(), header ? header->text : QString(),
                       w->MxMkField->text()};
  };
  const QStringList before = shown();
  EXPECT_EQ(before, (QStringList{"Total 3.6 Marks", "Maximum 3.3 Marks", "3.3"}));
  const QString path = SaveAs("inexact.oqy");
  const QByteArray bytes = FileBytes(path);
  StartNewWS();
  Document2 = path;
  OpenTheFile();
  ASSERT_EQ(N, 3);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(Marks[2], 0.1);
  SaveFile(w->windowTitle(), false);
  EXPECT_TRUE(FileBytes(path) == bytes) << "saved again as it was";
}
