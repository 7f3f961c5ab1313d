/*
 * Reads the dish records one after another into a single record object and makes a microwave dish
 * from each one that is kept. The key table writes straight into that object, so values left out
 * carry over from one record to the next. The face, offsets and elevation are turned into a place
 * on the structure, and the dish's pointing is reckoned from the azimuth of that place.
 */
#include "dish_section.h"

#include "microwave.h"
#include "tower_model.h"
#include "tower_positions.h"

#include <cmath>
#include <memory>

namespace modReadRisaInput {

namespace {

// A dish record's values; a record that does not give one keeps the record before's.
struct DishRecord {
  int16_t face = 0;
  std::string type, offsetKind, description;
  float lateral = 0, offset = 0, adjustment = 0, elevation = 0, diameter = 0;  // offsets in inches
};

float dishNumber(std::string_view line) { return static_cast<float>(AsNumber(GetValueAfterEqual(line))); }

// The setters hold references to the fields of r, so r must outlive the table and stay where it
// is.
KeyTable dishKeys(DishRecord& r, float baseElevation) {
  const auto text = [](std::string& value) {
    return [&value](std::string_view line) { value = AsText(GetValueAfterEqual(line)); };
  };
  const auto number = [](float& value) { return [&value](std::string_view line) { value = dishNumber(line); }; };
  // The base elevation is added as the height is read, so a record that inherits its height does
  // not get it added twice.
  return {
      {"DishFace", [&r](std::string_view line) { r.face = AsInteger(GetValueAfterEqual(line)); }},
      {"DishType", text(r.type)},
      {"DishOffsetType", text(r.offsetKind)},
      // Unused, but it has to be a number.
      {"DishVertOffset", [](std::string_view line) { dishNumber(line); }},
      {"DishLateralOffset", number(r.lateral)},
      {"DishOffsetDist", number(r.offset)},
      {"DishAzimuthAdjustment", number(r.adjustment)},
      {"DishStartHt", [&r, baseElevation](std::string_view line) { r.elevation = dishNumber(line) + baseElevation; }},
      {"DishDiameter", number(r.diameter)},
      {"DishDescription", text(r.description)},
  };
}

}  // namespace

// Takes off or adds at most one turn, so sums from -360 to 720 end within 0 to 360. 30 + 350 gives
// 20, -30 + 10 gives 340, and exactly 360 stays 360.
float DishPointing(float adjustment, float azimuth) {
  float pointing = adjustment + azimuth;
  if (pointing > 360) pointing -= 360;
  if (pointing < 0) pointing = 360 - std::fabs(pointing);
  return pointing;
}

void ReadDishSection(WorkCopy& file, MaterialMatching& m, std::string& importErrors) {
  std::string_view current;
  try {
    const clsRisaTowerProperties& header = m.state.RisaTowerHeader;
    const int16_t records = ReadRecordCount(file, current, "NumDishRecs");
    DishRecord record;
    const PanelWidths widths(m.model.colMastGeometry);
    const KeyTable keys = dishKeys(record, header.baseelev);
    // A count beyond the records of the file ends the section rather than repeating the last dish.
    bool present = !file.atEnd();
    // The flag from one pass is tested on the next: with a count of 3 and two records, both dishes
    // are made before the third pass fails.
    for (int16_t i = 1; i <= records; ++i) {
      if (!present) throw VB::Error(62);
      present = ReadNumberedRecord(file, current, "DishRec=", i, keys);
      // Skipped only after it is read, so its values still pass on to the next record.
      if (record.description.starts_with("*")) continue;
      const RisaPosition at = RisaPositionOf(m.prompter, widths, header.numoflegs, record.elevation,
                                             record.face, record.offset, record.lateral, record.offsetKind);
      auto dish = std::make_shared<clsMicrowave>();
      dish->risaantennatype(record.type);
      if (dish->AntennaType == "UNKNOWN") {
        importErrors += kUnknownAntennaType + dish->AntennaType + "\r\n";
        // Drops this dish alone; the loop goes on.
        continue;
      }
      dish->polarazimuth = at.azimuth;
      dish->polarradius = at.distance;
      dish->faceazim = at.faceAzimuth;
      dish->faceoffset = at.faceOffset;
      dish->legazim = at.legAzimuth;
      dish->legoffset = at.legOffset;
      dish->antennaSize = record.diameter;
      dish->elevation = record.elevation;
      dish->antennaazim = DishPointing(record.adjustment, at.azimuth);
      dish->COMMENT = record.description;
      m.model.colMicrowave.Add(dish);
    }
  } catch (const std::exception&) {
    AddImportError(importErrors, kDishFailure, current);
  }
}

}  // namespace modReadRisaInput
