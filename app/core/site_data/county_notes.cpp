/*
 * Reads the notes document into rtNotes, or puts one line naming the unreadable path there.
 */
#include "county_notes.h"

void dlgCountyNotes::Form_Activate() {
  if (RichText::LoadRtfFile(DocumentPath, rtNotes)) return;
  rtNotes = {};
  rtNotes.Paragraphs.push_back({{RichTextRun{.Text = "The notes document " + DocumentPath + " cannot be read."}}});
}
