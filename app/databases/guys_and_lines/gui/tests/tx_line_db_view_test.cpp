// The editor's window offscreen: the sheet tabs switch the unit line and the auto-completion caption,
// keys typed into the entry row pass the filter, and Add puts the line into the grid.

#include "tx_line_db.h"
#include "tx_line_db_view.h"

#include "scripted_prompter.h"
#include "workbook_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Both sets exist from the start and are found by object name; isVisibleTo leaves out the hidden
// one. The labels come in creation order, so the two lengths precede the weight.
QStringList shownUnits(QWidget& window) {
  QStringList units;
  for (auto* set : window.findChildren<QWidget*>(QRegularExpression("ImperialSet|MetricSet")))
    if (set->isVisibleTo(&window))
      for (auto* label : set->findChildren<QLabel*>()) units << label->text();
  return units;
}

// The caption is compared with its ampersand, as in "&Add"; nullptr when no button has it.
QPushButton* button(QWidget& window, const QString& caption) {
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

TEST(TxLineDbView, SheetTabsSwitchUnitsAndCaption) {
  ScriptedPrompter prompter;
  TxLineDb db(prompter);
  TxLineDbView view(db, prompter, nullptr);
  view.show();
  EXPECT_EQ(shownUnits(view), (QStringList{"(in)", "(in)", "(plf)"}));
  auto* tabs = view.findChild<QTabBar*>();
  // Tabs count from 0 and sheets from 1: the tab at index 1 shows sheet 2.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(shownUnits(view), (QStringList{"(mm)", "(mm)", "(kg/m)"}));
  // The caption names the units that lines are converted into, so it is the system not shown.
  EXPECT_EQ(view.findChild<QCheckBox*>()->text(), "Imperial Database Auto Completion");
  EXPECT_EQ(db.Book.Sheet(), 2);
}

TEST(TxLineDbView, TypedEntryIsFilteredAndAdded) {
  ScriptedPrompter prompter;
  TxLineDb db(prompter);
  TxLineDbView view(db, prompter, nullptr);
  view.show();
  auto* entry = view.findChild<WorkbookView*>("AddStuff");
  // The lower-case letters and the digit in "l5d" are there for the key filter to change or
  // refuse.
  const char* cells[] = {"ldf5", "l5d", "5", "1.25", "1.25", "0.3", "0"};
  for (int c = 1; c <= 7; ++c) {
    // Model columns count from 0, the grid's from 1.
    const QModelIndex cell = entry->model()->index(0, c - 1);
    QTest::mouseClick(entry->viewport(), Qt::LeftButton, {}, entry->visualRect(cell).center());
    // The first key opens the in-cell editor; the others go to it.
    for (const char* k = cells[c - 1]; *k; ++k) {
      // Looked up again for each key, since the editor appears only after the first one; until it
      // is visible the grid gets the key.
      auto* editor = entry->findChild<QLineEdit*>();
      QTest::keyClick(editor && editor->isVisible() ? static_cast<QWidget*>(editor) : entry, *k);
      QCoreApplication::processEvents();
    }
    auto* editor = entry->findChild<QLineEdit*>();
    QTest::keyClick(editor && editor->isVisible() ? static_cast<QWidget*>(editor) : entry, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(db.AddStuff.TextRC(1, 1), "LDF5");
  EXPECT_EQ(db.AddStuff.TextRC(1, 2), "LD");  // the digit was refused
  QTest::mouseClick(button(view, "&Add"), Qt::LeftButton);
  // The database was empty, so the added line lands in row 1.
  EXPECT_EQ(db.Book.TextRC(1, 2), "LD");
  EXPECT_EQ(db.Book.NumberRC(1, 4), 1.25);
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
