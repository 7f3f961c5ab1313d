// A guyed mast project as the TsTower export takes it, in metric units: a constant width, every
// bracing code from the base up, angles, pipes and solid rounds, guys on three levels and two load
// cases of wind, bare and iced. The round trip and the journey export it and import it back.
#pragma once

#include "pelmora.h"
#include "table_sheets.h"

namespace tstower_test {

// The guy rows: elevation, azimuth, type, diameter (mm), anchor height, anchor radius, attachment
// radius (mm) and azimuth, initial tension.
inline void AddGuyedMastGuys(Workbook& tables) {
  AddTable(tables, "GUY GEOMETRY",
           {{"8", "0", "EHS", "9.525", "0", "20", "300", "0", "4.5"},
            {"8", "120", "EHS", "9.525", "0", "20", "300", "120", "4.5"},
            {"8", "240", "EHS", "9.525", "0", "20", "300", "240", "4.5"},
            {"16", "0", "EHS", "12.7", "1", "30", "400", "0", "6"},
            {"16", "120", "EHS", "12.7", "1", "30", "400", "120", "6"},
            {"16", "240", "EHS", "12.7", "1", "30", "400", "240", "6"},
            {"24", "60", "EHS", "15.875", "-0.5", "40", "450", "60", "8.25"},
            {"24", "180", "EHS", "15.875", "-0.5", "40", "450", "180", "8.25"},
            {"24", "300", "EHS", "15.875", "-0.5", "40", "450", "300", "8.25"}});
}

inline void FillGuyedMastProject(frmPelmora& win) {
  win.prjName = "Mast A";
  win.prjUnits = "M";
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  Workbook& tables = win.bvGenTbls;
  tables.SetNumSheets(1);
  // Every bracing code, from the base up, each section of whole panels.
  AddTable(tables, "LATTICE PANEL GEOMETRY",
           {{"A", "3", "0", "0", "6", "1.2", "1.2", "1.5"},
            {"V", "3", "0", "6", "12", "1.2", "1.2", "1.5"},
            {"X", "3", "0", "12", "18", "1.2", "1.2", "2"},
            {"S", "3", "0", "18", "21", "1.2", "1.2", "1.5"},
            {"Z", "3", "0", "21", "24", "1.2", "1.2", "1.5"}});
  AddTable(tables, "LATTICE MAST MATERIALS",
           {{"0", "12", "1", "2", "3", "0", "0", "0", "0"}, {"12", "24", "4", "5", "0", "0", "0", "0", "0"}});
  AddTable(tables, "MATERIAL TYPES",
           {{"Angle", "1", "1", "0", "50", "50", "5", "0", "0"},
            {"Angle", "2", "1", "0", "40", "40", "4", "0", "0"},
            {"Tube", "3", "1", "0", "60.3", "60.3", "4", "0", "0"},
            {"Angle", "4", "1", "0", "75.2", "75.2", "6.4", "0", "0"},
            {"Solid Round", "5", "1", "0", "20.4", "20.4", "0", "0", "0"}});
  AddTable(tables, "MATERIAL PROPERTIES", {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
  AddGuyedMastGuys(tables);
  // Appurtenance tables without rows, as every project has them: each section a count of 0.
  for (const char* title : {"TRANSMISSION LINES", "LADDER GEOMETRY", "DISCRETE APPURTENANCES"}) AddTable(tables, title, {});
  // Wind: azimuth, speed (m/s), pressure, ice (mm).
  win.PrjNOfLC = 2;
  win.bvLCTbls.resize(2);
  win.LCTitles = {"Bare", "Iced"};
  AddTable(win.bvLCTbls[0], "LOAD_C1*WIND LOADING", {{"0", "40", "0", "0"}});
  AddTable(win.bvLCTbls[1], "LOAD_C2*WIND LOADING", {{"0", "40", "0", "12.5"}});
}

}  // namespace tstower_test
