#include "guy_section.h"

#include "collection_functions.h"
#include "databases_section.h"
#include "guy_geometry.h"
#include "mast_materials.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "outrigger.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "tower_positions.h"
#include "vb_rules.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace modReadRisaInput {

namespace {

// A guy level's values, by direction 0, 120 and 240 degrees at [1], [2] and [3]; a record that
// does not give one keeps the record before's.
struct GuyRecord {
  float elevation = 0;
  std::array<float, 4> radius{}, anchorElevation{}, diameter{}, adjustment{}, tensionPercent{};
  std::array<std::string, 4> sizeName;
  std::string grade, mount, armSize, armStyle, armGrade, pullOffGrade;
  float armRadius = 0, armLegAngle = 0;
  int16_t pullOffIndex = 0;
};

float guyNumber(std::string_view line) { return static_cast<float>(AsNumber(GetValueAfterEqual(line))); }

// A guy size is its diameter in inches, as a fraction, and then its grade ("1/2 EHS" once the inch
// mark is gone): the grade word is no part of the number.
float guyDiameter(std::string size) {
  const std::size_t grade = size.find_first_not_of("0123456789 /-.:");
  if (grade != std::string::npos && grade > 0) size = VB::Trim(size.substr(0, grade));
  return CommonFunctions::ParseFraction(VB::Replace(size, " ", "-"));
}

// The keys in the order they are tried; raw is the line as read, before the removals, whose value
// names the guy size in the guy database.
KeyTable guyKeys(GuyRecord& r, const std::string_view& raw, float baseElevation,
                                const ModelCollection<clsRisaMaterialDB>& shapes) {
  const auto text = [](std::string& value) {
    return [&value](std::string_view line) { value = AsText(GetValueAfterEqual(line)); };
  };
  const auto number = [](float& value) { return [&value](std::string_view line) { value = guyNumber(line); }; };
  const auto size = [&raw, &r](std::size_t d) {
    return [&raw, &r, d](std::string_view line) {
      r.diameter[d] = guyDiameter(AsText(GetValueAfterEqual(line)));
      r.sizeName[d] = AsText(GetValueAfterEqual(raw));
    };
  };
  return {
      {"GuyPullOffSize",
       [&r, &shapes](std::string_view line) {
         const std::string name = AsText(GetValueAfterEqual(line));
         if (modCollectionFunc::isItemExist(shapes, name))
           r.pullOffIndex = static_cast<int16_t>(modCollectionFunc::GetIndexByKey(shapes, name));
       }},
      {"GuyPullOffMatlGrade", text(r.pullOffGrade)},
      {"GuyRadius120=", number(r.radius[2])},
      {"GuyRadius240=", number(r.radius[3])},
      {"GuyRadius=", number(r.radius[1])},
      {"GuyHeight", [&r, baseElevation](std::string_view line) { r.elevation = guyNumber(line) + baseElevation; }},
      {"GuySize", size(1)},
      {"Guy120Size", size(2)},
      {"Guy240Size", size(3)},
      {"GuyGrade", text(r.grade)},
      {"GuyMount", text(r.mount)},
      {"TorqueArmRadius", number(r.armRadius)},
      {"Anchor0Elevation", number(r.anchorElevation[1])},
      {"Anchor120Elevation", number(r.anchorElevation[2])},
      {"Anchor240Elevation", number(r.anchorElevation[3])},
      {"Azimuth0Adjustment", number(r.adjustment[1])},
      {"Azimuth120Adjustment", number(r.adjustment[2])},
      {"Azimuth240Adjustment", number(r.adjustment[3])},
      {"TorqueArmSize", text(r.armSize)},
      {"TorqueArmStyle", text(r.armStyle)},
      {"TorqueArmMatlGrade", text(r.armGrade)},
      {"TorqueArmLegAngle", number(r.armLegAngle)},
      {"GuyPerCentTension240", number(r.tensionPercent[3])},
      {"GuyPerCentTension120", number(r.tensionPercent[2])},
      {"GuyPerCentTension", number(r.tensionPercent[1])},
  };
}

struct Azimuths {
  float guy, attachedOdd, attachedEven;
};

// The guy's azimuth and its attachment's, by the arm, the guy count and the direction.
Azimuths azimuthsOf(const GuyRecord& r, bool arm, int n, std::size_t d) {
  const float adj = r.adjustment[d];
  if (arm) {
    constexpr Azimuths kArm[] = {{0, 300, 60}, {120, 60, 180}, {240, 180, 300}};
    const Azimuths& a = kArm[d - 1];
    return {adj + a.guy, a.attachedOdd, a.attachedEven};
  }
  if (n == 3) {
    const auto along = static_cast<float>(120 * (d - 1));
    return {along + adj, along, along};
  }
  constexpr Azimuths kFaces[] = {{300, 240, 0}, {60, 0, 120}, {180, 120, 240}};
  const Azimuths& a = kFaces[d - 1];
  return {adj + a.guy, a.attachedOdd, a.attachedEven};
}

// The guys of a level; the level elevation they leave is the guys' elevation.
void addGuys(MaterialMatching& m, const PanelWidths& widths, const GuyRecord& r) {
  const bool arm = r.armRadius > 0;
  const int n = r.mount == "Face" || r.mount == "Torque Arm" || r.mount == "Torque Corner Flare" ? 6 : 3;
  const double cos30 = std::cos(std::numbers::pi / 6);
  const float attached = static_cast<float>(
      arm ? 2.0 / 3.0 * r.armRadius * cos30
          : 2.0 / 3.0 * cos30 * GetFWFromRisaMG(m.prompter, widths, r.elevation));
  for (int p = 1; p <= n; ++p) {
    const auto d = static_cast<std::size_t>(n == 3 ? p : (p + 1) / 2);
    auto guy = std::make_shared<clsGuyGeometry>();
    guy->attachedradius = attached;
    guy->elevation = r.elevation;
    guy->guytype = r.grade;
    guy->risaguymount = r.mount;
    guy->spread = r.armRadius;
    guy->diameter = r.diameter[d];
    guy->Radius = r.radius[d];
    // How far the anchor lies below the attachment, as the guy table, the model and the TsTower
    // files take it: both elevations on the base elevation.
    guy->Height = r.elevation - (r.anchorElevation[d] + m.state.RisaTowerHeader.baseelev);
    if (const int32_t k = modCollectionFunc::GetIndexByKey(m.state.colRisaGuyDB, r.sizeName[d]); k > 0)
      guy->inittension = m.state.colRisaGuyDB.item(k)->breakingstr * r.tensionPercent[d] / 100;
    const Azimuths a = azimuthsOf(r, arm, n, d);
    guy->guyazimuth = a.guy < 0 ? a.guy + 360 : a.guy;
    guy->attachedazimuth = p % 2 == 1 ? a.attachedOdd : a.attachedEven;
    m.model.colGuyGeometry.Add(guy);
  }
}

// The level's torque arm as an outrigger; the level elevation it leaves is the arm's lower end.
float addTorqueArm(MaterialMatching& m, const PanelWidths& widths, const GuyRecord& r) {
  const float e = r.elevation;
  const double fw = GetFWFromRisaMG(m.prompter, widths, e);
  const double root3 = std::sqrt(3.0);
  const double across = r.armRadius / root3 - fw / (2 * root3);
  const double L = std::sqrt(fw * fw / 4 + across * across);
  const auto h = static_cast<float>(L * std::tan(mod3DMath::DegToRad(r.armLegAngle)));
  auto arm = std::make_shared<clsOutrigger>();
  arm->guyelevation = e;
  if (r.armStyle == "Bat Ear" || r.armStyle == "Channel") {
    arm->upperelevation = e;
    arm->lowerelevation = e - h;
  } else if (r.armStyle == "Dog Ear") {
    arm->upperelevation = e + h;
    arm->lowerelevation = e;
  } else if (r.armStyle == "Wing") {
    arm->upperelevation = e + h;
    arm->lowerelevation = e - h;
  }
  const auto position = static_cast<int16_t>(modCollectionFunc::GetIndexByKey(m.state.colRisaMaterialDB, r.armSize));
  if (const int16_t id = AddMatByRisaID(m, position, r.armGrade); id > 0) arm->lowermatID = arm->uppermatID = id;
  m.model.colOutrigger.Add(arm);
  return arm->lowerelevation;
}

// The line without " UHS" and without inch marks: the line itself when it holds neither, else
// the text made in cleaned.
std::string_view withoutGradeMarks(std::string_view raw, std::string& cleaned) {
  if (raw.find(" UHS") == std::string_view::npos && raw.find('"') == std::string_view::npos) return raw;
  cleaned = VB::Replace(VB::Replace(raw, " UHS", ""), "\"", "");
  return cleaned;
}

}  // namespace

void ReadGuySection(WorkCopy& file, MaterialMatching& m, std::string& importErrors) {
  std::string_view current;
  std::string cleaned;  // the text of current when it is not the line as read
  try {
    int16_t records = ReadRecordCount(file, current, "NumGuyRecs");
    // A file that ends before a count line has no guys, whatever its last line holds.
    if (!current.starts_with("NumGuyRecs")) records = 0;
    GuyRecord record;
    const PanelWidths widths(m.model.colMastGeometry);
    std::string_view raw;
    const KeyTable keys =
        guyKeys(record, raw, m.state.RisaTowerHeader.baseelev, m.state.colRisaMaterialDB);
    for (int16_t r = 1; r <= records; ++r) {
      const std::string opening = "GuyRec=" + std::to_string(r);
      const std::string next = "GuyRec=" + std::to_string(r + 1);
      // A count beyond the records of the file ends the section rather than repeating the last level.
      bool opened = current.starts_with(opening);
      while (!current.starts_with(next)) {
        std::optional<std::string_view> line = file.readLine();
        if (!line) break;
        raw = *line;
        current = withoutGradeMarks(raw, cleaned);
        opened = opened || current.starts_with(opening);
        MatchKey(keys, current);
      }
      if (!opened) throw VB::Error(62);
      const int16_t pullOff = AddMatByRisaID(m, record.pullOffIndex, record.pullOffGrade);
      if (record.mount == "Candelabra") importErrors += std::string(kCandelabraNote) + "\r\n";
      addGuys(m, widths, record);
      float level = record.elevation;
      if (record.armRadius > 0) level = addTorqueArm(m, widths, record);
      if (pullOff > 0)
        for (const auto& set : m.model.colMastMaterials)
          if (std::abs(set->topelevation - level) < 0.9f) {
            set->horizmaterialID = pullOff;
            break;
          }
      record.pullOffIndex = 0;
    }
  } catch (const std::exception&) {
    AddImportError(importErrors, kGuyFailure, current);
  }
}

}  // namespace modReadRisaInput
