// Run by test_install.sh after an install into a temporary prefix, with XDG_DATA_DIRS naming that
// prefix: a worksheet saved by the program's own writer is recognised as the worksheet type by
// the desktop's MIME database, by its ending and, without one, by its first bytes.

#include <gtest/gtest.h>

#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include "model/Document.h"
#include "model/ModelFixture.h"

namespace {

const std::string kType = "application/x-riridezodavavi-worksheet";

class InstalledTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("XDG_DATA_DIRS").isEmpty())
        << "run through test_install.sh, which installs into a prefix and names it";
    ASSERT_TRUE(dir.isValid());
    modeltest::ResetModel();
  }
  void TearDown() override { modeltest::ResetModel(); }

  // A worksheet of two sums saved by the program's writer.
  QString Save(const QString& name) {
    using namespace Module1;
    for (int i = 1; i <= 2; ++i) modeltest::FillSum(i, i, 1);
    N = 2;
    School = "Hillside School";
    WSTitle = "Year 7 – Integers";
    const QString path = dir.filePath(name);
    QString error;
    EXPECT_TRUE(SaveDocumentFile(path, error)) << error.toStdString();
    return path;
  }

  QMimeDatabase db;
  QTemporaryDir dir;
};

TEST_F(InstalledTypeTest, TheTypeIsRegisteredAsTheDocumentType) {
  const QMimeType type = db.mimeTypeForName(QString::fromStdString(kType));
  ASSERT_TRUE(type.isValid()) << "the installed type is not in the database";
  EXPECT_EQ(type.comment().toStdString(), "Riridezodavavi document");
  EXPECT_EQ(type.globPatterns().join(' ').toStdString(), "*.oqy");
  EXPECT_EQ(type.iconName().toStdString(), "riridezodavavi");
}

TEST_F(InstalledTypeTest, ASavedWorksheetIsRecognisedByItsEndingAndByItsFirstBytes) {
  struct Case {
    const char* name;
    QMimeDatabase::MatchMode mode;
  };
  const Case cases[] = {
      {"year7.oqy", QMimeDatabase::MatchDefault},
      {"YEAR7.OQY", QMimeDatabase::MatchDefault},  // the program reads either case
      {"year7.oqy", QMimeDatabase::MatchExtension},
      {"year7", QMimeDatabase::MatchDefault},  // no ending: only the magic tells
      {"year7.bak", QMimeDatabase::MatchContent},
  };
  for (const Case& c : cases) {
    const QString path = Save(c.name);
    EXPECT_EQ(db.mimeTypeForFile(path, c.mode).name().toStdString(), kType)
        << c.name << " mode " << int(c.mode);
  }
}

TEST_F(InstalledTypeTest, FilesThatOnlyLookAlikeAreNotWorksheets) {
  // The program's name at the start of a note, without the document's length byte.
  const QString note = dir.filePath("note");
  {
    QFile f(note);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Riridezodavavi worksheets for next week\n");
  }
  EXPECT_NE(db.mimeTypeForFile(note).name().toStdString(), kType);
  EXPECT_TRUE(db.mimeTypeForFile(note).inherits("text/plain"));
}

}  // namespace
