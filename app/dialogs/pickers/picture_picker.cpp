/*
 * Holds the picture tables and the choice logic the picker windows share. A click only moves the
 * highlight; a double-click also stores the padded code and enters it into the active project's
 * grid. Windows read the result back through look.
 */
#include "picture_picker.h"

#include "pelmora.h"

// The "C" and "D" pictures stand in the order D, C; the code follows the control index.
const PickerSpec kPanelTypesSpec{
    "Panel Types",
    {{1, "A", "A", ""},
     {2, " V", "V", ""},
     {3, "X", "X", ""},
     {4, "S", "S", ""},
     {5, "Z", "Z", ""},
     {7, "D", "D", ""},
     {6, "C", "C", ""}},
    0,
    2130, 1620, 7260, 1320};

const PickerSpec kAntTypesSpec{"Antenna Types",
                               {{1, "GRID", "GRID", ""},
                                {2, " HP", "HP", ""},
                                {3, "STD", "STD", ""},
                                {4, "STD+R", "STD+R", ""},
                                {5, "CH", "CH", ""},
                                {6, "KS", "KS", ""}},
                               6,
                               2220, 1755, 6225, 1275};

// Keep the indexes running from 1 in order: dlgMaterialTypesView finds an arrow by index - 1.
const PickerSpec kMaterialTypesSpec{"Material Types",
                                    {{1, "L", "L", "ANGLE"},
                                     {2, "WF", "WF", "WIDEFLANGE"},
                                     {3, "T", "T", "T"},
                                     {4, "C", "C", "CHANNEL"},
                                     {5, "PL", "PL", "PLATE"},
                                     {6, "HSS", "HSS", "HOLLOW"},
                                     {7, "RHS", "RHS", "TUBE"},
                                     {8, "SR", "SR", "SROUND"}},
                                    12,
                                    2220, 1650, 8310, 1275};

const PickerPicture* PicturePicker::picture(std::int16_t index) const {
  for (const auto& p : spec_.pictures)
    if (p.index == index) return &p;
  return nullptr;
}

PictureLook PicturePicker::look(std::int16_t index) const {
  // Index 0 means nothing is chosen yet, so no picture may use it.
  if (highlighted_ == 0) return {false, 0xFFFFFF, 1};
  if (index == highlighted_) return {true, 0x000000, 2};
  return {false, 0xFFFFFF, 1};
}

void PicturePicker::Click(std::int16_t index) {
  // An unknown index leaves the earlier highlight standing.
  if (picture(index)) highlighted_ = index;
}

std::string PicturePicker::paddedCode(const PickerPicture& picture) const {
  std::string code(picture.code);
  // Pads but never cuts: "L" grows to 12 characters in the material picker, while a padTo of 0
  // leaves panel codes as they are.
  if (code.size() < spec_.padTo) code.resize(spec_.padTo, ' ');
  return code;
}

void PicturePicker::DblClick(std::int16_t index, PickerHost& host) {
  const PickerPicture* p = picture(index);
  if (!p) return;
  code_ = paddedCode(*p);
  Click(index);
  frmPelmora* win = host.ActiveProject();
  // With no project open the code and highlight are already set, but nothing is entered.
  if (!win) return;
  EnterIntoActiveCell(host, *win, PickTargetGrid(*win), code_);
}
