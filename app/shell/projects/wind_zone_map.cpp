/*
 * Lets the user pick a wind zone by map colour or by a place in a list, and leaves its position in
 * Zones in Index, where the last pick wins. Activation refills the list from the city file, or
 * hides it when there is none. A double-click only hides the window, so the pick survives for the
 * caller, while unloading resets it to -1.
 */
#include "wind_zone_map.h"

#include "file_test.h"

#include <fstream>

#include "error_report.h"
#include "path_helpers.h"
#include "vb_rules.h"

dlgIndianMap::dlgIndianMap(std::string programDir, Prompter& prompter)
    : programDir_(std::move(programDir)), prompter_(prompter) {}

std::string dlgIndianMap::CityFilePath() const { return programDir_ + "/" + kCityFileName; }

int dlgIndianMap::IndexOfColour(ColourValue colour) {
  for (size_t i = 0; i < Zones.size(); ++i)
    if (Zones[i].MapColour == colour) return int(i);
  return -1;
}

int dlgIndianMap::IndexOfSpeed(int speed) {
  for (size_t i = 0; i < Zones.size(); ++i)
    if (Zones[i].CityValue == speed) return int(i);
  return -1;
}

void dlgIndianMap::Form_Activate() {
  Visible = true;
  lvCitiesVisible = false;
  if (!General::FileExists(CityFilePath())) return;
  lvCitiesVisible = true;
  lvCities.clear();
  lvCitiesColumns = {"City/Town", "Basic Wind Speed"};
  try {
    fillCities();
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "Form_Activate", CodeUnit::Form, "dlgIndianMap");
  }
}

// Rows are added as they are read, so when a bad line throws, those before it stay in the list.
void dlgIndianMap::fillCities() {
  std::ifstream in(platform::ToPath(CityFilePath()));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("$$") != std::string::npos) continue;
    // An empty line has no first field; a third field has no column to go to.
    if (line.empty()) throw VB::Error(9);
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
      const size_t comma = line.find(',', start);
      // After the last comma, comma is npos and the length exceeds what is left, so substr takes
      // the rest of the line.
      fields.push_back(VB::Trim(std::string_view(line).substr(start, comma - start)));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (fields.size() > 2) throw VB::Error(380);
    lvCities.push_back({fields[0], {fields.begin() + 1, fields.end()}});
  }
}

void dlgIndianMap::Form_Unload() {
  Index = -1;
  Visible = false;
}

void dlgIndianMap::picIndMap_MouseMove(ColourValue colour) {
  Index = std::int16_t(IndexOfColour(colour));
  if (Index < 0) {
    lblWind.clear();
    lblWindZ = "Out of Zone";
    return;
  }
  lblWind = Zones[Index].SpeedText;
  lblWindZ = std::to_string(Zones[Index].Zone);
}

void dlgIndianMap::lvCities_Click(int row) {
  if (row < 0 || row >= int(lvCities.size())) return;
  try {
    const CityRow& city = lvCities[row];
    const int speed = VB::CInt(city.SubItems.empty() ? std::string_view{} : std::string_view(city.SubItems[0]));
    // A speed of 39 gives 4, and one that no zone has gives -1. If the conversion throws, Index
    // keeps its earlier value.
    Index = std::int16_t(IndexOfSpeed(speed));
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "lvCities_Click", CodeUnit::Form, "dlgIndianMap");
  }
}

void dlgIndianMap::lvCities_DblClick(int row) {
  lvCities_Click(row);
  Visible = false;
}
