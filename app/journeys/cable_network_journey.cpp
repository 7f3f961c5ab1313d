// The cable-network edition from the first start: a new project (the edition asks for no
// standard) in a workspace made in the project manager shows its table tree, is saved, and opens
// again with the same tree. Its window, menus, messages and help speak of a network: no tower type,
// design standard or flag in the title strip and frame, no stray status number in its tables,
// "Analyze Network" in the Tools menu and in the message of missing results, and the help of each
// network table, the first one's as soon as the window is up. Its tables head each column with
// what the analysis takes from it. The toolbar's "+Analyze Network" runs the network analysis.
// Project > Print writes its tables.
#include "cable_network.h"

#include "file_test.h"
#include "hand_over_files.h"
#include "typed_letters.h"
#include "main_view.h"
#include "help_panel_view.h"
#include "pelmora.h"
#include "pelmora_view.h"
#include "print_to_editor_view.h"
#include "canvas_pixels.h"
#include "quarvent_draw_view.h"
#include "vb_rules.h"
#include "workbook_view.h"

#include "build_paths.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>


namespace fs = std::filesystem;

TEST(CableNetworkJourney, ANewProjectShowsItsTreeAndOpensAgain) {
  Journey j("QUARVENTILOS");
  const fs::path workspace = j.root() / "Networks";
  frmPelmora* made = NewNetwork(j, "Net 1");
  ASSERT_NE(made, nullptr);
  const QStringList tree = j.TreeTexts(*made);
  EXPECT_FALSE(tree.isEmpty());
  EXPECT_TRUE(fs::exists(workspace / "Net 1.QRV"));
  j.RunMenu("mnuFileSave");
  frmPelmora* again = j.CloseAndOpenAgain("Net 1");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(j.TreeTexts(*again), tree);
}

TEST(CableNetworkJourney, TheWindowShowsNoStandardAndNoStrayNumber) {
  Journey j("QUARVENTILOS");
  frmPelmora* made = NewNetwork(j, "Net 2");
  ASSERT_NE(made, nullptr);
  frmPelmoraView* view = j.ViewOf(*made);
  ASSERT_NE(view, nullptr);
  for (const char* name : {"lblTwrType", "lblStandard"}) {
    auto* label = view->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_FALSE(label->isVisibleTo(view)) << name << ": " << label->text().toStdString();
  }
  // Nor a country's flag: its window's icon is the program's.
  EXPECT_EQ(view->parentWidget()->windowIcon().cacheKey(), j.view().windowIcon().cacheKey());

  for (const QString table : {"NETWORK NODES", "CABLE ELEMENTS"}) {
    j.PickNode(*made, table);
    WorkbookView* grid = j.ShownGrid(*made);
    ASSERT_NE(grid, nullptr) << table.toStdString();
    const Workbook& book = grid->Book();
    for (int r = 1; r <= book.MaxRow(); ++r)
      for (int c = 1; c <= book.MaxCol(); ++c)
        EXPECT_NE(Journey::CellText(*grid, r, c).trimmed(), "-1") << table.toStdString() << " row " << r << " column " << c;
  }
}

TEST(CableNetworkJourney, MenusMessagesAndHelpSpeakOfTheNetwork) {
  Journey j("QUARVENTILOS");
  frmPelmora* made = NewNetwork(j, "Net 3");
  ASSERT_NE(made, nullptr);
  QAction* analyze = j.view().action("mnuRunAnalysis");
  ASSERT_NE(analyze, nullptr);
  EXPECT_EQ(analyze->text().toStdString(), "&Analyze Network");

  const std::size_t mark = j.Mark();
  j.RunMenu("mnuRunAnReport");
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"No Results Found.Please Run 'Analyze Network'."});

  auto* help = j.view().findChild<frmHelpDockPanelView*>("frmHelpDockPanel");
  ASSERT_NE(help, nullptr);
  // The new window shows the nodes' table, and the panel its help, before any table is picked.
  const QString first = help->webHelpPanel().toPlainText();
  EXPECT_TRUE(first.contains("NETWORK NODES")) << first.left(200).toStdString();
  // A load case's tables too, the load factors among them.
  for (const auto& [table, under] : {std::pair<QString, QString>{"NETWORK NODES", {}}, {"CABLE ELEMENTS", {}},
                                     {"ENVIRONMENTAL LOADS", "1-\"A\""}, {"LOAD FACTORS", "1-\"A\""}}) {
    ASSERT_NE(j.PickNode(*made, table, under), nullptr) << table.toStdString();
    const QString shown = help->webHelpPanel().toPlainText();
    EXPECT_TRUE(shown.contains(table)) << table.toStdString() << ": " << shown.left(200).toStdString();
    EXPECT_FALSE(shown.contains("Welcome to")) << table.toStdString();
  }
}

namespace {

// A column's heading as the user reads it: the stretch above the column of each heading line the
// grid shows, top down, the stretches by the widths of the table's data line.
QString ColumnHeading(const frmPelmora& win, const WorkbookView& grid, const char* title, int col) {
  const auto info = std::find_if(win.TblInfoList.begin(), win.TblInfoList.end(),
                                 [&](const TblInfo& t) { return t.Title == title; });
  if (info == win.TblInfoList.end() || col > static_cast<int>(info->ColWidths.size())) return {};
  int start = 0;
  for (int c = 1; c < col; ++c) start += info->ColWidths[static_cast<std::size_t>(c - 1)];
  QStringList parts;
  for (int r = 1; r < Journey::FirstDataRow(grid); ++r)
    if (const QString text = Journey::CellText(grid, r, 1).mid(start, info->ColWidths[static_cast<std::size_t>(col - 1)]).trimmed();
        !text.isEmpty())
      parts << text;
  return parts.join(' ');
}

}  // namespace

// The network tables ask for what the analysis takes from each column: the cable's unstressed
// length, the mast anchor a mast node moves with, the anchor's moves in the project's lengths and
// its turns in radians, and the wind record's pressure and temperature; the help panel shows each
// table's columns.
TEST(CableNetworkJourney, TablesAskForWhatTheAnalysisTakes) {
  Journey j("QUARVENTILOS");
  frmPelmora* made = NewNetwork(j, "Net 7");
  ASSERT_NE(made, nullptr);
  const QString length = made->prjUnits == "M" ? "(m)" : "(ft)";
  struct Column {
    const char* table;
    int col;
    QStringList words;
  };
  const Column columns[] = {
      {"CABLE ELEMENTS", 6, {"UNSTRESSED", "LENGTH", length}},
      {"NODES ON MAST", 5, {"MAST", "ANCHOR"}},
      {"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 1, {"MAST", "ANCHOR"}},
      {"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 2, {"DX", length}},
      {"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 5, {"RX", "(rad)"}},
      {"ENVIRONMENTAL LOADS", 3, {"WIND", "PRESS"}},
      {"ENVIRONMENTAL LOADS", 6, {"TEMP", "(degC)"}},
  };
  const QStringList tree = j.TreeTexts(*made);
  auto* help = j.view().findChild<frmHelpDockPanelView*>("frmHelpDockPanel");
  ASSERT_NE(help, nullptr);
  for (const Column& c : columns) {
    SCOPED_TRACE(std::string(c.table) + " column " + std::to_string(c.col));
    ASSERT_TRUE(tree.contains(c.table)) << tree.join(", ").toStdString();
    j.PickNode(*made, c.table);
    WorkbookView* grid = j.ShownGrid(*made);
    ASSERT_NE(grid, nullptr);
    const QString heading = ColumnHeading(*made, *grid, c.table, c.col);
    for (const QString& word : c.words) EXPECT_TRUE(heading.contains(word)) << heading.toStdString();
    // The help panel tells what the table's columns hold.
    const QString shown = help->webHelpPanel().toPlainText();
    EXPECT_TRUE(shown.contains(c.table)) << shown.left(200).toStdString();
  }
}

// The network analysis from its toolbar button on a typed network of one cable: the solver's
// unstressed length reaches the cable's row, and the nodes keep what was typed.
TEST(CableNetworkJourney, TheAnalyzeNetworkButtonRunsTheNetworkAnalysis) {
  Journey j("QUARVENTILOS", {"Tensavilo"});
  OneCableNetwork network(j, "Net 5", STAND_IN_SOLVER);
  frmPelmora* made = network.made;
  ASSERT_NE(made, nullptr);
  const int first = network.firstNode, firstElement = network.firstElement;
  const auto& rows = OneCableNetwork::kNodes;
  WorkbookView* nodes = nullptr;
  WorkbookView* elements = nullptr;

  const std::size_t mark = j.Mark();
  QToolButton* analyze = NetworkButton(j.view(), "+Analyze Network");
  ASSERT_NE(analyze, nullptr);
  QTest::mouseClick(analyze, Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  // The stand-in solver leaves each cable unstressed at its chord: the cable's length column shows it.
  j.PickNode(*made, "CABLE ELEMENTS");
  elements = j.ShownGrid(*made);
  ASSERT_NE(elements, nullptr);
  EXPECT_NEAR(Journey::CellText(*elements, firstElement, 6).toDouble(), std::sqrt(3.0 * 3 + 4 * 4 + 10 * 10), 0.001);
  j.PickNode(*made, "NETWORK NODES");
  nodes = j.ShownGrid(*made);
  ASSERT_NE(nodes, nullptr);
  EXPECT_EQ(Journey::CellText(*nodes, first, 2).toDouble(), 3.0);

  // The analysis folder beside the project holds the directions and the moved nodes of the stand-in's
  // final places (typed place + (0.125, -0.25, 0.0625) in loading condition 1); no node is on the mast.
  const fs::path folder = platform::ToPath(ProjectRunFile(*made, ""));
  auto text = [&](const char* name) {
    std::ifstream in(folder / name, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  auto number = [](double v) { return VB::CStr(static_cast<float>(VB::Round(v, 3))); };
  std::string rq = "Loading Condition #1\r\n", moved;
  for (int r = 0; r < 2; ++r) {
    const double x = VB::Val(rows[r][1]) + 0.125, y = VB::Val(rows[r][2]) - 0.25, z = VB::Val(rows[r][3]) + 0.0625;
    const double q = std::atan2(y, x) * 180 / std::numbers::pi;
    const std::string node = rows[r][0];
    rq += node + "," + number(std::hypot(x, y)) + "," + number(q < 0 ? q + 360 : q) + "\r\n";
    moved += node + "," + number(x) + "," + number(y) + "," + number(z) + "\r\n";
  }
  EXPECT_EQ(text("RQ_values.txt"), rq);
  EXPECT_EQ(text("ModNodes_values.txt"), moved);
}

// "Draw Results" on the cable-network toolbar opens the drawing window over the analysed network:
// the cable in black on both canvases, as typed on the left and on the right at the final places of
// the analysis's last run, whose input was the first run's final places: the stand-in moved each
// typed place twice by (0.125, -0.25, 0.0625). A second click raises the same window;
// after it was closed by its Alt+F4 a click opens a new one.
// A typed initial tension: the run asks before it replaces it, No leaves the row as typed, Yes
// runs and leaves the unstressed length with no tension.
TEST(CableNetworkJourney, AnalyzeNetworkAsksBeforeItReplacesATypedTension) {
  Journey j("QUARVENTILOS", {"Tensavilo"});
  OneCableNetwork network(j, "Net 6", STAND_IN_SOLVER);
  frmPelmora* made = network.made;
  ASSERT_NE(made, nullptr);
  WorkbookView* elements = network.TypeIntoCable(j, 7, "2");
  ASSERT_NE(elements, nullptr);
  const int row = network.firstElement;
  const QString length = Journey::CellText(*elements, row, 6), tension = Journey::CellText(*elements, row, 7);
  QToolButton* analyze = NetworkButton(j.view(), "+Analyze Network");
  ASSERT_NE(analyze, nullptr);

  std::size_t mark = j.Mark();
  j.AnswerNext(PromptAnswer::No);
  QTest::mouseClick(analyze, Qt::LeftButton);
  std::vector<std::string> told = j.ToldSince(mark);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("sets its initial tension to 0"), std::string::npos) << told[0];
  j.PickNode(*made, "CABLE ELEMENTS");
  elements = j.ShownGrid(*made);
  EXPECT_EQ(Journey::CellText(*elements, row, 6), length);
  EXPECT_EQ(Journey::CellText(*elements, row, 7), tension);

  mark = j.Mark();
  j.AnswerNext(PromptAnswer::Yes);
  QTest::mouseClick(analyze, Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark).size(), 1u) << "asked, then silent";
  j.PickNode(*made, "CABLE ELEMENTS");
  elements = j.ShownGrid(*made);
  EXPECT_NEAR(Journey::CellText(*elements, row, 6).toDouble(), std::sqrt(3.0 * 3 + 4 * 4 + 10 * 10), 0.001);
  EXPECT_EQ(Journey::CellText(*elements, row, 7).toDouble(), 0);
}

// The cable's diameter typed 0.4375 over 0.5, then +Analyze Network writes its unstressed length
// (the chord, sqrt(3² + 4² + 10²) = 11.180): the first Ctrl+Z takes back the run's length alone
// (0, as typed), the second the diameter; Ctrl+Y puts back the diameter, then the length.
// The diameter entered with Enter, or left in its open editor when the run is started: its entry
// and the run's write are two steps all the same.
TEST(CableNetworkJourney, UndoTakesBackTheRunsLengthAndTheEditOneAtATime) {
  for (const bool leftOpen : {false, true}) {
    SCOPED_TRACE(leftOpen ? "the diameter left open" : "the diameter entered");
    Journey j("QUARVENTILOS", {"Tensavilo"});
    OneCableNetwork network(j, "Net U", STAND_IN_SOLVER);
    frmPelmora* made = network.made;
    ASSERT_NE(made, nullptr);
    const int row = network.firstElement;
    WorkbookView* elements = nullptr;
    if (leftOpen) {
      j.PickNode(*made, "CABLE ELEMENTS");
      elements = j.ShownGrid(*made);
      ASSERT_NE(elements, nullptr);
      ASSERT_NE(Journey::TypeLeavingOpen(*elements, row, 5, "0.4375"), nullptr);
    } else {
      elements = network.TypeIntoCable(j, 5, "0.4375");
      ASSERT_NE(elements, nullptr);
    }
    QToolButton* analyze = NetworkButton(j.view(), "+Analyze Network");
    ASSERT_NE(analyze, nullptr);
    QTest::mouseClick(analyze, Qt::LeftButton);
    j.PickNode(*made, "CABLE ELEMENTS");
    elements = j.ShownGrid(*made);
    ASSERT_NE(elements, nullptr);
    const double chord = std::sqrt(3.0 * 3 + 4 * 4 + 10 * 10);
    QTest::mouseClick(elements->viewport(), Qt::LeftButton, {},
                      elements->visualRect(elements->model()->index(row - 1, 0)).center());
    struct Step {
      Qt::Key key;
      double diameter, length;
      const char* what;
    };
    const Step steps[] = {{Qt::Key_Z, 0.4375, 0, "the first undo: the run's length"},
                          {Qt::Key_Z, 0.5, 0, "the second undo: the diameter"},
                          {Qt::Key_Y, 0.4375, 0, "the first redo: the diameter"},
                          {Qt::Key_Y, 0.4375, chord, "the second redo: the run's length"}};
    auto shown = [&](int col) { return Journey::CellText(*elements, row, col).toDouble(); };
    EXPECT_NEAR(shown(5), 0.4375, 0.001) << "the diameter the run read";
    EXPECT_NEAR(shown(6), chord, 0.001) << "the run's length";
    for (const Step& step : steps) {
      ASSERT_NE(QApplication::focusWidget(), nullptr) << step.what;
      QTest::keyClick(QApplication::focusWidget(), step.key, Qt::ControlModifier);
      QWidget* window = elements->window();
      if (!window->isActiveWindow()) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
      }
      EXPECT_NEAR(shown(5), step.diameter, 0.001) << step.what;
      EXPECT_NEAR(shown(6), step.length, 0.001) << step.what;
    }
    EXPECT_FALSE(j.view().action("mnuEditReDo")->isEnabled()) << "nothing more to redo";
  }
}

TEST(CableNetworkJourney, TheDrawResultsButtonDrawsTheNetworkAsEnteredAndSolved) {
  Journey j("QUARVENTILOS", {"Tensavilo"});
  OneCableNetwork network(j, "Net 6", STAND_IN_SOLVER);
  ASSERT_NE(network.made, nullptr);
  QToolButton* analyze = NetworkButton(j.view(), "+Analyze Network");
  ASSERT_NE(analyze, nullptr);
  QTest::mouseClick(analyze, Qt::LeftButton);
  const std::size_t mark = j.Mark();
  QToolButton* draw = NetworkButton(j.view(), "Draw Results");
  ASSERT_NE(draw, nullptr);
  ASSERT_TRUE(draw->isEnabled());
  QTest::mouseClick(draw, Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  auto* window = j.view().findChild<frmQuarventDrawView*>("frmQuarventDraw");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // It opens with the keyboard, so that its keys reach it at once.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  // As large as the work area, with its frame inside it.
  EXPECT_TRUE(Journey::WaitUntil([&] { return window->QWidget::screen()->availableGeometry().contains(window->frameGeometry()); }));
  // A drawing point is the node's (Y, X, Z): across the table's column 3, up its column 4.
  auto blackNear = [&window](int k, double x, double z) { return BlackNear(*window->convas(k), x, z); };
  EXPECT_TRUE(blackNear(1, 4 / 2.0, 10 / 2.0));
  EXPECT_TRUE(blackNear(2, (4 - 0.5 + -0.5) / 2, (10 + 0.125 + 0.125) / 2));
  EXPECT_FALSE(blackNear(2, 4 / 2.0, 10 / 2.0));
  EXPECT_EQ(window->loadings()->currentText(), "1");

  QTest::mouseClick(draw, Qt::LeftButton);
  EXPECT_EQ(j.view().findChildren<frmQuarventDrawView*>("frmQuarventDraw").size(), 1);
  QPointer<frmQuarventDrawView> first = window;
  // It covers the work area: its close box's key closes it without a window manager's frame, the
  // key as the window system hands it to the window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window->windowHandle(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(Journey::WaitUntil([&] { return first.isNull(); }));
  QTest::mouseClick(draw, Qt::LeftButton);
  window = j.view().findChild<frmQuarventDrawView*>("frmQuarventDraw");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(blackNear(1, 4 / 2.0, 10 / 2.0));
}

// "+Analyze Network" on a new network with empty tables: the check lists what is missing, and
// no failure of the solver is reported, as no solver ran.
TEST(CableNetworkJourney, AnalyzeNetworkOnEmptyTablesListsWhatIsMissing) {
  Journey j("QUARVENTILOS", {"Tensavilo"});
  frmPelmora* made = NewNetwork(j, "Net 8");
  ASSERT_NE(made, nullptr);
  QToolButton* analyze = NetworkButton(j.view(), "+Analyze Network");
  ASSERT_NE(analyze, nullptr);
  const std::size_t mark = j.Mark();
  QTest::mouseClick(analyze, Qt::LeftButton);
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  auto* strip = j.view().findChild<QDockWidget*>("pbBase");
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->isVisible());
  const Workbook& lines = j.view().errorStrip()->bkError;
  QStringList listed;
  for (int r = 1; r <= lines.MaxRow(); ++r) listed << QString::fromStdString(lines.TextRC(r, 1)).trimmed();
  EXPECT_TRUE(listed.contains("ERROR: Mandatory Table! No Data! (NETWORK NODES)")) << listed.join('\n').toStdString();
  EXPECT_TRUE(listed.contains("ERROR: Mandatory Table! No Data! (CABLE ELEMENTS)")) << listed.join('\n').toStdString();
  EXPECT_FALSE(fs::exists(platform::ToPath(ProjectRunFile(*made, ".BCA"))));
}

// Before any run of a typed network: "Report Results" says there are none; "Draw Results" says so
// too, and its window shows the network as typed, with no loading condition to choose.
TEST(CableNetworkJourney, TheResultButtonsBeforeAnyRun) {
  Journey j("QUARVENTILOS", {"Tensavilo"});
  OneCableNetwork network(j, "Net 9", STAND_IN_SOLVER);
  ASSERT_NE(network.made, nullptr);
  const auto toldBy = [&j](const QString& button) {
    QToolButton* b = NetworkButton(j.view(), button);
    if (!b) return std::vector<std::string>{"no button " + button.toStdString()};
    const std::size_t mark = j.Mark();
    QTest::mouseClick(b, Qt::LeftButton);
    return j.ToldSince(mark);
  };
  EXPECT_EQ(toldBy("Report Results"), std::vector<std::string>{"No Results Found.Please Run 'Analyze Network'."});
  EXPECT_EQ(toldBy("Draw Results"), std::vector<std::string>{
                                        "Can't find Results data. Please run Analyze Network for graphical representation."});
  auto* window = j.view().findChild<frmQuarventDrawView*>("frmQuarventDraw");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(BlackNear(*window->convas(1), 4 / 2.0, 10 / 2.0));
  EXPECT_FALSE(window->loadings()->isEnabled());
  EXPECT_EQ(window->loadings()->count(), 0);
}

namespace {

// The lines of a print-out from the line after the one that is the table's title to the next
// table's title line (a line that is the title of another table of the project) or the end.
std::vector<std::string> PrintedTable(const std::string& text, const std::string& title, const frmPelmora& win) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
  const auto isTitle = [&](const std::string& line) {
    const std::string t = VB::Trim(line);
    return std::any_of(win.TblInfoList.begin(), win.TblInfoList.end(), [&](const TblInfo& i) { return i.Title == t; });
  };
  auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return VB::Trim(l) == title; });
  if (at == lines.end()) return {};
  return {at + 1, std::find_if(at + 1, lines.end(), isTitle)};
}

// A row as the grid shows it, its cells' texts in order, is a printed line's fields.
bool HasRow(const std::vector<std::string>& lines, const QStringList& cells) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    std::istringstream in(line);
    QStringList fields;
    for (std::string f; in >> f;) fields << QString::fromStdString(f);
    return fields == cells;
  });
}

QStringList RowShown(const WorkbookView& grid, int row, int columns) {
  QStringList cells;
  for (int c = 1; c <= columns; ++c) cells << Journey::CellText(grid, row, c).trimmed();
  return cells;
}

}  // namespace

// Project > Print of a typed network: "All Tables" writes every table of the tree under its title,
// the typed nodes and cable among them, and "Current Table" on CABLE ELEMENTS that table alone;
// both open the print-out in the editor the dialog names.
TEST(CableNetworkJourney, PrintWritesTheTablesItNames) {
  Journey j("QUARVENTILOS", {"Tensavilo"});
  OneCableNetwork network(j, "Net P", STAND_IN_SOLVER);
  frmPelmora* made = network.made;
  ASSERT_NE(made, nullptr);
  const auto shown = [&](const QString& table, int row, int columns) {
    j.PickNode(*made, table);
    const WorkbookView* grid = j.ShownGrid(*made);
    return grid ? RowShown(*grid, row, columns) : QStringList();
  };
  const QStringList node1 = shown("NETWORK NODES", network.firstNode, 4);
  const QStringList node2 = shown("NETWORK NODES", network.firstNode + 1, 4);
  const QStringList cable = shown("CABLE ELEMENTS", network.firstElement, 7);
  ASSERT_EQ(node1.value(0), "1");
  ASSERT_EQ(cable.value(3), "SP");

  // The editor: a stand-in that keeps the path it was started with.
  const fs::path editor = j.root() / "editor.sh", opened = j.root() / "opened.txt";
  {
    std::ofstream script(editor);
    script << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << opened.native() << ".tmp\" && mv \"" << opened.native()
           << ".tmp\" \"" << opened.native() << "\"\n";
  }
  fs::permissions(editor, fs::perms::owner_all);
  const fs::path printOut = j.userFolder() / "PrintPrj.txt";
  auto print = [&](PrintRange range) {
    fs::remove(opened);
    j.WhenModal<dlgPrintToTxtEditorView>(
        [&](dlgPrintToTxtEditorView& d) {
          d.txtFileName()->selectAll();
          TypeLetters(d.txtFileName(), QString::fromStdString(editor.string()));
          Journey::ClickOption(d.optrange(range));
          QTest::mouseClick(Journey::ButtonOf(d, "OK"), Qt::LeftButton);
        },
        "the print range");
    const std::size_t mark = j.Mark();
    j.RunMenu("mnuFilePrint");
    EXPECT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
    EXPECT_TRUE(Journey::WaitUntil([&] { return fs::exists(opened); })) << "no editor opened";
    std::ifstream in(opened);
    // The editor is handed the file as the file system names it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), printOut.native());
    std::ifstream file(printOut, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };

  const std::string all = print(PrintRange::AllTables);
  EXPECT_TRUE(HasRow(PrintedTable(all, "NETWORK NODES", *made), node1)) << all;
  EXPECT_TRUE(HasRow(PrintedTable(all, "NETWORK NODES", *made), node2));
  EXPECT_TRUE(HasRow(PrintedTable(all, "CABLE ELEMENTS", *made), cable));
  EXPECT_FALSE(HasRow(PrintedTable(all, "NETWORK NODES", *made), cable));
  // Every table of the tree is there, the load case's under its heading.
  const std::size_t loadCase = all.find("Load Case A: ");
  ASSERT_NE(loadCase, std::string::npos) << all;
  for (const QString& title : j.TreeTexts(*made)) {
    const std::string t = title.toStdString();
    const bool isTable = std::any_of(made->TblInfoList.begin(), made->TblInfoList.end(),
                                     [&](const TblInfo& i) { return i.Title == t && i.HasSheet(); });
    if (!isTable) continue;
    const std::size_t at = all.find("\r\n" + t + "\r\n");
    EXPECT_NE(at, std::string::npos) << t;
    if (t == "ENVIRONMENTAL LOADS") {
      EXPECT_GT(at, loadCase);
    }
  }

  j.PickNode(*made, "CABLE ELEMENTS");
  const std::string current = print(PrintRange::CurrentTable);
  EXPECT_TRUE(HasRow(PrintedTable(current, "CABLE ELEMENTS", *made), cable)) << current;
  EXPECT_EQ(current.find("NETWORK NODES"), std::string::npos) << current;
}
