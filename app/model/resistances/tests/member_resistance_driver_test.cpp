// One member's resistances: its results line, its record, its warnings and its failures.
#include "member_resistance_driver.h"

#include "resistance_messages.h"
#include "resistance_values.h"
#include "scripted_prompter.h"
#include "slenderness.h"
#include "section_properties.h"
#include "shape_sections.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <sstream>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

// Columns of the results line.
enum Field { kPanelType = 0, kMaterialType = 5, kVerticalSize = 7, kHorizontalSize = 8, kThickness = 9,
             kMemberType = 10, kE = 12, kFy = 13, kFu = 14, kKFillet = 15, kArea = 16, kRx = 17, kKLr = 25,
             kWt = 26, kFyPrime = 27, kCr = 32, kTr = 33 };

// Cuts at every comma, quoted or not, and leaves the quotes in the fields. The last field is
// pushed after the loop, so 33 commas give 34 fields and a trailing comma gives an empty last one.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  for (char c : line) {
    if (c == ',') {
      out.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  out.push_back(field);
  return out;
}

// State shared by the runs of one test. The file, the records and the prompter's texts pile up
// from run to run, while Form_Load starts the message list afresh, so tests with several cases
// call it before each one.
struct Driver : ::testing::Test {
  ScriptedPrompter prompter;
  dlgResisProgress dlg;
  std::ostringstream file;
  clsResistValuesCollect collection;
  // Top and bottom faces are equal, so there is no taper. The elevations 20 and 30 also form the
  // start of every record key.
  LatticePanelRec panel{.topelevation = 30, .bottomelevation = 20, .fwbottom = 5, .fwTop = 5, .panelheight = 10,
                        .numoflegs = 4, .numofsubdivision = 0, .panelType = "X "};
  MaterialTypeRec leg{.MatId = 1, .numofelements = 1, .vertical = 3, .horizontal = 3, .thickness = 0.25f,
                      .materialname = "L3X3X1/4 "};
  MaterialPropRec legProp{.MatId = 1, .elasticmodulus = 29000, .fu = 65, .fy = 50};
  // Neither resistance can be -1, so a 0 after a run was written by the driver and is not a
  // leftover.
  float Cr = -1, Tr = -1;

  void SetUp() override { dlg.Form_Load(); }

  // Passes the fixture's leg and its material as the second section and property pair, whatever
  // member is under test. Without rows the member has no connection data, which matters to a lap
  // splice.
  void Run(MaterialTypeRec type, MaterialPropRec prop, std::int32_t kind, std::string_view standard = "G",
           std::vector<TowerComponentRec> rows = {}) {
    CalcMemberResistances(prompter, &dlg, file, standard, "I", panel, type, prop, leg, legProp, rows, kind, "X",
                          false, Cr, Tr, &collection);
  }
  // Works on a copy of the stream's text, so it can be called again and returns the lines of all
  // runs so far. Each pass takes the text before a CR LF and erases it with the two separator
  // characters; whatever remains had no line end and fails the check.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::string text = file.str();
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2))
      lines.push_back(text.substr(0, at));
    EXPECT_TRUE(text.empty()) << "every line ends with CR LF";
    return lines;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& m : dlg.ListView) out.push_back(m.text);
    return out;
  }
};

TEST(ResultsHeader, ThirtyFourNames) {
  const std::vector<std::string> names = Split(std::string(kResultsHeader));
  ASSERT_EQ(names.size(), 34u);
  EXPECT_EQ(names[kPanelType], "Panel Type");
  // The blank before KL/r is part of the header name.
  EXPECT_EQ(names[kKLr], " KL/r");
  EXPECT_EQ(names[kCr], "Cr");
  EXPECT_EQ(names[kTr], "Tr");
}

TEST_F(Driver, SolidRoundWithDefaultMaterial) {
  // The material record is all zeros, so the driver has to supply E 29000, Fy 33 and Fu 50 by
  // itself.
  Run({.numofelements = 1, .vertical = 1, .materialname = "SR1"}, {}, kDiagonal);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<std::string> f = Split(lines[0]);
  ASSERT_EQ(f.size(), 34u);
  EXPECT_EQ(f[kPanelType], "\"X\"");
  EXPECT_EQ(f[kMaterialType], "\"SOLID ROUND\"");
  EXPECT_EQ(f[kMemberType], "\"Diagonal\"");
  EXPECT_EQ(f[kVerticalSize], "1");  // the missing dimension taken from the other
  EXPECT_EQ(f[kHorizontalSize], "1");
  EXPECT_EQ(f[kE], "29000");
  EXPECT_EQ(f[kFy], "33");
  EXPECT_EQ(f[kFu], "50");
  EXPECT_EQ(f[kKFillet], "0");
  EXPECT_EQ(f[kWt], "0");
  EXPECT_EQ(f[kFyPrime], "33");
  // The expected area and radius come from the section routine itself, so these two checks cover
  // the passing on and printing of the values, not the formula.
  SectionProperties round;
  SolidRoundprop(prompter, 1, round);
  EXPECT_EQ(f[kArea], VB::CStr(round.Area));
  EXPECT_EQ(f[kRx], VB::CStr(round.rx));
  EXPECT_GT(Cr, 0);
  EXPECT_GT(Tr, 0);
  EXPECT_EQ(f[kCr], VB::CStr(Cr));
  EXPECT_EQ(f[kTr], VB::CStr(Tr));

  ASSERT_EQ(collection.Count(), 1);
  // The key runs from the bottom elevation to the top one, then the member kind.
  const clsResistanceValues& rec = *collection.item("20-30-Diagonal");
  EXPECT_EQ(rec.CR, Cr);
  EXPECT_EQ(rec.tR, Tr);
  EXPECT_EQ(rec.fy, 33);
  EXPECT_EQ(VB::CStr(rec.KL_over_r), f[kKLr]);
  EXPECT_TRUE(prompter.prompts().empty());
  // A 1 in bar across a 10 ft panel is slender: the limit is posted and the line still written.
  EXPECT_GT(VB::Val(f[kKLr]), 200);
  // Half of the diagonal, about 67.1 in, over a radius of 1/4 in gives L/r of about 268. Comparing
  // the whole list also proves that nothing else was posted.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"KL/r > 200"}));
}

TEST_F(Driver, AngleAndChannelSections) {
  // No thickness is given, so the flange value of 0.25 has to stand in for it.
  Run({.numofelements = 1, .vertical = 3, .horizontal = 2.5f, .flange = 0.25f, .materialname = "L3X2.5"},
      legProp, kHorizontal);
  // For a channel the flange field holds the web thickness, so the ratio is 500 / 1 = 500, past
  // the limit of 400.
  Run({.numofelements = 1, .vertical = 500, .horizontal = 3, .thickness = 0.5f, .flange = 1, .materialname = "C6"},
      legProp, kDiagonal);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> angle = Split(lines[0]);
  EXPECT_EQ(angle[kMaterialType], "\"ANGLE\"");
  EXPECT_EQ(angle[kThickness], "0.25");       // from the flange
  EXPECT_EQ(angle[kVerticalSize], "2.5");     // the horizontal leg
  EXPECT_EQ(angle[kHorizontalSize], "3");
  EXPECT_NE(angle[kKFillet], "0");
  // The flat width is the longer leg less the fillet distance. It is rebuilt from the printed
  // fillet value and narrowed to single precision to match the printed ratio.
  EXPECT_EQ(VB::Val(angle[kWt]), VB::CSng((3 - VB::Val(angle[kKFillet])) / 0.25));
  const std::vector<std::string> channel = Split(lines[1]);
  EXPECT_EQ(channel[kMaterialType], "\"CHANNEL\"");
  EXPECT_EQ(channel[kWt], "500");
  // Both runs share this list, so the single message shows that the angle posted none.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"W/t > 400"}));
  EXPECT_EQ(collection.Count(), 2);
}

TEST_F(Driver, TubeWallRatioLimits) {
  struct Case {
    const char* standard;
    float D;
    const char* message;
  };
  // With a wall of 1 the diameter is the ratio itself. The limits are inclusive: 400 passes and
  // 400.1 does not. The 350 under C12 shows that the lower limit of H does not apply there.
  const Case cases[] = {{"G", 400, nullptr}, {"G", 400.1f, "D/t > 400"}, {"H", 300, nullptr},
                        {"H", 300.1f, "D/t > 300"}, {"C12", 350, nullptr}};
  for (const Case& c : cases) {
    dlg.Form_Load();
    Run({.numofelements = 1, .vertical = c.D, .horizontal = 10, .thickness = 1, .materialname = "PIPE"}, legProp,
        kDiagonal, c.standard);
    // Past the limit the tube has no compression resistance, and the list says so after the limit.
    const std::vector<std::string> messages = Messages();
    // An assertion that stops the test, because the entries are indexed below.
    ASSERT_EQ(messages.size(), c.message ? 2u : 0u) << c.standard << " " << c.D;
    if (c.message) {
      EXPECT_EQ(messages[0], c.message);
      EXPECT_NE(messages[1].find("Cr = 0"), std::string::npos) << messages[1];
      EXPECT_EQ(Cr, 0);
      // Wall slenderness takes away compression only; tension remains.
      EXPECT_GT(Tr, 0);
    }
    // A case without messages follows one with them, so Form_Load has to reset this flag as well
    // as the list.
    EXPECT_EQ(dlg.btnCpyClibordVisible, c.message != nullptr);
  }
}

TEST_F(Driver, LegSlendernessLimitByStandard) {
  panel.panelheight = 2.8125f;  // a leg of 33.75 in: KL/r of about 135 for a 1 in bar
  // Keeps the top elevation in step with the shortened panel height.
  panel.topelevation = panel.bottomelevation + panel.panelheight;
  const MaterialTypeRec bar{.numofelements = 1, .vertical = 1, .horizontal = 1, .materialname = "SR1"};
  Run(bar, legProp, kLeg, "G");
  const float KLr = static_cast<float>(VB::Val(Split(Lines().at(0))[kKLr]));
  // The ratio must lie between 120 and 150, or the two standards could not be told apart by the
  // same bar.
  ASSERT_GT(KLr, 120);
  ASSERT_LE(KLr, 150);
  EXPECT_TRUE(dlg.ListView.empty());
  Run(bar, legProp, kLeg, "C12");
  // The list was empty after the first run and is not reset, so this entry belongs to the C12 run.
  ASSERT_EQ(dlg.ListView.size(), 1u);
  EXPECT_EQ(dlg.ListView[0].text, "KL/r >120");
  EXPECT_EQ(dlg.ListView[0].type, "Leg");
}

TEST_F(Driver, CodedFailuresAreToldAndWriteNothing) {
  struct Case {
    MaterialTypeRec type;
    const char* standard;
    const char* message;
  };
  // An angle with a zero leg is refused, unlike the solid round, whose missing dimension is filled
  // from the other one.
  const Case cases[] = {
      {{.numofelements = 1, .vertical = 0, .horizontal = 3, .thickness = 0.25f, .materialname = "L3"}, "G",
       "Material dimensions are not defined properly."},
      {{.numofelements = 1, .vertical = 1, .materialname = "SR1"}, "Z", "Unsupported standard."}};
  for (const Case& c : cases) {
    Run(c.type, legProp, kDiagonal, c.standard);
    ASSERT_FALSE(prompter.texts().empty());
    // The prompter keeps the texts of earlier cases, so only the last one belongs to this run.
    EXPECT_EQ(prompter.texts().back(), c.message);
    EXPECT_EQ(Cr, 0);
    EXPECT_EQ(Tr, 0);
  }
  EXPECT_TRUE(file.str().empty());
  EXPECT_EQ(collection.Count(), 0);
}

TEST_F(Driver, MembersThatCannotBeComputedAreListed) {
  struct Case {
    MaterialTypeRec type;
    std::int32_t kind;
    const char* message;
  };
  // These members fail for reasons tied to their own data: a recognised shape without support, a
  // name that matches no shape, a tube without a wall and a splice without rows. They go to the
  // message list and, as checked after the loop, never prompt the user.
  const Case cases[] = {
      {{.numofelements = 1, .vertical = 4, .horizontal = 4, .thickness = 0.25f, .materialname = "HSS4X4"}, kDiagonal,
       "Section type not supported: HOLLOW SECTION"},
      {{.numofelements = 1, .vertical = 1, .materialname = "QQ 12"}, kDiagonal, "Unknown section name: QQ 12"},
      {{.numofelements = 1, .vertical = 4, .materialname = "PIPE4"}, kHorizontal, "Tube wall thickness is 0"},
      {{.numofelements = 1, .vertical = 1, .materialname = "SR1"}, kLapSplice,
       "Lap splice without its connection row"}};
  for (const Case& c : cases) {
    dlg.Form_Load();
    Run(c.type, legProp, c.kind);
    ASSERT_EQ(dlg.ListView.size(), 1u) << c.message;
    EXPECT_EQ(dlg.ListView[0].text, c.message);
    EXPECT_EQ(dlg.ListView[0].type, MemberKindName(c.kind, ""));
    EXPECT_EQ(dlg.ListView[0].bottom, "20");
    EXPECT_EQ(Cr, 0);
    EXPECT_EQ(Tr, 0);
  }
  EXPECT_TRUE(file.str().empty());
  EXPECT_EQ(collection.Count(), 0);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Driver, SameKeyTwiceGivesTwoLinesAndOneRecord) {
  const MaterialTypeRec bar{.numofelements = 1, .vertical = 1, .horizontal = 1, .materialname = "SR1"};
  Run(bar, legProp, kDiagonal);
  // A repeated key is no error: the line is written again, but the collection still holds one
  // record.
  Run(bar, legProp, kDiagonal);
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(collection.Count(), 1);
  CalcMemberResistances(prompter, &dlg, file, "G", "I", panel, leg, legProp, leg, legProp, {}, kLeg, "X", false, Cr,
                        Tr, nullptr);
  EXPECT_EQ(Lines().size(), 3u);  // without a collection: the line only
}

TEST(RecordKey, ElevationsToThreeDecimals) {
  // Whole elevations are printed without decimals.
  EXPECT_EQ(ResistanceRecordKey(120, 130, "Diagonal"), "120-130-Diagonal");
  // Rounding to three places turns 19.6848 into 19.685 and 29.5272 into 29.527. These are 6 m and
  // 9 m times 3.2808, so converted panels get short keys too.
  EXPECT_EQ(ResistanceRecordKey(19.6848f, 29.5272f, "Leg"), "19.685-29.527-Leg");
}

}  // namespace
}  // namespace resistances_test
