#include "file_test.h"
#include "text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct NameCase {
  const char* codePage;  // the program's text
  const char* utf8;      // the same name as the file system holds it
};

// Written out from the two encodings: "ä" is 0xE4 in the code page and 0xC3 0xA4 in UTF-8, "€"
// 0x80 and 0xE2 0x82 0xAC, "ø" 0xF8 and 0xC3 0xB8, "Å" 0xC5 and 0xC3 0x85.
constexpr NameCase kNames[] = {
    {"Project 1.KRX", "Project 1.KRX"},
    {"M\xE4st \xE5lpha Kopie.KRX", "M\xC3\xA4st \xC3\xA5lpha Kopie.KRX"},
    {"/home/u/M\xE4ste Pr\xFC" "fung \xF8rsted/A.PLM", "/home/u/M\xC3\xA4ste Pr\xC3\xBC" "fung \xC3\xB8rsted/A.PLM"},
    {"\x80 \xC5", "\xE2\x82\xAC \xC3\x85"},
};

TEST(NonAsciiPathText, CodePageNamesReachTheFileSystemAsUtf8AndComeBack) {
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(platform::ToPath(c.codePage).native(), c.utf8);
    EXPECT_EQ(platform::FromPath(std::filesystem::path(c.utf8)), c.codePage);
    EXPECT_EQ(platform::ExactFromPath(std::filesystem::path(c.utf8)), std::optional<std::string>(c.codePage));
  }
}

TEST(NonAsciiPathText, BackslashesStaySeparatorsBesideLettersBeyondAscii) {
  EXPECT_EQ(platform::ToPath("C:\\\xC4rger\\x\xFC.txt").native(), "C:/\xC3\x84rger/x\xC3\xBC.txt");
}

TEST(NonAsciiPathText, EveryByteOfTheCodePageCrossesBothWays) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != '\\') all.push_back(static_cast<char>(b));
  EXPECT_EQ(platform::ExactFromPath(platform::ToPath(all)), std::optional<std::string>(all));
}

TEST(NonAsciiPathText, NamesTheCodePageCannotHoldAreNotTakenForOthers) {
  const char* refused[] = {
      "\xCE\xA9mega",      // Ω, U+03A9
      "\xE4\xB8\xAD.KRX",  // a CJK letter, U+4E2D
      "\xF0\x9F\x98\x80",  // four bytes, U+1F600
      "M\xE4st",           // a name written in the code page, not UTF-8
      "\xC3",              // cut short
      "\xC0\xAE",          // an overlong "."
      "\xC2\x80",          // U+0080, which the code page does not hold at 0x80
  };
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(platform::ExactFromPath(std::filesystem::path(name)), std::nullopt);
    EXPECT_EQ(TextEncoding::ExactCp1252FromUtf8(name), std::nullopt);
  }
  // A question mark of its own is a letter of the code page, not a lost one.
  EXPECT_EQ(TextEncoding::ExactCp1252FromUtf8("Why?"), std::optional<std::string>("Why?"));
}

}  // namespace
