#include "qt_prompter.h"

#include "file_test.h"
#include "qt_text.h"
#include "typed_letters.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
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
      {"a workspace current", FromQString(ws), {}, ws},
      {"no workspace current", {}, {}, home},
      {"a workspace no longer there", FromQString(ws + "/gone"), {}, home},
      {"the dialog's own folder", FromQString(ws), FromQString(own), own},
  };
  for (const Case& c : cases) {
    QtPrompter prompter("TORVALEER");
    prompter.setStartFolder([&c] { return c.workspace; });
    EXPECT_EQ(FolderShownBy([&] { prompter.pickFolder("Folder", c.initial); }), c.want) << c.what << ", folder";
    EXPECT_EQ(FolderShownBy([&] { prompter.openFile("Open", "All|*.*", c.initial); }), c.want) << c.what << ", open";
  }
  QDir::setCurrent(kept);
}

namespace {

// What the next file dialog does once it is up, as the user does it in it.
void InNextFileDialog(std::function<void(QFileDialog&)> act) {
  QTimer::singleShot(0, [act = std::move(act)] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return ADD_FAILURE() << "no file dialog came up";
    if (!QTest::qWaitForWindowActive(dialog)) return ADD_FAILURE() << "the file dialog never took the keyboard";
    act(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

QListView* FileList(QFileDialog& dialog) { return dialog.findChild<QListView*>("listView"); }

// The names the dialog's file list shows, once it holds those it should (it reads the folder in
// the background).
QStringList Listed(QFileDialog& dialog, const QStringList& want) {
  QListView* view = FileList(dialog);
  const auto names = [view] {
    QStringList shown;
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < view->model()->rowCount(root); ++r)
      if (!view->isRowHidden(r)) shown << view->model()->index(r, 0, root).data().toString();
    shown.sort(Qt::CaseInsensitive);
    return shown;
  };
  (void)QTest::qWaitFor([&] { return names() == want; }, 3000);
  return names();
}

void Touch(const QDir& folder, const QStringList& names) {
  for (const QString& name : names) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
  }
}

}  // namespace

// Each filter lists its files in any letter case, under the text the program gives it: the
// program's own export "Mast Alpha.DAT" under New Project's "*.dat", a camera's ".JPG" under
// "*.jpg", a file without a dot under "*.*". The filter is chosen in the dialog's list of filters,
// the file clicked in its list and Enter pressed.
TEST(QtPrompter, RealInputFiltersListTheirFilesInAnyLetterCase) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QDir folder(temp.path());
  Touch(folder, {"Mast Alpha.DAT", "low.dat", "Site.ERI", "Tower.TSG", "notes.txt", "README", "mast.JPG", "plan.Dwg",
                 "Old.krx", "New.KRX", "bundle.ZIP"});
  struct Case {
    const char* filter;
    int chosen;  // the filter's position in the dialog's list
    QString shown;
    QStringList listed;
  };
  const Case cases[] = {
      {"Input Files (*.dat; *.eri; *.tsg)|*.dat;*.eri;*.tsg", 0, "Input Files (*.dat; *.eri; *.tsg)",
       {"low.dat", "Mast Alpha.DAT", "Site.ERI", "Tower.TSG"}},
      {"All Files|*.*|Picture Files|*.jpg;*.bmp;*.png;*.ico|PDF Files|*.pdf|Autocad Files|*.dwg;*dxf|", 0,
       "All Files (*.*)",
       {"bundle.ZIP", "low.dat", "Mast Alpha.DAT", "mast.JPG", "New.KRX", "notes.txt", "Old.krx", "plan.Dwg", "README",
        "Site.ERI", "Tower.TSG"}},
      {"All Files|*.*|Picture Files|*.jpg;*.bmp;*.png;*.ico|PDF Files|*.pdf|Autocad Files|*.dwg;*dxf|", 1,
       "Picture Files (*.jpg *.bmp *.png *.ico)", {"mast.JPG"}},
      {"All Files|*.*|Picture Files|*.jpg;*.bmp;*.png;*.ico|PDF Files|*.pdf|Autocad Files|*.dwg;*dxf|", 3,
       "Autocad Files (*.dwg *dxf)", {"plan.Dwg"}},
      {"TORVALEER FILES (*.KRX)|*.KRX|ZIP archives (*.zip)|*.zip", 0, "TORVALEER FILES (*.KRX)",
       {"New.KRX", "Old.krx"}},
      {"TORVALEER FILES (*.KRX)|*.KRX|ZIP archives (*.zip)|*.zip", 1, "ZIP archives (*.zip)", {"bundle.ZIP"}},
  };
  for (const Case& c : cases) {
    QtPrompter prompter("TORVALEER");
    QStringList listed;
    QString shown;
    InNextFileDialog([&](QFileDialog& dialog) {
      auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
      ASSERT_NE(types, nullptr);
      QTest::mouseClick(types, Qt::LeftButton);  // its list opens, with the keyboard
      for (int k = 0; k < c.chosen; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      // The window system gives the dialog back the keyboard once the list has closed.
      dialog.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      shown = types->currentText();
      listed = Listed(dialog, c.listed);
      QListView* view = FileList(dialog);
      const QModelIndexList first = view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                                         c.listed.front(), 1, Qt::MatchExactly);
      if (first.isEmpty()) return;
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first.front()).center());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const auto chosen = prompter.openFile("Open", c.filter, FromQString(folder.path()));
    EXPECT_EQ(shown.toStdString(), c.shown.toStdString()) << c.filter;
    EXPECT_EQ(listed.join(", ").toStdString(), c.listed.join(", ").toStdString()) << c.filter << " " << c.chosen;
    EXPECT_EQ(chosen, FromQString(folder.filePath(c.listed.front()))) << c.filter << " " << c.chosen;
  }
}

// A name typed without an extension is the file saved to, even where a file of that name with an
// extension is there for the name box to complete.
TEST(QtPrompter, RealInputSaveTakesANameTypedWithoutExtension) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QDir folder(temp.path());
  Touch(folder, {"Mast Alpha.DAT"});
  QtPrompter prompter("TORVALEER");
  InNextFileDialog([](QFileDialog&) {
    QTest::keyClicks(QApplication::focusWidget(), "Mast Alpha");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(prompter.saveFile("", "Output File (*.txt)|*.txt|", FromQString(folder.path()), ""),
            FromQString(folder.filePath("Mast Alpha")));
}

namespace {

// The keys typed into the dialog that comes up next, then Return.
void TypeIntoNextDialog(const QString& typed) {
  QTimer::singleShot(0, [typed] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !QTest::qWaitForWindowActive(dialog)) return ADD_FAILURE() << "no dialog took the keyboard";
    TypeLetters(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
}

}  // namespace

// A name typed into the input box comes back in the program's code page when its letters fit it:
// "Mäst ålpha Kopie" as 0xE4 and 0xE5. A letter the code page lacks (Ω, a CJK letter) is refused
// with a message that names it, and the box comes back with the name as typed; given up, nothing
// comes back: no file is written with a "?" for it.
TEST(QtPrompter, RealInputNonAsciiNamesAreTakenInTheCodePageOrRefused) {
  QtPrompter prompter("TORVALEER");
  {
    AnsweredBoxes boxes;
    TypeIntoNextDialog(QString::fromUtf8("M\u00e4st \u00e5lpha Kopie"));
    EXPECT_EQ(prompter.input("New Project Name", "Save As ", ""), std::optional<std::string>("M\xE4st \xE5lpha Kopie"));
    EXPECT_EQ(boxes.told(), QStringList{});
  }
  for (const QString& name : {QString::fromUtf8("\u03a9mega"), QString::fromUtf8("Mast \u4e2d")}) {
    AnsweredBoxes boxes;
    TypeIntoNextDialog(name);
    // Once the refusal is told, the box that comes back shows the name; Escape gives it up.
    QString back;
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (boxes.told().isEmpty() || !box || !box->isVisible() || !QTest::qWaitForWindowActive(box)) return;
      again.stop();
      back = box->textValue();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    again.start(10);
    EXPECT_EQ(prompter.input("New Project Name", "Save As ", ""), std::nullopt) << name.toStdString();
    EXPECT_EQ(back, name) << "the refused name is not back in its box";
    ASSERT_EQ(boxes.told().size(), 1) << name.toStdString();
    EXPECT_TRUE(boxes.told().front().contains(name.right(1))) << boxes.told().front().toStdString();
    EXPECT_TRUE(boxes.told().front().contains("cannot be used")) << boxes.told().front().toStdString();
  }
}

// The import's file dialog lists a project whose file is named in UTF-8 and gives back its path
// in the code page, which names that file again.
TEST(QtPrompter, RealInputNonAsciiFileNamesAreListedAndChosen) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QDir folder(temp.path());
  const QString name = QString::fromUtf8("M\u00e4st \u00e5lpha Kopie.KRX");
  Touch(folder, {name, "Mast B.KRX"});
  QtPrompter prompter("TORVALEER");
  QStringList listed;
  InNextFileDialog([&](QFileDialog& dialog) {
    listed = Listed(dialog, {"Mast B.KRX", name});
    TypeLetters(QApplication::focusWidget(), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  const auto chosen = prompter.openFile("Import Project", "TORVALEER FILES (*.KRX)|*.KRX", FromQString(folder.path()));
  EXPECT_EQ(listed, (QStringList{"Mast B.KRX", name}));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, FromQString(folder.path()) + "/M\xE4st \xE5lpha Kopie.KRX");
  EXPECT_TRUE(std::filesystem::is_regular_file(platform::ToPath(*chosen)));
}
