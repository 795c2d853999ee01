#pragma once
// The worksheet document: the six header lines, the number of sums, the preview's first line
// and one record per sum of the fields a sum is drawn from (the stored columns of the per-sum
// table, in its order), with the worksheet's marks in each record (the maximum marks in the
// first, the total marks in the others). Numbers are big-endian: Int16 for Int32 values,
// Float32 for Double values; texts are length-prefixed UTF-8 (platform::BinaryStream).
//
// Reading is split in two: DecodeDocument reads and checks a whole document without touching
// the worksheet, and only a document that passed every check is applied. So a refused or
// damaged document leaves the worksheet exactly as it was.

#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

class QIODevice;

namespace Module1 {

inline constexpr int kDocumentVersion = 430;
QString DocumentMagic();  // "Riridezodavavi"

// The messages of a refused document.
QString NotADocumentMessage();
QString NewerVersionMessage();

using DocumentValue = std::variant<QString, int, double>;

struct DocumentRecord {
  std::vector<DocumentValue> values;  // the stored columns of one sum, in record order
  double marksTotal = 0.0;            // the worksheet's marks as this record carries them
};

struct DocumentContents {
  QString School, WSTitle, Instructions, NameSp, ClassSp, DateSp;
  int storedCount = 0;  // the number of sums the document states
  int yDocFirstLine = 0;
  std::vector<DocumentRecord> records;  // the sums read, at most 200
};

enum class DocumentStatus {
  Ok,
  Unreadable,    // the file could not be opened
  NotADocument,  // wrong magic (a text file, say)
  NewerVersion,  // written by a newer version
  Damaged,       // truncated, or holding impossible values
};

struct DocumentReadResult {
  DocumentStatus status = DocumentStatus::Damaged;
  QString message;  // what to tell the user when status is not Ok
  DocumentContents contents;
};

// Writes the worksheet of the model: the header lines as CopyHeaderFields last copied them,
// N, yDocFirstLine and sums 1 ... N, with MxMarks in the first record and TotalMarks in the
// others. Returns false with a message when a text is too long to be stored or the device
// refuses the bytes.
bool EncodeDocument(QIODevice* device, QString& error);
QByteArray EncodeDocument();  // the same, into memory (the texts of the program always fit)

// Reads and checks a whole document; changes nothing of the model. A stated count above 200
// reads the first 200 sums and nothing after them.
DocumentReadResult DecodeDocument(QIODevice* device);
DocumentReadResult DecodeDocument(const QByteArray& bytes);

// Empties sums N down to 1 with ClearArrayN, as opening a document does before it reads.
void ClearAllSums();

// Puts a decoded document's sums into the model: N, yDocFirstLine, the stored fields of each
// sum (every other field of those slots empty), TotalMarks and MxMarks as the records carry
// them, and with exactly one sum TotalMarks = Marks(1). Without sums the marks stay as they are.
void ApplyDocumentSums(const DocumentContents& contents);

// The largest marks a sum, or the maximum marks, may carry. A document stores marks and totals
// as 32-bit floats (at most 3.4e38): with every one of 200 sums at this bound the total still
// fits, so a worksheet that holds only such marks can always be saved.
inline constexpr double kLargestMarks = 1e36;
// Whether a marks value is finite and within kLargestMarks, judged on the 32-bit float that a
// document keeps of it: a value typed, stored, read back and shown again is judged the same at
// every step.
bool IsStorableMarks(double value);

// Writes the model's worksheet to a file atomically: the file on disk is replaced only when
// every byte was written; otherwise it stays as it was and error says why.
bool SaveDocumentFile(const QString& path, QString& error);

// Opens and decodes a file (status Unreadable when it cannot be opened).
DocumentReadResult ReadDocumentFile(const QString& path);

}  // namespace Module1
