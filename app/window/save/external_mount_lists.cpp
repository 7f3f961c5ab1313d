/*
 * Breaks each used antenna and antenna-mount row into its members for the save's writers. One run
 * record carries the shared model, the row counter and the output lists through both tables. For a
 * row, MountRow finds the database entry, reads it into the model, turns it, moves it into place
 * and copies the members out in the lists' units and position format. The CSV text gathers in
 * memory meanwhile and goes to disk when the table's rows are done.
 */
#include "external_mount_lists.h"

#include "../../databases/antennas/antenna_readers.h"  // beside a same-named header of the loader
#include "entry_lookups.h"
#include "error_report.h"
#include "file_replacement.h"
#include "file_system.h"
#include "find_tables.h"
#include "model_collectors.h"
#include "pelmora.h"
#include "plane_position.h"
#include "save_driver.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace modCreatePlmFile {

namespace {

struct MountTable {
  std::int32_t kind;
  const char* title;
  const char* suffix;
  std::int16_t source;  // the source marker of the members
};
// Antennas have to stay first: the row counter runs on into the second table, so the order decides
// the group ids.
constexpr MountTable kMountTables[] = {{AntennaDatabases::kAntennaKind, "ANTENNAS", "_AntennasAsDA.csv", 88},
                                       {AntennaDatabases::kMountKind, "ANTENNA MOUNTS", "_AntennaMountsAsDA.csv", 77}};

// Cells are divided by the length factor on the way into the model, and members are multiplied by
// it on the way out: with units M a cell of 32.808 is 10 in the model and 32.808 again in the
// list.
struct UnitFactors {
  double length = 1, section = 1, density = 1;
};
UnitFactors FactorsOf(const std::string& units) {
  if (units == "M") return {3.2808, 0.03937, 0.062428};
  return {};
}

std::string Csv(float value) { return VB::CStr(value) + ","; }

// Pads but does not cut: at length 9 a four-character text gains five blanks and a
// twelve-character one stays whole.
std::string Padded(std::string text, std::size_t length) {
  text.resize(std::max(text.size(), length), ' ');
  return text;
}

// A list file that could not be written: the words for the user, naming it and the cause.
struct NotWritten {
  std::string words;
};

// The CSV text of one table, written beside the old file and put in its place when complete.
class MountCsv {
public:
  MountCsv(const frmPelmora& win, const MountTable& table)
      : name_(win.prjName + table.suffix), path_(save::CompanionPath(win, table.suffix)) {}
  const std::string& name() const { return name_; }
  void Line(const std::string& text) { text_ << text << "\r\n"; }
  void BlankLines() {
    for (int i = 0; i < 3; ++i) Line("");
  }
  void Commit() const {
    if (!path_) throw VB::Error(75);  // no workspace, or a name leading out of it
    try {
      platform::ReplaceFileBytesOrThrow(*path_, text_.str());
    } catch (const platform::ReplaceError& e) {
      throw NotWritten{platform::NotSavedError("The file", *path_, e).description()};
    }
  }

private:
  std::string name_;
  std::optional<std::filesystem::path> path_;
  std::ostringstream text_;
};

struct MountListRun {
  const save::SaveRun& run;
  save::ExternalMounts& mounts;
  ExternalMountMaterials& materials;
  TowerModel model;
  UnitFactors f;
  std::int32_t n = 0;  // used rows over both tables
  bool missing = false;
};

// k counts from 1. Rows passed over leave 0: with one id stored, k = 3 grows the vector to three,
// with 0 for row 2. Rows at the end that made no member add nothing, so the vector can be shorter
// than the table.
void GroupIdAt(std::vector<std::int32_t>& ids, std::int32_t k, std::int32_t id) {
  if (static_cast<std::int32_t>(ids.size()) < k) ids.resize(static_cast<std::size_t>(k), 0);
  ids[static_cast<std::size_t>(k - 1)] = id;
}

void MountRow(MountListRun& r, const MountTable& table, const save::RowCells& c, std::int32_t k, MountCsv& csv) {
  frmPelmora& win = r.run.win;
  // Counted before the lookup, so a row whose entry is not found still uses up its number and
  // group id.
  ++r.n;
  r.model.colGroupDiscApp.Clear();
  const std::string name = FileFunctions::CleanString(c.Text(3), false);
  const AntennaDatabaseFolders folders{r.run.UserAppDir, r.run.UserAntennaDBDir, r.run.UserAntMountDBDir};
  const std::string path = getPathToMountDB(win.prompter(), folders, table.kind, name);
  if (FileFunctions::CleanString(path, false).empty()) {
    r.missing = true;
    win.prompter().tell("Can't locate " + name +
                            (table.kind == AntennaDatabases::kAntennaKind ? " antenna in the Antenna database"
                                                                           : " antenna mount in the Antenna Mounts database"),
                        {}, PromptIcon::Critical);
    return;
  }
  // Row 1 gives -10000 and row 2 gives -10001; 16 bits hold this down to -32768, which is row
  // 22769.
  const auto groupId = static_cast<std::int16_t>(-(9999 + r.n));
  std::string marker, entryType;
  float unitWeight = 0;
  modDataToColeection::readAntennaFileToDA(r.model, path, win.prjUnits, groupId, 0, false, marker, entryType,
                                           unitWeight);
  const Point3D origin{};
  // Turned before it is moved; after the moves below the same rotation would swing the mount
  // around the origin.
  for (const auto& group : r.model.colGroupDiscApp)
    group->rotate(r.model, origin, c.Number(7), c.Number(6), c.Number(8));
  if (c.Value(4) > 0) {
    double x = 0, y = 0;
    // y goes into the third argument of translate, as the second is the height.
    General::AzRadToXY(c.Number(5), c.Value(4), x, y);
    for (const auto& group : r.model.colGroupDiscApp)
      group->translate(r.model, static_cast<float>(x / r.f.length), 0, static_cast<float>(y / r.f.length), 0);
  }
  if (c.Value(1) > 0)
    for (const auto& group : r.model.colGroupDiscApp)
      group->translate(r.model, 0, static_cast<float>(c.Value(2) / r.f.length), 0, 0);

  const std::string label = name + " @ Elev - " + VB::CStr(VB::Round(c.Value(2), 1)) + " Azim - " +
                            VB::CStr(VB::Round(c.Value(5), 1));
  csv.BlankLines();
  csv.Line("Antenna #" + std::to_string(r.n));
  for (const auto& group : r.model.colGroupDiscApp) {
    std::int32_t j = 0;
    for (const auto& app : *group) {
      ++j;
      if (j == 1)
        GroupIdAt(table.kind == AntennaDatabases::kAntennaKind ? r.mounts.AntennaGroupIds : r.mounts.AntennaMountGroupIds, k,
                  app->groupid);
      save::ExternalMountDA m;
      save::ExternalMountDALink link;
      m.elevation = static_cast<float>(app->elevation * r.f.length);
      m.material = Padded(app->MatId, 9);
      m.length = static_cast<float>(app->Length * r.f.length);
      m.distance = static_cast<float>(app->distance * r.f.length);
      m.azimuth = app->azimuth;
      m.horOrient = app->hororient();
      m.vertOrient = app->vertorient;
      m.rollOrient = app->rollorient;
      m.groupId = app->groupid;
      m.source = table.source;
      // An antenna's members take both ids from the row; a mount's members take the pipe data from
      // the database entry and the mount id from the row.
      if (table.kind == AntennaDatabases::kAntennaKind) {
        link.pipeId = c.Whole16(10);
        link.mountId = c.Whole16(9);
      } else {
        link.pipeFlag = app->elementtype == "Mounting Pipe" ? 1 : 0;
        link.pipeId = app->elementid;
        link.mountId = c.Whole16(1);
      }
      // With format 0 MemberRow reads an entered position as a centre, so a member held by its end
      // is converted here. This follows the scaling, because length and position must be in the
      // same units.
      if (!app->isCenter && win.PrjOMFormat == 0) {
        const DiscreteApp::Position centre = DiscreteApp::EndToCenterPosition(
            {.radius = m.distance, .elevation = m.elevation, .azimuth = m.azimuth, .planOrientation = m.horOrient,
             .tilt = m.vertOrient},
            m.length);
        m.elevation = centre.elevation;
        m.distance = centre.radius;
        m.azimuth = centre.azimuth;
        m.horOrient = centre.planOrientation;
        m.vertOrient = centre.tilt;
      }
      // Comes before the push, which moves the material text out of m.
      csv.Line(Csv(m.elevation) + m.material + "," + Csv(m.length) + Csv(m.distance) + Csv(m.azimuth) +
               Csv(m.horOrient) + Csv(m.vertOrient) + Csv(m.rollOrient) + std::to_string(m.groupId) + "," + label);
      r.mounts.ExternalMountDAs.push_back(std::move(m));
      r.mounts.ExternalMountDALinks.push_back(link);
    }
  }
  csv.BlankLines();
  // Rebuilt on each row whose entry is found, not added to: the model keeps the types of earlier
  // rows, so appending would list them twice. For the same reason the CSV repeats earlier types
  // under this row's label.
  r.materials.assign(1, ExternalMountMaterial{});
  for (const auto& type : r.model.colMaterialTypes) {
    if (!type->isnewadded) continue;
    ExternalMountMaterial e;
    e.MatTypeId = type->MatId;
    e.Vertical = static_cast<float>(type->vertical * r.f.section);
    e.Horizontal = static_cast<float>(type->horizontal * r.f.section);
    e.Thickness = static_cast<float>(type->thickness * r.f.section);
    e.Density = static_cast<float>(type->density * r.f.density);
    e.SectionName = Padded(type->materialname, 13);
    csv.Line(e.SectionName + "," + std::to_string(e.MatTypeId) + ",1,0," + Csv(e.Vertical) + Csv(e.Horizontal) +
             Csv(e.Thickness) + "0,0," + Csv(e.Density) + label);
    r.materials.push_back(std::move(e));
  }
  r.model.colGroupDiscApp.Clear();
}

void MountTableRows(MountListRun& r, const MountTable& table) {
  MountCsv csv(r.run.win, table);
  try {
    save::LoopOptions options = save::ModuleTableLoop();
    options.xml = save::XmlStep::None;
    options.comments = false;
    options.testResult = false;
    options.progress = save::Progress::None;
    std::int32_t k = 0;
    // The callback reports success even when an entry was missing, so the remaining rows are still
    // built.
    RunRowLoop(r.run, r.run.win.bvGenTbls, table.title, options, [&](const save::RowCells& c) {
      MountRow(r, table, c, ++k, csv);
      return 0;
    });
    // Stands after the loop, so an exception in a row leaves the old file untouched.
    csv.Commit();
  } catch (const NotWritten& failed) {
    r.run.win.prompter().tell(failed.words + ".\r\n\r\nThe file there before is as it was.", {}, PromptIcon::Critical);
    throw save::WriterError(save::kRowError, "1", table.title);
  } catch (const std::exception& e) {
    Prompter& prompter = r.run.win.prompter();
    if (ErrorOf(e).number() == 70)
      prompter.tell("The " + csv.name() + " file is currently open in Excel. Please close the file and run Calculate "
                    "Loads again.",
                    {}, PromptIcon::Information);
    else
      ShowStandardError(prompter, e, "CreatePlmF_DAs_List_For_ExternalMounts", CodeUnit::Module, "modCreatePlmFile");
    throw save::WriterError(save::kRowError, "1", table.title);
  }
}

}  // namespace

bool CreatePlmF_DAs_List_For_ExternalMounts(const save::SaveRun& run, save::ExternalMounts& mounts,
                                            ExternalMountMaterials& materials) {
  // Emptied first, so that nothing from an earlier save is written again.
  mounts = {};
  materials.assign(1, ExternalMountMaterial{});
  MountListRun r{run, mounts, materials, TowerModel(run.win.prompter()), FactorsOf(run.win.prjUnits)};
  // Collected before any row is read, so the types the entries add come on top of the project's
  // own.
  modDataToColeection::collectMaterialTypeData(run.win, r.model.colMaterialTypes);
  for (const MountTable& table : kMountTables) MountTableRows(r, table);
  return r.missing;
}

}  // namespace modCreatePlmFile
