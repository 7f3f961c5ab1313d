// The guyed-mast and pole result readers over outputs written from the records' byte layouts, read
// through the bound TorvixC into report workbooks made from the shipped output catalogue.
#include "mast_result_readers.h"

#include "find_tables.h"
#include "guyed_report_fixture.h"
#include "pelmora.h"
#include "report_sheets.h"
#include "table_reader.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace guyed_test;
using namespace guyed_report;
using torvix_test::TvqWriter;

// Rows a test gives, a row whose index is in `failing` failing its copy.
class GivenRows final : public loader::RowSource {
public:
  // The indices in failing count from 0, like those the reader passes to At, so {4} fails the
  // fifth record.
  GivenRows(std::vector<std::string> records, std::vector<std::int32_t> failing = {})
      : records_(std::move(records)), failing_(std::move(failing)) {}
  std::int32_t Size() const override { return static_cast<std::int32_t>(records_.size()); }
  // A failing row returns before the copy and leaves the caller's record untouched. Otherwise only
  // the bytes the test gave are copied, so the caller's buffer must be at least that long.
  std::int32_t At(std::int32_t i, void* record) const override {
    if (std::find(failing_.begin(), failing_.end(), i) != failing_.end()) return -2;
    std::memcpy(record, records_[static_cast<std::size_t>(i)].data(), records_[static_cast<std::size_t>(i)].size());
    return 0;
  }

private:
  std::vector<std::string> records_;
  std::vector<std::int32_t> failing_;
};

// Eight reals counting up from first, then a two-byte code padded with zero bytes: 34 bytes in
// all. Blanks in the code are kept as given, so the reader has to trim them.
std::string mastLoad(float first, std::string_view code) {
  Bytes b;
  for (int k = 0; k < 8; ++k) b.f32(first + static_cast<float>(k));
  return b.text(code, 2, '\0').str();
}

// The runs of a load case's block, or of the maxima, with one table's records.
TvqWriter::OpenRuns caseRun(torvix_test::Records TvqWriter::OpenRuns::*table, torvix_test::Records records) {
  // The member pointer picks the one table to fill; the other tables of the runs keep their
  // defaults.
  TvqWriter::OpenRuns runs;
  runs.*table = std::move(records);
  return runs;
}
// The counterpart of caseRun for the maxima, which are written once for the whole output and not
// per load case.
TvqWriter::MaxRuns maxRun(torvix_test::Records TvqWriter::MaxRuns::*table, torvix_test::Records records) {
  TvqWriter::MaxRuns runs;
  runs.*table = std::move(records);
  return runs;
}

// A per-load-case run of internal forces at these elevations, record k's values from 10 k.
torvix_test::Records forceRun(const std::vector<float>& elevations, std::int32_t lastFlag = 0) {
  // The record at index k holds values from 10(k + 1), so a cell of 40 in an expected row points
  // to the fourth record. Only the last record takes lastFlag. The 36 bytes are the 12 leading
  // ones and six reals, and they keep their places in the file.
  torvix_test::Records records;
  for (std::size_t k = 0; k < elevations.size(); ++k)
    records.push_back(Placed(Flagged(k + 1 == elevations.size() ? lastFlag : 0, elevations[k],
                                     10.0f * static_cast<float>(k + 1), 6),
                             {{0, 0, 36}}));
  return records;
}

// One run of elevations with the rows it must give. The same rows are expected of the load case's
// table and of the maxima, so a case holds for both readers.
struct ForceCase {
  const char* what;
  std::vector<float> elevations;
  std::int32_t lastFlag;
  std::vector<Row> want;  // cells 1 and 2
};

// The first record shows its elevation alone, and its value 10 appears nowhere. In the first case
// records 2 and 3 at 90 give the rows 20 and 30, then a grey row names the 90 just finished; the
// last pair gets no such row. A third record at 90 carries the elevation in its own row, 90 beside
// 40. If that third record also ends the run it is the base reaction, set off by an empty row and
// coloured by its flag.
const std::vector<ForceCase> kForceRuns{
    {"groups of two",
     {100, 90, 90, 80, 80, 70, 70},
     0,
     {row({"100", "-"}, "white"), row({"-", "20"}, "white"), row({"-", "30"}, "white"), row({"90", "-"}, "grey"),
      row({"-", "40"}, "white"), row({"-", "50"}, "white"), row({"80", "-"}, "grey"), row({"-", "60"}, "white"),
      row({"-", "70"}, "white")}},
    {"a group of three is not labelled",
     {100, 90, 90, 90, 80, 80},
     0,
     {row({"100", "-"}, "white"), row({"-", "20"}, "white"), row({"-", "30"}, "white"), row({"90", "40"}, "white"),
      row({"-", "50"}, "white"), row({"-", "60"}, "white")}},
    {"the base reaction", {100, 90, 90, 90}, 0,
     {row({"100", "-"}, "white"), row({"-", "20"}, "white"), row({"-", "30"}, "white"), row({"-", "-"}, "white"),
      row({"BASE\r\nREACTION", "40"}, "sum")}},
    {"the base reaction at a guy", {100, 90, 90, 90}, 1,
     {row({"100", "-"}, "white"), row({"-", "20"}, "white"), row({"-", "30"}, "white"), row({"-", "-"}, "white"),
      row({"BASE\r\nREACTION", "40"}, "guy")}},
};

// Checks which sheet a row goes to, how its code is cleaned and how the bands run. The code with a
// leading blank is trimmed and goes to the concentrated sheet. The lower-case c is shown as C yet
// stays in the distributed sheet, so the choice of sheet depends on case while the shown text does
// not.
TEST_F(GuyedReport, MastLoadingSplitsByItsCleanedCodeAndBandsBothSheets) {
  window(1, 1);
  const GivenRows loads({mastLoad(1, "D "), mastLoad(11, "c "), mastLoad(21, ""), mastLoad(31, " C"),
                         mastLoad(41, "C ")},
                        {4});
  // A row that fails its copy is neither an error nor a message: the result stays true, and the
  // values from 41 are simply missing below.
  EXPECT_TRUE(ReadResultTable(*win, kTvqMastLoadingTable, loads, 1));
  EXPECT_TRUE(prompter.texts().empty());
  // The failed fifth row is left out, the rows around it kept; the bands start white.
  EXPECT_EQ(rows(1, "TVQ MAST LOADING CONCENTRATED", 3), (std::vector<Row>{row({"C", "31", "32"}, "white")}));
  // A distributed row shares its band with the row after it.
  EXPECT_EQ(rows(1, "TVQ MAST LOADING DISTRIBUTED", 3),
            (std::vector<Row>{row({"D", "1", "2"}, "white"), row({"C", "11", "12"}, "white"),
                              row({"-", "21", "22"}, "grey")}));

  // No rows: no definition looked up, yet both sheets are banded.
  window(1, 1);
  // The sheets are already made by window(), so clearing the catalogue now only affects lookups by
  // the reader. A lookup would fail and be told, as the tests of missing definitions show.
  win->TblInfoList.clear();
  // This test never calls open(), so the reader finds no rows to read.
  EXPECT_TRUE(ReadMastLoadingTVQTbl(*win, 1));
  EXPECT_TRUE(prompter.texts().empty());
  for (const char* title : {"TVQ MAST LOADING CONCENTRATED", "TVQ MAST LOADING DISTRIBUTED"}) {
    const loads_test::ReportSheet sheet = Sheet(1, title);
    EXPECT_EQ(sheet.rows(), 1) << title;
    // The row checked is the spare one below the fixed rows, which is banded although it holds no
    // data.
    EXPECT_EQ(sheet.book.FormatRC(sheet.book.FixedRows() + 1, 1).Fill.Foreground, 0xFFFFFF) << title;
  }
}

TEST_F(GuyedReport, ProjectTablesAndTheMissingDefinition) {
  // Guy material and geometry share the records of the guy chain.
  Bytes guy;
  // Each real equals its own byte offset, so a cell's number tells which bytes of the record the
  // reader took.
  for (int k = 0; k < 14; ++k) guy.f32(static_cast<float>(k * 4));
  w.chain(TvqWriter::recordStart(w.guyRecord()), guy.str());
  open();
  window(1, 1);
  // The project tables go to the input workbook and not to a load case's, so its sheets have to be
  // added before the readers run.
  AddInputTblsToLoadsRep(*win, 1, "U", 1, "I", false);
  EXPECT_TRUE(ReadMastDataTbl(*win));  // no rows: true, nothing told
  EXPECT_TRUE(ReadGuyMaterialPropTbl(*win));
  EXPECT_TRUE(prompter.texts().empty());
  // Gives the row count, the first cell and cell c of the first row, read from the input workbook,
  // which rows() and Sheet() with a load case do not reach.
  const auto project = [&](std::string_view title, std::int32_t c) {
    const loads_test::ReportSheet sheet{win->bvRepTbls, FindTblInWBook(win->bvRepTbls, title)};
    return std::vector<double>{static_cast<double>(sheet.rows()), sheet.number(1, 1), sheet.number(1, c)};
  };
  // Two rows are the one record and the spare row. Both tables read the same record: the third
  // material column comes from byte 32, the third geometry column from byte 8.
  EXPECT_EQ(project("GUY MATERIAL PROPERTIES", 3), (std::vector<double>{2, 0, 32}));
  EXPECT_EQ(project("TVQ GUY GEOMETRY", 3), (std::vector<double>{2, 0, 8}));

  // A title the catalogue lacks is the reader's message, with nothing written.
  std::erase_if(win->TblInfoList, [](const TblInfo& t) { return t.Title == "GUY MATERIAL PROPERTIES"; });
  // The title is removed after a successful read, so the missing definition alone makes the second
  // read fail.
  EXPECT_FALSE(ReadGuyMaterialPropTbl(*win));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The table is not in the catalogue of this project "
                                                       "(GUY MATERIAL PROPERTIES)"});
}

TEST_F(GuyedReport, MastDataOfAProjectWithoutItsDefinition) {
  // A record must be there for this test: without rows the reader returns true and tells nothing,
  // as the test before this one shows.
  w.chain(TvqWriter::recordStart(w.mastRecord()), Bytes().zeros(60).str());
  open();
  window(1, 1);
  std::erase_if(win->TblInfoList, [](const TblInfo& t) { return t.Title == "MAST DATA"; });
  EXPECT_FALSE(ReadMastDataTbl(*win));
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"The table is not in the catalogue of this project (MAST DATA)"});
}

TEST_F(GuyedReport, LegLoadsShowElevationRowsOnlyAfterGroupsOfTwo) {
  const std::int32_t one = w.addLoadCase("ONE");
  // The run written at 704 comes back as leg loads and the one at 696 as face shears. Both use the
  // same record layout.
  w.closedRun(TvqWriter::caseWord(one, 704), {Placed(Flagged(1, 50, 1, 9), kLegLoadsInFile)});
  const std::int32_t groups = w.addLoadCase("GROUPS");
  torvix_test::Records records;
  // The groups are one record at 100, three at 90, two at 80 and one at 70. Only the pair at 80 is
  // followed by its elevation row, and the flag on the pair's first record gives that row the guy
  // colour.
  const float elevations[] = {100, 90, 90, 90, 80, 80, 70};
  const std::int32_t flags[] = {0, 0, 0, 0, 1, 0, 0};
  for (int k = 0; k < 7; ++k)
    records.push_back(Placed(Flagged(flags[k], elevations[k], static_cast<float>(10 * (k + 1)), 9), kLegLoadsInFile));
  w.closedRun(TvqWriter::caseWord(groups, 696), records);
  open();
  window(1, 2);
  EXPECT_TRUE(ReadLegLoadsTbl(*win, 1));
  EXPECT_TRUE(ReadFaceShearsTbl(*win, 2));
  EXPECT_TRUE(ReadLegLoadsTbl(*win, 2));  // no rows in load case 2
  EXPECT_TRUE(prompter.texts().empty());
  // One record: its elevation alone (its values not shown), then the closing row of elevation 0.
  EXPECT_EQ(rows(1, "LEG  LOADS", 3), (std::vector<Row>{row({"50", "-", "-"}, "guy"), row({"0", "-", "-"}, "white")}));
  // The data cells are the values at 12 to 24 and 32 to 40 (the one at 28 not shown).
  const loads_test::ReportSheet face = Sheet(2, "FACE SHEARS");
  // Row 2 is the second record, whose reals run from 20 to 28. The value 24 lies at byte 28 and
  // the value 28 at byte 44; neither is covered by the layout's moves, so seven values are left.
  std::vector<double> second;
  for (std::int32_t c = 2; c <= 8; ++c) second.push_back(face.number(2, c));
  EXPECT_EQ(second, (std::vector<double>{20, 21, 22, 23, 25, 26, 27}));
  // Seven records give nine rows. The first gives only its elevation, the next three give 20 to 40
  // with no elevation row, the pair gives 50, 60 and then 80, and the last gives its value 70 and
  // a closing row with its elevation 70.
  EXPECT_EQ(rows(2, "FACE SHEARS", 2),
            (std::vector<Row>{row({"100", "-"}, "grey"), row({"-", "20"}, "white"), row({"-", "30"}, "white"),
                              row({"-", "40"}, "white"), row({"-", "50"}, "white"), row({"-", "60"}, "white"),
                              row({"80", "-"}, "guy"), row({"-", "70"}, "white"), row({"70", "-"}, "white")}));
  EXPECT_EQ(Sheet(2, "LEG  LOADS").rows(), 1);
}

TEST_F(GuyedReport, InternalForcesPerLoadCaseAndTheirMaxima) {
  for (const ForceCase& c : kForceRuns) {
    SCOPED_TRACE(c.what);
    // Each round needs a new writer, or the records of earlier cases would still be in the output.
    w = TvqWriter();
    w.caseRuns(w.addLoadCase("A"), caseRun(&TvqWriter::OpenRuns::internalForces, forceRun(c.elevations, c.lastFlag)));
    w.addLoadCase("B");
    // The maxima: each value followed by its load case's letters.
    torvix_test::Records maxima;
    // The maxima reuse the load case's records, so both readers can be held to the same expected
    // rows.
    for (const std::string& r : forceRun(c.elevations, c.lastFlag)) {
      Bytes record;
      // Six letter codes follow the 36 bytes, one for each value: 3, 28 and then 1 four times. The
      // letters run on after Z, so 27 is AA and 28 is AB.
      record.raw(r.data(), 36).text("\x03\x1c", 6, '\x01');
      maxima.push_back(Placed(record, kMaxInternalForcesInFile));
    }
    w.maxRuns(maxRun(&TvqWriter::MaxRuns::internalForces, maxima));
    open();
    window(1, 3);
    EXPECT_TRUE(ReadInternalMastForcesTbl(*win, 1, false));
    EXPECT_TRUE(ReadMaxInternalMastForcesTbl(*win, 3, false));
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_EQ(rows(1, "INTERNAL MAST FORCES CALCULATED", 2), c.want);
    EXPECT_EQ(rows(3, "MAXIMUM INTERNAL MAST FORCES", 2), c.want);
    // Letters beside the values: codes 3 and 28, then 1.
    const loads_test::ReportSheet max = Sheet(3, "MAXIMUM INTERNAL MAST FORCES");
    // Values stand in the even columns with their letters to the right, so columns 3, 5 and 13
    // hold the first, second and sixth letters: C, AB and A. Row 2 is used because row 1 shows
    // only an elevation.
    EXPECT_EQ(max.text(2, 3) + max.text(2, 5) + max.text(2, 13), "CABA");
    // Deletes the reader's object before the next round opens another output. The test framework
    // calls TearDown once more after the last round.
    TearDown();
  }
}

TEST_F(GuyedReport, GuyForcesSeparateTheirLevels) {
  const std::int32_t block = w.addLoadCase("A");
  // Three guys at 120 and three at 240, with values from 10, 20 and so on up to 60, so a value
  // also tells which guy it came from.
  torvix_test::Records guys;
  for (int k = 0; k < 6; ++k)
    guys.push_back(Placed(Flagged(0, k < 3 ? 120.0f : 240.0f, static_cast<float>(10 * (k + 1)), 12), kGuyForcesInFile));
  w.caseRuns(block, caseRun(&TvqWriter::OpenRuns::guyForces, guys));
  const std::int32_t ground = w.addLoadCase("B");
  w.caseRuns(ground, caseRun(&TvqWriter::OpenRuns::guyForces, {Placed(Flagged(0, 0, 5, 12), kGuyForcesInFile),
                                    Placed(Flagged(0, 60, 5, 12), kGuyForcesInFile)}));
  open();
  window(1, 2);
  // Both readers draw on the same run of guy forces, one for the mast end and one for the anchor
  // end.
  for (const auto read : {ReadGuyForcesAtMastTbl, ReadGuyForcesAtAnchorTbl}) EXPECT_TRUE(read(*win, 1));
  EXPECT_TRUE(ReadGuyForcesAtMastTbl(*win, 2));
  EXPECT_TRUE(prompter.texts().empty());
  // Six guys give seven rows: a level's elevation is shown on its first guy only, and an empty row
  // separates the two levels.
  const std::vector<Row> levels{row({"120"}, "white"), row({"-"}, "white"), row({"-"}, "white"),
                                row({"-"}, "white"),   row({"240"}, "white"), row({"-"}, "white"),
                                row({"-"}, "white")};
  EXPECT_EQ(rows(1, "GUY FORCES AT MAST", 1), levels);
  EXPECT_EQ(rows(1, "GUY FORCES AT ANCHOR", 1), levels);
  // The mast end's second value is the one at 20 (the one at 16 is not shown).
  EXPECT_EQ(Sheet(1, "GUY FORCES AT MAST").number(1, 3), 12);
  // Row 5 is the fourth guy, whose values start at 40. Byte 20 holds its third real, which is 42.
  EXPECT_EQ(Sheet(1, "GUY FORCES AT MAST").number(5, 3), 42);
  // A first guy at elevation 0 is taken for a continuation.
  EXPECT_EQ(rows(2, "GUY FORCES AT MAST", 1),
            (std::vector<Row>{row({"-"}, "white"), row({"-"}, "white"), row({"60"}, "white")}));
}

TEST_F(GuyedReport, AnchorLoadsByKeyAndTheirMaximaByKind) {
  // The flag is followed by the two reals that form the anchor's key, then by nine values from
  // byte 16 on. The 52 bytes keep their places in the file.
  const auto anchor = [](std::int32_t flag, float a, float b, float from) {
    Bytes r;
    r.i32(0).i32(flag).f32(a).f32(b);
    for (int k = 0; k < 9; ++k) r.f32(from + static_cast<float>(k));
    return Placed(r, kAnchorLoadsInFile);
  };
  // Flag 1 starts an anchor. Flag 0 with the key of the row before, as at 20 and 2, continues it;
  // flag 0 with another key, as at 30 and 3, is laid out like the first record, four cells to the
  // right.
  const std::int32_t block = w.addLoadCase("A");
  w.caseRuns(block, caseRun(&TvqWriter::OpenRuns::anchorLoads, {anchor(0, 10, 1, 100), anchor(1, 20, 2, 200), anchor(0, 20, 2, 300),
                                     anchor(0, 30, 3, 400), anchor(1, 40, 4, 500)}));
  w.addLoadCase("B");
  const std::int32_t kinds[] = {1, 2, 2, 0, 1, 2, 0};
  torvix_test::Records maxima;
  for (int k = 0; k < 7; ++k) {
    Bytes r;
    r.i32(0).i32(kinds[k]);
    // A value is 100 times the record's number plus its byte offset: 324 is the third record's
    // value at byte 24.
    for (int v = 0; v < 11; ++v) r.f32(static_cast<float>(100 * (k + 1) + 8 + 4 * v));
    // The eight letters belong to the values at bytes 20 to 48, in order. The layout carries
    // neither the value at 48 nor the eighth letter into the file.
    maxima.push_back(Placed(r.text("\x01\x02\x03\x04\x05\x06\x07\x08", 8), kMaxAnchorLoadsInFile));
  }
  w.maxRuns(maxRun(&TvqWriter::MaxRuns::anchorLoads, maxima));
  open();
  window(1, 3);
  EXPECT_TRUE(ReadAnchorLoadsTbl(*win, 1));
  EXPECT_TRUE(ReadMaxAnchorLoadsTbl(*win, 3));
  EXPECT_TRUE(prompter.texts().empty());
  // A first record of flag 0 moves four cells right in the second colour, with no separator; the
  // anchor's continuation empties its key; a new anchor comes after an empty row.
  EXPECT_EQ(rows(1, "ANCHOR LOADS", 5),
            (std::vector<Row>{row({"-", "-", "-", "-", "101"}, "sum"), row({"-", "-", "-", "-", "-"}, "white"),
                              row({"20", "2", "200", "201", "202"}, "white"),
                              row({"-", "-", "300", "301", "302"}, "sum"), row({"-", "-", "-", "-", "401"}, "sum"),
                              row({"-", "-", "-", "-", "-"}, "white"), row({"40", "4", "500", "501", "502"}, "white")}));
  EXPECT_EQ(Sheet(1, "ANCHOR LOADS").text(3, 11), "");
  // Kinds 1, 2, 2, 0 | 1, 2, 0: sets 1, 2, 2, 3, an empty row, 1, 2, 3 (the azimuth 508 is read as 148).
  EXPECT_EQ(rows(3, "MAXIMUM ANCHOR LOADS", 5),
            (std::vector<Row>{row({"108", "112", "116", "124", "B"}, "white"), row({"-", "-", "216", "224", "B"}, "white"),
                              row({"-", "-", "316", "324", "B"}, "white"), row({"-", "-", "-", "420", "A"}, "sum"),
                              row({"-", "-", "-", "-", "-"}, "white"), row({"148", "512", "516", "524", "B"}, "white"),
                              row({"-", "-", "616", "624", "B"}, "white"), row({"-", "-", "-", "720", "A"}, "sum")}));
  // The kind-0 row's last pair is the value at 44 and its letters; the value at 48 is never shown.
  const loads_test::ReportSheet max = Sheet(3, "MAXIMUM ANCHOR LOADS");
  // Letters count from the value at 20, so the value at 44 has the seventh one, G. A kind-0 row
  // starts with the value at 20 and A, where the other kinds start with the value at 24 and B.
  EXPECT_EQ(max.number(4, 16), 444);
  EXPECT_EQ(max.text(4, 17), "G");
  EXPECT_EQ(max.text(1, 16), "");
}

TEST_F(GuyedReport, RatiosByKindAndTheirMissingValues) {
  // Real v is first + v, apart from 9999 at index 3 and 9999.5 at index 6. The two values differ
  // so little in order to show that only the exact 9999 is replaced by 0.
  const auto ratio = [](std::int32_t kind, float first) {
    Bytes r;
    r.i32(kind).i32(0);
    for (int v = 0; v < 10; ++v) r.f32(v == 3 ? 9999.0f : v == 6 ? 9999.5f : first + static_cast<float>(v));
    return Placed(r, kMaxResistRatioInFile);
  };
  // The kinds come out of numeric order, and two of them make a label row, so four records give
  // six rows.
  w.closedRun(496, {ratio(-1, 10), ratio(1, 20), ratio(0, 30), ratio(2, 40)});
  open();
  window(1, 2);
  EXPECT_TRUE(ReadMaxResistRatioTbl(*win, 2));
  EXPECT_TRUE(prompter.texts().empty());
  // Kind -1: a grey label of its first value, then zeros; kind 1: the label, then its values; 0 and
  // 2: their values only. Exactly 9999 shows 0; 9999.5 is shown.
  EXPECT_EQ(rows(2, "FORCE/RESISTANCE RATIO", 8),
            (std::vector<Row>{row({"10", "-", "-", "-", "-", "-", "-", "-"}, "grey"),
                              row({"-", "0", "0", "0", "0", "0", "0", "0"}, "white"),
                              row({"20", "-", "-", "-", "-", "-", "-", "-"}, "grey"),
                              row({"-", "21", "22", "0", "24", "25", "9999.5", "27"}, "white"),
                              row({"-", "31", "32", "0", "34", "35", "9999.5", "37"}, "white"),
                              row({"-", "41", "42", "0", "44", "45", "9999.5", "47"}, "white")}));

  // A row kind beyond 16 bits is an error: the rows before it stay.
  w = TvqWriter();
  // 70000 is above 32767, the largest signed 16-bit value. The good record comes first, so the
  // test can tell whether rows already written are kept.
  w.closedRun(496, {ratio(2, 10), ratio(70000, 20)});
  // The first output must be closed before the second is opened. The new records are not affected,
  // since they wait in w until open() writes them.
  TearDown();
  open();
  window(1, 2);
  EXPECT_FALSE(ReadMaxResistRatioTbl(*win, 2));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Overflow: row kind 70000 (FORCE/RESISTANCE RATIO)"});
  // A record of kind 2 has no label row, so the one row left is its values.
  EXPECT_EQ(rows(2, "FORCE/RESISTANCE RATIO", 1).size(), 1u);
}

TEST_F(GuyedReport, DeformationsMarkGuyRowsAndTheirMaximaShowLetters) {
  const std::int32_t block = w.addLoadCase("A");
  // The two records differ only in flag and elevation, so the guy colour of the first row can come
  // only from its flag.
  w.caseRuns(block, caseRun(&TvqWriter::OpenRuns::deformations, {Placed(Flagged(1, 100, 12, 8), kDeformationsInFile),
                                      Placed(Flagged(0, 90, 12, 8), kDeformationsInFile)}));
  w.addLoadCase("B");
  Bytes max = Flagged(1, 100, 12, 8);
  // Nine codes for eight values: the first code, 1, appears in no pair, and the last, 28, gives AB
  // beside 18. The codes differ from one another, so a letter beside the wrong value would show.
  max.text("\x01\x02\x03\x04\x05\x06\x07\x08\x1c", 9);
  w.maxRuns(maxRun(&TvqWriter::MaxRuns::deformations, {Placed(max, kMaxDeformationsInFile)}));
  open();
  window(1, 3);
  EXPECT_TRUE(ReadMastDeformationsTbl(*win, 1, false));
  EXPECT_TRUE(ReadMaxMastDeformationsTbl(*win, 3, false));
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_EQ(rows(1, "MAST DEFORMATIONS CALCULATED", 9),
            (std::vector<Row>{row({"100", "12", "13", "14", "15", "16", "17", "18", "19"}, "guy"),
                              row({"90", "12", "13", "14", "15", "16", "17", "18", "19"}, "white")}));
  // Pairs (12, L2), (16, L3), (20, L8), (24, L4), (28, L5), (32, L6), (36, L9), (40, L7).
  EXPECT_EQ(rows(3, "MAXIMUM MAST DEFORMATIONS CALCULATED", 17),
            (std::vector<Row>{row({"100", "12", "B", "13", "C", "14", "H", "15", "D", "16", "E", "17", "F", "18", "AB",
                                   "19", "G"},
                                  "guy")}));
}

TEST_F(GuyedReport, AntennaRotationsShowTheNameInATextColumn) {
  Bytes antenna;
  // The reals from 16 to 32 equal their byte offsets, and the name starts at byte 36. The layout
  // moves 18 bytes of the name, which leaves out the last of its 19.
  antenna.i32(0).i32(0).f32(80).f32(0).f32(16).f32(20).f32(24).f32(28).f32(32).text("DISH NORTH", 19, '\0');
  w.caseRuns(w.addLoadCase("A"), caseRun(&TvqWriter::OpenRuns::antennaRotations, {Placed(antenna, kAntennaInFile)}));
  open();
  for (const std::int16_t kind : {kRealCol, kTextCol}) {
    window(1, 1);
    // Index 2 is the third column. The kind is changed in the definitions after window() has made
    // the sheets, and the reader goes by the definitions: a text column shows the name, a real
    // column the number at byte 16.
    for (TblInfo& t : win->TblInfoList)
      if (t.Title == "ANTENNA ROTATIONS") t.ColKinds.at(2) = kind;
    EXPECT_TRUE(ReadAntennaRotationTbl(*win, 1));
    EXPECT_EQ(Sheet(1, "ANTENNA ROTATIONS").cell(1, 3),
              kind == kTextCol ? CellValue(std::string("DISH NORTH")) : CellValue(16.0));
    // The fourth column holds 20 either way, so the name does not shift the values after it.
    EXPECT_EQ(Sheet(1, "ANTENNA ROTATIONS").number(1, 4), 20);
  }
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(GuyedReport, PoleTablesByTowerTypeAndFlag) {
  const std::int32_t block = w.addLoadCase("A");
  Bytes deformation = Flagged(0, 100, 12, 8);
  // The four added values equal their byte offsets, 44 to 56, which keeps them apart from the
  // record's own 12 to 19.
  for (int k = 0; k < 4; ++k) deformation.f32(static_cast<float>(44 + 4 * k));
  Bytes forces = Flagged(0, 100, 12, 6);
  for (int k = 0; k < 4; ++k) forces.f32(static_cast<float>(36 + 4 * k));
  // The values with respect to the wind follow the record's own in the file.
  TvqWriter::OpenRuns runs = caseRun(
      &TvqWriter::OpenRuns::deformations,
      {Placed(deformation, {{0, 0, 20}, {20, 36, 4}, {24, 20, 12}, {36, 40, 4}, {40, 32, 4}, {44, 44, 16}})});
  // The forces record is 12 leading bytes, six reals and the four added values, 52 bytes that stay
  // in place.
  runs.internalForces = {Placed(forces, {{0, 0, 52}})};
  w.caseRuns(block, runs);
  w.addLoadCase("B");
  Bytes max;
  // Written in file order, without the tag that the maxima layouts leave out: a zero for the flag,
  // then the elevation 100.
  max.i32(0).f32(100);
  for (int k = 0; k < 16; ++k) max.f32(static_cast<float>(12 + 4 * k));
  w.maxRuns(maxRun(&TvqWriter::MaxRuns::internalForces, {Placed(max, {{0, 0, 72}})}));
  open(true);
  window(3, 3);
  // One output serves both passes. The flag decides which pair of sheets is filled, so neither
  // pass overwrites the other's.
  for (const bool isWind : {false, true}) {
    EXPECT_TRUE(ReadMastDeformationsTbl(*win, 1, isWind));
    EXPECT_TRUE(ReadInternalMastForcesTbl(*win, 1, isWind));
  }
  EXPECT_TRUE(prompter.texts().empty());
  const auto values = [&](std::string_view title, std::int32_t cells) {
    const loads_test::ReportSheet sheet = Sheet(1, title);
    std::vector<double> v;
    for (std::int32_t c = 1; c <= cells; ++c) v.push_back(sheet.number(1, c));
    return v;
  };
  // With respect to the wind: the values the library moves in, the ones at 20 and 36 left out.
  EXPECT_EQ(values("POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 9),
            (std::vector<double>{100, 12, 13, 14, 15, 16, 17, 18, 19}));
  // The values 12, 13, 16 and 17 are replaced by 44, 48, 52 and 56, while 15 and 19 stay. The
  // values left out are 14 and 18.
  EXPECT_EQ(values("POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)", 7),
            (std::vector<double>{100, 44, 48, 15, 52, 56, 19}));
  EXPECT_EQ(Sheet(1, "POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)").number(1, 1), 100);
  EXPECT_EQ(Sheet(1, "POLE FORCES CALCULATED(w.r.t. wind direction)").number(1, 1), 100);

  // A guyed mast's window with the wind flag: the pole pair under the mast's maxima title.
  window(1, 3);
  // The output is still the one opened as a pole's and only the window has changed, so the title
  // follows the window's tower type even with the wind flag set.
  EXPECT_TRUE(ReadMaxInternalMastForcesTbl(*win, 3, true));
  EXPECT_EQ(rows(3, "MAXIMUM INTERNAL MAST FORCES", 1), (std::vector<Row>{row({"100"}, "white")}));
}

// Every title the readers write is in the shipped catalogue with the columns and column sets they
// use.
TEST_F(GuyedReport, TheCatalogueHoldsEveryTableTheReadersWrite) {
  // What the readers need of one table. The column count is a minimum, and sets is 0 for a table
  // written without column sets.
  struct Use {
    std::int16_t towerType;
    const char* title;
    std::int16_t columns;
    std::size_t sets;  // the highest column set written
  };
  const Use kUses[] = {
      {1, "TVQ MAST LOADING CONCENTRATED", 9, 0}, {1, "TVQ MAST LOADING DISTRIBUTED", 9, 0},
      {1, "MAST DATA", 10, 0}, {1, "GUY MATERIAL PROPERTIES", 8, 0}, {1, "TVQ GUY GEOMETRY", 8, 0},
      {1, "MAST DEFORMATIONS CALCULATED", 9, 0}, {1, "GUY DISPLACEMENTS USED", 7, 0}, {1, "LEG  LOADS", 8, 2},
      {1, "FACE SHEARS", 8, 2}, {1, "ANTENNA ROTATIONS", 7, 0}, {1, "INTERNAL MAST FORCES CALCULATED", 7, 4},
      {1, "GUY FORCES AT MAST", 9, 2}, {1, "GUY FORCES AT ANCHOR", 8, 2}, {1, "ANCHOR LOADS", 11, 3},
      {1, "MAXIMUM MAST DEFORMATIONS CALCULATED", 17, 0}, {1, "MAXIMUM ANTENNA ROTATIONS", 11, 0},
      {1, "MAXIMUM INTERNAL MAST FORCES", 13, 4}, {1, "MAXIMUM GUY FORCES AT MAST", 16, 2},
      {1, "MAXIMUM GUY FORCES AT ANCHOR", 13, 2}, {1, "MAXIMUM ANCHOR LOADS", 17, 3},
      {1, "MAXIMUM LEG LOADS AND FACE SHEARS", 17, 2}, {1, "FORCE/RESISTANCE RATIO", 10, 2},
      {3, "POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 9, 0},
      {3, "POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)", 7, 0},
      {3, "POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 7, 4},
      {3, "POLE FORCES CALCULATED(w.r.t. wind direction)", 7, 4},
      {3, "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 17, 0},
      {3, "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)", 13, 0},
      {3, "MAXIMUM POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 13, 4},
      {3, "MAXIMUM POLE FORCES CALCULATED(w.r.t. wind direction)", 13, 4},
  };
  for (const Use& u : kUses) {
    // No load case workbooks are asked for, as only the definitions are looked at. The window is
    // made anew for each entry because the catalogue depends on the tower type.
    window(u.towerType, 0);
    const auto def = std::find_if(win->TblInfoList.begin(), win->TblInfoList.end(),
                                  [&](const TblInfo& t) { return t.Title == u.title; });
    // Ends the test at the first missing title, since the checks below use def.
    ASSERT_NE(def, win->TblInfoList.end()) << u.title;
    EXPECT_GE(def->NumCols, u.columns) << u.title;
    EXPECT_GE(def->ColKinds.size(), static_cast<std::size_t>(u.columns)) << u.title;
    // Sets are numbered from 1, so the map needs one entry more than the highest set. The
    // assertion stops the test before the loop below could index past the end.
    if (u.sets > 0) {
      ASSERT_GT(def->ColMap.size(), u.sets) << u.title;
    }
    // Columns count from 1 within a set too, so ANCHOR LOADS with 11 columns and 3 sets needs at
    // least 12 entries in each of sets 1 to 3.
    for (std::size_t s = 1; s <= u.sets; ++s)
      EXPECT_GT(def->ColMap[s].size(), static_cast<std::size_t>(u.columns)) << u.title << " set " << s;
  }
}

}  // namespace
