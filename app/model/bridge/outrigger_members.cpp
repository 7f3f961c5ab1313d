#include "outrigger_members.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "table_queries.h"
#include "math_3d.h"
#include "model_queries.h"
#include "numeric_helpers.h"
#include "tower_model.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

double Degrees(double radians) { return mod3DMath::RadToDeg(float(radians)); }
double Radians(double degrees) { return mod3DMath::DegToRad(float(degrees)); }

// 2 r sin 60 for six guys, 2 r sin 45 for eight, else 0.
float SpreadOf(int count, float r) {
  if (count == 6) return float(2 * r * std::sin(kPi / 3));
  if (count == 8) return float(2 * r * std::sin(0.7853981633974475));
  return 0;
}

}  // namespace

std::vector<OutrigMemberRec> LayOutrigMembers(const OutrigLayout& o) {
  const bool three = o.legs == 3;
  const double cosine = std::cos(Radians(three ? 30 : 45));
  const double w = o.faceWidth;
  const double s = three ? 2.0 / 3 * o.spread * cosine : 0.5 * o.spread * cosine;
  const double d = three ? w / 3 * cosine : 0.5 * w;
  const double start = three ? 60 : 90, step = three ? 120 : 90;

  const double e = s - d;
  const double h = std::sqrt((w / 2) * (w / 2) + e * e);
  const double psi = 90 - Degrees(modFunctions::ArcCos((w / 2) / h));
  const double q = e * std::tan(Radians(psi)) / 2;
  const double m = s - e / 2;
  const double D = std::sqrt(q * q + m * m);
  const double theta = Degrees(modFunctions::ArcCos(m / D));
  struct Half {
    float elevation, slope, length;
    int32_t mat;
  };
  auto half = [&](float rise, float elevation, int32_t mat, bool upper) {
    const double length = std::sqrt(double(rise) * rise + h * h);
    const double alpha = Degrees(modFunctions::ArcCos(rise / length));
    return Half{elevation, float(upper ? alpha - 90 : 90 - alpha), float(length), mat};
  };
  const Half lower = half(o.guyElevation - o.lowerElevation,
                          (o.guyElevation + o.lowerElevation) / 2, o.lowerMatId, false);
  const Half upper = half(o.upperElevation - o.guyElevation,
                          (o.upperElevation + o.guyElevation) / 2, o.upperMatId, true);

  std::vector<OutrigMemberRec> members;
  for (const Half& part : o.upperFirst ? std::vector<Half>{upper, lower}
                                       : std::vector<Half>{lower, upper}) {
    double a = start;
    for (int16_t i = 1; i <= o.membersPerHalf; ++i) {
      OutrigMemberRec r;
      r.elevation = part.elevation;
      r.vertorient = part.slope;
      r.Length = part.length;
      r.MatId = part.mat;
      r.distance = float(D);
      r.numofElem = 1;
      const bool odd = i % 2 == 1;
      r.azimuth = float(odd ? a - theta : a + theta);
      r.hororient = float(odd ? a + psi : a - psi);
      if (!odd) a += step;
      members.push_back(r);
    }
  }
  return members;
}

namespace modDataToColeection {

float GetGuySpreadFromCollect(const TowerModel& model, float elevation) {
  float spread = 0;
  try {
    int count = 0;
    float r = 0;
    for (const auto& guy : model.colGuyGeometry)
      if (std::fabs(guy->elevation - elevation) < 0.01f) {
        ++count;
        r = guy->attachedRadiusInLengthUnit();
      }
    spread = SpreadOf(count, r);
  } catch (const std::exception& e) {
    ShowStandardError(model.prompter(), e, "GetGuySpreadFromCollect", CodeUnit::Module, kModule);
  }
  return spread;
}

int16_t GetOutrigCompFromCollect(const TowerModel& model, float guyElevation,
                                 float upperElevation, float lowerElevation, int16_t lowerMatId,
                                 int16_t upperMatId, std::vector<OutrigMemberRec>& members) {
  try {
    // A pole has no lattice face to lay the members out from: the outrigger has none.
    if (model.colMastGeometry.Count() == 0) return -1;
    OutrigLayout layout;
    layout.faceWidth = getFWatElevfromCollection(model, guyElevation);
    layout.spread = GetGuySpreadFromCollect(model, guyElevation);
    if (layout.faceWidth == 0 || layout.spread == 0) return -1;
    layout.guyElevation = guyElevation;
    layout.upperElevation = upperElevation;
    layout.lowerElevation = lowerElevation;
    layout.upperMatId = upperMatId;
    layout.lowerMatId = lowerMatId;
    layout.upperFirst = true;
    members = LayOutrigMembers(layout);
    return 0;
  } catch (const std::exception& e) {
    ShowStandardError(model.prompter(), e, "GetOutrigCompFromCollect", CodeUnit::Module, kModule);
    return -1;
  }
}

}  // namespace modDataToColeection

bool GetGuySpread(frmPelmora& win, Workbook& Book, float cElev, float, int16_t& nGuys,
                  float& spread) {
  spread = 0;
  bool none = true;
  try {
    const int32_t sheet = FindTblInWBook(Book, "GUY GEOMETRY");
    Book.SetSheet(sheet);
    float r = 0;
    for (int32_t row = Book.FixedRows() + 1; row <= Book.MaxRow(); ++row) {
      none = false;
      if (std::fabs(cElev - float(Book.NumberSRC(sheet, row, 1))) < 0.1f) {
        ++nGuys;
        r = float(Book.NumberSRC(sheet, row, 7));
      }
    }
    // Metric tables hold the attachment radius in millimetres, as the model reads it.
    if (win.prjUnits == "M") r *= 0.001f;
    spread = SpreadOf(nGuys, r);
  } catch (const std::exception& e) {
    win.prompter().tell(ErrorOf(e).description() + " (function GetGuySpread )");
    return true;
  }
  return none;
}

int16_t GenerateOutrigMembers(frmPelmora& win, Workbook& book, int16_t sheet, int16_t row,
                              std::vector<OutrigMemberRec>& members) {
  try {
    book.SetSheet(sheet);
    OutrigLayout layout;
    layout.guyElevation = float(book.NumberSRC(sheet, row, 1));
    layout.upperElevation = float(book.NumberSRC(sheet, row, 2));
    layout.lowerElevation = float(book.NumberSRC(sheet, row, 3));
    int32_t legs = 0;
    GetFWnLenByElev(win, book, layout.guyElevation, layout.faceWidth, legs);
    if (layout.faceWidth == 0 || legs == 0) return -1;
    int16_t guys = 0;
    const bool failed = GetGuySpread(win, book, layout.guyElevation, layout.faceWidth, guys,
                                     layout.spread);
    if (guys != 6 && guys != 8) {
      win.prompter().tell("Torsion Resistor can be calculated for 6 or 8 guys on the same "
                          "elevation.\r\nThere are " +
                              VB::CStr(guys) + " guys on the " + VB::CStr(layout.guyElevation) +
                              " elevation.",
                          {}, PromptIcon::Information);
      return -1;
    }
    if (layout.spread == 0 || failed) return -1;
    book.SetSheet(sheet);
    layout.legs = int16_t(legs);
    layout.membersPerHalf = guys;
    layout.upperMatId = VB::CLng(book.NumberSRC(sheet, row, 4));
    layout.lowerMatId = VB::CLng(book.NumberSRC(sheet, row, 5));
    members = LayOutrigMembers(layout);
    return 0;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "GenerateOutrigMembers", CodeUnit::Form, "frmPelmora");
    return -1;
  }
}
