// The topography group: the TIA-222-G category with its crest height, the TIA-222-H topographic
// factor procedure, and the arrangement of both by design standard.
#include "error_report.h"
#include "site_inputs.h"
#include "key_filter_ascii.h"

namespace {

// The order matters: an entry's position plus one is its category number, and the shorter list
// takes the first four.
constexpr const char* kTopoCategories222H[] = {"1 - No Abrupt Changes ", "2 - Escarpment", "3 - Hill",
                                               "4 - Ridge", "5 - Flat Top Hill", "6 - Flat Top Ridge"};

void showAll(std::initializer_list<ControlState*> controls, bool visible) {
  for (ControlState* control : controls) control->Visible = visible;
}

// Clearing also drops the selection, so a caller that wants to keep it must read it first.
void refill(DropDownList& list, std::initializer_list<const char*> items) {
  list.Clear();
  for (const char* item : items) list.AddItem(item);
}

}  // namespace

// A changed category makes earlier checks and results stale. Other flags, such as
// NotImporWasSaved, are left as they are.
void SiteInputs::clearRunFlags() {
  prjFlags_.WasSaved = false;
  prjFlags_.HadDataCheck = false;
  prjFlags_.DataIsOk = false;
  prjFlags_.HadLoadCalc = false;
  prjFlags_.HadAnalysisRun = false;
}

// With nothing selected the position is -1, giving category 0 and a disabled box.
void SiteInputs::enableCrestHeight(bool withBackground) {
  const int category = cbTopoCateg.ListIndex + 1;
  txtH.Enabled = category >= 2 && category <= 4;
  if (withBackground) txtH.BackColor = txtH.Enabled ? SystemColour::Window : SystemColour::ButtonFace;
}

// An unknown method returns before the list is cleared, so its entries survive.
void SiteInputs::LoadTopoCateg(int16_t method) {
  if (method < 1 || method > 3) return;
  cmbtopoCat222H.Clear();
  const int count = method == 2 ? 6 : 4;
  for (int i = 0; i < count; ++i) cmbtopoCat222H.AddItem(kTopoCategories222H[i]);
}

void SiteInputs::EnableTopoFeature() {
  // Read before the refill, which would reset it to -1.
  const int classPosition = cbStrClass.ListIndex;
  try {
    if (txtStandard_.Text == "TIA-222-G") {
      frm222H.Visible = false;
      frm222G.Visible = true;
      Label16.Text = "Structure Class";
      showAll({&txtZs, &lblZs, &lblunitszs}, false);
      refill(cbStrClass, {"I", "II", "III"});
    } else if (txtStandard_.Text == "TIA-222-H") {
      frm222G.Visible = false;
      frm222H.Visible = true;
      cbTopoCateg.Visible = false;
      showAll({&Label14, &Label1, &lUnitsH, &txtH}, false);
      Label16.Text = "Risk Category";
      refill(cbStrClass, {"I", "II", "III", "IV"});
      showAll({&txtZs, &lblZs, &lblunitszs}, true);
    }
    // Comes last because it throws when the new list is shorter, as with position 3 of three
    // classes; the rest of the arrangement is then already in place.
    cbStrClass.Select(classPosition);
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "EnableTopoFeature", CodeUnit::Form, "dlgOpenNewPrj");
  }
}

void SiteInputs::cbTopoCateg_Click() {
  enableCrestHeight(true);
  clearRunFlags();
}

void SiteInputs::cbTopoCateg_DragDrop() { enableCrestHeight(false); }

void SiteInputs::optTopoMethod_Click(int16_t index) {
  if (index < 1 || index > 3) return;
  // Has to precede the Select below, whose click handler reads these options to decide which boxes
  // to open.
  for (int i = 0; i < 3; ++i) optTopoMethod[i].Value = i + 1 == index;
  LoadTopoCateg(index);
  frmTopoParam.Enabled = index != 3;
  cmbtopoCat222H.Select(index == 2 ? 2 : 0);
  for (OptionState& direction : optWindDirect) direction.Enabled = index == 2;
}

void SiteInputs::cmbtopoCat222H_Click() {
  // Everything is reset and closed first, then opened as the category and method allow, so nothing
  // entered for the previous category remains.
  for (ControlState* box : {&txtTopoH, &txtTopoL, &txtTopoX}) {
    box->Text = "0";
    SetEnabledAndColour(*box, false);
  }
  for (OptionState& direction : optWindDirect) direction.Enabled = false;
  // Category 1 opens nothing. From 2 on the height opens, and only method 2 adds the other two
  // boxes and the wind directions.
  if (cmbtopoCat222H.ListIndex + 1 >= 2) {
    SetEnabledAndColour(txtTopoH, true);
    if (optTopoMethod[1].Value) {
      SetEnabledAndColour(txtTopoL, true);
      SetEnabledAndColour(txtTopoX, true);
      for (OptionState& direction : optWindDirect) direction.Enabled = true;
    }
  }
  clearRunFlags();
}

namespace {

// The filter signals refusal by zeroing the key, so a key that was 0 already must not count as
// refused.
bool refused(int16_t& KeyAscii, int16_t mode) {
  const int16_t typed = KeyAscii;
  General::FilterKeyAscii(KeyAscii, mode);
  return typed != 0 && KeyAscii == 0;
}

}  // namespace

// Mode 3 refuses the decimal point, which mode 2 accepts.
bool SiteInputs::txtTopoH_KeyPress(int16_t& KeyAscii) { return refused(KeyAscii, 3); }
bool SiteInputs::txtTopoL_KeyPress(int16_t& KeyAscii) { return refused(KeyAscii, 2); }
bool SiteInputs::txtTopoX_KeyPress(int16_t& KeyAscii) { return refused(KeyAscii, 2); }
bool SiteInputs::txtZs_KeyPress(int16_t& KeyAscii) { return refused(KeyAscii, 2); }
