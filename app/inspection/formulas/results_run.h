// The inspection results run inside a project save: the four result tables computed from the file
// just written, stored in it, written to the results CSV file and kept as text for the graphs,
// which are drawn and saved as pictures in the workspace folder.
#pragma once

#include "analysed_guy_tensions.h"
#include "inspection_results.h"
#include "measured_guy_tensions.h"

#include <functional>
#include <string>

class frmPelmora;
class PictureSurface;

namespace modOutputReport {

// What the run asks of the program around it.
struct ResultsRunServices {
  GuyDatabase& database;
  GuyedAnalysis& analysis;  // the balancing's runs
  PictureSurface& picture;  // the graphs are drawn on it, 12000 x 15000 twips
  std::string programDir, userAppDir;
  std::string workspace;          // where the CSV file and the graphs go
  std::function<void()> refresh;  // the project window repainted
};

// Needs the store object open on the saved project file. A builder that finds nothing leaves
// its array one empty cell and its table unstored; an unexpected failure is told and ends the
// run with the CSV file closed.
void GenerateInspectionResults(frmPelmora& win, InspectionResults& results, ResultsRunServices& services);

}  // namespace modOutputReport
