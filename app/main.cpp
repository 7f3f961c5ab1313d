// The program: the splash, then the main window of the edition named by the title, and the
// project file named on the command line, if any.
//   torvaleer [--title "TORVALEER" | "BREVANTHOLE 3" | "QUARVENTILOS"] [--program-dir DIR] [project]
#include "build_paths.h"
#include "main_program.h"
#include "qt_prompter.h"
#include "qt_text.h"
#include "splash_view.h"
#include "startup_values.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char** argv) {
  // Read before QApplication, whose X11 platform takes "-title" and "--title" for itself.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"title", "The application title, which chooses the edition.", "title", "TORVALEER"});
  parser.addOption({"program-dir", "The program folder (its userappdir.txt names the user folder when the "
                    "environment names none).", "dir", TORVALEER_PROGRAM_DIR});
  parser.addPositionalArgument("project", "A project file to open.", "[project]");
  parser.process(arguments);
  const QString title = parser.value("title");
  QApplication::setApplicationName(title);

  QtPrompter prompter(title);
  ProgramPlaces places;
  places.Title = FromQString(title);
  places.ProgramDir = FromQString(parser.value("program-dir"));
  // The user's own folder; the program folder's userappdir.txt only when the environment names none.
  const UserFolderChoice user = UserFolderFromEnvironment();
  if (!user.Unspellable.empty()) {
    prompter.tell(UnspellableUserFolderText(user.Unspellable), {}, PromptIcon::Critical);
    return 1;
  }
  places.UserAppDir = user.Folder;
  places.UserAppDirIsDefault = user.Folder && !user.NamedByUser;
  MainProgram program(prompter, places);
  prompter.setParent(&program.View());
  prompter.setStartFolder([&program] { return program.Main().CurWorkSpace; });

  const QStringList named = parser.positionalArguments();
  frmSplashView splash(title, [&] {
    if (program.Start(named.isEmpty() ? QString() : named.front())) return;
    // A start that handed over to the running instance, or could not reach it, says so.
    if (const std::string& word = program.Main().EndWord(); !word.empty()) std::fprintf(stderr, "%s\n", word.c_str());
    QApplication::exit(program.ExitCode());
  });
  program.SetSplashLabel(splash.lblPgrs());
  splash.show();
  return app.exec();
}
