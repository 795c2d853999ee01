/*
 * Fixes the bytes that BinaryStream writes and how it reads them back: big-endian numbers, texts
 * as UTF-8 behind a byte count, and a failure state that lasts. Written runs a callback on a
 * stream in memory and returns the bytes, and Reader opens a reading stream over given bytes, so a
 * round trip passes from one to the other. The bytes carry no type marks, so reads must follow the
 * order of the writes.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>
#include <vector>

#include "platform/BinaryStream.h"

using platform::BinaryStream;

namespace {

QByteArray Written(const std::function<void(BinaryStream&)>& write) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  BinaryStream out(&buffer);
  write(out);
  // Checked here so that a failed write is reported in the calling test, not just as a difference
  // in bytes.
  EXPECT_FALSE(out.Failed());
  return bytes;
}

// The order of the members matters: the buffer points at the bytes and the stream at the buffer,
// and members are built in the order they are declared. The buffer is opened after the stream has
// been built on it, so the stream must not require an open device at construction.
struct Reader {
  QByteArray bytes;
  QBuffer buffer;
  BinaryStream in;
  explicit Reader(const QByteArray& b) : bytes(b), buffer(&bytes), in(&buffer) {
    buffer.open(QIODevice::ReadOnly);
  }
};

}  // namespace

// The high byte comes first: 300 is 0x012c and is written as 01 2c. A text's prefix counts UTF-8
// bytes, not characters, so "3÷π" has the length 1 + 2 + 2 = 5. WriteByte keeps the low eight
// bits, so 511, or 0x1ff, becomes ff.
TEST(BinaryStream, WritesExactBigEndianBytes) {
  struct Case {
    const char* what;
    std::function<void(BinaryStream&)> write;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"Int16 1", [](BinaryStream& s) { s.WriteInt16(1); }, QByteArray::fromHex("0001")},
      {"Int16 300", [](BinaryStream& s) { s.WriteInt16(300); }, QByteArray::fromHex("012c")},
      {"Int16 -2", [](BinaryStream& s) { s.WriteInt16(-2); }, QByteArray::fromHex("fffe")},
      {"Int16 -32768", [](BinaryStream& s) { s.WriteInt16(-32768); }, QByteArray::fromHex("8000")},
      {"Float32 1.5", [](BinaryStream& s) { s.WriteFloat32(1.5); },
       QByteArray::fromHex("3fc00000")},
      {"Float32 -2", [](BinaryStream& s) { s.WriteFloat32(-2); }, QByteArray::fromHex("c0000000")},
      {"Float32 0.1", [](BinaryStream& s) { s.WriteFloat32(0.1); },
       QByteArray::fromHex("3dcccccd")},
      {"PString empty", [](BinaryStream& s) { s.WritePString(""); }, QByteArray::fromHex("00")},
      {"PString ab", [](BinaryStream& s) { s.WritePString("ab"); }, QByteArray::fromHex("026162")},
      {"PString en dash", [](BinaryStream& s) { s.WritePString(QStringLiteral("–")); },
       QByteArray::fromHex("03e28093")},
      {"PString 3÷π", [](BinaryStream& s) { s.WritePString(QStringLiteral("3÷π")); },
       QByteArray::fromHex("0533c3b7cf80")},
      {"Byte 511", [](BinaryStream& s) { s.WriteByte(511); }, QByteArray::fromHex("ff")},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.write).toHex(), c.bytes.toHex()) << c.what;
}

// Up to 254 bytes the length is a single byte. From 255 on, a byte ff announces a two-byte length,
// so 300 is written as ff 01 2c. The limit applies to the encoded bytes, which is why 150
// characters can already need the long form.
TEST(BinaryStream, LengthPrefixSwitchesToLongFormAt255Bytes) {
  struct Case {
    QString text;
    QByteArray prefix;
  };
  const Case cases[] = {
      {QString(254, 'a'), QByteArray::fromHex("fe")},      // the longest classic text
      {QString(255, 'a'), QByteArray::fromHex("ff00ff")},  // 255 would read as the escape
      {QString(300, 'a'), QByteArray::fromHex("ff012c")},
      {QString(150, QChar(0x03C0)), QByteArray::fromHex("ff012c")},  // 150 π = 300 bytes
      {QString(127, QChar(0x00F7)), QByteArray::fromHex("fe")},      // 127 ÷ = 254 bytes
  };
  for (const Case& c : cases) {
    const QByteArray bytes = Written([&](BinaryStream& s) { s.WritePString(c.text); });
    const QByteArray utf8 = c.text.toUtf8();
    EXPECT_EQ(bytes, c.prefix + utf8) << c.text.size();
    Reader r(bytes);
    EXPECT_EQ(r.in.ReadPString(), c.text);
    EXPECT_FALSE(r.in.Failed());
    EXPECT_TRUE(r.in.AtEnd());
  }
}

TEST(BinaryStream, MixedValuesRoundTrip) {
  // The last two texts take the long form: 300 bytes, and 254 dashes of three bytes each, 762 in
  // all.
  const QStringList texts = {
      "", "–", "÷", "π", "2 – 3 ÷ π = ?", QString(300, 'x'), QString(254, QChar(0x2013))};
  const QList<int> ints = {0, 1, -1, 202, 32767, -32768};
  // These values have few enough digits to be recovered from a float; a double with more would not
  // compare equal after the trip.
  const QList<double> floats = {0, 1.5, -0.25, 0.1, 12345.678, 3.4e38};
  const QByteArray bytes = Written([&](BinaryStream& s) {
    for (const QString& t : texts) s.WritePString(t);
    for (int v : ints) s.WriteInt16(v);
    for (double v : floats) s.WriteFloat32(v);
  });
  Reader r(bytes);
  for (const QString& t : texts) EXPECT_EQ(r.in.ReadPString(), t);
  for (int v : ints) EXPECT_EQ(r.in.ReadInt16(), v);
  // Each value reads back as written, not as its float widened (0.1 is not 0.100000001490116).
  for (double v : floats) EXPECT_EQ(r.in.ReadFloat32(), v);
  EXPECT_FALSE(r.in.Failed());
  EXPECT_TRUE(r.in.AtEnd());
}

TEST(BinaryStream, TextBeyondTheLongFormIsCutAtACharacterBoundary) {
  // 40000 π are 80000 bytes; two-byte characters fit 32767 times in 65535 bytes.
  const QString text(40000, QChar(0x03C0));
  const QByteArray bytes = Written([&](BinaryStream& s) {
    s.WritePString(text);
    // A number after the text shows that the prefix counts the text as cut: with the full length,
    // or a wrong one, this would be read from the wrong place.
    s.WriteInt16(7);
  });
  // After the ff comes 65534, or 0xfffe, which is 32767 times two bytes. Using the 65535th byte as
  // well would split a π.
  EXPECT_EQ(bytes.left(3).toHex(), QByteArray("fffffe"));
  Reader r(bytes);
  EXPECT_EQ(r.in.ReadPString(), text.left(32767));
  EXPECT_EQ(r.in.ReadInt16(), 7);
  EXPECT_FALSE(r.in.Failed());
}

TEST(BinaryStream, ReadsPastTheEndFailAndGiveZeroOrEmpty) {
  const QByteArray whole = Written([](BinaryStream& s) {
    s.WriteInt16(-5);
    s.WritePString(QStringLiteral("π is 3.14"));
    s.WriteFloat32(2.5);
    s.WritePString(QString(300, 'y'));
  });
  // Every truncation of the stream: the reads before the cut succeed, the rest give 0 or "".
  for (int cut = 0; cut < whole.size(); ++cut) {
    Reader r(whole.left(cut));
    const int i = r.in.ReadInt16();
    const QString t = r.in.ReadPString();
    const double f = r.in.ReadFloat32();
    const QString t2 = r.in.ReadPString();
    EXPECT_TRUE(r.in.Failed()) << cut;
    // The limits add up the sizes written: 2 bytes for the integer, then 1 + 10 for the text, as π
    // takes two bytes, giving 13, then 4 for the float, giving 17. No cut leaves the last text
    // whole, so the stream has failed in each round.
    EXPECT_EQ(i, cut >= 2 ? -5 : 0) << cut;
    EXPECT_EQ(t, cut >= 13 ? QStringLiteral("π is 3.14") : QString()) << cut;
    EXPECT_EQ(f, cut >= 17 ? 2.5 : 0.0) << cut;
    EXPECT_EQ(t2, QString()) << cut;
  }
}

TEST(BinaryStream, AFailedStreamStaysFailed) {
  // A length byte that promises more than there is must not let later reads pick up the rest.
  Reader r(QByteArray::fromHex("0a616263") + QByteArray::fromHex("0001"));
  // The prefix 0a promises ten bytes and five follow. Those five must stay out of reach of the
  // reads below.
  EXPECT_EQ(r.in.ReadPString(), QString());
  EXPECT_TRUE(r.in.Failed());
  EXPECT_EQ(r.in.ReadInt16(), 0);
  EXPECT_EQ(r.in.ReadByte(), 0);
  EXPECT_TRUE(r.in.ReadBytes(1).isEmpty());
}

TEST(BinaryStream, WritingToAClosedDeviceFails) {
  QBuffer buffer;  // never opened
  BinaryStream out(&buffer);
  out.WriteInt16(1);
  // The failed write is reported through Failed, not by an exception.
  EXPECT_TRUE(out.Failed());
}

TEST(BinaryStream, EveryStoredFloatSavesBackBitForBit) {
  // What is read is saved again when the worksheet is: the value read must narrow to the very
  // float that was stored, over the whole range (subnormals, the largest, both signs).
  std::vector<quint32> patterns = {0x00000000, 0x80000000, 0x00000001, 0x007FFFFF, 0x00800000,
                                   0x7F7FFFFF, 0xFF7FFFFF, 0x3F800000, 0x3DCCCCCD, 0x4B000001};
  // A xorshift generator with a fixed start gives the same patterns on each run. The start must
  // not be zero, because shifting and combining zero gives zero again.
  quint32 x = 2463534242u;
  for (int k = 0; k < 200000; ++k) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    if ((x & 0x7F800000u) != 0x7F800000u) patterns.push_back(x);  // NaN and infinities aside
  }
  for (quint32 bits : patterns) {
    // The padding restores leading zeros: the pattern 1 must become 00000001 to give four bytes.
    const QByteArray stored =
        QByteArray::fromHex(QByteArray::number(bits, 16).rightJustified(8, '0'));
    Reader r(stored);
    const double read = r.in.ReadFloat32();
    // Bytes are compared, not values, since 0 and -0 compare equal although their stored patterns
    // differ.
    EXPECT_EQ(Written([&](BinaryStream& s) { s.WriteFloat32(read); }), stored) << std::hex << bits;
  }
}
