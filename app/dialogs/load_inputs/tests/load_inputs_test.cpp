/*
 * Checks the logic without any window: the gust factor from a table of cases, the load-combination
 * form's two endings, and the pulse dialog's way from texts to program-wide variables and back.
 * The pulse variables outlive a single test, so the test that relies on them sets them first.
 */
#include "gust_factor.h"
#include "load_combination.h"
#include "pulse_parameters.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct GustCase {
  const char* standard;
  const char* units;
  std::int16_t tower;
  float height;
  float want;
};
// The heights cover both ends of the ramp and points between. At 475 ft the factor is 0.875 before
// rounding, hence 0.88. With "M", 152.4 becomes about 500 ft and gives 0.9; the lower-case "m" is
// not converted, so 152.4 stays below 450 and gives 0.85. Codes match exactly, so "g" gives 0.
const GustCase kGust[] = {
    {"G", "I", 2, 450, 0.85f},   {"G", "I", 2, 500, 0.9f},    {"G", "I", 2, 475, 0.88f},
    {"G", "I", 2, 550, 0.95f},   {"G", "I", 2, 600, 1.0f},    {"G", "I", 2, 900, 1.0f},
    {"G", "M", 2, 152.4f, 0.9f}, {"G", "m", 2, 152.4f, 0.85f}, {"H", "I", 1, 2000, 0.85f},
    {"H", "I", 3, 10, 1.1f},     {"H", "I", 4, 10, 1.1f},     {"H", "I", 0, 10, 1.0f},
    {"H", "I", 5, 10, 1.0f},     {"C12", "I", 1, 100, 2.0f},  {"C18", "M", 2, 900, 2.0f},
    {"C12", "I", 3, 100, 2.5f},  {"C18", "I", 4, 1, 2.5f},    {"U", "I", 2, 500, 0},
    {"C", "I", 2, 500, 0},       {"A", "I", 1, 1, 0},         {"I", "I", 1, 1, 0},
    {"A1170", "I", 1, 1, 0},     {"g", "I", 2, 500, 0},
};

TEST(GustFactor, ByStandardTowerTypeAndHeight) {
  ScriptedPrompter prompter;
  for (const auto& c : kGust) {
    // The function takes non-const references, so the constant table's values are copied into
    // variables first.
    std::string standard = c.standard, units = c.units;
    std::int16_t tower = c.tower;
    float height = c.height;
    EXPECT_FLOAT_EQ(modGustFactor::CalcGustFactor(prompter, standard, units, tower, height), c.want)
        << c.standard << " " << c.units << " " << c.tower << " " << c.height;
    // The conversion to feet must work on a copy and leave the caller's height as it was.
    EXPECT_EQ(height, c.height);
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(GustFactor, OverflowingHeightShowsTheStandardMessage) {
  ScriptedPrompter prompter;
  std::string standard = "G", units = "M";
  std::int16_t tower = 2;
  // The largest float times 3.2808 still fits a double but not a float, which triggers the
  // overflow error.
  float height = std::numeric_limits<float>::max();
  EXPECT_EQ(modGustFactor::CalcGustFactor(prompter, standard, units, tower, height), 0);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Error 6 (Overflow) in procedure CalcGustFactor of Module modGustFactor");
}

TEST(LoadComb, FieldsStartAtZeroDoneConfirmsCloseBoxDoesNot) {
  frmLoadComb done;
  for (const auto& t : done.text) EXPECT_EQ(t, "0");
  EXPECT_FALSE(done.isGenerate);
  done.cmdDone_Click();
  EXPECT_TRUE(done.isGenerate);
  frmLoadComb closed;
  closed.Form_Unload();
  EXPECT_FALSE(closed.isGenerate);
  // A result of 0 means the key is refused: the minus, and a third decimal after "1.25". The
  // second decimal after "1.2" passes unchanged.
  EXPECT_EQ(frmLoadComb::KeyPress({"12", 2, 0}, '-'), 0);
  EXPECT_EQ(frmLoadComb::KeyPress({"1.25", 4, 0}, '5'), 0);
  EXPECT_EQ(frmLoadComb::KeyPress({"1.2", 3, 0}, '5'), '5');
}

TEST(PulseInputPrm, ShowsTheKeptValuesAndKeepsWhatOkRead) {
  PulseMinTemp = PulseMaxTemp = PulseTempInc = 0;
  PulseNumVibr = 0;
  dlgPulseInputPrm first;
  first.Form_Load();
  for (const auto& t : first.text) EXPECT_EQ(t, "0");
  EXPECT_EQ(first.Tag, "0");
  first.text[dlgPulseInputPrm::txtMintemp] = "-12.5";
  first.text[dlgPulseInputPrm::txtMaxTemp] = "30";
  // An empty field has no leading number and is read as 0.
  first.text[dlgPulseInputPrm::txtIncTemp] = "";
  // Together with "3.5" below this shows halves going to the even number: 2.5 is kept as 2, 3.5 as
  // 4.
  first.text[dlgPulseInputPrm::txtVibr] = "2.5";
  first.cmdOK_Click();
  EXPECT_TRUE(first.Confirmed());
  EXPECT_FLOAT_EQ(PulseMinTemp, -12.5f);
  EXPECT_FLOAT_EQ(PulseMaxTemp, 30);
  EXPECT_FLOAT_EQ(PulseTempInc, 0);
  EXPECT_EQ(PulseNumVibr, 2);
  // A fresh dialog shows what was kept, not what was typed: "2" where the first one held "2.5".
  dlgPulseInputPrm second;
  second.Form_Load();
  EXPECT_EQ(second.text[dlgPulseInputPrm::txtMintemp], "-12.5");
  EXPECT_EQ(second.text[dlgPulseInputPrm::txtVibr], "2");
  second.text[dlgPulseInputPrm::txtVibr] = "3.5";
  second.cmdOK_Click();
  EXPECT_EQ(PulseNumVibr, 4);
}

TEST(PulseInputPrm, EachFieldFiltersByItsOwnText) {
  // A full minimum temperature never blocks digits in the vibrations box.
  EXPECT_EQ(dlgPulseInputPrm::KeyPress(dlgPulseInputPrm::txtVibr, {"12", 2, 0}, '3'), '3');
  // The vibrations refuse both the point and the minus, while the minimum temperature accepts a
  // leading minus and refuses a third decimal.
  EXPECT_EQ(dlgPulseInputPrm::KeyPress(dlgPulseInputPrm::txtVibr, {"12", 2, 0}, '.'), 0);
  EXPECT_EQ(dlgPulseInputPrm::KeyPress(dlgPulseInputPrm::txtVibr, {"", 0, 0}, '-'), 0);
  EXPECT_EQ(dlgPulseInputPrm::KeyPress(dlgPulseInputPrm::txtMintemp, {"", 0, 0}, '-'), '-');
  EXPECT_EQ(dlgPulseInputPrm::KeyPress(dlgPulseInputPrm::txtMintemp, {"1.25", 4, 0}, '1'), 0);
}

}  // namespace
