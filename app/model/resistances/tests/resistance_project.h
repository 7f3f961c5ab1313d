// A lattice project's tables for the resistance command, and the command's services as a test
// gives them: a data check that answers as told, the messages window without a screen and a
// workspace folder of the test's own.
#pragma once

#include "pelmora.h"
#include "resistance_command.h"
#include "resistance_messages.h"
#include "resistance_values.h"
#include "table_sheet.h"

#include <string>
#include <vector>

namespace resistances_test {

inline TblInfo ResistanceTable(const char* title, std::vector<std::int16_t> kinds) {
  TblInfo def;
  def.Title = title;
  def.NumCols = static_cast<std::int16_t>(kinds.size());
  def.ColWidths.assign(kinds.size(), 8);
  for (auto k : kinds) def.ColFormats.push_back(k == kTextCol ? "@" : "General");
  def.ColKinds = std::move(kinds);
  def.HeadLines = {title, "  values"};
  def.NumHeadLines = 2;
  def.TblType = -1;
  return def;
}

// The tables the command reads and fills, as sheets of the project-wide workbook.
inline void AddResistanceTables(frmPelmora& win, Prompter& prompter) {
  const auto R = kRealCol, T = kTextCol;
  win.TblInfoList = {ResistanceTable("LATTICE PANEL GEOMETRY", {T, R, R, R, R, R, R, R}),
                     ResistanceTable("LATTICE MAST MATERIALS", {R, R, T, T, T, T, T, T, T}),
                     ResistanceTable("MATERIAL TYPES", {T, R, R, R, R, R, R, R, R}),
                     ResistanceTable("MATERIAL PROPERTIES", {R, R, R, R, R, R}),
                     ResistanceTable("FACTORED MEMBER RESISTANCES CALCULATED", {R, R, R, R, R, R, R, R, R, R}),
                     ResistanceTable("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", {R, R, R, R, R})};
  for (const TblInfo& t : win.TblInfoList) General::AddTblSheet(prompter, win.bvGenTbls, t, 0, "G", 0, 0);
}

struct ResistanceServices : ResistanceCommandServices {
  bool valid = true;
  int checks = 0, errorLists = 0, closingChecks = 0, unloads = 0;
  bool completeAtClosingCheck = false;  // the completion label already shown when the closing check ran
  std::string folder, caption = "Mast 1";
  dlgResisProgress dlg;
  clsResistValuesCollect records;
  bool CheckAllTbls(frmPelmora&) override { return ++checks, valid; }
  void DisplayErrors(frmPelmora&) override { ++errorLists; }
  void ShowErrors(frmPelmora&) override {
    ++closingChecks;
    completeAtClosingCheck = dlg.lblResistCompleteVisible;
  }
  dlgResisProgress& ShowProgressDialog() override {
    if (!dlg.Loaded()) dlg.Form_Load();
    return dlg;
  }
  void UnloadProgressDialog() override { ++unloads, dlg.Unload(); }
  std::string WorkspaceFolder() const override { return folder; }
  std::string Caption(const frmPelmora&) const override { return caption; }
  clsResistValuesCollect& Resistances(frmPelmora&) override { return records; }
};

}  // namespace resistances_test
