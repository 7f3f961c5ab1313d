// The dual-source readers on a pole analysis output file read through the bound TorvixC: the
// reader object created and filled through the same binding, the rows in the report workbook.
#include "output_readers.h"
#include "load_case_readers.h"
#include "material_readers.h"
#include "pole_readers.h"
#include "wind_and_exposure_readers.h"
#include "reader_fixture.h"

#include "ladrix_test/temp_dir.h"
#include "torvix_test/tvq_writer.h"

namespace {

using namespace loader;
using namespace loader_test;
using torvix_test::Bytes;

// Puts an analysis output file in a temporary folder and has the bound library read it. The calls
// pass no handle, so the library itself keeps the reader object; TearDown deletes it so that the
// next test does not meet rows of this one.
struct PoleOutput : ReaderWindow {
  ladrix_test::TempDir dir;
  void TearDown() override {
    // Function gives null when the library or the name cannot be bound, so the pointer is tested
    // before the call.
    if (auto* destroy = OutputLibraries::TorvixC().Function<std::int32_t()>("DeleteObj")) destroy();
  }
  // Call this once the writer holds all its records and before any reader runs: it saves the file,
  // creates the reader object on it and then fills that object.
  void open(const torvix_test::TvqWriter& w) {
    const std::string path = dir.file("pole.TVQ");
    w.writeTo(path);
    // The lookup has only the name to go by, so the signature spelled out here must agree with the
    // library's own; the compiler cannot check it.
    auto* create = OutputLibraries::TorvixC().Function<std::int32_t(const char*, const char*, const char*, std::int32_t,
                                                          std::int32_t, const char*, std::int32_t)>("createCTorvix");
    ASSERT_NE(create, nullptr) << OutputLibraries::TorvixC().Error();
    ASSERT_EQ(create(path.c_str(), dir.text().c_str(), dir.text().c_str(), -1, 1, "I", -1), 0);
    OutputLibraries::TorvixC().Function<std::int32_t()>("ReadTorvaleReportTbls")();
  }
};

TEST_F(PoleOutput, AssemblyAndGeometryLandInTheReportWorkbook) {
  torvix_test::TvqWriter w;
  w.chain(472, Bytes().text("S1", 6).f32(12.5f).i32(8).text("A325", 6).f32(1.25f).f32(92).i16(-2).f32(11));
  // Both records share one layout and differ in name, elevation and number of sides. DEMOELEVATION
  // has 13 characters and so fills the name field completely.
  const auto geometry = [](const char* name, float elev, std::int32_t sides) {
    return Bytes().text(name, 13).text("SLIP", 6).f32(elev).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7).i32(sides).str();
  };
  w.closedRun(624, {geometry("DEMOELEVATION", 10, 0), geometry("SEC1", 0, 12)});
  open(w);

  AddTable("POLE ASSEMBLY", {kTextCol, kRealCol, kIntegerCol, kTextCol, kRealCol, kRealCol, kIntegerCol, kRealCol},
           &win.bvRepTbls, 1);
  TblInfo& def = AddTable("POLE GEOMETRY", std::vector<std::int16_t>(10, 0), &win.bvRepTbls, 1);
  // The lists are indexed from 1, so ten columns need 11 entries. The first index picks the column
  // types for a kind of row: row 1 below is checked in columns typed by ColMap[1], row 2 in
  // columns typed by ColMap[3]. Entries left at 0 are not checked.
  def.ColMap.assign(4, std::vector<std::int16_t>(11, 0));
  def.ColMap[1][1] = kRealCol, def.ColMap[1][8] = kTextCol;
  def.ColMap[3][2] = kTextCol, def.ColMap[3][3] = kIntegerCol;
  win.prjStandard = "G";

  EXPECT_TRUE(ReadPoleAssemblyTbl(win, false));
  EXPECT_TRUE(ReadPoleGeometryTbl(win));
  EXPECT_TRUE(prompter.prompts().empty()) << prompter.texts().front();
  ASSERT_EQ(Rows("POLE ASSEMBLY", &win.bvRepTbls), 1);
  // The first and last numbers of the record change places: 11, written last, is in column 2, and
  // 12.5, written right after the name, is in column 8. The values between them keep their order.
  EXPECT_EQ(RowCells("POLE ASSEMBLY", 1, 8, &win.bvRepTbls),
            (std::vector<CellValue>{std::string("S1"), 11.0, 8.0, std::string("A325"), 1.25, 92.0, -2.0, 12.5}));
  EXPECT_EQ(CommentOf("POLE ASSEMBLY", 1, &win.bvRepTbls), "");
  ASSERT_EQ(Rows("POLE GEOMETRY", &win.bvRepTbls), 2);
  EXPECT_EQ(Cell("POLE GEOMETRY", 1, 1, &win.bvRepTbls), CellValue(10.0));
  EXPECT_EQ(Text("POLE GEOMETRY", 1, 8, &win.bvRepTbls), "SLIP");
  EXPECT_EQ(Text("POLE GEOMETRY", 2, 2, &win.bvRepTbls), "SEC1");
  EXPECT_EQ(Cell("POLE GEOMETRY", 2, 3, &win.bvRepTbls), CellValue(12.0));
}

// Binding never throws here: a failure shows as a false IsLoaded, a text in Error and null from
// Function. A library that loads can still lack a function, which gives null and an error text as
// well.
TEST(BoundLibrary, AMissingLibraryOrFunctionIsReported) {
  const BoundLibrary missing("/nonexistent/libNothing.so");
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_FALSE(missing.Error().empty());
  EXPECT_EQ(missing.Function<int()>("DeleteObj"), nullptr);
  ASSERT_TRUE(OutputLibraries::TorvixC().IsLoaded()) << OutputLibraries::TorvixC().Error();
  EXPECT_EQ(OutputLibraries::TorvixC().Function<int()>("NoSuchCall"), nullptr);
  EXPECT_FALSE(OutputLibraries::TorvixC().Error().empty());
  // A reader whose output library cannot be called fails with its message.
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win(prompter, catalogue);
  // Rows can be set up over a library that did not load; the failure comes out when ReadTable asks
  // for them.
  const BoundRows rows(missing, "PoleAssemblySize", "PoleAssemblyAt");
  EXPECT_FALSE(ReadTable(win, kPoleAssemblyOutputTable, rows, ReportTables(win), WindowContext(win)));
  ASSERT_EQ(prompter.texts().size(), 1u);
  // The message ends with the table's title, so the user can tell which table could not be read.
  EXPECT_TRUE(prompter.texts()[0].ends_with(" (POLE ASSEMBLY)")) << prompter.texts()[0];
}

// The output's material record has no value 6: values 7 and 8 fill the report's last two columns
// whatever the project's standard.
TEST_F(PoleOutput, MaterialTypesFillTheReportsTenColumnsUnderEveryStandard) {
  torvix_test::TvqWriter w;
  // The name fills its 12 characters, but the sheet receives only the first 8, GALV-STE. The five
  // values from 29000 on have no column in this table.
  w.chain(464, Bytes().i32(7).text("GALV-STEEL12", 12).i32(3).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7)
                   .f32(29000).f32(490).f32(65).f32(50).f32(6.5e-6f));
  open(w);
  AddTable("MATERIAL TYPES", {kTextCol, kIntegerCol, kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol,
                              kRealCol, kRealCol},
           &win.bvRepTbls, 1);
  for (const auto& [standard, tower] : {std::pair{"G", 3}, std::pair{"C", 3}, std::pair{"U", 3}}) {
    SCOPED_TRACE(standard);
    win.prjStandard = standard;
    win.PrjTowerType = static_cast<std::int16_t>(tower);
    EXPECT_TRUE(ReadMatTypesGTbl(win, false));
    EXPECT_TRUE(prompter.prompts().empty());
    ASSERT_GE(Rows("MATERIAL TYPES", &win.bvRepTbls), 1);
    // Nothing is cleared between the standards, so the row of this pass is looked for at the end
    // of the sheet and not at row 1.
    const std::int32_t last = Rows("MATERIAL TYPES", &win.bvRepTbls);
    EXPECT_EQ(RowCells("MATERIAL TYPES", last, 10, &win.bvRepTbls),
              (std::vector<CellValue>{std::string("GALV-STE"), 7.0, 3.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}));
  }
}

}  // namespace

namespace {

// A load case's sheet of a report table in the report's workbook of load case 1.
void AddReportTable(ReaderWindow& t, std::string_view title, std::int16_t columns) {
  // The first call creates the workbook and later calls add their sheets to it. Load case 1 is at
  // index 0.
  Workbook& book = t.win.bvLCRepTbls.empty() ? t.win.bvLCRepTbls.emplace_back() : t.win.bvLCRepTbls.front();
  t.AddRealTable("LOAD_C1*" + std::string(title), columns, &book, 1);
  // The sheet keeps its name with the LOAD_C1* prefix, while the table's definition goes back to
  // the plain title. This must directly follow AddRealTable, since it changes the last definition
  // in the list.
  t.win.TblInfoList.back().Title = std::string(title);
}

TEST_F(PoleOutput, SpecialAndExposureFactorsOfALoadCaseLandInItsReportWorkbook) {
  torvix_test::TvqWriter w;
  const std::int32_t block = w.addLoadCase("WIND", 1);
  w.chain(torvix_test::TvqWriter::caseWord(block, 48), Bytes().f32(1).f32(20).f32(3).f32(4).f32(5).f32(6).f32(7).f32(8));
  Bytes exposure;
  // Value k is half of k, so column 11 must read 5.5; halves are exact in a float.
  for (int k = 1; k <= 11; ++k) exposure.f32(0.5f * k);
  w.chain(torvix_test::TvqWriter::caseWord(block, 204), exposure);
  w.caseRuns(block, {});
  w.maxRuns({});
  open(w);
  AddReportTable(*this, "SPECIAL FACTORS TABLE", 8);
  AddReportTable(*this, "EXPOSURE FACTORS", 11);
  // Taken only now because the workbook does not exist before the first AddReportTable call.
  Workbook& book = win.bvLCRepTbls[0];

  EXPECT_TRUE(ReadSpecialFactorTbl(win, 1, false));
  EXPECT_TRUE(ReadExposureFactorsAnalysisTbl(win, 1));
  EXPECT_TRUE(prompter.prompts().empty()) << prompter.texts().front();
  ASSERT_EQ(Rows("LOAD_C1*SPECIAL FACTORS TABLE", &book), 1);
  EXPECT_EQ(RowCells("LOAD_C1*SPECIAL FACTORS TABLE", 1, 8, &book),
            (std::vector<CellValue>{1.0, 20.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}));
  EXPECT_FALSE(IsCommentRow("LOAD_C1*SPECIAL FACTORS TABLE", 1, &book));
  ASSERT_EQ(Rows("LOAD_C1*EXPOSURE FACTORS", &book), 1);
  EXPECT_EQ(Cell("LOAD_C1*EXPOSURE FACTORS", 1, 11, &book), CellValue(5.5));
  // Load case 2 has no rows in the output: nothing to read, no error.
  EXPECT_TRUE(ReadSpecialFactorTbl(win, 2, false));
  // The window has a report workbook for load case 1 only, and asking for case 2 raises no message
  // about that either.
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
