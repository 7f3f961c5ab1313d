// The TsTower import: an input file read section by section into the tower model, then written
// as the table file that a new project loads.
#pragma once

#include "member_materials.h"
#include "model_collection.h"
#include "risa_records.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Prompter;
class TowerModel;

namespace modImportTsTowerFile {

// What an input is imported as, by its extension (".tsg", ".tst", ".tsp" in any case).
enum class ImportKind { None, GuyedMast, LatticeTower, TowerDataOnly };
ImportKind KindOfInput(std::string_view input);

// One import: the model it fills, the counts its tower data record gives the other readers, the
// projected-area cases of its point loads and the member materials met so far.
struct TsTowerImport {
  explicit TsTowerImport(TowerModel& model) : model(model) {}
  TowerModel& model;
  std::int16_t TowerLegCount = 0;
  std::int16_t GuyLevelCount = 0;
  bool towerDataRead = false;
  ModelCollection<clsRisaAntennaByCaAa> colRisaAntennaByCaAa;
  ResolvedMaterials memberMaterials;
};

// The model's collections that an import fills, emptied; the tower components and the
// appurtenance groups stay.
void InitializeCollections(TowerModel& model);

// The table file of an input: its name without the folders, upper case, its extension made
// ".dat", in the workspace folder; nothing for an input of no TsTower kind.
std::optional<std::filesystem::path> TsTowerTableFile(std::string_view CurWorkSpace, std::string_view input);

// The table file's text: the title line, the code line and the model's tables, every line
// ending with CR LF; the guys only for a guyed mast, no tables for the tower data alone.
std::string TableFileText(const TsTowerImport& import, ImportKind kind, std::string_view inputName);

// The import into the model; the line types are looked up in the model's user folder. The
// readers' parse errors (gathered in importErrors) are shown in
// one message; the table file is written beside and renamed over an older one. True when the
// table file was written; false after the message of what failed, with no table file made or
// changed: also for an input that gives neither tower data nor a panel.
bool ReadTSTOWERFile(TowerModel& model, std::string_view CurWorkSpace, std::string_view input,
                     std::string& importErrors);

}  // namespace modImportTsTowerFile
