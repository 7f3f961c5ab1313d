// The shapes database the program folder delivers, read as the picker reads it.
#include "material_db.h"

#include "build_paths.h"
#include "shape_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace modMaterialDB;

// Every sheet's type is read from one open file before the checks begin, so a type that cannot be
// read ends the test by name instead of showing up later as missing shapes.
TEST(DeliveredShapes, AnglesRoundsAndPipesOnlyWithTheirDesignationsValues) {
  const ShapeArrays tables = BuildShapeArrays();
  MaterialDBFile file;
  ASSERT_EQ(OpenMaterialDB(PROGRAM_DATA_DIR, file, 0), 0);
  std::map<std::string, std::vector<MaterialDBRecord>> types;
  for (const std::string& type : tables.ShapeSheetNames)
    ASSERT_EQ(ReadTypeShapes(tables.ShapeSheetNames, tables.ShapeSheetOffsets, file, type, types[type]), 0) << type;
  CloseMaterialDB(file);
  for (const char* empty : {"WIDEFLANGE", "T", "CHANNEL", "PLATE", "HOLLOW"}) EXPECT_TRUE(types[empty].empty()) << empty;

  struct Want {
    const char* type;
    const char* us;
    const char* si;
    float height, width, thickness;
  };
  // The SI names follow 25.3807 mm an inch, not 25.4: 2.5 x 25.3807 = 63.45175 -> 63.45, where
  // 25.4 would give 63.5. The thickness goes the same way, 0.1875 x 25.3807 = 4.7589 -> 4.76.
  const Want wanted[] = {{"ANGLE", "L2-1/2x2-1/2x3/16", "L63.45x63.45x4.76", 2.5f, 2.5f, 0.1875f},
                         {"ANGLE", "L2x2x1/4", "L50.76x50.76x6.35", 2, 2, 0.25f},
                         {"ANGLE", "L3x3x1/4", "L76.14x76.14x6.35", 3, 3, 0.25f},
                         {"SROUND", "SR1/4", "SR6.35", 0.25f, 0.25f, 0},
                         {"TUBE", "PIPE8x0.5", "PIPE203.05x12.69", 8, 8, 0.5f},
                         {"TUBE", "PIPE2.375x0.154", "PIPE60.28x3.91", 2.375f, 2.375f, 0.154f}};
  for (const Want& w : wanted) {
    const auto& shapes = types[w.type];
    const auto it = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return DesignationOf(s.USName) == w.us; });
    ASSERT_NE(it, shapes.end()) << w.us;
    EXPECT_EQ(DesignationOf(it->SIName), w.si);
    // Exact comparison holds because both sides are the single nearest the same decimal, even for
    // 0.154.
    EXPECT_EQ(it->Height, w.height) << w.us;
    EXPECT_EQ(it->Width, w.width) << w.us;
    EXPECT_EQ(it->Thickness, w.thickness) << w.us;
    EXPECT_EQ(it->FlangeThickness, 0) << w.us;
  }
  // Each SI number is its US number times 25.3807 to two decimals.
  for (const auto& s : types["ANGLE"]) {
    const float leg = s.Height;
    const std::string si = DesignationOf(s.SIName);
    // The text after the L is read up to the first x, so L63.45x63.45x4.76 gives 63.45, the first
    // leg.
    const double first = std::stod(si.substr(1));
    EXPECT_NEAR(first, std::round(leg * 25.3807 * 100) / 100, 0.0051) << si;
    EXPECT_EQ(s.Width, s.Height) << si;
  }
}
