// The project window's layout pass in twips: the place of every region from the window's size,
// the bars kept inside the window and their snapping rules. A pure function of the controls'
// places before the pass and the window's metrics; the Qt window applies the result.
#pragma once

#include "project_window_host.h"

#include <cstdint>

// A control's place and whether it is shown.
struct LayoutControl {
  TwipsRect Rect;
  bool Visible = true;
};

// The regions the pass moves, with their design-time places.
struct ProjectWindowLayout {
  LayoutControl frMain{{0, 60, 15705, 465}};
  LayoutControl tvTables{{0, 1380, 1215, 1095}};
  LayoutControl tvLoadsRep{{120, 2640, 1215, 1095}, false};
  LayoutControl frmSelTblView{{12060, 5340, 2775, 1575}};
  LayoutControl btnSelTblView[3]{{{0, 0, 2055, 495}}, {{0, 480, 2055, 495}}, {{0, 960, 2055, 495}}};
  LayoutControl picSplit{{1710, 600, 85, 6915}};
  LayoutControl tclMain{{1800, 600, 10005, 3105}};
  LayoutControl picHorSplit{{1800, 3720, 10050, 75}, false};
  LayoutControl picVerSplit{{11820, 630, 90, 6075}, false};
  LayoutControl tclSplit{{1800, 3840, 10035, 3735}, false};
  LayoutControl frmDummy{{0, 480, 675, 555}, false};
  // Inside the main pane's pages.
  LayoutControl bkGenTbls{{0, 0, 10005, 3105}};
  LayoutControl bkLoadsRep{{0, 480, 10005, 2625}};
  LayoutControl rtbItratWarning{{0, 480, 10005, 2625}};
  LayoutControl frLCTbls{{0, 480, 10005, 2625}};
  LayoutControl bkLCTbls{{0, 0, 10005, 2625}};
  LayoutControl frLCComps{{0, 0, 9990, 480}};
  // Inside the split pane's pages.
  LayoutControl bkGenSplit{{0, 0, 10035, 3735}};
  LayoutControl frLCTbls_sp{{0, 480, 10035, 3255}};
  LayoutControl bkLCSplit{{0, 0, 10035, 3255}};
  LayoutControl frLCComps_sp{{0, 0, 10020, 480}};
  // The pick lists the pass hides.
  LayoutControl cmdListButton{{}, false};
  LayoutControl lstCommonF1List{{}, false};
  LayoutControl lstTrussLegs{{}, false};
};

// What the pass reads of the window and the screen.
struct WindowMetrics {
  double px = 15, py = 15;  // the screen's pixel sizes in twips
  double ClientWidth = 0;
  double OuterWidth = 0, OuterHeight = 0;
  double TitleBarHeight = 0;  // outer height less client height
  std::int16_t EditionMode = 0;
  bool Minimised = false, MainMinimised = false, ActiveChild = true;
};

// The layout pass (Form_Resize). Returns false when it stopped before placing anything (a
// minimised window, or not the active child).
bool FormResize(ProjectWindowLayout& layout, const WindowMetrics& metrics);
// The bars kept inside the outer width (run by the pass).
void KeepSplitBarsInside(ProjectWindowLayout& layout, const WindowMetrics& metrics);

// The default tree width: 1.5 times the width of "APPURTENANCES" in the window's font, rounded.
std::int32_t DefaultTreeWidth(double appurtenancesTextWidth);
