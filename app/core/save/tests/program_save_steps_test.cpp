// The program's save steps: a service that this build does not have fails the save with a
// message and leaves the file on disk as it was.
#include "save_fixture.h"

#include "program_save_steps.h"
#include "save_driver.h"

#include <filesystem>
#include <fstream>

namespace save_test {
namespace {

namespace fs = std::filesystem;

// Runs the whole save driver with the program's own steps, not test doubles, against a file in the
// temporary folder.
struct ProgramSteps : SaveWindow {
  save::ProgramSaveSteps steps;
  std::string target = dir.file("Mast.KRX");
  // The environment keeps the addresses of the fixture's members, so it must not outlive the
  // fixture.
  save::SaveEnvironment env{.UserAppDir = refs.text(), .ProgramFolder = refs.text(), .wait = &wait, .steps = &steps};

  std::int16_t Save(std::int16_t genRep) {
    std::string message;
    return CreatePLMF(win, env, target, false, true, true, false, false, message, genRep);
  }
  // Binary mode keeps line ends untranslated, so the comparison is byte for byte.
  static std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ProgramSteps, MissingServicesFailTheSaveAndKeepTheFile) {
  struct Case {
    std::int16_t edition;
    std::int16_t genRep;
    const char* told;  // a part of the message
  };
  for (const Case& c : {Case{1, 1, "inspection formulas are not in this build"}}) {
    SCOPED_TRACE(c.edition);
    catalogue = FixedCatalogue(c.edition);
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    // Gives the target known contents, so that a partial or early overwrite would be noticed.
    std::ofstream(target, std::ios::binary | std::ios::trunc) << "saved before";
    const std::size_t before = prompter.texts().size();
    EXPECT_EQ(Save(c.genRep), -1);
    // Exactly one more message: the failure must be neither silent nor told twice.
    ASSERT_EQ(prompter.texts().size(), before + 1);
    EXPECT_NE(prompter.texts().back().find(c.told), std::string::npos) << prompter.texts().back();
    EXPECT_EQ(Bytes(target), "saved before");
    // No half-written working file may stay beside the target.
    EXPECT_FALSE(fs::exists(target + ".saving"));
  }
}

// Same edition, standard and tower type as the failing case, but with genRep 0, so the results
// step that throws is not needed and the save goes through.
TEST_F(ProgramSteps, InspectionSaveWithoutResultsSucceeds) {
  catalogue = FixedCatalogue(1);
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  ASSERT_EQ(Save(0), 0) << (prompter.texts().empty() ? "" : prompter.texts().back());
  EXPECT_TRUE(fs::exists(target));
  EXPECT_TRUE(prompter.texts().empty());
}

}  // namespace
}  // namespace save_test
