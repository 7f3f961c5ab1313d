/*
 * Decides whether a value may stand in a table cell and words the error if not. A TableCellCheck
 * picks the rules that hold for the project and sorts them by column; applyRules then runs a
 * cell's rules in order through evaluate, which asks the lookups, the services or other cells of
 * the row. Only a value that passed them, on an unprotected sheet, goes on to the range check.
 * Cell carries verdict and message by reference, so a test can also set them itself. The
 * workbook's current sheet is shared state that lookups may move and the check puts back.
 */
#include "check_cell_value.h"

#include "cell_rules.h"
#include "check_services.h"
#include "check_values.h"
#include "column_order.h"
#include "find_tables.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_definitions.h"
#include "table_lookup.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <memory>
#include <array>
#include <exception>
#include <optional>

namespace {

using namespace CheckValues;

// The cell being checked and the state of its check.
struct Cell {
  CheckRun& Run;
  const CellValue& Value;
  std::string_view Title;
  Workbook& Book;
  std::int16_t Sheet;
  std::int32_t Row;
  std::int16_t Col;
  // Verdict and Msg are the caller's own variables: what a test writes here is at once the state
  // that the next rule sees. A Cell therefore must not outlive the call that made it.
  bool& Verdict;
  std::string& Msg;

  frmPelmora& Win() const { return Run.Window; }
  IdLookups& Lookups() const { return Run.Lookups; }
  // The partner is another column of the same row, read from the sheet, while the cell's own
  // content comes from Value. The two differ in source because the value under check need not be
  // what the sheet holds.
  std::string PartnerText(std::int32_t col) const { return Book.TextSRC(Sheet, Row, col); }
  double PartnerNumber(std::int32_t col) const { return Book.NumberSRC(Sheet, Row, col); }
};

// What a test found: not run (no verdict change), or a pass or failure with the message to show
// (empty: the rule's own).
struct Outcome {
  bool Ran = true;
  bool Pass = true;
  std::string_view Message = {};
};

Outcome pass(bool ok, std::string_view message = {}) { return {true, ok, message}; }
constexpr Outcome kNotRun{false, true, {}};

// The list's words are separated by blanks; read in place, as the list is asked at every cell.
bool inStandards(std::string_view list, std::string_view standard) {
  if (list.empty()) return true;
  for (std::size_t from = 0; from < list.size();) {
    // The last word has no blank after it, so the end is held to the list's length. In "C U A I"
    // the words start at 0, 2, 4 and 6; they are compared whole, so "C18" does not match "C".
    // Doubled blanks give an empty word, which is passed over.
    const std::size_t end = std::min(list.find(' ', from), list.size());
    if (end > from && list.substr(from, end - from) == standard) return true;
    from = end + 1;
  }
  return false;
}

// The rule is one of the project's: its standard and offset setting.
bool holds(const Rule& rule, const frmPelmora& win) {
  if (!inStandards(rule.Standards, win.prjStandard)) return false;
  // A negative AppOffset fits either setting; 1 needs PrjIsAppOffset set and 0 needs it clear.
  return rule.AppOffset < 0 || (rule.AppOffset == 1) == win.PrjIsAppOffset;
}

// The rule runs at the cell as the check stands.
bool runs(const Rule& rule, const Cell& cell) {
  switch (rule.Run) {
    case When::Always: return true;
    // This is the running verdict, not the result of the preceding rule alone: a rule that did not
    // run, or a FailOnly rule that passed, leaves an earlier failure standing.
    case When::Passing: return cell.Verdict;
    case When::Numeric: return IsNumeric(cell.Value);
    case When::NotNumeric: return !IsNumeric(cell.Value);
  }
  return true;
}

std::int32_t keyOf(Key by, const CellValue& value) {
  switch (by) {
    case Key::Number: return NumberOf(value);
    case Key::Whole: return Whole16(value);
    case Key::Whole32: return Whole32(value);
  }
  return 0;
}

// Made in one text, as it is asked at every cell of a code column.
std::string prepared(Prepare prep, const CellValue& value) {
  std::string text = Text(value);
  if (prep == Prepare::Trim || prep == Prepare::TrimUpper) VB::TrimInPlace(text);
  if (prep == Prepare::TrimUpper) VB::UCaseInPlace(text);
  return text;
}

// ---- reference forms ----

Outcome reference(const RefRule& ref, const Cell& cell) {
  const std::string text = Text(cell.Value);
  if (ref.SkipBlank && FileFunctions::CleanString(text, false).empty()) return kNotRun;
  // Positions count from 1, and 0 means not found. With an empty marker the position stays 1, so
  // the body below starts at offset 0 and is the whole text.
  long at = 1;
  if (!ref.Marker.empty()) at = VB::InStr(text, ref.Marker);
  const bool isReference = ref.MarkerAnywhere ? at > 0 : at == 1;
  if (!isReference) {
    // The marker stands further in, where this rule does not allow it. With "#" as marker, "A#P12"
    // has it at 2 and is refused; with MarkerAnywhere the same text is a reference whose body is
    // "P12".
    if (at > 0) return pass(false);
    switch (ref.Bare) {
      case RefRule::BareText::Refused: return pass(false);
      case RefRule::BareText::MaterialIfNumeric:
        return pass(IsNumeric(cell.Value) && cell.Lookups().IsMaterialID(NumberOf(cell.Value)));
      case RefRule::BareText::TxLineDatabase:
        return pass(cell.Run.Services.IsTxLineInDB(text, cell.Win().prjUnits));
    }
  }
  const std::string body = text.substr(static_cast<std::size_t>(at - 1) + ref.Marker.size());
  for (const auto& form : ref.Forms) {
    const std::string head = VB::Left(body, static_cast<long>(form.Prefix.size()));
    // A body shorter than the prefix cannot match, so the cut after the prefix below stays within
    // the text.
    if ((ref.Upper ? VB::UCase(head) : head) != form.Prefix) continue;
    const std::string rest = body.substr(form.Prefix.size());
    // The search goes on to the next form, so prefixes may overlap. For "PL12" a form "P" leaves
    // "L12", which is not numeric, and a later form "PL" gets its turn. Without RestNumeric the
    // first matching prefix decides, so longer prefixes must be listed first.
    if (ref.RestNumeric && !VB::IsNumeric(rest)) continue;
    if (!form.Table) return pass(true);
    return pass(cell.Lookups().IsDefined(*form.Table, VB::CInt(VB::Val(rest))), form.Message);
  }
  // An empty Wrong makes applyRules fall back on the rule's own message.
  return pass(false, ref.Wrong);
}

// ---- the exposure type of a wind loading row ----

constexpr std::string_view kNotProvided = "Exposure Factors table is not provided";
constexpr std::string_view kNotRepresented =
    "This exposure type doesn't represent provided Exposure Factors table";
constexpr std::string_view kIceExposure = "EXPOSURE FACTORS ICE (Kiz)";

// The standards whose exposure types name "(Type=n)" tables: the types that need their table, the
// first of them standing for every other type.
struct TypedExposure {
  std::string_view Standard;
  std::array<int, 2> Types;  // 0: none
};
// The zero in the last row means that its standard has a single such type. "C18" and "C12" have no
// row here; exposurePass treats them on their own.
constexpr TypedExposure kTypedExposure[] = {
    {"U", {4, 7}}, {"A1170", {3, 4}}, {"A", {3, 4}}, {"C", {3, 4}}, {"I", {6, 0}}};

std::string_view windTableOf(std::int16_t formula) {
  switch (formula) {
    case 0: return "EXPOSURE FACTORS WIND (Qh FORMULA)";
    case 1: return "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)";
    case 3: return "EXPOSURE FACTORS WIND (DIRECT)";
    default: return "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)";
  }
}

std::string typeTable(int type) { return "EXPOSURE FACTORS(Type=" + std::to_string(type) + ")"; }

// Whether a table is present in a workbook and, if so, empty.
struct Presence {
  // An absent table is neither Filled nor PresentEmpty. The exposure checks rely on this third
  // state: a workbook without the table raises no objection.
  bool Present = false;
  bool Empty = false;
  bool Filled() const { return Present && !Empty; }
  bool PresentEmpty() const { return Present && Empty; }
};

Presence presence(Workbook& book, std::string_view title) {
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) return {};
  return {true, EmptyTbl(book, sheet)};
}

// One pass over a workbook: false when the exposure tables there do not fit the type x.
bool exposurePass(Cell& cell, Workbook& book, double x) {
  const std::string& standard = cell.Win().prjStandard;
  // The load case is taken from the name of the sheet that is current in this workbook, so it must
  // be read before the table searches below, which may move it.
  const std::int16_t n = General::GetLoadCaseNum(book.SheetName(book.Sheet()));
  // Keeps n usable as an index into LCExpFormulaType. The error ends the whole check of the cell
  // in operator(), which turns it into "Input Error!" and a false verdict.
  if (n < 0 || n > kMaxLoadCaseSlot) throw VB::Error(9);
  bool acceptable = true;
  auto fail = [&](std::string_view message) {
    acceptable = false;
    cell.Msg = message;
  };
  for (const auto& typed : kTypedExposure) {
    if (typed.Standard != standard) continue;
    // The test against 0 keeps a type of 0 from matching the empty second place.
    const bool needsTable = x == typed.Types[0] || (typed.Types[1] != 0 && x == typed.Types[1]);
    if (needsTable) {
      if (presence(book, typeTable(static_cast<int>(x))).PresentEmpty()) fail(kNotProvided);
    } else {
      const Presence first = presence(book, typeTable(typed.Types[0]));
      const bool secondFilled =
          typed.Types[1] != 0 && presence(book, typeTable(typed.Types[1])).Filled();
      // For standard "U" and type 2, a filled "(Type=4)" table is a misfit, and so is an empty
      // "(Type=4)" beside a filled "(Type=7)". If "(Type=4)" is absent, this pass accepts the type
      // whatever the second table holds.
      if (first.Filled() || (first.PresentEmpty() && secondFilled)) fail(kNotRepresented);
    }
  }
  if (standard == "C18" || standard == "C12") {
    const Presence ice = presence(book, kIceExposure);
    const Presence wind = presence(book, windTableOf(cell.Win().LCExpFormulaType.at(n)));
    // From 3 upwards the type needs exposure factors, and it fails only when both tables are there
    // and both are empty. Below 3 it fails when the ice table is filled, or is empty beside a
    // filled wind table.
    if (x >= 3) {
      if (ice.PresentEmpty() && wind.PresentEmpty()) fail(kNotProvided);
    } else if (ice.Filled() || (ice.PresentEmpty() && wind.Filled())) {
      fail(kNotRepresented);
    }
  }
  // The searches may have moved the cell's workbook to another sheet. The second pass takes its
  // load case from the current sheet, so it has to be put back here.
  cell.Book.SetSheet(cell.Sheet);
  return acceptable;
}

// The wind profile of the CSA standards, which sets the verdict itself.
void windProfile(Cell& cell, double x) {
  if (IsNumeric(cell.Value)) {
    cell.Verdict = 1 <= x && x <= 3;
    if (!cell.Verdict) cell.Msg = "Wrong Wind Profile (click on * for notes)";
    return;
  }
  const std::string text = Text(cell.Value);
  const std::string rest = VB::Mid(text, 3);
  // "1R" alone passes, in either case of the letter, and so does "1R" with a number after it:
  // "1r0.5" leaves "0.5", while "1Rx" leaves "x" and fails.
  cell.Verdict = VB::UCase(VB::Left(text, 2)) == "1R" && (text.size() == 2 || VB::IsNumeric(rest));
  if (!cell.Verdict) cell.Msg = "Wrong Wind Profile Format (click on * for notes)";
}

void windExposure(Cell& cell) {
  const double x = Leading(cell.Value);
  const std::string& standard = cell.Win().prjStandard;
  if (standard == "C18" || standard == "C12") windProfile(cell, x);
  const bool first = exposurePass(cell, cell.Win().bvGenTbls, x);
  // Both passes run whatever the first one says, because type 1 needs both answers.
  const bool second = exposurePass(cell, cell.Book, x);
  // Type 1 must fit the general tables and the cell's own workbook; for other types one of the two
  // is enough. The verdict is only ever lowered here, so a wrong wind profile stays wrong.
  if (x == 1 ? !(first && second) : !(first || second)) cell.Verdict = false;
}

// ---- the tests ----

Outcome evaluate(const Rule& rule, Cell& cell, TableCellCheck::KeptIndexes& kept) {
  const CellValue& v = cell.Value;
  IdLookups& lookups = cell.Lookups();
  CheckServices& services = cell.Run.Services;
  // Tests on a pair of columns can start from either one. The value under check stands for its own
  // column and the partner is read from the sheet, so an edit of either half tests the same pair.
  const bool atA = cell.Col == rule.A;
  switch (rule.What) {
    case Test::Code: return pass(rule.Validate(prepared(rule.Prep, v)));
    case Test::ColLess:
      return pass(IsColLessThanCol(cell.Book, cell.Sheet, cell.Row, cell.Col, v, rule.A, rule.B));
    case Test::ColNotLess:
      return pass(IsColNotLessThanCol(cell.Book, cell.Sheet, cell.Row, cell.Col, v, rule.A, rule.B));
    case Test::ColNotEqual:
      return pass(IsColNotEqualCol(cell.Book, cell.Sheet, cell.Row, cell.Col, v, rule.A, rule.B));
    case Test::Defined: return pass(lookups.IsDefined(*rule.Table, keyOf(rule.By, v), kept[0]));
    case Test::DefinedEither: {
      const std::int32_t id = keyOf(rule.By, v);
      // The second table is searched only when the first lacks the key. Each has its own slot in
      // kept, as one slot must not serve two tables.
      return pass(lookups.IsDefined(*rule.Table, id, kept[0]) || lookups.IsDefined(*rule.Table2, id, kept[1]));
    }
    case Test::NotDefined: return pass(!lookups.IsDefined(*rule.Table, keyOf(rule.By, v), kept[0]));
    // A value equal to Limit passes.
    case Test::NotAbove: return pass(!(Real(v) > rule.Limit));
    case Test::NotZero: return pass(Real(v) != 0);
    case Test::IsZero: return pass(Real(v) == 0);
    case Test::UniqueNum:
      return pass(lookups.IsUniqueNumInCol(Whole16(v), rule.A, cell.Sheet, cell.Row, kept[0]));
    case Test::UniqueLine:
      return pass(lookups.IsUniqueLineID(Whole16(v), rule.A, cell.Sheet, cell.Row));
    case Test::UniqueSection:
      return pass(lookups.IsUniqueSectionName(Text(v), rule.A, cell.Sheet, cell.Row));
    case Test::UniqueIce:
      return atA ? pass(lookups.IsUniqueIDIceComb(Whole16(v), rule.A,
                                                  VB::CSng(cell.PartnerNumber(rule.B)), rule.B,
                                                  cell.Sheet, cell.Row))
                 : pass(lookups.IsUniqueIDIceComb(VB::CInt(cell.PartnerNumber(rule.A)), rule.A,
                                                  Single(v), rule.B, cell.Sheet, cell.Row));
    case Test::UniquePart:
      return atA ? pass(lookups.IsUniqueComponentPart(NumberOf(v), cell.PartnerText(rule.B), cell.Row))
                 : pass(lookups.IsUniqueComponentPart(VB::CInt(cell.PartnerNumber(rule.A)), Text(v),
                                                      cell.Row));
    case Test::PoleSection: return pass(lookups.IsPoleSectionName(Text(v)));
    case Test::GuyElev: return pass(lookups.IsGuyElev(VB::CSng(Leading(v))));
    case Test::ConnGroup: return pass(lookups.IsConnGroupID(NumberOf(v)));
    case Test::BoltData: return pass(lookups.IsBoltDataGiven(Single(v), cell.Row));
    case Test::MountingPipe:
      return pass(lookups.IsMountingPipeID(services, VB::CInt(cell.PartnerNumber(cell.Col - 1)),
                                           Whole16(v)));
    case Test::GuyInDB:
      return atA ? pass(services.IsGuyInDB(Text(v), VB::CSng(cell.PartnerNumber(rule.B)),
                                           cell.Win().prjUnits))
                 : pass(services.IsGuyInDB(cell.PartnerText(rule.A), Single(v), cell.Win().prjUnits));
    case Test::MaterialShape: return pass(services.IsMaterialShapeName(Text(v)));
    case Test::Reference: return reference(*rule.Ref, cell);
    case Test::Regions: {
      // FixedRows is asked of the current sheet, which an earlier lookup may have changed. With 2
      // fixed rows, row 7 is data row 5 and passes a Limit of 5, while row 8 fails it.
      cell.Book.SetSheet(cell.Sheet);
      return pass(!(cell.Row - cell.Book.FixedRows() > rule.Limit));
    }
    // The verdict and message are already set in the cell. kNotRun keeps applyRules from
    // overwriting them with a pass.
    case Test::WindExposure: windExposure(cell); return kNotRun;
    case Test::InsUnique:
      return pass(services.IsUniqueInsID(VB::Trim(Text(v)), cell.Row, rule.A, cell.Sheet));
    case Test::InsDefined:
      return pass(services.INST_IDIsDefined(VB::Trim(Text(v)), "TRANSIT LOCATION", 1));
    case Test::InsElevComb:
      return atA ? pass(services.IsUniqueInsIDElevComb(VB::Trim(Text(v)), cell.PartnerNumber(rule.B),
                                                       cell.Row, rule.A, rule.B, cell.Sheet))
                 : pass(services.IsUniqueInsIDElevComb(VB::Trim(cell.PartnerText(rule.A)), Real(v),
                                                       cell.Row, rule.A, rule.B, cell.Sheet));
    case Test::InsElevTRComb:
    case Test::InsGuyElev: {
      const bool atB = cell.Col == rule.B, atC = cell.Col == rule.C;
      const std::string id = VB::Trim(atA ? Text(v) : cell.PartnerText(rule.A));
      const double elevation = atB ? Real(v) : cell.PartnerNumber(rule.B);
      const std::string resistor = atC ? VB::Trim(Text(v)) : cell.PartnerText(rule.C);
      const bool unique = services.IsUniqueInsIDElevTRComb(id, elevation, resistor, cell.Row, rule.A,
                                                           rule.B, rule.C, cell.Sheet);
      if (rule.What == Test::InsElevTRComb) return pass(unique);
      // Tested after the uniqueness lookup but reported ahead of it: when both fail, the message
      // is the one about the elevation.
      if (!services.IsGuyElevDefinedInGuyGeom(Single(v))) return pass(false, rule.Message2);
      return pass(unique);
    }
    case Test::InsGuyAzim: return pass(services.IsGuyAzimDefinedInGuyGeom(Single(v)));
  }
  return kNotRun;
}

std::string limitText(const LimitValue& limit) {
  if (const auto* number = std::get_if<double>(&limit)) return VB::CStr(*number);
  if (const auto* text = std::get_if<std::string>(&limit)) return *text;
  return {};
}

// The numeric test comes first, so Real is not asked to read a text.
bool isZero(const CellValue& value) { return IsNumeric(value) && Real(value) == 0; }

// The three cases where a value outside its range is still accepted.
bool rangeExempt(const Cell& cell) {
  const std::string& standard = cell.Win().prjStandard;
  if (!isZero(cell.Value)) return false;
  if (standard == "A" && cell.Title == "TOWER LOCATION" && cell.Col == 2) return true;
  // Here the zero is accepted only if the service confirms it, unlike the other two cases, which
  // depend on standard, table and column alone.
  if (standard == "A" && cell.Title == "WIND LOADING" && cell.Col == 11)
    return cell.Run.Services.IsTerrainInTowerLoc();
  return standard == "I" && cell.Title == "WIND LOADING" && cell.Col == 4;
}

// The column's rules in order over the cell: the verdict and message are those of the last rule
// that decided. Kept out of line, for most tables have no rules and their cells take the short way.
[[gnu::noinline]] void applyRules(RuleSet rules, std::span<const std::uint16_t> order,
                                  std::span<TableCellCheck::KeptIndexes> kept, Cell& cell) {
  // The order holds positions in the full rule list, and the same position picks the rule's own
  // slots in kept. List order matters: after a failure a Passing rule is skipped, but a later
  // Always rule that passes sets the verdict back to true, unless it is FailOnly.
  for (const std::uint16_t at : order) {
    const Rule& rule = rules[at];
    if (!runs(rule, cell)) continue;
    const Outcome outcome = evaluate(rule, cell, kept[at]);
    if (!outcome.Ran || (rule.FailOnly && outcome.Pass)) continue;
    cell.Verdict = outcome.Pass;
    if (!cell.Verdict) cell.Msg = outcome.Message.empty() ? rule.Message : outcome.Message;
  }
}

}  // namespace

const TblInfo* CheckRun::Record(std::string_view title) {
  auto at = records_.find(title);
  if (at == records_.end()) {
    const auto& list = Window.TblInfoList;
    // The index is kept rather than a pointer, and a title that was not found is kept too, as a
    // negative index, so it is searched for once. The indexes hold only while the list keeps its
    // order.
    at = records_.emplace(title, General::FindTblIndex(title, list, static_cast<std::int16_t>(list.size() - 1))).first;
  }
  return at->second < 0 ? nullptr : &Window.TblInfoList[static_cast<std::size_t>(at->second)];
}

TableCellCheck::TableCellCheck(CheckRun& run, std::string_view title, const TblInfo& info, Workbook& book,
                               std::int16_t sheet)
    : run_(run), title_(title), info_(info), book_(book), sheet_(sheet), rules_(RulesOfTable(title)), ranges_(info),
      kept_(rules_.size()) {
  // Made for every single cell checked as well: the rules are gone over for the columns they name
  // only.
  std::vector<bool> held(rules_.size());
  std::uint64_t named = 0;
  for (std::size_t k = 0; k < rules_.size(); ++k) {
    // Standard and offset setting are read here once. A change of either in the window is not seen
    // by a check that already exists; it needs a new one.
    held[k] = holds(rules_[k], run.Window);
    if (held[k]) named |= rules_[k].On.Bits();
  }
  // Column c's rules end up in order_ from from_[c - 1] up to, not including, from_[c]. If rule 0
  // names columns 1 and 3 and rule 1 names column 3, order_ is 0, 0, 1 and from_[1] to from_[3]
  // are 1, 1, 3, so column 2 has an empty stretch.
  for (std::size_t c = 1; c < from_.size(); ++c) {
    if ((named >> c & 1) != 0)
      for (std::size_t k = 0; k < rules_.size(); ++k)
        if (held[k] && rules_[k].On.Has(static_cast<int>(c))) order_.push_back(static_cast<std::uint16_t>(k));
    // Set for unnamed columns as well, since the next column takes its start from here.
    from_[c] = static_cast<std::uint16_t>(order_.size());
  }
}

bool TableCellCheck::operator()(const CellValue& value, std::int32_t row, std::int16_t col, std::string& msg) {
  // Asked for every cell: one blank put in place, not a text assigned.
  msg.clear();
  msg.push_back(' ');
  bool verdict = true;
  // Tells the handler at the end how far the check got: an exception among the rules means
  // failure, while one raised later leaves the verdict reached so far.
  bool inRules = true;
  Cell cell{run_, value, title_, book_, sheet_, row, col, verdict, msg};
  try {
    // Guards both reads of from_: a column below 1 or past its end has no rules and goes straight
    // to the range check.
    if (col >= 1 && static_cast<std::size_t>(col) < from_.size() && from_[col - 1] < from_[col]) {
      const std::span<const std::uint16_t> order(order_.data() + from_[col - 1], order_.data() + from_[col]);
      applyRules(rules_, order, kept_, cell);
    }
    inRules = false;
    // The lookups may have moved the workbook to another sheet.
    if (book_.Sheet() != sheet_) book_.SetSheet(sheet_);
    // The rules never change a sheet's protection: read at the first cell.
    if (!protected_) protected_ = book_.EnableProtection();
    // On a protected sheet the rules' verdict is final: no range check follows, and the message
    // goes back without the "ERROR: " in front.
    if (*protected_) return verdict;
    if (verdict) {
      verdict = ranges_.InRange(value, col) || rangeExempt(cell);
      if (!verdict) {
        // Columns count from 1 and the limits from 0. A missing limit throws, and the handler then
        // returns the false verdict already set.
        const auto at = static_cast<std::size_t>(col - 1);
        msg = "Check The Range.The Value Should Be Between " + limitText(info_.LowLimits.at(at)) +
              " and " + limitText(info_.UpLimits.at(at));
      }
    }
    // The single blank put in at the start means no message and stays as it is; anything else is
    // framed, so "Undefined Material ID" becomes "ERROR: Undefined Material ID" with two blanks
    // after it.
    if (msg.find_first_not_of(' ') != std::string::npos) msg = "ERROR: " + msg + "  ";
    return verdict;
  } catch (const std::exception&) {
    msg = "Input Error!";
    return inRules ? false : verdict;
  }
}

std::function<bool(const CellValue& value, std::int32_t row, std::int16_t col, std::string& msg)> TableChecks(
    frmPelmora& win, CheckServices& services, std::string_view title, const TblInfo& info, Workbook& book,
    std::int16_t sheet) {
  // The table's rules sorted and its lookups kept once for all the cells, as the full check does.
  struct Kept {
    Kept(frmPelmora& win, CheckServices& services, std::string_view title, const TblInfo& info, Workbook& book,
         std::int16_t sheet)
        : run(win, services), check(run, title, info, book, sheet) {}
    // Declared before check, because members are built in this order and check is made from run.
    CheckRun run;
    TableCellCheck check;
  };
  // Held by a shared pointer, so copies of the returned function work on one and the same state,
  // and that state lives until the last copy is gone.
  auto kept = std::make_shared<Kept>(win, services, title, info, book, sheet);
  return [kept](const CellValue& value, std::int32_t row, std::int16_t col, std::string& msg) {
    return kept->check(value, row, col, msg);
  };
}

// Sorts the table's rules anew on each call and drops them afterwards, which suits a single cell.
// For many cells of one table, TableChecks does that work once; both give their answer through the
// same operator().
bool CheckCellValue(CheckRun& run, const CellValue& value, std::string_view title,
                    const TblInfo& info, Workbook& book, std::int16_t sheet, std::int32_t row,
                    std::int16_t col, std::string& msg) {
  TableCellCheck check(run, title, info, book, sheet);
  return check(value, row, col, msg);
}
