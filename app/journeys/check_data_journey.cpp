// Check Data on a typed guyed mast with one planted error, a guy type that is not in the guy
// database: the error strip lists it where it did not before, and a double click on its line shows
// the guy table with the wrong cell selected; once the cell is mended the next check passes and the
// strip goes.
#include "guyed_mast.h"

#include "file_test.h"
#include "help_panel_view.h"
#include "main_view.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The strip's line of that message: its row in the strip, or 0.
int StripLine(const Workbook& strip, std::string_view message) {
  for (int r = 1; r <= strip.MaxRow(); ++r)
    if (strip.TextRC(r, 1).rfind(message, 0) == 0) return r;
  return 0;
}

// A click and a double click on the strip's line (from 1).
void DoubleClickLine(Journey& j, int line) {
  auto* list = j.view().findChild<QDockWidget*>("pbBase")->findChild<WorkbookView*>("bkError");
  ASSERT_NE(list, nullptr);
  const QModelIndex at = list->model()->index(line - 1, 0);
  list->scrollTo(at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
}

}  // namespace

TEST(CheckDataJourney, ThePlantedErrorIsListedAndItsLineSelectsTheCell) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast C");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  constexpr std::string_view kWrongGuy = "ERROR: Guy is not defined in the Guy Database";

  j.RunMenu("mnuCheckData");
  auto* strip = j.view().findChild<QDockWidget*>("pbBase");
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->isVisible());
  const Workbook& lines = j.view().errorStrip()->bkError;
  EXPECT_EQ(StripLine(lines, kWrongGuy), 0) << "the typed guy is in the database";

  // The planted error: a guy type typed wrong.
  j.PickNode(win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(win);
  ASSERT_NE(guys, nullptr);
  const int row = Journey::FirstDataRow(*guys);
  Journey::TypeIntoCell(*guys, row, 3, "EHX");
  // Elsewhere, so that the double click has to bring the guy table back.
  j.PickNode(win, "DISCRETE APPURTENANCES");

  j.RunMenu("mnuCheckData");
  EXPECT_TRUE(strip->isVisible());
  const int line = StripLine(lines, kWrongGuy);
  ASSERT_GT(line, 0) << "the strip does not list the wrong guy";
  // The line keeps the project-wide table's sheet, row and column beside its message.
  EXPECT_EQ(lines.TextRC(line, 2), "0");
  EXPECT_EQ(win.bvGenTbls.SheetName(static_cast<std::int32_t>(std::stol(lines.TextRC(line, 3)))), "GUY GEOMETRY");
  EXPECT_EQ(lines.TextRC(line, 4), std::to_string(row));
  EXPECT_EQ(lines.TextRC(line, 5), "3");

  DoubleClickLine(j, line);
  WorkbookView* shown = nullptr;
  ASSERT_TRUE(Journey::WaitUntil([&] {
    shown = j.ShownGrid(win);
    return shown && shown->Book().SheetName(shown->Book().Sheet()) == "GUY GEOMETRY";
  })) << "the guy table is not shown";
  EXPECT_EQ(shown->currentIndex().row() + 1, row);
  EXPECT_EQ(shown->currentIndex().column() + 1, 3);
  EXPECT_EQ(Journey::CellText(*shown, row, 3), "EHX");
}

// A typed mast with a wrong guy type, saved, opened afresh and checked before any of its tables
// was clicked: the window, and the strip's line of the wrong guy (0 when it has none).
static std::pair<frmPelmora*, int> CheckedAfresh(Journey& j, const QString& name) {
  frmPelmora* made = TypedGuyedMast(j, name);
  if (!made) return {nullptr, 0};
  j.PickNode(*made, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(*made);
  if (!guys) return {nullptr, 0};
  Journey::TypeIntoCell(*guys, Journey::FirstDataRow(*guys), 3, "EHX");
  // Another table's help is in view when the window closes, and stays there while it opens again.
  j.PickNode(*made, "DISCRETE APPURTENANCES");
  j.RunMenu("mnuFileSave");
  frmPelmora* again = j.CloseAndOpenAgain(name);
  if (!again) return {nullptr, 0};
  j.RunMenu("mnuCheckData");
  return {again, StripLine(j.view().errorStrip()->bkError, "ERROR: Guy is not defined in the Guy Database")};
}

// The double click on a line brings up its table with that table's help, though the table was
// not picked in the tree.
TEST(CheckDataJourney, TheLineBringsItsTableWithItsHelp) {
  Journey j;
  const auto [win, line] = CheckedAfresh(j, "Mast H");
  ASSERT_NE(win, nullptr);
  ASSERT_GT(line, 0);
  auto* help = j.view().findChild<frmHelpDockPanelView*>("frmHelpDockPanel");
  ASSERT_NE(help, nullptr);
  DoubleClickLine(j, line);
  ASSERT_TRUE(Journey::WaitUntil([&, win = win] {
    WorkbookView* shown = j.ShownGrid(*win);
    return shown && shown->Book().SheetName(shown->Book().Sheet()) == "GUY GEOMETRY";
  })) << "the guy table is not shown";
  const QString topic = help->webHelpPanel().toPlainText();
  EXPECT_TRUE(topic.contains("GUY GEOMETRY")) << topic.left(200).toStdString();
  EXPECT_FALSE(topic.contains("Welcome to")) << topic.left(200).toStdString();
}

// With "1-2" left open in a number cell of another table, the double click on the line is refused
// as a command is: "Invalid Number" once, the editor keeps the text and the table stays.
TEST(CheckDataJourney, TheLineWaitsForARefusedEntry) {
  Journey j;
  const auto [win, line] = CheckedAfresh(j, "Mast W");
  ASSERT_NE(win, nullptr);
  ASSERT_GT(line, 0);
  j.PickNode(*win, "DISCRETE APPURTENANCES");
  WorkbookView* shown = j.ShownGrid(*win);
  ASSERT_NE(shown, nullptr);
  const int row = Journey::FirstDataRow(*shown);
  ASSERT_NE(Journey::TypeLeavingOpen(*shown, row, 1, "1-2"), nullptr);
  const std::size_t mark = j.Mark();
  DoubleClickLine(j, line);
  QCoreApplication::processEvents();
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
  EXPECT_EQ(shown->Book().SheetName(shown->Book().Sheet()), "DISCRETE APPURTENANCES");
  QLineEdit* editor = Journey::OpenEditor(*shown);
  ASSERT_NE(editor, nullptr) << "the refused entry's editor is gone";
  EXPECT_EQ(editor->text(), "1-2");
}

// The line names the table, row, column and value it concerns, and no line is listed twice.
TEST(CheckDataJourney, TheLineNamesItsCellAndNoneIsListedTwice) {
  Journey j;
  const auto [win, line] = CheckedAfresh(j, "Mast L");
  ASSERT_NE(win, nullptr);
  ASSERT_GT(line, 0);
  const Workbook& lines = j.view().errorStrip()->bkError;
  const std::string text = lines.TextRC(line, 1);
  for (const char* part : {"GUY GEOMETRY", "Row: 1", "Col: 3", "EHX"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " not in " << text;
  std::set<std::string> seen;
  for (int r = 1; r <= lines.MaxRow(); ++r) {
    std::string all;
    for (int c = 1; c <= 5; ++c) all += lines.TextRC(r, c) + "|";
    EXPECT_TRUE(seen.insert(all).second) << "listed twice: " << lines.TextRC(r, 1);
  }
}

// A new mast with the rows of a passing check typed, and the further rows: its window, or none.
static frmPelmora* PassingMast(Journey& j, const QString& name, std::vector<TypedRow> further = {}) {
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", name);
  if (!made) return nullptr;
  std::vector<TypedRow> rows = CheckedGuyedMastRows();
  rows.insert(rows.end(), further.begin(), further.end());
  TypeRows(j, *made, rows);
  return made;
}

// A mast that passes, given a wrong guy and mended again: the strip comes with the fault and goes
// with it.
TEST(CheckDataJourney, TheStripGoesOnceTheFaultIsMended) {
  Journey j;
  frmPelmora* made = PassingMast(j, "Mast M");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  auto* strip = j.view().findChild<QDockWidget*>("pbBase");
  ASSERT_NE(strip, nullptr);
  const std::vector<std::string> passed{"Data check is complete"};

  std::size_t mark = j.Mark();
  j.RunMenu("mnuCheckData");
  EXPECT_EQ(j.ToldSince(mark), passed);
  EXPECT_FALSE(strip->isVisible());

  j.PickNode(win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(win);
  ASSERT_NE(guys, nullptr);
  const int row = Journey::FirstDataRow(*guys);
  const QString guy = Journey::CellText(*guys, row, 3);
  Journey::TypeIntoCell(*guys, row, 3, "EHX");
  mark = j.Mark();
  j.RunMenu("mnuCheckData");
  EXPECT_TRUE(j.ToldSince(mark).empty()) << ::testing::PrintToString(j.ToldSince(mark));
  EXPECT_TRUE(strip->isVisible());
  EXPECT_GT(StripLine(j.view().errorStrip()->bkError, "ERROR: Guy is not defined in the Guy Database"), 0);

  Journey::TypeIntoCell(*guys, row, 3, guy);
  mark = j.Mark();
  j.RunMenu("mnuCheckData");
  EXPECT_EQ(j.ToldSince(mark), passed);
  EXPECT_FALSE(strip->isVisible()) << "the strip stayed after a check that passed";
}

// Project > Export to .PLM and .DAT on a mast that passes: both files in the workspace under the
// escaped name; with the planted guy neither export writes, and the error strip lists the fault.
TEST(CheckDataJourney, TheExportsWriteTheirFilesOnlyForCheckedData) {
  Journey j;
  frmPelmora* made = PassingMast(j, "Mast~X");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  const std::filesystem::path plm = j.root() / "Masts" / "Mast~TLX.PLM", dat = j.root() / "Masts" / "Mast~TLX.DAT";
  std::size_t mark = j.Mark();
  j.RunMenu("mnuExportPLM");
  ASSERT_FALSE(j.ToldSince(mark).empty());
  EXPECT_EQ(j.ToldSince(mark).back(), "Export Complete");
  ASSERT_TRUE(std::filesystem::is_regular_file(plm));
  EXPECT_GT(std::filesystem::file_size(plm), 0u);
  mark = j.Mark();
  j.RunMenu("mnuExportDAT");
  ASSERT_FALSE(j.ToldSince(mark).empty());
  EXPECT_EQ(j.ToldSince(mark).back(), "Export Complete");
  ASSERT_TRUE(std::filesystem::is_regular_file(dat));
  // An export that cannot write its file says which and why, and the earlier export stays whole.
  std::ofstream(dat, std::ios::binary) << "the earlier export";
  std::filesystem::create_directory(dat.string() + ".part");
  mark = j.Mark();
  j.RunMenu("mnuExportDAT");
  ASSERT_FALSE(j.ToldSince(mark).empty());
  EXPECT_EQ(j.ToldSince(mark).back(), "Export Failed. The file " + platform::FromPath(dat) + " was not saved: " + platform::FromPath(dat) +
                                          ".part stands in the way of the new file.\r\n\r\nA file exported before is "
                                          "as it was.");
  EXPECT_EQ(j.prompter.prompts().back().icon, PromptIcon::Critical);
  std::ifstream earlier(dat, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "the earlier export");
  std::filesystem::remove(dat.string() + ".part");
  std::filesystem::remove(plm);
  std::filesystem::remove(dat);

  j.PickNode(win, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(win);
  ASSERT_NE(guys, nullptr);
  Journey::TypeIntoCell(*guys, Journey::FirstDataRow(*guys), 3, "EHX");
  for (const char* command : {"mnuExportPLM", "mnuExportDAT"}) {
    mark = j.Mark();
    j.RunMenu(command);
    ASSERT_FALSE(j.ToldSince(mark).empty()) << command;
    EXPECT_EQ(j.ToldSince(mark).back().rfind("Errors In The Data. Export To .", 0), 0u) << j.ToldSince(mark).back();
  }
  EXPECT_FALSE(std::filesystem::exists(plm));
  EXPECT_FALSE(std::filesystem::exists(dat));
  EXPECT_TRUE(j.view().findChild<QDockWidget*>("pbBase")->isVisible());
  EXPECT_GT(StripLine(j.view().errorStrip()->bkError, "ERROR: Guy is not defined in the Guy Database"), 0);
}

// The text pasted with the Edit menu into the cell of the table's first data row.
static void PasteIntoCell(Journey& j, frmPelmora& win, const QString& table, int col, const QString& text) {
  j.PickNode(win, table);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const QModelIndex cell = grid->model()->index(row - 1, col - 1);
  grid->scrollTo(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  // A spreadsheet's copy of one cell: the text and its line end.
  QApplication::clipboard()->setText(text + "\r\n");
  j.RunMenu("mnuEditPaste");
  EXPECT_EQ(Journey::CellText(*grid, row, col), text) << table.toStdString();
}

// An antenna on a mount of the program's mount database: on a mounting pipe the entry has, the
// mast passes the check; on one it lacks, the antenna's pipe cell is listed.
TEST(CheckDataJourney, TheAntennasPipeIsLookedUpInTheMountsEntry) {
  Journey j;
  frmPelmora* made = PassingMast(j, "Mast P",
                                 {{"ANTENNA MOUNTS", {}, {{1, "1"}, {2, "15"}, {4, "2"}, {5, "0"}}},
                                  {"ANTENNAS", {}, {{1, "2"}, {2, "15"}, {4, "2"}, {5, "0"}, {9, "1"}, {10, "1"}}}});
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  // The name cells take no typing: the entry names come in as the user pastes them.
  PasteIntoCell(j, win, "ANTENNA MOUNTS", 3, "Ex Side Arm");
  PasteIntoCell(j, win, "ANTENNAS", 3, "Ex Panel 8");
  auto* strip = j.view().findChild<QDockWidget*>("pbBase");
  ASSERT_NE(strip, nullptr);
  constexpr std::string_view kUndefinedMount = "ERROR: Undefined Antenna Mount ID";

  std::size_t mark = j.Mark();
  j.RunMenu("mnuCheckData");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Data check is complete"});
  EXPECT_FALSE(strip->isVisible());

  j.PickNode(win, "ANTENNAS");
  WorkbookView* antennas = j.ShownGrid(win);
  ASSERT_NE(antennas, nullptr);
  const int row = Journey::FirstDataRow(*antennas);
  Journey::TypeIntoCell(*antennas, row, 10, "3");
  j.RunMenu("mnuCheckData");
  EXPECT_TRUE(strip->isVisible());
  const Workbook& lines = j.view().errorStrip()->bkError;
  const int line = StripLine(lines, kUndefinedMount);
  ASSERT_GT(line, 0) << "the pipe the mount lacks is not listed";
  EXPECT_EQ(lines.TextRC(line, 4), std::to_string(row));
  EXPECT_EQ(lines.TextRC(line, 5), "10");
}
