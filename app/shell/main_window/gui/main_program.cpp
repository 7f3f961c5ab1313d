#include "main_program.h"

#include "command_gate.h"
#include "command_gate_filter.h"
#include "file_test.h"
#include "keyboard_return.h"
#include "process.h"
#include "qt_text.h"
#include "single_instance.h"
#include "standard_dialog_view.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>

namespace {

// The calculator: TORVALEER_CALCULATOR names it, else the first desktop calculator on PATH.
std::vector<std::string> FindCalculator() {
  const QString chosen = qEnvironmentVariable("TORVALEER_CALCULATOR");
  for (const QString& name : chosen.isEmpty()
                                 ? QStringList{"gnome-calculator", "galculator", "kcalc", "mate-calc", "xcalc"}
                                 : QStringList{chosen}) {
    const QString path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty()) return {FromQString(path)};
  }
  return {};
}

// The folders as absolute paths: a folder named relative to where the program was started would
// name another one for the outside programs, which run in the project's folder.
ProgramPlaces Absolute(ProgramPlaces places) {
  const auto absolute = [](std::string& folder) {
    std::error_code ec;
    if (!folder.empty()) folder = platform::FromPath(std::filesystem::absolute(platform::ToPath(folder), ec).lexically_normal());

  };
  absolute(places.ProgramDir);
  if (places.UserAppDir) absolute(*places.UserAppDir);
  return places;
}

}  // namespace

MainProgram::MainProgram(Prompter& prompter, ProgramPlaces places)
    : places_(Absolute(std::move(places))),
      main_(places_.Title, places_.ProgramDir, view_, prompter, {}),
      wiring_(view_, prompter, places_.Title, places_.ProgramDir, places_.Site),
      registry_(places_.SettingsFolder),
      projects_(view_, main_, prompter, registry_, saveSteps_) {
  main_.registry = registry_;
  CommandGateFilter::Install();
  KeyboardReturn::Install();
  // What the user asks for reads the tables with what was typed into them.
  CommandGate::SetEditEnder([this] { return projects_.EndOpenEdits(); });
  saveSteps_.SetResultsRun([this](frmPelmora& win) { projects_.GenerateInspectionResults(win); });
  view_.createErrorStrip(prompter);
  if (places_.SingleInstance) {
    instance_ = std::make_unique<SingleInstance>(ToQString(places_.Title));
    // Another start's message waits for the command running here, as the window's activation does.
    instance_->Raise = [this] {
      CommandGate::WhenIdle("ActivatePrevInstance", [this] { BringToFront(view_); }, this);
    };
    services_.ActivatePrevInstance = [this](const std::string& userAppDir) {
      return instance_->ActivatePrevInstance(platform::ToPath(userAppDir));
    };
  }
  services_.Calculator = FindCalculator();
  services_.StartProgram = [](const std::vector<std::string>& cmd) {
    return platform::StartDetached(cmd.front(), {cmd.begin() + 1, cmd.end()});
  };
  wiring_.AddServices(services_, main_);
  projects_.SetHelpTopicShower([this](std::int16_t helpId) { wiring_.ShowHelpTopic(helpId); });
  projects_.SetHelpDocument([this] { return wiring_.HelpDocument(); });
  projects_.SetStandardDialog([this](dlgStandard& dlg) { return RunStandardDialog(&view_, dlg); });
  projects_.AddServices(services_);
  main_.SetServices(services_);
  view_.setLogic(&main_);
  view_.SetWebSite(places_.Site.WebSite);
  main_.CloseRequested = [this] { view_.close(); };
}

MainProgram::~MainProgram() {
  CommandGate::SetEditEnder(nullptr);
  CommandGate::Forget(this);
}

bool MainProgram::Start(const QString& projectFile) {
  const frmMain::LoadResult loaded = main_.Load(places_.UserAppDir, places_.UserAppDirIsDefault);
  if (loaded != frmMain::LoadResult::Ready) {
    // A running instance that could not be reached ends this start as a failure.
    exitCode_ = loaded == frmMain::LoadResult::OtherInstanceUnreachable ? 1 : 0;
    return false;
  }
  if (!projectFile.isEmpty()) main_.SkipStartManager();
  // Maximized; the screen's size is set first for desktops without a window manager.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) view_.setGeometry(screen->availableGeometry());
  view_.showMaximized();
  if (!projectFile.isEmpty() && services_.OpenPrj) {
    const std::string file = FromQString(QFileInfo(projectFile).absoluteFilePath());
    QTimer::singleShot(0, &view_, [this, file] {
      CommandGate::WhenIdle("OpenPrj", [this, file] { services_.OpenPrj(false, file, main_.edition.EditionMode); }, this);
    });
  }
  return true;
}
