// The units table the program folder delivers, read as the converter reads it.
#include "units_converter.h"

#include "build_paths.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <charconv>
#include <iterator>
#include <map>
#include <vector>

namespace {

// Stands in for the two edit dialogs, so a conversion that opens one fails the test rather than
// waiting for a user.
struct NoUnitWindows : UnitConversionWindows {
  void ShowAddNew(dlgAddNewUnitConversion&) override { ADD_FAILURE() << "no dialog expected"; }
  void ShowEditCurrent(dlgEditCurrentUnitConversion&) override { ADD_FAILURE() << "no dialog expected"; }
};

// The shortest text that reads back as the same double.
std::string Shortest(double value) {
  char text[32];
  // to_chars writes no closing zero, so the string is built from the range up to end. The shortest
  // form of a double takes at most 24 characters, which fits the 32.
  const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  return std::string(text, end);
}

}  // namespace

TEST(DeliveredUnits, EveryFactorFollowsFromTheExactDefinitions) {
  // Metres per inch, kilograms per pound and standard gravity. A unit's factor is how many of it
  // make one base unit, so an inch has 1 / 0.0254 = 39.37 and a foot 1 / 0.3048 = 3.28.
  constexpr double inch = 0.0254, pound = 0.45359237, gravity = 9.80665;
  using Units = std::vector<std::pair<std::string, double>>;
  const std::map<std::string, Units> wanted = {
      {"Base", {{"Decimal", 10}, {"Binary", 2}, {"Octal", 8}, {"Hexadecimal", 16}, {"Character", 0}}},
      {"Length",
       {{"Meter", 1}, {"Millimeter", 1000}, {"Centimeter", 100}, {"Kilometer", 0.001}, {"Inch", 1 / inch},
        {"Foot", 1 / (12 * inch)}, {"Yard", 1 / (36 * inch)}, {"Mile", 1 / (63360 * inch)}}},
      {"Mass",
       {{"Kilogram", 1}, {"Gram", 1000}, {"Metric Ton", 0.001}, {"Pound", 1 / pound}, {"Ounce", 16 / pound},
        {"Short Ton", 1 / (2000 * pound)}}},
      {"Force",
       {{"Newton", 1}, {"Kilonewton", 0.001}, {"Kilogram-force", 1 / gravity}, {"Pound-force", 1 / (pound * gravity)},
        {"Kip", 1 / (1000 * pound * gravity)}}},
      {"Temperature", {{"Fahrenheit", 1}, {"Celsius", 1}, {"Rankine", 1}, {"Kelvin", 1}}},
  };
  const clsReadWriteUnitsConDBFile db(PROGRAM_DATA_DIR);
  std::vector<std::string> groups;
  // The group names are numbered from 0 without a gap; the first number with no entry returns the
  // blank default and ends the list.
  for (int n = 0;; ++n) {
    const std::string name = db.GetSetting("GroupNames", std::to_string(n), "");
    if (name.empty()) break;
    groups.push_back(name);
  }
  // The order of the groups is checked here, since the map of wanted units is sorted by name and
  // says nothing about it.
  EXPECT_EQ(groups, (std::vector<std::string>{"Base", "Length", "Mass", "Force", "Temperature", "{Custom}"}));
  for (const auto& [category, units] : wanted)
    for (std::size_t n = 0; n <= units.size(); ++n) {
      const std::string name = db.GetSetting(category, modUnitsConverter::NameKey(static_cast<int>(n)), "");
      // The loop goes one past the last wanted unit to catch an extra entry in the table. The
      // continue keeps that step from reading beyond units.
      if (n == units.size()) {
        EXPECT_EQ(name, "") << category << " lists more units";
        continue;
      }
      EXPECT_EQ(name, units[n].first) << category << " " << n;
      // Factors are compared as text, so a value rounded to fewer digits than the double needs
      // fails even if it is very close.
      EXPECT_EQ(db.GetSetting(category, modUnitsConverter::FactorKey(static_cast<int>(n)), ""), Shortest(units[n].second))
          << category << " " << units[n].first;
    }
  EXPECT_EQ(db.GetSetting("{Custom}01", "D0", ""), "mph");
  EXPECT_EQ(db.GetSetting("{Custom}01", "D1", ""), "km/h");
  // The custom pair has one factor from its first unit to its second: a mile is 63360 x 0.0254 =
  // 1609.344 m, so 1 mph is 1.609344 km/h.
  EXPECT_EQ(db.GetSetting("{Custom}01", "1", ""), Shortest(1.609344));
}

TEST(DeliveredUnits, TheConverterTurnsFeetIntoInches) {
  ScriptedPrompter prompter;
  NoUnitWindows windows;
  dlgUnitsConverter c(prompter, PROGRAM_DATA_DIR, windows);
  c.Form_Load();
  c.Form_Activate();
  // Picking moves the list index and no more, so each pick is followed by the list's click
  // handler. A name not in the list leaves the index where it was.
  const auto pick = [](UnitList& list, const std::string& name) {
    for (std::size_t i = 0; i < list.Entries.size(); ++i)
      if (list.Entries[i].Name == name) list.ListIndex = static_cast<std::int32_t>(i);
  };
  pick(c.lstGroup, "Length");
  // The group is clicked before a unit is picked, because pick can find just the names already in
  // the unit lists.
  c.lstGroup_Click();
  pick(c.lstInput, "Foot");
  c.lstInput_Click();
  pick(c.lstOutput, "Inch");
  c.lstOutput_Click();
  c.txtInput = "3";
  c.txtInput_Change();
  // 3 ft is 3 x 0.3048 = 0.9144 m, and 0.9144 / 0.0254 = 36 in. The result must read as a whole
  // number, with no trailing digits from the division.
  EXPECT_EQ(c.txtResult, "36");
}
