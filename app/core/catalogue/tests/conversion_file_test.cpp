#include "conversion_file.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

TblInfo factorsRecord(const std::string& title, int16_t number, std::vector<double> factors = {}) {
  TblInfo t;
  t.Title = title;
  t.TblNum = number;
  t.ConvFactors = std::move(factors);
  return t;
}

std::vector<std::string> convert(std::vector<TblInfo>& list, const std::string& text, int16_t editionMode = 0) {
  ScriptedPrompter prompter;
  std::istringstream file(text);
  GetConvTblInfo(prompter, list, file, editionMode);
  return prompter.texts();
}

}  // namespace

TEST(GetConvTblInfo, BlocksWithMixedSeparators) {
  std::vector<TblInfo> list = {factorsRecord("A", 12), factorsRecord("B", 5, {9, 9, 9}), factorsRecord("C", 7, {4})};
  EXPECT_TRUE(convert(list, "12, 3, 1, 0.3048, 1\r\n"
                            "99 2 5 5\n"        // no such table: skipped with its factors
                            "5\t1\n  2.5 ,\n"   // fewer factors: the array takes the later length
                            "7 0\n\n")          // no factors leave the factorsRecord as it was
                  .empty());
  EXPECT_EQ(list[0].ConvFactors, (std::vector<double>{1, 0.3048, 1}));
  EXPECT_EQ(list[1].ConvFactors, (std::vector<double>{2.5}));
  EXPECT_EQ(list[2].ConvFactors, (std::vector<double>{4}));
}

TEST(GetConvTblInfo, StopsOnceEveryRecordIsFound) {
  std::vector<TblInfo> list = {factorsRecord("A", 1), factorsRecord("B", 2), factorsRecord("C", 3)};
  // The fourth and fifth blocks are not read, so their damage goes unnoticed.
  EXPECT_TRUE(convert(list, "1 1 10\n1 1 11\n3 1 30\n2 1 20\n1 1 99\nbroken").empty());
  EXPECT_EQ(list[0].ConvFactors, std::vector<double>{11});
  EXPECT_EQ(list[2].ConvFactors, std::vector<double>{30});
  EXPECT_TRUE(list[1].ConvFactors.empty());
}

TEST(GetConvTblInfo, TwinsTakeTheFactorsToo) {
  auto build = [] {
    return std::vector<TblInfo>{factorsRecord("GUY GEOMETRY", 23), factorsRecord("GUY GEOMETRY CALCULATED", 23),
                                factorsRecord("FACTORED MEMBER RESISTANCES", 25), factorsRecord("OTHER", 26),
                                factorsRecord("MAST LOADING CONCENTRATED", 40), factorsRecord("MAST LOADING DISTRIBUTED", 41),
                                factorsRecord("FACTORED LEG AND FACE SHEAR RESISTANCE", 24),
                                factorsRecord("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", 24)};
  };
  const std::string text = "23 2 1 0.3048\n25 1 4.448\n40 2 1 14.59\n24 1 0.5";
  std::vector<TblInfo> guyed = build();
  EXPECT_TRUE(convert(guyed, text, 0).empty());
  EXPECT_EQ(guyed[0].ConvFactors, (std::vector<double>{1, 0.3048}));
  EXPECT_TRUE(guyed[1].ConvFactors.empty());  // only the inspection edition hands them on
  EXPECT_TRUE(guyed[3].ConvFactors.empty());  // not the calculated twin
  EXPECT_EQ(guyed[5].ConvFactors, (std::vector<double>{1, 14.59}));
  EXPECT_EQ(guyed[7].ConvFactors, std::vector<double>{0.5});

  std::vector<TblInfo> inspection = build();
  EXPECT_TRUE(convert(inspection, text, 1).empty());
  EXPECT_EQ(inspection[1].ConvFactors, (std::vector<double>{1, 0.3048}));
}

TEST(GetConvTblInfo, DamagedFilesShowWhereReadingStopped) {
  struct Case {
    const char* text;
    const char* message;
    std::vector<double> factorsOfA;
  };
  const Case cases[] = {
      {"12 3 1 2", "TblInd = 0, TblNum =12, Max Tables = 3", {1, 2}},
      {"12 1 1\n99 2 1", "TblInd = -1, TblNum =99, Max Tables = 3", {1}},
      {"12 1 5\n40000 1 1", "TblInd = 0, TblNum =12, Max Tables = 3", {5}},
      {"12 1 x", "TblInd = 0, TblNum =12, Max Tables = 3", {}},
      {"7 1 1", "TblInd = 2, TblNum =7, Max Tables = 3", {}},  // the last factorsRecord has no twin to take the factors
  };
  for (const Case& c : cases) {
    std::vector<TblInfo> list = {factorsRecord("A", 12), factorsRecord("B", 5), factorsRecord("MAST LOADING CONCENTRATED", 7)};
    EXPECT_EQ(convert(list, c.text), (std::vector<std::string>{c.message, "sub GetConvTblInfo"})) << c.text;
    EXPECT_EQ(list[0].ConvFactors, c.factorsOfA) << c.text;
  }
}

// Every form of number a factor may take is read as CDbl reads it, to the last bit.
TEST(GetConvTblInfo, FactorsReadAsCDblReadsThem) {
  const char* forms[] = {"0.3048", "-1.5", "007", "1.", ".5", "-0", "-.25", "1e3", "2.5D-2", "&H1F",
                         "0.1000000000000000055511151231257827", "123456789012345678901234.5"};
  for (const char* form : forms) {
    std::vector<TblInfo> list = {factorsRecord("A", 12)};
    EXPECT_TRUE(convert(list, std::string("12 1 ") + form).empty()) << form;
    ASSERT_EQ(list[0].ConvFactors.size(), 1u) << form;
    const double want = VB::CDbl(form);
    EXPECT_EQ(std::memcmp(&list[0].ConvFactors[0], &want, sizeof want), 0) << form;
  }
}

// A file whose reading fails after its first bytes, as a disk error does.
class FailingBuffer : public std::streambuf {
public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) { setg(text_.data(), text_.data(), text_.data() + text_.size()); }

protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
  std::string text_;
};

TEST(GetConvTblInfo, AReadErrorShowsWhereReadingStopped) {
  std::vector<TblInfo> list = {factorsRecord("A", 12), factorsRecord("B", 5), factorsRecord("C", 7)};
  FailingBuffer buffer("12 2 1 2\n5 1 3");
  std::istream file(&buffer);
  ScriptedPrompter prompter;
  GetConvTblInfo(prompter, list, file, 0);
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"TblInd = 1, TblNum =5, Max Tables = 3", "sub GetConvTblInfo"}));
  EXPECT_EQ(list[0].ConvFactors, (std::vector<double>{1, 2}));
  EXPECT_TRUE(list[1].ConvFactors.empty());
}

// A buffer that shows no characters in view and gives them one at a time.
class OneByOneBuffer : public std::streambuf {
public:
  explicit OneByOneBuffer(std::string text) : text_(std::move(text)) {}

protected:
  int_type underflow() override { return at_ < text_.size() ? traits_type::to_int_type(text_[at_]) : traits_type::eof(); }
  int_type uflow() override { return at_ < text_.size() ? traits_type::to_int_type(text_[at_++]) : traits_type::eof(); }

private:
  std::string text_;
  size_t at_ = 0;
};

// A file far longer than what is taken from the stream at a time, numbers falling across every
// boundary, reads the same from a buffered stream and from one giving a character at a time.
TEST(GetConvTblInfo, LongFilesReadTheSameFromAnyStream) {
  std::string text;
  for (int block = 0; block < 900; ++block) text += "99 2 " + std::to_string(block) + ".125" + std::string(block % 7, ' ') + ",2.5\n";
  text += "12 3 0.3048 , 14.59,1\n5 1 -7.5";
  for (const bool oneByOne : {false, true}) {
    std::vector<TblInfo> list = {factorsRecord("A", 12), factorsRecord("B", 5)};
    std::istringstream buffered(text);
    OneByOneBuffer single(text);
    std::istream unbuffered(&single);
    ScriptedPrompter prompter;
    GetConvTblInfo(prompter, list, oneByOne ? unbuffered : static_cast<std::istream&>(buffered), 0);
    EXPECT_TRUE(prompter.texts().empty()) << oneByOne;
    EXPECT_EQ(list[0].ConvFactors, (std::vector<double>{0.3048, 14.59, 1})) << oneByOne;
    EXPECT_EQ(list[1].ConvFactors, std::vector<double>{-7.5}) << oneByOne;
  }
}

// A block goes to the first record of its number; records after one of number 0, which no
// definer filled, take none.
TEST(GetConvTblInfo, BlocksGoToTheFirstRecordOfTheirNumber) {
  std::vector<TblInfo> list = {factorsRecord("A", 30), factorsRecord("B", 4), factorsRecord("C", 30),
                               factorsRecord("D", 2),  factorsRecord("E", 0), factorsRecord("F", 9)};
  EXPECT_TRUE(convert(list, "30 1 3\n2 1 2\n9 1 9\n4 1 4\n").empty());
  EXPECT_EQ(list[0].ConvFactors, std::vector<double>{3});
  EXPECT_EQ(list[1].ConvFactors, std::vector<double>{4});
  EXPECT_TRUE(list[2].ConvFactors.empty());
  EXPECT_EQ(list[3].ConvFactors, std::vector<double>{2});
  EXPECT_TRUE(list[5].ConvFactors.empty());
}

// A pole list names entry 40 for its outrigger description and its special factors: the block
// found by the outrigger record is the special factors' too, and another table of the number keeps
// its own.
TEST(GetConvTblInfo, PoleSpecialFactorsShareTheOutriggersEntry) {
  std::vector<TblInfo> list = {factorsRecord("DESCRIPTION OF OUTRIGGER", 40), factorsRecord("WIND LOADING", 7),
                               factorsRecord("LATTICED FRAME", 40), factorsRecord("SPECIAL  FACTORS", 40)};
  EXPECT_TRUE(convert(list, "7 1 2\n40 3 3.25 1 3.25\n").empty());
  EXPECT_EQ(list[0].ConvFactors, (std::vector<double>{3.25, 1, 3.25}));
  EXPECT_EQ(list[1].ConvFactors, std::vector<double>{2});
  EXPECT_TRUE(list[2].ConvFactors.empty());
  EXPECT_EQ(list[3].ConvFactors, (std::vector<double>{3.25, 1, 3.25}));
}

// Blocks read once serve lists that stop at different places: a list that has all its records
// before the damage shows nothing, one that reads on shows where reading stopped.
TEST(GetConvTblInfo, BlocksReadOnceServeEveryList) {
  std::istringstream text("12 2 1 2\n5 1 3\n7 2 4 x");
  const ConversionBlocks blocks = ConversionBlocks::Read(text);
  std::vector<TblInfo> early = {factorsRecord("A", 12), factorsRecord("B", 5)};
  std::vector<TblInfo> late = {factorsRecord("C", 7), factorsRecord("A", 12), factorsRecord("D", 9)};
  ScriptedPrompter earlyPrompter, latePrompter;
  GetConvTblInfo(earlyPrompter, early, blocks, 0);
  GetConvTblInfo(latePrompter, late, blocks, 0);
  EXPECT_TRUE(earlyPrompter.texts().empty());
  EXPECT_EQ(early[0].ConvFactors, (std::vector<double>{1, 2}));
  EXPECT_EQ(early[1].ConvFactors, std::vector<double>{3});
  EXPECT_EQ(latePrompter.texts(), (std::vector<std::string>{"TblInd = 0, TblNum =7, Max Tables = 3", "sub GetConvTblInfo"}));
  EXPECT_EQ(late[0].ConvFactors, std::vector<double>{4});
  EXPECT_EQ(late[1].ConvFactors, (std::vector<double>{1, 2}));
  EXPECT_TRUE(late[2].ConvFactors.empty());
}

TEST(CopyConvFactors, ImperialRecordsTakeTheMetricFactorsByPosition) {
  const std::vector<TblInfo> metric = {factorsRecord("A", 1, {0.3048}), factorsRecord("B", 2), factorsRecord("C", 3, {1, 2})};
  std::vector<TblInfo> imperial = {factorsRecord("A", 1, {7}), factorsRecord("B", 2, {8}), factorsRecord("C", 3), factorsRecord("D", 4, {9})};
  General::CopyConvFactors(metric, imperial);
  EXPECT_EQ(imperial[0].ConvFactors, std::vector<double>{0.3048});
  EXPECT_EQ(imperial[1].ConvFactors, std::vector<double>{8});
  EXPECT_EQ(imperial[2].ConvFactors, (std::vector<double>{1, 2}));
  EXPECT_EQ(imperial[3].ConvFactors, std::vector<double>{9});
}
