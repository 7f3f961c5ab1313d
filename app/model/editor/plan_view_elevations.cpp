#include "plan_view_elevations.h"

#include "graphics_editor.h"

void dlgPlanViewElev::Form_Load() {
  Tag = "-1";
  txtBotElev = "0";
  txtTopElev = "1";
  Visible = true;
}

void dlgPlanViewElev::OKButton_Click() {
  Tag = "0";
  Visible = false;
}

void dlgPlanViewElev::CancelButton_Click() {
  Tag = "-1";
  Visible = false;
}

void ApplyPlanViewElev(frm3DGraphics& editor, const dlgPlanViewElev& dialog) {
  if (dialog.Tag != "0") return;
  editor.txtMinElev = dialog.txtBotElev;
  editor.txtMaxElev = dialog.txtTopElev;
  // Each box falls back to its default when it holds no number; the second check draws the views.
  editor.txtElev_LostFocus(false);
  editor.txtElev_LostFocus(true);
}
