/*
 * Writes the panel and member sections of the export, one record per panel and one per single
 * member. Both walk the same panels and share src.walked, so a walk completed by one can be
 * replayed for the other. A section's head line is written with the first panel, and without
 * panels nothing is written. The materials slots decide which member kinds a panel has.
 * PanelShapes looks up a material's designation once and keeps the workbook's current sheet as a
 * fresh lookup would leave it.
 */
#include "numeric_helpers.h"
#include "panel_walk.h"
#include "pelmora.h"
#include "shape_designation.h"
#include "shape_classifier.h"
#include "text_helpers.h"
#include "tstower_writers.h"
#include "vb_rules.h"

#include <array>
#include <map>
#include <tuple>

namespace modExportToTsTower {
namespace {

// Material slots of a panel's materials row.
constexpr std::size_t kLegMat = 0, kDiagMat = 1, kHorizMat = 2, kSecDiagMat = 4, kSecHorizMat = 5;

// Counts the members of one face, multiplies by the legs, as there are as many faces, and adds the
// legs. With 3 legs, "X" bracing, a horizontal, 2 subdivisions and both secondary materials: 2
// diagonals and 1 horizontal make 3; the subdivisions double to 4, less 1 is 3, and twice that
// adds 6; 3 times 9 plus 3 legs is 30.
std::int16_t MembersOfPanel(const TsPanel& p) {
  const auto& mat = p.materials.MatNum;
  std::int32_t count = p.baseCount;
  const bool horizontal = mat[kHorizMat] > 0;
  if (horizontal) count += p.bracing == "K" ? 3 : 1;
  if (p.subdivisions > 0 && (mat[kSecHorizMat] > 0 || mat[kSecDiagMat] > 0)) {
    std::int32_t sd = VB::CInt(p.subdivisions);
    if (mat[kSecHorizMat] > 0 && mat[kSecDiagMat] > 0) sd *= 2;
    if (p.bracing == "X" && p.subdivisions > 1) sd -= 1;
    count += 2 * sd;
  }
  count = VB::CInt(p.legs * count);
  return VB::CInt(p.legs + count);
}

// The prefix starts the label of a secondary member; a kind with none gets an empty label. The
// slot is its index in the panel's MatNum.
struct MemberKind {
  std::string_view name, prefix, connection;
  std::size_t slot;
};
// The order here is the order in which a panel's members are written and numbered.
constexpr std::array kMemberKinds{MemberKind{"Leg", "", "D. Shear", kLegMat},
                                  MemberKind{"Diag", "", "Welded", kDiagMat},
                                  MemberKind{"Horiz", "", "Welded", kHorizMat},
                                  MemberKind{"SecHoriz", "SecH", "Welded", kSecHorizMat},
                                  MemberKind{"SecBracing", "SecD", "Welded", kSecDiagMat}};

// A leg counts once per face, which gives all the legs over the faces. The result can be 0 or
// less, as for secondary bracing of "X" with 1 subdivision, and ExportMemberData then writes no
// record of that kind.
std::int32_t MembersPerFace(const MemberKind& kind, const TsPanel& p) {
  switch (kind.slot) {
    case kLegMat: return 1;
    case kDiagMat: return p.baseCount;
    case kHorizMat: return p.bracing == "K" ? 3 : 1;
    case kSecHorizMat: return VB::CInt(2 * p.subdivisions);
    default: return VB::CInt(p.bracing == "X" ? 2 * (p.subdivisions - 1) : 2 * p.subdivisions);
  }
}

// The designations of a material; empty with a warning when its rows are missing or its shape
// is one the format has no name for.
TsTowerShape ShapeOf(Workbook& book, std::int32_t matNum, bool leg, std::int16_t legs, TsTowerText& out) {
  TsTowerShape shape;
  CommonFunctions::MaterialProperty property;
  CommonFunctions::MaterialType type;
  // Both calls return true on failure. The second needs the MatNum read by the first, so their
  // order matters.
  if (CommonFunctions::GetMaterialProperties(book, matNum, property) ||
      CommonFunctions::GetMaterialTypeByNum(book, property.MatNum, type)) {
    out.Warn("Material " + VB::CStr(matNum) + " was not found; its members have no shape.");
    return shape;
  }
  const std::string name = FileFunctions::CleanString(VB::Left(type.Name, 9), false);
  const std::string shapeName = VB::UCase(FileFunctions::CleanString(CommonFunctions::GetShapeTypeFromName(name), false));
  GetTsTowerShapeDesignation(shapeName, type, leg, legs, shape);
  if (shape.metric.empty())
    out.Warn("The shape of material " + VB::CStr(matNum) + " (" + VB::Trim(name) +
                           ") has no TsTower designation.");
  return shape;
}

}  // namespace

void ExportPanelData(const TsTowerSource& src, TsTowerText& out) {
  const bool lattice = src.win.PrjTowerType == 2;
  bool headed = false;
  WalkPanels(src.book, [&](const TsPanel& p) {
    if (!headed) out.Line("*PANELS DATA");
    headed = true;
    const auto& mat = p.materials.MatNum;
    const bool subdivided = p.subdivisions > 0 && (mat[kSecHorizMat] > 0 || mat[kSecDiagMat] > 0);
    // The table holds face widths at the ends of a section, so those at a panel's ends are
    // interpolated between them.
    const auto fwAt = [&](float e) {
      return GlobalFunction::Interpolate(e, static_cast<float>(p.sectionBottom), static_cast<float>(p.sectionTop),
                                         static_cast<float>(p.fwBottom), static_cast<float>(p.fwTop));
    };
    TsRecord record;
    // The positions are those ReadPanelDataSection reads: 2 the bracing, 3 the subdivision, 7 the
    // panel height, 8 and 9 the top and bottom, 10 and 11 the widths there. A field put in between
    // would shift the ones after it.
    record.Whole(p.section).Whole(p.number).Text(p.bracing, out);
    // The text names the parts, one more than the table's number: 1 is written "2-Subdiv.", which
    // the import turns back into 1.
    record.Fixed(subdivided ? VB::CStr(p.subdivisions + 1) + "-Subdiv." : "(None)");
    record.Flag(mat[kHorizMat] > 0).Repeat("0", 2).Double(p.panelHeight).Single(p.top).Single(p.bottom);
    record.Single(fwAt(p.top)).Single(fwAt(p.bottom)).Flag(false).Repeat("(None)", 2).Whole(MembersOfPanel(p));
    record.Repeat("0", 2).Flag(false).Repeat("0", 4);
    if (lattice) record.Double(0.375).Double(0.25);
    record.WriteTo(out);
  }, src.walked);
}

// The designations of each material met, with the sheet its lookup leaves current: the tables do
// not change during the walk, so a material's shape, its warnings and that sheet are the same at
// every panel.
class PanelShapes {
public:
  explicit PanelShapes(Workbook& book) : book_(book) {}
  const TsTowerShape& Of(std::int32_t matNum, bool leg, std::int16_t legs, TsTowerText& out) {
    // The designation depends on the leg flag and the leg count too, so both are in the key.
    const auto key = std::make_tuple(matNum, leg, legs);
    auto found = shapes_.find(key);
    if (found == shapes_.end()) {
      TsTowerShape shape = ShapeOf(book_, matNum, leg, legs, out);
      // The sheet is read after ShapeOf has run, as it is the lookup that moves it.
      found = shapes_.emplace(key, Looked{std::move(shape), book_.Sheet()}).first;
    } else {
      book_.SetSheet(found->second.sheetAfter);
    }
    return found->second.shape;
  }

private:
  struct Looked {
    TsTowerShape shape;
    std::int32_t sheetAfter;
  };
  Workbook& book_;
  // References to the entries of a map stay valid as others are added, so Of can return one.
  std::map<std::tuple<std::int32_t, bool, std::int16_t>, Looked> shapes_;
};

void ExportMemberData(const TsTowerSource& src, TsTowerText& out) {
  Workbook& book = src.book;
  bool headed = false;
  PanelShapes shapes(book);
  WalkPanels(book, [&](const TsPanel& p) {
    if (!headed) out.Line("*MEMBERS DATA");
    headed = true;
    const std::int16_t legs = VB::CInt(p.legs);
    // Runs on over all kinds and faces of the panel and starts at 1 again in the next.
    std::int16_t m = 1;
    for (const MemberKind& kind : kMemberKinds) {
      const std::int32_t matNum = p.materials.MatNum[kind.slot];
      if (matNum <= 0) continue;
      // Comes before the count is tested, so a warning about the material is given even when no
      // member is written.
      const TsTowerShape& shape = shapes.Of(matNum, kind.slot == kLegMat, legs, out);
      const std::int32_t perFace = MembersPerFace(kind, p);
      if (legs < 1 || perFace < 1) continue;
      // The fields around the label are the same for every member of the kind in the panel.
      TsRecord named, rest;
      // Together with the label these give the fields ReadMemberDataSection reads: 3 the kind, 4
      // the library, 6 the metric designation and 8 the grade.
      named.Fixed(kind.name).Text(shape.library, out);
      rest.Text(shape.metric, out).Text(shape.imperial, out).Fixed("350W").Fixed(kind.connection);
      rest.Repeat("0", 2).Fixed("A325X").Repeat("0", 2).Repeat("False", 4).Fixed("0");
      rest.Text(p.bracing, out).Fixed("0").Flag(false).Repeat("0", 5);
      for (std::int16_t f = 1; f <= legs; ++f) {
        std::int32_t pair = 0;
        for (std::int32_t i = 1; i <= perFace; ++i) {
          // Secondary members share a number two by two, from 1 on each face: four of them are
          // SecH1, SecH1, SecH2, SecH2.
          if (!kind.prefix.empty() && i % 2 == 1) ++pair;
          const std::string label = std::string(kind.prefix) + (pair > 0 ? VB::CStr(pair) : "");
          TsRecord record;
          record.Whole(p.section).Whole(p.number).Whole(m).Fields(named).Fixed(label).Fields(rest).WriteTo(out);
          m = static_cast<std::int16_t>(m + 1);
        }
      }
    }
  }, src.walked);
}

}  // namespace modExportToTsTower
