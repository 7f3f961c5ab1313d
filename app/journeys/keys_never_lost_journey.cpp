// Keys typed at once from the input that opens a project (Open clicked, Enter or a double click in
// the project manager), as a user types on without waiting for the window: each lands in its cell
// of the opened project's first table or is refused where the user sees it. A click on another
// project's tab while the project opens is refused and told, and the keys after it land in the
// project in front. On a desktop the X server gives the click and the keys (xdotool, 10 ms a key);
// offscreen each goes at once to the window that has the keyboard.
#include "guyed_mast.h"

#include "command_gate.h"
#include "main_view.h"
#include "main_window.h"
#include "pelmora_view.h"
#include "project_manager_view.h"
#include "project_windows.h"
#include "workbook.h"
#include "workbook_view.h"

#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The X server's input, given by xdotool as one run from now on while the program goes on.
class XInput {
public:
  static bool Available() {
    return QGuiApplication::platformName() == "xcb" && !QStandardPaths::findExecutable("xdotool").isEmpty();
  }
  void Start(const QStringList& commands) {
    x_.start(QStandardPaths::findExecutable("xdotool"), commands);
  }
  bool Done() const { return x_.state() == QProcess::NotRunning; }

private:
  QProcess x_;
};

// The pointer moved onto the point of the widget, placed from its window as the X server has it:
// the window manager may still be moving a window that has just come up.
QStringList At(QWidget& widget, QPoint point) {
  const QPoint p = widget.mapTo(widget.window(), point);
  return {"mousemove", "--window", QString::number(widget.window()->winId()), QString::number(p.x()),
          QString::number(p.y())};
}

// The keys typed in the first data row: a panel type, a Tab, a number, a Tab, a number, Enter.
const QStringList kTyped = {"key", "--delay", "10", "Z", "Tab", "4", "Tab", "2", "Return"};

// Mast C and Mast G saved in "Masts"; Mast G closed and Mast C in front.
void TwoMastsOneOpen(Journey& j) {
  ASSERT_NE(NewGuyedMast(j, j.root() / "Masts", "Mast C"), nullptr);
  j.RunMenu("mnuFileSave");
  ASSERT_NE(NewMast(j, "Mast G"), nullptr);
  j.RunMenu("mnuFileSave");
  j.RunMenu("mnuWindowClose");
  ASSERT_TRUE(Journey::WaitUntil([&] { return ActiveName(j) == "Mast C"; }));
}

std::string Row(frmPelmora& win, Journey& j) {
  WorkbookView* grid = j.ShownGrid(win);
  if (!grid) return "no grid";
  std::string row;
  for (int col = 1; col <= 3; ++col) row += Journey::CellText(*grid, Journey::FirstDataRow(*grid), col).toStdString() + "|";
  return row;
}

// The project in front when it is the one of that name.
frmPelmora* InFront(Journey& j, const std::string& name) { return ActiveName(j) == name ? j.Active() : nullptr; }

}  // namespace

// The manager's input that opens a project, given as the user gives it: the project's row
// clicked first where it names one.
struct OpenCase {
  const char* how;
  const char* project;  // clicked in the list; none: the row highlighted as the manager comes up
};

TEST(KeysNeverLost, KeysTypedAtOnceAfterOpenInTheManagerLandInTheProject) {
  if (!XInput::Available()) GTEST_SKIP() << "the X server's input is the case";
  const OpenCase cases[] = {{"Open clicked", "Mast G"},
                            {"Enter on the list", "Mast G"},
                            {"a double click", "Mast G"},
                            {"Enter as the manager comes up", nullptr}};
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.how);
    Journey j;
    TwoMastsOneOpen(j);
    XInput x;
    std::vector<QString> shown;
    QObject::connect(j.view().statusBar(), &QStatusBar::messageChanged, [&](const QString& m) { shown.push_back(m); });
    std::string opened = c.project ? c.project : "";
    j.WhenModal<dlgProjectManagerView>(
        [&](dlgProjectManagerView& manager) {
          ASSERT_TRUE(Journey::WaitUntil([&] { return manager.isActiveWindow(); }));
          QTreeWidget* list = manager.list();
          QStringList input;
          if (c.project) {
            const auto found = list->findItems(c.project, Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty());
            // The name's cell: the row runs on beyond the list's width.
            const QPoint row = list->visualRect(list->indexFromItem(found.front(), 0)).center();
            input = At(*list->viewport(), row);
            const std::string how = c.how;
            if (how == "a double click") input += QStringList{"click", "--repeat", "2", "--delay", "60", "1"};
            else input += QStringList{"click", "1"};
            if (how == "Open clicked") input += At(*manager.button("OKButton"), manager.button("OKButton")->rect().center()) + QStringList{"click", "1"};
            else if (how == "Enter on the list") input += QStringList{"key", "Return"};
          } else {
            ASSERT_NE(list->currentItem(), nullptr);
            opened = list->currentItem()->text(0).toStdString();
            input = {"key", "Return"};
          }
          x.Start(input + kTyped);
        },
        "the project manager: the input that opens a project, and the keys at once");
    j.RunMenu("mnuFileOpen");
    ASSERT_TRUE(j.StepsDone());
    ASSERT_TRUE(Journey::WaitUntil([&] { return x.Done(); }));
    frmPelmora* in = nullptr;
    Journey::WaitUntil([&] { return (in = InFront(j, opened)) && Row(*in, j) == "Z|4|2|"; }, 5000);
    ASSERT_NE(in, nullptr) << opened << " is not in front";
    EXPECT_EQ(Row(*in, j), "Z|4|2|") << ::testing::PrintToString(shown);
  }
}

// Open clicked on Mast G, then at once a click on Mast C's tab and the keys. A click while Mast G
// opens is refused and told, and the keys land in Mast G; one after it brings Mast C to the front
// and the keys land there. Either way they land in the project in front, and only there.
TEST(KeysNeverLost, AClickOnAnotherProjectsTabWhileAProjectOpensLeavesTheKeysWithTheProjectInFront) {
  if (!XInput::Available()) GTEST_SKIP() << "the X server's input is the case";
  for (const char* pause : {"0", "0.05", "0.25"}) {
    SCOPED_TRACE(pause);
    Journey j;
    TwoMastsOneOpen(j);
    frmPelmora* c = j.Active();
    XInput x;
    std::vector<QString> shown;
    QObject::connect(j.view().statusBar(), &QStatusBar::messageChanged, [&](const QString& m) { shown.push_back(m); });
    j.WhenModal<dlgProjectManagerView>(
        [&](dlgProjectManagerView& manager) {
          ASSERT_TRUE(Journey::WaitUntil([&] { return manager.isActiveWindow(); }));
          QTreeWidget* list = manager.list();
          const auto found = list->findItems("Mast G", Qt::MatchExactly);
          ASSERT_FALSE(found.isEmpty());
          QPushButton* open = manager.button("OKButton");
          x.Start(At(*list->viewport(), list->visualRect(list->indexFromItem(found.front(), 0)).center()) +
                  QStringList{"click", "1"} + At(*open, open->rect().center()) +
                  QStringList{"click", "1", "sleep", pause} + At(*j.view().tabStrip(), TabPoint(j, "Mast C")) +
                  QStringList{"click", "1"} + kTyped);
        },
        "the project manager: Mast G opened, Mast C's tab clicked at once, the keys typed");
    j.RunMenu("mnuFileOpen");
    ASSERT_TRUE(j.StepsDone());
    ASSERT_TRUE(Journey::WaitUntil([&] { return x.Done(); }));
    frmPelmora* front = nullptr;
    Journey::WaitUntil([&] { return (front = j.Active()) && Row(*front, j) == "Z|4|2|"; }, 5000);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(Row(*front, j), "Z|4|2|") << front->prjName << "; " << ::testing::PrintToString(shown);
    if (front != c) {
      EXPECT_EQ(Row(*c, j), "|||") << "keys landed in Mast C behind";
    }
    const bool refused = std::count(shown.begin(), shown.end(), QString(kCommandRunningText)) > 0;
    std::printf("[%s s] %s in front, the click %s\n", pause, front->prjName.c_str(), refused ? "refused" : "given");
    if (refused) {
      EXPECT_EQ(front->prjName, "Mast G") << "the click was refused, yet its project came in front";
    } else {
      EXPECT_EQ(front->prjName, "Mast C") << "the click was given after the opening, yet it did nothing";
    }
  }
}

// Open clicked on Mast G and Ctrl+S at once: the save asked for while Mast G opens is refused, and
// the refusal is still on the status bar once the window is up; asked for after it, Mast G is
// saved. Never neither.
TEST(KeysNeverLost, ASaveAskedForAtOnceAfterOpenIsRefusedOnScreenOrDone) {
  if (!XInput::Available()) GTEST_SKIP() << "the X server's input is the case";
  Journey j;
  TwoMastsOneOpen(j);
  const std::filesystem::path file = j.root() / "Masts" / "Mast G.KRX";
  ASSERT_TRUE(std::filesystem::exists(file));
  const auto before = std::filesystem::last_write_time(file);
  XInput x;
  std::vector<QString> shown;
  QObject::connect(j.view().statusBar(), &QStatusBar::messageChanged, [&](const QString& m) { shown.push_back(m); });
  j.WhenModal<dlgProjectManagerView>(
      [&](dlgProjectManagerView& manager) {
        ASSERT_TRUE(Journey::WaitUntil([&] { return manager.isActiveWindow(); }));
        QTreeWidget* list = manager.list();
        const auto found = list->findItems("Mast G", Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        QPushButton* open = manager.button("OKButton");
        x.Start(At(*list->viewport(), list->visualRect(list->indexFromItem(found.front(), 0)).center()) +
                QStringList{"click", "1"} + At(*open, open->rect().center()) + QStringList{"click", "1", "key", "ctrl+s"});
      },
      "the project manager: Mast G opened, Ctrl+S at once");
  j.RunMenu("mnuFileOpen");
  ASSERT_TRUE(j.StepsDone());
  ASSERT_TRUE(Journey::WaitUntil([&] { return x.Done() && InFront(j, "Mast G") && !CommandGate::Busy(); }));
  const bool refused = std::count(shown.begin(), shown.end(), QString(kCommandRunningText)) > 0;
  std::printf("Ctrl+S %s\n", refused ? "refused" : "given");
  if (refused) {
    EXPECT_EQ(j.view().statusBar()->currentMessage().toStdString(), kCommandRunningText)
        << "the refusal went from the screen at once: " << ::testing::PrintToString(shown);
  } else {
    EXPECT_TRUE(Journey::WaitUntil([&] { return std::filesystem::last_write_time(file) != before; }))
        << "nothing saved and nothing told: " << ::testing::PrintToString(shown);
  }
}
