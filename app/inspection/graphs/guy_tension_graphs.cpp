// The guy tension graphs of frmInspectionRepGraph: one plan picture per guy elevation and one
// profile picture per pair of guy azimuths, each guy's measured tension against its range.
#include "inspection_rep_graph.h"

#include <cmath>
#include <utility>

#include "error_report.h"
#include "graph_files.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "vb_rules.h"

namespace {

// A point moved by a length along a drawing direction (c, s).
GraphPoint Along(GraphPoint p, double length, double c, double s) {
  // A negative length moves the point against the direction, which the tension bars use to go from
  // the guy back towards the mast.
  return {VB::CLng(p.x + length * c), VB::CLng(p.y + length * s)};
}

}  // namespace

float frmInspectionRepGraph::faceWidthAt(float elevation) const { return source_->FaceWidthAt(elevation); }

// Returns 0, or -1 after showing the error. If the source throws, guys keeps its former content.
// With units "M" the attached radius alone is divided by 1000, so 450 becomes 0.45.
int frmInspectionRepGraph::readGuyGeometry(std::vector<g_structures::Guy>& guys) {
  try {
    guys = source_->GuyGeometry();
    if (pbUnits == "M")
      for (g_structures::Guy& g : guys) g.attachedradius /= 1000;
    return 0;
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "readGuyGeometry", CodeUnit::Form, "frmInspectionRepGraph");
    return -1;
  }
}

// Rebuilds GuyTensions from the measured result rows, joining each to its assembly for the azimuth
// and to the guy database for the strength. A table of one row or none leaves the list empty. An
// error is shown and ends the reading; the rows read before it stay, unsorted.
int frmInspectionRepGraph::ReadGuyTension() {
  GuyTensions.clear();
  const modOutputReport::ResultTable& rows = results_.InspGuyTensionRes;
  if (rows.size() <= 1) return 0;
  try {
    for (size_t r = 0; r < rows.size(); ++r) {
      if (!measuredRow(rows, r)) continue;
      const float elevation = float(cell(rows, r, 1));
      // The position is the tenth column, so the row's length is checked before it is read.
      const std::string position = rows[r].size() > 9 ? rows[r][9] : std::string();
      // A guy whose assembly is not found has no azimuth to draw its tension at.
      const auto assembly = source_->GuyAssembly(rows[r].empty() ? "" : rows[r][0], elevation, position);
      if (!assembly) continue;
      GraphGuyTension t;
      t.elevation = elevation;
      t.azimuth = assembly->guyazim;
      t.position = position;
      t.readTension = float(cell(rows, r, 4));
      t.adjTension = float(cell(rows, r, 5));
      t.initTension = float(cell(rows, r, 6));
      t.minTension = float(cell(rows, r, 7));
      t.maxTension = float(cell(rows, r, 8));
      // construct is a fixed-length character array, so its size is passed instead of relying on a
      // terminator. A type the database lacks gets -1, which DrawTensionBar prints as "n/a".
      t.breakStrength = source_->BreakStrength(std::string(assembly->construct, sizeof assembly->construct),
                                               assembly->value1, pbUnits)
                            .value_or(-1);
      GuyTensions.push_back(t);
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "ReadGuyTension", CodeUnit::Form, "frmInspectionRepGraph");
    return 0;
  }
  SortGuyTensionsByElev(GuyTensions);
  return 0;
}

// Key 1 sorts by elevation, any other key by azimuth. Equal neighbours are not swapped, so a list
// already in elevation order keeps that order within each azimuth. The profile diagrams need this
// to find two guys of one elevation next to each other.
void frmInspectionRepGraph::SortGuysByKey(std::vector<g_structures::Guy>& guys, int key) {
  const auto value = [key](const g_structures::Guy& g) { return key == 1 ? g.elevation : g.guyazimuth; };
  for (size_t sweep = 1; sweep < guys.size(); ++sweep)
    for (size_t j = 0; j + 1 < guys.size(); ++j)
      if (value(guys[j]) > value(guys[j + 1])) std::swap(guys[j], guys[j + 1]);
}

void frmInspectionRepGraph::SortGuyTensionsByElev(std::vector<GraphGuyTension>& tensions) {
  for (size_t sweep = 1; sweep < tensions.size(); ++sweep)
    for (size_t j = 0; j + 1 < tensions.size(); ++j)
      if (tensions[j].elevation > tensions[j + 1].elevation) std::swap(tensions[j], tensions[j + 1]);
}

int frmInspectionRepGraph::findGuyTensionByElevAzim(const g_structures::Guy& guy, float azimuth,
                                                    GraphGuyTension& found) const {
  // Elevation and azimuth are compared with tolerances because the two sides come from different
  // tables. The first match is copied to found; without one, found stays untouched and the result
  // is -1.
  for (const GraphGuyTension& t : GuyTensions)
    if (std::abs(t.elevation - guy.elevation) < 0.1F && std::abs(t.azimuth - azimuth) < 0.01F) {
      found = t;
      return 0;
    }
  return -1;
}

// An azimuth of -1 takes in all guys. The result is 0 when none matches.
float frmInspectionRepGraph::GetMaxGuyRadius(float azimuth, const std::vector<g_structures::Guy>& guys) {
  float m = 0;
  for (const g_structures::Guy& g : guys)
    if ((azimuth == -1 || g.guyazimuth == azimuth) && g.Radius > m) m = g.Radius;
  return m;
}

// The length is the hypotenuse of anchor radius and elevation: radius 30 and elevation 40 give 50.
// Without a guy at the azimuth the result is 99999.
float frmInspectionRepGraph::GetMinGuyLength(float azimuth, const std::vector<g_structures::Guy>& guys) {
  float m = 99999;
  for (const g_structures::Guy& g : guys) {
    if (g.guyazimuth != azimuth) continue;
    const float length = float(General::SquareRoot(double(g.Radius) * g.Radius + double(g.elevation) * g.elevation));
    if (length < m) m = length;
  }
  return m;
}

// The farthest reach from the mast's centre at this elevation: attachment radius plus stub.
// GuyStubLength must be set before the call.
float frmInspectionRepGraph::GetMaxGuyLength(float elevation, const std::vector<g_structures::Guy>& guys) const {
  float m = 0;
  for (const g_structures::Guy& g : guys)
    if (g.elevation == elevation && g.attachedradius + GuyStubLength > m) m = g.attachedradius + GuyStubLength;
  return m;
}

// The largest adjusted, minimum or maximum tension of the measured rows, at one elevation or,
// without one, of all. Taking in the adjusted value keeps a bar beyond its range inside the scale:
// 60 against a range of 30 to 50 gives 60. No matching row gives 0.
double frmInspectionRepGraph::maxTensionOfRows(std::optional<float> elevation) const {
  double m = 0;
  const modOutputReport::ResultTable& rows = results_.InspGuyTensionRes;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (!measuredRow(rows, r) || (elevation && !(std::abs(cell(rows, r, 1) - *elevation) < 0.1))) continue;
    const double c5 = cell(rows, r, 5), c7 = cell(rows, r, 7), c8 = cell(rows, r, 8);
    if (c5 > m || c7 > m || c8 > m) m = mConstants::Max(mConstants::Max(c5, c7), c8);
  }
  return m;
}

double frmInspectionRepGraph::GetMaxGuyTensionAtElev(float elevation) const { return maxTensionOfRows(elevation); }

double frmInspectionRepGraph::GetMaxGuyTension() const { return maxTensionOfRows(std::nullopt); }

// Draws a stub of the guy in plan and hands back its outer end q and direction theta, from which
// DrawTensionBar measures. At drawing angle 0 with attached radius 2, stub 10 and PlotScale 100,
// the line runs from (200, 0) to (1200, 0).
void frmInspectionRepGraph::drawGuy(const g_structures::Guy& guy, GraphPoint& q, double& theta) {
  try {
    const double a = mod3DMath::DegToRad(float(DrawingAngle(guy.attachedazimuth)));
    const GraphPoint s{VB::CLng(guy.attachedradius * std::cos(a) * PlotScale),
                       VB::CLng(guy.attachedradius * std::sin(a) * PlotScale)};
    theta = DrawingAngle(guy.guyazimuth);
    const double t = mod3DMath::DegToRad(float(theta));
    q = {VB::CLng(GuyStubLength * std::cos(t) * PlotScale + s.x),
         VB::CLng(GuyStubLength * std::sin(t) * PlotScale + s.y)};
    DrawLineFromOrigin(s, q, PictureColour::Black, 1);
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "drawGuy", CodeUnit::Form, "frmInspectionRepGraph");
  }
}

// Draws the guy from the mast to its anchor, to the right for side 1 and to the left for side -1,
// and returns the point q where its tension bar starts.
void frmInspectionRepGraph::drawGuyProfile(const g_structures::Guy& guy, int side, bool same, GraphPoint& q,
                                           double& theta) {
  try {
    const float fw = faceWidthAt(guy.elevation);
    // A second guy at one elevation hangs one face width lower, so both can be told apart.
    const GraphPoint s{0, VB::CLng((same ? guy.elevation - fw : guy.elevation) * ElevScale)};
    const GraphPoint n{VB::CLng(guy.Radius * PlotScale * side), 0};
    if (!same) {
      // The label ends at the mast line, and the two blanks keep the number clear of it. A second
      // guy at the elevation gets no label.
      const std::string text = GraphFiles::NumberText(guy.elevation) + "  ";
      const GraphPoint at{VB::CLng(-surface().TextWidth(text)), VB::CLng(ElevScale * guy.elevation + surface().TextHeight(text))};
      PrintLabel(text, 0, at, GraphOrigin, false, false);
    }
    DrawLineFromOrigin(s, n, PictureColour::Black, 1);
    // The bar starts halfway down a second guy but three quarters down a first one, which keeps
    // the two bars apart. From (0, 1000) to (800, 0) these points are (400, 500) and (600, 250).
    q = {VB::CLng((s.x + n.x) / 2.0), VB::CLng((s.y + n.y) / 2.0)};
    if (!same) q = {VB::CLng((q.x + n.x) / 2.0), VB::CLng((q.y + n.y) / 2.0)};
    theta = DrawingAngle(bearing(s.x, s.y, n.x, n.y));
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "drawGuyProfile", CodeUnit::Form, "frmInspectionRepGraph");
  }
}

// Draws one guy's tension as a bar starting beside q and running back towards the mast, with its
// percentage of the breaking strength and a thick mark for the allowed range. TensionScale must
// already suit the current picture.
void frmInspectionRepGraph::DrawTensionBar(const GraphGuyTension& rec, GraphPoint q, double theta, bool same,
                                           bool profile) {
  const double angle = mod3DMath::DegToRad(float(theta));
  const double c = std::cos(angle), s = std::sin(angle), k = TensionScale, t = rec.adjTension;
  // Marks beside the guy: to its right seen from the mast, or in a profile above the first guy
  // of an elevation and below the second.
  const auto beside = [&](GraphPoint from, GraphPoint to, double gap, GraphPoint& a, GraphPoint& b) {
    // The cosine c changes sign with the side of the mast, so adding the gap on one side and
    // subtracting it on the other keeps the marks on the same side, above or below, of both guys.
    if (profile && ((!same && from.x < to.x) || (same && from.x > to.x))) {
      a = {VB::CLng(from.x + std::abs(gap * s)), VB::CLng(from.y + gap * c)};
      b = {VB::CLng(to.x + std::abs(gap * s)), VB::CLng(to.y + gap * c)};
    } else {
      a = {VB::CLng(from.x + gap * s), VB::CLng(from.y - gap * c)};
      b = {VB::CLng(to.x + gap * s), VB::CLng(to.y - gap * c)};
    }
  };
  // theta points away from the mast, hence the minus sign. With q at (1200, 0), angle 0, tension
  // 40 and scale 10, the tip is at (800, 0).
  const GraphPoint tip = Along(q, -t * k, c, s);
  GraphPoint a, b;
  beside(tip, q, 100, a, b);
  DrawLineFromOrigin(b, a, t > rec.maxTension ? PictureColour::Red : PictureColour::Green, 2);
  // A short tick across the bar marks its zero end.
  DrawLineFromOrigin({VB::CLng(b.x + 100 * s), VB::CLng(b.y - 100 * c)},
                     {VB::CLng(b.x - 100 * s), VB::CLng(b.y + 100 * c)}, PictureColour::Black, 1);
  // A guy the database does not know has no breaking strength to compare with.
  const std::string text =
      rec.breakStrength > 0
          ? VB::CStr(VB::Round(double(float(rec.adjTension) / rec.breakStrength * 100.0F), 1)) + " %BS"
          : "n/a";
  const double blanks = surface().TextWidth("  ");
  // The text goes beyond the tip, away from the bar. On the left its own width is subtracted as
  // well, so that it ends before the tip.
  const GraphPoint e = b.x < a.x ? GraphPoint{VB::CLng(a.x + blanks), a.y}
                                 : GraphPoint{VB::CLng(a.x - (surface().TextWidth(text) + blanks)), a.y};
  // Labels are queued and printed by the diagram methods after the guys' lines are drawn.
  QueueLabel(text, 0, e, GraphOrigin, false, false);
  // This must follow the red bar, as it paints over the part within the range. With tension 60,
  // maximum 50 and scale 10, 500 units turn green and the last 100 stay red.
  if (t > rec.maxTension) DrawLineFromOrigin(b, Along(a, (t - rec.maxTension) * k, c, s), PictureColour::Green, 2);
  // The shortfall is added in red past the tip: tension 20 against a minimum of 30 at scale 10
  // adds 100 units.
  if (t < rec.minTension) DrawLineFromOrigin(a, Along(a, -(rec.minTension - t) * k, c, s), PictureColour::Red, 2);
  const GraphPoint l1 = Along(q, -rec.minTension * k, c, s), l2 = Along(q, -rec.maxTension * k, c, s);
  GraphPoint m2, m1;
  // The range mark has twice the bar's gap, so it lies outside the bar instead of covering it.
  beside(l2, l1, 200, m2, m1);
  DrawLineFromOrigin(m1, m2, PictureColour::Black, 4);
}

void frmInspectionRepGraph::DrawProfileAxes() {
  const float top = source_->MastTopElev();
  // Surface coordinates grow downwards, so the mast's height is subtracted from the origin.
  // ElevScale must be set first.
  surface().Line(float(GraphOrigin.x), float(GraphOrigin.y), float(GraphOrigin.x), float(GraphOrigin.y - top * ElevScale),
            PictureColour::Black);
  surface().Line(10, float(GraphOrigin.y), float(surface().ScaleWidth() - 10), float(GraphOrigin.y), PictureColour::Black);
}

// Makes one picture per elevation. A change of elevation between neighbouring guys ends a picture,
// so the list is sorted first. With fewer than two guys nothing is saved.
void frmInspectionRepGraph::DrawGuyPlanDiagrams() {
  startPicture("planrange");
  DrawBorder();
  GraphOrigin = GraphCentre;
  if (Guys.size() < 2) return;
  SortGuysByKey(Guys, 1);
  for (size_t i = 0; i < Guys.size(); ++i) {
    const g_structures::Guy& guy = Guys[i];
    if (i == 0 || guy.elevation != Guys[i - 1].elevation) {
      if (i != 0) {
        // The finished picture belongs to the previous guy's elevation. Its labels must be printed
        // before it is saved, and the queue emptied so that they do not appear on the next one.
        DrawQueuedLabels();
        SaveGraph("guytensiondiag_" + GraphFiles::FileNumberText(Guys[i - 1].elevation));
        surface().Clear();
        LabelQueue.clear();
      }
      const float fw = faceWidthAt(guy.elevation);
      // The order matters: PlotScale needs the stub length, and TensionScale needs both. Face
      // width 2 gives a stub of 4; with attached radius 1 and PlotWidth 10000 the scale is 5000 /
      // 5 = 1000. A largest tension of 50 then gets 40 units per tension, so its bar fills half
      // the stub.
      GuyStubLength = 2 * fw;
      PlotScale = float(VB::Divide(PlotWidth / 2.0, GetMaxGuyLength(guy.elevation, Guys)));
      TensionScale = float(VB::Divide(GuyStubLength / 2.0 * PlotScale, GetMaxGuyTensionAtElev(guy.elevation)));
      const std::string title = "Guys to <b>" + GraphFiles::NumberText(guy.elevation) + "<b> Elevation";
      PrintLabel(title, 90, {VB::CLng(-surface().TextWidth(title) / 2), VB::CLng(-PlotWidth / 2.0)}, GraphCentre, false,
                 false);
      DrawBorder();
      if (fw > 0) DrawPlanTower(fw);
    }
    GraphPoint q;
    double theta = 0;
    drawGuy(guy, q, theta);
    GraphGuyTension t;
    // A guy without a measured tension keeps its line and gets no bar.
    if (findGuyTensionByElevAzim(guy, guy.guyazimuth, t) == 0) DrawTensionBar(t, q, theta, false, false);
  }
  // No change of elevation follows the last guy, so its picture is finished here.
  DrawQueuedLabels();
  SaveGraph("guytensiondiag_" + GraphFiles::FileNumberText(Guys.back().elevation));
}

// Makes one picture per two azimuths, the first to the right of the mast and the second to the
// left. As in plan, a change between sorted neighbours starts a new group. With fewer than two
// guys nothing is saved.
void frmInspectionRepGraph::DrawGuyProfileDiagrams() {
  startPicture("profrange");
  DrawBorder();
  GraphOrigin = {VB::CLng(surface().ScaleWidth() / 2), VB::CLng(surface().ScaleHeight() - 1500)};
  if (Guys.size() < 2) return;
  SortGuysByKey(Guys, 2);
  // A copy, because the first azimuth's guys may be appended again and must not be doubled in
  // Guys.
  std::vector<g_structures::Guy> guys = Guys;
  // Two azimuths to a picture: an odd last one, which would stand alone, is drawn beside the first
  // azimuth again. A single azimuth has no other to stand beside.
  size_t azimuths = 1, firstRun = 1;
  for (size_t i = 1; i < guys.size(); ++i)
    if (guys[i].guyazimuth != guys[i - 1].guyazimuth) ++azimuths;
  while (firstRun < guys.size() && guys[firstRun].guyazimuth == guys[0].guyazimuth) ++firstRun;
  // Azimuths 0, 120 and 240 become 0, 120, 240, 0, giving one picture of 0 and 120 and one of 240
  // and 0. Each is named after its second azimuth, so the files end in 120 and 0.
  if (azimuths > 1 && azimuths % 2 == 1) guys.insert(guys.end(), Guys.begin(), Guys.begin() + long(firstRun));
  int groups = 1;
  for (size_t i = 0; i < guys.size(); ++i) {
    const g_structures::Guy guy = guys[i];
    if (i == 0 || guy.guyazimuth != guys[i - 1].guyazimuth) {
      if (i != 0) {
        DrawQueuedLabels();
        // The first change of azimuth makes groups 2 and keeps the picture for the left half; the
        // next one saves it and starts again at 1.
        if (++groups > 2) {
          SaveGraph("guytensionprofdiag_" + GraphFiles::FileNumberText(guys[i - 1].guyazimuth));
          groups = 1;
          surface().Clear();
        }
        LabelQueue.clear();
      }
      // The largest radius of all azimuths is used, so both halves share one horizontal scale.
      PlotScale = float(VB::Divide(surface().ScaleWidth() - GraphOrigin.x - 100, GetMaxGuyRadius(-1, guys)));
      ElevScale = float(VB::Divide(GraphOrigin.y - 200, source_->MastTopElev()));
      // The stub is half the shortest guy of this azimuth, and the largest tension of the whole
      // table is scaled to that length. PlotScale must therefore be set before.
      GuyStubLength = GetMinGuyLength(guy.guyazimuth, guys) / 2;
      TensionScale = float(VB::Divide(double(PlotScale) * GuyStubLength, GetMaxGuyTension()));
      const std::string title = "Guys to <b>" + GraphFiles::NumberText(guy.guyazimuth) + "\xB0<b> Anchor";
      const double width = surface().TextWidth(title);
      // The titles stand half a width from the centre on either side: a width of 400 starts at 200
      // on the right and at -600 on the left.
      PrintLabel(title, 90,
                 {VB::CLng(groups == 1 ? width / 2 : -(width / 2 + width)), GraphCentre.y - GraphOrigin.y - 100},
                 GraphCentre, false, false);
      DrawBorder();
      DrawProfileAxes();
    }
    // Only a guy of the same azimuth at the same elevation is a second guy there.
    const bool same = i > 0 && guys[i - 1].guyazimuth == guy.guyazimuth && guys[i - 1].elevation == guy.elevation;
    GraphPoint q;
    double theta = 0;
    drawGuyProfile(guy, groups == 2 ? -1 : 1, same, q, theta);
    GraphGuyTension t;
    if (findGuyTensionByElevAzim(guy, guy.guyazimuth, t) == 0) DrawTensionBar(t, q, theta, same, true);
  }
  // Finishes the last picture, which for a single azimuth has its right half alone.
  DrawQueuedLabels();
  SaveGraph("guytensionprofdiag_" + GraphFiles::FileNumberText(guys.back().guyazimuth));
}
