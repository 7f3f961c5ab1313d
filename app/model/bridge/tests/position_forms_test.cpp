#include "end_point_format.h"
#include "position_form_switch.h"
#include "position_forms.h"

#include "project_fixture.h"
#include "row_marks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::string Str(const char* s) { return s; }

// The seven twins with their polar and offset column counts (lattice and pole) and text columns.
struct Twin {
  const char* title;
  int32_t polarCols, latticeCols, poleCols;
  std::set<int32_t> polarText, offsetText;
};
const Twin kTwins[] = {
    {"DISCRETE APPURTENANCES", 9, 11, 9, {2}, {2}},
    {"MICROWAVE PARABOLIC ANTENNAS", 7, 9, 7, {1}, {1}},
    {"PASSIVE REFLECTORS", 9, 11, 9, {2}, {2}},
    {"ANTENNAS", 10, 12, 10, {3}, {3}},
    {"ANTENNA MOUNTS", 9, 11, 9, {3}, {3}},
    {"TRANSMISSION LINES", 11, 11, 9, {1}, {2}},
    {"LADDER GEOMETRY", 12, 12, 10, {}, {}},
};

// Both tables of every twin, the polar one holding rows.
void Twins(ProjectFixture& p, bool pole, const std::vector<std::vector<TestRow>>& polarRows) {
  for (size_t i = 0; i < std::size(kTwins); ++i) {
    const Twin& t = kTwins[i];
    p.table(t.title, t.polarCols, t.polarText, polarRows.at(i));
    p.table(Bridge::TwinTitle(t.title, false), pole ? t.poleCols : t.latticeCols, t.offsetText);
  }
}

// A row of every twin at two positions each, for a lattice (or pole) tower.
std::vector<std::vector<TestRow>> SampleRows() {
  return {
      {{12.0, Str("5"), 2.0, 4.0, 10.0, 30.0, 5.0, 0.0, 0.0},
       {40.0, Str("7"), 1.5, 5.5, 200.0, 280.0, -10.0, 2.0, 3.0}},
      {{Str("HP"), 20.0, 15.0, 1.2, 4.5, 100.0, 0.3}, {Str("SHP"), 30.0, 90.0, 2.4, 6.0, 350.0, 0.0}},
      {{20.0, Str("R1"), 2.0, 3.0, 5.0, 130.0, 1.0, 2.0, 3.0},
       {25.0, Str("R2"), 2.0, 3.0, 4.5, 250.0, 1.0, 2.0, 3.0}},
      {{1.0, 22.0, Str("ANT"), 4.0, 30.0, 5.0, 6.0, 7.0, 8.0, 9.0},
       {2.0, 35.0, Str("ANT2"), 5.0, 160.0, 5.0, 6.0, 7.0, 8.0, 9.0}},
      {{1.0, 22.0, Str("MNT"), 4.0, 70.0, 5.0, 6.0, 7.0, 8.0},
       {2.0, 44.0, Str("MNT2"), 5.0, 300.0, 5.0, 6.0, 7.0, 8.0}},
      {{Str("LDF5"), 10.0, 50.0, 2.0, 4.0, 30.0, 4.5, 40.0, 0.0, 0.1, 7.0},
       {Str("LDF7"), 60.0, 90.0, 1.0, 5.0, 200.0, 5.0, 200.0, 0.0, 0.2, 8.0}},
      {{10.0, 60.0, 1.5, 1.0, 4.0, 110.0, 4.0, 110.0, 90.0, 3.0, 4.0, 5.0},
       {20.0, 80.0, 1.5, 1.0, 4.2, 300.0, 4.2, 300.0, 0.0, 0.0, 4.0, 0.0}},
  };
}

void ExpectRowsNear(const std::vector<TestRow>& got, const std::vector<TestRow>& want,
                    const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t r = 0; r < want.size(); ++r)
    for (size_t c = 0; c < want[r].size(); ++c) {
      if (std::holds_alternative<std::string>(want[r][c])) {
        EXPECT_EQ(Txt(got[r][c]), Txt(want[r][c])) << what << " row " << r << " col " << c + 1;
      } else {
        double w = Num(want[r][c]), g = Num(got[r][c]);
        // An azimuth may come back as the same direction another turn away.
        if (std::fabs(std::fabs(w - g) - 360) < 1e-2) g = w;
        EXPECT_NEAR(g, w, 2e-3) << what << " row " << r << " col " << c + 1;
      }
    }
}

void Convert(ProjectFixture& p, const std::string& title, bool toPolar) {
  p.book.SetSheet(p.sheetOf(title));
  if (toPolar)
    ConvOffsetToPolar(p.win, p.book, true, "");
  else
    ConvPolarToOffset(p.win, true);
}

TEST(PositionForms, EveryTwinToOffsetAndBack) {
  for (const bool pole : {false, true}) {
    ProjectFixture p;
    p.win.PrjTrueAzim = 20;
    p.win.PrjTowerType = pole ? 3 : 1;
    if (pole) {
      p.table("POLE ASSEMBLY", 2, {1}, {{Str("A"), 0.0}}, false);
      p.table("POLE SECTIONS", 5, {1}, {{Str("A"), 0.0, 200.0, 36.0, 24.0}}, false);
    } else {
      p.lattice(3, 6, 4);
    }
    const auto rows = SampleRows();
    Twins(p, pole, rows);
    for (size_t i = 0; i < std::size(kTwins); ++i) {
      const Twin& t = kTwins[i];
      const std::string offset = Bridge::TwinTitle(t.title, false);
      Convert(p, t.title, false);
      EXPECT_TRUE(p.rows(t.title, t.polarCols).empty()) << t.title;
      const size_t offsetRows = i >= 5 ? 4 : 2;
      EXPECT_EQ(p.rows(offset, pole ? t.poleCols : t.latticeCols).size(), offsetRows) << t.title;
      Convert(p, offset, true);
      TestRow none;
      auto want = rows[i];
      // Poles carry no eleventh line column.
      if (pole && i == 5)
        for (auto& r : want) r[10] = 0.0;
      ExpectRowsNear(p.rows(t.title, t.polarCols), want, std::string(t.title) + (pole ? " pole" : ""));
    }
    EXPECT_TRUE(p.prompter.prompts().empty());
  }
}

TEST(PositionForms, PositionsOnLegsAndPoleSurface) {
  struct Case {
    int16_t towerType, legs;
    double faceAzim, legAzim;
    double distance, azimuth;
    const char* standard = "G";
  };
  const Case cases[] = {
      {1, 3, 60, 0, 6 / std::sqrt(3.0), 30},   // on leg 1, tower turned by 30
      {2, 4, 90, 45, 6 / std::sqrt(2.0), 75},  // on leg 1 of a square tower
      {3, 0, 0, 0, 0.999996, 30},              // a 24 inch pole: half its diameter
      {4, 0, 0, 0, 0.999996, 30},
      // A pole on the lattice sheets, without a pole assembly: its lattice geometry places it.
      {3, 3, 60, 0, 6 / std::sqrt(3.0), 30, "A1170"},
  };
  for (const Case& c : cases) {
    ProjectFixture p;
    p.win.PrjTrueAzim = 30;
    p.win.PrjTowerType = c.towerType;
    p.win.prjStandard = c.standard;
    const bool pole = c.towerType >= 3 && c.legs == 0;
    if (pole) {
      p.table("POLE ASSEMBLY", 2, {1}, {{Str("A"), 0.0}}, false);
      p.table("POLE SECTIONS", 5, {1}, {{Str("A"), 0.0, 100.0, 24.0, 24.0}}, false);
    } else {
      p.lattice(c.legs, 6);
    }
    p.table("DISCRETE APPURTENANCES", 9, {2});
    TestRow offset = {10.0, Str("1"), 1.0, pole ? c.faceAzim : c.faceAzim + 30, 0.0};
    if (!pole) offset.insert(offset.end(), {c.legAzim + 30, 0.0});
    offset.insert(offset.end(), {0.0, 0.0, 0.0, 0.0});
    p.table("DISCRETE APPURTENANCES OFFSET", pole ? 9 : 11, {2}, {offset});
    Convert(p, "DISCRETE APPURTENANCES OFFSET", true);
    const auto polar = p.rows("DISCRETE APPURTENANCES", 9);
    ASSERT_EQ(polar.size(), 1u) << c.towerType << c.standard;
    EXPECT_NEAR(Num(polar[0][3]), c.distance, 1e-4) << c.towerType << c.standard;
    EXPECT_NEAR(Num(polar[0][4]), c.azimuth, 1e-3) << c.towerType << c.standard;
  }
}

TEST(PositionForms, MirroredAzimuthsMarksAndAttachedText) {
  ProjectFixture p;
  p.win.PrjTowerType = 1;
  p.lattice(3, 6);
  const int32_t polar = p.table("DISCRETE APPURTENANCES", 9, {2},
                                {{12.0, Str("5"), 2.0, 4.0, -40.0, 0.0, 0.0, 0.0, 0.0},
                                 {12.0, Str("5"), 2.0, 4.0, 40.0, 0.0, 0.0, 0.0, 0.0}});
  p.table("DISCRETE APPURTENANCES OFFSET", 11, {2});
  // The first row: a comment row with a comment; the second has attached pictures.
  p.book.SetSheet(polar);
  p.book.SetTextRC(2, 11, "top dish");
  p.book.SetSelection(3, 10, 3, 10);
  p.book.SetValidationRule("1", "pic1.jpg");
  p.book.SetSelection(2, 1, 2, 11);
  p.book.SetFont({.Color = WorkbookColor::Comment});
  Convert(p, "DISCRETE APPURTENANCES", false);

  const auto offset = p.rows("DISCRETE APPURTENANCES OFFSET", 11);
  ASSERT_EQ(offset.size(), 2u);
  EXPECT_NEAR(Num(offset[0][3]), -Num(offset[1][3]), 1e-4);
  EXPECT_GT(Num(offset[1][3]), 0);
  for (int c : {4, 5, 6}) EXPECT_NEAR(Num(offset[0][c]), Num(offset[1][c]), 1e-4) << c;

  const int32_t sheet = p.sheetOf("DISCRETE APPURTENANCES OFFSET");
  p.book.SetSheet(sheet);
  EXPECT_EQ(p.book.TextRC(2, 13), "top dish");
  p.book.SetSelection(3, 12, 3, 12);
  EXPECT_EQ(p.book.GetValidationRule().Text, "pic1.jpg");
  EXPECT_EQ(p.book.GetPattern().Pattern, 16);
  EXPECT_TRUE(mWorkspace::IsCommentedRow(p.book, sheet, 2, false));
  EXPECT_FALSE(mWorkspace::IsCommentedRow(p.book, sheet, 3, false));

  // Back: the mirrored row gives the negative azimuth again and stays a comment row.
  Convert(p, "DISCRETE APPURTENANCES OFFSET", true);
  const auto back = p.rows("DISCRETE APPURTENANCES", 9);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_NEAR(Num(back[0][4]), -40, 1e-3);
  EXPECT_NEAR(Num(back[1][4]), 40, 1e-3);
  EXPECT_TRUE(mWorkspace::IsCommentedRow(p.book, polar, 2, false));
  EXPECT_EQ(p.book.TextSRC(polar, 2, 11), "top dish");
}

TEST(PositionForms, TwoRowTablesPairNumbersAndFollowTheFace) {
  ProjectFixture p;
  p.win.PrjTowerType = 1;
  p.win.prjStandard = "G";  // no eleventh column
  p.lattice(3, 6, 4);
  // Rows out of order, a lone number 3, an empty row between.
  p.table("TRANSMISSION LINES", 10, {1});
  p.table("TRANSMISSION LINES OFFSET", 10, {2},
          {{2.0, Str("B"), 40.0, 1.0, 60.0, 1.0, 0.0, 1.0, 0.0, 0.1},
           {1.0, Str("A"), 30.0, 2.0, 60.0, 2.0, 0.0, 0.5, 0.0, 0.2},
           {3.0, Str("C"), 10.0, 1.0, 60.0, 2.0, 0.0, 0.5, 0.0, 0.2},
           {},
           {1.0, Str("A"), 10.0, 2.0, 60.0, 2.0, 0.0, 0.5, 0.0, 0.2},
           {2.0, Str("B"), 20.0, 1.0, 60.0, 1.0, 0.0, 1.0, 0.0, 0.1}});
  Convert(p, "TRANSMISSION LINES OFFSET", true);
  const auto lines = p.rows("TRANSMISSION LINES", 10);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Txt(lines[0][0]), "A");
  EXPECT_EQ(Num(lines[0][1]), 10);
  EXPECT_EQ(Num(lines[0][2]), 30);
  EXPECT_EQ(Txt(lines[1][0]), "B");
  EXPECT_EQ(Num(lines[1][1]), 20);
  EXPECT_EQ(Num(lines[1][2]), 40);

  // A negative bottom distance: the top keeps the bottom's offset from the tapering face; an
  // empty row before the second line advances its number.
  ProjectFixture q;
  q.win.PrjTowerType = 1;
  q.win.prjStandard = "G";
  q.lattice(3, 6, 4);
  q.table("TRANSMISSION LINES", 10, {1},
          {{Str("A"), 10.0, 90.0, 2.0, -4.0, 50.0, 9.0, 9.0, 0.0, 0.2},
           {},
           {Str("B"), 20.0, 40.0, 1.0, 3.0, 60.0, 3.0, 60.0, 0.0, 0.1}});
  q.table("TRANSMISSION LINES OFFSET", 10, {2});
  Convert(q, "TRANSMISSION LINES", false);
  const auto offset = q.rows("TRANSMISSION LINES OFFSET", 10);
  ASSERT_EQ(offset.size(), 4u);
  EXPECT_EQ(Num(offset[0][0]), 1);
  EXPECT_EQ(Num(offset[1][0]), 1);
  EXPECT_EQ(Num(offset[2][0]), 3);
  EXPECT_EQ(Num(offset[3][0]), 3);
  EXPECT_EQ(Num(offset[1][2]), 90);
  EXPECT_NEAR(Num(offset[1][5]), Num(offset[0][5]), 1e-4);  // same face offset
  EXPECT_EQ(Num(offset[1][4]), Num(offset[0][4]));          // same face
  // And back, the bottom distance positive.
  Convert(q, "TRANSMISSION LINES OFFSET", true);
  const auto again = q.rows("TRANSMISSION LINES", 10);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_NEAR(Num(again[0][4]), 4, 1e-3);
  EXPECT_NEAR(Num(again[0][5]), 50, 1e-3);
}

TEST(PositionForms, ProjectSwitchIsAllOrNothing) {
  ProjectFixture p;
  p.win.PrjTowerType = 1;
  p.lattice(4, 5);
  const auto rows = SampleRows();
  Twins(p, false, rows);
  for (const char* text : {"APPURTENANCES", "DISCRETE APPURTENANCES", "TRANSMISSION LINES", "GUY GEOMETRY"})
    p.win.tvTables.Add(std::string("k") + text, text);
  int clicked = 0;
  auto show = [&](TreeNode& node) {
    EXPECT_EQ(node.Text, "APPURTENANCES");
    ++clicked;
  };

  // A table without a record fails the switch: nothing changes.
  auto& list = p.win.TblInfoList;
  const auto kept = list;
  std::erase_if(list, [](const TblInfo& t) { return t.Title == "TRANSMISSION LINES OFFSET"; });
  ConvertAppPolarOffset(p.win, show);
  ASSERT_EQ(p.prompter.prompts().size(), 1u);
  EXPECT_NE(p.prompter.prompts()[0].text.find("in procedure ConvertAppPolarOffset of Form frmPelmora"),
            std::string::npos);
  EXPECT_FALSE(p.win.PrjIsAppOffset);
  EXPECT_EQ(p.win.tvTables.Item(2).Text, "DISCRETE APPURTENANCES");
  EXPECT_EQ(p.rows("DISCRETE APPURTENANCES", 9).size(), 2u);
  EXPECT_TRUE(p.rows("DISCRETE APPURTENANCES OFFSET", 11).empty());
  EXPECT_TRUE(p.win.Flags.WasSaved);
  EXPECT_EQ(clicked, 0);

  list = kept;
  p.win.Flags.LoadCalcIsOk = true;
  ConvertAppPolarOffset(p.win, show);
  EXPECT_TRUE(p.win.PrjIsAppOffset);
  EXPECT_EQ(p.win.tvTables.Item(2).Text, "DISCRETE APPURTENANCES OFFSET");
  EXPECT_EQ(p.win.tvTables.Item(3).Text, "TRANSMISSION LINES OFFSET");
  EXPECT_EQ(p.win.tvTables.Item(4).Text, "GUY GEOMETRY");
  EXPECT_TRUE(p.rows("DISCRETE APPURTENANCES", 9).empty());
  EXPECT_EQ(p.rows("TRANSMISSION LINES OFFSET", 11).size(), 4u);
  // Not named by the tree: left in the polar form.
  EXPECT_EQ(p.rows("LADDER GEOMETRY", 12).size(), 2u);
  EXPECT_FALSE(p.win.Flags.WasSaved);
  EXPECT_FALSE(p.win.Flags.HadDataCheck);
  EXPECT_TRUE(p.win.Flags.LoadCalcIsOk);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(p.win.tvTables.SelectedItem(), &p.win.tvTables.Item(1));

  ConvertAppPolarOffset(p.win, show);
  EXPECT_FALSE(p.win.PrjIsAppOffset);
  EXPECT_EQ(p.win.tvTables.Item(2).Text, "DISCRETE APPURTENANCES");
  ExpectRowsNear(p.rows("DISCRETE APPURTENANCES", 9), rows[0], "appurtenances back");
  ExpectRowsNear(p.rows("TRANSMISSION LINES", 11), rows[5], "lines back");
  EXPECT_EQ(p.prompter.prompts().size(), 1u);
}

TEST(EndPointFormat, CentreToEndAndBack) {
  for (const bool offsetTable : {false, true}) {
    ProjectFixture p;
    p.win.PrjTowerType = 1;
    p.lattice(3, 6);
    const std::string title = offsetTable ? "DISCRETE APPURTENANCES OFFSET" : "DISCRETE APPURTENANCES";
    const TestRow row = offsetTable
                            ? TestRow{20.0, Str("3"), 4.0, 60.0, 1.0, 0.0, 1.5, 45.0, 30.0, 0.0, 0.0}
                            : TestRow{20.0, Str("3"), 4.0, 5.0, 100.0, 45.0, 30.0, 0.0, 0.0};
    const int32_t sheet = p.table(title, int32_t(row.size()), {2}, {row});
    p.book.SetSheet(sheet);
    p.win.Flags.WasSaved = true;
    p.prompter.answerQuestion(PromptAnswer::No);
    EXPECT_EQ(cmbOMtable_Click(p.win, 1), 0);
    EXPECT_EQ(p.win.PrjOMFormat, 0);
    EXPECT_TRUE(p.win.Flags.WasSaved) << "refused: nothing changed";
    p.prompter.answerQuestion(PromptAnswer::Yes);
    EXPECT_EQ(cmbOMtable_Click(p.win, 1), 1);
    EXPECT_EQ(p.win.PrjOMFormat, 1);
    EXPECT_FALSE(p.win.Flags.WasSaved) << "the converted table is a change to save";
    const auto end = p.rows(title, int32_t(row.size()));
    EXPECT_NEAR(Num(end[0][0]), 19, 1e-4);  // L/2 sin 30 lower
    EXPECT_EQ(p.prompter.prompts()[1].text,
              "The data in the Discrete Appurtenances table will be converted to position the "
              "elements by the end point.\r\nDo you want to continue?");
    EXPECT_EQ(p.prompter.prompts()[1].title, "Confirmation");
    p.prompter.answerQuestion(PromptAnswer::Yes);
    EXPECT_EQ(cmbOMtable_Click(p.win, 0), 0);
    ExpectRowsNear(p.rows(title, int32_t(row.size())), {row}, title);
  }
}

}  // namespace
