// The program as it runs: the main window and its logic, the Qt services of the start-up and the
// menus, the per-user settings and the project windows' host, connected once. The program's main
// and the journey tests build it alike; only what their caller hands in differs.
#pragma once

#include "main_view.h"
#include "main_window.h"
#include "main_window_wiring.h"
#include "program_save_steps.h"
#include "project_host.h"
#include "registry.h"
#include "version_check.h"

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class SingleInstance;

// Where the program finds its files and settings.
struct ProgramPlaces {
  // The application title, which chooses the edition.
  std::string Title = "TORVALEER";
  // The program folder: the table headers and reference data, and userappdir.txt.
  std::string ProgramDir;
  // The user folder; none: the one userappdir.txt in the program folder names.
  std::optional<std::string> UserAppDir;
  // The user folder is the program's default one (no TORVALEER_USER_DIR): the program may make it
  // private. A folder the user named keeps the rights the user gave it.
  bool UserAppDirIsDefault = false;
  // The folder of the per-user settings files.
  std::filesystem::path SettingsFolder = Registry::UserConfigFolder("torvaleer");
  WebSiteSettings Site;
  // A second start with the same title raises the first and ends (SingleInstance).
  bool SingleInstance = true;
};

class MainProgram {
public:
  MainProgram(Prompter& prompter, ProgramPlaces places);
  ~MainProgram();
  MainProgram(const MainProgram&) = delete;
  MainProgram& operator=(const MainProgram&) = delete;

  // The main window's load. True when it is up (shown maximised; the project file, if one is
  // named, opens once the start is done); false when the program ends instead, with ExitCode() and
  // the main window's EndWord() for the standard error stream.
  bool Start(const QString& projectFile = {});
  // 1 when the start ended because a running instance did not answer, else 0.
  int ExitCode() const { return exitCode_; }
  // The splash's progress label, while the splash is open.
  void SetSplashLabel(QLabel* label) { wiring_.SetSplashLabel(label); }

  frmMainView& View() { return view_; }
  frmMain& Main() { return main_; }
  ProjectHost& Projects() { return projects_; }
  const MainWindowServices& Services() const { return services_; }
  const ProgramPlaces& Places() const { return places_; }

private:
  ProgramPlaces places_;
  std::unique_ptr<SingleInstance> instance_;
  frmMainView view_;
  MainWindowServices services_;
  frmMain main_;
  MainWindowWiring wiring_;
  Registry registry_;
  save::ProgramSaveSteps saveSteps_;
  ProjectHost projects_;
  int exitCode_ = 0;
};
