#pragma once

// String routines with the framework's semantics: positions are 1-based and count characters
// (QChar), never bytes, so symbols such as "–", "÷", "π" and "°" count as one.

#include <QString>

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

}  // namespace platform
