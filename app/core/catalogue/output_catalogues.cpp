#include "output_catalogues.h"

#include "error_report.h"
#include "output_layouts.h"

#include <span>
#include <string_view>

namespace {

struct OutputRow {
  std::string_view title;
  int16_t entry;
  bool perLoadCase;
  bool perTRLevel = false;
  bool poleVariant = false;
  bool hasAttachCol = true;
};

enum class Definer { Output, Mast };

struct OutputCatalogue {
  std::string_view builder;  // the name its failure message gives
  Definer definer;
  std::span<const OutputRow> rows;
};

constexpr bool F = false;
constexpr bool T = true;

constexpr OutputRow kPoleOutputRows[] = {
    {"POLE ASSEMBLY", 56, F},
    {"POLE_GEOMETRY", 17, F},
    {"POLE GEOMETRY", 69, F},
    {"POLE SECTIONS", 46, F},
    {"POLE FLANGES", 47, F},
    {"FLANGE GUSSETS", 51, F},
    {"MATERIAL TYPES", 54, F},
    {"MATERIAL PROPERTIES", 55, F},
    {"TVQ GUY GEOMETRY", 2, F},
    {"GUY MATERIAL PROPERTIES", 3, F},
    {"POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 12, T},
    {"POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)", 77, T},
    {"GUY DISPLACEMENTS USED", 13, T},
    {"ANTENNA ROTATIONS", 14, T, F, T},
    {"POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 15, T},
    {"POLE FORCES CALCULATED(w.r.t. wind direction)", 73, T},
    {"GUY FORCES AT MAST", 20, T},
    {"GUY FORCES AT ANCHOR", 34, T},
    {"ANCHOR LOADS", 21, T},
    {"SHELL STRESSES", 37, T},
    {"SHELL STRESS RATIOS", 38, T},
    {"LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)", 45, T},
    {"LOADS ONTO FOUNDATION(w.r.t. wind direction)", 75, T},
    {"FLANGE STRESSES", 39, T},
    {"FLANGE WELD STRESSES", 40, T},
    {"FLANGE BOLT FORCES", 41, T},
    {"EXTREME FIBRE STRESSES IN LAP SPLICE", 70, T},
    {"MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 24, T},
    {"MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)", 78, T},
    {"MAXIMUM FLANGE STRESSES", 59, T},
    {"MAXIMUM FLANGE WELD STRESSES", 60, T},
    {"MAXIMUM FLANGE BOLT FORCES", 61, T},
    {"MAX EXTREME FIBRE STRESSES IN LAP SPLICE", 71, T},
    {"MAXIMUM ANTENNA ROTATIONS", 25, T, F, T},
    {"MAXIMUM POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)", 26, T},
    {"MAXIMUM POLE FORCES CALCULATED(w.r.t. wind direction)", 74, T},
    {"MAXIMUM GUY FORCES AT MAST", 28, T},
    {"MAXIMUM GUY FORCES AT ANCHOR", 30, T},
    {"MAXIMUM ANCHOR LOADS", 32, T},
    {"MAXIMUM SHELL STRESSES", 57, T},
    {"MAXIMUM SHELL STRESS RATIOS", 58, T},
    {"MAXIMUM LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)", 23, T},
    {"MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)", 76, T},
};

constexpr OutputRow kGuyedMastRows[] = {
    {"MAST DATA", 1, F},
    {"TVQ GUY GEOMETRY", 2, F},
    {"GUY MATERIAL PROPERTIES", 3, F},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", 35, F},
    {"TVQ MAST LOADING CONCENTRATED", 4, T},
    {"TVQ MAST LOADING DISTRIBUTED", 4, T},
    {"GUY LOADING", 5, T},
    {"SPECIAL FACTORS TABLE", 10, T},
    {"EXPOSURE FACTORS", 36, T},
    {"MAST DEFORMATIONS CALCULATED", 12, T},
    {"GUY DISPLACEMENTS USED", 13, T},
    {"ANTENNA ROTATIONS", 14, T},
    {"INTERNAL MAST FORCES CALCULATED", 15, T},
    {"LEG  LOADS", 16, T},
    {"FACE SHEARS", 18, T},
    {"GUY FORCES AT MAST", 20, T},
    {"GUY FORCES AT ANCHOR", 34, T},
    {"ANCHOR LOADS", 21, T},
    {"MAXIMUM MAST DEFORMATIONS CALCULATED", 24, T},
    {"MAXIMUM ANTENNA ROTATIONS", 25, T},
    {"MAXIMUM INTERNAL MAST FORCES", 26, T},
    {"MAXIMUM GUY FORCES AT MAST", 28, T},
    {"MAXIMUM GUY FORCES AT ANCHOR", 30, T},
    {"MAXIMUM ANCHOR LOADS", 32, T},
    {"MAXIMUM LEG LOADS AND FACE SHEARS", 22, T},
    {"FORCE/RESISTANCE RATIO", 53, T},
    {"EFFECTS IN OUTRIGGER MEMBERS", 41, T, T},
    {"EFFECTS IN CONNECTION ON LEGS", 42, T, T},
    {"EFFECTS IN CONNECTION ON FACES", 43, T, T},
    {"EFFECTS IN MAST LEGS", 44, T, T},
    {"EFFECTS IN MAST DIAGONALS", 46, T, T},
    {"EFFECTS IN MAST HORIZONTALS", 48, T, T},
    {"MAXIMUM EFFECTS IN OUTRIGGER MEMBERS", 50, T, T},
    {"MAXIMUM EFFECTS IN CONNECTION ON LEGS", 51, T, T},
    {"MAXIMUM EFFECTS IN CONNECTION ON FACES", 52, T, T},
    {"MAXIMUM EFFECTS IN MAST LEGS", 54, T, T},
    {"MAXIMUM EFFECTS IN MAST DIAGONALS", 55, T, T},
    {"MAXIMUM EFFECTS IN MAST HORIZONTALS", 56, T, T},
};

constexpr OutputRow kMastRows[] = {
    {"MAST GEOMETRY", 1, F},
    {"MEMBER PROPERTIES", 2, F},
    {"FACTORED MEMBER RESISTANCES", 30, F},
    {"MAST DISPLACEMENTS", 12, T},
    {"ANTENNA ROTATIONS", 13, T},
    {"FORCES IN MAST LEGS", 14, T},
    {"FORCES IN MAST DIAGONALS", 15, T},
    {"FORCES IN MAST HORIZONTALS", 16, T},
    {"FORCES IN HORIZONTAL BRACING", 17, T},
    {"FORCES IN MAST LEGS 4LEG", 26, T},
    {"FORCES IN MAST DIAGONALS 4LEG", 27, T},
    {"FORCES IN MAST HORIZONTALS 4LEG", 28, T},
    {"FORCES IN HORIZONTAL BRACING 4LEG", 29, T},
    {"INDIVIDUAL FOUNDATION LOADS", 18, T},
    {"TOTAL LOADS ON FOUNDATION", 19, T},
    {"MAXIMUM MAST DISPLACEMENTS", 20, T},
    {"MAXIMUM ANTENNA AND REFLECTOR ROTATIONS", 21, T},
    {"MAXIMUM TENSION IN MAST MEMBERS", 22, T},
    {"MAXIMUM COMPRESSION IN MAST MEMBERS", 23, T},
    {"MAXIMUM INDIVIDUAL FOUNDATION LOADS", 24, T},
    {"MAXIMUM TOTAL LOADS ON FOUNDATION", 25, T},
    {"FORCE/RESISTANCE RATIO IN LEGS", 36, T},
    {"FORCE/RESISTANCE RATIO IN DIAGONALS", 37, T},
    {"FORCE/RESISTANCE RATIO IN HORIZONTALS", 38, T},
    {"FORCE/RESISTANCE RATIO IN INTERNAL BRACING", 39, T},
};

// Every cable-network table repeats per load case; only the four network tables carry pictures.
constexpr OutputRow kCableNetworkRows[] = {
    {"NETWORK NODES", 1, T},
    {"NODES ON MAST", 2, T},
    {"NODES AT ANCHORS", 24, T},
    {"CABLE ELEMENTS", 3, T},
    {"EXTRA LOADS ON NODES", 6, T, F, F, F},
    {"EXTRA LOADS ON ELEMENTS", 7, T, F, F, F},
    {"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 22, T, F, F, F},
    {"PRESCRIBED DISPLACEMENT OF ANCHORS", 23, T, F, F, F},
    {"ENVIRONMENTAL LOADS", 5, T, F, F, F},
    {"LOAD FACTORS", 20, T, F, F, F},
    {"EXTRA LOADS ON NODES", 6, T, F, F, F},
    {"EXTRA LOADS ON ELEMENTS", 7, T, F, F, F},
    {"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 22, T, F, F, F},
    {"PRESCRIBED DISPLACEMENT OF ANCHORS", 23, T, F, F, F},
};

constexpr OutputCatalogue kPoleOutputs{"GetVANDRELLOutTableInfo", Definer::Output, kPoleOutputRows};
constexpr OutputCatalogue kGuyedMast{"GetTORVALEOutTableInfo", Definer::Output, kGuyedMastRows};
constexpr OutputCatalogue kMast{"GetMASTTableInfo", Definer::Mast, kMastRows};
constexpr OutputCatalogue kCableNetwork{"Quarvnt_GetTableInfo", Definer::Output, kCableNetworkRows};

void buildOutputList(const OutputCatalogue& catalogue, Prompter& prompter, std::vector<TblInfo>& list,
                     const HeaderFile& file) {
  try {
    for (size_t i = 0; i < catalogue.rows.size(); ++i) {
      const OutputRow& row = catalogue.rows[i];
      list.resize(i + 1);
      // A record left at this index by an earlier run is defined afresh.
      TblInfo& info = list[i] = TblInfo{};
      if (catalogue.definer == Definer::Mast)
        General::GetMASTTblInfoFromHedFile(prompter, file, row.title, row.entry, 0, info,
                                           row.hasAttachCol, row.perLoadCase);
      else
        General::DefineOutputTbl(file, row.title, row.entry, 0, info, row.hasAttachCol,
                                 row.perLoadCase, row.perTRLevel, row.poleVariant);
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, catalogue.builder, CodeUnit::Module, "General");
  }
}

}  // namespace

namespace General {

void GetVANDRELLOutTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& file) {
  buildOutputList(kPoleOutputs, prompter, list, file);
}

void GetTORVALEOutTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& file) {
  buildOutputList(kGuyedMast, prompter, list, file);
}

void GetMASTTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& file) {
  buildOutputList(kMast, prompter, list, file);
}

void Quarvnt_GetTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& file) {
  buildOutputList(kCableNetwork, prompter, list, file);
}

}  // namespace General
