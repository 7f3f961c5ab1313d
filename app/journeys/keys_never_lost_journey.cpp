// Keys typed at once from the input that opens a project (Open clicked, Enter or a double click in
// the project manager), as a user types on without waiting for the window: each lands in its cell
// of the opened project's first table or is refused where the user sees it. A click on another
// project's tab while the project opens is refused and told, and the keys after it land in the
// project in front. On a desktop the X server gives the click and the keys (xdotool, 10 ms a key);
// offscreen, where no X server gives them, the cases are skipped.
#include "guyed_mast.h"

#include "command_gate.h"
#include "main_view.h"
#include "main_window.h"
#include "pelmora_view.h"
#include "project_manager_view.h"
#include "project_windows.h"
#include "typed_keys.h"
#include "workbook.h"
#include "workbook_view.h"

#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The X server's input, given by xdotool as one run from now on while the program goes on.
class XInput {
public:
  static bool Available() { return !DesktopXdotool().isEmpty(); }
  void Start(const QStringList& commands) { x_.start(DesktopXdotool(), commands); }
  bool Done() const { return x_.state() == QProcess::NotRunning; }

private:
  QProcess x_;
};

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

// The pointer onto the project's name in the manager's list: its row runs on beyond the list.
QStringList OntoProject(dlgProjectManagerView& manager, const QString& name) {
  QTreeWidget* list = manager.list();
  const auto found = list->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) {
    ADD_FAILURE() << name.toStdString() << " is not in the project list";
    return {};
  }
  return PointerOnto(*list->viewport(), list->visualRect(list->indexFromItem(found.front(), 0)).center());
}

QStringList OntoOpen(dlgProjectManagerView& manager) {
  QPushButton* open = manager.button("OKButton");
  return PointerOnto(*open, open->rect().center());
}

// File > Open, and in the manager, once it has the keyboard, the X server's input from the step.
void OpenWithInput(Journey& j, XInput& x, std::function<QStringList(dlgProjectManagerView&)> input) {
  j.WhenModal<dlgProjectManagerView>(
      [&x, input = std::move(input)](dlgProjectManagerView& manager) {
        ASSERT_TRUE(Journey::WaitUntil([&] { return manager.isActiveWindow(); }));
        x.Start(input(manager));
      },
      "the project manager: the input that opens a project, and what is typed at once");
  j.RunMenu("mnuFileOpen");
  ASSERT_TRUE(j.StepsDone());
  ASSERT_TRUE(Journey::WaitUntil([&] { return x.Done(); }));
}

// The status bar's texts, each as it came, while this lives.
struct StatusTexts {
  explicit StatusTexts(Journey& j)
      : watch(QObject::connect(j.view().statusBar(), &QStatusBar::messageChanged,
                               [this](const QString& m) { texts.push_back(m); })) {}
  ~StatusTexts() { QObject::disconnect(watch); }
  StatusTexts(const StatusTexts&) = delete;
  StatusTexts& operator=(const StatusTexts&) = delete;
  bool Refused() const { return std::count(texts.begin(), texts.end(), QString(kCommandRunningText)) > 0; }
  QMetaObject::Connection watch;
  std::vector<QString> texts;
};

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
    StatusTexts shown(j);
    std::string opened = c.project ? c.project : "";
    OpenWithInput(j, x, [&](dlgProjectManagerView& manager) {
      const std::string how = c.how;
      QStringList input;
      if (!c.project) {
        if (QTreeWidgetItem* highlighted = manager.list()->currentItem()) opened = highlighted->text(0).toStdString();
        input = {"key", "Return"};
      } else if (how == "a double click") {
        input = OntoProject(manager, c.project) + QStringList{"click", "--repeat", "2", "--delay", "60", "1"};
      } else if (how == "Open clicked") {
        input = OntoProject(manager, c.project) + QStringList{"click", "1"} + OntoOpen(manager) + QStringList{"click", "1"};
      } else {
        input = OntoProject(manager, c.project) + QStringList{"click", "1", "key", "Return"};
      }
      return input + kTyped;
    });
    frmPelmora* in = nullptr;
    Journey::WaitUntil([&] { return (in = InFront(j, opened)) && Row(*in, j) == "Z|4|2|"; }, 5000);
    ASSERT_NE(in, nullptr) << opened << " is not in front";
    EXPECT_EQ(Row(*in, j), "Z|4|2|") << ::testing::PrintToString(shown.texts);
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
    StatusTexts shown(j);
    OpenWithInput(j, x, [&](dlgProjectManagerView& manager) {
      return OntoProject(manager, "Mast G") + QStringList{"click", "1"} + OntoOpen(manager) +
             QStringList{"click", "1", "sleep", pause} + PointerOnto(*j.view().tabStrip(), TabPoint(j, "Mast C")) +
             QStringList{"click", "1"} + kTyped;
    });
    frmPelmora* front = nullptr;
    Journey::WaitUntil([&] { return (front = j.Active()) && Row(*front, j) == "Z|4|2|"; }, 5000);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(Row(*front, j), "Z|4|2|") << front->prjName << "; " << ::testing::PrintToString(shown.texts);
    if (front != c) {
      EXPECT_EQ(Row(*c, j), "|||") << "keys landed in Mast C behind";
    }
    const bool refused = shown.Refused();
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
  StatusTexts shown(j);
  OpenWithInput(j, x, [](dlgProjectManagerView& manager) {
    return OntoProject(manager, "Mast G") + QStringList{"click", "1"} + OntoOpen(manager) +
           QStringList{"click", "1", "key", "ctrl+s"};
  });
  ASSERT_TRUE(Journey::WaitUntil([&] { return InFront(j, "Mast G") && !CommandGate::Busy(); }));
  const bool refused = shown.Refused();
  std::printf("Ctrl+S %s\n", refused ? "refused" : "given");
  if (refused) {
    EXPECT_EQ(j.view().statusBar()->currentMessage().toStdString(), kCommandRunningText)
        << "the refusal went from the screen at once: " << ::testing::PrintToString(shown.texts);
  } else {
    EXPECT_TRUE(Journey::WaitUntil([&] { return std::filesystem::last_write_time(file) != before; }))
        << "nothing saved and nothing told: " << ::testing::PrintToString(shown.texts);
  }
}
