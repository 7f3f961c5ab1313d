// The common reader: empty tables, skipped rows, comment rows and texts, fixed-width texts, a
// title the catalogue lacks, the report workbook of the dual-source readers, overflows.
#include "material_readers.h"
#include "output_readers.h"
#include "reader_fixture.h"

#include "ladrix/g_structures/structure_tables.h"

namespace {

using namespace loader;
using namespace loader_test;
using g_structures::lapSplice;

lapSplice splice(std::int32_t id, std::string_view top = "L1", std::string_view comment = "",
                 std::string_view flag = "N") {
  lapSplice r{};
  r.id = id;
  r.matid = 7;
  r.length = 2.5f;
  SetText(r.top, top);
  SetText(r.bottom, "B2");
  SetComment(r, comment, flag);
  return r;
}

struct Pattern : ReaderWindow {
  void SetUp() override { AddTable("LAP SPLICE", {kIntegerCol, kIntegerCol, kRealCol, kTextCol, kTextCol}); }
  bool read(const FedRows<lapSplice>& rows, const TableDecl& decl = kLapSpliceTable) {
    return ReadTable(win, decl, rows, ProjectTables(win), Context("U"));
  }
};

TEST_F(Pattern, NoRowsLeaveTheSheetAndReadAsTrue) {
  EXPECT_TRUE(read(FedRows<lapSplice>({})));
  EXPECT_TRUE(read(FedRows<lapSplice>({splice(1)}, -1000)));  // no store object
  EXPECT_EQ(Rows("LAP SPLICE"), 0);
  TableDecl unknown = kLapSpliceTable;
  unknown.title = "NOT A TABLE";
  EXPECT_TRUE(read(FedRows<lapSplice>({}), unknown));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Pattern, AFailedRowCopySkipsOnlyThatRow) {
  EXPECT_TRUE(read(FedRows<lapSplice>({splice(1), std::nullopt, splice(3), std::nullopt})));
  ASSERT_EQ(Rows("LAP SPLICE"), 2);
  EXPECT_EQ(RowCells("LAP SPLICE", 1, 5),
            (std::vector<CellValue>{1.0, 7.0, 2.5, std::string("L1"), std::string("B2")}));
  EXPECT_EQ(Cell("LAP SPLICE", 2, 1), CellValue(3.0));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Pattern, CommentFlagsAndCommentTexts) {
  struct Case {
    const char* flag;
    const char* comment;
    bool isComment;
    const char* shown;
  };
  const Case cases[] = {
      {"Y", "tied   to  leg  ", true, "tied to leg"},
      {"N", "  two  blanks", false, "two blanks"},
      {"", "", false, ""},
      {" Y", "                                        ", false, ""},
      {"y", "x", false, "x"},
  };
  std::vector<std::optional<lapSplice>> rows;
  for (const Case& c : cases) rows.push_back(splice(1, "L1", c.comment, c.flag));
  ASSERT_TRUE(read(FedRows<lapSplice>(rows)));
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].flag);
    EXPECT_EQ(IsCommentRow("LAP SPLICE", i + 1), cases[i].isComment);
    EXPECT_EQ(CommentOf("LAP SPLICE", i + 1), cases[i].shown);
  }
}

// One text field of Width bytes read in each of the text forms; NULs never reach a cell.
template <std::size_t Width> struct Texts {
  char field[Width];
  g_structures::Comment comment;
};
template <std::size_t Width>
constexpr Column kTextForms[] = {Text(1, Cell::TextWhole, 0, Width), Text(2, Cell::TextCut, 0, Width),
                                 Text(3, Cell::TextClean, 0, Width), Text(4, Cell::TextCutClean, 0, Width)};
template <std::size_t Width> constexpr TableDecl kTexts{"TEXTS", sizeof(Texts<Width>), true, kTextForms<Width>};

struct TextCase {
  std::string bytes;  // the field's bytes; the cut forms read all but the last
  const char* whole;
  const char* cut;
  const char* cleaned;
  const char* cutCleaned;
};

// Each case a row of the table, in order, its cells checked in every form.
template <std::size_t Width> void ExpectTextForms(Pattern& t, std::span<const TextCase> cases) {
  t.AddTable("TEXTS", {kTextCol, kTextCol, kTextCol, kTextCol});
  std::vector<std::optional<Texts<Width>>> rows;
  for (const TextCase& c : cases) {
    Texts<Width> r{};
    ASSERT_EQ(c.bytes.size(), Width);
    std::memcpy(r.field, c.bytes.data(), Width);
    rows.push_back(r);
  }
  ASSERT_TRUE(ReadTable(t.win, kTexts<Width>, FedRows<Texts<Width>>(rows), ProjectTables(t.win), t.Context("U")));
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(cases.size()); ++i) {
    SCOPED_TRACE(i);
    const TextCase& c = cases[static_cast<std::size_t>(i)];
    EXPECT_EQ(t.Text("TEXTS", i + 1, 1), c.whole);
    EXPECT_EQ(t.Text("TEXTS", i + 1, 2), c.cut);
    EXPECT_EQ(t.Text("TEXTS", i + 1, 3), c.cleaned);
    EXPECT_EQ(t.Text("TEXTS", i + 1, 4), c.cutCleaned);
  }
}

TEST_F(Pattern, FixedWidthTexts) {
  const TextCase cases[] = {
      {std::string("ABCDEF\0", 7), "ABCDEF", "ABCDEF", "ABCDEF", "ABCDEF"},  // full: n - 1 characters
      {"ABCDEFG", "ABCDEFG", "ABCDEF", "ABCDEFG", "ABCDEF"},                   // no terminator at all
      {std::string("AB\0\0\0\0\0", 7), "AB", "AB", "AB", "AB"},
      {std::string("A\0B\0\0\0\0", 7), "A", "A", "AB", "A"},
      {"MW     ", "MW", "MW", "MW", "MW"},  // trailing blanks end at the text column's trimming
      {"  a  b ", "A  B", "A  B", "A B", "A B"},
      {"       ", "", "", "", ""},
      // Only blanks are trimmed before the cleaning: a NUL or a tab at an end keeps what lies inside it.
      {std::string(" \0A \0\0\0", 7), "", "", "A", ""},
      {"\tAB \t  ", "AB", "AB", "AB", "AB"},
  };
  ExpectTextForms<7>(*this, cases);
}

// A wider field, whose blank padding is passed over eight bytes at a time: a text ending at each
// side of an eight-byte boundary, and a long text followed by short ones in the same cells.
TEST_F(Pattern, WideTextsLoseTheirPaddingAtEveryLength) {
  const std::string blanks(20, ' ');
  const TextCase cases[] = {
      {"AB" + blanks.substr(0, 18), "AB", "AB", "AB", "AB"},  // 18 blanks: two words and two single ones
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRST",
       "ABCDEFGHIJKLMNOPQRS"},
      {"XY" + blanks.substr(0, 18), "XY", "XY", "XY", "XY"},  // after a longer text in the same cells
      {blanks.substr(0, 19) + "Z", "Z", "", "Z", ""},         // the last byte only
      {blanks.substr(0, 12) + "Q" + blanks.substr(0, 7), "Q", "Q", "Q", "Q"},  // 7 blanks: no whole word
      {blanks.substr(0, 11) + "Q" + blanks.substr(0, 8), "Q", "Q", "Q", "Q"},  // 8 blanks: one word
      {"Q   R" + blanks.substr(0, 15), "Q   R", "Q   R", "Q R", "Q R"},
      {blanks, "", "", "", ""},
  };
  ExpectTextForms<20>(*this, cases);
}

TEST_F(Pattern, ATitleTheCatalogueLacksFailsWithItsMessage) {
  win.TblInfoList.clear();
  EXPECT_FALSE(read(FedRows<lapSplice>({splice(1)})));
  EXPECT_EQ(Rows("LAP SPLICE"), 0);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  const std::string told = prompter.texts().front();
  EXPECT_TRUE(told.ends_with(" (LAP SPLICE)")) << told;
  EXPECT_GT(told.size(), std::string(" (LAP SPLICE)").size());
}

TEST_F(Pattern, ErrorsOfATrappingReaderAreShownWithTheTitle) {
  // The catalogue's record has fewer columns than the map sets: the first row fails.
  win.TblInfoList.back().NumCols = 4;
  EXPECT_FALSE(read(FedRows<lapSplice>({splice(1)})));
  EXPECT_EQ(Rows("LAP SPLICE"), 0);
  win.TblInfoList.back().NumCols = 5;
  EXPECT_FALSE(read(FedRows<lapSplice>({splice(1)}, 40000)));  // beyond a 16-bit count
  EXPECT_EQ(prompter.prompts().size(), 2u);
  for (const std::string& t : prompter.texts()) EXPECT_TRUE(t.ends_with(" (LAP SPLICE)")) << t;
}

TEST_F(Pattern, ANonTrappingReaderPassesItsErrorOn) {
  TableDecl decl = kLapSpliceTable;
  decl.trapsErrors = false;
  win.TblInfoList.clear();
  EXPECT_THROW(read(FedRows<lapSplice>({splice(1)}), decl), TableReadError);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Pattern, DualSourceReadsTheOutputIntoTheReportWorkbookWithoutComments) {
  AddTable("LAP SPLICE", {kIntegerCol, kIntegerCol, kRealCol, kTextCol, kTextCol}, &win.bvRepTbls);
  const FedRows<lapSplice> file({splice(1, "F", "from the file", "Y")});
  const FedRows<lapSplice> output({splice(2, "O", "not shown", "N")});
  ASSERT_TRUE(ReadDualSource(win, false, kLapSpliceTable, file, kLapSpliceTable, output));
  EXPECT_EQ(Rows("LAP SPLICE"), 0);
  ASSERT_EQ(Rows("LAP SPLICE", &win.bvRepTbls), 1);
  EXPECT_EQ(Cell("LAP SPLICE", 1, 1, &win.bvRepTbls), CellValue(2.0));
  EXPECT_EQ(CommentOf("LAP SPLICE", 1, &win.bvRepTbls), "");

  ASSERT_TRUE(ReadDualSource(win, true, kLapSpliceTable, file, kLapSpliceTable, output));
  ASSERT_EQ(Rows("LAP SPLICE"), 1);
  EXPECT_EQ(CommentOf("LAP SPLICE", 1), "from the file");
  EXPECT_TRUE(IsCommentRow("LAP SPLICE", 1));
  EXPECT_EQ(Rows("LAP SPLICE", &win.bvRepTbls), 1);
}

}  // namespace

namespace {

// While a loader reads, each title's definition is the one the window's search gives, whatever
// the order of the asks, and a list put in the old one's place is searched afresh.
TEST_F(Pattern, DefinitionsFoundOnceAreTheSearchsAndFollowANewList) {
  AddTable("GUY GEOMETRY", {kRealCol}, nullptr, 1);
  AddTable("GUY GEOMETRY", {kRealCol, kRealCol}, nullptr, 2);
  AddTable("WIND LOADING", {kRealCol});
  struct Ask {
    const char* title;
    std::int16_t repType;
  };
  const Ask asks[] = {{"GUY GEOMETRY", 2}, {"LAP SPLICE", -1}, {"GUY GEOMETRY", 1}, {"GUY GEOMETRY", -1},
                      {"wind loading", -1}, {"GUY GEOMETRY", 2}, {"NOT A TABLE", -1}, {"LAP SPLICE", -1}};
  const auto searched = [&](const Ask& a) -> const TblInfo* {
    try {
      return &TableDefinition(win, a.title, a.repType);
    } catch (const TableReadError&) {
      return nullptr;
    }
  };
  std::vector<const TblInfo*> plain;
  for (const Ask& a : asks) plain.push_back(searched(a));
  EXPECT_EQ(plain[6], nullptr);
  EXPECT_NE(plain[0], plain[2]);
  {
    DefinitionsFound found(win);
    EXPECT_EQ(win.LoadingDefinitions, &found);
    for (int round = 0; round < 2; ++round)
      for (std::size_t k = 0; k < std::size(asks); ++k)
        EXPECT_EQ(searched(asks[k]), plain[k]) << asks[k].title << " " << asks[k].repType << " round " << round;

    std::vector<TblInfo> other{win.TblInfoList[3], win.TblInfoList[0]};  // WIND LOADING first now
    win.TblInfoList = std::move(other);
    const TblInfo& wind = TableDefinition(win, "WIND LOADING", -1);
    EXPECT_EQ(&wind, &win.TblInfoList[0]);
    EXPECT_THROW(TableDefinition(win, "GUY GEOMETRY", 2), TableReadError) << "the new list has none of type 2";
  }
  EXPECT_EQ(win.LoadingDefinitions, nullptr) << "the search is the window's own again after the load";
}

}  // namespace
