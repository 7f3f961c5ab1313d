#include "antenna_sections.h"

#include "error_report.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace modImportTsTowerFile {

namespace {

constexpr double kNewtonsPerKilonewton = 1000;  // the tables weigh in newtons
constexpr float kIcedCaseThickness = 12.7f;

float leadingOf(const std::vector<std::string>& record, std::size_t i) {
  return static_cast<float>(LeadingNumber(Field(record, i)));
}

// The program's dish kinds, which an exported file names by themselves.
constexpr std::array<std::string_view, 6> kProgramKinds = {"CH", "GRID", "HP", "KS", "STD", "STD+R"};

std::shared_ptr<clsMicrowave> dishOf(const std::vector<std::string>& record) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kKinds = {
      {{"HP", "HP"}, {"FP", "STD"}, {"GP", "GRID"}, {"KP", "GRID"}, {"PL", "STD"}}};
  auto dish = std::make_shared<clsMicrowave>();
  const std::string& code = Field(record, 0);
  const std::string cleaned = FileFunctions::CleanString(code, false);
  dish->AntennaType.clear();
  bool known = false;
  for (const auto& [kind, type] : kKinds)
    if (VB::Left(cleaned, 2) == kind) {
      dish->AntennaType = std::string(type);
      known = true;
    }
  // The code's size is the dish diameter in feet.
  std::string size = VB::Mid(cleaned, 3, static_cast<long>(VB::Trim(code).size()));
  // Else the letters before the size: one of the program's kinds, or a kind it does not know
  // (an exported "UNKNOWN8"), whose size is then the number after them.
  if (!known) {
    const std::size_t digits = cleaned.find_first_of("0123456789.");
    const std::string letters = cleaned.substr(0, digits);
    const std::string after = digits == std::string::npos ? std::string() : cleaned.substr(digits);
    for (const std::string_view kind : kProgramKinds)
      if (letters == kind) {
        dish->AntennaType = letters;
        known = true;
      }
    if (known || !VB::IsNumeric(size)) size = after;
  }
  // A blank type would read as the row before's in the table file; "UNKNOWN", as the RISA import
  // names a kind it does not know, stays and the input checks point at it.
  if (!known) {
    dish->AntennaType = "UNKNOWN";
    dish->COMMENT = "The antenna type " + code + " is not recognized";
  }
  dish->antennaSize = VB::IsNumeric(size) ? static_cast<float>(VB::CDbl(size) * 0.3048) : 0;
  dish->antennaazim = leadingOf(record, 5);
  dish->polarazimuth = leadingOf(record, 7);
  dish->polarradius = leadingOf(record, 6);
  dish->elevation = leadingOf(record, 13);
  dish->shielding = 0;
  return dish;
}

std::shared_ptr<clsDiscreteApp> pointLoadOf(TsTowerImport& import, const std::vector<std::string>& record) {
  auto load = std::make_shared<clsDiscreteApp>();
  load->elevation = leadingOf(record, 5);
  load->numofElem = 1;
  load->azimuth = leadingOf(record, 13);
  load->distance = leadingOf(record, 0);
  load->hororient(TablesOrientation(LeadingNumber(Field(record, 1))));
  load->vertorient = 90;
  load->rollorient = 0;
  CaAaCases cases;
  for (int i = 0; i < 2; ++i) {
    cases.weight[i] = static_cast<float>(LeadingNumber(Field(record, 7 + std::size_t(i))) * kNewtonsPerKilonewton);
    cases.front[i] = leadingOf(record, 2 + std::size_t(i));
    cases.side[i] = leadingOf(record, 11 + std::size_t(i));
  }
  load->COMMENT = Field(record, 6);
  cases.comment = load->COMMENT;
  // A square plate seven times as long as wide, of the bare front area at a factor of 1.4.
  float length = 0;
  if (cases.front[0] > 0) length = 7 * static_cast<float>(std::sqrt(cases.front[0] / 1.4 / 7));
  load->Length = length > 0 ? length : 1;
  cases.length = load->Length;
  load->MatId = "#PA" + VB::CStr(AddAntennaCaAa(import, cases));
  return load;
}

}  // namespace

std::int16_t AddAntennaCaAa(TsTowerImport& import, const CaAaCases& cases) {
  std::int16_t id = 0;
  Trapped(import.model.prompter(), "AddAntennaCaAa", kModule, [&] {
    auto& records = import.colRisaAntennaByCaAa;
    const std::int16_t next =
        records.Count() == 0 ? std::int16_t{1} : Whole(records.item(records.Count())->appid + 1.0);
    for (int i = 0; i < 2; ++i) {
      auto record = std::make_shared<clsRisaAntennaByCaAa>();
      record->appid = next;
      record->flatround = "F";
      record->Length = cases.length;
      record->weight = cases.weight[i];
      record->CaAaFront = cases.front[i];
      record->CaAaSide = cases.side[i];
      record->COMMENT = cases.comment;
      record->icethickness = i == 0 ? 0 : kIcedCaseThickness;
      AppendRow(records, record);
      id = next;
    }
  });
  return id;
}

void ReadAntennaDataSection(TsTowerInput& file, TsTowerImport& import, std::string& /*errors*/) {
  Trapped(import.model.prompter(), "ReadAntennaDataSection", kModule, [&] {
    file.findSection("*ANTENNA DATA");
    const std::optional<std::int16_t> count = ReadCountLine(file);
    for (std::int16_t k = 1; count && k <= *count; ++k)
      AppendRow(import.model.colMicrowave, dishOf(SplitRecord(file.nextLine())));
  });
}

void ReadPointLoadDataSection(TsTowerInput& file, TsTowerImport& import, std::string& /*errors*/) {
  Trapped(import.model.prompter(), "ReadPointLoadDataSection", kModule, [&] {
    file.findSection("*POINT LOAD DATA");
    const std::optional<std::int16_t> count = ReadCountLine(file);
    for (std::int16_t k = 1; count && k <= *count; ++k)
      AppendRow(import.model.colDiscreteApp, pointLoadOf(import, SplitRecord(file.nextLine())));
  });
}

}  // namespace modImportTsTowerFile
