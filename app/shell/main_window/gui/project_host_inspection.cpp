// The project host's inspection commands: the results run that an inspection save hands to the
// program, the inspection report document, Generate Guy Geometry and Populate Data.
#include "project_host.h"

#include "drawing_runs.h"
#include "error_display.h"
#include "file_test.h"
#include "graph_files.h"
#include "guy_geometry_calculated.h"
#include "guy_geometry_command.h"
#include "guyed_analysis.h"
#include "inspection_check.h"
#include "inspection_commands.h"
#include "load_inputs_views.h"
#include "project_names.h"
#include "pulse_chart.h"
#include "pulse_parameters.h"
#include "painter_surface.h"
#include "pelmora_view.h"
#include "populate_data.h"
#include "path_helpers.h"
#include "pic_view_view.h"
#include "program_export_host.h"
#include "rapporta_report.h"
#include "report_document.h"
#include "results_run.h"

namespace {

// Generate Guy Geometry through the program: the save in place, the project file in its
// workspace, the folders, and the table built once the inspection tables pass their check.
class ProgramGuyGeomServices final : public GuyGeomServices {
public:
  // All members are references, to the run of one command among others. The object is made inside
  // that run and must end with it.
  ProgramGuyGeomServices(ProjectHost& host, RunContext& run, modOutputReport::InspectionResults& results,
                         const std::array<std::string, 6>& reportTitles)
      : host_(host), run_(run), results_(results), reportTitles_(reportTitles) {}

  // The last argument is false, where the save of ProgramInspectionCommands passes true to store
  // the results as well.
  bool SavePrj(frmPelmora& win) override { return host_.SavePrj(win, 1, "", false); }
  std::string ProjectFilePath(const frmPelmora& win) override {
    // A project without a file path gives an empty string, so callers have to test for that.
    return PrjFilePath(win, host_.Saving(), win.prjName).value_or(std::string());
  }
  std::string UserAppDir() const override { return run_.Folders.UserAppDir; }
  std::string ProgramFolder() const override { return run_.Folders.ProgramDir; }
  void GenerateGuyGeomCalcTbl(frmPelmora& win, std::vector<TblInfo>&) override {
    // The guy database is declared before the services that refer to it and lives until the table
    // is generated. The second parameter of this method is not used: the results come from
    // results_.
    modOutputReport::ReferenceGuyDatabase database({UserAppDir(), ProgramFolder()});
    modOutputReport::GuyGeometryServices services{
        database,
        [this](frmPelmora& w) {
          // The guy tables are what the command computes: they are left out of the check.
          if (INST_CheckAllTbls(w, run_.Check, reportTitles_, true, true, false)) return true;
          // The errors are shown before false is returned, so the user sees in the strip why no
          // table was built.
          DisplayErrors(w, kShowCheckErrors, run_.Strip, run_.Folders.UserAppDir, run_.Check.EditionDir);
          return false;
        },
        [this, &win](TreeNode& node) { host_.ClickNodeExtern(win, node); }};
    // results_ is the host's own inspectionResults_, the same object that
    // GenerateInspectionResults works on. What is computed here thus remains after this command
    // ends.
    modOutputReport::GenerateGuyGeomCalcTbl(win, results_, services);
  }

private:
  ProjectHost& host_;
  RunContext& run_;
  modOutputReport::InspectionResults& results_;
  const std::array<std::string, 6>& reportTitles_;
};

// The results and report commands through the program: the inspection check with every table,
// the loading file for the analysis, the save with results, the drawing program, the attachments
// window over the report's pictures and the report document library.
class ProgramInspectionCommands final : public InspectionReportHost {
public:
  ProgramInspectionCommands(ProjectHost& host, RunContext& run, const std::array<std::string, 6>& reportTitles,
                            QWidget& owner, Prompter& prompter)
      : host_(host), run_(run), reportTitles_(reportTitles), owner_(owner), prompter_(prompter) {}

  bool CheckInspectionTables(frmPelmora& win) override {
    // The last flag is true here, so the guy tables are checked too; Generate Guy Geometry passes
    // false, since it is about to compute them.
    return INST_CheckAllTbls(win, run_.Check, reportTitles_, true, true, true);
  }
  void ShowCheckErrors(frmPelmora& win) override {
    DisplayErrors(win, kShowCheckErrors, run_.Strip, run_.Folders.UserAppDir, run_.Check.EditionDir);
  }
  bool ExportToPLM(frmPelmora& win) override {
    ProgramExportHost exports(host_, [this](frmPelmora& w) { ShowCheckErrors(w); });
    // The loading file goes to the project's own folder, not to the current workspace that the
    // menu's export prefers, so the analysis finds it beside the project.
    return ::ExportToPLM(win, {exports, run_.Prompt, PrjFolder(win, host_.Saving())}, false);
  }
  bool SavePrj(frmPelmora& win, std::string_view progressMsg) override { return host_.SavePrj(win, 1, progressMsg, true); }
  std::string ProjectFilePath(const frmPelmora& win) override {
    return PrjFilePath(win, host_.Saving(), win.prjName).value_or(std::string());
  }
  std::string UserAppDir() const override { return run_.Folders.UserAppDir; }
  std::string ProgramFolder() const override { return run_.Folders.ProgramDir; }

  std::string WorkspaceFolder(const frmPelmora& win) override { return PrjFolder(win, host_.Saving()); }
  bool PicturesUsable() override { return GraphFiles::FreeImageAvailable(); }
  void RunOrlistan(frmPelmora& win) override {
    DrawingContext drawing{run_, host_};
    General::RunOrlistan(win, drawing, true);
  }
  void PickReportPictures(frmPelmora& win, const std::string& pictureFolder) override {
    // The picture folder gets a trailing slash because PicPath is used as a prefix, while the list
    // of files is read from the plain folder name at the moment of the call.
    RunPicView(&owner_, prompter_, platform::ToPath(run_.Folders.ProgramDir),
               {.PicPath = pictureFolder + "/", .WorkSpacePath = PrjFolder(win, host_.Saving()),
                .ProjectName = win.prjName, .AllPics = General::GetFolderFileList(pictureFolder), .IsOrlistan = true,
                .IsCategoryShow = false});
  }
  // An older document the user chose to see is opened without a word on it.
  void OpenDocument(const std::string& path, bool current) override {
    if (current)
      HandOverReport(prompter_, host_.DocumentOpener, path, false);
    else
      host_.DocumentOpener(path);
  }
  std::unique_ptr<InspectionReport> NewReport() override {
    // The callback holds this object by pointer, so the report must not be kept after the commands
    // object is gone.
    return std::make_unique<RapportaReport>(
        prompter_, [this](const std::string& path) { HandOverReport(prompter_, host_.DocumentOpener, path, true); });
  }

private:
  ProjectHost& host_;
  RunContext& run_;
  const std::array<std::string, 6>& reportTitles_;
  QWidget& owner_;
  Prompter& prompter_;
};

}  // namespace

bool ProjectHost::CalcInspectionOutResults(frmPelmora& win, bool isReport) {
  // Set only inside the run. If runFor never reaches the body, for instance because the run cannot
  // be prepared, the caller gets false.
  bool done = false;
  runFor(win, [this, isReport, &done](frmPelmora& w, RunContext& run) {
    ProgramInspectionCommands commands(*this, run, main_.env.InspRepTblTitles, view_, prompter_);
    done = InspectionCommands::CalcInspectionOutResults(w, commands, isReport);
    // The window is refreshed whether or not the calculation succeeded, as tables may have changed
    // before it stopped.
    refreshWindow(w);
    return done;
  });
  return done;
}

void ProjectHost::GenerateRapporta(frmPelmora& win) {
  runFor(win, [this](frmPelmora& w, RunContext& run) {
    // The commands object is built for this run alone. The titles go in twice: to the object for
    // the table check and to the call for the document, both from the same settings.
    ProgramInspectionCommands commands(*this, run, main_.env.InspRepTblTitles, view_, prompter_);
    InspectionCommands::GenerateRapporta(w, commands, main_.env.InspRepTblTitles, main_.env.InspRepTblIDs);
    refreshWindow(w);
    return true;
  });
}

void ProjectHost::GeneratePulseResults(frmPelmora& win) {
  runFor(win, [this](frmPelmora& w, RunContext& run) {
    // Both programs, before the parameters are asked: in this edition the loads flag tells of the
    // report, so the runs' own look-up would pass over a missing analysis program.
    if (!General::AnalysisProgramsFound(w, run, true)) return false;
    dlgPulseInputPrm dlg;
    // The defaults are loaded before the view is built, so that it opens with them. The view's own
    // block ends before the analysis starts, while dlg stays to answer whether the user confirmed.
    dlg.Form_Load();
    {
      dlgPulseInputPrmView dialog(dlg, &view_);
      dialog.exec();
    }
    // A cancelled dialog ends the run before any analysis has started, with the tables as they
    // were.
    if (!dlg.Confirmed()) return false;
    ProgramGuyedAnalysis analysis(run);
    modOutputReport::AnalysedGuyRun guyRun{w, analysis, prompter_, main_.ProgramDir, main_.UserAppDir};
    modOutputReport::ReferenceGuyDatabase database({main_.UserAppDir, main_.ProgramDir});
    // The services only tie together the objects declared above, so these must stay declared
    // before it and alive until the chart is done.
    modOutputReport::PulseChartServices services{guyRun, database, Wait(),
                                                 [this, &w](TreeNode& node) { ClickNodeExtern(w, node); }};
    // The pulse parameters are read here, after the confirmation, so that they are the values the
    // user accepted. They are passed as lowest and highest temperature, step and number of
    // vibrations.
    modOutputReport::calcGuyPulseSwindData(services, {PulseMinTemp, PulseMaxTemp, PulseTempInc, PulseNumVibr});
    refreshWindow(w);
    return true;
  });
}

void ProjectHost::GenerateInspectionResults(frmPelmora& win) {
  runFor(win, [this](frmPelmora& w, RunContext& run) {
    ProgramGuyedAnalysis analysis(run);
    modOutputReport::ReferenceGuyDatabase database({main_.UserAppDir, main_.ProgramDir});
    // The graphs' page: 12000 x 15000 twips at 15 twips a pixel.
    PainterSurface picture(QSize(800, 1000), 12000, 15000);
    // The picture surface is shared by the whole run and belongs to this call. The last entry lets
    // the run redraw the window itself while it works.
    modOutputReport::ResultsRunServices services{database,         analysis,
                                                 picture,          main_.ProgramDir,
                                                 main_.UserAppDir, PrjFolder(w, saving_),
                                                 [this, &w] {
                                                   if (frmPelmoraView* v = View(w)) v->Refresh();
                                                 }};
    // The results are kept in a member of the host, not in a local, so they are still there for
    // later commands. No refreshWindow follows: redrawing is left to the callback above.
    modOutputReport::GenerateInspectionResults(w, inspectionResults_, services);
    return true;
  });
}

void ProjectHost::addInspectionCommands(MainWindowServices& services) {
  auto& commands = services.ProjectCommands;
  // Through withRun the command gets a prepared run, and the services object built on it ends with
  // the click.
  commands["mnuToolGuyGeom"] = withRun([this](frmPelmora& win, RunContext& run) {
    ProgramGuyGeomServices guyGeometry(*this, run, inspectionResults_, main_.env.InspRepTblTitles);
    GenGuyGeom(win, guyGeometry);
    refreshWindow(win);
  });
  // The menu asks for the results alone, hence false; the success value is dropped, as the user
  // has already been told of errors during the run.
  commands["CalcInspectionOutResults"] = [this](frmPelmora& win) { CalcInspectionOutResults(win, false); };
  commands["GeneratePulseResults"] = [this](frmPelmora& win) { GeneratePulseResults(win); };
  commands["mnuInspRepDoc"] = [this](frmPelmora& win) { GenerateRapporta(win); };
  // Both items share one body and differ in the flag only: false adds to the data present, true
  // replaces it. The flag is copied into the closure, as the loop variable does not last.
  for (const auto& [item, replace] : {std::pair{"mnuPopulateAdd", false}, std::pair{"mnuPopulateReplace", true}})
    commands[item] = [this, replace = replace](frmPelmora& win) {
      TableCommandHost* tables = TableCommands(win);
      // Populating writes through the window's table commands, so without them nothing is changed
      // and no refresh is needed.
      if (!tables) return;
      modOutputReport::ReferenceGuyDatabase database({main_.UserAppDir, main_.ProgramDir});
      FormulaSheet::PopulateServices populate{database, Wait(), *tables};
      FormulaSheet::PopulateData(win, replace, populate);
      refreshWindow(win);
    };
}
