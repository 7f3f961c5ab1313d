/*
 * Runs the unit converter: a category click fills the unit lists from the file, a click on a unit
 * loads its factor, and a change of units or input ends in Convert, which writes the result text.
 * The steps share the form's fields: the chosen entries, the two factors and the input. Form_Load
 * must run first, as it creates the database object that the clicks read from. The dialogs write
 * units through that same object; after an add or a delete the category is read again, while an
 * edit renames the entries in place.
 */
#include "units_converter.h"

#include "key_filter.h"
#include "prompter.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <optional>

void UnitList::Clear() {
  Entries.clear();
  ListIndex = -1;
}

// Keeps the list sorted without regard to case, so a place in the list says nothing about the
// number in the file; itemData carries that number. An equal name goes after the ones already
// there.
void UnitList::AddItem(std::string name, std::int32_t itemData) {
  const auto at = std::upper_bound(Entries.begin(), Entries.end(), name, [](const std::string& n, const Entry& e) {
    return VB::StrComp(n, e.Name, VB::Compare::Text) < 0;
  });
  Entries.insert(at, Entry{std::move(name), itemData});
}

// The pointer goes into Entries, so it is good only until the list is next filled or cleared; null
// means no selection.
const UnitList::Entry* UnitList::Selected() const {
  return ListIndex >= 0 && ListIndex < ListCount() ? &Entries[static_cast<std::size_t>(ListIndex)] : nullptr;
}

namespace {

constexpr std::array<std::string_view, 4> kTemperatureUnits = {"Fahrenheit", "Celsius", "Rankine", "Kelvin"};
constexpr std::int32_t kCustomPairs = 20;

std::optional<std::size_t> TemperatureUnit(std::string_view name) {
  const auto at = std::find(kTemperatureUnits.begin(), kTemperatureUnits.end(), name);
  if (at == kTemperatureUnits.end()) return std::nullopt;
  return static_cast<std::size_t>(at - kTemperatureUnits.begin());
}

// The temperature of scale `from` in scale `to`: the formulas of the four scales, by row the
// scale converted from; the same scale twice keeps the typed text (Fahrenheit excepted).
std::string ConvertTemperature(std::size_t from, std::size_t to, std::string_view typed) {
  const double v = modUnitsConverter::ParseNumber(typed);
  constexpr double k5_9 = 5.0 / 9.0, k9_5 = 9.0 / 5.0;
  // All sixteen results are computed and one is picked; rows and columns follow kTemperatureUnits.
  // Celsius 100 to Fahrenheit takes row 1, column 0: 9/5 x 100 + 32 = 212. The zeros on the
  // diagonal are never used, because equal scales other than Fahrenheit return the typed text.
  const std::array<std::array<double, 4>, 4> results = {{
      {v, k5_9 * (v - 32), v + 459.69, k5_9 * (v - 32) + 273.15},
      {k9_5 * v + 32, 0, k9_5 * v + 491.69, v + 273.15},
      {v - 459.69, k5_9 * (v - 491.69), 0, k5_9 * (v - 459.69 - 32) + 273.15},
      {k9_5 * (v - 273.15) + 32, v - 273.15, k9_5 * (v - 273.15) + 32 + 459.69, 0},
  }};
  if (from == to && from != 0) return std::string(typed);
  return VB::CStr(results[from][to]);
}

}  // namespace

dlgUnitsConverter::dlgUnitsConverter(Prompter& prompter, std::string userAppDir, UnitConversionWindows& windows)
    : prompter_(prompter), userAppDir_(std::move(userAppDir)), windows_(windows) {}

dlgUnitsConverter::~dlgUnitsConverter() = default;

void dlgUnitsConverter::Form_Load() {
  db_ = std::make_unique<clsReadWriteUnitsConDBFile>(userAppDir_);
  lstGroup.Clear();
  for (std::int32_t n = 0;; ++n) {
    std::string name = db_->GetSetting("GroupNames", std::to_string(n), "");
    if (name.empty()) break;
    lstGroup.AddItem(std::move(name), n);
  }
  // Until this is set Convert returns at once, so an early change of the input touches nothing.
  Loaded = true;
}

void dlgUnitsConverter::Form_Activate() {
  if (lstGroup.ListCount() > 0) {
    lstGroup.ListIndex = 0;
    lstGroup_Click();
  }
  txtInput = "1";
  txtInput_Change();
  selectFirstUnits();
}

std::string dlgUnitsConverter::Category() const {
  const UnitList::Entry* e = lstGroup.Selected();
  return e ? e->Name : std::string();
}

bool dlgUnitsConverter::SpecialCategory() const {
  const std::string c = Category();
  return c == kCustom || c == "Base" || c == "Temperature";
}

void dlgUnitsConverter::fillUnits() {
  lstInput.Clear();
  lstOutput.Clear();
  const std::string category = Category();
  if (category == kCustom) {
    for (std::int32_t pair = 1; pair <= kCustomPairs; ++pair)
      for (std::int32_t unit = 0; unit < 2; ++unit) {
        std::string name = db_->GetSetting(modUnitsConverter::CustomPairSection(pair), modUnitsConverter::NameKey(unit), "");
        // Pair and unit share one number: pair 12, unit 1 is stored as 121, and the clicks split
        // it by / 10 and % 10. Unlike in the ordinary scan below, an empty name is passed over and
        // the loop goes on.
        if (!name.empty()) lstInput.AddItem(std::move(name), pair * 10 + unit);
      }
    // lstOutput stays empty here; lstInput_Click fills it with the chosen pair.
    return;
  }
  for (std::int32_t n = 0;; ++n) {
    const std::string name = db_->GetSetting(category, modUnitsConverter::NameKey(n), "");
    if (name.empty()) break;
    lstInput.AddItem(name, n);
    lstOutput.AddItem(name, n);
  }
}

void dlgUnitsConverter::lstGroup_Click() {
  fillUnits();
  selectFirstUnits();
}

// The input unit comes first: in the custom category its click refills lstOutput, and only then is
// there an output entry to select.
void dlgUnitsConverter::selectFirstUnits() {
  if (lstInput.ListCount() > 0) {
    lstInput.ListIndex = 0;
    lstInput_Click();
  }
  if (lstOutput.ListCount() > 0) {
    lstOutput.ListIndex = 0;
    lstOutput_Click();
  }
}

void dlgUnitsConverter::lstInput_Click() {
  const UnitList::Entry* from = lstInput.Selected();
  if (!from) return;
  const std::string category = Category();
  if (category == kCustom) {
    const std::int32_t pair = from->ItemData / 10, unit = from->ItemData % 10;
    const std::string section = modUnitsConverter::CustomPairSection(pair);
    lstOutput.Clear();
    for (std::int32_t u = 0; u < 2; ++u) {
      std::string name = db_->GetSetting(section, modUnitsConverter::NameKey(u), "");
      if (!name.empty()) lstOutput.AddItem(std::move(name), pair * 10 + u);
    }
    lblInputUnits = from->Name;
    InputFactor = modUnitsConverter::FactorValue(db_->GetSetting(section, modUnitsConverter::FactorKey(unit), ""));
    // InputFactor is set by now, so the conversion that this click starts uses the new pair on
    // both sides.
    lstOutput.ListIndex = 0;
    lstOutput_Click();
  } else {
    lblInputUnits = from->Name;
    InputFactor = modUnitsConverter::ParseNumber(db_->GetSetting(category, modUnitsConverter::FactorKey(from->ItemData), ""));
  }
  Convert();
}

void dlgUnitsConverter::lstOutput_Click() {
  const UnitList::Entry* to = lstOutput.Selected();
  if (!to) return;
  lblOutputUnits = to->Name;
  const std::string category = Category();
  const std::string section = category == kCustom ? modUnitsConverter::CustomPairSection(to->ItemData / 10) : category;
  const std::int32_t unit = category == kCustom ? to->ItemData % 10 : to->ItemData;
  OutputFactor = modUnitsConverter::FactorValue(db_->GetSetting(section, modUnitsConverter::FactorKey(unit), ""));
  Convert();
}

void dlgUnitsConverter::txtInput_Change() { Convert(); }

void dlgUnitsConverter::txtInput_KeyPress(const TextBoxState& box, std::int16_t& keyAscii) {
  modNumericTextBox::FilterNumericKey(box, keyAscii, true, 3);
}

// From a unit of factor 1 to one of 3.28084, the input 2 gives 3.28084 / 1 x 2 = 6.56168; custom
// pairs take the same way. In Base the factors are the radixes. In Temperature they are ignored
// and the unit names choose the formula, and an unknown scale leaves the result as it was.
void dlgUnitsConverter::Convert() {
  if (!Loaded) return;
  const std::string category = Category();
  try {
    if (category == "Base") {
      txtResult = modUnitsConverter::ConvertBase(txtInput, VB::CInt(InputFactor), VB::CInt(OutputFactor));
    } else if (category == "Temperature") {
      const UnitList::Entry *from = lstInput.Selected(), *to = lstOutput.Selected();
      const auto f = from ? TemperatureUnit(from->Name) : std::nullopt;
      const auto t = to ? TemperatureUnit(to->Name) : std::nullopt;
      if (f && t) txtResult = ConvertTemperature(*f, *t, txtInput);
    } else {
      txtResult = VB::CStr(VB::Divide(OutputFactor, InputFactor) * modUnitsConverter::ParseNumber(txtInput));
    }
  } catch (const VB::Error&) {
    // A unit of factor 0, or bases out of range: the last result stays.
  }
}

void dlgUnitsConverter::mnuToolsAddNew_Click() {
  if (SpecialCategory() || lstGroup.Selected() == nullptr) return;
  const std::string category = Category();
  dlgAddNewUnitConversion dlg(*this, category, "1 " + db_->GetSetting(category, modUnitsConverter::NameKey(0), ""));
  windows_.ShowAddNew(dlg);
  if (dlg.ItemAdded()) lstGroup_Click();
}

void dlgUnitsConverter::mnuToolsEditCurrent_Click() {
  if (SpecialCategory() || lstGroup.Selected() == nullptr) return;
  const UnitList::Entry* from = lstInput.Selected();
  // Unit 0 is the one the other factors are measured against, so it is kept from editing and
  // deleting; the test is on ItemData, as sorting can put it anywhere in the list.
  if (!from || from->ItemData == 0) return;
  dlgEditCurrentUnitConversion dlg(*this);
  dlg.Form_Load();
  windows_.ShowEditCurrent(dlg);
  if (dlg.ItemDeleted()) lstGroup_Click();
}

// ---- the add dialog ----

dlgAddNewUnitConversion::dlgAddNewUnitConversion(const dlgUnitsConverter& converter, std::string category,
                                                 std::string mainUnit)
    : converter_(converter), category_(std::move(category)), mainUnit_(std::move(mainUnit)) {}

void dlgAddNewUnitConversion::Form_Activate() {
  fraCaption = "Category : " + category_;
  lblMainUnit = mainUnit_;
}

void dlgAddNewUnitConversion::cmdAdd_Click() {
  txtUnitName = VB::Trim(txtUnitName);
  // A factor of 0 is refused because converting from that unit divides by it.
  if (txtUnitName.empty() || modUnitsConverter::ParseNumber(txtValue) == 0) return;
  // The units read are numbered 0 to ListCount() - 1, so the count is the next free number: with
  // three units listed the new one gets the keys D3 and 3. The factor is stored as typed.
  modUnitsConverter::WriteUnit(converter_.Db(), category_, converter_.lstInput.ListCount(), txtUnitName, txtValue);
  itemAdded_ = true;
}

void dlgAddNewUnitConversion::txtValue_KeyPress(const TextBoxState& box, std::int16_t& keyAscii) {
  modNumericTextBox::FilterNumericKey(box, keyAscii, false, 6);
}

// ---- the edit dialog ----

dlgEditCurrentUnitConversion::dlgEditCurrentUnitConversion(dlgUnitsConverter& converter) : converter_(converter) {}

void dlgEditCurrentUnitConversion::Form_Load() {
  const std::string category = converter_.Category();
  const clsReadWriteUnitsConDBFile& db = converter_.Db();
  fraCaption = "Category : " + category;
  lblMainUnit = "1 " + db.GetSetting(category, modUnitsConverter::NameKey(0), "");
  if (const UnitList::Entry* from = converter_.lstInput.Selected()) {
    txtUnitName = from->Name;
    // The file number, not the list index, is what the later write and the delete use.
    unit_ = from->ItemData;
  }
  txtValue = db.GetSetting(category, modUnitsConverter::FactorKey(unit_), "");
}

void dlgEditCurrentUnitConversion::cmdEdit_Click() {
  txtUnitName = VB::Trim(txtUnitName);
  if (txtUnitName.empty() || modUnitsConverter::ParseNumber(txtValue) == 0) return;
  modUnitsConverter::WriteUnit(converter_.Db(), converter_.Category(), unit_, txtUnitName, txtValue);
  // Renamed in place: the lists are sorted again only when the category is read again.
  const std::int32_t at = converter_.lstInput.ListIndex;
  // In an ordinary category both lists hold the same units in the same order, so one index fits
  // both.
  for (UnitList* list : {&converter_.lstInput, &converter_.lstOutput})
    if (at >= 0 && at < list->ListCount()) list->Entries[static_cast<std::size_t>(at)].Name = txtUnitName;
}

bool dlgEditCurrentUnitConversion::cmdDelete_Click() {
  if (converter_.prompter().ask("Are you sure you want to delete this conversion?", PromptButtons::YesNo,
                                PromptIcon::Question) != PromptAnswer::Yes)
    return false;
  // Only the file changes here; mnuToolsEditCurrent_Click fills the lists again once ItemDeleted()
  // tells it to.
  modUnitsConverter::DeleteUnit(converter_.Db(), converter_.Category(), unit_);
  itemDeleted_ = true;
  return true;
}
