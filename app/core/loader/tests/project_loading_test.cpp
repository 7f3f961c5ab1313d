// Opening project files written by the loading-file library: the header values, the tables of a
// saved guyed mast read back with the static load case merged away, the progress of the loaders,
// which readers run per standard and tower kind, and files that must not open.
#include "project_file.h"

#include "file_test.h"
#include "find_tables.h"
#include "load_case_readers.h"
#include "table_loaders.h"
#include "wind_and_exposure_readers.h"

#include "ladrixc/ladrixc.h"

#include <sys/stat.h>

#include <array>
#include <chrono>
#include <functional>
#include <bit>
#include <filesystem>
#include <fstream>

namespace {

using namespace loading_test;

using LoadOpening = ProjectFile;

// Two real load cases and the static one a project save appends.
void WriteGuyedMast(LoadOpening& t, std::int32_t standard = kG) {
  t.Create(standard, 1);
  ASSERT_EQ(WriteProjectTitle("  Mast on the hill  "), 0);
  ASSERT_EQ(WriteMetaData("Ridge", "R-1", "Owner", "", "", "", "   ", "2020", "2021", "note"), 0);
  ASSERT_EQ(WriteTowerNumOfLegs(0), 0);
  ASSERT_EQ(WriteGuy(100, 0, "BS", 0.5f, 100, 80, 1, 10, 5000, 2, 120, 120), 0);
  ASSERT_EQ(WriteComment("stay  one"), 0);
  ASSERT_EQ(WriteRecordComment(), 0);
  ASSERT_EQ(WriteHillInform(1, 2, 3, 4, 5, 6), 0);

  t.LoadCase("WIND ONE", 1);
  ASSERT_EQ(WriteWindLoading(30, 90, 0, 0, 0, 4, 0, 0, 1, 1, 1, 0, 0, 0, 5, 0, 0, 0, 2, 1, 0, 0), 0);
  ASSERT_EQ(WriteConcLoads(1, 2, 3, 4, 5, 6, 7, 8), 0);
  ASSERT_EQ(WriteComment("  conc   load "), 0);
  ASSERT_EQ(WriteDistLoads(11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28), 0);
  ASSERT_EQ(WriteComment("a$b$c"), 0);
  ASSERT_EQ(WriteDistLoads(31, 0, 0, 0, 0, 0, 0, 0, 41, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(WriteComment("no split"), 0);
  ASSERT_EQ(WriteExposureFactor(10, 1.1f, 1.2f, 1.3f, 1.4f, 9, 9, 9, 9, 9, 9), 0);
  ASSERT_EQ(WriteExposureFactorG(1, 2, 0, 0, 3, 4), 0);
  ASSERT_EQ(WriteExposureFactorG(5, 6, 7, 8, 0, 0), 0);
  ASSERT_EQ(WriteExposureFactorG(1, 2, 3, 0, 0, 0), 0);
  ASSERT_EQ(WriteSupportCond(50, " ", "X", "Y"), 0);
  ASSERT_EQ(WriteSupportingBuilding(1, 10, 20, 30, 0, 0, 0), 0);
  ASSERT_EQ(WriteGuyDispRestraints(1, 2.0f, 1, 0, 1, 0, 1, 0), 0);
  ASSERT_EQ(WriteTorvaleSuppressPrinting(1, 0, 0, 0, 0, 0, 0, 0, 0), 0);

  t.LoadCase("ICE TWO", 2);
  ASSERT_EQ(WriteWindLoading(60, 80, 0, 1, 0.9f, 3, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0), 0);

  t.LoadCase("&STATIC&", 0);
  ASSERT_EQ(WriteWindLoading(0, 0, 0, 0, 0, 3, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0), 0);
  t.Close();
}

TEST_F(LoadOpening, SavedGuyedMastReadsBackWithoutItsStaticLoadCase) {
  WriteGuyedMast(*this);
  const std::string saved = ReadBytes(path);
  ASSERT_TRUE(Open());
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(path), saved);
  frmPelmora& w = *win;

  EXPECT_EQ(standard, "G");
  EXPECT_EQ(units, "I");
  EXPECT_EQ(w.prjName, "name of Tower 1.krx");
  EXPECT_EQ(w.txtPrjTitle, "Mast on the hill");
  EXPECT_EQ(w.PrjCountry, "United States");
  EXPECT_EQ(w.PrjLocation, "Ridge");
  EXPECT_EQ(w.PrjNumofLegs, 3);

  // The static load case is gone; its exposure choices became the project's.
  ASSERT_EQ(w.PrjNOfLC, 2);
  ASSERT_EQ(w.bvLCTbls.size(), 2u);
  EXPECT_EQ(w.LCTitles, (std::vector<std::string>{"WIND ONE", "ICE TWO"}));
  EXPECT_EQ(w.LCOverrideLoads, (std::vector<std::int16_t>{1, 0}));  // 2 reads as 0
  EXPECT_EQ(w.LCExpFormulaType[0], 3);
  EXPECT_EQ(w.LCExpValue[0], 1);
  EXPECT_EQ(w.LCExpFormulaType[3], 0);
  EXPECT_EQ(w.LCExpValue[3], 0);
  EXPECT_EQ(w.LCExpFormulaType[1], 1);
  EXPECT_EQ(w.LCExpValue[1], 2);

  // Guy repeat 2: three rows turned by the steps, each a comment row with the comment.
  SheetRows guys = Sheet("GUY GEOMETRY");
  ASSERT_EQ(guys.rows(), 3);
  for (std::int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(guys.number(r, 2), 120.0 * (r - 1)) << r;
    EXPECT_EQ(guys.number(r, 8), 10 + 120.0 * (r - 1)) << r;
    EXPECT_EQ(guys.text(r, 3), "BS");
    EXPECT_TRUE(guys.isComment(r));
    EXPECT_EQ(guys.comment(r), "stay one");
  }
  // No hill information under G; the sheet keeps its one empty row.
  SheetRows hill = Sheet("HILL INFORMATION");
  EXPECT_EQ(hill.rows(), 1);
  EXPECT_EQ(hill.text(1, 1), "");

  // Extra loadings C, D, D come back D, D, C; the pair's comment split at its first "$".
  SheetRows extra = Sheet("EXTRA LOADINGS", 1);
  ASSERT_EQ(extra.rows(), 5);
  const char* kinds[] = {"D", "D", "D", "D", "C"};
  const double firsts[] = {11, 21, 31, 41, 1};
  const char* comments[] = {"a", "b$c", "", "", "conc load"};
  for (std::int32_t r = 1; r <= 5; ++r) {
    EXPECT_EQ(extra.text(r, 1), kinds[r - 1]) << r;
    EXPECT_EQ(extra.number(r, 2), firsts[r - 1]) << r;
    EXPECT_EQ(extra.comment(r), comments[r - 1]) << r;
  }

  // Exponential formula: its wind table with five columns.
  SheetRows wind = Sheet(loader::WindExposureTitle(1), 1);
  ASSERT_EQ(wind.rows(), 1);
  EXPECT_FLOAT_EQ(wind.number(1, 5), 1.4f);
  EXPECT_EQ(wind.text(1, 6), "");
  // The ice rows in either layout.
  SheetRows ice = Sheet("EXPOSURE FACTORS ICE (Kiz)", 1);
  ASSERT_EQ(ice.rows(), 3);
  const double ice34[][2] = {{3, 4}, {7, 8}, {0, 0}};
  for (std::int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(ice.number(r, 3), ice34[r - 1][0]) << r;
    EXPECT_EQ(ice.number(r, 4), ice34[r - 1][1]) << r;
  }
  // A blank support code reads as a blank, which the sheet's text cell keeps as an empty text; the
  // codes after it stay in their own columns.
  SheetRows support = Sheet("SUPPORT CONDITIONS", 1);
  ASSERT_EQ(support.rows(), 1);
  EXPECT_EQ(support.text(1, 2), "");
  EXPECT_EQ(support.text(1, 3), "X");
  EXPECT_EQ(support.text(1, 4), "Y");
  EXPECT_EQ(Sheet("GUY DISPLACEMENT RESTRAINTS", 1).number(1, 2), 1.0);
  // The all-zero guyed flags are a row of eight zeros.
  SheetRows guyed = Sheet("SUPPRESS PRINTING - GUYED", 1);
  ASSERT_EQ(guyed.rows(), 1);
  EXPECT_EQ(guyed.number(1, 8), 0.0);
  // Exposure type 4 of the G group is kept as 3.
  EXPECT_EQ(Sheet("WIND LOADING", 1).number(1, 6), 3.0);
  EXPECT_EQ(Sheet("WIND LOADING", 2).number(1, 1), 60.0);
  // The gust option and load factors.
  SheetRows factors = Sheet("LOAD FACTORS", 1);
  EXPECT_EQ(factors.number(1, 4), 1.0);
  EXPECT_FLOAT_EQ(factors.number(1, 6), 0.01f);

  // Progress: the bar's maximum is 3 x 160 + 1, starting at 10 before the first load case.
  bool sawMax = false;
  for (const auto& s : opening.wait.repaints()) sawMax = sawMax || (s.max == 481 && s.value == 10);
  EXPECT_TRUE(sawMax);
  EXPECT_FALSE(opening.wait.isOpen());
  EXPECT_EQ(opening.checks, (std::vector<std::vector<bool>>{{true, false, true, false}}));
}

// ---- files that must not open ----

// What a failed opening leaves: false, one message naming the file, no load case, the file as it was.
void ExpectNotOpened(LoadOpening& t, const std::string& before, std::initializer_list<std::string_view> names) {
  ASSERT_FALSE(t.Open());
  ASSERT_FALSE(t.prompter.texts().empty());
  const std::string all = [&] {
    std::string joined;
    for (const auto& text : t.prompter.texts()) joined += text + "\n";
    return joined;
  }();
  for (std::string_view name : names) EXPECT_NE(all.find(name), std::string::npos) << all;
  EXPECT_FALSE(t.opening.wait.isOpen());
  EXPECT_TRUE(t.opening.checks.empty());
  EXPECT_EQ(ReadBytes(t.path), before);
}

TEST_F(LoadOpening, MissingOrDamagedFilesNeverOpenAsAnEmptyProject) {
  WriteGuyedMast(*this);
  const std::string whole = ReadBytes(path);
  ASSERT_GT(whole.size(), 2000u);

  struct Case {
    const char* name;
    std::string bytes;  // no file for "missing"
    const char* reason;
  };
  std::string flipped = whole;
  for (std::size_t at = 0; at < 600; ++at) flipped[at] = static_cast<char>(~flipped[at]);
  const Case cases[] = {
      {"missing", "", "the file does not exist"},
      {"empty file", "", "the file is empty"},
      {"all zero", std::string(whole.size(), '\0'), "it is not a project file"},
      {"shorter than two records", whole.substr(0, 100), "it is not a project file"},
      {"cut after the header", whole.substr(0, 1200), "damaged or not a project file"},
      {"cut before the end", whole.substr(0, whole.size() - 100), "damaged or not a project file"},
      {"damaged header", flipped, "damaged or not a project file"},
      {"foreign text", std::string(4000, 'x'), "damaged or not a project file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter = ScriptedPrompter();
    std::filesystem::remove(platform::ToPath(path));
    if (std::string_view(c.name) != "missing") std::ofstream(platform::ToPath(path), std::ios::binary) << c.bytes;
    const std::string before = std::string_view(c.name) == "missing" ? std::string() : ReadBytes(path);
    ExpectNotOpened(*this, before, {path, c.reason});
    EXPECT_EQ(win->PrjNOfLC, 0);
    if (std::string_view(c.name) == "missing") {
      EXPECT_FALSE(std::filesystem::exists(platform::ToPath(path)));
    }
  }
}

// Files no project can be: refused at once, before anything reads them whole or waits on them.
TEST_F(LoadOpening, PipesAndHugeEmptyFilesAreRefusedAtOnce) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  } cases[] = {
      {"named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "it is not a file"},
      {"2 GB sparse file",
       [](const std::filesystem::path& p) {
         std::ofstream{p};
         std::filesystem::resize_file(p, 2ull << 30);
       },
       "it is not a project file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompter = ScriptedPrompter();
    std::filesystem::remove(platform::ToPath(path));
    c.make(platform::ToPath(path));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Open());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    ASSERT_FALSE(prompter.texts().empty());
    EXPECT_NE(prompter.texts().back().find(c.reason), std::string::npos) << prompter.texts().back();
    EXPECT_EQ(win->PrjNOfLC, 0);
    std::filesystem::remove(platform::ToPath(path));
  }
}

TEST_F(LoadOpening, WithoutTheDatabaseFilesTheOpeningFailsWithTheReason) {
  WriteGuyedMast(*this);
  const std::string before = ReadBytes(path);
  ladrix_test::TempDir bare;
  RecordingOpening elsewhere(platform::FromPath(bare.path()));
  Window();
  EXPECT_FALSE(LoadPLMFile(*win, elsewhere, path, standard, units));
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_NE(prompter.texts()[0].find(path), std::string::npos);
  EXPECT_TRUE(elsewhere.checks.empty());
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(LoadOpening, AProjectThatStopsPartWayDoesNotOpen) {
  // A discrete appurtenance of more elements than a table can hold ends its untrapped reader.
  Create(kG, 1);
  ASSERT_EQ(WriteOtherMounting(10, 0, 40000, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""), 0);
  LoadCase("ONE");
  Close();
  ExpectNotOpened(*this, ReadBytes(path), {path, "(DISCRETE APPURTENANCES)"});
  // The load stopped before the load cases.
  EXPECT_EQ(win->PrjNOfLC, 0);
}

TEST_F(LoadOpening, AStandardNumberNoLoaderKnowsDoesNotOpenButTheCallersStandardServes) {
  Create(12, 1);
  LoadCase("ONE");
  Close();
  standard = "";
  ExpectNotOpened(*this, ReadBytes(path), {"STANDARD"});
  prompter = ScriptedPrompter();
  standard = "G";
  ASSERT_TRUE(Open());
  EXPECT_EQ(standard, "G");
  EXPECT_EQ(win->PrjNOfLC, 1);
}

TEST_F(LoadOpening, MoreThan800LoadCasesDoNotOpen) {
  Create(kG, 1);
  for (int lc = 1; lc <= 801; ++lc) ASSERT_EQ(WriteLoadingTitle(("LC " + std::to_string(lc)).c_str()), 0);
  Close();
  ExpectNotOpened(*this, ReadBytes(path), {path, "801 load cases"});
  EXPECT_EQ(win->PrjNOfLC, 0);
}

// ---- which readers run per standard and tower kind ----

// Data rows of a table's sheet: 0 for a sheet that is missing or holds only its empty row.
std::int32_t DataRows(LoadOpening& t, std::string_view title, std::int32_t loadCase = 0) {
  Workbook& book = loadCase == 0 ? t.win->bvGenTbls : t.win->bvLCTbls.at(static_cast<std::size_t>(loadCase - 1));
  const std::int32_t s = FindTblInWBook(book, title);
  if (s <= 0) return 0;
  book.SetSheet(s);
  const std::int32_t rows = book.MaxRow() - book.FixedRows();
  return rows == 1 && book.TextSRC(s, book.FixedRows() + 1, 1).empty() ? 0 : rows;
}

struct KindCase {
  StandardNumber standard;
  std::int16_t tower;
  bool hill, building, shrouds;
  std::int32_t maxFor2;  // the bar's maximum for two load cases
};
constexpr KindCase kKinds[] = {
    {kG, 1, false, false, true, 321},    {kH, 2, true, true, true, 321},     {kA1170, 1, true, false, true, 321},
    {kC12, 1, false, true, true, 321},   {kC18, 2, false, true, true, 321},  {kH, 3, true, true, true, 121},
    {kG, 3, false, false, true, 121},    {kC, 3, false, false, false, 121},
    {kU, 3, false, false, false, 121},
};

TEST_F(LoadOpening, EachStandardAndTowerKindReadsItsOwnTables) {
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(std::to_string(k.standard) + " tower " + std::to_string(k.tower));
    prompter = ScriptedPrompter();
    opening.wait = ScriptedWaitDialog();
    Create(k.standard, k.tower);
    ASSERT_EQ(WriteHillInform(1, 2, 3, 4, 5, 6), 0);
    // A U pole's catalogue has no shroud table (a shroud row would be the reader's error); a C pole
    // has one, which its loader leaves empty.
    if (k.standard != kU) {
      ASSERT_EQ(WriteShroud(10, 20, 1, 0, 0, 0, 0, 0), 0);
    }
    LoadCase("ONE", 1);
    ASSERT_EQ(WriteSupportingBuilding(1, 10, 20, 30, 0, 0, 0), 0);
    LoadCase("TWO", 1);
    Close();
    ASSERT_TRUE(Open());
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    EXPECT_EQ(DataRows(*this, "HILL INFORMATION"), k.hill ? 1 : 0);
    EXPECT_EQ(DataRows(*this, "SUPPORTING BUILDING", 1), k.building ? 1 : 0);
    EXPECT_EQ(DataRows(*this, "SHROUDS"), k.shrouds ? 1 : 0);
    // Every loader reads the Override Loads flags the save stores.
    EXPECT_EQ(win->LCOverrideLoads, (std::vector<std::int16_t>{1, 1}));
    bool sawMax = false;
    for (const auto& s : opening.wait.repaints()) sawMax = sawMax || s.max == k.maxFor2;
    EXPECT_TRUE(sawMax) << k.maxFor2;
  }
}

// ---- header values ----

// The file keeps the first five inspection-report flags and no flag of the appurtenance form: a
// project whose offset tables hold rows opens in the offset form.
TEST_F(LoadOpening, ReportFlagsAndTheOffsetFormComeBack) {
  for (const bool offsetRows : {false, true}) {
    SCOPED_TRACE(offsetRows);
    Create(kG, 1);
    ASSERT_EQ(WriteInspecReportTblPrint(1, 0, 1, 0, 1), 0);
    if (offsetRows) {
      ASSERT_EQ(WriteAntennaOffset("STD", 100, 0, 4, 0, 1, 0, 1, 0), 0);
    } else {
      ASSERT_EQ(WriteAntenna("STD", 100, 0, 4, 5, 0, 0), 0);
    }
    LoadCase("ONE", 1);
    Close();
    Window().InspRepTblFlags[5] = 1;
    ASSERT_TRUE(LoadPLMFile(*win, opening, path, standard, units));
    EXPECT_EQ(win->InspRepTblFlags, (std::array<std::int16_t, 6>{1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(win->PrjIsAppOffset, offsetRows);
  }
}

TEST_F(LoadOpening, DesignTemperatureOfOlderFilesInTheGuyedMastEdition) {
  struct Case {
    std::int32_t version;
    std::int16_t edition;
    float want;
  };
  const Case cases[] = {{399, 0, 10.0f}, {400, 0, 25.0f}, {399, 1, 25.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " edition " + std::to_string(c.edition));
    Create(kG, 1, c.version);
    ASSERT_EQ(WriteDesignTemp(25), 0);
    ASSERT_EQ(WriteTowerNumOfLegs(std::bit_cast<std::int32_t>(4.0f)), 0);
    Close();
    ASSERT_TRUE(Open(c.edition));
    EXPECT_EQ(win->PrjDesignTemp, c.want);
    EXPECT_EQ(win->PrjNumofLegs, 4);
  }
}

TEST_F(LoadOpening, StandardNumbersGiveTheirCodes) {
  const std::pair<std::int16_t, const char*> cases[] = {{0, "U"}, {1, "U"},   {2, "G"}, {3, "C"},     {4, "A"},
                                                        {5, "I"}, {6, "C12"}, {7, "H"}, {8, "A1170"}, {9, "C18"},
                                                        {10, "keep"}, {-1, "keep"}};
  for (const auto& [number, code] : cases) EXPECT_EQ(loader::StandardCode(number, "keep"), code) << number;

  // A file of number 0 opens as a U lattice tower.
  Create(0, 1);
  LoadCase("ONLY");
  Close();
  ASSERT_TRUE(Open());
  EXPECT_EQ(standard, "U");
  EXPECT_EQ(win->prjStandard, "U");
  EXPECT_EQ(win->PrjNOfLC, 1);
}

TEST_F(LoadOpening, IndianValuesAreKeptFromZeroAndItsWindDefaultsAreOne) {
  Create(kI, 1);
  ASSERT_EQ(WriteISLocParm(1, 1, 0, 3), 0);
  LoadCase("ONE");
  // riskf and topo_factor 0.
  ASSERT_EQ(WriteWindLoading(30, 40, 0, 0, 0, 4, 2, 0, 1, 1, 1, 0, 0, 0, 27, 0, 0, 0, 0, 0, 0, 0), 0);
  Close();
  ASSERT_TRUE(Open());
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  EXPECT_EQ(win->PrjCyclon, 1);
  EXPECT_EQ(win->PrjTerrain, 0);
  EXPECT_EQ(win->PrjWindZ, 0);
  EXPECT_EQ(win->PrjReliability, 2);
  SheetRows wind = Sheet("WIND LOADING", 1);
  EXPECT_EQ(wind.number(1, 6), 27.0);  // the temperature in place of the exposure type
  EXPECT_EQ(wind.number(1, 7), 1.0);
  EXPECT_EQ(wind.number(1, 8), 2.0);
  EXPECT_EQ(wind.number(1, 9), 1.0);
}

TEST_F(LoadOpening, UExposureRowsGoToTheTableOfTheLoadCasesType) {
  Create(kU, 1);
  LoadCase("TYPE 7");
  ASSERT_EQ(WriteWindLoading(0, 90, 0, 0, 0, 7, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(WriteExposureFactor(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), 0);
  LoadCase("TYPE 4");
  ASSERT_EQ(WriteWindLoading(0, 90, 0, 0, 0, 4, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(WriteExposureFactorG(21, 22, 23, 24, 0, 0), 0);
  Close();
  ASSERT_TRUE(Open());
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  SheetRows seven = Sheet("EXPOSURE FACTORS(Type=7)", 1);
  ASSERT_EQ(seven.rows(), 1);
  EXPECT_EQ(seven.number(1, 11), 11.0);
  EXPECT_EQ(DataRows(*this, "EXPOSURE FACTORS(Type=4)", 1), 0);
  SheetRows four = Sheet("EXPOSURE FACTORS(Type=4)", 2);
  ASSERT_EQ(four.rows(), 1);
  EXPECT_EQ(four.number(1, 4), 24.0);
  EXPECT_EQ(DataRows(*this, "EXPOSURE FACTORS(Type=7)", 2), 0);
  // The older standards keep their load factors in the wind loading.
  EXPECT_EQ(FindTblInWBook(win->bvLCTbls[0], "LOAD FACTORS"), 0);
}

TEST_F(LoadOpening, TheInspectionEditionReadsNoWindLoadingButStepsForIt) {
  Create(kG, 1);
  LoadCase("ONE");
  ASSERT_EQ(WriteWindLoading(30, 90, 0, 0, 0, 4, 0, 0, 1, 1, 1, 0, 0, 0, 5, 0, 0, 0, 1, 1, 0, 0), 0);
  Close();
  ASSERT_TRUE(Open(1));
  EXPECT_EQ(DataRows(*this, "WIND LOADING", 1), 0);
  EXPECT_EQ(opening.inspectionLoads, 1);
  // 10, then 16 steps of one G load case.
  EXPECT_EQ(opening.wait.repaints().back().value, 10 + 160);
}

TEST_F(LoadOpening, TheCableNetworkEditionHandsTheLoadOver) {
  Window(2);
  EXPECT_TRUE(LoadPLMFile(*win, opening, path, standard, units));
  EXPECT_EQ(opening.cableNetworkPaths, std::vector<std::string>{path});
  EXPECT_EQ(opening.wait.openings(), 0);
}

TEST_F(LoadOpening, ANewEmptyProjectIsCheckedSilently) {
  Window();
  LoadNewEmptyPrj(*win, opening);
  EXPECT_EQ(opening.checks, (std::vector<std::vector<bool>>{{true, false, true, false}}));
}

// ---- the static load case ----

TEST_F(LoadOpening, OnlyAStaticLoadCaseThatIsTheLastIsMergedAway) {
  struct Case {
    std::vector<std::string> titles;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {{"A", "B", "&STATIC&"}, {"A", "B"}},
      {{"A", "x &STATIC& y", "B"}, {"A", "x &STATIC& y", "B"}},
      {{"&STATIC& 1", "&STATIC&"}, {"&STATIC& 1", "&STATIC&"}},
      {{"A", "B"}, {"A", "B"}},
  };
  for (const Case& c : cases) {
    frmPelmora& w = Window();
    w.prjStandard = "G";
    w.PrjTowerType = 1;
    for (std::size_t k = 0; k < c.titles.size(); ++k) {
      ASSERT_TRUE(w.AddLoadCaseToPrj(static_cast<std::int32_t>(k + 1), "G", 1, "I"));
      w.LCTitles[k] = c.titles[k];
      w.LCOverrideLoads[k] = static_cast<std::int16_t>(k);
    }
    loader::MergeStaticLoadCase(w);
    EXPECT_EQ(w.LCTitles, c.left);
    EXPECT_EQ(w.PrjNOfLC, static_cast<std::int16_t>(c.left.size()));
    EXPECT_EQ(w.bvLCTbls.size(), c.left.size());
    EXPECT_EQ(w.LCOverrideLoads.size(), c.left.size());
    // The window can take a load case again afterwards.
    EXPECT_TRUE(w.AddLoadCaseToPrj(w.PrjNOfLC + 1, "G", 1, "I"));
  }
}

TEST_F(LoadOpening, AnalysisReadersOfALoadCaseWithoutRowsLeaveTheReportAsItWas) {
  // No output reader object: the output holds no rows for any load case.
  frmPelmora& w = Window();
  EXPECT_TRUE(ReadSpecialFactorTbl(w, 1, false));
  EXPECT_TRUE(ReadExposureFactorsAnalysisTbl(w, 1));
  EXPECT_TRUE(w.bvLCRepTbls.empty());
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
}

TEST_F(LoadOpening, AGuyedMastFileWithoutLoadCasesGetsOneBlankAndAnInspectionProjectNone) {
  Create(kG, 1);
  Close();
  ASSERT_TRUE(Open());
  EXPECT_EQ(win->PrjNOfLC, 1);
  EXPECT_EQ(win->LCTitles, std::vector<std::string>{""});
  EXPECT_EQ(win->LCOverrideLoads, std::vector<std::int16_t>{0});

  Create(kG, 1);
  ASSERT_EQ(WriteProjType(1), 0);
  Close();
  ASSERT_TRUE(Open(1));
  EXPECT_EQ(win->PrjType, 1);
  EXPECT_EQ(win->PrjNOfLC, 0);
  EXPECT_TRUE(win->bvLCTbls.empty());
}

}  // namespace
