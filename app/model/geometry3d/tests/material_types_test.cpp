#include "material_types.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(MaterialTypes, NewTypeIsAnInchSolidRound) {
  const clsMaterialTypes type;
  EXPECT_EQ(type.GetType(), "SOLID ROUND");
  EXPECT_FLOAT_EQ(type.GetV(), 1.0f / 12);
  EXPECT_FLOAT_EQ(type.GetH(), 1.0f / 12);
  EXPECT_EQ(type.ToString(nullptr), "SR,0,1,0,1,1,0,0,0,0");
}

TEST(MaterialTypes, RowIsWrittenWithTheTitleBeforeIt) {
  clsMaterialTypes type;
  type.materialname = "L2X2X0.25";
  type.MatId = 7;
  type.numofelements = 2;
  type.orientation = 45;
  type.vertical = 2.5f;
  type.horizontal = 2;
  type.thickness = 0.25f;
  type.flange = 1e-5f;
  type.density = 490;  // never part of the row
  std::ostringstream file;
  EXPECT_EQ(type.ToStringTitle(&file), "MATERIAL TYPES");
  EXPECT_EQ(type.ToString(&file), "L2X2X0.25,7,2,45,2.5,2,0.25,1E-05,0,0");
  EXPECT_EQ(file.str(), "MATERIAL TYPES\r\nL2X2X0.25,7,2,45,2.5,2,0.25,1E-05,0,0\r\n");
}

TEST(MaterialTypes, NamesThatWouldBreakTheRowAreNotWritten) {
  clsMaterialTypes type;
  type.materialname = "L2X2X1/4";  // the table file's reader takes "/" as its comment mark
  std::ostringstream file;
  EXPECT_THROW(type.ToString(&file), VB::Error);
  EXPECT_EQ(file.str(), "");
}

TEST(MaterialTypes, TrussLegHasNoRow) {
  clsMaterialTypes type;
  type.materialname = "TRUSSLEG";
  std::ostringstream file;
  EXPECT_EQ(type.ToString(&file), "");
  EXPECT_EQ(file.str(), "");
  type.materialname = "trussleg";
  EXPECT_EQ(type.ToString(nullptr), "trussleg,0,1,0,1,1,0,0,0,0");
}

TEST(MaterialTypes, KindFromTheName) {
  const struct {
    const char* name;
    const char* kind;
  } cases[] = {{"L2X2X1/4", "ANGLE"},   {"LINE", "ANGLE"},          {"P2.5", "TUBE"},
               {"PL1/2X6", "PLATE"},    {"W8X31", "WIDE FLANGE"},   {"WT4X9", "WIDE FLANGE"},
               {"C6X8.2", "CHANNEL"},   {"2L2X2X1/4", "2ANGLE"},    {"SR1", "SOLID ROUND"},
               {"MC6X12", "SOLID ROUND"}, {"", "SOLID ROUND"},      {"  HSS4X4 ", "HOLLOW SECTION"}};
  for (const auto& c : cases) {
    clsMaterialTypes type;
    type.materialname = c.name;
    EXPECT_EQ(type.GetType(), c.kind) << c.name;
  }
}

TEST(MaterialTypes, OnlyACleanIIsImperial) {
  clsMaterialTypes type;
  type.vertical = 24;
  type.units = " I ";
  EXPECT_FLOAT_EQ(type.GetV(), 2);
  type.units = "i";
  EXPECT_FLOAT_EQ(type.GetV(), 0.024f);
  type.units = "M";
  type.thickness = 8;
  type.flange = 12;
  type.horizontal = 100;
  EXPECT_FLOAT_EQ(type.GetT(), 0.008f);
  EXPECT_FLOAT_EQ(type.GetF(), 0.012f);
  EXPECT_FLOAT_EQ(type.GetH(), 0.1f);
}

}  // namespace
