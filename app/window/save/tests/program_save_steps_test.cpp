// The program's save steps: a service that this build does not have fails the save with a
// message and leaves the file on disk as it was.
#include "save_fixture.h"

#include "program_save_steps.h"
#include "save_driver.h"

#include "ladrixc/ladrixc.h"

#include <filesystem>
#include <fstream>

namespace save_test {
namespace {

namespace fs = std::filesystem;

struct ProgramSteps : SaveWindow {
  save::ProgramSaveSteps steps;
  std::string target = InDir("Mast.KRX");
  save::SaveEnvironment env{.UserAppDir = refsText, .ProgramFolder = refsText, .wait = &wait, .steps = &steps};

  std::int16_t Save(std::int16_t genRep) {
    std::string message;
    return CreatePLMF(win, env, target, false, true, true, false, false, message, genRep);
  }
  static std::string Bytes(const std::string& file) {
    std::ifstream in(platform::ToPath(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ProgramSteps, MissingServicesFailTheSaveAndKeepTheFile) {
  struct Case {
    std::int16_t edition;
    std::int16_t genRep;
    const char* told;  // a part of the message
  };
  for (const Case& c : {Case{1, 1, "this program has no results run"}}) {
    SCOPED_TRACE(c.edition);
    catalogue = FixedCatalogue(c.edition);
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    std::ofstream(platform::ToPath(target), std::ios::binary | std::ios::trunc) << "saved before";
    const std::size_t before = prompter.texts().size();
    EXPECT_EQ(Save(c.genRep), -1);
    ASSERT_EQ(prompter.texts().size(), before + 1);
    EXPECT_NE(prompter.texts().back().find(c.told), std::string::npos) << prompter.texts().back();
    EXPECT_EQ(Bytes(target), "saved before");
    EXPECT_FALSE(fs::exists(platform::ToPath(target + ".saving")));
  }
}

TEST_F(ProgramSteps, InspectionSaveWithoutResultsSucceeds) {
  catalogue = FixedCatalogue(1);
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  ASSERT_EQ(Save(0), 0) << (prompter.texts().empty() ? "" : prompter.texts().back());
  EXPECT_TRUE(fs::exists(platform::ToPath(target)));
  EXPECT_TRUE(prompter.texts().empty());
}

// The program's results run: only an inspection save asking for results runs it, while the new
// file is still open, so that what it appends is in the file the save puts in place.
TEST_F(ProgramSteps, TheResultsRunHandedInAppendsToTheFileBeingSaved) {
  catalogue = FixedCatalogue(1);
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  int runs = 0;
  steps.SetResultsRun([&runs](frmPelmora&) {
    ++runs;
    EXPECT_EQ(WriteMesTurnGap("G1", 1, 2, 3, 4, 5, 6, 7, 8), 0);
  });
  ASSERT_EQ(Save(0), 0);
  EXPECT_EQ(runs, 0);
  ASSERT_EQ(Save(1), 0) << (prompter.texts().empty() ? "" : prompter.texts().back());
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(createCLadrix(platform::SystemText(target).c_str(), refs.text().c_str(), refs.text().c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  EXPECT_EQ(ReadPlm(), 0);
  EXPECT_EQ(MesTurnGapsSize(), 1);
  DeleteObj();
}

}  // namespace
}  // namespace save_test
