// The right-click menu of the canvases: object colours, shown kinds and materials, draw mode,
// projection and where the move indicator points.
#include "graphics_editor.h"

namespace {

constexpr int32_t kSelectionRed = 255;
constexpr int16_t kAllComponents = 13;

// One item of the group checked, the others not.
void CheckOnly(std::array<bool, 3>& group, int16_t index) {
  group = {};
  if (index >= 1 && index <= 2) group[size_t(index)] = true;
}

}  // namespace

void frm3DGraphics::mnuColorApp_Click(int16_t index) {
  if (index < 1 || index > 6 || !canvases) return;
  auto& current = ObjColors[size_t(index)];
  int32_t colour =
      modColorPicker::ShowColorDialog(canvases->colourChooser(), 0, false, current);
  if (colour == kSelectionRed) {
    prompter_.tell("This colour is reserved for objects selection. Please choose another colour.",
                   {}, PromptIcon::Exclamation);
    colour = current;
  }
  if (colour == current || colour == -1) return;
  current = colour;
  updateColors(colour, index, 0);
}

void frm3DGraphics::mnuShowMaterialApp_Click(int16_t index) {
  if (index < 1 || index > 5) return;
  bool& checked = mnuRightClick.mnuShowMaterialApp[size_t(index)];
  checked = !checked;
  updateColors(checked ? -1 : 0, index, 1);
}

void frm3DGraphics::mnuShowCompApp_Click(int16_t index) {
  if (!((index >= 1 && index <= 5) || index == kAllComponents)) return;
  bool& checked = mnuRightClick.mnuShowCompApp[size_t(index)];
  checked = !checked;
  HideAppurtenances(index, !checked);
  if (index == kAllComponents)
    for (size_t k = 1; k <= 5; ++k) mnuRightClick.mnuShowCompApp[k] = checked;
}

void frm3DGraphics::mnuModelFill_Click(int16_t index) {
  CheckOnly(mnuRightClick.mnuModelFill, index);
  IsFilled = index == 2;
  DrawTower();
}

void frm3DGraphics::mnu3DProjection_Click(int16_t index) {
  CheckOnly(mnuRightClick.mnu3DProjection, index);
  IsPerspective = index == 2;
  frmCamVisible = IsPerspective;
  DrawTower();
}

void frm3DGraphics::mnuPanPoint_Click(int16_t index) {
  if (index < 1 || index > 2) return;
  CheckOnly(mnuRightClick.mnuPanPoint, index);
}
