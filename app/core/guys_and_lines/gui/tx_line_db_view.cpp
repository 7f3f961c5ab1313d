/*
 * Supplies the transmission-line editor's fixed layout, in twips, and opens its window. The
 * constant tables are handed to UnitSheetsView, which builds the widgets and connects them to the
 * TxLineDb. RunTxLineDbDialog loads that database first and returns once the modal window is
 * closed.
 */
#include "tx_line_db_view.h"

#include "tx_line_db.h"

namespace {

constexpr ViewLabel kLineTitles[] = {{"Transmission Line", 1680, 0}, {"Name", 1200, 240},    {"Type", 2280, 240},
                                     {"Nominal Size", 3040, 240},     {"Diameter", 5040, 0}, {"Vertical", 4440, 240},
                                     {"Horizontal", 5640, 240},       {"Weight/", 6840, 0},  {"Unit Length", 6840, 240},
                                     {"Shape", 8040, 0},              {"(0-Round, 1-Rect.)  ", 8040, 240}};
// Lefts count from the strip, which starts at 4200 in both unit systems, so "(plf)" at 2640 stands
// at 6840, under "Unit Length". Because the strips share their left edge, both tables use the same
// three positions.
constexpr ViewLabel kInches[] = {{"(in)", 360, 0}, {"(in)", 1560, 0}, {"(plf)", 2640, 0}};
constexpr ViewLabel kMillimetres[] = {{"(mm)", 360, 0}, {"(mm)", 1560, 0}, {"(kg/m)", 2640, 0}};

// The two strips overlap on purpose, as one is hidden while the other shows. The grid ends at 1800
// + 4470 = 6270, just above the bottom buttons at 6360.
constexpr UnitSheetsLayout kLineLayout{
    .caption = "TX-Line Database Editor",
    .width = 10110,
    .height = 6825,
    .titles = kLineTitles,
    .imperial = {"ImperialSet", 4200, 3492, kInches},
    .metric = {"MetricSet", 4200, 3612, kMillimetres},
    .entry = {840, 780, 7995, 690},
    .add = {120, 840, 615, 375},
    .tabs = {150, 1500, 3000, 300},
    .book = {150, 1800, 8685, 4470},
    .tabNames = {"Imperial", "Metric"},
    .columnWidth = 9 * 256,  // seven columns of nine characters fit the grids' width
    .remove = {8880, 1200, 1190, 375},
    .removeAll = {8880, 1680, 1190, 375},
    .find = {8900, 2400, 1190, 372},
    .restore = {8880, 3000, 1190, 375},
    .print = {8880, 3600, 1190, 375},
    .done = {6480, 6360, 1100, 375},
    .exit = {7680, 6360, 1100, 375},
    .autoComp = {120, 6480, 4200, 252}};

}  // namespace

TxLineDbView::TxLineDbView(TxLineDb& db, Prompter& prompter, QWidget* owner, std::optional<std::string> projectUnits)
    : UnitSheetsView(db, prompter, owner, kLineLayout, std::move(projectUnits)) {}

void RunTxLineDbDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir,
                       std::optional<std::string> projectUnits, const CommonFunctions::AppIdentity& app) {
  // The view keeps a reference to this object and reads its sheets while being built, so it is
  // declared first and loaded before the view exists.
  TxLineDb db(prompter);
  db.Form_Load(userAppDir, app);
  TxLineDbView view(db, prompter, owner, std::move(projectUnits));
  view.exec();
}
