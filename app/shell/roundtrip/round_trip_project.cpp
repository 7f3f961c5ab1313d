#include "build_paths.h"
#include "editions.h"
#include "file_test.h"
#include "round_trip_project.h"

#include "check_cell_value.h"
#include "check_services.h"
#include "database_lookups.h"
#include "find_tables.h"
#include "load_bca_file.h"
#include "load_inspection_tables.h"
#include "load_plm_file.h"
#include "picture_record.h"
#include "results_run.h"
#include "table_definitions.h"
#include "table_lists.h"
#include "text_helpers.h"
#include "workbook.h"

#include <algorithm>
#include <span>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace round_trip {

namespace {

// The guy and line databases and the shape names of the program folder; the mount database and
// the inspection lookups, which the suite's rows do not reach, answer yes.
class DatabaseServices final : public CheckServices {
public:
  DatabaseServices(const std::string& programDir, std::string units)
      : folders_{programDir, programDir}, units_(std::move(units)) {}
  bool IsGuyInDB(std::string_view type, float diameter, std::string_view) override {
    return General::IsGuyInDB(folders_, type, diameter, units_);
  }
  bool IsTxLineInDB(std::string_view name, std::string_view) override {
    return General::IsTxLineInDB(prompter_, folders_, name, units_);
  }
  bool IsMaterialShapeName(std::string_view name) override { return General::IsMaterialShapeName(folders_, name); }
  bool IsTerrainInTowerLoc() override { return false; }
  std::string getPathToMountDB(std::int32_t, std::string_view name) override { return std::string(name); }
  bool isMountingPipe(std::string_view, std::int16_t) override { return true; }
  bool IsUniqueInsID(std::string_view, std::int32_t, std::int16_t, std::int16_t) override { return true; }
  bool IsUniqueInsIDElevComb(std::string_view, double, std::int32_t, std::int16_t, std::int16_t,
                             std::int16_t) override {
    return true;
  }
  bool IsUniqueInsIDElevTRComb(std::string_view, double, std::string_view, std::int32_t, std::int16_t, std::int16_t,
                               std::int16_t, std::int16_t) override {
    return true;
  }
  bool INST_IDIsDefined(std::string_view, std::string_view, std::int16_t) override { return true; }
  bool IsGuyElevDefinedInGuyGeom(float) override { return true; }
  bool IsGuyAzimDefinedInGuyGeom(float) override { return true; }

private:
  ScriptedPrompter prompter_;  // a refused candidate's message is no message to the user
  DatabaseFolders folders_;
  std::string units_;
};

// The table title of a sheet name ("LOAD_C2*WIND LOADING" -> "WIND LOADING").
std::string TitleOf(const std::string& sheetName) {
  const auto star = sheetName.find('*');
  return star == std::string::npos ? sheetName : sheetName.substr(star + 1);
}

const TblInfo* InfoOf(const frmPelmora& win, const std::string& title) {
  for (const TblInfo& info : win.TblInfoList)
    if (info.Title == title) return &info;
  return nullptr;
}

// Tables whose rows the project file keeps by a rule of their own.
enum class Keeps {
  Nothing,    // the suite leaves them empty
  OneRecord,  // one record per load case: the first row, without comment or note; always there
  WindRecord, // a cable network's one record of a load case, kept with the load factors' comment
  NoComment,  // the rows without their comments
};
struct FileRule {
  std::string_view title;
  bool prefix;
  Keeps keeps;
};
// Each from the rules of the save and the loader:
// - the program calculates the "... CALCULATED" tables;
// - the exposure tables are written only for the exposure type of the load case's wind record
//   (their round trip has tests of its own in the loader);
// - the wind record, its load factors and the print-suppression flags are one record of the load
//   case, with no comment field;
// - a cable network's load case keeps one wind record of its environmental loads and its load
//   factors, with one comment, that of the load factors;
// - a material's comment is its type's; the supporting building and the tower location have no
//   comment field.
constexpr FileRule kFileRules[] = {
    {" CALCULATED", false, Keeps::Nothing},   {"EXPOSURE FACTORS", true, Keeps::Nothing},
    {"WIND LOADING", false, Keeps::OneRecord}, {"LOAD FACTORS", false, Keeps::OneRecord},
    {"ENVIRONMENTAL LOADS", false, Keeps::WindRecord},
    {"SUPPRESS PRINTING", true, Keeps::OneRecord}, {"MATERIAL PROPERTIES", false, Keeps::NoComment},
    {"SUPPORTING BUILDING", false, Keeps::NoComment}, {"TOWER LOCATION", false, Keeps::NoComment},
};

std::optional<Keeps> RuleOf(std::string_view title) {
  for (const FileRule& r : kFileRules) {
    const bool hit = r.prefix ? title.starts_with(r.title) : (r.title.front() == ' ' ? title.ends_with(r.title) : title == r.title);
    if (hit) return r.keeps;
  }
  return std::nullopt;
}

// The inspection tables the results generation of a save fills from the written file; a save
// without it writes none of them.
bool IsInspectionResult(std::string_view title) {
  constexpr std::string_view kResults[] = {"TOWER VERTICALITY AND STRAIGHTNESS", "TOWER TWIST", "MEASURED GUY TENSIONS",
                                           "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", "MEASURED TURNBUCKLE GAP"};
  return std::find(std::begin(kResults), std::end(kResults), title) != std::end(kResults);
}

// The record of two formula tables in the loading file has no room for their last result, which
// the formulas compute again: both parts leave that column out of what a save keeps.
bool IsUnstoredResult(std::string_view sheetTitle, std::int32_t c) {
  struct Unstored {
    std::string_view table;
    std::int32_t column;
  };
  constexpr Unstored kUnstored[] = {{"[5_12] MAST ALIGNMENT BY TRANSIT (part ", 19},
                                    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part ", 18}};
  return std::any_of(std::begin(kUnstored), std::end(kUnstored),
                     [&](const Unstored& u) { return c == u.column && sheetTitle.starts_with(u.table); });
}

// An input table the user fills: a sheet of a catalogue record of the edition's input (a cable
// network's tables carry the report kind of the analysis outputs), an inspection project's
// inspection tables included but for those the results generation fills.
bool IsInputSheet(const frmPelmora& win, const TblInfo* info) {
  const std::int16_t edition = win.catalogue().EditionMode();
  if (!info || !info->HasSheet() || info->NumCols <= 0) return false;
  if (info->RepType != (edition == kCableNetworkEdition ? 1 : 0)) return false;
  if (RuleOf(info->Title) == Keeps::Nothing) return false;
  // The window's list is the base list (its inspection tables last), then the output lists.
  const std::string base = BaseTblInfoListName(edition, win.prjStandard, win.PrjTowerType, win.prjUnits == "I");
  const std::size_t baseSize = win.catalogue().List(base).size();
  const auto inspection = static_cast<std::size_t>(std::max(win.catalogue().NumInspTbls(base), 0));
  const auto at = static_cast<std::size_t>(info - win.TblInfoList.data());
  if (at >= baseSize) return false;
  return at + inspection < baseSize || (edition == kInspectionEdition && !IsInspectionResult(info->Title));
}

std::optional<double> NumberLimit(const std::vector<LimitValue>& limits, std::size_t i) {
  if (i >= limits.size()) return std::nullopt;
  if (const auto* d = std::get_if<double>(&limits[i])) return *d;
  return std::nullopt;
}

// The values tried for a cell, most likely first: small whole numbers (exact in every stored
// form) inside the column's limits, then the limits themselves; for a text column the codes the
// tables use and references to the first rows of other tables.
std::vector<CellValue> Candidates(const TblInfo& info, std::size_t i, std::int32_t row) {
  const std::int16_t kind = i < info.ColKinds.size() ? info.ColKinds[i] : std::int16_t{kRealCol};
  std::vector<CellValue> out;
  if (kind == kTextCol) {
    // Codes and names the tables use: bracing and kind letters, references to the first rows of
    // other tables, and entries of the shipped guy, line and dish lists.
    for (const char* t : {"C", "X", "1", "MT1", "A", "D", "S", "Y", "N", "V", "Z", "T", "M", "W", "O", "PIPE", "2", "TC1",
                          "LE1", "FIL", "STD", "HP", "CX0.25", "EHS", "R", "F", "0"})
      out.emplace_back(std::string(t));
    out.emplace_back("N" + std::to_string(row));
    return out;
  }
  const double lo = NumberLimit(info.LowLimits, i).value_or(0.0);
  const double up = NumberLimit(info.UpLimits, i).value_or(100.0);
  std::vector<double> tries;
  if (kind == kRealCol) tries = {0.25, 0.5};  // guy diameters of the shipped list, exact as floats
  for (double v : {double(row), double(row + 1), 10.0 * row, 2.0 * row + 3, 0.0, 1.0, lo, up, std::floor((lo + up) / 2),
                   lo + 1, up - 1})
    tries.push_back(v);
  for (double v : tries) {
    if (kind == kRealCol) v = std::round(v * 4) / 4;  // exact in a 32-bit float
    if (v >= lo && v <= up) out.emplace_back(v);
  }
  return out;
}

void Put(Workbook& book, std::int32_t row, std::int32_t col, const CellValue& v) {
  if (const auto* d = std::get_if<double>(&v)) book.SetNumberRC(row, col, *d);
  else if (const auto* s = std::get_if<std::string>(&v)) book.SetTextRC(row, col, *s);
}

std::string Show(const CellValue& v) {
  if (const auto* d = std::get_if<double>(&v)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", *d);
    return text;
  }
  if (const auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  return "";
}

bool Blank(const CellValue& v) {
  const auto* s = std::get_if<std::string>(&v);
  return v.index() == 0 || (s && s->find_first_not_of(' ') == std::string::npos);
}

// A cell of a filled row and what it may hold.
struct FilledCell {
  Workbook* book;
  std::int32_t sheet;
  const TblInfo* info;
  std::int32_t row, dataRow, col;
  std::vector<CellValue> candidates;
};

// The rows filled so far: the cells the input checks decide, and the ignored rows, which repeat
// the row above them once that is chosen.
struct FillWork {
  std::vector<FilledCell> cells;
  std::vector<FilledCell> ignoredRows;  // col unused
  std::vector<FilledCell> twoPartCells;  // every filled cell of a part of a two-part table
};

// Whether the input checks accept the value in the cell, the other cells as they stand.
bool Accepts(frmPelmora& win, CheckServices& services, const FilledCell& cell, const CellValue& v, std::string* why) {
  Workbook& book = *cell.book;
  book.SetSheet(cell.sheet);
  Put(book, cell.row, cell.col, v);
  CheckRun run(win, services);
  std::string msg;
  bool ok = false;
  try {
    ok = CheckCellValue(run, v, cell.info->Title, *cell.info, book, static_cast<std::int16_t>(cell.sheet), cell.row,
                        static_cast<std::int16_t>(cell.col), msg);
  } catch (const std::exception&) {
  }
  book.SetSheet(cell.sheet);
  if (why && why->empty()) *why = msg;
  return ok;
}

// The first candidate the checks accept; the first of all stays when none does.
bool Choose(frmPelmora& win, CheckServices& services, const FilledCell& cell, std::string* why) {
  for (const CellValue& v : cell.candidates)
    if (Accepts(win, services, cell, v, why)) return true;
  if (!cell.candidates.empty()) Put(*cell.book, cell.row, cell.col, cell.candidates.front());
  return false;
}

// A result column of an inspection formula table: the formulas compute it, and the file keeps
// it as any other value, so it is filled as if they had (and not checked).
bool IsFormulaResult(const TblInfo& info, std::int32_t c) {
  return info.IsCalcCol(c) && CommonFunctions::isFormulaTable(info.Title);
}

// A row with the first candidate in every cell; the cells are chosen once every table is filled,
// so that references to the first rows of later tables resolve.
void FillRow(Workbook& book, std::int32_t sheet, const TblInfo& info, std::int32_t row, std::int32_t dataRow,
             bool ignored, FillWork& work) {
  book.SetSheet(sheet);
  if (ignored) work.ignoredRows.push_back({&book, sheet, &info, row, dataRow, 0, {}});
  for (std::int32_t c = 1; c <= info.NumCols; ++c) {
    if (info.IsHiddenCol(c) || (info.IsCalcCol(c) && !IsFormulaResult(info, c))) continue;
    FilledCell cell{&book, sheet, &info, row, dataRow, c, Candidates(info, static_cast<std::size_t>(c - 1), dataRow)};
    if (!cell.candidates.empty()) Put(book, row, c, cell.candidates.front());
    if (!ignored && (info.TblType == 1 || info.TblType == 2)) work.twoPartCells.push_back(cell);
    if (!ignored && !IsFormulaResult(info, c)) work.cells.push_back(std::move(cell));
  }
}

// A two-part table keeps every row in both its sheets, each showing its own columns: what one
// part shows is copied into the other's hidden columns, as the grid keeps them in step.
void SyncTwoPartTables(const FillWork& work) {
  std::vector<FilledCell> cells = work.twoPartCells;
  for (const FilledCell& r : work.ignoredRows)
    if (r.info->TblType == 1 || r.info->TblType == 2)
      for (std::int32_t c = 1; c <= r.info->NumCols; ++c)
        if (!r.info->IsHiddenCol(c)) cells.push_back({r.book, r.sheet, r.info, r.row, r.dataRow, c, {}});
  for (const FilledCell& cell : cells) {
    Workbook& book = *cell.book;
    const bool first = cell.info->TblType == 1;
    std::string partner = cell.info->Title;
    const auto at = partner.rfind(first ? "(part 1)" : "(part 2)");
    if (at == std::string::npos) continue;
    partner.replace(at, 8, first ? "(part 2)" : "(part 1)");
    const std::int32_t other = FindTblInWBook(book, partner);
    if (other < 1) continue;
    book.SetSheet(cell.sheet);
    const CellValue v = book.ValueRC(cell.row, cell.col);
    book.SetSheet(other);
    Put(book, cell.row, cell.col, v);
  }
}

// Every cell chosen: in turn, again for those refused while others were still at their first
// candidate, then in pairs of one row (a guy's type and its diameter are checked together); then
// the ignored rows, and every cell once more.
void ChooseCells(frmPelmora& win, const std::string& programDir, FillWork& work, bool checked,
                 std::vector<std::string>& refused) {
  DatabaseServices services(programDir, win.prjUnits);
  std::vector<const FilledCell*> open;
  for (const FilledCell& cell : work.cells)
    if (checked) open.push_back(&cell);
  for (int pass = 0; pass < 2 && !open.empty(); ++pass) {
    std::vector<const FilledCell*> still;
    for (const FilledCell* cell : open)
      if (!Choose(win, services, *cell, nullptr)) still.push_back(cell);
    open = std::move(still);
  }
  for (std::size_t i = 0; i < open.size(); ++i)
    for (std::size_t j = i + 1; open[i] && j < open.size(); ++j) {
      const FilledCell* a = open[i];
      const FilledCell* b = open[j];
      if (!b || a->book != b->book || a->sheet != b->sheet || a->row != b->row) continue;
      bool found = false;
      for (const CellValue& va : a->candidates) {
        for (const CellValue& vb : b->candidates) {
          a->book->SetSheet(a->sheet);  // the checks before may have shown another sheet
          Put(*a->book, a->row, a->col, va);
          found = Accepts(win, services, *b, vb, nullptr) && Accepts(win, services, *a, va, nullptr);
          if (found) break;
        }
        if (found) break;
      }
      if (found) open[i] = open[j] = nullptr;
    }
  for (const FilledCell* cell : open) {
    std::string why;
    if (cell && !Choose(win, services, *cell, &why))
      refused.push_back(cell->book->SheetName(cell->sheet) + " row " + std::to_string(cell->dataRow) + " column " +
                        std::to_string(cell->col) + " (" + why + ")");
  }
  // The ignored rows repeat the rows above them, their numbers one higher where the limits allow
  // (an identifier of their own; the checks pass over comment rows). The uniqueness of a pole
  // section's name counts every row, so a text whose copy makes the row above fail takes a later
  // candidate of its length: a reference to the table (an assembly's section), which the checks
  // also let find ignored rows, then still comes to the row above first, a row the loading file
  // holds.
  for (const FilledCell& r : work.ignoredRows) {
    Workbook& book = *r.book;
    book.SetSheet(r.sheet);
    for (std::int32_t c = 1; c <= r.info->NumCols; ++c) {
      if (r.info->IsHiddenCol(c) || (r.info->IsCalcCol(c) && !IsFormulaResult(*r.info, c))) continue;
      CellValue v = book.ValueRC(r.row - 1, c);
      const auto up = NumberLimit(r.info->UpLimits, static_cast<std::size_t>(c - 1));
      if (auto* d = std::get_if<double>(&v); d && *d + 1 <= up.value_or(*d)) *d += 1;
      Put(book, r.row, c, v);
      const auto* text = std::get_if<std::string>(&v);
      const auto above = std::find_if(work.cells.begin(), work.cells.end(), [&](const FilledCell& f) {
        return f.book == r.book && f.sheet == r.sheet && f.row == r.row - 1 && f.col == c;
      });
      if (!checked || !text || above == work.cells.end()) continue;
      const CellValue own = book.ValueRC(above->row, c);
      auto later = std::find(above->candidates.begin(), above->candidates.end(), own);
      if (later != above->candidates.end()) ++later;
      for (const CellValue& other : std::span(later, above->candidates.end())) {
        if (Accepts(win, services, *above, own, nullptr)) break;
        const auto* t = std::get_if<std::string>(&other);
        if (!t || t->size() != text->size() || *t == *text) continue;
        book.SetSheet(r.sheet);
        Put(book, r.row, c, other);
      }
    }
  }
  // A cell accepted while another row still held its first candidates may not pass any more (an
  // assembly's section found in the sections' ignored row before that row became a copy): every
  // cell is checked again as the others now stand and chosen anew.
  for (int round = 0; checked && round < 3; ++round) {
    bool changed = false;
    for (const FilledCell& cell : work.cells) {
      cell.book->SetSheet(cell.sheet);
      if (Accepts(win, services, cell, cell.book->ValueRC(cell.row, cell.col), nullptr)) continue;
      std::string why;
      if (!Choose(win, services, cell, &why) && round == 2)
        refused.push_back(cell.book->SheetName(cell.sheet) + " row " + std::to_string(cell.dataRow) + " column " +
                          std::to_string(cell.col) + " (" + why + ")");
      changed = true;
    }
    if (!changed) break;
  }
  SyncTwoPartTables(work);
}

// The comments of a row name its table; both parts of a two-part table keep one row, so the
// second part's rows take the first part's names.
void FillTable(Workbook& book, std::int32_t sheet, const TblInfo& info, std::int32_t rows, FillWork& work,
               std::int32_t noteTable) {
  const auto rule = RuleOf(info.Title);
  if (rule == Keeps::OneRecord || rule == Keeps::WindRecord) rows = 1;
  // The two tables of a wind record share its comment.
  const bool windRecord = rule == Keeps::WindRecord || info.Title == "LOAD FACTORS";
  book.SetSheet(sheet);
  const std::int32_t fixed = book.FixedRows();
  for (std::int32_t r = 1; r <= rows; ++r) {
    const std::int32_t row = fixed + r;
    if (book.MaxRow() < row + 1) book.SetMaxRow(row + 1);
    FillRow(book, sheet, info, row, r, r == 2, work);
    book.SetSheet(sheet);
    const std::int32_t last = book.MaxCol();
    book.SetTextRC(row, last, windRecord ? std::string("NOTE OF THE WIND RECORD")
                                         : "NOTE " + std::to_string(r) + " OF TABLE " + std::to_string(noteTable));
    if (r == 1 && info.HasAttachCol) {
      book.SetSelection(row, last - 1, row, last - 1);
      book.SetValidationRule("1", "pic_" + std::to_string(info.TblNum) + ".jpg");
    }
    if (r == 2) {
      book.SetSelection(row, 1, row, 1);
      book.SetFont({.Color = WorkbookColor::Comment});
    }
  }
}

// The sheets of a book that hold input tables, with their records.
std::vector<std::pair<std::int32_t, const TblInfo*>> InputSheets(const frmPelmora& win, const Workbook& book) {
  std::vector<std::pair<std::int32_t, const TblInfo*>> out;
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    const TblInfo* info = InfoOf(win, TitleOf(book.SheetName(s)));
    if (IsInputSheet(win, info)) out.emplace_back(s, info);
  }
  return out;
}

// The table titles of the tree by load case (0 the project-wide book): a project keeps one of the
// polar and offset forms of an appurtenance table, a load case the exposure table of its formula
// and the tables of its tower type.
std::map<std::int32_t, std::set<std::string>> ShownTables(const frmPelmora& win) {
  std::map<std::int32_t, std::set<std::string>> shown;
  for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k) {
    const TreeNode& node = win.tvTables.Item(k);
    if (node.Key().empty()) shown[static_cast<std::int32_t>(node.TagValue())].insert(node.Text);
  }
  return shown;
}

void SnapshotBook(const frmPelmora& win, Workbook& book, const std::set<std::string>& shown, const std::string& where,
                  std::vector<std::string>& out) {
  for (const auto& [s, info] : InputSheets(win, book)) {
    if (!shown.contains(info->Title)) continue;
    book.SetSheet(s);
    const std::int32_t fixed = book.FixedRows(), last = book.MaxCol();
    const std::string at = where + "/" + TitleOf(book.SheetName(s));
    const auto rule = RuleOf(info->Title);
    // Without a comment field a row keeps no comment, mark or note, and an ignored row is not kept.
    const bool oneRecord = rule == Keeps::OneRecord || rule == Keeps::WindRecord;
    const bool comments = !rule || rule == Keeps::WindRecord;
    std::vector<std::string> lines;
    std::size_t kept = 0;
    for (std::int32_t row = fixed + 1; row <= (oneRecord ? fixed + 1 : book.MaxRow()); ++row) {
      const std::string r = at + " row " + std::to_string(row - fixed);
      const bool ignoredRow = book.FormatRC(row, 1).Font.Color == WorkbookColor::Comment;
      if (!comments && ignoredRow) continue;
      bool any = false;
      for (std::int32_t c = 1; c <= info->NumCols; ++c) {
        if (IsUnstoredResult(info->Title, c)) continue;
        const CellValue v = book.ValueRC(row, c);
        if (Blank(v)) continue;
        any = true;
        lines.push_back(r + " column " + std::to_string(c) + ": " + Show(v));
      }
      if (const std::string comment = book.TextRC(row, last); comments && !comment.empty()) {
        any = true;
        lines.push_back(r + " comment: " + comment);
      }
      if (ignoredRow && any) lines.push_back(r + " ignored");
      if (const CellValidation* note = book.ValidationRC(row, last - 1); comments && note && !note->Text.empty()) {
        any = true;
        lines.push_back(r + " picture note: " + note->Text);
      }
      if (any) kept = lines.size();
    }
    lines.resize(kept);  // trailing empty rows are no content
    out.insert(out.end(), lines.begin(), lines.end());
  }
}

}  // namespace

std::string ProjectKind::Name() const {
  const char* names[] = {"Mast", "Inspection", "Network"};
  return std::string(names[std::clamp<std::int16_t>(edition, 0, 2)]) + "_" + standard + "_Tower" + std::to_string(towerType) +
         "_" + (units == "I" ? "Imperial" : "Metric");
}

std::vector<ProjectKind> AllProjectKinds() {
  std::vector<ProjectKind> out;
  for (std::int16_t edition : {0, 1})
    for (const char* standard : {"U", "G", "H", "C", "C12", "C18", "A", "A1170", "I"}) {
      // The project dialog offers no pole for A and I.
      const std::int16_t types = (std::string(standard) == "A" || std::string(standard) == "I") ? 2 : 3;
      for (std::int16_t t = 1; t <= types; ++t)
        for (const char* units : {"I", "M"}) out.push_back({edition, standard, t, units});
    }
  return out;
}

std::vector<ProjectKind> CableNetworkKinds() {
  // The loader gives every cable-network project tower type 1.
  return {{kCableNetworkEdition, "G", 1, "I"}, {kCableNetworkEdition, "G", 1, "M"}, {kCableNetworkEdition, "U", 1, "M"}};
}

const ProgramCatalogue& CatalogueOf(std::int16_t edition, Prompter& prompter) {
  static std::map<std::int16_t, std::unique_ptr<ProgramCatalogue>> catalogues;
  auto& c = catalogues[edition];
  if (!c) {
    c = std::make_unique<ProgramCatalogue>(prompter, PROGRAM_DATA_DIR, edition);
    c->SetUpAtOpening();
  }
  return *c;
}

std::string SuiteOpening::FileNameToPrjName(std::string_view fileName) const {
  return platform::FromPath(platform::ToPath(fileName).stem());
}

bool SuiteOpening::LoadInspectionTbls(frmPelmora& win) { return ::LoadInspectionTbls(win, wait_); }

bool SuiteOpening::LoadBCAFile(frmPelmora& win, const std::string& FullFlN, std::string& standard, std::string& units) {
  return ::LoadBCAFile(win, *this, FullFlN, standard, units);
}

namespace {

// The round-trip suite and benches only: their machine has no analysis programs, so a balancing
// run fails as it does on one without. The running program's results run balances through the
// checks subsystem's `ProgramGuyedAnalysis` (app/shell/checks), handed in by the program's host.
class NoAnalysisPrograms final : public modOutputReport::GuyedAnalysis {
public:
  bool RunAnalysis(frmPelmora&, float) override { return false; }
};

}  // namespace

RoundTripProject::RoundTripProject(ProjectKind kind, std::filesystem::path workspace, std::string programDir)
    : kind_(std::move(kind)), workspace_(std::move(workspace)), programDir_(programDir), opening_(programDir) {
  std::filesystem::create_directories(workspace_ / "Tower_pic");
  steps_.SetResultsRun([this](frmPelmora& win) {
    modOutputReport::ReferenceGuyDatabase database({programDir_, programDir_});
    NoAnalysisPrograms analysis;
    PictureRecord picture(12000, 15000);
    modOutputReport::ResultsRunServices services{database,    analysis,    picture, programDir_,
                                                 programDir_, platform::FromPath(workspace_), {}};
    modOutputReport::GenerateInspectionResults(win, results_, services);
  });
}

std::filesystem::path RoundTripProject::File(std::string_view suffix) const {
  return workspace_ / ("Tower" + std::string(suffix));
}

frmPelmora& RoundTripProject::freshWindow() {
  static ScriptedPrompter catalogueMessages;
  win_.reset();
  win_ = std::make_unique<frmPelmora>(prompter_, CatalogueOf(kind_.edition, catalogueMessages));
  win_->PrjType = kind_.edition;
  win_->PrjWorkspace = platform::FromPath(workspace_);
  win_->prjName = "Tower";
  return *win_;
}

save::SaveEnvironment RoundTripProject::Environment() {
  return {.UserAppDir = programDir_, .ProgramFolder = programDir_, .wait = &wait_, .steps = &steps_};
}

void RoundTripProject::MakeNew(std::int32_t loadCases) {
  frmPelmora& w = freshWindow();
  const std::string& s = kind_.standard;
  w.prjStandard = s;
  w.prjUnits = kind_.units;
  w.PrjTowerType = kind_.towerType;
  // Metric projects keep their appurtenances in the offset form, so that both forms are covered.
  w.PrjIsAppOffset = kind_.units == "M" && kind_.edition != kCableNetworkEdition;
  const std::int16_t report = kind_.towerType > 1 ? 0 : 1;
  w.SetInspectrepTbls({1, 1, report, report, report, report});
  // A cable network's tables are of no tower type; its loader takes them so.
  const std::int16_t listType = kind_.edition == kCableNetworkEdition ? 0 : kind_.towerType;
  GetTblInfoLst(w, s, listType, kind_.units);
  w.SetTblNames(s, listType, kind_.units);
  if (s == "H" || s == "G") w.PrjOMFormat = 1;
  w.txtPrjTitle = "No Project Title";
  for (std::int32_t n = 1; n <= loadCases; ++n) w.AddLoadCaseToPrj(n, s, listType, kind_.units);
  LoadNewEmptyPrj(w, opening_);
  w.FillTableList(w.PrjNOfLC);
}

std::vector<std::string> RoundTripProject::Fill(std::int32_t rows, bool checked) {
  frmPelmora& w = *win_;
  std::vector<std::string> refused;
  w.txtPrjTitle = "ROUND TRIP OF " + kind_.Name();
  w.PrjLocation = "North ridge";
  w.PrjLocationId = "NR-7";
  w.PrjOwner = "Owner";
  w.PrjClient = "Client";
  w.PrjCountry = "Canada";
  w.PrjDateBuilt = "2019";
  w.PrjComment = "A comment text on the project";
  w.PrjNumofLegs = kind_.towerType == 2 ? 4 : 3;
  w.PrjDesignTemp = 15;
  // A topography method of the file's range (1 to 3) where the standard has one; the older
  // standards keep none.
  const bool groupG = kind_.standard == "G" || kind_.standard == "H" || kind_.standard == "C12" ||
                      kind_.standard == "C18" || kind_.standard == "A1170";
  w.PrjTopoMethod = groupG ? 1 : 0;
  // The tables a user reaches: those the tree shows.
  auto shown = ShownTables(w);
  FillWork work;
  const auto noteTable = [&w](const Workbook& book, std::int32_t s, const TblInfo& info) -> std::int32_t {
    const TblInfo* first = info.TblType == 2 && s > 1 ? InfoOf(w, TitleOf(book.SheetName(s - 1))) : nullptr;
    return first && first->TblType == 1 ? first->TblNum : info.TblNum;
  };
  for (const auto& [s, info] : InputSheets(w, w.bvGenTbls))
    if (shown[0].contains(info->Title)) FillTable(w.bvGenTbls, s, *info, rows, work, noteTable(w.bvGenTbls, s, *info));
  for (std::int32_t n = 0; kind_.edition != kInspectionEdition && n < w.PrjNOfLC; ++n) {
    Workbook& book = w.bvLCTbls[static_cast<std::size_t>(n)];
    std::size_t k = 0;
    for (const auto& [s, info] : InputSheets(w, book))
      if (shown[n + 1].contains(info->Title) &&
          (RuleOf(info->Title) == Keeps::OneRecord || RuleOf(info->Title) == Keeps::WindRecord ||
           static_cast<std::int32_t>(k++ % 3) == n % 3))
        FillTable(book, s, *info, rows, work, info->TblNum);
    w.LCTitles[static_cast<std::size_t>(n)] = "LOAD CASE " + std::to_string(n + 1) + " OF " + kind_.standard;
  }
  ChooseCells(w, programDir_, work, checked, refused);
  return refused;
}

std::int64_t RoundTripProject::DataRows() {
  std::int64_t rows = 0;
  auto count = [&](Workbook& book) {
    for (const auto& [s, info] : InputSheets(*win_, book)) {
      book.SetSheet(s);
      for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r)
        if (!Blank(book.ValueRC(r, 1)) || !Blank(book.ValueRC(r, 2))) ++rows;
    }
  };
  count(win_->bvGenTbls);
  for (Workbook& book : win_->bvLCTbls) count(book);
  return rows;
}

std::int16_t RoundTripProject::Save(const std::filesystem::path& file) {
  std::string message;
  return CreatePLMF(*win_, Environment(), platform::FromPath(file), false, true, true, false, false, message, 0);
}

std::int16_t RoundTripProject::SaveWithResults(const std::filesystem::path& file) {
  std::string message = "Generating Results...";
  return CreatePLMF(*win_, Environment(), platform::FromPath(file), false, true, true, false, false, message, 1);
}

std::int16_t RoundTripProject::WriteLoadingFile(const std::filesystem::path& file) {
  std::string message;
  return CreatePLMF(*win_, Environment(), platform::FromPath(file), true, false, false, true, true, message, 0);
}

bool RoundTripProject::Reopen(const std::filesystem::path& file) {
  frmPelmora& w = freshWindow();
  std::string standard = kind_.standard, units = kind_.units;
  if (!LoadPLMFile(w, opening_, platform::FromPath(file), standard, units)) return false;
  w.FillTableList(w.PrjNOfLC);  // as the opener shows the window
  return true;
}

std::vector<std::string> Snapshot(frmPelmora& win) {
  std::vector<std::string> out;
  auto value = [&](const char* name, const auto& v) {
    std::ostringstream text;
    text << v;
    out.push_back(std::string("project ") + name + ": " + text.str());
  };
  value("title", win.txtPrjTitle);
  value("standard", win.prjStandard);
  value("units", win.prjUnits);
  value("kind", win.PrjType);
  value("tower type", win.PrjTowerType);
  value("location", win.PrjLocation);
  value("location id", win.PrjLocationId);
  value("owner", win.PrjOwner);
  value("client", win.PrjClient);
  value("country", win.PrjCountry);
  value("date built", win.PrjDateBuilt);
  value("comment", win.PrjComment);
  // A cable network has no legs, design temperature or mounting format of its own: its file keeps none.
  if (win.catalogue().EditionMode() != kCableNetworkEdition) {
    value("legs", win.PrjNumofLegs);
    value("design temperature", win.PrjDesignTemp);
    value("other mounting format", win.PrjOMFormat);
  }
  // An inspection project's file holds its default load case only.
  const bool loadCases = win.catalogue().EditionMode() != kInspectionEdition;
  if (loadCases) value("load cases", win.PrjNOfLC);
  for (std::int32_t n = 1; loadCases && n <= win.PrjNOfLC; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    value(("load case " + std::to_string(n) + " title").c_str(), i < win.LCTitles.size() ? win.LCTitles[i] : "");
  }
  auto shown = ShownTables(win);
  SnapshotBook(win, win.bvGenTbls, shown[0], "project", out);
  for (std::size_t n = 0; loadCases && n < win.bvLCTbls.size(); ++n)
    SnapshotBook(win, win.bvLCTbls[n], shown[static_cast<std::int32_t>(n + 1)], "load case " + std::to_string(n + 1), out);
  return out;
}

std::string FirstDifference(std::vector<std::string> expected, std::vector<std::string> got) {
  // The order of the sheets in a workbook is no content.
  std::sort(expected.begin(), expected.end());
  std::sort(got.begin(), got.end());
  std::vector<std::string> missing, extra;
  std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(), std::back_inserter(missing));
  std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  if (missing.empty() && extra.empty()) return {};
  std::string out = std::to_string(missing.size()) + " lines lost, " + std::to_string(extra.size()) + " changed or added";
  if (!missing.empty()) out += "; first lost: " + missing.front();
  if (!extra.empty()) out += "; first found instead: " + extra.front();
  if (std::getenv("ROUND_TRIP_ALL_DIFFERENCES")) {
    for (const auto& m : missing) out += "\n  - " + m;
    for (const auto& e : extra) out += "\n  + " + e;
  }
  return out;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace round_trip
