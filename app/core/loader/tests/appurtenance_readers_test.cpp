// The appurtenance tables' own rules, with rows fed by the test: the old-file rules of the ladders
// and transmission lines, column 11 by standard, the pole layouts of the offset tables, the
// discrete appurtenances' references and element counts, names and types cut to their fields.
#include "antenna_readers.h"
#include "area_and_ladder_readers.h"
#include "line_and_mount_readers.h"
#include "reader_fixture.h"

#include "ladrix/g_structures/appurtenance_and_pole_tables.h"
#include "ladrix/g_structures/guy_and_line_tables.h"

namespace {

using namespace loader;
using namespace loader_test;
namespace gs = g_structures;

// Feeds in-memory records through ReadTable into the project-wide workbook and compares the
// sheet's cells with the values wanted. A test first registers the table's definition and sheet,
// since the engine looks the definition up by title, then reads and inspects row 1 onwards. Tests
// that loop over standards or tower types empty both the definitions and the workbook before each
// case, so that row 1 belongs to that case.
struct Appurtenances : ReaderWindow {
  // The context goes in by value, so one read's new-option code cannot carry over into the next.
  // An error of a table that does not trap its errors passes straight through to the test.
  bool read(const TableDecl& decl, const RowSource& rows, ReadContext context) {
    return ReadTable(win, decl, rows, ProjectTables(win), context);
  }
};

TEST_F(Appurtenances, OldFileLaddersTakeTheirTopFromTheBottom) {
  struct Case {
    const char* standard;
    std::int16_t code;  // -1: the code cannot be read
    float botdist, botazim;
    double topdist, topazim;
  };
  // The top is derived only when three things hold together: the standard is U, C12 or A1170, the
  // code is anything but 1 (2 and an unreadable code count as old), and the bottom distance is
  // above zero. Then the distance is copied and the azimuth changes sign: 5 and -30 give 5 and 30.
  // Otherwise the stored 9 and 99 stay, as for G or H in either letter case.
  const Case cases[] = {
      {"U", 0, 5, -30, 5, 30},   {"C12", 0, 5, -30, 5, 30}, {"A1170", 2, 5, -30, 5, 30},
      {"U", -1, 5, -30, 5, 30},  {"G", 0, 5, -30, 9, 99},   {"h", 0, 5, -30, 9, 99},
      {"g", 0, 5, -30, 9, 99},   {"U", 1, 5, -30, 9, 99},   {"U", 0, 0, -30, 9, 99},
      {"U", 0, -2, -30, 9, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.code) + " " + std::to_string(c.botdist));
    // Without this reset the rows and definitions of earlier cases would remain, and row 1 would
    // still show the first case.
    win.TblInfoList.clear();
    win.bvGenTbls = Workbook();
    AddRealTable("LADDER GEOMETRY", 12);
    gs::LadderGeometry l{};
    // The stored top, 9 and 99, differs from anything the rule can derive, so the cells tell which
    // branch ran.
    l.botdist = c.botdist, l.botazim = c.botazim, l.topdist = 9, l.topazim = 99, l.orient = 45;
    l.matrail = 1, l.matrung = 2, l.matsafrail = 3;
    ASSERT_TRUE(read(kLadderTable, FedRows<gs::LadderGeometry>({l}), Context(c.standard, 1, c.code)));
    // The first four cells are zero because those fields were never set in the zero-initialised
    // record.
    EXPECT_EQ(RowCells("LADDER GEOMETRY", 1, 12),
              (std::vector<CellValue>{0.0, 0.0, 0.0, 0.0, double(c.botdist), double(c.botazim), c.topdist, c.topazim,
                                      45.0, 1.0, 2.0, 3.0}));
  }
}

// Column 11 comes back wherever the sheet has it (a newer lattice's sheet has ten columns); the
// old-file rule only for the older standards' lattices.
TEST_F(Appurtenances, TransmissionLinesByStandardAndTowerType) {
  struct Case {
    const char* standard;
    std::int16_t tower;
    std::size_t columns;
    double topdist, topazim;
  };
  // With code 0, only U and A on tower types 1 and 2 derive the top: bottom 2.5 and -120 become
  // 2.5 and 120. C12 and A1170 keep the stored 7 and 8 here, unlike in the ladder rule, and so
  // does tower type 3 under any standard listed.
  const Case cases[] = {
      {"U", 1, 11, 2.5, 120}, {"A", 2, 11, 2.5, 120}, {"C12", 1, 10, 7, 8}, {"A1170", 1, 11, 7, 8},
      {"A1170", 3, 11, 7, 8}, {"u", 3, 11, 7, 8},     {"g", 3, 11, 7, 8},  {"g", 1, 10, 7, 8},
  };
  gs::TxLine t{};
  SetText(t.txtype, "TYPE7");
  t.bottomelevation = 10, t.topelevation = 50, t.numoflines = 2, t.txoption = 4;
  // 2.5 and 0.5 are exact in binary, so the 32-bit fields compare equal to the double literals
  // below.
  t.botdist = 2.5f, t.botazim = -120, t.topdist = 7, t.topazim = 8, t.txorientation = 15, t.spacing = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.tower));
    win.TblInfoList.clear();
    win.bvGenTbls = Workbook();
    // The definition's width varies by case. With ten columns the reader still has an option value
    // to place, and the read must succeed without it.
    std::vector<std::int16_t> kinds(c.columns, kRealCol);
    kinds[0] = kTextCol;
    AddTable("TRANSMISSION LINES", kinds);
    ASSERT_TRUE(read(kTxLinesTable, FedRows<gs::TxLine>({t}), Context(c.standard, c.tower, 0)));
    std::vector<CellValue> want{std::string("TYPE7"), 10.0, 50.0, 2.0, 2.5, -120.0, c.topdist, c.topazim, 15.0, 0.5};
    // Column 11 is the stored option 4, wanted only where the sheet has room for it.
    if (c.columns == 11) want.push_back(4.0);
    EXPECT_EQ(RowCells("TRANSMISSION LINES", 1, static_cast<std::int32_t>(c.columns)), want);
  }
}

TEST_F(Appurtenances, TransmissionLinesOffsetColumn11AndPoleLayout) {
  gs::TxLineOffset t{};
  SetText(t.txtype, "TYPE7");
  t.elevation = 10, t.spacing = 0.5f, t.numoflines = 2, t.txoption = 4;
  t.faceazim = 1, t.faceoffset = 2, t.legazim = 3, t.legoffset = 4, t.txorientation = 5, t.linenum = 6;
  struct Case {
    const char* standard;
    std::int16_t tower;
    std::vector<CellValue> tail;  // columns 7 on
  };
  // Lattice rows have eleven columns, and the last is the option: the stored 4 for A1170 and U,
  // but 0 for C18. For tower type 3 the leg azimuth 3 and leg offset 4 drop out, so orientation 5
  // and spacing 0.5 move up to columns 7 and 8 and no option follows.
  const Case cases[] = {
      {"A1170", 1, {3.0, 4.0, 5.0, 0.5, 4.0}},
      {"U", 2, {3.0, 4.0, 5.0, 0.5, 4.0}},
      {"C18", 1, {3.0, 4.0, 5.0, 0.5, 0.0}},
      {"U", 3, {5.0, 0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.tower));
    win.TblInfoList.clear();
    win.bvGenTbls = Workbook();
    // Six leading columns are common to both layouts; the tail makes it 11 for a lattice and 8 for
    // a pole.
    std::vector<std::int16_t> kinds(6 + c.tail.size(), kRealCol);
    kinds[1] = kTextCol;
    AddTable("TRANSMISSION LINES OFFSET", kinds);
    // The tower type is given twice: the flag selects the column map, while the context serves the
    // rules that run per row. The two must agree.
    ASSERT_TRUE(read(TxLinesOffsetTable(c.tower == 3), FedRows<gs::TxLineOffset>({t}), Context(c.standard, c.tower)));
    std::vector<CellValue> want{6.0, std::string("TYPE7"), 10.0, 2.0, 1.0, 2.0};
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(RowCells("TRANSMISSION LINES OFFSET", 1, static_cast<std::int32_t>(want.size())), want);
  }
}

// Builds a mount whose other fields all differ, so a swapped column shows up. The material id 42
// appears in the sheet only when the reference text is not used, and the flag "N" makes "dish" an
// ordinary comment.
gs::Mount mount(std::int32_t count, std::string_view reference, float elevation = 10) {
  gs::Mount m{};
  m.elevation = elevation, m.MatId = 42, m.numofElem = count, m.Length = 3;
  m.distance = 1, m.azimuth = 2, m.hororient = 4, m.vertorient = 5, m.rollorient = 6, m.groupid = 7;
  SetText(m.materialtype, reference);
  SetComment(m, "dish", "N");
  return m;
}

TEST_F(Appurtenances, DiscreteAppurtenancesRepeatByTheirElementCount) {
  std::vector<std::int16_t> kinds(9, kRealCol);
  kinds[1] = kTextCol;
  AddTable("DISCRETE APPURTENANCES", kinds);
  // Element counts 3, 0 and 1 give 3 + 0 + 1 = 4 sheet rows; the count sets the number of copies
  // and has no column of its own.
  ASSERT_TRUE(read(kMountsTable, FedRows<gs::Mount>({mount(3, "#MT12", 10), mount(0, "X", 20), mount(1, "", 30)}),
                   Context("U")));
  ASSERT_EQ(Rows("DISCRETE APPURTENANCES"), 4);
  for (std::int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(RowCells("DISCRETE APPURTENANCES", r, 9),
              (std::vector<CellValue>{10.0, std::string("#MT12"), 3.0, 1.0, 2.0, 4.0, 5.0, 6.0, 7.0}));
    EXPECT_EQ(CommentOf("DISCRETE APPURTENANCES", r), "dish");
  }
  // Row 4 holds elevation 30, directly after the three copies, so the mount with count 0 left no
  // gap.
  EXPECT_EQ(Cell("DISCRETE APPURTENANCES", 4, 1), CellValue(30.0));

  // 40000 copies exceed the 32767 rows a table can take. This table does not trap its errors, so
  // the exception arrives here, no message is shown, and the four rows already in the sheet are
  // unchanged.
  EXPECT_THROW(read(kMountsTable, FedRows<gs::Mount>({mount(40000, "")}), Context("U")), TableReadError);
  EXPECT_EQ(Rows("DISCRETE APPURTENANCES"), 4);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Appurtenances, DiscreteAppurtenanceReferences) {
  struct Case {
    const char* stored;
    const char* polar;
    const char* offset;
  };
  // Only a text whose very first character is "#" counts as a reference. The polar table cuts
  // "#PA3 TOP" at the blank and the offset table keeps it whole. " #PA3" starts with a blank, so
  // both fall back to the material id 42.
  const Case cases[] = {{"#MT12", "#MT12", "#MT12"}, {"#PA3 TOP", "#PA3", "#PA3 TOP"}, {" #PA3", "42", "42"},
                        {"PA3", "42", "42"},         {"", "42", "42"}};
  std::vector<std::int16_t> kinds(11, kRealCol);
  kinds[1] = kTextCol;
  AddTable("DISCRETE APPURTENANCES", std::vector<std::int16_t>(kinds.begin(), kinds.begin() + 9));
  AddTable("DISCRETE APPURTENANCES OFFSET", kinds);
  std::vector<std::optional<gs::Mount>> polar;
  std::vector<std::optional<gs::MountOffset>> offset;
  for (const Case& c : cases) {
    polar.push_back(mount(1, c.stored));
    gs::MountOffset o{};
    o.MatId = 42;
    SetText(o.materialtype, c.stored);
    offset.push_back(o);
  }
  ASSERT_TRUE(read(kMountsTable, FedRows<gs::Mount>(polar), Context("U")));
  ASSERT_TRUE(read(MountsOffsetTable(false), FedRows<gs::MountOffset>(offset), Context("U")));
  // Sheet row i + 1 matches case i only because each polar mount was built with an element count
  // of 1.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].stored);
    EXPECT_EQ(Text("DISCRETE APPURTENANCES", i + 1, 2), cases[i].polar);
    EXPECT_EQ(Text("DISCRETE APPURTENANCES OFFSET", i + 1, 2), cases[i].offset);
  }
}

TEST_F(Appurtenances, OffsetTablesOfAPoleLeaveOutTheLegPosition) {
  gs::MountOffset m{};
  m.elevation = 10, m.MatId = 1, m.Length = 2, m.faceazim = 3, m.faceoffset = 4, m.legazim = 5, m.legoffset = 6;
  m.hororient = 7, m.vertorient = 8, m.rollorient = 9, m.groupid = 11;
  gs::LadderGeometryOffset l{};
  l.laddernum = 1, l.elevation = 2, l.rugwidth = 3, l.stepdist = 4, l.faceazim = 5, l.faceoffset = 6;
  l.legazim = 7, l.legoffset = 8, l.orient = 9, l.matrail = 10, l.matrung = 11, l.matsafrail = 12;
  gs::PanelAntennasOffset a{};
  // The values run 10, 20 up to 80. In the wanted pole rows 40 and 50, the leg position, are the
  // ones left out.
  for (int i = 0; i < 8; ++i) a.values[i] = static_cast<float>(i + 1) * 10;
  a.antid = 1, a.mntid = 2, a.mntpipeid = 3;
  SetText(a.name, "PANEL");
  gs::AntennaOffset d{};
  d.elevation = 1, d.antennaazim = 2, d.antennaSize = 3, d.faceazim = 4, d.faceoffset = 5, d.legazim = 6;
  d.legoffset = 7, d.shielding = 8;
  SetText(d.AntennaType, "HP6");
  gs::PassiveReflectorOffset p{};
  p.value1 = 1, p.value3 = 3, p.value4 = 4, p.value5 = 5, p.value6 = 6, p.value7 = 7, p.value8 = 8, p.value9 = 9;
  p.value10 = 10, p.value11 = 11;
  SetText(p.type, "FLAT");
  const auto s = [](const char* t) { return CellValue(std::string(t)); };
  struct Case {
    std::int16_t tower;
    std::vector<CellValue> mounts, ladders, antennas, mountsOfAntennas, dishes, reflectors;
  };
  // Both cases read the same records. A pole row closes up over the two leg fields, as in the
  // mounts, where 5 and 6 vanish and 7 follows 4. The empty cells at its end pad it to the
  // lattice's width and check that nothing is written there.
  const Case cases[] = {
      {1,
       {10.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 11.0},
       {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0},
       {1.0, 10.0, s("PANEL"), 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 2.0, 3.0},
       {1.0, 10.0, s("PANEL"), 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 2.0, {}},
       {s("HP6"), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0},
       {1.0, s("FLAT"), 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0}},
      {3,
       {10.0, 1.0, 2.0, 3.0, 4.0, 7.0, 8.0, 9.0, 11.0, {}, {}},
       {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 9.0, 10.0, 11.0, 12.0, {}, {}},
       {1.0, 10.0, s("PANEL"), 20.0, 30.0, 60.0, 70.0, 80.0, 2.0, 3.0, {}, {}},
       {1.0, 10.0, s("PANEL"), 20.0, 30.0, 60.0, 70.0, 80.0, {}, {}, {}, {}},
       {s("HP6"), 1.0, 2.0, 3.0, 4.0, 5.0, 8.0, {}, {}},
       {1.0, s("FLAT"), 3.0, 4.0, 5.0, 6.0, 9.0, 10.0, 11.0, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tower);
    win.TblInfoList.clear();
    win.bvGenTbls = Workbook();
    // Number columns hold what the reader set; unset cells write nothing in a column of no kind.
    const auto kindsOf = [](const std::vector<CellValue>& want) {
      // Deriving the kinds from the wanted cells keeps definition and expectation in step: text
      // gives a text column, a number a real column, and an empty cell kind 0.
      std::vector<std::int16_t> k;
      for (const CellValue& v : want)
        k.push_back(std::holds_alternative<std::string>(v) ? kTextCol : std::holds_alternative<double>(v) ? kRealCol : 0);
      return k;
    };
    // The members are references to temporaries. Brace initialisation of the aggregate extends
    // their life to that of the array; building the entries through a constructor or in
    // parentheses would leave them dangling.
    const struct {
      const char* title;
      const TableDecl& decl;
      const RowSource& rows;
      const std::vector<CellValue>& want;
    } tables[] = {
        {"DISCRETE APPURTENANCES OFFSET", MountsOffsetTable(c.tower == 3), FedRows<gs::MountOffset>({m}), c.mounts},
        {"LADDER GEOMETRY OFFSET", LadderOffsetTable(c.tower == 3), FedRows<gs::LadderGeometryOffset>({l}), c.ladders},
        {"ANTENNAS OFFSET", PanelAntennasOffsetTable(c.tower == 3), FedRows<gs::PanelAntennasOffset>({a}), c.antennas},
        {"ANTENNA MOUNTS OFFSET", AntennaMountsOffsetTable(c.tower == 3), FedRows<gs::PanelAntennasOffset>({a}),
         c.mountsOfAntennas},
        {"MICROWAVE PARABOLIC ANTENNAS OFFSET", MicrowaveAntennasOffsetTable(c.tower == 3),
         FedRows<gs::AntennaOffset>({d}), c.dishes},
        {"PASSIVE REFLECTORS OFFSET", ReflectorsOffsetTable(c.tower == 3), FedRows<gs::PassiveReflectorOffset>({p}),
         c.reflectors},
    };
    for (const auto& t : tables) {
      SCOPED_TRACE(t.title);
      AddTable(t.title, kindsOf(t.want));
      ASSERT_TRUE(read(t.decl, t.rows, Context("U", c.tower)));
      EXPECT_EQ(RowCells(t.title, 1, static_cast<std::int32_t>(t.want.size())), t.want);
    }
  }
}

TEST_F(Appurtenances, NamesAndTypesAreCutToTheirFields) {
  gs::PanelAntennas full{}, blank{};
  // memcpy leaves out the literal's own NUL, so the field is full to its last byte. The reader
  // takes 28 of the 29 bytes, and the final "X" is lost.
  std::memcpy(full.name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12X", 29);  // all 29 bytes, no terminator
  full.antid = 1, full.mntid = 5, full.mntpipeid = 6;
  SetText(blank.name, "                            ");
  blank.mntid = 5, blank.mntpipeid = 6;
  std::vector<std::int16_t> kinds(10, kIntegerCol);
  kinds[2] = kTextCol;
  AddTable("ANTENNAS", kinds);
  AddTable("ANTENNA MOUNTS", kinds);
  ASSERT_TRUE(read(kPanelAntennasTable, FedRows<gs::PanelAntennas>({full, blank}), Context("U")));
  ASSERT_TRUE(read(kAntennaMountsTable, FedRows<gs::PanelAntennas>({full}), Context("U")));
  EXPECT_EQ(Text("ANTENNAS", 1, 3), "ABCDEFGHIJKLMNOPQRSTUVWXYZ12");
  EXPECT_EQ(Text("ANTENNAS", 2, 3), "");
  EXPECT_EQ(Cell("ANTENNAS", 1, 9), CellValue(5.0));
  EXPECT_EQ(Cell("ANTENNAS", 1, 10), CellValue(6.0));
  // A mount keeps its second identifier, never the third.
  EXPECT_EQ(Cell("ANTENNA MOUNTS", 1, 9), CellValue(5.0));
  EXPECT_EQ(Cell("ANTENNA MOUNTS", 1, 10), CellValue(0.0));

  gs::Antenna dish{};
  // All seven bytes are filled with no terminator, so the cell gets the first six, "HPX6AB".
  std::memcpy(dish.AntennaType, "HPX6ABZ", 7);
  gs::PassiveReflector reflector{};
  // The blank after the two NULs must not reach the cell, which reads "FLAT".
  std::memcpy(reflector.type, "FLAT\0\0 ", 7);
  AddTable("MICROWAVE PARABOLIC ANTENNAS", {kTextCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol});
  AddTable("PASSIVE REFLECTORS", {kRealCol, kTextCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol,
                                  kRealCol});
  ASSERT_TRUE(read(kMicrowaveAntennasTable, FedRows<gs::Antenna>({dish}), Context("U")));
  ASSERT_TRUE(read(kReflectorsTable, FedRows<gs::PassiveReflector>({reflector}), Context("U")));
  EXPECT_EQ(Text("MICROWAVE PARABOLIC ANTENNAS", 1, 1), "HPX6AB");
  EXPECT_EQ(Text("PASSIVE REFLECTORS", 1, 2), "FLAT");
}

}  // namespace
