#include "import_input.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace modImportTsTowerFile;

int ErrorNumber(const auto& work) {
  try {
    work();
  } catch (const VB::Error& e) {
    return e.number();
  }
  return 0;
}

TEST(TsTowerInput, EveryLineEndEndsALineAndTheLastNeedsNone) {
  TsTowerInput file("a\r\nb\nc\rd");
  for (const char* want : {"a", "b", "c", "d"}) EXPECT_EQ(file.nextLine(), want);
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(ErrorNumber([&] { file.nextLine(); }), 62);
  file.rewind();
  EXPECT_EQ(file.current(), "");
  EXPECT_EQ(file.nextLine(), "a");
}

TEST(TsTowerInput, AHeadIsFoundAtTheStartOfALineInAnyCase) {
  TsTowerInput file("*tower data\r\nx *PANELS DATA\r\n1`2\r\n*Panels Data\r\n3`4\r\n");
  file.findSection("*TOWER DATA");  // the first line can be the head
  EXPECT_EQ(file.nextLine(), "x *PANELS DATA");
  file.findSection("*PANELS DATA");
  EXPECT_EQ(file.nextLine(), "3`4");
  // The current line is tested first, so a head just read is found again.
  file.rewind();
  file.findSection("*PANELS DATA");
  file.findSection("*PANELS DATA");
  EXPECT_EQ(file.current(), "*Panels Data");
}

TEST(TsTowerInput, AMissingHeadIsTheEndOfFileWithTheLastLineCurrent) {
  TsTowerInput file("*TOWER DATA\r\n1`2\r\n");
  EXPECT_EQ(ErrorNumber([&] { file.findSection("*GUY DATA"); }), 62);
  EXPECT_EQ(file.current(), "1`2");
}

TEST(SplitRecord, CompactsBlanksAndCutsAtEveryBackquote) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"1`2`3", {"1", "2", "3"}},
      {"1`2`", {"1", "2"}},  // no empty last field
      {"1``3", {"1", "", "3"}},
      {"", {""}},
      {"  K \t  Brace`  2  ", {"K Brace", " 2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitRecord(c.line), c.fields) << c.line;
  EXPECT_EQ(ErrorNumber([] { Field(SplitRecord("1`2"), 2); }), 9);
}

TEST(FieldNumbers, LeadingValueNeverFailsStrictOnlyTakesNumbers) {
  EXPECT_EQ(LeadingNumber(" 12.5 m"), 12.5);
  EXPECT_EQ(LeadingNumber("m12"), 0);
  EXPECT_EQ(StrictNumber(" 12.5 "), 12.5);
  EXPECT_EQ(ErrorNumber([] { StrictNumber("12.5 m"); }), 13);
  EXPECT_EQ(ErrorNumber([] { StrictNumber(""); }), 13);
  EXPECT_EQ(Whole(2.5), 2);
  EXPECT_EQ(Whole(3.5), 4);
  EXPECT_EQ(Whole(-2.5), -2);
  EXPECT_EQ(ErrorNumber([] { Whole(32768); }), 6);
}

}  // namespace
