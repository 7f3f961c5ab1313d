#include "pole_section.h"

#include "plain_records.h"
#include "pole_sections.h"
#include "text_helpers.h"
#include "tower_model.h"

#include <memory>
#include <optional>

namespace modReadRisaInput {

namespace {

struct BasePlate {
  int16_t bolts = 0;
  float grade = 0, diameter = 0;
};

// The grade of a bolt such as "A615-75": the number after the line's first "-".
float boltGrade(std::string_view line) {
  const size_t dash = line.find('-');
  return dash == std::string::npos ? 0.0f : static_cast<float>(VB::Val(line.substr(dash + 1)));
}

float poleNumber(std::string_view line) { return static_cast<float>(AsNumber(GetValueAfterEqual(line))); }

// The base plate lines up to the bolt size; the line that ended the scan stays current.
BasePlate readBasePlate(WorkCopy& file, std::string_view& current) {
  BasePlate plate;
  const KeyTable keys{
      {"BasePlateDataNumBolts", [&plate](std::string_view l) { plate.bolts = AsInteger(GetValueAfterEqual(l)); }},
      {"BasePlateDataAnchorBoltGrade", [&plate](std::string_view l) { plate.grade = boltGrade(l); }},
      {"BasePlateDataAnchorBoltSize", [&plate](std::string_view l) { plate.diameter = poleNumber(l); }}};
  while (std::optional<std::string_view> line = file.readLine()) {
    current = *line;
    MatchKey(keys, current);
    if (current.find("BasePlateDataAnchorBoltSize") != std::string_view::npos) break;
  }
  return plate;
}

// What a record reads into, and what carries over to the next record.
struct PoleRecord {
  clsPoleAssembly* joint = nullptr;
  clsPoleSections* section = nullptr;
  float top = 0;
  // A pipe size's diameter and wall, kept for a later size without them.
  std::optional<double> pipeDiameter, pipeWall;
};

// "P12.75x0.375": a pipe of that outside diameter and wall.
void takePipeSize(PoleRecord& r, std::string_view line) {
  std::vector<std::string> parts;
  General::SplitString(VB::Replace(AsText(GetValueAfterEqual(line)), "P", ""), "x", parts, true);
  if (parts.size() >= 2) {
    r.pipeDiameter = VB::Val(parts[0]);
    r.pipeWall = VB::Val(parts[1]);
  }
  if (!r.pipeDiameter || !r.pipeWall) throw VB::Error(13);
  r.section->outdiambot = r.section->outdiamtop = static_cast<float>(*r.pipeDiameter);
  r.section->thickness = static_cast<float>(*r.pipeWall);
}

KeyTable poleKeys(PoleRecord& r, MaterialMatching& m) {
  const int16_t kind = m.state.RisaTowerHeader.structtype;
  const auto tapered = [&r, kind](float clsPoleSections::*field) {
    return [&r, kind, field](std::string_view line) {
      if (kind == 3) r.section->*field = poleNumber(line);
    };
  };
  return {
      {"AntennaHeight", [&r](std::string_view line) { r.top = poleNumber(line); }},
      {"AntennaSectionLength",
       [&r](std::string_view line) {
         r.section->Length = poleNumber(line);
         const float base = r.top - r.section->Length;
         r.joint->baseelev = base < 0 ? 0 : base;
       }},
      {"AntennaTaperPoleNumSides",
       [&r](std::string_view line) { r.section->numofsides = AsInteger(GetValueAfterEqual(line)); }},
      {"AntennaPoleSize",
       [&r, kind](std::string_view line) {
         if (kind == 2) takePipeSize(r, line);
       }},
      {"AntennaTaperPoleTopDiameter", tapered(&clsPoleSections::outdiamtop)},
      {"AntennaTaperPoleBotDiameter", tapered(&clsPoleSections::outdiambot)},
      {"AntennaTaperPoleWallThickness",
       [&r, &m, kind](std::string_view line) {
         if (kind == 3) r.section->thickness = poleNumber(line);
         clsPoleSections& s = *r.section;
         const int16_t id = AddNewMaterial(m, "RHS", 1, 0, s.outdiambot, s.outdiambot, s.thickness, 0);
         AddMaterialProperty(m, id, "");
         s.MatId = id;
       }},
  };
}

}  // namespace

void ReadAntennaPoleSection(WorkCopy& file, MaterialMatching& m, std::string& importErrors) {
  std::string_view current;
  try {
    const BasePlate plate = readBasePlate(file, current);
    // The count is looked for from the first line, even when the base plate scan ended on it.
    file.rewind();
    current = {};
    const int16_t records = ReadRecordCount(file, current, "NumAntennaRecs");
    PoleRecord record;
    const KeyTable keys = poleKeys(record, m);
    // A record begins at the opening line the one before it ended on; a count beyond the records
    // of the file ends the section rather than making them from the last record's values.
    bool present = !file.atEnd();
    for (int16_t i = 1; i <= records; ++i) {
      if (!present) throw VB::Error(62);
      auto joint = std::make_shared<clsPoleAssembly>();
      auto section = std::make_shared<clsPoleSections>();
      joint->sectionname = section->sectionname = "S" + std::to_string(i);
      joint->bolthreadth = 1;
      if (i == 1) {
        joint->numbolts = plate.bolts;
        joint->boltdiam = plate.diameter;
        joint->boltstrength = plate.grade;
      }
      record.joint = joint.get();
      record.section = section.get();
      present = ReadNumberedRecord(file, current, "AntennaRec=", i, keys);
      m.model.colPoleAssembly.Add(joint);
      m.model.colPoleSections.Add(section);
    }
  } catch (const std::exception&) {
    AddImportError(importErrors, kPoleFailure, current);
  }
}

}  // namespace modReadRisaInput
