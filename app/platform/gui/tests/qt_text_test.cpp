/*
 * Checks the conversion between the program's Windows-1252 bytes and Qt's Unicode text, directly
 * and through the clipboard. Bytes must survive the round trip, while a character the code page
 * lacks turns into "?". FitsCodePage tells beforehand whether a text would lose characters that
 * way.
 */
#include "qt_text.h"

#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

// Covers NUL and the bytes Windows-1252 leaves undefined, such as 0x81, which must come back too.
TEST(QtText, EveryByteCrossesAndComesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(FromQString(ToQString(all)), all);
}

// Texts with and without the bytes where Windows-1252 is not Latin-1 (0x80 to 0x9F), both ways.
TEST(QtText, Windows1252Characters) {
  const struct {
    std::string bytes;
    const char* utf8;
  } cases[] = {
      {"\x80 5\xB0 caf\xE9", "\u20AC 5\u00B0 caf\u00E9"},
      {"5\xB0 caf\xE9 \xFF\xA0", "5\u00B0 caf\u00E9 \u00FF\u00A0"},
      {"\x93q\x94", "\u201Cq\u201D"},
      {"M\xE4st \x9F", "M\u00E4st \u0178"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.utf8);
    EXPECT_EQ(ToQString(c.bytes), text) << c.utf8;
    EXPECT_EQ(FromQString(text), c.bytes) << c.utf8;
  }
  EXPECT_EQ(FromQString(QString::fromUtf8("\u2013 \u4E2D")), "\x96 ?");
  EXPECT_EQ(FromQString(QString::fromUtf8("\u0080\u009F")), "??") << "C1 controls are not Windows-1252 letters";
  // The explicit length keeps the text from ending at its NUL.
  EXPECT_EQ(ToQString(std::string("a\0b", 3)), QString::fromLatin1("a\0b", 3)) << "a text's bytes are all kept";
}

TEST(QtText, NonAsciiLettersFitTheCodePageOrNot) {
  // A genuine "?" in the text still counts as fitting.
  EXPECT_TRUE(FitsCodePage(QString::fromUtf8("M\u00e4ste Pr\u00fcfung \u00f8rsted \u20ac?")));
  EXPECT_FALSE(FitsCodePage(QString::fromUtf8("\u03a9mega")));
  EXPECT_FALSE(FitsCodePage(QString::fromUtf8("Mast \u4e2d")));
  EXPECT_FALSE(FitsCodePage(QString::fromUtf8("\U0001F600")));  // a pair of UTF-16 halves
}

// The clipboard holds what other programs paste and read: Unicode, whatever the program's bytes.
TEST(QtText, TheClipboardCarriesTheCodePageAsUnicode) {
  QtClipboard clipboard;
  // The literal is split because a hex escape would also swallow the "f" that follows.
  clipboard.SetText("Pr\xFC" "fung \xC4\t\x80\r\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Pr\u00FCfung \u00C4\t\u20AC\r\n"));
  QGuiApplication::clipboard()->setText(QString::fromUtf8("Gr\u00F6\u00DFe \u4E2D"));
  EXPECT_EQ(clipboard.Text(), "Gr\xF6\xDF" "e ?");
}
