/*
 * Feeds short pieces of input text to the readers of the structure and units sections and checks
 * the fields they fill. Each check starts from a fresh header or set of factors, so a value left
 * at its default shows that its line was not read. Several cases depend on the order of the lines,
 * because the reader settles some values as it meets them.
 */
#include "risa_input.h"
#include "structure_section.h"

#include <gtest/gtest.h>

using namespace modReadRisaInput;

namespace {

// The input lives only as long as this call, so its error text is copied out for callers that pass
// a string.
clsRisaTowerProperties readStructure(const std::string& text, std::string* errors = nullptr) {
  risa_test::Input input(text);
  clsRisaTowerProperties header;
  ReadStructureSection(*input.copy, header, input.errors);
  if (errors) *errors = input.errors;
  return header;
}

TEST(ReadStructureSection, FillsTheHeaderUpToTheTowerRecords) {
  const clsRisaTowerProperties header = readStructure(
      "[Structure]\nUnitsSystem=US\nBaseElevation=12.5\nDesignCode=TIA-222-G\nTowerType=3 x Guyed\n"
      "AntennaType=Lattice\nProjectName=007\nStructureCategory=0\nTopoCategory=2\nWindExposure=3\n"
      "NumTowerRecs=4\nProjectName=Later\nDesignCode=TIA/EIA-222-F\n");
  EXPECT_EQ(header.units, "US");
  EXPECT_FLOAT_EQ(header.baseelev, 12.5f);
  EXPECT_EQ(header.designcode, "TIA-222-G");  // keys after the tower records are not read
  EXPECT_EQ(header.numoflegs, 3);
  EXPECT_EQ(header.towertype, "Guyed");
  EXPECT_EQ(header.structtype, 1);
  // A title that looks like a number loses its leading zeros: 007 becomes 7.
  EXPECT_EQ(header.prjtitle, "7");
  EXPECT_EQ(header.g_structcat, 1);  // counted from 1
  EXPECT_EQ(header.g_topocat, 3);
  EXPECT_EQ(header.g_expocat, "B");  // 3 is no category
}

TEST(ReadStructureSection, TowerKindFromTheAntennaTypeLine) {
  struct Case {
    const char* text;
    int16_t structtype;
  };
  // A leg count already read turns a later AntennaType=Pole into type 1, while the same two lines
  // swapped give 2. Without an AntennaType line the type stays 0.
  const Case cases[] = {{"ProjectName=A\n", 0},
                        {"AntennaType=Pole\n", 2},
                        {"AntennaType=Monopole\n", 1},  // "pole" is not "Pole"
                        {"AntennaType=Tapered Pole\n", 3},
                        {"TowerType=4 x Self\nAntennaType=Pole\n", 1},
                        {"AntennaType=Pole\nTowerType=4 x Self\n", 2},  // the leg count comes too late
                        {"AntennaType=Lattice\n", 1}};
  for (const Case& c : cases) EXPECT_EQ(readStructure(c.text).structtype, c.structtype) << c.text;
  // Without the " x " separator neither the leg count nor the tower type is taken from the line.
  const clsRisaTowerProperties noX = readStructure("TowerType=Guyed\n");
  EXPECT_EQ(noX.numoflegs, 0);
  EXPECT_EQ(noX.towertype, "");
}

TEST(ReadStructureSection, ExposureCategories) {
  // Indexed by the exposure number; 3 falls back to B, the same as 0.
  const char* const expected[] = {"B", "C", "D", "B"};
  for (int exposure = 0; exposure < 4; ++exposure)
    EXPECT_EQ(readStructure("WindExposure=" + std::to_string(exposure) + "\n").g_expocat, expected[exposure]);
}

TEST(ReadStructureSection, AValueThatIsNoNumberEndsTheReadingWithItsLine) {
  std::string errors;
  const clsRisaTowerProperties header =
      readStructure("ProjectName=Mast\nBaseElevation=ten\nDesignCode=TIA-222-G\n", &errors);
  // What was read before the bad line is kept, and DesignCode after it stays blank.
  EXPECT_EQ(header.prjtitle, "Mast");
  EXPECT_EQ(header.designcode, "");
  EXPECT_EQ(errors, "Error : can't parse data from the Structure section: BaseElevation=ten\r\n");
}

TEST(ReadUnitsSection, WordsSetTheirFactorsWithCase) {
  struct Case {
    const char* text;
    float length, coordinate, discrete, linear;
  };
  // Case matters: "in" gives 1/12 but "IN" gives 1, and "K" gives 1000 but "k" gives 1. A factor
  // whose line is missing stays 0, and a following section's heading ends the reading before its
  // lines can set anything.
  const Case cases[] = {{"Length=in\nCoordinate=ft\nForce=K\nLoad=klf\n", 1 / 12.0f, 1, 1000, 1000},
                        {"Length=IN\nCoordinate=in\nForce=k\nLoad=plf\n", 1, 1 / 12.0f, 1, 1},
                        {"Force=T\n", 0, 0, 2000, 0},
                        {"[SI Units]\nLength=in\nForce=K\n", 0, 0, 0, 0}};
  for (const Case& c : cases) {
    risa_test::Input input(c.text);
    clsRisaUSUnits units;
    ReadUnitsSection(*input.copy, units, input.errors);
    EXPECT_EQ(units.conv_length, c.length) << c.text;
    EXPECT_EQ(units.conv_coordinate, c.coordinate) << c.text;
    EXPECT_EQ(units.conv_discreteweight, c.discrete) << c.text;
    EXPECT_EQ(units.conv_linearweight, c.linear) << c.text;
    EXPECT_EQ(units.conv_spacing, 0) << c.text;  // no line sets the spacing
  }
}

}  // namespace
