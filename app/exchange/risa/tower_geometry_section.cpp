/*
 * Turns the tower records of the input into lattice panels, adding a geometry and a materials
 * object to the model for each panel. The lines before the record count give the base width and
 * taper; after that, one TowerRecord is refilled record by record through a key table that writes
 * straight into it. matchMembers then replaces shape positions by material type ids, and
 * TowerBuilder cuts the record into panels from the top down. That order matters, since both the
 * bottom width and the panels need the type ids.
 */
#include "tower_geometry_section.h"

#include "collection_functions.h"
#include "mast_geometry.h"
#include "mast_materials.h"
#include "material_types.h"
#include "numeric_helpers.h"
#include "text_helpers.h"
#include "tower_model.h"

#include <array>
#include <cmath>
#include <memory>

namespace modReadRisaInput {

namespace {

// The values of one tower record; the member ids and elevations start again for every record,
// the rest carries over to a record that does not give it.
struct TowerRecord {
  // Elevations, spacing and face width are in feet; the keys for spacing and face width divide
  // inches by 12.
  float top = 0, bottom = 0, spacing = 0, fwTop = 0;
  int16_t sections = 0, innerGirts = 0;
  std::string braceType;
  std::string legGrade, diagGrade, innerBracingGrade, topGirtGrade, botGirtGrade, longHorizGrade,
      shortHorizGrade, innerGirtGrade, gussetGrade, redundantGrade;
  int16_t leg = 0, diag = 0, longHoriz = 0, shortHoriz = 0, innerGirt = 0, innerBracing = 0, topGirt = 0,
          botGirt = 0;
  // Index 0 belongs to the key without a number, indexes 1 to 3 to the keys ending in 2 to 4.
  std::array<int16_t, 4> redundantHoriz{}, redundantDiag{};
  float gussetArea = 0, gussetThickness = 0;

  // Runs after the panels are built. By then the ids are material type ids, and one left in place
  // would be taken for a shape position when the next record is matched.
  void clearMembers() {
    top = bottom = 0;
    leg = diag = longHoriz = shortHoriz = innerGirt = innerBracing = topGirt = botGirt = 0;
    redundantHoriz = {};
    redundantDiag = {};
  }
};

// Divides in double precision and raises Error 11 for a zero divisor, where plain floating point
// would go on with an infinity or NaN.
float towerQuotient(double a, double b) {
  if (b == 0) throw VB::Error(11);
  return static_cast<float>(a / b);
}

float numberOf(std::string_view line) { return static_cast<float>(AsNumber(GetValueAfterEqual(line))); }

// The keys of a record, in the order they are tried.
KeyTable recordKeys(TowerRecord& r, const clsRisaTowerProperties& header,
                                   const ModelCollection<clsRisaMaterialDB>& shapes) {
  // The setters hold references into the record, so one table serves successive records and the
  // record must outlive it.
  const auto text = [](std::string& value) {
    return [&value](std::string_view line) { value = AsText(GetValueAfterEqual(line)); };
  };
  // Stores the position of the named shape in the collection. An unknown name leaves the id alone,
  // which is 0 at the start of a record.
  const auto shape = [&shapes](int16_t& id) {
    return [&id, &shapes](std::string_view line) {
      const std::string name = AsText(GetValueAfterEqual(line));
      if (modCollectionFunc::isItemExist(shapes, name))
        id = static_cast<int16_t>(modCollectionFunc::GetIndexByKey(shapes, name));
    };
  };
  // The number is converted and dropped, so a conversion that throws still ends the section.
  const auto unused = [](std::string_view line) { numberOf(line); };
  // The numbered redundant sizes stand before the plain key, which is a prefix of them, so the
  // longer key is tried first.
  std::vector<SectionKey> keys{
      {"TowerNumInnerGirts", [&r](std::string_view line) { r.innerGirts = AsInteger(GetValueAfterEqual(line)); }},
      {"TowerInnerGirtMatlGrade", text(r.innerGirtGrade)},
      {"TowerLegMatlGrade", text(r.legGrade)},
      {"TowerDiagonalMatlGrade", text(r.diagGrade)},
      {"TowerInnerBracingMatlGrade", text(r.innerBracingGrade)},
      {"TowerTopGirtMatlGrade", text(r.topGirtGrade)},
      {"TowerBotGirtMatlGrade", text(r.botGirtGrade)},
      {"TowerLongHorizontalMatlGrade", text(r.longHorizGrade)},
      {"TowerShortHorizontalMatlGrade", text(r.shortHorizGrade)},
      {"TowerGussetMatlGrade", text(r.gussetGrade)},
      {"TowerHeight", [&r, &header](std::string_view line) { r.top = header.baseelev + numberOf(line); }},
      {"TowerFaceWidth", [&r](std::string_view line) { r.fwTop = numberOf(line) / 12; }},
      {"TowerDiagonalBoltSize", unused},
      {"TowerDiagonalNumBolts", [](std::string_view) {}},
      {"TowerAfGusset", [&r](std::string_view line) { r.gussetArea = numberOf(line); }},
      {"TowerTfGusset", [&r](std::string_view line) { r.gussetThickness = numberOf(line); }},
      {"TowerNumSections", [&r](std::string_view line) { r.sections = AsInteger(GetValueAfterEqual(line)); }},
      {"TowerSectionLength",
       [&r](std::string_view line) {
         // Computed as the line arrives, so the height and the number of sections must come
         // earlier in the record: top 100 with 2 sections of 20 gives 60.
         const float bottom = static_cast<float>(VB::Round(r.top - r.sections * numberOf(line), 8));
         // A tower bottom never goes below elevation 0.
         r.bottom = bottom < 0 ? 0 : bottom;
       }},
      {"TowerBraceType", text(r.braceType)},
      {"TowerDiagonalSpacing", [&r](std::string_view line) { r.spacing = numberOf(line) / 12; }},
      {"TowerTopGirtOffset", unused},
      {"TowerBotGirtOffset", unused},
      {"TowerLegSize", shape(r.leg)},
      {"TowerShortHorizontalSize", shape(r.shortHoriz)},
      {"TowerInnerGirtSize", shape(r.innerGirt)},
      {"TowerInnerBracingSize", shape(r.innerBracing)},
      {"TowerDiagonalSize", shape(r.diag)},
      {"TowerLongHorizontalSize", shape(r.longHoriz)},
      {"TowerTopGirtSize", shape(r.topGirt)},
      {"TowerBotGirtSize", shape(r.botGirt)},
      {"TowerRedundantHorizontalSize2", shape(r.redundantHoriz[1])},
      {"TowerRedundantHorizontalSize3", shape(r.redundantHoriz[2])},
      {"TowerRedundantHorizontalSize4", shape(r.redundantHoriz[3])},
      {"TowerRedundantHorizontalSize", shape(r.redundantHoriz[0])},
      {"TowerRedundantDiagonalSize2", shape(r.redundantDiag[1])},
      {"TowerRedundantDiagonalSize3", shape(r.redundantDiag[2])},
      {"TowerRedundantDiagonalSize4", shape(r.redundantDiag[3])},
      {"TowerRedundantDiagonalSize", shape(r.redundantDiag[0])},
      {"TowerRedundantMatlGrade", text(r.redundantGrade)},
  };
  return KeyTable(std::move(keys));
}

// Shape positions become material types, in the order that numbers the new types.
void matchMembers(MaterialMatching& m, TowerRecord& r) {
  const std::pair<int16_t*, const std::string*> members[] = {
      {&r.shortHoriz, &r.shortHorizGrade}, {&r.innerGirt, &r.innerGirtGrade}, {&r.leg, &r.legGrade},
      {&r.diag, &r.diagGrade},             {&r.longHoriz, &r.longHorizGrade}, {&r.botGirt, &r.botGirtGrade},
      {&r.topGirt, &r.topGirtGrade},       {&r.innerBracing, &r.innerBracingGrade}};
  // Overwrites the positions in place, so this may run just once for the values of a record.
  for (const auto& [id, grade] : members) *id = AddMatByRisaID(m, *id, *grade);
  for (int16_t& id : r.redundantHoriz) id = AddMatByRisaID(m, id, r.redundantGrade);
  for (int16_t& id : r.redundantDiag) id = AddMatByRisaID(m, id, r.redundantGrade);
}

// The bottom face width of the last record: the legs' section for a tapered tower, else the base.
float lastBottomWidth(const TowerModel& model, const TowerRecord& r, const std::string& taper, float baseWidth) {
  // The search ignores case; without TAPER in the text the base width stands.
  if (VB::UCase(taper).find("TAPER") == std::string::npos) return baseWidth;
  const auto& types = model.colMaterialTypes;
  // The last type in the collection is the fallback when no type has the leg's id.
  std::shared_ptr<clsMaterialTypes> leg = types.item(types.Count());
  for (const auto& type : types)
    if (type->MatId == r.leg) {
      leg = type;
      break;
    }
  // Inches become feet, 6 giving 0.5; a section without a horizontal size counts as 0.1 ft.
  return leg->horizontal == 0 ? 0.1f : leg->horizontal / 12;
}

// The next record's face width, four lines on, read without moving on.
float nextRecordWidth(WorkCopy& file) {
  // The position is restored afterwards so that the lines looked at here are read again as part of
  // their own record. The width is found by its place, not by its key, so records must keep it on
  // that line.
  const size_t back = file.position();
  std::string line;
  for (int i = 0; i < 4; ++i) line = file.nextLine();
  file.seek(back);
  return numberOf(line) / 12;
}

// The plate type of a panel's gusset: an equal one, else a new one.
int16_t gussetOf(MaterialMatching& m, const TowerRecord& r, const clsMastGeometry& panel, int16_t panelsPerSection) {
  clsMaterialTypes probe;
  probe.materialname = "PL";
  const std::string& type = panel.panelType();
  probe.numofelements = type == "X" ? 4 : (type == "A" || type == "V") ? 3 : 2;
  probe.orientation = 0;
  // Side in inches of a square plate. An area of 1 with 4 panels per section and type X gives 144
  // / 4 = 36, then 36 / 4 = 9, so a side of 3.
  const float side = std::sqrt(towerQuotient(r.gussetArea * 144 / panelsPerSection, probe.numofelements));
  probe.vertical = probe.horizontal = side;
  probe.flange = probe.thickness = r.gussetThickness;
  int16_t id = isMatExist(m, probe, r.gussetGrade);
  // Id 0 means that no equal type exists; the grade is attached just to a newly made type.
  if (id == 0) {
    id = AddNewMaterial(m, "PL", probe.numofelements, 0, side, side, r.gussetThickness, r.gussetThickness);
    AddMaterialProperty(m, id, r.gussetGrade);
  }
  return id;
}

// One builder serves the whole section, because a carried horizontal may pass from the last panel
// of a record to the first panel of the next.
class TowerBuilder {
public:
  TowerBuilder(MaterialMatching& m, std::string& importErrors) : m_(m), errors_(importErrors) {}

  // The record's panels; its diagonal spacing becomes the panel height.
  void build(TowerRecord& r, float bottomWidth) {
    const float h = r.top - r.bottom;
    // Panels per section, rounded to the nearest whole number. With h 40, 2 sections and spacing
    // 6, 20 / 6 + 0.5 = 3.83 gives 3 panels, so t is 6 and ph 6.667. A spacing more than twice the
    // section length gives 0 panels, and the division by t then raises Error 11.
    const int16_t p = VB::CInt(VB::Int(towerQuotient(towerQuotient(h, r.sections), r.spacing) + 0.5));
    const int16_t t = VB::CInt(static_cast<double>(p) * r.sections);
    const float ph = towerQuotient(h, t);
    r.spacing = ph;
    float elevation = r.top;
    // Face width at an elevation, between bottomWidth at the record's bottom and fwTop at its top.
    const auto width = [&](float e) { return GlobalFunction::Interpolate(e, r.bottom, r.top, bottomWidth, r.fwTop); };
    const bool doubleK = r.braceType.find("Double K") != std::string::npos;
    int16_t subdivisions = 0;
    for (int16_t id : r.redundantDiag) subdivisions += id != 0;
    for (int16_t k = 1; k <= r.sections; ++k)
      for (int16_t j = 1; j <= p; ++j) {
        auto materials = std::make_shared<clsMastMaterials>();
        auto geometry = std::make_shared<clsMastGeometry>();
        // Later choices win: the long horizontal gives way to a carried one, and both give way to
        // an inner girt.
        int16_t cur = r.longHoriz;
        if (carried_ != 0) {
          cur = carried_;
          carried_ = 0;
        }
        if (r.innerGirts > 0) {
          // With 6 panels and 2 inner girts the spacing is 2, so panels 3 and 5 get a girt; the
          // first and last panels of a section are left out.
          const int16_t girtSpacing = VB::CInt(towerQuotient(p, r.innerGirts + 1));
          // The remainder below needs a divisor other than 0; 1 panel with 2 girts would round to
          // 0.
          if (girtSpacing == 0) throw VB::Error(11);
          if ((j - 1) % girtSpacing == 0 && j < p && j != 1) cur = r.innerGirt;
        }
        if (!doubleK) {
          geometry->risa_paneltype(r.braceType);
          materials->horizmaterialID = cur;
        } else {
          // Double K becomes pairs of panels, the upper one without a horizontal and the lower one
          // with it.
          geometry->risa_paneltype(j % 2 == 1 ? "K Brace Up" : "K Brace Down");
          materials->horizmaterialID = j % 2 == 1 ? int16_t{0} : cur;
        }
        // Must be read after the brace type is set, since the panel type follows from it.
        const std::string& type = geometry->panelType();
        // The value is passed on before the top girt is applied below, so a top girt stays with
        // its own panel.
        if (type == "Z" || type == "S" || type == "V") carried_ = cur;
        materials->risa_paneltype = r.braceType;
        materials->diagmaterialID = r.diag;
        // The last panel ends exactly on the record's bottom, so rounding leaves no gap. From 100
        // to 80 in 3 panels the steps are 93.3333 and 86.6666, and a further one would give
        // 79.9999.
        const float bottom = (j == p && k == r.sections) ? r.bottom
                                                          : static_cast<float>(VB::Round(elevation - ph, 4));
        materials->topelevation = geometry->topelevation = elevation;
        materials->bottomelevation = geometry->bottomelevation = bottom;
        geometry->panelheight = ph;
        geometry->numoflegs = m_.state.RisaTowerHeader.numoflegs;
        geometry->fwTop = width(elevation);
        geometry->fwbottom = width(bottom);
        geometry->numofsubdivision = subdivisions;
        materials->subdiagmaterialID = r.redundantDiag[0];
        materials->subhorizmaterialID = r.redundantHoriz[0];
        // Short horizontals subdivide an X panel once, unless redundant diagonals have already set
        // the number of subdivisions.
        if (type == "X" && r.shortHoriz > 0 && subdivisions == 0) {
          geometry->numofsubdivision = 1;
          materials->subhorizmaterialID = r.shortHoriz;
        }
        if (j == 1 && r.topGirt != 0) materials->horizmaterialID = r.topGirt;
        materials->bracematerialID = r.innerBracing;
        materials->legmaterialID = r.leg;
        if (r.gussetArea > 0) materials->gussetmaterialID = gussetOf(m_, r, *geometry, p);
        materials->hashorizontals = r.longHoriz != 0;
        elevation = bottom;
        // An unknown type is reported, but its panel is still added and reading goes on.
        if (type == "UNKNOWN") errors_ += kUnsupportedPanel + geometry->risa_paneltype() + "\r\n";
        // Both collections grow together, one entry each per panel.
        m_.model.colMastMaterials.Add(materials);
        m_.model.colMastGeometry.Add(geometry);
      }
  }

private:
  MaterialMatching& m_;
  std::string& errors_;
  int16_t carried_ = 0;  // a horizontal the panel below takes as its top
};

}  // namespace

void ReadTowerGeometrySection(WorkCopy& file, MaterialMatching& m, std::string& importErrors) {
  // Declared outside the try block so that the handler can quote the line that failed.
  std::string_view current;
  try {
    float baseWidth = 0;
    std::string taper;
    const KeyTable before{
        {"BaseElevation", [](std::string_view line) { numberOf(line); }},
        {"TowerBaseFaceWidth", [&baseWidth](std::string_view line) { baseWidth = numberOf(line); }},
        {"TowerTaper", [&taper](std::string_view line) { taper = AsText(GetValueAfterEqual(line)); }}};
    // Base width and taper count only before this line, because the table holding their keys is
    // not used after it.
    for (current = file.nextLine(); !current.starts_with("NumTowerRecs"); current = file.nextLine())
      MatchKey(before, current);
    const int16_t records = RecordCount(current);
    current = file.nextLine();

    TowerRecord record;
    TowerBuilder builder(m, importErrors);
    const KeyTable keys = recordKeys(record, m.state.RisaTowerHeader, m.state.colRisaMaterialDB);
    for (int16_t i = 1; i <= records; ++i) {
      ReadRecordLines(file, current, "Tower", "TowerRec=" + std::to_string(i + 1), keys);
      matchMembers(m, record);
      // A record ends with the width at which the next one begins, so the faces meet; the last
      // record has no successor and takes the base or leg width.
      const float bottomWidth =
          i == records ? lastBottomWidth(m.model, record, taper, baseWidth) : nextRecordWidth(file);
      builder.build(record, bottomWidth);
      record.clearMembers();
    }
  } catch (const std::exception&) {
    AddImportError(importErrors, kTowerGeometryFailure, current);
  }
}

}  // namespace modReadRisaInput
