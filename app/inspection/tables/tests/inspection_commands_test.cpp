// The inspection results and report commands on a project opened from its file, with the
// program around them recorded: the check, the export and the save with results, the stored
// result tables read back into the window, the tower views and the report library's calls.
#include "inspection_fixture.h"

#include "file_test.h"
#include "inspection_commands.h"
#include "project_names.h"

#include <FreeImage.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace inspection_test;

// The fixture is its own host: tests pass *this to the commands, which call back into the
// overrides below. Each override notes its call and gives the answer set in the fields, so a test
// can compare the whole order of work with one list.
struct ResultsCommand : InspectionFile, InspectionReportHost {
  // All true is the run in which nothing fails; a test lowers just the answers it is about.
  bool checks = true, exports = true, saves = true, fileThere = true;
  std::int16_t reportAnswer = 0;
  // Host calls and report library calls are kept apart, so each list can be compared whole.
  std::vector<std::string> calls, reportCalls, opened;
  std::vector<bool> openedCurrent;

  // The report library's calls, each as "member value".
  struct RecordedReport : InspectionReport {
    // A reference to the fixture's list, because the command owns the report object and the test
    // reads the calls after the command has returned.
    std::vector<std::string>& calls;
    std::int16_t answer;
    RecordedReport(std::vector<std::string>& c, std::int16_t a) : calls(c), answer(a) {}
    // An empty value still leaves the blank after the member, so the run is recorded as
    // "RunRapporta " and an empty folder as "OrlistanImageFolderPath ".
    void put(std::string_view member, std::string_view value) { calls.push_back(std::string(member) + " " + std::string(value)); }
    void OrlistanImageFolderPath(std::string_view v) override { put("OrlistanImageFolderPath", v); }
    void ProjectUnits(std::string_view v) override { put("ProjectUnits", v); }
    void BRVProjectFilePath(std::string_view v) override { put("BRVProjectFilePath", v); }
    void ReportFileName(std::string_view v) override { put("ReportFileName", v); }
    void WorkspaceDirectory(std::string_view v) override { put("WorkspaceDirectory", v); }
    void BrevantholeAppPath(std::string_view v) override { put("BrevantholeAppPath", v); }
    void isBalanceedTensions(bool v) override { put("isBalanceedTensions", v ? "True" : "False"); }
    void AddTableIDtoReport(std::int16_t id) override { put("AddTableIDtoReport", std::to_string(id)); }
    std::int16_t RunRapporta() override {
      put("RunRapporta", "");
      return answer;
    }
  };

  std::string WorkspaceFolder(const frmPelmora&) override { return platform::FromPath(dir.path()); }
  bool PicturesUsable() override { return true; }
  // Only recorded: no BMP file is made, so pictures exist in a test only when the test writes
  // them.
  void RunOrlistan(frmPelmora&) override { calls.push_back("draw"); }
  void PickReportPictures(frmPelmora&, const std::string& folder) override { calls.push_back("pick " + folder); }
  void OpenDocument(const std::string& file, bool current) override {
    opened.push_back(file);
    openedCurrent.push_back(current);
  }
  std::unique_ptr<InspectionReport> NewReport() override {
    // The answer is copied here, so reportAnswer has to be set before the command runs.
    return std::make_unique<RecordedReport>(reportCalls, reportAnswer);
  }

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
    // The progress message itself is the entry, which lets the expected lists tell a results run
    // from a report run.
    calls.push_back(std::string(message));
    // Returning before the write leaves the file without the new row, as a failed save would.
    if (!saves) return false;
    // The two -99999 are the missing-value marker, which the result readers show as a blank. The
    // assertion sits in a lambda because ASSERT_EQ needs a function returning void.
    Write(1, [] { ASSERT_EQ(WriteTowerTwist(120, 2, 3, -99999, -99999), 0); });
    return true;
  }
  // The save still writes to the real path; only the reading back is sent to a name that does not
  // exist.
  std::string ProjectFilePath(const frmPelmora&) override { return fileThere ? path : dir.file("gone.krx"); }
  std::string UserAppDir() const override { return refs.text(); }
  std::string ProgramFolder() const override { return refs.text(); }

  // The file is written with no result rows, so text in the TOWER TWIST sheet afterwards can only
  // come from a read back.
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
  EXPECT_EQ(
      createCLadrix(platform::ToPath(path).c_str(), refs.text().c_str(), refs.text().c_str(), "I", -1, 0, 0, 0, "I", 0),
      0);
  // This store was made by the test, not by the command, so the test has to delete it.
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
  // A failed export is the one failure that does not stop the command: it is told, the save still
  // follows and the answer is true. The other three end in false.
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
    // Reopening empties the sheet again, so a row read back in one case cannot satisfy the next.
    Open();
    checks = c.checks, exports = c.exports, saves = c.saves, fileThere = c.fileThere;
    calls.clear();
    // Messages pile up over the cases, so the count taken here is the index of this case's first
    // message.
    const std::size_t told = prompter.texts().size();
    EXPECT_EQ(InspectionCommands::CalcInspectionOutResults(*win, *this, true), c.done);
    EXPECT_EQ(calls, c.calls);
    // Stops here when nothing was told, since the next line would index past the end.
    ASSERT_GT(prompter.texts().size(), told);
    // Only the beginning is compared, so a message may go on with further detail.
    EXPECT_EQ(prompter.texts()[told].substr(0, std::string_view(c.told).size()), c.told);
    const bool readBack = c.done;
    EXPECT_EQ(Sheet("TOWER TWIST").text(1, 1), readBack ? "120.00" : "") << "read back only after a save";
  }
}

struct ReportCommand : ResultsCommand {
  // The first two titles take the ids 2 and 5; the empty ones leave their ids at 0.
  std::array<std::string, 6> titles{"TOWER TWIST", "MEASURED TURNBUCKLE GAP", "", "", "", ""};
  std::array<std::int32_t, 6> ids{};

  // Builds the names the command is expected to use in the workspace folder: ".rtf" gives the
  // document and "_BRV_picplm" the picture folder. It reads the project name from the window, so
  // Open has to come first.
  std::string Named(std::string_view suffix) {
    return (dir.path() / (MRegistry::EscapePrjName(win->prjName) + std::string(suffix))).string();
  }
  void Generate() { InspectionCommands::GenerateRapporta(*win, *this, titles, ids); }
  static void WriteText(const std::string& file, std::string_view text) { std::ofstream(platform::ToPath(file)) << text; }
  // The picture has 8 bits per pixel, so a 24-bit PNG read later proves a conversion and not a
  // copy.
  static void WriteBmp(const std::string& file, int width) {
    FIBITMAP* dib = FreeImage_Allocate(width, 3, 8);
    ASSERT_TRUE(FreeImage_Save(FIF_BMP, dib, file.c_str(), 0));
    FreeImage_Unload(dib);
  }
};

TEST_F(ReportCommand, DataErrorsStopBeforeAnythingIsSaved) {
  Open();
  checks = false;
  Generate();
  EXPECT_EQ(calls, (std::vector<std::string>{"check", "errors"}));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Errors In The Data. BREVANTHOLE Report Generation Failed."});
  EXPECT_TRUE(reportCalls.empty());
  EXPECT_TRUE(opened.empty());
}

TEST_F(ReportCommand, ACurrentReportOpensAtOnceAndNoToTheQuestionOpensWhatThereIs) {
  const std::string question = "Project data was changed. Do you wish to generate a new Inspection report?";
  struct Case {
    const char* what;
    bool current, documentThere;
    bool asked, opens;
  };
  // The question is skipped only when the report is current and its document exists. After No, a
  // document opens exactly when there is one.
  const Case cases[] = {
      {"first report, No", false, false, true, false},
      {"changed data, No", false, true, true, true},
      {"current report", true, true, false, true},
      {"current but deleted, No", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    calls.clear(), opened.clear(), openedCurrent.clear();
    // Removes the document an earlier case left in the same folder; otherwise "current but
    // deleted" would find one.
    std::filesystem::remove(Named(".rtf"));
    if (c.documentThere) WriteText(Named(".rtf"), "{\\rtf1}");
    win->Flags.HadLoadCalc = c.current;
    const std::size_t told = prompter.texts().size();
    // Queued only where the question is expected, so no answer is left over for a later case.
    if (c.asked) prompter.answerQuestion(PromptAnswer::No);
    Generate();
    const std::vector<std::string> texts = prompter.texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(told), texts.end()),
              c.asked ? std::vector<std::string>{question} : std::vector<std::string>{});
    // The data check comes before the question, so even a report that is simply reopened has been
    // checked.
    EXPECT_EQ(calls, std::vector<std::string>{"check"}) << "nothing drawn, picked or saved";
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{Named(".rtf")} : std::vector<std::string>{});
    // After No the document is the one written before the change, not one current with the project.
    EXPECT_EQ(openedCurrent, c.opens ? std::vector<bool>{!c.asked} : std::vector<bool>{});
    EXPECT_TRUE(reportCalls.empty());
  }
}

// New results make the report written before them stale: the next report command asks again
// instead of reopening the old document.
TEST_F(ReportCommand, AResultsRunMakesTheReportStale) {
  Open();
  WriteText(Named(".rtf"), "{\\rtf1}");
  win->Flags.HadLoadCalc = true;
  // Run directly and not through the report command, so the flag is lowered by the results run
  // itself.
  ASSERT_TRUE(InspectionCommands::CalcInspectionOutResults(*win, *this, false));
  EXPECT_FALSE(win->Flags.HadLoadCalc);
  calls.clear();
  prompter.answerQuestion(PromptAnswer::No);
  Generate();
  EXPECT_EQ(prompter.texts().back(), "Project data was changed. Do you wish to generate a new Inspection report?");
  EXPECT_EQ(opened, std::vector<std::string>{Named(".rtf")}) << "No opens what there is";
}

TEST_F(ReportCommand, KeptViewsAreConvertedAndTheReportIsGivenItsValuesAndTables) {
  // 0 is a written document and -1 a failed one; everything but the final flag must come out the
  // same.
  for (const std::int16_t answer : {std::int16_t{0}, std::int16_t{-1}}) {
    SCOPED_TRACE(answer);
    Open();
    calls.clear(), reportCalls.clear(), opened.clear();
    reportAnswer = answer;
    win->Flags.HadLoadCalc = false;
    win->chkBlnseTensn.Value = 1;
    // Any value but 0 selects a table: flag 1 holds 3 and adds id 5, the id of the second title.
    win->SetInspectrepTbls({0, 3, 0, 0, 0, 1});
    namespace fs = std::filesystem;
    const std::string pictures = Named("_BRV_picplm");
    // The second pass would otherwise find the files converted in the first.
    fs::remove_all(pictures);
    // A folder whose name ends in .bmp, which must be neither converted nor deleted.
    fs::create_directories(fs::path(pictures) / "old.bmp");
    // The capital extension checks that pictures are found whatever the case of their ending.
    WriteBmp(pictures + "/Profile.BMP", 7);
    WriteText(pictures + "/Profile.png", "left from an earlier run");
    // Holds no bitmap, yet it is expected to be gone afterwards like the converted one.
    WriteText(pictures + "/notes.bmp", "not a picture");
    // Answers are taken in order: Yes to a new report, then No to redrawing the views.
    prompter.answerQuestion(PromptAnswer::Yes);
    prompter.answerQuestion(PromptAnswer::No);
    Generate();

    // The second "check" belongs to the results run, which checks again after the pictures were
    // picked.
    EXPECT_EQ(calls, (std::vector<std::string>{"check", "pick " + pictures, "check", "export", "Generating Report..."}))
        << "views kept: the drawing program is not run";
    EXPECT_FALSE(fs::exists(pictures + "/Profile.BMP"));
    EXPECT_FALSE(fs::exists(pictures + "/notes.bmp"));
    EXPECT_TRUE(fs::is_directory(pictures + "/old.bmp"));
    FIBITMAP* png = FreeImage_Load(FIF_PNG, (pictures + "/Profile.png").c_str(), 0);
    ASSERT_NE(png, nullptr) << "the old file is replaced by the conversion";
    EXPECT_EQ(FreeImage_GetWidth(png), 7u);
    EXPECT_EQ(FreeImage_GetBPP(png), 24u);
    FreeImage_Unload(png);

    // The picture folder is given twice, first empty and then with its path, and the tables come
    // after all the values, just before the run.
    EXPECT_EQ(reportCalls, (std::vector<std::string>{"OrlistanImageFolderPath ", "OrlistanImageFolderPath " + pictures,
                                                     "ProjectUnits " + win->prjUnits, "BRVProjectFilePath " + path,
                                                     "ReportFileName " + MRegistry::EscapePrjName(win->prjName),
                                                     "WorkspaceDirectory " + platform::FromPath(dir.path()),
                                                     "BrevantholeAppPath " + refs.text(), "isBalanceedTensions True",
                                                     "AddTableIDtoReport 5", "RunRapporta "}))
        << "flag 5 has no table to add";
    EXPECT_EQ(win->Flags.HadLoadCalc, answer == 0) << "current only once a document was written";
    EXPECT_TRUE(opened.empty()) << "the library opens what it writes";
  }
}

TEST_F(ReportCommand, WithoutPrintFlagsOrAFolderTheViewsAreDrawnAndNoTableIsAdded) {
  Open();
  win->SetInspectrepTbls({});
  std::filesystem::remove_all(Named("_BRV_picplm"));
  // One answer is enough, because without a picture folder there is no question about keeping the
  // views.
  prompter.answerQuestion(PromptAnswer::Yes);
  Generate();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[1], "draw") << "no folder: drawn without asking";
  ASSERT_FALSE(reportCalls.empty());
  EXPECT_EQ(reportCalls.back(), "RunRapporta ");
  // rfind from position 0 matches only at the start, so a result other than 0 means that the call
  // is not an added table.
  for (const std::string& call : reportCalls) EXPECT_NE(call.rfind("AddTableIDtoReport", 0), 0u) << call;
  EXPECT_EQ(reportCalls.front(), "OrlistanImageFolderPath ");
  EXPECT_EQ(std::count(reportCalls.begin(), reportCalls.end(), "OrlistanImageFolderPath "), 1);
  EXPECT_EQ(prompter.unusedAnswers(), 0u);
}

TEST(ReportTableIds, EachTitleOfTheListTakesItsId) {
  const std::array<std::string, 6> titles{"MEASURED TURNBUCKLE GAP", "TOWER TWIST", "TOWER TWIST",
                                          "tower twist", "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", ""};
  // 9 is the id of none of these titles, so a 9 left afterwards shows an entry that was not
  // touched.
  std::array<std::int32_t, 6> ids{9, 9, 9, 9, 9, 9};
  InspectionCommands::GetINSTRepTblIDs(titles, ids);
  // A repeated title gets its id each time, while "tower twist" in small letters and the empty
  // title keep their 9.
  EXPECT_EQ(ids, (std::array<std::int32_t, 6>{5, 2, 2, 9, 4, 9}));
}

}  // namespace
