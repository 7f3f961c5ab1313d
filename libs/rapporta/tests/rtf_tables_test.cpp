// The report's tables written into a report file: blocks of cells byte for byte, merged cells,
// the outline of data blocks, and the Project Information table of a written project.

#include "report_project.h"
#include "rtf_document.h"
#include "rtf_tables.h"

#include <gtest/gtest.h>

namespace {

// The left padding in the word the readers take for it (\clpadl is their top), and the right.
const std::string kPadding = "\\clpadft3\\clpadt110\\clpadfr3\\clpadr110";
const std::string kPrefix = "\\trowd\\trgaph0\\trrh0\\trleft0\\trpaddl110\\trpaddfl3\\trpaddr110\\trpaddfr3\r\n\r\n";

// A report file with its style sheet written, and what the procedures write after it.
class TableBlocks : public RecordedMessages {
protected:
  void SetUp() override {
    RecordedMessages::SetUp();
    path = (std::filesystem::temp_directory_path() /
            ("rtf_tables_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".rtf"))
               .string();
    state.File.open(path, std::ios::binary | std::ios::trunc);
    ASSERT_EQ(modRTF::AddRTFDocStyles(state), 0);
    state.File.flush();
    start = std::filesystem::file_size(path);
  }
  void TearDown() override {
    state.File.close();
    std::filesystem::remove(path);
    RecordedMessages::TearDown();
  }
  std::string written() {
    state.File.flush();
    std::ifstream in(path, std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return all.substr(start);
  }
  static ReportArray Texts(std::vector<std::vector<std::string>> rows) {
    ReportArray a(int32_t(rows.size()), int32_t(rows[0].size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c) a(int32_t(r + 1), int32_t(c + 1)) = rows[r][c];
    return a;
  }
  static Array2D<int32_t> Edges(int32_t rows, std::vector<int32_t> edges) {
    Array2D<int32_t> e(rows, int32_t(edges.size()));
    for (int32_t r = 1; r <= rows; ++r)
      for (std::size_t c = 0; c < edges.size(); ++c) e(r, int32_t(c + 1)) = edges[c] + 100 * (r - 1);
    return e;
  }
  // A cell's paragraph as the block makes it.
  std::string paragraph(const std::string& text, int32_t align, int16_t size, int32_t style) const {
    clsRTFParagraph p;
    p.Align = align;
    p.Style = style;
    p.FontSize = size;
    p.KeepWithNextLine = true;
    p.InsertText(text);
    p.IsTableParagraph = true;
    p.FontN = 1;
    return p.GetRTF();
  }

  ReportState state;
  std::string path;
  std::uintmax_t start = 0;
};

}  // namespace

// A block of one row is its first and its last: it closes at the bottom too.
TEST_F(TableBlocks, ASingleDataRowCarriesTheWholeOutline) {
  const ReportArray texts = Texts({{"a", "b"}});
  modRTF::AddRowsToCurrTable(state, Edges(1, {1000, 2000}), texts, {0, 1, 0}, Array2D<int32_t>(1, 2),
                             {.style = "TableData"});
  const std::string want =
      kPrefix +
      "\\clvertalt\\clbrdrt\\brdrs\\brdrw20 \\clbrdrb\\brdrs\\brdrw20 \\clbrdrl\\brdrs\\brdrw20 \\clbrdrr\\brdrnone"
      "\\cltxlrtb" + kPadding + "\\cellx1000\r\n\r\n"
      "\\clvertalt\\clbrdrt\\brdrs\\brdrw20 \\clbrdrb\\brdrs\\brdrw20 \\clbrdrl\\brdrnone\\clbrdrr\\brdrs\\brdrw20 "
      "\\cltxlrtb" + kPadding + "\\cellx2000\r\n\r\n" +
      "\\pard\\plain\\intbl " + paragraph("a", 1, 20, 2) + "\\cell\r\n\r\n" + "\\pard\\plain\\intbl " +
      paragraph("b", 0, 20, 2) + "\\cell\r\n\r\n" + "\\row\r\n\r\n\\pard\r\n\r\n";
  EXPECT_EQ(written(), want);
}

TEST_F(TableBlocks, ThreeDataRowsCloseTheOutlineAtTheBottom) {
  modRTF::AddRowsToCurrTable(state, Edges(1, {900}), Texts({{"1"}, {"2"}, {"3"}}), {0, 2}, Array2D<int32_t>(3, 1),
                             {.style = "TableData", .freeText = "* outside allowable range", .useLastEdgesRow = true});
  const std::string text = written();
  auto at = [&](const std::string& s) { return text.find(s); };
  // Row 1 top, row 2 neither, row 3 bottom; the one column is the first and the last: both sides.
  const std::string sides = "\\clbrdrl\\brdrs\\brdrw20 \\clbrdrr\\brdrs\\brdrw20 ";
  EXPECT_NE(at("\\clbrdrt\\brdrs\\brdrw20 \\clbrdrb\\brdrnone" + sides), std::string::npos);
  EXPECT_NE(at("\\clvertalc\\clbrdrt\\brdrnone\\clbrdrb\\brdrnone" + sides), std::string::npos);
  EXPECT_NE(at("\\clvertalc\\clbrdrt\\brdrnone\\clbrdrb\\brdrs\\brdrw20 " + sides), std::string::npos);
  EXPECT_EQ(at("\\cellx1000"), std::string::npos);  // the last edges row alone: 900 for every row
  // The free text after the block, between paragraph breaks.
  EXPECT_NE(at("\\pard\r\n\r\n\\par\r\n"), std::string::npos);
  EXPECT_NE(at("* outside allowable range"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\\par\r\n"));
}

TEST_F(TableBlocks, MergedHeadingCells) {
  // Row 1: "Guy" spans columns 2 and 3; row 2: column 1 continues the cell above.
  modRTF::AddRowsToCurrTable(state, Edges(2, {1000, 2000, 3000}),
                             Texts({{"Elev", "Guy", "/mh"}, {"/mv", "Ten", "Len"}}), {0, 0, 0, 0},
                             Array2D<int32_t>(2, 3), {.style = "TableHeading"});
  const std::string text = written();
  const std::string heading = "\\trowd\\trgaph0\\trhdr\\trrh0\\trleft0";
  EXPECT_EQ(text.find(heading), 0u);
  const std::string row1 = text.substr(0, text.find("\\row\r\n"));
  const std::string row2 = text.substr(text.find("\\row\r\n") + 8);
  // No definition and no content for the "/mh" cell; the "\row" all the same.
  EXPECT_NE(row1.find("\\clvmgf" + kPadding + "\\cellx1000"), std::string::npos);
  EXPECT_NE(row1.find("\\cellx2000"), std::string::npos);
  EXPECT_EQ(row1.find("\\cellx3000"), std::string::npos);
  EXPECT_EQ(row1.find("/mh"), std::string::npos);
  EXPECT_NE(row1.find(paragraph("Guy", 2, 20, 3)), std::string::npos);
  EXPECT_NE(row2.find("\\clvmrg" + kPadding + "\\cellx1100"), std::string::npos);  // its own row's edges
  EXPECT_NE(row2.find("\\pard\\plain\\intbl \\keepn \\cell"), std::string::npos);
  EXPECT_NE(row2.find("\\cellx3100"), std::string::npos);
  EXPECT_FALSE(modRTF::WriteRTFTableRows(state, Array2D<clsRTFTblCell>(0, 3), false, 0));
}

class ReportTables : public ReportFile {};

TEST_F(ReportTables, ProjectInformationShowsTheProjectLiterally) {
  writeProject("Mast 12", "Client {A}", {}, "Guy {2} \\ loose");
  ASSERT_EQ(modRTF::OpenRTFfile(state, 1), 0);
  ASSERT_EQ(modRTF::AddRTFDocProp(state), 0);
  ASSERT_EQ(modRTF::AddPrjTitleToRTFfile(state), 0);
  ASSERT_EQ(modRTF::CloseRTFfile(state), 0);
  const std::string text = report();
  EXPECT_NE(text.find("\\b Project Information \\b0"), std::string::npos);
  for (const char* label : {"Project Title:", "Tower Date Built:", "Client:", "Inspector Comment:"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  EXPECT_NE(text.find("Guy \\{2\\} \\\\ loose"), std::string::npos);
  EXPECT_NE(text.find("2001-05-03"), std::string::npos);
  EXPECT_NE(text.find("\\cellx2500"), std::string::npos);
  EXPECT_NE(text.find("\\cellx9000"), std::string::npos);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ReportTables, ANumberedTableHasItsCaptionHeadingsAndFormattedData) {
  writeProject("Mast 12", "Client", [] {
    return WriteDesignTemp(15) | WriteTransitLocation("T1", 10, 20, 30, 40, 0) | WriteTransitLocation("T2", 11.5f, 21, 31, 41, 7);
  });
  std::ofstream(std::filesystem::path(refs.text()) / "reporttbl.txt", std::ios::binary)
      << "ID#50\r\n1,6,1\r\nTransit locations\r\nId{1500},X at Y\xB0{3000},Y{4500},Z{6000},Az{7500},Kind{9000}\r\n"
         ",ft,ft,ft,deg,-\r\n\\ql,\\qc,\\qc,\\qc,\\qc,\\qc\r\n,0.00,0.0,0.0,0,0\r\n"
         "ID#2\r\n1,2,0\r\nTower twist\r\nElev{2000},Twist{4000}\r\n\\ql,\\qc\r\n0.0,0.00\r\n";
  ASSERT_EQ(modRTF::OpenRTFfile(state, 1), 0);
  ASSERT_EQ(modRTF::AddRTFDocProp(state), 0);
  ASSERT_EQ(modRTF::AddTblToRTFfile(state, 50), 0);
  ASSERT_EQ(modRTF::AddTblToRTFfile(state, 2), 0);
  EXPECT_TRUE(messages.empty()) << texts().front();
  const std::filesystem::path before = platform::ToPath(state.PartialPath);
  state.File.flush();
  const auto size = std::filesystem::file_size(before);
  EXPECT_EQ(modRTF::AddTblToRTFfile(state, 9), 0);  // no layout: the lookup's message, nothing written
  EXPECT_EQ(messages.size(), 1u);
  state.File.flush();
  EXPECT_EQ(std::filesystem::file_size(before), size);
  ASSERT_EQ(modRTF::CloseRTFfile(state), 0);
  const std::string text = report();
  EXPECT_NE(text.find("Transit locations"), std::string::npos);
  EXPECT_EQ(text.find("Table 50"), std::string::npos);
  EXPECT_NE(text.find("Table 2          Tower twist"), std::string::npos);
  EXPECT_NE(text.find("X at 15\xB0"), std::string::npos);
  EXPECT_NE(text.find("11.50"), std::string::npos);  // the column's number format
  EXPECT_NE(text.find("10.00"), std::string::npos);
  EXPECT_NE(text.find("Face"), std::string::npos);  // a text stays as it is under a number format
}
