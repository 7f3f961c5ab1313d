// What the main window creates and connects at its load: the help document and its docked
// panel, the tray icon with the version notice, the antenna database updates and the database
// folder pickers. They fill the services that frmMain calls.
#pragma once

#include "database_update.h"
#include "download_control.h"
#include "download_port.h"
#include "help_panel_view.h"
#include "help_topics.h"
#include "main_view.h"
#include "main_window.h"
#include "qt_clipboard.h"
#include "qt_system_timers.h"
#include "qt_web_client.h"
#include "tray_area_view.h"
#include "tray_icon.h"
#include "version_check.h"

#include <QLabel>
#include <QPointer>

#include <memory>

class MainWindowWiring {
public:
  MainWindowWiring(frmMainView& view, Prompter& prompter, std::string appTitle, std::string programDir,
                  WebSiteSettings site = {});

  // Adds the services of the start-up and the menus; they read the logic's folders when called.
  void AddServices(MainWindowServices& services, const frmMain& main);
  // The splash's progress label, while the splash is open.
  void SetSplashLabel(QLabel* label) { splashLabel_ = label; }
  // The edition's help document once the help panel has started, else none.
  modBringHelpPart::HelpDocument* HelpDocument() const { return help_.get(); }
  // The help panel, when it is on, shows the help part of that number.
  void ShowHelpTopic(std::int16_t helpId);

private:
  class SplashLabel : public SplashProgress {
  public:
    explicit SplashLabel(MainWindowWiring& wiring) : wiring_(wiring) {}
    void ShowLabel(const std::string& text) override;
    void HideLabel() override;
  private:
    MainWindowWiring& wiring_;
  };

  bool StartHelpPanel(const frmMain& main);
  void CreateTrayIcon(const frmMain& main);

  frmMainView& view_;
  Prompter& prompter_;
  const std::string appTitle_, programDir_;
  WebSiteSettings site_;
  QtWebClient web_;
  QtClipboard clipboard_;
  QtSystemTimers timers_;
  ctlDownload download_;
  DownloadControlPort downloadPort_{download_};
  SplashLabel splashProgress_{*this};
  QPointer<QLabel> splashLabel_;
  std::unique_ptr<DatabaseUpdate> databases_;
  std::unique_ptr<modBringHelpPart::HelpDocument> help_;
  frmHelpDockPanelView* helpPanel_ = nullptr;
  TrayAreaView trayArea_;
  std::unique_ptr<frmSysTray> tray_;
  std::unique_ptr<VersionNotice> notice_;
  dlgVerUpdate verUpdate_;
};
