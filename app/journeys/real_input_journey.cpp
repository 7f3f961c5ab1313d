// Keys and the wheel as a user gives them: four guy tensions typed whose level's average lies in
// its range are shown unmarked, in the grid and in the report; Enter in Name or Title of the new
// project's dialog is OK's; the Pulse Chart without its analysis program says where it looked for
// it and shows no empty error strip; one notch of the wheel over the shapes database's grid
// scrolls it one row.
#include "surveyed_mast.h"

#include "file_test.h"
#include "main_view.h"
#include "material_db_editor_view.h"
#include "new_project_dialog_view.h"
#include "pelmora.h"
#include "pic_view_view.h"
#include "workbook_view.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The rows typed into the table, the first over its first data row, each further one appended.
void TypeRows(Journey& j, frmPelmora& win, const QString& table, const std::vector<QStringList>& rows) {
  ASSERT_NE(j.PickNode(win, table), nullptr) << table.toStdString();
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr) << table.toStdString();
  const int first = Journey::FirstDataRow(*grid);
  for (int r = 0; r < int(rows.size()); ++r) {
    if (r > 0) j.RunMenu("mnuEditAppendBlankRow");
    for (int c = 0; c < int(rows[size_t(r)].size()); ++c) Journey::TypeIntoCell(*grid, first + r, c + 1, rows[size_t(r)][c]);
  }
}

// The inspection report written with the toolbar's button, yes to a new one, the pictures as
// offered: the document's text.
void WriteReport(Journey& j, std::string& document) {
  std::vector<std::string> opened;
  j.program().Projects().DocumentOpener = [&opened](const std::string& path) { opened.push_back(path); };
  j.AnswerNext(PromptAnswer::Yes);
  j.WhenModal<frmPicViewView>(
      [](frmPicViewView& dialog) { QTest::mouseClick(Journey::ButtonOf(dialog, "Ok"), Qt::LeftButton); },
      "the report's pictures");
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Inspection Report"));
  ASSERT_TRUE(j.StepsDone(60000));
  ASSERT_EQ(opened.size(), 1u) << ::testing::PrintToString(j.prompter.texts());
  std::ifstream rtf(platform::ToPath(opened.front()), std::ios::binary);
  document.assign(std::istreambuf_iterator<char>(rtf), std::istreambuf_iterator<char>());
}

}  // namespace

// Four guys at 150 ft of 1.8 kip initial tension, read directly at the design temperature at 1.66,
// 1.73, 1.52 and 1.59 kip. Each reading's range is 0.9 to 1.1 times 1.8: 1.62 - 1.98; the level's
// average is (1.66 + 1.73 + 1.52 + 1.59) / 4 = 6.50 / 4 = 1.625, inside it, which the grid shows
// to the even 1.62 and the report as 1.63, neither marked; of the readings 1.52 and 1.59 are marked.
TEST(RealInputJourney, RangeMarkOfALevelsAverageInsideItsRangeIsNone) {
  Journey j("BREVANTHOLE 3");
  OpenSurveyedMast(j, "Site R", false, 4);
  if (HasFatalFailure()) return;
  frmPelmora& win = *j.Active();
  const QStringList transits{"T1", "T2", "T3", "T4"}, readings{"1.66", "1.73", "1.52", "1.59"};
  std::vector<QStringList> geometry, assemblies, direct;
  for (int k = 0; k < 4; ++k) {
    const QString azimuth = QString::number(90 * k);
    geometry.push_back({"150", azimuth, "EHS", "0.5", "150", "100", "0", azimuth, "1.8"});
    assemblies.push_back({transits[k], azimuth, "150", "N", "0.5", "EHS", "0.5", "0.625", "0.75", "12", "6"});
    direct.push_back({transits[k], "150", "N", readings[k], QString::number(win.PrjDesignTemp)});
  }
  TypeRows(j, win, "GUY GEOMETRY", geometry);
  TypeRows(j, win, "GUY ASSEMBLIES", assemblies);
  ASSERT_NE(j.PickNode(win, "GUY TENSION(SWING)"), nullptr);
  j.RunMenu("mnuDirRead");
  TypeRows(j, win, "GUY TENSION(DIRECT READING)", direct);
  if (HasFatalFailure()) return;

  const std::size_t mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Inspection Results"));
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  ASSERT_NE(j.PickNode(win, "MEASURED GUY TENSIONS"), nullptr);
  WorkbookView* tensions = j.ShownGrid(win);
  ASSERT_NE(tensions, nullptr);
  QStringList shown;
  for (int r = Journey::FirstDataRow(*tensions); r <= tensions->Book().MaxRow(); ++r)
    if (!Journey::CellText(*tensions, r, 5).trimmed().isEmpty()) shown << Journey::CellText(*tensions, r, 5).trimmed();
  EXPECT_EQ(shown, (QStringList{"1.66", "1.73", "1.52*", "1.59*"}));
  ASSERT_NE(j.PickNode(win, "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL"), nullptr);
  WorkbookView* average = j.ShownGrid(win);
  ASSERT_NE(average, nullptr);
  const int level = Journey::FirstDataRow(*average);
  EXPECT_EQ(Journey::CellText(*average, level, 1), QString("150.00"));
  EXPECT_EQ(Journey::CellText(*average, level, 3), QString("1.62"));
  EXPECT_EQ(Journey::CellText(*average, level, 5), QString("1.62 - 1.98"));

  // The report's table of the averages: the level's row, its average unmarked.
  std::string text;
  WriteReport(j, text);
  if (HasFatalFailure()) return;
  const std::size_t table = text.find("Average by Guy Level}");
  ASSERT_NE(table, std::string::npos);
  std::vector<std::string> cells;
  const std::regex cell(R"(\\f1 ([^}]*)\})");
  for (auto it = std::sregex_iterator(text.begin() + std::ptrdiff_t(table), text.end(), cell);
       it != std::sregex_iterator() && cells.size() < 40; ++it)
    cells.push_back((*it)[1]);
  const auto row = std::find(cells.begin(), cells.end(), "150.00");
  ASSERT_GE(std::distance(row, cells.end()), 5) << ::testing::PrintToString(cells);
  // The measured and the design temperature's average, the initial tension and the range.
  EXPECT_EQ(std::vector<std::string>(row + 1, row + 5), (std::vector<std::string>{"1.63", "1.63", "1.80", "1.62 - 1.98"}));
}

// The name typed, then the title, and Enter in the box the keyboard is in makes the project.
TEST(RealInputJourney, EnterInNameOrTitleOfTheNewProjectDialogIsOK) {
  for (const bool inTitle : {false, true}) {
    SCOPED_TRACE(inTitle ? "Enter in Title" : "Enter in Name");
    Journey j;
    j.WhenWorkspaceAndNew(j.root() / "Masts");
    j.WhenStandardChosen("G");
    j.WhenModal<dlgOpenNewPrjView>(
        [inTitle](dlgOpenNewPrjView& dlg) {
          dlgOpenNewPrj& logic = dlg.Logic();
          auto* name = dlg.Widget<QLineEdit>(&logic.txtPrjName);
          auto* title = dlg.Widget<QLineEdit>(&logic.txtPrjTitle);
          QTest::keyClicks(name, "Ridge Mast");
          Journey::ClickOption(dlg.Widget<QRadioButton>(&logic.opTowerType[0]));
          QTest::mouseClick(title, Qt::LeftButton);
          QTest::keyClicks(QApplication::focusWidget(), "North Ridge");
          ASSERT_EQ(QApplication::focusWidget(), title);
          if (!inTitle) QTest::mouseClick(name, Qt::LeftButton);
          Journey::Press(Qt::Key_Return);
        },
        "the project dialog: name and title typed, then Enter");
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    ASSERT_TRUE(Journey::WaitUntil([&j] { return j.Active() != nullptr; })) << ::testing::PrintToString(j.prompter.texts());
    EXPECT_EQ(j.Active()->prjName, "Ridge Mast");
    EXPECT_EQ(j.Active()->txtPrjTitle, "North Ridge");
  }
}

// Without the analysis program in the program folder the Pulse Chart says where it looked for it,
// before it asks for its parameters or runs anything, and leaves the error strip shut; also after
// an inspection report, whose flag the runs read as loads calculated.
TEST(RealInputJourney, ThePulseChartWithoutItsProgramSaysWhereItLookedForIt) {
  Journey j("BREVANTHOLE 3");
  OpenSurveyedMast(j, "Site P", true);
  if (HasFatalFailure()) return;
  std::string report;
  WriteReport(j, report);
  if (HasFatalFailure()) return;

  const fs::path looked = fs::path(j.program().Places().ProgramDir) / "Kavelinq.EXE";  // the guyed analysis of G
  const std::size_t mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Pulse Chart"));
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Process Failed.\r\nProgram not found: " + platform::FromPath(looked)});
  auto* strip = j.view().findChild<QDockWidget*>("pbBase");
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(strip->isVisible()) << "an error strip of " << j.view().errorStrip()->bkError.MaxRow() << " rows";
}

// One notch of the wheel over the grid of the shapes database moves its top row by one, down and
// back up.
TEST(RealInputJourney, OneWheelNotchOverTheShapesGridScrollsItOneRow) {
  Journey j;
  ASSERT_NE(j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Shapes W", 1, 0), nullptr);
  std::vector<int> tops;
  j.WhenModal<frmMaterialDBView>(
      [&tops](frmMaterialDBView& editor) {
        WorkbookView* grid = editor.BookI();
        QWidget* viewport = grid->viewport();
        const int row = grid->rowAt(0) + 2;  // the second row in view, from 1
        Journey::ClickCell(*grid, row, 1);
        const QPoint cell = grid->visualRect(grid->model()->index(row - 1, 0)).center();
        tops.push_back(grid->rowAt(0));
        // On a desktop the X server turns the wheel, as a user's mouse does; offscreen the notch
        // comes to the grid's viewport as the window system hands it over.
        const QString xdotool = QStandardPaths::findExecutable("xdotool");
        const bool desktop = QGuiApplication::platformName() == "xcb" && !xdotool.isEmpty();
        const QPoint global = viewport->mapToGlobal(cell);
        for (const int delta : {-120, 120}) {
          const int before = grid->rowAt(0);
          if (desktop) {
            QProcess::execute(xdotool, {"mousemove", QString::number(global.x()), QString::number(global.y()), "click",
                                        delta < 0 ? "5" : "4"});
            Journey::WaitUntil([&] { return grid->rowAt(0) != before; }, 3000);
          } else {
            QWheelEvent notch(QPointF(cell), QPointF(global), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &notch);
          }
          tops.push_back(grid->rowAt(0));
        }
        QTest::mouseClick(Journey::ButtonOf(editor, "Exit"), Qt::LeftButton);
      },
      "the editor: a notch down and one up over its grid, Exit");
  j.RunMenu("mnuMatDB");
  ASSERT_TRUE(j.StepsDone());
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_EQ(tops[1], tops[0] + 1) << "a notch down";
  EXPECT_EQ(tops[2], tops[0]) << "a notch up";
}
