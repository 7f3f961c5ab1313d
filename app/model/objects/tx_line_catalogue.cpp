#include "tx_line_catalogue.h"

#include "drawable.h"
#include "row_text.h"
#include "text_helpers.h"

#include <cmath>

namespace {

constexpr int kSides = 10;

// 12 for inches, 1000 for millimetres.
float Divisor(const std::string& units) {
  return FileFunctions::CleanString(units, false) == "I" ? 12.0f : 1000.0f;
}

}  // namespace

int16_t clsTxLineDB::getcoordinates(const TowerModel& model, float length,
                                    std::vector<Face3D>& faces) const {
  Drawable::Trapped(model, "getcoordinates", "clsTxLineDB", [&] {
    const float f = Divisor(units);
    float dh = DH / f;
    const float dv = DV / f;
    faces.assign(kSides, Face3D{});
    const float step = float(6.28318530717958 / kSides);
    if (dh == 0) dh = dv;
    const float r = dh / 2;
    float a = 0;
    for (Face3D& face : faces) {
      const Point3D p1{float(r * std::cos(a)), float(r * std::sin(a)), -length / 2};
      const Point3D p2{p1.x, p1.y, length / 2};
      a += step;
      const Point3D p3{float(r * std::cos(a)), float(r * std::sin(a)), -length / 2};
      const Point3D p4{p3.x, p3.y, length / 2};
      face.edges = {Line3D{p1, p2}, Line3D{p2, p4}, Line3D{p4, p3}, Line3D{p3, p1}};
    }
  });
  return 0;
}

std::string clsTxLinesCluster::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "TRANSMISSION LINE CLUSTERS");
}

std::string clsTxLinesCluster::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({VB::CStr(clustid), RowText::Checked("line type", txtype),
                          VB::CStr(circnumoflines), VB::CStr(circradius),
                          VB::CStr(rectnormnumoflines), VB::CStr(rectnormcc),
                          VB::CStr(recttangnumoflines), VB::CStr(recttangcc)},
                         RowText::RowEnd::LastValue) +
               " // " + COMMENT);
}

float clsTxLinesCluster::inLengthUnit(float value) const { return value / Divisor(units); }
float clsTxLinesCluster::GetNormCC() const { return inLengthUnit(rectnormcc); }
float clsTxLinesCluster::GetTangCC() const { return inLengthUnit(recttangcc); }
float clsTxLinesCluster::GetRadius() const { return inLengthUnit(circradius); }
