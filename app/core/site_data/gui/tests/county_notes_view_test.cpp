/*
 * Checks the notes window with small RTF files written to a temporary folder: the text and
 * formatting shown, the modal call through QtCountyNotesWindow, the line for a missing document
 * and the number of pages printed. The windows are real Qt widgets, so main creates a QApplication
 * before any test runs. Printing goes to PDF files whose pages are then counted.
 */
#include "county_notes_view.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "pdf_page_count.h"

namespace {

// Writes the file and gives its path as the program's text.
std::string writeFile(const ladrix_test::TempDir& dir, const char* name, const std::string& bytes) {
  dir.write(name, bytes);
  return platform::FromPath(dir.path() / name);
}

TEST(dlgCountyNotesView, ShowsTheDocumentWithItsFormatting) {
  ladrix_test::TempDir dir;
  dlgCountyNotes notes;
  notes.Caption = "Notes";
  notes.DocumentPath = writeFile(dir, "CountyNotes.rtf", "{\\rtf1 {\\b\\fs32 Site data}\\par 1.\\tab {\\i First} note.\\par}");
  dlgCountyNotesView view(notes, nullptr);
  view.show();
  EXPECT_EQ(view.windowTitle(), "Notes");
  EXPECT_EQ(view.cmdPrint()->text(), "Print...");
  EXPECT_EQ(view.cmdClose()->text(), "Close");
  EXPECT_TRUE(view.rtNotes()->isReadOnly());
  EXPECT_EQ(view.rtNotes()->toPlainText(), "Site data\n1.\tFirst note.");
  QTextCursor cursor(view.rtNotes()->document());
  // charFormat() describes the character before the cursor, so position 1 reads the "S" of "Site".
  // RTF gives font sizes in half points: fs32 is 16 points.
  cursor.setPosition(1);
  EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(cursor.charFormat().fontPointSize(), 16);
  // Block 1 starts with "1.", a tab and "First"; offset 5 reads its "i", inside the italic run.
  cursor.setPosition(view.rtNotes()->document()->findBlockByNumber(1).position() + 5);
  EXPECT_TRUE(cursor.charFormat().fontItalic());
  view.cmdClose()->click();
  EXPECT_FALSE(view.isVisible());
}

TEST(QtCountyNotesWindow, ShowsTheNotesModalOverItsOwner) {
  ladrix_test::TempDir dir;
  const std::string path = writeFile(dir, "CountyNotes.rtf", "{\\rtf1 1.\\tab A note.}");
  QWidget owner;
  QString caption, text;
  bool modal = false;
  // ShowCountyNotes blocks in its own event loop, so the checks are queued beforehand and run from
  // that loop. The click on Close at their end is what lets the call return.
  QTimer::singleShot(0, [&] {
    dlgCountyNotesView* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* view = dynamic_cast<dlgCountyNotesView*>(window); view && view->isVisible()) shown = view;
    ASSERT_NE(shown, nullptr);
    modal = QApplication::activeModalWidget() == shown && shown->parentWidget() == &owner;
    caption = shown->windowTitle();
    text = shown->rtNotes()->toPlainText();
    shown->cmdClose()->click();
  });
  QtCountyNotesWindow(&owner).ShowCountyNotes(path, "Notes");
  EXPECT_TRUE(modal);
  EXPECT_EQ(caption, "Notes");
  EXPECT_EQ(text, "1.\tA note.");
}

TEST(dlgCountyNotesView, MissingDocumentSaysSo) {
  ladrix_test::TempDir dir;
  dlgCountyNotes notes;
  // The folder is new and nothing is written to it, so this path names no file.
  notes.DocumentPath = platform::FromPath(dir.path() / "CountyNotes.rtf");
  dlgCountyNotesView view(notes, nullptr);
  view.show();
  EXPECT_TRUE(view.rtNotes()->toPlainText().contains("cannot be read"));
}

TEST(dlgCountyNotesView, PrintsThePlainTextOncePerCopy) {
  ladrix_test::TempDir dir;
  QString text;
  // Ten short lines fit on one page, so the page count equals the number of copies.
  for (int line = 1; line <= 10; ++line) text += QString("Note %1: plain text of the notes.\n").arg(line);
  int pages[2] = {};
  for (int copies = 1; copies <= 2; ++copies) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QString::fromStdString(dir.file("notes" + std::to_string(copies) + ".pdf"));
    printer.setOutputFileName(path);
    printer.setCopyCount(copies);
    ASSERT_TRUE(dlgCountyNotesView::PrintNotesText(printer, text));
    pages[copies - 1] = PdfPageCount(path);
  }
  EXPECT_EQ(pages[0], 1);
  EXPECT_EQ(pages[1], 2);
}

}  // namespace

int main(int argc, char** argv) {
  // The platform name has to be set before QApplication is constructed, which reads it. A value
  // already in the environment is kept; otherwise the tests need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
