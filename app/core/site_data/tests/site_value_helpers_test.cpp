/*
 * Checks the free functions behind the site inputs: unit conversion, number parsing, display
 * names, the risk coefficient table and the country list reader. They are called directly, without
 * the dialog; only the risk coefficient takes a prompter, through which it reports a bad position.
 */
#include "site_value_helpers.h"

#include <gtest/gtest.h>

#include "country_list.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "risk_coefficient.h"
#include "scripted_prompter.h"
#include "standard_names.h"
#include "vb_rules.h"

namespace {

// The four speeds and three lengths are converted in place. Values change only between two
// different known systems, given in either case, as a letter or a word such as "metric"; an
// unknown "X" leaves them alone. Negative values mark missing data and must not be scaled, so -1
// and -2 stay as they are.
TEST(ConvertSiteDataUnits, SpeedsAndLengthsBetweenSystems) {
  struct Case {
    const char* from;
    const char* to;
    float speed, length;
    const char* speedText;
    const char* lengthText;
  };
  const Case cases[] = {{"I", "M", 90, 1, "40.2336", "25.3807"},
                        {"i", "metric", 90, 1, "40.2336", "25.3807"},
                        {"M", "M", 90, 1, "90", "1"},
                        {"I", "X", 90, 1, "90", "1"},
                        {"I", "M", -1, -1, "-1", "-1"},
                        {"M", "I", -2, -1, "-2", "-1"}};
  for (const Case& c : cases) {
    float s[4] = {c.speed, c.speed, c.speed, c.speed}, l[3] = {c.length, c.length, c.length};
    General::ConvertSiteDataUnits(c.from, c.to, s[0], s[1], s[2], s[3], l[0], l[1], l[2]);
    for (float v : s) EXPECT_EQ(VB::CStr(v), c.speedText) << c.from << c.to;
    for (float v : l) EXPECT_EQ(VB::CStr(v), c.lengthText) << c.from << c.to;
  }
}

// The reverse divides by the same factors: 4.4704 / 0.44704 is 10 and 253.807 / 25.3807 is 10.
// Converted values are compared with a float tolerance, but 0 and -1 must come back exactly.
TEST(ConvertSiteDataUnits, MetricBackToImperial) {
  float s[4] = {40.2336f, 0, -1, 4.4704f}, l[3] = {25.3807f, 253.807f, -1};
  General::ConvertSiteDataUnits("M", "i", s[0], s[1], s[2], s[3], l[0], l[1], l[2]);
  EXPECT_FLOAT_EQ(s[0], 90);
  EXPECT_EQ(s[1], 0);
  EXPECT_EQ(s[2], -1);
  EXPECT_FLOAT_EQ(s[3], 10);
  EXPECT_FLOAT_EQ(l[0], 1);
  EXPECT_FLOAT_EQ(l[1], 10);
  EXPECT_EQ(l[2], -1);
}

// The whole text has to be a number once its outer blanks are gone, so "12 mph" gives the default
// rather than 12. "&H10" is read as hexadecimal 16, and "1e39" fails because it exceeds the range
// of a float.
TEST(ParseSingleOrDefault, NumberOrDefault) {
  EXPECT_EQ(General::ParseSingleOrDefault(" 12.5 ", -1), 12.5f);
  EXPECT_EQ(General::ParseSingleOrDefault("1e2", -1), 100);
  EXPECT_EQ(General::ParseSingleOrDefault("&H10", -1), 16);
  EXPECT_EQ(General::ParseSingleOrDefault("-3.4e38", -1), -3.4e38f);
  for (const char* bad : {"", "abc", "12 mph", "-", "1e39", "&HZZ"})
    EXPECT_EQ(General::ParseSingleOrDefault(bad, -3), -3) << bad;
}

// Codes match whole and by case: "g" and "A11" give an empty name although "G" and "A1170" are
// known.
TEST(DisplayNames, StandardsAndTowerTypes) {
  const std::pair<const char*, const char*> standards[] = {
      {"G", "TIA-222-G"}, {"H", "TIA-222-H"},       {"U", "EIA-222-F"},  {"C", "CSA-S37-01"}, {"A", "AU3995"},
      {"A1170", "AS_NZS 1170"}, {"I", "IS875"},     {"C12", "CSA-S37-13"}, {"C18", "CSA-S37-18"}, {"g", ""},
      {"", ""},           {"A11", ""}};
  for (const auto& [code, name] : standards) EXPECT_EQ(General::GetStandardName(code), name) << code;
  const std::pair<int16_t, const char*> towers[] = {
      {0, "Guyed Lattice"}, {1, "Guyed Lattice"}, {2, "Self Supporting Lattice"}, {3, "Tubular Pole"}, {4, ""}, {-1, ""}};
  for (const auto& [code, name] : towers) EXPECT_EQ(General::GetTowerTypeName(code), name) << code;
}

TEST(CalcISRiskCoeeff, TableEntries) {
  ScriptedPrompter prompter;
  EXPECT_DOUBLE_EQ(General::CalcISRiskCoeeff(5, 1, prompter), 0.67);
  EXPECT_DOUBLE_EQ(General::CalcISRiskCoeeff(0, 3, prompter), 1.05);
  EXPECT_DOUBLE_EQ(General::CalcISRiskCoeeff(2, 2, prompter), 0.91);
  // Class 0 has the coefficient 1 in all six zones.
  for (int16_t zone = 0; zone <= 5; ++zone) EXPECT_DOUBLE_EQ(General::CalcISRiskCoeeff(zone, 0, prompter), 1.0);
  EXPECT_TRUE(prompter.prompts().empty());
}

// Each subscript needs its own check: in a row-by-row table of four classes, zone 0 with class 4
// would land on zone 1, class 0. The result is 0 plus one message, so each case gets a fresh
// prompter.
TEST(CalcISRiskCoeeff, PositionOutsideTheTable) {
  const std::pair<int16_t, int16_t> outside[] = {{0, 4}, {6, 0}, {-1, 0}, {0, -1}};
  for (const auto& [zone, structureClass] : outside) {
    ScriptedPrompter prompter;
    EXPECT_EQ(General::CalcISRiskCoeeff(zone, structureClass, prompter), 0);
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                    "Error 9 (Subscript out of range) in procedure CalcISRiskCoeeff of Module General"}));
  }
}

// Mixes both line endings and leaves the last line unterminated; no name may keep a carriage
// return or be lost. The lower-case "usa" after "United States" does not replace it, and a missing
// file gives an empty list.
TEST(ReadCountryList, LinesAndTheLastUsaLine) {
  ladrix_test::TempDir dir;
  dir.write("Country.lst", "Canada\r\nUSA (old name)\nUnited States\nusa\nZambia");
  dir.write("none.lst", "Canada\nU.S.\n");
  const auto named = [&](const char* name) { return platform::FromPath(dir.path() / name); };
  const CountryList list = General::ReadCountryList(named("Country.lst"));
  EXPECT_EQ(list.Names, (std::vector<std::string>{"Canada", "USA (old name)", "United States", "usa", "Zambia"}));
  EXPECT_EQ(list.UsaCountryName, "United States");
  EXPECT_EQ(General::ReadCountryList(named("none.lst")).UsaCountryName, "");
  EXPECT_TRUE(General::ReadCountryList(named("missing.lst")).Names.empty());
}

}  // namespace
