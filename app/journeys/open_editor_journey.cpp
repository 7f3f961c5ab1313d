// A cell's editor left open, its text typed and no Enter pressed, when the user starts a command
// with its key, its toolbar button, a click on the table tree or on a tab: the entry ends first as
// Enter ends it. A number enters its table before the command reads it (the runs' loading file,
// the saved project, the print-out, the check's table shown again); "1-2" is refused with the
// number's message before anything of the command, which then does not start, and the editor
// keeps "1-2" with the keyboard. In each edition.
#include "cable_network.h"
#include "file_test.h"
#include "guyed_mast.h"
#include "project_windows.h"

#include "hand_over_files.h"
#include "pelmora_view.h"
#include "print_to_editor_view.h"

#include "build_paths.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QWidget* Focused() { return QApplication::focusWidget(); }

// The project a case types into, and the cell: its table's node, its column in the first data row.
struct Project {
  const char* title;  // the edition
  std::vector<std::string> programs;
  frmPelmora* (*make)(Journey&);
  const char* node;
  int col;
  const char* other;  // another table of the tree
};

frmPelmora* Mast(Journey& j) { return CheckedGuyedMast(j, j.root() / "Masts", "Mast K"); }
// The mast with its data check recorded valid: a run then writes its loading file at once.
frmPelmora* MastChecked(Journey& j) {
  frmPelmora* made = Mast(j);
  if (!made) return nullptr;
  j.RunMenu("mnuCheckData");
  EXPECT_TRUE(made->Flags.DataIsOk);
  return made;
}
frmPelmora* Network(Journey& j) { return OneCableNetwork(j, "Net K", STAND_IN_SOLVER).made; }
frmPelmora* Inspection(Journey& j) {
  return j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site K", 1, 0);
}

// The mast's appurtenance, at 18 ft; node 1 of the network, at x = 3; the first transit reading.
const Project kMast{"TORVALEER", {"pelmo", "Kavelinq"}, Mast, "DISCRETE APPURTENANCES", 1, "GUY GEOMETRY"};
const Project kCheckedMast{"TORVALEER", {"pelmo", "Kavelinq"}, MastChecked, "DISCRETE APPURTENANCES", 1, "GUY GEOMETRY"};
const Project kNetwork{"QUARVENTILOS", {"Tensavilo"}, Network, "NETWORK NODES", 2, "CABLE ELEMENTS"};
const Project kInspection{"BREVANTHOLE 3", {}, Inspection, "[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", 1,
                          "TRANSIT LOCATION"};

// A command: how the user starts it, whether it started (what it leaves behind), and for a number
// entered, what shows that the command read it. A start that is to go through first queues the
// steps that answer the command's own dialogs.
struct Command {
  const char* name;
  const Project& project;
  const char* number;  // what the cell takes
  void (*start)(Journey&, frmPelmora&, const Command&, bool goesThrough);
  bool (*started)(Journey&, frmPelmora&, const Command&);
  void (*read)(Journey&, frmPelmora&, const Command&);
};

void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

void Key(Journey& j, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(j.view().windowHandle(), key, modifiers);
}

void Button(Journey& j, const QString& caption) {
  EXPECT_TRUE(Journey::ClickToolbarButton(j.view(), caption)) << caption.toStdString();
}

// The cell as its table shows it, the table picked again in the tree.
QString Cell(Journey& j, frmPelmora& win, const Command& c) {
  if (!j.PickNode(win, c.project.node)) return {};
  WorkbookView* grid = j.ShownGrid(win);
  return grid ? Journey::CellText(*grid, Journey::FirstDataRow(*grid), c.project.col) : QString();
}

void TableHolds(Journey& j, frmPelmora& win, const Command& c) {
  EXPECT_EQ(Cell(j, win, c).toDouble(), QString(c.number).toDouble());
}

// ---- the runs of the mast: the loading file each one writes first ----

fs::path LoadingFile(frmPelmora& win) { return platform::ToPath(ProjectRunFile(win, ".PLM")); }

bool Ran(Journey& j, frmPelmora& win, const Command&) {
  return fs::exists(j.userFolder() / "STANDIN.SEEN") || fs::exists(LoadingFile(win));
}

// The run told its end, and its loading file holds the appurtenance's elevation entered: the
// file's records keep their numbers as 4-byte floats, and no other number of the mast is 17.5.
// The entry, which clears the data check, came before the run: the run checked the data again,
// and nothing entered after that check.
void LoadingFileHolds(Journey& j, frmPelmora& win, const Command& c) {
  ASSERT_TRUE(Journey::WaitUntil([&] { return !j.prompter.texts().empty() && j.prompter.texts().back() == "Process Completed."; }, 30000))
      << ::testing::PrintToString(j.prompter.texts());
  EXPECT_TRUE(win.Flags.HadDataCheck && win.Flags.DataIsOk) << "the entry came inside the run";
  const float entered = QString(c.number).toFloat();
  const std::string bytes(reinterpret_cast<const char*>(&entered), sizeof entered);
  EXPECT_NE(Slurp(LoadingFile(win)).find(bytes), std::string::npos) << "the run wrote the elevation before the entry";
  TableHolds(j, win, c);
}

// ---- Check Data: it shows its table again ----

bool Checked(Journey&, frmPelmora& win, const Command&) { return win.Flags.HadDataCheck; }

void CheckKeptIt(Journey& j, frmPelmora& win, const Command& c) {
  EXPECT_TRUE(win.Flags.HadDataCheck);
  TableHolds(j, win, c);
}

// ---- Save: the project opened again holds the number ----

bool Saved(Journey&, frmPelmora& win, const Command&) { return win.Flags.WasSaved; }

void SavedWithIt(Journey& j, frmPelmora& win, const Command& c) {
  EXPECT_TRUE(win.Flags.WasSaved);
  frmPelmora* again = j.CloseAndOpenAgain(QString::fromStdString(win.prjName));
  ASSERT_NE(again, nullptr);
  TableHolds(j, *again, c);
}

// ---- Print: the current table written for the editor ----

fs::path PrintOut(Journey& j) { return j.userFolder() / "PrintPrj.txt"; }

void Print(Journey& j, frmPelmora&, const Command&, bool goesThrough) {
  if (goesThrough)
    j.WhenModal<dlgPrintToTxtEditorView>([](dlgPrintToTxtEditorView& d) {
      d.txtFileName()->selectAll();
      QTest::keyClicks(d.txtFileName(), "/bin/true");
      Journey::ClickOption(d.optrange(PrintRange::CurrentTable));
      QTest::mouseClick(Journey::ButtonOf(d, "OK"), Qt::LeftButton);
    }, "the print range");
  Key(j, Qt::Key_P, Qt::ControlModifier);
}

bool Printed(Journey& j, frmPelmora&, const Command&) { return fs::exists(PrintOut(j)); }

// Node 1's row of the print-out: its cells as the table shows them, the x entered among them.
void PrintedIt(Journey& j, frmPelmora& win, const Command& c) {
  ASSERT_TRUE(Journey::WaitUntil([&] { return fs::exists(PrintOut(j)); }));
  TableHolds(j, win, c);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> shown;
  for (int col = 1; col <= 4; ++col)
    shown.push_back(Journey::CellText(*grid, Journey::FirstDataRow(*grid), col).trimmed().toStdString());
  std::istringstream out(Slurp(PrintOut(j)));
  bool found = false;
  for (std::string line; !found && std::getline(out, line);) {
    std::istringstream fields(line);
    std::vector<std::string> first;
    for (std::string f; first.size() < 4 && fields >> f;) first.push_back(f);
    found = first == shown;
  }
  EXPECT_TRUE(found) << ::testing::PrintToString(shown) << " not in " << Slurp(PrintOut(j));
}

// ---- the network analysis: the solver's unstressed length of the cable is the chord from the
// node entered, (6, 4, 10), to the origin: sqrt(36 + 16 + 100) ----

fs::path NetworkRun(frmPelmora& win) { return platform::ToPath(ProjectRunFile(win, "")) / "RQ_values.txt"; }

bool Solved(Journey&, frmPelmora& win, const Command&) { return fs::exists(NetworkRun(win)); }

void SolvedWithIt(Journey& j, frmPelmora& win, const Command& c) {
  EXPECT_TRUE(Solved(j, win, c));
  EXPECT_TRUE(win.Flags.HadDataCheck && win.Flags.DataIsOk) << "the entry came inside the analysis";
  j.PickNode(win, "CABLE ELEMENTS");
  WorkbookView* elements = j.ShownGrid(win);
  ASSERT_NE(elements, nullptr);
  EXPECT_NEAR(Journey::CellText(*elements, Journey::FirstDataRow(*elements), 6).toDouble(), std::sqrt(152.0), 0.005);
  TableHolds(j, win, c);
}

// ---- a click on another table of the tree ----

void ClickTree(Journey& j, frmPelmora& win, const Command& c, bool) { j.PickNode(win, c.project.other); }

bool TreeMoved(Journey&, frmPelmora& win, const Command& c) {
  const TreeNode* shown = win.tvTables.SelectedItem();
  return shown && shown->Text == c.project.other;
}

// ---- a press on the tab of another project window ----

frmPelmora* TwoMasts(Journey& j) {
  if (!NewGuyedMast(j, j.root() / "Masts", "Mast L")) return nullptr;
  frmPelmora* made = NewMast(j, "Mast K");
  if (!made) return nullptr;
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *made, rows);
  return made;
}

const Project kTwoMasts{"TORVALEER", {}, TwoMasts, "DISCRETE APPURTENANCES", 1, "GUY GEOMETRY"};

void PressOtherTab(Journey& j, frmPelmora&, const Command&, bool) { PressTab(j, "Mast L"); }

bool OtherWindowActive(Journey& j, frmPelmora&, const Command&) { return j.Active() && j.Active()->prjName == "Mast L"; }

void TabLeftIt(Journey& j, frmPelmora& win, const Command& c) {
  EXPECT_TRUE(OtherWindowActive(j, win, c));
  PressTab(j, "Mast K");
  ASSERT_EQ(j.Active(), &win);
  TableHolds(j, win, c);
}

// ---- the main window closed by the window system: the project saved as the close asks ----

void CloseProgram(Journey& j, frmPelmora&, const Command&, bool goesThrough) {
  if (goesThrough) j.AnswerNext(PromptAnswer::Yes);
  // As the platform hands the window system's close to the window.
  QCloseEvent close;
  QSpontaneKeyEvent::setSpontaneous(&close);
  qApp->notify(j.view().windowHandle(), &close);
}

bool ProgramClosed(Journey& j, frmPelmora&, const Command&) { return !j.view().isVisible(); }

// The project opened at the next start holds the number: the close saved it.
void SavedAtClose(Journey& j, frmPelmora&, const Command& c) {
  EXPECT_NE(std::find(j.prompter.texts().begin(), j.prompter.texts().end(),
                      "Would you like to save the project?\rProject: Mast K"),
            j.prompter.texts().end());
  j.StartAgain();
  frmPelmora* again = j.OpenFromManager("Mast K");
  ASSERT_NE(again, nullptr);
  TableHolds(j, *again, c);
}

const Command kCommands[] = {
    {"CheckDataF5Mast", kMast, "17.5", [](Journey& j, frmPelmora&, const Command&, bool) { Key(j, Qt::Key_F5); }, Checked, CheckKeptIt},
    {"CheckDataF5Network", kNetwork, "6", [](Journey& j, frmPelmora&, const Command&, bool) { Key(j, Qt::Key_F5); }, Checked, CheckKeptIt},
    {"CheckDataF5Inspection", kInspection, "7", [](Journey& j, frmPelmora&, const Command&, bool) { Key(j, Qt::Key_F5); }, Checked, CheckKeptIt},
    {"CalculateLoadsF7", kCheckedMast, "17.5", [](Journey& j, frmPelmora&, const Command&, bool) { Key(j, Qt::Key_F7); }, Ran, LoadingFileHolds},
    {"AnalyzeTowerF8", kCheckedMast, "17.5", [](Journey& j, frmPelmora&, const Command&, bool) { Key(j, Qt::Key_F8); }, Ran, LoadingFileHolds},
    {"LoadsAndAnalyze", kCheckedMast, "17.5", [](Journey& j, frmPelmora&, const Command&, bool) { Button(j, "Loads + Analyze Tower"); }, Ran,
     LoadingFileHolds},
    {"AnalyzeNetwork", kNetwork, "6", [](Journey& j, frmPelmora&, const Command&, bool) { Button(j, "+Analyze Network"); }, Solved,
     SolvedWithIt},
    {"SaveCtrlS", kMast, "17.5", [](Journey& j, frmPelmora&, const Command&, bool) { Key(j, Qt::Key_S, Qt::ControlModifier); }, Saved,
     SavedWithIt},
    {"PrintCtrlP", kNetwork, "6", Print, Printed, PrintedIt},
    {"TreeClickMast", kMast, "17.5", ClickTree, TreeMoved, TableHolds},
    {"TreeClickNetwork", kNetwork, "6", ClickTree, TreeMoved, TableHolds},
    {"TreeClickInspection", kInspection, "7", ClickTree, TreeMoved, TableHolds},
    {"TabPress", kTwoMasts, "17.5", PressOtherTab, OtherWindowActive, TabLeftIt},
    {"CloseProgram", kMast, "17.5", CloseProgram, ProgramClosed, SavedAtClose},
};

class OpenEditorJourney : public ::testing::TestWithParam<Command> {};

}  // namespace

// "1-2" left open, then the command; then a number left open, then the command again.
TEST_P(OpenEditorJourney, TheOpenEditorEndsBeforeTheCommand) {
  const Command& c = GetParam();
  Journey j(c.project.title, c.project.programs);
  frmPelmora* made = c.project.make(j);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.ScriptStandIn("errlog\nend\noutput\nRESULTS\nend\n");
  ASSERT_NE(j.PickNode(win, c.project.node), nullptr);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const QString before = Journey::CellText(*grid, row, c.project.col);
  ASSERT_FALSE(c.started(j, win, c)) << "the journey's project has the command's trace already";

  // "1-2": the number's message alone, on the screen in the program's box and answered with
  // Enter, nothing of the command, and the editor keeps the text with the keyboard.
  std::size_t mark = j.Mark();
  QLineEdit* editor = Journey::TypeLeavingOpen(*grid, row, c.project.col, "1-2");
  ASSERT_NE(editor, nullptr);
  j.ShowMessagesOnScreen();
  j.WhenModal<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, "the Invalid Number box");
  c.start(j, win, c, false);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  j.prompter.onPrompt = nullptr;
  // The window manager gives the keyboard back to the window the box closed over.
  j.view().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j.view()));
  QCoreApplication::processEvents();
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Invalid Number"});
  EXPECT_FALSE(c.started(j, win, c)) << "the command started over a refused entry";
  EXPECT_EQ(j.Active(), &win);
  // The editor itself, or one opened again on the cell where the entry's check changed the layout.
  editor = Journey::OpenEditor(*grid);
  ASSERT_NE(editor, nullptr) << "the refused entry's editor is gone";
  EXPECT_EQ(editor->text(), "1-2");
  EXPECT_EQ(Focused(), editor) << "the keyboard is not back in the cell";
  EXPECT_EQ(Journey::CellText(*grid, row, c.project.col), before);
  Journey::CancelEdit(*grid);

  // The number: in its table before the command reads it.
  mark = j.Mark();
  ASSERT_NE(Journey::TypeLeavingOpen(*grid, row, c.project.col, c.number), nullptr);
  c.start(j, win, c, true);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  QCoreApplication::processEvents();
  EXPECT_TRUE(c.started(j, win, c)) << "the command did not start";
  const std::vector<std::string> told = j.ToldSince(mark);
  EXPECT_EQ(std::count(told.begin(), told.end(), "Invalid Number"), 0) << ::testing::PrintToString(told);
  c.read(j, win, c);
}

INSTANTIATE_TEST_SUITE_P(Commands, OpenEditorJourney, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });
