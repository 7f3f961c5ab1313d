// The controls that the grid editing places over the table grids of a project window, as data:
// the pick lists, the in-cell list button, the panes' frames, the remembered cell and the status
// bar texts. One per project window; its Qt view shows it.
#pragma once

#include "pick_list.h"
#include "workbook.h"

#include <array>
#include <cstdint>
#include <string>

class frmPelmora;

// The screen's scale and the scroll-bar arrow sizes (GetSystemMetrics SM_CXVSCROLL, SM_CYVSCROLL).
struct ScreenMetrics {
  std::int32_t TwipsPerPixelX = 15, TwipsPerPixelY = 15;
  std::int32_t VScrollWidth = 17, HScrollArrowHeight = 17;  // pixels
};

// Where a grid shows its cells: the grid control's range-position operation and its size, twips.
class GridGeometry {
public:
  virtual ~GridGeometry() = default;
  // x, y, width and height of the cell range relative to the grid.
  virtual ControlRect RangePosition(const Workbook& grid, std::int32_t row1, std::int32_t col1,
                                    std::int32_t row2, std::int32_t col2) const = 0;
  virtual std::int32_t GridWidth(const Workbook& grid) const = 0;
  virtual std::int32_t GridHeight(const Workbook& grid) const = 0;
  virtual bool GridVisible(const Workbook& grid) const = 0;
};

struct ListButton {
  bool Visible = false;
  std::int16_t Picture = 1;  // image of combImageList: 1 blue, 2 olive, 3 metallic
  ControlRect Rect;
  std::array<std::int32_t, 4> Region{};  // left, top, right, bottom in pixels
};

struct GridControls {
  PickList lstCommonF1List, lstTrussLegs;
  bool frmAntennaSearchVisible = false;
  ListButton cmdListButton;
  ControlRect tclMain, tclSplit, frLCTbls, frLCTbls_sp;
  ScreenMetrics Screen;
  std::string xpStyleName;  // the colour scheme of the visual style recorded at start-up

  // The remembered cell of the last selection change.
  std::int32_t LastSelRow = 0, LastSelCol = 0;
  std::int16_t LastSelSheet = 0, LastSelLC = 0;
  bool LastSelFirstRow = false;

  // Panels 1 and 2 of the main window's status bar.
  std::string StatusPosition, StatusNote;
};

// The grid of the pane used last: the main pane when LastClicked is 1, else the split pane; the
// project-wide grid when the pane shows tab 0, else its load-case grid.
Workbook& GetActiveBook(frmPelmora& win);
// The top left corner of the grid area of the pane used last, twips in the window.
void GetGridOrigin(const frmPelmora& win, const GridControls& ctl, std::int32_t& left, std::int32_t& top);
// Hides both pick lists and the antenna search frame.
void HidePickLists(GridControls& ctl);
