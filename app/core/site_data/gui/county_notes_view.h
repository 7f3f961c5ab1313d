// The county notes window on screen: shows a dlgCountyNotes, prints its notes as plain text.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTextEdit>

#include "county_notes.h"

class QPrinter;

class dlgCountyNotesView : public QDialog {
public:
  dlgCountyNotesView(dlgCountyNotes& notes, QWidget* owner);

  QTextEdit* rtNotes() const { return rtNotes_; }
  QPushButton* cmdPrint() const { return cmdPrint_; }
  QPushButton* cmdClose() const { return cmdClose_; }

  // The notes' plain text on the printer, as many copies as it is set to. False when printing failed.
  static bool PrintNotesText(QPrinter& printer, const QString& text);

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void activate();
  void print();

  dlgCountyNotes& notes_;
  QTextEdit* rtNotes_;
  QPushButton* cmdPrint_;
  QPushButton* cmdClose_;
};

// Opens the notes window modal over its owner (the main window).
class QtCountyNotesWindow : public CountyNotesWindow {
public:
  explicit QtCountyNotesWindow(QWidget* owner) : owner_(owner) {}
  void ShowCountyNotes(const std::string& documentPath, const std::string& caption) override;

private:
  QWidget* owner_;
};
