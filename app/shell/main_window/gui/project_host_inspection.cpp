// The project host's inspection commands: the results run that an inspection save hands to the
// program, Generate Guy Geometry and Populate Data.
#include "project_host.h"

#include "error_display.h"
#include "guy_geometry_calculated.h"
#include "guy_geometry_command.h"
#include "guyed_analysis.h"
#include "inspection_check.h"
#include "painter_surface.h"
#include "pelmora_view.h"
#include "populate_data.h"
#include "results_run.h"

namespace {

// Generate Guy Geometry through the program: the save in place, the project file in its
// workspace, the folders, and the table built once the inspection tables pass their check.
class ProgramGuyGeomServices final : public GuyGeomServices {
public:
  ProgramGuyGeomServices(ProjectHost& host, RunContext& run, modOutputReport::InspectionResults& results,
                         const std::array<std::string, 6>& reportTitles)
      : host_(host), run_(run), results_(results), reportTitles_(reportTitles) {}

  bool SavePrj(frmPelmora& win) override { return host_.SavePrj(win, 1, "", false); }
  std::string ProjectFilePath(const frmPelmora& win) override {
    return PrjFilePath(win, host_.Saving(), win.prjName).value_or(std::string());
  }
  std::string UserAppDir() const override { return run_.Folders.UserAppDir; }
  std::string ProgramFolder() const override { return run_.Folders.ProgramDir; }
  void GenerateGuyGeomCalcTbl(frmPelmora& win, std::vector<TblInfo>&) override {
    modOutputReport::ReferenceGuyDatabase database({UserAppDir(), ProgramFolder()});
    modOutputReport::GuyGeometryServices services{
        database,
        [this](frmPelmora& w) {
          // The guy tables are what the command computes: they are left out of the check.
          if (INST_CheckAllTbls(w, run_.Check, reportTitles_, true, true, false)) return true;
          DisplayErrors(w, kShowCheckErrors, run_.Strip, run_.Folders.UserAppDir, run_.Check.EditionDir);
          return false;
        },
        [this, &win](TreeNode& node) { host_.ClickNodeExtern(win, node); }};
    modOutputReport::GenerateGuyGeomCalcTbl(win, results_, services);
  }

private:
  ProjectHost& host_;
  RunContext& run_;
  modOutputReport::InspectionResults& results_;
  const std::array<std::string, 6>& reportTitles_;
};

}  // namespace

void ProjectHost::GenerateInspectionResults(frmPelmora& win) {
  runFor(win, [this](frmPelmora& w, RunContext& run) {
    ProgramGuyedAnalysis analysis(run);
    modOutputReport::ReferenceGuyDatabase database({main_.UserAppDir, main_.ProgramDir});
    // The graphs' page: 12000 x 15000 twips at 15 twips a pixel.
    PainterSurface picture(QSize(800, 1000), 12000, 15000);
    modOutputReport::ResultsRunServices services{database,         analysis,
                                                 picture,          main_.ProgramDir,
                                                 main_.UserAppDir, PrjFolder(w, saving_),
                                                 [this, &w] {
                                                   if (frmPelmoraView* v = View(w)) v->Refresh();
                                                 }};
    modOutputReport::GenerateInspectionResults(w, inspectionResults_, services);
    return true;
  });
}

void ProjectHost::addInspectionCommands(MainWindowServices& services) {
  auto& commands = services.ProjectCommands;
  commands["mnuToolGuyGeom"] = withRun([this](frmPelmora& win, RunContext& run) {
    ProgramGuyGeomServices guyGeometry(*this, run, inspectionResults_, main_.env.InspRepTblTitles);
    GenGuyGeom(win, guyGeometry);
    refreshWindow(win);
  });
  for (const auto& [item, replace] : {std::pair{"mnuPopulateAdd", false}, std::pair{"mnuPopulateReplace", true}})
    commands[item] = [this, replace = replace](frmPelmora& win) {
      TableCommandHost* tables = TableCommands(win);
      if (!tables) return;
      modOutputReport::ReferenceGuyDatabase database({main_.UserAppDir, main_.ProgramDir});
      FormulaSheet::PopulateServices populate{database, Wait(), *tables};
      FormulaSheet::PopulateData(win, replace, populate);
      refreshWindow(win);
    };
}
