/*
 * Fetches a shape through the modal list and enters it as five separate edits, the code first and
 * then four dimensions.
 */
#include "material_picker.h"

#include "file_test.h"
#include "path_helpers.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <filesystem>

bool MaterialArrowsVisible(std::string_view userAppDir) {
  return General::FileExists(platform::FromPath(platform::ToPath(userAppDir) / kShapesDatabaseFile));
}

void dlgMaterialTypes::DropDownClick(std::int16_t index, PickerHost& host, ShapeListDialog& list,
                                     const DropDownPlace& place) {
  const PickerPicture* p = picture(index);
  if (!p) return;
  Click(index);
  frmPelmora* win = host.ActiveProject();
  const std::string units = win ? win->prjUnits : std::string();

  std::int32_t left = place.pickerLeft + place.arrowLeft;
  // Flips to the arrow's left when the list would overrun the screen: at 14000 with width 3000 on
  // a 15360 screen, it opens at 11000.
  if (left + list.Width() > place.screenWidth) left = place.pickerLeft + place.arrowLeft - list.Width();
  const std::int32_t top = place.pickerTop + place.pickerHeight;

  ShapeListDialog::Pick pick;
  if (list.LoadEntireDB(p->tag, units) == 0) pick = list.ShowModal(left, top);
  // Asked again because the active project may have changed while the list was open.
  win = host.ActiveProject();
  if (pick.confirmed && !VB::Trim(pick.designation).empty() && win) {
    win->forseKeepDlg = true;
    Workbook& grid = PickTargetGrid(*win);
    EnterIntoActiveCell(host, *win, grid, std::string(p->code));
    // Columns 5 to 8; the row stays the same.
    for (int k = 0; k < 4; ++k) {
      grid.SetCol(5 + k);
      EnterIntoActiveCell(host, *win, grid, VB::CStr(pick.dimensions[k]));
    }
    grid.SetCol(1);
    win->forseKeepDlg = false;
  }
  list.Unload();
}
