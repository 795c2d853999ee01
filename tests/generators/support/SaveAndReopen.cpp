/*
 * Writes the stored fields of the worksheet as one text per sum, takes the worksheet through
 * encoding and decoding, and compares the texts and then the bytes. The sums live in the shared
 * Module1 columns, so the first texts must be taken before the columns are cleared.
 */
#include "generators/support/SaveAndReopen.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <type_traits>

#include "model/Document.h"
#include "model/Module1.h"
#include "model/SumFields.h"

namespace {

template <class T>
QString FieldText(const T& value) {
  if constexpr (std::is_same_v<T, QString>) {
    return value;
  } else if constexpr (std::is_floating_point_v<T>) {
    // 17 significant digits tell any two different doubles apart, so a change in the last bit
    // shows.
    return QString::number(value, 'g', 17);
  } else {
    return QString::number(value);
  }
}

// Every stored field of sums 1 ... N, one text per sum.
QStringList StoredSums() {
  QStringList sums;
  for (int i = 1; i <= Module1::N; ++i) {
    QStringList fields;
    Module1::ForEachSumColumn([&](auto& column, const Module1::SumColumn& c) {
      if (c.stored) fields << QString("%1(%2) %3").arg(c.name).arg(c.row).arg(FieldText(column[i]));
    });
    sums << fields.join(" | ");
  }
  return sums;
}

}  // namespace

void ExpectSavedAndReopenedUnchanged() {
  const QStringList before = StoredSums();
  const QByteArray saved = Module1::EncodeDocument();
  const Module1::DocumentReadResult read = Module1::DecodeDocument(saved);
  ASSERT_EQ(read.status, Module1::DocumentStatus::Ok) << read.message.toStdString();
  // Without this, a field that was not restored would still hold its old value and pass.
  Module1::ClearAllSums();
  Module1::ApplyDocumentSums(read.contents);
  // This must stop the function, because the loop below indexes both lists by the first one's
  // size.
  ASSERT_EQ(Module1::N, before.size());
  const QStringList after = StoredSums();
  for (int i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i].toStdString(), before[i].toStdString()) << "sum " << i + 1;
  EXPECT_EQ(Module1::EncodeDocument(), saved);
}
