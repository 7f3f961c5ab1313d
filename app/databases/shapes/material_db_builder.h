// The shapes database builder (dlgCreateMaterialDBDirectly), opened from the editor: the whole
// database in inches in a workbook of the eight type sheets, typed into or pasted, a sheet's row
// count set, its SI designations made from the US ones, and the file rewritten whole on Save All.
#pragma once

#include "shape_tables.h"
#include "workbook.h"

#include <array>
#include <cstdint>
#include <string>

class Clipboard;
class Prompter;

class dlgCreateMaterialDBDirectly {
public:
  dlgCreateMaterialDBDirectly(Prompter& prompter, Clipboard& clipboard, std::string userAppDir,
                              const ShapeArrays& tables);

  Workbook Booki;
  std::string txtAdd;
  std::int16_t SelectedTypeIndex = 1;
  // Offered only after the whole database was read: a part saved would replace the whole file.
  bool SaveAllEnabled = false;

  void Form_Load();
  // The headings of the six columns, inches.
  std::array<std::string, 6> ColumnHeadings() const;
  void pbMaterialTypes_Click(std::int16_t index);
  void Command1_Click();   // Add: the typed number becomes the sheet's last row
  void Command3_Click();   // Copy the selection
  void Command2_Click();   // Paste at the selection
  void cmdConvert_Click();  // the SI designations from the US ones, every row of the sheet
  // False when the file could not be replaced (or is not offered).
  bool cmdSave_Click();

private:
  Prompter& prompter_;
  Clipboard& clipboard_;
  std::string userAppDir_;
  const ShapeArrays& tables_;
};
