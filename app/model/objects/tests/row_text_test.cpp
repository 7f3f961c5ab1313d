#include "mast_geometry.h"
#include "mast_materials.h"
#include "plain_records.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

namespace {

std::string materialGrade() {
  clsMaterialProperties grade;
  grade.MatId = 3;
  grade.elasticmodulus = 29000;
  grade.unitweight = 490;
  grade.fu = 65;
  grade.fy = 50;
  grade.thermalcoeff = 2;
  return grade.ToString(nullptr);
}

std::string poleJoint() {
  clsPoleAssembly joint;
  joint.sectionname = "  P1 ";
  joint.baseelev = 10;
  return joint.ToString(nullptr);
}

std::string materialSet() {
  clsMastMaterials set;
  set.bottomelevation = 10;
  set.topelevation = 20.5f;
  set.legmaterialID = 1;
  set.diagmaterialID = 2;
  set.horizmaterialID = 3;
  set.legref = 1;  // reference kinds are not written
  return set.ToString(nullptr);
}

std::string latticeSection() {
  clsMastGeometry s;
  s.panelType("X");
  s.numoflegs = 3;
  s.numofsubdivision = 1;
  s.topelevation = 10;
  s.fwbottom = 6;
  s.fwTop = 5;
  s.panelheight = 5;
  return s.ToString(nullptr);
}

std::string windCase() {
  clsWindLoading wind;
  wind.windtitle = "never written";
  wind.windazimuth = 45;
  wind.windspeed = 85.5f;
  wind.typeofexposure = 3;
  wind.iceloadfactor = 1.25f;
  return wind.ToString(nullptr);
}

TEST(RowText, RowsOfThePlainRecords) {
  const struct {
    std::string row, want;
  } cases[] = {
      {materialGrade(), "3,29000,490,65,50,2"},
      {poleJoint(), "P1,10,0,,0,0,0, // "},
      {clsMastMaterials().ToString(nullptr), "0,0,0,0,0,0,0,0,0"},
      {materialSet(), "10,20.5,1,2,3,0,0,0,0"},
      {latticeSection(), "X,3,1,0,10,6,5,5"},
      {windCase(), "45,85.5,0,0,0,3,0,0,0,0,1.25, // "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.row, c.want);
}

TEST(RowText, TitlesAndTheOptionalFile) {
  std::ostringstream file;
  EXPECT_EQ(clsMaterialProperties().ToStringTitle(&file), "MATERIAL PROPERTIES");
  EXPECT_EQ(clsPoleAssembly().ToStringTitle(&file), "POLE ASSEMBLY");
  EXPECT_EQ(clsWindLoading().ToStringTitle(&file), "WIND LOADING");
  EXPECT_EQ(clsMastMaterials().ToStringTitle(nullptr), "LATTICE MAST MATERIALS");
  EXPECT_EQ(clsMastGeometry().ToStringTitle(&file), "LATTICE PANEL GEOMETRY");
  clsMastGeometry().ToString(&file);
  EXPECT_EQ(file.str(),
            "MATERIAL PROPERTIES\r\nPOLE ASSEMBLY\r\nWIND LOADING\r\nLATTICE PANEL GEOMETRY\r\n"
            ",0,0,0,0,0,0,0\r\n");  // a new section has no panel type
}

TEST(RowText, NumbersKeepThePointUnderADecimalCommaLocale) {
  const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
  EXPECT_EQ(materialSet(), "10,20.5,1,2,3,0,0,0,0");
  clsMastMaterials set;
  set.topelevation = 1234.5678f;  // seven significant digits
  EXPECT_EQ(set.ToString(nullptr), "0,1234.568,0,0,0,0,0,0,0");
  if (comma) std::setlocale(LC_ALL, "C");
}

TEST(RowText, TextsThatWouldBreakTheRowAreReportedNotWritten) {
  for (const char* name : {"1/4 EHS", "P,1", "P\t1", "P 1"}) {
    clsPoleAssembly joint;
    joint.sectionname = name;
    std::ostringstream file;
    try {
      joint.ToString(&file);
      ADD_FAILURE() << name << " was written";
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), 5);
      EXPECT_NE(std::string(e.description()).find(name), std::string::npos) << e.description();
    }
    EXPECT_EQ(file.str(), "");
  }
  clsPoleAssembly joint;
  joint.sectionname = "P1";
  joint.bolttype = "A 325";
  EXPECT_THROW(joint.ToString(nullptr), VB::Error);
}

TEST(PanelType, LongNamesAndCodes) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {{"K Brace Down", "A"}, {"k brace down", "UNKNOWN"}, {"TK Brace Up", "UNKNOWN"},
               {"Double K", "X"},     {"Inverted K", "V"},         {"Z Brace", "Z"},
               {"Inverted Single", "S"}, {"K Brace Right", "C"},   {"K Brace Left", "D"},
               {"C", "C"},            {"D", "D"},                  {"", "UNKNOWN"},
               {" X", "UNKNOWN"}};
  for (const auto& c : cases) {
    clsMastGeometry s;
    s.panelheight = 5;
    s.panelType(c.text);
    EXPECT_EQ(s.panelType(), c.code) << c.text;
    s.panelType(s.panelType());
    EXPECT_EQ(s.panelType(), c.code) << "again " << c.text;
    EXPECT_EQ(s.panelheight, 5);
  }
  clsMastGeometry s;
  s.risa_paneltype("Diagonal Down");
  EXPECT_EQ(s.risa_paneltype(), "Diagonal Down");
  EXPECT_EQ(s.panelType(), "S");
}

TEST(LazyMembers, SameObjectOnEveryReading) {
  clsMastGeometry s;
  const auto set = s.members();
  EXPECT_EQ(s.members(), set);
  EXPECT_EQ(set->legmaterialID, 0);
  const auto type = set->clsMaterialTypes();
  EXPECT_EQ(set->clsMaterialTypes(), type);
  EXPECT_EQ(type->materialname, "SR");
}

}  // namespace
