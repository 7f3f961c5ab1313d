/*
 * Reads a TsTower input file into a TowerModel and writes the result as a table file in the
 * workspace. The extension decides how much is read: the tower data for each kind, the other
 * sections for .tsg and .tst, and the guys for .tsg alone. Section readers fill the collections of
 * the model, which are then sorted, merged and written out as text. Readers add their remarks to
 * one error string, which the user sees once at the end and which does not stop the import.
 */
#include "tstower_import.h"

#include "antenna_sections.h"
#include "collection_functions.h"
#include "file_system.h"
#include "file_test.h"
#include "guy_sections.h"
#include "import_input.h"
#include "ladder_and_line_sections.h"
#include "lattice_sections.h"
#include "path_helpers.h"
#include "prompter.h"
#include "standard_error.h"
#include "tower_model.h"
#include "wind_loading_section.h"

#include <sstream>

namespace modImportTsTowerFile {

namespace {

// The readers after the tower data, in the order they run; the guys for a guyed mast only.
using SectionReader = void (*)(TsTowerInput&, TsTowerImport&, std::string&);
// One step of the import; guyedOnly makes ReadTSTOWERFile pass over it for a lattice tower.
struct ReaderStep {
  SectionReader read;
  bool guyedOnly;
};
constexpr ReaderStep kReaders[] = {
    {&ReadPanelDataSection, false},   {&ReadMemberDataSection, false},  {&ReadGuyDataSection, true},
    {&ReadladderDataSection, false},  {&ReadTxLineDataSection, false},  {&ReadAntennaDataSection, false},
    {&WindLoadings, false},           {&ReadPointLoadDataSection, false},
};

// The folder is removed first, so a dot in a folder name is not taken for the extension. The
// result is in lower case and keeps its dot: "MAST.TSG" gives ".tsg", and a name without a dot
// gives an empty string.
std::string extensionOf(std::string_view input) {
  const std::string name = CommonFunctions::GetFileNameFromPath(input);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : VB::LCase(name.substr(dot));
}

// A grade of a steel the import does not know has no strengths: the user is told which, or an
// analysis would take them as 0.
void NoteGradesWithoutStrength(const TowerModel& model, std::string& importErrors) {
  // Collects the ids as a list such as "2, 5"; a steel is listed when either of its two strengths
  // is zero or negative.
  std::string ids;
  for (const auto& steel : model.colMaterialProperties)
    if (steel->fy <= 0 || steel->fu <= 0) ids += (ids.empty() ? "" : ", ") + VB::CStr(steel->MatId);
  if (!ids.empty())
    importErrors += "Note : the steel grades of MATERIAL PROPERTIES " + ids +
                    " are unknown: enter their FU and FY before an analysis.\r\n";
}

}  // namespace

ImportKind KindOfInput(std::string_view input) {
  const std::string extension = extensionOf(input);
  if (extension == ".tsg") return ImportKind::GuyedMast;
  if (extension == ".tst") return ImportKind::LatticeTower;
  if (extension == ".tsp") return ImportKind::TowerDataOnly;
  return ImportKind::None;
}

void InitializeCollections(TowerModel& model) { model.ClearImportedCollections(); }

// Gives the table file's path: "Mast A.tsg" becomes "MAST A.dat" in the workspace. Cutting 4
// characters is valid because KindOfInput has just accepted the name, and the extensions it
// accepts are all 4 characters long with their dot.
std::optional<std::filesystem::path> TsTowerTableFile(std::string_view CurWorkSpace, std::string_view input) {
  if (KindOfInput(input) == ImportKind::None) return std::nullopt;
  const std::string name = VB::UCase(CommonFunctions::GetFileNameFromPath(input));
  return platform::ToPath(CurWorkSpace) / platform::ToPath(name.substr(0, name.size() - 4) + ".dat");
}

// The tables stand in a fixed order after two opening lines. A .tsp input yields those two lines
// only, since just its tower data is read.
std::string TableFileText(const TsTowerImport& import, ImportKind kind, std::string_view inputName) {
  std::ostringstream text;
  text << "Imported from TsTower " << inputName << " file.\r\n";
  text << "G\r\n";
  if (kind != ImportKind::GuyedMast && kind != ImportKind::LatticeTower) return text.str();
  const TowerModel& model = import.model;
  modCollectionFunc::WriteTable(model.colMastGeometry, text);
  modCollectionFunc::WriteTable(model.colMastMaterials, text);
  modCollectionFunc::WriteTable(model.colMaterialTypes, text);
  modCollectionFunc::WriteTable(model.colMaterialProperties, text);
  if (kind == ImportKind::GuyedMast) {
    modCollectionFunc::WriteTable(model.colGuyGeometry, text);
    modCollectionFunc::WriteTable(model.colOutrigger, text);
  }
  modCollectionFunc::WriteTable(model.colLadders, text);
  modCollectionFunc::WriteTable(model.colTxLines, text);
  modCollectionFunc::WriteTable(model.colMicrowave, text);
  modCollectionFunc::WriteTable(model.colDiscreteApp, text);
  modCollectionFunc::WriteTable(import.colRisaAntennaByCaAa, text);
  // Each wind case is a table of its own, after its title.
  for (const auto& loading : model.colWindLoading) {
    text << loading->windtitle << "\r\n";
    loading->ToStringTitle(&text);
    loading->ToString(&text);
  }
  return text.str();
}

// Returns true once the table file step is reached without an exception, even if importErrors
// holds remarks. False means an unknown extension, an input with nothing to import, or an
// exception, which is told to the user here and not passed on.
bool ReadTSTOWERFile(TowerModel& model, std::string_view CurWorkSpace, std::string_view input,
                     std::string& importErrors) {
  Prompter& prompter = model.prompter();
  const std::string inputName = CommonFunctions::GetFileNameFromPath(input);
  try {
    const ImportKind kind = KindOfInput(input);
    if (kind == ImportKind::None) {
      prompter.tell("The file " + inputName + " is no TsTower input file (.tsg, .tst or .tsp).");
      return false;
    }
    // Loaded before the model is cleared, so if loading throws, the model still holds what it had.
    TsTowerInput file = TsTowerInput::FromFile(platform::ToPath(input));
    InitializeCollections(model);
    TsTowerImport import(model);
    ReadTowerDataSection(file, import, importErrors);
    if (kind != ImportKind::TowerDataOnly) {
      for (const ReaderStep& step : kReaders) {
        if (step.guyedOnly && kind != ImportKind::GuyedMast) continue;
        // Each reader starts from the top of the file, wherever the one before it stopped.
        file.rewind();
        step.read(file, import, importErrors);
      }
      // Sorted by bottom elevation with the highest first, for example 21, 18, 12, 6, 0. The merge
      // comes after the sort, when sections that adjoin on the tower are also neighbours in the
      // collection. The materials below follow the same order of steps.
      model.colMastGeometry = modCollectionFunc::SortCollectionByProperty(model.colMastGeometry, "bottomelevation",
                                                                          true, true);
      model.MergeEqualMastGeometry();
      model.colMastMaterials = modCollectionFunc::SortCollectionByProperty(model.colMastMaterials,
                                                                           "bottomelevation", true, true);
      model.MergeEqualMastMaterials();
      PlaceOnTheFaces(model);
    }
    // Has to wait for the readers, which supply the steels, and to come before the text is shown,
    // since it adds to that text.
    NoteGradesWithoutStrength(model, importErrors);
    if (!VB::Trim(importErrors).empty()) prompter.tell(importErrors);
    // Both must be missing to give up: a file with panels but no tower data is still imported.
    if (!import.towerDataRead && model.colMastGeometry.Count() == 0) {
      prompter.tell("Nothing was imported from " + inputName + ": it holds neither tower data nor panels.");
      return false;
    }
    // The optional holds a path here, because an input of kind None has already returned above.
    platform::ReplaceFileText(*TsTowerTableFile(CurWorkSpace, input), TableFileText(import, kind, inputName));
    return true;
  } catch (const std::exception& e) {
    // The exception may come after the model was cleared and partly filled, so after false its
    // contents are not a complete import.
    prompter.tell(StandardErrorText(ErrorOf(e), "ReadTSTOWERFile", CodeUnit::Module, kModule));
    return false;
  }
}

}  // namespace modImportTsTowerFile
