// The 3-D editor's window "Graphics": the two tool bars, the profile and the plan canvas and the
// side tabs in a splitter, the overlays over the canvases and the right-click menu. It shows the
// state of its frm3DGraphics and forwards the user's events to it.
#pragma once

#include "graphics_editor.h"
#include "mouse_wheel.h"
#include "property_grid_view.h"
#include "qt_colour_chooser.h"
#include "qt_pointer_screen.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class AddPanelsView;
class CanvasWidget;
class EditorSatellites;
class ShapeListDialog;
class DottedLine;
class QPushButton;
class ImageCanvas;
class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;

using PropertyGridHandler = std::function<void(const std::string&, const std::string&, const std::string&)>;

class frm3DGraphicsView : public QWidget, public EditorCanvases, public MouseWheelTarget {
public:
  // The window of the form, owned by the owner window and shown modeless; not loaded yet.
  frm3DGraphicsView(frm3DGraphics& form, QWidget* owner);
  ~frm3DGraphicsView() override;

  // Shows the window and runs the form's load on the canvases' sizes.
  void open();
  // The controls shown again as the form now holds them.
  void showState();

  CanvasWidget* convas(int32_t index) const { return canvas_.at(size_t(index)); }
  QMenu* rightClickMenu() const { return menu_; }
  QToolBar* sideBar() const { return side_; }
  QToolBar* selectionBar() const { return selection_; }
  QTabWidget* tabs() const { return tabs_; }
  QSplitter* splitter() const { return splitter_; }
  // The overlays of a canvas (1 profile, 2 plan).
  QWidget* selectRect(int32_t index) const { return selectRect_.at(size_t(index)); }
  QWidget* originMarker(int32_t index) const { return origin_.at(size_t(index)); }
  QLabel* elevationLabel(int32_t which) const { return which == 1 ? elev1_ : elev2_; }
  QLabel* closeBox() const { return closeBox_; }
  QGroupBox* cameraFrame() const { return frmCam_; }
  QGroupBox* selectionNavigator() const { return frmSelectObj_; }
  QLabel* rulerLabel(int32_t index) const { return rulerLabel_.at(size_t(index)); }
  QWidget* rulerLine(int32_t index) const;
  QGroupBox* elevationFrame() const { return frmElevationRange_; }
  PropertyGridView* propertyGrid() const { return propertyGrid_; }
  PropertyGridView* locOriginGrid() const { return locOriginGrid_; }
  // The "Add" tab's page, and the shapes database's picker its shape pictures open.
  AddPanelsView* addPanels() const { return addPanels_; }
  frm3DGraphics& form() const { return form_; }
  void setShapeList(std::shared_ptr<ShapeListDialog> list);

  // ---- EditorCanvases ----
  Canvas& picConvas(int32_t index) override;
  Canvas& picNorthOrig() override;
  Canvas& picNorthRot() override;
  void printText(int32_t index, float x, float y, const std::string& text) override;
  void keepPicture(int32_t index) override;
  void popUpMenu() override;
  void setCanvasCursor(int32_t code) override;
  PointerScreen& screen() override { return screen_; }
  ColourChooser& colourChooser() override { return chooser_; }

  // ---- MouseWheelTarget ----
  void MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) override;

  // ---- the satellites: the profile and plan windows, the magnifier, the plan-view elevations, the
  // tower wizard and the OpenGL view (editor_satellites.cpp) ----
  QWidget* rulerLineY(int32_t index) const;
  EditorSatellites& satellites() const { return *satellites_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  // The window sees every key of its controls first.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildToolBars();
  void buildCanvases();
  void buildTabs();
  void buildMenu();
  // The form's handler, then the controls shown again.
  template <class Handler>
  void forward(Handler handler);
  void placeOverlays(int32_t index);
  void unload();
  // ---- Delete, Apply and Save model under the property grid (model_commands_view.cpp) ----
  QWidget* buildModelCommands();
  void showModelCommands();
  QPushButton *cmdDelete_ = nullptr, *cmdApply_ = nullptr, *cmdApplyChanges_ = nullptr, *cmdSaveModel_ = nullptr;
  QGroupBox* frmApplyChanges_ = nullptr;
  QListWidget* lvApplyChanges_ = nullptr;

  frm3DGraphics& form_;
  QtPointerScreen screen_;
  QtColourChooser chooser_;
  std::unique_ptr<ImageCanvas> northOrig_, northRot_;
  std::array<CanvasWidget*, 3> canvas_{};
  std::array<QWidget*, 3> selectRect_{}, origin_{};
  std::array<DottedLine*, 3> rulerX_{}, rulerY_{};
  std::array<QLabel*, 3> rulerLabel_{};
  QGroupBox* frmSelectObj_ = nullptr;
  QPushButton *btnPrevObj_ = nullptr, *btnNextObj_ = nullptr;
  QLabel* lblSelObj_ = nullptr;
  PropertyGridView *propertyGrid_ = nullptr, *locOriginGrid_ = nullptr;
  QWidget* north_ = nullptr;
  QLabel *elev1_ = nullptr, *elev2_ = nullptr, *closeBox_ = nullptr;
  QToolBar *side_ = nullptr, *selection_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QGroupBox *frmCam_ = nullptr, *frmElevationRange_ = nullptr;
  std::array<QLineEdit*, 3> txtLocation_{};
  QLineEdit *txtMinElev_ = nullptr, *txtMaxElev_ = nullptr;
  QMenu* menu_ = nullptr;
  // The menu's check items with the mark in the form that each shows.
  std::vector<std::pair<QAction*, const bool*>> marks_;
  bool loaded_ = false;
  AddPanelsView* addPanels_ = nullptr;
  std::shared_ptr<ShapeListDialog> shapeList_;
  // The form's own handlers of the grids' edits, while the window shows the state after them.
  PropertyGridHandler gridEdit_, originEdit_;
  std::unique_ptr<EditorSatellites> satellites_;  // last: its windows go before the canvases
};

template <class Handler>
void frm3DGraphicsView::forward(Handler handler) {
  if (!loaded_) return;
  handler();
  showState();
}
