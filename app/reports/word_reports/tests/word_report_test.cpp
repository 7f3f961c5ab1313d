/*
 * Builds whole Word documents through the fixture's report object, then opens the written archive
 * and checks the XML parts inside it. A document starts with CreateWordDoc, grows block by block
 * through the Add calls, is written by SaveDoc as often as wanted, and ends with SaveCleanDoc or
 * CleanMemory. The calls checked here return 0 on success and -1 on failure, while messages meant
 * for the user collect in prompter. The package is read from disk, so a test has to save before it
 * can see blocks added since the last write.
 */
#include "report_fixture.h"

#include "report_date.h"
#include "rendered_test/rendered_pages.h"
#include "vb_rules.h"

#include <zip.h>

using report_test::All;
using report_test::BodyBlocks;
using report_test::CellTexts;
using report_test::Package;
using report_test::Text;
using report_test::Val;

namespace {

using ReportTest = report_test::ReportTest;

// The contents' lines of a body, in order: each entry's title, a tab and its page.
std::vector<std::string> ContentsLines(pugi::xml_node body) {
  // An entry is known by its w:hyperlink child, so headings, plain paragraphs and the contents'
  // own title are passed over. Where a body holds several contents, their entries come out one
  // after another in a single list.
  std::vector<std::string> lines;
  for (pugi::xml_node p : body.children("w:p"))
    if (p.child("w:hyperlink")) lines.push_back(Text(p));
  return lines;
}

// The empty second entry is a blank paragraph of the message itself, so the array stands for six
// blocks of the body. They follow one another directly, without the empty paragraph that separates
// other blocks.
const char* const kWarningLines[] = {
    "MAST displacements DO NOT match GUY displacements within the specified TOLERANCE.", "", "This may be caused by:",
    "1.  Errors in Mast or Guy data.", "2.  Errors in Loading Data.", "3.  Instability of the Tower under given loading."};

// Without a document each of these calls must give up with -1 and stay silent: no prompt appears
// and no file is made. CleanMemory is the exception, returning 0 because having nothing to drop is
// not a failure.
TEST_F(ReportTest, NothingIsDoneBeforeADocumentExists) {
  const std::vector<std::function<int16_t()>> operations = {
      [&] { return report.SetHeader("t"); },
      [&] { return report.SetFooter("f"); },
      [&] { return report.AddTableOfContents(); },
      [&] { return report.AddSectionHeading("h", 1, 0, false, 0, 0, false); },
      [&] { return report.AddParagraph("p"); },
      [&] { return report.AddNewTable("t", 1, 1, {{"a"}}, {"u"}, {""}, "", {{"1"}}, {}, {}, 0, 0, 1); },
      [&] { return report.AddTableFooter("f"); },
      [&] { return report.AddTorvaleErrorMsg(); },
      [&] { return report.AddPageBreak(); },
      [&] { return report.SaveDoc(); },
      [&] { return report.SaveCleanDoc(docPath()); }};
  for (const auto& operation : operations) EXPECT_EQ(operation(), -1);
  // Nothing is compared here, so the call is judged by the empty prompt list below: with no last
  // table to shade it must return quietly.
  report.HighlightRowsLastTable({1}, 255, 1);
  EXPECT_EQ(report.CleanMemory(), 0);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_FALSE(std::filesystem::exists(docFile()));
}

// Creation has to fail at once when the target cannot be written, not at the first save. Each case
// expects its own message, and the report must stay unready, so later calls fail as if no document
// had been asked for.
TEST_F(ReportTest, ADocumentThatCannotBeWrittenIsNotStarted) {
  struct Case {
    std::string path;
    const char* message;
  };
  // A directory with something in it takes the place of the locked file: it already holds the
  // target name, and the file system will not let a file replace it.
  std::filesystem::create_directories(folder.path() / "open.doc" / "inside");  // a file no save can replace
  const Case cases[] = {{docPath("open.doc"), "Permission denied - File is already open in Word."},
                        {docPath("missing/report.doc"), "Path not found"}};
  for (const Case& c : cases) {
    EXPECT_EQ(report.CreateWordDoc(c.path), -1);
    EXPECT_EQ(prompter.texts().back(), c.message);
    EXPECT_FALSE(report.ready());
    EXPECT_EQ(report.AddParagraph("after"), -1);
  }
  // Two failed creations give two messages, so the AddParagraph call after each failure returned
  // -1 without prompting again.
  EXPECT_EQ(prompter.texts().size(), 2u);
  // The one entry left is the open.doc directory made above. The count also shows that the
  // "missing" directory was not created on the way to the second failure.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no archive left
}

TEST_F(ReportTest, CreatingReplacesAnEarlierReport) {
  folder.write("report.doc", "an old report");
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  // No save comes before this read: CreateWordDoc itself puts a complete package in place of the
  // old text file, which is how an unwritable path can be noticed so early.
  const Package package = written();
  EXPECT_TRUE(package.has("word/document.xml"));
  // Word measures page margins in twentieths of a point, 1440 to the inch. The sides are therefore
  // 720 / 1440 = 0.5 inch, the top 0.6, the bottom 1, and the header and footer lie 0.2 inch from
  // the page edge.
  const pugi::xml_node margins = package.xml("word/document.xml").select_node("//w:sectPr/w:pgMar").node();
  EXPECT_EQ(margins.attribute("w:left").as_int(), 720);
  EXPECT_EQ(margins.attribute("w:right").as_int(), 720);
  EXPECT_EQ(margins.attribute("w:top").as_int(), 864);
  EXPECT_EQ(margins.attribute("w:bottom").as_int(), 1440);
  EXPECT_EQ(margins.attribute("w:header").as_int(), 288);
  EXPECT_EQ(margins.attribute("w:footer").as_int(), 288);
}

TEST_F(ReportTest, StylesAndSettingsOfTheDocument) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  const Package package = written();
  const pugi::xml_node styles = package.xml("word/styles.xml");
  struct Case {
    const char* id;
    const char* font;
    // WordprocessingML gives font sizes in half points, so 24 here means 12 point, 20 means 10 and
    // 22 means 11.
    int halfPoints;
    bool bold;
  };
  const Case cases[] = {{"MyTableTitleStyle", "Times New Roman", 24, true},
                        {"MyTableHeaderStyle", "Times New Roman", 20, false},
                        {"MyTableFooterStyle", "Times New Roman", 20, false},
                        {"MyParagraphStyle", "Times New Roman", 20, false},
                        {"TOC1", "Arial Narrow", 22, false}};
  for (const Case& c : cases) {
    const pugi::xml_node style = styles.find_child_by_attribute("w:style", "w:styleId", c.id);
    ASSERT_TRUE(style) << c.id;
    EXPECT_EQ(std::string(style.select_node("w:rPr/w:rFonts").node().attribute("w:ascii").value()), c.font);
    EXPECT_EQ(Val(style, "w:rPr/w:sz"), std::to_string(c.halfPoints)) << c.id;
    // Bold is judged by the presence of a w:b element alone, so a style that is not bold must
    // leave the element out.
    EXPECT_EQ(static_cast<bool>(style.select_node("w:rPr/w:b")), c.bold) << c.id;
  }
  for (const char* id : {"Normal", "Heading1", "Heading2", "Heading3", "Heading4", "Heading5"})
    EXPECT_TRUE(styles.find_child_by_attribute("w:style", "w:styleId", id)) << id;
  const pugi::xml_node settings = package.xml("word/settings.xml");
  EXPECT_TRUE(settings.child("w:hideSpellingErrors"));
  EXPECT_TRUE(settings.child("w:hideGrammaticalErrors"));
  // This setting makes Word refresh fields such as the contents and page counts when it opens the
  // document, so the stored results need only serve until then.
  EXPECT_EQ(Val(settings, "w:updateFields"), "true");
}

TEST_F(ReportTest, HeaderAndFooterTables) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  ASSERT_EQ(report.SetHeader("Mast 12"), 0);
  ASSERT_EQ(report.SetFooter("Project - Mast 12"), 0);
  ASSERT_EQ(report.SaveDoc(), 0);
  const Package package = written();
  const pugi::xml_node header = package.xml("word/header1.xml").child("w:tbl");
  using Rows = std::vector<std::vector<std::string>>;
  // The expected date and time are literals, so this row depends on the fixture giving the report
  // a fixed moment. The first and third rows hold a single cell each because that cell spans both
  // columns, as the w:gridSpan check on the first row confirms.
  EXPECT_EQ(CellTexts(header), (Rows{{""}, {"Mast 12", "14 December 2026 at: 9:05:07"}, {"TORVALEER v2.10.4"}}));
  EXPECT_EQ(Val(header, "w:tr[1]/w:tc/w:tcPr/w:gridSpan"), "2");
  EXPECT_EQ(Val(header, "w:tr[2]/w:tc[2]/w:p/w:pPr/w:jc"), "right");
  EXPECT_EQ(Val(header, "w:tr[3]/w:tc/w:p/w:pPr/w:rPr/w:sz"), "18");
  EXPECT_EQ(std::string(header.select_node("w:tblPr/w:tblW").node().attribute("w:type").value()), "pct");
  const pugi::xml_node footer = package.xml("word/footer1.xml").child("w:tbl");
  const pugi::xml_node pages = footer.select_node("w:tr/w:tc[2]/w:p").node();
  EXPECT_EQ(Text(footer.select_node("w:tr/w:tc[1]/w:p").node()), "Project - Mast 12");
  // The page numbers are the results stored inside the two fields, a plain "1 of 1" until a reader
  // computes them. The field instructions are checked separately below, since text alone would
  // look the same without any field.
  EXPECT_EQ(Text(pages), " Page 1 of 1");
  std::vector<std::string> fields;
  for (pugi::xml_node field : All(pages, "w:fldSimple")) fields.push_back(field.attribute("w:instr").value());
  EXPECT_EQ(fields, (std::vector<std::string>{" PAGE ", " NUMPAGES "}));
  EXPECT_EQ(Val(footer, "w:tblPr/w:tblBorders/w:top"), "single");
  EXPECT_EQ(Val(footer, "w:tblPr/w:tblBorders/w:insideV"), "nil");
  const pugi::xml_node sect = package.xml("word/document.xml").select_node("//w:sectPr").node();
  EXPECT_TRUE(sect.child("w:headerReference"));
  EXPECT_TRUE(sect.child("w:footerReference"));
}

// The day, minutes and seconds are padded to two digits but the hour is not: day 3 at midnight
// gives "03 January 2026 at: 0:00:00".
TEST(ReportDateTime, DayMonthYearAndTheTimeWithoutALeadingZeroHour) {
  struct Case {
    int day, month, hour, minute, second;
    const char* shown;
  };
  const Case cases[] = {{14, 11, 9, 5, 7, "14 December 2026 at: 9:05:07"},
                        {3, 0, 0, 0, 0, "03 January 2026 at: 0:00:00"},
                        {30, 8, 23, 59, 59, "30 September 2026 at: 23:59:59"}};
  for (const Case& c : cases) {
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 126 is 2026 and month 11 is December.
    when.tm_year = 126, when.tm_mon = c.month, when.tm_mday = c.day;
    when.tm_hour = c.hour, when.tm_min = c.minute, when.tm_sec = c.second;
    EXPECT_EQ(modWordAutomation::ReportDateTime(when), c.shown);
  }
}

// The body as the report command builds it: contents, headings, paragraphs, the warning, a break.
TEST_F(ReportTest, BodyParagraphsInTheOrderTheyWereAdded) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  ASSERT_EQ(report.AddTableOfContents(), 0);
  // Colours are passed with red in the lowest byte and written to the XML as RRGGBB. The shading
  // 0x00FFFF has red FF, green FF and blue 00, giving "FFFF00", and the text colour 255 is
  // 0x0000FF, giving "FF0000". The heading is also recased, from "LOADING CONDITIONS" to "Loading
  // Conditions".
  ASSERT_EQ(report.AddSectionHeading("LOADING CONDITIONS", 1, 0, true, 0x00FFFF, 255, true), 0);
  ASSERT_EQ(report.AddParagraph("First"), 0);
  // Neither call with an empty text fails, yet together they add little: between "First" and the
  // page break the expected list has just two empty blocks, one of them the paragraph that follows
  // "First".
  ASSERT_EQ(report.AddParagraph(""), 0);
  ASSERT_EQ(report.AddTableFooter(""), 0);
  ASSERT_EQ(report.AddPageBreak(), 0);
  ASSERT_EQ(report.AddSectionHeading("Mast Results", 5, 2, false, 0, 0, false), 0);
  ASSERT_EQ(report.AddTorvaleErrorMsg(), 0);
  ASSERT_EQ(report.SaveCleanDoc(docPath()), 0);
  // SaveCleanDoc ends the document as well as writing it, so the report is no longer ready and
  // needs a new CreateWordDoc before more can be added.
  EXPECT_FALSE(report.ready());
  const Package package = written();
  const pugi::xml_node body = package.xml("word/document.xml").child("w:body");
  // Each paragraph is followed by the empty one Word's paragraph mark after it leaves.
  std::vector<std::string> expected = {"", "Table Of Contents", "<contents>", "", "Loading Conditions", "", "First",
                                       "", "", "\n", "", "Mast Results", "", "WARNING", ""};
  expected.insert(expected.end(), std::begin(kWarningLines), std::end(kWarningLines));
  expected.push_back("");
  std::vector<std::string> blocks = BodyBlocks(body);
  // The contents' own paragraph: its one entry, the heading of level 1, with its page.
  ASSERT_GT(blocks.size(), 2u);
  // "Mast Results" is missing from the contents although the field covers levels 1 to 5, because a
  // section heading of level 5 is written without a heading style. Once checked, the entry is
  // replaced by a marker so that the whole body can be compared in one go.
  EXPECT_EQ(blocks[2], "Loading Conditions\t1");
  blocks[2] = "<contents>";
  EXPECT_EQ(blocks, expected);

  // Finds the first body paragraph whose whole text matches, or an empty node if there is none.
  // The contents' entry for "Loading Conditions" comes earlier in the body but is not picked,
  // since its text goes on with a tab and the page number.
  const auto paragraph = [&](const std::string& text) {
    for (pugi::xml_node p : body.children("w:p"))
      if (Text(p) == text) return p;
    return pugi::xml_node();
  };
  const pugi::xml_node contentsTitle = paragraph("Table Of Contents");
  EXPECT_EQ(Val(contentsTitle, "w:pPr/w:jc"), "center");
  EXPECT_TRUE(contentsTitle.select_node("w:pPr/w:rPr/w:b"));
  // An empty w:pStyle means the paragraph has no style of its own and so is Normal. This keeps the
  // title "Table Of Contents" from being listed in the contents it introduces.
  EXPECT_EQ(Val(contentsTitle, "w:pPr/w:pStyle"), "");
  const pugi::xml_node heading = paragraph("Loading Conditions");
  EXPECT_EQ(Val(heading, "w:pPr/w:pStyle"), "Heading1");
  EXPECT_EQ(std::string(heading.select_node("w:pPr/w:shd").node().attribute("w:fill").value()), "FFFF00");
  EXPECT_EQ(Val(heading, "w:r/w:rPr/w:color"), "FF0000");
  const pugi::xml_node level5 = paragraph("Mast Results");
  EXPECT_EQ(Val(level5, "w:pPr/w:pStyle"), "");  // levels past 3 are bold Normal text
  EXPECT_TRUE(level5.select_node("w:pPr/w:rPr/w:b"));
  EXPECT_EQ(Val(level5, "w:pPr/w:jc"), "right");
  const pugi::xml_node warning = paragraph("WARNING");
  EXPECT_EQ(Val(warning, "w:pPr/w:rPr/w:sz"), "24");
  EXPECT_EQ(Val(warning, "w:pPr/w:rPr/w:color"), "FF0000");
  EXPECT_EQ(Val(paragraph("First"), "w:pPr/w:pStyle"), "MyParagraphStyle");

  const pugi::xml_node contents = body.select_node("w:p[w:hyperlink]").node();
  EXPECT_EQ(Val(contents, "w:pPr/w:pStyle"), "TOC1");
  // The entry's link works only if its anchor equals the name of a bookmark that starts in the
  // heading, so the two are compared with each other and not with a fixed name.
  const std::string anchor = contents.child("w:hyperlink").attribute("w:anchor").value();
  EXPECT_EQ(std::string(heading.child("w:bookmarkStart").attribute("w:name").value()), anchor);
  // In this field instruction \o "1-5" collects heading levels 1 to 5, \h turns the entries into
  // links, and \z hides tabs and page numbers in web view. A reader that refreshes the field
  // rebuilds the list from it.
  EXPECT_NE(std::string(contents.select_node("w:r/w:instrText").node().text().get()).find("TOC \\o \"1-5\" \\h \\z"),
            std::string::npos);
}

// The project blocks' tables have no title: the contents list only the headings with a text.
TEST_F(ReportTest, AnUntitledTableHasNoContentsEntry) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  ASSERT_EQ(report.AddTableOfContents(), 0);
  ASSERT_EQ(report.AddNewTable("", 1, 1, {{"a"}}, {"u"}, {""}, "", {{"1"}}, {}, {}, 0, 0, 3), 0);
  // A title of one space counts as no title, just like the empty one above. Without that the
  // contents would show a blank line with a page number.
  ASSERT_EQ(report.AddNewTable(" ", 1, 1, {{"a"}}, {"u"}, {""}, "", {{"1"}}, {}, {}, 0, 0, 3), 0);
  ASSERT_EQ(report.AddNewTable("Forces", 1, 1, {{"a"}}, {"u"}, {""}, "", {{"1"}}, {}, {}, 0, 0, 3), 0);
  ASSERT_EQ(report.SaveDoc(), 0);
  const Package package = written();
  const pugi::xml_node body = package.xml("word/document.xml").child("w:body");
  const std::vector<std::string> entries = ContentsLines(body);
  EXPECT_EQ(entries, std::vector<std::string>{"Forces\t1"});
}

// The blocks written before a save stay as they were: the contents made at the last save still
// list their headings on their pages (page 1, then one page break before each table), and only
// the last table takes a later shading.
TEST_F(ReportTest, TheLastSaveKeepsWhatEarlierSavesWrote) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  ASSERT_EQ(report.AddTableOfContents(), 0);
  ASSERT_EQ(report.AddSectionHeading("Loads", 1, 0, false, 0, 0, false), 0);
  ASSERT_EQ(report.AddPageBreak(), 0);
  ASSERT_EQ(report.AddNewTable("Forces", 1, 2, {{"a", "b"}}, {"u", "v"}, {"", ""}, "", {{"1", "2"}}, {}, {}, 0, 0, 2),
            0);
  ASSERT_EQ(report.SaveDoc(), 0);
  ASSERT_EQ(report.AddPageBreak(), 0);
  ASSERT_EQ(report.AddNewTable("Moments", 1, 2, {{"a", "b"}}, {"u", "v"}, {"", ""}, "", {{"3", "4"}}, {}, {}, 0, 0, 2),
            0);
  ASSERT_EQ(report.SaveDoc(), 0);
  // The shading comes after the table has already been saved once, so the last table must stay
  // open to change until the final save.
  report.HighlightRowsLastTable({1}, 0x00FFFF, 0);
  ASSERT_EQ(report.SaveCleanDoc(docPath()), 0);
  const Package package = written();
  const pugi::xml_node body = package.xml("word/document.xml").child("w:body");
  const std::vector<std::string> entries = ContentsLines(body);
  EXPECT_EQ(entries, (std::vector<std::string>{"Loads\t1", "Forces\t2", "Moments\t3"}));
  std::vector<int> shaded;
  for (pugi::xml_node table : body.children("w:tbl")) {
    int cells = 0;
    // Each comparison adds 1 for a matching cell and 0 otherwise. A cell without shading yields an
    // empty string and is not counted.
    for (pugi::xml_node tc : All(table, "w:tr/w:tc"))
      cells += std::string(tc.select_node("w:tcPr/w:shd").node().attribute("w:fill").value()) == "FFFF00";
    shaded.push_back(cells);
  }
  // One row was shaded and the tables have two columns, so the last table counts 2 cells and the
  // earlier one stays at 0.
  EXPECT_EQ(shaded, (std::vector<int>{0, 2}));
}

TEST_F(ReportTest, TableTitlesTakeTheirHeadingLevel) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  // Levels 1 to 5 have a heading style each, while 0 and 6 lie just outside that range and fall
  // back to Heading3. Unlike section headings, table titles keep real heading styles at levels 4
  // and 5.
  const int16_t levels[] = {0, 1, 2, 3, 4, 5, 6};
  for (int16_t level : levels)
    ASSERT_EQ(report.AddNewTable("Level " + std::to_string(level), 1, 1, {{"a"}}, {"u"}, {""}, "", {}, {}, {}, 0, 0,
                                 level),
              0);
  ASSERT_EQ(report.SaveDoc(), 0);
  std::vector<std::string> styles;
  const Package package = written();
  for (pugi::xml_node p : package.xml("word/document.xml").child("w:body").children("w:p"))
    if (Text(p).rfind("Level ", 0) == 0) {
      styles.push_back(Val(p, "w:pPr/w:pStyle"));
      // w:keepNext holds the title on the same page as the table that follows it.
      EXPECT_TRUE(p.select_node("w:pPr/w:keepNext"));
    }
  EXPECT_EQ(styles, (std::vector<std::string>{"Heading3", "Heading1", "Heading2", "Heading3", "Heading4", "Heading5",
                                              "Heading3"}));
}

TEST_F(ReportTest, CleanMemoryDropsWhatWasNotSaved) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  ASSERT_EQ(report.AddParagraph("kept"), 0);
  ASSERT_EQ(report.SaveDoc(), 0);
  ASSERT_EQ(report.AddParagraph("dropped"), 0);
  // CleanMemory ends the document without writing it, so the file keeps what the last SaveDoc put
  // there and "dropped" is lost.
  EXPECT_EQ(report.CleanMemory(), 0);
  EXPECT_FALSE(report.ready());
  const std::vector<std::string> blocks = BodyBlocks(written().xml("word/document.xml").child("w:body"));
  EXPECT_EQ(blocks, (std::vector<std::string>{"", "kept", ""}));
}

TEST_F(ReportTest, ASaveThatFailsKeepsTheLastSavedContent) {
  const std::filesystem::path sub = folder.path() / "sub";
  std::filesystem::create_directory(sub);
  const std::string path = docPath("sub/report.doc");
  ASSERT_EQ(report.CreateWordDoc(path), 0);
  ASSERT_EQ(report.AddParagraph("saved"), 0);
  ASSERT_EQ(report.SaveDoc(), 0);
  ASSERT_EQ(report.AddParagraph("lost"), 0);
  // Moving the folder away takes the saved file with it and leaves the report's path pointing into
  // a directory that no longer exists, so the next write must fail.
  std::filesystem::rename(sub, folder.path() / "moved");
  EXPECT_THROW(report.SaveDoc(), VB::Error);  // SaveDoc leaves its failure to the caller
  EXPECT_TRUE(prompter.prompts().empty());
  // SaveCleanDoc handles the same failure differently from SaveDoc: it catches the error, prompts
  // with its number and procedure, returns -1 and still ends the document. The paragraph "lost"
  // cannot be saved after that.
  EXPECT_EQ(report.SaveCleanDoc(path), -1);
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Error 76 (Path not found) in procedure SaveCleanDoc of Module modWordAutomation"}));
  EXPECT_FALSE(report.ready());
  const std::vector<std::string> blocks =
      BodyBlocks(Package(folder.file("moved/report.doc")).xml("word/document.xml").child("w:body"));
  EXPECT_EQ(blocks, (std::vector<std::string>{"", "saved", ""}));
}

// LibreOffice Writer is the reader the reports are made for: a whole report converts to PDF.
TEST_F(ReportTest, AWholeReportConvertsInLibreOffice) {
  // The test needs the soffice program, so a machine without it reports a skip instead of a
  // failure.
  if (!report_test::WriterInstalled()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  folder.write("logohalf.bmp", report_test::Scrambled(report_test::Bitmap(96, 32), 7));
  ASSERT_EQ(report.CreateWordDoc(docPath("report.docx")), 0);
  ASSERT_EQ(report.SetHeader("Mast 12"), 0);
  ASSERT_EQ(report.SetFooter("Mast 12"), 0);
  ASSERT_EQ(report.AddTableOfContents(), 0);
  ASSERT_EQ(report.AddSectionHeading("Loads", 1, 0, false, 0, 0, false), 0);
  // The header uses both merge markers, so the conversion also covers cells spanning columns and
  // rows. If the call fails, the first prompt is printed with the assertion, guarded because the
  // list may be empty.
  ASSERT_EQ(report.AddNewTable("Forces", 2, 3, {{"Elev", "Forces", "/mh"}, {"/mv (ft)", "Axial", "Moment"}},
                               {"ft", "kip", "kip-ft"}, {"0.0", "0.00", ""}, "Note", {{"10", "1.234", "a"}},
                               {1}, {}, 0x00FFFF, 0, 2),
            0) << (prompter.texts().empty() ? "" : prompter.texts()[0]);
  ASSERT_EQ(report.AddTorvaleErrorMsg(), 0);
  ASSERT_EQ(report.SaveCleanDoc(docPath("report.docx")), 0);
  std::string why;
  EXPECT_TRUE(rendered_test::ConvertToPdf(docFile("report.docx"), folder.path(), why)) << why;
}

// A long report is saved part way and again at its end: the part-way save stores its parts, which
// the last save replaces with the same document deflated.
// A part-way save writes the whole document as the last save does, every part deflated.
TEST_F(ReportTest, APartWaySaveWritesTheDocumentThatTheLastSaveWrites) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  ASSERT_EQ(report.AddNewTable("T", 1, 2, {{"a", "b"}}, {"u", "v"}, {"", ""}, "", {{"1", "2"}, {"3", "4"}}, {}, {},
                               0, 0, 1), 0);
  ASSERT_EQ(report.SaveDoc(), 0);
  // The part-way archive has to be read here, because SaveCleanDoc below writes to the same path.
  // Its entries are then compared with those of the final archive.
  const Package partWay = written();
  ASSERT_TRUE(partWay.has("word/document.xml"));
  for (const auto& [name, method] : partWay.methods()) EXPECT_EQ(method, ZIP_CM_DEFLATE) << name;
  ASSERT_EQ(report.SaveCleanDoc(docPath()), 0);
  const Package last = written();
  EXPECT_EQ(last.names(), partWay.names());
  for (const auto& [name, method] : last.methods()) EXPECT_EQ(method, ZIP_CM_DEFLATE) << name;
  // Nothing was added between the two saves, so each part must match byte for byte. A part that
  // changed from one save to the next, for example through a running counter, would fail here.
  for (const std::string& name : partWay.names()) EXPECT_EQ(last.bytes(name), partWay.bytes(name)) << name;
}

// Two contents in one document, saved part-way between them and after: each lists every heading
// of the document on its page (one page break before "Moments" and one before "Shears"), and the
// blocks around them stay in the order they were added.
TEST_F(ReportTest, EveryContentsListsTheWholeDocument) {
  ASSERT_EQ(report.CreateWordDoc(docPath()), 0);
  ASSERT_EQ(report.AddTableOfContents(), 0);
  ASSERT_EQ(report.AddNewTable("Forces", 1, 1, {{"a"}}, {"u"}, {""}, "", {{"1"}}, {}, {}, 0, 0, 1), 0);
  ASSERT_EQ(report.SaveDoc(), 0);
  ASSERT_EQ(report.AddPageBreak(), 0);
  // The second contents is added after a save, when "Forces" has been written and "Moments" and
  // "Shears" do not exist yet. Its list therefore has to reach both back and forward, and the
  // first contents must gain two headings added after it was written.
  ASSERT_EQ(report.AddTableOfContents(), 0);
  ASSERT_EQ(report.AddNewTable("Moments", 1, 1, {{"a"}}, {"u"}, {""}, "", {{"2"}}, {}, {}, 0, 0, 1), 0);
  ASSERT_EQ(report.SaveDoc(), 0);
  ASSERT_EQ(report.AddPageBreak(), 0);
  ASSERT_EQ(report.AddNewTable("Shears", 1, 1, {{"a"}}, {"u"}, {""}, "", {{"3"}}, {}, {}, 0, 0, 1), 0);
  ASSERT_EQ(report.SaveCleanDoc(docPath()), 0);
  const Package package = written();
  const pugi::xml_node body = package.xml("word/document.xml").child("w:body");
  const std::vector<std::string> entries = ContentsLines(body);
  const std::vector<std::string> once = {"Forces\t1", "Moments\t2", "Shears\t3"};
  // Both contents must hold the same three entries, so the expected list is simply the three lines
  // repeated.
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(entries, twice);
  std::vector<std::string> order;
  // Only titles and tables are kept, which leaves out empty paragraphs and page breaks. Contents
  // entries drop out too, since their text carries a page number and never equals a bare title.
  for (const std::string& block : BodyBlocks(body))
    if (block == "Table Of Contents" || block == "Forces" || block == "Moments" || block == "Shears" ||
        block == "<table>")
      order.push_back(block);
  EXPECT_EQ(order, (std::vector<std::string>{"Table Of Contents", "Forces", "<table>", "Table Of Contents",
                                              "Moments", "<table>", "Shears", "<table>"}));
}

}  // namespace
