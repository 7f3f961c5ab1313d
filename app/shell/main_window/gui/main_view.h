// frmMainView: the main window on screen. A QMainWindow whose MDI area, framed by the program's
// tab strip (one tab per project window), holds the project windows, the three toolbars, the
// status bar and the docked panels; it shows the state held by frmMain and forwards menu,
// toolbar and close events to it.
//
// The project windows are reached through ProjectWindows, which their Qt window implements; until
// one is set the MDI area stays empty and ActiveProject() finds none.
#pragma once

#include "error_list.h"
#include "main_window.h"
#include "menu_definition.h"
#include "project_windows.h"

#include <QMainWindow>
#include <QMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QDockWidget;
class frmHelpDockPanelView;
class jcMDITabsView;
class QLabel;
class QToolBar;

class frmMainView : public QMainWindow, public MainWindowHost, public ErrorListHost {
public:
  explicit frmMainView(QWidget* parent = nullptr);
  ~frmMainView() override;
  // The logic it shows; set before the load runs.
  void setLogic(frmMain* logic) { logic_ = logic; }
  void setProjectWindows(ProjectWindows* windows) { projects_ = windows; }

  void SetCaption(const std::string& caption) override;
  void ApplyMenuState(const MenuState& state) override;
  // The one item of the state a command changed, without the rest of the menus.
  void ApplyMenuItem(std::string_view name, const MenuItemState& item);
  void SetBandVisible(const std::string& bandKey, bool visible) override;
  void SetStatusBarVisible(bool visible) override;
  // A text told the user (a refusal): it covers the panels' text for five seconds, whatever a
  // grid writes there meanwhile, so that it is seen.
  void SetStatusText(const std::string& text) override;
  // The panels' text (the cell's position and note, the backup's notice): shown at once, or once
  // a text told has had its time.
  void ShowPanelText(const std::string& text);
  void SetHelpPanelVisible(bool visible) override;
  void ClosePopUpPickers() override {
    if (projects_) projects_->ClosePickers();
  }
  // The project manager for the current workspace, shown as soon as the activation is handled.
  void OpenCurWorkspace(const std::string& workspace) override;
  void ShowProjectManager(dlgProjectManager& dlg) override;
  void ActivateProjectWindow(frmPelmora& win) override;
  void ShowAbout() override;
  // The maker's web address the About window shows.
  void SetWebSite(std::string address) { webSite_ = std::move(address); }
  frmPelmora* ActiveProject() override { return projects_ ? projects_->Active(*mdi_) : nullptr; }
  bool UnloadProjectWindow(frmPelmora& win) override;
  void ShowSplitPane(frmPelmora& win, SplitPane pane) override;
  TableCommandHost* TableCommands(frmPelmora& win) { return projects_ ? projects_->TableCommands(win) : nullptr; }

  // The error strip along the bottom (pbBase), hidden until a project shows its messages.
  void createErrorStrip(Prompter& prompter);
  ErrorListStrip* errorStrip() const { return strip_.get(); }
  void SetStripVisible(bool visible) override;
  void SetStripTitle(std::string_view title) override;
  void ShowProjectWindow(frmPelmora& win) override;
  void ScrollToCursor(frmPelmora& win, Workbook& grid) override;
  void ClickNodeExtern(frmPelmora& win, TreeNode& node) override;

  QMdiArea* mdiArea() const { return mdi_; }
  jcMDITabsView* tabStrip() const { return tabStrip_; }
  QToolBar* toolbar(const QString& bandKey) const { return bands_.value(bandKey); }
  QAction* action(const QString& name) const { return actions_.value(name); }
  // The names of every item of the menus.
  QStringList ActionNames() const { return actions_.keys(); }
  // The help panel, docked on the right; its close button is the View menu's Help Panel switch.
  void addPanel(frmHelpDockPanelView* panel);

protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void buildMenus(QMenu* into, const std::vector<MenuItemDef>& items);
  void CreateToolbars();
  void openManagerWhenShown(int triesLeft);

  frmMain* logic_ = nullptr;
  std::string webSite_;
  QString caption_;  // as the logic set it
  ProjectWindows* projects_ = nullptr;
  jcMDITabsView* tabStrip_ = nullptr;
  QMdiArea* mdi_ = nullptr;
  QMap<QString, QAction*> actions_;  // every named item, submenus by their menu action
  QMap<QString, QToolBar*> bands_;
  QMap<QString, QMap<QString, QAction*>> buttons_;  // toolbar name, key
  // The actions of the items and buttons in the menu state's order, with the captions last given
  // them: a state applied again (at each item a command changes) touches only what changed.
  struct AppliedAction {
    std::string bar;   // a button's toolbar; empty for a menu item
    std::string name;  // of the item, or the button's key
    QAction* action = nullptr;
    std::optional<std::string> caption;
    bool found = false;
  };
  std::vector<AppliedAction> appliedItems_, appliedButtons_;
  AppliedAction& appliedAt(std::vector<AppliedAction>& applied, std::size_t k, std::string_view bar,
                           std::string_view name, const std::function<QAction*()>& find);
  QDockWidget* helpPanel_ = nullptr;
  QString panelText_;
  QTimer* told_ = nullptr;
  std::unique_ptr<ErrorListStrip> strip_;
  QDockWidget* pbBase_ = nullptr;
  QLabel* lPrjname_ = nullptr;
  bool activated_ = false;
};
