/*
 * Turns the ladder and TX-line records of the input into rows of the model's ladder and line
 * collections. Each reader searches forward from the current line for its head, takes the count
 * line and converts that many records. A ladder record gives one row, while a line record may be
 * parted into several runs whose line counts add up to the record's. Rows carry the position as
 * the record states it; PlaceOnTheFaces then resolves the ends of the rows present, so it has to
 * run after both readers.
 */
#include "ladder_and_line_sections.h"

#include "database_lookups.h"
#include "file_test.h"
#include "tx_line_names.h"
#include "error_report.h"
#include "math_3d.h"
#include "member_materials.h"
#include "plane_position.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace modImportTsTowerFile {

namespace {

float leading(const std::vector<std::string>& record, std::size_t i) {
  // Text that begins with no number gives 0, but a record too short to have field i is error 9.
  return static_cast<float>(LeadingNumber(Field(record, i)));
}

std::shared_ptr<clsladderGeometry> ladderOf(TowerModel& model, const std::vector<std::string>& record) {
  auto ladder = std::make_shared<clsladderGeometry>();
  // A width that is no number is error 13 and ends the section, whereas an unreadable step
  // distance on the next line just becomes 0.
  ladder->rugwidth = static_cast<float>(StrictNumber(Field(record, 0)) * 1000);
  ladder->stepdist = static_cast<float>(LeadingNumber(Field(record, 1)) * 1000);
  ladder->botelev = leading(record, 9);
  ladder->TopElev = leading(record, 10);
  ladder->botdist = -leading(record, 3);
  ladder->botazim = leading(record, 4);
  ladder->topdist = 0;
  ladder->topazim = 0;
  // The file's angle is turned back by 90 and kept from going negative: 30 gives -60, stored as
  // 300.
  ladder->orient = TablesOrientation(LeadingNumber(Field(record, 2)));
  // The material fields are interleaved: 11 and 13 belong to the rung, 12 and 14 to the rail.
  ladder->matrung = ResolveMaterial(model, Field(record, 11), Field(record, 13), "");
  ladder->matrail = ResolveMaterial(model, Field(record, 12), Field(record, 14), "");
  ladder->matsafrail = 0;
  return ladder;
}

// The metric catalogue's own name when it holds the name: the project then names the line as the
// file and the catalogue do.
bool CatalogueName(const std::string& userAppDir, const std::string& name, std::string& found) {
  std::vector<std::string> names;
  if (!General::ReadTxLineDBNames(userAppDir, "M", names)) return false;
  const std::optional<std::string> entry = General::CatalogueTxLineName(names, name);
  // found is written only on a match, so the caller's second lookup starts from an untouched
  // string.
  if (entry) found = *entry;
  return entry.has_value();
}

// The run a record gives before it is parted into groups.
std::unique_ptr<clsTxLines> baseRunOf(const TowerModel& model, const std::vector<std::string>& record, bool& known) {
  auto run = std::make_unique<clsTxLines>();
  std::string typeSize;
  // The type-size lookup runs only when the catalogue lacks the name; its result 0 means success.
  known = CatalogueName(platform::FromPath(model.userAppDir), Field(record, 1), typeSize) ||
          General::GetTxLineTypeSize(platform::FromPath(model.userAppDir), "M", Field(record, 1), typeSize) == 0;
  if (known) {
    run->txtype = typeSize;
  } else {
    // An unrecognized type still yields a row, marked ERR, rather than failing the section.
    run->COMMENT = "The TX-line type " + Field(record, 1) + " is not recognized. Please check DB for name definition.";
    run->txtype = "ERR";
  }
  run->numoflines = Whole(StrictNumber(Field(record, 9)));
  run->spacing = static_cast<float>(LeadingNumber(Field(record, 5)) * 1000);
  run->bottomelevation = leading(record, 11);
  run->topelevation = leading(record, 12);
  run->botdist = -leading(record, 3);
  run->botazim = leading(record, 4);
  run->topdist = 0;
  run->topazim = 0;
  run->txorientation = TablesOrientation(LeadingNumber(Field(record, 2)));
  return run;
}

// The record's runs: the base run alone, or one run per group on a line through the base
// position at the orientation, w apart, the negative side of each pair first.
void addRunsOf(TowerModel& model, const std::vector<std::string>& record) {
  bool known = false;
  std::unique_ptr<clsTxLines> base = baseRunOf(model, record, known);
  std::int16_t groups = Whole(LeadingNumber(Field(record, 10)));
  const float w = leading(record, 6);
  std::int32_t lines = base->numoflines;
  // Rounded down, so the remainder is left for the last group: 7 lines in 3 groups give 2, 2 and
  // 3.
  const std::int16_t perGroup = static_cast<std::int16_t>(std::floor(VB::Divide(lines, groups)));
  // Offsets count in units of w: an even number of groups straddles the base position at 0.5, 1.5
  // and so on, an odd number has one group on it and the others at 1, 2 and so on.
  float f = groups % 2 == 0 ? 0.5f : 1.0f;
  // A run of unknown type is not parted either, so its comment appears on one row with the full
  // line count.
  if (groups <= 1 || !known) {
    AppendRow(model.colTxLines, std::shared_ptr<clsTxLines>(std::move(base)));
    return;
  }
  // botdist holds the record's distance negated, so the magnitude is taken here and the sign put
  // back on each run below.
  const float centreDistance = std::fabs(base->botdist);
  const float azimuth = mod3DMath::DegToRad(base->botazim);
  const float x = centreDistance * std::sin(azimuth), z = centreDistance * std::cos(azimuth);
  if (groups % 2 == 1) {
    std::shared_ptr<clsTxLines> centre = base->Clone();
    centre->numoflines = perGroup;
    AppendRow(model.colTxLines, centre);
    lines -= perGroup;
    // The count is now even, so the loop handles complete pairs.
    --groups;
  }
  // The groups lie along the file's own angle.
  const float direction = mod3DMath::DegToRad(leading(record, 2));
  for (std::int16_t i = 1; i <= groups; ++i) {
    std::shared_ptr<clsTxLines> run = base->Clone();
    const float side = i % 2 == 1 ? -f : f;
    const float xi = x + side * w * std::sin(direction), zi = z + side * w * std::cos(direction);
    // Both sides of a pair share f; it grows only after the positive one.
    if (i % 2 == 0) f += 1;
    float runAzimuth = 0, distance = 0;
    General::XYtoAzRad(xi, zi, runAzimuth, distance);
    run->botdist = -distance;
    run->botazim = runAzimuth;
    // The last run takes whatever is left, which keeps the total equal to the record's count.
    run->numoflines = i == groups ? Whole(lines) : perGroup;
    lines -= perGroup;
    AppendRow(model.colTxLines, run);
  }
}

}  // namespace

void ReadladderDataSection(TsTowerInput& file, TsTowerImport& import, std::string& /*errors*/) {
  Trapped(import.model.prompter(), "ReadladderDataSection", kModule, [&] {
    file.findSection("*LADDER DATA");
    const std::optional<std::int16_t> count = ReadCountLine(file);
    // Without a numeric count, or with one below 1, no record is read.
    for (std::int16_t k = 1; count && k <= *count; ++k)
      AppendRow(import.model.colLadders, ladderOf(import.model, SplitRecord(file.nextLine())));
  });
}

void ReadTxLineDataSection(TsTowerInput& file, TsTowerImport& import, std::string& /*errors*/) {
  Trapped(import.model.prompter(), "ReadTxLineDataSection", kModule, [&] {
    file.findSection("*TX LINE DATA");
    const std::optional<std::int16_t> count = ReadCountLine(file);
    for (std::int16_t k = 1; count && k <= *count; ++k) addRunsOf(import.model, SplitRecord(file.nextLine()));
  });
}

void PlaceOnTheFaces(TowerModel& model) {
  for (const auto& ladder : model.colLadders) ladder->resolveEnds(model);
  for (const auto& run : model.colTxLines) run->resolveEnds(model);
}

}  // namespace modImportTsTowerFile
