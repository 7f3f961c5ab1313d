// The add and edit dialog of one shape (dlgAddEditMaterialDB): its six boxes, the conversion of a
// designation between US and SI in the current sheet's type, and the checks of OK against empty
// fields and designations the sheet already holds. It reads the editor's grid and writes nothing.
#pragma once

#include <cstdint>
#include <string>

class Prompter;
class Workbook;
struct TextBoxState;

class dlgAddEditMaterialDB {
public:
  dlgAddEditMaterialDB(Prompter& prompter, Workbook& editorGrid);

  std::string Tag = "0";
  std::int16_t statusAddEdit = 1;  // 1 add, 2 edit
  std::string Caption = "Material Shape", OKCaption = "OK";
  std::int16_t picShape = 1;  // the editor's picture of the type
  std::string txtImpName, txtMetName, txtHeight, txtWidth, txtThickness, txtFlange;
  std::string lblExample;

  // The type is the name of the editor grid's current sheet.
  std::string ShapeType() const;

  void Form_Activate() { ShowExampleDesignation(); }
  void ShowExampleDesignation();
  void CmdImpToMet_Click();
  void cmdMetToImp_Click();
  // Keys of the designation boxes: no blank, capitals, the separator a small "x".
  static void NameKeyPress(std::int16_t& keyAscii);
  // Keys of the dimension boxes: no minus sign, at most 2 decimals.
  static void DimensionKeyPress(const TextBoxState& box, std::int16_t& keyAscii);

  std::int16_t CheckEmptyFields();
  bool IsShapeExistsInDB();
  // Both checks passed: Tag "1" and the window hides (true).
  bool OK_Click();
  void Cancel_Click();

private:
  Prompter& prompter_;
  Workbook& grid_;
};
