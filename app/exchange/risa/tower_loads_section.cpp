/*
 * Reads the discrete loads of the tower and adds them to the model with their areas and weights
 * per ice case. The key table fills one LoadRecord, whose offsets RisaPositionOf turns into a plan
 * position using the face width of the panels. AddAntennaCaAa then stores five area records under
 * a new id, which the load's MatId refers to. The panels must therefore be in the model before
 * this section is read.
 */
#include "tower_loads_section.h"

#include "discrete_app.h"
#include "numeric_helpers.h"
#include "prompter.h"
#include "standard_error.h"
#include "tower_model.h"
#include "tower_positions.h"

#include <memory>

namespace modReadRisaInput {

namespace {

// A load record's values; a record that does not give one keeps the record before's.
struct LoadRecord {
  std::string note, description, offsetKind;
  int16_t count = 0, face = 0;
  float offset = 0, lateral = 0, adjustment = 0, elevation = 0;  // offsets in inches
  // Indexes 1 to 5 are in use here: no ice, the ice key without a number, then the keys ending in
  // 1, 2 and 4.
  IceCases front{}, side{}, weights{};
};

float loadNumber(std::string_view line) { return static_cast<float>(AsNumber(GetValueAfterEqual(line))); }

// The setters write into the record by reference, so it must outlive the table. Weights are scaled
// as they are read and need no later conversion.
KeyTable loadKeys(LoadRecord& r, float baseElevation, float weightFactor) {
  const auto text = [](std::string& value) {
    return [&value](std::string_view line) { value = AsText(GetValueAfterEqual(line)); };
  };
  const auto integer = [](int16_t& value) {
    return [&value](std::string_view line) { value = AsInteger(GetValueAfterEqual(line)); };
  };
  const auto number = [](float& value) { return [&value](std::string_view line) { value = loadNumber(line); }; };
  const auto weight = [weightFactor](float& value) {
    return [&value, weightFactor](std::string_view line) {
      value = static_cast<float>(AsNumber(GetValueAfterEqual(line)) * weightFactor);
    };
  };
  const auto unused = [baseElevation](std::string_view line) { (void)(loadNumber(line) + baseElevation); };
  // Longer keys stand before their own prefixes, such as the Side and numbered ice keys before
  // TowerLoadCaAaIce, so the more specific one is tried first.
  return {
      {"TowerLoadNote", text(r.note)},
      {"TowerLoadDescription", text(r.description)},
      {"TowerLoadNum", integer(r.count)},
      {"TowerLoadFace", integer(r.face)},
      {"TowerOffsetType", text(r.offsetKind)},
      {"TowerOffsetDist", number(r.offset)},
      {"TowerVertOffset", unused},
      {"TowerLateralOffset", number(r.lateral)},
      {"TowerAzimuthAdjustment", number(r.adjustment)},
      {"TowerLoadCaAaNoIce_Side", number(r.side[1])},
      {"TowerLoadCaAaIce_Side_1", number(r.side[3])},
      {"TowerLoadCaAaIce_Side_2", number(r.side[4])},
      {"TowerLoadCaAaIce_Side_4", number(r.side[5])},
      {"TowerLoadCaAaIce_Side", number(r.side[2])},
      {"TowerLoadCaAaNoIce", number(r.front[1])},
      {"TowerLoadCaAaIce_1", number(r.front[3])},
      {"TowerLoadCaAaIce_2", number(r.front[4])},
      {"TowerLoadCaAaIce_4", number(r.front[5])},
      {"TowerLoadCaAaIce", number(r.front[2])},
      {"TowerLoadWtNoIce", weight(r.weights[1])},
      {"TowerLoadWtIce_1", weight(r.weights[3])},
      {"TowerLoadWtIce_2", weight(r.weights[4])},
      {"TowerLoadWtIce_4", weight(r.weights[5])},
      {"TowerLoadWtIce", weight(r.weights[2])},
      {"TowerLoadStartHt", [&r, baseElevation](std::string_view line) { r.elevation = loadNumber(line) + baseElevation; }},
      {"TowerLoadEndHt", unused},
  };
}

// The height of a load of the no-ice front area: 7 ft for an area of 9.8; 1 ft without an area.
float loadLength(float frontArea) {
  // The height grows with the square root of the area, so 39.2 gives 14 ft.
  const float length = frontArea > 0 ? static_cast<float>(7 * General::SquareRoot(frontArea / 1.4 / 7)) : 0.0f;
  return length <= 0 ? 1.0f : length;
}

}  // namespace

int16_t AddAntennaCaAa(MaterialMatching& m, float length, const IceCases& weights, const IceCases& frontAreas,
                       const IceCases& sideAreas, const std::string& comment) {
  auto& records = m.state.colRisaAntennaByCaAa;
  int16_t added = 0;
  try {
    // The new id builds on the last record alone, so the collection must keep its ids in rising
    // order.
    const int32_t last = records.Count() == 0 ? 0 : records.item(records.Count())->appid;
    // The largest 16-bit id is 32767; the overflow is raised before the narrowing below could wrap
    // it.
    if (last >= 32767) throw VB::Error(6);
    const auto id = static_cast<int16_t>(last + 1);
    for (size_t k = 1; k <= 5; ++k) {
      auto record = std::make_shared<clsRisaAntennaByCaAa>();
      record->appid = id;
      // Decided per ice case: equal front and side areas give R, different ones F, so one load may
      // have both.
      record->flatround = frontAreas[k] != sideAreas[k] ? "F" : "R";
      record->Length = length;
      record->weight = weights[k];
      record->CaAaFront = frontAreas[k];
      record->CaAaSide = sideAreas[k];
      record->COMMENT = comment;
      // The thickness table counts from 0, the area and weight arrays from 1.
      record->icethickness = kIceThickness[k - 1];
      records.Add(record);
      // Set once a record is stored, so a failure at the third one returns the id that two records
      // already have, and a failure at the first returns 0.
      added = id;
    }
    return id;
  } catch (const std::exception& e) {
    // The failure is told and not thrown again, so the caller still adds its load with the id
    // returned.
    m.prompter.tell(StandardErrorText(ErrorOf(e), "AddAntennaCaAa", CodeUnit::Module, "modReadRisaInput"));
    return added;
  }
}

void ReadTowerLoadsSection(WorkCopy& file, MaterialMatching& m, std::string& importErrors) {
  std::string_view current;
  try {
    const clsRisaTowerProperties& header = m.state.RisaTowerHeader;
    const int16_t records = ReadRecordCount(file, current, "NumTowerLoadRecs");
    current = file.nextLine();
    LoadRecord record;
    // Offsets from a face or leg depend on the face width at the load's elevation, which comes
    // from these panels.
    const PanelWidths widths(m.model.colMastGeometry);
    const KeyTable keys =
        loadKeys(record, header.baseelev, m.state.RisaUnitFactors.conv_discreteweight);
    for (int16_t i = 1; i <= records; ++i) {
      // A count beyond the records of the file ends the section rather than repeating the last load.
      if (i == 1 ? !current.starts_with("Tower") : !current.starts_with("TowerLoadRec=" + std::to_string(i)))
        throw VB::Error(62);
      ReadRecordLines(file, current, "Tower", "TowerLoadRec=" + std::to_string(i + 1), keys);
      // The skip comes after the record's lines are consumed, so reading continues at the next
      // record, and values of the skipped one still carry over.
      if (record.description.starts_with("*")) continue;
      const RisaPosition at = RisaPositionOf(m.prompter, widths, header.numoflegs, record.elevation,
                                             record.face, record.offset, record.lateral, record.offsetKind);
      auto load = std::make_shared<clsDiscreteApp>();
      load->Length = loadLength(record.front[1]);
      load->azimuth = at.azimuth;
      load->distance = at.distance;
      load->faceazim = at.faceAzimuth;
      load->faceoffset = at.faceOffset;
      load->legazim = at.legAzimuth;
      load->legoffset = at.legOffset;
      // Also true for "From Centroid-Face"; the other kinds, the centroid included, use the leg
      // azimuth.
      const bool fromFace = record.offsetKind.find("Face") != std::string::npos;
      // A face azimuth of 120 with an adjustment of 10 gives 220.
      load->hororient((fromFace ? at.faceAzimuth : at.legAzimuth) + 90 + record.adjustment);
      load->vertorient = 90;
      load->rollorient = 0;
      load->elevation = record.elevation;
      load->COMMENT = record.description + " ; " + record.note;
      // Called once per record, outside the loop over rows, so repeated loads share an id. The
      // comment has to be set before, as it is passed along.
      load->MatId = "#PA" + std::to_string(
                                AddAntennaCaAa(m, load->Length, record.weights, record.front, record.side, load->COMMENT));
      // Each row its own object; all of them refer to the one set of projected-area records.
      const int16_t rows = record.count == 0 ? int16_t{1} : record.count;
      for (int16_t k = 1; k < rows; ++k) m.model.colDiscreteApp.Add(std::make_shared<clsDiscreteApp>(*load));
      m.model.colDiscreteApp.Add(load);
    }
  } catch (const std::exception&) {
    AddImportError(importErrors, kTowerLoadsFailure, current);
  }
}

}  // namespace modReadRisaInput
