#include "input_catalogues.h"

#include "fortran_format.h"
#include "input_table.h"
#include "list_layouts.h"
#include "loads_output_tables.h"
#include "vb_rules.h"

#include <array>
#include <span>
#include <string>

namespace {

// Where a row stands: among the project-wide tables, at the head of the load-case tables only, or
// among the load-case tables (once as a static copy, once per load case).
enum class Run : uint8_t { ProjectWide, LoadCaseHead, LoadCase };

constexpr size_t kFamilies = 4;

struct ListRow {
  Run run;
  std::string_view title;
  std::array<int16_t, kFamilies> entry;                // per family; 0 where its list has no such row
  std::array<std::string_view, kFamilies> titleIn{};   // the family's own title where it differs
};

struct InputCatalogue {
  std::array<std::string_view, kFamilies> families;
  bool pole;
  std::span<const ListRow> rows;
};

constexpr Run W = Run::ProjectWide;
constexpr Run H = Run::LoadCaseHead;
constexpr Run L = Run::LoadCase;

// Lattice towers, newer standards: G, C12, A1170.
constexpr ListRow kLatticeRows[] = {
    {W, "HILL INFORMATION", {72, 0, 72}},
    {W, "LATTICE PANEL GEOMETRY", {1, 1, 1}},
    {W, "PLAN BRACING", {61, 61, 61}},
    {W, "LATTICE MAST MATERIALS", {2, 2, 2}},
    {W, "MATERIAL TYPES", {3, 3, 3}},
    {W, "LATTICE ELEMENTS", {55, 55, 55}},
    {W, "MATERIAL PROPERTIES", {18, 18, 18}},
    {W, "BOLT LINES", {31, 31, 31}},
    {W, "BOLT GROUPS", {32, 32, 32}},
    {W, "WELD LINES", {33, 33, 33}},
    {W, "WELD GROUPS", {34, 34, 34}},
    {W, "TOWER COMPONENTS", {59, 59, 59}},
    {W, "LAP SPLICE", {60, 60, 60}},
    {W, "MEMBER CONNECTIONS IN PANEL", {30, 30, 30}},
    {W, "LADDER GEOMETRY", {4, 4, 4}},
    {W, "SHROUDS", {63, 63, 63}},
    {W, "TRANSMISSION LINE CLUSTERS", {20, 20, 20}},
    {W, "TRANSMISSION LINES", {5, 5, 5}},
    {W, "DISCRETE APPURTENANCES", {6, 6, 6}},
    {W, "ANTENNAS", {62, 62, 62}},
    {W, "ANTENNA MOUNTS", {73, 73, 73}},
    {W, "MICROWAVE PARABOLIC ANTENNAS", {21, 21, 21}},
    {W, "PASSIVE REFLECTORS", {26, 26, 26}},
    {W, "LADDER GEOMETRY OFFSET", {49, 49, 49}},
    {W, "TRANSMISSION LINES OFFSET", {48, 48, 48}},
    {W, "DISCRETE APPURTENANCES OFFSET", {50, 50, 50}},
    {W, "MICROWAVE PARABOLIC ANTENNAS OFFSET", {51, 51, 51}},
    {W, "ANTENNAS OFFSET", {68, 68, 68}},
    {W, "ANTENNA MOUNTS OFFSET", {74, 74, 74}},
    {W, "PASSIVE REFLECTORS OFFSET", {52, 52, 52}},
    {W, "LINEAR PROJECTED AREA", {53, 53, 53}},
    {W, "DISCRETE PROJECTED AREA", {54, 54, 54}},
    {W, "GUY GEOMETRY", {23, 23, 23}},
    {W, "GUY GEOMETRY CALCULATED", {23, 23, 23}},
    {W, "DESCRIPTION OF OUTRIGGER", {46, 46, 46}},
    {W, "FACTORED LEG AND FACE SHEAR RESISTANCE", {24, 24, 24}},
    {W, "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", {24, 24, 24}},
    {W, "FACTORED MEMBER RESISTANCES", {25, 25, 25}},
    {W, "FACTORED MEMBER RESISTANCES CALCULATED", {25, 25, 25}},
    {W, "LATTICED FRAME", {35, 35, 35}},
    {H, "WIND LOADING", {7, 7, 7}},
    {H, "LOAD FACTORS", {57, 57, 57}},
    {L, "SUPPRESS PRINTING - LOADING CALCULATIONS", {10, 10, 10}},
    {L, "SUPPRESS PRINTING - SELF SUPPORTING", {29, 29, 29}},
    {L, "SUPPRESS PRINTING - GUYED", {36, 36, 36}},
    {L, "EXTRA LOADINGS", {9, 9, 9}},
    {L, "EXPOSURE FACTORS ICE (Kiz)", {8, 8, 8}},
    {L, "EXPOSURE FACTORS WIND (Qh FORMULA)", {19, 19, 19}},
    {L, "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", {65, 65, 65}},
    {L, "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", {66, 66, 66}},
    {L, "EXPOSURE FACTORS WIND (DIRECT)", {67, 67, 67}},
    {L, "SUPPORT CONDITIONS", {41, 41, 41}},
    {L, "SPRING CHARACTERISTICS", {42, 42, 42}},
    {L, "SUPPORT MOVEMENT", {45, 45, 45}},
    {L, "MEMBER TEMPERATURE CHANGE", {44, 44, 44}},
    {L, "MEMBER FIT", {43, 43, 43}},
    {L, "INITIAL DISPLACEMENTS", {37, 37, 37}},
    {L, "MAST RESTRAINTS AT SUPPORT", {38, 38, 38}},
    {L, "GUY DISPLACEMENT RESTRAINTS", {39, 39, 39}},
    {L, "SPECIAL  FACTORS", {40, 40, 40}},
    {L, "SUPPORTING BUILDING", {58, 58, 0}},
};

// Poles: G, C12, U, C.
constexpr ListRow kPoleRows[] = {
    {W, "HILL INFORMATION", {63, 0, 0, 0}},
    {W, "POLE ASSEMBLY", {1, 1, 1, 1}},
    {W, "POLE SECTIONS", {2, 2, 2, 2}},
    {W, "MATERIAL TYPES", {3, 3, 3, 3}},
    {W, "MATERIAL PROPERTIES", {18, 18, 18, 18}},
    {W, "POLE FLANGES", {30, 30, 30, 30}},
    {W, "BOLT LINES", {31, 31, 31, 31}},
    {W, "BOLT GROUPS", {32, 32, 32, 32}},
    {W, "WELD LINES", {33, 33, 33, 33}},
    {W, "WELD GROUPS", {34, 34, 34, 34}},
    {W, "FLANGE GUSSETS", {29, 29, 29, 29}},
    {W, "ACCESS HOLE IN SHELL", {24, 24, 24, 24}},
    {W, "ACCESS HOLE REINFORCING", {25, 25, 25, 25}},
    {W, "POLE RESISTANCES", {42, 42, 42, 42}},
    {W, "LADDER GEOMETRY", {4, 4, 4, 4}},
    {W, "SHROUDS", {53, 53, 0, 0}},
    {W, "LADDER GEOMETRY OFFSET", {44, 44, 44, 44}},
    {W, "TRANSMISSION LINE CLUSTERS", {20, 20, 20, 20}},
    {W, "TRANSMISSION LINES", {5, 5, 5, 5}},
    {W, "ANTENNAS", {58, 58, 0, 0}},
    {W, "ANTENNAS OFFSET", {59, 59, 0, 0}},
    {W, "ANTENNA MOUNTS", {64, 64, 0, 0}},
    {W, "ANTENNA MOUNTS OFFSET", {65, 65, 0, 0}},
    {W, "TRANSMISSION LINES OFFSET", {43, 43, 43, 43}},
    {W, "DISCRETE APPURTENANCES", {6, 6, 6, 6}},
    {W, "DISCRETE APPURTENANCES OFFSET", {45, 45, 45, 45}},
    {W, "MICROWAVE PARABOLIC ANTENNAS", {21, 21, 21, 21}},
    {W, "MICROWAVE PARABOLIC ANTENNAS OFFSET", {46, 46, 46, 46}},
    {W, "PASSIVE REFLECTORS", {26, 26, 26, 26}},
    {W, "PASSIVE REFLECTORS OFFSET", {47, 47, 47, 47}},
    {W, "LINEAR PROJECTED AREA", {48, 48, 48, 0}},
    {W, "DISCRETE PROJECTED AREA", {49, 49, 49, 0}},
    {W, "GUY GEOMETRY", {23, 23, 23, 23}},
    {W, "GUY GEOMETRY CALCULATED", {23, 23, 23, 23}},
    {W, "DESCRIPTION OF OUTRIGGER", {40, 40, 40, 40}},
    {W, "LATTICED FRAME", {35, 35, 35, 35}},
    {H, "WIND LOADING", {7, 7, 7, 7}},
    {H, "LOAD FACTORS", {51, 51, 51, 0}},
    {L, "SUPPRESS PRINTING - LOADING CALCULATIONS", {10, 10, 10, 10}},
    {L, "SUPPRESS PRINTING - ANALYSIS", {36, 36, 36, 36}},
    {L, "EXTRA LOADINGS", {9, 9, 9, 9}},
    {L, "EXPOSURE FACTORS ICE (Kiz)", {8, 8, 8, 8}, {"", "", "", "EXPOSURE FACTORS(Type=3)"}},
    {L, "EXPOSURE FACTORS WIND (Qh FORMULA)", {19, 19, 19, 19}, {"", "", "", "EXPOSURE FACTORS(Type=4)"}},
    {L, "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", {55, 55, 55, 0}},
    {L, "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", {56, 56, 56, 0}},
    {L, "EXPOSURE FACTORS WIND (DIRECT)", {57, 57, 57, 0}},
    {L, "INITIAL DISPLACEMENTS", {37, 37, 37, 37}},
    {L, "MAST RESTRAINTS AT SUPPORT", {38, 38, 38, 38}},
    {L, "GUY DISPLACEMENT RESTRAINTS", {39, 39, 39, 39}},
    {L, "SPECIAL  FACTORS", {40, 40, 40, 40}},
    {L, "SUPPORTING BUILDING", {52, 52, 0, 0}},
};

// Lattice towers, older standards: U, C, A, I. The two exposure rows are titled by standard.
constexpr ListRow kOldLatticeRows[] = {
    {W, "TOWER LOCATION", {0, 0, 20, 0}},
    {W, "HILL INFORMATION", {0, 0, 29, 0}},
    {W, "LATTICE PANEL GEOMETRY", {1, 1, 1, 1}},
    {W, "PLAN BRACING", {56, 56, 58, 58}},
    {W, "LATTICE MAST MATERIALS", {2, 2, 2, 2}},
    {W, "MATERIAL TYPES", {3, 3, 3, 3}},
    {W, "LATTICE ELEMENTS", {49, 49, 51, 49}},
    {W, "MATERIAL PROPERTIES", {41, 41, 43, 41}},
    {W, "BOLT LINES", {50, 50, 52, 52}},
    {W, "BOLT GROUPS", {51, 51, 53, 53}},
    {W, "WELD LINES", {53, 53, 55, 55}},
    {W, "WELD GROUPS", {54, 54, 56, 56}},
    {W, "TOWER COMPONENTS", {52, 52, 54, 54}},
    {W, "LAP SPLICE", {55, 55, 57, 57}},
    {W, "LADDER GEOMETRY", {4, 4, 4, 4}},
    {W, "TRANSMISSION LINES", {5, 5, 5, 5}},
    {W, "DISCRETE APPURTENANCES", {6, 6, 6, 6}},
    {W, "MICROWAVE PARABOLIC ANTENNAS", {21, 21, 21, 21}},
    {W, "PASSIVE REFLECTORS", {26, 26, 26, 26}},
    {W, "LADDER GEOMETRY OFFSET", {43, 43, 45, 43}},
    {W, "TRANSMISSION LINES OFFSET", {42, 42, 44, 42}},
    {W, "DISCRETE APPURTENANCES OFFSET", {44, 44, 46, 44}},
    {W, "MICROWAVE PARABOLIC ANTENNAS OFFSET", {45, 45, 47, 45}},
    {W, "PASSIVE REFLECTORS OFFSET", {46, 46, 48, 46}},
    {W, "LINEAR PROJECTED AREA", {47, 47, 49, 47}},
    {W, "DISCRETE PROJECTED AREA", {48, 48, 50, 48}},
    {W, "GUY GEOMETRY", {23, 23, 23, 23}},
    {W, "GUY GEOMETRY CALCULATED", {23, 23, 23, 23}},
    {W, "DESCRIPTION OF OUTRIGGER", {40, 40, 40, 40}},
    {W, "FACTORED LEG AND FACE SHEAR RESISTANCE", {24, 24, 24, 24}},
    {W, "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", {24, 24, 24, 24}},
    {W, "FACTORED MEMBER RESISTANCES", {25, 25, 25, 25}},
    {W, "FACTORED MEMBER RESISTANCES CALCULATED", {25, 25, 25, 25}},
    {H, "WIND LOADING", {7, 7, 7, 7}},
    {H, "LOAD FACTORS", {0, 0, 0, 51}},
    {L, "SUPPRESS PRINTING - LOADING CALCULATIONS", {10, 10, 10, 10}},
    {L, "SUPPRESS PRINTING - SELF SUPPORTING", {29, 29, 41, 29}},
    {L, "SUPPRESS PRINTING - GUYED", {30, 30, 42, 30}},
    {L, "EXTRA LOADINGS", {9, 9, 9, 9}},
    {L, {}, {19, 19, 19, 19},
     {"EXPOSURE FACTORS(Type=7)", "EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=4)"}},
    {L, {}, {8, 8, 8, 8},
     {"EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=3)", "EXPOSURE FACTORS(Type=3)", "EXPOSURE FACTORS(Type=6)"}},
    {L, "SUPPORT CONDITIONS", {35, 35, 35, 35}},
    {L, "SPRING CHARACTERISTICS", {36, 36, 36, 36}},
    {L, "SUPPORT MOVEMENT", {39, 39, 39, 39}},
    {L, "MEMBER TEMPERATURE CHANGE", {38, 38, 38, 38}},
    {L, "MEMBER FIT", {37, 37, 37, 37}},
    {L, "INITIAL DISPLACEMENTS", {31, 31, 31, 31}},
    {L, "MAST RESTRAINTS AT SUPPORT", {32, 32, 32, 32}},
    {L, "GUY DISPLACEMENT RESTRAINTS", {33, 33, 33, 33}},
    {L, "SPECIAL  FACTORS", {34, 34, 34, 34}},
};

constexpr InputCatalogue kLattice{{"G", "C12", "A1170"}, false, kLatticeRows};
constexpr InputCatalogue kPole{{"G", "C12", "U", "C"}, true, kPoleRows};
constexpr InputCatalogue kOldLattice{{"U", "C", "A", "I"}, false, kOldLatticeRows};

// Its builders give this table eight integer columns whatever its header entry holds.
constexpr std::string_view kSuppressPrintingFormat = "(i6,i9,i9,i9,i9,i10,i14,i12)";

void buildInputList(const InputCatalogue& catalogue, Prompter& prompter, std::string_view std,
                    std::vector<TblInfo>& list, const HeaderFile& hedFile) {
  size_t family = 0;
  while (family < kFamilies && (catalogue.families[family].empty() || catalogue.families[family] != std))
    ++family;
  if (family == kFamilies) throw VB::Error(5, "No catalogue list for the standard " + std::string(std));

  list.clear();
  // Each row stands twice at most, and the loads-output tables follow.
  list.reserve(2 * catalogue.rows.size() + 16);
  auto append = [&](const ListRow& row, bool projectWide) {
    TblInfo& info = list.emplace_back();
    const std::string_view title = row.titleIn[family].empty() ? row.title : row.titleIn[family];
    General::DefineInputTbl(hedFile, title, row.entry[family], 0, info, projectWide, true);
    if (title == General::kSuppressPrinting) {
      info.Format = std::string(kSuppressPrintingFormat);
      General::ParseFortranFormat(info.Format, info.ColWidths, info.ColFormats);
    }
  };
  auto appendRun = [&](Run run) {
    for (const ListRow& row : catalogue.rows)
      if (row.run == run && row.entry[family] != 0) append(row, run == Run::ProjectWide);
  };
  appendRun(Run::ProjectWide);
  const size_t loadCaseFrom = list.size();
  appendRun(Run::LoadCase);
  const size_t loadCaseTo = list.size();
  appendRun(Run::LoadCaseHead);
  // The load-case tables again: the same rows define the same records, so the first run's are copied.
  for (size_t i = loadCaseFrom; i < loadCaseTo; ++i) list.push_back(list[i]);
  auto next = static_cast<int16_t>(list.size());
  General::GetPlmOutTableInfo(prompter, std, list, hedFile, next, catalogue.pole);
}

}  // namespace

namespace General {

void GetLatticeTblInfo(Prompter& prompter, std::string_view std, std::vector<TblInfo>& list,
                       const HeaderFile& hedFile) {
  buildInputList(kLattice, prompter, std, list, hedFile);
}

void GetPoleTblInfo(Prompter& prompter, std::string_view std, std::vector<TblInfo>& list,
                    const HeaderFile& hedFile) {
  buildInputList(kPole, prompter, std, list, hedFile);
}

void GetOldStdLatticeTblInfo(Prompter& prompter, std::string_view std, std::vector<TblInfo>& list,
                             const HeaderFile& hedFile) {
  buildInputList(kOldLattice, prompter, std, list, hedFile);
}

void GetInputTableInfo(Prompter& prompter, std::string_view std, int16_t towerKind,
                       std::vector<TblInfo>& list, const HeaderFile& hedFile) {
  const std::string code = VB::UCase(VB::Trim(std));
  const bool older = code == "U" || code == "C" || code == "A" || code == "I";
  const bool newer = code == "G" || code == "C12" || code == "C18" || code == "H" || code == "A1170";
  if (!older && !newer) return;
  if (ListLayouts::PoleList(towerKind))
    GetPoleTblInfo(prompter, std, list, hedFile);
  else if (older)
    GetOldStdLatticeTblInfo(prompter, std, list, hedFile);
  else
    GetLatticeTblInfo(prompter, std, list, hedFile);
}

}  // namespace General
