/*
 * Checks that worksheet documents are written and read correctly, in memory and on disk. The tests
 * fill the Module1 globals, call EncodeDocument and compare its bytes with a layout built by hand,
 * or alter the bytes and see what DecodeDocument makes of them. Decoding yields a status, a
 * message and contents; the model takes the sums over through ClearAllSums and then
 * ApplyDocumentSums, so a refused document must leave the open worksheet as it was. The globals
 * are shared by the whole process, so the fixture resets them around every test.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <random>

#include "model/Document.h"
#include "model/DocumentBytes.h"
#include "model/ModelFixture.h"

using namespace Module1;
using namespace modeltest;

namespace {

// ExpectedHeader and ExpectedRecord describe the model as it is at the moment of the call, so they
// must run before anything changes it again.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModel(); }
  void TearDown() override { ResetModel(); }

  static void SetHeader() {
    School = "Riverside School";
    WSTitle = "Mathematics Worksheet #1";
    Instructions = "Do all the sums.";
    NameSp = "Name: ....";
    ClassSp = "Class: ..";
    DateSp = "Date: ..";
  }

  // A worksheet of n sums with every field of its own.
  static void MakeWorksheet(int n) {
    SetHeader();
    // The layout codes run from 1 to 31 and start over: sum 31 has code 31, sum 32 has code 1.
    for (int i = 1; i <= n; ++i) FillSum(i, i, 1 + (i - 1) % 31);
    N = n;
    yDocFirstLine = -30;
    MxMarks = 20;
    TotalMarks = 7.5;
  }

  // Record i as the format lays it out, field by field.
  static QByteArray ExpectedRecord(int i) {
    // Nothing separates the fields, so one missing or swapped field shifts everything after it.
    // Two-dimensional arrays are written from row 1 on.
    QByteArray r;
    r += Text(Af1[i]) + Text(Af2[i]) + Text(Ans1[i]) + Text(Ans2[i]);
    r += Text(AnsIndx[1][i]) + Text(AnsIndx[2][i]) + Text(APow1[i]) + Text(APow2[i]);
    r += Text(Asp[1][i]) + Text(Asp[2][i]) + Text(Asp[3][i]);
    r += Text(Bf1[i]) + Text(Bf2[i]) + Text(Cf1[i]) + Text(Cf2[i]);
    r += I16(dist1[i]) + I16(dist2[i]) + I16(dp1[i]) + Text(dp1str[i]) + Text(dp2str[i]);
    r += F32(Marks[i]) + Text(MarksIndi[i]) + Text(Q[i]) + Text(Q1[i]);
    r += I16(Qdp[1][i]) + I16(QHeight1[i]) + I16(QHeight2[i]);
    r += Text(QIndx[1][i]) + Text(QIndx[2][i]) + I16(Qp1Dist[i]) + I16(Qp2Dist[i]);
    r += Text(QPow1[i]) + Text(QPow2[i]) + Text(sd1[i]) + Text(sd2[i]);
    r += Text(sdist1[i]) + Text(sdist2[i]) + I16(Topic[i]);
    // Record 1 carries MxMarks here and the later records carry TotalMarks, so a worksheet of one
    // sum stores no total.
    r += F32(i == 1 ? MxMarks : TotalMarks);  // the worksheet's marks
    r += Text(tq1[i]) + Text(tq2[i]) + Text(V1[i]) + Text(xsign1[i]) + Text(xsign2[i]);
    return r;
  }

  // Other tests rely on two offsets: the version stands at byte 15, and the count N four bytes
  // before the end of the header.
  static QByteArray ExpectedHeader() {
    return Text("Riridezodavavi") + I16(430) + Text(School) + Text(WSTitle) + Text(Instructions) +
           Text(NameSp) + Text(ClassSp) + Text(DateSp) + I16(N) + I16(yDocFirstLine);
  }
};

// Builds a text of exactly n UTF-8 bytes, not n characters. BytesOf(255, "π") is 127 two-byte
// letters, which make 254 bytes, and one a.
QString BytesOf(int n, const QString& unit) {
  QString s;
  while (s.toUtf8().size() + unit.toUtf8().size() <= n) s += unit;
  return s + QString(n - s.toUtf8().size(), u'a');
}

}  // namespace

TEST_F(DocumentTest, KnownWorksheetIsWrittenByteForByte) {
  MakeWorksheet(3);
  Q[1] = BytesOf(300, "–");     // long text: the escape
  Q1[1] = BytesOf(254, "÷");    // the longest classic text
  Ans1[2] = BytesOf(255, "π");  // the shortest escaped one
  Marks[2] = 0.1;
  const QByteArray doc = EncodeDocument();

  // Literal bytes check the start without the help of Text and I16: 0E is 14, the length of the
  // magic, and 01 AE is 256 + 174 = 430.
  EXPECT_EQ(doc.left(17), QByteArray("\x0E"
                                     "Riridezodavavi\x01\xAE",
                                     17));
  QByteArray expected = ExpectedHeader();
  for (int i = 1; i <= 3; ++i) expected += ExpectedRecord(i);
  EXPECT_EQ(doc.toHex(' '), expected.toHex(' '));
  // 300 is 0x012C, hence FF 01 2C. 255 is the first length that needs the escape, while 254 still
  // fits the single byte FE.
  EXPECT_TRUE(doc.contains(QByteArray("\xFF\x01\x2C", 3) + Q[1].toUtf8()));
  EXPECT_TRUE(doc.contains(QByteArray("\xFF\x00\xFF", 3) + Ans1[2].toUtf8()));
  EXPECT_TRUE(doc.contains(QByteArray("\xFE", 1) + Q1[1].toUtf8()));
}

TEST_F(DocumentTest, WorksheetWithoutSumsIsTheHeaderAlone) {
  SetHeader();
  MxMarks = 15;
  EXPECT_EQ(EncodeDocument(), ExpectedHeader());
}

TEST_F(DocumentTest, EveryStoredFieldSurvivesARoundTrip) {
  MakeWorksheet(4);
  Q[1] = "5 – (–3) ÷ 2";
  Q1[2] = "[Take π = 3.142].";
  Ans1[3] = BytesOf(300, "π");
  sd1[4] = "÷";
  Marks[1] = 0.1;  // not exact in single precision
  MarksIndi[1] = "[0.1]";
  dist1[2] = -1234;
  const auto before = CaptureModel();
  // The copy starts at slot 1, so sums[i - 1] holds the values of sum i.
  std::vector<std::vector<Value>> sums(before.slotValues.begin() + 1,
                                       before.slotValues.begin() + 5);

  const QByteArray doc = EncodeDocument();
  ResetModel();
  FillSum(5, 99);  // an old worksheet of five sums is open
  N = 5;
  const DocumentReadResult r = DecodeDocument(doc);
  ASSERT_EQ(r.status, DocumentStatus::Ok) << r.message.toStdString();
  EXPECT_EQ(r.contents.School, "Riverside School");
  EXPECT_EQ(r.contents.DateSp, "Date: ..");
  // Five sums were open and the document has four, so the old fifth has to be cleared before the
  // new ones are applied.
  ClearAllSums();
  ApplyDocumentSums(r.contents);

  EXPECT_EQ(N, 4);
  EXPECT_EQ(yDocFirstLine, -30);
  for (int i = 1; i <= 4; ++i) {
    std::size_t k = 0;
    ForEachSumColumn([&](auto& column, const SumColumn& c) {
      using T = std::decay_t<decltype(column[i])>;
      // SlotValues walked the same table in the same order, so k finds the old value. It has to
      // advance for unstored columns too, which is why the value is fetched before c.stored is
      // tested.
      const T original = std::get<T>(sums[i - 1][k++]);
      if (!c.stored)
        EXPECT_EQ(column[i], T{}) << "a loaded sum has no " << c.name;
      else if constexpr (std::is_same_v<T, double>)
        EXPECT_EQ(float(column[i]), float(original)) << c.name;
      else
        EXPECT_EQ(column[i], original) << c.name << " row " << c.row << " of sum " << i;
    });
  }
  // A stored 0.1 merely widened to double is about 0.1000000015, and this comparison is exact, so
  // widening alone would fail here.
  EXPECT_EQ(Marks[1], 0.1) << "a stored 0.1 reads as the 0.1 that was written";
  EXPECT_EQ(Topic[5], 0) << "the old fifth sum was cleared";
}

TEST_F(DocumentTest, MarksFieldRulesOnReading) {
  // With no sums neither value is in the document, and the 99 and 98 set below stay. With one sum
  // the total is not stored and comes out as that sum's marks, 2. With three sums both are stored.
  struct Case {
    int sums;
    double mxMarksAfter, totalMarksAfter;
  };
  // Written with MxMarks 20 and TotalMarks 7.5; sum 1 has marks 2.
  for (const Case& c : {Case{0, 99, 98}, Case{1, 20, 2}, Case{3, 20, 7.5}}) {
    ResetModel();
    MakeWorksheet(c.sums);
    Marks[1] = 2;
    const QByteArray doc = EncodeDocument();
    MxMarks = 99, TotalMarks = 98;
    const DocumentReadResult r = DecodeDocument(doc);
    ASSERT_EQ(r.status, DocumentStatus::Ok);
    ClearAllSums();
    ApplyDocumentSums(r.contents);
    EXPECT_EQ(MxMarks, c.mxMarksAfter) << c.sums << " sums";
    EXPECT_EQ(TotalMarks, c.totalMarksAfter) << c.sums << " sums";
  }
}

TEST_F(DocumentTest, OlderVersionsAreRead) {
  MakeWorksheet(2);
  for (int version : {430, 429, 1, 0}) {
    QByteArray doc = EncodeDocument();
    // Overwrites the two version bytes behind the 15 bytes of the magic; everything after them
    // stays in the current layout.
    doc.replace(15, 2, I16(version));
    EXPECT_EQ(DecodeDocument(doc).status, DocumentStatus::Ok) << version;
  }
}

TEST_F(DocumentTest, RefusedDocumentsAndTheirMessages) {
  const QString notOurs =
      "This doesn't look like a Riridezodavavi document.\nIt will not be opened.";
  const QString newer =
      "Sorry, this document can only be opened by a newer version of Riridezodavavi.";
  auto damaged = [](const QString& why) {
    return "This document is damaged: " + why + ".\nIt will not be opened.";
  };
  MakeWorksheet(3);
  const QByteArray good = EncodeDocument();
  // Encodes three sums after one change, then rebuilds the worksheet so that the next case starts
  // from valid values.
  auto withModel = [&](auto change) {
    MakeWorksheet(3);
    change();
    const QByteArray doc = EncodeDocument();
    MakeWorksheet(3);
    return doc;
  };

  struct Case {
    const char* what;
    QByteArray doc;
    DocumentStatus status;
    QString message;
  };
  // The replacements work on copies, since replace alters its object. 16 bytes end between the two
  // version bytes, and 40 end five letters into the title. xsign2 ends a record, so a length of
  // 200 with three bytes behind it runs past the end. With N = 4 a fourth record is added, and
  // cutting at the old size removes just that one. The infinite total stands in records 2 and 3,
  // so sum 2 is named.
  const Case cases[] = {
      {"a plain text file", "Dear parents, the test is on Monday.\n", DocumentStatus::NotADocument,
       notOurs},
      {"an empty file", "", DocumentStatus::NotADocument, notOurs},
      {"first byte not 14", QByteArray(good).replace(0, 1, "\x0D"), DocumentStatus::NotADocument,
       notOurs},
      {"one letter of the magic", QByteArray(good).replace(3, 1, "R"), DocumentStatus::NotADocument,
       notOurs},
      {"version 431", QByteArray(good).replace(15, 2, I16(431)), DocumentStatus::NewerVersion,
       newer},
      {"version cut off", good.left(16), DocumentStatus::Damaged, damaged("it ends too early")},
      {"header cut off", good.left(40), DocumentStatus::Damaged, damaged("it ends too early")},
      {"last record cut off", good.left(good.size() - 1), DocumentStatus::Damaged,
       damaged("it ends in the middle of sum 3")},
      {"a text running past the end",
       good.left(good.size() - Text(xsign2[3]).size()) + char(200) + "abc", DocumentStatus::Damaged,
       damaged("it ends in the middle of sum 3")},
      {"more sums stated than stored", withModel([] { N = 4; }).left(good.size()),
       DocumentStatus::Damaged, damaged("it ends in the middle of sum 4")},
      {"a negative count", withModel([] { N = -1; }), DocumentStatus::Damaged,
       damaged("its number of sums is negative")},
      {"layout code 0", withModel([] { Topic[2] = 0; }), DocumentStatus::Damaged,
       damaged("sum 2 has the unknown layout code 0")},
      {"layout code 32", withModel([] { Topic[3] = 32; }), DocumentStatus::Damaged,
       damaged("sum 3 has the unknown layout code 32")},
      {"a negative height", withModel([] { QHeight2[1] = -24; }), DocumentStatus::Damaged,
       damaged("sum 1 has a negative height")},
      {"marks that are no number", withModel([] { Marks[2] = std::nan(""); }),
       DocumentStatus::Damaged, damaged("sum 2 has marks that are not a number")},
      {"a marks total that is no number", withModel([] { TotalMarks = INFINITY; }),
       DocumentStatus::Damaged, damaged("sum 2 has marks that are not a number")},
      {"marks of 3.4e38", withModel([] { Marks[3] = 3.4e38; }), DocumentStatus::Damaged,
       damaged("sum 3 has marks out of range")},
      {"maximum marks of 3.4e38", withModel([] { MxMarks = 3.4e38; }), DocumentStatus::Damaged,
       damaged("its maximum marks are out of range")},
      {"negative maximum marks", withModel([] { MxMarks = -2; }), DocumentStatus::Damaged,
       damaged("its maximum marks are out of range")},
  };
  for (const Case& c : cases) {
    const DocumentReadResult r = DecodeDocument(c.doc);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
  }
}

TEST_F(DocumentTest, ACountOf250ReadsTheFirst200Sums) {
  MakeWorksheet(200);
  const QByteArray original = EncodeDocument();
  QByteArray doc = original;
  // The model still holds the worksheet just encoded, so ExpectedHeader has the right size for
  // finding the count.
  doc.replace(ExpectedHeader().size() - 4, 2, I16(250));
  doc += QByteArray(5000, '\x07');  // whatever follows is not read
  ResetModel();
  const DocumentReadResult r = DecodeDocument(doc);
  ASSERT_EQ(r.status, DocumentStatus::Ok) << r.message.toStdString();
  EXPECT_EQ(r.contents.storedCount, 250);
  ApplyDocumentSums(r.contents);
  EXPECT_EQ(N, 200);
  // 199 is 6 * 31 + 13, so the last sum has layout code 14.
  EXPECT_EQ(Topic[200], 1 + 199 % 31);
  // The 200 sums read are those written: writing them again gives the original document.
  SetHeader();
  // ResetModel emptied the header lines and only the sums were applied, so the header had to be
  // set again before comparing.
  EXPECT_EQ(EncodeDocument(), original);
}

TEST_F(DocumentTest, EveryTruncatedDocumentIsRefused) {
  MakeWorksheet(3);
  // The long text makes some cuts fall inside the escape and its two count bytes.
  Q[2] = BytesOf(300, "–");
  const QByteArray doc = EncodeDocument();
  // No prefix is valid: the header states three sums, and even the longest cut leaves the last
  // text one byte short.
  for (int len = 0; len < doc.size(); ++len) {
    const DocumentReadResult r = DecodeDocument(doc.left(len));
    ASSERT_NE(r.status, DocumentStatus::Ok) << "cut at " << len;
    ASSERT_FALSE(r.message.isEmpty());
  }
}

// Damaged documents of every kind: opening either reads a worksheet that keeps the model's
// invariants or refuses and changes nothing.
TEST_F(DocumentTest, MutatedDocumentsNeverCrashAndNeverHalfOpen) {
  MakeWorksheet(6);
  Q[4] = BytesOf(300, "π");
  Marks[2] = 3, MarksIndi[2] = "[3]";
  const QByteArray base = EncodeDocument();
  std::mt19937 rng(20261217);
  // Gives 0 to n - 1; n must be at least 1, or the distribution's upper bound falls below its
  // lower one.
  auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };

  ResetModel();
  MakeWorksheet(2);  // the worksheet on screen while the documents are opened
  const ModelState onScreen = CaptureModel();
  int opened = 0, refused = 0;
  for (int round = 0; round < 4000; ++round) {
    QByteArray doc = base;
    const int edits = 1 + pick(4);
    for (int e = 0; e < edits; ++e) {
      // Replaces a byte, flips a bit, cuts the end, removes one to three bytes or inserts one. The
      // last two shift the fields behind them, so length bytes are then read from the wrong
      // places.
      switch (pick(5)) {
        case 0:
          doc[pick(doc.size())] = char(pick(256));
          break;
        case 1:
          doc[pick(doc.size())] ^= char(1 << pick(8));
          break;
        case 2:
          doc.truncate(pick(doc.size() + 1));
          break;
        case 3:
          doc.remove(pick(doc.size()), 1 + pick(3));
          break;
        default:
          doc.insert(pick(doc.size() + 1), char(pick(256)));
          break;
      }
      // A cut or removal can leave nothing, and the next edit would then call pick(0).
      if (doc.isEmpty()) break;
    }
    const DocumentReadResult r = DecodeDocument(doc);
    if (r.status != DocumentStatus::Ok) {
      ++refused;
      ASSERT_FALSE(r.message.isEmpty());
      // The whole model is compared in a sample of the refused rounds and once more after the
      // loop.
      if (round % 200 == 0) {
        ASSERT_TRUE(CaptureModel() == onScreen) << "round " << round;
      }
      continue;
    }
    ++opened;
    ClearAllSums();
    ApplyDocumentSums(r.contents);
    ASSERT_GE(N, 0);
    ASSERT_LE(N, 200);
    for (int i = 1; i <= N; ++i) {
      ASSERT_GE(Topic[i], 1);
      ASSERT_LE(Topic[i], 31);
      ASSERT_GE(QHeight1[i], 0);
      ASSERT_TRUE(std::isfinite(Marks[i]));
    }
    ASSERT_TRUE(std::isfinite(TotalMarks) && std::isfinite(MxMarks));
    // What was read can be written and read again unchanged.
    const QByteArray again = EncodeDocument();
    ASSERT_EQ(DecodeDocument(again).status, DocumentStatus::Ok);
    // The opened document replaced the worksheet on screen; rebuilding it keeps later comparisons
    // with onScreen valid.
    ResetModel();
    MakeWorksheet(2);
  }
  EXPECT_TRUE(CaptureModel() == onScreen);
  // The two lower bounds make sure that both branches of the loop really ran.
  EXPECT_GT(opened, 100) << "mutated texts still read";
  EXPECT_GT(refused, 1000);
}

TEST_F(DocumentTest, SavingIsAtomic) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ws.oqy");
  MakeWorksheet(2);
  QString error;
  ASSERT_TRUE(SaveDocumentFile(path, error)) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray written = f.readAll();
  f.close();
  EXPECT_EQ(written, EncodeDocument());
  EXPECT_EQ(ReadDocumentFile(path).status, DocumentStatus::Ok);

  // A worksheet that cannot be stored whole leaves the file on disk as it was.
  School = QString(70000, u'a');
  EXPECT_FALSE(SaveDocumentFile(path, error));
  EXPECT_EQ(error, "A header line is too long to be saved.");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), written);
  f.close();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ws.oqy"}) << "no leftovers";

  // Here ws.oqy, a plain file, stands where a directory is needed, so nothing can be created.
  EXPECT_FALSE(SaveDocumentFile(path + "/inside-a-file.oqy", error));
  EXPECT_FALSE(error.isEmpty());

  const DocumentReadResult missing = ReadDocumentFile(dir.filePath("none.oqy"));
  EXPECT_EQ(missing.status, DocumentStatus::Unreadable);
  EXPECT_TRUE(missing.message.startsWith("The document \"none.oqy\" could not be opened.\n"));
}

// A full disk, simulated by a limit on the size of files this process writes: the write fails
// only when its buffered bytes reach the disk. The old document must stay byte-identical and the
// failure be reported.
TEST_F(DocumentTest, ASaveThatRunsOutOfRoomKeepsTheOldDocument) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ws.oqy");
  MakeWorksheet(1);
  QString error;
  ASSERT_TRUE(SaveDocumentFile(path, error)) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();

  MakeWorksheet(12);
  // The limit below equals the old document's size, so one more than twice as long cannot fit
  // under it.
  ASSERT_GT(EncodeDocument().size(), 2 * before.size());
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write returns an error instead, as on a full disk.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Lowering just the soft limit lets the process raise it again without special rights.
  small.rlim_cur = rlim_t(before.size());
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is judged later, because the limit holds for every file this process writes and has
  // to be lifted before an assertion reports or leaves the test.
  const bool saved12 = SaveDocumentFile(path, error);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved12);
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
  f.close();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ws.oqy"}) << "no leftovers";
}

// Marks beyond a 32-bit float would be stored as infinity, and marks beyond kLargestMarks might
// give a total that no document stores; the reader refuses both: such a worksheet is not written
// at all.
TEST_F(DocumentTest, NoDocumentIsWrittenThatCouldNotBeOpened) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ws.oqy");
  MakeWorksheet(2);
  // 1e39 and 1e308 are beyond the largest float, about 3.4028e38; 3.4e38 still fits one and is
  // refused as too large.
  for (double marks : {1e39, 1e308, 3.4e38, 2 * kLargestMarks}) {
    Marks[2] = marks;
    QString error;
    EXPECT_FALSE(SaveDocumentFile(path, error)) << marks;
    EXPECT_EQ(error, "The worksheet holds a value that a document cannot store.");
    EXPECT_FALSE(QFile::exists(path));
  }
  // The limit itself is allowed, so a check with >= in place of > would fail here.
  Marks[2] = kLargestMarks;
  QString error;
  EXPECT_TRUE(SaveDocumentFile(path, error)) << error.toStdString();
  EXPECT_EQ(ReadDocumentFile(path).status, DocumentStatus::Ok);
}
