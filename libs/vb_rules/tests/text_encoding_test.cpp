#include "text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(TextEncoding::Cp1252FromUtf8(TextEncoding::Utf8FromCp1252(all)), all);
}

TEST(TextEncoding, Cases) {
  EXPECT_EQ(TextEncoding::Utf8FromCp1252("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(TextEncoding::Utf8FromCp1252("\x81"), "\xC2\x81");  // unassigned: kept as a C1 control
  EXPECT_EQ(TextEncoding::Cp1252FromUtf8("\xE2\x80\x9C" "a" "\xE2\x80\x9D"), "\x93" "a" "\x94");
  EXPECT_EQ(TextEncoding::Cp1252FromUtf8("\xE4\xB8\xAD"), "?");      // outside the code page
  EXPECT_EQ(TextEncoding::Cp1252FromUtf8("\xF0\x9F\x98\x80"), "?");  // four bytes, outside
  EXPECT_EQ(TextEncoding::Cp1252FromUtf8("a\xE9z"), "a?z");           // a broken sequence
  EXPECT_EQ(TextEncoding::Cp1252FromUtf8("\xC3"), "?");
}

}  // namespace
