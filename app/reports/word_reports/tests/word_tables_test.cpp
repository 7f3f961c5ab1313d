/*
 * Checks how AddNewTable turns rows of text into a Word table: merge markers in the header,
 * cleaned and formatted values, row shading, repeated headings and the paragraphs around the
 * table. Tests add tables through a short helper with fixed units, note and colours, then save and
 * read the tables back from the file. In the saved table the header rows come first, then one row
 * of units, then the data, and the row numbers in the checks rely on that order.
 */
#include "report_fixture.h"

using report_test::All;
using report_test::CellTexts;
using report_test::Package;
using report_test::Val;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Starts each test with an open document. The package is a member because the nodes returned by
// tables() belong to it, so a second call to tables() replaces it and earlier nodes must not be
// used afterwards.
class TableTest : public report_test::ReportTest {
protected:
  // A failed assertion in SetUp makes GoogleTest skip the test body, so no test runs on a document
  // that was not created.
  void SetUp() override { ASSERT_EQ(report.CreateWordDoc(docPath()), 0); }
  // The document's tables once saved.
  std::vector<pugi::xml_node> tables() {
    EXPECT_EQ(report.SaveDoc(), 0);
    package_ = std::make_unique<Package>(docFile());
    return All(package_->xml("word/document.xml").child("w:body"), "w:tbl");
  }
  int16_t add(const modWordAutomation::TextRows& header, const modWordAutomation::TextRows& data = {{"1", "2", "3", "4"}},
              const std::vector<int16_t>& highlight1 = {}, const modWordAutomation::Texts& formats = {}) {
    // The column count comes from the first header row, with 4 as the fallback for an empty
    // header. The units and the default data row have four cells, so headers of four cells fit
    // them.
    const int columns = header.empty() ? 4 : static_cast<int>(header[0].size());
    return report.AddNewTable("Forces", static_cast<int16_t>(header.size()), static_cast<int16_t>(columns), header,
                              {"ft", "kip", "kip", "kip"}, formats, "Table note", data, highlight1, {}, 0x00FFFF, 0,
                              1);
  }
  std::unique_ptr<Package> package_;
};

TEST_F(TableTest, VerticalMarkerMergesWithTheCellAbove) {
  // "/mv" joins the cell to the one above, and the text after the marker becomes a further
  // paragraph there, shown by "|" in the expected text. The lower cell stays in its row, empty,
  // because a vertical merge in Word keeps a cell in each row it crosses.
  ASSERT_EQ(add({{"Elev", "Force", "Shear", "Moment"}, {"", "/mv (By Standard)", "x", "y"}}), 0);
  const auto all = tables();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(CellTexts(all[0]), (Rows{{"Elev", "Force| (By Standard)", "Shear", "Moment"},
                                     {"", "", "x", "y"},
                                     {"ft", "kip", "kip", "kip"},
                                     {"1", "2", "3", "4"}}));
  EXPECT_EQ(Val(all[0], "w:tr[1]/w:tc[2]/w:tcPr/w:vMerge"), "restart");
  EXPECT_TRUE(all[0].select_node("w:tr[2]/w:tc[2]/w:tcPr/w:vMerge"));
  EXPECT_EQ(Val(all[0], "w:tr[2]/w:tc[2]/w:tcPr/w:vMerge"), "");  // continues the merge
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(TableTest, HorizontalMarkersMergeRightToLeftIntoOneCell) {
  // "/mh" joins a cell to its left neighbour. Shear and Moment both end up in "Forces", so four
  // cells become two and the second spans 1 + 2 = 3 columns. Merged cells disappear from the row,
  // unlike in a vertical merge.
  ASSERT_EQ(add({{"Elev", "Forces", "/mhShear", "/mhMoment"}}), 0);
  ASSERT_EQ(add({{"Elev", "Forces", "/mh", "/mh"}, {"/mv (ft)", "Axial", "Shear", "Moment"}}), 0);
  const auto all = tables();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(CellTexts(all[0])[0], (std::vector<std::string>{"Elev", "Forces|Shear|Moment"}));
  EXPECT_EQ(Val(all[0], "w:tr[1]/w:tc[2]/w:tcPr/w:gridSpan"), "3");
  EXPECT_EQ(CellTexts(all[0])[1].size(), 4u);  // the unit row keeps its four cells
  // Empty marker cells add no paragraph to the cell they join.
  EXPECT_EQ(CellTexts(all[1])[0], (std::vector<std::string>{"Elev| (ft)", "Forces"}));
  EXPECT_EQ(CellTexts(all[1])[1], (std::vector<std::string>{"", "Axial", "Shear", "Moment"}));
}

TEST_F(TableTest, AMarkerInTheFirstRowIsReportedAndTheTableStays) {
  // A "/mv" in the first row has no cell above to join. The call reports the error and returns -1,
  // but the table is already in the document with the marker removed, and the report stays usable.
  EXPECT_EQ(add({{"/mvElev", "Force", "Shear", "Moment"}}), -1);
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Error 5941 (The requested member of the collection does not "
                                                         "exist.) in procedure AddNewTable of Module modWordAutomation"}));
  EXPECT_TRUE(report.ready());
  const auto all = tables();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(CellTexts(all[0])[0], (std::vector<std::string>{"Elev", "Force", "Shear", "Moment"}));
}

TEST_F(TableTest, ValuesAreCleanedAndFormattedByColumn) {
  ASSERT_EQ(add({{"a", "b", "c", "d"}}, {{"1.5\tkip", "two\r\nlines", "3.14159", "n/a"}, {" 12 ", "x", "2", "7"}}, {},
                {"", "0.0", " 0.00 ", "0"}),
            0);
  // Rows 0 and 1 are the header and the units, so the data starts at index 2. A tab or a line
  // break becomes one space, outer spaces are dropped from values and formats alike, and text that
  // is not a number, such as "n/a", ignores the format.
  const Rows cells = CellTexts(tables()[0]);
  EXPECT_EQ(cells[2], (std::vector<std::string>{"1.5 kip", "two lines", "3.14", "n/a"}));
  EXPECT_EQ(cells[3], (std::vector<std::string>{"12", "x", "2.00", "7"}));
}

TEST_F(TableTest, HighlightsCountFromTheFirstDataRow) {
  const modWordAutomation::TextRows data(4, {"1", "2", "3", "4"});
  ASSERT_EQ(add({{"a", "b", "c", "d"}, {"e", "f", "g", "h"}}, data, {1, 3}), 0);
  std::vector<std::string> fills;
  for (pugi::xml_node row : tables()[0].children("w:tr"))
    fills.push_back(row.select_node("w:tc[1]/w:tcPr/w:shd").node().attribute("w:fill").value());
  // Two header rows and the units row take the heading colour, so data rows 1 and 3 are the fourth
  // and sixth rows of the table. Rows without shading give an empty string.
  EXPECT_EQ(fills, (std::vector<std::string>{"5AACC7", "5AACC7", "5AACC7", "FFFF00", "", "FFFF00", ""}));
  report.HighlightRowsLastTable({9}, 255, 3);  // beyond the last row
  EXPECT_EQ(prompter.texts().size(), 1u);
  EXPECT_NE(prompter.texts()[0].find("in procedure HighlightRowsLastTable of Module modWordAutomation"),
            std::string::npos);
}

TEST_F(TableTest, HeadingRowsRepeatInWhiteAndTheBodyIsRightAligned) {
  ASSERT_EQ(add({{"a", "b", "c", "d"}}), 0);
  const pugi::xml_node table = tables()[0];
  std::vector<bool> repeated;
  for (pugi::xml_node row : table.children("w:tr")) repeated.push_back(row.select_node("w:trPr/w:tblHeader"));
  // The header row and the units row both repeat at the top of a new page, while the data row does
  // not.
  EXPECT_EQ(repeated, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Val(table, "w:tr[2]/w:tc[3]/w:p/w:pPr/w:rPr/w:color"), "FFFFFF");
  EXPECT_EQ(Val(table, "w:tr[2]/w:tc[3]/w:p/w:pPr/w:jc"), "center");
  EXPECT_EQ(Val(table, "w:tr[3]/w:tc[3]/w:p/w:pPr/w:jc"), "right");
  EXPECT_EQ(Val(table, "w:tr[3]/w:tc[3]/w:tcPr/w:vAlign"), "center");
  EXPECT_EQ(Val(table, "w:tr[3]/w:tc[3]/w:p/w:pPr/w:pStyle"), "MyTableHeaderStyle");
  // The table's title before it, its footer after it, and a Normal paragraph in between.
  const pugi::xml_node title = table.previous_sibling("w:p");
  EXPECT_EQ(report_test::Text(title), "Forces");
  EXPECT_EQ(Val(title, "w:pPr/w:pStyle"), "Heading1");
  const pugi::xml_node after = table.next_sibling("w:p");
  EXPECT_EQ(Val(after, "w:pPr/w:pStyle"), "");
  EXPECT_EQ(report_test::Text(after.next_sibling("w:p")), "Table note");
  EXPECT_EQ(Val(after.next_sibling("w:p"), "w:pPr/w:pStyle"), "MyTableFooterStyle");
}

TEST_F(TableTest, AMissingHeaderCellIsReported) {
  // Two header rows are announced but one is given. Unlike the misplaced marker, this error leaves
  // no table behind.
  EXPECT_EQ(report.AddNewTable("T", 2, 2, {{"a", "b"}}, {}, {}, "", {}, {}, {}, 0, 0, 1), -1);
  EXPECT_EQ(prompter.texts().back(),
            "Error 9 (Subscript out of range) in procedure AddNewTable of Module modWordAutomation");
  EXPECT_TRUE(tables().empty());
}

TEST(TableValue, CleansThenFormatsNumbersOnly) {
  struct Case {
    const char* value;
    const char* format;
    const char* shown;
  };
  // -0.125 becomes "-0.13" because a half is rounded away from zero. The two control characters
  // between a and b become a single space, and an empty value stays empty even with a format. The
  // literal is split before "b" because that letter would otherwise be read as another hex digit
  // of \x7F.
  const Case cases[] = {{"1234.5", "#,##0.0", "1,234.5"}, {"  -0.125 ", "0.00", "-0.13"}, {"abc", "0.00", "abc"},
                        {"a\x01\x7F" "b", "", "a b"},       {"", "0.0", ""}};
  for (const Case& c : cases) EXPECT_EQ(modWordAutomation::TableValue(c.value, c.format), c.shown) << c.value;
}

}  // namespace
