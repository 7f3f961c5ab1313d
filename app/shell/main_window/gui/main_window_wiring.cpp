/*
 * Connects the program's help, tray, update and database-picker objects to frmMain, which reaches
 * them through the callbacks that AddServices fills in. The objects behind the callbacks are made
 * late: the help document and panel in StartHelpPanel, the tray icon and version notice in
 * CreateTrayIcon, the database updater at the first UpdateDBs. Calls that arrive before their
 * object exists therefore test the pointer and do nothing. Update progress returns through
 * SplashLabel, which writes to the splash's label while there is one.
 */
#include "main_window_wiring.h"

#include "database_folders.h"
#include "formula_rows.h"
#include "help_links.h"
#include "qt_text.h"
#include "ver_update_view.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The program's own picture: a mast on a teal ground; the globe of the version notice.
QIcon DrawnIcon(bool globe) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  if (globe) {
    p.setBrush(QColor(40, 110, 200));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(3, 3, 26, 26);
    p.drawEllipse(10, 3, 12, 26);
    p.drawLine(3, 16, 29, 16);
  } else {
    p.setBrush(QColor(0, 128, 128));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(1, 1, 30, 30, 5, 5);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(16, 4, 10, 28);
    p.drawLine(16, 4, 22, 28);
    p.drawLine(12, 20, 20, 20);
    p.drawLine(14, 12, 18, 12);
  }
  return QIcon(pm);
}

}  // namespace

// The site and folder parameters have been moved from by the time verUpdate_ is built, so it reads
// the members instead. That works because site_ and programDir_ are declared before verUpdate_ in
// the class; keep that order.
MainWindowWiring::MainWindowWiring(frmMainView& view, Prompter& prompter, std::string appTitle, std::string programDir,
                                 WebSiteSettings site)
    : view_(view), prompter_(prompter), appTitle_(std::move(appTitle)), programDir_(std::move(programDir)),
      site_(std::move(site)), verUpdate_(site_.WebSite, programDir_) {
  view_.setWindowIcon(DrawnIcon(false));
}

void MainWindowWiring::SplashLabel::ShowLabel(const std::string& text) {
  // The label is held by a QPointer, which turns null when the splash deletes it, so progress
  // reported after the splash has gone is dropped here.
  if (!wiring_.splashLabel_) return;
  wiring_.splashLabel_->setText(ToQString(text));
  wiring_.splashLabel_->show();
}

void MainWindowWiring::SplashLabel::HideLabel() {
  if (wiring_.splashLabel_) wiring_.splashLabel_->hide();
}

// Returns false in two different states: without help files no panel is made, while after a failed
// load the panel stays docked but hidden and help_ stays set. A caller of HelpDocument() can thus
// get a document whose text did not load.
bool MainWindowWiring::StartHelpPanel(const frmMain& main) {
  help_ = std::make_unique<modBringHelpPart::HelpDocument>(main.edition.EditionDir);
  if (!help_->HelpFilesExist()) return false;
  helpPanel_ = new frmHelpDockPanelView(*help_, &view_);
  helpPanel_->setObjectName("frmHelpDockPanel");
  view_.addPanel(helpPanel_);
  if (help_->LoadHelpText() != 0) {
    helpPanel_->hide();
    return false;
  }
  help_->ShowTopic(helpPanel_->webHelpPanel(), std::to_string(modBringHelpPart::kStartTopic), 10000);
  helpPanel_->show();
  return true;
}

void MainWindowWiring::ShowHelpTopic(std::int16_t helpId) {
  // Visibility is tested as well as existence, because the panel can exist hidden, after a failed
  // load or once the user has closed it.
  if (help_ && helpPanel_ && helpPanel_->isVisible())
    help_->ShowTopic(helpPanel_->webHelpPanel(), std::to_string(helpId));
}

void MainWindowWiring::CreateTrayIcon(const frmMain& main) {
  // The tray window keeps its balloon counts in the edition folder.
  tray_ = std::make_unique<frmSysTray>(trayArea_, prompter_, main.edition.EditionDir);
  // The tray window is built on trayArea_ and then attached to it; the tooltip and the notice
  // below both use tray_, so it has to come first.
  trayArea_.attach(*tray_);
  tray_->setToolTip(appTitle_ + " v" + RunningVersionText());
  VersionNoticeHost host;
  host.AppTitle = appTitle_;
  host.ProgramDir = programDir_;
  host.MainIcon = trayArea_.iconHandle(DrawnIcon(false));
  host.TrayGlobeIcon = trayArea_.iconHandle(DrawnIcon(true));
  // These callbacks keep this and use its members, so the wiring must outlive the notice. exec()
  // blocks until the dialog closes, which lets the dialog live on the stack.
  host.ShowVerUpdateDialog = [this] {
    verUpdate_.Visible = true;
    dlgVerUpdateView dialog(verUpdate_, &view_);
    dialog.exec();
  };
  host.RestoreMainWindow = [this] {
    view_.showMaximized();
    view_.raise();
    view_.activateWindow();
  };
  notice_ = std::make_unique<VersionNotice>(web_, prompter_, *tray_, timers_, site_, host);
  notice_->SetTrayIcon();
}

// The callbacks capture main by reference and this by pointer: both must outlive the last call
// made through the services.
void MainWindowWiring::AddServices(MainWindowServices& s, const frmMain& main) {
  s.UpdateDBs = [this, &main](int kind) {
    // Built at the first update rather than at start-up, so main.UserAppDir is read only then;
    // later updates reuse the same object.
    if (!databases_)
      databases_ = std::make_unique<DatabaseUpdate>(prompter_, web_, downloadPort_, splashProgress_, site_, appTitle_,
                                                    main.UserAppDir);
    databases_->UpdateDBs(static_cast<std::int16_t>(kind));
  };
  s.StartHelpPanel = [this, &main] { return StartHelpPanel(main); };
  s.CreateTrayIcon = [this, &main] { CreateTrayIcon(main); };
  s.ShowNewVersionNotice = [this](bool force) {
    if (notice_) notice_->ShowNewVersionNotice(force);
  };
  s.CheckForUpdates = [this] {
    if (notice_) notice_->CheckForUpdates();
  };
  s.OpenHelpDocument = [&main] { OpenHelpDocument(main.edition.EditionDir); };
  s.OpenWebSite = [this] { OpenWebSite(site_.WebSite); };
  s.GetAntennasDBLocation = [this](std::string& folder) { GetAntennasDBLocation(prompter_, folder); };
  s.GetAntennaMountsDBLocation = [this](std::string& folder) { GetAntennaMountsDBLocation(prompter_, folder); };
  s.clipboard = &clipboard_;
  s.CalcFormulaRow = [this](Workbook& grid, std::int32_t sheet, std::int32_t row, const TblInfo& info,
                            const std::string& units) {
    FormulaSheet::CalcFormulaRow(prompter_, grid, sheet, row, info, units);
  };
  s.TableCommands = [this](frmPelmora& win) { return view_.TableCommands(win); };
}
