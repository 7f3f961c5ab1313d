// The first start of a new user: an empty user folder, no settings file and no workspace yet. The
// program comes up without a message, and a new project asked for before any workspace exists
// waits for one instead of landing in the program's current folder. Sending a project on a desktop
// without the mail command says what it needs. The manager of a later start opens its project at
// the first click.
#include "guyed_mast.h"

#include "database_files.h"
#include "file_test.h"
#include "guy_db_view.h"
#include "new_project_dialog_view.h"
#include "project_manager_view.h"
#include "refdb/database_builder.h"
#include "standard_dialog_view.h"
#include "workbook_view.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTest>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TEST(FirstStartJourney, ComesUpSilentlyAndNewProjectWaitsForAWorkspace) {
  Journey j;
  bool managerEmpty = false;
  std::vector<std::string> toldBeforeNew;
  j.WhenModal<dlgProjectManagerView>(
      [&](dlgProjectManagerView& manager) {
        managerEmpty = manager.tree()->topLevelItemCount() == 0;
        toldBeforeNew = j.prompter.texts();
        QTest::mouseClick(manager.button("btnNewPrj"), Qt::LeftButton);
      },
      "the project manager of the first start: New");
  j.WhenModal<dlgStandardView>(
      [](dlgStandardView& dlg) {
        Journey::ClickOption(dlg.opStandard(OptionOfStandardCode("G")));
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the standard G");
  bool stayedOpen = false;
  std::vector<std::string> toldAtOK;
  j.WhenModal<dlgOpenNewPrjView>(
      [&](dlgOpenNewPrjView& dlg) {
        dlgOpenNewPrj& logic = dlg.Logic();
        QTest::keyClicks(dlg.Widget<QLineEdit>(&logic.txtPrjName), "Nowhere");
        Journey::ClickOption(dlg.Widget<QRadioButton>(&logic.opTowerType[1]));
        const std::size_t mark = j.Mark();
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
        toldAtOK = j.ToldSince(mark);
        stayedOpen = dlg.isVisible();
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
      },
      "the project dialog with no workspace: OK, then Cancel");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  // Nothing before the manager's New: no settings file missing, no group asked for.
  EXPECT_TRUE(toldBeforeNew.empty()) << ::testing::PrintToString(toldBeforeNew);
  EXPECT_TRUE(managerEmpty);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(toldAtOK.size(), 1u) << ::testing::PrintToString(toldAtOK);
  EXPECT_TRUE(toldAtOK[0].starts_with("No workspace has been selected.")) << toldAtOK[0];
  EXPECT_FALSE(fs::exists(fs::current_path() / "Nowhere.KRX"));
  EXPECT_EQ(j.Active(), nullptr);
}

TEST(FirstStartJourney, SendWithoutTheMailCommandSaysWhatItNeeds) {
  Journey j;
  frmPelmora* win = NewGuyedMast(j, j.root() / "Masts", "Mast A");
  ASSERT_NE(win, nullptr);
  // A search path of nothing: no xdg-email here.
  const fs::path bin = j.root() / "bin";
  fs::create_directories(bin);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", bin.c_str(), 1);
  const std::size_t mark = j.Mark();
  j.RunMenu("mnuFileSend");
  setenv("PATH", oldPath.c_str(), 1);
  const std::vector<std::string> told = j.ToldSince(mark);
  ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
  EXPECT_TRUE(told[0].starts_with("Sending a project by e-mail needs xdg-email (package xdg-utils)")) << told[0];
}

// Started by itself, not through scripts/run, on an empty user folder: the program installs what it
// ships, and the guy editor shows the delivered entries.
TEST(FirstStartJourney, TheDeliveredGuyDatabaseIsThereAtTheFirstStart) {
  Journey j;
  j.WhenModal<dlgProjectManagerView>([](dlgProjectManagerView& manager) { manager.close(); },
                                     "the first start's project manager, closed");
  ASSERT_TRUE(j.StepsDone());
  const fs::path installed = General::DatabaseFile(platform::FromPath(j.userFolder()), General::GuyDatabaseName("I"));
  std::ifstream in(installed, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const auto delivered = refdb::decodeGuyRecords(bytes);
  ASSERT_FALSE(delivered.empty()) << installed;
  const QString firstType = QString::fromLatin1(delivered.front().Db_Guy_type, 6).trimmed();
  QString shown;
  j.WhenModal<Form3View>(
      [&](Form3View& editor) {
        if (auto* book = editor.findChild<WorkbookView*>("Book")) shown = Journey::CellText(*book, 1, 1);
        QTest::mouseClick(Journey::ButtonOf(editor, "&Exit"), Qt::LeftButton);
      },
      "the guy editor, looked at and left");
  j.RunMenu("mnuGuyDB");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(shown, firstType);
  EXPECT_TRUE(j.prompter.texts().empty()) << ::testing::PrintToString(j.prompter.texts());
}

namespace {

// How the user opens the project in the manager that the start brings up.
enum class Opening { DoubleClick, DoubleClickAlone, ClickAndOpen };

// The mouse event as the window system hands it to the widget.
void Send(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, {});
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(&widget, &event);
}

}  // namespace

// Each start's project manager, opened by the main window's first activation, opens the project
// at the first try: a double click; a double click whose first click went to the main window
// while the manager was not yet on the screen, so that the list gets the double click alone; a
// click and Open.
TEST(FirstStartJourney, TheFirstClicksOnTheManagerOfAStartOpenTheProject) {
  Journey j;
  ASSERT_NE(NewGuyedMast(j, j.root() / "Masts", "Mast K"), nullptr);
  for (const Opening opening : {Opening::DoubleClick, Opening::DoubleClickAlone, Opening::ClickAndOpen}) {
    SCOPED_TRACE(static_cast<int>(opening));
    j.StartAgain();
    ASSERT_EQ(j.Active(), nullptr);
    j.WhenModal<dlgProjectManagerView>(
        [opening](dlgProjectManagerView& manager) {
          QTreeWidget* list = manager.list();
          const auto found = list->findItems("Mast K", Qt::MatchExactly);
          if (found.isEmpty()) return ADD_FAILURE() << "Mast K is not in the project list";
          const QPoint at = list->visualItemRect(found.front()).center();
          switch (opening) {
            case Opening::DoubleClick: QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at); break;
            case Opening::DoubleClickAlone:
              Send(*list->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
              Send(*list->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
              break;
            case Opening::ClickAndOpen:
              QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
              QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
              break;
          }
        },
        "the manager of the start: Mast K opened");
    ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
    ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() != nullptr; }))
        << "the first try did not open the project; told " << ::testing::PrintToString(j.prompter.texts());
    EXPECT_EQ(j.Active()->prjName, "Mast K");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

namespace {

// Environment variables set (or, given none, unset) for a test, and put back after it.
class EnvironmentSet {
public:
  EnvironmentSet(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      kept_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      if (value) ::setenv(name, value, 1);
      else ::unsetenv(name);
    }
  }
  ~EnvironmentSet() {
    for (const auto& [name, old] : kept_) {
      if (old) ::setenv(name.c_str(), old->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

private:
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

}  // namespace

// Started with HOME naming a folder beyond ASCII ("h\xC3\xB6m\xC3\xA9" on disk, "h\xF6m\xE9" in the
// program's text) and no other folder named, the program makes its user folder in that very
// folder, never in one whose name took the UTF-8 for code-page letters ("h\xC3\x83\xC2\xB6m..."), and
// a later start finds it whole: the workspace and the project made in the first.
TEST(FirstStartJourney, AHomeNamedBeyondAsciiKeepsTheUserFolderFromStartToStart) {
  Journey j;
  const fs::path home = j.root() / "h\xC3\xB6m\xC3\xA9";
  fs::create_directories(home);
  const EnvironmentSet environment{{"HOME", home.c_str()}, {"TORVALEER_USER_DIR", nullptr}, {"XDG_DATA_HOME", nullptr}};
  j.StartAgainFromEnvironment();
  const fs::path user = home / ".local" / "share" / "torvaleer";
  EXPECT_EQ(platform::ToPath(j.main().UserAppDir), user);
  ASSERT_NE(NewGuyedMast(j, j.root() / "Masts", "Mast H"), nullptr);
  for (const char* edition : {"Torvaleer", "Brevanthole", "Quarventilos"})
    EXPECT_TRUE(fs::is_directory(user / edition)) << edition;
  EXPECT_FALSE(fs::exists(j.root() / "h\xC3\x83\xC2\xB6m\xC3\x83\xC2\xA9"));

  j.StartAgainFromEnvironment();
  EXPECT_EQ(platform::ToPath(j.main().UserAppDir), user);
  QStringList listed;
  j.WhenModal<dlgProjectManagerView>(
      [&](dlgProjectManagerView& manager) {
        listed = Journey::ShowWorkspace(manager, "Masts");
        Journey::ClickItem(*manager.list(), "Mast H");
        QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
      },
      "the manager of the second start: the workspace of the first, Mast H opened");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(listed, QStringList{"Mast H"});
  ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() != nullptr; })) << ::testing::PrintToString(j.prompter.texts());
  EXPECT_EQ(j.Active()->prjName, "Mast H");
}
