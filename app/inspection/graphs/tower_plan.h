// modPicBoxDraw's tower plan: the regular polygon of a tower's faces on a picture, turned by the
// tower azimuth, with a selected face and its end point kept between drawings. The plan's points
// are in the picture's units, y down; a window draws them.
#pragma once

#include <optional>
#include <vector>

#include "prompter.h"

namespace modPicBoxDraw {

struct PlanPoint {
  double X = 0, Y = 0;
};

struct TowerPlan {
  std::vector<PlanPoint> Vertices;
  // The two vertices of the selected face (from 0), the end point first; none when no face is.
  std::optional<int> EndPoint, OtherPoint;
  double LineWidth = 1;
};

class PlanDrawing {
public:
  explicit PlanDrawing(Prompter& prompter) : prompter_(prompter) {}

  // A regular polygon of faces (3 or more) whose vertices lie on the circle through which a face
  // of the width is a chord, turned clockwise by the azimuth (three faces a further 180 degrees).
  // With selectFace, the first face is selected when none is and its bearing is left in
  // SelFaceBearing; otherwise SelFaceBearing is 0. False, with nothing drawn, below 3 faces.
  bool DrawTowerPlan(PlanPoint centre, int faces, double faceWidth, double azimuth, bool selectFace,
                     double lineWidth);
  // Clears what was drawn; the selection stays for the next drawing.
  void Clear() { plan_.Vertices.clear(); }

  // Compass bearing in degrees, from the end point along the face; "Please select a tower face!"
  // and 0 when no face is selected.
  double GetSelectedFaceAzim();
  // A vertex within the radius becomes the end point when it belongs to the selected face, else a
  // warning shows. True when any vertex was within the radius.
  bool SelectFaceEndPoint(PlanPoint point, double radius);
  // The first side within the tolerance becomes the selected face, its first vertex the end point.
  bool SelectTowerFace(PlanPoint point, double tolerance);
  bool FaceSelected() const { return plan_.EndPoint.has_value(); }

  const TowerPlan& Plan() const { return plan_; }
  double SelFaceBearing = 0;

private:
  Prompter& prompter_;
  TowerPlan plan_;
  int faces_ = 0;
};

}  // namespace modPicBoxDraw
