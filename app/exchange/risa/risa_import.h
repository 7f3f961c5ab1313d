// The RISA Tower import: an input file read section by section into the tower model and the
// import's own records, then written as the table file that the new project loads.
#pragma once

#include "databases_section.h"
#include "risa_records.h"
#include "structure_section.h"

#include <filesystem>
#include <string>
#include <string_view>

class Prompter;
class TowerModel;

namespace modReadRisaInput {

// The import's own state, made anew by every import.
struct RisaImportState {
  clsRisaTowerProperties RisaTowerHeader;
  clsRisaUSUnits RisaUnitFactors;
  ModelCollection<clsRisaMaterialDB> colRisaMaterialDB;
  ModelCollection<clsRisaGuyDB> colRisaGuyDB;
  ModelCollection<clsRisaLinearByCaAa> colRisaLinearByCaAa;
  ModelCollection<clsRisaAntennaByCaAa> colRisaAntennaByCaAa;
  ModelCollection<clsRisaTrussLeg> colRisaTrussLeg;
  // The outside program's steel grade file, from the user's settings; kept across imports.
  std::filesystem::path steelGradeFile;
};

// The setting that names the steel grade file.
inline constexpr const char* kSteelGradeSection = "RISA";
inline constexpr const char* kSteelGradeKey = "SteelGradeFile";

// The model collections the import fills, and the import's state, emptied but for its settings.
void InitializeCollections(TowerModel& model, RisaImportState& state);

// The table file of an input: its name without the folders, upper case, every ".ERI" made
// ".dat", in the workspace folder. Nothing for a name that would leave the folder.
std::optional<std::filesystem::path> RisaTableFile(std::string_view CurWorkSpace, std::string_view input);

// The import. The readers' collected errors are shown together in one message; the table file
// is written beside and renamed over an older one. True when the table file was written; false
// after the message of what failed, with no table file made or changed.
bool ReadRisaFile(Prompter& prompter, TowerModel& model, RisaImportState& state, std::string_view CurWorkSpace,
                  std::string_view input, std::string& importErrors);

// The table file's text from the model and the state, every line ending with CR LF.
std::string TableFileText(const TowerModel& model, const RisaImportState& state);

}  // namespace modReadRisaInput
