#include "lattice_sections.h"

#include "error_report.h"
#include "member_materials.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace modImportTsTowerFile {

namespace {

constexpr std::string_view kPanelError = "Error : can't parse data from the Panel Data section: ";
constexpr std::string_view kMemberError = "Error : can't parse data from the Member Data section: ";

std::int16_t subdivisionsOf(std::string_view text) {
  if (text == "2-Subdiv.") return 1;
  if (text == "3-Subdiv.") return 2;
  if (text == "4-Subdiv.") return 3;
  return 0;
}

// The materials property that a member kind fills, the kind read cleaned and in capitals; none
// for the kinds the table has no column for. Cleaning takes blanks only, so a field of ASCII
// letters alone (as the export writes the kinds) is compared as it stands, its letters made
// capitals by clearing their 0x20 bit.
std::int16_t* memberIdOf(clsMastMaterials& set, std::string_view field) {
  const std::pair<std::string_view, std::int16_t clsMastMaterials::*> kinds[] = {
      {"LEG", &clsMastMaterials::legmaterialID},
      {"DIAG", &clsMastMaterials::diagmaterialID},
      {"HORIZ", &clsMastMaterials::horizmaterialID},
      {"SECHORIZ", &clsMastMaterials::subhorizmaterialID},
      {"SECBRACING", &clsMastMaterials::subdiagmaterialID}};
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const bool letters = std::all_of(field.begin(), field.end(), letter);
  const std::string cleaned = letters ? std::string() : VB::UCase(FileFunctions::CleanString(std::string(field), false));
  const auto is = [&](std::string_view name) {
    if (!letters) return cleaned == name;
    return field.size() == name.size() &&
           std::equal(field.begin(), field.end(), name.begin(), [](char c, char n) { return (c & ~0x20) == n; });
  };
  for (const auto& [name, member] : kinds)
    if (is(name)) return &(set.*member);
  return nullptr;
}

// The section and panel numbers of member records. The records of a panel repeat the texts of
// the one before, and the same texts are the same numbers: they are read again only when changed.
class PanelNumbers {
public:
  std::pair<double, double> Of(const RecordFields& record) {
    const std::string_view section = Field(record, 0), panel = Field(record, 1);
    if (!read_ || section != section_ || panel != panel_) {
      read_ = false;
      numbers_ = {StrictNumber(section), StrictNumber(panel)};
      section_.assign(section);
      panel_.assign(panel);
      read_ = true;
    }
    return numbers_;
  }
  // The panel that a run of member records begins; numbers that are not whole fit no panel and
  // are refused.
  std::pair<double, double> KeyOf(const RecordFields& record) {
    const std::pair<double, double> numbers = Of(record);
    if (Whole(numbers.first) != numbers.first || Whole(numbers.second) != numbers.second) throw VB::Error(13);
    return numbers;
  }

private:
  bool read_ = false;
  std::string section_, panel_;
  std::pair<double, double> numbers_;
};

}  // namespace

void ReadTowerDataSection(TsTowerInput& file, TsTowerImport& import, std::string& /*errors*/) {
  Trapped(import.model.prompter(), "ReadTowerDataSection", kModule, [&] {
    file.findSection("*TOWER DATA");
    const std::vector<std::string> record = SplitRecord(file.nextLine());
    const std::int16_t legs = Whole(LeadingNumber(Field(record, 5)));
    const std::int16_t levels = Whole(LeadingNumber(Field(record, 8)));
    import.TowerLegCount = legs;
    import.GuyLevelCount = levels;
    import.towerDataRead = true;
  });
}

void ReadPanelDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors) {
  try {
    file.findSection("*PANELS DATA");
    file.nextLine();
    float running = 0;
    bool first = true;
    RecordFields record;
    while (!BeginsWithHead(file.current(), "*MEMBERS DATA")) {
      record.Split(file.current());
      auto panel = std::make_shared<clsMastGeometry>();
      panel->numoflegs = import.TowerLegCount;
      panel->panelType(VB::Trim(Field(record, 2)));
      panel->panelheight = static_cast<float>(StrictNumber(Field(record, 7)));
      panel->bottomelevation = first ? static_cast<float>(StrictNumber(Field(record, 9))) : running;
      panel->topelevation = static_cast<float>(StrictNumber(Field(record, 8)));
      panel->fwTop = static_cast<float>(StrictNumber(Field(record, 10)));
      panel->fwbottom = static_cast<float>(StrictNumber(Field(record, 11)));
      panel->numofsubdivision = subdivisionsOf(Field(record, 3));
      running = panel->topelevation;
      first = false;
      AppendRow(import.model.colMastGeometry, std::move(panel));
      // The record on the last line is read before the end is tested.
      if (file.atEnd()) break;
      file.nextLine();
    }
  } catch (const std::exception&) {
    AppendParseError(errors, kPanelError, file.current());
  }
}

void ReadMemberDataSection(TsTowerInput& file, TsTowerImport& import, std::string& errors) {
  try {
    file.findSection("*MEMBERS DATA");
    // A project without materials exports the head alone: the next head ends the section at once.
    if (file.nextLine().find('*') != std::string::npos) return;
    RecordFields record(file.current());
    TowerModel& model = import.model;
    const std::int32_t panels = model.colMastGeometry.Count();
    PanelNumbers numbers;
    bool more = true;
    for (std::int32_t a = 1; a <= panels && more; ++a) {
      const auto& panel = model.colMastGeometry.item(a);
      auto set = std::make_shared<clsMastMaterials>();
      // The export numbers the panels within each section, so a panel is its pair of numbers.
      const std::pair<double, double> key = numbers.KeyOf(record);
      while (more && numbers.Of(record) == key) {
        set->bottomelevation = panel->bottomelevation;
        set->topelevation = panel->topelevation;
        const std::int16_t id = import.memberMaterials.Resolve(model, Field(record, 4), Field(record, 6), Field(record, 8));
        if (std::int16_t* member = memberIdOf(*set, Field(record, 3)))
          *member = id;
        // A record on the last line ends the section as a head line does.
        if (file.atEnd() || file.nextLine().find('*') != std::string::npos) more = false;
        else record.Split(file.current());
      }
      AppendRow(model.colMastMaterials, std::move(set));
    }
  } catch (const std::exception&) {
    AppendParseError(errors, kMemberError, file.current());
  }
}

}  // namespace modImportTsTowerFile
