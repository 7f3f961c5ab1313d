#include "project_setup.h"

#include "file_test.h"

#include <filesystem>
#include <memory>

#include "import_file_scans.h"
#include "path_helpers.h"
#include "project_names.h"
#include "project_properties.h"
#include "standard_names.h"
#include "table_definitions.h"
#include "values_across_load_cases.h"
#include "vb_rules.h"
#include "workspace_files.h"
#include "workspace_paths.h"

namespace {

bool OneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return platform::FromPath(platform::ToPath(folder) / platform::ToPath(name));
}

// The last row of every load case's "WIND LOADING" takes the new value in the column where it
// holds the old one.
void ChangeWindLoading(frmPelmora& win, int column, const std::string& oldValue, const std::string& newValue) {
  for (std::int16_t n = 1; n <= win.PrjNOfLC; ++n) {
    LoadRecRows old(3, std::vector<std::string>(11, "$"));
    std::vector<std::string> values(11, "$");
    old[1][column - 1] = oldValue;
    values[column - 1] = newValue;
    ChangeLoadRec(win, n, "WIND LOADING", old, values, false, false);
  }
}

// The dialog into the window (its caption first), then the load cases brought in step with the
// terrain and the risk coefficient.
void WriteBack(dlgOpenNewPrj& dlg, frmPelmora& win, bool newProject, Prompter& prompter) {
  win.prjName = VB::Trim(dlg.txtPrjName.Text);
  WritePrjProperties(dlg, win, prompter);
  if (win.PrjPrevTerrain != win.PrjTerrain)
    ChangeWindLoading(win, 8, VB::CStr(win.PrjPrevTerrain + 1), VB::CStr(win.PrjTerrain + 1));
  if (win.PrjISRiskCoeff != win.prjPrevISRiskCoeff) {
    if (newProject) win.prjPrevISRiskCoeff = 1;
    ChangeWindLoading(win, 7, VB::CStr(win.prjPrevISRiskCoeff), VB::CStr(win.PrjISRiskCoeff));
  }
}

// False when the file to import could not be read: the window is then no project.
bool CreateProject(dlgOpenNewPrj& dlg, frmPelmora& win, const std::string& standard, const std::string& units,
                   ProjectSetupHost& host, const ProjectSetupSettings& settings, Prompter& prompter) {
  std::int16_t towerType = 0;
  for (int i = 0; i < 3; ++i)
    if (dlg.opTowerType[i].Value) towerType = std::int16_t(i + 1);
  win.PrjType = settings.EditionMode;
  win.prjStandard = standard;
  win.prjUnits = units;
  win.PrjTowerType = towerType;
  SetPrjHeaderNames(win);
  std::array<bool, 6> report{true, true, true, true, true, true};
  if (towerType > 1) report[2] = report[3] = report[4] = report[5] = false;
  host.SetInspectrepTbls(win, report);
  host.SetStandardFlag(win);

  std::string title = dlg.chbUseDatTitle.Value ? "" : VB::Trim(dlg.txtPrjTitle.Text);
  const std::string path = dlg.chbFromDat.Value ? VB::Trim(dlg.txtFileName.Text) : "";
  host.BeginBusy();
  GetTblInfoLst(win, standard, towerType, units);
  win.SetTblNames(standard, towerType, units);
  bool imported = false;
  // Set again only by a table file's categories line, which the dialog's boxes must not overwrite.
  win.PrjExpCateg.clear();
  const std::string kind = VB::UCase(mWorkspace::GetFileExtension(path));
  if (path.empty()) {
    if (standard == "H" || standard == "G") win.PrjOMFormat = 1;
  } else if (kind == ".DAT") {
    imported = host.LoadDATFile(win, path, title, standard, units);
  } else if (kind == ".ERI" || kind == ".TSG" || kind == ".TST") {
    // A failed import loads no older table file of that name and makes no empty project.
    const bool tsTower = kind != ".ERI";
    std::string tableFile;
    if (!(tsTower ? host.ReadTsTowerFile(path, tableFile) : host.ReadRisaFile(path, tableFile))) {
      host.EndBusy();
      return false;
    }
    // The table file is read in its own units (a TsTower one is metric, a RISA Tower one those of
    // its file), then converted to the project's.
    const std::string fileUnits = tsTower ? "M" : FindPrjUnitsERI(path);
    win.prjUnits = fileUnits;
    imported = host.LoadDATFile(win, tableFile, title, standard, fileUnits);
    if (!imported) {
      win.prjUnits = units;
    } else if (units != fileUnits) {
      host.ChangeUnits(win, units);
      host.CheckAllTbls(win, true, false, true, false);
    }
  }
  if (!path.empty()) {
    const std::string drawing = CommonFunctions::RemoveExtension(path) + ".OTN";
    if (General::FileExists(drawing)) {
      std::error_code error;
      std::filesystem::copy_file(platform::ToPath(drawing),
                                 platform::ToPath(InFolder(settings.CurWorkSpace, MRegistry::EscapePrjName(VB::Trim(dlg.txtPrjName.Text)) + ".OTN")),
                                 std::filesystem::copy_options::overwrite_existing, error);
    }
  }
  win.txtPrjTitle = VB::Trim(title).empty() ? "No Project Title" : title;
  if (path.empty() || !imported) {
    host.AddLoadCaseToPrj(win, 1, standard, towerType, units);
    host.LoadNewEmptyPrj(win);
  }
  const bool fileCategories = imported && !win.PrjExpCateg.empty();
  const std::string exposure = win.PrjExpCateg;
  const std::int16_t topography = win.PrjTopogCateg, structureClass = win.PrjStructureClass;
  WriteBack(dlg, win, true, prompter);
  if (fileCategories) {
    win.PrjExpCateg = exposure;
    win.PrjTopogCateg = topography;
    win.PrjStructureClass = structureClass;
  }
  win.FillTableList(win.PrjNOfLC);
  host.EndBusy();
  return true;
}

}  // namespace

void SetPrjHeaderNames(frmPelmora& win) {
  win.lblTwrType = General::GetTowerTypeName(win.PrjTowerType);
  win.lblStandard = General::GetStandardName(win.prjStandard);
}

void SetDialogVisibility(dlgOpenNewPrj& dlg, const std::string& standard, std::int16_t EditionMode, bool newProject) {
  const bool cableNetwork = EditionMode == 2;
  dlg.frmISParam.Visible = standard == "I";
  if (newProject && OneOf(standard, {"A", "I"})) dlg.opTowerType[2].Visible = false;
  if (!OneOf(standard, {"H", "G", "A1170"})) dlg.TabVisible[2] = false;
  if (cableNetwork) dlg.TabVisible[2] = dlg.TabVisible[3] = false;
  dlg.txtStandard.Text = General::GetStandardName(standard);
  dlg.chkKa.Visible = OneOf(standard, {"G", "H", "C12", "C18"});
  const bool importance = OneOf(standard, {"U", "C", "I", "C12", "C18", "A1170"});
  dlg.txtImporFact.Visible = dlg.txtImporFact.Enabled = dlg.lImpFact.Visible = importance;
  const bool support = OneOf(standard, {"U", "C12", "C18"}) && !cableNetwork;
  for (ControlState* control : {&dlg.lblSuppon, &dlg.lblElevBase, static_cast<ControlState*>(&dlg.txtElevBase)})
    control->Visible = support;
  dlg.cbSuppon.Visible = support;
  if (cableNetwork) {
    dlg.frFromDat.Visible = dlg.frmDAwind.Visible = dlg.frOldPrj.Visible = dlg.frTowerType.Visible = false;
    dlg.Orientation.txtFaces.Text.assign(1, '3');  // a literal here meets a false -Wrestrict of GCC 12
  }
}

bool RunPrjSetupDialog(bool newProject, frmPelmora*& win, ProjectSetupHost& host, ProjectSetupSettings& settings,
                       Prompter& prompter, CountyNotesWindow& notesWindow) {
  auto dlg = std::make_unique<dlgOpenNewPrj>(settings.ProgramDir, settings.EditionMode, settings.ConsiderKa08,
                                             prompter, notesWindow);
  dlg->Form_Load(settings.HelpPanelOn);
  dlg->txtWorkspace.Text = settings.CurWorkSpace;
  std::string standard;
  if (newProject) {
    win = nullptr;
    standard = settings.LastPrjStandard.empty() ? "G" : settings.LastPrjStandard;
    if (settings.EditionMode != 2) {
      dlgStandard choice;
      choice.Form_Load();
      if (const int option = OptionOfStandardCode(standard)) choice.Select(option);
      host.ShowStandardDialog(choice);
      if (choice.Tag != "1") return false;
      standard = StandardCodeOfOption(choice.Selected()).value_or(standard);
      settings.LastPrjStandard = standard;
    }
    dlg->Standard = standard;
  } else {
    FillPrjPropertiesDialog(*win, *dlg, prompter);
    standard = win->prjStandard;
    dlg->Standard = standard;
  }
  SetDialogVisibility(*dlg, standard, settings.EditionMode, newProject);
  if (newProject) {
    dlg->cbUnits.Select(settings.LastPrjUnits == "M" ? 1 : 0);
    dlg->Site.optTopoMethod_Click(1);
    dlg->Site.LoadTopoCateg(1);
    dlg->Site.cmbtopoCat222H.Select(0);
  } else {
    dlg->cbUnits.Select(win->prjUnits == "M" ? 1 : 0);
  }
  // An open project's values as the dialog shows them, to tell whether the user changed any.
  const std::vector<std::string> shown = newProject ? std::vector<std::string>() : PrjDialogValues(*dlg);
  host.ShowProjectDialog(*dlg);
  if (dlg->Tag != "1") return false;
  const std::string units = dlg->cbUnits.ListIndex == 0 ? "I" : "M";
  settings.LastPrjUnits = units;

  if (newProject) {
    win = &host.CreateProjectWindow();
    return CreateProject(*dlg, *win, standard, units, host, settings, prompter);
  }
  // An OK that changed nothing leaves the project as saved: the values written back are the ones
  // the dialog was given, in the form the write-back gives them.
  const bool changed = PrjDialogValues(*dlg) != shown;
  win->txtPrjTitle = VB::Trim(dlg->txtPrjTitle.Text);
  if (changed) {
    dlg->GetPrjFlags(*win);
    win->Flags.WasSaved = false;
  }
  const std::string newName = VB::Trim(dlg->txtPrjName.Text);
  if (newName != win->prjName) {
    mWorkspace::RenamePrjFile(prompter, win->prjName, settings.CurWorkSpace, newName, win->PrjType);
    if (VB::UCase(newName) != VB::UCase(win->prjName))
      mWorkspace::RenameAllPrjFiles(prompter, win->prjName, settings.CurWorkSpace, newName);
  }
  WriteBack(*dlg, *win, false, prompter);
  host.ChangeUnits(*win, units);
  return true;
}
