// modPicBoxDraw: the plan of a tower as a regular polygon of its faces, drawn on a picture and
// turned by an orientation azimuth, with one face and its END point picked by the mouse. The
// vertices are kept between drawings so that picks and redraws work on the same polygon.
// Coordinates are the picture's scale units, x right and y down; angles are degrees.
#pragma once

#include <cstdint>
#include <vector>

#include "picture_surface.h"
#include "prompter.h"

namespace modPicBoxDraw {

struct PlanVertex {
  int32_t x = 0, y = 0;
  bool Selected = false;
  // 1 marks the END point of the selected face; 2 only vertex 2 of the default selection.
  int16_t EndMark = 0;
};

struct PlanSegment {
  PlanVertex start, end;
};

struct Vector2 {
  double x = 0, y = 0;
};

double SinDeg(double degrees);
double CosDeg(double degrees);
// Sine over cosine; 90 when the cosine is exactly 0.
double TanDeg(double degrees);
Vector2 VectorBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
Vector2 VectorDiff(Vector2 a, Vector2 b);
void MidPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double& mx, double& my);

// Compass bearing from point 1 to point 2 on a y-down picture: 0 up, 90 right, in [0, 360).
double GetBearing(float x1, float y1, float x2, float y2);
// The distance of the face's end vertex from the line through its start vertex and the point:
// with the box test of IsPointNearSegment the pick band narrows to nothing at the start vertex.
double SegmentPickDistance(const PlanSegment& face, int32_t px, int32_t py);
bool IsPointNearSegment(const PlanSegment& face, float px, float py, double tolerance, double lineWidth);

void DrawCircle(PictureSurface& surface, float x, float y, float r);
// A line with a blue dot at its start; the named picture (the arrow's head), when given, is
// centred on the line's end with its top there.
bool DrawArrow(Prompter& prompter, PictureSurface& surface, float x1, float y1, float x2, float y2, int32_t lineWidth,
               const char* headPicture, double headWidth, int32_t colour);

class PlanDrawing {
public:
  explicit PlanDrawing(Prompter& prompter) : prompter_(prompter) {}

  // The polygon of n faces (3 or more) around the centre. recompute places vertices 0 and 1 anew;
  // without it they stay and the others are rebuilt from vertex 1. picking draws the selected face
  // red with its arrow and the blue reference line; -1 also selects face 1 when none is. False,
  // with nothing drawn, below 3 faces or on an error.
  bool DrawTowerPlan(PictureSurface& surface, double cx, double cy, bool recompute, double n, double faceWidth,
                     double azimuth, int16_t picking, int32_t lineWidth);
  // The bearing of the selected face toward its END point; "Please select a tower face!" and 0
  // when no face is selected.
  double GetSelectedFaceAzim();
  // True when a vertex lies within the radius; a selected one becomes the END point.
  bool SelectFaceEndPoint(int32_t x, int32_t y, int32_t radius);
  // True when a face was hit: it becomes the selected face, its start vertex the END point.
  bool SelectTowerFace(int32_t x, int32_t y, int32_t tolerance);

  // Element 0 the centre, 1..n the corners in drawing order; face i runs from vertex i to i + 1.
  std::vector<PlanVertex> TowerPlanVertices;
  // The selected face's bearing after the last drawing; 0 when picking was off.
  double SelectedFaceAzim = 0;

private:
  int faces() const { return int(TowerPlanVertices.size()) - 1; }
  PlanSegment face(int i) const;
  void drawFaceArrow(PictureSurface& surface, const PlanVertex& from, const PlanVertex& to);

  Prompter& prompter_;
};

}  // namespace modPicBoxDraw
