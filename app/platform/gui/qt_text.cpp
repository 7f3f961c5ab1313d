#include "qt_text.h"

#include "text_encoding.h"

QString ToQString(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (unsigned char b : text) out.append(QChar(static_cast<char16_t>(TextEncoding::FromCp1252(b))));
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) out.push_back(TextEncoding::ToCp1252(ch.unicode()));
  return out;
}

bool FitsCodePage(const QString& text) {
  for (QChar ch : text)
    if (ch != u'?' && TextEncoding::ToCp1252(ch.unicode()) == '?') return false;
  return true;
}
