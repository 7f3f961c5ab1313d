/*
 * Checks that each activation of the notes logic reads the document from disk again, through a
 * change and a removal of the file.
 */
#include "county_notes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file_test.h"
#include "ladrix_test/temp_dir.h"

namespace {

TEST(dlgCountyNotes, ActivationLoadsTheDocumentAgain) {
  ladrix_test::TempDir dir;
  dlgCountyNotes notes;
  dir.write("CountyNotes.rtf", "{\\rtf1 {\\b 1.} First note.\\par}");
  notes.DocumentPath = platform::FromPath(dir.path() / "CountyNotes.rtf");
  notes.Form_Activate();
  EXPECT_EQ(notes.NotesText(), "1. First note.\n");
  dir.write("CountyNotes.rtf", "{\\rtf1 changed}");
  notes.Form_Activate();
  // Text kept from the first activation would fail here. The last paragraph gets its line end even
  // without a closing \par.
  EXPECT_EQ(notes.NotesText(), "changed\n");
  std::filesystem::remove(dir.path() / "CountyNotes.rtf");
  notes.Form_Activate();
  EXPECT_EQ(notes.NotesText(), "The notes document " + notes.DocumentPath + " cannot be read.\n");
}

}  // namespace
