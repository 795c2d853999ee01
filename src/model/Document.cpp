#include "model/Document.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "model/ModelOps.h"
#include "model/Module1.h"
#include "model/SumFields.h"
#include "platform/BinaryStream.h"
#include "platform/Numbers.h"

namespace Module1 {

namespace {

constexpr int kLastTopic = 31;

QString EndOfLine() { return QStringLiteral("\n"); }

QString DamagedMessage(const QString& reason) {
  return QStringLiteral("This document is damaged: ") + reason + u'.' + EndOfLine() +
         QStringLiteral("It will not be opened.");
}

DocumentReadResult Refused(DocumentStatus status, const QString& message) {
  DocumentReadResult r;
  r.status = status;
  r.message = message;
  return r;
}

bool Fits(const QString& text) {
  return text.toUtf8().size() <= platform::BinaryStream::kMaxPStringBytes;
}

bool Is(const SumColumn& c, const char* name, int row = 0) {
  return c.row == row && std::strcmp(c.name, name) == 0;
}

}  // namespace

QString DocumentMagic() { return QStringLiteral("Riridezodavavi"); }

bool IsStorableMarks(double value) {
  // Far beyond the bound first: a double outside the float range has no float to compare.
  if (!(std::abs(value) <= 2 * kLargestMarks)) return false;
  return std::abs(float(value)) <= float(kLargestMarks);
}

QString NotADocumentMessage() {
  return QStringLiteral("This doesn't look like a Riridezodavavi document.") + EndOfLine() +
         QStringLiteral("It will not be opened.");
}

QString NewerVersionMessage() {
  return QStringLiteral(
      "Sorry, this document can only be opened by a newer version of Riridezodavavi.");
}

bool EncodeDocument(QIODevice* device, QString& error) {
  const QString header[] = {School, WSTitle, Instructions, NameSp, ClassSp, DateSp};
  // A text too long for its length prefix would be cut on the way out: refuse to write rather
  // than store a different worksheet.
  for (const QString& text : header) {
    if (!Fits(text)) {
      error = QStringLiteral("A header line is too long to be saved.");
      return false;
    }
  }
  for (int i = 1; i <= N; ++i) {
    bool fits = true;
    ForEachSumColumn([&](auto& column, const SumColumn& c) {
      if constexpr (std::is_same_v<std::decay_t<decltype(column[i])>, QString>)
        if (c.stored && !Fits(column[i])) fits = false;
    });
    if (!fits) {
      error = QStringLiteral("Sum ") + platform::Str(i) +
              QStringLiteral(" holds a text too long to be saved.");
      return false;
    }
  }

  platform::BinaryStream s(device);
  s.WritePString(DocumentMagic());
  s.WriteInt16(kDocumentVersion);  // VerNo, which is always this version
  for (const QString& text : header) s.WritePString(text);
  s.WriteInt16(N);
  s.WriteInt16(yDocFirstLine);
  for (int i = 1; i <= N; ++i) {
    ForEachSumColumn(
        [&](auto& column, const SumColumn& c) {
          if (!c.stored) return;
          using T = std::decay_t<decltype(column[i])>;
          if constexpr (std::is_same_v<T, QString>)
            s.WritePString(column[i]);
          else if constexpr (std::is_same_v<T, int>)
            s.WriteInt16(column[i]);
          else
            s.WriteFloat32(column[i]);
        },
        [&] { s.WriteFloat32(i == 1 ? MxMarks : TotalMarks); });
  }
  if (s.Failed()) {
    error = device->errorString();
    if (error.isEmpty() || error == QStringLiteral("Unknown error"))
      error = QStringLiteral("The document could not be written completely.");
    return false;
  }
  return true;
}

QByteArray EncodeDocument() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QString error;
  EncodeDocument(&buffer, error);
  return bytes;
}

DocumentReadResult DecodeDocument(QIODevice* device) {
  platform::BinaryStream s(device);
  // Both are read before either is tested.
  const QString magic = s.ReadPString();
  const int version = s.ReadInt16();
  if (magic != DocumentMagic()) return Refused(DocumentStatus::NotADocument, NotADocumentMessage());
  if (s.Failed())
    return Refused(DocumentStatus::Damaged, DamagedMessage(QStringLiteral("it ends too early")));
  if (version > kDocumentVersion)
    return Refused(DocumentStatus::NewerVersion, NewerVersionMessage());

  DocumentReadResult r;
  DocumentContents& d = r.contents;
  for (QString* text : {&d.School, &d.WSTitle, &d.Instructions, &d.NameSp, &d.ClassSp, &d.DateSp})
    *text = s.ReadPString();
  d.storedCount = s.ReadInt16();
  d.yDocFirstLine = s.ReadInt16();
  if (s.Failed())
    return Refused(DocumentStatus::Damaged, DamagedMessage(QStringLiteral("it ends too early")));
  // The worksheet holds 0 ... 200 sums; a negative count can only come from damage.
  if (d.storedCount < 0)
    return Refused(DocumentStatus::Damaged,
                   DamagedMessage(QStringLiteral("its number of sums is negative")));

  const int count = std::min(d.storedCount, kMaxSums);
  d.records.reserve(count);
  for (int i = 1; i <= count; ++i) {
    DocumentRecord rec;
    int topic = 0, height1 = 0, height2 = 0;
    bool marksFinite = true, marksInRange = true;
    ForEachSumColumn(
        [&](auto& column, const SumColumn& c) {
          if (!c.stored) return;
          using T = std::decay_t<decltype(column[0])>;
          if constexpr (std::is_same_v<T, QString>) {
            rec.values.emplace_back(s.ReadPString());
          } else if constexpr (std::is_same_v<T, int>) {
            const int v = s.ReadInt16();
            if (Is(c, "Topic")) topic = v;
            if (Is(c, "QHeight1")) height1 = v;
            if (Is(c, "QHeight2")) height2 = v;
            rec.values.emplace_back(v);
          } else {
            const double v = s.ReadFloat32();
            if (!std::isfinite(v))
              marksFinite = false;
            else if (!IsStorableMarks(v))
              marksInRange = false;
            rec.values.emplace_back(v);
          }
        },
        [&] {
          rec.marksTotal = s.ReadFloat32();
          if (!std::isfinite(rec.marksTotal)) marksFinite = false;
        });
    const QString sum = QStringLiteral("sum ") + platform::Str(i);
    if (s.Failed())
      return Refused(DocumentStatus::Damaged,
                     DamagedMessage(QStringLiteral("it ends in the middle of ") + sum));
    if (topic < 1 || topic > kLastTopic)
      return Refused(DocumentStatus::Damaged,
                     DamagedMessage(sum + QStringLiteral(" has the unknown layout code ") +
                                    platform::Str(topic)));
    if (height1 < 0 || height2 < 0)
      return Refused(DocumentStatus::Damaged,
                     DamagedMessage(sum + QStringLiteral(" has a negative height")));
    if (!marksFinite)
      return Refused(DocumentStatus::Damaged,
                     DamagedMessage(sum + QStringLiteral(" has marks that are not a number")));
    // Marks the program could never have given a sum: their total might not fit a document,
    // and the worksheet could then never be saved again.
    if (!marksInRange)
      return Refused(DocumentStatus::Damaged,
                     DamagedMessage(sum + QStringLiteral(" has marks out of range")));
    // The first record carries the maximum marks, which the window shows and reads back when
    // saving: one it could not show and read back (beyond the marks' bound, or below 0, which
    // it shows as no maximum) would be lost without a word.
    if (i == 1 && (!IsStorableMarks(rec.marksTotal) || rec.marksTotal < 0))
      return Refused(DocumentStatus::Damaged,
                     DamagedMessage(QStringLiteral("its maximum marks are out of range")));
    d.records.push_back(std::move(rec));
  }
  r.status = DocumentStatus::Ok;
  return r;
}

DocumentReadResult DecodeDocument(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return DecodeDocument(&buffer);
}

void ClearAllSums() {
  for (int i = N; i >= 1; --i) {
    NumToClean = i;
    ClearArrayN();
  }
}

void ApplyDocumentSums(const DocumentContents& contents) {
  N = int(contents.records.size());
  yDocFirstLine = contents.yDocFirstLine;
  for (int i = 1; i <= N; ++i) {
    const DocumentRecord& rec = contents.records[i - 1];
    // A sum read from a document has no generation values: start from an empty slot.
    EmptySum(i);
    std::size_t k = 0;
    ForEachSumColumn(
        [&](auto& column, const SumColumn& c) {
          if (!c.stored) return;
          using T = std::decay_t<decltype(column[i])>;
          column[i] = std::get<T>(rec.values[k++]);
        },
        [&] {
          TotalMarks = rec.marksTotal;
          if (i == 1) MxMarks = rec.marksTotal;
        });
  }
  if (N == 1) TotalMarks = Marks[1];
}

bool SaveDocumentFile(const QString& path, QString& error) {
  // The whole document is made in memory and read back first: the program must never write a
  // document that it would then refuse to open.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!EncodeDocument(&buffer, error)) return false;
  }
  const DocumentReadResult check = DecodeDocument(bytes);
  if (check.status != DocumentStatus::Ok) {
    error = QStringLiteral("The worksheet holds a value that a document cannot store.");
    return false;
  }

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  // Writes are buffered, so a full disk or a size limit may show only at the flush: every step
  // is checked, and the size on disk too, before the old file is replaced.
  const bool written = file.write(bytes) == bytes.size() && file.flush() &&
                       file.error() == QFileDevice::NoError && file.size() == bytes.size();
  if (!written) {
    error = file.errorString();
    if (error.isEmpty() || error == QStringLiteral("Unknown error"))
      error = QStringLiteral("The document could not be written completely.");
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

DocumentReadResult ReadDocumentFile(const QString& path) {
  // Only a regular file can be a document. A named pipe would block the program until
  // something writes to it, and a device or a folder holds no worksheet: refuse them before
  // opening anything.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile())
    return Refused(DocumentStatus::NotADocument, NotADocumentMessage());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Refused(DocumentStatus::Unreadable, QStringLiteral("The document \"") +
                                                   QFileInfo(path).fileName() +
                                                   QStringLiteral("\" could not be opened.") +
                                                   EndOfLine() + file.errorString());
  return DecodeDocument(&file);
}

}  // namespace Module1
