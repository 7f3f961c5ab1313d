/*
 * Runs a whole import: ReadRisaFile works on a copy of the input, lets one reader after another
 * fill the model and the import state, and then writes both out as a table file in the workspace.
 * The order of the readers matters, because later ones use the header, the shape databases and the
 * mast that earlier ones filled. Trouble inside a section is gathered in importErrors and the
 * import goes on; an exception that reaches ReadRisaFile ends it with a message and false.
 */
#include "risa_import.h"

#include "dish_section.h"
#include "feed_lines_section.h"
#include "file_system.h"
#include "file_test.h"
#include "guy_section.h"
#include "path_helpers.h"
#include "pole_section.h"
#include "prompter.h"
#include "standard_error.h"
#include "tower_geometry_section.h"
#include "tower_loads_section.h"
#include "tower_model.h"
#include "tx_line_names.h"
#include "wind_loadings.h"

#include <algorithm>
#include <vector>

namespace modReadRisaInput {

namespace {

// A table: its title once, then one row per object; nothing for an empty collection.
template <class T>
void writeTable(std::string& text, const ModelCollection<T>& collection) {
  // The title comes from the first object, so an empty collection has nothing to write it with.
  if (collection.Count() == 0) return;
  text.append(collection.item(1)->ToStringTitle(nullptr)) += "\r\n";
  for (const auto& object : collection) text.append(object->ToString(nullptr)) += "\r\n";
}

// The line names the import made that no delivered line database holds, each once in the order
// met: the user is told them together, not by every check of every run.
void NoteUnknownLines(const TowerModel& model, std::string& importErrors) {
  std::vector<std::string> names, unknown;
  // Without the list of known names every line would look unknown, so no note is made.
  if (!General::ReadTxLineDBNames(platform::FromPath(model.userAppDir), "I", names)) return;
  const auto check = [&](const std::string& name) {
    if (name.empty() || name.starts_with("#") || General::CatalogueTxLineName(names, name)) return;
    // A linear search keeps the names in the order met, runs before clusters, and drops repeats.
    if (std::find(unknown.begin(), unknown.end(), name) == unknown.end()) unknown.push_back(name);
  };
  for (const auto& run : model.colTxLines) check(run->txtype);
  for (const auto& cluster : model.colTxLinesCluster) check(cluster->txtype);
  if (unknown.empty()) return;
  std::string list;
  for (const std::string& name : unknown) list += (list.empty() ? "" : ", ") + name;
  importErrors += "Note : the transmission lines " + list +
                  " are in no line database: add them to the Tx-Line database or choose others.\r\n";
}

// A category number as print writes it: a blank for the sign before it, a blank after it.
std::string printed(int16_t number) { return VB::Str(static_cast<double>(number)) + " "; }

}  // namespace

void InitializeCollections(TowerModel& model, RisaImportState& state) {
  model.ClearImportedCollections();
  // The grade file is a setting and not imported data, so it is carried over the reset that clears
  // everything else in the state.
  std::filesystem::path gradeFile = std::move(state.steelGradeFile);
  state = RisaImportState{};
  state.steelGradeFile = std::move(gradeFile);
}

// "jobs/tower1.eri" gives TOWER1.dat in the workspace. The name is put in capitals first, so the
// extension is found in any case; a name without .ERI keeps its own ending.
std::optional<std::filesystem::path> RisaTableFile(std::string_view CurWorkSpace, std::string_view input) {
  const std::string name = VB::Replace(VB::UCase(CommonFunctions::GetFileNameFromPath(
                                           VB::Replace(std::string(input), "/", "\\"))),
                                       ".ERI", ".dat");
  // These would name a folder or nothing at all, not a file to write.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  return platform::ToPath(CurWorkSpace) / platform::ToPath(name);
}

std::string TableFileText(const TowerModel& model, const RisaImportState& state) {
  const clsRisaTowerProperties& header = state.RisaTowerHeader;
  std::string text = header.prjtitle + "\r\n";
  // Any code other than the F one is marked G, but the categories line is written only for exactly
  // "TIA-222-G". Exposure C with categories 1 and 2 gives "C, 1 , 2 , 0 ".
  text += header.designcode == "TIA/EIA-222-F" ? "U\r\n" : "G\r\n";
  // The reader of the file takes a categories line of four fields and uses three.
  if (header.designcode == "TIA-222-G")
    text += header.g_expocat + "," + printed(header.g_topocat) + "," + printed(header.g_structcat) + "," +
            printed(0) + "\r\n";
  // The same test picks the geometry reader in ReadRisaFile, so the tables written are those that
  // were filled.
  if (header.structtype == 1) {
    writeTable(text, model.colMastGeometry);
    writeTable(text, model.colMastMaterials);
  } else {
    writeTable(text, model.colPoleAssembly);
    writeTable(text, model.colPoleSections);
  }
  writeTable(text, model.colMaterialProperties);
  writeTable(text, model.colMaterialTypes);
  writeTable(text, state.colRisaTrussLeg);
  writeTable(text, model.colGuyGeometry);
  writeTable(text, model.colTxLines);
  writeTable(text, model.colTxLinesCluster);
  writeTable(text, state.colRisaLinearByCaAa);
  writeTable(text, model.colOutrigger);
  writeTable(text, model.colMicrowave);
  writeTable(text, model.colDiscreteApp);
  writeTable(text, state.colRisaAntennaByCaAa);
  // Each wind case is a table of its own, after its title.
  for (const auto& loading : model.colWindLoading)
    text += loading->windtitle + "\r\n" + loading->ToStringTitle(nullptr) + "\r\n" + loading->ToString(nullptr) + "\r\n";
  return text;
}

bool ReadRisaFile(Prompter& prompter, TowerModel& model, RisaImportState& state, std::string_view CurWorkSpace,
                  std::string_view input, std::string& importErrors) {
  std::optional<WorkCopy> file = CopyFile(prompter, platform::ToPath(input));
  try {
    // This check and the next come before the collections are cleared, so a missing copy or an
    // unusable name leaves the present model as it was.
    if (!file) throw VB::Error(53);
    const std::optional<std::filesystem::path> table = RisaTableFile(CurWorkSpace, input);
    if (!table) throw VB::Error(52);
    InitializeCollections(model, state);
    // Readers scan forward to their own lines, so each starts again from the top; the order of the
    // sections within the input then doesn't matter.
    file->rewind();
    ReadStructureSection(*file, state.RisaTowerHeader, importErrors);
    file->rewind();
    ReadUnitsSection(*file, state.RisaUnitFactors, importErrors);
    file->rewind();
    ReadDatabasesSection(*file, state.colRisaGuyDB, state.colRisaMaterialDB, importErrors);
    // One object serves all the sections, which lets the grade file be read once and material
    // types be shared between them. It needs the databases above, since shapes are looked up by
    // their position there.
    MaterialMatching matching{model, state, prompter, state.steelGradeFile};
    file->rewind();
    if (state.RisaTowerHeader.structtype == 1)
      ReadTowerGeometrySection(*file, matching, importErrors);
    else
      ReadAntennaPoleSection(*file, matching, importErrors);
    file->rewind();
    // Needs the mast geometry for the face width at a guy level, and the mast materials to put the
    // pull-off shape on.
    ReadGuySection(*file, matching, importErrors);
    file->rewind();
    ReadDishSection(*file, matching, importErrors);
    file->rewind();
    ReadFeedLinesSection(*file, matching, importErrors);
    // Has to follow the feed lines, whose runs and clusters it checks.
    NoteUnknownLines(model, importErrors);
    file->rewind();
    ReadTowerLoadsSection(*file, matching, importErrors);
    file->rewind();
    WindLoadings(*file, state.RisaTowerHeader.designcode, model.colWindLoading, prompter);
    // Merging waits until the sections are read: the guy section finds a material set by its top
    // elevation and changes its horizontal, so sets that were equal before may differ afterwards.
    if (state.RisaTowerHeader.structtype == 1) {
      model.MergeEqualMastGeometry();
      model.MergeEqualMastMaterials();
    }
    // The notes are shown together and don't make the import fail; the table is still written.
    if (!VB::Trim(importErrors).empty()) prompter.tell(importErrors);
    file.reset();

    // The text is complete before the file is touched, so a failure while making it leaves an
    // earlier table in place.
    platform::ReplaceFileText(*table, TableFileText(model, state));
    return true;
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "ReadRisaFile", CodeUnit::Module, "modReadRisaInput"));
    return false;
  }
}

}  // namespace modReadRisaInput
