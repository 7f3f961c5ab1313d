// A journey: the program started as its main starts it, over the build's program folder and a
// fresh user folder, with the scripted prompter, driven by keys, mouse clicks and menu items as a
// user drives it, from a command to what the window then shows.
#pragma once

#include "main_program.h"
#include "scripted_prompter.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QAbstractButton;
class QDialog;
class QFileDialog;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class dlgProjectManagerView;
class WorkbookView;
class frmPelmora;
class frmPelmoraView;

// A failed expectation shows a text as the text it is.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class Journey {
public:
  // The program of that title, up with its main window; the project manager of the first
  // activation is about to show. With outside programs named, the program folder is the journey's
  // own: the build's program data and, under each name with ".EXE", the tests' stand-in program.
  // With a project file named, the program is started with it, as from the command line: no
  // project manager comes up (one would be an unanswered dialog, failing the journey).
  explicit Journey(const std::string& title = "TORVALEER", const std::vector<std::string>& programs = {},
                   const std::filesystem::path& project = {});
  ~Journey();
  Journey(const Journey&) = delete;
  Journey& operator=(const Journey&) = delete;

  ScriptedPrompter prompter;
  // The program ended, its main window closed as the user closes it, and started again over the
  // same folders: the project manager of the new start's first activation is about to show.
  void StartAgain();
  // The same with the user folder that the environment names, read as the program's main reads it.
  void StartAgainFromEnvironment();
  MainProgram& program() { return *program_; }
  frmMainView& view() { return program_->View(); }
  frmMain& main() { return program_->Main(); }
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path userFolder() const { return root_ / "user"; }
  // What the stand-in programs do when started (the stand-in's script, in the user folder).
  void ScriptStandIn(const std::string& script) const;

  // ---- waiting ----
  // Runs the events until cond holds, timeoutMs at most; whether it holds.
  static bool WaitUntil(const std::function<bool()>& cond, int timeoutMs = 10000);

  // ---- dialogs ----
  // What the user does in the next modal dialog of class D once it is up; steps run in the order
  // queued, each on its own dialog. A modal dialog no step is waiting for is refused after a
  // while, and the journey fails, so that a journey never hangs in a dialog.
  template <class D>
  void WhenModal(std::function<void(D&)> act, std::string what) {
    // On a desktop a dialog is the active modal one before the window system has put it on the
    // screen; keys and clicks sent to it then are lost, so the step waits until it is shown.
    steps_.push_back({[] { return OnScreen(dynamic_cast<D*>(QApplication::activeModalWidget())); },
                      [act = std::move(act), what] {
                        if (auto* d = dynamic_cast<D*>(QApplication::activeModalWidget())) act(*d);
                        else ADD_FAILURE() << "the dialog of the step \"" << what << "\" went before its step ran";
                      },
                      std::move(what)});
  }
  // The window shown and exposed by the window system.
  static bool OnScreen(const QWidget* window);
  // The program's progress window "Progress Status" while it is up; none otherwise.
  static QDialog* ProgressWindow();
  // The queued dialog steps still waiting, by their descriptions.
  std::vector<std::string> StepsLeft() const;
  // Waits until every queued step has run.
  bool StepsDone(int timeoutMs = 10000);

  // ---- widgets ----
  // A click on an option button's circle: a wide button takes clicks on its circle and caption only.
  static void ClickOption(QAbstractButton* option);
  // A click on the box, then, into the control that has the keyboard, Ctrl+A and the text typed
  // over the box's key by key; an empty text empties the box with Backspace.
  static void TypeOver(QWidget& box, const QString& text);
  // The window's push button of that caption (its "&" included); a failure and none when it has none.
  static QPushButton* ButtonOf(QWidget& window, const QString& caption);
  // The button of that caption on a toolbar on screen; none when no shown toolbar has one.
  static QToolButton* ToolbarButton(QWidget& window, const QString& caption);
  // That button clicked when it is enabled; whether it was.
  static bool ClickToolbarButton(QWidget& window, const QString& caption);
  // The item of that text in a tree or list (the first one, at any depth) clicked with the mouse;
  // the item, or none.
  static QTreeWidgetItem* ClickItem(QTreeWidget& tree, const QString& text);
  // The pop-up menu that the next blocking call opens: its item of that caption chosen as a click
  // chooses it (a failure when the menu has no such enabled item). The captions of the menu's
  // enabled items, once it was open.
  static std::shared_ptr<QStringList> ChooseInNextPopup(const QString& caption);
  // In a file dialog on screen: the folder opened, the file's name typed into the name box, Enter.
  static void ChooseFile(QFileDialog& files, const std::filesystem::path& folder, const QString& name);

  // ---- the project manager and the new project's dialogs ----
  // In the manager on screen: a main group of that name with the folder as its workspace, made
  // with the manager's buttons, the group's name typed and the folder picked.
  void AddWorkspace(dlgProjectManagerView& manager, const QString& group, const std::filesystem::path& folder);
  // In the manager on screen: the project of that name pressed in the project list, dragged onto
  // the workspace tree's node of that text and let go there, the drag's events sent as the
  // platform sends them (a drag cannot run its own loop offscreen).
  static void DragProjectOnto(dlgProjectManagerView& manager, const QString& project, const QString& node);
  // In the manager on screen: the workspace tree's node of that text clicked; the projects listed
  // once the viewed workspace's label names it.
  static QStringList ShowWorkspace(dlgProjectManagerView& manager, const QString& node);
  // The steps of a new project: the standard chosen in the standard dialog, when the edition shows
  // one; in the project dialog the name typed, the tower type clicked (1 to 3; 0 leaves it), the
  // units chosen (0 imperial, 1 metric), when a file is given, the import ticked and the file's
  // path typed, and when a design temperature is given, it typed over the box's, then OK, or what
  // `ends` does with the dialog, its name box holding the keyboard.
  void WhenNewProjectDialogs(std::optional<std::string> standard, const QString& name, int towerType, int units,
                             const std::filesystem::path& importFile = {}, const QString& designTemperature = {},
                             std::function<void(QWidget& dialog)> ends = {});
  // The first two of them on their own: in the project manager a workspace made in that folder and
  // New pressed; in the standard dialog the standard chosen and OK.
  void WhenWorkspaceAndNew(const std::filesystem::path& workspace);
  void WhenStandardChosen(const std::string& standard);

  // From the first start: in the project manager of the first activation a workspace made in
  // that folder, then New and the new project's dialogs. The project window, once it is up.
  frmPelmora* NewProjectAtFirstStart(const std::filesystem::path& workspace, std::optional<std::string> standard,
                                     const QString& name, int towerType, int units,
                                     const std::filesystem::path& importFile = {},
                                     const QString& designTemperature = {});
  // The project of that name opened from the project manager (File, Open): its window once it is up.
  frmPelmora* OpenFromManager(const QString& name);
  // The active project, saved before, closed (it asks nothing) and opened again from the project
  // manager: the new window, whose project has that name.
  frmPelmora* CloseAndOpenAgain(const QString& name);

  // ---- the main window ----
  // The menu item of that name, found as the main window names it: it must be enabled; then it is
  // triggered as a click on it would.
  void RunMenu(const QString& name);
  // Whether the menu item of that name is offered: there and enabled.
  bool Offered(const QString& name);

  // ---- project windows ----
  frmPelmora* Active();
  // The autosave's timer of the open project windows (the first found); none without one.
  QTimer* AutoSaveTick();
  frmPelmoraView* ViewOf(frmPelmora& win);
  // The table tree's node of that text (the first one, or the one under a parent of that text),
  // clicked with the mouse.
  QTreeWidgetItem* PickNode(frmPelmora& win, const QString& text, const QString& under = {});
  // The table tree's node texts, depth first.
  QStringList TreeTexts(frmPelmora& win);
  // The grid in view in the window's main pane.
  WorkbookView* ShownGrid(frmPelmora& win);

  // ---- grids ----
  // A click on the cell (row and col from 1, as the workbook counts them), scrolled into view, in
  // its window made the active one.
  static void ClickCell(WorkbookView& grid, int row, int col);
  // A key pressed as the user presses it: to the widget that has the keyboard, once what the key
  // set going (Enter's commit) is done.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // Clicks the cell (row and col from 1, as the workbook counts them), types the text key by key
  // and presses Enter.
  static void TypeIntoCell(WorkbookView& grid, int row, int col, const QString& text);
  // The same without the Enter: the in-cell editor is left open with the text; the editor.
  static QLineEdit* TypeLeavingOpen(WorkbookView& grid, int row, int col, const QString& text);
  // The grid's in-cell editor on screen; none when no edit is open.
  static QLineEdit* OpenEditor(const WorkbookView& grid);
  // A click on the cell (row and col from 1), then on the list button it brings up beside it.
  void ClickListButton(WorkbookView& grid, int row, int col);
  // Escape on the grid's in-cell editor, if one is open.
  static void CancelEdit(WorkbookView& grid);
  // The text the cell shows.
  static QString CellText(const WorkbookView& grid, int row, int col);
  // The first data row of the grid's sheet.
  static int FirstDataRow(const WorkbookView& grid);

  // ---- prompts ----
  void AnswerNext(PromptAnswer answer) { prompter.answerQuestion(answer); }
  void AnswerNextText(std::optional<std::string> text) { prompter.answerText(std::move(text)); }
  // The program's message box puts each message told on screen from now on, for the dialog
  // steps to answer.
  void ShowMessagesOnScreen();
  // What the user has been told since the mark (a count of prompts taken earlier).
  std::vector<std::string> ToldSince(std::size_t mark) const;
  std::size_t Mark() const { return prompter.prompts().size(); }
  // The folders the program shows the user from now on (an export's workspace), instead of opening
  // a file manager.
  void RecordShownFolders(std::vector<std::string>& shown);
  // The project window once the queued dialog steps are done and it is up.
  frmPelmora* WindowOnceUp();

private:
  // The program started with its main window on the screen (with the project file, if named).
  void start(const std::filesystem::path& project);
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
    std::string what;
  };
  void poll();

  std::filesystem::path root_;
  std::filesystem::path startedIn_;  // the working folder before a journey with its own program folder
  ProgramPlaces places_;
  std::unique_ptr<MainProgram> program_;
  std::deque<Step> steps_;
  QTimer poller_;
  bool stepDue_ = false;       // a step taken, to run once the poll is done
  QPointer<QWidget> acting_;  // the dialog the step running now acts on
  // The modal dialog on screen that no step has taken yet, and for how many polls.
  QWidget* unanswered_ = nullptr;
  int unansweredPolls_ = 0;
};
