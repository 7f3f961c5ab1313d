/*
 * Runs the whole export of a project to a TsTower file: it settles the path, prepares metric
 * copies of the workbooks, splits the mast geometry into sections, lets a fixed list of writers
 * build the text in memory and then puts that text in place. The writers share one source and one
 * text, and each is trapped on its own, so one failure costs its section and not the export. The
 * outcome reaches the user through the prompter, not through the return value.
 */
#include "tstower_export.h"

#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "pelmora.h"
#include "project_names.h"
#include "sections_table.h"
#include "tstower_writers.h"
#include "unit_conversion.h"

#include <array>
#include <filesystem>

namespace modExportToTsTower {
namespace {

constexpr std::string_view kModule = "modExportToTsTower";

// The order here is the order of the sections in the file. The name beside each function is what
// the user reads when that writer fails, so it must change with the function.
constexpr std::array kWriters{TsTowerWriter{"ExportTowerType", &ExportTowerType},
                              TsTowerWriter{"ExportProjData", &ExportProjData},
                              TsTowerWriter{"ExportTowerData", &ExportTowerData},
                              TsTowerWriter{"ExportSectionData", &ExportSectionData},
                              TsTowerWriter{"ExportPanelData", &ExportPanelData},
                              TsTowerWriter{"ExportMemberData", &ExportMemberData},
                              TsTowerWriter{"ExportGuyData", &ExportGuyData},
                              TsTowerWriter{"ExportGuyDetailsData", &ExportGuyDetailsData},
                              TsTowerWriter{"ExportMastRestraintsData", &ExportMastRestraintsData},
                              TsTowerWriter{"ExportTorsionResistorData", &ExportTorsionResistorData},
                              TsTowerWriter{"ExportProjectControlData", &ExportProjectControlData},
                              TsTowerWriter{"ExportUserDefinedData", &ExportUserDefinedData},
                              TsTowerWriter{"ExportDesignStandardData", &ExportDesignStandardData},
                              TsTowerWriter{"ExportAntennaData", &ExportAntennaData},
                              TsTowerWriter{"ExportTxLineData", &ExportTxLineData},
                              TsTowerWriter{"ExportLadderData", &ExportLadderData},
                              TsTowerWriter{"ExportPointLoadData", &ExportPointLoadData}};

// The separator goes in only once something has been joined: "a", "b" with ", " gives "a, b", and
// an empty list gives an empty string.
std::string JoinedTexts(const std::vector<std::string>& texts, std::string_view separator) {
  std::string joined;
  for (const std::string& t : texts) joined += (joined.empty() ? "" : std::string(separator)) + t;
  return joined;
}

}  // namespace

std::span<const TsTowerWriter> TsTowerWriters() { return kWriters; }

std::string TsTowerFilePath(const std::string& workspace, const frmPelmora& win) {
  const char* ext = win.PrjTowerType == 1 ? ".tsg" : win.PrjTowerType == 2 ? ".tst" : nullptr;
  if (ext == nullptr) return {};
  return platform::FromPath(platform::ToPath(workspace) / platform::ToPath(MRegistry::EscapePrjName(win.prjName) + ext));
}

// Preparation has a fixed order: copy, convert to metric, split into sections, write. The path is
// settled before the wait dialog opens, so an unsupported tower type returns without showing it.
std::int16_t ExportToTsTower(const frmPelmora& win, const std::vector<Workbook>& loadCases, TsTowerExportRun& run) {
  const std::string path = TsTowerFilePath(run.workspace, win);
  if (path.empty()) {
    run.prompter.tell("Only guyed masts and lattice towers can be exported to TsTower.", {}, PromptIcon::Exclamation);
    return 0;
  }
  run.wait.show();
  run.wait.setMessage("Exporting to TsTower input format.");
  run.wait.setSecondRowVisible(true);
  run.wait.setBarVisible(false);
  run.wait.refresh();
  // The work runs inside a lambda so that the dialog is unloaded below even when the work ends
  // early. Both folders are made canonical before they are compared, so two spellings of the same
  // folder match, while a name that leads into another folder is refused.
  Trapped(run.prompter, "ExportToTsTower", kModule, [&] {
    const std::filesystem::path target = platform::ToPath(path);
    // Only into the workspace itself: never the current folder for a workspace not set.
    if (run.workspace.empty() ||
        std::filesystem::weakly_canonical(target.parent_path()) != std::filesystem::weakly_canonical(platform::ToPath(run.workspace)))
      throw std::runtime_error("Path/File access error");
    // Conversion and splitting both rewrite the workbook, so they work on this copy; win is const
    // and keeps its own units.
    Workbook book = win.bvGenTbls.Copy();
    std::vector<Workbook> cases;
    // Bounded by both counts: with 3 load cases in the project and 2 workbooks passed in, 2 are
    // copied.
    for (std::int16_t i = 0; i < win.PrjNOfLC && i < static_cast<std::int16_t>(loadCases.size()); ++i)
      cases.push_back(loadCases[i].Copy());
    // Converted before the sections are made, so the sections and all writers see metric values
    // only.
    if (win.prjUnits == "I") {
      ConvDataInWB(win, book, "I", "M", true);
      for (Workbook& lc : cases) ConvDataInWB(win, lc, "I", "M", true);
    }
    if (CreateMastGeomSect(book, run.prompter) < 0) {
      run.prompter.tell("Can't sub-divide tower geometry to sections.");
      // Leaves only the lambda: no file has been written, and the wait dialog is still unloaded.
      return;
    }
    BreakMastGeomToSect(book, run.prompter);
    // Fresh for each export and passed by pointer, so all writers of this run work on the same
    // object and nothing carries over to the next run.
    WalkedPanels walked;
    const TsTowerSource source{win, book, cases, run.folders, &walked};
    TsTowerText out;
    std::vector<std::string> failed;
    // A writer that throws is reported at once and its name kept for the closing message. Whatever
    // it had already appended stays in the text, and the next writer continues after it.
    for (const TsTowerWriter& writer : kWriters) {
      try {
        writer.write(source, out);
      } catch (const std::exception& e) {
        ShowStandardError(run.prompter, e, writer.name, CodeUnit::Module, kModule);
        failed.emplace_back(writer.name);
      }
    }
    // Beside the file first, so a failure never leaves half a file in its place.
    if (!platform::ReplaceFileBytes(target, out.text)) throw std::runtime_error("Path/File access error");
    // Warnings are told only after the file is in place; if replacing it fails, the exception
    // skips them and the closing message.
    if (!out.warnings.empty()) run.prompter.tell(JoinedTexts(out.warnings, "\r\n"), {}, PromptIcon::Exclamation);
    if (failed.empty()) {
      run.prompter.tell("The TORVALEER project was succesfully exported.\r\n" + platform::FromPath(target));
    } else {
      run.prompter.tell("The TsTower file " + platform::FromPath(target.filename()) +
                            " is incomplete: these sections failed: " + JoinedTexts(failed, ", ") + ".",
                        {}, PromptIcon::Exclamation);
    }
    if (run.showFolder) run.showFolder(platform::FromPath(target.parent_path()));

  });
  run.wait.unload();
  return 0;
}

}  // namespace modExportToTsTower
