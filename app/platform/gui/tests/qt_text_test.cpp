#include "qt_text.h"

#include <gtest/gtest.h>

TEST(QtText, EveryByteCrossesAndComesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(QtText, Windows1252Characters) {
  EXPECT_EQ(ToQString("\x80 5\xB0 caf\xE9"), QString::fromUtf8("\u20AC 5\u00B0 caf\u00E9"));
  EXPECT_EQ(ToQString("\x93q\x94"), QString::fromUtf8("\u201Cq\u201D"));
  EXPECT_EQ(FromQString(QString::fromUtf8("\u2013 \u4E2D")), "\x96 ?");
}

TEST(QtText, NonAsciiLettersFitTheCodePageOrNot) {
  EXPECT_TRUE(FitsCodePage(QString::fromUtf8("M\u00e4ste Pr\u00fcfung \u00f8rsted \u20ac?")));
  EXPECT_FALSE(FitsCodePage(QString::fromUtf8("\u03a9mega")));
  EXPECT_FALSE(FitsCodePage(QString::fromUtf8("Mast \u4e2d")));
  EXPECT_FALSE(FitsCodePage(QString::fromUtf8("\U0001F600")));  // a pair of UTF-16 halves
}
