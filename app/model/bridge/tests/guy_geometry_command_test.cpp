/*
 * Runs GenGuyGeom on real project files and the real library store, with saving, paths and the
 * table build supplied by Services, which counts the calls. The good path is save, open the file,
 * build while it is open, close it. The second test then sets up a refused save, a missing file, a
 * damaged file and a store already in use, and compares prompts, build count and store state. The
 * store is reached through free functions and outlives a fixture, so none may stay open after a
 * test.
 */
#include "guy_geometry_command.h"

#include "file_test.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"
#include "ladrixc/ladrixc.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The subsystems around the command, as the test sets them.
struct Services : GuyGeomServices {
  bool saves = true;
  std::string path, folder;
  int saved = 0, built = 0;
  bool storeOpenWhileBuilding = false;
  bool SavePrj(frmPelmora&) override {
    ++saved;
    return saves;
  }
  std::string ProjectFilePath(const frmPelmora&) override { return path; }
  std::string UserAppDir() const override { return folder; }
  std::string ProgramFolder() const override { return folder; }
  void GenerateGuyGeomCalcTbl(frmPelmora&, std::vector<TblInfo>&) override {
    ++built;
    // The code is -1000 when no store is open, so another value here means the command builds
    // before it closes the file.
    storeOpenWhileBuilding = GetConstructorReturnCode() != -1000;
  }
};

struct Command : ::testing::Test {
  // DeleteObj gives 0 for each store it closes and -1000 when none is left. The loop also cleans
  // up after an ASSERT that ended a test early.
  void TearDown() override {
    while (DeleteObj() == 0) {
    }
  }
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Services services;
  void SetUp() override {
    services.folder = platform::FromPath(refs.dir().path());
    services.path = platform::FromPath(dir.path() / "P.KRX");
  }
};

TEST_F(Command, BuildsFromTheSavedFileAndClosesIt) {
  ASSERT_EQ(createCLadrix(platform::SystemText(services.path).c_str(), refs.text().c_str(), refs.text().c_str(), "I", 0, 1, 1, 1, "I", 0), 0);
  // The file stays on disk; a store left open here would make the command answer that the library
  // is in use.
  ASSERT_EQ(DeleteObj(), 0);
  GenGuyGeom(win, services);
  EXPECT_EQ(services.saved, 1);
  EXPECT_EQ(services.built, 1);
  EXPECT_TRUE(services.storeOpenWhileBuilding);
  EXPECT_EQ(DeleteObj(), -1000);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Command, FailuresAreTold) {
  // Not saved: nothing more.
  services.saves = false;
  GenGuyGeom(win, services);
  EXPECT_EQ(services.built, 0);
  EXPECT_TRUE(prompter.prompts().empty());

  // A file the library cannot open.
  services.saves = true;
  services.path = platform::FromPath(dir.path() / "missing.KRX");
  GenGuyGeom(win, services);
  EXPECT_EQ(services.built, 0);
  EXPECT_EQ(DeleteObj(), -1000);
  // The prompter keeps earlier texts, so the count grows from 1 to 3 through this test.
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "Can't open the project file " + services.path +
                                     " (error -1). The guy geometry can't be generated.");

  // A file that opens but whose tables do not read: records overwritten.
  services.path = platform::FromPath(dir.path() / "broken.KRX");
  ASSERT_EQ(createCLadrix(platform::SystemText(services.path).c_str(), refs.text().c_str(), refs.text().c_str(), "I", 0, 1, 1, 1, "I", 0), 0);
  ASSERT_EQ(DeleteObj(), 0);
  {
    // Opening for input and output keeps the other bytes. Forty bytes from each of 240, 400 and
    // 728 are overwritten, and the block's end closes the stream before the command reads the
    // file.
    std::fstream f(platform::ToPath(services.path), std::ios::in | std::ios::out | std::ios::binary);
    for (long at : {80L * 3, 80L * 5, 80L * 9 + 8}) {
      f.seekp(at);
      for (int i = 0; i < 40; ++i) f.put(char(0xFF));
    }
  }
  GenGuyGeom(win, services);
  EXPECT_EQ(services.built, 0);
  EXPECT_EQ(DeleteObj(), -1000);
  ASSERT_EQ(prompter.texts().size(), 2u);
  EXPECT_EQ(prompter.texts()[1], "Can't read the project file " + services.path +
                                     " (error -1). The guy geometry can't be generated.");

  // A store another procedure holds stays.
  ASSERT_EQ(createCLadrix("", refs.text().c_str(), refs.text().c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  GenGuyGeom(win, services);
  EXPECT_EQ(services.built, 0);
  // A 0 shows that the test's own store was still open after the refusal.
  EXPECT_EQ(DeleteObj(), 0);
  ASSERT_EQ(prompter.texts().size(), 3u);
  EXPECT_EQ(prompter.texts()[2], "The loading-file library is in use. The guy geometry can't be generated now.");
}

}  // namespace
