// A report table from a sheet of the project window's workbook and its layout in a small layout
// file: the layout key and the sheet of a results table, the rows written under the printed title,
// units and formats, the load case's gust-factor option, and the tables left out.
#include "report_fixture.h"
#include "file_test.h"
#include "report_tables.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "workbook.h"
#include "worked_layout.h"

using report_test::All;
using report_test::CellTexts;
using report_test::Package;
using Rows = std::vector<std::vector<std::string>>;

namespace {

const std::string kLayouts = report_test::kExposureLayout +
    "LOAD FACTORS\r\n"
    "3,7,1\r\n"
    "Elev{1},A{1},B{1},C{1},D{1},E{1},Gust{1}\r\n"
    "/mv{1},/mv{1},/mv{1},/mv{1},/mv{1},/mv{1},Factor{1}\r\n"
    "/mv{1},/mv{1},/mv{1},/mv{1},/mv{1},/mv{1},/mv{1}\r\n"
    "ft,,,,,,%\r\n"
    "\\ql,\\ql,\\ql,\\ql,\\ql,\\ql,\\ql\r\n"
    "0,0,0,0,0,0,0.00\r\n"
    "END\r\n";

class ReportTables : public report_test::ReportTest {
protected:
  void SetUp() override {
    ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
    folder.write("outtbls.txt", kLayouts);
    win.prjStandard = "G";
    win.prjUnits = "I";
  }
  // A sheet of that name with two heading rows and these data rows.
  void Sheet(const std::string& name, const Rows& rows) {
    const std::int32_t sheet = ++sheets_;
    book.SetNumSheets(sheet);
    book.SetSheetName(sheet, name);
    book.SetSheet(sheet);
    book.SetFixedRows(2);
    book.SetTextRC(1, 1, name);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        book.SetTextRC(static_cast<std::int32_t>(r + 3), static_cast<std::int32_t>(c + 1), rows[r][c]);
    book.SetMaxRow(static_cast<std::int32_t>(rows.size() + 2));
  }
  std::int16_t add(std::string_view title, std::int16_t lc, float elevation = 0, bool isInput = false) {
    return AddTabletoWordReport(win, tables, title, book, lc, elevation, isInput, 3);
  }
  // The document's blocks and tables once saved.
  std::vector<pugi::xml_node> written() {
    EXPECT_EQ(report.SaveDoc(), 0);
    package_ = std::make_unique<Package>(docFile());
    return All(package_->xml("word/document.xml").child("w:body"), "w:tbl");
  }
  std::vector<std::string> blocks() { return report_test::BodyBlocks(package_->xml("word/document.xml").child("w:body")); }

  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook book;
  WordReportTables tables{report, platform::FromPath(folder.path())};
  std::unique_ptr<Package> package_;
  std::int32_t sheets_ = 0;
};

bool Contains(const std::vector<std::string>& blocks, const std::string& text) {
  return std::find(blocks.begin(), blocks.end(), text) != blocks.end();
}

}  // namespace

// A guyed-mast results table is found under the origin of its layout and printed under the
// entry's own title; the sheet is the load case's.
TEST_F(ReportTables, AResultsTableOfALoadCaseWithItsLayout) {
  Sheet("LOAD_C2*EXPOSURE FACTORS", {{"10", "0.9", "21.5"}, {"20", "1.05", "24.25"}});
  ASSERT_EQ(add("EXPOSURE FACTORS", 2), 0);
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const std::vector<pugi::xml_node> t = written();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_TRUE(Contains(blocks(), "EXPOSURE FACTORS"));
  const Rows cells = CellTexts(t[0]);
  ASSERT_EQ(cells.size(), 5u);  // two heading rows, the units, two data rows
  EXPECT_EQ(cells[0], (std::vector<std::string>{"Elevation", "Kz", "Wind"}));
  EXPECT_EQ(cells[2], (std::vector<std::string>{"ft", "", "psf"}));
  EXPECT_EQ(cells[3], (std::vector<std::string>{"10.0", "0.900", "21.50"}));
  EXPECT_EQ(cells[4], (std::vector<std::string>{"20.0", "1.050", "24.25"}));
  EXPECT_TRUE(Contains(blocks(), "Pressures include the gust factor."));
}

// The sheet of a torsion resistor's table is the elevation's; the input table of the same title
// has no layout of its own here and is left out, as is a table whose sheet holds no rows.
TEST_F(ReportTables, ElevationSheetsAndTablesLeftOut) {
  Sheet("EXPOSURE FACTORS @150", {{"150", "1.2", "30"}});
  ASSERT_EQ(add("EXPOSURE FACTORS", 2, 150), 0);
  EXPECT_EQ(add("EXPOSURE FACTORS", 0, 0, true), -1);
  EXPECT_EQ(add("EXPOSURE FACTORS", 3), 0);  // no sheet of load case 3
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const std::vector<pugi::xml_node> t = written();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(CellTexts(t[0]).back(), (std::vector<std::string>{"150.0", "1.200", "30.00"}));
}

// The load case's gust-factor option shows under the heading of column 7; an option the window
// does not hold for the load case is the procedure's error.
TEST_F(ReportTables, LoadFactorsShowTheLoadCasesGustOption) {
  win.LCGustOption = {0, 1};
  Sheet("LOAD_C2*LOAD FACTORS", {{"0", "1", "1", "1", "1", "1", "0.85"}});
  ASSERT_EQ(add("LOAD FACTORS", 2), 0);
  const std::vector<pugi::xml_node> t = written();
  ASSERT_EQ(t.size(), 1u);
  const Rows cells = CellTexts(t[0]);
  ASSERT_GE(cells.size(), 2u);
  // Merged with the cell above, the blank after the mark kept.
  EXPECT_EQ(cells[1].back(), "Factor| (User Defined)");

  EXPECT_EQ(add("LOAD FACTORS", 3), -2);
  EXPECT_EQ(prompter.texts().back(), "Error 9 (Subscript out of range) in procedure AddTabletoWordReport of Form frmPelmora");
}

// The force tables of a tower take the layout and the sheet of its leg count, asked of the project's
// panel geometry: a three-legged tower's the " x3" entry and the load case's sheet, a four-legged
// one's the " x4" entry and the " 4LEG" sheet.
TEST_F(ReportTables, ForceTablesByTheTowersLegs) {
  folder.write("outtbls.txt",
               "FORCES IN MAST LEGS x3\r\n1,2,1\r\nElev{1},Three{2}\r\nft,kip\r\n\\ql,\\qr\r\n0,0.0\r\n"
               "FORCES IN MAST LEGS x4\r\n1,2,1\r\nElev{1},Four{2}\r\nft,kip\r\n\\ql,\\qr\r\n0,0.0\r\n");
  Sheet("LOAD_C2*FORCES IN MAST LEGS", {{"10", "3"}});
  Sheet("FORCES IN MAST LEGS 4LEG", {{"10", "4"}});
  // The panel geometry is looked for from the project's second sheet on.
  win.bvGenTbls.SetNumSheets(2);
  win.bvGenTbls.SetSheetName(1, "TOWER DATA");
  win.bvGenTbls.SetSheetName(2, "LATTICE PANEL GEOMETRY");
  win.bvGenTbls.SetSheet(2);
  win.bvGenTbls.SetFixedRows(1);
  win.bvGenTbls.SetMaxRow(2);
  struct Case {
    const char* legs;
    std::int16_t asked;
    const char* key;
    const char* heading;
    const char* cell;
  };
  for (const Case& c : {Case{"3", 3, "FORCES IN MAST LEGS x3", "Three", "3.0"},
                        Case{"4", 4, "FORCES IN MAST LEGS x4", "Four", "4.0"}}) {
    SCOPED_TRACE(c.key);
    win.bvGenTbls.SetTextRC(2, 2, c.legs);
    std::int16_t legs = 0;
    EXPECT_EQ(OutTblLayoutKey(win, "FORCES IN MAST LEGS", false, legs), c.key);
    EXPECT_EQ(legs, c.asked);
    std::int16_t inputLegs = 0;
    EXPECT_EQ(OutTblLayoutKey(win, "FORCES IN MAST LEGS", true, inputLegs), "FORCES IN MAST LEGS");
    EXPECT_EQ(inputLegs, 0);
    ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
    ASSERT_EQ(add("FORCES IN MAST LEGS", 2), 0);
    EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
    const std::vector<pugi::xml_node> t = written();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(Contains(blocks(), c.key));
    const Rows cells = CellTexts(t[0]);
    EXPECT_EQ(cells.front(), (std::vector<std::string>{"Elev", c.heading}));
    EXPECT_EQ(cells.back(), (std::vector<std::string>{"10", c.cell}));
  }
}
