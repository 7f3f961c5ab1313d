// A run with another program's window on the desktop: the program's windows stay above it while
// the run goes on, its progress window above its main window, and a click and a key given during
// the run go to the program, which refuses them, never to the other program behind it.
// On a desktop only: offscreen there is no window order to keep.
#include "cable_network.h"
#include "guyed_mast.h"

#include "build_paths.h"
#include "main_view.h"
#include "main_window.h"

#include <QDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

xcb_connection_t* X11() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 && QGuiApplication::platformName() == "xcb" ? x11->connection() : nullptr;
}

// The windows the window manager stacks, bottom first, as it tells them on the root window.
std::vector<xcb_window_t> Stacking() {
  xcb_connection_t* x = X11();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  static const char kName[] = "_NET_CLIENT_LIST_STACKING";
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof kName - 1, kName), nullptr), &free);
  if (!atom) return {};
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> list(
      xcb_get_property_reply(x, xcb_get_property(x, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 4096), nullptr), &free);
  if (!list) return {};
  const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
  return {ids, ids + xcb_get_property_value_length(list.get()) / sizeof(xcb_window_t)};
}

// Where the window is in the stacking order from the bottom; -1 when it is not stacked.
int Place(const std::vector<xcb_window_t>& stack, WId window) {
  const auto at = std::find(stack.begin(), stack.end(), static_cast<xcb_window_t>(window));
  return at == stack.end() ? -1 : static_cast<int>(at - stack.begin());
}

// Another program's window over the whole screen, up before the program starts: xev, which
// tells each click and key it is given.
class OtherProgram {
public:
  // Before the program's first window: the windows stacked then are the other program's.
  OtherProgram() {
    xev_.start("stdbuf", {"-oL", "xev", "-geometry", "1600x1000+0+0", "-event", "button", "-event", "keyboard"});
    Journey::WaitUntil([this] {
      windows_ = Stacking();
      return !windows_.empty();
    });
  }
  ~OtherProgram() {
    xev_.kill();
    xev_.waitForFinished();
  }
  bool up() const { return !windows_.empty(); }
  const std::vector<xcb_window_t>& windows() const { return windows_; }
  // Whether a click or a key reached it.
  bool given() {
    told_ += xev_.readAllStandardOutput();
    return told_.contains("ButtonPress") || told_.contains("KeyPress");
  }

private:
  QProcess xev_;
  QByteArray told_;
  std::vector<xcb_window_t> windows_;
};

// Why the journey cannot run here; empty when it can.
std::string Missing() {
  if (!X11()) return "no desktop";
  for (const char* tool : {"xev", "xdotool", "stdbuf"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) return std::string(tool) + " is not installed";
  return {};
}

// What the journey saw of a run, looking at every tick of a timer while the run goes on: the
// window order, and a click on the cell and Delete given with the X server's own input once the
// progress window is on the screen; the run is let end once the program has refused them or the
// other program was given them.
struct RunLook {
  bool programBelow = false;   // the main window under the other program's window at some tick
  bool progressBelow = false;  // the progress window under the main window at some tick
  bool clicked = false;
  bool refused = false;
  bool otherGiven = false;

  RunLook(Journey& j, OtherProgram& other, WorkbookView& grid, int row, int col, const fs::path& go) {
    look_.setInterval(20);
    QObject::connect(&look_, &QTimer::timeout, [this, &j, &other, &grid, row, col, go] {
      QDialog* progress = Journey::ProgressWindow();
      const std::vector<xcb_window_t> stack = Stacking();
      const int main = Place(stack, j.view().winId());
      for (xcb_window_t w : other.windows()) programBelow = programBelow || main < Place(stack, w);
      if (progress && Journey::OnScreen(progress)) progressBelow = progressBelow || Place(stack, progress->winId()) < main;
      if (!clicked) {
        if (!progress || !Journey::OnScreen(progress)) return;
        j.view().statusBar()->clearMessage();
        const QPoint at = grid.viewport()->mapToGlobal(grid.visualRect(grid.model()->index(row - 1, col - 1)).center());
        input_.start("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1",
                                 "key", "Delete"});
        clicked = true;
        return;
      }
      if (fs::exists(go) || input_.state() != QProcess::NotRunning) return;
      refused = refused || j.view().statusBar()->currentMessage().toStdString() == kCommandRunningText;
      otherGiven = other.given();
      if (refused || otherGiven) std::ofstream(go) << "seen";
    });
    look_.start();
  }

private:
  QTimer look_;
  QProcess input_;
};

// The checks after the run: the order kept at every tick, the click and the key refused by the
// program and not given to the other one, and the cell as it was.
void ExpectKept(const RunLook& look, OtherProgram& other, const fs::path& go) {
  EXPECT_TRUE(fs::exists(go)) << "the journey did not see the run going on";
  EXPECT_TRUE(look.clicked);
  EXPECT_FALSE(look.programBelow) << "the program went under the other program's window during the run";
  EXPECT_FALSE(look.progressBelow) << "the progress window went under its owner";
  EXPECT_TRUE(look.refused) << "the click and the key during the run were not refused by the program";
  EXPECT_FALSE(look.otherGiven || other.given()) << "the other program was given the click or the key";
}

// The program above the other program: every window of the other program on the screen and lower
// than the main window.
bool Above(Journey& j, const OtherProgram& other) {
  const std::vector<xcb_window_t> stack = Stacking();
  const int main = Place(stack, j.view().winId());
  return std::all_of(other.windows().begin(), other.windows().end(),
                     [&](xcb_window_t w) { return Place(stack, w) >= 0 && Place(stack, w) < main; });
}

}  // namespace

// Calculate Loads of a guyed mast with the loads program running until the journey has looked;
// the click goes onto a guy's cell, then Delete.
TEST(AboveOtherProgramsJourney, TheLoadsRunKeepsTheProgramAboveAnotherProgramAndRefusesTheClick) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  OtherProgram other;
  ASSERT_TRUE(other.up()) << "the other program's window did not come up";
  Journey j("TORVALEER", {"pelmo"});
  frmPelmora* win = CheckedGuyedMast(j, j.root() / "Masts", "Mast A");
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(j.PickNode(*win, "GUY GEOMETRY"));
  WorkbookView* guys = j.ShownGrid(*win);
  ASSERT_NE(guys, nullptr);
  const int row = Journey::FirstDataRow(*guys);
  const QString typed = Journey::CellText(*guys, row, 4);
  ASSERT_FALSE(typed.isEmpty());
  ASSERT_TRUE(Journey::WaitUntil([&] { return Above(j, other); })) << "the program is not in front before the run";

  const fs::path go = j.root() / "go";
  j.ScriptStandIn("await " + go.string() + " 60000\nerrlog\nend\noutput\nLOADS OF MAST A\nend\n");
  const std::size_t mark = j.Mark();
  {
    RunLook look(j, other, *guys, row, 4, go);
    j.RunMenu("mnuRunPelmora");
    ExpectKept(look, other, go);
  }
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Process Completed."});
  EXPECT_TRUE(win->Flags.LoadCalcIsOk);
  EXPECT_EQ(Journey::CellText(*guys, row, 4), typed);
  EXPECT_TRUE(Above(j, other)) << "the program is not in front after the run";
}

// Analyze Network with the solver running until the journey has looked; the click goes onto the
// cable's first node, then Delete.
TEST(AboveOtherProgramsJourney, TheNetworkRunKeepsTheProgramAboveAnotherProgramAndRefusesTheClick) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  OtherProgram other;
  ASSERT_TRUE(other.up()) << "the other program's window did not come up";
  Journey j("QUARVENTILOS", {"Tensavilo"});
  OneCableNetwork network(j, "Net A", STAND_IN_SOLVER);
  ASSERT_NE(network.made, nullptr);
  ASSERT_TRUE(j.PickNode(*network.made, "CABLE ELEMENTS"));
  WorkbookView* elements = j.ShownGrid(*network.made);
  ASSERT_NE(elements, nullptr);
  ASSERT_EQ(Journey::CellText(*elements, network.firstElement, 2), "1");
  ASSERT_TRUE(Journey::WaitUntil([&] { return Above(j, other); })) << "the program is not in front before the run";

  const fs::path go = j.root() / "go";
  std::ofstream(j.userFolder() / "SOLVER.AWAIT", std::ios::binary) << go.string() << "\r\n";
  QToolButton* analyze = Journey::ToolbarButton(j.view(), "+Analyze Network");
  ASSERT_NE(analyze, nullptr);
  const std::size_t mark = j.Mark();
  {
    RunLook look(j, other, *elements, network.firstElement, 2, go);
    QTest::mouseClick(analyze, Qt::LeftButton);
    ExpectKept(look, other, go);
  }
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  // The run wrote the cable's unstressed length; the node the click and Delete were given is kept.
  elements = j.ShownGrid(*network.made);
  ASSERT_NE(elements, nullptr);
  EXPECT_EQ(Journey::CellText(*elements, network.firstElement, 2), "1");
  EXPECT_FALSE(Journey::CellText(*elements, network.firstElement, 6).isEmpty());
  EXPECT_TRUE(Above(j, other)) << "the program is not in front after the run";
}
