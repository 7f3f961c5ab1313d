#include "show_rules.h"

#include <gtest/gtest.h>

namespace {

struct ShowCase {
  const char* title;
  int column;
  PopUpPicker want;
};
const ShowCase kRules[] = {
    {"MAST GEOMETRY", 1, PopUpPicker::PanelTypes},
    {"LATTICE PANEL GEOMETRY", 1, PopUpPicker::PanelTypes},
    {"LATTICE PANEL GEOMETRY", 2, PopUpPicker::None},
    {"LATTICE ELEMENTS", 2, PopUpPicker::PanelTypes},
    {"LATTICE ELEMENTS", 1, PopUpPicker::None},
    {"MATERIAL TYPES", 1, PopUpPicker::MaterialTypes},
    {"MATERIAL TYPES", 2, PopUpPicker::None},
    {"MICROWAVE PARABOLIC ANTENNAS", 1, PopUpPicker::AntTypes},
    {"PLAN BRACING", 1, PopUpPicker::PlanBracingTypes},
    {"PLAN BRACING", 2, PopUpPicker::None},
    {"GUY GEOMETRY", 1, PopUpPicker::None},
};

TEST(ShowRules, PickerByTableAndColumn) {
  for (const auto& c : kRules) EXPECT_EQ(PickerForCell(c.title, c.column), c.want) << c.title << c.column;
}

TEST(ShowRules, SupportingBuildingNodes) {
  EXPECT_TRUE(ShowsSupportBuilding("SUPPORTING BUILDING DATA"));
  EXPECT_FALSE(ShowsSupportBuilding("GUY GEOMETRY"));
}

}  // namespace
