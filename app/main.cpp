// The program: the splash, then the main window of the edition named by the title, and the
// project file named on the command line, if any.
//   torvaleer [--title "TORVALEER" | "BREVANTHOLE 3" | "QUARVENTILOS"] [--program-dir DIR] [project]
#include "build_paths.h"
#include "main_view.h"
#include "main_window_wiring.h"
#include "main_window.h"
#include "process.h"
#include "program_save_steps.h"
#include "project_host.h"
#include "qt_prompter.h"
#include "qt_text.h"
#include "single_instance.h"
#include "splash_view.h"
#include "standard_dialog_view.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <QScreen>
#include <QStandardPaths>

#include <memory>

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

}  // namespace

int main(int argc, char** argv) {
  // Read before QApplication, whose X11 platform takes "-title" and "--title" for itself.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"title", "The application title, which chooses the edition.", "title", "TORVALEER"});
  parser.addOption({"program-dir", "The program folder (holds userappdir.txt).", "dir", TORVALEER_PROGRAM_DIR});
  parser.addPositionalArgument("project", "A project file to open.", "[project]");
  parser.process(arguments);
  const QString title = parser.value("title");
  QApplication::setApplicationName(title);

  QtPrompter prompter(title);
  SingleInstance instance(title);
  frmMainView view;
  prompter.setParent(&view);
  view.createErrorStrip(prompter);
  instance.Raise = [&view] {
    view.showNormal();
    view.raise();
    view.activateWindow();
  };

  MainWindowServices services;
  services.ActivatePrevInstance = [&instance] { return instance.ActivatePrevInstance(); };
  services.Calculator = FindCalculator();
  services.StartProgram = [](const std::vector<std::string>& cmd) {
    return platform::StartDetached(cmd.front(), {cmd.begin() + 1, cmd.end()});
  };
  const std::string programDir = FromQString(parser.value("program-dir"));
  frmMain main(FromQString(title), programDir, view, prompter, services);
  MainWindowWiring wiring(view, prompter, FromQString(title), programDir);
  wiring.AddServices(services, main);
  Registry registry(Registry::UserConfigFolder("torvaleer"));
  save::ProgramSaveSteps saveSteps;
  ProjectHost projects(view, main, prompter, registry, saveSteps);
  projects.SetHelpTopicShower([&wiring](std::int16_t helpId) { wiring.ShowHelpTopic(helpId); });
  projects.SetHelpDocument([&wiring] { return wiring.HelpDocument(); });
  projects.SetStandardDialog([&view](dlgStandard& dlg) { return RunStandardDialog(&view, dlg); });
  projects.AddServices(services);
  main.SetServices(services);
  view.setLogic(&main);
  main.CloseRequested = [&view] { view.close(); };

  int exitCode = 0;
  frmSplashView splash(title, "1.0", [&] {
    switch (main.Load()) {
      case frmMain::LoadResult::Ready:
        // Maximized; the screen's size is set first for desktops without a window manager.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) view.setGeometry(screen->availableGeometry());
        view.showMaximized();
        if (!parser.positionalArguments().isEmpty() && services.OpenPrj) {
          const std::string file = FromQString(QFileInfo(parser.positionalArguments().front()).absoluteFilePath());
          QTimer::singleShot(0, &view, [&services, &main, file] { services.OpenPrj(false, file, main.edition.EditionMode); });
        }
        break;
      case frmMain::LoadResult::Closed: QApplication::quit(); break;
      case frmMain::LoadResult::OtherInstance: exitCode = 0; QApplication::quit(); break;
    }
  });
  wiring.SetSplashLabel(splash.lblPgrs());
  splash.show();
  const int rc = app.exec();
  return exitCode ? exitCode : rc;
}
