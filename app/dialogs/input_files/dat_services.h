// What the table text input reader needs of the subsystems around it: a new load case of the
// project window with its sheets (the window's load-case commands), the input checks, the shape
// code of a member name (the guy and shapes databases) and the error list of the main window.
// The program hands the reader one object that answers through those subsystems.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;

class DatLoadServices {
public:
  virtual ~DatLoadServices() = default;
  // frmPelmora.AddLoadCaseToPrj: load case n with its workbook and sheets.
  virtual void AddLoadCaseToPrj(frmPelmora& win, std::int16_t n, std::string_view standard,
                                std::int16_t towerType, std::string_view units) = 0;
  // frmPelmora.CheckAllTbls.
  virtual bool CheckAllTbls(frmPelmora& win, bool writeLogs, bool showMessages, bool tableCheck,
                            bool calcCheck) = 0;
  // General.GetMaterialShapeCode.
  virtual std::int16_t GetMaterialShapeCode(std::string_view name) = 0;
  // Lines for the main window's error list.
  virtual void ShowErrorList(const std::vector<std::string>& lines) = 0;
};
