// The site location group and the topography group of the project dialog: their controls' state
// and the handlers behind them. The dialog holds one SiteInputs, forwards the controls' events to
// it and calls LoadCountryList, FillStateList and LoadTopoCateg(2) when it loads, EnableTopoFeature
// at every activation and FillCountySiteValues after a change of units.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "control_states.h"
#include "county_notes.h"
#include "county_site_data.h"
#include "pelmora.h"
#include "prompter.h"

class SiteInputs {
public:
  // The program folder holds County.txt, Country.lst and CountyNotes.rtf. The dialog's units list
  // (its second entry is "Metric"), its standard box, and its copy of the project's run-state flags
  // are read and written where the handlers need them; they outlive this object.
  SiteInputs(std::string programDir, const DropDownList& cbUnits, const ControlState& txtStandard,
             TrackFlags& prjFlags, Prompter& prompter, CountyNotesWindow& notesWindow);
  SiteInputs(const SiteInputs&) = delete;
  SiteInputs& operator=(const SiteInputs&) = delete;

  // Site location (the county inputs sit in frm222G).
  ControlState txtLat, txtLong;
  DropDownList cbCountry;
  CheckBoxState chbOutsideUSA;
  DropDownList cbState, cbCounty;
  ControlState lState{.Text = "State"}, lCounty{.Text = "County"};
  // txtVmin, txtVmax, txtVimin, txtVimax, txtTimin, txtTimax, txtDepth, txtSsmin, txtSsmax.
  std::array<ControlState, 9> SiteValueBoxes;
  ControlState txtNotes, lNotes{.Text = "Notes Ref."}, btnNotes{.Text = "See Notes"};
  ControlState frm222G;
  std::string UsaCountryName;

  // Topography: the TIA-222-G category with its crest height, the TIA-222-H procedure.
  DropDownList cbTopoCateg;
  ControlState txtH, Label14{.Text = "Topographic Category"}, Label1{.Text = "H"}, lUnitsH;
  ControlState frm222H, frmTopoParam;
  std::array<OptionState, 3> optTopoMethod;  // Method 1, 2, 3
  DropDownList cmbtopoCat222H;
  ControlState txtTopoH{.Text = "0"}, txtTopoL{.Text = "0"}, txtTopoX{.Text = "0"};
  std::array<OptionState, 2> optWindDirect;  // Upwind, Downwind
  ControlState txtZs{.Text = "0"}, lblZs, lblunitszs;
  DropDownList cbStrClass;
  ControlState Label16;

  std::string CountyFilePath() const;
  std::string CountryFilePath() const;
  std::string NotesFilePath() const;

  void LoadCountryList();
  // The state list from County.txt; selecting its first state fills the counties and the values.
  void FillStateList();
  void FillCountySiteValues();
  // Method 1 and 3: categories 1 to 4; method 2: 1 to 6; another method leaves the list. Nothing
  // is selected.
  void LoadTopoCateg(int16_t method);
  void EnableTopoFeature();

  // Events. The click handlers of the lists and the box also run when the code selects or sets them.
  void cbCountry_Click();
  void chbOutsideUSA_Click();
  void cbState_Click();
  void cbCounty_Click();
  void btnNotes_Click();
  void txtLat_Change();
  void txtLong_Change();
  void cbTopoCateg_Click();
  void cbTopoCateg_DragDrop();
  void optTopoMethod_Click(int16_t index);  // 1 to 3
  void cmbtopoCat222H_Click();
  // Key presses: true when the key was refused (the window beeps).
  bool txtTopoH_KeyPress(int16_t& KeyAscii);
  bool txtTopoL_KeyPress(int16_t& KeyAscii);
  bool txtTopoX_KeyPress(int16_t& KeyAscii);
  bool txtZs_KeyPress(int16_t& KeyAscii);

private:
  void clearRunFlags();
  void enableCrestHeight(bool withBackground);

  std::string programDir_;
  const DropDownList& cbUnits_;
  const ControlState& txtStandard_;
  TrackFlags& prjFlags_;
  Prompter& prompter_;
  CountyNotesWindow& notesWindow_;
};
