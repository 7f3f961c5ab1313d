/*
 * Runs the resistance calculation for a whole project: it clears the result tables, checks the
 * input, walks the geometry rows, splits each section into panels and computes the leg and bracing
 * of each panel. A panel's values go three ways: a row in the result table, lines in an in-memory
 * text for the results file, and records in the services' collection. The text reaches the disk
 * only at the end, in one commit. Lookups and file steps that fail throw small local types, which
 * the entry function turns into messages. Panel records are kept in project units until just
 * before the member calculations, which need imperial values.
 */
#include "resistance_command.h"

#include "add_record.h"
#include "error_report.h"
#include "file_replacement.h"
#include "file_test.h"
#include "find_tables.h"
#include "force_units.h"
#include "member_gatherers.h"
#include "member_resistance_driver.h"
#include "member_units.h"
#include "pelmora.h"
#include "project_names.h"
#include "resistance_messages.h"
#include "resistance_panels.h"
#include "resistance_values.h"
#include "row_marks.h"
#include "sheet_clearing.h"
#include "slenderness.h"
#include "table_lookup.h"
#include "table_queries.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <filesystem>
#include <optional>
#include <sstream>

namespace {

using namespace modResistancesCalc;

constexpr char kGeometryTitle[] = "LATTICE PANEL GEOMETRY";
// The tower type decides which of these two tables is filled: type 2 gets the member table, other
// types the shear table. Both are cleared at the start of a run.
constexpr char kMemberTable[] = "FACTORED MEMBER RESISTANCES CALCULATED";
constexpr char kShearTable[] = "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED";

// A lookup that fails ends the run with its message.
struct RunEnded {
  std::string message;
};
// The results file would lie out of the workspace.
struct FileLocked {};
// The results file cannot be written: the words for the user, naming it and the cause.
struct NotWritten {
  std::string words;
};

// Positions of the members in a "LATTICE MAST MATERIALS" row.
enum MaterialSlot { kLegSlot = 0, kDiagonalSlot = 1, kHorizontalSlot = 2, kInternalSlot = 3, kGussetSlot = 6 };

// For a plain material type, rows stays empty and componentLength unset; only a tower component
// fills them.
struct MemberData {
  MaterialTypeRec type;
  MaterialPropRec prop;
  std::vector<TowerComponentRec> rows;
  std::optional<float> componentLength;  // a tower component's length, project units
};

// In kips, as the calculation gives them. The zeros also stand for a horizontal or internal
// bracing that the panel doesn't have.
struct MemberResult {
  float Cr = 0, Tr = 0;
};

class ResistanceRun {
public:
  ResistanceRun(frmPelmora& win, ResistanceCommandServices& services)
      : win_(win), services_(services), book_(win.bvGenTbls), prompter_(win.prompter()) {}

  void Run();

private:
  std::filesystem::path ResultsPath() const;
  void Section(std::int32_t sheet, std::int32_t row, std::int32_t lastRow);
  void Panel(const LatticePanelRec& sectionPanel, const PanelSpan& span, std::string_view upperType);
  MemberData Gather(const CommonFunctions::MemberMaterials& materials, MaterialSlot slot, std::string_view name);
  MemberResult Compute(LatticePanelRec& panel, MemberData& member, MaterialTypeRec& connType,
                       MaterialPropRec& connProp, const std::vector<TowerComponentRec>& rows, std::int32_t kind,
                       std::string_view upperType, bool hasHorizontal);
  // The results written over the old file, which stays as it was when that fails.
  void WriteResults();

  frmPelmora& win_;
  ResistanceCommandServices& services_;
  Workbook& book_;
  Prompter& prompter_;
  // Empty until the table checks have passed; WriteResults may be called only after Run has filled
  // it.
  std::optional<platform::FileReplacement> results_;
  std::ostringstream file_;
  // Null until a geometry table with data is found, so it is tested before the completion label is
  // set.
  dlgResisProgress* dlg_ = nullptr;
  // Points at an element of win_.TblInfoList, which must therefore stay in place until the run
  // ends.
  const TblInfo* resultTable_ = nullptr;
  // Kept for the whole run, not per panel: a panel whose leg is a tower component calls Start
  // before asking Reaches.
  LegSplice splice_;
  // The geometry's face widths, read at the first panel: the run does not change them.
  std::optional<std::optional<FaceWidthTable>> faceWidths_;
  // The materials rows, read at the first panel: the run changes none of them.
  CommonFunctions::LatticeMaterialsRows materials_{book_};
  // The material types and properties by number, read at their first lookups, for the same reason.
  CommonFunctions::MaterialRows materialRows_{book_};
};

std::filesystem::path ResistanceRun::ResultsPath() const {
  const std::filesystem::path folder = platform::ToPath(services_.WorkspaceFolder()).lexically_normal();
  const std::filesystem::path path =
      (folder / platform::ToPath(MRegistry::EscapePrjName(services_.Caption(win_)) + "_resistances.csv")).lexically_normal();

  // The file has to lie directly in the workspace folder, so a name that adds a directory part is
  // refused.
  if (path.parent_path() != folder) throw FileLocked{};
  return path;
}

// Resolves one slot of the materials row to a type and its properties. A slot that refers to a
// tower component goes through that component first, and its first entry supplies both the
// material number and the length. The records come back in project units, so the caller converts
// them.
MemberData ResistanceRun::Gather(const CommonFunctions::MemberMaterials& materials, MaterialSlot slot,
                                 std::string_view name) {
  MemberData member;
  const std::int32_t number = materials.MatNum[slot];
  std::int32_t material = number;
  const std::string typeMessage =
      "Can't find record in Material Types or Tower Components tables for " + std::string(name) + " ID:" +
      VB::CStr(number);
  // "MT" and a number names a material type, as the data check and the loading file read it.
  if (materials.RefKind[slot] != 0 && !materials.MaterialTypeRef[slot]) {
    std::vector<CommonFunctions::TowerComponent> components;
    std::string message;
    const std::int16_t code = CommonFunctions::GetTowerComponentData(book_, number, components, message);
    // Code -1 or an empty list ends the run, while another nonzero code only shows its message and
    // the components found are used.
    if (code == -1 || components.empty()) throw RunEnded{typeMessage};
    if (code != 0) prompter_.tell(message);
    material = components.front().MatNum;
    member.componentLength = components.front().Length;
    member.rows = ConnectionRowsOf(components);
  }
  CommonFunctions::MaterialType type;
  // These lookups return true on failure. The messages name the number from the materials row: if
  // component 12 uses material 40, the user reads ID:12.
  if (materialRows_.TypeByNum(material, type)) throw RunEnded{typeMessage};
  CommonFunctions::MaterialProperty prop;
  if (materialRows_.Properties(material, prop))
    throw RunEnded{"Can't find record in  Material Properties table for " + std::string(name) + " ID:" +
                   VB::CStr(number)};
  member.type = MaterialTypeRecOf(type);
  member.prop = MaterialPropRecOf(prop);
  return member;
}

// Besides returning Cr and Tr, the call adds the member's text to file_ and its record to the
// collection, and it may fill in defaults in the member and connected records passed to it.
MemberResult ResistanceRun::Compute(LatticePanelRec& panel, MemberData& member, MaterialTypeRec& connType,
                                    MaterialPropRec& connProp, const std::vector<TowerComponentRec>& rows,
                                    std::int32_t kind, std::string_view upperType, bool hasHorizontal) {
  MemberResult r;
  CalcMemberResistances(prompter_, dlg_, file_, win_.prjStandard, win_.prjUnits, panel, member.type, member.prop,
                        connType, connProp, rows, kind, upperType, hasHorizontal, r.Cr, r.Tr,
                        &services_.Resistances(win_));
  return r;
}

void ResistanceRun::Panel(const LatticePanelRec& sectionPanel, const PanelSpan& span, std::string_view upperType) {
  // A copy, because the conversion below changes the panel in place and the section's own record
  // must stay in project units for the next panel.
  LatticePanelRec panel = sectionPanel;
  panel.bottomelevation = span.bottom;
  panel.topelevation = span.top;
  // The outer optional tells whether the table has been read, the inner one whether the widths
  // could be worked out; a failed read is thus not mistaken for one still to be done.
  if (!faceWidths_) faceWidths_ = FaceWidthsOf(win_, &book_);
  const std::optional<FaceWidthTable>& widths = *faceWidths_;
  if (!widths) throw RunEnded{"Can't calculate FW at elevation:" + VB::CStr(span.bottom)};
  panel.fwbottom = widths->At(span.bottom, false);
  panel.fwTop = widths->At(span.top, false);
  CommonFunctions::MemberMaterials materials;
  // True means that no row was found; the panel's top elevation selects the materials row.
  if (materials_.AtElev(span.top, materials))
    throw RunEnded{"Can't find record in Mast Materials table for elevations range:" + VB::CStr(span.bottom) +
                   " - " + VB::CStr(span.top)};

  MemberData leg = Gather(materials, kLegSlot, "Leg");
  // The span and the component length are both in project units here, as they are for Reaches
  // below. The conversion in between touches neither.
  if (leg.componentLength) splice_.Start(span.bottom, *leg.componentLength);
  // The panel is converted here and nowhere else, hence false for convertPanel in the later calls.
  // A height of 3 m becomes 9.8424 ft; a second pass would make it about 32.29.
  ConvertMemberDataToImperial(win_, panel, leg.type, leg.prop, leg.rows, true, true);
  // The leg's connection rows count only in the panel that holds its splice.
  const std::vector<TowerComponentRec> legRows =
      splice_.Reaches(span.bottom, span.top) ? leg.rows : std::vector<TowerComponentRec>{};
  // The leg is passed as its own connected part, so both pairs of references name the same
  // records.
  const MemberResult legResult = Compute(panel, leg, leg.type, leg.prop, legRows, kLeg, upperType,
                                         materials.MatNum[kHorizontalSlot] >= 1);

  // Taken after the leg's conversion and calculation, so the copy is already imperial and must not
  // be converted again. It serves as the connected part when there is no gusset.
  MemberData connection = leg;
  if (materials.MatNum[kGussetSlot] > 0) {
    connection = Gather(materials, kGussetSlot, "Gusset");
    // The gusset's rows stay unconverted because the braces use only its type and properties.
    ConvertMemberDataToImperial(win_, panel, connection.type, connection.prop, connection.rows, false, false);
  }
  // Each call gathers its member anew, so converting it here happens once per record. The
  // connected part is shared by the braces of the panel.
  auto brace = [&](MaterialSlot slot, std::string_view name, std::int32_t kind) {
    MemberData member = Gather(materials, slot, name);
    ConvertMemberDataToImperial(win_, panel, member.type, member.prop, member.rows, false, true);
    return Compute(panel, member, connection.type, connection.prop, member.rows, kind, upperType, false);
  };
  // The diagonal is looked up without a test of its number, so a number that can't be found ends
  // the run; the horizontal and internal bracing are optional.
  const MemberResult diagonal = brace(kDiagonalSlot, "Diagonal", kDiagonal);
  const MemberResult horizontal = materials.MatNum[kHorizontalSlot] > 0
                                      ? brace(kHorizontalSlot, "Horizontal", kHorizontal)
                                      : MemberResult{};
  const MemberResult internal = materials.MatNum[kInternalSlot] > 0
                                    ? brace(kInternalSlot, "Internal Bracing", kInternalBracing)
                                    : MemberResult{};

  // Results go back to project units for the table: in a metric project 100 kips is written as
  // about 444.8 kN.
  const float f = win_.prjUnits == "M" ? static_cast<float>(kKNPerKip) : 1.0f;
  std::vector<float> resistances;
  // The order of the values must match the table's columns after the two elevations: eight here,
  // Cr then Tr for leg, diagonal, horizontal and internal bracing, and three in the other branch,
  // leg Cr, face shear and leg Tr.
  if (win_.PrjTowerType == 2) {
    for (const MemberResult& m : {legResult, diagonal, horizontal, internal}) {
      resistances.push_back(m.Cr * f);
      resistances.push_back(m.Tr * f);
    }
  } else {
    MemberLengths lengths;
    CalcMemLength(prompter_, panel, lengths);
    // The brace resistances go in as kips, with the factor passed alongside, unlike the leg
    // values, which are multiplied here.
    resistances = {legResult.Cr * f,
                   FaceShear(panel.panelType, panel.fwTop, lengths.DiagonalLength, lengths.HorizontalLength,
                             diagonal.Cr, diagonal.Tr, horizontal.Cr, horizontal.Tr, f),
                   legResult.Tr * f};
  }
  // The elevations in project units as the panel walk has them: feet and back would leave 2.9999998 m
  // for 3 m.
  std::vector<CellValue> values{double(span.bottom), double(span.top)};
  for (float v : resistances) values.emplace_back(double(v));
  AddRecordToTbl(win_, book_, 0, values, "", *resultTable_, false, false, 0, 0);
}

void ResistanceRun::Section(std::int32_t sheet, std::int32_t row, std::int32_t lastRow) {
  const double bottom = book_.NumberSRC(sheet, row, 4), top = book_.NumberSRC(sheet, row, 5);
  const std::int32_t legs = VB::CLng(book_.NumberSRC(sheet, row, 2));
  // A row whose top isn't above its bottom, or with fewer than two legs, is passed over without a
  // message.
  if (!(top > bottom && legs > 1)) return;
  LatticePanelRec panel;
  // The panel type is kept at exactly two characters: longer text is cut and "X" becomes "X ".
  std::string type = book_.TextSRC(sheet, row, 1).substr(0, 2);
  type.resize(2, ' ');
  panel.panelType = type;
  panel.numoflegs = legs;
  panel.numofsubdivision = VB::CLng(book_.NumberSRC(sheet, row, 3));
  panel.panelheight = static_cast<float>(book_.NumberSRC(sheet, row, 8));
  const std::vector<PanelSpan> spans =
      PanelsOfSection(static_cast<float>(bottom), static_cast<float>(top), panel.panelheight);
  // Only this section is given up; the run goes on with the next row.
  if (spans.empty()) {
    prompter_.tell("The panel height of the section " + VB::CStr(bottom) + " - " + VB::CStr(top) +
                   " is 0 or less. Its resistances can't be calculated.");
    return;
  }
  // The last row has no row above it to read, which the empty optional passes on.
  const std::optional<std::string> nextType =
      row < lastRow ? std::optional<std::string>(book_.TextSRC(sheet, row + 1, 1)) : std::nullopt;
  for (const PanelSpan& span : spans)
    Panel(panel, span, PanelTypeAbove(panel.panelheight, span.bottom, static_cast<float>(top), panel.panelType,
                                      nextType));
}

void ResistanceRun::Run() {
  const GeneralWB::TableSheetFinder find = [](const Workbook& book, std::string_view title) {
    return FindTblInWBook(book, title);
  };
  // The old results go before the checks, so a project that fails them is left with both tables
  // empty.
  GeneralWB::ClearTableRows(book_, kShearTable, 0, find);
  GeneralWB::ClearTableRows(book_, kMemberTable, 0, find);
  if (!services_.CheckAllTbls(win_)) {
    services_.DisplayErrors(win_);
    return;
  }
  // The new file is made at once, so that a folder that takes none says so before the run.
  const std::filesystem::path path = ResultsPath();
  try {
    results_.emplace(path, ".part");
  } catch (const platform::ReplaceError& e) {
    throw NotWritten{platform::NotSavedError("The Resistances report file", path, e).description()};
  }
  file_ << kResultsHeader << "\r\n";

  const char* title = win_.PrjTowerType == 2 ? kMemberTable : kShearTable;
  const std::int16_t index =
      General::FindTblIndex(title, win_.TblInfoList, static_cast<std::int16_t>(win_.TblInfoList.size()) - 1);
  const std::int32_t resultSheet = FindTblInWBook(book_, title);
  // A table index may be 0, but a sheet number must be at least 1.
  if (index < 0 || resultSheet <= 0) throw RunEnded{std::string("Can't find the table ") + title};
  resultTable_ = &win_.TblInfoList[static_cast<std::size_t>(index)];
  // The row calls that follow name no sheet and work on the one set here, so SetSheet has to come
  // first; the same holds for the geometry sheet below.
  book_.SetSheet(resultSheet);
  book_.SetMaxRow(book_.FixedRows() + 1);

  clsResistValuesCollect& records = services_.Resistances(win_);
  // The collection belongs to the services and outlives this run, so records of an earlier one
  // must be dropped before new ones are added.
  records.Clear();

  const std::int32_t sheet = FindTblInWBook(book_, kGeometryTitle);
  // Without a geometry table the walk is skipped and the results file holds just its header line.
  if (sheet > 0) {
    book_.SetSheet(sheet);
    const std::int32_t first = book_.FixedRows() + 1, last = book_.MaxRow();
    auto passOver = [&](std::int32_t r) { return EmptyLineBV(book_, sheet, r) || mWorkspace::IsCommentedRow(book_, sheet, r, false); };
    // A lone row that is blank or commented out means there is no data. The header-only file is
    // still written before the user is told.
    if (first == last && passOver(first)) {
      WriteResults();
      prompter_.tell("No data in Mast Geometry table. Resistances can't be calculated.");
      return;
    }
    dlg_ = &services_.ShowProgressDialog();
    dlg_->lblResistCompleteVisible = false;
    dlg_->progressMin = 1;
    // Rows 3 to 7 give a maximum of 5. The counter moves before a row is tested, so rows passed
    // over count too and the bar still reaches its end.
    dlg_->progressMax = last - first + 1;
    dlg_->progressValue = 0;
    dlg_->Repaint();
    for (std::int32_t r = first; r <= last; ++r) {
      ++dlg_->progressValue;
      dlg_->Repaint();
      if (passOver(r)) continue;
      Section(sheet, r, last);
    }
  }
  WriteResults();
  // The closing check comes before the completion label: nothing pops up over it afterwards.
  services_.ShowErrors(win_);
  if (dlg_) {
    dlg_->lblResistCompleteVisible = true;
    dlg_->Repaint();
  }
}

void ResistanceRun::WriteResults() {
  try {
    // The whole text goes over in one call, so a run that ends early has put nothing into the
    // results file.
    results_->CommitBytes(file_.str());
  } catch (const platform::ReplaceError& e) {
    throw NotWritten{platform::NotSavedError("The Resistances report file", results_->target(), e).description()};
  }
}

}  // namespace

// The three local types don't derive from std::exception, so each needs its own handler and the
// last one takes what other code throws.
void CalculateResistances(frmPelmora& win, ResistanceCommandServices& services) {
  ResistanceRun run(win, services);
  try {
    run.Run();
  } catch (const RunEnded& ended) {
    // Table rows added before the failed lookup stay in the workbook, while the results file isn't
    // replaced.
    win.prompter().tell(ended.message);
  } catch (const NotWritten& failed) {
    services.UnloadProgressDialog();
    win.prompter().tell(failed.words + ".\r\n\r\nThe file there before is as it was.", {}, PromptIcon::Critical);
  } catch (const FileLocked&) {
    services.UnloadProgressDialog();
    win.prompter().tell("The Resistances report file(" + MRegistry::EscapePrjName(services.Caption(win)) +
                            "_resistances.csv) is locked by the Excel program. Close Excel and run Calculate "
                            "Resistances again.",
                        {}, PromptIcon::Information);
  } catch (const std::exception& e) {
    services.UnloadProgressDialog();
    ShowStandardError(win.prompter(), e, "CalculateResistances", CodeUnit::Form, "frmPelmora");
  }
}
