// The pages of a PDF file that Qt wrote, for tests that print: -1 when it is no PDF.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

inline int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  if (!pdf.startsWith("%PDF")) return -1;
  return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
}
