#include "inspection_commands.h"

#include "result_table_readers.h"
#include "table_flags.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "prompter.h"
#include "standard_error.h"
#include "vb_rules.h"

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
    if (!host.SavePrj(win, isReport ? "Generating Report..." : "Generating Results...")) {
      // The save has told why; the tables on screen are those of the last results.
      prompter.tell("The inspection results were not generated: the project could not be saved.", {},
                    PromptIcon::Exclamation);
      return false;
    }
    const std::string path = host.ProjectFilePath(win);
    const std::string user = host.UserAppDir() + "/", program = host.ProgramFolder() + "/";
    const std::int32_t created =
        createCLadrix(path.c_str(), user.c_str(), program.c_str(), "I", -1, 0, 0, 0, "I", 0);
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

void GetINSTRepTblIDs(const std::array<std::string, 6>& titles, std::array<std::int32_t, 6>& ids) {
  constexpr std::string_view kTitles[] = {"TOWER VERTICALITY AND STRAIGHTNESS", "TOWER TWIST", "MEASURED GUY TENSIONS",
                                          "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", "MEASURED TURNBUCKLE GAP"};
  for (std::size_t i = 0; i < titles.size(); ++i)
    for (std::size_t k = 0; k < std::size(kTitles); ++k)
      if (titles[i] == kTitles[k]) ids[i] = static_cast<std::int32_t>(k + 1);
}

}  // namespace InspectionCommands
