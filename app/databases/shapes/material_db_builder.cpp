/*
 * Fills a workbook with the shapes database, lets the user resize, paste into and convert a sheet,
 * and rewrites the database from the result. Form_Load has to run first: it sets up the sheets and
 * decides through SaveAllEnabled whether cmdSave_Click writes at all. The other handlers work on
 * the workbook's current sheet, which pbMaterialTypes_Click switches.
 */
#include "material_db_builder.h"

#include "clip_text.h"
#include "clipboard.h"
#include "material_db.h"
#include "prompter.h"
#include "shape_designation.h"
#include "vb_rules.h"

#include <algorithm>

dlgCreateMaterialDBDirectly::dlgCreateMaterialDBDirectly(Prompter& prompter, Clipboard& clipboard,
                                                         std::string userAppDir, const ShapeArrays& tables)
    : prompter_(prompter), clipboard_(clipboard), userAppDir_(std::move(userAppDir)), tables_(tables) {}

void dlgCreateMaterialDBDirectly::Form_Load() {
  modMaterialDB::SetUpShapeSheets(Booki, tables_.ShapeSheetNames);
  const std::int16_t loaded = modMaterialDB::LoadShapeSheets(userAppDir_, Booki, tables_.ShapeSheetNames,
                                                              tables_.ShapeSheetOffsets, false);
  SaveAllEnabled = loaded == 0;
  if (loaded == 0) pbMaterialTypes_Click(1);
  modMaterialDB::TellLoadFailure(prompter_, loaded);
}

std::array<std::string, 6> dlgCreateMaterialDBDirectly::ColumnHeadings() const {
  std::array<std::string, 6> h = {"Shape Name US", "Shape Name SI", "", "", "", ""};
  for (int i = 2; i < 6; ++i) h[i] = tables_.ShapeColTitles[i] + tables_.ShapeColUnitsI[i];
  return h;
}

void dlgCreateMaterialDBDirectly::pbMaterialTypes_Click(std::int16_t index) {
  // A picture without a sheet gives 0, and then both the selected type and the current sheet stay
  // as they were.
  if (const std::int32_t sheet = SheetOfPicture(tables_, index)) {
    SelectedTypeIndex = index;
    Booki.SetSheet(sheet);
  }
}

void dlgCreateMaterialDBDirectly::Command1_Click() {
  // Text without a leading number reads as 0 and is ignored below; 12.7 gives 12 rows, as the cast
  // drops the fraction.
  const auto rows = static_cast<std::int32_t>(VB::Val(txtAdd));
  // No row count below one: a sheet keeps at least its one row.
  if (rows >= 1) Booki.SetMaxRow(rows);
}

void dlgCreateMaterialDBDirectly::Command3_Click() {
  if (Booki.SelectionCount() < 1) return;
  CellRange block = Booki.GetSelection(1);
  // A selection can reach past the last row or column, so it is cut to the sheet's bounds.
  block.Row2 = std::min(block.Row2, Booki.MaxRow());
  block.Col2 = std::min(block.Col2, Booki.MaxCol());
  clipboard_.SetText(BlockClipText(Booki, block));
}

void dlgCreateMaterialDBDirectly::Command2_Click() {
  const std::string text = clipboard_.Text();
  // The pasted rows may run past the sheet: it grows to hold them, up to the six columns.
  const auto lines = static_cast<std::int32_t>(ClipTextRows(text).size());
  const std::int32_t row = Booki.Row(), col = Booki.Col();
  // Five lines pasted at row 8 end at row 12, so a sheet of 10 rows grows to 12.
  if (row + lines - 1 > Booki.MaxRow()) Booki.SetMaxRow(row + lines - 1);
  PasteClipText(Booki, row, col, text);
}

void dlgCreateMaterialDBDirectly::cmdConvert_Click() {
  const std::string type = Booki.SheetName(Booki.Sheet());
  for (std::int32_t r = 1; r <= Booki.MaxRow(); ++r)
    Booki.SetTextRC(r, 2, ShapeDesignation::ConvertDesignation(type, Booki.TextRC(r, 1), true));
}

bool dlgCreateMaterialDBDirectly::cmdSave_Click() {
  if (!SaveAllEnabled) return false;
  // Writing goes through the sheets in turn, so the one in view is noted here and selected again
  // afterwards.
  const std::int32_t sheet = Booki.Sheet();
  const bool saved = modMaterialDB::SaveMaterialDB(prompter_, userAppDir_, Booki, tables_.ShapeSheetNames,
                                                   tables_.ShapeSheetOffsets) == 0;
  Booki.SetSheet(sheet);
  return saved;
}
