// The effective yield stress after local buckling of a member's walls.
#include "effective_yield.h"
#include "tests/section_expect.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

TEST(EffectiveYield, FlatWallsTubesAndRounds) {
  const struct {
    const char* what;
    const char* standard;
    const char* shape;
    float Fy, ratio;
    const char* FyEff;
  } cases[] = {
      // TIA with E 29000: lambda1 = 13.34, lambda2 = 24.12 for Fy 36.
      {"G, w/t 16", "G", "ANGLE", 36, 16, "31.14"},
      {"G, w/t 30", "G", "ANGLE", 36, 30, "10.56"},
      {"U, w/t 10", "U", "PLATE", 36, 10, "36"},
      // Above 25 the elastic rule holds although lambda2 = 32.37 for Fy 20.
      {"H, w/t 26 below lambda2", "H", "CHANNEL", 20, 26, "14.057"},
      // CSA: lambda1 = 11.31, lambda2 = 20.47 for Fy 50.
      {"C18, w/t 15", "C18", "ANGLE", 50, 15, "38.96"},
      {"C18, w/t 25", "C18", "WIDE FLANGE", 50, 25, "15.20"},
      {"C, w/t 10", "C", "TEE", 50, 10, "50.000"},
      // Tubes: lambda1 = 78.71, lambda2 = 309.33 for Fy 42, under every standard.
      {"pipe, D/t 100", "G", "PIPE", 42, 100, "38.99"},
      {"pipe under A", "A", "P", 42, 100, "38.99"},
      {"tube, D/t 350", "G", "TUBE", 36, 350, "27.14"},
      {"tube, D/t 50", "C", "TUBE", 36, 50, "36"},
      // Beyond the D/t limit a tube has no compression resistance.
      {"tube, D/t 350 under H", "H", "TUBE", 36, 350, "0"},
      {"tube, D/t 401", "G", "PIPE", 20, 401, "0"},
      {"tube, D/t 400", "G", "PIPE", 20, 400, "16.081"},
      {"solid round", "G", "SOLID ROUND", 36, 80, "36"},
      {"other shape", "G", "HOLLOW SECTION", 36, 10, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    ExpectDigits(CalcFyPrime(prompter, c.standard, c.ratio, MaterialPropRec{.elasticmodulus = 29000, .fy = c.Fy},
                             c.shape),
                 c.FyEff, "Fy'");
    EXPECT_TRUE(prompter.texts().empty());
  }
}

TEST(EffectiveYield, FyAtTheFirstLimit) {
  ScriptedPrompter prompter;
  const MaterialPropRec steel{.elasticmodulus = 29000, .fy = 36};
  EXPECT_EQ(CalcFyPrime(prompter, "G", static_cast<float>(0.47 * std::sqrt(29000.0 / 36)), steel, "ANGLE"), 36);
  EXPECT_EQ(CalcFyPrime(prompter, "H", static_cast<float>(0.114 * 29000 / 36), steel, "PIPE"), 36);
  EXPECT_NEAR(CalcFyPrime(prompter, "C12", static_cast<float>(210 / std::sqrt(36 * 6.89475908677537)), steel, "ANGLE"),
              36, 1e-4);
}

TEST(EffectiveYield, UnsupportedStandardAndFailures) {
  ScriptedPrompter prompter;
  EXPECT_EQ(CalcFyPrime(prompter, "A", 10, MaterialPropRec{.elasticmodulus = 29000, .fy = 36}, "ANGLE"), -1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Unsupported standard."});
  EXPECT_EQ(CalcFyPrime(prompter, "G", 10, MaterialPropRec{.elasticmodulus = 29000, .fy = 0}, "ANGLE"), -1);
  EXPECT_EQ(prompter.texts().back(), "Error 11 (Division by zero) in procedure CalcFyPrime of Module modResistancesCalc");
}

}  // namespace
}  // namespace resistances_test
