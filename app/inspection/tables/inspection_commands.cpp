#include "inspection_commands.h"

#include "file_test.h"
#include "result_table_readers.h"
#include "table_flags.h"

#include "attachment_pictures.h"
#include "ladrixc/ladrixc.h"
#include "project_names.h"
#include "pelmora.h"
#include "prompter.h"
#include "standard_error.h"
#include "vb_rules.h"

#include <filesystem>

namespace InspectionCommands {

bool CalcInspectionOutResults(frmPelmora& win, InspectionCommandHost& host, bool isReport) {
  Prompter& prompter = win.prompter();
  try {
    if (!host.CheckInspectionTables(win)) {
      prompter.tell("Errors In The Data. BREVANTHOLE Report Generation Failed.", {}, PromptIcon::Critical);
      host.ShowCheckErrors(win);
      return false;
    }
    if (!host.ExportToPLM(win))
      prompter.tell("Critical error in creating data file for analysis. Report will be generated without using the "
                    "analysis engine.",
                    {}, PromptIcon::Critical);
    // New results make the report written before them stale.
    if (!isReport) win.Flags.HadLoadCalc = false;
    if (!host.SavePrj(win, isReport ? "Generating Report..." : "Generating Results...")) {
      // The save has told why; the tables on screen are those of the last results.
      prompter.tell("The inspection results were not generated: the project could not be saved.", {},
                    PromptIcon::Exclamation);
      return false;
    }
    const std::string path = host.ProjectFilePath(win);
    const std::filesystem::path user = platform::ToPath(host.UserAppDir()) / "", program = platform::ToPath(host.ProgramFolder()) / "";
    const std::int32_t created =
        createCLadrix(platform::ToPath(path).c_str(), user.c_str(), program.c_str(), "I", -1, 0, 0, 0, "I", 0);
    if (created != 0) {
      // A store another procedure holds (1) is left to it; a failed one goes.
      if (created < 0) DeleteObj();
      prompter.tell("The inspection results could not be read back from " + path + " (error " + VB::CStr(created) +
                        ").",
                    {}, PromptIcon::Exclamation);
      return false;
    }
    struct StoreOpen {
      ~StoreOpen() { DeleteObj(); }
    } store;
    ReadPlm();
    ReadTowerVertStrnesTbl(win);
    ReadTowerTwistTbl(win);
    ReadMesGuyTensTbl(win);
    ReadMesTurnGapTbl(win);
    SetUpAllFlags(win);
    return true;
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "CalcInspectionOutResults", CodeUnit::Form, "frmPelmora"));
    return false;
  }
}

void GenerateRapporta(frmPelmora& win, InspectionReportHost& host, const std::array<std::string, 6>& reportTitles,
                      std::array<std::int32_t, 6>& reportTableIds) {
  namespace fs = std::filesystem;
  Prompter& prompter = win.prompter();
  try {
    if (!host.CheckInspectionTables(win)) {
      prompter.tell("Errors In The Data. BREVANTHOLE Report Generation Failed.", {}, PromptIcon::Critical);
      host.ShowCheckErrors(win);
      return;
    }
    // Named after the escaped project name, as the library names the document it writes.
    const std::string workspace = host.WorkspaceFolder(win), name = MRegistry::EscapePrjName(win.prjName);
    const std::string document = platform::FromPath(platform::ToPath(workspace) / platform::ToPath(name + ".rtf"));
    const std::string pictures = platform::FromPath(platform::ToPath(workspace) / platform::ToPath(name + "_BRV_picplm"));

    std::error_code ec;
    const auto openDocument = [&] {
      if (fs::is_regular_file(platform::ToPath(document), ec)) host.OpenDocument(document, false);
    };
    if (win.Flags.HadLoadCalc && fs::is_regular_file(platform::ToPath(document), ec)) return host.OpenDocument(document, true);

    if (prompter.ask("Project data was changed. Do you wish to generate a new Inspection report?", PromptButtons::YesNo,
                     PromptIcon::Exclamation) != PromptAnswer::Yes)
      return openDocument();

    const bool usable = host.PicturesUsable();
    bool redraw = true;
    if (usable && fs::is_directory(platform::ToPath(pictures), ec)) {
      redraw = prompter.ask("Do you wish to regenerate new tower profile and plan views?", PromptButtons::YesNo,
                            PromptIcon::Exclamation) == PromptAnswer::Yes;
      if (redraw) fs::remove_all(platform::ToPath(pictures), ec);
    }
    if (redraw) host.RunOrlistan(win);

    std::unique_ptr<InspectionReport> report = host.NewReport();
    report->OrlistanImageFolderPath("");
    if (usable && fs::is_directory(platform::ToPath(pictures), ec)) {
      AttachmentPictures::ConvertBmpViewsToPng(pictures);
      report->OrlistanImageFolderPath(pictures);
    }
    host.PickReportPictures(win, pictures);
    // A report is never built on results that were not saved and read back.
    if (!CalcInspectionOutResults(win, host, true)) return;

    report->ProjectUnits(win.prjUnits);
    report->BRVProjectFilePath(host.ProjectFilePath(win));
    report->ReportFileName(name);
    report->WorkspaceDirectory(workspace);
    report->BrevantholeAppPath(host.ProgramFolder());
    report->isBalanceedTensions(win.chkBlnseTensn.Value == 1);
    GetINSTRepTblIDs(reportTitles, reportTableIds);
    std::array<std::int16_t, 6> printFlags{};
    win.GetInspectrepTbls(printFlags);
    for (std::size_t i = 0; i < 5; ++i)
      if (printFlags[i] != 0) report->AddTableIDtoReport(static_cast<std::int16_t>(reportTableIds[i]));
    // The library has shown why a document was not written; it is not current then.
    if (report->RunRapporta() == 0) win.Flags.HadLoadCalc = true;
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "GenerateRapporta", CodeUnit::Form, "frmPelmora"));
  }
}

void GetINSTRepTblIDs(const std::array<std::string, 6>& titles, std::array<std::int32_t, 6>& ids) {
  constexpr std::string_view kTitles[] = {"TOWER VERTICALITY AND STRAIGHTNESS", "TOWER TWIST", "MEASURED GUY TENSIONS",
                                          "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", "MEASURED TURNBUCKLE GAP"};
  for (std::size_t i = 0; i < titles.size(); ++i)
    for (std::size_t k = 0; k < std::size(kTitles); ++k)
      if (titles[i] == kTitles[k]) ids[i] = static_cast<std::int32_t>(k + 1);
}

}  // namespace InspectionCommands
