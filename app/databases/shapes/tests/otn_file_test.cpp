/*
 * Checks the text file behind the drawing information form in both directions: the exact bytes a
 * save writes, and what the fields and grids hold after Form_Activate reads a given file. The file
 * starts with the project lines, followed by sections under header lines whose rows are fields
 * parted by semicolons. A last test saves, reads into a second form and saves again, expecting the
 * same bytes.
 */
#include "otn_fixture.h"

#include "file_test.h"

#include <gtest/gtest.h>

#include <filesystem>

using otn_test::OtnEditor;

namespace {

// Each line gets its CR LF, the last one too, and "" stands for an empty line.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* l : lines) text += std::string(l) + "\r\n";
  return text;
}

}  // namespace

TEST(OtnFileWrite, ProjectLinesAloneWhenNothingElseIsFilled) {
  OtnEditor e;
  e.form.txtPI = {"", "  ACME Towers ", "Hill 4", "TIA-222-G", ""};
  e.form.txtName = "Platforms";  // a name without custom rows writes no custom section
  // Blanks alone do not count as filled, so neither this field nor the note below brings its
  // section into the file.
  e.form.txtMS[6] = "   ";
  e.form.F1Notes.SetTextRC(20, 1, "   ");
  ASSERT_TRUE(e.form.cmdSave_Click());
  // The first line joins project number and units, so an empty number leaves " @@I". The five
  // project lines are written even when empty, and trimmed.
  EXPECT_EQ(e.bytes(), Lines({" @@I", "ACME Towers", "Hill 4", "TIA-222-G", ""}));
  EXPECT_EQ(e.prompter.prompts().back().text, "Data is saved successfully.");
  EXPECT_EQ(e.prompter.prompts().back().icon, PromptIcon::Information);
}

TEST(OtnFileWrite, SectionsInTheirOrderWithBlankFieldsAsOneBlank) {
  OtnEditor e("Mast 1", "M");
  e.form.txtPI = {" P-100 ", "C", "L", "S", "90 km/h, 25 mm ice"};
  e.form.txtMS = {"350W", "300W", "", "  ", "x", "y", "A325 "};
  // Field 4 is disabled, so its "x" is written as a blank.
  e.form.txtMSEnabled = {true, true, true, true, false, true, true};
  // Rows are written up to the last filled one. This cell in row 3 therefore brings two blank rows
  // before it, which keep it in row 3 when the file is read.
  e.form.F1Bolts.SetTextRC(3, 2, "40");
  e.form.F1Antenna.SetTextRC(1, 1, "1");
  e.form.F1Antenna.SetTextRC(1, 4, " 7/8 in ");
  e.form.F1Custom.SetTextRC(2, 3, "Platform");
  e.form.txtName = "Extra";
  e.form.F1Notes.SetTextRC(1, 1, "Galvanised");
  ASSERT_TRUE(e.form.cmdSave_Click());
  // Unlike the project lines, fields within a section keep their outer blanks: "A325 " and " 7/8
  // in " stay as typed.
  EXPECT_EQ(e.bytes(), Lines({"P-100 @@M", "C", "L", "S", "90 km/h, 25 mm ice",
                              "STRENGTH DATA", "350W;300W; ; ; ;y;A325 ",
                              "BOLT DATA", " ; ; ", " ; ; ", " ;40; ",
                              "ANTENNA DATA", "1; ; ; 7/8 in ",
                              "CUSTOM DATA", "Extra", " ; ; ", " ; ;Platform",
                              "NOTES", "Galvanised"}));
  // The disabled and blank member fields hold the blank in the editor too.
  EXPECT_EQ(e.form.txtMS[4], " ");
  EXPECT_EQ(e.form.txtMS[2], " ");
}

TEST(OtnFileWrite, TheFileIsNamedAfterTheEscapedProjectAndAFailedSaveKeepsTheOldOne) {
  OtnEditor e("North: A/B");
  e.form.Form_Activate();
  // Characters a file name cannot hold are written as codes, the colon as ~CL and the slash as
  // ~SL; the blank stays.
  EXPECT_EQ(e.form.FilePath(), e.workspace.path() / "North~CL A~SLB.OTN");
  e.form.txtPI[0] = "7";
  e.form.txtPI_Change(0, "7");
  ASSERT_TRUE(e.form.Changed());
  ASSERT_TRUE(e.form.cmdSave_Click());
  EXPECT_FALSE(e.form.Changed());
  const std::string saved = ladrix_test::readFile(e.form.FilePath()->string());

  e.form.txtPI_Change(0, "8");
  // A folder where the new file would be written beside the old one.
  std::filesystem::create_directory(e.form.FilePath()->string() + ".part");
  // The new text goes to a .part file first, so a failure there leaves the saved file whole. The
  // change stays marked and can be saved later.
  EXPECT_FALSE(e.form.cmdSave_Click());
  EXPECT_TRUE(e.form.Changed());
  EXPECT_EQ(ladrix_test::readFile(e.form.FilePath()->string()), saved);
  EXPECT_EQ(e.prompter.prompts().back().text,
            "Error 75 (Path/File access error) in procedure cmdSave_Click of Form frmOTN");

  // Without a workspace folder there is no path, and saving fails instead of writing somewhere
  // else.
  frmOTN homeless(e.prompter, e.clipboard, "");
  homeless.prjName = "X";
  EXPECT_EQ(homeless.FilePath(), std::nullopt);
  EXPECT_FALSE(homeless.cmdSave_Click());
}

TEST(OtnFileRead, ProjectLinesHeadersAndRows) {
  OtnEditor e;
  e.form.F1Bolts.SetTextRC(2, 3, "kept");
  e.form.txtPI[4] = "typed";
  // In the first line the words starting with @@ are dropped and the rest joined by single blanks,
  // giving "P 12 X". Headers are known in any case and with blanks around them, and one ends the
  // project lines early.
  e.write(Lines({"P  12   X @@I @@M", "Client", "Place", "  bolt data  ", "1;2;3/4", ";;", "Notes", "first"}));
  e.form.Form_Activate();
  EXPECT_EQ(e.form.txtPI[0], "P 12 X");
  EXPECT_EQ(e.form.txtPI[1], "Client");
  EXPECT_EQ(e.form.txtPI[2], "Place");
  EXPECT_EQ(e.form.txtPI[3], "");      // not reached: kept
  EXPECT_EQ(e.form.txtPI[4], "typed");  // the client-like "Notes" is a header
  EXPECT_EQ(e.form.F1Bolts.TextRC(1, 3), "3/4");
  // ";;" closes two empty fields and has nothing after them: columns 1 and 2 are emptied and
  // column 3 is not touched.
  EXPECT_EQ(e.form.F1Bolts.TextRC(2, 1), "");
  EXPECT_EQ(e.form.F1Bolts.TextRC(2, 3), "kept");  // the line ends before column 3
  EXPECT_EQ(e.form.F1Notes.TextRC(1, 1), "first");
  EXPECT_FALSE(e.form.Changed());

  OtnEditor whole;
  whole.write(Lines({"  P  1  "}));
  whole.form.Form_Activate();
  // Without an @@ word the line is taken as it stands, blanks included.
  EXPECT_EQ(whole.form.txtPI[0], "  P  1  ");
}

TEST(OtnFileRead, StrengthAndCustomSections) {
  OtnEditor e;
  e.form.txtMS[0] = "before";
  // The first custom section opens with the name, whose semicolon is read as a tab. The second has
  // no name line, so "5;6;b" goes into row 1 over "1;2;a".
  e.write(Lines({" @@I", "", "", "", "", "STRENGTH DATA", "no semicolon", "CUSTOM DATA", "Top;Row", "1;2;a",
                 "CUSTOM DATA", "5;6;b", "STRENGTH DATA", "a;b;c;d;e;f;g;h"}));
  e.form.Form_Activate();
  EXPECT_EQ(e.form.txtName, "Top\tRow");
  EXPECT_EQ(e.form.F1Custom.TextRC(1, 3), "b");  // a later custom section: rows from its first line
  EXPECT_EQ(e.form.F1Custom.TextRC(1, 1), "5");
  // The line of eight fields: seven placed, then the failure.
  EXPECT_EQ(e.form.txtMS[0], "a");
  EXPECT_EQ(e.form.txtMS[6], "g");
  ASSERT_FALSE(e.prompter.prompts().empty());
  // Just the end of the message is checked, which leaves the error's number open.
  EXPECT_NE(e.prompter.prompts().back().text.find("in procedure loadExistingOTN of Form frmOTN"), std::string::npos);
  // The loading state has to end after a failure too.
  EXPECT_FALSE(e.form.Loading());
}

TEST(OtnFile, ARoundTripKeepsFieldsAndCells) {
  OtnEditor e;
  e.form.txtPI = {"N 1", "Client", "Loc", "Std", "Wind"};
  e.form.txtMS = {"50", "", "36", "", "", "", "A325"};
  e.form.txtName = "Lights";
  e.form.F1Bolts.SetTextRC(1, 1, " 0 ");
  // The last row of the grid, so 49 rows go before it, those without text as blank fields.
  e.form.F1Bolts.SetTextRC(50, 3, "last row");
  e.form.F1Antenna.SetTextRC(4, 3, "Dish");
  e.form.F1Custom.SetTextRC(1, 3, "Beacon");
  e.form.F1Notes.SetTextRC(20, 1, "Note 20");
  ASSERT_TRUE(e.form.cmdSave_Click());
  const std::string saved = e.bytes();

  frmOTN back(e.prompter, e.clipboard, platform::FromPath(e.workspace.path()));
  back.Form_Load();
  back.prjName = e.form.prjName;
  // The units are part of the file's first line, so they must equal the first form's for the bytes
  // to match at the end.
  back.prjUnits = "I";
  back.Form_Activate();
  EXPECT_EQ(back.txtPI, e.form.txtPI);
  EXPECT_EQ(back.txtMS, (std::array<std::string, 7>{"50", " ", "36", " ", " ", " ", "A325"}));
  EXPECT_EQ(back.txtName, "Lights");
  EXPECT_EQ(back.F1Bolts.TextRC(1, 1), " 0 ");
  EXPECT_EQ(back.F1Bolts.TextRC(1, 2), " ");  // a blank cell comes back as one blank
  EXPECT_EQ(back.F1Bolts.TextRC(50, 3), "last row");
  EXPECT_EQ(back.F1Antenna.TextRC(4, 3), "Dish");
  EXPECT_EQ(back.F1Custom.TextRC(1, 3), "Beacon");
  EXPECT_EQ(back.F1Notes.TextRC(20, 1), "Note 20");
  // Saving what was read writes the same file.
  ASSERT_TRUE(back.cmdSave_Click());
  // An empty cell is written as one blank, read as one blank and written so again, which is why
  // the second file does not differ.
  EXPECT_EQ(e.bytes(), saved);
}
