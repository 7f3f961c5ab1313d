/*
 * Holds the state and rules of the project dialog, for new projects and for existing ones.
 * Form_Load fills the lists and defaults, Form_Activate adapts the form to the mode and the
 * standard, and the click handlers keep dependent boxes, labels and flags in step. OKButton_Click
 * checks the input and closes the dialog only when all of it passes. Tag carries the outcome: "0"
 * from loading on, "1" after OK, "-1" after an unload. Handlers are detached where code sets a
 * control and the user's reaction must not run.
 */
#include "new_project_dialog.h"

#include "file_test.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "error_report.h"
#include "import_file_scans.h"
#include "key_filter.h"
#include "key_filter_ascii.h"
#include "path_helpers.h"
#include "project_names.h"
#include "project_properties.h"
#include "run_state.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "workspace_files.h"
#include "workspace_paths.h"

namespace {

void fill(DropDownList& list, std::initializer_list<const char*> items, int selected) {
  list.Clear();
  for (const char* item : items) list.AddItem(item);
  list.Select(selected);
}

// Gives the current day as counted in UTC, in the form 2024-03-07.
std::string today() {
  const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day ymd{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
  return text;
}

}  // namespace

// Compares the units by first letter, so "Metric" and "M" count as the same and return the value
// unchanged, as does a unit that is empty after cleaning. The direction depends on the whole
// target: just "M", in either case, converts feet to metres. 100 from "I" to "M" gives 30.48, and
// 10 from "M" to "I" gives 32.81, rounded to two places.
double ConvertLength(double value, std::string_view from, std::string_view to) {
  const std::string a = FileFunctions::CleanString(std::string(from), false);
  const std::string b = FileFunctions::CleanString(std::string(to), false);
  if (a.empty() || b.empty() || VB::UCase(a.substr(0, 1)) == VB::UCase(b.substr(0, 1))) return value;
  return VB::Round(value * (VB::UCase(b) == "M" ? 0.3048 : 3.2808), 2);
}

// Site works on this dialog's own units box, standard box and flags, not on copies. The program
// folder is copied into programDir_ before the parameter is moved into Site; members are
// initialised in declaration order, so programDir_ has to be declared ahead of Site.
dlgOpenNewPrj::dlgOpenNewPrj(std::string programDir, std::int16_t EditionMode, bool& ConsiderKa08,
                             Prompter& prompter, CountyNotesWindow& notesWindow)
    : programDir_(programDir), editionMode_(EditionMode), considerKa08_(ConsiderKa08), prompter_(prompter),
      Site(std::move(programDir), cbUnits, txtStandard, PrjFlags, prompter, notesWindow) {
  txtWorkspace.Locked = true;
  txtWorkspace.BackColor = SystemColour::ButtonFace;
  for (auto* box : {&txtStandard, &txtTwrType}) box->Locked = true;
  frOldPrj.Visible = frmAusParam.Visible = false;
  txtNumOfIts.Enabled = false;
  chkKa.Click = [this] { chkKa_Click(); };
  chbLargeDsp.Click = [this] { chbLargeDsp_Click(); };
  chbFromDat.Click = [this] { chbFromDat_Click(); };
  chbUseDatTitle.Click = [this] { chbUseDatTitle_Click(); };
  cbUnits.Click = [this] { cbUnits_Click(); };
  cbSuppon.Click = [this] { cbSuppon_Click(); };
  cbSupport.Click = [this] { cbSupport_Click(); };
  cbAusSupportOn.Click = [this] { cbAusSupportOn_Click(); };
}

void dlgOpenNewPrj::Form_Load(bool HelpPanelOn) {
  Tag = "0";
  // CurUnits stays empty until Form_Activate. A units click before that refreshes site values and
  // labels but converts no height.
  CurUnits.clear();
  // Set by code: the setting stays as it is.
  chkKa.Click = nullptr;
  chkKa.Value = considerKa08_;
  chkKa.Click = [this] { chkKa_Click(); };
  KaClicked = false;
  txtDesignTemp.Visible = true;

  cbUnits.Click = nullptr;  // the units click belongs to the user; the labels follow below
  fill(cbUnits, {"Imperial", "Metric"}, 0);
  cbUnits.Click = [this] { cbUnits_Click(); };
  fill(cbRelibility, {"1 - 50 years", "2 - 5 years", "3 - 25 years", "4 - 100 years"}, 0);
  fill(cbTerrain, {"1", "2", "3", "4"}, 0);
  fill(cbWindZ, {"1 - 33 m/s", "2 - 39 m/s", "3 - 44 m/s", "4 - 47 m/s", "5 - 50 m/s", "6 - 55 m/s"}, 0);
  Site.cbTopoCateg.Clear();
  for (const char* item : {"1 - No Abrupt Changes ", "2 - Escarpment", "3 - Hill", "4 - Ridge",
                           "5 - Site Specific Investigation"})
    Site.cbTopoCateg.AddItem(item);
  Site.LoadTopoCateg(2);
  Site.cmbtopoCat222H.Select(0);
  fill(cmbAusRegion, {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "B", "C", "D", "W"}, 0);
  fill(cmbAusTopoCat, {"1 - No Abrupt Changes ", "2 - Escarpment", "3 - Hill", "4 - Ridge"}, 0);
  fill(cmbAusTerrain, {"1", "2", "3", "4"}, 0);
  txtAusMlee.Text = "1";
  txtAusE.Text = "0";
  fill(cbExpCateg, {"B", "C", "D"}, 1);
  fill(Site.cbStrClass, {"I", "II", "III", "IV"}, 1);
  for (DropDownList* list : {&cbSuppon, &cbSupport, &cbAusSupportOn}) fill(*list, {"Ground", "Roof", "Other Structure"}, 0);

  // Both dates start as today with the second option chosen; changing a date moves its pair to the
  // first option.
  dtpDateBuilt = dtpDateModif = today();
  selectOption(rbtnDateBuilt, 1);
  selectOption(rbtnDateLastMod, 1);

  Site.FillStateList();
  Site.FillCountySiteValues();
  SetUnitLabels();
  setImportCaption();
  EnableFromDatCtrls();
  Site.LoadCountryList();
  EnableIterationCtrls();
  EnableCtrls();
  UpdateOKEnabled();
  SetDefaultCoefs();

  SSSetTab = 0;
  cmdHelp.Visible = HelpPanelOn;
}

// Only a new project may be named here; for an existing one the name box is locked and greyed.
void dlgOpenNewPrj::Form_Activate() {
  Visible = true;
  if (NewProjectMode()) {
    txtPrjName.Locked = false;
    txtPrjName.BackColor = SystemColour::Window;
  } else {
    txtPrjName.Locked = true;
    txtPrjName.BackColor = SysColour(0x00)  /* scroll-bar grey */;
  }
  Orientation.Activate();
  // Takes the units as they stand when the form appears. This is the starting point from which
  // cbUnits_Click converts.
  CurUnits = cbUnits.Text() == "Metric" ? "M" : "I";
  Site.EnableTopoFeature();
  // The "A1170" standard has its own frame of parameters, which takes the place of three general
  // ones.
  const bool aus = Standard == "A1170";
  frmAusParam.Visible = aus;
  frLocation0.Visible = !aus;
  Frame5.Visible = !aus;
  Frame3.Visible = !aus;
}

// Accepts a number from minimum to maximum, both included. A blank box is refused separately,
// because Val reads it as 0 and 0 would pass a range of 0 to 1. On failure the dialog turns to tab
// 2 with the text of the box selected, ready for retyping.
bool dlgOpenNewPrj::CheckValueRange(DialogTextBox& box, float minimum, float maximum) {
  const std::string text = VB::Trim(box.Text);
  const float value = float(VB::Val(box.Text));  // compared in single precision, as the limits are
  if (!text.empty() && value >= minimum && value <= maximum) return true;
  SSSetTab = 2;
  Focused = &box;
  box.SelStart = 0;
  box.SelLength = int(VB::RTrim(box.Text).size());
  prompter_.tell("The value is wrong.Input the value between " + VB::CStr(minimum) + " and " + VB::CStr(maximum), {},
                 PromptIcon::Critical);
  return false;
}

// Checks run from the project name through the ranges and the import file to the remaining number
// boxes. Each failure or declined question returns with Tag unchanged and the dialog still open.
void dlgOpenNewPrj::OKButton_Click() {
  if (NewProjectMode()) {
    // Without a workspace the project would land in the program's current folder.
    if (VB::Trim(txtWorkspace.Text).empty()) {
      prompter_.tell("No workspace has been selected." + std::string(kCrLf) +
                         "Please select a workspace in the Project Manager, and then press 'New' button.",
                     "Workspace", PromptIcon::Exclamation);
      return;
    }
    const std::string name = txtPrjName.Text;
    // The name is checked before the file path is built from it; the path's length and an existing
    // file come after.
    if (mWorkspace::RefusePrjName(prompter_, name, editionMode_)) return;
    const std::filesystem::path file =
        platform::ToPath(txtWorkspace.Text) / platform::ToPath(MRegistry::PrjFileName(prompter_, name, editionMode_));
    if (mWorkspace::RefuseLongPrjPath(prompter_, platform::FromPath(file))) return;
    if (General::FileExists(platform::FromPath(file))) {

      prompter_.tell("Project " + name + " already exists.\rPlease change the name of the current project.",
                     "Project Name", PromptIcon::Exclamation);
      return;
    }
  }
  // The second box is checked only if the first passes, so the user gets one message at a time.
  if (!CheckValueRange(txtKdStr, 0, 1) || !CheckValueRange(txtKdAp, 0, 1)) return;
  // The extension is compared with its dot and in upper case, so "mast.dat" is handled as ".DAT".
  const std::string ext = VB::UCase(mWorkspace::GetFileExtension(txtFileName.Text));
  // A file of a kind that is not imported is refused as a missing one: it would give an empty project.
  if (chbFromDat.Value && (!General::FileExists(txtFileName.Text) || !importsFileKind(ext))) {
    prompter_.tell("File or Path doesn't exist.", "Wrong file/path", PromptIcon::Critical);
    return;
  }
  const bool importing = chbFromDat.Value && !txtFileName.Text.empty();
  auto confirm = [this](const std::string& text) {
    return prompter_.ask(text + "\r\nDo you want to continue?", PromptButtons::YesNo, PromptIcon::Question,
                         "Confirmation") == PromptAnswer::Yes;
  };
  if (importing && ext == ".DAT") {
    bool guys = false;
    try {
      // The scan throws when the file cannot be read. The error's own description is shown and the
      // dialog stays open for another choice.
      guys = FindGuyGeomInDat(txtFileName.Text);
    } catch (const VB::Error& e) {
      prompter_.tell(e.description(), "Wrong file/path", PromptIcon::Critical);
      return;
    }
    // Asks only when file and tower type disagree: guys in the file with the second type chosen,
    // or none with the first. The third type is never questioned.
    if (guys && opTowerType[1].Value && !confirm("The DAT file contains guys information.")) return;
    if (!guys && opTowerType[0].Value && !confirm("The DAT file doesn't contain guys information.")) return;
  }
  if (importing && ext == ".ERI") {
    const std::string units = FindPrjUnitsERI(txtFileName.Text);
    const bool metric = cbUnits.Text() == "Metric";
    // The file's units are compared with the units box, and only a mismatch asks. A file that
    // names no units counts as "I", so it raises the question when Metric is chosen.
    if (units == "I" && metric && !confirm("Data in the ERI file is in Imperial units.")) return;
    if (units == "M" && cbUnits.Text() == "Imperial" && !confirm("Data in the ERI file is in metric units.")) return;
  }
  // The write-back converts these boxes strictly: a box without a number would fail after the
  // project window exists, so OK waits for a number.
  if (const auto blank = StrictBoxesWithoutNumbers(*this, Standard, towerType()); !blank.empty()) {
    // The first box without a number gets the focus; after it is filled, the next OK leads to the
    // one that follows.
    Focused = blank.front();
    prompter_.tell("The value is wrong.Input a number.", {}, PromptIcon::Critical);
    return;
  }
  Tag = "1";
  Visible = false;
}

// Tag is left alone, so after Form_Load a cancelled dialog still reads "0".
void dlgOpenNewPrj::CancelButton_Click() { Visible = false; }

void dlgOpenNewPrj::Form_Unload() {
  CurUnits.clear();
  Tag = "-1";
  Visible = false;
}

void dlgOpenNewPrj::SetPrjFlags(const frmPelmora& win) { PrjFlags = General::GetTrackFlags(win); }
void dlgOpenNewPrj::GetPrjFlags(frmPelmora& win) const {
  // The comparison has to come before the flags are written back, or the two would always be
  // equal. The window's change count therefore rises only when the dialog altered a flag.
  if (!(PrjFlags == General::GetTrackFlags(win))) ++win.DataChanges;
  General::SetTrackFlags(win, PrjFlags);
}

// The first four labels are speeds and the next three are small lengths; the site and topography
// labels take metres or feet.
void dlgOpenNewPrj::SetUnitLabels() {
  const bool metric = cbUnits.Text().starts_with("M");
  for (int i = 0; i < 4; ++i) lUnits[i].Text = metric ? "m/sec" : "mph";
  for (int i = 4; i < 7; ++i) lUnits[i].Text = metric ? "mm" : "in";
  const char* length = metric ? "(m)" : "(ft)";
  Site.lUnitsH.Text = length;
  Site.lblunitszs.Text = length;
  for (ControlState& label : lbltopoUnits) label.Text = length;
}

// The third tower type starts both kd boxes at "0.95", the others at "0.85". Choosing a tower type
// calls this again, so values typed earlier are replaced.
void dlgOpenNewPrj::SetDefaultCoefs() {
  const char* kd = opTowerType[2].Value ? "0.95" : "0.85";
  txtKdStr.Text = kd;
  txtKdAp.Text = kd;
  txtKaMax.Text = "0.6";
  chkkaLock.Value = false;
}

// Numbers the tower types from 1 to 3, one above the array index; 0 means none is chosen yet.
int dlgOpenNewPrj::towerType() const {
  for (int i = 0; i < 3; ++i)
    if (opTowerType[i].Value) return i + 1;
  return 0;
}

void dlgOpenNewPrj::UpdateOKEnabled() {
  const bool named = !VB::Trim(txtPrjName.Text).empty();
  // Edition mode 2 needs only a name; the other editions also need a tower type.
  OKButton.Enabled = named && (editionMode_ == 2 || towerType() != 0);
}

void dlgOpenNewPrj::EnableIterationCtrls() {
  const bool on = chbLargeDsp.Value;
  txtNumOfIts.Enabled = lblNumOfIts.Enabled = lblNumOfItsDefault.Enabled = on;
  txtNumOfIts.BackColor = on ? SystemColour::Window : SystemColour::ButtonFace;
  // The focus moves only on a visible form, because Form_Load also comes through here while
  // filling the controls.
  if (on && txtNumOfIts.Visible && Visible) Focused = &txtNumOfIts;
}

void dlgOpenNewPrj::EnableCtrls() {
  for (ControlState* box : {&frLocation0, &Site.txtLat, &Site.txtLong, &Site.txtNotes, &Site.btnNotes, &Site.txtH})
    box->Enabled = true;
  for (ControlState& box : Site.SiteValueBoxes) box.Enabled = true;
  Site.txtLat.BackColor = Site.txtLong.BackColor = SystemColour::Window;
  for (DropDownList* list : {&Site.cbState, &Site.cbCounty, &Site.cbCountry, &cbExpCateg, &Site.cbTopoCateg, &cbSupport,
                             &Site.cbStrClass}) {
    list->Enabled = true;
    list->BackColor = SystemColour::Window;
  }
  txtImporFact.Enabled = false;
  const int topo = Site.cbTopoCateg.ListIndex;
  // Entries 1 to 3 of the list (escarpment, hill, ridge) have a height to enter; 0 and 4 do not.
  // This must follow the loop above, which enables the height box regardless.
  SetEnabledAndColour(Site.txtH, topo >= 1 && topo <= 3);
}

void dlgOpenNewPrj::EnableFromDatCtrls() {
  const bool on = chbFromDat.Value;
  txtFileName.Enabled = btnBrowse.Enabled = chbUseDatTitle.Enabled = on;
  txtFileName.BackColor = on ? SystemColour::Window : SystemColour::ButtonFace;
  if (on) Focused = &btnBrowse;
}

void dlgOpenNewPrj::txtPrjName_Change() { UpdateOKEnabled(); }

// The index counts from 1: index 2 sets opTowerType[1] and clears the other two. The import
// caption, the coefficients and the OK button all depend on the type and are refreshed afterwards.
void dlgOpenNewPrj::opTowerType_Click(int index) {
  for (int i = 0; i < 3; ++i) opTowerType[i].Value = i + 1 == index;
  setImportCaption();
  SetDefaultCoefs();
  UpdateOKEnabled();
}

void dlgOpenNewPrj::cbUnits_Click() {
  Site.FillCountySiteValues();
  SetUnitLabels();
  if (FileFunctions::CleanString(CurUnits, false).empty()) return;
  const double h = VB::Val(Site.txtH.Text);
  const std::string units = cbUnits.Text() == "Metric" ? "M" : "I";
  // Choosing the current units again ends here, so a height is not converted twice.
  if (units == CurUnits) return;
  const double converted = ConvertLength(h, CurUnits, units);
  CalculationEdited();
  // A height of 100 in feet becomes 30.48 in metres, and switching back gives 30.48 * 3.2808,
  // rounded to 100.
  Site.txtH.Text = VB::CStr(converted);
  // Updated last, because the conversion above still needs the old units.
  CurUnits = units;
}

// Clears the saved, checked and calculated marks together, since results obtained before the edit
// no longer match the input.
void dlgOpenNewPrj::CalculationEdited() {
  PrjFlags.WasSaved = PrjFlags.HadDataCheck = PrjFlags.DataIsOk = PrjFlags.HadLoadCalc = PrjFlags.HadAnalysisRun = false;
}

// The setting, a reference to the caller's own, changes only if KaClicked was set beforehand. The
// mark is used up by one click, so a later change made by code does not reach the setting.
void dlgOpenNewPrj::chkKa_Click() {
  if (KaClicked) considerKa08_ = chkKa.Value;
  KaClicked = false;
}

void dlgOpenNewPrj::chbLargeDsp_Click() {
  EnableIterationCtrls();
  NotImportEdited();
}

// On the ground the elevation is fixed at "0" and its box disabled. With any other support the box
// opens and keeps its present text.
void dlgOpenNewPrj::supportClick(const DropDownList& list, DialogTextBox& elevation) {
  const bool ground = list.Text() == "Ground";
  SetEnabledAndColour(elevation, !ground);
  if (ground) elevation.Text = "0";
  NotImportEdited();
}

void dlgOpenNewPrj::selectOption(std::array<OptionState, 2>& options, int index) {
  options[0].Value = index == 0;
  options[1].Value = index == 1;
}

void dlgOpenNewPrj::dtpDateBuilt_Change(std::string date) {
  dtpDateBuilt = std::move(date);
  selectOption(rbtnDateBuilt, 0);
  NotImportEdited();
}

void dlgOpenNewPrj::dtpDateModif_Change(std::string date) {
  dtpDateModif = std::move(date);
  selectOption(rbtnDateLastMod, 0);
  NotImportEdited();
}

// The map counts its zones in the opposite order to the list: index 0 selects "6 - 55 m/s" and
// index 5 selects "1 - 33 m/s". Anything outside 0 to 5, such as the -1 of a map closed without a
// pick, leaves the choice as it was.
void dlgOpenNewPrj::WindZonePicked(int Index) {
  if (Index >= 0 && Index <= 5) cbWindZ.Select(5 - Index);
}

void dlgOpenNewPrj::lvButtons_H_Click() {
  try {
    dlgIndianMap map(programDir_, prompter_);
    map.Form_Load();
    // Set after loading and before showing, so that only a pick made on the map can change the
    // zone.
    map.Index = -1;
    if (ShowWindZoneMap) ShowWindZoneMap(map);
    WindZonePicked(map.Index);
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "lvButtons_H_Click", CodeUnit::Form, "dlgOpenNewPrj");
  }
}

void dlgOpenNewPrj::chbFromDat_Click() {
  if (towerType() == 0) {
    if (chbFromDat.Value) prompter_.tell("Please Select Type Of Tower.");
    // The handler is detached while the box is cleared, so that clearing it cannot run this method
    // again.
    chbFromDat.Click = nullptr;
    chbFromDat.Value = false;
    chbFromDat.Click = [this] { chbFromDat_Click(); };
    return;
  }
  EnableFromDatCtrls();
}

// The wording follows the same condition as the filter in btnBrowse_Click: the third tower type,
// or no other imports, leaves only .DAT and .ERI.
void dlgOpenNewPrj::setImportCaption() {
  chbFromDatCaption = !OtherImportsAvailable || towerType() == 3
                          ? "from Torvale(.DAT) or RISATower/TNX(.ERI)files "
                          : "from Torvale(.DAT), RISATower/TNX(.ERI) or TSTower files";
}

bool dlgOpenNewPrj::importsFileKind(const std::string& ext) const {
  if (ext == ".DAT" || ext == ".ERI") return true;
  return OtherImportsAvailable && (ext == ".TSG" || ext == ".TST");
}

void dlgOpenNewPrj::btnBrowse_Click() {
  // With other imports available, the first tower type is offered .tsg files and the second .tst
  // files.
  const char* filter = !OtherImportsAvailable || towerType() == 3 ? "Input Files (*.dat; *.eri)|*.dat;*.eri"
                       : towerType() == 1 ? "Input Files (*.dat; *.eri; *.tsg)|*.dat;*.eri;*.tsg"
                                          : "Input Files (*.dat; *.eri; *.tst)|*.dat;*.eri;*.tst";
  // Cancelling the file box, or an empty path, keeps the file name already entered.
  if (auto path = prompter_.openFile("Open", filter); path && !path->empty()) txtFileName.Text = *path;
}

// The title box is open only while the title is not taken from the imported file.
void dlgOpenNewPrj::chbUseDatTitle_Click() { SetEnabledAndColour(txtPrjTitle, !chbUseDatTitle.Value); }

// True tells the caller that the filter has set the key to 0, so nothing is to be typed.
bool dlgOpenNewPrj::NumberKeyPress(int16_t& KeyAscii) {
  General::FilterKeyAscii(KeyAscii, 2);
  return KeyAscii == 0;
}

bool dlgOpenNewPrj::txtNumOfIts_KeyPress(int16_t& KeyAscii) {
  General::FilterKeyAscii(KeyAscii, 3);
  return KeyAscii == 0;
}

bool dlgOpenNewPrj::txtDesignTemp_KeyPress(int16_t& KeyAscii) {
  // This filter also receives the text, caret and selection, so it can judge the key by where it
  // would land.
  modNumericTextBox::FilterNumericKey({txtDesignTemp.Text, txtDesignTemp.SelStart, txtDesignTemp.SelLength}, KeyAscii,
                                      true, 2);
  return KeyAscii == 0;
}
