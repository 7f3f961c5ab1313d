/*
 * Feeds short input texts to WindLoadings and compares the wind cases it makes, or the messages it
 * raises, with expected ones. The Wind struct does the reading in its constructor, so a test has
 * cases and messages at hand as soon as the object exists. The tests cover the default direction,
 * the order and values of the kinds, the load factors by code, and failing lines.
 */
#include "risa_input.h"
#include "wind_loadings.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

using namespace modReadRisaInput;

namespace {

struct Wind {
  // The members declared below are built before this body runs, so the reader gets a finished
  // input, prompter and collection.
  Wind(const std::string& text, const char* code = "TIA-222-G") : input(text) {
    WindLoadings(*input.copy, code, cases, prompter);
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> t;
    for (const auto& c : cases) t.push_back(c->windtitle);
    return t;
  }
  risa_test::Input input;
  ScriptedPrompter prompter;
  ModelCollection<clsWindLoading> cases;
};

constexpr const char* kSpeeds =
    "WindSpeed=90\nWindSpeedIce=40\nWindSpeedService=60\nIceThickness=0.5\nIceDensity=56\n";

// A direction counts when its value is exactly Yes: "yes", "Yes please" and "No" leave the default
// case, and so does WindDirOption, which carries no direction number.
TEST(WindLoadings, WithoutADirectionOneBareCaseFromTheSouth) {
  for (const char* directions : {"", "WindDir0_3=yes\nWindDir0_4=Yes please\n", "WindDirOption=Yes\nWindDir0_3 = No\n"}) {
    Wind wind(std::string(kSpeeds) + directions);
    EXPECT_EQ(wind.titles(), (std::vector<std::string>{"BARE  - 90 m/h  WIND FROM AZI 180"})) << directions;
    EXPECT_EQ(wind.cases.item(1)->windazimuth, 180);
  }
}

TEST(WindLoadings, KindsInOrderEachByDirection) {
  // The lines are out of order and WindDir0_4 comes twice, yet the cases are sorted by kind, then
  // by direction number: 0, 4, 8 and 9 give 180, 270, 360 and 30, with one case for the repeated
  // line.
  Wind wind(std::string(kSpeeds) + "WindDir1_1=Yes\nWindDir0_9=Yes\nWindDir0_0=Yes\nWindDir0_4=Yes\nWindDir0_8=Yes\n"
                                   "WindDir2_15=Yes\nWindDir0_4=Yes\n");
  EXPECT_EQ(wind.titles(), (std::vector<std::string>{
                               "BARE  - 90 m/h  WIND FROM AZI 180", "BARE  - 90 m/h  WIND FROM AZI 270",
                               "BARE  - 90 m/h  WIND FROM AZI 360", "BARE  - 90 m/h  WIND FROM AZI 30",
                               "ICE  - 90 m/h  WIND FROM AZI 210", "Service  - 90 m/h  WIND FROM AZI 150"}));
  const clsWindLoading& ice = *wind.cases.item(5);
  EXPECT_EQ(ice.windspeed, 40);  // its own speed, the wind speed in its title
  EXPECT_FLOAT_EQ(ice.iceradius, 0.5f);
  EXPECT_EQ(ice.icedensity, 56);
  EXPECT_FLOAT_EQ(ice.windloadfactor, 1.6f);
  EXPECT_FLOAT_EQ(ice.deadloadfactor, 1.2f);
  EXPECT_FLOAT_EQ(ice.iceloadfactor, 1.0f);
  const clsWindLoading& service = *wind.cases.item(6);
  EXPECT_EQ(service.windspeed, 60);
  EXPECT_EQ(service.iceradius, 0);
  EXPECT_EQ(service.windloadfactor, 1.0f);
  EXPECT_EQ(service.typeofexposure, 1);
}

TEST(WindLoadings, FactorsOfOtherCodes) {
  for (const char* code : {"", "TIA/EIA-222-F"}) {
    Wind wind("WindDir0_2=Yes\n", code);
    ASSERT_EQ(wind.cases.Count(), 1);
    EXPECT_FLOAT_EQ(wind.cases.item(1)->windloadfactor, 1.5f);
    EXPECT_FLOAT_EQ(wind.cases.item(1)->deadloadfactor, 1.25f);
    EXPECT_FLOAT_EQ(wind.cases.item(1)->iceloadfactor, 1.5f);
    EXPECT_EQ(wind.cases.item(1)->windspeed, 0);  // no speed line
  }
}

TEST(WindLoadings, AFailureWhileReadingMakesNoCase) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Direction number 15 is accepted in the test of kinds, 16 is past the range. A failing text
  // leaves not even the default case from the south.
  const Case cases[] = {
      {"WindSpeed=fast\n", "Error 13 (Type mismatch) in procedure WindLoadings of Module modReadRisaInput"},
      {"WindDir0_16=Yes\n", "Error 9 (Subscript out of range) in procedure WindLoadings of Module modReadRisaInput"},
      {"WindDir0_x=Yes\n", "Error 13 (Type mismatch) in procedure WindLoadings of Module modReadRisaInput"},
      {"WindDir0_3\n", "Error 9 (Subscript out of range) in procedure WindLoadings of Module modReadRisaInput"}};
  for (const Case& c : cases) {
    Wind wind(c.text);
    EXPECT_EQ(wind.cases.Count(), 0) << c.text;
    EXPECT_EQ(wind.prompter.texts(), (std::vector<std::string>{c.message})) << c.text;
  }
}

}  // namespace
