#pragma once

// Big-endian binary stream over a QIODevice, as documents store their values:
// - Int16: signed, two bytes, high byte first;
// - Float32: IEEE single precision, four bytes, high byte first;
// - PString: UTF-8 text with a length prefix. A text whose UTF-8 form is shorter than 255 bytes
//   is one length byte, then the bytes. A longer text is the byte 255, then its byte count as an
//   unsigned 16-bit number (high byte first), then the bytes. A text longer than 65535 bytes is
//   cut at the last whole character that fits.
// A read past the end never crashes: it sets Failed() and gives 0, "" or an empty array, and so
// does every read after it. A write the device refuses sets Failed() too.

#include <QByteArray>
#include <QString>

class QIODevice;

namespace platform {

class BinaryStream {
 public:
  explicit BinaryStream(QIODevice* device);

  void WriteInt16(int v);  // v is taken modulo 2^16
  void WriteFloat32(double v);
  void WritePString(const QString& text);
  void WriteByte(int v);  // v is taken modulo 256
  void WriteBytes(const QByteArray& bytes);

  int ReadInt16();
  double ReadFloat32();
  QString ReadPString();
  int ReadByte();  // 0 ... 255
  QByteArray ReadBytes(int n);

  bool AtEnd() const;
  bool Failed() const;

  // The longest text PString can hold, in UTF-8 bytes.
  static constexpr int kMaxPStringBytes = 65535;

 private:
  bool read(char* into, qint64 n);
  void write(const char* from, qint64 n);

  QIODevice* device_;
  bool failed_ = false;
};

// A stored single-precision value as the program reads it: the shortest decimal that narrows to
// the same float (a stored 1.2 reads 1.2, not 1.20000004768372), so it saves back bit for bit.
double WidenFloat32(float f);

}  // namespace platform
