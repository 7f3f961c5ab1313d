/*
 * Drives two modal dialogs through their real widgets, the project load and the print to a text
 * editor, and checks what their callers get back. OnModal queues a step before the blocking call;
 * the step runs inside the dialog's event loop, copies out what the test needs and ends the
 * dialog. The checks follow once the call has returned, together with the seen flag that proves
 * the step ran. Files live in a temporary workspace and the prompts are answered by a scripted
 * prompter.
 */
#include "load_dif_prj_type_view.h"
#include "print_to_editor_view.h"

#include "file_system.h"
#include "scripted_prompter.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace fs = std::filesystem;

namespace {

// Runs the step on the dialog of that type once it shows modally over the owner; seen stays false
// (and whatever else shows is closed) when it does not.
template <typename View>
void OnModal(QWidget& owner, bool& seen, std::function<void(View&)> step) {
  // The step is captured by copy because OnModal returns before the timer fires. The owner and the
  // flag are captured by reference, so both must outlive the modal call that follows.
  QTimer::singleShot(0, [&owner, &seen, step] {
    auto* view = dynamic_cast<View*>(QApplication::activeModalWidget());
    if (!view || view->parentWidget() != &owner) {
      // Closing the unexpected dialog ends its event loop; otherwise the call under test would go
      // on waiting.
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    seen = true;
    step(*view);
  });
}

// Gives the texts in the order findChildren finds the labels. The caller compares the whole list,
// so a label added or moved in the dialog changes the result.
QStringList Labels(const QWidget& w) {
  QStringList out;
  for (const auto* label : w.findChildren<QLabel*>()) out << label->text();
  return out;
}

TEST(LoadDifPrjTypeView, KeepingTheProposedNameCopiesTheProject) {
  TempFolder ws;
  WriteBytes(ws.path() / "Mast.BRV", "inspection");
  ScriptedPrompter prompter;
  QWidget owner;
  bool seen = false;
  QStringList labels;
  QString caption, orgName;
  bool orgReadOnly = false;
  OnModal<dlgLoadDifPrjTypeView>(owner, seen, [&](dlgLoadDifPrjTypeView& view) {
    caption = view.windowTitle();
    labels = Labels(view);
    orgName = view.txtOrgTypePrj()->text();
    orgReadOnly = view.txtOrgTypePrj()->isReadOnly();
    view.OKButton()->click();
  });
  // Source kind 1 and new kind 0 take the project from "BREVANTHOLE 3" to "TORVALEER", here from
  // Mast.BRV to Mast.KRX.
  EXPECT_EQ(mWorkspace::LoadDifPrjType(&owner, prompter, "Mast", ws.str(), 1, 0), "Mast");
  ASSERT_TRUE(seen);
  EXPECT_EQ(caption, "Load");
  EXPECT_EQ(labels, (QStringList{"* Load all relevant information from", "BREVANTHOLE 3 Project",
                                 "BREVANTHOLE 3 Project Name", "TORVALEER Project Name"}));
  EXPECT_EQ(orgName, "Mast");
  EXPECT_TRUE(orgReadOnly);
  EXPECT_EQ(ReadBytes(ws.path() / "Mast.KRX"), "inspection");
}

TEST(LoadDifPrjTypeView, BlankNamesDisableOkAndEscapeCancels) {
  TempFolder ws;
  WriteBytes(ws.path() / "Mast.BRV", "inspection");
  ScriptedPrompter prompter;
  QWidget owner;
  bool seen = false, enabledBlank = true, enabledTyped = false;
  OnModal<dlgLoadDifPrjTypeView>(owner, seen, [&](dlgLoadDifPrjTypeView& view) {
    // OK looks at the trimmed name: three spaces count as blank and disable it, while "   New"
    // trims to "New" and enables it.
    view.txtAppTypePrj()->clear();
    QTest::keyClicks(view.txtAppTypePrj(), "   ");
    enabledBlank = view.OKButton()->isEnabled();
    QTest::keyClicks(view.txtAppTypePrj(), "New");
    enabledTyped = view.OKButton()->isEnabled();
    QTest::keyClick(view.txtAppTypePrj(), Qt::Key_Escape);
  });
  EXPECT_EQ(mWorkspace::LoadDifPrjType(&owner, prompter, "Mast", ws.str(), 1, 0), "");
  ASSERT_TRUE(seen);
  EXPECT_FALSE(enabledBlank);
  EXPECT_TRUE(enabledTyped);
  // The source is still the only file, so the cancelled dialog has copied nothing.
  EXPECT_EQ(platform::FolderFiles(ws.path()), std::vector<std::string>{"Mast.BRV"});
}

TEST(LoadDifPrjTypeView, ARefusedCopyKeepsTheDialogWithTheTypedName) {
  TempFolder ws;
  WriteBytes(ws.path() / "Mast.BRV", "inspection");
  WriteBytes(ws.path() / "Taken.KRX", "guyed");
  ScriptedPrompter prompter;
  // Taken.KRX already exists, and this is the answer to the question the copy asks about it.
  prompter.answerQuestion(PromptAnswer::Cancel);
  dlgLoadDifPrjType dlg(prompter);
  dlg.SetUpMyDlg("Mast", ws.str(), 1, 0);
  // The view is shown without a modal loop here, so the test can click and look at it directly,
  // with no timer.
  dlgLoadDifPrjTypeView view(dlg, nullptr);
  view.show();
  view.txtAppTypePrj()->setText("Taken");
  view.OKButton()->click();
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(view.txtAppTypePrj()->text(), "Taken");
  EXPECT_EQ(ReadBytes(ws.path() / "Taken.KRX"), "guyed");
  view.CancelButton()->click();
  EXPECT_FALSE(view.isVisible());
  // The refused copy never set the tag to "1", so the typed "Taken" is not given out as a project
  // name.
  EXPECT_EQ(dlg.NewPrjName(), "");
}

TEST(PrintToTxtEditorView, OkAfterBrowsingStoresTheEditorAndGivesTheRange) {
  ScriptedPrompter prompter;
  prompter.answerText("/usr/bin/kate");
  QWidget owner;
  bool seen = false, allChosen = false;
  QString shown, selected;
  OnModal<dlgPrintToTxtEditorView>(owner, seen, [&](dlgPrintToTxtEditorView& view) {
    shown = view.txtFileName()->text();
    selected = view.txtFileName()->selectedText();
    allChosen = view.optrange(PrintRange::AllTables)->isChecked();
    view.BrowseButton()->click();
    // Two ranges are clicked in turn to show that the later one replaces the earlier: CurrentTable
    // is what comes back.
    view.optrange(PrintRange::SelectedTables)->click();
    view.optrange(PrintRange::CurrentTable)->click();
    view.OKButton()->click();
  });
  // The spaces around the name show that the box receives it trimmed, and selected as a whole.
  std::string editor = " gedit ";
  EXPECT_EQ(frmMainProjects::RunPrintToTxtEditor(&owner, prompter, editor), PrintRange::CurrentTable);
  ASSERT_TRUE(seen);
  EXPECT_EQ(shown, "gedit");
  EXPECT_EQ(selected, "gedit");
  EXPECT_TRUE(allChosen);
  EXPECT_EQ(editor, "/usr/bin/kate");

  // The next opening starts again from "All Tables".
  seen = false;
  OnModal<dlgPrintToTxtEditorView>(owner, seen, [&](dlgPrintToTxtEditorView& view) {
    allChosen = view.optrange(PrintRange::AllTables)->isChecked();
    view.OKButton()->click();
  });
  EXPECT_EQ(frmMainProjects::RunPrintToTxtEditor(&owner, prompter, editor), PrintRange::AllTables);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(allChosen);
}

TEST(PrintToTxtEditorView, CancelEscapeAndTheCloseBoxChangeNothing) {
  const std::vector<std::function<void(dlgPrintToTxtEditorView&)>> closes = {
      [](dlgPrintToTxtEditorView& v) { v.CancelButton()->click(); },
      [](dlgPrintToTxtEditorView& v) { QTest::keyClick(v.txtFileName(), Qt::Key_Escape); },
      [](dlgPrintToTxtEditorView& v) { v.close(); },
  };
  // The step uses k by reference; it runs during the modal call in the same pass of the loop, so
  // it reads the right entry.
  for (std::size_t k = 0; k < closes.size(); ++k) {
    SCOPED_TRACE(k);
    ScriptedPrompter prompter;
    QWidget owner;
    bool seen = false;
    OnModal<dlgPrintToTxtEditorView>(owner, seen, [&](dlgPrintToTxtEditorView& view) {
      // The text is changed before closing, so an unchanged editor afterwards proves that the edit
      // was dropped.
      view.txtFileName()->setText("other-editor");
      QTest::keyClicks(view.txtFileName(), "x");
      closes[k](view);
    });
    std::string editor = "gedit";
    EXPECT_EQ(frmMainProjects::RunPrintToTxtEditor(&owner, prompter, editor), std::nullopt);
    EXPECT_TRUE(seen);
    EXPECT_EQ(editor, "gedit");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The platform must be chosen before QApplication is constructed, since that loads the platform
  // plugin. Offscreen lets the tests run without a display; a value already set in the environment
  // wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
