#include "tx_lines.h"

#include "collection_functions.h"
#include "drawable.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "orientation.h"
#include "row_text.h"
#include "run_axis_tilt.h"
#include "solid_shapes.h"
#include "text_helpers.h"
#include "tower_offsets.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr std::string_view kTxLinesClass = "clsTxLines";
constexpr double kQuarter = std::numbers::pi / 2;

// A line of the run in its local frame: a segment along z. An entry that no layout filled stays
// a zero-length segment at the origin.
struct LineSegment {
  Point3D a, b;
};

// The lines side by side at the spacing: one on the axis and pairs at +-s, +-2s for an odd count,
// pairs at +-s/2, +-3s/2 for an even one.
std::vector<LineSegment> SpacedLines(int16_t count, float s, float L) {
  // A negative count cannot size the list.
  if (count < 0) throw VB::Error(9);
  std::vector<LineSegment> lines(static_cast<size_t>(count));
  size_t next = 0;
  auto add = [&](float y) {
    if (next < lines.size()) lines[next++] = {{0, y, -L / 2}, {0, y, L / 2}};
  };
  float d = count % 2 == 1 ? 0 : s / 2;
  for (int k = 1; k <= General::RoundUp(count / 2.0); ++k) {
    add(d);
    if (d != 0) add(-d);
    d += s;
  }
  return lines;
}

// The lines of a cluster's pattern: on a circle, or a grid of rows starting at the axis.
// Nothing when the cluster has neither.
std::optional<std::vector<LineSegment>> ClusterLines(const clsTxLinesCluster& c, float L) {
  std::vector<LineSegment> lines;
  if (c.circnumoflines > 0) {
    std::vector<Point3D> points;
    mod3DMath::getPolygonPoints(c.circnumoflines, 2 * c.GetRadius(), points);
    for (const Point3D& p : points) lines.push_back({{p.x, p.z, -L / 2}, {p.x, p.z, L / 2}});
    return lines;
  }
  if (c.rectnormnumoflines < 1) return std::nullopt;
  for (int g = 1; g <= c.recttangnumoflines; ++g)
    for (int h = 1; h <= c.rectnormnumoflines; ++h) {
      const float x = -(g - 1) * c.GetTangCC(), y = (h - 1) * c.GetNormCC();
      lines.push_back({{x, y, -L / 2}, {x, y, L / 2}});
    }
  return lines;
}

}  // namespace

std::string clsTxLines::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "TRANSMISSION LINES");
}

std::string clsTxLines::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({RowText::Checked("line type", txtype), VB::CStr(bottomelevation),
                          VB::CStr(topelevation), VB::CStr(numoflines), VB::CStr(botdist),
                          VB::CStr(botazim), VB::CStr(topdist), VB::CStr(topazim),
                          VB::CStr(txorientation), VB::CStr(spacing)},
                         RowText::RowEnd::LastValue) +
               " // " + COMMENT);
}

std::unique_ptr<clsTxLines> clsTxLines::Clone() const {
  auto c = std::make_unique<clsTxLines>();
  c->groupnum = groupnum;
  c->txtype = txtype;
  c->bottomelevation = bottomelevation;
  c->topelevation = topelevation;
  c->numoflines = numoflines;
  c->topfaceoffset = topfaceoffset;
  c->botfaceoffset = botfaceoffset;
  c->topfaceazim = topfaceazim;
  c->botfaceazim = botfaceazim;
  c->txorientation = txorientation;
  c->spacing = spacing;
  c->toplegoffset = toplegoffset;
  c->botlegoffset = botlegoffset;
  c->toplegazim = toplegazim;
  c->botlegazim = botlegazim;
  c->COMMENT = COMMENT;
  c->botdist = botdist;
  c->botazim = botazim;
  c->topdist = topdist;
  c->topazim = topazim;
  c->icethickness = icethickness;
  return c;
}

void clsTxLines::resolveEnds(const TowerModel& model) {
  if (botdist < 0) {
    botdist = std::fabs(botdist);
    botazim = std::fabs(botazim);
    if (topdist == 0 && topazim == 0)
      TowerOffsets::FollowFace(model, bottomelevation, topelevation, botdist, botazim, topdist,
                               topazim);
  }
  if (isByOffset) {
    TowerOffsets::ToPolar(model, bottomelevation,
                          {botfaceazim, botfaceoffset, botlegazim, botlegoffset}, botdist, botazim);
    TowerOffsets::ToPolar(model, topelevation,
                          {topfaceazim, topfaceoffset, toplegazim, toplegoffset}, topdist, topazim);
  }
}

void clsTxLines::getcoordinates(const TowerModel& model, std::vector<Face3D>& faces) {
  faces.clear();
  resolveEnds(model);
  const Point3D top = Drawable::PolarPoint(topdist, topazim, topelevation);
  const Point3D bottom = Drawable::PolarPoint(botdist, botazim, bottomelevation);
  std::vector<Line3D> axis{Line3D{top, bottom}};
  Point3D mid;
  mod3DMath::getMidPoint(top, bottom, mid);
  const float L = float(mod3DMath::getDistance(top, bottom));
  const float v = float(mod3DMath::calcVerOrient(top, bottom, false));
  const float s = spacing / (FileFunctions::CleanString(units, false) == "I" ? 12 : 1000);
  std::vector<LineSegment> lines = SpacedLines(numoflines, s, L);
  Prompter& prompter = model.prompter();

  // The solid of one line along z, when the type gives one.
  std::vector<Face3D> outline;
  if (const auto* entry = std::get_if<std::shared_ptr<const clsTxLineDB>>(&mtinfo)) {
    (*entry)->getcoordinates(model, L, outline);
  } else if (std::holds_alternative<std::monostate>(mtinfo)) {
    const bool hashed = !txtype.empty() && txtype[0] == '#';
    if (hashed && VB::IsNumeric(txtype.substr(1))) {
      const std::string key = txtype.substr(1);
      if (!modCollectionFunc::isItemExist(model.colMaterialTypes, key)) return;
      model.colMaterialTypes.item(key)->getMatFaceCoord(prompter, L, outline, false, false);
    } else if (txtype.rfind("#C", 0) == 0) {
      const std::string key = txtype.substr(2);
      if (!modCollectionFunc::isItemExist(model.colTxLinesCluster, key)) return;
      const clsTxLinesCluster& cluster = *model.colTxLinesCluster.item(key);
      if (cluster.mtinfo) {
        cluster.mtinfo->getcoordinates(model, L, outline);
        auto pattern = ClusterLines(cluster, L);
        if (!pattern) return;
        lines = std::move(*pattern);
      }
    } else {
      return;
    }
  }

  const double turn = mod3DMath::DegToRad(std::fabs(txorientation));
  for (const LineSegment& line : lines) {
    std::vector<Face3D> part;
    if (!outline.empty()) {
      part = outline;
      mod3DMath::TranslateFaces(line.a.x, line.a.y, 0, part);
    } else {
      Face3D f;
      f.edges = {Line3D{line.a, line.b}};
      part.push_back(f);
    }
    mod3DMath::RotateFaces(kQuarter, turn, 0, part);
    RunAxisTilt::localrotateFaces(prompter, kTxLinesClass, v, axis, part);
    mod3DMath::TranslateFaces(mid.x, mid.y, mid.z, part);
    mod3DShapes::addFacesToArray(Drawable::Stamped(part, Selected, Color), faces);
  }
}

int16_t clsTxLines::RefreshCoord(const TowerModel& model) {
  Drawable::Trapped(model, "getcoordinates", kTxLinesClass, [&] { getcoordinates(model, faces_); });
  return 0;
}

int16_t clsTxLines::GetCoord(std::vector<Face3D>& faces, float minElev, float maxElev) const {
  faces = Drawable::ClippedToBand(faces_, minElev, maxElev, Selected, Color);
  return 0;
}

bool clsTxLines::isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
                       int32_t dispcoord) const {
  return !isHidden &&
         Drawable::HullHit(model, kTxLinesClass, faces_, ptX, ptY, 0, viewRotAngl, dispcoord);
}

void clsTxLines::translate(const TowerModel& model, float x, float y, float z,
                           double viewrotangle) {
  Drawable::Trapped(model, "translate", kTxLinesClass, [&] {
    if (!isTopLocked) Drawable::MovePolar(topdist, topazim, topelevation, x, y, z, viewrotangle);
    if (!isBotLocked)
      Drawable::MovePolar(botdist, botazim, bottomelevation, x, y, z, viewrotangle);
    if (isByOffset) {
      TowerOffsets::FromPolar(model, bottomelevation, botdist, botazim, botfaceazim,
                              botfaceoffset, botlegazim, botlegoffset);
      TowerOffsets::FromPolar(model, topelevation, topdist, topazim, topfaceazim, topfaceoffset,
                              toplegazim, toplegoffset);
    }
    RefreshCoord(model);
  });
}
