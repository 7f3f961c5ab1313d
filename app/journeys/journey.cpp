/*
 * Runs the program in a temporary folder and drives it with the clicks and keys of Qt Test. A
 * modal dialog holds up the call that opens it, so what is to be done in it is queued beforehand
 * as a step, and a 10 ms timer, poll(), takes the front step once its ready() holds. A test
 * therefore queues its steps, triggers the menu item or button, and then checks that no step is
 * left. Many helpers report a failure and go on or return null, so callers check the pointers they
 * get. Grid rows and columns count from 1 here, from 0 in the Qt model.
 */
#include "journey.h"

#include "autosave.h"
#include "build_paths.h"
#include "file_test.h"
#include "new_project_dialog_view.h"
#include "pelmora.h"
#include "pelmora_view.h"
#include "project_manager_view.h"
#include "qt_prompter.h"
#include "standard_dialog_view.h"
#include "typed_letters.h"
#include "startup_values.h"
#include "workbook_view.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The in-cell editor open on the grid, if any.
QLineEdit* EditorOf(const WorkbookView& grid) {
  // A closed editor can stay a hidden child of the viewport until its deferred deletion, so only a
  // visible one counts.
  for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
    if (editor->isVisible()) return editor;
  return nullptr;
}

// Where a click hits the item: the middle of its part in view, as a name wider than the tree
// runs on past its edge.
QPoint InView(const QTreeWidget& tree, QTreeWidgetItem* item) {
  // An item 400 wide from x = 20 has its middle at about 220, outside a viewport 200 wide; cut to
  // the viewport it spans 20 to 199 and is clicked at 109. The item must be at least partly in
  // view, which is why ClickItem and PickNode scroll to it first.
  return tree.visualItemRect(item).intersected(tree.viewport()->rect()).center();
}

// A click on a window makes it the active one, as the window manager does; the offscreen platform
// leaves that to the caller.
void Activate(QWidget& widget) {
  QWidget* window = widget.window();
  if (window->isActiveWindow()) return;
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "the window does not become active";
}

// A program folder of the journey's own: the build's program data linked in, and the stand-in
// program under each of the names.
fs::path PrepareProgramFolder(const fs::path& folder, const std::vector<std::string>& programs) {
  fs::create_directories(folder);
  // The links keep the target path as it is spelled here, so PROGRAM_DATA_DIR has to be absolute.
  // Removing the journey's folder later deletes the links and leaves the data they point to.
  for (const auto& entry : fs::directory_iterator(PROGRAM_DATA_DIR))
    fs::create_symlink(entry.path(), folder / entry.path().filename());
  // copy_file throws when the target exists, so a program's name must not repeat or match an entry
  // just linked in. "Orlistan" becomes Orlistan.EXE.
  for (const std::string& name : programs) fs::copy_file(STAND_IN_PROGRAM, folder / (name + ".EXE"));
  return folder;
}

}  // namespace

// Polling begins before the program starts, so a modal dialog that comes up during the start is
// already watched and cannot hold the constructor for good.
Journey::Journey(const std::string& title, const std::vector<std::string>& programs,
                 const fs::path& project) {
  // mkdtemp writes the unique name over the six X in place, hence the modifiable string. Each
  // journey gets its own folder, which lets several run at once.
  std::string pattern = (fs::temp_directory_path() / "torvaleer_journey_XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  root_ = pattern;
  // Empty: the program fills it at its start as it fills a new user's.
  fs::create_directories(userFolder());

  places_.Title = title;
  // The journey's own program folder is named as on a command line started in the journey's folder.
  if (!programs.empty()) {
    PrepareProgramFolder(root_ / "program", programs);
    // The current folder belongs to the whole process, so it is remembered for the destructor to
    // put back. It stays empty when no programs are named, and the destructor then changes
    // nothing.
    startedIn_ = fs::current_path();
    fs::current_path(root_);
  }
  // "program" is relative and resolves against the current folder set above; the journey must stay
  // in root_ for as long as the program looks there.
  places_.ProgramDir = programs.empty() ? std::string(PROGRAM_DATA_DIR) : std::string("program");
  places_.UserAppDir = platform::FromPath(userFolder());
  places_.SettingsFolder = root_ / "config";
  // The web site's requests are refused at once: no update or version notice reaches a journey.
  places_.Site.WebSite = "http://127.0.0.1:9/";
  places_.Site.TimeoutMs = 2000;
  // Journeys run side by side: none of them is the one running instance of its title.
  places_.SingleInstance = false;
  QObject::connect(&poller_, &QTimer::timeout, [this] { poll(); });
  poller_.start(10);
  start(project);
}

void Journey::start(const fs::path& project) {
  program_ = std::make_unique<MainProgram>(prompter, places_);
  if (!program_->Start(QString::fromStdString(project.string()))) ADD_FAILURE() << "the program did not start: " << ::testing::PrintToString(prompter.texts());
  if (!QTest::qWaitForWindowExposed(&view())) ADD_FAILURE() << "the main window is not on the screen";
}

// places_ is kept, so the second run finds the user folder and settings the first one left.
void Journey::StartAgain() {
  view().close();
  if (!WaitUntil([this] { return !view().isVisible(); })) ADD_FAILURE() << "the main window stayed open";
  // Destroyed before start() makes the next: assigning over it would construct the new program
  // while the old one still exists.
  program_.reset();
  // The timer call that runs a step has the view as its context and is dropped with it, without
  // clearing the flag. Left true, the flag would keep poll() from taking any further step.
  stepDue_ = false;  // a step due in the old window went with it
  acting_ = nullptr;
  start({});
}

// The choice stays in places_, so a later StartAgain() uses it too. A folder that cannot be
// spelled is reported and the restart still goes on.
void Journey::StartAgainFromEnvironment() {
  const UserFolderChoice user = UserFolderFromEnvironment();
  if (!user.Unspellable.empty()) ADD_FAILURE() << UnspellableUserFolderText(user.Unspellable);
  places_.UserAppDir = user.Folder;
  places_.UserAppDirIsDefault = user.Folder && !user.NamedByUser;
  StartAgain();
}

Journey::~Journey() {
  // Stopped first, so that no step is taken while the program is being torn down. The program goes
  // before the folder its files lie in.
  poller_.stop();
  program_.reset();
  std::error_code ec;
  // The journey's folder is left before it is removed. The error_code overloads keep a failed
  // clean-up from throwing out of the destructor, which would end the whole test run.
  if (!startedIn_.empty()) fs::current_path(startedIn_, ec);
  fs::remove_all(root_, ec);
}

// The file is opened afresh, so a script replaces the one before it rather than adding to it.
void Journey::ScriptStandIn(const std::string& script) const {
  std::ofstream(userFolder() / "STANDIN.TXT", std::ios::binary) << script;
}

// isVisible() is true from show() on, isExposed() once the window system has the window on the
// screen. A plain child widget has no window handle and gives false.
bool Journey::OnScreen(const QWidget* window) {
  return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

QDialog* Journey::ProgressWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Progress Status") return qobject_cast<QDialog*>(w);
  return nullptr;
}

// Events are handled during the wait, so timers, queued steps and the dialogs they act on all run
// inside this call; a plain sleep would hold them up.
bool Journey::WaitUntil(const std::function<bool()>& cond, int timeoutMs) {
  return QTest::qWaitFor(cond, timeoutMs);
}

// Runs in the event loops of modal dialogs too, which is how a step reaches a dialog whose opening
// call has not returned. It either takes the front step or watches for a dialog that nobody
// answers.
void Journey::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  // A step is not taken before the one before it has run, nor while it still acts on the dialog
  // on top (a step that waits lets the events run): that dialog is the earlier step's.
  if (!steps_.empty() && !stepDue_ && !(acting_ && modal == acting_) && steps_.front().ready()) {
    unanswered_ = nullptr;
    stepDue_ = true;
    // Run once this timer's event is done: the step may open dialogs of its own.
    QTimer::singleShot(0, &view(), [this, act = steps_.front().act] {
      stepDue_ = false;
      // Steps can nest: the step in the attachments window clicks Add, and the file dialog's step
      // runs before that click returns. Putting outer back guards the attachments window again for
      // the rest of its step. The QPointer turns null if that dialog is destroyed meanwhile.
      const QPointer<QWidget> outer = acting_;
      acting_ = QApplication::activeModalWidget();
      act();
      acting_ = outer;
    });
    // The lambda holds its own copy of the act, so the step can leave the queue before it runs. An
    // empty queue thus says that the last step was taken, not that it has finished.
    steps_.pop_front();
    return;
  }
  if (!modal) {
    unanswered_ = nullptr;
    return;
  }
  // A dialog newly on top starts at 0 and each further poll adds one; past 1500, about 15 seconds
  // at 10 ms, it is reported and dismissed, so the test fails instead of hanging. A step that
  // waits inside its own dialog uses up the same time.
  if (modal != unanswered_) {
    unanswered_ = modal;
    unansweredPolls_ = 0;
  } else if (++unansweredPolls_ > 1500) {
    ADD_FAILURE() << "a dialog no step was waiting for: " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\"; waiting: " << ::testing::PrintToString(StepsLeft())
                  << "; told: " << ::testing::PrintToString(prompter.texts());
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
    unanswered_ = nullptr;
  }
}

std::vector<std::string> Journey::StepsLeft() const {
  std::vector<std::string> left;
  for (const Step& s : steps_) left.push_back(s.what);
  return left;
}

bool Journey::StepsDone(int timeoutMs) { return WaitUntil([this] { return steps_.empty(); }, timeoutMs); }

// Leaves the manager open with the workspace in its tree, so the calling step can go on to click
// in it.
void Journey::AddWorkspace(dlgProjectManagerView& manager, const QString& group, const fs::path& folder) {
  QTreeWidget* tree = manager.tree();
  QTest::mouseClick(manager.findChild<QPushButton*>("cmdAddMainGroup"), Qt::LeftButton);
  // The new group's name is open for editing once the manager has drawn it.
  QLineEdit* name = nullptr;
  WaitUntil([&] {
    name = tree->viewport()->findChild<QLineEdit*>();
    return name && name->isVisible();
  });
  if (!name) {
    ADD_FAILURE() << "the new group's name is not open for editing";
    return;
  }
  name->selectAll();
  TypeLetters(name, group);
  QTest::keyClick(name, Qt::Key_Return);
  WaitUntil([&] { return !tree->findItems(group, Qt::MatchExactly | Qt::MatchRecursive).isEmpty(); });
  fs::create_directories(folder);
  // Queued before the click, because the answer has to be waiting when the click asks for the
  // folder.
  AnswerNextText(platform::FromPath(folder));  // as the folder picker gives it
  QTest::mouseClick(manager.findChild<QPushButton*>("cmdAddWrkSpc"), Qt::LeftButton);
  // The tree names a workspace by the last part of its path: "Inspections" for a folder ending in
  // /Inspections.
  const QString shown = QString::fromStdString(folder.filename().string());
  if (!WaitUntil([&] { return !tree->findItems(shown, Qt::MatchExactly | Qt::MatchRecursive).isEmpty(); }))
    ADD_FAILURE() << "the workspace " << folder << " is not in the manager's tree";
}

// The caption is compared with the button's raw text, so a mnemonic's ampersand belongs to it, as
// in "&Add".
QPushButton* Journey::ButtonOf(QWidget& window, const QString& caption) {
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

// Both the bar and the action must be visible, as an action may also sit on a hidden bar. Unlike
// ButtonOf, it returns null without reporting a failure, so a test can use it to check that a
// button is absent.
QToolButton* Journey::ToolbarButton(QWidget& window, const QString& caption) {
  for (QToolBar* bar : window.findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (a->text() == caption && bar->isVisible() && a->isVisible())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a))) return button;
  return nullptr;
}

bool Journey::ClickToolbarButton(QWidget& window, const QString& caption) {
  QToolButton* button = ToolbarButton(window, caption);
  if (!button || !button->isEnabled()) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}

void Journey::ClickOption(QAbstractButton* option) {
  if (!option) {
    ADD_FAILURE() << "no such option button";
    return;
  }
  // Half the height in from the left lands on the indicator: an option 200 wide and 20 high is
  // clicked at (10, 10). The middle of a wide option can lie beyond its caption, where a click
  // does not count.
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));
}

void Journey::TypeOver(QWidget& box, const QString& text) {
  // A click makes its window the active one, as the window system does (offscreen, a menu closed
  // before stays the active window).
  QWidget* window = box.window();
  if (QApplication::activeWindow() != window) window->activateWindow();
  if (!WaitUntil([window] { return QApplication::activeWindow() == window; }))
    ADD_FAILURE() << "the box's window never became active";
  QTest::mouseClick(&box, Qt::LeftButton);
  // The keys go to whichever widget the click gave the keyboard, which need not be the box itself.
  QWidget* keyboard = QApplication::focusWidget();
  if (!keyboard) return ADD_FAILURE() << "a click on the box gave no control the keyboard";
  QTest::keyClick(keyboard, Qt::Key_A, Qt::ControlModifier);
  // Typed letters replace the selection; an empty text types nothing, so the selection has to be
  // deleted by a key.
  if (text.isEmpty()) QTest::keyClick(keyboard, Qt::Key_Backspace);
  else TypeLetters(keyboard, text);
}

// "fileNameEdit" is the name box of Qt's own file dialog; a native one has no such child and fails
// the assertion. The folder is set first because the typed name is relative to it.
void Journey::ChooseFile(QFileDialog& files, const std::filesystem::path& folder, const QString& name) {
  files.setDirectory(QString::fromStdString(folder.string()));
  auto* box = files.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(box, nullptr) << "the file dialog has no name box";
  TypeLetters(box, name);
  QTest::keyClick(box, Qt::Key_Return);
}

// Call it before opening the menu, as a menu that blocks would keep later code from running. The
// returned list is empty until the pop-up is found, then holds the captions of its enabled items.
// It is shared because the timer outlives this call.
std::shared_ptr<QStringList> Journey::ChooseInNextPopup(const QString& caption) {
  auto enabled = std::make_shared<QStringList>();
  auto tries = std::make_shared<int>(0);
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, enabled, tries, caption] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // 500 ticks of 10 ms give the menu about 5 seconds to appear.
    if (!menu && ++*tries < 500) return;
    timer->deleteLater();
    // Stopped at once, since deleteLater() acts only later and the click below may run events in
    // which the timer would fire again.
    timer->stop();
    if (!menu) {
      ADD_FAILURE() << "no pop-up menu for \"" << caption.toStdString() << "\"";
      return;
    }
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
      if (action->isEnabled() && !action->isSeparator()) {
        enabled->push_back(action->text());
        if (action->text() == caption) chosen = action;
      }
    // A disabled item with the caption ends here too, since only enabled ones were looked at. The
    // menu is closed so that it does not block the test.
    if (!chosen) {
      ADD_FAILURE() << "no item \"" << caption.toStdString() << "\" in " << enabled->join(", ").toStdString();
      menu->close();
      return;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
  });
  timer->start(10);
  return enabled;
}

QTreeWidgetItem* Journey::ClickItem(QTreeWidget& tree, const QString& text) {
  // Searches every level of the tree; of several equal texts the first found is taken, and
  // value(0) gives null when there is none.
  QTreeWidgetItem* item = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
  if (!item) {
    ADD_FAILURE() << "no item \"" << text.toStdString() << "\" in " << tree.objectName().toStdString();
    return nullptr;
  }
  tree.scrollToItem(item);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, InView(tree, item));
  return item;
}

// The list is read once the label names the workspace, as until then it may still show the
// projects of the one viewed before.
QStringList Journey::ShowWorkspace(dlgProjectManagerView& manager, const QString& node) {
  ClickItem(*manager.tree(), node);
  const auto* viewing = manager.findChild<QLabel*>("lblViewingWrkSpc");
  if (!viewing || !WaitUntil([&] { return viewing->text().endsWith(node); }))
    ADD_FAILURE() << "the manager does not view " << node.toStdString();
  QStringList listed;
  for (int k = 0; k < manager.list()->topLevelItemCount(); ++k) listed << manager.list()->topLevelItem(k)->text(0);
  return listed;
}

void Journey::DragProjectOnto(dlgProjectManagerView& manager, const QString& project, const QString& node) {
  QTreeWidget* list = manager.list();
  QTreeWidget* tree = manager.tree();
  // The click also selects the row, and the drag data below is made from the selection.
  if (!ClickItem(*list, project)) return;
  // What the drag carries: the list's data for the rows the press selected.
  const std::unique_ptr<QMimeData> data(list->model()->mimeData(list->selectionModel()->selectedIndexes()));
  if (!data) {
    ADD_FAILURE() << "a drag of " << project.toStdString() << " carries nothing";
    return;
  }
  QTreeWidgetItem* target = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive).value(0);
  if (!target) {
    ADD_FAILURE() << "no node \"" << node.toStdString() << "\" in the workspace tree";
    return;
  }
  tree->scrollToItem(target);
  const QPoint at = tree->visualItemRect(target).center();
  // A real QDrag runs a blocking loop that follows the system's pointer, so the three events are
  // sent by hand in the order Qt sends them: enter, move, drop. They go to the viewport, which
  // takes a scroll area's drag events, and data must live until the drop is handled.
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(tree->viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(tree->viewport(), &move);
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(tree->viewport(), &drop);
}

void Journey::WhenNewProjectDialogs(std::optional<std::string> standard, const QString& name, int towerType,
                                    int units, const fs::path& importFile, const QString& designTemperature,
                                    std::function<void(QWidget& dialog)> ends) {
  // Steps are taken in the order queued, so the standard's dialog has to come before the
  // project's. Without a standard no step is queued for it.
  if (standard) WhenStandardChosen(*standard);
  WhenModal<dlgOpenNewPrjView>(
      [name, towerType, units, importFile, designTemperature, ends](dlgOpenNewPrjView& dlg) {
        // This runs after the enclosing call has returned, which is why the lambda holds copies of
        // the arguments.
        dlgOpenNewPrj& logic = dlg.Logic();
        TypeLetters(dlg.Widget<QLineEdit>(&logic.txtPrjName), name);  // a name beyond ASCII too
        // Tower types count from 1, so 1 is opTowerType[0]; 0 leaves the dialog's own choice.
        if (towerType > 0)
          ClickOption(dlg.Widget<QRadioButton>(&logic.opTowerType[towerType - 1]));
        auto* unitsList = dlg.Widget<QComboBox>(&logic.cbUnits);
        // Home picks the first unit and End the last: 0 is the first, any other number the last.
        QTest::keyClick(unitsList, units == 0 ? Qt::Key_Home : Qt::Key_End);
        if (!importFile.empty()) {
          ClickOption(dlg.Widget<QCheckBox>(&logic.chbFromDat));
          TypeLetters(dlg.Widget<QLineEdit>(&logic.txtFileName), QString::fromStdString(importFile.string()));
        }
        if (!designTemperature.isEmpty()) {
          auto* temperature = dlg.Widget<QLineEdit>(&logic.txtDesignTemp);
          temperature->selectAll();
          QTest::keyClick(temperature, Qt::Key_Delete);
          QTest::keyClicks(temperature, designTemperature);
        }
        // Without ends the dialog is accepted here. With it, ends receives the dialog's window
        // with the keyboard in the name box and has to close it itself.
        if (!ends) return QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
        auto* nameBox = dlg.Widget<QLineEdit>(&logic.txtPrjName);
        nameBox->setFocus();
        ends(*nameBox->window());
      },
      "the project dialog of " + name.toStdString());
}

// Nothing here opens the project manager: the steps wait for the one the program shows at its
// first start, whose New button leads to the dialogs queued second.
frmPelmora* Journey::NewProjectAtFirstStart(const fs::path& workspace, std::optional<std::string> standard,
                                            const QString& name, int towerType, int units,
                                            const fs::path& importFile, const QString& designTemperature) {
  WhenWorkspaceAndNew(workspace);
  WhenNewProjectDialogs(std::move(standard), name, towerType, units, importFile, designTemperature);
  return WindowOnceUp();
}

void Journey::WhenWorkspaceAndNew(const fs::path& workspace) {
  WhenModal<dlgProjectManagerView>(
      [this, workspace](dlgProjectManagerView& manager) {
        AddWorkspace(manager, "Towers", workspace);
        QTest::mouseClick(manager.button("btnNewPrj"), Qt::LeftButton);
      },
      "the project manager: a new workspace and New");
}

void Journey::WhenStandardChosen(const std::string& standard) {
  WhenModal<dlgStandardView>(
      [standard](dlgStandardView& dlg) {
        ClickOption(dlg.opStandard(OptionOfStandardCode(standard)));
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the standard " + standard);
}

frmPelmora* Journey::OpenFromManager(const QString& name) {
  WhenModal<dlgProjectManagerView>(
      [name](dlgProjectManagerView& manager) {
        QTreeWidget* list = manager.list();
        const auto found = list->findItems(name, Qt::MatchExactly);
        // The manager then stays open, and poll() dismisses it after about 15 seconds if no other
        // step takes it.
        if (found.isEmpty()) return ADD_FAILURE() << name.toStdString() << " is not in the project list";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, InView(*list, found.front()));
        QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
      },
      "the project manager: " + name.toStdString() + " opened");
  // Triggered after the step is queued, as the call may not return before the manager is closed.
  RunMenu("mnuFileOpen");
  return WindowOnceUp();
}

// Both waits report their own failure, so a run that stalls tells the steps left as well as the
// messages shown. The result is null if no project window came up.
frmPelmora* Journey::WindowOnceUp() {
  if (!StepsDone()) ADD_FAILURE() << "steps left: " << ::testing::PrintToString(StepsLeft());
  if (!WaitUntil([this] { return Active() != nullptr; }))
    ADD_FAILURE() << "no project window; told " << ::testing::PrintToString(prompter.texts());
  return Active();
}

frmPelmora* Journey::CloseAndOpenAgain(const QString& name) {
  // Saved, the window holds the project of its file: closing it asks nothing.
  const std::size_t mark = Mark();
  RunMenu("mnuWindowClose");
  if (!WaitUntil([this] { return Active() == nullptr; })) {
    ADD_FAILURE() << "the project window stayed open";
    return nullptr;
  }
  const std::vector<std::string> told = ToldSince(mark);
  // Only prompts told since the mark count, so an earlier question about the same project does not
  // fail the check.
  EXPECT_EQ(std::count(told.begin(), told.end(), "Would you like to save the project?\rProject: " + name.toStdString()), 0)
      << "a saved project asked to be saved";
  frmPelmora* again = OpenFromManager(name);
  if (again) {
    EXPECT_EQ(again->prjName, name.toStdString());
  }
  return again;
}

void Journey::RunMenu(const QString& name) {
  QAction* item = view().action(name);
  if (!item) {
    ADD_FAILURE() << "no menu item " << name.toStdString();
    return;
  }
  // trigger() does nothing on a disabled action, so without this check a test would go on as if
  // the command had run.
  if (!item->isEnabled() || !item->isVisible()) {
    ADD_FAILURE() << "the menu item " << name.toStdString() << " is not offered";
    return;
  }
  item->trigger();
}

bool Journey::Offered(const QString& name) {
  const QAction* item = view().action(name);
  return item && item->isEnabled();
}

frmPelmora* Journey::Active() { return view().ActiveProject(); }

// The timer is recognised by its interval alone, so no other timer in a project window may share
// that interval.
QTimer* Journey::AutoSaveTick() {
  for (QMdiSubWindow* sub : view().mdiArea()->subWindowList())
    for (QTimer* t : sub->findChildren<QTimer*>())
      if (t->interval() == AutoSaveTimer::Interval) return t;
  return nullptr;
}

frmPelmoraView* Journey::ViewOf(frmPelmora& win) { return program_->Projects().View(win); }

// With under given, the node must lie below a node of that text, at any depth; this tells apart
// tables of the same name in different branches. Otherwise the first match is taken.
QTreeWidgetItem* Journey::PickNode(frmPelmora& win, const QString& text, const QString& under) {
  frmPelmoraView* v = ViewOf(win);
  if (!v) return nullptr;
  QTreeWidget* tree = v->Tree();
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItem* item : tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive)) {
    bool inside = under.isEmpty();
    for (QTreeWidgetItem* p = item->parent(); p && !inside; p = p->parent()) inside = p->text(0) == under;
    if (inside) {
      node = item;
      break;
    }
  }
  if (!node) {
    ADD_FAILURE() << "no node \"" << text.toStdString() << "\" in the table tree";
    return nullptr;
  }
  Activate(*tree);
  tree->scrollToItem(node);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, InView(*tree, node));
  return node;
}

// Lists each node before its children, from top to bottom. Equal lists mean the same texts in the
// same order; depth is not recorded.
QStringList Journey::TreeTexts(frmPelmora& win) {
  QStringList texts;
  frmPelmoraView* v = ViewOf(win);
  if (!v) return texts;
  std::function<void(QTreeWidgetItem*)> add = [&](QTreeWidgetItem* item) {
    texts << item->text(0);
    for (int k = 0; k < item->childCount(); ++k) add(item->child(k));
  };
  for (int k = 0; k < v->Tree()->topLevelItemCount(); ++k) add(v->Tree()->topLevelItem(k));
  return texts;
}

WorkbookView* Journey::ShownGrid(frmPelmora& win) {
  frmPelmoraView* v = ViewOf(win);
  if (!v) return nullptr;
  for (const Workbook* book : {&win.bkGenTbls, &win.bkLCTbls})
    if (WorkbookView* grid = v->Grid(*book); grid && grid->isVisible()) return grid;
  return nullptr;
}

void Journey::ClickListButton(WorkbookView& grid, int row, int col) {
  const QModelIndex cell = grid.model()->index(row - 1, col - 1);
  // visualRect() of a cell scrolled out of view lies outside the viewport, where a click would
  // miss it.
  grid.scrollTo(cell);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
  QCoreApplication::processEvents();
  // The button of the grid's own project window: each window has one.
  QToolButton* button = nullptr;
  // Climbs from the grid and stops at the nearest ancestor that contains such a button; a search
  // from the main window could find another project's.
  for (QWidget* w = grid.parentWidget(); w && !button; w = w->parentWidget())
    button = w->findChild<QToolButton*>("cmdListButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return button->isVisible(); }, 2000));
  QTest::mouseClick(button, Qt::LeftButton);
}

void Journey::ClickCell(WorkbookView& grid, int row, int col) {
  // The window manager gives the window the user clicks in the keyboard.
  Activate(grid);
  const QModelIndex cell = grid.model()->index(row - 1, col - 1);
  grid.scrollTo(cell);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
  // A user's next key comes after what the click set going (the cell's pick list and list button,
  // handled once the click's events are done).
  QCoreApplication::processEvents();
}

void Journey::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr) << "no widget takes the key";
  QTest::keyClick(focused, key, modifiers);
  QCoreApplication::processEvents();
}

// Returns null when no editor is open at the end, as with an empty text. Characters are sent as
// Latin-1, so the text must keep to that set.
QLineEdit* Journey::TypeLeavingOpen(WorkbookView& grid, int row, int col, const QString& text) {
  ClickCell(grid, row, col);
  // The first key opens the in-cell editor; the others go to it.
  for (const QChar c : text) {
    QWidget* editor = EditorOf(grid);
    QTest::keyClick(editor ? static_cast<QWidget*>(editor) : &grid, c.toLatin1());
  }
  return EditorOf(grid);
}

QLineEdit* Journey::OpenEditor(const WorkbookView& grid) { return EditorOf(grid); }

// Waits until the editor is gone or a different one is open, so a grid that opens the next cell's
// editor on Enter does not hold it up.
void Journey::TypeIntoCell(WorkbookView& grid, int row, int col, const QString& text) {
  QLineEdit* editor = TypeLeavingOpen(grid, row, col, text);
  QTest::keyClick(editor ? static_cast<QWidget*>(editor) : &grid, Qt::Key_Return);
  // The editor commits once the key's event is done.
  if (editor) WaitUntil([&] { return EditorOf(grid) != editor; }, 2000);
}

void Journey::CancelEdit(WorkbookView& grid) {
  if (QLineEdit* editor = EditorOf(grid)) QTest::keyClick(editor, Qt::Key_Escape);
}

// Gives the text as displayed, not the stored number: a result of 9.852030247619016 may show
// rounded.
QString Journey::CellText(const WorkbookView& grid, int row, int col) {
  return grid.model()->index(row - 1, col - 1).data(Qt::DisplayRole).toString();
}

// With 3 fixed rows the first data row is 4, as rows count from 1.
int Journey::FirstDataRow(const WorkbookView& grid) { return grid.Book().FixedRows() + 1; }

void Journey::RecordShownFolders(std::vector<std::string>& shown) {
  // Takes the place of opening a folder on the desktop and reports success. The list is held by
  // reference, so it must outlive the program's use of the launcher.
  program().Projects().FolderLauncher.open = [&shown](const std::string& folder) {
    shown.push_back(folder);
    return true;
  };
}

void Journey::ShowMessagesOnScreen() {
  prompter.onPrompt = [this](const ScriptedPrompter::Prompt& p) {
    // Only plain messages get a box; questions go on being answered from the script.
    if (p.kind != ScriptedPrompter::Kind::Tell) return;
    QtPrompter boxes(QString::fromStdString(main().AppTitle), &view());
    boxes.tell(p.text, p.title, p.icon);
  };
}

std::vector<std::string> Journey::ToldSince(std::size_t mark) const {
  const std::vector<std::string> all = prompter.texts();
  // With 5 texts, mark 3 gives the fourth and fifth. A mark past the end is cut to the size and
  // gives an empty list instead of an invalid range.
  return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
}
