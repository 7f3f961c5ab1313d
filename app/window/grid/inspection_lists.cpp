// The pick lists of the inspection measurement tables and guy formula tables.
#include "pick_lists.h"

#include "formula_titles.h"
#include "pelmora.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using namespace FormulaTitles;

using namespace PickListBuild;

// Both strings end up in the list's Tag: this one goes with the letter codes N, L and R, the next
// one with the digit codes.
constexpr std::string_view kTextKey = "MLTN_BREVANTHOLE_TEXT";
constexpr std::string_view kNumberKey = "MLTN_BREVANTHOLE_NUMBER";
constexpr std::string_view k59 = "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)";
constexpr std::string_view k513 = "[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT";
constexpr std::string_view k517 = "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)";

constexpr std::array<std::string_view, 4> kGuyTensionTables = {
    "GUY TENSION(DIRECT READING)", "GUY TENSION(TANGENT INTERCEPT)", "GUY TENSION(PULSE)", "GUY TENSION(SWING)"};

bool IsGuyTensionTable(std::string_view t) {
  return std::find(kGuyTensionTables.begin(), kGuyTensionTables.end(), t) != kGuyTensionTables.end();
}

using Codes = std::initializer_list<std::pair<const char*, const char*>>;

// A fixed code list into a prepared list.
void AddCodes(GridControls& ctl, const PickListServices& s, std::string_view tag, Codes codes,
              ListPlacement& place) {
  // The list must already have two columns, one for the code and one for its meaning, because
  // FitColumns measures the columns that are present. The codes keep the order given here as long
  // as the list is not sorted.
  PickList& list = ctl.lstCommonF1List;
  for (auto [code, meaning] : codes) list.AddItem(code, {meaning});
  list.Tag = std::string(tag);
  if (s.TextWidth) list.FitColumns(s.TextWidth);
  // As many rows as codes, so placement finds no more items than rows and adds no scroll bar
  // width; column 0, the code itself, is the one searched.
  place = {2, static_cast<std::int16_t>(codes.size()), 0};
}

void CodeList(GridControls& ctl, const PickListServices& s, std::string_view tag, Codes codes,
              ListPlacement& place) {
  Prepare(ctl, {"1", "2"}, true, false);
  AddCodes(ctl, s, tag, codes, place);
}

// Every row of "GUY GEOMETRY" with the guy database's weight, area, elastic modulus and thermal
// coefficient; a guy the database does not know shows these four blank.
void GuyList(frmPelmora& win, GridControls& ctl, const PickListServices& s, ListPlacement& place) {
  // Thirteen headings face the item text and twelve sub-items: the elevation from column 1, eight
  // values from columns 2 to 9 and four from the guy database.
  Prepare(ctl, {"Elevation", "Azimuth", "Type ", "Diameter", "Height", "Radius", "Att. Radius", "Att. Azimuth",
                "Tension", "Weight", "Area", "Elas. Modulus", "Thermal Coeff."},
          false, true);
  ForEachRow(win, "GUY GEOMETRY", [&](Workbook& b, std::int32_t r) {
    std::vector<std::string> sub{NumberText(b.NumberRC(r, 2)), b.TextRC(r, 3)};
    for (std::int32_t c = 4; c <= 9; ++c) sub.push_back(NumberText(b.NumberRC(r, c)));
    General::GuyInfo info;
    const float diameter = static_cast<float>(b.NumberRC(r, 4));
    // The guy is looked up by its type and diameter, in the project's units; a result of 0 means
    // that info is filled.
    if (General::GetGuyInfo(s.Folders, b.TextRC(r, 3), diameter, win.prjUnits, info) == 0) {
      for (float v : {info.weight, info.area, info.modulus, info.thermal}) sub.push_back(VB::CStr(v));
    } else {
      sub.insert(sub.end(), 4, std::string());
    }
    ctl.lstCommonF1List.AddItem(NumberText(b.NumberRC(r, 1)), std::move(sub));
  });
  ctl.lstCommonF1List.Tag = "GUY ASSEMBLIES";
  if (s.TextWidth) ctl.lstCommonF1List.FitColumns(s.TextWidth);
  // Nine columns count towards the width, so the four database values are left out of it; the cell
  // is matched against column 2, the guy type.
  place = {9, 5, 2};
}

void TransitList(frmPelmora& win, GridControls& ctl, const PickListServices& s, ListPlacement& place) {
  Prepare(ctl, {"Transit Loc ID"}, true, true, false);
  std::int16_t rows = 0;
  ForEachRow(win, "TRANSIT LOCATION", [&](Workbook& b, std::int32_t r) {
    ctl.lstCommonF1List.AddItem(b.TextRC(r, 1));
    ++rows;
  });
  ctl.lstCommonF1List.Tag = "TRANSIT LOCATION";
  if (s.TextWidth) ctl.lstCommonF1List.FitColumns(s.TextWidth);
  // The list is as high as its rows, up to five: three rows give 3, eight give 5.
  place = {1, std::min<std::int16_t>(rows, 5), 0};
}

// The rows of the partner formula table: guy line, elevation and the value of valueCol, both
// numbers to two decimals; the key is the title of the table whose value a pick takes.
void PartnerList(frmPelmora& win, GridControls& ctl, const PickListServices& s, std::string_view source,
                 std::int32_t valueCol, std::string_view heading, std::string_view key, ListPlacement& place) {
  Prepare(ctl, {"Guy Line", "Elev.", heading}, false, false);
  std::int16_t rows = 0;
  ForEachRow(win, source, [&](Workbook& b, std::int32_t r) {
    ctl.lstCommonF1List.AddItem(b.TextRC(r, 1), {RoundedText(b.NumberRC(r, 2), 2), RoundedText(b.NumberRC(r, valueCol), 2)});
    ++rows;
  });
  ctl.lstCommonF1List.Tag = std::string(key);
  if (s.TextWidth) ctl.lstCommonF1List.FitColumns(s.TextWidth);
  // One row is added to the data rows, as the headings are shown here: two rows give 3, four or
  // more give 5.
  place = {3, std::min<std::int16_t>(static_cast<std::int16_t>(rows + 1), 5), 3};
}

}  // namespace

// The tests run in sequence, and a later match refills the list. When no test matches and the
// title is no formula table, the list and place stay as the caller left them and the result is
// false.
bool LoadInspectionList(frmPelmora& win, GridControls& ctl, std::string_view title, std::int32_t col,
                        const PickListServices& s, ListPlacement& place) {
  bool built = false;
  if ((col == 3 && IsGuyTensionTable(title)) || (col == 4 && title == "GUY ASSEMBLIES")) {
    CodeList(ctl, s, kTextKey, {{"N", "(No)"}, {"L", "(Left)"}, {"R", "(Right)"}}, place);
    built = true;
  }
  if (col == 6 && title == "TRANSIT LOCATION") {
    CodeList(ctl, s, kNumberKey, {{"0", "(Corner)"}, {"1", "(Face)"}}, place);
    built = true;
  }
  if ((col == 2 || col == 3) && title == "GUY ASSEMBLIES") {
    GuyList(win, ctl, s, place);
    built = true;
  }
  // TRANSIT READINGS gets the list whatever the column; it is HasCellList that limits the button
  // to column 1.
  if ((col == 1 && (IsGuyTensionTable(title) || title == "GUY ASSEMBLIES")) || title == "TRANSIT READINGS") {
    TransitList(win, ctl, s, place);
    built = true;
  }
  if (!CommonFunctions::isFormulaTable(title) || col < 2) return built;

  // The list is emptied before the rules below are tried, so a formula column without a rule ends
  // with an empty list and still returns true.
  Prepare(ctl, {}, true, false);
  ctl.lstCommonF1List.AddColumn("1");
  ctl.lstCommonF1List.AddColumn("2");
  if ((title == k517 && col == 4) || (title == k513 && col == 2) || (title == k59 && col == 3))
    AddCodes(ctl, s, kNumberKey, {{"3", "(triangular)"}, {"4", "(square)"}}, place);
  if (title == k517 && col == 3)
    AddCodes(ctl, s, kTextKey, {{"N", "(no)"}, {"L", "(left)"}, {"R", "(right)"}}, place);
  if (title == k59 && col == 4) AddCodes(ctl, s, kNumberKey, {{"0", "(corner)"}, {"1", "(face)"}}, place);
  // These values have to be set before the partner rules: PartnerList sets a place of its own,
  // three columns wide, which must win.
  place.Cols = 2;
  place.SearchCol = 0;
  if (col == 6 && (title == k53 || title == k51)) PartnerList(win, ctl, s, k52, 7, "Aver. Tension", k51, place);
  if (col == 6 && title == k52) PartnerList(win, ctl, s, k51, 7, "Tension @ Bot.", k52, place);
  if (col == 7 && title == k54) PartnerList(win, ctl, s, k55, 8, "Guy Pulse", k54, place);
  if (col == 7 && title == k55) PartnerList(win, ctl, s, k54, 8, "Guy Tens.", k55, place);
  return true;
}
