// The inspection edition's field formulas: the inputs of a guy typed into the [5_1] sheet are
// calculated when the selection moves, and rows pasted into the sheet are each calculated; the
// guy tables filled from the guy geometry or the sightings; the results of a surveyed mast
// generated from the toolbar.
#include "journey.h"
#include "file_test.h"
#include "surveyed_mast.h"

#include "find_tables.h"
#include "table_info.h"
#include "pelmora.h"
#include "pelmora_view.h"
#include "pic_view_view.h"
#include "workbook_view.h"

#include "rendered_test/rendered_pages.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kTable = "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION";

void ClickCell(WorkbookView& grid, int row, int col, Qt::KeyboardModifiers keys = {}) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, keys, grid.visualRect(grid.model()->index(row - 1, col - 1)).center());
  QCoreApplication::processEvents();
}

}  // namespace

TEST(InspectionFormulasJourney, TypedAndPastedGuyRowsAreCalculated) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site 11", 1, 0);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_NE(j.PickNode(win, kTable), nullptr) << j.TreeTexts(win).join("|").toStdString();
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, kTable);
  ASSERT_GT(sheet, 0);
  const auto result = [&](int r) { return win.bvGenTbls.NumberSRC(sheet, r, 7); };

  // Guy L = 500, R = 400, w = 1 with an average tension of 10.
  for (const auto& [col, text] : {std::pair{1, "G1"}, std::pair{2, "100"}, std::pair{3, "500"},
                                  std::pair{4, "400"}, std::pair{5, "1"}, std::pair{6, "10"}})
    Journey::TypeIntoCell(*grid, row, col, text);
  EXPECT_EQ(result(row), 9.852030247619016) << "Enter after the last input calculates";
  EXPECT_EQ(Journey::CellText(*grid, row, 7).toStdString().substr(0, 5), "9.852");
  // An average tension of 20 written behind the grid's back: a move in column 1 calculates
  // nothing, one in column 3 every row: ((20 - 300/2000)² + (400/2000)²)^0.5 = 394.0625^0.5.
  win.bvGenTbls.SetNumberSRC(sheet, row, 6, 20);
  ClickCell(*grid, row, 1);
  EXPECT_EQ(result(row), 9.852030247619016) << "column 1 calculates nothing";
  ClickCell(*grid, row, 3);
  EXPECT_DOUBLE_EQ(result(row), std::sqrt(394.0625));
  win.bvGenTbls.SetNumberSRC(sheet, row, 6, 10);
  ClickCell(*grid, row, 4);
  EXPECT_EQ(result(row), 9.852030247619016);

  // A second guy, then both rows copied and pasted below.
  j.RunMenu("mnuEditAppendBlankRow");
  for (const auto& [col, text] : {std::pair{1, "G2"}, std::pair{2, "100"}, std::pair{3, "500"},
                                  std::pair{4, "400"}, std::pair{5, "1"}, std::pair{6, "20"}})
    Journey::TypeIntoCell(*grid, row + 1, col, text);
  ClickCell(*grid, row + 1, 3);
  const double second = result(row + 1);
  EXPECT_GT(second, result(row));
  j.RunMenu("mnuEditAppendBlankRow");
  j.RunMenu("mnuEditAppendBlankRow");
  ClickCell(*grid, row, 1);
  ClickCell(*grid, row + 1, 6, Qt::ShiftModifier);
  j.RunMenu("mnuEditCopy");
  ClickCell(*grid, row + 2, 1);
  j.RunMenu("mnuEditPaste");
  EXPECT_EQ(result(row + 2), 9.852030247619016);
  EXPECT_EQ(result(row + 3), second);
}

TEST(InspectionFormulasJourney, AMetricRowComesBackInMetricUnits) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site 12", 1, 1);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_EQ(win.prjUnits, "M");
  ASSERT_NE(j.PickNode(win, kTable), nullptr);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const TblInfo* info = nullptr;
  for (const auto& t : win.TblInfoList)
    if (t.Title == kTable) info = &t;
  ASSERT_NE(info, nullptr);
  // Columns 2 to 7 are real columns with units: factors 1 to 6 turn metric into imperial.
  ASSERT_EQ(info->ConvFactors.size(), 6u);
  const int row = Journey::FirstDataRow(*grid);
  const double imperial[] = {500, 400, 1, 10};
  for (int k = 0; k < 4; ++k) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10f", imperial[k] / info->ConvFactors[size_t(k + 1)]);
    Journey::TypeIntoCell(*grid, row, k + 3, text);
  }
  ClickCell(*grid, row, 4);
  const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, kTable);
  EXPECT_NEAR(win.bvGenTbls.NumberSRC(sheet, row, 7), 9.852030247619016 / info->ConvFactors[5], 1e-6);
}

namespace {

// Types the rows into the table's grid, a row appended below each filled one.
void TypeRows(Journey& j, frmPelmora& win, const QString& table, const std::vector<std::vector<const char*>>& rows) {
  ASSERT_NE(j.PickNode(win, table), nullptr) << table.toStdString();
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) j.RunMenu("mnuEditAppendBlankRow");
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (*rows[r][c]) Journey::TypeIntoCell(*grid, first + int(r), int(c) + 1, rows[r][c]);
  }
}

}  // namespace

TEST(InspectionFormulasJourney, PopulateAddDataFillsTheGuyTablesFromTheGuyGeometry) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site 13", 1, 0);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  TypeRows(j, win, "GUY GEOMETRY", {{"100", "0", "EHS", "0.5", "60", "80", "1", "0", "5"}});
  const std::size_t mark = j.Mark();
  j.RunMenu("mnuPopulateAdd");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});

  ASSERT_NE(j.PickNode(win, kTable), nullptr);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  EXPECT_EQ(Journey::CellText(*grid, row, 1), "0");
  EXPECT_EQ(Journey::CellText(*grid, row, 2).toStdString().substr(0, 3), "100");
  EXPECT_EQ(Journey::CellText(*grid, row, 3).toStdString().substr(0, 3), "100");  // the chord of 60 and 80
  ASSERT_NE(j.PickNode(win, "[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION"), nullptr);
  WorkbookView* rotation = j.ShownGrid(win);
  ASSERT_NE(rotation, nullptr);
  EXPECT_EQ(Journey::CellText(*rotation, Journey::FirstDataRow(*rotation), 3).toStdString().substr(0, 2), "80");
}

TEST(InspectionFormulasJourney, GenerateGuyGeometryFillsTheCalculatedTable) {
  // The anchor lies 100 beyond the sighted leg, which stands w / (2 sin(pi / n)) from the centre of
  // a mast of n legs and face w: 5 / 3^0.5 = 2.887 for three, 5 / 2^0.5 = 3.536 for four.
  const struct {
    int legs;
    const char* site;
    double radius;
    const char* shown;
  } kMasts[] = {{3, "Site 14", 100 + 5 / std::sqrt(3.0), "102.8"}, {4, "Site 17", 100 + 5 / std::sqrt(2.0), "103.5"}};
  for (const auto& mast : kMasts) {
    SCOPED_TRACE(mast.legs);
    Journey j("BREVANTHOLE 3");
    OpenSurveyedMast(j, mast.site, false, mast.legs);
    if (HasFatalFailure()) return;
    frmPelmora& win = *j.Active();

    const std::size_t mark = j.Mark();
    j.RunMenu("mnuToolGuyGeom");
    EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
    // The table is shown with the guy of T1 anchored at the transit.
    WorkbookView* grid = j.ShownGrid(win);
    ASSERT_NE(grid, nullptr);
    const int row = Journey::FirstDataRow(*grid);
    EXPECT_EQ(Journey::CellText(*grid, row, 1).toStdString().substr(0, 3), "250");
    EXPECT_EQ(Journey::CellText(*grid, row, 3).toStdString().substr(0, 3), "EHS");
    EXPECT_EQ(Journey::CellText(*grid, row, 5).toStdString().substr(0, 3), "250");
    const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, "GUY GEOMETRY CALCULATED");
    EXPECT_NEAR(win.bvGenTbls.NumberSRC(sheet, row, 6), mast.radius, 1e-3);
    EXPECT_EQ(Journey::CellText(*grid, row, 6).toStdString().substr(0, 5), mast.shown);
  }
}

TEST(InspectionFormulasJourney, TheInspectionResultsButtonSavesAndShowsTheResultTables) {
  Journey j("BREVANTHOLE 3");
  OpenSurveyedMast(j, "Site 15", true);
  if (HasFatalFailure()) return;
  frmPelmora& win = *j.Active();
  const std::filesystem::path folder = j.root() / "Inspections";

  QToolButton* button = Journey::ToolbarButton(j.view(), "Inspection Results");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  const std::size_t mark = j.Mark();
  QTest::mouseClick(button, Qt::LeftButton);
  for (const std::string& told : j.ToldSince(mark)) ADD_FAILURE() << told;
  // Sighted alike from three sides, the mast stands untwisted and plumb at each surveyed level,
  // the levels from the top down to the base.
  Workbook& book = win.bvGenTbls;
  const auto firstRow = [&book](std::int32_t sheet) {
    book.SetSheet(sheet);
    return book.FixedRows() + 1;
  };
  for (const char* title : {"TOWER TWIST", "TOWER VERTICALITY AND STRAIGHTNESS"}) {
    const std::int32_t sheet = FindTblInWBook(book, title);
    ASSERT_GT(sheet, 0) << title;
    const std::int32_t first = firstRow(sheet);
    std::vector<std::string> levels, values;
    for (std::int32_t r = first; r <= first + 6; r += 2) {
      levels.push_back(book.TextSRC(sheet, r, 1));
      values.push_back(book.TextSRC(sheet, r, 2));
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"300.00", "200.00", "100.00", "0.00"})) << title;
    EXPECT_EQ(values, std::vector<std::string>(4, "0.00")) << title;
  }
  // The swing reading of the guy of T1 gives its measured tension.
  const std::int32_t guys = FindTblInWBook(book, "MEASURED GUY TENSIONS");
  ASSERT_GT(guys, 0);
  const std::int32_t row = firstRow(guys);
  EXPECT_EQ(book.TextSRC(guys, row, 1), "T1");
  EXPECT_EQ(book.TextSRC(guys, row, 2), "250.00");
  EXPECT_NE(book.TextSRC(guys, row, 3).find("EHS"), std::string::npos);
  EXPECT_GT(std::stod(book.TextSRC(guys, row, 4)), 0);

  std::ifstream csv(folder / "Site 15.csv");
  ASSERT_TRUE(csv.is_open());
  const std::string text((std::istreambuf_iterator<char>(csv)), std::istreambuf_iterator<char>());
  for (const char* title : {"TOWER TWIST", "MEASURED GUY TENSIONS", "TOWER VERTICALITY AND STRAIGHTNESS"})
    EXPECT_NE(text.find(title), std::string::npos) << title;
  // The twist diagrams are drawn beside it.
  for (const char* diagram : {"Site 15_verttwistdiag.png", "Site 15_stragttwistdiag.png"}) {
    const std::filesystem::path png = folder / diagram;
    EXPECT_TRUE(std::filesystem::exists(png) && std::filesystem::file_size(png) > 0) << diagram;
  }
}

// The report of a surveyed mast: written and opened, reopened while current, written again after the
// results were made again; its figures, drawn by the program, on their captions' pages inside the
// text area as a word processor lays them out.
TEST(InspectionFormulasJourney, TheInspectionReportIsWrittenAgainAfterAChangeAndReadsRight) {
  // The drawing program is the tests' stand-in, which draws nothing.
  Journey j("BREVANTHOLE 3", {"Orlistan"});
  OpenSurveyedMast(j, "Site 16", true);
  if (HasFatalFailure()) return;
  const std::filesystem::path folder = j.root() / "Inspections", report = folder / "Site 16.rtf";
  std::vector<std::string> opened;
  j.program().Projects().DocumentOpener = [&opened](const std::string& path) { opened.push_back(path); };
  const std::string question = "Project data was changed. Do you wish to generate a new Inspection report?";
  const std::string written = "The report was written to " + platform::FromPath(report) + ".";

  QToolButton* button = Journey::ToolbarButton(j.view(), "Inspection Report");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  const std::string views = "Do you wish to regenerate new tower profile and plan views?";
  // Once the drawing program has made its folder, the views are kept.
  const auto writeReport = [&](bool viewsThere) {
    j.AnswerNext(PromptAnswer::Yes);
    if (viewsThere) j.AnswerNext(PromptAnswer::No);
    j.WhenModal<frmPicViewView>(
        [](frmPicViewView& dialog) { QTest::mouseClick(Journey::ButtonOf(dialog, "Ok"), Qt::LeftButton); },
        "the report's pictures");
    const std::size_t mark = j.Mark();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(j.StepsDone());
    const std::vector<std::string> told =
        viewsThere ? std::vector<std::string>{question, views, written} : std::vector<std::string>{question, written};
    EXPECT_EQ(j.ToldSince(mark), told);
  };
  writeReport(false);
  ASSERT_TRUE(std::filesystem::exists(report));
  EXPECT_EQ(opened, std::vector<std::string>{platform::FromPath(report)});

  // The report is current: the button says so and opens it again without asking.
  std::size_t mark = j.Mark();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"The report " + platform::FromPath(report) + " is up to date with the project."});
  EXPECT_EQ(opened, (std::vector<std::string>{platform::FromPath(report), platform::FromPath(report)}));

  // The results made again: the report is no longer current and is written anew.
  const auto before = std::filesystem::last_write_time(report) - std::chrono::hours(1);
  std::filesystem::last_write_time(report, before);
  mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Inspection Results"));
  for (const std::string& told : j.ToldSince(mark)) ADD_FAILURE() << told;
  writeReport(true);
  EXPECT_NE(std::filesystem::last_write_time(report), before);
  EXPECT_EQ(opened.size(), 3u);

  if (!rendered_test::ToolsInstalled()) GTEST_SKIP() << "LibreOffice or poppler-utils is not installed";
  std::string why;
  const auto pages = rendered_test::RenderedPages::Render(report, j.root(), why);
  ASSERT_TRUE(pages) << why;
  const int figure = pages->PageOf("Figure 1 Verticality and Twist Graph");
  ASSERT_GT(figure, 0) << "the program's graphs are in the report";
  EXPECT_EQ(pages->PageOf("Figure 2 Straightness and Twist Graph"), figure + 1);
  const rendered_test::Margins margins = rendered_test::RtfMargins(report);
  ASSERT_FALSE(pages->Pictures().empty());
  for (const auto& picture : pages->Pictures()) {
    EXPECT_TRUE(pages->InsideTextArea(picture, margins)) << "page " << picture.page << ": right edge "
                                                          << picture.box.right << ", bottom " << picture.box.bottom;
    EXPECT_NE(pages->PageText(picture.page).find("Figure "), std::string::npos)
        << "a picture without its caption on page " << picture.page;
  }
  EXPECT_EQ(pages->ListedImages(), static_cast<int>(pages->Pictures().size()));
  for (const char* title : {"Table 1 Verticality and Straightness", "Table 2 Tower Twist", "Table 3 Measured Guy Tensions"})
    EXPECT_GT(pages->PageOf(title), 0) << title;
}

namespace {

QDialog* ShownWindowTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title) return qobject_cast<QDialog*>(w);
  return nullptr;
}

}  // namespace

// The report's drawing run, waited for while the drawing program takes its time: the main window
// stays in front of the drawing program, and its wait window, with its message, in front of the main
// window. A desktop tells the window the user sees at the wait window's middle.
TEST(InspectionFormulasJourney, TheDrawingRunsWaitWindowRealInputStaysInFrontOfTheMainWindow) {
  Journey j("BREVANTHOLE 3", {"Orlistan"});
  OpenSurveyedMast(j, "Site 18", true);
  if (HasFatalFailure()) return;
  j.program().Projects().DocumentOpener = [](const std::string&) {};
  const std::filesystem::path go = j.root() / "go";
  std::ofstream(platform::ToPath(j.program().Places().ProgramDir) / "STANDIN.TXT", std::ios::binary)
      << "await " << go.native() << " 8000\n";

  bool seen = false, mainInFront = false, waitInFront = false, waitOnTop = true;
  QString message;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    QDialog* wait = ShownWindowTitled("Progress Status");
    if (seen || !wait || !wait->windowHandle() || !wait->windowHandle()->isExposed()) return;
    if (auto* label = wait->findChild<QLabel*>()) message = label->text();
    if (message != "Generating Tower Profile and Plan Views.") return;
    seen = true;
    mainInFront = j.view().windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Above the main window in its own right, and never put behind it.
    waitInFront = wait->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                  wait->windowHandle()->transientParent() == j.view().windowHandle();
    if (QGuiApplication::platformName() == "xcb")
      waitOnTop = QApplication::topLevelAt(wait->frameGeometry().center()) == wait;
    std::ofstream(go) << "seen";
  });
  look.start();
  j.AnswerNext(PromptAnswer::Yes);  // a new report of the changed project
  j.WhenModal<frmPicViewView>(
      [](frmPicViewView& dialog) { QTest::mouseClick(Journey::ButtonOf(dialog, "Ok"), Qt::LeftButton); },
      "the report's pictures");
  QToolButton* button = Journey::ToolbarButton(j.view(), "Inspection Report");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  look.stop();
  EXPECT_TRUE(j.StepsDone());
  ASSERT_TRUE(seen) << "no wait window of the drawing run was seen; its message: " << message.toStdString();
  EXPECT_TRUE(mainInFront) << "the main window was not kept in front of the drawing program";
  EXPECT_TRUE(waitInFront) << "the wait window may go behind the main window";
  EXPECT_TRUE(waitOnTop) << "the wait window is covered";
  EXPECT_FALSE(j.view().windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "the main window stayed in front";
}

// A report written before the project changed, seen rather than written anew: No to the question
// opens it, and nothing calls it current with the project.
TEST(InspectionFormulasJourney, NoToANewReportOpensTheOldOneWithoutCallingItCurrent) {
  Journey j("BREVANTHOLE 3");
  OpenSurveyedMast(j, "Site 17", true);
  if (HasFatalFailure()) return;
  const std::filesystem::path report = j.root() / "Inspections" / "Site 17.rtf";
  std::ofstream(report) << "{\\rtf1 written before the change}";
  std::vector<std::string> opened;
  j.program().Projects().DocumentOpener = [&opened](const std::string& path) { opened.push_back(path); };
  QToolButton* button = Journey::ToolbarButton(j.view(), "Inspection Report");
  ASSERT_NE(button, nullptr);
  j.AnswerNext(PromptAnswer::No);
  const std::size_t mark = j.Mark();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark),
            std::vector<std::string>{"Project data was changed. Do you wish to generate a new Inspection report?"});
  EXPECT_EQ(opened, std::vector<std::string>{platform::FromPath(report)});
}

