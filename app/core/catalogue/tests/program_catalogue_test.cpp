// The catalogue set-up over the program folder's shipped header and conversion files.
#include "build_paths.h"
#include "catalogue_fixtures.h"
#include "conversion_file.h"
#include "file_test.h"
#include "input_catalogues.h"
#include "inspection_tables.h"
#include "output_catalogues.h"
#include "program_catalogue.h"

#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kWind = "WIND LOADING";
constexpr std::string_view kSuppress = "SUPPRESS PRINTING - LOADING CALCULATIONS";

struct ListCase {
  const char* base;
  size_t inputRows;  // before the loads-output tables
  size_t windRow;    // the run-3 "WIND LOADING"
  size_t heads;      // rows that stand only at the head of run 3
  bool inspected;    // gets the inspection tables in the inspection edition
  std::vector<std::pair<size_t, const char*>> rows;
};

const ListCase kLists[] = {
    {"TblInfoLstG", 80, 59, 2, true,
     {{0, "HILL INFORMATION"}, {58, "SUPPORTING BUILDING"}, {60, "LOAD FACTORS"}, {79, "SUPPORTING BUILDING"}}},
    {"TblInfoLstC12", 79, 58, 2, true, {{0, "LATTICE PANEL GEOMETRY"}}},
    {"TblInfoLstA1170", 78, 58, 2, false, {{0, "HILL INFORMATION"}, {59, "LOAD FACTORS"}}},
    {"TblInfoLstGPole", 64, 49, 2, true, {{0, "HILL INFORMATION"}, {50, "LOAD FACTORS"}}},
    {"TblInfoLstC12Pole", 63, 48, 2, false, {{0, "POLE ASSEMBLY"}}},
    {"TblInfoLstUPole", 56, 42, 2, false, {{0, "POLE ASSEMBLY"}}},
    {"TblInfoLstCPole", 47, 37, 1, true,
     {{38, kSuppress.data()}, {40, "EXTRA LOADINGS"}, {41, "EXPOSURE FACTORS(Type=3)"}, {42, "EXPOSURE FACTORS(Type=4)"}}},
    {"TblInfoLstU", 62, 46, 1, true,
     {{0, "LATTICE PANEL GEOMETRY"}, {47, kSuppress.data()}, {51, "EXPOSURE FACTORS(Type=7)"}, {52, "EXPOSURE FACTORS(Type=4)"}}},
    {"TblInfoLstC", 62, 46, 1, true, {{51, "EXPOSURE FACTORS(Type=4)"}, {52, "EXPOSURE FACTORS(Type=3)"}}},
    {"TblInfoLstA", 64, 48, 1, true, {{0, "TOWER LOCATION"}, {1, "HILL INFORMATION"}}},
    {"TblInfoLstI", 63, 46, 2, false, {{47, "LOAD FACTORS"}, {53, "EXPOSURE FACTORS(Type=6)"}}},
};

// A program folder of our own holding the shipped files, so files can be taken away.
class ProgramFolder {
public:
  ProgramFolder() : path_(fs::temp_directory_path() / ("catalogue_" + std::to_string(::getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(path_);
    for (const auto& e : fs::directory_iterator(PROGRAM_DATA_DIR))
      if (e.path().extension() == ".hed" || e.path().extension() == ".con") fs::copy_file(e.path(), path_ / e.path().filename());
  }
  ~ProgramFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  void remove(const char* name) const { fs::remove(path_ / name); }

private:
  fs::path path_;
};

bool told(const ScriptedPrompter& p, std::string_view text) {
  const auto texts = p.texts();
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t == text; });
}

void expectInputList(const std::vector<TblInfo>& list, const ListCase& c) {
  SCOPED_TRACE(c.base);
  ASSERT_GT(list.size(), c.inputRows);
  EXPECT_EQ(list[c.windRow].Title, kWind);
  for (size_t i = 0; i < c.windRow; ++i) EXPECT_EQ(list[i].Title.find(kWind), std::string::npos) << i;
  for (const auto& [row, title] : c.rows) EXPECT_EQ(list[row].Title, title) << row;
  // Run 2 is run 3 after its heads, row for row.
  const size_t staticCopies = c.inputRows - c.windRow - c.heads;
  const size_t run2 = c.windRow - staticCopies;
  for (size_t i = 0; i < staticCopies; ++i) {
    EXPECT_EQ(list[run2 + i].Title, list[c.windRow + c.heads + i].Title);
    EXPECT_EQ(list[run2 + i].TblNum, list[c.windRow + c.heads + i].TblNum);
    EXPECT_EQ(list[run2 + i].NumCols, list[c.windRow + c.heads + i].NumCols);
  }
  for (size_t i = 0; i < c.inputRows; ++i) {
    EXPECT_EQ(list[i].HasAttachCol, i < run2) << i;
    EXPECT_TRUE(list[i].PerLoadCase) << i;
    // Every table's entry is in the shipped file: the definer read its columns.
    EXPECT_GT(list[i].NumCols, 0) << list[i].Title;
    EXPECT_EQ(list[i].RepType, 0) << i;
    if (list[i].Title == kSuppress) {
      EXPECT_EQ(list[i].ColWidths, (std::vector<int16_t>{6, 9, 9, 9, 9, 10, 14, 12}));
    }
  }
  EXPECT_EQ(list[c.inputRows].Title, "MAST LOADING CONCENTRATED");
  EXPECT_EQ(list.back().Title, "LOADS DUE TO REFLECTORS");
}

TEST(CatalogueSetUp, EveryInputListOfTheGuyedMastEdition) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
  EXPECT_TRUE(catalogue.TblCatalogsPending());
  catalogue.SetUpInputTableInfo();
  for (const ListCase& c : kLists) {
    const auto& imperial = catalogue.List(std::string(c.base) + "_I");
    const auto& metric = catalogue.List(std::string(c.base) + "_M");
    expectInputList(imperial, c);
    expectInputList(metric, c);
    ASSERT_EQ(imperial.size(), metric.size());
    bool someFactors = false;
    for (size_t i = 0; i < imperial.size(); ++i) {
      EXPECT_EQ(imperial[i].Title, metric[i].Title);
      EXPECT_EQ(imperial[i].ConvFactors, metric[i].ConvFactors) << c.base << " " << i;
      someFactors = someFactors || !metric[i].ConvFactors.empty();
    }
    EXPECT_TRUE(someFactors) << c.base;
    EXPECT_EQ(catalogue.NumInspTbls(std::string(c.base) + "_I"), 0);
  }
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_TRUE(catalogue.List("TblInfoLstQuarvent_I").empty());
}

TEST(CatalogueSetUp, LookupsFindTheFirstRow) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
  catalogue.SetUpInputTableInfo();
  const auto& g = catalogue.List("TblInfoLstG_I");
  const auto first = [&](auto pred) { return std::find_if(g.begin(), g.end(), pred) - g.begin(); };
  EXPECT_EQ(first([](const TblInfo& t) { return t.Title == "EXTRA LOADINGS"; }), 43);
  EXPECT_EQ(g[static_cast<size_t>(first([](const TblInfo& t) { return t.TblNum == 23; }))].Title, "GUY GEOMETRY");
  EXPECT_EQ(g[33].HeadLines.at(0).substr(0, 23), "GUY GEOMETRY CALCULATED");
  // The G and U pole lists read the same entries, each in its own order.
  const auto& gp = catalogue.List("TblInfoLstGPole_M");
  const auto& up = catalogue.List("TblInfoLstUPole_M");
  for (const TblInfo& u : up) {
    const auto twin = std::find_if(gp.begin(), gp.end(), [&](const TblInfo& t) { return t.Title == u.Title; });
    ASSERT_NE(twin, gp.end()) << u.Title;
    EXPECT_EQ(twin->TblNum, u.TblNum);
    EXPECT_EQ(twin->ColKinds, u.ColKinds) << u.Title;
  }
}

TEST(CatalogueSetUp, BuildingAListAgainGivesTheSameList) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
  catalogue.SetUpInputTableInfo();
  const auto first = catalogue.List("TblInfoLstG_M");
  catalogue.SetUpInputTableInfo();
  const auto& again = catalogue.List("TblInfoLstG_M");
  ASSERT_EQ(again.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].Title, first[i].Title);
    EXPECT_EQ(again[i].ColWidths, first[i].ColWidths) << i;
    EXPECT_EQ(again[i].ConvFactors, first[i].ConvFactors) << i;
  }
}

TEST(CatalogueSetUp, InspectionTablesEndFourteenListsOnly) {
  ScriptedPrompter prompter;
  ProgramCatalogue plain(prompter, PROGRAM_DATA_DIR, 0);
  plain.SetUpInputTableInfo();
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 1);
  catalogue.SetUpInputTableInfo();
  EXPECT_TRUE(prompter.texts().empty());
  for (const ListCase& c : kLists)
    for (const char* units : {"_I", "_M"}) {
      const std::string name = std::string(c.base) + units;
      SCOPED_TRACE(name);
      const auto& list = catalogue.List(name);
      const size_t loading = plain.List(name).size();
      EXPECT_EQ(catalogue.NumInspTbls(name), c.inspected ? 36 : 0);
      ASSERT_EQ(list.size(), loading + (c.inspected ? 36 : 0));
      if (!c.inspected) {
        EXPECT_EQ(list.back().Title, "LOADS DUE TO REFLECTORS");
        continue;
      }
      EXPECT_EQ(list[loading].Title, "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION");
      EXPECT_EQ(list[loading].TblNum, 1001);
      EXPECT_EQ(list.back().Title, "TENSION TEMPERATURE PULSE");
      EXPECT_EQ(list.back().TblNum, 1037);
      for (size_t i = loading; i < list.size(); ++i) {
        EXPECT_GT(list[i].TblNum, 1000);
        EXPECT_GT(list[i].NumCols, 0) << list[i].Title;
        EXPECT_EQ(list[i].Title.find(kWind), std::string::npos);
      }
    }
  // The metric inspection records take their factors from the conversion file, the imperial by copy.
  const auto& m = catalogue.List("TblInfoLstA_M");
  const auto& i = catalogue.List("TblInfoLstA_I");
  size_t withFactors = 0;
  for (size_t k = m.size() - 36; k < m.size(); ++k) {
    EXPECT_EQ(i[k].ConvFactors, m[k].ConvFactors);
    withFactors += !m[k].ConvFactors.empty();
  }
  EXPECT_GT(withFactors, 0u);
}

struct TwoPart {
  const char* table;
  int16_t part1Num, part2Num;
  int16_t cols;
  int32_t hide1[2], hide2[2];
  std::vector<int32_t> calc;
};

const TwoPart kTwoParts[] = {
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE", 1030, 1031, 14, {9, 14}, {1, 8}, {14}},
    {"[5_9] ANCHOR LOCATION BY TRANSIT", 1012, 1013, 14, {9, 14}, {1, 8}, {13, 14}},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS", 1018, 1019, 17, {9, 17}, {1, 8}, {13, 14, 15, 16, 17}},
    {"[5_12] MAST ALIGNMENT BY TRANSIT", 1020, 1021, 19, {10, 19}, {1, 9}, {14, 15, 16, 17, 18, 19}},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART", 1016, 1017, 18, {11, 18}, {1, 10}, {17, 18}},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY", 1014, 1015, 14, {8, 14}, {1, 7}, {14}},
};

TEST(CatalogueSetUp, TwoPartTablesShareTheJoinedLayout) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 1);
  catalogue.SetUpInputTableInfo();
  const auto& list = catalogue.List("TblInfoLstGPole_M");
  for (const TwoPart& t : kTwoParts) {
    SCOPED_TRACE(t.table);
    const std::string part1 = std::string(t.table) + " (part 1)";
    const auto it = std::find_if(list.begin(), list.end(), [&](const TblInfo& r) { return r.Title == part1; });
    ASSERT_NE(it, list.end());
    ASSERT_NE(it + 1, list.end());
    const TblInfo& p1 = *it;
    const TblInfo& p2 = *(it + 1);
    EXPECT_EQ(p2.Title, std::string(t.table) + " (part 2)");
    EXPECT_EQ(p1.TblType, 1);
    EXPECT_EQ(p2.TblType, 2);
    EXPECT_EQ(p1.TblNum, t.part1Num);
    EXPECT_EQ(p2.TblNum, t.part2Num);
    for (const TblInfo* p : {&p1, &p2}) {
      EXPECT_EQ(p->NumCols, t.cols);
      EXPECT_EQ(p->ColWidths.size(), static_cast<size_t>(t.cols));
      EXPECT_EQ(p->ColKinds.size(), static_cast<size_t>(t.cols));
      EXPECT_EQ(p->CalcCols, t.calc);
      EXPECT_FALSE(p->HasAttachCol);
    }
    EXPECT_EQ(p1.ColWidths, p2.ColWidths);
    EXPECT_EQ(p1.Format, p2.Format);
    EXPECT_NE(p1.HeadLines, p2.HeadLines);
    EXPECT_EQ(p1.FirstHiddenCol, t.hide1[0]);
    EXPECT_EQ(p1.LastHiddenCol, t.hide1[1]);
    EXPECT_EQ(p2.FirstHiddenCol, t.hide2[0]);
    EXPECT_EQ(p2.LastHiddenCol, t.hide2[1]);
  }
  // Single tables: [5_13] and [5_14] compute a run of columns, the readings none.
  const auto calcOf = [&](std::string_view title) {
    return std::find_if(list.begin(), list.end(), [&](const TblInfo& r) { return r.Title == title; })->CalcCols;
  };
  EXPECT_EQ(calcOf("[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT"), (std::vector<int32_t>{7, 8, 9, 10}));
  EXPECT_EQ(calcOf("[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION"), (std::vector<int32_t>{6, 7}));
  EXPECT_EQ(calcOf("TRANSIT LOCATION"), (std::vector<int32_t>{0}));
}

TEST(CatalogueSetUp, OutputListsFromTheShippedFiles) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
  catalogue.SetUpAtOpening();
  EXPECT_TRUE(prompter.texts().empty());
  struct Case {
    const char* base;
    size_t size;
    int32_t repType;
  };
  const Case cases[] = {{"TblInfoLstVandrell", 43, 1}, {"TblInfoLstTorvale", 38, 1},
                        {"TblInfoLstSelvaq", 25, 2},   {"TblInfoLstMast", 25, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    const auto& imperial = catalogue.List(std::string(c.base) + "_I");
    const auto& metric = catalogue.List(std::string(c.base) + "_M");
    ASSERT_EQ(imperial.size(), c.size);
    ASSERT_EQ(metric.size(), c.size);
    for (size_t i = 0; i < c.size; ++i) {
      EXPECT_GT(metric[i].NumCols, 0) << metric[i].Title;
      EXPECT_EQ(metric[i].RepType, c.repType);
      EXPECT_EQ(imperial[i].Title, metric[i].Title);
      EXPECT_EQ(imperial[i].ConvFactors, metric[i].ConvFactors) << metric[i].Title;
    }
  }
}

TEST(CatalogueSetUp, RunsOnceAndTheSecondOpeningReadsNoFile) {
  ProgramFolder folder;
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, folder.path(), 0);
  catalogue.SetUpAtOpening();
  EXPECT_FALSE(catalogue.TblCatalogsPending());
  const size_t g = catalogue.List("TblInfoLstG_I").size();
  const size_t messages = prompter.texts().size();
  fs::remove_all(folder.path());
  catalogue.SetUpAtOpening();
  catalogue.SetUpAtOpening();
  EXPECT_EQ(catalogue.List("TblInfoLstG_I").size(), g);
  EXPECT_EQ(prompter.texts().size(), messages);
}

TEST(CatalogueSetUp, AMissingConversionFileFailsEveryOpeningUntilItIsBack) {
  ProgramFolder folder;
  const fs::path saved = folder.path() / "saved.con";
  fs::rename(folder.path() / "pelmoGm.con", saved);
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, folder.path(), 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      catalogue.SetUpAtOpening();
      ADD_FAILURE() << "the opening went on";
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), 53);
    }
    EXPECT_TRUE(catalogue.TblCatalogsPending());
    EXPECT_TRUE(catalogue.List("TblInfoLstG_I").empty());
    EXPECT_TRUE(catalogue.List("TblInfoLstVandrell_I").empty());  // the output set-ups did not run
  }
  fs::rename(saved, folder.path() / "pelmoGm.con");
  catalogue.SetUpAtOpening();
  EXPECT_FALSE(catalogue.TblCatalogsPending());
  EXPECT_EQ(catalogue.List("TblInfoLstG_I")[59].Title, kWind);
  EXPECT_EQ(catalogue.List("TblInfoLstVandrell_M").size(), 43u);
}

TEST(CatalogueSetUp, AMissingOutputHeaderIsReportedAndTheOpeningGoesOn) {
  ProgramFolder folder;
  folder.remove("gtorvausi.hed");
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, folder.path(), 0);
  catalogue.SetUpAtOpening();
  EXPECT_FALSE(catalogue.TblCatalogsPending());
  EXPECT_TRUE(told(prompter, "Error 53 (File not found) in procedure TORVALE_SetUpOutputTableInfo of Module General"));
  EXPECT_TRUE(catalogue.List("TblInfoLstTorvale_I").empty());
  EXPECT_TRUE(catalogue.List("TblInfoLstTorvale_M").empty());
  EXPECT_EQ(catalogue.List("TblInfoLstVandrell_I").size(), 43u);
  EXPECT_EQ(catalogue.List("TblInfoLstVandrell_M").size(), 43u);
  EXPECT_FALSE(catalogue.List("TblInfoLstG_M").empty());
}

TEST(CatalogueSetUp, TheCableNetworkEditionReadsOnlyItsOwnFiles) {
  for (std::int16_t edition : {2, 7}) {
    ProgramFolder folder;
    // Everything but the cable-network files gone: its set-up must not need them.
    const auto own = ProgramCatalogue::SetUpFiles(2);
    EXPECT_EQ(own, (std::vector<std::string>{"cablei.hed", "cablem.hed"}));
    for (const auto& e : fs::directory_iterator(folder.path()))
      if (std::find(own.begin(), own.end(), platform::FromPath(e.path().filename())) == own.end()) fs::remove(e.path());
    ScriptedPrompter prompter;
    ProgramCatalogue catalogue(prompter, folder.path(), edition);
    EXPECT_EQ(catalogue.EditionMode(), 2);
    catalogue.SetUpAtOpening();
    EXPECT_FALSE(catalogue.TblCatalogsPending());
    EXPECT_TRUE(catalogue.List("TblInfoLstG_I").empty());
    EXPECT_TRUE(catalogue.List("TblInfoLstVandrell_I").empty());
    EXPECT_TRUE(prompter.texts().empty());
    for (const char* name : {"TblInfoLstQuarvent_I", "TblInfoLstQuarvent_M"}) {
      const auto& list = catalogue.List(name);
      ASSERT_EQ(list.size(), 14u);
      for (const TblInfo& t : list) EXPECT_GT(t.NumCols, 0) << t.Title;
    }
  }
}

}  // namespace

namespace {

// The lists as each opening built them whole: every pair from its files in turn, the metric
// list's factors from its conversion file and the imperial list's by copy, the inspection tables
// after the loading-input lists.
struct WholePair {
  const char* base;
  const char* standard;
  std::int16_t towerKind;
  const char* imperial;
  const char* metric;
  const char* conversion;
};

const WholePair kWholeInputs[] = {
    {"TblInfoLstG", "G", 1, "pelmoRGi.hed", "pelmoRGm.hed", "pelmoGm.con"},
    {"TblInfoLstGPole", "G", 3, "pelmoPOi.hed", "pelmoPOm.hed", "pelmoPOm.con"},
    {"TblInfoLstC12", "C12", 1, "pelmoca12i.hed", "pelmoca12m.hed", "pelmoca12m.con"},
    {"TblInfoLstC12Pole", "C12", 3, "pelmoCa12Pi.hed", "pelmoCa12Pm.hed", "pelmoca12Pm.con"},
    {"TblInfoLstU", "U", 1, "pelmousi.hed", "pelmousm.hed", "pelmousm.con"},
    {"TblInfoLstUPole", "U", 3, "pelmoPOi.hed", "pelmoPOm.hed", "pelmoPOm.con"},
    {"TblInfoLstC", "C", 1, "pelmocai.hed", "pelmocam.hed", "pelmocam.con"},
    {"TblInfoLstCPole", "C", 3, "pelmoCPi.hed", "pelmoCPm.hed", "pelmoCPm.con"},
    {"TblInfoLstA", "A", 1, "pelmoaui.hed", "pelmoaum.hed", "pelmoaum.con"},
    {"TblInfoLstA1170", "A1170", 1, "PELMOAUNZi.hed", "PELMOAUNZm.hed", "PELMOAUNZm.con"},
    {"TblInfoLstI", "I", 1, "pelmoisi.hed", "pelmoism.hed", "pelmoism.con"},
};

using Lists = std::map<std::string, std::vector<TblInfo>>;

Lists wholeLists(Prompter& prompter, std::int16_t edition, const fs::path& folder = PROGRAM_DATA_DIR) {
  Lists lists;
  auto file = [&](const char* name) { return HeaderFile::Load(platform::FromPath(folder / name)); };
  auto convert = [&](const std::string& base, const char* conversion) {
    std::ifstream in(folder / conversion);
    GetConvTblInfo(prompter, lists[base + "_M"], in, edition);
    General::CopyConvFactors(lists[base + "_M"], lists[base + "_I"]);
  };
  using Builder = void (*)(Prompter&, std::vector<TblInfo>&, const HeaderFile&);
  auto outputs = [&](const std::string& base, const char* imperial, const char* metric, Builder build,
                     const char* conversion = nullptr) {
    build(prompter, lists[base + "_I"], file(imperial));
    build(prompter, lists[base + "_M"], file(metric));
    if (conversion) {
      convert(base, conversion);
    } else {
      General::CopyConvFactors(lists[base + "_M"], lists[base + "_I"]);
    }
  };
  if (edition == 2) {
    outputs("TblInfoLstQuarvent", "cablei.hed", "cablem.hed", General::Quarvnt_GetTableInfo);
    return lists;
  }
  for (const WholePair& p : kWholeInputs) {
    General::GetInputTableInfo(prompter, p.standard, p.towerKind, lists[std::string(p.base) + "_I"], file(p.imperial));
    General::GetInputTableInfo(prompter, p.standard, p.towerKind, lists[std::string(p.base) + "_M"], file(p.metric));
    convert(p.base, p.conversion);
  }
  if (edition == 1) {
    const std::string inspected[] = {"TblInfoLstG", "TblInfoLstGPole", "TblInfoLstU", "TblInfoLstC12",
                                     "TblInfoLstC", "TblInfoLstCPole", "TblInfoLstA"};
    for (const std::string& base : inspected) {
      General::GetInspTableInfo(prompter, lists[base + "_I"], file("InspecI.hed"));
      General::GetInspTableInfo(prompter, lists[base + "_M"], file("InspecM.hed"));
    }
    for (const std::string& base : inspected) convert(base, "InspecM.con");
  }
  outputs("TblInfoLstSelvaq", "selvaqi.hed", "selvaqm.hed", General::GetMASTTableInfo, "selvaqm.con");
  outputs("TblInfoLstMast", "masti.hed", "mastm.hed", General::GetMASTTableInfo, "mastm.con");
  outputs("TblInfoLstTorvale", "gtorvausi.hed", "gtorvausm.hed", General::GetTORVALEOutTableInfo);
  outputs("TblInfoLstVandrell", "vandrusi.hed", "vandrusm.hed", General::GetVANDRELLOutTableInfo);
  return lists;
}

// The first record that differs, or none.
std::string firstDifference(const std::vector<TblInfo>& got, const std::vector<TblInfo>& want) {
  if (got.size() != want.size()) return "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size());
  for (size_t i = 0; i < got.size(); ++i)
    if (!(got[i] == want[i])) return "record " + std::to_string(i) + " " + want[i].Title;
  return {};
}

}  // namespace

// The lists built when first asked for are the lists each opening built whole, factors and
// inspection tables included, in whatever order they are asked for.
TEST(CatalogueSetUp, ListsBuiltOnFirstUseEqualTheWholeBuild) {
  for (std::int16_t edition : {0, 1, 2}) {
    SCOPED_TRACE(edition);
    ScriptedPrompter prompter;
    const Lists whole = wholeLists(prompter, edition);
    ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, edition);
    catalogue.SetUpAtOpening();
    // Imperial lists come first: an imperial output list takes the factors of a metric list not
    // yet built. The metric lists are then asked for from the last.
    for (const auto& [name, list] : whole)
      if (name.ends_with("_I")) {
        EXPECT_EQ(firstDifference(catalogue.List(name), list), "") << name;
      }
    for (auto it = whole.rbegin(); it != whole.rend(); ++it)
      if (it->first.ends_with("_M")) {
        EXPECT_EQ(firstDifference(catalogue.List(it->first), it->second), "") << it->first;
      }
    EXPECT_GT(whole.size(), 1u);
    EXPECT_TRUE(prompter.texts().empty());
    // The edition's list names are those of the whole build.
    std::vector<std::string> names = ProgramCatalogue::ListNames(edition);
    std::sort(names.begin(), names.end());
    std::vector<std::string> wholeNames;
    for (const auto& entry : whole) wholeNames.push_back(entry.first);
    EXPECT_EQ(names, wholeNames);
  }
}

// A damaged or missing file shows at the opening as it did when every list was built there;
// asking for the lists afterwards shows nothing more.
TEST(CatalogueSetUp, DamagedFilesShowAtTheOpening) {
  struct Case {
    int16_t edition;
    const char* file;
    const char* contents;  // null: the file is taken away
    int error;             // thrown by the opening; 0 when it goes on
    const char* message;   // told at the opening, or null
    const char* setUp;     // a list set up before the failure, equal to the shipped one
    const char* missing;   // a list the failure left out
  };
  const Case cases[] = {
      {0, "pelmousi.hed", nullptr, 53, nullptr, "TblInfoLstC12Pole_M", "TblInfoLstU_I"},
      {0, "pelmousm.con", "5 1 x", 0, "sub GetConvTblInfo", "TblInfoLstC_I", nullptr},
      {0, "vandrusm.hed", nullptr, 0, "Error 53 (File not found) in procedure VANDRELL_SetUpOutputTableInfo of Module General",
       "TblInfoLstTorvale_I", "TblInfoLstVandrell_I"},
      {1, "InspecM.hed", nullptr, 53, nullptr, "TblInfoLstA_M", nullptr},
      {1, "InspecM.con", "1001 2 x", 0, "sub GetConvTblInfo", "TblInfoLstI_M", nullptr},
  };
  ScriptedPrompter shippedPrompter;
  ProgramCatalogue shipped0(shippedPrompter, PROGRAM_DATA_DIR, 0);
  shipped0.SetUpAtOpening();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ProgramFolder folder;
    if (c.contents)
      std::ofstream(folder.path() / c.file, std::ios::trunc) << c.contents;
    else
      folder.remove(c.file);
    ScriptedPrompter prompter;
    ProgramCatalogue catalogue(prompter, folder.path(), c.edition);
    int error = 0;
    try {
      catalogue.SetUpAtOpening();
    } catch (const VB::Error& e) {
      error = e.number();
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(catalogue.TblCatalogsPending(), c.error != 0);
    const auto told = prompter.texts();
    if (c.message) {
      EXPECT_NE(std::find(told.begin(), told.end(), c.message), told.end());
    } else {
      EXPECT_TRUE(told.empty());
    }
    if (c.missing) {
      EXPECT_TRUE(catalogue.List(c.missing).empty());
    }
    if (c.edition == 0) {
      EXPECT_EQ(firstDifference(catalogue.List(c.setUp), shipped0.List(c.setUp)), "");
    }
    EXPECT_FALSE(catalogue.List(c.setUp).empty());
    for (const std::string& name : ProgramCatalogue::ListNames(c.edition)) catalogue.List(name);
    EXPECT_EQ(prompter.texts(), told);
  }
}

// An inspection file whose two-part table cannot be joined (its second part's FORMAT has a column
// more than its kinds): every list shows the message as the tables are defined for it, and the
// lists are still those of the whole build.
TEST(CatalogueSetUp, ADamagedInspectionFileShowsItsMessageForEveryList) {
  ProgramFolder folder;
  std::vector<hed::Entry> entries;
  for (int n = 1; n <= 37; ++n)
    entries.push_back(fixtures::entry(n, {hed::Real, hed::Real}, {"TABLE " + std::to_string(n)}, "(f8.2,f8.2)"));
  entries[30].format = "(f8.2,f8.2,f8.2)";
  std::ofstream(folder.path() / "InspecM.hed", std::ios::binary | std::ios::trunc)
      << hed::encodeFile(hed::Variant::Input, entries);
  ScriptedPrompter wholePrompter;
  const Lists whole = wholeLists(wholePrompter, 1, folder.path());
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, folder.path(), 1);
  catalogue.SetUpAtOpening();
  const auto told = prompter.texts();
  EXPECT_EQ(told, wholePrompter.texts());
  EXPECT_EQ(std::count_if(told.begin(), told.end(),
                          [](const std::string& t) { return t.find("AttachTblParts") != std::string::npos; }),
            7);
  for (const auto& [name, list] : whole) {
    EXPECT_EQ(firstDifference(catalogue.List(name), list), "") << name;
  }
  EXPECT_EQ(prompter.texts(), told);
}
