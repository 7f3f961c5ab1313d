/*
 * Checks which shape type a section name is given, from full designations down to single letters.
 * Case and surrounding blanks do not matter, and an empty or unknown name counts as a solid round.
 */
#include "shape_classifier.h"

#include <gtest/gtest.h>

namespace {

TEST(ShapeClassifier, Names) {
  struct Case {
    const char* name;
    const char* shape;
  };
  // The letters after the first can change the result: "S" is a tube, but "SA1" is an SAngle and
  // "SO1" a solid round; "B" is a plate, but "BE" an angle. A leading count stays in the type, as
  // in "4A".
  const Case cases[] = {
      {"L3X3X1/4", "Angle"},     {"PIPE 2 STD", "Tube"},        {"2L2X2X3/16", "2Angle"},
      {"2C4X5.4", "2Channel"},   {"W8X31", "Wide Flange"},     {"HSS4X4X1/4", "Hollow Section"},
      {"SR1", "Solid Round"},    {"TS4X4", "Tee"},              {"TUBE2", "Tube"},
      {"PL1/2X6", "Plate"},      {"P2", "Tube"},                {"XS2", "Tube"},
      {"", "Solid Round"},       {"QQ1", "Solid Round"},        {"S", "Tube"},
      {"SO1", "Solid Round"},    {"SA1", "SAngle"},             {"SC40", "Tube"},
      {"2CHANNEL", "2Channel"},  {"2channel", "2Channel"},      {"sangle", "SAngle"},
      {"ANGLES", "Angle"},       {"B", "Plate"},                {"BE", "Angle"},
      {"BP", "Angle"},           {"H", "Hollow Section"},       {"RH2", "Tube"},
      {"R2", "Solid Round"},     {"EH2", "Tube"},               {"DEH2", "Tube"},
      {"XXS2", "Tube"},          {"STD", "Tube"},               {"  l2x2 ", "Angle"},
      {"HOLLOWSECTION", "Hollow Section"}, {"3ANGLE", "3Angle"}, {"4A", "4Angle"},
      {"C\xE9", "Channel"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CommonFunctions::GetShapeTypeFromName(c.name), c.shape) << c.name;
}

}  // namespace
