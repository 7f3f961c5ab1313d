// The site location group: country, Outside USA, state and county with their nine values and
// note references.
#include <filesystem>

#include "country_list.h"
#include "file_test.h"
#include "site_inputs.h"
#include "site_value_helpers.h"
#include "vb_rules.h"

namespace {

// Colour and lock change together, so a box that takes no typing also looks that way while its
// text stays readable.
void setLocked(ControlState& box, bool locked) {
  box.Locked = locked;
  box.BackColor = locked ? SystemColour::ButtonFace : SystemColour::Window;
}

}  // namespace

SiteInputs::SiteInputs(std::string programDir, const DropDownList& cbUnits, const ControlState& txtStandard,
                       TrackFlags& prjFlags, Prompter& prompter, CountyNotesWindow& notesWindow)
    : programDir_(std::move(programDir)),
      cbUnits_(cbUnits),
      txtStandard_(txtStandard),
      prjFlags_(prjFlags),
      prompter_(prompter),
      notesWindow_(notesWindow) {
  cbCountry.Sorted = true;
  for (ControlState& box : SiteValueBoxes) setLocked(box, true);
  txtNotes.Locked = true;
  SetEnabledAndColour(txtH, false);
  optTopoMethod[0].Value = true;
  optWindDirect[0].Value = true;
  // The callbacks capture this, so a copied SiteInputs would call back into the object it came
  // from; the class is not copyable.
  cbCountry.Click = [this] { cbCountry_Click(); };
  chbOutsideUSA.Click = [this] { chbOutsideUSA_Click(); };
  cbState.Click = [this] { cbState_Click(); };
  cbCounty.Click = [this] { cbCounty_Click(); };
  cbTopoCateg.Click = [this] { cbTopoCateg_Click(); };
  cmbtopoCat222H.Click = [this] { cmbtopoCat222H_Click(); };
}

std::string SiteInputs::CountyFilePath() const { return platform::FromPath(platform::ToPath(programDir_) / "County.txt"); }

std::string SiteInputs::CountryFilePath() const {
  return platform::FromPath(platform::ToPath(programDir_) / "Country.lst");
}

std::string SiteInputs::NotesFilePath() const {
  return platform::FromPath(platform::ToPath(programDir_) / "CountyNotes.rtf");
}

void SiteInputs::LoadCountryList() {
  CountryList countries = General::ReadCountryList(CountryFilePath());
  // The name has to be stored before SetText below, because the click that SetText sets off
  // compares the chosen country with it.
  UsaCountryName = countries.UsaCountryName;
  for (std::string& name : countries.Names) cbCountry.AddItem(std::move(name));
  cbCountry.SetText(UsaCountryName);
}

void SiteInputs::FillStateList() { General::FillStateList(CountyFilePath(), cbState, prompter_); }

void SiteInputs::FillCountySiteValues() {
  const std::string state = VB::Trim(cbState.Text()), county = VB::Trim(cbCounty.Text());
  if (state.empty() || county.empty()) return;
  CountySiteValues v;
  // The lookup leaves v untouched when it finds nothing, so this fill is what turns an unknown
  // county into nine empty boxes.
  v.fill(-1);
  std::string notes;
  // A county the file does not hold leaves the boxes empty rather than showing another's values.
  General::GetCountySiteData(CountyFilePath(), cbState.Text(), cbCounty.Text(), v, notes);
  // Entry 1 of the units list is "Metric". The arguments go maximum before minimum, unlike the
  // file's order, and the two Ss values are not passed because they have no unit.
  if (cbUnits_.ListIndex == 1)
    General::ConvertSiteDataUnits("I", "M", v[kVMax], v[kVMin], v[kViMax], v[kViMin], v[kFrostDepth], v[kTiMax],
                                  v[kTiMin]);
  // -1 is exact in a float, so the comparison is reliable; a value of 0 is shown as a number, not
  // as a blank.
  for (size_t i = 0; i < v.size(); ++i) SiteValueBoxes[i].Text = v[i] == -1.0f ? std::string() : VB::CStr(v[i]);
  txtNotes.Text = notes;
}

void SiteInputs::cbCountry_Click() {
  // Setting the box runs its own click handler, which may in turn move this list, so the two
  // handlers call into each other.
  chbOutsideUSA.SetValue(cbCountry.Text() != UsaCountryName);
  prjFlags_.NotImporWasSaved = false;
}

void SiteInputs::chbOutsideUSA_Click() {
  const bool outside = chbOutsideUSA.Value;
  SetEnabledAndColour(cbState, !outside);
  SetEnabledAndColour(cbCounty, !outside);
  SetEnabledAndColour(lState, !outside);
  SetEnabledAndColour(lCounty, !outside);
  // Outside the USA the nine values are typed by hand; inside they come from the county file and
  // the boxes are locked.
  for (ControlState& box : SiteValueBoxes) setLocked(box, !outside);
  txtNotes.Text.clear();
  SetEnabledAndColour(txtNotes, !outside);
  SetEnabledAndColour(lNotes, !outside);
  btnNotes.Enabled = !outside;
  if (outside) {
    // A country the user chose stays; from the USA entry (or none) the list moves to its first.
    if (!cbCountry.Items.empty() && (cbCountry.ListIndex < 0 || cbCountry.Text() == UsaCountryName))
      cbCountry.Select(0);
    return;
  }
  // This follows SetEnabledAndColour so that the locked colour is the one that stays.
  setLocked(txtNotes, true);
  // Reads the selected county again, which replaces values typed while the box was checked and
  // restores the note references cleared above.
  cbCounty_Click();
  cbCountry.SetText(UsaCountryName);
}

void SiteInputs::cbState_Click() {
  // Filling the list selects its first county, and that click already fills the site values.
  General::FillCountyList(CountyFilePath(), cbState.Text(), cbCounty);
  FillCountySiteValues();
  prjFlags_.NotImporWasSaved = false;
}

void SiteInputs::cbCounty_Click() {
  FillCountySiteValues();
  prjFlags_.NotImporWasSaved = false;
}

void SiteInputs::btnNotes_Click() { notesWindow_.ShowCountyNotes(NotesFilePath(), "Notes"); }

// The flag belongs to the dialog and is held by reference, so clearing it here is seen there at
// once.
void SiteInputs::txtLat_Change() { prjFlags_.NotImporWasSaved = false; }

void SiteInputs::txtLong_Change() { prjFlags_.NotImporWasSaved = false; }
