#include "drawing_runs.h"

#include "data_check.h"
#include "editions.h"
#include "error_display.h"
#include "error_report.h"
#include "error_strip.h"
#include "file_system.h"
#include "file_test.h"
#include "hand_over_files.h"
#include "path_helpers.h"
#include "pelmora.h"
#include "program_runner.h"
#include "project_names.h"
#include "vb_rules.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::pair<DrawingCommand, std::string_view>, 3> kDrawingPrograms{{
    {DrawingCommand::DrawTower, "Orlistan"},
    {DrawingCommand::DrawResults, "Pemberal"},
    {DrawingCommand::PictureReport, "Fotrel"},
}};

// Tower types whose results are not in the guyed-mast record file.
constexpr std::array<std::pair<std::int16_t, std::string_view>, 1> kResultsRecords{{{2, ".MST"}}};
constexpr std::string_view kGuyedRecord = ".TVQ";

std::string FirstLine(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The waited run's screen: the main window in front of the drawing program for as long as the wait
// lasts, also when the start fails, and the wait dialog in front of it. The main window goes first:
// changing its place afterwards would cover the dialog.
class DrawingWait {
public:
  DrawingWait(dlgWait& wait, MainWindowOrder& order) : wait_(wait), order_(order) {
    order_.SetMainWindowTopmost(true);
    wait_.show();
    wait_.setMessage("Generating Tower Profile and Plan Views.");
    wait_.setSecondRowVisible(true);
    wait_.setBarVisible(false);
    wait_.refresh();
  }
  ~DrawingWait() {
    wait_.unload();
    order_.SetMainWindowTopmost(false);
  }
  DrawingWait(const DrawingWait&) = delete;
  DrawingWait& operator=(const DrawingWait&) = delete;

private:
  dlgWait& wait_;
  MainWindowOrder& order_;
};

}  // namespace

std::string_view DrawingProgramOf(DrawingCommand command) {
  for (const auto& [c, program] : kDrawingPrograms)
    if (c == command) return program;
  return {};
}

std::string_view ResultsRecordExtension(std::int16_t towerType) {
  for (const auto& [type, extension] : kResultsRecords)
    if (type == towerType) return extension;
  return kGuyedRecord;
}

std::vector<std::string> DrawingArguments(const std::string& file, bool wait) {
  // The companion keeps the drawn file's own (escaped) name: an unescaped name could point into
  // another folder.
  const fs::path elv = platform::ToPath(file).replace_extension(".ELV");
  std::error_code ec;
  return {file, wait ? "TRUE" : "FALSE", fs::is_regular_file(elv, ec) ? FirstLine(elv) : std::string()};
}

namespace General {

void RunDrawingProgram(DrawingContext& context, std::string_view programName, const std::string& file, bool wait) {
  RunContext& run = context.Run;
  try {
    if (!General::FileExists(file)) return;
    const std::string program = RequireProgramFile(run.Folders.ProgramDir, programName, 53);
    const std::vector<std::string> args = DrawingArguments(file, wait);
    if (!wait) {
      StartProgram(program, args);
      return;
    }
    DrawingWait screen(run.Wait, context.MainWindow);
    // A drawing still running after the limit is left to finish on its own.
    StartAndWaitAtMost(program, args, platform::FromPath(platform::ToPath(program).parent_path()), context.WaitLimit);
  } catch (const std::exception& e) {
    run.Prompt.tell(ErrorOf(e).description(), {}, PromptIcon::Critical);
  }
}

void RunOrlistan(frmPelmora& win, DrawingContext& context, bool wait) {
  RunContext& run = context.Run;
  try {
    const std::string_view program = DrawingProgramOf(DrawingCommand::DrawTower);
    switch (win.catalogue().EditionMode()) {
      case kGuyedMastEdition:
        RunDrawingProgram(context, program, ProjectRunFile(win, ".PLM"), wait);
        break;
      case kInspectionEdition:
        if (const std::string file = CreateInsDrawFile(win, run, wait); !file.empty())
          RunDrawingProgram(context, program, file, wait);
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    ShowStandardError(run.Prompt, e, "RunOrlistan", CodeUnit::Module, "General");
  }
}

void RunPemberal(frmPelmora& win, DrawingContext& context) {
  const std::string_view program = DrawingProgramOf(DrawingCommand::DrawResults);
  std::string file;
  try {
    file = ProjectRunFile(win, ResultsRecordExtension(win.PrjTowerType));
  } catch (const std::exception& e) {
    context.Run.Prompt.tell(ErrorOf(e).description(), {}, PromptIcon::Critical);
    return;
  }
  RunDrawingProgram(context, program, file, false);
}

std::string CreateInsDrawFile(frmPelmora& win, RunContext& run, bool quiet) {
  try {
    if (!quiet) run.Strip.SetStripVisible(false);
    if (win.catalogue().EditionMode() != kInspectionEdition) return {};
    if (!CheckAllTbls(win, run.Check, true, true, false, false)) {
      if (!quiet) DisplayErrors(win, kShowCheckErrors, run.Strip, run.Folders.UserAppDir, run.Check.EditionDir);
      return {};
    }
    const std::string file = ProjectRunFile(win, "_BRV.PLM");
    const fs::path path = platform::ToPath(file);
    if (fs::exists(path)) fs::remove(path);
    run.Host.SavePrj(win, 1);
    // The writer has told its failure; no drawing is offered of a file that is not there.
    if (run.Host.CreatePLMF(win, file, PlmWriteOptions{}) != 0) return {};
    const fs::path otn = platform::ToPath(ProjectRunFile(win, ".otn"));
    if (fs::exists(otn))
      fs::copy_file(otn, platform::ToPath(ProjectRunFile(win, "_BRV.otn")), fs::copy_options::overwrite_existing);
    return file;
  } catch (const std::exception& e) {
    ShowStandardError(run.Prompt, e, "CreateInsDrawFile", CodeUnit::Module, "General");
    return {};
  }
}

void RunFotrel(frmPelmora& win, RunContext& run) {
  try {
    const std::string program =
        RequireProgramFile(run.Folders.ProgramDir, DrawingProgramOf(DrawingCommand::PictureReport), 53);
    const std::string fileName = MRegistry::PrjFileName(run.Prompt, win.prjName, win.catalogue().EditionMode());
    const std::string projectFile = platform::FromPath(platform::ToPath(win.PrjWorkspace) / platform::ToPath(fileName));

    run.Host.SavePrj(win, 1);
    std::vector<std::string> args;
    if (General::FileExists(projectFile))
      args.push_back(win.PrjWorkspace + ";" + win.prjName + ";" + fileName + ";" + VB::Trim(win.txtPrjTitle));
    StartProgram(program, args);
  } catch (const std::exception& e) {
    ShowStandardError(run.Prompt, e, "RunFotrel", CodeUnit::Module, "General");
  }
}

}  // namespace General
