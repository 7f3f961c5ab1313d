// The project dialog dlgOpenNewPrj: its controls' state, the enabling rules between them, the
// value tests and the tests of OK, for a new project (caption "New Project") or an open project's
// properties (any other caption). The window in gui/ shows this state and forwards its events.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "control_states.h"
#include "pelmora.h"
#include "prompter.h"
#include "site_inputs.h"
#include "tower_orientation.h"
#include "wind_zone_map.h"

class dlgOpenNewPrj {
  std::string programDir_;
  std::int16_t editionMode_;
  bool& considerKa08_;
  Prompter& prompter_;

public:
  // The program folder holds the site data files; EditionMode 2 is the cable-network edition;
  // ConsiderKa08 is the program setting that chkKa writes.
  dlgOpenNewPrj(std::string programDir, std::int16_t EditionMode, bool& ConsiderKa08, Prompter& prompter,
                CountyNotesWindow& notesWindow);
  dlgOpenNewPrj(const dlgOpenNewPrj&) = delete;
  dlgOpenNewPrj& operator=(const dlgOpenNewPrj&) = delete;

  std::string Caption = "New Project";
  std::string Tag = "0";
  std::string Standard;
  TrackFlags PrjFlags;
  std::string CurUnits;
  bool KaClicked = false;
  int SSSetTab = 0;  // 0 "Main", 1 "Project ID", 2 "Parameters", 3 "Tower Orientation"
  std::array<bool, 4> TabVisible{true, true, true, true};
  // The TsTower import: without it the dialog offers, names and accepts .DAT and RISA Tower
  // (.ERI) files only.
  bool OtherImportsAvailable = true;
  bool Visible = false;
  const void* Focused = nullptr;  // the control holding the focus

  // "Main".
  DialogTextBox txtPrjName{{}, 80}, txtWorkspace, txtPrjTitle{{}, 80};
  std::array<OptionState, 3> opTowerType;  // Guyed Lattice, Self Supporting Lattice, Tubular Pole
  DropDownList cbUnits;
  DialogTextBox txtImporFact{{.Text = "1"}}, txtDesignTemp{{.Text = "10"}};
  ControlState lImpFact{.Text = "Importance Factor"}, lblSuppon{.Text = "Supported on:"},
      lblElevBase{.Text = "Elevation at Base"}, frFromDat, frmDAwind;
  DialogTextBox txtStandard{{.Text = "Standard"}}, txtTwrType{{.Text = "Type of Tower"}};
  ControlState frOldPrj, frTowerType;  // frOldPrj hidden
  std::array<OptionState, 2> optwindflag{{{.Value = true}, {}}};  // By Standard (designed), General
  CheckBoxState chkKa;
  DropDownList cbSuppon;
  DialogTextBox txtElevBase{{.Text = "0"}};

  // "Project ID".
  DialogTextBox txtLocation{{}, 45}, txtLocationID{{}, 80}, txtOwner{{}, 80}, txtFabricator{{}, 80},
      txtInstaller{{}, 80}, txtClient{{}, 40}, rtxtComm{{}, 2000};
  std::array<OptionState, 2> rbtnDateBuilt, rbtnDateLastMod;  // (0) the date, (1) unknown
  std::string dtpDateBuilt, dtpDateModif;                     // yyyy-mm-dd
  DropDownList cbWindZ, cbTerrain, cbRelibility;
  CheckBoxState chkCyclon;
  ControlState frmISParam;

  // "Parameters".
  DialogTextBox txtKdStr, txtKdAp, txtKaMax;
  CheckBoxState chkkaLock;
  ControlState Frame5, Frame3, frLocation0, frmAusParam;  // frmAusParam hidden
  CheckBoxState chbLargeDsp;
  DialogTextBox txtNumOfIts{{}, 2};  // disabled
  ControlState lblNumOfIts{.Text = "# of Iterations", .Enabled = false},
      lblNumOfItsDefault{.Text = "* (30 will be taken by default)", .Enabled = false};
  DropDownList cbExpCateg, cbSupport;
  DialogTextBox txtElBase{{.Text = "0"}};
  DropDownList cmbAusRegion, cmbAusTerrain, cmbAusTopoCat, cbAusSupportOn;
  DialogTextBox txtAusMlee{{.Text = "1"}}, txtAusE{{.Text = "0"}}, txtAusElBase{{.Text = "0"}};
  // lUnits(0)..(6), then lblunitszs and lbltopoUnits(0)..(2) are in the site inputs.
  std::array<ControlState, 7> lUnits;
  std::array<ControlState, 3> lbltopoUnits;
  SiteInputs Site;

  // Import choice under the tabs.
  CheckBoxState chbFromDat, chbUseDatTitle;
  std::string chbFromDatCaption;  // the kinds of file imported, set at the load and by the tower type
  DialogTextBox txtFileName;
  ControlState btnBrowse{.Text = "Browse..."};

  // Orientation tab.
  TowerOrientation Orientation{prompter_, Focused};

  ControlState OKButton, cmdHelp;

  bool NewProjectMode() const { return Caption == "New Project"; }
  // The dialog's messages go here; the window's help strip uses it too.
  Prompter& prompter() const { return prompter_; }

  void Form_Load(bool HelpPanelOn);
  void Form_Activate();
  void OKButton_Click();
  void CancelButton_Click();
  void Form_Unload();  // through the close box

  void SetPrjFlags(const frmPelmora& win);
  void GetPrjFlags(frmPelmora& win) const;

  void SetUnitLabels();
  void SetDefaultCoefs();
  bool CheckValueRange(DialogTextBox& box, float minimum, float maximum);
  void UpdateOKEnabled();
  void EnableIterationCtrls();
  void EnableCtrls();
  void EnableFromDatCtrls();

  // Events.
  void txtPrjName_Change();
  void opTowerType_Click(int index);  // 1 to 3
  void cbUnits_Click();
  void cmdDef_Click() { SetDefaultCoefs(); }
  void txtKaMax_LostFocus() { CheckValueRange(txtKaMax, 0.1f, 1); }
  void chkKa_MouseDown() { KaClicked = true; }
  void chkKa_Click();
  void chbLargeDsp_Click();
  void cbSuppon_Click() { supportClick(cbSuppon, txtElevBase); }
  void cbSupport_Click() { supportClick(cbSupport, txtElBase); }
  void cbAusSupportOn_Click() { supportClick(cbAusSupportOn, txtAusElBase); }
  void dtpDateBuilt_Change(std::string date);
  void dtpDateModif_Change(std::string date);
  void lblUnknownDateBuilt_Click() { selectOption(rbtnDateBuilt, 1); }
  void lblUnknownDateMod_Click() { selectOption(rbtnDateLastMod, 1); }
  // The wind zone picker's Index: 0 = 55 m/s .. 5 = 33 m/s; anything else leaves the zone.
  void WindZonePicked(int Index);
  // The button beside cbWindZ: the picker modal over this window, then its zone.
  void lvButtons_H_Click();
  // Shows the picker modally; the window that shows this dialog sets it.
  std::function<void(dlgIndianMap&)> ShowWindZoneMap;
  void chbFromDat_Click();
  void btnBrowse_Click();
  void chbUseDatTitle_Click();
  // A change of a text that clears NotImporWasSaved, or the calculation flags.
  void NotImportEdited() { PrjFlags.NotImporWasSaved = false; }
  void CalculationEdited();
  // Key presses; true when the key was refused.
  bool NumberKeyPress(int16_t& KeyAscii);         // digits and "."
  bool txtNumOfIts_KeyPress(int16_t& KeyAscii);   // digits
  bool txtDesignTemp_KeyPress(int16_t& KeyAscii);  // minus sign, 2 decimals
  // Esc anywhere: as Cancel.
  void Form_KeyDown_Escape() { CancelButton_Click(); }

private:
  void supportClick(const DropDownList& list, DialogTextBox& elevation);
  static void selectOption(std::array<OptionState, 2>& options, int index);
  int towerType() const;  // 1 to 3, 0 for none
  void setImportCaption();
  // True for the upper-cased extension of a file the project can be imported from.
  bool importsFileKind(const std::string& ext) const;

};

// The value in the other units: 0.3048 into "M", 3.2808 into anything else, rounded to 2
// decimals; unchanged when a letter is empty or both begin alike.
double ConvertLength(double value, std::string_view from, std::string_view to);
