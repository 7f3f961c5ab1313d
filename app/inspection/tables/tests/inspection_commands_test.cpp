// The inspection results command on a project opened from its file, with the program around it
// recorded: the check, the export and the save with results, and the stored result tables read
// back into the window.
#include "inspection_fixture.h"

#include "inspection_commands.h"

namespace {

using namespace inspection_test;

struct ResultsCommand : InspectionFile, InspectionCommandHost {
  bool checks = true, exports = true, saves = true, fileThere = true;
  std::vector<std::string> calls;

  bool CheckInspectionTables(frmPelmora&) override {
    calls.push_back("check");
    return checks;
  }
  void ShowCheckErrors(frmPelmora&) override { calls.push_back("errors"); }
  bool ExportToPLM(frmPelmora&) override {
    calls.push_back("export");
    return exports;
  }
  // A save with results leaves a file whose TOWER TWIST holds one level at 120.
  bool SavePrj(frmPelmora&, std::string_view message) override {
    calls.push_back(std::string(message));
    if (!saves) return false;
    Write(1, [] { ASSERT_EQ(WriteTowerTwist(120, 2, 3, -99999, -99999), 0); });
    return true;
  }
  std::string ProjectFilePath(const frmPelmora&) override { return fileThere ? path : dir.file("gone.krx"); }
  std::string UserAppDir() const override { return refs.text(); }
  std::string ProgramFolder() const override { return refs.text(); }

  void Open() {
    Write(1, [] {});
    OpenInspection();
  }
};

TEST_F(ResultsCommand, SavesWithResultsAndReadsTheTablesBack) {
  Open();
  ASSERT_TRUE(InspectionCommands::CalcInspectionOutResults(*win, *this, false));
  EXPECT_EQ(calls, (std::vector<std::string>{"check", "export", "Generating Results..."}));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  EXPECT_EQ(Sheet("TOWER TWIST").text(1, 1), "120.00");
  // The store goes with the command: a new one can be made.
  EXPECT_EQ(createCLadrix(path.c_str(), refs.text().c_str(), refs.text().c_str(), "I", -1, 0, 0, 0, "I", 0), 0);
  DeleteObj();
}

TEST_F(ResultsCommand, AFailedStepIsToldAndTheTablesStay) {
  struct Case {
    const char* what;
    bool checks, exports, saves, fileThere;
    bool done;
    std::vector<std::string> calls;
    const char* told;  // the first message
  };
  const Case cases[] = {
      {"data errors", false, true, true, true, false, {"check", "errors"},
       "Errors In The Data. BREVANTHOLE Report Generation Failed."},
      {"no loading file", true, false, true, true, true, {"check", "export", "Generating Report..."},
       "Critical error in creating data file for analysis. Report will be generated without using the analysis "
       "engine."},
      {"no save", true, true, false, true, false, {"check", "export", "Generating Report..."},
       "The inspection results were not generated: the project could not be saved."},
      {"no file", true, true, true, false, false, {"check", "export", "Generating Report..."},
       "The inspection results could not be read back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    checks = c.checks, exports = c.exports, saves = c.saves, fileThere = c.fileThere;
    calls.clear();
    const std::size_t told = prompter.texts().size();
    EXPECT_EQ(InspectionCommands::CalcInspectionOutResults(*win, *this, true), c.done);
    EXPECT_EQ(calls, c.calls);
    ASSERT_GT(prompter.texts().size(), told);
    EXPECT_EQ(prompter.texts()[told].substr(0, std::string_view(c.told).size()), c.told);
    const bool readBack = c.done;
    EXPECT_EQ(Sheet("TOWER TWIST").text(1, 1), readBack ? "120.00" : "") << "read back only after a save";
  }
}

TEST(ReportTableIds, EachTitleOfTheListTakesItsId) {
  const std::array<std::string, 6> titles{"MEASURED TURNBUCKLE GAP", "TOWER TWIST", "TOWER TWIST",
                                          "tower twist", "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", ""};
  std::array<std::int32_t, 6> ids{9, 9, 9, 9, 9, 9};
  InspectionCommands::GetINSTRepTblIDs(titles, ids);
  EXPECT_EQ(ids, (std::array<std::int32_t, 6>{5, 2, 2, 9, 4, 9}));
}

}  // namespace
