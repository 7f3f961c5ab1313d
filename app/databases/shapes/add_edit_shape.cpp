#include "add_edit_shape.h"

#include "error_report.h"
#include "key_filter.h"
#include "prompter.h"
#include "shape_designation.h"
#include "vb_rules.h"
#include "workbook.h"
#include "workbook_find.h"

#include <vector>

dlgAddEditMaterialDB::dlgAddEditMaterialDB(Prompter& prompter, Workbook& editorGrid)
    : prompter_(prompter), grid_(editorGrid) {}

std::string dlgAddEditMaterialDB::ShapeType() const { return grid_.SheetName(grid_.Sheet()); }

void dlgAddEditMaterialDB::ShowExampleDesignation() {
  const std::string_view example = ShapeDesignation::ExampleDesignation(ShapeType());
  if (!example.empty()) lblExample = std::string(example);
}

void dlgAddEditMaterialDB::CmdImpToMet_Click() {
  txtImpName = VB::Trim(txtImpName);
  if (!txtImpName.empty()) txtMetName = ShapeDesignation::ConvertDesignation(ShapeType(), txtImpName, true);
}

void dlgAddEditMaterialDB::cmdMetToImp_Click() {
  txtMetName = VB::Trim(txtMetName);
  if (!txtMetName.empty()) txtImpName = ShapeDesignation::ConvertDesignation(ShapeType(), txtMetName, false);
}

void dlgAddEditMaterialDB::NameKeyPress(std::int16_t& keyAscii) {
  if (keyAscii == ' ') keyAscii = 0;
  else if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii = static_cast<std::int16_t>(keyAscii - 'a' + 'A');
  if (keyAscii == 'X') keyAscii = 'x';
}

void dlgAddEditMaterialDB::DimensionKeyPress(const TextBoxState& box, std::int16_t& keyAscii) {
  modNumericTextBox::FilterNumericKey(box, keyAscii, false, 2);
}

std::int16_t dlgAddEditMaterialDB::CheckEmptyFields() {
  std::string missing;
  if (txtImpName.empty() && txtMetName.empty()) missing += "Shape Designation\r\n";
  if (txtHeight.empty()) missing += "Height\r\n";
  if (txtFlange.empty()) missing += "Flange Thickness\r\n";
  if (txtWidth.empty()) missing += "Width\r\n";
  if (txtThickness.empty()) missing += "Thickness\r\n";
  if (missing.empty()) return 0;
  prompter_.tell("Please Enter:\r\n" + missing, {}, PromptIcon::Critical);
  return 1;
}

bool dlgAddEditMaterialDB::IsShapeExistsInDB() {
  try {
    const std::int32_t sheet = grid_.Sheet(), r = grid_.Row(), R = grid_.MaxRow(), C = grid_.MaxCol();
    std::vector<CellRange> ranges;
    if (statusAddEdit != 2) {
      ranges.push_back({1, 1, R, C});
    } else {
      if (r > 1) ranges.push_back({1, 1, r - 1, C});
      if (r < R) ranges.push_back({r + 1, 1, R, C});
    }
    // An empty name is no designation: blank cells do not make it a duplicate.
    const auto found = [&](const std::string& name) {
      if (name.empty()) return false;
      for (const CellRange& range : ranges)
        if (FindInRange(grid_, name, sheet, range, FindOption::WholeCell)) return true;
      return false;
    };
    for (const auto& [name, which] : {std::pair{&txtImpName, "US "}, std::pair{&txtMetName, "SI "}})
      if (found(*name)) {
        prompter_.tell(std::string(which) + "Shape Designation with the same name already axists.", {},
                       PromptIcon::Critical);
        return true;
      }
    return false;
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "IsShapeExistsInDB", CodeUnit::Form, "dlgAddEditMaterialDB");
    return true;
  }
}

void dlgAddEditMaterialDB::Cancel_Click() { Tag = "0"; }

bool dlgAddEditMaterialDB::OK_Click() {
  if (CheckEmptyFields() != 0 || IsShapeExistsInDB()) return false;
  Tag = "1";
  return true;
}
