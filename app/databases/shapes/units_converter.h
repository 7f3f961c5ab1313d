// The units converter (dlgUnitsConverter) and its two editing dialogs: a category, a unit to
// convert from and one to convert to, picked from the units table; the number typed converted at
// once, by factors, by the temperature formulas or between number bases; units added to, renamed in
// and deleted from an ordinary category.
#pragma once

#include "unit_conversion_db.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TextBoxState;
class Prompter;
class dlgAddNewUnitConversion;
class dlgEditCurrentUnitConversion;

// A sorted list box whose entries carry an item number; ListIndex -1 when nothing is selected.
class UnitList {
public:
  struct Entry {
    std::string Name;
    std::int32_t ItemData = 0;
  };
  std::vector<Entry> Entries;
  std::int32_t ListIndex = -1;

  void Clear();
  // In case-blind order of the names, after the entries of an equal name.
  void AddItem(std::string name, std::int32_t itemData);
  std::int32_t ListCount() const { return static_cast<std::int32_t>(Entries.size()); }
  const Entry* Selected() const;
};

// The dialogs the converter opens over itself, modal.
class UnitConversionWindows {
public:
  virtual ~UnitConversionWindows() = default;
  virtual void ShowAddNew(dlgAddNewUnitConversion& dlg) = 0;
  virtual void ShowEditCurrent(dlgEditCurrentUnitConversion& dlg) = 0;
};

class dlgUnitsConverter {
public:
  static constexpr std::string_view kCaption = "Units Converter";
  static constexpr std::string_view kCustom = "{Custom}";

  dlgUnitsConverter(Prompter& prompter, std::string userAppDir, UnitConversionWindows& windows);
  ~dlgUnitsConverter();

  UnitList lstGroup, lstInput, lstOutput;
  std::string txtInput, txtResult, lblInputUnits, lblOutputUnits;
  double InputFactor = 0, OutputFactor = 0;
  bool Loaded = false;

  // A new file object, the categories listed.
  void Form_Load();
  // Each activation: the first category, input "1", the first units.
  void Form_Activate();
  // The selections, each as a click on the list's entry ListIndex.
  void lstGroup_Click();
  void lstInput_Click();
  void lstOutput_Click();
  void txtInput_Change();
  static void txtInput_KeyPress(const TextBoxState& box, std::int16_t& keyAscii);
  void mnuToolsAddNew_Click();
  void mnuToolsEditCurrent_Click();

  // The category selected, "" when none is.
  std::string Category() const;
  const clsReadWriteUnitsConDBFile& Db() const { return *db_; }
  Prompter& prompter() const { return prompter_; }

private:
  void Convert();
  bool SpecialCategory() const;
  // Units listed by the category's section, or by the custom pairs.
  void fillUnits();
  void selectFirstUnits();

  Prompter& prompter_;
  std::string userAppDir_;
  UnitConversionWindows& windows_;
  std::unique_ptr<clsReadWriteUnitsConDBFile> db_;
};

// "Add New Conversion": a unit of the category, its factor against unit 0.
class dlgAddNewUnitConversion {
public:
  static constexpr std::string_view kCaption = "Add New Conversion";
  // The converter hands over its category and the caption of its main unit.
  dlgAddNewUnitConversion(const dlgUnitsConverter& converter, std::string category, std::string mainUnit);

  std::string fraCaption, lblMainUnit, txtValue, txtUnitName;
  bool ItemAdded() const { return itemAdded_; }

  void Form_Activate();
  // Writes the unit when it has a name and a factor other than 0; the dialog then closes.
  void cmdAdd_Click();
  static void txtValue_KeyPress(const TextBoxState& box, std::int16_t& keyAscii);

private:
  const dlgUnitsConverter& converter_;
  std::string category_, mainUnit_;
  bool itemAdded_ = false;
};

// "Edit Current Conversion": the converter's selected "from" unit renamed, re-valued or deleted.
class dlgEditCurrentUnitConversion {
public:
  static constexpr std::string_view kCaption = "Edit Current Conversion";
  explicit dlgEditCurrentUnitConversion(dlgUnitsConverter& converter);

  std::string fraCaption, lblMainUnit, txtValue, txtUnitName;
  bool ItemDeleted() const { return itemDeleted_; }

  void Form_Load();
  // Writes the changed unit and renames it in the converter's lists; the dialog then closes.
  void cmdEdit_Click();
  // After the question; true when the unit was deleted and the dialog closes.
  bool cmdDelete_Click();

private:
  dlgUnitsConverter& converter_;
  std::int32_t unit_ = 0;
  bool itemDeleted_ = false;
};
