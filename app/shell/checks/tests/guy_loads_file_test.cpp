// The guy forces that the guyed pre-run reads reach the loading file that the self-supporting
// run's loads calculation writes through the project writer.
#include "guyed_pre_run.h"
#include "loads_run.h"

#include "guyed_record.h"
#include "run_fixture.h"

#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"
#include "refdb/database_builder.h"
#include "save_driver.h"
#include "writer_test_steps.h"

namespace {

// The project side with the program's loading-file writer.
struct WritingHost : Host {
  // Has to be filled in before a run, since CreatePLMF hands it to the writer with each call.
  save::SaveEnvironment env;
  std::vector<std::int32_t> results;
  std::int32_t CreatePLMF(frmPelmora& win, const std::string& path, const PlmWriteOptions& o) override {
    std::string message = o.ProgressMsg;
    // The leading :: is needed: inside this member the plain name would find the member itself,
    // not the writer.
    results.push_back(::CreatePLMF(win, env, path, o.ConverData, o.WriteComm, o.WriteError, o.SortData,
                                   o.ShowProgress, message, o.GenRep ? 1 : 0));
    return results.back();
  }
};

struct GuyLoadsInFile : RunFixture {
  ladrix_test::ReferenceFolder refs;
  save_test::NoOtherTables steps;
  WritingHost writer;
  // The fixture's own context with the writing host in front, so a run through it writes a real
  // loading file. It is built from writer and therefore comes after it.
  RunContext writing{writer, context, strip, run.Folders, prompter, wait};

  GuyLoadsInFile() {
    const std::string folder = platform::FromPath(refs.dir().path()) + "/";
    writer.env = {folder, folder, &wait, &steps};
    // The guy rows of the tests name this entry by type EHS and size 0.5, so both must match.
    const refdb::GuyEntry ehs{"EHS", 0.5f, 26.9f, 0.517f, 0.15f, 29000, 24000, 6.6e-6f};
    refs.write(refdb::guyFileName('I'), refdb::encodeGuyDatabase(std::span(&ehs, 1)));
    const hed::Entry tables[] = {
        save_test::WideTable(1, "GUY GEOMETRY", {2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}),
        save_test::WideTable(2, "EXTRA LOADINGS", {1, 2, 2, 2, 2, 2, 2, 2, 2}),
    };
    refs.write("PelmousI.hed", hed::encodeFile(hed::Variant::Input, tables));
    win.Flags.HadDataCheck = win.Flags.DataIsOk = true;
    win.Flags.HadLoadCalc = win.Flags.LoadCalcIsOk = true;
    // Two load cases, to pair with the two that guyed_record::Write puts in the record file.
    loadCase();
    loadCase();
    Install("mast");
    Install("Torvale");
    Install("pelmous");
  }

  // The concentrated loads of a load case in the written file.
  std::vector<std::array<float, 8>> Concentrated(std::int32_t n) {
    // Reads from the library's shared state, so it gives answers only between ReadPlm and
    // DeleteObj.
    std::vector<std::array<float, 8>> out;
    for (std::int32_t i = 0; i < ExtraLoadingCSize(n); ++i) {
      g_structures::ExtraLoading l{};
      EXPECT_EQ(ExtraLoadingCAt(n, i, &l), 0);
      std::array<float, 8> v{};
      std::copy(l.values, l.values + 8, v.begin());
      out.push_back(v);
    }
    return out;
  }
};

TEST_F(GuyLoadsInFile, TheTowerRunsLoadingFileCarriesTheGuyForcesOfEachLoadCase) {
  // The first two columns, elevation and azimuth, have to meet the record's guys: it stores
  // azimuths 0 and 120 on a tower standing at 15 degrees, which gives 15 and 135.
  table("GUY GEOMETRY", {{"100", "15", "EHS", "0.5", "1", "1", "40", "10"},
                         {"100", "135", "EHS", "0.5", "1", "1", "50", "130"}});
  const std::string prepared = (root.path() / "guyed.tvq").string();
  guyed_record::Write(prepared);
  // The record reaches the project's .TVQ name only when the scripted program runs, as if that
  // program had left it there.
  Script("copy " + prepared + "\t" + File(".TVQ") + "\nerrlog\nend\noutput\nELAPSED CPU TIME 1\nend\n");
  ASSERT_TRUE(General::RunAnalysis(win, writing, false)) << ::testing::PrintToString(Texts());
  ASSERT_EQ(writer.results, std::vector<std::int32_t>{0}) << ::testing::PrintToString(Texts());
  // Written once, after the guyed pre-run: the store is spent by that writing.
  EXPECT_EQ(win.GuyLoadingRecs.size(), 1u);

  const std::string plm = File(".PLM");
  ASSERT_EQ(createCLadrix(plm.c_str(), refs.text().c_str(), refs.text().c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(ReadPlm(), 0);
  // Each force is split by direction, and zero parts are left out. The guy at 15 has 3, 4 and
  // vertical 7: 3 goes to 180 together with the 7, and 4 goes to 270 with no vertical. The guy at
  // 135 has 0, 5 and 6, so its one row at 270 carries both 5 and 6. The values 40, 10 and 50, 130
  // come from columns 7 and 8 of the guy rows, and the force at 55 meets no guy and is dropped.
  EXPECT_EQ(Concentrated(1), (std::vector<std::array<float, 8>>{{100, 40, 10, 180, 3, 7, 0, 0},
                                                                {100, 40, 10, 270, 4, 0, 0, 0},
                                                                {100, 50, 130, 270, 5, 6, 0, 0}}));
  EXPECT_TRUE(Concentrated(2).empty());  // past its iterations limit
  // Releases what createCLadrix set up, so the next test's file is read into a fresh object.
  DeleteObj();
}

TEST_F(GuyLoadsInFile, ALaterLoadingFileHasNoGuyForcesLeft) {
  table("GUY GEOMETRY", {{"100", "15", "EHS", "0.5", "1", "1", "40", "10"}});
  const std::string prepared = (root.path() / "guyed.tvq").string();
  guyed_record::Write(prepared);
  Script("copy " + prepared + "\t" + File(".TVQ") + "\nerrlog\nend\noutput\nELAPSED CPU TIME 1\nend\n");
  ASSERT_TRUE(General::RunAnalysis(win, writing, false));
  // The new script copies no record and the second run calculates loads alone, so nothing fills
  // the store of guy forces again.
  Script("errlog\nend\noutput\nLOADS\nend\n");
  ASSERT_TRUE(General::RunLoadsCalculation(win, writing, false));
  ASSERT_EQ(writer.results, (std::vector<std::int32_t>{0, 0}));

  const std::string plm = File(".PLM");
  ASSERT_EQ(createCLadrix(plm.c_str(), refs.text().c_str(), refs.text().c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(ReadPlm(), 0);
  // The guy table is unchanged and load case 1 had forces in the first writing, so the empty list
  // shows that they are written once and not repeated.
  EXPECT_TRUE(Concentrated(1).empty());
  DeleteObj();
}

}  // namespace
