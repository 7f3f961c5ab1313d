#include "code_validators.h"

#include <gtest/gtest.h>

namespace {

using Validator = bool (*)(std::string_view);

struct Case {
  const char* name;
  Validator check;
  const char* text;
  bool want;
};

const Case kCases[] = {
    {"panel", General::isPanelTypeCode, "X", true},
    {"panel", General::isPanelTypeCode, "z", true},
    {"panel", General::isPanelTypeCode, "XX", false},
    {"panel", General::isPanelTypeCode, "", false},
    {"panel", General::isPanelTypeCode, "B", false},
    {"plan", General::isPlanBracingCode, "mw", true},
    {"plan", General::isPlanBracingCode, "  O ", true},
    {"plan", General::isPlanBracingCode, "M W", false},
    {"plan", General::isPlanBracingCode, "M  W", false},
    {"plan", General::isPlanBracingCode, "OM", false},
    {"torsion", General::isTorsionResistorType, "r", true},
    {"torsion", General::isTorsionResistorType, "L", true},
    {"torsion", General::isTorsionResistorType, "NR", false},
    {"torsion", General::isTorsionResistorType, "X", false},
    {"weld", General::isWeldLineType, "CP", true},
    {"weld", General::isWeldLineType, "CP   ", true},
    {"weld", General::isWeldLineType, "  FILLET", true},
    {"weld", General::isWeldLineType, "COMPLETE", true},
    {"weld", General::isWeldLineType, "fil", false},
    {"weld", General::isWeldLineType, "CPX", false},
    {"weld", General::isWeldLineType, "", false},
    {"antenna", IsAntennaType, "std+r", true},
    {"antenna", IsAntennaType, "KS", true},
    {"antenna", IsAntennaType, "GRID", true},
    {"antenna", IsAntennaType, "STANDARD", false},
    {"antenna", IsAntennaType, "ST", false},
    {"reflector", IsReflectorType, "Rectangular", true},
    {"reflector", IsReflectorType, "E", true},
    {"reflector", IsReflectorType, "e", false},
    {"reflector", IsReflectorType, "", false},
    {"shape", IsFlatOrRoundShape, "  F  ", true},
    {"shape", IsFlatOrRoundShape, "R", true},
    {"shape", IsFlatOrRoundShape, "f", false},
    {"shape", IsFlatOrRoundShape, "FR", false},
};

TEST(CodeValidators, AcceptTheirCodesOnly) {
  for (const auto& c : kCases) EXPECT_EQ(c.check(c.text), c.want) << c.name << " '" << c.text << "'";
}

}  // namespace
