// The editors' windows offscreen: the sheet tabs switch the unit line and the auto-completion caption,
// keys typed into the entry row pass the filter, and Add puts the line into the grid.

#include "guy_db_editor.h"
#include "file_test.h"
#include "guy_db_view.h"
#include "tx_line_db.h"
#include "tx_line_db_view.h"
#include "tx_line_file.h"

#include "pdf_page_count.h"
#include "scripted_prompter.h"
#include "workbook_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

// isVisibleTo asks whether the strip would show if the window did, so a strip hidden on purpose is
// left out. Were both strips visible, both sets of units would appear and the comparisons would
// fail.
QStringList shownUnits(QWidget& window) {
  QStringList units;
  for (auto* set : window.findChildren<QWidget*>(QRegularExpression("ImperialSet|MetricSet")))
    if (set->isVisibleTo(&window))
      for (auto* label : set->findChildren<QLabel*>()) units << label->text();
  return units;
}

// Writes straight into the entry sheet, past the window's key filter and its end-of-edit check.
// The array counts from 0 and the sheet's columns from 1.
void fillEntryRow(TxLineDb& db, const std::array<const char*, 7>& cells) {
  for (int c = 1; c <= 7; ++c) db.AddStuff.SetEntryRC(1, c, cells[static_cast<std::size_t>(c - 1)]);
}

// The caption must include its '&' mnemonic, as in "&Add". The result is null when no button bears
// it.
QPushButton* button(QWidget& window, const QString& caption) {
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

// The editor shown on empty sheets.
struct TxLineDbWindow : ::testing::Test {
  // Order matters: db refers to prompter and view to both, so they are built in this order and
  // destroyed in reverse.
  ScriptedPrompter prompter;
  TxLineDb db{prompter};
  TxLineDbView view{db, prompter, nullptr};
  TxLineDbWindow() { view.show(); }
};

TEST_F(TxLineDbWindow, SheetTabsSwitchUnitsAndCaption) {
  EXPECT_EQ(shownUnits(view), (QStringList{"(in)", "(in)", "(plf)"}));
  auto* tabs = view.findChild<QTabBar*>();
  // A real click on the second tab goes through the tab bar's signal to ShowSheet, which a direct
  // call on the editor would bypass.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(shownUnits(view), (QStringList{"(mm)", "(mm)", "(kg/m)"}));
  // The caption names the other database: with the metric sheet shown, completion goes to the
  // imperial one.
  EXPECT_EQ(view.findChild<QCheckBox*>()->text(), "Imperial Database Auto Completion");
  // Tabs count from 0 and sheets from 1, so tab 1 is sheet 2.
  EXPECT_EQ(db.Book.Sheet(), 2);
}

TEST_F(TxLineDbWindow, TypedEntryIsFilteredAndAdded) {
  auto* entry = view.findChild<WorkbookView*>("AddStuff");
  const char* cells[] = {"ldf5", "l5d", "5", "1.25", "1.25", "0.3", "0"};
  for (int c = 1; c <= 7; ++c) {
    // The model counts from 0, so index (0, c - 1) is the cell that TextRC calls (1, c).
    const QModelIndex cell = entry->model()->index(0, c - 1);
    QTest::mouseClick(entry->viewport(), Qt::LeftButton, {}, entry->visualRect(cell).center());
    // The first key opens the in-cell editor; the others go to it.
    for (const char* k = cells[c - 1]; *k; ++k) {
      auto* editor = entry->findChild<QLineEdit*>();
      // An editor left over from an earlier cell may still exist but be hidden, hence the
      // visibility check before keys are sent to it. Otherwise the grid itself gets the key.
      QTest::keyClick(editor && editor->isVisible() ? static_cast<QWidget*>(editor) : entry, *k);
      QCoreApplication::processEvents();
    }
    auto* editor = entry->findChild<QLineEdit*>();
    // Return ends the cell's edit, so the text passes through AddStuff_EndEdit before the next
    // cell is clicked.
    QTest::keyClick(editor && editor->isVisible() ? static_cast<QWidget*>(editor) : entry, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Lower-case letters were replaced on their way in: the view swallows the typed key and sends
  // the changed one instead.
  EXPECT_EQ(db.AddStuff.TextRC(1, 1), "LDF5");
  EXPECT_EQ(db.AddStuff.TextRC(1, 2), "LD");  // the digit was refused
  QTest::mouseClick(button(view, "&Add"), Qt::LeftButton);
  EXPECT_EQ(db.Book.TextRC(1, 2), "LD");
  // The typed "1.25" must arrive in the database as a number, not just as text.
  EXPECT_EQ(db.Book.NumberRC(1, 4), 1.25);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(TxLineDbView, AMetricProjectShowsTheMetricSheetOnActivation) {
  ScriptedPrompter prompter;
  TxLineDb db(prompter);
  TxLineDbView view(db, prompter, nullptr, "M");
  view.show();
  // The project's unit is applied on activation, not in the constructor, so the window has to
  // become active and the event be handled before the checks.
  QApplication::setActiveWindow(&view);
  QCoreApplication::processEvents();
  EXPECT_EQ(db.Book.Sheet(), 2);
  // The tab is moved with its signals blocked, so this checks that it follows a sheet change made
  // by the editor itself.
  EXPECT_EQ(view.findChild<QTabBar*>()->currentIndex(), 1);
  EXPECT_EQ(shownUnits(view), (QStringList{"(mm)", "(mm)", "(kg/m)"}));
}

TEST(TxLineDbView, SaveAllAndExitAskAfterAnAdd) {
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  ScriptedPrompter prompter;
  TxLineDb db(prompter);
  // Form_Load is not called here, so the folder is set by hand and the sheets start empty.
  db.UserAppDir = platform::FromPath(folder);
  TxLineDbView view(db, prompter, nullptr);
  view.show();
  fillEntryRow(db, {"LDF5", "LD", "5", "1.25", "1.25", "0.3", "0"});
  QTest::mouseClick(button(view, "&Add"), Qt::LeftButton);
  ASSERT_TRUE(db.changes);

  // Save All declined, Exit cancelled, then Exit without saving: nothing is written.
  for (PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Cancel, PromptAnswer::No}) prompter.answerQuestion(answer);
  // Answers are used up in the order queued: Save All takes the first No, Exit the Cancel, and
  // Escape the last No.
  QTest::mouseClick(button(view, "&Save All"), Qt::LeftButton);
  QTest::mouseClick(button(view, "&Exit"), Qt::LeftButton);
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(db.changes);
  // Escape goes through the same reject as Exit, so it asks too, and this time the window closes.
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(std::filesystem::exists(folder / "TxlineI.db"));
  EXPECT_EQ(prompter.unusedAnswers(), 0u);

  // Saved: both files written, and Exit closes unasked.
  view.show();
  // Set by hand so that Save All has changes to ask about, whatever the unsaved exit left in the
  // flag.
  db.changes = true;
  prompter.answerQuestion(PromptAnswer::Yes);
  QTest::mouseClick(button(view, "&Save All"), Qt::LeftButton);
  EXPECT_FALSE(db.changes);
  EXPECT_GT(std::filesystem::file_size(folder / "TxlineI.db"), 0u);
  // Auto completion carried the line's counterpart into the metric file.
  EXPECT_EQ(std::filesystem::file_size(folder / "TxlineM.db"), std::filesystem::file_size(folder / "TxlineI.db"));
  // Counting prompts before and after shows that Exit asks nothing once the changes are saved.
  const std::size_t asked = prompter.prompts().size();
  QTest::mouseClick(button(view, "&Exit"), Qt::LeftButton);
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(prompter.prompts().size(), asked);
}

TEST(TxLineDbView, DeleteButtonsFollowTheRowsLeft) {
  ScriptedPrompter prompter;
  TxLineDb db(prompter);
  db.Book.SetSheet(1);
  db.Book.SetMaxRow(3);
  // Column 2 receives "A", "B" and "C" in rows 1 to 3, so a wrong deletion shows in the text left
  // behind.
  for (std::int32_t r = 1; r <= 3; ++r) db.Book.SetEntryRC(r, 2, std::string(1, static_cast<char>('A' + r - 1)));
  TxLineDbView view(db, prompter, nullptr);
  view.show();
  QApplication::setActiveWindow(&view);
  QCoreApplication::processEvents();
  auto* book = view.findChild<WorkbookView*>("Book");
  auto* del = button(view, "&Delete");
  auto* all = button(view, "Delete &All");
  ASSERT_TRUE(del->isEnabled());
  EXPECT_EQ(del->toolTip(), "Delete Selection");

  // Model index (1, 1) is row 2, column 2, the "B". Once it is deleted, "C" moves up to row 2 and
  // two rows remain.
  QTest::mouseClick(book->viewport(), Qt::LeftButton, {}, book->visualRect(book->model()->index(1, 1)).center());
  prompter.answerQuestion(PromptAnswer::Yes);
  QTest::mouseClick(del, Qt::LeftButton);
  EXPECT_EQ(db.Book.MaxRow(), 2);
  EXPECT_EQ(db.Book.TextRC(2, 2), "C");
  EXPECT_TRUE(db.changes);

  prompter.answerQuestion(PromptAnswer::Yes);
  QTest::mouseClick(all, Qt::LeftButton);
  EXPECT_TRUE(IsEmptyDB(db.Book));
  EXPECT_FALSE(del->isEnabled());
  EXPECT_FALSE(all->isEnabled());
  // No in-place edit of the emptied sheet: a key opens no editor.
  QTest::mouseClick(book->viewport(), Qt::LeftButton, {}, book->visualRect(book->model()->index(0, 0)).center());
  // The key reaches the grid, but the view's StartEdit handler cancels the edit while
  // AllowInCellEditing is off.
  QTest::keyClick(book, 'X');
  QCoreApplication::processEvents();
  auto* editor = book->findChild<QLineEdit*>();
  EXPECT_TRUE(editor == nullptr || !editor->isVisible());
  EXPECT_EQ(db.Book.TextRC(1, 1), "");

  // Load Defaults on a folder without the factory copy: told, the sheet stays empty.
  prompter.answerQuestion(PromptAnswer::Yes);
  QTest::mouseClick(button(view, "&Load Defaults"), Qt::LeftButton);
  // rfind with position 0 can match only at the start, so this tests the message's opening and
  // leaves the rest of its text free.
  EXPECT_EQ(prompter.texts().back().rfind("Database source ", 0), 0u);
  EXPECT_FALSE(del->isEnabled());
  EXPECT_EQ(prompter.unusedAnswers(), 0u);
}

TEST_F(TxLineDbWindow, PrintsTheShownSheetToPdfAndACancelledDialogEndsSilently) {
  QTemporaryDir dir;
  auto* tabs = view.findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  db.Book.SetMaxRow(150);
  for (std::int32_t r = 1; r <= 150; ++r) {
    db.Book.SetEntryRC(r, 2, "LD");
    db.Book.SetNumberRC(r, 3, r);
  }
  int pages[2] = {};
  // The larger count goes first, so the second pass only has to cut the filled sheet down to 20
  // rows.
  for (int rows : {150, 20}) {
    db.Book.SetMaxRow(rows);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(QString("sheet%1.pdf").arg(rows));
    printer.setOutputFileName(path);
    ASSERT_TRUE(view.PrintTo(printer));
    // The comparison serves as the index: 150 rows are counted in pages[0], 20 rows in pages[1].
    pages[rows == 20] = PdfPageCount(path);
  }
  EXPECT_EQ(pages[1], 1);
  EXPECT_GT(pages[0], 2);  // 150 rows under the headings of every page
  EXPECT_EQ(db.bkPrint.SheetName(1), "TX-Line Database (Metric Units)");
  // The print-out is made up in bkPrint, so the database workbook must still have just its two
  // sheets.
  EXPECT_EQ(db.Book.NumSheets(), 2);

  bool dialogShown = false;
  // The click below blocks inside the dialog's own event loop, so the rejection has to be queued
  // beforehand and runs from within that loop.
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      dialogShown = true;
      dialog->reject();
    }
  });
  QTest::mouseClick(button(view, "&Print..."), Qt::LeftButton);
  EXPECT_TRUE(dialogShown);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(TxLineDbWindow, AWindowHigherThanTheScreenShrinksItsGrid) {
  auto* book = view.findChild<WorkbookView*>("Book");
  const int height = view.height(), bookHeight = book->height();
  const int exitTop = button(view, "&Exit")->y(), findTop = button(view, "&Find...")->y();
  // Ten pixels to spare give a negative difference, and FitToScreen returns at once.
  view.FitToScreen(height + 10);  // it fits: nothing moves
  EXPECT_EQ(view.height(), height);
  view.FitToScreen(height - 40);
  EXPECT_EQ(view.height(), height - 40);
  // The whole 40 pixels come out of the grid. Exit, below it, rises by as much, while Find, beside
  // it, keeps its place.
  EXPECT_EQ(book->height(), bookHeight - 40);
  EXPECT_EQ(button(view, "&Exit")->y(), exitTop - 40);
  EXPECT_EQ(button(view, "&Find...")->y(), findTop);
}

TEST_F(TxLineDbWindow, TheAutoCompletionBoxStartsSetAndSwitchesIt) {
  auto* box = view.findChild<QCheckBox*>();
  ASSERT_TRUE(box->isEnabled());
  EXPECT_TRUE(box->isChecked());
  // The click lands near the left edge, on the box itself: the widget is much wider than its
  // caption, and a click in the blank part would not toggle it.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  EXPECT_FALSE(db.chbAutoComp);
  // The box off, an added line stays in the shown sheet.
  fillEntryRow(db, {"A", "LD", "1", "1", "1", "1", "0"});
  QTest::mouseClick(button(view, "&Add"), Qt::LeftButton);
  auto* tabs = view.findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  // With completion off, the metric sheet gets no counterpart of the added line. Switching tabs
  // also refreshes the box, which must stay unchecked.
  EXPECT_TRUE(IsEmptyDB(db.Book));
  EXPECT_FALSE(box->isChecked());
}

// Every button of both editors shows its whole caption and stands inside the window.
TEST(UnitSheetsViews, EveryButtonShowsItsWholeCaptionInsideTheWindow) {
  ScriptedPrompter prompter;
  TxLineDb lines{prompter};
  Form3 guys(prompter);
  TxLineDbView lineView{lines, prompter, nullptr};
  Form3View guyView(guys, prompter, nullptr);
  for (QDialog* view : std::initializer_list<QDialog*>{&lineView, &guyView}) {
    view->show();
    for (const QPushButton* b : view->findChildren<QPushButton*>()) {
      // The '&' is not drawn, so it is removed before measuring. The 8 pixels leave room for the
      // button's frame.
      const QString caption = QString(b->text()).remove('&');
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(caption) + 8)
          << view->windowTitle().toStdString() << " " << caption.toStdString();
      EXPECT_TRUE(view->rect().contains(b->geometry())) << view->windowTitle().toStdString() << " " << caption.toStdString();
    }
  }
}

TEST(Form3View, SheetTabsSwitchTheGuyUnitsAndPrintTheShownSheet) {
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  Form3 db(prompter);
  Form3View view(db, prompter, nullptr);
  view.show();
  EXPECT_EQ(view.windowTitle(), "Guy Database Editor");
  // The layout stores the superscript two and the ordinal sign as single bytes; the labels must
  // show them as the proper Unicode characters.
  EXPECT_EQ(shownUnits(view), (QStringList{"(in)", "(kip)", "(plf)", QString::fromUtf8("(in\u00b2)"), "(ksi)", "(ksi)",
                                           QString::fromUtf8("(/C\u00ba)")}));
  auto* tabs = view.findChild<QTabBar*>();
  EXPECT_EQ(tabs->tabText(1), "SI");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(db.Book.Sheet(), 2);
  EXPECT_EQ(shownUnits(view).first(), "(mm)");
  EXPECT_EQ(view.findChild<QCheckBox*>()->text(), "Imperial Database Auto Completion");
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("guys.pdf"));
  ASSERT_TRUE(view.PrintTo(printer));
  // Nothing was loaded, yet an empty sheet still prints as one page.
  EXPECT_EQ(PdfPageCount(dir.filePath("guys.pdf")), 1);
  EXPECT_EQ(db.bkPrint.SheetName(1), "Guy Database (SI Units)");
}

}  // namespace
