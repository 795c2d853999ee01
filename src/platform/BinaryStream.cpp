#include "platform/BinaryStream.h"

#include <QIODevice>
#include <charconv>
#include <cmath>
#include <cstring>

namespace platform {

BinaryStream::BinaryStream(QIODevice* device) : device_(device) {}

bool BinaryStream::read(char* into, qint64 n) {
  if (failed_ || !device_) {
    failed_ = true;
    return false;
  }
  if (n <= 0) return true;
  if (device_->read(into, n) != n) {
    failed_ = true;
    return false;
  }
  return true;
}

void BinaryStream::write(const char* from, qint64 n) {
  if (n <= 0) return;
  if (!device_ || device_->write(from, n) != n) failed_ = true;
}

void BinaryStream::WriteInt16(int v) {
  const char bytes[2] = {char((v >> 8) & 0xFF), char(v & 0xFF)};
  write(bytes, 2);
}

void BinaryStream::WriteFloat32(double v) {
  const float f = float(v);
  quint32 bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  const char bytes[4] = {char(bits >> 24), char((bits >> 16) & 0xFF), char((bits >> 8) & 0xFF),
                         char(bits & 0xFF)};
  write(bytes, 4);
}

void BinaryStream::WritePString(const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (bytes.size() > kMaxPStringBytes) {
    // Cut at the start of the first character that no longer fits, never inside one: UTF-8
    // continuation bytes are 10xxxxxx.
    qsizetype cut = kMaxPStringBytes;
    while (cut > 0 && (quint8(bytes[cut]) & 0xC0) == 0x80) --cut;
    bytes.truncate(cut);
  }
  if (bytes.size() < 255) {
    WriteByte(int(bytes.size()));
  } else {
    WriteByte(255);
    WriteByte(int(bytes.size() >> 8));
    WriteByte(int(bytes.size() & 0xFF));
  }
  write(bytes.constData(), bytes.size());
}

void BinaryStream::WriteByte(int v) {
  const char byte = char(v & 0xFF);
  write(&byte, 1);
}

void BinaryStream::WriteBytes(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }

int BinaryStream::ReadInt16() {
  unsigned char b[2];
  if (!read(reinterpret_cast<char*>(b), 2)) return 0;
  return qint16(quint16((b[0] << 8) | b[1]));
}

double BinaryStream::ReadFloat32() {
  unsigned char b[4];
  if (!read(reinterpret_cast<char*>(b), 4)) return 0;
  const quint32 bits = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return WidenFloat32(f);
}

double WidenFloat32(float f) {
  // A stored 1.2 is the float nearest 1.2; widened bit for bit it would be 1.20000004768372 and
  // totals and labels would show that. The shortest decimal that reads back as this float is
  // what was written, so the value read is that decimal as a double, which narrows to the same
  // float when the worksheet is saved again.
  if (!std::isfinite(f)) return f;
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, f);
  double d = 0;
  if (written.ec != std::errc() || std::from_chars(digits, written.ptr, d).ec != std::errc() ||
      float(d) != f)
    return f;
  return d;
}

QString BinaryStream::ReadPString() {
  int length = ReadByte();
  if (length == 255) {
    // Two statements: the high byte must be read before the low one.
    const int high = ReadByte();
    const int low = ReadByte();
    length = (high << 8) | low;
  }
  const QByteArray bytes = ReadBytes(length);
  if (failed_) return QString();
  return QString::fromUtf8(bytes);
}

int BinaryStream::ReadByte() {
  unsigned char b = 0;
  if (!read(reinterpret_cast<char*>(&b), 1)) return 0;
  return b;
}

QByteArray BinaryStream::ReadBytes(int n) {
  if (n < 0) {
    failed_ = true;
    return QByteArray();
  }
  QByteArray bytes(n, Qt::Uninitialized);
  if (!read(bytes.data(), n)) return QByteArray();
  return bytes;
}

bool BinaryStream::AtEnd() const { return !device_ || device_->atEnd(); }

bool BinaryStream::Failed() const { return failed_; }

}  // namespace platform
