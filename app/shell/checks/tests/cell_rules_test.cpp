/*
 * Feeds proposed cell values to CheckCellValue one at a time and compares the verdict and the
 * exact message with the expected ones. The fixture builds a workbook whose tables refer to one
 * another and fills the fake services; a test adds the sheets it still lacks and then passes its
 * cases to expect. A case depends on the rows around its cell and on the tables its rule looks
 * into, so changing one fixture row can alter cases in several tests. The last test needs no
 * workbook and asks RulesOfTable for the rule sets directly.
 */
#include "check_fixture.h"

#include "cell_rules.h"
#include "find_tables.h"

namespace {

// A passing cell gets a single blank as its message, so a clean case compares with this and not
// with an empty text.
const std::string kClean = " ";

// A project holding one of each looked-up table, and the tables whose cells the cases check.
struct Rules : CheckFixture {
  // The rows land on the sheet from row 2, because table() gives row 1 to the heading: row 4 of a
  // case is the third entry of a list here. List positions are columns counted from 1, and an
  // empty text leaves the cell blank. The conflicts in the data, such as 20 twice in LATTICE
  // ELEMENTS, are what the failing cases meet.
  void SetUp() override {
    const auto mt = table("MATERIAL TYPES", {{"Angle", "12"}, {"Pipe", "5"}, {"Old", "7"}, {"Rod", "201"}});
    // Row 4 is the entry with ID 7. Ignoring it makes 7 an undefined material although the sheet
    // still holds the number.
    comment(win.bvGenTbls, mt, 4);
    table("LATTICE ELEMENTS", {{"12", "X"}, {"20", "Z"}, {"20", "A"}, {"4", "X"}, {"30", "D"}});
    // Rows 2 and 3 agree in column 1 and, with the blanks trimmed, in column 5, so they count as
    // one part defined twice. Row 4 has the same name under 2 in column 1 and becomes a duplicate
    // once that value is 1.
    table("TOWER COMPONENTS", {{"1", "5", "", "", "Leg", "B3", "W2", "0", "", "L4", "B9"},
                               {"1", "5", "", "", " Leg ", "", "", "", "", "", ""},
                               {"2", "5", "", "", "Leg"}});
    table("BOLT GROUPS", {{"3", "1"}, {"6", "8"}});
    table("WELD GROUPS", {{"2", "1"}});
    table("LAP SPLICE", {{"4"}, {"9"}, {"9"}});
    table("BOLT LINES", {{"1"}});
    table("WELD LINES", {{"1", "FILLET"}, {"2", "fil"}});
    table("LATTICE MAST MATERIALS", {{"0", "10", "0", "0", "mt12", "TC1", "LE4", "XY5", "MT99", "#5"}});
    table("LATTICE PANEL GEOMETRY", {{"X", "", "", "10", "20"}, {"x", "", "", "20", "20"},
                                     {"XX", "", "", "5", ""}});
    table("GUY GEOMETRY", {{"100", "0", "EHS", "0.5"}, {"150.25", "120", "EHS", "0.75"}});
    table("DESCRIPTION OF OUTRIGGER", {{"100", "5", "5"}, {"101", "", "3"}});
    // The stored blanks matter to POLE ASSEMBLY: S2 is found although the cell holds "S2  ", while
    // S3 is not found in "  S3". Trailing blanks are ignored in that lookup, leading ones are not.
    table("POLE SECTIONS", {{"S1", "", "", "", "", "", "5", "1", "0", "2", "7"}, {"S2  "}, {"  S3"}, {"S1"}});
    table("POLE FLANGES", {{"1", "30", "30"}, {"2", "", "12"}});
    table("POLE ASSEMBLY", {{"S2", "", "4", "", "0", "0"}, {"S3", "", "0", "", "0", "0"}});
    table("DISCRETE PROJECTED AREA", {{"1", "F", "", "", "", "", "0.5"}, {"1", "F", "", "", "", "", "0.5"},
                                      {"2", "R", "", "", "", "", "0"}, {"2", "R", "", "", "", "", "1"}});
    table("LINEAR PROJECTED AREA", {{"6"}});
    table("TRANSMISSION LINE CLUSTERS", {{"3", "LDF4"}, {"4", "#12"}});
    table("ANTENNA MOUNTS", {{"5", "", "Platform A"}});
    table("ANTENNA MOUNTS OFFSET", {{"6", "", "Platform B"}});
    table("ANTENNAS", {{"1", "", "", "", "", "", "", "", "5", "2", "6", "2"}});
    table("NETWORK NODES", {{"1"}, {"2"}});
    // The keys must equal the path the fake builds from kind 2 and the mount's name in column 3.
    // Platform A has pipe 2 alone and Platform B pipe 3 alone, so a lookup that goes to the wrong
    // mount table gives the opposite verdict.
    services.mountPipes["mounts/Platform A.txt"] = {2};
    services.mountPipes["mounts/Platform B.txt"] = {3};
    services.txLines = {"LDF4"};
    services.shapes = {"Angle"};
    // The fake finds a guy by exact equality of type and float diameter; 0.5 has an exact float
    // form, so the number read from the sheet matches it.
    services.guys = {{"EHS", 0.5f}};
  }

  // The row and column are sheet positions counted from 1. The type held by value matters too: a
  // double makes recordFor declare a number column, a string leaves it a text column.
  struct Case {
    const char* title;
    std::int32_t row;
    std::int16_t col;
    CellValue value;
    bool ok;
    std::string msg;
    const char* standard = "G";
    bool offset = false;
  };

  // The value is passed as an argument and not written to the sheet, so the cell keeps its fixture
  // content during the check. A value equal to its own cell is no duplicate: 4 in row 5 of LATTICE
  // ELEMENTS passes, while 20 in row 3 fails because row 4 holds it as well. The sheet is found by
  // title and must exist before the call.
  void expect(const Case& c) {
    // Standard and offset are set before the run is made, and each case makes its own run, so
    // nothing a run keeps can carry over to a case with other settings.
    win.prjStandard = c.standard;
    win.PrjIsAppOffset = c.offset;
    CheckRun run(win, services);
    const std::int16_t sheet = static_cast<std::int16_t>(FindTblInWBook(win.bvGenTbls, c.title));
    // Starting from a text that no case expects exposes a check that returns without writing a
    // message.
    std::string msg = "untouched";
    // The limits from recordFor let the values used here pass, so a failing case shows a rule at
    // work and not the range test.
    const bool ok = CheckCellValue(run, c.value, c.title, recordFor(c.title, c.col, c.value), win.bvGenTbls,
                                   sheet, c.row, c.col, msg);
    const std::string where = std::string(c.title) + " row " + std::to_string(c.row) + " col " +
                              std::to_string(c.col) + " std " + c.standard;
    EXPECT_EQ(ok, c.ok) << where;
    EXPECT_EQ(msg, c.msg) << where;
  }
};

// Bottom must be strictly below top: 10 under 20 passes, 20 under 20 fails, and a blank top skips
// the comparison. Material and element IDs share one number space, so element 12 collides with
// material 12 and material 4 with element 4. The limit of 200 for a material ID applies under
// standard U and not under G.
TEST_F(Rules, LatticeAndMaterialTables) {
  // In LATTICE MAST MATERIALS a plain number may name a material or a lattice element: 30 is found
  // among the elements, 31 in neither table. Zero is refused in column 3 but accepted in column 4.
  // Prefixed references choose the table by their letters, and "mt12" shows that the case of those
  // letters does not matter.
  const Case cases[] = {
      {"LATTICE PANEL GEOMETRY", 2, 1, std::string(" x "), true, kClean},
      {"LATTICE PANEL GEOMETRY", 4, 1, std::string("XX"), false, E("Wrong Panel Type")},
      {"LATTICE PANEL GEOMETRY", 2, 4, 10.0, true, kClean},
      {"LATTICE PANEL GEOMETRY", 3, 4, 20.0, false, E("Bottom Elevation Should Be Smaller Than Top Elevation")},
      {"LATTICE PANEL GEOMETRY", 4, 4, 500.0, true, kClean},  // blank top
      {"LATTICE ELEMENTS", 2, 1, 12.0, false, E("This ID already defined in MATERIAL TYPES table.")},
      {"LATTICE ELEMENTS", 3, 1, 20.0, false, E("ID already defined.")},
      {"LATTICE ELEMENTS", 5, 1, 4.0, true, kClean},
      {"LATTICE ELEMENTS", 5, 1, std::string("abc"), false, "Input Error!"},
      {"LATTICE ELEMENTS", 5, 7, std::string("7"), false, E("Undefined Material ID")},  // ignored row
      {"LATTICE ELEMENTS", 5, 7, std::string("0"), true, kClean},
      {"MATERIAL TYPES", 5, 2, 201.0, false, E("Material Type ID Should Not Be Greater Than200"), "U"},
      {"MATERIAL TYPES", 5, 2, 201.0, true, kClean, "G"},
      {"MATERIAL TYPES", 2, 2, 4.0, false, E("This ID already defined in LATTICE ELEMENTS table.")},
      {"MATERIAL TYPES", 2, 1, std::string("Angle"), true, kClean},
      {"MATERIAL TYPES", 2, 1, std::string("Blob"), false, E("Wrong Material Type")},
      {"LATTICE MAST MATERIALS", 2, 3, 0.0, false, E("Reference to Material Type is required")},
      {"LATTICE MAST MATERIALS", 2, 4, 0.0, true, kClean},
      {"LATTICE MAST MATERIALS", 2, 4, 30.0, true, kClean},  // a lattice element
      {"LATTICE MAST MATERIALS", 2, 4, 31.0, false, E("Undefined Material ID")},
      {"LATTICE MAST MATERIALS", 2, 5, std::string("mt12"), true, kClean},
      {"LATTICE MAST MATERIALS", 2, 6, std::string("TC1"), true, kClean},
      {"LATTICE MAST MATERIALS", 2, 6, std::string("TC8"), false, E("Undefined Tower Component ID")},
      {"LATTICE MAST MATERIALS", 2, 7, std::string("LE5"), false, E("Undefined Lattice Element ID")},
      {"LATTICE MAST MATERIALS", 2, 8, std::string("XY5"), false,
       E("Wrong Reference Type (e.g., MT#, TC# or #)")},
      {"LATTICE MAST MATERIALS", 2, 9, std::string("MT99"), false, E("Undefined Material ID")},
      {"LATTICE MAST MATERIALS", 2, 9, std::string("MTX"), true, kClean},  // looks up 0
      {"LATTICE MAST MATERIALS", 2, 1, 5.0, true, kClean},
      {"LATTICE MAST MATERIALS", 2, 1, 10.5, false, E("Bottom Elevation Should Be Smaller Than Top Elevation")},
  };
  for (const auto& c : cases) expect(c);
}

// B and W references must be in capitals and carry a number, so "b3" and "B" fail by form before
// any lookup, whereas "B2" has the right form and fails because BOLT GROUPS holds 3 and 6. Weld
// line types, by contrast, are accepted in either case.
TEST_F(Rules, ConnectionTables) {
  // A panel connection takes a group ID from either kind of group: 6 is a bolt group, 2 a weld
  // group, and 7 is neither.
  const Case cases[] = {
      {"TOWER COMPONENTS", 2, 6, std::string("B3"), true, kClean},
      {"TOWER COMPONENTS", 2, 6, std::string("W2"), true, kClean},
      {"TOWER COMPONENTS", 2, 6, std::string("B2"), false, E("Undefined Group ID")},
      {"TOWER COMPONENTS", 2, 6, std::string("b3"), false, E("Wrong Reference Type (e.g., B#, W#)")},
      {"TOWER COMPONENTS", 2, 6, std::string("B"), false, E("Wrong Reference Type (e.g., B#, W#)")},
      {"TOWER COMPONENTS", 2, 7, std::string("  "), true, kClean},
      {"TOWER COMPONENTS", 2, 8, 0.0, true, kClean},
      {"TOWER COMPONENTS", 2, 8, 3.0, false, E("Wrong Reference Type (e.g., B#, W#)")},
      {"TOWER COMPONENTS", 2, 10, std::string("L4"), true, kClean},
      {"TOWER COMPONENTS", 2, 10, std::string("L5"), false, E("Undefined Splice ID")},
      {"TOWER COMPONENTS", 2, 10, std::string("L"), false,
       E("Wrong Reference Type (e.g., L# (lap), B# (butt))")},
      {"TOWER COMPONENTS", 2, 11, std::string("B9"), true, kClean},
      {"TOWER COMPONENTS", 2, 5, std::string("Leg"), false, E("Part is already defined in this table.")},
      {"TOWER COMPONENTS", 4, 5, std::string("Leg"), true, kClean},
      {"TOWER COMPONENTS", 4, 1, 1.0, false, E("Part is already defined in this table.")},
      {"TOWER COMPONENTS", 2, 2, 5.0, true, kClean},
      {"BOLT GROUPS", 3, 2, 8.0, false, E("Undefined Bolt Line ID")},
      {"BOLT GROUPS", 2, 2, 1.0, true, kClean},
      {"LAP SPLICE", 3, 1, 9.0, false, E("Lap Splice ID is already defined in this table.")},
      {"LAP SPLICE", 2, 1, 4.0, true, kClean},
      {"WELD LINES", 2, 2, std::string("fillet"), true, kClean},
      {"WELD LINES", 2, 2, std::string("ROUND"), false, E("Wrong Weld Line Type")},
      {"WELD GROUPS", 2, 2, 3.0, false, E("Undefined Weld Line ID")},
      {"MEMBER CONNECTIONS IN PANEL", 2, 3, 6.0, true, kClean},
      {"MEMBER CONNECTIONS IN PANEL", 2, 3, 2.0, true, kClean},
      {"MEMBER CONNECTIONS IN PANEL", 2, 3, 7.0, false, E("Undefined Group ID")},
      // A latticed frame's depth (column 5) is a length; its three materials stand in 6 to 8.
      {"LATTICED FRAME", 2, 5, 2.5, true, kClean},
      {"LATTICED FRAME", 2, 6, 12.0, true, kClean},
      {"LATTICED FRAME", 2, 7, 31.0, false, E("Undefined Material ID")},
      {"LATTICED FRAME", 2, 8, 3.0, false, E("Undefined Material ID")},
      {"LATTICED FRAME", 2, 8, 5.0, true, kClean},
  };
  // Both sheets have to be added before the loop, since expect looks them up by title.
  table("MEMBER CONNECTIONS IN PANEL", {{"1"}});
  table("LATTICED FRAME", {{"W1", "4", "1.5", "X", "2.5", "12", "31", "3"}});
  for (const auto& c : cases) expect(c);
}

// The bolt rules of POLE ASSEMBLY depend on column 3: with 4 there, a zero diameter or strength
// fails, and with 0 a zero strength passes. In DISCRETE PROJECTED AREA the ID and column 7
// together form the key, so ID 2 may stand twice with 0 and 1, but ID 1 may not stand twice with
// 0.5.
TEST_F(Rules, PoleAppurtenanceAndGuyTables) {
  // The outrigger order rule differs from that of the lattice panels: equal elevations pass, and a
  // blank top does not skip the test, so a bottom of 3 fails. For ANTENNAS the offset setting
  // moves the mount rules from columns 9 and 10 to 11 and 12, and from ANTENNA MOUNTS to ANTENNA
  // MOUNTS OFFSET; pipe 3 then passes because mount 6 is Platform B.
  const Case cases[] = {
      {"POLE SECTIONS", 2, 1, std::string("S1"), false, E("The Section Name already defined in this table.")},
      {"POLE SECTIONS", 3, 1, std::string("S2  "), true, kClean},
      {"POLE SECTIONS", 2, 8, 2.0, true, kClean},
      {"POLE SECTIONS", 2, 9, 3.0, false, E("Undefined Flange ID")},
      {"POLE SECTIONS", 2, 10, 2.0, true, kClean},
      {"POLE SECTIONS", 2, 11, 7.0, false, E("Undefined Weld Group ID")},
      {"POLE ASSEMBLY", 2, 1, std::string("S2"), true, kClean},
      {"POLE ASSEMBLY", 2, 1, std::string("S3"), false, E("Undefined Section Name")},
      {"POLE ASSEMBLY", 2, 5, 0.0, false, E("Bolt Diameter is not specified.")},
      {"POLE ASSEMBLY", 2, 6, 0.0, false, E("Bolt Strength is not specified.")},
      {"POLE ASSEMBLY", 3, 6, 0.0, true, kClean},
      {"POLE FLANGES", 2, 3, 30.0, false, E("Inside Diameter Should Be Smaller Than Outside Diameter")},
      {"POLE FLANGES", 3, 3, 12.0, true, kClean},
      {"POLE FLANGES", 2, 2, 31.0, true, kClean},
      {"DISCRETE PROJECTED AREA", 2, 1, 1.0, false, E("Same ice thickness for this ID already defined.")},
      {"DISCRETE PROJECTED AREA", 3, 7, 0.5, false, E("Same ice thickness for this ID already defined.")},
      {"DISCRETE PROJECTED AREA", 4, 7, 0.0, true, kClean},
      {"DISCRETE PROJECTED AREA", 4, 2, std::string(" R "), true, kClean},
      {"DISCRETE PROJECTED AREA", 4, 2, std::string("r"), false, E("Wrong Shape Type (enter F or R)")},
      {"DESCRIPTION OF OUTRIGGER", 2, 1, 100.0, true, kClean},
      {"DESCRIPTION OF OUTRIGGER", 2, 1, 150.25, true, kClean},
      {"DESCRIPTION OF OUTRIGGER", 2, 1, 101.0, false, E("Undefined Guy Elevation")},
      {"DESCRIPTION OF OUTRIGGER", 2, 2, 5.0, true, kClean},
      {"DESCRIPTION OF OUTRIGGER", 3, 3, 3.0, false, E("Bottom Elevation Should Be Smaller Than Top Elevation")},
      {"GUY GEOMETRY", 2, 3, std::string("EHS"), true, kClean},
      {"GUY GEOMETRY", 3, 4, 0.75, false, E("Guy is not defined in the Guy Database")},
      {"ANTENNAS", 2, 9, 5.0, true, kClean},
      {"ANTENNAS", 2, 9, 6.0, false, E("Undefined Antenna Mount ID")},
      {"ANTENNAS", 2, 10, 2.0, true, kClean},
      {"ANTENNAS", 2, 10, 3.0, false, E("Undefined Antenna Mount ID")},
      {"ANTENNAS", 2, 9, 6.0, true, kClean, "G", true},  // no rule on column 9 with offsets
      {"ANTENNAS", 2, 11, 6.0, true, kClean, "G", true},
      {"ANTENNAS", 2, 12, 3.0, true, kClean, "G", true},
      {"ANTENNAS", 2, 12, 2.0, false, E("Undefined Antenna Mount ID"), "G", true},
      {"NETWORK NODES", 2, 1, 1.0, true, kClean},
  };
  table("ANTENNAS OFFSET", {{"1"}});
  for (const auto& c : cases) expect(c);
}

// The same prefix leads to different tables: #PA means DISCRETE PROJECTED AREA for an
// appurtenance, where 1 exists, and LINEAR PROJECTED AREA for a line, where 6 does.
TEST_F(Rules, ReferenceFormsOfAppurtenancesAndLines) {
  table("DISCRETE APPURTENANCES", {{"1"}});
  table("TRANSMISSION LINES", {{"LDF4", "10", "20"}});
  const std::string wrongArea = E("Wrong Reference Type (e.g., #PA, #MT or ID)");
  const std::string wrongLine = E("Wrong Reference Type (e.g., #PA, #MT, #C or #)");
  // A wrong form and a missing target give different messages: "#PA" has no number and "#XY5" no
  // known prefix, while "#pa3" is well formed but 3 is not defined. In TRANSMISSION LINES a #
  // counts only at the start, so "LDF#4" is looked up as a name; in the clusters table "x#12"
  // still passes as a reference to 12.
  const Case cases[] = {
      {"DISCRETE APPURTENANCES", 2, 2, std::string("#PA1"), true, kClean},
      {"DISCRETE APPURTENANCES", 2, 2, std::string("#pa3"), false, E("Undefined Material ID")},
      {"DISCRETE APPURTENANCES", 2, 2, std::string("#mt5"), true, kClean},
      {"DISCRETE APPURTENANCES", 2, 2, std::string("#XY5"), false, wrongArea},
      {"DISCRETE APPURTENANCES", 2, 2, std::string("#PA"), false, wrongArea},
      {"DISCRETE APPURTENANCES", 2, 2, std::string("12"), true, kClean},
      {"DISCRETE APPURTENANCES", 2, 2, std::string("13"), false, E("Undefined Material ID")},
      {"DISCRETE APPURTENANCES", 2, 2, std::string("Dish"), false, E("Undefined Material ID")},
      {"TRANSMISSION LINES", 2, 1, std::string("LDF4"), true, kClean},
      {"TRANSMISSION LINES", 2, 1, std::string("LDF9"), false, E("Undefined TX-Line")},
      {"TRANSMISSION LINES", 2, 1, std::string("#C3"), true, kClean},
      {"TRANSMISSION LINES", 2, 1, std::string("#c5"), false, E("Undefined TX-Line")},
      {"TRANSMISSION LINES", 2, 1, std::string("#PA6"), true, kClean},
      {"TRANSMISSION LINES", 2, 1, std::string("#MT5"), true, kClean},
      {"TRANSMISSION LINES", 2, 1, std::string("#12"), true, kClean},
      {"TRANSMISSION LINES", 2, 1, std::string("#13"), false, E("Undefined TX-Line")},
      {"TRANSMISSION LINES", 2, 1, std::string("#CX"), false, wrongLine},
      {"TRANSMISSION LINES", 2, 1, std::string("LDF#4"), false, E("Undefined TX-Line")},
      {"TRANSMISSION LINES", 2, 2, 10.0, true, kClean},
      {"TRANSMISSION LINES", 2, 2, 20.0, false, E("Bottom Elevation Should Be Smaller Than Top Elevation")},
      {"TRANSMISSION LINE CLUSTERS", 2, 2, std::string("LDF4"), true, kClean},
      {"TRANSMISSION LINE CLUSTERS", 3, 2, std::string("x#12"), true, kClean},
      {"TRANSMISSION LINE CLUSTERS", 3, 2, std::string("#13"), false, E("Undefined TX-Line")},
      {"TRANSMISSION LINE CLUSTERS", 3, 1, 3.0, false, E("Cluster ID already was defined in this table.")},
  };
  for (const auto& c : cases) expect(c);
}

}  // namespace

// A check asks for its table's rules at every cell, the tables of a project in turn: each title
// gets its own table's rules however the titles asked before it went.
TEST(RuleDispatch, TitlesAskedInTurnGetTheirOwnRules) {
  using namespace CellRules;
  struct Case {
    const char* title;
    RuleSet rules;
  };
  // The order covers an immediate repeat, a return to a title after others, and a title without
  // rules in between, which must give an empty set and not the one found before it.
  const Case cases[] = {{"LATTICE ELEMENTS", LatticeElements}, {"LATTICE ELEMENTS", LatticeElements},
                        {"MATERIAL TYPES", MaterialTypes},     {"NO SUCH TABLE", RuleSet{}},
                        {"LATTICE ELEMENTS", LatticeElements}, {"WIND LOADING", WindLoading},
                        {"MATERIAL TYPES", MaterialTypes}};
  for (const Case& c : cases) {
    const RuleSet found = RulesOfTable(std::string(c.title));  // a fresh text each time
    // Comparing addresses proves that the very same rule array came back, not merely an equal one;
    // the size is compared too, because a shorter span could begin at the same address.
    EXPECT_EQ(found.data(), c.rules.data()) << c.title;
    EXPECT_EQ(found.size(), c.rules.size()) << c.title;
  }
}
