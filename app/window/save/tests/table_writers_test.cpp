// The material, pole and inspection writers: what reaches the file, read back through the loader's
// readers and the library's row lists.
#include "save_fixture.h"

#include "hed/hed_encoder.h"
#include "inspection_writers.h"
#include "ladrixc/ladrixc.h"
#include "material_readers.h"
#include "material_writers.h"
#include "pole_and_resistance_writers.h"
#include "pole_readers.h"
#include "weld_and_outrigger_writers.h"

namespace save_test {
namespace {

using loader_test::Number;

struct Materials : SaveWindow {
  // Builds both material sheets with a variable width for the types. At least three columns are
  // needed, because the kinds of the first three are set without a check; the tests pass 10 or 11.
  void Tables(std::int16_t typeColumns) {
    std::vector<std::int16_t> kinds(static_cast<std::size_t>(typeColumns), kRealCol);
    kinds[0] = kTextCol;
    kinds[1] = kinds[2] = kIntegerCol;
    AddTable("MATERIAL TYPES", kinds);
    AddTable("MATERIAL PROPERTIES", {kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol});
  }
};

// A U pole's sheet comes from the G pole list: eleven columns, value 6 from column 9.
TEST_F(Materials, TenColumnsUnderCAndULatticesElevenOtherwise) {
  struct Case {
    const char* standard;
    std::int32_t code;
    std::int16_t tower;
    std::int16_t columns;
  };
  for (const Case c : {Case{"U", 1, 2, 10}, Case{"G", 2, 2, 11}, Case{"U", 1, 3, 11}}) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.tower));
    // Each pass starts from an empty workbook and table list, since the same titles are added
    // again with another width.
    win.TblInfoList.clear();
    win.bvGenTbls = Workbook();
    win.prjStandard = c.standard;
    win.PrjTowerType = c.tower;
    Tables(c.columns);
    std::vector<Given> row{std::string("PIPE"), 7.0, 2.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.5, 8.0};
    // With ten columns the last value, 8.0, is dropped: column 9 stays 6.0 and column 10 is 7.5.
    row.resize(static_cast<std::size_t>(c.columns));
    PutRow("MATERIAL TYPES", 1, row, "leg");
    PutRow("MATERIAL PROPERTIES", 1, {7.0, 29000.0, 0.49, 58.0, 36.0, 6.5e-6});
    Create(c.code, c.tower);
    // A list of size 1 adds no rows: element 0 is not written, as the next test shows, where
    // elements 1 and 2 of three give two extra rows.
    modCreatePlmFile::WriteMaterialTbls(Run(true, true), modCreatePlmFile::ExternalMountMaterials(1));
    Reopen();
    g_structures::G_MaterialType type{};
    ASSERT_EQ(G_MaterialTypeAt(0, &type), 0);
    // Reads the library's record directly, because the sheet alone can't show the difference:
    // under ten columns the 6 is kept outside column9, yet the reader below puts it back in sheet
    // column 9.
    EXPECT_FLOAT_EQ(type.column9, c.columns == 11 ? 6.0f : 0.0f);
    ClearRows("MATERIAL TYPES");
    ClearRows("MATERIAL PROPERTIES");
    ASSERT_TRUE(ReadMatTypesGTbl(win, true));
    ASSERT_EQ(Rows("MATERIAL TYPES"), 1);
    EXPECT_EQ(Number(Cell("MATERIAL TYPES", 1, 2)), 7);
    EXPECT_EQ(Number(Cell("MATERIAL TYPES", 1, 3)), 2);  // 2.5 to the even neighbour
    // Starts at 4 because column 1 is text, on which std::get<double> would throw, and columns 2
    // and 3 are whole numbers checked above.
    for (std::int32_t col = 4; col <= c.columns; ++col)
      EXPECT_FLOAT_EQ(static_cast<float>(Number(Cell("MATERIAL TYPES", 1, col))),
                      static_cast<float>(std::get<double>(row[static_cast<std::size_t>(col - 1)])))
          << col;
    EXPECT_EQ(CommentOf("MATERIAL TYPES", 1), "leg");
    ASSERT_TRUE(ReadMatPropertTbl(win, true));
    EXPECT_FLOAT_EQ(static_cast<float>(Number(Cell("MATERIAL PROPERTIES", 1, 4))), 58.0f);
    // Releases the library's current project before the next pass creates another.
    DeleteObj();
  }
}

TEST_F(Materials, ExtraMaterialsFollowTheSheetRows) {
  win.prjStandard = "G";
  Tables(11);
  PutRow("MATERIAL TYPES", 1, {std::string("PIPE"), 1.0, 1.0, 0.0, 2.0, 2.0, 0.1, 0.1, 0.0, 0.0, 0.0});
  PutRow("MATERIAL PROPERTIES", 1, {1.0, 29000.0, 0.49, 58.0, 36.0, 6.5e-6});
  // Three elements for two materials, as index 0 is left unused.
  modCreatePlmFile::ExternalMountMaterials extra(3);
  extra[1] = {.MatTypeId = 501, .Vertical = 3, .Horizontal = 4, .Thickness = 0.25f, .Density = 0.3f,
              .SectionName = "PIPE2        "};
  extra[2] = {.MatTypeId = 502, .Vertical = 5, .Horizontal = 6, .Thickness = 0.5f, .Density = 0.4f,
              .SectionName = "PIPE3        "};
  Create(2, 2, true, false);
  modCreatePlmFile::WriteMaterialTbls(Run(false, false), extra);
  Reopen();
  ClearRows("MATERIAL TYPES");
  ClearRows("MATERIAL PROPERTIES");
  ASSERT_TRUE(ReadMatTypesGTbl(win, true));
  ASSERT_TRUE(ReadMatPropertTbl(win, true));
  // One sheet row plus two extras gives three rows in both tables: each extra material brings a
  // type row and a property row, and the second extra lands in row 3.
  ASSERT_EQ(Rows("MATERIAL TYPES"), 3);
  ASSERT_EQ(Rows("MATERIAL PROPERTIES"), 3);
  EXPECT_EQ(Number(Cell("MATERIAL TYPES", 3, 2)), 502);
  EXPECT_FLOAT_EQ(static_cast<float>(Number(Cell("MATERIAL TYPES", 3, 8))), 0.5f);  // thickness as flange
  // Only 502 and 0.4 come from the fields set in extra[2]; the other four values are supplied by
  // the writer. They are compared as floats because a double such as 0.4 does not survive single
  // precision unchanged.
  const double want[] = {502, 29000, 0.4, 65.3, 43.5, 1.17e-5};
  for (std::int32_t col = 1; col <= 6; ++col)
    EXPECT_FLOAT_EQ(static_cast<float>(Number(Cell("MATERIAL PROPERTIES", 3, col))), static_cast<float>(want[col - 1]))
        << col;
}

struct Poles : SaveWindow {
  void SetUp() override {
    win.prjStandard = "U";
    win.PrjTowerType = 3;
    AddTable("POLE SECTIONS", {kTextCol, kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kIntegerCol, kIntegerCol,
                               kIntegerCol, kIntegerCol, kIntegerCol});
    AddTable("POLE ASSEMBLY", {kTextCol, kRealCol, kIntegerCol, kTextCol, kRealCol, kRealCol, kIntegerCol});
    AddTable("FLANGE GUSSETS", {kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kIntegerCol, kIntegerCol,
                                kIntegerCol});
    PutRow("POLE SECTIONS", 1, {std::string("S1"), 12.0, 20.0, 2.0, 1.5, 0.25, 1.0, 0.0, 0.0, 0.0, 0.0});
    // The two assembly rows differ where the writer has a choice to make: a bolt type of blanks
    // against a real one, and 2.5 against 3.5 in the whole-number column.
    PutRow("POLE ASSEMBLY", 1, {std::string("S1"), 0.0, 8.0, std::string("   "), 1.0, 92.0, 2.5});
    PutRow("POLE ASSEMBLY", 2, {std::string("S1"), 20.0, 8.0, std::string("A325 "), 1.0, 92.0, 3.5});
    // Row 3 alone gets 99 in column 5, which breaks the limit of 10 set in the checked loading
    // test; rows 1 and 2 stay within the limits.
    for (std::int32_t r = 1; r <= 3; ++r)
      PutRow("FLANGE GUSSETS", r, {double(r), 1.0, 1.0, 1.0, r == 3 ? 99.0 : 1.0, 1.0, 1.0, 1.0});
  }
};

TEST_F(Poles, BoltTypeNoneAndHalvesToEven) {
  Create(1, 3);
  modCreatePlmFile::WritePoleSectionsTbl(Run(true, true));
  modCreatePlmFile::WritePoleAssemblyTbl(Run(true, true));
  Reopen();
  ClearRows("POLE ASSEMBLY");
  ASSERT_TRUE(ReadPoleAssemblyTbl(win, true));
  ASSERT_EQ(Rows("POLE ASSEMBLY"), 2);
  EXPECT_EQ(Text("POLE ASSEMBLY", 1, 4), "NONE");
  EXPECT_EQ(Text("POLE ASSEMBLY", 2, 4), "A325");  // the trailing blank went to the library, which trims
  // The pair 2.5 to 2 and 3.5 to 4 pins down rounding to even: rounding half up would give 3 and
  // 4, cutting off 2 and 3.
  EXPECT_EQ(Number(Cell("POLE ASSEMBLY", 1, 7)), 2);
  EXPECT_EQ(Number(Cell("POLE ASSEMBLY", 2, 7)), 4);
}

TEST_F(Poles, ACheckedLoadingFileStopsAtTheRefusedGussetRow) {
  // The eight kinds line up with the format: 3 for the integer fields and 2 for the real ones. The
  // limits also go by column, so the fifth upper limit, 10, is the one that row 3 exceeds.
  const hed::Entry gussets{.tableNumber = 1, .columnKinds = {3, 2, 2, 2, 2, 3, 3, 3},
                           .headingLines = {"FLANGE GUSSETS"}, .format = "(i5,4f10.2,3i5)",
                           .upperLimits = {"100", "10", "10", "10", "10", "100", "100", "100"},
                           .lowerLimits = {"0", "0", "0", "0", "0", "0", "0", "0"}};
  refs.write("PelmopoI.hed", hed::encodeFile(hed::Variant::Input, std::span(&gussets, 1)));
  // The third argument is what Inspection::Open calls accept; it is false here, and the row beyond
  // the limits is refused instead of stored.
  Create(1, 3, false, false);
  try {
    modCreatePlmFile::WriteFlangeGussetsTbl(Run(false, false));
    // Reached only if the writer returns normally; without it the test would pass when nothing is
    // thrown.
    ADD_FAILURE() << "no error";
  } catch (const save::WriterError& e) {
    EXPECT_EQ(e.number(), 666);
    // The error carries the sheet row as text in its source and the table title in its
    // description.
    EXPECT_EQ(e.source(), "3");
    EXPECT_EQ(e.description(), "FLANGE GUSSETS");
  }
  Reopen();
  // The refusal does not undo earlier rows: 1 and 2 are in the file, 3 is not.
  EXPECT_EQ(FlangeGussetSize(), 2);
}

// Inspection files: the library reads their tables only from a file of the inspection edition.
struct Inspection : SaveWindow {
  // The project type goes into the file that Create has just opened, and before any inspection
  // table, so the tests call Open ahead of CreateINSPTPLMPart.
  void Open(bool accept = true) {
    Create(1, 1, accept);
    WriteProjType(1);
  }
};

TEST_F(Inspection, FloorsWholeNumbersAndTexts) {
  AddRealTable("[5_9] ANCHOR LOCATION BY TRANSIT", 14);
  AddTable("TRANSIT LOCATION", {kTextCol, kRealCol, kRealCol, kRealCol, kRealCol, kIntegerCol});
  AddTable("GUY ASSEMBLIES", {kTextCol, kRealCol, kRealCol, kTextCol, kRealCol, kTextCol, kRealCol, kRealCol,
                              kRealCol, kRealCol, kRealCol});
  // The values 2.7 and -0.5 tell flooring from its neighbours: it gives 2 and -1, cutting off
  // would give 2 and 0, rounding 3 and 0.
  PutRow("[5_9] ANCHOR LOCATION BY TRANSIT", 1, {1.0, 2.0, 2.7, -0.5, 5.0});
  PutRow("TRANSIT LOCATION", 1, {std::string(" \tT1 "), 1.0, 2.0, 3.0, 4.0, 2.5});
  PutRow("TRANSIT LOCATION", 2, {std::string("T2"), 1.0, 2.0, 3.0, 4.0, 3.5});
  PutRow("GUY ASSEMBLIES", 1, {std::string("A"), 1.0, 2.0, Given{}, 3.0, std::string("123456789"), 1.0});
  Open();
  std::string message;
  EXPECT_EQ(CreateINSPTPLMPart(Run(true, true), false, message), 0);
  // The text is set because message was empty; the guy tension test passes one already filled and
  // gets it back unchanged.
  EXPECT_EQ(message, "Saving Project...");
  Reopen();
  g_structures::BRVREC59 r59{};
  ASSERT_EQ(Table5_9At(0, &r59), 0);
  EXPECT_EQ(r59.value3, 2);
  EXPECT_EQ(r59.value4, -1);
  g_structures::TransitLocation t{};
  ASSERT_EQ(TransitLocationAt(0, &t), 0);
  // Unlike the anchor table above, this one rounds to even: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(t.value5, 2);
  // The length is given explicitly, so the check does not depend on a terminating zero. The blank
  // and tab before T1 are gone.
  EXPECT_EQ(std::string(t.ID, 2), "T1");
  ASSERT_EQ(TransitLocationAt(1, &t), 0);
  EXPECT_EQ(t.value5, 4);
  g_structures::GuyAssemblies a{};
  ASSERT_EQ(GuyAssemblAt(0, &a), 0);
  // An empty text cell arrives as a blank, not as a zero character.
  EXPECT_EQ(a.TR[0], ' ');
  EXPECT_EQ(std::string(a.construct, 6), "123456");
  EXPECT_TRUE(prompter.prompts().empty());  // the missing sheets are passed over quietly
}

TEST_F(Inspection, TheFourGuyTensionLayouts) {
  const char* titles[] = {"GUY TENSION(SWING)", "GUY TENSION(PULSE)", "GUY TENSION(TANGENT INTERCEPT)",
                          "GUY TENSION(DIRECT READING)"};
  // The four sheets get the same row, so differences in the records below come from the layouts
  // alone.
  for (const char* title : titles) {
    AddTable(title, {kTextCol, kRealCol, kTextCol, kRealCol, kRealCol, kRealCol});
    PutRow(title, 1, {std::string("G1"), 2.0, std::string("TR"), 4.9, 5.0, 6.0});
  }
  Open();
  std::string message = "given";
  CreateINSPTPLMPart(Run(true, true), false, message);
  EXPECT_EQ(message, "given");
  Reopen();
  struct Want {
    // The whole-number fields stand first and the real ones after them, not in the order of their
    // numbers; the initialisers below rely on this.
    std::int32_t id3, id5, id7;
    float id4, id6, id8, id9, id10;
  };
  // Cells 4 and 5 of the sheet go to ID3 and ID4, ID5 and ID6, or ID7 and ID8 by layout, and cell
  // 6 to ID10. The fourth layout puts them in ID9 and ID10 and leaves cell 6 out. 4.9 loses its
  // fraction in the whole-number fields but keeps it in ID9.
  const Want want[] = {{4, 0, 0, 5, 0, 0, 0, 6}, {0, 4, 0, 0, 5, 0, 0, 6}, {0, 0, 4, 0, 0, 5, 0, 6},
                       {0, 0, 0, 0, 0, 0, 4.9f, 5}};
  for (std::int32_t kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    g_structures::GuyTension g{};
    // Index 0 exists for each kind, so the kinds are kept in separate lists; kind follows the
    // order of titles.
    ASSERT_EQ(GuyTensionAt(0, &g, kind), 0);
    const Want& w = want[kind];
    EXPECT_FLOAT_EQ(g.ID2, 2);
    EXPECT_EQ(std::vector<std::int32_t>({g.ID3, g.ID5, g.ID7}), std::vector<std::int32_t>({w.id3, w.id5, w.id7}));
    EXPECT_FLOAT_EQ(g.ID4, w.id4);
    EXPECT_FLOAT_EQ(g.ID6, w.id6);
    EXPECT_FLOAT_EQ(g.ID8, w.id8);
    EXPECT_FLOAT_EQ(g.ID9, w.id9);
    EXPECT_FLOAT_EQ(g.ID10, w.id10);
  }
}

TEST_F(Inspection, AFailedRowIsToldAndEndsOnlyItsTable) {
  AddRealTable("[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", 7);
  PutRow("[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", 1, {1.0});
  PutRow("[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", 2, {2.0});
  Open();
  DeleteObj();  // every write now fails with -1000: never passed over, not even in a project save
  std::int32_t rows = 0;
  auto run = Run(true, true);
  const std::int32_t rc = WriteInspValsTblToPlm(run, "[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION");
  EXPECT_EQ(rc, -1000);
  // Two texts belong to one failure, the error and the table name. Trying row 2 as well would have
  // added more, so the table ended at row 1.
  ASSERT_EQ(prompter.texts().size(), 2u);
  EXPECT_EQ(prompter.texts()[0],
            "Error 666 (Row 1 refused with code -1000) in function WriteInspValsTblToPlm of Form frmPelmora");
  EXPECT_EQ(prompter.texts()[1], "Table Name [5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION");
  // The whole part goes on with the next tables and gives the last result.
  std::string message;
  // The variable takes a result code here, not a count. The failed table's -1000 is not in it, so
  // a caller learns of that failure from the prompts.
  rows = CreateINSPTPLMPart(run, false, message);
  EXPECT_EQ(rows, 0);  // the last table, "GUY TENSION(DIRECT READING)", has no sheet
  // The same table fails again and adds its two texts; the tables without a sheet add none.
  EXPECT_EQ(prompter.texts().size(), 4u);
}

}  // namespace
}  // namespace save_test

namespace save_test {
namespace {

// Resistances and outriggers by tower type: a pole writes only its own resistance table.
TEST_F(Materials, ResistanceAndOutriggerTablesByTowerType) {
  AddRealTable("FACTORED LEG AND FACE SHEAR RESISTANCE", 5);
  AddRealTable("FACTORED MEMBER RESISTANCES", 10);
  AddRealTable("POLE RESISTANCES", 8);
  AddRealTable("DESCRIPTION OF OUTRIGGER", 5);
  PutRow("FACTORED LEG AND FACE SHEAR RESISTANCE", 1, {1.0, 2.0, 3.0, 4.0, 5.0});
  PutRow("FACTORED MEMBER RESISTANCES", 1, {1.0, 2.0});
  PutRow("POLE RESISTANCES", 1, {1.0, 2.0, 3.0});  // empty cells are written as 0
  PutRow("DESCRIPTION OF OUTRIGGER", 1, {100.0, 101.0, 99.0, 1.0, 1.0});
  for (const std::int16_t towerType : {2, 3}) {
    SCOPED_TRACE(towerType);
    win.PrjTowerType = towerType;
    Create(1, towerType);
    // The counter is not reset between the two passes, so the steps are measured as a difference.
    const std::int32_t before = wait.value();
    save::WriteResistanceTables(Run(true, true));
    save::WriteOutriggerTable(Run(true, true));
    EXPECT_EQ(wait.value() - before, towerType == 3 ? 1 : 3);  // a table not visited gets no step
    Reopen();
    EXPECT_EQ(LegFaceShearResSize(), towerType == 3 ? 0 : 1);
    EXPECT_EQ(FactoredMemberResSize(), towerType == 3 ? 0 : 1);
    EXPECT_EQ(PoleResistancesSize(), towerType == 3 ? 1 : 0);
    EXPECT_EQ(DesOutriggerSize(), towerType == 3 ? 0 : 1);
    if (towerType == 3) {
      g_structures::PoleResistance r{};
      ASSERT_EQ(PoleResistancesAt(0, &r), 0);
      // Column 3 is the last one filled and column 8 is empty, so the two checks cover a copied
      // value and the zero fill.
      EXPECT_FLOAT_EQ(r.value3, 3);
      EXPECT_FLOAT_EQ(r.value8, 0);
    }
    DeleteObj();
  }
}

}  // namespace
}  // namespace save_test
