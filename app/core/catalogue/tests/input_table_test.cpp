#include "input_table.h"

#include "catalogue_fixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::entry;
using fixtures::line80;

HeaderFile inputFile() {
  return fixtures::file(hed::Variant::Input,
                        {entry(5, {hed::Real, hed::Text, hed::Integer},
                               {"GUY GEOMETRY", "  skipped line", "  ELEV    TYPE   N", "    a"},
                               "(f8.2,a8,i5)", {"a the elevation", "   in feet"}),
                         entry(6, {hed::Real}, {"BROKEN"}, "(2(f8.2,i5")});
}

TEST(DefineInputTbl, FillsIdentityEntryColumnsAndNotes) {
  const HeaderFile hed = inputFile();
  TblInfo t;
  General::DefineInputTbl(hed, "GUY GEOMETRY", 5, 3, t, true, true);
  EXPECT_EQ(t.Title, "GUY GEOMETRY");
  EXPECT_EQ(t.TblNum, 5);
  EXPECT_EQ(t.CalcCols, std::vector<int32_t>{3});
  EXPECT_TRUE(t.HasAttachCol);
  EXPECT_TRUE(t.PerLoadCase);
  EXPECT_EQ(t.TblType, -1);
  EXPECT_EQ(t.RepType, 0);
  EXPECT_EQ(t.NumCols, 3);
  EXPECT_EQ(t.NumHeadLines, 4);
  EXPECT_EQ(t.HeadLines[0], line80("GUY GEOMETRY"));
  EXPECT_EQ(t.ColWidths, (std::vector<int16_t>{8, 8, 5}));
  EXPECT_EQ(t.ColFormats, (std::vector<std::string>{"#####0.00", "", "####0"}));
  ASSERT_EQ(t.ColNotes.size(), 1u);
  EXPECT_EQ(t.ColNotes[0].CoveredCol, 1);
  EXPECT_EQ(t.ColNotes[0].Lines.size(), 3u);
}

TEST(DefineInputTbl, CalculatedTwinTakesItsTitleAsFirstHeadingLine) {
  const HeaderFile hed = inputFile();
  TblInfo t;
  General::DefineInputTbl(hed, "GUY GEOMETRY CALCULATED", 5, 0, t, false, true);
  EXPECT_EQ(t.HeadLines[0], "GUY GEOMETRY CALCULATED");
  EXPECT_EQ(t.HeadLines[2], line80("  ELEV    TYPE   N"));
  EXPECT_EQ(t.ColWidths.size(), 3u);
}

TEST(DefineInputTbl, SuppressPrintingKeepsItsColumnsForItsBuilder) {
  const HeaderFile hed = inputFile();
  TblInfo t;
  General::DefineInputTbl(hed, "SUPPRESS PRINTING - LOADING CALCULATIONS", 5, 0, t, false, true);
  EXPECT_EQ(t.NumCols, 3);
  EXPECT_TRUE(t.ColWidths.empty());
  EXPECT_TRUE(t.ColFormats.empty());
}

TEST(DefineInputTbl, FailuresEndSilentlyWithTheRecordAsFarAsItGot) {
  const HeaderFile hed = inputFile();
  TblInfo big;
  General::DefineInputTbl(hed, "BIG", 40000, 0, big, true, true);
  EXPECT_EQ(big.Title, "BIG");
  EXPECT_EQ(big.TblNum, 0);
  EXPECT_EQ(big.TblType, 0);
  EXPECT_FALSE(big.HasSheet());

  TblInfo missing;
  General::DefineInputTbl(hed, "MISSING", 9, 0, missing, true, true);
  EXPECT_EQ(missing.TblType, -1);
  EXPECT_EQ(missing.NumCols, 0);
  EXPECT_TRUE(missing.ColWidths.empty());

  TblInfo broken;
  General::DefineInputTbl(hed, "BROKEN", 6, 0, broken, false, true);
  EXPECT_EQ(broken.Format, "(2(f8.2,i5");
  EXPECT_TRUE(broken.ColWidths.empty());
}

}  // namespace
