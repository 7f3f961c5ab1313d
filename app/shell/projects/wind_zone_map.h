// The basic wind speed picker dlgIndianMap: the six wind zones of IS 875 painted on a map of
// India, and a list of places with their basic wind speed. The window in gui/ paints the map and
// hands the colour under the mouse and the list's clicks to this class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "colour_arithmetic.h"
#include "prompter.h"

struct WindZone {
  const char* SpeedText;  // lblWind
  int Zone;               // lblWindZ
  ColourValue MapColour;
  int CityValue;  // the speed a city of the zone has in the list
};

class dlgIndianMap {
public:
  // Ordered by Index: counted from the highest speed, as the project dialog's wind zone button
  // reads it (its list runs from the lowest, so it selects 5 - Index).
  static constexpr std::array<WindZone, 6> Zones{{{"55 m/s", 6, RGB(255, 128, 64), 55},
                                                  {"50 m/s", 5, RGB(255, 0, 255), 50},
                                                  {"47 m/s", 4, RGB(0, 255, 0), 47},
                                                  {"44 m/s", 3, RGB(0, 255, 255), 44},
                                                  {"39 m/s", 2, RGB(255, 255, 0), 39},
                                                  {"33 m/s", 1, RGB(0, 0, 255), 33}}};
  static constexpr const char* kCityFileName = "Indian_Vb_By_City.csv";

  struct CityRow {
    std::string Text;
    std::vector<std::string> SubItems;
  };

  // The program folder holds the city file.
  dlgIndianMap(std::string programDir, Prompter& prompter);

  std::string Caption = "Basic Wind Speed ";
  bool Visible = false;
  // The zone picked, -1 for none.
  std::int16_t Index = -1;
  std::string lblWind, lblWindZ;
  // lvCities in report view.
  bool lvCitiesVisible = false;
  std::vector<std::string> lvCitiesColumns;
  std::vector<CityRow> lvCities;

  // The zone of a map colour (exact match), -1 for any other colour.
  static int IndexOfColour(ColourValue colour);
  // The zone whose city value is the speed, -1 for none.
  static int IndexOfSpeed(int speed);

  void Form_Load() { Index = -1; }
  void Form_Activate();
  void Form_Unload();  // the close box: the caller then reads -1
  void picIndMap_MouseMove(ColourValue colour);
  void picIndMap_DblClick() { Visible = false; }
  void lvCities_Click(int row);
  void lvCities_DblClick(int row);

  std::string CityFilePath() const;

private:
  void fillCities();

  std::string programDir_;
  Prompter& prompter_;
};
