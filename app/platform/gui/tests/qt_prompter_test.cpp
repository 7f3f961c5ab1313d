#include "qt_prompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The folder the next file dialog shows when it comes up; the dialog is then cancelled.
QString FolderShownBy(const std::function<void()>& open) {
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown = QDir(dialog->directory()).canonicalPath();
    dialog->reject();
  });
  open();
  return shown;
}

}  // namespace

// A dialog that names no folder starts in the workspace, else in the home folder, never in the
// working folder the program was started in.
TEST(QtPrompter, FileDialogsStartInTheWorkspaceElseHome) {
  QTemporaryDir workspace, asked, startedIn;
  ASSERT_TRUE(workspace.isValid() && asked.isValid() && startedIn.isValid());
  const QString kept = QDir::currentPath();
  QDir::setCurrent(startedIn.path());
  const QString home = QDir(QDir::homePath()).canonicalPath();
  const QString ws = QDir(workspace.path()).canonicalPath();
  const QString own = QDir(asked.path()).canonicalPath();
  struct Case {
    const char* what;
    std::string workspace;  // what the start folder gives
    std::string initial;    // the dialog's own folder
    QString want;
  };
  const Case cases[] = {
      {"a workspace current", ws.toStdString(), {}, ws},
      {"no workspace current", {}, {}, home},
      {"a workspace no longer there", (ws + "/gone").toStdString(), {}, home},
      {"the dialog's own folder", ws.toStdString(), own.toStdString(), own},
  };
  for (const Case& c : cases) {
    QtPrompter prompter("TORVALEER");
    prompter.setStartFolder([&c] { return c.workspace; });
    EXPECT_EQ(FolderShownBy([&] { prompter.pickFolder("Folder", c.initial); }), c.want) << c.what << ", folder";
    EXPECT_EQ(FolderShownBy([&] { prompter.openFile("Open", "All|*.*", c.initial); }), c.want) << c.what << ", open";
  }
  QDir::setCurrent(kept);
}
