#include "qt_text.h"

#include "text_encoding.h"

#include <algorithm>

namespace {
// Windows-1252 and Latin-1 differ only in the bytes 0x80 to 0x9F.
bool latin1Byte(unsigned char b) { return b < 0x80 || b > 0x9F; }
bool latin1Char(char16_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); }
}  // namespace

// Every cell, node and label shown passes here: most texts take Qt's own Latin-1 conversion.
QString ToQString(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char b) { return latin1Byte(static_cast<unsigned char>(b)); }))
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  char16_t* to = reinterpret_cast<char16_t*>(out.data());
  for (unsigned char b : text) *to++ = static_cast<char16_t>(TextEncoding::FromCp1252(b));
  return out;
}

std::string FromQString(const QString& text) {
  std::string out(static_cast<std::size_t>(text.size()), '\0');
  auto to = out.begin();
  for (QChar ch : text) {
    const char16_t c = ch.unicode();
    *to++ = latin1Char(c) ? static_cast<char>(c) : TextEncoding::ToCp1252(c);
  }
  return out;
}

bool FitsCodePage(const QString& text) {
  for (QChar ch : text)
    if (ch != u'?' && TextEncoding::ToCp1252(ch.unicode()) == '?') return false;
  return true;
}
