// The picture pickers of one project window's grids on screen: at most one window of each kind,
// loaded afresh (an empty code) each time it is shown, a modeless tool window over the main
// window. A picker the user closes is unloaded as one the grid editing closes.
#pragma once

#include "picker_host.h"
#include "show_rules.h"

#include <QPointer>
#include <QRect>

#include <array>
#include <string_view>

class PicturePickerView;
class QWidget;
class ShapeListDialog;

class PickerWindows {
public:
  // The material picker's arrows open the shape list; without one they stay hidden.
  PickerWindows(PickerHost& host, QWidget* owner, ShapeListDialog* shapeList = nullptr);
  ~PickerWindows();
  PickerWindows(const PickerWindows&) = delete;
  PickerWindows& operator=(const PickerWindows&) = delete;

  bool Visible(PopUpPicker kind) const;
  // Shown when not visible yet, at its place in the main window and without taking the focus
  // from the grid, moved off the screen area to keep clear when its place lies over it; a
  // visible one stays as it is.
  void Show(PopUpPicker kind, const QRect& keepClear = {});
  void Close(PopUpPicker kind);
  // Closes the picker of a form name ("dlgPanelTypes", "dlgMaterialTypes", "dlgAntTypes"); other
  // names are not pickers of this set.
  void Unload(std::string_view formName);
  void CloseAll();
  // Whether the material picker shows its arrows when it is next loaded.
  void SetMaterialArrows(bool databaseExists) { materialArrows_ = databaseExists; }
  // The tower's legs the plan bracing picker is loaded for when it is next shown (0: not known).
  void SetPlanBracingLegs(std::int16_t nLegs) { planBracingLegs_ = nLegs; }
  // The window shown for the kind; none while it is closed.
  PicturePickerView* Window(PopUpPicker kind) const;

private:
  PickerHost& host_;
  QWidget* owner_;
  ShapeListDialog* shapeList_;
  std::int16_t planBracingLegs_ = 0;
  bool materialArrows_ = false;
  // Panel, material, antenna and plan bracing types; each window owns its picker and goes when
  // it is closed.
  std::array<QPointer<PicturePickerView>, 4> windows_;
};
