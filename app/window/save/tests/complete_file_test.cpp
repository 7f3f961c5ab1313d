// Whole files through the save driver: a checked loading file of a G project whose gated tables
// follow the material types, and every file of these tests sound by the structural check.
#include "save_fixture.h"

#include "ladrixc/ladrixc.h"
#include "material_readers.h"
#include "record_file_check.h"
#include "save_driver.h"
#include "writer_test_steps.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace save_test {
namespace {

// The other families as far as these files need them: a ladder row stands for every table the
// library holds back under standard 2 until material types exist.
struct LadderSteps : NoOtherTables {
  std::int32_t ladderCode = 1;
  void AppurtenanceTables(const save::SaveRun&, save::SaveState&) override {
    ladderCode = WriteLadder(0, 100, 1.5f, 1, 2, 30, 0, 1, 1, 1, 2, 30);
    if (ladderCode != 0) throw save::WriterError(666, "1", "LADDER GEOMETRY", ladderCode);
  }
  void FillEmptyLCTblsFromGen(frmPelmora&) override {}
  void LoadCaseTables(const save::SaveRun&, save::SaveState&, std::int32_t, Workbook&) override {}
};

struct CompleteFile : SaveWindow {
  LadderSteps steps;
  std::string target = InDir("G.PLM");
  save::SaveEnvironment env{.UserAppDir = refsText, .ProgramFolder = refsText, .wait = &wait, .steps = &steps};

  void SetUp() override {
    win.prjStandard = "G";
    win.PrjTowerType = 2;
    std::vector<std::int16_t> kinds(11, kRealCol);
    kinds[0] = kTextCol;
    kinds[1] = kinds[2] = kIntegerCol;
    AddTable("MATERIAL TYPES", kinds);
    AddTable("MATERIAL PROPERTIES", {kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol});
    const hed::Entry entries[] = {
        WideTable(1, "MATERIAL TYPES", {1, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2}),
        WideTable(2, "MATERIAL PROPERTIES", {3, 2, 2, 2, 2, 2}),
        WideTable(3, "LADDER GEOMETRY", {2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3}),
    };
    refs.write("PelmorgI.hed", hed::encodeFile(hed::Variant::Input, entries));
  }
  std::int16_t Save() {
    std::string message;
    return CreatePLMF(win, env, target, true, false, false, true, true, message, 0);
  }
};

TEST_F(CompleteFile, GLoadingFileWritesGatedRowsAfterTheMaterialTypes) {
  PutRow("MATERIAL TYPES", 1, {std::string("PIPE"), 1.0, 1.0, 0.0, 2.0, 2.0, 0.1, 0.1, 0.0, 0.0, 0.0});
  PutRow("MATERIAL PROPERTIES", 1, {1.0, 29000.0, 0.49, 58.0, 36.0, 6.5e-6});
  ASSERT_EQ(Save(), 0) << (prompter.texts().empty() ? "" : prompter.texts().back());
  EXPECT_EQ(steps.ladderCode, 0);
  const RecordFileCheck check = CheckRecordFile(target);
  EXPECT_TRUE(check.problems.empty()) << check.problems.front() << " size " << std::filesystem::file_size(platform::ToPath(target));
  EXPECT_EQ(check.loadCases, 0);
  path = target;
  Reopen();
  EXPECT_EQ(G_MaterialSize(), 1);
}

TEST_F(CompleteFile, WithoutMaterialTypesTheGateHoldsAndTheSaveFails) {
  ASSERT_EQ(Save(), -1);
  EXPECT_EQ(steps.ladderCode, -200);
  EXPECT_EQ(prompter.prompts().back().text, "Error saving: LADDER GEOMETRY table.\r\n\r\nCheck data in row #1");
  EXPECT_FALSE(std::filesystem::exists(platform::ToPath(target)));
}

TEST_F(CompleteFile, ProjectFilesWithLoadCasesAreSound) {
  PutRow("MATERIAL TYPES", 1, {std::string("PIPE"), 1.0, 1.0, 0.0, 2.0, 2.0, 0.1, 0.1, 0.0, 0.0, 0.0}, "c1");
  PutRow("MATERIAL TYPES", 2, {std::string("ANG"), 2.0, 1.0, 0.0, 2.0, 2.0, 0.1, 0.1, 0.0, 0.0, 0.0}, "c2", true);
  for (int n = 1; n <= 45; ++n) {  // past the 39 slots of the first directory part
    win.bvLCTbls.emplace_back();
    win.LCTitles.push_back("Case " + std::to_string(n));
  }
  win.PrjNOfLC = 45;
  std::string message;
  ASSERT_EQ(CreatePLMF(win, env, target, false, true, true, false, true, message, 0), 0);
  const RecordFileCheck check = CheckRecordFile(target);
  EXPECT_TRUE(check.problems.empty()) << check.problems.front();
  EXPECT_EQ(check.loadCases, 46);  // with the static load case
  path = target;
  Reopen();
  char title[81] = {};
  ASSERT_EQ(ReadLoadingTitle(46, title), 0);
  EXPECT_STREQ(title, "&STATIC&");
  ASSERT_EQ(ReadLoadingTitle(40, title), 0);
  EXPECT_STREQ(title, "Case 40");
  std::int32_t n = 0;
  ReadNumberOfLoadingC(&n);
  EXPECT_EQ(n, 46);
  EXPECT_FALSE(check.chainLengths.empty());
}

TEST_F(CompleteFile, TheCheckFindsADamagedFile) {
  PutRow("MATERIAL TYPES", 1, {std::string("PIPE"), 1.0, 1.0, 0.0, 2.0, 2.0, 0.1, 0.1, 0.0, 0.0, 0.0});
  win.bvLCTbls.emplace_back();
  win.LCTitles.push_back("one");
  win.PrjNOfLC = 1;
  std::string message;
  ASSERT_EQ(CreatePLMF(win, env, target, false, true, true, false, true, message, 0), 0);
  std::ifstream in(platform::ToPath(target), std::ios::binary);
  const std::string good{std::istreambuf_iterator<char>(in), {}};
  auto damaged = [&](std::size_t at, std::int32_t value) {
    std::string bytes = good;
    std::memcpy(bytes.data() + at, &value, 4);
    std::ofstream(dir.file("bad.KRX"), std::ios::binary) << bytes;
    return CheckRecordFile(InDir("bad.KRX")).problems.size();
  };
  EXPECT_EQ(damaged(0, 0), 0u);  // record 1 plays no part
  std::int32_t nextFree = 0;
  std::memcpy(&nextFree, good.data() + 80, 4);
  EXPECT_GT(damaged(80, nextFree + 5), 0u);         // next free record past the end
  EXPECT_GT(damaged(160, nextFree + 20), 0u);       // load-case block outside the file
  EXPECT_GT(damaged(92, 7), 0u);                    // load-case count against the directory
}

}  // namespace
}  // namespace save_test
