// The supporting-building drawing on screen: a tool window with the program folder's drawing.
#pragma once

#include "support_building.h"

#include <QDialog>
#include <QLabel>

class dlgSupportBuildingView : public QDialog {
public:
  // Loads the drawing; a missing file throws as the load step does.
  dlgSupportBuildingView(dlgSupportBuilding& dlg, std::string_view programFolder, QWidget* owner);
  // Left at the splitter bar's right edge (pixels of the owner's screen), below it by its height.
  void PlaceBeside(int splitRight, int splitTop);
  QLabel* picDiagram() const { return picture_; }

private:
  dlgSupportBuilding& dlg_;
  QLabel* picture_;
};
