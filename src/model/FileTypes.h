#pragma once
// The two file types the program knows: its worksheet document and plain text. The open dialogs
// offer both (a text file picked there is refused by the document reader), the save dialog and
// the written document use the document type.

#include <QString>

struct FileType {
  QString Name;        // the name by which filters refer to it
  QString Extensions;  // each with its leading point, separated by ";"
  QString MacType;     // four-character type code
  QString MacCreator;  // four-character creator code
};

namespace FileTypes {

inline FileType pRiridezodavaviDocument;
inline FileType pText;

// Builds both types, document first.
void _Initialize();

// A filter of type names separated by ";" ("Riridezodavavi document;text") as the Qt name
// filter the desktop's dialogs take. Names are matched regardless of letter case, since one of
// the program's filters spells the text type "Text"; unknown names are left out.
QString QtFilter(const QString& typeNames);

}  // namespace FileTypes

// The start-up step that builds the file types, before any window exists.
void _InitFileTypes();
