// The structure tables' own rules, with rows fed by the test: the material types by standard,
// member references, column orders that differ from the records, the pole layouts and the pole
// geometry's row kinds.
#include "lattice_readers.h"
#include "material_readers.h"
#include "pole_readers.h"
#include "reader_fixture.h"

#include "ladrix/g_structures/appurtenance_and_pole_tables.h"
#include "ladrix/g_structures/structure_tables.h"
#include "torvix/g_structures.h"

namespace {

using namespace loader;
using namespace loader_test;
namespace gs = g_structures;

struct Structure : ReaderWindow {
  bool read(const TableDecl& decl, const RowSource& rows, std::string_view standard = "G",
            const ReadTarget* target = nullptr) {
    return ReadTable(win, decl, rows, target ? *target : ProjectTables(win), Context(standard));
  }
};

TEST_F(Structure, MaterialTypesShowTheSixthValueOutsideCAndULattices) {
  gs::G_MaterialType t{};
  t.id = 4;
  t.numofelements = 2;
  t.orientation = 1, t.vertical = 2, t.horizontal = 3, t.thickness = 4, t.flange = 5;
  t.column9 = 6, t.column10 = 7, t.column11 = 8;
  std::memcpy(t.name, "ABCDEFGHX", 9);  // eight characters and no terminator
  struct Case {
    const char* standard;
    std::int16_t tower;
    std::vector<double> tail;  // columns 9 on
  };
  // A U pole's sheet comes from the G pole list; a C pole's has ten columns as a C lattice's.
  const Case cases[] = {{"C", 1, {7, 8}},       {"C", 3, {7, 8}},      {"U", 1, {7, 8}},
                        {"U", 3, {6, 7, 8}},    {"G", 1, {6, 7, 8}},   {"C12", 3, {6, 7, 8}},
                        {"u", 1, {6, 7, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.tower));
    win.TblInfoList.clear();
    win.bvGenTbls = Workbook();
    std::vector<std::int16_t> kinds(c.tail.size() + 8, kRealCol);
    kinds[0] = kTextCol;
    AddTable("MATERIAL TYPES", kinds);
    ASSERT_TRUE(read(MaterialTypesTable(c.standard, c.tower), FedRows<gs::G_MaterialType>({t})));
    EXPECT_EQ(Text("MATERIAL TYPES", 1, 1), "ABCDEFGH");
    EXPECT_EQ(RowCells("MATERIAL TYPES", 1, 8)[7], CellValue(5.0));
    for (std::size_t i = 0; i < c.tail.size(); ++i)
      EXPECT_EQ(Cell("MATERIAL TYPES", 1, static_cast<std::int32_t>(9 + i)), CellValue(c.tail[i])) << i;
    EXPECT_TRUE(prompter.prompts().empty());
  }
}

TEST_F(Structure, RecordOrderAndSheetOrderDiffer) {
  gs::TowerComponents tc{};
  tc.id = 1, tc.matid = 2, tc.lengthoffset = 0.5f, tc.length = 10, tc.stitch = 1.25f;
  SetText(tc.flange, "F");
  SetText(tc.connstart, "B12");
  SetText(tc.connmiddle, "0");
  SetText(tc.connend, "W3");
  SetText(tc.lapleft, "L1");
  SetText(tc.lapright, "B2");
  std::vector<std::int16_t> kinds = {kIntegerCol, kIntegerCol, kRealCol, kRealCol, kTextCol, kTextCol,
                                     kTextCol,    kTextCol,    kRealCol, kTextCol, kTextCol};
  AddTable("TOWER COMPONENTS", kinds);
  ASSERT_TRUE(read(kTowerComponentsTable, FedRows<gs::TowerComponents>({tc})));
  EXPECT_EQ(RowCells("TOWER COMPONENTS", 1, 11),
            (std::vector<CellValue>{1.0, 2.0, 0.5, 10.0, std::string("F"), std::string("B12"), std::string("0"),
                                    std::string("W3"), 1.25, std::string("L1"), std::string("B2")}));

  gs::PlanBracing pb{};
  pb.value2 = 30, pb.value3 = 1.5f, pb.value4 = 2.5f, pb.value10 = 1;
  pb.value5 = 11, pb.value6 = 12, pb.value7 = 13, pb.value8 = 14, pb.value9 = 15;
  SetText(pb.type, "MW   ");
  AddTable("PLAN BRACING", {kTextCol, kRealCol, kRealCol, kRealCol, kIntegerCol, kIntegerCol, kIntegerCol,
                            kIntegerCol, kIntegerCol, kIntegerCol});
  ASSERT_TRUE(read(kPlanBracingTable, FedRows<gs::PlanBracing>({pb})));
  // The trailing blanks of the type end at the text column's trimming.
  EXPECT_EQ(RowCells("PLAN BRACING", 1, 10),
            (std::vector<CellValue>{std::string("MW"), 30.0, 1.5, 2.5, 11.0, 12.0, 13.0, 14.0, 15.0, 1.0}));

  gs::MastGeometry mg{};
  mg.topelevation = 20, mg.bottomelevation = 10, mg.fwbottom = 3, mg.fwTop = 2, mg.panelheight = 5;
  mg.numoflegs = 3, mg.numofsubdivision = 2;
  std::memcpy(mg.panelcode, "\0X", 2);  // a NUL inside the code
  AddTable("LATTICE PANEL GEOMETRY", {kTextCol, kIntegerCol, kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol,
                                      kRealCol});
  ASSERT_TRUE(read(kPanelGeometryTable, FedRows<gs::MastGeometry>({mg})));
  EXPECT_EQ(RowCells("LATTICE PANEL GEOMETRY", 1, 8),
            (std::vector<CellValue>{std::string("X"), 3.0, 2.0, 10.0, 20.0, 3.0, 2.0, 5.0}));
}

TEST_F(Structure, MemberReferencesCarryTheirKind) {
  struct Case {
    std::int16_t kind;
    CellValue shown;
  };
  const Case cases[] = {{1, std::string("TC12")}, {2, std::string("LE12")}, {0, 12.0}, {5, 12.0}};
  std::vector<std::int16_t> kinds = {kRealCol, kRealCol};
  kinds.resize(9, kTextCol);
  AddTable("LATTICE MAST MATERIALS", kinds);
  std::vector<std::optional<gs::PanelProperty>> rows;
  for (const Case& c : cases) {
    gs::PanelProperty p{};
    p.topelevation = 40, p.bottomelevation = 20;
    p.mat_leg = 12, p.leg_ref = c.kind;
    p.mat_gusset = 12, p.gusset_ref = c.kind;
    rows.push_back(p);
  }
  ASSERT_TRUE(read(kMastMaterialsTable, FedRows<gs::PanelProperty>(rows)));
  for (std::int32_t i = 0; i < 4; ++i) {
    // Column 1 shows the bottom elevation; a number shows in a text column as its text.
    EXPECT_EQ(Cell("LATTICE MAST MATERIALS", i + 1, 1), CellValue(20.0));
    const std::string want = std::holds_alternative<double>(cases[i].shown) ? "12" : std::get<std::string>(cases[i].shown);
    EXPECT_EQ(Text("LATTICE MAST MATERIALS", i + 1, 3), want) << i;
    EXPECT_EQ(Text("LATTICE MAST MATERIALS", i + 1, 9), want) << i;
  }
  // An unknown title reaches the caller.
  win.TblInfoList.clear();
  EXPECT_THROW(read(kMastMaterialsTable, FedRows<gs::PanelProperty>(rows)), TableReadError);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Structure, PoleAssemblyFromTheFileOrTheAnalysisOutput) {
  AddTable("POLE ASSEMBLY", {kTextCol, kRealCol, kIntegerCol, kTextCol, kRealCol, kRealCol, kIntegerCol});
  AddTable("POLE ASSEMBLY", {kTextCol, kRealCol, kIntegerCol, kTextCol, kRealCol, kRealCol, kIntegerCol, kRealCol},
           &win.bvRepTbls, 1);
  gs::PoleAssembly in{};
  SetText(in.sectionname, "AB    ");  // a two-letter name stored blank-filled
  in.baseelev = 12, in.numbolts = 8, in.boltdiam = 1.5f, in.boltstrength = 90, in.bolthreadth = 3;
  SetText(in.bolttype, "A325XY");
  ASSERT_TRUE(read(kPoleAssemblyTable, FedRows<gs::PoleAssembly>({in})));
  EXPECT_EQ(RowCells("POLE ASSEMBLY", 1, 7),
            (std::vector<CellValue>{std::string("AB"), 12.0, 8.0, std::string("A325XY"), 1.5, 90.0, 3.0}));

  torvix::g_structures::PoleAssembly out{};
  out.elvbase = 12, out.calcbaseelev = 11.5f, out.boltnum = 6, out.boltdiam = 1, out.boltstrength = 80;
  out.threads = 70000;
  SetText(out.bolttype, "A354BC");
  SetText(out.secname, "S1");
  const ReadTarget report = ReportTables(win);
  ASSERT_TRUE(read(kPoleAssemblyOutputTable, FedRows<torvix::g_structures::PoleAssembly>({out}), "G", &report));
  EXPECT_EQ(RowCells("POLE ASSEMBLY", 1, 8, &win.bvRepTbls),
            (std::vector<CellValue>{std::string("S1"), 11.5, 6.0, std::string("A354BC"), 1.0, 80.0, 70000.0, 12.0}));
  EXPECT_FALSE(IsCommentRow("POLE ASSEMBLY", 1, &win.bvRepTbls));
}

TEST_F(Structure, PoleGeometryRowKinds) {
  using torvix::g_structures::PoleGeometry;
  TblInfo& def = AddTable("POLE_GEOMETRY", std::vector<std::int16_t>(10, 0), &win.bvRepTbls, 1);
  // One row of column kinds per row kind: what each kind shows.
  def.ColMap.assign(4, std::vector<std::int16_t>(11, 0));
  def.ColMap[1][1] = kRealCol, def.ColMap[1][8] = kTextCol;
  for (int c = 4; c <= 7; ++c) def.ColMap[2][static_cast<std::size_t>(c)] = kRealCol;
  def.ColMap[3][2] = kTextCol, def.ColMap[3][3] = kIntegerCol, def.ColMap[3][8] = kTextCol;
  def.ColMap[3][9] = kRealCol, def.ColMap[3][10] = kRealCol;

  auto row = [](float elev, const char* name, std::int32_t sides, const char* splice, float len, float ratio) {
    PoleGeometry g{};
    g.elev = elev, g.numsides = sides, g.outdiam = 30, g.thick = 0.25f, g.Cr = 7, g.Mr = 8;
    g.overlaplen = len, g.overlapratio = ratio;
    SetText(g.sectname, name);
    SetText(g.splicetype, splice);
    return g;
  };
  const FedRows<PoleGeometry> rows({row(12.5f, "DEMOELEVATION", 12, "SLIP", 3, 4), row(0, "P", -9999, "X", 1, 1),
                                    std::nullopt, row(9, "SEC1", 12, "SLIP", -9999, -9999)});
  const ReadTarget report = ReportTables(win);
  EXPECT_FALSE(read(PoleGeometryTable("U"), rows, "U", &report));  // a failed row copy
  ASSERT_EQ(Rows("POLE_GEOMETRY", &win.bvRepTbls), 3);
  const auto s = [](const char* t) { return CellValue(std::string(t)); };
  EXPECT_EQ(RowCells("POLE_GEOMETRY", 1, 10, &win.bvRepTbls),
            (std::vector<CellValue>{12.5, {}, {}, {}, {}, {}, {}, s("SLIP"), {}, {}}));
  EXPECT_EQ(RowCells("POLE_GEOMETRY", 2, 10, &win.bvRepTbls),
            (std::vector<CellValue>{{}, {}, {}, 30.0, 0.25, 7.0, 8.0, {}, {}, {}}));
  EXPECT_EQ(RowCells("POLE_GEOMETRY", 3, 10, &win.bvRepTbls),
            (std::vector<CellValue>{{}, s("SEC1"), 12.0, {}, {}, {}, {}, s("SLIP"), 0.0, 0.0}));
  EXPECT_TRUE(prompter.prompts().empty());

  EXPECT_EQ(PoleGeometryTable("G").title, "POLE GEOMETRY");
  win.TblInfoList.clear();
  EXPECT_FALSE(read(PoleGeometryTable("U"), rows, "U", &report));
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_TRUE(prompter.texts()[0].ends_with(" (POLE GEOMETRY)")) << prompter.texts()[0];
}

}  // namespace
