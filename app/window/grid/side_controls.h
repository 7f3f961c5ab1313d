// The small controls floating over the grid for some tables: the exposure strip with its two
// combo boxes, the discrete appurtenances' position format, the face-width measure, the "Apply"
// button of the calculated resistance tables and the gust factor panel of "WIND LOADING".
#pragma once

#include "grid_controls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SideControl {
  bool Visible = false;
  ControlRect Rect;
  std::vector<std::string> Entries;  // combo boxes
  std::int16_t ListIndex = -1;
};

struct SideControls {
  SideControl picExpFactor{false, {0, 0, 3255, 315}, {}, -1};
  SideControl cmbExpType{false, {0, 0, 1425, 315}, {}, -1};
  SideControl cmbExpValue{false, {1680, 30, 1605, 315}, {}, -1};
  SideControl cmbOMtable{false, {0, 0, 1125, 315}, {}, -1};
  SideControl frmFWMeasure{false, {0, 0, 0, 855}, {}, -1};
  SideControl cmdApply{false, {0, 0, 735, 375}, {}, -1};
  SideControl picfrmGh{false, {0, 0, 1455, 735}, {}, -1};
  std::int32_t optFW = 0;     // the face-width option set
  std::int32_t optGhDef = 0;  // the gust factor option set
};

// What the placement reads: the grid geometry, the main pane's tab control and the screen, and
// the width in pixels of a text in the combo boxes' font (none: no width fit).
struct SideControlContext {
  const GridGeometry& geo;
  const ControlRect& tclMain;
  const ScreenMetrics& Screen;
  std::function<std::int32_t(std::string_view)> TextPixels;
};

// One of the six operations below, as the table display calls it.
using SideControlShow = void (*)(frmPelmora&, SideControls&, const Workbook&, const SideControlContext&);

// The three combo boxes trap their errors and report them; the others leave them to the caller.
// The value combo's entries and index are also the window's record of it (cmbExpValueItems).
void cmbExpValue_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx);
void cmbExpType_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx);
void cmbOMFormat_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx);
void frmFWMeasure_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx);
void cmdApply_Show(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx);
void ShowGustFactorPanel(frmPelmora& win, SideControls& sc, const Workbook& grid, const SideControlContext& cx);

// The controls placed over the main pane's grid go with it when the window's layout moves the pane
// by (dx, dy) twips: they were placed from its cells, which stay where they are within it.
void MoveWithMainPane(SideControls& sc, std::int32_t dx, std::int32_t dy);
