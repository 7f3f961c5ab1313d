// The county notes window dlgCountyNotes: the notes document CountyNotes.rtf, shown as rich text
// and printed as plain text. Its Qt window is dlgCountyNotesView.
#pragma once

#include <string>

#include "rtf_reader.h"

// How the logic opens the notes window, modal over the main window; the program wires the Qt one.
class CountyNotesWindow {
public:
  virtual ~CountyNotesWindow() = default;
  virtual void ShowCountyNotes(const std::string& documentPath, const std::string& caption) = 0;
};

class dlgCountyNotes {
public:
  std::string Caption = "Notes";
  std::string DocumentPath;
  RichTextDocument rtNotes;

  // Loads the document again at every activation. A file that cannot be read shows a line that
  // says so in place of the notes.
  void Form_Activate();
  // What the print command prints: the notes without their formatting.
  std::string NotesText() const { return rtNotes.PlainText(); }
};
