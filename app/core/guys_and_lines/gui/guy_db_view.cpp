/*
 * Supplies the guy editor's fixed layout, in twips, and opens its window. The tables hold only
 * captions and places; UnitSheetsView builds the widgets from them and connects them to the Form3
 * it is given. RunGuyDbDialog creates that Form3, loads it, and keeps it alive around the modal
 * window.
 */
#include "guy_db_view.h"

#include "guy_db_editor.h"

namespace {

// Columns of 945 twips from 1290 on.
constexpr ViewLabel kGuyTitles[] = {{"Guy Type", 1290, 240},    {"Diameter", 2235, 240},   {"Breaking", 3180, 0},
                                    {"Strength", 3180, 240},    {"Weight/", 4125, 0},      {"Unit Length", 4125, 240},
                                    {"X-Section", 5070, 0},     {"Area", 5070, 240},       {"Elastic", 6400, 0},
                                    {"Modulus", 7000, 0},       {"Manuf.", 6015, 240},     {"Prestreched", 6960, 240},
                                    {"Thermal", 7905, 0},       {"Exp. Coeff.", 7905, 240}};
// Lefts count from the strip's own left edge, not the window's: "(in)" at 1515 in a strip at 720
// lands on 2235, under "Diameter". The metric strip starts at 960, so its "(mm)" at 1275 reaches
// the same 2235. Moving a strip means shifting its labels by the opposite amount.
constexpr ViewLabel kImperialUnits[] = {{"(in)", 1515, 0},  {"(kip)", 2460, 0}, {"(plf)", 3405, 0},      {"(in\xB2)", 4350, 0},
                                        {"(ksi)", 5295, 0}, {"(ksi)", 6240, 0}, {"(/C\xBA)", 7185, 0}};
constexpr ViewLabel kMetricUnits[] = {{"(mm)", 1275, 0},  {"(kN)", 2220, 0},  {"(kg/m)", 3165, 0},     {"(mm\xB2)", 4110, 0},
                                      {"(MPa)", 5055, 0}, {"(MPa)", 6000, 0}, {"(/C\xBA)", 6945, 0}};

constexpr UnitSheetsLayout kGuyLayout{
    .caption = "Guy Database Editor",
    .width = 10800,
    .height = 6810,
    .titles = kGuyTitles,
    .imperial = {"ImperialSet", 720, 8300, kImperialUnits},
    .metric = {"MetricSet", 960, 8060, kMetricUnits},
    .entry = {840, 780, 8652, 690},
    .add = {120, 840, 615, 375},
    .tabs = {120, 1500, 3000, 300},
    .book = {120, 1800, 9372, 4452},
    .tabNames = {"Imperial", "SI"},
    .columnWidth = 9 * 256,
    .remove = {9600, 1200, 1190, 375},
    .removeAll = {9600, 1680, 1190, 375},
    .find = {9600, 2520, 1190, 375},
    .restore = {9600, 3120, 1190, 375},
    .print = {9600, 3720, 1190, 375},
    .done = {7200, 6360, 1100, 372},
    .exit = {8400, 6360, 1100, 375},
    .autoComp = {120, 6480, 4200, 252}};

}  // namespace

Form3View::Form3View(Form3& db, Prompter& prompter, QWidget* owner, std::optional<std::string> projectUnits)
    : UnitSheetsView(db, prompter, owner, kGuyLayout, std::move(projectUnits)) {}

void RunGuyDbDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir,
                    std::optional<std::string> projectUnits, const CommonFunctions::AppIdentity& app) {
  // The editor is declared before the view, which keeps a reference to it, so the view is
  // destroyed first. Loading comes before the view is built because the view's constructor already
  // reads the sheets and the button states.
  Form3 db(prompter);
  db.Form_Load(userAppDir, app);
  Form3View view(db, prompter, owner, std::move(projectUnits));
  view.exec();
}
