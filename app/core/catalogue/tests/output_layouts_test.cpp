#include "output_layouts.h"

#include "catalogue_fixtures.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

using fixtures::entry;
using Kinds = std::vector<int16_t>;
using Map = std::vector<std::vector<int16_t>>;

// Kinds from letters (T text, N number), with the spare trailing 0 of the output layouts.
Kinds kinds(std::string_view letters, bool spare) {
  Kinds k;
  for (char c : letters) k.push_back(c == 'T' ? 1 : 2);
  if (spare) k.push_back(0);
  return k;
}

Map colMap(std::vector<std::string_view> variants) {
  if (variants.empty()) return {};
  Map m{std::vector<int16_t>(variants[0].size() + 1, 0)};
  for (auto v : variants) {
    Kinds row = kinds(v, false);
    row.insert(row.begin(), 0);
    m.push_back(row);
  }
  return m;
}

const Kinds kHeaderKinds(10, 2);
constexpr const char* kHeaderFormat = "(10f8.2)";

// Entry 1: ten real columns. Entry 2: ten columns, the second text (nine real). Entry 3: eleven
// real columns.
HeaderFile layoutsFile() {
  return fixtures::file(
      hed::Variant::Output,
      {entry(1, std::vector<uint8_t>(10, hed::Real), {"OUTPUT TABLE"}, kHeaderFormat),
       entry(2, {2, 1, 2, 2, 2, 2, 2, 2, 2, 2}, {"CONNECTIONS"}, "(f9.2,a10,8f11.2)", {},
             {"1", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
       entry(3, std::vector<uint8_t>(11, hed::Real), {"ELEVEN"}, "(11f9.2)", {},
             {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"})});
}

struct Case {
  const char* title;
  bool pole;
  int16_t numCols;
  std::string format;
  Kinds kinds;
  Map map;
  std::vector<int16_t> widths;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"MAST DATA", false, 10, kHeaderFormat, kHeaderKinds, {}, std::vector<int16_t>(10, 8)},
      {"LEG  LOADS", false, 8, "(f8.2,f8.1,f7.1,f8.1,f8.1,f8.1,f8.1,f8.1)", kHeaderKinds,
       colMap({"NTTTTTTT", "TNNNNNNN"}), {8, 8, 7, 8, 8, 8, 8, 8}},
      {"LEG LOADS", false, 10, kHeaderFormat, kHeaderKinds, {}, std::vector<int16_t>(10, 8)},
      {"leg  loads", false, 10, kHeaderFormat, kHeaderKinds, {}, std::vector<int16_t>(10, 8)},
      {"POLE GEOMETRY", false, 10, "(f7.1,a8,1x,i4,f8.2,f8.3,f7.1,f7.1,a8,f7.2,f7.2)", kHeaderKinds,
       colMap({"NTTTTTTTTT", "TTTNNNNTTT", "TTNTTTTTNN"}), {7, 8, 5, 8, 8, 7, 7, 8, 7, 7}},
      {"POLE_GEOMETRY", false, 10, "(f7.1,a8,1x,i4,f8.2,f8.3,f7.1,f7.1,a8,f7.2,f7.2)", kHeaderKinds,
       colMap({"NTTTTTTTTT", "TTTNNNNTTT", "TTNTTTTTNN"}), {7, 8, 5, 8, 8, 7, 7, 8, 7, 7}},
      {"ANTENNA ROTATIONS", false, 10, kHeaderFormat, kHeaderKinds, {}, std::vector<int16_t>(10, 8)},
      {"ANTENNA ROTATIONS", true, 7, kHeaderFormat, kinds("NNTNNNN", true), {}, std::vector<int16_t>(10, 8)},
      {"MAXIMUM ANTENNA ROTATIONS", false, 11, kHeaderFormat, kinds("NNNNTNTNTNT", true), {},
       std::vector<int16_t>(10, 8)},
      {"MAXIMUM ANTENNA ROTATIONS", true, 11, kHeaderFormat, kinds("NNTNTNTNTNT", true), {},
       std::vector<int16_t>(10, 8)},
      {"ANCHOR LOADS", false, 11, "(f7.1,f8.2,f8.2,f7.2,f7.2,f7.2,f7.2,f7.2,f7.2,f7.2,f7.2)", kHeaderKinds,
       colMap({"NNNNNNNNNNT", "TTNNNNNNNNT", "TTTTNNNNNNN"}), {7, 8, 8, 7, 7, 7, 7, 7, 7, 7, 7}},
      {"MAXIMUM LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)", false, 12,
       "f12.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2", kinds("NTNTNTNTNTNT", true), {},
       {12, 2, 10, 2, 10, 2, 10, 2, 10, 2, 10, 2}},
      {"MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)", false, 12,
       "f9.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2", kinds("NTNTNTNTNTNT", true), {},
       {9, 2, 10, 2, 10, 2, 10, 2, 10, 2, 10, 2}},
      {"MAXIMUM EFFECTS IN OUTRIGGER MEMBERS", false, 5, "(a12,f11.2,a2,f11.2,a2)", kinds("TNTNT", true), {},
       {12, 11, 2, 11, 2}},
      {"MAXIMUM EFFECTS IN MAST HORIZONTALS", false, 6, "(f10.2,f10.2,f16.2,a2,f16.2,a2)",
       kinds("NNNTNT", true), {}, {10, 10, 16, 2, 16, 2}},
      {"EFFECTS IN MAST DIAGONALS", false, 5, "(f10.2,f10.2,f10.2,f10.2,f10.2)", kHeaderKinds,
       colMap({"TNTTT", "NTNNN"}), {10, 10, 10, 10, 10}},
      {"EFFECTS IN MAST HORIZONTALS", false, 10, kHeaderFormat, kHeaderKinds, {}, std::vector<int16_t>(10, 8)},
  };
  return all;
}

TEST(DefineOutputTbl, LayoutsByExactTitle) {
  const HeaderFile hed = layoutsFile();
  for (const Case& c : cases()) {
    SCOPED_TRACE(std::string(c.title) + (c.pole ? " pole" : ""));
    TblInfo t;
    General::DefineOutputTbl(hed, c.title, 1, 0, t, true, true, true, c.pole);
    EXPECT_EQ(t.Title, c.title);
    EXPECT_EQ(t.TblNum, 1);
    EXPECT_EQ(t.RepType, 1);
    EXPECT_EQ(t.TblType, -1);
    EXPECT_TRUE(t.HasAttachCol);
    EXPECT_TRUE(t.PerLoadCase);
    EXPECT_TRUE(t.PerTRLevel);
    EXPECT_EQ(t.NumCols, c.numCols);
    EXPECT_EQ(t.Format, c.format);
    EXPECT_EQ(t.ColKinds, c.kinds);
    EXPECT_EQ(t.ColMap, c.map);
    EXPECT_EQ(t.ColWidths, c.widths);
    EXPECT_EQ(t.HeadLines.at(0), fixtures::line80("OUTPUT TABLE"));
  }
}

TEST(DefineOutputTbl, ConnectionsOnLegsMapVariantsFromTheKindsAndFixTheNinthFactor) {
  const HeaderFile hed = layoutsFile();
  TblInfo legs;
  General::DefineOutputTbl(hed, "EFFECTS IN CONNECTION ON LEGS", 2, 0, legs, true, true, true, false);
  EXPECT_EQ(legs.NumCols, 10);
  EXPECT_EQ(legs.ColKinds, kinds("NTNNNNNNNN", false));
  EXPECT_EQ(legs.ColMap, colMap({"NTNNNNNNNN", "TTNNNNNNNN"}));
  EXPECT_EQ(legs.ConvFactors, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 0.2248}));
  EXPECT_EQ(legs.ColWidths.size(), 10u);

  TblInfo faces;
  General::DefineOutputTbl(hed, "EFFECTS IN CONNECTION ON FACES", 2, 0, faces, true, true, true, false);
  EXPECT_EQ(faces.ColMap, legs.ColMap);
  EXPECT_EQ(faces.ConvFactors, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // Eleven real columns: the factors of the tenth and eleventh go.
  TblInfo eleven;
  General::DefineOutputTbl(hed, "EFFECTS IN CONNECTION ON LEGS", 3, 0, eleven, true, true, true, false);
  EXPECT_EQ(eleven.ConvFactors, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 0.2248}));
  EXPECT_EQ(eleven.ColMap.size(), 3u);
  EXPECT_EQ(eleven.ColMap[2], (std::vector<int16_t>{0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(DefineOutputTbl, FailuresLeaveTheRecordSilently) {
  const HeaderFile hed = layoutsFile();
  TblInfo missing;
  missing.ColWidths = {4};
  General::DefineOutputTbl(hed, "LEG  LOADS", 9, 0, missing, true, true, false, false);
  EXPECT_EQ(missing.TblType, -1);
  EXPECT_EQ(missing.NumCols, 0);
  EXPECT_EQ(missing.ColWidths, std::vector<int16_t>{4});

  TblInfo big;
  General::DefineOutputTbl(hed, "MAST DATA", 70000, 0, big, true, true, false, false);
  EXPECT_EQ(big.Title, "MAST DATA");
  EXPECT_EQ(big.TblType, 0);
}

HeaderFile mastFile() {
  return fixtures::file(hed::Variant::Mast,
                        {entry(1, std::vector<uint8_t>(5, hed::Real), {"", "MAST OUTPUT"}, "(5f10.2)")});
}

TEST(GetMASTTblInfoFromHedFile, FourLegTitlesTakeTheSixColumnFormat) {
  const HeaderFile hed = mastFile();
  struct MastCase { const char* title; std::string format; std::vector<int16_t> widths; };
  const MastCase mastCases[] = {
      {"FORCES IN MAST LEGS", "(f10.2,f10.1,f10.2,f10.2,f10.2)", std::vector<int16_t>(5, 10)},
      {"FORCES IN MAST LEGS 4LEG", "(f10.2,f10.1,f10.2,f10.2,f10.2,f10.2)", std::vector<int16_t>(6, 10)},
  };
  for (const MastCase& c : mastCases) {
    ScriptedPrompter prompter;
    TblInfo t;
    t.PerTRLevel = true;
    General::GetMASTTblInfoFromHedFile(prompter, hed, c.title, 1, 0, t, true, true);
    SCOPED_TRACE(c.title);
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_EQ(t.RepType, 2);
    EXPECT_TRUE(t.PerTRLevel);
    EXPECT_EQ(t.NumCols, 5);
    EXPECT_EQ(t.Format, c.format);
    EXPECT_EQ(t.ColKinds, kinds("NNNNNN", false));
    EXPECT_EQ(t.ColMap, colMap({"TNTTTT", "NTNNNN"}));
    EXPECT_EQ(t.ColWidths, c.widths);
    EXPECT_EQ(t.HeadLines.at(0), fixtures::line80("MAST OUTPUT"));
  }
}

TEST(GetMASTTblInfoFromHedFile, AntennaRotationsAndUnlistedTitles) {
  const HeaderFile hed = mastFile();
  ScriptedPrompter prompter;
  TblInfo rotations, geometry;
  General::GetMASTTblInfoFromHedFile(prompter, hed, "ANTENNA ROTATIONS", 1, 0, rotations, true, true);
  EXPECT_EQ(rotations.NumCols, 7);
  EXPECT_EQ(rotations.ColKinds, kinds("NNTNNNN", false));
  General::GetMASTTblInfoFromHedFile(prompter, hed, "MAST GEOMETRY", 1, 0, geometry, true, false);
  EXPECT_EQ(geometry.NumCols, 5);
  EXPECT_EQ(geometry.Format, "(5f10.2)");
  EXPECT_TRUE(geometry.ColMap.empty());
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(GetMASTTblInfoFromHedFile, FailureIsShown) {
  const HeaderFile hed = mastFile();
  ScriptedPrompter prompter;
  TblInfo t;
  General::GetMASTTblInfoFromHedFile(prompter, hed, "MAST GEOMETRY", 9, 0, t, true, false);
  ASSERT_FALSE(prompter.texts().empty());
  EXPECT_TRUE(prompter.texts().back().ends_with(") in procedure GetMASTTblInfoFromHedFile of Module General"));
}

}  // namespace
