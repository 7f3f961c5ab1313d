#include "main_view.h"
#include "about_view.h"

#include "command_gate.h"
#include "command_gate_filter.h"
#include "help_panel_view.h"
#include "project_manager_view.h"
#include "qt_text.h"
#include "tab_strip_view.h"
#include "toolbar_definition.h"
#include "toolbar_pictures.h"
#include "workbook_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QShowEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <QToolBar>

#include <optional>

namespace {

// The commands that open a project window: what the user types from the input that asks for them
// on (Open in the manager, its Enter) is for the window, held while the command works before it.
bool OpensAProject(const std::string& command) { return command == "mnuFileOpen" || command == "mnuFileNew"; }

}  // namespace

frmMainView::frmMainView(QWidget* parent) : QMainWindow(parent) {
  tabStrip_ = new jcMDITabsView(this);
  tabStrip_->tabs().setStyle(4);
  tabStrip_->tabs().setDrawIcons(false);
  // A tab pressed or the close button used while a command runs is refused, as a menu item is.
  tabStrip_->Refused = [this] { SetStatusText(kCommandRunningText); };
  mdi_ = tabStrip_->mdiArea();
  mdi_->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(tabStrip_);
  for (const auto& menu : MainMenuBar()) {
    QMenu* m = menuBar()->addMenu(ToQString(menu.Caption));
    actions_.insert(QString::fromStdString(menu.Name), m->menuAction());
    buildMenus(m, menu.Items);
  }
  for (const auto& menu : PopupMenus()) {
    auto* m = new QMenu(ToQString(menu.Caption), this);
    actions_.insert(QString::fromStdString(menu.Name), m->menuAction());
    buildMenus(m, menu.Items);
  }
  CreateToolbars();
  statusBar()->showMessage(QString());
}

void frmMainView::buildMenus(QMenu* into, const std::vector<MenuItemDef>& items) {
  for (const auto& item : items) {
    QAction* a = nullptr;
    if (item.IsSeparator()) {
      a = into->addSeparator();
    } else if (item.IsSubmenu()) {
      QMenu* sub = into->addMenu(ToQString(item.Caption));
      a = sub->menuAction();
      buildMenus(sub, item.Items);
    } else {
      a = into->addAction(ToQString(item.Caption));
      if (!item.Shortcut.empty()) a->setShortcut(QKeySequence(QString::fromStdString(item.Shortcut)));
      a->setCheckable(item.Checkable);
      a->setChecked(item.Checked);
      const std::string name = item.Name;
      connect(a, &QAction::triggered, this, [this, name] {
        if (!logic_) return;
        std::optional<CommandGateFilter::TypeAhead> typing;
        if (OpensAProject(name)) typing.emplace();
        if (name == "mnuToolIntOptLoadsCSV") logic_->mnuToolIntOptLoadsCSV_Click();
        else logic_->ExecMenuCommand(name);
      });
    }
    if (!item.Name.empty()) actions_.insert(QString::fromStdString(item.Name), a);
  }
}

void frmMainView::CreateToolbars() {
  for (const auto& def : Toolbars()) {
    auto* bar = new QToolBar(QString::fromStdString(def.BandKey), this);
    bar->setObjectName(QString::fromStdString(def.BandKey));
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setMovable(false);
    for (const auto& b : def.Buttons) {
      if (b.IsSeparator()) {
        bar->addSeparator();
        continue;
      }
      QAction* a = bar->addAction(ToolbarPicture(b.Picture), ToQString(b.Caption));
      a->setToolTip(ToQString(b.ToolTip.empty() ? b.Caption : b.ToolTip));
      const std::string toolbar = def.Name, key = b.Key;
      connect(a, &QAction::triggered, this, [this, toolbar, key] {
        if (!logic_) return;
        std::optional<CommandGateFilter::TypeAhead> typing;
        // The band's New and Open are the File menu's.
        if (key == "new" || key == "open") typing.emplace();
        logic_->ToolbarButtonClick(toolbar, key);
      });
      buttons_[QString::fromStdString(def.Name)].insert(QString::fromStdString(b.Key), a);
    }
    addToolBar(Qt::TopToolBarArea, bar);
    bar->setVisible(false);  // each activation shows the edition's band
    bands_.insert(QString::fromStdString(def.BandKey), bar);
  }
}

void frmMainView::SetCaption(const std::string& caption) {
  caption_ = ToQString(caption);
  setWindowTitle(caption_);
}

bool frmMainView::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // A maximised project window adds its caption to the main window's as it changes; the main
  // window keeps the caption of its logic, the tab strip shows the project's.
  if (event->type() == QEvent::WindowTitleChange && !caption_.isNull() && windowTitle() != caption_)
    setWindowTitle(caption_);
  return handled;
}

frmMainView::AppliedAction& frmMainView::appliedAt(std::vector<AppliedAction>& applied, std::size_t k,
                                                  std::string_view bar, std::string_view name,
                                                  const std::function<QAction*()>& find) {
  if (k >= applied.size()) applied.resize(k + 1);
  AppliedAction& entry = applied[k];
  if (!entry.found || entry.name != name || entry.bar != bar)
    entry = {std::string(bar), std::string(name), find(), std::nullopt, true};
  return entry;
}

namespace {

void ApplyItemFlags(QAction& a, const MenuItemState& s) {
  a.setEnabled(s.Enabled);
  a.setVisible(s.Visible);
  if (a.isCheckable()) a.setChecked(s.Checked);
}

}  // namespace

void frmMainView::ApplyMenuItem(std::string_view name, const MenuItemState& item) {
  if (QAction* a = actions_.value(ToQString(name))) ApplyItemFlags(*a, item);
}

void frmMainView::ApplyMenuState(const MenuState& state) {
  std::size_t k = 0;
  for (const auto& [name, s] : state.Items) {
    AppliedAction& entry = appliedAt(appliedItems_, k++, {}, name, [&, &name = name] { return actions_.value(QString::fromStdString(name)); });
    QAction* a = entry.action;
    if (!a) continue;
    ApplyItemFlags(*a, s);
    if (!a->isSeparator() && entry.caption != s.Caption) {
      a->setText(ToQString(s.Caption));
      entry.caption = s.Caption;
    }
  }
  k = 0;
  for (const auto& [bar, keys] : state.Buttons)
    for (const auto& [key, s] : keys) {
      AppliedAction& entry = appliedAt(appliedButtons_, k++, bar, key, [&, &bar = bar, &key = key] {
        return buttons_.value(QString::fromStdString(bar)).value(QString::fromStdString(key));
      });
      QAction* a = entry.action;
      if (!a) continue;
      a->setEnabled(s.Enabled);
      a->setVisible(s.Visible);
      if (!s.Caption.empty() && entry.caption != s.Caption) {
        a->setText(ToQString(s.Caption));
        entry.caption = s.Caption;
      }
    }
}

void frmMainView::SetBandVisible(const std::string& bandKey, bool visible) {
  if (QToolBar* bar = bands_.value(QString::fromStdString(bandKey))) bar->setVisible(visible);
}

void frmMainView::SetStatusText(const std::string& text) {
  if (!told_) {
    told_ = new QTimer(this);
    told_->setSingleShot(true);
    connect(told_, &QTimer::timeout, this, [this] { statusBar()->showMessage(panelText_); });
  }
  statusBar()->showMessage(ToQString(text));
  told_->start(5000);
}

void frmMainView::ShowPanelText(const std::string& text) {
  panelText_ = ToQString(text);
  if (!told_ || !told_->isActive()) statusBar()->showMessage(panelText_);
}

void frmMainView::SetStatusBarVisible(bool visible) { statusBar()->setVisible(visible); }

void frmMainView::SetHelpPanelVisible(bool visible) {
  if (helpPanel_) helpPanel_->setVisible(visible);
}

void frmMainView::addPanel(frmHelpDockPanelView* panel) {
  helpPanel_ = panel;
  // Closed by its own button, the panel is switched off as the menu item would: the item's check
  // follows and the pop-up pickers close, so the item shows it again with one click.
  panel->Closing = [this, panel] {
    if (logic_ && logic_->menus.Item("mnuViewHelpDlgs").Checked) logic_->ExecMenuCommand("mnuViewHelpDlgs");
    else panel->hide();
  };
  addDockWidget(Qt::RightDockWidgetArea, panel);
  resizeDocks({panel}, {panel->sizeHint().width()}, Qt::Horizontal);
}

void frmMainView::OpenCurWorkspace(const std::string&) {
  // The manager is modal: it opens once the activation that asked for it has been handled.
  QTimer::singleShot(0, this, [this] { openManagerWhenShown(50); });
}

void frmMainView::openManagerWhenShown(int triesLeft) {
  // The main window is on the screen behind it first (a second at most is waited for that).
  if (triesLeft > 0 && windowHandle() && !windowHandle()->isExposed()) {
    QTimer::singleShot(20, this, [this, triesLeft] { openManagerWhenShown(triesLeft - 1); });
    return;
  }
  // A project opened at the start (named on the command line) lets the events run while it loads;
  // the modal manager waits for it rather than running inside its loading.
  if (projects_ && projects_->Busy()) {
    QTimer::singleShot(20, this, [this] { openManagerWhenShown(0); });
    return;
  }
  CommandGate::WhenIdle("OpenCurWorkspace", [this] {
    if (logic_) logic_->OpenCurWorkspace();
  }, this);
}

void frmMainView::ShowProjectManager(dlgProjectManager& dlg) { dlgProjectManagerView::ShowModal(dlg, this); }

void frmMainView::ActivateProjectWindow(frmPelmora& win) {
  if (projects_) projects_->ShowMaximized(win);
}

void frmMainView::ShowAbout() {
  frmAboutView about(logic_ ? logic_->AppTitle : FromQString(windowTitle()), webSite_, [this] {
    if (logic_) logic_->Perform("mnuHelpOnWeb");  // a step of the About command
  }, this);
  about.exec();
}

bool frmMainView::UnloadProjectWindow(frmPelmora& win) {
  // Without the project windows' view no project window can be open.
  return projects_ ? projects_->Unload(win) : true;
}

void frmMainView::ShowSplitPane(frmPelmora& win, SplitPane pane) {
  if (projects_) projects_->ShowSplitPane(win, pane);
}

void frmMainView::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && logic_) logic_->Activate();
}

void frmMainView::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A desktop without a window manager never activates the window; being shown counts as the
  // activation there (a second call only refreshes what every activation sets).
  if (logic_ && !event->spontaneous()) logic_->Activate();
}

void frmMainView::closeEvent(QCloseEvent* event) {
  // The user's close ends the open edit first, as a command does; a refused entry keeps the
  // program open. A window that fails to unload does too.
  if (!CommandGate::EndOpenEdit()) {
    event->ignore();
    return;
  }
  bool closing = false;
  CommandGate::Trap("MDIForm_QueryUnload", [this, &closing] { closing = !logic_ || logic_->QueryClose(); });
  if (!closing) {
    event->ignore();
    return;
  }
  if (logic_) logic_->Unload();
  event->accept();
}

// The strip's grid shows the strip's own workbook: it goes before the workbook does.
frmMainView::~frmMainView() {
  CommandGate::Forget(this);
  delete pbBase_;
}

void frmMainView::createErrorStrip(Prompter& prompter) {
  strip_ = std::make_unique<ErrorListStrip>(*this, prompter);
  pbBase_ = new QDockWidget(this);
  pbBase_->setObjectName("pbBase");
  pbBase_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  pbBase_->setTitleBarWidget(new QWidget(pbBase_));
  auto* body = new QWidget(pbBase_);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  lPrjname_ = new QLabel(body);
  lPrjname_->setObjectName("lPrjname");
  lPrjname_->setAutoFillBackground(true);
  QPalette colours = lPrjname_->palette();
  colours.setColor(QPalette::Window, palette().color(QPalette::Highlight));
  colours.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
  lPrjname_->setPalette(colours);
  auto* close = new QToolButton(body);
  close->setObjectName("cbCloseErr");
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  top->addWidget(lPrjname_, 1);
  top->addWidget(close);
  column->addLayout(top);
  auto* grid = new WorkbookView(strip_->bkError, body);
  grid->setObjectName("bkError");
  // Only the message column is in view: the four numbers kept with each message lie to its right.
  grid->SetStretchedColumn(1);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);  // a list to read; a double click goes to the table
  column->addWidget(grid);
  pbBase_->setWidget(body);
  pbBase_->setMinimumHeight(1845 / 15);
  addDockWidget(Qt::BottomDockWidgetArea, pbBase_);
  pbBase_->hide();
  connect(close, &QToolButton::clicked, this,
          [this] { CommandGate::Trap("cbCloseErr_Click", [this] { strip_->CloseStrip(); }); });
  connect(grid, &WorkbookView::DblClick, this,
          [this](int, int) { CommandGate::Trap("bkError_DblClick", [this] { strip_->ErrorDoubleClick(); }); });
}

void frmMainView::SetStripVisible(bool visible) {
  if (pbBase_) pbBase_->setVisible(visible);
}

void frmMainView::SetStripTitle(std::string_view title) {
  if (lPrjname_) lPrjname_->setText(ToQString(std::string(title)));
}

void frmMainView::ShowProjectWindow(frmPelmora& win) {
  if (projects_) projects_->ShowMaximized(win);
}

void frmMainView::ScrollToCursor(frmPelmora& win, Workbook& grid) {
  if (projects_) projects_->PutRowOnTop(win, grid);
}

void frmMainView::ClickNodeExtern(frmPelmora& win, TreeNode& node) {
  if (projects_) projects_->ClickNodeExtern(win, node);
}
