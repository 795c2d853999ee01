#pragma once

// String routines with the framework's semantics: positions are 1-based and count characters
// (QChar), never bytes, so symbols such as "–", "÷", "π" and "°" count as one.

#include <QString>
#include <QStringList>

namespace platform {

QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start);  // from start to the end
QString Mid(const QString& s, int start, int len);
int Len(const QString& s);

// 1-based position of find in s, 0 when absent.
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find);

// Field n (1-based) of s split at sep; the whole text is field 1 when sep is absent, and a field
// past the last is "".
QString NthField(const QString& s, const QString& sep, int n);
int CountFields(const QString& s, const QString& sep);

// Replace changes the first occurrence only; ReplaceAll works left to right and never searches a
// replaced piece again.
QString Replace(const QString& s, const QString& find, const QString& with);
QString ReplaceAll(const QString& s, const QString& find, const QString& with);

QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

QString Chr(int code);
int Asc(const QString& s);  // code of the first character, 0 for ""

QString Uppercase(const QString& s);
QString Lowercase(const QString& s);

// Characters as the reader sees them. A character outside the basic plane (an emoji, a
// mathematical letter or digit such as 𝑥 or 𝟎) is two UTF-16 units, and a letter with its marks
// or an emoji sequence may be several: each is one character, and a text is only ever cut
// between characters, so that it never holds half of one.
QStringList Characters(const QString& s);
// The last place at or before unit position pos (0-based) where s can be cut: pos itself, or the
// start of the character that pos falls inside. A high surrogate just before pos is half a
// character whatever follows it (its other half may already be cut off).
qsizetype CutPoint(const QString& s, qsizetype pos);

}  // namespace platform
