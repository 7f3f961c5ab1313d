#include "guy_sections.h"

#include "database_lookups.h"
#include "error_report.h"
#include "file_test.h"
#include "member_materials.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <cmath>
#include <memory>
#include <vector>

namespace modImportTsTowerFile {

namespace {

GuyLevelRecord levelOf(const std::vector<std::string>& record) {
  GuyLevelRecord level;
  level.level = Whole(LeadingNumber(Field(record, 0)));
  level.elevation = static_cast<float>(LeadingNumber(Field(record, 1)));
  level.anchorRadius = Whole(StrictNumber(Field(record, 4)));
  level.guyCount = Whole(StrictNumber(Field(record, 5)));
  level.torsion = LeadingNumber(Field(record, 7)) == 1;
  return level;
}

// The guy database's type that the designation's letters begin (a file names an "EHS" guy
// "EH 1/2"): the one that has the diameter, else the first of those letters; the letters themselves
// when the database has none of them.
std::string guyTypeOf(const TowerModel& model, const std::string& letters, float diameter) {
  std::vector<std::string> types, diameters;
  if (letters.empty() || !General::ReadGuyDBNames(platform::FromPath(model.userAppDir), "M", types, diameters)) return letters;
  std::string first;
  for (std::size_t k = 1; k < types.size(); ++k) {
    if (VB::UCase(VB::Left(types[k], static_cast<long>(letters.size()))) != VB::UCase(letters)) continue;
    // The metric database counts 25.3807 mm to the inch.
    if (std::fabs(VB::Val(diameters[k]) - diameter) <= 0.001 * diameter + 0.01) return types[k];
    if (first.empty()) first = types[k];
  }
  return first.empty() ? letters : first;
}

std::shared_ptr<clsGuyGeometry> guyOf(const TowerModel& model, const std::vector<std::string>& record,
                                      const GuyLevelRecord& level) {
  auto guy = std::make_shared<clsGuyGeometry>();
  guy->elevation = level.elevation;
  guy->guyazimuth = static_cast<float>(LeadingNumber(Field(record, 8)));
  // "X 1/2" names a one-letter type: the blank is no part of it.
  guy->diameter = static_cast<float>(LeadingNumber(Field(record, 1)));
  guy->guytype = guyTypeOf(model, VB::Trim(VB::Left(Field(record, 0), 2)), guy->diameter);
  guy->Height = static_cast<float>(static_cast<double>(level.elevation) - LeadingNumber(Field(record, 11)));
  // The guy's own anchor radius as written, not the level's rounded to whole metres.
  guy->Radius = record.size() > 7 && VB::IsNumeric(record[7]) ? static_cast<float>(VB::CDbl(record[7]))
                                                               : static_cast<float>(level.anchorRadius);
  guy->attachedradius = static_cast<float>(LeadingNumber(Field(record, 9)) * 1000);
  guy->attachedazimuth = static_cast<float>(LeadingNumber(Field(record, 10)));
  guy->inittension = static_cast<float>(LeadingNumber(Field(record, 5)));
  return guy;
}

}  // namespace

void ReadGuyDataSection(TsTowerInput& file, TsTowerImport& import, std::string& /*errors*/) {
  if (import.GuyLevelCount < 1) return;
  Trapped(import.model.prompter(), "ReadGuyDataSection", kModule, [&] {
    file.findSection("*GUY DATA");
    std::vector<GuyLevelRecord> levels(static_cast<std::size_t>(import.GuyLevelCount));
    for (GuyLevelRecord& level : levels) {
      const std::vector<std::string> record = SplitRecord(file.nextLine());
      if (record.size() < 8) break;
      level = levelOf(record);
    }
    // The line that ended the level records may be the head.
    file.findSection("*GUY DETAILS DATA");
    for (const GuyLevelRecord& level : levels)
      for (std::int16_t k = 1; k <= level.guyCount; ++k)
        AppendRow(import.model.colGuyGeometry, guyOf(import.model, SplitRecord(file.nextLine()), level));
    for (const GuyLevelRecord& level : levels)
      if (level.torsion) ReadTorsionDataSection(file, import, level.elevation, level);
  });
}

void ReadTorsionDataSection(TsTowerInput& file, TsTowerImport& import, float elevation,
                            const GuyLevelRecord& level) {
  TowerModel& model = import.model;
  Trapped(model.prompter(), "ReadTorsionDataSection", kModule, [&] {
    file.rewind();
    file.findSection("*TORSION RESISTORS DATA");
    float upper = 0, lower = 0;
    for (std::int16_t r = 1; r <= import.GuyLevelCount; ++r) {
      const std::vector<std::string> record = SplitRecord(file.nextLine());
      if (LeadingNumber(Field(record, 0)) != level.level) continue;
      upper = static_cast<float>(LeadingNumber(Field(record, 1)));
      lower = static_cast<float>(LeadingNumber(Field(record, 2)));
      break;
    }
    if (!(upper > 0 && lower > 0)) return;
    file.rewind();
    file.findSection("*TORSION RESISTORS MEMBERS DATA");
    // A member record on the last line is read before the end is tested.
    while (!file.atEnd()) {
      const std::string& line = file.nextLine();
      if (line.starts_with("*")) return;
      const std::vector<std::string> record = SplitRecord(line);
      if (LeadingNumber(Field(record, 0)) != level.level) continue;
      auto resistor = std::make_shared<clsOutrigger>();
      resistor->guyelevation = elevation;
      resistor->lowerelevation = lower;
      resistor->upperelevation = upper;
      // The grade is not used by the material types, so a record may end before it.
      const std::int16_t id =
          ResolveMaterial(model, Field(record, 3), Field(record, 4), record.size() > 8 ? record[8] : std::string());
      resistor->lowermatID = resistor->uppermatID = id;
      AppendRow(model.colOutrigger, resistor);
      return;
    }
  });
}

}  // namespace modImportTsTowerFile
