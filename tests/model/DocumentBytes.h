#pragma once
// A document writer of the tests' own, byte by byte, so that the program's writer is checked
// against the format rather than against itself.

#include <QByteArray>
#include <QString>
#include <cstring>

namespace modeltest {

inline QByteArray I16(int v) {
  QByteArray b;
  b.append(char((v >> 8) & 0xFF));
  b.append(char(v & 0xFF));
  return b;
}

inline QByteArray F32(double v) {
  const float f = float(v);
  quint32 bits;
  std::memcpy(&bits, &f, 4);
  QByteArray b;
  for (int shift = 24; shift >= 0; shift -= 8) b.append(char((bits >> shift) & 0xFF));
  return b;
}

// One length byte for texts shorter than 255 bytes; 255, then a big-endian 16-bit count, for
// longer ones.
inline QByteArray Text(const QString& s) {
  const QByteArray utf8 = s.toUtf8();
  QByteArray b;
  if (utf8.size() < 255) {
    b.append(char(utf8.size()));
  } else {
    b.append(char(0xFF));
    b.append(I16(int(utf8.size())));
  }
  return b + utf8;
}

}  // namespace modeltest
