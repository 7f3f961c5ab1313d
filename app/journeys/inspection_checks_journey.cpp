// The inspection edition's checks and report settings on a new guyed mast: a reading typed twice
// into the guy tension table is refused at its cell, and the report tables are reordered in the
// report settings dialog.
#include "journey.h"

#include "main_view.h"
#include "pelmora.h"
#include "report_settings_view.h"
#include "workbook_view.h"

#include <QDockWidget>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

frmPelmora* NewInspection(Journey& j, const QString& name) {
  return j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), name, 1, 0);
}

// The cell's note, as the grid keeps it beside the cell.
std::string NoteOf(const Workbook& book, int row, int col) {
  const CellValidation* note = book.ValidationRC(row, col);
  return note ? note->Text : std::string();
}

}  // namespace

TEST(InspectionChecksJourney, AReadingTypedTwiceIsRefusedAtItsCell) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = NewInspection(j, "Site 8");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.PickNode(win, "TRANSIT LOCATION");
  WorkbookView* locations = j.ShownGrid(win);
  ASSERT_NE(locations, nullptr);
  Journey::TypeIntoCell(*locations, Journey::FirstDataRow(*locations), 1, "T1");

  j.PickNode(win, "GUY TENSION(SWING)");
  WorkbookView* tensions = j.ShownGrid(win);
  ASSERT_NE(tensions, nullptr);
  const int first = Journey::FirstDataRow(*tensions);
  for (const int row : {first, first + 1}) {
    // A row is appended below a filled one.
    if (row > first) j.RunMenu("mnuEditAppendBlankRow");
    for (const auto& [col, text] : {std::pair{1, "T1"}, std::pair{2, "100"}, std::pair{3, "N"}})
      Journey::TypeIntoCell(*tensions, row, col, text);
    if (row == first) {
      EXPECT_EQ(NoteOf(tensions->Book(), first, 3).find("already"), std::string::npos) << "the first reading is unique";
    }
  }
  // Both readings are refused now.
  const Workbook& book = tensions->Book();
  EXPECT_EQ(NoteOf(book, first + 1, 3), "ERROR: The ID at this Elevation already were defined in the table.  ");
  EXPECT_EQ(book.FormatRC(first + 1, 3).Font.Color, 255);

  // Another elevation makes it a reading of its own.
  Journey::TypeIntoCell(*tensions, first + 1, 2, "120");
  EXPECT_EQ(NoteOf(book, first + 1, 2).find("already"), std::string::npos) << NoteOf(book, first + 1, 2);
}

TEST(InspectionChecksJourney, ReportSettingsReorderTheReportTables) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = NewInspection(j, "Site 9");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  const auto titles = j.main().env.InspRepTblTitles;
  ASSERT_EQ(titles[1], "TOWER TWIST");

  // Cancelled: nothing changes.
  j.WhenModal<dlgRepSettingsView>([](dlgRepSettingsView& d) {
    auto* list = d.findChild<QListWidget*>("lstRepTbls");
    list->setCurrentRow(1);
    QTest::mouseClick(d.findChild<QToolButton*>("cmdMoveUp"), Qt::LeftButton);
    QTest::keyClick(&d, Qt::Key_Escape);
  }, "report settings, escaped");
  j.RunMenu("mnuInspRepSettings");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(j.main().env.InspRepTblTitles, titles);

  // TOWER VERTICALITY AND STRAIGHTNESS left out, TOWER TWIST moved up, OK.
  j.WhenModal<dlgRepSettingsView>([](dlgRepSettingsView& d) {
    auto* list = d.findChild<QListWidget*>("lstRepTbls");
    const auto pick = [list](int row) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    pick(0);
    QTest::keyClick(list, Qt::Key_Space);
    pick(1);
    QTest::mouseClick(d.findChild<QToolButton*>("cmdMoveUp"), Qt::LeftButton);
    QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  }, "report settings, TOWER TWIST up");
  j.RunMenu("mnuInspRepSettings");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(j.main().env.InspRepTblTitles[0], "TOWER TWIST");
  EXPECT_EQ(j.main().env.InspRepTblTitles[1], "TOWER VERTICALITY AND STRAIGHTNESS");
  std::array<std::int16_t, 6> flags{};
  win.GetInspectrepTbls(flags);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 0);
}

// An empty project's report stops at the check; the strip's lines name the tables that lack data.
TEST(InspectionChecksJourney, TheReportsCheckListsEachEmptyTableByName) {
  Journey j("BREVANTHOLE 3");
  ASSERT_NE(NewInspection(j, "Site 10"), nullptr);
  QToolButton* button = Journey::ToolbarButton(j.view(), "Inspection Report");
  ASSERT_NE(button, nullptr);
  const std::size_t mark = j.Mark();
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Errors In The Data. BREVANTHOLE Report Generation Failed."});
  auto* strip = j.view().findChild<QDockWidget*>("pbBase");
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(Journey::WaitUntil([&] { return strip->isVisible(); }, 30000));
  const Workbook& lines = j.view().errorStrip()->bkError;
  int named = 0;
  for (int r = 1; r <= lines.MaxRow(); ++r) {
    std::string line = lines.TextRC(r, 1);
    line.erase(line.find_last_not_of(' ') + 1);  // the binary log pads its messages
    if (!line.starts_with("ERROR: Mandatory Table! No Data!")) continue;
    EXPECT_TRUE(line.ends_with(")") && line.find(" (") != std::string::npos) << line;
    ++named;
  }
  EXPECT_GT(named, 0) << "no empty table listed";
}
