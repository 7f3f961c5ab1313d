#include "loads_output_tables.h"

#include "error_report.h"
#include "input_table.h"
#include "list_layouts.h"
#include "vb_rules.h"

#include <array>
#include <limits>

namespace {

enum class Lists { All, Pole, Lattice, Shrouds };

struct LoadsTable {
  std::string_view title;
  int16_t latticeEntry;
  int16_t poleEntry;
  Lists in;
};

constexpr std::array<LoadsTable, 15> kLoadsTables = {{
    {"MAST LOADING CONCENTRATED", 11, 11, Lists::All},
    {"MAST LOADING DISTRIBUTED", 11, 11, Lists::All},
    {"TORVALE LOADING CONCENTRATED", 12, 12, Lists::All},
    {"TORVALE LOADING DISTRIBUTED", 12, 12, Lists::All},
    {"LOADS AT SEGMENT POINTS", 14, 14, Lists::Pole},
    {"SEGMENT LOADING", 13, 13, Lists::Pole},
    {"LOADS AT PANEL POINTS", 14, 14, Lists::Lattice},
    {"PANEL LOADING", 13, 13, Lists::Lattice},
    {"LOADS DUE TO LADDER", 15, 15, Lists::All},
    {"LOADS DUE TO SHROUDS", 64, 54, Lists::Shrouds},
    {"LOADS DUE TO TRANSMISSION LINES", 16, 16, Lists::All},
    {"LOADS DUE TO DISCRETE APPURTENANCES", 17, 17, Lists::All},
    {"LOADS DUE TO ANTENNAS", 22, 22, Lists::All},
    {"LOADS ONTO REFLECTORS", 27, 27, Lists::All},
    {"LOADS DUE TO REFLECTORS", 28, 28, Lists::All},
}};

bool included(Lists in, std::string_view standard, bool pole) {
  switch (in) {
    case Lists::Pole: return pole;
    case Lists::Lattice: return !pole;
    case Lists::Shrouds: return ListLayouts::ShroudLoads(standard);
    case Lists::All: break;
  }
  return true;
}

}  // namespace

namespace General {

void GetPlmOutTableInfo(Prompter& prompter, std::string_view standard, std::vector<TblInfo>& list,
                        const HeaderFile& file, int16_t& index, bool pole) {
  try {
    for (const LoadsTable& t : kLoadsTables) {
      if (!included(t.in, standard, pole)) continue;
      if (index < 0) throw VB::Error(9);
      list.resize(static_cast<size_t>(index) + 1);
      // A record left at that index by an earlier, longer list starts afresh.
      list.back() = TblInfo{};
      DefineInputTbl(file, t.title, pole ? t.poleEntry : t.latticeEntry, 0, list.back(), true, true);
      if (index == std::numeric_limits<int16_t>::max()) throw VB::Error(6);
      ++index;
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "GetPlmOutTableInfo", CodeUnit::Module, "General");
  }
}

}  // namespace General
