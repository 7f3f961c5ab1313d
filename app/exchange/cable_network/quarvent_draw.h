// The cable-network drawing window's logic: the network of one project drawn on two canvases, as
// entered on the left and at the final node positions of a chosen loading condition on the right,
// each canvas zoomed, panned, rotated and turned on its own. It reads the project's tables and
// results once, when it loads, and writes nothing. The window (gui/) shows this state and hands
// its events to the handlers below.
#pragma once

#include "drawing_data.h"
#include "geometry_records.h"
#include "network_arrays.h"
#include "view_helpers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class frmPelmora;
class Prompter;

// What the window lends the logic: canvas 1 (left) and 2 (right), the pointer over them (their
// window ids are 1 and 2) and their cursors.
class QuarventCanvases {
public:
  virtual ~QuarventCanvases() = default;
  virtual Canvas& picConvas(int32_t k) = 0;
  virtual PointerScreen& screen() = 0;
  // Kind 0 the open hand, 4 the plus magnifier, 5 the minus magnifier, 6 the rectangle
  // magnifier; -1 the arrow.
  virtual void setCanvasCursor(int32_t kind) = 0;
  // Both canvases shown as they are now drawn.
  virtual void refresh() = 0;
};

// The zoom-area rectangle of a canvas, in its scale (top its upper edge).
struct SelectRect {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
};

class frmQuarventDraw {
public:
  explicit frmQuarventDraw(Prompter& prompter) : prompter_(prompter) {}

  // Set before the window loads.
  frmPelmora* CurrForm = nullptr;
  QuarventCanvases* canvases = nullptr;

  // ---- the drawing data ----
  std::vector<cable_network::NodePos> Nodes{1};
  std::vector<cable_network::DrawElement> Elements{1};
  cable_network::Array2<cable_network::NodePos> FinalNodes;
  std::vector<std::string> LoadingTitles{1};
  float MaxX = -99999, MaxY = -99999, MaxZ = -99999;

  // ---- the view state, entry 1 the left canvas and 2 the right ----
  std::array<float, 3> ZoomFactor{1, 1, 1};
  std::array<double, 3> TiltAngle{}, TurnAngle{};
  int32_t MouseMode = 0;  // 0 pointer, 1 pan, 2 zoom in, 3 zoom out, 4 zoom area, 5 rotate, 7 magnifier
  float PressX = 0, PressY = 0;
  std::array<float, 3> lastX{}, lastY{};

  // ---- the controls' state ----
  std::vector<std::string> cmbLoadingsItems;
  int32_t cmbLoadingsListIndex = -1;
  bool cmbLoadingsEnabled = true;
  std::string lblCoordCaption, lblLcTitleCaption;
  std::string tlbSidePressed = "pointer";
  int32_t canvasCursor = -1;
  std::array<SelectRect, 3> shpSelectRect{};

  // ---- handlers ----
  // The data collected, both canvases scaled alike about the network's extent, and drawn.
  void Form_Load();
  void Form_Unload();
  void cmbLoadings_Click();
  void tlbSide_ButtonClick(const std::string& key);
  // The orientation presets "origin", "topview" and "sideview" of the left and the right canvas.
  void ToolbarOrigin_ButtonClick(const std::string& key);
  void ToolbarResults_ButtonClick(const std::string& key);
  // button: 1 the left (primary) button, 2 right, 4 middle; in a move the held ones.
  void picConvas_MouseDown(int32_t k, int32_t button, int32_t shift, float x, float y);
  void picConvas_MouseMove(int32_t k, int32_t button, int32_t shift, float x, float y);
  void picConvas_MouseUp(int32_t k, int32_t button, int32_t shift, float x, float y);
  void picConvas_DblClick(int32_t k);
  // The panes changed size.
  void Splitter_Resize();
  // From the wheel hook: rotation > 0 away from the user zooms in the canvas under the pointer.
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos);

  // ---- the drawing ----
  void DrawQuarventilos();
  void DataCollection();
  // Raises each value to the largest drawing x (node Y), y (node X) and z of Nodes.
  void getMAX_XYZ(float& maxX, float& maxY, float& maxZ) const;

private:
  void Rotate(double tilt, double turn, std::vector<Line3D>& lines);
  void DrawObject(const std::vector<Line3D>& lines, int32_t k);
  void drawSelectRectangle(int32_t k, float x, float y);
  void SetMouseCursor(int32_t kind);
  void orient(int32_t k, const std::string& key);
  std::vector<Line3D> elementLines(const std::vector<cable_network::NodePos>& nodes) const;
  template <class Work> void trapped(const char* procedure, Work work);

  Prompter& prompter_;
};
