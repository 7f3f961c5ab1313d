// Factored compression and tension resistances by the standards' column formulas.
#include "axial_resistances.h"
#include "tests/section_expect.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using modResistancesCalc::CalcMainCrTr;

struct AxialCase {
  const char* what;
  const char* standard;
  float Ag, An, FyEff, lambda, Fy, Fu, KLr;
  const char* shape;
  const char *Cr, *Tr;
};

TEST(AxialResistances, ByStandardFamily) {
  // E = 29000 ksi throughout; Ag = 2 in2.
  const AxialCase cases[] = {
      // CSA: 0.9 Ag Fy' / (1 + lambda^2.68)^(1/1.34); tension 0.9 Ag Fy or 0.765 An Fu.
      {"CSA, no slenderness", "C", 2, 2, 50, 0, 50, 65, 0, "ANGLE", "90", "90"},
      {"CSA, lambda 1", "C12", 2, 2, 50, 1, 50, 65, 0, "ANGLE", "53.653", "90"},
      {"CSA, net section fracture", "C18", 2, 1.5f, 50, 0.5f, 50, 65, 0, "ANGLE", "80.770", "74.5875"},
      // TIA: 0.658^(lambda^2) Fy' up to lambda 1.5, 0.877 Fy' / lambda^2 above; fracture 0.75 An Fu.
      {"TIA, lambda 1.5", "G", 2, 2, 50, 1.5f, 50, 65, 0, "ANGLE", "35.095", "90"},
      {"TIA, lambda 1.6", "U", 2, 1.5f, 50, 1.6f, 50, 65, 0, "ANGLE", "30.832", "73.125"},
      // "H": Fe = pi^2 E / (KL/r)^2; KL/r 100 is within 4.71 sqrt(E/Fy') = 133.68 for Fy' 36.
      {"H pipe at Fy 52", "H", 2, 2, 36, 0, 52, 65, 100, "PIPE", "41.255", "93.6"},
      {"H pipe at Fy 52.01", "H", 2, 2, 36, 0, 52.01f, 65, 100, "PIPE", "38.277", "93.618"},
      {"H tube at Fy 50", "H", 2, 2, 36, 0, 50, 65, 100, " tube ", "41.255", "90"},
      {"H channel", "H", 2, 2, 36, 0, 36, 58, 100, "CHANNEL", "38.277", "64.8"},
      {"H channel, elastic", "H", 2, 2, 36, 0, 36, 58, 140, "CHANNEL", "23.052", "64.8"},
      // Angles: (1 - 0.25 Fy'/Fe) Fy' up to 4.44 sqrt(E/Fy') = 126.02, Fe above, with a factor 1.
      {"H angle, inelastic", "H", 2, 2, 36, 0, 36, 58, 60, "angle", "63.850", "64.8"},
      {"H angle, elastic", "H", 2, 2, 36, 0, 36, 58, 130, "ANGLE", "33.872", "64.8"},
  };
  for (const AxialCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    float Cr = -1, Tr = -1;
    EXPECT_TRUE(CalcMainCrTr(prompter, c.standard, c.Ag, c.An, c.FyEff, c.lambda, c.Fy, c.Fu, 29000, c.KLr, c.shape,
                             Cr, Tr));
    ExpectDigits(Cr, c.Cr, "Cr");
    ExpectDigits(Tr, c.Tr, "Tr");
    EXPECT_TRUE(prompter.texts().empty());
  }
}

TEST(AxialResistances, AngleAtItsSlendernessLimitIsInelastic) {
  // At KL/r equal to the single-precision limit both formulas nearly meet; just above, Cr = Ag Fe.
  const float limit = static_cast<float>(4.44 * std::sqrt(29000.0 / 36));
  ScriptedPrompter prompter;
  float at = 0, above = 0, Tr = 0;
  CalcMainCrTr(prompter, "H", 2, 2, 36, 0, 36, 58, 29000, limit, "ANGLE", at, Tr);
  CalcMainCrTr(prompter, "H", 2, 2, 36, 0, 36, 58, 29000, std::nextafter(limit, 200.0f), "ANGLE", above, Tr);
  const double Fe = 3.14159265358979 * 3.14159265358979 * 29000 / (double(limit) * limit);
  EXPECT_NEAR(at, 2 * (1 - 0.25 * 36 / Fe) * 36, 1e-4);
  EXPECT_NEAR(above, 2 * 3.14159265358979 * 3.14159265358979 * 29000 /
                         std::pow(double(std::nextafter(limit, 200.0f)), 2), 1e-4);
}

TEST(AxialResistances, UnknownStandardAndFailures) {
  ScriptedPrompter prompter;
  float Cr = 7, Tr = 8;
  EXPECT_FALSE(CalcMainCrTr(prompter, "A", 2, 2, 50, 1, 50, 65, 29000, 80, "ANGLE", Cr, Tr));
  EXPECT_FALSE(CalcMainCrTr(prompter, "g", 2, 2, 50, 1, 50, 65, 29000, 80, "ANGLE", Cr, Tr));
  EXPECT_EQ(Cr, 7);
  EXPECT_EQ(Tr, 8);
  EXPECT_TRUE(prompter.texts().empty());
  // No slenderness under "H": the elastic stress divides by zero, and nothing is written.
  EXPECT_TRUE(CalcMainCrTr(prompter, "H", 2, 2, 50, 1, 50, 65, 29000, 0, "ANGLE", Cr, Tr));
  EXPECT_EQ(Cr, 7);
  EXPECT_EQ(Tr, 8);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 11 (Division by zero) in procedure CalcMainCrTr of Module modResistancesCalc"});
}

}  // namespace
}  // namespace resistances_test
