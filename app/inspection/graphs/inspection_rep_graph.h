// frmInspectionRepGraph: the graphs of the inspection report, drawn one after another on one
// picture and saved as PNG files in the workspace folder, where the report picks them up by name.
// The results run sets the properties and calls Form_Activate; nothing is shown on screen.
// Graph coordinates have y up from GraphOrigin; the picture's own coordinates are twips, y down.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "guy_graph_source.h"
#include "inspection_results.h"
#include "picture_record.h"
#include "picture_surface.h"
#include "prompter.h"
#include "tower_plan.h"

struct GraphPoint {
  int32_t x = 0, y = 0;
};

struct GraphLabel {
  std::string text;
  float angle = 0;  // degrees, for the placement beside the point
  GraphPoint position, origin;
  bool unitMark = false, placed = false;
};

struct GraphGuyTension {
  float elevation = 0, azimuth = 0;
  std::string position;
  float readTension = 0, adjTension = 0, initTension = 0, minTension = 0, maxTension = 0;
  float breakStrength = -1;  // -1: the guy database does not know the guy
};

class frmInspectionRepGraph {
public:
  // picGraph: 12000 x 15000 twips inside its border. guys: the guyed mast's data; the graphs of
  // other towers need none.
  frmInspectionRepGraph(Prompter& prompter, PictureSurface& picGraph, const modOutputReport::InspectionResults& results,
                        GuyGraphSource* guys = nullptr);

  std::string pbPrjName;  // escaped project name: the base of every file name
  std::string pbUnits;
  float pbTrueAzim = 0;
  int16_t prjTwrType = 0;  // up to 1, a guyed mast, adds the guy tension graphs
  float pbFW = 0;
  int32_t pbNumLegs = 0;
  std::string CurWorkSpace;

  // The whole run: the project's old graphs deleted, each graph drawn and saved.
  void Form_Activate();

  // Compass bearing from point 1 to point 2 with y up, in (0, 360].
  static float bearing(double x1, double y1, double x2, double y2);
  // The drawing angle of a compass bearing: 0 to the right, counter-clockwise.
  static double DrawingAngle(double compassBearing);
  // The largest absolute value of the two 1-based columns, -99999 left out; 1 when none is above 0.
  static double GetMaxAbsOfColumns(const modOutputReport::ResultTable& table, int a, int b);

  void SaveGraph(const std::string& name);
  void DrawBorder();
  void DrawLineFromOrigin(GraphPoint p, GraphPoint q, int32_t colour, int width);
  void QueueLabel(std::string text, float angle, GraphPoint position, GraphPoint origin, bool unitMark, bool placed);
  void DrawQueuedLabels();
  void PrintLabel(std::string text, float angle, GraphPoint p, GraphPoint o, bool unitMark, bool placed);
  void DrawPlanTower(float faceWidth);
  void DrawStraightnessDiagram();
  void DrawVerticalityDiagram();
  void DrawTwistArcs(int row, float compassBearing);

  // The guy tension graphs.
  int readGuyGeometry(std::vector<g_structures::Guy>& guys);
  int ReadGuyTension();
  static void SortGuysByKey(std::vector<g_structures::Guy>& guys, int key);
  static void SortGuyTensionsByElev(std::vector<GraphGuyTension>& tensions);
  int findGuyTensionByElevAzim(const g_structures::Guy& guy, float azimuth, GraphGuyTension& found) const;
  static float GetMaxGuyRadius(float azimuth, const std::vector<g_structures::Guy>& guys);
  static float GetMinGuyLength(float azimuth, const std::vector<g_structures::Guy>& guys);
  float GetMaxGuyLength(float elevation, const std::vector<g_structures::Guy>& guys) const;
  double GetMaxGuyTension() const;
  double GetMaxGuyTensionAtElev(float elevation) const;
  void drawGuy(const g_structures::Guy& guy, GraphPoint& q, double& theta);
  void drawGuyProfile(const g_structures::Guy& guy, int side, bool same, GraphPoint& q, double& theta);
  void DrawTensionBar(const GraphGuyTension& t, GraphPoint q, double theta, bool same, bool profile);
  void DrawProfileAxes();
  void DrawGuyPlanDiagrams();
  void DrawGuyProfileDiagrams();

  // The window's state, read by the tests.
  int32_t PlotWidth = 0;
  GraphPoint GraphCentre, GraphOrigin;
  float PlotScale = 0, ElevScale = 0, TensionScale = 0, GuyStubLength = 0;
  std::vector<GraphLabel> LabelQueue;
  std::vector<g_structures::Guy> Guys;  // slot 0 all zero, the rows from slot 1
  std::vector<GraphGuyTension> GuyTensions;

private:
  double cell(const modOutputReport::ResultTable& table, size_t row, size_t col) const;
  // A guy tension row with its tensions: a reading whose guy was not found has its id and
  // elevation only, and no bar to draw.
  static bool measuredRow(const modOutputReport::ResultTable& table, size_t row);
  double vert(size_t row, size_t col) const { return cell(results_.InspVerticalityRes, row, col); }
  double twist(size_t row, size_t col) const { return cell(results_.InspTwistRes, row, col); }
  void startPicture(const char* background);
  void alignmentPass(int columnA, int columnB, void (frmInspectionRepGraph::*diagram)(), const char* name);
  void arc(double radius, double from, double to, int32_t colour);
  float faceWidthAt(float elevation) const;
  // The largest tension or bound of the measured rows, of those near the elevation when one is given.
  double maxTensionOfRows(std::optional<float> elevation) const;

  // Where the drawing goes: the picture itself, or during a run the record of the graph, painted
  // on the picture only when the graph differs from its file's last save.
  PictureSurface& surface() { return *drawing_; }
  const PictureSurface& surface() const { return *drawing_; }

  Prompter& prompter_;
  PictureSurface& pic_;
  MeasuredRecord record_;
  PictureSurface* drawing_;
  const modOutputReport::InspectionResults& results_;
  GuyGraphSource* source_;
  modPicBoxDraw::PlanDrawing plan_;
};
