/*
 * Draws the alignment graphs of an inspection and saves each one as a PNG file. Form_Activate
 * drives the run: it clears old files, measures the surface and sends each diagram through
 * alignmentPass, which sets background, origin and scale before the diagram method walks the
 * result tables. The drawing methods share GraphOrigin, PlotScale and LabelQueue, so these must be
 * set first. Labels are queued while the lines are drawn and painted last, on top of them. Drawing
 * goes to surface(), which is the record during a run and the picture otherwise.
 */
#include "inspection_rep_graph.h"

#include <cmath>
#include <typeinfo>

#include "autosave_files.h"
#include "error_report.h"
#include "file_test.h"
#include "graph_files.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "vb_rules.h"

namespace {

// A span row holds this in its deviation columns; GetMaxAbsOfColumns leaves it out.
constexpr double kSpan = -99999;

}  // namespace

// The prompter, picture, results and guys are held by reference or pointer and must outlive this
// object. Drawing starts on the picture itself, so a method called outside Form_Activate paints at
// once.
frmInspectionRepGraph::frmInspectionRepGraph(Prompter& prompter, PictureSurface& picGraph,
                                             const modOutputReport::InspectionResults& results, GuyGraphSource* guys)
    : prompter_(prompter), pic_(picGraph), record_(picGraph), drawing_(&picGraph), results_(results), source_(guys),
      plan_(prompter) {}

// Row and column count from 0 here, unlike the 1-based columns of GetMaxAbsOfColumns. A position
// outside the table throws error 9, which the two diagram methods catch to stop at that row.
double frmInspectionRepGraph::cell(const modOutputReport::ResultTable& table, size_t row, size_t col) const {
  if (row >= table.size() || col >= table[row].size()) throw VB::Error(9);
  return VB::CDbl(table[row][col]);
}

// The size tests come first, so a short row gives false instead of the error that cell would
// throw.
bool frmInspectionRepGraph::measuredRow(const modOutputReport::ResultTable& table, size_t row) {
  return row < table.size() && table[row].size() > 4 && !VB::Trim(table[row][4]).empty();
}

float frmInspectionRepGraph::bearing(double x1, double y1, double x2, double y2) {
  const float dx = float(x2 - x1), dy = float(y2 - y1);
  // Settled before dx / dy can divide by zero. Two equal points also end here and give 90.
  if (dy == 0) return x1 > x2 ? 270 : 90;
  // The arctangent covers only -90 to 90, so the returns below add the quadrant. From (0,0) to
  // (-1,1) it is -45, which becomes 315; straight up gives 0, which becomes 360.
  const double b = std::atan(dx / dy) * 180 / 3.141592654;
  if (x2 > x1) return float(y2 > y1 ? b : b + 180);
  return float(y2 > y1 ? b + 360 : b + 180);
}

double frmInspectionRepGraph::DrawingAngle(double compassBearing) {
  // A bearing of 45 gives 405 and folds to 45, and 270 gives 180. Only values above 360 fold, so a
  // bearing of 90 gives 360, not 0.
  const double theta = 360 - compassBearing + 90;
  return theta > 360 ? theta - 360 : theta;
}

double frmInspectionRepGraph::GetMaxAbsOfColumns(const modOutputReport::ResultTable& table, int a, int b) {
  float m = 0;
  for (const std::vector<std::string>& row : table)
    for (int col : {a - 1, b - 1}) {
      if (size_t(col) >= row.size()) throw VB::Error(9);
      const double v = VB::CDbl(row[size_t(col)]);
      // Without the span test one span row would make the maximum 99999 and shrink the whole
      // diagram to almost nothing.
      if (v != kSpan && float(std::abs(v)) > m) m = float(std::abs(v));
    }
  // The result is used as a divisor for PlotScale, so a table of zeros must not return 0.
  return m == 0 ? 1 : m;
}

void frmInspectionRepGraph::startPicture(const char* background) {
  surface().Clear();
  surface().SetBackground(background);
  // DrawQueuedLabels leaves the queue filled, so it is emptied here to keep one graph's labels off
  // the next.
  LabelQueue.clear();
}

void frmInspectionRepGraph::alignmentPass(int columnA, int columnB, void (frmInspectionRepGraph::*diagram)(),
                                          const char* name) {
  startPicture("plan");
  GraphOrigin = GraphCentre;
  // A face width of 0 asks for the fixed tower size, because PlotScale is not set for this graph
  // until further down.
  DrawPlanTower(0);
  DrawBorder();
  // A single level has neither a deviation to compare nor a span.
  if (results_.InspVerticalityRes.size() <= 1) return;
  // Fits the largest value of both columns into half the plot width: with a PlotWidth of 11400 and
  // a maximum of 2, one unit becomes 2850 on the picture.
  PlotScale = float(VB::Divide(PlotWidth / 2.0, GetMaxAbsOfColumns(results_.InspVerticalityRes, columnA, columnB)));
  (this->*diagram)();
  DrawQueuedLabels();
  SaveGraph(name);
}

void frmInspectionRepGraph::Form_Activate() {
  // Old graphs go before anything can stop the run, so that the report does not pick up those of
  // an earlier run. The names must match the paths SaveGraph builds.
  const std::string base = CurWorkSpace + "/" + pbPrjName + "_";
  for (const char* name : {"verttwistdiag.png", "stragttwistdiag.png"})
    if (General::FileExists(base + name)) AutoSave::DeleteFileIfExists(base + name);
  GraphFiles::DeletePngFilesStartingWith(CurWorkSpace, pbPrjName + "_guytensionprofdiag_");
  GraphFiles::DeletePngFilesStartingWith(CurWorkSpace, pbPrjName + "_guytensiondiag_");
  if (!GraphFiles::FreeImageAvailable()) {
    prompter_.tell("The FreeImage.dll is not installed on this computer.\rPlease contact the program's support.");
    return;
  }
  drawing_ = &record_;
  try {
    PlotWidth = VB::CLng(surface().ScaleWidth() - surface().ScaleWidth() * 5 / 100);
    GraphCentre = {VB::CLng(surface().ScaleWidth() / 2), VB::CLng(surface().ScaleHeight() / 2)};
    const bool guyed = prjTwrType <= 1 && source_;
    // The guy data must be read before the guy diagrams at the end of the run.
    if (guyed) {
      readGuyGeometry(Guys);
      ReadGuyTension();
    }
    alignmentPass(6, 7, &frmInspectionRepGraph::DrawStraightnessDiagram, "stragttwistdiag");
    alignmentPass(4, 5, &frmInspectionRepGraph::DrawVerticalityDiagram, "verttwistdiag");
    if (guyed) {
      DrawGuyPlanDiagrams();
      DrawGuyProfileDiagrams();
    }
  } catch (const std::exception& e) {
    prompter_.tell("Alignment Measurements Graph can't be generated");
    ShowStandardError(prompter_, e, "Form_Activate", CodeUnit::Form, "frmInspectionRepGraph");
  }
  // Reached after a failure too, since the handler above does not rethrow.
  drawing_ = &pic_;
}

void frmInspectionRepGraph::SaveGraph(const std::string& name) {
  try {
    const std::string path = CurWorkSpace + "/" + pbPrjName + "_" + name + ".png";
    // The surface's scale is in twips: its pixels give the resolution.
    const double dotsPerInch = 1440.0 * pic_.PixelWidth() / pic_.ScaleWidth();
    // A picture 800 pixels and 12000 twips wide gives 1440 * 800 / 12000 = 96 dots per inch.
    // Outside a run the picture is already painted, so its image is saved as it stands.
    if (drawing_ != &record_) return GraphFiles::SavePng(pic_.Image(), path, dotsPerInch);
    // The same drawing on a surface of the same kind and size paints the same pixels.
    const std::size_t drawing = record_.Fingerprint() ^ (typeid(pic_).hash_code() * 0x9E3779B97F4A7C15ULL);
    GraphFiles::SavePng(path, {drawing, pic_.PixelWidth(), pic_.PixelHeight(), dotsPerInch}, [this] {
      pic_.Clear();
      record_.ReplayOn(pic_);
      return pic_.Image();
    });
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "SaveGraph", CodeUnit::Form, "frmInspectionRepGraph");
  }
}

void frmInspectionRepGraph::DrawBorder() {
  const float w = float(surface().ScaleWidth()), h = float(surface().ScaleHeight());
  surface().SetDrawWidth(2);
  surface().Line(0, 0, w, 0, PictureColour::Black);
  surface().Line(w, 0, w, h, PictureColour::Black);
  surface().Line(w, h, 0, h, PictureColour::Black);
  surface().Line(0, h, 0, 0, PictureColour::Black);
  surface().SetDrawWidth(1);
}

// Both points are offsets from GraphOrigin with y up, hence the subtraction of y. The width goes
// back to 1 because later drawing, such as the black arc in DrawTwistArcs, relies on a thin pen.
void frmInspectionRepGraph::DrawLineFromOrigin(GraphPoint p, GraphPoint q, int32_t colour, int width) {
  surface().SetDrawWidth(width);
  surface().Line(float(GraphOrigin.x + p.x), float(GraphOrigin.y - p.y), float(GraphOrigin.x + q.x),
            float(GraphOrigin.y - q.y), colour);
  surface().SetDrawWidth(1);
}

void frmInspectionRepGraph::QueueLabel(std::string text, float angle, GraphPoint position, GraphPoint origin,
                                       bool unitMark, bool placed) {
  LabelQueue.push_back({std::move(text), angle, position, origin, unitMark, placed});
}

void frmInspectionRepGraph::DrawQueuedLabels() {
  for (const GraphLabel& l : LabelQueue) PrintLabel(l.text, l.angle, l.position, l.origin, l.unitMark, l.placed);
}

void frmInspectionRepGraph::PrintLabel(std::string text, float angle, GraphPoint p, GraphPoint o, bool unitMark,
                                       bool placed) {
  if (unitMark) text += pbUnits == "M" ? "m" : "'";
  // Multiplied as double, since the square of a coordinate above 46340 would overflow 32 bits.
  const double d = General::SquareRoot(double(p.x) * p.x + double(p.y) * p.y);
  const float share = float(d * 100 / (surface().ScaleHeight() / 2));
  // Labels far out get a wider gap. With a half height of 7500, a point 6300 from the origin is at
  // 84 percent and gets 300.
  const double gap = share > 80 ? 300 : 200;
  const double width = surface().TextWidth(text);
  double x = o.x + p.x, y = o.y - p.y;
  if (placed) {
    // Labels of points in the upper half by this angle are lifted by their own height, so that the
    // text stands above the point.
    if ((angle > 0 && angle < 90) || (angle > 270 && angle < 360)) y -= surface().TextHeight(text);
    x = angle >= 0 && angle < 180 ? x + gap : x - (width + gap);
  }
  // A label that would run past the right edge is moved left by its own width.
  if (x + width > surface().ScaleWidth()) x -= width;
  std::vector<std::string> pieces;
  for (size_t from = 0;;) {
    const size_t at = text.find("<b>", from);
    pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 3;
  }
  // Two marks give three pieces, and the middle one is drawn with the flag set. Text with fewer
  // marks is drawn whole, and a fourth piece or later is not drawn.
  if (pieces.size() < 3) {
    surface().Text(x, y, text, false);
    return;
  }
  surface().Text(x, y, pieces[0], false);
  x += surface().TextWidth(pieces[0] + "   ");
  surface().Text(x, y, pieces[1], true);
  x += surface().TextWidth(pieces[1] + "   ");
  surface().Text(x, y, pieces[2], false);
}

void frmInspectionRepGraph::DrawPlanTower(float faceWidth) {
  surface().SetDrawWidth(1);
  // A given face width is drawn to PlotScale; 0 takes a fifth of the picture width, 2400 of 12000.
  const double width = faceWidth == 0 ? surface().ScaleWidth() * 20 / 100 : double(PlotScale) * faceWidth;
  plan_.DrawTowerPlan(surface(), GraphOrigin.x, GraphOrigin.y, true, 3, width, pbTrueAzim, 0, 1);
  surface().SetFill(true, PictureColour::Blue);
  surface().Circle(GraphOrigin.x, GraphOrigin.y, 150, PictureColour::Blue);
}

void frmInspectionRepGraph::DrawVerticalityDiagram() {
  try {
    for (size_t i = 0; i < results_.InspVerticalityRes.size(); ++i) {
      if (vert(i, 1) == kSpan || vert(i, 2) == kSpan) continue;
      // Cell 2 is the horizontal and cell 1 the vertical offset.
      const GraphPoint p{VB::CLng(vert(i, 2) * PlotScale), VB::CLng(vert(i, 1) * PlotScale)};
      if (vert(i, 4) != 0) {
        const float b = bearing(0, 0, p.x, p.y);
        // The black line takes its length from cell 4 but its direction from the deviation, so
        // both lines lie on one ray and their lengths can be compared.
        const double theta = mod3DMath::DegToRad(float(DrawingAngle(b)));
        const double r = vert(i, 4) * PlotScale;
        const GraphPoint q{VB::CLng(r * std::cos(theta)), VB::CLng(r * std::sin(theta))};
        DrawLineFromOrigin({}, q, PictureColour::Black, 1);
        DrawTwistArcs(int(i), b);
        QueueLabel(GraphFiles::NumberText(vert(i, 0)), b, q, GraphOrigin, true, true);
      }
      // Drawn after the thin black line so that it stays visible on top. Equal values count as
      // green.
      DrawLineFromOrigin({}, p, vert(i, 4) >= vert(i, 3) ? PictureColour::Green : PictureColour::Red, 4);
    }
  } catch (const std::exception&) {
    // A row that cannot be drawn ends the diagram; what was drawn and queued is kept.
  }
}

void frmInspectionRepGraph::DrawStraightnessDiagram() {
  try {
    // Span rows sit between level rows, so a table of 5 rows is read at 3 and then 1. The size
    // becomes an int before the subtraction, so an empty table gives -2 and skips the loop instead
    // of wrapping round.
    for (int i = int(results_.InspVerticalityRes.size()) - 2; i >= 0; i -= 2) {
      const size_t row = size_t(i);
      if (vert(row, 1) != kSpan || vert(row, 2) != kSpan) continue;
      if (i == 0) throw VB::Error(9);  // a span row needs the level before it
      // The direction of a span runs from the level in the row after it to the level in the row
      // before it.
      const GraphPoint a{VB::CLng(vert(row + 1, 2) * PlotScale), VB::CLng(vert(row + 1, 1) * PlotScale)};
      const GraphPoint b{VB::CLng(vert(row - 1, 2) * PlotScale), VB::CLng(vert(row - 1, 1) * PlotScale)};
      const float compass = bearing(a.x, a.y, b.x, b.y);
      const double degrees = DrawingAngle(compass), theta = mod3DMath::DegToRad(float(degrees));
      const double r = vert(row, 6) * PlotScale, s = vert(row, 5) * PlotScale;
      const GraphPoint q{VB::CLng(r * std::cos(theta)), VB::CLng(r * std::sin(theta))};
      DrawLineFromOrigin({}, q, PictureColour::Black, 1);
      // The negative row number marks a span for DrawTwistArcs. Row 0 has no negative, but it was
      // ruled out above.
      DrawTwistArcs(-i, compass);
      QueueLabel(GraphFiles::NumberText(vert(row + 1, 0)) + " - " + GraphFiles::NumberText(vert(row - 1, 0)),
                 float(degrees), q, GraphOrigin, true, true);
      const GraphPoint rEnd{VB::CLng(s * std::cos(theta)), VB::CLng(s * std::sin(theta))};
      DrawLineFromOrigin({}, rEnd, PictureColour::Green, 4);
      // Paints the excess over the green line, so it must come second. With 3 in cell 6, 5 in cell
      // 5 and a scale of 1000, green runs to 5000 and red covers 3000 to 5000.
      if (vert(row, 6) < vert(row, 5)) DrawLineFromOrigin(q, rEnd, PictureColour::Red, 4);
    }
  } catch (const std::exception&) {
    // As in the verticality diagram.
  }
}

void frmInspectionRepGraph::arc(double radius, double from, double to, int32_t colour) {
  if (from >= 360) from -= 360;
  if (to >= 360) to -= 360;
  surface().Arc(GraphOrigin.x, GraphOrigin.y, radius, mod3DMath::DegToRad(float(from)), mod3DMath::DegToRad(float(to)),
           colour);
}

void frmInspectionRepGraph::DrawTwistArcs(int row, float compassBearing) {
  // A level row uses twist cells 1 and 2 with the radius from cell 4; a span row uses cells 3 and
  // 4 with cell 6. The radius puts the arcs at the end of the black line.
  const bool level = row >= 0;
  const size_t r = size_t(std::abs(row));
  const double m = twist(r, level ? 1 : 3), a = twist(r, level ? 2 : 4);
  const double radius = vert(r, level ? 4 : 6) * PlotScale;
  double theta = 360 - compassBearing + 90;
  // Unlike DrawingAngle this also folds 360 to 0, so theta stays below 360 for the comparisons in
  // twistArc.
  if (theta >= 360) theta -= 360;
  const double sign = m < 0 ? -1 : 1;
  const int32_t colour = std::abs(a) > std::abs(m) ? PictureColour::Green : PictureColour::Red;
  // Five degrees of arc for each degree of twist, from the direction of the row.
  const auto twistArc = [&](double e, int32_t c) {
    // Orders the ends so that an arc across 0 stays short. With theta 10 and a twist of -4 the end
    // is -10, drawn from 350 to 10; with theta 350 and a twist of 4 the end is 370, which arc
    // folds to 10.
    if (e < 0) arc(radius, e + 360, theta, c);
    else if (e < theta) arc(radius, e, theta, c);
    else arc(radius, theta, e, c);
  };
  if (std::abs(a) > 0) twistArc(sign * a * 5 + theta, PictureColour::Black);
  if (std::abs(m) > 0) {
    surface().SetDrawWidth(4);
    twistArc(sign * std::abs(m) * 5 + theta, colour);
    surface().SetDrawWidth(1);
  }
}
