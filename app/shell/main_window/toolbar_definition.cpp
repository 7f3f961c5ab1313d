#include "toolbar_definition.h"

namespace {

const ToolButtonDef kSep{};

std::vector<ToolButtonDef> FirstFive() {
  return {{"new", "New", 0, "Start a New Project (Ctrl + N)"},
          {"open", "Open", 1, "Open an Existing Project (Ctrl + O)"},
          {"save", "Save", 2, "Save the Current Project (Ctrl + S)"},
          {"print", "Print...", 3, "Print Table Data (Ctrl + P)"},
          {"prop", "Properties", 5, "Tower Project Properties"}};
}

std::vector<ToolButtonDef> Join(std::vector<ToolButtonDef> a, const std::vector<ToolButtonDef>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const ToolButtonDef kUndo{"undo", "Undo", 28, "Undo Changes"};
const ToolButtonDef kRedo{"redo", "Redo", 29, "Redo Changes"};
const ToolButtonDef kCheck{"check", "Check Data", 8, "Check Validity of Tower Definition Data (F5)"};
const ToolButtonDef kDrawTower{"orlistan", "Draw Tower", 16, "Tower Drawing Tool (F9)"};
const ToolButtonDef k3DEditor{"3ddraw", "3-D Editor", 30, "Edit the Tower Model in 3-D Graphics"};
const ToolButtonDef kReportResults{"reporta", "Report Results", 12,
                                   "Report Deflections and Forces Calculated Analysis Results (Ctrl + F8)"};

}  // namespace

const std::vector<ToolbarDef>& Toolbars() {
  static const std::vector<ToolbarDef> kToolbars = {
      {"cMainToolbar", "MainToolbar",
       Join(FirstFive(),
            {kSep, kUndo, kRedo, kSep, kCheck, kSep,
             {"calcresist", "Resistances", 22, "Calculate Resistances"}, kSep,
             {"loads", "Calculate Loads", 9, "Calculate Wind, Gravity, and Ice Loads (F7)"},
             {"analyze1", "Loads + Analyze Tower", 17, "Calculate Loads + Analyze Tower"},
             {"analyze", "Analyze Tower", 10,
              "Analyze Tower using Loads Calculated and Calculate Deflections and Forces (F8)"},
             kSep, {"reportl", "Report Loads", 13, "Report Loads Calculated (Ctrl + F7)"}, kReportResults,
             {"reportword", "Report Results", 21, "Report Loads or Analysis Results in Word format"}, kDrawTower, k3DEditor,
             {"pemberal", "Draw Results", 14, "Results Drawing Tool (F11)"}})},
      {"cBrvrecToolbar", "BrvrecToolbar",
       Join(FirstFive(),
            {kSep, kUndo, kRedo, kSep, kCheck, kSep, {"converter", "Unit Convertor", 19, "Unit Convertor"},
             {"wincalc", "Win Calculator", 20, "Windows Calculator"}, kSep,
             {"pulseresul", "Pulse Chart", 26, "Pulse Results"}, kSep,
             {"inspecresul", "Inspection Results", 10, "Inspection Results"}, kSep,
             {"reportl", "Report Calculations", 18, "Report Calculations (Ctrl + F7)"}, kDrawTower, k3DEditor,
             {"insreport", "Inspection Report", 21, "Inspection Report (Ctrl + F9)"}})},
      {"cQuarventToolBar", "QuarventToolbar",
       Join(FirstFive(),
            {kSep, kCheck, kSep,
             {"analyze", "Analyze Network", 10, "Analyze Cable Network and Calculate Deflections and Forces (F8)"},
             kSep, {"analyzeloop", "+Analyze Network", 19, "Calculations"}, kSep, kReportResults, kSep,
             {"3ddraw", "Draw Results", 24, ""}})},
  };
  return kToolbars;
}

const ToolbarDef& EditionToolbar(std::int16_t editionMode) {
  const auto& all = Toolbars();
  return all[editionMode >= 0 && editionMode < 3 ? editionMode : 2];
}
