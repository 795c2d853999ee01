/*
 * Fills the two shared file-type records and turns a list of type names into the filter string for
 * Qt's file dialogs, filling the records first if start-up has not yet done so.
 */
#include "model/FileTypes.h"

#include <QStringList>

namespace FileTypes {

void _Initialize() {
  pRiridezodavaviDocument.Name = QStringLiteral("Riridezodavavi document");
  pRiridezodavaviDocument.Extensions = QStringLiteral(".oqy");
  pRiridezodavaviDocument.MacType = QStringLiteral("OQRN");
  pRiridezodavaviDocument.MacCreator = QStringLiteral("OqYn");
  pText.Name = QStringLiteral("text");
  pText.Extensions = QStringLiteral(".ascii;.cpp;.text;.txt");
  pText.MacType = QStringLiteral("TEXT");
  pText.MacCreator = QStringLiteral("????");
}

QString QtFilter(const QString& typeNames) {
  // The platform has no type codes; the extensions alone tell the files apart.
  if (pRiridezodavaviDocument.Name.isEmpty()) _Initialize();  // a dialog before start-up's
  QStringList filters;
  // The outer loop follows the caller's names, so the filters come out in that order and a
  // repeated name gives a repeated filter.
  for (const QString& name : typeNames.split(u';', Qt::SkipEmptyParts)) {
    for (const FileType* type : {&pRiridezodavaviDocument, &pText}) {
      if (type->Name.isEmpty() || type->Name.compare(name.trimmed(), Qt::CaseInsensitive) != 0)
        continue;
      QStringList patterns;
      // For the text type, ".ascii;.cpp;.text;.txt" becomes "*.ascii *.cpp *.text *.txt".
      for (const QString& ext : type->Extensions.split(u';', Qt::SkipEmptyParts))
        patterns << u'*' + ext;
      filters << type->Name + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace FileTypes

void _InitFileTypes() { FileTypes::_Initialize(); }
